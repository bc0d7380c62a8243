/*
 * Static functions that forward to members of Koordinate, taking plain int and char const* and
 * converting them to eKoordRefSys and Text. The casts to eKoordRefSys check nothing, so a test
 * chooses the code that reaches Koordinate.
 */
#pragma once
// The tests' access to what Koordinate keeps to the kernel (its one test friend).

#include "Koordinate.h"
#include "Text.h"

namespace Verdil {

struct KoordinateZugriff {
    static Koordinate Neu(double x, double y, float z, int krs, int hoehe)
    {
        return Koordinate(x, y, z, static_cast<eKoordRefSys>(krs), static_cast<eKoordRefSys>(hoehe));
    }
    static int Rohcode(Koordinate const& k) { return k.m_Wert.m_nKoordRefSys; }
    // Reads codes from 0xFFF0 up as small negative numbers: 0xFFFF gives 65535 - 65536 = -1 and
    // 0xFFF0 gives -16, while 0xFFEF stays 65519. Rohcode returns the stored code without this
    // step.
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

} // namespace Verdil
