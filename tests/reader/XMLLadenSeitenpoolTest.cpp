// The threaded load with a page pool of a few pages: the workers' objects (the
// one being filled, the geometry made for it, the objects it links) go out of
// memory and come back all the time, and the dataset still holds every value
// the load with an unbounded pool gives, with every thread count. Run under
// AddressSanitizer and ThreadSanitizer as well.

#include "CTEAusgabeKonverter.h"
#include "CTEEingabeKonverter.h"
#include "DateiAusgabe.h"
#include "DateiEingabe.h"
#include "Seitenpool.h"
#include "SpatialiteAusgabeKonverter.h"
#include "SpatialiteEingabeKonverter.h"
#include "Umgebung.h"
#include "XMLAusgabeKonverter.h"
#include "objects/Freigabegift.h"
#include "paging/PasVerweis.h"
#include "reader/XMLEingabeKonverterPruefer.h"
#include "support/Bestandsabzug.h"
#include "support/Dokumentvervielfachung.h"
#include "support/Goldvergleich.h"
#include "support/Katalogpfade.h"
#include "support/PasIdentifiziererZugriff.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Verdil;
using VerdilTest::Halter;

namespace {

// Enough members that every page of the pool leaves it many times per load.
constexpr int kAuslagerungKopien = 300;
// The smallest pool the configuration admits, and one page more.
constexpr unsigned kWinzigerPool = 9;

class XMLLadenSeitenpoolTest : public VerdilTest::Leserfixture {
protected:
    void SetUp() override
    {
        Leserfixture::SetUp();
        // Read once the environment has its settings, which its first use sets.
        Umgebung::Objekt();
        m_nPoolVorher = Umgebung::m_nPagePoolSize;
        m_strDokument = VerdilTest::Vervielfacht(Geschrieben(std::string(Testhilfe::kBeispieldaten) + "/netz-2019.xml"),
                                                kAuslagerungKopien);
        EXPECT_FALSE(m_strDokument.empty());
    }
    // The pool the process had goes back, on a store started afresh.
    void TearDown() override
    {
        m_Bestand.reset();
        m_Leser.reset();
        m_Eingabe.reset();
        PasIdentifiziererZugriff::Neustart(m_nPoolVorher);
        Leserfixture::TearDown();
    }
    // The writer's form of the document: its point objects' points are
    // objects of their own, with identifiers.
    std::string Geschrieben(std::string const& pfad)
    {
        Halter<DateiEingabe> eingabe(DateiEingabe::Erzeuge(Text(pfad)));
        Halter<XMLEingabeKonverter> leser(XMLEingabeKonverter::Erzeuge(eingabe.get()));
        leser->ValidiereSchema(false);
        Halter<Datenbestand> bestand(leser->Lade(nullptr, nullptr));
        std::string const ziel = m_Ordner.Pfad() + "/geschrieben.xml";
        {
            Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(ziel)));
            Halter<XMLAusgabeKonverter> schreiber(XMLAusgabeKonverter::Erzeuge(ausgabe.get()));
            schreiber->Entlade(bestand.get());
        }
        return VerdilTest::Gold::Lies(ziel);
    }
    // The dataset's lines after a load with that pool and thread count (0:
    // off), by SAX or through the DOM; the lines are taken with an unbounded
    // pool, so that only the load itself runs on the small one.
    std::vector<std::string> LadeMit(unsigned pool, unsigned threads, bool sax = true)
    {
        // A store started afresh, without the reader before: a smaller limit
        // does not shrink a pool that grew under a larger one.
        m_Leser.reset();
        // Poisoned releases: a missing pin fails here, not only under a sanitizer.
        PasIdentifiziererZugriff::Neustart(pool, kStufeFreigabegift);
        Umgebung::m_nNumThreads = threads;
        Leser(m_strDokument);
        P::Fadenweise(*m_Leser, threads != 0);
        P::Parsemethode(*m_Leser, sax);
        uint64_t const vorher = GibPasAbgaenge();
        Datenbestand* bestand = Lade();
        std::vector<std::string> zeilen = Abzug(bestand, pool, vorher);
        if (bestand != nullptr) {
            EXPECT_EQ(m_Leser->GibLadefehler().AlsString(), "");
        }
        m_Bestand.reset();
        return zeilen;
    }

    // The lines of a dataset a load with that pool just gave (swapped out
    // objects counted from vorher on), the pool lifted again.
    static std::vector<std::string> Abzug(Datenbestand* bestand, unsigned pool, uint64_t vorher)
    {
        SetzeSeitenpoolgrenze(0);
        if (pool != 0) {
            EXPECT_GT(GibPasAbgaenge() - vorher, uint64_t{kAuslagerungKopien})
                << "objects left memory during the load";
        }
        EXPECT_NE(bestand, nullptr);
        if (bestand == nullptr)
            return {};
        std::vector<std::string> zeilen = VerdilTest::BestandsabzugOhneNummern(bestand);
        EXPECT_EQ(bestand->GibAnzahl(), zeilen.size());
        return zeilen;
    }

    // The dataset's lines after reading back what the other readers store,
    // with that pool.
    std::vector<std::string> LiesZurueck(unsigned pool, bool cte)
    {
        PasIdentifiziererZugriff::Neustart(pool);
        Halter<DateiEingabe> eingabe;
        Halter<EingabeKonverter> leser;
        if (cte) {
            eingabe.reset(DateiEingabe::Erzeuge(Text(Pfad("bestand.cte"))));
            leser.reset(CTEEingabeKonverter::Erzeuge(eingabe.get()));
        } else {
            leser.reset(SpatialiteEingabeKonverter::Erzeuge(Text(Pfad("bestand.sqlite"))));
        }
        uint64_t const vorher = GibPasAbgaenge();
        Halter<Datenbestand> bestand(leser->Lade(nullptr, nullptr));
        return Abzug(bestand.get(), pool, vorher);
    }
    // The document's dataset as a CTE file and in a SpatiaLite database.
    void Speichere()
    {
        PasIdentifiziererZugriff::Neustart(0);
        Leser(m_strDokument);
        Datenbestand* bestand = Lade();
        ASSERT_NE(bestand, nullptr);
        {
            Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(Pfad("bestand.cte"))));
            Halter<CTEAusgabeKonverter> schreiber(CTEAusgabeKonverter::Erzeuge(ausgabe.get()));
            schreiber->Entlade(bestand);
        }
        {
            Halter<SpatialiteAusgabeKonverter> schreiber(
                SpatialiteAusgabeKonverter::Erzeuge(Text(Pfad("bestand.sqlite")), true));
            schreiber->Entlade(bestand);
        }
        m_Bestand.reset();
        m_Leser.reset();
    }
    std::string Pfad(char const* name) const { return m_Ordner.Pfad() + "/" + name; }

    std::string m_strDokument;
    unsigned m_nPoolVorher = 0;
};

} // namespace

TEST_F(XMLLadenSeitenpoolTest, ATinyPoolLoadsWhatAnUnboundedOneLoadsOnEveryThreadCount)
{
    std::vector<std::string> const soll = LadeMit(0, 0);
    ASSERT_FALSE(soll.empty());
    // The points of the point objects are what went missing.
    ASSERT_EQ(std::count_if(soll.begin(), soll.end(),
                            [](std::string const& z) {
                                return z.rfind("allgemeines_Punktobjekt ", 0) == 0 &&
                                    z.find(" dargestellt_von_Punkt=GeoPunkt[POINT (") != std::string::npos;
                            }),
              kAuslagerungKopien);
    for (bool sax : {true, false})
        for (unsigned threads : {0u, 1u, 2u, 4u}) {
            SCOPED_TRACE(std::to_string(threads) + " threads, " + (sax ? "SAX" : "DOM"));
            std::vector<std::string> const ist = LadeMit(kWinzigerPool, threads, sax);
            ASSERT_TRUE(ist == soll) << VerdilTest::Abzugsunterschied(soll, ist);
        }
}

TEST_F(XMLLadenSeitenpoolTest, ATinyPoolReadsBackWhatTheOtherReadersStoredAsAnUnboundedOne)
{
    Speichere();
    for (bool cte : {true, false}) {
        SCOPED_TRACE(cte ? "CTE" : "SpatiaLite");
        std::vector<std::string> const soll = LiesZurueck(0, cte);
        ASSERT_FALSE(soll.empty());
        std::vector<std::string> const ist = LiesZurueck(kWinzigerPool, cte);
        ASSERT_TRUE(ist == soll) << VerdilTest::Abzugsunterschied(soll, ist);
    }
}
