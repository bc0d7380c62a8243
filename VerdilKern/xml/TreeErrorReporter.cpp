/*
 * Turns each Xerces error into one text, remembers the first of each severity and passes every
 * text on to the handler. The constructor registers the object with one of two parser kinds and
 * the destructor takes it out again, so parser and handler must both outlive the reporter.
 */
#include "xml/TreeErrorReporter.h"

#include "xml/XercesXML.h"
#include "xml/XercesXMLErrorHandlerInterface.h"
#include "xml/XercesXMLTexte.h"

#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

#include <iomanip>
#include <sstream>

XERCES_CPP_NAMESPACE_USE

namespace XercesXML {

TreeErrorReporter::TreeErrorReporter(XercesDOMParser* parser, XercesXMLErrorHandlerInterface* handler)
    : m_pParser(parser), m_pHandler(handler)
{
    m_pParser->setErrorHandler(this);
}

TreeErrorReporter::TreeErrorReporter(SAX2XMLReader* reader, XercesXMLErrorHandlerInterface* handler)
    : m_pLeser(reader), m_pHandler(handler)
{
    m_pLeser->setErrorHandler(this);
}

TreeErrorReporter::~TreeErrorReporter()
{
    // One of the two pointers is set, according to the constructor used; clearing the registration
    // keeps the parser from calling a destroyed object.
    if (m_pParser != nullptr)
        m_pParser->setErrorHandler(nullptr);
    if (m_pLeser != nullptr)
        m_pLeser->setErrorHandler(nullptr);
}

void TreeErrorReporter::warning(SAXParseException const&)
{
}

void TreeErrorReporter::error(SAXParseException const& e)
{
    m_bFehler = true;
    std::string const text = formatError(e, false);
    if (m_strFehler.empty())
        m_strFehler = text;
    m_pHandler->error(text);
}

void TreeErrorReporter::fatalError(SAXParseException const& e)
{
    m_bFehler = true;
    std::string const text = formatError(e, true);
    if (m_strSchwer.empty())
        m_strSchwer = text;
    m_pHandler->fatalError(text);
}

// Leaves the flag and the first reports as they are, so they stay over later parses with the same
// object.
void TreeErrorReporter::resetErrors()
{
}

std::string TreeErrorReporter::formatError(SAXParseException const& e, bool fatal)
{
    std::ostringstream text;
    // setw holds for the next output alone: it pads the one blank to 35 columns and does not touch
    // the message.
    text << (fatal ? Texte::kReportFatal : Texte::kReportError) << Texte::kReportFile
         << transcodeFromXMLCh(e.getSystemId()) << Texte::kReportLine << e.getLineNumber() << Texte::kReportColumn
         << e.getColumnNumber() << "\n"
         << std::setw(35) << ' ' << Texte::kReportMessage << transcodeFromXMLCh(e.getMessage()) << "\n";
    return text.str();
}

} // namespace XercesXML
