#pragma once
// Opening a file for reading only when it is a regular file. A name that comes
// from outside input (a document naming a part or a schema) may point at a named
// pipe, a device such as /dev/zero or a terminal, or a directory: opening or
// reading one could block for ever or never end. Such a file is refused without
// blocking and before a byte is read.

#include <cstdint>

namespace Verdil::Plattform {

// A read-only descriptor (close-on-exec, blocking) of the file at pfad, which the
// caller closes; groesse, when given, becomes its size in bytes. -1 with errno
// when it cannot be opened: the system's reason, or EINVAL for a file that is not
// regular.
int OeffneRegulaereDatei(char const* pfad, std::uint64_t* groesse = nullptr);

} // namespace Verdil::Plattform
