// Element comparison: the tolerance of floating-point values, the place of NaN
// and of null pointers in the set order, and the plain orders of the other types.
#include "support/AggregatProbe.h"

#include "AufzaehlungenKoordRefSys.h"

#include <cmath>
#include <limits>

using namespace Verdil;
using namespace AggregatTest;

namespace {

// Checks Aggregat::equal, Aggregat::less and the set predicate valcmp for one kind of element
// after another. The cases on this fixture depend on the precision bound, and one of them
// overwrites g_dGenauigkeitsschranke; the plain TEST cases compare integers, codes, texts and
// object pointers, which have no tolerance. The two functions answer different questions: a set
// treats two values as one element when neither is less, even where equal says false, as for two
// NaNs.
class AggregatVergleichDouble : public MitGenauigkeit {};

double const kNaN = std::numeric_limits<double>::quiet_NaN();
double const kUnendlich = std::numeric_limits<double>::infinity();

} // namespace

TEST_F(AggregatVergleichDouble, ValuesWithinTheBoundAreEqualAndNeitherIsLess)
{
    // Each row is asked three ways: equal(a, b), less(a, b) and less(b, a). Both directions are
    // needed because one false answer from less does not tell "greater" from "equivalent".
    struct Fall {
        double a, b;
        bool gleich, kleiner, groesser;
    };
    // The second and third rows enclose the starting bound: a difference of 5e-9 still counts as
    // equal, 2e-8 no longer does. Infinity minus infinity is NaN, so two equal infinities have no
    // difference that could lie within a bound; they are not equal, yet neither is less.
    Fall const faelle[] = {
        {1.0, 1.0, true, false, false},
        {1.0, 1.0 + 5e-9, true, false, false},
        {1.0, 1.0 + 2e-8, false, true, false},
        {-3.0, 2.0, false, true, false},
        {0.0, -0.0, true, false, false},
        {1.0, kNaN, false, true, false},   // a NaN comes after every number
        {kNaN, kNaN, false, false, false}, // and is one element with another NaN
        {kUnendlich, kUnendlich, false, false, false},
        {-kUnendlich, 0.0, false, true, false},
        {0.0, kUnendlich, false, true, false},
    };
    for (Fall const& f : faelle) {
        EXPECT_EQ(Aggregat::equal(f.a, f.b), f.gleich) << f.a << " " << f.b;
        EXPECT_EQ(Aggregat::less(f.a, f.b), f.kleiner) << f.a << " < " << f.b;
        EXPECT_EQ(Aggregat::less(f.b, f.a), f.groesser) << f.b << " < " << f.a;
    }
}

TEST_F(AggregatVergleichDouble, EquivalenceWithinTheBoundIsNotTransitive)
{
    // With bound e, 0 and 0.6e are equal, 0.6e and 1.2e are equal, but 0 and 1.2e lie 1.2e apart
    // and are ordered. What a set keeps therefore depends on the order of insertion: 0.6e first
    // shuts out both others, while 0 first leaves room for 1.2e.
    double const e = ErfrageGenauigkeitsschranke();
    EXPECT_TRUE(Aggregat::equal(0.0, 0.6 * e));
    EXPECT_TRUE(Aggregat::equal(0.6 * e, 1.2 * e));
    EXPECT_FALSE(Aggregat::equal(0.0, 1.2 * e));
    EXPECT_TRUE(Aggregat::less(0.0, 1.2 * e));
}

TEST_F(AggregatVergleichDouble, FloatsCompareTheirSinglePrecisionDifference)
{
    // One float step above 1 is about 1.19e-7, so the bound is widened to 1e-6 to take it in;
    // 1.00001f is about 1e-5 away and stays outside.
    g_dGenauigkeitsschranke = 1e-6;
    float const eins = 1.0f;
    float const schritt = std::nextafter(eins, 2.0f);
    EXPECT_TRUE(Aggregat::equal(eins, schritt));
    EXPECT_FALSE(Aggregat::less(eins, schritt));
    EXPECT_TRUE(Aggregat::less(eins, 1.00001f));
    float const nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(Aggregat::equal(nan, nan));
    EXPECT_TRUE(Aggregat::less(eins, nan));
    EXPECT_FALSE(Aggregat::less(nan, eins));
}

TEST(AggregatVergleich, IntegersBooleansAndCodesByValue)
{
    EXPECT_TRUE(Aggregat::less(-1, 0));
    EXPECT_FALSE(Aggregat::less(0, -1));
    // As a signed 64-bit number this bit pattern would be negative and come before 0, so the check
    // proves an unsigned comparison.
    EXPECT_TRUE(Aggregat::less(0ull, 1ull << 63));
    EXPECT_TRUE(Aggregat::equal(1ull << 63, 1ull << 63));
    EXPECT_TRUE(Aggregat::less(false, true));
    EXPECT_FALSE(Aggregat::less(true, false));
    EXPECT_FALSE(Aggregat::less(true, true));
    EXPECT_FALSE(Aggregat::less(false, false));
    EXPECT_TRUE(Aggregat::less(krs_ETRS89_LatLon, krs_ETRS89_UTM32));
    EXPECT_TRUE(Aggregat::equal(krs_ETRS89_UTM32, krs_ETRS89_UTM32));
}

TEST(AggregatVergleich, TextsByTheirOwnOperators)
{
    EXPECT_TRUE(Aggregat::equal(Text("abc"), Text("abc")));
    EXPECT_TRUE(Aggregat::less(Text("abc"), Text("abd")));
    EXPECT_FALSE(Aggregat::less(Text("b"), Text("a")));
    // Upper case comes before lower case: the order distinguishes the two.
    EXPECT_TRUE(valcmp<Text>()(Text("A"), Text("a")));
}

TEST(AggregatVergleich, ObjectsByIdentityAndObjectNumberWithNullFirst)
{
    Probeobjekt* frueh = GibProbeobjekt(10);
    Probeobjekt* spaet = GibProbeobjekt(11);
    // The order checks below rest on this precondition; without it they would say nothing about
    // object numbers.
    ASSERT_LT(frueh->GibIdentifizierer(), spaet->GibIdentifizierer());

    EXPECT_TRUE(AggregatVergleich<Probeobjekt*>::equal(frueh, frueh));
    EXPECT_FALSE(AggregatVergleich<Probeobjekt*>::equal(frueh, spaet));
    EXPECT_TRUE(AggregatVergleich<Probeobjekt*>::equal(nullptr, nullptr));
    EXPECT_TRUE(valcmp<Probeobjekt*>()(frueh, spaet));
    EXPECT_FALSE(valcmp<Probeobjekt*>()(spaet, frueh));
    EXPECT_TRUE(valcmp<Probeobjekt const*>()(nullptr, frueh));
    EXPECT_FALSE(valcmp<Probeobjekt const*>()(frueh, nullptr));
    // Null is not less than itself, so a set can hold it only once.
    EXPECT_FALSE(valcmp<Probeobjekt const*>()(nullptr, nullptr));
}

TEST(AggregatVergleich, TwoObjectsWithEqualContentsStayTwoElements)
{
    Probeobjekt* a = GibProbeobjekt(12);
    Probeobjekt* b = GibProbeobjekt(13);
    Menge<Probeobjekt*> menge;
    // The later object goes in first, so finding a at the front shows the order of object numbers
    // and not that of insertion.
    menge.insert(b);
    menge.insert(a);
    EXPECT_EQ(menge.size(), 2u);
    EXPECT_EQ(*menge.begin(), a);
}
