#include "xml/AttributeFilterHandler.h"

#include "xml/SAXReader.h"
#include "xml/SearchParameters.h"
#include "xml/Exception.h"
#include "xml/XercesXML.h"

#include <xercesc/sax2/Attributes.hpp>

namespace XercesXML {

void AttributeFilterHandler::setBuildNode(bool build)
{
    m_bBaue = build;
    if (build)
        replayRecords();
    else
        m_nKnotenebene = -1;
    clearRecords();
}

void AttributeFilterHandler::startElement(XMLCh const* uri, XMLCh const* localName, XMLCh const* qName,
                                          XERCES_CPP_NAMESPACE::Attributes const& attrs)
{
    if (m_bBaue) {
        copyStartTag(uri, qName, attrs);
        closeStart();
        return;
    }
    bool treffer = false;
    if (m_pSuche->admitsEbene(m_nEbene)) {
        for (XMLSize_t i = 0, n = attrs.getLength(); i < n; ++i) {
            if (!m_pSuche->hasName(attrs.getQName(i)))
                continue;
            m_SecondRecord.set(uri, localName, qName, attrs, m_nEbene);
            m_pReader->setTopElementAttribute(
                transcodeFromXMLCh(m_FirstRecord.getLocalName()), transcodeFromXMLCh(localName),
                transcodeFromXMLCh(attrs.getQName(i)), transcodeFromXMLCh(attrs.getValue(i)));
            m_nKnotenebene = m_nEbene - 1;
            m_pReader->stopParsing();
            treffer = true;
        }
    }
    if (!treffer)
        m_FirstRecord.set(uri, localName, qName, attrs, m_nEbene);
    closeStart();
}

} // namespace XercesXML
