// Positions off the earth, before or after a transformation: an easting with a
// zone prefix the prefix rule does not take off, a negative or far too large
// one, a latitude beyond the pole, a number that is none. Neither transformer
// answers success with them, through a coordinate or through a point.

#include "support/GeometriePruefer.h"
#include "support/TransformiererProbe.h"

#include "GeoPunkt.h"
#include "Koordinate.h"
#include "Umgebung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

using namespace Verdil;
using namespace VerdilTest;

namespace {

std::string const kPunktfehlerAusserhalb =
    "Fehler bei Transformation eines Punktes. Der Punkt wird nicht verändert.";
double const kNaN = std::numeric_limits<double>::quiet_NaN();
double const kInf = std::numeric_limits<double>::infinity();

struct Ausserhalb {
    eKoordRefSys quelle;
    double x, y;
    eKoordRefSys ziel;
    char const* was;
};

Ausserhalb const kAusserhalb[] = {
    // Zone 32's prefix on a zone 33 easting: not taken off.
    {krs_ETRS89_UTM33, 32500000.0, 5800000.0, krs_ETRS89_LatLon, "Praefix 32 in 33"},
    {krs_ETRS89_UTM33, 32500000.0, 5800000.0, krs_ETRS89_UTM32, "Praefix 32 in 33"},
    {krs_ETRS89_UTM33, 32500000.0, 5800000.0, krs_DHDN_3GK4, "Praefix 32 in 33"},
    // A negative easting with its prefix.
    {krs_ETRS89_UTM32, -32500000.0, 5500000.0, krs_WGS84_LatLon, "negativ mit Praefix"},
    {krs_ETRS89_UTM32, -32500000.0, 5500000.0, krs_ETRS89_UTM33, "negativ mit Praefix"},
    {krs_ETRS89_UTM33, -33390000.0, 5800000.0, krs_DHDN_3GK5, "negativ mit Praefix"},
    // Far beyond any system, on either axis.
    {krs_ETRS89_UTM32, 1e12, 5500000.0, krs_ETRS89_LatLon, "1e12"},
    {krs_ETRS89_UTM32, 1e12, 5500000.0, krs_DHDN_3GK3, "1e12"},
    {krs_DHDN_3GK3, 1e12, 5500000.0, krs_ETRS89_UTM32, "1e12"},
    {krs_ETRS89_UTM32, 500000.0, 1e12, krs_ETRS89_LatLon, "Hochwert 1e12"},
    // Beyond a pole, and a quarter of the earth off the central meridian.
    {krs_ETRS89_UTM32, 500000.0, 1.1e7, krs_ETRS89_UTM33, "nördlich des Pols"},
    {krs_DHDN_3GK4, 4500000.0, -1.2e7, krs_ETRS89_LatLon, "südlich des Pols"},
    {krs_DHDN_3GK2, 14500000.0, 5600000.0, krs_ETRS89_UTM32, "12000 km östlich"},
    {krs_RD_Amersfoort, 1.5e7, 463000.0, krs_WGS84_LatLon, "15000 km östlich"},
    // Numbers that are none.
    {krs_ETRS89_UTM32, kNaN, 5500000.0, krs_ETRS89_LatLon, "NaN"},
    {krs_ETRS89_UTM32, 500000.0, kInf, krs_DHDN_3GK3, "inf"},
    {krs_DHDN_3GK3, -kInf, 5500000.0, krs_WGS84_LatLon, "-inf"},
    {krs_WGS84_LatLonH, kNaN, 9.0, krs_ETRS89_LatLon, "NaN"},
    // Geographic positions beyond the pole or the antimeridian.
    {krs_ETRS89_LatLon, 95.0, 9.0, krs_ETRS89_UTM32, "Breite 95"},
    {krs_WGS84_LatLon, -90.5, 9.0, krs_DHDN_3GK3, "Breite -90.5"},
    {krs_ETRS89_LatLonH, 50.0, 190.0, krs_ETRS89_UTM33, "Länge 190"},
    {krs_ETRS89_LatLon, 50.0, kInf, krs_RD_Amersfoort, "Länge inf"},
    // On the earth, but far beyond what the target holds: 161 degrees east of
    // zone 32's meridian, and in the Philippine Sea for the Dutch grid.
    {krs_ETRS89_LatLon, 50.0, 170.0, krs_ETRS89_UTM32, "50 N 170 E in UTM 32"},
    {krs_WGS84_LatLon, 50.0, 170.0, krs_ETRS89_UTM32, "50 N 170 E in UTM 32"},
    {krs_ETRS89_LatLon, 10.0, 120.0, krs_RD_Amersfoort, "10 N 120 E in RD"},
};

bool GleicheBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The environment's formula transformer or its GDAL one, while it lives.
class MitTransformierer {
public:
    explicit MitTransformierer(bool ogr)
    {
        Umgebung::Objekt();
        m_bVorher = Umgebung::m_bOgrTransformierer;
        Umgebung::m_bOgrTransformierer = ogr;
    }
    ~MitTransformierer() { Umgebung::m_bOgrTransformierer = m_bVorher; }
    MitTransformierer(MitTransformierer const&) = delete;
    MitTransformierer& operator=(MitTransformierer const&) = delete;

private:
    bool m_bVorher;
};

} // namespace

// The formula transformer refuses as it refuses a result that is no number;
// the GDAL one as it refuses a value beyond every system, or, within those, as
// a point GDAL fails on: a warning. The coordinate stays as it was.
TEST(TransformationAusserhalb, ACoordinateOffTheEarthIsRefusedByBothTransformers)
{
    for (bool ogr : {false, true}) {
        MitTransformierer mit(ogr);
        for (Ausserhalb const& f : kAusserhalb) {
            SCOPED_TRACE(testing::Message() << (ogr ? "OGR " : "Formeln ") << f.quelle << " nach " << f.ziel
                                            << ": " << f.was);
            Mitschrift mitschrift;
            Koordinate k = K(f.x, f.y, f.quelle, 42.0f);
            bool abgelehnt = false;
            try {
                k.Transformiere(f.ziel);
            } catch (KoordinatensystemUngueltig const& e) {
                abgelehnt = true;
                EXPECT_EQ(static_cast<uint32_t>(e.GibCode()), 0xA0490102u);
                EXPECT_EQ(e.GibSchwere(), mt_warnung);
                if (!ogr) {
                    EXPECT_EQ(e.GibMeldungstext().AlsString(),
                              Transformationstext(f.quelle, f.ziel, " wird nicht unterstützt."));
                }
            }
            if (!abgelehnt) {
                EXPECT_TRUE(ogr) << "keine Ausnahme";
                int warnungen = 0;
                for (auto const& eintrag : mitschrift.m_vEintraege)
                    warnungen += eintrag.typ == mt_warnung && eintrag.text == kPunktfehlerAusserhalb;
                EXPECT_EQ(warnungen, 1);
            }
            EXPECT_EQ(k.GibKoordRefSys(), f.quelle);
            EXPECT_TRUE(GleicheBits(k.X(), f.x)) << k.X();
            EXPECT_TRUE(GleicheBits(k.Y(), f.y)) << k.Y();
        }
    }
}

// A point is refused whichever transformer is in force: no point is labelled
// with a system its position is not in. (A point takes no coordinate that
// is not finite: the coordinate's own rows above hold those.)
TEST(TransformationAusserhalb, APointOffTheEarthIsRefusedByBothTransformers)
{
    for (bool ogr : {false, true}) {
        MitTransformierer mit(ogr);
        for (Ausserhalb const& f : kAusserhalb) {
            if (!std::isfinite(f.x) || !std::isfinite(f.y))
                continue;
            SCOPED_TRACE(testing::Message() << (ogr ? "OGR " : "Formeln ") << f.quelle << " nach " << f.ziel
                                            << ": " << f.was);
            Mitschrift mitschrift;
            auto const punkt = Punkt(f.x, f.y, f.quelle);
            Halter<Geometrie> ergebnis;
            try {
                ergebnis.reset(punkt->Transformiere(f.ziel));
                ADD_FAILURE() << "keine Ausnahme, Ergebnis " << ergebnis->GibWKT().AlsString();
            } catch (KoordinatensystemUngueltig const& e) {
                EXPECT_EQ(static_cast<uint32_t>(e.GibCode()), 0xA0490102u);
                EXPECT_EQ(e.GibSchwere(), mt_warnung);
            }
            EXPECT_EQ(punkt->GibKoordRefSys(false), f.quelle);
            EXPECT_TRUE(GleicheBits(punkt->X(), f.x));
        }
    }
}

// What lies within the systems stays as it was: the prefixed easting of its
// own zone, positions near the limits that are still on the earth.
TEST(TransformationAusserhalb, PositionsWithinTheSystemsAreStillTransformed)
{
    struct Fall {
        eKoordRefSys quelle;
        double x, y;
        eKoordRefSys ziel;
    };
    Fall const faelle[] = {
        {krs_ETRS89_UTM32, 32500000.0, 5538630.703, krs_ETRS89_LatLon},
        {krs_ETRS89_UTM33, 33390000.0, 5820000.0, krs_ETRS89_UTM32},
        {krs_ETRS89_LatLon, 89.9, 9.0, krs_WGS84_LatLon},
        {krs_ETRS89_LatLon, 50.0, -179.9, krs_WGS84_LatLonH},
        {krs_ETRS89_UTM32, -100000.0, 5500000.0, krs_ETRS89_LatLon},
        // The poles themselves.
        {krs_ETRS89_LatLon, 90.0, 9.0, krs_ETRS89_UTM32},
        {krs_WGS84_LatLon, -90.0, 15.0, krs_ETRS89_UTM33},
    };
    for (bool ogr : {false, true}) {
        MitTransformierer mit(ogr);
        for (Fall const& f : faelle) {
            SCOPED_TRACE(testing::Message() << (ogr ? "OGR " : "Formeln ") << f.quelle << " nach " << f.ziel);
            Mitschrift mitschrift;
            Koordinate k = K(f.x, f.y, f.quelle);
            k.Transformiere(f.ziel);
            EXPECT_EQ(k.GibKoordRefSys(), f.ziel);
            EXPECT_TRUE(mitschrift.m_vEintraege.empty());
            auto const punkt = Punkt(f.x, f.y, f.quelle);
            Halter<Geometrie> ergebnis(punkt->Transformiere(f.ziel));
            ASSERT_NE(ergebnis, nullptr);
            EXPECT_EQ(ergebnis->GibKoordRefSys(false), f.ziel);
        }
    }
}
