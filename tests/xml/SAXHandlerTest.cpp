// The SAX handler family: the reports of the parser's messages, the namespace
// declarations in scope, and the handler factory's hand-over between modes.
#include "xml/HandlerFactory.h"

#include "SaxProbe.h"
#include "xml/AttributeContentHandler.h"
#include "xml/NextElementFilterHandler.h"
#include "xml/NodeHandlerElementSearch.h"
#include "xml/ValidiererHandler.h"
#include "xml/XercesXMLErrorHandlerInterface.h"

#include <xercesc/sax/SAXParseException.hpp>

using namespace XercesXML;
using XercesXML::Testhilfe::Fehlertext;

namespace {

class SAXHandlerTest : public XercesXML::Testhilfe::SaxTest {};

// Collects what the handler hands on.
class Zuhoerer : public XercesXMLErrorHandlerInterface {
public:
    void warning(std::string const& text) override { m_text += "W:" + text; }
    void error(std::string const& text) override { m_text += "E:" + text; }
    void fatalError(std::string const& text) override { m_text += "F:" + text; }
    // Each report is appended behind a letter for its severity, so one string comparison shows
    // which reports arrived, in what order and how often.
    std::string m_text;
};

XERCES_CPP_NAMESPACE::SAXParseException Meldung(std::u16string const& text)
{
    return XERCES_CPP_NAMESPACE::SAXParseException(text.c_str(), nullptr, u"datei.xml", 7, 12);
}

} // namespace

TEST_F(SAXHandlerTest, Reports_CollectEveryMessageAndCountErrorsOnly)
{
    ValidiererHandler handler;
    Zuhoerer zuhoerer;
    handler.setErrorHandler(&zuhoerer);
    // The warning goes into the collected text but leaves the count at 0, and it is not passed to
    // the listener: the expected m_text begins with the error.
    handler.warning(Meldung(u"Vorsicht"));
    EXPECT_EQ(handler.getErrorCount(), 0);
    handler.error(Meldung(u"Fehler"));
    // An empty message is replaced by a placeholder in the report. Like the plain error before it,
    // it raises the count, here from 1 to 2.
    handler.fatalError(Meldung(u""));
    EXPECT_EQ(handler.getErrorCount(), 2);
    std::string const fehler =
        "An error has occurred while parsing/validating the file 'datei.xml', in line 7, "
        "column 12\nMessage: \nFehler\n";
    std::string const schwer = "A fatal error has occurred while parsing/validating the file 'datei.xml', in "
                               "line 7, column 12\nMessage: \n<no message available>\n";
    EXPECT_EQ(handler.getErrorMessages(),
              "A warning has occurred while parsing/validating the file'datei.xml', in "
              "line 7, column 12\nMessage: \nVorsicht\n" +
                  fehler + schwer);
    EXPECT_EQ(zuhoerer.m_text, "E:" + fehler + "F:" + schwer);
    handler.reset();
    EXPECT_EQ(handler.getErrorCount(), 0);
    EXPECT_EQ(handler.getErrorMessages(), "");
}

TEST_F(SAXHandlerTest, Construction_WithoutSettingsIsRefused)
{
    EXPECT_EQ(Testhilfe::Ausnahmetext<NotInitialized>([] { SAXCommonHandler handler; }),
              "SAXCommonHandler::SAXCommonHandler() - Error while parsing: \n"
              "A SAXCommonHandler may not be created without parameters.\n");
}

TEST_F(SAXHandlerTest, PrefixMappings_EndRemovesTheNewestOfItsPrefixAndRefusesAnUnknownOne)
{
    HandlerFactory fabrik;
    NodeHandler* handler = fabrik.getNodeHandlerElementSearch(nullptr, nullptr, nullptr);
    // The declarations grow as g, default, g. The first end of g could simply take the last pair,
    // but the second has to reach past the default declaration to the front, so ending must go by
    // prefix and not by position.
    handler->startPrefixMapping(u"g", u"urn:alt");
    handler->startPrefixMapping(u"", u"urn:w");
    handler->startPrefixMapping(u"g", u"urn:neu");
    std::vector<std::string> praefixe, uris;
    handler->getNamespaces(praefixe, uris);
    EXPECT_EQ(praefixe, (std::vector<std::string>{"", "g"}));
    EXPECT_EQ(uris, (std::vector<std::string>{"urn:w", "urn:neu"}));
    handler->endPrefixMapping(u"g");
    // Both vectors still hold the earlier answer. Exactly two entries are expected again, so
    // getNamespaces has to replace the contents, not append to them.
    handler->getNamespaces(praefixe, uris);
    EXPECT_EQ(uris, (std::vector<std::string>{"urn:w", "urn:alt"}));
    // The oldest pair goes when its prefix ends.
    handler->endPrefixMapping(u"g");
    handler->getNamespaces(praefixe, uris);
    EXPECT_EQ(praefixe, (std::vector<std::string>{""}));
    EXPECT_EQ(Fehlertext([&] { handler->endPrefixMapping(u"x"); }),
              "NodeHandler::endPrefixMapping - Error while parsing: \nEnding unknown Prefix x\n");
}

TEST_F(SAXHandlerTest, Factory_HandsLevelAndDeclarationsToTheNextKind)
{
    HandlerFactory fabrik;
    EXPECT_EQ(fabrik.getHandlerEbene(), 0);
    NodeHandler* suche = fabrik.getNodeHandlerElementSearch(nullptr, nullptr, nullptr);
    suche->setEbene(3);
    suche->startPrefixMapping(u"g", u"urn:g");
    NodeHandler* naechstes = fabrik.getNextElementFilterHandler(nullptr, nullptr, nullptr);
    EXPECT_EQ(naechstes->getEbene(), 3);
    std::vector<std::string> praefixe, uris;
    naechstes->getNamespaces(praefixe, uris);
    EXPECT_EQ(uris, (std::vector<std::string>{"urn:g"}));
    // The attribute content keeps the position too, and hands it back.
    naechstes->setEbene(4);
    AttributeContentHandler* inhalt = fabrik.getAttributeContentHandler(nullptr, nullptr);
    EXPECT_EQ(inhalt->getEbene(), 4);
    EXPECT_EQ(fabrik.getHandlerEbene(), 4);
    // Set on the attribute handler alone. The child filter is requested for the first time below,
    // so its 5 can only have come from here.
    inhalt->setEbene(5);
    EXPECT_EQ(fabrik.getElementChildFilterHandler(nullptr, nullptr, nullptr)->getEbene(), 5);
    // The same kind asked for again keeps its own position.
    EXPECT_EQ(fabrik.getElementChildFilterHandler(nullptr, nullptr, nullptr)->getEbene(), 5);
    // Validation does not take the position over: with this handler in charge the factory reports
    // level 0, not the 5 reached before.
    fabrik.getValidiererHandler();
    EXPECT_EQ(fabrik.getHandlerEbene(), 0);
    // The search handler was left at level 3 above. The 0 shows that the old position does not
    // come back with it after a reset.
    fabrik.resetHandlers();
    EXPECT_EQ(fabrik.getNodeHandlerElementSearch(nullptr, nullptr, nullptr)->getEbene(), 0);
}

TEST_F(SAXHandlerTest, Factory_GivesTheValidatingHandlerBackEmpty)
{
    HandlerFactory fabrik;
    ValidiererHandler* erster = fabrik.getValidiererHandler();
    erster->error(Meldung(u"Fehler"));
    ValidiererHandler* zweiter = fabrik.getValidiererHandler();
    // The same object is handed out again, so the empty count and text below come from clearing
    // it, not from a new instance. A caller must read the errors of one run before asking the
    // factory for this handler again.
    EXPECT_EQ(zweiter, erster);
    EXPECT_EQ(zweiter->getErrorCount(), 0);
    EXPECT_EQ(zweiter->getErrorMessages(), "");
    HandlerSettings const* einstellungen = zweiter->getSettings();
    EXPECT_TRUE(einstellungen->schemaValidation && einstellungen->validation && einstellungen->errorHandler);
    EXPECT_FALSE(einstellungen->contentHandler);
}
