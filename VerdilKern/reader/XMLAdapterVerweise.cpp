// Relation values: references to domain objects by XLink, embedded element or
// content text.

#include "XMLAdapter.h"

#include "Ausnahmen.h"

namespace Verdil {

void XMLAdapter::VerweisLesen(Eigenschaftselement const& e)
{
    throw NichtImplementiert(Text("Verweise werden noch nicht gelesen: ") + e.name, at_NichtImpl, mt_fehler, this);
}

void XMLAdapter::SchluesselverweisLesen(Eigenschaftselement const& e)
{
    throw NichtImplementiert(Text("Verweise werden noch nicht gelesen: ") + e.name, at_NichtImpl, mt_fehler, this);
}

} // namespace Verdil
