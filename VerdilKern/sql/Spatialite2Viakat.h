#pragma once
// The reader engine of SQLite/SpatiaLite storage databases: Lade rebuilds a
// whole dataset from a database (its version, layout and encoding from the
// metadata, one object-type table after the other, then what their rows name,
// then the links), LadeObjekte loads chosen objects of one type into a dataset.
// Tables are read row by row (Spatialite2ViakatTabellen.cpp), values and
// relations one row at a time (Spatialite2ViakatWerte.cpp).
//
// Made with new (or by SpatialiteVerbindung::ErzeugeDb2Viakat), owned by the
// caller and destroyed with delete. The engine owns the metadata it makes for
// itself (when none was given), the connection it opens itself and the
// description text in its result slots; not the metadata, connections and
// datasets it is given, nor the dataset it hands out.

#include "Liste.h"
#include "Text.h"
#include "VerdilExport.h"
#include "geometry/GeometrieBinaerform.h"
#include "sql/Db2Viakat.h"
#include "sql/SpatialiteGeometrie.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Verdil {
class SpatialiteVerbindung;
} // namespace Verdil

VERDIL_PRIVAT_BEGINN

namespace Verdil {

class VERDIL_EXPORT Spatialite2Viakat final : public Db2Viakat {
public:
    Spatialite2Viakat();
    Spatialite2Viakat(DbMetadaten* metadaten, Text const& kodierung, bool mitViakatId);
    ~Spatialite2Viakat() override;

    // Argument slots read: position 1 a dataset to fill, position 5 the
    // connection to read from (a SpatialiteVerbindung). A cancelled load frees
    // every object it made (a dataset it made goes with them) and leaves the
    // result slots empty.
    std::vector<void*> Lade(Datenbestand* bestand, Liste<Text> const& objektarten, Fortschrittswaechter* waechter,
                            Abbruchsignal* signal) override;
    Text LadeObjekte(SQLVerbindung* verbindung, Datenbestand* bestand, Text const& objektart,
                     Liste<Text> const& kennungen, unsigned int grenze) override;
    void setVerbose(bool an) override { m_bVerbose = an; }
    bool getVerbose() const override { return m_bVerbose; }
    // A row whose array column is malformed is reported with its oid and
    // passed over, with its relations; the table goes on. A cell whose value
    // cannot be taken (see Spaltenbefund, and a value whose making throws a
    // kernel exception) is reported with its table, oid and column and passed
    // over; the row is read, and the table does not count as failed.
    bool LadeObjektart(SQLVerbindung* verbindung, Text const& objektart, Text const& bedingung,
                       DBImporteur* importeur, Version const* version, Text const& suffix, Menge<Text> const* schluessel,
                       Menge<Text> const* ids, Fortschrittswaechter* waechter, Abbruchsignal* signal) override;
    // A malformed array text throws FehlerLesen 0xA0499010; a date text that is
    // none and a geometry that cannot be made throw what they throw. Another
    // cell whose value cannot be taken gives no value and a warning naming
    // the column. A geometry value's geometry is the caller's, as is the value.
    AnyType* LiesWert(Eigenschaft const* eigenschaft, SQLAbfrage const* abfrage, int zeile, int spalte,
                      bool schluesseltabelle, Objektart const* zielart, AnyType* aktuell) override;
    bool LadeRelationen(SQLVerbindung* verbindung, Text const& suffix, Text const& oid, Text const& objektart,
                        Objektart const* art, DBImporteur* importeur, AnyType const* kennung) override;
    std::vector<Eigenschaft const*> BaueSpaltenliste(int spalten, SQLAbfrage const* abfrage,
                                                     Liste<Eigenschaft const*> const& eigenschaften,
                                                     Text& auswahl) override;

    // Destroys a value LiesWert made, with the geometry it holds.
    static void VerwirfWert(AnyType* wert);

    // Why the last Lade did not read the database (the text it reported: no
    // connection, no version, no storage structure, a cancel, problems of a
    // table, an exception); empty after a load that read everything.
    Text GibLadefehler() const { return m_strLadefehler; }

    // A cell as a message shows it: a text as it is, a number as its text, a
    // blob as X'...' (its first bytes), NULL as NULL.
    static Text Zellenform(SQLAbfrage const* abfrage, int spalte);

private:
    // The relation rows of the rows read whose rid is one of the ids and whose
    // target is the type, and the key-table references of the rows read to
    // one of the keys, each reported with its table, row and column; the
    // GUIDs the relation rows named their targets by.
    Menge<Text> MeldeVerweise(SQLVerbindung* verbindung, Objektart const* art, Menge<Text> const& fehlende,
                              bool schluessel, Text const& suffix) override;
    // What LiesSpaltenwert found wrong with a cell besides the value it gives.
    struct Spaltenbefund {
        // A malformed array text: no value, and its text.
        bool feldlisteFehlerhaft = false;
        Text feldliste;
        // A geometry cell that holds no geometry: no value.
        bool keineGeometrie = false;
        // A cell whose value cannot be taken (another storage class, an
        // element or number the type does not hold, a refused geometry
        // blob): no value, and why. Made only then: a finding is asked for
        // every cell.
        std::optional<Text> grund;
    };
    // LiesWert; a malformed array text and a cell that holds no geometry are
    // told in the finding (and give no value) instead of being thrown or
    // reported. A geometry cell is read from SpatiaLite's blob, or else from
    // SpatiaLite's text of it; a text cell is that text itself unless roh
    // says that the cells come as stored (the table reader's select list),
    // where a value that is no blob holds no geometry.
    AnyType* LiesSpaltenwert(Eigenschaft const* eigenschaft, SQLAbfrage const* abfrage, int zeile, int spalte,
                             bool schluesseltabelle, Objektart const* zielart, AnyType* aktuell, bool roh,
                             Spaltenbefund& befund);
    // keine: the text makes no geometry of the property's kind.
    AnyType* LiesGeometrie(Eigenschaft const* eigenschaft, Text const& text, bool& keine);
    // The geometry of a blob cell that SpatialiteGeometrie reads; no value
    // for any other, and the finding: a refused blob, or one whose text is
    // SpatiaLite's to give.
    AnyType* LiesGeometrieblob(Eigenschaft const* eigenschaft, SQLAbfrage const* abfrage, int spalte,
                               SpatialiteGeometrie::eBlobbefund& befund);
    // The text's first characters, as a message shows a cell.
    static Text Auszug(Text const& text);
    // PruefeKoordRefSys of a stored reference system, remembered for the
    // last code asked (a table's geometry mostly shares one).
    int Bezugssystem(int code);
    // The relations of a whole table, taken before its rows from the relation
    // rows of all types, which one statement reads when the first table needs
    // them (an object's relations then need no statement of their own, and
    // the relation table is walked once); null when the table's relations are
    // read object by object.
    struct Relationsvorrat;
    struct Relationsvorratloescher {
        void operator()(Relationsvorrat* vorrat) const;
    };
    using Vorrat = std::unique_ptr<Relationsvorrat, Relationsvorratloescher>;
    Vorrat LiesRelationsvorrat(SpatialiteVerbindung* verbindung, Text const& suffix, Text const& objektart);
    // Every relation row of the table (zwischentab and the suffix), parted by
    // the source type, until a load ends (VergissRelationen).
    struct Relationsbestand;
    struct Relationsbestandloescher {
        void operator()(Relationsbestand* bestand) const;
    };
    void LiesRelationsbestand(SpatialiteVerbindung* verbindung, Text const& name);
    void VergissRelationen() { m_pRelationsbestand.reset(); }
    // The relations of one object from the table's store, as LadeRelationen.
    bool LadeRelationen(Relationsvorrat const& vorrat, Text const& oid, Text const& objektart, Objektart const* art,
                        DBImporteur* importeur, AnyType const* kennung);
    // Records one relation row of the object (role, rid, target type name, the
    // target's GUID or empty) with the importer and puts the target on its
    // work list; throws what the importer throws.
    void Verknuepfe(Text const& rolle, Text const& rid, Text const& ziel, Text const& guid, Text const& oid,
                    Text const& objektart, Objektart const* art, DBImporteur* importeur, AnyType const* kennung);
    // Verknuepfe for the relation row named zeile of the table: a kernel
    // exception is reported with the row, which gives no relation; the object
    // and its other rows stay.
    void VerknuepfeZeile(Text const& tabelle, Text const& zeile, Text const& rolle, Text const& rid, Text const& ziel,
                         Text const& guid, Text const& oid, Text const& objektart, Objektart const* art,
                         DBImporteur* importeur, AnyType const* kennung);
    // Whether the cells of a relation row that name things are texts; the
    // first that is not is reported with the row (its oid in column zeile).
    static bool SindTexte(SQLAbfrage const* abfrage, std::initializer_list<int> spalten, int zeile,
                          Text const& tabelle);
    // The connection the relation rows are read on: a copy of the table's
    // connection, kept while the table is read (a connection has one current
    // statement, and the table's rows must stay positioned).
    SpatialiteVerbindung* Relationsverbindung(SpatialiteVerbindung* vorlage);
    void GibRelationsverbindungFrei();
    // The table names of the database among the user tables, ignoring case;
    // empty when there is none.
    Text FindeTabelle(Text const& name, Text const& kodierung) const;
    // Frees what a cancelled load made.
    void VerwirfGeladenes(Datenbestand* bestand, bool eigener, std::vector<void const*> const& vorher);
    // Keeps for the key-table wave the rows of the key table that are the
    // dataset's own entries (not the catalogue's): they come back although no
    // row names them.
    void MerkeEigeneSchluessel(SpatialiteVerbindung* verbindung, Text const& tabelle, Text const& objektart);

    // What a relation row's role and target type make of it, worked out once
    // per type, role and target name.
    struct Relationsart {
        Objektart const* zielart;
        bool aufzeichnen;
        bool geometrie;
        bool konzeptionell;
    };
    Relationsart const& GibRelationsart(Objektart const* art, Text const& rolle, Text const& ziel);
    std::map<std::pair<Objektart const*, std::pair<Text, Text>>, Relationsart> m_Relationsarten;

    bool m_bEigeneMetadaten = false;
    Text m_strBeschreibung;
    Text m_strLadefehler;
    SpatialiteVerbindung* m_pRelationsverbindung = nullptr;
    SpatialiteVerbindung const* m_pRelationsvorlage = nullptr;
    std::unique_ptr<Relationsbestand, Relationsbestandloescher> m_pRelationsbestand;
    // The elements of the last array text read, kept for their capacity.
    std::vector<Text> m_Elemente;
    // The parts of the last geometry blob read, kept for their capacity.
    Geometrieteile m_Geometrieteile;
    int m_nLetzterCode = 0;
    int m_nLetztesSystem = -1;
    // The columns of key-table references of the tables read, by table (as
    // messages name it) and column: the table and column in database form,
    // the number of the table's type, the key table and whether the cell is
    // an array text.
    struct Schluesselspalte {
        Text tabelle;
        Text spalte;
        int artnummer;
        Objektart const* ziel;
        bool mehrwertig;
    };
    std::map<std::pair<Text, Text>, Schluesselspalte> m_Schluesselspalten;
};

} // namespace Verdil

VERDIL_PRIVAT_ENDE
