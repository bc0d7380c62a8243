#pragma once
// The fixed message texts of the geometry base, rectangles, volumes and the
// geometry enumerator, in one place. Texts that take a value are built by the
// throwing code from these pieces.

#include "VerdilExport.h"

VERDIL_PRIVAT_BEGINN

namespace Verdil::Geometriemeldung {

// Operations a class does not offer.
inline constexpr char const* kInterpoliere = "Methode \"Interpoliere\" kann nur Linien verarbeiten.";
inline constexpr char const* kVerteile = "Methode \"Verteile\" wurde nicht implementiert.";
inline constexpr char const* kSegmentiere = "Methode \"Segmentiere\" kann nur Linien verarbeiten.";
inline constexpr char const* kSetzeWKT = "Methode \"SetzeWKT\" wird nicht unterstützt.";
inline constexpr char const* kGibLaenge = "Methode \"GibLaenge\" wurde nicht implementiert.";
inline constexpr char const* kGibKomponenten = "Methode \"GibKomponenten\" wurde nicht implementiert.";
inline constexpr char const* kGibAnfangsPunkt = "Methode \"GibAnfangsPunkt\" wurde nicht implementiert.";
inline constexpr char const* kGibEndPunkt = "Methode \"GibEndPunkt\" wurde nicht implementiert.";
// Geometries WKT has no form for.
inline constexpr char const* kSplineOhneWKT =
    "Methode \"GibWKT\" kann keine Splines verarbeiten: WKT kennt keine Splines.";
inline constexpr char const* kVolumenKurveOhneWKT = "Methode \"GibWKT\" kann keine Volumen mit Kreisbögen "
                                                    "verarbeiten: WKT kennt nur Seitenflächen aus Polygonen.";

// Transformation of a class without it.
inline constexpr char const* kTransformation1 = "Die Transformation einer Geometrie des Typs ";
inline constexpr char const* kTransformation2 = " von Koordinatenreferenzsystem ";
inline constexpr char const* kTransformation3 = " in ";
inline constexpr char const* kTransformation4 = " wird nicht unterstützt.";

// A position the transformer failed on, or moved where the target's axes do
// not reach: x, y, then the two systems.
inline constexpr char const* kLageNichtTransformiert1 = "Die Lage (";
inline constexpr char const* kLageNichtTransformiert2 = ") konnte nicht von Koordinatenreferenzsystem ";
inline constexpr char const* kLageNichtTransformiert3 = " transformiert werden.";

// Height system check.
inline constexpr char const* kHoehensystem1 = "Der Wert ";
inline constexpr char const* kHoehensystem2 = " bezeichnet kein gültiges Höhensystem.";

// Values refused before they are handed to GEOS or GDAL/PROJ.
inline constexpr char const* kWertAusserhalb1 = "Der Wert ";
inline constexpr char const* kWertAusserhalb2 =
    " liegt ausserhalb des Wertebereichs der Koordinatenreferenzsysteme.";

// A coordinate that is not finite, refused where a geometry takes it: the
// value between the two.
inline constexpr char const* kNichtEndlich1 = "Der Wert ";
inline constexpr char const* kNichtEndlich2 =
    " ist keine endliche Zahl und kann keine Koordinate einer Geometrie sein.";

// Binding, components, extent.
inline constexpr char const* kBereitsEnthalten = "Einzubindende Geometrie ist bereits enthalten.";
inline constexpr char const* kZuvieleKomponenten = "Geometrie besitzt zuviele Komponenten.";
inline constexpr char const* kLeer = "Geometrie ist leer.";

// GML id kind words.
inline constexpr char const* kIdPunkt = "Point.";
inline constexpr char const* kIdKurve = "Curve.";
inline constexpr char const* kIdPolygon = "Polygon.";
inline constexpr char const* kIdSolid = "Solid.";
inline constexpr char const* kIdSonstige = "Other.";

// Rectangles.
inline constexpr char const* kRechteckWandle2D = "Methode \"Wandle2D\" ist für GeoRechteck nicht verfügbar.";
inline constexpr char const* kRechteckHaengeAn =
    "Methode \"HaengeAn\" kann nur Objekte vom Typ GeoPunkt verarbeiten.";

// Volumes.
inline constexpr char const* kVolumenWandle2D = "Methode \"Wandle2D\" ist für GeoVolumen nicht verfügbar.";
inline constexpr char const* kVolumenHaengeAn =
    "Methode \"HaengeAn\" kann nur Flächen bei GeoVolumen verarbeiten.";
inline constexpr char const* kMethode = "Methode \"";
inline constexpr char const* kNurFlaechen = "\" kann nur Objekte vom Typ GeoFlaeche verarbeiten.";
inline constexpr char const* kOpErzeuge = "Erzeuge";
inline constexpr char const* kOpVolumenSetze = "GeoVolumen::Setze";
inline constexpr char const* kOpVolumenFuegeHinzu = "GeoVolumen::FuegeHinzu";
inline constexpr char const* kLeereVolumenWKT = "WKT-Wandlung liefert leere Volumen-Geometrie für ";
// A text that is no polyhedral surface; the text follows.
inline constexpr char const* kKeineVolumenWKT = "WKT-Wandlung liefert keine Volumen-Geometrie für ";

// Geometry enumerator.
inline constexpr char const* kEnumGeometrie1 = "Methode \"GeometrieEnumerator\" kann Geometrie vom Typ ";
inline constexpr char const* kEnumGeometrie2 = " nicht verarbeiten.";
inline constexpr char const* kEnumGibObjekt1 = "Methode \"GibObjekt\" wurde für ";
inline constexpr char const* kEnumGibObjekt2 = " nicht implementiert.";
inline constexpr char const* kEnumPunktFlaeche = "Methode \"Punkt\" wurde für Flächen nicht implementiert.";
inline constexpr char const* kEnumPunktVolumen = "Methode \"Punkt\" wurde für Volumen nicht implementiert.";
inline constexpr char const* kEnumLiniePunkt = "Methode \"Linie\" wurde für Punkt nicht implementiert.";
inline constexpr char const* kEnumLinieVolumen = "Methode \"Linie\" wurde für Volumen nicht implementiert.";
inline constexpr char const* kEnumLinieLinie = "Methode \"Linie\" wurde für Linie nicht implementiert.";
inline constexpr char const* kEnumFlaechePunkt = "Methode \"Flaeche\" wurde für Punkt nicht implementiert.";
inline constexpr char const* kEnumFlaecheLinie = "Methode \"Flaeche\" wurde für Linie nicht implementiert.";
inline constexpr char const* kEnumFlaecheFlaeche =
    "Methode \"Flaeche\" wurde für Fläche nicht implementiert.";
inline constexpr char const* kEnumTyp1 = "Die enthaltenen Objekte lassen sich nicht in den Typ ";
inline constexpr char const* kEnumTypOder = " oder ";
inline constexpr char const* kEnumTyp2 = " wandeln.";
inline constexpr char const* kEnumDatentyp = "GeometrieEnumerator: Datentyp wird nicht unterstützt.";

} // namespace Verdil::Geometriemeldung

VERDIL_PRIVAT_ENDE
