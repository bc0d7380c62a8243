// A hold scope keeps every object the store hands its thread until it ends;
// one opened inside it takes nothing over: the outer scope's objects and the
// ones reached inside stay until the outer one ends, and then nothing stays
// pinned.

#include "support/PasPruefer.h"

#include "Fachobjekt.h"

#include <gtest/gtest.h>

using namespace Verdil;

namespace {

using Z = PasIdentifiziererZugriff;

TEST(PasHaltebereich, ANestedScopeLeavesTheOuterScopesObjectsHeldAndBothEndClean)
{
    Z::Neustart(8);
    {
        PasKatalog katalog;
        katalog.Verdraenge(1);
        PasIdentifizierer const a(FachobjektZugriff::Erzeuge(katalog.art));
        PasIdentifizierer const b(FachobjektZugriff::Erzeuge(katalog.art));
        katalog.Verdraenge(12);
        ASSERT_EQ(Z::Resident(a), nullptr);
        ASSERT_EQ(Z::Resident(b), nullptr);
        {
            PasHaltebereich aussen;
            Fachobjekt* const objektA = a;
            ASSERT_NE(objektA, nullptr);
            {
                PasHaltebereich innen;
                Fachobjekt* const objektB = b;
                ASSERT_NE(objektB, nullptr);
            }
            katalog.Verdraenge(12);
            EXPECT_EQ(Z::Resident(a), objektA) << "the outer scope's object went";
            EXPECT_NE(Z::Resident(b), nullptr) << "what the inner scope reached went before the outer one ended";
        }
        katalog.Verdraenge(12);
        EXPECT_EQ(Z::Resident(a), nullptr) << "a pin outlived the scopes";
        EXPECT_EQ(Z::Resident(b), nullptr) << "a pin outlived the scopes";
        for (PasIdentifizierer const& h : {a, b})
            if (Fachobjekt* objekt = h)
                objekt->Vernichte();
        katalog.GibFuellerFrei();
    }
    Z::Cleanup();
}

} // namespace
