#include "objects/Metadatendienste.h"

namespace Verdil {

namespace {

constexpr Metadatendienste kUnangeschlossen{
    []() -> Metadaten* { WirfNichtAngeschlossen("Metadaten::Erzeuge"); },
    // Nothing can have been made without the I/O area.
    [](Metadaten*) {},
    [](Metadaten&, Metadaten const&) { WirfNichtAngeschlossen("Metadaten::operator="); },
    [](Metadaten const&) { return Text(""); },
};

} // namespace

Anschluss<Metadatendienste>& GibMetadatendienste()
{
    constinit static Anschluss<Metadatendienste> anschluss(kUnangeschlossen);
    return anschluss;
}

} // namespace Verdil
