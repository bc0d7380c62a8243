// The client iterators of lists and sets: the unset-iterator check, copies that
// own their own kernel positions, and what each step and copy allocates.
#include "support/AggregatProbe.h"

#include "aggregate/AggregatSpeicher.h"

#include <cstdlib>
#include <functional>
#include <new>

using namespace Verdil;
using namespace AggregatTest;

// Counts the global allocations of this thread and the blocks of the kernel's
// container stores, so that the tests can see every kernel container, node and
// position being made and given back, and can make the n-th one fail.
namespace {
// The counters only ever grow, so tests compare differences (Zaehler) and reset nothing; being
// thread-local, they are not disturbed by work on other threads.
thread_local long t_nNeu = 0;
thread_local long t_nFrei = 0;
thread_local long t_nFehlschlag = 0; // 0: none fails; n: the n-th from now fails
} // namespace

namespace {
// The countdown runs before the count, so a request made to fail is not counted and the sums of
// taken and given back can still match. With t_nFehlschlag at 2 the first request lowers it to 1
// and passes, the second brings it to 0 and throws; at 0 it is off, and later requests pass again.
void* Hole(std::size_t groesse)
{
    if (t_nFehlschlag > 0 && --t_nFehlschlag == 0)
        throw std::bad_alloc();
    ++t_nNeu;
    if (void* p = std::malloc(groesse ? groesse : 1))
        return p;
    throw std::bad_alloc();
}
void Gib(void* p) noexcept
{
    if (p)
        ++t_nFrei;
    std::free(p);
}

// Blocks share the countdown and the counts with Hole, so the n-th allocation means the n-th of
// heap requests and kernel blocks together, in the order they happen.
void HoltBlock(std::size_t)
{
    if (t_nFehlschlag > 0 && --t_nFehlschlag == 0)
        throw std::bad_alloc();
    ++t_nNeu;
}
void GibtBlock() noexcept
{
    ++t_nFrei;
}
Aggregatbeobachter const kBeobachter{&HoltBlock, &GibtBlock};
// Every thread is watched; the counts are each thread's own.
bool const kBeobachtet = (SetzeAggregatbeobachter(&kBeobachter), true);
} // namespace

// These replace the global operators for the whole test program. The sized forms of delete are
// needed beside the plain ones: the compiler may call either, and both must count and end in free.
void* operator new(std::size_t groesse)
{
    return Hole(groesse);
}
void* operator new[](std::size_t groesse)
{
    return Hole(groesse);
}
void operator delete(void* p) noexcept
{
    Gib(p);
}
void operator delete[](void* p) noexcept
{
    Gib(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    Gib(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    Gib(p);
}

namespace {

// Remembers the counts at the point where it is declared, so its place in a test decides what is
// measured: a container made earlier is not counted as new, but is counted as freed if it goes
// afterwards.
struct Zaehler {
    long neu = t_nNeu;
    long frei = t_nFrei;
    long Neu() const { return t_nNeu - neu; }
    long Frei() const { return t_nFrei - frei; }
};

// Runs the call with the n-th allocation failing; true when it failed for that.
template <class F>
bool ScheitertBeiAllokation(long n, F aufruf)
{
    // The callable was copied into the parameter before this point, so that copy cannot use up the
    // countdown.
    t_nFehlschlag = n;
    bool gescheitert = false;
    try {
        aufruf();
    } catch (std::bad_alloc const&) {
        gescheitert = true;
    }
    // Switched off for the case that the call made fewer than n allocations; otherwise the
    // remainder would strike at an unrelated allocation, such as one of the test framework's.
    t_nFehlschlag = 0;
    return gescheitert;
}

template <class I>
void PruefeUnbelegt()
{
    // The postfix steps are checked apart from the prefix ones because they would also have to
    // hand back an old position, which an unset iterator lacks. Comparing must still work: two
    // unset iterators are equal.
    I it;
    ErwarteUnbelegt([&] { *it; });
    ErwarteUnbelegt([&] { it.operator->(); });
    ErwarteUnbelegt([&] { ++it; });
    ErwarteUnbelegt([&] { it++; });
    ErwarteUnbelegt([&] { --it; });
    ErwarteUnbelegt([&] { it--; });
    EXPECT_TRUE(it == I());
    EXPECT_FALSE(it != I());
}

Liste<int> Zahlenliste()
{
    Liste<int> liste;
    for (int i : {1, 2, 3})
        liste.push_back(i);
    return liste;
}

Menge<int> Zahlenmenge()
{
    Menge<int> menge;
    // Inserted out of order, so that reading 1, 2, 3 later shows the set's own order and not that
    // of insertion.
    for (int i : {3, 1, 2})
        menge.insert(i);
    return menge;
}

} // namespace

TEST(AggregatIterator, UnsetIteratorsOfEveryKindThrowTheUnsetCheck)
{
    PruefeUnbelegt<Liste<int>::iterator>();
    PruefeUnbelegt<Liste<Text>::const_iterator>();
    PruefeUnbelegt<Menge<int>::iterator>();
    PruefeUnbelegt<Menge<Text>::const_iterator>();
    PruefeUnbelegt<Liste<Probeobjekt*>::iterator>();
    PruefeUnbelegt<Menge<Probeobjekt*>::const_iterator>();
}

TEST(AggregatIterator, UnsetIteratorsCopyAssignAndCompareWithoutAllocating)
{
    Liste<int> liste = Zahlenliste();
    Liste<int>::iterator besetzt = liste.begin();
    // Starts after the list and besetzt are made: the unset iterators below own no position, so
    // nothing may be allocated, not even by comparing with besetzt.
    Zaehler z;
    Liste<int>::iterator leer;
    Liste<int>::iterator kopie(leer);
    kopie = leer;
    Liste<int>::const_iterator konstant(leer);
    konstant = leer;
    EXPECT_TRUE(konstant == leer);
    EXPECT_TRUE(kopie == leer);
    EXPECT_TRUE(besetzt != leer);
    EXPECT_TRUE(leer != besetzt);
    EXPECT_EQ(z.Neu(), 0);

    Menge<int>::iterator mleer;
    Menge<int>::const_iterator mkonstant(mleer);
    EXPECT_TRUE(mkonstant == mleer);
    EXPECT_EQ(z.Neu(), 0);
}

TEST(AggregatIterator, AssigningAnUnsetIteratorGivesThePositionBack)
{
    Menge<int> menge = Zahlenmenge();
    Menge<int>::const_iterator it = menge.begin();
    Zaehler z;
    // The temporary owns nothing, so the one release counted is the position that the iterator
    // held before.
    it = Menge<int>::iterator();
    EXPECT_EQ(z.Frei(), 1);
    ErwarteUnbelegt([&] { *it; });

    Liste<int> liste = Zahlenliste();
    Liste<int>::iterator lit = liste.begin();
    lit = Liste<int>::iterator();
    ErwarteUnbelegt([&] { ++lit; });
}

TEST(AggregatIterator, SelfAssignmentNeitherAllocatesNorFrees)
{
    Liste<int> liste = Zahlenliste();
    Liste<int>::iterator it = liste.begin();
    Liste<int>::const_iterator cit = liste.begin();
    Menge<int> menge = Zahlenmenge();
    Menge<int>::iterator mit = menge.begin();
    Zaehler z;
    Liste<int>::iterator& selbst = it;
    it = selbst;
    Liste<int>::const_iterator& cselbst = cit;
    cit = cselbst;
    Menge<int>::iterator& mselbst = mit;
    mit = mselbst;
    // Checking the value alone would not do: an assignment that copies and then releases would
    // also end on the right element, but would show up in both counts.
    EXPECT_EQ(z.Neu(), 0);
    EXPECT_EQ(z.Frei(), 0);
    EXPECT_EQ(*it, 1);
}

TEST(AggregatIterator, EveryCopyOwnsOneNewKernelPosition)
{
    Liste<int> liste = Zahlenliste();
    Liste<int>::iterator it = liste.begin();
    {
        Zaehler z;
        Liste<int>::iterator kopie(it);
        // One position for the copy above and one for the old place that the postfix step returns;
        // handing that result to alt must not cost a third.
        Liste<int>::iterator alt = kopie++;
        EXPECT_EQ(z.Neu(), 2);
        EXPECT_EQ(*alt, 1);
        EXPECT_EQ(*kopie, 2);
        EXPECT_EQ(*it, 1);
    }
    Zaehler z;
    {
        Liste<int>::iterator anfang = liste.begin();
    }
    EXPECT_EQ(z.Neu(), 1);
    EXPECT_EQ(z.Frei(), 1);
}

TEST(AggregatIterator, PostfixStepsReturnTheOldPositionAndStepIndependently)
{
    Menge<int> menge = Zahlenmenge();
    Menge<int>::iterator it = menge.begin();
    {
        Menge<int>::iterator alt = it++;
        EXPECT_EQ(*alt, 1);
        EXPECT_EQ(*it, 2);
        EXPECT_TRUE(alt != it);
    }
    --it;
    EXPECT_EQ(*it, 1);

    Menge<int> const& konstant = menge;
    Menge<int>::const_iterator ende = konstant.end();
    Menge<int>::const_iterator vorher = ende--;
    EXPECT_TRUE(vorher == konstant.end());
    EXPECT_EQ(*ende, 3);

    Liste<int> liste = Zahlenliste();
    Liste<int>::const_iterator cit = ++liste.begin();
    Liste<int>::const_iterator zurueck = cit--;
    EXPECT_EQ(*zurueck, 2);
    EXPECT_EQ(*cit, 1);
}

TEST(AggregatIterator, ConstIteratorsMadeFromIteratorsStandApart)
{
    Liste<int> liste = Zahlenliste();
    Liste<int>::iterator it = liste.begin();
    Liste<int>::const_iterator cit(it);
    EXPECT_TRUE(cit == it);
    ++it;
    EXPECT_TRUE(cit != it);
    EXPECT_EQ(*cit, 1);
    cit = it;
    ++cit;
    EXPECT_EQ(*it, 2);
    EXPECT_EQ(*cit, 3);

    Menge<int> menge = Zahlenmenge();
    Menge<int>::iterator mit = menge.begin();
    Menge<int>::const_iterator mcit = mit;
    Menge<int> const& konstant = menge;
    EXPECT_TRUE(konstant.begin() == mit);
    ++mcit;
    EXPECT_EQ(*mit, 1);
    EXPECT_EQ(*mcit, 2);
}

TEST(AggregatIterator, PositionsTakenSeparatelyCompareByPosition)
{
    Liste<int> liste = Zahlenliste();
    // Both calls hand out separate positions, so equality has to compare where they stand and not
    // the handles themselves.
    EXPECT_TRUE(liste.end() == liste.end());
    Liste<int> const& konstant = liste;
    EXPECT_TRUE(konstant.end() == konstant.end());
    Liste<int> andere = Zahlenliste();
    EXPECT_TRUE(liste.end() != andere.end());

    Menge<int> leer;
    Menge<int> const& kleer = leer;
    EXPECT_TRUE(kleer.begin() == kleer.end());
    EXPECT_TRUE(kleer.begin() != Menge<int>::const_iterator());
}

TEST(AggregatIterator, ConstBeginOfAListTakesItsOwnCopy)
{
    Liste<int> liste = Zahlenliste();
    Liste<int> const& konstant = liste;
    Zaehler z;
    {
        Liste<int>::const_iterator it = konstant.begin();
        // Two allocations: the position the table answers and the const copy made from it. The
        // first is released at once, the second when the iterator leaves the block, which brings
        // the releases to 2.
        EXPECT_EQ(z.Neu(), 2);
        EXPECT_EQ(z.Frei(), 1);
    }
    EXPECT_EQ(z.Frei(), 2);
}

TEST(AggregatIterator, ConstBeginOfASetTakesOverTheTablesPosition)
{
    Menge<int> menge = Zahlenmenge();
    Menge<int> const& konstant = menge;
    Zaehler z;
    {
        Menge<int>::const_iterator it = konstant.begin();
        // Unlike with a list, the const iterator keeps the position from the table itself: one
        // allocation, and nothing released until the block ends.
        EXPECT_EQ(z.Neu(), 1);
        EXPECT_EQ(z.Frei(), 0);
        EXPECT_EQ(*it, 1);
    }
    EXPECT_EQ(z.Frei(), 1);
}

TEST(AggregatIterator, AFailedConstCopyOfAListPositionGivesItBack)
{
    Liste<int> liste = Zahlenliste();
    Liste<int> const& konstant = liste;
    // The table's own position is made first, the const iterator's copy second.
    struct Fall {
        char const* name;
        std::function<void()> aufruf;
    };
    for (Fall const& fall : {Fall{"begin", [&] { konstant.begin(); }}, Fall{"end", [&] { konstant.end(); }}}) {
        Zaehler z;
        EXPECT_TRUE(ScheitertBeiAllokation(2, fall.aufruf)) << fall.name;
        // The first allocation was counted and the failed second one was not, so both sides must
        // be 1; a leaked first position would show as 1 against 0.
        EXPECT_EQ(z.Neu(), z.Frei()) << fall.name;
    }
}

namespace {

// Lets a list and a set iterator outlive their containers, then resets them;
// answers the allocations still held when the containers were gone.
long LasseIteratorenUeberleben()
{
    Zaehler z;
    Liste<Text>::iterator it;
    Menge<Text>::const_iterator mit;
    {
        Liste<Text> liste;
        liste.push_back(Text("a"));
        it = liste.begin();
        Menge<Text> menge;
        menge.insert(Text("b"));
        mit = menge.begin();
    }
    // Has to be taken before the two resets below, which give back what the iterators still hold.
    long const gehalten = z.Neu() - z.Frei();
    it = Liste<Text>::iterator();
    Menge<Text>::const_iterator anderes;
    mit = anderes;
    return gehalten;
}

} // namespace

TEST(AggregatIterator, AnIteratorMayOutliveItsContainer)
{
    LasseIteratorenUeberleben(); // what a first use sets up stays for the process
    Zaehler z;
    EXPECT_GT(LasseIteratorenUeberleben(), 0); // the iterators keep their own positions
    EXPECT_EQ(z.Frei(), z.Neu());              // and give everything back when reset
}

TEST(AggregatIterator, ContainersAndPositionsAreAllGivenBack)
{
    auto arbeite = [] {
        Liste<Text> liste;
        Menge<Text> menge;
        for (char const* wort : {"x", "y", "z"}) {
            liste.push_back(Text(wort));
            menge.insert(Text(wort));
        }
        Liste<Text> kopie = liste;
        kopie.erase(kopie.begin());
        menge.erase(menge.find(Text("y")));
        for (Liste<Text>::const_iterator it = kopie.begin(); it != kopie.end(); it++) {}
        for (Menge<Text>::iterator it = menge.begin(); it != menge.end(); it++) {}
        // The value "x" is still in the set, so this insertion finds it present; whatever the
        // attempt takes must come back too.
        menge.insert(liste.front());
    };
    arbeite(); // the first texts of the process set up what they need once
    Zaehler z;
    arbeite();
    EXPECT_GT(z.Neu(), 0);
    EXPECT_EQ(z.Neu(), z.Frei());
}

TEST(AggregatIterator, AFailedCopyLeavesTheAssignedContainerAsItWas)
{
    Liste<int> ziel = Zahlenliste();
    Liste<int> quelle;
    for (int i : {7, 8, 9})
        quelle.push_back(i);
    Menge<int> mziel = Zahlenmenge();
    Menge<int> mquelle;
    mquelle.insert(7);
    mquelle.insert(8);
    // The container object itself, then a node in the middle of the copy.
    for (long n : {1L, 3L}) {
        // The target must stay unchanged, so the copy has to be complete before the old contents
        // are dropped. The sources hold other values than the targets, so that a half-done
        // assignment shows.
        EXPECT_TRUE(ScheitertBeiAllokation(n, [&] { ziel = quelle; })) << n;
        EXPECT_EQ(Vorwaerts(ziel), (std::vector<int>{1, 2, 3})) << n;
        EXPECT_TRUE(ScheitertBeiAllokation(n, [&] { mziel = mquelle; })) << n;
        EXPECT_EQ(Vorwaerts(mziel), (std::vector<int>{1, 2, 3})) << n;
    }
    ziel = quelle;
    EXPECT_EQ(Vorwaerts(ziel), (std::vector<int>{7, 8, 9}));
}

TEST(AggregatIterator, AFailedCopyLeavesTheAssignedIteratorWhereItStood)
{
    Liste<int> liste = Zahlenliste();
    Liste<int>::iterator ziel = liste.begin();
    Liste<int>::iterator quelle = ++liste.begin();
    // The new position must be obtained before the old one is released, or ziel would have nothing
    // to stand on when the first allocation fails.
    EXPECT_TRUE(ScheitertBeiAllokation(1, [&] { ziel = quelle; }));
    EXPECT_EQ(*ziel, 1);

    Menge<int> menge = Zahlenmenge();
    Menge<int>::const_iterator mziel = menge.begin();
    Menge<int>::iterator mquelle = menge.end();
    EXPECT_TRUE(ScheitertBeiAllokation(1, [&] { mziel = mquelle; }));
    EXPECT_EQ(*mziel, 1);
}
