/*
 * Records document members from the pre-scanner's callbacks. Naechste drives a resumable walk that
 * Ende pauses after each member; Zeichne runs the same callbacks over one place found earlier by
 * Stellensammler. While a member is being recorded, zeichen points to m_strText, so the scanner
 * fills that buffer and the callbacks flush it at each tag. m_pAufzeichnung is set just for the
 * duration of such a call.
 */
#include "xml/Vorabaufzeichner.h"

#include "xml/Aufzeichnung.h"
#include "xml/NodeHandler.h"

namespace XercesXML {

Vorabaufzeichner::Vorabaufzeichner(Vorabscanner const& scanner, std::string mitglied)
    : m_Gang(scanner, *this), m_strMitglied(std::move(mitglied))
{
}

Vorabaufzeichner::~Vorabaufzeichner() = default;

bool Vorabaufzeichner::Naechste(Aufzeichnung& aufzeichnung)
{
    aufzeichnung.Leere();
    if (m_bAufgegeben || m_bFertig)
        return false;
    m_pAufzeichnung = &aufzeichnung;
    Vorabscanner::Gang::Stand const stand = m_Gang.Weiter();
    m_pAufzeichnung = nullptr;
    if (stand == Vorabscanner::Gang::Stand::aufgegeben) {
        aufzeichnung.Leere();
        m_bAufgegeben = true;
        return false;
    }
    // If the root itself is the member, the walk can reach the end in the same call: the recording
    // is still handed out, and the next call returns false.
    m_bFertig = stand == Vorabscanner::Gang::Stand::fertig;
    if (aufzeichnung.IstLeer())
        return false;
    ++m_nAnzahl;
    return true;
}

bool Vorabaufzeichner::Zeichne(Vorabscanner::Ausschnitt& ausschnitt, Mitgliedsstellen const& stellen,
                               std::size_t stelle, Aufzeichnung& aufzeichnung)
{
    aufzeichnung.Leere();
    if (stelle >= stellen.stellen.size())
        return false;
    Mitgliedsstellen::Stelle const& s = stellen.stellen[stelle];
    if (s.kontext >= stellen.kontexte.size())
        return false;
    m_pAufzeichnung = &aufzeichnung;
    m_strText.clear();
    // Levels count from the element itself: its start tag sees 0, and the matching end tag brings
    // m_nEbene back to 0.
    m_nEbene = 0;
    m_nKnotenebene = -1;
    m_bTextGesehen = true;
    zeichen = nullptr;
    bool const ganz = ausschnitt.Durchlaufe(static_cast<std::size_t>(s.anfang), s.laenge,
                                            stellen.kontexte[s.kontext], *this);
    m_pAufzeichnung = nullptr;
    zeichen = nullptr;
    m_nKnotenebene = -1;
    if (!ganz)
        aufzeichnung.Leere();
    return ganz && !aufzeichnung.IstLeer();
}

Stellensammler::Stellensammler(std::string mitglied, std::vector<std::string> abgelehnt, Mitgliedsstellen& ziel)
    : m_strMitglied(std::move(mitglied)), m_Abgelehnt(std::move(abgelehnt)), m_Ziel(ziel)
{
}

bool Stellensammler::Anfang(Vorabscanner::Element const& element)
{
    if (m_nInnen >= 0) {
        if (element.lokal == m_strMitglied)
            m_Ziel.brauchbar = false;
        if (!m_bKindGesehen) {
            m_bKindGesehen = true;
            for (std::string const& uri : m_Abgelehnt)
                if (element.uri == uri)
                    m_Ziel.brauchbar = false;
        }
        return true;
    }
    if (element.lokal != m_strMitglied)
        return true;
    m_nInnen = element.ebene;
    m_nAnfang = element.anfang;
    m_bKindGesehen = false;
    // The number of the innermost inherited binding identifies the whole stack below it: while it
    // stays the same, the context of the last member is reused without copying. 0 stands for no
    // inherited binding.
    std::size_t const nummer = element.geerbt != 0 ? element.bindungen[element.geerbt - 1].nummer : 0;
    if (m_Ziel.kontexte.empty() || nummer != m_nKontextnummer) {
        m_nKontextnummer = nummer;
        std::vector<Vorabscanner::Namensbindung> kontext;
        kontext.reserve(element.geerbt);
        for (std::size_t i = 0; i < element.geerbt; ++i)
            kontext.push_back(Vorabscanner::Namensbindung{std::string(element.bindungen[i].praefix),
                                                          std::string(element.bindungen[i].uri)});
        // A different number can still mean equal bindings, as when each member's parent declares
        // the same prefix anew; equal neighbours share one entry.
        if (m_Ziel.kontexte.empty() || !(kontext == m_Ziel.kontexte.back()))
            m_Ziel.kontexte.push_back(std::move(kontext));
    }
    return true;
}

void Stellensammler::Ende(int ebene)
{
    if (ebene != m_nInnen)
        return;
    m_nInnen = -1;
    // hinter is the offset behind the tag being reported: an empty element of 4 bytes at offset
    // 100 gives hinter 104 and length 4.
    std::size_t const laenge = hinter - m_nAnfang;
    // Places are stored in 32 bits; a longer member makes the whole collection unusable rather
    // than being cut short.
    if (laenge > UINT32_MAX || m_Ziel.kontexte.size() > UINT32_MAX) {
        m_Ziel.brauchbar = false;
        return;
    }
    m_Ziel.stellen.push_back(Mitgliedsstellen::Stelle{m_nAnfang, static_cast<std::uint32_t>(laenge),
                                                      static_cast<std::uint32_t>(m_Ziel.kontexte.size() - 1)});
}

void Vorabaufzeichner::Spuele(bool endTag)
{
    if (m_strText.empty())
        return;
    // The SAX reader's rule, so that both record the same texts.
    if (NodeHandler::BehalteText(m_strText, endTag, m_bTextGesehen))
        m_pAufzeichnung->Text(m_strText.data(), m_strText.size());
    m_strText.clear();
}

bool Vorabaufzeichner::Anfang(Vorabscanner::Element const& element)
{
    if (element.lokal == m_strMitglied) {
        m_nKnotenebene = m_nEbene;
        zeichen = &m_strText;
    }
    if (zeichen != nullptr) {
        // The text in front of a child must be written before the child's element event, or the
        // order would change.
        Spuele(false);
        // The scanner has checked the names.
        m_pAufzeichnung->ElementGeprueft(element.uri, element.qname, element.lokal);
        for (std::size_t i = 0; i < element.anzahl; ++i) {
            Vorabscanner::Attribut const& a = element.attribute[i];
            m_pAufzeichnung->AttributGeprueft(a.uri, a.qname, a.lokal, a.wert);
        }
    }
    m_strText.clear();
    m_bTextGesehen = false;
    ++m_nEbene;
    return true;
}

void Vorabaufzeichner::Ende(int)
{
    --m_nEbene;
    if (zeichen != nullptr) {
        Spuele(true);
        m_bTextGesehen = true;
        m_pAufzeichnung->Ende();
    }
    // The level was lowered first, so it now equals the one noted at the member's start tag.
    // Clearing zeichen stops text collection until the next member.
    if (m_nEbene == m_nKnotenebene) {
        m_nKnotenebene = -1;
        zeichen = nullptr;
        anhalten = true;
    }
}

} // namespace XercesXML
