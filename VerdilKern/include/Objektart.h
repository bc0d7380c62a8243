#pragma once
// The object type of one schema version: the class of every domain object, key
// table, enumeration and data type of the catalogue. The catalogue owns every
// type; a type owns its property definitions.
//
// There is one instance per type name and version, made by Gib and kept in a
// process-wide table until Finalisiere; the schema database reader fills the
// instances of a version in one run.
//
// Every query on the catalogue's contents first configures the type once
// (Schema::Konfiguriere, thread-safe under the schema section): name, version
// and the name-derived class bits are known without it. A type whose
// configuration failed answers every later query with FehlerInitialisierung.

#include "AufzaehlungenSchema.h"
#include "AufzaehlungenTypen.h"
#include "Liste.h"
#include "Text.h"
#include "VerdilObjekt.h"
#include "Version.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Sync {
class CriticalRegion;
}

namespace Verdil {

// The geometry kinds (0 none, 1 point, 2 line, 3 area, 4 rectangle, 5 volume).
enum eGeoTyp : int;
// What GibTypkennzeichner asks (AufzaehlungenUmgebung.h).
enum eTypkennzeichner : int;
class AnyType;
class Eigenschaft;
class Enumerator;
class Fachobjekt;
class ObjektWandler;
class Profil;
struct ObjektartZugriff;
struct Regelsatz;
struct SchemaKonfigurator;

class Objektart : public VerdilObjekt {
    friend class Eigenschaft;
    friend class Fachobjekt;
    friend class Fachobjektsatz;      // keeps a type alive while objects of it are swapped out
    friend class SchemaDBAdapter;     // fills the types of a version from the schema database
    friend struct SchemaAnschluss;    // the environment's clean-up frees the types
    friend struct ObjektartZugriff;   // the tests' access (tests/support)
    friend struct SchemaKonfigurator; // the configuration fills the type
    friend class Objektartfilter;     // HatTyp
    friend class CTEAusgabeKonverter; // HatTyp of partners it does not load
    friend class EingabeKonverter;    // HatTyp of the relations the symbolic load fills
    friend class ObjektWandler;       // EntferneObjektWandler
    friend class Datenbestand;
    friend class Umgebung;   // Registriere
    friend class XMLAdapter; // the long-text property of key tables
    friend class Profil;     // GibEnumerator of a profile

public:
    class ObjektartEnumerator;

    static constexpr unsigned int kMaxBasisarten = 8;
    // The slot index FindeEigenschaft gives for a name the type does not know.
    static constexpr unsigned int kKeinIndex = 0xFFFFFFFFu;

    // The instance for the name in the version, made on first request. A name
    // the version's name table knows in another case gives the instance under the
    // stored spelling; an unknown name still gets an instance, which answers as
    // not present. Throws VersionUngueltig for a null version. Owned by the
    // instance table.
    static Objektart const* Gib(Text const& name, Version const* version);
    // For names read from input: the instance when the version's name table
    // knows the name (made on first request, as Gib makes it) or when one was
    // made for the name already; otherwise null, and no instance is made, so
    // that a file naming ever new types cannot grow the table, which lives
    // until shut-down. Throws VersionUngueltig for a null version.
    static Objektart const* Suche(Text const& name, Version const* version);

    // The type's documentation, also asked for by a key text or a number: the
    // catalogue keeps none, so each form gives an empty text.
    Text GibDokumentation() const override;
    Text GibDokumentation(Text const& eigenschaft) const;
    Text GibDokumentation(int const& index) const;
    // "Objektart".
    Text GibKlassenname() const override;

    // A new enumerator over the present types of the version, in the order of
    // its name table. Owned by the caller (Vernichte).
    static Enumerator* GibEnumerator(Version const* version);
    // A new enumerator over the configured type's definitions in slot order,
    // artificial and implicit ones included. Owned by the caller (Vernichte).
    Enumerator* GibEigenschaften() const;

    Text GibName() const { return m_strName; }
    // The embedded version (protected against Vernichte).
    Version const* GibVersion() const { return &m_Version; }

    // The queries below configure the type first; a failed configuration throws
    // FehlerInitialisierung. A type the version does not know answers as not
    // present: OID -1, no properties, every flag false.
    int GibOID() const;
    int GibGenauigkeit() const;
    eTypKategorie GibKategorie() const;
    Text GibBedingung() const;
    Objektart const* GibNetzbezug() const;
    // The schema (package) the type belongs to; resolved once, then cached.
    // Throws FehlerInitialisierung when no candidate schema holds the type.
    Text GibSchemaname() const;
    // The non-null properties in index order; without alle neither artificial
    // nor implicit ones. Empty when the type is not present in its version.
    Liste<Eigenschaft const*> GibEigenschaften(bool alle) const;
    unsigned int GibAnzahlEigenschaften(bool alle) const;
    // Same name (exact) and equal versions; false for null.
    bool IstGleich(Objektart const* andere) const;
    Liste<Objektart const*> GibBasisobjektarten() const;
    // The present direct subtypes.
    Liste<Objektart const*> GibUnterobjektarten() const;
    // Whether the type derives (abgeleitet, or any EXPRESS version) or carries
    // (UML) geometry of that kind; geo_ohne and geo_rechteck ask for any kind.
    bool HatGeometrie(eGeoTyp const& typ, bool const& abgeleitet) const;
    // The present flag: the type has a catalogue row in its version.
    bool IstKonfiguriert() const;
    // Present and not a domain-object type.
    bool IstFachdatentyp() const;
    bool IstDatentyp() const { return IstFachdatentyp(); }
    // The flag tests: the type is present and has the flag.
    bool IstAbstrakt() const;
    bool IstSymbol() const;
    bool IstAufzaehlung() const;
    bool IstHistorisierend() const;
    bool IstInstanzierbar() const;
    bool IstKonzeptionell() const;
    bool IstVereinigungstyp() const;
    bool IstGeometriemodell() const;
    bool IstErweiterung() const;
    bool HatKompakteGeometrie() const;
    bool HatFachbedeutung() const;
    bool IstSchluesseltabelle() const;
    bool HatFachkennung() const;

    // How a data type describes its values, one answer type per selector:
    // eTyp for tk_basistyp (the value type of the category, 10 for any other
    // type), int for tk_dezimalstellen and tk_maxlaenge (the precision of a
    // fixed real, a text of limited or fixed length, else -1), bool for
    // tk_hatfestelaenge, Text for tk_masseinheit (the unit of measure) and
    // eTypKategorie for tk_typkategorie (the stored category, without
    // configuring). A selector the answer type does not serve gives 10, -1,
    // false, an empty text or -1 at once, without configuring the type.
    template <class T>
    T GibTypkennzeichner(eTypkennzeichner kennzeichner) const;

    // Key tables: whether the keys are integers or texts.
    bool HatGanzzahlkennung() const;
    bool HatTextkennung() const;
    // The number of keys of a key table; SchluesseltabelleErforderlich otherwise.
    unsigned int GibTabellenlaenge() const;
    // A key table that may be extended: flagged so, or (EXPRESS) without keys.
    bool IstErweiterbar() const;
    // The key values, as integers or as texts; SchluesseltabelleErforderlich for
    // a type without keys.
    Liste<int> GibGanzzahlkennungen() const;
    Liste<Text> GibTextkennungen() const;
    // The same as a new list value: integers (type 11) or texts (type 17), also
    // when there is none. NichtInVIAKATVersion for a type the version lacks.
    // Owned by the caller (Vernichte).
    AnyType* GibKennungen() const;
    // A new free domain object of the type (in no dataset). NichtInVIAKATVersion
    // for a type the version lacks. Owned by the caller (Vernichte).
    Fachobjekt* GibInstanz() const;
    // A new free entry of the key table for the key (int or Text): the key in
    // the key column, each long-text column's text for it (a text the column
    // refuses stays unset). The integer form needs a key table; both throw
    // SchluesseltabelleGanzErforderlich or SchluesseltabelleTextErforderlich for
    // keys of the other kind or a key the table lacks. Owned by the caller
    // (Vernichte).
    template <class T>
    Fachobjekt* GibEintrag(T const& schluessel) const;
    // A new list value referring to a new entry for every key, in key order
    // (type 18; type 10 when there are no keys). The value and the entries are
    // the caller's; each is freed with Vernichte.
    AnyType* GibEintraege() const;

    // By exact name, own properties first, then each supertype's, which is
    // copied into this type's table on first use. index receives the slot.
    Eigenschaft const* FindeEigenschaft(Text const& name, unsigned int& index) const;

protected:
    Objektart();
    ~Objektart() override;
    bool KannVernichten() const override;
    // "Objektart  <name>".
    void Beschreibe(Liste<Text>& zeilen) const override;

private:
    // A new enumerator over the present types of the profile's version that the
    // profile allows (AbbruchFehler while the profiles are not connected).
    // Owned by the caller (Vernichte).
    static Enumerator* GibEnumerator(Profil const* profil);

    // Only Gib makes these: the name as given, the catalogue name from the
    // version's name table, the name-derived class bits.
    Objektart(Text const& name, Version const& version);
    // Copies every field but the instance's identity; the property table, the
    // supertypes and the other references shallowly.
    Objektart& operator=(Objektart const& andere);

    // The instance, made and protected when missing (Gib's work).
    static Objektart* Instanz(Text const& name, Version const* version);
    // Frees every instance with its property definitions and empties the
    // instance table; earlier pointers are invalid afterwards. Returns true.
    static bool Finalisiere();

    // Frees the property definitions and resets everything the catalogue reader
    // fills; name, version and class bits stay.
    void LeereKatalogdaten();
    // The same without freeing the definitions.
    void SetzeKatalogdatenZurueck();
    // The first slot whose definition has exactly that name, or -1.
    static long SucheInTabelle(std::vector<Eigenschaft*> const& tabelle, Text const& name);
    // The definition in that slot of the table, or null (also past its end).
    Eigenschaft const* GibEigenschaft(unsigned int index) const { return m_vecEigenschaften.Gib(index); }
    // The definitions GibEigenschaften(true) lists, null slots among them, as
    // the configured type's table holds them (empty when the type is not
    // present): no list per call. Valid until the catalogue's shut-down.
    std::vector<Eigenschaft*> const& LiesEigenschaften() const;
    // Frees the property definitions (the catalogue's shut-down).
    void GibEigenschaftenFrei();
    void clear();
    // The text of the type's version for messages, with or without the model
    // name ("?.???" for a type made without a known version).
    Text GibVersionstext(bool mitModell) const { return m_Version.GibText(mitModell); }

    // Runs the lazy configuration; FehlerInitialisierung when it fails.
    void Konfiguriere() const;
    // "Objektart <name> ist nicht konfiguriert für die Version <v>" (true) or
    // "... konnte nicht initialisiert werden für die Version <v>" (false).
    Text GibMeldungInitFehler(bool konfiguriert) const;
    // The unit of measure of a data type; FehlerLesen for any other type.
    Text GibUom() const;
    Text GibKennungsname() const;
    Text GibLangtextname() const;
    // The first property with a code meaning, or empty.
    Text GibFBAttributname() const;
    bool HatLangtext() const;
    Liste<Eigenschaft const*> GibLangtextEigenschaften() const;
    // This type is typ or derives from it; VersionVerschieden across versions.
    bool HatTyp(Objektart const& typ, Version const& version) const;
    // The rule record of the configured type, or null.
    Regelsatz const* GibRegelsatz() const;

    // The name-derived class bits.
    bool IstGeoKlasse() const { return (m_nKlassenbits & kGeoKlasse) != 0; }
    bool IstStreckeKlasse() const { return (m_nKlassenbits & kStreckeKlasse) != 0; }
    bool IstStrassenpunktKlasse() const { return (m_nKlassenbits & kStrassenpunktKlasse) != 0; }
    bool IstTeilabschnittKlasse() const { return (m_nKlassenbits & kTeilabschnittKlasse) != 0; }
    bool IstPunktKlasse() const { return (m_nKlassenbits & kPunktKlasse) != 0; }
    bool IstAbstraktKlasse() const { return (m_nKlassenbits & kAbstraktKlasse) != 0; }
    bool IstSymbolKlasse() const { return (m_nKlassenbits & kSymbolKlasse) != 0; }
    bool IstGrafischesSymbolKlasse() const { return (m_nKlassenbits & kGrafischesSymbolKlasse) != 0; }

    // Object converters, ordered by address; the converters are not owned.
    void Registriere(ObjektWandler* wandler) const;
    void EntferneObjektWandler(ObjektWandler* wandler) const;
    // The converter with the lowest address, or null.
    ObjektWandler* GibObjektWandler() const;

    // The value type a data type of the category carries; 10 for the
    // categories that are no data type and for unknown codes.
    static eTyp WertetypDerKategorie(eTypKategorie kategorie);

    // Guards the insertion of inherited property copies.
    static Sync::CriticalRegion& Objektartsperre();

    // Name-derived class bits.
    static constexpr uint32_t kGeoKlasse = 0x01;
    static constexpr uint32_t kStreckeKlasse = 0x02;
    static constexpr uint32_t kStrassenpunktKlasse = 0x04;
    static constexpr uint32_t kTeilabschnittKlasse = 0x08;
    static constexpr uint32_t kPunktKlasse = 0x10;
    static constexpr uint32_t kAbstraktKlasse = 0x20;
    static constexpr uint32_t kSymbolKlasse = 0x40;
    static constexpr uint32_t kGrafischesSymbolKlasse = 0x80;

    // The property table. Readers take the current snapshot without a lock.
    // Until the configuration publishes it, only the configuring thread touches
    // it and changes go in place; afterwards each change (an inherited copy, a
    // relation another type adds) builds a new snapshot under the object-type
    // lock, and the old ones live until the catalogue's shut-down, so a walk
    // that started on one never sees it change.
    class Eigenschaftstabelle {
    public:
        using Vektor = std::vector<Eigenschaft*>;

        Eigenschaftstabelle();
        ~Eigenschaftstabelle();
        Eigenschaftstabelle(Eigenschaftstabelle const&) = delete;
        // Takes over the other table's current slots (the definitions are shared).
        Eigenschaftstabelle& operator=(Eigenschaftstabelle const& andere);

        // The current snapshot; stays valid until clear.
        Vektor const& Lies() const { return *m_pAktuell.load(std::memory_order_acquire); }
        std::size_t size() const { return Lies().size(); }
        // The definition in the slot, null past the end.
        Eigenschaft* Gib(std::size_t slot) const
        {
            Vektor const& v = Lies();
            return slot < v.size() ? v[slot] : nullptr;
        }

        // Changes; once published, only under the object-type lock. A
        // definition must be complete before it goes in.
        void push_back(Eigenschaft* eigenschaft);
        // Into the slot, appended when the slot is the size.
        void Setze(std::size_t slot, Eigenschaft* eigenschaft);
        // The first free slot behind the last used one (the size when none).
        std::size_t GibFreienSlot() const;
        // The number of definitions, all or only those neither artificial nor
        // implicit; with merken the count is kept for the current snapshot
        // (for a finished type, whose definitions no longer change).
        unsigned int GibAnzahl(bool alle, bool merken) const;
        void Ersetze(Vektor neu);
        // From now on, other threads may read.
        void Veroeffentliche() { m_bVeroeffentlicht = true; }
        // Empties the table and frees the snapshots, not the definitions.
        void clear();

    private:
        // The vector a change goes into: the current one before publication,
        // else a new copy that Uebernimm then publishes.
        Vektor& Aenderbar();
        void Uebernimm(Vektor& geaendert);

        std::atomic<Vektor*> m_pAktuell;
        // Counted on every new snapshot, after it is current; each kept count
        // holds the count it was made under in its upper half.
        std::atomic<uint32_t> m_nStand;
        mutable std::atomic<uint64_t> m_nAnzahl[2];
        // Every snapshot made since the last clear, the current one among them.
        std::vector<std::unique_ptr<Vektor>> m_vecSchnappschuesse;
        bool m_bVeroeffentlicht;
    };

    // Gives every definition of the table its slot index, then lets other
    // threads read the table; the configuration's last step.
    void VeroeffentlicheEigenschaften();

    Objektart const* m_pNetzbezug;
    mutable Eigenschaftstabelle m_vecEigenschaften;
    Text m_strName;
    Text m_strKatalogname;
    // The schema name as stored: candidate names joined by "@", each optionally
    // followed by "§" and a version range.
    Text m_strSchema;
    // 1: reference-property names of the type an abstract or symbol type stands
    // for; 2: names of types linked by a relation; 3: relations pointing here.
    Liste<Text> m_lNamensliste1;
    Liste<Text> m_lNamensliste2;
    Liste<Text> m_lNamensliste3;
    Objektart const* m_aBasisarten[kMaxBasisarten];
    Version m_Version;
    int m_nOID;
    // Number of decimals or maximum length of a data type; -1 when not given.
    int m_nGenauigkeit;
    eTypKategorie m_eKategorie;
    eTyp m_eDatentyp;
    Text m_strBedingung;
    Text m_strUom;
    // The key-table values of the type itself and their kind (1 text keys, 2
    // integer keys, -1 none).
    Liste<Text> m_lSchluesselwerte;
    int m_nSchluesselart;
    Liste<Objektart const*> m_lUnterarten;
    uint32_t m_nErweiterung;
    bool m_bSchluesseltabelle;
    bool m_bAufzaehlung;
    bool m_bSymbol;
    bool m_bAbstrakt;
    bool m_bFachkennung;
    bool m_bHistorisierend;
    bool m_bKonzeptionell;
    bool m_bInstanzierbar;
    bool m_bVorhanden;
    bool m_bVereinigungstyp;
    bool m_bErweiterbar;
    bool m_bGeometriemodell;
    bool m_bFachbedeutung;
    bool m_bKompakteGeometrie;
    uint32_t m_nKlassenbits;
    // Owned; null until configured.
    Regelsatz* m_pRegelsatz;
    mutable std::vector<ObjektWandler*> m_vecWandler;
    // The key column and the long-text column of a key table.
    Text m_strKennungsname;
    Text m_strLangtextname;
    // Configuration state: started (never reset), running, failed; fertig is set
    // last, with release order, so that a reader that sees it sees the whole
    // configuration without taking the schema section.
    bool m_bGestartet;
    bool m_bInArbeit;
    bool m_bFehlgeschlagen;
    std::atomic<bool> m_bFertig;
    // The conditions were read (once per type).
    bool m_bBedingungenGelesen;
};

// The answer types of GibTypkennzeichner; no other is defined.
template <>
eTyp Objektart::GibTypkennzeichner<eTyp>(eTypkennzeichner) const;
template <>
int Objektart::GibTypkennzeichner<int>(eTypkennzeichner) const;
template <>
bool Objektart::GibTypkennzeichner<bool>(eTypkennzeichner) const;
template <>
Text Objektart::GibTypkennzeichner<Text>(eTypkennzeichner) const;
template <>
eTypKategorie Objektart::GibTypkennzeichner<eTypKategorie>(eTypkennzeichner) const;
extern template Fachobjekt* Objektart::GibEintrag<int>(int const&) const;
extern template Fachobjekt* Objektart::GibEintrag<Text>(Text const&) const;

} // namespace Verdil
