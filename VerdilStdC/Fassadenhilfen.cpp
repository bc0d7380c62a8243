/*
 * Converts kernel objects into the handles both facades give out and settles who owns what an
 * enumerator yields. Domain objects found by number or named by an exception go through HandleVon,
 * so one object gets the same handle by either path. Where a domain object may leave memory, its
 * lines are read early or it is pinned.
 */
#include "Fassadenhilfen.h"

#include "Ausnahme.h"
#include "Ausnahmen.h"
#include "Eigenschaft.h"
#include "Enumerator.h"
#include "Fachmodell.h"
#include "Fachobjekt.h"
#include "Geometrie.h"
#include "GeometrieEnumerator.h"
#include "ObjektVertreter.h"
#include "Version.h"
#include "VersionEnumerator.h"
#include "XMLAusgabeGenerator.h"
#include "structured_exception.h"

namespace Verdil::Fassade {

Version* NeueVersion(Enumerator const* enumerator)
{
    Version const* version = enumerator->GibObjekt<Version const*>();
    if (version == nullptr || dynamic_cast<Version::VersionEnumerator const*>(enumerator) != nullptr)
        return const_cast<Version*>(version);
    return version->Kopiere();
}

Geometrie* LeiheGeometrie(Enumerator const* enumerator)
{
    if (auto const* teile = dynamic_cast<GeometrieEnumerator const*>(enumerator))
        return teile->LeiheObjekt();
    return enumerator->GibObjekt<Geometrie*>();
}

Eigenschaft const* EigenschaftOderNull(Text const& name, Objektart const* art, Version const* version)
{
    try {
        return Eigenschaft::Gib(name, art, version);
    } catch (EigenschaftFehlt const&) {
        return nullptr;
    }
}

Fachmodell* GibFachmodell(Text const& name)
{
    Version::LazyInit();
    return Fachmodell::Gib(name);
}

void* HandleVon(Fachobjekt const* objekt)
{
    if (objekt == nullptr)
        return nullptr;
    if (uintptr_t const handle = objekt->GibHandle())
        return reinterpret_cast<void*>(handle);
    // The cast to VerdilObjekt comes before the one to void, because a handle given back is cast
    // from void straight to VerdilObjekt.
    return const_cast<VerdilObjekt*>(static_cast<VerdilObjekt const*>(objekt));
}

void* SucheHandle(unsigned long long nummer)
{
    VerdilObjekt* gefunden = VerdilObjekt::SucheIdentifizierer(nummer);
    if (gefunden == nullptr)
        return nullptr;
    // An exception's handle is the address of its structured_exception part, which can differ from
    // the VerdilObjekt address found here, hence the cast through Ausnahme.
    if (VerdilObjekt::IstAusnahme(gefunden))
        return static_cast<structured_exception*>(dynamic_cast<Ausnahme*>(gefunden));
    // The proxy's own address would be a second handle for the same domain object.
    if (auto* vertreter = dynamic_cast<ObjektVertreter*>(gefunden))
        return HandleVon(static_cast<Fachobjekt*>(*vertreter));
    return gefunden;
}

void* GenanntesObjekt(Ausnahme const* ausnahme)
{
    VerdilObjekt* objekt = ausnahme->GibObjekt();
    // An address is read only while it is a live object's; its domain object
    // may have been swapped out since the failure.
    if (objekt == nullptr || IstFachobjekthandle(objekt) || !VerdilObjekt::IstLebend(objekt))
        return objekt;
    if (auto const* fachobjekt = dynamic_cast<Fachobjekt const*>(objekt))
        return HandleVon(fachobjekt);
    return objekt;
}

Enumerator* Beschreibung(VerdilObjekt* objekt)
{
    Enumerator* zeilen = VerdilObjekt::GibEnumerator(objekt);
    if (dynamic_cast<Fachobjekt*>(objekt) != nullptr) {
        try {
            // Called for its effect, the reading of the lines; the answer is dropped.
            zeilen->IstBeendet();
        } catch (...) {
            // The caller never receives the enumerator when reading throws, so it is freed here.
            zeilen->Vernichte();
            throw;
        }
    }
    return zeilen;
}

void EntladeObjekt(XMLAusgabeGenerator* generator, Fachobjekt* objekt, bool vernichten)
{
    if (vernichten) {
        generator->Entlade(objekt, true);
        return;
    }
    // Reached only when the object is kept; the pin holds until the write has returned or thrown.
    FixMe pin(objekt);
    generator->Entlade(objekt, false);
}

} // namespace Verdil::Fassade
