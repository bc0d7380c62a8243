// Reference systems of datasets and objects: collecting them, labelling with
// them, and transforming whole datasets there and back, in UML-modelled
// versions (geometry properties) and EXPRESS-modelled ones (point objects).
// A point the transformer cannot move keeps its place and system and is reported.

#include "AnyType.h"
#include "AufzaehlungenKoordRefSys.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "GeoPunkt.h"
#include "Geometrie.h"
#include "Koordinate.h"
#include "Objektart.h"
#include "Version.h"
#include "support/Ausnahmeprobe.h"
#include "support/Halter.h"
#include "support/KatalogPruefer.h"
#include "support/TransformiererProbe.h"
#include "support/WertProbe.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Verdil;

namespace {

using WertPtr = VerdilTest::Halter<AnyType>;
using VersionHalter = VerdilTest::Halter<Version>;

class DatenbestandTransformationTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (bestand)
            bestand->Vernichte();
    }
    Datenbestand* Bestand(int haupt, int unter)
    {
        version.reset(Version::Erzeuge(haupt, unter, 0));
        bestand = Datenbestand::Erzeuge(version.get());
        return bestand;
    }
    Fachobjekt* Neu(char const* art) { return bestand->FuegeHinzu(Objektart::Gib(Text(art), version.get())); }
    // A Wertetest object with a point geometry in "Form", its flags cleared.
    Fachobjekt* MitForm(double x, double y, eKoordRefSys krs)
    {
        Fachobjekt* o = Neu("Wertetest");
        WertPtr w(AnyType::Erzeuge<Geometrie*>(
            GeoPunkt::Erzeuge(x, y, GeoPunkt::kOhneHoehe, krs, krs_undefiniert)));
        o->Setze(Text("Form"), w.get());
        FachobjektPruefer::SetzeFlaggen(o, 0);
        return o;
    }
    static Geometrie* Form(Fachobjekt* o) { return o->Gib(Text("Form"))->Gib<Geometrie*>(); }
    // A point of an EXPRESS-modelled version with its compact position.
    Fachobjekt* Punkt(double x, double y, eKoordRefSys krs)
    {
        Fachobjekt* p = Neu("Punkt");
        Fachobjekt::SetzeKoordinate(p, Koordinate::Gib(x, y, Koordinate::kOhneHoehe, krs, krs_undefiniert));
        FachobjektPruefer::SetzeFlaggen(p, 0);
        return p;
    }
    static Koordinate Lage(Fachobjekt* p) { return p->Gib(Text("hat_Lage"))->Gib<Koordinate>(); }

    VersionHalter version;
    Datenbestand* bestand = nullptr;
};

} // namespace

TEST_F(DatenbestandTransformationTest, UmlDatasetGoesTo25832AndBackWithinAMillimetre)
{
    Bestand(2, 19);
    Fachobjekt* a = MitForm(3500000.0, 5600000.0, krs_DHDN_3GK3);
    Fachobjekt* b = MitForm(3510000.0, 5610000.0, krs_DHDN_3GK3);
    EXPECT_EQ(bestand->GibKoordRefSys(), krs_DHDN_3GK3);

    bestand->Transformiere(krs_ETRS89_UTM32);
    EXPECT_EQ(bestand->GibKoordRefSys(), krs_ETRS89_UTM32);
    EXPECT_EQ(a->GibKoordRefSys(), krs_ETRS89_UTM32);
    EXPECT_TRUE(a->IstGeaendert());
    GeoPunkt const* p = dynamic_cast<GeoPunkt const*>(Form(a));
    ASSERT_NE(p, nullptr);
    EXPECT_NEAR(p->X(), 499900.0, 1000.0); // about the same place in zone 32
    EXPECT_GT(p->Y(), 5590000.0);

    bestand->Transformiere(krs_DHDN_3GK3);
    for (auto [o, x, y] : {std::tuple{a, 3500000.0, 5600000.0}, std::tuple{b, 3510000.0, 5610000.0}}) {
        GeoPunkt const* q = dynamic_cast<GeoPunkt const*>(Form(o));
        ASSERT_NE(q, nullptr);
        EXPECT_NEAR(q->X(), x, 0.001);
        EXPECT_NEAR(q->Y(), y, 0.001);
        EXPECT_EQ(q->GibKoordRefSys(), krs_DHDN_3GK3);
    }
}

TEST_F(DatenbestandTransformationTest, QueriesFoldToNoneOneOrSeveral)
{
    Bestand(2, 19);
    EXPECT_EQ(bestand->GibKoordRefSys(), krs_undefiniert);
    EXPECT_EQ(bestand->GibHoehensystem(), krs_undefiniert);
    bestand->Transformiere(krs_ETRS89_UTM32);
    EXPECT_EQ(bestand->GibAnzahl(), 0u);

    Fachobjekt* a = MitForm(3500000.0, 5600000.0, krs_DHDN_3GK3);
    MitForm(500000.0, 5600000.0, krs_ETRS89_UTM32);
    EXPECT_EQ(bestand->GibKoordRefSys(), krs_verschieden);
    EXPECT_EQ(a->GibKoordRefSys(), krs_DHDN_3GK3);
}

TEST_F(DatenbestandTransformationTest, ZonePrefixedEastingsAreNormalisedOnlyWhereTheyCarryOne)
{
    Bestand(2, 19);
    Fachobjekt* praefix = MitForm(32500000.0, 5600000.0, krs_ETRS89_UTM32);
    Fachobjekt* ohne = MitForm(500000.0, 5600000.0, krs_ETRS89_UTM32);
    bestand->Transformiere(krs_ETRS89_UTM32);
    EXPECT_EQ(dynamic_cast<GeoPunkt const*>(Form(praefix))->X(), 500000.0);
    EXPECT_TRUE(praefix->IstGeaendert());
    EXPECT_EQ(dynamic_cast<GeoPunkt const*>(Form(ohne))->X(), 500000.0);
    EXPECT_FALSE(ohne->IstGeaendert());
}

TEST_F(DatenbestandTransformationTest, AGeometryWithoutSystemIsLabelledNotMoved)
{
    Bestand(2, 19);
    Fachobjekt* o = MitForm(12.0, 34.0, krs_undefiniert);
    o->Transformiere(krs_DHDN_3GK3);
    EXPECT_EQ(Form(o)->GibKoordRefSys(false), krs_DHDN_3GK3);
    EXPECT_EQ(dynamic_cast<GeoPunkt const*>(Form(o))->X(), 12.0);
    EXPECT_TRUE(o->IstGeaendert());
}

TEST_F(DatenbestandTransformationTest, InitialisingRefusesTheWrongKindAndLabelsWithTheRight)
{
    Bestand(2, 19);
    Fachobjekt* o = MitForm(3500000.0, 5600000.0, krs_DHDN_3GK3);
    VerdilTest::ErwarteAusnahme<KoordinatensystemUngueltig>(
        [&] { bestand->InitialisiereKoordRefSys(krs_verschieden); }, 0xA0490102u, mt_warnung,
        "Das Koordinatensytem " + AlsText(krs_verschieden).AlsString() + " ist keine gültige Angabe.");
    VerdilTest::ErwarteAusnahme<KoordinatensystemUngueltig>(
        [&] { bestand->InitialisiereHoehensystem(krs_DHDN_3GK3); }, 0xA0490102u, mt_warnung,
        "Das Höhensystem " + AlsText(krs_DHDN_3GK3).AlsString() + " ist keine gültige Angabe.");
    EXPECT_EQ(Form(o)->GibKoordRefSys(false), krs_DHDN_3GK3);

    bestand->InitialisiereHoehensystem(krs_DHHN92_NH);
    EXPECT_EQ(bestand->GibHoehensystem(), krs_DHHN92_NH);
    EXPECT_EQ(Form(o)->GibKoordRefSys(false), krs_DHDN_3GK3);
    bestand->InitialisiereKoordRefSys(krs_undefiniert);
    EXPECT_EQ(Form(o)->GibKoordRefSys(false), krs_undefiniert);
    EXPECT_EQ(dynamic_cast<GeoPunkt const*>(Form(o))->X(), 3500000.0);
}

TEST_F(DatenbestandTransformationTest, AnUnsupportedTargetIsRefusedBeforeAnythingChanges)
{
    Bestand(2, 19);
    Fachobjekt* o = MitForm(3500000.0, 5600000.0, krs_DHDN_3GK3);
    VerdilTest::ErwarteAusnahme<KoordinatensystemUngueltig>(
        [&] { bestand->Transformiere(krs_DHHN92_NH); }, 0xA0490102u, mt_warnung,
        "In das Koordinatensytem " + AlsText(krs_DHHN92_NH).AlsString() +
            " kann nicht transformiert werden.");
    EXPECT_EQ(Form(o)->GibKoordRefSys(false), krs_DHDN_3GK3);
    EXPECT_FALSE(o->IstGeaendert());
}

TEST_F(DatenbestandTransformationTest, ExpressPointsGoThereAndBackAndDerivedGeometryIsDropped)
{
    Bestand(1, 14);
    Fachobjekt* p = Punkt(3500000.0, 5600000.0, krs_DHDN_3GK3);
    Fachobjekt* d = Neu("direct_position");
    WertPtr zahlen(AnyType::Erzeuge<double>(3510000.0, true));
    zahlen->FuegeHinzu<double>(5610000.0);
    d->Setze(Text("Koordinate"), zahlen.get());
    WertPtr text(AnyType::Erzeuge<Text>(Text("DHDN")));
    d->Setze(Text("in_pos_ref_system"), text.get());
    text->Setze<Text>(Text("3GK3"));
    d->Setze(Text("in_coordinate_system"), text.get());
    EXPECT_EQ(bestand->GibKoordRefSys(), krs_DHDN_3GK3);

    bestand->Transformiere(krs_ETRS89_UTM32);
    EXPECT_EQ(Lage(p).GibKoordRefSys(), krs_ETRS89_UTM32);
    EXPECT_TRUE(p->IstGeaendert());
    EXPECT_EQ(d->Gib(Text("in_pos_ref_system"))->Gib<Text>().AlsString(), "ETRS89");
    EXPECT_EQ(d->Gib(Text("in_coordinate_system"))->Gib<Text>().AlsString(), "UTM32");
    EXPECT_EQ(d->GibKoordRefSys(), krs_ETRS89_UTM32);

    bestand->Transformiere(krs_DHDN_3GK3);
    EXPECT_NEAR(Lage(p).X(), 3500000.0, 0.001);
    EXPECT_NEAR(Lage(p).Y(), 5600000.0, 0.001);
    Koordinate k;
    EXPECT_TRUE(Fachobjekt::LiesKoordinate(d, k));
    EXPECT_NEAR(k.X(), 3510000.0, 0.001);
    EXPECT_NEAR(k.Y(), 5610000.0, 0.001);
    EXPECT_EQ(k.GibKoordRefSys(), krs_DHDN_3GK3);
}

namespace {

// Registered while it lives: gives up on every point (result false), or hands
// back a latitude beyond the pole, as an easting with its zone prefix would.
class Versager : public VerdilTest::Verschieber {
public:
    explicit Versager(bool meldet) : m_bMeldet(meldet) {}
    Text GibKlassenname() const override { return Text("Versager"); }
    bool Transformiere(Koordinate& k, eKoordRefSys ziel, bool) const override
    {
        if (m_bMeldet)
            return false;
        k.X(95.0);
        k.Y(7.0);
        KoordinatePruefer::SetzeKoordRefSys(k, ziel);
        return true;
    }
    bool IstLatLong(eKoordRefSys krs) const override { return krs == krs_ETRS89_LatLon; }

private:
    bool m_bMeldet;
};

} // namespace

TEST_F(DatenbestandTransformationTest, APointTheTransformerFailsOnKeepsItsSystemAndIsReported)
{
    Bestand(1, 14);
    for (bool meldet : {true, false}) {
        Fachobjekt* p = Punkt(3500000.0, 5600000.0, krs_DHDN_3GK3);
        VerdilTest::Mitschrift mitschrift;
        Versager versager(meldet);
        bestand->Transformiere(krs_ETRS89_LatLon);
        EXPECT_EQ(Lage(p).GibKoordRefSys(), krs_DHDN_3GK3) << meldet;
        EXPECT_EQ(Lage(p).X(), 3500000.0) << meldet;
        EXPECT_FALSE(p->IstGeaendert()) << meldet;
        int gemeldet = 0;
        for (auto const& e : mitschrift.m_vEintraege)
            gemeldet += e.typ == mt_warnung && e.text.find("Punkt konnte nicht transformiert werden") == 0;
        EXPECT_EQ(gemeldet, 1) << meldet;
        p->Vernichte();
    }
}

TEST_F(DatenbestandTransformationTest, AnEasternPointOfTheGridTransformerIsMovedIntoRange)
{
    Bestand(1, 14);
    Fachobjekt* p = Punkt(3500000.0, 5600000.0, krs_DHDN_3GK3);
    bestand->Transformiere(krs_ETRS89_LatLon);
    EXPECT_EQ(Lage(p).GibKoordRefSys(), krs_ETRS89_LatLon);
    EXPECT_NEAR(Lage(p).X(), 50.5, 0.5);
    EXPECT_NEAR(Lage(p).Y(), 9.0, 0.1);
}
