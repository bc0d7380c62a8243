#pragma once
// Reading mode 4: finds the next element at an admitted level whose name is
// searched and reports the name of its first child element; the found element then
// waits for the reader's decision (setBuildNode). The two records keep the found
// element and its first child for the replay. The filter handlers of modes 5 and 6
// build on the same records.

#include "xml/ElementRecord.h"
#include "xml/NodeHandler.h"

VERDIL_PRIVAT_BEGINN

namespace XercesXML {

class VERDIL_EXPORT ElementChildFilterHandler : public NodeHandler {
public:
    using NodeHandler::NodeHandler;

    // The reader's decision on the element found last: build keeps it (the found
    // element and its first child are replayed into the factory, the rest follows
    // up to the found element's end tag), otherwise its content is passed over.
    // The node level stays.
    void setBuildNode(bool build);

    ElementRecord const& getFirstRecord() const { return m_FirstRecord; }
    void resetScan() override;

    void startElement(XMLCh const* uri, XMLCh const* localName, XMLCh const* qName,
                      XERCES_CPP_NAMESPACE::Attributes const& attrs) override;
    void endElement(XMLCh const* uri, XMLCh const* localName, XMLCh const* qName) override;

protected:
    // While building: the first record with the declarations in scope, the second
    // inside it; what has ended already is closed again.
    void replayRecords();
    void clearRecords();

    ElementRecord m_FirstRecord;
    ElementRecord m_SecondRecord;
    bool m_bKandidat = false;
};

} // namespace XercesXML

VERDIL_PRIVAT_ENDE
