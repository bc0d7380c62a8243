// Menge<T>: the table of support/MengeTabelle.h over numbers and texts, and the
// order and equivalence of single element types, with the precision bound.
#include "AufzaehlungenKoordRefSys.h"

#include "aggregate/AggregatKern.h"
#include "support/MengeTabelle.h"

#include <algorithm>
#include <vector>

using namespace Verdil;
using namespace AggregatTest;

namespace AggregatTest {

// Runs the shared typed table over numbers and texts, then checks which values of a type a set
// merges and how it orders them. A value is rejected when it is equivalent to a stored one, and
// the stored one stays as it is. For floating-point values the equivalence depends on a global
// bound, which the tests on MengeGenauigkeit change. The last part fills two sets side by side,
// one through FuegeHinzu of the set and one through AggregatKern, and expects no difference.
INSTANTIATE_TYPED_TEST_SUITE_P(Zahlen, MengeTyp, ZahlUndTexttypen);

} // namespace AggregatTest

namespace {

class MengeGenauigkeit : public MitGenauigkeit {};

} // namespace

// --- Order and equivalence of single element types ------------------------------

TEST_F(MengeGenauigkeit, DoublesWithinTheBoundAreOneElement)
{
    Menge<double> menge;
    menge.insert(1.0);
    // The new value is 1e-9 away from 1.0 and is refused; the returned iterator leads to the
    // element already there, whose value is not replaced.
    auto nah = menge.insert(1.000000001);
    EXPECT_FALSE(nah.second);
    EXPECT_EQ(*nah.first, 1.0);
    EXPECT_TRUE(menge.insert(1.0001).second);
    EXPECT_EQ(*menge.find(1.000000005), 1.0);
    // Erasing goes by equivalence too: 5e-9 away from 1.0 is near enough to remove it, and 1.0001
    // remains.
    EXPECT_EQ(menge.erase(1.000000005), 1u);
    EXPECT_EQ(menge.size(), 1u);

    // The bound is read at every call.
    g_dGenauigkeitsschranke = 1e-3;
    // 1.0002 is 1e-4 away from the remaining 1.0001: a separate element under the starting bound,
    // the same one under 1e-3.
    EXPECT_FALSE(menge.insert(1.0002).second);
}

TEST_F(MengeGenauigkeit, FloatDifferencesAreTakenInSinglePrecision)
{
    g_dGenauigkeitsschranke = 1e-6;
    Menge<float> menge;
    menge.insert(1.0f);
    // One float step above 1 is about 1.19e-7: within the bound.
    EXPECT_FALSE(menge.insert(std::nextafter(1.0f, 2.0f)).second);
    // About 1e-5 above 1, ten times the bound, hence a second element.
    EXPECT_TRUE(menge.insert(1.00001f).second);
    EXPECT_EQ(menge.size(), 2u);
}

TEST(Menge, ANaNOrdersLastAndDoesNotSwallowLaterValues)
{
    double const nan = std::numeric_limits<double>::quiet_NaN();
    Menge<double> menge;
    // The NaN goes in first on purpose. With the plain < every comparison with it is false, so it
    // would be equivalent to every number and the three inserts below would be refused.
    EXPECT_TRUE(menge.insert(nan).second);
    for (double wert : {3.0, 1.0, 2.0})
        EXPECT_TRUE(menge.insert(wert).second) << wert;
    EXPECT_FALSE(menge.insert(nan).second);
    EXPECT_EQ(menge.size(), 4u);

    std::vector<double> inhalt;
    for (Menge<double>::iterator it = menge.begin(), ende = menge.end(); it != ende; ++it)
        inhalt.push_back(*it);
    ASSERT_EQ(inhalt.size(), 4u);
    // The expected order is 1, 2, 3, NaN; the last needs isnan because a NaN never compares equal.
    EXPECT_EQ(inhalt[0], 1.0);
    EXPECT_EQ(inhalt[2], 3.0);
    EXPECT_TRUE(std::isnan(inhalt[3]));
    EXPECT_TRUE(menge.find(2.0) != menge.end());

    Menge<float> floats;
    floats.insert(std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(floats.insert(0.5f).second);
}

TEST(Menge, InfinitiesAreSingleElements)
{
    double const unendlich = std::numeric_limits<double>::infinity();
    Menge<double> menge;
    menge.insert(unendlich);
    // The difference of two equal infinities is NaN and not 0, but neither is less than the other,
    // so the second one is refused.
    EXPECT_FALSE(menge.insert(unendlich).second);
    EXPECT_TRUE(menge.insert(-unendlich).second);
    EXPECT_TRUE(menge.insert(0.0).second);
    EXPECT_EQ(*menge.begin(), -unendlich);
}

TEST(Menge, ObjectsAreOrderedByNumberWithNullFirst)
{
    Menge<Probeobjekt*> menge;
    // The insertion order 9, 4, 6 differs from the number order 4, 6, 9 that is expected below.
    for (int i : {9, 4, 6})
        menge.insert(GibProbeobjekt(i));
    EXPECT_TRUE(menge.insert(nullptr).second);
    // Null is an ordinary element here: accepted once, then refused as a duplicate.
    EXPECT_FALSE(menge.insert(nullptr).second);

    std::vector<Probeobjekt*> inhalt;
    for (Menge<Probeobjekt*>::iterator it = menge.begin(), ende = menge.end(); it != ende; ++it)
        inhalt.push_back(*it);
    std::vector<Probeobjekt*> const erwartet = {nullptr, GibProbeobjekt(4), GibProbeobjekt(6),
                                                GibProbeobjekt(9)};
    EXPECT_EQ(inhalt, erwartet);
}

TEST(Menge, ObjectAtArrowIsTheStoredPointer)
{
    Menge<Probeobjekt*> menge;
    menge.insert(GibProbeobjekt(1));
    Menge<Probeobjekt*>::iterator it = menge.begin();
    // The element is itself a pointer, so the arrow yields the address of the stored pointer, one
    // level above the object.
    Probeobjekt* const* gespeichert = it.operator->();
    EXPECT_EQ(*gespeichert, GibProbeobjekt(1));
}

TEST(Menge, TextsAreOrderedByTheirCharactersAndCopiedOut)
{
    Menge<Text> menge;
    for (char const* wort : {"b", "a", "c", "a"})
        menge.insert(Text(wort));
    EXPECT_EQ(menge.size(), 3u);
    EXPECT_EQ(*menge.begin(), Text("a"));
    Menge<Text>::const_iterator it = menge.begin();
    // The iterator hands out a copy, so appending to it cannot change the stored key and with it
    // the order of the set.
    Text kopie = *it;
    kopie += Text("x");
    EXPECT_EQ(*it.operator->(), Text("a"));
}

TEST(Menge, ADateWithoutTimeAndTheSameDateWithTimeAreOneElement)
{
    Menge<Datum> menge;
    EXPECT_TRUE(menge.insert(Datum::Gib(2020, 5, 1)).second);
    // Noon on the same day is equivalent to the day without a time. The first date stays, so the
    // element still has no time afterwards.
    EXPECT_FALSE(menge.insert(Datum::Gib(2020, 5, 1, 12, 0, 0, 0)).second);
    EXPECT_FALSE((*menge.begin()).HatUhrzeit());
    EXPECT_TRUE(menge.insert(Datum::Gib(2020, 5, 2)).second);
}

TEST(Menge, CoordinatesOrderByTheirPositionOnly)
{
    Menge<Koordinate> menge;
    // The first value decides before the second: (1.0, 5.0) comes before (2.0, 1.0) although it is
    // inserted later.
    menge.insert(Koordinate::Gib(2.0, 1.0, 0.0f, krs_ETRS89_UTM32, krs_DHHN92_NH));
    menge.insert(Koordinate::Gib(1.0, 5.0, 0.0f, krs_ETRS89_UTM32, krs_DHHN92_NH));
    // Another system at the same place is the same element of the set.
    EXPECT_FALSE(menge.insert(Koordinate::Gib(2.0, 1.0, 0.0f, krs_ETRS89_UTM33, krs_DHHN92_NH)).second);
    EXPECT_EQ(menge.size(), 2u);
    EXPECT_EQ(*menge.begin(), Koordinate::Gib(1.0, 5.0, 0.0f, krs_ETRS89_UTM32, krs_DHHN92_NH));
}

// The kernel's direct add (a reader filling its own set) against the table's:
// the same answers, the same elements in the same order, whatever the order
// of the values.
namespace {

// Adds the same values in both ways and compares the answer of each single insert, so that a
// difference shows at the value that causes it, and then the finished sets.
template <class T>
void DirektWieTabelle(std::vector<T> const& werte)
{
    Menge<T> tabelle;
    Menge<T> direkt;
    for (T const& wert : werte) {
        bool const erwartet = tabelle.FuegeHinzu(wert);
        EXPECT_EQ(AggregatKern::FuegeHinzu(AggregatKern::Fuellbar(direkt), wert), erwartet);
    }
    EXPECT_EQ(direkt.size(), tabelle.size());
    // The form of std::equal with four iterators also compares the lengths and never reads past
    // the shorter range.
    EXPECT_TRUE(std::equal(AggregatKern::Von(direkt).begin(), AggregatKern::Von(direkt).end(),
                           AggregatKern::Von(tabelle).begin(), AggregatKern::Von(tabelle).end()));
}

} // namespace

TEST(Menge, TheDirectAddGivesTheTablesSet)
{
    // The rows cover the empty and the single case, ascending and descending values, and
    // duplicates both adjacent and scattered. The last row holds the two ends of int, where a
    // comparison by subtraction would overflow; the smallest is written as a difference because
    // 2147483648 does not fit an int.
    std::vector<std::vector<int>> const zahlen = {
        {},        {5},          {1, 2, 3},   {3, 2, 1},   {1, 2, 2, 3, 3}, {2, 1, 3, 1, 2},
        {0, -1, 7, 7, -1, 4}, {1, 2, 0},  {2147483647, -2147483647 - 1, 0, 2147483647},
    };
    for (auto const& folge : zahlen)
        DirektWieTabelle(folge);
    // A constant vector<bool> yields values and not references; the constant reference in the loop
    // of DirektWieTabelle binds to a temporary.
    std::vector<std::vector<bool>> const wahrheiten = {{}, {true}, {false, true}, {true, false, true}, {true, true}};
    for (auto const& folge : wahrheiten)
        DirektWieTabelle(folge);
    // Types without the hint take the table's way.
    DirektWieTabelle(std::vector<double>{1.0, 1.000000001, 0.5, 2.5, 0.5});
    DirektWieTabelle(std::vector<Text>{Text("b"), Text("a"), Text("b"), Text("c")});
}
