#pragma once
// Reading mode 6: reports the namespace URI and local name of the next element at
// an admitted level whose name is searched and which lies inside no element being
// taken or skipped; the element, with its attributes, then waits for the reader's
// decision.

#include "xml/ElementChildFilterHandler.h"

VERDIL_PRIVAT_BEGINN

namespace XercesXML {

class VERDIL_EXPORT NextElementFilterHandler : public ElementChildFilterHandler {
public:
    using ElementChildFilterHandler::ElementChildFilterHandler;

    // Keeping replays the found element and builds up to its end tag; skipping
    // passes over its content without reporting anything inside it. An element
    // that has already ended (an empty-element tag) leaves nothing to skip.
    void setBuildNode(bool build, bool skip);

    void startElement(XMLCh const* uri, XMLCh const* localName, XMLCh const* qName,
                      XERCES_CPP_NAMESPACE::Attributes const& attrs) override;
};

} // namespace XercesXML

VERDIL_PRIVAT_ENDE
