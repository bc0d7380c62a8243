// The string templates under Text's utilities: trimming, replacing, prefix and
// suffix tests, case, UTF-8 transcription and percent unescaping.
#include "Ausnahmen.h"
#include "Zeichenketten.h"
#include "support/Mithoerer.h"

#include <gtest/gtest.h>

#include <string>

using namespace Verdil;
using namespace std::string_literals;

TEST(Zeichenketten, TrimWithACharacter)
{
    EXPECT_EQ(basic_trim("xxaxx"s, 'x'), "a");
    EXPECT_EQ(basic_trim_left("xxaxx"s, 'x'), "axx");
    EXPECT_EQ(basic_trim_right("xxaxx"s, 'x'), "xxa");
    EXPECT_EQ(basic_trim("xxxx"s, 'x'), "");
    EXPECT_EQ(basic_trim_left("xxxx"s, 'x'), "");
    EXPECT_EQ(basic_trim(""s, 'x'), "");
    EXPECT_EQ(basic_trim(L"--a-b--"s, L'-'), L"a-b");
}

TEST(Zeichenketten, WhitespaceTrimTakesOneKindAfterAnother)
{
    // Spaces that reach the ends only once the tabs are gone stay.
    EXPECT_EQ(basic_trim(" \t x \t "s, '\0'), " x ");
    EXPECT_EQ(basic_trim("\r\n x\r\n"s, '\0'), " x\r"); // the CR is inside the LF
    EXPECT_EQ(basic_trim("  a b  "s, '\0'), "a b");
    EXPECT_EQ(basic_trim(" \t\r\n"s, '\0'), "");
    EXPECT_EQ(basic_trim_left("\t x "s, '\0'), " x ");
    EXPECT_EQ(basic_trim_right(" x \n"s, '\0'), " x ");
    EXPECT_EQ(basic_trim(L" \t x \t "s, L'\0'), L" x ");
}

TEST(Zeichenketten, ReplaceAllWithoutOverlapsOrRescan)
{
    struct Fall {
        char const* text;
        char const* suche;
        char const* ersatz;
        char const* ergebnis;
    };
    Fall const faelle[] = {
        {"aaa", "aa", "b", "ba"},       {"abcabc", "bc", "", "aa"}, {"xay", "a", "aa", "xaay"},
        {"abc", "abc", "abc", "abc"},   {"abc", "", "x", "abc"},    {"", "a", "b", ""},
        {"a,b,,c", ",", ";", "a;b;;c"}, {"abc", "x", "y", "abc"},   {"abc", "c", "cc", "abcc"},
    };
    for (auto const& f : faelle)
        EXPECT_EQ(basic_replace<std::string>(f.text, f.suche, f.ersatz), f.ergebnis) << f.text;
    EXPECT_EQ(basic_replace<std::wstring>(L"aXbX", L"X", L"--"), L"a--b--");
}

TEST(Zeichenketten, PrefixAndSuffix)
{
    unsigned pos = 0;
    EXPECT_TRUE(basic_ends_with("abcdef"s, "def"s, pos));
    EXPECT_EQ(pos, 3u);
    EXPECT_FALSE(basic_ends_with("abcdef"s, "xyz"s, pos));
    EXPECT_EQ(pos, 0xFFFFFFFFu);
    EXPECT_TRUE(basic_ends_with("abc"s, ""s, pos));
    EXPECT_EQ(pos, 3u);
    EXPECT_FALSE(basic_ends_with("ef"s, "def"s, pos));
    EXPECT_EQ(pos, 0xFFFFFFFFu);
    EXPECT_TRUE(basic_starts_with("abc"s, "ab"s));
    EXPECT_TRUE(basic_starts_with("abc"s, ""s));
    EXPECT_FALSE(basic_starts_with("ab"s, "abc"s));
    EXPECT_TRUE(basic_starts_with(L"abc"s, L"abc"s));
}

TEST(Zeichenketten, CaseChangesAsciiLettersInTheCLocale)
{
    EXPECT_EQ(basic_upper("aBc-äz"s), "ABC-äZ");
    EXPECT_EQ(basic_lower("AbC-ÄZ"s), "abc-Äz");
    EXPECT_EQ(basic_upper(""s), "");
    EXPECT_EQ(basic_upper(L"abc"s), L"ABC");
}

TEST(Zeichenketten, UnescapePercentSequences)
{
    struct Fall {
        char const* ein;
        std::string aus;
    };
    Fall const faelle[] = {
        {"a%20b", "a b"}, {"100%%", "100%"}, {"%zz", "%zz"},   {"%4g", "%4g"},
        {"%00", "%00"},   {"abc%", "abc"},   {"abc%4", "abc"}, {"%41%42", "AB"},
        {"%e4", "\xE4"},  {"%E4", "\xE4"},   {"%%41", "%41"},  {"", ""},
    };
    for (auto const& f : faelle)
        EXPECT_EQ(basic_unescape(f.ein), f.aus) << f.ein;
    EXPECT_EQ(basic_unescape(static_cast<char const*>(nullptr)), "");
    EXPECT_EQ(basic_unescape(L"a%41%zz"), L"aA%zz");
}

TEST(Zeichenketten, WideTranscriptionUsesTheTableOnly)
{
    EXPECT_EQ(basic_transscript(L"aä€‰"s, false), L"a\u00C3\u00A4\u00E2\u201A\u00AC\u00E2\u20AC\u00B0");
    EXPECT_EQ(basic_transscript(L"é"s, false), L"");
    EXPECT_EQ(basic_transscript(L"\u00C3\u00A4"s, true), L"ä");
    EXPECT_EQ(basic_transscript(L"\u00C3\u201E\u00C3\u0178"s, true), L"Äß");
    EXPECT_EQ(basic_transscript(L"äöüÄÖÜß§€²³¦¨´¸¼½¾‰"s, false).size(), 40u);
    EXPECT_EQ(basic_transscript(basic_transscript(L"äöüÄÖÜß§€²³¦¨´¸¼½¾‰"s, false), true),
              L"äöüÄÖÜß§€²³¦¨´¸¼½¾‰");
}

class Transkription : public MitMithoerer {};

TEST_F(Transkription, NarrowToUtf8)
{
    EXPECT_EQ(basic_transscript("a\xE4"s, false), "a\xC3\xA4");
    EXPECT_EQ(basic_transscript("\x80\x89"s, false), "\xE2\x82\xAC\xE2\x80\xB0");
    EXPECT_EQ(basic_transscript("plain ~"s, false), "plain ~");
    EXPECT_TRUE(hoerer->meldungen.empty());
}

TEST_F(Transkription, AllNineteenCharactersRoundTrip)
{
    std::string const alle = "äöüÄÖÜß§€²³¦¨´¸¼½¾‰"; // Windows-1252 bytes
    ASSERT_EQ(alle.size(), 19u);
    std::string const utf8 = basic_transscript(alle, false);
    EXPECT_EQ(utf8,
              "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F\xC2\xA7\xE2\x82\xAC"
              "\xC2\xB2\xC2\xB3\xC2\xA6\xC2\xA8\xC2\xB4\xC2\xB8\xC2\xBC\xC2\xBD\xC2\xBE\xE2\x80\xB0");
    EXPECT_EQ(basic_transscript(utf8, true), alle);
    EXPECT_TRUE(hoerer->meldungen.empty());
}

TEST_F(Transkription, UnknownByteIsKeptAndReportedOncePerCall)
{
    EXPECT_EQ(basic_transscript("caf\xE9 \xE9"s, false), "caf\xE9 \xE9");
    ASSERT_EQ(hoerer->meldungen.size(), 1u);
    EXPECT_EQ(hoerer->meldungen[0].nummer, -1);
    EXPECT_EQ(hoerer->meldungen[0].typ, mt_warnung);
    EXPECT_EQ(hoerer->meldungen[0].text,
              "Problem bei Umwandlung nach UTF-8 entdeckt in Text: caf\xE9 \xE9 bei Zeichen \"\xE9\", "
              "Position 3");
}

TEST_F(Transkription, FromUtf8SpecialSequencesAndUnknownCharacters)
{
    EXPECT_EQ(basic_transscript("\xC2\xA4"s, true), "\x80");
    EXPECT_EQ(basic_transscript("\xC2\x80"s, true), "\x80");
    EXPECT_EQ(basic_transscript("\xC2\x89"s, true), "\x89");
    EXPECT_TRUE(hoerer->meldungen.empty());
    EXPECT_EQ(basic_transscript("x\xC3\xA9y\xC3\xA9"s, true), "x\xC3\xA9y\xC3\xA9");
    ASSERT_EQ(hoerer->meldungen.size(), 1u);
    EXPECT_EQ(hoerer->meldungen[0].text,
              "Problem bei Umwandlung nach ISO-Latin entdeckt in Text: x\xC3\xA9y\xC3\xA9 bei Zeichen "
              "\"\xC3\", Position 1");
}

TEST_F(Transkription, NoReportWhileTheEnvironmentIsReporting)
{
    bool const vorher = Umgebung::m_bMeldet;
    Umgebung::m_bMeldet = true;
    std::string const aus = basic_transscript("\xE9"s, false);
    Umgebung::m_bMeldet = vorher;
    EXPECT_EQ(aus, "\xE9");
    EXPECT_TRUE(hoerer->meldungen.empty());
}

TEST_F(Transkription, MalformedUtf8Throws)
{
    struct Fall {
        std::string text;
        unsigned position;
    };
    Fall const faelle[] = {
        {"\x9F", 0},       // stray continuation byte
        {"ab\xF8\x80", 2}, // lead byte above 0xF7
        {"\xC1\x81", 0},   // overlong form of 'A'
        {"ok\xC3", 2},     // cut off by the end of the text
        {"ok\xE2\x82", 2}, {"\xF0\x9F\x98", 0},
    };
    for (auto const& f : faelle) {
        try {
            basic_transscript(f.text, true);
            ADD_FAILURE() << "FehlerLesen erwartet";
        } catch (FehlerLesen const& e) {
            EXPECT_EQ(e.GibCode(), at_TypUnbekannt);
            EXPECT_EQ(e.GibSchwere(), mt_fehler);
            EXPECT_EQ(e.GibObjekt(), nullptr);
            EXPECT_EQ(e.GibMeldungstext().AlsString(),
                      "Ungültige Struktur eines TextesError in UTF8 encoding: byte " +
                          std::to_string(f.position) + " in string " + f.text + ".");
        }
    }
}

TEST_F(Transkription, FileEncodingDecidesWhetherFileTextsAreTranscribed)
{
    eKodierung const vorher = Umgebung::m_ePlattformKodierung;
    Umgebung::m_ePlattformKodierung = kod_utf8;
    std::string const utf8 = basic_to_file_encoding("\xE4"s, false);
    Umgebung::m_ePlattformKodierung = kod_windows1252;
    std::string const unveraendert = basic_to_file_encoding("\xE4"s, false);
    Umgebung::m_ePlattformKodierung = vorher;
    EXPECT_EQ(utf8, "\xC3\xA4");
    EXPECT_EQ(unveraendert, "\xE4");
    EXPECT_EQ(basic_to_platform_encoding("\xE4"s, false), "\xE4");
}
