// The store of the pre-scan's hit texts: every text reads back as it was laid
// down, whether it fills a block to the byte, would run past a block's end, or
// is longer than a block.

#include "reader/Idsammler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Verdil;

namespace {

constexpr std::size_t kBlock = Idtreffer::Texte::kBlock;

struct Textfolge {
    char const* name;
    std::vector<std::size_t> laengen;
};

class IdtrefferTexte : public ::testing::TestWithParam<Textfolge> {};

TEST_P(IdtrefferTexte, ReadsEveryTextBackAsLaidDown)
{
    Idtreffer treffer;
    std::vector<std::pair<std::string, Idtreffer::Stueck>> gelegt;
    char zeichen = 'a';
    for (std::size_t laenge : GetParam().laengen) {
        std::string text(laenge, zeichen);
        if (laenge > 1)
            text.back() = '#'; // the last byte shows a text cut short
        zeichen = zeichen == 'z' ? 'a' : static_cast<char>(zeichen + 1);
        gelegt.emplace_back(text, treffer.texte.Lege(text));
    }
    for (std::size_t i = 0; i < gelegt.size(); ++i)
        ASSERT_EQ(treffer.Gib(gelegt[i].second), gelegt[i].first) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Folgen, IdtrefferTexte,
    ::testing::Values(Textfolge{"Short", std::vector<std::size_t>(20000, 7)},
                      Textfolge{"EmptyBetween", {0, 5, 0, 0, 9, 0}},
                      Textfolge{"FillsABlockToTheByte", {kBlock - 10, 10, 3, kBlock - 3, 1}},
                      Textfolge{"RunsPastABlockEnd", {kBlock - 10, 11, kBlock - 1, 2}},
                      Textfolge{"LongerThanABlock", {5, 3 * kBlock + 17, 40, kBlock, kBlock + 1, 8}}),
    [](::testing::TestParamInfo<Textfolge> const& info) { return std::string(info.param.name); });

TEST(Idtreffer, KeepsHitsInOrderPastABlockOfThem)
{
    Idtreffer treffer;
    constexpr std::uint32_t kAnzahl = 300000;
    for (std::uint32_t i = 0; i < kAnzahl; ++i) {
        Idtreffer::Stueck const s = treffer.texte.Lege(std::to_string(i));
        treffer.treffer.push_back(Idtreffer::Treffer{s, s, s, s, i});
        treffer.verweise.push_back(s);
    }
    ASSERT_EQ(treffer.treffer.size(), kAnzahl);
    ASSERT_EQ(treffer.verweise.size(), kAnzahl);
    for (std::uint32_t i = 0; i < kAnzahl; ++i) {
        ASSERT_EQ(treffer.treffer[i].verweiseBis, i);
        ASSERT_EQ(treffer.Gib(treffer.treffer[i].wert), std::to_string(i));
        ASSERT_EQ(treffer.Gib(treffer.verweise[i]), std::to_string(i));
    }
}

} // namespace
