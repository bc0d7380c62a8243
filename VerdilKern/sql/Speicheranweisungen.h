#pragma once
// Every statement text of the connection and of the database metadata, in one
// place: the preparation of a new database handle, the transactions, the
// listing of tables, and the definition, reading and writing of the metadata,
// job and sequence tables. Names come in already in their database form
// (GibQualifiziertenNamen); values are bound, or written with GibSqlLiteral.
// The definitions begin as a server database expects them, with the client
// encoding; the SpatiaLite connection drops that line before it runs the rest.

#include "Text.h"
#include "VerdilExport.h"
#include "sql/SqlAnweisung.h"

VERDIL_PRIVAT_BEGINN

namespace Verdil::Speicheranweisung {

// The preparation of a new handle.
inline constexpr char kFremdschluessel[] = "PRAGMA foreign_keys = ON;";
// Each object of a transfer is written inside a savepoint of its own, whose
// statement journal records every page the object changes: in a file, that
// made ten times the writes of the database itself. In memory it holds the
// pages of one object at a time.
inline constexpr char kTemporaerImSpeicher[] = "PRAGMA temp_store = MEMORY;";
// Inside a transaction of the connection's: SpatiaLite's own would hide the
// first failure behind that of its ROLLBACK after SQLite rolled back already.
inline constexpr char kInitSpatialMetaData[] = "SELECT InitSpatialMetaData(0);";
// The transactions, run directly on the handle.
inline constexpr char kBegin[] = "BEGIN;";
inline constexpr char kCommit[] = "COMMIT;";
inline constexpr char kRollback[] = "ROLLBACK;";
// The frame of a write, and a transaction begun inside a frame or another
// transaction of the handle.
inline constexpr char kRahmen[] = "SAVEPOINT verdil_rahmen;";
inline constexpr char kRahmenFrei[] = "RELEASE verdil_rahmen;";
inline constexpr char kRahmenZurueck[] = "ROLLBACK TO verdil_rahmen; RELEASE verdil_rahmen;";
inline constexpr char kStapel[] = "SAVEPOINT verdil_stapel;";
inline constexpr char kStapelFrei[] = "RELEASE verdil_stapel;";
inline constexpr char kStapelZurueck[] = "ROLLBACK TO verdil_stapel; RELEASE verdil_stapel;";
// The rewriting of the metadata table stands or falls as a whole.
inline constexpr char kSicherungspunkt[] = "SAVEPOINT metadaten_schreiben;";
inline constexpr char kSicherungspunktFrei[] = "RELEASE metadaten_schreiben;";
inline constexpr char kSicherungspunktZurueck[] = "ROLLBACK TO metadaten_schreiben;";
// Every table of the database.
inline constexpr char kTabellennamen[] = "SELECT tbl_name FROM sqlite_master WHERE type='table';";

// "SET client_encoding = '<encoding>';", the line that begins a definition.
VERDIL_EXPORT Text ClientEncoding(Text const& kodierung);

// The number of tables of the name (SpatiaLite's own tables are present).
VERDIL_EXPORT SqlAnweisung Tabellenzaehlung(Text const& name);
// The table of the name, as a row when it exists.
VERDIL_EXPORT SqlAnweisung Tabellensuche(Text const& name);
// The tables whose names match the LIKE pattern (escape character "\").
VERDIL_EXPORT SqlAnweisung Tabellenmuster(Text const& muster);
// The database schema with its owner (server dialect; SQLite has none).
VERDIL_EXPORT Text Schemadefinition(Text const& schema, Text const& benutzer);

// The metadata table "metadaten" and its rows.
VERDIL_EXPORT Text Metadatendefinition(Text const& tabelle, Text const& kodierung);
VERDIL_EXPORT Text MetadatenLesen(Text const& tabelle);
VERDIL_EXPORT SqlAnweisung MetadatenLeeren(Text const& tabelle);
VERDIL_EXPORT SqlAnweisung Metadateneintrag(Text const& tabelle, Text const& schluessel, Text const& wert);

// The job table "_warteschlange_", written in the server dialect.
VERDIL_EXPORT Text Auftragsdefinition(Text const& tabelle, Text const& kodierung);
// The object-number sequence "_oidgen_" and its one row; praefix is the stored
// schema and "." or empty.
VERDIL_EXPORT Text Sequenzdefinition(Text const& praefix, Text const& kodierung);

} // namespace Verdil::Speicheranweisung

VERDIL_PRIVAT_ENDE
