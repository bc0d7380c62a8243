// Real roots of quadratic, cubic and depressed quartic polynomials, the real cube
// root and the nested Patterson quadrature. Coefficients are scaled by their
// largest magnitude first, so that projected coordinates of several million
// metres neither overflow nor lose precision.

#include "geometry/Kurven.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Verdil {

namespace {

// The first threshold is absolute and decides when a coefficient or magnitude counts as zero. The
// second is used on scaled values or relative to the current root. The third applies only to the
// scaled leading coefficient of a cubic; below it the cubic is solved as a quadratic, because the
// later division by a would magnify rounding errors.
constexpr double kWinzig = 1e-33;
constexpr double kRelativ = 1e-15;
constexpr double kKubischLeitkoeffizient = 1e-10;

// Schröder's iteration for multiple roots on y^3 + B*y^2 + C*y + D.
double PoliereKubisch(double y, double B, double C, double D)
{
    // The input is already a good estimate or, for a triple root, 0. The step f/f1 is divided by 1
    // - f*f2/f1^2, which keeps convergence fast where roots coincide and plain Newton slows down.
    // Ten rounds bound the work if rounding keeps the step from settling.
    for (int i = 0; i < 10; ++i) {
        double const f = ((y + B) * y + C) * y + D;
        double const f1 = (3.0 * y + 2.0 * B) * y + C;
        double const f2 = 6.0 * y + 2.0 * B;
        // At an exact root nothing is left to do, and a zero derivative would make the next
        // division undefined, so y is returned as it stands.
        if (f == 0.0 || f1 == 0.0)
            break;
        double const schritt = f / f1;
        if (std::fabs(schritt) < std::fabs(y) * kRelativ)
            break;
        double const nenner = 1.0 - f * f2 / (f1 * f1);
        if (nenner == 0.0)
            break;
        y -= schritt / nenner;
    }
    return y;
}

} // namespace

// On entry anzahl is the number of roots already known, stored at the front of wurzeln, so callers
// must initialise it; on exit it is the total. With 1 only the partner root is computed, with any
// other value the equation is solved from scratch. A double root other than zero is entered twice.
void LoeseQuadratisch(double a, double b, double c, int& anzahl, double wurzeln[2])
{
    bool const eineBekannt = anzahl == 1;
    bool const linear = std::fabs(a) <= kWinzig;
    if (eineBekannt) {
        if (!linear) {
            double const r = wurzeln[0];
            // The roots multiply to c/a, so for a known root of exactly 1 or -1 the partner is c/a
            // with the matching sign, with no subtraction that could cancel. Otherwise the partner
            // follows from the root sum -b/a.
            if (std::fabs(r) == 1.0)
                wurzeln[1] = r < 0.0 ? -(c / a) : c / a;
            else
                wurzeln[1] = -(b / a + r);
            anzahl = 2;
        } else {
            anzahl = 1;
        }
        return;
    }
    if (linear) {
        if (std::fabs(b) >= kWinzig) {
            wurzeln[0] = -c / b;
            anzahl = 1;
        } else {
            anzahl = 0;
        }
        return;
    }
    double const s = std::max({std::fabs(a), std::fabs(b), std::fabs(c)});
    double const as = a / s, bs = b / s, cs = c / s;
    double diskriminante = bs * bs - 4.0 * as * cs;
    // Rounding can push the discriminant of a double root slightly below zero. Snapping tiny
    // values to zero keeps that root from being lost; the fixed bound works because as, bs and cs
    // are at most 1 in magnitude.
    if (std::fabs(diskriminante) < kRelativ)
        diskriminante = 0.0;
    if (diskriminante < 0.0) {
        anzahl = 0;
        return;
    }
    double const w = std::sqrt(diskriminante);
    // Taking the root with the sign of bs adds two magnitudes and avoids cancellation; the second
    // root then comes from the product cs/as. For x^2 - 5x + 6, scaled by 6, w is 1/6 and q is
    // 0.5, giving 0.5/(1/6) = 3 and 1/0.5 = 2.
    double const q = bs >= 0.0 ? -0.5 * (bs + w) : -0.5 * (bs - w);
    if (std::fabs(q) > kWinzig) {
        wurzeln[0] = q / as;
        wurzeln[1] = cs / q;
        anzahl = 2;
    } else {
        // q vanishes only when b and c are both negligible. The double root zero is then entered
        // once, and the division by q is avoided.
        wurzeln[0] = 0.0;
        anzahl = 1;
    }
}

void LoeseKubisch(double a, double b, double c, double d, int& anzahl, double wurzeln[3])
{
    double const s = std::max({std::fabs(a), std::fabs(b), std::fabs(c), std::fabs(d)});
    if (s <= kWinzig) {
        // With all coefficients negligible every x is a solution, so -1 marks this case apart from
        // 0, which means no real root.
        anzahl = -1;
        return;
    }
    a /= s;
    b /= s;
    c /= s;
    d /= s;
    if (std::fabs(a) <= kKubischLeitkoeffizient) {
        // One known root is passed on so that the quadratic solver finds its partner; two known
        // roots already exhaust a quadratic and stay untouched.
        if (anzahl < 2)
            LoeseQuadratisch(b, c, d, anzahl, wurzeln);
        return;
    }
    // y = a*x makes the polynomial monic.
    double const B = b, C = c * a, D = d * a * a;
    int const bekannt = anzahl;
    switch (bekannt) {
    case 0: {
        // Substituting y = t - u removes the square term and leaves t^3 - 3*v*t + 2*A = 0. The
        // sign of A^2 - v^3 then decides between one and three real roots.
        double const u = B / 3.0;
        double const v = u * u - C / 3.0;
        double const A = u * u * u - (C * u - D) / 2.0;
        double const groesse = std::max(std::fabs(v), std::fabs(A));
        if (groesse > kWinzig) {
            // delta is A^2 - v^3 divided by the square of the larger of |v| and |A|, which keeps
            // the intermediate ratios at most 1. Multiplying sqrt(delta) by groesse below restores
            // sqrt(A^2 - v^3).
            double const delta =
                std::fabs(v) <= std::fabs(A) ? 1.0 - (v / A) * (v / A) * v : (A / v) * (A / v) - v;
            if (delta < 0.0) {
                double const E = std::sqrt(v);
                // A negative delta implies v > 0, so E is real. The quotient is a cosine in exact
                // arithmetic, but rounding may carry it just past 1, where acos would return NaN;
                // hence the clamp.
                double const F = std::cos(std::acos(std::clamp(A / (v * E), -1.0, 1.0)) / 3.0);
                double const G = std::sqrt(3.0 * (1.0 - F * F));
                // F is at least 0.5 and G is not negative, so this entry is the largest of the
                // three. LoeseQuartisch reads entry 0 of its resolvent and relies on this order.
                wurzeln[0] = (F + G) * E - u;
                wurzeln[1] = -2.0 * F * E - u;
                wurzeln[2] = (F - G) * E - u;
                anzahl = 3;
            } else {
                // Both terms under the cube root are non-negative, so nothing cancels, and F
                // cannot be zero because groesse is above the threshold. The sign of A is put back
                // when the root is formed.
                double const F = Kubikwurzel(std::fabs(A) + std::sqrt(delta) * groesse);
                double const w = v / F + F;
                wurzeln[0] = A >= 0.0 ? -w - u : w - u;
                anzahl = 1;
            }
        } else {
            // Here the triple root is -u, and zero is only the starting value for the polishing
            // below. For (y + 0.3)^3 the first step has f/f1 = 0.1 and a denominator of 1/3, so y
            // moves from 0 straight to -0.3.
            wurzeln[0] = wurzeln[1] = wurzeln[2] = 0.0;
            anzahl = 3;
        }
        break;
    }
    case 1: {
        // The known root is converted to y form and divided out by Horner's scheme, leaving a
        // quadratic. Its results go behind the known root, which is itself neither polished nor
        // rescaled.
        double const y0 = a * wurzeln[0];
        int n = 0;
        LoeseQuadratisch(1.0, B + y0, (B + y0) * y0 + C, n, wurzeln + 1);
        anzahl = 1 + std::max(n, 0);
        break;
    }
    case 2:
        // The three y roots sum to -B, which gives the last one directly, still in y form.
        wurzeln[2] = -(B + a * (wurzeln[0] + wurzeln[1]));
        anzahl = 3;
        break;
    default:
        return;
    }
    for (int i = std::max(bekannt, 0); i < anzahl; ++i) {
        // Every added root is in y form; polish it there, then back to x.
        wurzeln[i] = PoliereKubisch(wurzeln[i], B, C, D) / a;
    }
}

void LoeseQuartisch(double a, double b, double c, double d, int& anzahl, double wurzeln[4])
{
    double const s = std::max({std::fabs(a), std::fabs(b), std::fabs(c), std::fabs(d)});
    if (s <= kWinzig) {
        anzahl = -1;
        return;
    }
    // The sign is folded into the scale factor so that a becomes positive and its square root
    // below is real. Flipping all coefficients together leaves the roots unchanged.
    double e = 1.0 / s;
    if (a < 0.0)
        e = -e;
    a *= e;
    b *= e;
    c *= e;
    d *= e;
    if (std::fabs(a) <= kRelativ) {
        if (anzahl <= 1)
            LoeseQuadratisch(b, c, d, anzahl, wurzeln);
        return;
    }
    // With y = g*x and a multiplication by a, the polynomial becomes y^4 + p*y^2 + q*y + r. Known
    // roots must be multiplied by g before use.
    double const g = std::sqrt(a);
    double const p = b, q = c * g, r = d * a;
    int const bekannt = anzahl;
    switch (bekannt) {
    case 1: {
        double const y0 = g * wurzeln[0];
        double ee, f;
        // Dividing out y0 leaves y^3 + y0*y^2 + f*y + ee. For large |y0| the coefficients are
        // built from the constant term upwards, otherwise from the leading term downwards, so that
        // errors are divided by a large value or multiplied by a small one.
        if (std::fabs(y0) >= 1.0) {
            ee = -r / y0;
            f = (ee - q) / y0;
        } else {
            f = y0 * y0 + p;
            ee = f * y0 + q;
        }
        int n = 0;
        LoeseKubisch(1.0, y0, f, ee, n, wurzeln + 1);
        anzahl = 1 + std::max(n, 0);
        break;
    }
    case 2: {
        double const y0 = g * wurzeln[0], y1 = g * wurzeln[1];
        double ee;
        // The remaining factor is y^2 + (y0 + y1)*y + ee. Its constant term comes from the root
        // product r where the divisor is at least 1 in magnitude, otherwise from the y^2
        // coefficient, which also covers known roots at zero.
        if (std::fabs(y0) >= 1.0 && std::fabs(y1) >= 1.0)
            ee = r / y0 / y1;
        else if (std::fabs(y0 * y1) >= 1.0)
            ee = r / (y0 * y1);
        else
            ee = y0 * y0 + p + y1 * y1 + y0 * y1;
        int n = 0;
        LoeseQuadratisch(1.0, y0 + y1, ee, n, wurzeln + 2);
        anzahl = 2 + std::max(n, 0);
        break;
    }
    case 3:
        // The roots of a quartic without cubic term sum to zero; the result is
        // divided by g below like every added root.
        wurzeln[3] = -(wurzeln[0] + wurzeln[1] + wurzeln[2]) * g;
        anzahl = 4;
        break;
    default: {
        int n = 0;
        // Descartes' method splits the quartic into two quadratics with linear terms -Q and Q,
        // where P = Q^2 solves this cubic. wurzeln serves as scratch space, so P is copied out
        // before the roots overwrite it.
        LoeseKubisch(1.0, 2.0 * p, p * p - 4.0 * r, -q * q, n, wurzeln);
        double P = n > 0 ? wurzeln[0] : 0.0;
        // The resolvent is -q^2 at zero, so its largest real root cannot be negative except by
        // rounding.
        if (P < 0.0)
            P = 0.0;
        anzahl = 0;
        if (P != 0.0) {
            // For x^4 - 5x^2 + 4, scaling by 5 gives p = -1, q = 0, r = 0.16 and P = 1.8. The
            // first quadratic is y^2 - 1.342*y + 0.4 with y = 0.894 and 0.447; divided by g =
            // 0.447 these are x = 2 and 1. The second yields -2 and -1.
            double const Q = std::sqrt(P), M = P + p, R = q / Q;
            int n1 = 0;
            LoeseQuadratisch(1.0, -Q, (M + R) / 2.0, n1, wurzeln);
            n1 = std::max(n1, 0);
            int n2 = 0;
            LoeseQuadratisch(1.0, Q, (M - R) / 2.0, n2, wurzeln + n1);
            anzahl = n1 + std::max(n2, 0);
        } else {
            // A zero P goes with q = 0, so the equation is a quadratic in z = y^2. Negative z give
            // no real root, and z = 0 is entered twice.
            double z[2];
            int nz = 0;
            LoeseQuadratisch(1.0, p, r, nz, z);
            for (int i = 0; i < nz; ++i) {
                if (z[i] >= 0.0) {
                    wurzeln[anzahl++] = std::sqrt(z[i]);
                    wurzeln[anzahl++] = -std::sqrt(z[i]);
                }
            }
        }
        break;
    }
    }
    // Descartes runs from scratch for any other entry count: all its roots are new.
    int const erstes = bekannt >= 1 && bekannt <= 3 ? bekannt : 0;
    for (int i = erstes; i < anzahl; ++i)
        wurzeln[i] /= g;
}

namespace {

struct Kubiktabellen {
    double potenz[6];     // 8^(2^k)
    double kehrwert[6];   // 8^-(2^k)
    double faktor[6];     // 2^(2^k)
    double kehrfaktor[6]; // 2^-(2^k)
};

Kubiktabellen const& GibKubiktabellen()
{
    // Built once on first use. Every entry is a power of two, so scaling by it is exact for normal
    // numbers.
    static Kubiktabellen const tabellen = [] {
        Kubiktabellen t{};
        double p = 8.0, pk = 0.125, f = 2.0, fk = 0.5;
        for (int k = 0; k < 6; ++k) {
            t.potenz[k] = p;
            t.kehrwert[k] = pk;
            t.faktor[k] = f;
            t.kehrfaktor[k] = fk;
            p *= p;
            pk *= pk;
            f *= f;
            fk *= fk;
        }
        return t;
    }();
    return tabellen;
}

} // namespace

double Kubikwurzel(double x)
{
    Kubiktabellen const& t = GibKubiktabellen();
    // Zero and non-finite values must leave before the reduction loops, since dividing them by a
    // table entry does not change them and a loop would never end. NaN and the sign of infinity
    // are passed through.
    if (x == 0.0)
        return 0.0;
    double const vorzeichen = x < 0.0 ? -1.0 : 1.0;
    x = std::fabs(x);
    if (x == 1.0)
        return vorzeichen;
    if (!std::isfinite(x))
        return vorzeichen * x;
    double faktor = 1.0;
    if (x > 1.0) {
        // Large powers go first, so few divisions are needed. For 1000, dividing by 64 and then 8
        // leaves 1.953125 with faktor 8; its cube root 1.25 gives 10.
        for (int k = 5; k >= 0; --k) {
            while (t.potenz[k] <= x) {
                x /= t.potenz[k];
                faktor *= t.faktor[k];
            }
        }
    } else {
        for (int k = 5; k >= 0; --k) {
            while (x <= t.kehrwert[k]) {
                x /= t.kehrwert[k];
                faktor *= t.kehrfaktor[k];
            }
        }
        // The loop leaves x above 1/8 and at most 1. One more factor of 8 moves it into the range
        // the starting formula expects, and halving faktor compensates.
        faktor *= 0.5;
        x *= 8.0;
    }
    // This rational estimate is exact at both ends of the range, 1 for x = 1 and 2 for x = 8, so
    // Newton starts close everywhere between.
    double y = (0.49 * x + 0.672) / (0.162 * x + 1.0);
    // Newton converges in a handful of steps on [1, 8]; the bound only guards
    // against a last-bit oscillation.
    for (int i = 0; i < 60; ++i) {
        double const neu = (2.0 * y + x / (y * y)) / 3.0;
        bool const fertig = std::fabs(neu - y) <= 1e-15;
        y = neu;
        if (fertig)
            break;
    }
    return y * faktor * vorzeichen;
}

// ---------------------------------------------------------------- Patterson
namespace {

// Entry 0 is the centre, entries 1 to 63 the positive nodes of the 127-point rule
// in ascending order; the rule of level L uses the entries with index a multiple of
// 32 / 2^L. Computed as the Kronrod-Patterson extensions of the 3-point Gauss rule.
constexpr double kAbszissen[64] = {
    0.0,
    0.028184648949745695,
    0.05634431304659279,
    0.08445404008371088,
    0.11248894313318662,
    0.14042423315256017,
    0.16823525155220748,
    0.19589750271110015,
    0.2233866864289669,
    0.2506787303034832,
    0.2777498220218243,
    0.30457644155671404,
    0.3311353932579768,
    0.3574038378315322,
    0.38335932419873037,
    0.4089798212298887,
    0.43424374934680254,
    0.45913001198983233,
    0.48361802694584105,
    0.5076877575337166,
    0.5313197436443756,
    0.5544951326319325,
    0.5771957100520458,
    0.5994039302422429,
    0.6211029467372264,
    0.6422766425097595,
    0.6629096600247806,
    0.6829874310910792,
    0.7024962064915271,
    0.7214230853700989,
    0.7397560443526947,
    0.7574839663805136,
    0.7745966692414834,
    0.7910849337998483,
    0.8069405319502176,
    0.8221562543649804,
    0.8367259381688688,
    0.8506444947683502,
    0.8639079381936905,
    0.8765134144847053,
    0.888459232872257,
    0.89974489977694,
    0.9103711569570043,
    0.9203400254700124,
    0.9296548574297401,
    0.9383203977795929,
    0.9463428583734029,
    0.9537300064257611,
    0.9604912687080203,
    0.9666378515584165,
    0.9721828747485818,
    0.9771415146397057,
    0.9815311495537401,
    0.9853714995985203,
    0.9886847575474295,
    0.9914957211781061,
    0.993831963212755,
    0.9957241046984072,
    0.997206259372222,
    0.9983166353184074,
    0.9990981249676676,
    0.9995987996719107,
    0.9998728881203576,
    0.9999824303548916,
};

// Six groups (3, 7, 15, 31, 63 and 127 points) of 2, 4, 8, 16, 32 and 64 weights: the
// centre first, then the positive nodes of that rule in ascending order.
constexpr double kGewichte[126] = {
    // 3 points
    0.8888888888888888,
    0.5555555555555556,
    // 7 points
    0.45091653865847414,
    0.40139741477596225,
    0.26848808986833345,
    0.10465622602646726,
    // 15 points
    0.2255104997982067,
    0.2191568584015875,
    0.20062852937698902,
    0.1715119091363914,
    0.13441525524378423,
    0.09292719531512454,
    0.05160328299707974,
    0.01700171962994026,
    // 31 points
    0.11275525672076869,
    0.11195687302095346,
    0.10957842105592464,
    0.1056698935802348,
    0.10031427861179558,
    0.09362710998126447,
    0.08575592004999034,
    0.07687962049900353,
    0.0672077542959907,
    0.05697950949412336,
    0.04646289326175799,
    0.03595710330712932,
    0.025807598096176654,
    0.01644604985438781,
    0.008434565739321106,
    0.0025447807915618746,
    // 63 points
    0.056377628360384714,
    0.0562776998312543,
    0.05597843651047632,
    0.05548140435655936,
    0.054789210527962866,
    0.05390549933526606,
    0.05283494679011652,
    0.051583253952048456,
    0.05015713930589954,
    0.0485643304066732,
    0.04681355499062801,
    0.0449145316536322,
    0.04287796002500773,
    0.04071551011694432,
    0.03843981024945553,
    0.03606443278078257,
    0.03360387714820773,
    0.031073551111687966,
    0.02848975474583355,
    0.025869679327214748,
    0.02323144663991027,
    0.02059423391591271,
    0.01797855156812827,
    0.015406750466559498,
    0.012903800100351265,
    0.010498246909621322,
    0.00822300795723593,
    0.006115506822117246,
    0.004217630441558855,
    0.0025790497946856883,
    0.001265156556230068,
    0.00036322148184553065,
    // 127 points
    0.028188814180192357,
    0.0281763190330166,
    0.02813884991562715,
    0.028076455793817248,
    0.02798921825523816,
    0.027877251476613702,
    0.02774070217827968,
    0.027579749566481872,
    0.027394605263981433,
    0.027185513229624793,
    0.02695274966763303,
    0.02669662292745036,
    0.02641747339505826,
    0.0261156733767061,
    0.025791626976024228,
    0.025445769965464767,
    0.02507856965294977,
    0.024690524744487678,
    0.0242821652033366,
    0.02385405210603854,
    0.023406777495314005,
    0.02294096422938775,
    0.0224572658268161,
    0.021956366305317825,
    0.021438980012503866,
    0.020905851445812022,
    0.02035775505847216,
    0.019795495048097498,
    0.019219905124727765,
    0.01863184825613879,
    0.018032216390391285,
    0.017421930159464173,
    0.016801938574103864,
    0.01617321872957772,
    0.015536775555843983,
    0.014893641664815181,
    0.014244877372916775,
    0.013591571009765546,
    0.012934839663607374,
    0.01227583056008277,
    0.011615723319955135,
    0.010955733387837901,
    0.010297116957956355,
    0.009641177729702537,
    0.008989275784064136,
    0.008342838753968157,
    0.007703375233279742,
    0.007072489995433555,
    0.006451900050175737,
    0.00584344987583564,
    0.0052491234548088595,
    0.0046710503721143215,
    0.004111503978654693,
    0.0035728927835172995,
    0.003057753410175531,
    0.0025687649437940202,
    0.002108815245726633,
    0.00168114286542147,
    0.0012895240826104174,
    0.0009383698485423815,
    0.0006326073193626335,
    0.00037774664632698465,
    0.00018073956444538837,
    5.053609520786252e-05,
};

} // namespace

void IntegriereNachPatterson(double von, double bis, Integrand f, double toleranz, void* daten,
                             double& ergebnis, double& fehler)
{
    double const h = (bis - von) / 2.0;
    double const m = (von + bis) / 2.0;
    // Each entry holds f at the centre or the sum of f at a symmetric node pair, under the same
    // index as in kAbszissen. Because the rules are nested, later levels reuse these sums and
    // evaluate f only at new nodes.
    double summe[64];
    summe[0] = f(m, daten);
    summe[32] = f(m + h * kAbszissen[32], daten) + f(m - h * kAbszissen[32], daten);
    double const* gewicht = kGewichte;
    double R = gewicht[0] * summe[0] + gewicht[1] * summe[32];
    gewicht += 2;
    fehler = std::numeric_limits<double>::infinity();
    for (int stufe = 1; stufe <= 5; ++stufe) {
        int const schritt = 32 >> stufe;
        // Only odd multiples of schritt are new; the even ones were filled by coarser levels. At
        // the first level these are 16 and 48, raising the total from 3 to 7 evaluations.
        for (int j = schritt; j < 64; j += 2 * schritt)
            summe[j] = f(m + h * kAbszissen[j], daten) + f(m - h * kAbszissen[j], daten);
        double const vorher = R;
        R = gewicht[0] * summe[0];
        // The weights of a level lie in node order, so w advances with j. Afterwards gewicht moves
        // past the whole group, which keeps it aligned with the next level.
        int w = 1;
        for (int j = schritt; j < 64; j += schritt)
            R += gewicht[w++] * summe[j];
        gewicht += w;
        // An integrand that vanishes everywhere leaves the change undefined: refine
        // to the end then, as nothing better is known.
        fehler = R != 0.0 ? std::fabs((R - vorher) / R)
                          : (vorher == 0.0 ? std::numeric_limits<double>::infinity() : std::fabs(R - vorher));
        if (fehler <= toleranz)
            break;
    }
    // The weights refer to the interval from -1 to 1, so the half length h rescales the sum; bis
    // below von gives the negated integral. If no level met the tolerance, the 127-point value is
    // returned and fehler stays above toleranz.
    ergebnis = h * R;
}

} // namespace Verdil
