#pragma once
// Reading mode 2: builds the next element at an admitted level that carries a
// searched attribute (by qualified name), with its whole content. The level list
// only limits where a node may begin.

#include "xml/NodeHandler.h"

VERDIL_PRIVAT_BEGINN

namespace XercesXML {

class VERDIL_EXPORT NodeHandlerAttributeSearch : public NodeHandler {
public:
    using NodeHandler::NodeHandler;

    void startElement(XMLCh const* uri, XMLCh const* localName, XMLCh const* qName,
                      XERCES_CPP_NAMESPACE::Attributes const& attrs) override;
};

} // namespace XercesXML

VERDIL_PRIVAT_ENDE
