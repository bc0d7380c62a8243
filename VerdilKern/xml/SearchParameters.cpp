/*
 * Holds the search names as UTF-16 strings, so that matching compares the parser's own strings
 * unit by unit. The setters empty both name lists and then go through addName or addQualifiedName,
 * where the encoding is checked and duplicates are dropped. The match methods ask hasName first
 * and then scan the pairs; the levels are kept apart and tested by admitsEbene alone.
 */
#include "xml/SearchParameters.h"

#include "xml/XercesXML.h"

#include <algorithm>
#include <string_view>

namespace XercesXML {

namespace {

bool IstKodierung(int encoding)
{
    return encoding == kLocalCodePage || encoding == kUtf8;
}

// Whether s (null taken as empty) is eintrag, without measuring s first:
// every element of a scan is compared, and most differ early.
bool Gleich(std::u16string const& eintrag, XMLCh const* s)
{
    if (s == nullptr)
        return eintrag.empty();
    std::size_t i = 0;
    // The end of s is tested at each step, so nothing behind its terminator is read: entry "id"
    // against "i" stops at index 1.
    for (; i < eintrag.size(); ++i)
        if (s[i] == 0 || s[i] != eintrag[i])
            return false;
    // The entry is used up; s must end here too, otherwise "id" would match "idx".
    return s[i] == 0;
}

} // namespace

SearchParameters::SearchParameters() = default;

SearchParameters::~SearchParameters() = default;

void SearchParameters::setName(std::string const& name, int encoding)
{
    // Runs before the encoding check, so a name in an unknown encoding leaves both lists empty.
    clearNames();
    addName(name, encoding);
}

void SearchParameters::setNames(std::set<std::string> const& names, int encoding)
{
    clearNames();
    for (std::string const& name : names)
        addName(name, encoding);
}

void SearchParameters::setQualifiedName(std::string const& namespaceUri, std::string const& localName,
                                        int encoding)
{
    clearNames();
    addQualifiedName(namespaceUri, localName, encoding);
}

void SearchParameters::setQualifiedNames(std::map<std::string, std::string> const& names, int encoding)
{
    clearNames();
    for (auto const& [uri, name] : names)
        addQualifiedName(uri, name, encoding);
}

void SearchParameters::setEbenen(std::set<int> const& levels)
{
    // The set iterates in ascending order without duplicates, which the binary search in
    // admitsEbene relies on.
    m_vEbenen.assign(levels.begin(), levels.end());
}

void SearchParameters::addName(std::string const& name, int encoding)
{
    if (!IstKodierung(encoding))
        return;
    std::u16string n = transcodeToXMLCh(name, encoding);
    if (std::find(m_vNamen.begin(), m_vNamen.end(), n) == m_vNamen.end())
        m_vNamen.push_back(std::move(n));
}

void SearchParameters::addQualifiedName(std::string const& namespaceUri, std::string const& localName,
                                        int encoding)
{
    if (!IstKodierung(encoding))
        return;
    std::pair<std::u16string, std::u16string> paar(transcodeToXMLCh(namespaceUri, encoding),
                                                   transcodeToXMLCh(localName, encoding));
    if (std::find(m_vPaare.begin(), m_vPaare.end(), paar) == m_vPaare.end())
        m_vPaare.push_back(std::move(paar));
}

void SearchParameters::clearNames()
{
    m_vNamen.clear();
    m_vPaare.clear();
}

void SearchParameters::clearEbenen()
{
    m_vEbenen.clear();
}

bool SearchParameters::hasName(XMLCh const* name) const
{
    for (std::u16string const& eintrag : m_vNamen)
        if (Gleich(eintrag, name))
            return true;
    return false;
}

// A plain name matches the element in whatever namespace it lies; pairs are needed to tell
// namespaces apart.
bool SearchParameters::matchesElement(XMLCh const* namespaceUri, XMLCh const* localName) const
{
    if (hasName(localName))
        return true;
    for (auto const& [u, n] : m_vPaare)
        if (Gleich(n, localName) && Gleich(u, namespaceUri))
            return true;
    return false;
}

// qName is compared with its prefix, so the plain entry "id" does not match "gml:id", while a pair
// of that namespace and "id" does. A pair with an empty URI cannot match here, because attributes
// without a namespace leave before the pairs are scanned.
bool SearchParameters::matchesAttribute(XMLCh const* namespaceUri, XMLCh const* localName,
                                        XMLCh const* qName) const
{
    if (hasName(qName))
        return true;
    // An attribute without prefix is in no namespace.
    if (namespaceUri == nullptr || *namespaceUri == 0)
        return false;
    for (auto const& [u, n] : m_vPaare)
        if (Gleich(n, localName) && Gleich(u, namespaceUri))
            return true;
    return false;
}

bool SearchParameters::admitsEbene(int level) const
{
    return m_vEbenen.empty() || std::binary_search(m_vEbenen.begin(), m_vEbenen.end(), level);
}

} // namespace XercesXML
