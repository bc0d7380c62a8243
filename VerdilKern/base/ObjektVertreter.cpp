#include "ObjektVertreter.h"

#include "Text.h"
#include "base/Objektdienste.h"
#include "base/Umgebungsdienste.h"

namespace Verdil {

namespace {
constexpr char kKlassenname[] = "ObjektVertreter";
} // namespace

ObjektVertreter::ObjektVertreter() : VerdilObjekt(), m_nSeitenId(0)
{
}

ObjektVertreter::ObjektVertreter(VerdilObjekt const* fachobjekt)
    : VerdilObjekt(fachobjekt->GibIdentifizierer()),
      m_nSeitenId(GibFachobjektdienste()->GibSeitenId(fachobjekt))
{
    m_nZustand = fachobjekt->GibZustand();
}

ObjektVertreter::ObjektVertreter(ObjektVertreter const& andere)
    : VerdilObjekt(andere), m_nSeitenId(andere.m_nSeitenId)
{
}

ObjektVertreter& ObjektVertreter::operator=(ObjektVertreter const& andere)
{
    VerdilObjekt::operator=(andere);
    m_nSeitenId = andere.m_nSeitenId;
    return *this;
}

ObjektVertreter::~ObjektVertreter()
{
    // A proxy destroyed while it still stands in the table takes its own entry out
    // here, while it is still known as a proxy; the base part must then leave the
    // table alone, or it would take the entry for a domain object's proxy.
    if ((m_nZustand & (kReferenziert | kEntfernt)) == kReferenziert && !GibUmgebungsdienste()->Beendend()) {
        bool warSelbst = false;
        TrageAus(this, warSelbst);
    }
    m_nZustand |= kEntfernt;
}

Text ObjektVertreter::GibKlassenname() const
{
    return Text(kKlassenname);
}

bool ObjektVertreter::KannVernichten() const
{
    return true;
}

ObjektVertreter::operator Fachobjekt*()
{
    return GibFachobjektdienste()->Lade(m_nSeitenId);
}

Fachobjekt* ObjektVertreter::operator->()
{
    return GibFachobjektdienste()->Lade(m_nSeitenId);
}

ObjektVertreter::operator Fachobjekt const*() const
{
    return GibFachobjektdienste()->Lade(m_nSeitenId);
}

Fachobjekt const* ObjektVertreter::operator->() const
{
    return GibFachobjektdienste()->Lade(m_nSeitenId);
}

Fachobjekt* ObjektVertreter::IstGeladen() const
{
    return m_nSeitenId == 0 ? nullptr : GibFachobjektdienste()->IstGeladen(m_nSeitenId);
}

bool ObjektVertreter::Vergleiche(Fachobjekt* objekt) const
{
    if (objekt == nullptr)
        return m_nSeitenId == 0;
    return GibFachobjektdienste()->HatSeitenId(objekt, m_nSeitenId);
}

} // namespace Verdil
