// The reader that hands out every dataset of a document: one per schema version,
// the main one first, each the caller's.

#include "Datenbestand.h"
#include "Eingabe.h"
#include "Textpuffer.h"
#include "Liste.h"
#include "Umgebung.h"
#include "Version.h"
#include "XMLMultiEingabeKonverter.h"
#include "reader/XMLEingabeKonverterPruefer.h"
#include "support/Bestandsabzug.h"
#include "support/Katalogpfade.h"
#include "support/Ordner.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace Verdil;
using VerdilTest::kKennung1015;

namespace {

std::string const kWertobjekt =
    "<viakatObjekt><Wertetest gml:id=\"w1\"><Ganz100>5</Ganz100><Pflicht>p</Pflicht></Wertetest></viakatObjekt>\n";

// An input of its own kind over a text: the reader can read it only through the
// input-source connector.
class Weiterleitung : public Eingabe {
public:
    explicit Weiterleitung(std::string const& text)
        : m_pPuffer(Textpuffer::Erzeuge(Text(text))), m_pInnen(m_pPuffer->GibEingabe())
    {
    }
    ~Weiterleitung() override
    {
        m_pInnen->Vernichte();
        m_pPuffer->Vernichte();
    }
    Text GibKlassenname() const override { return Text("Weiterleitung"); }
    void Oeffne() override { m_pInnen->Oeffne(); }
    void Schliesse() override { m_pInnen->Schliesse(); }
    int LiesZeichen() override { return m_pInnen->LiesZeichen(); }
    unsigned int GibAnzahl() override { return m_pInnen->GibAnzahl(); }
    unsigned int GibZeilen() override { return m_pInnen->GibZeilen(); }
    bool IstBeendet() override { return m_pInnen->IstBeendet(); }
    Text GibBeschreibung() override { return Text("Weiterleitung"); }
    bool IstGueltig() override { return m_pInnen->IstGueltig(); }
    void ZumAnfang() override { m_pInnen->ZumAnfang(); }
    bool IstArchiv() const override { return false; }

private:
    Textpuffer* m_pPuffer;
    Eingabe* m_pInnen;
};

class XMLMultiEingabeKonverterTest : public VerdilTest::Leserfixture {
protected:
    // The datasets LadeDaten hands out for the document, by version text.
    std::vector<std::string> LadeVersionen(std::string const& text)
    {
        std::string const datei = m_Ordner.Pfad() + "/mehrfach.xml";
        std::ofstream(datei, std::ios::binary) << text;
        VerdilTest::Halter<DateiEingabe> eingabe(DateiEingabe::Erzeuge(Text(datei)));
        XMLMultiEingabeKonverter* leser = XMLMultiEingabeKonverter::Erzeuge(eingabe.get());
        EXPECT_EQ(leser->GibKlassenname().AlsString(), "XMLMultiEingabeKonverter");
        leser->ValidiereSchema(false);
        Liste<Datenbestand*> const bestaende = leser->LadeDaten(nullptr, nullptr);
        // The reader goes first: the datasets are the caller's and outlive it.
        leser->Vernichte();
        std::vector<std::string> versionen;
        for (Datenbestand* bestand : bestaende) {
            versionen.push_back(bestand->GibVersion().GibText(false).AlsString());
            bestand->Vernichte();
        }
        return versionen;
    }
};

} // namespace

TEST_F(XMLMultiEingabeKonverterTest, OneVersionGivesExactlyTheMainDataset)
{
    EXPECT_EQ(LadeVersionen(VerdilTest::ExpressDokument(15, kKennung1015, kWertobjekt)),
              std::vector<std::string>{"1.015"});
}

TEST_F(XMLMultiEingabeKonverterTest, AnInputOfAnotherKindIsReadThroughTheConnector)
{
    Weiterleitung* eingabe = new Weiterleitung(VerdilTest::ExpressDokument(15, kKennung1015, kWertobjekt));
    XMLEingabeKonverter* leser = XMLEingabeKonverter::Erzeuge(eingabe);
    leser->ValidiereSchema(false);
    Datenbestand* bestand = leser->Lade(nullptr, nullptr);
    leser->Vernichte();
    ASSERT_NE(bestand, nullptr);
    EXPECT_NE(bestand->Suche(Text("w1")), nullptr);
    bestand->Vernichte();
    eingabe->Vernichte();
}

TEST_F(XMLMultiEingabeKonverterTest, AHeaderVersionThatNoNamespaceNamesGivesNoDatasetOfItsOwn)
{
    // The identifiers name 1.015, the members stand in the namespace of 1.014:
    // the document is one of 1.014, without an empty dataset of 1.015.
    std::string text = VerdilTest::ExpressDokument(15, kKennung1015, kWertobjekt);
    std::string const ns15 = VerdilTest::Basisnamensraum(1, 15);
    text.replace(text.find(ns15), ns15.size(), VerdilTest::Basisnamensraum(1, 14));
    EXPECT_EQ(LadeVersionen(text), (std::vector<std::string>{"1.014"}));
}

// The sample whose members name three versions by their prefixes: each member
// lands in the dataset of its own version, none is lost, in every way of
// reading; the main dataset is the header's version.
TEST_F(XMLMultiEingabeKonverterTest, EachMemberOfAThreeVersionDocumentLandsInItsVersionsDataset)
{
    Testhilfe::Belegung<unsigned> threadsZurueck{Umgebung::m_nNumThreads, Umgebung::m_nNumThreads};
    Testhilfe::Belegung<unsigned> faktorZurueck{Umgebung::m_nThreadFaktor, Umgebung::m_nThreadFaktor};
    std::string const datei = std::string(Testhilfe::kBeispieldokumente) + "/multi.xml";
    std::map<std::string, std::vector<std::string>> const erwartet = {
        {"2.016", {"Strassenbezeichnung sb16 Strassennummer=\"16\""}},
        {"2.017", {"Strassenbezeichnung sb17 Strassennummer=\"17\""}},
        {"2.019", {"Strassenbezeichnung sb19 Strassennummer=\"19\""}},
    };
    struct Lesart {
        char const* name;
        bool sax;
        unsigned threads;
    } const lesarten[] = {{"SAX", true, 0}, {"SAX, four threads", true, 4}, {"DOM", false, 0}};
    for (Lesart const& art : lesarten) {
        SCOPED_TRACE(art.name);
        Umgebung::m_nNumThreads = art.threads;
        Umgebung::m_nThreadFaktor = art.threads != 0 ? 1 : 0;
        VerdilTest::Halter<DateiEingabe> eingabe(DateiEingabe::Erzeuge(Text(datei)));
        XMLMultiEingabeKonverter* leser = XMLMultiEingabeKonverter::Erzeuge(eingabe.get());
        leser->ValidiereSchema(false);
        P::Fadenweise(*leser, art.threads != 0);
        P::Parsemethode(*leser, art.sax);
        Liste<Datenbestand*> const bestaende = leser->LadeDaten(nullptr, nullptr);
        EXPECT_TRUE(leser->GibLadefehler().AlsString().empty()) << leser->GibLadefehler().AlsString();
        leser->Vernichte();
        std::map<std::string, std::vector<std::string>> gelesen;
        std::string erste;
        for (Datenbestand* bestand : bestaende) {
            std::string const version = bestand->GibVersion().GibText(false).AlsString();
            if (erste.empty())
                erste = version;
            gelesen[version] = VerdilTest::BestandsabzugOhneNummern(bestand);
            bestand->Vernichte();
        }
        EXPECT_EQ(erste, "2.019");
        EXPECT_EQ(gelesen, erwartet);
    }
}

// A second load by the same reader starts from an empty table of datasets: a
// further dataset of the first load that a caller has freed (reached through
// one of its objects) is not touched again, and each load gives the document's
// datasets alone.
TEST_F(XMLMultiEingabeKonverterTest, ASecondLoadByTheSameReaderStartsFromAnEmptyTableOfDatasets)
{
    std::string const datei = std::string(Testhilfe::kBeispieldokumente) + "/multi.xml";
    VerdilTest::Halter<DateiEingabe> eingabe(DateiEingabe::Erzeuge(Text(datei)));
    XMLMultiEingabeKonverter* leser = XMLMultiEingabeKonverter::Erzeuge(eingabe.get());
    leser->ValidiereSchema(false);
    // The plain load keeps the further datasets with the reader; the caller
    // frees one of them.
    Datenbestand* haupt = leser->Lade(nullptr, nullptr);
    ASSERT_NE(haupt, nullptr);
    haupt->Vernichte();
    auto& tabelle = P::Bestaende(*leser);
    ASSERT_EQ(tabelle.size(), 2u);
    tabelle.begin()->second->Vernichte();
    std::vector<std::map<std::string, std::vector<std::string>>> laeufe;
    for (int lauf = 0; lauf < 2; ++lauf) {
        Liste<Datenbestand*> const bestaende = leser->LadeDaten(nullptr, nullptr);
        std::map<std::string, std::vector<std::string>> gelesen;
        for (Datenbestand* bestand : bestaende) {
            gelesen[bestand->GibVersion().GibText(false).AlsString()] = VerdilTest::BestandsabzugOhneNummern(bestand);
            bestand->Vernichte();
        }
        laeufe.push_back(gelesen);
    }
    leser->Vernichte();
    EXPECT_EQ(laeufe[0].size(), 3u);
    EXPECT_EQ(laeufe[0], laeufe[1]);
}
