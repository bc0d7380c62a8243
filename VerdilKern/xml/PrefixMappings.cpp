/*
 * Keeps prefix declarations as a list in which a later entry hides an earlier one of the same
 * prefix, so that removing an inner declaration uncovers the outer one.
 */
#include "xml/PrefixMappings.h"

#include "xml/Exception.h"
#include "xml/XercesXML.h"

namespace XercesXML {

namespace {

std::u16string Kopie(XMLCh const* s)
{
    // Constructing a string from a null pointer is undefined, hence the test.
    return s ? std::u16string(s) : std::u16string();
}

} // namespace

void PrefixMappings::add(XMLCh const* prefix, XMLCh const* uri)
{
    m_vPaare.emplace_back(Kopie(prefix), Kopie(uri));
}

bool PrefixMappings::remove(XMLCh const* prefix)
{
    std::u16string_view const gesucht = prefix ? std::u16string_view(prefix) : std::u16string_view();
    for (auto it = m_vPaare.rbegin(); it != m_vPaare.rend(); ++it) {
        if (it->first == gesucht) {
            // The base of a reverse iterator points one element further on. With three entries and
            // a hit at index 1, it.base() is index 2 and std::next(it).base() is index 1, the
            // entry to erase.
            m_vPaare.erase(std::next(it).base());
            return true;
        }
    }
    return false;
}

std::map<std::u16string, std::u16string> PrefixMappings::getInScope() const
{
    std::map<std::u16string, std::u16string> innerste;
    // Later entries overwrite earlier ones, which leaves the innermost URI for each prefix.
    for (auto const& [praefix, uri] : m_vPaare)
        innerste[praefix] = uri;
    return innerste;
}

void PrefixMappings::getNamespaces(std::vector<std::string>& prefixes, std::vector<std::string>& uris) const
{
    prefixes.clear();
    uris.clear();
    for (auto const& [praefix, uri] : getInScope()) {
        prefixes.push_back(transcodeFromXMLCh(praefix.c_str()));
        uris.push_back(transcodeFromXMLCh(uri.c_str()));
    }
}

} // namespace XercesXML
