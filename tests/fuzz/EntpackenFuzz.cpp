// Fuzz target: the kernel's own unpacking of a data file, as the XML reader does
// it with the setting FremddatenVerpacken: whether the file is compressed and
// whether it is (or holds) an archive, its decompressed copy and the unpacked
// archive's data file, all in a temporary directory of the metadata. The file
// goes in under one of the names a delivery has; the copies stay within the
// bound of decompression, nothing is written outside the temporary directory,
// and nothing of it is left once the metadata go.

#include "Ausnahme.h"
#include "Metadaten.h"
#include "Text.h"
#include "fuzz/Fuzzordner.h"
#include "fuzz/Stumm.h"
#include "support/MetadatenZugriff.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, std::size_t groesse)
{
    using namespace Verdil;
    VerdilFuzz::Stummschalten();
    static std::string const ordner = [] {
        std::string const o = VerdilFuzz::Fuzzordner() + "/lieferung";
        std::filesystem::create_directories(o);
        return o;
    }();
    char const* const namen[] = {"daten.xml.gz", "daten.xml.tar", "daten.tgz", "lieferung", "daten.xml"};
    std::string const pfad = ordner + "/" + namen[VerdilFuzz::Merkmal(daten, groesse) % 5];
    std::ofstream(pfad, std::ios::binary | std::ios::trunc).write(reinterpret_cast<char const*>(daten),
                                                                   static_cast<std::streamsize>(groesse));
    Metadaten* metadaten = Metadaten::Erzeuge();
    metadaten->SetzeDateiname(Text(pfad.c_str()));
    try {
        if (metadaten->IstKomprimiert())
            MetadatenZugriff::Dekomprimiere(*metadaten, pfad);
        if (metadaten->IstArchiv()) {
            std::string const datei = MetadatenZugriff::Entpacke(*metadaten, pfad);
            std::error_code fehler;
            if (!datei.empty() && !std::filesystem::is_regular_file(datei, fehler))
                std::abort(); // a data file that is none
        }
    } catch (Ausnahme const&) {
        // A file that cannot be unpacked is refused with a kernel exception.
    }
    metadaten->Vernichte();
    std::filesystem::remove(pfad);
    // Only the delivery's folder: no copy outlives the metadata, nothing went beside it.
    if (VerdilFuzz::Fremde(VerdilFuzz::Fuzzordner(), "lieferung") != 0 ||
        !std::filesystem::is_empty(ordner))
        std::abort();
    return 0;
}
