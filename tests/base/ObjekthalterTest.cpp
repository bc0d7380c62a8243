// The holder of kernel objects owned by a caller.

#include "support/ObjektbasisProbe.h"

#include "Binaerdaten.h"
#include "Objekthalter.h"

#include <gtest/gtest.h>

#include <utility>

using namespace Verdil;
using VerdilTest::ProbeObjekt;

TEST(Objekthalter, ReleasesTheObjectWhenTheLastOwnerGoes)
{
    ProbeObjekt* a = ProbeObjekt::Erzeuge();
    {
        Objekthalter<ProbeObjekt> erster(a);
        Objekthalter<ProbeObjekt> zweiter(std::move(erster));
        EXPECT_TRUE(VerdilObjekt::IstLebend(a));
    }
    EXPECT_FALSE(VerdilObjekt::IstLebend(a));
}

// The holder calls the class's own Vernichte: a shared value gives back one
// share and stays for its other holder.
TEST(Objekthalter, GivesBackOneShareOfASharedValue)
{
    Binaerdaten* wert = Binaerdaten::Erzeuge();
    {
        Objekthalter<Binaerdaten> geteilt(wert->Teile());
        EXPECT_EQ(2u, wert->GibAnteile());
    }
    ASSERT_TRUE(VerdilObjekt::IstLebend(wert));
    EXPECT_EQ(1u, wert->GibAnteile());
    Objekthalter<Binaerdaten> letzter(wert);
}
