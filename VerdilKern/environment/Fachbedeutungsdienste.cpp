/*
 * Gives the code-list lookup two separately registered connection points, each starting on a table
 * whose entries report the unconnected service by name.
 */
#include "environment/Fachbedeutungsdienste.h"

namespace Verdil {

namespace {

// The lambdas promise a bool without returning one, so they rely on WirfNichtAngeschlossen not
// coming back.
constexpr Fachbedeutungsdienste kUnangeschlossen{
    [](eFbVersion, char const*, eFbGeoTyp, eBundesland, Liste<Text>*, Liste<Text>*, Liste<Text>*) -> bool {
        WirfNichtAngeschlossen("Fachbedeutungsliste (eingebaut)");
    },
    [](Fachbedeutungsliste const*, char const*, eFbGeoTyp, eBundesland, Liste<Text>*, Liste<Text>*,
       Liste<Text>*) -> bool { WirfNichtAngeschlossen("Fachbedeutungsliste"); },
};

constexpr Fachbedeutungsobjekte kOhneObjekte{
    [](Fachobjekt const*) -> Text { WirfNichtAngeschlossen("Fachobjekt::GibObjektartname"); },
};

} // namespace

Anschluss<Fachbedeutungsdienste>& GibFachbedeutungsdienste()
{
    // constinit rules out dynamic initialisation, so a registration at load finds the object
    // ready.
    constinit static Anschluss<Fachbedeutungsdienste> anschluss(kUnangeschlossen);
    return anschluss;
}

Anschluss<Fachbedeutungsobjekte>& GibFachbedeutungsobjekte()
{
    constinit static Anschluss<Fachbedeutungsobjekte> anschluss(kOhneObjekte);
    return anschluss;
}

} // namespace Verdil
