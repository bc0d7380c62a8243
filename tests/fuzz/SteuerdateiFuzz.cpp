// Fuzz target of the control file of a transfer: the bytes are the file, read
// into the control-file entries of a database's metadata and turned into the
// transfer settings.
//
// Findings: an empty value, a value that holds "#" (but a script's content), a
// dimension other than 2 or 3 in the settings, and any exception but the
// refused dimension.

#include "Ausnahmen.h"
#include "Text.h"
#include "fuzz/Stumm.h"
#include "sql/DbMetadaten.h"
#include "sql/SpatialiteMetadaten.h"
#include "sql/Steuerparameter.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

using namespace Verdil;

struct Steuerdatei {
    std::string pfad;
    Steuerdatei()
    {
        std::string muster = (std::filesystem::temp_directory_path() / "verdil-steuerdatei-XXXXXX").string();
        int const fd = ::mkstemp(muster.data());
        if (fd < 0)
            std::abort();
        ::close(fd);
        pfad = muster;
        VerdilFuzz::Stummschalten();
    }
    ~Steuerdatei() { std::remove(pfad.c_str()); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, std::size_t groesse)
{
    static Steuerdatei datei;
    std::ofstream(datei.pfad, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<char const*>(daten), static_cast<std::streamsize>(groesse));
    DbMetadaten* metadaten = SpatialiteMetadaten::Erzeuge();
    metadaten->LiesSteuerdatei(Text(datei.pfad.c_str()));

    // Every key of the input, as the reader may have stored it.
    std::string const eingabe(reinterpret_cast<char const*>(daten), groesse);
    std::size_t anfang = 0;
    while (anfang <= eingabe.size()) {
        std::size_t ende = eingabe.find('\n', anfang);
        if (ende == std::string::npos)
            ende = eingabe.size();
        std::string zeile = eingabe.substr(anfang, ende - anfang);
        anfang = ende + 1;
        // As the reader sees the line: a comment cut off, a kernel text ending
        // at its first zero byte.
        zeile = zeile.substr(0, std::min(zeile.find('#'), zeile.find('\0')));
        std::size_t const gleich = zeile.find('=');
        if (gleich == std::string::npos)
            continue;
        std::string schluessel = zeile.substr(0, gleich);
        for (char& c : schluessel)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::size_t const a = schluessel.find_first_not_of(" \t\r\n");
        if (a == std::string::npos)
            continue;
        schluessel = schluessel.substr(a, schluessel.find_last_not_of(" \t\r\n") - a + 1);
        for (Text const& wert : metadaten->getSteuerwerte(Text(schluessel.c_str()))) {
            std::string const w = wert.AlsString();
            if (w.empty())
                std::abort();
            if (schluessel != "sqlscript" && w.find('#') != std::string::npos)
                std::abort();
        }
    }

    Steuerparameter einstellungen(Text(), 0);
    try {
        einstellungen.LiesAusMetadaten(metadaten, 25832);
    } catch (NurLesen const&) {
        // A dimension other than 2 or 3.
    }
    if (einstellungen.GibDimension() != 2 && einstellungen.GibDimension() != 3)
        std::abort();
    metadaten->Vernichte();
    return 0;
}
