// Stand-ins for the operations of domain objects that the rules lean on and
// that the domain objects do not offer yet: each says so with the kernel's
// "not implemented" error, which the rules report like any other failure of a
// related object.

#include "profile/Regelzugang.h"

#include "Ausnahmen.h"
#include "Geometrie.h"

namespace Verdil::Regelzugang {

namespace {

[[noreturn]] void Fehlt(char const* operation)
{
    throw NichtImplementiert(Text(operation) + Text(" ist nicht verfügbar."), at_NichtImpl, mt_fehler, nullptr);
}

} // namespace

bool LiesKoordinate(Fachobjekt const*, Koordinate&)
{
    Fehlt("Fachobjekt::LiesKoordinate");
}

void BoundingBoxErfragen(Fachobjekt*, BoundingBox&, Datum const&, Menge<PasIdentifizierer>*)
{
    Fehlt("Fachobjekt::BoundingBoxErfragen");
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
