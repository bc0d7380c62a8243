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
#include <zlib.h>

#include <filesystem>
#include <string>

using namespace Verdil;
using Verdil::Testhilfe::Belegung;
using Verdil::Testhilfe::Kindergebnis;
using Verdil::Testhilfe::Ordner;
using Verdil::Testhilfe::Variable;

namespace {

std::string const kGrenzenKopf = "<schema_identifiers>VIAKAT 2.019</schema_identifiers>";

std::string Grenzmitglied(std::string const& pflicht)
{
    return "<gml:featureMember><Wertetest gml:id=\"w1\"><Pflicht>" + pflicht +
        "</Pflicht></Wertetest></gml:featureMember>\n";
}

// A gzip file of the text vorn, then megabytes megabytes of the byte fuell,
// then hinten, compressed piece by piece (the whole is never in memory).
std::string Gzipdatei(std::string const& pfad, std::string const& vorn, unsigned megabytes, char fuell,
                      std::string const& hinten)
{
    gzFile datei = gzopen(pfad.c_str(), "wb6");
    gzwrite(datei, vorn.data(), static_cast<unsigned>(vorn.size()));
    std::string const block(1u << 20, fuell);
    for (unsigned i = 0; i < megabytes; ++i)
        gzwrite(datei, block.data(), static_cast<unsigned>(block.size()));
    gzwrite(datei, hinten.data(), static_cast<unsigned>(hinten.size()));
    gzclose(datei);
    return pfad;
}

class XMLLadenGrenzenTest : public VerdilTest::Leserfixture {
protected:
    // The temporary directory of the test: what a load leaves there stays.
    bool TempLeer() const { return std::filesystem::is_empty(m_Temp.Pfad()); }
    Ordner m_Temp;
    Variable m_TmpDir{"TMPDIR", m_Temp.Pfad()};

    // Loads the file in a child (sax or DOM parse mode): the number of objects
    // and the reader's load error, or the exception that ended the load.
    // The file is written first unless text is empty (then the file of that
    // name in the test's folder is loaded as it is). With nachher, what it
    // reports once the load has ended, the reader still alive, follows.
    Kindergebnis LadeImKind(std::string const& text, char const* name, bool sax,
                            std::function<std::string()> const& nachher = {})
    {
        return Verdil::Testhilfe::ImKind(
            [&]() -> std::string {
                if (text.empty())
                    LeserUeber(name);
                else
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
                if (nachher)
                    bericht += "\n" + nachher();
                for (auto const& m : hoerer->meldungen)
                    bericht += "\nMeldung " + m.text;
                return bericht;
            },
            768, 120);
    }
    void LeserUeber(char const* name)
    {
        m_strDatei = m_Ordner.Unter(name);
        m_Eingabe.reset(DateiEingabe::Erzeuge(Text(m_strDatei)));
        m_Leser.reset(XMLEingabeKonverter::Erzeuge(m_Eingabe.get()));
        m_Leser->ValidiereSchema(false);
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
        EXPECT_NE(kind.bericht.find("Fehler bei der Analyse einer XML-Datei. Die Ersetzungen der Entitäten des "
                                    "Dokuments ergäben mehr als 10000000 Zeichen"),
                  std::string::npos)
            << kind.bericht;
    }
}

// A gzip file of 100 kB that holds a text node of 100 MB of blanks: it passes
// the bound of decompression (here its floor of 64 MB) and is refused while it
// is read, whether the reader reads the compressed file itself or, with
// FremddatenVerpacken, looks for an archive in it. Neither way makes a copy of
// it in the temporary directory, during the load or after it.
TEST_F(XMLLadenGrenzenTest, AGzipFileThatDecompressesPastItsBoundIsRefusedWithoutACopy)
{
    std::string const dokument = VerdilTest::UmlDokument(19, kGrenzenKopf, Grenzmitglied("p"));
    std::size_t const mitte = dokument.find("<Pflicht>p") + 9;
    Gzipdatei(m_Ordner.Unter("leer.xml.gz"), dokument.substr(0, mitte), 100, ' ', dokument.substr(mitte));
    for (bool verpacken : {false, true}) {
        SCOPED_TRACE(verpacken ? "FremddatenVerpacken" : "without FremddatenVerpacken");
        Belegung<bool> schalter(Umgebung::m_bFremddatenVerpacken, verpacken);
        Kindergebnis const kind = LadeImKind(std::string(), "leer.xml.gz", true, [this] {
            return std::string(TempLeer() ? "Temp leer" : "Temp belegt");
        });
        ASSERT_TRUE(kind.Gelungen()) << kind.Beschreibung();
        // One German line, the load error a host reads.
        EXPECT_NE(kind.bericht.find("Objekte 0; Ladefehler Fehler beim Entpacken der gzip-Datei " +
                                    m_Ordner.Unter("leer.xml.gz") +
                                    ": die Daten ergeben entpackt mehr als 67108864 Bytes (Einstellung "
                                    "MaxEntpackfaktor)\n"),
                  std::string::npos)
            << kind.bericht.substr(0, 2000);
        EXPECT_NE(kind.bericht.find("\nTemp leer"), std::string::npos) << kind.bericht.substr(0, 2000);
    }
}

// With FremddatenVerpacken, compressed data that could be an archive is copied
// out before it is looked at: the copy stops at the bound, and the failed load
// leaves nothing in the temporary directory, also while the reader lives on.
TEST_F(XMLLadenGrenzenTest, ACompressedArchivePastItsBoundLeavesNoTemporaryFile)
{
    Gzipdatei(m_Ordner.Unter("lieferung.tgz"), std::string(), 100, '\0', std::string());
    Belegung<bool> schalter(Umgebung::m_bFremddatenVerpacken, true);
    Kindergebnis const kind = LadeImKind(std::string(), "lieferung.tgz", true, [this] {
        return std::string(TempLeer() ? "Temp leer" : "Temp belegt");
    });
    ASSERT_TRUE(kind.Gelungen()) << kind.Beschreibung();
    EXPECT_NE(kind.bericht.find("entpackt mehr als 67108864 Bytes, Einstellung MaxEntpackfaktor"), std::string::npos)
        << kind.bericht.substr(0, 2000);
    EXPECT_NE(kind.bericht.find("\nTemp leer"), std::string::npos) << kind.bericht.substr(0, 2000);
}
