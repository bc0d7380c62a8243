#include "Eingabe.h"

#include "Umgebung.h"

namespace Verdil {

Eingabe::Eingabe() : m_pBesitzer(nullptr), m_eKodierung(Umgebung::m_ePlattformKodierung) {}

Eingabe::~Eingabe()
{
    if (VerdilObjekt* besitzer = m_pBesitzer) {
        m_pBesitzer = nullptr;
        besitzer->Austragen(this);
    }
}

void Eingabe::Austragen(VerdilObjekt* objekt)
{
    if (objekt != nullptr && objekt == m_pBesitzer)
        m_pBesitzer = nullptr;
}

} // namespace Verdil
