// The binary form a store receives holds what GibWKT says as text, for the
// geometries that hand over their own OGR form and for those that go through
// their text; single parts become multi-geometries of one part when asked.


#include "AnyType.h"
#include "GeoFlaeche.h"
#include "GeoKreisbogen.h"
#include "GeoLinie.h"
#include "GeoPunkt.h"
#include "geometry/GeometrieBinaerform.h"
#include "support/GeometriePruefer.h"

#include <cpl_conv.h>
#include <ogr_geometry.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace VerdilTest {
namespace {

// The factory frees the geometry, so the release happens inside OGR's library and not with a
// delete compiled here. unique_ptr does not call the deleter for a null pointer, so an empty
// holder needs no check.
struct OgrLoeschen {
    void operator()(OGRGeometry* g) const { OGRGeometryFactory::destroyGeometry(g); }
};
using OgrHalter = std::unique_ptr<OGRGeometry, OgrLoeschen>;

// Gives an empty string when the export fails; callers that compare two texts must rule out empty
// first.
std::string OgrText(OGRGeometry const& g)
{
    char* wkt = nullptr;
    std::string text;
    // The ISO variant writes heights as "POINT Z (1 2 3)", the form in which the expected texts
    // below are given.
    if (g.exportToWkt(&wkt, wkbVariantIso) == OGRERR_NONE && wkt != nullptr)
        text = wkt;
    // OGR allocates the text with its own allocator, so it goes back through CPLFree, which also
    // accepts the null pointer of a failed export.
    CPLFree(wkt);
    return text;
}

OgrHalter AusBinaerform(std::string const& wkb)
{
    // g stays null when the bytes cannot be read. ASSERT macros need a void function, so this only
    // records the failure and returns an empty holder; the tests stop on that with ASSERT_TRUE.
    OGRGeometry* g = nullptr;
    EXPECT_EQ(OGRGeometryFactory::createFromWkb(wkb.data(), nullptr, &g, wkb.size(), wkbVariantIso), OGRERR_NONE);
    return OgrHalter(g);
}

// GibWKT as OGR reads it, so that both sides are written alike.
std::string WktGelesen(Geometrie const& g)
{
    OGRGeometry* gelesen = nullptr;
    // The linear text is used because one case is an arc, which the binary form holds as a
    // densified line.
    std::string const wkt = g.GibLinearesWKT().AlsString();
    EXPECT_EQ(OGRGeometryFactory::createFromWkt(wkt.c_str(), nullptr, &gelesen), OGRERR_NONE) << wkt;
    OgrHalter halter(gelesen);
    return halter ? OgrText(*halter) : std::string();
}

TEST(GeometrieBinaerform, HoldsWhatTheTextHoldsAndWrapsSinglePartsWhenAsked)
{
    // Adding a second point makes this a multi-point, the case in which the single form is already
    // a multi-geometry.
    auto mehrpunkt = Punkt(1, 2);
    mehrpunkt->FuegeHinzu(GeoPunkt(3, 4, GeoPunkt::kOhneHoehe, Krs(25832), krs_undefiniert));
    Halter<GeoLinie> zweiteilig(GeoLinie::Erzeuge());
    zweiteilig->FuegeHinzu(GeoPunkt(0, 0, GeoPunkt::kOhneHoehe, Krs(25832), krs_undefiniert), false);
    zweiteilig->FuegeHinzu(GeoPunkt(1, 1, GeoPunkt::kOhneHoehe, Krs(25832), krs_undefiniert), false);
    Halter<AnyType> bogenpunkte(AnyType::Erzeuge(true));
    // The three points lie on the circle of radius 100 around the origin: 60² + 80² = 100². They
    // are not on one line, so they determine an arc.
    auto a = Punkt(-100, 0);
    auto b = Punkt(100, 0);
    auto c = Punkt(60, 80);
    // release gives the points away, so a, b and c are empty after the loop and must not be used
    // again.
    for (GeoPunkt* p : {a.release(), b.release(), c.release()})
        bogenpunkte->FuegeHinzu<Geometrie*>(p);
    Halter<Geometrie> bogen(GeoKreisbogen::Erzeuge(*bogenpunkte, false));
    auto punkt3d = Punkt(3500000.125, 5400000.5, 25832, 512.25f);
    auto linie = AusWkt(geo_linie, "LINESTRING (3500000 5400000 10,3500200.5 5400100.25 11,3500400 5400300 12)");
    auto flaeche = AusWkt(geo_flaeche, "POLYGON ((0 0,10 0,10 10,0 10,0 0),(2 2,3 2,3 3,2 2))", lt_keine);
    auto mehrlinie = AusWkt(geo_linie, "MULTILINESTRING ((0 0,1 1),(2 2,3 3))");

    struct Fall {
        char const* was;
        Geometrie const* g;
        OGRwkbGeometryType mehrfach; // the type with mehrfach; heights as the text has them
    };
    // The table only borrows its pointers; the holders above must outlive the loop.
    Fall const faelle[] = {
        {"a 3D point", punkt3d.get(), wkbMultiPoint},
        {"a multi-point", mehrpunkt.get(), wkbMultiPoint},
        {"a 3D line", linie.get(), wkbMultiLineString},
        {"a line built point by point", zweiteilig.get(), wkbMultiLineString},
        {"an arc, densified", bogen.get(), wkbMultiLineString},
        {"a polygon with a hole", flaeche.get(), wkbMultiPolygon},
        {"a multi-line", mehrlinie.get(), wkbMultiLineString},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.was);
        std::string const erwartet = WktGelesen(*f.g);
        // Without this check an unreadable text and a failed export would both be empty and would
        // compare as equal.
        ASSERT_FALSE(erwartet.empty());
        OgrHalter einzeln = AusBinaerform(GeometrieBinaerform::Gib(*f.g, false));
        ASSERT_TRUE(einzeln);
        // Both sides went through OGR's own writer, so number formatting cannot differ and the
        // texts are compared exactly.
        EXPECT_EQ(OgrText(*einzeln), erwartet);

        OgrHalter mehrfach = AusBinaerform(GeometrieBinaerform::Gib(*f.g, true));
        ASSERT_TRUE(mehrfach);
        // wkbFlatten drops the Z part of the type, so one expected value serves flat and 3D
        // geometries. The next line checks separately that wrapping neither adds nor loses
        // heights.
        EXPECT_EQ(wkbFlatten(mehrfach->getGeometryType()), f.mehrfach);
        EXPECT_EQ(mehrfach->Is3D(), einzeln->Is3D());
        // OGR's multi-point, multi-line and multi-polygon derive from its collection class, so one
        // cast covers the expected types.
        auto const* sammlung = dynamic_cast<OGRGeometryCollection const*>(mehrfach.get());
        ASSERT_NE(sammlung, nullptr);
        // A geometry that is already a multi-geometry must come back unchanged instead of being
        // wrapped again. The multi-point keeps its text, while the 3D line becomes a collection
        // with one member whose text is the line's.
        if (wkbFlatten(einzeln->getGeometryType()) == f.mehrfach)
            EXPECT_EQ(OgrText(*mehrfach), erwartet);
        else {
            ASSERT_EQ(sammlung->getNumGeometries(), 1);
            EXPECT_EQ(OgrText(*sammlung->getGeometryRef(0)), erwartet);
        }
    }
}

// For a store of three dimensions: a geometry without heights gets the height
// of "no height" at every position, one with heights keeps them; the largest
// magnitude of a coordinate is told.
TEST(GeometrieBinaerform, AGeometryWithoutHeightsGetsTheHeightOfNoHeightWhenAsked)
{
    struct Fall {
        eGeoTyp typ;
        char const* wkt;
        char const* erwartet; // with heights
        // The largest absolute value over x, y and height, the filled-in height included:
        // "MULTIPOINT ((1 2),(3 4))" gives 99999 and not 4, and x = -2000000.5 gives 2000000.5.
        double groesste;
    } const faelle[] = {
        {geo_punkt, "MULTIPOINT ((1 2),(3 4))", "MULTIPOINT Z ((1 2 -99999),(3 4 -99999))", 99999},
        {geo_linie, "MULTILINESTRING ((0 0,1 1),(2 2,3 3))",
         "MULTILINESTRING Z ((0 0 -99999,1 1 -99999),(2 2 -99999,3 3 -99999))", 99999},
        {geo_flaeche, "POLYGON ((0 0,10 0,10 10,0 0),(2 1,3 1,3 2,2 1))",
         "POLYGON Z ((0 0 -99999,10 0 -99999,10 10 -99999,0 0 -99999),(2 1 -99999,3 1 -99999,3 2 -99999,2 1 -99999))",
         99999},
        {geo_flaeche, "MULTIPOLYGON (((0 0,1 0,1 1,0 0)),((5 5,6 5,6 6,5 5)))",
         "MULTIPOLYGON Z (((0 0 -99999,1 0 -99999,1 1 -99999,0 0 -99999)),"
         "((5 5 -99999,6 5 -99999,6 6 -99999,5 5 -99999)))",
         99999},
        {geo_linie, "LINESTRING (3500000 5400000 10,3500200 5400100 11)",
         "LINESTRING Z (3500000 5400000 10,3500200 5400100 11)", 5400100},
        {geo_punkt, "POINT (-2000000.5 3.5)", "POINT Z (-2000000.5 3.5 -99999)", 2000000.5},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.wkt);
        auto g = AusWkt(f.typ, f.wkt, f.typ == geo_linie ? lt_gerade : lt_keine);
        ASSERT_TRUE(g);
        double groesste = 0.0;
        OgrHalter mitHoehe = AusBinaerform(GeometrieBinaerform::Gib(*g, false, true, &groesste));
        ASSERT_TRUE(mitHoehe);
        EXPECT_EQ(OgrText(*mitHoehe), f.erwartet);
        // Compared without tolerance: the value is one of the coordinates itself, not a computed
        // one, and those in the table are exact as doubles.
        EXPECT_EQ(groesste, f.groesste);
        // Without the flag the plane stays plane.
        OgrHalter eben = AusBinaerform(GeometrieBinaerform::Gib(*g, false));
        ASSERT_TRUE(eben);
        // One line covers both kinds of input, as the expected texts carry Z. The line that came
        // with heights is 3D and equals its expected text even without the flag; the flat ones are
        // not 3D and differ from it, so both sides are false.
        EXPECT_EQ(eben->Is3D(), OgrText(*eben) == f.erwartet);
    }
}

// An arc is found wherever it stands: alone, in a composite line, in an
// area's ring; straight lines and plain areas hold none.
TEST(GeometrieBinaerform, AnArcIsFoundInLinesCompositesAndRings)
{
    Halter<AnyType> bogenpunkte(AnyType::Erzeuge(true));
    // The points lie on the circle of radius 10 around (10, 0), with (0, 0) and (20, 0) at the
    // ends of a diameter.
    auto a = Punkt(0, 0);
    auto b = Punkt(20, 0);
    auto c = Punkt(10, 10);
    for (GeoPunkt* p : {a.release(), c.release(), b.release()})
        bogenpunkte->FuegeHinzu<Geometrie*>(p);
    Halter<Geometrie> bogen(GeoKreisbogen::Erzeuge(*bogenpunkte, false));
    Halter<GeoLinie> zug(GeoLinie::Erzeuge());
    zug->FuegeHinzu(GeoPunkt(20, 0, GeoPunkt::kOhneHoehe, Krs(25832), krs_undefiniert), false);
    zug->FuegeHinzu(GeoPunkt(0, 0, GeoPunkt::kOhneHoehe, Krs(25832), krs_undefiniert), false);
    // The unchecked cast holds because bogen was made by GeoKreisbogen::Erzeuge. The arc comes
    // second in the line, so a search that looks only at the first part would not find it.
    zug->FuegeHinzu(static_cast<GeoKreisbogen const&>(*bogen), false);
    zug->IstAussenrand(true);
    Halter<GeoFlaeche> ring(GeoFlaeche::Erzeuge(*zug, false));
    auto gerade = AusWkt(geo_linie, "LINESTRING (0 0,1 1)");
    auto flaeche = AusWkt(geo_flaeche, "POLYGON ((0 0,10 0,10 10,0 0))", lt_keine);
    // The same arc is looked for at growing depth: as the geometry itself, as a part of a line,
    // and as a part of a line that is the ring of an area.
    EXPECT_TRUE(GeometrieBinaerform::HatKreisbogen(*bogen));
    EXPECT_TRUE(GeometrieBinaerform::HatKreisbogen(*zug));
    EXPECT_TRUE(GeometrieBinaerform::HatKreisbogen(*ring));
    EXPECT_FALSE(GeometrieBinaerform::HatKreisbogen(*gerade));
    EXPECT_FALSE(GeometrieBinaerform::HatKreisbogen(*flaeche));
}

TEST(GeometrieBinaerform, AnEmptyGeometryGivesNoBytes)
{
    Halter<GeoPunkt> leer(GeoPunkt::Erzeuge());
    Halter<GeoLinie> ohnePunkte(GeoLinie::Erzeuge());
    EXPECT_TRUE(GeometrieBinaerform::Gib(*leer, false).empty());
    // Asking for a multi-geometry makes no difference here: an empty line gives an empty string
    // and not a collection without content.
    EXPECT_TRUE(GeometrieBinaerform::Gib(*ohnePunkte, true).empty());
}

} // namespace
} // namespace VerdilTest
