#pragma once
// A remembered start tag: what the filter handlers keep of the element found last
// (and of the element before or after it), so that it can be replayed into the
// node factory once the reader has decided to keep it.

#include "VerdilExport.h"

#include <string>
#include <vector>

#include <xercesc/util/XercesDefs.hpp>

XERCES_CPP_NAMESPACE_BEGIN
class Attributes;
XERCES_CPP_NAMESPACE_END

VERDIL_PRIVAT_BEGINN

namespace XercesXML {

// One attribute of a remembered start tag: copies of the parser's texts.
struct AttributeRecord {
    std::u16string uri;
    std::u16string qname;
    std::u16string value;
};

class VERDIL_EXPORT ElementRecord {
public:
    ElementRecord() = default;
    ElementRecord(ElementRecord const&) = delete;
    ElementRecord& operator=(ElementRecord const&) = delete;

    // Copies the start tag; ebene is the nesting level of the element.
    void set(XMLCh const* uri, XMLCh const* localName, XMLCh const* qName,
             XERCES_CPP_NAMESPACE::Attributes const& attrs, int ebene);
    // Forgets the start tag; the storage is kept for the next one.
    void clear();

    bool isSet() const { return m_bGesetzt; }
    // Null when unset; the URI is null for an element without namespace.
    XMLCh const* getUri() const;
    XMLCh const* getLocalName() const { return m_bGesetzt ? m_strName.c_str() : nullptr; }
    XMLCh const* getQName() const { return m_bGesetzt ? m_strQName.c_str() : nullptr; }
    int getEbene() const { return m_nEbene; }
    // The attributes of the start tag, in the parser's order.
    size_t getAttributeCount() const { return m_nAttribute; }
    AttributeRecord const& getAttribute(size_t i) const { return m_vAttribute[i]; }

private:
    bool m_bGesetzt = false;
    std::u16string m_strUri;
    std::u16string m_strName;
    std::u16string m_strQName;
    int m_nEbene = -1;
    // The first m_nAttribute entries are used; the others keep their storage.
    std::vector<AttributeRecord> m_vAttribute;
    size_t m_nAttribute = 0;
};

} // namespace XercesXML

VERDIL_PRIVAT_ENDE
