// The CTE writer: the file's lines, one record per object with every value
// form, the checks of count and class of values, entity numbers and output
// orders, the concordance list, the statistics, and how a write that fails or
// is cancelled ends (reported, thrown to the caller, output closed, nothing of
// the dataset changed, the extensions switch as before).

#include "AnyEnumerator.h"
#include "AnyType.h"
#include "Ausgabe.h"
#include "Ausnahmen.h"
#include "Abbruchsignal.h"
#include "Binaerdaten.h"
#include "CTEAusgabeKonverter.h"
#include "CTEEingabeKonverter.h"
#include "DateiAusgabe.h"
#include "DateiEingabe.h"
#include "Datenbestand.h"
#include "Datum.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "Koordinate.h"
#include "Objektart.h"
#include "PasIdentifizierer.h"
#include "Textpuffer.h"
#include "Umgebung.h"
#include "Version.h"
#include "io/CTEFormat.h"
#include "io/Konverterdienste.h"
#include "sha256.h"
#include "support/CTEAusgabeKonverterZugriff.h"
#include "support/DatumZugriff.h"
#include "support/Halter.h"
#include "support/KatalogPruefer.h"
#include "support/PasPruefer.h"
#include "support/UmgebungTestbasis.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

using namespace Verdil;
using Testhilfe::Mitschrift;
using VerdilTest::Halter;

namespace {

using WertPtr = Halter<AnyType>;

// Splits at newlines through std::getline, so a newline at the end of the text adds no empty last
// entry, a last line without one is still returned, and an empty text gives an empty vector. The
// line counts in the tests below rely on this.
std::vector<std::string> Zeilen(std::string const& text)
{
    std::vector<std::string> zeilen;
    std::istringstream strom(text);
    for (std::string zeile; std::getline(strom, zeile);)
        zeilen.push_back(zeile);
    return zeilen;
}

// The records between "DATA;" and the "ENDSEC;" after it.
std::vector<std::string> Datensaetze(std::vector<std::string> const& zeilen)
{
    std::vector<std::string> saetze;
    bool drin = false;
    // The header section ends with "ENDSEC;" too; it is passed over because drin is still false
    // there, and only the one after "DATA;" ends the loop. If that line is missing, everything up
    // to the end of the text is returned. Each line counts as one record, so a record wrapped over
    // several lines would come back in pieces.
    for (std::string const& z : zeilen) {
        if (z == "DATA;")
            drin = true;
        else if (drin && z == "ENDSEC;")
            break;
        else if (drin)
            saetze.push_back(z);
    }
    return saetze;
}

// A report matches if teil occurs anywhere in its text and its type is exactly typ. An
// EXPECT_FALSE on this therefore only rules out reports of that one type; the same text reported
// with another type would go unnoticed.
bool Gemeldet(Mitschrift const& m, std::string const& teil, eMeldTyp typ)
{
    for (Testhilfe::Eintrag const& e : m->m_vEintraege)
        if (e.typ == typ && e.text.find(teil) != std::string::npos)
            return true;
    return false;
}

// A test type with one property of each value form, a related type, and a
// writer into a text buffer.
class CTESchreiber : public ::testing::Test {
protected:
    // The order of the properties is the order of the attributes in a PROBE record: Ganz is 0,
    // Schalter is 8, and r, added last, is 9. Tests that add a property of their own find it at
    // position 10, after ten others. Ziel has to exist before r, which names it as its target.
    void SetUp() override
    {
        ziel = katalog.ErzeugeArt("Ziel", {{"t", typ_string}});
        anderes = katalog.ErzeugeArt("Anderes");
        probe = katalog.ErzeugeArt("Probe",
                                   {{"Ganz", typ_integer},
                                    {"Reell", typ_double},
                                    {"Einfach", typ_float},
                                    {"Wahr", typ_boolean},
                                    {"Tag", typ_datum},
                                    {"Name", typ_string},
                                    {"Daten", typ_binaerdaten},
                                    {"Zahlen", typ_integer, agg_liste},
                                    {"Schalter", typ_boolean, agg_menge}});
        r = KatalogPruefer::FuegeHinzu(probe, {"r", typ_fachobjekt, agg_menge, imp_schema, Text(), ziel});
        bestand.reset(Datenbestand::Erzeuge(probe->GibVersion()));
        puffer.reset(Textpuffer::Erzeuge(Text()));
        ausgabe.reset(puffer->GibAusgabe());
        schreiber.reset(CTEAusgabeKonverter::Erzeuge(ausgabe.get()));
    }

    // Adds an object to the current dataset. Without an id no identifier is set at all, which
    // matters to the tests that derive numbers or an order from identifiers.
    Fachobjekt* Neu(Objektart const* art, char const* id = nullptr)
    {
        Fachobjekt* o = bestand->FuegeHinzu(art);
        if (id != nullptr)
            o->SetzeObjektId(Text(id));
        return o;
    }
    // The Halter has no other use than to release wert when the method ends. Callers can so pass a
    // freshly made value directly, but must not use it afterwards or hold it in a Halter of their
    // own; a test that keeps its value calls o->Setze itself.
    static void Setze(Fachobjekt* o, char const* name, AnyType* wert)
    {
        WertPtr halter(wert);
        o->Setze(Text(name), wert);
    }
    // Returns the whole buffer, not just what this call added. One writer serves for one write
    // only, so a test that writes several times calls Neuanfang in between. If Entlade throws,
    // nothing is returned, and the test has to read puffer directly.
    std::vector<std::string> Schreibe()
    {
        schreiber->Entlade(bestand.get());
        return Zeilen(puffer->GibPuffer().AlsString());
    }
    std::vector<std::string> Saetze() { return Datensaetze(Schreibe()); }
    // An empty dataset and a new writer into a new buffer, for the next case.
    void Neuanfang()
    {
        // The catalogue stays as it is, so properties that a test adds before its loop hold for
        // every case. The new writer also starts numbering again, which is why each case can
        // expect its single object as #1.
        bestand->Leere();
        puffer.reset(Textpuffer::Erzeuge(Text()));
        ausgabe.reset(puffer->GibAusgabe());
        schreiber.reset(CTEAusgabeKonverter::Erzeuge(ausgabe.get()));
    }

    // Members are destroyed from the last to the first: the writer, then its channel, the buffer
    // and the dataset, and the catalogue at the end. The objects' types so outlive the objects,
    // and the channel outlives the writer that was given a plain pointer to it.
    KatalogPruefer katalog;
    Objektart* ziel = nullptr;
    Objektart* anderes = nullptr;
    Objektart* probe = nullptr;
    Eigenschaft* r = nullptr;
    Halter<Datenbestand> bestand;
    Halter<Textpuffer> puffer;
    Halter<Ausgabe> ausgabe;
    Halter<CTEAusgabeKonverter> schreiber;
};

// ------------------------------------------------------------------ the file

TEST_F(CTESchreiber, EmptyDatasetGivesHeaderDataSectionAndTrailer)
{
    schreiber->SetzeMetadaten(md_author, Text("Ute"));
    schreiber->SetzeMetadaten(md_originating_system, Text("Probe"));
    // The recorder is made right before the write, so that the reports examined are those of the
    // write and not of the preparation.
    Mitschrift m;
    std::vector<std::string> const z = Schreibe();
    ASSERT_EQ(z.size(), 10u);
    EXPECT_EQ(z[0], "ISO-10303-21;");
    EXPECT_EQ(z[1], "HEADER;");
    EXPECT_EQ(z[2], "FILE_DESCRIPTION((),'1');");
    // This line also carries the time of writing and the program's version, which change from run
    // to run. Only the fixed parts around them are compared: the channel's name at the start, the
    // author before the version, and the originating system at the end.
    EXPECT_EQ(z[3].rfind("FILE_NAME('TextpufferAusgabe','", 0), 0u) << z[3];
    EXPECT_NE(z[3].find("',('Ute'),(),'VERDIL "), std::string::npos) << z[3];
    EXPECT_NE(z[3].find("','Probe','');"), std::string::npos) << z[3];
    EXPECT_EQ(z[4], "FILE_SCHEMA(('VIAKAT " + probe->GibVersion()->GibText(false).AlsString() + "'));");
    EXPECT_EQ(z[5], "ENDSEC;");
    EXPECT_EQ(z[6], "DATA;");
    EXPECT_EQ(z[7], "ENDSEC;");
    EXPECT_EQ(z[8], "END-ISO-10303-21;");
    // The digest covers the changing FILE_NAME line and so has no constant value; the next test
    // computes it.
    EXPECT_EQ(z[9].rfind("/*-- Hash-Summe: ", 0), 0u);
    EXPECT_FALSE(Gemeldet(m, "verschiedene Objektarten", mt_info));
    // The writer has let go of the channel.
    EXPECT_EQ(CTEAusgabeKonverterZugriff::GibAusgabe(schreiber.get()), nullptr);
}

TEST_F(CTESchreiber, TrailerHoldsTheDigestOfEveryLineBeforeIt)
{
    // A real file is used, so that the digest is checked against the bytes as they are stored,
    // line ends included. The line break inside the name gives the text a character that must not
    // appear raw in a record.
    Testhilfe::Testinstallation& inst = Testhilfe::Testinstallation::Objekt();
    std::string const pfad = inst.heim.Unter("ausgabe.cte");
    Halter<DateiAusgabe> datei(DateiAusgabe::Erzeuge(Text(pfad)));
    Halter<CTEAusgabeKonverter> s(CTEAusgabeKonverter::Erzeuge(datei.get()));
    Fachobjekt* o = Neu(probe);
    Setze(o, "Name", AnyType::Erzeuge<Text>(Text("Zeile\nmit Umbruch")));
    s->Entlade(bestand.get());

    // datei and s are both still alive here. The file can be read in full only because Entlade
    // itself has closed the output. Binary mode keeps line ends from being translated, which would
    // change the digest.
    std::ifstream f(pfad, std::ios::binary);
    std::string const inhalt((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::size_t const trailer = inhalt.rfind("/*-- Hash-Summe: ");
    ASSERT_NE(trailer, std::string::npos);
    // The digest takes in every byte before the trailer, including the newline that ends
    // "END-ISO-10303-21;". The text is handed over as a C string, so this relies on the file
    // holding no null byte.
    sha256::Hash hash;
    hash.accumulate(inhalt.substr(0, trailer).c_str());
    EXPECT_EQ(inhalt.substr(trailer), "/*-- Hash-Summe: " + std::string(hash.asHexString()) + " */\n");
}

// ------------------------------------------------------------------ values

struct Wertfall {
    char const* eigenschaft;
    // Counted from 0 in the order in which SetUp adds the properties.
    int position; // of the attribute in the record
    // A factory instead of a finished value, because Setze releases the value it is given. Each
    // call makes a new one, after Neuanfang has prepared the dataset.
    std::function<AnyType*()> wert;
    char const* attribut;
};

TEST_F(CTESchreiber, EveryValueFormIsWrittenAsTheFormatPrescribes)
{
    Binaerdaten* bytes = Binaerdaten::Erzeuge();
    {
        // The block ends the life of the channel, closed before that, so that bytes holds all
        // three bytes before any value is made from it.
        Halter<Ausgabe> a(bytes->GibAusgabe());
        for (int c : {0x00, 0x1F, 0xAB})
            a->SchreibeZeichen(c);
        a->Schliesse();
    }
    // AnyType::Erzeuge(true) makes a list, which keeps order and duplicates; Erzeuge(false) makes
    // a set.
    auto liste = [](std::vector<int> werte) {
        AnyType* w = AnyType::Erzeuge(true);
        for (int n : werte)
            w->FuegeHinzu<int>(n);
        return w;
    };
    std::vector<Wertfall> const faelle = {
        {"Ganz", 0, [] { return AnyType::Erzeuge<int>(42); }, "42"},
        {"Ganz", 0, [] { return AnyType::Erzeuge<int>(-7); }, "-7"},
        {"Reell", 1, [] { return AnyType::Erzeuge<double>(2.5); }, "2.5"},
        {"Reell", 1, [] { return AnyType::Erzeuge<double>(3.0); }, "3.0"},
        {"Reell", 1, [] { return AnyType::Erzeuge<double>(0.1); }, "0.1"},
        {"Reell", 1, [] { return AnyType::Erzeuge<double>(1e-10); }, "0.0"},
        {"Reell", 1, [] { return AnyType::Erzeuge<double>(3000000000.0); }, "3000000000.0"},
        {"Einfach", 2, [] { return AnyType::Erzeuge<float>(0.1f); }, "0.100000001"},
        {"Wahr", 3, [] { return AnyType::Erzeuge<bool>(true); }, ".T."},
        {"Wahr", 3, [] { return AnyType::Erzeuge<bool>(false); }, ".F."},
        {"Tag", 4, [] { return AnyType::Erzeuge<Datum>(Datum::Gib(2020, 2, 1)); }, "'01.02.2020'"},
        {"Name", 5, [] { return AnyType::Erzeuge<Text>(Text("O'Neil")); }, "'O''Neil'"},
        {"Name", 5, [] { return AnyType::Erzeuge<Text>(Text("a\\b\tc\x7F")); }, "'a\\\\b\\X\\09c\\X\\7F'"},
        {"Name", 5, [] { return AnyType::Erzeuge<Text>(Text("M\xFCnchen")); }, "'M\\X\\FCnchen'"},
        {"Daten", 6, [bytes] { return AnyType::Erzeuge<Binaerdaten*>(bytes); }, "\"0001FAB\""},
        {"Zahlen", 7,
         [&] {
             return liste({1, -2, 3});
         },
         "(1,-2,3)"},
        {"Schalter", 8,
         [] {
             // Put in as true, false and expected as (.F.,.T.): a set is written in its own order,
             // not in the order of insertion.
             AnyType* w = AnyType::Erzeuge(false);
             w->FuegeHinzu<bool>(true);
             w->FuegeHinzu<bool>(false);
             return w;
         },
         "(.F.,.T.)"},
    };
    for (Wertfall const& fall : faelle) {
        SCOPED_TRACE(fall.attribut);
        Neuanfang();
        Setze(Neu(probe), fall.eigenschaft, fall.wert());
        // Ten attributes, all unset, of which the case fills one. For Reell with 3.0 at position 1
        // this gives "#1 = PROBE($,3.0,$,$,$,$,$,$,$,$);". Comparing the whole record also shows
        // that no neighbouring attribute was touched.
        std::vector<std::string> attribute(10, "$");
        attribute[static_cast<std::size_t>(fall.position)] = fall.attribut;
        std::string erwartet = "#1 = PROBE(";
        for (std::size_t i = 0; i < attribute.size(); ++i)
            erwartet += (i ? "," : "") + attribute[i];
        erwartet += ");";
        EXPECT_EQ(Saetze(), std::vector<std::string>{erwartet});
    }
    // The dataset is emptied first, so that no object is left with a value made from the pointer
    // when bytes is destroyed.
    bestand->Leere();
    bytes->Vernichte();
}

namespace {

// The attribute a value gives as the general way reads it: the value by name,
// its elements by the enumerator of its copy.
std::string NachEnumerator(AnyType const* wert)
{
    // Covers properties that were never set as well as values whose elements were all removed
    // again; both are written as "$" and not as an empty pair of brackets.
    if (wert->IstUnbelegt())
        return "$";
    std::vector<std::string> teile;
    // A lambda cannot be given its element type directly, so the type travels in an empty
    // std::type_identity object and is taken from it as T. Each element is encoded into a string
    // of its own, because the CTEFormat functions append to the string they receive.
    auto alle = [&](auto typ, auto&& kodiere) {
        using T = typename decltype(typ)::type;
        Halter<AnyType::AnyEnumerator<T>> e(wert->GibEnumerator<T>());
        for (; !e->IstBeendet(); ++*e) {
            std::string teil;
            kodiere(teil, e->GibWert());
            teile.push_back(teil);
        }
    };
    int const stellen = CTEFormat::GibWertstellen();
    // The encoders are the CTEFormat functions themselves, so a comparison with this result checks
    // how values are read, not how they are spelled. The spelling is pinned by the literal texts
    // at the end of the test that uses it.
    switch (wert->GibTyp()) {
    case typ_integer:
        alle(std::type_identity<int>{}, [](std::string& z, int w) { CTEFormat::addInteger(z, w); });
        break;
    case typ_double:
        alle(std::type_identity<double>{}, [&](std::string& z, double w) { CTEFormat::addReal(z, w, stellen); });
        break;
    case typ_float:
        alle(std::type_identity<float>{}, [&](std::string& z, float w) { CTEFormat::addReal(z, w, stellen); });
        break;
    case typ_boolean:
        alle(std::type_identity<bool>{}, [](std::string& z, bool w) { CTEFormat::addBool(z, w); });
        break;
    case typ_datum:
        alle(std::type_identity<Datum>{}, [](std::string& z, Datum const& w) { CTEFormat::addDate(z, w); });
        break;
    case typ_string:
        alle(std::type_identity<Text>{}, [](std::string& z, Text const& w) { CTEFormat::addStringL(z, w); });
        break;
    case typ_binaerdaten:
        alle(std::type_identity<Binaerdaten*>{},
             [](std::string& z, Binaerdaten* w) { CTEFormat::addBinary(z, w->GibPuffer(), w->GibAnzahl()); });
        break;
    default:
        // Only records a failure and goes on. For a single value teile is then empty, and at(0)
        // below throws std::out_of_range instead of returning something that could pass for an
        // attribute.
        ADD_FAILURE() << "Typ " << wert->GibTyp();
    }
    if (!wert->IstMehrwertig())
        return teile.at(0);
    std::string text = "(";
    for (std::size_t i = 0; i < teile.size(); ++i)
        text += (i ? "," : "") + teile[i];
    return text + ")";
}

} // namespace

// The stored values are read in place (the records of an object filed once
// per record, sets and lists walked in their containers): every attribute is
// the one the general way gives, for sets and lists of every element type,
// single values, emptied values, and objects that hold different properties
// one after the other.
TEST_F(CTESchreiber, StoredValuesAreWrittenAsTheGeneralWayReadsThem)
{
    // The two values differ in length and content. Their addresses decide the order inside a set,
    // which is why the set DM is compared with the enumerator only and never with a literal text.
    unsigned char const b1[] = {0x00, 0xAB};
    unsigned char const b2[] = {0x7F};
    Binaerdaten* eins = Binaerdaten::Erzeuge(b1, sizeof b1);
    Binaerdaten* zwei = Binaerdaten::Erzeuge(b2, sizeof b2);
    struct Form {
        char const* name;
        eTyp typ;
        eAggreg aggreg;
        std::function<void(AnyType&)> fuelle;
    };
    Datum const tag1 = Datum::Gib(2020, 2, 1), tag2 = Datum::Gib(1999, 12, 31);
    // The sets contain duplicates on purpose: 9, -1, 4, 9 becomes (-1,4,9). In RM, 2.0 + 1e-12 and
    // 2.0 are stored as one element, since a set of doubles compares with a tolerance; four
    // insertions give (1.0,2.0,3.0). The order of the entries is the order of the attributes, and
    // the masks below count their bits by it.
    std::vector<Form> const formen = {
        {"GL", typ_integer, agg_liste, [](AnyType& w) { for (int n : {5, -3, 5, 0}) w.FuegeHinzu<int>(n); }},
        {"GM", typ_integer, agg_menge, [](AnyType& w) { for (int n : {9, -1, 4, 9}) w.FuegeHinzu<int>(n); }},
        {"RL", typ_double, agg_liste,
         [](AnyType& w) { for (double d : {2.5, 1e-10, -7.125, 2.5}) w.FuegeHinzu<double>(d); }},
        {"RM", typ_double, agg_menge,
         [](AnyType& w) { for (double d : {3.0, 1.0, 2.0 + 1e-12, 2.0}) w.FuegeHinzu<double>(d); }},
        {"EL", typ_float, agg_liste, [](AnyType& w) { for (float f : {0.1f, 2.0f}) w.FuegeHinzu<float>(f); }},
        {"EM", typ_float, agg_menge, [](AnyType& w) { for (float f : {1.5f, -0.25f}) w.FuegeHinzu<float>(f); }},
        {"WL", typ_boolean, agg_liste,
         [](AnyType& w) { for (bool b : {true, true, false}) w.FuegeHinzu<bool>(b); }},
        {"WM", typ_boolean, agg_menge, [](AnyType& w) { for (bool b : {true, false}) w.FuegeHinzu<bool>(b); }},
        {"TL", typ_datum, agg_liste, [&](AnyType& w) { for (Datum const& d : {tag1, tag2, tag1}) w.FuegeHinzu<Datum>(d); }},
        {"TM", typ_datum, agg_menge, [&](AnyType& w) { for (Datum const& d : {tag1, tag2}) w.FuegeHinzu<Datum>(d); }},
        {"NL", typ_string, agg_liste,
         [](AnyType& w) { for (char const* s : {"O'Neil", "M\xFC" "nchen", ""}) w.FuegeHinzu<Text>(Text(s)); }},
        {"NM", typ_string, agg_menge,
         [](AnyType& w) { for (char const* s : {"b", "a\\c", "b"}) w.FuegeHinzu<Text>(Text(s)); }},
        {"DL", typ_binaerdaten, agg_liste,
         [&](AnyType& w) { for (Binaerdaten* b : {eins, zwei, eins}) w.FuegeHinzu<Binaerdaten*>(b); }},
        {"DM", typ_binaerdaten, agg_menge,
         [&](AnyType& w) { for (Binaerdaten* b : {zwei, eins}) w.FuegeHinzu<Binaerdaten*>(b); }},
        {"G", typ_integer, agg_ohne, [](AnyType& w) { w.Setze<int>(-12); }},
        {"R", typ_double, agg_ohne, [](AnyType& w) { w.Setze<double>(0.75); }},
        {"T", typ_datum, agg_ohne, [&](AnyType& w) { w.Setze<Datum>(tag2); }},
        {"N", typ_string, agg_ohne, [](AnyType& w) { w.Setze<Text>(Text("Wert")); }},
        // Emptied again: a set that holds no element.
        {"LEER", typ_integer, agg_menge, [](AnyType& w) {
             // The value stays set on the object but has no element left, a different state from a
             // property that was never given a value. Both must come out as "$".
             w.FuegeHinzu<int>(1);
             w.Loesche<int>(1);
         }},
    };
    Objektart* art = katalog.ErzeugeArt("Behaelter");
    for (Form const& f : formen)
        KatalogPruefer::FuegeHinzu(art, {f.name, f.typ, f.aggreg});
    // Each object holds the properties its mask names, set in an order of
    // its own.
    std::vector<std::string> erwartet;
    std::vector<Fachobjekt*> objekte;
    // Bit k stands for entry k of formen; there are 19 entries, so bit 19 has no effect. 0x55555
    // picks the even entries: the lists with G, T and LEER. 0xAAAAA picks the sets with R and N, 0
    // gives an object without values, and 0x0F0F0 two blocks with gaps around them. Going from one
    // object to the next, the set of stored properties changes each time.
    for (unsigned maske : {0xFFFFFu, 0x55555u, 0u, 0xAAAAAu, 0x0F0F0u}) {
        Fachobjekt* o = Neu(art);
        objekte.push_back(o);
        // Counts down from the last entry to 0; the decrement inside the condition avoids wrapping
        // below zero with an unsigned index. Properties are so set in the reverse of the attribute
        // order, which shows that the record follows the type and not the order of setting.
        for (std::size_t k = formen.size(); k-- > 0;) {
            if ((maske >> k & 1u) == 0)
                continue;
            Form const& f = formen[k];
            AnyType* w = f.aggreg == agg_ohne ? AnyType::Erzeuge() : AnyType::Erzeuge(f.aggreg == agg_liste);
            f.fuelle(*w);
            Setze(o, f.name, w);
        }
        std::string satz = " = BEHAELTER(";
        // Goes over every entry, also those the mask leaves out: their value reports IstUnbelegt
        // and becomes "$". The expectation is taken before the write.
        for (std::size_t k = 0; k < formen.size(); ++k)
            satz += (k ? "," : "") + NachEnumerator(o->Gib(Text(formen[k].name)));
        erwartet.push_back(satz + ");");
    }
    std::vector<std::string> saetze = Saetze();
    ASSERT_EQ(saetze.size(), erwartet.size());
    // Cuts off the entity number and leaves " = BEHAELTER(...", the form in which the expected
    // texts were built. The numbers depend on the dataset's order, which this test does not fix.
    for (std::string& s : saetze)
        s.erase(0, s.find(' '));
    // The records come in the dataset's order, which follows the handles: after
    // other tests have used the page store that need not be the order made.
    std::vector<std::string> inReihe;
    Datenbestand::FachobjektEnumerator* alle = bestand->GibEnumerator(nullptr);
    for (; !alle->IstBeendet(); alle->Weiter()) {
        // Matches each enumerated object to the one made above by handle and appends its expected
        // text, so that inReihe ends up in the same order as the written records.
        PasIdentifizierer const handle(alle->GibObjekt<Fachobjekt*>());
        for (std::size_t i = 0; i < objekte.size(); ++i)
            if (handle == PasIdentifizierer(objekte[i]))
                inReihe.push_back(erwartet[i]);
    }
    alle->Vernichte();
    EXPECT_EQ(saetze, inReihe);
    // The full object's record, its set of binary values aside (ordered by address).
    std::string const anfang = " = BEHAELTER((5,-3,5,0),(-1,4,9),(2.5,0.0,-7.125,2.5),(1.0,2.0,3.0),"
                               "(0.100000001,2.0),(-0.25,1.5),(.T.,.T.,.F.),(.F.,.T.),"
                               "('01.02.2020','31.12.1999','01.02.2020'),('31.12.1999','01.02.2020'),"
                               "('O''Neil','M\\X\\FCnchen',''),('a\\\\c','b'),(\"000AB\",\"07F\",\"000AB\"),(";
    // Entry 0 belongs to the mask 0xFFFFF, the object with every property. In the literal, "000AB"
    // is the digit 0 followed by the bytes 00 and AB, and "07F" the digit 0 followed by 7F.
    EXPECT_EQ(erwartet[0].substr(0, anfang.size()), anfang);
    std::string const ende = "),-12,0.75,'31.12.1999','Wert',$);";
    // Guards the subtraction in the next line: the sizes are unsigned, and a shorter text would
    // wrap to a huge start position.
    ASSERT_GT(erwartet[0].size(), ende.size());
    EXPECT_EQ(erwartet[0].substr(erwartet[0].size() - ende.size()), ende);
    // As above, the objects go before the binary values they were given.
    bestand->Leere();
    eins->Vernichte();
    zwei->Vernichte();
}

TEST_F(CTESchreiber, MissingValuesCarryTheCommentWhereTheyMayNotBeMissing)
{
    // Both properties demand at least one value, and both get the comment in the record. Only the
    // missing Pflicht is also reported as an error; the missing Liste is not. The ten properties
    // from SetUp have no cardinality set here and give a plain "$".
    Eigenschaft* pflicht = KatalogPruefer::FuegeHinzu(probe, {"Pflicht", typ_string});
    KatalogPruefer::SetzeKardinalitaet(pflicht, 1, 1, false);
    Eigenschaft* liste = KatalogPruefer::FuegeHinzu(probe, {"Liste", typ_integer, agg_liste});
    KatalogPruefer::SetzeKardinalitaet(liste, 1, 2147483647u, true);
    Neu(probe);
    Mitschrift m;
    std::vector<std::string> const saetze = Saetze();
    ASSERT_EQ(saetze.size(), 1u);
    EXPECT_EQ(saetze[0], "#1 = PROBE($,$,$,$,$,$,$,$,$,$,$/*Pflicht fehlt*/,$/*Liste fehlt*/);");
    EXPECT_TRUE(Gemeldet(m, "Die verlangte Eigenschaft Pflicht ist nicht gesetzt. - Entity #1 - Klasse Probe",
                         mt_fehler));
    EXPECT_FALSE(Gemeldet(m, "Liste", mt_fehler));
}

// ISO 10303-21 has no spelling for an infinity or NaN: such a number is
// left out of its value and reported with the value it had, instead of being
// written in a form no reader takes.
TEST_F(CTESchreiber, ANumberThatIsNotFiniteIsLeftOutAndReportedWithItsValue)
{
    double const unendlich = std::numeric_limits<double>::infinity();
    Eigenschaft* reelle = KatalogPruefer::FuegeHinzu(probe, {"Reelle", typ_double, agg_liste});
    KatalogPruefer::SetzeKardinalitaet(reelle, 0, 5, true);
    struct Fall {
        char const* eigenschaft;
        std::function<AnyType*()> wert;
        char const* satz;
        // The spelling expected in the report: INF, -INF or NaN.
        char const* gesehen; // the value as the report names it
    } const faelle[] = {
        {"Reell", [=] { return AnyType::Erzeuge<double>(unendlich); }, "#1 = PROBE($,$,$,$,$,$,$,$,$,$,$);",
         "INF"},
        {"Reell", [=] { return AnyType::Erzeuge<double>(-unendlich); }, "#1 = PROBE($,$,$,$,$,$,$,$,$,$,$);",
         "-INF"},
        {"Einfach", [] { return AnyType::Erzeuge<float>(std::numeric_limits<float>::quiet_NaN()); },
         "#1 = PROBE($,$,$,$,$,$,$,$,$,$,$);", "NaN"},
        {"Reelle",
         [=] {
             AnyType* w = AnyType::Erzeuge(true);
             // The number in the middle of the list is dropped and its neighbours keep their
             // order: 1.5, infinity, -2.0 becomes (1.5,-2.0). A single value that is dropped
             // leaves "$" in its place.
             for (double d : {1.5, unendlich, -2.0})
                 w->FuegeHinzu<double>(d);
             return w;
         },
         "#1 = PROBE($,$,$,$,$,$,$,$,$,$,(1.5,-2.0));", "INF"},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(std::string(f.eigenschaft) + " " + f.gesehen);
        Neuanfang();
        Setze(Neu(probe), f.eigenschaft, f.wert());
        Mitschrift m;
        std::vector<std::string> const saetze = Saetze();
        ASSERT_EQ(saetze.size(), 1u);
        EXPECT_EQ(saetze[0], f.satz);
        std::string const meldung = std::string("Die Eigenschaft ") + f.eigenschaft +
                                    " enth\xE4lt den Wert " + f.gesehen +
                                    ", der keine endliche Zahl ist und im CTE-Format nicht dargestellt "
                                    "werden kann; er wird nicht geschrieben. - Entity #1 - Klasse Probe";
        EXPECT_TRUE(Gemeldet(m, meldung, mt_fehler));
        // The report about the number replaces the general one about faulty values; the same loss
        // must not be reported twice.
        EXPECT_FALSE(Gemeldet(m, "fehlerhafte Werte", mt_fehler));
    }
}

// The date text of the format is a day, or a time of day alone: the time of
// day of a date is reported where it is left out, and the open date, whose
// "$" is no element of a list, is left out of its value and reported.
TEST_F(CTESchreiber, WhatADateTextCannotHoldIsLeftOutAndReported)
{
    Eigenschaft* tage = KatalogPruefer::FuegeHinzu(probe, {"Tage", typ_datum, agg_liste});
    KatalogPruefer::SetzeKardinalitaet(tage, 0, 5, true);
    // spaet has a day and a time down to the millisecond; the report names the time only to the
    // second. Datum::Gib(9999, 0, 0) gives the open date.
    Datum const spaet = Datum::Gib(2020, 2, 29, 23, 59, 59, 999), offen = Datum::Gib(9999, 0, 0);
    std::string const uhrzeit = "enth\xE4lt das Datum 29.02.2020 mit der Uhrzeit 23:59:59; ein Datum hat im "
                                "CTE-Format keine Uhrzeit, sie wird nicht geschrieben. - Entity #1 - Klasse Probe";
    std::string const offenes = "enth\xE4lt das offene Datum, das im CTE-Format nicht dargestellt werden kann; "
                                "es wird nicht geschrieben. - Entity #1 - Klasse Probe";
    struct Fall {
        char const* name;
        char const* eigenschaft;
        std::function<AnyType*()> wert;
        char const* satz;
        std::vector<std::string> meldungen;
    } const faelle[] = {
        {"Uhrzeit", "Tag", [&] { return AnyType::Erzeuge<Datum>(spaet); },
         "#1 = PROBE($,$,$,$,'29.02.2020',$,$,$,$,$,$);", {"Die Eigenschaft Tag " + uhrzeit}},
        {"offen", "Tag", [&] { return AnyType::Erzeuge<Datum>(offen); }, "#1 = PROBE($,$,$,$,$,$,$,$,$,$,$);",
         {"Die Eigenschaft Tag " + offenes}},
        {"Liste", "Tage",
         [&] {
             // One list with all three situations: an ordinary day, the open date, which vanishes,
             // and a day with a time, which loses the time. Of three elements two are written, and
             // both warnings are expected for the same property.
             AnyType* w = AnyType::Erzeuge(true);
             for (Datum const& d : {Datum::Gib(1, 1, 1), offen, spaet})
                 w->FuegeHinzu<Datum>(d);
             return w;
         },
         "#1 = PROBE($,$,$,$,$,$,$,$,$,$,('01.01.0001','29.02.2020'));",
         {"Die Eigenschaft Tage " + uhrzeit, "Die Eigenschaft Tage " + offenes}},
        {"Tageszeit", "Tag", [] { return AnyType::Erzeuge<Datum>(DatumZugriff::AusWorten(0, 235959999)); },
         "#1 = PROBE($,$,$,$,'23:59:59.999',$,$,$,$,$,$);", {}},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        Neuanfang();
        Setze(Neu(probe), f.eigenschaft, f.wert());
        Mitschrift m;
        std::vector<std::string> const saetze = Saetze();
        ASSERT_EQ(saetze.size(), 1u);
        EXPECT_EQ(saetze[0], f.satz);
        // These losses are reported as warnings, unlike a number that is not finite, which is an
        // error.
        for (std::string const& meldung : f.meldungen)
            EXPECT_TRUE(Gemeldet(m, meldung, mt_warnung)) << meldung;
        // An empty list of reports means that nothing may be said about a date. This is the case
        // of a time of day alone: its time word 235959999 is written in full as '23:59:59.999'.
        if (f.meldungen.empty()) {
            EXPECT_FALSE(Gemeldet(m, "Datum", mt_warnung));
        }
        EXPECT_FALSE(Gemeldet(m, "fehlerhafte Werte", mt_fehler));
    }
}

// A long number has no form in the format: it is left out and reported with
// its property and record, instead of being lost without a word.
TEST_F(CTESchreiber, ALongNumberIsLeftOutAndReported)
{
    // The two properties take positions 10 and 11, so the record has twelve attributes in both
    // rounds and only the name in the report differs.
    KatalogPruefer::FuegeHinzu(probe, {"Lang", typ_longinteger, agg_ohne});
    Eigenschaft* lange = KatalogPruefer::FuegeHinzu(probe, {"Lange", typ_longinteger, agg_menge});
    KatalogPruefer::SetzeKardinalitaet(lange, 0, 5, true);
    for (char const* eigenschaft : {"Lang", "Lange"}) {
        SCOPED_TRACE(eigenschaft);
        Neuanfang();
        // The largest value of an unsigned 64-bit number, far beyond what an int property can
        // hold.
        unsigned long long const gross = 18446744073709551615ull;
        // Lange is a set, and the second argument false makes the value one; Lang needs a single
        // value without it.
        Setze(Neu(probe), eigenschaft,
              std::string(eigenschaft) == "Lange" ? AnyType::Erzeuge<unsigned long long>(gross, false)
                                                  : AnyType::Erzeuge<unsigned long long>(gross));
        Mitschrift m;
        std::vector<std::string> const saetze = Saetze();
        ASSERT_EQ(saetze.size(), 1u);
        // The set loses its only element and is written as "$", not as "()".
        EXPECT_EQ(saetze[0], "#1 = PROBE($,$,$,$,$,$,$,$,$,$,$,$);");
        EXPECT_TRUE(
            Gemeldet(m,
                     std::string("Die Eigenschaft ") + eigenschaft +
                         " enth\xE4lt eine Langzahl, die im CTE-Format nicht dargestellt werden kann; sie "
                         "wird nicht geschrieben. - Entity #1 - Klasse Probe",
                     mt_fehler));
    }
}

TEST_F(CTESchreiber, CountsOfValuesAreCheckedAgainstTheCardinality)
{
    Eigenschaft* zahlen = KatalogPruefer::FuegeHinzu(probe, {"Kard", typ_integer, agg_liste});
    // Two to three values are allowed, and the cases lie above, inside and below that range.
    // Surplus values are cut off, so 1, 2, 3, 4 is written as (1,2,3); a shortage cannot be
    // mended, so (5) is written as it is. Both are reported as errors.
    KatalogPruefer::SetzeKardinalitaet(zahlen, 2, 3, false);
    struct Fall {
        std::vector<int> werte;
        char const* attribut;
        // Null means that the case is valid and no error may name the property.
        char const* meldung;
    };
    for (Fall const& fall : {Fall{{1, 2, 3, 4}, "(1,2,3)", "enthält zu viele Werte."},
                             Fall{{1, 2}, "(1,2)", nullptr}, Fall{{5}, "(5)", "enthält zu wenige Werte."}}) {
        SCOPED_TRACE(fall.attribut);
        Neuanfang();
        AnyType* w = AnyType::Erzeuge(true);
        for (int n : fall.werte)
            w->FuegeHinzu<int>(n);
        Setze(Neu(probe), "Kard", w);
        Mitschrift m;
        std::vector<std::string> const saetze = Saetze();
        ASSERT_EQ(saetze.size(), 1u);
        EXPECT_EQ(saetze[0], "#1 = PROBE($,$,$,$,$,$,$,$,$,$," + std::string(fall.attribut) + ");");
        if (fall.meldung != nullptr) {
            // Two reports are expected for each faulty property: one that names the cause and one
            // that sums up that writing the property had errors.
            EXPECT_TRUE(Gemeldet(m, std::string("Die Eigenschaft Kard ") + fall.meldung, mt_fehler));
            EXPECT_TRUE(Gemeldet(m, "Es gab Fehler beim Schreiben der Eigenschaft Kard.", mt_fehler));
        } else {
            EXPECT_FALSE(Gemeldet(m, "Kard", mt_fehler));
        }
    }
}

TEST_F(CTESchreiber, ReferencesNameTheRecordsOfTheirPartners)
{
    Fachobjekt* a = Neu(probe);
    Fachobjekt* z = Neu(ziel);
    Setze(z, "t", AnyType::Erzeuge<Text>(Text("z")));
    // The second argument makes the value a set, as r is declared with agg_menge. That is why the
    // reference is written in brackets, (#2), even for one partner.
    Setze(a, "r", AnyType::Erzeuge<Fachobjekt*>(z, false));
    std::vector<std::string> const saetze = Saetze();
    ASSERT_EQ(saetze.size(), 2u);
    // Numbers in dataset order, which goes by type name.
    EXPECT_NE(std::find(saetze.begin(), saetze.end(), "#1 = PROBE($,$,$,$,$,$,$,$,$,(#2));"), saetze.end());
    EXPECT_NE(std::find(saetze.begin(), saetze.end(), "#2 = ZIEL('z');"), saetze.end());
}

TEST_F(CTESchreiber, PartnersOutsideTheDatasetOrOfAnotherClassAreLeftOut)
{
    Fachobjekt* a = Neu(probe);
    Fachobjekt* drin = Neu(ziel);
    // Made without the dataset and held by the test, so it never receives an entity number. The
    // reference to it cannot be resolved, while the one to drin can.
    Halter<Fachobjekt> draussen(FachobjektZugriff::Erzeuge(ziel));
    WertPtr zwei(AnyType::Erzeuge(false));
    zwei->FuegeHinzu<Fachobjekt*>(drin);
    zwei->FuegeHinzu<Fachobjekt*>(draussen.get());
    // zwei is held by its own Halter, so the helper Setze, which releases the value, must not be
    // used here.
    a->Setze(Text("r"), zwei.get());
    Mitschrift m;
    std::vector<std::string> saetze = Saetze();
    EXPECT_EQ(saetze[0], "#1 = PROBE($,$,$,$,$,$,$,$,$,(#2));");
    EXPECT_TRUE(Gemeldet(m,
                         "Die Entity-Nummer eines Relationspartners zur Eigenschaft r konnte nicht bestimmt "
                         "werden. - Entity #1 - Klasse Probe",
                         mt_fehler));
    // Local variables are destroyed before the fixture's members. Without this step a would still
    // refer to draussen when that object is released.
    bestand->Leere();
}

TEST_F(CTESchreiber, AnyExceptionOfTheWriteIsReportedThrownAndTheOutputClosed)
{
    // A channel that fails on its third line.
    struct Bruechig : Ausgabe {
        // The third line is FILE_DESCRIPTION, after "ISO-10303-21;" and "HEADER;". The write so
        // fails inside the header, before any record. offen follows the calls of Oeffne and
        // Schliesse and shows afterwards whether the channel was left open.
        int zeilen = 0;
        bool offen = false;
        Text GibKlassenname() const override { return Text("Bruechig"); }
        void Oeffne() override { offen = true; }
        void Schliesse() override { offen = false; }
        void SchreibeZeichen(int const&) override {}
        void SchreibeZeile(Text const&) override
        {
            if (++zeilen == 3)
                throw FehlerSchreiben(Text("Platte voll"), at_SchreibenVerboten, mt_fehler, this);
        }
    };
    // kanal stays usable for the checks after the throw because halter owns it. halter is declared
    // before s, so the writer is destroyed before its channel.
    Bruechig* kanal = new Bruechig;
    Halter<Ausgabe> halter(kanal);
    Halter<CTEAusgabeKonverter> s(CTEAusgabeKonverter::Erzeuge(kanal));
    Neu(probe);
    bool const vorher = Umgebung::GibErweiterungen();
    // The switch is set to the opposite of its current state; with the same state the check below
    // would hold even if nothing were restored.
    s->TransportiereErweiterungen(!vorher);
    Mitschrift m;
    EXPECT_THROW(s->Entlade(bestand.get()), FehlerSchreiben);
    EXPECT_FALSE(kanal->offen);
    EXPECT_EQ(Umgebung::GibErweiterungen(), vorher);
    // Three reports belong to one failed write: that it ends because of a severe error, the
    // exception's own text with its code, and the final notice of type mt_abbruch.
    EXPECT_TRUE(Gemeldet(m, "Abbruch des Entladens aufgrund eines schweren Fehlers.", mt_fehler));
    EXPECT_TRUE(Gemeldet(m, "Platte voll Code: 0xa0490008", mt_fehler));
    EXPECT_TRUE(Gemeldet(m, "Der Entladevorgang wird abgebrochen.", mt_abbruch));
}

TEST_F(CTESchreiber, ExtensionsSwitchIsRestoredAfterTheWrite)
{
    bool const vorher = Umgebung::GibErweiterungen();
    // The counterpart to the failing write above: the switch has to go back on the normal way out
    // as well.
    schreiber->TransportiereErweiterungen(!vorher);
    Schreibe();
    EXPECT_EQ(Umgebung::GibErweiterungen(), vorher);
}

TEST_F(CTESchreiber, SecondWriteOnTheSameWriterOnlyReportsTheMissingOutput)
{
    Neu(probe);
    Schreibe();
    // Kept for comparison. The first write released the channel, so the second has no output: it
    // reports that and returns without throwing, and the buffer must stay exactly as it was.
    Text const erste = puffer->GibPuffer();
    Mitschrift m;
    schreiber->Entlade(bestand.get());
    EXPECT_TRUE(
        Gemeldet(m, "Die Ausgabe-Datei für den CTE-Export ist nicht gesetzt oder kann nicht geöffnet werden.",
                 mt_fehler));
    EXPECT_EQ(puffer->GibPuffer(), erste);
}

TEST_F(CTESchreiber, NullDatasetIsReported)
{
    // A null pointer ends the write with a report but, unlike a failing channel, without an
    // exception.
    Mitschrift m;
    schreiber->Entlade(nullptr);
    EXPECT_TRUE(
        Gemeldet(m, "Der übergebene Datenbestand-Zeiger für den CTE-Export ist der Null-Zeiger.", mt_fehler));
}

TEST_F(CTESchreiber, CancelBeforeTheFirstObjectLeavesHeaderAndDataLineAndThrows)
{
    // Answers true to every query, so the write is cancelled the first time it asks.
    struct Signal : Abbruchsignal {
        bool Empfange() override { return true; }
    };
    Neu(probe);
    Signal* signal = new Signal;
    Abbruchsignal* vorher = Umgebung::Registriere(signal);
    Mitschrift m;
    EXPECT_THROW(schreiber->Entlade(bestand.get()), FehlerSchreiben);
    // EXPECT_THROW catches the exception, so this line is reached in any case. The earlier signal
    // is registered again before this one is destroyed; Umgebung so never refers to a destroyed
    // signal.
    Umgebung::Registriere(vorher);
    signal->Vernichte();
    // Read from the buffer directly, because Schreibe would have passed the exception on. The text
    // ends with "DATA;": neither "ENDSEC;" nor the trailer follows, so the file can be recognised
    // as incomplete.
    std::vector<std::string> const z = Zeilen(puffer->GibPuffer().AlsString());
    ASSERT_FALSE(z.empty());
    EXPECT_EQ(z.back(), "DATA;");
    EXPECT_TRUE(Gemeldet(m, "Abbruch des CTE-Exports durch Benutzer.", mt_fehler));
}

// ------------------------------------------------------------------ numbers and orders

TEST_F(CTESchreiber, NumbersFromIdentifiersAreTheTrailingDigitsAndCollisionsAreRenumbered)
{
    // The trailing digits give 12, 3, none and 3. The first two numbers stand; "ohne" and
    // whichever object loses the collision for 3 are numbered above the highest one in use, 12,
    // and get 13 and 14. The test leaves open which of the two gets which.
    Neu(probe, "ABC12");
    Neu(probe, "XYZ3");
    Neu(probe, "ohne");
    Neu(probe, "NOCH3");
    schreiber->SetzeSortierung(sort_numerisch);
    Mitschrift m;
    std::vector<std::string> const saetze = Saetze();
    std::vector<std::string> nummern;
    for (std::string const& s : saetze)
        nummern.push_back(s.substr(0, s.find(' ')));
    // Ascending number: 3, 12, then the one without digits and the collision above.
    EXPECT_EQ(nummern, (std::vector<std::string>{"#3", "#12", "#13", "#14"}));
    EXPECT_TRUE(Gemeldet(m, "Die Entity-Nummer 3 ist bereits vergeben; das Fachobjekt", mt_warnung));
}

TEST_F(CTESchreiber, AlphanumericOrderFollowsTheIdentifiers)
{
    // The number of each object is its identifier's place in the alphabet.
    for (auto [id, n] : {std::pair{"b", 2}, std::pair{"c", 3}, std::pair{"a", 1}})
        Setze(Neu(probe, id), "Ganz", AnyType::Erzeuge<int>(n));
    schreiber->SetzeSortierung(sort_alphanumerisch);
    std::vector<std::string> const saetze = Saetze();
    ASSERT_EQ(saetze.size(), 3u);
    // Ganz is the first attribute, so the text after "PROBE(" is the object's rank: record 0 must
    // contain "PROBE(1,", and so on. The entity numbers are not looked at.
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(saetze[static_cast<std::size_t>(i)].find("PROBE(" + std::to_string(i + 1) + ","),
                  std::string::npos)
            << saetze[static_cast<std::size_t>(i)];
}

TEST_F(CTESchreiber, LongRecordsAreWrappedBeforeAValue)
{
    // The width is a global setting. It is put back right after the write and before the checks,
    // so a failed expectation does not leave it changed for later tests.
    unsigned const vorher = Umgebung::m_nCharPerCTELine;
    Umgebung::m_nCharPerCTELine = 60;
    AnyType* w = AnyType::Erzeuge(true);
    // Thirty numbers of six digits, each with a comma, make about 210 characters, enough for
    // several lines of 60.
    for (int n = 0; n < 30; ++n)
        w->FuegeHinzu<int>(100000 + n);
    Setze(Neu(probe), "Zahlen", w);
    std::vector<std::string> const z = Schreibe();
    Umgebung::m_nCharPerCTELine = vorher;
    std::vector<std::string> fortsetzungen;
    for (std::string const& zeile : z)
        if (zeile.rfind("  ,", 0) == 0)
            fortsetzungen.push_back(zeile);
    EXPECT_GE(fortsetzungen.size(), 2u);
    // A continuation begins with two blanks and the comma before its first value. The allowance of
    // 8 lets a line run over by one more element, which takes seven characters here: the comma and
    // six digits.
    for (std::string const& f : fortsetzungen)
        EXPECT_LE(f.size(), 60u + 8u) << f;
}

TEST_F(CTESchreiber, ClassesThatCannotBeWrittenAreReportedOnceAndCounted)
{
    Objektart* still = katalog.ErzeugeArt("Still");
    Neu(still);
    Neu(still);
    // The objects are made while the type may still have instances, and the type is switched off
    // afterwards. This gives a dataset that holds objects of a class that cannot be written.
    KatalogPruefer::SetzeInstanzierbar(still, false);
    Mitschrift m;
    std::vector<std::string> const saetze = Saetze();
    EXPECT_TRUE(saetze.empty());
    int meldungen = 0;
    // Adds 1 for each matching report. Two objects of the class must lead to a single one.
    for (Testhilfe::Eintrag const& e : m->m_vEintraege)
        meldungen += e.text.find("Klasse \"Still\" ist in der Fachdatenmodell-Version") != std::string::npos;
    EXPECT_EQ(meldungen, 1);
    EXPECT_TRUE(
        Gemeldet(m, "Es wurden insgesamt 1 verschiedene Objektarten für die Ausgabe bearbeitet.", mt_info));
    // The statistics line has fixed columns: the name is filled up to 39 characters, then follows
    // the state, then the count right-aligned in 17. The 2 counts objects, while the summary lines
    // count classes and so say 1.
    std::string const zeile = "Still" + std::string(34, ' ') + " ignoriert " + std::string(16, ' ') + "2";
    EXPECT_TRUE(Gemeldet(m, zeile, mt_info));
    EXPECT_TRUE(Gemeldet(m, "Ignorierte Objektarten:   1", mt_info));
    // The type is set back before its objects are removed and the catalogue is taken down.
    KatalogPruefer::SetzeInstanzierbar(still, true);
    bestand->Leere();
}

TEST_F(CTESchreiber, ProfileRefusalIsReportedThrownAndNothingIsWritten)
{
    // The first function refuses every dataset, the second does nothing. The table is static, as
    // Setze receives its address and keeps it in use until the earlier table is put back.
    static Konverterdienste const kAblehnend = {
        [](Datenbestand*) { return false; },
        [](Datenbestand*, bool) {},
    };
    Konverterdienste const* vorher = GibKonverterdienste().Setze(&kAblehnend);
    Neu(probe);
    Mitschrift m;
    EXPECT_THROW(schreiber->Entlade(bestand.get()), FehlerSchreiben);
    GibKonverterdienste().Setze(vorher);
    // The refusal comes before the output is written to: not even the first header line is there.
    // It also ends with a warning and without the report of a severe error, unlike a write that
    // fails midway.
    EXPECT_EQ(puffer->GibPuffer(), Text());
    EXPECT_TRUE(
        Gemeldet(m, "Datenbestand entspricht nicht dem zugeordneten Profil und kann nicht entladen werden.",
                 mt_fehler));
    EXPECT_TRUE(Gemeldet(m, "Der Entladevorgang wird abgebrochen.", mt_warnung));
    EXPECT_FALSE(Gemeldet(m, "Abbruch des Entladens aufgrund eines schweren Fehlers.", mt_fehler));
}

TEST_F(CTESchreiber, NormalisedOrderWritesTheConcordanceList)
{
    // Z1 is added before P1, so the expected order cannot come from the order of insertion.
    Neu(ziel, "Z1");
    Neu(probe, "P1");
    Halter<Textpuffer> liste(Textpuffer::Erzeuge(Text()));
    Halter<Ausgabe> konkordanz(liste->GibAusgabe());
    schreiber->SetzeSortierung(sort_normiert);
    // The three texts are the field separator, the quote around the normalised identifier and the
    // prefix of the entity number. The object P1 so gives P1;#1;;"Probe_P1", with an empty third
    // field.
    schreiber->SetzeKonkordanz(konkordanz.get(), Text(";"), Text("\""), Text("#"));
    std::vector<std::string> const saetze = Saetze();
    // The normalised identifier is type name, "_" and key (here the
    // identifier); records are numbered 1, 2 in that order.
    ASSERT_EQ(saetze.size(), 2u);
    EXPECT_EQ(saetze[0].substr(0, 11), "#1 = PROBE(");
    EXPECT_EQ(saetze[1], "#2 = ZIEL($);");
    EXPECT_EQ(Zeilen(liste->GibPuffer().AlsString()),
              (std::vector<std::string>{"P1;#1;;\"Probe_P1\"", "Z1;#2;;\"Ziel_Z1\""}));
}

TEST_F(CTESchreiber, ClassWiseOrderHoldsTheRecordsBackInWritingOrder)
{
    Neu(probe);
    Neu(ziel);
    schreiber->SetzeSortierung(sort_klassenweise);
    std::vector<std::string> const saetze = Saetze();
    ASSERT_EQ(saetze.size(), 2u);
    // The test asks only for ascending numbers in the output, not for which class comes first.
    EXPECT_EQ(saetze[0].substr(0, 4), "#1 =");
    EXPECT_EQ(saetze[1].substr(0, 4), "#2 =");
}

// ------------------------------------------------------------------ coordinates

// A coordinate value is written through a "direct_position" record of its own,
// whose reference systems are key objects written once; the object keeps its
// coordinate.
class CTESchreiberKoordinaten : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This fixture takes its types from the catalogue of a given version instead of building
        // its own, since the coordinate records need the types that the version defines.
        version.reset(Version::Erzeuge(1, 15, 0));
        bestand.reset(Datenbestand::Erzeuge(version.get()));
        puffer.reset(Textpuffer::Erzeuge(Text()));
        ausgabe.reset(puffer->GibAusgabe());
        schreiber.reset(CTEAusgabeKonverter::Erzeuge(ausgabe.get()));
    }
    Fachobjekt* MitLage(double x, double y)
    {
        Fachobjekt* o = bestand->FuegeHinzu(Objektart::Gib(Text("Wertetest"), version.get()));
        // The height -99999 stands for no height, so the record holds two numbers and not three.
        // The height system is undefined as well.
        WertPtr lage(
            AnyType::Erzeuge<Koordinate>(Koordinate::Gib(x, y, -99999.0f, krs_DHDN_3GK3, krs_undefiniert)));
        o->Setze(Text("Lage"), lage.get());
        return o;
    }

    Halter<Version> version;
    Halter<Datenbestand> bestand;
    Halter<Textpuffer> puffer;
    Halter<Ausgabe> ausgabe;
    Halter<CTEAusgabeKonverter> schreiber;
};

TEST_F(CTESchreiberKoordinaten, CoordinatesBecomeDirectPositionRecordsWithSharedKeyObjects)
{
    Fachobjekt* a = MitLage(3456789.12345, 5432109.5);
    Fachobjekt* b = MitLage(3456790.0, 5432110.25);
    schreiber->Entlade(bestand.get());
    std::vector<std::string> const saetze = Datensaetze(Zeilen(puffer->GibPuffer().AlsString()));
    std::string alles;
    for (std::string const& s : saetze)
        alles += s + "\n";
    // Two objects (1, 2), then per object its position and, the first time, the
    // two key objects. The objects come in the dataset's order, which need not
    // be the order they were made in.
    std::string const erste = "DIRECT_POSITION((3456789.123,5432109.5),#4,#5);";
    std::string const zweite = "DIRECT_POSITION((3456790.0,5432110.25),#4,#5);";
    // True if the object a was written first. The first position is #3, its two key objects #4 and
    // #5, and the second position #6, which refers to the same #4 and #5. The number of lines
    // confirms it: 2 objects, 2 positions and 2 key objects make 6.
    bool const inFolge = alles.find("#3 = " + erste) != std::string::npos;
    EXPECT_NE(alles.find("#3 = " + (inFolge ? erste : zweite)), std::string::npos) << alles;
    EXPECT_NE(alles.find("#4 = GEODAETISCHES_DATUM('1','DHDN');"), std::string::npos) << alles;
    EXPECT_NE(alles.find("#5 = KOORDINATENSYSTEM('2','3GK3');"), std::string::npos) << alles;
    EXPECT_NE(alles.find("#6 = " + (inFolge ? zweite : erste)), std::string::npos) << alles;
    EXPECT_EQ(saetze.size(), 6u) << alles;
    for (Fachobjekt* o : {a, b})
        EXPECT_EQ(o->Gib(Text("Lage"))->GibTyp(), typ_koordinate);
    // The auxiliary objects must not remain in the dataset, and the coordinates must not have been
    // replaced by references to them.
    EXPECT_EQ(bestand->GibAnzahl(), 2u);
}

// A geographic position has its system's digits, six decimals more than a
// projected one (whose precision is a million times coarser), its height in
// metres the others'; read back, it lies within the system's precision.
TEST_F(CTESchreiberKoordinaten, GeographicPositionsHaveTheirSystemsDigitsAndReadBackWithinItsPrecision)
{
    for (auto [x, y, krs, z] : {std::tuple{48.748123456789, 10.091234567891, krs_ETRS89_LatLonH, 12.3456f},
                                std::tuple{3456789.12345, 5432109.5, krs_DHDN_3GK3, -99999.0f}}) {
        Fachobjekt* punkt = bestand->FuegeHinzu(Objektart::Gib(Text("Punkt"), version.get()));
        Fachobjekt::SetzeKoordinate(punkt, Koordinate::Gib(x, y, z, krs, krs_undefiniert));
    }
    std::string const pfad = Testhilfe::Testinstallation::Objekt().heim.Unter("geographisch.cte");
    {
        // The block releases the writer and the file before the file is read back.
        Halter<DateiAusgabe> datei(DateiAusgabe::Erzeuge(Text(pfad)));
        Halter<CTEAusgabeKonverter> s(CTEAusgabeKonverter::Erzeuge(datei.get()));
        s->Entlade(bestand.get());
    }
    std::ifstream datei(pfad, std::ios::binary);
    std::string const text((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    // The geographic values are rounded to nine decimals, 48.748123456789 to 48.748123457, and the
    // height to three, 12.3456 to 12.346. The projected position below gets three decimals, and no
    // height because it has none.
    EXPECT_NE(text.find("DIRECT_POSITION((48.748123457,10.091234568,12.346),"), std::string::npos) << text;
    EXPECT_NE(text.find("DIRECT_POSITION((3456789.123,5432109.5),#"), std::string::npos) << text;

    Halter<DateiEingabe> eingabe(DateiEingabe::Erzeuge(Text(pfad)));
    Halter<CTEEingabeKonverter> leser(CTEEingabeKonverter::Erzeuge(eingabe.get()));
    Halter<Datenbestand> zurueck(leser->Lade(nullptr, nullptr));
    ASSERT_NE(zurueck, nullptr);
    int geographisch = 0;
    Halter<Datenbestand::FachobjektEnumerator> e(zurueck->GibEnumerator(nullptr));
    for (; !e->IstBeendet(); e->Weiter()) {
        Fachobjekt* o = e->GibObjekt<Fachobjekt*>();
        if (o->GibObjektartname() != Text("direct_position"))
            continue;
        std::vector<double> zahlen;
        Halter<AnyType::AnyEnumerator<double>> z(o->Gib(Text("Koordinate"))->GibEnumerator<double>());
        for (; !z->IstBeendet(); ++*z)
            zahlen.push_back(z->GibWert());
        ASSERT_GE(zahlen.size(), 2u);
        // Skips the projected position: a first number above 90 cannot be a latitude. The size is
        // asserted before, so the access is valid.
        if (zahlen[0] > 90.0)
            continue;
        ++geographisch;
        double const genauigkeit = Umgebung::GibKoordinatengenauigkeit(krs_ETRS89_LatLonH);
        EXPECT_NEAR(zahlen[0], 48.748123456789, genauigkeit);
        EXPECT_NEAR(zahlen[1], 10.091234567891, genauigkeit);
        ASSERT_EQ(zahlen.size(), 3u);
        EXPECT_NEAR(zahlen[2], 12.3456, 0.001);
    }
    // Without this count the test would also pass if the loop never reached a geographic position.
    EXPECT_EQ(geographisch, 1) << text;
}

TEST_F(CTESchreiberKoordinaten, ObjectsKeepTheirCoordinatesWhenTheWriteFails)
{
    struct Bruechig : Ausgabe {
        int zeilen = 0;
        Text GibKlassenname() const override { return Text("Bruechig"); }
        void SchreibeZeichen(int const&) override {}
        // Fails on the first auxiliary record.
        void SchreibeZeile(Text const& zeile) override
        {
            // The channel accepts the header and the object's record first, so the failure strikes
            // while positions are being written, when the most would have to be undone.
            if (zeile.AlsString().find("DIRECT_POSITION") != std::string::npos)
                throw FehlerSchreiben(Text("Platte voll"), at_SchreibenVerboten, mt_fehler, this);
        }
    };
    Bruechig* kanal = new Bruechig;
    Halter<Ausgabe> halter(kanal);
    Halter<CTEAusgabeKonverter> s(CTEAusgabeKonverter::Erzeuge(kanal));
    Fachobjekt* a = MitLage(1.0, 2.0);
    EXPECT_THROW(s->Entlade(bestand.get()), FehlerSchreiben);
    AnyType const* lage = a->Gib(Text("Lage"));
    ASSERT_EQ(lage->GibTyp(), typ_koordinate);
    // Type and content are both checked, and the count shows that no auxiliary object was left
    // behind in the dataset.
    EXPECT_EQ(lage->Gib<Koordinate>().X(), 1.0);
    EXPECT_EQ(bestand->GibAnzahl(), 1u);
}

} // namespace

// ------------------------------------------------------------------ the page store

namespace {

// A chain of objects, each naming the next, and every fifth one also an object
// of another class, which the relation does not take: written once with every
// object in memory and once through a pool of a few pages, which swaps nearly
// all of them out.
std::vector<std::string> KettenSaetze(unsigned int pool)
{
    // Restarts the page store with the given pool; 0 is the setting without swapping. The block
    // below makes sure that the dataset, its objects and the catalogue are gone before the store
    // is restarted at the end, since they live in it.
    PasIdentifiziererZugriff::Neustart(pool);
    std::vector<std::string> saetze;
    {
        KatalogPruefer katalog;
        Objektart* glied = katalog.ErzeugeArt("Glied", {{"Nr", typ_integer}});
        Objektart* fremd = katalog.ErzeugeArt("Fremd", {{"Nr", typ_integer}});
        KatalogPruefer::FuegeHinzu(glied, {"naechste", typ_fachobjekt, agg_menge, imp_schema, Text(), glied});
        Halter<Datenbestand> bestand(Datenbestand::Erzeuge(glied->GibVersion()));
        constexpr int kAnzahl = 3000;
        // Handles are kept instead of pointers, because an object may be swapped out while others
        // are created. A handle can be turned into a pointer again at any time through Mache.
        std::vector<uint64_t> handles;
        for (int i = 0; i < kAnzahl; ++i) {
            // i % 5 == 4 makes 4, 9, 14 and so on objects of the other class: 600 of 3000.
            Fachobjekt* o = bestand->FuegeHinzu(i % 5 == 4 ? fremd : glied);
            Halter<AnyType> nr(AnyType::Erzeuge<int>(i));
            o->Setze(Text("Nr"), nr.get());
            handles.push_back(PasIdentifiziererZugriff::GibWert(PasIdentifizierer(o)));
        }
        // The last object has no successor and is left out. An object with i % 5 == 3 names one of
        // the other class, a partner the relation does not take.
        for (int i = 0; i + 1 < kAnzahl; ++i) {
            Fachobjekt* o = PasIdentifiziererZugriff::Mache(handles[i]);
            if (o->GibObjektart() != glied)
                continue;
            // Holds o in memory while its partner is fetched. With a pool of few pages, loading
            // the partner could otherwise displace o before its value is set.
            FixMe halt(o);
            Halter<AnyType> naechste(AnyType::Erzeuge(false));
            naechste->FuegeHinzu<Fachobjekt*>(PasIdentifiziererZugriff::Mache(handles[i + 1]));
            o->Setze(Text("naechste"), naechste.get());
        }
        Halter<Textpuffer> puffer(Textpuffer::Erzeuge(Text()));
        Halter<Ausgabe> ausgabe(puffer->GibAusgabe());
        Halter<CTEAusgabeKonverter> schreiber(CTEAusgabeKonverter::Erzeuge(ausgabe.get()));
        schreiber->Entlade(bestand.get());
        saetze = Datensaetze(Zeilen(puffer->GibPuffer().AlsString()));
    }
    // Puts the store back to the setting without swapping for the tests that follow.
    PasIdentifiziererZugriff::Neustart(0);
    return saetze;
}

} // namespace

TEST(CTESchreiberSeitenspeicher, SwappedOutObjectsAndPartnersAreWrittenAsWhenInMemory)
{
    Mitschrift m;
    std::vector<std::string> const imSpeicher = KettenSaetze(0);
    // Equal results show that swapping changes neither the values nor the order nor the numbers.
    // The size is asserted first, so that two empty results cannot pass as equal.
    std::vector<std::string> const ausgelagert = KettenSaetze(4);
    ASSERT_EQ(imSpeicher.size(), 3000u);
    EXPECT_EQ(ausgelagert, imSpeicher);
    // "Fremd" files before "Glied": 600 of the other class, then the chain,
    // which leaves out the partners of the other class.
    EXPECT_EQ(imSpeicher[0], "#1 = FREMD(4);");
    // The 600 FREMD records take #1 to #600, so object 0 becomes #601 and its successor, object 1,
    // #602. Object 3 is #604; its successor, object 4, belongs to the other class, is left out,
    // and leaves "$".
    EXPECT_EQ(imSpeicher[600], "#601 = GLIED(0,(#602));");
    EXPECT_EQ(imSpeicher[603], "#604 = GLIED(3,$);");
    EXPECT_TRUE(Gemeldet(m, "Eigenschaft naechste", mt_info));
}
