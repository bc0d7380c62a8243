#pragma once
// What a SAX reader is looking for: element local names or qualified attribute
// names, or pairs of namespace URI and local name, and the nesting levels at which
// a match counts. The reader's queries set it; every handler of the reader reads it
// at each start tag, so the names are kept as parser characters and compared
// without conversion.

#include "VerdilExport.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <xercesc/util/XercesDefs.hpp>

VERDIL_PRIVAT_BEGINN

namespace XercesXML {

class VERDIL_EXPORT SearchParameters {
public:
    // No names, no pairs, every level admitted.
    SearchParameters() = default;
    SearchParameters(SearchParameters const&) = delete;
    SearchParameters& operator=(SearchParameters const&) = delete;

    // Names and pairs are given as bytes with their encoding: 0 the kernel's 8-bit
    // code page, 1 UTF-8; with any other encoding nothing is entered, so nothing
    // matches. The set operations empty both sets first: one search uses either
    // plain names or pairs.
    void setName(std::string const& name, int encoding);
    void setNames(std::set<std::string> const& names, int encoding);
    void setQualifiedName(std::string const& uri, std::string const& name, int encoding);
    // From namespace URI to local name.
    void setQualifiedNames(std::map<std::string, std::string> const& pairs, int encoding);
    void addName(std::string const& name, int encoding);
    void addQualifiedName(std::string const& uri, std::string const& name, int encoding);
    void clearNames();

    // An empty list admits every level.
    void setEbenen(std::set<int> const& ebenen);
    void clearEbenen();

    // Exact, case-sensitive comparison; a null text counts as empty.
    bool hasName(XMLCh const* name) const;
    // The local name is a searched name, or URI and local name are a searched pair;
    // an element without namespace has the empty URI.
    bool matchesElement(XMLCh const* uri, XMLCh const* localName) const;
    bool admitsEbene(int ebene) const;

private:
    std::vector<std::u16string> m_vNamen;
    std::vector<std::pair<std::u16string, std::u16string>> m_vPaare;
    // Ascending; empty admits every level.
    std::vector<int> m_vEbenen;
};

} // namespace XercesXML

VERDIL_PRIVAT_ENDE
