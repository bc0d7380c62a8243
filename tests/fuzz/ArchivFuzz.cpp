// Fuzz target of the archive library: the input is an archive (tar in its
// forms, zip, compressed or not) that is listed and unpacked into a directory
// three levels below a scratch folder. Besides crashes and sanitizer reports, a
// file that appears anywhere but inside the target directory is a finding.

#include "VerdilTar.h"
#include "Fuzzordner.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One scratch folder per process, made once and removed with the run's folder
// when the process ends; below it, so that what the library may put in the
// temporary directory (the run's folder) is not taken for an escaped file.
std::string const& Wurzel()
{
    static std::string const wurzel = [] {
        std::string const ordner = VerdilFuzz::Fuzzordner() + "/archiv";
        fs::create_directories(ordner);
        return ordner;
    }();
    return wurzel;
}

int Lauf(std::vector<std::string> argumente)
{
    std::vector<char*> vektor;
    for (std::string& a : argumente)
        vektor.push_back(a.data());
    vektor.push_back(nullptr);
    tar_mode(0);
    return tarmain(static_cast<int>(argumente.size()), vektor.data());
}

// The bytes below the folder as their sizes claim (sparse files count whole).
std::uintmax_t Umfang(fs::path const& ordner)
{
    std::uintmax_t summe = 0;
    std::error_code fehler;
    for (auto const& e : fs::recursive_directory_iterator(ordner, fehler))
        if (e.is_regular_file(fehler) && !e.is_symlink(fehler))
            summe += e.file_size(fehler);
    return summe;
}

// Nothing but the expected entry may stand in a folder on the way down.
void PruefeNurDas(fs::path const& ordner, std::set<std::string> const& erlaubt)
{
    std::error_code fehler;
    for (auto const& e : fs::directory_iterator(ordner, fehler)) {
        if (erlaubt.count(e.path().filename().string()) == 0) {
            std::fprintf(stderr, "Datei ausserhalb des Zielverzeichnisses: %s\n", e.path().c_str());
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, size_t laenge)
{
    fs::path const lauf = fs::path(Wurzel()) / "lauf";
    fs::path const tief = lauf / "1" / "2" / "3";
    fs::path const ziel = tief / "ziel";
    fs::create_directories(ziel);
    std::string const archiv = (tief / "a.tar").string();
    std::ofstream(archiv, std::ios::binary).write(reinterpret_cast<char const*>(daten),
                                                  static_cast<std::streamsize>(laenge));

    Lauf({"VerdilTar-Tool", "--force-local", "-tvf", archiv});
    int const entpackt =
        Lauf({"VerdilTar-Tool", "--force-local", "--hard-dereference", "-C", ziel.string(), "-x", "-f", archiv});

    PruefeNurDas(Wurzel(), {"lauf"});
    PruefeNurDas(lauf, {"1"});
    PruefeNurDas(lauf / "1", {"2"});
    PruefeNurDas(lauf / "1" / "2", {"3"});
    PruefeNurDas(tief, {"a.tar", "ziel"});
    // What was unpacked packs again; a file that claims gigabytes (a cut entry
    // keeps its declared size as a sparse file) would only make the run slow.
    if (entpackt == 0 && Umfang(ziel) < (16u << 20)) {
        Lauf({"VerdilTar-Tool", "-C", tief.string(), "-c", "-f", "neu.tar", "ziel"});
        PruefeNurDas(tief, {"a.tar", "ziel", "neu.tar"});
    }

    std::error_code fehler;
    fs::remove_all(lauf, fehler);
    return 0;
}
