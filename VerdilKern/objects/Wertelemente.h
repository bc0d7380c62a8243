#pragma once
// The elements of a property value one by one: for the transaction log, which
// records and undoes parts of values, and for the assimilation of objects,
// which compares them element by element. Private to the domain objects.

#include "AnyWert.h"
#include "Binaerdaten.h"
#include "Datum.h"
#include "Fachobjekt.h"
#include "Geometrie.h"
#include "Koordinate.h"
#include "Liste.h"
#include "Menge.h"
#include "PasIdentifizierer.h"
#include "Text.h"

#include <type_traits>

namespace Verdil::Wertelemente {

template <class E>
struct Art {
    using Typ = E;
};

// The elements of a value of that element type, in order (set order for a
// set); none for a value of another type.
template <class E>
Liste<E> Elemente(AnyWert const& wert, eTyp typ)
{
    Liste<E> elemente;
    if (wert.GibTyp() != typ || wert.IstUnbelegt())
        return elemente;
    if (wert.IstGeordnet())
        return wert.Gib<Liste<E>>();
    if (wert.IstMehrwertig()) {
        for (E const& e : wert.Gib<Menge<E>>())
            elemente.push_back(e);
    } else {
        elemente.push_back(wert.Gib<E>());
    }
    return elemente;
}

// Calls f with Art<E> for the element type of the value; false for a type
// without elements of their own (the empty type, the geometry subtype codes).
template <class F>
bool MitElementart(eTyp typ, F&& f)
{
    switch (typ) {
    case typ_integer:
        f(Art<int>{});
        return true;
    case typ_double:
        f(Art<double>{});
        return true;
    case typ_float:
        f(Art<float>{});
        return true;
    case typ_boolean:
        f(Art<bool>{});
        return true;
    case typ_datum:
        f(Art<Datum>{});
        return true;
    case typ_koordinate:
        f(Art<Koordinate>{});
        return true;
    case typ_string:
        f(Art<Text>{});
        return true;
    case typ_fachobjekt:
        f(Art<Fachobjekt*>{});
        return true;
    case typ_geometrie:
        f(Art<Geometrie*>{});
        return true;
    case typ_binaerdaten:
        f(Art<Binaerdaten*>{});
        return true;
    case typ_longinteger:
        f(Art<unsigned long long>{});
        return true;
    default:
        return false;
    }
}

// Calls f with each element of the value as a single value of its own, in
// order; references that resolve to no object are skipped. References are
// walked by identifier and resolved one at a time, each only to be taken into
// its single value: a container of the objects themselves would hold their
// addresses while reaching the next ones lets the page store swap them out.
template <class F>
void JedesElement(AnyWert const& wert, F&& f)
{
    MitElementart(wert.GibTyp(), [&](auto art) {
        using E = typename decltype(art)::Typ;
        if constexpr (std::is_same_v<E, Fachobjekt*>) {
            for (PasIdentifizierer const& h : Elemente<PasIdentifizierer>(wert, typ_fachobjekt)) {
                Fachobjekt* const objekt = h;
                if (objekt == nullptr)
                    continue;
                AnyWert einzel;
                einzel.Setze<Fachobjekt*>(objekt);
                f(static_cast<AnyWert const&>(einzel));
            }
        } else {
            for (E const& e : Elemente<E>(wert, wert.GibTyp())) {
                AnyWert einzel;
                einzel.Setze<E>(e);
                f(static_cast<AnyWert const&>(einzel));
            }
        }
    });
}

// Whether the element (a single value) counts as held by the value: by the
// value type's own equality (floating point within the precision bound),
// references by the object they name.
inline bool Enthaelt(AnyWert const& wert, AnyWert const& element)
{
    bool enthalten = false;
    MitElementart(element.GibTyp(), [&](auto art) {
        using E = typename decltype(art)::Typ;
        if constexpr (std::is_same_v<E, Fachobjekt*>) {
            PasIdentifizierer const gesucht = element.Gib<PasIdentifizierer>();
            for (PasIdentifizierer const& h : Elemente<PasIdentifizierer>(wert, typ_fachobjekt))
                enthalten = enthalten || h == gesucht;
        } else {
            enthalten = wert.GibTyp() == element.GibTyp() && wert.IstEnthalten<E>(element.Gib<E>());
        }
    });
    return enthalten;
}

} // namespace Verdil::Wertelemente
