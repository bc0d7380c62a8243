#include "aggregate/AggregatSpeicher.h"

#include "Aggregat.h"
#include "base/Blockvorrat.h"

#include <array>
#include <atomic>
#include <utility>

namespace Verdil {

namespace {

// Blocks up to this size come from the stores, in steps of eight bytes (a set
// node of a handle or number is 40 bytes, a list node of a number 24); larger
// ones from the heap. A store's smallest block holds the links of its batches.
constexpr std::size_t kSchritt = 8;
constexpr std::size_t kGrenze = 128;
constexpr std::size_t kKleinster = 3 * sizeof(void*);

template <std::size_t G>
using Vorrat = Blockvorrat<(G < kKleinster ? kKleinster : G), (G < kKleinster ? kKleinster : G), false>;

struct Eintrag {
    void* (*hole)();
    void (*gib)(void*) noexcept;
};

template <std::size_t... I>
constexpr std::array<Eintrag, sizeof...(I)> BaueTafel(std::index_sequence<I...>)
{
    return {{{&Vorrat<(I + 1) * kSchritt>::Hole, &Vorrat<(I + 1) * kSchritt>::Gib}...}};
}

constexpr std::array<Eintrag, kGrenze / kSchritt> kTafel =
    BaueTafel(std::make_index_sequence<kGrenze / kSchritt>());

// Read on every block; process-wide, as the kernel's static TLS must stay small.
constinit std::atomic<Aggregatbeobachter const*> g_pBeobachter{nullptr};

// The watcher's calls, out of line: the blocks' own path then saves no
// registers.
[[gnu::noinline, gnu::cold]] void MeldeHolen(Aggregatbeobachter const* beobachter, std::size_t groesse)
{
    beobachter->holt(groesse);
}

[[gnu::noinline, gnu::cold]] void MeldeGeben(Aggregatbeobachter const* beobachter) noexcept
{
    beobachter->gibt();
}

} // namespace

void SetzeAggregatbeobachter(Aggregatbeobachter const* beobachter) noexcept
{
    g_pBeobachter.store(beobachter, std::memory_order_release);
}

void* HoleAggregatblock(std::size_t groesse)
{
    if (Aggregatbeobachter const* b = g_pBeobachter.load(std::memory_order_acquire))
        MeldeHolen(b, groesse);
    // The nodes a load makes by the hundred thousand (list nodes of numbers,
    // set nodes of handles and numbers, set and list heads) take the store's
    // inline path; the table would call it through a pointer. Same stores;
    // the sizes are tested in the order a load asks most for them.
    if (groesse == 24)
        return Vorrat<24>::Hole();
    if (groesse == 48)
        return Vorrat<48>::Hole();
    if (groesse == 40)
        return Vorrat<40>::Hole();
    if (groesse == 0 || groesse > kGrenze)
        return ::operator new(groesse);
    return kTafel[(groesse - 1) / kSchritt].hole();
}

void GibAggregatblock(void* block, std::size_t groesse) noexcept
{
    if (block == nullptr)
        return;
    if (Aggregatbeobachter const* b = g_pBeobachter.load(std::memory_order_acquire))
        MeldeGeben(b);
    if (groesse == 24)
        return Vorrat<24>::Gib(block);
    if (groesse == 48)
        return Vorrat<48>::Gib(block);
    if (groesse == 40)
        return Vorrat<40>::Gib(block);
    if (groesse == 0 || groesse > kGrenze)
        ::operator delete(block);
    else
        kTafel[(groesse - 1) / kSchritt].gib(block);
}

} // namespace Verdil
