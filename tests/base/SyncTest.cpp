// The lock classes: exclusion, re-entry, the reader/writer hand-over and the
// counting semaphore, each shown with real threads.

#include "Sync.h"
#include "SyncContainer.h"
#include "VerdilSynchronisierer.h"

#include "support/ObjektbasisProbe.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include <sys/time.h>

using namespace std::chrono_literals;

namespace {

// Long enough for a thread that is not blocked to get through.
constexpr auto kWeile = 100ms;

// Whether schritt, run on another thread, waits until freigabe has run here.
bool WartetAuf(std::function<void()> const& schritt, std::function<void()> const& freigabe)
{
    std::atomic<bool> durch{false};
    std::thread anderer([&] {
        schritt();
        durch = true;
    });
    std::this_thread::sleep_for(kWeile);
    bool const gewartet = !durch.load();
    freigabe();
    anderer.join();
    return gewartet && durch.load();
}

// Four threads each add one, runden times, through erhoehe; the total shows
// whether the guard erhoehe takes excluded the others.
long ZaehleAufVierThreads(int runden, std::function<void(long&)> const& erhoehe)
{
    long zaehler = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < runden; ++i)
                erhoehe(zaehler);
        });
    for (auto& t : threads)
        t.join();
    return zaehler;
}

// Waits until the flag is set, at most a few seconds.
bool WarteAuf(std::atomic<bool> const& flagge)
{
    for (int i = 0; i < 500 && !flagge.load(); ++i)
        std::this_thread::sleep_for(10ms);
    return flagge.load();
}

} // namespace

TEST(SyncCriticalRegion, ExcludesOtherThreadsAndIsReentrant)
{
    Sync::CriticalRegion region;
    std::atomic<bool> drin{false};
    std::thread anderer;
    {
        Sync::RegionLock aussen(&region);
        Sync::RegionLock innen(&region); // the holder enters again
        anderer = std::thread([&] {
            Sync::RegionLock sperre(&region);
            drin = true;
        });
        std::this_thread::sleep_for(kWeile);
        EXPECT_FALSE(drin.load());
        {
            Sync::RegionLock nochmal(&region);
        }
        std::this_thread::sleep_for(kWeile);
        EXPECT_FALSE(drin.load()) << "eine Ebene ist noch gehalten";
    }
    anderer.join();
    EXPECT_TRUE(drin.load());
}

TEST(SyncCriticalRegion, EverySleepingWaiterEntersOnceTheHolderLeaves)
{
    // Long enough for the waiters to stop trying and sleep: the one woken
    // first must leave the region so that it wakes the next.
    Sync::CriticalRegion region;
    std::atomic<int> drin{0};
    std::vector<std::thread> wartende;
    {
        Sync::RegionLock sperre(&region);
        for (int i = 0; i < 4; ++i)
            wartende.emplace_back([&] {
                Sync::RegionLock warte(&region);
                Sync::RegionLock wieder(&region);
                ++drin;
            });
        std::this_thread::sleep_for(kWeile);
        EXPECT_EQ(drin.load(), 0);
    }
    for (std::thread& t : wartende)
        t.join();
    EXPECT_EQ(drin.load(), 4);
}

TEST(SyncCriticalRegion, SerialisesUpdatesOfSeveralThreads)
{
    Sync::CriticalRegion region;
    EXPECT_EQ(ZaehleAufVierThreads(20000,
                                   [&](long& zaehler) {
                                       Sync::RegionLock sperre(&region);
                                       zaehler = zaehler + 1;
                                   }),
              80000);
}

TEST(SyncCriticalRegion, NullRegionIsHeldByNobody)
{
    Sync::RegionLock sperre(nullptr);
    Sync::RegionLock gemessen(nullptr, 1, "Datei", &Sync::RecordLockWait);
}

TEST(SyncSharedRegion, ReadersShareAndAWriterWaitsForBoth)
{
    Sync::SharedRegion region;
    std::atomic<int> leserDrin{0};
    std::atomic<bool> lesenEnde{false}, schreiberDrin{false};
    std::atomic<bool> freigabe[2] = {false, false};
    std::vector<std::thread> leser;
    for (int i = 0; i < 2; ++i)
        leser.emplace_back([&, i] {
            Sync::SharedRegionLock sperre(&region, 0);
            ++leserDrin;
            WarteAuf(freigabe[i]);
        });
    for (int i = 0; i < 500 && leserDrin.load() < 2; ++i)
        std::this_thread::sleep_for(10ms);
    ASSERT_EQ(leserDrin.load(), 2) << "beide Leser halten den Bereich zugleich";

    std::thread schreiber([&] {
        Sync::SharedRegionLock sperre(&region, Sync::SharedRegion::kExklusiv);
        schreiberDrin = true;
        WarteAuf(lesenEnde);
    });
    std::this_thread::sleep_for(kWeile);
    EXPECT_FALSE(schreiberDrin.load());
    freigabe[0] = true;
    leser[0].join();
    std::this_thread::sleep_for(kWeile);
    EXPECT_FALSE(schreiberDrin.load()) << "ein Leser hält noch";
    freigabe[1] = true;
    leser[1].join();
    EXPECT_TRUE(WarteAuf(schreiberDrin));

    // A reader arriving while the writer holds the region waits for it.
    EXPECT_TRUE(WartetAuf([&] { Sync::SharedRegionLock sperre(&region, 0); },
                          [&] {
                              lesenEnde = true;
                              schreiber.join();
                          }));
}

TEST(SyncSharedRegion, WritersExcludeEachOther)
{
    Sync::SharedRegion region;
    EXPECT_EQ(ZaehleAufVierThreads(5000,
                                   [&](long& zaehler) {
                                       Sync::SharedRegionLock sperre(&region, Sync::SharedRegion::kExklusiv);
                                       zaehler = zaehler + 1;
                                   }),
              20000);
}

TEST(SyncSemaphore, WaitBlocksUntilReleaseAndTheMaximumHolds)
{
    Sync::Semaphore semaphore(0, 1);
    EXPECT_TRUE(WartetAuf([&] { Sync::SemaphoreLock sperre(&semaphore); }, [&] { semaphore.Release(); }));
    // The lock gave its count back; a release beyond the maximum is lost.
    semaphore.Release();
    semaphore.Wait();
    EXPECT_TRUE(WartetAuf([&] { semaphore.Wait(); }, [&] { semaphore.Release(); }));
}

TEST(SyncSemaphore, CountsSeveralPermits)
{
    Sync::Semaphore semaphore(3, 3);
    for (int i = 0; i < 3; ++i)
        semaphore.Wait();
    EXPECT_TRUE(WartetAuf([&] { semaphore.Wait(); }, [&] { semaphore.Release(); }));
}

TEST(SyncCurrentTime, GivesSecondsAndMicroseconds)
{
    // Bounded by the same clock: time() is coarser and lags behind it at a
    // second boundary.
    int zeit[2] = {-1, -1};
    timeval vorher{};
    ::gettimeofday(&vorher, nullptr);
    EXPECT_EQ(Sync::CurrentTime(zeit, nullptr), 0);
    timeval nachher{};
    ::gettimeofday(&nachher, nullptr);
    EXPECT_GE(zeit[0], vorher.tv_sec);
    EXPECT_LE(zeit[0], nachher.tv_sec);
    EXPECT_GE(zeit[1], 0);
    EXPECT_LT(zeit[1], 1000000);
}

TEST(SyncContainer, IsOneInstanceForEveryThreadWithThreeSections)
{
    Verdil::SyncContainer* hier = Verdil::SyncContainer::Objekt();
    std::vector<Verdil::SyncContainer*> gesehen(4);
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&, i] { gesehen[i] = Verdil::SyncContainer::Objekt(); });
    for (auto& t : threads)
        t.join();
    for (auto* s : gesehen)
        EXPECT_EQ(s, hier);
    std::set<Sync::CriticalRegion*> const sektionen = {hier->GibSchemaSperre(), hier->GibDatenbestandSperre(),
                                                       hier->GibFachobjektSperre()};
    EXPECT_EQ(sektionen.size(), 3u);
    EXPECT_EQ(sektionen.count(nullptr), 0u);
}

TEST(SyncVerdilSynchronisierer, HoldsTheObjectLock)
{
    VerdilTest::ProbeObjekt* a = VerdilTest::ProbeObjekt::Erzeuge();
    auto sperre = std::make_unique<Verdil::VerdilSynchronisierer>();
    {
        Verdil::VerdilSynchronisierer nochmal; // re-entrant for the holder
    }
    EXPECT_TRUE(WartetAuf([a] { a->Referenziere(); }, [&] { sperre.reset(); }));
    a->Dereferenziere();
    a->Vernichte();
}
