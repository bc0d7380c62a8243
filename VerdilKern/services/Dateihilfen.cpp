#include "Dateihilfen.h"

#include "Ausnahmen.h"
#include "Text.h"
#include "Zeichenketten.h"
#include "platform/Profil.h"
#include "platform/TempDatei.h"

#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Verdil {

char g_szKernVerzeichnis[kKernVerzeichnisGroesse] = {};

namespace {

std::string Plattformpfad(Text const& pfad)
{
    return basic_to_platform_encoding(*pfad, false);
}

// The status of the path; when the name cannot be examined directly, that of the
// file opened read-only.
bool Status(std::string const& pfad, struct stat& status)
{
    if (pfad.empty())
        return false;
    if (::stat(pfad.c_str(), &status) == 0)
        return true;
    int const fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool const gelesen = ::fstat(fd, &status) == 0;
    ::close(fd);
    return gelesen;
}

// An address that lies in the kernel library for sure: exported data may be
// copied into the program that uses it.
void Anker()
{
}

} // namespace

bool file_exists(Text const& pfad)
{
    struct stat status {};
    return Status(Plattformpfad(pfad), status);
}

bool file_length(Text const& pfad, uint64_t& laenge)
{
    laenge = 0;
    struct stat status {};
    if (!Status(Plattformpfad(pfad), status))
        return false;
    laenge = static_cast<uint64_t>(status.st_size);
    return true;
}

bool is_directory(Text const& pfad)
{
    std::string name = Plattformpfad(pfad);
    if (!name.empty() && name.back() == '\\')
        name.pop_back();
    struct stat status {};
    return !name.empty() && ::stat(name.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

Text basename()
{
    std::string const verzeichnis = Plattform::GibModulverzeichnis(reinterpret_cast<void const*>(&Anker));
    // A directory too long for the buffer is left out of it rather than cut.
    if (verzeichnis.size() < kKernVerzeichnisGroesse) {
        std::memset(g_szKernVerzeichnis, 0, kKernVerzeichnisGroesse);
        std::memcpy(g_szKernVerzeichnis, verzeichnis.data(), verzeichnis.size());
    }
    return Text(verzeichnis);
}

Text getTempFileName(Text const& praefix, std::unique_ptr<Plattform::TempDatei>& datei)
{
    datei.reset();
    std::string const name = Plattformpfad(praefix);
    if (name.find('/') != std::string::npos)
        throw FehlerOeffnen("Das Präfix einer temporären Datei darf kein Verzeichnis enthalten: " + praefix,
                            at_OeffnenVerboten, mt_fehler, nullptr);
    try {
        datei = std::make_unique<Plattform::TempDatei>(name.c_str());
    } catch (std::system_error const&) {
        return Text();
    }
    return Text(datei->GibPfad());
}

} // namespace Verdil
