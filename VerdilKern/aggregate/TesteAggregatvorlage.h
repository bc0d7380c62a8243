#pragma once
// A routine that walks a client container with both iterator kinds. Called once
// per container kind and element type at load with `sofort` true, when it returns
// at once: its instances are what make the kernel carry the walking members of
// Liste<T> and Menge<T> for those types, whatever its other code uses. Hidden: it
// is the kernel's own.

#include "AggregatElementtypen.h"
#include "Liste.h"
#include "Menge.h"

// The element types whose walking members the kernel carries this way, in the
// order of the chains.
#define VERDIL_AGGREGAT_VORLAGENTYPEN(X)                                                                     \
    X(int)                                                                                                   \
    X(unsigned long long)                                                                                    \
    X(bool)                                                                                                  \
    X(float)                                                                                                 \
    X(double)                                                                                                \
    X(Text)                                                                                                  \
    X(Datum)                                                                                                 \
    X(Fachobjekt*)                                                                                           \
    X(Geometrie*)                                                                                            \
    X(Binaerdaten*)                                                                                          \
    X(Koordinate)                                                                                            \
    X(Fachobjekt const*)                                                                                     \
    X(Objektart const*)                                                                                      \
    X(Eigenschaft const*)                                                                                    \
    X(AnyType const*)

namespace Verdil {

template <class C>
[[gnu::visibility("hidden")]] bool TesteAggregatvorlage(bool sofort, C* behaelter, C const* konstant)
{
    if (sofort)
        return true;

    typename C::iterator it = behaelter->begin();
    typename C::iterator ende;
    ende = behaelter->end();
    while (it != ende) {
        typename C::iterator alt = it++;
        static_cast<void>(*alt);
        static_cast<void>(alt.operator->());
    }
    typename C::iterator anfang = behaelter->begin();
    if (it != anfang) {
        --it;
        if (it != anfang)
            it--;
    }

    typename C::const_iterator cit(anfang);
    typename C::const_iterator cende = konstant->end();
    for (cit = konstant->begin(); cit != cende; ++cit) {
        static_cast<void>(*cit);
        static_cast<void>(cit.operator->());
    }
    typename C::const_iterator canfang = konstant->begin();
    while (cit != canfang) {
        typename C::const_iterator alt = cit--;
        static_cast<void>(alt);
    }
    cit = it;
    return !(cit != it);
}

// The instances whose element classes lie above the containers are built in the
// areas of those classes (VERDIL_AGGREGAT_VORLAGEN, AggregatInstanzen.h); the
// others where they are called.
#define VERDIL_AGGREGAT_VORLAGE_EXTERN(T)                                                                    \
    extern template bool TesteAggregatvorlage(bool, Liste<T>*, Liste<T> const*);                             \
    extern template bool TesteAggregatvorlage(bool, Menge<T>*, Menge<T> const*);
VERDIL_AGGREGAT_VORLAGE_EXTERN(Datum)
VERDIL_AGGREGAT_VORLAGE_EXTERN(Fachobjekt*)
VERDIL_AGGREGAT_VORLAGE_EXTERN(Geometrie*)
VERDIL_AGGREGAT_VORLAGE_EXTERN(Binaerdaten*)
VERDIL_AGGREGAT_VORLAGE_EXTERN(Koordinate)
VERDIL_AGGREGAT_VORLAGE_EXTERN(Fachobjekt const*)
VERDIL_AGGREGAT_VORLAGE_EXTERN(Objektart const*)
VERDIL_AGGREGAT_VORLAGE_EXTERN(Eigenschaft const*)
VERDIL_AGGREGAT_VORLAGE_EXTERN(AnyType const*)
#undef VERDIL_AGGREGAT_VORLAGE_EXTERN

} // namespace Verdil
