// Geometry that a domain object of an EXPRESS-modelled version derives through
// its type's rules when a geometry property is read: stored in the record and
// kept, the first rule present for the general geometry, and a rule that reads
// the geometry it is deriving is reported, not followed.

#include "AnyType.h"
#include "Fachobjekt.h"
#include "GeoPunkt.h"
#include "Version.h"
#include "support/Halter.h"
#include "support/KatalogPruefer.h"
#include "support/Txt.h"
#include "support/UmgebungTestbasis.h"
#include "support/WertProbe.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Verdil;
using Verdil::Testhilfe::Mitschrift;

namespace {

int g_nAufrufe = 0;
bool g_bWerfen = false;

Geometrie* Punktprobe(Fachobjekt const*, Datum const*)
{
    ++g_nAufrufe;
    if (g_bWerfen)
        throw std::runtime_error("Regel");
    return GeoPunkt::Erzeuge(1.0, 2.0, GeoPunkt::kOhneHoehe, krs_DHDN_3GK3, krs_undefiniert);
}

Geometrie* Linienprobe(Fachobjekt const*, Datum const*)
{
    ++g_nAufrufe;
    return Geometrie::Erzeuge(geo_linie, krs_DHDN_3GK3, krs_undefiniert, Text("LINESTRING (1 2,3 4)"));
}

// Reads the geometry it is deriving: the inner read must not run it again.
Geometrie* Rekursiv(Fachobjekt const* objekt, Datum const*)
{
    ++g_nAufrufe;
    AnyType const* innen = objekt->Gib(Text("GeoPunkt"));
    EXPECT_TRUE(innen->IstUnbelegt());
    return nullptr;
}

class FachobjektGeometrieableitungTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_nAufrufe = 0;
        g_bWerfen = false;
        art = katalog.ErzeugeArt(Text("Achse"),
                                 {{"GeoPunkt", typ_geometrie, agg_ohne, imp_geopunkt},
                                  {"Geometrie", typ_geometrie, agg_ohne, imp_geometrie}});
        KatalogPruefer::SetzeRegelsatz(art, &regeln);
        ASSERT_EQ(art->GibVersion()->GibModellierung(), mod_express);
        objekt = FachobjektZugriff::Erzeuge(art);
    }
    void TearDown() override
    {
        objekt->Vernichte();
        KatalogPruefer::SetzeRegelsatz(art, nullptr);
    }

    Regelsatz regeln;
    KatalogPruefer katalog;
    Objektart* art = nullptr;
    Fachobjekt* objekt = nullptr;
};

} // namespace

TEST_F(FachobjektGeometrieableitungTest, DerivedGeometryIsStoredOwnedAndKept)
{
    regeln.punkt = &Punktprobe;
    AnyType const* erste = objekt->Gib(Text("GeoPunkt"));
    ASSERT_EQ(erste->GibTyp(), typ_geometrie);
    Geometrie* punkt = erste->Gib<Geometrie*>();
    EXPECT_EQ(punkt->GibGeometrietyp(), geo_punkt);
    EXPECT_TRUE(AnyTypeZugriff::BesitztInhalt(*erste));
    EXPECT_EQ(objekt->Gib(Text("GeoPunkt"))->Gib<Geometrie*>(), punkt);
    EXPECT_EQ(g_nAufrufe, 1);
    // A derived value marks nothing as changed.
    EXPECT_FALSE(objekt->IstGeaendert());
}

TEST_F(FachobjektGeometrieableitungTest, GeneralGeometryTakesTheFirstRulePresent)
{
    regeln.linie = &Linienprobe;
    AnyType const* wert = objekt->Gib(Text("Geometrie"));
    ASSERT_EQ(wert->GibTyp(), typ_geometrie);
    EXPECT_EQ(wert->Gib<Geometrie*>()->GibGeometrietyp(), geo_linie);
    // The point property has no point rule.
    EXPECT_TRUE(objekt->Gib(Text("GeoPunkt"))->IstUnbelegt());
}

TEST_F(FachobjektGeometrieableitungTest, ARuleThatReadsItsOwnGeometryIsReportedOnce)
{
    regeln.punkt = &Rekursiv;
    Mitschrift mitschrift;
    EXPECT_TRUE(objekt->Gib(Text("GeoPunkt"))->IstUnbelegt());
    EXPECT_EQ(g_nAufrufe, 1);
    ASSERT_EQ(mitschrift->m_vEintraege.size(), 1u);
    EXPECT_EQ(mitschrift->m_vEintraege[0].text,
              "Geometrietyp Punkt: Klasse Achse, Objekt besitzt rekursiv aufgebaute Geometrie. ID: " +
                  VerdilTest::Txt(objekt->GibObjektId()));
    // The mark is gone afterwards: the next read runs the rule again.
    EXPECT_TRUE(objekt->Gib(Text("GeoPunkt"))->IstUnbelegt());
    EXPECT_EQ(g_nAufrufe, 2);
    EXPECT_EQ(FachobjektZugriff::GibFlaggen(objekt) & Fachobjekt::kLeitePunktAb, 0);
}

TEST_F(FachobjektGeometrieableitungTest, ARuleThatThrowsLeavesNoMark)
{
    regeln.punkt = &Punktprobe;
    g_bWerfen = true;
    EXPECT_THROW(objekt->Gib(Text("GeoPunkt")), std::runtime_error);
    EXPECT_EQ(FachobjektZugriff::GibFlaggen(objekt) & Fachobjekt::kLeitePunktAb, 0);
    g_bWerfen = false;
    EXPECT_EQ(objekt->Gib(Text("GeoPunkt"))->GibTyp(), typ_geometrie);
}

// In a UML-modelled version the type's own geometry properties hold the
// geometry: an artificial property of kinds 2 to 5 answers from the explicit
// property with its kind's unit, rules are not run, and a kind's property that
// is not artificial derives nothing.
TEST(GeometrieableitungUml, AnArtificialKindAnswersFromTheExplicitPropertyWithoutRules)
{
    g_nAufrufe = 0;
    g_bWerfen = false;
    KatalogPruefer katalog;
    Objektart* art = katalog.ErzeugeArt(
        Text("Achse"), {{"Kurve", typ_geometrie, agg_ohne, imp_schema},
                        {"GeoLinie", typ_geometrie, agg_ohne, imp_geolinie, Text(), nullptr, true},
                        {"GeoPunkt", typ_geometrie, agg_ohne, imp_geopunkt}});
    VerdilTest::Halter<Version> uml(Version::Erzeuge(2, 19, 0));
    KatalogPruefer::SetzeVersion(art, *uml);
    ASSERT_EQ(art->GibVersion()->GibModellierung(), mod_uml);
    unsigned int index = 0;
    KatalogPruefer::SetzeEinheit(const_cast<Eigenschaft*>(KatalogPruefer::Finde(art, Text("Kurve"), index)),
                                 einh_GM_Curve);
    Regelsatz regeln;
    regeln.punkt = &Punktprobe;
    regeln.linie = &Linienprobe;
    KatalogPruefer::SetzeRegelsatz(art, &regeln);
    Fachobjekt* objekt = FachobjektZugriff::Erzeuge(art);

    // Nothing stored yet: the artificial kind finds nothing and no rule runs.
    EXPECT_TRUE(objekt->Gib(Text("GeoLinie"))->IstUnbelegt());
    VerdilTest::Halter<AnyType> kurve(AnyType::Erzeuge<Geometrie*>(
        Geometrie::Erzeuge(geo_linie, krs_DHDN_3GK3, krs_undefiniert, Text("LINESTRING (0 0,5 0)"))));
    objekt->Setze(Text("Kurve"), kurve.get());
    AnyType const* linie = objekt->Gib(Text("GeoLinie"));
    EXPECT_EQ(linie, objekt->Gib(Text("Kurve")));
    ASSERT_EQ(linie->GibTyp(), typ_geometrie);
    EXPECT_EQ(linie->Gib<Geometrie*>()->GibGeometrietyp(), geo_linie);
    EXPECT_TRUE(objekt->Gib(Text("GeoPunkt"))->IstUnbelegt());
    EXPECT_EQ(g_nAufrufe, 0);

    objekt->Vernichte();
    KatalogPruefer::SetzeRegelsatz(art, nullptr);
}
