/*
 * Adds a closed flag to the base geometry, carries it through copies and assignment, and sends
 * both ways of appending through HaengeAn, whose second argument decides between copying (false)
 * and binding (true).
 */
#include "GeoPfad.h"

namespace Verdil {

GeoPfad::GeoPfad() : Geometrie(), m_bGeschlossen(false)
{
}

GeoPfad::GeoPfad(GeoPfad const& quelle) : Geometrie(quelle), m_bGeschlossen(quelle.m_bGeschlossen)
{
}

GeoPfad::GeoPfad(GeoPfad const& quelle, Kopiertabelle* tabelle)
    : Geometrie(quelle, tabelle), m_bGeschlossen(quelle.m_bGeschlossen)
{
}

GeoPfad& GeoPfad::operator=(GeoPfad const& quelle)
{
    if (this != &quelle) {
        Geometrie::operator=(quelle);
        m_bGeschlossen = quelle.m_bGeschlossen;
    }
    return *this;
}

void GeoPfad::FuegeHinzu(GeoPfad const& pfad, bool neu)
{
    HaengeAn(pfad, false, neu);
}

void GeoPfad::SetzeEin(GeoPfad const& pfad, bool neu)
{
    HaengeAn(pfad, true, neu);
}

bool GeoPfad::IstGeschlossen() const
{
    return m_bGeschlossen;
}

void GeoPfad::Schliesse()
{
    m_bGeschlossen = true;
}

// Has the same effect as Schliesse; neither method touches the points.
void GeoPfad::Wandele()
{
    m_bGeschlossen = true;
}

} // namespace Verdil
