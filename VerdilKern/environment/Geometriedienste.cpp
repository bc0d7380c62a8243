/*
 * Provides the geometry's connection point, which starts on a table where each entry, clean-up
 * included, reports the missing connection instead of doing nothing.
 */
#include "environment/Geometriedienste.h"

namespace Verdil {

namespace {

constexpr Geometriedienste kUnangeschlossen{
    [](bool) -> Transformierer* { WirfNichtAngeschlossen("Standardtransformierer"); },
    [] { WirfNichtAngeschlossen("OGRTransformierer::LeereCache"); },
    [] { WirfNichtAngeschlossen("Geometrie::Initialisiere"); },
};

} // namespace

Anschluss<Geometriedienste>& GibGeometriedienste()
{
    constinit static Anschluss<Geometriedienste> anschluss(kUnangeschlossen);
    return anschluss;
}

} // namespace Verdil
