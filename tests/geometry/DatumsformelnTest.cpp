/*
 * Tests the projection and datum functions directly against independent reference coordinates,
 * against exact values at points where the formulas collapse, and by round trips through each
 * function and its inverse. Angles are passed as longitude, then latitude, in degrees; the pair
 * between Bessel and RD works in radians instead. Projections return their result in an EbeneLage
 * whose Zone is input and output at once: a positive zone is kept, zero or a negative one asks the
 * function to choose. A reused EbeneLage therefore carries its old zone into the next call.
 */
#include "geometry/Datumsformeln.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Verdil;

namespace {

// One millimetre, as an angle in degrees (on the meridian).
constexpr double kMillimeterGrad = 1e-3 / 111000.0;

struct Kontrollpunkt {
    double laenge, breite;
    int zone;
    double rechtswert, hochwert; // independent reference (EPSG definitions)
    double toleranz;             // metres
};

} // namespace

// UTM on GRS80 agrees with the EPSG definition to the millimetre.
TEST(Datumsformeln, UtmMatchesIndependentControlPoints)
{
    // The points lie on or west of their central meridian, 9 degrees for zone 32 and 15 for zone
    // 33, so no easting exceeds 500000.
    Kontrollpunkt const punkte[] = {
        {9.0, 50.0, 32, 500000.0000, 5538630.7027, 0.002},
        {7.5, 51.3, 32, 395428.4038, 5684255.2749, 0.002},
        {13.4, 52.5, 33, 391390.7313, 5817855.2407, 0.002},
    };
    for (Kontrollpunkt const& p : punkte) {
        EbeneLage utm;
        utm.Zone = p.zone;
        EXPECT_EQ(GeoZuUtm(p.laenge, p.breite, utm), 1);
        EXPECT_NEAR(utm.Rechtswert, p.rechtswert, p.toleranz) << p.laenge << " " << p.breite;
        EXPECT_NEAR(utm.Hochwert, p.hochwert, p.toleranz) << p.laenge << " " << p.breite;
        EXPECT_EQ(utm.Zone, p.zone);
    }
}

// Gauss-Krüger through Helmert set A and RD through their own datum steps agree
// with the EPSG transformations within the accuracy of the simpler datum shift.
TEST(Datumsformeln, GaussKruegerAndRdMatchIndependentControlPoints)
{
    // The second point is half a degree west of the zone 4 meridian at 12 degrees, hence an
    // easting below 4500000.
    Kontrollpunkt const gk[] = {
        {9.0, 50.0, 3, 3500074.9206, 5540407.2395, 1.5},
        {11.5, 48.1, 4, 4462866.6850, 5329224.6071, 1.5},
    };
    for (Kontrollpunkt const& p : gk) {
        EbeneLage ebene;
        ebene.Zone = p.zone;
        EXPECT_EQ(Wgs84ZuGaussKrueger(p.laenge, p.breite, 0.0, ebene), 1);
        EXPECT_NEAR(ebene.Rechtswert, p.rechtswert, p.toleranz);
        EXPECT_NEAR(ebene.Hochwert, p.hochwert, p.toleranz);
    }
    double x = 0.0, y = 0.0;
    EXPECT_EQ(GeoZuRd(4.9, 52.37, x, y), 1);
    EXPECT_NEAR(x, 121819.3658, 0.5);
    EXPECT_NEAR(y, 487013.7628, 0.5);
    // The Amersfoort reference point in WGS84.
    double laenge = 0.0, breite = 0.0;
    EXPECT_EQ(RdZuGeo(155000.0, 463000.0, laenge, breite), 1);
    EXPECT_NEAR(laenge, 5.38720621, 1e-5);
    EXPECT_NEAR(breite, 52.15517440, 1e-5);
}

TEST(Datumsformeln, ForwardProjectionsChooseTheZoneOnlyWhenNoneIsGiven)
{
    struct Fall {
        double laenge;
        int gegeben;
        int utm; // zone that GeoZuUtm uses
        int gk;  // zone that BesselZuGaussKrueger uses
    };
    // UTM zones are six degrees wide and start at multiples of six: 11.9 falls in 32, 12.0 already
    // in 33. Gauss-Krüger zones are three degrees wide and centred on multiples of three, so the
    // nearest one counts: 10.4 / 3 = 3.47 gives 3, 10.6 / 3 = 3.53 gives 4. In the last row the
    // given 33 is kept by both functions, even though it is no usual Gauss-Krüger zone.
    Fall const faelle[] = {
        {9.0, 0, 32, 3},  {11.9, 0, 32, 4}, {12.0, 0, 33, 4},  {10.4, 0, 32, 3},
        {10.6, 0, 32, 4}, {6.1, -1, 32, 2}, {9.0, 33, 33, 33},
    };
    for (Fall const& f : faelle) {
        EbeneLage utm;
        utm.Zone = f.gegeben;
        GeoZuUtm(f.laenge, 51.0, utm);
        EXPECT_EQ(utm.Zone, f.utm) << f.laenge;
        EbeneLage gk;
        gk.Zone = f.gegeben;
        BesselZuGaussKrueger(f.laenge, 51.0, gk);
        EXPECT_EQ(gk.Zone, f.gk) << f.laenge;
    }
    // On the central meridian at the equator the offsets are exact.
    EbeneLage utm;
    // A fresh EbeneLage names no zone, so this call also exercises the choice by longitude.
    GeoZuUtm(9.0, 0.0, utm);
    EXPECT_EQ(utm.Zone, 32);
    EXPECT_DOUBLE_EQ(utm.Rechtswert, 500000.0);
    EXPECT_DOUBLE_EQ(utm.Hochwert, 0.0);
    EbeneLage gk;
    BesselZuGaussKrueger(9.0, 0.0, gk);
    EXPECT_EQ(gk.Zone, 3);
    // Zone 3 contributes 3 * 1000000, the offset of the central meridian another 500000.
    EXPECT_DOUBLE_EQ(gk.Rechtswert, 3500000.0);
    EXPECT_DOUBLE_EQ(gk.Hochwert, 0.0);
    // A zone given off the point's own zone is kept: west of its central meridian.
    EbeneLage fremd;
    fremd.Zone = 4;
    BesselZuGaussKrueger(9.0, 50.0, fremd);
    EXPECT_EQ(fremd.Zone, 4);
    EXPECT_LT(fremd.Rechtswert, 4500000.0);
}

TEST(Datumsformeln, GaussKruegerInverseTakesTheZoneFromTheEastingWhenNoneIsGiven)
{
    GeoLage geo;
    // The millions digit of the easting stands in for the missing zone, and three degrees per zone
    // give the meridian: 3500000 leads to 9 degrees, 4500000 to 12.
    GaussKruegerZuBessel(3500000.0, 0.0, 0, geo);
    EXPECT_DOUBLE_EQ(geo.Laenge, 9.0);
    EXPECT_DOUBLE_EQ(geo.Breite, 0.0);
    GaussKruegerZuBessel(4500000.0, 0.0, -1, geo);
    EXPECT_DOUBLE_EQ(geo.Laenge, 12.0);
}

TEST(Datumsformeln, RdReferencePointIsExactBothWays)
{
    double laenge = 0.0, breite = 0.0;
    RdZuBessel(155000.0, 463000.0, laenge, breite);
    // At the reference point both offsets are zero and the terms built on them vanish, so equality
    // without tolerance is possible. The factor is pi / 180: this function returns radians, while
    // RdZuGeo returns degrees.
    EXPECT_EQ(breite, 52.15616055555555 * 0.017453292519943295);
    EXPECT_EQ(laenge, 5.3876388888888895 * 0.017453292519943295);
    double x = 0.0, y = 0.0;
    BesselZuRd(laenge, breite, x, y);
    EXPECT_EQ(x, 155000.0);
    EXPECT_EQ(y, 463000.0);
}

TEST(Datumsformeln, ProjectionRoundTripsReturnWithinAMillimetre)
{
    struct Punkt {
        double laenge, breite;
        int zone;
    };
    using Hin = int (*)(double, double, EbeneLage&);
    using Zurueck = int (*)(double, double, int, GeoLage&);
    struct Projektion {
        Hin hin;
        Zurueck zurueck;
        // Each row has to list six points. Missing entries would be filled with zeros and tested
        // as longitude 0, latitude 0.
        Punkt punkte[6];
    };
    Projektion const projektionen[] = {
        {GeoZuUtm,
         UtmZuGeo,
         {{9.0, 50.0, 32},
          {6.2, 47.5, 32},
          {11.8, 54.8, 32},
          {13.4, 52.5, 33},
          {14.9, 51.0, 33},
          {12.1, 48.0, 33}}},
        {BesselZuGaussKrueger,
         GaussKruegerZuBessel,
         {{6.0, 50.0, 2}, {7.3, 51.7, 2}, {9.0, 48.0, 3}, {10.4, 53.5, 3}, {12.2, 49.1, 4}, {15.0, 51.2, 5}}},
    };
    for (Projektion const& pr : projektionen) {
        for (Punkt const& p : pr.punkte) {
            EbeneLage ebene;
            // Setting the zone keeps both directions on the same meridian; 15.0 for example sits
            // at the centre of zone 5.
            ebene.Zone = p.zone;
            pr.hin(p.laenge, p.breite, ebene);
            GeoLage geo;
            pr.zurueck(ebene.Rechtswert, ebene.Hochwert, p.zone, geo);
            // A degree of longitude is shorter than one of latitude, by cos 50 = 0.64 in the
            // middle of the area, so twice the angle is still about 1.3 mm on the ground.
            EXPECT_NEAR(geo.Laenge, p.laenge, kMillimeterGrad * 2) << p.laenge << " " << p.breite;
            EXPECT_NEAR(geo.Breite, p.breite, kMillimeterGrad) << p.laenge << " " << p.breite;
            EXPECT_EQ(geo.Hoehe, 0.0);
        }
    }
    // RD has a single projection plane, so the zone is a filler here and is not read.
    Punkt const rd[] = {{4.9, 52.37, 0}, {3.6, 51.4, 0}, {6.9, 53.2, 0}, {5.7, 50.8, 0}};
    for (Punkt const& p : rd) {
        double x = 0.0, y = 0.0, laenge = 0.0, breite = 0.0;
        GeoZuRd(p.laenge, p.breite, x, y);
        RdZuGeo(x, y, laenge, breite);
        EXPECT_NEAR(laenge, p.laenge, kMillimeterGrad * 5) << p.laenge << " " << p.breite;
        EXPECT_NEAR(breite, p.breite, kMillimeterGrad * 5) << p.laenge << " " << p.breite;
    }
}

TEST(Datumsformeln, HelmertRoundTripsReturnWithinAMillimetreAndTheSetsDiffer)
{
    using Helmert = int (*)(double, double, double, GeoLage&);
    struct Satz {
        Helmert hin, zurueck;
    };
    // Each function is paired with the inverse of its own set. Going out with A and back with B
    // would leave the distance between the sets, measured at the end of this test.
    Satz const saetze[] = {{BesselZuWgs84A, Wgs84ZuBesselA}, {BesselZuWgs84B, Wgs84ZuBesselB}};
    double const punkte[][3] = {{9.0, 50.0, 100.0}, {6.5, 47.6, 0.0}, {14.8, 54.5, 1500.0}};
    for (Satz const& s : saetze) {
        for (auto const& p : punkte) {
            GeoLage wgs, zurueck;
            EXPECT_EQ(s.hin(p[0], p[1], p[2], wgs), 1);
            EXPECT_EQ(s.zurueck(wgs.Laenge, wgs.Breite, wgs.Hoehe, zurueck), 1);
            EXPECT_NEAR(zurueck.Laenge, p[0], kMillimeterGrad * 2);
            EXPECT_NEAR(zurueck.Breite, p[1], kMillimeterGrad * 2);
            // The height is in metres, so its limit is 2 mm directly and not an angle.
            EXPECT_NEAR(zurueck.Hoehe, p[2], 2e-3);
            // The datum shift itself is about a hundred metres, not nothing.
            EXPECT_GT(std::fabs(wgs.Laenge - p[0]), 1e-4);
        }
    }
    GeoLage a, b;
    BesselZuWgs84A(9.0, 50.0, 0.0, a);
    BesselZuWgs84B(9.0, 50.0, 0.0, b);
    // Flat distance in metres: at 50 degrees latitude one degree of longitude is about 71700 m and
    // one of latitude about 111200 m. The limits demand sets that differ, but by no more than a
    // few metres.
    double const abstand = std::hypot((a.Laenge - b.Laenge) * 71700.0, (a.Breite - b.Breite) * 111200.0);
    EXPECT_GT(abstand, 0.1);
    EXPECT_LT(abstand, 10.0);
}

TEST(Datumsformeln, GaussKruegerToWgs84AssumesTwoHundredMetresOnBessel)
{
    GeoLage ergebnis, bessel, erwartet;
    GaussKruegerZuWgs84(3500000.0, 5540000.0, 3, ergebnis);
    GaussKruegerZuBessel(3500000.0, 5540000.0, 3, bessel);
    // Builds the expectation by hand from the two steps, back to Bessel degrees and then through
    // set A with height 200. Exact equality ties the combined function to this path; set B or
    // another height would show.
    BesselZuWgs84A(bessel.Laenge, bessel.Breite, 200.0, erwartet);
    EXPECT_EQ(ergebnis.Laenge, erwartet.Laenge);
    EXPECT_EQ(ergebnis.Breite, erwartet.Breite);
    EXPECT_EQ(ergebnis.Hoehe, erwartet.Hoehe);
    // And the way back with that height lands on the start.
    EbeneLage gk;
    gk.Zone = 3;
    // The height from the first step has to be passed on, since the reverse Helmert step needs all
    // three values to undo the forward one. Millimetre agreement also shows that set A is used in
    // both directions.
    Wgs84ZuGaussKrueger(ergebnis.Laenge, ergebnis.Breite, ergebnis.Hoehe, gk);
    EXPECT_NEAR(gk.Rechtswert, 3500000.0, 1e-3);
    EXPECT_NEAR(gk.Hochwert, 5540000.0, 1e-3);
}
