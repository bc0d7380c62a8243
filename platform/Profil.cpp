#include "platform/Profil.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace Verdil::Plattform {

std::string LiesUmgebungsvariable(char const* name)
{
    // getenv reads the process's own copy of the environment, as setenv changes it.
    char const* wert = name != nullptr ? std::getenv(name) : nullptr;
    return wert != nullptr ? std::string(wert) : std::string();
}

namespace {
std::string ErsteGesetzte(char const* name, char const* ersatzVariable, char const* ersatzWert)
{
    std::string wert = LiesUmgebungsvariable(name);
    if (wert.empty() && ersatzVariable != nullptr)
        wert = LiesUmgebungsvariable(ersatzVariable);
    if (wert.empty() && ersatzWert != nullptr)
        wert = ersatzWert;
    return wert;
}
} // namespace

std::string GibBenutzerprofil()
{
    return ErsteGesetzte("USERPROFILE", "HOME", nullptr);
}

std::string GibAllgemeinesProfil()
{
    return ErsteGesetzte("ALLUSERSPROFILE", nullptr, "/etc");
}

std::string GibArbeitsverzeichnis()
{
    std::error_code fehler;
    std::filesystem::path pfad = std::filesystem::current_path(fehler);
    return fehler ? std::string() : pfad.string();
}

std::string GibModuldatei(void const* adresseImModul)
{
    Dl_info info{};
    if (adresseImModul == nullptr || dladdr(adresseImModul, &info) == 0 || info.dli_fname == nullptr)
        return std::string();
    std::error_code fehler;
    std::filesystem::path datei = std::filesystem::absolute(info.dli_fname, fehler);
    if (fehler)
        datei = info.dli_fname;
    // A symbolic link (libX.so -> libX.so.1) counts where it points to.
    std::filesystem::path echt = std::filesystem::canonical(datei, fehler);
    if (!fehler)
        datei = echt;
    return datei.string();
}

std::string GibModulverzeichnis(void const* adresseImModul)
{
    std::string datei = GibModuldatei(adresseImModul);
    return datei.empty() ? datei : std::filesystem::path(datei).parent_path().string();
}

} // namespace Verdil::Plattform
