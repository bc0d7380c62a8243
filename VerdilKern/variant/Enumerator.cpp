/*
 * Gets the current element, as a requested type, out of an enumerator known only by its base
 * class. GibObjekt switches on the kind the object reports, then either casts to the concrete
 * class and forwards the call, or hands the object to a reader function registered for the element
 * type. There are two reader slots for each type, one for the catalogue kinds and one for the
 * profile kinds; both start as null and are filled through the two Setze templates. A reader must
 * be registered before the first such call, which otherwise ends in TypUngueltig.
 */
#include "Enumerator.h"

#include "AnyEnumerator.h"
#include "DBExporteur.h"
#include "Datenbestand.h"
#include "Ausnahmen.h"
#include "GeometrieEnumerator.h"
#include "TextEnumerator.h"
#include "variant/AnyTypeIntern.h"
#include "values/Katalogenumeratoren.h"
#include "values/Wertmeldungen.h"

#include <type_traits>

namespace Verdil {

class Profil;
class Version;
class Objektart;
class Eigenschaft;

namespace {

// The catalogue's element types are walked by the catalogue's own enumerators,
// never by a value enumerator.
template <class T>
constexpr bool kKatalogtyp =
    std::is_same_v<T, Profil*> || std::is_same_v<T, Version*> || std::is_same_v<T, Version const*> ||
    std::is_same_v<T, Objektart const*> || std::is_same_v<T, Eigenschaft const*>;

template <class T>
KatalogEnumeratorLeser<T>& Katalogleser()
{
    // constinit puts the null in place before any dynamic initialiser runs, so a reader registered
    // during static start-up is not overwritten afterwards.
    constinit static KatalogEnumeratorLeser<T> leser = nullptr;
    return leser;
}

template <class T>
KatalogEnumeratorLeser<T>& Profilleser()
{
    // Kept apart from the catalogue slot, so one element type can have different readers for the
    // two groups of kinds.
    constinit static KatalogEnumeratorLeser<T> leser = nullptr;
    return leser;
}

} // namespace

template <class T>
void SetzeKatalogEnumeratorLeser(KatalogEnumeratorLeser<T> leser)
{
    // The last registration wins; null takes the reader away again.
    Katalogleser<T>() = leser;
}

template <class T>
void SetzeProfilEnumeratorLeser(KatalogEnumeratorLeser<T> leser)
{
    Profilleser<T>() = leser;
}

Enumerator::Enumerator() = default;

// A copy is a new kernel object of its own.
Enumerator::Enumerator(Enumerator const&) : VerdilObjekt()
{
}

Enumerator& Enumerator::operator=(Enumerator const&)
{
    // The base takes nothing over from the source; a derived class assigns its own state.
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
        // A kind that does not match the real class gives null here and goes on to the throw
        // below.
        if (auto const* e = dynamic_cast<TextEnumerator const*>(this))
            return e->GibObjekt<T>();
        break;
    case et_version:
    case et_schema:
    case et_objektart:
    case et_eigenschaft:
        if (KatalogEnumeratorLeser<T> leser = Katalogleser<T>())
            return leser(this);
        break;
    case et_profilobjektart:
    case et_profil:
        if (KatalogEnumeratorLeser<T> leser = Profilleser<T>())
            return leser(this);
        break;
    case et_geometrie:
        if (auto const* e = dynamic_cast<GeometrieEnumerator const*>(this))
            return e->GibObjekt<T>();
        break;
    case et_fachobjekt:
        if (auto const* e = dynamic_cast<Datenbestand::FachobjektEnumerator const*>(this))
            return e->GibObjekt<T>();
        break;
    case et_export:
        if (auto const* e = dynamic_cast<DBExporteur::ExportEnumerator const*>(this))
            return e->GibObjekt<T>();
        break;
    case et_any:
    case et_anygeometrie:
        // Discarded at compile time for catalogue types, so AnyEnumerator is not instantiated for
        // them.
        if constexpr (!kKatalogtyp<T>) {
            if (auto const* e = dynamic_cast<AnyType::AnyEnumerator<T> const*>(this))
                return e->GibObjekt();
        }
        break;
    default:
        break;
    }
    throw TypUngueltig(Wertmeldung::kEnumeratorTyp1 + GibKlassenname() + Wertmeldung::kEnumeratorTyp2,
                       at_TypUnbekannt, mt_fehler, const_cast<Enumerator*>(this));
}

// The template bodies are visible only in this unit, so a new element type must be added to this
// list or its callers do not link.
#define VERDIL_ENUMERATOR(T)                                                                                 \
    template T Enumerator::GibObjekt<T>() const;                                                             \
    template void SetzeKatalogEnumeratorLeser<T>(KatalogEnumeratorLeser<T>);                                 \
    template void SetzeProfilEnumeratorLeser<T>(KatalogEnumeratorLeser<T>);
VERDIL_ANYTYPE_ELEMENTTYPEN(VERDIL_ENUMERATOR)
VERDIL_ANYTYPE_GEOUNTERTYPEN(VERDIL_ENUMERATOR)
VERDIL_ENUMERATOR(Fachobjekt const*)
VERDIL_ENUMERATOR(Profil*)
VERDIL_ENUMERATOR(Version*)
VERDIL_ENUMERATOR(Version const*)
VERDIL_ENUMERATOR(Objektart const*)
VERDIL_ENUMERATOR(Eigenschaft const*)
#undef VERDIL_ENUMERATOR

} // namespace Verdil
