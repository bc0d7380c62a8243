#include "XMLAusgabeGeneratorFunktionen.h"

#include "Fachobjekt.h"
#include "XMLAusgabeGenerator.h"

namespace Verdil::StdC {

void EntladeObjekt(XMLAusgabeGenerator* generator, Fachobjekt* objekt, bool vernichten)
{
    if (vernichten) {
        generator->Entlade(objekt, true);
        return;
    }
    FixMe pin(objekt);
    generator->Entlade(objekt, false);
}

} // namespace Verdil::StdC
