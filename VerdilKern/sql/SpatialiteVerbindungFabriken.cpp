// The engines a SpatiaLite connection makes for the layers above it: the
// reader engine and the object identifier. Without them in the kernel, asking
// for one is refused with NichtImplementiert.

#include "sql/SpatialiteVerbindung.h"

#include "Ausnahmen.h"
#include "sql/SpatialiteIdentifizierer.h"
#include "sql/Speichermeldungen.h"

namespace Verdil {

Db2Viakat* SpatialiteVerbindung::ErzeugeDb2Viakat(DbMetadaten*, Text const&, bool)
{
    throw NichtImplementiert(Text(Speichermeldung::kKeinLeser), at_NichtImpl, mt_fehler, nullptr);
}

FoIdentifizierer* SpatialiteVerbindung::ErzeugeIdentifizierer(DbMetadaten* metadaten, Fachobjekt* objekt,
                                                              Text const& tabelle, bool suchen, bool mitGuid,
                                                              Text const& kodierung)
{
    return new SpatialiteIdentifizierer(this, metadaten, objekt, tabelle, suchen, mitGuid, kodierung);
}

} // namespace Verdil
