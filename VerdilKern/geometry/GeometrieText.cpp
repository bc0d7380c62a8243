// The OGR-facing conversions of the geometry base: WKT and GML texts, GML ids,
// the extent and the point reduction of line strings.

#include "Geometrie.h"

#include "AlsText.h"
#include "Ausnahmen.h"
#include "GeoPunkt.h"
#include "Koordinate.h"
#include "Liste.h"
#include "Objekthalter.h"
#include "OGRTransformierer.h"
#include "Text.h"
#include "Umgebung.h"
#include "base/Ausnahmebericht.h"
#include "geometry/GeoLinieHilfen.h"
#include "geometry/GeometrieMeldungen.h"
#include "geometry/Wktform.h"

#include <cpl_conv.h>
#include <ogr_geometry.h>
#include <ogr_spatialref.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Verdil {

namespace {

using GeometrieHalter = std::unique_ptr<Geometrie, Vernichter>;

} // namespace

// Own geometry comes first; without it, a composite of exactly one component answers with that
// component's text. Several components, a null one or nothing at all give an empty text.
Text Geometrie::WandleWKT() const
{
    if (m_pGeometrie != nullptr) {
        eLinientyp linientyp = GibLinientyp();
        if (linientyp == lt_kreisbogen || linientyp == lt_spline) {
            // With fewer than two points there is nothing to measure, so GibLaenge is not called
            // and the stored points are written as they are.
            double laenge = GibAnzahlPunkte() < 2 ? 0.0 : GibLaenge();
            // A curve no longer than the coordinate precision is not densified. Otherwise
            // Interpoliere is given a tenth of the length, for example 5 for an arc 50 long.
            if (laenge > Umgebung::GibKoordinatengenauigkeit(m_eKoordRefSys)) {
                // A curve is written as its densified line.
                GeometrieHalter dicht(Interpoliere(laenge / 10));
                // wkbFlatten drops height and measure from the type, so a line with heights passes
                // as well. If densifying yields anything but a line string, the stored points are
                // written further down.
                if (dicht && dicht->m_pGeometrie != nullptr &&
                    wkbFlatten(dicht->m_pGeometrie->getGeometryType()) == wkbLineString) {
                    // The densified line may have gained heights; a flat curve must not become a
                    // 3D text through them.
                    if (m_pGeometrie->getCoordinateDimension() == 2)
                        dicht->m_pGeometrie->flattenTo2D();
                    return GeoHilfe::WKTVon(dicht->m_pGeometrie);
                }
            }
        }
        return GeoHilfe::WKTVon(m_pGeometrie);
    }
    if (m_pKomponenten != nullptr && m_pKomponenten->size() == 1 && m_pKomponenten->front() != nullptr)
        return m_pKomponenten->front()->GibWKT();
    return Text();
}

Text Geometrie::GibLinearesWKT() const
{
    // Must stay a named local: it lives until GibWKT has returned and so covers the whole
    // conversion, including one passed on to a single component.
    Wktform::Linear linear;
    return GibWKT();
}

Text Geometrie::WandleGML(Text const& id) const
{
    if (m_pGeometrie != nullptr) {
        OGRSpatialReference* srs = nullptr;
        if (m_eKoordRefSys != krs_undefiniert)
            srs = GibSRS(m_eKoordRefSys, true, Text(), false);
        if (srs != nullptr)
            m_pGeometrie->assignSpatialReference(srs);

        std::string gmlId;
        std::vector<char const*> optionen;
        if (id.size() != 0) {
            // optionen keeps only a pointer into this string. It is therefore declared outside the
            // block and must not change before the export.
            gmlId = "GMLID=" + id.AlsString();
            optionen.push_back(gmlId.c_str());
        }
        optionen.push_back("FORMAT=GML3");
        // Line strings come out as Curve elements, in line with the id word that GibGMLId uses for
        // lines.
        optionen.push_back("GML3_LINESTRING_ELEMENT=curve");
        optionen.push_back("GML3_LONGSRS=NO");
        // OGR finds the end of the option list by this null pointer, so further options belong
        // before it.
        optionen.push_back(nullptr);

        char* gml = m_pGeometrie->exportToGML(optionen.data());
        // The reference is attached only for the export.
        if (srs != nullptr)
            m_pGeometrie->assignSpatialReference(nullptr);
        Text ergebnis;
        if (gml != nullptr)
            ergebnis = Text(std::string(gml));
        // The text was allocated by OGR and is given back with its own function, which accepts
        // null too.
        CPLFree(gml);
        return ergebnis;
    }
    if (m_pKomponenten != nullptr && m_pKomponenten->size() == 1 && m_pKomponenten->front() != nullptr)
        return m_pKomponenten->front()->GibGML(id);
    return Text();
}

Text Geometrie::GibGMLId(char const* praefix) const
{
    // Kinds without a case of their own, rectangles among them, keep this word. A line with
    // identifier 42 and the prefix "A_" gives "A_Curve.42"; a null prefix gives "Curve.42".
    char const* art = Geometriemeldung::kIdSonstige;
    switch (GibGeometrietyp()) {
    case geo_punkt:
        art = Geometriemeldung::kIdPunkt;
        break;
    case geo_linie:
        art = Geometriemeldung::kIdKurve;
        break;
    case geo_flaeche:
        art = Geometriemeldung::kIdPolygon;
        break;
    case geo_volumen:
        art = Geometriemeldung::kIdSolid;
        break;
    default:
        break;
    }
    return Text(praefix != nullptr ? praefix : "") + art +
        AlsText(static_cast<unsigned long long>(GibIdentifizierer()));
}

bool Geometrie::GibHuelle(double& minX, double& minY, double& maxX, double& maxY) const
{
    // False means that the envelope alone does not settle the extent, not that there is none. The
    // four outputs are then left as they were, and BoundingBox goes the long way.
    if (m_pGeometrie == nullptr || m_pKomponenten != nullptr || GibGeometrietyp() == geo_rechteck || IstLeer())
        return false;
    eLinientyp const linientyp = GibLinientyp();
    if (linientyp == lt_kreisbogen || linientyp == lt_spline)
        return false;
    OGREnvelope huelle;
    m_pGeometrie->getEnvelope(&huelle);
    minX = huelle.MinX;
    minY = huelle.MinY;
    maxX = huelle.MaxX;
    maxY = huelle.MaxY;
    return true;
}

// Both corners come back without a height. An empty geometry throws instead of giving a box, so
// recursive calls ask IstLeer first.
void Geometrie::BoundingBox(GeoPunkt& linksUnten, GeoPunkt& rechtsOben) const
{
    if (IstLeer())
        throw FehlerLesen(Geometriemeldung::kLeer, at_LesenVerboten, mt_warnung, nullptr);

    // One simple geometry of straight pieces: its envelope is the box, without
    // a rectangle and corner points of its own (the writer's extent asks every
    // object of a document).
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    if (GibHuelle(minX, minY, maxX, maxY)) {
        linksUnten.Setze(Koordinate::Gib(minX, minY, GeoPunkt::kOhneHoehe, m_eKoordRefSys, m_eHoehensystem));
        rechtsOben.Setze(Koordinate::Gib(maxX, maxY, GeoPunkt::kOhneHoehe, m_eKoordRefSys, m_eHoehensystem));
        return;
    }

    // The corners gathered as numbers; a coordinate marked unset is left out.
    bool gesetzt = false;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    auto nimm = [&](double x, double y) {
        constexpr double kUnbelegt = -99999999.0;
        if (x == kUnbelegt || y == kUnbelegt)
            return;
        // The first pair sets both corners. Starting from the zeros above, a box from (5, 5) to
        // (7, 8) would wrongly reach down to the origin.
        if (!gesetzt) {
            x0 = x1 = x;
            y0 = y1 = y;
            gesetzt = true;
            return;
        }
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    };
    auto erweitere = [&](GeoPunkt const& a, GeoPunkt const& b) {
        if (!a.IstLeer())
            nimm(a.X(), a.Y());
        if (!b.IstLeer())
            nimm(b.X(), b.Y());
    };

    if (m_pGeometrie != nullptr) {
        OGREnvelope huelle;
        m_pGeometrie->getEnvelope(&huelle);
        nimm(huelle.MinX, huelle.MinY);
        nimm(huelle.MaxX, huelle.MaxY);

        eLinientyp linientyp = GibLinientyp();
        if (linientyp == lt_kreisbogen || linientyp == lt_spline) {
            // A curve bulges beyond its defining points; when densifying fails the
            // extent stays that of the points.
            FuehreAusOhneAusnahme("Geometrie::BoundingBox", [&] {
                GeometrieHalter dicht(Interpoliere(0.5));
                if (dicht) {
                    // Works on copies, and erweitere runs only after the inner call has succeeded,
                    // so a failure halfway does not touch the result gathered so far.
                    GeoPunkt lu(linksUnten);
                    GeoPunkt ro(rechtsOben);
                    dicht->BoundingBox(lu, ro);
                    erweitere(lu, ro);
                }
            });
        }
    } else if (m_pKomponenten == nullptr) {
        throw FehlerLesen(Geometriemeldung::kLeer, at_LesenVerboten, mt_warnung, nullptr);
    }

    if (m_pKomponenten != nullptr) {
        for (auto it = m_pKomponenten->begin(); it != m_pKomponenten->end(); ++it) {
            Geometrie const* k = *it;
            if (k == nullptr || k->IstLeer())
                continue;
            // Components may be composites themselves, hence the recursion. Boxes (0, 0) to (2, 1)
            // and (5, -1) to (6, 3) join to (0, -1) to (6, 3).
            GeoPunkt lu(linksUnten);
            GeoPunkt ro(rechtsOben);
            k->BoundingBox(lu, ro);
            erweitere(lu, ro);
        }
    }

    // The corners carry this geometry's systems (0 for a composite of mixed
    // systems), not the first system a corner happened to bring.
    if (gesetzt) {
        linksUnten.Setze(Koordinate::Gib(x0, y0, GeoPunkt::kOhneHoehe, m_eKoordRefSys, m_eHoehensystem));
        rechtsOben.Setze(Koordinate::Gib(x1, y1, GeoPunkt::kOhneHoehe, m_eKoordRefSys, m_eHoehensystem));
        return;
    }
    // Reached when no usable coordinate was found, for instance when all were marked unset. The
    // corners are then fresh points that carry only the systems, and nothing is thrown.
    linksUnten = GeoPunkt();
    rechtsOben = GeoPunkt();
    linksUnten.SetzeKoordRefSys(m_eKoordRefSys);
    linksUnten.SetzeHoehensystem(m_eHoehensystem);
    rechtsOben.SetzeKoordRefSys(m_eKoordRefSys);
    rechtsOben.SetzeHoehensystem(m_eHoehensystem);
}

void Geometrie::Reduziere(OGRLineString* linie) const
{
    if (linie == nullptr || linie->getNumPoints() <= 2)
        return;
    double toleranz = Umgebung::GibLaengengenauigkeit(m_eKoordRefSys);
    bool dreiD = linie->getCoordinateDimension() == 3;
    int anzahl = linie->getNumPoints();

    // For a 2D line the same constant stands for both ends of a distance, so dz is 0 and only x
    // and y count.
    auto hoehe = [&](int i) { return dreiD ? linie->getZ(i) : -99999.0; };
    auto setze = [&](int ziel, double x, double y, double z) {
        // setPoint with a height would make a 2D line 3D.
        if (dreiD)
            linie->setPoint(ziel, x, y, z);
        else
            linie->setPoint(ziel, x, y);
    };

    double letzteX = linie->getX(anzahl - 1);
    double letzteY = linie->getY(anzahl - 1);
    double letzteZ = hoehe(anzahl - 1);

    double x0 = linie->getX(0);
    double y0 = linie->getY(0);
    double z0 = hoehe(0);
    int behalten = 1;
    // Compacts in place: behalten does not run ahead of i, so a write does not hit a point still
    // to be read. The distance is taken from the last kept point, not from the predecessor. With
    // tolerance 1 and x values 0, 0.6, 1.2 and 3, 0.6 is dropped while 1.2 and 3 stay.
    for (int i = 1; i < anzahl; ++i) {
        double x = linie->getX(i);
        double y = linie->getY(i);
        double z = hoehe(i);
        double dx = x - x0;
        double dy = y - y0;
        double dz = z - z0;
        if (std::sqrt(dx * dx + dy * dy + dz * dz) > toleranz) {
            setze(behalten++, x, y, z);
            x0 = x;
            y0 = y;
            z0 = z;
        }
    }
    // A line never shrinks below two points.
    if (behalten < 2)
        setze(behalten++, letzteX, letzteY, letzteZ);
    // The count can only shrink or stay equal here, so there are no new points to be zeroed, hence
    // FALSE.
    linie->setNumPoints(behalten, FALSE);
}

} // namespace Verdil
