#include "xml/TreeErrorReporter.h"

#include "xml/XercesXML.h"
#include "xml/XercesXMLErrorHandlerInterface.h"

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
    m_pHandler->error(formatError(e, false));
}

void TreeErrorReporter::fatalError(SAXParseException const& e)
{
    m_bFehler = true;
    m_pHandler->fatalError(formatError(e, true));
}

void TreeErrorReporter::resetErrors()
{
}

std::string TreeErrorReporter::formatError(SAXParseException const& e, bool fatal)
{
    std::ostringstream text;
    text << (fatal ? "Fatal error " : "Error ") << "in file \"" << transcodeFromXMLCh(e.getSystemId())
         << "\", line " << e.getLineNumber() << ", column " << e.getColumnNumber() << "\n"
         << std::setw(35) << ' ' << "Message: " << transcodeFromXMLCh(e.getMessage()) << "\n";
    return text.str();
}

} // namespace XercesXML
