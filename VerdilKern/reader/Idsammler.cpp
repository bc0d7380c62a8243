#include "reader/Idsammler.h"

#include "XMLAdapter.h"
#include "xml/XercesXML.h"

#include <limits>

namespace Verdil {

namespace {

// A pre-scanned value in the output encoding, as the SAX reader hands it out,
// appended to the buffer.
void LegeAusgabe(std::string& puffer, std::string_view utf8)
{
    for (char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x80) {
            puffer += XercesXML::transcodeFromXMLCh(XercesXML::transcodeToXMLCh(utf8, XercesXML::kUtf8).c_str());
            return;
        }
    puffer.append(utf8);
}

} // namespace

Idsammler::Idsammler(Idsuche const& suche, std::map<std::string, std::string> const& paare, Idtreffer& ziel)
    : m_Suche(suche), m_Paare(paare), m_Ziel(ziel)
{
}

bool Idsammler::Anfang(XercesXML::Vorabscanner::Element const& e)
{
    XercesXML::Vorabscanner::Attribut const* gefunden = nullptr;
    for (std::size_t i = 0; i < e.anzahl; ++i) {
        auto const& a = e.attribute[i];
        if (m_Suche.verweise && a.lokal == "href") {
            std::size_t const anfang = m_Ziel.puffer.size();
            LegeAusgabe(m_Ziel.puffer, a.wert);
            m_Ziel.verweise.push_back(Seit(anfang));
        }
        if (Gesucht(a))
            gefunden = &a;
    }
    if (gefunden == nullptr) {
        m_strOben.assign(e.lokal);
        return PasstNoch();
    }
    if (!m_Suche.uml && e.lokal == XMLAdapter::m_stl_Node && m_strOben != m_Suche.mitglied)
        return false;
    Idtreffer::Stueck const oben = Lege(m_strOben);
    Idtreffer::Stueck const element = Lege(e.lokal);
    Idtreffer::Stueck const attribut = Lege(gefunden->qname);
    std::size_t const anfang = m_Ziel.puffer.size();
    LegeAusgabe(m_Ziel.puffer, gefunden->wert);
    m_Ziel.treffer.push_back(Idtreffer::Treffer{oben, element, attribut, Seit(anfang),
                                                static_cast<std::uint32_t>(m_Ziel.verweise.size())});
    m_strOben.clear();
    return PasstNoch();
}

bool Idsammler::Gesucht(XercesXML::Vorabscanner::Attribut const& a) const
{
    // A handful of names: compared in place, without a key built per attribute.
    for (std::string const& name : m_Suche.namen)
        if (a.qname == name)
            return true;
    if (a.uri.empty())
        return false;
    for (auto const& [uri, lokal] : m_Paare)
        if (a.uri == uri)
            return a.lokal == lokal;
    return false;
}

Idtreffer::Stueck Idsammler::Lege(std::string_view text)
{
    std::size_t const anfang = m_Ziel.puffer.size();
    m_Ziel.puffer.append(text);
    return Seit(anfang);
}

Idtreffer::Stueck Idsammler::Seit(std::size_t anfang) const
{
    return Idtreffer::Stueck{static_cast<std::uint32_t>(anfang),
                             static_cast<std::uint32_t>(m_Ziel.puffer.size() - anfang)};
}

bool Idsammler::PasstNoch() const
{
    return m_Ziel.puffer.size() < std::numeric_limits<std::uint32_t>::max() / 2;
}

} // namespace Verdil
