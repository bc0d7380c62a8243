// The position object of the value enumerators: each copy owns its own kernel
// iterator, and a release leaves an unbound position that gives nothing back twice.

#include "AnyPosition.h"

#include "AusnahmeBehaelter.h"
#include "support/WertProbe.h"

#include <gtest/gtest.h>

#include <type_traits>

using namespace Verdil;
using namespace VerdilTest;

namespace {

template <class C>
class AnyPositionArten : public ::testing::Test {
};

using Container = ::testing::Types<Liste<int>, Menge<int>>;
TYPED_TEST_SUITE(AnyPositionArten, Container);

void ErwarteUnbelegt(auto const& iterator)
{
    ErwarteAusnahme<AusnahmeBehaelter>([&] { *iterator; }, 0xA0499002, "Iterator ist unbelegt.");
}

TYPED_TEST(AnyPositionArten, CopiesStepAloneAndReleasesGiveBackOnce)
{
    using Position = AnyType::AnyPosition<TypeParam>;
    TypeParam c;
    for (int i : {1, 2, 3}) {
        if constexpr (std::is_same_v<TypeParam, Liste<int>>)
            c.push_back(i);
        else
            c.insert(i);
    }
    Position a(c);
    Position b(a);
    ++b.GibIterator();
    EXPECT_EQ(*a.GibIterator(), 1);
    EXPECT_EQ(*b.GibIterator(), 2);

    b = b; // itself: nothing is given back
    EXPECT_EQ(*b.GibIterator(), 2);

    a.Freigeben();
    a.Freigeben();
    ErwarteUnbelegt(a.GibIterator());
    EXPECT_EQ(*b.GibIterator(), 2); // releasing one leaves the other bound

    Position c2(a); // a copy of an unbound position is unbound
    ErwarteUnbelegt(c2.GibIterator());
    a = b;
    EXPECT_EQ(*a.GibIterator(), 2);

    TypeParam const leer; // an empty container: the position stands on its end
    Position ende(leer);
    EXPECT_TRUE(ende.GibIterator() == leer.end());
}

} // namespace
