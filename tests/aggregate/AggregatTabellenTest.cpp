// The operation tables themselves: the registry and its accessors, the handles
// the tables hand out, their null rules, and the load-time walking routine.
#include "support/AggregatProbe.h"

#include "AnyType.h"
#include "Binaerdaten.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "Geometrie.h"
#include "Objektart.h"
#include "PasIdentifizierer.h"
#include "aggregate/TesteAggregatvorlage.h"

#include <set>
#include <typeinfo>

using namespace Verdil;
using namespace AggregatTest;

TEST(AggregatTabellen, AccessorsAnswerOneDistinctSingletonPerTypeAndKind)
{
    void const* const tabellen[] = {
        AggregatListeTempl<int>::get(),          AggregatListeTempl<int>::getI(),
        AggregatListeTempl<int>::getCI(),        AggregatMengeTempl<int>::get(),
        AggregatMengeTempl<int>::getI(),         AggregatMengeTempl<int>::getCI(),
        AggregatListeTempl<Text>::get(),         AggregatMengeTempl<Text>::get(),
        AggregatListeTempl<Probeobjekt*>::get(), AggregatListeTempl<Probeobjekt const*>::get(),
    };
    // Starting j after i compares each of the 45 pairs once. Probeobjekt* and Probeobjekt const*
    // count as different element types and must not share a table.
    for (std::size_t i = 0; i < std::size(tabellen); ++i)
        for (std::size_t j = i + 1; j < std::size(tabellen); ++j)
            EXPECT_NE(tabellen[i], tabellen[j]) << i << " " << j;

    EXPECT_EQ(AggregatListeTempl<int>::get(), tabellen[0]);
    EXPECT_EQ(AggregatMengeTempl<int>::getCI(), tabellen[5]);
}

namespace {

// The six tables of one element type as this module reaches them, checked against
// the registry's getters, and an empty list and set of the type made here, walked
// and given back through them.
template <class T>
std::vector<void const*> PruefeTabellenVon()
{
    // Null is enough, as the type of the pointer alone selects the registry's getter for T. For T
    // = Fachobjekt* the tag is a Fachobjekt**.
    T* const tag = nullptr;
    std::vector<void const*> const tabellen = {
        AggregatListeTempl<T>::get(), AggregatListeTempl<T>::getI(), AggregatListeTempl<T>::getCI(),
        AggregatMengeTempl<T>::get(), AggregatMengeTempl<T>::getI(), AggregatMengeTempl<T>::getCI(),
    };
    std::vector<void const*> const registry = {
        AggregatContainer::GibListenTabelle(tag),
        AggregatContainer::GibListenAufzaehlerTabelle(tag),
        AggregatContainer::GibListenConstAufzaehlerTabelle(tag),
        AggregatContainer::GibMengenTabelle(tag),
        AggregatContainer::GibMengenAufzaehlerTabelle(tag),
        AggregatContainer::GibMengenConstAufzaehlerTabelle(tag),
    };
    EXPECT_EQ(tabellen, registry);

    // The two elements are made without giving a value, so the same code serves all element types;
    // two steps from the begin then reach the end.
    Liste<T> liste(2);
    EXPECT_EQ(liste.size(), 2u);
    // The cast picks the const begin, while the end compared below comes from the mutable list, so
    // the mixed comparison is covered as well.
    typename Liste<T>::const_iterator it = static_cast<Liste<T> const&>(liste).begin();
    ++ ++it;
    EXPECT_TRUE(it == liste.end());
    Menge<T> menge;
    EXPECT_TRUE(menge.begin() == menge.end());
    return tabellen;
}

} // namespace

TEST(AggregatTabellen, EveryElementTypeHasSixTablesOfItsOwn)
{
    // Gathers the table addresses across all element types. The second member from insert is false
    // for an address already there, so a table shared between types or kinds is reported.
    std::set<void const*> alle;
#define VERDIL_PRUEFE(T)                                                                                     \
    for (void const* tabelle : PruefeTabellenVon<T>())                                                       \
        EXPECT_TRUE(alle.insert(tabelle).second) << #T;
    VERDIL_AGGREGAT_ELEMENTTYPEN(VERDIL_PRUEFE)
#undef VERDIL_PRUEFE
}

TEST(AggregatTabellen, RegistryStartsOnceAndKeepsEveryTable)
{
    // Read before Objekt and InitialisiereAlle are called here, so that a repeated start which
    // replaced a table would show as a changed address.
    void const* vorher = AggregatListeTempl<double>::get();
    AggregatContainer* registry = AggregatContainer::Objekt();
    EXPECT_EQ(registry, AggregatContainer::Objekt());
    EXPECT_TRUE(registry->InitialisiereAlle());
    EXPECT_TRUE(registry->InitialisiereAlle());
    EXPECT_EQ(AggregatListeTempl<double>::get(), vorher);
    EXPECT_EQ(static_cast<void const*>(AggregatContainer::GibListenTabelle(static_cast<double*>(nullptr))),
              vorher);
}

TEST(AggregatTabellen, ACopiedTableDispatchesToTheSameImplementation)
{
    // get answers the interface type; the cast down holds only because the table behind it is an
    // AggregatListeTemplate, which the typeid comparison of the dynamic types below confirms.
    auto* original =
        static_cast<AggregatListeTemplate<Probeobjekt*>*>(AggregatListeTempl<Probeobjekt*>::get());
    AggregatListeTemplate<Probeobjekt*> kopie(*original);
    kopie = *original;
    AggregatListeTempl<Probeobjekt*>& schnittstelle = kopie;
    EXPECT_EQ(typeid(schnittstelle), typeid(*original));

    // Made through the copy, but measured and released through the original: a list must not
    // depend on which table object created it.
    KernListe<Probeobjekt*>* liste = schnittstelle.create(nullptr, 2);
    EXPECT_EQ(original->size(*liste), 2u);
    original->dispose(liste);
}

TEST(AggregatTabellen, NullHandlesAreAcceptedWhereTheTablesSaySo)
{
    auto* liste = AggregatListeTempl<int>::get();
    auto* li = AggregatListeTempl<int>::getI();
    auto* lc = AggregatListeTempl<int>::getCI();
    auto* mi = AggregatMengeTempl<int>::getI();
    auto* mc = AggregatMengeTempl<int>::getCI();
    // Typed nulls are needed because the const list table has overloads for both handle types, and
    // a bare nullptr could not choose between them.
    KernListenIterator<int>* const keinLI = nullptr;
    KernListenConstIterator<int>* const keinLC = nullptr;
    KernMengenIterator<int>* const keinMI = nullptr;

    liste->dispose(nullptr);
    AggregatMengeTempl<int>::get()->dispose(nullptr);
    EXPECT_EQ(liste->assign(nullptr), nullptr);
    EXPECT_EQ(li->assign(keinLI), nullptr);
    EXPECT_EQ(lc->assign(keinLC), nullptr);
    EXPECT_EQ(lc->assign(keinLI), nullptr);
    EXPECT_EQ(mi->assign(keinMI), nullptr);
    EXPECT_EQ(mc->assign(keinMI), nullptr);
    li->dispose(keinLI);
    lc->dispose(keinLI);
    lc->dispose(keinLC);
    mi->dispose(keinMI);
    // The tables accept a step on a null handle silently, whereas the client iterators throw for
    // an unset position.
    li->preIncrement(keinLI);
    lc->postDecrement(keinLC);
    mi->preIncrement(keinMI);
    mc->postDecrement(keinMI);
    EXPECT_EQ(li->element(keinLI), nullptr);
    EXPECT_EQ(lc->element(keinLC), nullptr);
    EXPECT_EQ(mi->element(keinMI), nullptr);
    EXPECT_TRUE(li->equal(keinLI, keinLI));
    EXPECT_TRUE(lc->equal(keinLC, keinLI));
    EXPECT_TRUE(mc->equal(keinMI, keinMI));

    KernListe<int>* kern = liste->create(nullptr);
    KernListenIterator<int>* ende = liste->end(*kern);
    // Null equals only null: against a real end position it is unequal in either order, even when
    // the list is empty.
    EXPECT_FALSE(li->equal(ende, keinLI));
    EXPECT_FALSE(li->equal(keinLI, ende));
    EXPECT_FALSE(lc->equal(keinLC, ende));
    li->dispose(ende);
    liste->dispose(kern);
}

TEST(AggregatTabellen, HandlesAreIndependentCopiesOfOnePosition)
{
    auto* tabelle = AggregatListeTempl<Text>::get();
    auto* li = AggregatListeTempl<Text>::getI();
    auto* lc = AggregatListeTempl<Text>::getCI();
    KernListe<Text>* kern = tabelle->create(nullptr, 3);
    tabelle->front(*kern) = Text("eins");

    KernListenIterator<Text>* a = tabelle->begin(*kern);
    KernListenIterator<Text>* b = tabelle->begin(*kern);
    // Two calls give two handles with different addresses but the same position, so handles are to
    // be compared with equal and not by pointer.
    EXPECT_NE(a, b);
    EXPECT_TRUE(li->equal(a, b));
    KernListenIterator<Text>* kopie = li->assign(a);
    li->postIncrement(kopie);
    EXPECT_FALSE(li->equal(a, kopie));
    li->dispose(a);
    EXPECT_EQ(*li->element(b), Text("eins")); // b still usable after a is gone

    KernListenConstIterator<Text>* konstant = lc->assign(b);
    EXPECT_TRUE(lc->equal(konstant, b));
    // element answers the address of the stored value, so equal pointers show that both handles
    // refer to the same element and not to equal copies.
    EXPECT_EQ(lc->element(konstant), li->element(b));
    li->preIncrement(kopie);
    // From the first element, one postfix and one prefix step make two, which in a list of three
    // is the last.
    EXPECT_EQ(li->element(kopie), &tabelle->back(*kern));

    lc->dispose(konstant);
    lc->dispose(b); // the const table frees mutable handles too
    li->dispose(kopie);
    tabelle->dispose(kern);
}

TEST(AggregatTabellen, ASetPositionServesBothIteratorTables)
{
    auto* tabelle = AggregatMengeTempl<int>::get();
    KernMenge<int>* kern = tabelle->create(nullptr);
    // insert answers a handle that the caller has to dispose, together with whether the value was
    // new. The handle for 2 is not needed and is disposed at once.
    auto [eins, neu] = tabelle->insert(*kern, 1);
    EXPECT_TRUE(neu);
    AggregatMengeTempl<int>::getI()->dispose(tabelle->insert(*kern, 2).first);
    auto* mi = AggregatMengeTempl<int>::getI();
    auto* mc = AggregatMengeTempl<int>::getCI();
    // One handle is copied by the const table and stepped by the mutable one: unlike lists, sets
    // use a single handle type for both, and either table may release it.
    KernMengenIterator<int>* kopie = mc->assign(eins);
    mi->preIncrement(kopie);
    EXPECT_EQ(*mc->element(kopie), 2);
    EXPECT_EQ(mi->element(*eins), 1);
    KernMengenIterator<int>* ende = tabelle->end(*kern);
    mc->preIncrement(kopie);
    EXPECT_TRUE(mi->equal(kopie, ende));
    mc->dispose(ende);
    mi->dispose(kopie);
    mc->dispose(eins);
    tabelle->dispose(kern);
}

TEST(AggregatTabellen, TableEqualityIsExactWhileTheSetOrderUsesTheBound)
{
    auto* tabelle = AggregatMengeTempl<double>::get();
    KernMenge<double>* a = tabelle->create(nullptr);
    KernMenge<double>* b = tabelle->create(nullptr);
    auto* mi = AggregatMengeTempl<double>::getI();
    mi->dispose(tabelle->insert(*a, 1.0).first);
    // Both sets have one element, so the size cannot decide: 1.0 and 1.0 + 1e-9 are distinct
    // doubles, and equal must tell them apart although they are so close.
    mi->dispose(tabelle->insert(*b, 1.0 + 1e-9).first);
    EXPECT_EQ(tabelle->size(*a), tabelle->size(*b));
    EXPECT_FALSE(tabelle->equal(*a, *b));
    EXPECT_TRUE(tabelle->equal(*a, *a));

    // assign makes a full copy: the 5.0 put into kopie afterwards must not reach a, whose size
    // stays 1.
    KernMenge<double>* kopie = tabelle->assign(a);
    EXPECT_TRUE(tabelle->equal(*a, *kopie));
    mi->dispose(tabelle->insert(*kopie, 5.0).first);
    EXPECT_EQ(tabelle->size(*a), 1u);

    tabelle->clear(*a);
    EXPECT_TRUE(tabelle->empty(*a));
    EXPECT_EQ(tabelle->size(*a), 0u);
    for (auto* menge : {a, b, kopie})
        tabelle->dispose(menge);
}

TEST(AggregatTabellen, EmptySetsAreEqualAndTheirBeginIsTheirEnd)
{
    auto* tabelle = AggregatMengeTempl<Text>::get();
    auto* mi = AggregatMengeTempl<Text>::getI();
    KernMenge<Text>* a = tabelle->create(nullptr);
    KernMenge<Text>* b = tabelle->create(nullptr);
    EXPECT_TRUE(tabelle->equal(*a, *b));
    KernMengenIterator<Text>* anfang = tabelle->begin(*a);
    KernMengenIterator<Text>* ende = tabelle->end(*a);
    KernMengenIterator<Text>* fremdesEnde = tabelle->end(*b);
    EXPECT_TRUE(mi->equal(anfang, ende));
    // An end position belongs to its own set, so the ends of two empty sets differ although the
    // sets are equal.
    EXPECT_FALSE(mi->equal(ende, fremdesEnde));
    for (auto* h : {anfang, ende, fremdesEnde})
        mi->dispose(h);
    tabelle->dispose(a);
    tabelle->dispose(b);
}

// The load-time chains name the fifteen element types whose walking members
// the kernel carries, in their fixed order.
TEST(AggregatTabellen, LoadTimeChainsNameTheFifteenElementTypesInOrder)
{
// The trailing comma turns the expansion into an initializer list, where a last comma is allowed.
// #T keeps the spelling, so const Fachobjekt* in place of Fachobjekt const* would fail the
// comparison too.
#define VERDIL_TEST_TYPNAME(T) #T,
    std::vector<std::string> const typen = {VERDIL_AGGREGAT_VORLAGENTYPEN(VERDIL_TEST_TYPNAME)};
#undef VERDIL_TEST_TYPNAME
    std::vector<std::string> const erwartet = {
        "int",          "unsigned long long", "bool",       "float",             "double",
        "Text",         "Datum",              "Fachobjekt*", "Geometrie*",       "Binaerdaten*",
        "Koordinate",   "Fachobjekt const*",  "Objektart const*", "Eigenschaft const*", "AnyType const*",
    };
    EXPECT_EQ(typen, erwartet);
}

TEST(AggregatTabellen, WalkingRoutineReturnsAtOnceOrWalksWithoutChanging)
{
    // The type is given explicitly, since null pointers leave nothing to deduce it from; with true
    // as first argument the routine must return before it uses them.
    EXPECT_TRUE(TesteAggregatvorlage<Liste<int>>(true, nullptr, nullptr));
    EXPECT_TRUE(TesteAggregatvorlage<Menge<Text>>(true, nullptr, nullptr));

    Liste<int> liste;
    for (int i : {1, 2, 3})
        liste.push_back(i);
    EXPECT_TRUE(TesteAggregatvorlage(false, &liste, &liste));
    EXPECT_EQ(liste.size(), 3u);
    EXPECT_EQ(liste.front(), 1);

    Menge<Probeobjekt*> menge;
    menge.insert(GibProbeobjekt(2));
    menge.insert(GibProbeobjekt(1));
    EXPECT_TRUE(TesteAggregatvorlage(false, &menge, &menge));
    EXPECT_EQ(menge.size(), 2u);

    // An empty set has no element to walk over, and the routine must still answer true.
    Menge<double> leer;
    EXPECT_TRUE(TesteAggregatvorlage(false, &leer, &leer));
}
