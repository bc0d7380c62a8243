#pragma once
// The rows of one query, as a connection's DatenLesen hands them out: readers
// step it and read its columns through this interface and never see the
// database's own statement type, so that another kind of database can stand
// behind a connection. The query belongs to the connection that made it and
// ends with the connection's next statement operation or its BeendeAbfrage.
//
// Around it, the free operations the storage readers use: the error tests, the
// error text of messages and the reading of one column as a text.

#include "Text.h"
#include "VerdilExport.h"
#include "VerdilRoot.h"

#include <cstdint>

VERDIL_PRIVAT_BEGINN

namespace Verdil {

class VERDIL_EXPORT SQLAbfrage : public VerdilRoot {
public:
    // Storage class of a column of the current row (SQLite's numbering).
    enum eSpeicherklasse : int { sk_ganzzahl = 1, sk_dezimal = 2, sk_text = 3, sk_binaer = 4, sk_null = 5 };

    virtual ~SQLAbfrage();

    // Steps to the next row: true while a row is ready. False at the end and
    // after an error, which IstFehlerfrei then tells.
    virtual bool Schritt() = 0;
    // Prepared, and no step has failed.
    virtual bool IstFehlerfrei() const = 0;
    // The database's text of the failure (its own words, without a prefix).
    virtual Text GibFehlertext() const = 0;

    // The shape of the result: column count and names (in the kernel's form).
    virtual int GibSpaltenanzahl() const = 0;
    virtual Text GibSpaltenname(int spalte) const = 0;

    // The columns of the current row, 0-based. A column outside the row reads
    // as NULL.
    virtual eSpeicherklasse GibSpeicherklasse(int spalte) const = 0;
    // The column's text converted into the kernel's form; istNull tells NULL
    // apart from an empty text (both give an empty text).
    virtual Text LiesText(int spalte, bool& istNull) const = 0;
    virtual int LiesGanzzahl(int spalte) const = 0;
    virtual int64_t LiesGanzzahl64(int spalte) const = 0;
    virtual double LiesDezimal(int spalte) const = 0;
    // The bytes of a column and their number; null for NULL. Valid until the
    // next step.
    virtual unsigned char const* LiesBytes(int spalte, uint32_t& laenge) const = 0;
    // The database's extended well-known text of the geometry the column
    // holds (SpatiaLite's AsEWKT); istNull when it gives none, as for a value
    // that is no geometry. The base knows no geometry: none.
    virtual Text LiesGeometrietext(int spalte, bool& istNull) const;

protected:
    SQLAbfrage() = default;
    SQLAbfrage(SQLAbfrage const&) = delete;
    SQLAbfrage& operator=(SQLAbfrage const&) = delete;
};

// Not null and free of errors; IstFehlerhaft is its negation.
VERDIL_EXPORT bool IstFehlerfrei(SQLAbfrage const* abfrage);
VERDIL_EXPORT bool IstFehlerhaft(SQLAbfrage const* abfrage);
// "SQLite-Meldung: " and the query's failure text (empty text for null). The
// statement is accepted for the callers' sake and not used.
VERDIL_EXPORT Text GibSQLiteMeldung(SQLAbfrage const* abfrage, Text const& anweisung = Text());
// The column of the current row as a text; NULL (and a null query) give an
// empty text with istNull set. The row number is accepted and not used.
VERDIL_EXPORT Text LiesSpalte(SQLAbfrage const* abfrage, int zeile, int spalte, bool& istNull);

} // namespace Verdil

VERDIL_PRIVAT_ENDE
