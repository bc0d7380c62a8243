// The progressive scan: token by token, paused by the handler, resumed by the
// next step, whole-input parses, and the failures of each.
#include "xml/SAXParseXML.h"

#include "SaxProbe.h"
#include "support/Ordner.h"
#include "xml/SAXCommonHandler.h"

#include <xercesc/sax2/Attributes.hpp>

#include <zlib.h>

using namespace XercesXML;
using Verdil::Testhilfe::Ordner;
using XercesXML::Testhilfe::Fehlertext;
using XercesXML::Testhilfe::Speicherquelle;

namespace {

// Records the local names of the start tags and pauses the scan at the named one.
class Ereignisprotokoll : public SAXCommonHandler {
public:
    explicit Ereignisprotokoll(SAXParseXML* parser, HandlerSettings const& einstellungen = kSuchEinstellungen)
        : SAXCommonHandler(einstellungen), m_pParser(parser)
    {
    }
    void startElement(XMLCh const*, XMLCh const* local, XMLCh const*,
                      XERCES_CPP_NAMESPACE::Attributes const&) override
    {
        // Recorded before the stop check, so the element that causes a pause is already in the
        // list when the scan returns.
        m_vNamen.push_back(transcodeFromXMLCh(local));
        if (m_vNamen.back() == m_strHalt)
            m_pParser->stopParsing();
    }
    void startDocument() override
    {
        SAXCommonHandler::startDocument();
        // A pause asked for before the first element has no effect.
        m_pParser->stopParsing();
    }

    SAXParseXML* m_pParser;
    std::string m_strHalt = "b";
    std::vector<std::string> m_vNamen;
};

// The start tags in order are a, b, c, b, b. With a stop at each b the list of names grows to 2, 4
// and then 5.
std::string const kDrei = "<a><b/><c><b>x</b></c><b/></a>";
std::string const kName = "drei.xml";
std::string const kOhneSchema;

class SAXParseXMLTest : public XercesXML::Testhilfe::SaxTest {
protected:
    // Declared before the handler, which keeps a plain pointer to it: members are destroyed in
    // reverse order, so the parser outlives its user.
    SAXParseXML m_Parser;
    Ereignisprotokoll m_Handler{&m_Parser};
};

} // namespace

TEST_F(SAXParseXMLTest, Scan_PausesAtEachStopAndReportsTheEnd)
{
    ASSERT_TRUE(m_Parser.parseStart(&m_Handler, kDrei, kName));
    EXPECT_TRUE(m_Handler.m_vNamen.empty());
    for (size_t erwartet : {2u, 4u, 5u}) {
        EXPECT_TRUE(m_Parser.parseContinue(&m_Handler));
        EXPECT_EQ(m_Handler.m_vNamen.size(), erwartet);
    }
    // After the third b only the end tag of a is left, so this step meets no further stop, runs to
    // the end and returns false.
    EXPECT_FALSE(m_Parser.parseContinue());
    EXPECT_TRUE(m_Handler.isFinished());
}

TEST_F(SAXParseXMLTest, Scan_SecondStartReadsFromTheBeginning)
{
    m_Parser.parseStart(&m_Handler, kDrei, kName);
    m_Parser.parseContinue(&m_Handler);
    // The first scan is still paused behind a and b. Had the second start gone on from there, the
    // list would read c, b instead of a, b.
    m_Handler.m_vNamen.clear();
    Speicherquelle quelle(kDrei);
    m_Parser.parseStart(&m_Handler, &quelle);
    EXPECT_TRUE(m_Parser.parseContinue());
    EXPECT_EQ(m_Handler.m_vNamen, (std::vector<std::string>{"a", "b"}));
}

TEST_F(SAXParseXMLTest, Scan_GzipFileGivesTheSameEventsAsThePlainOne)
{
    Ordner ordner;
    std::string const klar = ordner.Schreibe("klar.xml", kDrei);
    std::string const gepackt = ordner.Unter("gepackt.xml.gz");
    gzFile datei = gzopen(gepackt.c_str(), "wb");
    gzwrite(datei, kDrei.data(), unsigned(kDrei.size()));
    // Closing writes the remaining compressed data and the gzip trailer, so it has to come before
    // the file is read.
    gzclose(datei);

    auto ereignisse = [&](std::string const& pfad, bool gzip) {
        m_Handler.m_vNamen.clear();
        m_Handler.m_strHalt.clear();
        m_Parser.parseStart(&m_Handler, pfad, gzip);
        while (m_Parser.parseContinue()) {}
        return m_Handler.m_vNamen;
    };
    std::vector<std::string> const erwartet{"a", "b", "c", "b", "b"};
    EXPECT_EQ(ereignisse(klar, false), erwartet);
    EXPECT_EQ(ereignisse(gepackt, true), erwartet);
    // The gzip flag permits compression but does not demand it: an uncompressed file read with the
    // flag set gives the same events.
    EXPECT_EQ(ereignisse(klar, true), erwartet);
}

TEST_F(SAXParseXMLTest, Continue_WithoutStartNamesWhatIsMissing)
{
    EXPECT_EQ(Fehlertext([&] { m_Parser.parseContinue(); }),
              "SAXParseXML - Error continuing to parse:\nXerces parser not initialized (any more).\n");
    // A whole-input parse creates the Xerces parser but leaves no scan to resume, so the complaint
    // changes from the missing parser to the missing token.
    m_Parser.parse(&m_Handler, kDrei, kName, kOhneSchema);
    EXPECT_EQ(
        Fehlertext([&] { m_Parser.parseContinue(); }),
        "SAXParseXML - Error continuing to parse:\nProgressiveScan token not initialized (any more).\n");
}

TEST_F(SAXParseXMLTest, Failures_OfTheDocumentNameFileLineAndColumn)
{
    struct Fall {
        char const* name;
        std::string text;
        // Text the report must contain. Columns count from 1 and point behind what was read: in
        // the case deklaration the first declaration has 21 characters, the second begins at
        // column 22, and after its opening six characters the parser stands at column 28.
        char const* ort;
    } const faelle[] = {
        // In the prolog: the scan does not start.
        {"prolog", "<?xml version=\"1.0\" encoding=\"KEINE\"?>\n<a/>", "'kaputt.xml', in line 1, column 39"},
        {"deklaration", "<?xml version=\"1.0\"?><?xml version=\"1.0\"?><a/>",
         "'kaputt.xml', in line 1, column 28"},
        // In the content: the step that reaches it fails.
        {"ende", "<a>\n<b>\n</a>", "'kaputt.xml', in line 3, column 3"},
        // A byte that is no UTF-8 is found where the parser decodes its block.
        {"utf8", "<a>\n\xE4</a>", "invalid byte"},
        {"abbruch", "<a><b>", "'kaputt.xml', in line 1, column 7"},
    };
    for (auto const& fall : faelle) {
        SCOPED_TRACE(fall.name);
        SAXParseXML parser;
        Ereignisprotokoll handler(&parser);
        handler.m_strHalt.clear();
        // Start and steps share one lambda because a prolog error is thrown by parseStart and a
        // content error only by parseContinue.
        std::string const text = Fehlertext([&] {
            parser.parseStart(&handler, fall.text, std::string("kaputt.xml"));
            while (parser.parseContinue()) {}
        });
        EXPECT_EQ(text.rfind("A fatal error has occurred while parsing/validating the file ", 0), 0u) << text;
        EXPECT_NE(text.find(fall.ort), std::string::npos) << text;
    }
}

TEST_F(SAXParseXMLTest, Failures_AMissingFileIsNamed)
{
    std::string const text =
        Fehlertext([&] { m_Parser.parseStart(&m_Handler, "/gibt/es/nicht.xml", false); });
    EXPECT_EQ(text.rfind("SAXParseXML - Error while parsing: \n", 0), 0u) << text;
    EXPECT_NE(text.find("/gibt/es/nicht.xml"), std::string::npos) << text;
}

TEST_F(SAXParseXMLTest, Failures_AnEmptySourceIsAnEmptyDocument)
{
    Speicherquelle leer("");
    std::string const text = Fehlertext([&] { m_Parser.parseStart(&m_Handler, &leer); });
    EXPECT_NE(text.find("fatal error"), std::string::npos) << text;
}

TEST_F(SAXParseXMLTest, Features_AreSetOnlyWhenTheFlagsChange)
{
    // The validating settings would refuse this document without a grammar.
    Ereignisprotokoll validierend(&m_Parser, HandlerSettings{true, true, true, true, false});
    m_Parser.parse(&m_Handler, kDrei, kName, kOhneSchema);
    Ereignisprotokoll gleich(&m_Parser);
    // The settings are those of the parse before, and the schema location names a file that does
    // not exist. The parse still succeeds without errors, so the location has no effect under
    // these settings.
    EXPECT_TRUE(m_Parser.parse(&gleich, kDrei, kName, std::string("urn:x nirgends.xsd")));
    EXPECT_EQ(gleich.getErrorCount(), 0);
    // The same parser now gets the validating settings and has to switch over; staying with the
    // earlier features would leave the count at 0.
    m_Parser.parse(&validierend, kDrei, kName, kOhneSchema);
    EXPECT_GT(validierend.getErrorCount(), 0);
}

TEST_F(SAXParseXMLTest, Construction_NeedsTheStartedToolkit)
{
    terminateSystem();
    std::string text;
    try {
        SAXParseXML parser;
    } catch (NotInitialized const& e) {
        text = e.getMessage();
    }
    // Started again outside the try block and before the assertion, so that later tests find a
    // running toolkit even when the constructor did not throw.
    initializeSystem(kLocalCodePage);
    EXPECT_EQ(text, "XercesXML - Parser object created without initializing system.");
}
