#pragma once
// The element names of the ISYBAU exchange format that the import recognises,
// compared exactly with the elements' local names, and the format's schema file.

namespace Verdil::Isybauname {

inline constexpr char kVersion[] = "Version";
inline constexpr char kDatenkollektive[] = "Datenkollektive";
inline constexpr char kStammdatenkollektiv[] = "Stammdatenkollektiv";
inline constexpr char kKennung[] = "Kennung";
inline constexpr char kAnlage[] = "AbwassertechnischeAnlage";
inline constexpr char kObjektbezeichnung[] = "Objektbezeichnung";
inline constexpr char kObjektart[] = "Objektart";
inline constexpr char kKnoten[] = "Knoten";
inline constexpr char kKante[] = "Kante";
inline constexpr char kGeometrie[] = "Geometrie";
inline constexpr char kGeoObjekttyp[] = "GeoObjekttyp";
inline constexpr char kGeometriedaten[] = "Geometriedaten";
inline constexpr char kPunkt[] = "Punkt";
inline constexpr char kKanten[] = "Kanten";
inline constexpr char kStart[] = "Start";
inline constexpr char kEnde[] = "Ende";
inline constexpr char kRechtswert[] = "Rechtswert";
inline constexpr char kHochwert[] = "Hochwert";
inline constexpr char kPunkthoehe[] = "Punkthoehe";

// The format's schema: when it lies in the resource directory, a file must pass
// it before it is read.
inline constexpr char kSchema[] = "0610-metadaten.xsd";

} // namespace Verdil::Isybauname
