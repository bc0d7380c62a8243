#pragma once
// A folder of the fuzz run's own below the temporary directory, made at the first
// call and removed with everything in it when the process ends; the targets that
// write files put them there. Also the process's TMPDIR from then on, so that
// what the kernel makes for itself (unpacked copies, downloads, spool files)
// lands in it too and can be looked at.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <stdlib.h>

namespace VerdilFuzz {

inline std::string const& Fuzzordner()
{
    static std::string const ordner = [] {
        char const* tmp = std::getenv("TMPDIR");
        std::string muster = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/verdil-fuzz-XXXXXX";
        if (::mkdtemp(muster.data()) == nullptr)
            std::abort();
        static std::string const entfernen = muster;
        std::atexit([] {
            std::error_code egal;
            std::filesystem::remove_all(entfernen, egal);
        });
        ::setenv("TMPDIR", muster.c_str(), 1);
        return muster;
    }();
    return ordner;
}

// The entries of the folder (none below it counted), the files of the target
// left out.
inline int Fremde(std::string const& ordner, std::string const& eigene)
{
    int n = 0;
    std::error_code fehler;
    for (auto const& e : std::filesystem::directory_iterator(ordner, fehler))
        if (e.path().filename().string().rfind(eigene, 0) != 0)
            ++n;
    return n;
}

// A hash of the input that decides the variants of a run, the same for the same
// bytes (FNV-1a).
inline unsigned long long Merkmal(unsigned char const* daten, std::size_t laenge)
{
    unsigned long long h = 1469598103934665603ull;
    for (std::size_t i = 0; i < laenge; ++i)
        h = (h ^ daten[i]) * 1099511628211ull;
    return h;
}

} // namespace VerdilFuzz
