// Table memory: zeroed blocks below and above the size that gets a mapping of
// its own, given back whole, and vectors that grow through both.

#include "platform/Tabellenspeicher.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

using Verdil::Plattform::GibTabelle;
using Verdil::Plattform::HoleTabelle;
using Verdil::Plattform::kEigeneTabelle;
using Verdil::Plattform::Tabellenallokator;

TEST(Tabellenspeicher, BlocksAreZeroedWritableAndGivenBack)
{
    // The sizes lie on both sides of kEigeneTabelle and exactly on it, where a block changes from
    // shared memory to its own mapping. The last one is 5 MiB, well beyond.
    for (std::size_t laenge : {std::size_t{1}, std::size_t{4096}, kEigeneTabelle - 8, kEigeneTabelle,
                               kEigeneTabelle + 1, std::size_t{5} << 20}) {
        auto* block = static_cast<unsigned char*>(HoleTabelle(laenge));
        ASSERT_NE(block, nullptr) << laenge;
        bool null = true;
        for (std::size_t i = 0; i < laenge; ++i)
            null = null && block[i] == 0;
        EXPECT_TRUE(null) << laenge;
        // Writing the first and the last byte shows that the block can be used over its whole
        // length. It is given back with the length it was asked for.
        block[0] = 1;
        block[laenge - 1] = 2;
        GibTabelle(block, laenge);
    }
    // A null pointer is accepted and ignored, even with a length that would mean a mapping of its
    // own.
    GibTabelle(nullptr, kEigeneTabelle);
}

TEST(Tabellenspeicher, VectorGrowingPastTheOwnMappingKeepsItsElements)
{
    std::vector<std::uint64_t, Tabellenallokator<std::uint64_t>> werte;
    // The elements fill four times kEigeneTabelle in bytes, so the growing vector moves from small
    // blocks to mapped ones and on between mapped ones. Samples at every 997th element then check
    // that each move kept the content.
    std::size_t const anzahl = 4 * kEigeneTabelle / sizeof(std::uint64_t);
    for (std::size_t i = 0; i < anzahl; ++i)
        werte.push_back(i * 7);
    for (std::size_t i = 0; i < anzahl; i += 997)
        ASSERT_EQ(werte[i], i * 7);
    EXPECT_EQ(werte.back(), (anzahl - 1) * 7);
    // Shrinking asks for a small block again, so the elements move back the other way; the third
    // is 2 * 7 = 14.
    werte.resize(3);
    werte.shrink_to_fit();
    EXPECT_EQ(werte[2], 14u);
}

TEST(Tabellenspeicher, ImpossibleSizeIsRefused)
{
    Tabellenallokator<std::uint64_t> allokator;
    // A quarter of the greatest size_t times 8 bytes for each element is about twice what size_t
    // can hold. The allocator must notice this before multiplying, or it would hand out a block
    // that is far too small.
    EXPECT_THROW(allokator.allocate(static_cast<std::size_t>(-1) / 4), std::bad_array_new_length);
}
