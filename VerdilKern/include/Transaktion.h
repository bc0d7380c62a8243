#pragma once
// The undo log of one dataset. While recording is switched on (Aktiviere), the
// domain objects of the dataset record what they change: objects created and
// deleted, values set, added and removed, and the inverse relations of the
// partners a relation write reaches. Verwirf undoes the log newest first;
// Uebernimm makes it final, which destroys the objects whose deletion was
// recorded. A dataset has at most one transaction; the dataset cuts it loose
// when it is destroyed first, and the transaction then undoes nothing.
//
// The log outlives the calls that filled it, while the page store swaps its
// objects out and back: a record names its object by identifier and finds it
// again, pinned while it is undone.

#include "AufzaehlungenDienste.h"
#include "PasIdentifizierer.h"
#include "Text.h"
#include "VerdilObjekt.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Verdil {

class AnyType;
class AnyWert;
class Datenbestand;
class Fachobjekt;
class XMLAdapter;

class Transaktion : public VerdilObjekt {
    friend class Fachobjekt;
    friend class Datenbestand;

public:
    // One record; it owns its copy of the value.
    struct Operation {
        Operation(Fachobjekt const* objekt, eAktion aktion, Text const& eigenschaft, AnyWert const& wert,
                  XMLAdapter* adapter);
        Operation(Operation const& andere);
        Operation& operator=(Operation const& andere);
        ~Operation();
        AnyType const& Wert() const { return *m_pWert; }
        // The object, found again from its identifier (read back when it was
        // swapped out); null when it is gone. Valid until the store may swap
        // it out again: pin it while it is used.
        Fachobjekt* GibObjekt() const;
        // The record names that object.
        bool IstVon(Fachobjekt const* objekt) const;

        // The object's handle in the page store, and its object number: a slot
        // freed and taken again names another object.
        PasIdentifizierer m_Objekt;
        uint64_t m_nObjektnummer;
        eAktion m_eAktion;
        Text m_strEigenschaft;
        AnyType* m_pWert;
        XMLAdapter* m_pAdapter;
    };

    // The dataset's transaction, made and attached when it has none.
    // FehlerOeffnen 0xA0499021 without a dataset.
    static Transaktion* Beginne(Datenbestand* bestand);
    // Recording for all datasets on or off; off at load.
    static void Aktiviere();
    static void Deaktiviere();
    static bool IstAktiv();

    // Commit: destroys the objects whose deletion was recorded, empties the
    // log; with vernichten the transaction destroys itself afterwards.
    void Uebernimm(bool vernichten);
    // Undoes everything recorded; with vernichten destroys itself afterwards.
    void Verwirf(bool vernichten);

    // A copy is not its dataset's transaction and undoes nothing.
    Transaktion(Transaktion const& andere);
    Transaktion& operator=(Transaktion const& andere);

    // "Transaktion".
    Text GibKlassenname() const override;
    Datenbestand* GibDatenbestand() const { return m_pBestand; }
    // The records, oldest first.
    std::vector<Operation> const& GibProtokoll() const { return m_vecLog; }

protected:
    ~Transaktion() override;
    bool KannVernichten() const override { return true; }

private:
    explicit Transaktion(Datenbestand* bestand);

    // Recording now: the switch is on and the log is not being applied.
    bool Zeichnet() const { return IstAktiv() && !m_bAnwendend; }
    // This is its dataset's transaction.
    bool IstAngebunden() const;

    void OperationAnfuegen(Fachobjekt const* objekt, eAktion aktion, Text const& eigenschaft,
                           AnyWert const& wert, XMLAdapter* adapter);
    void OperationAnfuegenS(Fachobjekt* objekt, Text const& eigenschaft, XMLAdapter* adapter);
    void OperationAnfuegenH(Fachobjekt* objekt, Text const& eigenschaft, AnyWert const& wert,
                            XMLAdapter* adapter);
    void OperationAnfuegenL(Fachobjekt* objekt, Text const& eigenschaft, AnyWert const& wert,
                            XMLAdapter* adapter);
    unsigned int Mark() const { return static_cast<unsigned int>(m_vecLog.size()); }
    void Rollback(unsigned int marke);
    // The newest record is the deletion of that object.
    bool CheckVernichten(Fachobjekt const* objekt) const;
    // The newest record holds the value of that property before a write of it.
    bool FolgtSetzen(Fachobjekt const* objekt, Text const& eigenschaft) const;
    // Undoes the record at that position of the log, in a rollback to the mark.
    void Rueckgaengig(std::size_t stelle, std::size_t marke);
    // Undoes a record of a value (set, add, remove) on its object, which the
    // caller holds pinned.
    static void StelleWertWiederHer(Fachobjekt& objekt, Operation const& operation);
    // Puts the value back as it was recorded: no partner is written (each
    // partner's inverse relation has records of its own) and no check of the
    // property refuses (the value was there).
    static void SchreibeZurueck(Fachobjekt& objekt, Text const& name, AnyWert const& wert, bool hinzu);
    // Commit: the relations of the objects whose deletion was recorded come
    // back first, so that destroying them takes them out of their partners'
    // inverse relations as a destruction without a transaction does.
    void VernichteGeloeschte();
    // The dataset goes first: nothing is undone afterwards.
    void LoeseVomBestand(Datenbestand const* bestand);

    Datenbestand* m_pBestand;
    bool m_bAnwendend = false;
    std::vector<Operation> m_vecLog;

    static std::atomic<bool> m_bAktiv;
};

} // namespace Verdil
