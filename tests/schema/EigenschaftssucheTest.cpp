// Looking properties up while other threads copy inherited definitions into the
// same type: every reader must see a whole table, and each inherited definition
// must be copied exactly once.

#include "Eigenschaft.h"
#include "Objektart.h"
#include "support/KatalogPruefer.h"

#include <gtest/gtest.h>

#include <latch>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace Verdil;

namespace {

constexpr int kGeerbte = 96;
constexpr int kFaeden = 8;

Text Name(int i)
{
    return Text(("Geerbt" + std::to_string(i)).c_str());
}

TEST(EigenschaftssucheTest, ThreadsCopyingInheritedPropertiesNeverDisturbOtherReaders)
{
    KatalogPruefer katalog;
    Objektart* basis = katalog.ErzeugeArt("Basis");
    for (int i = 0; i < kGeerbte; ++i)
        KatalogPruefer::FuegeHinzu(basis, {Name(i), typ_integer});
    Objektart* unterart = katalog.ErzeugeArt("Unterart", {{"Eigen", typ_string}}, basis);

    // Each thread asks for every inherited name, starting at its own offset, so
    // that the copies go in while the others walk the table.
    std::vector<std::vector<Eigenschaft const*>> gefunden(kFaeden, std::vector<Eigenschaft const*>(kGeerbte));
    std::vector<std::vector<unsigned int>> indizes(kFaeden, std::vector<unsigned int>(kGeerbte));
    std::vector<unsigned int> gezaehlt(kFaeden);
    std::latch start(kFaeden);
    std::vector<std::thread> faeden;
    for (int f = 0; f < kFaeden; ++f)
        faeden.emplace_back([&, f] {
            start.arrive_and_wait();
            for (int n = 0; n < kGeerbte; ++n) {
                int const i = (n + f * kGeerbte / kFaeden) % kGeerbte;
                gefunden[f][i] = KatalogPruefer::Finde(unterart, Name(i), indizes[f][i]);
                gezaehlt[f] += unterart->GibAnzahlEigenschaften(true);
            }
        });
    for (std::thread& faden : faeden)
        faden.join();

    std::set<Eigenschaft const*> kopien;
    for (int i = 0; i < kGeerbte; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(gefunden[0][i], nullptr);
        EXPECT_EQ(gefunden[0][i]->GibObjektart(), unterart);
        EXPECT_EQ(KatalogPruefer::GibIndex(gefunden[0][i]), static_cast<int>(indizes[0][i]));
        for (int f = 1; f < kFaeden; ++f) {
            EXPECT_EQ(gefunden[f][i], gefunden[0][i]);
            EXPECT_EQ(indizes[f][i], indizes[0][i]);
        }
        kopien.insert(gefunden[0][i]);
    }
    EXPECT_EQ(kopien.size(), static_cast<std::size_t>(kGeerbte));
    EXPECT_EQ(unterart->GibAnzahlEigenschaften(true), static_cast<unsigned int>(kGeerbte + 1));
    EXPECT_EQ(KatalogPruefer::GibTabelle(unterart).size(), static_cast<std::size_t>(kGeerbte + 1));
}

} // namespace

namespace {

// A relation's inverse is kept for the first partner type asked: every type
// asked, first, again or after another, gets what its own table gives.
TEST(EigenschaftssucheTest, TheInverseOfARelationIsWhatEachPartnerTypesTableGives)
{
    KatalogPruefer katalog;
    Objektart* klasse = katalog.ErzeugeArt("Klasse", {{"Name", typ_string}});
    Objektart* andere = katalog.ErzeugeArt("Andere", {{"Name", typ_string}, {"Kurz", typ_string}});
    Objektart* ohne = katalog.ErzeugeArt("Ohne", {{"Name", typ_string}});
    Objektart* strasse = katalog.ErzeugeArt("Strasse");
    Eigenschaft const* bezug = KatalogPruefer::FuegeHinzu(
        strasse, {"hat_Klasse", typ_fachobjekt, agg_ohne, imp_schema, "gehoert_zu", klasse});
    KatalogPruefer::FuegeHinzu(klasse, {"gehoert_zu", typ_fachobjekt, agg_menge, imp_schema, "hat_Klasse", strasse});
    KatalogPruefer::FuegeHinzu(andere, {"gehoert_zu", typ_fachobjekt, agg_menge, imp_schema, "hat_Klasse", strasse});

    // Asked in this order: the cached type, another, one without, and each again.
    Objektart const* const folge[] = {klasse, klasse, andere, ohne, klasse, andere, ohne};
    for (Objektart const* art : folge) {
        SCOPED_TRACE(art->GibName().c_str());
        unsigned int erwartet = 99;
        Eigenschaft const* soll = KatalogPruefer::Finde(art, Text("gehoert_zu"), erwartet);
        unsigned int index = 77;
        Eigenschaft const* ist = bezug->FindeInverse(art, index);
        EXPECT_EQ(ist, soll);
        if (soll != nullptr) {
            EXPECT_EQ(index, erwartet);
        }
    }

    // A type that gains the inverse later finds it then.
    KatalogPruefer::FuegeHinzu(ohne, {"gehoert_zu", typ_fachobjekt, agg_menge, imp_schema, "hat_Klasse", strasse});
    unsigned int index = 0;
    Eigenschaft const* spaeter = bezug->FindeInverse(ohne, index);
    ASSERT_NE(spaeter, nullptr);
    EXPECT_EQ(spaeter->GibObjektart(), ohne);
    EXPECT_EQ(index, 1u);
}

} // namespace
