#include "EnumeratorFunktionen.h"

#include "Enumerator.h"
#include "Version.h"
#include "VersionEnumerator.h"

namespace Verdil::StdC {

Version* NeueVersion(Enumerator const* enumerator)
{
    Version const* version = enumerator->GibObjekt<Version const*>();
    if (version == nullptr || dynamic_cast<Version::VersionEnumerator const*>(enumerator) != nullptr)
        return const_cast<Version*>(version);
    return version->Kopiere();
}

} // namespace Verdil::StdC
