#pragma once
// The tests' access to what the value enumerators keep to the kernel (their
// one test friend).

#include "AnyIterator.h"
#include "AnyType.h"
#include "support/AnyTypeZugriff.h"

namespace Verdil {

struct AnyEnumeratorZugriff {
    template <class T>
    static uint32_t Rest(AnyType::AnyEnumerator<T> const& e)
    {
        return e.m_nRest;
    }
    template <class T>
    static void SetzeTyp(AnyType::AnyEnumerator<T>& e, eTyp typ)
    {
        e.m_eTyp = typ;
    }
    template <class T>
    static eEnumeratorTyp Art(AnyType::AnyEnumerator<T> const& e)
    {
        return e.GibEnumeratorTyp();
    }
    template <class T>
    static void const* Speicher(AnyType::AnyEnumerator<T> const& e)
    {
        return e.m_Position;
    }
    template <class T>
    static AnyType const* Wert(AnyType::AnyEnumerator<T> const& e)
    {
        return e.m_pWert;
    }

    // Fills an iterator as the factory would, also one of a class the factory
    // never makes (the geometry subtypes): type, aggregation, value copy, start.
    template <class T, class C>
    static void Fuelle(AnyType::AnyIterator<T, C>& e, AnyType const& wert)
    {
        e.m_eTyp = wert.GibTyp();
        e.m_eAggreg = AnyTypeZugriff::Aggregation(wert);
        AnyTypeZugriff::Zuweisen(*e.m_pWert, wert);
        e.ZumAnfang();
    }
};

} // namespace Verdil
