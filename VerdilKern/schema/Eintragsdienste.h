#pragma once
// What the key tables need of the domain objects, which sit above the
// catalogue: making a free object of a type, setting a property's value and
// freeing an object. The domain objects register their table at load
// (objects/ObjektDienste.h); until then the key-table entries
// (Objektart::GibInstanz, GibEintrag, GibEintraege) throw AbbruchFehler.

#include "base/Anschluss.h"

namespace Verdil {

class AnyType;
class Fachobjekt;
class Objektart;
class Text;

struct Eintragsdienste {
    // A new free domain object of the type, in no dataset; owned by the caller.
    Fachobjekt* (*Erzeuge)(Objektart const* art);
    // Sets the property's whole value; throws the object's Ausnahme when the
    // property refuses it.
    void (*Setze)(Fachobjekt* objekt, Text const& name, AnyType const* wert);
    // Frees an object made by Erzeuge.
    void (*Vernichte)(Fachobjekt* objekt);
};

// The domain objects as the key tables reach them.
Anschluss<Eintragsdienste>& GibEintragsdienste();

} // namespace Verdil
