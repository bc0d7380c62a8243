#include "platform/LebendeObjekte.h"

#include <atomic>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <thread>
#include <unordered_map>

namespace Verdil::Plattform {

namespace {

// An address splits into: bits 0-2, the offset within an 8-byte granule (objects
// are 8-aligned, so a granule holds at most one live address); bits 3-13, the bit
// in a leaf (256 bytes of bits for 16 KiB of addresses); bits 14-31, the leaf in
// its table (one table for 4 GiB); bits 32-47, the table in the root. Addresses at
// or above 2^48 and those that are not 8-aligned go to the side ledger. Small
// leaves keep scattered addresses cheap; of a table only the pages in use take
// memory.
constexpr unsigned kGranulatBits = 3;
constexpr unsigned kBlattBits = 11;
constexpr unsigned kTabellenBits = 18;
constexpr unsigned kWurzelBits = 16;
constexpr unsigned kBlattVerschiebung = kGranulatBits + kBlattBits;
constexpr unsigned kTabellenVerschiebung = kBlattVerschiebung + kTabellenBits;
constexpr unsigned kAdressbits = kTabellenVerschiebung + kWurzelBits;

struct Blatt {
    std::uint64_t worte[(std::size_t{1} << kBlattBits) / 64];
};

struct Tabelle {
    Blatt* blaetter[std::size_t{1} << kTabellenBits];
};

// Constant-initialised and never destroyed, so objects made or destroyed by static
// constructors and destructors of any module find the set in place. Tables and
// leaves, once made, stay for the process: an address range that held objects once
// keeps its 1/64 of bits.
constinit Tabelle* g_wurzel[std::size_t{1} << kWurzelBits] = {};

// The side ledger: addresses the bits cannot hold, and the further entries of an
// address entered more than once (its first entry is its bit). Rare; one lock.
constinit std::mutex g_nebenbuchSperre;
constinit std::unordered_map<std::uintptr_t, std::size_t>* g_pNebenbuch = nullptr;

// Per stripe of addresses: the checks in progress (PruefeLebend) and the ledger
// entries. An address that leaves the set waits until no check of its stripe runs,
// so that a check never reads an object that is being freed; it asks the ledger
// only when its stripe has entries there. Both are read without a lock.
constexpr std::size_t kAnzahlStreifen = 64;
struct alignas(64) Streifen {
    std::atomic<unsigned int> pruefer{0};
    std::atomic<std::size_t> nebenbuch{0};
};
constinit Streifen g_streifen[kAnzahlStreifen];

bool Darstellbar(std::uintptr_t wert)
{
    return (wert >> kAdressbits) == 0 && (wert & ((std::uintptr_t{1} << kGranulatBits) - 1)) == 0;
}

std::uint64_t Bit(std::uintptr_t wert)
{
    return std::uint64_t{1} << ((wert >> kGranulatBits) & 63);
}

Streifen& StreifenFuer(std::uintptr_t wert)
{
    return g_streifen[(wert >> kGranulatBits) % kAnzahlStreifen];
}

template <class T>
T* Lade(T* const& platz)
{
    return std::atomic_ref<T*>(const_cast<T*&>(platz)).load(std::memory_order_acquire);
}

std::uint64_t LadeWort(std::uint64_t const& wort)
{
    return std::atomic_ref<std::uint64_t>(const_cast<std::uint64_t&>(wort)).load(std::memory_order_seq_cst);
}

// Puts a new zeroed block into the place unless another thread was first; the
// block in the place either way. Null when the memory cannot be had.
template <class T, class Neu, class Frei>
T* Belege(T*& platz, Neu neu, Frei frei)
{
    T* block = neu();
    if (block == nullptr)
        return nullptr;
    T* erwartet = nullptr;
    if (std::atomic_ref<T*>(platz).compare_exchange_strong(erwartet, block, std::memory_order_acq_rel))
        return block;
    frei(block);
    return erwartet;
}

// A zeroed block from the heap. A table is large enough for malloc to map it on its
// own, zeroed by the system page by page as it is touched.
template <class T>
T* NeuerBlock()
{
    return static_cast<T*>(std::calloc(1, sizeof(T)));
}

// The word of the address's bit when its leaf exists, else null.
inline std::uint64_t* Wort(std::uintptr_t wert)
{
    Tabelle const* tabelle = Lade(g_wurzel[wert >> kTabellenVerschiebung]);
    if (tabelle == nullptr)
        return nullptr;
    Blatt* blatt =
        Lade(tabelle->blaetter[(wert >> kBlattVerschiebung) & ((std::size_t{1} << kTabellenBits) - 1)]);
    if (blatt == nullptr)
        return nullptr;
    return &blatt->worte[(wert >> (kGranulatBits + 6)) & (std::size(blatt->worte) - 1)];
}

// The same, making the leaf and its table first where they are missing. Throws
// std::bad_alloc when they cannot be made.
[[gnu::noinline]] std::uint64_t* LegeWortAn(std::uintptr_t wert)
{
    Tabelle*& tabellenplatz = g_wurzel[wert >> kTabellenVerschiebung];
    Tabelle* tabelle = Lade(tabellenplatz);
    if (tabelle == nullptr) {
        tabelle = Belege(tabellenplatz, NeuerBlock<Tabelle>, [](Tabelle* t) { std::free(t); });
        if (tabelle == nullptr)
            throw std::bad_alloc();
    }
    Blatt*& blattplatz =
        tabelle->blaetter[(wert >> kBlattVerschiebung) & ((std::size_t{1} << kTabellenBits) - 1)];
    if (Lade(blattplatz) == nullptr) {
        Blatt* blatt = Belege(blattplatz, NeuerBlock<Blatt>, [](Blatt* b) { std::free(b); });
        if (blatt == nullptr)
            throw std::bad_alloc();
    }
    return Wort(wert);
}

bool BitGesetzt(std::uintptr_t wert)
{
    std::uint64_t* wort = Wort(wert);
    return wort != nullptr && (LadeWort(*wort) & Bit(wert)) != 0;
}

[[gnu::noinline]] void TrageImNebenbuchEin(std::uintptr_t wert)
{
    std::lock_guard<std::mutex> sperre(g_nebenbuchSperre);
    if (g_pNebenbuch == nullptr)
        g_pNebenbuch = new std::unordered_map<std::uintptr_t, std::size_t>();
    ++(*g_pNebenbuch)[wert];
    StreifenFuer(wert).nebenbuch.fetch_add(1, std::memory_order_relaxed);
}

// Takes one ledger entry of the address; false when it has none.
[[gnu::noinline]] bool EntferneAusNebenbuch(std::uintptr_t wert)
{
    std::lock_guard<std::mutex> sperre(g_nebenbuchSperre);
    if (g_pNebenbuch == nullptr)
        return false;
    auto eintrag = g_pNebenbuch->find(wert);
    if (eintrag == g_pNebenbuch->end())
        return false;
    if (--eintrag->second == 0)
        g_pNebenbuch->erase(eintrag);
    StreifenFuer(wert).nebenbuch.fetch_sub(1, std::memory_order_relaxed);
    return true;
}

[[gnu::noinline]] bool ImNebenbuch(std::uintptr_t wert)
{
    if (StreifenFuer(wert).nebenbuch.load(std::memory_order_relaxed) == 0)
        return false;
    std::lock_guard<std::mutex> sperre(g_nebenbuchSperre);
    return g_pNebenbuch != nullptr && g_pNebenbuch->count(wert) != 0;
}

bool Lebt(std::uintptr_t wert)
{
    return Darstellbar(wert) ? BitGesetzt(wert) : ImNebenbuch(wert);
}

} // namespace

void LebendeObjekte::TrageEin(void const* adresse)
{
    auto const wert = reinterpret_cast<std::uintptr_t>(adresse);
    if (wert == 0)
        return;
    if (!Darstellbar(wert)) {
        TrageImNebenbuchEin(wert);
        return;
    }
    std::uint64_t* wort = Wort(wert);
    if (wort == nullptr)
        wort = LegeWortAn(wert);
    std::uint64_t const bit = Bit(wert);
    std::uint64_t const alt = std::atomic_ref<std::uint64_t>(*wort).fetch_or(bit, std::memory_order_seq_cst);
    if (alt & bit)
        TrageImNebenbuchEin(wert);
}

void LebendeObjekte::Entferne(void const* adresse) noexcept
{
    auto const wert = reinterpret_cast<std::uintptr_t>(adresse);
    if (wert == 0)
        return;
    Streifen& streifen = StreifenFuer(wert);
    // A further entry goes first; the bit stays for the one that remains.
    if (streifen.nebenbuch.load(std::memory_order_relaxed) != 0 && EntferneAusNebenbuch(wert))
        return;
    if (!Darstellbar(wert))
        return;
    std::uint64_t* wort = Wort(wert);
    if (wort == nullptr)
        return;
    std::atomic_ref<std::uint64_t>(*wort).fetch_and(~Bit(wert), std::memory_order_seq_cst);
    // A check that began before the bit went may still read the object: wait for
    // it. One that begins later finds the bit gone.
    while (streifen.pruefer.load(std::memory_order_seq_cst) != 0)
        std::this_thread::yield();
}

bool LebendeObjekte::Enthaelt(void const* adresse) noexcept
{
    auto const wert = reinterpret_cast<std::uintptr_t>(adresse);
    return wert != 0 && Lebt(wert);
}

bool LebendeObjekte::PruefeLebend(void const* adresse, bool (*pruefe)(void const*))
{
    auto const wert = reinterpret_cast<std::uintptr_t>(adresse);
    if (wert == 0)
        return false;
    std::atomic<unsigned int>& pruefer = StreifenFuer(wert).pruefer;
    pruefer.fetch_add(1, std::memory_order_seq_cst);
    struct Abmeldung {
        std::atomic<unsigned int>& pruefer;
        ~Abmeldung() { pruefer.fetch_sub(1, std::memory_order_release); }
    } abmeldung{pruefer};
    return Lebt(wert) && (pruefe == nullptr || pruefe(adresse));
}

std::size_t LebendeObjekte::GibAnzahl() noexcept
{
    std::size_t summe = 0;
    for (Streifen const& streifen : g_streifen)
        summe += streifen.nebenbuch.load(std::memory_order_relaxed);
    for (Tabelle* const& tabellenplatz : g_wurzel) {
        Tabelle const* tabelle = Lade(tabellenplatz);
        if (tabelle == nullptr)
            continue;
        for (Blatt* const& blattplatz : tabelle->blaetter) {
            Blatt const* blatt = Lade(blattplatz);
            if (blatt == nullptr)
                continue;
            for (std::uint64_t const& wort : blatt->worte)
                summe += static_cast<std::size_t>(std::popcount(LadeWort(wort)));
        }
    }
    return summe;
}

} // namespace Verdil::Plattform
