#pragma once
// The error handler a parse uses when its owner set none: it writes every text
// unchanged into a stream.

#include "VerdilExport.h"
#include "xml/XercesXMLErrorHandlerInterface.h"

#include <iosfwd>

VERDIL_PRIVAT_BEGINN

namespace XercesXML {

class VERDIL_EXPORT DefaultErrorHandler : public XercesXMLErrorHandlerInterface {
public:
    // The stream stays with the caller and must outlive the handler.
    explicit DefaultErrorHandler(std::ostream& stream);

    void warning(std::string const& text) override;
    void error(std::string const& text) override;
    void fatalError(std::string const& text) override;

private:
    std::ostream& m_strom;
};

} // namespace XercesXML

VERDIL_PRIVAT_ENDE
