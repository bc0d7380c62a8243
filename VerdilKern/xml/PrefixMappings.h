#pragma once
// The namespace declarations in scope at the current position of a SAX scan, in
// the order of their start, as parser characters. The installed handler keeps
// them; when the reading mode changes in the middle of a document, the next
// handler takes them over together with the nesting level, so that it knows the
// declarations of the elements that are still open.

#include "VerdilExport.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <xercesc/util/XercesDefs.hpp>

VERDIL_PRIVAT_BEGINN

namespace XercesXML {

class VERDIL_EXPORT PrefixMappings {
public:
    // The default namespace has the empty prefix; null counts as empty.
    void add(XMLCh const* prefix, XMLCh const* uri);
    // Removes the newest declaration of the prefix; false when none has it.
    bool remove(XMLCh const* prefix);
    void clear() { m_vPaare.clear(); }
    bool empty() const { return m_vPaare.empty(); }

    // One entry per prefix, the innermost declaration, in ascending order of prefix.
    std::map<std::u16string, std::u16string> getInScope() const;
    // The same, converted for the caller; both vectors are emptied first and stay
    // parallel.
    void getNamespaces(std::vector<std::string>& prefixes, std::vector<std::string>& uris) const;

private:
    std::vector<std::pair<std::u16string, std::u16string>> m_vPaare;
};

} // namespace XercesXML

VERDIL_PRIVAT_ENDE
