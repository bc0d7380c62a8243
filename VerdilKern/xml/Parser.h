#pragma once
// The DOM parser of the toolkit: parses a whole document into a Xerces-C tree and
// hands it out as a DOMNode on the document node, which owns the tree from then
// on. Namespaces on, comments and entity reference nodes off (entities expand in
// place), ignorable white space and annotations dropped, the first fatal error
// ends a parse. XML Schema validation is always on and every validity error is
// fatal, unless the parser is made with autoValidation (validate only where a
// grammar is found, validity errors reported but not fatal, no schema processing).
//
// Every parse is guarded (see EntityResolver): schemas only from local files,
// no external entities, external DTD subsets skipped, entity expansion bounded.
//
// Each failure of a parse is a ParsingError whose text holds the collected
// lines: without an error handler of the caller, every error text (file, line,
// column, message), then "XercesXML - Parsing finished with errors."; with one,
// the error texts go to that handler and the exception carries the last line.
//
//   XercesXML::Parser parser(false, false);
//   parser.setExternalSchemaLocation("urn:x /schemas/x.xsd");
//   XercesXML::DOMNode dokument = parser.parse("/data/a.xml");

#include "VerdilExport.h"
#include "xml/DOMNode.h"

#include <memory>
#include <string>

XERCES_CPP_NAMESPACE_BEGIN
class InputSource;
class SecurityManager;
class XercesDOMParser;
XERCES_CPP_NAMESPACE_END

// Exported classes declared ahead of the private region, so that they keep
// their visibility.
namespace XercesXML {
class AbstractInputSource;
class EntityResolver;
class FormatTargetHolder;
class XercesXMLErrorHandlerInterface;
} // namespace XercesXML

VERDIL_PRIVAT_BEGINN

namespace XercesXML {

class VERDIL_EXPORT Parser {
public:
    // NotInitialized while the toolkit is not started; it must stay started while
    // the parser lives.
    Parser(bool autoValidation, bool createSchemaInformation);
    ~Parser();
    Parser(Parser const&) = delete;
    Parser& operator=(Parser const&) = delete;

    // Pairs of namespace URI and schema location, as in xsi:schemaLocation.
    void setExternalSchemaLocation(std::string const& location);
    std::string getExternalSchemaLocation() const;

    // With false, a validity error does not end the parse: every one is
    // reported, and the parse fails at its end (a validation report). True at
    // first; no effect with autoValidation.
    void setValidityErrorsFatal(bool fatal);

    // For every later parse; null: each parse collects the texts itself. The
    // handler stays with the caller.
    void setErrorHandler(XercesXMLErrorHandlerInterface* handler);

    // With enable, xi:include elements (parse "xml" or "text", local files only)
    // are replaced after a parse without validation, and the result is parsed
    // again with schema validation. With an output file, the resolved document is
    // also written there (without enable: the document as parsed). Disabling
    // keeps the output file.
    void setXIncludeProcessing(bool enable, std::string const& outputFile);
    bool isXIncludeProcessing() const { return m_bXInclude; }
    std::string getXIncludeOutputFile() const { return m_strXIncludeDatei; }

    // The bound of entity expansions per parse; kEntityExpansionLimit until set.
    void setEntityExpansionLimit(unsigned limit);
    // Back to kEntityExpansionLimit: a parse is never unbounded.
    void clearEntityExpansionLimit();

    // A file name (a path, or a file URL; an http or https address only with the
    // setting XMLSchemaNetzzugriff). A gzip file is read decompressed.
    DOMNode parse(std::string const& systemId);
    // The bytes of text, read in place; systemId names the document in messages
    // and is the base of its relative references.
    DOMNode parseString(std::string const& text, std::string const& systemId);
    // The bytes of the holder's memory target; an empty holder is an empty
    // document (a ParsingError).
    DOMNode parseBuffer(FormatTargetHolder const& buffer, std::string const& systemId);
    // The bytes of the application's source, read as a stream from its first
    // byte; the source stays the caller's.
    DOMNode parseSource(AbstractInputSource& source, std::string const& systemId);

private:
    enum class Schritt { ohneXInclude, mitXInclude };
    DOMNode Parse(XERCES_CPP_NAMESPACE::InputSource const& quelle, std::string const& systemId,
                  Schritt schritt);
    XERCES_CPP_NAMESPACE::InputSource* Quelle(char const* daten, std::size_t laenge,
                                              std::string const& systemId);
    // The XInclude step after a parse; returns the document to hand out.
    DOMNode XIncludeSchritt(std::string const& systemId);
    void Validierung(bool immer);

    XERCES_CPP_NAMESPACE::XercesDOMParser* m_pParser;
    std::unique_ptr<EntityResolver> m_pResolver;
    XERCES_CPP_NAMESPACE::SecurityManager* m_pSicherheit;
    XercesXMLErrorHandlerInterface* m_pHandler = nullptr;
    bool m_bGueltigkeitFatal = true;
    bool m_bXInclude = false;
    std::string m_strXIncludeDatei;
};

} // namespace XercesXML

VERDIL_PRIVAT_ENDE
