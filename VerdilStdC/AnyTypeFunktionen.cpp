#include "AnyTypeFunktionen.h"

#include "AnyType.h"
#include "Ausnahmen.h"
#include "Binaerdaten.h"
#include "Datum.h"
#include "Fassadenvorlagen.h"
#include "Fachobjekt.h"
#include "Geometrie.h"
#include "Koordinate.h"
#include "StdCMeldungen.h"
#include "StdCRahmen.h"
#include "structured_exception.h"

#include <type_traits>

namespace Verdil::StdC {

namespace {

template <class T, class Z>
void Wandle(T const& wert, Z& ziel)
{
    if constexpr (std::is_same_v<T, bool>)
        ziel = wert ? 1 : 0;
    else if constexpr (std::is_same_v<T, Text>)
        TextAlsCText(wert, &ziel);
    else if constexpr (std::is_same_v<T, Datum> || std::is_same_v<T, Koordinate>)
        ziel = Handle(wert.Kopiere());
    else if constexpr (std::is_pointer_v<T>)
        ziel = wert != nullptr ? Handle(wert) : nullptr;
    else
        ziel = static_cast<Z>(wert);
}

} // namespace

template <class T, class Z>
void GibAlle(AnyType const* wert, Z* feld)
{
    if (feld == nullptr && wert->GibAnzahl() != 0)
        throw AbbruchFehler(Text(Meldung::kFeldNull), at_FatalerFehler, mt_abbruch, nullptr);
    Fassade::GibAlleRueckwaerts<T>(*wert, [feld](unsigned int i, T const& element) { Wandle(element, feld[i]); });
}

template void GibAlle<int, int32_t>(AnyType const*, int32_t*);
template void GibAlle<unsigned long long, uint64_t>(AnyType const*, uint64_t*);
template void GibAlle<double, double>(AnyType const*, double*);
template void GibAlle<float, float>(AnyType const*, float*);
template void GibAlle<bool, uint8_t>(AnyType const*, uint8_t*);
template void GibAlle<Text, CText*>(AnyType const*, CText**);
template void GibAlle<Fachobjekt*, void*>(AnyType const*, void**);
template void GibAlle<Datum, void*>(AnyType const*, void**);
template void GibAlle<Geometrie*, void*>(AnyType const*, void**);
template void GibAlle<Koordinate, void*>(AnyType const*, void**);
template void GibAlle<Binaerdaten*, void*>(AnyType const*, void**);

} // namespace Verdil::StdC
