#pragma once
// Reading mode 1: builds the next element whose name is searched, with its whole
// content. The level list is not consulted; a searched element nested in the one
// being built moves the node to itself, so the node ends at the nested end tag.

#include "xml/NodeHandler.h"

VERDIL_PRIVAT_BEGINN

namespace XercesXML {

class VERDIL_EXPORT NodeHandlerElementSearch : public NodeHandler {
public:
    using NodeHandler::NodeHandler;

    void startElement(XMLCh const* uri, XMLCh const* localName, XMLCh const* qName,
                      XERCES_CPP_NAMESPACE::Attributes const& attrs) override;
};

} // namespace XercesXML

VERDIL_PRIVAT_ENDE
