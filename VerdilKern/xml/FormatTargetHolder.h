#pragma once
// The memory that DOMNode::serialize writes XML text into; the DOM parser can
// parse it again (Parser::parseBuffer).

#include "VerdilExport.h"

#include <cstddef>
#include <string>

#include <xercesc/util/XercesDefs.hpp>

XERCES_CPP_NAMESPACE_BEGIN
class MemBufFormatTarget;
XERCES_CPP_NAMESPACE_END

VERDIL_PRIVAT_BEGINN

namespace XercesXML {

class VERDIL_EXPORT FormatTargetHolder {
public:
    // Empty.
    FormatTargetHolder();
    ~FormatTargetHolder();
    FormatTargetHolder(FormatTargetHolder const&) = delete;
    FormatTargetHolder& operator=(FormatTargetHolder const&) = delete;

    // The bytes written so far; empty for an empty holder.
    std::string getContent() const;
    // The same bytes in place (null and 0 for an empty holder); valid until the
    // holder changes.
    char const* getData() const;
    std::size_t getSize() const;
    bool isEmpty() const { return m_pZiel == nullptr; }

    // Takes over target (null empties the holder); an earlier target is deleted.
    void setTarget(XERCES_CPP_NAMESPACE::MemBufFormatTarget* target);

private:
    XERCES_CPP_NAMESPACE::MemBufFormatTarget* m_pZiel;
};

} // namespace XercesXML

VERDIL_PRIVAT_ENDE
