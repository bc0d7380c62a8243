#include "geometry/Wktform.h"

#include "Ausnahmen.h"
#include "GeoKreisbogen.h"
#include "GeoLinie.h"
#include "GeoPunkt.h"
#include "GeoSpline.h"
#include "Geometrie.h"
#include "Liste.h"
#include "Text.h"
#include "geometry/GeometrieMeldungen.h"

#include <ogr_geometry.h>

#include <array>
#include <vector>

namespace Verdil {

namespace {

thread_local unsigned int t_nLinear = 0;

using Lage = std::array<double, 3>;

// Builds the curves of a line part by part: straight points gather in a run
// of their own, which an arc, a gap or the end closes.
class Kurvenbau {
public:
    Kurvenbau(bool hoehen, bool ring) : m_bHoehen(hoehen), m_bRing(ring) {}

    void Nimm(Geometrie const& teil, OGRGeometry const* eigen, bool verbunden)
    {
        if (auto const* punkt = dynamic_cast<OGRPoint const*>(eigen)) {
            NimmPunkt(*punkt, verbunden);
            return;
        }
        auto const* zug = dynamic_cast<OGRSimpleCurve const*>(eigen);
        if (zug == nullptr || zug->getNumPoints() == 0)
            return;
        if (dynamic_cast<GeoSpline const*>(&teil) != nullptr)
            throw NichtImplementiert(Geometriemeldung::kSplineOhneWKT, at_NichtImpl, mt_fehler,
                                     const_cast<Geometrie*>(&teil));
        auto const* bogen = dynamic_cast<GeoKreisbogen const*>(&teil);
        int const n = zug->getNumPoints();
        if (bogen == nullptr || n < 2) {
            // A straight part, or an arc short of its two points, which are all it has.
            Lage const anfang = LageVon(*zug, 0);
            Beginne(anfang, verbunden);
            for (int i = 0; i < n; ++i)
                Punkt(LageVon(*zug, i));
            return;
        }
        Lage const anfang = LageVon(*zug, 0), ende = LageVon(*zug, n - 1);
        Beginne(anfang, verbunden);
        // A run before the arc ends where the arc begins.
        Punkt(anfang);
        SchliesseZug();
        auto kreis = std::make_unique<OGRCircularString>();
        Setze(*kreis, anfang);
        Setze(*kreis, Mitte(*bogen, anfang, ende));
        Setze(*kreis, ende);
        m_pVerbund->addCurveDirectly(kreis.release());
        m_Ende = ende;
        m_bOffen = true;
    }

    // The curve of every part as one run; for a ring closed where it began.
    std::unique_ptr<OGRCurve> SchliesseRing()
    {
        if (m_bOffen && m_Ende != m_Anfang) {
            Punkt(m_Ende);
            Punkt(m_Anfang);
        }
        Trenne();
        if (m_Laeufe.empty())
            return nullptr;
        return std::move(m_Laeufe.front());
    }

    std::unique_ptr<OGRGeometry> Ergebnis()
    {
        Trenne();
        if (m_Laeufe.empty())
            return nullptr;
        if (m_Laeufe.size() == 1)
            return std::move(m_Laeufe.front());
        auto mehrfach = std::make_unique<OGRMultiCurve>();
        for (auto& lauf : m_Laeufe)
            mehrfach->addGeometryDirectly(lauf.release());
        return mehrfach;
    }

private:
    // A bound point is the next position of the straight run; one that begins
    // a new part of a line begins a new run.
    void NimmPunkt(OGRPoint const& punkt, bool verbunden)
    {
        if (punkt.IsEmpty())
            return;
        double const z = punkt.Is3D() ? punkt.getZ() : static_cast<double>(GeoPunkt::kOhneHoehe);
        Lage const p{punkt.getX(), punkt.getY(), m_bHoehen ? z : 0.0};
        if (m_bOffen && !m_bRing && !verbunden)
            Trenne();
        if (!m_bOffen) {
            m_Anfang = p;
            m_bOffen = true;
        } else if (m_pZug == nullptr || m_pZug->getNumPoints() == 0) {
            // Straight on from the end of an arc.
            Punkt(m_Ende);
        }
        Punkt(p);
    }

    Lage LageVon(OGRSimpleCurve const& zug, int i) const
    {
        double const z = zug.Is3D() ? zug.getZ(i) : static_cast<double>(GeoPunkt::kOhneHoehe);
        return {zug.getX(i), zug.getY(i), m_bHoehen ? z : 0.0};
    }

    void Setze(OGRSimpleCurve& kurve, Lage const& p) const
    {
        if (m_bHoehen)
            kurve.addPoint(p[0], p[1], p[2]);
        else
            kurve.addPoint(p[0], p[1]);
    }

    // The intermediate point of an arc of three points, else the point halfway
    // along; its height that of the intermediate point, else halfway between
    // the heights of the ends, none where an end has none.
    Lage Mitte(GeoKreisbogen const& bogen, Lage const& anfang, Lage const& ende) const
    {
        GeoPunkt const zwischen = bogen.GibTyp() == kt_dreiPunkte ? bogen.GibZentrum() : GeoPunkt();
        if (!zwischen.IstLeer())
            return {zwischen.X(), zwischen.Y(), m_bHoehen ? static_cast<double>(zwischen.Z()) : 0.0};
        GeoPunkt const mitte = bogen.GibPunktPerBogenlaenge(bogen.GibLaenge() / 2);
        double const ohne = GeoPunkt::kOhneHoehe;
        double const z = anfang[2] == ohne || ende[2] == ohne ? ohne : (anfang[2] + ende[2]) / 2;
        return {mitte.X(), mitte.Y(), m_bHoehen ? z : 0.0};
    }

    // A part that begins at p: a line ends its run unless the part continues
    // it; a ring bridges the gap.
    void Beginne(Lage const& p, bool verbunden)
    {
        if (!m_bOffen) {
            m_Anfang = p;
            m_bOffen = true;
            return;
        }
        if (m_bRing) {
            Punkt(m_Ende);
            return;
        }
        if (!verbunden || p != m_Ende) {
            Trenne();
            m_Anfang = p;
            m_bOffen = true;
        } else if (m_pZug == nullptr || m_pZug->getNumPoints() == 0) {
            // Straight points after an arc begin at its end.
            Punkt(m_Ende);
        }
    }

    // Appends a point to the straight run; a point repeated where two parts
    // meet is kept once.
    void Punkt(Lage const& p)
    {
        if (m_pZug == nullptr)
            m_pZug = std::make_unique<OGRLineString>();
        int const n = m_pZug->getNumPoints();
        if (n > 0 && LageVon(*m_pZug, n - 1) == p)
            return;
        Setze(*m_pZug, p);
        m_Ende = p;
    }

    // The straight run joins the compound curve; a single point is where the
    // next curve begins and joins nothing.
    void SchliesseZug()
    {
        if (m_pVerbund == nullptr)
            m_pVerbund = std::make_unique<OGRCompoundCurve>();
        if (m_pZug != nullptr && m_pZug->getNumPoints() >= 2)
            m_pVerbund->addCurveDirectly(m_pZug.release());
        m_pZug.reset();
    }

    // Ends the run: a run of one curve stands for itself.
    void Trenne()
    {
        if (!m_bOffen)
            return;
        m_bOffen = false;
        if (m_pVerbund == nullptr || m_pVerbund->getNumCurves() == 0) {
            m_pVerbund.reset();
            if (m_pZug != nullptr)
                m_Laeufe.push_back(std::move(m_pZug));
            return;
        }
        SchliesseZug();
        std::unique_ptr<OGRCompoundCurve> verbund = std::move(m_pVerbund);
        if (verbund->getNumCurves() == 1)
            m_Laeufe.emplace_back(verbund->stealCurve(0));
        else
            m_Laeufe.push_back(std::move(verbund));
    }

    bool const m_bHoehen;
    bool const m_bRing;
    bool m_bOffen = false;
    Lage m_Anfang{}, m_Ende{};
    std::unique_ptr<OGRLineString> m_pZug;
    std::unique_ptr<OGRCompoundCurve> m_pVerbund;
    std::vector<std::unique_ptr<OGRCurve>> m_Laeufe;
};

} // namespace

// A part without own geometry (the wrapper of a bound line or point) is
// walked, its first part taking its connected flag; a bound point continues
// the part before it.
void Wktform::SammleTeile(Geometrie const& g, bool verbunden, std::vector<Teil>& teile)
{
    if (g.m_pGeometrie != nullptr)
        teile.push_back({&g, g.m_pGeometrie, verbunden});
    if (g.m_pKomponenten == nullptr)
        return;
    bool erster = g.m_pGeometrie == nullptr;
    for (Geometrie* k : *g.m_pKomponenten) {
        if (k == nullptr)
            continue;
        if (dynamic_cast<GeoLinie const*>(k) != nullptr)
            SammleTeile(*k, erster ? verbunden : k->m_bVerbunden, teile);
        else if (dynamic_cast<GeoPunkt const*>(k) != nullptr && k->m_pGeometrie != nullptr)
            teile.push_back({k, k->m_pGeometrie, erster ? verbunden : true});
        else
            continue;
        erster = false;
    }
}

std::vector<Wktform::Teil> Wktform::TeileVon(Geometrie const& linie)
{
    std::vector<Teil> teile;
    SammleTeile(linie, false, teile);
    return teile;
}

Wktform::Linear::Linear()
{
    ++t_nLinear;
}

Wktform::Linear::~Linear()
{
    --t_nLinear;
}

bool Wktform::IstLinear()
{
    return t_nLinear != 0;
}

bool Wktform::HatKurve(Geometrie const& linie)
{
    for (Teil const& t : TeileVon(linie))
        if (dynamic_cast<GeoKreisbogen const*>(t.g) != nullptr ||
            dynamic_cast<GeoSpline const*>(t.g) != nullptr)
            return true;
    return false;
}

bool Wktform::HatHoehen(Geometrie const& g)
{
    if (g.m_pGeometrie != nullptr && g.m_pGeometrie->Is3D())
        return true;
    if (g.m_pKomponenten != nullptr)
        for (Geometrie* k : *g.m_pKomponenten)
            if (k != nullptr && HatHoehen(*k))
                return true;
    return false;
}

std::unique_ptr<OGRGeometry> Wktform::Linie(Geometrie const& linie)
{
    Kurvenbau bau(HatHoehen(linie), false);
    for (Teil const& t : TeileVon(linie))
        bau.Nimm(*t.g, t.eigen, t.verbunden);
    return bau.Ergebnis();
}

std::unique_ptr<OGRCurve> Wktform::Ring(Geometrie const& linie, bool hoehen)
{
    Kurvenbau bau(hoehen, true);
    for (Teil const& t : TeileVon(linie))
        bau.Nimm(*t.g, t.eigen, true);
    return bau.SchliesseRing();
}

} // namespace Verdil
