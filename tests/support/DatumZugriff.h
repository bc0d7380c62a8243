/*
 * Forwards static calls straight to Datum and keeps no state, so a test can build a date from text
 * or from two integer words, read its stored words, and reach its formatting, day stepping and
 * comparisons.
 */
#pragma once
// The tests' access to what Datum keeps to the kernel (its one test friend).

#include "Datum.h"
#include "Text.h"

namespace Verdil {

struct DatumZugriff {
    static Datum AusDeutsch(char const* text) { return Datum(Text(text)); }
    static Datum AusIso(char const* text, bool leerzeichen)
    {
        // The text takes two steps here: DatumAusIso converts it, then a Datum is built from the
        // result. AusDeutsch hands its text to the constructor directly.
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

} // namespace Verdil
