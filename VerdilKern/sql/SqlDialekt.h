#pragma once
// Names and literals in SQL: the one identifier function and the one literal
// function of the storage area. Every name that goes into a statement text goes
// through GibSqlBezeichner (or GibQualifiziertenNamen for a table), every value
// that goes into a batch of statements through GibSqlLiteral; single statements
// bind their values instead (SqlAnweisung).
//
// A name stays bare only when it is a plain name, letters (those of the kernel's
// code page included), digits and "_", starting with a letter or "_", and no
// SQL keyword; every other name is double-quoted with its inner double quotes
// doubled. Quoting never changes the name stored in the database.

#include "Text.h"
#include "VerdilExport.h"

namespace Verdil {
class DbMetadaten;
} // namespace Verdil

VERDIL_PRIVAT_BEGINN

namespace Verdil {

// With quoten: the database form of a catalogue name (bare or double-quoted; a
// name already in correct double quotes stays as it is). Without: the catalogue
// name of a column name read from a database ("_minus_" stands for "-", the
// enclosing double quotes of a quoted name are removed). Does not fail.
VERDIL_EXPORT Text GibSqlBezeichner(Text const& name, bool quoten);
// The name always double-quoted, inner double quotes doubled (owner names of
// the server dialect).
VERDIL_EXPORT Text GibSqlBezeichnerQuotiert(Text const& name);
// Whether the word is an SQL keyword, in any letter case.
VERDIL_EXPORT bool IstSqlSchluesselwort(Text const& wort);
// The value as an SQL string literal: in single quotes, inner ones doubled.
VERDIL_EXPORT Text GibSqlLiteral(Text const& wert);
// The text as a LIKE pattern that matches it literally, for "LIKE ? ESCAPE '\'":
// "\", "%" and "_" are escaped with "\".
VERDIL_EXPORT Text GibLikeMuster(Text const& text);
// The name under which a table is addressed: with a metadata object whose
// database schema is not empty, schema and table each in database form, joined
// by "."; otherwise the table's database form alone.
VERDIL_EXPORT Text GibQualifiziertenNamen(DbMetadaten const* metadaten, Text const& tabelle);

} // namespace Verdil

VERDIL_PRIVAT_ENDE
