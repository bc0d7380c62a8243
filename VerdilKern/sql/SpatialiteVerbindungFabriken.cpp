// The engines a SpatiaLite connection makes for the layers above it: the
// reader engine and the object identifier.

#include "sql/SpatialiteVerbindung.h"

#include "sql/Spatialite2Viakat.h"
#include "sql/SpatialiteIdentifizierer.h"

namespace Verdil {

Db2Viakat* SpatialiteVerbindung::ErzeugeDb2Viakat(DbMetadaten* metadaten, Text const& kodierung, bool schalter)
{
    return new Spatialite2Viakat(metadaten, kodierung, schalter);
}

FoIdentifizierer* SpatialiteVerbindung::ErzeugeIdentifizierer(DbMetadaten* metadaten, Fachobjekt* objekt,
                                                              Text const& tabelle, bool suchen, bool mitGuid,
                                                              Text const& kodierung)
{
    return new SpatialiteIdentifizierer(this, metadaten, objekt, tabelle, suchen, mitGuid, kodierung);
}

} // namespace Verdil
