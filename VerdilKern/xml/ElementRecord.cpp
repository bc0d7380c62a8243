/*
 * Copies a start tag out of the parser's buffers, which are valid only during the callback, into
 * strings reused from one tag to the next.
 */
#include "xml/ElementRecord.h"

#include <xercesc/sax2/Attributes.hpp>

namespace XercesXML {

namespace {

void Kopiere(std::u16string& ziel, XMLCh const* quelle)
{
    if (quelle)
        ziel.assign(quelle);
    else
        ziel.clear();
}

} // namespace

void ElementRecord::set(XMLCh const* uri, XMLCh const* localName, XMLCh const* qName,
                        XERCES_CPP_NAMESPACE::Attributes const& attrs, int ebene)
{
    m_bGesetzt = true;
    Kopiere(m_strUri, uri);
    Kopiere(m_strName, localName);
    Kopiere(m_strQName, qName);
    m_nEbene = ebene;
    m_nAttribute = attrs.getLength();
    // The vector only grows: after a tag with 5 attributes, one with 2 leaves five entries, of
    // which the first 2 count.
    if (m_vAttribute.size() < m_nAttribute)
        m_vAttribute.resize(m_nAttribute);
    for (size_t i = 0; i < m_nAttribute; ++i) {
        Kopiere(m_vAttribute[i].uri, attrs.getURI(i));
        Kopiere(m_vAttribute[i].qname, attrs.getQName(i));
        Kopiere(m_vAttribute[i].value, attrs.getValue(i));
    }
}

void ElementRecord::clear()
{
    m_bGesetzt = false;
    m_nEbene = -1;
    m_nAttribute = 0;
}

XMLCh const* ElementRecord::getUri() const
{
    // A null URI was stored as an empty string, so both come back as null.
    return m_bGesetzt && !m_strUri.empty() ? m_strUri.c_str() : nullptr;
}

} // namespace XercesXML
