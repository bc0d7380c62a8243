// Rebuild of a spline from its points and end conditions: point clean-up and
// auxiliary points, the chord-length cubic spline (moments, then the cubic
// coefficients of every segment), the curvature fit of code-5 ends, and the
// spline form of normalising a segment as a geometric Hermite cubic.

#include "geometry/Kurven.h"
#include "geometry/KurvenIntern.h"
#include "geometry/KurvenMeldungen.h"

#include "Genauigkeit.h"
#include "Text.h"
#include "Umgebung.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace Verdil {

using namespace Kurvenintern;

namespace {

// Scaled by massstab and raised to the precision bound in BereiteSplineVor, so it acts as a floor
// on the distance between kept neighbours.
constexpr double kMindestabstand = 8e-4;
// Compared with a squared length, so a tangent shorter than 3e-6 is rejected.
constexpr double kMindestTangente2 = 9e-12;
constexpr double kMindestNachlauf = 79.0;
// A code-3 end whose curvature is at most this in size is treated as giving a direction only.
constexpr double kOhneKruemmung = 1e-6;
constexpr double kRelativ = 1e-15;
constexpr double kNull = 1e-33;

double Abstand(double x0, double y0, double x1, double y1)
{
    return std::hypot(x1 - x0, y1 - y0);
}

// Places the auxiliary point of a code-5 end: along the unit tangent (vorzeichen
// +1 after the start, -1 before the end) at the distance c, bent by the curvature.
void SetzeHilfspunkt(double px, double py, double abstand, Splinerand const& rand, double vorzeichen,
                     double& hx, double& hy)
{
    // The chord to the auxiliary point starts as a third of the given distance and shrinks as the
    // curvature grows. Because atan(z) <= z, the result never exceeds 1/|kappa|, and because atan
    // stays below pi/2 it never exceeds the third either. With a distance of 3 and kappa = 1, c
    // falls from 1 to about 0.639.
    double c = abstand / 3.0;
    double const kappa = rand.parameter;
    if (kappa != 0.0) {
        double const q = (std::numbers::pi / 2.0) / c;
        c = std::atan((1.0 / std::fabs(kappa)) * q) / q;
    }
    // The offset kappa*c*c/2 and the advance a put the point exactly on the circle of curvature
    // kappa that touches the tangent at (px, py), with c as the chord. For c = 0.639 and kappa = 1
    // this gives s = 0.204 and a = 0.606. The max only catches rounding below zero.
    double const s = kappa * c * c / 2.0;
    double const a = std::sqrt(std::max(0.0, c * c - s * s));
    // Divides by the tangent length, so PruefeTangente has to run before this, as BereiteSplineVor
    // does at both ends.
    double const n = std::hypot(rand.x, rand.y);
    double const tx = rand.x / n, ty = rand.y / n;
    hx = px + vorzeichen * a * tx - s * ty;
    hy = py + vorzeichen * a * ty + s * tx;
}

// Later code divides by the tangent length, so a zero or tiny tangent has to stop here;
// WirfLesefehler does not return.
void PruefeTangente(Splinerand const& rand)
{
    if (rand.x * rand.x + rand.y * rand.y < kMindestTangente2)
        WirfLesefehler(Kurvenmeldung::kTangenteZuKurz);
}

// ---------------------------------------------------------------- tridiagonal systems
// Row k: unter[k] * M[k-1] + 2 * M[k] + ueber[k] * M[k+1] = r[k].
void LoeseTridiagonal(std::vector<double> const& unter, std::vector<double> const& ueber,
                      std::vector<double>& r)
{
    // Elimination without pivoting, with r overwritten by the solution. It relies on the fixed
    // diagonal 2 outweighing the off-diagonal terms: inner rows sum to 1, and the code-4 end
    // coefficient lies strictly between -2 and 1. r must hold at least one entry.
    auto const n = r.size();
    std::vector<double> c(n);
    double nenner = 2.0;
    r[0] /= nenner;
    for (std::size_t k = 1; k < n; ++k) {
        c[k - 1] = ueber[k - 1] / nenner;
        nenner = 2.0 - unter[k] * c[k - 1];
        r[k] = (r[k] - unter[k] * r[k - 1]) / nenner;
    }
    for (std::size_t k = n - 1; k-- > 0;)
        r[k] -= c[k] * r[k + 1];
}

// The same with the wrap-around coefficients unter[0] (row 0, column n-1) and
// ueber[n-1] (row n-1, column 0), by the Sherman-Morrison correction.
void LoeseZyklisch(std::vector<double> const& unter, std::vector<double> const& ueber, std::vector<double>& r)
{
    // Needs at least three unknowns, since with two the wrap-around coefficients would fall on
    // places the band already uses. BereiteSplineVor ensures this by rejecting closed curves with
    // fewer than three points.
    auto const n = r.size();
    double const alpha = ueber[n - 1], beta = unter[0];
    double const gamma = -2.0;
    // Solving with a modified diagonal needs a general Thomas pass.
    auto loese = [&](std::vector<double>& rhs) {
        std::vector<double> diag(n, 2.0), c(n);
        // These two diagonal entries take back what the rank-one term adds in the corners. With
        // gamma = -2 the first becomes 4 and the last 2 + alpha*beta/2, so neither cancels for the
        // non-negative coefficients of a closed spline.
        diag[0] = 2.0 - gamma;
        diag[n - 1] = 2.0 - alpha * beta / gamma;
        double nenner = diag[0];
        rhs[0] /= nenner;
        for (std::size_t k = 1; k < n; ++k) {
            c[k - 1] = ueber[k - 1] / nenner;
            nenner = diag[k] - unter[k] * c[k - 1];
            rhs[k] = (rhs[k] - unter[k] * rhs[k - 1]) / nenner;
        }
        for (std::size_t k = n - 1; k-- > 0;)
            rhs[k] -= c[k] * rhs[k + 1];
    };
    std::vector<double> u(n, 0.0);
    u[0] = gamma;
    u[n - 1] = alpha;
    loese(r);
    loese(u);
    // The removed part is the product of (gamma, 0, ..., alpha) and (1, 0, ..., beta/gamma). The
    // factor is the second vector applied to r, divided by one plus the same applied to u, so both
    // solves must be finished first.
    double const faktor = (r[0] + beta * r[n - 1] / gamma) / (1.0 + u[0] + beta * u[n - 1] / gamma);
    for (std::size_t k = 0; k < n; ++k)
        r[k] -= faktor * u[k];
}

// The chord-length spline; codes are those after the code-3 and code-5 mapping.
void BerechneEinmal(int n, double const* x, double const* y, int ks, Splinerand const& start, int ke,
                    Splinerand const& ende, double* ax, double* bx, double* ay, double* by, double const* h)
{
    // Row i belongs to point i - 1, and h[j] is the distance between points j - 1 and j. h[0] and
    // h[n] describe what lies beyond the ends: the closing chord, the distance to a code-4 point,
    // or zero. Given tangents rely on that zero, because the end rows divide by h[0] + h[1] and
    // h[n-1] + h[n].
    double const* P[2] = {x, y};
    // 1-based rows as the method is stated; index 0 and n + 1 are spare.
    std::vector<double> mu(n + 2, 0.0), la(n + 2, 0.0);
    for (int i = 2; i <= n - 1; ++i) {
        mu[i] = h[i - 1] / (h[i - 1] + h[i]);
        la[i] = h[i] / (h[i - 1] + h[i]);
    }
    mu[1] = 0.0;
    la[1] = 1.0;
    mu[n] = 1.0;
    la[n] = 0.0;
    std::vector<double> D[2] = {std::vector<double>(n + 2, 0.0), std::vector<double>(n + 2, 0.0)};
    for (int r = 0; r < 2; ++r)
        for (int j = 1; j <= n - 1; ++j)
            D[r][j] = (P[r][j] - P[r][j - 1]) / h[j];

    double t0[2] = {0.0, 0.0}, t1[2] = {0.0, 0.0};
    double const sv[2] = {start.x, start.y}, ev[2] = {ende.x, ende.y};
    switch (ks) {
    case 0:
        // On a closed curve the first point is an inner point whose left neighbour is the last
        // one, so its row uses the closing chord. mu[1] then becomes the corner coefficient that
        // LoeseZyklisch reads as unter[0].
        mu[1] = h[0] / (h[0] + h[1]);
        la[1] = h[1] / (h[0] + h[1]);
        for (int r = 0; r < 2; ++r)
            D[r][0] = (P[r][0] - P[r][n - 1]) / h[n];
        break;
    case 2:
        // The given derivative takes the place of the slope before the first point. The difference
        // taken below then becomes (first chord slope - derivative) / h[1], which is the row of a
        // prescribed end derivative.
        for (int r = 0; r < 2; ++r)
            D[r][0] = sv[r];
        break;
    case 3: {
        double const l = std::hypot(sv[0], sv[1]);
        // The slope is left at zero because only the direction is known yet. The part for the
        // unknown magnitude is subtracted from row 1 once l0 has been found.
        for (int r = 0; r < 2; ++r) {
            D[r][0] = 0.0;
            t0[r] = sv[r] / l;
        }
        break;
    }
    case 4:
        // Makes the cubic of the first segment, continued backwards by h[0], pass through the
        // given point. A cubic's second difference over the three places equals half its second
        // derivative at their mean, which yields this coefficient and the factor applied to
        // D[r][1] below. Equal distances give a coefficient of 0.
        la[1] = (h[1] - h[0]) / (h[0] / 2.0 + h[1]);
        for (int r = 0; r < 2; ++r)
            D[r][0] = (P[r][0] - sv[r]) / h[0];
        break;
    default:
        // Equal slopes make the right-hand side zero, and with no neighbour coefficient the end
        // moment itself becomes zero: the natural end.
        la[1] = 0.0;
        for (int r = 0; r < 2; ++r)
            D[r][0] = D[r][1];
        break;
    }
    switch (ke) {
    case 0:
        mu[n] = h[n - 1] / (h[n - 1] + h[0]);
        la[n] = h[0] / (h[n - 1] + h[0]);
        for (int r = 0; r < 2; ++r)
            D[r][n] = D[r][0];
        break;
    case 2:
        for (int r = 0; r < 2; ++r)
            D[r][n] = ev[r];
        break;
    case 3: {
        double const l = std::hypot(ev[0], ev[1]);
        for (int r = 0; r < 2; ++r) {
            D[r][n] = 0.0;
            t1[r] = ev[r] / l;
        }
        break;
    }
    case 4:
        mu[n] = (h[n - 1] - h[n]) / (h[n] / 2.0 + h[n - 1]);
        for (int r = 0; r < 2; ++r)
            D[r][n] = (ev[r] - P[r][n - 1]) / h[n];
        break;
    default:
        mu[n] = 0.0;
        for (int r = 0; r < 2; ++r)
            D[r][n] = D[r][n - 1];
        break;
    }
    for (int r = 0; r < 2; ++r) {
        // Runs downwards because D[r][j - 1] must still hold a first difference when row j is
        // formed. Running upwards would use second differences already written.
        for (int j = n; j >= 1; --j)
            D[r][j] = (D[r][j] - D[r][j - 1]) / (h[j - 1] + h[j]);
        if (ks == 4)
            D[r][1] *= h[1] / (h[0] / 2.0 + h[1]);
        if (ke == 4)
            D[r][n] *= h[n - 1] / (h[n] / 2.0 + h[n - 1]);
        for (int j = 1; j <= n; ++j)
            D[r][j] *= 6.0;
    }

    // 0-based copies of the band for the solvers.
    std::vector<double> unter(n), ueber(n);
    // From here on entry k belongs to point k. D keeps its one-based rows, which is why the sums
    // below read D[r][k + 1].
    for (int i = 1; i <= n; ++i) {
        unter[i - 1] = mu[i];
        ueber[i - 1] = la[i];
    }

    if (ks == 3 || ke == 3) {
        // The end moments without the unknown tangent magnitudes come from the
        // transposed system with a unit right-hand side at that end.
        std::vector<double> tu(n), tue(n);
        // Rows and columns change places, so the solutions w and v are the first and last rows of
        // the inverse matrix. Their products with D give the end moments without a full solve for
        // every trial magnitude.
        for (int k = 0; k < n; ++k) {
            tu[k] = k > 0 ? ueber[k - 1] : 0.0;
            tue[k] = k + 1 < n ? unter[k + 1] : 0.0;
        }
        std::vector<double> w(n, 0.0), v(n, 0.0);
        w[0] = 1.0;
        v[n - 1] = 1.0;
        LoeseTridiagonal(tu, tue, w);
        LoeseTridiagonal(tu, tue, v);
        double Mfirst[2] = {0.0, 0.0}, Mlast[2] = {0.0, 0.0};
        for (int r = 0; r < 2; ++r)
            for (int k = 0; k < n; ++k) {
                Mfirst[r] += w[k] * D[r][k + 1];
                Mlast[r] += v[k] * D[r][k + 1];
            }
        // Curvature at an end is the cross product of unit tangent and moment, divided by the
        // squared derivative magnitude. With l0 and l1 as magnitudes, the start condition reads
        // k0*l0^2 + D0 = (6*w[n-1]*X/h[n-1])*l1, and the end condition has the same form with the
        // roles exchanged.
        double const D0 = -(t0[0] * Mfirst[1] - t0[1] * Mfirst[0]);
        double const D1 = -(t1[0] * Mlast[1] - t1[1] * Mlast[0]);
        double const k0 = start.parameter, k1 = ende.parameter;
        double l0 = 1.0, l1 = 1.0;
        if (ks == 3 && ke == 3) {
            double const X = t0[0] * t1[1] - t0[1] * t1[0];
            double xs[4], ys[4];
            int anzahl = 0;
            LoeseTangentensystem(k0, D0, 6.0 * w[n - 1] * X / h[n - 1], k1, D1, 6.0 * v[0] * X / h[1], anzahl,
                                 xs, ys);
            // Without a usable pair both magnitudes stay 1, the speed of a curve that runs by
            // chord length. The directions are still met, but the curvatures need not be.
            if (anzahl > 0) {
                l0 = xs[0];
                l1 = ys[0];
            }
        } else if (ks == 3) {
            // With one such end the coupling term drops out and k0*l0^2 = -D0 remains. The
            // absolute value keeps the root real when the signs do not fit, at the cost of a
            // curvature of opposite sign.
            l0 = std::fabs(k0) <= kNull ? 1.0 : std::sqrt(std::fabs(D0 / k0));
        } else {
            l1 = std::fabs(k1) <= kNull ? 1.0 : std::sqrt(std::fabs(D1 / k1));
        }
        // Adds the end derivatives l0*t0 and l1*t1 to the right-hand side. The signs differ
        // because the derivative is subtracted from the chord slope at the start, while the chord
        // slope is subtracted from it at the end.
        for (int r = 0; r < 2; ++r) {
            if (ks == 3)
                D[r][1] -= 6.0 * l0 / h[1] * t0[r];
            if (ke == 3)
                D[r][n] += 6.0 * l1 / h[n - 1] * t1[r];
        }
    }

    std::vector<double> M[2];
    for (int r = 0; r < 2; ++r) {
        M[r].assign(D[r].begin() + 1, D[r].begin() + 1 + n);
        if (ks == 0)
            LoeseZyklisch(unter, ueber, M[r]);
        else
            LoeseTridiagonal(unter, ueber, M[r]);
    }
    double* A[2] = {ax, ay};
    double* B[2] = {bx, by};
    // Converts moments per chord length to the local parameter t from -1 to 1, where the second
    // derivative is 6*A*t + 2*B and scales with h*h/4. For h = 4 with end moments 0 and 3 this
    // gives A = 1 and B = 3, hence 0 at t = -1 and 12 = 4 * 3 at t = 1.
    for (int r = 0; r < 2; ++r) {
        for (int j = 1; j <= n - 1; ++j) {
            double const hh = h[j] * h[j];
            A[r][j - 1] = hh / 48.0 * (M[r][j] - M[r][j - 1]);
            B[r][j - 1] = hh / 16.0 * (M[r][j] + M[r][j - 1]);
        }
        // A closed curve has n segments instead of n - 1. The extra one runs from the last point
        // back to the first and is stored at index n - 1, so the coefficient arrays need room for
        // it.
        if (ks == 0) {
            double const hh = h[0] * h[0];
            A[r][n - 1] = hh / 48.0 * (M[r][0] - M[r][n - 1]);
            B[r][n - 1] = hh / 16.0 * (M[r][0] + M[r][n - 1]);
        }
    }
}

// Curvature of the spline segment with coefficients A, B at parameter t.
double GibSegmentkruemmung(double x0, double y0, double x1, double y1, double ax, double bx, double ay,
                           double by, double t)
{
    // The record takes B before A, unlike the parameter list. The positive chord length marks it
    // as normalised, so GibKruemmungskreis uses the coefficients as they are instead of reading
    // them as angles and curvatures.
    Kurvenstueck k = {{x0, x1, bx, ax, Abstand(x0, y0, x1, y1)}, {y0, y1, by, ay, 0.0}};
    int vorzeichen = 0;
    double radius = 0.0, mx = 0.0, my = 0.0;
    GibKruemmungskreis(lt_spline, k, t, vorzeichen, radius, mx, my);
    if (vorzeichen == 0)
        return 0.0;
    // A radius of zero means a cusp. It is turned into a huge finite curvature so that the
    // residuals of PasseEndkruemmungAn stay computable.
    return radius > 0.0 ? vorzeichen / radius : vorzeichen * 1e33;
}

} // namespace

// ---------------------------------------------------------------- set-up

void BereiteSplineVor(int n, int kStart, int kEnde, double const* xEin, double const* yEin, double* x,
                      double* y, double* h, int& anzahl, Splinerand const& start, Splinerand const& ende,
                      double massstab)
{
    if (n < 1)
        WirfLesefehler(Kurvenmeldung::kZuWenigePunkte);
    // Never below the precision bound: nearer knots give a segment too short to
    // normalise.
    double const mindestabstand = std::max(kMindestabstand * massstab, ErfrageGenauigkeitsschranke());
    double const mindestNachlauf = kMindestNachlauf * massstab;
    // Up to two placeholders can join the n input points, and h is written up to index m. The
    // caller therefore needs room for n + 2 points and n + 3 distances.
    x[0] = xEin[0];
    y[0] = yEin[0];
    int m = 1;
    // Reserves index 1 for the auxiliary point. It repeats the first point for now, so the next
    // input point is still measured from the true start.
    if (kStart == 5) {
        x[1] = x[0];
        y[1] = y[0];
        h[1] = 0.0;
        m = 2;
    }
    for (int i = 1; i < n; ++i) {
        // Measured from the last point kept, not from the previous input point, so a run of tiny
        // steps is thinned out rather than dropped as a whole. With a limit of 1 and points at 0,
        // 0.6 and 1.2, the middle one goes and the last stays.
        double const d = Abstand(x[m - 1], y[m - 1], xEin[i], yEin[i]);
        if (d >= mindestabstand) {
            h[m] = d;
            x[m] = xEin[i];
            y[m] = yEin[i];
            ++m;
        }
    }
    // The copy moves the true end point to the last index, and the slot before it becomes free for
    // the auxiliary point.
    if (kEnde == 5) {
        x[m] = x[m - 1];
        y[m] = y[m - 1];
        h[m] = 0.0;
        ++m;
    }
    h[0] = 0.0;
    h[m] = 0.0;
    anzahl = m;
    if (kStart < 0 || kStart > 5)
        WirfLesefehler(Kurvenmeldung::kRandbedingung);
    switch (kStart) {
    case 0: {
        double schluss = Abstand(x[m - 1], y[m - 1], x[0], y[0]);
        // A last point that repeats the first would leave a closing chord of almost zero length,
        // so it is removed and the chord measured again from its predecessor.
        if (schluss < mindestabstand && m > 1) {
            --m;
            schluss = Abstand(x[m - 1], y[m - 1], x[0], y[0]);
        }
        anzahl = m;
        // Both ends of h get the closing chord because the first and the last row each read it
        // from their own side. The return skips the checks of the end code, which has no meaning
        // for a closed curve.
        h[0] = h[m] = schluss;
        if (m > 2)
            return;
        WirfLesefehler(Kurvenmeldung::kZuWenigePunkte);
    }
    case 2:
    case 3:
        PruefeTangente(start);
        break;
    case 4: {
        // A parameter below -1 is a place on the first segment continued backwards, in its local
        // parameter: -3 lies one full chord before the start, so h[0] = h[1]. Otherwise the
        // distance to the given point is used.
        h[0] = start.parameter < -1.0 ? -(start.parameter + 1.0) / 2.0 * h[1]
                                      : Abstand(start.x, start.y, x[0], y[0]);
        // Written as a negated comparison so that a distance that is not a number is rejected as
        // well.
        if (!(h[0] >= mindestabstand))
            WirfLesefehler(Kurvenmeldung::kVorlaufpunkt);
        break;
    }
    case 5: {
        PruefeTangente(start);
        if (m < 3)
            WirfLesefehler(Kurvenmeldung::kZuWenigePunkte);
        // The distance goes to index 2 because index 1 still holds the placeholder. Both chords
        // next to the auxiliary point have to be measured again afterwards.
        SetzeHilfspunkt(x[0], y[0], Abstand(x[0], y[0], x[2], y[2]), start, 1.0, x[1], y[1]);
        h[1] = Abstand(x[0], y[0], x[1], y[1]);
        h[2] = Abstand(x[1], y[1], x[2], y[2]);
        break;
    }
    default:
        break;
    }
    if (m < 2)
        WirfLesefehler(Kurvenmeldung::kZuWenigePunkte);
    // Code 0 is not allowed here, since closing the curve is requested through the start code and
    // has already returned.
    if (kEnde < 1 || kEnde > 5)
        WirfLesefehler(Kurvenmeldung::kRandbedingung);
    switch (kEnde) {
    case 2:
    case 3:
        PruefeTangente(ende);
        break;
    case 4: {
        h[m] = ende.parameter > 1.0 ? (ende.parameter - 1.0) / 2.0 * h[m - 1]
                                    : Abstand(x[m - 1], y[m - 1], ende.x, ende.y);
        if (!(h[m] >= mindestNachlauf))
            WirfLesefehler(Kurvenmeldung::kNachlaufpunkt);
        break;
    }
    case 5: {
        PruefeTangente(ende);
        if (m < 3 || (kStart == 5 && m < 4))
            WirfLesefehler(Kurvenmeldung::kZuWenigePunkte);
        int const hilf = m - 2;
        // The neighbour before the placeholder, skipping a start placeholder.
        int const vor = (m == 4 && kStart == 5) ? 0 : m - 3;
        SetzeHilfspunkt(x[m - 1], y[m - 1], Abstand(x[vor], y[vor], x[m - 1], y[m - 1]), ende, -1.0, x[hilf],
                        y[hilf]);
        // h[hilf] may already have been set by the start branch, so it must be computed again now
        // that the end's auxiliary point has moved.
        h[hilf] = Abstand(x[hilf - 1], y[hilf - 1], x[hilf], y[hilf]);
        h[hilf + 1] = Abstand(x[hilf], y[hilf], x[m - 1], y[m - 1]);
        break;
    }
    default:
        break;
    }
}

// ---------------------------------------------------------------- coefficients

void BerechneSplineMomente(int anzahl, double const* x, double const* y, int kStart, Splinerand const& start,
                           int kEnde, Splinerand const& ende, double* ax, double* bx, double* ay, double* by,
                           double const* h)
{
    int const n = anzahl;
    if (n < 2)
        WirfLesefehler(Kurvenmeldung::kZuWenigePunkte);
    // A code-3 end without curvature keeps only its direction (code 5 here); code
    // 5 is first solved as natural, then as a given derivative of the natural
    // spline's magnitude.
    int ks = kStart, ke = kEnde;
    if (ks == 3 && std::fabs(start.parameter) <= kOhneKruemmung)
        ks = 5;
    if (ke == 3 && std::fabs(ende.parameter) <= kOhneKruemmung)
        ke = 5;
    // Comes after the mapping of code 3, so that a closed curve ignores whatever end condition was
    // passed and skips the second solve.
    if (ks == 0)
        ke = 0;
    BerechneEinmal(n, x, y, ks == 5 ? 1 : ks, start, ke == 5 ? 1 : ke, ende, ax, bx, ay, by, h);
    if (ks != 5 && ke != 5)
        return;
    Splinerand s = start, e = ende;
    if (ks == 5) {
        // Derivative per chord length at t = -1: the local derivative 2*(A - B) + dx/2 times 2/h.
        // At the far end the sign of B changes, because the local derivative there is 2*(A + B) +
        // dx/2.
        double const vx = ((ax[0] - bx[0]) * 4.0 + (x[1] - x[0])) / h[1];
        double const vy = ((ay[0] - by[0]) * 4.0 + (y[1] - y[0])) / h[1];
        // Keeps the speed the natural spline had at this end and turns it into the requested
        // direction. The tangent must not be zero.
        double const betrag = std::hypot(vx, vy), l = std::hypot(start.x, start.y);
        s.x = start.x / l * betrag;
        s.y = start.y / l * betrag;
        ks = 2;
    }
    if (ke == 5) {
        int const j = n - 2;
        double const vx = ((ax[j] + bx[j]) * 4.0 + (x[n - 1] - x[n - 2])) / h[n - 1];
        double const vy = ((ay[j] + by[j]) * 4.0 + (y[n - 1] - y[n - 2])) / h[n - 1];
        double const betrag = std::hypot(vx, vy), l = std::hypot(ende.x, ende.y);
        e.x = ende.x / l * betrag;
        e.y = ende.y / l * betrag;
        ke = 2;
    }
    // Both ends are replaced before this solve, which overwrites the natural coefficients. An end
    // that was not code 5 keeps its own condition in both solves.
    BerechneEinmal(n, x, y, ks, s, ke, e, ax, bx, ay, by, h);
}

void PasseEndkruemmungAn(int anzahl, double* x, double* y, int kStart, Splinerand const& start, int kEnde,
                         Splinerand const& ende, double* ax, double* bx, double* ay, double* by, double* h)
{
    int const n = anzahl;
    // Code-5 ends become given unit tangents; the unknowns are the angles of the
    // auxiliary points around their end point.
    Splinerand s = start, e = ende;
    int ks = kStart, ke = kEnde;
    struct Unbekannte {
        int punkt;     // index of the auxiliary point
        int anker;     // index of its end point
        double radius; // distance from the end point
        double winkel;
        double kruemmung;
        bool amStart;
    };
    std::vector<Unbekannte> u;
    if (ks == 5) {
        double const l = std::hypot(s.x, s.y);
        // Unit length fits a spline parametrised by chord length. Setting code 2 also keeps
        // BerechneSplineMomente from replacing this magnitude with that of the natural spline.
        s.x /= l;
        s.y /= l;
        ks = 2;
        u.push_back({1, 0, Abstand(x[0], y[0], x[1], y[1]), std::atan2(y[1] - y[0], x[1] - x[0]),
                     start.parameter, true});
    }
    if (ke == 5) {
        double const l = std::hypot(e.x, e.y);
        e.x /= l;
        e.y /= l;
        ke = 2;
        u.push_back({n - 2, n - 1, Abstand(x[n - 1], y[n - 1], x[n - 2], y[n - 2]),
                     std::atan2(y[n - 2] - y[n - 1], x[n - 2] - x[n - 1]), ende.parameter, false});
    }
    // The point turns around its anchor at a fixed radius. Two chords touch it, and both are
    // measured again because the next solve reads h rather than the coordinates for its spacing.
    auto setze = [&](Unbekannte const& v) {
        x[v.punkt] = x[v.anker] + v.radius * std::cos(v.winkel);
        y[v.punkt] = y[v.anker] + v.radius * std::sin(v.winkel);
        h[v.punkt] = Abstand(x[v.punkt - 1], y[v.punkt - 1], x[v.punkt], y[v.punkt]);
        h[v.punkt + 1] = Abstand(x[v.punkt], y[v.punkt], x[v.punkt + 1], y[v.punkt + 1]);
    };
    // Solves the whole spline for the present angles and overwrites the coefficient arrays. With
    // one unknown the caller's second entry stays zero, so the error sum and the step still work.
    auto residuen = [&](double* r) {
        BerechneSplineMomente(n, x, y, ks, s, ke, e, ax, bx, ay, by, h);
        for (std::size_t i = 0; i < u.size(); ++i) {
            double kappa;
            if (u[i].amStart)
                kappa = GibSegmentkruemmung(x[0], y[0], x[1], y[1], ax[0], bx[0], ay[0], by[0], -1.0);
            else
                kappa = GibSegmentkruemmung(x[n - 2], y[n - 2], x[n - 1], y[n - 1], ax[n - 2], bx[n - 2],
                                            ay[n - 2], by[n - 2], 1.0);
            r[i] = kappa - u[i].kruemmung;
        }
    };
    std::size_t const m = u.size();
    if (m == 0) {
        BerechneSplineMomente(n, x, y, ks, s, ke, e, ax, bx, ay, by, h);
        return;
    }
    double bester = 1e33;
    // Newton steps can make the error larger, so the best angles seen so far are kept and restored
    // at the end instead of the last ones.
    double besteWinkel[2] = {u[0].winkel, m > 1 ? u[1].winkel : 0.0};
    for (int iteration = 0; iteration < 9; ++iteration) {
        double r[2] = {0.0, 0.0};
        residuen(r);
        double const fehler = std::fabs(r[0]) + std::fabs(r[1]);
        if (fehler < bester) {
            bester = fehler;
            for (std::size_t i = 0; i < m; ++i)
                besteWinkel[i] = u[i].winkel;
        }
        if (fehler / static_cast<double>(m) <= kRelativ)
            break;
        double J[2][2] = {{0.0, 0.0}, {0.0, 0.0}};
        for (std::size_t j = 0; j < m; ++j) {
            double const alt = u[j].winkel;
            // Forward difference of the curvature errors for a small turn. Each angle is tried
            // alone and put back before the next, because moving one auxiliary point changes the
            // curvature at both ends.
            u[j].winkel = alt + 1e-6;
            setze(u[j]);
            double rn[2] = {0.0, 0.0};
            residuen(rn);
            for (std::size_t i = 0; i < m; ++i)
                J[i][j] = (rn[i] - r[i]) / 1e-6;
            u[j].winkel = alt;
            setze(u[j]);
        }
        double delta[2] = {0.0, 0.0};
        if (m == 1) {
            if (J[0][0] == 0.0)
                break;
            delta[0] = -r[0] / J[0][0];
        } else {
            // Two unknowns are solved by Cramer's rule. A singular matrix ends the search with the
            // best angles found up to then.
            double const det = J[0][0] * J[1][1] - J[0][1] * J[1][0];
            if (det == 0.0)
                break;
            delta[0] = (-r[0] * J[1][1] + r[1] * J[0][1]) / det;
            delta[1] = (-r[1] * J[0][0] + r[0] * J[1][0]) / det;
        }
        if (std::fabs(delta[0]) <= kRelativ && std::fabs(delta[1]) <= kRelativ)
            break;
        for (std::size_t i = 0; i < m; ++i) {
            u[i].winkel += delta[i];
            setze(u[i]);
        }
    }
    // The trial turns leave coefficients of other angles behind, so points, chords and
    // coefficients must all be brought back to the best state together.
    for (std::size_t i = 0; i < m; ++i) {
        u[i].winkel = besteWinkel[i];
        setze(u[i]);
    }
    BerechneSplineMomente(n, x, y, ks, s, ke, e, ax, bx, ay, by, h);
}

// ---------------------------------------------------------------- tangent system

void LoeseTangentensystem(double a, double c, double e, double b, double d, double f, int& anzahl,
                          double x[4], double y[4])
{
    anzahl = 0;
    // Solves a*x^2 + c = e*y together with b*y^2 + d = f*x for positive x and y. After the
    // exchange |a| >= |b| holds, so the divided form below never divides by a vanishing a. The
    // results are exchanged back when stored.
    bool const getauscht = std::fabs(a) <= std::fabs(b);
    if (getauscht) {
        std::swap(a, b);
        std::swap(c, d);
        std::swap(e, f);
    }
    double const groesse =
        std::max({std::fabs(a), std::fabs(b), std::fabs(c), std::fabs(d), std::fabs(e), std::fabs(f)});
    // With all coefficients vanishing, every pair solves the system. The count -1 tells this apart
    // from 0, which means that no positive solution was found.
    if (groesse <= 10.0 * kRelativ) {
        anzahl = -1;
        return;
    }
    if (std::fabs(f) <= 1e-14 * groesse) {
        // Parallel end directions decouple the equations: the second fixes y
        // alone, which the elimination of x through it cannot express.
        if (std::fabs(a) <= 1e-14 * groesse || std::fabs(b) <= 1e-14 * groesse)
            return;
        // For a = b = 1, c = -4, d = -1 and e = f = 0 the exchange makes d = -4. That gives y0 = 2
        // and x0 = 1, which are stored back as x = 2 and y = 1.
        double const yy = -d / b;
        if (!(yy > 0.0))
            return;
        double const y0 = std::sqrt(yy);
        double const xx = (e * y0 - c) / a;
        if (!(xx > 0.0))
            return;
        double const x0 = std::sqrt(xx);
        x[0] = getauscht ? y0 : x0;
        y[0] = getauscht ? x0 : y0;
        anzahl = 1;
        return;
    }
    double q4, q2, q1, q0;
    // The divided form needs b != 0; without it the multiplied form degenerates to
    // the linear equation that is left.
    if (b != 0.0 && (std::max(std::fabs(a), std::fabs(b)) > 1.0 || std::fabs(a * b) > 1.0)) {
        // Putting x = (b*y^2 + d)/f into the first equation gives a quartic in y without a cubic
        // term. This form is divided by a*b to keep large coefficients in range; the other one is
        // multiplied out and avoids dividing by small numbers.
        q4 = b;
        q2 = 2.0 * d;
        q1 = -(f * f * e / (a * b));
        q0 = (c * f * f / a + d * d) / b;
    } else {
        q4 = a * b * b;
        q2 = 2.0 * a * b * d;
        q1 = -f * f * e;
        q0 = a * d * d + c * f * f;
    }
    if (std::max({std::fabs(q4), std::fabs(q2), std::fabs(q1), std::fabs(q0)}) <= 10.0 * kRelativ) {
        anzahl = -1;
        return;
    }
    double wurzeln[4];
    int n = 0;
    LoeseQuartisch(q4, q2, q1, q0, n, wurzeln);
    for (int i = 0; i < n; ++i) {
        double const yy = wurzeln[i];
        // Magnitudes must be positive. Very large roots are dropped too, and the negated test also
        // removes values that are not numbers.
        if (!(yy > 0.0 && yy < 1e6))
            continue;
        double F = b * yy * yy + d;
        if (std::fabs(F) < 1e-14)
            F = 0.0;
        // x can be recovered from either equation: xF comes from the linear term of the second, xa
        // from the square root in the first, with the sign that fits the second better. A value of
        // -1 marks a way that is not usable.
        double const xF = std::fabs(F) < std::fabs(f) * 1e33 ? F / f : -1.0;
        double xa = -1.0;
        if (std::fabs(a) > 1.0 && std::fabs(e * yy - c) < 1e33 * std::fabs(a)) {
            xa = std::sqrt(std::fabs((e * yy - c) / a));
            if (std::fabs(F + f * xa) < std::fabs(F - f * xa))
                xa = -xa;
        }
        // Compares the relative errors of the two candidates, multiplied crosswise so that no
        // division by a vanishing sum is needed. The candidate that fits the other equation better
        // is taken.
        double const links = std::fabs(e * yy - c - a * xF * xF) * std::fabs(f * xa - d + b * yy * yy);
        double const rechts = std::fabs(f * xa - d - b * yy * yy) * std::fabs(e * yy - c + a * xF * xF);
        double const xx = links <= rechts ? xF : xa;
        if (xx > 0.0) {
            x[anzahl] = getauscht ? yy : xx;
            y[anzahl] = getauscht ? xx : yy;
            ++anzahl;
        }
    }
}

// ---------------------------------------------------------------- spline segment form

namespace Kurvenintern {

// Inverse of NormiereSplinestueck: turns the cubic coefficients back into end angles and
// curvatures. Both results use the same fields, so the record must be in coefficient form on
// entry, and a second call in a row would read angles as coefficients.
void LoeseSplinestueck(Kurvenstueck& k)
{
    double d1[2][2], d2[2][2]; // [end][row]
    for (int r = 0; r < 2; ++r) {
        double const A = k[r][3], B = k[r][2], D = k[r][1] - k[r][0];
        d1[0][r] = 2.0 * (A - B) + D / 2.0;
        d1[1][r] = 2.0 * (A + B) + D / 2.0;
        d2[0][r] = 2.0 * (-3.0 * A + B);
        d2[1][r] = 2.0 * (3.0 * A + B);
    }
    double winkel[2], kruemmung[2];
    for (int ende = 0; ende < 2; ++ende) {
        double const v2 = d1[ende][0] * d1[ende][0] + d1[ende][1] * d1[ende][1];
        double const v3 = v2 * std::sqrt(v2);
        double const zaehler = d1[ende][0] * d2[ende][1] - d1[ende][1] * d2[ende][0];
        // The angle at the end points back into the curve, against the direction of travel.
        // Reversing the direction also reverses the sign of the curvature, hence the factor on
        // both.
        double const vorzeichen = ende == 0 ? 1.0 : -1.0;
        bool const quotient = v2 >= 1.0 ||
            (v2 > 0.0 && (ende == 0 ? std::fabs(zaehler) < 1e33 * v3 : std::fabs(zaehler) <= 1e33 * v3));
        if (quotient) {
            winkel[ende] = std::atan2(vorzeichen * d1[ende][1], vorzeichen * d1[ende][0]);
            kruemmung[ende] = vorzeichen * zaehler / v3;
            continue;
        }
        // No first derivative: the curve leaves along the second one.
        double const rx = ende == 0 ? -3.0 * k[0][3] + k[0][2] : 3.0 * k[0][3] + k[0][2];
        double const ry = ende == 0 ? -3.0 * k[1][3] + k[1][2] : 3.0 * k[1][3] + k[1][2];
        if (std::hypot(rx, ry) <= kNull) {
            double const cx = k[0][1] - k[0][0], cy = k[1][1] - k[1][0];
            winkel[ende] = std::atan2(vorzeichen * cy, vorzeichen * cx);
            kruemmung[ende] = 0.0;
        } else {
            winkel[ende] = std::atan2(ry, rx);
            kruemmung[ende] = zaehler == 0.0 ? 0.0 : 1e33;
        }
    }
    // Written only after both ends are done, because the loop still reads the coefficients. The
    // zero length marks the record as not normalised, so Normiere will rebuild it on the next use.
    k[0][2] = winkel[0];
    k[0][3] = winkel[1];
    k[1][2] = kruemmung[0];
    k[1][3] = kruemmung[1];
    k[0][4] = 0.0;
    k[1][4] = 0.0;
}

void NormiereSplinestueck(Kurvenstueck& k)
{
    double const x0 = k[0][0], y0 = k[1][0], x1 = k[0][1], y1 = k[1][1];
    double const L = Abstand(x0, y0, x1, y1);
    double const schranke = ErfrageGenauigkeitsschranke();
    // The chord length is a divisor below, so coinciding ends must stop here.
    if (L <= schranke) {
        Text meldung(Kurvenmeldung::kPunktabstand);
        meldung += Festkomma(L);
        meldung += Kurvenmeldung::kNichtVerarbeitbar;
        WirfLesefehler(meldung);
    }
    double const th0 = k[0][2], th1 = k[0][3], k0 = k[1][2], k1 = k[1][3];
    // Four exact zeros are what IstGeradeForm tests for. The positive length marks the record as
    // normalised, even though the requested angles and curvatures are lost.
    auto gerade = [&]() {
        k[0][2] = k[1][2] = k[0][3] = k[1][3] = 0.0;
        k[0][4] = L;
        k[1][4] = 0.0;
    };
    auto kreuz = [](double px, double py, double qx, double qy) { return px * qy - py * qx; };
    double const t0x = std::cos(th0), t0y = std::sin(th0);
    double const e1x = std::cos(th1), e1y = std::sin(th1);
    double const cx = (x1 - x0) / L, cy = (y1 - y0) / L;
    // The unknowns x and y are the end derivatives in units of L/2. The curvature conditions then
    // read a*x^2 - 3*v = g*y and b*y^2 + 3*w = g*x, and b is negative because the stored end
    // curvature belongs to the reversed direction.
    double const a = k0 * L / 2.0, b = -k1 * L / 2.0;
    double const u0 = t0x * cx + t0y * cy, u1 = -(e1x * cx + e1y * cy);
    double const v = kreuz(t0x, t0y, cx, cy), w = kreuz(-e1x, -e1y, cx, cy);
    double const g = kreuz(t0x, t0y, e1x, e1y);

    double xs[4], ys[4];
    int anzahl = 0;
    LoeseTangentensystem(a, -3.0 * v, g, b, 3.0 * w, g, anzahl, xs, ys);
    if (anzahl < 0) {
        gerade();
        return;
    }
    double const m = u0 * u1 + v * w;
    if (anzahl == 0) {
        // Since g*g + m*m = 1, these values solve 2x + m*y = 3*u0 and 2y + m*x = 3*u1. With both
        // tangents along the chord, m = 1 and g = 0 give xk = yk = 1, the even speed of a straight
        // run.
        double const l = g * g / 3.0 + 1.0;
        double const xk = (2.0 * u0 - m * u1) / l, yk = (2.0 * u1 - m * u0) / l;
        // The substitute is accepted if, at one end or the other, the requested curvature is at
        // least as strong as the one these magnitudes produce. Otherwise the segment becomes
        // straight.
        if (std::fabs(g * yk + 3.0 * v) <= std::fabs(a) * xk * xk ||
            std::fabs(g * xk - 3.0 * w) <= std::fabs(b) * yk * yk) {
            xs[0] = xk;
            ys[0] = yk;
            anzahl = 1;
        } else {
            gerade();
            return;
        }
    }
    int besteKlasse = 0;
    double besteEnergie = 0.0;
    int bester = -1;
    for (int i = 0; i < anzahl; ++i) {
        double const x = xs[i], y = ys[i];
        int klasse = 5;
        double const p = x * w + y * v, q = x * w - y * v, r = x * u1 + y * u0, z = x * u1 - y * u0;
        double const B2 = 2.0 * r - 6.0;
        double const rad = z * z + (B2 + r) * (B2 - r);
        if (rad > 0.0 && std::fabs(B2 + r) > std::fabs(z) + std::sqrt(rad)) {
            double const xyg = x * y * g;
            if (4.0 * (xyg - q) * (xyg - 3.0 * q) >= 3.0 * p * p)
                klasse = 0;
            double groesster = 0.0;
            double s[2];
            int ns = 0;
            LoeseQuadratisch(3.0 * p, 2.0 * q, -p, ns, s);
            for (int j = 0; j < ns; ++j)
                if (std::fabs(s[j]) < 1.0)
                    groesster = std::max(groesster, (((p * s[j] + q) * s[j] - p) * s[j] - q) / 4.0);
            if (groesster <= 0.001)
                klasse = 0;
        }
        double const energie = x * y * m + x * x + y * y - 3.0 * r;
        // A candidate of class 0 can never become the first choice, because besteKlasse starts at
        // 0 and bester at -1. If none reaches class 5, bester stays -1 and the segment ends up
        // straight.
        if (klasse > besteKlasse || (klasse == besteKlasse && bester >= 0 && energie < besteEnergie)) {
            besteKlasse = klasse;
            besteEnergie = energie;
            bester = i;
        }
    }
    if (bester >= 0 && besteKlasse >= 1 && std::min(xs[bester], ys[bester]) >= schranke) {
        double const x = xs[bester], y = ys[bester];
        double const ax = (L / 2.0) * x * t0x, ay = (L / 2.0) * x * t0y;   // P'(-1)
        double const bx = -(L / 2.0) * y * e1x, by = -(L / 2.0) * y * e1y; // P'(1)
        // Hermite form on -1 to 1: A is a quarter of the sum of the end derivatives minus the
        // chord, B a quarter of their difference. For a chord of 2 and both derivatives equal to 1
        // along it, A = B = 0. The derivatives are held in locals because these writes replace the
        // angles and curvatures.
        k[0][3] = (ax + bx - (x1 - x0)) / 4.0;
        k[1][3] = (ay + by - (y1 - y0)) / 4.0;
        k[0][2] = (bx - ax) / 4.0;
        k[1][2] = (by - ay) / 4.0;
        k[0][4] = L;
        k[1][4] = 0.0;
        return;
    }
    // Losing the curve's shape is reported as a warning and does not stop the reading.
    Umgebung::Melde(-1, Text(Kurvenmeldung::kSplineGerade), mt_warnung, pt_meldungen);
    gerade();
}

} // namespace Kurvenintern

} // namespace Verdil
