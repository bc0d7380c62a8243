#pragma once
// The built-in geometry rule set: for 71 object types a related-objects rule
// (how an object's bounding box grows from the objects its geometry is derived
// from) and up to four geometry rules (point, line, area, volume), entered into
// the schema catalogue's rule registry by RegistriereGeometrieregeln.
//
// Every geometry rule takes the object and a date and returns a new geometry
// that the caller owns (Vernichte), or null. Rules read the geometry of related
// objects through those objects' own derived properties ("GeoPunkt",
// "GeoLinie", "GeoFlaeche", "GeoVolumen"), so derivations chain; what they take
// over they copy. Findings are reported on the object as catalogue messages
// 550001 to 550053 (profile/Regelmeldungen.h), not thrown. The rules keep no
// state and take no lock of their own.

#include "Menge.h"
#include "VerdilExport.h"

namespace Verdil {
class AnyType;
class AnyWert;
class BoundingBox;
class Datum;
class Fachobjekt;
class Geometrie;
class GeoFlaeche;
class GeoLinie;
class GeoPunkt;
class GeoVolumen;
class PasIdentifizierer;
} // namespace Verdil

VERDIL_PRIVAT_BEGINN

namespace Verdil {

// Registers the rule set (71 object types, fixed order); always true. Running
// it again replaces each entry's related-objects and geometry rules with the
// same ones.
VERDIL_EXPORT bool RegistriereGeometrieregeln();
// "2011-01-13, VIAKAT 1.000-1.015" and "1.1.0"; nothing reads them.
VERDIL_EXPORT char const* GibVersionGeometrieregeln();
VERDIL_EXPORT char const* GibVersionsnummerGeometrieregeln();

// ------------------------------------------------------------ shared services
// Geometry release: the object is not null, its type's version uses the older
// modelling, ReferenzGeometrie is off and Geometriefreigabe is on. Rules then
// remove each related object's derived geometry after copying it.
VERDIL_EXPORT bool IstGeometriefreigabe(Fachobjekt const* objekt);

// The represented point, line, area and volume (through "dargestellt_von_...");
// a given value takes the place of the relation, and then the rule reports no
// ambiguity and releases nothing. The XML reader and writer call these directly.
VERDIL_EXPORT GeoPunkt* ErzeugeDargestelltenPunkt(Fachobjekt const* objekt, Datum const& datum,
                                                  AnyWert const* wert);
VERDIL_EXPORT Geometrie* ErzeugeDargestellteLinie(Fachobjekt const* objekt, Datum const& datum,
                                                  AnyWert const* wert);
VERDIL_EXPORT GeoFlaeche* ErzeugeDargestellteFlaeche(Fachobjekt const* objekt, Datum const& datum,
                                                     AnyWert const* wert);
VERDIL_EXPORT GeoVolumen* ErzeugeDargestelltesVolumen(Fachobjekt const* objekt, Datum const& datum,
                                                      AnyWert const* wert);
// The unbound "GeoPunkt" stored by an object that refers to the point object
// (ReferenzGeometrie): the number of referring objects other than the asking
// one, which the set receives; the first such geometry found goes to ergebnis.
VERDIL_EXPORT unsigned int SucheReferenzGeometrie(Fachobjekt const* punkt, Fachobjekt const* fragend,
                                                  Menge<PasIdentifizierer>& kennungen, Geometrie*& ergebnis);

// A station on a section (abschnitt) or road element (element) in metres along
// the line: scaled by the geometric over the booked length, snapped onto the
// line end when just beyond it; reports stations that do not fit when melden.
VERDIL_EXPORT double KorrigiereStation(double station, Fachobjekt const* abschnitt, Fachobjekt const* element,
                                       GeoLinie const* linie, bool melden);

// The line rule of counting stations: reports an object not valid at the date,
// and gives null in every case.
VERDIL_EXPORT Geometrie* ErzeugeLinieZaehlstelle(Fachobjekt const* objekt, Datum const* datum);

} // namespace Verdil

VERDIL_PRIVAT_ENDE
