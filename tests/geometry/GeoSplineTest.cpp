// GeoSpline: construction, boundary conditions, the dispatcher's answers,
// densification and the derived geometries.

#include "support/KurvenProbe.h"

#include "AnyType.h"
#include "GeoSpline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

using namespace Verdil;
using KurvenProbe::ErwarteLesefehler;
using KurvenProbe::Halter;

namespace {

GeoPunkt Utm(double x, double y)
{
    // The points carry neither a height nor a height system, so that only the position shapes the
    // curves under test.
    return GeoPunkt(x, y, GeoPunkt::kOhneHoehe, krs_ETRS89_UTM32, krs_undefiniert);
}

Halter<GeoSpline> SplineDurch(std::initializer_list<std::pair<double, double>> punkte)
{
    Halter<GeoSpline> spline(GeoSpline::Erzeuge());
    // FuegeHinzu copies each temporary point. The order of the list is the course of the curve.
    for (auto const& [x, y] : punkte)
        spline->FuegeHinzu(Utm(x, y));
    return spline;
}

std::size_t AnzahlSegmente(GeoSpline const& spline)
{
    Geometrie::Segmentliste segmente;
    double wert = 0;
    Geometrie* ergebnis = nullptr;
    // The segments come back through the last argument. The value and the result pointer are
    // required by the call but play no part in this operation, and no search point is needed.
    spline.Verteile(krs_ETRS89_UTM32, krs_undefiniert, Geometrie::opSegmentiere, nullptr, wert, ergebnis,
                    &segmente);
    for (auto const& s : segmente)
        EXPECT_EQ(s.Linientyp, lt_spline);
    return segmente.size();
}

} // namespace

TEST(GeoSpline, NewSplineHasEmptyConditionsAndNoLength)
{
    Halter<GeoSpline> spline(GeoSpline::Erzeuge());
    EXPECT_EQ(spline->GibStartbedingung().GibTyp(), rb_keine);
    EXPECT_EQ(spline->GibEndebedingung().GibParameter(), 0.0);
    EXPECT_TRUE(spline->GibStartbedingung().GibVektor().IstLeer());
    EXPECT_EQ(spline->GibLinientyp(), lt_spline);
    EXPECT_EQ(spline->GibKlassenname().AlsString(), "GeoSpline");
    // With fewer than two points the length is an error and not 0, because no curve exists yet.
    ErwarteLesefehler([&] { spline->GibLaenge(); },
                      "GeoSpline benötigt mindestens einen Anfangs- und Endpunkt.");
}

TEST(GeoSpline, TwoPointsMakeOneStraightSegment)
{
    auto spline = SplineDurch({{0, 0}, {3, 4}});
    // Two points without conditions give the straight connection, whose length is the root of 9 +
    // 16, which is 5.
    EXPECT_DOUBLE_EQ(spline->GibLaenge(), 5.0);
    EXPECT_EQ(AnzahlSegmente(*spline), 1u);
    // For this operation the value is the arc length at which a point is wanted; 0 must give the
    // start of the curve.
    double wert = 0.0;
    Geometrie* ergebnis = nullptr;
    spline->Verteile(krs_ETRS89_UTM32, krs_undefiniert, Geometrie::opPunktPerBogenlaenge, nullptr, wert,
                     ergebnis, nullptr);
    // The dispatcher hands over a new object through the result pointer, and the caller has to
    // release it.
    Halter<Geometrie> punkt(ergebnis);
    auto const* p = dynamic_cast<GeoPunkt const*>(punkt.get());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->X(), 0.0);
    EXPECT_EQ(p->Y(), 0.0);
}

TEST(GeoSpline, FollowsACircleThroughItsPoints)
{
    // Points of a quarter of the circle of radius 10, with the circle's tangents.
    Halter<GeoSpline> spline(GeoSpline::Erzeuge());
    // Seven points at steps of 15 degrees, from (10, 0) to (0, 10).
    for (int i = 0; i <= 6; ++i) {
        double const w = i * std::numbers::pi / 12;
        spline->FuegeHinzu(Utm(10 * std::cos(w), 10 * std::sin(w)));
    }
    // The direction at (10, 0) is straight up and at (0, 10) straight left, as on the circle run
    // through counterclockwise. With other directions the curve would leave the circle near its
    // ends.
    spline->SetzeStartbedingung(RandbedingungSpline(rb_richtung, Utm(0, 1), 0.1));
    spline->SetzeEndebedingung(RandbedingungSpline(rb_richtung, Utm(-1, 0), 0.1));
    // A quarter of the circumference is 2 * pi * 10 / 4 = 5 * pi, about 15.708.
    EXPECT_NEAR(spline->GibLaenge(), 5 * std::numbers::pi, 1e-4);

    // Points at arc lengths lie on the circle.
    for (double s : {1.0, 4.0, 7.5, 12.0}) {
        double wert = s;
        Geometrie* ergebnis = nullptr;
        spline->Verteile(krs_ETRS89_UTM32, krs_undefiniert, Geometrie::opPunktPerBogenlaenge, nullptr, wert,
                         ergebnis, nullptr);
        Halter<Geometrie> punkt(ergebnis);
        auto const* p = dynamic_cast<GeoPunkt const*>(punkt.get());
        ASSERT_NE(p, nullptr) << s;
        EXPECT_NEAR(std::hypot(p->X(), p->Y()), 10.0, 5e-4) << s;
        // The angle times the radius 10 is the arc length from (10, 0). This catches a point that
        // lies on the circle but at the wrong place along it, which the radius alone would not
        // show.
        EXPECT_NEAR(std::atan2(p->Y(), p->X()) * 10.0, s, 1e-3) << s;
    }
    // Tangent halfway: perpendicular to the radius there.
    double wert = 2.5 * std::numbers::pi;
    Geometrie* ergebnis = nullptr;
    spline->Verteile(krs_ETRS89_UTM32, krs_undefiniert, Geometrie::opTangentePerBogenlaenge, nullptr, wert,
                     ergebnis, nullptr);
    Halter<Geometrie> tangente(ergebnis);
    auto const* t = dynamic_cast<GeoPunkt const*>(tangente.get());
    ASSERT_NE(t, nullptr);
    // Half of 5 * pi is reached at 45 degrees, where the tangent is (-0.7071, 0.7071). The
    // expected values also require a vector of length 1.
    EXPECT_NEAR(t->X(), -std::sqrt(0.5), 1e-4);
    EXPECT_NEAR(t->Y(), std::sqrt(0.5), 1e-4);

    Halter<Geometrie> dicht(spline->Interpoliere(0.001));
    ASSERT_NE(dicht, nullptr);
    EXPECT_EQ(dicht->GibKlassenname().AlsString(), "GeoLinie");
    // The result is a plain line of chords. These are shorter than the arc they span, so the
    // tolerance is wider than for the spline's own length.
    EXPECT_NEAR(dicht->GibLaenge(), 5 * std::numbers::pi, 0.01);
}

TEST(GeoSpline, BeyondTheEndGivesNoPoint)
{
    auto spline = SplineDurch({{0, 0}, {1, 1}, {2, 0}});
    // One unit past the end: the dispatcher does not throw and does not clamp to the last point,
    // but leaves the result null. Callers must check for that before they use it.
    double wert = spline->GibLaenge() + 1.0;
    Geometrie* ergebnis = nullptr;
    spline->Verteile(krs_ETRS89_UTM32, krs_undefiniert, Geometrie::opPunktPerBogenlaenge, nullptr, wert,
                     ergebnis, nullptr);
    EXPECT_EQ(ergebnis, nullptr);
}

TEST(GeoSpline, ClosedSplineIgnoresItsConditions)
{
    auto spline = SplineDurch({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}});
    // The cast produces a condition type the spline does not accept. Setting it goes through; the
    // error appears only when the curve is computed, here by GibLaenge.
    spline->SetzeStartbedingung(RandbedingungSpline(static_cast<eRandbedingung>(5), Utm(1, 0), 0));
    ErwarteLesefehler([&] { spline->GibLaenge(); }, "Ungültige Randbedingung für Spline-Definition.");
    // Closing the spline makes its ends meet, so end conditions no longer apply and the invalid
    // one stops mattering. The same call that failed before must now succeed.
    spline->Schliesse();
    // Five points with the last equal to the first give four segments; closing does not add a
    // fifth.
    EXPECT_EQ(AnzahlSegmente(*spline), 4u);
    // The straight sides of the unit square add up to 4, and a curve through the same corners has
    // to be longer.
    EXPECT_GT(spline->GibLaenge(), 4.0);
}

TEST(GeoSpline, InsertedPointAddsASegment)
{
    auto spline = SplineDurch({{0, 0}, {5, 5}, {10, 0}});
    EXPECT_EQ(AnzahlSegmente(*spline), 2u);
    // This kind of condition puts an additional point into the curve, so the two segments between
    // three points become three.
    spline->SetzeEndebedingung(RandbedingungSpline(rb_zusatzpunkt, Utm(1, -1), 0.05));
    EXPECT_EQ(AnzahlSegmente(*spline), 3u);
}

TEST(GeoSpline, StationSearchChangesNothing)
{
    auto spline = SplineDurch({{0, 0}, {1, 1}, {2, 0}});
    // The value 7 is arbitrary and serves as a marker: if the operation wrote an arc length, it
    // would be replaced.
    double wert = 7.0;
    Geometrie* ergebnis = nullptr;
    GeoPunkt const such = Utm(1, 0);
    spline->Verteile(krs_ETRS89_UTM32, krs_undefiniert, Geometrie::opBogenlaengePerPunkt, &such, wert,
                     ergebnis, nullptr);
    EXPECT_EQ(wert, 7.0);
    EXPECT_EQ(ergebnis, nullptr);
}

TEST(GeoSpline, DerivedGeometries)
{
    auto spline = SplineDurch({{0, 0}, {1, 1}, {2, 0}});
    // A condition is set so that the checks below can tell whether the derived geometries carry it
    // over. Losing it would change the shape, not just an attribute.
    spline->SetzeStartbedingung(RandbedingungSpline(rb_tangente, Utm(1, 0), 0));
    Halter<Geometrie> flach(spline->Wandle2D());
    auto const* f = dynamic_cast<GeoSpline const*>(flach.get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GibStartbedingung().GibTyp(), rb_tangente);
    // The points have no heights, so flattening must not change the length.
    EXPECT_DOUBLE_EQ(f->GibLaenge(), spline->GibLaenge());

    Halter<Geometrie> kopie(spline->Kopiere());
    auto const* k = dynamic_cast<GeoSpline const*>(kopie.get());
    ASSERT_NE(k, nullptr);
    // The vector of the condition is copied as well, not only its type.
    EXPECT_EQ(k->GibStartbedingung().GibVektor().X(), 1.0);

    // A piece up to the spline's own length reaches its end.
    GeoLinie const stueck = spline->GibTeilgeometrieZwischen(0.0, spline->GibLaenge());
    // The upper limit is exactly the spline's length. Rounding must not cut the piece short of the
    // last point (2, 0) or make it fall beyond the end.
    EXPECT_NEAR(stueck.GibEndPunkt().X(), 2.0, 1e-9);
}

TEST(GeoSpline, ValueAttachNamesTheSplineOperation)
{
    // A number is a value without any geometry, so the spline cannot be built from it.
    Halter<AnyType> zahl(AnyType::Erzeuge<int>(3));
    try {
        Halter<GeoSpline> s(GeoSpline::Erzeuge(*zahl));
        // Without this line the test would pass if no exception came. The exception is caught by
        // hand because only a part of its text is checked: the name of the spline's own operation.
        ADD_FAILURE() << "no exception";
    } catch (NichtImplementiert const& e) {
        EXPECT_NE(e.GibMeldungstext().AlsString().find("GeoSpline::Erzeuge"), std::string::npos);
    }
}

TEST(GeoSpline, BoundPointsCountLikeCopiedOnes)
{
    auto kopiert = SplineDurch({{0, 0}, {1, 1}, {2, 0}});
    GeoPunkt const a = Utm(0, 0), b = Utm(1, 1), c = Utm(2, 0);
    // The flag true binds the point instead of copying it. The three points are declared before
    // the spline and therefore destroyed after it, so the bound objects outlive their holder.
    Halter<GeoSpline> gebunden(GeoSpline::Erzeuge(a, true));
    gebunden->SetzeEin(b);
    gebunden->SetzeEin(c);
    EXPECT_EQ(gebunden->GibAnzahlPunkte(), 3u);
    // Binding or copying concerns ownership only; the curve and its length must be the same.
    EXPECT_NEAR(gebunden->GibLaenge(), kopiert->GibLaenge(), 1e-12);
}

TEST(GeoSpline, DegreesTakeTheCurveMathsAtTheirScale)
{
    // The same curve in metres and, a hundred-thousandth of its size, in degrees:
    // knots 1.4e-4 degrees apart are no repeated points, and the curve keeps
    // its shape.
    double const s = 1e-5;
    // The vector has no system of its own, so one condition can serve both the metric spline and
    // the one in degrees.
    RandbedingungSpline const tangente(
        rb_tangente, GeoPunkt(1.0, 0.5, GeoPunkt::kOhneHoehe, krs_undefiniert, krs_undefiniert), 0.0);
    std::pair<double, double> const knoten[] = {{0, 0}, {10, 10}, {20, 0}, {30, 10}};
    Halter<GeoSpline> metrisch(GeoSpline::Erzeuge());
    Halter<GeoSpline> grad(GeoSpline::Erzeuge());
    for (auto const& [x, y] : knoten) {
        metrisch->FuegeHinzu(Utm(x, y));
        // The knot (10, 10) becomes (48.7001, 10.1001). Subtracting the offset and dividing by s
        // leads back to the metric curve.
        grad->FuegeHinzu(GeoPunkt(48.7 + x * s, 10.1 + y * s, GeoPunkt::kOhneHoehe, krs_ETRS89_LatLon,
                                  krs_undefiniert));
    }
    for (GeoSpline* spline : {metrisch.get(), grad.get()}) {
        spline->SetzeStartbedingung(tangente);
        spline->SetzeEndebedingung(tangente);
    }
    // A repeated-point limit meant for metres would merge knots this close together and give fewer
    // than the three segments.
    EXPECT_EQ(AnzahlSegmente(*grad), 3u);
    double const laenge = metrisch->GibLaenge();
    // The allowed deviation is relative, one part in 1e9 of the short length. It is an ASSERT
    // because the points below are taken at fractions of this length and could not agree
    // otherwise.
    ASSERT_NEAR(grad->GibLaenge(), laenge * s, 1e-9 * laenge * s);
    for (double anteil : {0.25, 0.5, 0.75}) {
        GeoPunkt const m = metrisch->GibPunktPerBogenlaenge(laenge * anteil);
        GeoPunkt const g = grad->GibPunktPerBogenlaenge(laenge * s * anteil);
        // Points at the same fraction of both curves must coincide once the metric one is scaled
        // and shifted, which checks the shape and not just the total length.
        EXPECT_NEAR(g.X(), 48.7 + m.X() * s, 1e-10) << anteil;
        EXPECT_NEAR(g.Y(), 10.1 + m.Y() * s, 1e-10) << anteil;
    }
}

// WKT has no spline: a spline, alone or as the part of a line, is refused where
// its text would be written; the linear text and the display keep its
// densified line.
TEST(GeoSpline, WktHoldsNoSplineWhichIsRefusedWhereItWouldBeWritten)
{
    auto spline = SplineDurch({{0, 0}, {1, 1}, {2, 0}});
    Halter<GeoLinie> linie(GeoLinie::Erzeuge());
    // The line runs straight to (0, 0), where the spline begins, so the two parts join without a
    // gap.
    linie->FuegeHinzu(Utm(-2, 0), false);
    linie->FuegeHinzu(Utm(0, 0), false);
    // The cast selects the overload that takes a path.
    linie->FuegeHinzu(static_cast<GeoPfad const&>(*spline), true);
    for (Geometrie const* g :
         {static_cast<Geometrie const*>(spline.get()), static_cast<Geometrie const*>(linie.get())}) {
        SCOPED_TRACE(g->GibKlassenname().AlsString());
        // Both the spline itself and the line that merely contains one must refuse. If the line
        // left its spline part out or wrote it as straight pieces, the loss would go unnoticed.
        VerdilTest::ErwarteAusnahme<NichtImplementiert>(
            [&] { g->GibWKT(); }, at_NichtImpl, mt_fehler,
            "Methode \"GibWKT\" kann keine Splines verarbeiten: WKT kennt keine Splines.");
        std::string const linear = g->GibLinearesWKT().AlsString();
        EXPECT_NE(linear.find("LINESTRING ("), std::string::npos) << linear;
        // GibText builds on the linear text, so displaying such a geometry does not throw although
        // GibWKT does.
        EXPECT_EQ(g->GibText().AlsString(), g->GibKlassenname().AlsString() + "[" + linear + "]");
    }
}
