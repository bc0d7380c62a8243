// The SAX reader's states and the texts of its failures: input, call sequence,
// whole-input operations.
#include "xml/SAXReader.h"

#include "SaxProbe.h"
#include "support/Ordner.h"
#include "xml/Exception.h"
#include "xml/SAXCommonHandler.h"
#include "xml/XercesXMLErrorHandlerInterface.h"

#include <zlib.h>

#include <fstream>
#include <functional>
#include <iterator>

using namespace XercesXML;
using Verdil::Testhilfe::Ordner;
using XercesXML::Testhilfe::Fehlertext;
using XercesXML::Testhilfe::Gefunden;
using XercesXML::Testhilfe::Speicherquelle;

namespace {

// The expected values below depend on this text: three start tags (a, b, b), the first b with text
// x and g:id 1, the second b empty with g:id 2, and g as the only declared prefix.
std::string const kLesedokument = "<a xmlns:g=\"urn:g\"><b g:id=\"1\">x</b><b g:id=\"2\"/></a>";
std::set<int> const kAlleModi;

// googletest builds a new fixture object for each test, so each one begins with an idle reader on
// kLesedokument. The toolkit is already started by then, because SetUpTestSuite runs before the
// first fixture object is made.
class SAXReaderTest : public XercesXML::Testhilfe::SaxTest {
protected:
    SAXReader m_Leser{kLesedokument, "leser.xml"};
};

// Counts errors and start tags of a whole-input parse.
class Zaehler : public SAXCommonHandler {
public:
    Zaehler() : SAXCommonHandler(kSuchEinstellungen) {}
    void startElement(XMLCh const*, XMLCh const*, XMLCh const*,
                      XERCES_CPP_NAMESPACE::Attributes const&) override
    {
        ++m_nElemente;
    }
    int m_nElemente = 0;
};

// Errors and fatal errors share one list while warnings are dropped, so an empty m_vFehler means
// that no error was reported, not that nothing was.
class Lesezuhoerer : public XercesXMLErrorHandlerInterface {
public:
    void warning(std::string const&) override {}
    void error(std::string const& text) override { m_vFehler.push_back(text); }
    void fatalError(std::string const& text) override { m_vFehler.push_back(text); }
    std::vector<std::string> m_vFehler;
};

} // namespace

TEST_F(SAXReaderTest, Input_EmptyOrNullIsRefusedAtConstruction)
{
    // The constructor's failure carries the name of the setter for the chosen kind of input.
    // Fehlertext catches ParsingError only, so an exception of an unrelated type would leave the
    // lambda and fail the test.
    EXPECT_EQ(Fehlertext([] { SAXReader leser(std::string(), "leer.xml"); }),
              "SAXReader::setXmlString - Error while parsing: \nThe desired XML string is empty.\n");
    // With true as the second argument the string is a file name, hence the text of setXmlFile
    // instead of setXmlString.
    EXPECT_EQ(Fehlertext([] { SAXReader leser(std::string(), true); }),
              "SAXReader::setXmlFile - Error while parsing: \nThe name of the desired XML file is empty.\n");
    // The cast gives the null pointer the type of the source overload.
    EXPECT_EQ(Fehlertext([] { SAXReader leser(static_cast<AbstractInputSource*>(nullptr)); }),
              "SAXReader::setXmlSource - Error while parsing: \nThe desired XML source is empty.\n");
}

TEST_F(SAXReaderTest, Input_CannotChangeWhileAScanRunsAndTheScanGoesOn)
{
    // The first hit leaves the scan in the middle of the document, with the second b still to
    // come. That open scan is what makes the setters below refuse.
    EXPECT_EQ(Gefunden(m_Leser.getOneNode("b", 0)).getContentText(), "x");
    Speicherquelle quelle(kLesedokument);
    // Each setter is paired with its own text, since the wordings differ: only setXmlString speaks
    // of "file/string".
    struct Fall {
        std::function<void()> setze;
        char const* text;
    } const faelle[] = {
        {[&] { m_Leser.setXmlFile("andere.xml"); },
         "SAXReader::setXmlFile - Error while parsing: \nThe XML file may not be changed while parsing.\n"},
        {[&] { m_Leser.setXmlString("<c/>", "c.xml"); },
         "SAXReader::setXmlString - Error while parsing: \nThe XML file/string may not be changed while "
         "parsing.\n"},
        {[&] { m_Leser.setXmlSource(&quelle); },
         "SAXReader::setXmlSource - Error while parsing: \nThe XML file may not be changed while parsing.\n"},
    };
    for (auto const& fall : faelle)
        EXPECT_EQ(Fehlertext(fall.setze), fall.text);
    // The second b still arrives, so the refused setters did not disturb the scan. The next call
    // finds nothing more and thereby ends the scan, without which the setXmlSource below would be
    // refused as well.
    EXPECT_TRUE(Gefunden(m_Leser.getOneNode()).isValid());
    EXPECT_FALSE(m_Leser.getOneNode().isValid());
    // Idle again: the input may change.
    m_Leser.setXmlSource(&quelle);
    // The source holds the same document, so a hit here shows that the new input is read after the
    // old one has been used up.
    EXPECT_TRUE(m_Leser.getOneNode("b", 0).isValid());
}

TEST_F(SAXReaderTest, Input_TextWithoutSourceNameIsAFileName)
{
    Ordner ordner;
    std::string const pfad = ordner.Schreibe("datei.xml", "<a><b>aus der Datei</b></a>");
    // An empty source name turns the first argument into a file name; with a name given, as for
    // m_Leser, it is the XML text itself.
    SAXReader leser(pfad, std::string());
    EXPECT_EQ(Gefunden(leser.getOneNode("b", 0)).getContentText(), "aus der Datei");
}

TEST_F(SAXReaderTest, Reset_PreparesAParserThatHoldsTheInputUntilTheNextEnd)
{
    // Before any scan, reset() prepares no parser. After a scan has begun it does, and the reader
    // then counts as parsing although its mode is back to 0, so the input stays locked.
    m_Leser.reset();
    EXPECT_FALSE(m_Leser.hasParser());
    m_Leser.getOneNode("b", 0);
    m_Leser.reset();
    EXPECT_TRUE(m_Leser.hasParser());
    EXPECT_EQ(m_Leser.getReadingMode(), 0);
    EXPECT_EQ(
        Fehlertext([&] { m_Leser.setXmlFile("andere.xml"); }),
        "SAXReader::setXmlFile - Error while parsing: \nThe XML file may not be changed while parsing.\n");
    // Collecting all b elements runs to the end of the document, which releases the parser. The
    // setter after it has no expectation of its own: if it threw, the test would fail.
    EXPECT_TRUE(m_Leser.getManyNodes("b", 0).isValid());
    EXPECT_FALSE(m_Leser.hasParser());
    m_Leser.setXmlString("<c/>", "c.xml");
}

TEST_F(SAXReaderTest, Namespaces_AreEmptyWithoutAScan)
{
    // Both vectors start filled, so finding them empty shows that the call clears its output when
    // no scan runs, rather than leaving it untouched.
    std::vector<std::string> praefixe{"x"}, uris{"y"};
    m_Leser.getNamespaces(praefixe, uris);
    EXPECT_TRUE(praefixe.empty() && uris.empty());
    m_Leser.getOneNode("b", 0);
    m_Leser.getNamespaces(praefixe, uris);
    EXPECT_EQ(praefixe, std::vector<std::string>{"g"});
}

TEST_F(SAXReaderTest, CallSequence_ErrorsNameWhatIsMissing)
{
    // The common tail of two messages; the name of the refusing method is put in front of it.
    std::string const nichtErlaubt =
        ": method call not permitted (possible reason: missing 'getFirstElementChildName' call?)\n\n";
    EXPECT_EQ(Fehlertext([&] { m_Leser.getNextElementName(); }),
              "SAXReader::getNextElementName: Invalid procedure call - search parameter necessary.\n");
    EXPECT_EQ(Fehlertext([&] { m_Leser.getFirstElementChildName(); }),
              "SAXReader::getFirstElementChildName: Invalid procedure call - search parameter necessary.\n");
    EXPECT_EQ(Fehlertext([&] { m_Leser.getOneNode(); }),
              "SAXReader::getOneNode: Invalid Reader-State - no SAX-Reader.\n");
    // 7 is not an accepted mode, and the refused call must leave the reading mode at 0.
    EXPECT_EQ(Fehlertext([&] { m_Leser.changeNodeReading(7); }),
              "SAXReader::changeNodeReading - Error while parsing: \nInvalid specification of name search "
              "method.\n");
    EXPECT_EQ(m_Leser.getReadingMode(), 0);

    // getOneNode sets the reading mode to 1, in which the node is handed out whole; getCurrentNode
    // and rejectCurrentNode are refused there, and so is a change back to 0.
    m_Leser.getOneNode("b", 0);
    EXPECT_EQ(Fehlertext([&] { m_Leser.getCurrentNode(); }), "SAXReader::getCurrentNode" + nichtErlaubt);
    EXPECT_EQ(Fehlertext([&] { m_Leser.rejectCurrentNode(); }),
              "SAXReader::rejectCurrentNode" + nichtErlaubt);
    EXPECT_EQ(Fehlertext([&] { m_Leser.changeNodeReading(0); }).empty(), false);
    EXPECT_EQ(m_Leser.getReadingMode(), 1);
    // The failures leave the scan where it was.
    EXPECT_EQ(Gefunden(m_Leser.getOneNode()).getAttributeByName("g:id", ""), "2");

    // No element has this name, so the search runs out and returns an empty name. With the scan
    // gone, the same calls now fail with other texts than before: getNextElementName misses the
    // reader instead of the search parameter, and getCurrentNode fails in finalizeCurrentNode.
    EXPECT_EQ(m_Leser.getNextElementName(std::set<std::string>{"fehlt"}, 0, kAlleModi), "");
    EXPECT_EQ(Fehlertext([&] { m_Leser.getNextElementName(); }),
              "SAXReader::getNextElementName: Invalid Reader-State - no SAX-Reader.\n");
    EXPECT_EQ(Fehlertext([&] { m_Leser.getCurrentNode(); }),
              "SAXReader::finalizeCurrentNode - Error using the handler object.\n\n");
    std::string oben, element, attribut, wert;
    // Another search without a hit, after which rejectCurrentNode reports the handler object and
    // no longer the call order.
    EXPECT_FALSE(m_Leser.getTopElementNameToAttribute(oben, element, attribut, wert, {"fehlt"}, 0));
    EXPECT_EQ(Fehlertext([&] { m_Leser.rejectCurrentNode(); }),
              "SAXReader::rejectCurrentNode - Error using the Handler object (1)\n");
}

TEST_F(SAXReaderTest, AttributeContent_WithoutHitKeepsTheEarlierResults)
{
    // The start value "alt" shows what a miss does to the arguments: with no earlier hit both
    // become empty, while after the hit on the first b a further miss leaves "b" and "1" in place.
    std::string element = "alt", wert = "alt";
    EXPECT_FALSE(m_Leser.getAttributeContentByName(element, wert, "fehlt", 0));
    EXPECT_EQ(element + wert, "");
    EXPECT_TRUE(m_Leser.getAttributeContentByName(element, wert, "g:id", 0));
    EXPECT_FALSE(m_Leser.getAttributeContentByName(element, wert, "fehlt", 0));
    EXPECT_EQ(element, "b");
    EXPECT_EQ(wert, "1");
}

TEST_F(SAXReaderTest, EntityLimit_AppliesToTheNextParserOnly)
{
    std::string text = "<!DOCTYPE a [<!ENTITY e \"x\">]><a><b>";
    for (int i = 0; i < 20; ++i)
        text += "&e;";
    text += "</b></a>";
    SAXReader leser(text, "grenze.xml");
    // The limit has to be set before the first search, because that search creates the parser it
    // applies to.
    leser.setEntityExpansionLimit(10);
    std::string const fehler = Fehlertext([&] { leser.getOneNode("b", 0); });
    EXPECT_NE(fehler.find("'grenze.xml', in line 1"), std::string::npos) << fehler;
    // The parser prepared by reset() no longer has the limit: all 20 references expand, giving 20
    // times x.
    leser.reset();
    EXPECT_EQ(Gefunden(leser.getOneNode("b", 0)).getContentText(), std::string(20, 'x'));
}

TEST_F(SAXReaderTest, Validate_ReportsEveryErrorOnceAndEndsIdle)
{
    std::string const text = "<?xml version=\"1.0\"?>\n"
                             "<!DOCTYPE a [<!ELEMENT a (b)*><!ELEMENT b EMPTY>]>\n"
                             "<a>\n<c/>\n<b/>\n<d/>\n</a>\n";
    SAXReader leser(text, "dtd.xml");
    Lesezuhoerer zuhoerer;
    leser.setErrorHandler(&zuhoerer);
    std::string const fehler = Fehlertext([&] { leser.Validate(std::string()); });
    EXPECT_NE(fehler.find("'dtd.xml', in line 4"), std::string::npos) << fehler;
    EXPECT_NE(fehler.find("'dtd.xml', in line 6"), std::string::npos) << fehler;
    // The closing line is 46 characters long, both line feeds included. A shorter message would
    // make the start position wrap around and substr throw std::out_of_range.
    EXPECT_EQ(fehler.substr(fehler.size() - 46), "\nSAXReader - Validation finished with errors.\n");
    // A lower bound, since the content of a may be reported in addition to the two undeclared
    // elements.
    EXPECT_GE(zuhoerer.m_vFehler.size(), 2u);
    EXPECT_FALSE(leser.hasParser());
    // This setter is accepted only because the failed validation left the reader idle.
    leser.setXmlString("<!DOCTYPE a [<!ELEMENT a EMPTY>]><a/>", "gut.xml");
    EXPECT_TRUE(leser.Validate(std::string()));
}

// A source is validated from its start as a file or a text is, and read from its
// start again afterwards; a reader with no input has nothing to validate.
TEST_F(SAXReaderTest, Validate_ReadsASourceFromItsStartAndNeedsAnInput)
{
    // The DTD declares a as EMPTY although it contains b, so the text is well-formed but not
    // valid.
    Speicherquelle falsch("<!DOCTYPE a [<!ELEMENT a EMPTY>]><a><b/></a>");
    SAXReader leser(&falsch);
    EXPECT_NE(Fehlertext([&] { leser.Validate(std::string()); }).find("Validation finished with errors"),
              std::string::npos);
    Speicherquelle gut("<!DOCTYPE a [<!ELEMENT a (b)*><!ELEMENT b EMPTY>]><a><b/></a>");
    leser.setXmlSource(&gut);
    EXPECT_TRUE(leser.Validate(std::string()));
    // Validation has read the source to its end. The b can be found only if the source is rewound,
    // as Speicherquelle otherwise stays finished.
    leser.reset();
    EXPECT_TRUE(Gefunden(leser.getOneNode("b", 0)).isValid());
    SAXReader ohne;
    EXPECT_EQ(Fehlertext([&] { ohne.Validate(std::string()); }),
              "SAXReader - Error while parsing: \nNo XML file/string defined.\n");
    // The reader is idle and can take another input.
    ohne.setXmlString(kLesedokument, "danach.xml");
}

TEST_F(SAXReaderTest, Parse_RunsTheWholeInputAndReportsAMalformedOne)
{
    Zaehler zaehler;
    m_Leser.parse(&zaehler);
    EXPECT_EQ(zaehler.m_nElemente, 3);
    // Calling parse() without an argument is allowed, whereas an explicit null handler is refused
    // below.
    m_Leser.parse();
    SAXReader kaputt("<a>\n<b></a>", "kaputt.xml");
    std::string const fehler = Fehlertext([&] { kaputt.parse(); });
    EXPECT_NE(fehler.find("'kaputt.xml', in line 2, column"), std::string::npos) << fehler;
    EXPECT_FALSE(kaputt.hasParser());
    EXPECT_EQ(Fehlertext([&] { kaputt.parse(nullptr); }),
              "SAXReader - Error while parsing: \nNo Handler object defined.\n");
}

// A gzip file cut in its data: the whole-input parse and a scan both end with
// the input's own German line, which the reader's failure keeps.
TEST_F(SAXReaderTest, CutGzipFile_KeepsTheGermanLineOfTheInput)
{
    Ordner ordner;
    std::string inhalt = "<a>";
    // The remainders scatter the numbers (0, 7919, 5831, ...), so that neighbouring elements
    // differ and the packed data keeps some length. The largest product, 19999 * 7919 = 158372081,
    // fits in an int.
    for (int i = 0; i < 20000; ++i)
        inhalt += "<b n='" + std::to_string(i * 7919 % 10007) + "'/>";
    inhalt += "</a>";
    std::string const ganz = ordner.Unter("ganz.xml.gz");
    gzFile datei = gzopen(ganz.c_str(), "wb");
    ASSERT_NE(datei, nullptr);
    ASSERT_EQ(gzwrite(datei, inhalt.data(), unsigned(inhalt.size())), int(inhalt.size()));
    // Closing writes out the remaining packed data and the gzip trailer, so it must come before
    // the file is read back.
    gzclose(datei);
    std::ifstream ein(ganz, std::ios::binary);
    // The extra parentheses keep this from being parsed as the declaration of a function.
    std::string const gepackt((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    // The first half keeps the gzip header, so the file still starts like a gzip file and breaks
    // off later, inside its packed data.
    std::string const halb = ordner.Schreibe("halb.xml.gz", gepackt.substr(0, gepackt.size() / 2));
    std::string const erwartet = "Fehler beim Entpacken der gzip-Datei " + halb +
        ": die Datei endet vor dem Ende ihrer gepackten Daten (unexpected end of file)";
    // The document has no c, so the scan cannot stop at an early hit and has to read on to the
    // cut.
    std::function<void(SAXReader&)> const wege[] = {
        [](SAXReader& l) { l.parse(); },
        [](SAXReader& l) { l.getOneNode("c", 0); },
    };
    for (auto const& weg : wege) {
        SAXReader leser(halb, true);
        try {
            weg(leser);
            // Without this line a way that throws nothing would pass unnoticed.
            ADD_FAILURE() << "no exception";
        } catch (ParsingError const& e) {
            EXPECT_EQ(Meldungszeile(e), erwartet);
        }
    }
}

TEST_F(SAXReaderTest, WholeInput_DuringAScanEndsTheScanFirst)
{
    m_Leser.getOneNode("b", 0);
    m_Leser.parse();
    EXPECT_FALSE(m_Leser.isStarted());
    // Text x belongs to the first b. Had the old scan gone on, the empty second b would have come
    // instead.
    EXPECT_EQ(Gefunden(m_Leser.getOneNode("b", 0)).getContentText(), "x");
}

TEST_F(SAXReaderTest, Validate_AWarningAloneDoesNotFail)
{
    // The attribute x is declared twice for a, which XML permits and a parser may warn about. The
    // listener drops warnings, so its empty list shows that the repetition was not raised to an
    // error.
    SAXReader leser(
        "<!DOCTYPE a [<!ELEMENT a EMPTY><!ATTLIST a x CDATA #IMPLIED><!ATTLIST a x CDATA #IMPLIED>]><a/>",
        "warnung.xml");
    Lesezuhoerer zuhoerer;
    leser.setErrorHandler(&zuhoerer);
    EXPECT_TRUE(leser.Validate(std::string()));
    EXPECT_TRUE(zuhoerer.m_vFehler.empty());
}
