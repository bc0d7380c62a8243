/*
 * Creates uniquely named temporary files and ties the name and descriptor to the lifetime of a
 * movable object. The constructor opens the file, OeffneStrom hands out streams on duplicates of
 * the descriptor, and the destructor removes the name and closes the descriptor. The name can go
 * earlier through EntferneName while the open file stays usable.
 */
#include "platform/TempDatei.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Verdil::Plattform {

std::string GibTempVerzeichnis()
{
    char const* tmp = std::getenv("TMPDIR");
    std::string verzeichnis = (tmp != nullptr && *tmp != '\0') ? tmp : "/tmp";
    // The size test keeps a bare "/" from becoming an empty path.
    while (verzeichnis.size() > 1 && verzeichnis.back() == '/')
        verzeichnis.pop_back();
    return verzeichnis;
}

TempDatei::TempDatei(char const* praefix) : TempDatei(praefix, nullptr)
{
}

TempDatei::TempDatei(char const* praefix, char const* endung) : m_nDeskriptor(-1), m_bNameDa(false)
{
    std::string const ende = endung != nullptr ? endung : "";
    std::string muster = GibTempVerzeichnis() + "/" + (praefix != nullptr ? praefix : "") + "XXXXXX" + ende;
    // mkostemps writes the chosen name over the six X in place, so it needs a writable, terminated
    // buffer. With the ending ".txt" it is told to skip 4 characters to find them.
    std::vector<char> puffer(muster.begin(), muster.end());
    puffer.push_back('\0');
    // mkstemp creates the file with mode 0600 and O_EXCL; the close-on-exec flag
    // keeps the descriptor out of programs the host starts.
    int fd = ::mkostemps(puffer.data(), static_cast<int>(ende.size()), O_CLOEXEC);
    if (fd < 0)
        throw std::system_error(errno, std::generic_category(),
                                "Temporäre Datei kann nicht angelegt werden: " + muster);
    m_nDeskriptor = fd;
    m_strPfad = puffer.data();
    m_bNameDa = true;
}

TempDatei::~TempDatei()
{
    Schliesse();
}

// The source keeps neither descriptor nor name, so its destructor cannot close or delete what now
// belongs to this object.
TempDatei::TempDatei(TempDatei&& andere) noexcept
    : m_nDeskriptor(std::exchange(andere.m_nDeskriptor, -1)),
      m_strPfad(std::move(andere.m_strPfad)),
      m_bNameDa(std::exchange(andere.m_bNameDa, false))
{
}

TempDatei& TempDatei::operator=(TempDatei&& andere) noexcept
{
    if (this != &andere) {
        // Give up the own file first; overwriting the members would leak its descriptor and leave
        // its name behind.
        Schliesse();
        m_nDeskriptor = std::exchange(andere.m_nDeskriptor, -1);
        m_strPfad = std::move(andere.m_strPfad);
        m_bNameDa = std::exchange(andere.m_bNameDa, false);
    }
    return *this;
}

std::FILE* TempDatei::OeffneStrom(char const* modus) const
{
    if (m_nDeskriptor < 0 || modus == nullptr) {
        errno = EBADF;
        return nullptr;
    }
    int kopie = ::fcntl(m_nDeskriptor, F_DUPFD_CLOEXEC, 0);
    if (kopie < 0)
        return nullptr;
    // The duplicate shares the file position; start every stream at the beginning.
    if ((modus[0] == 'w' && ::ftruncate(kopie, 0) != 0) || ::lseek(kopie, 0, SEEK_SET) < 0) {
        // close may overwrite errno, and the caller should see the first error.
        int fehler = errno;
        ::close(kopie);
        errno = fehler;
        return nullptr;
    }
    std::FILE* strom = ::fdopen(kopie, modus);
    if (strom == nullptr) {
        int fehler = errno;
        ::close(kopie);
        errno = fehler;
    }
    // On success the stream owns the duplicate: fclose leaves m_nDeskriptor open.
    return strom;
}

void TempDatei::EntferneName()
{
    if (m_bNameDa) {
        ::unlink(m_strPfad.c_str());
        m_bNameDa = false;
    }
}

void TempDatei::Schliesse() noexcept
{
    EntferneName();
    if (m_nDeskriptor >= 0) {
        ::close(m_nDeskriptor);
        m_nDeskriptor = -1;
    }
}

} // namespace Verdil::Plattform
