#include "Fortschrittswaechter.h"

#include "Text.h"
#include "Umgebung.h"

namespace Verdil {

Fortschrittswaechter::Fortschrittswaechter() : m_bRegistriert(false) {}

Fortschrittswaechter::~Fortschrittswaechter()
{
    if (m_bRegistriert)
        Umgebung::Registriere(static_cast<Fortschrittswaechter*>(nullptr));
}

Text Fortschrittswaechter::GibKlassenname() const
{
    return Text("Fortschrittswaechter");
}

bool Fortschrittswaechter::KannVernichten() const
{
    return !IstGeschuetzt(this);
}

} // namespace Verdil
