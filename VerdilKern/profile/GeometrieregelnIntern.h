#pragma once
// The rules of the geometry rule set, as the registration enters them and the
// tests reach them. Each rule file holds one family; see Geometrieregeln.h for
// the contract they share.

#include "profile/Geometrieregeln.h"

#include "Datum.h"

VERDIL_PRIVAT_BEGINN

namespace Verdil::Geometrieregeln {

using Regel = Geometrie* (*)(Fachobjekt const*, Datum const*);
using Bezug = void (*)(Fachobjekt*, BoundingBox&, Datum const&, Menge<PasIdentifizierer>*);

// ------------------------------------------------------------ related-objects rules
void LeereBezugsregel(Fachobjekt*, BoundingBox&, Datum const&, Menge<PasIdentifizierer>*);
void BezugDreieck(Fachobjekt*, BoundingBox&, Datum const&, Menge<PasIdentifizierer>*);
void BezugAchse(Fachobjekt*, BoundingBox&, Datum const&, Menge<PasIdentifizierer>*);
void BezugAchselement(Fachobjekt*, BoundingBox&, Datum const&, Menge<PasIdentifizierer>*);
void BezugLaengsschnitt(Fachobjekt*, BoundingBox&, Datum const&, Menge<PasIdentifizierer>*);
void BezugLSKoor(Fachobjekt*, BoundingBox&, Datum const&, Menge<PasIdentifizierer>*);
void BezugVolumen(Fachobjekt*, BoundingBox&, Datum const&, Menge<PasIdentifizierer>*);
void BezugLinie(Fachobjekt*, BoundingBox&, Datum const&, Menge<PasIdentifizierer>*);
void BezugFlaeche(Fachobjekt*, BoundingBox&, Datum const&, Menge<PasIdentifizierer>*);
void BezugDirectPosition(Fachobjekt*, BoundingBox&, Datum const&, Menge<PasIdentifizierer>*);
void BezugPunkt(Fachobjekt*, BoundingBox&, Datum const&, Menge<PasIdentifizierer>*);
void BezugsregelTeilbauwerk(Fachobjekt*, BoundingBox&, Datum const&, Menge<PasIdentifizierer>*);
void BezugsregelAbschnittOderAst(Fachobjekt*, BoundingBox&, Datum const&, Menge<PasIdentifizierer>*);
void BezugsregelNetzbereich(Fachobjekt*, BoundingBox&, Datum const&, Menge<PasIdentifizierer>*);
void BezugsregelNetzbereichskomponente(Fachobjekt*, BoundingBox&, Datum const&, Menge<PasIdentifizierer>*);
void BezugsregelVerbindungspunkt(Fachobjekt*, BoundingBox&, Datum const&, Menge<PasIdentifizierer>*);

// ------------------------------------------------------------ geometry rules
Geometrie* KeineGeometrie(Fachobjekt const*, Datum const*);
// Represented geometry (the shared services with a null value).
Geometrie* DargestellterPunkt(Fachobjekt const*, Datum const*);
Geometrie* DargestellteLinie(Fachobjekt const*, Datum const*);
Geometrie* DargestellteFlaeche(Fachobjekt const*, Datum const*);
Geometrie* DargestelltesVolumen(Fachobjekt const*, Datum const*);
// Elementary geometry objects.
Geometrie* PunktDirectPosition(Fachobjekt const*, Datum const*);
Geometrie* PunktPunkt(Fachobjekt const*, Datum const*);
Geometrie* FlaecheFlaechenelement(Fachobjekt const*, Datum const*);
Geometrie* FlaecheKomplex(Fachobjekt const*, Datum const*);
Geometrie* VolumenVolumen(Fachobjekt const*, Datum const*);
// Line elements.
Geometrie* LinieDreieck(Fachobjekt const*, Datum const*);
Geometrie* LinieLinie(Fachobjekt const*, Datum const*);
Geometrie* LinieGeradesElement(Fachobjekt const*, Datum const*);
Geometrie* LinieKreisbogen(Fachobjekt const*, Datum const*);
Geometrie* LinieSpline(Fachobjekt const*, Datum const*);
// Alignments, axes and longitudinal sections.
Geometrie* LinieTrasse(Fachobjekt const*, Datum const*);
Geometrie* LinieAchse(Fachobjekt const*, Datum const*);
Geometrie* LinieAchselement(Fachobjekt const*, Datum const*);
Geometrie* PunktKreuzungsplan(Fachobjekt const*, Datum const*);
Geometrie* LinieLaengsschnitt(Fachobjekt const*, Datum const*);
Geometrie* LinieLaengsschnittlinie(Fachobjekt const*, Datum const*);
Geometrie* PunktLSKoor(Fachobjekt const*, Datum const*);
// Geometry taken over from one related object.
Geometrie* UebernimmLinieErfassungGesamtverkehr(Fachobjekt const*, Datum const*);
Geometrie* UebernimmLinieRaeumlGueltigkeitsbereich(Fachobjekt const*, Datum const*);
Geometrie* UebernimmLinieNetzbereich(Fachobjekt const*, Datum const*);
Geometrie* UebernimmPunktOertlicheZuordnung(Fachobjekt const*, Datum const*);
Geometrie* UebernimmPunktLiegtAufStrassenpunkt(Fachobjekt const*, Datum const*);
Geometrie* UebernimmPunktBeiStrassenpunkt(Fachobjekt const*, Datum const*);
// Lines joined from related objects.
Geometrie* ErzeugeLinieStrasse(Fachobjekt const*, Datum const*);
Geometrie* ErzeugeLinieNetzbereich(Fachobjekt const*, Datum const*);
Geometrie* ErzeugeLinieStrecke(Fachobjekt const*, Datum const*);
Geometrie* ErzeugeLinieStreckenobjekt(Fachobjekt const*, Datum const*);
Geometrie* ErzeugeLinieTeilnetz(Fachobjekt const*, Datum const*);
Geometrie* ErzeugeLinieRoute(Fachobjekt const*, Datum const*);
// Geometry located by station.
Geometrie* ErzeugePunktStrassenpunkt(Fachobjekt const*, Datum const*);
Geometrie* ErzeugePunktStrassenelementpunkt(Fachobjekt const*, Datum const*);
Geometrie* ErzeugeLinieTeilabschnitt(Fachobjekt const*, Datum const*);
Geometrie* ErzeugeLinieTeilelement(Fachobjekt const*, Datum const*);
Geometrie* ErzeugePunktNullpunktsort(Fachobjekt const*, Datum const*);

// Grows the box by each object of the relation's set value, as valid at the
// date; single values and lists are not followed (the related-objects family).
void FolgeMenge(Fachobjekt* objekt, char const* relation, BoundingBox& box, Datum const& datum,
                Menge<PasIdentifizierer>* besucht);
// The lines of the objects of the relation (a list or a single reference)
// chained in its order; null when the relation holds none.
Geometrie* OrdneLinien(Fachobjekt const* objekt, char const* relation, Datum const& datum);
// Enters the object into the visited set; false when it was there already.
bool Besuche(Fachobjekt const* objekt, Menge<PasIdentifizierer>* besucht);

} // namespace Verdil::Geometrieregeln

VERDIL_PRIVAT_ENDE
