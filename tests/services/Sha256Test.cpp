// SHA-256 against the published examples and the padding boundaries.
#include "sha256.h"

#include <gtest/gtest.h>

#include <string>

using Verdil::sha256::calculate;
using Verdil::sha256::Hash;

namespace {

std::string Hex(std::string const& daten)
{
    return calculate(daten).asHexString();
}

} // namespace

TEST(Sha256, PublishedExamples)
{
    EXPECT_EQ(Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(Hex(std::string(1000000, 'a')),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(Sha256, PaddingBoundaries)
{
    // 55 bytes still fit the length into the last block; 56 need an extra block.
    struct Fall {
        std::size_t laenge;
        char const* digest;
    };
    Fall const faelle[] = {
        {55, "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        {56, "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
        {63, "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
        {64, "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
        {65, "635361c48bb9eab14198e76ea8ab7f1a41685d6ad62aa9146d301d4f17eb0ae0"},
        {119, "31eba51c313a5c08226adf18d4a359cfdfd8d2e816b13f4af952f7ea6584dcfb"},
        {120, "2f3d335432c70b580af0e8e1b3674a7c020d683aa5f73aaaedfdc55af904c21c"},
        {128, "6836cf13bac400e9105071cd6af47084dfacad4e5e302c94bfed24e013afb73e"},
    };
    for (auto const& f : faelle)
        EXPECT_EQ(Hex(std::string(f.laenge, 'a')), f.digest) << f.laenge;
}

TEST(Sha256, PiecesGiveTheSameDigestAsTheWhole)
{
    EXPECT_EQ(Hash().accumulate("ab").accumulate("c").asHexString(), Hex("abc"));

    // All bytes 1..255, three times, cut at every possible block offset.
    std::string daten;
    for (int r = 0; r < 3; ++r)
        for (int b = 1; b < 256; ++b)
            daten += char(b);
    std::string const ganz = "c1ece5c6ff88943e2d5d2968d96c2322fc3fcf175bc5b1727a23494519b46580";
    ASSERT_EQ(Hex(daten), ganz);
    for (std::size_t schnitt = 0; schnitt <= 130; ++schnitt) {
        Hash h;
        h.accumulate(daten.substr(0, schnitt).c_str());
        h.accumulate(daten.substr(schnitt, 70).c_str());
        h.accumulate(daten.substr(schnitt + 70).c_str());
        EXPECT_EQ(h.asHexString(), ganz) << schnitt;
    }
}

TEST(Sha256, NullAndEmptyPiecesAddNothing)
{
    Hash h;
    h.accumulate(nullptr).accumulate("").accumulate("abc").accumulate(nullptr);
    EXPECT_EQ(h.asHexString(), Hex("abc"));
}

TEST(Sha256, EmbeddedZeroEndsAPiece)
{
    EXPECT_EQ(Hex(std::string("abc\0def", 7)), Hex("abc"));
}

TEST(Sha256, FinishedDigestDoesNotChangeAnyMore)
{
    Hash h;
    h.accumulate("abc");
    h.finalize();
    std::string const erst = h.asHexString();
    EXPECT_EQ(h.asHexString(), erst);
    h.accumulate(std::string(200, 'x').c_str());
    EXPECT_EQ(h.asHexString(), erst);
    unsigned char bytes[32];
    h.asChars(bytes);
    EXPECT_EQ(bytes[0], 0xba);
    EXPECT_EQ(bytes[31], 0xad);
}

TEST(Sha256, CopiesFinishIndependently)
{
    Hash h;
    h.accumulate("ab");
    Hash kopie(h);
    h.accumulate("c");
    kopie.accumulate("c");
    EXPECT_EQ(kopie.asHexString(), h.asHexString());
    EXPECT_EQ(kopie.asHexString(), Hex("abc"));

    Hash fertig = calculate("abc");
    Hash zugewiesen;
    zugewiesen = fertig;
    zugewiesen = zugewiesen;
    EXPECT_EQ(zugewiesen.asHexString(), Hex("abc"));
}

TEST(Sha256, InitialValuesAreTheStandardOnes)
{
    EXPECT_EQ(Hash::HS[0], 0x6a09e667u);
    EXPECT_EQ(Hash::HS[7], 0x5be0cd19u);
}
