#pragma once
// The reader engine of an SQL database: what turns its rows into the domain
// objects of a dataset, whatever the kind of database. It keeps the reading
// state (encoding, reference system, switches, the database's metadata), the
// work lists of objects that rows named and that are loaded after the rows that
// named them, and the driver BearbeiteObjektarten, which loads a list of object
// types and then, wave by wave, the geometry objects, referenced objects,
// complex data types and key-table entries they name, before it links all
// loaded objects. How one table, one column and the relations of one object are
// read is the database kind's (Spatialite2Viakat).
//
// Made by the concrete class's constructors or a connection's ErzeugeDb2Viakat,
// owned by the caller and destroyed with delete through any type. An engine
// owns neither the metadata nor the connections and datasets it is given; the
// datasets it makes belong to whoever takes them from the result slots. One
// thread at a time.

#include "Liste.h"
#include "Menge.h"
#include "Text.h"
#include "VerdilExport.h"
#include "VerdilRoot.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace Verdil {
class Abbruchsignal;
class AnyType;
class DBImporteur;
class Datenbestand;
class DbMetadaten;
class Eigenschaft;
class Fortschrittswaechter;
class Objektart;
class SQLAbfrage;
class SQLVerbindung;
class Version;
} // namespace Verdil

VERDIL_PRIVAT_BEGINN

namespace Verdil {

class VERDIL_EXPORT Db2Viakat : public VerdilRoot {
public:
    // Name of an object type, of a key table, ... to the ids (or keys) of its
    // objects still to load.
    using Arbeitsliste = std::map<Text, Menge<Text>>;
    struct Texthash {
        std::size_t operator()(Text const& text) const { return std::hash<std::string>()(*text); }
    };
    // Row key (oid "." type number) to the number of times the row was met.
    using Zeilenregister = std::unordered_map<Text, int, Texthash>;

    Db2Viakat();
    explicit Db2Viakat(bool mitViakatId);
    // An empty encoding keeps "WINDOWS1252".
    Db2Viakat(DbMetadaten* metadaten, Text const& kodierung);
    Db2Viakat(DbMetadaten* metadaten, Text const& kodierung, bool mitViakatId);
    // Destroys its own fields only.
    virtual ~Db2Viakat();
    Db2Viakat(Db2Viakat const&) = delete;
    Db2Viakat& operator=(Db2Viakat const&) = delete;

    // ------------------------------------------------- the database kind's, in slot order
    // Loads the objects of the type whose VIAKAT_ID is one of the identifiers
    // (at most grenze of them, counting those the dataset holds; 0 or
    // 4294967295 for no limit) into the dataset. Empty on success, otherwise
    // the reason. Missing input throws FehlerLesen 0xA0499010.
    virtual Text LadeObjekte(SQLVerbindung* verbindung, Datenbestand* bestand, Text const& objektart,
                             Liste<Text> const& kennungen, unsigned int grenze) = 0;
    // Loads the whole database; the outcome is in the result slots. The vector
    // returned is empty.
    virtual std::vector<void*> Lade(Datenbestand* bestand, Liste<Text> const& objektarten,
                                    Fortschrittswaechter* waechter, Abbruchsignal* signal) = 0;
    virtual void setVerbose(bool an) = 0;
    virtual bool getVerbose() const = 0;
    // Reads the rows of one object-type table (the type's name followed by the
    // suffix) into the importer: all of them, those whose oid the condition
    // selects (an SQL expression of an IN list, built from literals only), or
    // those of the keys or ids. False when reading failed or the load was
    // cancelled.
    virtual bool LadeObjektart(SQLVerbindung* verbindung, Text const& objektart, Text const& bedingung,
                               DBImporteur* importeur, Version const* version, Text const& suffix,
                               Menge<Text> const* schluessel, Menge<Text> const* ids,
                               Fortschrittswaechter* waechter, Abbruchsignal* signal) = 0;
    // The value of the column of the current row for the property: new, owned by
    // the caller; or aktuell, unchanged, when the column yields none.
    virtual AnyType* LiesWert(Eigenschaft const* eigenschaft, SQLAbfrage const* abfrage, int zeile, int spalte,
                              bool schluesseltabelle, Objektart const* zielart, AnyType* aktuell) = 0;
    // Records the relations of one object with the importer; false only after
    // an exception.
    virtual bool LadeRelationen(SQLVerbindung* verbindung, Text const& suffix, Text const& oid,
                                Text const& objektart, Objektart const* art, DBImporteur* importeur,
                                AnyType const* kennung) = 0;
    // The select list of a table (out) and the property of each result column
    // (null for none).
    virtual std::vector<Eigenschaft const*> BaueSpaltenliste(int spalten, SQLAbfrage const* abfrage,
                                                             Liste<Eigenschaft const*> const& eigenschaften,
                                                             Text& auswahl) = 0;

    // ------------------------------------------------- slots of inputs and outputs
    std::vector<void*>& GibArgumente() { return m_Argumente; }
    void SetzeArgumente(std::vector<void*> const& argumente) { m_Argumente = argumente; }
    // After Lade: position 0 the loaded dataset, position 1 a Text describing
    // the connection (the engine's, valid until its next Lade).
    std::vector<void*>& GibErgebnisse() { return m_Ergebnisse; }
    void SetzeErgebnisse(std::vector<void*> const& ergebnisse) { m_Ergebnisse = ergebnisse; }

    // The name of the source system under which loaded objects are recorded:
    // an object read from row oid of a type numbered n is named quelle "." n "."
    // oid at the importer.
    Text GibQuellname() const { return m_strQuellname; }
    bool IstAbgebrochen() const { return m_bAbgebrochen; }
    DbMetadaten* GibMetadaten() const { return m_pMetadaten; }
    Text GibKodierung() const { return m_strKodierung; }
    int GibKoordRefSys() const { return m_nKoordRefSys; }
    bool GibMitViakatId() const { return m_bMitViakatId; }
    Arbeitsliste const& GibSchluesseltabellen() const { return m_Schluesseltabellen; }
    Arbeitsliste const& GibKonzeptionelleObjekte() const { return m_KonzeptionelleObjekte; }
    Arbeitsliste const& GibGeometrieobjekte() const { return m_Geometrieobjekte; }
    Arbeitsliste const& GibReferenzierteObjekte() const { return m_ReferenzierteObjekte; }
    Zeilenregister const& GibZeilenregister() const { return m_Zeilen; }

    // The process-wide default of the VIAKAT_ID switch, read by every
    // constructor; false at first.
    static bool GibMitViakatIdVorgabe();
    static void SetzeMitViakatIdVorgabe(bool an);

    // The table name in the database form of the engine's metadata.
    Text QualifizierterTabellenname(Text const& tabelle) const;

    // Loads the object types in list order and, with folgen, the objects they
    // name; the key-table entries always; then links every loaded object.
    // False when a table failed or the load was cancelled (nothing is linked
    // then); a kernel exception is reported as an error and gives false too.
    // The metadata must be set.
    bool BearbeiteObjektarten(bool folgen, SQLVerbindung* verbindung, Datenbestand* bestand,
                              Liste<Text> const& objektarten, Text const& bedingung, Fortschrittswaechter* waechter,
                              Abbruchsignal* signal);
    // The same with folgen, without watcher and signal.
    bool BearbeiteObjektarten(SQLVerbindung* verbindung, Datenbestand* bestand, Liste<Text> const& objektarten,
                              Text const& bedingung);

    // Put an id (a key) on a work list; the same one twice is held once (with
    // verbose a debug message says so). A geometry object loaded already is
    // not put on the list again.
    void MerkeObjekt(Text const& objektart, Text const& id);
    void MerkeKonzeptionellesObjekt(Text const& objektart, Text const& id);
    void MerkeGeometrieobjekt(Text const& objektart, Text const& id);
    void MerkeSchluessel(Text const& schluesseltabelle, Text const& schluessel);

    // The elements as SQL string literals joined by ",", in the set's order.
    static Text BaueIdListe(Menge<Text> const& ids);
    // The EPSG code of a datum and a coordinate system ("ETRS89", "UTM32"), in
    // any letter case; 0 for a pair without one.
    int GibEpsgCode(Text const& datum, Text const& system);

protected:
    // Reports each reference of a row read to a row of the type that the
    // database turned out not to hold (ids, or keys of a key table) with its
    // table, row and column; the identifiers besides the ids that those
    // references named the rows by (GUIDs). The database kind's; none by
    // default.
    virtual Menge<Text> MeldeVerweise(SQLVerbindung* verbindung, Objektart const* art, Menge<Text> const& fehlende,
                                      bool schluessel, Text const& suffix);
    // The row key of a row: its oid, ".", the number of the row's type.
    static Text Zeilenschluessel(Text const& oid, int artnummer);
    // Enters the row key; false (and one more meeting counted) when it was met
    // before.
    bool TrageZeileEin(Text const& schluessel);

    std::vector<void*> m_Argumente;
    std::vector<void*> m_Ergebnisse;
    Text m_strQuellname;
    bool m_bVerbose = false;
    bool m_bAbgebrochen = false;
    Text m_strKodierung;
    int m_nKoordRefSys = 25832;
    Arbeitsliste m_Schluesseltabellen;
    Arbeitsliste m_KonzeptionelleObjekte;
    Arbeitsliste m_Geometrieobjekte;
    Arbeitsliste m_ReferenzierteObjekte;
    Zeilenregister m_Zeilen;
    Menge<Text> m_GeladeneGeometrien;
    DbMetadaten* m_pMetadaten = nullptr;
    bool m_bMitViakatId = false;
    std::map<Text, int> m_KoordRefSysNamen;

private:
    // BearbeiteObjektarten with its importer; false for an early end.
    bool Bearbeite(bool folgen, SQLVerbindung* verbindung, Datenbestand* bestand, DBImporteur* importeur,
                   Liste<Text> const& objektarten, Text const& bedingung, Fortschrittswaechter* waechter,
                   Abbruchsignal* signal);
    // One wave of a work list: takes its entries out, loads each one's ids that
    // no row loaded yet (a call with nothing left is not made) and reports the
    // ids that no row holds. False when a table failed.
    enum eWelle : int { wl_referenziert, wl_konzeptionell, wl_schluessel };
    bool LadeWelle(eWelle welle, SQLVerbindung* verbindung, Datenbestand* bestand, DBImporteur* importeur,
                   Text const& suffix, int& verarbeitet, int& gesamt, Fortschrittswaechter* waechter,
                   Abbruchsignal* signal);
    // A step of the progress and its status line.
    static void Fortschritt(Fortschrittswaechter* waechter, int verarbeitet, int gesamt, char const* was,
                            Text const& anzeige);
    bool LadeGeometrie(SQLVerbindung* verbindung, DBImporteur* importeur, Version const* version,
                       Text const& suffix, Text const& anzeige, Fortschrittswaechter* waechter,
                       Abbruchsignal* signal);
    // The ids of the set whose rows the table of the type has not given yet.
    Menge<Text> Ungeladene(Menge<Text> const& ids, Objektart const* art) const;
    // Reports each id of the set whose row the table did not give, and the
    // references to it (MeldeVerweise); the placeholder that stood for it
    // goes, with the links to it.
    void MeldeFehlende(Menge<Text> const& ids, Objektart const* art, bool schluessel, SQLVerbindung* verbindung,
                       DBImporteur* importeur, Text const& suffix);
    bool Abbrechen(Abbruchsignal* signal);
    void Merke(Arbeitsliste& liste, Text const& name, Text const& id, char const* meldung);
};

// The code, or 0 when the environment's text of it as a reference system names
// none (its text holds "<").
VERDIL_EXPORT int PruefeKoordRefSys(int code);

} // namespace Verdil

VERDIL_PRIVAT_ENDE
