#include "paging/PasSatz.h"

#include "paging/PasTexte.h"

namespace Verdil {

void PasSatzSchreiber::Bytes(void const* bytes, std::size_t anzahl)
{
    if (anzahl != 0)
        std::fwrite(bytes, 1, anzahl, m_pDatei);
}

void PasSatzSchreiber::MitLaenge(std::string const& bytes)
{
    Zahl(static_cast<uint32_t>(bytes.size()));
    Bytes(bytes.data(), bytes.size());
}

unsigned char const* PasSatzLeser::Nimm(std::size_t anzahl)
{
    std::size_t const ende = m_nPosition + anzahl;
    if (ende > m_strSatz.size()) {
        std::size_t const fehlt = ende - m_strSatz.size();
        if (fehlt > m_nVerfuegbar)
            WirfPasAbbruch(PasText::kLadenUnvollstaendig);
        std::size_t const alt = m_strSatz.size();
        m_strSatz.resize(ende);
        if (std::fread(m_strSatz.data() + alt, 1, fehlt, m_pDatei) != fehlt) {
            m_strSatz.resize(alt);
            WirfPasAbbruch(PasText::kLadenUnvollstaendig);
        }
        m_nVerfuegbar -= fehlt;
    }
    unsigned char const* bytes = Bei(m_nPosition);
    m_nPosition = ende;
    return bytes;
}

void PasSatzLeser::Ueberspringe(uint64_t anzahl)
{
    // Checked before anything is held for them.
    if (anzahl > m_strSatz.size() - m_nPosition + m_nVerfuegbar)
        WirfPasAbbruch(PasText::kLadenUnvollstaendig);
    Nimm(static_cast<std::size_t>(anzahl));
}

void PasSatzLeser::SetzePosition(std::size_t position)
{
    if (position > m_strSatz.size())
        WirfPasAbbruch(PasText::kLadenUnvollstaendig);
    m_nPosition = position;
}

void PasSatzLeser::MitLaenge(std::string& bytes)
{
    uint32_t const laenge = Zahl<uint32_t>();
    unsigned char const* anfang = Nimm(laenge);
    bytes.assign(reinterpret_cast<char const*>(anfang), laenge);
}

} // namespace Verdil
