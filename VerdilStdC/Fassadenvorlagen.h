#pragma once
// The templates behind the element arrays and the bound pairs that both facades
// fill alike, each with its own conversion of an element. Included only by the
// facades' own sources that instantiate them (AnyTypeFunktionen.cpp,
// StdCVerpackung.cpp and their COM twins), not by the generated functions.

#include "AnyType.h"
#include "Liste.h"
#include "PasIdentifizierer.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace Verdil::Fassade {

// Every element of the value, in its order, handed to schreibe(i, element): the
// kernel fills a temporary array of T first, so that a value of another type is
// refused before anything is written; then the elements go from the last to the
// first. References are resolved into the array one by one: the hold scope
// keeps every object the store hands out meanwhile until the array is written,
// or a later resolution could swap out an earlier one.
template <class T, class Schreibe>
void GibAlleRueckwaerts(AnyType const& wert, Schreibe&& schreibe)
{
    struct Ohne {};
    [[maybe_unused]] std::conditional_t<std::is_same_v<T, Fachobjekt*>, PasHaltebereich, Ohne> halt;
    unsigned int const anzahl = wert.GibAnzahl();
    std::unique_ptr<T[]> werte(new T[anzahl]);
    wert.GibAlle<T>(werte.get());
    for (unsigned int i = anzahl; i-- > 0;)
        schreibe(i, werte[i]);
}

// A pair (cardinality, or a bound and its exclusive flag) as the two-element list
// both facades hand it out as: of the type the code names (12 double, 13 float, 21
// UINT64, any other int), the first member first, a flag as 1 or 0. The list goes
// to packe, whose result is returned.
template <class A, class B, class Packe>
auto MitPaarliste(int code, std::pair<A, B> const& paar, Packe&& packe)
{
    auto mit = [&](auto muster) {
        using W = decltype(muster);
        Liste<W> liste;
        liste.push_back(static_cast<W>(paar.first));
        liste.push_back(static_cast<W>(paar.second));
        return packe(liste);
    };
    switch (code) {
    case 12: return mit(double{});
    case 13: return mit(float{});
    case 21: return mit(static_cast<unsigned long long>(0));
    default: return mit(int{});
    }
}

} // namespace Verdil::Fassade
