#include "Protokollant.h"

#include "Text.h"
#include "Umgebung.h"

namespace Verdil {

Protokollant::Protokollant()
    : m_eProtokollTyp(pt_keiner), m_eKodierung(Umgebung::m_ePlattformKodierung), m_nKanalnummer(0)
{
}

Protokollant::~Protokollant()
{
    Umgebung::EntferneProtokollant(this);
}

} // namespace Verdil
