#pragma once
// A profile: a named restriction of one schema version. It says which packages and
// object types a dataset may hold and how many of each, which cardinalities,
// key-table values, value ranges, text lengths and patterns its properties keep,
// which types a relation may point to, and which coordinate reference systems and
// code-list versions may be used. Profiles come from XML profile files on the
// profile path (setting "Profile") or added one by one; every version also has a
// standard profile that allows everything and answers from the catalogue.
//
// Profiles are made by the static operations below and owned by the caller
// (Vernichte). A change of the profile path makes every earlier non-standard
// profile unusable: its queries and checks then throw ProfilFehler 0xA0499001.
// A profile is read-only once read; queries take no lock. Files are searched and
// read under the profile lock, one thread at a time.

#include "Liste.h"
#include "Text.h"
#include "VerdilObjekt.h"

#include <utility>

namespace XercesXML {
class SAXReader;
}

namespace Verdil {

class AnyType;
class Binaerdaten;
class Datenbestand;
class Datum;
class Eigenschaft;
class Enumerator;
class Fachobjekt;
class FblVersion;
class FixMe;
class Geometrie;
class GeoFlaeche;
class GeoKreisbogen;
class GeoLinie;
class GeoPfad;
class GeoPunkt;
class GeoSpline;
class GeoVolumen;
class Koordinate;
class Objektart;
class Version;
struct ProfilIntern;
struct ProfilZugriff;
enum eKoordRefSys : int;

class Profil : public VerdilObjekt {
    friend struct ProfilIntern;  // the file reader, the records and the checks
    friend struct ProfilZugriff; // the tests' access (tests/support)

public:
    class ObjektartEnumerator;
    class ProfilEnumerator;
    // The records the reader fills and the queries read (profile/ProfilVorgaben.h).
    struct Wertevorgabe;
    struct Paketvorgabe;
    struct Eigenschaftsvorgabe;
    struct Vorgaben;

    // ------------------------------------------------------------ making
    // The profile of that name and version from the first file of the profile
    // path that defines it; never null: a profile no file defines answers
    // IstGueltig false. A faulty definition throws FehlerLesen 0xA0490009 after
    // its reports; nothing half-read is handed out. Owned by the caller.
    static Profil* Erzeuge(Text const& name, Version const* version);
    // A new standard profile of the version on every call; owned by the caller.
    static Profil* GibStandardprofil(Version const* version);
    // Empties the scan cache and returns a new enumerator over every profile the
    // files define (kind 11, GibObjekt<Profil*>); owned by the caller.
    static Enumerator* GibProfile();
    // A new list value of the existing directories of the profile path, each with
    // a trailing separator; owned by the caller.
    static AnyType* GibProfilpfad();
    // Adds an existing file to the files searched after the path's directories;
    // a missing file is ignored.
    static void SetzeProfildatei(Text const& datei);
    static void EntferneProfildatei(Text const& datei);
    // Makes every existing non-standard profile and profile enumerator unusable;
    // the environment calls it whenever the setting "Profile" is written.
    static void MeldeProfilpfadAenderung();
    // The files searched, in order: the ".xml" files of each directory of the
    // path (sorted by name), then the added files. ProfilFehler 0xA0499001
    // "Fehler beim Lesen des Profilpfades." for a directory that holds no such
    // file or cannot be listed.
    static Liste<Text> SammleProfildateien();

    // ------------------------------------------------------------ state
    Text GibName() const { return m_strName; }
    Text GibDateiname() const { return m_strDatei; }
    // The profile's version (null when it was made without one); owned by the profile.
    Version const* GibVersion() const { return m_pVersion; }
    bool IstStandardprofil() const { return m_bStandardprofil; }
    // Found and read without errors; false for a standard profile.
    bool IstGueltig() const;
    // The check every query and check runs first: ProfilFehler 0xA0499001 when the
    // profile path changed; reads a profile whose content is pending. Returns
    // whether that read succeeded (true when nothing was pending).
    bool PruefeBenutzbar() const;

    // Refuses with ProfilFehler 0xA0493004 while a dataset uses the profile.
    void Vernichte() const override;
    // "Profil".
    Text GibKlassenname() const override;

    // The datasets that use the profile; a dataset enters on SetzeProfil and
    // leaves on another SetzeProfil or its destruction.
    void TrageBenutzerEin(Datenbestand* bestand) const;
    void TrageBenutzerAus(Datenbestand* bestand) const;
    bool IstInBenutzung() const;

    // ------------------------------------------------------------ queries
    // Cardinalities are (minimum, maximum), 2147483647 standing for unbounded.
    std::pair<unsigned int, unsigned int> GibKardinalitaet(Eigenschaft const* eigenschaft) const;
    std::pair<unsigned int, unsigned int> GibKardinalitaet(Enumerator* enumerator) const;
    // How many objects of the type a dataset may hold.
    std::pair<unsigned int, unsigned int> GibKardinalitaet(Objektart const* art) const;
    // The allowed identifiers of a key table as a new list value (an empty value
    // when none), by property or by a member enumerator of this profile; owned by
    // the caller.
    AnyType* GibKennungen(Objektart const* tabelle, Eigenschaft const* eigenschaft = nullptr) const;
    AnyType* GibKennungen(Objektart const* tabelle, Enumerator* enumerator) const;
    unsigned int GibAnzahlEintraege(Objektart const* tabelle, Eigenschaft const* eigenschaft = nullptr) const;
    unsigned int GibAnzahlEintraege(Objektart const* tabelle, Enumerator* enumerator) const;
    // The entry objects of the allowed identifiers as a new list value; the
    // value is the caller's, the objects are lent by the profile or the catalogue.
    AnyType* GibEintraege(Objektart const* tabelle, Eigenschaft const* eigenschaft = nullptr) const;
    AnyType* GibEintraege(Objektart const* tabelle, Enumerator* enumerator) const;
    // The entry object of an identifier (int or Text): the profile's own, lent,
    // or else a new entry from the catalogue, owned by the caller. ProfilFehler
    // 0xA0499001 for an identifier a non-extensible table does not allow.
    template <class T>
    Fachobjekt* GibEintrag(Objektart const* tabelle, T const& kennung) const;
    bool IstErweiterbar(Objektart const* tabelle) const;
    bool IstErweiterbar(Eigenschaft const* eigenschaft) const;
    unsigned int GibLaenge(Eigenschaft const* eigenschaft) const;
    unsigned int GibLaenge(Enumerator* enumerator) const;
    unsigned int GibLaengeMin(Eigenschaft const* eigenschaft) const;
    unsigned int GibLaengeMin(Enumerator* enumerator) const;
    Text GibMuster(Eigenschaft const* eigenschaft) const;
    Text GibMuster(Enumerator* enumerator) const;
    // (bound, exclusive) for T = double, float, int, unsigned long long.
    template <class T>
    std::pair<T, bool> GibObergrenze(Eigenschaft const* eigenschaft) const;
    template <class T>
    std::pair<T, bool> GibObergrenze(Enumerator* enumerator) const;
    template <class T>
    std::pair<T, bool> GibUntergrenze(Eigenschaft const* eigenschaft) const;
    template <class T>
    std::pair<T, bool> GibUntergrenze(Enumerator* enumerator) const;
    // New enumerators over the type's properties, or over the member records of a
    // data-type property; owned by the caller.
    Enumerator* GibEigenschaften(Objektart const* art) const;
    Enumerator* GibEigenschaften(Eigenschaft const* eigenschaft) const;
    unsigned int GibAnzahlEigenschaften(Objektart const* art) const;
    unsigned int GibAnzahlEigenschaften(Eigenschaft const* eigenschaft) const;
    // Copies; the code-list versions stay owned by the profile. Empty means all.
    Liste<FblVersion*> GibFblVersionen() const;
    Liste<eKoordRefSys> GibKoordRefSys() const;

    // ------------------------------------------------------------ checks
    // For T = Datenbestand*, Fachobjekt const*, Fachobjekt*, FixMe, Objektart const*,
    // Eigenschaft const*, eKoordRefSys, Koordinate*, Geometrie*, FblVersion*,
    // AnyType*, Enumerator*. Objects that fail are reported, not thrown.
    template <class T>
    bool IstZugelassen(T const& wert) const;
    // A value of a property, by property or by a member enumerator of this
    // profile: int, unsigned long long, double, float, Text, FixMe,
    // Fachobjekt const*, Objektart const* and (always allowed) bool, Datum,
    // Koordinate and the geometry and binary pointers.
    template <class T>
    bool IstZugelassen(T const& wert, Eigenschaft const* eigenschaft) const;
    template <class T>
    bool IstZugelassen(T const& wert, Enumerator* enumerator) const;

    // ------------------------------------------------------------ enumerators
    // A new enumerator (kind 10) over the allowed object types, or over the
    // allowed target types of a relation; owned by the caller.
    Enumerator* GibObjektarten(Eigenschaft const* relation = nullptr) const;
    unsigned int GibAnzahlObjektarten(Eigenschaft const* relation = nullptr) const;

protected:
    Profil();
    ~Profil() override;
    bool KannVernichten() const override;
    // "Profil mit Namen <name>", with " (Standardprofil)" for a standard profile.
    void Beschreibe(Liste<Text>& zeilen) const override;

private:
    Profil(Profil const&) = delete;
    Profil& operator=(Profil const&) = delete;

    // The reference system a code text names (0 when none); the environment
    // resolves it for its friends.
    static eKoordRefSys Referenzsystem(Text const& name);

    // The reader of the file being searched; owned, null between reads.
    XercesXML::SAXReader* m_pLeser = nullptr;
    // The file m_pLeser reads.
    Text m_strLeserDatei;
    bool m_bNeueEingabe = true;
    bool m_bValidiert = false;
    bool m_bGefunden = false;
    bool m_bGeladen = false;
    bool m_bFehler = false;
    bool m_bStandardprofil = false;
    unsigned int m_nGeneration = 0;
    Text m_strDatei;
    Text m_strName;
    // Owned copy; null when made without a version.
    Version* m_pVersion = nullptr;
    // The records, the entry objects and the allowed lists; owned.
    Vorgaben* m_pVorgaben = nullptr;
};

// The members of the check families, defined in the kernel.
#define VERDIL_PROFIL_PRUEFUNG(T)                                                                            \
    template <>                                                                                              \
    bool Profil::IstZugelassen<T>(T const&) const;
VERDIL_PROFIL_PRUEFUNG(Datenbestand*)
VERDIL_PROFIL_PRUEFUNG(Fachobjekt const*)
VERDIL_PROFIL_PRUEFUNG(Fachobjekt*)
VERDIL_PROFIL_PRUEFUNG(FixMe)
VERDIL_PROFIL_PRUEFUNG(Objektart const*)
VERDIL_PROFIL_PRUEFUNG(Eigenschaft const*)
VERDIL_PROFIL_PRUEFUNG(eKoordRefSys)
VERDIL_PROFIL_PRUEFUNG(Koordinate*)
VERDIL_PROFIL_PRUEFUNG(Geometrie*)
VERDIL_PROFIL_PRUEFUNG(FblVersion*)
VERDIL_PROFIL_PRUEFUNG(AnyType*)
VERDIL_PROFIL_PRUEFUNG(Enumerator*)
#undef VERDIL_PROFIL_PRUEFUNG
#define VERDIL_PROFIL_WERTPRUEFUNG(T)                                                                        \
    template <>                                                                                              \
    bool Profil::IstZugelassen<T>(T const&, Eigenschaft const*) const;                                       \
    template <>                                                                                              \
    bool Profil::IstZugelassen<T>(T const&, Enumerator*) const;
VERDIL_PROFIL_WERTPRUEFUNG(int)
VERDIL_PROFIL_WERTPRUEFUNG(unsigned long long)
VERDIL_PROFIL_WERTPRUEFUNG(float)
VERDIL_PROFIL_WERTPRUEFUNG(double)
VERDIL_PROFIL_WERTPRUEFUNG(Text)
VERDIL_PROFIL_WERTPRUEFUNG(FixMe)
VERDIL_PROFIL_WERTPRUEFUNG(Fachobjekt const*)
VERDIL_PROFIL_WERTPRUEFUNG(Objektart const*)
VERDIL_PROFIL_WERTPRUEFUNG(bool)
VERDIL_PROFIL_WERTPRUEFUNG(Datum)
VERDIL_PROFIL_WERTPRUEFUNG(Koordinate)
VERDIL_PROFIL_WERTPRUEFUNG(Binaerdaten*)
VERDIL_PROFIL_WERTPRUEFUNG(Geometrie*)
VERDIL_PROFIL_WERTPRUEFUNG(GeoPunkt*)
VERDIL_PROFIL_WERTPRUEFUNG(GeoPfad*)
VERDIL_PROFIL_WERTPRUEFUNG(GeoLinie*)
VERDIL_PROFIL_WERTPRUEFUNG(GeoSpline*)
VERDIL_PROFIL_WERTPRUEFUNG(GeoKreisbogen*)
VERDIL_PROFIL_WERTPRUEFUNG(GeoFlaeche*)
VERDIL_PROFIL_WERTPRUEFUNG(GeoVolumen*)
#undef VERDIL_PROFIL_WERTPRUEFUNG

extern template Fachobjekt* Profil::GibEintrag<int>(Objektart const*, int const&) const;
extern template Fachobjekt* Profil::GibEintrag<Text>(Objektart const*, Text const&) const;

} // namespace Verdil
