// Filling the placeholders &0 to &9 of a message and formatting its parameters.
#include "Message.h"

#include <gtest/gtest.h>

#include <string>

using namespace msg;

namespace {

Message Neu(char const* text, int sprache = 2)
{
    return Message("D", "K", 0, sprache, text);
}

struct Ersetzung {
    char const* text;
    int index;
    char const* wert;
    bool ersetzt;
    char const* ergebnis;
};

} // namespace

TEST(Message, OneParameterReplacesTheLeftmostMatchingPlaceholder)
{
    Ersetzung const faelle[] = {
        {"&0 und &1", 1, "B", true, "&0 und B"},
        {"&1&2", 2, "X", true, "&1X"},
        {"&2&3", 3, "x", true, "&2x"},
        {"&1 und &1", 1, "a", true, "a und &1"},
        {"nur &1", 10, "z", false, "nur &1"},
        {"nur &10", 1, "z", false, "nur &10"},
        {"ID: &9", 9, "4711", true, "ID: 4711"},
        {"&01 mit Null", 1, "eins", true, "eins mit Null"},
        {"&00", 0, "null", true, "null"},
        {"A & B &1", 1, "c", true, "A & B c"},
        {"&&1", 1, "x", true, "&x"},
        {"&", 0, "x", false, "&"},
        {"kein Platzhalter", 0, "x", false, "kein Platzhalter"},
        {"&0000000000000000000001", 1, "22 Ziffern", true, "22 Ziffern"},
        {"&00000000000000000000001", 1, "23 Ziffern", false, "&00000000000000000000001"},
        {"&4294967297", 1, "kein Ueberlauf", false, "&4294967297"},
        {"&1", -1, "x", false, "&1"},
        {"&1", 1, "", true, ""},
    };
    for (auto const& f : faelle) {
        Message m = Neu(f.text);
        EXPECT_EQ(m.SetParameter(f.index, f.wert), f.ersetzt) << f.text;
        EXPECT_STREQ(m.GetText(), f.ergebnis) << f.text;
    }
}

TEST(Message, ParametersMaySetInAnyOrderAndBuildOnEachOther)
{
    Message m = Neu("&0 und &1");
    EXPECT_TRUE(m.SetParameter(1, "eins"));
    EXPECT_TRUE(m.SetParameter(0, "null"));
    EXPECT_STREQ(m.GetText(), "null und eins");

    Message n = Neu("&1&2");
    EXPECT_TRUE(n.SetParameter(1, "a"));
    EXPECT_TRUE(n.SetParameter(2, "b"));
    EXPECT_STREQ(n.GetText(), "ab");

    // A value that holds a placeholder is replaced by a later call.
    Message o = Neu("[&1]");
    o.SetParameter(1, "&2 und &3");
    o.SetParameter(3, "drei");
    o.SetParameter(2, "zwei");
    EXPECT_STREQ(o.GetText(), "[zwei und drei]");

    // After an empty substitution the text stays the (empty) current text.
    Message p = Neu("&1");
    EXPECT_TRUE(p.SetParameter(1, ""));
    EXPECT_FALSE(p.SetParameter(2, "x"));
    EXPECT_STREQ(p.GetText(), "");
}

TEST(Message, NullValueChangesNothing)
{
    Message m = Neu("&0");
    EXPECT_FALSE(m.SetParameter(0, static_cast<char const*>(nullptr)));
    EXPECT_STREQ(m.GetText(), "&0");
}

TEST(Message, UnsetMessageGivesTheEntryText)
{
    Message m = Neu("Text &1");
    EXPECT_STREQ(m.GetText(), "Text &1");
    EXPECT_EQ(m.GetNumber(), -1);
    Message n("D", "K", 2, 2, "x", 12);
    EXPECT_EQ(n.GetNumber(), 12);
    EXPECT_EQ(n.GetSeverity(), 2);
}

TEST(Message, LongValuesGrowTheBuffersAndKeepEarlierReplacements)
{
    Message m = Neu("&0|&1|&2");
    std::string lang(150, 'x');
    std::string laenger(1000, 'y');
    m.SetParameter(0, "a");
    m.SetParameter(1, lang.c_str());
    m.SetParameter(2, laenger.c_str());
    EXPECT_EQ(std::string(m.GetText()), "a|" + lang + "|" + laenger);
}

TEST(Message, ValueTakenFromTheMessageItselfSurvivesBufferGrowth)
{
    Message m = Neu("&0 &1");
    std::string lang(120, 'q');
    m.SetParameter(0, lang.c_str());
    // The value points into the message's own buffer, which this call replaces.
    std::string erwartet = lang + " " + m.GetText();
    EXPECT_TRUE(m.SetParameter(1, m.GetText()));
    EXPECT_EQ(std::string(m.GetText()), erwartet);
}

TEST(Message, ResetAndReleaseGoBackToTheEntryText)
{
    Message m = Neu("&0-&1");
    m.SetParameter(0, "a");
    m.ResetParameters();
    EXPECT_STREQ(m.GetText(), "&0-&1");
    m.SetParameter(1, "b");
    EXPECT_STREQ(m.GetText(), "&0-b");
    m.ReleaseBuffers();
    EXPECT_STREQ(m.GetText(), "&0-&1");
    m.SetParameter(0, "c");
    EXPECT_STREQ(m.GetText(), "c-&1");
}

TEST(Message, NumbersAndTruthValuesAsTexts)
{
    struct Fall {
        double wert;
        int stellen;
        char const* text;
    };
    Fall const zahlen[] = {
        {2.5, 2, "2.50"},
        {0.0, 0, "0.0"},
        {0.0, -3, "0.0"},
        {2.5, 0, "2"},
        {3.5, 0, "4"},
        {-1.25, 1, "-1.2"},
        {1.0 / 3, 20, "0.3333333333333333"},
        {1234.5678, 3, "1234.568"},
    };
    for (auto const& f : zahlen) {
        Message m = Neu("&0");
        EXPECT_TRUE(m.SetParameter(0, f.wert, f.stellen));
        EXPECT_STREQ(m.GetText(), f.text) << f.wert << " " << f.stellen;
    }
    Message ganz = Neu("&0/&1");
    ganz.SetParameter(0, -42);
    ganz.SetParameter(1, 2147483647);
    EXPECT_STREQ(ganz.GetText(), "-42/2147483647");
}

TEST(Message, BoolWordsFollowLanguageAndStyle)
{
    struct Fall {
        int sprache;
        bool wert;
        int stil;
        char const* text;
    };
    Fall const faelle[] = {
        {2, true, 1, "Ja"},  {2, false, 1, "Nein"}, {2, true, 0, "Wahr"}, {2, false, 0, "Falsch"},
        {1, true, 1, "yes"}, {0, false, 1, "no"},   {1, true, 0, "true"}, {0, false, 2, "false"},
    };
    for (auto const& f : faelle) {
        Message m = Neu("&3", f.sprache);
        EXPECT_TRUE(m.SetParameter(3, f.wert, f.stil));
        EXPECT_STREQ(m.GetText(), f.text);
    }
}

TEST(Message, FindPlaceholderReportsPositionAndLength)
{
    uint32_t laenge = 0;
    char const text[] = "ab &12 &1x";
    EXPECT_EQ(Message::FindPlaceholder(text, 1, &laenge), text + 7);
    EXPECT_EQ(laenge, 2u);
    EXPECT_EQ(Message::FindPlaceholder(text, 12, &laenge), text + 3);
    EXPECT_EQ(laenge, 3u);
    EXPECT_EQ(Message::FindPlaceholder(text, 2, &laenge), nullptr);
    EXPECT_EQ(Message::FindPlaceholder(nullptr, 1, &laenge), nullptr);
}
