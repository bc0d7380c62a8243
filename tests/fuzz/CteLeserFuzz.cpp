// Fuzz target: the whole CTE reader, from the bytes of a file to a dataset,
// over the sample catalogue. A load either gives a dataset or a kernel
// exception; nothing else may leave it, and nothing may leak.

#include "CTEEingabeKonverter.h"
#include "fuzz/Ladeweg.h"
#include "fuzz/Stumm.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, std::size_t groesse)
{
    VerdilFuzz::Stummschalten();
    VerdilFuzz::Puffereingabe const eingabe(daten, groesse);
    VerdilFuzz::LadeUndVerwirf(Verdil::CTEEingabeKonverter::Erzeuge(eingabe.Gib()));
    return 0;
}
