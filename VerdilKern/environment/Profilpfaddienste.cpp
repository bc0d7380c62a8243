/*
 * Provides the profiles' connection point; until they register, a change notice goes into an empty
 * function.
 */
#include "environment/Profilpfaddienste.h"

namespace Verdil {

namespace {

constexpr Profilpfaddienste kUnangeschlossen{
    [] {},
};

} // namespace

Anschluss<Profilpfaddienste>& GibProfilpfaddienste()
{
    constinit static Anschluss<Profilpfaddienste> anschluss(kUnangeschlossen);
    return anschluss;
}

} // namespace Verdil
