// The containers of domain-object references: handles ordered and found by
// identifier (the flag byte aside), object pointers by object number, and each
// of the reference element types with tables of its own.

#include "support/KatalogPruefer.h"

#include "Aggregat.h"
#include "Fachobjekt.h"
#include "Liste.h"
#include "Menge.h"
#include "PasIdentifizierer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

using namespace Verdil;

namespace {

// Checks lists and sets whose elements refer to domain objects, either through PasIdentifizierer
// handles or through bare pointers. The fixture creates three objects of one kind and sorts them
// by identifier, so that a test can state an expected order by array index. Sets merge references
// to the same object while lists keep them, and neither kind of container destroys an object. The
// last test needs no objects and compares only the addresses of the tables.
class ReferenzContainer : public ::testing::Test {
protected:
    ReferenzContainer()
    {
        // The kind has to exist first, since each object is created from it.
        Objektart* art = m_Katalog.ErzeugeArt(Text("Probeobjekt"));
        for (Fachobjekt*& f : m_aObjekte)
            f = FachobjektZugriff::Erzeuge(art);
        // In identifier order: the store reuses freed slots.
        std::sort(std::begin(m_aObjekte), std::end(m_aObjekte),
                  [](Fachobjekt* a, Fachobjekt* b) { return PasIdentifizierer(a) < PasIdentifizierer(b); });
    }
    // A destructor's body runs before the members are destroyed, so the catalogue still exists
    // while the objects go.
    ~ReferenzContainer() override
    {
        for (Fachobjekt* f : m_aObjekte)
            f->Vernichte();
    }

    KatalogPruefer m_Katalog; // goes after the objects
    Fachobjekt* m_aObjekte[3] = {};
};

TEST_F(ReferenzContainer, HandleSetsOrderByIdentifierAndMergeHandlesOfOneObject)
{
    Menge<PasIdentifizierer> menge;
    // Handles are inserted as 2, 0, 2, 1. The two for object 2 are separate values with the same
    // identifier and become one element.
    menge.insert(PasIdentifizierer(m_aObjekte[2]));
    menge.insert(PasIdentifizierer(m_aObjekte[0]));
    menge.insert(PasIdentifizierer(m_aObjekte[2]));
    menge.insert(PasIdentifizierer(m_aObjekte[1]));
    ASSERT_EQ(menge.size(), 3u);
    std::vector<Fachobjekt*> reihe;
    // Each handle is turned back into its object, so the check covers which object is reached as
    // well as the order.
    for (auto it = menge.begin(); it != menge.end(); ++it)
        reihe.push_back(static_cast<Fachobjekt*>(*it));
    EXPECT_EQ(reihe, (std::vector<Fachobjekt*>{m_aObjekte[0], m_aObjekte[1], m_aObjekte[2]}));

    Liste<PasIdentifizierer> liste;
    liste.push_back(PasIdentifizierer(m_aObjekte[1]));
    EXPECT_TRUE(liste.find(liste.begin(), liste.end(), PasIdentifizierer(m_aObjekte[1])) != liste.end());
    EXPECT_TRUE(liste.find(liste.begin(), liste.end(), PasIdentifizierer(m_aObjekte[0])) == liste.end());
    // A handle without an object comes before one that refers to an object, as null does among
    // pointers.
    EXPECT_TRUE(Aggregat::less(PasIdentifizierer(), PasIdentifizierer(m_aObjekte[0])));
}

TEST_F(ReferenzContainer, ObjectSetsPutNullFirstAndDisposingLeavesTheObjects)
{
    {
        Menge<Fachobjekt*> menge;
        menge.insert(m_aObjekte[1]);
        menge.insert(nullptr);
        menge.insert(m_aObjekte[0]);
        menge.insert(nullptr);
        // Four inserts give three elements, because the second null is a duplicate; the list below
        // keeps its repeated pointer.
        ASSERT_EQ(menge.size(), 3u);
        EXPECT_EQ(*menge.begin(), nullptr);
        Liste<Fachobjekt const*> liste;
        liste.push_back(m_aObjekte[2]);
        liste.push_back(m_aObjekte[2]);
        EXPECT_EQ(liste.size(), 2u);
    }
    for (Fachobjekt* f : m_aObjekte)
        EXPECT_TRUE(VerdilObjekt::IstLebend(f));
}

TEST(ReferenzTabellen, EachReferenceElementTypeHasTablesOfItsOwn)
{
    // The tables have different types and are compared as bare addresses. The last two entries
    // come from getCI and getI, which must differ from the get tables of the same element type as
    // well.
    void const* const tabellen[] = {
        AggregatListeTempl<PasIdentifizierer>::get(),   AggregatMengeTempl<PasIdentifizierer>::get(),
        AggregatListeTempl<Fachobjekt*>::get(),         AggregatListeTempl<Fachobjekt const*>::get(),
        AggregatMengeTempl<Fachobjekt*>::get(),         AggregatMengeTempl<Fachobjekt const*>::get(),
        AggregatListeTempl<Eigenschaft const*>::get(),  AggregatListeTempl<Objektart const*>::get(),
        AggregatListeTempl<PasIdentifizierer>::getCI(), AggregatMengeTempl<PasIdentifizierer>::getI(),
    };
    // Starting j at i + 1 takes each pair once and never compares a table with itself: 45 pairs
    // for ten entries.
    for (std::size_t i = 0; i < std::size(tabellen); ++i)
        for (std::size_t j = i + 1; j < std::size(tabellen); ++j)
            EXPECT_NE(tabellen[i], tabellen[j]) << i << " " << j;
}

} // namespace
