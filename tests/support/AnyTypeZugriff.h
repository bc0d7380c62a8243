/*
 * Passes calls straight through to AnyType's own members and operators, so a test runs the
 * kernel's code with nothing added. The struct holds no state and needs no instance: the value
 * under test comes in by reference, and a setter changes the caller's value itself.
 */
#pragma once
// The tests' access to what AnyType keeps to the kernel (its one test friend).

#include "AnyType.h"
#include "Koordinate.h"
#include "Liste.h"
#include "Menge.h"
#include "PasIdentifizierer.h"
#include "Text.h"

namespace Verdil {

struct AnyTypeZugriff {
    static eAggreg Aggregation(AnyType const& v) { return v.GibAggregation(); }
    static bool IstLeer(AnyType const& v) { return v.IstLeer(); }
    static bool BesitztInhalt(AnyType const& v) { return v.BesitztInhalt(); }
    static void UebernimmInhalt(AnyType& v, bool an) { v.UebernimmInhalt(an); }
    static bool Gleich(AnyType const& a, AnyType const& b) { return a == b; }
    // Both sides are references, so a test can pass one value twice and reach the self-assignment
    // case.
    static void Zuweisen(AnyType& ziel, AnyType const& quelle) { ziel = quelle; }
    static Text Zustand(AnyType const& v) { return v.ZustandAlsText(); }
    static void Leere(AnyType& v, bool loeschend) { v.clear(loeschend); }
    static Koordinate::KoordType* Koordinatenzelle(AnyType const& v)
    {
        // The pointer is not const although the value is, so a write through it changes the cell
        // itself.
        return v.Fach<Koordinate::KoordType*>();
    }
    static void const* Slot(AnyType const& v) { return v.m_aSlot; }
    // Relabels the elements, as a multi-geometry reader would.
    static void SetzeTyp(AnyType& v, eTyp typ) { v.SetzeTypUndAggregation(typ, v.GibAggregation()); }
    static void SetzeLoeschend(AnyType& v, bool an) { v.SetzeLoeschend(an); }
    static unsigned int Sekundaer(AnyType const& v) { return v.GibSekundaerSpeicherplatz(); }
    // The kernel's setters of unresolved identifiers.
    static void SetzeId(AnyType& v, PasIdentifizierer const& kennung) { v.SetzeId(kennung); }
    // Set or list: the container's type alone picks the overload of Setze that runs.
    static void SetzeKennungen(AnyType& v, Menge<PasIdentifizierer> const& kennungen) { v.Setze(kennungen); }
    static void SetzeKennungen(AnyType& v, Liste<PasIdentifizierer> const& kennungen) { v.Setze(kennungen); }
};

} // namespace Verdil
