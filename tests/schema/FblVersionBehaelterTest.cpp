// Lists and sets of code-list versions: a list finds a version by value, but
// removes and compares by pointer; a set orders by object number and keeps two
// equal versions apart.

#include "FblVersion.h"
#include "Liste.h"
#include "Menge.h"
#include "Objekthalter.h"

#include <gtest/gtest.h>

#include <memory>

namespace Verdil {
namespace {

using FblHalter = std::unique_ptr<FblVersion, Vernichter>;

// Two versions equal in value, made one after the other, and a third one.
class FblVersionBehaelterTest : public ::testing::Test {
protected:
    FblHalter m_erste{FblVersion::Erzeuge(2, 1, Text("Bayern"))};
    FblHalter m_gleiche{FblVersion::Erzeuge(2, 1, Text("Bayern"))};
    FblHalter m_andere{FblVersion::Erzeuge(1, 6, Text())};
};

TEST_F(FblVersionBehaelterTest, Comparison_EqualByValueOrderedByObjectNumber)
{
    FblVersion const* erste = m_erste.get();
    FblVersion const* gleiche = m_gleiche.get();
    ASSERT_LT(erste->GibIdentifizierer(), gleiche->GibIdentifizierer());

    using C = AggregatVergleich<FblVersion const*>;
    EXPECT_TRUE(C::equal(erste, gleiche));
    EXPECT_FALSE(C::equal(erste, m_andere.get()));
    EXPECT_FALSE(C::equal(erste, nullptr));
    EXPECT_FALSE(C::equal(nullptr, erste));
    EXPECT_TRUE(C::equal(nullptr, nullptr));
    // Equal versions are still two elements of a set: neither is equivalent.
    EXPECT_TRUE(C::less(erste, gleiche));
    EXPECT_FALSE(C::less(gleiche, erste));
    EXPECT_TRUE(C::less(nullptr, erste));
    EXPECT_FALSE(C::less(erste, nullptr));
    EXPECT_TRUE(AggregatVergleich<FblVersion*>::equal(m_erste.get(), m_gleiche.get()));
    EXPECT_TRUE(AggregatVergleich<FblVersion*>::less(m_erste.get(), m_gleiche.get()));
}

TEST_F(FblVersionBehaelterTest, List_FindsByValueButRemovesAndComparesByPointer)
{
    Liste<FblVersion*> liste;
    liste.push_back(m_andere.get());
    liste.push_back(m_erste.get());

    Liste<FblVersion*>::const_iterator gefunden = liste.find(liste.begin(), liste.end(), m_gleiche.get());
    ASSERT_TRUE(gefunden != liste.end());
    EXPECT_EQ(*gefunden, m_erste.get());

    Liste<FblVersion*> gleicheWerte;
    gleicheWerte.push_back(m_andere.get());
    gleicheWerte.push_back(m_gleiche.get());
    EXPECT_FALSE(liste == gleicheWerte);

    liste.remove(m_gleiche.get());
    EXPECT_EQ(liste.size(), 2u);
    liste.remove(m_erste.get());
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste.front(), m_andere.get());
}

TEST_F(FblVersionBehaelterTest, Set_KeepsEqualVersionsApartInObjectNumberOrder)
{
    Menge<FblVersion const*> menge;
    EXPECT_TRUE(menge.insert(m_gleiche.get()).second);
    EXPECT_TRUE(menge.insert(m_erste.get()).second);
    EXPECT_FALSE(menge.insert(m_erste.get()).second);
    EXPECT_TRUE(menge.insert(nullptr).second);
    ASSERT_EQ(menge.size(), 3u);

    Menge<FblVersion const*>::const_iterator it = static_cast<Menge<FblVersion const*> const&>(menge).begin();
    EXPECT_EQ(*it, nullptr);
    ++it;
    EXPECT_EQ(*it, m_erste.get());
    ++it;
    EXPECT_EQ(*it, m_gleiche.get());
    EXPECT_TRUE(menge.find(m_andere.get()) == menge.end());
}

} // namespace
} // namespace Verdil
