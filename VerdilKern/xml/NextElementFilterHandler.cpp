#include "xml/NextElementFilterHandler.h"

#include "xml/SAXReader.h"
#include "xml/SearchParameters.h"
#include "xml/Exception.h"
#include "xml/XercesXML.h"

namespace XercesXML {

void NextElementFilterHandler::setBuildNode(bool build, bool skip)
{
    m_bBaue = build;
    // Skipping ends at the node level's end tag; with no node level left it would
    // never end and hide every later element.
    m_bUeberspringe = skip && m_nKnotenebene != -1;
    if (build)
        writeRecord(m_FirstRecord, true);
    m_FirstRecord.clear();
}

void NextElementFilterHandler::startElement(XMLCh const* uri, XMLCh const* localName, XMLCh const* qName,
                                            XERCES_CPP_NAMESPACE::Attributes const& attrs)
{
    copyStartTag(uri, qName, attrs);
    if (!m_bBaue && !m_bUeberspringe && m_pSuche->admitsEbene(m_nEbene) &&
        m_pSuche->matchesElement(uri, localName)) {
        m_FirstRecord.set(uri, localName, qName, attrs, m_nEbene);
        m_pReader->setCurrentElementName(transcodeFromXMLCh(uri), transcodeFromXMLCh(localName));
        m_pReader->stopParsing();
        m_nKnotenebene = m_nEbene;
    }
    closeStart();
}

} // namespace XercesXML
