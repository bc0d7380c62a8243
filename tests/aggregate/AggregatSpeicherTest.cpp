// The block stores behind the kernel containers: a block given back with one
// size is the next one taken with any size of the same store, and never one
// taken with a size of another store. The node sizes of sets and lists take a
// direct path; the others go through the table, and both must pick one store.

#include "Aggregat.h"

#include <gtest/gtest.h>

#include <cstddef>

using namespace Verdil;

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kEigeneStores = false; // every block comes from the heap there
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kEigeneStores = false;
#else
constexpr bool kEigeneStores = true;
#endif
#else
constexpr bool kEigeneStores = true;
#endif

struct Speicherfall {
    std::size_t gegeben;  // the size the block is taken and given back with
    std::size_t gleich;   // another size of the same store
    std::size_t anderer;  // a size of a neighbouring store
};

// Stores in steps of eight bytes from 24 up to 128.
constexpr Speicherfall kSpeicherfaelle[] = {
    {24, 17, 25}, {24, 1, 32},  {8, 24, 32},   {32, 25, 24},  {40, 33, 41},  {40, 40, 48},
    {33, 40, 32}, {48, 41, 49}, {48, 48, 40},  {41, 48, 56},  {56, 49, 48},  {128, 121, 120},
};

} // namespace

TEST(AggregatSpeicher, ABlockGoesBackToTheStoreOfItsSize)
{
    if (!kEigeneStores)
        GTEST_SKIP() << "blocks come from the heap";
    for (Speicherfall const& fall : kSpeicherfaelle) {
        SCOPED_TRACE(testing::Message() << fall.gegeben << " / " << fall.gleich << " / " << fall.anderer);
        void* const block = HoleAggregatblock(fall.gegeben);
        ASSERT_NE(block, nullptr);
        GibAggregatblock(block, fall.gegeben);
        void* const fremd = HoleAggregatblock(fall.anderer);
        EXPECT_NE(fremd, block);
        void* const wieder = HoleAggregatblock(fall.gleich);
        EXPECT_EQ(wieder, block);
        GibAggregatblock(wieder, fall.gleich);
        GibAggregatblock(fremd, fall.anderer);
    }
}
