// Fuzz target: the reader of the main configuration. The bytes become the file
// res/config.cfg of a base directory of the run's own (VERDIL_HOME), which the
// reading finds first; each reading puts the settings back to their defaults
// before it reads. A line it refuses is reported, never thrown, and the reading
// always ends.

#include "Text.h"
#include "environment/UmgebungIntern.h"
#include "fuzz/Fuzzordner.h"
#include "fuzz/Stumm.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <stdlib.h>

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, std::size_t groesse)
{
    static std::string const datei = [] {
        std::string const basis = VerdilFuzz::Fuzzordner() + "/basis";
        std::filesystem::create_directories(basis + "/res");
        ::setenv("VERDIL_HOME", basis.c_str(), 1);
        return basis + "/res/config.cfg";
    }();
    VerdilFuzz::Stummschalten();
    std::ofstream(datei, std::ios::binary | std::ios::trunc).write(reinterpret_cast<char const*>(daten),
                                                                    static_cast<std::streamsize>(groesse));
    Verdil::Text::eStringType art = Verdil::Text::eString;
    Verdil::UmgebungIntern::LiesProfil(art, 0);
    return 0;
}
