// The set of live object addresses.

#include "platform/LebendeObjekte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <random>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

using Verdil::Plattform::LebendeObjekte;

namespace {

void const* Adresse(std::uintptr_t n)
{
    return reinterpret_cast<void const*>(n);
}

// Addresses far from the heap, so they cannot meet live kernel objects.
constexpr std::uintptr_t kBasis = std::uintptr_t{0x7A} << 40;

} // namespace

TEST(LebendeObjekte, EntersFindsAndRemoves)
{
    std::size_t const vorher = LebendeObjekte::GibAnzahl();
    void const* a = Adresse(kBasis + 16);
    EXPECT_FALSE(LebendeObjekte::Enthaelt(a));
    LebendeObjekte::TrageEin(a);
    EXPECT_TRUE(LebendeObjekte::Enthaelt(a));
    EXPECT_EQ(LebendeObjekte::GibAnzahl(), vorher + 1);
    LebendeObjekte::Entferne(a);
    EXPECT_FALSE(LebendeObjekte::Enthaelt(a));
    LebendeObjekte::Entferne(a); // absent: nothing happens
    EXPECT_EQ(LebendeObjekte::GibAnzahl(), vorher);

    LebendeObjekte::TrageEin(nullptr);
    EXPECT_FALSE(LebendeObjekte::Enthaelt(nullptr));
}

TEST(LebendeObjekte, PruefeRunsOnlyForLiveAddresses)
{
    void const* a = Adresse(kBasis + 32);
    auto const ja = [](void const*) { return true; };
    EXPECT_FALSE(LebendeObjekte::PruefeLebend(a, ja));
    LebendeObjekte::TrageEin(a);
    EXPECT_TRUE(LebendeObjekte::PruefeLebend(a, ja));
    EXPECT_FALSE(LebendeObjekte::PruefeLebend(a, [](void const*) { return false; }));
    LebendeObjekte::Entferne(a);
}

TEST(LebendeObjekte, StaysConsistentThroughGrowthAndShrinking)
{
    std::mt19937_64 zufall(7);
    std::set<std::uintptr_t> erwartet;
    std::vector<std::uintptr_t> alle;
    for (int i = 0; i < 200000; ++i) {
        std::uintptr_t const a = kBasis + (zufall() % (std::uintptr_t{1} << 32)) * 16 + 16;
        if (erwartet.insert(a).second) {
            LebendeObjekte::TrageEin(Adresse(a));
            alle.push_back(a);
        }
    }
    std::shuffle(alle.begin(), alle.end(), zufall);
    // Remove most, checking the rest after each wave.
    for (std::size_t i = 0; i < alle.size(); ++i) {
        if (i % 5 != 0) {
            LebendeObjekte::Entferne(Adresse(alle[i]));
            erwartet.erase(alle[i]);
        }
        if (i % 50000 == 0) {
            for (std::size_t j = 0; j < alle.size(); j += 97)
                ASSERT_EQ(LebendeObjekte::Enthaelt(Adresse(alle[j])), erwartet.count(alle[j]) == 1);
        }
    }
    for (std::uintptr_t a : alle)
        ASSERT_EQ(LebendeObjekte::Enthaelt(Adresse(a)), erwartet.count(a) == 1);
    for (std::uintptr_t a : erwartet)
        LebendeObjekte::Entferne(Adresse(a));
    for (std::uintptr_t a : alle)
        ASSERT_FALSE(LebendeObjekte::Enthaelt(Adresse(a)));
}

TEST(LebendeObjekte, AnAddressEnteredTwiceNeedsTwoRemovals)
{
    void const* a = Adresse(kBasis + 48);
    LebendeObjekte::TrageEin(a);
    LebendeObjekte::TrageEin(a);
    LebendeObjekte::Entferne(a);
    EXPECT_TRUE(LebendeObjekte::Enthaelt(a));
    LebendeObjekte::Entferne(a);
    EXPECT_FALSE(LebendeObjekte::Enthaelt(a));
}

TEST(LebendeObjekte, SeveralThreadsEnterAndRemoveTheirOwnAddresses)
{
    std::vector<std::thread> threads;
    std::vector<int> fehler(8, 0);
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([t, &fehler] {
            std::uintptr_t const basis = kBasis + (static_cast<std::uintptr_t>(t + 1) << 32);
            for (int runde = 0; runde < 4; ++runde) {
                for (std::uintptr_t i = 1; i <= 20000; ++i)
                    LebendeObjekte::TrageEin(Adresse(basis + i * 16));
                for (std::uintptr_t i = 1; i <= 20000; ++i) {
                    fehler[t] += !LebendeObjekte::Enthaelt(Adresse(basis + i * 16));
                    LebendeObjekte::Entferne(Adresse(basis + i * 16));
                }
            }
            fehler[t] += LebendeObjekte::Enthaelt(Adresse(basis + 16));
        });
    for (auto& t : threads)
        t.join();
    for (int f : fehler)
        EXPECT_EQ(f, 0);
}

// Addresses the bits cannot hold (not 8-aligned, above the 48-bit user space)
// behave like any other, entries counted as often as they were made.
TEST(LebendeObjekte, UnusualAddressesAreKeptLikeOthers)
{
    struct Fall {
        char const* name;
        std::uintptr_t adresse;
    };
    Fall const faelle[] = {
        {"aligned", kBasis + 64},
        {"odd", kBasis + 65},
        {"four-aligned", kBasis + 68},
        {"above 48 bits", std::uintptr_t{0xFFFF} << 48 | 0x40},
        {"top of the space", ~std::uintptr_t{7}},
    };
    for (Fall const& fall : faelle) {
        SCOPED_TRACE(fall.name);
        void const* a = Adresse(fall.adresse);
        std::size_t const vorher = LebendeObjekte::GibAnzahl();
        EXPECT_FALSE(LebendeObjekte::Enthaelt(a));
        LebendeObjekte::TrageEin(a);
        LebendeObjekte::TrageEin(a);
        EXPECT_TRUE(LebendeObjekte::Enthaelt(a));
        EXPECT_TRUE(LebendeObjekte::PruefeLebend(a, nullptr));
        EXPECT_EQ(LebendeObjekte::GibAnzahl(), vorher + 2);
        // Neighbours stay out.
        EXPECT_FALSE(LebendeObjekte::Enthaelt(Adresse(fall.adresse + 8)));
        EXPECT_FALSE(LebendeObjekte::Enthaelt(Adresse(fall.adresse - 8)));
        LebendeObjekte::Entferne(a);
        EXPECT_TRUE(LebendeObjekte::Enthaelt(a));
        LebendeObjekte::Entferne(a);
        EXPECT_FALSE(LebendeObjekte::Enthaelt(a));
        EXPECT_EQ(LebendeObjekte::GibAnzahl(), vorher);
    }
}

// Adjacent 8-byte granules are separate entries: one address in the middle of a
// live object's neighbour never counts as live.
TEST(LebendeObjekte, NeighbouringGranulesAreIndependent)
{
    std::uintptr_t const basis = kBasis + (std::uintptr_t{1} << 20);
    for (std::uintptr_t i = 0; i < 256; i += 2)
        LebendeObjekte::TrageEin(Adresse(basis + i * 8));
    for (std::uintptr_t i = 0; i < 256; ++i)
        ASSERT_EQ(LebendeObjekte::Enthaelt(Adresse(basis + i * 8)), i % 2 == 0) << i;
    for (std::uintptr_t i = 0; i < 256; i += 2)
        LebendeObjekte::Entferne(Adresse(basis + i * 8));
    for (std::uintptr_t i = 0; i < 256; ++i)
        ASSERT_FALSE(LebendeObjekte::Enthaelt(Adresse(basis + i * 8))) << i;
}

// A check reads the object only while it is live: a removal waits for a check
// under way, so the check never sees the object's memory given back. Here the
// "object" is a word that the remover marks as freed right after Entferne.
TEST(LebendeObjekte, ACheckNeverSeesTheObjectFreed)
{
    constexpr uint64_t kLebt = 0x4C454254;
    constexpr uint64_t kFrei = 0xDEADDEAD;
    static std::atomic<uint64_t> s_Objekt{kFrei};
    static std::atomic<bool> s_bFehler{false};
    std::atomic<bool> fertig{false};
    void const* a = &s_Objekt;

    std::thread pruefer([&] {
        while (!fertig.load()) {
            LebendeObjekte::PruefeLebend(a, [](void const*) {
                if (s_Objekt.load() != kLebt)
                    s_bFehler.store(true);
                return true;
            });
        }
    });
    for (int i = 0; i < 200000; ++i) {
        s_Objekt.store(kLebt);
        LebendeObjekte::TrageEin(a);
        LebendeObjekte::Entferne(a);
        s_Objekt.store(kFrei);
    }
    fertig.store(true);
    pruefer.join();
    EXPECT_FALSE(s_bFehler.load());
    EXPECT_FALSE(LebendeObjekte::Enthaelt(a));
}

namespace {

// Ranges stay for the process, so each test takes leaves of its own, far from
// the addresses the other tests use.
std::uintptr_t Bereichsbasis(unsigned int n)
{
    return kBasis + (std::uintptr_t{0x20} << 36) + (std::uintptr_t{n} << 24);
}

} // namespace

// A slot's start is live while its object is entered; every other address of
// the range, inside a slot or in the room behind the last one, keeps to the
// ledger and so behaves like any other address.
TEST(LebendeObjekteBereich, SlotStartsCarryMarksOtherAddressesTheLedger)
{
    std::uintptr_t const anfang = Bereichsbasis(1) + 8;
    constexpr std::size_t kSchritt = 56;
    constexpr std::size_t kAnzahl = 1000;
    LebendeObjekte::TrageBereichEin(Adresse(anfang), kSchritt, kAnzahl);
    std::size_t const vorher = LebendeObjekte::GibAnzahl();
    auto const platz = [&](std::size_t i) { return Adresse(anfang + i * kSchritt); };

    for (std::size_t i : {0u, 5u, 999u})
        LebendeObjekte::TrageEin(platz(i));
    EXPECT_EQ(LebendeObjekte::GibAnzahl(), vorher + 3);
    for (std::size_t i = 0; i < kAnzahl; ++i) {
        ASSERT_EQ(LebendeObjekte::Enthaelt(platz(i)), i == 0 || i == 5 || i == 999) << i;
        for (std::size_t versatz = 8; versatz < kSchritt; versatz += 8)
            ASSERT_FALSE(LebendeObjekte::Enthaelt(Adresse(anfang + i * kSchritt + versatz))) << i;
    }
    EXPECT_TRUE(LebendeObjekte::PruefeLebend(platz(5), [](void const*) { return true; }));
    EXPECT_FALSE(LebendeObjekte::PruefeLebend(platz(6), [](void const*) { return true; }));

    // Inside a slot, before the first and behind the last: entered like others.
    for (std::uintptr_t a : {anfang + 5 * kSchritt + 16, anfang - 8, anfang + kAnzahl * kSchritt}) {
        LebendeObjekte::TrageEin(Adresse(a));
        EXPECT_TRUE(LebendeObjekte::Enthaelt(Adresse(a))) << a - anfang;
        LebendeObjekte::Entferne(Adresse(a));
        EXPECT_FALSE(LebendeObjekte::Enthaelt(Adresse(a))) << a - anfang;
    }
    EXPECT_TRUE(LebendeObjekte::Enthaelt(platz(5)));

    // A slot entered twice needs two removals.
    LebendeObjekte::TrageEin(platz(5));
    LebendeObjekte::Entferne(platz(5));
    EXPECT_TRUE(LebendeObjekte::Enthaelt(platz(5)));
    for (std::size_t i : {0u, 5u, 999u})
        LebendeObjekte::Entferne(platz(i));
    for (std::size_t i = 0; i < kAnzahl; ++i)
        ASSERT_FALSE(LebendeObjekte::Enthaelt(platz(i))) << i;
    EXPECT_EQ(LebendeObjekte::GibAnzahl(), vorher);
}

// The slot of an address comes from a multiplication by the stride's reciprocal:
// every slot start of the longest range of each stride is found, and no address
// between two starts.
TEST(LebendeObjekteBereich, EverySlotOfTheLongestRangeIsFound)
{
    std::size_t const schritte[] = {8, 24, 40, 56, 72, 88, 200, 1000, 4088, 4096};
    unsigned int n = 2;
    for (std::size_t schritt : schritte) {
        SCOPED_TRACE(schritt);
        std::uintptr_t const anfang = Bereichsbasis(n++);
        std::size_t const anzahl = (std::size_t{1} << 20) / schritt;
        LebendeObjekte::TrageBereichEin(Adresse(anfang), schritt, anzahl);
        for (std::size_t i = 0; i < anzahl; ++i)
            LebendeObjekte::TrageEin(Adresse(anfang + i * schritt));
        for (std::uintptr_t a = anfang; a < anfang + anzahl * schritt; a += 8)
            ASSERT_EQ(LebendeObjekte::Enthaelt(Adresse(a)), (a - anfang) % schritt == 0) << a - anfang;
        for (std::size_t i = 0; i < anzahl; ++i)
            LebendeObjekte::Entferne(Adresse(anfang + i * schritt));
        for (std::uintptr_t a = anfang; a < anfang + anzahl * schritt; a += schritt)
            ASSERT_FALSE(LebendeObjekte::Enthaelt(Adresse(a)));
    }
}

TEST(LebendeObjekteBereich, RangesItCannotHoldAreRefused)
{
    struct Fall {
        char const* name;
        std::uintptr_t anfang;
        std::size_t schritt;
        std::size_t anzahl;
    };
    std::uintptr_t const basis = Bereichsbasis(40);
    Fall const faelle[] = {
        {"null", 0, 56, 10},
        {"no slots", basis, 56, 0},
        {"stride not a multiple of 8", basis, 52, 10},
        {"stride too wide", basis, 4104, 10},
        {"longer than 1 MiB", basis, 56, (std::size_t{1} << 20) / 56 + 1},
        {"start not 8-aligned", basis + 4, 56, 10},
        {"above 48 bits", std::uintptr_t{1} << 48, 56, 10},
    };
    for (Fall const& fall : faelle)
        EXPECT_THROW(LebendeObjekte::TrageBereichEin(Adresse(fall.anfang), fall.schritt, fall.anzahl),
                     std::invalid_argument)
            << fall.name;
}

// Leaves that held entries before their memory became a range give way to it;
// what stood there is no longer found, the range's slots are.
TEST(LebendeObjekteBereich, ARangeTakesOverTheLeavesOfItsMemory)
{
    std::uintptr_t const anfang = Bereichsbasis(41);
    LebendeObjekte::TrageEin(Adresse(anfang + 64));
    LebendeObjekte::Entferne(Adresse(anfang + 64));
    LebendeObjekte::TrageBereichEin(Adresse(anfang), 64, 256);
    EXPECT_FALSE(LebendeObjekte::Enthaelt(Adresse(anfang + 64)));
    LebendeObjekte::TrageEin(Adresse(anfang + 64));
    EXPECT_TRUE(LebendeObjekte::Enthaelt(Adresse(anfang + 64)));
    LebendeObjekte::Entferne(Adresse(anfang + 64));
    EXPECT_FALSE(LebendeObjekte::Enthaelt(Adresse(anfang + 64)));
}

// Entering a row of addresses at once is entering them one by one: in a range
// (its marks written together, four a step and the rest), with a slot entered
// already at either end or between, with a stride not the range's, across the
// range's end and outside any range.
TEST(LebendeObjekteBereich, ARowEntersAsItsAddressesOneByOne)
{
    constexpr std::size_t kSchritt = 24;
    constexpr std::size_t kAnzahl = 100;
    struct Fall {
        char const* name;
        bool bereich;
        std::size_t ab;      // first slot of the row
        std::size_t schritt; // of the row
        std::size_t anzahl;
        std::size_t schonDa; // slot entered before, or kAnzahl for none
    };
    Fall const faelle[] = {
        {"slots of a range", true, 3, kSchritt, 13, kAnzahl},
        {"one slot", true, 0, kSchritt, 1, kAnzahl},
        {"up to the last slot", true, kAnzahl - 13, kSchritt, 13, kAnzahl},
        {"a slot entered already", true, 3, kSchritt, 13, 9},
        {"the first slot entered already", true, 3, kSchritt, 13, 3},
        {"the last slot entered already", true, 3, kSchritt, 13, 15},
        {"four slots", true, 3, kSchritt, 4, kAnzahl},
        {"three slots", true, 3, kSchritt, 3, kAnzahl},
        {"every other slot", true, 3, 2 * kSchritt, 13, kAnzahl},
        {"across the end", true, kAnzahl - 5, kSchritt, 13, kAnzahl},
        {"no range", false, 3, kSchritt, 13, 9},
        {"empty", true, 3, kSchritt, 0, kAnzahl},
    };
    unsigned int n = 50;
    for (Fall const& fall : faelle) {
        SCOPED_TRACE(fall.name);
        std::uintptr_t const reihe = Bereichsbasis(n++);
        std::uintptr_t const einzeln = Bereichsbasis(n++);
        for (std::uintptr_t anfang : {reihe, einzeln}) {
            if (fall.bereich)
                LebendeObjekte::TrageBereichEin(Adresse(anfang), kSchritt, kAnzahl);
            if (fall.schonDa < kAnzahl)
                LebendeObjekte::TrageEin(Adresse(anfang + fall.schonDa * kSchritt));
        }
        std::size_t const vorher = LebendeObjekte::GibAnzahl();
        LebendeObjekte::TrageReiheEin(Adresse(reihe + fall.ab * kSchritt), fall.schritt, fall.anzahl);
        std::size_t const nachReihe = LebendeObjekte::GibAnzahl();
        for (std::size_t i = 0; i < fall.anzahl; ++i)
            LebendeObjekte::TrageEin(Adresse(einzeln + fall.ab * kSchritt + i * fall.schritt));
        EXPECT_EQ(nachReihe - vorher, fall.anzahl);
        EXPECT_EQ(LebendeObjekte::GibAnzahl() - nachReihe, fall.anzahl);
        std::size_t const ende = (kAnzahl + 20) * kSchritt;
        auto const gleich = [&] {
            for (std::size_t versatz = 0; versatz < ende; versatz += 8)
                if (LebendeObjekte::Enthaelt(Adresse(reihe + versatz)) !=
                    LebendeObjekte::Enthaelt(Adresse(einzeln + versatz)))
                    return false;
            return true;
        };
        EXPECT_TRUE(gleich());
        // Each entry needs its own removal, the one made before included.
        for (std::uintptr_t anfang : {reihe, einzeln})
            for (std::size_t i = 0; i < fall.anzahl; ++i)
                LebendeObjekte::Entferne(Adresse(anfang + fall.ab * kSchritt + i * fall.schritt));
        EXPECT_TRUE(gleich());
        EXPECT_EQ(LebendeObjekte::GibAnzahl(), vorher);
        for (std::uintptr_t anfang : {reihe, einzeln})
            if (fall.schonDa < kAnzahl) {
                EXPECT_TRUE(LebendeObjekte::Enthaelt(Adresse(anfang + fall.schonDa * kSchritt)));
                LebendeObjekte::Entferne(Adresse(anfang + fall.schonDa * kSchritt));
            }
        for (std::size_t versatz = 0; versatz < ende; versatz += 8)
            ASSERT_FALSE(LebendeObjekte::Enthaelt(Adresse(reihe + versatz))) << versatz;
    }
}
