#pragma once
// Makes and keeps one handler of each kind for one SAX reader, and hands the scan
// position (nesting level and namespace declarations in scope) from the handler
// current until now to the one asked for, so that the reading mode can change in
// the middle of a document.
//
// Kinds: 1 validating, 2 element search, 3 attribute search, 4 attribute content,
// 5 element-child filter, 6 attribute filter, 7 next-element filter.

#include "VerdilExport.h"

#include <memory>

// Exported classes declared ahead of the private region, so that they keep
// their visibility.
namespace XercesXML {
class AttributeContentHandler;
class AttributeFilterHandler;
class ElementChildFilterHandler;
class NextElementFilterHandler;
class NodeFactory;
class NodeHandler;
class NodeHandlerAttributeSearch;
class NodeHandlerElementSearch;
class PrefixMappings;
class SAXReader;
class SearchParameters;
class ValidiererHandler;
} // namespace XercesXML

VERDIL_PRIVAT_BEGINN

namespace XercesXML {

class VERDIL_EXPORT HandlerFactory {
public:
    HandlerFactory();
    // Destroys every handler it made.
    ~HandlerFactory();
    HandlerFactory(HandlerFactory const&) = delete;
    HandlerFactory& operator=(HandlerFactory const&) = delete;

    // Every getter makes its handler on first use with the given collaborators
    // (later calls keep the first ones), makes its kind current and returns it;
    // the handler stays owned by the factory.
    // The validating handler comes back with an empty report.
    ValidiererHandler* getValidiererHandler();
    NodeHandlerElementSearch* getNodeHandlerElementSearch(SAXReader* reader, NodeFactory* factory,
                                                          SearchParameters* search);
    NodeHandlerAttributeSearch* getNodeHandlerAttributeSearch(SAXReader* reader, NodeFactory* factory,
                                                              SearchParameters* search);
    AttributeContentHandler* getAttributeContentHandler(SAXReader* reader, SearchParameters* search);
    ElementChildFilterHandler* getElementChildFilterHandler(SAXReader* reader, NodeFactory* factory,
                                                            SearchParameters* search);
    AttributeFilterHandler* getAttributeFilterHandler(SAXReader* reader, NodeFactory* factory,
                                                      SearchParameters* search);
    NextElementFilterHandler* getNextElementFilterHandler(SAXReader* reader, NodeFactory* factory,
                                                          SearchParameters* search);

    // The nesting level of the current handler; 0 with none or the validating one.
    int getHandlerEbene() const;
    int getCurrentKind() const { return m_nAktuell; }

    // Every handler made so far back to the start of a document, with an empty
    // report: a new scan carries nothing over from an abandoned one.
    void resetHandlers();

private:
    struct Stand {
        int ebene;
        PrefixMappings const* deklarationen;
    };
    // The scan position of the current handler.
    Stand GibStand() const;
    template <class H>
    H* GibSuchhandler(std::unique_ptr<H>& slot, int kind, SAXReader* reader, NodeFactory* factory,
                      SearchParameters* search);
    // Level and declarations of the current handler into the handler of the kind.
    template <class H>
    void Uebergib(H& ziel) const;

    std::unique_ptr<ValidiererHandler> m_pValidierer;
    std::unique_ptr<NodeHandlerElementSearch> m_pElementsuche;
    std::unique_ptr<NodeHandlerAttributeSearch> m_pAttributsuche;
    std::unique_ptr<AttributeContentHandler> m_pAttributinhalt;
    std::unique_ptr<ElementChildFilterHandler> m_pKindfilter;
    std::unique_ptr<AttributeFilterHandler> m_pAttributfilter;
    std::unique_ptr<NextElementFilterHandler> m_pNaechstesfilter;
    int m_nAktuell = 0;
};

} // namespace XercesXML

VERDIL_PRIVAT_ENDE
