/*
 * Destroying the object tells the environment's services that it is going.
 */
#include "Transkodierer.h"

#include "base/Umgebungsdienste.h"

namespace Verdil {

Transkodierer::~Transkodierer()
{
    GibUmgebungsdienste()->DienstGeht(this);
}

} // namespace Verdil
