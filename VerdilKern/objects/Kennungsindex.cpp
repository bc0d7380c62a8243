#include "objects/Kennungsindex.h"

#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "PasIdentifizierer.h"
#include "base/TextIntern.h"
#include "platform/Tabellenspeicher.h"

#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>

namespace Verdil {

namespace {

// The characters of a narrow or wide text as they stand, never converted (a
// conversion would change the text's kind in place): f gets a string_view or
// a wstring_view. A byte text and an empty text give false without a call.
template <class F>
bool MitZeichen(Text const& text, F&& f)
{
    if (text.size() == 0)
        return false;
    switch (text.TextTyp()) {
    case Text::eString:
        f(std::string_view(*text));
        return true;
    case Text::eWString:
        f(std::wstring_view(text.w_str(), text.size()));
        return true;
    default:
        return false;
    }
}

template <class Sicht>
bool SchlichteZeichen(Sicht zeichen)
{
    for (auto z : zeichen) {
        auto const c = static_cast<std::make_unsigned_t<decltype(z)>>(z);
        if (c == 0 || c >= 0x80 || c == '?')
            return false;
    }
    return true;
}

constexpr uint64_t kEins = 0x0101010101010101ULL;
constexpr uint64_t kHoch = 0x8080808080808080ULL;

// Eight narrow characters at once: a byte with its high bit set, a zero byte
// and a '?' are found without a loop over the bytes.
bool SchlichtesWort(uint64_t w)
{
    uint64_t const frage = w ^ (kEins * static_cast<unsigned char>('?'));
    bool const null = ((w - kEins) & ~w & kHoch) != 0;
    bool const fragezeichen = ((frage - kEins) & ~frage & kHoch) != 0;
    return (w & kHoch) == 0 && !null && !fragezeichen;
}

uint64_t Falte(uint64_t h, uint64_t w)
{
    h ^= w;
    h *= 0x9E3779B97F4A7C15ULL;
    return h ^ (h >> 29);
}

// A digest of 0 would need no special care, but a well-mixed one keeps the
// slots of similar identifiers ("Typ:1", "Typ:2") apart.
uint64_t Mische(uint64_t h)
{
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    return h;
}

// The digest of narrow characters, and with pruefen whether they are plain,
// in one pass; with pruefen the digest is valid only for plain ones. The last
// one or two characters, when they are digits, keep their place: identifiers
// that differ only in a trailing number ("Typ.41", "Typ.42", made one after
// the other) lie in runs of four consecutive slots, a cache line of the table,
// so that a filling dataset reaches a new line only every few objects. The
// runs themselves are spread as any digest.
template <bool pruefen>
bool Streue(char const* zeichen, std::size_t anzahl, uint64_t& streuwert)
{
    auto ziffer = [&](std::size_t i) {
        return static_cast<unsigned>(static_cast<unsigned char>(zeichen[i])) - '0';
    };
    std::size_t kopf = anzahl;
    unsigned zahl = 0;
    if (kopf > 0 && ziffer(kopf - 1) <= 9) {
        zahl = ziffer(--kopf);
        if (kopf > 0 && ziffer(kopf - 1) <= 9)
            zahl += 10 * ziffer(--kopf);
    }
    uint64_t h = Falte(0x243F6A8885A308D3ULL, kopf);
    std::size_t i = 0;
    for (; i + 8 <= kopf; i += 8) {
        uint64_t w;
        std::memcpy(&w, zeichen + i, 8);
        if (pruefen && !SchlichtesWort(w))
            return false;
        h = Falte(h, w);
    }
    if (i < kopf) {
        // The last eight characters, overlapping the word before; a shorter
        // text is filled up with blanks, which are plain. The length is in the
        // digest either way.
        uint64_t w = kEins * static_cast<unsigned char>(' ');
        if (kopf >= 8)
            std::memcpy(&w, zeichen + kopf - 8, 8);
        else
            std::memcpy(&w, zeichen, kopf);
        if (pruefen && !SchlichtesWort(w))
            return false;
        h = Falte(h, w);
    }
    if (kopf == anzahl) {
        streuwert = Mische(h);
        return true;
    }
    uint64_t const lauf = Mische(Falte(h, (zahl >> 2) ^ (static_cast<uint64_t>(anzahl - kopf) << 59)));
    streuwert = (lauf & ~uint64_t{3}) | (zahl & 3u);
    return true;
}

// Character by character, in either width; only meaningful for plain texts,
// whose characters are the same in both. Two narrow texts, the case of every
// reader, compare as one block.
bool GleicheZeichen(Text const& a, Text const& b)
{
    if (&a == &b)
        return a.size() != 0 && a.TextTyp() != Text::eByteString;
    if (a.TextTyp() == Text::eString && b.TextTyp() == Text::eString)
        return a.size() != 0 && *a == *b;
    bool gleich = false;
    MitZeichen(a, [&](auto sa) {
        MitZeichen(b, [&](auto sb) {
            if (sa.size() != sb.size())
                return;
            for (std::size_t i = 0; i < sa.size(); ++i)
                if (static_cast<uint32_t>(sa[i]) != static_cast<uint32_t>(sb[i]))
                    return;
            gleich = true;
        });
    });
    return gleich;
}

bool GleicheHandles(uint64_t a, uint64_t b)
{
    return Datenbestand::Handleordnung::Schluessel(a) == Datenbestand::Handleordnung::Schluessel(b);
}

} // namespace

Fachobjekt* Kennungsindex::Aufgeloest(uint64_t handle)
{
    return static_cast<Fachobjekt*>(PasIdentifizierer(handle));
}

bool Kennungsindex::IstSchlicht(Text const& kennung)
{
    uint64_t streuwert;
    return Schlicht(kennung, streuwert);
}

uint64_t Kennungsindex::Streuwert(Text const& kennung)
{
    uint64_t wert = 0;
    MitZeichen(kennung, [&](auto zeichen) {
        if constexpr (std::is_same_v<decltype(zeichen), std::string_view>) {
            Streue<false>(zeichen.data(), zeichen.size(), wert);
        } else {
            // Plain characters fit a byte each: the digest of the narrow form.
            std::string schmal(zeichen.size(), '\0');
            for (std::size_t i = 0; i < zeichen.size(); ++i)
                schmal[i] = static_cast<char>(zeichen[i]);
            Streue<false>(schmal.data(), schmal.size(), wert);
        }
    });
    return wert;
}

bool Kennungsindex::Schlicht(Text const& kennung, uint64_t& streuwert)
{
    // A narrow text, as every reader gives, without the general way.
    if (kennung.TextTyp() == Text::eString) {
        // Read in place: the text's own accessors check its kind once more.
        auto const* zeichen = static_cast<std::string const*>(TextZugriff::objekt(kennung));
        return zeichen != nullptr && !zeichen->empty() &&
            Streue<true>(zeichen->data(), zeichen->size(), streuwert);
    }
    bool schlicht = false;
    MitZeichen(kennung, [&](auto zeichen) { schlicht = SchlichteZeichen(zeichen); });
    if (schlicht)
        streuwert = Streuwert(kennung);
    return schlicht;
}

template <class Passt>
std::size_t Kennungsindex::Sondiere(uint64_t streuwert, Passt passt) const
{
    if (m_nBelegt == 0)
        return npos;
    std::size_t const maske = m_nPlaetze - 1;
    for (std::size_t i = streuwert & maske;; i = (i + 1) & maske) {
        Platz const& platz = m_pPlaetze[i];
        if (platz.handle == 0)
            return npos;
        if (platz.streuwert == streuwert && passt(platz.handle))
            return i;
    }
}

std::size_t Kennungsindex::SucheEigenen(uint64_t streuwert, Text const& kennung, Fachobjekt const* objekt) const
{
    return Sondiere(streuwert, [&](uint64_t handle) {
        return GleicheHandles(handle, objekt->m_nPasNummer) && GleicheZeichen(kennung, objekt->m_strObjektId);
    });
}

Fachobjekt* Kennungsindex::SucheGleichen(uint64_t streuwert, Text const& kennung) const
{
    Fachobjekt* gefunden = nullptr;
    Sondiere(streuwert, [&](uint64_t handle) {
        Fachobjekt* objekt = Aufgeloest(handle);
        if (objekt == nullptr || !GleicheZeichen(kennung, objekt->m_strObjektId))
            return false;
        gefunden = objekt;
        return true;
    });
    return gefunden;
}

bool Kennungsindex::TrageEin(Text const& kennung, Fachobjekt const* objekt)
{
    if (objekt == nullptr || IstLeer(kennung))
        return false;
    uint64_t streuwert = 0;
    // A narrow text, as every reader gives, goes to the digest directly: it is
    // not empty.
    bool const schlicht = kennung.TextTyp() == Text::eString
        ? Streue<true>(TextZugriff::roh<std::string>(kennung).data(), TextZugriff::roh<std::string>(kennung).size(),
                       streuwert)
        : Schlicht(kennung, streuwert);
    if (!schlicht)
        return m_mapKopien.emplace(kennung, objekt->m_nPasNummer).second;
    // A text that is not the object's own identifier (or an object without a
    // handle) needs its own copy. The object's own text, as a rename enters
    // it, is its identifier: a plain text is not empty.
    // Reading another object back may swap out any that is not pinned: the
    // object entered, whose identifier the text may be, is pinned meanwhile.
    if (objekt->m_nPasNummer == 0 ||
        (&kennung != &objekt->m_strObjektId && !GleicheZeichen(kennung, objekt->m_strObjektId))) {
        FixMe const gehalten(objekt);
        if (SucheGleichen(streuwert, kennung) != nullptr)
            return false;
        return m_mapKopien.emplace(kennung, objekt->m_nPasNummer).second;
    }
    // One probe both looks for the text and finds the free slot it would take.
    std::size_t frei = npos;
    if (m_nPlaetze != 0) {
        std::size_t const maske = m_nPlaetze - 1;
        for (std::size_t i = streuwert & maske;; i = (i + 1) & maske) {
            Platz const& platz = m_pPlaetze[i];
            if (platz.handle == 0) {
                frei = i;
                break;
            }
            if (platz.streuwert == streuwert) {
                FixMe const gehalten(objekt);
                Fachobjekt* anderes = Aufgeloest(platz.handle);
                if (anderes != nullptr && GleicheZeichen(kennung, anderes->m_strObjektId))
                    return false;
            }
        }
    }
    if (!m_mapKopien.empty() && m_mapKopien.count(kennung) != 0)
        return false;
    // At most half full: every new identifier is first looked for, and a miss
    // then ends after two or three slots on average.
    if (frei == npos || 2 * (m_nBelegt + 1) > m_nPlaetze) {
        Wachse();
        Lege(m_pPlaetze.get(), m_nPlaetze, streuwert, objekt->m_nPasNummer);
    } else {
        m_pPlaetze[frei] = Platz{streuwert, objekt->m_nPasNummer};
    }
    ++m_nBelegt;
    return true;
}

Fachobjekt* Kennungsindex::Finde(Text const& kennung) const
{
    if (IstLeer(kennung))
        return nullptr;
    uint64_t streuwert = 0;
    if (Schlicht(kennung, streuwert))
        if (Fachobjekt* objekt = SucheGleichen(streuwert, kennung))
            return objekt;
    if (m_mapKopien.empty())
        return nullptr;
    auto eintrag = m_mapKopien.find(kennung);
    return eintrag == m_mapKopien.end() ? nullptr : Aufgeloest(eintrag->second);
}

bool Kennungsindex::TrageAus(Text const& kennung, Fachobjekt const* objekt)
{
    if (objekt == nullptr || IstLeer(kennung))
        return false;
    uint64_t streuwert = 0;
    if (Schlicht(kennung, streuwert)) {
        std::size_t const platz = SucheEigenen(streuwert, kennung, objekt);
        if (platz != npos) {
            Entferne(platz);
            return true;
        }
    }
    if (m_mapKopien.empty())
        return false;
    auto eintrag = m_mapKopien.find(kennung);
    if (eintrag == m_mapKopien.end() || !GleicheHandles(eintrag->second, objekt->m_nPasNummer))
        return false;
    m_mapKopien.erase(eintrag);
    return true;
}

void Kennungsindex::Tabellenfreigabe::operator()(Platz* plaetze) const noexcept
{
    Plattform::GibTabelle(plaetze, anzahl * sizeof(Platz));
}

Kennungsindex::Tabelle Kennungsindex::NeueTabelle(std::size_t anzahl)
{
    // Zeroed: every slot free.
    if (anzahl > static_cast<std::size_t>(-1) / sizeof(Platz))
        throw std::bad_alloc();
    void* block = Plattform::HoleTabelle(anzahl * sizeof(Platz));
    if (block == nullptr)
        throw std::bad_alloc();
    return Tabelle(static_cast<Platz*>(block), Tabellenfreigabe{anzahl});
}

void Kennungsindex::Leere()
{
    m_pPlaetze.reset();
    m_nPlaetze = 0;
    m_nBelegt = 0;
    m_mapKopien.clear();
}

void Kennungsindex::Lege(Platz* plaetze, std::size_t anzahl, uint64_t streuwert, uint64_t handle)
{
    std::size_t const maske = anzahl - 1;
    std::size_t i = streuwert & maske;
    while (plaetze[i].handle != 0)
        i = (i + 1) & maske;
    plaetze[i] = Platz{streuwert, handle};
}

void Kennungsindex::Entferne(std::size_t platz)
{
    // Backward shift: the entries after the gap that may not stand behind it
    // move up, so that no probe stops at the gap early and no tombstone is needed.
    std::size_t const maske = m_nPlaetze - 1;
    std::size_t luecke = platz;
    for (std::size_t i = (luecke + 1) & maske; m_pPlaetze[i].handle != 0; i = (i + 1) & maske) {
        std::size_t const heim = m_pPlaetze[i].streuwert & maske;
        // The entry may fill the gap when its home lies cyclically outside
        // (luecke, i].
        bool const zwischen = luecke <= i ? (heim > luecke && heim <= i) : (heim > luecke || heim <= i);
        if (!zwischen) {
            m_pPlaetze[luecke] = m_pPlaetze[i];
            luecke = i;
        }
    }
    m_pPlaetze[luecke] = Platz{0, 0};
    --m_nBelegt;
}

void Kennungsindex::Reserviere(std::size_t anzahl)
{
    // As TrageEin keeps it: at most half full.
    std::size_t const noetig = 2 * (m_nBelegt + anzahl);
    if (anzahl == 0 || noetig <= m_nPlaetze || noetig / 2 < anzahl)
        return;
    std::size_t plaetze = 16;
    while (plaetze < noetig && plaetze <= static_cast<std::size_t>(-1) / sizeof(Platz) / 2)
        plaetze *= 2;
    if (plaetze < noetig)
        return;
    // Only a hint: without the memory the index grows as it fills.
    try {
        Wachse(plaetze);
    } catch (std::bad_alloc const&) {
    }
}

void Kennungsindex::Wachse(std::size_t mindestens)
{
    // The new table is filled before it replaces the old one, so that a
    // failing allocation loses no entry.
    std::size_t const anzahl = mindestens > m_nPlaetze ? mindestens : m_nPlaetze == 0 ? 16 : 2 * m_nPlaetze;
    Tabelle neu = NeueTabelle(anzahl);
    for (std::size_t i = 0; i < m_nPlaetze; ++i)
        if (m_pPlaetze[i].handle != 0)
            Lege(neu.get(), anzahl, m_pPlaetze[i].streuwert, m_pPlaetze[i].handle);
    m_pPlaetze = std::move(neu);
    m_nPlaetze = anzahl;
}

} // namespace Verdil
