#pragma once
// The reader of the schema database: the one component that talks to the SQLite
// file from which the kernel learns its catalogue. A process-wide singleton: the
// first GibInstanz opens the database read-only, every later request reuses the
// connection, and Bereinige (the environment's clean-up) closes it and discards
// everything read.
//
// The catalogue of a version (object types with inheritance, properties,
// key-table values) is read in one run, the first time any operation needs a
// type of that version; a run that fails leaves nothing of the version behind,
// so the next need reads it again. Conditions are read per type.
//
// Locks: the adapter lock guards making and ending the instance; every reading
// operation holds the schema-catalogue section of SyncContainer (re-entrant), which
// serialises the shared connection and the caches whatever the threading setting:
// the catalogue is one for the process, and any host thread may be the first to
// need a type.
//
// The lock order of the whole catalogue, written down here once. A thread that
// holds one of these locks takes only locks further down the list:
//   1. the schema-catalogue section of SyncContainer (always taken),
//   2. the reflection lock (Schema::Initialisiere, Schema::Bereinige),
//   3. the object-type lock (Objektart::Objektartsperre),
//   4. the adapter lock (GibInstanz, Bereinige, VergissKatalog),
//   5. the version lock (building and finalising the known-version table),
//   6. the data-model registries and the schema-membership cache, which call
//      nothing while they hold their lock.
// So the first use of Version opens the database before it takes the version
// lock, and the clean-up takes the version lock inside the adapter lock.
//
// Texts are UTF-8 in the database and the kernel's 8-bit form here: every text
// is converted when it is read, every bound name when it is handed over.

#include "Liste.h"
#include "Menge.h"
#include "Text.h"
#include "VerdilExport.h"

#include <map>
#include <string>
#include <vector>

struct sqlite3;

// Declared outside the private region: a first declaration there would hide
// the public classes.
namespace Verdil {
class Eigenschaft;
class Objektart;
class Version;
} // namespace Verdil

VERDIL_PRIVAT_BEGINN

namespace Verdil {

class SchemaDBAbfrage;

// A name table of one version: lower-case name to stored spelling, or stored
// spelling to lower-case name. Both order their keys ignoring case, so a lookup
// finds a name in any spelling.
using Namenstabelle = std::map<Text, Text, cicmp>;

class VERDIL_EXPORT SchemaDBAdapter {
    friend struct SchemaPruefer; // white-box access of the catalogue's tests

public:
    // ------------------------------------------------------------ lifetime
    // The singleton; opens the database on the first call. Throws AbbruchFehler
    // when the file is missing, empty or no readable SQLite database; the next
    // call tries again. Owned by the adapter, ended by Bereinige.
    static SchemaDBAdapter* GibInstanz();
    // Closes the connection, frees the caches and finalises the versions and
    // data models; everything is read anew afterwards.
    static void Bereinige();
    // The instance or any cache of the catalogue exists.
    static bool IstSchemaGelesen();
    // Forgets the catalogue read so far (object-type index, read marks, prepared
    // properties) but keeps the connection; the object types' clean-up calls it,
    // because the cached pointers die with the types.
    static void VergissKatalog();
    // Drops the type's entries from the index of prepared properties: the
    // configuration replaced and freed the stored definitions.
    static void VergissVorbereitete(Objektart const* objektart);

    // ------------------------------------------------------------ versions and models
    // The four texts of each model by model number; the maps are emptied first.
    void LadeModellarten(std::map<int, Text>& namen, std::map<int, Text>& praefixe, std::map<int, Text>& uris,
                         std::map<int, Text>& metadaten);
    // The versions in row order, each of a model of the name map, new and owned by
    // the caller; their OIDs and predecessor OIDs (-1: none) go to the two lists.
    std::vector<Version*> LadeVersionen(std::map<int, Text> const& namen, std::vector<int>& oids,
                                        std::vector<int>& vorgaenger);
    // The database's own version record; true when exactly one current row was
    // read. The outputs are preset first.
    bool LiesDatenbankversion(int& haupt, int& unter, int& entwicklung, Text& text, Text& modell, Text& xmlNs,
                              Text& xmlUri, Text& metadaten);

    // ------------------------------------------------------------ names of a version
    // Both tables are emptied and filled with the object-type names of the
    // version; nothing happens unless both are given.
    void LadeObjektartnamen(Version const* version, Namenstabelle* kleinZuName, Namenstabelle* nameZuKlein);
    // The schema names of the version; the list is emptied first, null does nothing.
    void LadeSchemanamen(Version const* version, Liste<Text>* namen);
    // The object-type names of one schema of the version.
    void LadeObjektartnamenZuSchema(Text const& schema, Version const* version, Liste<Text>* namen);

    // ------------------------------------------------------------ catalogue of a version
    // Reads every object type, property and key-table value of the version. On a
    // failure nothing of the run stays and the version counts as unread.
    void LadeObjektarten(Version const* version);
    // The conditions between the properties of one type; a database without them
    // gives none. Inconsistent rows are reported as warnings.
    void LadeBedingungen(Objektart* objektart);

    // ------------------------------------------------------------ services per type
    // The type is named by name and resolved in the version; the version's
    // catalogue is read first when needed. leeren empties the output list first.
    void SammleEigenschaftsnamen(Text const& objektart, Liste<Text>* ziel, Version const* version,
                                 bool leeren);
    // The names of the supertypes (subtypes), each after its own ancestors
    // (descendants) when rekursiv, each once.
    void SammleOberobjektartnamen(Text const& objektart, Liste<Text>* ziel, Version const* version,
                                  bool leeren, bool rekursiv);
    void SammleUnterobjektartnamen(Text const& objektart, Liste<Text>* ziel, Version const* version,
                                   bool leeren, bool rekursiv);
    // The type and, depth first, its supertypes (subtypes) not yet in the set.
    static void SammleOberobjektarten(Objektart const* objektart, Menge<Objektart const*>* ziel);
    static void SammleUnterobjektarten(Objektart const* objektart, Menge<Objektart const*>* ziel);
    // Marks the target present when the version's catalogue has the type, and
    // copies the stored type into it when it is another object.
    void LiesObjektart(Text const& objektart, Objektart& ziel, Version const* version);
    // Fills the target with the stored property of the type, marked configured;
    // for one of the six virtual geometry names (unless ohneVirtuelle) builds the
    // virtual property and answers true. Throws AbbruchFehler when the type has
    // no such property.
    bool LiesEigenschaft(Text const& objektart, Text const& name, Eigenschaft& ziel, Version const* version,
                         bool ohneVirtuelle);
    // The list becomes a copy of the type's name list 1, 2 or 3; null does nothing.
    void GibNamensliste1(Text const& objektart, Liste<Text>* ziel, Version const* version, bool leeren);
    void GibNamensliste2(Text const& objektart, Liste<Text>* ziel, Version const* version, bool leeren);
    void GibNamensliste3(Text const& objektart, Liste<Text>* ziel, Version const* version, bool leeren);

    // ------------------------------------------------------------ key tables
    // The key values and their kind come from the property when one is given,
    // else from the type. anzahl: the number of key values.
    static bool HatTextkennung(Objektart const* objektart, Eigenschaft const* eigenschaft, int& anzahl);
    static bool HatGanzzahlkennung(Objektart const* objektart, Eigenschaft const* eigenschaft, int& anzahl);
    // Text keys into the text list, integer keys (checked) into the int list.
    static void GibSchluesselwerte(Objektart const* objektart, Eigenschaft const* eigenschaft,
                                   Liste<int>* ganz, Liste<Text>* texte);
    static void LiesLangtexte(Eigenschaft const* eigenschaft, Liste<Text>* texte);
    // The value of the text column in the row whose key equals the key exactly.
    static bool Uebersetze(Eigenschaft const* schluessel, Eigenschaft const* text, Text const& wert,
                           Text& ergebnis);

private:
    SchemaDBAdapter();
    ~SchemaDBAdapter();
    SchemaDBAdapter(SchemaDBAdapter const&) = delete;
    SchemaDBAdapter& operator=(SchemaDBAdapter const&) = delete;

    // The steps of LadeObjektarten.
    void LadeEigenschaften(Version const* version);
    void LadeTabellenwerte(Version const* version);
    // The bound flags, bounds and pattern of a property row of the full form.
    static void LiesGrenzen(SchemaDBAbfrage& abfrage, Eigenschaft* eigenschaft, Objektart const* datentyp,
                            int deklariert, Text const& schwanz);
    static float LiesEinfach(std::string const& text);
    // Sets the historising or symbol flag of ziel from the inheritance above
    // aktuell (called with the same type twice to start).
    static void ErbeKennzeichen(Objektart* ziel, Objektart const* aktuell);
    static void PruefeVererbung(Objektart const* start, Objektart const* typ,
                                std::map<Objektart const*, int>& zustand, Text const& version);
    // Takes back everything a failed run of LadeObjektarten stored: the types it
    // filled, their index entries, properties and subtype links, the prepared
    // properties of the version, the read mark.
    static void Verwirf(Version const* version, std::vector<Objektart*> const& gelesen);

    // Reads the version's catalogue unless it is read (or being read).
    void SichereKatalog(Version const* version);
    // The stored type of the name in the version, after SichereKatalog.
    Objektart* GibGelesen(Text const& objektart, Version const* version);
    void GibNamensliste(Text const& objektart, Liste<Text>* ziel, Version const* version, int nummer);
    void SammleNamen(Text const& objektart, Liste<Text>* ziel, Version const* version, bool rekursiv,
                     bool ober, std::vector<Objektart const*>& weg);

    // The key values and their kind: the property's when one is given, else the
    // type's; null (kind -1) when neither is given.
    static Liste<Text> const* Schluessel(Objektart const* objektart, Eigenschaft const* eigenschaft,
                                         int& art);
    // The type with that OID in the index, or null.
    static Objektart* GibIndexiert(int oid);
    // The read mark of the version's table entry (made with every mark 0).
    static unsigned char& Lesemarke(Version const* version);

    // Process-wide state; the instance only marks that the connection is open.
    static sqlite3* s_pVerbindung;
    static SchemaDBAdapter* s_pInstanz;
    // OID to type, over all versions.
    static std::map<int, Objektart*>* s_pObjektarten;
    // One byte per entry of the known-version table: 1 once read.
    static std::vector<unsigned char>* s_pLesemarken;
    // Every property read, under "<version>:<type>:<property>"; LiesEigenschaft
    // takes each entry out once.
    static std::map<Text, Eigenschaft*>* s_pVorbereitet;
};

} // namespace Verdil

VERDIL_PRIVAT_ENDE
