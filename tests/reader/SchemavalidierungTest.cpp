// Validation against the schema a document needs: the one the host gives, the
// ones the document names, or the installed schema of its version. One that is
// not at hand is said once, with its name, and the document loads without
// validation instead of an error per element.

#include "AufzaehlungenUmgebung.h"
#include "Datenbestand.h"
#include "Umgebung.h"
#include "reader/XMLEingabeKonverterPruefer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace Verdil;

namespace {

std::string const kNamensraum = "http://schema.example.org/2.019";

// A schema of 2.019 that admits the root with any content, or (streng) a root
// without children.
std::string Schematext(bool streng)
{
    return "<?xml version=\"1.0\"?>\n<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"" +
        kNamensraum + "\" elementFormDefault=\"qualified\">\n" +
        (streng ? std::string("<xs:element name=\"FeatureCollection\"><xs:complexType>"
                              "<xs:anyAttribute processContents=\"lax\"/></xs:complexType></xs:element>\n")
                : std::string("<xs:element name=\"FeatureCollection\"><xs:complexType><xs:sequence>"
                              "<xs:any namespace=\"##any\" processContents=\"lax\" minOccurs=\"0\" "
                              "maxOccurs=\"unbounded\"/></xs:sequence><xs:anyAttribute processContents=\"lax\"/>"
                              "</xs:complexType></xs:element>\n")) +
        "</xs:schema>\n";
}

// A document of two objects whose root carries the attributes.
std::string Wurzeldokument(std::string const& attribute)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<FeatureCollection xmlns=\"" + kNamensraum +
        "\" xmlns:gml=\"http://www.opengis.net/gml/3.2\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" gml:id=\"FC_1\"" +
        attribute +
        ">\n<VIAKATMetaDaten><schema_identifiers>VIAKAT 2.019</schema_identifiers></VIAKATMetaDaten>\n"
        "<gml:featureMember><Wertetest_Ziel gml:id=\"z1\"><t>a</t></Wertetest_Ziel></gml:featureMember>\n"
        "<gml:featureMember><Wertetest_Ziel gml:id=\"z2\"><t>b</t></Wertetest_Ziel></gml:featureMember>\n"
        "</FeatureCollection>\n";
}

class Schemavalidierung : public VerdilTest::Leserfixture {
protected:
    void SetUp() override
    {
        Leserfixture::SetUp();
        m_bValidierungVorher = Umgebung::GibXMLSchemavalidierung();
        m_bFehlerVorher = Umgebung::GibEinstellung<bool>(es_XMLSchemafehlerErlauben);
        m_strVerzeichnisVorher = Umgebung::GibXMLSchemaVerzeichnis();
        Umgebung::SetzeXMLSchemavalidierung(true);
        Umgebung::SetzeEinstellung<bool>(es_XMLSchemafehlerErlauben, true);
        // A schema folder of the test's own, empty unless a case installs one.
        Umgebung::SetzeXMLSchemaVerzeichnis(Text(m_Ordner.Unter("installiert")));
    }
    void TearDown() override
    {
        Umgebung::SetzeXMLSchemavalidierung(m_bValidierungVorher);
        Umgebung::SetzeEinstellung<bool>(es_XMLSchemafehlerErlauben, m_bFehlerVorher);
        Umgebung::SetzeXMLSchemaVerzeichnis(m_strVerzeichnisVorher);
        Leserfixture::TearDown();
    }
    bool m_bValidierungVorher = true;
    bool m_bFehlerVorher = true;
    Text m_strVerzeichnisVorher;
};

} // namespace

TEST_F(Schemavalidierung, ASchemaThatIsNotAtHandIsSaidOnceAndTheDocumentLoadsUnvalidated)
{
    std::string const installiert = m_Ordner.Unter("installiert/2019/viakat.xsd");
    std::string const fehlt = " ist nicht installiert: die XML-Datei wird ohne Schemavalidierung geladen.";
    struct Fall {
        char const* name;
        std::string attribute;  // of the document's root
        std::string host;       // the location the host gives
        std::string schema;     // written to the installed schema's place: "", "offen", "streng"
        std::string meldung;    // the one warning, or empty when validated
        bool fehler;            // validated, and the schema refused the document
    } const faelle[] = {
        {"nothing named, nothing installed", "", "", "",
         "Das XML-Schema " + installiert + " für den Namensraum " + kNamensraum + fehlt, false},
        {"nothing named, installed", "", "", "offen", "", false},
        {"nothing named, installed and strict", "", "", "streng", "", true},
        {"a named file that is not there", " xsi:schemaLocation=\"" + kNamensraum + " fehlt/viakat.xsd\"", "", "",
         "Das XML-Schema " + installiert + " für den Namensraum " + kNamensraum + fehlt, false},
        {"a named file that is not there, installed", " xsi:schemaLocation=\"" + kNamensraum + " fehlt/viakat.xsd\"",
         "", "offen", "", false},
        {"a named file", " xsi:schemaLocation=\"" + kNamensraum + " eigen.xsd\"", "", "", "", false},
        {"a web address without the network", " xsi:schemaLocation=\"http://www.opengis.net/gml/3.2 "
                                               "http://schemas.opengis.net/gml/3.2.1/gml.xsd\"",
         "", "offen", "Das XML-Schema http://schemas.opengis.net/gml/3.2.1/gml.xsd für den Namensraum "
                      "http://www.opengis.net/gml/3.2" + fehlt, false},
        {"a missing schema without namespace", " xsi:noNamespaceSchemaLocation=\"kein.xsd\"", "", "offen",
         "Das XML-Schema kein.xsd" + fehlt, false},
        {"the host's location", "", kNamensraum + " " + m_Ordner.Unter("eigen.xsd"), "", "", false},
        {"the host's location that is not there", "", kNamensraum + " " + m_Ordner.Unter("weg.xsd"), "offen",
         "", false},
    };
    m_Ordner.Schreibe("eigen.xsd", Schematext(false));
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        std::filesystem::remove(installiert);
        if (!f.schema.empty())
            m_Ordner.Schreibe("installiert/2019/viakat.xsd", Schematext(f.schema == "streng"));
        hoerer->meldungen.clear();
        Leser(Wurzeldokument(f.attribute));
        m_Leser->ValidiereSchema(true);
        if (!f.host.empty())
            m_Leser->SetzeSchemaLocation(Text(f.host));
        ASSERT_NE(Lade(), nullptr);
        EXPECT_EQ(m_Bestand->GibAnzahl(), 2u);
        EXPECT_EQ(Meldungen("ist nicht installiert"), f.meldung.empty() ? 0 : 1);
        if (!f.meldung.empty()) {
            EXPECT_EQ(Meldungen(f.meldung), 1);
            EXPECT_EQ(Meldungen("XML-Datei wurde nicht geprüft"), 1);
        }
        // The toolkit's errors come only from a schema that refuses the document,
        // each on one line with its place.
        EXPECT_EQ(Meldungen("Fehler bei der Analyse der XML-Datei " + m_strDatei + " in Zeile ") != 0, f.fehler);
        EXPECT_EQ(Meldungen("\n"), 0);
        EXPECT_EQ(Meldungen("Das Laden der Daten schlägt möglicherweise fehl.") != 0, f.fehler);
        EXPECT_TRUE(m_Leser->GibLadefehler().AlsString().empty()) << m_Leser->GibLadefehler().AlsString();
    }
}
