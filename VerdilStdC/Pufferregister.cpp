#include "Pufferregister.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <unordered_map>

namespace Verdil::StdC {

namespace {

constexpr std::size_t kAnzahlScheiben = 16;

struct Scheibe {
    std::mutex sperre;
    std::unordered_map<void const*, Pufferregister::Eintrag> eintraege;
};

// Function-local, so that the register exists before any buffer whatever the
// order in which the libraries are loaded, and never destroyed: a host may free
// its buffers from its own exit handlers.
std::array<Scheibe, kAnzahlScheiben>& Scheiben()
{
    static auto* s_pScheiben = new std::array<Scheibe, kAnzahlScheiben>();
    return *s_pScheiben;
}

Scheibe& ScheibeVon(void const* puffer)
{
    // Blocks come from malloc, 16-aligned: the bits above the alignment spread them.
    auto const adresse = reinterpret_cast<std::uintptr_t>(puffer);
    return Scheiben()[(adresse >> 4 ^ adresse >> 12) % kAnzahlScheiben];
}

} // namespace

void Pufferregister::TrageEin(void const* puffer, Art art, std::size_t groesse)
{
    Scheibe& s = ScheibeVon(puffer);
    std::lock_guard<std::mutex> sperre(s.sperre);
    Eintrag eintrag;
    eintrag.eArt = art;
    eintrag.nGroesse = groesse;
    s.eintraege[puffer] = eintrag;
}

namespace {

// The entry of a buffer of that kind under its shard's lock, handed to tu; false
// when the buffer is not registered as that kind.
template <class F>
bool MitEintrag(void const* puffer, Pufferregister::Art art, F&& tu)
{
    Scheibe& s = ScheibeVon(puffer);
    std::lock_guard<std::mutex> sperre(s.sperre);
    auto it = s.eintraege.find(puffer);
    if (it == s.eintraege.end() || it->second.eArt != art)
        return false;
    tu(s, it);
    return true;
}

} // namespace

bool Pufferregister::Entferne(void const* puffer, Art art, Eintrag& eintrag) noexcept
{
    return MitEintrag(puffer, art, [&](Scheibe& s, auto it) {
        eintrag = it->second;
        s.eintraege.erase(it);
    });
}

bool Pufferregister::Finde(void const* puffer, Art art, Eintrag& eintrag) noexcept
{
    return MitEintrag(puffer, art, [&](Scheibe&, auto it) { eintrag = it->second; });
}

bool Pufferregister::SetzeBehaelter(void const* puffer, void* behaelter, void (*loesche)(void*), int code,
                                    int art) noexcept
{
    bool gesetzt = false;
    MitEintrag(puffer, Art::Collection, [&](Scheibe&, auto it) {
        if (it->second.pBehaelter != nullptr)
            return;
        it->second.pBehaelter = behaelter;
        it->second.pLoesche = loesche;
        it->second.nBehaelterCode = code;
        it->second.nBehaelterArt = art;
        gesetzt = true;
    });
    return gesetzt;
}

std::size_t Pufferregister::GibAnzahl() noexcept
{
    std::size_t anzahl = 0;
    for (Scheibe& s : Scheiben()) {
        std::lock_guard<std::mutex> sperre(s.sperre);
        anzahl += s.eintraege.size();
    }
    return anzahl;
}

} // namespace Verdil::StdC
