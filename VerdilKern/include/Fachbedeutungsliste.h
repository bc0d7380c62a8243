#pragma once
// The code list of one code-list version: the "Fachbedeutung" codes with their
// meaning ("Bezeichnung") and symbol kind ("Symbolart"). Versions 1.3 to 1.6 are
// built into the kernel; versions 2.0 to 5.9 are read from a semicolon-separated
// file per state, "fb-<state>-<main><sub>.csv" in the code-list directory, or
// from a file the caller names. A list does not change after loading, so any
// number of threads may look codes up in it at once.

#include "FblVersion.h"
#include "Text.h"
#include "VerdilObjekt.h"

namespace Verdil {

enum eBundesland : int;
enum eGeoTyp : int;

namespace Fachbedeutungstabellen {
struct Dateitabelle;
}

class Fachbedeutungsliste : public VerdilObjekt {
    friend struct FachbedeutungslisteAnschluss; // the environment's lookup reaches the table

public:
    // Loads the list of the version: a built-in list for main version 1, else
    // the file of the version's state in the code-list directory.
    // FehlerInitialisierung 0xA0492003, with the version as object, when the
    // version is null, its state is not one of the states, or the file is
    // missing or cannot be read to its end. Owned by the caller, freed with
    // Vernichte.
    static Fachbedeutungsliste* Erzeuge(FblVersion const* version);
    // The same from the named file (for a file-based version; a built-in
    // version ignores it). An empty path is refused like a missing file. Owned
    // by the caller, freed with Vernichte.
    static Fachbedeutungsliste* Erzeuge(FblVersion const* version, Text const& pfad);
    // A new list with the same version and a copy of the table. Owned by the
    // caller, freed with Vernichte.
    Fachbedeutungsliste* Kopiere() const;

    ~Fachbedeutungsliste() override;

    // "Fachbedeutungsliste".
    Text GibKlassenname() const override;

    // A new copy of the list's version. Owned by the caller, freed with Vernichte.
    FblVersion* GibFblVersion() const;

    // The meaning of the code for a geometry kind (point, line, area, volume; no
    // geometry and rectangle ask for rows without a symbol kind) and a state;
    // "_undef" when no row fits. A code beginning with "*" gives the first
    // fitting row of the list as code + "@" + meaning.
    Text GibText(Text const& kennung, eGeoTyp geometrie, eBundesland land) const;
    // Whether GibText finds a row.
    bool IstGueltig(Text const& kennung, eGeoTyp geometrie, eBundesland land) const;

    // The state of a state name: the sixteen names exactly as written, "alle"
    // and "alle Bundesländer" for all, "ohne", "Autobahn". Any other text gives
    // "ohne" with erkannt false.
    static eBundesland GibBundesland(Text const& name, bool& erkannt);

protected:
    bool KannVernichten() const override;

private:
    using Dateitabelle = Fachbedeutungstabellen::Dateitabelle;

    explicit Fachbedeutungsliste(FblVersion const& version);
    Fachbedeutungsliste(Fachbedeutungsliste const& andere);
    Fachbedeutungsliste& operator=(Fachbedeutungsliste const& andere);

    // Loads the list; pfad null: the file in the code-list directory.
    static Fachbedeutungsliste* Lade(FblVersion const* version, Text const* pfad);
    // A new table with the rows of the other one, every string interned again.
    // Owned by the caller, freed with GibFrei.
    static Dateitabelle* KopiereTabelle(Dateitabelle const& andere);
    // Interns the seven strings into a new row of the table.
    static void TrageEin(Dateitabelle& tabelle, char const* const* werte);
    // Releases the rows of the table, their strings and the table itself.
    static void GibFrei(Dateitabelle* tabelle);

    FblVersion m_Version;
    Text m_strBundesland; // the version's GibBundesland
    // The rows read from the file: code to row of seven interned strings (the
    // code, then the file's six columns). Null for the built-in versions.
    Dateitabelle* m_pTabelle;
    bool m_bEigeneTabelle;
};

} // namespace Verdil
