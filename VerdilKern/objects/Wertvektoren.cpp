#include "objects/Wertvektoren.h"

#include "base/Blockvorrat.h"

#include <array>
#include <cstddef>
#include <new>
#include <utility>

namespace Verdil::Wertvektoren {

namespace {

static_assert(sizeof(WertType) % 8 == 0 && alignof(WertType) <= alignof(void*),
              "records follow each other on the live set's slots");

template <std::size_t N>
using Vorrat = Blockvorrat<N * sizeof(WertType), sizeof(WertType)>;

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
    void* speicher = HoleSpeicher(anzahl);
    auto* const werte = static_cast<WertType*>(speicher);
    // Walked by address alone: the records made are those before it.
    WertType* satz = werte;
    WertType* const ende = werte + anzahl;
    try {
        // What every record would do alike is done once, and their marks in the
        // live set are written together.
        AnyType::BeginneReihe();
        for (; satz != ende; ++satz)
            new (satz) WertType(AnyType::Reihenglied{});
        AnyType::TrageReiheEin(&werte[0].m_Wert, sizeof(WertType), anzahl);
    } catch (...) {
        while (satz != werte)
            (--satz)->~WertType();
        GibSpeicher(speicher, anzahl);
        throw;
    }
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
