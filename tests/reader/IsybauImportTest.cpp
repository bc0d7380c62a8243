// The ISYBAU import: the sample file becomes nodes and edges with geometry; a file
// with findings reports each and fails as a whole; files without a data part give
// an empty dataset; with the format's schema installed, a file must pass it.

#include "Ausnahmen.h"
#include "DateiEingabe.h"
#include "Fremddatenbestand.h"
#include "GeoLinie.h"
#include "GeoPunkt.h"
#include "IsybauObjekt.h"
#include "Liste.h"
#include "Protokollant.h"
#include "Textpuffer.h"
#include "Umgebung.h"
#include "support/Katalogpfade.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace Verdil;

namespace {

// Imports small XML documents and checks both the dataset that comes back and the messages sent on
// the way. A recording Protokollant takes the place of the registered one for pt_meldungen while a
// test runs, so each message ends up in a list the test can search. Documents come from the sample
// file or are put together as strings and read through a text buffer. An import ends in one of
// three ways here: a filled dataset, an empty one with a message, or an exception; a dataset that
// comes back is destroyed by the test.
class Isybaumitschrift : public Protokollant {
public:
    void Melde(int, Text const& text, eMeldTyp typ) override { zeilen.push_back({text.AlsString(), typ}); }
    Text GibKlassenname() const override { return Text("Mitschrift"); }
    // Compares whole texts, so a message that differs by one full stop does not count. Tests that
    // know only the start or a part of a message walk zeilen themselves.
    bool Enthaelt(std::string const& text) const
    {
        for (auto const& z : zeilen)
            if (z.first == text)
                return true;
        return false;
    }
    // Text and type of each message in order of arrival, duplicates included. Tests with several
    // imports clear it in between, so that an earlier message cannot satisfy a later check.
    std::vector<std::pair<std::string, eMeldTyp>> zeilen;
};

// Registriere hands back the Protokollant that was registered before; the fixture keeps it and
// puts it back, so the recorder stays in place for one test only.
class IsybauImport : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pMitschrift = new Isybaumitschrift;
        m_pVorher = Umgebung::Registriere(m_pMitschrift, pt_meldungen);
    }
    void TearDown() override
    {
        // The previous one is registered again before the recorder is destroyed; the other way
        // round the environment would hold a pointer to a destroyed object in between.
        Umgebung::Registriere(m_pVorher, pt_meldungen);
        m_pMitschrift->Vernichte();
    }

    // Imports the text through a text-buffer input.
    Fremddatenbestand* ImportiereText(std::string const& xml)
    {
        Textpuffer* puffer = Textpuffer::Erzeuge(Text(xml));
        Eingabe* eingabe = puffer->GibEingabe();
        // The destructor frees input and buffer on a normal return and also when the import
        // throws, as the tests with findings expect. The return value is computed first, so both
        // live for the whole import. The input goes before the buffer it came from.
        struct Freigabe {
            Textpuffer* p;
            Eingabe* e;
            ~Freigabe()
            {
                e->Vernichte();
                p->Vernichte();
            }
        } freigabe{puffer, eingabe};
        return IsybauObjekt::Importiere(eingabe);
    }

    // Puts the facilities where the import looks for them: root, then the envelope, then
    // Stammdatenkollektiv. The root has no namespace.
    static std::string Dokument(std::string const& anlagen, std::string const& umschlag = "Datenkollektive")
    {
        return "<?xml version=\"1.0\"?><Identifikation><Version>2013</Version><" + umschlag +
               "><Stammdatenkollektiv><Kennung>K</Kennung>" + anlagen + "</Stammdatenkollektiv></" + umschlag +
               "></Identifikation>";
    }

    Isybaumitschrift* m_pMitschrift = nullptr;
    Protokollant* m_pVorher = nullptr;
};

TEST_F(IsybauImport, SampleFileGivesNodesAndEdgesWithGeometry)
{
    // The input is destroyed before anything is looked up, so the dataset has to stand on its own
    // without its source.
    DateiEingabe* eingabe = DateiEingabe::Erzeuge(Text(std::string(Testhilfe::kIsybauDaten) + "/isybau-stammdaten.xml"));
    Fremddatenbestand* bestand = IsybauObjekt::Importiere(eingabe);
    eingabe->Vernichte();
    ASSERT_NE(bestand, nullptr);
    ASSERT_EQ(bestand->GibAnzahl(), 3u);

    Fremdobjekt* s1 = bestand->Suche(Text("Schacht_S1"));
    ASSERT_NE(s1, nullptr);
    EXPECT_EQ(s1->GibObjektartname().AlsString(), "AbwassertechnischeAnlage");
    EXPECT_EQ(s1->GibVersion().AlsString(), "2017");
    auto* p1 = dynamic_cast<GeoPunkt*>(s1->GibGeometrie());
    ASSERT_NE(p1, nullptr);
    EXPECT_DOUBLE_EQ(p1->X(), 3500000.5);
    // 5800000.25 also shows that the coordinate keeps double precision: at this size neighbouring
    // floats lie 0.5 apart, so a float on the way would lose the quarter.
    EXPECT_DOUBLE_EQ(p1->Y(), 5800000.25);
    EXPECT_FLOAT_EQ(p1->Z(), 42.5f);

    auto* p2 = dynamic_cast<GeoPunkt*>(bestand->Suche(Text("Schacht_S2"))->GibGeometrie());
    ASSERT_NE(p2, nullptr);
    // A point without a height carries the marker value kOhneHoehe in Z.
    EXPECT_FLOAT_EQ(p2->Z(), GeoPunkt::kOhneHoehe);

    auto* linie = dynamic_cast<GeoLinie*>(bestand->Suche(Text("Haltung_H1"))->GibGeometrie());
    ASSERT_NE(linie, nullptr);
    EXPECT_EQ(linie->GibAnzahlPunkte(), 4u);
    EXPECT_DOUBLE_EQ(linie->GibAnfangsPunkt().X(), 3500000.5);
    EXPECT_DOUBLE_EQ(linie->GibEndPunkt().Y(), 5800040.0);

    // Slot order is document order.
    Liste<Fremdobjekt*> const objekte = bestand->GibObjekte();
    std::vector<std::string> ids;
    for (Fremdobjekt* o : objekte)
        ids.push_back(o->GibID().AlsString());
    EXPECT_EQ(ids, (std::vector<std::string>{"Schacht_S1", "Schacht_S2", "Haltung_H1"}));
    bestand->Vernichte();
}

TEST_F(IsybauImport, FacilitiesWithFindingsMakeTheImportFail)
{
    // Each case gives the children of one facility and the messages that must appear; further
    // messages do not fail the case. The texts show the identifier as far as it is known at that
    // moment: with Objektart 1 read first it is "1_", and once Objektbezeichnung 4711 follows, the
    // second message names 4711.
    struct Fall {
        char const* name;
        std::string anlage;
        std::vector<std::string> befunde;
    } const faelle[] = {
        {"Objektart vor Objektbezeichnung",
         "<Objektart>1</Objektart><Objektbezeichnung>4711</Objektbezeichnung>",
         {"AbwassertechnischeAnlage 1_ hat keine Objektbezeichnung vor Objektart.",
          "AbwassertechnischeAnlage 4711 hat Objektbezeichnung nach Objektart."}},
        {"doppelte Objektbezeichnung", "<Objektbezeichnung>A</Objektbezeichnung><Objektbezeichnung>B</Objektbezeichnung>",
         {"AbwassertechnischeAnlage B hat mehrere Objektbezeichnungen."}},
        {"Knoten und Kante", "<Objektbezeichnung>4711</Objektbezeichnung><Knoten/><Kante/><Kante/>",
         {"AbwassertechnischeAnlage 4711 ist gleichzeitig Knoten und Kante.",
          "AbwassertechnischeAnlage 4711 hat mehrere Kanten."}},
        {"zwei Knoten", "<Objektbezeichnung>4711</Objektbezeichnung><Knoten/><Knoten/>",
         {"AbwassertechnischeAnlage 4711 hat mehrere Knoten."}},
        {"Geometrietyp vor Knoten",
         "<Objektbezeichnung>4711</Objektbezeichnung><Geometrie><GeoObjekttyp>P</GeoObjekttyp></Geometrie><Knoten/>",
         {"AbwassertechnischeAnlage 4711 hat falschen Geometrietyp."}},
        {"unvollständiger Punkt",
         "<Objektbezeichnung>P</Objektbezeichnung><Knoten/><Geometrie><Geometriedaten><Knoten><Punkt>"
         "<Rechtswert>1</Rechtswert><Rechtswert>2</Rechtswert></Punkt></Knoten></Geometriedaten></Geometrie>",
         {"AbwassertechnischeAnlage P hat mehrere Angaben für Rechtswert",
          "AbwassertechnischeAnlage P hat unvollständige Punktkoordinate."}},
        {"Kante ohne Ende",
         "<Objektbezeichnung>H</Objektbezeichnung><Kante/><Geometrie><Geometriedaten><Kanten><Kante>"
         "<Start><Rechtswert>1</Rechtswert><Hochwert>2</Hochwert></Start></Kante></Kanten></Geometriedaten>"
         "</Geometrie>",
         {"AbwassertechnischeAnlage H hat unbekanntes Element: <leer>"}},
        {"Knoten nicht zuerst",
         "<Objektbezeichnung>Z</Objektbezeichnung><Geometrie><Geometriedaten><Flaeche/><Knoten><Punkt>"
         "<Rechtswert>1</Rechtswert><Hochwert>2</Hochwert></Punkt></Knoten></Geometriedaten></Geometrie>",
         {"AbwassertechnischeAnlage Z hat unbekanntes Element: Flaeche",
          "AbwassertechnischeAnlage Z hat zuviele Punkte."}},
        {"unbekanntes Kind", "<Objektbezeichnung>U</Objektbezeichnung><Status>1</Status>",
         {"AbwassertechnischeAnlage U hat unbekanntes Element: Status"}},
    };
    for (auto const& f : faelle) {
        SCOPED_TRACE(f.name);
        m_pMitschrift->zeilen.clear();
        // A correct facility after the faulty one is still walked.
        std::string const xml = Dokument("<AbwassertechnischeAnlage>" + f.anlage +
                                         "</AbwassertechnischeAnlage><AbwassertechnischeAnlage>"
                                         "<Objektbezeichnung>OK</Objektbezeichnung><Status/>"
                                         "</AbwassertechnischeAnlage>");
        // ADD_FAILURE records the failure without throwing, so the message checks below still run.
        // An exception of another type is not caught here and fails the test.
        try {
            ImportiereText(xml);
            ADD_FAILURE() << "no exception";
        } catch (ProfilFehler const& e) {
            EXPECT_EQ(e.GibCode(), at_FehlerInit);
            EXPECT_EQ(e.GibMeldungstext().AlsString(), "Fehler beim Lesen der Isybau-Datei");
        }
        for (auto const& befund : f.befunde)
            EXPECT_TRUE(m_pMitschrift->Enthaelt(befund)) << befund;
        // The Status element in the second facility is there to be reported: its message under the
        // name OK proves that the walk went on after the first facility's findings.
        EXPECT_TRUE(m_pMitschrift->Enthaelt("AbwassertechnischeAnlage OK hat unbekanntes Element: Status"));
    }
}

TEST_F(IsybauImport, IdentifierAndNamesAreExact)
{
    // Objektbezeichnung 4711 followed by Objektart 1 gives the identifier "1_4711", and the bare
    // number finds nothing. The element with a small first letter and Sonstiges are passed over:
    // they add no object and do not make the import fail.
    Fremddatenbestand* bestand = ImportiereText(
        Dokument("<AbwassertechnischeAnlage><Objektbezeichnung>4711</Objektbezeichnung><Objektart>1</Objektart>"
                 "</AbwassertechnischeAnlage><abwassertechnischeAnlage><Objektbezeichnung>x</Objektbezeichnung>"
                 "</abwassertechnischeAnlage><Sonstiges/>"));
    ASSERT_EQ(bestand->GibAnzahl(), 1u);
    EXPECT_NE(bestand->Suche(Text("1_4711")), nullptr);
    EXPECT_EQ(bestand->Suche(Text("4711")), nullptr);
    bestand->Vernichte();
}

TEST_F(IsybauImport, WithoutDataPartTheDatasetIsEmpty)
{
    // The data part one level too deep is not found.
    std::string const tief = "<?xml version=\"1.0\"?><a><b><c><Datenkollektive><Stammdatenkollektiv>"
                             "<AbwassertechnischeAnlage/></Stammdatenkollektiv></Datenkollektive></c></b></a>";
    Fremddatenbestand* bestand = ImportiereText(tief);
    EXPECT_EQ(bestand->GibAnzahl(), 0u);
    bestand->Vernichte();
    bool info = false;
    // rfind with position 0 tests for a prefix; only the start of the message is compared. Here it
    // must come as mt_info, not as an error.
    for (auto const& z : m_pMitschrift->zeilen)
        info = info || (z.first.rfind("Fehler beim Laden der Daten aus der Eingabequelle ", 0) == 0 && z.second == mt_info);
    EXPECT_TRUE(info);

    m_pMitschrift->zeilen.clear();
    // No input at all still gives a dataset to destroy, not a null pointer.
    bestand = IsybauObjekt::Importiere(nullptr);
    EXPECT_EQ(bestand->GibAnzahl(), 0u);
    bestand->Vernichte();
    EXPECT_TRUE(m_pMitschrift->Enthaelt("Keine Eingabequelle vorhanden."));
}

// With the format's schema installed among the resources, a file is read only
// when it passes it, from a file and from a text buffer alike; a file that does
// not pass is reported, gives an empty dataset, and is read as before once the
// schema is gone.
TEST_F(IsybauImport, WithTheSchemaInstalledOnlyAFileThatPassesItIsRead)
{
    // The schema must lie in the resource directory under exactly this name to be found. It fixes
    // only the root's name and namespace; processContents="skip" lets any content below it pass.
    std::string const schema =
        Umgebung::GibRessourcenVerzeichnis().AlsString() + Umgebung::GibPfadTrenner().AlsString() + "0610-metadaten.xsd";
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before the first import needs it.
    std::ofstream(schema, std::ios::binary)
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"\n"
           "           targetNamespace=\"http://www.ofd-hannover.la/Identifikation\" elementFormDefault=\"qualified\">\n"
           "  <xs:element name=\"Identifikation\"><xs:complexType><xs:sequence>\n"
           "    <xs:any processContents=\"skip\" minOccurs=\"0\" maxOccurs=\"unbounded\"/>\n"
           "  </xs:sequence></xs:complexType></xs:element>\n"
           "</xs:schema>\n";
    // Takes the schema away even if the test is left by an exception; otherwise later imports
    // would be held to it. After the explicit removal further down, this second one finds no file
    // and has no effect.
    struct Entfernen {
        std::string pfad;
        ~Entfernen() { std::remove(pfad.c_str()); }
    } entfernen{schema};

    std::string const datei = std::string(Testhilfe::kIsybauDaten) + "/isybau-stammdaten.xml";
    DateiEingabe* eingabe = DateiEingabe::Erzeuge(Text(datei));
    Fremddatenbestand* bestand = IsybauObjekt::Importiere(eingabe);
    eingabe->Vernichte();
    EXPECT_EQ(bestand->GibAnzahl(), 3u);
    bestand->Vernichte();

    // The same data under a root the schema does not know.
    std::ifstream ein(datei, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    // The opening tag is matched with its trailing space, so the attributes stay in place under
    // the new name. Character 1 tells the tags apart: '/' gives "</Fremd>", otherwise "<Fremd ".
    // Both must change for the text to stay well-formed. If the sample lacked either, find would
    // give npos and replace would throw.
    for (std::string const name : {"<Identifikation ", "</Identifikation>"})
        text.replace(text.find(name), name.size(), name[1] == '/' ? "</Fremd>" : "<Fremd ");
    m_pMitschrift->zeilen.clear();
    bestand = ImportiereText(text);
    EXPECT_EQ(bestand->GibAnzahl(), 0u);
    bestand->Vernichte();
    bool fehler = false;
    bool gescheitert = false;
    // Two messages are needed, in any order: an error that mentions the foreign root, and the
    // general line that loading from the source failed.
    for (auto const& z : m_pMitschrift->zeilen) {
        fehler = fehler || (z.second == mt_fehler && z.first.find("Fremd") != std::string::npos);
        gescheitert = gescheitert || z.first.rfind("Fehler beim Laden der Daten aus der Eingabequelle ", 0) == 0;
    }
    EXPECT_TRUE(fehler) << ::testing::PrintToString(m_pMitschrift->zeilen);
    EXPECT_TRUE(gescheitert);

    // The same text now gives all three objects, so the root's name matters to the schema alone,
    // and whether a schema is there is decided anew for each import.
    std::remove(schema.c_str());
    bestand = ImportiereText(text);
    EXPECT_EQ(bestand->GibAnzahl(), 3u);
    bestand->Vernichte();
}

// Text that ends inside a tag is not turned into an empty dataset as a schema failure is: the
// exception reaches the caller. Its type is left open here.
TEST_F(IsybauImport, BrokenDocumentThrowsTheToolkitError)
{
    EXPECT_ANY_THROW(ImportiereText("<?xml version=\"1.0\"?><a><Datenkollektive><Stammdaten"));
}

} // namespace
