// The sample documents of the catalogue, each loaded whole from its file: the
// objects per type, the header facts and the diagnosis a load gives, the same
// dataset with threads off and with four threads, the gzip form, and the report
// a caller gets for a document that is no dataset.

#include "Ausnahme.h"
#include "FblVersion.h"
#include "Umgebung.h"
#include "reader/XMLEingabeKonverterPruefer.h"
#include "support/Bestandsabzug.h"
#include "support/Katalogpfade.h"
#include "support/Ordner.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <iterator>
#include <map>

using namespace Verdil;
using VerdilTest::Halter;

namespace {

std::string Dokumentpfad(std::string const& name)
{
    return std::string(Testhilfe::kBeispieldokumente) + "/" + name;
}

struct Dokument {
    std::string pfad;
    char const* version;
    // The objects of the types the document is about; types the reader makes
    // on the way (points, positions, line elements) only where named.
    std::map<std::string, unsigned> anzahl;
    // The header's schema identifiers.
    std::vector<std::string> kennungen;
    // Why the case cannot pass yet; empty when it does.
    char const* offen = "";
};

std::vector<Dokument> Dokumente()
{
    return {
        {Dokumentpfad("test.xml"),
         "1.008",
         {{"allgemeines_Punktobjekt", 2}, {"allgemeines_Linienobjekt", 1}, {"Punkt", 5}},
         {"VIAKAT 1.008", "Fachbedeutungen 1.6"}},
        {Dokumentpfad("min-1007.xml"),
         "1.007",
         {{"Strassenbezeichnung", 1}, {"Strassenklasse", 1}},
         {"VIAKAT 1.007"}},
        {Dokumentpfad("netz-1009.xml"),
         "1.009",
         {{"Strasse", 1},
          {"Strassenbezeichnung", 1},
          {"Netzknoten", 2},
          {"Nullpunkt", 2},
          {"Abschnitt", 1},
          {"Schicht", 1},
          {"Teilabschnitt_SO", 1},
          {"Strassenpunkt_TA", 2},
          {"Teilbauwerk", 1},
          {"Strassenpunkt_PO", 1},
          {"allgemeines_Linienobjekt", 1},
          // Two of the curve, three of each ring.
          {"gerades_Linienelement", 8},
          {"Kreisbogen", 1},
          {"Linienelement_Spline", 1},
          {"allgemeines_Flaechenobjekt", 1},
          // One per ring.
          {"Flaechenelement", 2},
          {"Linie_Flaechenelement", 2},
          {"Linienfunktion", 2},
          {"Strassenklasse", 1}},
         {"VIAKAT 1.009"}},
        {Dokumentpfad("netz-1015.xml"),
         "1.015",
         {{"geodaetisches_Datum", 1},
          {"Koordinatensystem", 1},
          {"direct_position", 1},
          {"Punkt", 1},
          {"Strasse_Symbol", 2},
          {"Verwaltungsbezirk_Symbol", 1},
          {"Kreis_kreisfreie_Stadt", 1},
          {"nicht_isolierter_Knoten", 2},
          {"isolierter_Knoten", 1},
          {"Kante", 1},
          {"Masche", 1},
          {"Gemarkung", 2},
          {"Flur", 1},
          {"Flurstueck", 1}},
         {"VIAKAT 1.015"}},
        {Dokumentpfad("netz-2016.xml"),
         "2.016",
         {{"Koordinatenreferenzsystem", 1}, {"direct_position", 1}, {"Punkt", 1}},
         {"VIAKAT 2.016"}},
        // The load hands back the header's version; the members of the other
        // versions go to datasets of their own (see the multi-dataset reader).
        {Dokumentpfad("multi.xml"), "2.019", {{"Strassenbezeichnung", 1}}, {"VIAKAT 2.019"}},
        {Dokumentpfad("wfs-2019.xml"), "2.019", {{"Wertetest", 1}, {"Wertetest_Ziel", 1}}, {"VIAKAT 2.019"}},
        {Dokumentpfad("netz-2019-ungueltig.xml"),
         "2.019",
         {{"Strasse", 1}, {"Verwaltungsbezirk", 1}, {"Baudienststelle", 1}, {"Wertetest", 2}},
         {"VIAKAT 2.019"}},
        {std::string(Testhilfe::kBeispieldaten) + "/netz-2019.xml",
         "2.019",
         {{"Strasse", 1},
          {"Abschnitt", 1},
          {"Teilabschnitt", 1},
          {"Strassenpunkt", 2},
          {"allgemeines_Punktobjekt", 1},
          {"Verwaltungsbezirk", 1},
          {"Baudienststelle", 1},
          {"Fremddatenbestand", 1},
          {"Strassenklasse", 1},
          {"Wertetest", 2},
          {"Wertetest_Ziel", 1},
          {"UML_Geometrietest", 1}},
         {"VIAKAT 2.019"}},
    };
}

// The objects of the dataset per type.
std::map<std::string, unsigned> Anzahlen(Datenbestand const* bestand)
{
    std::map<std::string, unsigned> anzahl;
    Datenbestand::FachobjektEnumerator* e = bestand->GibEnumerator(nullptr);
    for (; !e->IstBeendet(); e->Weiter())
        ++anzahl[e->GibObjekt<Fachobjekt*>()->GibObjektartname().AlsString()];
    e->Vernichte();
    return anzahl;
}

class BeispieldokumenteTest : public VerdilTest::Leserfixture {
protected:
    // A reader over the file where it lies, threads off (0) or n pool threads.
    XMLEingabeKonverter* LeserAuf(std::string const& pfad, unsigned threads)
    {
        m_Bestand.reset();
        m_Leser.reset();
        m_Eingabe.reset();
        hoerer->meldungen.clear();
        Umgebung::m_nNumThreads = threads;
        m_strDatei = pfad;
        m_Eingabe.reset(DateiEingabe::Erzeuge(Text(pfad)));
        m_Leser.reset(XMLEingabeKonverter::Erzeuge(m_Eingabe.get()));
        m_Leser->ValidiereSchema(false);
        P::Fadenweise(*m_Leser, threads != 0);
        return m_Leser.get();
    }
    // What a load of the file threw: the class, code and text, or nothing.
    std::string Fehler(std::string const& pfad)
    {
        LeserAuf(pfad, 0);
        try {
            Lade();
        } catch (Ausnahme const& a) {
            return a.GibKlassenname().AlsString() + " " + std::to_string(static_cast<uint32_t>(a.GibCode())) +
                " " + a.GibMeldungstext().AlsString();
        }
        return "Ladefehler: " + m_Leser->GibLadefehler().AlsString();
    }

    // The pool size the tests set is undone after each.
    Testhilfe::Belegung<unsigned> m_Threads{Umgebung::m_nNumThreads, Umgebung::m_nNumThreads};
};

} // namespace

TEST_F(BeispieldokumenteTest, EachDocumentLoadsAlikeWithAndWithoutThreads)
{
    std::string offen;
    for (Dokument const& d : Dokumente()) {
        SCOPED_TRACE(d.pfad);
        if (*d.offen != '\0') {
            offen += "\n" + d.pfad + ": " + d.offen;
            continue;
        }
        std::vector<std::string> ohne;
        for (unsigned threads : {0u, 4u}) {
            SCOPED_TRACE(threads);
            LeserAuf(d.pfad, threads);
            Datenbestand* bestand = Lade();
            ASSERT_NE(bestand, nullptr);
            EXPECT_TRUE(m_Leser->GibLadefehler().AlsString().empty()) << m_Leser->GibLadefehler().AlsString();
            EXPECT_EQ(bestand->GibVersion().GibText(false).AlsString(), d.version);
            std::map<std::string, unsigned> const gelesen = Anzahlen(bestand);
            std::string alle;
            for (auto const& [art, n] : gelesen)
                alle += art + "=" + std::to_string(n) + " ";
            SCOPED_TRACE(alle);
            for (auto const& [art, n] : d.anzahl) {
                auto it = gelesen.find(art);
                EXPECT_EQ(it == gelesen.end() ? 0u : it->second, n) << art;
            }
            std::vector<std::string> kennungen;
            for (Text const& t : m_Leser->GibMetadaten(md_schema_identifiers))
                kennungen.push_back(t.AlsString());
            EXPECT_EQ(kennungen, d.kennungen);
            // The diagnosis table closes every load.
            EXPECT_EQ(Meldungen("Ende des Logs fuer Import von XML " + d.pfad), 1);
            std::vector<std::string> const abzug = VerdilTest::BestandsabzugOhneNummern(bestand);
            if (threads == 0)
                ohne = abzug;
            else
                EXPECT_EQ(abzug, ohne);
        }
    }
    if (!offen.empty())
        GTEST_SKIP() << "Not yet loaded as the document says:" << offen;
}

TEST_F(BeispieldokumenteTest, TheHeaderOfTheCodeMeaningDocumentIsRead)
{
    LeserAuf(Dokumentpfad("test.xml"), 0);
    ASSERT_NE(Lade(), nullptr);
    EXPECT_TRUE(P::Einseitig(*m_Leser));
    Halter<FblVersion> fbl(m_Leser->GibFblVersion());
    ASSERT_NE(fbl, nullptr);
    EXPECT_NE(fbl->GibText().AlsString().find("1.6"), std::string::npos);
    EXPECT_EQ(m_Bestand->GibVersion().GibText(false).AlsString(), "1.008");
}

// The example document the README's host loads is a valid dataset; its former
// form, kept among the fixtures, lacks its district's mandatory
// Baulast_Strassenklasse, which the validation finds.
TEST_F(BeispieldokumenteTest, TheExampleDocumentIsValidAndItsFormerFormIsNot)
{
    struct Fall {
        std::string pfad;
        bool gueltig;
    } const faelle[] = {
        {std::string(Testhilfe::kBeispieldaten) + "/netz-2019.xml", true},
        {Dokumentpfad("netz-2019-ungueltig.xml"), false},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.pfad);
        LeserAuf(f.pfad, 0);
        Datenbestand* bestand = Lade();
        ASSERT_NE(bestand, nullptr);
        hoerer->meldungen.clear();
        EXPECT_EQ(bestand->IstGueltig(true, false), f.gueltig);
        EXPECT_EQ(Meldungen("Klasse Verwaltungsbezirk, Eigenschaft [Baulast_Strassenklasse] ist leer."),
                  f.gueltig ? 0 : 1);
    }
}

TEST_F(BeispieldokumenteTest, TheGzipFormLoadsTheSameDataset)
{
    std::string const klar = std::string(Testhilfe::kBeispieldaten) + "/netz-2019.xml";
    std::ifstream datei(klar, std::ios::binary);
    std::string const inhalt((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    std::string const gepackt = m_Ordner.Pfad() + "/netz-2019.xml.gz";
    gzFile z = gzopen(gepackt.c_str(), "wb");
    ASSERT_NE(z, nullptr);
    gzwrite(z, inhalt.data(), static_cast<unsigned>(inhalt.size()));
    gzclose(z);
    LeserAuf(klar, 0);
    std::vector<std::string> const abzug = VerdilTest::BestandsabzugOhneNummern(Lade());
    // The packed form shipped beside the document, too: it must not lag behind.
    struct Lauf {
        std::string pfad;
        unsigned threads;
    } const laeufe[] = {{gepackt, 0}, {gepackt, 4}, {klar + ".gz", 0}};
    for (Lauf const& l : laeufe) {
        SCOPED_TRACE(l.pfad + ", " + std::to_string(l.threads));
        LeserAuf(l.pfad, l.threads);
        Datenbestand* bestand = Lade();
        ASSERT_NE(bestand, nullptr);
        EXPECT_TRUE(m_Leser->GibLadefehler().AlsString().empty()) << m_Leser->GibLadefehler().AlsString();
        EXPECT_EQ(VerdilTest::BestandsabzugOhneNummern(bestand), abzug);
    }
}

TEST_F(BeispieldokumenteTest, ADocumentThatIsNoDatasetGivesTheReadersReport)
{
    // The server's code is known: the report keeps the server's text alone.
    struct Fall {
        char const* datei;
        std::string erwartet;
    } const faelle[] = {
        {"ausnahme.xml",
         "ServiceException " + std::to_string(0xA0490000u) + " Die Datei konnte nicht gelesen werden"},
        {"ausnahme-ows.xml", "ServiceException " + std::to_string(0xA0490006u) + " Nicht da"},
        {"kein-xml.txt",
         "FehlerLesen " + std::to_string(0xA0490009u) + " Ausnahme beim Lesen von XML, Meldung: "},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.datei);
        // The parser's own words follow the reader's; they are not ours to fix.
        EXPECT_EQ(Fehler(Dokumentpfad(f.datei)).substr(0, f.erwartet.size()), f.erwartet);
    }
    // The parser's report names the file.
    EXPECT_NE(Fehler(Dokumentpfad("kein-xml.txt")).find(Dokumentpfad("kein-xml.txt")), std::string::npos);
}

// A document whose header says both sides but gives the district relation
// only from the cadastral districts' side. The catalogue cannot choose the
// partner of that side among the district kinds, so the side is set as it
// stands and its inverse follows; the first such relation of a run as the
// later ones, with threads off as with four.
TEST_F(BeispieldokumenteTest, ARelationGivenFromOneSideOnlyIsSetOnBothSidesWhateverTheThreads)
{
    std::vector<std::string> const erwartet = {
        "Gemarkung gm1 Schluessel=\"1234\" in_Verwaltungsbezirk=kr1;",
        "Gemarkung gm2 Schluessel=\"1235\" in_Verwaltungsbezirk=kr1;",
        "Kreis_kreisfreie_Stadt kr1 Kennung_Kreis=\"12345\" Name=\"Beispielkreis\" enthaelt_Gemarkung=gm1;gm2;",
    };
    for (unsigned threads : {0u, 4u}) {
        SCOPED_TRACE(threads);
        LeserAuf(Dokumentpfad("einseitig-1015.xml"), threads);
        Datenbestand* bestand = Lade();
        ASSERT_NE(bestand, nullptr);
        EXPECT_FALSE(P::Einseitig(*m_Leser));
        EXPECT_EQ(VerdilTest::BestandsabzugOhneNummern(bestand), erwartet);
        EXPECT_EQ(Meldungen("Fehler bei Initialisierung"), 0);
    }
}

// A cadastral district may name the symbol of a district instead of the
// district itself. The symbol has no side of that relation to keep in step,
// so the relation stands alone, as the document gives it; the catalogue's
// report that it cannot choose the partner among the district kinds comes
// once and loses nothing.
TEST_F(BeispieldokumenteTest, ARelationToASymbolIsKeptThoughTheSymbolHasNoInverse)
{
    for (unsigned threads : {0u, 4u}) {
        SCOPED_TRACE(threads);
        LeserAuf(Dokumentpfad("netz-1015.xml"), threads);
        Datenbestand* bestand = Lade();
        ASSERT_NE(bestand, nullptr);
        std::vector<std::string> const abzug = VerdilTest::BestandsabzugOhneNummern(bestand);
        std::string alles;
        for (std::string const& z : abzug)
            alles += z + "\n";
        EXPECT_NE(alles.find("Gemarkung gm2 Schluessel=\"1235\" in_Verwaltungsbezirk=vs1;"), std::string::npos)
            << alles;
        EXPECT_NE(alles.find("Verwaltungsbezirk_Symbol vs1 Kennung=\"0012345\"\n"), std::string::npos) << alles;
        EXPECT_NE(alles.find("enthaelt_Gemarkung=gm1;\n"), std::string::npos) << alles;
        EXPECT_EQ(Meldungen("wurde nicht gefunden"), 0);
    }
}

// The repair after a load destroys the positions it read; their relation to
// the shared reference-system object must go without a warning per position.
TEST_F(BeispieldokumenteTest, TheRepairDropsPositionsWithoutWarnings)
{
    for (unsigned threads : {0u, 4u}) {
        SCOPED_TRACE(threads);
        LeserAuf(std::string(Testhilfe::kBeispieldaten) + "/netz-2019.xml", threads);
        ASSERT_NE(Lade(), nullptr);
        for (auto const& m : hoerer->meldungen)
            EXPECT_EQ(m.text.find("inverse Relation"), std::string::npos) << m.text;
    }
}
