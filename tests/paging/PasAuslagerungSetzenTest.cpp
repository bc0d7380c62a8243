// Values set through the domain object's own writer on an object the page store
// had swapped out and read back: the store learns of the change, writes the
// object again when it swaps it out, and the new value comes back.

#include "support/PasPruefer.h"

#include "AnyType.h"
#include "Fachobjekt.h"

#include <gtest/gtest.h>

using namespace Verdil;

namespace {

using P = PasIdentifiziererPruefer;

TEST(PasAuslagerungSetzen, ASetOnAReadBackObjectIsWrittenOnTheNextSwapOut)
{
    P::Neustart(8);
    PasKatalog katalog;
    katalog.Verdraenge(1);
    Fachobjekt* objekt = FachobjektPruefer::Erzeuge(katalog.art);
    AnyType* wert = AnyType::Erzeuge<int>(1);
    objekt->Setze(Text("Zahl"), wert);
    PasIdentifizierer h(objekt);
    katalog.Verdraenge(12);
    uint64_t const erste = P::GibEintrag(h).GibPosition();
    ASSERT_NE(erste, PasEntry::kNieGeschrieben);

    Fachobjekt* zurueck = h;
    ASSERT_NE(zurueck, nullptr);
    ASSERT_EQ(FachobjektPruefer::GibFlaggen(zurueck) & Fachobjekt::kVeraendert, 0);
    wert->Setze<int>(2);
    zurueck->Setze(Text("Zahl"), wert);
    EXPECT_NE(FachobjektPruefer::GibFlaggen(zurueck) & Fachobjekt::kVeraendert, 0);
    EXPECT_TRUE(zurueck->IstGeaendert());
    katalog.Verdraenge(12);
    EXPECT_EQ(P::Resident(h), nullptr);
    EXPECT_GT(P::GibEintrag(h).GibPosition(), erste);

    zurueck = h;
    ASSERT_NE(zurueck, nullptr);
    EXPECT_EQ(zurueck->Gib(Text("Zahl"))->Gib<int>(), 2);
    wert->Vernichte();
    zurueck->Vernichte();
    katalog.GibFuellerFrei();
    P::Cleanup();
}

} // namespace
