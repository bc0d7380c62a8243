// Text operations: one table per family. Two texts of different kinds meet in the
// working text's width, and an argument of the other width stays converted.

#include "support/TextTestHilfe.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <unistd.h>
#include <zlib.h>

using namespace Verdil;
using namespace Verdil::TextTest;

namespace {

// Drives the operations of Text over narrow, wide and byte texts and checks the result, the kind
// of the working text and what became of the argument's kind. Most tests fill a table whose rows
// hold the texts, a callable and the expected values, and run it in one loop that names the row on
// failure. A conversion changes the argument object itself, even through a const reference, so the
// loops read kinds after the call as well. Refused combinations are checked separately with
// WirftTextFehler and the error expected.
constexpr uint32_t npos = Text::npos;

class TextOperationenTest : public ::testing::Test {
protected:
    // The expected kinds in the tables hold only if a default Text is narrow. A fatal failure in
    // SetUp keeps the test body from running.
    void SetUp() override { ASSERT_EQ(Text().TextTyp(), Text::eString) << "Prozess mit breiten Texten"; }
    LocaleWechsel m_c{"C"};
};

// A text without string object. A copy of it has one again, so the tables below
// are arrays (their rows are built in place), not vectors (which copy their rows).
Text OhneObjekt(Text t)
{
    // t is the function's own copy, so the caller's text keeps its object. The kind outlives the
    // release: a wide text without object still gives wide results below.
    t.release(false);
    return t;
}

// --- Search -----------------------------------------------------------------

struct Suche {
    char const* name;
    Text text;
    Text arg;
    // Takes both texts by reference, so that the row's own arg is the object converted and can be
    // looked at afterwards.
    std::function<uint32_t(Text const&, Text const&)> op;
    uint32_t erwartet;
    // Kind of arg after the search: it has taken the width of the working text, except that a byte
    // argument beside a narrow text stays bytes.
    Text::eStringType argDanach;
};

TEST_F(TextOperationenTest, Text_SearchFamilyWorksInTheWidthOfTheWorkingText)
{
    // find and lastOf are given a start position and return the callable for the row; the other
    // three search with the default position.
    auto find = [](uint32_t pos) { return [pos](Text const& t, Text const& a) { return t.find(a, pos); }; };
    auto firstOf = [](Text const& t, Text const& a) { return t.find_first_of(a); };
    auto firstNotOf = [](Text const& t, Text const& a) { return t.find_first_not_of(a); };
    auto lastOf = [](uint32_t pos) {
        return [pos](Text const& t, Text const& a) { return t.find_last_of(a, pos); };
    };
    auto lastNotOf = [](Text const& t, Text const& a) { return t.find_last_not_of(a); };
    // A start behind the end, 100 or npos in a text of 3, finds nothing and is no error, while an
    // empty argument is found at the start. find_last_of goes backwards from its position: in
    // "hello" it meets the l at 3 when it starts from npos and the one at 2 when it starts from 2.
    Suche faelle[] = {
        {"find", Schmal("abcabc"), Schmal("bc"), find(0), 1, Text::eString},
        {"find ab Position", Schmal("abcabc"), Schmal("bc"), find(2), 4, Text::eString},
        {"find hinter dem Ende", Schmal("abc"), Schmal("a"), find(100), npos, Text::eString},
        {"find npos als Start", Schmal("abc"), Schmal("a"), find(npos), npos, Text::eString},
        {"find fehlt", Schmal("abc"), Schmal("x"), find(0), npos, Text::eString},
        {"find leer", Schmal("abc"), Schmal(""), find(0), 0, Text::eString},
        {"find schmal in breit gesucht", Schmal("abcabc"), Breit(L"ca"), find(0), 2, Text::eString},
        {"find breit, schmales Argument", Breit(L"abcäbc"), Schmal("äb"), find(0), 3, Text::eWString},
        {"find schmal, Bytes", Schmal("ab\xE4"), Bytes("\xE4"), find(0), 2, Text::eByteString},
        {"find Bytes, Bytes", Bytes("a\0b"), Bytes("b"), find(0), npos, Text::eByteString},
        {"find_first_of", Schmal("hello"), Schmal("ol"), firstOf, 2, Text::eString},
        {"find_first_of breit", Breit(L"hello"), Schmal("ol"), firstOf, 2, Text::eWString},
        {"find_first_not_of", Schmal("aab"), Schmal("a"), firstNotOf, 2, Text::eString},
        {"find_last_of vom Ende", Schmal("hello"), Schmal("l"), lastOf(npos), 3, Text::eString},
        {"find_last_of ab Position", Schmal("hello"), Schmal("l"), lastOf(2), 2, Text::eString},
        {"find_last_of breit", Schmal("hello"), Breit(L"h"), lastOf(npos), 0, Text::eString},
        {"find_last_not_of", Schmal("abb"), Schmal("b"), lastNotOf, 0, Text::eString},
    };
    for (Suche& f : faelle) {
        SCOPED_TRACE(f.name);
        // Read before the call, because the search may convert arg but has to leave the working
        // text in its own kind.
        Text::eStringType const art = f.text.TextTyp();
        EXPECT_EQ(f.op(f.text, f.arg), f.erwartet);
        EXPECT_EQ(f.text.TextTyp(), art);
        EXPECT_EQ(f.arg.TextTyp(), f.argDanach);
    }
}

TEST_F(TextOperationenTest, Text_SearchFailures)
{
    Text const schmal = Schmal("abc");
    Text const breit = Breit(L"abc");
    Text const bytes = Bytes("abc");
    // A wide text refuses bytes as argument, and a byte text refuses texts of the other kinds.
    // Only the pair of narrow text and byte argument is allowed across that border.
    EXPECT_TRUE(WirftTextFehler([&] { breit.find(bytes); }, kNichtErlaubt));
    EXPECT_TRUE(WirftTextFehler([&] { bytes.find(schmal); }, kNichtErlaubt));
    EXPECT_TRUE(WirftTextFehler([&] { bytes.find_first_of(breit); }, kNichtErlaubt));
    // In a search a missing string object is an error on either side, whereas the comparison
    // operators take it as empty.
    EXPECT_TRUE(WirftTextFehler([&] { schmal.find(OhneObjekt(Schmal("a"))); }, kUngueltig));
    EXPECT_TRUE(WirftTextFehler([&] { OhneObjekt(Schmal("a")).find(schmal); }, kUngueltig));
    EXPECT_TRUE(WirftTextFehler([&] { OhneObjekt(Schmal("a")).find_last_not_of(schmal); }, kUngueltig));
    // The casts select the narrow and the wide C string form; a bare nullptr names neither.
    EXPECT_TRUE(WirftTextFehler([&] { schmal.find(static_cast<char const*>(nullptr)); }, kUngueltig));
    EXPECT_TRUE(WirftTextFehler([&] { breit.find(static_cast<wchar_t const*>(nullptr)); }, kUngueltig));
    EXPECT_TRUE(WirftTextFehler([&] { OhneObjekt(Schmal("a")).find("a"); }, kUngueltig));
    EXPECT_TRUE(WirftTextFehler([&] { bytes.find(L"a"); }, kNichtErlaubt));
}

TEST_F(TextOperationenTest, Text_FindWithCharacterStringsOfEitherWidth)
{
    EXPECT_EQ(Schmal("xäy").find("äy"), 1u);
    EXPECT_EQ(Breit(L"xäy").find("äy"), 1u);
    EXPECT_EQ(Bytes("x\xE4y").find("\xE4"), 1u);
    // Positions count characters of the working text, so y is at 2 in the wide "xäy".
    EXPECT_EQ(Breit(L"xäy").find(L"y"), 2u);
    EXPECT_EQ(Schmal("xäy").find(L"äy"), 1u);
    // The start 5 lies behind the 3 characters: npos, as with a Text argument.
    EXPECT_EQ(Schmal("abc").find("c", 5), npos);
    Text const breit = Breit(L"ab");
    breit.find("b");
    EXPECT_EQ(breit.TextTyp(), Text::eWString) << "C-Strings ändern die Art nicht";
}

TEST_F(TextOperationenTest, Text_SubstrTakesTheProcessWideKind)
{
    Text const schmal = Schmal("abcdef");
    EXPECT_EQ(SchmalerInhalt(schmal.substr(2, 3)), "cde");
    EXPECT_EQ(SchmalerInhalt(schmal.substr(4)), "ef");
    // A start equal to the length gives an empty text; only one behind it, such as 7 for 6
    // characters, throws.
    EXPECT_EQ(SchmalerInhalt(schmal.substr(6)), "");
    // In a process of narrow texts a wide substring comes back narrow.
    EXPECT_EQ(SchmalerInhalt(Breit(L"aäb").substr(1, npos)), "äb");
    // Byte texts are exempt from the process-wide kind: a part of one is bytes again.
    Text const b = Bytes("xyz").substr(1, 1);
    EXPECT_EQ(b.TextTyp(), Text::eByteString);
    EXPECT_STREQ(b.c_str(), "y");
    EXPECT_EQ(SchmalerInhalt(Schmal(std::string("ab")).substr(0, 1)), "a");
    EXPECT_THROW(schmal.substr(7), std::out_of_range);
    // Without string object the position is not checked: the result is empty, where an empty text
    // with an object would count 1 as out of range.
    EXPECT_EQ(OhneObjekt(Schmal("abc")).substr(1).size(), 0u);
}

// --- Comparison -------------------------------------------------------------

struct Vergleich {
    char const* name;
    Text a;
    Text b;
    std::function<bool(Text const&, Text const&)> op;
    bool erwartet;
    // Kind of b after the comparison. It takes the kind of a, except that bytes compared with a
    // narrow text stay bytes.
    Text::eStringType bDanach;
};

TEST_F(TextOperationenTest, Text_ComparisonOperatorsConvertTheArgument)
{
    auto eq = [](Text const& a, Text const& b) { return a == b; };
    auto ne = [](Text const& a, Text const& b) { return a != b; };
    auto lt = [](Text const& a, Text const& b) { return a < b; };
    auto gt = [](Text const& a, Text const& b) { return a > b; };
    auto le = [](Text const& a, Text const& b) { return a <= b; };
    auto ge = [](Text const& a, Text const& b) { return a >= b; };
    // Narrow characters compare unsigned: 0xE4 counts as 228 and lies above z with 122, while as a
    // signed char it would be -28 and lie below. A text that is the beginning of another is the
    // smaller one. A missing string object counts as empty on the left as well as on the right.
    Vergleich faelle[] = {
        {"== schmal", Schmal("abc"), Schmal("abc"), eq, true, Text::eString},
        {"== breit mit schmalem Argument", Breit(L"abc"), Schmal("abc"), eq, true, Text::eWString},
        {"== schmal mit breitem Argument", Schmal("abc"), Breit(L"abc"), eq, true, Text::eString},
        {"== Umlaut breit/schmal", Breit(L"ä"), Schmal("ä"), eq, true, Text::eWString},
        {"!= ", Schmal("abc"), Schmal("abd"), ne, true, Text::eString},
        {"< ", Schmal("abc"), Schmal("abd"), lt, true, Text::eString},
        {"< Präfix", Schmal("ab"), Schmal("abc"), lt, true, Text::eString},
        {"> vorzeichenlos", Schmal("\xE4"), Schmal("z"), gt, true, Text::eString},
        {"> breit", Breit(L"ä"), Schmal("z"), gt, true, Text::eWString},
        {"<= gleich", Schmal("a"), Breit(L"a"), le, true, Text::eString},
        {">= ", Schmal("a"), Schmal("b"), ge, false, Text::eString},
        {"== Bytes", Bytes("\xFF"), Bytes("\xFF"), eq, true, Text::eByteString},
        {"== schmal mit Bytes", Schmal("ab"), Bytes("ab"), eq, true, Text::eByteString},
        {"== ohne Objekt ist leer", OhneObjekt(Schmal("x")), Schmal(""), eq, true, Text::eString},
        {"== leer mit Text ohne Objekt", Breit(L""), OhneObjekt(Breit(L"x")), eq, true, Text::eWString},
    };
    for (Vergleich& f : faelle) {
        SCOPED_TRACE(f.name);
        Text::eStringType const art = f.a.TextTyp();
        EXPECT_EQ(f.op(f.a, f.b), f.erwartet);
        EXPECT_EQ(f.a.TextTyp(), art);
        EXPECT_EQ(f.b.TextTyp(), f.bDanach);
    }
    // The order of the operands matters: bytes on the left refuse a narrow text, although the
    // table above compares a narrow text with bytes on its right.
    EXPECT_TRUE(WirftTextFehler([] { return Bytes("a") == Schmal("a"); }, kNichtErlaubt));
    EXPECT_TRUE(WirftTextFehler([] { return Breit(L"a") < Bytes("a"); }, kNichtErlaubt));
}

TEST_F(TextOperationenTest, Text_CompareGivesSignAndChecksRange)
{
    EXPECT_LT(Schmal("abc").compare(Schmal("abd")), 0);
    EXPECT_GT(Breit(L"abd").compare(Schmal("abc")), 0);
    EXPECT_EQ(Schmal("abc").compare(Breit(L"abc")), 0);
    // Two characters from position 1 on each side: "bc" against "bc".
    EXPECT_EQ(Schmal("abcd").compare(1, 2, Schmal("xbcx"), 1, 2), 0);
    // npos as length takes the rest, so "bcd" is compared with the whole wide text.
    EXPECT_EQ(Schmal("abcd").compare(1, npos, Breit(L"bcd"), 0, npos), 0);
    EXPECT_LT(Bytes("a").compare(Bytes("b")), 0);
    // Each start is checked against its own side: 4 is behind the 3 characters of "abc", and 2
    // below is behind the single one of "a".
    EXPECT_THROW(Schmal("abc").compare(4, 1, Schmal("a"), 0, 1), std::out_of_range);
    EXPECT_THROW(Schmal("abc").compare(0, 1, Schmal("a"), 2, 1), std::out_of_range);
    EXPECT_TRUE(WirftTextFehler([] { Bytes("a").compare(Breit(L"a")); }, kNichtErlaubt));
}

struct OhneFall {
    char const* name;
    Text a;
    Text b;
    // Expected sign, -1, 0 or 1; how large the result of stricmp is does not matter here.
    int vorzeichen;
};

TEST_F(TextOperationenTest, Text_StricmpIgnoresCaseUpToTheFirstZero)
{
    OhneFall faelle[] = {
        {"kleiner", Schmal("ABC"), Schmal("abd"), -1},
        {"gleich", Schmal("Abc"), Schmal("aBC"), 0},
        {"größer", Schmal("abd"), Schmal("ABC"), 1},
        {"breit", Breit(L"Abc"), Schmal("aBC"), 0},
        {"schmal mit breit", Schmal("abc"), Breit(L"ABD"), -1},
        {"schmal mit Bytes", Schmal("abc"), Bytes("ABC"), 0},
        {"ohne Objekt", OhneObjekt(Schmal("a")), Schmal(""), 0},
    };
    for (OhneFall& f : faelle) {
        SCOPED_TRACE(f.name);
        int const r = f.a.stricmp(f.b);
        // Reduces a result to its sign: 7 gives 1 - 0 = 1, and -7 gives 0 - 1 = -1.
        EXPECT_EQ((r > 0) - (r < 0), f.vorzeichen);
    }
    // Texts that differ only after an embedded zero compare equal.
    Text x = Schmal("ab");
    // The arrow reaches the string object itself. This is how a zero gets into the middle, where a
    // C string literal would end.
    x->push_back('\0');
    x->push_back('x');
    Text y = Schmal("AB");
    EXPECT_EQ(x.size(), 4u);
    // size() counts the 4 characters, but stricmp stops at the zero and sees only "ab".
    EXPECT_EQ(x.stricmp(y), 0);

    // compare accepts bytes against bytes, stricmp does not; it takes a byte text only as the
    // argument of a narrow one.
    EXPECT_TRUE(WirftTextFehler([] { Bytes("a").stricmp(Bytes("a")); }, kNichtErlaubt));
    EXPECT_TRUE(WirftTextFehler([] { Breit(L"a").stricmp(Bytes("a")); }, kNichtErlaubt));
    EXPECT_TRUE(WirftTextFehler([] { Bytes("a").stricmp(Schmal("a")); }, kNichtErlaubt));
}

TEST_F(TextOperationenTest, Text_ComparatorsOrderMapsAndSets)
{
    cicmp const ci;
    EXPECT_TRUE(ci(Schmal("Abc"), Schmal("abd")));
    EXPECT_FALSE(ci(Schmal("abd"), Schmal("Abc")));
    // "Eins" and "eins" are equivalent under cicmp, so the second is not inserted and two elements
    // remain.
    std::set<Text, cicmp> menge{Schmal("Eins"), Schmal("eins"), Schmal("ZWEI")};
    EXPECT_EQ(menge.size(), 2u);

    ptrcmp const p;
    Text const a = Schmal("a");
    Text const b = Schmal("b");
    EXPECT_TRUE(p(&a, &b));
    EXPECT_FALSE(p(&b, &a));
    // A null pointer on either side gives false, so comparing needs no check by the caller.
    EXPECT_FALSE(p(nullptr, &a));
    EXPECT_FALSE(p(&a, nullptr));
    // Keys are ordered by the texts they point to and not by address, so a comes first though b
    // was inserted first. The map holds only pointers; a and b have to outlive it.
    std::map<Text const*, int, ptrcmp> karte{{&b, 2}, {&a, 1}};
    EXPECT_EQ(karte.begin()->second, 1);
}

// --- Editing ----------------------------------------------------------------

TEST_F(TextOperationenTest, Text_AppendFollowsTheWorkingTextsKind)
{
    Text t = Schmal("ab");
    Text const breit = Breit(L"cd");
    t += breit;
    EXPECT_EQ(SchmalerInhalt(t), "abcd");
    EXPECT_EQ(breit.TextTyp(), Text::eString) << "Argument bleibt schmal";

    Text w = Breit(L"ab");
    Text const schmal = Schmal("ä");
    w += schmal;
    EXPECT_EQ(BreiterInhalt(w), L"abä");
    EXPECT_EQ(schmal.TextTyp(), Text::eWString);

    Text n = Schmal("x");
    // Bytes join a narrow text unchanged: 0xFF stands behind the x as it was.
    n += Bytes("\xFF");
    EXPECT_EQ(SchmalerInhalt(n), "x\xFF");

    Text bb = Bytes("x");
    bb += Bytes("y");
    EXPECT_STREQ(bb.c_str(), "xy");

    Text selbst = Schmal("ab");
    // Working text and argument are one object, so the append must not read what it has just
    // written: "ab" becomes "abab".
    selbst += selbst;
    EXPECT_EQ(SchmalerInhalt(selbst), "abab");

    EXPECT_TRUE(WirftTextFehler(
        [] {
            Text b = Bytes("x");
            b += Schmal("y");
        },
        kNichtErlaubt));
    EXPECT_TRUE(WirftTextFehler(
        [] {
            Text w = Breit(L"x");
            w += Bytes("y");
        },
        kNichtErlaubt));
    EXPECT_TRUE(WirftTextFehler(
        [] {
            // += needs a string object on both sides. operator+ is milder and takes a right
            // operand without one as empty.
            Text o = OhneObjekt(Schmal("x"));
            o += Schmal("y");
        },
        kUngueltig));
    EXPECT_TRUE(WirftTextFehler(
        [] {
            Text s = Schmal("x");
            s += OhneObjekt(Schmal("y"));
        },
        kUngueltig));
}

TEST_F(TextOperationenTest, Text_InsertEraseReserve)
{
    Text t = Schmal("ad");
    t.insert(1, Breit(L"bc"));
    EXPECT_EQ(SchmalerInhalt(t), "abcd");
    // Position 4 is the length, so this appends. The 9 further down lies behind the 5 characters
    // and throws.
    t.insert(4, Schmal("e"));
    EXPECT_EQ(SchmalerInhalt(t), "abcde");
    Text selbst = Schmal("xy");
    // The text is its own argument: "x", then the whole "xy", then the remaining "y".
    selbst.insert(1, selbst);
    EXPECT_EQ(SchmalerInhalt(selbst), "xxyy");
    EXPECT_THROW(t.insert(9, Schmal("z")), std::out_of_range);
    Text o = OhneObjekt(Breit(L"q"));
    // insert creates the missing string object in the text's own kind, so the narrow z ends up in
    // a wide text. += refuses the same situation.
    o.insert(0, Schmal("z"));
    EXPECT_EQ(BreiterInhalt(o), L"z");
    EXPECT_TRUE(WirftTextFehler([] { Bytes("a").insert(0, Schmal("b")); }, kNichtErlaubt));

    t.erase(1, 2);
    EXPECT_EQ(SchmalerInhalt(t), "ade");
    // Without a length erase removes everything from the position on: "ade" becomes "a".
    t.erase(1);
    EXPECT_EQ(SchmalerInhalt(t), "a");
    t.erase(0, npos);
    EXPECT_EQ(SchmalerInhalt(t), "");
    EXPECT_THROW(Schmal("abc").erase(4, 1), std::out_of_range);
    Text w = Breit(L"äbc");
    w.erase(0, 1);
    EXPECT_EQ(BreiterInhalt(w), L"bc");
    Text ohne = OhneObjekt(Schmal("x"));
    // On a text without string object erase does nothing, even at a position that an empty string
    // would refuse.
    ohne.erase(5, 1);
    EXPECT_EQ(ohne.size(), 0u);

    Text r = OhneObjekt(Schmal("x"));
    // reserve creates the missing object too; otherwise the arrow below would have no string to
    // ask for its capacity.
    r.reserve(100);
    EXPECT_GE(r->capacity(), 100u);
}

// --- Free operators ---------------------------------------------------------

struct Verkettung {
    char const* name;
    std::function<Text(Text const&)> op;
    // Right operand, owned by the row so that its kind can be read after the call.
    Text rechts;
    Text::eStringType ergebnisArt;
    std::wstring ergebnis; // compared in the result's width
    // Kind of the right operand afterwards. It follows the result, except for bytes joined to a
    // narrow text, which stay bytes.
    Text::eStringType rechtsDanach;
};

TEST_F(TextOperationenTest, Text_ConcatenationResultKinds)
{
    // Between two Texts the left one decides the kind of the result. A char or narrow C string
    // takes the kind of the text on its right instead, so '\xE4' before a wide text becomes a wide
    // ä. A wchar_t or wide C string makes the result wide and also turns a narrow right operand
    // wide for good. A null C string and a text without object add nothing, but the latter still
    // lends its kind: 'x' before a wide one gives a wide "x".
    Verkettung faelle[] = {
        {"Text + Text schmal/breit", [](Text const& t) { return Schmal("a") + t; }, Breit(L"b"),
         Text::eString, L"ab", Text::eString},
        {"Text + Text breit/schmal", [](Text const& t) { return Breit(L"a") + t; }, Schmal("b"),
         Text::eWString, L"ab", Text::eWString},
        {"Text + Text Bytes", [](Text const& t) { return Bytes("a") + t; }, Bytes("b"), Text::eByteString,
         L"ab", Text::eByteString},
        {"Text + Text schmal/Bytes", [](Text const& t) { return Schmal("a") + t; }, Bytes("\xE4"),
         Text::eString, L"aä", Text::eByteString},
        {"Text + Text ohne Objekt", [](Text const& t) { return Schmal("a") + t; }, OhneObjekt(Schmal("b")),
         Text::eString, L"a", Text::eString},
        {"char + schmal", [](Text const& t) { return 'x' + t; }, Schmal("y"), Text::eString, L"xy",
         Text::eString},
        {"char + breit", [](Text const& t) { return '\xE4' + t; }, Breit(L"y"), Text::eWString, L"äy",
         Text::eWString},
        {"C-String + schmal", [](Text const& t) { return "ab" + t; }, Schmal("c"), Text::eString, L"abc",
         Text::eString},
        {"C-String + breit", [](Text const& t) { return "aä" + t; }, Breit(L"c"), Text::eWString, L"aäc",
         Text::eWString},
        {"null + schmal", [](Text const& t) { return static_cast<char const*>(nullptr) + t; }, Schmal("c"),
         Text::eString, L"c", Text::eString},
        {"wchar_t + schmal", [](Text const& t) { return L'x' + t; }, Schmal("y"), Text::eWString, L"xy",
         Text::eWString},
        {"wchar_t + breit", [](Text const& t) { return L'€' + t; }, Breit(L"y"), Text::eWString, L"€y",
         Text::eWString},
        {"breiter C-String + schmal", [](Text const& t) { return L"ab" + t; }, Schmal("ä"), Text::eWString,
         L"abä", Text::eWString},
        {"breiter C-String + breit", [](Text const& t) { return L"ab" + t; }, Breit(L"c"), Text::eWString,
         L"abc", Text::eWString},
        {"char + ohne Objekt", [](Text const& t) { return 'x' + t; }, OhneObjekt(Breit(L"q")), Text::eWString,
         L"x", Text::eWString},
    };
    for (Verkettung& f : faelle) {
        SCOPED_TRACE(f.name);
        Text const r = f.op(f.rechts);
        // Fatal, because the kind decides below how the content is read.
        ASSERT_EQ(r.TextTyp(), f.ergebnisArt);
        if (r.TextTyp() == Text::eWString)
            EXPECT_EQ(BreiterInhalt(r), f.ergebnis);
        else
            EXPECT_EQ(std::string(r.c_str(), r.size()), Text::toString(f.ergebnis));
        EXPECT_EQ(f.rechts.TextTyp(), f.rechtsDanach);
    }
    EXPECT_TRUE(WirftTextFehler([] { return Bytes("a") + Schmal("b"); }, kNichtErlaubt));
    // A single character or C string before a byte text is refused in either width, although a
    // narrow Text in the same place is accepted.
    EXPECT_TRUE(WirftTextFehler([] { return 'a' + Bytes("b"); }, kNichtErlaubt));
    EXPECT_TRUE(WirftTextFehler([] { return "a" + Bytes("b"); }, kNichtErlaubt));
    EXPECT_TRUE(WirftTextFehler([] { return L'a' + Bytes("b"); }, kNichtErlaubt));
    EXPECT_TRUE(WirftTextFehler([] { return L"a" + Bytes("b"); }, kNichtErlaubt));
}

struct Gleichheit {
    char const* name;
    std::function<bool(Text const&)> op;
    Text t;
    bool erwartet;
};

TEST_F(TextOperationenTest, Text_FreeEqualityNeverConvertsTheText)
{
    // A character equals only a text of exactly one character, so 'x' does not match "xx". A null
    // C string equals the empty text. For a text without string object the two widths differ: the
    // narrow "" equals it, the wide L"" does not. The last two rows put the text on the left and
    // expect the same answers.
    Gleichheit faelle[] = {
        {"char, ein Zeichen", [](Text const& t) { return 'x' == t; }, Schmal("x"), true},
        {"char, zwei Zeichen", [](Text const& t) { return 'x' == t; }, Schmal("xx"), false},
        {"char, breit", [](Text const& t) { return '\xE4' == t; }, Breit(L"ä"), true},
        {"char, ohne Objekt", [](Text const& t) { return 'x' == t; }, OhneObjekt(Schmal("x")), false},
        {"C-String", [](Text const& t) { return "abc" == t; }, Schmal("abc"), true},
        {"C-String, breit", [](Text const& t) { return "aäc" == t; }, Breit(L"aäc"), true},
        {"C-String null gegen leer", [](Text const& t) { return static_cast<char const*>(nullptr) == t; },
         Schmal(""), true},
        {"C-String leer gegen ohne Objekt", [](Text const& t) { return "" == t; }, OhneObjekt(Breit(L"x")),
         true},
        {"C-String gegen ohne Objekt", [](Text const& t) { return "a" == t; }, OhneObjekt(Schmal("x")),
         false},
        {"wchar_t, schmal", [](Text const& t) { return L'ä' == t; }, Schmal("ä"), true},
        {"wchar_t, breit", [](Text const& t) { return L'€' == t; }, Breit(L"€"), true},
        {"wchar_t, zwei Zeichen", [](Text const& t) { return L'x' == t; }, Breit(L"xy"), false},
        {"breiter C-String, schmal", [](Text const& t) { return L"abc" == t; }, Schmal("abc"), true},
        {"breiter C-String, breit", [](Text const& t) { return L"ab" == t; }, Breit(L"abc"), false},
        {"breiter C-String, ohne Objekt", [](Text const& t) { return L"" == t; }, OhneObjekt(Breit(L"x")),
         false},
        {"umgekehrt: Text == C-String", [](Text const& t) { return t == "abc"; }, Breit(L"abc"), true},
        {"umgekehrt: Text == char", [](Text const& t) { return t == 'q'; }, Schmal("q"), true},
    };
    for (Gleichheit& f : faelle) {
        SCOPED_TRACE(f.name);
        Text::eStringType const art = f.t.TextTyp();
        EXPECT_EQ(f.op(f.t), f.erwartet);
        // Here lies the difference from comparing two Texts: there the argument changes its kind,
        // here the text keeps it even against a literal of the other width.
        EXPECT_EQ(f.t.TextTyp(), art);
    }
    // Byte texts are refused in all four forms, also for the same letter in narrow form.
    EXPECT_TRUE(WirftTextFehler([] { return 'a' == Bytes("a"); }, kNichtErlaubt));
    EXPECT_TRUE(WirftTextFehler([] { return "a" == Bytes("a"); }, kNichtErlaubt));
    EXPECT_TRUE(WirftTextFehler([] { return L'a' == Bytes("a"); }, kNichtErlaubt));
    EXPECT_TRUE(WirftTextFehler([] { return L"a" == Bytes("a"); }, kNichtErlaubt));
}

// --- Utilities --------------------------------------------------------------

struct Werkzeug {
    char const* name;
    Text text;
    std::function<Text(Text const&)> op;
    // Kind of the result, in each row the same as that of the text, whatever the width of the
    // arguments.
    Text::eStringType art;
    // Kept wide for narrow rows as well; the loop narrows it with Text::toString before it
    // compares.
    std::wstring erwartet;
};

TEST_F(TextOperationenTest, Text_UtilitiesWorkInTheTextsOwnKind)
{
    // trim with '€' leaves the byte 0x80 alone, as that character has no narrow counterpart here.
    // trim with '\0' takes white space but not all of it: of " \t x \t " one space stays on each
    // side. replace works from the left, so in "aaa" the first two letters become b and one a
    // stays. transscript(true) reads UTF-8 and transscript(false) writes it; in a wide text each
    // UTF-8 byte takes a character of its own, so C3 A4 stands for ä. unescape turns "%41" into
    // "A" and "%%" into a single "%".
    Werkzeug faelle[] = {
        {"trim", Schmal("xxaxx"), [](Text const& t) { return t.trim('x'); }, Text::eString, L"a"},
        {"trim breit", Breit(L"xxaxx"), [](Text const& t) { return t.trim('x'); }, Text::eWString, L"a"},
        {"trim breites Zeichen", Schmal("ääaä"), [](Text const& t) { return t.trim(L'ä'); }, Text::eString,
         L"a"},
        {"trim Zeichen ohne Byte",
         Schmal("\x80"
                "a"),
         [](Text const& t) { return t.trim(L'€'); }, Text::eString,
         L"\x80"
         L"a"},
        {"trim alles", Schmal("xx"), [](Text const& t) { return t.trim('x'); }, Text::eString, L""},
        {"trim Leerraum", Schmal(" \t x \t "), [](Text const& t) { return t.trim('\0'); }, Text::eString,
         L" x "},
        {"trim_left", Schmal("xxaxx"), [](Text const& t) { return t.trim_left('x'); }, Text::eString, L"axx"},
        {"trim_left breit", Breit(L"xxaxx"), [](Text const& t) { return t.trim_left(L'x'); }, Text::eWString,
         L"axx"},
        {"trim_right", Schmal("xxaxx"), [](Text const& t) { return t.trim_right(L'x'); }, Text::eString,
         L"xxa"},
        {"replace", Schmal("aaa"), [](Text const& t) { return t.replace(Schmal("aa"), Schmal("b")); },
         Text::eString, L"ba"},
        {"replace breit, schmale Argumente", Breit(L"aäa"),
         [](Text const& t) { return t.replace(Schmal("ä"), Schmal("öö")); }, Text::eWString, L"aööa"},
        {"replace schmal, Bytes", Schmal("a-b"),
         [](Text const& t) { return t.replace(Bytes("-"), Breit(L"+")); }, Text::eString, L"a+b"},
        {"replace gleich", Schmal("abc"), [](Text const& t) { return t.replace(Schmal("b"), Schmal("b")); },
         Text::eString, L"abc"},
        {"transscript nach UTF-8", Schmal("ä"), [](Text const& t) { return t.transscript(false); },
         Text::eString, L"\xC3\xA4"},
        {"transscript von UTF-8", Schmal("\xC3\xA4"), [](Text const& t) { return t.transscript(true); },
         Text::eString, L"ä"},
        {"transscript breit von UTF-8", Breit(L"\u00C3\u00A4"),
         [](Text const& t) { return t.transscript(true); }, Text::eWString, L"ä"},
        {"transscript breit nach UTF-8", Breit(L"äé"), [](Text const& t) { return t.transscript(false); },
         Text::eWString, L"\u00C3\u00A4"},
        {"upper", Schmal("aBc"), [](Text const& t) { return t.upper(); }, Text::eString, L"ABC"},
        {"lower breit", Breit(L"aBc"), [](Text const& t) { return t.lower(); }, Text::eWString, L"abc"},
        {"unescape", Schmal("a%20b%41"), [](Text const& t) { return t.unescape(); }, Text::eString, L"a bA"},
        {"unescape breit", Breit(L"100%%"), [](Text const& t) { return t.unescape(); }, Text::eWString,
         L"100%"},
    };
    for (Werkzeug& f : faelle) {
        SCOPED_TRACE(f.name);
        Text const r = f.op(f.text);
        // Fatal for the same reason as in the concatenation test: the comparison below depends on
        // the kind.
        ASSERT_EQ(r.TextTyp(), f.art);
        if (f.art == Text::eWString)
            EXPECT_EQ(BreiterInhalt(r), f.erwartet);
        else
            EXPECT_EQ(SchmalerInhalt(r), Text::toString(f.erwartet));
    }
    // Arguments of the other width stay converted.
    Text const such = Schmal("a");
    // The result is dropped, since only the lasting change of the search text from narrow to wide
    // is of interest.
    Breit(L"abc").replace(such, Breit(L"b"));
    EXPECT_EQ(such.TextTyp(), Text::eWString);
    // A wide text refuses bytes as search text, while the narrow row "a-b" in the table accepts
    // them.
    EXPECT_TRUE(WirftTextFehler([] { Breit(L"a").replace(Bytes("a"), Breit(L"b")); }, kNichtErlaubt));
}

TEST_F(TextOperationenTest, Text_PrefixSuffixAndNumber)
{
    uint32_t pos = 0;
    EXPECT_TRUE(Schmal("abcdef").ends_with(Schmal("def"), pos));
    // The position of the suffix: 6 characters less 3.
    EXPECT_EQ(pos, 3u);
    EXPECT_FALSE(Schmal("abcdef").ends_with(Schmal("xyz"), pos));
    // A failed match overwrites pos with npos, so the 3 of the call before is gone.
    EXPECT_EQ(pos, npos);
    EXPECT_TRUE(Breit(L"abcdef").ends_with(Schmal("ef"), pos));
    EXPECT_EQ(pos, 4u);
    // An empty suffix matches at the very end, which makes pos the length, 3.
    EXPECT_TRUE(Schmal("abc").ends_with(Schmal(""), pos));
    EXPECT_EQ(pos, 3u);
    EXPECT_TRUE(Schmal("abc").starts_with(Breit(L"ab")));
    EXPECT_FALSE(Breit(L"abc").starts_with(Schmal("b")));
    EXPECT_TRUE(Schmal("abc").starts_with(Schmal("")));

    EXPECT_EQ(Schmal("42").atoi(), 42);
    // Leading white space is skipped and reading stops at the first character that is no digit.
    EXPECT_EQ(Schmal(" -7x").atoi(), -7);
    Text const breit = Breit(L"42");
    EXPECT_EQ(breit.atoi(), 42);
    // atoi converts the text it is called on, const or not, and leaves it narrow. The searches and
    // comparisons above leave their working text alone.
    EXPECT_EQ(breit.TextTyp(), Text::eString);
}

TEST_F(TextOperationenTest, Text_UtilitiesRefuseByteTexts)
{
    Text const b = Bytes("xax");
    uint32_t pos = 0;
    // A byte text as working text is refused with kBinaer here, not with the kNichtErlaubt of the
    // searches and comparisons, and byte arguments do not change that. The callables hold b and
    // pos by reference and must not outlive them.
    std::vector<std::pair<char const*, std::function<void()>>> const faelle = {
        {"trim char", [&] { b.trim('x'); }},
        {"trim wchar_t", [&] { b.trim(L'x'); }},
        {"trim_left", [&] { b.trim_left('x'); }},
        {"trim_right", [&] { b.trim_right(L'x'); }},
        {"replace", [&] { b.replace(Schmal("a"), Schmal("b")); }},
        {"replace mit Bytes", [&] { b.replace(Bytes("a"), Bytes("b")); }},
        {"transscript", [&] { b.transscript(false); }},
        {"upper", [&] { b.upper(); }},
        {"lower", [&] { b.lower(); }},
        {"unescape", [&] { b.unescape(); }},
        {"starts_with", [&] { b.starts_with(Schmal("x")); }},
        {"ends_with", [&] { b.ends_with(Bytes("x"), pos); }},
        {"atoi", [&] { b.atoi(); }},
    };
    for (auto const& [name, f] : faelle) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(WirftTextFehler(f, kBinaer));
    }
    // Set to 0 first, so that the npos below can only come from the call: ends_with writes pos
    // even when it throws.
    pos = 0;
    EXPECT_TRUE(WirftTextFehler([&] { b.ends_with(Schmal("x"), pos); }, kBinaer));
    EXPECT_EQ(pos, npos);
}

// --- Streams and gzip -------------------------------------------------------

TEST_F(TextOperationenTest, Text_StreamOutputIsNarrowAndInputGivesNarrowWord)
{
    std::ostringstream aus;
    Text const breit = Breit(L"aä");
    aus << breit << '|' << Bytes("b");
    EXPECT_EQ(aus.str(), "aä|b");
    // Writing to a narrow stream converts the wide text itself, and it stays narrow afterwards.
    EXPECT_EQ(breit.TextTyp(), Text::eString);

    std::istringstream ein("two words");
    // Starts wide and filled, to show that input replaces the old content and kind. Each >> reads
    // one word up to the next white space.
    Text ziel = Breit(L"alt");
    ein >> ziel;
    EXPECT_EQ(SchmalerInhalt(ziel), "two");
    ein >> ziel;
    EXPECT_EQ(SchmalerInhalt(ziel), "words");
}

// Writes t to a temporary gzip file and returns the unpacked bytes. ergebnis receives what writeGZ
// itself returned, so the caller can hold the reported length against the real one.
std::string SchreibeUndLies(Text& t, int& ergebnis)
{
    // The process number in the name keeps test processes that run side by side off each other's
    // file.
    std::string const datei =
        (std::filesystem::temp_directory_path() / ("verdil_text_" + std::to_string(::getpid()) + ".gz"))
            .string();
    gzFile aus = gzopen(datei.c_str(), "wb");
    ergebnis = t.writeGZ(aus);
    // The file has to be closed before it is read, because until then zlib may still hold part of
    // the output.
    gzclose(aus);
    gzFile ein = gzopen(datei.c_str(), "rb");
    char puffer[256];
    // Reads at most 256 bytes, which bounds the texts a row can use. A negative result means an
    // error and gives an empty string below.
    int const n = gzread(ein, puffer, sizeof puffer);
    gzclose(ein);
    std::remove(datei.c_str());
    return std::string(puffer, n > 0 ? n : 0);
}

TEST_F(TextOperationenTest, Text_WriteGzWritesBytesOrUtf16LE)
{
    struct Fall {
        char const* name;
        Text text;
        std::string bytes;
    };
    // The explicit length 4 is needed because a plain literal would end at its first zero. Wide
    // characters are written in 16-bit units, low byte first: € is U+20AC and gives AC 20. U+1F600
    // needs two units: less 0x10000 it is 0xF600, whose upper ten bits 0x3D give D83D and whose
    // lower ten 0x200 give DE00, so the bytes are 3D D8 00 DE.
    Fall faelle[] = {
        {"schmal", Schmal("ab"), "ab"},
        {"breit", Breit(L"ab"), std::string("a\0b\0", 4)},
        {"breit Latin-1 und BMP", Breit(L"ä€"), std::string("\xE4\0\xAC\x20", 4)},
        {"breit außerhalb BMP", Breit(L"\U0001F600"), std::string("\x3D\xD8\x00\xDE", 4)},
        {"Bytes", Bytes("\xFF\x01"), "\xFF\x01"},
        {"leer", Schmal(""), ""},
        {"ohne Objekt", OhneObjekt(Breit(L"ab")), ""},
    };
    for (Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Text::eStringType const art = f.text.TextTyp();
        // Starts at -1 so that the 0 expected for empty texts has to come from writeGZ.
        int ergebnis = -1;
        EXPECT_EQ(SchreibeUndLies(f.text, ergebnis), f.bytes);
        // The result counts bytes and not characters: 4 for the single character outside the BMP,
        // 0 without a string object.
        EXPECT_EQ(ergebnis, static_cast<int>(f.bytes.size()));
        // Unlike stream output, writeGZ leaves a wide text wide.
        EXPECT_EQ(f.text.TextTyp(), art);
    }
}

} // namespace
