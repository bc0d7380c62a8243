#pragma once
// The XML toolkit's application byte source over a kernel input channel: the XML
// parser reads from any input for which the toolkit has no direct way in. The
// connector holds one reference on its input from construction to destruction; at
// its end it looks the input up by its object number, so an input destroyed by
// other means in between is not touched.

#include "VerdilRoot.h"
#include "xml/AbstractInputSource.h"

#include <cstdint>

namespace Verdil {
class Eingabe;
}

class InputSourceConnector : public XercesXML::AbstractInputSource, public Verdil::VerdilRoot {
public:
    // The input may be null: the connector is then an empty source. Referenziere's
    // failures (deleted input, count overflow) reach the caller.
    explicit InputSourceConnector(Verdil::Eingabe* eingabe);
    ~InputSourceConnector() override;
    InputSourceConnector(InputSourceConnector const&) = delete;
    InputSourceConnector& operator=(InputSourceConnector const&) = delete;

    bool isFinished() override;
    bool isValid() override;
    char readChar() override;
    void rewind() override;

private:
    Verdil::Eingabe* m_pEingabe;
    uint64_t m_nIdentifizierer;
};
