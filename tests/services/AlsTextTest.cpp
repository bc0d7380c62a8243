// Numbers and addresses as display texts, in the classic locale.
#include "AlsText.h"
#include "AufzaehlungenKoordRefSys.h"
#include "Koordinate.h"
#include "support/Txt.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <limits>
#include <locale>
#include <string>

using namespace Verdil;
using VerdilTest::Txt;

TEST(AlsText, Integers)
{
    EXPECT_EQ(Txt(AlsText(0)), "0");
    EXPECT_EQ(Txt(AlsText(-5)), "-5");
    EXPECT_EQ(Txt(AlsText(std::numeric_limits<int>::min())), "-2147483648");
    EXPECT_EQ(Txt(AlsText(123456789L)), "123456789");
    // The smallest value is written as a subtraction because its magnitude does not fit a signed
    // literal.
    EXPECT_EQ(Txt(AlsText(-9223372036854775807LL - 1)), "-9223372036854775808");
    EXPECT_EQ(Txt(AlsText(18446744073709551615ULL)), "18446744073709551615");
    // This is the largest value of a 32-bit unsigned long, so the line holds on platforms with
    // either width of long.
    EXPECT_EQ(Txt(AlsText(4294967295UL)), "4294967295");
    EXPECT_EQ(Txt(AlsText(1234567u)), "1234567");
}

TEST(AlsText, UnsignedHex)
{
    // Hex digits are lower case behind 0x and are not padded, unlike the address texts below: 31
    // gives 0x1f.
    struct Fall {
        unsigned wert;
        bool hex;
        char const* text;
    };
    Fall const faelle[] = {
        {31, true, "0x1f"},
        {0, true, "0x0"},
        {0xA0493000u, true, "0xa0493000"},
        {0xFFFFFFFFu, true, "0xffffffff"},
        {31, false, "31"},
        {4294967295u, false, "4294967295"},
    };
    for (auto const& f : faelle)
        EXPECT_EQ(Txt(AlsText(f.wert, f.hex)), f.text);
}

TEST(AlsText, PaddedIntegers)
{
    // The fill goes in front of the sign, so -5 at width 3 becomes 0-5, and the last argument
    // makes no difference here.
    EXPECT_EQ(Txt(AlsText(-5, 3, '0', true)), "0-5");
    EXPECT_EQ(Txt(AlsText(-5, 3, '0', false)), "0-5");
    EXPECT_EQ(Txt(AlsText(42, 5, ' ', true)), "   42");
    // The width is a minimum: six digits at width 3 are not cut.
    EXPECT_EQ(Txt(AlsText(123456, 3, '0', true)), "123456");
    EXPECT_EQ(Txt(AlsText(7, 0, '*', true)), "7");
    EXPECT_EQ(Txt(AlsText(7ULL, 4, '0', true)), "0007");
    EXPECT_EQ(Txt(AlsText(18446744073709551615ULL, 22, '.', false)), "..18446744073709551615");
}

TEST(AlsText, Doubles)
{
    // The largest unsigned value stands for no number of places given. The stream default of six
    // then applies: six decimals in the fixed form, six significant digits in the general one.
    unsigned const keine = 0xFFFFFFFFu;
    struct Fall {
        double x;
        unsigned breite;
        unsigned stellen;
        bool fest;
        bool kuerzen;
        char const* text;
    };
    // Trimming removes trailing zeros but leaves one digit behind the point, so 3.000 becomes 3.0.
    // With 0 places there is no point and nothing to trim: 2.5 gives 2, the tie going to the even
    // digit. A width of 8 puts four blanks before 2.50.
    Fall const faelle[] = {
        {2.5, 0, 3, true, true, "2.5"},
        {3.0, 0, 3, true, true, "3.0"},
        {12.5, 0, keine, true, true, "12.5"},
        {3.0, 0, keine, true, true, "3.0"},
        {2.5, 0, 0, true, true, "2"},
        {2.5, 8, 2, true, false, "    2.50"},
        {1000.0, 0, keine, true, false, "1000.000000"},
        {0.001, 0, keine, true, false, "0.001000"},
        {-0.5, 0, 1, true, false, "-0.5"},
        {1234567.0, 0, keine, false, false, "1.23457e+06"},
        {0.1, 0, keine, false, false, "0.1"},
        {100.0, 0, 3, false, true, "100"}, // general form: nothing trimmed
        {1e10, 0, 3, false, true, "1e+10"},
        {0.1, 0, 9, true, true, "0.1"},
        {1e-9, 0, 9, true, true, "0.000000001"},
    };
    for (auto const& f : faelle)
        EXPECT_EQ(Txt(AlsText(f.x, f.breite, f.stellen, f.fest, f.kuerzen)), f.text) << f.x;
    EXPECT_EQ(Txt(AlsText(0.25)), "0.25");
}

TEST(AlsText, DoublesOutsideTheFiniteNumbers)
{
    double const unendlich = std::numeric_limits<double>::infinity();
    struct Fall {
        double x;
        bool fest;
        char const* text;
    };
    // The fixed form spells the special values INF, -INF and NaN and drops the sign of a NaN,
    // while the general form keeps the stream's inf. Negative zero keeps its sign in both.
    Fall const faelle[] = {
        {unendlich, false, "inf"},   {-unendlich, false, "-inf"}, {unendlich, true, "INF"},
        {-unendlich, true, "-INF"},  {std::numeric_limits<double>::quiet_NaN(), true, "NaN"},
        {-std::numeric_limits<double>::quiet_NaN(), true, "NaN"},
        {-0.0, false, "-0"},         {-0.0, true, "-0.000000"},   {1e-5, false, "1e-05"},
        {123456.0, false, "123456"}, {-1e300, false, "-1e+300"},
    };
    for (auto const& f : faelle)
        EXPECT_EQ(Txt(AlsText(f.x, 0, 0xFFFFFFFFu, f.fest, false)), f.text) << f.x;
    // The call with the number alone uses the general form, hence the lower case.
    EXPECT_EQ(Txt(AlsText(std::numeric_limits<double>::quiet_NaN())), "nan");
    EXPECT_EQ(Txt(AlsText(2.5, 6, 0xFFFFFFFFu, false, false)), "   2.5");
    EXPECT_EQ(Txt(AlsText(std::numeric_limits<float>::infinity())), "inf");
}

TEST(AlsText, Floats)
{
    EXPECT_EQ(Txt(AlsText(2.5f)), "2.5");
    // Floats get six significant digits as well.
    EXPECT_EQ(Txt(AlsText(1.0f / 3.0f)), "0.333333");
    EXPECT_EQ(Txt(AlsText(1.0e20f)), "1e+20");
}

TEST(AlsText, AddressesHaveAllDigitsOfAPointer)
{
    // These pointers are built from numbers and must not be followed; just their value is written,
    // in upper case and with 16 digits, which is two for each of the eight bytes.
    void* p = reinterpret_cast<void*>(uintptr_t(0x1f));
    EXPECT_EQ(Txt(AlsText(p)), "0x000000000000001F");
    // The cast picks the overload for addresses, and null is written as zeros like other
    // addresses.
    EXPECT_EQ(Txt(AlsText(static_cast<void*>(nullptr))), "0x0000000000000000");
    void* q = reinterpret_cast<void*>(uintptr_t(0xDEADBEEFCAFE1234ULL));
    EXPECT_EQ(Txt(AlsText(q)), "0xDEADBEEFCAFE1234");
    // The text with its 0x is 18 characters long, so width 20 adds two fill characters and width 4
    // adds none.
    EXPECT_EQ(Txt(AlsText(p, 20, '*', true)), "**0x000000000000001F");
    EXPECT_EQ(Txt(AlsText(p, 4, '*', true)), "0x000000000000001F");
    // Object pointers give the same address text.
    EXPECT_EQ(Txt(AlsText(reinterpret_cast<Geometrie const*>(q))), "0xDEADBEEFCAFE1234");
    EXPECT_EQ(Txt(AlsText(reinterpret_cast<Fachobjekt const*>(q))), "0xDEADBEEFCAFE1234");
    EXPECT_EQ(Txt(AlsText(reinterpret_cast<Binaerdaten const*>(q))), "0xDEADBEEFCAFE1234");
}

TEST(AlsText, TextIsCopied)
{
    Text t("abc");
    EXPECT_EQ(Txt(AlsText(t)), "abc");
}

TEST(AlsText, ClassicLocaleWhateverTheHostSet)
{
    // A host stream locale with a decimal comma and grouping must not reach the
    // kernel's numbers.
    struct Komma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        // Groups of three digits: a stream that followed this locale would write 1.234.567 and
        // 2,50.
        std::string do_grouping() const override { return "\3"; }
    };
    // The locale takes over the facet made with new and frees it, so there is no delete here. The
    // call returns the previous global locale, which is needed to restore it.
    std::locale vorher = std::locale::global(std::locale(std::locale::classic(), new Komma));
    std::string const doppel = Txt(AlsText(2.5, 0, 2, true, false));
    std::string const einfach = Txt(AlsText(2.5f));
    std::string const gross = Txt(AlsText(1234567LL));
    // The texts are stored first and the global locale is put back before the checks, so a failing
    // check cannot leave the comma to later tests.
    std::locale::global(vorher);
    EXPECT_EQ(doppel, "2.50");
    EXPECT_EQ(einfach, "2.5");
    EXPECT_EQ(gross, "1234567");
}

TEST(AlsText, ValueObjectsGiveTheirOwnTextForm)
{
    Koordinate k = Koordinate::Gib(3500000.5, 5400000.25, 12.5f, krs_undefiniert, krs_undefiniert);
    // Compared with the coordinate's own text, so this test does not fix its format; the length
    // check below rules out two empty texts agreeing.
    EXPECT_EQ(Txt(AlsText(k)), Txt(k.GibText()));
    EXPECT_GT(AlsText(k).length(), 0u);
    Text t("Straße");
    // A text with a letter outside ASCII comes back unchanged.
    EXPECT_EQ(AlsText(t), t);
}
