// Values set through the domain object's own writer on an object the page store
// had swapped out and read back: the store learns of the change, writes the
// object again when it swaps it out, and the new value comes back.

#include "support/PasPruefer.h"

#include "AnyType.h"
#include "Fachobjekt.h"
#include "Menge.h"
#include "Objekthalter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Verdil;

namespace {

using P = PasIdentifiziererZugriff;

TEST(PasAuslagerungSetzen, ASetOnAReadBackObjectIsWrittenOnTheNextSwapOut)
{
    P::Neustart(8);
    PasKatalog katalog;
    katalog.Verdraenge(1);
    Fachobjekt* objekt = FachobjektZugriff::Erzeuge(katalog.art);
    AnyType* wert = AnyType::Erzeuge<int>(1);
    objekt->Setze(Text("Zahl"), wert);
    PasIdentifizierer h(objekt);
    katalog.Verdraenge(12);
    uint64_t const erste = P::GibEintrag(h).GibPosition();
    ASSERT_NE(erste, PasEntry::kNieGeschrieben);

    Fachobjekt* zurueck = h;
    ASSERT_NE(zurueck, nullptr);
    ASSERT_EQ(FachobjektZugriff::GibFlaggen(zurueck) & Fachobjekt::kVeraendert, 0);
    wert->Setze<int>(2);
    zurueck->Setze(Text("Zahl"), wert);
    EXPECT_NE(FachobjektZugriff::GibFlaggen(zurueck) & Fachobjekt::kVeraendert, 0);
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

// Many objects name one hub through a single relation whose inverse is a set,
// while the small pool swaps members and hub out and reads them back: every
// member keeps the hub, and the hub's set holds every member once, in handle
// order, whatever order they were added in.
TEST(PasAuslagerungSetzen, RelationsToAHubSurviveSwappingOutOnBothSides)
{
    P::Neustart(8);
    PasKatalog fueller;
    KatalogPruefer katalog;
    Objektart* klasse = katalog.ErzeugeArt("Klasse");
    Objektart* glied = katalog.ErzeugeArt("Glied");
    KatalogPruefer::FuegeHinzu(glied, {"hat_Klasse", typ_fachobjekt, agg_ohne, imp_schema, Text("von_Glied"), klasse});
    KatalogPruefer::FuegeHinzu(klasse, {"von_Glied", typ_fachobjekt, agg_menge, imp_schema, Text("hat_Klasse"), glied});
    Text const hatKlasse("hat_Klasse"), vonGlied("von_Glied");
    // The first page of the table stays in the pool: the fillers take it.
    fueller.Verdraenge(1);

    PasIdentifizierer const hub(FachobjektZugriff::Erzeuge(klasse));
    std::vector<PasIdentifizierer> glieder;
    for (int i = 0; i < 3 * 339; ++i)
        glieder.emplace_back(FachobjektZugriff::Erzeuge(glied));
    Objekthalter<AnyType> wert(AnyType::Erzeuge());
    auto nenne = [&](PasIdentifizierer const& h) {
        Fachobjekt* g = h;
        ASSERT_NE(g, nullptr);
        FixMe halt(g);
        wert->Setze<Fachobjekt*>(static_cast<Fachobjekt*>(hub));
        g->Setze(hatKlasse, wert.get());
    };
    // Every second member first, then the others backwards, and a few twice.
    for (std::size_t i = 0; i < glieder.size(); i += 2)
        nenne(glieder[i]);
    fueller.Verdraenge(12);
    for (std::size_t i = glieder.size() - (glieder.size() % 2 == 0 ? 1 : 2); i < glieder.size(); i -= 2)
        nenne(glieder[i]);
    for (std::size_t i = 0; i < glieder.size(); i += 97)
        nenne(glieder[i]);
    fueller.Verdraenge(12);
    EXPECT_EQ(P::Resident(glieder.front()), nullptr);
    // The hub went out as well: read back with its many members, the store
    // keeps it in from then on.
    ASSERT_NE(P::Resident(hub), nullptr);
    EXPECT_TRUE(P::IstReferenzgepinnt(P::Resident(hub)));

    std::vector<PasIdentifizierer> erwartet = glieder;
    std::sort(erwartet.begin(), erwartet.end());
    {
        Fachobjekt* h = hub;
        ASSERT_NE(h, nullptr);
        FixMe halt(h);
        std::vector<PasIdentifizierer> gefunden;
        for (PasIdentifizierer const& g : h->Gib(vonGlied)->Gib<Menge<PasIdentifizierer>>())
            gefunden.push_back(g);
        EXPECT_TRUE(gefunden == erwartet);
    }
    fueller.Verdraenge(12);
    for (PasIdentifizierer const& h : glieder) {
        Fachobjekt* g = h;
        ASSERT_NE(g, nullptr);
        EXPECT_TRUE(g->Gib(hatKlasse)->Gib<PasIdentifizierer>() == hub);
    }

    for (PasIdentifizierer const& h : glieder)
        if (Fachobjekt* g = h)
            g->Vernichte();
    if (Fachobjekt* h = hub)
        h->Vernichte();
    fueller.GibFuellerFrei();
    P::Cleanup();
}

} // namespace
