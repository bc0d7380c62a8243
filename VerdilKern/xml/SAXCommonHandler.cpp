/*
 * Collects the parser's warnings and errors as text and tracks whether the document has ended.
 * Each message is formatted by Bericht and appended to one report; errors and fatal errors also
 * pass through ZaehleFehler, which counts them and informs the listener. Report and count grow
 * across documents until reset is called, while the finished flag follows the start and end of
 * each document.
 */
#include "xml/SAXCommonHandler.h"

#include "xml/SAXMeldungen.h"
#include "xml/Exception.h"
#include "xml/XercesXMLErrorHandlerInterface.h"
#include "xml/XercesXML.h"

#include <xercesc/sax/SAXParseException.hpp>

namespace XercesXML {

namespace {

// The report of one parser message: where it happened and what it says. An empty
// message is replaced for errors and fatal errors only.
std::string Bericht(char const* art, XERCES_CPP_NAMESPACE::SAXParseException const& e, bool ersatz)
{
    std::string text = art;
    text += transcodeFromXMLCh(e.getSystemId());
    text += SAXMeldung::kInZeile;
    text += std::to_string(e.getLineNumber());
    text += SAXMeldung::kSpalte;
    text += std::to_string(e.getColumnNumber());
    text += '\n';
    text += SAXMeldung::kNachricht;
    std::string nachricht = transcodeFromXMLCh(e.getMessage());
    // A warning without text keeps an empty message, because warning passes false here.
    if (nachricht.empty() && ersatz)
        nachricht = SAXMeldung::kKeineNachricht;
    text += nachricht;
    text += '\n';
    return text;
}

} // namespace

std::string SAXCommonHandler::report(char const* kind, XERCES_CPP_NAMESPACE::SAXParseException const& e)
{
    return Bericht(kind, e, true);
}

SAXCommonHandler::SAXCommonHandler() : m_Einstellungen{}
{
    // The settings member is const and must be initialized even though this constructor always
    // throws.
    throw NotInitialized(SAXMeldung::kHandlerOhneParameter);
}

SAXCommonHandler::SAXCommonHandler(HandlerSettings const& settings) : m_Einstellungen(settings)
{
}

SAXCommonHandler::~SAXCommonHandler() = default;

void SAXCommonHandler::reset()
{
    // The listener and the finished flag are left as they are.
    m_strBericht.clear();
    m_nFehler = 0;
}

void SAXCommonHandler::startDocument()
{
    // Clears only the flag. Without a call of reset, errors of an earlier document still count.
    m_bFertig = false;
}

void SAXCommonHandler::endDocument()
{
    m_bFertig = true;
}

void SAXCommonHandler::warning(XERCES_CPP_NAMESPACE::SAXParseException const& e)
{
    m_strBericht += Bericht(SAXMeldung::kWarnung, e, false);
}

void SAXCommonHandler::error(XERCES_CPP_NAMESPACE::SAXParseException const& e)
{
    ZaehleFehler(SAXMeldung::kFehler, e, &XercesXMLErrorHandlerInterface::error);
}

void SAXCommonHandler::fatalError(XERCES_CPP_NAMESPACE::SAXParseException const& e)
{
    ZaehleFehler(SAXMeldung::kSchwererFehler, e, &XercesXMLErrorHandlerInterface::fatalError);
}

void SAXCommonHandler::ZaehleFehler(char const* art, XERCES_CPP_NAMESPACE::SAXParseException const& e,
                                    void (XercesXMLErrorHandlerInterface::*weiter)(std::string const&))
{
    // Count and report are updated before the listener is called, so they are already complete if
    // it queries this handler or throws.
    ++m_nFehler;
    std::string const text = Bericht(art, e, true);
    m_strBericht += text;
    // The member pointer selects the listener's error or fatalError; without a listener the text
    // is only collected.
    if (m_pZuhoerer)
        (m_pZuhoerer->*weiter)(text);
}

} // namespace XercesXML
