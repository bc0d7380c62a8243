// Fuzz target: the multi-dataset reader, from the text of a document to every
// dataset its versions give, over the sample catalogue. A load either gives its
// datasets, each once, or a kernel exception; nothing else may leave it.

#include "Datenbestand.h"
#include "XMLMultiEingabeKonverter.h"
#include "fuzz/Ladeweg.h"
#include "fuzz/Stumm.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, std::size_t groesse)
{
    using namespace Verdil;
    VerdilFuzz::Stummschalten();
    VerdilFuzz::Puffereingabe const eingabe(daten, groesse);
    XMLMultiEingabeKonverter* leser = XMLMultiEingabeKonverter::Erzeuge(eingabe.Gib());
    leser->ValidiereSchema(false);
    VerdilFuzz::Versuche([leser] {
        std::set<Datenbestand*> einmal;
        for (Datenbestand* bestand : leser->LadeDaten(nullptr, nullptr))
            if (bestand == nullptr || !einmal.insert(bestand).second)
                std::abort(); // no dataset, or one handed out twice
        for (Datenbestand* bestand : einmal)
            bestand->Vernichte();
    });
    leser->Vernichte();
    return 0;
}
