// Where the special cases of the migration plug into the worker: the special
// treatment of pairs of names, the types that an attribute splits or a merge
// fills, and the geometry that the two modelling kinds hold differently. Each
// place below is called by the worker at its fixed point (Migrationsschritt.h);
// until a rule is written for it, it declines, and the worker carries the
// property by its general rules or reports it.

#include "AnyType.h"
#include "Eigenschaft.h"
#include "objects/Migrationsschritt.h"

namespace Verdil {

// Asked by the property loop for the relations of the adjusted steps, the
// entries of the special-case table, the code-meaning table and the defaults
// table (with the type's name first), by the merge fill, and by the defaults
// of mandatory properties. Declining leaves wert as it came.
Eigenschaft const* Fachobjekt::SonderbehandlungMigration(Fachobjekt* zielobjekt, Text const& name1,
                                                         Text const& name2, AnyType& wert, bool& uebernehmen) const
{
    uebernehmen = true;
    (void)zielobjekt;
    (void)name1;
    (void)name2;
    (void)wert;
    return nullptr;
}

// The entry "*" of the type table: districts on the step 2.16 -> 1.15 by
// "Verwaltungsebene", road offices on the step 2.17 -> 2.16 by
// "Art_Baudienststelle".
bool Fachobjekt::Migrationsschritt::WaehleObjektartNachAttribut(Text& name)
{
    (void)name;
    return false;
}

// Phase 1, right after the merged target object is made (m_eZusammenfuehrung).
void Fachobjekt::Migrationsschritt::BelegeZusammenfuehrung() {}

// Phase 1 (and phase 2 with the EXPRESS geometry switch), before the loop.
void Fachobjekt::Migrationsschritt::WechsleGeometriemodell() {}

// Every phase, for each implicit source property; nothing else carries it.
void Fachobjekt::Migrationsschritt::UebertrageImpliziteEigenschaft(Eigenschaft const* quelle)
{
    (void)quelle;
}

bool Fachobjekt::Migrationsschritt::ErsetzeMultigeometrie(Eigenschaft const* quelle, AnyType const& wert,
                                                         Eigenschaft const*& ziel, unsigned int& index,
                                                         AnyType& ersatz)
{
    (void)quelle;
    (void)wert;
    (void)ziel;
    (void)index;
    (void)ersatz;
    return false;
}

void Fachobjekt::Migrationsschritt::LoeseGeometriebezuegeAuf(Eigenschaft const* quelle, Eigenschaft const* ziel,
                                                             unsigned int index, AnyType const& wert,
                                                             bool ersetzt)
{
    (void)quelle;
    (void)ziel;
    (void)index;
    (void)wert;
    (void)ersetzt;
}

// Phase 2 with the EXPRESS geometry switch, UML source, EXPRESS target.
void Fachobjekt::Migrationsschritt::UebergibGeometrieobjekte() {}

} // namespace Verdil
