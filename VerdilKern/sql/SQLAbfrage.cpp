/*
 * Supplies the query class's default for geometry, which is NULL, and free functions that accept a
 * null query, answering with an error state, a NULL or the bare message prefix.
 */
#include "sql/SQLAbfrage.h"

#include "sql/Speichermeldungen.h"

namespace Verdil {

SQLAbfrage::~SQLAbfrage() = default;

Text SQLAbfrage::LiesGeometrietext(int, bool& istNull) const
{
    istNull = true;
    return Text();
}

bool IstFehlerfrei(SQLAbfrage const* abfrage)
{
    // The null test must stay first, as it guards the member call.
    return abfrage != nullptr && abfrage->IstFehlerfrei();
}

bool IstFehlerhaft(SQLAbfrage const* abfrage)
{
    return !IstFehlerfrei(abfrage);
}

Text GibSQLiteMeldung(SQLAbfrage const* abfrage, Text const&)
{
    Text meldung(Speichermeldung::kSQLiteMeldung);
    if (abfrage != nullptr)
        meldung += abfrage->GibFehlertext();
    return meldung;
}

Text LiesSpalte(SQLAbfrage const* abfrage, int, int spalte, bool& istNull)
{
    if (abfrage == nullptr) {
        istNull = true;
        return Text();
    }
    return abfrage->LiesText(spalte, istNull);
}

} // namespace Verdil
