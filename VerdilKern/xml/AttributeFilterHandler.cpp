#include "xml/AttributeFilterHandler.h"

#include "xml/SAXReader.h"
#include "xml/SearchParameters.h"
#include "xml/Exception.h"
#include "xml/XercesXML.h"

#include <xercesc/sax2/Attributes.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace XercesXML {

namespace {

constexpr XMLCh kHref[] = {u'h', u'r', u'e', u'f', 0};

void SammleVerweise(XERCES_CPP_NAMESPACE::Attributes const& attrs, std::vector<std::string>& verweise)
{
    for (XMLSize_t i = 0, n = attrs.getLength(); i < n; ++i) {
        XMLCh const* lokal = attrs.getLocalName(i);
        if (lokal != nullptr && std::u16string_view(lokal) == kHref)
            verweise.push_back(transcodeFromXMLCh(attrs.getValue(i)));
    }
}

} // namespace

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
    if (std::vector<std::string>* verweise = m_pReader->getReferenceList())
        SammleVerweise(attrs, *verweise);
    if (m_bBaue) {
        copyStartTag(uri, qName, attrs);
        closeStart();
        return;
    }
    bool treffer = false;
    if (m_pSuche->admitsEbene(m_nEbene)) {
        for (XMLSize_t i = 0, n = attrs.getLength(); i < n; ++i) {
            if (!m_pSuche->matchesAttribute(attrs.getURI(i), attrs.getLocalName(i), attrs.getQName(i)))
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
