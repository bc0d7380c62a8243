#pragma once
// The catalogue's names of the point types, their properties and the key and
// reference-system types that positions and their systems are stored in.

#include "VerdilExport.h"

VERDIL_PRIVAT_BEGINN

namespace Verdil::Koordinatenname {

// Object types.
inline constexpr char const* kPunkt = "Punkt";
inline constexpr char const* kDirectPosition = "direct_position";
inline constexpr char const* kGeodaetischesDatum = "geodaetisches_Datum";
inline constexpr char const* kKoordinatensystem = "Koordinatensystem";
inline constexpr char const* kKrs = "Koordinatenreferenzsystem";
inline constexpr char const* kKrs2D = "Koordinatenreferenzsystem_2D";
inline constexpr char const* kKrs3D = "Koordinatenreferenzsystem_3D";
inline constexpr char const* kKrsHoehe = "Koordinatenreferenzsystem_Hoehe";
// Properties.
inline constexpr char const* kHatLage = "hat_Lage";
inline constexpr char const* kKoordinate = "Koordinate";
inline constexpr char const* kInPosRefSystem = "in_pos_ref_system";
inline constexpr char const* kInCoordinateSystem = "in_coordinate_system";
inline constexpr char const* kInCoordRefSystem = "in_coord_ref_system";
inline constexpr char const* kKennung = "Kennung";
inline constexpr char const* kLangtext = "Langtext";
inline constexpr char const* kSystem2D = "System_2D";
inline constexpr char const* kSystem3D = "System_3D";
inline constexpr char const* kSystemHoehe = "System_Hoehe";
// Derived geometry of EXPRESS-modelled objects.
inline constexpr char const* kGeoPunkt = "GeoPunkt";
inline constexpr char const* kGeoLinie = "GeoLinie";
inline constexpr char const* kGeoFlaeche = "GeoFlaeche";
inline constexpr char const* kGeoVolumen = "GeoVolumen";
inline constexpr char const* kGeometrie = "Geometrie";
inline constexpr char const* kBoundingBox = "BoundingBox";
// The standard's own model.
inline constexpr char const* kVIAKAT = "VIAKAT";

} // namespace Verdil::Koordinatenname

VERDIL_PRIVAT_ENDE
