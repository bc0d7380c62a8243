// Geometry of one curve segment: normalising straight and arc records, lengths,
// the parameter at an arc length, points, tangents, normals, curvature circles and
// foot points. The spline form of normalising lives with the spline rebuild.

#include "geometry/Kurven.h"
#include "geometry/KurvenIntern.h"
#include "geometry/KurvenMeldungen.h"

#include "AlsText.h"
#include "Aufzaehlungstexte.h"
#include "Ausnahmen.h"
#include "Genauigkeit.h"
#include "Text.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Verdil {

namespace Kurvenintern {

// Marked as not returning because callers go straight on after their checks, for instance to
// divide by a length just found large enough.
[[noreturn]] void WirfLesefehler(Text const& meldung)
{
    throw FehlerLesen(meldung, at_LesenVerboten, mt_warnung, nullptr);
}

void PruefeLinientyp(eLinientyp typ, bool normieren)
{
    // Runs before the record is touched, since the meaning of its fields depends on the type and
    // the later branches treat whatever is left over as a spline or a straight.
    if (typ == lt_gerade || typ == lt_kreisbogen || typ == lt_spline)
        return;
    Text meldung(Kurvenmeldung::kLinientyp);
    meldung += AlsText(typ);
    meldung += normieren ? Kurvenmeldung::kNichtVerarbeitbar : Kurvenmeldung::kNichtErlaubt;
    WirfLesefehler(meldung);
}

Text Festkomma(double x)
{
    return AlsText(x, 0, 0xFFFFFFFFu, true, false);
}

// Exact comparisons are enough because normalising writes exact zeros for straight shapes. The
// record has to be normalised first: a raw arc can hold zero in the same field although it is
// curved. A full circle stores -1 there and so counts as curved.
bool IstGeradeForm(eLinientyp typ, Kurvenstueck const& k)
{
    if (typ == lt_kreisbogen)
        return k[0][3] == 0.0;
    if (typ == lt_spline)
        return k[0][2] == 0.0 && k[1][2] == 0.0 && k[0][3] == 0.0 && k[1][3] == 0.0;
    return true;
}

void Normiere(eLinientyp typ, Kurvenstueck& k)
{
    // A positive chord length is the mark of a normalised record, so repeated calls cost nothing.
    // Whoever changes the raw values must set it to zero or below, or the old derived values stay
    // in use.
    if (k[0][4] <= 0.0)
        NormiereKurvenstueck(typ, k);
}

} // namespace Kurvenintern

using namespace Kurvenintern;

namespace {

constexpr double kNull = 1e-33;

void NormiereBogen(Kurvenstueck& k)
{
    double const x0 = k[0][0], y0 = k[1][0], x1 = k[0][1], y1 = k[1][1];
    double const mx = k[0][2], my = k[1][2];
    double const g = (mx - x0) * (mx - x0) + (my - y0) * (my - y0);
    double const h = (mx - x1) * (mx - x1) + (my - y1) * (my - y1);
    // g and h are squared distances from the intermediate point to both ends. Their product is a
    // divisor below, so neither may vanish.
    if (g <= 1e-9 || h <= 1e-9)
        WirfLesefehler(Kurvenmeldung::kKleinerKreisbogen);
    double const L = std::hypot(x1 - x0, y1 - y0);
    // A length of exactly -1 on entry switches the full-circle reading off, so nearly coinciding
    // ends are then handled as an ordinary arc.
    if (k[0][4] != -1.0 && L <= ErfrageGenauigkeitsschranke()) {
        // Start and end coincide: a full circle through the opposite point M.
        double const D = std::sqrt(g);
        // The -1 marks a full circle, and the length field holds the diameter because the chord is
        // zero. Direction cannot be derived from two points, so it is taken from the sign the
        // radius field had on entry.
        k[0][3] = -1.0;
        k[1][3] = 1.0;
        k[1][4] = k[1][4] < 0.0 ? -D / 2.0 : D / 2.0;
        k[0][4] = D;
        return;
    }
    // Cosine of the angle at M between the directions to both ends. It is -1 when M lies between
    // them on the chord and 0 on a semicircle, and it approaches 1 as the arc nears a full turn.
    double m = ((mx - x0) * (mx - x1) + (my - y0) * (my - y1)) / std::sqrt(g * h);
    if (1.0 + m <= 5e-8) {
        // M lies on the chord.
        k[0][2] = (x0 + x1) / 2.0;
        k[1][2] = (y0 + y1) / 2.0;
        k[0][3] = k[1][3] = 0.0;
        k[1][4] = 0.0;
    } else {
        // Keeps the divisor 1 - m away from zero when the ends are very close together compared
        // with the distance to M.
        if (1.0 - m <= 5e-8)
            m = 1.0 - 5e-8;
        // b is the tangent of a quarter of the swept angle. For ends (0,0) and (2,0) with M =
        // (1,-1), m = 0 gives o = b = 1, a half turn, and |R| = 2 * 2 / 4 = 1.
        double const o = (1.0 + m) / (1.0 - m);
        double const b = std::sqrt(o);
        k[1][3] = o;
        k[0][3] = b;
        double R = -L * (o + 1.0) / (4.0 * b);
        double faktor = b;
        // True when M lies to the right of the chord. The arc then runs counter-clockwise and gets
        // a positive radius; otherwise R stays negative.
        if ((mx - x0) * (y1 - y0) > (my - y0) * (x1 - x0)) {
            R = -R;
            faktor = -b;
        }
        // Replaces the given M by the middle of the arc, half a chord times b away from the
        // chord's midpoint. The parameter formulas depend on this, because t = 0 has to fall on
        // the stored point.
        k[0][2] = (x0 + x1) / 2.0 + faktor / 2.0 * (-(y1 - y0));
        k[1][2] = (y0 + y1) / 2.0 + faktor / 2.0 * (x1 - x0);
        k[1][4] = R;
    }
    k[0][4] = L;
}

// Centre of an arc record (b > 0 or full circle).
void GibBogenzentrum(Kurvenstueck const& k, double& cx, double& cy)
{
    // In a full-circle record the start and the stored point are opposite each other, so the
    // centre is halfway between them.
    if (k[0][3] < 0.0) {
        cx = (k[0][0] + k[0][2]) / 2.0;
        cy = (k[1][0] + k[1][2]) / 2.0;
        return;
    }
    double const R = std::fabs(k[1][4]);
    // Twice the vector from the chord's midpoint to the arc's middle. Going back from the middle
    // by the radius along it reaches the centre for short and long arcs alike. Its length is not
    // zero as long as b > 0.
    double const ux = 2.0 * k[0][2] - k[0][0] - k[0][1];
    double const uy = 2.0 * k[1][2] - k[1][0] - k[1][1];
    double const n = std::hypot(ux, uy);
    cx = k[0][2] - R * ux / n;
    cy = k[1][2] - R * uy / n;
}

// Derivatives of the spline polynomial A t^3 + B t^2 + C t + D per row.
struct Splineableitung {
    double p[2], d1[2], d2[2];
};

Splineableitung GibSplineableitung(Kurvenstueck const& k, double t)
{
    Splineableitung s{};
    for (int r = 0; r < 2; ++r) {
        double const A = k[r][3], B = k[r][2];
        // The record stores (A*t + B)*(t^2 - 1) on top of the straight connection. Multiplied out,
        // this takes A from the linear term and B from the constant one, so the curve meets both
        // end points whatever the coefficients are.
        double const C = (k[r][1] - k[r][0]) / 2.0 - A;
        double const D = (k[r][0] + k[r][1]) / 2.0 - B;
        s.p[r] = ((A * t + B) * t + C) * t + D;
        s.d1[r] = (3.0 * A * t + 2.0 * B) * t + C;
        s.d2[r] = 6.0 * A * t + 2.0 * B;
    }
    return s;
}

double SplineGeschwindigkeit(double t, void* daten)
{
    // The integrator passes the record through untyped, so daten must point to a normalised spline
    // record. The result is the speed with respect to t, whose integral is the arc length.
    Kurvenstueck const& k = *static_cast<Kurvenstueck const*>(daten);
    double v[2];
    for (int r = 0; r < 2; ++r) {
        double const A = k[r][3], B = k[r][2];
        double const C = (k[r][1] - k[r][0]) / 2.0 - A;
        v[r] = (3.0 * A * t + 2.0 * B) * t + C;
    }
    return std::hypot(v[0], v[1]);
}

double Auswerten(std::vector<double> const& p, double t)
{
    double s = 0.0;
    for (auto i = p.size(); i-- > 0;)
        s = s * t + p[i];
    return s;
}

// Real roots of the polynomial p (ascending coefficients) in [a, b], ascending.
// The roots of the derivative split the interval into monotone pieces, each
// bisected where its ends change sign.
void SucheWurzeln(std::vector<double> const& p, double a, double b, std::vector<double>& wurzeln)
{
    std::size_t grad = p.size();
    // Leading zeros are stripped so that the recursion works on the true degree. Constants,
    // including the zero polynomial, yield no roots at all.
    while (grad > 0 && p[grad - 1] == 0.0)
        --grad;
    wurzeln.clear();
    if (grad <= 1)
        return;
    std::vector<double> q(p.begin(), p.begin() + static_cast<std::ptrdiff_t>(grad));
    std::vector<double> grenzen{a};
    if (grad > 2) {
        std::vector<double> ableitung(grad - 1);
        for (std::size_t i = 1; i < grad; ++i)
            ableitung[i - 1] = q[i] * static_cast<double>(i);
        std::vector<double> extrema;
        // For t^2 - 0.25 on -1 to 1 the derivative has its root at 0. The pieces from -1 to 0 and
        // from 0 to 1 both change sign, and bisection finds -0.5 and 0.5.
        SucheWurzeln(ableitung, a, b, extrema);
        for (double e : extrema)
            if (e > grenzen.back())
                grenzen.push_back(e);
    }
    if (b > grenzen.back())
        grenzen.push_back(b);
    for (std::size_t i = 0; i + 1 < grenzen.size(); ++i) {
        double lo = grenzen[i], hi = grenzen[i + 1];
        double flo = Auswerten(q, lo), fhi = Auswerten(q, hi);
        // A root on a boundary is recorded by the piece that starts there. A monotone piece has no
        // further root, so it is finished.
        if (flo == 0.0) {
            if (wurzeln.empty() || std::fabs(wurzeln.back() - lo) > 1e-15)
                wurzeln.push_back(lo);
            continue;
        }
        if (fhi == 0.0) {
            // A root at the upper boundary is left to the next piece, which begins with it. The
            // last piece has no successor and records it itself.
            if (i + 2 == grenzen.size())
                wurzeln.push_back(hi);
            continue;
        }
        if ((flo < 0.0) == (fhi < 0.0))
            continue;
        for (int n = 0; n < 200 && hi - lo > 1e-15; ++n) {
            double const mitte = (lo + hi) / 2.0;
            // Stops when no floating-point number is left between the two bounds.
            if (mitte <= lo || mitte >= hi)
                break;
            double const fm = Auswerten(q, mitte);
            if (fm == 0.0) {
                lo = hi = mitte;
                break;
            }
            if ((fm < 0.0) == (flo < 0.0)) {
                lo = mitte;
                flo = fm;
            } else {
                hi = mitte;
            }
        }
        double const w = (lo + hi) / 2.0;
        if (wurzeln.empty() || std::fabs(wurzeln.back() - w) > 1e-15)
            wurzeln.push_back(w);
    }
}

std::vector<double> PolyMal(std::vector<double> const& a, std::vector<double> const& b)
{
    // Neither factor may be empty, or the size would wrap around. Four and three coefficients give
    // six, the size g has in SplineLotfusspunkte.
    std::vector<double> r(a.size() + b.size() - 1, 0.0);
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            r[i + j] += a[i] * b[j];
    return r;
}

void SplineLotfusspunkte(Kurvenstueck const& k, double x, double y, int& anzahl, double t[5])
{
    // g(t) = (P(t) - X) . P'(t), degree 5; relative to X and divided by L for scale.
    double const L = k[0][4] > 0.0 ? k[0][4] : 1.0;
    std::vector<double> g(6, 0.0);
    double const ziel[2] = {x, y};
    for (int r = 0; r < 2; ++r) {
        double const A = k[r][3] / L, B = k[r][2] / L;
        double const C = ((k[r][1] - k[r][0]) / 2.0) / L - A;
        double const D = ((k[r][0] + k[r][1]) / 2.0 - ziel[r]) / L - B;
        std::vector<double> const p{D, C, B, A};
        std::vector<double> const d{C, 2.0 * B, 3.0 * A};
        std::vector<double> const produkt = PolyMal(p, d);
        for (std::size_t i = 0; i < produkt.size(); ++i)
            g[i] += produkt[i];
    }
    std::vector<double> wurzeln;
    // Restricting the search to -1 to 1 means that only foot points on the segment itself are
    // reported, in ascending parameter order.
    SucheWurzeln(g, -1.0, 1.0, wurzeln);
    anzahl = 0;
    for (double w : wurzeln) {
        if (anzahl == 5)
            break;
        t[anzahl++] = w;
    }
}

} // namespace

// ---------------------------------------------------------------- normalising

void NormiereKurvenstueck(eLinientyp typ, Kurvenstueck& k)
{
    // Afterwards the default branch below can mean nothing but a spline.
    PruefeLinientyp(typ, true);
    switch (typ) {
    case lt_gerade: {
        double const dx = k[0][1] - k[0][0], dy = k[1][1] - k[1][0];
        double const L = std::hypot(dx, dy);
        if (L <= ErfrageGenauigkeitsschranke()) {
            Text meldung(Kurvenmeldung::kPunktabstand);
            meldung += Festkomma(L);
            meldung += Kurvenmeldung::kNichtVerarbeitbar;
            WirfLesefehler(meldung);
        }
        // A straight keeps its unit direction in the third column. Results are written after the
        // length check, so a rejected record stays unchanged.
        k[0][2] = dx / L;
        k[1][2] = dy / L;
        k[0][4] = L;
        break;
    }
    case lt_kreisbogen:
        NormiereBogen(k);
        break;
    default:
        NormiereSplinestueck(k);
        break;
    }
}

void LoeseKurvenstueck(eLinientyp typ, Kurvenstueck& k)
{
    PruefeLinientyp(typ, true);
    switch (typ) {
    case lt_gerade:
        k[0][2] = k[1][2] = 0.0;
        break;
    case lt_kreisbogen:
        k[0][3] = k[1][3] = 0.0;
        // Reduces the radius to its direction: -1 for clockwise, 0 otherwise. NormiereBogen needs
        // that sign to rebuild a full circle, while for other arcs it finds the direction from the
        // intermediate point.
        k[1][4] = k[1][4] < 0.0 ? -1.0 : 0.0;
        break;
    default:
        LoeseSplinestueck(k);
        break;
    }
    // Marks the record as raw, so the next query normalises it again.
    k[0][4] = 0.0;
}

// ---------------------------------------------------------------- lengths

double GibBogenwinkel(double b, double t1, double t2)
{
    // A point at t lies 2*atan(b*t) from the arc's middle, and the difference of two such angles
    // is taken in one atan2. For b = 1 from -1 to 1 this is 2*atan2(2, 0) = pi.
    if (b >= 0.0)
        return 2.0 * std::atan2(std::fabs(b * t1 - b * t2), b * b * t1 * t2 + 1.0);
    t1 = std::clamp(t1, -1.0, 1.0);
    t2 = std::clamp(t2, -1.0, 1.0);
    double const a1 = std::fabs(t1), a2 = std::fabs(t2);
    // On a full circle the pair (t, 1 - |t|) points at half the angle. From 0 to 1 this gives
    // 2*atan2(1, 0) = pi, and from -1 to 1 it gives 2*atan2(0, -1) = 2*pi, where a plain angle
    // difference would give zero.
    return 2.0 * std::atan2(std::fabs(t1 * (1.0 - a2) - t2 * (1.0 - a1)), t1 * t2 + (1.0 - a1) * (1.0 - a2));
}

double GibSplineBogenlaenge(Kurvenstueck& k, double t1, double t2)
{
    bool const ganz = (t1 == -1.0 && t2 == 1.0) || (t1 == 1.0 && t2 == -1.0);
    // The length of the whole segment is kept in k[1][4], with zero meaning not yet known. Code
    // that changes the coefficients must reset it. A reversed range returns the negative value.
    if (ganz && k[1][4] > 0.0)
        return t1 < t2 ? k[1][4] : -k[1][4];
    double ergebnis = 0.0, fehler = 0.0;
    IntegriereNachPatterson(t1, t2, SplineGeschwindigkeit, 1e-15, &k, ergebnis, fehler);
    if (ganz && k[1][4] == 0.0)
        k[1][4] = std::fabs(ergebnis);
    return ergebnis;
}

double GibStueckLaenge(eLinientyp typ, Kurvenstueck& k, double t1, double t2)
{
    PruefeLinientyp(typ, false);
    // Does not normalise, so the record must already be normalised here. The test against zero
    // also lets full circles through, whose b is -1.
    if (typ == lt_kreisbogen && k[0][3] != 0.0)
        return std::fabs(k[1][4]) * GibBogenwinkel(k[0][3], t1, t2);
    if (typ == lt_spline && !IstGeradeForm(typ, k))
        return std::fabs(GibSplineBogenlaenge(k, t1, t2));
    // A straight runs evenly over a parameter span of 2, so half the span times the chord is the
    // length: from -1 to 0 on a chord of 10 gives 5.
    return std::fabs(t2 - t1) / 2.0 * k[0][4];
}

void GibParameterPerBogenlaenge(eLinientyp typ, Kurvenstueck& k, double s, bool& gefunden, double& t,
                                double massstab)
{
    PruefeLinientyp(typ, false);
    Normiere(typ, k);
    gefunden = false;
    // For a length outside the segment t is left untouched, so callers have to look at gefunden
    // first.
    if (s < 0.0)
        return;
    if (typ == lt_kreisbogen && k[0][3] != 0.0) {
        double const b = k[0][3];
        double const winkel = GibBogenwinkel(b, -1.0, 1.0);
        double const sigma = s / std::fabs(k[1][4]);
        if (sigma > winkel)
            return;
        gefunden = true;
        if (b > 0.0) {
            // Inverse of the angle formula, measured from the middle of the arc. On a half circle
            // of radius 1, s = pi/2 gives sigma - winkel/2 = 0 and so t = 0.
            t = std::tan((sigma - winkel / 2.0) / 2.0) / b;
        } else {
            // Inverse of the full-circle parameter: a quarter turn has sine 1 and cosine 0, hence
            // t = -1/2. The divisor vanishes only at the common start and end point, where the
            // size of sigma decides which of the two is meant.
            double const nenner = 1.0 + std::fabs(std::sin(sigma)) - std::cos(sigma);
            if (nenner <= kNull)
                t = sigma <= 1.0 ? -1.0 : 1.0;
            else
                t = -std::sin(sigma) / nenner;
        }
        t = std::clamp(t, -1.0, 1.0);
        return;
    }
    if (typ == lt_spline && !IstGeradeForm(typ, k)) {
        double const gesamt = GibSplineBogenlaenge(k, -1.0, 1.0);
        if (s > gesamt)
            return;
        gefunden = true;
        if (gesamt <= 0.0) {
            t = -1.0;
            return;
        }
        // Regula falsi on F(t) = length(-1, t) - s; each step integrates only the
        // stretch from the previous guess.
        double links = -1.0, rechts = 1.0;
        double fLinks = -s, fRechts = gesamt - s;
        double vorher = -1.0, rest = -s;
        // The first guess assumes even speed. For s equal to the whole length it is exactly 1, the
        // stored total is used again, and the loop ends at once.
        double neu = -1.0 + 2.0 * s / gesamt;
        double const genau = 3e-6 * massstab;
        for (int schritt = 0; schritt < 100; ++schritt) {
            // rest holds the signed difference from the target at vorher. A step backwards adds a
            // negative length, so the sum stays correct without integrating from the start again.
            rest += GibSplineBogenlaenge(k, vorher, neu);
            vorher = neu;
            if (std::fabs(rest) <= genau || rechts - links < genau / gesamt)
                break;
            if ((rest < 0.0) == (fLinks < 0.0)) {
                links = neu;
                fLinks = rest;
            } else {
                rechts = neu;
                fRechts = rest;
            }
            double const nenner = fRechts - fLinks;
            neu = nenner != 0.0 ? links - fLinks * (rechts - links) / nenner : (links + rechts) / 2.0;
            // Falls back to halving when the secant step does not land strictly inside the
            // bracket, so the search keeps advancing.
            if (!(neu > links && neu < rechts))
                neu = (links + rechts) / 2.0;
        }
        t = vorher;
        return;
    }
    double const L = k[0][4];
    if (s > L)
        return;
    gefunden = true;
    // Maps 0 to L onto -1 to 1: a quarter of the length gives t = -0.5.
    t = L > 0.0 ? 2.0 * s / L - 1.0 : -1.0;
}

// ---------------------------------------------------------------- points and vectors

void GibPunktPerParameter(eLinientyp typ, Kurvenstueck& k, double t, double& x, double& y)
{
    PruefeLinientyp(typ, false);
    Normiere(typ, k);
    // Returns the stored end points unchanged, free of rounding, so segments that share an end
    // point meet exactly.
    if (t == -1.0) {
        x = k[0][0];
        y = k[1][0];
        return;
    }
    if (t == 1.0) {
        x = k[0][1];
        y = k[1][1];
        return;
    }
    double p[2];
    if (IstGeradeForm(typ, k)) {
        for (int r = 0; r < 2; ++r)
            p[r] = ((k[r][0] + k[r][1]) + t * (k[r][1] - k[r][0])) / 2.0;
    } else if (typ == lt_spline) {
        for (int r = 0; r < 2; ++r)
            p[r] = ((k[r][0] + k[r][1]) + t * (k[r][1] - k[r][0])) / 2.0 +
                (k[r][3] * t + k[r][2]) * (t * t - 1.0);
    } else if (k[0][3] > 0.0) {
        double const b2 = k[1][3];
        // Rational form of the arc that needs neither centre nor trigonometry. At t = 0 only the
        // stored middle remains, and at t = 1 the factor (1 + b2) cancels and leaves the end
        // point.
        for (int r = 0; r < 2; ++r)
            p[r] = (t * (1.0 + b2) / 2.0 * (t * (k[r][0] + k[r][1]) + (k[r][1] - k[r][0])) +
                    (1.0 - t * t) * k[r][2]) /
                (1.0 + b2 * t * t);
    } else {
        double const tc = std::clamp(t, -1.0, 1.0);
        double const e = std::fabs(tc), f = 1.0 - e;
        double const pp = k[1][4] < 0.0 ? -tc * f : tc * f;
        // The diameter turned by a quarter turn to the left. At t = 0.5 the weights give the
        // centre plus half of this vector, a point a quarter turn from the start; the sign of the
        // radius chooses the side. Values of t outside -1 to 1 are pinned to the ends.
        double const quer[2] = {k[1][0] - k[1][2], k[0][2] - k[0][0]};
        for (int r = 0; r < 2; ++r)
            p[r] = (e * e * k[r][0] + f * f * k[r][2] + pp * quer[r]) / (e * e + f * f);
    }
    x = p[0];
    y = p[1];
}

double GibXPerParameter(eLinientyp typ, Kurvenstueck& k, double t)
{
    double x = 0.0, y = 0.0;
    GibPunktPerParameter(typ, k, t, x, y);
    return x;
}

double GibYPerParameter(eLinientyp typ, Kurvenstueck& k, double t)
{
    double x = 0.0, y = 0.0;
    GibPunktPerParameter(typ, k, t, x, y);
    return y;
}

void GibTangentePerParameter(eLinientyp typ, Kurvenstueck& k, double t, double& x, double& y)
{
    PruefeLinientyp(typ, false);
    Normiere(typ, k);
    double const dx = k[0][1] - k[0][0], dy = k[1][1] - k[1][0];
    double const L = k[0][4];
    if (IstGeradeForm(typ, k)) {
        double const n = std::hypot(dx, dy);
        x = n > 0.0 ? dx / n : 0.0;
        y = n > 0.0 ? dy / n : 0.0;
        return;
    }
    if (typ == lt_spline) {
        double v[2];
        for (int r = 0; r < 2; ++r)
            v[r] = ((6.0 * t * t - 2.0) * k[r][3] + 4.0 * t * k[r][2] + (k[r][1] - k[r][0])) / L;
        double const n = std::hypot(v[0], v[1]);
        // At a cusp the first derivative vanishes, so the direction is taken from the second one.
        if (n <= kNull) {
            double const w = std::atan2(3.0 * k[1][3] * t + k[1][2], 3.0 * k[0][3] * t + k[0][2]);
            x = std::cos(w);
            y = std::sin(w);
        } else {
            x = v[0] / n;
            y = v[1] / n;
        }
        return;
    }
    if (k[0][3] > 0.0) {
        double const b2 = k[1][3];
        // Already of unit length without a square root: it is the chord direction turned by
        // 2*atan(b*t), whose cosine is (1 - b2*t*t) / (1 + b2*t*t).
        double const nenner = (1.0 + b2 * t * t) * L;
        x = (dx * (1.0 - b2 * t * t) - (2.0 * k[0][2] - k[0][0] - k[0][1]) * 2.0 * t) / nenner;
        y = (dy * (1.0 - b2 * t * t) - (2.0 * k[1][2] - k[1][0] - k[1][1]) * 2.0 * t) / nenner;
        return;
    }
    double const tc = std::clamp(t, -1.0, 1.0);
    double const e = std::fabs(tc), f = 1.0 - e;
    double const nenner = (e * e + f * f) * L;
    double p = (f - e) / nenner;
    // Reversing the direction of travel changes only the share across the diameter. The share
    // along it depends on the sign of t and is the same for both directions.
    if (k[1][4] < 0.0)
        p = -p;
    double const q = 2.0 * tc * f / nenner;
    double const ux = k[1][0] - k[1][2], uy = k[0][2] - k[0][0];
    x = p * ux - q * uy;
    y = q * ux + p * uy;
}

void GibNormalePerParameter(eLinientyp typ, Kurvenstueck& k, double t, double& x, double& y)
{
    double tx = 0.0, ty = 0.0;
    GibTangentePerParameter(typ, k, t, tx, ty);
    // The tangent turned a quarter turn to the left. GibKruemmungskreis relies on this side when
    // it adds the signed radius along the normal.
    x = -ty;
    y = tx;
}

void GibKruemmungskreis(eLinientyp typ, Kurvenstueck& k, double t, int& vorzeichen, double& radius,
                        double& mx, double& my)
{
    PruefeLinientyp(typ, false);
    Normiere(typ, k);
    if (IstGeradeForm(typ, k)) {
        vorzeichen = 0;
        radius = 1e33;
        mx = my = 1e33;
        return;
    }
    if (typ == lt_kreisbogen) {
        vorzeichen = k[1][4] < 0.0 ? -1 : 1;
        radius = std::fabs(k[1][4]);
        GibBogenzentrum(k, mx, my);
        return;
    }
    Splineableitung const s = GibSplineableitung(k, t);
    double const kreuz = s.d1[0] * s.d2[1] - s.d1[1] * s.d2[0];
    double const v = std::hypot(s.d1[0], s.d1[1]);
    double nx = 0.0, ny = 0.0;
    GibNormalePerParameter(typ, k, t, nx, ny);
    // Tests by multiplication whether the radius would pass 1e33, so the division below cannot
    // overflow. The centre is then set far out along the normal.
    if (kreuz == 0.0 || (std::fabs(8.0 * kreuz) < 1.0 && v * v * v * 8.0 > std::fabs(8.0 * kreuz) * 1e33)) {
        vorzeichen = 0;
        radius = 1e33;
        mx = s.p[0] + 1e33 * nx;
        my = s.p[1] + 1e33 * ny;
        return;
    }
    double const R = v * v * v / kreuz;
    // A vanishing speed means a cusp: the radius is zero and the centre is the curve point. The
    // sign stays 1 so that callers can tell it from a straight place, which reports 0.
    if (std::fabs(R) <= kNull * k[0][4]) {
        vorzeichen = 1;
        radius = 0.0;
        mx = s.p[0];
        my = s.p[1];
        return;
    }
    vorzeichen = R < 0.0 ? -1 : 1;
    radius = std::fabs(R);
    mx = s.p[0] + R * nx;
    my = s.p[1] + R * ny;
}

// ---------------------------------------------------------------- foot points

void GibLotfusspunkte(eLinientyp typ, Kurvenstueck& k, double x, double y, int& anzahl, double t[5])
{
    PruefeLinientyp(typ, false);
    Normiere(typ, k);
    anzahl = 0;
    double const x0 = k[0][0], y0 = k[1][0], x1 = k[0][1], y1 = k[1][1];
    double const L = k[0][4];
    if (IstGeradeForm(typ, k)) {
        double const dx = x1 - x0, dy = y1 - y0;
        double const L2 = dx * dx + dy * dy;
        if (L2 <= 0.0)
            return;
        // Projection onto the chord in the local parameter, with 0 at its midpoint. The small
        // tolerance keeps foot points that rounding pushes just past an end, and clamp puts them
        // back on it.
        double const u = ((2.0 * x - x0 - x1) * dx + (2.0 * y - y0 - y1) * dy) / L2;
        if (std::fabs(u) - 1.0 <= 1e-14)
            t[anzahl++] = std::clamp(u, -1.0, 1.0);
        return;
    }
    if (typ == lt_spline) {
        SplineLotfusspunkte(k, x, y, anzahl, t);
        return;
    }
    double const b = k[0][3], R = k[1][4];
    if (b > 0.0) {
        double cx = 0.0, cy = 0.0;
        GibBogenzentrum(k, cx, cy);
        double const d = std::hypot(x - cx, y - cy);
        // From the centre every point of the arc is a foot point, so the two ends stand in for all
        // of them.
        if (d <= kNull * std::fabs(R)) {
            t[anzahl++] = 1.0;
            t[anzahl++] = -1.0;
            return;
        }
        double const ex = (x - cx) / d, ey = (y - cy) / d;
        double const ux0 = k[0][2] - (x0 + x1) / 2.0, uy0 = k[1][2] - (y0 + y1) / 2.0;
        double const un = std::hypot(ux0, uy0);
        double const ux = un > 0.0 ? ux0 / un : 0.0, uy = un > 0.0 ? uy0 / un : 0.0;
        // f is 1 + cos and q is sin/b of the angle between the arc's middle and the direction to
        // the point, so q/f is tan(angle/2)/b, the arc's parameter. When f vanishes the point lies
        // opposite the middle, and t = 0 remains as the foot point on the far side.
        double const f = ex * ux + ey * uy + 1.0;
        double const q = (ex * (x1 - x0) + ey * (y1 - y0)) / (b * L);
        if (std::fabs(f) <= kNull * std::fabs(q)) {
            t[anzahl++] = 0.0;
            return;
        }
        double const t1 = q / f;
        if (std::fabs(t1) - 1.0 <= 1e-14)
            t[anzahl++] = std::clamp(t1, -1.0, 1.0);
        // The second foot point lies diametrically opposite, at -1/(b*b*t1). It is reported if it
        // falls on the arc: for b = 2 and t1 = 0.5 it is -0.5, while for b = 1 it would be -2 and
        // is left out.
        if (t1 != 0.0 && (1.0 + 1e-14) * b * b * std::fabs(t1) >= 1.0)
            t[anzahl++] = std::clamp(-1.0 / (b * b * t1), -1.0, 1.0);
        return;
    }
    // Full circle.
    double const mx = k[0][2], my = k[1][2];
    double ex = 2.0 * x - mx - x0, ey = 2.0 * y - my - y0;
    double const en = std::hypot(ex, ey);
    if (en <= kNull * L) {
        t[anzahl++] = 1.0;
        t[anzahl++] = -1.0;
        return;
    }
    ex /= en;
    ey /= en;
    double const wx = (mx - x0) / L, wy = (my - y0) / L;
    double const q = ey * wx - ex * wy;
    double const h = std::fabs(q) + 1.0 + ex * wx + ey * wy;
    // q and the cosine in h are measured from the stored point opposite the start. A quarter turn
    // gives 1/(1 + 1 + 0) = 0.5, and h vanishes at the start point itself, which gets parameter 1.
    double t1 = h <= kNull ? 1.0 : std::clamp(q / h, -1.0, 1.0);
    if (R < 0.0)
        t1 = -t1;
    t[anzahl++] = t1;
    // Half a turn shifts the parameter by 1, so 0.5 is paired with -0.5. The foot point on the
    // side of (x, y) comes first, which KurvenFusspunkt then returns.
    t[anzahl++] = t1 >= 0.0 ? t1 - 1.0 : t1 + 1.0;
}

// ---------------------------------------------------------------- callers' vocabulary

void KurvenParameterPerLaenge(eLinientyp typ, Kurvenstueck& k, double anteil, int& gefunden, double& t,
                              double massstab)
{
    PruefeLinientyp(typ, false);
    Normiere(typ, k);
    // Normalising has to come first because GibStueckLaenge does not do it. anteil runs from -1 to
    // 1 like t but measures length: 0 asks for the place halfway along the curve, which on a
    // spline can differ from t = 0.
    double const gesamt = GibStueckLaenge(typ, k, -1.0, 1.0);
    bool ok = false;
    GibParameterPerBogenlaenge(typ, k, (anteil + 1.0) * gesamt / 2.0, ok, t, massstab);
    gefunden = ok ? 1 : 0;
}

void KurvenFusspunkt(eLinientyp typ, Kurvenstueck& k, double x, double y, int& anzahl, double& t)
{
    double fuesse[5];
    GibLotfusspunkte(typ, k, x, y, anzahl, fuesse);
    // Takes the first foot point found. On a spline that is the one with the smallest parameter,
    // not necessarily the nearest. Without any foot point t keeps its old value, so anzahl has to
    // be checked.
    if (anzahl > 0)
        t = fuesse[0];
}

} // namespace Verdil
