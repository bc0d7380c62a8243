#pragma once
// Directories and whole-file copies and moves: temporary directories made by
// mkdtemp (mode 0700, so nobody else can put files into them), copies through
// std::filesystem, and moves that fall back to copy and remove when source and
// target lie on different file systems. Nothing here throws except where said.

#include <string>
#include <system_error>

namespace Verdil::Plattform {

// A new, empty directory in the temporary directory ($TMPDIR, else /tmp) named
// praefix followed by six random characters; its path without a trailing slash.
// Throws std::system_error when it cannot be made.
std::string ErzeugeTempVerzeichnis(char const* praefix);

// Copies the file to ziel, replacing a file of that name. False with the reason
// in fehler.
bool KopiereDatei(std::string const& quelle, std::string const& ziel, std::error_code& fehler);

// Renames the file to ziel, replacing a file of that name; across file systems
// it is copied and the source removed (the copy is taken back when the source
// cannot be removed). False with the reason in fehler; the source then stays.
bool VerschiebeDatei(std::string const& quelle, std::string const& ziel, std::error_code& fehler);

// Removes the file or directory tree; links are removed, never followed. False
// when something could not be removed.
bool EntferneBaum(std::string const& pfad) noexcept;

} // namespace Verdil::Plattform
