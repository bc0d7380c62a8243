// Fuzz target: the whole XML reader over a gzip-compressed document file: the
// bytes are compressed into "dokument.xml.gz" and loaded, threads on in half
// of the runs; with the setting FremddatenVerpacken in half of them, which lets
// the reader look for an archive in the file and unpack one. Every load leaves
// the temporary directory as it found it.

#include "fuzz/Fuzzordner.h"
#include "fuzz/Ladeweg.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <zlib.h>

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, std::size_t groesse)
{
    static std::string const pfad = VerdilFuzz::Fuzzordner() + "/dokument.xml.gz";
    gzFile datei = gzopen(pfad.c_str(), "wb1");
    if (groesse > 0)
        gzwrite(datei, daten, static_cast<unsigned>(groesse));
    gzclose(datei);
    unsigned long long const merkmal = VerdilFuzz::Merkmal(daten, groesse);
    VerdilFuzz::LadeDatei(pfad, merkmal % 2 == 1, (merkmal >> 1) % 2 == 1);
    if (VerdilFuzz::Fremde(VerdilFuzz::Fuzzordner(), "dokument.xml.gz") != 0)
        std::abort(); // a temporary copy outlived its reader
    return 0;
}
