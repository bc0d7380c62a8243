// The free text utilities, the number readers and the list search.
#include "Textwerkzeuge.h"

#include "Datum.h"
#include "Genauigkeit.h"
#include "Koordinate.h"
#include "TextwerkzeugeListen.h"
#include "support/Txt.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <list>
#include <string>

using namespace Verdil;
using VerdilTest::Txt;

TEST(Textwerkzeuge, FreeUtilitiesWorkInTheTextsKind)
{
    EXPECT_EQ(Txt(upper(Text("abc"))), "ABC");
    EXPECT_EQ(Txt(lower(Text("ABC"))), "abc");
    EXPECT_EQ(Txt(trim(Text(" \t x \t "))), " x ");
    EXPECT_EQ(Txt(trim(Text("xxaxx"), 'x')), "a");
    EXPECT_EQ(Txt(trim_left(Text("xxa"), 'x')), "a");
    EXPECT_EQ(Txt(trim_right(Text("axx"), 'x')), "a");
    EXPECT_EQ(Txt(replace(Text("aaa"), Text("aa"), Text("b"))), "ba");
    unsigned pos = 0;
    EXPECT_TRUE(ends_with(Text("abcdef"), Text("def"), pos));
    EXPECT_EQ(pos, 3u);
    EXPECT_TRUE(starts_with(Text("abc"), Text("a")));
    EXPECT_EQ(Txt(transscript(Text("\xE4"), false)), "\xC3\xA4");
    EXPECT_EQ(Txt(transscript(Text("\xC3\xA4"), true)), "\xE4");

    Text breit(std::wstring(L"abc"));
    Text gross = upper(breit);
    EXPECT_EQ(gross.TextTyp(), Text::eWString);
    EXPECT_EQ(gross.str(), L"ABC");
}

TEST(Textwerkzeuge, AppendUsesThePlainDecimalForm)
{
    struct Fall {
        double x;
        bool gross;
        char const* text;
    };
    Fall const faelle[] = {
        {0.1, false, "0.1"},
        {0.1, true, "0.1"},
        {3.0, false, "3.0"},
        {-2.25, false, "-2.25"},
        {1e-9, false, "0.000000001"},
        {1e-10, false, "0.0"},
        {12345.678, false, "12345.678"},
    };
    for (auto const& f : faelle) {
        Text t("x=");
        append(t, f.x, f.gross);
        EXPECT_EQ(Txt(t), std::string("x=") + f.text) << f.x;
    }
    // More decimal places with a finer bound.
    int const vorher = g_nNachkommastellen;
    g_nNachkommastellen = 11;
    Text t;
    append(t, 1e-10);
    g_nNachkommastellen = vorher;
    EXPECT_EQ(Txt(t), "0.0000000001");
}

TEST(Textwerkzeuge, AtofReadsInTheCLocale)
{
    EXPECT_EQ(_atof("2.5"), 2.5);
    EXPECT_EQ(_atof("  -1e3xyz"), -1000.0);
    EXPECT_EQ(_atof("abc"), 0.0);
    EXPECT_EQ(_atof(nullptr), 0.0);
}

TEST(Textwerkzeuge, AtofReadsEveryFormOfTheCLibrary)
{
    double const unendlich = std::numeric_limits<double>::infinity();
    struct Fall {
        char const* text;
        double wert;
    };
    Fall const faelle[] = {
        {"+5", 5.0},
        {"+-5", 0.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"1e", 1.0},
        {"1e+", 1.0},
        {"\t\n 7", 7.0},
        {"0x1A", 26.0},
        {"0x1p3", 8.0},
        {"0xg", 0.0},
        {"inf", unendlich},
        {"-Infinity", -unendlich},
        {"1e400", unendlich},
        {"-1e400", -unendlich},
        {"1e-400", 0.0},
        {"-1e-400", -0.0},
        {"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
        {"1,5", 1.0},
    };
    for (auto const& f : faelle) {
        double const gelesen = _atof(f.text);
        EXPECT_EQ(gelesen, f.wert) << f.text;
        EXPECT_EQ(std::signbit(gelesen), std::signbit(f.wert)) << f.text;
    }
    EXPECT_TRUE(std::isnan(_atof("nan")));
    EXPECT_TRUE(std::isnan(_atof(" -nan(123)")));
}

TEST(Textwerkzeuge, AtoNumReadsLikeAClassicStream)
{
    struct Fall {
        char const* text;
        long wert;
    };
    Fall const faelle[] = {
        {"42", 42},
        {"  -17abc", -17},
        {"+8", 8},
        {"abc", 0},
        {"", 0},
        {"1,234", 1},
        {"9223372036854775807", std::numeric_limits<long>::max()},
        {"99999999999999999999", std::numeric_limits<long>::max()},
        {"-99999999999999999999", std::numeric_limits<long>::min()},
    };
    for (auto const& f : faelle)
        EXPECT_EQ(_atoNum<long>(f.text), f.wert) << f.text;
    EXPECT_EQ(_atoNum<long>(nullptr), 0);
    EXPECT_EQ(_atoNum<unsigned long>("4294967296"), 4294967296UL);
    EXPECT_EQ(_atoNum<unsigned long>("99999999999999999999"), std::numeric_limits<unsigned long>::max());
    EXPECT_EQ(_atoNum<unsigned long>(nullptr), 0UL);
    // float: the digits read as far as they go, 0 for nothing readable, and a
    // value beyond its range at the limit.
    EXPECT_EQ(_atoNum<float>("2.5x"), 2.5f);
    EXPECT_EQ(_atoNum<float>("-1e3"), -1000.0f);
    EXPECT_EQ(_atoNum<float>("abc"), 0.0f);
    EXPECT_EQ(_atoNum<float>(nullptr), 0.0f);
    EXPECT_EQ(_atoNum<float>("1e39"), std::numeric_limits<float>::max());
    // A stream reads only decimal digits; a minus sign wraps an unsigned value.
    struct FallVorzeichenlos {
        char const* text;
        unsigned long wert;
    };
    FallVorzeichenlos const vorzeichenlos[] = {
        {"010", 10UL},
        {"0x10", 0UL},
        {"+-5", 0UL},
        {"- 5", 0UL},
        {"\n 12", 12UL},
        {"-1", std::numeric_limits<unsigned long>::max()},
        {"-99999999999999999999", std::numeric_limits<unsigned long>::max()},
    };
    for (auto const& f : vorzeichenlos)
        EXPECT_EQ(_atoNum<unsigned long>(f.text), f.wert) << f.text;
}

TEST(Textwerkzeuge, FindGivesTheFirstEqualElementOrTheEnd)
{
    std::list<int> zahlen{3, 1, 4, 1, 5};
    auto it = find(zahlen, 1);
    EXPECT_EQ(std::distance(zahlen.begin(), it), 1);
    EXPECT_EQ(find(zahlen, 9), zahlen.end());

    std::list<double> doppel{0.1, 0.2};
    EXPECT_EQ(find(doppel, 2.0 / 10), std::next(doppel.begin()));
    EXPECT_EQ(find(doppel, 0.2 + 1e-16), doppel.end()); // no tolerance

    int a = 0, b = 0;
    std::list<Fachobjekt*> zeiger{reinterpret_cast<Fachobjekt*>(&a), reinterpret_cast<Fachobjekt*>(&b)};
    Fachobjekt* gesucht = reinterpret_cast<Fachobjekt*>(&b);
    EXPECT_EQ(*find(zeiger, gesucht), gesucht);

    std::list<Text> texte{Text("xyz"), Text("ABC"), Text("abc")};
    EXPECT_EQ(std::distance(texte.begin(), find(texte, Text("abc"))), 2);
    EXPECT_EQ(std::distance(texte.begin(), find(texte, Text("abc"), true)), 2);
    EXPECT_EQ(std::distance(texte.begin(), find(texte, Text("abc"), false)), 1);
    EXPECT_EQ(find(texte, Text("q"), false), texte.end());
}

TEST(Textwerkzeuge, SplitKeepsEmptyPieces)
{
    struct Fall {
        char const* text;
        char const* trenner;
        std::list<std::string> teile;
    } const faelle[] = {
        {"a,b", ",", {"a", "b"}}, {"a,", ",", {"a", ""}},        {",a", ",", {"", "a"}},
        {",", ",", {"", ""}},     {"a,,b", ",", {"a", "", "b"}}, {"", ",", {""}},
        {"abc", "", {"abc"}},     {"abc", ";", {"abc"}},         {"a::b::", "::", {"a", "b", ""}},
    };
    for (auto const& f : faelle) {
        Liste<Text> teile = split(Text(f.text), Text(f.trenner));
        std::list<std::string> ist;
        for (auto it = teile.begin(); it != teile.end(); ++it)
            ist.push_back(Txt(*it));
        EXPECT_EQ(ist, f.teile) << "\"" << f.text << "\" by \"" << f.trenner << "\"";
    }
}

TEST(Textwerkzeuge, FindComparesValueObjectsByTheirEquality)
{
    std::list<Koordinate> punkte{Koordinate::Gib(1.0, 2.0, 0.0f, krs_undefiniert, krs_undefiniert),
                                 Koordinate::Gib(3.0, 4.0, 0.0f, krs_undefiniert, krs_undefiniert)};
    auto it = find(punkte, Koordinate::Gib(3.0, 4.0, 0.0f, krs_undefiniert, krs_undefiniert));
    EXPECT_EQ(std::distance(punkte.begin(), it), 1);
    EXPECT_EQ(find(punkte, Koordinate::Gib(5.0, 4.0, 0.0f, krs_undefiniert, krs_undefiniert)), punkte.end());

    std::list<Datum> tage{Datum::Gib(2020, 2, 1), Datum::Gib(2021, 4, 3)};
    EXPECT_EQ(std::distance(tage.begin(), find(tage, Datum::Gib(2021, 4, 3))), 1);
    EXPECT_EQ(find(tage, Datum::Gib(2021, 4, 4)), tage.end());
}
