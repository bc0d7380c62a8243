/*
 * Holds one object and destroys it when the holder ends or receives another, provided the object
 * is unprotected and KannVernichten agrees. Moving empties the source, so only one holder releases
 * the object.
 */
#include "ObjektFreigabe.h"

#include "VerdilObjekt.h"
#include "base/Ausnahmebericht.h"

#include <exception>
#include <utility>

namespace Verdil {

ObjektFreigabe::ObjektFreigabe(VerdilObjekt const* objekt) : m_pObjekt(objekt)
{
}

ObjektFreigabe::ObjektFreigabe(ObjektFreigabe&& andere) noexcept
    : m_pObjekt(std::exchange(andere.m_pObjekt, nullptr))
{
}

ObjektFreigabe& ObjektFreigabe::operator=(ObjektFreigabe&& andere) noexcept(false)
{
    // Without this test a self-move would release the object that is meant to be kept.
    if (this != &andere) {
        Gebe();
        m_pObjekt = std::exchange(andere.m_pObjekt, nullptr);
    }
    return *this;
}

ObjektFreigabe::~ObjektFreigabe() noexcept(false)
{
    if (std::uncaught_exceptions() == 0) {
        Gebe();
        return;
    }
    // Unwinding already: a second exception would end the process.
    FuehreAusOhneAusnahme("ObjektFreigabe::~ObjektFreigabe", [this] { Gebe(); });
}

void ObjektFreigabe::Gebe()
{
    // Emptied first, so an exception from Vernichte cannot leave a pointer that is released again.
    VerdilObjekt const* const objekt = std::exchange(m_pObjekt, nullptr);
    if (objekt != nullptr && !objekt->IstGeschuetzt(objekt) && objekt->KannVernichten())
        objekt->Vernichte();
}

} // namespace Verdil
