// The toolkit's counted start and stop, its output encoding and the conversions
// between Xerces-C strings and byte strings.
#include "xml/Exception.h"
#include "xml/XercesXML.h"

#include <gtest/gtest.h>

#include <string>

using namespace XercesXML;

namespace {

// Every test begins and ends with the toolkit stopped.
class XercesXMLTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes gtest skip the test body, so no test runs on a start left over
    // from another one.
    void SetUp() override { ASSERT_FALSE(isSystemInitialized()); }
    void TearDown() override
    {
        // Stops are counted, so one call need not be enough. The loop takes back whatever starts a
        // test left open, also when a fatal assertion ended its body early.
        while (isSystemInitialized())
            terminateSystem();
    }
};

} // namespace

TEST_F(XercesXMLTest, StartsAndStopsAreCounted)
{
    initializeSystem(kLocalCodePage);
    // The count is now two. The first stop lowers it to one and the toolkit stays up, the second
    // lowers it to zero and shuts it down.
    initializeSystem(kLocalCodePage);
    terminateSystem();
    EXPECT_TRUE(isSystemInitialized());
    terminateSystem();
    EXPECT_FALSE(isSystemInitialized());
    // A surplus stop is ignored, and the toolkit starts again afterwards.
    terminateSystem();
    // The encoding is fixed only while the toolkit runs. After the full stop kUtf8 is accepted,
    // although the earlier starts asked for kLocalCodePage. TearDown takes this start back.
    initializeSystem(kUtf8);
    EXPECT_EQ(getOutputEncoding(), kUtf8);
}

TEST_F(XercesXMLTest, AStartWithAnotherEncodingIsRefusedAndNotCounted)
{
    initializeSystem(kLocalCodePage);
    try {
        // The toolkit already runs with kLocalCodePage, so this start must throw. FAIL is reached
        // only if it does not.
        initializeSystem(kUtf8);
        FAIL() << "no exception";
    } catch (InitializationFailure const& e) {
        EXPECT_STREQ(
            e.what(),
            "XercesXML - Error on initialization: No Modification allowed for Xerces-OutputEncoding");
    }
    EXPECT_EQ(getOutputEncoding(), kLocalCodePage);
    // A single stop has to be enough. Had the refused start been counted, the count would go from
    // two to one and the toolkit would still be running.
    terminateSystem();
    EXPECT_FALSE(isSystemInitialized());
}

TEST_F(XercesXMLTest, ConversionNeedsAStartedToolkitExceptForNull)
{
    // Null is answered with an empty string before the state of the toolkit matters. Any real text
    // in the same state throws NotInitialized.
    EXPECT_EQ(transcodeFromXMLCh(nullptr), "");
    EXPECT_THROW(transcodeFromXMLCh(u"a"), NotInitialized);
    try {
        getOutputEncoding();
        FAIL() << "no exception";
    } catch (NotInitialized const& e) {
        EXPECT_STREQ(e.what(), "XercesXML - OutputEncoding requested without initializing system.");
    }
}

TEST_F(XercesXMLTest, LocalCodePageIsWindows1252)
{
    initializeSystem(kLocalCodePage);
    // The expected literal is split after \xDF because a hex escape takes in every hex digit that
    // follows, and the letter e is one. The euro sign becomes 0x80 and the per mille sign 0x89.
    EXPECT_EQ(transcodeFromXMLCh(u"Straße 5 € ‰ Ä"),
              "Stra\xDF"
              "e 5 \x80 \x89 \xC4");
    // Characters the code page lacks, one beyond the first plane among them.
    EXPECT_EQ(transcodeFromXMLCh(u"a\u0416b\U0001F600c"), "a?b?c");
    // Every byte comes back unchanged.
    std::string alle;
    // The loop starts at 1 because the way back goes through c_str(), where a zero would end the
    // text.
    for (int b = 1; b < 256; ++b)
        alle.push_back(static_cast<char>(b));
    std::u16string const breit = transcodeToXMLCh(alle, kLocalCodePage);
    // Byte b stands at index b - 1, since the run begins with byte 1. Byte 0x80 is therefore at
    // index 127.
    EXPECT_EQ(breit[0x80 - 1], u'\u20AC');
    EXPECT_EQ(transcodeFromXMLCh(breit.c_str()), alle);
}

TEST_F(XercesXMLTest, LocalCodePageKeepsAsciiRunsAroundOtherCharacters)
{
    initializeSystem(kLocalCodePage);
    // The bytes are both the expected result and the label printed when a row fails.
    struct Fall {
        std::u16string text;
        char const* bytes;
    } const faelle[] = {
        {u"abcdefghijklmnopq", "abcdefghijklmnopq"},
        {u"Straßenelement_und_mehr", "Stra\xDF" "enelement_und_mehr"},
        {u"12345678€12345678", "12345678\x80" "12345678"},
        // A pair across the end of a run of eight.
        {u"1234567\U0001F600abcdefghij", "1234567?abcdefghij"},
        {u"abcdefgh\u0416", "abcdefgh?"},
        {u"\u0416abcdefghijklmnop\u0416", "?abcdefghijklmnop?"},
        // Short texts, whole or with one other character at either end.
        {u"abc", "abc"},
        {u"abcd", "abcd"},
        {u"abcdefgh", "abcdefgh"},
        {u"ab€d", "ab\x80" "d"},
        {u"\u0416bcde", "?bcde"},
        {u"abcdefg\u0416", "abcdefg?"},
        {u"abc\U0001F600", "abc?"},
        // The end of a longer text read again over the units before it.
        {u"abcdefghij", "abcdefghij"},
        {u"abcdefgh\u0416ij", "abcdefgh?ij"},
        {u"\U0001F600abcdefghijk", "?abcdefghijk"},
        {u"ab\u00E4cdefghijklmno", "ab\xE4" "cdefghijklmno"},
    };
    // The texts go in without a length, so the terminating zero behind c_str() marks their end.
    for (auto const& f : faelle)
        EXPECT_EQ(transcodeFromXMLCh(f.text.c_str()), f.bytes) << f.bytes;
}

TEST_F(XercesXMLTest, Utf8LongerThanOneBufferComesBackWhole)
{
    initializeSystem(kUtf8);
    std::u16string text;
    // Each round of three characters takes 2, 1 and 3 bytes in UTF-8. 3000 units make 1000 rounds
    // and so 6000 bytes, with characters of differing width falling on whatever buffer border
    // there is.
    for (int i = 0; i < 3000; ++i)
        text.push_back(i % 3 == 0 ? u'ä' : i % 3 == 1 ? u'x' : u'\u20AC');
    std::string const utf8 = transcodeFromXMLCh(text.c_str());
    EXPECT_EQ(utf8.size(), 1000u * (2 + 1 + 3));
    // The first six bytes are exactly one round: two for the umlaut, one for x, three for the euro
    // sign.
    EXPECT_EQ(utf8.substr(0, 6), "\xC3\xA4x\xE2\x82\xAC");
    EXPECT_EQ(transcodeToXMLCh(utf8, kUtf8), text);
    // Leaving out the second argument gives the same text here as naming kUtf8.
    EXPECT_EQ(transcodeToXMLCh(utf8), text);
    // Beyond the first plane: a surrogate pair both ways.
    EXPECT_EQ(transcodeFromXMLCh(u"\U0001F600"), "\xF0\x9F\x98\x80");
    EXPECT_EQ(transcodeToXMLCh("\xF0\x9F\x98\x80", kUtf8), u"\U0001F600");
}

TEST_F(XercesXMLTest, Utf8KeepsAsciiRunsAroundOtherCharacters)
{
    initializeSystem(kUtf8);
    struct Fall {
        std::u16string text;
        char const* utf8;
    } const faelle[] = {
        {u"Straßenelement", "Stra\xC3\x9F" "enelement"},
        {u"\u20AC12345678901234567890", "\xE2\x82\xAC" "12345678901234567890"},
        {u"abcdefgh\U0001F600", "abcdefgh\xF0\x9F\x98\x80"},
        {u"", ""},
    };
    // Each row is checked in both directions, so the conversions must be exact inverses of each
    // other, also for the empty text.
    for (auto const& f : faelle) {
        EXPECT_EQ(transcodeFromXMLCh(f.text.c_str()), f.utf8);
        EXPECT_EQ(transcodeToXMLCh(f.utf8, kUtf8), f.text) << f.utf8;
    }
}

TEST_F(XercesXMLTest, Utf8RefusesAnUnpairedSurrogate)
{
    initializeSystem(kUtf8);
    char16_t const hoch[] = {u'a', char16_t(0xD800), u'b', 0};
    char16_t const tief[] = {char16_t(0xDC00), 0};
    EXPECT_THROW(transcodeFromXMLCh(hoch), ParsingError);
    EXPECT_THROW(transcodeFromXMLCh(tief), ParsingError);
}

TEST_F(XercesXMLTest, MalformedUtf8BecomesReplacementCharacters)
{
    // The toolkit is not started in this test. Decoding with an encoding named in the call works
    // without it.
    struct Fall {
        char const* utf8;
        std::u16string erwartet;
    } const faelle[] = {
        {"a\xC3", u"a\uFFFD"},                   // cut off
        {"\xC0\xAF", u"\uFFFD\uFFFD"},           // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"}, // a surrogate
        {"\xFF"
         "b",
         u"\uFFFDb"},
    };
    // Each byte that cannot be decoded yields one U+FFFD, so the three bytes of the encoded
    // surrogate yield three. Valid bytes around them are kept, such as the b after 0xFF.
    for (auto const& f : faelle)
        EXPECT_EQ(transcodeToXMLCh(f.utf8, kUtf8), f.erwartet) << f.utf8;
    // A second argument of 2 yields an empty text instead of an exception.
    EXPECT_EQ(transcodeToXMLCh("abc", 2), u"");
}

TEST_F(XercesXMLTest, LengthFormKeepsZeros)
{
    initializeSystem(kLocalCodePage);
    // The array has no terminating zero, so the conversion must stop at the length passed and may
    // not look for an end itself.
    char16_t const text[] = {u'a', 0, u'b'};
    EXPECT_EQ(transcodeFromXMLCh(text, 3), std::string("a\0b", 3));
}
