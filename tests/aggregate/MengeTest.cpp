// Menge<T> over the element kinds, through the kernel's set tables: order,
// uniqueness, the precision bound, and the ends of a set.
#include "support/AggregatProbe.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

using namespace Verdil;
using namespace AggregatTest;

namespace {

template <class T>
class MengeTyp : public ::testing::Test {
protected:
    static Menge<T> Aus(std::vector<int> const& indizes)
    {
        Menge<T> menge;
        for (int i : indizes)
            menge.insert(W<T>(i));
        return menge;
    }
};

using Elementtypen = ::testing::Types<int, double, Text, Datum, Koordinate, Probeobjekt*, Probeobjekt const*>;
TYPED_TEST_SUITE(MengeTyp, Elementtypen);

class MengeGenauigkeit : public MitGenauigkeit {};

} // namespace

TYPED_TEST(MengeTyp, NewSetIsEmpty)
{
    using T = TypeParam;
    Menge<T> leer;
    EXPECT_TRUE(leer.empty());
    EXPECT_EQ(leer.size(), 0u);
    EXPECT_TRUE(leer.begin() == leer.end());
    Menge<T> const& konstant = leer;
    EXPECT_TRUE(konstant.begin() == konstant.end());
}

TYPED_TEST(MengeTyp, KeepsEachValueOnceInAscendingOrder)
{
    using T = TypeParam;
    Menge<T> menge;
    auto erstes = menge.insert(W<T>(5));
    EXPECT_TRUE(erstes.second);
    auto zweites = menge.insert(W<T>(5));
    EXPECT_FALSE(zweites.second);
    EXPECT_EQ(*erstes.first, W<T>(5));
    EXPECT_EQ(*zweites.first, W<T>(5));
    EXPECT_TRUE(erstes.first == zweites.first);

    menge.insert(W<T>(3));
    menge.insert(W<T>(1));
    menge.insert(W<T>(2));
    EXPECT_EQ(menge.size(), 4u);
    EXPECT_EQ(Vorwaerts(menge), Erwartet<T>({1, 2, 3, 5}));
    EXPECT_EQ(Rueckwaerts(menge), Erwartet<T>({5, 3, 2, 1}));
}

TYPED_TEST(MengeTyp, FindAnswersTheElementOrTheEnd)
{
    using T = TypeParam;
    Menge<T> menge = this->Aus({1, 2, 3});
    EXPECT_EQ(*menge.find(W<T>(2)), W<T>(2));
    EXPECT_TRUE(menge.find(W<T>(7)) == menge.end());
    Menge<T> const& konstant = menge;
    EXPECT_TRUE(konstant.find(W<T>(7)) == konstant.end());
    EXPECT_EQ(*konstant.find(W<T>(3)), W<T>(3));
}

TYPED_TEST(MengeTyp, EraseByValueCountsWhatItRemoved)
{
    using T = TypeParam;
    Menge<T> menge = this->Aus({1, 2, 3});
    EXPECT_EQ(menge.erase(W<T>(2)), 1u);
    EXPECT_EQ(menge.erase(W<T>(2)), 0u);
    EXPECT_EQ(Vorwaerts(menge), Erwartet<T>({1, 3}));
}

TYPED_TEST(MengeTyp, EraseByPositionAnswersTheNextElementOrTheEnd)
{
    using T = TypeParam;
    Menge<T> menge = this->Aus({1, 2, 3});
    EXPECT_EQ(*menge.erase(menge.begin()), W<T>(2));
    typename Menge<T>::iterator letzte = menge.end();
    --letzte;
    EXPECT_TRUE(menge.erase(letzte) == menge.end());
    EXPECT_EQ(Vorwaerts(menge), Erwartet<T>({2}));
}

TYPED_TEST(MengeTyp, EraseOfTheEndIsOutOfRangeAndChangesNothing)
{
    using T = TypeParam;
    Menge<T> menge = this->Aus({1, 2});
    try {
        menge.erase(menge.end());
        FAIL() << "erase(end()) must be refused";
    } catch (std::out_of_range const& fehler) {
        EXPECT_STREQ(fehler.what(), "invalid map/set<T> iterator");
    }
    EXPECT_EQ(Vorwaerts(menge), Erwartet<T>({1, 2}));
}

TYPED_TEST(MengeTyp, PositionsOfAnotherSetAndUnsetOnesAreRefused)
{
    using T = TypeParam;
    Menge<T> menge = this->Aus({1, 2});
    Menge<T> andere = this->Aus({1});
    ErwarteAusnahme([&] { menge.erase(andere.begin()); }, "FehlerEntfernen", at_IndexFalsch);
    ErwarteUnbelegt([&] { menge.erase(typename Menge<T>::iterator()); });
    EXPECT_EQ(menge.size(), 2u);
    EXPECT_EQ(andere.size(), 1u);
}

TYPED_TEST(MengeTyp, StepsStopAtBothEndsAndTheEndIsNotRead)
{
    using T = TypeParam;
    Menge<T> menge = this->Aus({1, 2});
    typename Menge<T>::iterator ende = menge.end();
    ErwarteAusnahme([&] { *ende; }, "EndeErreicht", at_AmEnde);
    ErwarteAusnahme([&] { ++ende; }, "FehlerBewegen", at_AmEnde);
    EXPECT_TRUE(ende == menge.end());
    typename Menge<T>::const_iterator anfang = menge.begin();
    ErwarteAusnahme([&] { anfang--; }, "FehlerBewegen", at_AmEnde);
    EXPECT_EQ(*anfang, W<T>(1));

    Menge<T> leer;
    typename Menge<T>::iterator leeresEnde = leer.end();
    ErwarteAusnahme([&] { --leeresEnde; }, "FehlerBewegen", at_AmEnde);
}

TYPED_TEST(MengeTyp, CopiesAndAssignmentsAreIndependent)
{
    using T = TypeParam;
    Menge<T> quelle = this->Aus({1, 2});
    {
        Menge<T> kopie(quelle);
        kopie.insert(W<T>(3));
        EXPECT_EQ(quelle.size(), 2u);
        Menge<T> ziel = this->Aus({7});
        ziel = quelle;
        EXPECT_EQ(Vorwaerts(ziel), Erwartet<T>({1, 2}));
        quelle = kopie;
    }
    EXPECT_EQ(Vorwaerts(quelle), Erwartet<T>({1, 2, 3}));
    Menge<T>& selbst = quelle;
    typename Menge<T>::iterator erstes = quelle.begin();
    quelle = selbst;
    EXPECT_EQ(*erstes, W<T>(1));
}

TYPED_TEST(MengeTyp, ClearEmptiesAndTheSetCanBeFilledAgain)
{
    using T = TypeParam;
    Menge<T> menge = this->Aus({1, 2, 3});
    menge.clear();
    EXPECT_TRUE(menge.empty());
    menge.insert(W<T>(4));
    EXPECT_EQ(Vorwaerts(menge), Erwartet<T>({4}));
}

TYPED_TEST(MengeTyp, RangeAndHintedInsertsTakeOnlyNewValues)
{
    using T = TypeParam;
    Menge<T> menge = this->Aus({2, 4});
    Menge<T> quelle = this->Aus({1, 2, 3});
    typename Menge<T>::iterator von = quelle.begin(), bis = quelle.end();
    menge.insert(von, bis);
    EXPECT_TRUE(von == bis);
    EXPECT_EQ(Vorwaerts(menge), Erwartet<T>({1, 2, 3, 4}));

    Menge<T> const& konstant = quelle;
    typename Menge<T>::const_iterator cvon = konstant.begin(), cbis = konstant.begin();
    menge.insert(cvon, cbis);
    EXPECT_EQ(menge.size(), 4u);

    EXPECT_EQ(*menge.insert(menge.end(), W<T>(7)), W<T>(7));
    EXPECT_EQ(*menge.insert(typename Menge<T>::const_iterator(), W<T>(7)), W<T>(7));
    EXPECT_EQ(Vorwaerts(menge), Erwartet<T>({1, 2, 3, 4, 7}));
}

// --- Order and equivalence of single element types ------------------------------

TEST_F(MengeGenauigkeit, DoublesWithinTheBoundAreOneElement)
{
    Menge<double> menge;
    menge.insert(1.0);
    auto nah = menge.insert(1.000000001);
    EXPECT_FALSE(nah.second);
    EXPECT_EQ(*nah.first, 1.0);
    EXPECT_TRUE(menge.insert(1.0001).second);
    EXPECT_EQ(*menge.find(1.000000005), 1.0);
    EXPECT_EQ(menge.erase(1.000000005), 1u);
    EXPECT_EQ(menge.size(), 1u);

    // The bound is read at every call.
    g_dGenauigkeitsschranke = 1e-3;
    EXPECT_FALSE(menge.insert(1.0002).second);
}

TEST_F(MengeGenauigkeit, FloatDifferencesAreTakenInSinglePrecision)
{
    g_dGenauigkeitsschranke = 1e-6;
    Menge<float> menge;
    menge.insert(1.0f);
    // One float step above 1 is about 1.19e-7: within the bound.
    EXPECT_FALSE(menge.insert(std::nextafter(1.0f, 2.0f)).second);
    EXPECT_TRUE(menge.insert(1.00001f).second);
    EXPECT_EQ(menge.size(), 2u);
}

TEST(Menge, ANaNOrdersLastAndDoesNotSwallowLaterValues)
{
    double const nan = std::numeric_limits<double>::quiet_NaN();
    Menge<double> menge;
    EXPECT_TRUE(menge.insert(nan).second);
    for (double wert : {3.0, 1.0, 2.0})
        EXPECT_TRUE(menge.insert(wert).second) << wert;
    EXPECT_FALSE(menge.insert(nan).second);
    EXPECT_EQ(menge.size(), 4u);

    std::vector<double> inhalt;
    for (Menge<double>::iterator it = menge.begin(), ende = menge.end(); it != ende; ++it)
        inhalt.push_back(*it);
    ASSERT_EQ(inhalt.size(), 4u);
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
    EXPECT_FALSE(menge.insert(unendlich).second);
    EXPECT_TRUE(menge.insert(-unendlich).second);
    EXPECT_TRUE(menge.insert(0.0).second);
    EXPECT_EQ(*menge.begin(), -unendlich);
}

TEST(Menge, ObjectsAreOrderedByNumberWithNullFirst)
{
    Menge<Probeobjekt*> menge;
    for (int i : {9, 4, 6})
        menge.insert(GibProbeobjekt(i));
    EXPECT_TRUE(menge.insert(nullptr).second);
    EXPECT_FALSE(menge.insert(nullptr).second);

    std::vector<Probeobjekt*> inhalt;
    for (Menge<Probeobjekt*>::iterator it = menge.begin(), ende = menge.end(); it != ende; ++it)
        inhalt.push_back(*it);
    std::vector<Probeobjekt*> const erwartet = {nullptr, GibProbeobjekt(4), GibProbeobjekt(6), GibProbeobjekt(9)};
    EXPECT_EQ(inhalt, erwartet);
}

TEST(Menge, ObjectAtArrowIsTheStoredPointer)
{
    Menge<Probeobjekt*> menge;
    menge.insert(GibProbeobjekt(1));
    Menge<Probeobjekt*>::iterator it = menge.begin();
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
    Text kopie = *it;
    kopie += Text("x");
    EXPECT_EQ(*it.operator->(), Text("a"));
}

TEST(Menge, ADateWithoutTimeAndTheSameDateWithTimeAreOneElement)
{
    Menge<Datum> menge;
    EXPECT_TRUE(menge.insert(Datum::Gib(2020, 5, 1)).second);
    EXPECT_FALSE(menge.insert(Datum::Gib(2020, 5, 1, 12, 0, 0, 0)).second);
    EXPECT_FALSE((*menge.begin()).HatUhrzeit());
    EXPECT_TRUE(menge.insert(Datum::Gib(2020, 5, 2)).second);
}

TEST(Menge, CoordinatesOrderByTheirPositionOnly)
{
    Menge<Koordinate> menge;
    menge.insert(Koordinate::Gib(2.0, 1.0, 0.0f, krs_ETRS89_UTM32, krs_DHHN92_NH));
    menge.insert(Koordinate::Gib(1.0, 5.0, 0.0f, krs_ETRS89_UTM32, krs_DHHN92_NH));
    // Another system at the same place is the same element of the set.
    EXPECT_FALSE(menge.insert(Koordinate::Gib(2.0, 1.0, 0.0f, krs_ETRS89_UTM33, krs_DHHN92_NH)).second);
    EXPECT_EQ(menge.size(), 2u);
    EXPECT_EQ(*menge.begin(), Koordinate::Gib(1.0, 5.0, 0.0f, krs_ETRS89_UTM32, krs_DHHN92_NH));
}
