#pragma once
// Every statement of the writer that writes or deletes rows: the row of a
// domain object, its relation rows and the row of a direct position, the
// head-data row, the next object number, and the deletions of stored objects.
// Names come in already in their database form; every value is bound, so that
// nothing read from a dataset or a database changes what a statement does.

#include "Text.h"
#include "VerdilExport.h"
#include "sql/SqlAnweisung.h"

#include <cstdint>
#include <vector>

VERDIL_PRIVAT_BEGINN

namespace Verdil::Speicheranweisung {

// One column of an object row: its name and the expression its value is bound
// into ("?", or a function around it).
struct Zeilenspalte {
    Text name;
    Text ausdruck;
};

// "INSERT INTO" the table, the OID first (bound), then for a new key-table row
// SCHEMA as false, then the columns.
VERDIL_EXPORT Text Objektzeile(Text const& tabelle, bool schluesselzeile,
                               std::vector<Zeilenspalte> const& spalten);
// "UPDATE" the table's columns of the row whose OID is bound last.
VERDIL_EXPORT Text Objektaenderung(Text const& tabelle, std::vector<Zeilenspalte> const& spalten);
// The expression of a geometry value from its extended well-known text: F the
// prefix of the functions ("ST_" for the server dialect), the cast to two or
// three dimensions (empty for none), and the transformation into the code when
// it is not 0 (the code is then bound after the text). binaer takes the
// well-known binary and its code instead of the text, both bound.
VERDIL_EXPORT Text Geometrieausdruck(Text const& praefix, Text const& umwandlung, bool transformieren,
                                     bool binaer = false);

// One relation row; bound in the order OID, ROLE, ID, RID, SEQNR, SOURCE,
// TARGET.
VERDIL_EXPORT Text Relationszeile(Text const& tabelle);
// The row of a direct position: its number, the datum, the coordinate triple
// and the coordinate system, and the point. The datum and the system are a
// value, a sub-select of the key table's OID by its key, or null; the point is
// an expression or null.
VERDIL_EXPORT Text Positionszeile(Text const& tabelle, Text const& datum, Text const& system,
                                  Text const& punkt);
// The sub-select of the OID of a key-table row by its "Kennung" (bound).
VERDIL_EXPORT Text Kennungsauswahl(Text const& tabelle);

// The head-data row of a new object.
VERDIL_EXPORT SqlAnweisung Kopfdatenzeile(Text const& tabelle, uint64_t foid, Text const& gueltigVon,
                                          Text const& guid, Text const& klassenname, Text const& fbversion,
                                          Text const& origcrs, Text const& kategorie,
                                          Text const& gesperrtDurch, int auftrag);
// The next number of the object-number sequence, a block of numbers, and the
// sequence set to a number.
VERDIL_EXPORT SqlAnweisung OidErhoehung(Text const& tabelle);
VERDIL_EXPORT SqlAnweisung OidVorrat(Text const& tabelle, int64_t anzahl);
VERDIL_EXPORT SqlAnweisung OidSetzen(Text const& tabelle, int64_t wert);

// Deletions of stored objects.
VERDIL_EXPORT SqlAnweisung RelationenLoeschen(Text const& tabelle, Text const& oid);
VERDIL_EXPORT SqlAnweisung ObjektzeileLoeschen(Text const& tabelle, Text const& oid);
VERDIL_EXPORT SqlAnweisung KopfdatenLoeschen(Text const& tabelle, Text const& foid);
VERDIL_EXPORT SqlAnweisung ObjektzeileNachGuidLoeschen(Text const& tabelle, Text const& guid);
VERDIL_EXPORT SqlAnweisung KopfdatenNachGuidLoeschen(Text const& tabelle, Text const& guid);

} // namespace Verdil::Speicheranweisung

VERDIL_PRIVAT_ENDE
