/*
 * Provides the channel's connection point, whose starting table lets the clean-up call
 * BeendeSofort without testing for a connection.
 */
#include "environment/Kommunikationsdienste.h"

namespace Verdil {

namespace {

constexpr Kommunikationsdienste kUnangeschlossen{
    [] {},
};

} // namespace

Anschluss<Kommunikationsdienste>& GibKommunikationsdienste()
{
    constinit static Anschluss<Kommunikationsdienste> anschluss(kUnangeschlossen);
    return anschluss;
}

} // namespace Verdil
