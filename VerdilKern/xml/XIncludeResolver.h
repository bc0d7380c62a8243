#pragma once
// Replaces the xi:include elements of a parsed document, after the parse: an
// included XML file is parsed by a parser of the toolkit with all its guards
// (and its own inclusions replaced), an included text file is read in its
// encoding. Only local regular files are included (a named pipe or a device
// such as /dev/zero is refused before anything is read), and all parts of one
// resolution together within a bound of bytes; xpointer is not supported. A
// resource that cannot be included gives way to the element's xi:fallback, and
// without one the inclusion fails.

#include "VerdilExport.h"

#include <cstdint>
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
    // Included documents are parsed with this bound of entity expansions; the
    // parts of one resolution hold at most sizeLimit bytes together (XML parts
    // counted decompressed).
    explicit XIncludeResolver(XMLSize_t entityExpansionLimit, std::uint64_t sizeLimit = kMaxSize);

    // ParsingError for an inclusion that fails without a fallback, a document
    // that includes itself or inclusions nested more than kMaxDepth deep.
    void resolve(XERCES_CPP_NAMESPACE::DOMNode* document);

    static constexpr int kMaxDepth = 16;
    static constexpr std::uint64_t kMaxSize = std::uint64_t(512) << 20;

private:
    void Durchlaufe(XERCES_CPP_NAMESPACE::DOMNode* knoten, int tiefe);
    void Ersetze(XERCES_CPP_NAMESPACE::DOMElement* include, int tiefe);
    // The bytes of a part, gzip data decompressed when entpacken is set.
    std::string Lies(std::u16string const& ort, bool entpacken);

    XMLSize_t m_nGrenze;
    // Bytes the parts may still take.
    std::uint64_t m_nRest;
    // The locations of the documents that include the current one.
    std::vector<std::u16string> m_vVerlauf;
};

} // namespace XercesXML

VERDIL_PRIVAT_ENDE
