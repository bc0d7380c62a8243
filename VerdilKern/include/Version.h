#pragma once
// A schema version of a data model: major, minor and development number, such
// as "VIAKAT-2.019". The versions the kernel knows are not compiled in: the first
// use of the class builds a process-wide table of known versions from the
// schema database, in the row order of its Version table, with each version's
// database OID, predecessor, data model and modelling kind. A Version object is
// a small value that carries its position in that table (the table index);
// versions outside the table can be made and compared too, but print as "?.???".
//
// Known versions are ordered by their position in the table, not by their
// numbers: the database decides the order of the schema history.

#include "Text.h"
#include "VerdilObjekt.h"

#include <cstdint>

namespace Verdil {

class Fachmodell;
enum eModellierung : int;

class Version : public VerdilObjekt {
    friend class Objektart;       // embeds its version
    friend class SchemaDBAdapter; // makes the known versions
    friend struct VersionZugriff; // the tests' access (tests/support)
    // Hold the empty version (all numbers 0, no model) until one is set.
    friend class XMLAdapter;
    friend class EingabeKonverter;
    friend class AusgabeKonverter;
    friend struct ProfilIntern; // protects the profile's own version, which it lends

public:
    class VersionEnumerator;
    class SchemaEnumerator;

    // A new version; a null model stands for the standard's model "VIAKAT". Builds
    // the known-version table first. Throws VersionUngueltig for a major or minor
    // number outside 0 to 255 or a development number outside 0 to 9. Owned by
    // the caller, freed with Vernichte.
    static Version* Erzeuge(int haupt, int unter, int entwicklung, Fachmodell const* modell = nullptr);
    // A new copy, owned by the caller.
    Version* Kopiere() const;

    Version(Version const& andere);
    Version& operator=(Version const& andere);
    ~Version() override;

    // "Version".
    Text GibKlassenname() const override;
    Text GibDokumentation() const override;
    Text GibDokumentation(Text const& schluessel) const;

    int GibHauptversion() const { return m_nHaupt; }
    int GibUnterversion() const { return m_nUnter; }
    int GibEntwicklungsversion() const { return m_nEntwicklung; }
    // "VIAKAT-2.019" with the model name, "2.019" without it, "2.019.1" for
    // development number 1; "?.???" for a version outside the table.
    Text GibText(bool mitModell) const;
    Fachmodell const* GibFachdatenmodell() const { return m_pModell; }
    eModellierung GibModellierung() const { return m_eModellierung; }
    // The model exists and uses the code lists.
    bool HatFachbedeutung() const;
    // The model is named "VIAKAT".
    bool IstVIAKATFachmodell() const;
    // The database OID of the version's table entry. Throws VersionUngueltig for
    // a version outside the table or an entry without OID; does not build the table.
    int GibOID() const;
    // The predecessor and successor along the database's chain, new and owned by
    // the caller, or null.
    Version* GibVorlaeuferversion() const;
    Version* GibNachfolgerversion() const;
    bool IstKleiner(Version const* andere) const { return *this < *andere; }
    bool IstGroesser(Version const* andere) const { return *this > *andere; }
    bool IstGleich(Version const* andere) const { return *this == *andere; }

    // With a null model the entry count of the table (one more than the number of
    // known versions), else the number of known versions of a model of that name.
    static unsigned int GibAnzahl(Fachmodell const* modell);
    // A new enumerator over the known versions of the model (null: all), owned by
    // the caller.
    static VersionEnumerator* GibEnumerator(Fachmodell const* modell);
    // A new enumerator over the schema names of this version, owned by the caller.
    SchemaEnumerator* GibSchemaEnumerator() const;

    // ------------------------------------------------------------ kernel
    // Comparison: known versions by table position; a version outside the table
    // is smaller than every known one; two outside the table by their numbers.
    // Equality also needs equal models.
    friend bool operator==(Version const& a, Version const& b);
    friend bool operator!=(Version const& a, Version const& b) { return !(a == b); }
    friend bool operator<(Version const& a, Version const& b) { return Vergleiche(a, b) < 0; }
    friend bool operator<=(Version const& a, Version const& b) { return Vergleiche(a, b) <= 0; }
    friend bool operator>(Version const& a, Version const& b) { return Vergleiche(a, b) > 0; }
    friend bool operator>=(Version const& a, Version const& b) { return Vergleiche(a, b) >= 0; }
    // major * 10000 + minor * 10 + development: 2.019 is 20190, 2.019.1 is 20191.
    int ToInt() const { return m_nHaupt * 10000 + m_nUnter * 10 + m_nEntwicklung; }
    explicit operator int() const { return ToInt(); }
    // Position in the known-version table, 1 to 255; 0 outside it.
    unsigned int GibIndex() const { return m_nIndex; }

    // Parses "2.019", "2.19", "1.007.3", "2019" or "20191" (leading blanks and
    // tabs allowed, nothing after); sets all four outputs to 0 first. True when
    // the numbers lie within 1.000 to 9.999.9; code becomes the numeric code.
    static bool Zerlege(Text const& text, int& haupt, int& unter, int& entwicklung, int& code);
    static bool Pruefe(int haupt, int unter, int entwicklung, int& code);
    static bool Pruefe(Text const& text, int& code);

    // Builds the known-version table when it is not built; a failure leaves no
    // partial table behind, so the next call tries again.
    static void LazyInit();
    // Destroys the known versions and the data models; the next use reads the
    // database again. Called by the schema database's clean-up.
    static void Finalisiere();

protected:
    bool KannVernichten() const override;

private:
    // Tag of the constructor that neither builds the table nor looks it up.
    struct Leer {};

    // All numbers 0, no model; builds the table.
    Version();
    explicit Version(Leer);
    Version(int haupt, int unter, int entwicklung);
    Version(int haupt, int unter, int entwicklung, Fachmodell const* modell);
    // The version of a table entry; model, when given, must have the entry's
    // model's name.
    Version(unsigned int index, Fachmodell const* modell);

    // The model of a table entry; null outside the table.
    static Fachmodell const* Eintragsmodell(unsigned int index);

    void init(int haupt, int unter, int entwicklung, Fachmodell const* modell);
    // The table index of the numbers (0 when none).
    unsigned int check() const;
    void clear();
    static int Vergleiche(Version const& a, Version const& b);

    uint8_t m_nHaupt;
    uint8_t m_nUnter;
    uint8_t m_nEntwicklung;
    uint8_t m_nIndex;
    eModellierung m_eModellierung;
    Fachmodell const* m_pModell;
};

} // namespace Verdil
