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
