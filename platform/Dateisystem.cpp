#include "platform/Dateisystem.h"

#include "platform/TempDatei.h"

#include <cerrno>
#include <filesystem>
#include <vector>

#include <cstdlib>

namespace Verdil::Plattform {

namespace fs = std::filesystem;

std::string ErzeugeTempVerzeichnis(char const* praefix)
{
    std::string const muster = GibTempVerzeichnis() + "/" + (praefix != nullptr ? praefix : "") + "XXXXXX";
    std::vector<char> puffer(muster.begin(), muster.end());
    puffer.push_back('\0');
    if (::mkdtemp(puffer.data()) == nullptr)
        throw std::system_error(errno, std::generic_category(),
                                "Temporäres Verzeichnis kann nicht angelegt werden: " + muster);
    return puffer.data();
}

bool KopiereDatei(std::string const& quelle, std::string const& ziel, std::error_code& fehler)
{
    fehler.clear();
    return fs::copy_file(quelle, ziel, fs::copy_options::overwrite_existing, fehler) && !fehler;
}

bool VerschiebeDatei(std::string const& quelle, std::string const& ziel, std::error_code& fehler)
{
    fehler.clear();
    fs::rename(quelle, ziel, fehler);
    if (!fehler)
        return true;
    if (fehler != std::errc::cross_device_link)
        return false;
    if (!KopiereDatei(quelle, ziel, fehler))
        return false;
    if (!fs::remove(quelle, fehler) || fehler) {
        std::error_code egal;
        fs::remove(ziel, egal);
        if (!fehler)
            fehler = std::make_error_code(std::errc::no_such_file_or_directory);
        return false;
    }
    return true;
}

bool EntferneBaum(std::string const& pfad) noexcept
{
    if (pfad.empty())
        return true;
    std::error_code fehler;
    fs::remove_all(pfad, fehler);
    return !fehler;
}

} // namespace Verdil::Plattform
