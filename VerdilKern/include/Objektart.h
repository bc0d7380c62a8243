#pragma once
// The object type of one schema version: the class of every domain object, key
// table, enumeration and data type of the catalogue. The catalogue owns every
// type; a type owns its property definitions.
//
// Built so far: the data, the property table with its lookup (own properties,
// then the supertypes, whose definitions are copied into the subtype on first
// use) and the queries the domain objects need. Creation by name and version
// and the lazy configuration from the schema database are not in yet; the
// catalogue reader fills a type directly.

#include "AufzaehlungenSchema.h"
#include "AufzaehlungenTypen.h"
#include "Liste.h"
#include "Text.h"
#include "VerdilObjekt.h"

#include <cstdint>
#include <vector>

namespace Sync {
class CriticalRegion;
}

namespace Verdil {

class Eigenschaft;
struct KatalogPruefer;

class Objektart : public VerdilObjekt {
    friend class Eigenschaft;
    friend class Fachobjekt;
    friend class Fachobjektsatz;   // keeps a type alive while objects of it are swapped out
    friend struct KatalogPruefer;   // builds types for the tests

public:
    static constexpr unsigned int kMaxBasisarten = 8;
    // The slot index FindeEigenschaft gives for a name the type does not know.
    static constexpr unsigned int kKeinIndex = 0xFFFFFFFFu;

    Text GibDokumentation() const override;
    // "Objektart".
    Text GibKlassenname() const override;

    Text GibName() const { return m_strName; }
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
    // name. Empty while types carry no version.
    Text GibVersionstext(bool mitModell) const;

    // Guards the insertion of inherited property copies.
    static Sync::CriticalRegion& Objektartsperre();

    // Name-derived class bits.
    static constexpr uint32_t kAbstraktKlasse = 0x20;

    mutable std::vector<Eigenschaft*> m_vecEigenschaften;
    Text m_strName;
    Text m_strKatalogname;
    Objektart const* m_aBasisarten[kMaxBasisarten];
    int m_nOID;
    eTypKategorie m_eKategorie;
    eTyp m_eDatentyp;
    bool m_bSchluesseltabelle;
    bool m_bAufzaehlung;
    bool m_bAbstrakt;
    bool m_bHistorisierend;
    bool m_bInstanzierbar;
    bool m_bVorhanden;
    bool m_bGeometriemodell;
    uint32_t m_nKlassenbits;
};

} // namespace Verdil
