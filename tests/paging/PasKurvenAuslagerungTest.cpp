// Curves in objects that the page store swaps out: a document whose members
// each hold a curve of a circular arc and a spline, loaded with a pool of a few
// pages, written as XML, and copied, keeps every arc and spline the load with
// an unbounded pool keeps.

#include "support/Halter.h"
#include "support/Mithoerer.h"
#include "support/Ordner.h"
#include "support/PasIdentifiziererZugriff.h"

#include "DateiAusgabe.h"
#include "DateiEingabe.h"
#include "Datenbestand.h"
#include "Seitenpool.h"
#include "Umgebung.h"
#include "XMLAusgabeKonverter.h"
#include "XMLEingabeKonverter.h"
#include "objects/Freigabegift.h"
#include "paging/PasVerweis.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

using namespace Verdil;
using VerdilTest::Halter;

namespace {

// Enough members that most of them are out of memory when the load ends.
constexpr int kKurvenMitglieder = 2000;
// The smallest pool the configuration admits.
constexpr unsigned kKurvenPool = 8;

std::string Kurvendokument(int mitglieder)
{
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<FeatureCollection xmlns=\"http://schema.example.org/2.019\" "
        "xmlns:gml=\"http://www.opengis.net/gml/3.2\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
        "gml:id=\"FC_1\">\n"
        "<VIAKATMetaDaten><schema_identifiers>VIAKAT 2.019</schema_identifiers>"
        "<relRep>beidseitig</relRep></VIAKATMetaDaten>\n";
    for (int n = 1; n <= mitglieder; ++n) {
        std::string const k = std::to_string(n);
        text += "<gml:featureMember><UML_Geometrietest gml:id=\"g" + k + "\"><Kurve><gml:Curve gml:id=\"c" +
            k +
            "\" srsName=\"EPSG:25832\"><gml:segments>"
            "<gml:Arc><gml:posList srsDimension=\"2\">0 0 5 5 10 0</gml:posList></gml:Arc>"
            "<gml:CubicSpline><gml:posList srsDimension=\"2\">10 0 12 3 15 1</gml:posList>"
            "<gml:vectorAtStart>1 0</gml:vectorAtStart><gml:vectorAtEnd>1 "
            "0</gml:vectorAtEnd></gml:CubicSpline>"
            "</gml:segments></gml:Curve></Kurve></UML_Geometrietest></gml:featureMember>\n";
    }
    return text + "</FeatureCollection>\n";
}

std::size_t Zaehle(std::string const& text, std::string const& teil)
{
    std::size_t anzahl = 0;
    for (std::size_t i = text.find(teil); i != std::string::npos; i = text.find(teil, i + teil.size()))
        ++anzahl;
    return anzahl;
}

class PasKurvenAuslagerung : public MitMithoerer {
protected:
    void SetUp() override
    {
        MitMithoerer::SetUp();
        // Read once the environment has its settings, which its first use sets.
        Umgebung::Objekt();
        m_nPoolVorher = Umgebung::m_nPagePoolSize;
        m_nStufeVorher = Umgebung::m_nPasLevel;
        m_strDokument = m_Ordner.Schreibe("kurven.xml", Kurvendokument(kKurvenMitglieder));
    }
    void TearDown() override
    {
        PasIdentifiziererZugriff::Neustart(m_nPoolVorher, m_nStufeVorher);
        MitMithoerer::TearDown();
    }

    // The document loaded on a store started afresh with that pool, whose
    // releases are poisoned: a missing pin fails here, not only under a sanitizer.
    Datenbestand* Lade(unsigned pool)
    {
        PasIdentifiziererZugriff::Neustart(pool, kStufeFreigabegift);
        Halter<DateiEingabe> eingabe(DateiEingabe::Erzeuge(Text(m_strDokument)));
        Halter<XMLEingabeKonverter> leser(XMLEingabeKonverter::Erzeuge(eingabe.get()));
        leser->ValidiereSchema(false);
        uint64_t const vorher = GibPasAbgaenge();
        Datenbestand* bestand = leser->Lade(nullptr, nullptr);
        EXPECT_EQ(leser->GibLadefehler().AlsString(), "");
        if (pool != 0) {
            EXPECT_GT(GibPasAbgaenge() - vorher, uint64_t{kKurvenMitglieder})
                << "objects left memory during the load";
        }
        return bestand;
    }
    std::string Geschrieben(Datenbestand* bestand, char const* name)
    {
        std::string const pfad = m_Ordner.Unter(name);
        {
            Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(pfad)));
            Halter<XMLAusgabeKonverter> schreiber(XMLAusgabeKonverter::Erzeuge(ausgabe.get()));
            schreiber->Entlade(bestand);
        }
        std::ifstream datei(pfad, std::ios::binary);
        std::ostringstream inhalt;
        inhalt << datei.rdbuf();
        return inhalt.str();
    }

    Testhilfe::Ordner m_Ordner;
    std::string m_strDokument;
    unsigned m_nPoolVorher = 0;
    int m_nStufeVorher = 0;
};

} // namespace

TEST_F(PasKurvenAuslagerung, ATinyPoolKeepsEveryArcAndSplineInTheWrittenDocumentAndInTheCopy)
{
    std::size_t const soll = kKurvenMitglieder;
    {
        Halter<Datenbestand> bestand(Lade(0));
        ASSERT_NE(bestand, nullptr);
        std::string const text = Geschrieben(bestand.get(), "unbegrenzt.xml");
        ASSERT_EQ(Zaehle(text, "<gml:Arc>"), soll);
        ASSERT_EQ(Zaehle(text, "<gml:CubicSpline>"), soll);
    }

    Halter<Datenbestand> bestand(Lade(kKurvenPool));
    ASSERT_NE(bestand, nullptr);
    std::string const text = Geschrieben(bestand.get(), "winzig.xml");
    EXPECT_EQ(Zaehle(text, "<gml:Arc>"), soll);
    EXPECT_EQ(Zaehle(text, "<gml:CubicSpline>"), soll);
    EXPECT_EQ(Zaehle(text, "<gml:vectorAtStart>1.0 0.0</gml:vectorAtStart>"), soll);

    Halter<Datenbestand> kopie(bestand->Kopiere());
    ASSERT_NE(kopie, nullptr);
    std::string const kopiert = Geschrieben(kopie.get(), "kopie.xml");
    EXPECT_EQ(Zaehle(kopiert, "<gml:Arc>"), soll);
    EXPECT_EQ(Zaehle(kopiert, "<gml:CubicSpline>"), soll);
}
