/*
 * Moves whole pages between memory and a descriptor by position, so that no call depends on where
 * the last one left off. pas_stream_open comes first: it sets file->highest, the bound that
 * pas_stream_read checks and pas_stream_write raises. Failed reads go to pas_report, while a
 * failed write returns its error number to the caller. The lines behind a pas_report call count on
 * it not returning, so a descriptor not yet owned by a stream is closed before it.
 */
#include "paging/PasStream.h"

#include "paging/PasMeldung.h"
#include "paging/PasPool.h"
#include "services/PasSpeicher.h"
#include "services/PasString.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Verdil {

namespace {

off_t Versatz(int32_t page)
{
    // Widened before multiplying: page 600000 at 4096 bytes starts at 2457600000, beyond a 32-bit
    // int.
    return off_t(page) * off_t(PAS_PAGE_SIZE);
}

// The directory entry goes at once: nothing opens the file by name again, and the
// file then disappears with its descriptor even when the host never closes it.
int ErzeugeTemporaereDatei(std::string& name)
{
    const char* verzeichnis = std::getenv("TMPDIR");
    std::string pfad = verzeichnis && *verzeichnis ? verzeichnis : "/tmp";
    while (pfad.size() > 1 && pfad.back() == '/')
        pfad.pop_back();
    pfad += "/tmpXXXXXX";
    // Replaces the X's in `pfad` itself, so the name unlinked and handed back is the one really
    // made.
    int fd = mkostemp(pfad.data(), O_CLOEXEC);
    if (fd < 0)
        return -1;
    unlink(pfad.c_str());
    name = pfad;
    return fd;
}

int OeffneBenannteDatei(const char* name, int mode)
{
    int flags = O_CLOEXEC;
    switch (mode) {
    case PAS_READ_ONLY:
        flags |= O_RDONLY;
        break;
    case PAS_UPDATE:
        flags |= O_RDWR;
        break;
    default:
        flags |= O_RDWR | O_CREAT | O_TRUNC;
        break;
    }
    return open(name, flags, 0666);
}

} // namespace

PasStream* pas_stream_open(PasFile* file)
{
    int fd;
    if (file->mode == PAS_TEMPORARY) {
        std::string name;
        fd = ErzeugeTemporaereDatei(name);
        if (fd >= 0) {
            PasString* neu = pstr_ref(pstr_from_text(name.c_str()));
            if (!neu) {
                close(fd);
                pas_report(Ppas::dsalf);
            }
            pstr_unref(file->name);
            file->name = neu;
        }
    } else {
        fd = OeffneBenannteDatei(file->name->text, file->mode);
    }
    if (fd < 0)
        pas_report(Ppas::pfioe, file->name, errno);

    file->highest = -1;
    if (file->mode == PAS_READ_ONLY || file->mode == PAS_UPDATE) {
        struct stat st;
        if (fstat(fd, &st) != 0) {
            // Kept aside because close may change errno before the report reads it.
            int fehler = errno;
            close(fd);
            pas_report(Ppas::pfioe, file->name, fehler);
        }
        // Rounds a partial last page up: 8193 bytes make three pages, highest 2, and an empty file
        // gives -1.
        file->highest = (int64_t(st.st_size) + PAS_PAGE_SIZE - 1) / PAS_PAGE_SIZE - 1;
    }

    PasStream* stream = static_cast<PasStream*>(pas_malloc(sizeof(PasStream)));
    if (!stream) {
        close(fd);
        pas_report(Ppas::dsalf);
    }
    *stream = PasStream{file, fd};
    return stream;
}

void pas_stream_close(PasStream* stream)
{
    if (!stream)
        return;
    close(stream->fd);
    pas_free(stream);
}

void pas_stream_read(PasStream* stream, int32_t page, unsigned char* buffer)
{
    PasFile* file = stream->file;
    // On a new file `highest` is -1, so no page can be read before one is written.
    if (page < 0 || page > file->highest)
        pas_report(Ppas::pfnsp, file->name);
    size_t gelesen = 0;
    while (gelesen < PAS_PAGE_SIZE) {
        ssize_t n =
            pread(stream->fd, buffer + gelesen, PAS_PAGE_SIZE - gelesen, Versatz(page) + off_t(gelesen));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            pas_report(Ppas::pfioe, file->name, errno);
        if (n == 0)
            break;
        gelesen += size_t(n);
    }
    // A page never written (or cut short) must not show what the buffer held before.
    std::memset(buffer + gelesen, 0, PAS_PAGE_SIZE - gelesen);
}

int pas_stream_write(PasStream* stream, int32_t page, const unsigned char* buffer)
{
    PasFile* file = stream->file;
    if (file->mode == PAS_READ_ONLY)
        pas_report(Ppas::pfwro, file->name);
    size_t geschrieben = 0;
    while (geschrieben < PAS_PAGE_SIZE) {
        ssize_t n = pwrite(stream->fd, buffer + geschrieben, PAS_PAGE_SIZE - geschrieben,
                           Versatz(page) + off_t(geschrieben));
        if (n < 0 && errno == EINTR)
            continue;
        // A pwrite that moves nothing sets no errno; EIO stands in, since 0 would tell the caller
        // the page was written.
        if (n <= 0)
            return n < 0 ? errno : EIO;
        geschrieben += size_t(n);
    }
    // Raised only after the full page is out. Writing page 5 into an empty file makes pages 0 to 4
    // readable too, as zeros.
    if (page > file->highest)
        file->highest = page;
    return 0;
}

} // namespace Verdil
