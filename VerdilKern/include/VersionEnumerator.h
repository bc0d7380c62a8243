#pragma once
// Version::VersionEnumerator: walks the known schema versions of one data model
// (or of all models) in the order of the known-version table. It reads the table
// on every step and keeps no copy, so it must not outlive the table (the
// catalogue's clean-up). Each version it hands out is new and owned by the
// caller.

#include "AufzaehlungenWerte.h"
#include "Enumerator.h"
#include "Version.h"

namespace Verdil {

class Version::VersionEnumerator : public Enumerator {
    friend class Version;

public:
    // Walks the standard's model "VIAKAT".
    VersionEnumerator();
    // Walks the versions of a model of the same name; null walks all versions.
    explicit VersionEnumerator(Fachmodell const* modell);
    VersionEnumerator(VersionEnumerator const& andere);
    VersionEnumerator& operator=(VersionEnumerator const& andere);
    ~VersionEnumerator() override;

    // "VersionEnumerator".
    Text GibKlassenname() const override;
    bool IstBeendet() const override;
    void Weiter() override;
    void ZumAnfang() override;

    // Version* and Version const*: the current version, new and owned by the
    // caller (VersionUngueltig after the end). Every other element type throws
    // TypUngueltig.
    template <class T>
    T GibObjekt() const;

protected:
    bool KannVernichten() const override;
    eEnumeratorTyp GibEnumeratorTyp() const override;

private:
    // Moves to the next version of the model (from 0: to the first).
    void Schritt() const;

    // Table index of the current version; 0 before the first.
    mutable unsigned int m_nIndex;
    Fachmodell const* m_pModell;
};

} // namespace Verdil
