#include "xml/SearchParameters.h"

#include "xml/Exception.h"
#include "xml/XercesXML.h"

#include <algorithm>

namespace XercesXML {

namespace {

// The encodings a name may be given in; any other enters nothing.
bool IstKodierung(int encoding)
{
    return encoding == kLocalCodePage || encoding == kUtf8;
}

// Length of a parser text up to its terminating zero; null counts as empty.
std::u16string_view Sicht(XMLCh const* s)
{
    return s ? std::u16string_view(s) : std::u16string_view();
}

} // namespace

void SearchParameters::setName(std::string const& name, int encoding)
{
    clearNames();
    addName(name, encoding);
}

void SearchParameters::setNames(std::set<std::string> const& names, int encoding)
{
    clearNames();
    for (auto const& name : names)
        addName(name, encoding);
}

void SearchParameters::setQualifiedName(std::string const& uri, std::string const& name, int encoding)
{
    clearNames();
    addQualifiedName(uri, name, encoding);
}

void SearchParameters::setQualifiedNames(std::map<std::string, std::string> const& pairs, int encoding)
{
    clearNames();
    for (auto const& [uri, name] : pairs)
        addQualifiedName(uri, name, encoding);
}

void SearchParameters::addName(std::string const& name, int encoding)
{
    if (!IstKodierung(encoding))
        return;
    std::u16string zeichen = transcodeToXMLCh(name, encoding);
    if (std::find(m_vNamen.begin(), m_vNamen.end(), zeichen) == m_vNamen.end())
        m_vNamen.push_back(std::move(zeichen));
}

void SearchParameters::addQualifiedName(std::string const& uri, std::string const& name, int encoding)
{
    if (!IstKodierung(encoding))
        return;
    std::pair<std::u16string, std::u16string> paar(transcodeToXMLCh(uri, encoding),
                                                   transcodeToXMLCh(name, encoding));
    if (std::find(m_vPaare.begin(), m_vPaare.end(), paar) == m_vPaare.end())
        m_vPaare.push_back(std::move(paar));
}

void SearchParameters::clearNames()
{
    m_vNamen.clear();
    m_vPaare.clear();
}

void SearchParameters::setEbenen(std::set<int> const& ebenen)
{
    m_vEbenen.assign(ebenen.begin(), ebenen.end());
}

void SearchParameters::clearEbenen()
{
    m_vEbenen.clear();
}

bool SearchParameters::hasName(XMLCh const* name) const
{
    auto const gesucht = Sicht(name);
    for (auto const& eintrag : m_vNamen)
        if (eintrag == gesucht)
            return true;
    return false;
}

bool SearchParameters::matchesElement(XMLCh const* uri, XMLCh const* localName) const
{
    if (hasName(localName))
        return true;
    auto const name = Sicht(localName);
    auto const raum = Sicht(uri);
    for (auto const& [paarRaum, paarName] : m_vPaare)
        if (paarName == name && paarRaum == raum)
            return true;
    return false;
}

bool SearchParameters::admitsEbene(int ebene) const
{
    return m_vEbenen.empty() || std::binary_search(m_vEbenen.begin(), m_vEbenen.end(), ebene);
}

} // namespace XercesXML
