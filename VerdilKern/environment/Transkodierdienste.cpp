/*
 * Provides the connection point for character transcoding; before registration, asking for a
 * transcoder or a conversion reports the missing service, while closing converters does nothing.
 */
#include "environment/Transkodierdienste.h"

namespace Verdil {

namespace {

constexpr Transkodierdienste kUnangeschlossen{
    []() -> Transkodierer* { WirfNichtAngeschlossen("Standardtranskodierer"); },
    [](std::string const&, eKodierung, eKodierung) -> std::string {
        WirfNichtAngeschlossen("IconvTranskodierer::Transkodiere");
    },
    [] {},
};

} // namespace

Anschluss<Transkodierdienste>& GibTranskodierdienste()
{
    constinit static Anschluss<Transkodierdienste> anschluss(kUnangeschlossen);
    return anschluss;
}

} // namespace Verdil
