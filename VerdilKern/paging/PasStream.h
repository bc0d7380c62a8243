// The stream layer of the page file engine: reads and writes whole pages at
// 64-bit offsets and makes the temporary page file.
#pragma once

#include <cstdint>

namespace Verdil {

struct PasFile;

struct PasStream {
    PasFile* file;
    int fd;
};

} // namespace Verdil

// The record above is plain data, the type of a member of PasFile; the
// routines are the engine's own.
#pragma GCC visibility push(hidden)

namespace Verdil {

/// Opens the stream of `file` in its mode and sets its highest page. For a
/// temporary file a new file is made in $TMPDIR (else /tmp) with the prefix "tmp",
/// readable by the owner only and removed from the directory at once, so that it
/// goes when the descriptor closes, whatever ends the process; its generated name
/// replaces the file's name. Reports pfioe with the system error. Free with
/// pas_stream_close.
PasStream* pas_stream_open(PasFile* file);
void pas_stream_close(PasStream* stream);

/// Reads `page` into a 4096-byte buffer; what lies beyond the end of the file
/// reads as zeros. Reports pfnsp above the highest page and pfioe.
void pas_stream_read(PasStream* stream, int32_t page, unsigned char* buffer);
/// Writes 4096 bytes as `page` and raises the highest page. Reports pfwro on a
/// read-only file; other failures return the system error number (0 = written)
/// for the caller to report or retry.
int pas_stream_write(PasStream* stream, int32_t page, const unsigned char* buffer);

} // namespace Verdil

#pragma GCC visibility pop
