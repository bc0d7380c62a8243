#pragma once
// File helpers of the kernel: existence, length and kind of a path, the
// directory of the kernel library, and new temporary files. The tests take the
// narrow form of the path and never throw: every failure of the system gives
// false.

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Verdil {

class Text;

namespace Plattform {
class TempDatei;
}

// Size of the kernel directory buffer, including the terminating zero.
inline constexpr std::size_t kKernVerzeichnisGroesse = 4096;
// The directory of the kernel library, written by basename; empty until then.
extern char g_szKernVerzeichnis[kKernVerzeichnisGroesse];

// The file or directory exists.
bool file_exists(Text const& pfad);
// The file exists; laenge becomes its size in bytes (0 when it does not).
bool file_length(Text const& pfad, uint64_t& laenge);
// The path names a directory; one trailing backslash is dropped first.
bool is_directory(Text const& pfad);
// The directory that holds the kernel library file, without a trailing
// separator; also written into g_szKernVerzeichnis. Empty when the system cannot
// name the library file.
Text basename();

// Creates a new, empty temporary file in the temporary directory ($TMPDIR, else
// /tmp) named praefix followed by six random characters, readable and writable by
// the owner only, and returns its full name. The file is kept open in datei, which
// owns it and removes it when destroyed: use it through its descriptor or
// datei->OeffneStrom, never open it again by name, so that nobody can put another
// file in its place. Without a file (the system cannot create one) the result is
// the empty text and datei is null. A praefix containing "/" is refused with
// FehlerOeffnen (0xA0490007). Callers include "platform/TempDatei.h" to use datei.
Text getTempFileName(Text const& praefix, std::unique_ptr<Plattform::TempDatei>& datei);

} // namespace Verdil
