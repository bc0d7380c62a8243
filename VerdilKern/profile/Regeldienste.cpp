#include "profile/Regeldienste.h"

#include "Umgebung.h"
#include "profile/Geometrieregeln.h"
#include "profile/Kennungsregeln.h"
#include "schema/Regelsatzdienste.h"

namespace Verdil {

namespace {

constexpr Regelsatzdienste kFuerKatalog{
    &GibVersionKennungsregelnFlurstueck,
    &GibVersionKennungsregelnNetz,
    &GibVersionKennungsregelnDienststelle,
    &RegistriereGeometrieregeln,
    &RegistriereKennungsregelnFlurstueck,
    &RegistriereKennungsregelnNetz,
    &RegistriereKennungsregelnDienststelle,
};

} // namespace

void RegistriereRegeldienste()
{
    GibRegelsatzdienste().Setze(&kFuerKatalog);
    // Geometry first, then parcel, network and building authority: each
    // registers now and runs again whenever an environment is made.
    for (bool (*registriere)() : {&RegistriereGeometrieregeln, &RegistriereKennungsregelnFlurstueck,
                                  &RegistriereKennungsregelnNetz, &RegistriereKennungsregelnDienststelle})
        if (registriere())
            Umgebung::Initialisierer(registriere);
}

} // namespace Verdil
