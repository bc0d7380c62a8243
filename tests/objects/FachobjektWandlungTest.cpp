// Numbers and truth values to text and back, as the schema-version migration
// converts them.

#include "Fachobjekt.h"
#include "support/Txt.h"

#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <string>

using namespace Verdil;
using VerdilTest::Txt;

namespace {

// One conversion to text with its expected result. The lambda hides the value's type, so a single
// table can cover the overloads for integers, truth values and floating-point numbers.
struct InTextFall {
    char const* name;
    std::function<bool(Text&, Text&)> wandle;
    std::string erwartet;
};

// Found by gtest through the argument's namespace; failures then show the case name instead of the
// bytes of the struct.
void PrintTo(InTextFall const& f, std::ostream* os)
{
    *os << f.name;
}

class WandleInTextTest : public ::testing::TestWithParam<InTextFall> {};

TEST_P(WandleInTextTest, WritesTheStreamFormPaddedWithZerosInFront)
{
    Text ergebnis;
    // Starts with old content to show that a successful conversion empties the error text.
    Text fehler("alt");
    EXPECT_TRUE(GetParam().wandle(ergebnis, fehler));
    EXPECT_EQ(Txt(ergebnis), GetParam().erwartet);
    EXPECT_EQ(Txt(fehler), "");
}

// The last argument is a minimum width, filled with zeros in front of the finished text, sign
// included: -5 at width 4 gives 00-5. Width 0 adds nothing. Floating-point values keep six
// significant digits, so 1234567.0 becomes 1.23457e+06 and cannot be read back exactly.
INSTANTIATE_TEST_SUITE_P(
    Faelle, WandleInTextTest,
    ::testing::Values(
        InTextFall{"Ganz5", [](Text& e, Text& f) { return Fachobjekt::WandleInText(42, e, f, 5); }, "00042"},
        InTextFall{"Ganz0", [](Text& e, Text& f) { return Fachobjekt::WandleInText(42, e, f, 0); }, "42"},
        InTextFall{"GanzKurz", [](Text& e, Text& f) { return Fachobjekt::WandleInText(42, e, f, 2); }, "42"},
        InTextFall{"Negativ", [](Text& e, Text& f) { return Fachobjekt::WandleInText(-5, e, f, 4); }, "00-5"},
        InTextFall{"Wahr", [](Text& e, Text& f) { return Fachobjekt::WandleInText(true, e, f, 0); }, "1"},
        InTextFall{"WahrBreit", [](Text& e, Text& f) { return Fachobjekt::WandleInText(true, e, f, 3); },
                   "001"},
        InTextFall{"Falsch", [](Text& e, Text& f) { return Fachobjekt::WandleInText(false, e, f, 0); }, "0"},
        InTextFall{"Halb", [](Text& e, Text& f) { return Fachobjekt::WandleInText(0.5, e, f, 0); }, "0.5"},
        InTextFall{"Gross", [](Text& e, Text& f) { return Fachobjekt::WandleInText(1234567.0, e, f, 0); },
                   "1.23457e+06"},
        InTextFall{"Einfach", [](Text& e, Text& f) { return Fachobjekt::WandleInText(2.25f, e, f, 0); },
                   "2.25"},
        InTextFall{"Lang",
                   [](Text& e, Text& f) { return Fachobjekt::WandleInText(12345678901234ULL, e, f, 0); },
                   "12345678901234"}));

TEST(WandleInTextTest, IgnoresTheHostsLocale)
{
    // A host locale with a decimal comma must not reach the text.
    char const* vorher = std::setlocale(LC_NUMERIC, nullptr);
    // Copied, because a later setlocale call may overwrite the string it returned.
    std::string const alt = vorher ? vorher : "C";
    bool const deutsch = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    // The constructor throws for a locale the host does not have, so it is used only after
    // setlocale accepted the name. Without that locale the test runs under the classic one and
    // proves little.
    std::locale::global(deutsch ? std::locale("de_DE.UTF-8") : std::locale::classic());
    Text ergebnis;
    Text fehler;
    Fachobjekt::WandleInText(1.5, ergebnis, fehler, 0);
    double wert = 0;
    bool const gelesen = Fachobjekt::WandleAusText(Text("2.5"), wert, fehler);
    // Restored before the checks. The order matters: setting the global C++ locale to classic also
    // resets the C locale, so LC_NUMERIC has to be put back afterwards.
    std::locale::global(std::locale::classic());
    std::setlocale(LC_NUMERIC, alt.c_str());
    EXPECT_EQ(Txt(ergebnis), "1.5");
    EXPECT_TRUE(gelesen);
    EXPECT_EQ(wert, 2.5);
}

struct AusTextFall {
    char const* text;
    bool gelingt;
};

class WandleAusTextGanzTest : public ::testing::TestWithParam<AusTextFall> {};

TEST_P(WandleAusTextGanzTest, ReadsOneIntegerAndNothingAfterIt)
{
    int wert = 0;
    Text fehler("alt");
    EXPECT_EQ(Fachobjekt::WandleAusText(Text(GetParam().text), wert, fehler), GetParam().gelingt)
        << GetParam().text;
    // The error text is emptied on failure too, so only the return value tells whether the text
    // could be read.
    EXPECT_EQ(Txt(fehler), "");
}

// Blanks are skipped in front but not accepted behind the number. 99999999999 fails because it
// exceeds a 32-bit int, and 4.2 because reading stops at the point and leaves a rest.
INSTANTIATE_TEST_SUITE_P(Faelle, WandleAusTextGanzTest,
                         ::testing::Values(AusTextFall{"42", true}, AusTextFall{" 42", true},
                                           AusTextFall{"-7", true}, AusTextFall{"42 ", false},
                                           AusTextFall{"42abc", false}, AusTextFall{"", false},
                                           AusTextFall{"   ", false}, AusTextFall{"-", false},
                                           AusTextFall{"99999999999", false}, AusTextFall{"4.2", false}));

TEST(WandleAusTextTest, ReadsEachValueType)
{
    Text fehler;
    int ganz = 0;
    EXPECT_TRUE(Fachobjekt::WandleAusText(Text("42"), ganz, fehler));
    EXPECT_EQ(ganz, 42);
    double reell = 0;
    EXPECT_TRUE(Fachobjekt::WandleAusText(Text("1.25"), reell, fehler));
    // Compared without tolerance, which works because 1.25, like -0.5 below, has an exact binary
    // form.
    EXPECT_EQ(reell, 1.25);
    // The decimal comma is refused as a whole; the 1 before it does not count as a successful
    // read.
    EXPECT_FALSE(Fachobjekt::WandleAusText(Text("1,5"), reell, fehler));
    float einfach = 0;
    EXPECT_TRUE(Fachobjekt::WandleAusText(Text("-0.5"), einfach, fehler));
    EXPECT_EQ(einfach, -0.5f);
    unsigned long long lang = 0;
    EXPECT_TRUE(Fachobjekt::WandleAusText(Text("18446744073709551615"), lang, fehler));
    EXPECT_EQ(lang, 18446744073709551615ULL);
    // A sign is no part of an unsigned number: "-1" would come back as the largest one.
    EXPECT_FALSE(Fachobjekt::WandleAusText(Text("-1"), lang, fehler));
    bool wahr = false;
    EXPECT_TRUE(Fachobjekt::WandleAusText(Text("1"), wahr, fehler));
    EXPECT_TRUE(wahr);
    // The variable still holds true from the previous read, so the check below fails if nothing is
    // written.
    EXPECT_TRUE(Fachobjekt::WandleAusText(Text("0"), wahr, fehler));
    EXPECT_FALSE(wahr);
    EXPECT_FALSE(Fachobjekt::WandleAusText(Text("2"), wahr, fehler));
    EXPECT_FALSE(Fachobjekt::WandleAusText(Text("true"), wahr, fehler));
    EXPECT_EQ(Txt(fehler), "");
}

} // namespace
