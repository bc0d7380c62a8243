// The kernel string: kinds, construction, assignment, views, conversions.

#include "Umgebung.h"
#include "base/TextIntern.h"
#include "support/TextTestHilfe.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>
#include <stdexcept>
#include <string>
#include <unistd.h>

using namespace Verdil;
using namespace Verdil::TextTest;

namespace {

// Every test here runs in a process whose texts are narrow (no configuration).
class TextTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so in a process set to wide
    // texts each test reports this one message instead of a run of wrong kinds.
    void SetUp() override { ASSERT_EQ(Text().TextTyp(), Text::eString) << "Prozess mit breiten Texten"; }
};

// One row of the constructor table. baue is a function rather than a finished Text, so the
// constructor runs inside the loop under the row's trace. Which of schmal and breit is compared
// depends on typ; the other stays empty.
struct Bau {
    char const* name;
    std::function<Text()> baue;
    Text::eStringType typ;
    std::string schmal; // kinds 0 and 2
    std::wstring breit; // kind 1
};

TEST_F(TextTest, Text_ConstructorsGiveKindAndCharacters)
{
    using U = unsigned char;
    // In this process even wide characters and wide C strings give narrow texts; only a
    // std::wstring gives kind 1. An int is taken as a character code, cut to its low 8 bits: 0x141
    // & 0xFF is 0x41, 'A'. Rows with an explicit length, such as ("a\0b", 3), put the zero inside
    // the source string, and the text must still end before it.
    std::vector<Bau> const faelle = {
        {"leer", [] { return Text(); }, Text::eString, "", L""},
        {"char", [] { return Text('x'); }, Text::eString, "x", L""},
        {"wchar_t", [] { return Text(L'x'); }, Text::eString, "x", L""},
        {"wchar_t Latin-1", [] { return Text(L'ä'); }, Text::eString, "ä", L""},
        {"wchar_t ohne Byte", [] { return Text(L'€'); }, Text::eString, "?", L""},
        {"unsigned char", [] { return Text(U(0xE4)); }, Text::eByteString, "\xE4", L""},
        {"int ist ein Zeichen", [] { return Text(65); }, Text::eString, "A", L""},
        {"int untere 8 Bit", [] { return Text(0x141); }, Text::eString, "A", L""},
        {"C-String", [] { return Text("abc"); }, Text::eString, "abc", L""},
        {"C-String null", [] { return Text(static_cast<char const*>(nullptr)); }, Text::eString, "", L""},
        {"Breiter C-String", [] { return Text(L"aäb"); }, Text::eString, "aäb", L""},
        {"Breiter C-String null", [] { return Text(static_cast<wchar_t const*>(nullptr)); }, Text::eString,
         "", L""},
        {"Byte-String", [] { return Text(reinterpret_cast<U const*>("a\xFF")); }, Text::eByteString, "a\xFF",
         L""},
        {"Byte-String null", [] { return Text(static_cast<U const*>(nullptr)); }, Text::eByteString, "", L""},
        {"Anzahl char", [] { return Text(3u, 'x'); }, Text::eString, "xxx", L""},
        {"Anzahl 0", [] { return Text(0u, 'x'); }, Text::eString, "", L""},
        {"Anzahl wchar_t", [] { return Text(2u, L'y'); }, Text::eString, "yy", L""},
        {"Anzahl Byte", [] { return Text(2u, U('z')); }, Text::eByteString, "zz", L""},
        {"std::string bis Null", [] { return Text(std::string("a\0b", 3)); }, Text::eString, "a", L""},
        {"std::wstring bis Null", [] { return Text(std::wstring(L"a\0b", 3)); }, Text::eWString, "", L"a"},
        {"std::wstring", [] { return Text(std::wstring(L"x€")); }, Text::eWString, "", L"x€"},
        {"ustring bis Null", [] { return Text(Text::ustring(reinterpret_cast<U const*>("a\0b"), 3)); },
         Text::eByteString, "a", L""},
        {"std::string verschoben", [] { return Text(std::string("abc\0d", 5)); }, Text::eString, "abc", L""},
    };
    for (Bau const& f : faelle) {
        SCOPED_TRACE(f.name);
        Text const t = f.baue();
        // The kind is checked before the characters are read, because reading in the wrong form
        // would convert the text in place and hide the kind the constructor gave.
        ASSERT_EQ(t.TextTyp(), f.typ);
        // Each kind is read in its own form. Calling c_str() on a wide text would turn it narrow,
        // and the kind check after this would fail.
        if (f.typ == Text::eWString)
            EXPECT_EQ(BreiterInhalt(t), f.breit);
        else
            EXPECT_EQ(std::string(t.c_str(), t.size()), f.schmal);
        EXPECT_EQ(t.TextTyp(), f.typ) << "Lesen hat die Art geändert";
    }
}

TEST_F(TextTest, Text_CopyKeepsKindAndAssignmentTakesSourceKind)
{
    Text const breit = Breit(L"ab");
    Text kopie(breit);
    EXPECT_EQ(kopie.TextTyp(), Text::eWString);
    EXPECT_EQ(BreiterInhalt(kopie), L"ab");

    // The target is wide here and the source narrow: assignment replaces the kind together with
    // the characters, it does not convert the source to the target's kind.
    kopie = Schmal("xyz");
    EXPECT_EQ(kopie.TextTyp(), Text::eString);
    EXPECT_EQ(SchmalerInhalt(kopie), "xyz");

    kopie = Bytes("q");
    EXPECT_EQ(kopie.TextTyp(), Text::eByteString);

    Text selbst = Breit(L"s");
    Text& ref = selbst;
    // Going through ref makes this a real self-assignment without the plain form that compilers
    // warn about. The characters must survive it.
    selbst = ref;
    EXPECT_EQ(BreiterInhalt(selbst), L"s");

    // Deep copies: changing the copy leaves the source alone.
    Text quelle = Schmal("abc");
    Text ziel(quelle);
    ziel += Schmal("d");
    EXPECT_EQ(SchmalerInhalt(quelle), "abc");
    EXPECT_EQ(SchmalerInhalt(ziel), "abcd");
}

// The texts are const and still change kind: a narrow view converts the stored string itself. Each
// view therefore gets a fresh wide text, since after the first view the text is already narrow and
// a second one would show nothing.
TEST_F(TextTest, Text_NarrowViewsTurnWideTextNarrowInPlace)
{
    Text const t = Breit(L"ab");
    EXPECT_STREQ(t.c_str(), "ab");
    EXPECT_EQ(t.TextTyp(), Text::eString);

    Text const u = Breit(L"cd");
    // operator-> hands out the narrow string, so even asking for its size converts the text.
    EXPECT_EQ(u->size(), 2u);
    EXPECT_EQ(u.TextTyp(), Text::eString);

    Text const v = Breit(L"ef");
    EXPECT_EQ(v.at(1), 'f');
    EXPECT_EQ(v.TextTyp(), Text::eString);

    Text const w = Breit(L"gh");
    EXPECT_EQ(w.AlsString(), "gh");
    EXPECT_EQ(w.TextTyp(), Text::eString);
}

TEST_F(TextTest, Text_WideViewsTurnNarrowTextWideInPlace)
{
    Text const t = Schmal("aä");
    EXPECT_EQ(std::wstring(t.w_str()), L"aä");
    EXPECT_EQ(t.TextTyp(), Text::eWString);
    // The count stays at 2 after the conversion: it is now two wide elements rather than two
    // narrow ones.
    EXPECT_EQ(t.size(), 2u);

    Text const u = Schmal("x");
    EXPECT_EQ(u.str(), L"x");
    EXPECT_EQ(u.TextTyp(), Text::eWString);
}

// For byte texts the dereferencing operators are refused as well, although on a wide text they
// convert. The reads after the refused calls show that a throw leaves both bytes and kind as they
// were.
TEST_F(TextTest, Text_ByteTextsRefuseWideFormsAndGiveTheirBytes)
{
    Text const b = Bytes("a\xE4");
    EXPECT_TRUE(WirftTextFehler([&] { b.w_str(); }, kNichtErlaubt));
    EXPECT_TRUE(WirftTextFehler([&] { b.str(); }, kNichtErlaubt));
    EXPECT_TRUE(WirftTextFehler([&] { (void)*b; }, kNichtErlaubt));
    EXPECT_TRUE(WirftTextFehler([&] { (void)b->size(); }, kNichtErlaubt));
    EXPECT_STREQ(b.c_str(), "a\xE4");
    EXPECT_EQ(b.at(1), '\xE4');
    EXPECT_EQ(b[0], 'a');
    EXPECT_EQ(b.TextTyp(), Text::eByteString);

    Text m = Bytes("xy");
    // The non-const operator[] gives a reference into the text's own bytes, so writing through it
    // changes what c_str() returns.
    m[0] = 'z';
    EXPECT_STREQ(m.c_str(), "zy");
}

TEST_F(TextTest, Text_AtChecksRangeAndIndexDoesNot)
{
    Text const t = Schmal("abc");
    // The first invalid index for at() is size() itself, 3 for "abc", in narrow and byte texts
    // alike.
    EXPECT_THROW(t.at(3), std::out_of_range);
    EXPECT_THROW(Bytes("abc").at(3), std::out_of_range);
    // The terminator lies at size(): operator[] reaches it without a test.
    EXPECT_EQ(t[3], '\0');
    Text m = Schmal("abc");
    m.at(0) = 'X';
    EXPECT_STREQ(m.c_str(), "Xbc");
}

TEST_F(TextTest, Text_SizeCountsElementsOfTheOwnKind)
{
    EXPECT_EQ(Schmal("äb").size(), 2u);
    EXPECT_EQ(Breit(L"äb").length(), 2u);
    EXPECT_EQ(Bytes("abc").size(), 3u);
    Text t = Schmal("abc");
    // clear() drops the characters but not the kind: a cleared wide text is still wide.
    t.clear();
    EXPECT_EQ(t.size(), 0u);
    EXPECT_EQ(t.TextTyp(), Text::eString);
    Text w = Breit(L"abc");
    w.clear();
    EXPECT_EQ(w.TextTyp(), Text::eWString);
}

// A text can have a kind but no string object behind it. Reading it must give an empty result in
// each form, and copying or assigning from it must work too. The order matters: the dereference of
// t comes after the copy, because it gives t an object and so ends the state under test.
TEST_F(TextTest, Text_WithoutStringObjectCountsAsEmpty)
{
    Text t = Breit(L"abc");
    t.release(false);
    EXPECT_EQ(t.TextTyp(), Text::eWString);
    EXPECT_EQ(t.size(), 0u);
    EXPECT_EQ(t.length(), 0u);
    // With an object, this call would turn the wide text narrow. Without one there is nothing to
    // convert, so it gives an empty string and the kind stays.
    EXPECT_STREQ(t.c_str(), "");
    EXPECT_EQ(t.TextTyp(), Text::eWString) << "c_str ohne Objekt ändert nichts";
    EXPECT_EQ(std::wstring(t.w_str()), L"");
    t.clear();

    Text const kopie(t);
    EXPECT_EQ(kopie.TextTyp(), Text::eWString);
    EXPECT_EQ(kopie.size(), 0u);

    // operator* makes an empty narrow text of a wide text without object.
    EXPECT_TRUE(t->empty());
    EXPECT_EQ(t.TextTyp(), Text::eString);

    Text b = Bytes("x");
    b.release(true);
    EXPECT_EQ(b[0], '\0');
    EXPECT_EQ(b.TextTyp(), Text::eByteString);

    Text ziel = Schmal("voll");
    Text leer = Schmal("");
    leer.release(false);
    // The target holds characters beforehand, so an assignment that merely skipped a source
    // without object would leave "voll" standing.
    ziel = leer;
    EXPECT_EQ(SchmalerInhalt(ziel), "");
}

TEST_F(TextTest, Text_MovedFromTextIsEmptyAndReusable)
{
    Text a = Breit(L"abc");
    Text b(std::move(a));
    EXPECT_EQ(BreiterInhalt(b), L"abc");
    EXPECT_EQ(a.size(), 0u); // NOLINT: moved-from state is specified
    // A moved-from text must accept an assignment like any other, here even one of a different
    // kind than it held before.
    a = Schmal("neu");
    EXPECT_EQ(SchmalerInhalt(a), "neu");

    Text c = Schmal("x");
    // Move assignment takes over the source's kind as well: c was narrow and is wide afterwards.
    c = std::move(b);
    EXPECT_EQ(BreiterInhalt(c), L"abc");
}

// The reader's texts are filled in place from characters: from every state a
// text can be in, the text becomes narrow and exactly the characters, a zero
// among them, in a string of their length when its room is short.
TEST_F(TextTest, Text_BelegeGenauGivesTheCharactersFromEveryState)
{
    // The length 4 is given explicitly because the literal would otherwise end at its zero. The 40
    // characters are more than a std::string keeps inside itself in the common libraries.
    std::string const kurz("ab\0c", 4), lang(40, 'x');
    struct Fall {
        char const* name;
        std::function<Text()> baue;
    } const faelle[] = {
        {"schmal", [] { return Schmal("vorher"); }},
        {"schmal mit Raum", [] {
             // Clearing the std::string in place empties it but keeps its capacity, which gives a
             // narrow text of length 0 with room for at least 100 characters.
             Text t = Schmal(std::string(100, 'y'));
             t->clear();
             return t;
         }},
        {"verschoben", [] {
             Text t = Schmal("weg");
             Text ziel(std::move(t));
             return t; // NOLINT: the moved-from state is the case
         }},
        {"breit", [] { return Breit(L"vorher"); }},
        {"breit ohne Objekt", [] {
             Text t = Breit(L"abc");
             t.release(false);
             return t;
         }},
    };
    for (Fall const& f : faelle) {
        for (std::string const* zeichen : {&kurz, &lang}) {
            SCOPED_TRACE(std::string(f.name) + " " + std::to_string(zeichen->size()));
            Text t = f.baue();
            // The room has to be read before the text is filled, and through TextZugriff: *t would
            // convert a wide text or create a missing object and so destroy the starting state. A
            // wide text or one without object counts as having no room.
            std::size_t const raum = t.TextTyp() == Text::eString && TextZugriff::objekt(t) != nullptr
                ? TextZugriff::roh<std::string>(t).capacity()
                : 0;
            TextZugriff::BelegeGenau(t, zeichen->data(), zeichen->size());
            // This check must come before the next one, since *t itself would turn a wide text
            // narrow.
            EXPECT_EQ(t.TextTyp(), Text::eString);
            EXPECT_EQ(*t, *zeichen);
            // An exact capacity is expected only when the old room was too short and the
            // characters do not fit in the 15 that libstdc++ keeps inside the string object.
            // Starting from "vorher", 40 characters must give capacity 40; in the row with room
            // for 100 the old buffer may stay, so nothing is required of it.
            if (zeichen->size() > raum && zeichen->size() > 15) {
                EXPECT_EQ(t->capacity(), zeichen->size());
            }
        }
    }
    // Filling makes a text narrow, which a byte text must refuse with an exception.
    Text b = Bytes("x");
    EXPECT_ANY_THROW(TextZugriff::BelegeGenau(b, "y", 1));
}

// String objects are recycled per thread: texts made on one thread and destroyed
// on another, and threads that end with recycled objects, must stay sound.
TEST_F(TextTest, Text_TextsMovingBetweenThreadsStaySound)
{
    constexpr int kRunden = 2000;
    std::vector<Text> uebergabe;
    std::mutex sperre;
    std::vector<std::thread> faeden;
    for (int f = 0; f < 4; ++f) {
        faeden.emplace_back([&, f] {
            for (int i = 0; i < kRunden; ++i) {
                // The lengths run from 1 to 40, so strings that fit inside the string object and
                // strings with heap storage both pass through the recycling.
                Text t(std::string(1 + (i % 40), static_cast<char>('a' + f)));
                Text w(std::wstring(3, L'x'));
                t += w;
                // The lock guards only uebergabe. It is declared after t and w and so is released
                // before they are destroyed, which lets the threads destroy and recycle their own
                // texts at the same time.
                std::lock_guard<std::mutex> lock(sperre);
                // Even rounds store a copy, odd rounds remove the last entry, which another thread
                // may have made; that text is then destroyed on this thread. The test for empty is
                // needed because pop_back on an empty vector is undefined.
                if (i % 2 == 0)
                    uebergabe.push_back(t);
                else if (!uebergabe.empty())
                    uebergabe.pop_back();
            }
        });
    }
    // After the joins no thread touches uebergabe any more, so it can be read without the lock.
    for (std::thread& t : faeden)
        t.join();
    uint32_t pos = 0;
    for (Text const& t : uebergabe) {
        ASSERT_EQ(t.TextTyp(), Text::eString);
        EXPECT_TRUE(t.ends_with(Schmal("xxx"), pos));
    }
}

// --- Conversions ----------------------------------------------------------

TEST_F(TextTest, Text_Latin1RoundTripsInTheCLocale)
{
    LocaleWechsel c("C");
    std::string alle;
    std::wstring erwartet;
    // Starts at 1 because a zero would end the conversion at that point.
    for (int b = 1; b < 256; ++b) {
        alle.push_back(static_cast<char>(b));
        // Widens the int, not the char: where char is signed, '\xE4' would become a negative value
        // instead of 0xE4.
        erwartet.push_back(static_cast<wchar_t>(b));
    }
    Text t = Schmal(alle);
    // w_str() and then c_str() on the same object convert its stored string to wide and back, so
    // the pair checks a full round trip in place.
    EXPECT_EQ(std::wstring(t.w_str()), erwartet);
    EXPECT_STREQ(t.c_str(), alle.c_str());
    EXPECT_EQ(Text::toWstring(alle), erwartet);
    EXPECT_EQ(Text::toString(erwartet), alle);
    EXPECT_EQ(Text(L'\xFF').AlsString(), "\xFF");
    EXPECT_EQ(Text(std::wstring(1, Text('\xE4').str()[0])).AlsString(), "\xE4");
}

TEST_F(TextTest, Text_WideToNarrowReplacesOnlyCharactersWithoutNarrowForm)
{
    LocaleWechsel c("C");
    // 200 code units with one character the locale cannot represent: only that
    // character is replaced, the rest is kept.
    std::wstring lang(200, L'a');
    lang[100] = L'€';
    Text t = Breit(lang);
    std::string erwartet(200, 'a');
    erwartet[100] = '?';
    EXPECT_EQ(t.AlsString(), erwartet);
    EXPECT_EQ(Text::toString(L"x\u0100y", 3), "x?y");
}

TEST_F(TextTest, Text_ConversionsStopAtFirstZeroAndAcceptNull)
{
    // The length 5 reaches past the zero, yet the result ends before it: the length is an upper
    // bound, not a promise of five characters. For a null pointer the length is ignored.
    EXPECT_EQ(Text::toString(L"ab\0cd", 5), "ab");
    EXPECT_EQ(Text::toWstring("ab\0cd", 5), L"ab");
    EXPECT_EQ(Text::toString(nullptr, 3), "");
    EXPECT_EQ(Text::toWstring(nullptr, 3), L"");
    EXPECT_EQ(Text::toString(L"abc", 0), "");
    EXPECT_EQ(Text::toWstring(std::string("a")), L"a");
}

TEST_F(TextTest, Text_MultibyteLocaleSizesNarrowFormByNeed)
{
    LocaleWechsel utf8("C.UTF-8");
    // The locale need not be installed on the machine, and without it the byte counts below would
    // not apply.
    if (!utf8.ok())
        GTEST_SKIP() << "C.UTF-8 fehlt";
    // Three code units need seven bytes: nothing is cut.
    Text t = Breit(L"ä€x");
    // In UTF-8 ä takes 2 bytes, € takes 3 and x takes 1, which gives the 6 that size() reports
    // below; the terminator is not counted.
    EXPECT_EQ(t.AlsString(),
              "\xC3\xA4\xE2\x82\xAC"
              "x");
    EXPECT_EQ(t.TextTyp(), Text::eString);
    EXPECT_EQ(t.size(), 6u);
    EXPECT_EQ(std::wstring(t.w_str()), L"ä€x");
    // Long texts too (beyond any fixed buffer).
    std::wstring lang(300, L'ü');
    // Each ü takes 2 bytes, so 300 characters give 600.
    EXPECT_EQ(Text::toString(lang).size(), 600u);
    // An unreadable byte is replaced, the rest converts.
    EXPECT_EQ(Text::toWstring("a\xFF"
                              "b\xC3\xA4",
                              5),
              L"a\uFFFDbä");
    // 0xC3 opens a two-byte sequence that the input cuts off; the incomplete rest becomes one
    // replacement character.
    EXPECT_EQ(Text::toWstring("a\xC3", 2), L"a\uFFFD");
    // A text made from a single wchar_t has room for one narrow character only, so € is replaced
    // here although the same locale writes it in three bytes within a string.
    EXPECT_EQ(Text(L'€').AlsString(), "?");
    EXPECT_EQ(Text(L'x').AlsString(), "x");
}

// --- The process-wide kind from the configuration ---------------------------
// Each case runs in a fresh process whose configuration names a Textformat.

// A Textformat value of the configuration (null: no such line) and the kind of
// text it gives.
struct Textformatfall {
    char const* wert;
    Text::eStringType art;
};

// Printed and named by the value: its address changes from build to build.
void PrintTo(Textformatfall const& f, std::ostream* os)
{
    *os << (f.wert != nullptr ? f.wert : "(keine Zeile)") << " -> " << static_cast<int>(f.art);
}

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique, so
// a null value needs a name of its own, and a new value with other characters would need
// translating here.
std::string Fallname(::testing::TestParamInfo<Textformatfall> const& info)
{
    return info.param.wert != nullptr ? info.param.wert : "ohneZeile";
}

class TextformatTest : public ::testing::TestWithParam<Textformatfall> {};

// Runs in the death-test child, where the exit code carries the result to the parent. Failures are
// therefore counted and printed to stderr instead of reported through EXPECT; 0 means that all
// checks held.
int PruefeProzessArt(Text::eStringType erwartet)
{
    using U = unsigned char;
    int fehler = 0;
    auto pruefe = [&](bool ok, char const* was) {
        if (!ok) {
            std::fprintf(stderr, "falsch: %s\n", was);
            ++fehler;
        }
    };
    // The first text made here settles the kind for the process, so the configuration must already
    // be in place when this line runs.
    Text const abc("abc");
    pruefe(abc.TextTyp() == erwartet, "Art von Text(\"abc\")");
    pruefe(abc.size() == 3, "drei Elemente");
    pruefe(Text().TextTyp() == erwartet, "Art von Text()");
    pruefe(Text(L"x").TextTyp() == erwartet, "Art von Text(L\"x\")");
    pruefe(Text('x').TextTyp() == erwartet, "Art von Text('x')");
    pruefe(Text(U('x')).TextTyp() == Text::eByteString, "Byte bleibt Art 2");
    pruefe(Text(reinterpret_cast<U const*>("ab")).TextTyp() == Text::eByteString, "Bytes bleiben Art 2");
    pruefe(Text(2u, U('x')).TextTyp() == Text::eByteString, "Anzahl Bytes bleibt Art 2");
    // substr of a text of the other width takes the process-wide kind.
    pruefe(Text(std::string("abc")).substr(1, 1).TextTyp() == erwartet, "substr schmal");
    // The source is wide whatever the configuration says, but its substr is not: with
    // Textformat=string the result is narrow.
    pruefe(Text(std::wstring(L"abc")).substr(1, 1).TextTyp() == erwartet, "substr breit");
    pruefe(Text(65).AlsString() == "A", "int als Zeichen");
    return fehler;
}

// Writes res/config below a directory of the test's own, named by VERDIL_HOME,
// where the configuration reader looks when the library's own directory has
// none. A death-test child re-runs the test body and finds the directory
// through a variable of the test's own: a VERDIL_HOME the caller set is neither
// written into nor removed, and it is set again afterwards.
constexpr char kTesthome[] = "VERDIL_TEXTFORMAT_TESTHOME";

// What is needed to undo the change of environment. hatteHome keeps a VERDIL_HOME that was set but
// empty apart from one that was not set at all.
struct Konfiguration {
    std::filesystem::path home;
    bool hatteHome = false;
    std::string vorher;
};

Konfiguration SchreibeKonfiguration(char const* textformat)
{
    namespace fs = std::filesystem;
    Konfiguration k;
    char const* geerbt = std::getenv(kTesthome);
    // In the child the inherited variable names the parent's directory. Building the name from the
    // process id there would give a second directory, which the parent would not remove.
    k.home = geerbt ? fs::path(geerbt)
                    : fs::temp_directory_path() / ("verdil_textformat_" + std::to_string(::getpid()));
    // The old value is copied into a string before setenv replaces it, since the pointer from
    // getenv need not stay valid after that.
    if (char const* alt = std::getenv("VERDIL_HOME")) {
        k.hatteHome = true;
        k.vorher = alt;
    }
    fs::create_directories(k.home / "res");
    // Opening truncates an existing file, so a second call in the same directory replaces the
    // configuration. The stream is closed when the function returns, and the content is then on
    // hand for readers.
    std::ofstream cfg(k.home / "res" / "config");
    if (textformat != nullptr)
        cfg << "# Testkonfiguration\nTextformat=" << textformat << "\n";
    else
        cfg << "# ohne Textformat\nVerbose=nein\n";
    ::setenv(kTesthome, k.home.c_str(), 1);
    ::setenv("VERDIL_HOME", k.home.c_str(), 1);
    return k;
}

// Must run after the child has ended, because the child reads from this directory. Clearing the
// test's own variable makes the next call work out its directory afresh.
void EntferneKonfiguration(Konfiguration const& k)
{
    ::unsetenv(kTesthome);
    if (k.hatteHome)
        ::setenv("VERDIL_HOME", k.vorher.c_str(), 1);
    else
        ::unsetenv("VERDIL_HOME");
    std::filesystem::remove_all(k.home);
}

TEST_P(TextformatTest, Text_FirstTextReadsKindFromConfiguration)
{
    // In this style the child starts the program anew and runs this test up to EXPECT_EXIT. A
    // merely forked child would inherit a text kind already settled in the parent.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Konfiguration const konfiguration = SchreibeKonfiguration(GetParam().wert);
    Text::eStringType const erwartet = GetParam().art;
    // The child leaves through std::exit inside this statement, so only the parent goes on to the
    // cleanup.
    EXPECT_EXIT(std::exit(PruefeProzessArt(erwartet)), ::testing::ExitedWithCode(0), "");
    EntferneKonfiguration(konfiguration);
}

// The environment's own reading of a changed configuration reaches the setting,
// not the kind of new texts.
int PruefeSpaetereLesung()
{
    // Made before the file is rewritten, so that the kind of new texts is settled by the "string"
    // that the test wrote first.
    Text const erster("a");
    // Runs in the child and overwrites the file in the directory inherited from the parent, whose
    // cleanup removes it. The returned state is not needed, as the child's environment ends with
    // the process.
    SchreibeKonfiguration("wstring");
    Umgebung::Objekt();
    int fehler = 0;
    if (Umgebung::GibTextTyp() != Text::eWString) {
        std::fprintf(stderr, "falsch: Einstellung nicht neu gelesen\n");
        ++fehler;
    }
    // Checks both sides of the rule: a text made after the second reading is still narrow, and the
    // one made before it has not changed.
    if (Text("abc").TextTyp() != Text::eString || erster.TextTyp() != Text::eString) {
        std::fprintf(stderr, "falsch: Art neuer Texte geändert\n");
        ++fehler;
    }
    return fehler;
}

TEST(TextformatSpaeterTest, Text_LaterReadingOfTextformatLeavesKindOfNewTexts)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Konfiguration const konfiguration = SchreibeKonfiguration("string");
    EXPECT_EXIT(std::exit(PruefeSpaetereLesung()), ::testing::ExitedWithCode(0), "");
    EntferneKonfiguration(konfiguration);
}

// Two values give wide texts and two give narrow ones; without a Textformat line the texts are
// narrow as well.
INSTANTIATE_TEST_SUITE_P(Textformate, TextformatTest,
                         ::testing::Values(Textformatfall{"wstring", Text::eWString},
                                           Textformatfall{"widestring", Text::eWString},
                                           Textformatfall{"string", Text::eString},
                                           Textformatfall{"unicode", Text::eString},
                                           Textformatfall{nullptr, Text::eString}),
                         Fallname);

} // namespace
