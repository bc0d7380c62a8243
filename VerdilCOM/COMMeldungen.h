#pragma once
// The fixed texts that the rows' calls hand the kernel (Meldung::kStandardmodell):
// the C interface's own, so that both facades hand the kernel the same.

#include "StdCMeldungen.h"

namespace Verdil::COM {
namespace Meldung = StdC::Meldung;
} // namespace Verdil::COM
