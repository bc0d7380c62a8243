/*
 * Writes numbers and byte runs to a record and reads records back, holding what a record claims
 * against what the file can still give. Nimm moves the read position forward, and MitLaenge and
 * Ueberspringe go through it. Its bytes come from a FILE, from a descriptor by way of the
 * read-ahead m_strVorrat, or in place from a window piece. Without a window the taken bytes
 * collect in m_strSatz; with one they stay in the piece, which is why a refill starts at the
 * record's start again. Either way SetzePosition can go back to them.
 */
#include "paging/PasSatz.h"

#include "paging/PasTexte.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace Verdil {

namespace {

// Most records fit in one piece; a larger one takes what it still needs.
constexpr std::size_t kVorlesen = 4096;
// What the window reads at once: the records of many objects swapped out
// together.
constexpr std::size_t kFenster = 64 * 1024;

// Up to `anzahl` bytes from the position; fewer only where the file ends or fails.
std::size_t LiesBeiPosition(int deskriptor, char* ziel, std::size_t anzahl, uint64_t position)
{
    std::size_t gelesen = 0;
    while (gelesen < anzahl) {
        ssize_t const r =
            ::pread(deskriptor, ziel + gelesen, anzahl - gelesen, static_cast<off_t>(position + gelesen));
        // An interrupted pread has moved no byte; without the retry a signal would make a whole
        // record look cut short.
        if (r < 0 && errno == EINTR)
            continue;
        // End of file and a real error both end the loop, so the caller sees either one only as a
        // count below `anzahl`.
        if (r <= 0)
            break;
        gelesen += static_cast<std::size_t>(r);
    }
    return gelesen;
}

} // namespace

void PasSatzSchreiber::Bytes(void const* bytes, std::size_t anzahl)
{
    if (anzahl == 0)
        return;
    if (m_pSatz)
        m_pSatz->append(static_cast<char const*>(bytes), anzahl);
    else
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
    if (m_pFenster) {
        // With a window m_nVerfuegbar counts from the record's start, so it is held against the
        // end position, not against `anzahl`. The second test catches a sum that wrapped round to
        // a small number.
        if (ende > m_nVerfuegbar || ende < m_nPosition)
            WirfPasAbbruch(PasText::kLadenUnvollstaendig);
        // The piece must cover the record from its start, not just the new bytes. At position
        // 60000 a request for 10000 needs 70000 bytes, more than kFenster, and the refill reads at
        // least that many.
        if (!m_pFenster->Haelt(m_nDateiposition, m_nDateiposition + ende) && FuelleFenster(ende) < ende)
            WirfPasAbbruch(PasText::kLadenUnvollstaendig);
        // Worked out after the refill, which can move the buffer and change `anfang`.
        unsigned char const* bytes = Bei(m_nPosition);
        m_nPosition = ende;
        if (ende > m_nGenommen)
            m_nGenommen = ende;
        return bytes;
    }
    // After a step back part of the run may be here already: with 20 bytes taken and the position
    // at 12, a request for 16 fetches only the 8 missing ones.
    if (ende > m_strSatz.size()) {
        std::size_t const fehlt = ende - m_strSatz.size();
        if (fehlt > m_nVerfuegbar)
            WirfPasAbbruch(PasText::kLadenUnvollstaendig);
        std::size_t const alt = m_strSatz.size();
        m_strSatz.resize(ende);
        if (!Hole(m_strSatz.data() + alt, fehlt)) {
            // Cut back so that m_strSatz holds only bytes really taken and still agrees with
            // m_nVerfuegbar.
            m_strSatz.resize(alt);
            WirfPasAbbruch(PasText::kLadenUnvollstaendig);
        }
        m_nVerfuegbar -= fehlt;
    }
    unsigned char const* bytes = Bei(m_nPosition);
    m_nPosition = ende;
    return bytes;
}

std::size_t PasSatzLeser::Vorlesen()
{
    if (m_pFenster) {
        if (m_nVerfuegbar == 0)
            return 0;
        if (m_pFenster->Haelt(m_nDateiposition, m_nDateiposition + 1))
            return static_cast<std::size_t>(m_pFenster->anfang + m_pFenster->laenge - m_nDateiposition);
        return FuelleFenster(1);
    }
    return LiesStueck(static_cast<std::size_t>(std::min<uint64_t>(kVorlesen, m_nVerfuegbar)));
}

std::size_t PasSatzLeser::LiesStueck(std::size_t anzahl)
{
    m_strVorrat.resize(anzahl);
    m_nVorrat = 0;
    std::size_t const gelesen = LiesBeiPosition(m_nDeskriptor, m_strVorrat.data(), anzahl, m_nDateiposition);
    m_strVorrat.resize(gelesen);
    m_nDateiposition += gelesen;
    return gelesen;
}

std::size_t PasSatzLeser::FuelleFenster(std::size_t anzahl)
{
    PasLesefenster::Stueck& f = *m_pFenster;
    std::size_t const menge =
        static_cast<std::size_t>(std::min<uint64_t>(std::max(anzahl, kFenster), m_nVerfuegbar));
    // Emptied first: a failed read must not leave bytes that pass for the file's.
    f.laenge = 0;
    if (f.puffer.size() < menge)
        f.puffer.resize(menge);
    f.anfang = m_nDateiposition;
    f.laenge = LiesBeiPosition(m_nDeskriptor, f.puffer.data(), menge, m_nDateiposition);
    return f.laenge;
}

bool PasSatzLeser::Hole(char* ziel, std::size_t anzahl)
{
    if (m_nDeskriptor < 0)
        return std::fread(ziel, 1, anzahl, m_pDatei) == anzahl;
    // m_nVerfuegbar still counts the bytes copied in this call.
    uint64_t ungelesen = m_nVerfuegbar - (m_strVorrat.size() - m_nVorrat);
    // Example with a file of 10000 bytes, 4096 read ahead and 100 taken: a request for 5000 copies
    // the 3996 left over, then reads a piece of 4096 for the other 1004.
    while (anzahl > 0) {
        if (m_nVorrat == m_strVorrat.size()) {
            std::size_t const stueck =
                static_cast<std::size_t>(std::min<uint64_t>(std::max(anzahl, kVorlesen), ungelesen));
            if (stueck < anzahl || LiesStueck(stueck) < anzahl)
                return false;
            ungelesen -= m_strVorrat.size();
        }
        std::size_t const teil = std::min(anzahl, m_strVorrat.size() - m_nVorrat);
        std::memcpy(ziel, m_strVorrat.data() + m_nVorrat, teil);
        m_nVorrat += teil;
        ziel += teil;
        anzahl -= teil;
    }
    return true;
}

void PasSatzLeser::Ueberspringe(uint64_t anzahl)
{
    // Checked before anything is held for them.
    uint64_t const rest =
        m_pFenster ? m_nVerfuegbar - m_nPosition : m_strSatz.size() - m_nPosition + m_nVerfuegbar;
    if (anzahl > rest)
        WirfPasAbbruch(PasText::kLadenUnvollstaendig);
    Nimm(static_cast<std::size_t>(anzahl));
}

void PasSatzLeser::SetzePosition(std::size_t position)
{
    // A jump forward is fine as far as bytes were taken before, but not into bytes that were never
    // read.
    if (position > (m_pFenster ? m_nGenommen : m_strSatz.size()))
        WirfPasAbbruch(PasText::kLadenUnvollstaendig);
    m_nPosition = position;
}

void PasSatzLeser::MitLaenge(std::string& bytes)
{
    uint32_t const laenge = Zahl<uint32_t>();
    // Nimm checks the claimed length first, so an absurd one ends here before `bytes` grows.
    unsigned char const* anfang = Nimm(laenge);
    bytes.assign(reinterpret_cast<char const*>(anfang), laenge);
}

} // namespace Verdil
