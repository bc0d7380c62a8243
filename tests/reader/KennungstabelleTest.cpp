// The table of document-local identifiers: entries found by their text under
// either rule of letter case, removal that leaves the runs behind an entry
// reachable, growth, and texts of any length.

#include "reader/Kennungstabelle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Verdil;

namespace {

struct Fallregel {
    char const* gegeben;
    char const* gesucht;
    bool ohneFall;
    bool gefunden;
};

class KennungstabelleFall : public ::testing::TestWithParam<Fallregel> {};

TEST_P(KennungstabelleFall, FindsAnEntryByTheTableRuleOfLetterCase)
{
    Fallregel const& f = GetParam();
    Kennungstabelle tabelle(f.ohneFall);
    auto const [eintrag, neu] = tabelle.Trage(f.gegeben);
    ASSERT_TRUE(neu);
    Kennungstabelle::Eintrag const* gefunden = tabelle.Suche(f.gesucht);
    EXPECT_EQ(gefunden != nullptr, f.gefunden);
    if (gefunden != nullptr) {
        EXPECT_EQ(gefunden, eintrag);
        // The entry keeps the text it was given, which a collision reports.
        EXPECT_EQ(Kennungstabelle::Kennung(*gefunden), f.gegeben);
    }
    // Entering what is found gives the same entry, not a second one.
    EXPECT_EQ(tabelle.Trage(f.gesucht).second, !f.gefunden);
}

INSTANTIATE_TEST_SUITE_P(Regeln, KennungstabelleFall,
                         ::testing::Values(Fallregel{"Punkt_1", "Punkt_1", false, true},
                                           Fallregel{"Punkt_1", "punkt_1", false, false},
                                           Fallregel{"Punkt_1", "punkt_1", true, true},
                                           Fallregel{"Punkt_1", "Punkt_10", true, false},
                                           Fallregel{"Punkt_1", "Punkt_", true, false},
                                           Fallregel{"", "", false, true},
                                           Fallregel{"", "a", true, false}));

TEST(Kennungstabelle, KeepsEveryEntryReachableThroughGrowthAndRemovals)
{
    Kennungstabelle tabelle(false);
    constexpr int kAnzahl = 50000;
    std::vector<Kennungstabelle::Eintrag*> eintraege;
    for (int i = 0; i < kAnzahl; ++i) {
        auto const [eintrag, neu] = tabelle.Trage("id" + std::to_string(i));
        ASSERT_TRUE(neu) << i;
        eintraege.push_back(eintrag);
    }
    // Entries do not move as the table grows.
    for (int i = 0; i < kAnzahl; ++i)
        ASSERT_EQ(tabelle.Suche("id" + std::to_string(i)), eintraege[static_cast<std::size_t>(i)]) << i;
    // Every other one goes: those behind a removed slot on the same run stay.
    for (int i = 0; i < kAnzahl; i += 2)
        tabelle.Entferne(tabelle.Suche("id" + std::to_string(i)));
    EXPECT_EQ(tabelle.GibAnzahl(), static_cast<std::size_t>(kAnzahl / 2));
    for (int i = 0; i < kAnzahl; ++i)
        ASSERT_EQ(tabelle.Suche("id" + std::to_string(i)) != nullptr, i % 2 == 1) << i;
    // Removed identifiers come back as new entries, many times over the
    // removed slots without losing any.
    for (int runde = 0; runde < 3; ++runde) {
        for (int i = 0; i < kAnzahl; i += 2)
            ASSERT_TRUE(tabelle.Trage("id" + std::to_string(i)).second) << i;
        for (int i = 0; i < kAnzahl; i += 2)
            tabelle.Entferne(tabelle.Suche("id" + std::to_string(i)));
    }
    for (int i = 0; i < kAnzahl; ++i)
        ASSERT_EQ(tabelle.Suche("id" + std::to_string(i)) != nullptr, i % 2 == 1) << i;
}

TEST(Kennungstabelle, RoomMadeAheadKeepsEntriesAndRemovalsAsTheyWere)
{
    // Room is made over removed slots and entries, before and between entries.
    Kennungstabelle tabelle(true);
    for (int i = 0; i < 3000; ++i)
        tabelle.Trage("ID" + std::to_string(i));
    for (int i = 0; i < 3000; i += 3)
        tabelle.Entferne(tabelle.Suche("id" + std::to_string(i)));
    tabelle.Reserviere(20000);
    for (int i = 3000; i < 20000; ++i)
        ASSERT_TRUE(tabelle.Trage("id" + std::to_string(i)).second) << i;
    tabelle.Reserviere(10);
    tabelle.Reserviere(0);
    EXPECT_EQ(tabelle.GibAnzahl(), std::size_t(20000 - 1000));
    for (int i = 0; i < 20000; ++i)
        ASSERT_EQ(tabelle.Suche("Id" + std::to_string(i)) != nullptr, i >= 3000 || i % 3 != 0) << i;
}

TEST(Kennungstabelle, RemovingAnEntryAnotherTextNamesLeavesItAlone)
{
    Kennungstabelle tabelle(true);
    Kennungstabelle::Eintrag* a = tabelle.Trage("Abc").first;
    Kennungstabelle::Eintrag* b = tabelle.Trage("xyz").first;
    tabelle.Entferne(b);
    tabelle.Entferne(b); // already gone: nothing happens
    EXPECT_EQ(tabelle.Suche("ABC"), a);
    EXPECT_EQ(tabelle.Suche("xyz"), nullptr);
    EXPECT_EQ(tabelle.GibAnzahl(), 1u);
}

TEST(Kennungstabelle, KeepsTextsLongerThanAPoolBlock)
{
    Kennungstabelle tabelle(false);
    std::string const lang(200000, 'q');
    std::string const kurz = "k";
    tabelle.Trage(kurz);
    tabelle.Trage(lang);
    tabelle.Trage(kurz + "2");
    ASSERT_NE(tabelle.Suche(lang), nullptr);
    EXPECT_EQ(Kennungstabelle::Kennung(*tabelle.Suche(lang)), lang);
    EXPECT_EQ(Kennungstabelle::Kennung(*tabelle.Suche("k2")), "k2");
    EXPECT_EQ(tabelle.Suche(lang.substr(1)), nullptr);
}

} // namespace
