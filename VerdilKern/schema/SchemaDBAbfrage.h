#pragma once
// One statement on the schema database, the common pattern of every query of the
// adapter: prepared when made, finalized when it goes (also when an error leaves
// the reading loop), rows read with typed column access. Texts come out
// converted from UTF-8 into the kernel's 8-bit form; names are bound as
// parameters, converted to UTF-8, never spliced into the statement.

#include "Text.h"
#include "VerdilExport.h"

#include <sqlite3.h>

#include <string>

VERDIL_PRIVAT_BEGINN

namespace Verdil {

class SchemaDBAbfrage {
public:
    // Prepares the statement; throws AbbruchFehler "SQL-Abfrage kann nicht
    // initialisiert werden." with the database's name and SQLite's text when
    // that fails.
    SchemaDBAbfrage(sqlite3* verbindung, std::string const& sql);
    ~SchemaDBAbfrage();
    SchemaDBAbfrage(SchemaDBAbfrage const&) = delete;
    SchemaDBAbfrage& operator=(SchemaDBAbfrage const&) = delete;

    // A statement that may fail to prepare (an older database without a table
    // or column): false instead of the error, and the statement stays empty.
    static bool Versuche(sqlite3* verbindung, std::string const& sql, SchemaDBAbfrage*& abfrage);

    // Binds a text parameter (1-based), converted to UTF-8.
    void BindeText(int nummer, Text const& text);

    // The next row: true while there is one. A step that ends in an error (a
    // damaged file, a busy database) throws AbbruchFehler rather than passing
    // for the end of the rows.
    bool Zeile();
    // The number of columns of the current row.
    int Spaltenzahl() const;

    // Storage classes of a column of the current row. A text whose pointer is
    // null counts as NULL.
    bool IstGanz(int spalte) const;
    bool IstText(int spalte) const;
    bool IstNull(int spalte) const;
    int Ganz(int spalte) const;
    // The text converted from UTF-8; FehlerLesen for malformed UTF-8.
    Text GibText(int spalte) const;

private:
    explicit SchemaDBAbfrage(sqlite3* verbindung);

    sqlite3* m_pVerbindung;
    sqlite3_stmt* m_pAbfrage;
};

} // namespace Verdil

VERDIL_PRIVAT_ENDE
