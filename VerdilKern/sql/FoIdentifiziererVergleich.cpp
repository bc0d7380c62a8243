// The comparison of an object with the one stored under its GUID.

#include "sql/FoIdentifizierer.h"

namespace Verdil {

bool FoIdentifizierer::VergleicheGespeichertes(SQLVerbindung*, DbMetadaten*, Text const&)
{
    return false;
}

} // namespace Verdil
