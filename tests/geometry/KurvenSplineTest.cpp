// Spline rebuild: point clean-up and condition checks, the chord-length spline,
// the curvature conditions and the Hermite form of a segment.

#include "support/KurvenProbe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace Verdil;
using KurvenProbe::ErwarteLesefehler;

namespace {

// One rebuild with its working arrays.
struct Spline {
    // The working arrays hold the cleaned points, not the input. ax, bx, ay and by describe a
    // segment over t from -1 to 1 as chord point plus (a t + b)(t² - 1). The bracket is zero at t
    // = -1 and t = 1, so a segment meets its two knots whatever a and b are.
    std::vector<double> x, y, h, ax, bx, ay, by;
    // Set by the preparation. It may be smaller than the input when points are dropped, or larger
    // when an end condition 5 inserts a point, so loops must use it and not the size of the
    // vectors.
    int anzahl = 0;

    // ks and ke choose the start and end condition. As the tests use them, 0 is closed, 1 natural,
    // 2 a given derivative, 3 a direction with optional curvature, 4 a lead point and 5 an end
    // curvature reached through an auxiliary point. The first two numbers of a Splinerand are the
    // vector or the point, the third is the curvature. Invalid input throws out of the
    // constructor.
    Spline(std::vector<double> const& px, std::vector<double> const& py, int ks, int ke, Splinerand s = {},
           Splinerand e = {}, double massstab = 1.0)
    {
        // The arrays are sized from the raw input before anything is checked, with spare room
        // because a condition 5 adds a knot and h is also used at index anzahl for a trailing lead
        // point.
        auto const n = px.size();
        x.resize(n + 2);
        y.resize(n + 2);
        h.resize(n + 3);
        ax.resize(n + 2);
        bx.resize(n + 2);
        ay.resize(n + 2);
        by.resize(n + 2);
        // Has to run first: it fills x, y, h and anzahl, which both solvers below take as input.
        BereiteSplineVor(static_cast<int>(n), ks, ke, px.data(), py.data(), x.data(), y.data(), h.data(),
                         anzahl, s, e, massstab);
        // A single end with condition 5 is enough to take the route that adjusts the end
        // curvature, and that route receives the other end's condition as well.
        if (ks == 5 || ke == 5)
            PasseEndkruemmungAn(anzahl, x.data(), y.data(), ks, s, ke, e, ax.data(), bx.data(), ay.data(),
                                by.data(), h.data());
        else
            BerechneSplineMomente(anzahl, x.data(), y.data(), ks, s, ke, e, ax.data(), bx.data(), ay.data(),
                                  by.data(), h.data());
    }

    // Segment i as a record in coefficient form.
    void Segment(int i, Kurvenstueck& k) const
    {
        // The successor of the last knot is knot 0, which gives the closing segment of a closed
        // spline: with four knots, i = 3 joins knot 3 to knot 0. For an open spline i must stay
        // below anzahl - 1.
        int const j = i + 1 < anzahl ? i + 1 : 0;
        k[0][0] = x[i];
        k[1][0] = y[i];
        k[0][1] = x[j];
        k[1][1] = y[j];
        // Column 2 takes b and column 3 takes a, the reverse of the order in which the arrays are
        // declared.
        k[0][2] = bx[i];
        k[1][2] = by[i];
        k[0][3] = ax[i];
        k[1][3] = ay[i];
        // The chord length, not the arc length. The slot below it starts at 0 and is expected to
        // hold the arc length once KurvenLaenge has measured the segment.
        k[0][4] = std::hypot(x[j] - x[i], y[j] - y[i]);
        k[1][4] = 0.0;
    }

    // First derivative by arc length (chord length) at the start (t = -1) or end.
    void Ableitung(int i, bool amEnde, double& dx, double& dy) const
    {
        int const j = i + 1 < anzahl ? i + 1 : 0;
        double const s = amEnde ? 1.0 : -1.0;
        double const L = std::hypot(x[j] - x[i], y[j] - y[i]);
        // Differentiating (a t + b)(t² - 1) at t = s, with s = ±1, leaves 2(a + s b), and the
        // chord adds half its difference. The factor 2 / L turns the derivative by t into one by
        // chord length. For the hand-calculated spline below, dy at the end of segment 0 is
        // (2(-0.0625 - 0.1875) + 0.5) · 2 / L = 0, the level top of the curve.
        dx = (2.0 * (ax[i] + s * bx[i]) + (x[j] - x[i]) / 2.0) * 2.0 / L;
        dy = (2.0 * (ay[i] + s * by[i]) + (y[j] - y[i]) / 2.0) * 2.0 / L;
    }

    double Kruemmung(int i, double t) const
    {
        Kurvenstueck k;
        Segment(i, k);
        int vorzeichen = 0;
        double r, mx, my;
        GibKruemmungskreis(lt_spline, k, t, vorzeichen, r, mx, my);
        // The sign 0 stands for a straight spot, where r is not read. Otherwise the result is
        // positive for a left turn and negative for a right turn.
        return vorzeichen == 0 ? 0.0 : vorzeichen / r;
    }
};

} // namespace

TEST(Kurven_Spline, NaturalSplineThroughThreePointsMatchesHandValues)
{
    // With both ends natural only the middle moment is unknown. For a chord L and the moments M0
    // and M1 at its ends, b = L²(M0 + M1) / 16 and a = L²(M1 - M0) / 48. With L² = 2 and M1 = -1.5
    // that gives by = -0.1875 and ay = -0.0625.
    Spline s({0, 1, 2}, {0, 1, 0}, 1, 1);
    ASSERT_EQ(s.anzahl, 3);
    // Moments 0, (0, -1.5), 0 over chords of sqrt(2).
    EXPECT_NEAR(s.ax[0], 0.0, 1e-15);
    EXPECT_NEAR(s.bx[0], 0.0, 1e-15);
    EXPECT_NEAR(s.ay[0], -0.0625, 1e-15);
    EXPECT_NEAR(s.by[0], -0.1875, 1e-15);
    // The second segment has the same moments in reverse order, so a changes its sign and b stays.
    EXPECT_NEAR(s.ay[1], 0.0625, 1e-15);
    EXPECT_NEAR(s.by[1], -0.1875, 1e-15);

    Kurvenstueck k;
    s.Segment(0, k);
    double x, y;
    KurvenPunkt(lt_spline, k, 0.0, x, y);
    EXPECT_DOUBLE_EQ(x, 0.5);
    // At t = 0 the curve lies -b from the middle of the chord: 0.5 + 0.1875.
    EXPECT_DOUBLE_EQ(y, 0.6875);
    // Smooth through the middle knot.
    double d0x, d0y, d1x, d1y;
    s.Ableitung(0, true, d0x, d0y);
    s.Ableitung(1, false, d1x, d1y);
    EXPECT_NEAR(d0x, d1x, 1e-14);
    EXPECT_NEAR(d0y, d1y, 1e-14);
}

TEST(Kurven_Spline, StraightInputGivesStraightSegments)
{
    // Two points leave no inner knot to solve for; three points with chords 1 and 2 cover unequal
    // spacing.
    for (auto const& punkte : {std::vector<double>{0, 5}, std::vector<double>{0, 1, 3}}) {
        std::vector<double> y(punkte.size(), 2.0);
        Spline s(punkte, y, 1, 1);
        // An open spline has one segment fewer than knots.
        for (int i = 0; i + 1 < s.anzahl; ++i) {
            EXPECT_NEAR(s.ax[i], 0.0, 1e-15);
            EXPECT_NEAR(s.bx[i], 0.0, 1e-15);
            EXPECT_NEAR(s.ay[i], 0.0, 1e-15);
            EXPECT_NEAR(s.by[i], 0.0, 1e-15);
        }
    }
}

TEST(Kurven_Spline, DropsPointsNearTheirPredecessor)
{
    // 0.0005 is dropped against 0 and 1.0003 against 1. The earlier point of a close pair
    // survives, so x[1] is exactly 1.0 and not 1.0003.
    Spline s({0, 0.0005, 1, 1.0003, 2}, {0, 0, 1, 1, 0}, 1, 1);
    EXPECT_EQ(s.anzahl, 3);
    EXPECT_DOUBLE_EQ(s.x[1], 1.0);
    EXPECT_DOUBLE_EQ(s.x[2], 2.0);
}

TEST(Kurven_Spline, ClosedSplineIsPeriodic)
{
    // A square, its first point repeated at the end.
    Spline s({0, 1, 1, 0, 0}, {0, 0, 1, 1, 0}, 0, 0);
    // The repeated first point is removed, because the closing segment returns to knot 0 by
    // itself.
    ASSERT_EQ(s.anzahl, 4);
    // In a closed spline h[0] is in use too; each side of the square has length 1.
    EXPECT_DOUBLE_EQ(s.h[0], 1.0);
    // The closing segment is curved like the others, and the curve is smooth at
    // the first point.
    for (int i = 0; i < 4; ++i)
        EXPECT_GT(std::hypot(s.ax[i], s.ay[i]) + std::hypot(s.bx[i], s.by[i]), 1e-3) << i;
    double ax, ay, bx, by;
    // Segment 3 ends where segment 0 starts, so the two derivatives meet at knot 0.
    s.Ableitung(3, true, ax, ay);
    s.Ableitung(0, false, bx, by);
    EXPECT_NEAR(ax, bx, 1e-14);
    EXPECT_NEAR(ay, by, 1e-14);
    Kurvenstueck k0, k3;
    s.Segment(0, k0);
    s.Segment(3, k3);
    // The square looks the same after a quarter turn, so its segments must have equal lengths.
    EXPECT_NEAR(KurvenLaenge(lt_spline, k0, -1, 1), KurvenLaenge(lt_spline, k3, -1, 1), 1e-12);
}

TEST(Kurven_Spline, GivenDerivativeIsKept)
{
    // Condition 2 keeps the length of the vector as well as its direction. Ableitung also measures
    // by chord length, so the 1.0 comes back unchanged.
    Splinerand start{1.0, 0.0, 0.0};
    Spline s({0, 1, 2}, {0, 1, 0}, 2, 1, start);
    double dx, dy;
    s.Ableitung(0, false, dx, dy);
    EXPECT_NEAR(dx, 1.0, 1e-14);
    EXPECT_NEAR(dy, 0.0, 1e-14);
}

TEST(Kurven_Spline, DirectionWithCurvatureMeetsTheCurvature)
{
    // Three points of the unit circle, counter-clockwise, with the circle's tangent
    // directions and curvature 1 at both ends.
    Splinerand start{0.0, 2.0, 1.0};
    // The curve reaches (-1, 0) heading downwards. Both vectors have length 2, which serves as a
    // direction only, since the speed is what can be varied to reach the curvature.
    Splinerand ende{0.0, -2.0, 1.0};
    Spline s({1, 0, -1}, {0, 1, 0}, 3, 3, start, ende);
    // Parameter -1 on the first segment and 1 on the last one are the two ends of the whole curve.
    EXPECT_NEAR(s.Kruemmung(0, -1.0), 1.0, 1e-9);
    EXPECT_NEAR(s.Kruemmung(1, 1.0), 1.0, 1e-9);
    double dx, dy;
    s.Ableitung(0, false, dx, dy);
    EXPECT_NEAR(dx, 0.0, 1e-12);
    EXPECT_GT(dy, 0.0);
}

TEST(Kurven_Spline, DirectionWithoutCurvatureTakesTheNaturalSpeed)
{
    // A curvature of 0 means that none is prescribed. The length 3 is not taken over as the speed,
    // unlike under condition 2, which is why the result is expected between 0.5 and 2.
    Splinerand start{3.0, 0.0, 0.0};
    Spline s({0, 1, 2}, {0, 1, 0}, 3, 1, start);
    double dx, dy;
    s.Ableitung(0, false, dx, dy);
    EXPECT_NEAR(dy, 0.0, 1e-12);
    EXPECT_GT(dx, 0.5);
    EXPECT_LT(dx, 2.0);
}

TEST(Kurven_Spline, AuxiliaryPointReachesTheEndCurvature)
{
    Splinerand start{0.0, 1.0, 1.0};
    std::vector<double> px, py;
    for (int i = 0; i <= 4; ++i) {
        // Steps of 22.5 degrees, so the five points cover a quarter of the unit circle, whose
        // curvature is 1.
        double const w = i * std::numbers::pi / 8;
        px.push_back(std::cos(w));
        py.push_back(std::sin(w));
    }
    Spline s(px, py, 5, 1, start);
    // Five input points plus the auxiliary one.
    ASSERT_EQ(s.anzahl, 6);
    EXPECT_NEAR(s.Kruemmung(0, -1.0), 1.0, 1e-6);
}

TEST(Kurven_Spline, LeadPointsAreCheckedAndUsed)
{
    // The trailing point is measured from the last knot at x = 2: a distance of 50 is refused
    // here, while 100 is accepted below.
    Splinerand nah{2.0 + 50.0, 0.0, 0.0};
    ErwarteLesefehler(
        [&] {
            Spline s({0, 1, 2}, {0, 1, 0}, 1, 4, {}, nah);
        },
        "Nachlaufpunkt zu nahe an Startpunkt für Spline-Definition.");
    Splinerand weit{2.0 + 100.0, 0.0, 0.0};
    Spline s({0, 1, 2}, {0, 1, 0}, 1, 4, {}, weit);
    // With three knots, h[3] is the distance from the last knot to the trailing point, 102 - 2.
    EXPECT_DOUBLE_EQ(s.h[3], 100.0);
    Splinerand vor{0.0, -0.0001, 0.0};
    ErwarteLesefehler(
        [&] {
            Spline t({0, 1, 2}, {0, 1, 0}, 4, 1, vor);
        },
        "Vorlaufpunkt zu nahe an Startpunkt für Spline-Definition.");
}

TEST(Kurven_Spline, LeastDistancesTakeTheScaleOfThePointsUnits)
{
    // At a millionth of metres: knots 5e-4 apart are distinct, 5e-10 apart one.
    double const m = 1e-6;
    // At the default scale a gap of 0.0005 merges two points, as in the test above. Here only the
    // gap of 5e-10 does, so four points become three.
    Spline s({0, 0.0005, 0.0005 + 5e-10, 0.001}, {0, 0.0005, 0.0005, 0}, 1, 1, {}, {}, m);
    EXPECT_EQ(s.anzahl, 3);
    Splinerand nah{0.001 + 50.0 * m, 0.0, 0.0};
    ErwarteLesefehler([&] { Spline t({0, 0.0005, 0.001}, {0, 0.0005, 0}, 1, 4, {}, nah, m); },
                      "Nachlaufpunkt zu nahe an Startpunkt für Spline-Definition.");
    Splinerand weit{0.001 + 100.0 * m, 0.0, 0.0};
    Spline u({0, 0.0005, 0.001}, {0, 0.0005, 0}, 1, 4, {}, weit, m);
    // Compared with a tolerance because the distance comes from subtracting coordinates of about
    // 0.001, which rounds.
    EXPECT_NEAR(u.h[3], 100.0 * m, 1e-15);
}

TEST(Kurven_Spline, RefusesInvalidDefinitions)
{
    struct Fall {
        std::vector<double> x, y;
        int ks, ke;
        Splinerand start;
        char const* text;
    };
    // Code 6 is no condition, and closed (0) must be given at both ends. In the case {0, 1, 0} the
    // last point falls away as a repeat of the first, which leaves two knots, too few for a closed
    // curve.
    Fall const faelle[] = {
        {{0, 1}, {0, 0}, 6, 1, {}, "Ungültige Randbedingung für Spline-Definition."},
        {{0, 1}, {0, 0}, 1, 0, {}, "Ungültige Randbedingung für Spline-Definition."},
        {{0, 1}, {0, 0}, 2, 1, {0, 0, 0}, "Tangente zu kurz für Spline-Definition."},
        {{0, 1}, {0, 0}, 3, 1, {0, 0, 1}, "Tangente zu kurz für Spline-Definition."},
        {{0, 0.0001}, {0, 0}, 1, 1, {}, "Zu wenige Punkte für Spline-Definition."},
        {{0, 1, 0}, {0, 0, 0}, 0, 0, {}, "Zu wenige Punkte für Spline-Definition."},
        // An inserted point needs a second real point to measure from.
        {{0, 0.0001}, {0, 0}, 5, 1, {1, 0, 0.1}, "Zu wenige Punkte für Spline-Definition."},
    };
    // The spline is built inside the lambda so that the exception from its constructor is raised
    // under the check.
    for (Fall const& f : faelle)
        ErwarteLesefehler([&] { Spline s(f.x, f.y, f.ks, f.ke, f.start); }, f.text);
}

TEST(Kurven_Splinestueck, HermiteFormReproducesTheCubic)
{
    Spline s({0, 1, 2, 4}, {0, 1, 0, 1}, 1, 1);
    for (int i = 0; i + 1 < s.anzahl; ++i) {
        Kurvenstueck k, original;
        s.Segment(i, k);
        // A second copy is needed because the conversion overwrites the coefficients in place.
        s.Segment(i, original);
        // The first call turns the record into the Hermite form and clears the chord length; the
        // second has to recover a and b from that form.
        KurveAusDreiPunkten(lt_spline, k);
        EXPECT_EQ(k[0][4], 0.0);
        KurveVervollstaendigen(lt_spline, k);
        for (int r = 0; r < 2; ++r)
            for (int c = 2; c < 4; ++c)
                EXPECT_NEAR(k[r][c], original[r][c], 1e-9)
                    << "segment " << i << " [" << r << "][" << c << "]";
    }
}

TEST(Kurven_Splinestueck, MeasuresAndFindsFeet)
{
    Spline s({0, 1, 2}, {0, 1, 0}, 1, 1);
    Kurvenstueck k;
    s.Segment(0, k);
    // Length by quadrature against a fine polyline.
    double polylinie = 0.0, px = 0.0, py = 0.0;
    for (int i = 0; i <= 20000; ++i) {
        double x, y;
        // Steps of 0.0001 in t from -1 to 1.
        KurvenPunkt(lt_spline, k, -1.0 + i / 10000.0, x, y);
        if (i > 0)
            polylinie += std::hypot(x - px, y - py);
        px = x;
        py = y;
    }
    double const laenge = KurvenLaenge(lt_spline, k, -1, 1);
    EXPECT_NEAR(laenge, polylinie, 1e-8);
    // Measuring the whole segment also leaves its length in the record.
    EXPECT_NEAR(k[1][4], laenge, 1e-15);

    bool gefunden = false;
    double t = 0, x, y;
    GibParameterPerBogenlaenge(lt_spline, k, laenge / 3, gefunden, t);
    ASSERT_TRUE(gefunden);
    // Measuring up to the t that was found checks the inverse without a closed formula; the
    // tolerance allows for the accuracy of that search.
    EXPECT_NEAR(KurvenLaenge(lt_spline, k, -1, t), laenge / 3, 3e-6);

    // The foot of a point beside the curve: the connection is normal to the curve.
    int n = 0;
    // Room for five: the condition that the connection is normal to a cubic is an equation of
    // degree five in t.
    double fuesse[5];
    GibLotfusspunkte(lt_spline, k, 0.3, 0.9, n, fuesse);
    ASSERT_GE(n, 1);
    KurvenPunkt(lt_spline, k, fuesse[0], x, y);
    double tx, ty;
    KurvenTangente(lt_spline, k, fuesse[0], tx, ty);
    // The dot product of the connection and the tangent vanishes at a foot point.
    EXPECT_NEAR((x - 0.3) * tx + (y - 0.9) * ty, 0.0, 1e-12);
}

TEST(Kurven_Splinestueck, HermiteFormKeepsAUTurn)
{
    // Both ends run vertically (start down, end up): the end directions are
    // parallel and the tangent equations decouple.
    Kurvenstueck k = {{0, 2, 0, -0.5, 2}, {0, 0, 0.5, 0, 0}};
    // The derivative by t is 2(a + s b) plus half the chord. In x that is 2 · (-0.5) + 1 = 0 at
    // both ends, in y it is -1 at the start and +1 at the end.
    Kurvenstueck const original = {{0, 2, 0, -0.5, 2}, {0, 0, 0.5, 0, 0}};
    KurveAusDreiPunkten(lt_spline, k);
    KurveVervollstaendigen(lt_spline, k);
    for (int r = 0; r < 2; ++r)
        for (int c = 2; c < 4; ++c)
            EXPECT_NEAR(k[r][c], original[r][c], 1e-9) << "[" << r << "][" << c << "]";
}
