#include "xml/ElementChildFilterHandler.h"

#include "xml/SAXReader.h"
#include "xml/SearchParameters.h"
#include "xml/Exception.h"
#include "xml/XercesXML.h"

namespace XercesXML {

void ElementChildFilterHandler::setBuildNode(bool build)
{
    m_bBaue = build;
    if (build)
        replayRecords();
    clearRecords();
}

void ElementChildFilterHandler::replayRecords()
{
    writeRecord(m_FirstRecord, true);
    writeRecord(m_SecondRecord, false);
    ElementRecord const* const records[] = {&m_FirstRecord, &m_SecondRecord};
    closePassedRecords(records, 2);
}

void ElementChildFilterHandler::resetScan()
{
    NodeHandler::resetScan();
    clearRecords();
    m_bKandidat = false;
}

void ElementChildFilterHandler::clearRecords()
{
    m_FirstRecord.clear();
    m_SecondRecord.clear();
}

void ElementChildFilterHandler::startElement(XMLCh const* uri, XMLCh const* localName, XMLCh const* qName,
                                             XERCES_CPP_NAMESPACE::Attributes const& attrs)
{
    copyStartTag(uri, qName, attrs);
    if (m_bKandidat) {
        // The first start tag after the element found last is its first child.
        m_SecondRecord.set(uri, localName, qName, attrs, m_nEbene);
        m_pReader->setCurrentElementName(transcodeFromXMLCh(uri), transcodeFromXMLCh(localName));
        m_pReader->stopParsing();
        m_bKandidat = false;
    }
    if (m_pSuche->admitsEbene(m_nEbene) && m_pSuche->matchesElement(uri, localName)) {
        m_FirstRecord.set(uri, localName, qName, attrs, m_nEbene);
        m_nKnotenebene = m_nEbene;
        m_bKandidat = true;
    }
    closeStart();
}

void ElementChildFilterHandler::endElement(XMLCh const* uri, XMLCh const* localName, XMLCh const* qName)
{
    // A found element that ends before any child element has no first child to
    // report: it is passed over and the search goes on, instead of stopping with
    // no name and leaving the next start tag elsewhere taken for its child.
    if (m_bKandidat && !m_bBaue && m_nEbene - 1 == m_nKnotenebene) {
        --m_nEbene;
        m_bKandidat = false;
        m_nKnotenebene = -1;
        m_FirstRecord.clear();
        return;
    }
    NodeHandler::endElement(uri, localName, qName);
}

} // namespace XercesXML
