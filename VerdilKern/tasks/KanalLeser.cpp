/*
 * Splits a byte stream into messages with a state machine kept in the object, so a marker, an id
 * or a delimiter may be cut at any byte between two calls of Lies. State 0 looks for a start, 1
 * matches the start marker, 2 collects the id's digits, 3 passes payload on and 4 holds back what
 * may be the end delimiter. Each part goes to the Ziel as soon as it is recognised; payload is not
 * collected here.
 */
#include "tasks/KanalLeser.h"

#include "Textwerkzeuge.h"
#include "tasks/Kanaltexte.h"

#include <cstring>

namespace Verdil {

namespace {

// sizeof counts the terminating null character, which is not on the wire, hence the minus one.
constexpr std::size_t kMarkenlaenge = sizeof(Kanaltext::kStartmarke) - 1;
constexpr std::size_t kEndlaenge = sizeof(Kanaltext::kEndmarke) - 1;
// The largest id of 17 digits, 99999999999999999, fits in 64 bits, so the conversion cannot
// overflow.
constexpr std::size_t kHoechstZiffern = 17;

} // namespace

std::size_t KanalLeser::Lies(char const* daten, std::size_t anzahl, Ziel& ziel)
{
    std::size_t i = 0;
    while (i < anzahl) {
        char const c = daten[i];
        switch (m_nZustand) {
        case 0:
            ++i;
            // Bytes ahead of the marker's first character are dropped and do not count in
            // m_nLaenge.
            if (c == Kanaltext::kStartmarke[0]) {
                m_nZustand = 1;
                m_nTreffer = 1;
                m_strZiffern.clear();
                m_strGehalten.clear();
                m_nKennung = 0;
                m_bFertig = false;
                m_nLaenge = 1;
                ziel.Beginn();
            }
            continue;
        case 1:
            ++i;
            ++m_nLaenge;
            if (c == Kanaltext::kStartmarke[m_nTreffer]) {
                if (++m_nTreffer == kMarkenlaenge) {
                    m_nZustand = 2;
                    m_strZiffern.clear();
                }
            } else {
                // A broken marker: the rest is read as payload of id 0.
                m_nZustand = 3;
                m_nTreffer = 0;
            }
            continue;
        case 2:
            ++i;
            ++m_nLaenge;
            if (c >= '0' && c <= '9') {
                // Digits beyond the limit only make the id invalid; keep one more.
                if (m_strZiffern.size() <= kHoechstZiffern)
                    m_strZiffern.push_back(c);
                continue;
            }
            if (!m_strZiffern.empty() && m_strZiffern.size() <= kHoechstZiffern) {
                m_nKennung = _atoNum<unsigned long long>(m_strZiffern.c_str());
                ziel.Kennung(true, m_strZiffern, m_nKennung);
            } else {
                m_nKennung = 0;
                ziel.Kennung(false, m_strZiffern, 0);
            }
            // The byte that ended the digits is used up as the separator: with "12&a=1" the id is
            // 12 and the payload starts at "a".
            m_nZustand = 3;
            m_nTreffer = 0;
            continue;
        case 3: {
            // Runs of payload go out in one piece: the delimiter's first byte is
            // the only one that needs a look.
            char const* anfang = daten + i;
            void const* fund = std::memchr(anfang, Kanaltext::kEndmarke[0], anzahl - i);
            std::size_t const lauf =
                fund != nullptr ? static_cast<std::size_t>(static_cast<char const*>(fund) - anfang) : anzahl - i;
            if (lauf > 0) {
                ziel.Nutzdaten(anfang, lauf);
                i += lauf;
                m_nLaenge += lauf;
            }
            if (fund != nullptr) {
                ++i;
                ++m_nLaenge;
                m_nZustand = 4;
                m_nTreffer = 1;
                // Held in the object because the piece may end here: after "$>V" the next call
                // goes on comparing at the fourth character.
                m_strGehalten.assign(1, Kanaltext::kEndmarke[0]);
            }
            continue;
        }
        case 4:
            ++i;
            ++m_nLaenge;
            m_strGehalten.push_back(c);
            if (c == Kanaltext::kEndmarke[m_nTreffer]) {
                if (++m_nTreffer == kEndlaenge) {
                    m_nZustand = 0;
                    m_nTreffer = 0;
                    m_strGehalten.clear();
                    m_bFertig = true;
                    ziel.Fertig();
                    // Bytes after the delimiter stay with the caller, which sees from the count
                    // where they begin. The state is 0 again, while m_bFertig and the id last
                    // until the next message starts.
                    return i;
                }
            } else {
                // Not the delimiter: what was held is payload, and this byte is not
                // looked at again as a possible start of it.
                m_nZustand = 3;
                m_nTreffer = 0;
                ziel.Nutzdaten(m_strGehalten.data(), m_strGehalten.size());
                m_strGehalten.clear();
            }
            continue;
        default:
            m_nZustand = 0;
            continue;
        }
    }
    return i;
}

} // namespace Verdil
