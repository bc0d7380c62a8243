// The huge-page chunks: aligned, writable, zero when asked, kept for the next
// request of their length up to the limit, advised as the switch says, and
// safe to take and give back from several threads.

#include "platform/Grossseiten.h"
#include "platform/Grossseitenarena.h"
#include "platform/Grossseitenvorrat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using Verdil::Plattform::GibGrossseiten;
using Verdil::Plattform::Grossseitenarena;
using Verdil::Plattform::Grossseitenvorrat;
using Verdil::Plattform::kGrossseite;
using Verdil::Plattform::SetzeGrossseiten;

namespace {

bool Ausgerichtet(void const* p)
{
    return reinterpret_cast<std::uintptr_t>(p) % kGrossseite == 0;
}

// The flags the kernel shows for the mapping that holds the address ("hg":
// advised for huge pages, "nh": advised against them).
std::set<std::string> Abbildungsflaggen(void const* adresse)
{
    auto const a = reinterpret_cast<std::uintptr_t>(adresse);
    std::ifstream smaps("/proc/self/smaps");
    std::string zeile;
    bool drin = false;
    while (std::getline(smaps, zeile)) {
        unsigned long von = 0, bis = 0;
        if (std::sscanf(zeile.c_str(), "%lx-%lx ", &von, &bis) == 2 && zeile.find(':') != 5) {
            drin = a >= von && a < bis;
            continue;
        }
        if (drin && zeile.rfind("VmFlags:", 0) == 0) {
            std::istringstream flaggen(zeile.substr(8));
            std::set<std::string> ergebnis;
            for (std::string f; flaggen >> f;)
                ergebnis.insert(f);
            return ergebnis;
        }
    }
    return {};
}

// Restores the switch and empties the kept chunks, so that the cases do not
// see each other's chunks.
struct GrossseitenvorratTest : ::testing::Test {
    void SetUp() override
    {
        m_bVorher = GibGrossseiten();
        Grossseitenvorrat::Leere();
    }
    void TearDown() override
    {
        SetzeGrossseiten(m_bVorher);
        Grossseitenvorrat::Leere();
    }
    bool m_bVorher = true;
};

} // namespace

TEST_F(GrossseitenvorratTest, ChunksAreAlignedWholeAndZeroWhenAsked)
{
    for (std::size_t laenge : {std::size_t{1}, kGrossseite - 1, kGrossseite, kGrossseite + 1, 3 * kGrossseite}) {
        auto* chunk = static_cast<unsigned char*>(Grossseitenvorrat::Hole(laenge, true));
        ASSERT_NE(chunk, nullptr) << laenge;
        EXPECT_TRUE(Ausgerichtet(chunk)) << laenge;
        std::size_t const ganz = (laenge + kGrossseite - 1) / kGrossseite * kGrossseite;
        EXPECT_EQ(chunk[0], 0) << laenge;
        EXPECT_EQ(chunk[ganz - 1], 0) << laenge;
        std::memset(chunk, 0xAB, ganz);
        Grossseitenvorrat::Gib(chunk, laenge);
        // Taken again zeroed: what the last user left is gone.
        auto* wieder = static_cast<unsigned char*>(Grossseitenvorrat::Hole(laenge, true));
        ASSERT_EQ(wieder, chunk) << laenge;
        bool null = true;
        for (std::size_t i = 0; i < ganz; i += 4093)
            null = null && wieder[i] == 0;
        EXPECT_TRUE(null && wieder[ganz - 1] == 0) << laenge;
        Grossseitenvorrat::Gib(wieder, laenge);
    }
    Grossseitenvorrat::Gib(nullptr, kGrossseite);
}

TEST_F(GrossseitenvorratTest, KeepsChunksUpToTheLimitAndReusesOnlyEqualLengths)
{
    std::vector<void*> chunks;
    std::size_t const anzahl = Grossseitenvorrat::kVorhalt / kGrossseite + 2;
    for (std::size_t i = 0; i < anzahl; ++i)
        chunks.push_back(Grossseitenvorrat::Hole(kGrossseite, false));
    for (void* chunk : chunks)
        Grossseitenvorrat::Gib(chunk, kGrossseite);
    EXPECT_EQ(Grossseitenvorrat::GibVorgehalten(), Grossseitenvorrat::kVorhalt);

    // A chunk of another length is made anew; one of the kept length is reused,
    // not written over.
    void* doppelt = Grossseitenvorrat::Hole(2 * kGrossseite, false);
    EXPECT_EQ(std::set<void*>(chunks.begin(), chunks.end()).count(doppelt), 0u);
    EXPECT_EQ(Grossseitenvorrat::GibVorgehalten(), Grossseitenvorrat::kVorhalt);
    static_cast<char*>(chunks[0])[0] = 'x';
    void* wieder = Grossseitenvorrat::Hole(kGrossseite, false);
    EXPECT_NE(std::set<void*>(chunks.begin(), chunks.end()).count(wieder), 0u);
    EXPECT_EQ(Grossseitenvorrat::GibVorgehalten(), Grossseitenvorrat::kVorhalt - kGrossseite);
    Grossseitenvorrat::Gib(wieder, kGrossseite);
    Grossseitenvorrat::Gib(doppelt, 2 * kGrossseite);
    Grossseitenvorrat::Leere();
    EXPECT_EQ(Grossseitenvorrat::GibVorgehalten(), 0u);
}

TEST_F(GrossseitenvorratTest, SwitchDecidesTheAdvice)
{
    for (bool an : {true, false, true}) {
        SetzeGrossseiten(an);
        EXPECT_EQ(GibGrossseiten(), an);
        void* chunk = Grossseitenvorrat::Hole(kGrossseite, false);
        ASSERT_NE(chunk, nullptr);
        std::set<std::string> const flaggen = Abbildungsflaggen(chunk);
        // Kernels without huge pages refuse the advice: the chunk stays
        // ordinary memory and usable.
        if (!flaggen.empty() && (flaggen.count("hg") != 0 || flaggen.count("nh") != 0)) {
            EXPECT_EQ(flaggen.count("hg"), an ? 1u : 0u);
            EXPECT_EQ(flaggen.count("nh"), an ? 0u : 1u);
        }
        static_cast<char*>(chunk)[kGrossseite - 1] = 1;
        // Kept and taken again, the chunk follows the switch of the moment.
        Grossseitenvorrat::Gib(chunk, kGrossseite);
        SetzeGrossseiten(!an);
        void* wieder = Grossseitenvorrat::Hole(kGrossseite, false);
        EXPECT_EQ(wieder, chunk);
        std::set<std::string> const jetzt = Abbildungsflaggen(wieder);
        if (jetzt.count("hg") != 0 || jetzt.count("nh") != 0) {
            EXPECT_EQ(jetzt.count("hg"), an ? 0u : 1u);
        }
        Grossseitenvorrat::Gib(wieder, kGrossseite);
    }
}

TEST_F(GrossseitenvorratTest, ThreadsTakeDistinctChunks)
{
    constexpr int kFaeden = 8;
    constexpr int kRunden = 50;
    std::vector<std::vector<std::uintptr_t>> gesehen(kFaeden);
    std::vector<std::thread> faeden;
    for (int f = 0; f < kFaeden; ++f) {
        faeden.emplace_back([f, &gesehen] {
            for (int r = 0; r < kRunden; ++r) {
                auto* chunk = static_cast<unsigned char*>(Grossseitenvorrat::Hole(kGrossseite, false));
                if (chunk == nullptr)
                    continue;
                // Two threads holding one chunk would see the other's mark.
                std::memset(chunk, f, 4096);
                std::this_thread::yield();
                bool eigen = true;
                for (int i = 0; i < 4096; ++i)
                    eigen = eigen && chunk[i] == f;
                gesehen[f].push_back(eigen ? 1 : 0);
                Grossseitenvorrat::Gib(chunk, kGrossseite);
            }
        });
    }
    for (std::thread& t : faeden)
        t.join();
    for (int f = 0; f < kFaeden; ++f) {
        EXPECT_EQ(gesehen[f].size(), static_cast<std::size_t>(kRunden)) << f;
        for (std::uintptr_t eigen : gesehen[f])
            EXPECT_EQ(eigen, 1u) << f;
    }
    EXPECT_LE(Grossseitenvorrat::GibVorgehalten(), Grossseitenvorrat::kVorhalt);
}

TEST_F(GrossseitenvorratTest, ArenaPiecesAreDisjointAndGoBackWithIt)
{
    struct Fall {
        std::size_t laenge;
        int anzahl;
    };
    {
        Grossseitenarena arena;
        std::vector<std::pair<unsigned char*, std::size_t>> stuecke;
        // Small pieces share chunks, large ones get their own, a zero-length
        // one still gets an address.
        for (Fall const& fall : {Fall{48 * 1024, 100}, Fall{1, 3}, Fall{0, 2}, Fall{kGrossseite / 2, 2},
                                 Fall{3 * kGrossseite + 5, 1}}) {
            for (int i = 0; i < fall.anzahl; ++i) {
                auto* stueck = static_cast<unsigned char*>(arena.Hole(fall.laenge));
                ASSERT_NE(stueck, nullptr);
                EXPECT_EQ(reinterpret_cast<std::uintptr_t>(stueck) % alignof(std::max_align_t), 0u);
                std::memset(stueck, static_cast<int>(stuecke.size() & 0xFF), fall.laenge);
                stuecke.emplace_back(stueck, fall.laenge);
            }
        }
        for (std::size_t i = 0; i < stuecke.size(); ++i)
            if (stuecke[i].second != 0) {
                EXPECT_EQ(stuecke[i].first[0], i & 0xFF) << i;
                EXPECT_EQ(stuecke[i].first[stuecke[i].second - 1], i & 0xFF) << i;
            }
        Grossseitenarena bewegt(std::move(arena));
        arena = Grossseitenarena();
    }
#if !defined(__SANITIZE_ADDRESS__)
    // The chunks went back to the store, for the next pool.
    EXPECT_GT(Grossseitenvorrat::GibVorgehalten(), 0u);
#endif
}
