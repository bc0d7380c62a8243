#pragma once
// Shared by the value tests: the white-box doors of the value classes, and the
// check that a call throws a kernel exception (support/Ausnahmeprobe.h).

#include "AnyType.h"
#include "Ausnahmen.h"
#include "Binaerdaten.h"
#include "Datum.h"
#include "Koordinate.h"
#include "PasIdentifizierer.h"
#include "Text.h"
#include "support/Ausnahmeprobe.h"

#include <gtest/gtest.h>

#include <string>

namespace Verdil {

struct DatumPruefer {
    static Datum AusDeutsch(char const* text) { return Datum(Text(text)); }
    static Datum AusIso(char const* text, bool leerzeichen)
    {
        return Datum(Datum::DatumAusIso(Text(text), leerzeichen));
    }
    static Datum AusWorten(int datum, int zeit) { return Datum(datum, zeit); }
    static int Zeitwort(Datum const& d) { return d.m_Wert.m_nZeit; }
    static int Datumswort(Datum const& d) { return d.m_Wert.m_nDatum; }
    static Text Iso(Datum const& d, bool mitZeit) { return d.DatumNachIso(mitZeit); }
    static Text Roh(Datum const& d) { return d.Wandlung(true); }
    static Datum Gestern(Datum const& d) { return d.Gestern(); }
    static Datum Morgen(Datum const& d) { return d.Morgen(); }
    static void SetzeOffen(Datum& d) { d.SetzeOffen(); }
    static int AnzahlTage(int jahr, int monat) { return Datum::AnzahlTage(jahr, monat); }
    static bool KleinerGleich(Datum const& a, Datum const& b) { return a <= b; }
    static bool Groesser(Datum const& a, Datum const& b) { return a > b; }
};

struct KoordinatePruefer {
    static Koordinate Neu(double x, double y, float z, int krs, int hoehe)
    {
        return Koordinate(x, y, z, static_cast<eKoordRefSys>(krs), static_cast<eKoordRefSys>(hoehe));
    }
    static int Rohcode(Koordinate const& k) { return k.m_Wert.m_nKoordRefSys; }
    static int Vorzeichencode(Koordinate const& k)
    {
        int const c = k.m_Wert.m_nKoordRefSys;
        return c >= 0xFFF0 ? c - 0x10000 : c;
    }
    static void SetzeKoordRefSys(Koordinate& k, int krs)
    {
        k.SetzeKoordRefSys(static_cast<eKoordRefSys>(krs));
    }
    static double Distanz(Koordinate const& a, Koordinate const& b) { return a.GibDistanz(b); }
    static void Pos(Koordinate const& k, char const* t) { k.S_in_pos_ref_system(Text(t)); }
    static void Koord(Koordinate const& k, char const* t) { k.S_in_coordinate_system(Text(t)); }
    static bool PruefePos(Koordinate const& k, char const* t, bool setzen)
    {
        return k.Pruefe_pos_ref_system(Text(t), setzen);
    }
    static Text EPos(Koordinate const& k) { return k.E_in_pos_ref_system(); }
    static Text EKoord(Koordinate const& k) { return k.E_in_coordinate_system(); }
};

struct BinaerdatenPruefer {
    static bool Gleich(Binaerdaten const& a, Binaerdaten const& b) { return a == b; }
    static void Zuweisen(Binaerdaten& ziel, Binaerdaten const& quelle) { ziel = quelle; }
    static Binaerdaten* AusText(Text const& bytes) { return new Binaerdaten(bytes); }
    static unsigned int Zeilen(Binaerdaten& b, VerdilObjekt* kanal) { return b.GibZeilen(kanal); }
};

struct AnyTypePruefer {
    static eAggreg Aggregation(AnyType const& v) { return v.GibAggregation(); }
    static bool IstLeer(AnyType const& v) { return v.IstLeer(); }
    static bool BesitztInhalt(AnyType const& v) { return v.BesitztInhalt(); }
    static void UebernimmInhalt(AnyType& v, bool an) { v.UebernimmInhalt(an); }
    static bool Gleich(AnyType const& a, AnyType const& b) { return a == b; }
    static void Zuweisen(AnyType& ziel, AnyType const& quelle) { ziel = quelle; }
    static Text Zustand(AnyType const& v) { return v.ZustandAlsText(); }
    static void Leere(AnyType& v, bool loeschend) { v.clear(loeschend); }
    static Koordinate::KoordType* Koordinatenzelle(AnyType const& v)
    {
        return v.Fach<Koordinate::KoordType*>();
    }
    static void const* Slot(AnyType const& v) { return v.m_aSlot; }
    // Relabels the elements, as a multi-geometry reader would.
    static void SetzeTyp(AnyType& v, eTyp typ) { v.SetzeTypUndAggregation(typ, v.GibAggregation()); }
    static void SetzeLoeschend(AnyType& v, bool an) { v.SetzeLoeschend(an); }
    static unsigned int Sekundaer(AnyType const& v) { return v.GibSekundaerSpeicherplatz(); }
    // The kernel's setters of unresolved identifiers.
    static void SetzeId(AnyType& v, PasIdentifizierer const& kennung) { v.SetzeId(kennung); }
    static void SetzeKennungen(AnyType& v, Menge<PasIdentifizierer> const& kennungen) { v.Setze(kennungen); }
    static void SetzeKennungen(AnyType& v, Liste<PasIdentifizierer> const& kennungen) { v.Setze(kennungen); }
};

} // namespace Verdil
