// The whole round trip: a document loaded, written by the writer and loaded
// again gives the same dataset, value by value, for the EXPRESS-modelled and
// the UML-modelled versions.

#include "DateiAusgabe.h"
#include "XMLAusgabeKonverter.h"
#include "reader/XMLEingabeKonverterPruefer.h"
#include "support/Bestandsabzug.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace Verdil;
using VerdilTest::Halter;

namespace {

// Values of several kinds, text that needs escaping, a list, and relations in
// both directions whatever the order of the members.
std::string Mitglieder(char const* mitglied, std::string const& geometrie = std::string())
{
    std::string const auf = std::string("<") + mitglied + ">", zu = std::string("</") + mitglied + ">\n";
    return auf +
           "<Wertetest gml:id=\"w1\"><Ganz100>5</Ganz100><Pflicht>a&lt;b&amp;c&gt;&quot;d'</Pflicht>"
           "<Reell>2.5</Reell><Wahr>1</Wahr><Kard>3</Kard><Kard>4</Kard><r xlink:href=\"#z1\"/></Wertetest>" +
           zu + auf + "<Wertetest_Ziel gml:id=\"z1\"><t>Ziel M&#252;nchen</t></Wertetest_Ziel>" + zu + auf +
           "<Wertetest gml:id=\"w2\"><Ganz100>7</Ganz100><Pflicht>q</Pflicht><Kard>1</Kard><Kard>2</Kard>"
           "</Wertetest>" +
           zu + (geometrie.empty() ? std::string() : auf + geometrie + zu);
}

// A member with a point geometry, of a UML-modelled version.
std::string const kGeometrie = "<UML_Geometrietest gml:id=\"g1\"><Punkt><gml:Point gml:id=\"p1\">"
                               "<gml:pos>3500000.5 5400000.25</gml:pos></gml:Point></Punkt></UML_Geometrietest>";

class XMLRundreiseTest : public VerdilTest::Leserfixture {
protected:
    // Loads the document, with threads off so that messages come in order.
    Datenbestand* LadeText(std::string const& text, char const* name)
    {
        m_Bestand.reset();
        m_Leser.reset();
        m_Eingabe.reset();
        XMLEingabeKonverter* leser = Leser(text, name);
        P::Fadenweise(*leser, false);
        leser->ErzeugeReferenzierteObjekte(false);
        Datenbestand* bestand = Lade();
        EXPECT_TRUE(leser->GibLadefehler().AlsString().empty()) << leser->GibLadefehler().AlsString();
        return bestand;
    }
    // The writer's document of the dataset, as a file beside the loaded one.
    std::string Schreibe(Datenbestand* bestand)
    {
        std::string const pfad = m_Ordner.Pfad() + "/geschrieben.xml";
        {
            Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(pfad)));
            Halter<XMLAusgabeKonverter> schreiber(XMLAusgabeKonverter::Erzeuge(ausgabe.get()));
            schreiber->Entlade(bestand);
        }
        std::ifstream datei(pfad, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
    }
};

} // namespace

TEST_F(XMLRundreiseTest, ALoadedDocumentWrittenAndLoadedAgainHoldsTheSameDataset)
{
    struct Fall {
        char const* name;
        std::string text;
    } const faelle[] = {
        {"1.015",
         VerdilTest::ExpressDokument(15,
                                     "<schema_identifiers>VIAKAT 1.015</schema_identifiers><relRep>beidseitig</relRep>",
                                     Mitglieder("viakatObjekt"))},
        {"2.019", VerdilTest::UmlDokument(19, "<schema_identifiers>VIAKAT 2.019</schema_identifiers>",
                                          Mitglieder("gml:featureMember"))},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        Datenbestand* erster = LadeText(f.text, "dokument.xml");
        ASSERT_NE(erster, nullptr);
        std::vector<std::string> const vorher = VerdilTest::Bestandsabzug(erster);
        EXPECT_EQ(vorher.size(), 3u);
        std::string const geschrieben = Schreibe(erster);
        Datenbestand* zweiter = LadeText(geschrieben, "zweites.xml");
        ASSERT_NE(zweiter, nullptr);
        EXPECT_EQ(zweiter->GibVersion().GibText(false).AlsString(), f.name);
        EXPECT_EQ(VerdilTest::Bestandsabzug(zweiter), vorher) << geschrieben;
    }
}

// A point value read in place leaves no point object behind for the writer to
// add as a member of its own, so the value alone goes through.
TEST_F(XMLRundreiseTest, AUmlGeometryValueSurvivesTheTrip)
{
    std::string const text = VerdilTest::UmlDokument(19, "<schema_identifiers>VIAKAT 2.019</schema_identifiers>",
                                                     Mitglieder("gml:featureMember", kGeometrie));
    Datenbestand* erster = LadeText(text, "dokument.xml");
    ASSERT_NE(erster, nullptr);
    std::vector<std::string> const vorher = VerdilTest::Bestandsabzug(erster);
    std::string alles;
    for (std::string const& z : vorher)
        alles += z + "\n";
    ASSERT_NE(alles.find("Punkt="), std::string::npos) << alles;
    Datenbestand* zweiter = LadeText(Schreibe(erster), "zweites.xml");
    ASSERT_NE(zweiter, nullptr);
    EXPECT_EQ(VerdilTest::Bestandsabzug(zweiter), vorher);
}
