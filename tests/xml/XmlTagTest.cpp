// The tag-tree writer: rendering, escaping, refused characters, ownership.
#include "xml/XmlTag.h"

#include "Ausnahmen.h"
#include "support/Ordner.h"
#include "xml/XmlGenException.h"

#include <gtest/gtest.h>

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

using XmlGen::XmlTag;

namespace {

// Counts the tags alive, to see who deletes whom.
struct Zaehltag : XmlTag {
    // Building and destroying are counted in pairs. The destructor overrides a virtual one, so a
    // parent deleting the object through an XmlTag pointer is counted too.
    explicit Zaehltag(std::string const& name) : XmlTag(name) { ++s_nLebend; }
    ~Zaehltag() override { --s_nLebend; }
    // Shared by all tests in the process, so each test that reads it sets it to zero first.
    static inline int s_nLebend = 0;
};

// One row of the rendering table: baue fills an empty tag named a, the next three fields go to
// toString and render, and was labels a failure.
struct Darstellungsfall {
    char const* was;
    std::function<void(XmlTag&)> baue;
    int indent;
    int step;
    // Children whose name begins with this character are left out. 0 switches this off, also for a
    // comment node, whose name is empty.
    char skip;
    char const* erwartet;
};

// Holds no state of its own. It only ties the rows of the table to the test below.
class XmlTagDarstellung : public ::testing::TestWithParam<Darstellungsfall> {};

} // namespace

TEST_P(XmlTagDarstellung, RendersAsTheWriterEmits)
{
    Darstellungsfall const& fall = GetParam();
    XmlTag a("a");
    fall.baue(a);
    EXPECT_EQ(a.toString(fall.indent, ' ', fall.step, fall.skip), fall.erwartet) << fall.was;
    // The stream form writes the same text.
    std::ostringstream strom;
    // Both forms have to agree to the byte, so every row checks the string and the stream output
    // against the same literal.
    a.render(strom, fall.indent, ' ', fall.step, fall.skip);
    EXPECT_EQ(strom.str(), fall.erwartet) << fall.was;
}

// gtest allows only letters, digits and underscores in the names of such tests. The descriptions
// contain blanks, so the generator at the end uses the row's index and the description appears
// only in failures.
INSTANTIATE_TEST_SUITE_P(
    Faelle, XmlTagDarstellung,
    ::testing::Values(
        Darstellungsfall{"attribute and adopted child",
                         [](XmlTag& a) {
                             a.addAttribute("x", "1");
                             a.adoptChild(new XmlTag("b", "t"));
                         },
                         0, 2, 0, "\n<a x=\"1\">\n  <b>t</b>\n</a>"},
        Darstellungsfall{"empty tag, attributes before />", [](XmlTag& a) { a.addAttribute("y", "2"); }, 0, 2,
                         0, "\n<a y=\"2\"/>"},
        Darstellungsfall{"text, element, text",
                         [](XmlTag& a) {
                             // The first text follows the opening tag directly. A text after an
                             // element starts on a line of its own at the children's depth, and
                             // the closing tag follows a text without a break, because a break
                             // there would become part of it.
                             a.addText("x");
                             a.adoptChild(new XmlTag("c"));
                             a.addText("y");
                         },
                         0, 2, 0, "\n<a>x\n  <c/>\n  y</a>"},
        Darstellungsfall{"two texts joined by a blank",
                         [](XmlTag& a) {
                             // Without the blank the two texts would run together as xy.
                             a.addText("x");
                             a.addText("y");
                         },
                         0, 2, 0, "\n<a>x y</a>"},
        Darstellungsfall{"comment node at its indentation",
                         [](XmlTag& a) { a.adoptChild(new XmlTag("", "c")); }, 2, 2, 0,
                         "\n  <a>\n    <!-- c -->\n  </a>"},
        Darstellungsfall{"comment line before the tag, not indented", [](XmlTag& a) { a.addComment("note"); },
                         4, 2, 0, "\n<!-- note -->\n    <a/>"},
        Darstellungsfall{"comments joined by a line break",
                         [](XmlTag& a) {
                             // Several comments share one pair of delimiters and are separated by
                             // a line break.
                             a.addComment("eins");
                             a.addComment("zwei");
                         },
                         0, 2, 0, "\n<!-- eins\nzwei -->\n<a/>"},
        Darstellungsfall{"attributes in name order, the last value wins",
                         [](XmlTag& a) {
                             // The order of the calls does not matter, b is written after a.
                             // Setting a second time replaces the value, since XML does not allow
                             // an attribute twice in one tag.
                             a.addAttribute("b", "1");
                             a.addAttribute("a", "2");
                             a.addAttribute("a", "3");
                         },
                         0, 2, 0, "\n<a a=\"3\" b=\"1\"/>"},
        Darstellungsfall{"skipped child still sets the separator",
                         [](XmlTag& a) {
                             // The left-out child still counts as the entry before y. The text
                             // therefore goes on a new line as after a written element, not
                             // directly behind the opening tag.
                             a.adoptChild(new XmlTag("_c", "weg"));
                             a.addText("y");
                         },
                         0, 2, '_', "\n<a>\n  y</a>"},
        Darstellungsfall{"negative indent and step count as 0",
                         [](XmlTag& a) { a.adoptChild(new XmlTag("b")); }, -3, -1, 0, "\n<a>\n<b/>\n</a>"},
        Darstellungsfall{"nested children step deeper",
                         [](XmlTag& a) {
                             // The indentation grows by the step at each level: a at 4, b at 8, c
                             // at 12. An element that holds only text keeps its closing tag on the
                             // same line.
                             auto* b = new XmlTag("b");
                             b->adoptChild(new XmlTag("c", "t"));
                             a.adoptChild(b);
                         },
                         4, 4, 0, "\n    <a>\n        <b>\n            <c>t</c>\n        </b>\n    </a>"}),
    [](auto const& info) { return "Fall" + std::to_string(info.index); });

TEST(XmlTag, LongAndShortNamesRenderAlike)
{
    // The two names differ by a single character, 14 against 15, and must behave alike on either
    // side of that length.
    std::string const vierzehn = "abcdefghijklmn";
    std::string const fuenfzehn = vierzehn + "o";
    XmlTag kurz(vierzehn);
    XmlTag lang(fuenfzehn);
    EXPECT_EQ(kurz.toString(0, ' ', 0), "\n<" + vierzehn + "/>");
    EXPECT_EQ(lang.toString(0, ' ', 0), "\n<" + fuenfzehn + "/>");
    XmlTag kopie(lang);
    // The copy must return the full name too, not only the original.
    EXPECT_STREQ(kopie.getName(), fuenfzehn.c_str());
}

TEST(XmlTag, TagValueKeepsItsTextsInEveryForm)
{
    XmlGen::TagValue werte;
    EXPECT_EQ(werte.count(), 0u);
    // An index beyond the last text gives a null pointer, not an empty string, so a caller can
    // tell a missing text from an empty one.
    EXPECT_EQ(werte.get(0), nullptr);
    werte.append("zwoelf......"); // 12 characters: inside the object
    EXPECT_EQ(werte.count(), 1u);
    EXPECT_STREQ(werte.get(0), "zwoelf......");
    // Clearing returns the object to its empty state, so the next text is again the first and gets
    // index 0.
    werte.clear();
    werte.append("dreizehn....."); // 13: on the heap
    EXPECT_STREQ(werte.get(0), "dreizehn.....");
    EXPECT_EQ(werte.get(1), nullptr);
    // A second and third text are added after one on the heap. The checks below make sure the
    // earlier ones survive the change to a list.
    werte.append("zweiter");
    // An empty text is an entry of its own: the count rises to 3 and its length is 0.
    werte.append("");
    ASSERT_EQ(werte.count(), 3u);
    EXPECT_STREQ(werte.get(0), "dreizehn.....");
    EXPECT_STREQ(werte.get(1), "zweiter");
    EXPECT_EQ(werte.length(2), 0u);
}

TEST(XmlTag, FlushedChildrenComeFirstAndTheClosingTagFollowsThem)
{
    XmlTag a("a");
    a.adoptChild(new XmlTag("b"));
    a.adoptChild(new XmlTag("c"));
    // Renders the children into text that the tag keeps, and removes them from the tree.
    // Indentation and step are fixed at this point, so they should match those of the later
    // toString.
    a.flushChildren(0, ' ', 2);
    EXPECT_EQ(a.getChildCount(), 0u);
    // No child is left in the tree, so the closing tag follows the kept text without a line break.
    // Once d is adopted, it stands on its own line again.
    EXPECT_EQ(a.toString(0, ' ', 2), "\n<a>\n  <b/>\n  <c/></a>");
    a.adoptChild(new XmlTag("d"));
    EXPECT_EQ(a.toString(0, ' ', 2), "\n<a>\n  <b/>\n  <c/>\n  <d/>\n</a>");
    // Covers only the children still in the tree. The flushed text of b and c is not repeated.
    EXPECT_EQ(a.childrenToString(0, ' ', 2), "\n  <d/>");
}

// Values with markup, quotes and line ends come back unchanged from a parser.
class XmlTagParser : public ::testing::Test {
protected:
    // Xerces-C needs this call before any parser or XMLString conversion. The matching Terminate
    // runs after the last test of the suite, when the parser and its document are already
    // destroyed.
    static void SetUpTestSuite() { xercesc::XMLPlatformUtils::Initialize(); }
    static void TearDownTestSuite() { xercesc::XMLPlatformUtils::Terminate(); }

    // XMLString::transcode converts to the local code page. The values compared in this suite are
    // pure ASCII and come through unchanged.
    static std::string Utf8(XMLCh const* s)
    {
        char* roh = xercesc::XMLString::transcode(s);
        // The text is copied first because the buffer from transcode belongs to the caller and has
        // to go back through release.
        std::string ergebnis(roh);
        xercesc::XMLString::release(&roh);
        return ergebnis;
    }
};

TEST_F(XmlTagParser, EscapedValuesRoundTripThroughAParser)
{
    // A parser turns a literal tab or line end in an attribute value into a blank. The value
    // returns unchanged only if the writer emits these characters as character references.
    std::string const wert = "a<b>&\"c\" 'd'\tz\nl\r\ne";
    // Parsers read a literal CR LF in a text as a single LF, so the carriage return has to be
    // written as a reference as well.
    std::string const text = "x<y & z>\"q\" 'r'\r\n--";
    XmlTag a("a");
    a.addAttribute("w", wert);
    a.addText(text);
    // Two hyphens in a row inside a comment would make the document ill-formed, and the parse
    // would report an error.
    a.addComment("-- mit -- Strichen -");
    // toString begins with a line break, which is harmless here because the declaration has to be
    // the very first thing in the document and stands before it.
    std::string const xml = "<?xml version=\"1.0\" encoding=\"US-ASCII\"?>" + a.toString(0, ' ', 2);

    xercesc::XercesDOMParser parser;
    // The source reads the bytes of xml in place and does not copy them, so the string has to live
    // until the parse is finished.
    xercesc::MemBufInputSource quelle(reinterpret_cast<XMLByte const*>(xml.data()), xml.size(), "test");
    parser.parse(quelle);
    // Fatal on purpose: after a failed parse there may be no root element, and the lines below
    // would use a null pointer.
    ASSERT_EQ(parser.getErrorCount(), 0u) << xml;
    xercesc::DOMElement* element = parser.getDocument()->getDocumentElement();
    XMLCh* w = xercesc::XMLString::transcode("w");
    EXPECT_EQ(Utf8(element->getAttribute(w)), wert);
    xercesc::XMLString::release(&w);
    EXPECT_EQ(Utf8(element->getTextContent()), text);
}

TEST(XmlTag, CommentsNeverHoldTwoHyphensInARow)
{
    XmlTag a("a");
    // A blank goes between any two adjacent hyphens: a--b---c- becomes a- -b- - -c-. The blank
    // before the closing delimiter keeps the last hyphen from touching it.
    a.addComment("a--b---c-");
    // An empty name makes the tag itself a comment node. It follows the same rule: x-- becomes x-
    // - with a blank before the end.
    XmlTag knoten("", "x--");
    EXPECT_EQ(a.toString(0, ' ', 0), "\n<!-- a- -b- - -c- -->\n<a/>");
    EXPECT_EQ(knoten.toString(0, ' ', 0), "\n<!-- x- - -->");
}

namespace {

// One row of the refusals: tue must throw, and meldung is the complete message, which names the
// byte in two hex digits and the place, or the name that was rejected.
struct Verbotsfall {
    char const* was;
    std::function<void(XmlTag&)> tue;
    char const* meldung;
};

class XmlTagVerbot : public ::testing::TestWithParam<Verbotsfall> {};

} // namespace

TEST_P(XmlTagVerbot, RefusesWhatXmlCannotHold)
{
    Verbotsfall const& fall = GetParam();
    XmlTag a("a");
    // Gives the tag some content, so the final comparison shows that a refused call neither added
    // to it nor took anything away.
    a.addText("vorher");
    try {
        fall.tue(a);
        // Reached only when nothing was thrown. It leaves the test at once and names the row.
        FAIL() << fall.was;
    } catch (Verdil::FehlerSchreiben const& e) {
        // The code is the same for forbidden characters and for invalid names. Only the message
        // tells them apart.
        EXPECT_EQ(e.GibCode(), Verdil::at_FehlerInhalt);
        EXPECT_EQ(e.GibMeldungstext().AlsString(), fall.meldung);
    }
    // Nothing was added.
    EXPECT_EQ(a.toString(0, ' ', 0), "\n<a>vorher</a>");
}

// The rows for element names ignore the tag they are given and build a temporary one, because a
// bad element name is already refused by the constructor. The zero byte row passes a length, as
// the literal alone would end at the zero.
INSTANTIATE_TEST_SUITE_P(
    Faelle, XmlTagVerbot,
    ::testing::Values(
        Verbotsfall{"control character in a text", [](XmlTag& a) { a.addText("x\x01y"); },
                    "Das Zeichen 0x01 ist in XML nicht erlaubt: Text des Elements \"a\"."},
        Verbotsfall{"zero byte inside a text", [](XmlTag& a) { a.addText(std::string("x\0y", 3)); },
                    "Das Zeichen 0x00 ist in XML nicht erlaubt: Text des Elements \"a\"."},
        Verbotsfall{
            "control character in an attribute value", [](XmlTag& a) { a.addAttribute("w", "\x0B"); },
            "Das Zeichen 0x0B ist in XML nicht erlaubt: Wert des Attributs \"w\" des Elements \"a\"."},
        Verbotsfall{"control character in a comment", [](XmlTag& a) { a.addComment("\x1F"); },
                    "Das Zeichen 0x1F ist in XML nicht erlaubt: Kommentar des Elements \"a\"."},
        Verbotsfall{"attribute name with a blank", [](XmlTag& a) { a.addAttribute("x y", "1"); },
                    "Der Name \"x y\" ist kein gültiger XML-Name."},
        Verbotsfall{"empty attribute name", [](XmlTag& a) { a.addAttribute("", "1"); },
                    "Der Name \"\" ist kein gültiger XML-Name."},
        Verbotsfall{"element name beginning with a digit", [](XmlTag&) { XmlTag("1a"); },
                    "Der Name \"1a\" ist kein gültiger XML-Name."},
        Verbotsfall{"element name with markup", [](XmlTag&) { XmlTag("a><b"); },
                    "Der Name \"a><b\" ist kein gültiger XML-Name."}),
    [](auto const& info) { return "Fall" + std::to_string(info.index); });

TEST(XmlTag, NamesWithPrefixesAndUmlautsAreAccepted)
{
    XmlTag a("gml:pos");
    a.addAttribute("xlink:href", "#x");
    // The umlaut is a single byte and is accepted and written unchanged. The literal is split
    // because the following c would otherwise be read as part of the hex escape.
    XmlTag b("Fl\xE4"
             "che_2.a-b");
    EXPECT_EQ(b.toString(0, ' ', 0),
              "\n<Fl\xE4"
              "che_2.a-b/>");
}

TEST(XmlTag, AdoptingATagTwiceOrInACircleThrowsUnexpected)
{
    XmlTag a("a");
    auto* b = new XmlTag("b");
    // The first adopted child gives 1. From here on a owns b, and every attempt below must leave
    // that as it is.
    EXPECT_EQ(a.adoptChild(b), 1);
    XmlTag c("c");
    try {
        // b already has a parent. With a second owner it would be deleted twice.
        c.adoptChild(b);
        FAIL();
    } catch (XmlGen::Unexpected const& e) {
        EXPECT_EQ(e.toString(), "UnexpectedException: ");
    }
    // Lending is refused as well as adopting, since a tag can have only one parent.
    EXPECT_THROW(c.addChild(b), XmlGen::Unexpected);
    EXPECT_THROW(a.adoptChild(&a), XmlGen::Unexpected);
    // a is already the parent of b, so this would close a circle and rendering would never come to
    // an end.
    EXPECT_THROW(b->addChild(&a), XmlGen::Unexpected);
    EXPECT_THROW(a.adoptChild(nullptr), XmlGen::Unexpected);
    // All refused calls left both trees as they were. b still belongs to a, which deletes it at
    // the end of the test.
    EXPECT_EQ(a.toString(0, ' ', 2), "\n<a>\n  <b/>\n</a>");
    EXPECT_EQ(c.getChildCount(), 0u);
}

TEST(XmlTag, AParentDeletesWhatItAdoptedAndLeavesWhatWasAdded)
{
    Zaehltag::s_nLebend = 0;
    Zaehltag geliehen("g");
    {
        // The root is a plain XmlTag and is not counted. The three tags alive inside the block are
        // g, k and e.
        auto wurzel = std::make_unique<XmlTag>("w");
        auto* kind = new Zaehltag("k");
        kind->adoptChild(new Zaehltag("e"));
        wurzel->adoptChild(kind);
        wurzel->addChild(&geliehen);
        EXPECT_EQ(Zaehltag::s_nLebend, 3);
    }
    // The root deleted k, and k deleted e. The lent g is left and is destroyed with the test's own
    // scope.
    EXPECT_EQ(Zaehltag::s_nLebend, 1);
}

TEST(XmlTag, ClearingReleasesChildrenAndKeepsTextsInPlace)
{
    Zaehltag::s_nLebend = 0;
    Zaehltag geliehen("g");
    XmlTag a("a");
    a.addText("x");
    a.adoptChild(new Zaehltag("b"));
    a.addChild(&geliehen);
    a.addText("y");
    // Only b is deleted, because a adopted it. The lent g stays in the tree between the two texts,
    // as the rendering below shows.
    a.clearChildren();
    EXPECT_EQ(Zaehltag::s_nLebend, 1);
    EXPECT_EQ(a.toString(0, ' ', 2), "\n<a>x\n  <g/>\n  y</a>");
    a.adoptChild(new Zaehltag("c"));
    // Goes further than clearChildren: the texts and the lent g leave the tag too. c is deleted,
    // while g itself lives on, so the count is 1 again.
    a.clearContent();
    EXPECT_EQ(Zaehltag::s_nLebend, 1);
    EXPECT_EQ(a.toString(0, ' ', 2), "\n<a/>");
}

TEST(XmlTag, ContentDecidesWhetherAnOmittableTagIsWritten)
{
    XmlTag a("a");
    auto* leer = new XmlTag("leer");
    // The third argument false keeps the attribute from counting as content. Neither it nor the
    // empty text below saves the tag from being left out.
    leer->addAttribute("nur", "Form", false);
    leer->addText("");
    leer->setOmitIfEmpty(true);
    auto* voll = new XmlTag("voll");
    // voll has no text of its own. Its content comes from the child t, so the question has to be
    // passed down the tree.
    voll->adoptChild(new XmlTag("t", "1"));
    voll->setOmitIfEmpty(true);
    a.adoptChild(leer);
    a.adoptChild(voll);
    EXPECT_FALSE(leer->hasContent());
    EXPECT_TRUE(voll->hasContent());
    EXPECT_EQ(a.toString(0, ' ', 1), "\n<a>\n <voll>\n  <t>1</t>\n </voll>\n</a>");
    // Without the third argument an attribute counts, and this one alone gives the tag content.
    leer->addAttribute("zaehlt", "1");
    EXPECT_TRUE(leer->hasContent());
}

TEST(XmlTag, WriteToFileAppendsAndReportsAFileItCannotOpen)
{
    Verdil::Testhilfe::Ordner ordner;
    std::string const datei = ordner.Unter("aus.xml");
    XmlTag a("a");
    a.adoptChild(new XmlTag("b", "t"));
    a.writeToFile(datei);
    // The second call appends. The file then holds the element twice, and each copy brings its own
    // leading line break. The child is not indented in a file written this way.
    a.writeToFile(datei);
    // Binary mode keeps the platform from translating line ends, so the comparison sees the bytes
    // as they were written.
    std::ifstream ein(datei, std::ios::binary);
    std::string inhalt((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    EXPECT_EQ(inhalt, "\n<a>\n<b>t</b>\n</a>\n<a>\n<b>t</b>\n</a>");

    try {
        // The directory fehlt was never created, so the file cannot be opened. The error must
        // carry a code and name the path, so that the reader of the message knows which file is
        // meant.
        a.writeToFile(ordner.Unter("fehlt/aus.xml"));
        FAIL();
    } catch (Verdil::FehlerOeffnen const& e) {
        EXPECT_EQ(e.GibCode(), Verdil::at_OeffnenVerboten);
        EXPECT_NE(e.GibMeldungstext().AlsString().find("fehlt/aus.xml"), std::string::npos);
    }
}
