#pragma once
// Reading mode 5: finds the next element at an admitted level that carries a
// searched attribute and reports the top element (the latest start tag without a
// matching attribute, normally the parent), the element's local name and the
// attribute; the element then waits for the reader's decision.

#include "xml/ElementChildFilterHandler.h"

VERDIL_PRIVAT_BEGINN

namespace XercesXML {

class VERDIL_EXPORT AttributeFilterHandler : public ElementChildFilterHandler {
public:
    using ElementChildFilterHandler::ElementChildFilterHandler;

    // Keeping replays the top element and the found element and builds up to the
    // end tag of the found element's parent; dropping forgets the hit, and the
    // scan goes on inside the found element.
    void setBuildNode(bool build);

    void startElement(XMLCh const* uri, XMLCh const* localName, XMLCh const* qName,
                      XERCES_CPP_NAMESPACE::Attributes const& attrs) override;
};

} // namespace XercesXML

VERDIL_PRIVAT_ENDE
