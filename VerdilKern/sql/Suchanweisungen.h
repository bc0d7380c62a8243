#pragma once
// Every query of the writer: the lookups of objects, key-table entries,
// relations and row counts before writing, and the queries of the object
// identifiers (stored numbers of a GUID, relation targets, the sequence). Names
// come in already in their database form; every value is bound.

#include "Text.h"
#include "VerdilExport.h"
#include "sql/SqlAnweisung.h"

VERDIL_PRIVAT_BEGINN

namespace Verdil::Speicheranweisung {

// Every OID of a table.
VERDIL_EXPORT SqlAnweisung OidsDerTabelle(Text const& tabelle);
// The number of rows with the OID.
VERDIL_EXPORT SqlAnweisung ObjektZaehlung(Text const& tabelle, Text const& oid);
// The OIDs of the rows whose columns hold the values bound afterwards, in the
// order of the conditions (each "(name=?)").
VERDIL_EXPORT Text EintragSuche(Text const& tabelle, Text const& bedingungen);
// The number of rows of a table.
VERDIL_EXPORT SqlAnweisung Zeilenzahl(Text const& tabelle);
// The number of relation rows of one reference.
VERDIL_EXPORT SqlAnweisung RelationsZaehlung(Text const& tabelle, Text const& quelle, Text const& ziel,
                                             Text const& rolle, Text const& id, Text const& rid);
// The targets of a role of an object, in their order.
VERDIL_EXPORT SqlAnweisung Relationsziele(Text const& tabelle, Text const& id, Text const& quelle,
                                          Text const& rolle);
// The numbers of the rows of a table stored under a GUID.
VERDIL_EXPORT SqlAnweisung OidsDerGuid(Text const& tabelle, Text const& guid);
// The value of the object-number sequence.
VERDIL_EXPORT SqlAnweisung OidWert(Text const& tabelle);

} // namespace Verdil::Speicheranweisung

VERDIL_PRIVAT_ENDE
