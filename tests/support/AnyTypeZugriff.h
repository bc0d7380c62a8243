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
    static eAggreg Aggregation(AnyWert const& v) { return v.GibAggregation(); }
    static bool IstLeer(AnyWert const& v) { return v.IstLeer(); }
    static bool BesitztInhalt(AnyWert const& v) { return v.BesitztInhalt(); }
    static void UebernimmInhalt(AnyWert& v, bool an) { v.UebernimmInhalt(an); }
    static bool Gleich(AnyWert const& a, AnyWert const& b) { return a == b; }
    static void Zuweisen(AnyWert& ziel, AnyWert const& quelle) { ziel = quelle; }
    static Text Zustand(AnyWert const& v) { return v.ZustandAlsText(); }
    static void Leere(AnyWert& v, bool loeschend) { v.clear(loeschend); }
    static Koordinate::KoordType* Koordinatenzelle(AnyWert const& v)
    {
        return v.Fach<Koordinate::KoordType*>();
    }
    static void const* Slot(AnyWert const& v) { return v.m_aSlot; }
    // Relabels the elements, as a multi-geometry reader would.
    static void SetzeTyp(AnyWert& v, eTyp typ) { v.SetzeTypUndAggregation(typ, v.GibAggregation()); }
    static void SetzeLoeschend(AnyWert& v, bool an) { v.SetzeLoeschend(an); }
    static unsigned int Sekundaer(AnyWert const& v) { return v.GibSekundaerSpeicherplatz(); }
    // The kernel's setters of unresolved identifiers.
    static void SetzeId(AnyWert& v, PasIdentifizierer const& kennung) { v.SetzeId(kennung); }
    static void SetzeKennungen(AnyWert& v, Menge<PasIdentifizierer> const& kennungen) { v.Setze(kennungen); }
    static void SetzeKennungen(AnyWert& v, Liste<PasIdentifizierer> const& kennungen) { v.Setze(kennungen); }
};

} // namespace Verdil
