// Circular-arc segments from a centre or from a radius, in the normalised arc
// form of the segment record.

#include "geometry/Kurven.h"
#include "geometry/KurvenIntern.h"
#include "geometry/KurvenMeldungen.h"

#include "Text.h"

#include <algorithm>
#include <cmath>

namespace Verdil {

using namespace Kurvenintern;

// Works from half the chord (hx, hy) and the arc's height pfeil over it; their ratio is the bulge.
// For P0 = (1, 0), P1 = (0, 1), centre (0, 0), counter-clockwise: R = 1, r = 0.5, pfeil = 0.293, b
// = 0.414 and M = (0.707, 0.707).
void BaueBogenAusZentrum(int richtung, double mx, double my, int& linientyp, Kurvenstueck& k)
{
    linientyp = lt_kreisbogen;
    double const x0 = k[0][0], y0 = k[1][0], x1 = k[0][1], y1 = k[1][1];
    double const R = (std::hypot(x0 - mx, y0 - my) + std::hypot(x1 - mx, y1 - my)) / 2.0;
    double hx = (x1 - x0) / 2.0, hy = (y1 - y0) / 2.0;
    // Reversing the half chord for clockwise travel lets one side test and one midpoint formula
    // serve both directions.
    if (richtung < 0) {
        hx = -hx;
        hy = -hy;
    }
    double const r = hx * hx + hy * hy;
    if (4.0 * r > 9e-12) {
        double const sx = (x0 + x1) / 2.0, sy = (y0 + y1) / 2.0;
        // The shorter arc's height R - B is taken as r / (B + R), which keeps its digits on flat
        // arcs where B nearly equals R. The clamp catches rounding on a semicircle, where R * R
        // equals r.
        double const B = std::sqrt(std::max(0.0, R * R - r));
        // The centre on the inner side of the chord gives the shorter arc.
        double const pfeil = (my - sy) * hx >= (mx - sx) * hy ? r / (B + R) : B + R;
        double const hl = std::sqrt(r);
        double const b = pfeil / hl;
        k[0][3] = b;
        k[1][3] = b * b;
        k[0][4] = 2.0 * hl;
        k[0][2] = sx + b * hy;
        k[1][2] = sy - b * hx;
    } else {
        // Start and end coincide: the full circle through the opposite point.
        k[0][4] = 2.0 * R;
        k[0][3] = -1.0;
        k[1][3] = 1.0;
        k[0][2] = 2.0 * mx - x0;
        k[1][2] = 2.0 * my - y0;
    }
    k[1][4] = richtung < 0 ? -R : R;
}

void BaueBogenAusRadius(int richtung, double radius, int& linientyp, Kurvenstueck& k)
{
    linientyp = lt_kreisbogen;
    double const x0 = k[0][0], y0 = k[1][0], x1 = k[0][1], y1 = k[1][1];
    double const betrag = std::fabs(radius);
    k[1][4] = betrag;
    double const L2 = (x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0);
    double const L = std::sqrt(L2);
    k[0][4] = L;
    if (L2 <= 9e-12) {
        Text meldung(Kurvenmeldung::kKreis);
        meldung += Festkomma(radius);
        meldung += Kurvenmeldung::kKeinVollkreis;
        WirfLesefehler(meldung);
    }
    if (radius * radius < L2 / 4.0) {
        Text meldung(Kurvenmeldung::kRadius);
        meldung += Festkomma(radius);
        meldung += Kurvenmeldung::kZuKlein;
        WirfLesefehler(meldung);
    }
    // e is the distance of the centre from the chord. A chord of 2 with radius 2 gives e = 1.732
    // and b = 0.268; radius -2 gives b = 3.732.
    double const e = std::sqrt(radius * radius - L2 / 4.0);
    double const pfeil = radius >= 0.0 ? (L2 / 4.0) / (e + betrag) : e + betrag;
    double const b = 2.0 * pfeil / L;
    k[0][3] = b;
    k[1][3] = b * b;
    // The stored bulge stays positive; the direction shows only in the side on which M lies and in
    // the sign of the radius.
    double bs = b;
    if (richtung < 0) {
        bs = -b;
        k[1][4] = -betrag;
    }
    k[0][2] = (x0 + x1 + (y1 - y0) * bs) / 2.0;
    k[1][2] = (y0 + y1 + (x0 - x1) * bs) / 2.0;
}

} // namespace Verdil
