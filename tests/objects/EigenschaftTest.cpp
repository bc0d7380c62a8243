/*
 * Checks how a property finds its inverse and what it tells of itself, on a small catalogue built
 * anew for each test. Two types refer to each other: a list on one side, a single reference on the
 * other. Each property knows its inverse by name and related type, and GibPartner resolves the
 * name on request and remembers the answer, even when there is none. A test must therefore finish
 * the definitions that matter before it asks for the first time.
 */
#include "support/FachobjektProbe.h"
#include "support/KatalogPruefer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Verdil;

namespace {

class EigenschaftTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        strasse = katalog.ErzeugeArt("Strasse");
        abschnitt = katalog.ErzeugeArt("Abschnitt");
        hat = KatalogPruefer::FuegeHinzu(
            strasse, {"hat_Abschnitt", typ_fachobjekt, agg_liste, imp_schema, "gehoert_zu", abschnitt});
        gehoert = KatalogPruefer::FuegeHinzu(
            abschnitt, {"gehoert_zu", typ_fachobjekt, agg_ohne, imp_schema, "hat_Abschnitt", strasse});
    }

    KatalogPruefer katalog;
    Objektart* strasse = nullptr;
    Objektart* abschnitt = nullptr;
    Eigenschaft* hat = nullptr;
    Eigenschaft* gehoert = nullptr;
};

} // namespace

TEST_F(EigenschaftTest, GibPartner_FindsTheInverseInTheRelatedType)
{
    EXPECT_EQ(hat->GibPartner(), gehoert);
    EXPECT_EQ(gehoert->GibPartner(), hat);
    // The repeated call has to give the remembered answer, the same as the first.
    EXPECT_EQ(hat->GibPartner(), gehoert);
}

TEST_F(EigenschaftTest, GibPartner_InheritedInverseIsFoundThroughTheSupertype)
{
    Objektart* basis = katalog.ErzeugeArt("Bezug");
    Eigenschaft* geerbt = KatalogPruefer::FuegeHinzu(basis, {"von_Knoten", typ_fachobjekt, agg_ohne});
    (void)geerbt;
    Objektart* knoten = katalog.ErzeugeArt("Knoten");
    // The base has to be set before GibPartner is called, since the inverse is defined on the
    // supertype and the outcome of the lookup is kept.
    KatalogPruefer::SetzeBasis(abschnitt, basis);
    Eigenschaft* ab = KatalogPruefer::FuegeHinzu(
        knoten, {"Abgang", typ_fachobjekt, agg_menge, imp_schema, "von_Knoten", abschnitt});
    Eigenschaft const* partner = ab->GibPartner();
    ASSERT_NE(partner, nullptr);
    EXPECT_EQ(partner->GibName().AlsString(), "von_Knoten");
    // The partner belongs to abschnitt, the related type, although von_Knoten was defined on its
    // base: the lookup yields the subtype's own property, not the one added to basis.
    EXPECT_EQ(partner->GibObjektart(), abschnitt);
}

// Three ways to have no partner: no inverse is named, no related type is given, or the related
// type has no property of that name.
TEST_F(EigenschaftTest, GibPartner_NoPartnerIsRememberedAsNone)
{
    Eigenschaft* ohneInverse = KatalogPruefer::FuegeHinzu(
        strasse, {"Nachbar", typ_fachobjekt, agg_ohne, imp_schema, Text(), abschnitt});
    Eigenschaft* ohneBezug = KatalogPruefer::FuegeHinzu(
        strasse, {"Lose", typ_fachobjekt, agg_ohne, imp_schema, "gehoert_zu", nullptr});
    Eigenschaft* unbekannt = KatalogPruefer::FuegeHinzu(
        strasse, {"Quer", typ_fachobjekt, agg_ohne, imp_schema, "quert", abschnitt});
    EXPECT_EQ(ohneInverse->GibPartner(), nullptr);
    EXPECT_EQ(ohneBezug->GibPartner(), nullptr);
    EXPECT_EQ(unbekannt->GibPartner(), nullptr);
    // Once looked up, a later definition of that name does not count.
    KatalogPruefer::FuegeHinzu(abschnitt, {"quert", typ_fachobjekt, agg_ohne, imp_schema, "Quer", strasse});
    // By now abschnitt does have a property quert, yet the null from the first lookup stands.
    EXPECT_EQ(unbekannt->GibPartner(), nullptr);
}

TEST_F(EigenschaftTest, Kopie_TakesEverythingButTheSlot)
{
    Eigenschaft* kopie = KatalogPruefer::Kopiere(hat);
    EXPECT_EQ(kopie->GibName().AlsString(), "hat_Abschnitt");
    EXPECT_EQ(kopie->GibInverse().AlsString(), "gehoert_zu");
    EXPECT_EQ(kopie->GibTyp(), typ_fachobjekt);
    EXPECT_TRUE(kopie->IstGeordnet());
    EXPECT_EQ(kopie->GibObjektart(), strasse);
    EXPECT_EQ(kopie->GibFachdatentyp(), abschnitt);
    // hat was the first property added to strasse and so has slot 0. The copy is entered in no
    // slot, which -1 expresses, although it still names strasse as its type.
    EXPECT_EQ(KatalogPruefer::GibIndex(hat), 0);
    EXPECT_EQ(KatalogPruefer::GibIndex(kopie), -1);
    EXPECT_NE(kopie->GibIdentifizierer(), hat->GibIdentifizierer());
    // The copy has no slot in a type, so the test has to free it itself.
    KatalogPruefer::Loesche(kopie);
}

// A set is multi-valued without order; a list is both. Each round asks the property it has just
// added, so the shared name E does not matter.
TEST_F(EigenschaftTest, Aggregation_MultiValuedAndOrdered)
{
    struct Fall {
        eAggreg aggregation;
        bool mehrwertig;
        bool geordnet;
    };
    for (Fall fall :
         {Fall{agg_ohne, false, false}, Fall{agg_menge, true, false}, Fall{agg_liste, true, true}}) {
        Eigenschaft* e = KatalogPruefer::FuegeHinzu(strasse, {"E", typ_integer, fall.aggregation});
        EXPECT_EQ(e->IstMehrwertig(), fall.mehrwertig) << fall.aggregation;
        EXPECT_EQ(e->IstGeordnet(), fall.geordnet) << fall.aggregation;
    }
}

TEST_F(EigenschaftTest, Beschreibe_PutsItsLineFirst)
{
    Liste<Text> vorher;
    vorher.push_back(Text("alt"));
    // The line for the property goes in front of the lines passed in, so "alt" moves to second
    // place.
    Liste<Text> zeilen = KatalogPruefer::Beschreibe(hat, vorher);
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen.front().AlsString(), "Eigenschaft  hat_Abschnitt");
    EXPECT_EQ(hat->GibKlassenname().AlsString(), "Eigenschaft");
}
