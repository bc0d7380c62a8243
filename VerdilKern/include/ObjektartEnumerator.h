#pragma once
// Objektart::ObjektartEnumerator: walks the object types of one schema version
// in the order of the version's name table, skipping names the version lists
// without a catalogue row. It keeps only the current name, so several
// enumerators over one version can be advanced alternately; the types it hands
// out belong to the instance table (valid until the catalogue's shut-down).
//
// An enumerator of a profile walks the types of the profile's version that the
// profile allows.
//
// A fresh enumerator, or one after ZumAnfang, stands before the first type;
// GibObjekt steps onto it by itself, so both "GibObjekt, then Weiter" and
// "Weiter, then GibObjekt" see the first type.

#include "AufzaehlungenWerte.h"
#include "Enumerator.h"
#include "Objektart.h"
#include "Version.h"

namespace Verdil {

class Profil;

class Objektart::ObjektartEnumerator : public Enumerator {
    friend class Objektart;

public:
    // Walks the types of the version (a copy is kept). VersionUngueltig for null.
    explicit ObjektartEnumerator(Version const* version);
    ObjektartEnumerator(ObjektartEnumerator const& andere);
    ObjektartEnumerator& operator=(ObjektartEnumerator const& andere);
    ~ObjektartEnumerator() override;

    // "ObjektartEnumerator".
    Text GibKlassenname() const override;
    // Past the last type.
    bool IstBeendet() const override;
    void Weiter() override;
    void ZumAnfang() override;

    // Objektart const*: the current type, null past the end. Every other
    // element type throws TypUngueltig 0xA0493000.
    template <class T>
    T GibObjekt() const;

protected:
    bool KannVernichten() const override;
    eEnumeratorTyp GibEnumeratorTyp() const override;

private:
    // The types of the profile's version that the profile allows (Objektart's
    // factory for profiles).
    explicit ObjektartEnumerator(Profil const* profil);

    // Moves to the next present type (from the start: to the first one).
    void Schritt() const;

    // Empty before the first type, kEnde past the last.
    mutable Text m_strAktuell;
    Version m_Version;
    // When set, only the types it allows; not owned.
    Profil const* m_pProfil;
};

} // namespace Verdil
