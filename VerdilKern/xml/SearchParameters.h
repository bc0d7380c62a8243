#pragma once
// What the SAX reader is looking for: element or attribute names, pairs of
// namespace URI and local name, and the nesting levels at which a hit counts.
// The reader's queries set it; its handlers test the parser's strings against it
// at every start tag, without converting them.
//
// Names come as byte strings with their encoding: 0 the kernel's code page
// (Windows-1252), 1 UTF-8; a name in any other encoding is not entered.
// Comparisons are exact: no case folding, no prefix handling (an attribute name
// "gml:id" matches only the entry "gml:id").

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
    SearchParameters();
    ~SearchParameters();
    SearchParameters(SearchParameters const&) = delete;
    SearchParameters& operator=(SearchParameters const&) = delete;

    // Setting names or pairs first removes all names and pairs.
    void setName(std::string const& name, int encoding);
    void setNames(std::set<std::string> const& names, int encoding);
    void setQualifiedName(std::string const& namespaceUri, std::string const& localName, int encoding);
    // From namespace URI to local name.
    void setQualifiedNames(std::map<std::string, std::string> const& names, int encoding);
    // An empty set admits every level.
    void setEbenen(std::set<int> const& levels);

    void addName(std::string const& name, int encoding);
    void addQualifiedName(std::string const& namespaceUri, std::string const& localName, int encoding);
    void clearNames();
    void clearEbenen();

    // A null string counts as empty.
    bool hasName(XMLCh const* name) const;
    // hasName(localName), or a pair with both parts equal (an element without a
    // namespace has the empty URI).
    bool matchesElement(XMLCh const* namespaceUri, XMLCh const* localName) const;
    // hasName(qName), or a pair with both parts equal: an attribute counts by
    // its namespace whatever prefix the document binds to it.
    bool matchesAttribute(XMLCh const* namespaceUri, XMLCh const* localName, XMLCh const* qName) const;
    bool admitsEbene(int level) const;

private:
    std::vector<std::u16string> m_vNamen;
    std::vector<std::pair<std::u16string, std::u16string>> m_vPaare;
    // Ascending; empty admits every level.
    std::vector<int> m_vEbenen;
};

} // namespace XercesXML

VERDIL_PRIVAT_ENDE
