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
    m_bFertig = stand == Vorabscanner::Gang::Stand::fertig;
    if (aufzeichnung.IstLeer())
        return false;
    ++m_nAnzahl;
    return true;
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
    if (m_nEbene == m_nKnotenebene) {
        m_nKnotenebene = -1;
        zeichen = nullptr;
        anhalten = true;
    }
}

} // namespace XercesXML
