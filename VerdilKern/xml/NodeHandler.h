#pragma once
// Base of the handlers that find elements and build them into the node factory:
// it counts the nesting level, copies the events of an element being built (start
// tags, text, end tags), keeps the namespace declarations in scope and replays
// remembered start tags. What starts a node is left to the subclasses.
//
// A handler is searching (not building, no node level), has found an element (the
// filter handlers: node level set, the scan stopped, waiting for the reader's
// decision) or is building (from the found element's start tag, or its replay, to
// the end tag at the node level, which stops the scan).

#include "xml/PrefixMappings.h"
#include "xml/SAXCommonHandler.h"

#include <string>
#include <vector>

// Exported classes declared ahead of the private region, so that they keep
// their visibility.
namespace XercesXML {
class ElementRecord;
class NodeFactory;
class SAXReader;
class SearchParameters;
} // namespace XercesXML

VERDIL_PRIVAT_BEGINN

namespace XercesXML {

class VERDIL_EXPORT NodeHandler : public SAXCommonHandler {
public:
    // Reader, factory and search parameters are not owned.
    NodeHandler(SAXReader* reader, NodeFactory* factory, SearchParameters* search);

    // The nesting level of the next start tag; the document element is at level 0.
    int getEbene() const { return m_nEbene; }
    void setEbene(int ebene) { m_nEbene = ebene; }
    PrefixMappings const& getPrefixMappings() const { return m_Praefixe; }
    void setPrefixMappings(PrefixMappings const& mappings) { m_Praefixe = mappings; }
    // The declarations in scope: one per prefix, the innermost, by prefix.
    void getNamespaces(std::vector<std::string>& prefixes, std::vector<std::string>& uris) const;

    // The level of the element being built or found last; -1 for none.
    int getNodeEbene() const { return m_nKnotenebene; }
    // Set by the reader when it closes a replayed element itself.
    void setTextSeen() { m_bTextGesehen = true; }

    // Whether a text run read since the last tag goes into the element: a run
    // that is only white space only when it is the whole content of an element
    // (at its end tag, with no text kept before); any other run whole, which
    // marks text as seen.
    static bool BehalteText(std::u16string const& text, bool endTag, bool& textGesehen);

    // Back to the state at the start of a document: the reader calls it before a
    // new scan, so that nothing of an abandoned scan carries over.
    virtual void resetScan();

    // What starts a node is the subclass's.
    void startElement(XMLCh const* uri, XMLCh const* localName, XMLCh const* qName,
                      XERCES_CPP_NAMESPACE::Attributes const& attrs) override = 0;
    void characters(XMLCh const* chars, XMLSize_t length) override;
    void endElement(XMLCh const* uri, XMLCh const* localName, XMLCh const* qName) override;
    void startPrefixMapping(XMLCh const* prefix, XMLCh const* uri) override;
    void endPrefixMapping(XMLCh const* prefix) override;

protected:
    // While building: the start tag into the factory, attributes in the parser's order.
    void copyStartTag(XMLCh const* uri, XMLCh const* qName, XERCES_CPP_NAMESPACE::Attributes const& attrs);
    // The tail of every start tag: a new element has no content yet; one level down.
    void closeStart();
    // While building: the remembered start tag into the factory, with namespace
    // declarations for every prefix in scope when asked. An unset record writes nothing.
    void writeRecord(ElementRecord const& record, bool withNamespaces);
    // After a replay: closes in the factory, innermost first, the replayed
    // elements whose end tag the parser has already passed (empty-element tags
    // read within the token that found them).
    void closePassedRecords(ElementRecord const* const* records, int count);

    SAXReader* m_pReader;
    NodeFactory* m_pFabrik;
    SearchParameters* m_pSuche;
    int m_nEbene = 0;
    int m_nKnotenebene = -1;
    bool m_bBaue = false;
    bool m_bUeberspringe = false;

private:
    // The text read since the last start or end tag of the element being built,
    // kept as one text node or dropped (BehalteText).
    void flushText(bool endTag);

    bool m_bTextGesehen = true;
    std::u16string m_strText;
    PrefixMappings m_Praefixe;
};

} // namespace XercesXML

VERDIL_PRIVAT_ENDE
