#pragma once
// A code-list version: main version, sub-version and federal state, as exchange
// files name it in their header ("Fachbedeutungen Bayern 2.1",
// "Fachbedeutungen 1.6"). Versions 1.3 to 1.6 are built into the kernel and hold
// every state in one list; versions 2.0 to 5.9 are one file per state in the
// code-list directory (Fachbedeutungsliste).
//
// A small value object: made by the factories, changed in place by reading,
// released with Vernichte.

#include "Text.h"
#include "VerdilObjekt.h"

namespace Verdil {

enum eFbVersion : int;

class FblVersion : public VerdilObjekt {
    friend class Fachbedeutungsliste; // holds its version by value
    friend class EingabeKonverter;    // reads the versions of a file header (Lies)
    friend class AusgabeKonverter;    // holds the version to write by value
    friend struct FblVersionZugriff;  // the tests' access (tests/support)
    friend struct ProfilIntern;       // protects the profile's versions, which it lends

public:
    // A version from numbers: main 1 to 5, sub 0 to 9, else VersionUngueltig
    // 0xA0492010. The state is kept as given and not tested. Owned by the
    // caller, freed with Vernichte.
    static FblVersion* Erzeuge(int haupt, int unter, Text const& bundesland);
    // A version read from its text form, without warnings. VersionUngueltig
    // 0xA0492010 for a text without the prefix "Fachbedeutungen " or one that
    // gives no valid version. Owned by the caller, freed with Vernichte.
    static FblVersion* Erzeuge(Text const& text);
    // A new heap copy of all five fields. Owned by the caller, freed with Vernichte.
    FblVersion* Kopiere() const;

    ~FblVersion() override;
    // Copies all five fields; the object's own identity stays.
    FblVersion& operator=(FblVersion const& andere);

    // "FblVersion".
    Text GibKlassenname() const override;

    // "Fachbedeutungen " + (state + " " for a file-based version with a state)
    // + main digit + "." + sub digit.
    Text GibText() const;
    int GibHauptversion() const { return m_cHaupt - '0'; }
    int GibUnterversion() const { return m_cUnter - '0'; }
    // The state, or "alle" when the version has none.
    Text GibBundesland() const;
    // 2 to 5 for the built-in versions 1.3 to 1.6, 6 to 9 for the main versions
    // 2 to 5, 0 for any other version.
    eFbVersion GibFbVersion() const;
    // The validity test: the last reading succeeded, and a file-based version
    // names a state whose file exists in the code-list directory.
    bool IstGueltig() const;
    // The hint the validity test gives: empty, "transient", or why the version
    // is not valid.
    Text GibStatus() const;

    // Equal main version, sub-version and state; the input text and the status
    // take no part.
    bool operator==(FblVersion const& andere) const;
    // False for null.
    bool IstGleich(FblVersion const* andere) const;

protected:
    bool KannVernichten() const override;

private:
    // Version 1.6, no state, no input, status 0.
    FblVersion();
    FblVersion(FblVersion const& andere);
    FblVersion(int haupt, int unter, Text const& bundesland);
    FblVersion(Text const& text, bool warnungen);

    bool operator!=(FblVersion const& andere) const { return !(*this == andere); }

    // Reads the text form into this version and returns the status: -2 for a
    // text without the prefix (nothing else changes), else 0. With warnungen an
    // unreadable state or number is reported as a warning. VersionUngueltig
    // 0xA0492010 when a text with the prefix gives no valid version; the fields
    // may then be changed, and the status says what failed.
    int Lies(Text const& text, bool warnungen);
    // The validity test; hinweis receives its hint.
    bool IstGueltig(Text& hinweis) const;

    char m_cHaupt;        // '1' to '5'
    char m_cUnter;        // '0' to '9'
    Text m_strBundesland; // empty for the built-in lists
    Text m_strEingabe;    // the text last read; empty when built from numbers
    // -2 no prefix, 0 valid so far, 1 reading not finished, 2 number
    // unreadable, 3 state unreadable.
    int m_nStatus;
};

} // namespace Verdil
