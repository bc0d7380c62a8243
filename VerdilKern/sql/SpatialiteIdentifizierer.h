#pragma once
// The object identifier of SpatiaLite databases: the three queries of
// FoIdentifizierer against SQLite (stored numbers of a GUID, relation targets,
// the next number of the sequence). Made by SpatialiteVerbindung's
// ErzeugeIdentifizierer; its constructor settles the number. The connection is
// not kept: each query gets it.

#include "VerdilExport.h"
#include "sql/FoIdentifizierer.h"

namespace Verdil {
class SpatialiteVerbindung;
} // namespace Verdil

VERDIL_PRIVAT_BEGINN

namespace Verdil {

class VERDIL_EXPORT SpatialiteIdentifizierer final : public FoIdentifizierer {
public:
    SpatialiteIdentifizierer(SpatialiteVerbindung* verbindung, DbMetadaten* metadaten, Fachobjekt* objekt,
                             Text const& tabelle, bool suchen, bool mitGuid, Text const& kodierung);

    bool GibRelationsziele(SQLVerbindung* verbindung, Text const& kodierung, Text const& id,
                           Text const& rolle, Text const& quellart, Text const& zielart) override;
    std::vector<OidEintrag> GibOid(SQLVerbindung* verbindung, Text const& tabelle, Text const& guid,
                                   bool suchen) override;
    int64_t GibNeueOid(SQLVerbindung* verbindung, DbMetadaten* metadaten) override;
};

} // namespace Verdil

VERDIL_PRIVAT_ENDE
