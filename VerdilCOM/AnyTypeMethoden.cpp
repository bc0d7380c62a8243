#include "AnyTypeMethoden.h"

#include "Typabbildung.h"

#include <Binaerdaten.h>
#include <Datum.h>
#include <Fachobjekt.h>
#include "Fassadenvorlagen.h"
#include <Geometrie.h>
#include <Koordinate.h>

#include <type_traits>

namespace Verdil::COM {

namespace {

template <class T, class Z>
void Wandle(T const& wert, Z& ziel)
{
    if constexpr (std::is_same_v<T, bool>)
        ziel = AlsI4(wert);
    else if constexpr (std::is_same_v<T, Text>)
        ziel = TextAlsBSTR(wert);
    else if constexpr (std::is_same_v<T, Datum> || std::is_same_v<T, Koordinate>)
        ziel = AlsHandle(Kopie(wert));
    else if constexpr (std::is_pointer_v<T>)
        ziel = AlsHandle(wert);
    else
        ziel = static_cast<Z>(wert);
}

} // namespace

template <class T, class Z>
void GibAlle(AnyType const* wert, Z* feld)
{
    Fassade::GibAlleRueckwaerts<T>(*wert, [feld](unsigned int i, T const& element) { Wandle(element, feld[i]); });
}

template void GibAlle<int, int32_t>(AnyType const*, int32_t*);
template void GibAlle<unsigned long long, uint64_t>(AnyType const*, uint64_t*);
template void GibAlle<double, double>(AnyType const*, double*);
template void GibAlle<float, float>(AnyType const*, float*);
template void GibAlle<bool, int32_t>(AnyType const*, int32_t*);
template void GibAlle<Text, BSTR>(AnyType const*, BSTR*);
template void GibAlle<Fachobjekt*, intptr_t>(AnyType const*, intptr_t*);
template void GibAlle<Datum, intptr_t>(AnyType const*, intptr_t*);
template void GibAlle<Geometrie*, intptr_t>(AnyType const*, intptr_t*);
template void GibAlle<Koordinate, intptr_t>(AnyType const*, intptr_t*);
template void GibAlle<Binaerdaten*, intptr_t>(AnyType const*, intptr_t*);

} // namespace Verdil::COM
