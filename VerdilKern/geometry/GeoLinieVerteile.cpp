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

// GEOS offset curve of a 2D line string; null when GEOS gives nothing.
OGRGeometry* Versetze(OGRLineString const& linie, double abstand)
{
    GEOSContextHandle_t kontext = OGRGeometry::createGEOSContext();
    OGRGeometry* ergebnis = nullptr;
    if (GEOSGeometry* g = linie.exportToGEOS(kontext)) {
        // 30 segments per quadrant at bends, round joins.
        if (GEOSGeometry* versetzt = GEOSOffsetCurve_r(kontext, g, abstand, 30, GEOSBUF_JOIN_ROUND, 5.0)) {
            ergebnis = OGRGeometryFactory::createFromGEOS(kontext, versetzt);
            GEOSGeom_destroy_r(kontext, versetzt);
        }
        GEOSGeom_destroy_r(kontext, g);
    }
    OGRGeometry::freeGEOSContext(kontext);
    return ergebnis;
}

// Shifts every point of a line string by (dx, dy); direction is kept.
void Verschiebe(OGRLineString& ls, double dx, double dy)
{
    for (int i = 0; i < ls.getNumPoints(); ++i)
        ls.setPoint(i, ls.getX(i) + dx, ls.getY(i) + dy);
}

} // namespace

void GeoLinie::Verteile(eKoordRefSys crs, eKoordRefSys hoehe, eOperation op, GeoPunkt const* suchpunkt,
                        double& wert, Geometrie*& ergebnis, Segmentliste* segmente) const
{
    double const schranke = ErfrageGenauigkeitsschranke();
    double const t = Umgebung::GibLaengengenauigkeit(m_eKoordRefSys);
    OGRLineString const* ls = GibLinienzug();
    int const n = ls ? ls->getNumPoints() : 0;
    auto pruefePunkte = [&]() {
        if (n == 0)
            throw UnerlaubterBereich(Geometriemeldung::kLeer, at_NichtGefunden, mt_fehler,
                                     const_cast<GeoLinie*>(this));
    };
    // The points of this part's own line string (not of its components).
    auto punktBei = [&](int i) {
        float const z = ls->getCoordinateDimension() >= 3 ? static_cast<float>(ls->getZ(i)) : GeoPunkt::kOhneHoehe;
        return new GeoPunkt(ls->getX(i), ls->getY(i), z, crs, hoehe);
    };

    switch (op) {
    case opLaenge:
        wert = n > 0 ? ls->get_Length() : 0.0;
        return;

    case opPunktPerBogenlaenge: {
        double const s = wert;
        pruefePunkte();
        double const laenge = ls->get_Length();
        if (s <= schranke) {
            Liefere(ergebnis, punktBei(0), false);
        } else if (std::fabs(laenge - s) < t) {
            Liefere(ergebnis, punktBei(n - 1), false);
        } else if (laenge > s) {
            OGRPoint p;
            ls->Value(s, &p);
            float const z = ls->getCoordinateDimension() >= 3 ? static_cast<float>(p.getZ()) : GeoPunkt::kOhneHoehe;
            Liefere(ergebnis, new GeoPunkt(p.getX(), p.getY(), z, crs, hoehe), false);
        }
        return;
    }

    case opLotvektorPerBogenlaenge:
    case opTangentePerBogenlaenge: {
        pruefePunkte();
        if (ls->get_Length() < wert)
            return;
        double rest = wert;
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
        return;
    }

    case opBogenlaengePerPunkt: {
        if (!suchpunkt || suchpunkt->IstLeer())
            throw FehlerLesen(Linienmeldung::kSuchpunktLeer, at_LesenVerboten, mt_warnung,
                              const_cast<GeoLinie*>(this));
        pruefePunkte();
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
        return;
    }

    case opSegmentiere:
        if (!segmente)
            return;
        pruefePunkte();
        for (int j = 1; j < n; ++j) {
            Segment s;
            if (!GibStrecke(*ls, j, schranke, s.Koeffizienten))
                continue;
            KurveAusDreiPunkten(lt_gerade, s.Koeffizienten);
            s.Linientyp = lt_gerade;
            segmente->push_back(s);
        }
        return;

    case opParallele: {
        pruefePunkte();
        try {
            // Computed relative to the first point, so that large coordinates do not
            // cost precision in the offset.
            double const x0 = ls->getX(0), y0 = ls->getY(0);
            OGRLineString arbeit;
            arbeit.addPoint(0.0, 0.0);
            double lx = x0, ly = y0;   // last kept point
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
                                         const_cast<GeoLinie*>(this));

            std::unique_ptr<OGRGeometry> versetzt(Versetze(arbeit, wert));
            if (!versetzt || versetzt->IsEmpty()) {
                GeoHilfe::Melde(Text(Linienmeldung::kParalleleFehlt));
                return;
            }
            GeoHilfe::Halter<GeoLinie> linie(new GeoLinie());
            linie->m_eKoordRefSys = crs;
            linie->m_eHoehensystem = hoehe;
            if (auto* einfach = dynamic_cast<OGRLineString*>(versetzt.get())) {
                Verschiebe(*einfach, x0, y0);
                linie->m_pGeometrie = versetzt.release();
            } else if (auto* mehrfach = dynamic_cast<OGRMultiLineString*>(versetzt.get())) {
                // Pieces of the offset become parts of their own: they do not meet.
                linie->m_pKomponenten = new Liste<Geometrie*>();
                for (int i = 0; i < mehrfach->getNumGeometries(); ++i) {
                    auto* stueck = new GeoLinie();
                    stueck->m_eKoordRefSys = crs;
                    stueck->m_eHoehensystem = hoehe;
                    stueck->m_bVerbunden = false;
                    OGRLineString* kopie = mehrfach->getGeometryRef(i)->clone();
                    Verschiebe(*kopie, x0, y0);
                    stueck->m_pGeometrie = kopie;
                    linie->m_pKomponenten->push_back(stueck);
                }
            } else {
                GeoHilfe::Melde(Text(Linienmeldung::kParalleleFehlt));
                return;
            }
            if (ergebnis) {
                ergebnis->HaengeAn(*linie, false, !IstVerbunden());
            } else {
                ergebnis = linie.release();
            }
        } catch (std::exception const& e) {
            char const* text = e.what();
            GeoHilfe::Melde(Linienmeldung::kParalleleFehler +
                            Text(text && *text ? text : Linienmeldung::kFehlt));
        }
        return;
    }

    default:
        throw NichtImplementiert(Geometriemeldung::kVerteile, at_NichtImpl, mt_fehler, const_cast<GeoLinie*>(this));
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
