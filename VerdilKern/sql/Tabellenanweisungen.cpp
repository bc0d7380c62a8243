/*
 * Assembles the SQL text that creates, fills, empties and drops the writer's tables. The fixed
 * tables come out as whole scripts, put together by Zeilen from a schema prefix, a table name and
 * the index method of the database type. An object-type table is built from pieces instead:
 * Tabellenkopf opens the column list, columns and constraints are appended, Tabellenende closes
 * it, and index and key-row statements follow. Apart from the sequence definition, which the
 * metadata object supplies, the functions only join text and execute nothing.
 */
#include "sql/Tabellenanweisungen.h"

#include "Version.h"
#include "sql/DbMetadaten.h"
#include "sql/Speicheranweisungen.h"
#include "sql/Speichernamen.h"
#include "sql/SqlDialekt.h"
#include "sql/Viakat2Db.h"

namespace Verdil {

namespace N = Speichername;

namespace {

// The schema prefix: the stored schema and "." when there is one.
Text Schemapraefix(DbMetadaten const* metadaten)
{
    if (metadaten == nullptr)
        return Text();
    Text const schema = metadaten->getDbSchema();
    return schema.size() != 0 ? schema + Text(".") : Text();
}

// " USING btree" for the server dialect.
Text Btree(DbMetadaten const* metadaten)
{
    // The leading blank belongs to the result, so it can be joined directly behind the table name,
    // and an empty result still leaves a valid statement.
    return metadaten != nullptr && metadaten->GibDatenbankTyp() == db_server ? Text(" USING btree") : Text();
}

// The stem of constraint and index names: the table name with "." as "_".
Text Namensstamm(Text const& tabelle)
{
    // A dot in a constraint or index name would read as a schema separator: a.b becomes a_b.
    return tabelle.replace(Text("."), Text("_"));
}

Text Zeilen(std::initializer_list<Text> zeilen)
{
    Text text;
    bool erste = true;
    for (Text const& zeile : zeilen) {
        // The line feed goes before each line but the first, so the text ends without one.
        if (!erste)
            text += Text("\n");
        text += zeile;
        erste = false;
    }
    return text;
}

} // namespace

Text ErzeugeOidSequenzdefinition(DbMetadaten* metadaten, Text const& kodierung)
{
    return metadaten != nullptr ? metadaten->ErzeugeSequenzdefinition(kodierung) : Text();
}

Text ErzeugeKopfdatendefinition(DbMetadaten const* metadaten, Text const& kodierung)
{
    Text const p = Schemapraefix(metadaten), u = Btree(metadaten), t(N::kKopfdaten), s = Namensstamm(t);
    // foid is UNIQUE because the from/to table references it, and a foreign key needs a unique
    // target. The CHECK accepts an open end (NULL) and an end equal to the start.
    return Zeilen({Speicheranweisung::ClientEncoding(kodierung), Text("CREATE TABLE ") + p + t + Text(" ("),
                   Text("    foid bigint NOT NULL ,"), Text("    gueltigvon date NOT NULL ,"),
                   Text("    gueltigbis date NULL ,"), Text("    guid text NOT NULL ,"),
                   Text("    klassenname text NOT NULL ,"), Text("    fbversion text NOT NULL ,"),
                   Text("    origcrs text NOT NULL ,"), Text("    kategorie text NOT NULL ,"),
                   Text("    gesperrtdurch text NOT NULL ,"), Text("    auftrag int NULL ,"),
                   Text("    CONSTRAINT ") + s + Text("unique UNIQUE (foid),"),
                   Text("    CONSTRAINT ") + s +
                       Text("check CHECK ((gueltigbis IS NULL) OR (gueltigbis >= gueltigvon))"),
                   Text(");"),
                   Text("CREATE INDEX ") + s + Text("_foid_idx ON ") + p + t + u + Text(" (foid);")});
}

Text ErzeugeVonNachDefinition(DbMetadaten const* metadaten, Text const& kodierung)
{
    Text const p = Schemapraefix(metadaten), u = Btree(metadaten), v(N::kVonNach), s = Namensstamm(v),
               k(N::kKopfdaten);
    // Both foreign keys point to the head-data table, which must exist before this script runs.
    return Zeilen(
        {Speicheranweisung::ClientEncoding(kodierung), Text("CREATE TABLE ") + p + v + Text(" ("),
         Text("   von bigint NOT NULL ,"), Text("   nach bigint NOT NULL ,"),
         Text("   CONSTRAINT ") + s + Text("von_fk FOREIGN KEY (von) REFERENCES ") + p + k + Text(" (foid),"),
         Text("   CONSTRAINT ") + s + Text("nach_fk FOREIGN KEY (nach) REFERENCES ") + p + k +
             Text(" (foid)"),
         Text(");"), Text("CREATE INDEX ") + s + Text("von_fk ON ") + p + v + u + Text(" (von);"),
         Text("CREATE INDEX ") + s + Text("nach_fk ON ") + p + v + u + Text(" (nach);")});
}

Text ErzeugeZwischentabellendefinition(DbMetadaten const* metadaten, Version const* version,
                                       Text const& kodierung, Text& indizes, Text& entfernungen)
{
    Text const u = Btree(metadaten);
    // r is the name without schema, used for constraint and index names; q adds the schema and is
    // used where the table itself is addressed.
    Text const r = Text(N::kZwischentabelle) + GibVersionssuffix(metadaten, version);
    Text const q = Schemapraefix(metadaten) + r;
    // The indexes are returned apart from the table, so the caller decides when to create them.
    // They need the table to exist.
    indizes =
        Zeilen({Text("CREATE INDEX ") + r + Text("_id ON ") + q + u + Text(" (ROLE,ID,RID,SOURCE,TARGET);"),
                Text("CREATE INDEX ") + r + Text("_id_source ON ") + q + u + Text(" (ID,SOURCE);"),
                Text("CREATE INDEX zwtab_id ON ") + q + u + Text(" (ID);"),
                Text("CREATE INDEX zwtab_rid ON ") + q + u + Text(" (RID);")});
    // These names must match the ones in indizes; an index renamed only there would not be
    // dropped, and IF EXISTS would hide it.
    entfernungen = Zeilen({Text("DROP INDEX IF EXISTS ") + r + Text("_id;"),
                           Text("DROP INDEX IF EXISTS ") + r + Text("_id_source;"),
                           Text("DROP INDEX IF EXISTS zwtab_id;"), Text("DROP INDEX IF EXISTS zwtab_rid;")});
    // The key is the pair of oid and role, so one OID may occur once for each role.
    return Zeilen({Speicheranweisung::ClientEncoding(kodierung), Text("CREATE TABLE ") + q + Text(" ("),
                   Text("    OID text NOT NULL ,"), Text("    ROLE text NOT NULL ,"),
                   Text("    ID text NOT NULL ,"), Text("    RID text NOT NULL ,"),
                   Text("    SEQNR int NOT NULL ,"), Text("    SOURCE text NOT NULL ,"),
                   Text("    TARGET text NOT NULL ,"),
                   Text("    CONSTRAINT ") + r + Text("_pk PRIMARY KEY (oid, role)"), Text(");")});
}

namespace Speicheranweisung {

Text Tabellenkopf(Text const& kodierung, Text const& tabelle, bool schluesseltabelle)
{
    // The list is left open after the last column without a comma; that is why each following
    // piece starts with its own comma.
    Text text =
        ClientEncoding(kodierung) + Text("\nCREATE TABLE ") + tabelle + Text(" (\n    OID text NOT NULL");
    if (schluesseltabelle)
        text += Text(",\n    SCHEMA bool NOT NULL DEFAULT true");
    return text;
}

Text Spaltenzeile(Text const& spalte, Text const& typ, bool pflicht, Text const& vorgabe)
{
    // No blank is put between name and type, so typ has to begin with one.
    Text text = Text(",\n    ") + spalte + typ;
    // The word stands inside an SQL comment: a mandatory column is only marked as such and still
    // accepts NULL.
    if (pflicht)
        text += Text(" /*NOT*/");
    text += Text(" NULL");
    if (vorgabe.size() != 0)
        text += Text(" DEFAULT ") + vorgabe;
    return text;
}

Text Primaerschluessel(Text const& typ)
{
    // The suffix is added before quoting, so typ must come unquoted: haus gives "haus_pk".
    return Text(",\n    CONSTRAINT ") + GibSqlBezeichnerQuotiert(typ + Text("_pk")) +
        Text(" PRIMARY KEY (oid)");
}

Text Fremdschluessel(Text const& typ, Text const& nummer, Text const& spalte, Text const& ziel)
{
    // The number keeps several foreign keys of one type apart: haus and 3 give "haus_3_fk". Unlike
    // typ, spalte and ziel are inserted as they are and must be in database form.
    return Text(",\n    CONSTRAINT ") + GibSqlBezeichnerQuotiert(typ + Text("_") + nummer + Text("_fk")) +
        Text(" FOREIGN KEY (") + spalte + Text(")\n       REFERENCES ") + ziel + Text(" (oid)");
}

Text Tabellenende()
{
    return Text("\n);\n");
}

Text Spaltenindex(Text const& index, Text const& tabelle, Text const& btree, Text const& spalte)
{
    // Belongs after Tabellenende, as a statement of its own; btree is either empty or starts with
    // a blank.
    return Text("CREATE INDEX ") + GibSqlBezeichnerQuotiert(index) + Text(" ON ") + tabelle + btree +
        Text(" (") + spalte + Text(");\n");
}

Text Schluesselzeile(Text const& tabelle, Text const& spalte, Text const& oid, Text const& wert)
{
    // Works only on a table whose head was made with schluesseltabelle set, since it fills the
    // SCHEMA column.
    return Text("INSERT INTO ") + tabelle + Text("(OID, SCHEMA,") + spalte + Text(") VALUES (") + oid +
        Text(",true,") + wert + Text(");\n");
}

Text Schluesselwert(Text const& tabelle, Text const& spalte, Text const& wert, Text const& oid)
{
    // Extends a row that Schluesselzeile has inserted; run before it, the UPDATE finds no row and
    // changes nothing.
    return Text("UPDATE ") + tabelle + Text(" SET ") + spalte + Text("=") + wert + Text(" WHERE OID=") + oid +
        Text(";\n");
}

Text Tabellenleerung(Text const& tabelle)
{
    return Text("DELETE FROM ") + tabelle + Text(";");
}

Text Tabellenloeschung(Text const& tabelle, Text const& klausel)
{
    return Text("DROP TABLE ") + tabelle + klausel;
}

SqlAnweisung SpatialiteTabellenloeschung(Text const& tabelle)
{
    // The table name is an argument of an SQL function here, not part of the statement's grammar,
    // so it can be bound as a value.
    return SqlAnweisung(Text("SELECT DropTable(NULL, ?);")).BindeText(tabelle);
}

} // namespace Speicheranweisung

} // namespace Verdil
