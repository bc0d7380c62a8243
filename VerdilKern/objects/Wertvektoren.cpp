#include "objects/Wertvektoren.h"

#include "base/Blockvorrat.h"

#include <array>
#include <cstddef>
#include <new>
#include <utility>

namespace Verdil::Wertvektoren {

namespace {

static_assert(sizeof(WertType) % 8 == 0 && alignof(WertType) <= alignof(void*),
              "a vector's records follow each other in its block");

// Records are no kernel objects: their blocks take no slots of the live set.
template <std::size_t N>
using Vorrat = Blockvorrat<N * sizeof(WertType), sizeof(WertType), false>;

struct Eintrag {
    void* (*hole)();
    void (*gib)(void*) noexcept;
};

template <std::size_t... I>
constexpr std::array<Eintrag, sizeof...(I)> BaueTafel(std::index_sequence<I...>)
{
    return {{{&Vorrat<I + 1>::Hole, &Vorrat<I + 1>::Gib}...}};
}

constexpr std::array<Eintrag, kVorratsgrenze> kTafel = BaueTafel(std::make_index_sequence<kVorratsgrenze>());

void* HoleSpeicher(unsigned int anzahl)
{
    if (anzahl <= kVorratsgrenze)
        return kTafel[anzahl - 1].hole();
    return ::operator new(static_cast<std::size_t>(anzahl) * sizeof(WertType));
}

void GibSpeicher(void* speicher, unsigned int anzahl) noexcept
{
    if (anzahl <= kVorratsgrenze)
        kTafel[anzahl - 1].gib(speicher);
    else
        ::operator delete(speicher);
}

} // namespace

WertType* Hole(unsigned int anzahl)
{
    if (anzahl == 0)
        anzahl = 1;
    auto* const werte = static_cast<WertType*>(HoleSpeicher(anzahl));
    // A new record cannot fail.
    for (unsigned int i = 0; i < anzahl; ++i)
        new (&werte[i]) WertType();
    return werte;
}

void Gib(WertType* werte, unsigned int anzahl) noexcept
{
    if (werte == nullptr)
        return;
    if (anzahl == 0)
        anzahl = 1;
    // Last first, as delete[] does.
    for (unsigned int i = anzahl; i > 0; --i)
        werte[i - 1].~WertType();
    GibSpeicher(werte, anzahl);
}

} // namespace Verdil::Wertvektoren
