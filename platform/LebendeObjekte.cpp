#include "platform/LebendeObjekte.h"

#include <atomic>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <stdexcept>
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

constexpr std::size_t kWorteJeBlatt = (std::size_t{1} << kBlattBits) / 64;

struct Blatt {
    std::uint64_t worte[kWorteJeBlatt];
};

struct Tabelle {
    Blatt* blaetter[std::size_t{1} << kTabellenBits];
};

// A registered range of equal slots, one mark byte per slot (1 while the object
// at the slot's start is entered). A table entry that points to a range instead
// of a leaf carries kBereichsmarke in its lowest bit. The slot of an offset comes
// from a multiplication by the reciprocal of the stride, exact for the offsets
// and strides a range may have (offset times rounding error stays below 2^32).
struct Bereich {
    std::uintptr_t anfang;
    std::uintptr_t laenge;
    std::uint64_t kehrwert;
    std::uint64_t schritt;
    Bereich* naechster; // chain of all ranges, for GibAnzahl
    // The marks follow in the same allocation.
    std::uint8_t* Marken() { return reinterpret_cast<std::uint8_t*>(this + 1); }
};
constexpr std::uintptr_t kBereichsmarke = 1;
constexpr std::size_t kMaxBereich = std::size_t{1} << 20;
constexpr std::size_t kMaxSchritt = 4096;
static_assert(kMaxBereich * kMaxSchritt <= (std::uint64_t{1} << 32));
static_assert(LebendeObjekte::kBereichsausrichtung == std::size_t{1} << kBlattVerschiebung);

constinit std::atomic<Bereich*> g_bereiche{nullptr};

// Leaves a range took the place of; they stay reachable, like every leaf.
struct Verdraengt {
    Blatt* blatt;
    Verdraengt* naechster;
};
constinit std::atomic<Verdraengt*> g_verdraengt{nullptr};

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

std::size_t Blattindex(std::uintptr_t wert)
{
    return (wert >> kBlattVerschiebung) & ((std::size_t{1} << kTabellenBits) - 1);
}

// What the table holds for the address's leaf: a leaf, a range (tagged with
// kBereichsmarke) or nothing (0).
inline std::uintptr_t Eintrag(std::uintptr_t wert)
{
    Tabelle const* tabelle = Lade(g_wurzel[wert >> kTabellenVerschiebung]);
    if (tabelle == nullptr)
        return 0;
    return reinterpret_cast<std::uintptr_t>(Lade(tabelle->blaetter[Blattindex(wert)]));
}

inline std::uint64_t* WortIm(std::uintptr_t blatt, std::uintptr_t wert)
{
    return &reinterpret_cast<Blatt*>(blatt)->worte[(wert >> (kGranulatBits + 6)) & (kWorteJeBlatt - 1)];
}

inline Bereich* BereichIm(std::uintptr_t eintrag)
{
    return reinterpret_cast<Bereich*>(eintrag & ~kBereichsmarke);
}

// The mark of the slot that starts at the address, or null when the address is
// not a slot's start.
inline std::uint8_t* Marke(Bereich* bereich, std::uintptr_t wert)
{
    std::uintptr_t const versatz = wert - bereich->anfang;
    if (versatz >= bereich->laenge)
        return nullptr;
    std::uint64_t const platz = (versatz * bereich->kehrwert) >> 32;
    if (platz * bereich->schritt != versatz)
        return nullptr;
    return bereich->Marken() + platz;
}

std::atomic_ref<std::uint8_t> Markenref(std::uint8_t* marke)
{
    return std::atomic_ref<std::uint8_t>(*marke);
}

Tabelle* TabelleFuer(std::uintptr_t wert)
{
    Tabelle*& tabellenplatz = g_wurzel[wert >> kTabellenVerschiebung];
    Tabelle* tabelle = Lade(tabellenplatz);
    if (tabelle == nullptr) {
        tabelle = Belege(tabellenplatz, NeuerBlock<Tabelle>, [](Tabelle* t) { std::free(t); });
        if (tabelle == nullptr)
            throw std::bad_alloc();
    }
    return tabelle;
}

// Makes the leaf (and its table) where the address has neither; the entry that
// stands there then, a leaf or a range. Throws std::bad_alloc when they cannot be
// made.
[[gnu::noinline]] std::uintptr_t LegeBlattAn(std::uintptr_t wert)
{
    Blatt*& blattplatz = TabelleFuer(wert)->blaetter[Blattindex(wert)];
    Blatt* blatt = Lade(blattplatz);
    if (blatt == nullptr) {
        blatt = Belege(blattplatz, NeuerBlock<Blatt>, [](Blatt* b) { std::free(b); });
        if (blatt == nullptr)
            throw std::bad_alloc();
    }
    return reinterpret_cast<std::uintptr_t>(blatt);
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

// Inline: the facades ask this for every handle of every call.
[[gnu::always_inline]] inline bool Lebt(std::uintptr_t wert)
{
    if (!Darstellbar(wert))
        return ImNebenbuch(wert);
    std::uintptr_t const eintrag = Eintrag(wert);
    if (eintrag & kBereichsmarke) {
        std::uint8_t* marke = Marke(BereichIm(eintrag), wert);
        return marke != nullptr ? Markenref(marke).load(std::memory_order_seq_cst) != 0 : ImNebenbuch(wert);
    }
    return eintrag != 0 && (LadeWort(*WortIm(eintrag, wert)) & Bit(wert)) != 0;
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
    std::uintptr_t eintrag = Eintrag(wert);
    if (eintrag == 0)
        eintrag = LegeBlattAn(wert);
    if (eintrag & kBereichsmarke) {
        // Only the object's maker writes its mark before it is live, so a plain
        // store will do; the release orders the object's own stores before it.
        std::uint8_t* marke = Marke(BereichIm(eintrag), wert);
        if (marke == nullptr || Markenref(marke).load(std::memory_order_relaxed) != 0)
            TrageImNebenbuchEin(wert);
        else
            Markenref(marke).store(1, std::memory_order_release);
        return;
    }
    std::uint64_t const bit = Bit(wert);
    std::uint64_t const alt =
        std::atomic_ref<std::uint64_t>(*WortIm(eintrag, wert)).fetch_or(bit, std::memory_order_seq_cst);
    if (alt & bit)
        TrageImNebenbuchEin(wert);
}

void LebendeObjekte::TrageReiheEin(void const* anfang, std::size_t schritt, std::size_t anzahl)
{
    auto const wert = reinterpret_cast<std::uintptr_t>(anfang);
    if (anzahl == 0)
        return;
    std::uintptr_t const letzter = wert + schritt * (anzahl - 1);
    // The common case: all slots of one range, one after another, none entered.
    if (wert != 0 && Darstellbar(wert) && Darstellbar(letzter) && letzter >= wert) {
        std::uintptr_t const eintrag = Eintrag(wert);
        if (eintrag & kBereichsmarke) {
            Bereich* bereich = BereichIm(eintrag);
            std::uint8_t* erste = Marke(bereich, wert);
            if (erste != nullptr && schritt == bereich->schritt &&
                letzter - bereich->anfang < bereich->laenge) {
                // The marks lie side by side: four a step, as every vector of
                // records passes here.
                auto belegt = [&](std::size_t i) { return Markenref(erste + i).load(std::memory_order_relaxed); };
                auto setze = [&](std::size_t i) { Markenref(erste + i).store(1, std::memory_order_release); };
                std::uint8_t schon = 0;
                std::size_t i = 0;
                for (; i + 4 <= anzahl; i += 4)
                    schon |= belegt(i) | belegt(i + 1) | belegt(i + 2) | belegt(i + 3);
                for (; i < anzahl; ++i)
                    schon |= belegt(i);
                if (schon == 0) {
                    for (i = 0; i + 4 <= anzahl; i += 4) {
                        setze(i);
                        setze(i + 1);
                        setze(i + 2);
                        setze(i + 3);
                    }
                    for (; i < anzahl; ++i)
                        setze(i);
                    return;
                }
            }
        }
    }
    for (std::size_t i = 0; i < anzahl; ++i)
        TrageEin(reinterpret_cast<void const*>(wert + schritt * i));
}

void LebendeObjekte::Entferne(void const* adresse) noexcept
{
    auto const wert = reinterpret_cast<std::uintptr_t>(adresse);
    if (wert == 0)
        return;
    Streifen& streifen = StreifenFuer(wert);
    // A further entry goes first; the bit or mark stays for the one that remains.
    if (streifen.nebenbuch.load(std::memory_order_relaxed) != 0 && EntferneAusNebenbuch(wert))
        return;
    if (!Darstellbar(wert))
        return;
    std::uintptr_t const eintrag = Eintrag(wert);
    if (eintrag == 0)
        return;
    if (eintrag & kBereichsmarke) {
        std::uint8_t* marke = Marke(BereichIm(eintrag), wert);
        if (marke == nullptr)
            return;
        // No wait for checks: the range's memory stays readable for the
        // process (see TrageBereichEin), and the wait's fence would cost as
        // much as the atomic step the marks save.
        Markenref(marke).store(0, std::memory_order_release);
        return;
    } else {
        std::atomic_ref<std::uint64_t>(*WortIm(eintrag, wert)).fetch_and(~Bit(wert), std::memory_order_seq_cst);
    }
    // A check that began before the entry went may still read the object: wait
    // for it. One that begins later finds the entry gone.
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
            if (blatt == nullptr || (reinterpret_cast<std::uintptr_t>(blatt) & kBereichsmarke))
                continue;
            for (std::uint64_t const& wort : blatt->worte)
                summe += static_cast<std::size_t>(std::popcount(LadeWort(wort)));
        }
    }
    for (Bereich* bereich = g_bereiche.load(std::memory_order_acquire); bereich != nullptr;
         bereich = bereich->naechster)
        for (std::size_t i = 0; i < bereich->laenge / bereich->schritt; ++i)
            summe += Markenref(bereich->Marken() + i).load(std::memory_order_relaxed);
    return summe;
}

void LebendeObjekte::TrageBereichEin(void const* anfang, std::size_t schritt, std::size_t anzahl)
{
    auto const wert = reinterpret_cast<std::uintptr_t>(anfang);
    std::size_t const laenge = schritt * anzahl;
    if (wert == 0 || anzahl == 0 || schritt == 0 || schritt % 8 != 0 || schritt > kMaxSchritt ||
        anzahl > kMaxBereich / schritt || !Darstellbar(wert) || !Darstellbar(wert + laenge))
        throw std::invalid_argument("LebendeObjekte::TrageBereichEin: unpassender Bereich");
    auto* bereich = static_cast<Bereich*>(std::calloc(1, sizeof(Bereich) + anzahl));
    if (bereich == nullptr)
        throw std::bad_alloc();
    bereich->anfang = wert;
    bereich->laenge = laenge;
    bereich->schritt = schritt;
    bereich->kehrwert = ((std::uint64_t{1} << 32) + schritt - 1) / schritt;
    // Tables first, so that a failure leaves no leaf pointing to the range.
    std::uintptr_t const erstes = wert >> kBlattVerschiebung;
    std::uintptr_t const letztes = (wert + laenge - 1) >> kBlattVerschiebung;
    try {
        for (std::uintptr_t blatt = erstes; blatt <= letztes; ++blatt)
            TabelleFuer(blatt << kBlattVerschiebung);
    } catch (...) {
        std::free(bereich);
        throw;
    }
    bereich->naechster = g_bereiche.load(std::memory_order_relaxed);
    while (!g_bereiche.compare_exchange_weak(bereich->naechster, bereich, std::memory_order_acq_rel))
        ;
    auto const markiert = reinterpret_cast<Blatt*>(reinterpret_cast<std::uintptr_t>(bereich) | kBereichsmarke);
    for (std::uintptr_t blatt = erstes; blatt <= letztes; ++blatt) {
        std::uintptr_t const adresse = blatt << kBlattVerschiebung;
        Blatt*& platz = TabelleFuer(adresse)->blaetter[Blattindex(adresse)];
        Blatt* alt = std::atomic_ref<Blatt*>(platz).exchange(markiert, std::memory_order_acq_rel);
        // A leaf of addresses that held objects before the memory became the
        // range's: readers may still hold it, so it stays, reachable.
        if (alt != nullptr && !(reinterpret_cast<std::uintptr_t>(alt) & kBereichsmarke)) {
            auto* verdraengt = static_cast<Verdraengt*>(std::malloc(sizeof(Verdraengt)));
            if (verdraengt == nullptr)
                continue; // then it is lost, which only a leak checker minds
            verdraengt->blatt = alt;
            verdraengt->naechster = g_verdraengt.load(std::memory_order_relaxed);
            while (!g_verdraengt.compare_exchange_weak(verdraengt->naechster, verdraengt,
                                                       std::memory_order_acq_rel))
                ;
        }
    }
}

} // namespace Verdil::Plattform
