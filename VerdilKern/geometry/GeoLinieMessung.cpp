// Measurement along lines (stations), pieces, intersections, parallels, reversal
// and densification. Every operation walks the parts and asks each through
// Verteile, so straight parts, arcs and splines answer with their own mathematics.

#include "GeoLinie.h"

#include "Ausnahmen.h"
#include "Liste.h"
#include "Text.h"
#include "Umgebung.h"
#include "geometry/GeoLinieHilfen.h"
#include "geometry/GeoLinieMeldungen.h"
#include "geometry/Kurven.h"

#include <ogr_geometry.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace Verdil {

namespace {

// The cast removes const only to name the line concerned in the exception. [[noreturn]] tells the
// compiler that nothing follows a failed check, so callers can dereference a pointer right after
// testing it for null.
[[noreturn]] void WirfBereich(char const* text, GeoLinie const* linie)
{
    throw UnerlaubterBereich(text, at_NichtGefunden, mt_fehler, const_cast<GeoLinie*>(linie));
}

// Heights of a point taken from a line string: its z, or none for a 2D line.
float HoeheBei(OGRLineString const& ls, double z)
{
    // OGR reports z as 0 for a 2D line string, which would pass for a real height; the dimension
    // therefore decides, and a 2D line gets the marker for "no height".
    return ls.getCoordinateDimension() >= 3 ? static_cast<float>(z) : GeoPunkt::kOhneHoehe;
}

} // namespace

// Flattens nested composites depth first into one list in line order. The pointers are borrowed
// from this line, so the list must not outlive it or be used after its components change.
void GeoLinie::SammleTeile(std::vector<Geometrie*>& teile) const
{
    bool erster = true;
    Teilposition* position = nullptr;
    while (Geometrie* teil = Enumeriere(erster, position)) {
        auto* linie = dynamic_cast<GeoLinie*>(teil);
        // The test against this is needed because the enumeration can deliver the line itself;
        // recursing into it again would never end.
        if (linie && linie != this && !linie->m_pGeometrie) {
            // A wrapper of a bound line or a composite part: its own parts count.
            linie->SammleTeile(teile);
            continue;
        }
        if (linie) {
            // Lines without points are dropped here because a straight part throws when it is
            // asked for a station or a segment without having points.
            OGRLineString const* ls = linie->GibLinienzug();
            if (!ls || ls->getNumPoints() == 0)
                continue;
        }
        // Parts that are not lines are kept on purpose: the callers look for them and refuse the
        // whole operation.
        teile.push_back(teil);
    }
}

double GeoLinie::GibLaenge() const
{
    OGRLineString const* ls = GibLinienzug();
    // OGR measures the planar length, so heights do not count. The line's own string and its
    // components add up: 5 and 3 give 8.
    double laenge = ls && ls->getNumPoints() > 0 ? ls->get_Length() : 0.0;
    if (m_pKomponenten)
        for (Geometrie* k : *m_pKomponenten)
            if (k && k->GibAnzahlPunkte() != 0)
                laenge += k->GibLaenge();
    return laenge;
}

namespace {

// Walks the parts with one station operation: each part answers for the rest of
// the station, and the length of each passed part is subtracted.
Geometrie* FrageTeile(std::vector<Geometrie*> const& teile, eKoordRefSys krs, eKoordRefSys hoehe,
                      Geometrie::eOperation op, double station)
{
    Geometrie* ergebnis = nullptr;
    double rest = station;
    for (Geometrie* teil : teile) {
        // Verteile takes the value by reference and may overwrite it, so each part gets a copy and
        // rest stays intact for the subtraction below.
        double wert = rest;
        try {
            teil->Verteile(krs, hoehe, op, nullptr, wert, ergebnis, nullptr);
        } catch (...) {
            // Until it is returned the result belongs to this function, so it is destroyed before
            // the exception travels on.
            if (ergebnis)
                ergebnis->Vernichte();
            throw;
        }
        // The first part that answers wins; at a joint between two straight parts that is the
        // earlier one, with its end.
        if (ergebnis)
            break;
        double laenge = 0.0;
        Geometrie* leer = nullptr;
        teil->Verteile(krs, hoehe, Geometrie::opLaenge, nullptr, laenge, leer, nullptr);
        // With parts of length 10 and 5 and station 12, the first part gives nothing, rest becomes
        // 2, and the second part answers for its own station 2.
        rest -= laenge;
    }
    // Null when no part answered; otherwise the caller owns the result and must destroy it.
    return ergebnis;
}

} // namespace

GeoPunkt GeoLinie::GibPunktPerBogenlaenge(double station) const
{
    double const t = Umgebung::GibLaengengenauigkeit(m_eKoordRefSys);
    // The tolerance is tested before the sign, so a station a hair below 0 from rounding yields
    // the start point instead of an exception.
    if (std::fabs(station) <= t)
        return GibAnfangsPunkt();
    if (station < 0.0)
        WirfBereich(Linienmeldung::kBogenlaengeNegativ, this);
    double const laenge = GibLaenge();
    // This too must come before the range check: a station just past the end, by less than the
    // tolerance, still means the end point.
    if (std::fabs(laenge - station) < t)
        return GibEndPunkt();
    if (station > laenge)
        WirfBereich(Linienmeldung::kBogenlaengeZuGross, this);

    std::vector<Geometrie*> teile;
    SammleTeile(teile);
    for (Geometrie* teil : teile)
        if (!dynamic_cast<GeoLinie const*>(teil))
            WirfBereich(Linienmeldung::kKeineLinienkomponenten, this);
    // The holder destroys the part's answer on every way out, including the throw below; the
    // return statement copies the point before that happens.
    GeoHilfe::Halter<> ergebnis(
        FrageTeile(teile, m_eKoordRefSys, m_eHoehensystem, opPunktPerBogenlaenge, station));
    auto const* punkt = dynamic_cast<GeoPunkt const*>(ergebnis.get());
    if (!punkt)
        WirfBereich(Linienmeldung::kPunktNichtGefunden, this);
    return *punkt;
}

double GeoLinie::GibBogenlaengePerPunkt(GeoPunkt const& punkt, double wert) const
{
    std::vector<Geometrie*> teile;
    SammleTeile(teile);
    double r = -1.0;
    double summe = 0.0;
    for (Geometrie* teil : teile) {
        if (!dynamic_cast<GeoLinie const*>(teil))
            WirfBereich(Linienmeldung::kKeineLinienkomponenten, this);
        // Seeded anew for each part, because a straight part writes the value only if it has a
        // usable segment: the distance when a foot point exists on it, -1.0 when none does.
        r = wert;
        Geometrie* ergebnis = nullptr;
        teil->Verteile(m_eKoordRefSys, m_eHoehensystem, opBogenlaengePerPunkt, &punkt, r, ergebnis, nullptr);
        if (ergebnis)
            ergebnis->Vernichte();
        // Stops at the first part with a foot point in line order, which need not be the part
        // nearest to the point.
        if (r >= 0.0)
            break;
        double laenge = 0.0;
        teil->Verteile(m_eKoordRefSys, m_eHoehensystem, opLaenge, nullptr, laenge, ergebnis, nullptr);
        summe += laenge;
    }
    if (r < 0.0)
        WirfBereich(Linienmeldung::kBogenlaengeZuPunkt, this);
    // The part answers relative to its own start. After a passed part of length 10, an answer of
    // 2.5 gives 12.5 along the whole line.
    return summe + r;
}

namespace {

// The normal or the tangent at a station (the shared steps of both).
GeoPunkt GibVektor(GeoLinie const* linie, std::vector<Geometrie*> const& teile, double laenge, double t,
                   Geometrie::eOperation op, double station, bool vomEnde, char const* nichtGefunden)
{
    if (station < 0.0)
        WirfBereich(Linienmeldung::kBogenlaengeNegativ, linie);
    // Snapping to the end comes before the upper check, as a station slightly too large would
    // otherwise be refused. There is no such tolerance at the start: any negative station throws.
    if (std::fabs(laenge - station) < t)
        station = laenge;
    else if (station > laenge)
        WirfBereich(Linienmeldung::kBogenlaengeZuGross, linie);
    // Only the place is mirrored, not the direction: on a line of length 10, station 3 from the
    // end becomes 7, and the vector is still the one for the line's own direction.
    if (vomEnde)
        station = laenge - station;
    for (Geometrie* teil : teile)
        if (!dynamic_cast<GeoLinie const*>(teil))
            WirfBereich(Linienmeldung::kKeineLinienkomponenten, linie);
    GeoHilfe::Halter<> ergebnis(
        FrageTeile(teile, linie->GibKoordRefSys(false), linie->GibHoehensystem(false), op, station));
    auto const* punkt = dynamic_cast<GeoPunkt const*>(ergebnis.get());
    if (!punkt)
        WirfBereich(nichtGefunden, linie);
    return *punkt;
}

} // namespace

GeoPunkt GeoLinie::GibLotvektorPerBogenlaenge(double const& station, bool vomEnde) const
{
    std::vector<Geometrie*> teile;
    SammleTeile(teile);
    // For a straight part the returned GeoPunkt holds a unit vector in X and Y, without height; it
    // is a direction and not a place on the line.
    return GibVektor(this, teile, GibLaenge(), Umgebung::GibLaengengenauigkeit(m_eKoordRefSys),
                     opLotvektorPerBogenlaenge, station, vomEnde, Linienmeldung::kLotvektorNichtGefunden);
}

GeoPunkt GeoLinie::GibTangentePerBogenlaenge(double const& station, bool vomEnde) const
{
    std::vector<Geometrie*> teile;
    SammleTeile(teile);
    return GibVektor(this, teile, GibLaenge(), Umgebung::GibLaengengenauigkeit(m_eKoordRefSys),
                     opTangentePerBogenlaenge, station, vomEnde, Linienmeldung::kTangenteNichtGefunden);
}

GeoLinie GeoLinie::GibTeilgeometrieZwischen(double von, double bis) const
{
    OGRLineString const* ls = GibLinienzug();
    bool komponenten = false;
    if (m_pKomponenten)
        for (Geometrie* k : *m_pKomponenten)
            komponenten = komponenten || (k && !k->IstLeer());
    // Only a simple line is measured; the parts of a composite are not joined here.
    if (komponenten)
        throw NichtImplementiert(Linienmeldung::kTeilgeometrieMehrfach, at_NichtImpl, mt_fehler,
                                 const_cast<GeoLinie*>(this));

    GeoLinie stueck;
    stueck.m_eKoordRefSys = m_eKoordRefSys;
    stueck.m_eHoehensystem = m_eHoehensystem;
    // Tested before the stations, so an empty line gives an empty piece for any range instead of a
    // range error.
    if (!ls || ls->getNumPoints() == 0)
        return stueck;

    double const t = Umgebung::GibLaengengenauigkeit(m_eKoordRefSys);
    // The order of the two stations does not matter; the piece runs in the direction of the line
    // either way.
    double a = std::min(von, bis), b = std::max(von, bis);
    double const laenge = ls->get_Length();
    if (std::fabs(a) < t)
        a = 0.0;
    if (a < 0.0)
        WirfBereich(Linienmeldung::kAnfangsstationNegativ, this);
    if (b > laenge) {
        if (std::fabs(laenge - b) < t)
            b = laenge;
        else
            WirfBereich(Linienmeldung::kEndstationZuGross, this);
    }

    auto haengeAn = [&](double x, double y, float z) {
        stueck.HaengeAn(GeoPunkt(x, y, z, m_eKoordRefSys, m_eHoehensystem), false, false);
    };
    auto haengeStationAn = [&](double s) {
        OGRPoint p;
        ls->Value(s, &p);
        haengeAn(p.getX(), p.getY(), HoeheBei(*ls, p.getZ()));
    };
    auto haengeEckeAn = [&](int i) { haengeAn(ls->getX(i), ls->getY(i), HoeheBei(*ls, ls->getZ(i))); };

    // A range shorter than the tolerance becomes a piece with a single point, not a line with two
    // nearly equal ones.
    if (std::fabs(b - a) < t) {
        haengeStationAn(a);
        return stueck;
    }

    double v = 0.0;
    bool begonnen = false;
    // The exact comparison is reliable because a start within the tolerance of 0 was set to
    // exactly 0.0 above.
    if (a == 0.0) {
        haengeEckeAn(0);
        begonnen = true;
    }
    // Here v is the station of vertex i. For vertices at 0, 10 and 20 and the range 4 to 15,
    // vertex 10 adds station 4 and itself, then vertex 20 lies past the end and adds station 15:
    // three points in all.
    for (int i = 1; i < ls->getNumPoints(); ++i) {
        v += GeoPunkt::Abstand(ls->getX(i - 1), ls->getY(i - 1), ls->getX(i), ls->getY(i));
        if (v < a)
            continue;
        if (begonnen) {
            // A vertex within the tolerance of the end is taken itself, further down, rather than
            // an interpolated point next to it.
            if (v > b && std::fabs(b - v) >= t) {
                haengeStationAn(b);
                break;
            }
            haengeEckeAn(i);
            if (std::fabs(b - v) < t)
                break;
        } else {
            if (v > a && std::fabs(a - v) >= t)
                haengeStationAn(a);
            // The range can begin and end within one segment: with 2 to 5 and the next vertex at
            // 10, both stations are added here and the walk ends.
            if (v >= b || std::fabs(b - v) < t) {
                if (std::fabs(b - v) < t)
                    haengeEckeAn(i);
                else
                    haengeStationAn(b);
                break;
            }
            haengeEckeAn(i);
            begonnen = true;
        }
    }
    return stueck;
}

namespace {

double Abstand2(double x1, double y1, double x2, double y2)
{
    return std::hypot(x2 - x1, y2 - y1);
}

} // namespace

GeoPunkt GeoLinie::GibSchnittpunkt(GeoLinie const& andere) const
{
    GeoPunkt ergebnis;
    ergebnis.m_eKoordRefSys = m_eKoordRefSys;
    ergebnis.m_eHoehensystem = m_eHoehensystem;

    Segmentliste eigene;
    Segmentiere(eigene);
    // Without own segments the result is an empty point that still carries this line's systems;
    // the other line is then not segmented at all.
    if (eigene.empty())
        return ergebnis;
    Segmentliste fremde;
    andere.Segmentiere(fremde);

    double const t = Umgebung::GibLaengengenauigkeit(m_eKoordRefSys);
    std::vector<std::pair<double, double>> gefunden;
    for (Segment& a : eigene) {
        for (Segment& b : fremde) {
            int anzahl = 0;
            double ta[16] = {}, tb[16] = {};
            bool verweigert = false;
            KurvenSchnittpunkte(a.Linientyp, a.Koeffizienten, b.Linientyp, b.Koeffizienten, anzahl, ta, tb,
                                verweigert);
            // A refused pair is skipped and the search goes on, so it adds no points but does not
            // spoil the rest.
            if (verweigert)
                continue;
            for (int i = 0; i < anzahl; ++i) {
                double x = 0.0, y = 0.0;
                // The place is computed on this line's own curve from ta; the parameters on the
                // other curve are not read.
                KurvenPunkt(a.Linientyp, a.Koeffizienten, ta[i], x, y);
                // A crossing at a shared vertex is found by both segments; it counts once.
                bool doppelt = false;
                for (auto const& [gx, gy] : gefunden)
                    doppelt = doppelt || Abstand2(gx, gy, x, y) < t;
                if (doppelt)
                    continue;
                gefunden.emplace_back(x, y);
                // All crossings collect in one GeoPunkt, ordered by the segments of this line, and
                // have no height since the search is planar.
                ergebnis.HaengeAn(GeoPunkt(x, y, GeoPunkt::kOhneHoehe, m_eKoordRefSys, m_eHoehensystem),
                                  false, false);
            }
        }
    }
    return ergebnis;
}

GeoLinie GeoLinie::GibParallele(bool links, double abstand) const
{
    // The side is carried by the sign alone: left is positive, right negative. A negative distance
    // therefore swaps the sides.
    double const d = links ? abstand : -abstand;
    std::vector<Geometrie*> teile;
    SammleTeile(teile);
    for (Geometrie* teil : teile)
        if (!dynamic_cast<GeoLinie const*>(teil))
            WirfBereich(Linienmeldung::kKeineLinienkomponenten, this);
    Geometrie* roh = nullptr;
    try {
        for (Geometrie* teil : teile) {
            double wert = d;
            // All parts work on the same result: the first straight part with a parallel creates
            // it, later ones append theirs. A part without one leaves it unchanged, so it can
            // still be null after the loop.
            teil->Verteile(m_eKoordRefSys, m_eHoehensystem, opParallele, nullptr, wert, roh, nullptr);
        }
    } catch (...) {
        if (roh)
            roh->Vernichte();
        throw;
    }
    GeoHilfe::Halter<> ergebnis(roh);
    if (!ergebnis) {
        GeoLinie leer;
        leer.m_eKoordRefSys = m_eKoordRefSys;
        leer.m_eHoehensystem = m_eHoehensystem;
        return leer;
    }
    auto const* linie = dynamic_cast<GeoLinie const*>(ergebnis.get());
    if (!linie)
        throw FehlerLesen(Linienmeldung::kParalleleKeineLinie, at_LesenVerboten, mt_fehler,
                          const_cast<GeoLinie*>(this));
    return *linie;
}

GeoLinie GeoLinie::DreheUm() const
{
    GeoLinie ergebnis;
    ergebnis.m_eKoordRefSys = m_eKoordRefSys;
    ergebnis.m_eHoehensystem = m_eHoehensystem;

    // The reversed parts in reversed order. A part's connected flag tells whether
    // it continues the part before it; reversed, that is the flag of the part that
    // followed it.
    std::vector<std::pair<Geometrie*, bool>> teile; // reversed part, original flag
    // Wraps the line's own string as a separate part, so that it can take its place in the list
    // among the reversed components. The clone keeps the source unchanged.
    auto umgedrehterLinienzug = [&]() -> Geometrie* {
        OGRLineString const* ls = GibLinienzug();
        if (!ls)
            return nullptr;
        auto* teil = new GeoLinie();
        teil->m_eKoordRefSys = m_eKoordRefSys;
        teil->m_eHoehensystem = m_eHoehensystem;
        OGRLineString* kopie = ls->clone();
        kopie->reversePoints();
        teil->m_pGeometrie = kopie;
        return teil;
    };
    bool const hatKomponenten = m_pKomponenten && !m_pKomponenten->empty();
    // A line without components stays simple: the reversed string becomes its own geometry and no
    // list is made.
    if (!hatKomponenten) {
        if (OGRLineString const* ls = GibLinienzug()) {
            OGRLineString* kopie = ls->clone();
            kopie->reversePoints();
            ergebnis.m_pGeometrie = kopie;
        }
        return ergebnis;
    }
    try {
        // The own string goes in first because it precedes the components; after the turn it comes
        // last.
        if (Geometrie* eigen = umgedrehterLinienzug())
            teile.emplace_back(eigen, m_bVerbunden);
        // Each component line reverses itself, nested ones included; null entries and components
        // that are not lines are left out.
        for (Geometrie* k : *m_pKomponenten)
            if (auto const* linie = dynamic_cast<GeoLinie const*>(k))
                teile.emplace_back(new GeoLinie(linie->DreheUm()), linie->m_bVerbunden);
    } catch (...) {
        // The new parts hang on plain pointers until they enter the result's list, so a failure
        // must destroy them here.
        for (auto& [teil, flag] : teile)
            teil->Vernichte();
        throw;
    }
    ergebnis.m_pKomponenten = new Liste<Geometrie*>();
    // Take parts A, B, C where only B continues its predecessor. They come out as C, B, A, and
    // only A is flagged as connected, because it now follows B.
    for (size_t i = teile.size(); i-- > 0;) {
        Geometrie* teil = teile[i].first;
        // The first reversed part begins the line; each later one continues the
        // part before it when the original next part continued this one.
        teil->m_bVerbunden = i + 1 < teile.size() ? teile[i + 1].second : false;
        ergebnis.m_pKomponenten->push_back(teil);
    }
    return ergebnis;
}

Geometrie* GeoLinie::Interpoliere(double toleranz) const
{
    // The holder destroys the half-built copy if a component throws while it is densified; release
    // at the end hands ownership to the caller.
    GeoHilfe::Halter<> ergebnis(new GeoLinie());
    auto* linie = static_cast<GeoLinie*>(ergebnis.get());
    linie->m_eKoordRefSys = m_eKoordRefSys;
    linie->m_eHoehensystem = m_eHoehensystem;
    linie->m_bVerbunden = m_bVerbunden;
    linie->m_bAussenrand = m_bAussenrand;
    linie->m_bGeschlossen = m_bGeschlossen;
    // A straight string needs no extra points and is cloned as it is; the tolerance only matters
    // to the components it is passed on to.
    if (OGRLineString const* ls = GibLinienzug())
        linie->m_pGeometrie = ls->clone();
    if (m_pKomponenten) {
        linie->m_pKomponenten = new Liste<Geometrie*>();
        for (Geometrie* k : *m_pKomponenten) {
            if (!k)
                continue;
            // Bound points are kept as they are; they have nothing to densify.
            Geometrie* dicht =
                dynamic_cast<GeoLinie const*>(k) ? k->Interpoliere(toleranz) : k->Kopiere(nullptr);
            // A component that yields nothing is left out, so the list can be shorter than the
            // original.
            if (dicht)
                linie->m_pKomponenten->push_back(dicht);
        }
    }
    return ergebnis.release();
}

} // namespace Verdil
