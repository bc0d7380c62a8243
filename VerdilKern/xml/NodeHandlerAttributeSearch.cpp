/*
 * Checks the attribute names before the base copies the start tag, so the matching element itself
 * is built.
 */
#include "xml/NodeHandlerAttributeSearch.h"

#include "xml/SearchParameters.h"

#include <xercesc/sax2/Attributes.hpp>

namespace XercesXML {

void NodeHandlerAttributeSearch::startElement(XMLCh const* uri, XMLCh const*, XMLCh const* qName,
                                              XERCES_CPP_NAMESPACE::Attributes const& attrs)
{
    if (m_pSuche->admitsEbene(m_nEbene)) {
        for (XMLSize_t i = 0, n = attrs.getLength(); i < n; ++i) {
            if (m_pSuche->hasName(attrs.getQName(i))) {
                // A match inside an element being built moves the node level down, so building
                // stops at the inner end tag.
                m_nKnotenebene = m_nEbene;
                m_bBaue = true;
            }
        }
    }
    copyStartTag(uri, qName, attrs);
    closeStart();
}

} // namespace XercesXML
