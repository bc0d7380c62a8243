#include "OGRTransformierer.h"

#include "AufzaehlungenBasis.h"
#include "AufzaehlungenKoordRefSys.h"
#include "AufzaehlungenUmgebung.h"

#include "support/Ordner.h"
#include "support/TransformiererProbe.h"

#include <gtest/gtest.h>

#include <proj.h>

#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace Verdil;
using namespace VerdilTest;

namespace {

std::string const kNichtUnterstuetzt = " wird nicht unterstützt.";
std::string const kPunktfehler = "Fehler bei Transformation eines Punktes. Der Punkt wird nicht verändert.";
char const* const kBeta2007 = "/usr/share/proj/BETA2007.gsb";

// A transformer of its own (without grid use), and a clean grid table.
class OgrTransformer : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pT = OGRTransformierer::Erzeuge();
        Umgebung::SetzeEinstellung<Text>(es_Gitterdatei, Text());
    }
    void TearDown() override
    {
        Umgebung::SetzeEinstellung<Text>(es_Gitterdatei, Text());
        m_pT->Vernichte();
    }
    Transformierer const& T() const { return *m_pT; }

    Transformierer* m_pT = nullptr;
};

// The environment's formula transformer, for comparisons.
Transformierer* Formeln()
{
    Umgebung::Objekt();
    bool const vorher = Umgebung::m_bOgrTransformierer;
    Umgebung::m_bOgrTransformierer = false;
    Transformierer* t = Umgebung::GibTransformierer();
    Umgebung::m_bOgrTransformierer = vorher;
    return t;
}

// PROJ's own transformation without ballpark operation, as a program calling
// PROJ directly gets it; positions in the kernel's axis order (latitude first).
class ProjDirekt {
public:
    ProjDirekt() : m_pKontext(proj_context_create()) { proj_log_level(m_pKontext, PJ_LOG_NONE); }
    ~ProjDirekt()
    {
        for (auto const& [paar, operation] : m_mapOperationen)
            proj_destroy(operation);
        proj_context_destroy(m_pKontext);
    }
    ProjDirekt(ProjDirekt const&) = delete;
    ProjDirekt& operator=(ProjDirekt const&) = delete;

    // With the pair's own operations, or in two steps through ETRS89 (4258).
    bool Transformiere(int von, int nach, bool ueberEtrs89, double& x, double& y) const
    {
        if (!ueberEtrs89)
            return Schritt(von, nach, x, y);
        return Schritt(von, 4258, x, y) && Schritt(4258, nach, x, y);
    }

private:
    static bool Geographisch(int code) { return code == 4258 || code == 4326 || code == 4937 || code == 4979; }

    // The pair's operation, made at its first use and kept.
    PJ* Operation(int von, int nach) const
    {
        PJ*& geordnet = m_mapOperationen[{von, nach}];
        if (geordnet == nullptr) {
            char const* const optionen[] = {"ALLOW_BALLPARK=NO", nullptr};
            PJ* quelle = proj_create(m_pKontext, ("EPSG:" + std::to_string(von)).c_str());
            PJ* ziel = proj_create(m_pKontext, ("EPSG:" + std::to_string(nach)).c_str());
            PJ* operation = proj_create_crs_to_crs_from_pj(m_pKontext, quelle, ziel, nullptr, optionen);
            geordnet = operation ? proj_normalize_for_visualization(m_pKontext, operation) : nullptr;
            for (PJ* pj : {operation, ziel, quelle})
                proj_destroy(pj);
        }
        return geordnet;
    }

    bool Schritt(int von, int nach, double& x, double& y) const
    {
        PJ* operation = Operation(von, nach);
        if (operation == nullptr)
            return false;
        PJ_COORD lage = Geographisch(von) ? proj_coord(y, x, 0.0, 0.0) : proj_coord(x, y, 0.0, 0.0);
        lage = proj_trans(operation, PJ_FWD, lage);
        x = Geographisch(nach) ? lage.xy.y : lage.xy.x;
        y = Geographisch(nach) ? lage.xy.x : lage.xy.y;
        return std::isfinite(x) && std::isfinite(y);
    }

    PJ_CONTEXT* m_pKontext;
    mutable std::map<std::pair<int, int>, PJ*> m_mapOperationen;
};

// The areas of use (west, south, east, north in degrees) of the operations PROJ
// weighs for the pair without its ballpark one.
std::vector<std::array<double, 4>> Gebiete(int von, int nach)
{
    PJ_CONTEXT* k = proj_context_create();
    proj_log_level(k, PJ_LOG_NONE);
    PJ* quelle = proj_create(k, ("EPSG:" + std::to_string(von)).c_str());
    PJ* ziel = proj_create(k, ("EPSG:" + std::to_string(nach)).c_str());
    PJ_OPERATION_FACTORY_CONTEXT* fabrik = proj_create_operation_factory_context(k, nullptr);
    proj_operation_factory_context_set_allow_ballpark_transformations(k, fabrik, 0);
    proj_operation_factory_context_set_spatial_criterion(k, fabrik, PROJ_SPATIAL_CRITERION_PARTIAL_INTERSECTION);
    proj_operation_factory_context_set_grid_availability_use(
        k, fabrik, PROJ_GRID_AVAILABILITY_DISCARD_OPERATION_IF_MISSING_GRID);
    PJ_OBJ_LIST* liste = proj_create_operations(k, quelle, ziel, fabrik);
    std::vector<std::array<double, 4>> gebiete;
    for (int i = 0; liste != nullptr && i < proj_list_get_count(liste); ++i) {
        PJ* operation = proj_list_get(k, liste, i);
        std::array<double, 4> g{};
        if (proj_get_area_of_use(k, operation, &g[0], &g[1], &g[2], &g[3], nullptr))
            gebiete.push_back(g);
        proj_destroy(operation);
    }
    proj_list_destroy(liste);
    proj_operation_factory_context_destroy(fabrik);
    proj_destroy(ziel);
    proj_destroy(quelle);
    proj_context_destroy(k);
    return gebiete;
}

} // namespace

TEST_F(OgrTransformer, SupportsTheEpsgSystemsOfTheKernelIncludingPulkowo)
{
    EXPECT_EQ(T().GibKlassenname().AlsString(), "OGRTransformierer");
    int const ja[] = {2397,  2398,  2399,  4258,  4326,  4937,  4979,  25832,
                      25833, 28462, 28463, 28992, 31466, 31467, 31468, 31469};
    for (int code : ja) {
        auto const krs = static_cast<eKoordRefSys>(code);
        EXPECT_TRUE(T().IstUnterstuetzt(krs)) << code;
        EXPECT_NE(GibSRS(krs, true, Text(), false), nullptr) << code;
    }
    int const nein[] = {0, 1, 31465, 31470, 25831, 4979 + 1, krs_DHDN_3GK3_BW100, krs_RD83_3GK4};
    for (int code : nein) {
        auto const krs = static_cast<eKoordRefSys>(code);
        EXPECT_FALSE(T().IstUnterstuetzt(krs)) << code;
        EXPECT_EQ(GibSRS(krs, true, Text(), false), nullptr) << code;
    }
}

TEST_F(OgrTransformer, SpatialReferencesAreCachedPerCodeAndGridUse)
{
    OGRSpatialReference* a = GibSRS(krs_DHDN_3GK3, true, Text(), false);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(GibSRS(krs_DHDN_3GK3, true, Text(), false), a);
    OGRSpatialReference* b = GibSRS(krs_DHDN_3GK3, true, Text(), true);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(GibSRS(krs_DHDN_3GK3, true, Text(), true), b);
    // A code GDAL does not know gives null without check, and is not cached.
    EXPECT_EQ(GibSRS(static_cast<eKoordRefSys>(1), false, Text(), false), nullptr);
}

TEST_F(OgrTransformer, SameSystemIsLeftUntouched)
{
    for (eKoordRefSys krs : {krs_ETRS89_UTM32, krs_DHDN_3GK3_BW100, krs_undefiniert})
        ErwarteUnveraendertImSelbenSystem(T(), krs);
}

TEST_F(OgrTransformer, UndefinedSourceIsInitialisedOnlyWhenAllowed)
{
    m_pT->ErlaubeInitialisierung(true);
    Koordinate k = K(12.5, 34.5, krs_undefiniert, 3.0f);
    EXPECT_TRUE(T().Transformiere(k, krs_ETRS89_UTM32, false));
    EXPECT_EQ(k.X(), 12.5);
    EXPECT_EQ(k.Y(), 34.5);
    EXPECT_EQ(k.Z(), 3.0f);
    EXPECT_EQ(k.GibKoordRefSys(), krs_ETRS89_UTM32);

    m_pT->ErlaubeInitialisierung(false);
    Mitschrift mitschrift;
    Koordinate u = K(12.5, 34.5, krs_undefiniert);
    std::string const text = "Die Transformation von Koordinatenreferenzsystem Undefiniert in " +
        AlsText(krs_ETRS89_UTM32).AlsString() + kNichtUnterstuetzt;
    ErwarteAblehnung(T(), u, krs_ETRS89_UTM32, text);
    // The failure is reported on the debug level before it is thrown.
    ASSERT_EQ(mitschrift.m_vEintraege.size(), 1u);
    EXPECT_EQ(mitschrift.m_vEintraege[0].nummer, -1);
    EXPECT_EQ(mitschrift.m_vEintraege[0].typ, mt_debug);
    EXPECT_EQ(mitschrift.m_vEintraege[0].text, text);
}

TEST_F(OgrTransformer, RefusesSystemsWithoutEpsgDefinition)
{
    Koordinate k = K(3500000.0, 5540000.0, krs_DHDN_3GK3_BW100);
    ErwarteAblehnung(T(), k, krs_ETRS89_UTM32,
                     Transformationstext(krs_DHDN_3GK3_BW100, krs_ETRS89_UTM32, kNichtUnterstuetzt));
    Koordinate z = K(3500000.0, 5540000.0, krs_DHDN_3GK3);
    ErwarteAblehnung(T(), z, krs_RD83_3GK4,
                     Transformationstext(krs_DHDN_3GK3, krs_RD83_3GK4, kNichtUnterstuetzt));
}

// Positions that PROJ must never see are refused before the hand-over, with the
// transformer's own failure: reported on the debug level, thrown, the coordinate
// left as it was (NaN compares unequal, so the numbers are compared as bits).
TEST_F(OgrTransformer, RefusesPositionsBeyondEveryReferenceSystem)
{
    struct Fall {
        double x, y;
        char const* wert;
    };
    Fall const faelle[] = {
        {std::nan(""), 5700000.0, "nan"}, {500000.0, HUGE_VAL, "inf"}, {-HUGE_VAL, 5700000.0, "-inf"},
        {1.7e308, 5700000.0, "1.7e+308"}, {500000.0, -2e9, "-2e+09"},
    };
    for (auto const& f : faelle) {
        SCOPED_TRACE(f.wert);
        Mitschrift mitschrift;
        Koordinate k = K(f.x, f.y, krs_ETRS89_UTM32);
        std::string const text = std::string("Der Wert ") + f.wert +
            " liegt ausserhalb des Wertebereichs der Koordinatenreferenzsysteme.";
        try {
            T().Transformiere(k, krs_WGS84_LatLon, false);
            ADD_FAILURE() << "keine Ausnahme";
        } catch (KoordinatensystemUngueltig const& e) {
            EXPECT_EQ(static_cast<uint32_t>(e.GibCode()), 0xA0490102u);
            EXPECT_EQ(e.GibSchwere(), mt_warnung);
            EXPECT_EQ(e.GibObjekt(), nullptr);
            EXPECT_EQ(e.GibMeldungstext().AlsString(), text);
        }
        double const x = k.X(), y = k.Y();
        EXPECT_EQ(std::memcmp(&f.x, &x, sizeof x), 0);
        EXPECT_EQ(std::memcmp(&f.y, &y, sizeof y), 0);
        EXPECT_EQ(k.GibKoordRefSys(), krs_ETRS89_UTM32);
        ASSERT_EQ(mitschrift.m_vEintraege.size(), 1u);
        EXPECT_EQ(mitschrift.m_vEintraege[0].typ, mt_debug);
        EXPECT_EQ(mitschrift.m_vEintraege[0].text, text);
    }
}

// Both transformers read the coordinate alike (latitude in X for geographic
// systems); they differ only by their datum shifts.
TEST_F(OgrTransformer, AgreesWithTheFormulaTransformerOnTheSameInput)
{
    struct Fall {
        eKoordRefSys quelle, ziel;
        double x, y;
        double toleranz; // metres, or degrees for geographic targets
    };
    Fall const faelle[] = {
        {krs_ETRS89_LatLon, krs_ETRS89_UTM32, 50.0, 9.0, 0.01},
        {krs_WGS84_LatLon, krs_ETRS89_UTM33, 52.5, 13.4, 1.0},
        {krs_WGS84_LatLon, krs_DHDN_3GK3, 50.0, 9.0, 3.0},
        {krs_ETRS89_LatLon, krs_DHDN_3GK4, 48.1, 11.5, 3.0},
        {krs_ETRS89_UTM32, krs_ETRS89_LatLon, 500000.0, 5538630.7, 1e-7},
        {krs_DHDN_3GK3, krs_ETRS89_UTM32, 3500000.0, 5540000.0, 3.0},
        {krs_RD_Amersfoort, krs_WGS84_LatLon, 121800.0, 487000.0, 2e-5},
        {krs_ETRS89_LatLon, krs_RD_Amersfoort, 52.37, 4.9, 1.5},
        {krs_ETRS89_LatLonH, krs_WGS84_LatLonH, 50.0, 9.0, 2e-5},
    };
    Transformierer const* formeln = Formeln();
    for (Fall const& f : faelle) {
        Koordinate ogr = K(f.x, f.y, f.quelle, 42.0f);
        Koordinate formel = K(f.x, f.y, f.quelle, 42.0f);
        EXPECT_TRUE(T().Transformiere(ogr, f.ziel, false));
        EXPECT_TRUE(formeln->Transformiere(formel, f.ziel, false));
        EXPECT_NEAR(ogr.X(), formel.X(), f.toleranz) << f.quelle << " nach " << f.ziel;
        EXPECT_NEAR(ogr.Y(), formel.Y(), f.toleranz) << f.quelle << " nach " << f.ziel;
        EXPECT_EQ(ogr.Z(), 42.0f);
        EXPECT_EQ(ogr.GibKoordRefSys(), f.ziel);
    }
}

TEST_F(OgrTransformer, ProjectedTargetsCarryTheirOwnEastingForm)
{
    Koordinate utm = K(50.0, 9.0, krs_WGS84_LatLonH);
    EXPECT_TRUE(T().Transformiere(utm, krs_ETRS89_UTM32, false));
    EXPECT_NEAR(utm.X(), 500000.0, 1.0);
    EXPECT_NEAR(utm.Y(), 5538630.7, 1.0);
    Koordinate gk = K(50.0, 9.0, krs_ETRS89_LatLon);
    EXPECT_TRUE(T().Transformiere(gk, krs_DHDN_3GK3, false));
    EXPECT_GT(gk.X(), 3000000.0);
    EXPECT_LT(gk.X(), 4000000.0);
    // Built as 4326, a 4979 target still reports 4979.
    EXPECT_TRUE(T().Transformiere(gk, krs_WGS84_LatLonH, false));
    EXPECT_EQ(gk.GibKoordRefSys(), krs_WGS84_LatLonH);
    EXPECT_NEAR(gk.X(), 50.0, 1e-5);
    EXPECT_NEAR(gk.Y(), 9.0, 1e-5);
    // Pulkowo, which only this transformer offers.
    Koordinate p = K(51.0, 12.0, krs_ETRS89_LatLon);
    EXPECT_TRUE(T().Transformiere(p, krs_42_83_3GK4, false));
    EXPECT_NEAR(p.X(), 4500000.0, 200.0);
    EXPECT_EQ(p.GibKoordRefSys(), krs_42_83_3GK4);
}

// Points that no operation of a step holds, of the pair nor of the steps through
// ETRS89, where PROJ would take an operation far outside its area (metres off,
// without a word) or its ballpark one without datum shift: the warning of a
// point GDAL fails on, the coordinate as it was. Amsterdam, for one, lies in no
// area of a shift of the German or the East German datum.
TEST_F(OgrTransformer, PointsNoOperationOfAStepHoldsKeepTheirPositionWithTheWarning)
{
    struct Fall {
        eKoordRefSys quelle, ziel;
        double x, y;
        char const* wo;
    };
    Fall const faelle[] = {
        {krs_RD_Amersfoort, krs_DHDN_3GK2, 121800.0, 487000.0, "4.9 E 52.4 N"},
        {krs_RD_Amersfoort, krs_DHDN_3GK3, 121800.0, 487000.0, "4.9 E 52.4 N"},
        {krs_RD_Amersfoort, krs_42_83_3GK4, 121800.0, 487000.0, "4.9 E 52.4 N"},
        {krs_42_83_3GK4, krs_RD_Amersfoort, 4500000.0, 5650000.0, "5 E 51 N"},
        {krs_42_83_3GK5, krs_RD_Amersfoort, 5300000.0, 5700000.0, "12.2 E 51.4 N"},
        {krs_DHDN_3GK3, krs_42_83_3GK5, 3500000.0, 5540000.0, "9 E 50 N"},
        {krs_42_83_3GK5, krs_DHDN_3GK3, 5069979.0, 5557865.0, "9 E 50 N"},
        {krs_42_83_3GK4, krs_DHDN_3GK4, 4483438.0, 5498688.0, "11.8 E 49.6 N"},
        {krs_DHDN_3GK4, krs_42_83_3GK4, 4483000.0, 5500000.0, "11.8 E 49.6 N"},
        {krs_ETRS89_UTM32, krs_42_83_3GK4, 700000.0, 5500000.0, "11.8 E 49.6 N"},
        {krs_ETRS89_UTM32, krs_42_83_3GK5, 500000.0, 5538630.0, "9 E 50 N"},
        {krs_42_83_3GK3, krs_DHDN_3GK3, 3500000.0, 5429723.160, "9 E 49 N"},
        {krs_DHDN_3GK3, krs_42_83_3GK3, 3500000.0, 5429072.731, "9 E 49 N"},
        {krs_42_83_3GK3, krs_DHDN_3GK4, 3609757.788, 5430807.587, "10.5 E 49 N"},
        {krs_DHDN_3GK4, krs_42_83_3GK3, 4390257.400, 5430157.008, "10.5 E 49 N"},
        {krs_WGS84_LatLon, krs_42_83_3GK5, 49.0, 10.0, "10 E 49 N"},
        {krs_WGS84_LatLonH, krs_42_83_3GK5, 49.0, 10.0, "10 E 49 N"},
        {krs_RD_Amersfoort, krs_DHDN_3GK2, 334346.747, 448853.624, "8 E 52 N"},
        {krs_DHDN_3GK2, krs_RD_Amersfoort, 2637332.517, 5764639.799, "8 E 52 N"},
        {krs_DHDN_3GK5, krs_42_83_3GK5, 5291047.940, 5544352.955, "12.085 E 50 N"},
        // In Carinthia, far from every shift of the East German datum.
        {krs_WGS84_LatLon, krs_42_83_3GK5, 46.54, 13.5, "13.5 E 46.54 N"},
        // 40 km west of the East German datum's areas, on the German coast.
        {krs_42_83_3GK5, krs_DHDN_3GK5, 5143763.842, 6121731.366, "9.4157 E 55.0907 N"},
        // The steps of ETRS89 themselves: in the Netherlands, off the German
        // coast, beyond the East German border.
        {krs_ETRS89_LatLon, krs_DHDN_3GK5, 53.4, 5.8, "5.8 E 53.4 N"},
        {krs_DHDN_3GK2, krs_ETRS89_LatLon, 2425100.949, 5804629.881, "4.9 E 52.4 N"},
        {krs_ETRS89_LatLon, krs_DHDN_3GK3, 55.3, 8.0, "8 E 55.3 N"},
        {krs_ETRS89_LatLon, krs_42_83_3GK5, 50.5, 9.8, "9.8 E 50.5 N"},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.quelle << " nach " << f.ziel << " bei " << f.wo);
        Mitschrift mitschrift;
        Koordinate k = K(f.x, f.y, f.quelle, 42.0f);
        Koordinate const vorher = k;
        EXPECT_TRUE(T().Transformiere(k, f.ziel, false));
        EXPECT_TRUE(k == vorher);
        EXPECT_EQ(k.GibKoordRefSys(), f.quelle);
        ASSERT_EQ(mitschrift.m_vEintraege.size(), 1u);
        EXPECT_EQ(mitschrift.m_vEintraege[0].typ, mt_warnung);
        EXPECT_EQ(mitschrift.m_vEintraege[0].text, kPunktfehler);
    }
}

// PROJ takes, for each point, an operation of the pair whose area of use holds
// it, and where none does, the pair's first one without grids, far outside its
// area (here 0.8 to 3.8 m off, without a word). Such a point goes through ETRS89
// in two steps, as PROJ takes each step; a point an operation of the pair
// holds keeps that operation. The references are PROJ's own, with and without
// the grids in use.
TEST_F(OgrTransformer, PointsOutsideTheAreasOfThePairsOperationsGoThroughEtrs89)
{
    struct Fall {
        eKoordRefSys quelle, ziel;
        double x, y;
        bool ueberEtrs89;
        char const* wo;
    };
    Fall const faelle[] = {
        {krs_DHDN_3GK5, krs_42_83_3GK5, 5188741.105, 5605815.862, true, "10.61 E 50.51 N"},
        {krs_42_83_3GK5, krs_DHDN_3GK5, 5187875.757, 5605818.316, true, "10.6 E 50.5 N"},
        {krs_DHDN_3GK5, krs_42_83_3GK4, 5187919.025, 5605144.837, true, "10.6 E 50.5 N"},
        {krs_42_83_3GK4, krs_DHDN_3GK5, 4400671.004, 5597498.831, true, "10.6 E 50.5 N"},
        // Within the steps' areas, north of the pair's at 51.06 N.
        {krs_42_83_3GK5, krs_DHDN_3GK5, 5262477.522, 5824883.817, true, "11.5 E 52.5 N"},
        {krs_DHDN_3GK5, krs_42_83_3GK4, 5234760.567, 5937270.928, true, "11 E 53.5 N"},
        // Some 360 m east of the areas' western edge at 12.09 E.
        {krs_DHDN_3GK5, krs_42_83_3GK5, 5291764.650, 5544325.046, false, "12.095 E 50 N"},
        // Held by an operation of the pair.
        {krs_DHDN_3GK5, krs_42_83_3GK5, 5359627.684, 5653409.888, false, "13 E 51 N"},
        {krs_42_83_3GK5, krs_DHDN_3GK5, 5359608.211, 5654089.632, false, "13 E 51 N"},
        {krs_DHDN_3GK5, krs_42_83_3GK4, 5359627.684, 5653409.888, false, "13 E 51 N"},
        {krs_42_83_3GK4, krs_DHDN_3GK5, 4570198.109, 5652661.141, false, "13 E 51 N"},
        {krs_WGS84_LatLon, krs_42_83_3GK5, 52.5, 13.4, false, "13.4 E 52.5 N"},
        {krs_WGS84_LatLonH, krs_42_83_3GK5, 52.5, 13.4, false, "13.4 E 52.5 N"},
        {krs_42_83_3GK3, krs_DHDN_3GK3, 3640391.789, 5654089.632, false, "11 E 51 N"},
        {krs_DHDN_3GK3, krs_42_83_3GK3, 3640372.316, 5653409.888, false, "11 E 51 N"},
        {krs_42_83_3GK3, krs_DHDN_3GK4, 3640391.789, 5654089.632, false, "11 E 51 N"},
        {krs_DHDN_3GK4, krs_42_83_3GK3, 4429811.628, 5651981.595, false, "11 E 51 N"},
        {krs_RD_Amersfoort, krs_DHDN_3GK2, 230523.100, 501832.746, false, "6.5 E 52.5 N"},
        {krs_DHDN_3GK2, krs_RD_Amersfoort, 2533950.852, 5818497.868, false, "6.5 E 52.5 N"},
    };
    ProjDirekt const proj;
    for (bool gitter : {false, true}) {
        for (Fall const& f : faelle) {
            SCOPED_TRACE(testing::Message() << f.quelle << " nach " << f.ziel << " bei " << f.wo
                                            << (gitter ? " mit Gitter" : ""));
            double xErwartet = f.x, yErwartet = f.y;
            ASSERT_TRUE(proj.Transformiere(f.quelle, f.ziel, f.ueberEtrs89, xErwartet, yErwartet));
            if (f.ueberEtrs89) {
                // The pair's own operation would miss: the case tells the two apart.
                double xDirekt = f.x, yDirekt = f.y;
                ASSERT_TRUE(proj.Transformiere(f.quelle, f.ziel, false, xDirekt, yDirekt));
                EXPECT_GT(std::hypot(xDirekt - xErwartet, yDirekt - yErwartet), 0.5);
            }
            Mitschrift mitschrift;
            Koordinate k = K(f.x, f.y, f.quelle, 42.0f);
            EXPECT_TRUE(T().Transformiere(k, f.ziel, gitter));
            EXPECT_EQ(k.GibKoordRefSys(), f.ziel);
            double const toleranz = f.ueberEtrs89 ? 0.01 : 0.001;
            EXPECT_NEAR(k.X(), xErwartet, toleranz);
            EXPECT_NEAR(k.Y(), yErwartet, toleranz);
            EXPECT_EQ(k.Z(), 42.0f);
            EXPECT_TRUE(mitschrift.m_vEintraege.empty());
        }
    }
    // PROJ's two steps for the first point, both of whose operations hold it.
    Koordinate k = K(5188741.105, 5605815.862, krs_DHDN_3GK5);
    EXPECT_TRUE(T().Transformiere(k, krs_42_83_3GK5, false));
    EXPECT_NEAR(k.X(), 5188728.802, 0.01);
    EXPECT_NEAR(k.Y(), 5606404.921, 0.01);
}

// Points on the edges of the areas of use of a pair's operations, and 30 m
// either side, go there and back to the millimetre: both directions of a pair
// take the same operation for a point, judged by its ETRS89 position and with
// a margin, also where the pair's two systems measure the area differently
// (by their own datums, some 100 m apart) or where PROJ would take another
// one. A geographic point on an edge goes as PROJ takes it.
TEST_F(OgrTransformer, RoundTripsAtTheEdgesOfAreasOfUseComeBackToTheMillimetre)
{
    std::pair<eKoordRefSys, eKoordRefSys> const paare[] = {
        {krs_42_83_3GK5, krs_DHDN_3GK5},  {krs_DHDN_3GK5, krs_42_83_3GK5}, {krs_RD_Amersfoort, krs_DHDN_3GK2},
        {krs_DHDN_3GK3, krs_RD_Amersfoort}, {krs_ETRS89_LatLon, krs_DHDN_3GK5}, {krs_DHDN_3GK5, krs_ETRS89_LatLon},
        {krs_42_83_3GK4, krs_DHDN_3GK4},  {krs_WGS84_LatLon, krs_42_83_3GK5}, {krs_ETRS89_UTM32, krs_42_83_3GK4},
        {krs_RD_Amersfoort, krs_ETRS89_UTM32}, {krs_DHDN_3GK2, krs_ETRS89_UTM32},
    };
    constexpr double kSeitab = 3e-4; // degrees, some 30 m
    ProjDirekt const proj;
    auto abstand = [](eKoordRefSys krs, double x0, double y0, double x1, double y1) {
        bool const geo = krs == krs_ETRS89_LatLon || krs == krs_WGS84_LatLon;
        return geo ? std::hypot((x1 - x0) * 111000.0, (y1 - y0) * 111000.0 * std::cos(x0 * M_PI / 180.0))
                   : std::hypot(x1 - x0, y1 - y0);
    };
    int hin = 0;
    for (auto const& [quelle, ziel] : paare) {
        bool const vonGeo = quelle == krs_ETRS89_LatLon || quelle == krs_WGS84_LatLon;
        for (auto const& g : Gebiete(quelle, ziel)) {
            for (int kante = 0; kante < 4; ++kante) {
                for (double t : {0.2, 0.5, 0.8}) {
                    for (double seitab : {0.0, kSeitab, -kSeitab}) {
                        // West, south, east and north edge; seitab outwards.
                        double laenge = kante % 2 == 0 ? g[kante] : g[0] + t * (g[2] - g[0]);
                        double breite = kante % 2 == 0 ? g[1] + t * (g[3] - g[1]) : g[kante];
                        (kante % 2 == 0 ? laenge : breite) += kante < 2 ? -seitab : seitab;
                        double x = breite, y = laenge;
                        if (!vonGeo) {
                            ASSERT_TRUE(proj.Transformiere(krs_ETRS89_LatLon, quelle, false, x, y));
                        }
                        SCOPED_TRACE(testing::Message() << quelle << " nach " << ziel << " bei " << laenge << " E "
                                                        << breite << " N");
                        Mitschrift mitschrift;
                        Koordinate k = K(x, y, quelle);
                        EXPECT_TRUE(T().Transformiere(k, ziel, false));
                        ASSERT_EQ(k.GibKoordRefSys(), ziel);
                        ++hin;
                        if (seitab == 0.0 && vonGeo) {
                            double xProj = x, yProj = y;
                            ASSERT_TRUE(proj.Transformiere(quelle, ziel, false, xProj, yProj));
                            EXPECT_LT(abstand(ziel, xProj, yProj, k.X(), k.Y()), 1e-3);
                        }
                        EXPECT_TRUE(T().Transformiere(k, quelle, false));
                        ASSERT_EQ(k.GibKoordRefSys(), quelle);
                        EXPECT_LT(abstand(quelle, x, y, k.X(), k.Y()), 3e-3);
                        EXPECT_TRUE(mitschrift.m_vEintraege.empty());
                    }
                }
            }
        }
    }
    EXPECT_GT(hin, 500);
}

// Without any operation of known accuracy, neither of the pair nor of the
// steps through ETRS89 (the Pulkowo 6° systems, whose area of use lies outside
// every shift to ETRS89), a point is not transformed: the warning of a point
// GDAL fails on, the coordinate as it was.
TEST_F(OgrTransformer, PairsWithoutAnyPreciseOperationLeaveThePoint)
{
    struct Fall {
        eKoordRefSys quelle, ziel;
        double x, y;
    };
    Fall const faelle[] = {
        {krs_RD_Amersfoort, krs_42_83_6GK2, 121800.0, 487000.0},
        {krs_ETRS89_LatLon, krs_42_83_6GK2, 50.0, 9.0},
        {krs_42_83_6GK3, krs_DHDN_3GK3, 500000.0, 5600000.0},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.quelle << " nach " << f.ziel);
        Mitschrift mitschrift;
        Koordinate k = K(f.x, f.y, f.quelle);
        Koordinate const vorher = k;
        EXPECT_TRUE(T().Transformiere(k, f.ziel, false));
        EXPECT_TRUE(k == vorher);
        EXPECT_EQ(k.GibKoordRefSys(), f.quelle);
        ASSERT_EQ(mitschrift.m_vEintraege.size(), 1u);
        EXPECT_EQ(mitschrift.m_vEintraege[0].typ, mt_warnung);
        EXPECT_EQ(mitschrift.m_vEintraege[0].text, kPunktfehler);
    }
}

TEST_F(OgrTransformer, GdalFailureOnAPointWarnsAndLeavesThePoint)
{
    Mitschrift mitschrift;
    Koordinate k = K(1000.0, 1000.0, krs_ETRS89_LatLon);
    Koordinate const vorher = k;
    EXPECT_TRUE(T().Transformiere(k, krs_DHDN_3GK3, false));
    EXPECT_TRUE(k == vorher);
    ASSERT_EQ(mitschrift.m_vEintraege.size(), 1u);
    EXPECT_EQ(mitschrift.m_vEintraege[0].typ, mt_warnung);
    EXPECT_EQ(mitschrift.m_vEintraege[0].text, kPunktfehler);
}

TEST_F(OgrTransformer, RegisteredGridServesBothDirections)
{
    if (!std::filesystem::exists(kBeta2007))
        GTEST_SKIP() << "no datum-shift grid installed";
    Umgebung::SetzeEinstellung<Text>(es_Gitterdatei, Text((std::string("31467@25832@") + kBeta2007).c_str()));
    Koordinate k = K(3500074.921, 5540407.240, krs_DHDN_3GK3);
    EXPECT_TRUE(T().Transformiere(k, krs_ETRS89_UTM32, true));
    EXPECT_NEAR(k.X(), 500000.0, 0.01);
    EXPECT_NEAR(k.Y(), 5538630.703, 0.01);
    EXPECT_TRUE(T().Transformiere(k, krs_DHDN_3GK3, true));
    EXPECT_NEAR(k.X(), 3500074.921, 0.01);
    EXPECT_NEAR(k.Y(), 5540407.240, 0.01);
}

// A grid file that PROJ cannot read fails the points, not the process; once the
// entry is removed the caches are rebuilt without it.
TEST_F(OgrTransformer, UnreadableGridWarnsAndRemovingItRestoresTransformations)
{
    Verdil::Testhilfe::Ordner ordner; // of this run alone: other runs may test at the same time
    std::filesystem::path const datei = std::filesystem::path(ordner.Pfad()) / "kaputt.gsb";
    {
        std::ofstream aus(datei, std::ios::binary);
        aus << std::string(2048, 'x');
    }
    Koordinate gut = K(3500074.921, 5540407.240, krs_DHDN_3GK3);
    EXPECT_TRUE(T().Transformiere(gut, krs_ETRS89_UTM32, true));
    EXPECT_NEAR(gut.X(), 500000.0, 1.0);

    Umgebung::SetzeEinstellung<Text>(es_Gitterdatei, Text(("31467@25832@" + datei.string()).c_str()));
    {
        Mitschrift mitschrift;
        Koordinate k = K(3500074.921, 5540407.240, krs_DHDN_3GK3);
        Koordinate const vorher = k;
        try {
            EXPECT_TRUE(T().Transformiere(k, krs_ETRS89_UTM32, true));
            ASSERT_FALSE(mitschrift.m_vEintraege.empty());
            EXPECT_EQ(mitschrift.m_vEintraege.back().text, kPunktfehler);
        } catch (KoordinatensystemUngueltig const&) {
            // GDAL may refuse the transformation at once instead.
        }
        EXPECT_TRUE(k == vorher);
    }

    Umgebung::SetzeEinstellung<Text>(es_Gitterdatei, Text());
    Koordinate k = K(3500074.921, 5540407.240, krs_DHDN_3GK3);
    EXPECT_TRUE(T().Transformiere(k, krs_ETRS89_UTM32, true));
    EXPECT_NEAR(k.X(), 500000.0, 1.0);
    EXPECT_NEAR(k.Y(), 5538630.7, 1.0);
    std::filesystem::remove(datei);
}

TEST_F(OgrTransformer, EmptyingTheCachesRebuildsOnTheNextUse)
{
    Koordinate k = K(50.0, 9.0, krs_ETRS89_LatLon);
    EXPECT_TRUE(T().Transformiere(k, krs_ETRS89_UTM32, false));
    OGRTransformierer::LeereCache();
    OGRTransformierer::LeereCache();
    Koordinate j = K(50.0, 9.0, krs_ETRS89_LatLon);
    EXPECT_TRUE(T().Transformiere(j, krs_ETRS89_UTM32, true));
    EXPECT_EQ(j.X(), k.X());
    EXPECT_EQ(j.Y(), k.Y());
    EXPECT_NE(GibSRS(krs_ETRS89_LatLon, true, Text(), false), nullptr);
}

// Each thread transforms with transformations of its own; emptying the caches
// on another thread (here through a change of the grid table) reaches them too.
TEST_F(OgrTransformer, CachesEmptiedOnAnotherThreadAreRebuiltHere)
{
    std::filesystem::path const datei = std::filesystem::temp_directory_path() / "verdil_kaputt_faden.gsb";
    {
        std::ofstream aus(datei, std::ios::binary);
        aus << std::string(2048, 'x');
    }
    auto transformiere = [&] {
        Koordinate k = K(3500074.921, 5540407.240, krs_DHDN_3GK3);
        try {
            T().Transformiere(k, krs_ETRS89_UTM32, true);
        } catch (KoordinatensystemUngueltig const&) {
        }
        return k;
    };
    Koordinate const vorher = transformiere();
    EXPECT_NEAR(vorher.X(), 500000.0, 1.0);

    Text const eintrag(("31467@25832@" + datei.string()).c_str());
    std::thread([&] { Umgebung::SetzeEinstellung<Text>(es_Gitterdatei, eintrag); }).join();
    {
        Mitschrift mitschrift;
        Koordinate const k = transformiere();
        EXPECT_EQ(k.GibKoordRefSys(), krs_DHDN_3GK3); // the unreadable grid is in force here too
    }
    std::thread([] { Umgebung::SetzeEinstellung<Text>(es_Gitterdatei, Text()); }).join();
    Koordinate const nachher = transformiere();
    EXPECT_EQ(nachher.X(), vorher.X());
    EXPECT_EQ(nachher.Y(), vorher.Y());
    std::filesystem::remove(datei);
}

// Transformations in use stay alive while another thread empties the caches.
TEST_F(OgrTransformer, TransformsOnSeveralThreadsWhileTheCachesAreEmptied)
{
    std::atomic<bool> fertig{false};
    std::atomic<int> fehler{0};
    std::vector<std::thread> arbeiter;
    for (int i = 0; i < 4; ++i) {
        arbeiter.emplace_back([&, i] {
            for (int n = 0; n < 300; ++n) {
                Koordinate k = K(50.0 + 0.001 * n, 9.0 + i * 0.1, krs_ETRS89_LatLon);
                try {
                    T().Transformiere(k, i % 2 ? krs_DHDN_3GK3 : krs_ETRS89_UTM32, n % 2 == 0);
                    if (k.GibKoordRefSys() == krs_ETRS89_LatLon)
                        ++fehler;
                } catch (...) {
                    ++fehler;
                }
            }
        });
    }
    std::thread leerer([&] {
        while (!fertig)
            OGRTransformierer::LeereCache();
    });
    for (std::thread& t : arbeiter)
        t.join();
    fertig = true;
    leerer.join();
    EXPECT_EQ(fehler, 0);
}
