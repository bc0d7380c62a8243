// Geometry of one segment: straight segments, arcs from three points, full
// circles, arcs from centre and radius, curvature circles and foot points.

#include "support/KurvenProbe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace Verdil;
using KurvenProbe::ErwarteLesefehler;
using KurvenProbe::Fuelle;
using KurvenProbe::kPi;

namespace {

// The semicircle from (0, 0) through (1, -1) to (2, 0): counter-clockwise, centre (1, 0).
class Halbkreis : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so a test may change k without affecting the others.
    // The third point sets the side and the size of the arc.
    void SetUp() override
    {
        Fuelle(k, 0, 0, 2, 0, 1, -1);
        KurveAusDreiPunkten(lt_kreisbogen, k);
        KurveVervollstaendigen(lt_kreisbogen, k);
    }
    Kurvenstueck k;
};

} // namespace

TEST(Kurven_Gerade, AnswersLengthPointVectorsAndParameter)
{
    Kurvenstueck k;
    Fuelle(k, 0, 0, 3, 4);
    KurveAusDreiPunkten(lt_gerade, k);
    KurveVervollstaendigen(lt_gerade, k);
    EXPECT_DOUBLE_EQ(KurvenLaenge(lt_gerade, k, -1, 1), 5.0);
    // Half the segment, measured from the end back to the middle: the length stays positive when
    // the limits are reversed.
    EXPECT_DOUBLE_EQ(KurvenLaenge(lt_gerade, k, 1, 0), 2.5);
    double x, y;
    KurvenPunkt(lt_gerade, k, 0.0, x, y);
    EXPECT_DOUBLE_EQ(x, 1.5);
    EXPECT_DOUBLE_EQ(y, 2.0);
    KurvenTangente(lt_gerade, k, 0.3, x, y);
    EXPECT_DOUBLE_EQ(x, 0.6);
    EXPECT_DOUBLE_EQ(y, 0.8);
    // The normal is the tangent turned a quarter to the left: (0.6, 0.8) becomes (-0.8, 0.6). On a
    // straight segment it does not depend on t.
    KurvenLotvektor(lt_gerade, k, -0.7, x, y);
    EXPECT_DOUBLE_EQ(x, -0.8);
    EXPECT_DOUBLE_EQ(y, 0.6);

    bool gefunden = false;
    // Starts at a value outside -1 to 1, so that the 0.0 expected below must have been written by
    // the call.
    double t = 9;
    // On a straight segment t = 2 s / L - 1, so 2.5 of 5 gives 0. Lengths beyond the segment or
    // below zero are reported as not found.
    GibParameterPerBogenlaenge(lt_gerade, k, 2.5, gefunden, t);
    EXPECT_TRUE(gefunden);
    EXPECT_DOUBLE_EQ(t, 0.0);
    GibParameterPerBogenlaenge(lt_gerade, k, 6.0, gefunden, t);
    EXPECT_FALSE(gefunden);
    GibParameterPerBogenlaenge(lt_gerade, k, -1.0, gefunden, t);
    EXPECT_FALSE(gefunden);

    int n = 0;
    KurvenParameterPerLaenge(lt_gerade, k, 0.5, n, t); // three quarters of the way
    EXPECT_EQ(n, 1);
    EXPECT_DOUBLE_EQ(t, 0.5);

    // The offset (4, -3) from the end is normal to the direction (3, 4), so the foot is exactly
    // the end, which still counts.
    KurvenFusspunkt(lt_gerade, k, 3 + 4, 4 - 3, n, t); // beside the end
    EXPECT_EQ(n, 1);
    EXPECT_DOUBLE_EQ(t, 1.0);
    // The projection lies 14 along a segment of length 5, so there is no foot.
    KurvenFusspunkt(lt_gerade, k, 10, 10, n, t); // beyond the end
    EXPECT_EQ(n, 0);
}

TEST(Kurven_Gerade, RefusesTooShortSegments)
{
    Kurvenstueck k;
    // Both ends coincide, so the distance is 0 and no direction can be derived from it.
    Fuelle(k, 1, 1, 1, 1);
    ErwarteLesefehler([&] { KurveVervollstaendigen(lt_gerade, k); },
                      "Zu kleiner Punktabstand 0.000000 kann nicht verarbeitet werden.");
}

TEST(Kurven_Linientyp, ClothoidsAndUnknownTypesAreRefused)
{
    Kurvenstueck k;
    // The ends are valid, so that only the line type can cause the refusal.
    Fuelle(k, 0, 0, 1, 0);
    double x, y;
    // Measuring and evaluating answer with one text, building and completing a record with
    // another.
    ErwarteLesefehler([&] { KurvenPunkt(lt_klothoide, k, 0, x, y); },
                      "Linientyp Klothoide ist nicht erlaubt.");
    ErwarteLesefehler([&] { KurvenLaenge(lt_klothoide, k, -1, 1); },
                      "Linientyp Klothoide ist nicht erlaubt.");
    ErwarteLesefehler([&] { KurveVervollstaendigen(lt_klothoide, k); },
                      "Linientyp Klothoide kann nicht verarbeitet werden.");
    ErwarteLesefehler([&] { KurveAusDreiPunkten(lt_keine, k); },
                      "Linientyp keine kann nicht verarbeitet werden.");
}

TEST_F(Halbkreis, NormalisesToBulgeRadiusAndMidpoint)
{
    // The bulge is the tangent of a quarter of the arc's angle: for 180 degrees, tan 45° = 1.
    EXPECT_DOUBLE_EQ(k[0][3], 1.0);
    EXPECT_DOUBLE_EQ(k[1][3], 1.0);
    // The radius, which carries the direction in its sign: positive for counter-clockwise.
    EXPECT_DOUBLE_EQ(k[1][4], 1.0);
    EXPECT_DOUBLE_EQ(k[0][4], 2.0);
    // Column 2 holds the middle of the arc, the point at t = 0. Here it coincides with the third
    // point that was given.
    EXPECT_DOUBLE_EQ(k[0][2], 1.0);
    EXPECT_DOUBLE_EQ(k[1][2], -1.0);
}

TEST_F(Halbkreis, MeasuresAndEvaluates)
{
    // Radius 1 and half a turn give pi; t = 0 halves the arc.
    EXPECT_NEAR(KurvenLaenge(lt_kreisbogen, k, -1, 1), kPi, 1e-15);
    EXPECT_NEAR(KurvenLaenge(lt_kreisbogen, k, -1, 0), kPi / 2, 1e-15);
    double x, y;
    KurvenPunkt(lt_kreisbogen, k, 0.0, x, y);
    EXPECT_DOUBLE_EQ(x, 1.0);
    EXPECT_DOUBLE_EQ(y, -1.0);
    // A quarter of the way: 45 degrees below the start, seen from the centre.
    bool gefunden = false;
    double t = 0;
    GibParameterPerBogenlaenge(lt_kreisbogen, k, kPi / 4, gefunden, t);
    ASSERT_TRUE(gefunden);
    KurvenPunkt(lt_kreisbogen, k, t, x, y);
    EXPECT_NEAR(x, 1 - std::sqrt(0.5), 1e-14);
    EXPECT_NEAR(y, -std::sqrt(0.5), 1e-14);
    // Just past the full length pi, so no parameter exists.
    GibParameterPerBogenlaenge(lt_kreisbogen, k, kPi + 0.01, gefunden, t);
    EXPECT_FALSE(gefunden);

    // Tangent and normal at the bottom and at the start.
    KurvenTangente(lt_kreisbogen, k, 0.0, x, y);
    EXPECT_NEAR(x, 1.0, 1e-15);
    EXPECT_NEAR(y, 0.0, 1e-15);
    KurvenTangente(lt_kreisbogen, k, -1.0, x, y);
    EXPECT_NEAR(x, 0.0, 1e-15);
    EXPECT_NEAR(y, -1.0, 1e-15);
    // Left of the tangent, which on a counter-clockwise arc points to the centre.
    KurvenLotvektor(lt_kreisbogen, k, 0.0, x, y);
    EXPECT_NEAR(x, 0.0, 1e-15);
    EXPECT_NEAR(y, 1.0, 1e-15);

    int vorzeichen = 0;
    double r = 0, mx = 0, my = 0;
    // The parameter 0.3 is arbitrary, since an arc has the same circle at each of its points.
    GibKruemmungskreis(lt_kreisbogen, k, 0.3, vorzeichen, r, mx, my);
    EXPECT_EQ(vorzeichen, 1);
    EXPECT_DOUBLE_EQ(r, 1.0);
    EXPECT_DOUBLE_EQ(mx, 1.0);
    EXPECT_DOUBLE_EQ(my, 0.0);
}

TEST_F(Halbkreis, FindsFootPoints)
{
    int n = 0;
    double t[5];
    // The line through the centre also meets the circle at the top, (1, 1), but that point is not
    // on the arc.
    GibLotfusspunkte(lt_kreisbogen, k, 1, -5, n, t); // below the bottom
    ASSERT_EQ(n, 1);
    EXPECT_DOUBLE_EQ(t[0], 0.0);
    // Seen from the centre each point of the arc is a foot. The two ends stand for them, the end
    // before the start.
    GibLotfusspunkte(lt_kreisbogen, k, 1, 0, n, t); // the centre
    ASSERT_EQ(n, 2);
    EXPECT_EQ(t[0], 1.0);
    EXPECT_EQ(t[1], -1.0);
    GibLotfusspunkte(lt_kreisbogen, k, 3, 0, n, t); // beyond the end: the end and, opposite, the start
    ASSERT_EQ(n, 2);
    EXPECT_DOUBLE_EQ(t[0], 1.0);
    EXPECT_DOUBLE_EQ(t[1], -1.0);
    // A point at 45 degrees has its foot at a quarter of the length.
    GibLotfusspunkte(lt_kreisbogen, k, 1 - 2, -2, n, t);
    ASSERT_GE(n, 1);
    EXPECT_NEAR(KurvenLaenge(lt_kreisbogen, k, -1, t[0]), kPi / 4, 1e-14);
}

TEST(Kurven_Kreisbogen, OrientationFollowsTheThirdPoint)
{
    Kurvenstueck k;
    // The same chord with the third point above it: the arc now runs clockwise and the radius
    // becomes negative, while the centre stays at (1, 0).
    Fuelle(k, 0, 0, 2, 0, 1, 1);
    KurveAusDreiPunkten(lt_kreisbogen, k);
    KurveVervollstaendigen(lt_kreisbogen, k);
    EXPECT_DOUBLE_EQ(k[1][4], -1.0);
    int vorzeichen = 0;
    double r, mx, my;
    GibKruemmungskreis(lt_kreisbogen, k, 0, vorzeichen, r, mx, my);
    EXPECT_EQ(vorzeichen, -1);
    EXPECT_DOUBLE_EQ(my, 0.0);
}

TEST(Kurven_Kreisbogen, ThirdPointOnChordGivesStraightForm)
{
    Kurvenstueck k;
    // The third point lies on the chord but not in its middle. The record drops it and stores the
    // middle, x = 2, with bulge 0.
    Fuelle(k, 0, 0, 4, 0, 1, 0);
    KurveVervollstaendigen(lt_kreisbogen, k);
    EXPECT_EQ(k[0][3], 0.0);
    EXPECT_DOUBLE_EQ(k[0][2], 2.0);
    EXPECT_DOUBLE_EQ(KurvenLaenge(lt_kreisbogen, k, -1, 1), 4.0);
    double x, y;
    // With bulge 0 the point moves evenly along the chord: t = 0.5 is three quarters of 4.
    KurvenPunkt(lt_kreisbogen, k, 0.5, x, y);
    EXPECT_DOUBLE_EQ(x, 3.0);
    KurvenTangente(lt_kreisbogen, k, 0.5, x, y);
    EXPECT_DOUBLE_EQ(x, 1.0);
}

TEST(Kurven_Kreisbogen, RefusesThirdPointOnAnEnd)
{
    Kurvenstueck k;
    // A third point only 1e-5 from the start cannot fix a circle.
    Fuelle(k, 0, 0, 2, 0, 1e-5, 0);
    ErwarteLesefehler([&] { KurveVervollstaendigen(lt_kreisbogen, k); },
                      "Zu kleiner Kreisbogen kann nicht verarbeitet werden.");
}

TEST(Kurven_Vollkreis, MeasuresAndEvaluates)
{
    Kurvenstueck k;
    // Coinciding ends ask for a full circle. The third point is the one opposite the start, so the
    // centre is (1, 0).
    Fuelle(k, 0, 0, 0, 0, 2, 0);
    KurveVervollstaendigen(lt_kreisbogen, k);
    // A bulge of -1 marks the full circle. There is no chord here, and k[0][4] holds 2.0, the
    // distance to the opposite point.
    EXPECT_EQ(k[0][3], -1.0);
    EXPECT_DOUBLE_EQ(k[0][4], 2.0);
    EXPECT_DOUBLE_EQ(k[1][4], 1.0);
    EXPECT_NEAR(KurvenLaenge(lt_kreisbogen, k, -1, 1), 2 * kPi, 1e-14);
    bool gefunden = false;
    double t = 0, x, y;
    // Half of the circumference 2 pi leads to the opposite point.
    GibParameterPerBogenlaenge(lt_kreisbogen, k, kPi, gefunden, t);
    ASSERT_TRUE(gefunden);
    KurvenPunkt(lt_kreisbogen, k, t, x, y);
    EXPECT_NEAR(x, 2.0, 1e-14);
    EXPECT_NEAR(y, 0.0, 1e-14);
    // Counter-clockwise: a quarter turn from the start is below the centre.
    GibParameterPerBogenlaenge(lt_kreisbogen, k, kPi / 2, gefunden, t);
    KurvenPunkt(lt_kreisbogen, k, t, x, y);
    EXPECT_NEAR(x, 1.0, 1e-14);
    EXPECT_NEAR(y, -1.0, 1e-14);

    int n = 0;
    double fuesse[5];
    // As on the semicircle, the centre yields the two ends of the parameter range, although here
    // both are the same point.
    GibLotfusspunkte(lt_kreisbogen, k, 1, 0, n, fuesse);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(fuesse[0], 1.0);
    EXPECT_EQ(fuesse[1], -1.0);
}

TEST(Kurven_BaueBogenAusZentrum, BuildsSemicirclesInBothDirections)
{
    struct Fall {
        int richtung;
        double radius, mitteY;
    };
    // Direction 1 runs counter-clockwise from (0, 0) to (2, 0) and so passes below the centre; -1
    // passes above it, with a negative radius.
    for (Fall const f : {Fall{1, 1.0, -1.0}, Fall{-1, -1.0, 1.0}}) {
        Kurvenstueck k;
        Fuelle(k, 0, 0, 2, 0);
        // Starts at 0 because the call is expected to set the line type itself.
        int typ = 0;
        BaueBogenAusZentrum(f.richtung, 1, 0, typ, k);
        EXPECT_EQ(typ, lt_kreisbogen);
        EXPECT_DOUBLE_EQ(k[0][3], 1.0);
        EXPECT_DOUBLE_EQ(k[1][4], f.radius);
        EXPECT_DOUBLE_EQ(k[0][2], 1.0);
        EXPECT_DOUBLE_EQ(k[1][2], f.mitteY);
        EXPECT_NEAR(KurvenLaenge(lt_kreisbogen, k, -1, 1), kPi, 1e-15);
    }
}

TEST(Kurven_BaueBogenAusZentrum, CentreOnTheOuterSideGivesTheLongerArc)
{
    // Quarter circle points of the unit circle around the origin, counter-clockwise
    // from (1, 0) to (0, 1) is a quarter, clockwise is three quarters.
    Kurvenstueck k;
    Fuelle(k, 1, 0, 0, 1);
    int typ = 0;
    BaueBogenAusZentrum(1, 0, 0, typ, k);
    EXPECT_NEAR(KurvenLaenge(lt_kreisbogen, k, -1, 1), kPi / 2, 1e-14);
    // Filled anew because the first call has turned the record into an arc.
    Fuelle(k, 1, 0, 0, 1);
    BaueBogenAusZentrum(-1, 0, 0, typ, k);
    EXPECT_NEAR(KurvenLaenge(lt_kreisbogen, k, -1, 1), 3 * kPi / 2, 1e-14);
    double x, y;
    // The clockwise arc from (1, 0) to (0, 1) has its middle opposite the short quarter, at 225
    // degrees.
    KurvenPunkt(lt_kreisbogen, k, 0, x, y);
    EXPECT_NEAR(x, -std::sqrt(0.5), 1e-14);
    EXPECT_NEAR(y, -std::sqrt(0.5), 1e-14);
}

TEST(Kurven_BaueBogenAusRadius, BulgeFollowsRadiusAndSign)
{
    struct Fall {
        double radius, bulge;
    };
    // For half a chord h = 1 the bulge of the shorter arc is h / (r + sqrt(r² - h²)), about 0.101
    // for r = 5. A negative radius asks for the longer arc on the same chord, whose bulge is the
    // reciprocal, about 9.899.
    Fall const faelle[] = {{1.0, 1.0}, {5.0, 1.0 / (5.0 + std::sqrt(24.0))}, {-5.0, 5.0 + std::sqrt(24.0)}};
    for (Fall const& f : faelle) {
        Kurvenstueck k;
        Fuelle(k, 0, 0, 2, 0);
        int typ = 0;
        BaueBogenAusRadius(1, f.radius, typ, k);
        EXPECT_NEAR(k[0][3], f.bulge, 1e-12) << f.radius;
        // The stored sign follows the direction 1, not the sign of the radius passed in.
        EXPECT_DOUBLE_EQ(k[1][4], std::fabs(f.radius));
        // The arc's points lie on its circle.
        int s = 0;
        double r, mx, my, x, y;
        GibKruemmungskreis(lt_kreisbogen, k, 0, s, r, mx, my);
        // An arbitrary parameter away from the ends and the middle, where an error in the bulge
        // would not stay hidden.
        KurvenPunkt(lt_kreisbogen, k, 0.37, x, y);
        EXPECT_NEAR(std::hypot(x - mx, y - my), std::fabs(f.radius), 1e-12);
    }
}

TEST(Kurven_BaueBogenAusRadius, RefusesImpossibleRadii)
{
    Kurvenstueck k;
    int typ = 0;
    // A chord of 2 needs a radius of at least 1.
    Fuelle(k, 0, 0, 2, 0);
    ErwarteLesefehler([&] { BaueBogenAusRadius(1, 0.5, typ, k); }, "Radius 0.500000 ist ist zu klein.");
    // With coinciding ends a radius alone leaves the position of the centre open, so no full
    // circle is built.
    Fuelle(k, 3, 3, 3, 3);
    ErwarteLesefehler([&] { BaueBogenAusRadius(-1, 2, typ, k); }, "Kreis 2.000000 ist kein Vollkreis.");
}
