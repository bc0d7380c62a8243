#pragma once
// A dataset: the domain objects of one schema version that belong together. It
// owns them (emptying or destroying it destroys them) and files them twice: by
// the name of their object type (the collection every walk goes through) and by
// their identifier text (Suche, the readers' resolution of references).
//
// Besides its objects it carries its schema version, key-meaning list, profile,
// metadata, current transaction, load state and the xlink:href table the readers
// fill.
//
// Locks: the operations that lock take the dataset section of SyncContainer at
// level 1 ("Datenbestand"); the section admits re-entry by its holder. The
// registries of live iterators have a mutex of their own, since iterators are
// copied and destroyed without the dataset lock.

#include "Enumerator.h"
#include "Liste.h"
#include "Menge.h"
#include "PasIdentifizierer.h"
#include "Text.h"
#include "VerdilObjekt.h"
#include "Version.h"
#include "platform/Funktionsallokator.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>

namespace Sync {
class CriticalRegion;
}

namespace Verdil {

class Abbruchsignal;
class AnyType;
class Fortschrittswaechter;
class Fachobjekt;
class Kennungsindex;
class Fachbedeutungsliste;
class FblVersion;
class Geometrie;
class GeoRechteck;
class Metadaten;
class Objektart;
class Objektartfilter;
class Profil;
class Transaktion;
class Transformierer;
struct DatenbestandZugriff;
enum eKoordRefSys : int;
enum GeoOperation : int;

// Which reader is filling a dataset: 0 none, 1 the CTE reader, 2 the XML reader.
enum DomainState : int { ds_normal = 0, ds_cte = 1, ds_xml = 2 };
// Stored and handed back unchanged; nothing in the kernel reads it.
enum AxisOrder : int { ao_standard = 0 };

class Datenbestand : public VerdilObjekt {
    friend class Fachobjekt;
    friend class Transaktion;
    friend struct DatenbestandZugriff;   // the tests' access (tests/support)
    friend struct Standardbestandpflege; // the environment protects its standard datasets
    friend class CTELeser;               // load state, code-list text and loading reader
    friend class EingabeKonverter;       // the code-list text of a load
    friend class XMLEingabeKonverter;    // load state
    friend class CTEAusgabeKonverter;    // numbers the objects by their handles, without loading them
    friend class XMLAusgabeKonverter;    // looks identifiers up before it makes one

public:
    // The handles of one type, ordered by page and slot (PasIdentifizierer's
    // order). Held as their 64-bit values: a handle object per element would
    // cost a start check of the store for every copy.
    struct Handleordnung {
        bool operator()(uint64_t a, uint64_t b) const { return Schluessel(a) < Schluessel(b); }
        static uint64_t Schluessel(uint64_t w) { return ((w & 0xFFFFFFFFu) << 16) | ((w >> 32) & 0xFFFFu); }
    };
    // The nodes of the handle sets, one per object, come from a block store of
    // the kernel: the heap would walk its bins for each. HoleKnoten throws
    // std::bad_alloc; GibKnoten takes a node of any thread.
    static void* HoleKnoten(std::size_t groesse);
    static void GibKnoten(void* knoten, std::size_t groesse) noexcept;
    using Handlemenge =
        std::set<uint64_t, Handleordnung, Plattform::Funktionsallokator<uint64_t, &HoleKnoten, &GibKnoten>>;

    class ObjectCollection {
        friend class Datenbestand;
        friend struct DatenbestandZugriff;

    public:
        using Typkarte = std::map<Text, Handlemenge, cicmp>;

        template <bool Konstant>
        class Position {
            friend class ObjectCollection;
            friend class Datenbestand;

        public:
            Position() = default;
            Position(Position const& andere);
            Position& operator=(Position const& andere);
            ~Position();

            Position& operator++();
            Position operator++(int);
            bool operator==(Position const& andere) const;
            bool operator!=(Position const& andere) const { return !(*this == andere); }
            // The handle at the position; AbbruchFehler "Iterator ist unbelegt."
            // (0xA0499002) when it stands on no object.
            PasIdentifizierer operator*() const;
            // To the end of the current type's handles: the next step goes to
            // the next type.
            void ZumTypende();
            // Whether the iterator still refers to a collection.
            bool IstVerbunden() const { return m_pSammlung != nullptr; }

        private:
            Position(ObjectCollection const* sammlung, bool amEnde);
            Position(ObjectCollection const* sammlung, Typkarte::const_iterator typ,
                     Handlemenge::const_iterator handle);
            void Melde(ObjectCollection const* sammlung);
            void Abmelden();
            bool AmEnde() const;
            void Nullstelle();
            void SucheBelegt();

            Typkarte::const_iterator m_Typ{};
            Handlemenge::const_iterator m_Handle{};
            bool m_bNull = true;
            ObjectCollection const* m_pSammlung = nullptr;
        };
        using iterator = Position<false>;
        using const_iterator = Position<true>;

        ObjectCollection();
        ~ObjectCollection();
        ObjectCollection(ObjectCollection const&) = delete;
        ObjectCollection& operator=(ObjectCollection const&) = delete;

    private:
        Typkarte m_mapTypen;
        // The entries of the types entered last: readers make runs of one type
        // or interleave a few (an object and its part, in turn). The map's
        // entries go only all at once (clear), which forgets these too.
        // With each, the handle entered last, as the hint for the next: new
        // objects take a page's slots upwards, or downwards where its slots
        // were freed, so the next handle goes beside it.
        struct LetzteArt {
            Objektart const* m_pArt = nullptr;
            Typkarte::iterator m_Eintrag{};
            bool m_bZuletzt = false;
            Handlemenge::iterator m_Zuletzt{};
        };
        static constexpr unsigned int kLetzteArten = 4;
        LetzteArt m_aLetzte[kLetzteArten];
        unsigned int m_nErsetzen = 0; // the slot a new type takes next
        // To be called before a handle of the type leaves its set.
        void VergissZuletzt(Typkarte::iterator typ)
        {
            for (LetzteArt& letzte : m_aLetzte)
                if (letzte.m_pArt != nullptr && letzte.m_Eintrag == typ)
                    letzte.m_bZuletzt = false;
        }
        // Addresses of the live iterators; guarded by m_Sperre.
        mutable std::set<void*> m_setIteratoren;
        mutable std::set<void*> m_setKonstIteratoren;
        std::unique_ptr<Sync::CriticalRegion> m_pSperre;
        Sync::CriticalRegion& Sperre() const { return *m_pSperre; }
    };

    // The kernel enumerator over the dataset's objects (kind 5): resolves the
    // handles, leaves out deleted objects and the types the filter rejects.
    class FachobjektEnumerator : public Enumerator {
        friend class Datenbestand;

    public:
        FachobjektEnumerator(Datenbestand const* bestand, Objektartfilter const* filter);
        FachobjektEnumerator(FachobjektEnumerator const& andere);
        FachobjektEnumerator& operator=(FachobjektEnumerator const& andere);

        // "FachobjektEnumerator".
        Text GibKlassenname() const override;
        bool IstBeendet() const override;
        void Weiter() override;
        void ZumAnfang() override;
        // Fachobjekt* and Fachobjekt const* only; every other type throws
        // TypUngueltig 0xA0493000 "FachobjektEnumerator: Datentyp wird nicht
        // unterstützt.".
        template <class T>
        T GibObjekt() const;

    protected:
        ~FachobjektEnumerator() override;
        bool KannVernichten() const override { return true; }
        eEnumeratorTyp GibEnumeratorTyp() const override { return et_fachobjekt; }

    private:
        void Next() const;
        // Advances while the object at the position is marked deleted; false at the end.
        bool UeberspringeGeloeschte() const;

        Datenbestand const* m_pBestand;
        mutable ObjectCollection::const_iterator m_Position;
        mutable Fachobjekt* m_pAktuell = nullptr;
        Objektartfilter* m_pFilter = nullptr;
        mutable bool m_bGeliefert = false;
    };

    // ------------------------------------------------------------ making
    // A new empty dataset of the version (which must be given).
    static Datenbestand* Erzeuge(Version const* version);
    // The environment's protected standard dataset of the version.
    static Datenbestand* GibStandardbestand(Version const* version);
    static Datenbestand* Standardbestand(Version const* version);

    // "Datenbestand".
    Text GibKlassenname() const override;

    // Destroys every object; version, lists, profile, texts and tables stay,
    // and the identifier map is emptied so that the dataset can be refilled.
    void Leere();

    // ------------------------------------------------------------ counts and types
    unsigned int GibAnzahl() const;
    bool IstLeer() const { return GibAnzahl() == 0; }
    // The names of the types that hold objects, in case-insensitive order.
    Liste<Text> GibObjektarten() const;
    // Objects filed under the name (letter case ignored).
    unsigned int GibAnzahlObjekte(Text const& art) const;

    // ------------------------------------------------------------ attributes
    Version const& GibVersion() const { return m_Version; }
    // A new copy of the key-meaning list's version (the caller destroys it), or
    // null without a list.
    FblVersion* GibFblVersion() const;
    // Holds a copy of the list (none for null); the caller keeps its own.
    void SetzeFbl(Fachbedeutungsliste const* liste);
    Profil const* GibProfil() const { return m_pProfil; }
    // The dataset's own metadata record (empty at first), lent for the
    // dataset's lifetime.
    Metadaten const& GibMetadaten() const { return *m_pMetadaten; }
    // Copies the record into the dataset's own (the readers give theirs after
    // a load); the caller keeps its record.
    void SetzeMetadaten(Metadaten const& metadaten);
    // VersionVerschieden 0xA0492010 for a profile of another version.
    void SetzeProfil(Profil const* profil);
    Transaktion* GibTransaktion() const { return m_pTransaktion; }
    // Bytes: the dataset itself and every object, each made resident for it.
    unsigned long long GibSpeicherplatz() const;
    // The object of the identifier, or null.
    Fachobjekt* Suche(Text const& kennung) const;
    Text GibImportFblDefinition() const { return m_strImportFbl; }

    void SetzeRelationsLoeschung(bool an);
    bool GibRelationsLoeschung() const;
    // Sets the switch and returns its previous value.
    bool LoescheRelationenVollstaendig(bool an);

    // ------------------------------------------------------------ placing objects
    // A new object of the type in this dataset; VersionVerschieden for a type of
    // another version.
    Fachobjekt* FuegeHinzu(Objektart const* art);
    // Enters a copy of an object of another dataset (an object of this one is
    // not copied).
    void KopiereObjekt(Fachobjekt* objekt);
    // KopiereObjekt for each object of the value; FehlerLesen 0xA0499010 when it
    // holds no objects.
    void KopiereObjekte(AnyType const* objekte);
    // Moves the object here; across versions a copy is entered and the object
    // is left in no dataset. FehlerBewegen 0xA0499002 when its dataset does not
    // hold it.
    void Verschiebe(Fachobjekt* objekt);
    void Verschiebe(AnyType const* objekte);

    // ------------------------------------------------------------ validation
    // Checks the profile's code-list version and object counts, then every
    // object (Fachobjekt::IstGueltig) and, with fachbedeutungen, its key meaning
    // against the dataset's code list. weiter: go on after the first failure
    // (false returns at once). Findings are reported, never thrown.
    bool IstGueltig(bool const& weiter, bool const& fachbedeutungen) const;

    // The extent of all objects as a rectangle from the lower-left to the
    // upper-right corner, without systems; null when nothing has a place. The
    // caller owns it (Vernichte). Objects whose measuring throws a kernel
    // exception are left out.
    GeoRechteck* GibAusdehnung() const;

    // ------------------------------------------------------------ coordinates
    // The common reference (height) system of all geometries and coordinates:
    // 0 none, 1 several. Heights count from 2.016 on.
    eKoordRefSys GibKoordRefSys() const;
    eKoordRefSys GibHoehensystem() const;
    // Labels every geometry and coordinate with the system without moving it.
    // KoordinatensystemUngueltig 0xA0490102 for a code of the other kind and for
    // 1, before anything changed.
    void InitialisiereKoordRefSys(eKoordRefSys krs);
    void InitialisiereHoehensystem(eKoordRefSys hoehe);
    // Transforms every geometry and coordinate into the target. AbbruchFehler
    // 0xA0490001 without a transformer, KoordinatensystemUngueltig 0xA0490102
    // for a target it does not support, both before anything changed. A point
    // that cannot be transformed keeps its coordinates and system and is
    // reported as a warning.
    void Transformiere(eKoordRefSys ziel);

    // ------------------------------------------------------------ walking
    // A new enumerator (the caller releases it); the filter is copied.
    FachobjektEnumerator* GibEnumerator(Objektartfilter const* filter) const;

    // ------------------------------------------------------------ symbolic objects
    // Matches every object that only stands for a key object (a symbol type, or
    // a reader's reference object) with the real object of the same key text,
    // hands its object references over to it and destroys it; one without a
    // counterpart stays. kennungKorrektur also tries variant spellings of road
    // section, district and road keys. Every step is logged.
    void VerschmelzeSymbolischeObjekte(bool kennungKorrektur);
    // ------------------------------------------------------------ merging
    // Joins the other dataset into this one and leaves it empty: objects with
    // equal "VIAKAT_ID", and key objects with equal key text, are fused
    // (ObjekteVerschmelzen); the rest moves over, under its identifier or,
    // where that is taken here, the first free one of the identifier with ".0",
    // ".1", ...; symbol and reference objects give their references to the
    // objects they stand for and go. FehlerBewegen 0xA0499002 for null or this
    // dataset, VersionVerschieden 0xA0492010 for a dataset of another version
    // (both before anything changed), FehlerBewegen 0xA0499002 when an object
    // does not leave the other dataset; a failure part-way leaves what was done.
    void Vereinige(Datenbestand const* anderer);
    // ------------------------------------------------------------ copy, conversion, migration
    // A new dataset of the same version (owned by the caller, Vernichte) with a
    // copy of every object, its identifier, values and relations; key-meaning
    // list, metadata and profile are those of a new dataset. A cancel returns
    // what was copied so far; an exception destroys the partial copy. The source
    // may receive object identifiers where it had none.
    Datenbestand* Kopiere() const;
    // Hands every object whose type has a registered converter to it.
    // FehlerLesen 0xA0499010 for a null target and for the dataset itself.
    void Wandle(Datenbestand* ziel) const;
    // Carries the objects of the source step by step along the version chain
    // into the target (null: the standard dataset of the version). Source and
    // target stay as they were on an argument error (VersionUngueltig,
    // VersionVerschieden 0xA0492010); a failure on the way ends the walk with
    // AbbruchFehler carrying the failure's code, and its object only when that
    // object outlives the walk. The source is only read.
    static void Migriere(Datenbestand const* quelle, Version const* version, Datenbestand* ziel);

    // Enters a reader's reference object under its identifier (class name, ".",
    // key) in the register that VerschmelzeSymbolischeObjekte walks; the
    // object must already be in this dataset. Callers serialise the entries.
    void TrageSymbolEin(Text const& id, Fachobjekt const* objekt);
    // No database link in this kernel: NichtImplementiert 0xA0490006.
    void Schreibe(Text const& ziel, Fortschrittswaechter* waechter, Abbruchsignal* signal);

protected:
    explicit Datenbestand(Version const& version);
    ~Datenbestand() override;
    bool KannVernichten() const override;

    // The xlink:href table the readers and writers keep per object and key.
    virtual Liste<Text> Finde_XlinkHref(Fachobjekt const* objekt, Text const& schluessel) const;
    virtual bool Trage_XlinkHrefEin(Fachobjekt const* objekt, Text const& schluessel, Text const& href);
    virtual bool Loesche_XlinkHref(Fachobjekt const* objekt, Text const& schluessel, Text const& href);

    // ------------------------------------------------------------ registry
    void FuegeHinzu(Fachobjekt const* objekt) const;
    void ObjektEintragen(Fachobjekt* objekt, bool& eingetragen);
    void ObjektEntfernen(Fachobjekt* objekt, unsigned int& anzahl);
    void ObjektEntfernen(Fachobjekt* objekt);
    bool ObjektEintragen(Text const& kennung, Fachobjekt const* objekt);
    // Room for that many more identifiers (a reader that counted its objects
    // ahead), so that the identifier map does not grow step by step.
    void ReserviereKennungen(std::size_t anzahl);
    Fachobjekt* ObjektFinden(Text const& kennung) const;
    bool ObjektAustragen(Text const& kennung, Fachobjekt const* objekt);
    void ObjektmengeErfragen(Menge<PasIdentifizierer>& menge) const;
    void ObjektmengeVernichten();
    // Adds the objects to a key index: class name -> key text -> handle.
    void IndexAufbauen(Text const& eigenschaft, std::map<Text, std::multimap<Text, PasIdentifizierer>>& index,
                       Menge<Text> const* klassen) const;
    static bool SubKlasse(Objektart const* a, Objektart const* b);
    // Fuses a group of objects that stand for the same thing (of this dataset
    // and of one merged in), historised ones per validity period: objects are
    // cut at the others' boundaries, pieces with equal start fused into the
    // first of this dataset (else the last), the rest chained through
    // "hat_Vorgaenger_hist_Objekt". The group afterwards holds the survivors,
    // the untouched objects and the pieces. Objects of the other dataset fused
    // into a survivor are destroyed, those of this one stay. Key tables and
    // groups of mixed classes (reported) are left alone.
    void ObjekteVerschmelzen(Menge<PasIdentifizierer>& gruppe);
    // The same within a merge: the objects fused away are entered into
    // ersatz with their survivor and left alive, so that the merge turns the
    // relations naming them in one walk for all groups and then destroys them.
    class Ersatztabelle;
    void ObjekteVerschmelzen(Menge<PasIdentifizierer>& gruppe, Ersatztabelle& ersatz);

    ObjectCollection::iterator begin();
    ObjectCollection::iterator end();
    ObjectCollection::iterator find(PasIdentifizierer const& handle);
    ObjectCollection::const_iterator cbegin() const;
    ObjectCollection::const_iterator cend() const;
    ObjectCollection::const_iterator cfind(PasIdentifizierer const& handle) const;

    // The one traversal over the geometries and coordinates of all objects: the
    // collected code for operations 2 and 3, else 0.
    eKoordRefSys Traversiere(Transformierer const* transformierer, eKoordRefSys code, GeoOperation operation,
                             bool istKoordRefSys) const;

    // ------------------------------------------------------------ values of the readers
    DomainState SetzeStatus(DomainState status);
    DomainState ErfrageStatus() const;
    void SetzeAchsenanordnung(AxisOrder const& ordnung) { m_eAchsen = ordnung; }
    AxisOrder ErfrageAchsenanordnung() const { return m_eAchsen; }
    void SetzeKoordinatenreferenzsystem(Text const& text) { m_strKoordRefSys = text; }
    Text ErfrageKoordinatenreferenzsystem() const { return m_strKoordRefSys; }
    void SetzeImportFblDefinition(Text const& text) { m_strImportFbl = text; }

private:
    Datenbestand(Datenbestand const&) = delete;
    Datenbestand& operator=(Datenbestand const&) = delete;

    using Hrefkarte = std::map<uint64_t, std::map<Text, Liste<Text>>, Handleordnung>;

    // The type entry and the place of the handle; false when the dataset does
    // not hold the object.
    bool Lokalisiere(PasIdentifizierer const& handle, ObjectCollection::Typkarte::const_iterator& typ,
                     Handlemenge::const_iterator& stelle) const;
    // The notices of the grid-based transformer go to the messages channel,
    // once per source system.
    static void InstalliereMeldungen(Transformierer* transformierer);
    // Fachobjekt reaches these when it enters, leaves and is destroyed.
    bool IstLeerend() const { return m_bLeerend; }
    Transaktion* m_pTransaktion = nullptr;

    // Frees the record through the I/O area that made it.
    struct MetadatenFreigabe {
        void operator()(Metadaten* metadaten) const;
    };

    ObjectCollection m_Sammlung;
    std::unique_ptr<Metadaten, MetadatenFreigabe> m_pMetadaten;
    AxisOrder m_eAchsen = ao_standard;
    Text m_strKoordRefSys;
    DomainState m_eStatus = ds_normal;
    Hrefkarte m_mapHref;
    Version m_Version;
    Fachbedeutungsliste* m_pFbl = nullptr;
    // Identifiers that differ in case are distinct (objects/Kennungsindex.h).
    std::unique_ptr<Kennungsindex> m_pKennungen;
    void* m_pCteLeser = nullptr;
    Profil const* m_pProfil = nullptr;
    Text m_strImportFbl;
    std::map<Text, uint64_t> m_mapSymbole;
    Menge<Objektart const*> m_setSymbolarten;
    bool m_bRelationsLoeschung = false;
    bool m_bLeerend = false;
    bool m_bFortschritt = true;
    // The migration's table of geometries copied into this dataset, by source
    // geometry; made and emptied by the migration driver.
    std::unique_ptr<std::map<Geometrie const*, Geometrie*>> m_pMigrationstabelle;
};

} // namespace Verdil
