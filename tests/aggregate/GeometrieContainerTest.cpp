// The kernel's lists and sets of geometry pointers: the registry builds their
// tables, sets order by object number with null first, and the containers hold
// the pointers without owning the geometries.
#include "support/AggregatProbe.h"

#include "GeoPunkt.h"

#include <vector>

using namespace Verdil;
using namespace AggregatTest;

namespace {

// Three points in ascending object number, freed after the test.
struct GeometrieContainerMitPunkten : ::testing::Test {
    // The index in the array stands for the place in object-number order; the expected sequences
    // in the tests are written in terms of it.
    GeometrieContainerMitPunkten()
    {
        for (GeoPunkt*& p : m_aPunkte)
            p = GeoPunkt::Erzeuge();
    }
    // Runs after the test body, when the containers declared there are gone. The fixture is the
    // one owner of the points, so a container that freed its elements would make this a second
    // release.
    ~GeometrieContainerMitPunkten() override
    {
        for (GeoPunkt* p : m_aPunkte)
            p->Vernichte();
    }
    GeoPunkt* m_aPunkte[3];
};

// Copies a container's elements in iteration order, so that contents and order are compared in one
// step. The result has the container's element type, which is why the expected vectors hold
// Geometrie* although the fixture stores GeoPunkt*.
template <class T, template <class> class C>
std::vector<T> Inhalt(C<T> const& c)
{
    std::vector<T> v;
    for (auto it = c.begin(); it != c.end(); ++it)
        v.push_back(*it);
    return v;
}

} // namespace

TEST(GeometrieContainer, TheRegistryHoldsTablesForGeometryPointers)
{
    EXPECT_NE(AggregatListeTempl<Geometrie*>::get(), nullptr);
    EXPECT_NE(AggregatMengeTempl<Geometrie*>::get(), nullptr);
    EXPECT_NE(AggregatListeTempl<Geometrie const*>::get(), nullptr);
    // The null argument only selects the overload by its type. Both results are compared as plain
    // addresses: the registry must hand out the very table that the template holds.
    EXPECT_EQ(
        static_cast<void const*>(AggregatContainer::GibMengenTabelle(static_cast<Geometrie**>(nullptr))),
        static_cast<void const*>(AggregatMengeTempl<Geometrie*>::get()));
}

TEST_F(GeometrieContainerMitPunkten, SetsOrderByObjectNumberWithNullFirst)
{
    Menge<Geometrie*> menge;
    // Goes in as 2, null, 0, 2, 1 and comes out as null, 0, 1, 2: the second 2 is dropped.
    menge.insert(m_aPunkte[2]);
    menge.insert(nullptr);
    menge.insert(m_aPunkte[0]);
    menge.insert(m_aPunkte[2]);
    menge.insert(m_aPunkte[1]);
    EXPECT_EQ(Inhalt(menge), (std::vector<Geometrie*>{nullptr, m_aPunkte[0], m_aPunkte[1], m_aPunkte[2]}));
    EXPECT_NE(menge.find(m_aPunkte[1]), menge.end());
    menge.erase(m_aPunkte[1]);
    EXPECT_EQ(menge.find(m_aPunkte[1]), menge.end());

    Menge<Geometrie const*> konstant;
    konstant.insert(m_aPunkte[1]);
    konstant.insert(m_aPunkte[0]);
    EXPECT_EQ(Inhalt(konstant), (std::vector<Geometrie const*>{m_aPunkte[0], m_aPunkte[1]}));
}

TEST_F(GeometrieContainerMitPunkten, ListsShareTheGeometriesAndOwnNone)
{
    {
        Liste<Geometrie*> liste;
        liste.push_back(m_aPunkte[1]);
        liste.push_back(m_aPunkte[1]);
        liste.push_front(m_aPunkte[0]);
        Liste<Geometrie*> kopie(liste);
        EXPECT_EQ(Inhalt(kopie), (std::vector<Geometrie*>{m_aPunkte[0], m_aPunkte[1], m_aPunkte[1]}));
        // Removes both entries of the point, taking the list from three elements to one; the copy
        // made before keeps its three.
        liste.remove(m_aPunkte[1]);
        EXPECT_EQ(liste.size(), 1u);
        EXPECT_EQ(kopie.size(), 3u);
    }
    // Both lists are destroyed by now, one of them still holding the same point twice.
    for (GeoPunkt* p : m_aPunkte)
        EXPECT_TRUE(VerdilObjekt::IstLebend(static_cast<VerdilObjekt const*>(p)));
}
