// The geometry of a domain object as a whole: the virtual geometry names under
// which any object answers its point, line, area or volume geometry, and the
// compaction of references to separate position objects into coordinates.

#include "Fachobjekt.h"

#include "AnyEnumerator.h"
#include "AufzaehlungenSchema.h"
#include "AufzaehlungenUmgebung.h"
#include "Datenbestand.h"
#include "Eigenschaft.h"
#include "Koordinate.h"
#include "ObjektFreigabe.h"
#include "Objektart.h"
#include "PasIdentifizierer.h"
#include "Umgebung.h"
#include "Version.h"
#include "objects/Koordinatennamen.h"

#include <algorithm>
#include <vector>

namespace Verdil {

namespace {

namespace K = Koordinatenname;

// A virtual geometry name and the two property units that carry its kind in a
// UML-modelled version.
struct Geometrieart {
    char const* name;
    eEinheitTyp einfach;
    eEinheitTyp mehrfach;
};

constexpr Geometrieart kGeometriearten[] = {
    {K::kGeoPunkt, einh_GM_Point, einh_GM_MultiPoint},
    {K::kGeoLinie, einh_GM_Curve, einh_GM_MultiCurve},
    {K::kGeoFlaeche, einh_GM_Surface, einh_GM_MultiSurface},
    {K::kGeoVolumen, einh_GM_Solid, einh_GM_MultiSolid},
};

Geometrieart const* FindeGeometrieart(Text const& name)
{
    for (Geometrieart const& art : kGeometriearten)
        if (name == Text(art.name))
            return &art;
    return nullptr;
}

// Geometry by reference leads from object to object; data whose references run
// in a circle must not exhaust the stack.
constexpr int kMaxBezugstiefe = 64;
thread_local int t_nBezugstiefe = 0;

struct Bezugstiefe {
    Bezugstiefe() { ++t_nBezugstiefe; }
    ~Bezugstiefe() { --t_nBezugstiefe; }
    Bezugstiefe(Bezugstiefe const&) = delete;
    Bezugstiefe& operator=(Bezugstiefe const&) = delete;
};

} // namespace

AnyWert const* Fachobjekt::GibGeometrie(Text const& name, Eigenschaft const* definition, unsigned int& index,
                                        Fachobjekt const** eigner) const
{
    Geometrieart const* art = FindeGeometrieart(name);
    if (art == nullptr)
        return nullptr;
    if (eigner != nullptr)
        *eigner = this;
    if (m_pObjektart->GibVersion()->GibModellierung() == mod_express)
        return GibInhalt(name);

    Eigenschaft const* traeger = nullptr;
    for (Eigenschaft const* e : m_pObjektart->GibEigenschaften(true)) {
        if (e == nullptr || e->GibTyp() != typ_geometrie || e->IstKuenstlich() || e->GibName() == name)
            continue;
        eEinheitTyp const einheit = e->GibEinheit();
        if (einheit == art->einfach || einheit == art->mehrfach) {
            traeger = e;
            break;
        }
    }
    if (traeger == nullptr) {
        bool const erzwungen = true;
        return Gib(name, definition, index, erzwungen);
    }
    AnyWert const* wert = Gib(traeger);
    if (wert->GibTyp() != typ_fachobjekt)
        return wert;
    // Geometry by reference: the referenced object's geometry of that kind.
    if (wert->GibAnzahl() == 0 || t_nBezugstiefe >= kMaxBezugstiefe)
        return nullptr;
    Fachobjekt* bezogen = wert->GibAnfangswert<Fachobjekt*>();
    if (bezogen == nullptr)
        return nullptr;
    Bezugstiefe tiefe;
    Fachobjekt const* halter = bezogen;
    AnyWert const* geometrie = bezogen->GibInhalt(name, halter);
    if (eigner != nullptr)
        *eigner = halter;
    return geometrie;
}

void Fachobjekt::KomprimiereGeometrie(Eigenschaft const* definition, unsigned int position) const
{
    // The setting is read last: it is a text lookup, and this runs on every write.
    if (definition == nullptr || position == kKeinePosition || position >= m_nWerte ||
        !definition->HatKompakteGeometrie() || definition->IstInvers() || !Umgebung::GibKompakteGeometrie())
        return;
    if (m_pWerte[position].Inhalt().GibTyp() != typ_fachobjekt)
        return;

    AnyWert const& alt = m_pWerte[position].Inhalt();
    AnyWert kompakt;
    if (alt.IstMehrwertig())
        kompakt.SetzeTypUndAggregation(typ_leer, alt.IstGeordnet() ? agg_liste : agg_menge);
    Text const positionsart(K::kDirectPosition);
    std::vector<Fachobjekt*> positionen;
    for (PasIdentifizierer const& handle : GibHandles(alt)) {
        Fachobjekt* bezogen = handle;
        if (bezogen == nullptr || !(bezogen->GibObjektartname() == positionsart))
            continue;
        Koordinate koordinate;
        LiesKoordinate(bezogen, koordinate);
        kompakt.FuegeHinzu<Koordinate>(koordinate);
        if (std::find(positionen.begin(), positionen.end(), bezogen) == positionen.end())
            positionen.push_back(bezogen);
    }

    // While the CTE reader fills the dataset the position objects stay: it
    // still resolves references to them. Otherwise a position object goes only
    // when nothing but this object refers to it and no one holds it pinned.
    // They go before the value changes, so that each leaves the reference
    // that this object still holds to it.
    if (m_pDatenbestand != nullptr && m_pDatenbestand->m_pCteLeser == nullptr)
        for (Fachobjekt* p : positionen)
            if (p != this && p->IstNurVerwiesenVon(this))
                p->Vernichte();

    AnyWert& wert = m_pWerte[position].Inhalt();
    if (kompakt.GibAnzahl() == 0)
        wert.clear(false);
    else
        wert = kompakt;
}

void Fachobjekt::ExpandiereGeometrie(Eigenschaft const*, unsigned int) const
{
}

} // namespace Verdil
