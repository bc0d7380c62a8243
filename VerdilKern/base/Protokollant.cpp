/*
 * Starts with type pt_keiner and the platform's encoding; on destruction it signs off from the
 * environment services unconditionally.
 */
#include "Protokollant.h"

#include "Text.h"
#include "base/Umgebungsdienste.h"

namespace Verdil {

Protokollant::Protokollant()
    : m_eProtokollTyp(pt_keiner),
      m_eKodierung(GibUmgebungsdienste()->GibPlattformKodierung()),
      m_nKanalnummer(0)
{
}

Protokollant::~Protokollant()
{
    GibUmgebungsdienste()->DienstGeht(this);
    m_Benutzer.Loese(this);
}

} // namespace Verdil
