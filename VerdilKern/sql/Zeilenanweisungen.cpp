/*
 * Builds the SQL text for writing and deleting rows, without touching a connection or keeping
 * state. Functions returning Text leave the placeholders open, and the caller must bind them from
 * left to right; those returning SqlAnweisung have bound their values already. Geometrieausdruck
 * and Kennungsauswahl give fragments to be set into a row statement, where their placeholders
 * count along. Table names, column names and expressions go into the text as they are, so they
 * must arrive ready for SQL.
 */
#include "sql/Zeilenanweisungen.h"

#include "sql/Speichernamen.h"

namespace Verdil::Speicheranweisung {

namespace N = Speichername;

// For a table t with column a as "?" and g as "GeomFromEWKT(?)", the values part reads
// (?,?,GeomFromEWKT(?)): OID, a, g. The false of a key-table row is a literal and shifts no
// binding.
Text Objektzeile(Text const& tabelle, bool schluesselzeile, std::vector<Zeilenspalte> const& spalten)
{
    std::string namen = "INSERT INTO " + tabelle.AlsString() + " (" + N::kOidSpalte;
    std::string werte = ") VALUES (?";
    if (schluesselzeile) {
        namen += std::string(",") + N::kSchemaSpalte;
        werte += ",false";
    }
    for (Zeilenspalte const& spalte : spalten) {
        namen += "," + spalte.name.AlsString();
        werte += "," + spalte.ausdruck.AlsString();
    }
    return Text(namen + werte + ");");
}

// The OID is bound last here, but first in Objektzeile; two plain columns make three bindings,
// with the OID third.
Text Objektaenderung(Text const& tabelle, std::vector<Zeilenspalte> const& spalten)
{
    std::string text = "UPDATE " + tabelle.AlsString() + " SET ";
    bool erste = true;
    for (Zeilenspalte const& spalte : spalten) {
        if (!erste)
            text += ",";
        text += spalte.name.AlsString() + "=" + spalte.ausdruck.AlsString();
        erste = false;
    }
    // A row without columns still names its OID, so that the statement stays
    // valid: it changes nothing.
    if (erste)
        text += std::string(N::kOidSpalte) + "=" + N::kOidSpalte;
    return Text(text + " WHERE OID=?;");
}

Text Geometrieausdruck(Text const& praefix, Text const& umwandlung, bool transformieren, bool binaer)
{
    Text ausdruck = praefix + Text(binaer ? "GeomFromWKB(?,?)" : "GeomFromEWKT(?)");
    // The transformation wraps the reading function and the cast wraps both, so the target code is
    // bound after the geometry. With prefix ST_ and a cast f the result is
    // f(st_transform(ST_GeomFromEWKT(?),?)); in binary form three values are bound: bytes, their
    // code, target code.
    if (transformieren)
        ausdruck = Text("st_transform(") + ausdruck + Text(",?)");
    if (umwandlung.size() != 0)
        ausdruck = umwandlung + Text("(") + ausdruck + Text(")");
    return ausdruck;
}

Text Relationszeile(Text const& tabelle)
{
    return Text("INSERT INTO ") + tabelle +
        Text(" (OID,ROLE,ID,RID,SEQNR,SOURCE,TARGET) VALUES (?,?,?,?,?,?,?);");
}

// The number of bindings depends on the fragments: with a sub-select for datum and system and "?"
// for the point there are five, in the order number, datum key, coordinates, system key, point.
Text Positionszeile(Text const& tabelle, Text const& datum, Text const& system, Text const& punkt)
{
    return Text("INSERT INTO ") + tabelle + Text(" (OID,") + Text(N::kDpBezugssystem) + Text(",") +
        Text(N::kDpKoordinate) + Text(",") + Text(N::kDpKoordinatensystem) + Text(",") + Text(N::kDpPunkt) +
        Text(") VALUES (?,") + datum + Text(",?,") + system + Text(",") + punkt + Text(");");
}

// The parentheses let it stand as a single value; if no row has the key, that value is null.
Text Kennungsauswahl(Text const& tabelle)
{
    return Text("(SELECT OID FROM ") + tabelle + Text(" WHERE ") + Text(N::kKennung) + Text("=?)");
}

SqlAnweisung Kopfdatenzeile(Text const& tabelle, uint64_t foid, Text const& gueltigVon, Text const& guid,
                            Text const& klassenname, Text const& fbversion, Text const& origcrs,
                            Text const& kategorie, Text const& gesperrtDurch, int auftrag)
{
    return SqlAnweisung(Text("INSERT INTO ") + tabelle +
                        Text(" (foid,gueltigvon,guid,klassenname,fbversion,origcrs,kategorie,gesperrtdurch,"
                             "auftrag) VALUES (?,?,?,?,?,?,?,?,?);"))
        .BindeZahl(static_cast<int64_t>(foid))
        .BindeText(gueltigVon)
        .BindeText(guid)
        .BindeText(klassenname)
        .BindeText(fbversion)
        .BindeText(origcrs)
        .BindeText(kategorie)
        .BindeText(gesperrtDurch)
        .BindeZahl(auftrag);
}

// There is no WHERE, so each row of the table is raised. The statement returns no number; the new
// value has to be read separately.
SqlAnweisung OidErhoehung(Text const& tabelle)
{
    return SqlAnweisung(Text("UPDATE ") + tabelle + Text(" SET value = value + 1;"));
}

SqlAnweisung OidVorrat(Text const& tabelle, int64_t anzahl)
{
    return SqlAnweisung(Text("UPDATE ") + tabelle + Text(" SET value = value + ?;")).BindeZahl(anzahl);
}

SqlAnweisung OidSetzen(Text const& tabelle, int64_t wert)
{
    return SqlAnweisung(Text("UPDATE ") + tabelle + Text(" SET value = ?;")).BindeZahl(wert);
}

// The OID is bound twice to catch relations in which the object stands at either end.
SqlAnweisung RelationenLoeschen(Text const& tabelle, Text const& oid)
{
    return SqlAnweisung(Text("DELETE FROM ") + tabelle + Text(" WHERE id=? OR rid=?;"))
        .BindeText(oid)
        .BindeText(oid);
}

SqlAnweisung ObjektzeileLoeschen(Text const& tabelle, Text const& oid)
{
    return SqlAnweisung(Text("DELETE FROM ") + tabelle + Text(" WHERE oid=?;")).BindeText(oid);
}

SqlAnweisung KopfdatenLoeschen(Text const& tabelle, Text const& foid)
{
    return SqlAnweisung(Text("DELETE FROM ") + tabelle + Text(" WHERE foid=?;")).BindeText(foid);
}

SqlAnweisung ObjektzeileNachGuidLoeschen(Text const& tabelle, Text const& guid)
{
    return SqlAnweisung(Text("DELETE FROM ") + tabelle + Text(" WHERE ") + Text(N::kViakatId) + Text("=?;"))
        .BindeText(guid);
}

SqlAnweisung KopfdatenNachGuidLoeschen(Text const& tabelle, Text const& guid)
{
    return SqlAnweisung(Text("DELETE FROM ") + tabelle + Text(" WHERE guid=?;")).BindeText(guid);
}

} // namespace Verdil::Speicheranweisung
