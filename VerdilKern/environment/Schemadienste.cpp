/*
 * Provides the schema catalogue's connection point, whose starting table answers the test and
 * clean-up calls quietly but reports requests for texts or converters as unconnected.
 */
#include "environment/Schemadienste.h"

namespace Verdil {

namespace {

// Entries are matched to the members by position; many share a signature, so a swapped pair would
// still compile.
constexpr Schemadienste kUnangeschlossen{
    [] { return false; },
    [] {},
    [] {},
    [] {},
    []() -> Text { WirfNichtAngeschlossen("Schema::GibDatenbankversion"); },
    []() -> Text { WirfNichtAngeschlossen("Schema::GibExpressVersion"); },
    []() -> Text { WirfNichtAngeschlossen("Schema::GibModell"); },
    []() -> Text { WirfNichtAngeschlossen("Schema::GibXmlNs"); },
    []() -> Text { WirfNichtAngeschlossen("Schema::GibXmlUri"); },
    []() -> Text { WirfNichtAngeschlossen("Schema::GibMetadatenKnoten"); },
    [](Objektart const*, ObjektWandler*) { WirfNichtAngeschlossen("Objektart::Registriere"); },
    [] {},
};

} // namespace

Anschluss<Schemadienste>& GibSchemadienste()
{
    constinit static Anschluss<Schemadienste> anschluss(kUnangeschlossen);
    return anschluss;
}

} // namespace Verdil
