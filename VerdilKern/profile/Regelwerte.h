#pragma once
// The value tests and small reads that every built-in rule shares: which shape
// of a property value a rule accepts, the objects a reference value holds, the
// derived geometry of a related object, and the version switches of the rules.

#include "Text.h"
#include "VerdilExport.h"

#include <memory>
#include <optional>
#include <vector>

namespace Verdil {
class AnyType;
class Datum;
class Fachobjekt;
class Geometrie;
class GeoPunkt;
class VerdilObjekt;
} // namespace Verdil

VERDIL_PRIVAT_BEGINN

namespace Verdil::Regelwerte {

// Frees a geometry or value the rule still owns (Vernichte).
struct GeometrieLoescher {
    void operator()(VerdilObjekt const* g) const;
};
template <class G>
using Eigen = std::unique_ptr<G, GeometrieLoescher>;

// Object references, not a list, at least one (a "usable reference value").
bool SindBezuege(AnyType const* wert);
// Object references, not a list, exactly one.
bool IstEinBezug(AnyType const* wert);
// Object references, not a set (a list or a single reference), at least one.
bool SindGeordneteBezuege(AnyType const* wert);
// Coordinates (type 16), not a list, at least one.
bool SindKoordinaten(AnyType const* wert);
// One double, single value; one text; one integer; one truth value.
bool IstEineZahl(AnyType const* wert, double& zahl);
bool IstEinText(AnyType const* wert, Text& text);
bool IstEineGanzzahl(AnyType const* wert, int& zahl);
bool IstEinWahrheitswert(AnyType const* wert, bool& wahr);

// The property's value when it is one double; none otherwise.
std::optional<double> Zahl(Fachobjekt const* objekt, char const* name);
// The single referenced object of the relation, or null.
Fachobjekt* Einzelbezug(Fachobjekt const* objekt, char const* relation);

// The objects of a reference value in its order (a set in set order, a single
// reference by itself); objects that are gone are left out.
std::vector<Fachobjekt*> Objekte(AnyType const* wert);
// The same in the order the objects were made (ascending object number), as
// the parts of a geometry read from a document stand there: a set's own order
// follows the page store's slots, which a load on several threads hands out in
// an order of its own.
std::vector<Fachobjekt*> ObjekteNachNummer(AnyType const* wert);
// The first object of a reference value, or null.
Fachobjekt* ErstesObjekt(AnyType const* wert);

// The value of the property (null for no object). A name the object's type
// lacks in its version raises EigenschaftFehlt (0xA0492003), which the rules
// let through to whoever asked: a catalogue that does not fit the rules shows
// instead of giving placeholders or no geometry.
AnyType const* Lies(Fachobjekt const* objekt, char const* name);
// The same where a rule asks only when the type has the property (the
// identifier of a referenced object of any type): null when it lacks it.
AnyType const* LiesFalls(Fachobjekt const* objekt, char const* name);
// The related geometry: the value of the (derived) geometry property when it
// is one geometry; null otherwise. Owned by the object.
Geometrie* GibGeometrie(Fachobjekt const* objekt, char const* name);
// The derived point when it is a GeoPunkt.
GeoPunkt* GibPunkt(Fachobjekt const* objekt);
// Removes the derived geometry value from the related object (geometry
// release); a value that cannot be removed stays.
void GibFrei(Fachobjekt* objekt, char const* name);

// The boundary mark of a line-area element: its "bei_Linienfunktion" holds one
// reference whose "Kennung" is 0 (or "0") for the outer boundary and another
// single key for the inner one; anything else leaves the outer boundary.
bool IstAussenrand(Fachobjekt const* linienflaechenelement);
// Today's date.
Datum Heute();
// The object is valid at the date (both bounds).
bool IstGueltig(Fachobjekt const* objekt, Datum const& datum);
// The object's type version is at least haupt.unter (development 0).
bool VersionAb(Fachobjekt const* objekt, int haupt, int unter);
// The object's type version uses the older (EXPRESS) modelling.
bool IstExpress(Fachobjekt const* objekt);

} // namespace Verdil::Regelwerte

VERDIL_PRIVAT_ENDE
