/*
 * Checks how an object type finds and lists its property definitions and supertypes, and how it
 * answers flag and text queries. The fixture builds a supertype and a subtype through a catalogue
 * helper, and the tests then change the subtype's table or flags through that helper's static
 * functions. Looking up an inherited name is not a pure read: it adds a copy to the subtype's own
 * table, so slots, table sizes and counts depend on which look-ups came before. Several tests
 * finally mark the type as not present and expect empty or false answers from then on.
 */
#include "support/FachobjektProbe.h"
#include "support/KatalogPruefer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Verdil;

namespace {

// googletest builds a new fixture for each test, so copies, gaps and flags left in one test's
// tables do not reach the next.
class ObjektartTest : public ::testing::Test {
protected:
    // The supertype must exist first because the subtype takes its pointer. Slots follow the order
    // given: Name 0 and Baujahr 1 in basis, Spannweite 0 in art.
    void SetUp() override
    {
        basis = katalog.ErzeugeArt("Bauwerk", {{"Name", typ_string}, {"Baujahr", typ_integer}});
        art = katalog.ErzeugeArt("Bruecke", {{"Spannweite", typ_double}}, basis);
    }

    // Turns the list into plain strings so that one comparison checks both content and order. Each
    // entry is dereferenced, so the list must hold no null for a gap.
    static std::vector<std::string> Namen(Liste<Eigenschaft const*> const& eigenschaften)
    {
        std::vector<std::string> namen;
        for (Eigenschaft const* eigenschaft : eigenschaften)
            namen.push_back(eigenschaft->GibName().AlsString());
        return namen;
    }

    KatalogPruefer katalog;
    Objektart* basis = nullptr;
    Objektart* art = nullptr;
};

} // namespace

TEST_F(ObjektartTest, FindeEigenschaft_OwnPropertyGivesItsSlot)
{
    // 99 is no valid slot here, so the 1 expected below can only have been written by the look-up.
    unsigned int index = 99;
    Eigenschaft const* eigenschaft = KatalogPruefer::Finde(basis, Text("Baujahr"), index);
    ASSERT_NE(eigenschaft, nullptr);
    EXPECT_EQ(index, 1u);
    EXPECT_EQ(eigenschaft->GibObjektart(), basis);
}

TEST_F(ObjektartTest, FindeEigenschaft_CopiesAnInheritedPropertyIntoTheSubtypeOnce)
{
    unsigned int basisindex = 0;
    Eigenschaft const* original = KatalogPruefer::Finde(basis, Text("Baujahr"), basisindex);

    unsigned int index = 0;
    // The copy lands in slot 1 because Spannweite fills slot 0 of art; that Baujahr also has slot
    // 1 in basis is coincidence.
    Eigenschaft const* kopie = KatalogPruefer::Finde(art, Text("Baujahr"), index);
    ASSERT_NE(kopie, nullptr);
    EXPECT_NE(kopie, original);
    EXPECT_EQ(index, 1u);
    EXPECT_EQ(KatalogPruefer::GibIndex(kopie), 1);
    EXPECT_EQ(kopie->GibObjektart(), art);
    EXPECT_EQ(kopie->GibTyp(), typ_integer);
    // The supertype's definition is untouched.
    EXPECT_EQ(original->GibObjektart(), basis);
    EXPECT_EQ(KatalogPruefer::GibIndex(original), 1);

    // A repeated look-up must find the copy made before: same pointer, same slot, and still two
    // entries in the table.
    unsigned int nochmal = 0;
    EXPECT_EQ(KatalogPruefer::Finde(art, Text("Baujahr"), nochmal), kopie);
    EXPECT_EQ(nochmal, 1u);
    EXPECT_EQ(KatalogPruefer::GibTabelle(art).size(), 2u);
}

TEST_F(ObjektartTest, FindeEigenschaft_CopyTakesTheFirstFreeSlotAfterTheLastUsedOne)
{
    // The table is now Spannweite, gap, gap. The copy fills the gap at slot 1, so the size stays 3
    // instead of growing to 4.
    KatalogPruefer::FuegeLueckeHinzu(art);
    KatalogPruefer::FuegeLueckeHinzu(art);
    unsigned int index = 0;
    Eigenschaft const* kopie = KatalogPruefer::Finde(art, Text("Name"), index);
    EXPECT_EQ(index, 1u);
    EXPECT_EQ(KatalogPruefer::GibTabelle(art)[1], kopie);
    EXPECT_EQ(KatalogPruefer::GibTabelle(art).size(), 3u);
}

TEST_F(ObjektartTest, FindeEigenschaft_ThroughTwoLevelsCopiesIntoEachLevel)
{
    // The new type has no properties, so its copy gets slot 0. The level between gains one too,
    // which takes art from one entry to two.
    Objektart* unter = katalog.ErzeugeArt("Bogenbruecke", {}, art);
    unsigned int index = 0;
    Eigenschaft const* kopie = KatalogPruefer::Finde(unter, Text("Name"), index);
    ASSERT_NE(kopie, nullptr);
    EXPECT_EQ(index, 0u);
    EXPECT_EQ(kopie->GibObjektart(), unter);
    EXPECT_EQ(KatalogPruefer::GibTabelle(art).size(), 2u);
}

TEST_F(ObjektartTest, FindeEigenschaft_UnknownNameAndAbsentType)
{
    unsigned int index = 0;
    // Names are case-sensitive: basis has Name, not name. Both failures return null but leave
    // different indexes, 0xFFFFFFFF for an unknown name and 0 for an absent type, so callers must
    // test the pointer.
    EXPECT_EQ(KatalogPruefer::Finde(art, Text("name"), index), nullptr);
    EXPECT_EQ(index, 0xFFFFFFFFu);

    KatalogPruefer::SetzeVorhanden(art, false);
    index = 7;
    EXPECT_EQ(KatalogPruefer::Finde(art, Text("Spannweite"), index), nullptr);
    EXPECT_EQ(index, 0u);
}

TEST_F(ObjektartTest, GibEigenschaften_LeavesArtificialAndImplicitOutUnlessAllAreAsked)
{
    KatalogPruefer::FuegeHinzu(art, {"Verdilnummer", typ_longinteger, agg_ohne, imp_objektnr});
    // The gap takes a slot between two definitions but must show up in neither list nor count:
    // five slots, four properties.
    KatalogPruefer::FuegeLueckeHinzu(art);
    KatalogPruefer::FuegeHinzu(art, {"Pseudo", typ_fachobjekt, agg_menge, imp_schema, Text(), nullptr, true});
    KatalogPruefer::FuegeHinzu(art, {"Laenge", typ_double});

    EXPECT_EQ(Namen(art->GibEigenschaften(true)),
              (std::vector<std::string>{"Spannweite", "Verdilnummer", "Pseudo", "Laenge"}));
    EXPECT_EQ(Namen(art->GibEigenschaften(false)), (std::vector<std::string>{"Spannweite", "Laenge"}));
    EXPECT_EQ(art->GibAnzahlEigenschaften(true), 4u);
    EXPECT_EQ(art->GibAnzahlEigenschaften(false), 2u);

    KatalogPruefer::SetzeVorhanden(art, false);
    EXPECT_EQ(art->GibEigenschaften(true).size(), 0u);
    EXPECT_EQ(art->GibAnzahlEigenschaften(true), 0u);
}

// The counts are kept between calls: a definition that joins the table later
// (an inherited copy, another type's relation) must show in them at once.
TEST_F(ObjektartTest, GibAnzahlEigenschaften_FollowsDefinitionsAddedLater)
{
    // Both counts are asked before anything is added, so that a kept value exists which the later
    // additions have to replace.
    EXPECT_EQ(art->GibAnzahlEigenschaften(true), 1u);
    EXPECT_EQ(art->GibAnzahlEigenschaften(false), 1u);

    KatalogPruefer::FuegeHinzu(art, {"Verdilnummer", typ_longinteger, agg_ohne, imp_objektnr});
    EXPECT_EQ(art->GibAnzahlEigenschaften(true), 2u);
    EXPECT_EQ(art->GibAnzahlEigenschaften(false), 1u);

    // The look-up itself adds the Baujahr copy. It is an ordinary property, so both counts rise,
    // to 3 and 2.
    unsigned int index = 0;
    ASSERT_NE(KatalogPruefer::Finde(art, Text("Baujahr"), index), nullptr);
    EXPECT_EQ(art->GibAnzahlEigenschaften(true), 3u);
    EXPECT_EQ(art->GibAnzahlEigenschaften(false), 2u);

    // The gap changes neither count; Pseudo raises only the full one, from 3 to 4.
    KatalogPruefer::FuegeLueckeHinzu(art);
    KatalogPruefer::FuegeHinzu(art, {"Pseudo", typ_fachobjekt, agg_menge, imp_schema, Text(), nullptr, true});
    EXPECT_EQ(art->GibAnzahlEigenschaften(true), 4u);
    EXPECT_EQ(art->GibAnzahlEigenschaften(false), 2u);
}

TEST_F(ObjektartTest, GibBasisobjektarten_InSlotOrder)
{
    Objektart* zweite = katalog.ErzeugeArt("Denkmal");
    // Adds a second supertype beside the first rather than replacing it, as the expected list
    // shows.
    KatalogPruefer::SetzeBasis(art, zweite);
    std::vector<Objektart const*> basen;
    for (Objektart const* b : art->GibBasisobjektarten())
        basen.push_back(b);
    EXPECT_EQ(basen, (std::vector<Objektart const*>{basis, zweite}));
    EXPECT_EQ(basis->GibBasisobjektarten().size(), 0u);
    KatalogPruefer::SetzeVorhanden(art, false);
    EXPECT_EQ(art->GibBasisobjektarten().size(), 0u);
}

TEST_F(ObjektartTest, FlagQueries_NeedThePresentType)
{
    EXPECT_TRUE(art->IstInstanzierbar());
    EXPECT_TRUE(art->IstKonfiguriert());
    EXPECT_FALSE(art->IstFachdatentyp());
    // Set to true first, so that the false answers further down come from the missing presence and
    // not from a default.
    KatalogPruefer::SetzeAbstrakt(art, true);
    EXPECT_TRUE(art->IstAbstrakt());
    KatalogPruefer::SetzeGeometriemodell(art, true);
    EXPECT_TRUE(art->IstGeometriemodell());

    KatalogPruefer::SetzeVorhanden(art, false);
    EXPECT_FALSE(art->IstInstanzierbar());
    EXPECT_FALSE(art->IstAbstrakt());
    EXPECT_FALSE(art->IstGeometriemodell());
    EXPECT_FALSE(art->IstKonfiguriert());
}

TEST_F(ObjektartTest, Texte_ClassNameDescriptionAndDocumentation)
{
    EXPECT_EQ(art->GibKlassenname().AlsString(), "Objektart");
    EXPECT_EQ(art->GibDokumentation().AlsString(), "");
    EXPECT_EQ(art->GibDokumentation(Text("Bezeichnung")).AlsString(), "");
    EXPECT_EQ(art->GibDokumentation(3).AlsString(), "");
    EXPECT_EQ(art->GibName().AlsString(), "Bruecke");
    EXPECT_EQ(VerdilTest::Erste(KatalogPruefer::Beschreibe(art)), "Objektart  Bruecke");
}
