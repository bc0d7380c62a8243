/*
 * Puts together SQL texts and runs none of them. Table names, column names and conditions are
 * joined in as they come, so the caller must hand them over ready for SQL; Literale is the one
 * place that turns values into literals. Functions returning SqlAnweisung carry their values as
 * bound parameters instead. Where a head-data table can be named, an empty kopfdaten selects a
 * form without the join that keeps the number of columns, so a reader can use the same column
 * positions for both.
 */
#include "sql/Leseanweisungen.h"

#include "AlsText.h"
#include "sql/Speichernamen.h"
#include "sql/SqlDialekt.h"

namespace Verdil::Leseanweisung {

namespace {

// The comma goes before each element but the first, so none is left over at the end: a and b give
// 'a','b'. Callers add the parentheses themselves.
template <class Behaelter>
Text Literale(Behaelter const& werte)
{
    Text text;
    bool erstes = true;
    for (Text const& wert : werte) {
        if (!erstes)
            text += Text(",");
        text += GibSqlLiteral(wert);
        erstes = false;
    }
    return text;
}

} // namespace

// The leading blank lets the result follow a table name directly: Objektzeilen with *, t and the
// condition for '7' gives SELECT * FROM t where oid in ('7');
Text OidBedingung(Text const& ausdruck, bool weitere)
{
    return Text(weitere ? " and oid in (" : " where oid in (") + ausdruck + Text(")");
}

Text Literalliste(Menge<Text> const& werte)
{
    return Literale(werte);
}

Text Literalliste(Liste<Text> const& werte)
{
    return Literale(werte);
}

Text Objektzaehlung(Text const& tabelle, Text const& bedingungen)
{
    return Text("SELECT count(*) from ") + tabelle + bedingungen + Text(";");
}

// The limit stands after the conditions, so bedingungen must be empty or begin with a blank and
// must not end the statement itself.
Text Spaltenprobe(Text const& tabelle, Text const& bedingungen)
{
    return Text("SELECT * FROM ") + tabelle + bedingungen + Text(" LIMIT 1;");
}

Text Objektzeilen(Text const& auswahl, Text const& tabelle, Text const& bedingungen)
{
    return Text("SELECT ") + auswahl + Text(" FROM ") + tabelle + bedingungen + Text(";");
}

Text Geometrieauswahl(Text const& spalte, Text const& alias)
{
    return alias.size() != 0 ? spalte + Text(" AS ") + alias : spalte;
}

Text RelationenZuZielen(Text const& tabelle, Text const& kopfdaten, Text const& literale)
{
    if (kopfdaten.size() == 0)
        return Text("SELECT oid, rid, id, source, target, role, NULL FROM ") + tabelle + Text(" WHERE rid IN (") +
            literale + Text(");");
    // The outer join keeps a relation row whose rid has no head-data row; its guid is then NULL.
    // The cast lets the textual rid meet the numeric foid.
    return Text("SELECT z.oid, z.rid, z.id, z.source, z.target, z.role, k.guid FROM ") + tabelle +
        Text(" z LEFT OUTER JOIN ") + kopfdaten +
        Text(" k ON k.foid = CAST(z.rid AS bigint) WHERE z.rid IN (") + literale + Text(");");
}

Text Spaltenwerte(Text const& tabelle, Text const& spalte)
{
    return Text("SELECT oid, ") + spalte + Text(" FROM ") + tabelle + Text(" WHERE ") + spalte +
        Text(" IS NOT NULL;");
}

Text EigeneSchluessel(Text const& tabelle)
{
    // A row whose schema column is NULL is not selected either, since NOT NULL is again NULL in
    // SQL.
    return Text("SELECT ") + GibSqlBezeichnerQuotiert(Text(Speichername::kOidSpalte)) + Text(" FROM ") + tabelle +
        Text(" WHERE NOT ") + GibSqlBezeichnerQuotiert(Text(Speichername::kSchemaSpalte)) + Text(";");
}

SqlAnweisung Relationsziel(Text const& tabelle, Text const& rid)
{
    return SqlAnweisung(Text("SELECT 1 FROM ") + tabelle + Text(" WHERE rid = ? LIMIT 1;")).BindeText(rid);
}

SqlAnweisung Relationen(Text const& tabelle, Text const& kopfdaten, Text const& oid, Text const& objektart)
{
    // The two BindeText calls follow the order of the question marks. Only the column side is
    // lowered, so objektart must arrive in lower case or no row matches.
    if (kopfdaten.size() == 0)
        return SqlAnweisung(Text("SELECT role, rid, seqnr, source, target, id, oid FROM ") + tabelle +
                            Text(" WHERE id = ? AND lower(source) = ? ORDER BY seqnr;"))
            .BindeText(oid)
            .BindeText(objektart);
    return SqlAnweisung(Text("SELECT z.role, z.rid, z.seqnr, z.source, z.target, k.guid, z.oid FROM ") + tabelle +
                        Text(" z LEFT OUTER JOIN ") + kopfdaten +
                        Text(" k ON k.foid = CAST(z.rid AS bigint) WHERE z.id = ? AND lower(z.source) = ? "
                             "ORDER BY z.seqnr;"))
        .BindeText(oid)
        .BindeText(objektart);
}

Text AlleRelationen(Text const& tabelle, Text const& kopfdaten)
{
    // Here the sixth column is NULL without kopfdaten, not the id as in Relationen; the id has the
    // seventh column in both forms.
    if (kopfdaten.size() == 0)
        return Text("SELECT role, rid, seqnr, source, target, NULL, id, oid, lower(source) FROM ") + tabelle +
            Text(";");
    return Text("SELECT z.role, z.rid, z.seqnr, z.source, z.target, k.guid, z.id, z.oid, lower(z.source) FROM ") +
        tabelle + Text(" z LEFT OUTER JOIN ") + kopfdaten + Text(" k ON k.foid = CAST(z.rid AS bigint);");
}

Text OidsZuKennungen(Text const& tabelle, Text const& literale, long long grenze)
{
    Text text = Text("SELECT oid FROM ") + tabelle + Text(" WHERE viakat_id IN (") + literale + Text(")");
    // A grenze of 0 is a real limit and yields no row. The text has no closing semicolon, so it
    // can also stand inside the parentheses of OidBedingung.
    if (grenze >= 0)
        text += Text(" LIMIT ") + AlsText(grenze);
    return text;
}

} // namespace Verdil::Leseanweisung
