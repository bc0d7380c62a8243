// The engines a SpatiaLite connection makes for the layers above it: the
// reader engine and the object identifier. Without the identifier in the
// kernel, asking for one is refused with NichtImplementiert.

#include "sql/SpatialiteVerbindung.h"

#include "Ausnahmen.h"
#include "sql/Spatialite2Viakat.h"
#include "sql/Speichermeldungen.h"

namespace Verdil {

Db2Viakat* SpatialiteVerbindung::ErzeugeDb2Viakat(DbMetadaten* metadaten, Text const& kodierung, bool schalter)
{
    return new Spatialite2Viakat(metadaten, kodierung, schalter);
}

FoIdentifizierer* SpatialiteVerbindung::ErzeugeIdentifizierer(DbMetadaten*, Fachobjekt*, Text const&, bool,
                                                              bool, Text const&)
{
    throw NichtImplementiert(Text(Speichermeldung::kKeinIdentifizierer), at_NichtImpl, mt_fehler, nullptr);
}

} // namespace Verdil
