#pragma once
// The error handler the XML reader hands to the parser: it turns the findings of
// a validation into messages of the environment, under the keys
// "XMLValidateWarn" (warnings), "XMLValidateError" (errors) and
// "XMLValidateAbort" (fatal errors). A silent handler reports nothing.

#include "VerdilExport.h"
#include "VerdilRoot.h"
#include "xml/XercesXMLErrorHandlerInterface.h"

#include <string>

VERDIL_PRIVAT_BEGINN

namespace Verdil {

class VERDIL_EXPORT XercesXMLErrorHandler : public XercesXML::XercesXMLErrorHandlerInterface,
                                            public VerdilRoot {
public:
    XercesXMLErrorHandler() : m_bStumm(false) {}
    explicit XercesXMLErrorHandler(bool stumm) : m_bStumm(stumm) {}
    XercesXMLErrorHandler(XercesXMLErrorHandler const&) = default;
    XercesXMLErrorHandler& operator=(XercesXMLErrorHandler const&) = default;
    virtual ~XercesXMLErrorHandler() = default;

    // Levels 1, 2 and 3.
    void warning(std::string const& text) override;
    void error(std::string const& text) override;
    void fatalError(std::string const& text) override;

    // Level 1 as a warning, 2 as an error, any other as an abort; nothing when
    // silent or when no environment is running.
    void ausgabe(char const* text, int stufe);
    // The line of the last report, also when silent.
    std::string const& GibLetzteZeile() const { return m_strLetzte; }

private:
    bool m_bStumm;
    std::string m_strLetzte;
};

} // namespace Verdil

VERDIL_PRIVAT_ENDE
