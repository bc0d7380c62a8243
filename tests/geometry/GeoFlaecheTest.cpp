// Areas: attaching rings and areas, the WKT assembled from rings and flags, WKT
// in, point counts, transformation, 2D form, reduction and refusals.

#include "AufzaehlungenBasis.h"
#include "AufzaehlungenGeometrie.h"
#include "AufzaehlungenKoordRefSys.h"
#include "AufzaehlungenUmgebung.h"

#include "support/GeoLinieProbe.h"

#include <ogr_geometry.h>

#include <memory>
#include <string>
#include <vector>

namespace VerdilTest {
namespace {

// Moves ownership from the general holder to one of the derived type. The cast relies on AusWkt
// having been asked for geo_flaeche.
Halter<GeoFlaeche> FlaecheAusWkt(char const* wkt)
{
    return Halter<GeoFlaeche>(static_cast<GeoFlaeche*>(AusWkt(geo_flaeche, wkt).release()));
}

using Punkte = std::vector<std::pair<double, double>>;

// A ring line through the points, with the flags it carries in an area. The
// first point appended with neu makes the line not connected.
Halter<GeoLinie> Ring(Punkte const& punkte, bool aussen, bool verbunden = true)
{
    Halter<GeoLinie> linie(GeoLinie::Erzeuge());
    bool erster = true;
    for (auto const& [x, y] : punkte) {
        // The second argument marks a new start and is true at most once: for the first point, and
        // when the ring is to be unconnected.
        linie->FuegeHinzu(GeoPunkt(x, y, GeoPunkt::kOhneHoehe, Krs(25832), krs_undefiniert),
                          erster && !verbunden);
        erster = false;
    }
    linie->IstAussenrand(aussen);
    return linie;
}

std::string const kQuadrat = "POLYGON ((0 0,10 0,10 10,0 10,0 0),(2 2,4 2,4 4,2 4,2 2))";

TEST(GeoFlaeche_Neu, IsEmpty)
{
    Halter<GeoFlaeche> f(GeoFlaeche::Erzeuge());
    // An empty area has empty WKT, not "POLYGON EMPTY", and its text is the class name without
    // brackets.
    EXPECT_EQ(Wkt(*f), "");
    EXPECT_EQ(f->GibText().AlsString(), "GeoFlaeche");
    EXPECT_EQ(f->GibAnzahlPunkte(), 0u);
    EXPECT_TRUE(f->IstAussenrand());
    EXPECT_EQ(f->GibGeometrietyp(), geo_flaeche);
}

TEST(GeoFlaeche_SetzeWKT, PolygonWithHoleRoundTrips)
{
    auto f = FlaecheAusWkt(kQuadrat.c_str());
    EXPECT_EQ(Wkt(*f), kQuadrat);
    // Five points each for the outer ring and the hole; the repeated closing point counts.
    EXPECT_EQ(f->GibAnzahlPunkte(), 10u);
    EXPECT_EQ(f->GibText().AlsString(), "GeoFlaeche[" + kQuadrat + "]");
}

TEST(GeoFlaeche_SetzeWKT, MultiPolygonMembersBecomeUnconnectedAreas)
{
    auto f = FlaecheAusWkt("MULTIPOLYGON (((0 0,1 0,1 1,0 0)),((5 5,6 5,6 6,5 5)))");
    ASSERT_EQ(GeometrieZugriff::AnzahlKomponenten(*f), 2u);
    for (unsigned int i = 0; i < 2; ++i) {
        auto const* k = dynamic_cast<GeoFlaeche const*>(GeometrieZugriff::Komponente(*f, i));
        ASSERT_NE(k, nullptr);
        // Two outer areas stay separate polygons through this flag, so reading has to clear it on
        // each member.
        EXPECT_FALSE(k->IstVerbunden());
        EXPECT_TRUE(k->IstAussenrand());
        EXPECT_EQ(k->GibKoordRefSys(false), Krs(25832));
    }
    EXPECT_EQ(Wkt(*f), "MULTIPOLYGON (((0 0,1 0,1 1,0 0)),((5 5,6 5,6 6,5 5)))");

    auto eins = FlaecheAusWkt("MULTIPOLYGON (((0 0,1 0,1 1,0 0)))");
    // The text does not round-trip here: a multipolygon with a single member is written as a plain
    // polygon.
    EXPECT_EQ(Wkt(*eins), "POLYGON ((0 0,1 0,1 1,0 0))");
}

TEST(GeoFlaeche_SetzeWKT, EmptyMultiPolygonIsReported)
{
    // Has to exist before the text is read, because it collects the messages issued from then on.
    Mitschrift mitschrift;
    auto f = FlaecheAusWkt("MULTIPOLYGON EMPTY");
    EXPECT_TRUE(f->IstLeer());
    ASSERT_EQ(mitschrift.m_vEintraege.size(), 1u);
    // An empty result is reported as a warning, and the caller still receives a usable, empty area
    // instead of an exception.
    EXPECT_EQ(mitschrift.m_vEintraege[0].typ, mt_warnung);
    EXPECT_EQ(mitschrift.m_vEintraege[0].text,
              "WKT-Wandlung liefert leere Flächen-Geometrie für \nMULTIPOLYGON EMPTY");
}

// ------------------------------------------------------------ rings from lines

struct RingFall {
    char const* name;
    std::vector<std::pair<bool, bool>> ringe; // (outer, connected)
    std::string wkt;
};

TEST(GeoFlaeche_GibWKT, RingsAssembledByTheirFlags)
{
    // A big triangle, a small one inside it, and one beside it.
    Punkte const ringe[] = {{{0, 0}, {10, 0}, {10, 10}, {0, 0}},
                            {{1, 1}, {2, 1}, {2, 2}, {1, 1}},
                            {{20, 0}, {30, 0}, {30, 10}, {20, 0}}};
    std::string const a = "(0 0,10 0,10 10,0 0)", b = "(1 1,2 1,2 2,1 1)", c = "(20 0,30 0,30 10,20 0)";
    // An unconnected outer ring opens a new polygon, and so does an outer ring that follows an
    // inner one. A connected outer ring directly after another outer one counts as a hole of the
    // same polygon. That is why the third ring stands alone in the first and last case but joins
    // the others in the second, although it lies outside the first ring: flags decide, not
    // position.
    RingFall const faelle[] = {
        {"outer, inner, outer",
         {{true, true}, {false, true}, {true, true}},
         "MULTIPOLYGON ((" + a + "," + b + "),(" + c + "))"},
        {"outer, outer connected",
         {{true, true}, {true, true}, {true, true}},
         "POLYGON (" + a + "," + b + "," + c + ")"},
        {"second outer not connected",
         {{true, true}, {true, true}, {true, false}},
         "MULTIPOLYGON ((" + a + "," + b + "),(" + c + "))"},
    };
    for (auto const& f : faelle) {
        SCOPED_TRACE(f.name);
        Halter<GeoFlaeche> flaeche(GeoFlaeche::Erzeuge());
        for (int i = 0; i < 3; ++i) {
            auto linie = Ring(ringe[i], f.ringe[i].first, f.ringe[i].second);
            flaeche->FuegeHinzu(*linie);
        }
        // The rings were built without heights, which would appear as -99999 in the WKT; the 2D
        // form drops them and keeps the expected texts short.
        Halter<Geometrie> flach(flaeche->Wandle2D());
        EXPECT_EQ(Wkt(*flach), f.wkt);
    }
}

TEST(GeoFlaeche_GibWKT, OpenLineIsClosedAndHeightsKept)
{
    Halter<GeoFlaeche> f(GeoFlaeche::Erzeuge());
    f->FuegeHinzu(*Linie({{0, 0}, {4, 0}, {4, 4}}));
    // Three points go in and four come out: the first is repeated to close the ring. A missing
    // height is written as -99999, not left out. The area also takes its reference system from the
    // line.
    EXPECT_EQ(Wkt(*f), "POLYGON ((0 0 -99999,4 0 -99999,4 4 -99999,0 0 -99999))");
    EXPECT_EQ(f->GibKoordRefSys(false), Krs(25832));
}

TEST(GeoFlaeche_GibLinearesWKT, ArcBoundaryIsDensified)
{
    // A half disc: the diameter from (-5, 0) to (5, 0), then the arc back over (0, 5).
    Halter<GeoFlaeche> f(GeoFlaeche::Erzeuge());
    auto rand = Linie({{-5, 0}, {5, 0}});
    // The boundary is left open at no point: the arc starts where the diameter ends, at (5, 0),
    // and returns to (-5, 0).
    rand->FuegeHinzu(static_cast<GeoPfad const&>(*Bogen(5, 0, 0, 5, -5, 0)), false);
    f->FuegeHinzu(*rand);
    Halter<Geometrie> flach(f->Wandle2D());
    OGRGeometry* g = nullptr;
    std::string const wkt = flach->GibLinearesWKT().AlsString();
    char const* text = wkt.c_str();
    ASSERT_EQ(OGRGeometryFactory::createFromWkt(&text, nullptr, &g), OGRERR_NONE) << wkt;
    std::unique_ptr<OGRGeometry> polygon(g);
    // Densified to a tenth of the arc length: more than the triangle through the
    // arc's middle point (area 25), not more than the half disc.
    double const flaeche = polygon->toPolygon()->get_Area();
    // The triangle has 10 * 5 / 2 = 25, the half disc about 39.27. Ten equal chords of 18 degrees
    // would give 10 * 25 / 2 * sin 18, about 38.6. Points on the arc can never enclose more than
    // the disc, so the upper limit needs no tolerance.
    EXPECT_GT(flaeche, 25.5);
    EXPECT_LE(flaeche, 3.14159265358979 * 25.0 / 2.0);
}

TEST(GeoFlaeche_GibWKT, SeveralOuterAreasWithLinesHaveNoStructure)
{
    Halter<GeoFlaeche> f(GeoFlaeche::Erzeuge());
    auto a = FlaecheAusWkt("POLYGON ((0 0,1 0,1 1,0 0))");
    auto b = FlaecheAusWkt("POLYGON ((5 5,6 5,6 6,5 5))");
    f->SetzeEin(*Linie({{0, 0}, {1, 1}})); // a line first: areas bound after it
    f->HaengeAn(*a, true, false);
    f->HaengeAn(*b, true, false);
    // With a line in front, two outer areas fit none of the known layouts, and the WKT request
    // throws, classed as a warning.
    ErwarteAusnahme<FehlerLesen>([&] { f->GibWKT(); }, 0xA0499010, mt_warnung,
                                 "Fläche hat unbekannte Struktur.");
    // The text for display must not throw in the same state; it falls back to the bare class name.
    EXPECT_EQ(f->GibText().AlsString(), "GeoFlaeche");
}

TEST(GeoFlaeche_GibWKT, AreaComponentsGiveAMultiPolygon)
{
    Halter<GeoFlaeche> f(GeoFlaeche::Erzeuge());
    auto a = FlaecheAusWkt("POLYGON ((0 0,1 0,1 1,0 0))");
    auto b = FlaecheAusWkt("POLYGON ((5 5,6 5,6 6,5 5))");
    // Marked as inner, yet it must still appear in the result as a polygon of its own.
    b->IstAussenrand(false);
    f->HaengeAn(*a, true, false);
    EXPECT_EQ(Wkt(*f), "POLYGON ((0 0,1 0,1 1,0 0))"); // one outer area stands for itself
    f->HaengeAn(*b, true, false);
    EXPECT_EQ(Wkt(*f), "MULTIPOLYGON (((0 0,1 0,1 1,0 0)),((5 5,6 5,6 6,5 5)))"); // nothing is lost
}

// ------------------------------------------------------------ attaching

TEST(GeoFlaeche_HaengeAn, CopyIsIndependentBindingShares)
{
    auto rand = Linie({{0, 0}, {4, 0}, {4, 4}, {0, 0}});
    Halter<GeoFlaeche> kopiert(GeoFlaeche::Erzeuge(*rand, false));
    Halter<GeoFlaeche> geteilt(GeoFlaeche::Erzeuge(*rand, true));
    // Adding a point to the source after both areas exist tells them apart: the copy keeps its 4
    // points, the bound area sees 5.
    rand->FuegeHinzu(GeoPunkt(9, 9, GeoPunkt::kOhneHoehe, Krs(25832), krs_undefiniert), false);
    EXPECT_EQ(kopiert->GibAnzahlPunkte(), 4u);
    EXPECT_EQ(geteilt->GibAnzahlPunkte(), 5u);
    // Binding stores the very line passed in, so later changes to it change the area as well.
    EXPECT_EQ(GeometrieZugriff::Komponente(*geteilt, 0), rand.get());
}

TEST(GeoFlaeche_HaengeAn, AreaByCopyBecomesItsRingsWithItsFlag)
{
    auto quelle = FlaecheAusWkt(kQuadrat.c_str());
    quelle->IstAussenrand(true);
    Halter<GeoFlaeche> f(GeoFlaeche::Erzeuge());
    // With the second argument false the area is copied and taken apart: its outer ring and its
    // hole arrive as two separate lines, not as one area component.
    f->HaengeAn(*quelle, false, false);
    ASSERT_EQ(GeometrieZugriff::AnzahlKomponenten(*f), 2u);
    for (unsigned int i = 0; i < 2; ++i) {
        auto const* ring = dynamic_cast<GeoLinie const*>(GeometrieZugriff::Komponente(*f, i));
        ASSERT_NE(ring, nullptr);
        // Both rings take the flag of the source area, so the hole is marked as outer too. What
        // still identifies it is that it is connected to the ring before it.
        EXPECT_TRUE(ring->IstAussenrand());
    }
    Halter<Geometrie> flach(f->Wandle2D());
    EXPECT_EQ(Wkt(*flach), kQuadrat); // the second ring, connected, is the hole again

    // A second area attached the same way opens a polygon of its own.
    f->HaengeAn(*FlaecheAusWkt("POLYGON ((20 0,30 0,30 10,20 0))"), false, false);
    Halter<Geometrie> zwei(f->Wandle2D());
    EXPECT_EQ(Wkt(*zwei),
              "MULTIPOLYGON (((0 0,10 0,10 10,0 10,0 0),(2 2,4 2,4 4,2 4,2 2)),((20 0,30 0,30 10,20 0)))");
}

TEST(GeoFlaeche_HaengeAn, RefusesPointsWithoutChange)
{
    Halter<GeoFlaeche> f(GeoFlaeche::Erzeuge());
    auto p = Punkt(1, 1, 31467);
    ErwarteAusnahme<NichtImplementiert>(
        [&] { f->HaengeAn(*p, false, false); }, 0xA0490006, mt_fehler,
        "Methode \"HaengeAn\" kann nur Flächen und Linien bei GeoFlaeche verarbeiten.");
    // The point carries 31467. The area still reading undefined shows that the type is checked
    // before the reference system is taken over.
    EXPECT_EQ(f->GibKoordRefSys(false), krs_undefiniert);
}

TEST(GeoFlaeche_HaengeAn, MixedSystemsGiveZero)
{
    Halter<GeoFlaeche> f(GeoFlaeche::Erzeuge());
    f->FuegeHinzu(*Linie({{0, 0}, {1, 0}, {1, 1}}, 25832));
    EXPECT_EQ(f->GibKoordRefSys(false), Krs(25832));
    f->FuegeHinzu(*Linie({{0, 0}, {1, 0}, {1, 1}}, 31467));
    // The first line sets the system, a second one with another system resets it to undefined
    // instead of replacing it.
    EXPECT_EQ(f->GibKoordRefSys(false), krs_undefiniert);
}

// ------------------------------------------------------------ other operations

TEST(GeoFlaeche_Transformiere, ZonePrefixOffNoHeightsAndStructureKept)
{
    // Takes the place of the transformer while it lives, records each input and shifts by 1000 and
    // 2000, so it has to outlive both calls of Transformiere.
    Verschieber verschieber;
    auto f = FlaecheAusWkt("POLYGON ((32000005 0,32000010 0,32000010 10,32000005 0))");
    Halter<Geometrie> t(f->Transformiere(Krs(31467)));
    ASSERT_NE(t, nullptr);
    // The easting 32000005 is zone 32 followed by 5. The prefix is removed before the transformer
    // sees the value, which then moves 5 to 1005.
    EXPECT_EQ(verschieber.m_vEingaben.front().first, 5.0);
    EXPECT_EQ(Wkt(*t), "POLYGON ((1005 2000 -99999,1010 2000 -99999,1010 2010 -99999,1005 2000 -99999))");
    EXPECT_EQ(t->GibKoordRefSys(false), Krs(31467));

    Halter<GeoFlaeche> ringe(GeoFlaeche::Erzeuge());
    ringe->FuegeHinzu(*Ring({{0, 0}, {10, 0}, {10, 10}, {0, 0}}, true));
    ringe->FuegeHinzu(*Ring({{20, 0}, {30, 0}, {30, 10}, {20, 0}}, true, false));
    // The second ring is unconnected. If the flags were lost in the transformation, the two rings
    // would merge into one polygon.
    Halter<Geometrie> zwei(ringe->Transformiere(Krs(31467)));
    EXPECT_EQ(Wkt(*Halter<Geometrie>(zwei->Wandle2D())),
              "MULTIPOLYGON (((1000 2000,1010 2000,1010 2010,1000 2000)),((1020 2000,1030 2000,1030 "
              "2010,1020 2000)))");
}

TEST(GeoFlaeche_NichtAngeboten, LengthAndEndsThrow)
{
    auto f = FlaecheAusWkt(kQuadrat.c_str());
    ErwarteAusnahme<NichtImplementiert>([&] { f->GibLaenge(); }, 0xA0490006, mt_fehler,
                                        "Methode \"GibLaenge\" wurde nicht für GeoFlaeche implementiert.");
    ErwarteAusnahme<NichtImplementiert>([&] { f->GibAnfangsPunkt(); }, 0xA0490006, mt_fehler,
                                        "Methode \"GibAnfangsPunkt\" wurde nicht implementiert.");
    ErwarteAusnahme<NichtImplementiert>([&] { f->GibEndPunkt(); }, 0xA0490006, mt_fehler,
                                        "Methode \"GibEndPunkt\" wurde nicht implementiert.");
}

class GeoFlaeche_Reduziere : public ::testing::Test {
protected:
    // The setting is global, so it is put back even when a check in the test has failed.
    void TearDown() override { Umgebung::SetzeEinstellung<bool>(es_DoppelpunkteVermeiden, m_bVorher); }
    // Initialised when the fixture is built, before the test body changes the setting.
    bool m_bVorher = Umgebung::GibEinstellung<bool>(es_DoppelpunkteVermeiden);
};

TEST_F(GeoFlaeche_Reduziere, RingsAndLinesLoseRepeatedPoints)
{
    auto f = FlaecheAusWkt("POLYGON ((0 0,0 0,10 0,10 10,0 0))");
    Umgebung::SetzeEinstellung<bool>(es_DoppelpunkteVermeiden, false);
    f->Reduziere();
    // With the setting off, Reduziere leaves the repeated first point in place.
    EXPECT_EQ(f->GibAnzahlPunkte(), 5u);
    Umgebung::SetzeEinstellung<bool>(es_DoppelpunkteVermeiden, true);
    f->Reduziere();
    // The doubled (0 0) shrinks to one. The closing (0 0) stays, because it repeats the start of
    // the ring and not the point directly before it.
    EXPECT_EQ(f->GibAnzahlPunkte(), 4u);
    EXPECT_EQ(Wkt(*f), "POLYGON ((0 0,10 0,10 10,0 0))");
}

TEST(GeoFlaeche_Kopie, CopiesPolygonAndComponents)
{
    auto f = FlaecheAusWkt(kQuadrat.c_str());
    Halter<Geometrie> kopie(f->Kopiere(nullptr));
    EXPECT_EQ(Wkt(*kopie), kQuadrat);
    // The total is the object itself plus what it reports as secondary storage; it must use the
    // size of GeoFlaeche although it is called through Geometrie.
    EXPECT_EQ(kopie->GibSpeicherplatz(), sizeof(GeoFlaeche) + kopie->GibSekundaerSpeicherplatz());
}

} // namespace
} // namespace VerdilTest
