#pragma once
// What the page store needs of the domain objects it keeps, and what it offers
// their record in return. The store knows the objects by pointer only; the
// domain-object area implements this interface and registers it when the
// kernel is loaded.

#include <atomic>
#include <cstdint>

namespace Verdil {
class Fachobjekt; // declared before the hidden part, which would hide them
struct WertType;
class PasSatzLeser; // exported for the tests
} // namespace Verdil

#pragma GCC visibility push(hidden)

namespace Verdil {

class PasSatzSchreiber;

class PasObjekte {
public:
    // Lent for the life of the process.
    static void Registriere(PasObjekte const* objekte);
    // The registered implementation; AbbruchFehler 0xA0490001 when there is none.
    // Asked by every handle made from an object: answered inline.
    static PasObjekte const& Gib()
    {
        PasObjekte const* objekte = s_pObjekte.load(std::memory_order_acquire);
        if (objekte == nullptr) [[unlikely]]
            WirfOhneObjekte();
        return *objekte;
    }

    // ------------------------------------------------------------ the store's side
    // The reference-pin rule: an object read back with many references stays
    // resident (pinned) while the store holds its pin.
    static void PinneBeiVielenReferenzen(Fachobjekt* objekt, uint32_t referenzen);
    // Gives up the object's reference pin, if it has one.
    static void EntferneReferenzpin(Fachobjekt const* objekt);

    // ------------------------------------------------------------ the objects' side
    // The identifier the object carries (with its flag byte), 0 before it is
    // registered, and its update.
    virtual uint64_t GibKennung(Fachobjekt const* objekt) const = 0;
    virtual void SetzeKennung(Fachobjekt const* objekt, uint64_t kennung) const = 0;
    virtual void SetzeVerwaltet(Fachobjekt const* objekt, bool an) const = 0;
    // The object number, which an object keeps across swap-outs.
    virtual uint64_t GibNummer(Fachobjekt const* objekt) const = 0;
    // Changed since its record was last written.
    virtual bool IstVeraendert(Fachobjekt const* objekt) const = 0;
    // Whether destroying it in memory would end it: not pinned, not protected,
    // destroyable. Otherwise it stays resident when its page leaves the pool.
    virtual bool IstAuslagerbar(Fachobjekt const* objekt) const = 0;
    // Whether a proxy stands for it in the object table (a host holds it).
    virtual bool IstVertreten(Fachobjekt const* objekt) const = 0;
    // One pin more or less; the kernel's failures of a pin count as for FixMe.
    virtual void Fixiere(Fachobjekt const* objekt, bool an) const = 0;
    // Destroys an object whose record is in the object file, in memory only.
    virtual void Auslagern(Fachobjekt* objekt) const = 0;
    // Appends the object's record (what keeps its type and dataset reachable
    // for the read-back is done here too).
    virtual void SchreibeSatz(Fachobjekt* objekt, PasSatzSchreiber& schreiber) const = 0;
    // One value record of a record, and that many read into the object's value
    // slots 0 to anzahl-1, which it must have.
    virtual void SchreibeWert(WertType const& satz, PasSatzSchreiber& schreiber) const = 0;
    virtual void LiesWerte(Fachobjekt* objekt, unsigned int anzahl, PasSatzLeser& leser) const = 0;
    // Builds the object from the record: it carries the given identifier; with
    // loeschend it comes back without dataset and values. Owned by the caller
    // (the store), which enters it as resident. AbbruchFehler for a damaged record.
    virtual Fachobjekt* LiesSatz(PasSatzLeser& leser, uint64_t kennung, bool loeschend) const = 0;

protected:
    ~PasObjekte() = default;

private:
    [[noreturn]] static void WirfOhneObjekte();
    // Registered by the kernel's load initialiser before any thread calls in.
    static inline std::atomic<PasObjekte const*> s_pObjekte{nullptr};
};

} // namespace Verdil

#pragma GCC visibility pop
