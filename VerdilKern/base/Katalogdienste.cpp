/*
 * Holds the connection to the message catalogue; until a table is registered, both entries report
 * the catalogue as not connected.
 */
#include "base/Katalogdienste.h"

namespace Verdil {

namespace {

constexpr Katalogdienste kUnangeschlossen{
    [](char const*, char const*, std::vector<char const*> const&, std::string&) -> bool {
        WirfNichtAngeschlossen("Meldungskatalog");
    },
    [](std::vector<char const*> const&, std::string&) -> bool { WirfNichtAngeschlossen("Meldungskatalog"); },
};

} // namespace

Anschluss<Katalogdienste>& GibKatalogdienste()
{
    // Needs no run-time initialisation, so load order does not matter.
    constinit static Anschluss<Katalogdienste> anschluss(kUnangeschlossen);
    return anschluss;
}

} // namespace Verdil
