// Fuzz target: the whole XML reader, from the text of a document to its
// dataset, over the sample catalogue: header, namespaces, the three passes,
// the diagnosis and the geometry repair. A load either gives a dataset or a
// kernel exception; nothing else may leave it, and nothing may leak.

#include "XMLEingabeKonverter.h"
#include "fuzz/Ladeweg.h"
#include "fuzz/Stumm.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, std::size_t groesse)
{
    VerdilFuzz::Stummschalten();
    VerdilFuzz::Puffereingabe const eingabe(daten, groesse);
    Verdil::XMLEingabeKonverter* leser = Verdil::XMLEingabeKonverter::Erzeuge(eingabe.Gib());
    leser->ValidiereSchema(false);
    VerdilFuzz::LadeUndVerwirf(leser);
    return 0;
}
