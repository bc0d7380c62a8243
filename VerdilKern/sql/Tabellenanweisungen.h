#pragma once
// Every statement text of the writer that makes, empties or drops a table: the
// head-data, from/to and relation tables with their indexes, the pieces of an
// object-type table (columns, keys, indexes) with its catalogue rows, and the
// statements that empty and drop tables. Names come in already in their
// database form; values of the catalogue rows go through GibSqlLiteral. The
// definitions begin as a server database expects them, with the client
// encoding; the SpatiaLite connection drops that line.

#include "Text.h"
#include "VerdilExport.h"
#include "sql/SqlAnweisung.h"

namespace Verdil {
class DbMetadaten;
class Version;
} // namespace Verdil

VERDIL_PRIVAT_BEGINN

namespace Verdil {

// The metadata's statements of the object-number sequence; empty without
// metadata.
VERDIL_EXPORT Text ErzeugeOidSequenzdefinition(DbMetadaten* metadaten, Text const& kodierung);
// The head-data table "_kopfdaten_" with its index.
VERDIL_EXPORT Text ErzeugeKopfdatendefinition(DbMetadaten const* metadaten, Text const& kodierung);
// The from/to table "_vonnach_" with its indexes.
VERDIL_EXPORT Text ErzeugeVonNachDefinition(DbMetadaten const* metadaten, Text const& kodierung);
// The relation table (with the version suffix of the layout); indizes and
// entfernungen receive its four index statements and their removals.
VERDIL_EXPORT Text ErzeugeZwischentabellendefinition(DbMetadaten const* metadaten, Version const* version,
                                                     Text const& kodierung, Text& indizes,
                                                     Text& entfernungen);

namespace Speicheranweisung {

// "SET client_encoding ...;", a line feed, "CREATE TABLE" with the OID column
// and, for key tables, the SCHEMA column.
VERDIL_EXPORT Text Tabellenkopf(Text const& kodierung, Text const& tabelle, bool schluesseltabelle);
// One column line: "," line feed, four blanks, name, type, " /*NOT*/" for a
// mandatory one, " NULL" and the default of a long text.
VERDIL_EXPORT Text Spaltenzeile(Text const& spalte, Text const& typ, bool pflicht, Text const& vorgabe);
// The primary key, named after the lower-case type name.
VERDIL_EXPORT Text Primaerschluessel(Text const& typ);
// The foreign key of a key-table reference.
VERDIL_EXPORT Text Fremdschluessel(Text const& typ, Text const& nummer, Text const& spalte, Text const& ziel);
// ")" and ";" on lines of their own.
VERDIL_EXPORT Text Tabellenende();
// "CREATE INDEX" of one column, the index name in double quotes.
VERDIL_EXPORT Text Spaltenindex(Text const& index, Text const& tabelle, Text const& btree,
                                Text const& spalte);
// The catalogue rows of a key table: the row of a key, and a further value of
// it (each value already a literal).
VERDIL_EXPORT Text Schluesselzeile(Text const& tabelle, Text const& spalte, Text const& oid,
                                   Text const& wert);
VERDIL_EXPORT Text Schluesselwert(Text const& tabelle, Text const& spalte, Text const& wert, Text const& oid);

// Empties a table.
VERDIL_EXPORT Text Tabellenleerung(Text const& tabelle);
// Drops a table the server way; klausel is ";" or " CASCADE;".
VERDIL_EXPORT Text Tabellenloeschung(Text const& tabelle, Text const& klausel);
// Drops a table the SpatiaLite way, with its geometry registration; the one
// result is 1 when the table went.
VERDIL_EXPORT SqlAnweisung SpatialiteTabellenloeschung(Text const& tabelle);

} // namespace Speicheranweisung

} // namespace Verdil

VERDIL_PRIVAT_ENDE
