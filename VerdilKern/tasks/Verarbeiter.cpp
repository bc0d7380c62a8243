#include "Verarbeiter.h"

#include "AnyType.h"
#include "Kommunikationskanal.h"

namespace Verdil {

Text Verarbeiter::GibKlassenname() const
{
    return Text("Verarbeiter");
}

AnyType* Verarbeiter::GibParameternamen() const
{
    return m_pKanal != nullptr ? m_pKanal->GibParameternamen() : AnyType::Erzeuge();
}

Text Verarbeiter::GibParameterwert(Text const& name) const
{
    return m_pKanal != nullptr ? m_pKanal->GibParameterwert(name) : Text();
}

uint64_t Verarbeiter::GibKennung() const
{
    return m_pKanal != nullptr ? m_pKanal->GibKennung() : ~uint64_t(0);
}

} // namespace Verdil
