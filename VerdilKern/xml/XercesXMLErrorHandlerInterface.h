#pragma once
// Receives the error texts of a parse: the DOM parser and the SAX reader hand
// every error and fatal error to it, each as one finished text with file, line
// and column. Implementations are owned and deleted by their creators, through
// their own type.

#include "VerdilExport.h"

#include <string>

VERDIL_PRIVAT_BEGINN

namespace XercesXML {

class VERDIL_EXPORT XercesXMLErrorHandlerInterface {
public:
    virtual void warning(std::string const& text) = 0;
    virtual void error(std::string const& text) = 0;
    virtual void fatalError(std::string const& text) = 0;

protected:
    ~XercesXMLErrorHandlerInterface() = default;
};

} // namespace XercesXML

VERDIL_PRIVAT_ENDE
