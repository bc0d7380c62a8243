#pragma once
// The element types and aggregations of values. Values are fixed: they cross both
// facades as 32-bit integers and some are stored in files, so never renumber an
// entry; enumerators carry a short prefix of their enumeration.

namespace Verdil {

// Element types of values.
enum eTyp : int {
    typ_leer = 10,
    typ_integer = 11,
    typ_double = 12,
    typ_float = 13,
    typ_boolean = 14,
    typ_datum = 15,
    typ_koordinate = 16,
    typ_string = 17,
    typ_fachobjekt = 18,
    typ_geometrie = 19,
    typ_binaerdaten = 20,
    typ_longinteger = 21,
    typ_punkt = 22,
    typ_pfad = 23,
    typ_linie = 24,
    typ_spline = 25,
    typ_kreisbogen = 26,
    typ_flaeche = 27,
    typ_volumen = 28,
    typ_multipunkt = 29,
    typ_multilinie = 30,
    typ_multiflaeche = 31,
    typ_multivolumen = 32,
};

// Aggregation of a value.
enum eAggreg : int { agg_ohne = 0, agg_menge = 1, agg_liste = 2 };

} // namespace Verdil
