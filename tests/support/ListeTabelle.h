/*
 * Checks Liste<T> for whichever element kinds an including test instantiates, as a
 * type-parameterized GoogleTest suite. Each test builds its own list from small indices, which
 * W<T> turns into values of the kind, and compares the walk over it with Erwartet<T>. The tests
 * share no state and need no order. Together they fix a ring-shaped list: stepping past the end
 * position arrives at the first element, while reading the end or using a position of another list
 * raises an exception.
 */
#pragma once
// The table of Liste<T> over the element kinds: numbers, floating point, a value
// class and object pointers, through the kernel's list tables. ListeTest.cpp and
// ListeObjekteTest.cpp run it over parts of the kinds, so that they compile in parallel.

#include "support/AggregatProbe.h"

#include <limits>
#include <vector>

namespace AggregatTest {

using namespace Verdil;

// The tests reach Aus through this->, because the base class depends on T and a bare name would
// not be looked up in it.
template <class T>
class ListeTyp : public ::testing::Test {
protected:
    // A list of the values with the given indices, built by push_back.
    static Liste<T> Aus(std::vector<int> const& indizes)
    {
        Liste<T> liste;
        for (int i : indizes)
            liste.push_back(W<T>(i));
        return liste;
    }
};

TYPED_TEST_SUITE_P(ListeTyp);

// A count of 3 gives three elements equal to T(), and a count of 0 an empty list.
TYPED_TEST_P(ListeTyp, NewListIsEmptyAndCountConstructorGivesDefaults)
{
    using T = TypeParam;
    Liste<T> leer;
    EXPECT_TRUE(leer.empty());
    EXPECT_EQ(leer.size(), 0u);
    EXPECT_TRUE(leer.begin() == leer.end());

    Liste<T> drei(3);
    EXPECT_EQ(drei.size(), 3u);
    for (T const& wert : Vorwaerts(drei))
        EXPECT_EQ(wert, T());
    EXPECT_TRUE(Liste<T>(0).empty());
}

TYPED_TEST_P(ListeTyp, WalksForwardAndBackInInsertionOrder)
{
    using T = TypeParam;
    Liste<T> liste;
    liste.push_back(W<T>(1));
    liste.push_back(W<T>(2));
    liste.push_front(W<T>(0));
    // Inserting before the end position appends, and the position returned stands on the new
    // element.
    typename Liste<T>::iterator neu = liste.insert(liste.end(), W<T>(3));
    EXPECT_EQ(*neu, W<T>(3));

    EXPECT_EQ(Vorwaerts(liste), Erwartet<T>({0, 1, 2, 3}));
    EXPECT_EQ(Rueckwaerts(liste), Erwartet<T>({3, 2, 1, 0}));
    EXPECT_EQ(liste.front(), W<T>(0));
    EXPECT_EQ(liste.back(), W<T>(3));
}

TYPED_TEST_P(ListeTyp, InsertBeforePositionKeepsThePositionOnItsElement)
{
    using T = TypeParam;
    Liste<T> liste = this->Aus({0, 2});
    typename Liste<T>::iterator zwei = liste.begin();
    ++zwei;
    // The list {0, 2} becomes {0, 1, 2}. The position zwei still reads 2, so an insert must not
    // move or renew the neighbouring elements.
    typename Liste<T>::iterator eins = liste.insert(zwei, W<T>(1));
    EXPECT_EQ(*eins, W<T>(1));
    EXPECT_EQ(*zwei, W<T>(2));
    EXPECT_EQ(Vorwaerts(liste), Erwartet<T>({0, 1, 2}));
}

TYPED_TEST_P(ListeTyp, EraseReturnsTheFollowingPositionAndEndAfterTheLast)
{
    using T = TypeParam;
    Liste<T> liste = this->Aus({0, 1, 2});
    // Erasing 0 from {0, 1, 2} answers the position of 1. Erasing the last element, 2, then
    // answers the end and leaves {1}.
    typename Liste<T>::iterator danach = liste.erase(liste.begin());
    EXPECT_EQ(*danach, W<T>(1));

    typename Liste<T>::iterator letzte = liste.end();
    --letzte;
    EXPECT_TRUE(liste.erase(letzte) == liste.end());
    EXPECT_EQ(Vorwaerts(liste), Erwartet<T>({1}));
}

TYPED_TEST_P(ListeTyp, EraseAtTheEndRemovesNothingAndAnswersTheFirstElement)
{
    using T = TypeParam;
    Liste<T> liste = this->Aus({0, 1});
    // The answer is the position after the end, which in the ring is the first element. An empty
    // list has just the end position, so there the end itself comes back.
    EXPECT_TRUE(liste.erase(liste.end()) == liste.begin());
    EXPECT_EQ(liste.size(), 2u);

    Liste<T> leer;
    EXPECT_TRUE(leer.erase(leer.end()) == leer.end());
}

TYPED_TEST_P(ListeTyp, StepsRunAroundTheRingThroughTheEndPosition)
{
    using T = TypeParam;
    Liste<T> liste = this->Aus({0, 1});
    typename Liste<T>::iterator it = liste.end();
    ++it;
    EXPECT_TRUE(it == liste.begin());
    --it;
    EXPECT_TRUE(it == liste.end());
    // Also shows that an iterator converts to a const_iterator, which steps around the ring in the
    // same way.
    typename Liste<T>::const_iterator cit = liste.end();
    cit++;
    EXPECT_EQ(*cit, W<T>(0));

    Liste<T> leer;
    typename Liste<T>::iterator ende = leer.end();
    // With no element in the ring, each step from the end leads back to the end.
    ++ende;
    EXPECT_TRUE(ende == leer.end());
    --ende;
    EXPECT_TRUE(ende == leer.end());
}

TYPED_TEST_P(ListeTyp, FindReturnsTheFirstEqualElementOrLast)
{
    using T = TypeParam;
    // The value 1 stands at positions 1 and 3, and the search has to stop at the earlier one.
    Liste<T> liste = this->Aus({0, 1, 2, 1});
    typename Liste<T>::iterator gefunden = liste.find(liste.begin(), liste.end(), W<T>(1));
    EXPECT_TRUE(gefunden == ++liste.begin());

    EXPECT_TRUE(liste.find(liste.begin(), liste.end(), W<T>(7)) == liste.end());
    Liste<T> const& konstant = liste;
    EXPECT_TRUE(konstant.find(konstant.begin(), konstant.end(), W<T>(2)) != konstant.end());
    // An empty range finds nothing although 0 is in the list. A search that stepped before testing
    // the bounds would run through the end to the first element.
    EXPECT_TRUE(konstant.find(konstant.end(), konstant.end(), W<T>(0)) == konstant.end());
}

TYPED_TEST_P(ListeTyp, ComparesByLengthAndElementsInOrder)
{
    using T = TypeParam;
    EXPECT_TRUE(this->Aus({0, 1}) == this->Aus({0, 1}));
    // Same length and same elements, but another order; the next line compares a list with a
    // longer one that begins alike.
    EXPECT_TRUE(this->Aus({0, 1}) != this->Aus({1, 0}));
    EXPECT_TRUE(this->Aus({0, 1}) != this->Aus({0, 1, 2}));
    EXPECT_TRUE(Liste<T>() == Liste<T>());
}

TYPED_TEST_P(ListeTyp, CopiesAndAssignmentsAreIndependent)
{
    using T = TypeParam;
    Liste<T> quelle = this->Aus({0, 1});
    Liste<T> kopie(quelle);
    kopie.push_back(W<T>(2));
    EXPECT_EQ(quelle.size(), 2u);
    EXPECT_EQ(Vorwaerts(kopie), Erwartet<T>({0, 1, 2}));

    Liste<T> ziel = this->Aus({5});
    ziel = quelle;
    EXPECT_TRUE(ziel == quelle);
    // Writes through the reference into the target; the source keeps its 0, so the two share no
    // elements.
    ziel.front() = W<T>(3);
    EXPECT_EQ(quelle.front(), W<T>(0));
}

TYPED_TEST_P(ListeTyp, SelfAssignmentKeepsContainerAndIterators)
{
    using T = TypeParam;
    Liste<T> liste = this->Aus({0, 1});
    // Taken before the assignment to show that the elements stay where they are. Clearing and
    // refilling would leave this position dangling, and would have nothing left to copy.
    typename Liste<T>::iterator zweites = ++liste.begin();
    Liste<T>& selbst = liste;
    liste = selbst;
    EXPECT_EQ(*zweites, W<T>(1));
    EXPECT_EQ(liste.size(), 2u);
}

TYPED_TEST_P(ListeTyp, ClearEmptiesAndTheListCanBeFilledAgain)
{
    using T = TypeParam;
    Liste<T> liste = this->Aus({0, 1, 2});
    liste.clear();
    EXPECT_TRUE(liste.empty());
    liste.push_back(W<T>(4));
    EXPECT_EQ(Vorwaerts(liste), Erwartet<T>({4}));
}

TYPED_TEST_P(ListeTyp, RemoveDropsEveryEqualElementAndKeepsTheOrder)
{
    using T = TypeParam;
    Liste<T> liste = this->Aus({1, 0, 1, 2, 1});
    // The argument is dropped by the call itself, yet the equal elements at positions 2 and 4 must
    // still be recognised afterwards. From {1, 0, 1, 2, 1} remains {0, 2}.
    liste.remove(liste.front()); // an element of the list itself
    EXPECT_EQ(Vorwaerts(liste), Erwartet<T>({0, 2}));
    liste.remove(W<T>(9));
    EXPECT_EQ(liste.size(), 2u);
}

TYPED_TEST_P(ListeTyp, PoppingEndsAndAnEmptyListStaysEmpty)
{
    using T = TypeParam;
    Liste<T> liste = this->Aus({0, 1, 2});
    liste.pop_front();
    liste.pop_back();
    EXPECT_EQ(Vorwaerts(liste), Erwartet<T>({1}));
    // This removes the last element; the two calls after it meet an empty list and must return
    // without an exception.
    liste.pop_back();
    liste.pop_back();
    liste.pop_front();
    EXPECT_TRUE(liste.empty());
}

TYPED_TEST_P(ListeTyp, EndsOfAnEmptyListAndTheEndPositionAreNotRead)
{
    using T = TypeParam;
    Liste<T> leer;
    ErwarteAusnahme([&] { leer.front(); }, "EndeErreicht", at_AmEnde);
    ErwarteAusnahme([&] { leer.back(); }, "EndeErreicht", at_AmEnde);

    Liste<T> liste = this->Aus({0});
    ErwarteAusnahme([&] { *liste.end(); }, "EndeErreicht", at_AmEnde);
    Liste<T> const& konstant = liste;
    // Member access through the end position is refused in the same way as dereferencing it.
    ErwarteAusnahme([&] { konstant.end().operator->(); }, "EndeErreicht", at_AmEnde);
}

TYPED_TEST_P(ListeTyp, PositionsOfAnotherListAreRefused)
{
    using T = TypeParam;
    Liste<T> liste = this->Aus({0, 1});
    Liste<T> andere = this->Aus({2});
    // Both lists are compared afterwards, as a refused call may change neither the list called nor
    // the one the position belongs to.
    ErwarteAusnahme([&] { liste.insert(andere.begin(), W<T>(5)); }, "FehlerEintragen", at_IndexFalsch);
    ErwarteAusnahme([&] { liste.erase(andere.begin()); }, "FehlerEntfernen", at_IndexFalsch);
    EXPECT_EQ(Vorwaerts(liste), Erwartet<T>({0, 1}));
    EXPECT_EQ(Vorwaerts(andere), Erwartet<T>({2}));

    // A default-constructed position belongs to no list at all and is expected to fail differently
    // from one of another list.
    ErwarteUnbelegt([&] { liste.insert(typename Liste<T>::iterator(), W<T>(5)); });
    ErwarteUnbelegt([&] { liste.erase(typename Liste<T>::iterator()); });
    EXPECT_EQ(liste.size(), 2u);
}

TYPED_TEST_P(ListeTyp, ReleasedListCanBeDestroyedCleanedAndAssignedAgain)
{
    using T = TypeParam;
    Liste<T> liste = this->Aus({0, 1});
    liste.cleanup();
    // The second call meets a list that is already released and must do nothing harmful; the
    // assignment after it makes the list usable again.
    liste.cleanup();
    liste = this->Aus({2});
    EXPECT_EQ(Vorwaerts(liste), Erwartet<T>({2}));
}

// Each TYPED_TEST_P above has to be named here as well. GoogleTest reports a test that is defined
// but left out of this list.
REGISTER_TYPED_TEST_SUITE_P(ListeTyp, NewListIsEmptyAndCountConstructorGivesDefaults,
                            WalksForwardAndBackInInsertionOrder,
                            InsertBeforePositionKeepsThePositionOnItsElement,
                            EraseReturnsTheFollowingPositionAndEndAfterTheLast,
                            EraseAtTheEndRemovesNothingAndAnswersTheFirstElement,
                            StepsRunAroundTheRingThroughTheEndPosition, FindReturnsTheFirstEqualElementOrLast,
                            ComparesByLengthAndElementsInOrder, CopiesAndAssignmentsAreIndependent,
                            SelfAssignmentKeepsContainerAndIterators, ClearEmptiesAndTheListCanBeFilledAgain,
                            RemoveDropsEveryEqualElementAndKeepsTheOrder, PoppingEndsAndAnEmptyListStaysEmpty,
                            EndsOfAnEmptyListAndTheEndPositionAreNotRead, PositionsOfAnotherListAreRefused,
                            ReleasedListCanBeDestroyedCleanedAndAssignedAgain);

} // namespace AggregatTest
