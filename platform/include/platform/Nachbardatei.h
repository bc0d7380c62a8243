#pragma once
// Files written for a user take their target's name only once they are
// complete: the content goes into a new file beside the target (in its
// directory, so that the final rename is one step of the file system), named
// after it with a dot and six random characters appended; a write that fails
// or is stopped leaves the earlier file as it was. A new file gets the umask's
// mode, one that replaces a file takes that file's mode, owner and group. A
// target that is a symbolic link is the file it names, made where the link
// leads to nothing: the link stays.
//
// Writing beside the target must not let a writer do what writing the file
// itself would not: PruefeZiel says where the file itself must be written
// instead, and which targets are no files to write at all.
//
// The file writers (XML, CTE) and the storage writer share these.

#include <string>
#include <system_error>

namespace Verdil::Plattform {

// What a write beside the target finds at the path (a link followed).
enum class Zielart {
    kFrei,        // nothing: the new file takes the name
    kErsetzbar,   // a regular file of one name that this process may write
    kAnOrt,       // a regular file with further names (hard links), which all
                  // keep the content only when it is written in place
    kKeineDatei,  // a directory, a device, a pipe or a socket
    kGesperrt,    // a regular file this process may not write (errno says why)
    kUnerreichbar,// a path the system does not let look at: a loop of links, a
                  // folder that may not be searched, a name too long (errno
                  // says why); writing the file itself would fail alike
};
Zielart PruefeZiel(std::string const& ziel);

// The reasons for which ErzeugeNachbardatei fails where writing the file
// itself may still succeed: the directory may not be written (or lies on a
// read-only file system), or the target's owner or group cannot be given to
// the new file.
bool IstNachbarVerwehrt(int fehler);

// The file the target names: the file a symbolic link leads to, or, for a
// link that leads to nothing, the name at its end, which a write makes (as
// opening the link for writing would); else the target itself.
std::string GibZieldatei(std::string const& ziel);

// A new, empty file beside the file the target names, open for writing
// (close-on-exec); its path goes to pfad. Its mode is the umask's, narrowed to
// the mode of a file the target names where that is narrower (the owner keeps
// reading and writing it), and it takes that file's owner and group. Where
// these cannot be given to it (only a privileged process gives a file away),
// it is removed again and the result is -1 with errno EPERM, when
// besitzBehalten; else it keeps the writer's. The descriptor, or -1 with errno
// set.
int ErzeugeNachbardatei(std::string const& ziel, std::string& pfad, bool besitzBehalten);

// Puts the file at pfad in the place of the file the target names: it takes
// that file's mode when there is one, then its name, in one rename. False with
// the reason in fehler; the file then stays where it is.
bool ErsetzeZiel(std::string const& pfad, std::string const& ziel, std::error_code& fehler);

} // namespace Verdil::Plattform
