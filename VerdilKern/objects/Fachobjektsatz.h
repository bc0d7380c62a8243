#pragma once
// The record of a domain object in the page store's object file, and the
// binding of the domain objects to the store: what the store asks of an object
// it keeps (PasObjekte) is answered here.
//
// Record: a fixed head (marker "@@@@", object number, number of its type,
// number of its dataset or 0, internal id, state field, length n of the object
// id text), the n bytes of the id text, the number k of value records, then k
// value records. A value record: a fixed head (property index, state byte,
// element type, aggregation, element count), then the elements as their
// traits entries lay them out (Elementsatz). Little-endian throughout.

#include "paging/PasObjekte.h"

#include "AufzaehlungenTypen.h"

#include <cstdint>

namespace Verdil {
class AnyWert; // declared before the hidden part, which would hide it
}

#pragma GCC visibility push(hidden)

namespace Verdil {

class Fachobjektsatz final : public PasObjekte {
public:
    uint64_t GibKennung(Fachobjekt const* objekt) const override;
    void SetzeKennung(Fachobjekt const* objekt, uint64_t kennung) const override;
    void SetzeVerwaltet(Fachobjekt const* objekt, bool an) const override;
    uint64_t GibNummer(Fachobjekt const* objekt) const override;
    bool IstVeraendert(Fachobjekt const* objekt) const override;
    bool IstAuslagerbar(Fachobjekt const* objekt) const override;
    bool IstVertreten(Fachobjekt const* objekt) const override;
    void Fixiere(Fachobjekt const* objekt, bool an) const override;
    void Auslagern(Fachobjekt* objekt) const override;
    void SchreibeSatz(Fachobjekt* objekt, PasSatzSchreiber& schreiber) const override;
    Fachobjekt* LiesSatz(PasSatzLeser& leser, uint64_t kennung, bool loeschend) const override;
    // References read back pin the object by the store's rule.
    void SchreibeWert(WertType const& satz, PasSatzSchreiber& schreiber) const override;
    void LiesWerte(Fachobjekt* objekt, unsigned int anzahl, PasSatzLeser& leser) const override;

private:
    template <class A>
    static void SchreibeElemente(AnyWert const& wert, uint32_t anzahl, PasSatzSchreiber& schreiber);
    template <class A>
    static void LiesElemente(Fachobjekt* objekt, AnyWert& wert, eAggreg aggregation, uint32_t anzahl,
                             PasSatzLeser& leser);
    // Adds a geometry or binary value read back; the value owns it, and a set
    // that holds its like already drops it.
    template <class E>
    static void FuegeObjektHinzu(AnyWert& wert, eAggreg aggregation, E neu);
};

// Registers the binding of the domain objects with the page store; the
// environment registers its settings and message channel on its own. The
// kernel's load initialiser calls both.
void RegistriereSeitenspeicher();

} // namespace Verdil

#pragma GCC visibility pop
