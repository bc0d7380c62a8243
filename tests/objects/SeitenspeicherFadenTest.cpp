// The page store on several threads: an object a thread has just made, or
// just resolved from its handle, stays resident while that thread uses it,
// however often other threads push pages out of a small pool. Run under
// AddressSanitizer and ThreadSanitizer as well.

#include "support/KatalogPruefer.h"
#include "support/PasPruefer.h"

#include "AnyType.h"
#include "Datenbestand.h"
#include "PasIdentifizierer.h"
#include "Seitenpool.h"
#include "Umgebung.h"
#include "paging/PasVerweis.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using namespace Verdil;

namespace {

class SeitenspeicherFadenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PasIdentifiziererZugriff::Neustart(8);
        Umgebung::SetzeNebenlaeufigkeit(true);
        art = katalog.ErzeugeArt("Strasse", {{"Name", typ_string}});
        bestand = Datenbestand::Erzeuge(art->GibVersion());
    }
    void TearDown() override
    {
        bestand->Vernichte();
        Umgebung::SetzeNebenlaeufigkeit(false);
        PasIdentifiziererZugriff::Neustart(0);
    }

    KatalogPruefer katalog;
    Objektart* art = nullptr;
    Datenbestand* bestand = nullptr;
};

std::string Name(int faden, int i)
{
    return std::to_string(faden) + "/" + std::to_string(i);
}

} // namespace

TEST_F(SeitenspeicherFadenTest, ObjectsStayResidentWhileTheirThreadUsesThem)
{
    constexpr int kFaeden = 4;
    constexpr int kObjekte = 1500;
    std::vector<std::vector<uint64_t>> handles(kFaeden);
    std::atomic<int> fehler{0};

    std::vector<std::thread> faeden;
    for (int f = 0; f < kFaeden; ++f) {
        faeden.emplace_back([&, f] {
            for (int i = 0; i < kObjekte; ++i) {
                Fachobjekt* objekt = bestand->FuegeHinzu(art);
                // Used right after it was made, while the others fill the pool.
                AnyType* wert = AnyType::Erzeuge<Text>(Text(Name(f, i).c_str()));
                objekt->Setze(Text("Name"), wert);
                wert->Vernichte();
                handles[f].push_back(PasIdentifiziererZugriff::GibWert(PasIdentifizierer(objekt)));
            }
            // Read back through the handles: swapped-out objects come back.
            for (int i = 0; i < kObjekte; ++i) {
                Fachobjekt* objekt = PasIdentifiziererZugriff::Mache(handles[f][i]);
                if (!objekt || objekt->Gib(Text("Name"))->Gib<Text>().AlsString() != Name(f, i))
                    ++fehler;
            }
        });
    }
    for (std::thread& t : faeden)
        t.join();

    EXPECT_EQ(fehler.load(), 0);
    EXPECT_EQ(bestand->GibAnzahl(), static_cast<unsigned int>(kFaeden * kObjekte));
}

// The limit a host sets is applied to the running store, not only at its start:
// the pool grows no further (the frames it took while unbounded, one run of 31,
// it keeps) and objects go out of memory.
TEST_F(SeitenspeicherFadenTest, PoolLimitSetLaterIsApplied)
{
    // Started unlimited; the limit comes later.
    PasIdentifiziererZugriff::Neustart(0);
    SetzeSeitenpoolgrenze(8);
    EXPECT_EQ(GibSeitenpoolgrenze(), 8u);
    uint64_t const vorher = GibPasAuslagerungen();
    std::vector<uint64_t> handles;
    // About 120 pages of the page table.
    for (int i = 0; i < 40000; ++i)
        handles.push_back(PasIdentifiziererZugriff::GibWert(PasIdentifizierer(bestand->FuegeHinzu(art))));
    double treffer = 0;
    unsigned int rahmen = 0;
    PasIdentifiziererZugriff::GibStatistik(treffer, rahmen);
    EXPECT_LE(rahmen, 31u);
    EXPECT_GT(GibPasAuslagerungen() - vorher, 10000u);
    for (uint64_t h : handles)
        EXPECT_NE(static_cast<Fachobjekt*>(PasIdentifiziererZugriff::Mache(h)), nullptr);
}
