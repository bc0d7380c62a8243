#pragma once
// The operations of domain objects that the rules lean on beyond reading and
// writing values: a point object's coordinate, the growth of a bounding box by
// an object, and the two ways of assembling the lines of several objects into
// one. The rules reach them only through these functions, so that each has one
// place where it meets the domain objects.

#include "AnyType.h"
#include "VerdilExport.h"

namespace Verdil {
class BoundingBox;
class Datum;
class Fachobjekt;
class Geometrie;
class Koordinate;
class PasIdentifizierer;
template <class T>
class Menge;
} // namespace Verdil

VERDIL_PRIVAT_BEGINN

namespace Verdil::Regelzugang {

// The point coordinate of a point-like object; false when it has none.
bool LiesKoordinate(Fachobjekt const* objekt, Koordinate& koordinate);
// Grows the box by the object's geometry at the date (through its type's
// related-objects rule); the visited set may be null.
void BoundingBoxErfragen(Fachobjekt* objekt, BoundingBox& box, Datum const& datum,
                         Menge<PasIdentifizierer>* besucht);
// The lines of the enumerated objects chained in enumeration order, or joined
// by their shared end points; the result is replaced (null when none).
void LinienGeometrienAnordnen(Datum const& datum, AnyType::AnyEnumerator<Fachobjekt*>* objekte,
                              Geometrie*& ergebnis);
void LinienZusammenfassen(Datum const& datum, AnyType::AnyEnumerator<Fachobjekt*>* objekte,
                          Geometrie*& ergebnis);

} // namespace Verdil::Regelzugang

VERDIL_PRIVAT_ENDE
