#pragma once
// Every statement text of the storage reader, in one place: counting, probing
// and selecting the rows of an object-type table, the conditions that choose
// rows by their oid, the geometry columns of a select list, the relation rows
// of one object, the rows that refer to rows the database does not hold and
// the oids of chosen objects. Names come in already in their
// database form (GibQualifiziertenNamen, GibSqlBezeichnerQuotiert); values are
// bound, or written with GibSqlLiteral.

#include "Liste.h"
#include "Menge.h"
#include "Text.h"
#include "VerdilExport.h"
#include "sql/SqlAnweisung.h"

VERDIL_PRIVAT_BEGINN

namespace Verdil::Leseanweisung {

// " where oid in (" expression ")", or with weitere " and oid in (" expression
// ")": the second condition of a statement that has one already.
VERDIL_EXPORT Text OidBedingung(Text const& ausdruck, bool weitere);
// The elements as SQL string literals joined by "," in the set's order; empty
// for an empty set.
VERDIL_EXPORT Text Literalliste(Menge<Text> const& werte);
VERDIL_EXPORT Text Literalliste(Liste<Text> const& werte);

// The three statements of a table: the count of its rows, one row for the
// shape of the result, and the rows with the select list.
VERDIL_EXPORT Text Objektzaehlung(Text const& tabelle, Text const& bedingungen);
VERDIL_EXPORT Text Spaltenprobe(Text const& tabelle, Text const& bedingungen);
VERDIL_EXPORT Text Objektzeilen(Text const& auswahl, Text const& tabelle, Text const& bedingungen);
// A geometry column of a select list as it is stored (SpatiaLite's blob, which
// the reader reads itself), under the alias when one is given (both names in
// database form).
VERDIL_EXPORT Text Geometrieauswahl(Text const& spalte, Text const& alias);

// The relation rows of one object (its oid and the lower-case name of its
// type): role, rid, seqnr, source, target, id and the row's own oid, ordered
// by seqnr. With kopfdaten (the head-data table's name) the sixth column is
// the target's GUID from the head-data table instead of the id.
VERDIL_EXPORT SqlAnweisung Relationen(Text const& tabelle, Text const& kopfdaten, Text const& oid,
                                      Text const& objektart);

// Every relation row of the table, as it lies: role, rid, seqnr, source,
// target, the target's GUID with kopfdaten (else NULL), id, the row's own oid
// and SQLite's lower-case form of the source, by which a reader parts them.
VERDIL_EXPORT Text AlleRelationen(Text const& tabelle, Text const& kopfdaten);

// The relation rows of the table that lead to one of the rids (literals):
// the row's own oid, rid, id, source, target, role and, with kopfdaten, the
// target's GUID from the head-data table (else NULL).
VERDIL_EXPORT Text RelationenZuZielen(Text const& tabelle, Text const& kopfdaten, Text const& literale);
// The oid and the cell of the column of each row of the table that holds
// something in it.
VERDIL_EXPORT Text Spaltenwerte(Text const& tabelle, Text const& spalte);

// The oids of the key table's rows that are no entries of the catalogue (its
// SCHEMA column false).
VERDIL_EXPORT Text EigeneSchluessel(Text const& tabelle);

// One row when a relation row of the table leads to the rid, else none.
VERDIL_EXPORT SqlAnweisung Relationsziel(Text const& tabelle, Text const& rid);

// The oids of the rows of the table whose VIAKAT_ID is one of the literals, at
// most grenze of them; a negative grenze sets no limit.
VERDIL_EXPORT Text OidsZuKennungen(Text const& tabelle, Text const& literale, long long grenze);

} // namespace Verdil::Leseanweisung

VERDIL_PRIVAT_ENDE
