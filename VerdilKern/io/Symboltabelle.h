#pragma once
// The table of symbolic object types of a schema version: each type of the
// network and inventory classes (concrete or abstract) to the symbol type that
// stands for it in a dataset. Only EXPRESS-modelled versions of the standard
// have one; for every other version the table is empty. Readers keep a table of
// their own, the XML adapter one per held version.

#include <map>

namespace Verdil {

class Objektart;
class Version;

using Symboltabelle = std::map<Objektart const*, Objektart const*>;

// Empties the table and fills it for the version.
void FuelleSymboltabelle(Symboltabelle& tabelle, Version const& version);

} // namespace Verdil
