// The operations of domain objects that the rules lean on. Those the domain
// objects do not offer yet say so with the kernel's "not implemented" error,
// which the rules treat like any other failure of a related object.

#include "profile/Regelzugang.h"

#include "Ausnahmen.h"
#include "Fachobjekt.h"
#include "Geometrie.h"
#include "Koordinate.h"

namespace Verdil::Regelzugang {

namespace {

[[noreturn]] void Fehlt(char const* operation)
{
    throw NichtImplementiert(Text(operation) + Text(" ist nicht verfügbar."), at_NichtImpl, mt_fehler, nullptr);
}

} // namespace

bool LiesKoordinate(Fachobjekt const* objekt, Koordinate& koordinate)
{
    return objekt != nullptr && Fachobjekt::LiesKoordinate(const_cast<Fachobjekt*>(objekt), koordinate);
}

void BoundingBoxErfragen(Fachobjekt* objekt, BoundingBox& box, Datum const& datum, Menge<PasIdentifizierer>* besucht)
{
    if (objekt != nullptr)
        objekt->BoundingBoxErfragen(box, datum, besucht);
}

void LinienGeometrienAnordnen(Datum const&, AnyType::AnyEnumerator<Fachobjekt*>*, Geometrie*&)
{
    Fehlt("Fachobjekt::LinienGeometrienAnordnen");
}

void LinienZusammenfassen(Datum const&, AnyType::AnyEnumerator<Fachobjekt*>*, Geometrie*&)
{
    Fehlt("Fachobjekt::LinienZusammenfassen");
}

} // namespace Verdil::Regelzugang
