/*
 * Keeps the list of object types that a converter is registered with, the counterpart of the
 * converter list in Objektart; the destructor signs off from each of them.
 */
#include "ObjektWandler.h"

#include "Objektart.h"

#include <algorithm>

namespace Verdil {

ObjektWandler::ObjektWandler() : m_bInVernichtung(false)
{
}

ObjektWandler::~ObjektWandler()
{
    m_bInVernichtung = true;
    // A copy: each type calls back into Entferne, which the flag turns into a no-op.
    Liste<Objektart const*> const arten = m_lObjektarten;
    for (Objektart const* art : arten)
        art->EntferneObjektWandler(this);
    m_lObjektarten.clear();
}

void ObjektWandler::Registriere(Objektart const* objektart)
{
    if (!objektart)
        return;
    for (Objektart const* art : m_lObjektarten)
        if (art == objektart)
            return;
    m_lObjektarten.push_back(objektart);
}

void ObjektWandler::Entferne(Objektart const* objektart)
{
    if (m_bInVernichtung)
        return;
    for (auto it = m_lObjektarten.begin(); it != m_lObjektarten.end(); ++it)
        if (*it == objektart) {
            // erase invalidates the loop's iterator, so the function must leave here; Registriere
            // admits a type only once anyway.
            m_lObjektarten.erase(it);
            return;
        }
}

} // namespace Verdil
