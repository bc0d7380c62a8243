/*
 * Checks the formula-based coordinate transformer and how the environment chooses between it, the
 * OGR one and a registered one. The fixture switches the static OGR flag off, fetches the
 * transformer and restores the flag afterwards, because that flag is global state shared with
 * other tests. The tests then send coordinates through Transformiere and look at position, height
 * and system label together, on success as well as on refusal. Expected values come partly from
 * the formula functions themselves and partly from fixed reference numbers.
 */
#include "CustomTransformer.h"

#include "OGRTransformierer.h"
#include "geometry/Datumsformeln.h"
#include "support/TransformiererProbe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Verdil;
using namespace VerdilTest;

namespace {

// The environment's formula transformer, chosen by switching the OGR setting off
// for the time of a test.
class FormelTransformer : public ::testing::Test {
protected:
    void SetUp() override
    {
        Umgebung::Objekt(); // the first start reads the configuration, which sets the flag
        // Saved after the environment has started: a value read earlier could be replaced by the
        // configuration, and TearDown would then restore the wrong one.
        m_bVorher = Umgebung::m_bOgrTransformierer;
        Umgebung::m_bOgrTransformierer = false;
        m_pT = Umgebung::GibTransformierer();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against
        // the wrong transformer; TearDown still restores the flag.
        ASSERT_EQ(m_pT->GibKlassenname().AlsString(), "CustomTransformer");
    }
    void TearDown() override { Umgebung::m_bOgrTransformierer = m_bVorher; }

    Transformierer const& T() const { return *m_pT; }

    // Borrowed from the environment, which hands out the same object again on later calls, so the
    // fixture does not destroy it.
    Transformierer* m_pT = nullptr;
    bool m_bVorher = true;
};

class Eigener : public Transformierer {
public:
    Text GibKlassenname() const override { return Text("Eigener"); }
    bool Transformiere(Koordinate&, eKoordRefSys, bool) const override { return true; }
    bool IstUnterstuetzt(eKoordRefSys) const override { return true; }
    bool IstLatLong(eKoordRefSys) const override { return false; }
    bool IstEastingNorthing(eKoordRefSys) const override { return true; }
};

} // namespace

TEST(Standardtransformierer, EnvironmentNeverGivesNullAndFollowsTheSettingAtOnce)
{
    Umgebung::Objekt(); // the first start reads the configuration, which sets the flag
    bool const vorher = Umgebung::m_bOgrTransformierer;
    Umgebung::m_bOgrTransformierer = false;
    Transformierer* formeln = Umgebung::GibTransformierer();
    ASSERT_NE(formeln, nullptr);
    EXPECT_EQ(formeln->GibKlassenname().AlsString(), "CustomTransformer");
    Umgebung::m_bOgrTransformierer = true;
    Transformierer* ogr = Umgebung::GibTransformierer();
    ASSERT_NE(ogr, nullptr);
    EXPECT_EQ(ogr->GibKlassenname().AlsString(), "OGRTransformierer");

    // A registered transformer wins over both; the first registration returns
    // null although a default was in force.
    auto* eigener = new Eigener;
    EXPECT_EQ(Umgebung::Registriere(eigener), nullptr);
    EXPECT_EQ(Umgebung::GibTransformierer(), eigener);
    // Destroying the registered transformer also ends its registration: the next request falls
    // back to the default that the flag selects, here still OGR.
    eigener->Vernichte();
    EXPECT_EQ(Umgebung::GibTransformierer(), ogr);
    Umgebung::m_bOgrTransformierer = false;
    // The same pointer as at the start shows that the defaults are kept and reused, not rebuilt at
    // each switch of the flag.
    EXPECT_EQ(Umgebung::GibTransformierer(), formeln);
    Umgebung::m_bOgrTransformierer = vorher;
}

TEST_F(FormelTransformer, SupportsTheGermanDutchAndGeographicSystemsOnly)
{
    struct Fall {
        eKoordRefSys krs;
        bool unterstuetzt;
    };
    // The two raw numbers at the end lie one below and one above 31466 to 31469, the EPSG codes of
    // the DHDN zones 2 to 5, so a range check that is one too wide fails here.
    Fall const faelle[] = {
        {krs_ETRS89_LatLon, true},
        {krs_WGS84_LatLon, true},
        {krs_ETRS89_LatLonH, true},
        {krs_WGS84_LatLonH, true},
        {krs_ETRS89_UTM32, true},
        {krs_ETRS89_UTM33, true},
        {krs_RD_Amersfoort, true},
        {krs_DHDN_3GK2, true},
        {krs_DHDN_3GK5, true},
        {krs_42_83_3GK3, false},
        {krs_42_83_3GK5, false},
        {krs_42_83_6GK2, false},
        {krs_42_83_6GK3, false},
        {krs_undefiniert, false},
        {krs_DHDN_3GK3_BW100, false},
        {static_cast<eKoordRefSys>(31465), false},
        {static_cast<eKoordRefSys>(31470), false},
    };
    for (Fall const& f : faelle)
        EXPECT_EQ(T().IstUnterstuetzt(f.krs), f.unterstuetzt) << f.krs;
}

TEST_F(FormelTransformer, SameSystemIsLeftUntouchedEvenWhenUnsupported)
{
    // Two of these systems are unsupported, so the comparison of source and target has to come
    // before the support check; the other order would refuse them.
    for (eKoordRefSys krs : {krs_ETRS89_UTM32, krs_42_83_3GK3, krs_undefiniert})
        ErwarteUnveraendertImSelbenSystem(T(), krs);
}

TEST_F(FormelTransformer, RefusesUnsupportedSourceOrTargetWithoutTouchingTheCoordinate)
{
    std::string const ende = " wird nicht unterstützt.";
    struct Fall {
        eKoordRefSys quelle, ziel;
    };
    // One unsupported end is enough for a refusal: the rows cover a bad target, a bad source and
    // an undefined source.
    Fall const faelle[] = {{krs_42_83_3GK3, krs_ETRS89_UTM32},
                           {krs_ETRS89_UTM32, krs_42_83_6GK2},
                           {krs_undefiniert, krs_ETRS89_UTM32},
                           {krs_DHDN_3GK3, krs_42_83_3GK4}};
    for (Fall const& f : faelle) {
        Koordinate k = K(3500000.0, 5540000.0, f.quelle);
        ErwarteAblehnung(T(), k, f.ziel, Transformationstext(f.quelle, f.ziel, ende));
    }
    // The undefined source is named by its display name.
    Koordinate k = K(1.0, 2.0, krs_undefiniert);
    ErwarteAblehnung(T(), k, krs_WGS84_LatLon,
                     "Die Transformation von Koordinatenreferenzsystem Undefiniert in " +
                         AlsText(krs_WGS84_LatLon).AlsString() + ende);
}

TEST_F(FormelTransformer, GeographicSystemsShareOneDatum)
{
    struct Fall {
        eKoordRefSys quelle, ziel;
    };
    Fall const faelle[] = {{krs_ETRS89_LatLon, krs_WGS84_LatLon},
                           {krs_WGS84_LatLon, krs_ETRS89_LatLon},
                           {krs_ETRS89_LatLonH, krs_WGS84_LatLonH},
                           {krs_WGS84_LatLonH, krs_ETRS89_LatLon}};
    for (Fall const& f : faelle) {
        Koordinate k = K(50.123456789, 9.87654321, f.quelle, 123.5f);
        EXPECT_TRUE(T().Transformiere(k, f.ziel, false));
        // Exact comparison on purpose: between geographic systems just the label changes. Sending
        // the numbers through a projection and back would alter the last digits. The last row also
        // leaves an H system for one without H and still keeps Z at 123.5.
        EXPECT_EQ(k.X(), 50.123456789);
        EXPECT_EQ(k.Y(), 9.87654321);
        EXPECT_EQ(k.Z(), 123.5f);
        EXPECT_EQ(k.GibKoordRefSys(), f.ziel);
    }
}

// Geographic coordinates hold the latitude in X: a swap would put the point far
// outside the zone.
TEST_F(FormelTransformer, ProjectsWithLatitudeInXAndKeepsTheHeight)
{
    Koordinate k = K(50.0, 9.0, krs_ETRS89_LatLon, 321.25f);
    EXPECT_TRUE(T().Transformiere(k, krs_ETRS89_UTM32, false));
    EbeneLage utm;
    utm.Zone = 32;
    // The formula takes longitude first, the coordinate holds latitude first, so K(50, 9)
    // corresponds to GeoZuUtm(9, 50). Equality to the last bit holds as long as the transformer
    // calls the same formula with the zone of the target system.
    GeoZuUtm(9.0, 50.0, utm);
    EXPECT_EQ(k.X(), utm.Rechtswert);
    EXPECT_EQ(k.Y(), utm.Hochwert);
    // Longitude 9 is the central meridian of zone 32, where the easting equals the fixed offset of
    // 500000.
    EXPECT_NEAR(k.X(), 500000.0, 1e-6);
    EXPECT_EQ(k.Z(), 321.25f);
    EXPECT_EQ(k.GibKoordRefSys(), krs_ETRS89_UTM32);

    Koordinate gk = K(50.0, 9.0, krs_WGS84_LatLon);
    EXPECT_TRUE(T().Transformiere(gk, krs_DHDN_3GK3, false));
    // The easting carries the zone as its leading digit: 3 * 1000000 + 500000 on the central
    // meridian, and the remaining 75 m come from the datum shift.
    EXPECT_GT(gk.X(), 3000000.0);
    EXPECT_LT(gk.X(), 4000000.0);
    EXPECT_NEAR(gk.X(), 3500075.3, 0.1);
    EXPECT_EQ(gk.GibKoordRefSys(), krs_DHDN_3GK3);

    Koordinate rd = K(155000.0, 463000.0, krs_RD_Amersfoort);
    EXPECT_TRUE(T().Transformiere(rd, krs_WGS84_LatLon, false));
    // X is the latitude again on the way out. The tolerance of 1e-5 degrees is about 1.1 m along
    // the meridian.
    EXPECT_NEAR(rd.X(), 52.15517440, 1e-5);
    EXPECT_NEAR(rd.Y(), 5.38720621, 1e-5);
}

TEST_F(FormelTransformer, RoundTripsBetweenProjectionsReturnToTheStart)
{
    struct Fall {
        eKoordRefSys quelle, ueber;
        double x, y;
        double toleranz;
    };
    // Sources and intermediate systems cover a change of datum, of zone alone and of projection to
    // plain degrees. RD is allowed 5 cm, the other rows 1 cm.
    Fall const faelle[] = {
        {krs_DHDN_3GK3, krs_ETRS89_UTM32, 3500000.0, 5540000.0, 0.01},
        {krs_DHDN_3GK4, krs_ETRS89_UTM33, 4468000.0, 5330000.0, 0.01},
        {krs_DHDN_3GK2, krs_DHDN_3GK3, 2580000.0, 5700000.0, 0.01},
        {krs_ETRS89_UTM32, krs_ETRS89_UTM33, 690000.0, 5900000.0, 0.01},
        {krs_RD_Amersfoort, krs_ETRS89_UTM32, 121800.0, 487000.0, 0.05},
        {krs_ETRS89_UTM33, krs_ETRS89_LatLon, 391390.7313, 5817855.2407, 0.01},
    };
    for (Fall const& f : faelle) {
        Koordinate k = K(f.x, f.y, f.quelle, 55.5f);
        EXPECT_TRUE(T().Transformiere(k, f.ueber, false));
        EXPECT_EQ(k.GibKoordRefSys(), f.ueber);
        EXPECT_TRUE(T().Transformiere(k, f.quelle, false));
        EXPECT_NEAR(k.X(), f.x, f.toleranz) << f.quelle << " über " << f.ueber;
        EXPECT_NEAR(k.Y(), f.y, f.toleranz) << f.quelle << " über " << f.ueber;
        // The height takes no part in the projection and must come through both steps exactly;
        // 55.5 has an exact float value, so equality is a fair test.
        EXPECT_EQ(k.Z(), 55.5f);
        EXPECT_EQ(k.GibKoordRefSys(), f.quelle);
    }
}

// A number that is none must not end up in the data.
TEST_F(FormelTransformer, RefusesAResultThatIsNoNumber)
{
    Koordinate k = K(std::numeric_limits<double>::quiet_NaN(), 9.0, krs_ETRS89_LatLon);
    EXPECT_THROW(T().Transformiere(k, krs_ETRS89_UTM32, false), KoordinatensystemUngueltig);
    // NaN is unequal to itself, so EXPECT_EQ would fail even on an untouched value. Together with
    // the old system label this shows that the result is checked before anything is written back.
    EXPECT_TRUE(std::isnan(k.X()));
    EXPECT_EQ(k.GibKoordRefSys(), krs_ETRS89_LatLon);
}
