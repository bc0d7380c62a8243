// Documents made to exhaust the reader: entities that expand a small document
// a thousandfold, gzip files that hold far more than they weigh. Each load runs
// in a child bounded in memory and time, so that a missing bound fails the
// test instead of exhausting the machine; the bounded load refuses the
// document as the toolkit refuses a malformed one and leaves no temporary
// file behind.

#include "Ausnahmen.h"
#include "Umgebung.h"
#include "reader/XMLEingabeKonverterPruefer.h"
#include "support/Kindprozess.h"
#include "support/Ordner.h"

#include <gtest/gtest.h>

#include <string>

using namespace Verdil;
using Verdil::Testhilfe::Kindergebnis;

namespace {

std::string const kGrenzenKopf = "<schema_identifiers>VIAKAT 2.019</schema_identifiers>";

std::string Grenzmitglied(std::string const& pflicht)
{
    return "<gml:featureMember><Wertetest gml:id=\"w1\"><Pflicht>" + pflicht +
        "</Pflicht></Wertetest></gml:featureMember>\n";
}

class XMLLadenGrenzenTest : public VerdilTest::Leserfixture {
protected:
    // Loads the file in a child (sax or DOM parse mode): the number of objects
    // and the reader's load error, or the exception that ended the load.
    Kindergebnis LadeImKind(std::string const& text, char const* name, bool sax)
    {
        return Verdil::Testhilfe::ImKind(
            [&]() -> std::string {
                Leser(text, name);
                P::Parsemethode(*m_Leser, sax);
                std::string bericht;
                try {
                    Datenbestand* bestand = Lade();
                    bericht = "Objekte " + std::to_string(bestand != nullptr ? bestand->GibAnzahl() : 0u) +
                        "; Ladefehler " + m_Leser->GibLadefehler().AlsString();
                } catch (Ausnahme const& a) {
                    bericht = "Ausnahme " + a.GibMeldungstext().AlsString();
                }
                for (auto const& m : hoerer->meldungen)
                    bericht += "\nMeldung " + m.text;
                return bericht;
            },
            768, 120);
    }
};

} // namespace

// A 150 kB document whose one entity of 100 kB is referenced 10,000 times
// would expand to 1 GB of text.
TEST_F(XMLLadenGrenzenTest, ADocumentWhoseEntitiesExpandAThousandfoldIsRefused)
{
    std::string verweise;
    for (int i = 0; i < 10000; ++i)
        verweise += "&gross;";
    std::string dokument = VerdilTest::UmlDokument(19, kGrenzenKopf, Grenzmitglied(verweise));
    std::size_t const wurzel = dokument.find("<FeatureCollection");
    dokument.insert(wurzel, "<!DOCTYPE FeatureCollection [<!ENTITY gross '" + std::string(100000, 'x') + "'>]>\n");
    for (bool sax : {true, false}) {
        SCOPED_TRACE(sax ? "SAX" : "DOM");
        Kindergebnis const kind = LadeImKind(dokument, "gross.xml", sax);
        ASSERT_TRUE(kind.Gelungen()) << kind.Beschreibung();
        // Refused as the parse's other failures are: no object, the reason as
        // the load error.
        EXPECT_EQ(kind.bericht.rfind("Objekte 0; Ladefehler ", 0), 0u) << kind.bericht;
        EXPECT_NE(kind.bericht.find("entities expand to more than 10000000 characters.\n"), std::string::npos)
            << kind.bericht;
    }
}
