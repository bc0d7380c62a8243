/*
 * Turns the pre-scanner's start tags into the hit list of an identifier scan. Anfang looks through
 * the attributes of each element, puts the texts of a hit into the shared text store and records
 * their offsets. Its return value tells the scanner whether the walk may go on. Between hits it
 * remembers the latest start tag without one, so the order of the calls decides what a hit reports
 * as its upper element.
 */
#include "reader/Idsammler.h"

#include "XMLAdapter.h"
#include "xml/XercesXML.h"

#include <cstring>
#include <limits>

namespace Verdil {

namespace {

// A pre-scanned value in the output encoding, as the SAX reader hands it out.
Idtreffer::Stueck LegeAusgabe(Idtreffer::Texte& texte, std::string_view utf8)
{
    // Pure ASCII goes into the store unchanged; the first byte from 0x80 on sends the whole value
    // through the conversion.
    for (char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x80)
            return texte.Lege(
                XercesXML::transcodeFromXMLCh(XercesXML::transcodeToXMLCh(utf8, XercesXML::kUtf8).c_str()));
    return texte.Lege(utf8);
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
        if (m_Suche.verweise && a.lokal == "href")
            m_Ziel.verweise.push_back(LegeAusgabe(m_Ziel.texte, a.wert));
        // No break here: the last matching attribute counts, and references behind it must still
        // be collected.
        if (Gesucht(a))
            gefunden = &a;
    }
    if (gefunden == nullptr) {
        m_strOben.assign(e.lokal);
        return PasstNoch();
    }
    if (!m_Suche.uml && e.lokal == XMLAdapter::m_stl_Node && m_strOben != m_Suche.mitglied)
        return false;
    Idtreffer::Stueck const oben = Lege(m_strOben, m_Oben);
    Idtreffer::Stueck const element = Lege(e.lokal, m_Element);
    Idtreffer::Stueck const attribut = Lege(gefunden->qname, m_Attribut);
    Idtreffer::Stueck const wert = LegeAusgabe(m_Ziel.texte, gefunden->wert);
    // References of this element are already in the list: with three before it and one href of its
    // own, verweiseBis is 4.
    m_Ziel.treffer.push_back(Idtreffer::Treffer{oben, element, attribut, wert,
                                                static_cast<std::uint32_t>(m_Ziel.verweise.size())});
    // A hit that follows with no other start tag in between reports an empty upper name.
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
    // The map holds a URI once, so the entry found decides, even when its local name differs.
    for (auto const& [uri, lokal] : m_Paare)
        if (a.uri == uri)
            return a.lokal == lokal;
    return false;
}

Idtreffer::Stueck Idsammler::Lege(std::string_view text, Idtreffer::Stueck& zuletzt)
{
    // Most hits repeat the names of the hit before.
    if (zuletzt.laenge != text.size() || m_Ziel.Gib(zuletzt) != text)
        zuletzt = m_Ziel.texte.Lege(text);
    return zuletzt;
}

Idtreffer::Stueck Idtreffer::Texte::Lege(std::string_view text)
{
    if (text.empty())
        return Stueck{static_cast<std::uint32_t>(m_nEnde), 0};
    std::size_t const imBlock = m_nEnde % kBlock;
    // imBlock is also 0 when the last block is exactly full, where m_nEnde already points past it.
    // A text of 2.5 blocks takes three in one piece, and later texts may fill the remaining half.
    if (m_Bloecke.empty() || imBlock == 0 || imBlock + text.size() > kBlock) {
        // A fresh block, or as many as the text needs, at the next boundary.
        std::size_t const anfang = m_Bloecke.size() * kBlock;
        std::size_t const bloecke = (text.size() + kBlock - 1) / kBlock;
        m_Bloecke.reserve(m_Bloecke.size() + bloecke);
        auto* speicher = static_cast<char*>(m_pSpeicher->Hole(bloecke * kBlock));
        for (std::size_t i = 0; i < bloecke; ++i)
            m_Bloecke.push_back(speicher + i * kBlock);
        m_nEnde = anfang;
    }
    Stueck const s{static_cast<std::uint32_t>(m_nEnde), static_cast<std::uint32_t>(text.size())};
    std::memcpy(m_Bloecke[m_nEnde / kBlock] + m_nEnde % kBlock, text.data(), text.size());
    m_nEnde += text.size();
    return s;
}

bool Idsammler::PasstNoch() const
{
    // Tested after storing, so half the range is left as headroom for the texts of the next
    // element.
    return m_Ziel.texte.Ende() < std::numeric_limits<std::uint32_t>::max() / 2;
}

} // namespace Verdil
