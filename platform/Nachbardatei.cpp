#include "platform/Nachbardatei.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Verdil::Plattform {

namespace {

// The links the system follows in one path before it gives up (ELOOP).
constexpr int kVerweisstufen = 40;

// Six characters of [A-Za-z0-9] from the kernel's random source.
std::string Zufallsendung()
{
    static char const zeichen[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[6] = {};
    std::size_t gelesen = 0;
    while (gelesen < sizeof bytes) {
        ssize_t const n = ::getrandom(bytes + gelesen, sizeof bytes - gelesen, 0);
        if (n > 0)
            gelesen += static_cast<std::size_t>(n);
        else if (errno != EINTR)
            break;
    }
    std::string endung;
    for (unsigned char b : bytes)
        endung += zeichen[b % (sizeof zeichen - 1)];
    return endung;
}

} // namespace

std::string GibZieldatei(std::string const& ziel)
{
    struct stat info {};
    if (::lstat(ziel.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return ziel;
    if (char* voll = ::realpath(ziel.c_str(), nullptr)) {
        std::string const datei = voll;
        std::free(voll);
        return datei;
    }
    // A dangling link names a file that opening it for writing would make: the
    // links are followed to the first name that is none, each relative one
    // from the directory of the link that holds it.
    std::string pfad = ziel;
    for (int schritt = 0; schritt < kVerweisstufen; ++schritt) {
        if (::lstat(pfad.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return pfad;
        std::string inhalt(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : PATH_MAX), '\0');
        ssize_t const laenge = ::readlink(pfad.c_str(), inhalt.data(), inhalt.size());
        if (laenge < 0 || static_cast<std::size_t>(laenge) > inhalt.size())
            return ziel;
        inhalt.resize(static_cast<std::size_t>(laenge));
        std::filesystem::path const naechster(inhalt);
        pfad = naechster.is_absolute() ? inhalt : (std::filesystem::path(pfad).parent_path() / naechster).string();
    }
    // A loop: opening it fails, and so does the write beside it.
    return ziel;
}

Zielart PruefeZiel(std::string const& ziel)
{
    struct stat info {};
    if (::stat(ziel.c_str(), &info) != 0)
        return errno == ENOENT ? Zielart::kFrei : Zielart::kUnerreichbar;
    if (!S_ISREG(info.st_mode))
        return Zielart::kKeineDatei;
    // The effective ids decide, as they do when the file itself is opened.
    if (::faccessat(AT_FDCWD, ziel.c_str(), W_OK, AT_EACCESS) != 0)
        return Zielart::kGesperrt;
    return info.st_nlink > 1 ? Zielart::kAnOrt : Zielart::kErsetzbar;
}

bool IstNachbarVerwehrt(int fehler)
{
    return fehler == EACCES || fehler == EROFS || fehler == EPERM;
}

int ErzeugeNachbardatei(std::string const& ziel, std::string& pfad, bool besitzBehalten)
{
    std::string const datei = GibZieldatei(ziel);
    for (int versuch = 0; versuch < 100; ++versuch) {
        std::string const name = datei + "." + Zufallsendung();
        // O_EXCL: the name is ours alone, and nothing it might name is opened.
        int const fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return -1;
        }
        struct stat alt {}, neu {};
        if (::stat(datei.c_str(), &alt) == 0 && S_ISREG(alt.st_mode) && ::fstat(fd, &neu) == 0) {
            // Owner and group first: giving the file away clears bits of its mode.
            if ((alt.st_uid != neu.st_uid || alt.st_gid != neu.st_gid) &&
                ::fchown(fd, alt.st_uid, alt.st_gid) != 0 && besitzBehalten) {
                ::close(fd);
                ::unlink(name.c_str());
                errno = EPERM;
                return -1;
            }
            mode_t const eng = (neu.st_mode & alt.st_mode & 07777) | S_IRUSR | S_IWUSR;
            if (eng != (neu.st_mode & 07777))
                ::fchmod(fd, eng);
        }
        pfad = name;
        return fd;
    }
    errno = EEXIST;
    return -1;
}

bool ErsetzeZiel(std::string const& pfad, std::string const& ziel, std::error_code& fehler)
{
    fehler.clear();
    std::string const datei = GibZieldatei(ziel);
    struct stat alt {};
    if (::stat(datei.c_str(), &alt) == 0 && S_ISREG(alt.st_mode) && ::chmod(pfad.c_str(), alt.st_mode & 07777) != 0) {
        fehler.assign(errno, std::generic_category());
        return false;
    }
    if (::rename(pfad.c_str(), datei.c_str()) != 0) {
        fehler.assign(errno, std::generic_category());
        return false;
    }
    return true;
}

} // namespace Verdil::Plattform
