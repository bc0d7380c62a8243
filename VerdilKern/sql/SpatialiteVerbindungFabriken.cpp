// The engines a SpatiaLite connection makes for the layers above it: the
// reader engine and the object identifier. Without them in the kernel, asking
// for one is refused with NichtImplementiert.

#include "sql/SpatialiteVerbindung.h"

#include "Ausnahmen.h"
#include "sql/Speichermeldungen.h"

namespace Verdil {

Db2Viakat* SpatialiteVerbindung::ErzeugeDb2Viakat(DbMetadaten*, Text const&, bool)
{
    throw NichtImplementiert(Text(Speichermeldung::kKeinLeser), at_NichtImpl, mt_fehler, nullptr);
}

FoIdentifizierer* SpatialiteVerbindung::ErzeugeIdentifizierer(DbMetadaten*, Fachobjekt*, Text const&, bool,
                                                              bool, Text const&)
{
    throw NichtImplementiert(Text(Speichermeldung::kKeinIdentifizierer), at_NichtImpl, mt_fehler, nullptr);
}

} // namespace Verdil
