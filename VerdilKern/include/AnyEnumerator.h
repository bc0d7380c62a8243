#pragma once
// Value enumerator: walks the elements of one property value, a single value,
// a set (in set order) or a list (in list order), in a copy of the value that
// it keeps for itself. Changing or destroying the value afterwards changes
// nothing for the enumerator; geometry and binary values are shared, not copied.
//
// Made by AnyType::GibEnumerator<T> (or the untyped AnyType::GibEnumerator);
// owned by the caller, released with Vernichte. The concrete classes are
// AnyType::AnyIterator<T, C> (AnyIterator.h).
//
// The end of a walk is decided by the count of elements still to deliver, never
// by comparing the position with the container's end.

#include "AnyPosition.h"
#include "AnyType.h"
#include "Enumerator.h"
#include "PasIdentifizierer.h"

#include <algorithm>
#include <cstdint>

namespace Verdil {

// The element type E of the containers that a value walked as T holds: T
// itself, except for the geometry subtypes, whose sets and lists hold Geometrie*,
// and references to domain objects, which are held as their handles.
template <class T>
struct AnyElement {
    using Typ = T;
};
template <>
struct AnyElement<Fachobjekt*> {
    using Typ = PasIdentifizierer;
};
template <>
struct AnyElement<Fachobjekt const*> {
    using Typ = PasIdentifizierer;
};
template <>
struct AnyElement<GeoPunkt*> {
    using Typ = Geometrie*;
};
template <>
struct AnyElement<GeoPfad*> {
    using Typ = Geometrie*;
};
template <>
struct AnyElement<GeoLinie*> {
    using Typ = Geometrie*;
};
template <>
struct AnyElement<GeoSpline*> {
    using Typ = Geometrie*;
};
template <>
struct AnyElement<GeoKreisbogen*> {
    using Typ = Geometrie*;
};
template <>
struct AnyElement<GeoFlaeche*> {
    using Typ = Geometrie*;
};
template <>
struct AnyElement<GeoVolumen*> {
    using Typ = Geometrie*;
};

template <class T>
class AnyType::AnyEnumerator : public Enumerator {
    friend class AnyType;
    friend struct AnyEnumeratorZugriff; // the tests' access (tests/support)

public:
    using Element = typename AnyElement<T>::Typ;

    AnyEnumerator& operator=(AnyEnumerator const&) = delete;

    // The current element (a copy for Datum, Koordinate and Text; pointers stay
    // owned by the value; a reference resolved to its domain object, owned by
    // its dataset, or null when the object is gone). TypUngueltig 0xA0493001
    // for an enumerator over nothing, EndeErreicht 0xA0493002 behind the last
    // element. A geometry subtype T reads only values of code 19, its own code
    // or its multi code, and only elements of its class (TypUngueltig
    // 0xA0493003). The three give the same; none changes the enumerator.
    T GibObjekt() const;
    T operator*() const;
    T GibWert() const;

    // One element on, chosen by the recorded aggregation; at the end nothing
    // happens. The postfix form returns the enumerator after the step.
    AnyEnumerator& operator++();
    AnyEnumerator& operator++(int);

    // The type and aggregation of the walked value as text ("Liste von Integer").
    Text ZustandAlsText() const;

protected:
    // Type 10, single, with an empty own value; count and position unset.
    AnyEnumerator();
    AnyEnumerator(AnyEnumerator const&) = delete;
    // Deletes the own value; the iterator has released the position before.
    ~AnyEnumerator() override;

    // The position storage seen as a set or list position; no test: the caller
    // has looked at the aggregation.
    typename Menge<Element>::const_iterator& MengenPosition();
    typename Menge<Element>::const_iterator const& MengenPosition() const;
    typename Liste<Element>::const_iterator& ListenPosition();
    typename Liste<Element>::const_iterator const& ListenPosition() const;

    // The position storage seen as an object of type X.
    template <class X>
    X& Sicht()
    {
        return *std::launder(reinterpret_cast<X*>(m_Position));
    }
    template <class X>
    X const& Sicht() const
    {
        return *std::launder(reinterpret_cast<X const*>(m_Position));
    }

    // Room for the largest object the storage holds: a Koordinate, or a Text,
    // Datum or position where those are wider.
    static constexpr std::size_t kPositionsGroesse =
        std::max({sizeof(Koordinate), sizeof(Datum), sizeof(Text), sizeof(AnyPosition<Liste<Element>>),
                  sizeof(AnyPosition<Menge<Element>>), sizeof(Element)});

    uint32_t m_nRest;  // elements still to deliver; 0: ended
    eTyp m_eTyp;       // type code of the walked value; 10: nothing walked
    eAggreg m_eAggreg; // its aggregation
    AnyType* m_pWert;  // the own copy, owned
    // A set or list position, or a copy of the single value.
    alignas(8) unsigned char m_Position[kPositionsGroesse];
    // Whether an object lives in m_Position: the storage is raw after a failed
    // positioning, and must then be neither read nor ended.
    bool m_bPosition;
};

#define VERDIL_ANYENUMERATOR_EXTERN(T) extern template class AnyType::AnyEnumerator<T>;
VERDIL_ANYENUMERATOR_EXTERN(int)
VERDIL_ANYENUMERATOR_EXTERN(double)
VERDIL_ANYENUMERATOR_EXTERN(float)
VERDIL_ANYENUMERATOR_EXTERN(bool)
VERDIL_ANYENUMERATOR_EXTERN(unsigned long long)
VERDIL_ANYENUMERATOR_EXTERN(Text)
VERDIL_ANYENUMERATOR_EXTERN(Datum)
VERDIL_ANYENUMERATOR_EXTERN(Koordinate)
VERDIL_ANYENUMERATOR_EXTERN(Fachobjekt*)
VERDIL_ANYENUMERATOR_EXTERN(Fachobjekt const*)
VERDIL_ANYENUMERATOR_EXTERN(Binaerdaten*)
VERDIL_ANYENUMERATOR_EXTERN(Geometrie*)
VERDIL_ANYENUMERATOR_EXTERN(GeoPunkt*)
VERDIL_ANYENUMERATOR_EXTERN(GeoPfad*)
VERDIL_ANYENUMERATOR_EXTERN(GeoLinie*)
VERDIL_ANYENUMERATOR_EXTERN(GeoSpline*)
VERDIL_ANYENUMERATOR_EXTERN(GeoKreisbogen*)
VERDIL_ANYENUMERATOR_EXTERN(GeoFlaeche*)
VERDIL_ANYENUMERATOR_EXTERN(GeoVolumen*)
#undef VERDIL_ANYENUMERATOR_EXTERN

} // namespace Verdil
