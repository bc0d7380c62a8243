#pragma once
// The writer engine: one write run of a dataset into a storage database. It
// holds the run's settings (the target's metadata, profile, client encoding,
// reference system and switches) and the state its steps share (the tables of
// the database, deferred index statements, the numbers of the objects, what is
// to be deleted), and it asks its database kind for every text in which SQL
// dialects differ. Viakat2Spatialite is the only kind; a writer converter makes
// one on its stack for each Entlade or SchreibeTabellen.
//
// The engine stores the objects under the numbers it settles in a map of its
// own (by the objects' kernel numbers): the objects of the host's dataset are
// not changed by a write. Nothing of the engine is owned by it but its maps:
// metadata, profile, connections and datasets belong to the caller. Not locked:
// one thread runs one engine.

#include "Datum.h"
#include "Liste.h"
#include "Text.h"
#include "VerdilExport.h"
#include "VerdilRoot.h"
#include "sql/DbMetadaten.h"
#include "sql/SqlAnweisung.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

namespace Verdil {
class Abbruchsignal;
class AnyType;
class AnyWert;
class Datenbestand;
class Eigenschaft;
class Fachobjekt;
class FblVersion;
class Fortschrittswaechter;
class Geometrie;
class Objektart;
class Profil;
class SQLVerbindung;
class Steuerparameter;
class Version;
} // namespace Verdil

VERDIL_PRIVAT_BEGINN

namespace Verdil {

class VERDIL_EXPORT Viakat2Db : public VerdilRoot {
public:
    using Tabellen = DbMetadaten::Tabellen;
    using Eigenschaften = std::vector<Eigenschaft const*>;
    // The statements of one object's relations, with their values bound.
    using Zeilen = std::vector<SqlAnweisung>;

    // ------------------------------------------------------------ the dialect and the lookups
    // Comma-separated literals of the key and of the rows whose OID begins with
    // the key and "_"; empty for a type that is no key table or enumeration.
    virtual Text SucheSchluessel(SQLVerbindung* verbindung, Objektart const* art, Text const& schluessel) = 0;
    // Deletes the objects of the type with the identifiers; false in every case.
    // FehlerSchreiben 0xA0499010 when the database has no table of the type.
    virtual bool LoescheObjekte(SQLVerbindung* verbindung, Text const& art, Liste<Text> const& kennungen) = 0;
    // One whole transfer of the dataset; the result is always empty. Throws only
    // an AusnahmeBehaelter.
    virtual std::vector<void*> Uebertrage(Datenbestand* bestand, Liste<Text> const* optionen,
                                          Fortschrittswaechter* waechter, Abbruchsignal* abbruch) = 0;
    virtual bool ExistiertObjekt(SQLVerbindung* verbindung, Fachobjekt const* objekt, Objektart const* art,
                                 Text const& oid) = 0;
    // The OID of the row that holds the entry's key values, empty when none;
    // schluessel receives the lookup key of the entry.
    virtual Text SucheSchluesseltabelleneintrag(SQLVerbindung* verbindung, Fachobjekt const* eintrag,
                                                Objektart const* art, Text const& kennung,
                                                Eigenschaften const* eigenschaften, Text& schluessel) = 0;
    virtual int64_t GibObjektanzahl(SQLVerbindung* verbindung, Objektart const* art) = 0;
    // The relation rows of the value (and the row of a direct position),
    // appended to zeilen in the order they must run.
    virtual void SchreibeRelationen(SQLVerbindung* verbindung, Fachobjekt const* quelle,
                                    Eigenschaft const* eigenschaft, AnyWert const* wert, Zeilen& zeilen) = 0;
    virtual int64_t ExistiertRelation(SQLVerbindung* verbindung, Text const& tabelle, Text const& id,
                                      Text const& rid, Fachobjekt const* quelle, Eigenschaft const* rolle,
                                      Fachobjekt const* ziel) = 0;
    virtual Text GeometriespalteSQL(Text const& schema, Text const& tabelle, Text const& spalte, int epsg,
                                    Text const& geometrietyp, int dimension) const = 0;
    virtual Text RaeumlicherIndexSQL(Text const& index, Text const& tabelle, Text const& spalte) const = 0;
    virtual Text Spaltentyp(int typ, bool mehrwertig, bool geordnet) const = 0;
    virtual Text ArrayAnfang() const = 0;
    virtual Text ArrayEnde() const = 0;
    virtual Text BoolWert(bool wert) const = 0;
    virtual Text KonvertiereWert(int typ, Text const& wert) const = 0;
    // A name of 63 characters or more becomes its first 31 and its last 31.
    virtual Text KuerzeBezeichner(Text const& bezeichner) const;

    // ------------------------------------------------------------ table creation
    // Creates the tables of the profile's object types; the result is always
    // empty. Nothing is thrown: every failure is reported.
    std::vector<void*> ErzeugeTabellen(Profil* profil, Text const& option, Fortschrittswaechter* waechter,
                                       Abbruchsignal* abbruch);
    // The table of the type with the tables it refers to; true when it exists
    // afterwards or is not wanted.
    bool LegeTabelleAn(SQLVerbindung* verbindung, Objektart const* art);
    bool LegeTabelleRekursivAn(SQLVerbindung* verbindung, Objektart const* art, std::set<Text>& eingetragen,
                               std::vector<Text>& zurueckgestellt);
    void LegeTabellenAn(SQLVerbindung* verbindung, Liste<Text> const& namen, Version const* version);

    // ------------------------------------------------------------ service tables
    bool LegeDiensttabellenAn(SQLVerbindung* verbindung);
    bool LegeZwischentabelleAn(SQLVerbindung* verbindung, bool vorhanden, Version const* version);

    // ------------------------------------------------------------ preparing a database
    bool BereiteDatenbankVor(SQLVerbindung* verbindung, Fortschrittswaechter* waechter);
    void BereiteUeberschreibenVor(SQLVerbindung* verbindung, Fortschrittswaechter* waechter);
    void VerbindeMetadaten(SQLVerbindung* verbindung);

    // ------------------------------------------------------------ indexes and scripts
    bool ErzeugeIndizes(SQLVerbindung* verbindung, Fortschrittswaechter* waechter, Abbruchsignal* abbruch);
    bool FuehreSkripteAus(SQLVerbindung* verbindung);

    // ------------------------------------------------------------ object-type tables
    // The statement text that creates the type's table with its columns,
    // catalogue rows, geometry columns and indexes; empty when no table is to be
    // made. May add a deferred statement.
    Text ErzeugeTabellendefinition(Objektart const* art);
    // The properties of the list that get a column, in list order.
    Eigenschaften GibSpalteneigenschaften(Objektart const* art, Liste<Eigenschaft const*> const& alle) const;
    Text GibSpaltenname(Eigenschaft const* eigenschaft) const;
    // The key tables and enumerations among the dataset's types; fills the
    // types whose geometry is reduced.
    std::vector<Objektart const*> ErmittleSchluesseltabellen(Steuerparameter const* steuer,
                                                             Datenbestand const* bestand,
                                                             Version const* version);
    bool TransaktionJeTabelle() const { return m_bTransaktionen && !m_bSammeltransaktionen; }
    Tabellen& GibTabellen() { return m_Tabellen; }
    Profil* GibProfil() const { return m_pProfil; }

    // ------------------------------------------------------------ objects and relations
    // Settles the number of every object of the dataset; false (after its
    // report) when that could not be done for every object.
    bool IdentifiziereObjekte(SQLVerbindung* verbindung, Datenbestand* bestand);
    // One header row; false (after its report) when the database refused it.
    bool SchreibeKopfdaten(SQLVerbindung* verbindung, uint64_t oid, Text const& gueltigVon, Text const& guid,
                           Text const& klassenname, Text const& gesperrtDurch);
    // Writes one object; every exception becomes a report and false.
    bool SchreibeFachobjekt(SQLVerbindung* verbindung, bool pruefen, Fachobjekt* objekt, Objektart const* art,
                            Text const& oid);
    bool SchreibeObjektzeile(SQLVerbindung* verbindung, bool pruefen, Fachobjekt* objekt,
                             Objektart const* art, Text const& oid);
    // The row of one reference; false when the relation is stored already.
    bool SchreibeRelationszeile(SQLVerbindung* verbindung, Text const& tabelle, Text const& quellnummer,
                                Fachobjekt const* quelle, Eigenschaft const* eigenschaft,
                                Fachobjekt const* ziel, int position, bool pruefen, Zeilen& zeilen);
    void VerknuepfeDirektePosition(SQLVerbindung* verbindung, Text const& tabelle);
    bool IstReduzierteObjektart(Text const& name) const;
    bool UebertrageObjekte(SQLVerbindung* verbindung, Steuerparameter const* steuer, Datenbestand* bestand,
                           Version const* version, Fortschrittswaechter* waechter, Abbruchsignal* abbruch);
    bool LoescheErsetzteRelationen(SQLVerbindung* verbindung);
    bool LoescheAbhaengigeObjekte(SQLVerbindung* verbindung);

    // The number the run stores the object under; 0 when it has none.
    uint64_t GibNummer(Fachobjekt const* objekt) const;
    // One step of a run: its progress goes to the watcher, and the cancel
    // signal (when there is one) is asked; true when it says stop, which
    // m_bAbgebrochen then keeps.
    bool SchrittAbgebrochen(Fortschrittswaechter* waechter, double fortschritt, Abbruchsignal* abbruch);
    // Whether the last run failed, so that what it wrote must not stay.
    bool IstFehlgeschlagen() const { return m_bFehlgeschlagen; }
    bool IstAbgebrochen() const { return m_bAbgebrochen; }

    // ------------------------------------------------------------ settings and state
    DbMetadaten* GibMetadaten() const { return m_pDbMetadaten; }
    Text GibKodierung() const { return m_strKodierung; }
    int GibEpsg() const { return m_nEpsg; }
    bool GibUeberschreiben() const { return m_bUeberschreiben; }
    void SetzeUeberschreiben(bool an) { m_bUeberschreiben = an; }
    bool GibExpress() const { return m_bExpress; }
    void SetzeExpress(bool an) { m_bExpress = an; }
    bool GibGenerischeGeometrie() const { return m_bGenerischeGeometrie; }
    void SetzeGenerischeGeometrie(bool an) { m_bGenerischeGeometrie = an; }
    bool GibSammeltransaktionen() const { return m_bSammeltransaktionen; }
    void SetzeSammeltransaktionen(bool an) { m_bSammeltransaktionen = an; }
    bool GibErsetzen() const { return m_bErsetzen; }
    bool GibProfilAnwenden() const { return m_bProfilAnwenden; }
    int GibAuftrag() const { return m_nAuftrag; }
    std::vector<Text> const& GibIndexanweisungen() const { return m_Indexanweisungen; }
    std::map<Text, std::vector<Text>>& GibAbhaengigeObjekte() { return m_AbhaengigeObjekte; }
    std::set<Text>& GibLoeschIds() { return m_LoeschIds; }
    std::map<Text, Objektart const*> const& GibReduzierteObjektarten() const
    {
        return m_ReduzierteObjektarten;
    }
    std::map<Text, Text>& GibSchluesseleintraege() { return m_Schluesseleintraege; }
    std::vector<void*>& GibParameter() { return m_Parameter; }

protected:
    // The six forms; each sets the defaults first.
    Viakat2Db();
    explicit Viakat2Db(bool ersetzen);
    Viakat2Db(DbMetadaten* metadaten, Text const& kodierung, bool ersetzen);
    Viakat2Db(DbMetadaten* metadaten, Text const& kodierung, Profil* profil, bool profilAnwenden,
              bool ersetzen);
    Viakat2Db(DbMetadaten* metadaten, int auftrag, int, FblVersion const* fblVersion, int koordRefSys,
              Text const& kategorie);
    Viakat2Db(Tabellen const& tabellen, Profil* profil, bool profilAnwenden, bool sammeltransaktionen,
              Text const& kodierung, int epsg, int auftrag);
    // Releases neither metadata nor profile.
    ~Viakat2Db();
    Viakat2Db(Viakat2Db const&) = delete;
    Viakat2Db& operator=(Viakat2Db const&) = delete;

    void SetzeVorgaben();
    // The geometry column registrations of a table, run on their own after the
    // table so that each answer is checked.
    struct Geometriespalte {
        Text tabelle;
        Text spalte;
        Text typ;
    };
    // ErzeugeTabellendefinition in its parts: the table with its catalogue rows,
    // the geometry columns, the index statements.
    struct Tabellendefinition {
        Text tabelle;
        std::vector<Geometriespalte> geometrie;
        // The same registrations as statements of the definition's text.
        Text registrierungen;
        Text indizes;
        Text raeumlich;
    };
    bool ErzeugeTabellenteile(Objektart const* art, Tabellendefinition& teile);
    // The table's catalogue rows (key tables and enumerations).
    Text ErzeugeSchluesselzeilen(Objektart const* art, Text const& tabelle, Eigenschaften const& kennungen);
    // Runs a table definition; false after the warning of the failing part.
    bool FuehreTabellendefinitionAus(SQLVerbindung* verbindung, Tabellendefinition const& teile);
    // How the rows of one object type are written, settled on its first
    // object: the columns with their values' kinds and the statement texts.
    struct Planspalte {
        Eigenschaft const* eigenschaft;
        Text name;
        int typ;
        // The target of a key-table reference, and whether the profile admits it.
        Objektart const* ziel;
        bool zugelassen;
        bool viakatId;
        // Geometry that is derived (and reduced away for the types that ask so).
        bool abgeleitet;
    };
    struct Zeilenplan {
        bool zugelassen = true;
        bool schluesselart = false;
        std::vector<Planspalte> spalten;
        std::vector<Eigenschaft const*> relationen;
        Text einfuegen;
        Text einfuegenSchluessel;
        Text aendern;
    };
    // The plan of the type; null after a failure to make a table it needs.
    Zeilenplan const* GibZeilenplan(SQLVerbindung* verbindung, Objektart const* art);
    // The key and long-text properties of a key table or enumeration (empty for
    // other types); computed once.
    Eigenschaften const& GibKennungseigenschaften(Objektart const* art);
    // The value of one column, bound to the statement.
    void BindeWert(SQLVerbindung* verbindung, Fachobjekt const* objekt, Objektart const* art,
                   Planspalte const& spalte, SqlAnweisung& anweisung);
    // vielfach: single geometries become one-part multi-geometries (the
    // columns of geometry kinds hold those). What the column keeps of it
    // other than it was is reported with the object and its property.
    void BindeGeometrie(Fachobjekt const* objekt, Objektart const* art, Eigenschaft const* eigenschaft,
                        Geometrie const* geometrie, bool vielfach, SqlAnweisung& anweisung);
    // No geometry for a geometry column: every parameter of its expression
    // (the binary form's code, the code of the transformation) gets a value.
    void BindeKeineGeometrie(SqlAnweisung& anweisung) const;
    // Whether geometry columns take the well-known binary (SpatiaLite) instead
    // of the extended text.
    bool SchreibtBinaer() const;
    // Whether the types of the geometry schema are written: always in
    // versions modelled in UML, whose geometry types are domain objects with
    // values of their own; in EXPRESS ones with the express setting.
    bool SchreibtGeometrieschema(Version const* version) const;
    // The run has failed: what it wrote must not stay.
    void Scheitere() { m_bFehlgeschlagen = true; }

    std::vector<void*> m_Parameter;
    DbMetadaten* m_pDbMetadaten;
    Profil* m_pProfil;
    bool m_bProfilAnwenden;
    bool m_bVerbose;
    bool m_bFremdschluessel;
    bool m_bReduzierteGeometrie;
    bool m_bGenerischeGeometrie;
    bool m_bExpress;
    bool m_bUeberschreiben;
    bool m_bAbgebrochen;
    bool m_bErsetzen;
    bool m_bTransaktionen;
    bool m_bSammeltransaktionen;
    bool m_bPrimaerschluessel;
    bool m_bSpaltenindizes;
    bool m_bRaeumlicherIndex;
    bool m_bViakatIdIndex;
    Text m_strKodierung;
    int m_nEpsg;
    int m_nAuftrag;
    bool m_bTransformieren;
    Tabellen m_Tabellen;
    std::map<Text, Eigenschaften> m_Spalteneigenschaften;
    std::map<Text, Eigenschaften> m_Kennungseigenschaften;
    std::vector<Text> m_Indexanweisungen;
    std::map<Text, Text> m_Schluesseleintraege;
    std::set<Text> m_GemeldeteObjektarten;
    // The properties whose binary values a run left out and said so.
    std::set<Eigenschaft const*> m_GemeldeteBinaerdaten;
    // The properties whose geometry's height system a run left out and said so.
    std::set<Eigenschaft const*> m_GemeldeteHoehensysteme;
    std::map<Text, std::vector<Text>> m_AbhaengigeObjekte;
    std::set<Text> m_LoeschIds;
    Datum m_Heute;
    Text m_strFbVersion;
    Text m_strOrigCrs;
    Text m_strKategorie;
    std::map<Text, Objektart const*> m_ReduzierteObjektarten;
    bool m_bDirektePositionen;
    uint32_t m_nMaxBezeichnerlaenge;
    // The numbers of the run's objects, and the identifiers given to objects
    // that had none, by the objects' kernel numbers.
    std::unordered_map<uint64_t, uint64_t> m_Nummern;
    std::unordered_map<uint64_t, Text> m_Guids;
    std::unordered_map<Objektart const*, Zeilenplan> m_Zeilenplaene;
    bool m_bFehlgeschlagen;
    // Called with the connection after a table was made, while a transfer
    // wants to hear of it (SpatiaLite's lets the new table's time-stamp
    // triggers rest).
    std::function<void(SQLVerbindung*)> m_NachTabelle;
};

// ------------------------------------------------------------ names of the storage layout
// "_" and the version's digits when the layout carries versions (no metadata,
// or the old format), else empty.
VERDIL_EXPORT Text GibVersionssuffix(DbMetadaten const* metadaten, Version const* version);
// The table of the type in its database form (qualified with metadata).
VERDIL_EXPORT Text GibTabellenname(DbMetadaten const* metadaten, Objektart const* art);
// The same name as the database stores it, unquoted and without schema: the
// name SpatiaLite's functions take.
VERDIL_EXPORT Text GibRohenTabellennamen(DbMetadaten const* metadaten, Objektart const* art);

// ------------------------------------------------------------ the types the selections walk
struct Unterobjektart {
    Objektart const* art;
    bool instanzierbar;
};
VERDIL_EXPORT void SammleUnterobjektarten(Objektart const* art, std::map<Text, Unterobjektart>& arten);
VERDIL_EXPORT void SammleBasisobjektarten(Objektart const* art, std::vector<Text>& namen);

// Empties the relation table (and the head-data tables when they are not kept)
// and drops the tables of the map; the map is empty afterwards. False after the
// warning of the failing statement.
VERDIL_EXPORT bool BereiteTabellenVor(SQLVerbindung* verbindung, DbMetadaten* metadaten,
                                      Version const* version, DbMetadaten::Tabellen& tabellen,
                                      Fortschrittswaechter* waechter, Text const& kodierung);

// Runs a query that answers one number (SpatiaLite's functions answer 1 for
// done) and reads it; false when the query failed or gave no number.
VERDIL_EXPORT bool LiesZahl(SQLVerbindung* verbindung, SqlAnweisung const& anweisung, Text const& kodierung,
                            int64_t& zahl);
// Drops a table with what belongs to it: for SpatiaLite with its geometry
// registration (the answer checked), for the server dialect with the clause.
// roherName is the table's name as stored, qualifiziert its database form.
VERDIL_EXPORT bool LoescheTabelle(SQLVerbindung* verbindung, DbMetadaten const* metadaten,
                                  Text const& roherName, Text const& qualifiziert, Text const& kodierung);

// ------------------------------------------------------------ dates of the rows
// A date of the form year-month-day or day.month.year. DatumUngueltig 0xA0490101.
VERDIL_EXPORT Datum LiesDatumstext(Text const& text);
VERDIL_EXPORT Datum GibVortag(Datum const& datum);

// ------------------------------------------------------------ reference systems of direct positions
struct Bezugssystemeintrag {
    char const* datum;
    char const* system;
    char const* datumKennung;
    char const* systemKennung;
};
// The names and keys of the EPSG code, null for a code outside the table.
VERDIL_EXPORT Bezugssystemeintrag const* GibBezugssystem(int epsg);

} // namespace Verdil

VERDIL_PRIVAT_ENDE
