#pragma once
// The text buffers (CText) inside the C interface: made, freed and checked here,
// for the exported buffer functions, the text results and the text elements of
// collection blocks alike.

#include "VerdilStdC.h"

#include <cstdint>

namespace Verdil::StdC {

// A new registered buffer of that capacity, empty and zero-filled; throws
// std::bad_alloc when memory runs out.
CText* NeuerText(uint32_t kapazitaet);
// Frees a registered buffer; anything else (null, foreign, freed) is left alone.
void BefreieText(CText* text) noexcept;
// The capacity the buffer was made with, which bounds every read and write (the
// host may have changed the one in its header); false for a buffer the interface
// did not make or freed.
bool GibKapazitaet(CText const* text, uint32_t& kapazitaet) noexcept;

} // namespace Verdil::StdC
