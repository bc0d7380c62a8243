/*
 * Checks Menge<T> for whichever element kinds an including test instantiates, as a
 * type-parameterized GoogleTest suite. Each test fills its own sets through W<T> and compares the
 * walk over them with Erwartet<T>, so the tests share no state and may run in any order. They fix
 * a set that keeps ascending order, reports whether an insert was new, and refuses steps beyond
 * either end with an exception.
 */
#pragma once
// The table of Menge<T> over the element kinds, through the kernel's set tables:
// order, uniqueness and the ends of a set. MengeTest.cpp and MengeObjekteTest.cpp
// run it over parts of the kinds, so that they compile in parallel.

#include "support/AggregatProbe.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace AggregatTest {

using namespace Verdil;

template <class T>
class MengeTyp : public ::testing::Test {
protected:
    // Repeated indices collapse into one element, so the size can be smaller than the number of
    // indices given.
    static Menge<T> Aus(std::vector<int> const& indizes)
    {
        Menge<T> menge;
        for (int i : indizes)
            menge.insert(W<T>(i));
        return menge;
    }
};

TYPED_TEST_SUITE_P(MengeTyp);

TYPED_TEST_P(MengeTyp, NewSetIsEmpty)
{
    using T = TypeParam;
    Menge<T> leer;
    EXPECT_TRUE(leer.empty());
    EXPECT_EQ(leer.size(), 0u);
    EXPECT_TRUE(leer.begin() == leer.end());
    Menge<T> const& konstant = leer;
    EXPECT_TRUE(konstant.begin() == konstant.end());
}

TYPED_TEST_P(MengeTyp, KeepsEachValueOnceInAscendingOrder)
{
    using T = TypeParam;
    Menge<T> menge;
    auto erstes = menge.insert(W<T>(5));
    EXPECT_TRUE(erstes.second);
    // The second insert of 5 changes nothing: its flag is false and its position is that of the
    // element already there.
    auto zweites = menge.insert(W<T>(5));
    EXPECT_FALSE(zweites.second);
    EXPECT_EQ(*erstes.first, W<T>(5));
    EXPECT_EQ(*zweites.first, W<T>(5));
    EXPECT_TRUE(erstes.first == zweites.first);

    menge.insert(W<T>(3));
    menge.insert(W<T>(1));
    menge.insert(W<T>(2));
    EXPECT_EQ(menge.size(), 4u);
    // Inserted as 5, 3, 1, 2 and walked as 1, 2, 3, 5. This holds only where W<T>(i) grows with i
    // in the set's order, which each element kind has to fulfil.
    EXPECT_EQ(Vorwaerts(menge), Erwartet<T>({1, 2, 3, 5}));
    EXPECT_EQ(Rueckwaerts(menge), Erwartet<T>({5, 3, 2, 1}));
}

TYPED_TEST_P(MengeTyp, FindAnswersTheElementOrTheEnd)
{
    using T = TypeParam;
    Menge<T> menge = this->Aus({1, 2, 3});
    EXPECT_EQ(*menge.find(W<T>(2)), W<T>(2));
    EXPECT_TRUE(menge.find(W<T>(7)) == menge.end());
    // The const set goes through the const overload of find, which has to give the same answers.
    Menge<T> const& konstant = menge;
    EXPECT_TRUE(konstant.find(W<T>(7)) == konstant.end());
    EXPECT_EQ(*konstant.find(W<T>(3)), W<T>(3));
}

TYPED_TEST_P(MengeTyp, EraseByValueCountsWhatItRemoved)
{
    using T = TypeParam;
    Menge<T> menge = this->Aus({1, 2, 3});
    EXPECT_EQ(menge.erase(W<T>(2)), 1u);
    // The value is gone by now, so the count is 0 and no exception is raised.
    EXPECT_EQ(menge.erase(W<T>(2)), 0u);
    EXPECT_EQ(Vorwaerts(menge), Erwartet<T>({1, 3}));
}

TYPED_TEST_P(MengeTyp, EraseByPositionAnswersTheNextElementOrTheEnd)
{
    using T = TypeParam;
    Menge<T> menge = this->Aus({1, 2, 3});
    // Erasing 1 from {1, 2, 3} answers the position of 2. Erasing the last element, 3, then
    // answers the end and leaves {2}.
    EXPECT_EQ(*menge.erase(menge.begin()), W<T>(2));
    typename Menge<T>::iterator letzte = menge.end();
    --letzte;
    EXPECT_TRUE(menge.erase(letzte) == menge.end());
    EXPECT_EQ(Vorwaerts(menge), Erwartet<T>({2}));
}

TYPED_TEST_P(MengeTyp, EraseOfTheEndIsOutOfRangeAndChangesNothing)
{
    using T = TypeParam;
    Menge<T> menge = this->Aus({1, 2});
    try {
        menge.erase(menge.end());
        // Reached only if the call returns normally; FAIL then leaves the test at once.
        FAIL() << "erase(end()) must be refused";
    } catch (std::out_of_range const& fehler) {
        // The text is compared in full, so callers that depend on this exact message are covered
        // too.
        EXPECT_STREQ(fehler.what(), "invalid map/set<T> iterator");
    }
    EXPECT_EQ(Vorwaerts(menge), Erwartet<T>({1, 2}));
}

TYPED_TEST_P(MengeTyp, PositionsOfAnotherSetAndUnsetOnesAreRefused)
{
    using T = TypeParam;
    Menge<T> menge = this->Aus({1, 2});
    Menge<T> andere = this->Aus({1});
    // The other set holds an equal 1, yet the call must refuse: a position counts by the set it
    // belongs to, not by the value it stands on.
    ErwarteAusnahme([&] { menge.erase(andere.begin()); }, "FehlerEntfernen", at_IndexFalsch);
    ErwarteUnbelegt([&] { menge.erase(typename Menge<T>::iterator()); });
    EXPECT_EQ(menge.size(), 2u);
    EXPECT_EQ(andere.size(), 1u);
}

TYPED_TEST_P(MengeTyp, StepsStopAtBothEndsAndTheEndIsNotRead)
{
    using T = TypeParam;
    Menge<T> menge = this->Aus({1, 2});
    typename Menge<T>::iterator ende = menge.end();
    ErwarteAusnahme([&] { *ende; }, "EndeErreicht", at_AmEnde);
    ErwarteAusnahme([&] { ++ende; }, "FehlerBewegen", at_AmEnde);
    // The refused step must leave the position at the end, still usable.
    EXPECT_TRUE(ende == menge.end());
    typename Menge<T>::const_iterator anfang = menge.begin();
    // Stepping back from the first element is refused as well, and the check below shows that the
    // position still reads 1.
    ErwarteAusnahme([&] { anfang--; }, "FehlerBewegen", at_AmEnde);
    EXPECT_EQ(*anfang, W<T>(1));

    Menge<T> leer;
    typename Menge<T>::iterator leeresEnde = leer.end();
    // In an empty set the end is also the beginning, so the step back that works in a filled set
    // has nowhere to go.
    ErwarteAusnahme([&] { --leeresEnde; }, "FehlerBewegen", at_AmEnde);
}

TYPED_TEST_P(MengeTyp, CopiesAndAssignmentsAreIndependent)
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
        // The copy ends with this block. The comparison after it shows that the source holds
        // elements of its own and not those of the copy.
        quelle = kopie;
    }
    EXPECT_EQ(Vorwaerts(quelle), Erwartet<T>({1, 2, 3}));
    Menge<T>& selbst = quelle;
    typename Menge<T>::iterator erstes = quelle.begin();
    // The position taken before must still read 1, so assigning a set to itself may not rebuild
    // its elements.
    quelle = selbst;
    EXPECT_EQ(*erstes, W<T>(1));
}

TYPED_TEST_P(MengeTyp, ClearEmptiesAndTheSetCanBeFilledAgain)
{
    using T = TypeParam;
    Menge<T> menge = this->Aus({1, 2, 3});
    menge.clear();
    EXPECT_TRUE(menge.empty());
    menge.insert(W<T>(4));
    EXPECT_EQ(Vorwaerts(menge), Erwartet<T>({4}));
}

TYPED_TEST_P(MengeTyp, RangeAndHintedInsertsTakeOnlyNewValues)
{
    using T = TypeParam;
    Menge<T> menge = this->Aus({2, 4});
    Menge<T> quelle = this->Aus({1, 2, 3});
    typename Menge<T>::iterator von = quelle.begin(), bis = quelle.end();
    // The call moves von itself up to bis, as the next line shows, so a caller cannot use it again
    // as the start of the range. Of {1, 2, 3}, the values 1 and 3 are new to {2, 4}.
    menge.insert(von, bis);
    EXPECT_TRUE(von == bis);
    EXPECT_EQ(Vorwaerts(menge), Erwartet<T>({1, 2, 3, 4}));

    Menge<T> const& konstant = quelle;
    typename Menge<T>::const_iterator cvon = konstant.begin(), cbis = konstant.begin();
    // Both positions are the beginning, so the range is empty and the size stays 4.
    menge.insert(cvon, cbis);
    EXPECT_EQ(menge.size(), 4u);

    EXPECT_EQ(*menge.insert(menge.end(), W<T>(7)), W<T>(7));
    // An unset position is accepted as a hint, although erase refuses one. The value 7 is already
    // there, so its element is answered and nothing is added.
    EXPECT_EQ(*menge.insert(typename Menge<T>::const_iterator(), W<T>(7)), W<T>(7));
    EXPECT_EQ(Vorwaerts(menge), Erwartet<T>({1, 2, 3, 4, 7}));
}

// The insert without a position keeps the same elements in the same order as
// the one with, and answers the same flag.
TYPED_TEST_P(MengeTyp, AddWithoutPositionTakesWhatInsertTakes)
{
    using T = TypeParam;
    Menge<T> mitPosition, ohne;
    // The flags come out as true, true, false, true, false, true, false, which makes the four
    // elements checked below.
    for (int i : {5, 3, 5, 1, 3, 2, 1}) {
        bool const eingefuegt = mitPosition.insert(W<T>(i)).second;
        EXPECT_EQ(ohne.FuegeHinzu(W<T>(i)), eingefuegt) << i;
    }
    EXPECT_EQ(ohne.size(), 4u);
    EXPECT_EQ(Vorwaerts(ohne), Vorwaerts(mitPosition));
}

// A test added above must be entered here too, since GoogleTest reports one that is defined but
// not registered.
REGISTER_TYPED_TEST_SUITE_P(MengeTyp, NewSetIsEmpty, KeepsEachValueOnceInAscendingOrder,
                            FindAnswersTheElementOrTheEnd, EraseByValueCountsWhatItRemoved,
                            EraseByPositionAnswersTheNextElementOrTheEnd,
                            EraseOfTheEndIsOutOfRangeAndChangesNothing,
                            PositionsOfAnotherSetAndUnsetOnesAreRefused,
                            StepsStopAtBothEndsAndTheEndIsNotRead, CopiesAndAssignmentsAreIndependent,
                            ClearEmptiesAndTheSetCanBeFilledAgain, RangeAndHintedInsertsTakeOnlyNewValues,
                            AddWithoutPositionTakesWhatInsertTakes);

} // namespace AggregatTest
