/*
 * Turns the configured factor into a byte limit, read afresh on each call and saturating instead
 * of wrapping.
 */
#include "environment/Entpackgrenze.h"

#include "AufzaehlungenUmgebung.h"
#include "Umgebung.h"

#include <algorithm>
#include <limits>

namespace Verdil {

uint64_t GibEntpackgrenze(uint64_t gepackt)
{
    int const faktor = Umgebung::GibEinstellung<int>(es_MaxEntpackfaktor);
    if (faktor <= 0)
        return std::numeric_limits<uint64_t>::max();
    uint64_t const f = static_cast<uint64_t>(faktor);
    // Dividing avoids computing an overflowing product, which would wrap to a far smaller limit.
    if (gepackt > std::numeric_limits<uint64_t>::max() / f)
        return std::numeric_limits<uint64_t>::max();
    return std::max(gepackt * f, kEntpackSockel);
}

} // namespace Verdil
