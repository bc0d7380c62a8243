#pragma once
// The ways into a value of both facades, from their interface table: every row
// that puts a geometry, a binary value or a reference into a value or a domain
// object (Erzeuge, Setze, FuegeHinzu and FuegeHinzuBei of an element,
// AnyType_Kopiere, Fachobjekt_Setze and Fachobjekt_FuegeHinzu), with every
// source of what it puts (another object's lent value, a copy of it, the
// host's own, freed by the host after the call), and both holders going first
// (the source's or the target). Whoever went first, the other still holds what
// it held; the target is then written into an object, and the dataset, written
// as XML and read back, equals itself. A facade gives its rows by name, each
// with the call of its manifest (support/Tabellenaufruf.h).

#include "support/Tabellenaufruf.h"

#include <functional>
#include <string>
#include <vector>

namespace VerdilTest {

struct Werteingangsfassade {
    struct Zeile {
        std::string name;      // as the C interface names it
        std::string parameter; // as the table writes them
        std::function<int32_t(Tabellenargumente const&)> rufe;
    };
    std::vector<Zeile> zeilen;
    // A text argument in the facade's form, valid until the facade goes.
    std::function<void*(std::string const&)> text;
};

// Runs every case over the facade's rows; returns the number of cases run.
// Every failure is reported through the test's expectations.
int PruefeWerteingaenge(Werteingangsfassade const& fassade);

} // namespace VerdilTest
