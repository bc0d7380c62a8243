// The kernel's one ordered load initialiser, in place of a library entry point: it
// runs when the library is loaded, before any host thread calls in. It stands above
// every area, so that it may call each area's registration.
//
// Order: first the services that lower areas reach through their hooks (each
// registration only stores a table, so nothing later finds a hook unconnected),
// then the object base's locks, the message catalogue, the exception factory, the
// stack walker and the translator of the loading thread, the container registry,
// and last the environment's exit handler.
// Everything it touches is reached through function-local statics, so the link
// order of the translation units does not matter.

#include "base/Stapelwalker.h"

#include "AusnahmeBehaelter.h"
#include "AusnahmeFabrik.h"
#include "Katalog.h"
#include "aggregate/AggregatContainer.h"
#include "environment/UmgebungIntern.h"
#include "environment/UmgebungSeitenspeicher.h"
#include "geometry/GeometrieDienste.h"
#include "io/KanalDienste.h"
#include "io/Konverterdienste.h"
#include "objects/Fachobjektsatz.h"
#include "objects/ObjektDienste.h"
#include "profile/ProfilDienste.h"
#include "profile/Regeldienste.h"
#include "reader/AdapterDienste.h"
#include "schema/SchemaDienste.h"
#include "schema/FachbedeutungsDienste.h"
#include "tasks/KommunikationsDienste.h"
#include "values/WertDienste.h"
#include "VerdilObjekt.h"
#include "base/Ausnahmebericht.h"
#include "structured_exception.h"

namespace Verdil {

namespace {

// A failing step must not stop the load; the later steps still run, and the
// failure is reported.
template <class Schritt>
void Fuehre(Schritt schritt) noexcept
{
    try {
        schritt();
    } catch (AusnahmeBehaelter const& b) {
        MeldeGestoppteAusnahme(b, "KernEintritt");
    } catch (std::exception const& e) {
        MeldeGestoppteAusnahme(e, "KernEintritt");
    }
}

__attribute__((constructor)) void KernEintritt()
{
    Fuehre([] { RegistriereKatalogdienste(); });
    Fuehre([] { RegistriereBeschreibungsdienste(); });
    Fuehre([] { UmgebungIntern::RegistriereDienste(); });
    Fuehre([] { RegistriereSchemadienste(); });
    Fuehre([] { RegistriereFachbedeutungsdienste(); });
    Fuehre([] { RegistriereGeometriedienste(); });
    Fuehre([] { RegistriereFachobjektdienste(); });
    Fuehre([] { RegistriereKatalogobjektdienste(); });
    Fuehre([] {
        RegistriereSeitenspeicher();
        RegistriereSeitenspeicherumgebung();
    });
    Fuehre([] { RegistriereProfildienste(); });
    Fuehre([] { RegistriereRegeldienste(); });
    Fuehre([] { RegistriereKanaldienste(); });
    Fuehre([] { RegistriereKonverterdienste(); });
    Fuehre([] { RegistriereAdapterdienste(); });
    Fuehre([] { RegistriereKommunikationsdienste(); });
    Fuehre([] { VerdilObjekt::InitialisiereSperren(); });
    Fuehre([] {
        msg::RegistriereKernkatalog();
        RegistriereAusnahmemeldung();
    });
    Fuehre([] { AusnahmeFabrik::RegistriereAlle(); });
    Fuehre([] {
        BereiteStapelwalkerVor();
        install_se_translator();
    });
    Fuehre([] { StarteAggregatContainer(); });
    // Last: an environment made while the load ran (a configuration line it
    // refused reports through an exception object) gets its exit handler now,
    // after every static made above.
    Fuehre([] { UmgebungIntern::KernGeladen(); });
}

} // namespace

} // namespace Verdil
