// The scope guard for temporary kernel objects.

#include "support/ObjektbasisProbe.h"

#include "Ausnahmen.h"
#include "ObjektFreigabe.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

using namespace Verdil;
using VerdilTest::ProbeObjekt;

TEST(ObjektFreigabe, DestroysTheObjectAtTheEndOfTheScope)
{
    ProbeObjekt* a = ProbeObjekt::Erzeuge();
    {
        ObjektFreigabe freigabe(a);
        EXPECT_TRUE(VerdilObjekt::IstLebend(a));
    }
    EXPECT_FALSE(VerdilObjekt::IstLebend(a));
}

TEST(ObjektFreigabe, LeavesNullProtectedAndRefusingObjectsAlone)
{
    {
        ObjektFreigabe leer(nullptr);
    }

    ProbeObjekt* geschuetzt = ProbeObjekt::Erzeuge();
    geschuetzt->Schuetze(true);
    {
        ObjektFreigabe freigabe(geschuetzt);
    }
    ASSERT_TRUE(VerdilObjekt::IstLebend(geschuetzt));
    geschuetzt->Schuetze(false);
    geschuetzt->Vernichte();

    ProbeObjekt* verweigert = ProbeObjekt::Erzeuge(false);
    {
        ObjektFreigabe freigabe(verweigert);
    }
    ASSERT_TRUE(VerdilObjekt::IstLebend(verweigert));
    delete verweigert;

    ProbeObjekt* wert = ProbeObjekt::Erzeuge();
    wert->SetzeVernichtbar(false);
    {
        ObjektFreigabe freigabe(wert);
    }
    ASSERT_TRUE(VerdilObjekt::IstLebend(wert));
    delete wert;
}

TEST(ObjektFreigabe, MovingHandsTheObjectOverOnce)
{
    ProbeObjekt* a = ProbeObjekt::Erzeuge();
    ProbeObjekt* b = ProbeObjekt::Erzeuge();
    {
        ObjektFreigabe erste(a);
        {
            ObjektFreigabe zweite(std::move(erste));
        }
        EXPECT_FALSE(VerdilObjekt::IstLebend(a));

        ObjektFreigabe dritte(b);
        ObjektFreigabe vierte(nullptr);
        vierte = std::move(dritte);
        EXPECT_TRUE(VerdilObjekt::IstLebend(b));
    }
    EXPECT_FALSE(VerdilObjekt::IstLebend(b));
}

TEST(ObjektFreigabe, AssigningReleasesTheObjectHeldBefore)
{
    ProbeObjekt* a = ProbeObjekt::Erzeuge();
    ProbeObjekt* b = ProbeObjekt::Erzeuge();
    ObjektFreigabe freigabe(a);
    freigabe = ObjektFreigabe(b);
    EXPECT_FALSE(VerdilObjekt::IstLebend(a));
    EXPECT_TRUE(VerdilObjekt::IstLebend(b));
}

TEST(ObjektFreigabe, FailureOfVernichteReachesTheCaller)
{
    ProbeObjekt* a = ProbeObjekt::Erzeuge();
    a->SetzeGeloescht(true);
    EXPECT_THROW({ ObjektFreigabe freigabe(a); }, ObjektGeloescht);
    ASSERT_TRUE(VerdilObjekt::IstLebend(a));

    // While the stack unwinds for another exception the failure is dropped.
    EXPECT_THROW(
        {
            ObjektFreigabe freigabe(a);
            throw std::runtime_error("anderer Fehler");
        },
        std::runtime_error);
    a->SetzeGeloescht(false);
    a->Vernichte();
}
