#pragma once
// A document of many copies of another's members: each copy's identifiers and
// the references to them get a prefix of their own ("k<n>_"), references to
// what the members do not name (key entries) stay as they are. For documents
// large enough that a small page pool swaps their objects out.

#include <algorithm>
#include <set>
#include <string>

namespace VerdilTest {

// The members run from the first member element (GML 3.2 feature member or
// the older object wrapper) to the closing tag of the root; an empty text for
// a document without members.
inline std::string Vervielfacht(std::string const& dokument, int kopien)
{
    std::size_t anfang = std::string::npos;
    for (char const* mitglied : {"<gml:featureMember", "<viakatObjekt"})
        anfang = std::min(anfang, dokument.find(mitglied));
    std::size_t const ende = dokument.rfind("</");
    if (anfang == std::string::npos || ende == std::string::npos || ende < anfang || dokument.find('~') != std::string::npos)
        return std::string();
    std::string muster = dokument.substr(anfang, ende - anfang);
    std::set<std::string> ids;
    std::string const id = "gml:id=\"", verweis = "xlink:href=\"#";
    for (std::size_t i = muster.find(id); i != std::string::npos; i = muster.find(id, i + 1))
        ids.insert(muster.substr(i + id.size(), muster.find('"', i + id.size()) - i - id.size()));
    // "~" marks where a copy's prefix goes.
    for (std::size_t i = muster.find(id); i != std::string::npos; i = muster.find(id, i))
        muster.insert(i += id.size(), 1, '~');
    for (std::size_t i = muster.find(verweis); i != std::string::npos; i = muster.find(verweis, i)) {
        i += verweis.size();
        if (ids.count(muster.substr(i, muster.find('"', i) - i)))
            muster.insert(i, 1, '~');
    }
    std::string aus = dokument.substr(0, anfang);
    for (int k = 0; k < kopien; ++k) {
        std::string const praefix = "k" + std::to_string(k) + "_";
        for (char c : muster)
            if (c == '~')
                aus += praefix;
            else
                aus += c;
    }
    return aus + dokument.substr(ende);
}

} // namespace VerdilTest
