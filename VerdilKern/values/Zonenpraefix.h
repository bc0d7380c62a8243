#pragma once
// The zone prefix that UTM eastings may carry in front (32 or 33 million): the
// transformers expect plain eastings, so every caller that hands a coordinate to
// one cuts it first.

#include "AufzaehlungenKoordRefSys.h"

namespace Verdil {

// The easting without the zone prefix that 25832 (above 3.2e7) and 25833 (above
// 3.3e7) eastings may carry; other systems unchanged. The prefix is not added back.
double OhneZone(eKoordRefSys krs, double x);

} // namespace Verdil
