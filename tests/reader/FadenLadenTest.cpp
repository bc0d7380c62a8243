// The threaded load of a generated document (copies of the sample's members,
// points as the writer puts them): with every thread count, load after load,
// the dataset holds every value the load with threads off gives, and the
// writer writes it to the same bytes.

#include "DateiAusgabe.h"
#include "Umgebung.h"
#include "XMLAusgabeKonverter.h"
#include "reader/XMLEingabeKonverterPruefer.h"
#include "support/Beispielvervielfachung.h"
#include "support/Bestandsabzug.h"
#include "support/Goldvergleich.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

using namespace Verdil;
using VerdilTest::Halter;

namespace {

// Enough members that the workers make and destroy their geometry's objects
// side by side many times over in every load.
constexpr int kKopien = 500;
constexpr unsigned kThreadzahlen[] = {1, 2, 4, 8};

class FadenLadenTest : public VerdilTest::Leserfixture {
protected:
    void SetUp() override
    {
        Leserfixture::SetUp();
        m_strDokument = VerdilTest::VervielfachtesBeispiel(kKopien);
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
    // What one dump has and the other lacks, for the failure's message.
    static std::string Unterschied(std::vector<std::string> const& soll, std::vector<std::string> const& ist)
    {
        std::vector<std::string> fehlt, mehr;
        std::set_difference(soll.begin(), soll.end(), ist.begin(), ist.end(), std::back_inserter(fehlt));
        std::set_difference(ist.begin(), ist.end(), soll.begin(), soll.end(), std::back_inserter(mehr));
        return std::to_string(fehlt.size()) + " lines missing, the first: " + (fehlt.empty() ? "" : fehlt.front()) +
               "\n" + std::to_string(mehr.size()) + " lines more, the first: " + (mehr.empty() ? "" : mehr.front());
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
    // Each copy's objects: its thirteen members and the six key entries the
    // first copy adds to the catalogue's key tables.
    std::size_t m_nObjekte = std::size_t{kKopien} * VerdilTest::kBeispielMitglieder + 6;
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
            ASSERT_TRUE(ist == soll) << Unterschied(soll, ist);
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
