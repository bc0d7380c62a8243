#pragma once
// The rows of a query on a SQLite handle: the connection's current statement
// behind the SQLAbfrage interface. Made once per connection and reused for each
// query; a statement from the handle's store is reset when the query ends,
// every other one finalised. Part of the connection: nothing else sees it.

#include "Text.h"
#include "VerdilExport.h"
#include "sql/SQLAbfrage.h"

#include <cstddef>
#include <string>

struct sqlite3_stmt;

VERDIL_PRIVAT_BEGINN

namespace Verdil {

class SpatialiteAbfrage final : public SQLAbfrage {
public:
    SpatialiteAbfrage() = default;
    ~SpatialiteAbfrage() override;

    // Takes the statement as the current one (null allowed); gespeichert: the
    // handle's store owns it.
    void Setze(sqlite3_stmt* anweisung, bool gespeichert);
    // Resets or finalises the current statement and forgets it.
    void Beende();
    sqlite3_stmt* GibAnweisung() const { return m_pAnweisung; }

    bool Schritt() override;
    bool IstFehlerfrei() const override;
    Text GibFehlertext() const override;
    int GibSpaltenanzahl() const override;
    Text GibSpaltenname(int spalte) const override;
    eSpeicherklasse GibSpeicherklasse(int spalte) const override;
    Text LiesText(int spalte, bool& istNull) const override;
    int LiesGanzzahl(int spalte) const override;
    int64_t LiesGanzzahl64(int spalte) const override;
    double LiesDezimal(int spalte) const override;
    unsigned char const* LiesBytes(int spalte, uint32_t& laenge) const override;
    // Asks SpatiaLite on the statement's handle, beside the running statement.
    Text LiesGeometrietext(int spalte, bool& istNull) const override;

private:
    bool IstSpalte(int spalte) const;

    sqlite3_stmt* m_pAnweisung = nullptr;
    bool m_bGespeichert = false;
    // The result of the last step (SQLite's code; 0 before the first).
    int m_nSchritt = 0;
};

// A text from SQLite in the kernel's form: UTF-8 is converted, bytes that are
// no UTF-8 (written by another program) are taken as they are.
VERDIL_EXPORT Text TextAusSQLite(char const* zeichen, std::size_t laenge);
// A value text in the form SQLite stores: UTF-8.
std::string TextFuerSQLite(Text const& text);

} // namespace Verdil

VERDIL_PRIVAT_ENDE
