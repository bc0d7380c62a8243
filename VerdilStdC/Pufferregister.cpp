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

bool Pufferregister::Entferne(void const* puffer, Art art, Eintrag& eintrag) noexcept
{
    Scheibe& s = ScheibeVon(puffer);
    std::lock_guard<std::mutex> sperre(s.sperre);
    auto it = s.eintraege.find(puffer);
    if (it == s.eintraege.end() || it->second.eArt != art)
        return false;
    eintrag = it->second;
    s.eintraege.erase(it);
    return true;
}

bool Pufferregister::Finde(void const* puffer, Art art, Eintrag& eintrag) noexcept
{
    Scheibe& s = ScheibeVon(puffer);
    std::lock_guard<std::mutex> sperre(s.sperre);
    auto it = s.eintraege.find(puffer);
    if (it == s.eintraege.end() || it->second.eArt != art)
        return false;
    eintrag = it->second;
    return true;
}

bool Pufferregister::SetzeBehaelter(void const* puffer, void* behaelter, void (*loesche)(void*), int code,
                                    int art) noexcept
{
    Scheibe& s = ScheibeVon(puffer);
    std::lock_guard<std::mutex> sperre(s.sperre);
    auto it = s.eintraege.find(puffer);
    if (it == s.eintraege.end() || it->second.eArt != Art::Collection || it->second.pBehaelter != nullptr)
        return false;
    it->second.pBehaelter = behaelter;
    it->second.pLoesche = loesche;
    it->second.nBehaelterCode = code;
    it->second.nBehaelterArt = art;
    return true;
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
