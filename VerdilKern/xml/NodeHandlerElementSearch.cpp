/*
 * Switches building on before copyStartTag runs, so the matched element itself is copied; a start
 * tag without a match still raises the level.
 */
#include "xml/NodeHandlerElementSearch.h"

#include "xml/SearchParameters.h"

namespace XercesXML {

void NodeHandlerElementSearch::startElement(XMLCh const* uri, XMLCh const* localName, XMLCh const* qName,
                                            XERCES_CPP_NAMESPACE::Attributes const& attrs)
{
    if (m_pSuche->matchesElement(uri, localName)) {
        m_nKnotenebene = m_nEbene;
        m_bBaue = true;
    }
    copyStartTag(uri, qName, attrs);
    closeStart();
}

} // namespace XercesXML
