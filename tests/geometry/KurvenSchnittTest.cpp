// Intersections of two segments of every pair of kinds.

#include "support/KurvenProbe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

using namespace Verdil;
using KurvenProbe::Fuelle;

namespace {

// Entry i of t1 and entry i of t2 belong together: one meeting place, seen from each segment. Nine
// slots are enough for the largest count this suite allows, two splines with nine crossings.
struct Ergebnis {
    int anzahl = 0;
    double t1[9] = {}, t2[9] = {};
    bool ueberlappung = false;
};

// The order of the arguments decides the meaning of the result: t1 runs on the first segment and
// t2 on the second. Each call starts from a fresh, zeroed result, so nothing is carried over from
// an earlier pair.
Ergebnis Schneide(eLinientyp a, Kurvenstueck& ka, eLinientyp b, Kurvenstueck& kb)
{
    Ergebnis e;
    GibSchnittparameter(a, ka, b, kb, e.anzahl, e.t1, e.t2, e.ueberlappung);
    return e;
}

// Both parameters lead to the same point.
void ErwarteGleichePunkte(eLinientyp a, Kurvenstueck& ka, eLinientyp b, Kurvenstueck& kb, Ergebnis const& e)
{
    // With a count of zero this checks nothing, so a test that expects crossings asserts the count
    // first.
    for (int i = 0; i < e.anzahl; ++i) {
        double x1, y1, x2, y2;
        KurvenPunkt(a, ka, e.t1[i], x1, y1);
        KurvenPunkt(b, kb, e.t2[i], x2, y2);
        EXPECT_NEAR(x1, x2, 1e-9) << i;
        EXPECT_NEAR(y1, y2, 1e-9) << i;
    }
}

// (mx, my) is a point the arc passes through, not its centre: (0, 0) to (2, 0) through (1, -1) is
// the lower half circle around (1, 0). The record has to be filled before it is completed.
void SetzeBogen(Kurvenstueck& k, double x0, double y0, double x1, double y1, double mx, double my)
{
    Fuelle(k, x0, y0, x1, y1, mx, my);
    KurveVervollstaendigen(lt_kreisbogen, k);
}

// The B pair goes into the third column and is multiplied by t^2 - 1, so it bends the segment
// without moving its ends. From (-1, 1) to (1, 1) with by = 1 and the rest 0, x = t and y = 1 +
// (t^2 - 1) = t^2. The chord length is entered here by hand, since KurveVervollstaendigen is not
// called for splines.
void SetzeSpline(Kurvenstueck& k, double x0, double y0, double x1, double y1, double ax, double bx, double ay,
                 double by)
{
    Fuelle(k, x0, y0, x1, y1, bx, by);
    k[0][3] = ax;
    k[1][3] = ay;
    k[0][4] = std::hypot(x1 - x0, y1 - y0);
}

} // namespace

TEST(Kurven_Schnitt, StraightSegments)
{
    // A parameter runs from -1 at the start to 1 at the end, so 0 is the middle. In the collinear
    // case the shared stretch is x = 1 to 2: that is 0 to 1 on the first segment, and -1 to 0 on
    // the second, which runs from 1 to 3. An overlap is reported as the two ends of the stretch.
    struct Fall {
        double a[4], b[4];
        int anzahl;
        bool ueberlappung;
        std::vector<double> t1, t2;
    };
    Fall const faelle[] = {
        {{0, 0, 2, 0}, {1, -1, 1, 1}, 1, false, {0}, {0}},       // crossing
        {{0, 0, 2, 0}, {1, 0, 3, 0}, 2, true, {0, 1}, {-1, 0}},  // collinear overlap
        {{0, 0, 2, 0}, {2, 0, 2, 5}, 1, false, {1}, {-1}},       // touching at the ends
        {{0, 0, 2, 0}, {3, -1, 3, 1}, 0, false, {}, {}},         // missing
        {{0, 0, 2, 0}, {0, 1, 2, 1}, 0, false, {}, {}},          // parallel
        {{0, 0, 2, 0}, {2, 0, 0, 0}, 2, true, {-1, 1}, {1, -1}}, // the same, reversed
    };
    for (Fall const& f : faelle) {
        Kurvenstueck a, b;
        Fuelle(a, f.a[0], f.a[1], f.a[2], f.a[3]);
        Fuelle(b, f.b[0], f.b[1], f.b[2], f.b[3]);
        Ergebnis const e = Schneide(lt_gerade, a, lt_gerade, b);
        // This must stop the test on a mismatch, because the loop below indexes the expected lists
        // by the reported count.
        ASSERT_EQ(e.anzahl, f.anzahl) << f.b[0] << "," << f.b[1];
        EXPECT_EQ(e.ueberlappung, f.ueberlappung) << f.b[0] << "," << f.b[1];
        for (int i = 0; i < e.anzahl; ++i) {
            EXPECT_NEAR(e.t1[i], f.t1[i], 1e-15);
            EXPECT_NEAR(e.t2[i], f.t2[i], 1e-15);
        }
    }
}

TEST(Kurven_Schnitt, LineThroughFullCircleMeetsItTwice)
{
    Kurvenstueck kreis, linie;
    // Equal start and end give a full circle, with the third point lying opposite them.
    SetzeBogen(kreis, 0, 0, 0, 0, 2, 0); // centre (1, 0), radius 1
    // Along this line y = 3t, so the circle's y = -1 and y = 1 fall at t = -1/3 and 1/3.
    Fuelle(linie, 1, -3, 1, 3);
    Ergebnis const e = Schneide(lt_gerade, linie, lt_kreisbogen, kreis);
    ASSERT_EQ(e.anzahl, 2);
    EXPECT_FALSE(e.ueberlappung);
    ErwarteGleichePunkte(lt_gerade, linie, lt_kreisbogen, kreis, e);
    EXPECT_NEAR(e.t1[0], -1.0 / 3.0, 1e-9); // (1, -1)
    EXPECT_NEAR(e.t1[1], 1.0 / 3.0, 1e-9);  // (1, 1)
}

TEST(Kurven_Schnitt, LineAndArc)
{
    Kurvenstueck bogen, linie;
    SetzeBogen(bogen, 0, 0, 2, 0, 1, -1);
    Fuelle(linie, -1, -0.5, 3, -0.5);
    // Here the arc comes first, the reverse of the full circle test, so t1 belongs to the arc.
    Ergebnis const e = Schneide(lt_kreisbogen, bogen, lt_gerade, linie);
    ASSERT_EQ(e.anzahl, 2);
    ErwarteGleichePunkte(lt_kreisbogen, bogen, lt_gerade, linie, e);
    EXPECT_LT(e.t1[0], e.t1[1]);
    double x, y;
    KurvenPunkt(lt_kreisbogen, bogen, e.t1[0], x, y);
    // At y = -0.5 the circle around (1, 0) has x = 1 -/+ sqrt(0.75), about 0.134 and 1.866. The
    // arc starts at (0, 0), so the smaller x comes first.
    EXPECT_NEAR(x, 1 - std::sqrt(0.75), 1e-9);
}

TEST(Kurven_Schnitt, TwoArcsCrossing)
{
    Kurvenstueck a, b;
    SetzeBogen(a, 0, 0, 2, 0, 1, -1);  // lower half of the circle around (1, 0)
    SetzeBogen(b, 1, -2, 1, 0, 0, -1); // left half of the circle around (1, -1)
    Ergebnis const e = Schneide(lt_kreisbogen, a, lt_kreisbogen, b);
    // The full circles meet twice at y = -0.5, but the crossing at x = 1.866 is on the right half
    // of the second circle, which its arc leaves out.
    ASSERT_EQ(e.anzahl, 1);
    ErwarteGleichePunkte(lt_kreisbogen, a, lt_kreisbogen, b, e);
    double x, y;
    KurvenPunkt(lt_kreisbogen, a, e.t1[0], x, y);
    EXPECT_NEAR(x, 1 - std::sqrt(0.75), 1e-9);
    EXPECT_NEAR(y, -0.5, 1e-9);
}

TEST(Kurven_Schnitt, ArcsOnOneCircleShareAStretch)
{
    Kurvenstueck a, b;
    SetzeBogen(a, 0, 0, 2, 0, 1, -1);                               // 180 to 360 degrees
    SetzeBogen(b, 1, -1, 1 + std::sqrt(0.5), std::sqrt(0.5), 2, 0); // 270 to 405 degrees
    // The shared stretch is 270 to 360 degrees: from the middle of the first arc to its end,
    // beginning at the start of the second. The second arc's parameter at 360 degrees is checked
    // only through the common point.
    Ergebnis const e = Schneide(lt_kreisbogen, a, lt_kreisbogen, b);
    EXPECT_TRUE(e.ueberlappung);
    ASSERT_EQ(e.anzahl, 2);
    ErwarteGleichePunkte(lt_kreisbogen, a, lt_kreisbogen, b, e);
    EXPECT_NEAR(e.t1[0], 0.0, 1e-12);
    EXPECT_NEAR(e.t1[1], 1.0, 1e-12);
    EXPECT_NEAR(e.t2[0], -1.0, 1e-12);
}

TEST(Kurven_Schnitt, LineAndSplineAndSplineAndArc)
{
    // The parabola-like segment y = 0.5 (t^2 - 1) over x = t on [-1, 1].
    Kurvenstueck spline, linie, bogen;
    SetzeSpline(spline, -1, 0, 1, 0, 0, 0, 0, 0.5);
    Fuelle(linie, -2, -0.25, 2, -0.25);
    Ergebnis e = Schneide(lt_gerade, linie, lt_spline, spline);
    ASSERT_EQ(e.anzahl, 2);
    ErwarteGleichePunkte(lt_gerade, linie, lt_spline, spline, e);
    // 0.5 (t^2 - 1) = -0.25 gives t^2 = 0.5. Only the size is compared, so the test does not fix
    // which crossing comes first.
    EXPECT_NEAR(std::fabs(e.t2[0]), std::sqrt(0.5), 1e-9);

    SetzeBogen(bogen, -1, -1, 1, -1, 0, 0); // upper half circle around (0, -1)... radius 1
    // With u = x^2 the spline and the circle give u^2 + 6u - 3 = 0, so u is about 0.464 and the
    // two crossings lie near x = -0.681 and 0.681.
    e = Schneide(lt_spline, spline, lt_kreisbogen, bogen);
    ASSERT_EQ(e.anzahl, 2);
    ErwarteGleichePunkte(lt_spline, spline, lt_kreisbogen, bogen, e);
}

TEST(Kurven_Schnitt, CoincidingSplinesOverlap)
{
    Kurvenstueck a, b;
    SetzeSpline(a, -1, 0, 1, 0, 0.1, 0, 0.2, 0.5);
    SetzeSpline(b, -1, 0, 1, 0, 0.1, 0, 0.2, 0.5);
    Ergebnis const e = Schneide(lt_spline, a, lt_spline, b);
    // Identical curves have no separate crossings to count, so the flag has to tell this result
    // from two ordinary crossings. The parameters themselves are not checked.
    EXPECT_TRUE(e.ueberlappung);
    EXPECT_EQ(e.anzahl, 2);
}

// Contacts where the curves only touch: the roots of the distance from a line or
// from the radical line are double roots there.
TEST(Kurven_Schnitt, TangentContactIsOneCrossing)
{
    struct Fall {
        char const* name;
        eLinientyp a, b;
        double ka[10], kb[10];
        double t1, t2;
    };
    // Records as start x, y, end x, y, third column x, y, then A x, y for splines.
    Fall const faelle[] = {
        {"arc touches arc", lt_kreisbogen, lt_kreisbogen, {0, -1, 0, 1, 1, 0}, {2, -1, 2, 1, 1, 0}, 0.0, 0.0},
        {"line touches arc", lt_gerade, lt_kreisbogen, {-2, 1, 2, 1}, {1, 0, -1, 0, 0, 1}, 0.0, 0.0},
        {"line touches spline", lt_gerade, lt_spline, {-2, 0, 2, 0}, {-1, 1, 1, 1, 0, 1, 0, 0}, 0.0, 0.0},
    };
    // w[4] and w[5] are the point on the way for an arc and B for a spline; w[6] and w[7] are read
    // for splines only. Values a row does not list are zero.
    auto baue = [](Kurvenstueck& k, eLinientyp typ, double const* w) {
        Fuelle(k, w[0], w[1], w[2], w[3], w[4], w[5]);
        if (typ == lt_spline) {
            k[0][3] = w[6];
            k[1][3] = w[7];
            k[0][4] = std::hypot(w[2] - w[0], w[3] - w[1]);
        } else {
            KurveVervollstaendigen(typ, k);
        }
    };
    for (Fall const& f : faelle) {
        Kurvenstueck a, b;
        baue(a, f.a, f.ka);
        baue(b, f.b, f.kb);
        Ergebnis const e = Schneide(f.a, a, f.b, b);
        // Rounding can split a double root into two close ones or lose it altogether; exactly one
        // crossing rules out both.
        ASSERT_EQ(e.anzahl, 1) << f.name;
        EXPECT_FALSE(e.ueberlappung) << f.name;
        // The tolerance is wider than the usual 1e-9 because an error in the function value moves
        // a double root by about its square root: 1e-16 becomes 1e-8.
        EXPECT_NEAR(e.t1[0], f.t1, 1e-6) << f.name;
        EXPECT_NEAR(e.t2[0], f.t2, 1e-6) << f.name;
    }
}

TEST(Kurven_Schnitt, NearlyParallelArcsMeetAtBothCrossings)
{
    // Unit circles around (0, 0) and (0.001, 0) cross at a thousandth of a radian.
    Kurvenstueck a, b;
    // The crossings lie at x = 0.0005, only about 0.0005 radians inside the ends of both half
    // circles, so a coarse range check at the ends would drop them.
    SetzeBogen(a, 0, -1, 0, 1, 1, 0);              // right half of the first
    SetzeBogen(b, 0.001, -1, 0.001, 1, -0.999, 0); // left half of the second
    Ergebnis const e = Schneide(lt_kreisbogen, a, lt_kreisbogen, b);
    ASSERT_EQ(e.anzahl, 2);
    ErwarteGleichePunkte(lt_kreisbogen, a, lt_kreisbogen, b, e);
    double const y = std::sqrt(1.0 - 0.0005 * 0.0005);
    for (int i = 0; i < 2; ++i) {
        double x, yy;
        KurvenPunkt(lt_kreisbogen, a, e.t1[i], x, yy);
        EXPECT_NEAR(x, 0.0005, 1e-9);
        EXPECT_NEAR(std::fabs(yy), y, 1e-9);
    }
}

TEST(Kurven_Schnitt, ArcAndSplineMeetWhereWorkedOut)
{
    // y = x^2 (x = t) against the circle of radius sqrt(0.75) around the origin:
    // x^4 + x^2 = 0.75 gives x = -sqrt(0.5) and sqrt(0.5) at y = 0.5.
    Kurvenstueck spline, bogen;
    SetzeSpline(spline, -1, 1, 1, 1, 0, 0, 0, 1);
    double const r = std::sqrt(0.75);
    SetzeBogen(bogen, r, 0, -r, 0, 0, r);
    Ergebnis const e = Schneide(lt_spline, spline, lt_kreisbogen, bogen);
    ASSERT_EQ(e.anzahl, 2);
    // On this spline x equals t, so the roots in x are the expected parameters themselves.
    EXPECT_NEAR(e.t1[0], -std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(e.t1[1], std::sqrt(0.5), 1e-9);
    ErwarteGleichePunkte(lt_spline, spline, lt_kreisbogen, bogen, e);
}

TEST(Kurven_Schnitt, SharedStartComesLast)
{
    // The arc through (-1, 1), (0, -0.5) and (0.6, 1.2) leaves the parabola
    // y = x^2 at their shared start and crosses it once more near x = 0.8556.
    Kurvenstueck spline, bogen;
    SetzeSpline(spline, -1, 1, 1, 1, 0, 0, 0, 1);
    SetzeBogen(bogen, -1, 1, 0.6, 1.2, 0, -0.5);
    // Putting y = x^2 into the arc's circle leaves x^4 + 0.25x - 0.75 = 0, with the real roots -1
    // and about 0.8556. The results are therefore not sorted by t1: the shared start, at -1,
    // follows the larger parameter.
    Ergebnis const e = Schneide(lt_spline, spline, lt_kreisbogen, bogen);
    ASSERT_EQ(e.anzahl, 2);
    EXPECT_NEAR(e.t1[0], 0.8556, 1e-4);
    // The shared start is compared without a tolerance: both parameters must be exactly -1.
    EXPECT_EQ(e.t1[1], -1.0);
    EXPECT_EQ(e.t2[1], -1.0);
    ErwarteGleichePunkte(lt_spline, spline, lt_kreisbogen, bogen, e);
}

// Every pair the general method and the root paths report is a meeting point of
// the two segments, and no pair of kinds gives more than it can have.
TEST(Kurven_Schnitt, ReportedPairsOfRandomCurvesMeet)
{
    // The fixed seed lets a failure be repeated with the same build. The distribution and the
    // order in which arguments are evaluated may differ between toolchains, so no expectation
    // should rest on one particular curve.
    std::mt19937 zufall(20261217);
    std::uniform_real_distribution<double> lage(-5.0, 5.0), koeff(-2.0, 2.0);
    auto baue = [&](eLinientyp typ, Kurvenstueck& k) {
        if (typ == lt_spline) {
            SetzeSpline(k, lage(zufall), lage(zufall), lage(zufall), lage(zufall), koeff(zufall),
                        koeff(zufall), koeff(zufall), koeff(zufall));
        } else if (typ == lt_kreisbogen) {
            SetzeBogen(k, lage(zufall), lage(zufall), lage(zufall), lage(zufall), lage(zufall), lage(zufall));
        } else {
            Fuelle(k, lage(zufall), lage(zufall), lage(zufall), lage(zufall));
        }
    };
    eLinientyp const arten[] = {lt_gerade, lt_kreisbogen, lt_spline};
    int geprueft = 0;
    for (int runde = 0; runde < 400; ++runde)
        for (eLinientyp a : arten)
            for (eLinientyp b : arten) {
                Kurvenstueck ka, kb;
                baue(a, ka);
                baue(b, kb);
                Ergebnis const e = Schneide(a, ka, b, kb);
                // An overlap reports the ends of a stretch, which the limits below do not cover:
                // two collinear lines give two pairs where the limit is one.
                if (e.ueberlappung)
                    continue;
                // Rows stand for the first kind, columns for the second. The limits are the
                // products of the degrees 1, 2 and 3, except that two distinct circles meet at
                // most twice, not four times.
                int const hoechstens[3][3] = {{1, 2, 3}, {2, 2, 6}, {3, 6, 9}};
                EXPECT_LE(e.anzahl, hoechstens[a == lt_gerade ? 0 : a == lt_kreisbogen ? 1 : 2]
                                              [b == lt_gerade ? 0 : b == lt_kreisbogen ? 1 : 2]);
                for (int i = 0; i < e.anzahl; ++i) {
                    double x1, y1, x2, y2;
                    KurvenPunkt(a, ka, e.t1[i], x1, y1);
                    KurvenPunkt(b, kb, e.t2[i], x2, y2);
                    EXPECT_LT(std::hypot(x1 - x2, y1 - y2), 1e-5) << runde << " " << a << "/" << b << " " << i;
                    ++geprueft;
                }
            }
    // Without this the test would also pass if no crossing were ever reported.
    EXPECT_GT(geprueft, 100);
}
