#include "platform/LebendeObjekte.h"

#include <cstdint>
#include <mutex>
#include <new>

namespace Verdil::Plattform {

namespace {

constexpr std::size_t kAnzahlSplitter = 128;   // a power of two
constexpr std::size_t kMindestkapazitaet = 64;

// One shard: an open-addressing table with linear probing; 0 marks a free slot
// (null is never entered). Removal shifts the following run back, so no
// tombstones build up under the steady making and destroying of objects.
struct alignas(64) Splitter {
    std::mutex sperre;
    std::uintptr_t* plaetze = nullptr;
    std::size_t kapazitaet = 0;
    std::size_t anzahl = 0;
};

// Constant-initialised and never destroyed, so objects made or destroyed by
// static constructors and destructors of any module find the set in place.
constinit Splitter g_splitter[kAnzahlSplitter];

inline uint64_t Mische(std::uintptr_t adresse) {
    uint64_t h = static_cast<uint64_t>(adresse);
    h ^= h >> 30;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 27;
    h *= 0x94D049BB133111EBull;
    h ^= h >> 31;
    return h;
}

inline Splitter& SplitterFuer(uint64_t h) {
    return g_splitter[(h >> 57) & (kAnzahlSplitter - 1)];
}

inline std::size_t Heimat(std::uintptr_t wert, std::size_t maske) {
    return static_cast<std::size_t>(Mische(wert)) & maske;
}

void Setze(std::uintptr_t* plaetze, std::size_t kapazitaet, std::uintptr_t wert) {
    std::size_t const maske = kapazitaet - 1;
    std::size_t i = Heimat(wert, maske);
    while (plaetze[i] != 0)
        i = (i + 1) & maske;
    plaetze[i] = wert;
}

// Moves the shard into a table of the new capacity; false when the memory for it
// cannot be had (the shard then stays as it is).
bool Umbaue(Splitter& s, std::size_t neueKapazitaet) {
    auto* neu = new (std::nothrow) std::uintptr_t[neueKapazitaet]();
    if (neu == nullptr)
        return false;
    for (std::size_t i = 0; i < s.kapazitaet; ++i)
        if (s.plaetze[i] != 0)
            Setze(neu, neueKapazitaet, s.plaetze[i]);
    delete[] s.plaetze;
    s.plaetze = neu;
    s.kapazitaet = neueKapazitaet;
    return true;
}

// Slot of the value, or the capacity when it is absent.
std::size_t Finde(Splitter const& s, std::uintptr_t wert) {
    if (s.anzahl == 0)
        return s.kapazitaet;
    std::size_t const maske = s.kapazitaet - 1;
    for (std::size_t i = Heimat(wert, maske);; i = (i + 1) & maske) {
        if (s.plaetze[i] == wert)
            return i;
        if (s.plaetze[i] == 0)
            return s.kapazitaet;
    }
}

} // namespace

void LebendeObjekte::TrageEin(void const* adresse) {
    auto const wert = reinterpret_cast<std::uintptr_t>(adresse);
    if (wert == 0)
        return;
    Splitter& s = SplitterFuer(Mische(wert));
    std::lock_guard<std::mutex> sperre(s.sperre);
    // Grow at a load of 70 %, so that probe runs stay short.
    if ((s.anzahl + 1) * 10 > s.kapazitaet * 7) {
        std::size_t const neu = s.kapazitaet == 0 ? kMindestkapazitaet : s.kapazitaet * 2;
        if (!Umbaue(s, neu))
            throw std::bad_alloc();
    }
    Setze(s.plaetze, s.kapazitaet, wert);
    ++s.anzahl;
}

void LebendeObjekte::Entferne(void const* adresse) noexcept {
    auto const wert = reinterpret_cast<std::uintptr_t>(adresse);
    if (wert == 0)
        return;
    Splitter& s = SplitterFuer(Mische(wert));
    std::lock_guard<std::mutex> sperre(s.sperre);
    std::size_t i = Finde(s, wert);
    if (i == s.kapazitaet)
        return;
    std::size_t const maske = s.kapazitaet - 1;
    // Shift back every following entry whose home lies cyclically outside (i, j].
    for (std::size_t j = i;;) {
        j = (j + 1) & maske;
        std::uintptr_t const w = s.plaetze[j];
        if (w == 0)
            break;
        std::size_t const k = Heimat(w, maske);
        bool const bleibt = i <= j ? (i < k && k <= j) : (i < k || k <= j);
        if (bleibt)
            continue;
        s.plaetze[i] = w;
        i = j;
    }
    s.plaetze[i] = 0;
    --s.anzahl;
    // Give memory back after a wave of objects has gone.
    if (s.kapazitaet > kMindestkapazitaet && s.anzahl * 8 < s.kapazitaet)
        Umbaue(s, s.kapazitaet / 2);
}

bool LebendeObjekte::Enthaelt(void const* adresse) noexcept {
    auto const wert = reinterpret_cast<std::uintptr_t>(adresse);
    if (wert == 0)
        return false;
    Splitter& s = SplitterFuer(Mische(wert));
    std::lock_guard<std::mutex> sperre(s.sperre);
    return Finde(s, wert) != s.kapazitaet;
}

bool LebendeObjekte::PruefeLebend(void const* adresse, bool (*pruefe)(void const*)) {
    auto const wert = reinterpret_cast<std::uintptr_t>(adresse);
    if (wert == 0)
        return false;
    Splitter& s = SplitterFuer(Mische(wert));
    std::lock_guard<std::mutex> sperre(s.sperre);
    if (Finde(s, wert) == s.kapazitaet)
        return false;
    return pruefe == nullptr || pruefe(adresse);
}

std::size_t LebendeObjekte::GibAnzahl() noexcept {
    std::size_t summe = 0;
    for (Splitter& s : g_splitter) {
        std::lock_guard<std::mutex> sperre(s.sperre);
        summe += s.anzahl;
    }
    return summe;
}

} // namespace Verdil::Plattform
