// The exact WKT of points, lines and polygons: written in the shortest form
// that reads back to the very coordinates, read into the same geometry as
// OGR's own reading gives, and left to OGR for every other text or geometry.

#include "geometry/ExakterWkt.h"

#include <gtest/gtest.h>

#include <ogr_geometry.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace Verdil::GeoHilfe;

namespace {

// Reference reading by OGR; null means that OGR rejected the text. The caller owns the geometry.
std::unique_ptr<OGRGeometry> VonOgr(char const* wkt)
{
    OGRGeometry* g = nullptr;
    // createFromWkt moves the pointer past the text it has read, so it gets a local copy and the
    // caller's pointer stays at the start.
    char const* text = wkt;
    if (OGRGeometryFactory::createFromWkt(&text, nullptr, &g) != OGRERR_NONE)
        return nullptr;
    return std::unique_ptr<OGRGeometry>(g);
}

// An empty geometry of the kind the text names, as the geometries read into.
std::unique_ptr<OGRGeometry> Leer(std::string const& wkt)
{
    // rfind with position 0 is a prefix test. Any text that is neither point nor line gets a
    // polygon, MULTIPOINT included, which the refusal test makes use of.
    if (wkt.rfind("POINT", 0) == 0)
        return std::make_unique<OGRPoint>();
    if (wkt.rfind("LINESTRING", 0) == 0)
        return std::make_unique<OGRLineString>();
    return std::make_unique<OGRPolygon>();
}

// Every coordinate and the dimension, compared bit for bit.
void ErwarteGleichOgr(OGRGeometry const& a, OGRGeometry const& b, std::string const& fall)
{
    // A fatal failure leaves this function at once, so the casts and index loops below can rely on
    // both geometries being of one type.
    ASSERT_EQ(a.getGeometryType(), b.getGeometryType()) << fall;
    EXPECT_EQ(a.Is3D(), b.Is3D()) << fall;
    EXPECT_TRUE(a.Equals(&b)) << fall;
    auto kurven = [](OGRGeometry const& g) {
        std::vector<OGRSimpleCurve const*> k;
        if (auto const* f = dynamic_cast<OGRPolygon const*>(&g)) {
            // Puts the outer ring at index 0 and inner ring i - 1 at index i, so that rings are
            // compared in order and a swapped hole is noticed.
            for (int i = 0; i <= f->getNumInteriorRings(); ++i)
                k.push_back(i == 0 ? f->getExteriorRing() : f->getInteriorRing(i - 1));
        } else if (auto const* c = dynamic_cast<OGRSimpleCurve const*>(&g)) {
            k.push_back(c);
        }
        return k;
    };
    if (auto const* p = dynamic_cast<OGRPoint const*>(&a)) {
        auto const* q = static_cast<OGRPoint const*>(&b);
        EXPECT_EQ(p->getX(), q->getX()) << fall;
        EXPECT_EQ(p->getY(), q->getY()) << fall;
        EXPECT_EQ(p->getZ(), q->getZ()) << fall;
        return;
    }
    auto const ka = kurven(a), kb = kurven(b);
    ASSERT_EQ(ka.size(), kb.size()) << fall;
    for (std::size_t r = 0; r < ka.size(); ++r) {
        ASSERT_EQ(ka[r]->getNumPoints(), kb[r]->getNumPoints()) << fall;
        for (int i = 0; i < ka[r]->getNumPoints(); ++i) {
            EXPECT_EQ(ka[r]->getX(i), kb[r]->getX(i)) << fall << " point " << i;
            EXPECT_EQ(ka[r]->getY(i), kb[r]->getY(i)) << fall << " point " << i;
            EXPECT_EQ(ka[r]->getZ(i), kb[r]->getZ(i)) << fall << " point " << i;
        }
    }
}

} // namespace

TEST(ExakterWkt, ReadsThePlainFormsIntoWhatOgrReads)
{
    char const* const faelle[] = {
        "POINT (1 2)",
        "POINT (-0.5 3e-7)",
        "POINT (3512345.125 5812345.0625 101.25)",
        "LINESTRING (1 2,3 4)",
        "LINESTRING (1 2 3,4 5 6)",
        "LINESTRING (1 2, 3 4)",
        "LINESTRING (0.1 0.2,1E+20 -1e-300)",
        "POLYGON ((0 0,10 0,10 10,0 10,0 0),(2 2,3 2,3 3,2 2))",
        "POLYGON ((0 0 1,1 0 1,1 1 1,0 0 1))",
        "POINT (1 2)  \n",
    };
    std::vector<std::string> texte(std::begin(faelle), std::end(faelle));
    // Lists longer than the reader keeps at hand.
    for (int n : {64, 65, 200}) {
        std::string linie = "LINESTRING (";
        // Point 8 becomes "8.25 16 1". Neighbouring points differ in every coordinate, so a point
        // lost or shifted where the reader changes its storage shows up. The counts 64 and 65 sit
        // on either side of one step.
        for (int i = 0; i < n; ++i)
            linie += (i ? "," : "") + std::to_string(i) + ".25 " + std::to_string(2 * i) + " " + std::to_string(i % 7);
        texte.push_back(linie + ")");
    }
    for (std::string const& text : texte) {
        char const* wkt = text.c_str();
        auto const ogr = VonOgr(wkt);
        ASSERT_NE(ogr, nullptr) << wkt;
        auto ziel = Leer(wkt);
        // The target has to be empty beforehand, because LiesExakt refuses a geometry that already
        // holds points.
        ASSERT_TRUE(LiesExakt(*ziel, wkt)) << wkt;
        ErwarteGleichOgr(*ziel, *ogr, text);
    }
}

TEST(ExakterWkt, LeavesEveryOtherTextToOgrAndTheGeometryUntouched)
{
    // A refusal means "not handled here", not "invalid": OGR itself reads some of these, such as
    // POINT EMPTY and MULTIPOINT. Others are broken, overflow like 1e999 or use number forms that
    // the exact reader leaves alone.
    char const* const faelle[] = {
        "POINT Z (1 2 3)",       // OGR's tagged forms
        "POINT EMPTY",
        "POINT (1)",             // too few coordinates
        "POINT (1 2,3 4)",       // a point of two
        "LINESTRING (1 2,3 4 5)", // dimensions mixed
        "LINESTRING (1 2,3 4",   // unclosed
        "LINESTRING (1 2) x",    // trailing text
        "LINESTRING (nan 2,3 4)",
        "LINESTRING (+1 2,3 4)",
        "LINESTRING (.5 2,3 4)",
        "POINT (1e999 2)",
        "MULTIPOINT ((1 2))",
        "POLYGON ((0 0,1 0,1 1,0 0)",
    };
    for (char const* wkt : faelle) {
        auto ziel = Leer(wkt);
        EXPECT_FALSE(LiesExakt(*ziel, wkt)) << wkt;
        // Several texts fail late; in "LINESTRING (1 2,3 4 5)" the first point is fine. Nothing of
        // what was read before the failure may stay in the geometry, since OGR is to start from an
        // empty one.
        EXPECT_TRUE(ziel->IsEmpty()) << wkt;
    }
    // A text of another kind than the geometry's.
    OGRPoint punkt;
    EXPECT_FALSE(LiesExakt(punkt, "LINESTRING (1 2,3 4)"));
    // A geometry that holds something already.
    OGRLineString linie;
    linie.addPoint(1, 2);
    EXPECT_FALSE(LiesExakt(linie, "LINESTRING (5 6,7 8)"));
    EXPECT_EQ(linie.getNumPoints(), 1);
}

TEST(ExakterWkt, WritesTheVeryCoordinatesWhereOgrRoundsThem)
{
    // Seventeen significant digits: OGR's fifteen lose the last bits.
    char const* const faelle[] = {
        "POINT (333333.33333333331 5811111.1111111114)",
        "POINT (0.30000000000000004 -1.0000000000000002 12.345678901234567)",
        "LINESTRING (333333.33333333331 5811111.1111111114,1 2)",
        "LINESTRING (0.1 0.2 0.30000000000000004,4 5 6)",
        "POLYGON ((0 0,1.0000000000000002 0,1 1,0 0))",
    };
    for (char const* wkt : faelle) {
        auto const ogr = VonOgr(wkt);
        ASSERT_NE(ogr, nullptr) << wkt;
        std::string exakt;
        // The value 0.30000000000000004 shows the point of this test: with fifteen digits it would
        // be written as 0.3, which is a different double.
        ASSERT_TRUE(SchreibeExakt(*ogr, exakt)) << wkt;
        auto zurueck = Leer(exakt);
        ASSERT_TRUE(LiesExakt(*zurueck, exakt.c_str())) << exakt;
        ErwarteGleichOgr(*zurueck, *ogr, exakt);
        // OGR reads the text too, to the same coordinates.
        auto const wieder = VonOgr(exakt.c_str());
        ASSERT_NE(wieder, nullptr) << exakt;
        ErwarteGleichOgr(*wieder, *ogr, exakt);
    }
    std::string text;
    ASSERT_TRUE(SchreibeExakt(*VonOgr("LINESTRING (1 2 3,4.5 5 6)"), text));
    // Fixes the written form: no digits beyond those needed, no blank after a comma, and no Z tag
    // although the line has heights.
    EXPECT_EQ(text, "LINESTRING (1 2 3,4.5 5 6)");
}

TEST(ExakterWkt, WritesNothingForOtherKindsAndLeavesOgrsFormOutsideItsScope)
{
    // Filled beforehand to prove that a refusal leaves the output string alone.
    std::string text = "unberuehrt";
    for (char const* wkt : {"POINT EMPTY", "POINT M (1 2 3)", "MULTIPOINT ((1 2))",
                            "CIRCULARSTRING (0 0,1 1,2 0)", "LINESTRING EMPTY"}) {
        auto const g = VonOgr(wkt);
        ASSERT_NE(g, nullptr) << wkt;
        EXPECT_FALSE(SchreibeExakt(*g, text)) << wkt;
        EXPECT_EQ(text, "unberuehrt") << wkt;
    }
    EXPECT_FALSE(ExakterWkt::Aktiv());
    {
        ExakterWkt aussen;
        {
            // Scopes can nest. The end of the inner one must not switch the mode off while the
            // outer one still lives, so a plain flag cleared in the destructor would fail the next
            // check.
            ExakterWkt innen;
            EXPECT_TRUE(ExakterWkt::Aktiv());
        }
        EXPECT_TRUE(ExakterWkt::Aktiv());
    }
    EXPECT_FALSE(ExakterWkt::Aktiv());
}

// The fixed numbers sit on the edges of double: 9007199254740993 is 2^53 + 1, has no exact double
// and must round to ...992; 1e22 is the last power of ten that is exact, 1e23 is not. The last
// three are the smallest subnormal, the largest finite and the smallest normal value.
TEST(ExakterWkt, ReadsEveryNumberAsTheFullConversionDoes)
{
    // Short and long forms, with and without exponent, near the limits of the
    // quick way (2^53, 10^22) and beyond them.
    std::vector<std::string> zahlen = {"0",        "-0",          "1.",         "9007199254740991",
                                       "9007199254740993", "1e22", "1e23",       "1.5e-22",
                                       "123456789012345678", "5700003.750", "0.1e1", "100.875E+2",
                                       "4.9e-324", "1.7976931348623157e308", "2.2250738585072014e-308"};
    // The fixed seed yields the same numbers on every run, so a failure can be repeated.
    std::mt19937_64 zufall(4711);
    for (int i = 0; i < 2000; ++i) {
        // Shifting by 11 leaves 53 bits, which a double holds exactly; the exponent then runs from
        // -60 to 19 and spreads the values from tiny fractions up to about 2^72.
        double const wert = std::ldexp(static_cast<double>(zufall() >> 11), static_cast<int>(zufall() % 80) - 60);
        char puffer[64];
        // At most 22 digits before the point and 8 after it, so the buffer is large enough.
        std::snprintf(puffer, sizeof puffer, "%.*f", static_cast<int>(zufall() % 9), wert);
        zahlen.push_back(puffer);
        std::snprintf(puffer, sizeof puffer, "%.*e", static_cast<int>(zufall() % 18), -wert);
        zahlen.push_back(puffer);
    }
    for (std::string const& zahl : zahlen) {
        std::string const wkt = "POINT (" + zahl + " 1)";
        OGRPoint punkt;
        ASSERT_TRUE(LiesExakt(punkt, wkt.c_str())) << wkt;
        double const erwartet = std::strtod(zahl.c_str(), nullptr);
        double const x = punkt.getX();
        // Zero and minus zero compare equal, so a lost sign on "-0" would pass the comparison
        // below unnoticed.
        EXPECT_EQ(std::signbit(x), std::signbit(erwartet)) << wkt;
        EXPECT_EQ(x, erwartet) << wkt;
    }
}
