#pragma once
// What the environment needs of the I/O area, which sits above it: the default
// character transcoder and its clean-up. The I/O area registers its table at load
// (io/KanalDienste.h).

#include "AufzaehlungenBasis.h"
#include "base/Anschluss.h"

#include <string>

namespace Verdil {

class Transkodierer;

struct Transkodierdienste {
    // The default transcoder (IconvTranskodierer), made on the first call from any
    // thread; it belongs to the I/O area and lives to the process's end.
    Transkodierer* (*GibStandardtranskodierer)();
    // The default's own conversion of 8-bit strings; the string unchanged when the
    // conversion cannot be done completely.
    std::string (*Transkodiere)(std::string const& s, eKodierung quelle, eKodierung ziel);
    // IconvTranskodierer::SchliesseKonverter. Unconnected: nothing is open.
    void (*SchliesseKonverter)();
};

// The I/O area as the environment reaches it.
Anschluss<Transkodierdienste>& GibTranskodierdienste();

} // namespace Verdil
