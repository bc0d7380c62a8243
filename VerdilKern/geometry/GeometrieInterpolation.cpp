// Densification of one curve segment into the points of a polyline.

#include "Geometrie.h"

#include "AlsText.h"
#include "Ausnahmen.h"
#include "GeoLinie.h"
#include "GeoPunkt.h"
#include "geometry/GeoLinieHilfen.h"
#include "geometry/Kurven.h"
#include "geometry/KurvenMeldungen.h"

#include <cmath>
#include <memory>

namespace Verdil {

namespace {

// At most this many Newton steps for the spline step width; the iteration
// converges in a handful, the bound only guards against a stalled one.
constexpr int kNewtonSchritte = 100;

// Step width of the spline parameter for the tolerance; 0 when no intermediate
// points are needed.
double SplineSchritt(double const (*K)[5], double toleranz, double dx, double dy)
{
    if (!(K[0][4] > 0.0))
        return 0.0;
    double const q = (dx * K[1][3] - dy * K[0][3]) / K[0][4];
    double const r = (dx * K[1][2] - dy * K[0][2]) / K[0][4];
    // Largest deviation of the curve from its chord, at the roots of the derivative.
    double abweichung = 0.0;
    int anzahl = 0;
    double wurzeln[3] = {0.0, 0.0, 0.0};
    QuadratischeGleichung(3.0 * q, 2.0 * r, -q, anzahl, wurzeln);
    for (int i = 1; i <= anzahl; ++i) {
        double const u = wurzeln[i];
        if (std::fabs(u) <= 1.0)
            abweichung = std::max(abweichung, std::fabs(((q * u + r) * u - q) * u - r));
    }
    if (toleranz >= abweichung)
        return 0.0;
    double const h = K[0][2] * K[0][2] + K[1][2] * K[1][2];
    double const m = K[0][3] * K[0][3] + K[1][3] * K[1][3];
    if (m <= 1e-33)
        return h <= 1e-33 ? 0.0 : std::sqrt(toleranz / std::sqrt(h));
    double const Q = std::sqrt(h / m + 9.0);
    double const c = toleranz * 0.70704 / std::sqrt(m);
    double v = std::sqrt(c / Q);
    double w = v;
    for (int i = 0; i < kNewtonSchritte; ++i) {
        w = ((2.0 * v + Q) * v * v + c) / ((3.0 * v + 2.0 * Q) * v);
        if (std::fabs((v - w) / v) < 0.01)
            break;
        v = w;
    }
    return 2.0 * w;
}

// At most this many intermediate points on either side of a segment's middle:
// 2,000,001 points, 48 MB of line string. The kernel's own tolerances (a tenth
// of the length, 0.5, 0.1) give thousands at most on curves of road scale; the
// bound keeps what one segment may cost finite.
constexpr double kGroessteSchrittzahl = 1e6;

// The step count n for a quotient q (its integer part, as a cast to an integer
// would give it), in a wide type; UnerlaubterBereich 0xA0492003 for a count
// beyond the bound or NaN (a step width of 0 or a broken curve description).
// Quotients below -1 all give no intermediate point.
long long Schrittzahl(double q)
{
    if (!(q <= kGroessteSchrittzahl)) {
        long long const punkte = 2 * static_cast<long long>(kGroessteSchrittzahl) + 1;
        throw UnerlaubterBereich(Kurvenmeldung::kZuVielePunkte1 + AlsText(punkte) +
                                     Kurvenmeldung::kZuVielePunkte2,
                                 at_NichtGefunden, mt_fehler, nullptr);
    }
    return q < -1.0 ? -1 : static_cast<long long>(q);
}

} // namespace

Geometrie* Geometrie::Interpoliere(eKoordRefSys crs, eKoordRefSys hoehe, eLinientyp typ, double (*const K)[5],
                                   double toleranz, Geometrie* ziel)
{
    double const sx = K[0][1] + K[0][0];
    double const sy = K[1][1] + K[1][0];
    double const dx = K[0][1] - K[0][0];
    double const dy = K[1][1] - K[1][0];

    // The intermediate points lie at i * schritt for i from -n to n; counted
    // before anything is appended, so that a refusal leaves ziel as it was.
    long long n = -1;
    double schritt = 0.0;
    double const h = K[0][3];
    if (typ == lt_spline) {
        schritt = SplineSchritt(K, toleranz, dx, dy);
        if (schritt > 0.0)
            n = Schrittzahl(1.0 / schritt);
    } else if (typ == lt_kreisbogen) {
        double const f = std::fabs(K[1][4]);
        if (h != 0.0 && f > toleranz) {
            schritt = std::sqrt(toleranz / (2.0 * f - toleranz));
            n = Schrittzahl(h != -1.0 ? h / ((1.0 + h) * schritt) : 1.0 / schritt);
        }
    }

    GeoHilfe::Halter<> neu;
    Geometrie* ergebnis = dynamic_cast<GeoLinie*>(ziel);
    if (!ergebnis) {
        auto* linie = GeoLinie::Erzeuge();
        linie->m_eKoordRefSys = crs;
        linie->m_eHoehensystem = hoehe;
        neu.reset(linie);
        ergebnis = linie;
    }
    auto haengeAn = [&](double x, double y) {
        ergebnis->HaengeAn(GeoPunkt(x, y, GeoPunkt::kOhneHoehe, crs, hoehe), false, false);
    };

    haengeAn(K[0][0], K[1][0]);
    for (long long i = -n; i <= n; ++i) {
        if (typ == lt_spline) {
            double const u = i * schritt;
            double const w = u * u - 1.0;
            haengeAn((u * dx + sx) * 0.5 + (K[0][3] * u + K[0][2]) * w,
                     (u * dy + sy) * 0.5 + (K[1][3] * u + K[1][2]) * w);
        } else if (h != -1.0) {
            double const tau = i * schritt;
            double const u = tau / ((1.0 - std::fabs(tau)) * h);
            double const A = K[1][3] * u * u + 1.0;
            double const W = (u + K[1][3] * u) * 0.5;
            double const B = 1.0 - u * u;
            haengeAn(((u * sx + dx) * W + B * K[0][2]) / A, ((u * sy + dy) * W + B * K[1][2]) / A);
        } else {
            // Full circle: start and end coincide, the third point lies opposite.
            double const tau = i * schritt;
            double const a = std::fabs(tau);
            double const b = 1.0 - std::fabs(tau);
            double P = tau * b;
            if (K[1][4] < 0.0)
                P = -P;
            double const nenner = a * a + b * b;
            haengeAn((a * a * K[0][0] + b * b * K[0][2] + (K[1][0] - K[1][2]) * P) / nenner,
                     (a * a * K[1][0] + b * b * K[1][2] + (K[0][2] - K[0][0]) * P) / nenner);
        }
    }
    if (typ != lt_gerade && typ != lt_spline && typ != lt_kreisbogen) {
        // No densification for this kind: the start point alone.
        neu.release();
        return ergebnis;
    }
    haengeAn(K[0][1], K[1][1]);
    neu.release();
    return ergebnis;
}

} // namespace Verdil
