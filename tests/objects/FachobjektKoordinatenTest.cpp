// Positions of point objects and the catalogue's names of reference and height
// systems: the code texts in both directions, reading a "direct_position",
// storing a point's position compactly, and the shared key objects of datums,
// coordinate systems and reference systems.

#include "AnyType.h"
#include "AufzaehlungenKoordRefSys.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Koordinate.h"
#include "Objektart.h"
#include "Version.h"
#include "support/Ausnahmeprobe.h"
#include "support/Halter.h"

#include <gtest/gtest.h>

using namespace Verdil;

namespace {

using WertPtr = VerdilTest::Halter<AnyType>;
using VersionHalter = VerdilTest::Halter<Version>;

class FachobjektKoordinatenTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (Datenbestand* b : bestaende)
            b->Vernichte();
    }
    Datenbestand* Bestand(int haupt, int unter)
    {
        versionen.emplace_back(Version::Erzeuge(haupt, unter, 0));
        bestaende.push_back(Datenbestand::Erzeuge(versionen.back().get()));
        return bestaende.back();
    }
    static Fachobjekt* Neu(Datenbestand* b, char const* art)
    {
        return b->FuegeHinzu(Objektart::Gib(Text(art), &b->GibVersion()));
    }
    static WertPtr Zahlen(std::vector<double> const& z)
    {
        WertPtr w(AnyType::Erzeuge(true));
        for (double d : z)
            w->FuegeHinzu<double>(d);
        return w;
    }
    static WertPtr Wort(char const* t) { return WertPtr(AnyType::Erzeuge<Text>(Text(t))); }
    static WertPtr Bezug(Fachobjekt* o) { return WertPtr(AnyType::Erzeuge<Fachobjekt*>(o)); }

    std::vector<VersionHalter> versionen;
    std::vector<Datenbestand*> bestaende;
};

} // namespace

TEST(FachobjektKoordinatensystemTexte, CodeTextsGiveTheirSystemAndDimension)
{
    struct Fall {
        char const* text;
        eKoordRefSys krs;
        bool zweiD;
    } const faelle[] = {
        {"131", krs_ETRS89_LatLon, true}, {"110", krs_ETRS89_LatLon, false},
        {"100", krs_WGS84_LatLon, false}, {"132", krs_ETRS89_UTM32, true},
        {"300", krs_DHDN_3GK3, true},     {" 300", krs_DHDN_3GK3, true},
        {"763", krs_42_83_6GK3, true},    {"0", krs_undefiniert, true},
        {"", krs_undefiniert, true},      {"abc", krs_undefiniert, true},
        {"999", krs_undefiniert, true},   {"99999999999", krs_undefiniert, true},
    };
    for (Fall const& f : faelle) {
        bool zweiD = false;
        EXPECT_EQ(Fachobjekt::wandleKoordinatensystem(Text(f.text), zweiD), f.krs) << f.text;
        EXPECT_EQ(zweiD, f.zweiD) << f.text;
    }
    EXPECT_EQ(Fachobjekt::wandleKoordinatensystem(krs_DHDN_3GK2).AlsString(), "200");
    EXPECT_EQ(Fachobjekt::wandleKoordinatensystem(krs_ETRS89_UTM32).AlsString(), "132");
    EXPECT_EQ(Fachobjekt::wandleKoordinatensystem(krs_DHHN92_NH).AlsString(), "");
}

TEST(FachobjektKoordinatensystemTexte, HeightCodesConvertBothWays)
{
    Text name("vorher");
    EXPECT_EQ(Fachobjekt::wandleHoehensystem(Text("1000")), krs_DHHN12_NOH);
    EXPECT_EQ(Fachobjekt::wandleHoehensystem(krs_DHHN12_NOH, name).AlsString(), "1000");
    EXPECT_EQ(name.AlsString(), "DE_DHHN12_NOH");
    EXPECT_EQ(Fachobjekt::wandleHoehensystem(krs_VORL_NOH_BY901, name).AlsString(), "9010");
    for (eKoordRefSys k : {krs_undefiniert, krs_verschieden, krs_DHDN_3GK3}) {
        name = Text("vorher");
        EXPECT_EQ(Fachobjekt::wandleHoehensystem(k, name).AlsString(), "") << k;
        EXPECT_EQ(name.AlsString(), "") << k;
    }
    for (char const* t : {"", "1600 ", "x", "0"})
        EXPECT_EQ(Fachobjekt::wandleHoehensystem(Text(t)), krs_undefiniert) << t;
}

TEST_F(FachobjektKoordinatenTest, ExpressPositionIsReadWithItsTextSystems)
{
    Datenbestand* b = Bestand(1, 14);
    Fachobjekt* p = Neu(b, "direct_position");
    p->Setze(Text("Koordinate"), Zahlen({3500000.5, 5600000.25, 12.5}).get());
    p->Setze(Text("in_pos_ref_system"), Wort("DHDN").get());
    p->Setze(Text("in_coordinate_system"), Wort("3GK3").get());
    Koordinate k;
    EXPECT_TRUE(Fachobjekt::LiesKoordinate(p, k));
    EXPECT_EQ(k.X(), 3500000.5);
    EXPECT_EQ(k.Y(), 5600000.25);
    EXPECT_EQ(k.Z(), 12.5f);
    EXPECT_EQ(k.GibKoordRefSys(), krs_DHDN_3GK3);
}

TEST_F(FachobjektKoordinatenTest, AnUnusableSystemTextIsIgnoredAndOneNumberGivesOnlyTheEasting)
{
    Datenbestand* b = Bestand(1, 14);
    Fachobjekt* p = Neu(b, "direct_position");
    p->Setze(Text("Koordinate"), Zahlen({7.0}).get());
    p->Setze(Text("in_pos_ref_system"), Wort("Mars").get());
    Koordinate k;
    EXPECT_FALSE(Fachobjekt::LiesKoordinate(p, k));
    EXPECT_EQ(k.X(), 7.0);
    EXPECT_EQ(k.Y(), 0.0);
    EXPECT_EQ(k.GibKoordRefSys(), krs_undefiniert);
}

TEST_F(FachobjektKoordinatenTest, ReadingAnotherTypeIsRefused)
{
    Datenbestand* b = Bestand(1, 14);
    Koordinate k;
    VerdilTest::ErwarteAusnahme<ObjektartVerschieden>(
        [&] { Fachobjekt::LiesKoordinate(Neu(b, "Punkt"), k); }, 0xA0492001u, mt_warnung,
        "Objektart ist Punkt, verlangt wird aber direct_position");
}

TEST_F(FachobjektKoordinatenTest, DatumKeyObjectsAreSharedAndUnknownTextsGo99)
{
    Datenbestand* b = Bestand(1, 15);
    Version const& v = b->GibVersion();
    WertPtr w1(AnyType::Erzeuge()), w2(AnyType::Erzeuge()), w3(AnyType::Erzeuge()), w4(AnyType::Erzeuge());
    Fachobjekt::Setze_Datum(v, b, Text("ETRS89"), *w1);
    Fachobjekt::Setze_Datum(v, b, Text("ETRS89"), *w2);
    Fachobjekt::Setze_Datum(v, b, Text("Bessel"), *w3);
    Fachobjekt::Setze_Datum(v, b, Text("Krassowski"), *w4);
    Fachobjekt* etrs = w1->Gib<Fachobjekt*>();
    ASSERT_NE(etrs, nullptr);
    EXPECT_EQ(w2->Gib<Fachobjekt*>(), etrs);
    EXPECT_EQ(etrs->GibObjektId().AlsString(), "geodaetisches_Datum.5");
    EXPECT_EQ(etrs->Gib(Text("Kennung"))->Gib<Text>().AlsString(), "5");
    EXPECT_EQ(etrs->Gib(Text("Langtext"))->Gib<Text>().AlsString(), "ETRS89");
    Fachobjekt* sonst = w3->Gib<Fachobjekt*>();
    EXPECT_EQ(sonst->GibObjektId().AlsString(), "geodaetisches_Datum.99");
    EXPECT_EQ(sonst->Gib(Text("Langtext"))->Gib<Text>().AlsString(), "Bessel");
    EXPECT_EQ(w4->Gib<Fachobjekt*>(), sonst);
    EXPECT_EQ(b->GibAnzahl(), 2u);

    Fachobjekt::Setze_Koordinatensystem(v, b, Text("UTM32"), *w1);
    EXPECT_EQ(w1->Gib<Fachobjekt*>()->GibObjektId().AlsString(), "Koordinatensystem.7");
}

TEST_F(FachobjektKoordinatenTest, OlderVersionsKeepPlainTextsAndMissingInputClears)
{
    Datenbestand* b = Bestand(1, 14);
    WertPtr w(AnyType::Erzeuge());
    Fachobjekt::Setze_Datum(b->GibVersion(), b, Text("DHDN"), *w);
    EXPECT_EQ(w->Gib<Text>().AlsString(), "DHDN");
    Fachobjekt::Setze_Koordinatensystem(b->GibVersion(), nullptr, Text("3GK3"), *w);
    EXPECT_TRUE(w->IstUnbelegt());
    w->Setze<Text>(Text("x"));
    Fachobjekt::Setze_Datum(b->GibVersion(), b, Text(), *w);
    EXPECT_TRUE(w->IstUnbelegt());
    EXPECT_EQ(b->GibAnzahl(), 0u);
}

TEST_F(FachobjektKoordinatenTest, ReferenceSystemsFrom2017AddOneObjectPerCallAndShareTheKeys)
{
    Datenbestand* b = Bestand(2, 17);
    Version const& v = b->GibVersion();
    WertPtr w1(AnyType::Erzeuge()), w2(AnyType::Erzeuge());
    Fachobjekt::Setze_Koordinatenreferenzsystem(v, b, krs_ETRS89_UTM32, krs_DHHN92_NH, *w1);
    Fachobjekt::Setze_Koordinatenreferenzsystem(v, b, krs_ETRS89_UTM32, krs_DHHN92_NH, *w2);
    Fachobjekt* c1 = w1->Gib<Fachobjekt*>();
    Fachobjekt* c2 = w2->Gib<Fachobjekt*>();
    ASSERT_NE(c1, nullptr);
    EXPECT_NE(c1, c2);
    EXPECT_EQ(c1->GibObjektartname().AlsString(), "Koordinatenreferenzsystem");
    Fachobjekt* zweiD = c1->Gib(Text("System_2D"))->Gib<Fachobjekt*>();
    EXPECT_EQ(zweiD->GibObjektId().AlsString(), "Koordinatenreferenzsystem_2D.132");
    EXPECT_EQ(c2->Gib(Text("System_2D"))->Gib<Fachobjekt*>(), zweiD);
    Fachobjekt* hoehe = c1->Gib(Text("System_Hoehe"))->Gib<Fachobjekt*>();
    EXPECT_EQ(hoehe->GibObjektId().AlsString(), "Koordinatenreferenzsystem_Hoehe.1600");
    EXPECT_EQ(b->GibAnzahl(), 4u);

    // A point in that system reads it back, height included.
    Fachobjekt* p = Neu(b, "direct_position");
    p->Setze(Text("in_coord_ref_system"), w1.get());
    p->Setze(Text("Koordinate"), Zahlen({500000.0, 5700000.0}).get());
    Koordinate k;
    EXPECT_TRUE(Fachobjekt::LiesKoordinate(p, k));
    EXPECT_EQ(k.GibKoordRefSys(), krs_ETRS89_UTM32);
    EXPECT_EQ(k.GibHoehensystem(), krs_DHHN92_NH);

    // Geographic ETRS89 with height is three-dimensional.
    Fachobjekt::Setze_Koordinatenreferenzsystem(v, b, krs_ETRS89_LatLonH, krs_undefiniert, *w1);
    Fachobjekt* dreiD = w1->Gib<Fachobjekt*>()->Gib(Text("System_3D"))->Gib<Fachobjekt*>();
    EXPECT_EQ(dreiD->GibObjektId().AlsString(), "Koordinatenreferenzsystem_3D.110");
}

TEST_F(FachobjektKoordinatenTest, ReferenceSystemBefore2017IsTheKeyObjectItself)
{
    Datenbestand* b = Bestand(2, 16);
    WertPtr w(AnyType::Erzeuge());
    Fachobjekt::Setze_Koordinatenreferenzsystem(b->GibVersion(), b, krs_DHDN_3GK3, krs_undefiniert, *w);
    EXPECT_EQ(w->Gib<Fachobjekt*>()->GibObjektId().AlsString(), "Koordinatenreferenzsystem.300");
    Fachobjekt::Setze_Koordinatenreferenzsystem(b->GibVersion(), b, krs_undefiniert, krs_undefiniert, *w);
    EXPECT_TRUE(w->IstUnbelegt());
    Bestand(1, 15);
    Fachobjekt::Setze_Koordinatenreferenzsystem(bestaende.back()->GibVersion(), bestaende.back(),
                                                krs_DHDN_3GK3, krs_undefiniert, *w);
    EXPECT_TRUE(w->IstUnbelegt());
}

TEST_F(FachobjektKoordinatenTest, StoringAPositionReplacesSeparatePositionObjectsNoOneElseHolds)
{
    Datenbestand* b = Bestand(1, 14);
    Fachobjekt* punkt = Neu(b, "Punkt");
    Fachobjekt* lage = Neu(b, "direct_position");
    punkt->Setze(Text("hat_Lage"), Bezug(lage).get());
    Koordinate const k = Koordinate::Gib(1.0, 2.0, 3.0f, krs_DHDN_3GK3, krs_undefiniert);
    Fachobjekt::SetzeKoordinate(punkt, k);
    EXPECT_FALSE(VerdilObjekt::IstLebend(lage));
    AnyType const* wert = punkt->Gib(Text("hat_Lage"));
    ASSERT_EQ(wert->GibTyp(), typ_koordinate);
    EXPECT_TRUE(wert->Gib<Koordinate>() == k);
    EXPECT_EQ(b->GibAnzahl(), 1u);
}

TEST_F(FachobjektKoordinatenTest, APositionObjectThatIsPinnedOrSharedSurvives)
{
    Datenbestand* b = Bestand(1, 14);
    Fachobjekt* punkt = Neu(b, "Punkt");
    Fachobjekt* anderer = Neu(b, "Punkt");
    Fachobjekt* geteilt = Neu(b, "direct_position");
    punkt->Setze(Text("hat_Lage"), Bezug(geteilt).get());
    anderer->Setze(Text("hat_Lage"), Bezug(geteilt).get());
    Koordinate const k = Koordinate::Gib(1.0, 2.0, Koordinate::kOhneHoehe, krs_DHDN_3GK3, krs_undefiniert);
    Fachobjekt::SetzeKoordinate(punkt, k);
    EXPECT_TRUE(VerdilObjekt::IstLebend(geteilt));

    Fachobjekt* gehalten = Neu(b, "direct_position");
    anderer->Setze(Text("hat_Lage"), Bezug(gehalten).get());
    {
        FixMe pin(gehalten);
        Fachobjekt::SetzeKoordinate(anderer, k);
        EXPECT_TRUE(VerdilObjekt::IstLebend(gehalten));
        EXPECT_EQ(pin->GibObjektartname().AlsString(), "direct_position");
    }
    EXPECT_EQ(anderer->Gib(Text("hat_Lage"))->GibTyp(), typ_koordinate);
}

// A host writes a position as one coordinate through the ordinary setters;
// it becomes the point's compact position, as the readers store it.
TEST_F(FachobjektKoordinatenTest, ACoordinateSetOrAddedIntoThePositionIsTheCompactPosition)
{
    Datenbestand* b = Bestand(1, 14);
    Koordinate const k = Koordinate::Gib(1.0, 2.0, 3.0f, krs_DHDN_3GK3, krs_undefiniert);
    WertPtr wert(AnyType::Erzeuge<Koordinate>(k));
    for (bool hinzu : {false, true}) {
        SCOPED_TRACE(hinzu ? "FuegeHinzu" : "Setze");
        Fachobjekt* punkt = Neu(b, "Punkt");
        Fachobjekt* lage = Neu(b, "direct_position");
        punkt->Setze(Text("hat_Lage"), Bezug(lage).get());
        if (hinzu)
            punkt->FuegeHinzu(Text("hat_Lage"), wert.get());
        else
            punkt->Setze(Text("hat_Lage"), wert.get());
        AnyType const* gelesen = punkt->Gib(Text("hat_Lage"));
        ASSERT_EQ(gelesen->GibTyp(), typ_koordinate);
        EXPECT_FALSE(gelesen->IstMehrwertig());
        EXPECT_TRUE(gelesen->Gib<Koordinate>() == k);
        // The separate position object it replaces goes, as with SetzeKoordinate.
        EXPECT_FALSE(VerdilObjekt::IstLebend(lage));
    }
    // Two coordinates are no position: refused as a value of the wrong type.
    WertPtr zwei(AnyType::Erzeuge<Koordinate>(k, true));
    zwei->FuegeHinzu<Koordinate>(Koordinate::Gib(5.0, 6.0, 7.0f, krs_DHDN_3GK3, krs_undefiniert));
    Fachobjekt* punkt = Neu(b, "Punkt");
    EXPECT_THROW(punkt->Setze(Text("hat_Lage"), zwei.get()), TypUngueltig);
}

TEST_F(FachobjektKoordinatenTest, StoringIntoANonPointIsRefused)
{
    Datenbestand* b = Bestand(1, 14);
    Koordinate const k;
    VerdilTest::ErwarteAusnahme<ObjektartVerschieden>(
        [&] { Fachobjekt::SetzeKoordinate(Neu(b, "direct_position"), k); }, 0xA0492001u, mt_warnung,
        "Objektart ist direct_position, verlangt wird aber Punkt");
}
