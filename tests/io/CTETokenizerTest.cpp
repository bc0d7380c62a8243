// The CTE tokenizer: characters after the white-space and comment rules, the
// extractors of the record skeleton, the cutting of attribute texts and the
// element converters.
#include "Datum.h"
#include "io/CTEMeldungen.h"
#include "support/CTEProbe.h"

#include <gtest/gtest.h>

#include <charconv>
#include <climits>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

using namespace Verdil;
using VerdilTest::CTEProbe;

namespace {

// Base for the tests that read from the channel: each sets a text with Nimm and then looks at what
// the tokenizer hands out and what it has left unread.
class CTETokenizerKanal : public CTEProbe {
protected:
    // Everything still to be read after the rules.
    std::string Rest()
    {
        std::string rest;
        // Read gives 0 at the end of the input, which is the only thing that stops this loop; a
        // test that calls it has consumed the whole text.
        for (char c; (c = tok.Read()) != 0;)
            rest += c;
        return rest;
    }
};

TEST_F(CTETokenizerKanal, WhiteSpaceAndCommentsDisappearOutsideStrings)
{
    // The blank in 'a b' stays while the line break in 'x\ny' goes even though it is inside a
    // string; a comment start inside a string is ordinary text.
    Nimm("/* Kopf */\r\n#1 =\tA( 'a b',\n 'x\ny' , /*c*//*d*/ 'p/*q*/' ) ;");
    EXPECT_EQ(Rest(), "#1=A('a b','xy','p/*q*/');");
}

TEST_F(CTETokenizerKanal, WhatFollowsALineBreakIsReadByTheSameRules)
{
    // The first character fills the block; each case's own characters then
    // meet the block as the records do.
    std::pair<char const*, char const*> const faelle[] = {
        {"#\n#1=A;", "##1=A;"},
        {"#\n'a b' c", "#'a b'c"},
        {"#\n/*k*/#2", "##2"},
        {"#\n/x", "#/x"},
        {"#\n\n\t#3", "##3"},
        {"#\n x", "#x"},
        {"#\n", "#"},
        {"#a\n", "#a"},
        {"#\n\xE4'\n b'", "#\xE4' b'"},
        {"#'\n x'\ny", "#' x'y"},
    };
    // The cases show the difference a string makes: in "#\n x" both the break and the blank after
    // it vanish, in "#'\n x'" only the break does. After the whole text the flag must be off
    // again, as the apostrophes are paired.
    for (auto const& [eingabe, rest] : faelle) {
        Nimm(eingabe);
        EXPECT_EQ(Rest(), rest) << eingabe;
        EXPECT_FALSE(tok.IstInString()) << eingabe;
    }
    Nimm("#\n'a");
    EXPECT_EQ(tok.Read(), '#');
    EXPECT_EQ(tok.Read(), '\'');
    // The flag is already set when the opening apostrophe itself has been handed out, before the
    // first character of the content.
    EXPECT_TRUE(tok.IstInString());
    EXPECT_EQ(tok.Read(), 'a');
}

TEST_F(CTETokenizerKanal, EndInsideCommentOrStringEndsTheInput)
{
    // An open comment swallows everything up to the end, and reading again after the end keeps
    // giving 0.
    Nimm("#1/* offen");
    EXPECT_EQ(Rest(), "#1");
    EXPECT_EQ(tok.Read(), 0);
    Nimm("'offen");
    Text out;
    // A string without its closing apostrophe still counts as extracted, with what was there up to
    // the end of the input.
    EXPECT_TRUE(tok.ExtractString(out, true, true));
    EXPECT_EQ(out.AlsString(), "offen");
    EXPECT_EQ(tok.Read(), 0);
}

TEST_F(CTETokenizerKanal, WithoutInputOnlyTheEndIsRead)
{
    // No input at all behaves like an empty one: the extractors fail in the ordinary way and do
    // not touch a missing channel.
    tok.SetzeEingabe(nullptr);
    EXPECT_EQ(tok.Read(), 0);
    EXPECT_FALSE(tok.ReadUpTo("DATA;"));
    int n = 7;
    EXPECT_FALSE(tok.ExtractNumber(n));
}

// One string to extract, with the decoding switch, the expected text and the character that must
// come next in the input.
struct ExtraktionsFall {
    char const* eingabe;
    bool convert;
    std::string out;
    char danach;
};

TEST_F(CTETokenizerKanal, ExtractStringCollectsAndDecodes)
{
    // Doubled apostrophes and backslashes are reduced in both modes; the switch concerns only
    // escapes such as \X\E4, which stays six characters without it and becomes the single byte E4
    // with it. A "$" gives an empty string and remains unread, so it is also the next character.
    ExtraktionsFall const faelle[] = {
        {"'it''s',", false, "it's", ','},
        {"'it''s',", true, "it's", ','},
        {"'',", true, "", ','},
        {"'a\\\\b')", false, "a\\b", ')'},
        {"'a\\\\b')", true, "a\\b", ')'},
        {"'\\X\\E4';", false, "\\X\\E4", ';'},
        {"'\\X\\E4';", true, "\xE4", ';'},
        {"'O''Neil \\X\\FC\\\\'  ,", true, "O'Neil \xFC\\", ','},
        {"$,", true, "", '$'},
    };
    for (auto const& f : faelle) {
        Nimm(f.eingabe);
        // Filled beforehand, so that the cases with an empty result show that the old content is
        // replaced.
        Text out("alt");
        EXPECT_TRUE(tok.ExtractString(out, f.convert, true));
        EXPECT_EQ(out.AlsString(), f.out) << f.eingabe;
        EXPECT_EQ(tok.Trim(), f.danach) << f.eingabe;
    }
    // What the writer writes is read without a finding.
    EXPECT_TRUE(meldungen.texte.empty());
}

TEST_F(CTETokenizerKanal, ExtractUpToSkipsTheTerminatorInsideStrings)
{
    Nimm("A('x;y') ;B");
    unsigned laenge = 0;
    EXPECT_STREQ(tok.ExtractUpTo(';', &laenge), "A('x;y')");
    // The eight characters are those of A('x;y') after the rules: the blank before the terminator
    // is gone, and the terminator itself is consumed but not counted, so B is next.
    EXPECT_EQ(laenge, 8u);
    EXPECT_EQ(tok.Read(), 'B');
}

TEST_F(CTETokenizerKanal, AReadAheadBlockBoundaryAnywhereInARecordChangesNothing)
{
    // The channel is read 64 KiB at a time; the blanks in front move every
    // character of the records across the boundary once.
    std::string const saetze = "#1=A('x;/*y*/ z',/*c*/ 2);#2 = B('a;b', 'c' ) ;#3";
    // At the smallest count the whole text ends one byte before the block does; at 65536 it starts
    // exactly with the second block. The counts between put the boundary at each position inside
    // the text.
    for (std::size_t vor = 65536 - saetze.size() - 1; vor <= 65536; ++vor) {
        SCOPED_TRACE(vor);
        Nimm(std::string(vor, ' ') + saetze);
        // Skips the first record whole. The semicolon in its string must not end the skip, or the
        // number read next would not be 2.
        EXPECT_TRUE(tok.ReadUpTo(";"));
        tok.SetzeInString(false);
        EXPECT_TRUE(tok.Extract('#'));
        EXPECT_EQ(tok.ExtractEntityInstanceName(), 2);
        EXPECT_TRUE(tok.Extract('='));
        EXPECT_STREQ(tok.ExtractUpTo('('), "B");
        EXPECT_STREQ(tok.ExtractUpTo(';'), "'a;b','c')");
        // The last character has been handed out only when Rest has run, so the end is not
        // reported while "#3" is still unread.
        EXPECT_FALSE(tok.IstBeendet());
        EXPECT_EQ(Rest(), "#3");
        EXPECT_TRUE(tok.IstBeendet());
    }
    // 65530 blanks and the six characters up to the opening apostrophe fill the first block, so
    // the string's content starts with the second one. Its comment signs must survive although the
    // flag was set in the block before.
    Nimm(std::string(65530, ' ') + "#1=A('x /*y*/',/*c*/2);");
    EXPECT_EQ(Rest(), "#1=A('x /*y*/',2);");
}

// LiesSatzkopf reads number, "=", name and "(" in one go or declines. When it declines it must
// have consumed nothing, because the caller then reads the same characters with the single
// extractors.
TEST_F(CTETokenizerKanal, TheSkeletonInOneStepReadsAsTheExtractorsOrNotAtAll)
{
    // The second member says whether the record head is taken in one step when it lies at the
    // start of a block. Where a digit follows a byte escape in these texts the literal is split,
    // since "\xFF1" would be read as one longer escape.
    struct Fall {
        char const* satz;
        bool einSchritt;
    } const faelle[] = {
        {"#12 = STRASSE('a');", true},
        {"#7=A_1(1);", true},
        {"#0012  =  x9(1);", true},
        // One blank on each side of "=", as writers write it, and its neighbours.
        {"#5 =  B(1);", true},
        {"#5  = B(1);", true},
        {"#5 = \n B(1);", false},
        {"#5 = (1);", false},
        {"#5 = =B(1);", false},
        {"#5 = ", false},
        {"#5 =", false},
        {"#123456789=A(1);", true},
        // Up to eight digits are taken together, from the block or the rest:
        // every count, with what may follow them.
        {"#1=A(1);", true},
        {"#98=A(1);", true},
        {"#907=A(1);", true},
        {"#4096 =A(1);", true},
        {"#10203=A(1);", true},
        {"#999999=A(1);", true},
        {"#1000001=A(1);", true},
        {"#87654321=A(1);", true},
        {"#99999999 = A(1);", true},
        {"#000000000=A(1);", true},
        {"#12345678:=A(1);", false},
        {"#1234/=A(1);", false},
        {"#12\xFA=A(1);", false},
        {"#\xFF" "1=A(1);", false},
        {"#1234567890=A(1);", false}, // ten digits: the long way checks the range
        {"#-1=A(1);", false},
        {"#1\t=A(1);", false},
        {"#1=/*c*/A(1);", false},
        {"#1=A B(1);", false},
        {"#1=A-B(1);", false},
        {"#1=(1);", false},
        {"#1=A", false},
        {"#1 A(1);", false},
        // Names longer than the sixteen bytes looked at together, with the
        // neighbours of letters, digits and "_" beyond the first sixteen.
        {"#1=ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz_0123456789(1);", true},
        {"#1=ABCDEFGHIJKLMNOPQ@RS(1);", false},
        {"#1=ABCDEFGHIJKLMNOPQ[RS(1);", false},
        {"#1=abcdefghijklmnopq`rs(1);", false},
        {"#1=abcdefghijklmnopq{rs(1);", false},
        {"#1=abcdefghijklmnopq/rs(1);", false},
        {"#1=abcdefghijklmnop9:rs(1);", false},
        {"#1=abcdefghijklmnopq\xC4rs(1);", false},
        {"#1=abcdefghijklmnopqrstuvwxyz (1);", false},
    };
    // Once at the start of the block and once across its end, anywhere.
    std::string const lang(65536 - 8, ' ');
    for (auto const& f : faelle)
        for (std::string const& vor : {std::string(), lang}) {
            std::string const text = vor + f.satz;
            // Reads the same text in one of the two ways and returns number, name and everything
            // left over as one string. A difference in what was consumed therefore shows up as
            // well as one in the values.
            auto lies = [&](bool einSchritt) {
                Nimm(text);
                std::string ergebnis;
                char const c = tok.Read();
                // Reading one character and giving it back fills the block and passes the blanks
                // in front, so LiesSatzkopf starts directly at the "#".
                tok.UnRead(c);
                // A number none of the cases contains, so a result that was not set is
                // recognisable.
                int n = -7;
                unsigned laenge = 0;
                char const* name = einSchritt ? tok.LiesSatzkopf(n, laenge) : nullptr;
                // The dash stands for "declined"; the complete remaining input is appended to it
                // below.
                if (einSchritt && name == nullptr) {
                    ergebnis = "-";
                } else if (name != nullptr) {
                    ergebnis = std::to_string(n) + " " + std::string(name, laenge);
                } else {
                    // The two flags go in front of the number, so a head read properly begins with
                    // "11". The later extractors run even when an earlier one has failed, as the
                    // test only needs a comparable result.
                    bool const raute = tok.Extract('#');
                    n = tok.ExtractEntityInstanceName();
                    bool const gleich = tok.Extract('=');
                    ergebnis = std::to_string(raute) + std::to_string(gleich) + std::to_string(n) + " " +
                        tok.ExtractUpTo('(');
                }
                return ergebnis + "|" + Rest();
            };
            std::string const einzeln = lies(false);
            std::string const schritt = lies(true);
            Nimm(text);
            std::string const ganz = Rest();
            // Across the block's end either way may be taken, with the same result.
            if (vor.empty()) {
                EXPECT_EQ(schritt[0] != '-', f.einSchritt) << f.satz;
            }
            if (schritt[0] != '-') {
                // For "#12 = STRASSE('a');" the step gives "12 STRASSE|'a');" and the extractors
                // "1112 STRASSE|'a');", which agree once "11" is put in front.
                EXPECT_EQ("11" + schritt, einzeln) << f.satz << " nach " << vor.size();
            } else {
                // Declining must leave the input as it was: what is read afterwards has to equal
                // the text read without any attempt.
                EXPECT_EQ(schritt, "-|" + ganz) << f.satz << " nach " << vor.size();
            }
        }
}

TEST_F(CTETokenizerKanal, RecordsLongerThanTheBufferAreReturnedWhole)
{
    std::string const lang = "A('" + std::string(25000, 'z') + "')";
    Nimm(lang + ";");
    // The text of 25000 characters has to come back in one piece and not cut off or split where
    // the buffer ends.
    EXPECT_EQ(std::string(tok.ExtractUpTo(';')), lang);
}

struct ZahlFall {
    char const* eingabe;
    bool gut;
    int wert;
    char danach;
};

// The character left after the number shows how much was consumed: an overflowing number is read
// to its last digit, so the next one is ";", while "--3" loses only its first sign.
TEST_F(CTETokenizerKanal, ExtractNumberTakesASignOnlyInFrontAndRefusesOverflow)
{
    ZahlFall const faelle[] = {
        {"12a", true, 12, 'a'},
        {"-5;", true, -5, ';'},
        {"x", false, 0, 'x'},
        {"5-3", true, 5, '-'},
        {"--3;", false, 0, '-'},
        {"2147483647;", true, INT_MAX, ';'},
        {"-2147483648;", true, INT_MIN, ';'},
        {"2147483648;", false, 0, ';'},
        {"99999999999999999999999=", false, 0, '='},
    };
    for (auto const& f : faelle) {
        Nimm(f.eingabe);
        int n = 99;
        EXPECT_EQ(tok.ExtractNumber(n), f.gut) << f.eingabe;
        // After a refusal the content of n is not laid down here, only that the call reports
        // failure.
        if (f.gut) {
            EXPECT_EQ(n, f.wert) << f.eingabe;
        }
        EXPECT_EQ(tok.Read(), f.danach) << f.eingabe;
    }
}

TEST_F(CTETokenizerKanal, EntityNumbersReportWhatIsWrong)
{
    // A negative number is reported but still returned as it stands; a missing one and one beyond
    // the range of int both give -1 and can be told apart only by the message.
    struct Fall {
        char const* eingabe;
        int nummer;
        char const* meldung;
    } const faelle[] = {
        {"17=", 17, nullptr},
        {"x=", -1, CTEMeldung::kEntityNichtGefunden},
        {"-3=", -3, CTEMeldung::kEntityNegativ},
        {"12345678901=", -1, CTEMeldung::kEntityZuGross},
    };
    for (auto const& f : faelle) {
        meldungen.texte.clear();
        Nimm(f.eingabe);
        EXPECT_EQ(tok.ExtractEntityInstanceName(), f.nummer) << f.eingabe;
        if (f.meldung == nullptr)
            EXPECT_TRUE(meldungen.texte.empty());
        else
            EXPECT_EQ(meldungen.texte, std::vector<std::string>{f.meldung});
    }
}

// The same list is used throughout. After the first call it holds two entries, so the size 0 for
// "()" and for "$" shows that the call empties it first.
TEST_F(CTETokenizerKanal, ExtractStringList)
{
    Liste<Text> liste;
    Nimm("('a','','b\\X\\E4');");
    EXPECT_TRUE(tok.ExtractStringList(liste));
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste.front().AlsString(), "a");
    EXPECT_EQ(liste.back().AlsString(), "b\xE4");
    Nimm("();");
    EXPECT_TRUE(tok.ExtractStringList(liste));
    EXPECT_EQ(liste.size(), 0u);
    Nimm("$,");
    EXPECT_TRUE(tok.ExtractStringList(liste));
    EXPECT_EQ(liste.size(), 0u);
    EXPECT_TRUE(meldungen.texte.empty());
    // "$" may stand for the whole list but not for an element of it; this is one header error,
    // with a single report.
    Nimm("('a',$)");
    EXPECT_FALSE(tok.ExtractStringList(liste));
    EXPECT_EQ(meldungen.texte, std::vector<std::string>{CTEMeldung::kHeaderSyntax});
    Nimm("('a'");
    EXPECT_FALSE(tok.ExtractStringList(liste));
}

TEST_F(CTETokenizerKanal, ReadUpToIgnoresMatchesInsideStrings)
{
    Nimm("#1=A('ENDSEC;');ENDSEC;x");
    EXPECT_TRUE(tok.ReadUpTo("ENDSEC;"));
    EXPECT_EQ(tok.Read(), 'x');
    // The input ends in the middle of the searched word, which counts as not found.
    Nimm("ENDSE");
    EXPECT_FALSE(tok.ReadUpTo("ENDSEC;"));
    Nimm("DATA ;#");
    EXPECT_TRUE(tok.ReadNext("DATA;"));
    EXPECT_EQ(tok.Read(), '#');
    // D, A and T agree, the U does not and is consumed by the comparison, so M is next. A caller
    // cannot simply try another word after a failure.
    Nimm("DATUM");
    EXPECT_FALSE(tok.ReadNext("DATA;"));
    EXPECT_EQ(tok.Read(), 'M');
}

// What ExtractUpTo('('), ExtractUpTo(';'), ReadUpTo(";") and the rest give,
// each with the in-string flag after it: once with the extractors, which
// take plain runs block-wise, and once character by character through Read
// and Trim.
std::vector<std::string> Schritte(CTETokenizer& tok, bool einzeln)
{
    // Character-wise counterpart of ExtractUpTo: the terminator counts only outside a string, is
    // consumed and is left out of the text. At the end of the input it returns what has been
    // gathered.
    auto bis = [&](char ch) {
        if (!einzeln)
            return std::string(tok.ExtractUpTo(ch));
        std::string text;
        for (char a; (a = tok.Read()) != 0 && !(a == ch && !tok.IstInString());)
            text += a;
        return text;
    };
    // Character-wise counterpart of ReadUpTo. It follows the apostrophes itself and starts outside
    // a string whatever the tokenizer's flag says.
    auto ueber = [&](char const* s) {
        if (!einzeln)
            return tok.ReadUpTo(s);
        std::size_t const n = std::strlen(s);
        std::size_t i = 0;
        bool aussen = true;
        // The count is tested before the next character is fetched, so nothing behind the match is
        // consumed.
        for (char c; i < n && (c = tok.Trim()) != 0;) {
            // Falling back to 0 on a mismatch is enough for the one-character word used here; a
            // longer word with a repeated beginning would need more.
            i = aussen && c == s[i] ? i + 1 : 0;
            // Turns over at an apostrophe and keeps its value otherwise. A doubled apostrophe
            // turns it twice, so the state after it is the same as before.
            aussen = aussen != (c == '\'');
        }
        return i == n;
    };
    // For "A(a/b);B(c/ /d);e/;R" the texts gathered are "A", "a/b)", "ja" for the skipped B
    // record, "e/" and "R" as the rest.
    std::vector<std::string> schritte;
    auto flagge = [&] { return std::string(tok.IstInString() ? " in" : " aus"); };
    schritte.push_back(bis('(') + flagge());
    schritte.push_back(bis(';') + flagge());
    schritte.push_back(std::string(ueber(";") ? "ja" : "nein") + flagge());
    // Some cases leave a string open at this point. Switching the flag off gives both ways the
    // same start for the next extraction.
    tok.SetzeInString(false);
    schritte.push_back(bis(';') + flagge());
    std::string rest;
    for (char c; (c = tok.Read()) != 0;)
        rest += c;
    schritte.push_back(rest);
    return schritte;
}

TEST_F(CTETokenizerKanal, ExtractUpToAndReadUpToAgreeWithTheCharacterLayer)
{
    std::string const lang(25000, 'z');
    std::string const faelle[] = {
        "A('x;y');B;C;R",
        "A( 'a b' , /*c;*/ 2 ) ;B( 'x(' );C;R",
        "A('it''s;');'';'a;b';R",
        "A('/*x;*/');B(/*;*/1);C;R",
        "A(1\t,\r\n2);B\n(3)\t;C;R",
        "A(a/b);B(c/ /d);e/;R",
        "A(x);/**/#2=B(;);C;R",
        "A('" + lang + "');B(" + lang + ");'" + lang + ";';R",
        "A('offen;",
        "A(1/*;",
        "A(1);;;R",
        "A('a''');'b;c';D;R",
        "A(/**/'x';/*'*/y;'z;';R",
        // Runs longer than the sixteen bytes looked at together, with what
        // ends or does not end them (blanks, tabs, "/", ";" and doubled
        // apostrophes inside and outside strings) beyond the first sixteen.
        "A('abcdefghij klmnopq;rstuvwxyz 0123');B('abcdefghijklmnopqrstu;vwxyz');C('abcdefghijklmnop qrs');R",
        "A(abcdefghijklmnopqrstuvwxyz0123456789 x);B(abcdefghijklmnopqrstuv'w;x'yz0123456789abcdef;g);"
        "abcdefghijklmnopqrs\ttuvwxyz;R",
        "A(abcdefghijklmnopqrstuvw/x/*c;*/y);'abcdefghijklmnopqrstuvwx/*y;';abcdefghijklmnopqrst''uvwxy'';R",
        "A(abcdefghijklm'nopqrstuvwxyz0123456789ABCDEF;GHIJ');B;'abcdefghijklmnopqrstuvwxyz;'';R",
        "A('abcdefghijklmnop''qrstuvwxyz''0123456789;abc'\r\n,'abcdefghijklmnopq\nrstuvwxyz');"
        "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ;abcdefghijklmnopqrstuvwxyz'0123456789;R",
        // Records over several lines, indented: line breaks with blanks after
        // them outside strings (both dropped) and inside (the blanks stay),
        // followed by a comment, an apostrophe, the terminator, more of them
        // or the end of the input.
        "A(1,\n  2,\n\t 'x\n  y',\r\n  (#3));B(\n  \n  );C\n  ;R",
        "A(abcdefghijklmnopqrstuvwxyz,\n  abcdefghijklmnopqrstuvwxyz\n  /*c;*/,\n  'abcdefghijklmnopq'\n  '';\n  ');R",
        "A(abcdefghijklmnopqrstuvwxyz0123456789\n  ;\n  );\n  abcdefghijklmnopqrstuvwxyz\n\n\n  ;R",
        "A(" + lang + "\n  " + lang + ",\n  '" + lang + "\n  ');B(\n" + lang + "\n);R",
        "A(abcdefghijklmnopqrstuvwxyz0123456789\n  ",
    };
    for (std::string const& fall : faelle) {
        // Some cases contain runs of 25000 characters, so only the beginning is shown in a
        // failure.
        SCOPED_TRACE(fall.substr(0, 60));
        Nimm(fall);
        std::vector<std::string> const bloecke = Schritte(tok, false);
        // The text is set anew because the first pass has read it to the end; both passes have to
        // start from the same state.
        Nimm(fall);
        EXPECT_EQ(bloecke, Schritte(tok, true));
    }
}

TEST_F(CTETokenizerKanal, RecordsOverSeveralLinesAgreeWithTheCharacterLayerAcrossTheBlockBoundary)
{
    // The channel is read 64 KiB at a time; the blanks in front move every
    // byte of the records, line breaks and indents among them, across the
    // boundary once.
    std::string const saetze = "A(abcdefghij,\n  'klm\n  nop',\r\n\t(#1234567),\n  \n  x);\n  "
                               "B(abcdefghijklmnopqrstuvwxyz\n  0123456789);R";
    // The window of the boundary test above, with line breaks and indents in the records. As only
    // "R" follows the B record, the last extraction also runs into the end of the input without
    // finding its terminator.
    for (std::size_t vor = 65536 - saetze.size() - 1; vor <= 65536; ++vor) {
        SCOPED_TRACE(vor);
        std::string const fall = std::string(vor, ' ') + saetze;
        Nimm(fall);
        std::vector<std::string> const bloecke = Schritte(tok, false);
        Nimm(fall);
        EXPECT_EQ(bloecke, Schritte(tok, true));
    }
}

// ------------------------------------------------------------ attribute layer

class CTETokenizerAttribute : public CTEProbe {
protected:
    // The elements of the text as nibble cuts them, with the result of each cut.
    std::vector<std::pair<std::string, bool>> Elemente(std::string const& text)
    {
        std::vector<std::pair<std::string, bool>> elemente;
        unsigned first = 0, last = static_cast<unsigned>(text.size()) - 1;
        unsigned ef = 0, el = 0;
        // The bound only protects the test run: a cut that reported a separator without moving on
        // would otherwise repeat for ever.
        for (int schutz = 0; schutz < 100; ++schutz) {
            unsigned const vorher = first;
            bool const getrennt = tok.nibble(text.c_str(), first, last, ef, el);
            // The cutting is over when the start has not moved and no separator was found. Both
            // are needed, since the last element moves the start but has no separator after it.
            if (first == vorher && !getrennt)
                break;
            // An empty element ends one before its start. At position 0 that end wraps to
            // 0xFFFFFFFF and is no longer smaller than the start, so it is asked for separately;
            // the leading comma of ",x" is such a case.
            elemente.emplace_back(el == 0xFFFFFFFFu || el < ef ? "" : text.substr(ef, el - ef + 1), getrennt);
        }
        return elemente;
    }
};

TEST_F(CTETokenizerAttribute, NibbleKeepsStringsAndParenthesesTogether)
{
    using E = std::vector<std::pair<std::string, bool>>;
    EXPECT_EQ(Elemente("'a,b',(1,2),$"), (E{{"'a,b'", true}, {"(1,2)", true}, {"$", false}}));
    // Blanks in front of an element are cut off but those behind it stay, hence "1 ". The
    // parenthesis inside the string does not count, while the one after 3 closes the attribute
    // list and is reported like a separator.
    EXPECT_EQ(Elemente(" 1 ,'it'')s', 3)"), (E{{"1 ", true}, {"'it'')s'", true}, {"3", true}}));
    EXPECT_EQ(Elemente(",x"), (E{{"", true}, {"x", false}}));
    EXPECT_TRUE(meldungen.texte.empty());
}

TEST_F(CTETokenizerAttribute, NibbleCutsAsTheFullCutFromEveryStart)
{
    // Plain elements, simple strings and parentheses take the inline way; the
    // ranges around its limits (a ")" inside or at the end, blanks and tabs
    // at the ends, an empty element, a NUL inside the range, apostrophes and
    // parentheses inside) must give what the full cut gives.
    std::string const texte[] = {"$,12,#7,.T.,0.5)", "$)", "$)x", ",,$", "a ,b", "ab,\t", "1,2 ", " 1,2",
                                 "x(1),y", std::string("1\0,2", 4), "'a,b',$)", "#12", "$ ,", "$$,", "$,\t",
                                 "'ab',(1,2),'a b')", "'it''s',1", "'ab'x,", "(1,(2)),3", "(1, 2),",
                                 "('a'),(#5))", "(1,2)x,", std::string("'a\0b',1", 7), "()", "'',()",
                                 // Strings longer than the sixteen bytes looked at together.
                                 "'abcdefghijklmnopqrstuvwxyz',1", "'abcdefghijklmnopqr''stuvwxyz',$)",
                                 std::string("'abcdefghijklmnopqrs\0tuvwxyz',1", 31),
                                 "'abcdefghijklmnopqrstuvwxyz'x,", "'abcdefghijklmnopqrstuvwxyz0123456789ABCDEF')"};
    // Starting at each character and ending also in the middle of the text produces ranges that
    // begin inside a string or stop before a closing parenthesis, and empty ones as well. The
    // texts holding a NUL are built with an explicit length, which keeps what follows it.
    for (std::string const& text : texte)
        for (unsigned anfang = 0; anfang < text.size(); ++anfang)
            for (unsigned last : {static_cast<unsigned>(text.size()) - 1, static_cast<unsigned>(text.size()) / 2}) {
                // The outputs start with the same odd values for both cuts, so an output that one
                // way sets and the other leaves alone is seen as a difference.
                unsigned f1 = anfang, l1 = last, ef1 = 77, el1 = 88;
                unsigned f2 = anfang, l2 = last, ef2 = 77, el2 = 88;
                bool const r1 = tok.nibble(text.c_str(), f1, l1, ef1, el1);
                // The messages are copied and cleared after each cut, so that both ways are also
                // compared in what they report.
                std::vector<std::string> const m1 = meldungen.texte;
                meldungen.texte.clear();
                bool const r2 = tok.SchneideVoll(text.c_str(), f2, l2, ef2, el2);
                std::vector<std::string> const m2 = meldungen.texte;
                meldungen.texte.clear();
                EXPECT_EQ(std::tie(r1, f1, l1, ef1, el1, m1), std::tie(r2, f2, l2, ef2, el2, m2))
                    << text << " ab " << anfang << " bis " << last;
                // The cut of an empty attribute, where it takes the range, is the same.
                unsigned f3 = anfang, ef3 = 77, el3 = 88;
                // The short cut for "$" may decline a range, which is no error. Where it accepts,
                // start and element must be those of the full cut; without that, callers using it
                // first would get other attributes.
                if (CTETokenizer::SchneideDollar(text.c_str(), f3, last, ef3, el3)) {
                    EXPECT_EQ(std::tie(f3, ef3, el3), std::tie(f2, ef2, el2)) << text << " ab " << anfang;
                }
            }
}

TEST_F(CTETokenizerAttribute, NibbleReportsUnbalancedParentheses)
{
    Elemente("1)x");
    EXPECT_EQ(meldungen.texte, std::vector<std::string>{CTEMeldung::kNachKlammer});
    meldungen.texte.clear();
    Elemente("((1,2)");
    // The message carries the text that was being cut, here from its beginning, because no closing
    // parenthesis for the first one was found.
    EXPECT_EQ(meldungen.texte,
              std::vector<std::string>{std::string(CTEMeldung::kZuVieleKlammern) + "((1,2)"});
}

TEST_F(CTETokenizerAttribute, EmptyRangesAreLeftAlone)
{
    // This is what an empty text gives when its length minus one is taken as the end. The cut must
    // recognise it before it looks at a character.
    unsigned first = 0, last = 0xFFFFFFFFu, ef = 5, el = 6;
    EXPECT_FALSE(tok.nibble("", first, last, ef, el));
    // An empty range leaves the element's positions untouched, so a caller must not use them after
    // false without having checked the range.
    EXPECT_EQ(ef, 5u);
    EXPECT_FALSE(CTETokenizer::prefixWas("(", first, last, '('));
    first = 3, last = 2;
    EXPECT_FALSE(tok.nibble("abcd", first, last, ef, el));
    EXPECT_FALSE(CTETokenizer::suffixWas("abcd", first, last, 'c'));
}

TEST_F(CTETokenizerAttribute, TrimPrefixAndSuffix)
{
    char const* text = " (1,2) ";
    unsigned first = 0, last = 6;
    // The text has the positions 0 to 6. Trimming leaves 1 to 5, the opening parenthesis moves the
    // start to 2 and the closing one the end to 4.
    CTETokenizer::Trim(text, first, last, ' ', '\t');
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(last, 5u);
    EXPECT_TRUE(CTETokenizer::prefixWas(text, first, last, '('));
    EXPECT_TRUE(CTETokenizer::suffixWas(text, first, last, ')'));
    // The range now ends at the digit 2, so the same question fails and must not shorten the range
    // again; the two checks below rely on that.
    EXPECT_FALSE(CTETokenizer::suffixWas(text, first, last, ')'));
    EXPECT_EQ(first, 2u);
    EXPECT_EQ(last, 4u);
}

// ---------------------------------------------------------- element converters

class CTETokenizerElemente : public CTEProbe {
protected:
    template <class T>
    bool Zahl(std::string const& text, T& wert)
    {
        // The converter advances start, but the helper drops it; tests that care about the
        // position call the tokenizer directly.
        unsigned start = 0, end = static_cast<unsigned>(text.size()) - 1;
        return tok.CTEToNumber(Text("Laenge"), text.c_str(), start, end, wert);
    }
    // With aggregation 0 the range must hold exactly one string; with another value it may hold
    // further list elements behind it.
    bool Str(std::string const& text, std::string& out, int aggregation = 0)
    {
        unsigned start = 0, end = static_cast<unsigned>(text.size()) - 1;
        Text t;
        bool const gut = tok.CTEToStr(aggregation, Text("Name"), text.c_str(), start, end, t, true);
        // Copied after a failure too, so a test should look at the result only when the call
        // succeeded.
        out = *t;
        return gut;
    }
    // The empty string stands for "nothing reported", which lets the case tables state an expected
    // message in one field.
    std::string Erste() const { return meldungen.texte.empty() ? "" : meldungen.texte.front(); }
};

TEST_F(CTETokenizerElemente, Integers)
{
    struct Fall {
        char const* text;
        bool gut;
        int wert;
    } const faelle[] = {
        {"42", true, 42},         {"+7", true, 7}, {"-2147483648", true, INT_MIN},
        {"3000000000", false, 0}, {"-", false, 0}, {"x", false, 0},
    };
    for (auto const& f : faelle) {
        // Starts at 1 because the refused texts are expected to give 0, so the converter has to
        // write the result on failure as well.
        int n = 1;
        EXPECT_EQ(Zahl(f.text, n), f.gut) << f.text;
        EXPECT_EQ(n, f.wert) << f.text;
    }
}

TEST_F(CTETokenizerElemente, Reals)
{
    // A report consists of a beginning, the attribute's name and an ending; the name is the one
    // the helper Zahl passes.
    std::string const zahl = std::string(CTEMeldung::kZahl) + "Laenge" + CTEMeldung::kIstFehlerhaft;
    std::string const punkt =
        std::string(CTEMeldung::kFliesskomma) + "Laenge" + CTEMeldung::kFehltDezimalpunkt;
    std::string const gross = std::string(CTEMeldung::kExponent) + "Laenge" + CTEMeldung::kExponentZuGross;
    std::string const exponent =
        std::string(CTEMeldung::kFliesskomma) + "Laenge" + CTEMeldung::kFehltExponent;
    // A decimal point is required and a digit before it too, while digits after it may be missing:
    // "12." is read, "12" and ".5" are refused with different messages. An exponent outside the
    // accepted range gives the same message whether the value is too large or too small.
    struct Fall {
        char const* text;
        double wert;
        std::string meldung;
    } const faelle[] = {
        {"3000000000.0", 3000000000.0, ""},
        {"12.", 12.0, ""},
        {"-0.5", -0.5, ""},
        {"2.5e2", 250.0, ""},
        {"1.25E-3", 0.00125, ""},
        {"0.12345678901234567890", 0.12345678901234567890, ""},
        {"12", 0, punkt},
        {".5", 0, zahl},
        {"1.5E309", 0, gross},
        {"1.5E-309", 0, gross},
        {"9.9E308", 0, gross},
        {"1.5E", 0, exponent},
    };
    for (auto const& f : faelle) {
        meldungen.texte.clear();
        double d = 1;
        EXPECT_EQ(Zahl(f.text, d), f.meldung.empty()) << f.text;
        EXPECT_EQ(d, f.wert) << f.text;
        EXPECT_EQ(Erste(), f.meldung) << f.text;
    }
    float x = 0;
    // The nearest float to 0.100000001 is the same as that to 0.1, so rounding to the target type
    // is accepted.
    EXPECT_TRUE(Zahl("0.100000001", x));
    EXPECT_EQ(x, 0.1f);
    // 1.0E300 is an ordinary double but far above the largest float, so the range must be checked
    // for the type that is asked for.
    EXPECT_FALSE(Zahl("1.0E300", x));
}

// The plain decimal forms are read straight from the digits: each must give
// the bits of the full conversion, near the limits of that way too (fifteen
// digits, ten integer digits, signs, zeros in front).
TEST_F(CTETokenizerElemente, PlainNumbersMatchFullConversion)
{
    char const* const reelle[] = {
        "0.1",      "0.125",          "12.",          "-0.0",          "0.0",           "-7.75",
        "1.5",      "2.5",            "123456789012.345", "999999999999999.", "0.000000000000001",
        "9007199254740.993", "0.3",   "000000000001.5", "4503599627370.4965", "1.7976931348623157",
        "5e-324",   "0.1E1",          "100000000000000.0", "-999999999999.999",
    };
    for (char const* text : reelle) {
        std::string const t(text);
        double voll = 0;
        // The library's conversion rounds correctly and ignores the locale, which makes it the
        // measure for the tokenizer's own quick way.
        bool const lesbar = std::from_chars(t.data(), t.data() + t.size(), voll).ec == std::errc();
        double d = 1;
        // The list includes forms without a decimal point, such as 5e-324, that the library reads
        // and the tokenizer does not.
        if (!Zahl(t, d))
            continue; // forms the reader refuses are covered above
        ASSERT_TRUE(lesbar) << text;
        // The bytes are compared and not the values, because == would accept 0.0 for "-0.0".
        EXPECT_EQ(std::memcmp(&d, &voll, sizeof d), 0) << text << " " << d << " " << voll;
    }
    // Floats the same way, near their limits (seven digits).
    std::vector<std::string> einfache(std::begin(reelle), std::end(reelle));
    // In "1677721.5" the digits form 16777215, one below 2 to the power of 24, up to which a float
    // holds each whole number. It has eight digits, so it lies just beyond the seven of the quick
    // way.
    for (char const* text : {"9999999.", "999999.9", "1677721.5", "0.0000001", "3.402823", "0.3333333",
                             "1234567.8", "0.1000000", "8388607.", "0.7", "-0.001"})
        einfache.emplace_back(text);
    for (std::string const& t : einfache) {
        float voll = 0;
        bool const lesbar = std::from_chars(t.data(), t.data() + t.size(), voll).ec == std::errc();
        float f = 1;
        if (!Zahl(t, f))
            continue;
        ASSERT_TRUE(lesbar) << t;
        EXPECT_EQ(std::memcmp(&f, &voll, sizeof f), 0) << t << " " << f << " " << voll;
    }
    // Zeros in front do not count towards the range: "0000000000042" has thirteen digits and is
    // 42. A fraction is cut off for an integer, so "12.5" is accepted as 12.
    struct Fall {
        char const* text;
        bool gut;
        int wert;
    } const ganze[] = {
        {"2147483647", true, INT_MAX}, {"-2147483648", true, INT_MIN}, {"2147483648", false, 0},
        {"-2147483649", false, 0},     {"0000000000042", true, 42},    {"9999999999", false, 0},
        {"-0", true, 0},               {"+-1", false, 0},              {"12.5", true, 12},
    };
    for (auto const& f : ganze) {
        int n = 1;
        EXPECT_EQ(Zahl(f.text, n), f.gut) << f.text;
        EXPECT_EQ(n, f.wert) << f.text;
    }
}

TEST_F(CTETokenizerElemente, Strings)
{
    std::string const unbekannt = std::string(CTEMeldung::kUnbekannteSequenz) + "Name";
    // The report gives the character's code in lower-case hexadecimal, although the text writes
    // the escape as 1F.
    std::string const kontrolle =
        std::string(CTEMeldung::kKeinIsoZeichen) + "1f" + CTEMeldung::kKeinIsoZeichenEnde + "Name";
    std::string const isoliert = std::string(CTEMeldung::kString) + "Name" + CTEMeldung::kIsoliertesHochkomma;
    // The flag and the message are independent: a control character from an escape is reported and
    // still taken over with success, while an unknown escape or a single apostrophe inside refuses
    // the string. The form \S\| adds 80 hexadecimal to the code of "|", so 7C becomes FC.
    struct Fall {
        char const* text;
        bool gut;
        std::string out;
        std::string meldung;
    } const faelle[] = {
        {"'It''s'", true, "It's", ""},
        {"'a\\\\b'", true, "a\\b", ""},
        {"'M\\X\\FCnchen'", true, "M\xFCnchen", ""},
        {"'\\S\\|'", true, "\xFC", ""},
        {"'M\\S\\|nchen'", true, "M\xFCnchen", ""},
        {"'x\\X\\1Fy'", true, "x\x1Fy", kontrolle},
        {"'x\\Q\\y'", false, "", unbekannt},
        {"'a'b'", false, "", isoliert},
        {"'ab", false, "", std::string(CTEMeldung::kString) + "Name" + CTEMeldung::kEndetNichtHochkomma},
        {"ab'", false, "", std::string(CTEMeldung::kString) + "Name" + CTEMeldung::kBeginntNichtHochkomma},
        {"'", false, "", std::string(CTEMeldung::kString) + "Name" + CTEMeldung::kEndetNichtHochkomma},
        {"'\\'", false, "", unbekannt},
        // Plain runs longer than the sixteen bytes looked at together.
        {"'abcdefghijklmnopqrstuvwxyz0123456789'", true, "abcdefghijklmnopqrstuvwxyz0123456789", ""},
        {"'abcdefghijklmnopqrs\\X\\FCtuvwxyz0123456789''abcdefghijklmnopqrstu'", true,
         "abcdefghijklmnopqrs\xFCtuvwxyz0123456789'abcdefghijklmnopqrstu", ""},
        {"'abcdefghijklmnopqrstuvwxyz0123456789'x'", false, "", isoliert},
    };
    for (auto const& f : faelle) {
        meldungen.texte.clear();
        std::string out;
        EXPECT_EQ(Str(f.text, out), f.gut) << f.text;
        // What a refused string leaves in the output is not laid down, so it is not compared.
        if (f.gut) {
            EXPECT_EQ(out, f.out) << f.text;
        }
        EXPECT_EQ(Erste(), f.meldung) << f.text;
    }
}

// Strings longer than the room the decoding gathers its characters in: plain
// runs and escapes on both sides of its end, alone and as the elements of a
// list, and one text taking a long string and then a short one.
TEST_F(CTETokenizerElemente, LongStringsDecodeWhole)
{
    // The decoded text has 563 characters: 250, one from an escape, 10, an apostrophe, 300 and a
    // last escape. The escapes and the long runs thus fall on different sides of the place where
    // the gathered characters have to be passed on.
    std::string const b(250, 'b'), c(10, 'c'), a(300, 'a');
    std::string const roh = "'" + b + "\\X\\FC" + c + "''" + a + "\\S\\|'";
    std::string const erwartet = b + "\xFC" + c + "'" + a + "\xFC";
    // The two settings find the end of the string differently, so the long text is decoded once
    // with each.
    for (int aggregation : {0, 1}) {
        std::string out;
        EXPECT_TRUE(Str(roh, out, aggregation)) << aggregation;
        EXPECT_EQ(out, erwartet) << aggregation;
        EXPECT_TRUE(Str("'" + a + a + "'", out, aggregation)) << aggregation;
        EXPECT_EQ(out, a + a) << aggregation;
    }
    Text t;
    // One Text takes all four results. After the long one the short and the empty result must not
    // keep a remainder of it.
    for (std::string const& text : {roh, std::string("'x''y'"), roh, std::string("''")}) {
        unsigned start = 0, end = static_cast<unsigned>(text.size()) - 1;
        ASSERT_TRUE(tok.CTEToStr(0, Text("Name"), text.c_str(), start, end, t, true)) << text;
        EXPECT_EQ(t.AlsString(), text == roh ? erwartet : text == "''" ? "" : "x'y") << text;
    }
    // Covers all the calls of this test, as the messages are not cleared in between.
    EXPECT_TRUE(meldungen.texte.empty());
}

TEST_F(CTETokenizerElemente, StringsOfAListEndAtTheirClosingApostrophe)
{
    std::string const text = "'a','b''c'";
    unsigned start = 0, end = static_cast<unsigned>(text.size()) - 1;
    Text t;
    ASSERT_TRUE(tok.CTEToStr(1, Text("Name"), text.c_str(), start, end, t, true));
    EXPECT_EQ(t.AlsString(), "a");
    // The converter stops directly behind the closing apostrophe, at position 3. Stepping over the
    // comma is the caller's task.
    EXPECT_EQ(text[start], ',');
    ++start;
    ASSERT_TRUE(tok.CTEToStr(1, Text("Name"), text.c_str(), start, end, t, true));
    EXPECT_EQ(t.AlsString(), "b'c");
    // The doubled apostrophe in 'b''c' does not end the element; after it the start is one past
    // the inclusive end, which means the list is used up.
    EXPECT_EQ(start, end + 1);
}

// The common form dd.mm.yyyy is read straight from the record; it must give
// what the full date reading gives for the same date written with slashes:
// the value, the refusal and the number of reports.
TEST_F(CTETokenizerElemente, ShortDateFormReadsAsTheFullWay)
{
    // Converts one date and also returns the number of reports it caused, which is why the
    // messages are cleared first. A successful reading must have used the text up to its end.
    auto datum = [&](std::string const& text, Datum& wert, std::size_t& gemeldet) {
        meldungen.texte.clear();
        unsigned start = 0, end = static_cast<unsigned>(text.size()) - 1;
        bool const ok = tok.CTEToDate(Text("Stand"), text.c_str(), start, end, wert);
        gemeldet = meldungen.texte.size();
        EXPECT_TRUE(!ok || start == text.size()) << text;
        return ok;
    };
    // Besides ordinary dates the list has days and months out of range, the day 12.10.1582 from
    // the gap of the calendar change, and the characters "/" and ":", which stand directly before
    // 0 and after 9 and would slip through a careless digit test. The expected result is not
    // stated, only that both ways agree.
    for (char const* tag : {"01.02.2020", "29.02.2024", "29.02.2023", "31.04.2020", "00.01.2020", "01.13.2020",
                            "12.10.1582", "31.12.9999", "01.01.0000", "31.12.9998", "0:.02.2020", "01.02.202/",
                            "1x.02.2020", "01.0A.2020"}) {
        std::string kurz = std::string("'") + tag + "'";
        std::string lang = kurz;
        // Positions 3 and 6 are the two dots, counted with the opening apostrophe: '01.02.2020'
        // becomes '01/02/2020', which no longer has the short form.
        lang[3] = '/';
        lang[6] = '/';
        // Each read twice, one date after the other: the date read last may
        // serve again, and only for itself.
        for (int mal = 0; mal < 2; ++mal) {
            Datum a, b;
            std::size_t na = 0, nb = 0;
            bool const ka = datum(kurz, a, na);
            bool const kb = datum(lang, b, nb);
            EXPECT_EQ(ka, kb) << tag;
            EXPECT_EQ(na, nb) << tag;
            if (ka && kb) {
                EXPECT_TRUE(a == b) << tag;
            }
            // Reads the short form again after the slash form, so a remembered date may answer. A
            // refused date must be refused again and an accepted one must give the same value.
            Datum c;
            EXPECT_EQ(datum(kurz, c, na), ka) << tag;
            if (ka) {
                EXPECT_TRUE(a == c) << tag;
            }
        }
    }
}

TEST_F(CTETokenizerElemente, BooleansDatesAndBinaries)
{
    auto boolesch = [&](std::string const& text, bool& wert) {
        unsigned start = 0, end = static_cast<unsigned>(text.size()) - 1;
        return tok.CTEToBool(Text("Aktiv"), text.c_str(), start, end, wert);
    };
    bool b = false;
    EXPECT_TRUE(boolesch(".T.", b));
    EXPECT_TRUE(b);
    EXPECT_TRUE(boolesch(".F.", b));
    EXPECT_FALSE(b);
    // Only the upper-case letters T and F between two dots are taken; the unknown value .U. has no
    // place in a bool and is refused as well.
    EXPECT_FALSE(boolesch(".t.", b));
    EXPECT_FALSE(boolesch("T.", b));
    EXPECT_FALSE(boolesch(".U.", b));
    EXPECT_FALSE(boolesch(".T", b));

    auto datum = [&](std::string const& text, Datum& wert) {
        unsigned start = 0, end = static_cast<unsigned>(text.size()) - 1;
        return tok.CTEToDate(Text("Stand"), text.c_str(), start, end, wert);
    };
    Datum d;
    EXPECT_TRUE(datum("'01.02.2020'", d));
    EXPECT_TRUE(d == Datum::Gib(2020, 2, 1));
    EXPECT_TRUE(datum("'01.02.2020T10:11:12'", d));
    EXPECT_TRUE(d == Datum::Gib(2020, 2, 1, 10, 11, 12, 0));
    // The refused booleans above may have left reports, which must not enter the count below.
    meldungen.texte.clear();
    EXPECT_FALSE(datum("'31.02.2020'", d));
    EXPECT_FALSE(datum("'kein Datum'", d));
    EXPECT_FALSE(datum("01.02.2020", d));
    // Three dates are refused but four reports arrive, so the number of reports must not be taken
    // as the number of refused values.
    EXPECT_EQ(meldungen.texte.size(), 4u);

    auto binaer = [&](std::string const& text, Text& bytes, bool& leer) {
        unsigned start = 0, end = static_cast<unsigned>(text.size()) - 1;
        return tok.CTEToBinary(Text("Bild"), text.c_str(), start, end, bytes, leer);
    };
    Text bytes;
    bool leer = false;
    EXPECT_TRUE(binaer("\"\"", bytes, leer));
    EXPECT_TRUE(leer);
    // The first digit belongs to the form and not to the data, so "0AB" is the single byte AB.
    // Blanks outside the quotes are passed over.
    EXPECT_TRUE(binaer(" \"0AB\" ", bytes, leer));
    EXPECT_FALSE(leer);
    EXPECT_EQ(*bytes, "\xAB");
    // Hexadecimal digits have to be upper case, as the writer produces them.
    EXPECT_FALSE(binaer("\"0ab\"", bytes, leer));
    EXPECT_FALSE(binaer("\"0AB", bytes, leer));
    // One quote alone cannot serve as the opening and the closing one at the same time.
    EXPECT_FALSE(binaer("\"", bytes, leer));
}

} // namespace
