#pragma once
// Files written for a user take their target's name only once they are
// complete: the content goes into a new file beside the target (in its
// directory, so that the final rename is one step of the file system), named
// after it with a dot and six random characters appended; a write that fails
// or is stopped leaves the earlier file as it was. A new file gets the umask's
// mode, one that replaces a file takes that file's mode. A target that is a
// symbolic link is the file it names: the link stays.
//
// The file writers (XML, CTE) and the storage writer share these.

#include <string>
#include <system_error>

namespace Verdil::Plattform {

// The file the target names: the file a symbolic link leads to (when it leads
// to one), else the target itself.
std::string GibZieldatei(std::string const& ziel);

// A new, empty file beside the file the target names, open for writing
// (close-on-exec); its path goes to pfad. Its mode is the umask's, narrowed to
// the mode of a file the target names where that is narrower (the owner keeps
// reading and writing it). The descriptor, or -1 with errno set.
int ErzeugeNachbardatei(std::string const& ziel, std::string& pfad);

// Puts the file at pfad in the place of the file the target names: it takes
// that file's mode when there is one, then its name, in one rename. False with
// the reason in fehler; the file then stays where it is.
bool ErsetzeZiel(std::string const& pfad, std::string const& ziel, std::error_code& fehler);

} // namespace Verdil::Plattform
