#pragma once
// The fixed message texts of the two coordinate transformers, in one place. The
// failure texts name the display names of the source and target systems between
// the pieces.

#include "VerdilExport.h"

VERDIL_PRIVAT_BEGINN

namespace Verdil::Transformierermeldung {

inline constexpr char const* kNichtUnterstuetzt1 = "Die Transformation von Koordinatenreferenzsystem ";
inline constexpr char const* kNichtUnterstuetzt2 = " in ";
inline constexpr char const* kNichtUnterstuetzt3 = " wird nicht unterstützt.";
// Endings in place of the "." of kNichtUnterstuetzt3 for the GDAL failures.
inline constexpr char const* kNichtUnterstuetztOhnePunkt = " wird nicht unterstützt";
inline constexpr char const* kImportFehler1 = ", Fehler in importFromEpsg(";
inline constexpr char const* kImportFehler2 = ").";
inline constexpr char const* kErzeugungsfehler = ", Fehler in OGRCreateCoordinateTransformation(,).";
inline constexpr char const* kPunktfehler =
    "Fehler bei Transformation eines Punktes. Der Punkt wird nicht verändert.";

} // namespace Verdil::Transformierermeldung

VERDIL_PRIVAT_ENDE
