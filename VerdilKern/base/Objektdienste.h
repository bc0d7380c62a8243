#pragma once
// What the object base needs of the areas above it. The domain objects (objects)
// register the page store behind the proxies of the identifier table; the values
// register the description lines and their enumerator.

#include "base/Anschluss.h"

#include <cstdint>

namespace Verdil {

class Enumerator;
class Fachobjekt;
class Text;
class VerdilObjekt;
template <class T>
class Liste;

struct Fachobjektdienste {
    // The page identifier of the domain object seen through its object part.
    uint64_t (*GibSeitenId)(VerdilObjekt const* fachobjekt);
    // The domain object of the page identifier, read back when it was swapped out;
    // null when it is gone. Borrowed.
    Fachobjekt* (*Lade)(uint64_t seitenId);
    // The domain object if it is in memory now, else null; never reads it back.
    Fachobjekt* (*IstGeladen)(uint64_t seitenId);
    // Whether the object has the page identifier.
    bool (*HatSeitenId)(Fachobjekt* objekt, uint64_t seitenId);
};

struct Beschreibungsdienste {
    // Appends a line to a description.
    void (*HaengeAn)(Liste<Text>& zeilen, Text const& zeile);
    // A new enumerator over the object's description lines ("leer" for null).
    // Owned by the caller.
    Enumerator* (*GibEnumerator)(VerdilObjekt* objekt);
};

Anschluss<Fachobjektdienste>& GibFachobjektdienste();
Anschluss<Beschreibungsdienste>& GibBeschreibungsdienste();

} // namespace Verdil
