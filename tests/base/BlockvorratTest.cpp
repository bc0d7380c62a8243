// The store of fixed-size blocks: blocks come back for reuse, travel between
// threads, and a thread's end hands its free blocks to the others.

#include "base/Blockvorrat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <utility>
#include <vector>

using namespace Verdil;

namespace {

// Each test uses a size of its own, so that no store carries state from another.
template <std::size_t G>
std::vector<void*> Hole(std::size_t anzahl)
{
    std::vector<void*> bloecke;
    for (std::size_t i = 0; i < anzahl; ++i) {
        void* b = Blockvorrat<G>::Hole();
        std::memset(b, 0xAB, G); // the whole block is the caller's
        bloecke.push_back(b);
    }
    return bloecke;
}

template <std::size_t G>
void Gib(std::vector<void*> const& bloecke)
{
    for (void* b : bloecke)
        Blockvorrat<G>::Gib(b);
}

// Every block handed out has come back (the figures exist only where the store is on).
template <std::size_t G>
void ErwarteAllesZurueck()
{
#ifndef VERDIL_BLOCKVORRAT_AUS
    EXPECT_EQ(Blockvorrat<G>::GibBelegt(), 0u);
#endif
}

} // namespace

TEST(Blockvorrat, BlocksAreDistinctAlignedAndCounted)
{
    constexpr std::size_t G = 40;
    std::vector<void*> const bloecke = Hole<G>(5000);
    std::set<void*> const verschieden(bloecke.begin(), bloecke.end());
    EXPECT_EQ(verschieden.size(), bloecke.size());
    for (void* b : bloecke)
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b) % alignof(void*), 0u);
#ifndef VERDIL_BLOCKVORRAT_AUS
    EXPECT_EQ(Blockvorrat<G>::GibBelegt(), 5000 * G);
    EXPECT_GE(Blockvorrat<G>::GibReserviert(), 5000 * G);
#endif
    Gib<G>(bloecke);
    ErwarteAllesZurueck<G>();
}

TEST(Blockvorrat, GivenBackBlocksAreReusedBeforeNewSlabs)
{
    constexpr std::size_t G = 48;
    Gib<G>(Hole<G>(10000));
    std::size_t const reserviert = Blockvorrat<G>::GibReserviert();
    std::vector<void*> const wieder = Hole<G>(10000);
    EXPECT_EQ(Blockvorrat<G>::GibReserviert(), reserviert);
    Gib<G>(wieder);
}

// A slab is cut in batches: the blocks still come in address order, and a block
// given back in between is the next one handed out.
TEST(Blockvorrat, ASlabIsHandedOutInOrderAndAGivenBackBlockFirst)
{
#ifndef VERDIL_BLOCKVORRAT_AUS
    constexpr std::size_t G = 56;
    std::vector<void*> bloecke = Hole<G>(150);
    for (std::size_t i = 1; i < bloecke.size(); ++i)
        ASSERT_EQ(static_cast<char*>(bloecke[i]) - static_cast<char*>(bloecke[i - 1]),
                  static_cast<std::ptrdiff_t>(G))
            << i;
    Blockvorrat<G>::Gib(bloecke[70]);
    EXPECT_EQ(Blockvorrat<G>::Hole(), bloecke[70]);
    EXPECT_EQ(Blockvorrat<G>::Hole(), static_cast<char*>(bloecke.back()) + G);
    EXPECT_EQ(Blockvorrat<G>::GibBelegt(), 151 * G);
    bloecke.push_back(static_cast<char*>(bloecke.back()) + G);
    Gib<G>(bloecke);
    ErwarteAllesZurueck<G>();
#endif
}

TEST(Blockvorrat, BlocksFreedOnAnotherThreadAndLeftByAnEndedThreadAreReused)
{
    constexpr std::size_t G = 72;
    // Made here, given back on a thread that then ends: its free blocks go to
    // the shared store, from which this thread takes them again.
    std::vector<void*> bloecke = Hole<G>(20000);
    std::thread([&] { Gib<G>(bloecke); }).join();
    std::size_t const reserviert = Blockvorrat<G>::GibReserviert();
    std::vector<void*> const wieder = Hole<G>(20000);
    EXPECT_LE(Blockvorrat<G>::GibReserviert(), reserviert + 64 * 1024);
    // Made on threads that end with blocks still live, given back here.
    std::vector<void*> fremde;
    for (int i = 0; i < 4; ++i)
        std::thread([&] {
            std::vector<void*> b = Hole<G>(3000);
            Gib<G>(std::vector<void*>(b.begin() + 1000, b.end()));
            fremde.insert(fremde.end(), b.begin(), b.begin() + 1000);
        }).join();
    Gib<G>(fremde);
    Gib<G>(wieder);
    ErwarteAllesZurueck<G>();
}

TEST(Blockvorrat, ManyThreadsTakeAndGiveAtOnce)
{
    constexpr std::size_t G = 56;
    std::vector<std::thread> faeden;
    for (int f = 0; f < 4; ++f)
        faeden.emplace_back([] {
            for (int runde = 0; runde < 20; ++runde) {
                std::vector<void*> b = Hole<G>(3000);
                for (void* x : b)
                    EXPECT_EQ(static_cast<unsigned char*>(x)[G - 1], 0xAB);
                Gib<G>(b);
            }
        });
    for (std::thread& f : faeden)
        f.join();
    ErwarteAllesZurueck<G>();
}

// Stores met for the first time after a thread's table was made grow the table;
// the lists already in it move along, and the thread's end still hands back the
// blocks of every store.
template <std::size_t... Gs>
void NutzeSpaeteVorraete(std::index_sequence<Gs...>)
{
    std::vector<void*> frueh = Hole<88>(500);
    std::thread([&] {
        Gib<88>(std::vector<void*>(frueh.begin(), frueh.begin() + 250));
        // More stores than one step of the table holds, each with free blocks.
        (Gib<136 + 8 * Gs>(Hole<136 + 8 * Gs>(100)), ...);
        Gib<88>(std::vector<void*>(frueh.begin() + 250, frueh.end()));
    }).join();
    (ErwarteAllesZurueck<136 + 8 * Gs>(), ...);
    ErwarteAllesZurueck<88>();
    // The ended thread's blocks came to the shared store: taking them again cuts no slab.
    std::size_t const reserviert = Blockvorrat<88>::GibReserviert();
    Gib<88>(Hole<88>(500));
    EXPECT_EQ(Blockvorrat<88>::GibReserviert(), reserviert);
}

TEST(Blockvorrat, StoresMetLateGrowTheThreadsTable)
{
    NutzeSpaeteVorraete(std::make_index_sequence<40>());
}
