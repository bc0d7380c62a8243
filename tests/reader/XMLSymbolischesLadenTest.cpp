// A symbolic load of a document: the members of the types the symbol filter
// selects become objects of their symbol types once their keys are complete;
// one whose key stays incomplete to the end of its version is tried once more
// there, stays as it was, and the log says that not all were treated. What
// refers to a replaced object refers to its symbol, whichever of the two was
// filled first, so that workers load what the load without threads loads.

#include "AnyEnumerator.h"
#include "AnyType.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Liste.h"
#include "Objektart.h"
#include "Objektartfilter.h"
#include "Umgebung.h"
#include "Version.h"
#include "objects/Freigabegift.h"
#include "reader/XMLEingabeKonverterPruefer.h"
#include "support/Bestandsabzug.h"
#include "support/Dokumentvervielfachung.h"
#include "support/Halter.h"
#include "support/Katalogpfade.h"
#include "support/PasIdentifiziererZugriff.h"

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

using namespace Verdil;
using VerdilTest::Halter;

namespace {

class XMLSymbolischesLadenTest : public VerdilTest::Leserfixture {
protected:
    // Released objects are poisoned: an object freed while its fill still
    // uses it fails here, not only under a sanitizer.
    void SetUp() override
    {
        Leserfixture::SetUp();
        Umgebung::Objekt();
        m_nPoolVorher = Umgebung::m_nPagePoolSize;
        PasIdentifiziererZugriff::Neustart(m_nPoolVorher, kStufeFreigabegift);
    }
    void TearDown() override
    {
        m_Bestand.reset();
        m_Leser.reset();
        m_Eingabe.reset();
        PasIdentifiziererZugriff::Neustart(m_nPoolVorher);
        Leserfixture::TearDown();
    }
    unsigned m_nPoolVorher = 0;
    // The members loaded with roads selected for symbols.
    Datenbestand* LadeSymbolisch(std::string const& mitglieder, unsigned threads = 0)
    {
        return LadeSymbolisch(
            VerdilTest::ExpressDokument(15, "<schema_identifiers>VIAKAT 1.015</schema_identifiers>", mitglieder),
            threads, {"Strasse"});
    }
    // The 1.015 document loaded with the types of that version named selected
    // for symbols.
    Datenbestand* LadeSymbolisch(std::string const& dokument, unsigned threads,
                                 std::initializer_list<char const*> namen)
    {
        Umgebung::m_nNumThreads = threads;
        Leser(dokument);
        P::Fadenweise(*m_Leser, threads != 0);
        Halter<Version> version(Version::Erzeuge(1, 15, 0));
        Liste<Objektart const*> arten;
        for (char const* name : namen)
            if (Objektart const* art = Objektart::Gib(Text(name), version.get()))
                arten.push_back(art);
        Halter<Objektartfilter> filter(Objektartfilter::Erzeuge(&arten));
        m_Bestand.reset(m_Leser->Lade(nullptr, filter.get()));
        return m_Bestand.get();
    }
    std::string Art(char const* id) const
    {
        Fachobjekt* o = m_Bestand->Suche(Text(id));
        return o != nullptr ? o->GibObjektartname().AlsString() : "";
    }
    // The objects the relation of the object names, as "TYPE id;" each.
    static std::string Partner(Fachobjekt* objekt, char const* relation)
    {
        FixMe halt(objekt);
        std::string text;
        AnyType const* wert = objekt->Gib(Text(relation));
        if (wert->IstUnbelegt())
            return text;
        AnyType::AnyEnumerator<Fachobjekt*>* p = wert->GibEnumerator<Fachobjekt*>();
        for (; !p->IstBeendet(); ++*p)
            text += p->GibWert() ? p->GibWert()->GibObjektartname().AlsString() + " " +
                    p->GibWert()->GibObjektId().AlsString() + ";"
                                 : std::string("null;");
        p->Vernichte();
        return text;
    }
    static constexpr char kNichtAlle[] = "Symbolisches Laden: Es konnten nicht alle Fachobjekte bearbeitet werden.";
};

} // namespace

// On the loading thread and on workers alike, where the fill of the member
// still holds the object that its symbol replaces: the object goes once the
// fill has let it go, and the dataset holds the symbols and what waits alone.
TEST_F(XMLSymbolischesLadenTest, CompleteKeysMakeSymbolsAndIncompleteOnesAreReportedAtTheEnd)
{
    struct Fall {
        char const* name;
        char const* erste; // the first road's identifier, the second's is B2
        char const* art;   // what the first becomes
        int nichtAlle;
    } const faelle[] = {
        {"every key complete", "B1", "Strasse_Symbol", 0},
        {"an incomplete key stays as it was", "B??", "Strasse", 1},
    };
    for (Fall const& f : faelle) {
        for (unsigned threads : {0u, 4u}) {
            SCOPED_TRACE(std::string(f.name) + ", " + std::to_string(threads) + " threads");
            hoerer->meldungen.clear();
            Datenbestand* b = LadeSymbolisch(std::string("<viakatObjekt><Strasse gml:id=\"") + f.erste +
                                                 "\"/></viakatObjekt>\n"
                                                 "<viakatObjekt><Strasse gml:id=\"B2\"/></viakatObjekt>\n",
                                             threads);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(Art(f.erste), f.art);
            EXPECT_EQ(Art("B2"), "Strasse_Symbol");
            EXPECT_EQ(b->GibAnzahl(), 2u);
            EXPECT_EQ(Meldungen(kNichtAlle), f.nichtAlle);
        }
    }
}

// A parcel district refers to its district, which is replaced by its symbol:
// filled after the district, it finds the symbol under the district's
// identifier; filled before, it referred to the district, and keeps the
// reference when the district goes, now to the symbol, the district leaving it
// cleanly. The district names the parcel district back (both sides written) or
// not.
TEST_F(XMLSymbolischesLadenTest, AReferenceToAReplacedObjectGoesToItsSymbolWhicheverIsFilledFirst)
{
    std::string const bezirk = "<viakatObjekt><Kreis_kreisfreie_Stadt gml:id=\"kr1\"><Name>Beispielkreis</Name>"
                               "<Kennung_Kreis>12345</Kennung_Kreis>";
    std::string const zurueck = "<enthaelt_Gemarkung xlink:href=\"#gm1\"/>";
    std::string const ende = "</Kreis_kreisfreie_Stadt></viakatObjekt>\n";
    std::string const gemarkung = "<viakatObjekt><Gemarkung gml:id=\"gm1\"><Schluessel>1234</Schluessel>"
                                  "<in_Verwaltungsbezirk xlink:href=\"#kr1\"/></Gemarkung></viakatObjekt>\n";
    struct Fall {
        char const* name;
        bool bezirkZuerst;
        bool beidseitig;
    } const faelle[] = {
        {"district first, both sides", true, true},
        {"parcel district first, both sides", false, true},
        {"district first, one side", true, false},
        {"parcel district first, one side", false, false},
    };
    for (Fall const& f : faelle) {
        for (unsigned threads : {0u, 4u}) {
            SCOPED_TRACE(std::string(f.name) + ", " + std::to_string(threads) + " threads");
            hoerer->meldungen.clear();
            std::string const kreis = bezirk + (f.beidseitig ? zurueck : "") + ende;
            std::string const kopf = std::string("<schema_identifiers>VIAKAT 1.015</schema_identifiers><relRep>") +
                (f.beidseitig ? "beidseitig" : "einseitig") + "</relRep>";
            Datenbestand* b = LadeSymbolisch(
                VerdilTest::ExpressDokument(15, kopf, f.bezirkZuerst ? kreis + gemarkung : gemarkung + kreis),
                threads, {"Verwaltungsbezirk", "Kreis_kreisfreie_Stadt"});
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(Art("kr1"), "Verwaltungsbezirk_Symbol");
            Fachobjekt* gm1 = b->Suche(Text("gm1"));
            ASSERT_NE(gm1, nullptr);
            EXPECT_EQ(Partner(gm1, "in_Verwaltungsbezirk"), "Verwaltungsbezirk_Symbol kr1;");
            // The district left the parcel district's relation as it went.
            EXPECT_EQ(Meldungen("nicht gefunden"), 0);
            EXPECT_EQ(b->GibAnzahl(), 2u);
        }
    }
}

// Many copies of the 1.015 sample, whose districts and parcel districts each
// refer to the other: with workers, a copy that two batches share has its
// parcel district filled before or beside its district, whose symbol replaces
// it meanwhile. Load after load the dataset is the one the load without
// threads makes.
TEST_F(XMLSymbolischesLadenTest, WorkersMakeTheSymbolsAndReferencesOfTheLoadWithoutThreads)
{
    std::ifstream datei(std::string(Testhilfe::kBeispieldokumente) + "/netz-1015.xml", std::ios::binary);
    std::stringstream beispiel;
    beispiel << datei.rdbuf();
    // Copies enough that some districts fall at the end of one batch and
    // their parcel districts at the start of the next, in several batches.
    std::string const dokument = VerdilTest::Vervielfacht(beispiel.str(), 300);
    ASSERT_FALSE(dokument.empty());
    std::initializer_list<char const*> const arten = {"Strasse", "Abschnitt", "Verwaltungsbezirk",
                                                      "Kreis_kreisfreie_Stadt"};
    Datenbestand* ohne = LadeSymbolisch(dokument, 0, arten);
    ASSERT_NE(ohne, nullptr);
    std::vector<std::string> const soll = VerdilTest::BestandsabzugOhneNummern(ohne);
    std::size_t bezuege = 0;
    for (std::string const& zeile : soll)
        bezuege += zeile.rfind("Gemarkung ", 0) == 0 && zeile.find(" in_Verwaltungsbezirk=") != std::string::npos;
    EXPECT_EQ(bezuege, 600u);
    for (int lauf = 0; lauf < 3; ++lauf) {
        SCOPED_TRACE("load " + std::to_string(lauf + 1) + " with 4 threads");
        Datenbestand* mit = LadeSymbolisch(dokument, 4, arten);
        ASSERT_NE(mit, nullptr);
        std::vector<std::string> const ist = VerdilTest::BestandsabzugOhneNummern(mit);
        ASSERT_TRUE(ist == soll) << VerdilTest::Abzugsunterschied(soll, ist);
    }
}

// The 1.009 sample, whose stretch and road points refer to a section that the
// load replaces by its symbol, and whose relations to a section may not name
// a symbol: whether a member is filled before the replacement or after it, in
// document order, in reverse and on workers, the load refuses the reference
// with the reader's message and gives one dataset.
TEST_F(XMLSymbolischesLadenTest, TheOrderOfTheMembersAndTheThreadsGiveOneDataset)
{
    std::ifstream datei(std::string(Testhilfe::kBeispieldokumente) + "/netz-1009.xml", std::ios::binary);
    std::stringstream beispiel;
    beispiel << datei.rdbuf();
    std::string const dokument = beispiel.str();
    // The members stand one a line.
    std::vector<std::string> mitglieder;
    std::string kopf, fuss;
    {
        std::istringstream zeilen(dokument);
        for (std::string z; std::getline(zeilen, z);) {
            if (z.rfind("<viakatObjekt>", 0) == 0)
                mitglieder.push_back(z + "\n");
            else
                (mitglieder.empty() ? kopf : fuss) += z + "\n";
        }
    }
    ASSERT_GE(mitglieder.size(), 10u);
    auto zusammen = [&](std::vector<std::string> const& folge) {
        std::string text = kopf;
        for (std::string const& m : folge)
            text += m;
        return text + fuss;
    };
    std::vector<std::string> rueckwaerts(mitglieder.rbegin(), mitglieder.rend());
    auto lade = [&](std::string const& text, unsigned threads) {
        Umgebung::m_nNumThreads = threads;
        Leser(text);
        P::Fadenweise(*m_Leser, threads != 0);
        Halter<Version> version(Version::Erzeuge(1, 9, 0));
        Liste<Objektart const*> arten;
        for (char const* name : {"Strasse", "Abschnitt", "Verwaltungsbezirk", "Kreis_kreisfreie_Stadt"})
            if (Objektart const* art = Objektart::Gib(Text(name), version.get()))
                arten.push_back(art);
        Halter<Objektartfilter> filter(Objektartfilter::Erzeuge(&arten));
        m_Bestand.reset(m_Leser->Lade(nullptr, filter.get()));
        return m_Bestand.get();
    };
    hoerer->meldungen.clear();
    Datenbestand* grund = lade(dokument, 0);
    ASSERT_NE(grund, nullptr);
    std::vector<std::string> const soll = VerdilTest::BestandsabzugOhneNummern(grund);
    EXPECT_EQ(Art("a1"), "Abschnitt_oder_Ast_Symbol");
    int const verweise = Meldungen("Relation auf_Abschnitt_oder_Ast besitzt die ungültige Objektart "
                                   "Abschnitt_oder_Ast_Symbol");
    EXPECT_EQ(verweise, 2);
    struct Fall {
        char const* name;
        std::string text;
    } const faelle[] = {
        {"document order", dokument},
        {"in reverse", zusammen(rueckwaerts)},
    };
    for (Fall const& f : faelle) {
        for (unsigned threads : {0u, 4u}) {
            SCOPED_TRACE(std::string(f.name) + ", " + std::to_string(threads) + " threads");
            hoerer->meldungen.clear();
            Datenbestand* b = lade(f.text, threads);
            ASSERT_NE(b, nullptr);
            std::vector<std::string> const ist = VerdilTest::BestandsabzugOhneNummern(b);
            EXPECT_TRUE(ist == soll) << VerdilTest::Abzugsunterschied(soll, ist);
            // Filled before, the road points the reader makes from a stretch
            // hold the reference too, and each refuses it.
            EXPECT_GE(Meldungen("Relation auf_Abschnitt_oder_Ast besitzt die ungültige Objektart "
                                "Abschnitt_oder_Ast_Symbol"),
                      verweise);
        }
    }
    // Many copies on workers: batches split the copies at every place.
    std::string const viele = VerdilTest::Vervielfacht(dokument, 100);
    ASSERT_FALSE(viele.empty());
    std::vector<std::string> const ohne = VerdilTest::BestandsabzugOhneNummern(lade(viele, 0));
    for (int lauf = 0; lauf < 2; ++lauf) {
        SCOPED_TRACE("copies, load " + std::to_string(lauf + 1) + " with 4 threads");
        std::vector<std::string> const mit = VerdilTest::BestandsabzugOhneNummern(lade(viele, 4));
        EXPECT_TRUE(mit == ohne) << VerdilTest::Abzugsunterschied(ohne, mit);
    }
}
