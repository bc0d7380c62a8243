#pragma once
// Reading mode 3: reports, for the next element at an admitted level that carries
// a searched attribute, the element's local name and the attribute's value; it
// builds no node.

#include "xml/PrefixMappings.h"
#include "xml/SAXCommonHandler.h"

// Exported classes declared ahead of the private region, so that they keep
// their visibility.
namespace XercesXML {
class SAXReader;
class SearchParameters;
} // namespace XercesXML

VERDIL_PRIVAT_BEGINN

namespace XercesXML {

class VERDIL_EXPORT AttributeContentHandler : public SAXCommonHandler {
public:
    // Reader and search parameters are not owned.
    AttributeContentHandler(SAXReader* reader, SearchParameters* search);

    // The nesting level and the declarations in scope, handed over like those of
    // the node handlers when the reading mode changes.
    int getEbene() const { return m_nEbene; }
    void setEbene(int ebene) { m_nEbene = ebene; }
    PrefixMappings const& getPrefixMappings() const { return m_Praefixe; }
    void setPrefixMappings(PrefixMappings const& mappings) { m_Praefixe = mappings; }
    void resetScan();

    void startElement(XMLCh const* uri, XMLCh const* localName, XMLCh const* qName,
                      XERCES_CPP_NAMESPACE::Attributes const& attrs) override;
    void endElement(XMLCh const* uri, XMLCh const* localName, XMLCh const* qName) override;
    void startPrefixMapping(XMLCh const* prefix, XMLCh const* uri) override;
    void endPrefixMapping(XMLCh const* prefix) override;

private:
    SAXReader* m_pReader;
    SearchParameters* m_pSuche;
    int m_nEbene = 0;
    PrefixMappings m_Praefixe;
};

} // namespace XercesXML

VERDIL_PRIVAT_ENDE
