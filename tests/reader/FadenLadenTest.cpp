// The threaded load of a generated document (copies of the sample's members,
// points as the writer puts them, point and area objects of several parts):
// with every thread count, load after load, the dataset holds every value the
// load with threads off gives, and the writer writes it to the same bytes.

#include "DateiAusgabe.h"
#include "Datenbestand.h"
#include "Umgebung.h"
#include "XMLAusgabeKonverter.h"
#include "reader/XMLEingabeKonverterPruefer.h"
#include "support/Beispielvervielfachung.h"
#include "support/Bestandsabzug.h"
#include "support/Goldvergleich.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Verdil;
using VerdilTest::Halter;

namespace {

// Enough members that the workers make and destroy their geometry's objects
// side by side many times over in every load.
constexpr int kKopien = 500;
constexpr unsigned kThreadzahlen[] = {1, 2, 4, 8};
// One point and one area object of several parts every so many copies.
constexpr int kMehrteiligJe = 5;

class FadenLadenTest : public VerdilTest::Leserfixture {
protected:
    void SetUp() override
    {
        Leserfixture::SetUp();
        m_strDokument = VerdilTest::VervielfachtesBeispiel(kKopien);
        // Point and area objects of several parts each, the first part east
        // of the others: their parts keep the document's order at every
        // thread count.
        std::string mehrteilig;
        for (int k = 0; k < kKopien; k += kMehrteiligJe)
            mehrteilig += Mehrteilig(k);
        m_strDokument.insert(m_strDokument.rfind("</FeatureCollection>"), mehrteilig);
    }
    static std::string Mehrteilig(int k)
    {
        std::string punkte, flaechen;
        for (int x : {3, 1, 2}) {
            std::string const ost = std::to_string(3500000 + 100 * x), ost2 = std::to_string(3500050 + 100 * x);
            punkte += "<gml:pointMember><gml:Point><gml:pos srsDimension=\"2\">" + ost +
                ".5 5400050.25</gml:pos></gml:Point></gml:pointMember>";
            flaechen += "<gml:surfaceMember><gml:Polygon><gml:exterior><gml:LinearRing><gml:posList "
                        "srsDimension=\"2\">" +
                ost + " 5400000 " + ost2 + " 5400000 " + ost2 + " 5400050 " + ost +
                " 5400000</gml:posList></gml:LinearRing></gml:exterior></gml:Polygon></gml:surfaceMember>";
        }
        std::string const n = std::to_string(k);
        return "<gml:featureMember><allgemeines_Punktobjekt gml:id=\"mp_" + n +
            "\"><dargestellt_von_Punkt><gml:MultiPoint srsName=\"EPSG:25832\">" + punkte +
            "</gml:MultiPoint></dargestellt_von_Punkt><fachliche_Bedeutung>1</fachliche_Bedeutung>"
            "</allgemeines_Punktobjekt></gml:featureMember>\n<gml:featureMember><allgemeines_Flaechenobjekt "
            "gml:id=\"mf_" +
            n + "\"><dargestellt_von_Flaeche><gml:MultiSurface srsName=\"EPSG:25832\">" + flaechen +
            "</gml:MultiSurface></dargestellt_von_Flaeche></allgemeines_Flaechenobjekt></gml:featureMember>\n";
    }
    // The load with that many threads (0: off); null after a failure.
    Datenbestand* LadeMit(unsigned threads)
    {
        Umgebung::m_nNumThreads = threads;
        Leser(m_strDokument);
        P::Fadenweise(*m_Leser, threads != 0);
        Datenbestand* bestand = Lade();
        EXPECT_NE(bestand, nullptr);
        if (bestand != nullptr) {
            EXPECT_EQ(bestand->GibAnzahl(), m_nObjekte);
        }
        EXPECT_TRUE(m_Leser->GibLadefehler().AlsString().empty()) << m_Leser->GibLadefehler().AlsString();
        return bestand;
    }
    // The dataset as the writer writes it, members sorted (the dataset's
    // order follows the handles, which every load hands out anew), the
    // parts that change from run to run masked.
    std::string Geschrieben(Datenbestand* bestand)
    {
        std::string const pfad = m_Ordner.Pfad() + "/geschrieben.xml";
        {
            Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(pfad)));
            Halter<XMLAusgabeKonverter> schreiber(XMLAusgabeKonverter::Erzeuge(ausgabe.get()));
            schreiber->SetzeSortierung(sort_alphanumerisch);
            schreiber->Entlade(bestand);
        }
        return VerdilTest::NummeriereGeometrieIds(VerdilTest::Maskiere(VerdilTest::Gold::Lies(pfad)));
    }

    std::string m_strDokument;
    // Each copy's objects: its thirteen members, and the seven key entries the
    // first copy adds to the catalogue's key tables; and the objects of several
    // parts.
    std::size_t m_nObjekte =
        std::size_t{kKopien} * VerdilTest::kBeispielMitglieder + 7 + 2 * std::size_t{kKopien / kMehrteiligJe};
};

} // namespace

TEST_F(FadenLadenTest, EveryThreadCountLoadsEveryValueOfTheLoadWithoutThreads)
{
    Datenbestand* ohne = LadeMit(0);
    ASSERT_NE(ohne, nullptr);
    std::vector<std::string> const soll = VerdilTest::BestandsabzugOhneNummern(ohne);
    for (unsigned threads : kThreadzahlen)
        for (int lauf = 0; lauf < 3; ++lauf) {
            SCOPED_TRACE(std::to_string(threads) + " threads, load " + std::to_string(lauf + 1));
            Datenbestand* mit = LadeMit(threads);
            ASSERT_NE(mit, nullptr);
            std::vector<std::string> const ist = VerdilTest::BestandsabzugOhneNummern(mit);
            ASSERT_TRUE(ist == soll) << VerdilTest::Abzugsunterschied(soll, ist);
        }
}

TEST_F(FadenLadenTest, EveryThreadCountWritesTheSameDocument)
{
    Datenbestand* ohne = LadeMit(0);
    ASSERT_NE(ohne, nullptr);
    std::string const soll = Geschrieben(ohne);
    ASSERT_NE(soll.find("<gml:featureMember>"), std::string::npos);
    for (unsigned threads : kThreadzahlen) {
        SCOPED_TRACE(std::to_string(threads) + " threads");
        Datenbestand* mit = LadeMit(threads);
        ASSERT_NE(mit, nullptr);
        std::string const ist = Geschrieben(mit);
        if (ist != soll)
            FAIL() << VerdilTest::Gold::Unterschied(soll, ist, "faden.xml").substr(0, 4000);
    }
}

// The copies are documents of the benchmarks too: each is as valid as the
// shipped sample, so that a benchmark times no error reporting.
TEST_F(FadenLadenTest, TheCopiesAreValid)
{
    Leser(VerdilTest::VervielfachtesBeispiel(3));
    Datenbestand* bestand = Lade();
    ASSERT_NE(bestand, nullptr);
    EXPECT_TRUE(bestand->IstGueltig(true, false));
}
