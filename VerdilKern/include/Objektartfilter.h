#pragma once
// A set of object types of one schema version with an inverted flag: datasets,
// enumerators, readers and profiles ask it whether a type (or a type with its
// subtypes) passes. An inverted empty filter passes every type, a plain empty
// filter none. A filter is used by one thread at a time.

#include "Liste.h"
#include "VerdilObjekt.h"

namespace Verdil {

class Objektart;

class Objektartfilter : public VerdilObjekt {
    friend class Datenbestand;
    friend class Metadaten;

public:
    // A new filter holding the list's types; VersionVerschieden when they differ
    // in version. Owned by the caller (Vernichte).
    static Objektartfilter* Erzeuge(Liste<Objektart const*> const* arten);
    // A new equal filter; owned by the caller.
    Objektartfilter* Kopiere() const;

    // Empties the filter (the inverted flag stays), then adds the list's types.
    void Setze(Liste<Objektart const*> const* arten);
    // Adds the type unless that very type is there; VersionVerschieden for a type
    // of another version.
    void FuegeHinzu(Objektart const* art);
    // Removes the entry of that name; the last entry takes its place.
    void Entferne(Objektart const* art);
    void Invertiere(bool invertiert) { m_bInvertiert = invertiert; }
    bool IstInvertiert() const { return m_bInvertiert; }
    // Exact membership, turned round by the inverted flag.
    bool IstEnthalten(Objektart const* art) const;
    bool PrueftObjektart(Objektart const* art) const { return IstEnthalten(art); }
    // Membership of the type or one of its supertypes, turned round likewise.
    bool PrueftTyp(Objektart const* art) const;
    unsigned int GibAnzahl() const { return static_cast<unsigned int>(m_nLetzter + 1); }
    bool IstLeer() const { return m_nLetzter < 0; }

    Text GibKlassenname() const override;

protected:
    bool KannVernichten() const override { return true; }

private:
    Objektartfilter();
    Objektartfilter(Objektartfilter const& andere);
    Objektartfilter& operator=(Objektartfilter const& andere);
    ~Objektartfilter() override;

    // Same entries in the same order; the inverted flag is not compared.
    bool operator==(Objektartfilter const& andere) const;
    bool operator!=(Objektartfilter const& andere) const { return !(*this == andere); }

    // The common test; inserts the type when einfuegen and nothing matched.
    bool Check(Objektart const* art, bool const& einfuegen, bool const& hierarchie);
    void Reset();
    // VersionVerschieden unless the type has the version of the first entry.
    void PruefeVersion(Objektart const* art) const;

    static constexpr unsigned int kSchritt = 15;

    int m_nLetzter;
    unsigned int m_nKapazitaet;
    // Owned array of m_nKapazitaet slots; the types are not owned.
    Objektart const** m_pEintraege;
    bool m_bInvertiert;
};

} // namespace Verdil
