#include "xml/AttributeContentHandler.h"

#include "xml/SAXReader.h"
#include "xml/SearchParameters.h"
#include "xml/Exception.h"
#include "xml/XercesXML.h"

#include <xercesc/sax2/Attributes.hpp>

namespace XercesXML {

AttributeContentHandler::AttributeContentHandler(SAXReader* reader, SearchParameters* search)
    : SAXCommonHandler(kSuchEinstellungen), m_pReader(reader), m_pSuche(search)
{
}

void AttributeContentHandler::resetScan()
{
    m_nEbene = 0;
    m_Praefixe.clear();
    reset();
}

void AttributeContentHandler::startElement(XMLCh const*, XMLCh const* localName, XMLCh const*,
                                           XERCES_CPP_NAMESPACE::Attributes const& attrs)
{
    if (m_pSuche->admitsEbene(m_nEbene)) {
        for (XMLSize_t i = 0, n = attrs.getLength(); i < n; ++i) {
            if (m_pSuche->hasName(attrs.getQName(i))) {
                m_pReader->setAttributeContent(transcodeFromXMLCh(localName),
                                               transcodeFromXMLCh(attrs.getValue(i)));
                m_pReader->stopParsing();
            }
        }
    }
    ++m_nEbene;
}

void AttributeContentHandler::endElement(XMLCh const*, XMLCh const*, XMLCh const*)
{
    --m_nEbene;
}

void AttributeContentHandler::startPrefixMapping(XMLCh const* prefix, XMLCh const* uri)
{
    m_Praefixe.add(prefix, uri);
}

void AttributeContentHandler::endPrefixMapping(XMLCh const* prefix)
{
    // The declarations are handed over with the level, so every prefix that ends
    // is known; this handler builds nothing that an unknown one could spoil.
    m_Praefixe.remove(prefix);
}

} // namespace XercesXML
