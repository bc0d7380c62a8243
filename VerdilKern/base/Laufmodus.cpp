/*
 * Keeps the running mode per thread, so setting it leaves other threads unaffected.
 */
#include "Laufmodus.h"

namespace Verdil {

namespace {
thread_local Laufmodus t_Laufmodus;
} // namespace

Laufmodus Laufmodus::Aktuell()
{
    return t_Laufmodus;
}

void Laufmodus::Setze(Laufmodus modus)
{
    t_Laufmodus = modus;
}

} // namespace Verdil
