// The values' side of the hooks through which lower areas reach them.

#include "values/WertDienste.h"

#include "Liste.h"
#include "Text.h"
#include "TextEnumerator.h"
#include "base/Objektdienste.h"

namespace Verdil {

namespace {

constexpr Beschreibungsdienste kDienste{
    [](Liste<Text>& zeilen, Text const& zeile) { zeilen.push_back(zeile); },
    [](VerdilObjekt* objekt) -> Enumerator* { return TextEnumerator::Erzeuge(objekt); },
};

} // namespace

void RegistriereBeschreibungsdienste()
{
    GibBeschreibungsdienste().Setze(&kDienste);
}

} // namespace Verdil
