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

std::u16string_view Sicht(XMLCh const* s)
{
    return s != nullptr ? std::u16string_view(s) : std::u16string_view();
}

} // namespace

SearchParameters::SearchParameters() = default;

SearchParameters::~SearchParameters() = default;

void SearchParameters::setName(std::string const& name, int encoding)
{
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
    std::u16string_view const n = Sicht(name);
    for (std::u16string const& eintrag : m_vNamen)
        if (eintrag == n)
            return true;
    return false;
}

bool SearchParameters::matchesElement(XMLCh const* namespaceUri, XMLCh const* localName) const
{
    if (hasName(localName))
        return true;
    std::u16string_view const uri = Sicht(namespaceUri);
    std::u16string_view const name = Sicht(localName);
    for (auto const& [u, n] : m_vPaare)
        if (u == uri && n == name)
            return true;
    return false;
}

bool SearchParameters::admitsEbene(int level) const
{
    return m_vEbenen.empty() || std::binary_search(m_vEbenen.begin(), m_vEbenen.end(), level);
}

} // namespace XercesXML
