/*
 * Gives the environment a table whose entry ends the channel; it is static because Setze receives
 * its address.
 */
#include "tasks/KommunikationsDienste.h"

#include "Kommunikationskanal.h"
#include "environment/Kommunikationsdienste.h"

namespace Verdil {

void RegistriereKommunikationsdienste()
{
    static constexpr Kommunikationsdienste kDienste{
        [] { Kommunikationskanal::BeendeSofort(); },
    };
    GibKommunikationsdienste().Setze(&kDienste);
}

} // namespace Verdil
