// The splitting of a stored array text by the SQL reader base: its elements,
// the texts it counts as well-formed, and that it reads no byte past the count
// it is given.

#include "SQLEingabeKonverter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Verdil;

namespace {

// The elements of the text, read from a buffer of exactly its bytes.
std::vector<std::string> Elemente(std::string const& text, bool& wohlgeformt)
{
    std::unique_ptr<char[]> genau(new char[text.size() + 1]);
    std::copy(text.begin(), text.end(), genau.get());
    std::vector<Text> elemente{Text("alt")};
    unsigned int const n = SQLEingabeKonverter::parseArray(elemente, text.empty() ? nullptr : genau.get(),
                                                           static_cast<int32_t>(text.size()), wohlgeformt);
    EXPECT_EQ(n, elemente.size()) << text;
    std::vector<std::string> ergebnis;
    for (Text const& e : elemente)
        ergebnis.push_back(e.AlsString());
    return ergebnis;
}

} // namespace

TEST(LeseFeldliste, ArrayTextsSplitIntoTheirElementsAndTellWhetherTheyAreWellFormed)
{
    struct Fall {
        std::string text;
        std::vector<std::string> elemente;
        bool wohlgeformt;
    };
    Fall const faelle[] = {
        {"{a,b,c}", {"a", "b", "c"}, true},
        {"{}", {""}, true},
        {"{'x,y',z}", {"x,y", "z"}, true},
        {"{a\\,b}", {"a,b"}, true},
        {"{a,b", {"a"}, false},
        {"a,b}", {"a", "b"}, false},
        {"{{a}}", {"{a}"}, true},
        {"{\\',b}", {"'", "b"}, true},
        // Inside quotes a doubled quote is one, and a backslash stands for itself.
        {"{'it''s','a\\b'}", {"it's", "a\\b"}, true},
        {"{''}", {""}, true},
        {"{'''',x}", {"'", "x"}, true},
        {"{'}'}", {"}"}, true},
        {"{'a}", {"a"}, false},
        {"{a{b}", {"a{b"}, false},
        {"{a}b}", {"a}b"}, false},
        {"x{y}", {"xy"}, false},
        {"", {}, true},
        {"{", {}, false},
        {"}", {""}, false},
        {"{\xe4,\xfc}", {"\xe4", "\xfc"}, true},
    };
    for (Fall const& f : faelle) {
        bool wohlgeformt = !f.wohlgeformt;
        EXPECT_EQ(Elemente(f.text, wohlgeformt), f.elemente) << f.text;
        EXPECT_EQ(wohlgeformt, f.wohlgeformt) << f.text;
    }
}

TEST(LeseFeldliste, ACountBelowTheTextOrBelowZeroReadsNoFurther)
{
    std::vector<Text> elemente;
    char const text[] = "{1,2,3}";
    EXPECT_EQ(SQLEingabeKonverter::parseArray(elemente, text, 4), 1u);
    EXPECT_EQ(elemente[0].AlsString(), "1");
    EXPECT_EQ(SQLEingabeKonverter::parseArray(elemente, text, -5), 0u);
    EXPECT_TRUE(elemente.empty());
    EXPECT_EQ(SQLEingabeKonverter::parseArray(elemente, nullptr, 7), 0u);
    // A quote or backslash as the last byte looks at nothing behind it.
    bool wohlgeformt = true;
    EXPECT_EQ(Elemente("{a'", wohlgeformt), std::vector<std::string>{});
    EXPECT_FALSE(wohlgeformt);
    EXPECT_EQ(Elemente("{a\\", wohlgeformt), std::vector<std::string>{});
}

// A long array doubles its room as it grows: a room that grew by a fixed step
// would copy every element read so far at each step, and a cell of a few
// megabytes would take minutes.
TEST(LeseFeldliste, ALongArrayDoublesItsRoomAsItGrows)
{
    std::string text = "{";
    unsigned int const anzahl = 100000;
    for (unsigned int i = 0; i < anzahl; ++i)
        text += (i == 0 ? "" : ",") + std::to_string(i);
    text += "}";
    std::vector<Text> elemente;
    ASSERT_EQ(SQLEingabeKonverter::parseArray(elemente, text.data(), static_cast<int32_t>(text.size())), anzahl);
    EXPECT_EQ(elemente.back().AlsString(), std::to_string(anzahl - 1));
    // Room for 3 at first, doubled at each step since.
    std::size_t raum = elemente.capacity();
    ASSERT_EQ(raum % 3, 0u);
    raum /= 3;
    EXPECT_EQ(raum & (raum - 1), 0u) << elemente.capacity();
}
