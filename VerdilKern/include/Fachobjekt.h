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
// Built so far: objects in datasets and free ones, their flags, pins,
// identifiers, value records, lookup and derived values, setting, adding,
// removing and testing values with the inverse relations kept in step,
// identifiers and validity intervals, their migration into neighbouring
// schema versions, and their destruction with the clean-up of the partners'
// inverse relations.
//
// Lock order. Whoever needs more than one of these takes them in this order,
// and never takes an earlier one while holding only later ones (each admits
// the thread that holds it already):
//   1. the dataset section   (SyncContainer::GibDatenbestandSperre)
//   2. the value section     (SyncContainer::GibFachobjektSperre)
//   3. FachobjektExclusive   (class-wide values)
//   4. the page store's region (PasIdentifizierer)
// A write into one object updates the inverse relations of its partners under
// the one value section it already holds, so two threads that link the same
// objects in opposite order queue on that section instead of on each other's
// objects. The value section engages only while threading is switched on; hosts
// that share objects between threads switch it on.

#include "AnyType.h"
#include "Liste.h"
#include "Text.h"
#include "VerdilObjekt.h"

#include <atomic>
#include <cstdint>
#include <cstring>

namespace Sync {
class CriticalRegion;
}

namespace Verdil {

enum eAktion : int;
enum eKoordRefSys : int;
enum eFbVersion : int;
enum eBundesland : int;
class Fachbedeutungsliste;
class BoundingBox;
// The operation of one traversal over the geometries and coordinates of objects.
enum GeoOperation : int {
    Transformieren = 0,       // into the target system
    Initialisieren = 1,       // label with a system without moving
    KoordRefSysErfragen = 2,  // collect the reference systems
    HoehensystemErfragen = 3, // collect the height systems
};
class Transformierer;
class Version;
class Objektart;
class Datenbestand;
class Eigenschaft;
class Fremdobjekt;
class Objektartfilter;
class PasIdentifizierer;
struct FachobjektZugriff;

// One property value of a domain object, under the index of its property: the
// value's content in place, 24 bytes. The first time a host asks for the value
// (Fachobjekt::Gib) it is lent as an AnyType, which holds the content from then
// on; the record then holds that object, protected, until the record goes.
// Everyone else reads and writes the content through Inhalt, which finds it
// where it is.
struct WertType : private AnyWert {
    friend class Fachobjekt;
    friend class Fachobjektsatz;
    friend struct FachobjektZugriff; // the tests' access (tests/support)

    static constexpr uint16_t kFrei = 0xFFFF;
    static constexpr char kNieGeschrieben = '0';
    static constexpr char kMitWert = '1';
    static constexpr char kMitLeerwert = '2';

    WertType() : m_nIndex(kFrei), m_cZustand(kNieGeschrieben) {}
    ~WertType()
    {
        if (IstVerliehen())
            GibFrei();
    }
    WertType(WertType const&) = delete;
    WertType& operator=(WertType const&) = delete;

    AnyWert& Inhalt()
    {
        if (IstVerliehen())
            return *Fach<AnyType*>();
        return *this;
    }
    AnyWert const& Inhalt() const
    {
        if (IstVerliehen())
            return *Fach<AnyType const*>();
        return *this;
    }
    // The record's value as an object, lent by the record (made on the first
    // call). Throws std::bad_alloc, leaving the record as it was.
    AnyType* Verleihe();
    // Takes over the record quelle (content or lent object, index and state);
    // this record is new, quelle is left empty.
    void Uebernimm(WertType& quelle)
    {
        AnyWert::Verlagere(quelle);
        m_nIndex = quelle.m_nIndex;
        m_cZustand = quelle.m_cZustand;
    }

    uint16_t m_nIndex;
    char m_cZustand;

private:
    // The type code of a record whose content an AnyType holds (its slot
    // holds the object); no value has it.
    static constexpr uint8_t kVerliehen = 0xFF;
    bool IstVerliehen() const { return m_nTyp == kVerliehen; }
    // Destroys the lent object with the content it holds.
    void GibFrei();
};
static_assert(sizeof(WertType) == sizeof(AnyWert), "index and state fill the content's padding");

class Fachobjekt : public VerdilObjekt {
    friend class Fachobjektsatz; // the page store's record of the object
    friend class Datenbestand;
    friend class Transaktion;
    friend class AnyType;
    friend class AnyWert;
    friend class XMLAdapter;         // reads documents into objects
    friend struct Eintragsanschluss; // the key tables make their entries as free objects
    friend struct FachobjektZugriff; // the tests' access (tests/support)
    friend struct ObjektKatalogAnschluss; // the catalogue's default text rules
    friend class CTEAusgabeKonverter; // identifiers, class names and values by definition
    friend class CTELeser;            // sizes the value vectors of the objects it fills
    friend class FixMe;               // unpins in place
    friend class XMLAusgabeKonverter; // identifiers and class names of the written objects
    friend class EingabeKonverter;    // identity change of symbolic objects
    friend class DBImporteur;         // export flags, placeholders and values of database rows
    friend class XMLCreateRequest;    // the reader's worker task sets the identifier
    friend class Kennungsindex;       // a dataset's identifier map reads the identifiers it holds
    friend struct ProfilIntern;       // protects the entries a profile lends

public:
    // Objects are made and destroyed by the million, and swapped out and back:
    // they come from a store of blocks of their own size (Fachobjekt.cpp).
    static void* operator new(std::size_t groesse);
    static void* operator new(std::size_t, void* adresse) noexcept { return adresse; }
    static void operator delete(void* adresse, std::size_t groesse) noexcept;
    static void operator delete(void*, void*) noexcept {}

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

    // ------------------------------------------------------------ the hosts' handle
    // The handle under which the C interface and the COM server hand the object
    // out: its slot in the page store and its object number in one word, its
    // lowest bit set (no kernel object's address has it). The object keeps both
    // while the store swaps it out and reads it back, wherever it then lies, so
    // the handle names this object and no other for as long as it lives. 0 when
    // the store does not manage the object or its slot lies beyond the handle's
    // 22 bits of page and 9 of slot.
    uintptr_t GibHandle() const;
    // Whether a host's handle has the form GibHandle gives.
    static constexpr bool IstHandle(uintptr_t handle) { return (handle & 1u) != 0; }
    // The object such a handle names, resident (read back when it was swapped
    // out) and handed to the calling thread as every resolved handle is; null
    // when the handle names no live object: its object is gone (its slot free or
    // another's) or it names no slot of the store. Reads nothing but the store's
    // own table. The caller pins the object before its next call to the store.
    static Fachobjekt* AusHandle(uintptr_t handle);

    // ------------------------------------------------------------ identity
    Text GibObjektId() const;
    bool SetzeObjektId(Text const& id);
    // Takes the text over instead of copying it (a reader's new identifier).
    bool SetzeObjektId(Text&& id);
    unsigned int GibInternId() const { return m_nInternId; }
    void SetzeInternId(unsigned int id) { m_nInternId = id; }
    Text GibObjektartname() const;

    // The text that names the object: its single "Kennung" (a text, or an
    // integer in decimal), else its single text "Fachkennung", else its object
    // identifier. The date and the number take no part yet.
    Text KennungErfragen(Datum const& datum, unsigned int nummer) const;

    Objektart const* GibObjektart() const { return m_pObjektart; }
    // The schema version of the object's type.
    Version const* GibVersion() const;
    Datenbestand* GibDatenbestand() const { return m_pDatenbestand; }
    // The filter admits the object's type itself (HatObjektart) or through the
    // type hierarchy (HatTyp); false for null.
    bool HatObjektart(Objektartfilter const* filter) const;
    bool HatTyp(Objektartfilter const* filter) const;

    // Gives "VIAKAT_ID" a new GUID text (32 digits) unless it holds a single
    // text already; a type without that property is left alone.
    void SetzeVIAKATID();

    // ------------------------------------------------------------ flags
    bool IstNeu() const { return PruefeFlagge(kNeu); }
    bool IstGeaendert() const { return PruefeFlagge(kGeaendert); }
    bool IstGeloescht() const { return PruefeFlagge(kGeloescht); }
    bool IstReferenz() const { return PruefeFlagge(kReferenz); }
    bool IstFixiert() const { return PruefeFlagge(kFixiert); }

    // One pin more (true) or less (false); returns whether the object was
    // pinned before. AbbruchFehler 0xA0490004 on overflow, 0xA0490005 when
    // unpinning an unpinned object.
    bool Fixiere(bool an) const
    {
        // Every handle and write pins and unpins its object: no call but for a
        // refusal. The store's hold hook (PasIdentifizierer::Halte) does
        // nothing, so it is not called. Workers pin each other's objects (a
        // partner of an inverse relation), so the count changes in one atomic
        // step; the flag follows the count as SetzeFlagge would set it (it is
        // not one whose change marks the object changed). A pin sets it once
        // held. The last pin clears it while it still holds the object, so
        // that its step of the count to 0 is its last touch of the object: the
        // page store, which swaps out only at a count of 0, may free the
        // object from then on (it reads the count with acquire).
        uint32_t alt = m_nPins.load(std::memory_order_relaxed);
        if (an) {
            do {
                if (alt == 0xFFFFFFFFu)
                    WirfFixierfehler(an);
            } while (!m_nPins.compare_exchange_weak(alt, alt + 1u, std::memory_order_acq_rel,
                                                    std::memory_order_relaxed));
            m_nFlaggen.fetch_or(kFixiert, std::memory_order_relaxed);
            return alt != 0;
        }
        for (;;) {
            if (alt == 0)
                WirfFixierfehler(an);
            if (alt > 1) {
                if (m_nPins.compare_exchange_weak(alt, alt - 1u, std::memory_order_release,
                                                  std::memory_order_relaxed))
                    return true;
                continue;
            }
            m_nFlaggen.fetch_and(static_cast<uint16_t>(~kFixiert), std::memory_order_relaxed);
            if (m_nPins.compare_exchange_strong(alt, 0u, std::memory_order_release, std::memory_order_relaxed))
                return true;
            // Pinned again meanwhile, and still held by this pin: the flag goes back.
            m_nFlaggen.fetch_or(kFixiert, std::memory_order_relaxed);
        }
    }
    // Fixiere's refusal.
    [[noreturn]] void WirfFixierfehler(bool an) const;

    // ------------------------------------------------------------ properties
    // The names of all properties of the type, in index order.
    Liste<Text> GibEigenschaftsnamen() const;
    bool HatEigenschaft(Text const& name) const;
    // The value of the named property as a value object, lent by the object
    // and protected: the record's own value (made into an object on the first
    // asking, which then holds the record's content), or a shared empty value
    // when there is none. EigenschaftFehlt 0xA0492003 for a name the type
    // lacks. The pointer is valid until the object is swapped out or destroyed.
    AnyType const* Gib(Text const& name) const;
    // The same value as the record holds it, for the kernel's own readers,
    // which make no value object; the same failures. The pointer is valid
    // until the object changes or is swapped out.
    AnyWert const* GibInhalt(Text const& name) const;

    // Fresh copies of the values of all properties of the type, in index order
    // (derived values included); with alle false the empty ones are left out.
    // The caller owns every element and frees it with Vernichte.
    Liste<AnyType const*> GibEigenschaften(bool alle) const;

    // Replaces the value of the named property (the empty value, type 10,
    // empties it). For a relation this object is added to the inverse relation
    // of each object the value refers to; nothing is taken out of the inverse
    // relations of objects the old value referred to.
    // EigenschaftFehlt 0xA0492003 for a name the type lacks; NurLesen 0xA0492007
    // for a read-only or derived property and for a reference object;
    // TypUngueltig 0xA0493003 for a value of another element type or a set for
    // a list (and the reverse); VersionVerschieden 0xA0492010 for a reference to
    // an object of another schema version. A refused write changes neither this
    // object nor the objects the value refers to.
    void Setze(Text const& name, AnyWert const* wert);
    // Adds the value to what the property holds: a set takes new elements, a
    // list appends, a single value becomes a set when a second, different value
    // comes (reported as information). Refuses as Setze.
    void FuegeHinzu(Text const& name, AnyWert const* wert);
    // Takes one single value out of the property (every equal element of a
    // list); with no value the property is emptied (a derived geometry too,
    // without a transaction record: it is derived anew). A name the type lacks, and
    // a property that holds nothing, change nothing. TypUngueltig 0xA0493003
    // for a set or list, for a value of another element type than the stored
    // one, and for geometry; NurLesen as Setze, before anything is removed.
    // The removed object stays in the inverse relation of its partner.
    void Loesche(Text const& name, AnyWert const* wert);
    // The property's value equals the given one (same element type and
    // aggregation: a single value never matches a set holding it).
    // EigenschaftFehlt for a name the type lacks.
    bool IstEnthalten(Text const& name, AnyWert const* wert) const;

    // ------------------------------------------------------------ pseudo-properties
    // The free 64-bit user attribute. Every value set is kept; the smallest
    // answers. AbbruchFehler 0xA0490001 when the catalogue lacks version 1.015,
    // whose "VIAKAT_Objekt" the pseudo-property belongs to.
    void SetzeBenutzerattribut(unsigned long long wert);
    // 0xFFFFFFFFFFFFFFFF when none was set.
    unsigned long long GibBenutzerattribut() const;
    // Links to foreign objects, kept by their address; false for null.
    // AbbruchFehler 0xA0490001 as for the user attribute.
    bool Verknuepfe(Fremdobjekt* fremd);
    bool Loese(Fremdobjekt* fremd);
    // The linked foreign objects that still live, lent by their dataset; empty
    // when none was ever linked.
    Menge<Fremdobjekt*> GibFremdobjekte() const;

    // ------------------------------------------------------------ validity
    // The object lies within the query interval from von to bis (bounds
    // inclusive; an unknown bound is open). A type that is not historised is
    // valid at all times; null is never valid.
    static bool Zeitfilter(Fachobjekt const* objekt, Datum const& von, Datum const& bis);

    // ------------------------------------------------------------ validation
    // Checks the object against its type's definitions, the key tables and the
    // profile of its dataset; every finding is reported as a catalogue message,
    // none is thrown. A reference object is valid unchecked.
    bool IstGueltig() const;
    // The object's key-meaning code is in the code list for the state (a name
    // Fachbedeutungsliste::GibBundesland knows; another name gives false).
    bool HatGueltigeFachbedeutung(Fachbedeutungsliste const* liste, Text const& land) const;

    // ------------------------------------------------------------ coordinates
    // The common reference (height) system of the object's geometries and
    // coordinates: 0 none, 1 several. Heights count from 2.017 on.
    eKoordRefSys GibKoordRefSys() const;
    eKoordRefSys GibHoehensystem() const;
    // Transforms every geometry and coordinate of the object into the target.
    // AbbruchFehler 0xA0490001 without a transformer; KoordinatensystemUngueltig
    // 0xA0490102 for a target it does not support; both before anything changed.
    void Transformiere(eKoordRefSys ziel);

    // The catalogue's code text of a horizontal system ("300" for 31467), empty
    // for a system without one.
    static Text wandleKoordinatensystem(eKoordRefSys krs);
    // The system of a code text (read as atoi reads it); 0 for an unknown one.
    // zweiD tells whether the system is two-dimensional.
    static eKoordRefSys wandleKoordinatensystem(Text const& code, bool& zweiD);
    // The code text and catalogue name of a height system; both empty for any
    // other code.
    static Text wandleHoehensystem(eKoordRefSys krs, Text& name);
    // The height system of an exact code text; 0 for any other text.
    static eKoordRefSys wandleHoehensystem(Text const& code);
    // The position of a "direct_position" object with its systems; true when at
    // least easting and northing were there. ObjektartVerschieden 0xA0492001 for
    // an object of another type.
    static bool LiesKoordinate(Fachobjekt* objekt, Koordinate& koordinate);
    // The systems the reference-system object of a position of a UML version
    // names (its key, or the key objects it is composed of) into the
    // coordinate; a system it does not name stays as it was.
    static void LiesKoordinatenreferenzsystem(Fachobjekt* system, Koordinate& koordinate);
    // Stores the position compactly in the point's "hat_Lage". Separate
    // position objects it referred to are destroyed when no one else refers to
    // them or holds them pinned. ObjektartVerschieden 0xA0492001 for an object
    // that is not a point type.
    static void SetzeKoordinate(Fachobjekt* objekt, Koordinate const& koordinate);
    // The value of a point's datum, coordinate system or reference system: a
    // reference to the dataset's key object for it, made on first use (owned by
    // the dataset); before the catalogue had key tables for it, the plain text.
    // The value is emptied without a dataset or a text, and for a reference
    // system without a code text.
    static void Setze_Datum(Version const& version, Datenbestand* bestand, Text const& datum, AnyWert& wert);
    static void Setze_Koordinatensystem(Version const& version, Datenbestand* bestand, Text const& system,
                                        AnyWert& wert);
    static void Setze_Koordinatenreferenzsystem(Version const& version, Datenbestand* bestand,
                                                eKoordRefSys const& krs, eKoordRefSys const& hoehe,
                                                AnyWert& wert);

    // ------------------------------------------------------------ conversion and migration
    // Hands the object to the converter registered for its type (nothing
    // without one). FehlerLesen 0xA0499010 for a null target and for the
    // object's own dataset.
    void Wandle(Datenbestand* ziel) const;
    // The object's counterpart in the target (null: the standard dataset of the
    // version), carried there step by step along the version chain; the object
    // itself when it has the version already; null when a step does not carry
    // it over or the chain does not lead there (both reported). The
    // counterpart belongs to the target. The source may receive an object
    // identifier. VersionUngueltig 0xA0492010 for a null version and for one
    // the catalogue does not know, VersionVerschieden 0xA0492010 for a target
    // of another version.
    Fachobjekt* Migriere(Version const* version, Datenbestand* ziel) const;

    // ------------------------------------------------------------ conversions
    // Numbers and truth values to text, in the classic locale and the stream's
    // default form ("1"/"0" for bool); with breite above 0 a shorter text is
    // filled with "0" at the front ("-5", 4: "00-5"). fehler is emptied.
    static bool WandleInText(int wert, Text& ergebnis, Text& fehler, unsigned int breite);
    static bool WandleInText(float wert, Text& ergebnis, Text& fehler, unsigned int breite);
    static bool WandleInText(double wert, Text& ergebnis, Text& fehler, unsigned int breite);
    static bool WandleInText(unsigned long long wert, Text& ergebnis, Text& fehler, unsigned int breite);
    static bool WandleInText(bool wert, Text& ergebnis, Text& fehler, unsigned int breite);
    // Text to a number or truth value: true when one value was read and nothing
    // follows it (leading blanks are skipped, trailing ones refused). On false
    // the result is not to be used; fehler holds "Umwandlungsfehler" when the
    // reading failed by an exception, else it stays empty.
    static bool WandleAusText(Text const& text, int& ergebnis, Text& fehler);
    static bool WandleAusText(Text const& text, float& ergebnis, Text& fehler);
    static bool WandleAusText(Text const& text, double& ergebnis, Text& fehler);
    static bool WandleAusText(Text const& text, unsigned long long& ergebnis, Text& fehler);
    static bool WandleAusText(Text const& text, bool& ergebnis, Text& fehler);

    // ------------------------------------------------------------ services of the rule sets
    // Grows the box by the object's geometry and by what its type's
    // related-objects rule adds; the visited set keeps the rule from visiting an
    // object twice. FehlerInitialisierung 0xA0492000 for a type that cannot be
    // configured.
    void BoundingBoxErfragen(BoundingBox& box, Datum const& datum, Menge<PasIdentifizierer>* besucht);
    // The value under a virtual geometry name ("GeoPunkt", "GeoLinie",
    // "GeoFlaeche", "GeoVolumen"; null for any other): in an EXPRESS-modelled
    // version the object's own value of that name; in a UML-modelled one the
    // value of the first geometry property whose unit is of that kind (through
    // a reference, the referenced object's geometry of that kind), else the
    // value derived by the type's rules. The value belongs to the object (or to
    // the referenced one, which eigner names when it is given).
    // EigenschaftFehlt 0xA0492003 as Gib.
    AnyWert const* GibGeometrie(Text const& name, Eigenschaft const* definition, unsigned int& index,
                                Fachobjekt const** eigner = nullptr) const;
    // The lines ("GeoLinie") of the enumerated objects chained in enumeration
    // order, each turned to continue its predecessor where their ends allow.
    // A result handed in is destroyed first; the new one (null when no object
    // has a line) belongs to the caller. The date takes no part.
    static void LinienGeometrienAnordnen(Datum const& datum, AnyType::AnyEnumerator<Fachobjekt*>* objekte,
                                         Geometrie*& ergebnis);
    // The lines of the enumerated objects joined by their shared end points,
    // appended to the caller's line (null: a new one); when lines come before
    // what it held, it is destroyed and replaced by a new line. Chains that do
    // not touch become components. FehlerLesen 0xA0499011 when an object's line
    // is gone before it is copied (the result then holds part of the chains).
    static void LinienZusammenfassen(Datum const& datum, AnyType::AnyEnumerator<Fachobjekt*>* objekte,
                                     Geometrie*& ergebnis);
    // A catalogue message about this object: &0 the type name, &1.. the texts
    // and then the numbers (decimal), &9 the identifier text valid today (the
    // object identifier when that holds "?"). The Text forms pass the same.
    using Zahl = unsigned int;
    void Fehlermeldung(char const* schluessel, char const* p1) const;
    void Fehlermeldung(char const* schluessel, char const* p1, char const* p2) const;
    void Fehlermeldung(char const* schluessel, char const* p1, char const* p2, char const* p3) const;
    void Fehlermeldung(char const* schluessel, char const* p1, char const* p2, char const* p3,
                       char const* p4) const;
    void Fehlermeldung(char const* schluessel, char const* p1, char const* p2, char const* p3, char const* p4,
                       char const* p5) const;
    void Fehlermeldung(char const* schluessel, char const* p1, char const* p2, char const* p3, char const* p4,
                       char const* p5, char const* p6) const;
    void Fehlermeldung(char const* schluessel, char const* p1, Zahl const& n1) const;
    void Fehlermeldung(char const* schluessel, char const* p1, Zahl const& n1, Zahl const& n2) const;
    void Fehlermeldung(char const* schluessel, char const* p1, Zahl const& n1, Zahl const& n2,
                       Zahl const& n3) const;
    void Fehlermeldung(char const* schluessel, char const* p1, char const* p2, Zahl const& n1, Zahl const& n2,
                       Zahl const& n3) const;
    void Fehlermeldung(char const* schluessel, Zahl const& n1) const;
    void Fehlermeldung(char const* schluessel, Text const& p1) const;
    void Fehlermeldung(char const* schluessel, Text const& p1, Text const& p2) const;
    void Fehlermeldung(char const* schluessel, Text const& p1, Text const& p2, Text const& p3) const;
    void Fehlermeldung(char const* schluessel, Text const& p1, Text const& p2, Text const& p3,
                       Text const& p4) const;
    void Fehlermeldung(char const* schluessel, Text const& p1, Zahl const& n1) const;
    void Fehlermeldung(char const* schluessel, Text const& p1, Zahl const& n1, Zahl const& n2) const;
    void Fehlermeldung(char const* schluessel, Text const& p1, Zahl const& n1, Zahl const& n2,
                       Zahl const& n3) const;
    void Fehlermeldung(char const* schluessel, Text const& p1, Text const& p2, Zahl const& n1, Zahl const& n2,
                       Zahl const& n3) const;
    // The value of the first record with that property index, or null; derives
    // nothing.
    AnyWert const* Suche(unsigned int const& index) const;
    // The object's type is the type (of that name in the object's version) or
    // derives from it.
    static bool PruefeTyp(Fachobjekt const* objekt, Text const& typname);
    static bool PruefeTyp(Fachobjekt const* objekt, Objektart const* typ);
    // The property's value and whether it is set and the object valid in the
    // query interval (see the private overload by definition).
    static void E_Eigenschaft(Fachobjekt const* objekt, Text const& name, AnyWert const*& wert, bool& gesetzt,
                              Datum const& von, Datum const& bis);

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
    // The object's entry in the page store in 32 bits, page * 512 + slot (0 when
    // the store does not manage it or the entry does not fit), as its handle and
    // the values it lends carry it; and the object of such an entry, read back
    // only with laden (else null when it is swapped out), not yet told by number
    // from a later object in the same slot.
    uint32_t GibPlatz() const;
    static Fachobjekt* AusPlatz(uint32_t platz, bool laden);
    // Releases a block through the poisoned quarantine (objects/Freigabegift.h).
    static void GibVergiftetZurueck(void* adresse) noexcept;
    // The factory; kraft skips the instantiability test and the default
    // identifier. NichtInVIAKATVersion 0xA0494010 for a type that cannot be
    // instantiated.
    static Fachobjekt* Erzeuge(Objektart const* art, Datenbestand* bestand, bool kraft);
    // The factory with kraft and the identifier in one step, as a reader makes
    // its objects: objekt is set as soon as the object exists, so that the
    // caller tells a failure of the making (nothing made) from one of the
    // identifier's entry (the object stays, as after SetzeObjektId). False when
    // the object is free or its dataset refuses the identifier (taken by
    // another object); the object keeps it all the same.
    static bool ErzeugeBenannt(Objektart const* art, Datenbestand* bestand, Text const& kennung,
                               Fachobjekt*& objekt);
    explicit Fachobjekt(Objektart const* art);
    // Rebuilds an object the page store wrote out: flags in the low 16 bits of
    // zustand, the pin count in its high 32 bits; no values yet.
    Fachobjekt(uint64_t nummer, uint64_t pasNummer, Objektart const* art, Datenbestand* bestand,
               unsigned int internId, uint64_t zustand, Text const& id);
    ~Fachobjekt() override;
    Fachobjekt(Fachobjekt const&) = delete;
    Fachobjekt& operator=(Fachobjekt const&) = delete;

    Text ObjektIdErfragen() const { return m_strObjektId; }
    // The base object's deleted state (false for null); the migration driver
    // leaves such objects out.
    bool IstGeloescht(VerdilObjekt const* objekt) const { return VerdilObjekt::IstGeloescht(objekt); }
    // The walk along the chain to the version, one link at a time; the
    // intermediate datasets live for the call, whatever way it ends. The
    // object itself when it has the version already; null when a link
    // carries nothing over or the chain does not lead there (reported).
    // durchgang: the phase bits handed to each link.
    Fachobjekt* Migriere(Version const* version, Datenbestand* ziel, Menge<Text>& gemeldet,
                         int durchgang) const;
    // One link into the target (objects/Migrationsschritt.h): richtung +1, -1,
    // or 0 for a copy within one version; durchgang bit 1 makes the
    // counterpart with its values, bit 2 fills its relations and defaults.
    // The counterpart or null.
    Fachobjekt* Migriere(Datenbestand* ziel, Version const* version, int richtung, Menge<Text>& gemeldet,
                         int durchgang) const;
    // The state and stages of one call of the link above.
    struct Migrationsschritt;
    // The special treatment of the migration: for the pair of names, the
    // property of the target object's type that takes the value (given back
    // in its new form in wert), or null when the pair is none of its cases;
    // uebernehmen tells whether the caller stores wert. Key-table entries it
    // makes stay in the target dataset. Called on the source object.
    Eigenschaft const* SonderbehandlungMigration(Fachobjekt* zielobjekt, Text const& name1, Text const& name2,
                                                 AnyWert& wert, bool& uebernehmen) const;
    // The copy within one version; VersionVerschieden for a target of another.
    Fachobjekt* KopierenAusfuehren(Datenbestand* ziel) const;
    // Adds every reference of the other object's relations to this one; true
    // when there was one.
    bool ReferenzEinsetzen(Fachobjekt* anderes);
    // Writes the other object's values of the relations that this object's
    // (symbol or abstract) type lists again, so that the partners take the
    // other object into their inverse relations.
    void FachobjektEinsetzen(Fachobjekt* anderes);
    // The other object lies in this object's dataset (both may be free).
    bool DatenbestandVergleichen(Fachobjekt const* anderes) const;
    // Empties the property's record without a log entry and without touching
    // partners (the destruction that a transaction only logs).
    void LoescheWertOhneProtokoll(Eigenschaft const* definition);
    bool ObjektIdSetzen(Text const& id);
    bool ObjektIdSetzen(Text&& id);
    // Both forms of ObjektIdSetzen; defined and used in Fachobjekt.cpp only.
    template <class T>
    bool ObjektIdUebernehmen(T&& id);
    Text KlassennamenErfragen(bool gross) const;

    // Every bit of the mask set.
    // The flag word is read and changed atomically: a host thread that makes a
    // handle of the object (which marks it managed) needs no lock while
    // another thread writes the object's values.
    bool PruefeFlagge(uint16_t maske) const
    {
        return (m_nFlaggen.load(std::memory_order_relaxed) & maske) == maske;
    }
    // Sets or (only when all were set) clears the bits; a change outside
    // 0x01F0 also sets the change marker. Returns whether all were set before.
    // Most calls set what is set already (every write and handle marks its
    // object): that answer needs no call.
    bool SetzeFlagge(uint16_t maske, bool an) const
    {
        if (an && PruefeFlagge(maske))
            return true;
        return AendereFlagge(maske, an);
    }
    // SetzeFlagge where the bits may change.
    bool AendereFlagge(uint16_t maske, bool an) const;
    bool IstVerwaltet() const { return PruefeFlagge(kVerwaltet); }
    bool SetzeReferenz(bool an) { return SetzeFlagge(kReferenz, an); }
    bool SetzeVerwaltet(bool an) const { return SetzeFlagge(kVerwaltet, an); }
    bool SetzeNeuExport(bool an) { return SetzeFlagge(kNeu, an); }
    bool SetzeGeaendertExport(bool an) { return SetzeFlagge(kGeaendert, an); }
    bool SetzeGeloeschtExport(bool an) { return SetzeFlagge(kGeloescht, an); }
    // The dataset the object lies in; a change marks the object changed, so
    // that its next swap-out writes a record that names the dataset it has now.
    void SetzeDatenbestand(Datenbestand* bestand)
    {
        if (m_pDatenbestand == bestand)
            return;
        m_pDatenbestand = bestand;
        SetzeFlagge(kVeraendert, true);
    }

    // The 64-bit state field of the object file: flags in bits 0-15, pins in 32-63.
    uint64_t GibZustandsfeld() const
    {
        return (static_cast<uint64_t>(m_nPins.load()) << 32) | m_nFlaggen.load(std::memory_order_relaxed);
    }

    // ------------------------------------------------------------ value records
    // The value of the property given by its definition (looked up by name when
    // its slot is not known); EigenschaftFehlt 0xA0492003 for null. No lock.
    AnyWert const* Gib(Eigenschaft const* definition) const;
    // The worker behind both: the record's value, derived first for an implicit
    // property, or the shared empty value. erzwungen is for the geometry
    // derivation. No lock.
    AnyWert const* Gib(Text const& name, Eigenschaft const* definition, unsigned int& index,
                       bool const& erzwungen) const;
    // GibInhalt; eigner names the object whose record holds the value (another
    // one for a geometry taken through a reference).
    AnyWert const* GibInhalt(Text const& name, Fachobjekt const*& eigner) const;
    // The value object of one of this object's values (a record's content, a
    // lent object's or the shared empty one); made and kept in its record
    // where there is none yet.
    AnyType const* Verleihe(AnyWert const& wert) const;
    // The record index under which Gib(definition) finds the value as it is
    // stored, underived: for a caller that reads the record itself (Suche)
    // while it holds the object pinned. -1 where Gib takes another way (an
    // implicit property, a definition without its slot).
    static int GibWertindex(Eigenschaft const* definition);
    // The position of the property's record; without anlegen 0xFFFFFFFF when
    // there is none. angelegt tells whether this call made the vector.
    unsigned int GibWert(Eigenschaft const* definition, unsigned int index, bool anlegen, bool& angelegt);
    // GibWert's first step, inline for the reader's write of every value: in a
    // vector filled in the type's order, a property behind the last record
    // held gets the record at the bound. That position, or kKeinePosition
    // where GibWert must look.
    unsigned int GibFolgesatz(unsigned int index) const
    {
        // Without the mark the bound wraps past every vector's length (at most
        // kMaxWerte), so one comparison tests both.
        unsigned int const belegt = m_nBelegtBis - kGeordnet;
        if (belegt < m_nWerte && index < WertType::kFrei && (belegt == 0 || m_pWerte[belegt - 1].m_nIndex < index))
            return belegt;
        return kKeinePosition;
    }
    // Gives the object a vector of that many new records (the page store's reload);
    // records it had are freed.
    void LegeWerteAn(unsigned int anzahl);
    // Room for at least that many records (no more than the type's properties),
    // for a reader that knows how many values it will write: the vector then
    // does not grow record by record. Records it has keep their place.
    void ReserviereWerte(unsigned int anzahl);
    // Moves the records into a new vector of that size (larger than now).
    void VergroessereWerte(unsigned int neu);
    // Derives and stores the value of an implicit property in its record: the
    // geometry of the type's rules, the identifier texts, the object number,
    // the local file; the record's value, or null when nothing is derived.
    // erzwungen runs the geometry rules in a UML-modelled version too.
    AnyWert const* LeiteAb(Eigenschaft const* definition, unsigned int index, bool erzwungen) const;
    // A derived value differs from the object's copy in the object file, which
    // keeps it: an object read back answers as before, without deriving (and
    // reporting) again. The change marks for an export stay as they are.
    void MerkeAbgeleitet() const;
    // The geometry of the type's rule for that implicit kind (1 to 5), stored in
    // the record; null when there is no rule, it gives nothing, or it is
    // already running for this object (reported as "GeoRekursion").
    AnyWert const* LeiteGeometrieAb(Eigenschaft const* definition, unsigned int index, bool erzwungen) const;
    // The rectangle of the object's extent (implicit kind 6), stored in the
    // record; null when a geometry is kept there already.
    AnyWert const* LeiteAusdehnungAb(Eigenschaft const* definition, unsigned int index) const;
    // Stores a derived geometry into the property's record, made through the
    // writer when there is none; the record owns it. The record's value.
    AnyWert const* SpeichereAbgeleitet(Eigenschaft const* definition, unsigned int index,
                                       Geometrie* geometrie) const;
    // True when the record keeps what it holds: one geometry, or anything while
    // the object carries the implicit mark.
    bool BehaeltGeometrie(AnyWert const* vorhanden) const;
    // The shared empty value, made on first use. The kernel never writes into
    // it, so every thread may hand it out; one that a caller wrote into is
    // retired (not freed: others may still read it) and a fresh one takes over.
    static AnyWert const* GibNullwert();
    // The pseudo-properties "{Fremdreferenz}" (index 0xFFFE) and
    // "{Benutzerattribut}" (0xFFFD), made on first use; null when the catalogue
    // lacks version 1.015 (and, for the links, once the environment ends).
    Eigenschaft const* ForeignInit() const;
    Eigenschaft const* UserAttributeInit() const;
    // A pseudo-property of that implicit kind and index; null as above.
    static Eigenschaft* ErzeugePseudoeigenschaft(char const* name, int art, int index);
    // Frees both; at shut-down.
    static void GibPseudoeigenschaftenFrei();
    // Frees the shared empty value and the retired ones; at shut-down.
    static void GibNullwerteFrei();
    // The local copy of the file the URL names, beside the dataset's data file:
    // <folder of datendatei>/daten/<last part of the URL> when that is a regular
    // file; otherwise the URL as it is. A last part that is empty, "." or "..",
    // and anything that is not a regular file (a folder, a link), are refused.
    static Text GibLokaleDatei(Text const& url, Text const& datendatei);
    // The data file the object's dataset was read from; empty for a free object.
    Text GibDatendatei() const;

    // ------------------------------------------------------------ writing
    // Finds the name in the type and calls the worker; no lock, no record in
    // the transaction. invers: update the partners' inverse relations; hinzu:
    // add to the stored value; streng: refuse read-only, derived and
    // reference-object writes.
    void Setze(Text const& name, AnyWert const& wert, bool invers, bool hinzu, bool streng);
    // The worker behind every write.
    void Setze(Eigenschaft const* definition, unsigned int index, Text const& name, AnyWert const& wert,
               bool invers, bool hinzu, bool streng);
    // The refusals of a strict write that depend on the property alone: unknown,
    // derived and read-only, read-only, reference object.
    void PruefeSchreibbar(Eigenschaft const* definition, Text const& name) const;
    // A reader's write of a value it built (a number, text, date, truth value or
    // binary value, or a set or list of them) for a property of an object it
    // holds pinned: what Setze(definition, index, ..., true, false, true) does
    // under SchreibeUebernehmend, without the steps no such write takes. A
    // relation to one object is written too when partner is that object, in
    // memory (the caller's own pointer saves resolving the handle). Returns
    // false, having changed nothing, for any other write: the caller takes the
    // worker.
    bool SetzeGelesen(Eigenschaft const* definition, unsigned int index, AnyWert& wert,
                      Fachobjekt* partner = nullptr);
    // Marks a write of the property: the object a reference (a first record of
    // the identifier) and changed (a catalogue property).
    void MerkeGeschrieben(Eigenschaft const* definition, bool angelegt);
    // Eigenschaft::Pruefe would return at once.
    static bool IstBereit(Eigenschaft const* definition);
    // The slots change places with their type, aggregation and empty mark (the
    // content of a taken-over write; neither owns its content).
    static void TauscheInhalt(AnyWert& gespeichert, AnyWert& quelle);
    // Merges the value into the record at the position for a property of the
    // aggregation: replaces (hinzu false) or adds. One member per element type;
    // the member for Fachobjekt* writes relations as page identifiers.
    template <class T>
    void SetzeWert(Text const& name, eAggreg aggregation, bool hinzu, unsigned int position,
                   AnyWert const& wert);
    // The inverse relation in each partner taken (in order, null partners left
    // out); throws what the partner's write would throw, before anything is
    // written.
    struct Partnerschreiben;
    void PruefePartner(Eigenschaft const* definition, Partnerschreiben& partner) const;
    // True when the object must not be added to the list relation again.
    bool testElementInListe(Eigenschaft const* definition, Text const& artname, Text const& name,
                            Liste<PasIdentifizierer>& liste, Fachobjekt* objekt) const;

    // ------------------------------------------------------------ removing
    // The worker behind Loesche: protokoll records the removal in the dataset's
    // transaction; with a definition the value is read and written back through
    // it (the pseudo-properties).
    void Loesche(Text const& name, AnyWert const* wert, bool protokoll, Eigenschaft const* definition);
    // Takes the element out of the stored value in place: a set its equal
    // element, a list every equal element, a single equal value empties the
    // property through the public Setze.
    template <class T>
    void LoescheWert(Text const& name, AnyWert& aktuell, T const& wert);
    // Settles the shares a record holds of its binary values around a write or
    // removal (objects/Binaeranteile.h, values/Anteilsabgleich.h).
    struct Binaeranteile;
    // Reports "AttValueRange" for a number outside the property's range.
    template <class T>
    void MeldeWertebereich(Eigenschaft const* eigenschaft, T const& wert) const;
    // The one path behind them all.
    template <class... A>
    void Melde(char const* schluessel, A const&... argumente) const;

    // With compact geometry configured, a property declared for it that refers
    // to "direct_position" objects holds their coordinates instead (at the
    // record's position); the position objects go unless the CTE reader is
    // filling the dataset or someone else refers to them or holds them pinned.
    void KomprimiereGeometrie(Eigenschaft const* definition, unsigned int position) const;
    // The way back is not taken: does nothing.
    void ExpandiereGeometrie(Eigenschaft const* definition, unsigned int position) const;
    // "hat_Lage" relating to "direct_position" objects in a version of the
    // standard's model: a coordinate written into it is a compact position.
    static bool IstKompakteLage(Eigenschaft const* definition);
    // Marks the object changed as a write of a value does (its flags, and the
    // page store's note), for a record that was written in place.
    void MerkeGeaendert();

    // The dataset's open transaction records a change before it is made:
    // aktion 2 the current value of the property, 3 a value added, 4 a value
    // removed. A relation write records so for each partner whose inverse
    // relation it writes.
    void ZeichneAuf(eAktion aktion, Text const& name, AnyWert const* wert) const;

    // ------------------------------------------------------------ identifiers and validity
    // Type name, "_" and the validity interval when there is one, "_" and the
    // identifier text (else the object identifier, else the object number in
    // 19 digits).
    Text NormIdErfragen(Datum const& datum) const;
    // "from-to" in the dates' text form; empty for an unknown start and an open end.
    Text Gueltigkeitsintervall() const;
    // "gueltig_von" and "gueltig_bis" of a historised type; unknown and open
    // when missing, and for every other type.
    void Gueltigkeitsintervall(Datum& von, Datum& bis) const;
    // The two intervals overlap (bounds inclusive).
    static bool Zeitfilter(Datum const& a, Datum const& b, Datum const& c, Datum const& d);
    // The property's value and whether it is set and the object valid in the
    // query interval. By name: EigenschaftFehlt for a name the type lacks in an
    // EXPRESS-modelled version; null and not set in a UML-modelled one.
    static void E_Eigenschaft(Fachobjekt const* objekt, Eigenschaft const* definition, AnyWert const*& wert,
                              bool& gesetzt, Datum const& von, Datum const& bis);
    // As E_Eigenschaft by name; set only when the value found is that very value.
    static void P_Eigenschaft(Fachobjekt const* objekt, Text const& name, AnyWert const* wert, bool& gesetzt,
                              Datum const& von, Datum const& bis);
    // A relation value split: its set (aggregation 1), its list (2), or its one
    // object (0, read back by the page store when swapped out); the outputs
    // that do not apply are null. The set and list belong to the value.
    static void GibMenge(AnyWert const* wert, Menge<PasIdentifizierer> const*& menge, Fachobjekt*& objekt);
    static void GibListe(AnyWert const* wert, Liste<PasIdentifizierer> const*& liste, Fachobjekt*& objekt);
    // The same for coordinate values (type 16).
    static void GibMenge(AnyWert const* wert, Menge<Koordinate> const*& menge,
                         Koordinate::KoordType const*& satz);
    static void GibListe(AnyWert const* wert, Liste<Koordinate> const*& liste,
                         Koordinate::KoordType const*& satz);
    // The set or list behind a value of plain elements (int, double, float,
    // bool, Datum, Text, Binaerdaten*) in place, with the elements an
    // enumerator gives of its copy, in that order; null for a value of another
    // shape or element type and for one that holds no container. It belongs
    // to the value.
    template <class C>
    static C const* GibBehaelter(AnyWert const* wert);
    // A new version-4 UUID, 36 characters in 8-4-4-4-12 groups, or the 32 digits
    // alone. FehlerLesen 0xA0490001 "GUID konnte nicht initialisiert werden"
    // when no random bytes can be had.
    static Text GibGUID(bool ohneBindestriche);

    // ------------------------------------------------------------ validation
    // The findings of a key table or enumeration object as bits: 0x01 key
    // missing, 0x02 long text missing, 0x10 value not valid, 0x20 with 0x10
    // for several long-text properties, 0x40 key not admitted by the profile.
    int SchluesselobjektPruefen() const;
    // The same for an enumeration without key column: its long text is one of
    // the enumeration's (0x10 when not, 0x02 when it has none).
    int AufzaehlungswertPruefen(Text const& langtextname) const;
    // Reports the bits as catalogue messages; false when they make the object
    // invalid.
    bool MeldeSchluesselobjekt(int bits) const;
    // The order of a list relation by the partners' sort property.
    bool PruefeAnordnung(Eigenschaft const* eigenschaft, AnyWert const* wert) const;
    // The property condition with its linked properties.
    bool PruefeBedingung(Eigenschaft const* eigenschaft) const;
    bool HatGueltigeFachbedeutung(Fachbedeutungsliste const* liste, eFbVersion version,
                                  eBundesland land) const;

    // The one traversal over the object's geometries and coordinates: the
    // collected code for operations 2 and 3, else 0. gefunden: the object holds
    // a geometry or coordinate (operation 1 only ever sets it).
    eKoordRefSys Traversiere(Transformierer const* transformierer, eKoordRefSys code, GeoOperation operation,
                             bool istKoordRefSys, bool& gefunden);
    // The parts of the traversal for the point objects of EXPRESS-modelled
    // versions: the compact position of a "Punkt", the position of a
    // "direct_position".
    void TraversierePunkt(Transformierer const* transformierer, eKoordRefSys code, GeoOperation operation,
                          bool istKoordRefSys, bool& gefunden, eKoordRefSys& gesammelt);
    void TraversierePosition(Transformierer const* transformierer, eKoordRefSys code, GeoOperation operation,
                             bool istKoordRefSys, bool& gefunden, eKoordRefSys& gesammelt);
    // Transforms or labels one position of a point object (operations 0 and 1),
    // normalising zone-prefixed eastings; true when it changed. A position the
    // transformer fails on stays as it was and is reported.
    bool SetzeSystem(Transformierer const* transformierer, Koordinate& koordinate, eKoordRefSys code,
                     GeoOperation operation, bool istKoordRefSys) const;
    // Reports as a warning that a position of this object could not be transformed.
    void MeldeNichtTransformiert(eKoordRefSys quelle, eKoordRefSys ziel) const;
    // Marks the object changed for export and in the object file.
    void MarkiereGeaendert();
    // The key object of the type and code in the dataset, made with the long
    // text when there is none (Setze_Datum and its kin).
    static Fachobjekt* GibSchluesselobjekt(Version const& version, Datenbestand* bestand, Text const& art,
                                           Text const& code, Text const& kennungsname,
                                           Text const& langtextname, Text const& langtext, AnyWert& traeger);
    // The datum or coordinate-system value of a point: a plain text before
    // 1.015, else a reference to the key object of the code.
    static void Setze_Schluesselwert(Version const& version, Datenbestand* bestand, Text const& text,
                                     Text const& art, Text const& code, AnyWert& wert);
    // No object but the holder refers to this one, and no one pins it.
    bool IstNurVerwiesenVon(Fachobjekt const* halter) const;
    // Takes this object out of the inverse relations its partners hold.
    void LoeseInverseRelationen() const;
    // The handles a reference value (type 18) holds, in order, as a copy.
    static Liste<PasIdentifizierer> GibHandles(AnyWert const& wert);
    // Calls f with each handle of a reference value, in order, without a copy:
    // f must not change the value.
    template <class F>
    static void FuerJedesHandle(AnyWert const& wert, F&& f);

    // The record indexes of the pseudo-properties; 0xFFFF marks a free record.
    static constexpr uint16_t kIndexFremdreferenz = 0xFFFE;
    static constexpr uint16_t kIndexBenutzerattribut = 0xFFFD;
    static bool IstPseudoindex(unsigned int index)
    {
        return index == kIndexFremdreferenz || index == kIndexBenutzerattribut;
    }

    // The size the record vector of alt records grows to: one at first, then
    // doubled, up to the type's schreibbar properties (neither artificial nor
    // implicit) while alt is below their count, else up to all of them; at
    // least one more.
    static unsigned int NaechsteWertanzahl(unsigned int alt, unsigned int schreibbar, unsigned int alle);

    // GibWert's answer when there is no record.
    static constexpr unsigned int kKeinePosition = 0xFFFFFFFFu;
    // The highest record position and vector size.
    static constexpr unsigned int kMaxWerte = 0xFFFE;

    static Sync::CriticalRegion& FachobjektExclusive();

    // The order keeps the object small: the record count fills the four bytes
    // the base leaves at its end, the 32-bit fields stand in pairs.
    unsigned int m_nWerte = 0;
    // Page-store number; 0 until the store registers the object.
    mutable uint64_t m_nPasNummer = 0;
    Objektart const* m_pObjektart;
    Datenbestand* m_pDatenbestand = nullptr;
    WertType* m_pWerte = nullptr;
    unsigned int m_nInternId = 0;
    mutable std::atomic<uint32_t> m_nPins{0};
    Text m_strObjektId;
    // Read and changed atomically, relaxed (PruefeFlagge): the same two bytes
    // as a plain field.
    mutable std::atomic<uint16_t> m_nFlaggen{0};
    // Records at and behind this position are free: a lookup stops here. Raised
    // when GibWert hands out a record, never lowered while the vector stays; its
    // top bit tells that the records below hold ascending indices (GibWert).
    uint32_t m_nBelegtBis = 0;
    // That bit: set while the records hold ascending indices, none free, as in
    // a vector reserved for a reader that writes each property once in the
    // type's order; a property above the last one then has no record yet.
    // Every record handed out otherwise clears it.
    static constexpr uint32_t kGeordnet = 0x80000000u;

    static std::atomic<AnyType*> m_pNullValue;
    static std::atomic<Eigenschaft*> m_pForeignReference;
    static std::atomic<Eigenschaft*> m_pUserAttribute;
    static std::atomic<unsigned int> m_nWertVector;
    static std::atomic<unsigned int> m_nWertResize;
};

// Pins a domain object for its own lifetime. Must not outlive the object.
class FixMe {
public:
    explicit FixMe(Fachobjekt const* objekt) : m_pObjekt(objekt)
    {
        if (m_pObjekt)
            m_pObjekt->Fixiere(true);
    }
    FixMe(FixMe const& andere);
    FixMe& operator=(FixMe const& andere);
    ~FixMe()
    {
        if (m_pObjekt) {
            if (m_pObjekt->m_nPins != 0)
                m_pObjekt->Fixiere(false);
            else
                Loese();
        }
    }

    Fachobjekt* operator->() { return const_cast<Fachobjekt*>(m_pObjekt); }
    Fachobjekt const* operator->() const { return m_pObjekt; }
    operator Fachobjekt*() { return const_cast<Fachobjekt*>(m_pObjekt); }
    operator Fachobjekt const*() const { return m_pObjekt; }

private:
    // An unpin at a count of 0, whose refusal is caught there.
    void Loese() const noexcept;

    Fachobjekt const* m_pObjekt;
};

} // namespace Verdil
