#pragma once
// The bound of what a gzip input may give when decompressed, which every reader
// of compressed data holds to (the toolkit's gzip stream, the file input, the
// unpacking into a temporary copy): the setting MaxEntpackfaktor times the
// compressed size, never less than kEntpackSockel, so that a small file of
// repetitive text still reads. With the setting at 0 there is no bound.

#include "VerdilExport.h"

#include <cstdint>

VERDIL_PRIVAT_BEGINN

namespace Verdil {

inline constexpr uint64_t kEntpackSockel = 64ull << 20;

// The most decompressed bytes for a file of gepackt bytes (0: its size is not
// known, as with a pipe: kEntpackSockel); UINT64_MAX for no bound.
VERDIL_EXPORT uint64_t GibEntpackgrenze(uint64_t gepackt);

} // namespace Verdil

VERDIL_PRIVAT_ENDE
