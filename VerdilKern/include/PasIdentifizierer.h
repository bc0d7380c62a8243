#pragma once
// The handle of a domain object in the page store, which keeps every domain
// object either resident or written out to a temporary object file, and swaps
// unpinned objects out in groups when the page table's pool is full.
//
// The identifier names a slot of the page table: bits 0-31 the page, 32-47 the
// slot (1 to 339), 56-63 a flag byte (0x10 managed, 0x20 resident at
// registration, 0x08 deleting, set only on a local copy). Identifier 0 is the
// empty handle. Handles compare and order by page and slot only.
//
// Failures of the store throw AbbruchFehler 0xA0490001; a failed page access
// throws PageNotAccessible. The store serialises itself with its own region.

#include "Identifizierer.h"
#include "structured_exception.h"

#include <cstdint>
#include <cstdio>

namespace Verdil {

class Fachobjekt;
class VerdilObjekt;
class Text;
class Umgebung;
class AnyWert;
class ObjektVertreter;
class Datenbestand;
struct Elementsatz;
struct WertType;
struct PasEntry;
struct PasFrame;
struct PasIdentifiziererZugriff;

// What the debug tracking knows of an object's life in the store.
enum PasState : int {
    pas_geladen = 0,     // read back from the object file
    pas_ausgelagert = 1, // written out and destroyed in memory
    pas_gehalten = 2,    // pinned when its page left the pool
    pas_neu = 3,         // registered by its constructor
    pas_vernichtet = 4,  // destroyed for good
    pas_unbekannt = 5,   // not tracked
};

// A page of the page table could not be reached (the engine call failed).
class PageNotAccessible : public structured_exception {
public:
    PageNotAccessible();
    PageNotAccessible(PageNotAccessible const& andere);
    ~PageNotAccessible() override;
};

class PasIdentifizierer : public Identifizierer {
    friend class Fachobjekt;
    friend class AnyWert;
    friend struct FachobjektAnschluss; // the page store behind the object base's proxies
    friend class Datenbestand;
    friend class Umgebung;
    friend struct Elementsatz;              // writes and reads the identifiers of references
    friend struct PasIdentifiziererZugriff; // the tests' access (tests/support)
    friend class CTEAusgabeKonverter;       // numbers the objects by their handles
    friend class Kennungsindex;             // a dataset's identifier map resolves its handles

public:
    // Each constructor starts the store on first use.
    PasIdentifizierer();
    PasIdentifizierer(PasIdentifizierer const& andere);
    // Takes the identifier the object carries and marks it managed; null gives 0.
    explicit PasIdentifizierer(Fachobjekt const* objekt);
    ~PasIdentifizierer() override;

    PasIdentifizierer& operator=(PasIdentifizierer const& andere);
    PasIdentifizierer& operator=(Fachobjekt const* objekt);

    // Page and slot only; the flag byte does not take part.
    bool operator==(PasIdentifizierer const& andere) const { return Schluessel() == andere.Schluessel(); }
    bool operator!=(PasIdentifizierer const& andere) const { return Schluessel() != andere.Schluessel(); }
    // By page * 65536 + slot: the order of Menge<PasIdentifizierer>.
    bool operator<(PasIdentifizierer const& andere) const { return Schluessel() < andere.Schluessel(); }

    // Null for identifier 0 or a free slot; a swapped-out object is read back.
    operator Fachobjekt*() const override;
    Fachobjekt* operator->() const override;
    // Both resolve to nothing and the argument is null, or both name objects
    // with the same object number.
    bool operator==(Fachobjekt const* objekt) const override;
    // The same for a non-const pointer, which would otherwise also match the
    // built-in comparison through operator Fachobjekt*.
    bool operator==(Fachobjekt* objekt) const { return operator==(static_cast<Fachobjekt const*>(objekt)); }
    // No effect; pins are the object's business.
    void Halte(bool an) const override;

private:
    explicit PasIdentifizierer(uint64_t identifizierer);

    uint64_t GibWert() const { return (static_cast<uint64_t>(m_nHoch) << 32) | m_nTief; }
    void SetzeWert(uint64_t wert) const
    {
        m_nTief = static_cast<uint32_t>(wert);
        m_nHoch = static_cast<uint32_t>(wert >> 32);
    }
    // page * 65536 + slot: the page weighs more than the slot.
    uint64_t Schluessel() const { return (static_cast<uint64_t>(m_nTief) << 16) | (m_nHoch & 0xFFFFu); }
    uint32_t GibSeitennummer() const { return m_nTief; }
    uint16_t GibSlot() const { return static_cast<uint16_t>(m_nHoch); }
    uint8_t GibFlaggen() const { return static_cast<uint8_t>(m_nHoch >> 24); }

    // Resolves the handle, or registers the hint object when the handle is not
    // yet managed. Without load a swapped-out object gives the hint.
    Fachobjekt* Referenziere(Fachobjekt const* hinweis, bool laden) const;
    // Frees the slot; with loesen the object (given, or resolved) is detached
    // first. The object itself is not destroyed.
    void Entferne(Fachobjekt const* objekt, bool loesen) const;
    // For destroying a whole dataset: the resident object; a swapped-out one
    // is read back only with laden or when a proxy stood for it, and gives
    // null otherwise, leaving its slot and record to Entferne unread.
    Fachobjekt* ReferenziereZumVernichten(bool laden) const;
    void Dereferenziere() const {}
    void cleanup() {}
    bool IstLoeschend() const { return (GibFlaggen() & 0x08) != 0; }
    // On this handle only; returns the previous state.
    bool SetzeLoeschend(bool an);

    // Reads the object back from its record at the position, or null when no
    // record lies there.
    Fachobjekt* Lade(uint64_t position) const;
    // Takes a free slot for this handle; the page stays fixed, for the caller
    // to mark dirty and release, or, when rahmen is set, it was only looked at
    // in the pool, for the caller to leave with PageRef::Touched before any
    // other page call.
    PasEntry* GibSeite(PasFrame*& rahmen) const;
    void InitialisiereSeite(PasEntry* seite) const;
    // The eviction hook of the page-table pages.
    static void Entlade(void* daten);
    // Appends one object record to the object file and gives its position.
    uint64_t Entlade(Fachobjekt* objekt, uint16_t slot, PasEntry* seite);
    // One value record, and that many read into the object's first value
    // slots; the records lie in the stream from its position on.
    void SchreibeWert(Fachobjekt const* objekt, WertType const* wert, std::FILE* datei);
    void LiesWerte(Fachobjekt* objekt, unsigned int anzahl, std::FILE* datei) const;

    void LazyInit(unsigned int poolgrenze, int stufe);
    static void Cleanup();

    static void GibStatistik(double& trefferquote, unsigned int& rahmen);
    // Debug tracking by the object's number, which it keeps across swap-outs
    // (its address may meanwhile be another object's).
    static PasState Protokolliere(PasState neu, VerdilObjekt const* objekt);
    static PasState GibStatus(uint64_t objektnummer);
    static Text GibDateiname();

    mutable uint32_t m_nTief = 0;
    mutable uint32_t m_nHoch = 0;
};

// Holds, on the thread that opens it, every domain object the store hands to
// that thread while it is open (made, resolved from a handle, read back): each
// is pinned once and stays resident until the scope ends. A reader filling an
// object keeps the objects it reaches through plain pointers meanwhile (the
// geometry it makes, the objects it links), whatever its page calls push out
// of the pool. An object destroyed meanwhile leaves the scope with its pin. A
// scope opened while one is open on the thread takes nothing over; a thread
// without one pays one thread-local load per resolution.
class PasHaltebereich {
public:
    PasHaltebereich();
    ~PasHaltebereich();
    PasHaltebereich(PasHaltebereich const&) = delete;
    PasHaltebereich& operator=(PasHaltebereich const&) = delete;

private:
    bool m_bAktiv;
};

} // namespace Verdil
