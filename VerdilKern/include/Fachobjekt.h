#pragma once
// A domain object: one object of one object type (a road, a section, a counting
// station). It holds its property values in a vector of value records, its
// identifiers, a word of state flags and a pin count. It is reached through its
// PasIdentifizierer, because the page store swaps unpinned objects out of
// memory and rebuilds them on their next use; code that works through a plain
// pointer pins the object meanwhile (FixMe).
//
// Objects are made by the factories and ended by Vernichte.
//
// Built so far: free objects (datasets take no objects yet), their flags, pins,
// identifiers, value records and lookup (implicit values: the identifier text
// and the object number), and their destruction with the clean-up of the
// partners' inverse relations.

#include "AnyType.h"
#include "Liste.h"
#include "Text.h"
#include "VerdilObjekt.h"

#include <cstdint>

namespace Sync {
class CriticalRegion;
}

namespace Verdil {

class Objektart;
class Datenbestand;
class Eigenschaft;
class PasIdentifizierer;
struct FachobjektPruefer;

// One property value of a domain object, under the index of its property.
struct WertType {
    static constexpr uint16_t kFrei = 0xFFFF;
    static constexpr char kNieGeschrieben = '0';
    static constexpr char kMitWert = '1';
    static constexpr char kMitLeerwert = '2';

    AnyType  m_Wert;
    uint16_t m_nIndex = kFrei;
    char     m_cZustand = kNieGeschrieben;
};

class Fachobjekt : public VerdilObjekt {
    friend class Fachobjektsatz;   // the page store's record of the object
    friend class Datenbestand;
    friend class Transaktion;
    friend class AnyType;
    friend struct FachobjektPruefer;   // white-box access of the tests

public:
    // The flag word. 0x0010 is not used.
    static constexpr uint16_t kReferenz = 0x0001;
    static constexpr uint16_t kNeu = 0x0002;
    static constexpr uint16_t kGeaendert = 0x0004;
    static constexpr uint16_t kGeloescht = 0x0008;
    static constexpr uint16_t kVerwaltet = 0x0020;
    static constexpr uint16_t kFixiert = 0x0040;
    // Differs from its copy in the object file.
    static constexpr uint16_t kVeraendert = 0x0080;
    // Being destroyed by the page store after it was written out.
    static constexpr uint16_t kAusgelagert = 0x0100;
    // A derivation of that geometry kind is running.
    static constexpr uint16_t kLeitePunktAb = 0x0200;
    static constexpr uint16_t kLeiteLinieAb = 0x0400;
    static constexpr uint16_t kLeiteFlaecheAb = 0x0800;
    static constexpr uint16_t kLeiteVolumenAb = 0x1000;

    // ------------------------------------------------------------ datasets
    // A new object of the type in the standard dataset of the type's version.
    static Fachobjekt* Erzeuge(Objektart const* art);
    // A copy in the target dataset (null: the standard dataset of the object's
    // version); the copy has its own identifier and the set values of every
    // property that is neither implicit nor artificial.
    Fachobjekt* Kopiere(Datenbestand* ziel) const;
    // Takes over the other object's values where this one lacks them; true
    // when this object held nothing the other lacked or contradicted.
    // ObjektartVerschieden 0xA0492001, VersionVerschieden 0xA0492010.
    bool Assimiliere(Fachobjekt* anderes);

    // Decides between logging, marking, swapping out and destroying for good;
    // before a real destruction the object leaves its partners' inverse
    // relations.
    void Vernichte() const override;
    // "Fachobjekt".
    Text GibKlassenname() const override;
    bool HatStellvertreter() const override;

    // ------------------------------------------------------------ identity
    Text GibObjektId() const;
    bool SetzeObjektId(Text const& id);
    unsigned int GibInternId() const { return m_nInternId; }
    void SetzeInternId(unsigned int id) { m_nInternId = id; }
    Text GibObjektartname() const;

    // The text that names the object: its single "Kennung" (a text, or an
    // integer in decimal), else its single text "Fachkennung", else its object
    // identifier. The date and the number take no part yet.
    Text KennungErfragen(Datum const& datum, unsigned int nummer) const;

    Objektart const* GibObjektart() const { return m_pObjektart; }
    Datenbestand* GibDatenbestand() const { return m_pDatenbestand; }

    // ------------------------------------------------------------ flags
    bool IstNeu() const { return PruefeFlagge(kNeu); }
    bool IstGeaendert() const { return PruefeFlagge(kGeaendert); }
    bool IstGeloescht() const { return PruefeFlagge(kGeloescht); }
    bool IstReferenz() const { return PruefeFlagge(kReferenz); }
    bool IstFixiert() const { return PruefeFlagge(kFixiert); }

    // One pin more (true) or less (false); returns whether the object was
    // pinned before. AbbruchFehler 0xA0490004 on overflow, 0xA0490005 when
    // unpinning an unpinned object.
    bool Fixiere(bool an) const;

    // ------------------------------------------------------------ properties
    // The names of all properties of the type, in index order.
    Liste<Text> GibEigenschaftsnamen() const;
    bool HatEigenschaft(Text const& name) const;
    // The value of the named property: the record's own value, or a shared empty
    // value when there is none. EigenschaftFehlt 0xA0492003 for a name the type
    // lacks. The pointer is valid until the object changes or is swapped out.
    AnyType const* Gib(Text const& name) const;

    // Estimated bytes of the object.
    unsigned int GibSpeicherplatz() const;
    static unsigned int GibWertVektoren();
    static unsigned int GibWertKopien();
    // Releases the class-wide values at shut-down.
    static void Finalisiere();

protected:
    bool KannVernichten() const override;
    // " zu Objektart <type> Kennung: <id>" after the class name.
    void Beschreibe(Liste<Text>& zeilen) const override;

private:
    // The factory; kraft skips the instantiability test and the default
    // identifier. NichtInVIAKATVersion 0xA0494010 for a type that cannot be
    // instantiated.
    static Fachobjekt* Erzeuge(Objektart const* art, Datenbestand* bestand, bool kraft);
    explicit Fachobjekt(Objektart const* art);
    // Rebuilds an object the page store wrote out: flags in the low 16 bits of
    // zustand, the pin count in its high 32 bits; no values yet.
    Fachobjekt(uint64_t nummer, uint64_t pasNummer, Objektart const* art, Datenbestand* bestand,
               unsigned int internId, uint64_t zustand, Text const& id);
    ~Fachobjekt() override;
    Fachobjekt(Fachobjekt const&) = delete;
    Fachobjekt& operator=(Fachobjekt const&) = delete;

    Text ObjektIdErfragen() const { return m_strObjektId; }
    // The copy within one version; VersionVerschieden for a target of another.
    Fachobjekt* KopierenAusfuehren(Datenbestand* ziel) const;
    // Adds every reference of the other object's relations to this one; true
    // when there was one.
    bool ReferenzEinsetzen(Fachobjekt* anderes);
    // Writes the other object's relations of this type's relation-name list
    // again, so that their inverse relations are made.
    void FachobjektEinsetzen(Fachobjekt* anderes);
    // The other object lies in this object's dataset (both may be free).
    bool DatenbestandVergleichen(Fachobjekt const* anderes) const;
    // Empties the property's record without a log entry and without touching
    // partners (the destruction that a transaction only logs).
    void LoescheWertOhneProtokoll(Eigenschaft const* definition);
    bool ObjektIdSetzen(Text const& id);
    Text KlassennamenErfragen(bool gross) const;

    // Every bit of the mask set.
    bool PruefeFlagge(uint16_t maske) const { return (m_nFlaggen & maske) == maske; }
    // Sets or (only when all were set) clears the bits; a change outside
    // 0x01F0 also sets the change marker. Returns whether all were set before.
    bool SetzeFlagge(uint16_t maske, bool an) const;
    bool IstVerwaltet() const { return PruefeFlagge(kVerwaltet); }
    bool SetzeReferenz(bool an) { return SetzeFlagge(kReferenz, an); }
    bool SetzeVerwaltet(bool an) const { return SetzeFlagge(kVerwaltet, an); }
    bool SetzeNeuExport(bool an) { return SetzeFlagge(kNeu, an); }
    bool SetzeGeaendertExport(bool an) { return SetzeFlagge(kGeaendert, an); }
    bool SetzeGeloeschtExport(bool an) { return SetzeFlagge(kGeloescht, an); }

    // The 64-bit state field of the object file: flags in bits 0-15, pins in 32-63.
    uint64_t GibZustandsfeld() const { return (static_cast<uint64_t>(m_nPins) << 32) | m_nFlaggen; }

    // ------------------------------------------------------------ value records
    // The value of the property given by its definition (looked up by name when
    // its slot is not known); EigenschaftFehlt 0xA0492003 for null. No lock.
    AnyType const* Gib(Eigenschaft const* definition) const;
    // The worker behind both: the record's value, derived first for an implicit
    // property, or the shared empty value. erzwungen is for the geometry
    // derivation. No lock.
    AnyType const* Gib(Text const& name, Eigenschaft const* definition, unsigned int& index,
                       bool const& erzwungen) const;
    // The value of the first record with that property index, or null.
    AnyType const* Suche(unsigned int const& index) const;
    // The position of the property's record; without anlegen 0xFFFFFFFF when
    // there is none. angelegt tells whether this call made the vector.
    unsigned int GibWert(Eigenschaft const* definition, unsigned int index, bool anlegen, bool& angelegt);
    // Gives the object a vector of that many new records (the page store's reload);
    // records it had are freed.
    void LegeWerteAn(unsigned int anzahl);
    // Derives and stores the value of an implicit property (object identifier
    // text, object number) in its record; the record's value, or null when the
    // kind derives nothing yet.
    AnyType const* LeiteAb(Eigenschaft const* definition, unsigned int index) const;
    // The shared empty value, made on first use and emptied on every hand-out.
    static AnyType const* GibNullwert();
    // Takes this object out of the inverse relations its partners hold.
    void LoeseInverseRelationen() const;
    // The handles a reference value (type 18) holds, in order, as a copy.
    static Liste<PasIdentifizierer> GibHandles(AnyType const& wert);

    // GibWert's answer when there is no record.
    static constexpr unsigned int kKeinePosition = 0xFFFFFFFFu;
    // The highest record position and vector size.
    static constexpr unsigned int kMaxWerte = 0xFFFE;

    static Sync::CriticalRegion& FachobjektExclusive();

    // Page-store number; 0 until the store registers the object.
    mutable uint64_t m_nPasNummer = 0;
    Objektart const* m_pObjektart;
    unsigned int m_nInternId = 0;
    Datenbestand* m_pDatenbestand = nullptr;
    WertType* m_pWerte = nullptr;
    unsigned int m_nWerte = 0;
    Text m_strObjektId;
    mutable uint16_t m_nFlaggen = 0;
    mutable uint32_t m_nPins = 0;

    static AnyType* m_pNullValue;
    static unsigned int m_nWertVector;
    static unsigned int m_nWertResize;
};

// Pins a domain object for its own lifetime. Must not outlive the object.
class FixMe {
public:
    explicit FixMe(Fachobjekt const* objekt);
    FixMe(FixMe const& andere);
    FixMe& operator=(FixMe const& andere);
    ~FixMe();

    Fachobjekt* operator->() { return const_cast<Fachobjekt*>(m_pObjekt); }
    Fachobjekt const* operator->() const { return m_pObjekt; }
    operator Fachobjekt*() { return const_cast<Fachobjekt*>(m_pObjekt); }
    operator Fachobjekt const*() const { return m_pObjekt; }

private:
    Fachobjekt const* m_pObjekt;
};

} // namespace Verdil
