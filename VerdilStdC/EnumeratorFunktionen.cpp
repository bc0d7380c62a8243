/*
 * Gives an enumerator's current version or geometry, copied unless a dedicated version or geometry
 * enumerator supplied it; null passes through.
 */
#include "EnumeratorFunktionen.h"

#include "Enumerator.h"
#include "Geometrie.h"
#include "GeometrieEnumerator.h"
#include "Version.h"
#include "VersionEnumerator.h"

namespace Verdil::StdC {

Version* NeueVersion(Enumerator const* enumerator)
{
    Version const* version = enumerator->GibObjekt<Version const*>();
    // A version enumerator's result is already new, so another copy would leak the first; null
    // must leave before Kopiere.
    if (version == nullptr || dynamic_cast<Version::VersionEnumerator const*>(enumerator) != nullptr)
        return const_cast<Version*>(version);
    return version->Kopiere();
}

Geometrie* NeueGeometrie(Enumerator const* enumerator)
{
    Geometrie* geometrie = enumerator->GibObjekt<Geometrie*>();
    if (geometrie == nullptr || dynamic_cast<GeometrieEnumerator const*>(enumerator) != nullptr)
        return geometrie;
    return geometrie->Kopiere();
}

} // namespace Verdil::StdC
