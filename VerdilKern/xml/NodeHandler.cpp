/*
 * Buffers the text between tags and decides at the next tag whether it becomes a text node, while
 * a level counter recognises the end tag that finishes a found element and stops the scan. Start
 * tags need copyStartTag before closeStart, since the first flushes the text that the second
 * discards. Remembered start tags are replayed by writeRecord, after which closePassedRecords
 * closes those that have already ended.
 */
#include "xml/NodeHandler.h"

#include "xml/ElementRecord.h"
#include "xml/NodeFactory.h"
#include "xml/SAXMeldungen.h"
#include "xml/SAXReader.h"
#include "xml/Exception.h"
#include "xml/XercesXML.h"

#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/util/XMLUni.hpp>

XERCES_CPP_NAMESPACE_USE

namespace XercesXML {

namespace {

bool IstLeerraum(std::u16string const& text)
{
    for (char16_t c : text)
        if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n')
            return false;
    return true;
}

} // namespace

NodeHandler::NodeHandler(SAXReader* reader, NodeFactory* factory, SearchParameters* search)
    : SAXCommonHandler(kSuchEinstellungen), m_pReader(reader), m_pFabrik(factory), m_pSuche(search)
{
}

void NodeHandler::getNamespaces(std::vector<std::string>& prefixes, std::vector<std::string>& uris) const
{
    m_Praefixe.getNamespaces(prefixes, uris);
}

void NodeHandler::resetScan()
{
    m_nEbene = 0;
    m_nKnotenebene = -1;
    m_bBaue = false;
    m_bUeberspringe = false;
    m_bTextGesehen = true;
    m_strText.clear();
    m_Praefixe.clear();
    reset();
}

void NodeHandler::characters(XMLCh const* chars, XMLSize_t length)
{
    // The parser may deliver one run in several calls, so the pieces are joined and judged as a
    // whole at the next tag.
    if (m_bBaue)
        m_strText.append(chars, length);
}

bool NodeHandler::BehalteText(std::u16string const& text, bool endTag, bool& textGesehen)
{
    if (!IstLeerraum(text)) {
        textGesehen = true;
        return true;
    }
    return endTag && !textGesehen;
}

void NodeHandler::flushText(bool endTag)
{
    if (m_strText.empty())
        return;
    if (BehalteText(m_strText, endTag, m_bTextGesehen))
        m_pFabrik->appendText(m_strText.c_str(), m_strText.size());
    m_strText.clear();
}

void NodeHandler::endElement(XMLCh const*, XMLCh const*, XMLCh const*)
{
    // Counting down first makes the level equal to that of the matching start tag: an element
    // found at level 2 has its content at 3, and its end tag returns to 2.
    --m_nEbene;
    if (m_bBaue) {
        flushText(true);
        // The parent now has a child as content, so white space between this end tag and the
        // parent's is dropped.
        m_bTextGesehen = true;
        m_pFabrik->endElement();
    }
    if (m_nEbene == m_nKnotenebene) {
        m_nKnotenebene = -1;
        m_bBaue = false;
        m_bUeberspringe = false;
        m_pReader->stopParsing();
    }
}

void NodeHandler::startPrefixMapping(XMLCh const* prefix, XMLCh const* uri)
{
    m_Praefixe.add(prefix, uri);
}

void NodeHandler::endPrefixMapping(XMLCh const* prefix)
{
    if (!m_Praefixe.remove(prefix))
        throw ParsingError(SAXMeldung::kUnbekanntesPraefix + transcodeFromXMLCh(prefix) + "\n");
}

void NodeHandler::copyStartTag(XMLCh const* uri, XMLCh const* qName, Attributes const& attrs)
{
    if (!m_bBaue)
        return;
    flushText(false);
    m_pFabrik->createElementNode(uri, qName);
    for (XMLSize_t i = 0, n = attrs.getLength(); i < n; ++i)
        m_pFabrik->setAttribute(attrs.getURI(i), attrs.getQName(i), attrs.getValue(i));
}

void NodeHandler::closeStart()
{
    m_strText.clear();
    m_bTextGesehen = false;
    ++m_nEbene;
}

void NodeHandler::writeRecord(ElementRecord const& record, bool withNamespaces)
{
    if (!m_bBaue || !record.isSet())
        return;
    m_pFabrik->createElementNode(record.getUri(), record.getQName());
    for (size_t i = 0, n = record.getAttributeCount(); i < n; ++i) {
        AttributeRecord const& attribut = record.getAttribute(i);
        m_pFabrik->setAttribute(attribut.uri.c_str(), attribut.qname.c_str(), attribut.value.c_str());
    }
    if (!withNamespaces)
        return;
    // Prefix p becomes xmlns:p, the empty prefix plain xmlns. A declaration already among the
    // record's attributes has the same qualified name and is replaced, not doubled.
    for (auto const& [praefix, uri] : m_Praefixe.getInScope()) {
        std::u16string name = XMLUni::fgXMLNSString;
        if (!praefix.empty())
            name.append(1, u':').append(praefix);
        m_pFabrik->setAttribute(XMLUni::fgXMLNSURIName, name.c_str(), uri.c_str());
    }
}

void NodeHandler::closePassedRecords(ElementRecord const* const* records, int count)
{
    if (!m_bBaue)
        return;
    for (int i = count - 1; i >= 0; --i) {
        if (!records[i]->isSet())
            continue;
        // A record at level 2 is still open while the counter is 3 or more, and has ended once it
        // is back at 2. The records run from outer to inner, so those before an open one are open
        // too.
        if (m_nEbene > records[i]->getEbene())
            break;
        m_pFabrik->endElement();
        m_bTextGesehen = true;
    }
}

} // namespace XercesXML
