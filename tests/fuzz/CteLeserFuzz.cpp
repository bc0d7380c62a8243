// Fuzz target: the whole CTE reader, from the bytes of a file to a dataset,
// over the sample catalogue. A load either gives a dataset or a kernel
// exception; nothing else may leave it, and nothing may leak.

#include "Ausnahme.h"
#include "CTEEingabeKonverter.h"
#include "Datenbestand.h"
#include "Eingabe.h"
#include "fuzz/Stumm.h"
#include "Text.h"
#include "Textpuffer.h"
#include "Umgebung.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, std::size_t groesse)
{
    using namespace Verdil;
    VerdilFuzz::Stummschalten();
    Textpuffer* puffer =
        Textpuffer::Erzeuge(Text(std::string(reinterpret_cast<char const*>(daten), groesse)));
    Eingabe* eingabe = puffer->GibEingabe();
    CTEEingabeKonverter* leser = CTEEingabeKonverter::Erzeuge(eingabe);
    try {
        Datenbestand* bestand = leser->Lade(nullptr, nullptr);
        leser->GibObjektarten();
        bestand->Vernichte();
    } catch (Ausnahme const&) {
        // A file that cannot be loaded is refused with a kernel exception.
    }
    leser->Vernichte();
    eingabe->Vernichte();
    puffer->Vernichte();
    return 0;
}
