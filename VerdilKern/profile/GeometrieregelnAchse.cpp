// Alignments, axes of straight, arc and clothoid elements, longitudinal
// sections and their coordinates, and the junction plan at its axis point.

#include "profile/GeometrieregelnIntern.h"

#include "AlsText.h"
#include "AnyEnumerator.h"
#include "AnyType.h"
#include "Fachobjekt.h"
#include "GeoKreisbogen.h"
#include "GeoLinie.h"
#include "GeoPunkt.h"
#include "GeoSpline.h"
#include "Genauigkeit.h"
#include "ObjektFreigabe.h"
#include "Objektart.h"
#include "Umgebung.h"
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

// Gives the unit vector for an angle in radians, counted from the X axis towards Y: 0 gives (1,
// 0). It has no height and no reference system, as it serves only as a tangent direction at the
// ends of a clothoid.
GeoPunkt Vektor(double winkel)
{
    return GeoPunkt(std::cos(winkel), std::sin(winkel), GeoPunkt::kOhneHoehe, krs_undefiniert, krs_undefiniert);
}

// The element type's code as text: the integer or text "Kennung", else
// "unbekannt". A type without an integer or text identifier is not asked.
Text Typcode(Fachobjekt const* typ)
{
    FixMe fix(typ);
    Objektart const* art = typ->GibObjektart();
    bool const ganz = art->HatGanzzahlkennung();
    if (!ganz && !art->HatTextkennung())
        return Text("unbekannt");
    AnyType const* kennung = W::Lies(typ, "Kennung");
    int zahl = 0;
    Text text;
    // The type's declared identifier decides which reading is tried, with no fallback from one to
    // the other. An integer 2 becomes "2", so callers compare codes as text whichever way the
    // catalogue stores them.
    if (ganz && W::IstEineGanzzahl(kennung, zahl))
        return AlsText(zahl);
    if (!ganz && W::IstEinText(kennung, text))
        return text;
    return Text("unbekannt");
}

// The count text of a reference that is not one: " (es gibt n Punkte)".
Text Anzahltext(AnyType const* wert)
{
    // The count stays 0 for null, for a value of another type and for an ordered one. Three
    // unordered references give " (es gibt 3 Punkte)".
    unsigned int anzahl = 0;
    if (wert != nullptr && wert->GibTyp() == typ_fachobjekt && !wert->IstGeordnet())
        anzahl = wert->GibAnzahl();
    return Text(" (es gibt ") + AlsText(anzahl) + Text(" Punkte)");
}

} // namespace

// Checks the element type and both main points first, then picks the geometry by type code: a
// GeoLinie for a straight, a GeoKreisbogen for an arc, a GeoSpline for a clothoid. The exits
// before the points are read have nothing to release; each later exit calls gibFrei.
Geometrie* LinieAchselement(Fachobjekt const* objekt, Datum const*)
{
    bool const freigabe = IstGeometriefreigabe(objekt);
    AnyType const* typwert = W::Lies(objekt, "Elementtyp");
    if (!W::IstEinBezug(typwert) || W::ErstesObjekt(typwert) == nullptr) {
        objekt->Fehlermeldung(M::kGeoKeinAchselementTyp, M::kLinie);
        return nullptr;
    }
    AnyType const* anfangswert = W::Lies(objekt, "beginnt_bei_Achshauptpunkt");
    Fachobjekt* a = W::IstEinBezug(anfangswert) ? W::ErstesObjekt(anfangswert) : nullptr;
    if (a == nullptr) {
        objekt->Fehlermeldung(M::kGeoKeinStartachspunkt, M::kLinie, Anzahltext(anfangswert).c_str());
        return nullptr;
    }
    AnyType const* endwert = W::Lies(objekt, "endet_bei_Achshauptpunkt");
    Fachobjekt* e = W::IstEinBezug(endwert) ? W::ErstesObjekt(endwert) : nullptr;
    if (e == nullptr) {
        objekt->Fehlermeldung(M::kGeoKeinEndachspunkt, M::kLinie, Anzahltext(endwert).c_str());
        return nullptr;
    }
    FixMe fixA(a);
    FixMe fixE(e);
    GeoPunkt* ps = W::GibPunkt(a);
    // Both pointers are borrowed from the main point objects. When start and end are the same
    // object its point is read once and shared.
    GeoPunkt* pe = e == a ? ps : W::GibPunkt(e);
    // An empty point is treated like a missing one, so the code below needs to test for null only.
    if (ps != nullptr && ps->IstLeer())
        ps = nullptr;
    if (pe != nullptr && pe->IstLeer())
        pe = nullptr;
    // Removes the derived points of both main points, so ps and pe must not be used after it. Call
    // it only when the result has taken over their coordinates or no result will be built.
    auto gibFrei = [&] {
        if (freigabe) {
            W::GibFrei(a, "GeoPunkt");
            W::GibFrei(e, "GeoPunkt");
        }
    };

    Text const z = Typcode(W::ErstesObjekt(typwert));
    bool const bis1006 = !W::VersionAb(objekt, 1, 7);
    // The clothoid's code depends on the version of the object's type: "11" below 1.7, "12" from
    // 1.7 on. The other number then counts as an invalid type.
    Text const klothoide(bis1006 ? "11" : "12");
    double const schranke = ErfrageGenauigkeitsschranke();
    auto warne = [&](Text const& text) { objekt->Fehlermeldung(M::kGeoWarnung, M::kLinie, text.c_str()); };
    Text const typtext = Text(" (Achselementtyp ") + z + Text(")");

    bool gerade = false;
    double sehne = 0.0;
    if (ps != nullptr && pe != nullptr) {
        sehne = std::hypot(pe->X() - ps->X(), pe->Y() - ps->Y());
        // Equal boundary points make the element a straight whatever its type code, since neither
        // an arc nor a clothoid can be laid between them.
        if (*ps == *pe) {
            gerade = true;
            warne(Text(" Begrenzungspunkte sind gleich.") + typtext);
        } else if (z == Text("2") && sehne < schranke) {
            // Two different points closer than the bound can mean a tiny arc or an almost closed
            // circle. The booked length decides: below the coordinate accuracy the arc is drawn as
            // a straight, while a longer or missing length leads to the full circle further down.
            std::optional<double> const laenge = W::Zahl(objekt, "Laenge");
            if (laenge && *laenge < ErfrageGenauigkeitKoordinaten()) {
                gerade = true;
                warne(Text(" Kreisbogen wird als Gerade dargestellt, Länge: ") + AlsText(*laenge, 0u, 0xFFFFFFFFu, true));
            }
        }
    } else if (ps != nullptr) {
        warne(Text(" Begrenzungspunkt am Ende fehlt.") + typtext);
    } else if (pe != nullptr) {
        warne(Text(" Begrenzungspunkt am Anfang fehlt.") + typtext);
    } else {
        warne(Text(" Begrenzungspunkte am Anfang und Ende fehlen.") + typtext);
    }

    // A straight is built from whatever points exist. With one missing, the line holds a single
    // point; with both missing, it is empty, which is reported, but it is still returned instead
    // of null.
    if (gerade || z == Text("1")) {
        Eigen<GeoLinie> linie(GeoLinie::Erzeuge());
        if (ps != nullptr)
            linie->HaengeAn(*ps, false, false);
        if (pe != nullptr)
            linie->HaengeAn(*pe, false, false);
        if (linie->IstLeer())
            objekt->Fehlermeldung(M::kGeoFehlerhaft, M::kLinie,
                                  z == Text("1")   ? " Gerade Linie ist leer."
                                  : z == Text("2") ? " Kreisbogen ist leer."
                                                   : " Klothoide ist leer.");
        gibFrei();
        return linie.release();
    }

    // An arc or clothoid needs both points; the boundary warning has said
    // which one is missing.
    if (ps == nullptr || pe == nullptr) {
        // The type check further down is not reached from here, so an unknown code is reported at
        // this point, in addition to the boundary warning.
        if (z != Text("2") && z != klothoide)
            objekt->Fehlermeldung(M::kGeoAchselementTypUngueltig, M::kLinie);
        gibFrei();
        return nullptr;
    }

    if (z == Text("2")) {
        std::optional<double> r1 = W::Zahl(objekt, "Radius_zu_Beginn");
        std::optional<double> const r2 = W::Zahl(objekt, "Radius_am_Ende");
        if (!r1 && !r2) {
            objekt->Fehlermeldung(M::kGeoKeinKreisRadius, M::kLinie);
            gibFrei();
            return nullptr;
        }
        // One radius is enough, and the start radius wins. 250 and 300 give 250 plus a message if
        // their difference reaches the bound; 0 and 250 give 250 without one, because a zero is
        // replaced by the other end's value.
        if (r1 && r2 && *r1 != *r2) {
            if (*r1 != 0.0 && *r2 != 0.0 && std::fabs(*r1 - *r2) >= schranke)
                objekt->Fehlermeldung(M::kGeoVerschKreisRadius, M::kLinie);
            if (*r1 == 0.0)
                r1 = r2;
        }
        if (!r1)
            r1 = r2;
        // Reached when no radius other than zero is known. The element then has no geometry, and
        // no message is given.
        if (*r1 == 0.0) {
            gibFrei();
            return nullptr;
        }
        Eigen<GeoKreisbogen> bogen(GeoKreisbogen::Erzeuge());
        bogen->HaengeAn(*ps, false, false);
        bogen->HaengeAn(*pe, false, false);
        // The sign of the radius carries the turning sense, so it must be read before the radius
        // is put to any unsigned use.
        bogen->SetzeRichtung(*r1 > 0.0);
        // Points this close together do not fix a circle through its radius, as its centre could
        // lie in any direction. The arc is therefore defined by a centre here, and by both points
        // and the signed radius otherwise.
        if (sehne < schranke) {
            // A full circle: the centre at half the radius east of the start.
            bogen->SetzeZentrum(GeoPunkt(ps->X() + *r1 / 2.0, ps->Y(), GeoPunkt::kOhneHoehe, krs_undefiniert,
                                         krs_undefiniert));
            bogen->SetzeRadius(0.0);
            bogen->SetzeTyp(kt_mittelpunkt);
        } else {
            bogen->SetzeRadius(*r1);
            bogen->SetzeTyp(kt_radius);
        }
        if (bogen->IstLeer())
            objekt->Fehlermeldung(M::kGeoFehlerhaft, M::kLinie, " Kreisbogen ist leer.");
        gibFrei();
        return bogen.release();
    }

    // Every code other than "1", "2" and the version's clothoid code ends here, including
    // "unbekannt".
    if (z != klothoide) {
        objekt->Fehlermeldung(M::kGeoAchselementTypUngueltig, M::kLinie);
        gibFrei();
        return nullptr;
    }
    std::optional<double> const laenge = W::Zahl(objekt, "Laenge");
    std::optional<double> const richtung = W::Zahl(objekt, "Richtung");
    std::optional<double> const r1 = W::Zahl(objekt, "Radius_zu_Beginn");
    std::optional<double> const r2 = W::Zahl(objekt, "Radius_am_Ende");
    // Picks the first missing value in the order length, direction, radii, so at most one message
    // is given. A radius of 0 is a present value and passes; only an absent one fails.
    char const* fehlt = !laenge ? M::kGeoKeineLaengeKlothoide
        : !richtung             ? M::kGeoKeineRichtungKlothoide
        : !r1 || !r2            ? M::kGeoKeinRadiusKlothoide
                                : nullptr;
    if (fehlt != nullptr) {
        objekt->Fehlermeldung(fehlt, M::kLinie);
        gibFrei();
        return nullptr;
    }
    // A radius of 0 stands for a straight end and gives curvature 0, which also avoids the
    // division; it is mentioned only in verbose mode. The sign is turned: radius 200 gives -0.005,
    // so a positive radius makes the direction angle fall along the element.
    auto kruemmung = [&](double radius, char const* wo) {
        if (radius != 0.0)
            return -1.0 / radius;
        if (Umgebung::m_bVerbose)
            objekt->Fehlermeldung(M::kGeoRadiusNull, M::kLinie, wo);
        return 0.0;
    };
    double const k1 = kruemmung(*r1, "Beginn");
    double const k2 = kruemmung(*r2, "Ende");
    // Curvature changes linearly along a clothoid, so the direction turns by the mean curvature
    // times the length. With length 100, start direction 0.5 and radii 0 and 200, this is 50 * (0
    // - 0.005) + 0.5 = 0.25 radians.
    double const theta1 = *laenge / 2.0 * (k1 + k2) + *richtung;
    Eigen<GeoPunkt> punkte(GeoPunkt::Erzeuge());
    punkte->HaengeAn(*ps, false, false);
    punkte->HaengeAn(*pe, false, false);
    Eigen<GeoSpline> spline(GeoSpline::Erzeuge());
    spline->HaengeAn(*punkte, false, false);
    // The spline has only the two end points, so its shape between them comes from the tangent and
    // curvature given at each end. The start takes Richtung and k1, the end theta1 and k2;
    // swapping them would bend the curve the wrong way.
    spline->SetzeStartbedingung(RandbedingungSpline(rb_zusatzpunkt, Vektor(*richtung), k1));
    spline->SetzeEndebedingung(RandbedingungSpline(rb_zusatzpunkt, Vektor(theta1), k2));
    if (spline->IstLeer())
        objekt->Fehlermeldung(M::kGeoFehlerhaft, M::kLinie, " Klothoide ist leer.");
    gibFrei();
    return spline.release();
}

// The datum is dereferenced without a test, so callers must pass one. LinieTrasse hands its own
// through and is bound by the same rule.
Geometrie* LinieAchse(Fachobjekt const* objekt, Datum const* datum)
{
    return OrdneLinien(objekt, "hat_Achselement", *datum);
}

Geometrie* LinieTrasse(Fachobjekt const* objekt, Datum const* datum)
{
    bool const freigabe = IstGeometriefreigabe(objekt);
    AnyType const* achsen = W::Lies(objekt, "hat_Achse");
    if (!W::SindBezuege(achsen)) {
        objekt->Fehlermeldung(M::kGeoKeineObjekte, M::kLinie, M::kAchsen);
        return nullptr;
    }
    Eigen<GeoLinie> ergebnis(GeoLinie::Erzeuge());
    for (Fachobjekt* achse : W::Objekte(achsen)) {
        FixMe fix(achse);
        // The axis line is derived anew by a direct call instead of being read from the axis'
        // "GeoLinie" property. The result is therefore owned here and destroyed after it has been
        // appended.
        Eigen<Geometrie> linie(LinieAchse(achse, datum));
        if (linie)
            ergebnis->HaengeAn(*linie, false, false);
        if (freigabe)
            W::GibFrei(achse, "GeoLinie");
    }
    // An alignment whose axes give no line is reported but still returns an empty line. Null is
    // returned only when there are no axis references.
    if (ergebnis->IstLeer())
        objekt->Fehlermeldung(M::kGeoKeineGeometrie, M::kLinie, M::kAusAchsen);
    return ergebnis.release();
}

Geometrie* LinieLaengsschnitt(Fachobjekt const* objekt, Datum const*)
{
    bool const freigabe = IstGeometriefreigabe(objekt);
    // Null means that the relation holds no references; an empty line means that it does but none
    // gave geometry, which is reported here. The caller relies on this difference, so horizons
    // without geometry still count as present.
    auto sammle = [&](char const* relation, char const* leer) -> Eigen<GeoLinie> {
        AnyType const* wert = W::Lies(objekt, relation);
        if (!W::SindBezuege(wert))
            return nullptr;
        Eigen<GeoLinie> linie(GeoLinie::Erzeuge());
        for (Fachobjekt* l : W::Objekte(wert)) {
            FixMe fix(l);
            if (Geometrie* g = W::GibGeometrie(l, "GeoLinie"))
                linie->HaengeAn(*g, false, false);
            if (freigabe)
                W::GibFrei(l, "GeoLinie");
        }
        if (linie->IstLeer())
            objekt->Fehlermeldung(M::kGeoKeineGeometrie, M::kLinie, leer);
        return linie;
    };
    Eigen<GeoLinie> h = sammle("hat_Gelaendehorizonte", M::kAusGelaendehorizonten);
    Eigen<GeoLinie> g = sammle("hat_Gradiente", M::kAusGradienten);
    if (!h && !g) {
        objekt->Fehlermeldung(M::kGeoLaengsschnittKeines, M::kLinie);
        return nullptr;
    }
    // Having both is reported but not refused: the result then holds the terrain horizons first
    // and the gradients after them.
    if (h && g)
        objekt->Fehlermeldung(M::kGeoLaengsschnittBeides, M::kLinie);
    Eigen<GeoLinie> ergebnis(GeoLinie::Erzeuge());
    if (h)
        ergebnis->HaengeAn(*h, false, false);
    if (g)
        ergebnis->HaengeAn(*g, false, false);
    return ergebnis.release();
}

Geometrie* LinieLaengsschnittlinie(Fachobjekt const* objekt, Datum const*)
{
    bool const freigabe = IstGeometriefreigabe(objekt);
    AnyType const* koordinaten = W::Lies(objekt, "hat_LS_Koor");
    // The references must be ordered, because their order is the order of the points along the
    // line.
    if (!W::SindGeordneteBezuege(koordinaten)) {
        objekt->Fehlermeldung(M::kGeoKeineLSKoord, M::kLinie);
        return nullptr;
    }
    Eigen<GeoLinie> linie;
    unsigned int anzahl = 0;
    for (Fachobjekt* k : W::Objekte(koordinaten)) {
        FixMe fix(k);
        GeoPunkt* p = W::GibPunkt(k);
        // The line is created with the first coordinate that has a point, so a null line after the
        // loop means that none had one.
        if (p == nullptr && !linie)
            continue;
        if (p != nullptr) {
            if (!linie)
                linie.reset(GeoLinie::Erzeuge());
            linie->HaengeAn(*p, false, false);
            ++anzahl;
        }
        if (freigabe)
            W::GibFrei(k, "GeoPunkt");
    }
    if (!linie) {
        objekt->Fehlermeldung(M::kGeoLSKoordGeo, M::kLinie, M::kKeine);
        return nullptr;
    }
    // A single coordinate is reported, yet its one-point line is returned. The count is of
    // contributing coordinate objects, not of points in the line.
    if (anzahl == 1)
        objekt->Fehlermeldung(M::kGeoLSKoordGeo, M::kLinie, M::kNurEine);
    return linie.release();
}

Geometrie* PunktLSKoor(Fachobjekt const* objekt, Datum const*)
{
    std::optional<double> const station = W::Zahl(objekt, "Station");
    if (!station) {
        objekt->Fehlermeldung(M::kGeoKeineStation, M::kPunkt);
        return nullptr;
    }
    std::optional<double> const hoehe = W::Zahl(objekt, "Hoehe");
    if (!hoehe) {
        objekt->Fehlermeldung(M::kGeoKeineHoehe, M::kPunkt);
        return nullptr;
    }
    // The section is drawn in a plane of its own: the station becomes X and the height becomes Y,
    // so station 120.5 at height 87.2 gives (120.5, 87.2). A station or height of 0 is valid; only
    // a missing value gives null.
    return GeoPunkt::Erzeuge(*station, *hoehe, GeoPunkt::kOhneHoehe, krs_undefiniert, krs_undefiniert);
}

Geometrie* PunktKreuzungsplan(Fachobjekt const* objekt, Datum const*)
{
    bool const freigabe = IstGeometriefreigabe(objekt);
    AnyType const* wert = W::Lies(objekt, "hat_Achshauptpunkt");
    Fachobjekt* hauptpunkt = W::IstEinBezug(wert) ? W::ErstesObjekt(wert) : nullptr;
    if (hauptpunkt == nullptr) {
        objekt->Fehlermeldung(M::kGeoKeineObjekte, M::kPunkt, M::kAchshauptpunkte);
        return nullptr;
    }
    FixMe fix(hauptpunkt);
    Eigen<GeoPunkt> ergebnis(GeoPunkt::Erzeuge());
    if (Geometrie* g = W::GibGeometrie(hauptpunkt, "GeoPunkt"))
        ergebnis->HaengeAn(*g, false, false);
    // The derived point is removed only after it has been appended, since g belongs to the main
    // point object.
    if (freigabe)
        W::GibFrei(hauptpunkt, "GeoPunkt");
    // Both findings leave the result as it is: an empty geometry or one with several points is
    // still returned, and null is kept for the missing reference.
    if (ergebnis->IstLeer())
        objekt->Fehlermeldung(M::kGeoKeineGeometrie, M::kPunkt, M::kAusAchshauptpunkten);
    else if (ergebnis->GibAnzahlPunkte() > 1)
        objekt->Fehlermeldung(M::kGeoKeineGeometrie, M::kPunkt, M::kAusEindeutigenAchshauptpunkten);
    return ergebnis.release();
}

} // namespace Verdil::Geometrieregeln
