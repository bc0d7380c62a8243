// Values come from a block store of their own: they still count as frees of
// kernel objects, leave the live set when destroyed, and may end on another
// thread than the one that made them.

#include "AnyType.h"
#include "variant/AnyTypeVorrat.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace Verdil;

TEST(AnyTypeVorrat, DestroyedValuesCountAsFreesAndLeaveTheLiveSet)
{
    uint64_t const vorher = VerdilRoot::GibAnzahlFreigaben();
    AnyType* wert = AnyType::Erzeuge(2.5);
    EXPECT_TRUE(VerdilObjekt::IstLebend(wert));
    EXPECT_DOUBLE_EQ(wert->Gib<double>(), 2.5);
    wert->Vernichte();
    EXPECT_FALSE(VerdilObjekt::IstLebend(wert));
    EXPECT_GE(VerdilRoot::GibAnzahlFreigaben(), vorher + 1);
}

TEST(AnyTypeVorrat, ValuesMadeOnOneThreadEndOnAnother)
{
    std::size_t const belegt = GibWertvorratBelegt();
    std::vector<AnyType*> werte;
    std::thread([&] {
        for (int i = 0; i < 5000; ++i)
            werte.push_back(AnyType::Erzeuge(Text("Wert")));
    }).join();
    for (AnyType* w : werte) {
        EXPECT_EQ(w->Gib<Text>(), Text("Wert"));
        w->Vernichte();
    }
    // Made here again, partly from the blocks the other thread left.
    for (AnyType*& w : werte)
        w = AnyType::Erzeuge(1);
    for (AnyType* w : werte)
        w->Vernichte();
    EXPECT_EQ(GibWertvorratBelegt(), belegt);
}

// The live test of a value's address: a live value is accepted, a destroyed one
// refused, and so is every address inside a value that is not its start, over
// enough values to fill several slabs of the store.
TEST(AnyTypeVorrat, OnlyTheStartOfALiveValueCountsAsLive)
{
    std::vector<AnyType*> werte;
    for (int i = 0; i < 5000; ++i)
        werte.push_back(AnyType::Erzeuge(static_cast<double>(i)));
    for (AnyType* w : werte) {
        ASSERT_TRUE(VerdilObjekt::IstLebend(w));
        ASSERT_FALSE(VerdilObjekt::IstAusnahme(w));
        auto const* bytes = reinterpret_cast<char const*>(w);
        for (std::size_t versatz = 8; versatz < sizeof(AnyType); versatz += 8) {
            ASSERT_FALSE(VerdilObjekt::IstLebend(bytes + versatz)) << versatz;
            ASSERT_FALSE(VerdilObjekt::IstAusnahme(bytes + versatz)) << versatz;
        }
    }
    for (std::size_t i = 0; i < werte.size(); i += 2)
        werte[i]->Vernichte();
    for (std::size_t i = 0; i < werte.size(); ++i)
        ASSERT_EQ(VerdilObjekt::IstLebend(werte[i]), i % 2 == 1) << i;
    for (std::size_t i = 1; i < werte.size(); i += 2)
        werte[i]->Vernichte();
    for (AnyType* w : werte)
        ASSERT_FALSE(VerdilObjekt::IstLebend(w));
}

// A thread's end hands its free blocks on, but the values it made stay live
// until they are destroyed, wherever that happens.
TEST(AnyTypeVorrat, ValuesOfAnEndedThreadStayLiveUntilDestroyed)
{
    std::vector<AnyType*> werte;
    std::vector<AnyType*> dortVernichtet;
    std::thread([&] {
        for (int i = 0; i < 3000; ++i)
            werte.push_back(AnyType::Erzeuge(i));
        for (int i = 0; i < 1000; ++i) {
            AnyType* w = AnyType::Erzeuge(i);
            dortVernichtet.push_back(w);
            w->Vernichte();
        }
    }).join();
    for (AnyType* w : werte)
        ASSERT_TRUE(VerdilObjekt::IstLebend(w));
    for (AnyType* w : dortVernichtet)
        ASSERT_FALSE(VerdilObjekt::IstLebend(w));
    for (std::size_t i = 0; i < werte.size(); i += 3)
        werte[i]->Vernichte();
    for (std::size_t i = 0; i < werte.size(); ++i)
        ASSERT_EQ(VerdilObjekt::IstLebend(werte[i]), i % 3 != 0) << i;
    for (std::size_t i = 0; i < werte.size(); ++i)
        if (i % 3 != 0)
            werte[i]->Vernichte();
}
