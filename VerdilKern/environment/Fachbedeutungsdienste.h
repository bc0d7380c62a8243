#pragma once
// What the environment's code-list lookup (Umgebung::Gib_Langtexte_FbListe)
// needs of the areas above it: the table search of the code lists, which the
// schema registers, and the object-type name of a domain object, which the
// domain objects register. Both are registered at load.

#include "Text.h"
#include "base/Anschluss.h"

namespace Verdil {

class Fachbedeutungsliste;
class Fachobjekt;
template <class T>
class Liste;
enum eBundesland : int;
enum eFbGeoTyp : int;
enum eFbVersion : int;

struct Fachbedeutungsdienste {
    // The table search of the built-in list of a kind (fbv_13 to fbv_16): the
    // texts of the rows of the code that fit the symbol kind and the state go
    // into texte; proLand and zweite may be null. False only for a null code.
    bool (*SucheEingebaut)(eFbVersion art, char const* kennung, eFbGeoTyp symbolart, eBundesland land,
                           Liste<Text>* texte, Liste<Text>* proLand, Liste<Text>* zweite);
    // The same over the rows the list read from its file (none for a built-in
    // list).
    bool (*SucheInListe)(Fachbedeutungsliste const* liste, char const* kennung, eFbGeoTyp symbolart,
                         eBundesland land, Liste<Text>* texte, Liste<Text>* proLand, Liste<Text>* zweite);
};

struct Fachbedeutungsobjekte {
    // The name of the domain object's type.
    Text (*GibObjektartname)(Fachobjekt const* objekt);
};

// The code lists' table search as the environment reaches it.
Anschluss<Fachbedeutungsdienste>& GibFachbedeutungsdienste();
// The domain objects as the code-list lookup reaches them.
Anschluss<Fachbedeutungsobjekte>& GibFachbedeutungsobjekte();

} // namespace Verdil
