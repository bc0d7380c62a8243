#pragma once
// The catalogue's enumerators (versions, schemata, object types, properties)
// sit above the values. The catalogue registers one reader per element type at
// load (schema/SchemaDienste.h), through which Enumerator::GibObjekt reaches
// them; unregistered, GibObjekt refuses them with TypUngueltig.

namespace Verdil {

class Enumerator;

template <class T>
using KatalogEnumeratorLeser = T (*)(Enumerator const* enumerator);

// For every element type of Enumerator::GibObjekt.
template <class T>
void SetzeKatalogEnumeratorLeser(KatalogEnumeratorLeser<T> leser);

// The same for the profile enumerators (kinds 10 and 11), which sit above the
// catalogue; the profiles register theirs at load (profile/ProfilDienste.h).
template <class T>
void SetzeProfilEnumeratorLeser(KatalogEnumeratorLeser<T> leser);

} // namespace Verdil
