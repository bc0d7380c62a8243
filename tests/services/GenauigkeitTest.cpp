// Precision bounds, their refusals and reports, and rounding to decimal places.
#include "Genauigkeit.h"
#include "support/Mithoerer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Verdil;

namespace {

// Puts both bounds back after each test.
class Genauigkeit : public MitMithoerer {
protected:
    void TearDown() override
    {
        // Written directly and not through the setters, so no further report is raised. Each bound
        // and its number of decimal places belong together and must be changed as a pair, here
        // 1e-8 with 9 and 0.01 with 3.
        g_dGenauigkeitsschranke = 1e-8;
        g_nNachkommastellen = 9;
        g_dGenauigkeitKoordinaten = 0.01;
        g_nNachkommastellenKoordinaten = 3;
        MitMithoerer::TearDown();
    }
};

} // namespace

TEST_F(Genauigkeit, DefaultsAreSetAtLoad)
{
    EXPECT_EQ(ErfrageGenauigkeitsschranke(), 1e-8);
    EXPECT_EQ(g_nNachkommastellen, 9);
    EXPECT_EQ(ErfrageGenauigkeitKoordinaten(), 0.01);
    EXPECT_EQ(g_nNachkommastellenKoordinaten, 3);
}

TEST_F(Genauigkeit, ValueBoundAcceptsItsRangeAndSetsDecimalPlaces)
{
    struct Fall {
        double schranke;
        int stellen;
    };
    // The places are the negative decimal logarithm of the bound, rounded up, plus one: 1e-8 gives
    // 8 + 1 = 9, and 5e-9 gives 8.3, rounded up to 9, plus 1 = 10. The first two cases are the
    // ends of the range, which are still accepted.
    for (Fall f : {Fall{1e-15, 16}, Fall{1e-5, 6}, Fall{1e-10, 11}, Fall{5e-9, 10}, Fall{1e-8, 9}}) {
        double alt = ErfrageGenauigkeitsschranke();
        // The setter returns the bound that was in force before the call.
        EXPECT_EQ(SetzeGenauigkeitsschranke(f.schranke), alt);
        EXPECT_EQ(ErfrageGenauigkeitsschranke(), f.schranke);
        EXPECT_EQ(g_nNachkommastellen, f.stellen) << f.schranke;
    }
}

TEST_F(Genauigkeit, ValueBoundRefusesOutsideItsRangeAndKeepsTheOld)
{
    SetzeGenauigkeitsschranke(1e-10);
    // NaN needs its own case because every ordered comparison with it is false, so a test for "too
    // small or too large" alone would not catch it.
    for (double p : {2e-5, 1e-16, 0.0, -1e-8, std::numeric_limits<double>::quiet_NaN(),
                     std::numeric_limits<double>::infinity()}) {
        // After a refusal the returned value is also the one that stays in force.
        EXPECT_EQ(SetzeGenauigkeitsschranke(p), 1e-10) << p;
        EXPECT_EQ(ErfrageGenauigkeitsschranke(), 1e-10);
        EXPECT_EQ(g_nNachkommastellen, 11);
    }
}

TEST_F(Genauigkeit, CoordinateBoundAcceptsUpToOne)
{
    // Each expected return value is the bound set by the step before: 0.01, 0.001, 1.0, then 0.5.
    // From there 1.5 and 1e-16 are refused, so 0.5 and its 2 places remain.
    EXPECT_EQ(SetzeGenauigkeitKoordinaten(0.001), 0.01);
    EXPECT_EQ(g_nNachkommastellenKoordinaten, 4);
    EXPECT_EQ(SetzeGenauigkeitKoordinaten(1.0), 0.001);
    EXPECT_EQ(g_nNachkommastellenKoordinaten, 1);
    EXPECT_EQ(SetzeGenauigkeitKoordinaten(0.5), 1.0);
    EXPECT_EQ(g_nNachkommastellenKoordinaten, 2);
    EXPECT_EQ(SetzeGenauigkeitKoordinaten(1.5), 0.5);
    EXPECT_EQ(ErfrageGenauigkeitKoordinaten(), 0.5);
    EXPECT_EQ(SetzeGenauigkeitKoordinaten(1e-16), 0.5);
    EXPECT_EQ(g_nNachkommastellenKoordinaten, 2);
}

TEST_F(Genauigkeit, ChangesAndRefusalsAreReportedAtInformationLevel)
{
    SetzeGenauigkeitsschranke(1e-10);
    SetzeGenauigkeitsschranke(2e-5);
    SetzeGenauigkeitKoordinaten(0.001);
    SetzeGenauigkeitKoordinaten(1.5);
    // Two accepted and two refused calls make four reports. The assertion stops the test here if
    // there are fewer, because the lines below index up to m[3].
    ASSERT_EQ(hoerer->meldungen.size(), 4u);
    auto const& m = hoerer->meldungen;
    EXPECT_EQ(m[0].nummer, 400004);
    EXPECT_EQ(m[0].text,
              "Die Genauigkeitsschranke fuer Vergleiche von Gleitkommazahlen 1e-08 "
              "wird veraendert in 1e-10");
    EXPECT_EQ(m[1].nummer, 400003);
    // The two blanks before "wird" belong to the expected text.
    EXPECT_EQ(m[1].text,
              "Die Genauigkeitsschranke 2e-05 fuer Vergleiche von Gleitkommazahlen  "
              "wird nicht unterstuetzt. Erlaubt ist minimal 1e-15 und maximal 1e-05. "
              "Die Schranke verbleibt bei 1e-10");
    EXPECT_EQ(m[2].nummer, 400004);
    EXPECT_EQ(m[2].text,
              "Die Genauigkeitsschranke fuer Vergleiche von Koordinaten 0.01 "
              "wird veraendert in 0.001");
    EXPECT_EQ(m[3].nummer, 400003);
    EXPECT_EQ(m[3].text,
              "Die Genauigkeitsschranke 1.5 fuer Vergleiche von Koordinaten  "
              "wird nicht unterstuetzt. Erlaubt ist minimal 1e-15 und maximal 1. "
              "Die Schranke verbleibt bei 0.001");
    for (auto const& e : m)
        EXPECT_EQ(e.typ, mt_info);
}

TEST(Runden, DoubleHalfAwayFromZero)
{
    struct Fall {
        double x;
        int n;
        double ergebnis;
    };
    double const x = 0.1234;
    // 0.125, 2.5 and their negatives are exact in binary, so they are true halves and show the
    // direction away from zero. With 16 or -1 places the value must come back unchanged.
    Fall const faelle[] = {
        {2.675, 2, 2.68}, // 267.5 exactly
        {1.005, 2, 1.0},  // just below 100.5
        {0.125, 2, 0.13},
        {2.5, 0, 3.0},
        {-2.5, 0, -3.0},
        {-0.125, 2, -0.13},
        {1.23456789, 4, 1.2346000000000001},
        {x, 16, x},
        {x, -1, x},
        {0.0, 3, 0.0},
        {1e300, 10, 1e300}, // scaled beyond 64 bits: unchanged
    };
    for (auto const& f : faelle)
        EXPECT_EQ(_round(f.x, f.n), f.ergebnis) << f.x << " " << f.n;
    // NaN is unequal to itself, so it cannot be a row of the table above.
    EXPECT_TRUE(std::isnan(_round(std::nan(""), 2)));
}

TEST(Runden, FloatKeepsItsOwnRange)
{
    EXPECT_EQ(_round(2.5f, 0), 3.0f);
    // 1.3 has no exact float form, hence the comparison with a small tolerance; results that must
    // be exact or unchanged use plain equality.
    EXPECT_FLOAT_EQ(_round(-1.25f, 1), -1.3f);
    // Nine places are too many for a float and leave the value as it is, though the double version
    // still rounds at ten.
    EXPECT_EQ(_round(0.123456789f, 9), 0.123456789f);
    EXPECT_EQ(_round(0.123456789f, -1), 0.123456789f);
    EXPECT_FLOAT_EQ(_round(1.23456f, 3), 1.235f);
    EXPECT_FLOAT_EQ(_round(1.23446f, 3), 1.234f);
}

TEST(Runden, CompareAfterRounding)
{
    EXPECT_TRUE(_compare(1.004, 1.0, 2));
    // Equal because 1.005 is stored slightly below its decimal value and rounds down to 1.0,
    // whereas 1.006 becomes 1.01.
    EXPECT_TRUE(_compare(1.005, 1.0, 2));
    EXPECT_FALSE(_compare(1.006, 1.0, 2));
    // At 20 places nothing is rounded, so the plain values are compared and the 0.004 counts.
    EXPECT_FALSE(_compare(1.004, 1.0, 20));
    EXPECT_TRUE(_compare(1.0, 1.0, 20));
    EXPECT_FALSE(_compare(std::nan(""), std::nan(""), 2));
    EXPECT_FALSE(_compare(std::nan(""), std::nan(""), 20));
    EXPECT_TRUE(_compare(1.004f, 1.0f, 2));
    EXPECT_FALSE(_compare(1.004f, 1.0f, 9));
    // A value and its rounding compare equal: it has no more decimals than asked.
    EXPECT_TRUE(_compare(12.34, _round(12.34, 2), 2));
}
