// The conditional locks: LockingConditional follows the environment's threading
// switch and level, ConditionalLock the process-wide switch of the XML toolkit.

#include "LockingConditional.h"
#include "Sync.h"
#include "SyncContainer.h"
#include "Umgebung.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace std::chrono_literals;
using Verdil::LockingConditional;
using Verdil::Umgebung;

namespace {

// Shows when a conditional guard takes its lock and when it lets the caller pass without one. The
// fixture sets the two static switches of Umgebung through Schalte and restores them after each
// test. HaeltSperre tells what a guard decided, and second threads show whether the lock really
// shuts others out. A thread that has not got through after kWarten counts as blocked. The last
// test does the same for Sync::ConditionalLock, whose switch EnableLocking sets.
constexpr auto kWarten = 100ms;

class SyncLockingConditional : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_bThreading = Umgebung::m_bThreading;
        m_nStufe = Umgebung::m_nThreadingLevel;
    }
    void TearDown() override
    {
        Umgebung::m_bThreading = m_bThreading;
        Umgebung::m_nThreadingLevel = m_nStufe;
    }
    static void Schalte(bool an, int stufe)
    {
        Umgebung::m_bThreading = an;
        Umgebung::m_nThreadingLevel = stufe;
    }
    // Whether a second thread gets through a guard of the level on the section
    // while this thread holds one.
    static bool ZweiterKommtDurch(Sync::CriticalRegion* sektion, int stufe)
    {
        std::atomic<bool> durch{false};
        // Declared outside the block so that it can be joined after erster has gone; a join inside
        // would hang when the thread waits for the section.
        std::thread zweiter;
        bool ergebnis = false;
        {
            LockingConditional erster(sektion, stufe, __LINE__, __FILE__);
            zweiter = std::thread([sektion, stufe, &durch] {
                LockingConditional sperre(sektion, stufe, __LINE__, __FILE__);
                durch = true;
            });
            std::this_thread::sleep_for(kWarten);
            // Read while erster still holds its guard. Once it has gone the thread gets through in
            // either case, and the flag would say nothing.
            ergebnis = durch.load();
        }
        zweiter.join();
        return ergebnis;
    }
    bool m_bThreading = false;
    int m_nStufe = 1;
};

} // namespace

TEST_F(SyncLockingConditional, EngagesOnlyWithThreadingOnAndTheLevelWithinRange)
{
    Sync::CriticalRegion* sektion = Verdil::SyncContainer::Objekt()->GibDatenbestandSperre();
    // A guard engages when threading is on and its level is not above the set one. {true, 1, 2}
    // asks for level 2 at a setting of 1 and takes nothing, {true, 3, 3} engages. With a setting
    // of -1 even level 0 stays without lock.
    struct Fall {
        bool threading;
        int eingestellt;
        int stufe;
        bool greift;
    } const faelle[] = {
        {false, 1, 1, false}, {false, 5, 0, false}, {true, 1, 1, true}, {true, 1, 0, true},
        {true, 1, 2, false},  {true, 0, 1, false},  {true, 3, 3, true}, {true, -1, 0, false},
    };
    for (Fall const& f : faelle) {
        Schalte(f.threading, f.eingestellt);
        LockingConditional sektionssperre(sektion, f.stufe, __LINE__, __FILE__);
        // The form without a region works on a global one, and true asks for it exclusively. Both
        // guards go at the end of the pass, before Schalte sets the next case.
        LockingConditional exklusiv(f.stufe, true, __LINE__, __FILE__);
        EXPECT_EQ(sektionssperre.HaeltSperre(), f.greift)
            << f.threading << " " << f.eingestellt << " " << f.stufe;
        EXPECT_EQ(exklusiv.HaeltSperre(), f.greift);
    }
}

TEST_F(SyncLockingConditional, SerialisesTwoThreadsOnlyWhenEngaged)
{
    Sync::CriticalRegion sektion;
    Schalte(false, 1);
    EXPECT_TRUE(ZweiterKommtDurch(&sektion, 1));
    Schalte(true, 1);
    EXPECT_FALSE(ZweiterKommtDurch(&sektion, 1));
    // Level 2 lies above the set 1, so neither guard locks and the second thread passes.
    EXPECT_TRUE(ZweiterKommtDurch(&sektion, 2));
    Schalte(true, 0);
    EXPECT_TRUE(ZweiterKommtDurch(&sektion, 1));
}

TEST_F(SyncLockingConditional, NestedGuardsOnOneSectionReenter)
{
    Schalte(true, 1);
    Sync::CriticalRegion* sektion = Verdil::SyncContainer::Objekt()->GibSchemaSperre();
    LockingConditional aussen(sektion, 1, __LINE__, __FILE__);
    // The same thread enters a section it already holds; without re-entry the test would hang
    // here.
    LockingConditional innen(sektion, 1, __LINE__, __FILE__);
    EXPECT_TRUE(innen.HaeltSperre());
}

TEST_F(SyncLockingConditional, NullSectionOrRegionTakesNothing)
{
    Schalte(true, 1);
    // The cast names the pointer type and so picks the overload under test.
    LockingConditional sektion(static_cast<Sync::CriticalRegion*>(nullptr), 1, __LINE__, __FILE__);
    LockingConditional region(static_cast<Sync::SharedRegion*>(nullptr), 1);
    EXPECT_FALSE(sektion.HaeltSperre());
    EXPECT_FALSE(region.HaeltSperre());
}

TEST_F(SyncLockingConditional, SharedFormsLetReadersTogetherAndKeepAWriterOut)
{
    Schalte(true, 1);
    Sync::SharedRegion region;
    std::atomic<bool> leser{false}, schreiber{false};
    std::thread schreibend;
    {
        LockingConditional erster(&region, 1);
        // A fatal check is possible here because no thread is running yet. Once schreibend has
        // started, leaving without a join would end the process.
        ASSERT_TRUE(erster.HaeltSperre());
        std::thread zweiterLeser([&] {
            LockingConditional sperre(&region, 1);
            leser = true;
        });
        // Joined while erster still holds the region: if readers shut each other out, this would
        // hang instead of failing.
        zweiterLeser.join();
        EXPECT_TRUE(leser.load());
        schreibend = std::thread([&] {
            // The writer locks the region directly, independent of the switches.
            Sync::SharedRegionLock sperre(&region, Sync::SharedRegion::kExklusiv);
            schreiber = true;
        });
        std::this_thread::sleep_for(kWarten);
        EXPECT_FALSE(schreiber.load());
        // The global shared form holds the global reader/writer region.
        LockingConditional global(1, false, __LINE__, __FILE__);
        EXPECT_TRUE(global.HaeltSperre());
    }
    schreibend.join();
    EXPECT_TRUE(schreiber.load());
}

TEST_F(SyncLockingConditional, SwitchChangedWhileHeldStillReleases)
{
    Sync::CriticalRegion sektion;
    Schalte(true, 1);
    {
        LockingConditional sperre(&sektion, 1, __LINE__, __FILE__);
        // The guard has to remember that it took the section. If it asked the switch again at its
        // end, it would find it off and leave the section held.
        Schalte(false, 1);
    }
    Schalte(true, 1);
    std::atomic<bool> durch{false};
    // It takes another thread to show the release, since the section is re-entrant and would let
    // this one in even while still held.
    std::thread anderer([&] {
        LockingConditional sperre(&sektion, 1, __LINE__, __FILE__);
        durch = true;
    });
    anderer.join();
    EXPECT_TRUE(durch.load());
}

TEST(SyncConditionalLock, FollowsTheProcessWideSwitch)
{
    // EnableLocking returns the former setting, which the end of the test puts back.
    bool const vorher = Sync::EnableLocking(false);
    Sync::CriticalRegion region;
    Sync::SharedRegion geteilt;
    {
        Sync::ConditionalLock aus(&region, __LINE__, __FILE__);
        Sync::ConditionalLock ausGeteilt(&geteilt);
        EXPECT_FALSE(aus.HaeltSperre());
        EXPECT_FALSE(ausGeteilt.HaeltSperre());
    }
    // The first call reports the false set above, the second the true set by the first.
    EXPECT_FALSE(Sync::EnableLocking(true));
    EXPECT_TRUE(Sync::EnableLocking(true));
    EXPECT_TRUE(Sync::IsLockingEnabled());
    {
        Sync::ConditionalLock an(&region, __LINE__, __FILE__);
        Sync::ConditionalLock anGeteilt(&geteilt);
        Sync::ConditionalLock ohne(static_cast<Sync::CriticalRegion*>(nullptr), __LINE__, __FILE__);
        EXPECT_TRUE(an.HaeltSperre());
        EXPECT_TRUE(anGeteilt.HaeltSperre());
        EXPECT_FALSE(ohne.HaeltSperre());
        // Switched off meanwhile: the guards still release what they hold.
        Sync::EnableLocking(false);
    }
    std::atomic<bool> durch{false};
    std::thread anderer([&] {
        // The exclusive form is needed here, as a shared lock left behind would let another reader
        // in unnoticed.
        Sync::SharedRegionLock sperre(&geteilt, Sync::SharedRegion::kExklusiv);
        Sync::RegionLock bereich(&region);
        durch = true;
    });
    anderer.join();
    EXPECT_TRUE(durch.load());
    Sync::EnableLocking(vorher);
}
