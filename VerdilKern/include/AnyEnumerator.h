#pragma once
// Value enumerator: walks the elements of one property value, a single value,
// a set (in set order) or a list (in list order), in a copy of the value that
// it keeps for itself. Changing or destroying the value afterwards changes
// nothing for the enumerator; binary values are shared, not copied.
//
// Made by AnyType::GibEnumerator<T> (or the untyped AnyType::GibEnumerator);
// owned by the caller, released with Vernichte. The concrete classes are
// AnyType::AnyIterator<T, C> (AnyIterator.h).

#include "AnyType.h"
#include "Enumerator.h"

#include <cstdint>

namespace Verdil {

template <class T>
class AnyType::AnyEnumerator : public Enumerator {
    friend class AnyType;

public:
    AnyEnumerator(AnyEnumerator const&) = delete;
    AnyEnumerator& operator=(AnyEnumerator const&) = delete;

    // The current element (a copy for Datum, Koordinate and Text).
    // TypUngueltig 0xA0493001 for an enumerator over nothing, EndeErreicht
    // 0xA0493002 behind the last element.
    T GibObjekt() const;
    T operator*() const { return GibObjekt(); }
    T GibWert() const { return GibObjekt(); }
    // One element on; at the end nothing happens.
    AnyEnumerator& operator++();
    // The type and aggregation of the walked value as text ("Liste von Integer").
    Text GibZustand() const;

protected:
    // Type 10, single, with an empty own value; count and position unset.
    AnyEnumerator();
    // Releases the position and the own value.
    ~AnyEnumerator() override;
    bool KannVernichten() const override { return true; }
    // Releases what the position storage holds.
    void GibPositionFrei();

    uint32_t m_nRest;          // elements not yet passed
    eTyp m_eTyp;               // type code of the walked value
    eAggreg m_eAggregation;    // its aggregation
    AnyType* m_pWert;          // the own copy
    bool m_bPosition;          // the position storage holds something alive
    // A set or list position into the own copy, or a copy of the single value.
    alignas(8) unsigned char m_aPosition[sizeof(Koordinate)];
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
VERDIL_ANYENUMERATOR_EXTERN(Binaerdaten*)
#undef VERDIL_ANYENUMERATOR_EXTERN

} // namespace Verdil
