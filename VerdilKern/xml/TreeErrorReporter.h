#pragma once
// The bridge from Xerces-C's error callbacks to an XercesXMLErrorHandlerInterface:
// each error and fatal error becomes one text with file, line and column;
// warnings are dropped. It installs itself in a parser for its lifetime.

#include "VerdilExport.h"

#include <string>

#include <xercesc/sax/ErrorHandler.hpp>

XERCES_CPP_NAMESPACE_BEGIN
class SAX2XMLReader;
class XercesDOMParser;
XERCES_CPP_NAMESPACE_END

// Exported classes declared ahead of the private region, so that they keep
// their visibility.
namespace XercesXML {
class XercesXMLErrorHandlerInterface;
} // namespace XercesXML

VERDIL_PRIVAT_BEGINN

namespace XercesXML {

class VERDIL_EXPORT TreeErrorReporter : public XERCES_CPP_NAMESPACE::ErrorHandler {
public:
    // Installs itself as the parser's error handler; the destructor removes it.
    // Parser and handler stay with the caller.
    TreeErrorReporter(XERCES_CPP_NAMESPACE::XercesDOMParser* parser, XercesXMLErrorHandlerInterface* handler);
    TreeErrorReporter(XERCES_CPP_NAMESPACE::SAX2XMLReader* reader, XercesXMLErrorHandlerInterface* handler);
    ~TreeErrorReporter() override;
    TreeErrorReporter(TreeErrorReporter const&) = delete;
    TreeErrorReporter& operator=(TreeErrorReporter const&) = delete;

    void warning(XERCES_CPP_NAMESPACE::SAXParseException const& e) override;
    void error(XERCES_CPP_NAMESPACE::SAXParseException const& e) override;
    void fatalError(XERCES_CPP_NAMESPACE::SAXParseException const& e) override;
    void resetErrors() override;

    // An error or fatal error was seen.
    bool hadErrors() const { return m_bFehler; }
    // The report that says why the parse failed: the first fatal error, else
    // the first error; empty without.
    std::string const& getCause() const { return m_strSchwer.empty() ? m_strFehler : m_strSchwer; }

    // "Error in file \"f\", line l, column c", a line end, 35 blanks, "Message: ",
    // the message and a line end; "Fatal error ..." for a fatal one.
    static std::string formatError(XERCES_CPP_NAMESPACE::SAXParseException const& e, bool fatal);

private:
    XERCES_CPP_NAMESPACE::XercesDOMParser* m_pParser = nullptr;
    XERCES_CPP_NAMESPACE::SAX2XMLReader* m_pLeser = nullptr;
    XercesXMLErrorHandlerInterface* m_pHandler;
    bool m_bFehler = false;
    std::string m_strFehler; // the first error's report
    std::string m_strSchwer; // the first fatal error's report
};

} // namespace XercesXML

VERDIL_PRIVAT_ENDE
