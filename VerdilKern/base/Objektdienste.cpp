/*
 * Holds two independent connections, one to the page store of the domain objects and one to the
 * description services. Each starts on its own fallback table, so registering one leaves the other
 * reporting that it is not connected.
 */
#include "base/Objektdienste.h"

namespace Verdil {

namespace {

constexpr char kSeitenspeicher[] = "Seitenspeicher der Fachobjekte";
constexpr char kBeschreibung[] = "Objektbeschreibung";

// No lambda returns a value after the call, so WirfNichtAngeschlossen must never return.
constexpr Fachobjektdienste kOhneFachobjekte{
    [](VerdilObjekt const*) -> uint64_t { WirfNichtAngeschlossen(kSeitenspeicher); },
    [](uint64_t) -> Fachobjekt* { WirfNichtAngeschlossen(kSeitenspeicher); },
    [](uint64_t) -> Fachobjekt* { WirfNichtAngeschlossen(kSeitenspeicher); },
    [](Fachobjekt*, uint64_t) -> bool { WirfNichtAngeschlossen(kSeitenspeicher); },
};

constexpr Beschreibungsdienste kOhneBeschreibung{
    [](Liste<Text>&, Text const&) { WirfNichtAngeschlossen(kBeschreibung); },
    [](VerdilObjekt*) -> Enumerator* { WirfNichtAngeschlossen(kBeschreibung); },
};

} // namespace

Anschluss<Fachobjektdienste>& GibFachobjektdienste()
{
    // Constant initialisation makes this usable from static initialisers that run at load.
    constinit static Anschluss<Fachobjektdienste> anschluss(kOhneFachobjekte);
    return anschluss;
}

Anschluss<Beschreibungsdienste>& GibBeschreibungsdienste()
{
    constinit static Anschluss<Beschreibungsdienste> anschluss(kOhneBeschreibung);
    return anschluss;
}

} // namespace Verdil
