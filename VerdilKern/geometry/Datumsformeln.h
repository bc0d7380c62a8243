#pragma once
// The built-in datum and projection formulas of the formula transformer: Helmert
// shifts between the Bessel 1841 ellipsoid (DHDN) and WGS84/GRS80 (ETRS89 and
// WGS84 count as one), UTM on GRS80, Gauss-Krüger 3° zones on Bessel and the
// Dutch RD grid. Free functions without state; each returns 1 (success), since
// none of them can fail. The constants and the order of the arithmetic are fixed,
// so that results are reproducible to the last digit.

namespace Verdil {

// A geographic position: longitude and latitude in degrees, ellipsoidal height in
// metres.
struct GeoLage {
    double Laenge = 0.0;
    double Breite = 0.0;
    double Hoehe = 0.0;
};

// A projected position: easting and northing in metres and the zone. The forward
// projections read Zone as an input (0 or less: chosen from the longitude) and
// write the zone they used.
struct EbeneLage {
    double Rechtswert = 0.0;
    double Hochwert = 0.0;
    int Zone = 0;
};

// Helmert set A (591.28, 81.35, 396.39 m; the one of the Gauss-Krüger chain).
int BesselZuWgs84A(double laenge, double breite, double hoehe, GeoLage& ergebnis);
int Wgs84ZuBesselA(double laenge, double breite, double hoehe, GeoLage& ergebnis);
// Helmert set B (582, 105, 414 m).
int BesselZuWgs84B(double laenge, double breite, double hoehe, GeoLage& ergebnis);
int Wgs84ZuBesselB(double laenge, double breite, double hoehe, GeoLage& ergebnis);

// UTM on GRS80: easting without zone prefix (false easting 500000). The inverse
// gives height 0.
int GeoZuUtm(double laenge, double breite, EbeneLage& ergebnis);
int UtmZuGeo(double rechtswert, double hochwert, int zone, GeoLage& ergebnis);

// Gauss-Krüger on Bessel: easting with the zone prefix (zone * 1000000 + 500000).
// The inverse takes the zone from the easting's millions when zone is 0 or less
// and gives height 0.
int BesselZuGaussKrueger(double laenge, double breite, EbeneLage& ergebnis);
int GaussKruegerZuBessel(double rechtswert, double hochwert, int zone, GeoLage& ergebnis);

// RD polynomials; angles in radians on Bessel.
int BesselZuRd(double laenge, double breite, double& x, double& y);
int RdZuBessel(double x, double y, double& laenge, double& breite);
// The linear datum step near the Netherlands; angles in radians.
int RdBesselZuWgs84(double laenge, double breite, double& laengeWgs84, double& breiteWgs84);
int Wgs84ZuRdBessel(double laengeWgs84, double breiteWgs84, double& laenge, double& breite);
// WGS84 degrees to RD and back.
int GeoZuRd(double laenge, double breite, double& x, double& y);
int RdZuGeo(double x, double y, double& laenge, double& breite);

// Gauss-Krüger to WGS84 through Helmert set A, at an assumed Bessel height of
// 200 m; and back with the given WGS84 height.
int GaussKruegerZuWgs84(double rechtswert, double hochwert, int zone, GeoLage& ergebnis);
int Wgs84ZuGaussKrueger(double laenge, double breite, double hoehe, EbeneLage& ergebnis);

} // namespace Verdil
