#pragma once
// The geometry types and line types. Values are fixed: they cross both facades as
// 32-bit integers and some are stored in files, so never renumber an entry;
// enumerators carry a short prefix of their enumeration.

namespace Verdil {

enum eGeoTyp : int {
    geo_ohne = 0,
    geo_punkt = 1,
    geo_linie = 2,
    geo_flaeche = 3,
    geo_rechteck = 4,
    geo_volumen = 5,
};

enum eLinientyp : int {
    lt_keine = 0,
    lt_gerade = 1,
    lt_kreisbogen = 2,
    lt_klothoide = 3,
    lt_spline = 4,
};

} // namespace Verdil
