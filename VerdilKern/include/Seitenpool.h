#pragma once
// The pool limit of the page store that swaps domain objects out of memory: the
// number of page-table frames held in memory (0 unlimited, else at least 8).
// The configuration's "PagePoolLimit" sets it at start; a host may change it at
// any time, and the running store applies it on its next use.

#include "VerdilExport.h"

namespace Verdil {

VERDIL_EXPORT void SetzeSeitenpoolgrenze(unsigned int rahmen);
VERDIL_EXPORT unsigned int GibSeitenpoolgrenze();

} // namespace Verdil
