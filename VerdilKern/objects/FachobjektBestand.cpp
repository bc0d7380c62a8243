// The domain object's side of its dataset: copies into other datasets,
// assimilation, re-pointing of references, and the removal of a value that a
// transaction logs.

#include "Fachobjekt.h"

#include "Datenbestand.h"
#include "Eigenschaft.h"
#include "Objektart.h"

namespace Verdil {

void Fachobjekt::LoescheWertOhneProtokoll(Eigenschaft const* definition)
{
    unsigned int index = 0;
    if (!m_pObjektart->FindeEigenschaft(definition->GibName(), index))
        return;
    for (unsigned int i = 0; i < m_nWerte; ++i) {
        WertType& satz = m_pWerte[i];
        if (satz.m_nIndex != index)
            continue;
        satz.m_Wert.Schuetze(false);
        satz.m_Wert.clear(true);
        satz.m_cZustand = WertType::kMitLeerwert;
        SetzeGeaendertExport(true);
        SetzeFlagge(kVeraendert, true);
    }
}

bool Fachobjekt::DatenbestandVergleichen(Fachobjekt const* anderes) const
{
    return anderes != nullptr && anderes->m_pDatenbestand == m_pDatenbestand;
}

} // namespace Verdil

#include "Ausnahmen.h"

namespace Verdil {

Fachobjekt* Fachobjekt::Kopiere(Datenbestand*) const
{
    throw NichtImplementiert(Text("Fachobjekt::Kopiere"), at_NichtImpl, mt_fehler, const_cast<Fachobjekt*>(this));
}

} // namespace Verdil
