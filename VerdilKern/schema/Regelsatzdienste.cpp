#include "schema/Regelsatzdienste.h"

namespace Verdil {

namespace {

constexpr Regelsatzdienste kUnangeschlossen{
    []() -> char const* { WirfNichtAngeschlossen("GibVersionKennungsregelnFlurstueck"); },
    []() -> char const* { WirfNichtAngeschlossen("GibVersionKennungsregelnNetz"); },
    []() -> char const* { WirfNichtAngeschlossen("GibVersionKennungsregelnDienststelle"); },
    [] { return false; },
    [] { return false; },
    [] { return false; },
    [] { return false; },
};

} // namespace

Anschluss<Regelsatzdienste>& GibRegelsatzdienste()
{
    constinit static Anschluss<Regelsatzdienste> anschluss(kUnangeschlossen);
    return anschluss;
}

} // namespace Verdil
