#pragma once
// Base of the SAX handlers of the toolkit: the parser settings a handler needs,
// the collection of warnings and errors into a report text, and the finished flag
// of a document. The concrete handlers search, filter and build nodes (reading
// modes of the SAX reader) or only collect the reports of a validating parse.

#include "VerdilExport.h"

#include <string>

#include <xercesc/sax2/DefaultHandler.hpp>

// Exported classes declared ahead of the private region, so that they keep
// their visibility.
namespace XercesXML {
class XercesXMLErrorHandlerInterface;
} // namespace XercesXML

VERDIL_PRIVAT_BEGINN

namespace XercesXML {

// How the parser is set up for a handler, and where the handler is installed.
struct HandlerSettings {
    bool namespaces;
    bool schemaValidation;
    bool validation;
    // Install as the parser's error handler.
    bool errorHandler;
    // Install as the parser's content handler.
    bool contentHandler;
};

// The reading modes: namespaces on, no validation, content and errors taken.
inline constexpr HandlerSettings kSuchEinstellungen{true, false, false, true, true};

class VERDIL_EXPORT SAXCommonHandler : public XERCES_CPP_NAMESPACE::DefaultHandler {
public:
    // A handler is never made without its settings: throws NotInitialized.
    SAXCommonHandler();
    explicit SAXCommonHandler(HandlerSettings const& settings);
    ~SAXCommonHandler() override;
    SAXCommonHandler(SAXCommonHandler const&) = delete;
    SAXCommonHandler& operator=(SAXCommonHandler const&) = delete;

    // Errors and fatal errors; warnings are collected but not counted.
    int getErrorCount() const { return m_nFehler; }
    std::string const& getErrorMessages() const { return m_strBericht; }
    // Receives the text of every error and fatal error; not owned.
    void setErrorHandler(XercesXMLErrorHandlerInterface* listener) { m_pZuhoerer = listener; }
    // Empties the report and the count.
    void reset();

    // The report text of one parser message with file, line and column, as the
    // handler collects it; kind is its opening ("A fatal error has occurred ...").
    static std::string report(char const* kind, XERCES_CPP_NAMESPACE::SAXParseException const& e);

    // The block's address identifies the settings of this handler.
    HandlerSettings const* getSettings() const { return &m_Einstellungen; }
    bool isFinished() const { return m_bFertig; }
    void setFinished(bool finished) { m_bFertig = finished; }

    void startDocument() override;
    void endDocument() override;
    void warning(XERCES_CPP_NAMESPACE::SAXParseException const& e) override;
    void error(XERCES_CPP_NAMESPACE::SAXParseException const& e) override;
    void fatalError(XERCES_CPP_NAMESPACE::SAXParseException const& e) override;

private:
    // Counts an error, reports it and hands it to the listener's slot.
    void ZaehleFehler(char const* art, XERCES_CPP_NAMESPACE::SAXParseException const& e,
                      void (XercesXMLErrorHandlerInterface::*weiter)(std::string const&));

    HandlerSettings const m_Einstellungen;
    XercesXMLErrorHandlerInterface* m_pZuhoerer = nullptr;
    std::string m_strBericht;
    int m_nFehler = 0;
    bool m_bFertig = false;
};

} // namespace XercesXML

VERDIL_PRIVAT_ENDE
