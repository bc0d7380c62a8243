#include "reader/Kennungstabelle.h"

#include <cctype>
#include <cstring>
#include <new>

namespace Verdil {

namespace {

constexpr std::size_t kAnfangsslots = 1024;
// Texts go into blocks of this size; a longer one gets a block of its own.
constexpr std::size_t kTextblock = 64 * 1024;

uint32_t Nummer(uint64_t slot)
{
    return static_cast<uint32_t>(slot);
}

} // namespace

Kennungstabelle::Kennungstabelle(bool ohneFall) : m_bOhneFall(ohneFall), m_vSlots(kAnfangsslots, 0)
{
    while ((std::size_t(1) << m_nBits) < kAnfangsslots)
        ++m_nBits;
    // Folded once: the digest must fold as the comparison without letter case
    // does, and a call into the locale per byte would cost more than the rest.
    for (int c = 0; c < 256; ++c)
        m_Faltung[static_cast<std::size_t>(c)] = static_cast<unsigned char>(std::tolower(c));
}

Kennungstabelle::~Kennungstabelle()
{
    for (Eintrag* block : m_vEintragsbloecke)
        for (std::size_t i = 0; i < kEintragsblock; ++i)
            block[i].~Eintrag();
}

std::size_t Kennungstabelle::Anfang(uint32_t oben) const
{
    // Fibonacci hashing of the half the slot keeps, so that growing the
    // table reads the slots alone.
    return static_cast<std::size_t>((static_cast<uint64_t>(oben) * 0x9E3779B97F4A7C15ull) >> (64 - m_nBits));
}

uint64_t Kennungstabelle::Digest(std::string_view id) const
{
    uint64_t h = 14695981039346656037ull;
    for (char c : id) {
        h ^= m_Faltung[static_cast<unsigned char>(c)];
        h *= 1099511628211ull;
    }
    // FNV mixes its last bytes into the low bits only weakly; the slot number
    // comes from them, the confirmation from the high half.
    h ^= h >> 29;
    h *= 0xbf58476d1ce4e5b9ull;
    h ^= h >> 32;
    return h;
}

bool Kennungstabelle::Gleich(Eintrag const& eintrag, std::string_view id) const
{
    if (eintrag.laenge != id.size())
        return false;
    if (!m_bOhneFall)
        return std::memcmp(eintrag.text, id.data(), id.size()) == 0;
    for (std::size_t i = 0; i < id.size(); ++i)
        if (m_Faltung[static_cast<unsigned char>(eintrag.text[i])] !=
            m_Faltung[static_cast<unsigned char>(id[i])])
            return false;
    return true;
}

std::size_t Kennungstabelle::Slot(std::string_view id, uint64_t digest) const
{
    std::size_t const maske = m_vSlots.size() - 1;
    uint32_t const oben = static_cast<uint32_t>(digest >> 32);
    for (std::size_t s = Anfang(oben);; s = (s + 1) & maske) {
        uint64_t const slot = m_vSlots[s];
        uint32_t const nummer = Nummer(slot);
        if (nummer == 0)
            return s;
        if (nummer != kEntfernt && static_cast<uint32_t>(slot >> 32) == oben && Gleich(Platz(nummer - 1), id))
            return s;
    }
}

Kennungstabelle::Eintrag* Kennungstabelle::Suche(std::string_view id)
{
    uint32_t const nummer = Nummer(m_vSlots[Slot(id, Digest(id))]);
    return nummer != 0 ? &Platz(nummer - 1) : nullptr;
}

std::pair<Kennungstabelle::Eintrag*, bool> Kennungstabelle::Trage(std::string_view id)
{
    uint64_t const digest = Digest(id);
    std::size_t s = Slot(id, digest);
    if (uint32_t const nummer = Nummer(m_vSlots[s]); nummer != 0)
        return {&Platz(nummer - 1), false};
    // At most half the slots taken, removed ones included: runs stay short.
    if ((m_nEintraege + m_nEntfernt + 1) * 2 > m_vSlots.size()) {
        Vergroessere();
        s = Slot(id, digest);
    }
    uint32_t nummer;
    if (!m_vFrei.empty()) {
        nummer = m_vFrei.back();
        m_vFrei.pop_back();
    } else {
        nummer = NeuerPlatz();
    }
    Eintrag& eintrag = Platz(nummer);
    eintrag.text = Lege(id);
    eintrag.laenge = static_cast<uint32_t>(id.size());
    m_vSlots[s] = (digest & 0xFFFFFFFF00000000ull) | (nummer + 1);
    ++m_nEintraege;
    return {&eintrag, true};
}

void Kennungstabelle::Entferne(Eintrag* eintrag)
{
    std::string_view const id = Kennung(*eintrag);
    std::size_t const s = Slot(id, Digest(id));
    uint32_t const nummer = Nummer(m_vSlots[s]);
    if (nummer == 0 || &Platz(nummer - 1) != eintrag)
        return;
    // The slot stays taken, so that the runs through it still reach what lies
    // behind it.
    m_vSlots[s] = (m_vSlots[s] & 0xFFFFFFFF00000000ull) | kEntfernt;
    *eintrag = Eintrag();
    m_vFrei.push_back(nummer - 1);
    --m_nEintraege;
    ++m_nEntfernt;
}

std::vector<std::string> Kennungstabelle::GibVorgemerkte() const
{
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < m_nEintragsplaetze; ++i)
        if (Eintrag const& eintrag = Platz(i); eintrag.vorgemerkt != nullptr)
            ids.emplace_back(Kennung(eintrag));
    return ids;
}

void Kennungstabelle::Reserviere(std::size_t anzahl)
{
    // As Trage keeps it: at most half the slots taken, removed ones included.
    std::size_t const noetig = (m_nEintraege + m_nEntfernt + anzahl) * 2;
    if (noetig <= m_vSlots.size())
        return;
    std::size_t groesse = m_vSlots.size();
    while (groesse < noetig)
        groesse *= 2;
    Vergroessere(groesse);
}

void Kennungstabelle::Vergroessere(std::size_t mindestens)
{
    std::size_t groesse = m_vSlots.size();
    while ((m_nEintraege + 1) * 2 > groesse / 2)
        groesse *= 2;
    while (groesse < mindestens)
        groesse *= 2;
    decltype(m_vSlots) alt(groesse, 0);
    alt.swap(m_vSlots);
    m_nBits = 0;
    while ((std::size_t(1) << m_nBits) < groesse)
        ++m_nBits;
    std::size_t const maske = m_vSlots.size() - 1;
    for (uint64_t slot : alt) {
        uint32_t const nummer = Nummer(slot);
        if (nummer == 0 || nummer == kEntfernt)
            continue;
        // The slot's own half of the digest places it: no entry is read.
        std::size_t s = Anfang(static_cast<uint32_t>(slot >> 32));
        while (m_vSlots[s] != 0)
            s = (s + 1) & maske;
        m_vSlots[s] = slot;
    }
    m_nEntfernt = 0;
}

uint32_t Kennungstabelle::NeuerPlatz()
{
    if (m_nEintragsplaetze == m_vEintragsbloecke.size() * kEintragsblock) {
        m_vEintragsbloecke.reserve(m_vEintragsbloecke.size() + 1);
        auto* block = static_cast<Eintrag*>(m_Speicher.Hole(kEintragsblock * sizeof(Eintrag)));
        std::size_t fertig = 0;
        try {
            for (; fertig < kEintragsblock; ++fertig)
                new (block + fertig) Eintrag();
        } catch (...) {
            // The block's memory stays with the arena.
            while (fertig > 0)
                block[--fertig].~Eintrag();
            throw;
        }
        m_vEintragsbloecke.push_back(block);
    }
    return static_cast<uint32_t>(m_nEintragsplaetze++);
}

char const* Kennungstabelle::Lege(std::string_view id)
{
    if (id.size() > kTextblock / 4) {
        auto* ziel = static_cast<char*>(m_Speicher.Hole(id.size()));
        std::memcpy(ziel, id.data(), id.size());
        return ziel;
    }
    if (m_pBlock == nullptr || m_nFreiImBlock < id.size()) {
        m_pBlock = static_cast<char*>(m_Speicher.Hole(kTextblock));
        m_nFreiImBlock = kTextblock;
    }
    char* ziel = m_pBlock + (kTextblock - m_nFreiImBlock);
    if (!id.empty())
        std::memcpy(ziel, id.data(), id.size());
    m_nFreiImBlock -= id.size();
    return ziel;
}

} // namespace Verdil
