/*
 * Builds the writer's SELECT statements, joining table names into the text and binding values to
 * the question marks. The functions are independent and only assemble; running the statement is
 * left to the caller. Table names must therefore arrive ready for use in SQL.
 */
#include "sql/Suchanweisungen.h"

#include "sql/Speichernamen.h"

namespace Verdil::Speicheranweisung {

namespace N = Speichername;

SqlAnweisung OidsDerTabelle(Text const& tabelle)
{
    return SqlAnweisung(Text("SELECT oid FROM ") + tabelle + Text(";"));
}

SqlAnweisung ObjektZaehlung(Text const& tabelle, Text const& oid)
{
    return SqlAnweisung(Text("SELECT COUNT(*) FROM ") + tabelle + Text(" WHERE OID=?;")).BindeText(oid);
}

Text EintragSuche(Text const& tabelle, Text const& bedingungen)
{
    // Returns bare text because the number of conditions varies; the caller binds their values. No
    // WHERE is added here, so bedingungen has to bring it along.
    return Text("SELECT oid FROM ") + tabelle + Text(" ") + bedingungen;
}

SqlAnweisung Zeilenzahl(Text const& tabelle)
{
    return SqlAnweisung(Text("SELECT COUNT(*) FROM ") + tabelle + Text(";"));
}

SqlAnweisung RelationsZaehlung(Text const& tabelle, Text const& quelle, Text const& ziel, Text const& rolle,
                               Text const& id, Text const& rid)
{
    // The bind calls follow the order of the question marks; a new condition needs its value at
    // the same position.
    return SqlAnweisung(Text("SELECT COUNT(OID) FROM ") + tabelle +
                        Text(" WHERE SOURCE=? AND TARGET=? AND ROLE=? AND ID=? AND RID=?"))
        .BindeText(quelle)
        .BindeText(ziel)
        .BindeText(rolle)
        .BindeText(id)
        .BindeText(rid);
}

SqlAnweisung Relationsziele(Text const& tabelle, Text const& id, Text const& quelle, Text const& rolle)
{
    // Only the column is lowered, not the bound value: quelle must already be in lower case or no
    // row matches.
    return SqlAnweisung(Text("SELECT rid FROM ") + tabelle +
                        Text(" WHERE id=? AND lower(source)=? AND role=? ORDER BY seqnr"))
        .BindeText(id)
        .BindeText(quelle)
        .BindeText(rolle);
}

SqlAnweisung OidsDerGuid(Text const& tabelle, Text const& guid)
{
    return SqlAnweisung(Text("SELECT oid FROM ") + tabelle + Text(" WHERE ") + Text(N::kViakatId) +
                        Text("=?;"))
        .BindeText(guid);
}

SqlAnweisung OidWert(Text const& tabelle)
{
    return SqlAnweisung(Text("SELECT value FROM ") + tabelle + Text(";"));
}

} // namespace Verdil::Speicheranweisung
