// Polynomial roots, the cube root and the Patterson quadrature.

#include "geometry/Kurven.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

using namespace Verdil;

namespace {

std::vector<double> Sortiert(double const* w, int n)
{
    // The solvers may return -1 as the count, and the maximum turns that into an empty list
    // instead of an invalid range.
    std::vector<double> v(w, w + std::max(n, 0));
    std::sort(v.begin(), v.end());
    return v;
}

// Expects ist to be sorted already, as Sortiert delivers it; soll is taken by value so that it can
// be sorted here.
void ErwarteWurzeln(std::vector<double> const& ist, std::vector<double> soll, double toleranz)
{
    std::sort(soll.begin(), soll.end());
    // Leaves this helper when the counts differ, so that the loop does not read past the shorter
    // list. The calling test goes on.
    ASSERT_EQ(ist.size(), soll.size());
    for (std::size_t i = 0; i < ist.size(); ++i)
        EXPECT_NEAR(ist[i], soll[i], toleranz) << "root " << i;
}

} // namespace

TEST(Kurven_LoeseQuadratisch, SolvesTableOfEquations)
{
    struct Fall {
        double a, b, c;
        int anzahl;
        std::vector<double> wurzeln;
    };
    // A double root normally counts twice, as for (x - 1)². Only x² = 0 is expected to report its
    // root once.
    Fall const faelle[] = {
        {1, -3, 2, 2, {1, 2}},
        {0, 2, -4, 1, {2}},          // linear
        {0, 0, 5, 0, {}},            // no equation left
        {1, 0, 1, 0, {}},            // complex pair
        {1, -2, 1, 2, {1, 1}},       // double root
        {2e7, -6e7, 4e7, 2, {1, 2}}, // large coefficients are scaled
        {1, 0, 0, 1, {0}},           // q vanishes: the single root 0
    };
    for (Fall const& f : faelle) {
        int n = 0;
        double w[2] = {};
        LoeseQuadratisch(f.a, f.b, f.c, n, w);
        EXPECT_EQ(n, f.anzahl) << f.a << " " << f.b << " " << f.c;
        ErwarteWurzeln(Sortiert(w, n), f.wurzeln, 1e-12);
    }
}

TEST(Kurven_LoeseQuadratisch, KeepsOrderAndKnownRoot)
{
    int n = 0;
    double w[2] = {};
    // The order is part of the contract: the root with the larger magnitude is found first, the
    // other follows from the product, 2 / 2 = 1.
    LoeseQuadratisch(1, -3, 2, n, w);
    EXPECT_DOUBLE_EQ(w[0], 2.0);
    EXPECT_DOUBLE_EQ(w[1], 1.0);

    // A known root stays first; the second follows by the product of the roots.
    n = 1;
    w[0] = 1.0;
    w[1] = 99.0;
    LoeseQuadratisch(1, -3, 2, n, w);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(w[0], 1.0);
    EXPECT_DOUBLE_EQ(w[1], 2.0);

    n = 1;
    w[0] = 3.0;
    // The product of the roots is 12, so the known 3 leaves 4.
    LoeseQuadratisch(1, -7, 12, n, w);
    EXPECT_DOUBLE_EQ(w[1], 4.0);
}

TEST(Kurven_QuadratischeGleichung, WritesRootsFromIndexOne)
{
    int n = 0;
    // Filled with -1 to show that index 0 is left alone.
    double w[3] = {-1, -1, -1};
    QuadratischeGleichung(1, -3, 2, n, w);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(w[0], -1.0);
    EXPECT_DOUBLE_EQ(w[1], 2.0);
    EXPECT_DOUBLE_EQ(w[2], 1.0);
}

TEST(Kurven_LoeseKubisch, SolvesTableOfEquations)
{
    struct Fall {
        double a, b, c, d;
        int anzahl;
        std::vector<double> wurzeln;
    };
    // Roots are listed in ascending order, because the tolerance below takes the last one as the
    // scale. No list here may be empty.
    Fall const faelle[] = {
        {1, -6, 11, -6, 3, {1, 2, 3}}, {1, 0, 0, -1, 1, {1}},        {1, 0, 0, 0, 3, {0, 0, 0}},
        {2, 0, 0, 16, 1, {-2}},        {1, -3, 3, -1, 3, {1, 1, 1}}, // triple root off the origin
        {1e-12, 1, -3, 2, 2, {1, 2}},                                // leading coefficient negligible
        {1, -1e6, 0, 0, 1, {1e6}}, // the double root at 0 is the borderline case of Cardano
    };
    for (Fall const& f : faelle) {
        int n = 0;
        double w[3] = {};
        LoeseKubisch(f.a, f.b, f.c, f.d, n, w);
        EXPECT_EQ(n, f.anzahl) << f.a << " " << f.b << " " << f.c << " " << f.d;
        // Relative to the largest root: for 1e6 the tolerance is 10, for roots up to 1 it is 1e-5.
        ErwarteWurzeln(Sortiert(w, n), f.wurzeln, 1e-5 * std::max(1.0, std::fabs(f.wurzeln.back())));
    }
}

TEST(Kurven_LoeseKubisch, ThreeRealRootsComeLargestFirst)
{
    int n = 0;
    double w[3] = {};
    // Not sorted beyond the first root: the largest is followed by the smallest and then the
    // middle one.
    LoeseKubisch(1, -6, 11, -6, n, w);
    ASSERT_EQ(n, 3);
    EXPECT_NEAR(w[0], 3.0, 1e-14);
    EXPECT_NEAR(w[1], 1.0, 1e-14);
    EXPECT_NEAR(w[2], 2.0, 1e-14);
}

TEST(Kurven_LoeseKubisch, AllCoefficientsZeroMeansNoEquation)
{
    int n = 0;
    double w[3] = {};
    LoeseKubisch(0, 0, 0, 0, n, w);
    // -1 differs from a count of 0, which means an equation without real roots.
    EXPECT_EQ(n, -1);
}

TEST(Kurven_LoeseKubisch, CompletesKnownRoots)
{
    int n = 1;
    // Dividing out the known root 2 leaves x² - 4x + 3 with the roots 1 and 3. The known root
    // keeps its place in front.
    double w[3] = {2.0, 0, 0};
    LoeseKubisch(1, -6, 11, -6, n, w);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(w[0], 2.0);
    ErwarteWurzeln(Sortiert(w + 1, 2), {1, 3}, 1e-12);

    n = 2;
    double v[3] = {1.0, 3.0, 0};
    // With leading coefficient 2 the roots add up to 12 / 2 = 6, so 1 and 3 leave 2.
    LoeseKubisch(2, -12, 22, -12, n, v);
    ASSERT_EQ(n, 3);
    EXPECT_NEAR(v[2], 2.0, 1e-12);
}

TEST(Kurven_LoeseQuartisch, SolvesTableOfEquations)
{
    struct Fall {
        // There is no cubic term: the four coefficients belong to x⁴, x², x and 1, so the four
        // roots, complex ones included, add up to 0.
        double a, b, c, d;
        int anzahl;
        std::vector<double> wurzeln;
    };
    // In the second case x² would have to be -1 or -4, so no real root remains. With a = 0 the
    // rest is solved as a quadratic equation, and with all four at 0 the count is -1.
    Fall const faelle[] = {
        {1, -5, 0, 4, 4, {-2, -1, 1, 2}},
        {1, 5, 0, 4, 0, {}},
        {-1, 5, 0, -4, 4, {-2, -1, 1, 2}}, // negative leading coefficient
        {1, -7, -6, 0, 4, {-2, -1, 0, 3}}, // (x+1)(x+2)x(x-3)
        {0, 1, -3, 2, 2, {1, 2}},          // no quartic term
        {0, 0, 0, 0, -1, {}},
    };
    for (Fall const& f : faelle) {
        int n = 0;
        double w[4] = {};
        LoeseQuartisch(f.a, f.b, f.c, f.d, n, w);
        EXPECT_EQ(n, f.anzahl) << f.a << " " << f.b << " " << f.c << " " << f.d;
        ErwarteWurzeln(Sortiert(w, n), f.wurzeln, 1e-9);
    }
}

TEST(Kurven_LoeseQuartisch, CompletesKnownRoots)
{
    // (x+1)(x+2)x(x-3) = x^4 - 7x^2 - 6x
    for (int bekannt = 1; bekannt <= 3; ++bekannt) {
        // Only the first bekannt entries count as known: 3, then also -1, then also 0. With three
        // known, the fourth must be -2, as the sum is 0. The array is rebuilt in each pass because
        // the call writes into it.
        double w[4] = {3.0, -1.0, 0.0, 0.0};
        int n = bekannt;
        LoeseQuartisch(1, -7, -6, 0, n, w);
        ASSERT_EQ(n, 4) << bekannt;
        ErwarteWurzeln(Sortiert(w, 4), {-2, -1, 0, 3}, 1e-9);
    }
}

TEST(Kurven_Kubikwurzel, MatchesKnownValues)
{
    struct Fall {
        double x, wurzel;
    };
    Fall const faelle[] = {
        {0.0, 0.0},     {1.0, 1.0},
        {-1.0, -1.0},   {-27.0, -3.0},
        {8.0, 2.0},     {1e-30, 1e-10},
        {1e300, 1e100}, {126.0, 5.0132979349645845},
        {0.125, 0.5},   {-3e-200, -std::cbrt(3e-200)},
    };
    // The tolerance is relative, which covers magnitudes from 1e-200 to 1e300. For x = 0 it is 0,
    // so that result must be exact.
    for (Fall const& f : faelle)
        EXPECT_NEAR(Kubikwurzel(f.x), f.wurzel, 4e-15 * std::fabs(f.wurzel)) << f.x;
}

TEST(Kurven_Kubikwurzel, NonFiniteInputReturnsAtOnce)
{
    double const unendlich = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Kubikwurzel(unendlich), unendlich);
    EXPECT_EQ(Kubikwurzel(-unendlich), -unendlich);
    // NaN compares unequal even to itself, so it needs its own check.
    EXPECT_TRUE(std::isnan(Kubikwurzel(std::nan(""))));
}

namespace {

double Eins(double, void*)
{
    return 1.0;
}
// Counts its calls through the context pointer, which the integration hands on to the integrand
// unchanged.
double Null(double, void* zaehler)
{
    ++*static_cast<int*>(zaehler);
    return 0.0;
}
double Quadrat(double t, void*)
{
    return t * t;
}
double Kosinus(double t, void*)
{
    return std::cos(t);
}

} // namespace

TEST(Kurven_IntegriereNachPatterson, IntegratesSmoothFunctions)
{
    // The error starts at 1.0, so the bound below can only hold if the call has written it.
    double e = 0.0, fehler = 1.0;
    IntegriereNachPatterson(-1, 1, Eins, 1e-15, nullptr, e, fehler);
    EXPECT_DOUBLE_EQ(e, 2.0);
    EXPECT_LE(fehler, 1e-15);
    // Swapped limits change the sign of the integral.
    IntegriereNachPatterson(1, -1, Eins, 1e-15, nullptr, e, fehler);
    EXPECT_DOUBLE_EQ(e, -2.0);
    // The integral of t² from 0 to 3 is 27 / 3.
    IntegriereNachPatterson(0, 3, Quadrat, 1e-15, nullptr, e, fehler);
    EXPECT_NEAR(e, 9.0, 1e-13);
    IntegriereNachPatterson(0, std::numbers::pi / 2, Kosinus, 1e-15, nullptr, e, fehler);
    EXPECT_NEAR(e, 1.0, 1e-14);
}

TEST(Kurven_IntegriereNachPatterson, ZeroIntegrandRunsAllRulesOnce)
{
    int aufrufe = 0;
    // The result starts at 1.0 to show that the 0.0 comes from the call.
    double e = 1.0, fehler = 0.0;
    IntegriereNachPatterson(0, 1, Null, 1e-15, &aufrufe, e, fehler);
    EXPECT_EQ(e, 0.0);
    // The Patterson rules are nested, each reusing the nodes of the one before. 127 calls
    // therefore mean that the rules ran up to the one with 127 nodes and that no node was
    // evaluated twice.
    EXPECT_EQ(aufrufe, 127);
}
