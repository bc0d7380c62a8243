// The answers of a straight part to Verteile, and the segmentation of lines.

#include "GeoLinie.h"

#include "Ausnahmen.h"
#include "Genauigkeit.h"
#include "Liste.h"
#include "Text.h"
#include "Umgebung.h"
#include "geometry/GeoLinieHilfen.h"
#include "geometry/GeoLinieMeldungen.h"
#include "geometry/GeometrieMeldungen.h"
#include "geometry/Kurven.h"
#include "geometry/Uebergabepruefung.h"

#include <geos_c.h>
#include <ogr_geometry.h>

#include <cmath>
#include <exception>
#include <memory>
#include <vector>

namespace Verdil {

namespace {

// One straight segment from point j - 1 to point j, completed for evaluation;
// false for a degenerate segment (planar length not above the bound).
bool GibStrecke(OGRLineString const& ls, int j, double schranke, Kurvenstueck& k)
{
    double const x0 = ls.getX(j - 1), y0 = ls.getY(j - 1), x1 = ls.getX(j), y1 = ls.getY(j);
    if (GeoPunkt::Abstand(x0, y0, x1, y1) <= schranke)
        return false;
    double const werte[2][5] = {{x0, x1, 0.0, 0.0, 0.0}, {y0, y1, 0.0, 0.0, 0.0}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c)
            k[r][c] = werte[r][c];
    return true;
}

// Hands an answer to the caller: a new result, or appended to the one there.
void Liefere(Geometrie*& ergebnis, Geometrie* antwort, bool neu)
{
    if (!ergebnis) {
        ergebnis = antwort;
        return;
    }
    GeoHilfe::Halter<> halter(antwort);
    ergebnis->HaengeAn(*antwort, false, neu);
}

// The GEOS context of this thread, made on first use and finished when the
// thread ends: a context serves one thread at a time, and making one for every
// parallel costs more than the offset of a short line.
GEOSContextHandle_t GibGeosKontext()
{
    struct Kontext {
        GEOSContextHandle_t handle = OGRGeometry::createGEOSContext();
        ~Kontext() { OGRGeometry::freeGEOSContext(handle); }
    };
    thread_local Kontext const kontext;
    return kontext.handle;
}

// Shifts every point of a line string by (dx, dy); direction is kept.
void Verschiebe(OGRSimpleCurve& ls, double dx, double dy)
{
    for (int i = 0; i < ls.getNumPoints(); ++i)
        ls.setPoint(i, ls.getX(i) + dx, ls.getY(i) + dy);
}

// The GEOS offset curve at the signed distance of a 2D line string given
// relative to (x0, y0), shifted back by (x0, y0); null when GEOS gives nothing.
// Every value passes the hand-over check first (objekt is named in its refusal).
OGRGeometry* Versetze(OGRLineString const& relativ, double x0, double y0, double abstand,
                      VerdilObjekt* objekt)
{
    GeoHilfe::PruefeUebergabe(x0, objekt);
    GeoHilfe::PruefeUebergabe(y0, objekt);
    GeoHilfe::PruefeUebergabe(relativ, objekt);
    GeoHilfe::PruefeUebergabe(abstand, objekt);
    GEOSContextHandle_t const kontext = GibGeosKontext();
    std::unique_ptr<OGRGeometry> ergebnis;
    if (GEOSGeometry* g = relativ.exportToGEOS(kontext)) {
        // 30 segments per quadrant at bends, round joins.
        if (GEOSGeometry* versetzt = GEOSOffsetCurve_r(kontext, g, abstand, 30, GEOSBUF_JOIN_ROUND, 5.0)) {
            ergebnis.reset(OGRGeometryFactory::createFromGEOS(kontext, versetzt));
            GEOSGeom_destroy_r(kontext, versetzt);
        }
        GEOSGeom_destroy_r(kontext, g);
    }
    if (auto* einfach = dynamic_cast<OGRLineString*>(ergebnis.get()))
        Verschiebe(*einfach, x0, y0);
    else if (auto* mehrfach = dynamic_cast<OGRMultiLineString*>(ergebnis.get()))
        for (int i = 0; i < mehrfach->getNumGeometries(); ++i)
            Verschiebe(*mehrfach->getGeometryRef(i), x0, y0);
    return ergebnis.release();
}

} // namespace

// The answers of a straight part, one function per operation, over the part's
// own line string (its components are asked separately by the callers).
struct GeoLinie::Teilantwort {
    GeoLinie const& teil;
    OGRLineString const* ls;
    int n;            // points of ls, 0 without one
    eKoordRefSys crs; // the systems the results are given
    eKoordRefSys hoehe;
    double schranke; // segments not longer than this are degenerate
    double t;        // length tolerance of the part's own system

    Teilantwort(GeoLinie const& linie, eKoordRefSys crs_, eKoordRefSys hoehe_)
        : teil(linie),
          ls(linie.GibLinienzug()),
          n(ls ? ls->getNumPoints() : 0),
          crs(crs_),
          hoehe(hoehe_),
          schranke(ErfrageGenauigkeitsschranke()),
          t(Umgebung::GibLaengengenauigkeit(linie.m_eKoordRefSys))
    {
    }

    double Laenge() const { return n > 0 ? ls->get_Length() : 0.0; }
    void PunktPerBogenlaenge(double s, Geometrie*& ergebnis) const;
    // The unit normal or the unit tangent, as op asks.
    void RichtungPerBogenlaenge(eOperation op, double s, Geometrie*& ergebnis) const;
    void BogenlaengePerPunkt(GeoPunkt const* suchpunkt, double& wert) const;
    void Segmentiere(Segmentliste* segmente) const;
    void Parallele(double abstand, Geometrie*& ergebnis) const;

private:
    void PruefePunkte() const
    {
        if (n == 0)
            throw UnerlaubterBereich(Geometriemeldung::kLeer, at_NichtGefunden, mt_fehler,
                                     const_cast<GeoLinie*>(&teil));
    }
    // Point i of the line string, with its height when the line string has heights.
    GeoPunkt* PunktBei(int i) const
    {
        float const z =
            ls->getCoordinateDimension() >= 3 ? static_cast<float>(ls->getZ(i)) : GeoPunkt::kOhneHoehe;
        return new GeoPunkt(ls->getX(i), ls->getY(i), z, crs, hoehe);
    }
    // The offset of the line at the signed distance in coordinates relative to
    // its first point, shifted back; null when GEOS gives nothing.
    std::unique_ptr<OGRGeometry> Versetzt(double abstand) const;
    // A new line holding the offset (taken over): a line string as its own
    // geometry, the pieces of a multi-line string as unconnected parts; null for
    // anything else.
    GeoLinie* LinieAus(std::unique_ptr<OGRGeometry> versetzt) const;
};

void GeoLinie::Teilantwort::PunktPerBogenlaenge(double s, Geometrie*& ergebnis) const
{
    PruefePunkte();
    double const laenge = ls->get_Length();
    if (s <= schranke) {
        Liefere(ergebnis, PunktBei(0), false);
    } else if (std::fabs(laenge - s) < t) {
        Liefere(ergebnis, PunktBei(n - 1), false);
    } else if (laenge > s) {
        OGRPoint p;
        ls->Value(s, &p);
        float const z =
            ls->getCoordinateDimension() >= 3 ? static_cast<float>(p.getZ()) : GeoPunkt::kOhneHoehe;
        Liefere(ergebnis, new GeoPunkt(p.getX(), p.getY(), z, crs, hoehe), false);
    }
}

void GeoLinie::Teilantwort::RichtungPerBogenlaenge(eOperation op, double s, Geometrie*& ergebnis) const
{
    PruefePunkte();
    if (ls->get_Length() < s)
        return;
    double rest = s;
    for (int j = 1; j < n; ++j) {
        Kurvenstueck k;
        if (!GibStrecke(*ls, j, schranke, k))
            continue;
        KurveVervollstaendigen(lt_gerade, k);
        double const d = KurvenLaenge(lt_gerade, k, -1.0, 1.0);
        if (d < schranke)
            continue;
        double u = 2.0 * rest / d - 1.0;
        if (std::fabs(u + 1.0) < schranke)
            u = -1.0;
        else if (std::fabs(u - 1.0) < schranke)
            u = 1.0;
        else if (u < -1.0 || u > 1.0) {
            rest -= d;
            continue;
        }
        double vx = 0.0, vy = 0.0;
        if (op == opLotvektorPerBogenlaenge)
            KurvenLotvektor(lt_gerade, k, u, vx, vy);
        else
            KurvenTangente(lt_gerade, k, u, vx, vy);
        Liefere(ergebnis, new GeoPunkt(vx, vy, GeoPunkt::kOhneHoehe, crs, hoehe), false);
        return;
    }
}

void GeoLinie::Teilantwort::BogenlaengePerPunkt(GeoPunkt const* suchpunkt, double& wert) const
{
    if (!suchpunkt || suchpunkt->IstLeer())
        throw FehlerLesen(Linienmeldung::kSuchpunktLeer, at_LesenVerboten, mt_warnung,
                          const_cast<GeoLinie*>(&teil));
    PruefePunkte();
    double const x = suchpunkt->X(), y = suchpunkt->Y();
    double summe = 0.0;
    bool segment = false;
    for (int j = 1; j < n; ++j) {
        Kurvenstueck k;
        if (!GibStrecke(*ls, j, schranke, k))
            continue;
        segment = true;
        KurveVervollstaendigen(lt_gerade, k);
        double const d = KurvenLaenge(lt_gerade, k, -1.0, 1.0);
        int anzahl = 0;
        double u = 0.0;
        KurvenFusspunkt(lt_gerade, k, x, y, anzahl, u);
        if (anzahl >= 1) {
            wert = summe + (u + 1.0) * d / 2.0;
            return;
        }
        summe += d;
    }
    if (segment)
        wert = -1.0;
}

void GeoLinie::Teilantwort::Segmentiere(Segmentliste* segmente) const
{
    if (!segmente)
        return;
    PruefePunkte();
    for (int j = 1; j < n; ++j) {
        Segment s;
        if (!GibStrecke(*ls, j, schranke, s.Koeffizienten))
            continue;
        KurveAusDreiPunkten(lt_gerade, s.Koeffizienten);
        s.Linientyp = lt_gerade;
        segmente->push_back(s);
    }
}

std::unique_ptr<OGRGeometry> GeoLinie::Teilantwort::Versetzt(double abstand) const
{
    // Relative to the first point, so that large coordinates do not cost
    // precision in the offset.
    double const x0 = ls->getX(0), y0 = ls->getY(0);
    OGRLineString arbeit;
    arbeit.addPoint(0.0, 0.0);
    double lx = x0, ly = y0; // last kept point
    bool letzterFehlt = false;
    for (int i = 1; i < n; ++i) {
        double const x = ls->getX(i), y = ls->getY(i);
        double const d = GeoPunkt::Abstand(lx, ly, x, y);
        if (d > schranke) {
            arbeit.addPoint(x - x0, y - y0);
            lx = x;
            ly = y;
            letzterFehlt = false;
        } else {
            letzterFehlt = d > 0.0;
        }
    }
    // The working line ends exactly at the line's end.
    if (letzterFehlt && arbeit.getNumPoints() > 1)
        arbeit.setPoint(arbeit.getNumPoints() - 1, ls->getX(n - 1) - x0, ls->getY(n - 1) - y0);
    if (arbeit.getNumPoints() < 2)
        throw UnerlaubterBereich(Linienmeldung::kEntartet, at_NichtGefunden, mt_fehler,
                                 const_cast<GeoLinie*>(&teil));
    return std::unique_ptr<OGRGeometry>(Versetze(arbeit, x0, y0, abstand, const_cast<GeoLinie*>(&teil)));
}

GeoLinie* GeoLinie::Teilantwort::LinieAus(std::unique_ptr<OGRGeometry> versetzt) const
{
    GeoHilfe::Halter<GeoLinie> linie(new GeoLinie());
    linie->m_eKoordRefSys = crs;
    linie->m_eHoehensystem = hoehe;
    if (dynamic_cast<OGRLineString*>(versetzt.get())) {
        linie->m_pGeometrie = versetzt.release();
    } else if (auto* mehrfach = dynamic_cast<OGRMultiLineString*>(versetzt.get())) {
        // Pieces of the offset become parts of their own: they do not meet.
        linie->m_pKomponenten = new Liste<Geometrie*>();
        for (int i = 0; i < mehrfach->getNumGeometries(); ++i) {
            auto* stueck = new GeoLinie();
            stueck->m_eKoordRefSys = crs;
            stueck->m_eHoehensystem = hoehe;
            stueck->m_bVerbunden = false;
            stueck->m_pGeometrie = mehrfach->getGeometryRef(i)->clone();
            linie->m_pKomponenten->push_back(stueck);
        }
    } else {
        return nullptr;
    }
    return linie.release();
}

void GeoLinie::Teilantwort::Parallele(double abstand, Geometrie*& ergebnis) const
{
    PruefePunkte();
    // Every failure of the computation is reported, never thrown: a part without
    // a parallel leaves the result as it was.
    try {
        std::unique_ptr<OGRGeometry> versetzt = Versetzt(abstand);
        GeoHilfe::Halter<GeoLinie> linie(versetzt && !versetzt->IsEmpty() ? LinieAus(std::move(versetzt))
                                                                          : nullptr);
        if (!linie) {
            GeoHilfe::Melde(Text(Linienmeldung::kParalleleFehlt));
            return;
        }
        if (ergebnis)
            ergebnis->HaengeAn(*linie, false, !teil.IstVerbunden());
        else
            ergebnis = linie.release();
    } catch (std::exception const& e) {
        char const* text = e.what();
        GeoHilfe::Melde(Linienmeldung::kParalleleFehler + Text(text && *text ? text : Linienmeldung::kFehlt));
    }
}

void GeoLinie::Verteile(eKoordRefSys crs, eKoordRefSys hoehe, eOperation op, GeoPunkt const* suchpunkt,
                        double& wert, Geometrie*& ergebnis, Segmentliste* segmente) const
{
    Teilantwort const antwort(*this, crs, hoehe);
    switch (op) {
    case opLaenge:
        wert = antwort.Laenge();
        return;
    case opPunktPerBogenlaenge:
        antwort.PunktPerBogenlaenge(wert, ergebnis);
        return;
    case opLotvektorPerBogenlaenge:
    case opTangentePerBogenlaenge:
        antwort.RichtungPerBogenlaenge(op, wert, ergebnis);
        return;
    case opBogenlaengePerPunkt:
        antwort.BogenlaengePerPunkt(suchpunkt, wert);
        return;
    case opSegmentiere:
        antwort.Segmentiere(segmente);
        return;
    case opParallele:
        antwort.Parallele(wert, ergebnis);
        return;
    default:
        throw NichtImplementiert(Geometriemeldung::kVerteile, at_NichtImpl, mt_fehler,
                                 const_cast<GeoLinie*>(this));
    }
}

void GeoLinie::Segmentiere(Segmentliste& segmente) const
{
    std::vector<Geometrie*> teile;
    SammleTeile(teile);
    for (Geometrie* teil : teile)
        if (!dynamic_cast<GeoLinie const*>(teil))
            throw UnerlaubterBereich(Linienmeldung::kKeineLinienkomponenten, at_NichtGefunden, mt_fehler,
                                     const_cast<GeoLinie*>(this));
    double wert = 0.0;
    for (Geometrie* teil : teile) {
        Geometrie* ergebnis = nullptr;
        teil->Verteile(m_eKoordRefSys, m_eHoehensystem, opSegmentiere, nullptr, wert, ergebnis, &segmente);
        if (ergebnis)
            ergebnis->Vernichte();
    }
}

} // namespace Verdil
