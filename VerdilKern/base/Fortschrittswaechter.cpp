/*
 * Ties an object's end to the environment services: its destructor tells them it goes, but only if
 * it was marked as registered.
 */
#include "Fortschrittswaechter.h"

#include "Text.h"
#include "base/Umgebungsdienste.h"

namespace Verdil {

Fortschrittswaechter::Fortschrittswaechter() : m_bRegistriert(false)
{
}

Fortschrittswaechter::~Fortschrittswaechter()
{
    if (m_bRegistriert)
        GibUmgebungsdienste()->DienstGeht(this);
    m_Benutzer.Loese(this);
}

Text Fortschrittswaechter::GibKlassenname() const
{
    return Text("Fortschrittswaechter");
}

bool Fortschrittswaechter::KannVernichten() const
{
    // Refuses destruction while the object is protected.
    return !IstGeschuetzt(this);
}

} // namespace Verdil
