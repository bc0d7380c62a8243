#include "Verarbeiter.h"

#include "AnyType.h"
#include "Kommunikationskanal.h"
#include "tasks/KanalIntern.h"

namespace Verdil {

Verarbeiter::~Verarbeiter()
{
    // Only the registered one; the copies made per request are not registered.
    Verarbeiter* selbst = this;
    KanalIntern::Registrierter().compare_exchange_strong(selbst, nullptr);
}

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
