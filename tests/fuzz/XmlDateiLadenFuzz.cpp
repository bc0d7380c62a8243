// Fuzz target: the whole XML reader over a document file, as a host loads one:
// the bytes become the file, which a file input hands to the reader (the
// pre-scanner reads files, not buffers), with threads on in half of the runs
// and off in the other half, and with schema validation in half of them (the
// schemas a document names decide what the validation reads).

#include "fuzz/Fuzzordner.h"
#include "fuzz/Ladeweg.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, std::size_t groesse)
{
    static std::string const pfad = VerdilFuzz::Fuzzordner() + "/dokument.xml";
    std::ofstream(pfad, std::ios::binary | std::ios::trunc).write(reinterpret_cast<char const*>(daten),
                                                                   static_cast<std::streamsize>(groesse));
    unsigned long long const merkmal = VerdilFuzz::Merkmal(daten, groesse);
    VerdilFuzz::LadeDatei(pfad, merkmal % 2 == 1, false, (merkmal >> 1) % 2 == 1);
    return 0;
}
