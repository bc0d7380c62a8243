#pragma once
// Replaces the xi:include elements of a parsed document, after the parse: an
// included XML file is parsed by a parser of the toolkit with all its guards
// (and its own inclusions replaced), an included text file is read in its
// encoding. Only local files are included; xpointer is not supported. A
// resource that cannot be included gives way to the element's xi:fallback, and
// without one the inclusion fails.

#include "VerdilExport.h"

#include <string>
#include <vector>

#include <xercesc/util/XercesDefs.hpp>

XERCES_CPP_NAMESPACE_BEGIN
class DOMElement;
class DOMNode;
XERCES_CPP_NAMESPACE_END

VERDIL_PRIVAT_BEGINN

namespace XercesXML {

class VERDIL_EXPORT XIncludeResolver {
public:
    // Included documents are parsed with this bound of entity expansions.
    explicit XIncludeResolver(XMLSize_t entityExpansionLimit);

    // ParsingError for an inclusion that fails without a fallback, a document
    // that includes itself or inclusions nested more than kMaxDepth deep.
    void resolve(XERCES_CPP_NAMESPACE::DOMNode* document);

    static constexpr int kMaxDepth = 16;

private:
    void Durchlaufe(XERCES_CPP_NAMESPACE::DOMNode* knoten, int tiefe);
    void Ersetze(XERCES_CPP_NAMESPACE::DOMElement* include, int tiefe);

    XMLSize_t m_nGrenze;
    // The locations of the documents that include the current one.
    std::vector<std::u16string> m_vVerlauf;
};

} // namespace XercesXML

VERDIL_PRIVAT_ENDE
