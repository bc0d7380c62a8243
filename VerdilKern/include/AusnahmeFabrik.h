#pragma once
// Process-wide registry from exception class name to create function, so that an
// exception can be made from its class name given as text (Ausnahme::Erzeuge).

#include "AufzaehlungenBasis.h"

#include <cstdint>

namespace Verdil {

class Ausnahme;
class Text;
class VerdilObjekt;
enum eAusnTyp : uint32_t;

// Makes an exception on the kernel heap; owned by the caller, freed with Vernichte.
using AusnahmeErzeuger = Ausnahme* (*)(Text const& meldung, eAusnTyp code, eMeldTyp schwere,
                                       VerdilObjekt* objekt);

class AusnahmeFabrik {
public:
    // Registers a class under its name; the first registration of a name wins.
    // Always true.
    static bool Registriere(char const* klassenname, AusnahmeErzeuger erzeuger);
    // The create function of the name (exact, case-sensitive), null when unknown.
    // An empty registry (before the load or after the environment's clean-up) is
    // first filled with the 35 built-in classes.
    static AusnahmeErzeuger GibErzeugeFunktion(char const* klassenname);
    // Registers the 35 built-in classes in table order (load initialiser).
    static bool RegistriereAlle();
    // Number of registered names.
    static unsigned GibAnzahl();

private:
    friend struct AusnahmeFabrikZugriff; // the tests' access (tests/support)

    // Deletes the registry (environment clean-up); returns 0.
    static int Aufraeumen();
};

} // namespace Verdil
