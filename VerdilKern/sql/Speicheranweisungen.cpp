/*
 * Builds SQL as strings and never runs it; no state is kept between calls. Queries and row changes
 * come back as SqlAnweisung with their values bound, while table definitions come back as plain
 * Text that can hold several statements. Table and schema names are joined into the text
 * unchanged, so the caller must pass them ready for use.
 */
#include "sql/Speicheranweisungen.h"

#include "sql/Speichernamen.h"
#include "sql/SqlDialekt.h"

namespace Verdil::Speicheranweisung {

namespace {

// The line feed goes before each line but the first, so {"a", "b"} gives "a\nb" with none at the
// end, and an empty list gives an empty text.
Text Zeilen(std::initializer_list<char const*> zeilen)
{
    Text text;
    bool erste = true;
    for (char const* zeile : zeilen) {
        if (!erste)
            text += Text("\n");
        text += Text(zeile);
        erste = false;
    }
    return text;
}

} // namespace

Text ClientEncoding(Text const& kodierung)
{
    return Text("SET client_encoding = ") + GibSqlLiteral(kodierung) + Text(";");
}

SqlAnweisung Tabellenzaehlung(Text const& name)
{
    return SqlAnweisung(Text("SELECT count(name) FROM sqlite_master WHERE type = 'table' AND name = ?;"))
        .BindeText(name);
}

SqlAnweisung Tabellensuche(Text const& name)
{
    return SqlAnweisung(Text("SELECT tbl_name FROM sqlite_master WHERE type='table' AND tbl_name = ?;"))
        .BindeText(name);
}

// The doubled backslash is C++ escaping; SQLite sees one. In LIKE an underscore matches any single
// character, so a caller who means it literally must pass "\_" in the pattern.
SqlAnweisung Tabellenmuster(Text const& muster)
{
    return SqlAnweisung(Text("SELECT tbl_name FROM sqlite_master WHERE type='table' AND tbl_name LIKE ? "
                             "ESCAPE '\\';"))
        .BindeText(muster);
}

Text Schemadefinition(Text const& schema, Text const& benutzer)
{
    return Text("CREATE SCHEMA ") + schema + Text(" AUTHORIZATION ") + GibSqlBezeichnerQuotiert(benutzer) +
        Text(";\n");
}

Text Metadatendefinition(Text const& tabelle, Text const& kodierung)
{
    return ClientEncoding(kodierung) + Text("\nCREATE TABLE ") + tabelle + Text(" (\n") +
        Zeilen({"    KEY text NOT NULL ,", "    VALUE text NOT NULL ", ");"});
}

Text MetadatenLesen(Text const& tabelle)
{
    return Text("SELECT KEY, VALUE FROM ") + tabelle;
}

// Without a WHERE clause this removes every row but keeps the table.
SqlAnweisung MetadatenLeeren(Text const& tabelle)
{
    return SqlAnweisung(Text("DELETE FROM ") + tabelle + Text(";"));
}

// The binding order must follow the column list, KEY before VALUE.
SqlAnweisung Metadateneintrag(Text const& tabelle, Text const& schluessel, Text const& wert)
{
    return SqlAnweisung(Text("INSERT INTO ") + tabelle + Text(" (KEY, VALUE) VALUES (?, ?);"))
        .BindeText(schluessel)
        .BindeText(wert);
}

Text Auftragsdefinition(Text const& tabelle, Text const& kodierung)
{
    return ClientEncoding(kodierung) + Text("\nCREATE TABLE ") + tabelle + Text(" (\n") +
        Zeilen({"    auftragsnummer serial NOT NULL,", "    original text,", "    lokal text,",
                "    erfasst timestamp without time zone,", "    version integer[],",
                "    status integer DEFAULT 0,", "    pruefprotokoll text DEFAULT ''::text,",
                "    migrationprotokoll text DEFAULT ''::text,", "    ladeprotokoll text DEFAULT ''::text,",
                "    fbversion text[],", "    srs integer,", "    beendet timestamp without time zone,",
                "    bearbeitung boolean DEFAULT false,", "    stichtag date,", "    format text NOT NULL,",
                "    datenfehler text DEFAULT ''::text,", "    loeschung boolean DEFAULT false,",
                "    CONSTRAINT warteschlange_pk PRIMARY KEY (auftragsnummer)", ");"});
}

// The prefix stands directly before the name, so "s." gives "s._oidgen_". The INSERT names only
// value; the other columns take their defaults, with maxvalue the largest signed 64-bit number. A
// second run fails at CREATE TABLE, which has no IF NOT EXISTS.
Text Sequenzdefinition(Text const& praefix, Text const& kodierung)
{
    Text const tabelle = praefix + Text(Speichername::kOidgen);
    return ClientEncoding(kodierung) + Text("\nCREATE TABLE ") + tabelle + Text("(\n") +
        Zeilen({"    value bigint DEFAULT 1,", "    minvalue bigint DEFAULT 0,",
                "    maxvalue bigint DEFAULT 9223372036854775807,", "    start bigint DEFAULT 0,",
                "    cache bigint DEFAULT 1", ");"}) +
        Text("\nINSERT INTO ") + tabelle + Text(" (value) VALUES (1);");
}

} // namespace Verdil::Speicheranweisung
