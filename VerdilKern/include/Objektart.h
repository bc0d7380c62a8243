#pragma once
// The object type of one schema version: the class of every domain object, key
// table, enumeration and data type of the catalogue. The catalogue owns every
// type; a type owns its property definitions.
//
// There is one instance per type name and version, made by Gib and kept in a
// process-wide table until Finalisiere; the schema database reader fills the
// instances of a version in one run.
//
// Built so far: the instance table, the catalogue data the reader fills, the
// property table with its lookup (own properties, then the supertypes, whose
// definitions are copied into the subtype on first use) and the queries the
// domain objects need. The lazy configuration on first query is not in yet.

#include "AufzaehlungenSchema.h"
#include "AufzaehlungenTypen.h"
#include "Liste.h"
#include "Text.h"
#include "VerdilObjekt.h"
#include "Version.h"

#include <cstdint>
#include <vector>

namespace Sync {
class CriticalRegion;
}

namespace Verdil {

class Eigenschaft;
struct KatalogPruefer;
struct SchemaPruefer;

class Objektart : public VerdilObjekt {
    friend class Eigenschaft;
    friend class Fachobjekt;
    friend class Fachobjektsatz;   // keeps a type alive while objects of it are swapped out
    friend class SchemaDBAdapter;  // fills the types of a version from the schema database
    friend struct SchemaAnschluss; // the environment's clean-up frees the types
    friend struct KatalogPruefer;  // builds types for the tests
    friend struct SchemaPruefer;   // white-box access of the catalogue's tests

public:
    static constexpr unsigned int kMaxBasisarten = 8;
    // The slot index FindeEigenschaft gives for a name the type does not know.
    static constexpr unsigned int kKeinIndex = 0xFFFFFFFFu;

    // The instance for the name in the version, made on first request. A name
    // the version's name table knows in another case gives the instance under the
    // stored spelling; an unknown name still gets an instance, which answers as
    // not present. Throws VersionUngueltig for a null version. Owned by the
    // instance table.
    static Objektart const* Gib(Text const& name, Version const* version);

    Text GibDokumentation() const override;
    // "Objektart".
    Text GibKlassenname() const override;

    Text GibName() const { return m_strName; }
    // The embedded version (protected against Vernichte).
    Version const* GibVersion() const { return &m_Version; }
    int GibOID() const { return m_nOID; }
    eTypKategorie GibKategorie() const { return m_eKategorie; }
    // The non-null properties in index order; without alle neither artificial
    // nor implicit ones. Empty when the type is not present in its version.
    Liste<Eigenschaft const*> GibEigenschaften(bool alle) const;
    unsigned int GibAnzahlEigenschaften(bool alle) const;
    Liste<Objektart const*> GibBasisobjektarten() const;
    // The present flag: the type has a catalogue row in its version.
    bool IstKonfiguriert() const { return m_bVorhanden; }
    // The flag tests: the type is present and has the flag.
    bool IstInstanzierbar() const { return m_bVorhanden && m_bInstanzierbar; }
    bool IstSchluesseltabelle() const { return m_bVorhanden && m_bSchluesseltabelle; }
    bool IstAufzaehlung() const { return m_bVorhanden && m_bAufzaehlung; }
    // Also needs the name-derived abstract class bit.
    bool IstAbstrakt() const { return m_bVorhanden && m_bAbstrakt && (m_nKlassenbits & kAbstraktKlasse) != 0; }
    bool IstHistorisierend() const { return m_bVorhanden && m_bHistorisierend; }
    bool IstGeometriemodell() const { return m_bVorhanden && m_bGeometriemodell; }
    bool IstFachdatentyp() const { return m_bVorhanden && m_eDatentyp != typ_fachobjekt; }

protected:
    Objektart();
    ~Objektart() override;
    bool KannVernichten() const override;
    // "Objektart  <name>".
    void Beschreibe(Liste<Text>& zeilen) const override;

private:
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
    // By exact name, own properties first, then each supertype's, which is
    // copied into this type's table on first use. index receives the slot.
    Eigenschaft const* FindeEigenschaft(Text const& name, unsigned int& index) const;
    // The definition in that slot of the table, or null (also past its end).
    Eigenschaft const* GibEigenschaft(unsigned int index) const
    {
        return index < m_vecEigenschaften.size() ? m_vecEigenschaften[index] : nullptr;
    }
    // Frees the property definitions (the catalogue's shut-down).
    void GibEigenschaftenFrei();
    void clear();
    // The text of the type's version for messages, with or without the model
    // name ("?.???" for a type made without a known version).
    Text GibVersionstext(bool mitModell) const { return m_Version.GibText(mitModell); }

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

    Objektart const* m_pNetzbezug;
    mutable std::vector<Eigenschaft*> m_vecEigenschaften;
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
    uint32_t m_nKlassenbits;
};

} // namespace Verdil
