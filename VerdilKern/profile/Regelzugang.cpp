// The operations of domain objects that the rules lean on.

#include "profile/Regelzugang.h"

#include "Fachobjekt.h"
#include "Geometrie.h"
#include "Koordinate.h"

namespace Verdil::Regelzugang {

bool LiesKoordinate(Fachobjekt const* objekt, Koordinate& koordinate)
{
    // The cast is needed because the called function takes a non-const object. For null the result
    // is false and the coordinate stays as it was.
    return objekt != nullptr && Fachobjekt::LiesKoordinate(const_cast<Fachobjekt*>(objekt), koordinate);
}

void BoundingBoxErfragen(Fachobjekt* objekt, BoundingBox& box, Datum const& datum, Menge<PasIdentifizierer>* besucht)
{
    // A null object leaves box and visited set unchanged, so the caller cannot tell it from an
    // object that adds nothing.
    if (objekt != nullptr)
        objekt->BoundingBoxErfragen(box, datum, besucht);
}

void LinienGeometrienAnordnen(Datum const& datum, AnyType::AnyEnumerator<Fachobjekt*>* objekte,
                              Geometrie*& ergebnis)
{
    // The result is a reference to the caller's pointer, handed straight on; nothing is checked
    // here.
    Fachobjekt::LinienGeometrienAnordnen(datum, objekte, ergebnis);
}

void LinienZusammenfassen(Datum const& datum, AnyType::AnyEnumerator<Fachobjekt*>* objekte, Geometrie*& ergebnis)
{
    Fachobjekt::LinienZusammenfassen(datum, objekte, ergebnis);
}

} // namespace Verdil::Regelzugang
