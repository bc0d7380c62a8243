// The binary form a store receives holds what GibWKT says as text, for the
// geometries that hand over their own OGR form and for those that go through
// their text; single parts become multi-geometries of one part when asked.


#include "AnyType.h"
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

struct OgrLoeschen {
    void operator()(OGRGeometry* g) const { OGRGeometryFactory::destroyGeometry(g); }
};
using OgrHalter = std::unique_ptr<OGRGeometry, OgrLoeschen>;

std::string OgrText(OGRGeometry const& g)
{
    char* wkt = nullptr;
    std::string text;
    if (g.exportToWkt(&wkt, wkbVariantIso) == OGRERR_NONE && wkt != nullptr)
        text = wkt;
    CPLFree(wkt);
    return text;
}

OgrHalter AusBinaerform(std::string const& wkb)
{
    OGRGeometry* g = nullptr;
    EXPECT_EQ(OGRGeometryFactory::createFromWkb(wkb.data(), nullptr, &g, wkb.size(), wkbVariantIso), OGRERR_NONE);
    return OgrHalter(g);
}

// GibWKT as OGR reads it, so that both sides are written alike.
std::string WktGelesen(Geometrie const& g)
{
    OGRGeometry* gelesen = nullptr;
    std::string const wkt = g.GibLinearesWKT().AlsString();
    EXPECT_EQ(OGRGeometryFactory::createFromWkt(wkt.c_str(), nullptr, &gelesen), OGRERR_NONE) << wkt;
    OgrHalter halter(gelesen);
    return halter ? OgrText(*halter) : std::string();
}

TEST(GeometrieBinaerform, HoldsWhatTheTextHoldsAndWrapsSinglePartsWhenAsked)
{
    auto mehrpunkt = Punkt(1, 2);
    mehrpunkt->FuegeHinzu(GeoPunkt(3, 4, GeoPunkt::kOhneHoehe, Krs(25832), krs_undefiniert));
    Halter<GeoLinie> zweiteilig(GeoLinie::Erzeuge());
    zweiteilig->FuegeHinzu(GeoPunkt(0, 0, GeoPunkt::kOhneHoehe, Krs(25832), krs_undefiniert), false);
    zweiteilig->FuegeHinzu(GeoPunkt(1, 1, GeoPunkt::kOhneHoehe, Krs(25832), krs_undefiniert), false);
    Halter<AnyType> bogenpunkte(AnyType::Erzeuge(true));
    auto a = Punkt(-100, 0);
    auto b = Punkt(100, 0);
    auto c = Punkt(60, 80);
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
        ASSERT_FALSE(erwartet.empty());
        OgrHalter einzeln = AusBinaerform(GeometrieBinaerform::Gib(*f.g, false));
        ASSERT_TRUE(einzeln);
        EXPECT_EQ(OgrText(*einzeln), erwartet);

        OgrHalter mehrfach = AusBinaerform(GeometrieBinaerform::Gib(*f.g, true));
        ASSERT_TRUE(mehrfach);
        EXPECT_EQ(wkbFlatten(mehrfach->getGeometryType()), f.mehrfach);
        EXPECT_EQ(mehrfach->Is3D(), einzeln->Is3D());
        auto const* sammlung = dynamic_cast<OGRGeometryCollection const*>(mehrfach.get());
        ASSERT_NE(sammlung, nullptr);
        if (wkbFlatten(einzeln->getGeometryType()) == f.mehrfach)
            EXPECT_EQ(OgrText(*mehrfach), erwartet);
        else {
            ASSERT_EQ(sammlung->getNumGeometries(), 1);
            EXPECT_EQ(OgrText(*sammlung->getGeometryRef(0)), erwartet);
        }
    }
}

TEST(GeometrieBinaerform, AnEmptyGeometryGivesNoBytes)
{
    Halter<GeoPunkt> leer(GeoPunkt::Erzeuge());
    Halter<GeoLinie> ohnePunkte(GeoLinie::Erzeuge());
    EXPECT_TRUE(GeometrieBinaerform::Gib(*leer, false).empty());
    EXPECT_TRUE(GeometrieBinaerform::Gib(*ohnePunkte, true).empty());
}

} // namespace
} // namespace VerdilTest
