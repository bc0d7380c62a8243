/*
 * Converts positions between geographic coordinates on the Bessel and WGS84 ellipsoids and the
 * plane systems UTM, Gauss-Krüger and RD. The datum change runs through earth-centred coordinates
 * and a Helmert parameter set, except for RD, which uses a linear step in latitude and longitude.
 * The chains at the end and the two Geo/RD functions join a datum step to a projection. Angles are
 * in degrees, but the four functions between Bessel, RD and WGS84 that serve the RD chain take or
 * return radians. Nothing is shared but constants, and the functions return 1 without checking
 * their input, so range checks belong to the caller.
 */
#include "geometry/Datumsformeln.h"

#include <cmath>

namespace Verdil {

namespace {

// The constants exactly as the reference values were computed with; the rounded
// forms (e.g. of 1 - e²) are part of the results and must not be derived anew.
constexpr double kGradNachRad = 0.017453292519943295;
constexpr double kRadNachGradB = 57.29577951308232; // set B, UTM, RD
constexpr double kRadNachGradA = 180.0 / 3.141592653589793;

// The four Bessel values belong together: 1 - e² and a e² are stored as rounded numbers, so a
// change to one of them has to be carried into the others.
constexpr double kBesselA = 6377397.15508;
constexpr double kBesselE2 = 0.006674372231152;
constexpr double kBesselEinsMinusE2 = 0.993325627768848;
constexpr double kBesselAE2 = 42565.12247889372;

constexpr double kWgs84A = 6378137.0;
constexpr double kWgs84E2 = 0.006694379988635;
constexpr double kWgs84EinsMinusE2 = 0.993305620011365;

// One datum shift between Bessel and WGS84. The translation is in metres and applies on the Bessel
// side; the off-diagonal matrix entries are small rotations in radians.
struct Helmertsatz {
    double tx, ty, tz;
    // Bessel-to-WGS84 matrix, row by row, before the division by the scale.
    double m[3][3];
    // Slightly below 1, so dividing by it towards WGS84 enlarges: 1 / 0.999990181 is about
    // 1.0000098, some 63 m on the earth's radius.
    double s;
};

constexpr double kA_r1 = 7.07e-6, kA_r2 = 3.57e-7, kA_r3 = 7.16e-6;
constexpr Helmertsatz kSatzA{
    591.28, 81.35, 396.39, {{1.0, kA_r1, -kA_r2}, {-kA_r1, 1.0, -kA_r3}, {kA_r2, kA_r3, 1.0}}, 0.999990181};
// The second rotation enters with the opposite sign to set A. Both matrices stay antisymmetric off
// the diagonal, which Rueckwaerts needs to use the transpose as inverse.
constexpr double kB_r1 = 1.493e-5, kB_r2 = 1.697e-6, kB_r3 = 5.042e-6;
constexpr Helmertsatz kSatzB{
    582.0, 105.0, 414.0, {{1.0, kB_r1, kB_r2}, {-kB_r1, 1.0, -kB_r3}, {-kB_r2, kB_r3, 1.0}}, 0.9999917};

// Earth-centred Cartesian position in metres, with z along the axis towards the north pole and x
// towards longitude 0.
struct Geozentrisch {
    double x, y, z;
};

// Takes degrees and metres. The last three arguments must describe the same ellipsoid. At latitude
// 0, longitude 0 and height 0, n equals a and the result is (a, 0, 0).
Geozentrisch NachGeozentrisch(double laenge, double breite, double hoehe, double a, double e2,
                              double einsMinusE2)
{
    double const phi = breite * kGradNachRad;
    double const lam = laenge * kGradNachRad;
    double const sinPhi = std::sin(phi);
    // Radius of curvature across the meridian: the distance from the surface to the earth's axis
    // along the normal.
    double const n = a / std::sqrt(1.0 - e2 * sinPhi * sinPhi);
    return {(n + hoehe) * std::cos(phi) * std::cos(lam), (n + hoehe) * std::cos(phi) * std::sin(lam),
            (einsMinusE2 * n + hoehe) * sinPhi};
}

// Bessel to WGS84: translation first, then the matrix divided by the scale.
Geozentrisch Vorwaerts(Geozentrisch p, Helmertsatz const& h)
{
    // The matrix elements are divided by the scale one by one before they are multiplied; dividing
    // the finished sums instead could change the last digits.
    double const x = p.x + h.tx, y = p.y + h.ty, z = p.z + h.tz;
    return {h.m[0][0] / h.s * x + h.m[0][1] / h.s * y + h.m[0][2] / h.s * z,
            h.m[1][0] / h.s * x + h.m[1][1] / h.s * y + h.m[1][2] / h.s * z,
            h.m[2][0] / h.s * x + h.m[2][1] / h.s * y + h.m[2][2] / h.s * z};
}

// WGS84 to Bessel: the transposed matrix times the scale, then minus the translation.
Geozentrisch Rueckwaerts(Geozentrisch p, Helmertsatz const& h)
{
    // The indices run down the columns, which gives the transpose. It inverts the matrix only to
    // first order in the rotations, so a round trip leaves a residue, below 1 mm with set A and
    // below 2 mm with set B near the earth's surface.
    return {h.m[0][0] * h.s * p.x + h.m[1][0] * h.s * p.y + h.m[2][0] * h.s * p.z - h.tx,
            h.m[0][1] * h.s * p.x + h.m[1][1] * h.s * p.y + h.m[2][1] * h.s * p.z - h.ty,
            h.m[0][2] * h.s * p.x + h.m[1][2] * h.s * p.y + h.m[2][2] * h.s * p.z - h.tz};
}

// e² N at a latitude (radians): on WGS84 from e² and a, on Bessel from the stored
// product a e².
double E2N(double sinPhi, bool aufBessel)
{
    if (aufBessel)
        return kBesselAE2 / std::sqrt(1.0 - kBesselE2 * sinPhi * sinPhi);
    return kWgs84E2 * (kWgs84A / std::sqrt(1.0 - kWgs84E2 * sinPhi * sinPhi));
}

// Back to geographic with exactly 7 rounds of the latitude iteration. Set A keeps
// the latitude in degrees between the rounds, set B in radians; the two differ in
// the last digits and both are kept.
GeoLage NachGeographisch(Geozentrisch p, bool aufBessel, bool inGrad)
{
    double const a = aufBessel ? kBesselA : kWgs84A;
    double const e2 = aufBessel ? kBesselE2 : kWgs84E2;
    // Distance from the earth's axis. It is a divisor below, so the point must not lie on the
    // axis.
    double const pxy = std::sqrt(p.x * p.x + p.y * p.y);
    // Both start values are 45 degrees. The number of rounds is fixed instead of testing for
    // convergence; near the earth's surface each round shrinks the error a hundredfold or more.
    double phi = inGrad ? 45.0 : 0.7853981633974483;
    for (int i = 0; i < 7; ++i) {
        double const phiRad = inGrad ? phi * kGradNachRad : phi;
        double const sinPhi = std::sin(phiRad);
        // Follows from pxy = (N + h) cos(phi): taking e² N cos(phi) off pxy leaves (N (1 - e²) +
        // h) cos(phi), and z divided by that is tan(phi). The unknown height drops out, so only
        // the latitude is iterated.
        double const neu = std::atan((p.z / pxy) / (1.0 - E2N(sinPhi, aufBessel) * std::cos(phiRad) / pxy));
        phi = inGrad ? neu * kRadNachGradA : neu;
    }
    double const phiRad = inGrad ? phi * kGradNachRad : phi;
    double const sinPhi = std::sin(phiRad);
    double const n = a / std::sqrt(1.0 - e2 * sinPhi * sinPhi);
    GeoLage ergebnis;
    // Uses the final latitude, so it has to follow the loop. The division by the cosine makes the
    // height unusable close to the poles.
    ergebnis.Hoehe = pxy / std::cos(phiRad) - n;
    // A plain arctangent yields -90 to 90 degrees, so p.x must be positive, that is, the longitude
    // must lie within 90 degrees of Greenwich.
    double const lam = std::atan(p.y / p.x);
    ergebnis.Breite = inGrad ? phi : phi * kRadNachGradB;
    ergebnis.Laenge = lam * (inGrad ? kRadNachGradA : kRadNachGradB);
    return ergebnis;
}

GeoLage BesselNachWgs84(double laenge, double breite, double hoehe, Helmertsatz const& satz, bool inGrad)
{
    // The way in uses the Bessel constants and the flag false below selects WGS84 for the way out;
    // the two have to name opposite ellipsoids, as they do mirrored in Wgs84NachBessel.
    Geozentrisch p = NachGeozentrisch(laenge, breite, hoehe, kBesselA, kBesselE2, kBesselEinsMinusE2);
    return NachGeographisch(Vorwaerts(p, satz), false, inGrad);
}

GeoLage Wgs84NachBessel(double laenge, double breite, double hoehe, Helmertsatz const& satz, bool inGrad)
{
    Geozentrisch p = NachGeozentrisch(laenge, breite, hoehe, kWgs84A, kWgs84E2, kWgs84EinsMinusE2);
    return NachGeographisch(Rueckwaerts(p, satz), true, inGrad);
}

// ---------------------------------------------------------------------- UTM

constexpr double kUtmE2 = 0.00669438;
constexpr double kUtmA = 6378137.0;
// Scale on the central meridian. It shrinks lengths there by 0.4 per mille, so that the stretching
// towards the zone edges is partly balanced.
constexpr double kUtmK0 = 0.9996;
constexpr double kUtmFalseEasting = 500000.0;

// Coefficients of the UTM series; m0 to m6 belong to the meridian arc. Members are initialised in
// declaration order, so e2, e4 and e6 must stay ahead of those computed from them. The base kUtmE2
// has fewer digits than kWgs84E2, and exchanging the two would shift results.
struct UtmReihe {
    double e2 = kUtmE2;
    double e4 = kUtmE2 * kUtmE2;
    double e6 = kUtmE2 * kUtmE2 * kUtmE2;
    double ep2 = kUtmE2 / (1.0 - kUtmE2);
    double m0 = 1.0 - e2 / 4.0 - 3.0 * e4 / 64.0 - 5.0 * e6 / 256.0;
    double m2 = 3.0 * e2 / 8.0 + 3.0 * e4 / 32.0 + 45.0 * e6 / 1024.0;
    double m4 = 15.0 * e4 / 256.0 + 45.0 * e6 / 1024.0;
    double m6 = 35.0 * e6 / 3072.0;
};

// ------------------------------------------------------------ Gauss-Krüger

constexpr double kGkRho = 57.2957795131;
// Polar radius of curvature of the Bessel ellipsoid, a / sqrt(1 - e²), in metres. Dividing it by
// sqrt(1 + eta2) gives the radius across the meridian at a latitude.
constexpr double kGkC = 6398786.849;
constexpr double kGkEp2 = 0.006719218798516;
// Mean length of one degree of meridian in metres, so it is multiplied by degrees, not radians.
constexpr double kGkMeridianbogen = 111120.619608;

// ---------------------------------------------------------------------- RD

constexpr double kRdPhi0 = 52.15616055555555;
constexpr double kRdLam0 = 5.3876388888888895;
// Plane coordinates of the origin. No table below has a constant term, so zero differences give
// zero sums and the origin maps exactly to 155000, 463000.
constexpr double kRdX0 = 155000.0;
constexpr double kRdY0 = 463000.0;

// One summand c * a^p * b^q of a polynomial in two differences.
struct Term {
    int p, q; // powers of the first and second difference
    double c;
};

// x and y of RD from the latitude (p) and longitude (q) differences.
constexpr Term kRdR[] = {{0, 1, 190066.98903}, {1, 1, -11830.85831}, {2, 1, -114.19754},
                         {0, 3, -32.3836},     {3, 1, -2.34078},     {1, 3, -0.60639},
                         {2, 3, 0.15774},      {4, 1, -0.04158},     {0, 5, -0.00661}};
// The longitude powers are even here and odd in kRdR: points equally far east and west of the
// origin get the same y, and x values mirrored about 155000.
constexpr Term kRdS[] = {{1, 0, 309020.3181}, {0, 2, 3638.36193}, {1, 2, -157.95222}, {2, 0, 72.97141},
                         {3, 0, 59.79734},    {2, 2, -6.43481},   {0, 4, 0.09351},    {3, 2, -0.07379},
                         {1, 4, -0.05419},    {4, 0, -0.03444}};
// Latitude and longitude from the x (p) and y (q) differences.
constexpr Term kRdK[] = {{0, 1, 3236.0331637}, {2, 0, -32.5915821}, {0, 2, -0.2472814}, {2, 1, -0.8501341},
                         {0, 3, -0.0655238},   {2, 2, -0.0171137},  {4, 0, 0.0052771},  {2, 3, -0.0003859},
                         {4, 1, 0.0003314},    {0, 4, 0.0000371},   {4, 2, 0.0000143},  {2, 4, -0.000009}};
// This table gives the longitude and kRdK the latitude, both in arc seconds.
constexpr Term kRdL[] = {{1, 0, 5261.3028966}, {1, 1, 105.9780241}, {1, 2, 2.4576469},  {3, 0, -0.8192156},
                         {3, 1, -0.0560092},   {1, 3, 0.0560089},   {3, 2, -0.0025614}, {1, 4, 0.001277},
                         {5, 0, 0.0002574},    {3, 3, -0.0000973},  {5, 1, 0.0000293},  {1, 5, 0.0000291}};

// An exponent of 0 gives 1 even for a base of 0, which Summe needs at the origin, where both
// differences vanish.
double Potenz(double basis, int n)
{
    double r = 1.0;
    for (int i = 0; i < n; ++i)
        r *= basis;
    return r;
}

// Adds the terms in table order, so reordering a table can change the last digits of the result.
template <std::size_t N>
double Summe(Term const (&terme)[N], double a, double b)
{
    double s = 0.0;
    for (Term const& t : terme)
        s += t.c * Potenz(a, t.p) * Potenz(b, t.q);
    return s;
}

// The linear datum step near the Netherlands, in degrees.
constexpr double kNlA = 0.99988286, kNlB = -1.25e-6, kNlC = 3.29e-6, kNlD = 0.99985333;
// Offsets at the base point 52 north, 5 east: that Bessel position becomes 51.99903138 north,
// 4.99962098 east on WGS84.
constexpr double kNlDPhi = 0.00096862, kNlDLam = 0.00037902;

} // namespace

// ------------------------------------------------------------------ Helmert

int BesselZuWgs84A(double laenge, double breite, double hoehe, GeoLage& ergebnis)
{
    ergebnis = BesselNachWgs84(laenge, breite, hoehe, kSatzA, true);
    return 1;
}

// Set A is paired with the iteration in degrees and set B with the one in radians; keep the
// pairing, since the two round differently.
int Wgs84ZuBesselA(double laenge, double breite, double hoehe, GeoLage& ergebnis)
{
    ergebnis = Wgs84NachBessel(laenge, breite, hoehe, kSatzA, true);
    return 1;
}

int BesselZuWgs84B(double laenge, double breite, double hoehe, GeoLage& ergebnis)
{
    ergebnis = BesselNachWgs84(laenge, breite, hoehe, kSatzB, false);
    return 1;
}

int Wgs84ZuBesselB(double laenge, double breite, double hoehe, GeoLage& ergebnis)
{
    ergebnis = Wgs84NachBessel(laenge, breite, hoehe, kSatzB, false);
    return 1;
}

// ---------------------------------------------------------------------- UTM

int GeoZuUtm(double laenge, double breite, EbeneLage& ergebnis)
{
    UtmReihe const r;
    // Zone is input and output: a value of 1 or more is kept, even if the point lies in a
    // neighbouring zone, and otherwise the longitude decides. Longitude 9 gives 195 / 6 = 32.5,
    // cut to zone 32, whose central meridian is 6 * 32 - 183 = 9.
    if (ergebnis.Zone < 1)
        ergebnis.Zone = static_cast<int>((laenge + 186.0) / 6.0);
    double const lam0 = 6.0 * ergebnis.Zone - 183.0;
    double const phi = breite * kGradNachRad;
    double const sinPhi = std::sin(phi);
    double const cosPhi = std::cos(phi);
    double const tanPhi = std::tan(phi);
    double const n = kUtmA / std::sqrt(1.0 - r.e2 * sinPhi * sinPhi);
    double const t = tanPhi * tanPhi;
    double const c = r.ep2 * cosPhi * cosPhi;
    double const a = (laenge - lam0) * kGradNachRad * cosPhi;
    // Length of the meridian from the equator to the latitude, before the scale is applied.
    double const m = kUtmA *
        (r.m0 * phi - r.m2 * std::sin(2.0 * phi) + r.m4 * std::sin(4.0 * phi) - r.m6 * std::sin(6.0 * phi));
    double const a2 = a * a, a3 = a2 * a, a4 = a3 * a, a5 = a4 * a, a6 = a5 * a;
    // Odd powers of a, so the easting is symmetric about 500000 at the central meridian.
    ergebnis.Rechtswert = kUtmK0 * n *
            (a + (1.0 - t + c) * a3 / 6.0 + (5.0 - 18.0 * t + t * t + 72.0 * c - 58.0 * r.ep2) * a5 / 120.0) +
        kUtmFalseEasting;
    // Even powers of a on top of the meridian arc. No false northing is added, so southern
    // latitudes come out negative.
    ergebnis.Hochwert = kUtmK0 *
        (m +
         n * tanPhi *
             (a2 / 2.0 + (5.0 - t + 9.0 * c + 4.0 * c * c) * a4 / 24.0 +
              (61.0 - 58.0 * t + t * t + 600.0 * c - 330.0 * r.ep2) * a6 / 720.0));
    return 1;
}

// The zone cannot be found from the easting and must be given; a wrong one moves the longitude by
// 6 degrees per zone and leaves the latitude unchanged.
int UtmZuGeo(double rechtswert, double hochwert, int zone, GeoLage& ergebnis)
{
    UtmReihe const r;
    double const mu = hochwert / (kUtmK0 * kUtmA * r.m0);
    double const w = std::sqrt(1.0 - r.e2);
    double const e1 = (1.0 - w) / (1.0 + w);
    double const e1_2 = e1 * e1, e1_3 = e1_2 * e1, e1_4 = e1_3 * e1;
    // Latitude at which the meridian arc equals the given northing. The corrections below start
    // from this footpoint and vanish on the central meridian, where d is 0.
    double const phi1 = mu + (3.0 * e1 / 2.0 - 27.0 * e1_3 / 32.0) * std::sin(2.0 * mu) +
        (21.0 * e1_2 / 16.0 - 55.0 * e1_4 / 32.0) * std::sin(4.0 * mu) +
        (151.0 * e1_3 / 96.0) * std::sin(6.0 * mu) + (1097.0 * e1_4 / 512.0) * std::sin(8.0 * mu);
    double const sin1 = std::sin(phi1);
    double const cos1 = std::cos(phi1);
    double const tan1 = std::tan(phi1);
    double const c1 = r.ep2 * cos1 * cos1;
    double const t1 = tan1 * tan1;
    double const n1 = kUtmA / std::sqrt(1.0 - r.e2 * sin1 * sin1);
    // Radius of curvature along the meridian, against n1 across it; their ratio scales the
    // latitude correction.
    double const r1 = kUtmA * (1.0 - r.e2) / std::pow(1.0 - r.e2 * sin1 * sin1, 1.5);
    double const d = (rechtswert - kUtmFalseEasting) / (n1 * kUtmK0);
    double const d2 = d * d, d3 = d2 * d, d4 = d3 * d, d5 = d4 * d, d6 = d5 * d;
    double const phi = phi1 -
        (n1 * tan1 / r1) *
            (d2 / 2.0 - (5.0 + 3.0 * t1 + 10.0 * c1 - 4.0 * c1 * c1 - 9.0 * r.ep2) * d4 / 24.0 +
             (61.0 + 90.0 * t1 + 298.0 * c1 + 45.0 * t1 * t1 - 252.0 * r.ep2 - 3.0 * c1 * c1) * d6 / 720.0);
    double const dLam =
        (d - (1.0 + 2.0 * t1 + c1) * d3 / 6.0 +
         (5.0 - 2.0 * c1 + 28.0 * t1 - 3.0 * c1 * c1 + 8.0 * r.ep2 + 24.0 * t1 * t1) * d5 / 120.0) /
        cos1;
    ergebnis.Laenge = 6.0 * zone - 183.0 + dLam * kRadNachGradB;
    ergebnis.Breite = phi * kRadNachGradB;
    ergebnis.Hoehe = 0.0;
    return 1;
}

// ------------------------------------------------------------ Gauss-Krüger

int BesselZuGaussKrueger(double laenge, double breite, EbeneLage& ergebnis)
{
    // Rounds to the nearest multiple of 3 degrees: 10.4 gives floor(3.97) = 3 with central
    // meridian 9, while 10.6 gives floor(4.03) = 4 with central meridian 12.
    if (ergebnis.Zone <= 0)
        ergebnis.Zone = static_cast<int>(std::floor(laenge / 3.0 + 0.5));
    int const zone = ergebnis.Zone;
    double const phi = breite / kGkRho;
    double const cosPhi = std::cos(phi);
    double const eta2 = kGkEp2 * cosPhi * cosPhi;
    double const v = std::sqrt(1.0 + eta2);
    double const t = std::tan(phi);
    double const t2 = t * t;
    double const l = (laenge - 3.0 * zone) * cosPhi / kGkRho;
    double const l2 = l * l;
    double const n = kGkC / v;
    // The zone number leads the easting: a point on the central meridian of zone 3 gets 3500000.
    // GaussKruegerZuBessel relies on this prefix.
    ergebnis.Rechtswert = zone * 1000000.0 + 500000.0 +
        n * l * (1.0 + (l2 / 6.0) * (1.0 - t2 + eta2 + (l2 / 20.0) * (5.0 - (18.0 - t2) * t2)));
    // Meridian arc from the equator. The linear term takes the latitude in degrees, the sines take
    // it in radians.
    double const g = kGkMeridianbogen * breite - 15988.63853 * std::sin(2.0 * phi) +
        16.72995 * std::sin(4.0 * phi) - 0.02178 * std::sin(6.0 * phi) + 0.00003 * std::sin(8.0 * phi);
    ergebnis.Hochwert = t * n * l2 * (0.5 + (l2 / 24.0) * (5.0 - t2 + 9.0 * eta2)) + g;
    return 1;
}

int GaussKruegerZuBessel(double rechtswert, double hochwert, int zone, GeoLage& ergebnis)
{
    // The first division gives degrees, the second radians; the series below turns this into the
    // footpoint latitude.
    double const sigma = hochwert / kGkMeridianbogen / kGkRho;
    double const phiF = sigma + 0.00251127324250999 * std::sin(2.0 * sigma) +
        3.67878754406e-6 * std::sin(4.0 * sigma) + 7.38274274e-9 * std::sin(6.0 * sigma);
    // Without a given zone the millions of the easting supply it: 3456789 gives 3.
    if (zone <= 0)
        zone = static_cast<int>(rechtswert / 1000000.0);
    double const cosF = std::cos(phiF);
    double const eta2 = kGkEp2 * cosF * cosF;
    double const t = std::tan(phiF);
    double const t2 = t * t;
    double const y = (rechtswert - zone * 1000000.0 - 500000.0) / (kGkC / std::sqrt(1.0 + eta2));
    double const y2 = y * y;
    ergebnis.Laenge = 3.0 * zone +
        (kGkRho / cosF) * y *
            (1.0 - (y2 / 6.0) * (2.0 * t2 + 1.0 + eta2 - (y2 / 20.0) * ((24.0 * t2 + 28.0) * t2 + 5.0)));
    ergebnis.Breite = kGkRho *
        (phiF - t * y2 * 0.5 * (1.0 + eta2 - (y2 / 12.0) * (3.0 * (t2 + 2.0 * eta2 * (1.0 - t2)) + 5.0)));
    ergebnis.Hoehe = 0.0;
    return 1;
}

// ---------------------------------------------------------------------- RD

int BesselZuRd(double laenge, double breite, double& x, double& y)
{
    // Expects radians on Bessel. The differences are in units of 10000 arc seconds, as the tables
    // require: one degree is 0.36.
    double const dPhi = (breite / kGradNachRad - kRdPhi0) * 3600.0 / 10000.0;
    double const dLam = (laenge / kGradNachRad - kRdLam0) * 3600.0 / 10000.0;
    x = kRdX0 + Summe(kRdR, dPhi, dLam);
    y = kRdY0 + Summe(kRdS, dPhi, dLam);
    return 1;
}

int RdZuBessel(double x, double y, double& laenge, double& breite)
{
    // The differences are in units of 100 km. For x = 255000, y = 463000 they are 1 and 0; the
    // sums are about -32.59 and 5260.48 arc seconds, giving about 52.1471 north, 6.8489 east on
    // Bessel before the conversion to radians.
    double const dx = (x - kRdX0) / 100000.0;
    double const dy = (y - kRdY0) / 100000.0;
    breite = (kRdPhi0 + Summe(kRdK, dx, dy) / 3600.0) * kGradNachRad;
    laenge = (kRdLam0 + Summe(kRdL, dx, dy) / 3600.0) * kGradNachRad;
    return 1;
}

int RdBesselZuWgs84(double laenge, double breite, double& laengeWgs84, double& breiteWgs84)
{
    double const phi = breite * kRadNachGradB;
    double const lam = laenge * kRadNachGradB;
    // Works in degrees relative to 52 north, 5 east; the small cross terms kNlB and kNlC couple
    // latitude and longitude.
    double const phiW = 52.0 - kNlDPhi + kNlA * (phi - 52.0) + kNlB * (lam - 5.0);
    double const lamW = 5.0 - kNlDLam + kNlC * (phi - 52.0) + kNlD * (lam - 5.0);
    breiteWgs84 = phiW * kGradNachRad;
    laengeWgs84 = lamW * kGradNachRad;
    return 1;
}

int Wgs84ZuRdBessel(double laengeWgs84, double breiteWgs84, double& laenge, double& breite)
{
    // Reciprocal determinant of the 2x2 matrix in RdBesselZuWgs84. Inverting that matrix makes
    // this the exact counterpart up to rounding, so changed constants stay consistent both ways.
    double const d = 1.0 / (kNlA * kNlD - kNlB * kNlC);
    double const dPhi = breiteWgs84 * kRadNachGradB - 52.0 + kNlDPhi;
    double const dLam = laengeWgs84 * kRadNachGradB - 5.0 + kNlDLam;
    breite = (52.0 + d * (kNlD * dPhi - kNlB * dLam)) * kGradNachRad;
    laenge = (5.0 + d * (-kNlC * dPhi + kNlA * dLam)) * kGradNachRad;
    return 1;
}

int GeoZuRd(double laenge, double breite, double& x, double& y)
{
    double lamB = 0.0, phiB = 0.0;
    // The inner steps need radians, and longitude comes before latitude in each call.
    Wgs84ZuRdBessel(laenge * kGradNachRad, breite * kGradNachRad, lamB, phiB);
    return BesselZuRd(lamB, phiB, x, y);
}

int RdZuGeo(double x, double y, double& laenge, double& breite)
{
    double lamB = 0.0, phiB = 0.0;
    RdZuBessel(x, y, lamB, phiB);
    double lamW = 0.0, phiW = 0.0;
    RdBesselZuWgs84(lamB, phiB, lamW, phiW);
    laenge = lamW * kRadNachGradB;
    breite = phiW * kRadNachGradB;
    return 1;
}

// ------------------------------------------------------------ chains

int GaussKruegerZuWgs84(double rechtswert, double hochwert, int zone, GeoLage& ergebnis)
{
    GeoLage bessel;
    GaussKruegerZuBessel(rechtswert, hochwert, zone, bessel);
    // The Bessel height is unknown here; 200 m is the customary assumption.
    return BesselZuWgs84A(bessel.Laenge, bessel.Breite, 200.0, ergebnis);
}

// The Bessel height is computed but not passed on. A Zone of 0 or less in ergebnis is chosen from
// the Bessel longitude, after the datum step. Set A has to match the one in GaussKruegerZuWgs84,
// or the two directions would no longer fit together.
int Wgs84ZuGaussKrueger(double laenge, double breite, double hoehe, EbeneLage& ergebnis)
{
    GeoLage bessel;
    Wgs84ZuBesselA(laenge, breite, hoehe, bessel);
    return BesselZuGaussKrueger(bessel.Laenge, bessel.Breite, ergebnis);
}

} // namespace Verdil
