#include "platform/RegulaereDatei.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Verdil::Plattform {

int OeffneRegulaereDatei(char const* pfad, std::uint64_t* groesse)
{
    // Without O_NONBLOCK, opening a named pipe waits for a writer. The kind is
    // taken from the open descriptor, so the file cannot be swapped after the test.
    int const fd = ::open(pfad, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info;
    int grund = 0;
    if (::fstat(fd, &info) != 0)
        grund = errno;
    else if (!S_ISREG(info.st_mode))
        grund = EINVAL;
    if (grund != 0) {
        ::close(fd);
        errno = grund;
        return -1;
    }
    int const flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (groesse != nullptr)
        *groesse = static_cast<std::uint64_t>(info.st_size);
    return fd;
}

} // namespace Verdil::Plattform
