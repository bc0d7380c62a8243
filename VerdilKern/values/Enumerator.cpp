#include "Enumerator.h"

#include "AnyEnumerator.h"
#include "Ausnahmen.h"
#include "GeometrieEnumerator.h"
#include "TextEnumerator.h"
#include "values/AnyTypeIntern.h"
#include "values/Wertmeldungen.h"

namespace Verdil {

Enumerator::Enumerator() = default;

// A copy is a new kernel object of its own.
Enumerator::Enumerator(Enumerator const&)
    : VerdilObjekt()
{
}

Enumerator& Enumerator::operator=(Enumerator const&)
{
    return *this;
}

Enumerator::~Enumerator() = default;

template <class T>
T Enumerator::GibObjekt() const
{
    // The kind names the class; the run-time test makes sure the object is one.
    // The enumerators of the schema, dataset and profile classes join here with
    // their kinds.
    switch (GibEnumeratorTyp()) {
    case et_text:
        if (auto const* e = dynamic_cast<TextEnumerator const*>(this))
            return e->GibObjekt<T>();
        break;
    case et_geometrie:
        if (auto const* e = dynamic_cast<GeometrieEnumerator const*>(this))
            return e->GibObjekt<T>();
        break;
    case et_any:
    case et_anygeometrie:
        if (auto const* e = dynamic_cast<AnyType::AnyEnumerator<T> const*>(this))
            return e->GibObjekt();
        break;
    default:
        break;
    }
    throw TypUngueltig(Wertmeldung::kEnumeratorTyp1 + GibKlassenname() + Wertmeldung::kEnumeratorTyp2,
                       at_TypUnbekannt, mt_fehler, const_cast<Enumerator*>(this));
}

#define VERDIL_ENUMERATOR(T) template T Enumerator::GibObjekt<T>() const;
VERDIL_ANYTYPE_ELEMENTTYPEN(VERDIL_ENUMERATOR)
VERDIL_ANYTYPE_GEOUNTERTYPEN(VERDIL_ENUMERATOR)
VERDIL_ENUMERATOR(Fachobjekt const*)
#undef VERDIL_ENUMERATOR

} // namespace Verdil
