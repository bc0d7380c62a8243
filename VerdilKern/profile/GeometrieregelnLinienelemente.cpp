// The line rules of line elements: triangles, lines of elements, straight
// elements, three-point arcs and spline elements with their tangents.

#include "profile/GeometrieregelnIntern.h"

#include "AlsText.h"
#include "AnyEnumerator.h"
#include "AnyType.h"
#include "Ausnahmen.h"
#include "Fachobjekt.h"
#include "GeoKreisbogen.h"
#include "GeoLinie.h"
#include "GeoPunkt.h"
#include "GeoSpline.h"
#include "Koordinate.h"
#include "ObjektFreigabe.h"
#include "Objektart.h"
#include "profile/Regelmeldungen.h"
#include "profile/Regelwerte.h"
#include "profile/Regelzugang.h"

#include <cmath>
#include <optional>

namespace Verdil::Geometrieregeln {

namespace {

namespace M = Regelmeldung;
namespace W = Regelwerte;
using W::Eigen;

// The coordinate of a triangle's point object, or none.
std::optional<Koordinate> Dreieckspunkt(Fachobjekt const* p, bool modern)
{
    FixMe fix(p);
    // Modern objects yield the coordinate through their point geometry. The other schema is walked
    // by hand: point object, then dargestellt_von_Punkt, then hat_Lage, which holds either a
    // coordinate or a direct_position. A step that does not fit gives no coordinate, and the
    // caller then leaves the point out.
    if (modern) {
        auto* punkt = W::GibPunkt(p);
        if (punkt == nullptr || punkt->IstLeer())
            return std::nullopt;
        return Koordinate::Gib(punkt->X(), punkt->Y(), punkt->Z(), punkt->GibKoordRefSys(),
                               punkt->GibHoehensystem());
    }
    if (!Fachobjekt::PruefeTyp(p, Text("Punktobjekt_Modell")))
        return std::nullopt;
    AnyType const* dargestellt = W::Lies(p, "dargestellt_von_Punkt");
    if (dargestellt == nullptr || dargestellt->GibTyp() != typ_fachobjekt || dargestellt->IstGeordnet())
        return std::nullopt;
    Fachobjekt* d = W::ErstesObjekt(dargestellt);
    if (d == nullptr || !Fachobjekt::PruefeTyp(d, Text("Punkt")))
        return std::nullopt;
    FixMe fixD(d);
    AnyType const* lage = W::Lies(d, "hat_Lage");
    if (lage == nullptr || lage->IstGeordnet() || lage->GibAnzahl() == 0)
        return std::nullopt;
    // A coordinate stored directly is taken as it is; otherwise the value must refer to a
    // direct_position, whose coordinate is read below.
    if (lage->GibTyp() == typ_koordinate)
        return lage->GibAnfangswert<Koordinate>();
    if (lage->GibTyp() != typ_fachobjekt)
        return std::nullopt;
    Fachobjekt* position = W::ErstesObjekt(lage);
    Koordinate k;
    if (position == nullptr || position->GibObjektartname() != Text("direct_position") ||
        !Regelzugang::LiesKoordinate(position, k))
        return std::nullopt;
    return k;
}

// A boundary condition from a tangent angle and an optional curvature.
RandbedingungSpline Bedingung(std::optional<double> winkel, AnyType const* kruemmung)
{
    // Without an angle there is no condition, and the vector (1, 0) is only a filler. A curvature
    // is then ignored, even if the object has one.
    if (!winkel)
        return RandbedingungSpline(rb_keine, GeoPunkt(1.0, 0.0, GeoPunkt::kOhneHoehe, krs_undefiniert,
                                                      krs_undefiniert),
                                   0.0);
    // The angle is in radians and becomes a unit vector: 0 gives (1, 0), and a quarter turn of
    // about 1.5708 gives (0, 1) up to rounding. The vector carries no height and no reference
    // system, because it is a direction and not a place.
    GeoPunkt const vektor(std::cos(*winkel), std::sin(*winkel), GeoPunkt::kOhneHoehe, krs_undefiniert,
                          krs_undefiniert);
    double k = 0.0;
    // Only a curvature that is a number selects rb_zusatzpunkt; without one the condition fixes
    // the tangent alone.
    if (W::IstEineZahl(kruemmung, k))
        return RandbedingungSpline(rb_zusatzpunkt, vektor, k);
    return RandbedingungSpline(rb_tangente, vektor, 0.0);
}

} // namespace

// Draws the triangle as a line through its points in list order and closes it by repeating the
// first. Points without a coordinate are left out and not counted, so three listed points with one
// unreadable give the message with 2 and an open line of two points.
Geometrie* LinieDreieck(Fachobjekt const* objekt, Datum const*)
{
    if (objekt == nullptr)
        return nullptr;
    AnyType const* punkte = W::Lies(objekt, "hat_Punkte");
    if (!W::SindGeordneteBezuege(punkte))
        return nullptr;
    bool const modern = !W::IstExpress(objekt);
    Eigen<GeoLinie> linie(GeoLinie::Erzeuge());
    std::optional<GeoPunkt> erster;
    unsigned int anzahl = 0;
    for (Fachobjekt* p : W::Objekte(punkte)) {
        std::optional<Koordinate> k = Dreieckspunkt(p, modern);
        if (!k)
            continue;
        GeoPunkt const punkt(k->X(), k->Y(), k->Z(), k->GibKoordRefSys(), k->GibHoehensystem());
        linie->FuegeHinzu(punkt, false);
        if (!erster)
            erster = punkt;
        ++anzahl;
    }
    // Only exactly three points are closed, which makes four entries in the line. This test also
    // guarantees that erster is set before it is dereferenced.
    if (anzahl == 3)
        linie->FuegeHinzu(*erster, false);
    else
        objekt->Fehlermeldung(M::kGeoDreieckPunkte, M::kLinie, AlsText(anzahl).c_str());
    return linie.release();
}

// The only rule among these line elements that uses the date, so datum must not be null here.
Geometrie* LinieLinie(Fachobjekt const* objekt, Datum const* datum)
{
    return OrdneLinien(objekt, "besteht_aus_Linienelementen", *datum);
}

// Connects the start and end point of the element by a line of two points. Both references are
// checked before any geometry is fetched, so the early returns leave nothing to release.
Geometrie* LinieGeradesElement(Fachobjekt const* objekt, Datum const*)
{
    bool const freigabe = IstGeometriefreigabe(objekt);
    Fachobjekt* s = W::Einzelbezug(objekt, "beginnt_bei_Punkt");
    if (s == nullptr) {
        objekt->Fehlermeldung(M::kGeoKeinStartpunkt, M::kLinie);
        return nullptr;
    }
    Fachobjekt* e = W::Einzelbezug(objekt, "endet_bei_Punkt");
    if (e == nullptr) {
        objekt->Fehlermeldung(M::kGeoKeinEndpunkt, M::kLinie);
        return nullptr;
    }
    FixMe fixS(s);
    FixMe fixE(e);
    GeoPunkt* ps = W::GibPunkt(s);
    GeoPunkt* pe = W::GibPunkt(e);
    Eigen<GeoLinie> linie;
    if (ps != nullptr && pe != nullptr) {
        // Appending may throw. The half-built line is then dropped, so the caller gets a message
        // and null, never a line with only one end.
        try {
            linie.reset(GeoLinie::Erzeuge());
            linie->HaengeAn(*ps, false, false);
            linie->HaengeAn(*pe, false, false);
        } catch (Ausnahme const&) {
            linie.reset();
            objekt->Fehlermeldung(M::kGeoKeinStartpunktGeo, M::kLinie);
        }
    } else if (ps == nullptr) {
        objekt->Fehlermeldung(M::kGeoKeinStartpunktGeo, M::kLinie);
    } else {
        objekt->Fehlermeldung(M::kGeoKeinEndpunktGeo, M::kLinie);
    }
    // The release comes after the last use of ps and pe, as both point to the geometry that it
    // takes away. It also runs when one of them was null or appending failed.
    if (freigabe) {
        W::GibFrei(s, "GeoPunkt");
        W::GibFrei(e, "GeoPunkt");
    }
    return linie.release();
}

// Makes an arc from start, intermediate and end point. All three objects and their geometries must
// be there; otherwise a message is given and the result is null.
Geometrie* LinieKreisbogen(Fachobjekt const* objekt, Datum const*)
{
    Fachobjekt* s = W::Einzelbezug(objekt, "beginnt_bei_Punkt");
    if (s == nullptr) {
        objekt->Fehlermeldung(M::kGeoKeinStartpunkt, M::kLinie);
        return nullptr;
    }
    Fachobjekt* m = W::Einzelbezug(objekt, "hat_Zwischenpunkt");
    Fachobjekt* e = m != nullptr ? W::Einzelbezug(objekt, "endet_bei_Punkt") : nullptr;
    if (m == nullptr || e == nullptr) {
        objekt->Fehlermeldung(M::kGeoKeinEndpunkt, M::kLinie);
        return nullptr;
    }
    FixMe fixS(s);
    FixMe fixM(m);
    FixMe fixE(e);
    GeoPunkt* ps = W::GibPunkt(s);
    GeoPunkt* pm = W::GibPunkt(m);
    GeoPunkt* pe = W::GibPunkt(e);
    if (ps == nullptr || pm == nullptr || pe == nullptr) {
        objekt->Fehlermeldung(M::kGeoPunktNichtVorhanden, M::kLinie);
        return nullptr;
    }
    // The appended points are only the two ends, in running order. The intermediate point goes
    // into the centre's place, and kt_dreiPunkte marks the arc as given by three points, so the
    // last two calls belong together.
    Eigen<GeoKreisbogen> bogen(GeoKreisbogen::Erzeuge());
    bogen->HaengeAn(*ps, false, false);
    bogen->HaengeAn(*pe, false, false);
    bogen->SetzeZentrum(*pm);
    bogen->SetzeTyp(kt_dreiPunkte);
    return bogen.release();
}

// Gathers start, support and end points in running order, then makes either a closed spline or an
// open one with conditions at both ends. For the open one, a tangent can come from a neighbouring
// spline of the same line or from the element itself.
Geometrie* LinieSpline(Fachobjekt const* objekt, Datum const*)
{
    bool const freigabe = IstGeometriefreigabe(objekt);
    Eigen<GeoPunkt> punkte(GeoPunkt::Erzeuge());
    Fachobjekt* s = W::Einzelbezug(objekt, "beginnt_bei_Punkt");
    if (s == nullptr) {
        objekt->Fehlermeldung(M::kGeoKeinStartpunkt, M::kLinie);
        return nullptr;
    }
    {
        FixMe fix(s);
        GeoPunkt* p = W::GibPunkt(s);
        if (p == nullptr) {
            objekt->Fehlermeldung(M::kGeoKeinStartpunktGeo, M::kLinie);
            return nullptr;
        }
        punkte->HaengeAn(*p, false, false);
        if (freigabe)
            W::GibFrei(s, "GeoPunkt");
    }
    AnyType const* stuetz = W::Lies(objekt, "hat_Stuetzpunkte");
    // Support points are optional: a missing or unordered value adds none, and a support point
    // without geometry is skipped without a message. The start and end point, in contrast, are
    // required.
    if (W::SindGeordneteBezuege(stuetz))
        for (Fachobjekt* sp : W::Objekte(stuetz)) {
            FixMe fix(sp);
            if (GeoPunkt* p = W::GibPunkt(sp))
                punkte->HaengeAn(*p, false, false);
            if (freigabe)
                W::GibFrei(sp, "GeoPunkt");
        }
    Fachobjekt* e = W::Einzelbezug(objekt, "endet_bei_Punkt");
    if (e == nullptr) {
        objekt->Fehlermeldung(M::kGeoKeinEndpunkt, M::kLinie);
        return nullptr;
    }
    {
        FixMe fix(e);
        GeoPunkt* p = W::GibPunkt(e);
        if (p == nullptr) {
            objekt->Fehlermeldung(M::kGeoKeinEndpunktGeo, M::kLinie);
            return nullptr;
        }
        punkte->HaengeAn(*p, false, false);
        if (freigabe)
            W::GibFrei(e, "GeoPunkt");
    }

    bool wahr = false;
    // A closed spline has no free ends, so tangents and curvatures are not read for it. If closing
    // fails, the message is given and the spline is still returned as far as it was built.
    if (W::IstEinWahrheitswert(W::Lies(objekt, "geschlossen"), wahr) && wahr) {
        Eigen<GeoSpline> spline(GeoSpline::Erzeuge());
        try {
            spline->HaengeAn(*punkte, false, false);
            spline->Schliesse();
        } catch (Ausnahme const&) {
            objekt->Fehlermeldung(M::kGeoFehlerhaft, M::kLinie,
                                  " (geschlossener Spline konnte nicht erzeugt werden).");
        }
        return spline.release();
    }

    std::optional<double> anfang;
    std::optional<double> ende;
    // The tangential connection needs the line this element belongs to, because the neighbours are
    // found by position in that line's element list. A missing line or list ends the rule with
    // null and does not fall back to the element's own tangents.
    if (W::IstEinWahrheitswert(W::Lies(objekt, "tangentialer_Anschluss"), wahr) && wahr) {
        Fachobjekt* li = W::Einzelbezug(objekt, "zu_Linie");
        if (li == nullptr) {
            objekt->Fehlermeldung(M::kGeoKeineLinieBeiTangente, M::kLinie);
            return nullptr;
        }
        AnyType const* elemente = W::Lies(li, "besteht_aus_Linienelementen");
        if (!W::SindGeordneteBezuege(elemente)) {
            objekt->Fehlermeldung(M::kGeoKeineLinienElmte, M::kLinie);
            return nullptr;
        }
        std::vector<Fachobjekt*> const liste = W::Objekte(elemente);
        // The size of the list stands for "not found". If the element is listed more than once,
        // its last place counts. An empty list gives 0 here and so no element before, which keeps
        // the index below from wrapping round.
        std::size_t hier = liste.size();
        for (std::size_t i = 0; i < liste.size(); ++i)
            if (liste[i] == objekt)
                hier = i;
        Fachobjekt* eigenerAnfang = s;
        Fachobjekt* eigenesEnde = e;
        // The element before: an element missing from the list takes the last one.
        Fachobjekt* vor = hier == 0 ? nullptr : liste[hier == liste.size() ? liste.size() - 1 : hier - 1];
        // In a list of four with this element at index 2, vor is index 1 and nach is index 3. For
        // an element not in the list, hier is 4, so vor is index 3 and nach is null.
        Fachobjekt* nach = hier + 1 < liste.size() ? liste[hier + 1] : nullptr;
        // Takes the tangent of a neighbouring spline into anfang or ende. True also covers the
        // cases with nothing to take, namely no neighbour or one of another type; false means a
        // message was given and the whole rule must stop.
        auto nachbar = [&](Fachobjekt* n, bool davor) -> bool {
            if (n == nullptr || n->GibObjektartname() != Text("Linienelement_Spline"))
                return true;
            Fachobjekt* na = W::Einzelbezug(n, "beginnt_bei_Punkt");
            if (na == nullptr) {
                objekt->Fehlermeldung(M::kGeoKeinStartVorg, M::kLinie);
                return false;
            }
            Fachobjekt* ne = W::Einzelbezug(n, "endet_bei_Punkt");
            if (ne == nullptr) {
                objekt->Fehlermeldung(M::kGeoKeinEndVorg, M::kLinie);
                return false;
            }
            std::optional<double> const ta = W::Zahl(n, "Tangente_am_Anfang");
            std::optional<double> const te = W::Zahl(n, "Tangente_am_Ende");
            // Ends are matched by the identity of the point objects, not by coordinates. With a
            // neighbour before running P1 to P2 and this element P2 to P3, ne is the own start, so
            // anfang gets te. A neighbour after running P3 to P4 sets ende from ta. The order of
            // the tests decides only when both elements share both points.
            if (davor) {
                if (na == eigenerAnfang)
                    anfang = ta;
                else if (na == eigenesEnde)
                    ende = ta;
                else if (ne == eigenerAnfang)
                    anfang = te;
                else if (ne == eigenesEnde)
                    ende = te;
            } else {
                if (eigenerAnfang == na)
                    anfang = ta;
                else if (eigenerAnfang == ne)
                    anfang = te;
                else if (eigenesEnde == na)
                    ende = ta;
                else if (eigenesEnde == ne)
                    ende = te;
            }
            return true;
        };
        if (!nachbar(vor, true) || !nachbar(nach, false))
            return nullptr;
    }
    // The element's own tangent fills in where no neighbour supplied one. The test is for presence
    // and not for the value, so an angle of 0 taken from a neighbour is kept.
    if (!anfang)
        anfang = W::Zahl(objekt, "Tangente_am_Anfang");
    if (!ende)
        ende = W::Zahl(objekt, "Tangente_am_Ende");

    // Read before the spline is made: a failure to read is no failure of the
    // spline's construction.
    RandbedingungSpline const start = Bedingung(anfang, W::Lies(objekt, "Kruemmung_am_Anfang"));
    RandbedingungSpline const schluss = Bedingung(ende, W::Lies(objekt, "Kruemmung_am_Ende"));
    Eigen<GeoSpline> spline(GeoSpline::Erzeuge());
    // The points go in before the end conditions are set. If one of these calls throws, the
    // message is given and the spline is returned in the state it had reached.
    try {
        spline->HaengeAn(*punkte, false, false);
        spline->SetzeStartbedingung(start);
        spline->SetzeEndebedingung(schluss);
    } catch (Ausnahme const&) {
        objekt->Fehlermeldung(M::kGeoFehlerhaft, M::kLinie, " (offener Spline konnte nicht erzeugt werden).");
    }
    return spline.release();
}

} // namespace Verdil::Geometrieregeln
