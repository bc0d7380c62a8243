#pragma once
// A byte source of the application that the parser reads through an
// XercesXML::InputSource: the XML reader's connector to an input channel derives
// from it. The source is read by one parse at a time.

#include "VerdilExport.h"

#include <cstddef>

VERDIL_PRIVAT_BEGINN

namespace XercesXML {

class VERDIL_EXPORT AbstractInputSource {
public:
    virtual ~AbstractInputSource() = default;

    // No byte is left.
    virtual bool isFinished() = 0;
    // The source can be read at all.
    virtual bool isValid() = 0;
    // The next byte; called only while isFinished() is false.
    virtual char readChar() = 0;
    // Back to the first byte.
    virtual void rewind() = 0;

    // Up to count bytes into buffer; the number read, 0 at the end. A source that
    // can hand out blocks overrides it; by default it reads byte by byte.
    virtual std::size_t readChars(char* buffer, std::size_t count)
    {
        std::size_t n = 0;
        while (n < count && !isFinished())
            buffer[n++] = readChar();
        return n;
    }
};

} // namespace XercesXML

VERDIL_PRIVAT_ENDE
