#pragma once
// A store of blocks of one size for the small kernel objects that are made and
// released by the million (the values). Each thread keeps its own list of free
// blocks, so that taking and giving back is a few plain loads and stores, where
// the heap would walk its bins for every block. A list that grows to a batch is
// put aside whole, and the one put aside before goes to the shared store, so
// that no list is walked; a thread without free blocks takes the batch put
// aside, then one from the shared store, before it cuts new blocks from a slab
// of its own. Slabs are cut from regions of sixteen that come from malloc and
// stay for the process, reachable from the shared store: the store keeps as many
// blocks as were ever in use at once. A first region is large enough for malloc
// to map it on its own, so that slabs leave no gaps in the heap that other
// allocations would have to work around; the further ones are huge-page chunks
// (platform/Grossseitenvorrat.h). A thread that ends hands its free blocks to the
// shared store.
//
// The threads' lists of all stores lie in one table per thread, reached through
// a single thread-local pointer: static TLS of the kernel must stay small, or the
// kernel could not be loaded with dlopen once a process has started. Each store
// takes a slot in the table on its first use.
//
// Each slab is registered with the live set as a range of slots, so that making
// and destroying an object in a block marks its slot with a plain store instead
// of an atomic step on the set's bits. A block that holds an array of objects
// of S bytes each registers slots of S bytes, so that every element starts a slot.
// A store of blocks that never hold kernel objects (Lebend false) registers none.
//
// Under AddressSanitizer and ThreadSanitizer every block comes from the heap on
// its own, so that a use after release is still found.

#include "VerdilExport.h"

#include "platform/Grossseiten.h"
#include "platform/Grossseitenvorrat.h"
#include "platform/LebendeObjekte.h"

#include <cstddef>
#include <cstdint>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <new>

VERDIL_PRIVAT_BEGINN

namespace Verdil {

// Counts one free in the figure of VerdilRoot::GibAnzahlFreigaben, for the
// classes that release their objects through a store like this one.
void ZaehleFreigabe() noexcept;

// What every store keeps per thread, in the thread's table of slots.
struct BlockFrei {
    BlockFrei* naechster;
    BlockFrei* naechsterStapel;
    std::size_t anzahl;
};
struct BlockFaden {
    BlockFrei* kopf;
    std::size_t anzahl;
    BlockFrei* beiseite; // a full batch put aside
    std::size_t beiseiteAnzahl;
    char* schnitt; // the rest of the thread's slab
    char* ende;
};
// A thread's table: the count of slots, the slots behind it.
struct BlockFadentabelle {
    std::size_t plaetze;
    BlockFaden* Faeden() noexcept { return reinterpret_cast<BlockFaden*>(this + 1); }
};
static_assert(sizeof(BlockFadentabelle) % alignof(BlockFaden) == 0);

// Hands a thread's free blocks of one store back to its shared store.
using BlockAbgabe = void (*)(BlockFaden&) noexcept;

// The calling thread's table; an empty one (no slots) before the thread's first
// block and after its end. Static TLS: one load from the thread pointer.
extern VERDIL_EXPORT __attribute__((tls_model("initial-exec"))) constinit thread_local BlockFadentabelle*
    t_blockfaeden;

// The slot of a store (1-based, 0 while it has none): takes the next free slot
// on the first call. Answers 0 when all slots are taken; the store then goes
// through its shared store only.
VERDIL_EXPORT std::size_t MeldeBlockvorrat(std::atomic<std::size_t>& platz, BlockAbgabe abgabe) noexcept;

// The calling thread's list for a slot, the table made or grown as needed;
// nullptr after the thread's end or when there is no room for the table.
VERDIL_EXPORT BlockFaden* GibBlockfaden(std::size_t platz) noexcept;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VERDIL_BLOCKVORRAT_AUS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define VERDIL_BLOCKVORRAT_AUS 1
#endif
#endif

template <std::size_t G, std::size_t S = G, bool Lebend = true>
class Blockvorrat {
    static_assert(G >= 3 * sizeof(void*) && G % alignof(void*) == 0, "a block holds the links of a batch");
    static_assert(G % S == 0 && S % 8 == 0 && S <= 4096, "the live set's slots divide a block");

public:
    // A block of G bytes (aligned as a pointer); throws std::bad_alloc.
    static void* Hole()
    {
#ifdef VERDIL_BLOCKVORRAT_AUS
        return ::operator new(G);
#else
        BlockFadentabelle* t = t_blockfaeden;
        std::size_t const platz = s_platz.load(std::memory_order_relaxed) - 1;
        if (platz < t->plaetze) {
            BlockFaden& f = t->Faeden()[platz];
            if (Frei* block = f.kopf) {
                f.kopf = block->naechster;
                --f.anzahl;
                // Blocks given back lie scattered: the next one's link is
                // fetched now, so that the next call does not wait for it.
                __builtin_prefetch(f.kopf, 1);
                return block;
            }
        }
        return HoleLangsam();
#endif
    }

    // Gives back a block that Hole handed out, on any thread.
    static void Gib(void* block) noexcept
    {
#ifdef VERDIL_BLOCKVORRAT_AUS
        ::operator delete(block);
#else
        BlockFadentabelle* t = t_blockfaeden;
        std::size_t const platz = s_platz.load(std::memory_order_relaxed) - 1;
        if (platz < t->plaetze) {
            BlockFaden& f = t->Faeden()[platz];
            if (f.anzahl + 1 < kStapel) {
                auto* frei = static_cast<Frei*>(block);
                frei->naechster = f.kopf;
                f.kopf = frei;
                ++f.anzahl;
                return;
            }
        }
        GibLangsam(block);
#endif
    }

    // Bytes of the regions taken from the heap so far.
    static std::size_t GibReserviert()
    {
        std::lock_guard<std::mutex> sperre(s_gemeinsam.sperre);
        return s_gemeinsam.reserviert;
    }

    // Bytes in blocks handed out and not given back, as the calling thread sees
    // it: the free blocks other threads keep count as handed out.
    static std::size_t GibBelegt()
    {
        std::size_t frei = 0;
        std::size_t geschnitten = 0;
        {
            std::lock_guard<std::mutex> sperre(s_gemeinsam.sperre);
            frei = s_gemeinsam.frei;
            geschnitten = s_gemeinsam.platten * kJePlatte;
        }
        BlockFadentabelle* t = t_blockfaeden;
        std::size_t const platz = s_platz.load(std::memory_order_relaxed) - 1;
        if (platz < t->plaetze) {
            BlockFaden const& f = t->Faeden()[platz];
            frei += f.anzahl + f.beiseiteAnzahl + static_cast<std::size_t>(f.ende - f.schnitt) / G;
        }
        return (geschnitten - frei) * G;
    }

private:
    // A free block; the first block of a batch in the shared store also holds
    // the next batch and the batch's count. Only these links are written into a
    // released block: a check of the live set may still read it (see
    // VerdilObjekt::IstAusnahme).
    using Frei = BlockFrei;
    struct Gemeinsam {
        std::mutex sperre;
        Frei* stapel;      // batches of free blocks
        std::size_t frei;  // blocks in them
        std::size_t platten;
        void** letztePlatte; // chain of the slabs, so that leak checkers see them reachable
        char* region;        // the next slab of the current region
        std::size_t regionRest; // slabs left in it
        std::size_t regionen;
        std::size_t reserviert; // bytes of all regions
    };
    // A thread's end: its free blocks and the rest of its slab go to the shared store.
    static void Abgabe(BlockFaden& f) noexcept
    {
        while (f.ende - f.schnitt >= static_cast<std::ptrdiff_t>(G)) {
            auto* frei = reinterpret_cast<Frei*>(f.schnitt);
            f.schnitt += G;
            frei->naechster = f.kopf;
            f.kopf = frei;
            ++f.anzahl;
        }
        std::lock_guard<std::mutex> sperre(s_gemeinsam.sperre);
        LegeAb(f.kopf, f.anzahl);
        LegeAb(f.beiseite, f.beiseiteAnzahl);
        f = BlockFaden{};
    }

    // The calling thread's list, or nullptr where the thread has none (after
    // its end, or without room for its table).
    static BlockFaden* Faden() noexcept
    {
        std::size_t platz = s_platz.load(std::memory_order_acquire);
        if (platz == 0)
            platz = MeldeBlockvorrat(s_platz, &Abgabe);
        return platz == 0 ? nullptr : GibBlockfaden(platz - 1);
    }

    static constexpr std::size_t kStapel = 1024;
    // Blocks cut from the slab in one go: about a page's worth, at least four.
    static constexpr std::size_t kSchnitt = 4096 / G < 4 ? 4 : (4096 / G > 64 ? 64 : 4096 / G);
    // Slabs are aligned so that each holds whole leaves of the live set; the
    // first word links the slabs. A region holds the slabs and the room to align
    // them, less malloc's own header, so that a mapped region takes whole pages.
    static constexpr std::size_t kPlatte = 64 * 1024;
    static constexpr std::size_t kAusrichtung = Plattform::LebendeObjekte::kBereichsausrichtung;
    static constexpr std::size_t kJePlatte = (kPlatte - sizeof(void*)) / G;
    static constexpr std::size_t kPlattenJeRegion = 16;
    static constexpr std::size_t kRegion = kPlattenJeRegion * kPlatte + kAusrichtung;
    static constexpr std::size_t kMallocKopf = 2 * sizeof(std::size_t);
    // The further regions: one huge page of slabs, aligned by their making; the
    // size of the chunks other pools give back, so that a load's later stores
    // take the pages of its earlier ones.
    static constexpr std::size_t kGrosseRegion = Plattform::kGrossseite;
    static_assert(kGrosseRegion % kPlatte == 0 && Plattform::kGrossseite % kAusrichtung == 0);
    static_assert(kPlatte % kAusrichtung == 0);

    // Puts a chain of free blocks into the shared store as one batch; under its lock.
    static void LegeAb(Frei* kopf, std::size_t anzahl)
    {
        if (kopf == nullptr)
            return;
        kopf->naechsterStapel = s_gemeinsam.stapel;
        kopf->anzahl = anzahl;
        s_gemeinsam.stapel = kopf;
        s_gemeinsam.frei += anzahl;
    }

    [[gnu::noinline]] static void* HoleLangsam()
    {
        BlockFaden* const f = Faden();
        if (f != nullptr && f->beiseite != nullptr) {
            Frei* block = f->beiseite;
            f->kopf = block->naechster;
            f->anzahl = f->beiseiteAnzahl - 1;
            f->beiseite = nullptr;
            f->beiseiteAnzahl = 0;
            return block;
        }
        {
            std::lock_guard<std::mutex> sperre(s_gemeinsam.sperre);
            if (Frei* stapel = s_gemeinsam.stapel) {
                s_gemeinsam.stapel = stapel->naechsterStapel;
                s_gemeinsam.frei -= stapel->anzahl;
                if (f != nullptr) {
                    f->kopf = stapel->naechster;
                    f->anzahl = stapel->anzahl - 1;
                    return stapel;
                }
                // Without the thread's list: one block, the rest back.
                LegeAb(stapel->naechster, stapel->anzahl - 1);
                return stapel;
            }
        }
        if (f == nullptr) {
            // Rare: a value made while the thread's own storage is gone.
            char* platte = NeuePlatte();
            std::lock_guard<std::mutex> sperre(s_gemeinsam.sperre);
            Frei* kopf = nullptr;
            for (std::size_t i = 1; i < kJePlatte; ++i) {
                auto* frei = reinterpret_cast<Frei*>(platte + i * G);
                frei->naechster = kopf;
                kopf = frei;
            }
            LegeAb(kopf, kJePlatte - 1);
            return platte;
        }
        if (f->ende - f->schnitt < static_cast<std::ptrdiff_t>(G)) {
            f->schnitt = NeuePlatte();
            f->ende = f->schnitt + kJePlatte * G;
        }
        void* block = f->schnitt;
        f->schnitt += G;
        // A store being filled would take the shared lock above for every
        // block: the next few blocks of the slab go to the thread's list at
        // once, lowest first, so that they are handed out in the same order.
        if (f->kopf == nullptr) {
            std::size_t const rest = static_cast<std::size_t>(f->ende - f->schnitt) / G;
            std::size_t const anzahl = rest < kSchnitt ? rest : kSchnitt;
            Frei* kopf = nullptr;
            for (std::size_t i = anzahl; i > 0; --i) {
                auto* frei = reinterpret_cast<Frei*>(f->schnitt + (i - 1) * G);
                frei->naechster = kopf;
                kopf = frei;
            }
            f->kopf = kopf;
            f->anzahl = anzahl;
            f->schnitt += anzahl * G;
        }
        return block;
    }

    [[gnu::noinline]] static void GibLangsam(void* block) noexcept
    {
        BlockFaden* const f = Faden();
        auto* frei = static_cast<Frei*>(block);
        if (f != nullptr) {
            // A full batch: it is put aside, the one put aside before goes to
            // the shared store.
            frei->naechster = f->kopf;
            f->kopf = frei;
            ++f->anzahl;
            if (f->anzahl < kStapel)
                return;
            Frei* const alt = f->beiseite;
            std::size_t const altAnzahl = f->beiseiteAnzahl;
            f->beiseite = f->kopf;
            f->beiseiteAnzahl = f->anzahl;
            f->kopf = nullptr;
            f->anzahl = 0;
            if (alt == nullptr)
                return;
            std::lock_guard<std::mutex> sperre(s_gemeinsam.sperre);
            LegeAb(alt, altAnzahl);
            return;
        }
        frei->naechster = nullptr;
        std::lock_guard<std::mutex> sperre(s_gemeinsam.sperre);
        LegeAb(frei, 1);
    }

    // A new slab, registered with the live set and entered in the chain; its
    // blocks start behind the link word.
    static char* NeuePlatte()
    {
        std::lock_guard<std::mutex> sperre(s_gemeinsam.sperre);
        if (s_gemeinsam.regionRest == 0) {
            // A store that outgrew its first region is being filled in bulk
            // (a load): its further regions are huge pages, which cost one
            // page fault per 2 MiB instead of one per 4 KiB.
            if (s_gemeinsam.regionen != 0) {
                if (void* gross = Plattform::Grossseitenvorrat::Hole(kGrosseRegion, false)) {
                    s_gemeinsam.region = static_cast<char*>(gross);
                    s_gemeinsam.regionRest = kGrosseRegion / kPlatte;
                    s_gemeinsam.reserviert += kGrosseRegion;
                }
            }
            if (s_gemeinsam.regionRest == 0) {
                auto const roh = reinterpret_cast<std::uintptr_t>(std::malloc(kRegion - kMallocKopf));
                if (roh == 0)
                    throw std::bad_alloc();
                s_gemeinsam.region = reinterpret_cast<char*>((roh + kAusrichtung - 1) & ~(kAusrichtung - 1));
                s_gemeinsam.regionRest = kPlattenJeRegion;
                s_gemeinsam.reserviert += kRegion;
            }
            ++s_gemeinsam.regionen;
        }
        void** platte = reinterpret_cast<void**>(s_gemeinsam.region);
        // On a failure the slab stays the region's next.
        if constexpr (Lebend)
            Plattform::LebendeObjekte::TrageBereichEin(platte + 1, S, kJePlatte * (G / S));
        s_gemeinsam.region += kPlatte;
        --s_gemeinsam.regionRest;
        *platte = s_gemeinsam.letztePlatte;
        s_gemeinsam.letztePlatte = platte;
        ++s_gemeinsam.platten;
        return reinterpret_cast<char*>(platte + 1);
    }

    // The store's slot in the threads' tables, 1-based; 0 until its first use.
    static constinit inline std::atomic<std::size_t> s_platz{0};
    static constinit Gemeinsam s_gemeinsam;
};

template <std::size_t G, std::size_t S, bool Lebend>
constinit typename Blockvorrat<G, S, Lebend>::Gemeinsam Blockvorrat<G, S, Lebend>::s_gemeinsam{};

// The class-wide operator new and delete of a kernel class T whose objects come
// from a store of their own size; a derived class of another size goes through
// those of Basis. A release counts in GibAnzahlFreigaben as Basis counts it.
template <class T, class Basis>
struct Klassenvorrat {
    static void* Hole(std::size_t groesse)
    {
        return groesse == sizeof(T) ? Blockvorrat<sizeof(T)>::Hole() : Basis::operator new(groesse);
    }
    static void Gib(void* adresse, std::size_t groesse) noexcept
    {
        if (adresse == nullptr)
            return;
        if (groesse != sizeof(T))
            return Basis::operator delete(adresse);
        ZaehleFreigabe();
        Blockvorrat<sizeof(T)>::Gib(adresse);
    }
};

} // namespace Verdil

VERDIL_PRIVAT_ENDE
