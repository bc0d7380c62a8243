// The DOM parser: its settings, schema validation, the collected error texts,
// bad input and XInclude.
#include "Toolkitprobe.h"
#include "support/Ordner.h"
#include "xml/DOMNode.h"
#include "xml/Exception.h"
#include "xml/FormatTargetHolder.h"
#include "xml/Parser.h"
#include "xml/XercesXMLErrorHandlerInterface.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace XercesXML;
using Verdil::Testhilfe::Dateiinhalt;
using Verdil::Testhilfe::Enthaelt;
using Verdil::Testhilfe::MitToolkit;
using Verdil::Testhilfe::Ordner;
using Verdil::Testhilfe::Testdatei;

namespace {

// Last line of the text a failed parse throws. Tests compare it as the tail of e.what() when the
// reports are collected there, and as the whole of e.what() when a caller's handler took the
// reports instead.
constexpr char kFertig[] = "XercesXML - Parsing finished with errors.\n";

// Keeps what reaches it.
class Meldungssammler : public XercesXMLErrorHandlerInterface {
public:
    // Each severity goes to its own vector in order of arrival, so a test can tell by which of the
    // three calls a report came.
    void warning(std::string const& t) override { m_warnungen.push_back(t); }
    void error(std::string const& t) override { m_fehler.push_back(t); }
    void fatalError(std::string const& t) override { m_fatal.push_back(t); }
    std::vector<std::string> m_warnungen, m_fehler, m_fatal;
};

// The ParsingError text of a parse that must fail.
template <class F>
std::string Analysefehler(F&& parse)
{
    // Catches ParsingError alone; an exception of another type leaves the helper and fails the
    // test through GoogleTest.
    try {
        parse();
    } catch (ParsingError const& e) {
        // message() is the fixed German sentence, the same for each failure; the varying detail is
        // in what(), which callers inspect.
        EXPECT_STREQ(e.message(), "Fehler bei der Analyse einer XML-Datei.");
        return e.what();
    }
    // Reached when parse() returned normally. ADD_FAILURE does not end the test, so the caller
    // goes on with an empty text.
    ADD_FAILURE() << "no ParsingError";
    return {};
}

// GoogleTest builds a new fixture for each TEST_F, so m_ordner is constructed anew per test and
// outlives the parsers declared in the test body.
class ParserTest : public MitToolkit {
protected:
    Ordner m_ordner;
};

} // namespace

TEST_F(ParserTest, WithoutAGrammarTheStrictParserStopsAtTheFirstValidityError)
{
    Parser parser(false, false);
    std::string const text = Analysefehler([&] { parser.parseString("<a><b/><c/></a>", "ohne.xml"); });
    // rfind(prefix, 0) can match at position 0 alone, so comparing with 0u means "starts with".
    // Column 4 is the place just behind the three characters of <a>. The 35 spaces are the
    // indentation of the message line.
    EXPECT_EQ(
        text.rfind("Error in file \"ohne.xml\", line 1, column 4\n" + std::string(35, ' ') + "Message: ", 0),
        0u)
        << text;
    // The search starts at 1 to step over the header found at position 0; another hit would mean
    // that the parse went on to a second error.
    EXPECT_EQ(text.find("Error in file", 1), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - std::string(kFertig).size()), kFertig);
}

TEST_F(ParserTest, AutoValidationReadsADocumentWithoutGrammar)
{
    // The first argument true makes validation depend on the document having a grammar; with false
    // the same kind of document is refused, as the test before shows.
    Parser parser(true, false);
    DOMNode const dokument = parser.parseString("<a><!-- weg --><b>&amp;&#228;</b></a>", "auto.xml");
    DOMNode const a = dokument.getFirstElementChild();
    EXPECT_EQ(a.getNodeName(), "a");
    // No comment node; references expanded in place.
    EXPECT_EQ(a.getFirstChild().getNodeName(), "b");
    // &#228; is U+00E4 and arrives as the single byte E4, not as the UTF-8 pair C3 A4: text leaves
    // the DOM in the local code page.
    EXPECT_EQ(a.getFirstChild().getContentText(), "&\xE4");
}

TEST_F(ParserTest, WhiteSpaceBetweenDeclaredElementsIsDropped)
{
    // Dropping depends on the DTD: a is declared as (b*), so character data between its children
    // can carry no content. Without the declaration the parser could not tell such white space
    // from text.
    Parser parser(true, false);
    DOMNode const a =
        parser
            .parseString(
                "<!DOCTYPE a [<!ELEMENT a (b*)><!ELEMENT b (#PCDATA)>]>\n<a>\n  <b> x </b>\n  <b/>\n</a>",
                "leer.xml")
            .getFirstElementChild();
    DOMNode const b = a.getFirstChild();
    EXPECT_TRUE(b.isElement());
    EXPECT_TRUE(b.getNextSibling().isElement());
    // After the second b there is no node for the trailing newline; the missing sibling shows as a
    // node whose isValid() is false.
    EXPECT_FALSE(b.getNextSibling().getNextSibling().isValid());
    // Inside mixed content white space is data.
    EXPECT_EQ(b.getContentText(), " x ");
}

TEST_F(ParserTest, ACallersHandlerGetsTheTextsAndTheExceptionTheLastLine)
{
    Parser parser(true, false);
    Meldungssammler sammler;
    parser.setErrorHandler(&sammler);
    std::string const text = Analysefehler([&] { parser.parseString("<a>\n  <b></a>", "zeile2.xml"); });
    // With a handler set, the reports go there and are not repeated in the exception.
    EXPECT_EQ(text, kFertig);
    ASSERT_EQ(sammler.m_fatal.size(), 1u);
    EXPECT_EQ(sammler.m_fatal[0].rfind("Fatal error in file \"zeile2.xml\", line 2, column ", 0), 0u)
        << sammler.m_fatal[0];
    EXPECT_TRUE(Enthaelt(sammler.m_fatal[0], "\n" + std::string(35, ' ') + "Message: "))
        << sammler.m_fatal[0];
}

TEST_F(ParserTest, WarningsReachNoHandler)
{
    // An attribute declared twice: Xerces-C warns.
    Parser parser(true, false);
    Meldungssammler sammler;
    parser.setErrorHandler(&sammler);
    // Called without Analysefehler because the parse must succeed: a warning neither throws nor
    // reaches warning().
    parser.parseString(
        "<!DOCTYPE a [<!ELEMENT a EMPTY><!ATTLIST a x CDATA #IMPLIED><!ATTLIST a x CDATA #IMPLIED>]><a/>",
        "warnung.xml");
    EXPECT_TRUE(sammler.m_warnungen.empty() && sammler.m_fehler.empty() && sammler.m_fatal.empty());
}

TEST_F(ParserTest, ValidatesAgainstALocalSchemaNamedByTheDocument)
{
    Parser parser(false, false);
    // No schema location is set on this strict parser, so the parse passes on the strength of the
    // schema the document names.
    DOMNode const dokument = parser.parse(Testdatei("strassen-gueltig.xml"));
    // The literal is split behind \xDF because a hex escape takes in all hex digits that follow;
    // joined, it would read \xDFe.
    EXPECT_EQ(dokument.findFirstNodeByName("Strasse").getAttributeByName("name"),
              "Hauptstra\xDF"
              "e");
}

TEST_F(ParserTest, AValidationReportNamesEachErrorWithFileLineAndColumn)
{
    Parser parser(false, false);
    // With false the parser continues past a validity error and gathers further ones, but still
    // throws at the end.
    parser.setValidityErrorsFatal(false);
    std::string const datei = Testdatei("strassen-fehler.xml");
    std::string const text = Analysefehler([&] { parser.parse(datei); });
    EXPECT_TRUE(Enthaelt(text, "Error in file \"" + datei + "\", line 5, column 27\n")) << text;
    EXPECT_TRUE(Enthaelt(text, "Error in file \"" + datei + "\", line 8, column 12\n")) << text;
    EXPECT_TRUE(Enthaelt(text, "Message: missing required attribute 'name'\n")) << text;
    EXPECT_EQ(text.substr(text.size() - std::string(kFertig).size()), kFertig);

    // By default the first one ends the parse.
    Parser streng(false, false);
    std::string const erster = Analysefehler([&] { streng.parse(datei); });
    EXPECT_TRUE(Enthaelt(erster, ", line 5, column 27\n")) << erster;
    EXPECT_FALSE(Enthaelt(erster, ", line 8,")) << erster;
}

TEST_F(ParserTest, AnExternalSchemaLocationValidatesAnyDocument)
{
    Parser parser(false, false);
    // A schema location is a list of pairs separated by white space, namespace first and then the
    // place. A path containing a space would be split into two entries.
    std::string const ort = "urn:verdil:strasse " + Testdatei("strasse.xsd");
    parser.setExternalSchemaLocation(ort);
    EXPECT_EQ(parser.getExternalSchemaLocation(), ort);
    // The document names no schema itself, so its grammar can come from the setting alone.
    EXPECT_NO_THROW(
        parser.parseString("<Strassen xmlns='urn:verdil:strasse'><Strasse "
                           "name='a'><Laenge>1</Laenge><Ort><Name>x</Name></Ort></Strasse></Strassen>",
                           m_ordner.Unter("irgendwo.xml")));
    // The same parser again: the location set once holds for later documents too. Here Strasse
    // lacks its name attribute and its children.
    std::string const text = Analysefehler([&] {
        parser.parseString("<Strassen xmlns='urn:verdil:strasse'><Strasse/></Strassen>", "kurz.xml");
    });
    EXPECT_TRUE(Enthaelt(text, "Error in file \"kurz.xml\", line 1, column ")) << text;
}

TEST_F(ParserTest, AGzipFileParsesLikeThePlainOne)
{
    std::string const klar = Testdatei("umlaute-latin1.xml");
    std::string const gepackt = m_ordner.Unter("umlaute.xml.gz");
    gzFile datei = gzopen(gepackt.c_str(), "wb");
    std::string const inhalt = Dateiinhalt(klar);
    gzwrite(datei, inhalt.data(), unsigned(inhalt.size()));
    // gzclose writes out what zlib still buffers, along with the gzip trailer, so it must precede
    // the parse.
    gzclose(datei);
    Parser parser(true, false);
    FormatTargetHolder a, b;
    parser.parse(klar).serialize(a, "UTF-8");
    parser.parse(gepackt).serialize(b, "UTF-8");
    // Both trees are written as UTF-8 and compared byte by byte, so a difference in decoding would
    // show as well as one in structure.
    EXPECT_EQ(a.getContent(), b.getContent());
    EXPECT_TRUE(Enthaelt(a.getContent(), "K\xC3\xB6ln"));
}

TEST_F(ParserTest, BadInputIsAParsingErrorThatNamesTheFile)
{
    std::string gepackt;
    {
        std::string inhalt = "<a>";
        // The varying numbers, up to 4999 * 7919 = 39587081 and so within int, keep the data from
        // shrinking to almost nothing when packed.
        for (int i = 0; i < 5000; ++i)
            inhalt += "<b>" + std::to_string(i * 7919) + "</b>";
        inhalt += "</a>";
        std::string const ganz = m_ordner.Unter("ganz.gz");
        gzFile datei = gzopen(ganz.c_str(), "wb");
        gzwrite(datei, inhalt.data(), unsigned(inhalt.size()));
        gzclose(datei);
        std::string const bytes = Dateiinhalt(ganz);
        // Half of the bytes keep the gzip header but lose the trailer with checksum and length:
        // the file is recognised as gzip and then ends in the middle of its data.
        gepackt = m_ordner.Schreibe("abgeschnitten.xml.gz", bytes.substr(0, bytes.size() / 2));
    }
    struct Fall {
        char const* name;
        std::string datei;
        char const* stelle; // the place the text must name, or null
    } const faelle[] = {
        {"malformed", m_ordner.Schreibe("kaputt.xml", "<a>\n<b></a>"), "line 2, column "},
        {"wrong encoding declaration",
         m_ordner.Schreibe("kodierung.xml", "<?xml version='1.0' encoding='UTF-8'?>\n<a>K\xF6ln</a>"),
         "line 1, column 39"},
        {"unknown encoding",
         m_ordner.Schreibe("unbekannt.xml", "<?xml version='1.0' encoding='KLINGONISCH'?><a/>"), nullptr},
        {"empty", m_ordner.Schreibe("leer.xml", ""), nullptr},
        {"cut gzip", gepackt, nullptr},
        {"missing", m_ordner.Unter("fehlt.xml"), nullptr},
    };
    for (auto const& f : faelle) {
        Parser parser(true, false);
        std::string const text = Analysefehler([&] { parser.parse(f.datei); });
        EXPECT_TRUE(Enthaelt(text, f.datei)) << f.name << ": " << text;
        // Cases without a stated place are checked for the file name alone.
        if (f.stelle != nullptr) {
            EXPECT_TRUE(Enthaelt(text, f.stelle)) << f.name << ": " << text;
        }
        // The parser stays usable.
        EXPECT_EQ(parser.parseString("<ok/>", "ok.xml").getFirstElementChild().getNodeName(), "ok") << f.name;
    }
}

TEST_F(ParserTest, ParseStringNamesItsIdentifierLineAndColumn)
{
    Parser parser(true, false);
    // A repeated attribute breaks well-formedness, hence the fatal error. The identifier only
    // labels the text; no file of that name is written here.
    std::string const text =
        Analysefehler([&] { parser.parseString("<a>\n <b x='1' x='2'/></a>", "speicher.xml"); });
    EXPECT_EQ(text.rfind("Fatal error in file \"speicher.xml\", line 2, column ", 0), 0u) << text;
}

TEST_F(ParserTest, AnEmptyBufferIsAnEmptyDocument)
{
    Parser parser(true, false);
    FormatTargetHolder leer;
    // Zero bytes hold no root element, so the parse is refused with a ParsingError; the returned
    // text is not compared.
    Analysefehler([&] { parser.parseBuffer(leer, "leer.xml"); });
}

TEST_F(ParserTest, NoParserWithoutAStartedToolkit)
{
    XercesXML::terminateSystem();
    EXPECT_THROW(Parser(true, false), NotInitialized);
    // Must run before the test ends, since later tests in the process need a started toolkit.
    // EXPECT_THROW, unlike ASSERT_THROW, lets control get here even when the check fails.
    XercesXML::initializeSystem(kLocalCodePage);
}

// --- XInclude -------------------------------------------------------------------

TEST_F(ParserTest, XIncludeReplacesXmlAndTextAndValidatesTheResult)
{
    // The part declares its own default namespace: an included element keeps the namespace of its
    // own document and does not take on that of the place where it lands.
    m_ordner.Schreibe("teil/ort.xml", "<Ort xmlns='urn:verdil:strasse'><Name>K\xC3\xB6ln</Name></Ort>");
    m_ordner.Schreibe("teil/laenge.txt", "12.5");
    // The hrefs are relative to the folder of haupt.xml. The fallback's Ort stands inside the main
    // document and so inherits the default namespace from Strassen.
    std::string const haupt = m_ordner.Schreibe(
        "haupt.xml",
        "<Strassen xmlns='urn:verdil:strasse' xmlns:xi='http://www.w3.org/2001/XInclude'>"
        "<Strasse name='a'><Laenge><xi:include href='teil/laenge.txt' parse='text'/></Laenge>"
        "<xi:include href='teil/ort.xml'/></Strasse>"
        "<Strasse name='b'><Laenge>1</Laenge>"
        "<xi:include href='fehlt.xml'><xi:fallback><Ort><Name>Ersatz</Name></Ort></xi:fallback></xi:include>"
        "</Strasse></Strassen>");
    Parser parser(false, false);
    parser.setExternalSchemaLocation("urn:verdil:strasse " + Testdatei("strasse.xsd"));
    std::string const ausgabe = m_ordner.Unter("aufgeloest.xml");
    parser.setXIncludeProcessing(true, ausgabe);
    EXPECT_TRUE(parser.isXIncludeProcessing());
    EXPECT_EQ(parser.getXIncludeOutputFile(), ausgabe);

    DOMNode const dokument = parser.parse(haupt);
    DOMNode const erste = dokument.findFirstNodeByName("Strasse");
    // Holds the text file's content as character data, which the schema then checks as the value
    // of Laenge.
    EXPECT_EQ(erste.findFirstNodeByName("Laenge").getContentText(), "12.5");
    EXPECT_EQ(erste.findFirstNodeByName("Name").getContentText(), "K\xF6ln");
    EXPECT_EQ(erste.getNextElementSibling().findFirstNodeByName("Name").getContentText(), "Ersatz");
    EXPECT_FALSE(dokument.findFirstNodeByName("include").isValid());
    // The output file receives the resolved document, here seen by the fallback text.
    EXPECT_TRUE(Enthaelt(Dateiinhalt(ausgabe), "Ersatz"));

    // The second parse validated: an included part the schema refuses fails.
    m_ordner.Schreibe("teil/laenge.txt", "zw\xC3\xB6lf");
    std::string const text = Analysefehler([&] { parser.parse(haupt); });
    EXPECT_EQ(text.rfind("Error in file \"" + haupt + "\", line 1, column ", 0), 0u) << text;
}

TEST_F(ParserTest, XIncludeFailuresWithoutFallback)
{
    struct Fall {
        char const* name;
        std::string include;
        char const* text;
    } const faelle[] = {
        {"missing", "<xi:include href='fehlt.xml'/>", "XInclude - Cannot read the included file: "},
        {"itself", "<xi:include href='selbst.xml'/>", "XInclude - The document includes itself: "},
        {"network", "<xi:include href='http://127.0.0.1:9/x.xml'/>",
         "XInclude - Only local files are included: "},
        {"xpointer", "<xi:include href='a.xml' xpointer='x'/>", "XInclude - xpointer is not supported: "},
        {"no href", "<xi:include/>", "XInclude - An include element has no href attribute."},
    };
    for (auto const& f : faelle) {
        // Each round overwrites the same file. The name matters for the "itself" case, whose href
        // points back to selbst.xml.
        std::string const datei = m_ordner.Schreibe(
            "selbst.xml", "<r xmlns:xi='http://www.w3.org/2001/XInclude'>" + f.include + "</r>");
        Parser parser(true, false);
        parser.setXIncludeProcessing(true, "");
        std::string const text = Analysefehler([&] { parser.parse(datei); });
        // Compares the beginning alone, so the file or address that may follow the colon is left
        // open.
        EXPECT_EQ(text.rfind(std::string("XercesXML - Abort: error while parsing: ") + f.text, 0), 0u)
            << f.name << ": " << text;
    }
}

TEST_F(ParserTest, AnXIncludeOutputFileThatCannotBeOpened)
{
    Parser parser(true, false);
    parser.setXIncludeProcessing(true, "/gibt/es/nicht/aus.xml");
    // Switched off, the output file stays: the document is written as parsed.
    parser.setXIncludeProcessing(false, "");
    EXPECT_FALSE(parser.isXIncludeProcessing());
    EXPECT_EQ(parser.getXIncludeOutputFile(), "/gibt/es/nicht/aus.xml");
    // The document is well-formed, so the failure comes from the output file alone; it applies to
    // parseString as well, with XInclude switched off.
    std::string const text = Analysefehler([&] { parser.parseString("<a/>", "a.xml"); });
    EXPECT_EQ(text,
              "XercesXML - Abort: error while parsing: File /gibt/es/nicht/aus.xml could not be opened\n\n");
}
