// Lines: appending points and lines (parts and the connected flag), binding,
// values, WKT both ways, start and end points, line type, transformation,
// reversal of structure, reduction, reservation and the part walk.

#include "support/GeoLinieProbe.h"

#include "AnyType.h"
#include "AufzaehlungenBasis.h"
#include "AufzaehlungenGeometrie.h"
#include "AufzaehlungenKoordRefSys.h"
#include "AufzaehlungenUmgebung.h"
#include "GeoKreisbogen.h"

#include <ogr_geometry.h>

#include <string>
#include <utility>
#include <vector>

namespace VerdilTest {
namespace {

// Builds a point without height. The z it carries is kOhneHoehe, which shows as -99999 in the WKT
// texts expected below, so lines made of these points are 3D.
GeoPunkt Pkt(double x, double y, int krs = 25832)
{
    return GeoPunkt(x, y, GeoPunkt::kOhneHoehe, Krs(krs), krs_undefiniert);
}

// A composite line has no OGR geometry of its own and an arc may have another kind, so -1 stands
// for "not a single line string" and stays distinct from a line string with 0 points.
int AnzahlPunkteIn(Geometrie const& g)
{
    auto const* ls = dynamic_cast<OGRLineString const*>(GeometrieZugriff::Ogr(g));
    return ls ? ls->getNumPoints() : -1;
}

// ------------------------------------------------------------ appending points

TEST(GeoLinie_HaengeAn, PointsExtendOnePartNeuBeginsANewUnconnectedPart)
{
    // The flag of Erzeuge is not the flag of FuegeHinzu. Here false copies the point and true
    // binds it; in FuegeHinzu the flag decides whether a new part begins.
    Halter<GeoLinie> linie(GeoLinie::Erzeuge(Pkt(0, 0), false));
    EXPECT_EQ(AnzahlPunkteIn(*linie), 1);
    EXPECT_EQ(linie->GibKoordRefSys(false), Krs(25832));
    linie->FuegeHinzu(Pkt(1, 0), false);
    EXPECT_EQ(AnzahlPunkteIn(*linie), 2);
    // A simple line keeps its points in its own OGR line string and counts 0 components, not 1.
    EXPECT_EQ(GeometrieZugriff::AnzahlKomponenten(*linie), 0u);

    // With a second part the line turns composite: the points so far become component 0, (5 5)
    // alone becomes component 1, and the line's own OGR geometry is gone.
    linie->FuegeHinzu(Pkt(5, 5), true);
    EXPECT_EQ(GeometrieZugriff::Ogr(*linie), nullptr);
    ASSERT_EQ(GeometrieZugriff::AnzahlKomponenten(*linie), 2u);
    Geometrie* erste = GeometrieZugriff::Komponente(*linie, 0);
    Geometrie* zweite = GeometrieZugriff::Komponente(*linie, 1);
    EXPECT_EQ(AnzahlPunkteIn(*erste), 2);
    EXPECT_EQ(AnzahlPunkteIn(*zweite), 1);
    EXPECT_FALSE(zweite->IstVerbunden());

    // The pointer taken above stays usable because the append grows the same component object
    // instead of replacing it.
    linie->FuegeHinzu(Pkt(6, 5), false); // extends the last straight part
    EXPECT_EQ(AnzahlPunkteIn(*zweite), 2);
    EXPECT_EQ(Wkt(*linie), "MULTILINESTRING ((0 0 -99999,1 0 -99999),(5 5 -99999,6 5 -99999))");
}

TEST(GeoLinie_HaengeAn, PointsWithoutHeightGiveThreeCoordinates)
{
    auto linie = Linie({{0, 0}, {3, 4}});
    EXPECT_EQ(Wkt(*linie), "LINESTRING (0 0 -99999,3 4 -99999)");
    EXPECT_EQ(linie->GibText().AlsString(), "GeoLinie[LINESTRING (0 0 -99999,3 4 -99999)]");
}

TEST(GeoLinie_HaengeAn, OtherSystemsSetTheLineToZero)
{
    // Mixed systems are not refused. The append goes through without an exception, and what
    // changes is the system of the line as a whole, which becomes krs_undefiniert.
    Halter<GeoLinie> linie(GeoLinie::Erzeuge(Pkt(0, 0, 25832), false));
    linie->FuegeHinzu(Pkt(1, 1, 31467), false);
    EXPECT_EQ(linie->GibKoordRefSys(false), krs_undefiniert);
}

TEST(GeoLinie_HaengeAn, EmptyPointThrowsAndLeavesNoPart)
{
    Halter<GeoLinie> linie(GeoLinie::Erzeuge());
    GeoPunkt leer;
    ErwarteAusnahme<FehlerLesen>([&] { linie->FuegeHinzu(leer, false); }, 0xA0490009, mt_warnung,
                                 "Geometrie ist leer.");
    // The refusal must not leave an empty line string behind, so the line still looks as it did
    // when it was made.
    EXPECT_EQ(GeometrieZugriff::Ogr(*linie), nullptr);
}

TEST(GeoLinie_HaengeAn, RefusesAreas)
{
    Halter<GeoLinie> linie(GeoLinie::Erzeuge());
    Halter<GeoFlaeche> flaeche(GeoFlaeche::Erzeuge());
    // The signature of HaengeAn accepts an area, so the refusal can only come at run time, as an
    // exception.
    ErwarteAusnahme<NichtImplementiert>(
        [&] { linie->HaengeAn(*flaeche, false, false); }, 0xA0490006, mt_fehler,
        "Methode \"HaengeAn\" kann nur Punkte und Linien bei GeoLinie verarbeiten.");
}

// ------------------------------------------------------------ appending lines

TEST(GeoLinie_HaengeAn, LineByCopyExtendsAStraightLine)
{
    auto linie = Linie({{0, 0}, {1, 0}});
    auto weitere = Linie({{1, 0}, {2, 0}});
    linie->FuegeHinzu(*weitere, false);
    // 2 + 2 points: FuegeHinzu does not look for a shared joint, so (1 0) is held twice in the one
    // part. HaengeFortsetzungAn, tested below, is the call that drops the repeat.
    EXPECT_EQ(AnzahlPunkteIn(*linie), 4);
    EXPECT_EQ(GeometrieZugriff::AnzahlKomponenten(*linie), 0u);
    weitere->FuegeHinzu(Pkt(9, 9), false);
    EXPECT_EQ(AnzahlPunkteIn(*linie), 4); // a copy, not a link
}

TEST(GeoLinie_HaengeAn, ArcAfterStraightLineBeginsAConnectedPart)
{
    auto linie = Linie({{0, 0}, {10, 0}});
    auto bogen = Bogen(10, 0, 15, 5, 20, 0);
    // The cast selects the overload for a general path. The flag is false, yet a new part has to
    // begin, since an arc cannot be held in the line string of the straight part.
    linie->FuegeHinzu(static_cast<GeoPfad const&>(*bogen), false);
    ASSERT_EQ(GeometrieZugriff::AnzahlKomponenten(*linie), 2u);
    Geometrie* zweite = GeometrieZugriff::Komponente(*linie, 1);
    EXPECT_EQ(zweite->GibKlassenname().AlsString(), "GeoKreisbogen");
    // The connected flag records that this part carries on from the one before; it is what tells
    // this case from a part begun with the flag true.
    EXPECT_TRUE(zweite->IstVerbunden());
    EXPECT_EQ(AnzahlPunkteIn(*zweite), 2); // start and end; the arc keeps its middle point itself
    // The first component that is not empty decides the type, so the line counts as straight
    // although an arc follows.
    EXPECT_EQ(linie->GibLinientyp(), lt_gerade);
    EXPECT_DOUBLE_EQ(linie->GibEndPunkt().X(), 20.0);
}

// A chain's next piece: a straight line that starts at the end holds that
// point once; one that does not touch, and an arc, which needs its start,
// are appended as FuegeHinzu appends them.
TEST(GeoLinie_HaengeFortsetzungAn, AStraightContinuationSharesTheJointPoint)
{
    // All cases end at 4 points, but by different sums. The first drops the shared joint: 2 + 3 -
    // 1. The other two keep everything: 2 + 2. Touching the start of the line, as (0 0) does, is
    // no continuation; only its end counts.
    struct Fall {
        char const* was;
        std::vector<std::pair<double, double>> weitere;
        int punkte;
    } const faelle[] = {
        {"continues", {{1, 0}, {2, 0}, {3, 1}}, 4},
        {"does not touch", {{5, 0}, {6, 0}}, 4},
        {"starts at the start", {{0, 0}, {0, 1}}, 4},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.was);
        auto linie = Linie({{0, 0}, {1, 0}});
        Halter<GeoLinie> weitere(GeoLinie::Erzeuge());
        for (auto const& [x, y] : f.weitere)
            weitere->FuegeHinzu(Pkt(x, y), false);
        linie->HaengeFortsetzungAn(*weitere);
        EXPECT_EQ(AnzahlPunkteIn(*linie), f.punkte);
        EXPECT_EQ(GeometrieZugriff::AnzahlKomponenten(*linie), 0u);
        // The end must be the last point given, which shows that the point dropped at a joint is
        // the first of the new piece and not its last.
        EXPECT_DOUBLE_EQ(linie->GibEndPunkt().X(), f.weitere.back().first);
    }
    auto linie = Linie({{0, 0}, {10, 0}});
    auto bogen = Bogen(10, 0, 15, 5, 20, 0);
    linie->HaengeFortsetzungAn(*bogen);
    ASSERT_EQ(GeometrieZugriff::AnzahlKomponenten(*linie), 2u);
    // The arc keeps its start, so (10 0) stands both at the end of the straight part and at the
    // start of the arc.
    EXPECT_EQ(AnzahlPunkteIn(*GeometrieZugriff::Komponente(*linie, 1)), 2);
    // An empty line has no end to share, so both points of the piece are taken.
    Halter<GeoLinie> leer(GeoLinie::Erzeuge());
    auto erste = Linie({{0, 0}, {1, 0}});
    leer->HaengeFortsetzungAn(*erste);
    EXPECT_EQ(AnzahlPunkteIn(*leer), 2);
}

// A run of positions of one system goes where the same points appended one
// by one go: the parts, their flags, the systems and the heights as floats.
TEST(GeoLinie_FuegePositionenHinzu, AppendsAsThePointsOneByOne)
{
    // Each case brings two fresh lines into the same state through vorher; one then takes the
    // points singly, the other as a run. The lambdas capture nothing, which lets them convert to
    // the plain function pointer.
    struct Fall {
        char const* was;
        void (*vorher)(GeoLinie&);
    } const faelle[] = {
        {"an empty line", [](GeoLinie&) {}},
        {"a straight line", [](GeoLinie& l) { l.FuegeHinzu(Pkt(-1, -1), false); }},
        {"a line whose last part is new", [](GeoLinie& l) {
             l.FuegeHinzu(Pkt(-5, -5), false);
             l.FuegeHinzu(Pkt(-4, -4), false);
             l.FuegeHinzu(Pkt(-2, -2), true);
         }},
        {"a line ending in an arc", [](GeoLinie& l) {
             l.FuegeHinzu(Pkt(-10, 0), false);
             l.FuegeHinzu(Pkt(-1, 0), false);
             auto bogen = Bogen(-1, 0, -0.5, 0.5, 0, 0);
             l.FuegeHinzu(static_cast<GeoPfad const&>(*bogen), false);
         }},
    };
    // Four positions as x, y, z triples. 12.3 has no exact float, so a run that kept the double
    // would differ from the single points; kOhneHoehe sits in the middle so that heights and
    // missing heights mix.
    std::vector<double> const xyz = {0, 0, 12.3, 1, 0, 100.125, 1, 1, GeoPunkt::kOhneHoehe, 2.5, 1e-3, 7};
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.was);
        Halter<GeoLinie> einzeln(GeoLinie::Erzeuge()), zusammen(GeoLinie::Erzeuge());
        f.vorher(*einzeln);
        f.vorher(*zusammen);
        // Single points hold their height as float, so the cast gives the reference its rounding:
        // 12.3 becomes about 12.3000002.
        auto punkt = [&](std::size_t i) {
            return GeoPunkt(xyz[3 * i], xyz[3 * i + 1], static_cast<float>(xyz[3 * i + 2]), Krs(25832),
                            krs_undefiniert);
        };
        for (std::size_t i = 0; i < xyz.size() / 3; ++i)
            einzeln->FuegeHinzu(punkt(i), false);
        // The first position goes in as a point because it brings the systems along. The rest are
        // bare triples starting at index 3, and the count leaves the first one out: 12 / 3 - 1 =
        // 3.
        zusammen->FuegePositionenHinzu(punkt(0), xyz.data() + 3, xyz.size() / 3 - 1);
        EXPECT_EQ(Wkt(*zusammen), Wkt(*einzeln));
        EXPECT_EQ(zusammen->GibKoordRefSys(false), einzeln->GibKoordRefSys(false));
        EXPECT_EQ(zusammen->GibHoehensystem(false), einzeln->GibHoehensystem(false));
        EXPECT_EQ(zusammen->IstVerbunden(), einzeln->IstVerbunden());
        // An assertion that stops the test, because the loop below fetches components of both
        // lines by the same index. For simple lines the count is 0 and the WKT comparison above
        // does the work.
        ASSERT_EQ(GeometrieZugriff::AnzahlKomponenten(*zusammen), GeometrieZugriff::AnzahlKomponenten(*einzeln));
        for (unsigned i = 0; i < GeometrieZugriff::AnzahlKomponenten(*einzeln); ++i) {
            Geometrie const* a = GeometrieZugriff::Komponente(*zusammen, i);
            Geometrie const* b = GeometrieZugriff::Komponente(*einzeln, i);
            EXPECT_EQ(a->GibKlassenname().AlsString(), b->GibKlassenname().AlsString());
            EXPECT_EQ(a->IstVerbunden(), b->IstVerbunden());
            EXPECT_EQ(AnzahlPunkteIn(*a), AnzahlPunkteIn(*b));
        }
    }
}

// The factory of a run of positions makes the line that an empty line taking
// a line of those positions becomes, flags and systems included.
TEST(GeoLinie_Erzeuge, RunOfPositionsAsAnEmptyLineTakingThatLine)
{
    // The case with one position gives a count of 0. Its pointer, data() + 3, is then one past the
    // end of the array, which may be formed but must not be read.
    struct Fall {
        char const* was;
        int krs;
        eKoordRefSys hoehe;
        std::vector<double> xyz;
    } const faelle[] = {
        {"one position", 25832, krs_undefiniert, {3, 4, 5.5}},
        {"heights and none", 25832, krs_undefiniert, {0, 0, 12.3, 1, 0, GeoPunkt::kOhneHoehe, 2.5, 1e-3, 7}},
        {"no system", 0, krs_undefiniert, {0, 0, GeoPunkt::kOhneHoehe, 1, 1, GeoPunkt::kOhneHoehe}},
        {"a height system", 25833, krs_DHHN2016_NH, {10, 20, 1.25, 11, 21, 2.5, 12, 22, 3.75}},
        {"repeated positions", 25832, krs_undefiniert, {1, 1, 0, 1, 1, 0, 2, 2, 0}},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.was);
        GeoPunkt const erster(f.xyz[0], f.xyz[1], static_cast<float>(f.xyz[2]), Krs(f.krs), f.hoehe);
        std::size_t const weitere = f.xyz.size() / 3 - 1;
        // The reference takes the long way: the run fills a line of its own, and an empty line
        // then takes that line by copy. The factory has to give the same result in one step.
        GeoLinie l;
        l.FuegePositionenHinzu(erster, f.xyz.data() + 3, weitere);
        Halter<GeoLinie> genommen(GeoLinie::Erzeuge());
        genommen->FuegeHinzu(l, false);
        Halter<GeoLinie> gemacht(GeoLinie::Erzeuge(erster, f.xyz.data() + 3, weitere));
        EXPECT_EQ(Wkt(*gemacht), Wkt(*genommen));
        EXPECT_EQ(gemacht->GibKoordRefSys(false), genommen->GibKoordRefSys(false));
        EXPECT_EQ(gemacht->GibHoehensystem(false), genommen->GibHoehensystem(false));
        EXPECT_EQ(gemacht->IstVerbunden(), genommen->IstVerbunden());
        EXPECT_EQ(gemacht->IstAussenrand(), genommen->IstAussenrand());
        EXPECT_EQ(gemacht->IstGeschlossen(), genommen->IstGeschlossen());
        EXPECT_EQ(gemacht->GibLinientyp(), genommen->GibLinientyp());
        EXPECT_EQ(GeometrieZugriff::AnzahlKomponenten(*gemacht), GeometrieZugriff::AnzahlKomponenten(*genommen));
        auto const* a = dynamic_cast<OGRLineString const*>(GeometrieZugriff::Ogr(*gemacht));
        auto const* b = dynamic_cast<OGRLineString const*>(GeometrieZugriff::Ogr(*genommen));
        // A null here would mean that the line is composite or holds no line string; the
        // coordinate comparison below needs simple lines on both sides.
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(a->getCoordinateDimension(), b->getCoordinateDimension());
        ASSERT_EQ(a->getNumPoints(), b->getNumPoints());
        // Coordinates are compared as doubles and without tolerance, since equal WKT could hide a
        // difference lost in formatting.
        for (int i = 0; i < a->getNumPoints(); ++i) {
            EXPECT_EQ(a->getX(i), b->getX(i));
            EXPECT_EQ(a->getY(i), b->getY(i));
            EXPECT_EQ(a->getZ(i), b->getZ(i));
        }
    }
}

TEST(GeoLinie_HaengeAn, WktOfStraightLineAndArcDensifiesTheArc)
{
    Halter<GeoLinie> linie(GeoLinie::Erzeuge());
    // This part is read from 2D text, while the arc below is 3D, so the two parts differ in
    // dimension before the WKT is written.
    linie->SetzeWKT(Text("LINESTRING (0 0,10 0)"));
    linie->SetzeKoordRefSys(Krs(25832));
    auto bogen = Bogen(10, 0, 15, 5, 20, 0);
    linie->FuegeHinzu(static_cast<GeoPfad const&>(*bogen), true);
    // createFromWkt moves the text pointer forward, so it gets a separate pointer rather than the
    // string itself. It also hands the new geometry to the caller, and the unique_ptr below takes
    // it over.
    OGRGeometry* g = nullptr;
    std::string const wkt = linie->GibLinearesWKT().AlsString();
    char const* text = wkt.c_str();
    ASSERT_EQ(OGRGeometryFactory::createFromWkt(&text, nullptr, &g), OGRERR_NONE) << wkt;
    std::unique_ptr<OGRGeometry> ogr(g);
    auto const* mehrfach = dynamic_cast<OGRMultiLineString const*>(g);
    ASSERT_NE(mehrfach, nullptr) << wkt;
    ASSERT_EQ(mehrfach->getNumGeometries(), 2);
    EXPECT_EQ(mehrfach->getCoordinateDimension(), 3); // a 3D part makes the whole 3D
    auto const* dicht = mehrfach->getGeometryRef(1);
    // More than three points rules out a mere chain of start, middle and end point.
    EXPECT_GT(dicht->getNumPoints(), 3);
    // The circle through (10 0), (15 5) and (20 0) has its centre at (15 0) and radius 5, so each
    // point of the densified arc must lie 5 from there.
    for (int i = 0; i < dicht->getNumPoints(); ++i)
        EXPECT_NEAR(std::hypot(dicht->getX(i) - 15.0, dicht->getY(i)), 5.0, 1e-9);
}

TEST(GeoLinie_HaengeAn, ComponentsOfALineFollowAsPartsWithTheirFlags)
{
    Halter<GeoLinie> quelle(GeoLinie::Erzeuge());
    quelle->SetzeWKT(Text("MULTILINESTRING ((0 0,1 0),(5 5,6 6))"));
    Halter<GeoLinie> linie(GeoLinie::Erzeuge());
    // The source is composite, so its two parts arrive as two components. The flag false does not
    // join the second to the first: (5 5) does not touch (1 0), and the source's own flag is kept.
    linie->FuegeHinzu(static_cast<GeoPfad const&>(*quelle), false);
    EXPECT_EQ(GeometrieZugriff::AnzahlKomponenten(*linie), 2u);
    EXPECT_FALSE(GeometrieZugriff::Komponente(*linie, 1)->IstVerbunden());
    EXPECT_EQ(linie->GibAnzahlPunkte(), 4u);
}

TEST(GeoLinie_SetzeEin, BoundPointAndLineOutliveTheHolder)
{
    auto punkt = Punkt(3, 3);
    auto teil = Linie({{10, 10}, {11, 11}});
    {
        auto linie = Linie({{0, 0}, {1, 1}});
        linie->SetzeEin(*punkt, true);
        linie->SetzeEin(static_cast<GeoPfad const&>(*teil), true);
        // The count is of geometries that hold the point. The test's own Halter is not included,
        // or the value here would be 2.
        EXPECT_EQ(GeometrieZugriff::AnzahlHalter(*punkt), 1u);
        EXPECT_EQ(GeometrieZugriff::AnzahlHalter(*teil), 1u);
        // 2 own points, 1 bound point and 2 points of the bound line.
        EXPECT_EQ(linie->GibAnzahlPunkte(), 5u);
        EXPECT_EQ(punkt->X(), 3.0);
        EXPECT_DOUBLE_EQ(linie->GibEndPunkt().X(), 11.0);
    }
    // The line is gone at the end of the block and has let go of both, but it did not delete them:
    // the test still holds them and can read them.
    EXPECT_EQ(GeometrieZugriff::AnzahlHalter(*punkt), 0u);
    EXPECT_EQ(GeometrieZugriff::AnzahlHalter(*teil), 0u);
    EXPECT_EQ(teil->GibAnzahlPunkte(), 2u);
}

TEST(GeoLinie_SetzeEin, LineOfBoundPointsHasTheirStartAndEnd)
{
    // Declared before the line, hence destroyed after it, so the bound points outlive the line
    // that refers to them.
    auto a = Punkt(1, 2), b = Punkt(3, 4);
    Halter<GeoLinie> linie(GeoLinie::Erzeuge(*a, true));
    linie->SetzeEin(*b, false);
    // Bound points are single points and not straight parts, yet start, end and type have to be
    // found through them as for a line string.
    EXPECT_EQ(linie->GibAnfangsPunkt().X(), 1.0);
    EXPECT_EQ(linie->GibEndPunkt().Y(), 4.0);
    EXPECT_EQ(linie->GibAnzahlPunkte(), 2u);
    EXPECT_EQ(linie->GibLinientyp(), lt_gerade);
    linie->FuegeHinzu(Pkt(5, 6), false); // copied points begin a straight part
    EXPECT_EQ(linie->GibEndPunkt().X(), 5.0);
    EXPECT_EQ(linie->GibAnzahlPunkte(), 3u);
}

TEST(GeoLinie_SetzeEin, BoundLinesAppearInTheWkt)
{
    auto teil = Linie({{10, 10}, {11, 11}});
    Halter<GeoLinie> linie(GeoLinie::Erzeuge());
    linie->SetzeWKT(Text("LINESTRING (0 0,1 1)"));
    linie->SetzeEin(static_cast<GeoPfad const&>(*teil), true);
    // The part read from 2D text is written with z 0 once a 3D part stands beside it. That differs
    // from points made without height, which show -99999.
    EXPECT_EQ(Wkt(*linie), "MULTILINESTRING ((0 0 0,1 1 0),(10 10 -99999,11 11 -99999))");
}

// The curves of a line and of its area keep the bound points as corners of the
// straight runs between the arcs, and read back so.
TEST(GeoLinie_SetzeEin, BoundPointsAreCornersOfTheCurvesInTheWkt)
{
    // The line will hold a and b as bound points, then a copied arc, then c as a bound point; the
    // WKT has to form straight runs from the single points.
    auto a = Punkt(0, 0), b = Punkt(10, 0), c = Punkt(10, 10);
    Halter<GeoLinie> linie(GeoLinie::Erzeuge(*a, true));
    linie->SetzeEin(*b, false);
    auto bogen = Bogen(10, 0, 15, 5, 20, 0);
    linie->FuegeHinzu(static_cast<GeoPfad const&>(*bogen), false);
    linie->SetzeEin(*c, false);
    std::string const kurve = Wkt(*linie);
    // Each straight run is completed with the end of its neighbour: the last one starts at the
    // arc's end (20 0), although only c was bound after the arc.
    EXPECT_EQ(kurve,
              "COMPOUNDCURVE Z ((0 0 -99999,10 0 -99999),CIRCULARSTRING Z (10 0 -99999,15 5 -99999,20 0 "
              "-99999),(20 0 -99999,10 10 -99999))");
    EXPECT_EQ(Wkt(*AusWkt(geo_linie, kurve.c_str())), kurve);

    Halter<GeoFlaeche> flaeche(GeoFlaeche::Erzeuge(*linie, true));
    std::string const ring = Wkt(*flaeche);
    // The ring adds the way back to (0 0) to the last straight run, while the line above stays
    // open at (10 10).
    EXPECT_EQ(ring,
              "CURVEPOLYGON Z (COMPOUNDCURVE Z ((0 0 -99999,10 0 -99999),CIRCULARSTRING Z (10 0 -99999,15 5 "
              "-99999,20 0 -99999),(20 0 -99999,10 10 -99999,0 0 -99999)))");
    EXPECT_EQ(Wkt(*AusWkt(geo_flaeche, ring.c_str())), ring);
}

TEST(GeoLinie_SetzeEin, BindingALineIntoItselfThrows)
{
    auto linie = Linie({{0, 0}, {1, 1}});
    // Binding keeps a reference and makes no copy, so a line bound into itself would contain
    // itself.
    ErwarteAusnahme<FehlerSchreiben>([&] { linie->SetzeEin(static_cast<GeoPfad const&>(*linie), false); },
                                     0xA0490008, mt_warnung,
                                     "Einzubindende Geometrie ist bereits enthalten.");
    // Nor into a line that holds it already.
    auto aussen = Linie({{5, 5}, {6, 6}});
    aussen->SetzeEin(static_cast<GeoPfad const&>(*linie), true);
    // The two lines are different objects here, so comparing them is not enough: the check has to
    // find linie among the parts of aussen.
    ErwarteAusnahme<FehlerSchreiben>([&] { linie->SetzeEin(static_cast<GeoPfad const&>(*aussen), true); },
                                     0xA0490008, mt_warnung,
                                     "Einzubindende Geometrie ist bereits enthalten.");
    EXPECT_EQ(linie->GibAnzahlPunkte(), 2u);
}

TEST(GeoLinie_Kopie, CopiesOwnBoundPartsAndKeepsTheClosedFlag)
{
    auto punkt = Punkt(3, 3);
    auto linie = Linie({{0, 0}, {1, 1}});
    linie->SetzeEin(*punkt, true);
    // Closing sets a flag and adds no point; the copy therefore has 2 + 1 = 3 points.
    linie->Schliesse();
    Halter<Geometrie> kopie(linie->Kopiere(nullptr));
    auto const* k = dynamic_cast<GeoLinie const*>(kopie.get());
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(k->IstGeschlossen());
    EXPECT_EQ(k->GibAnzahlPunkte(), 3u);
    // Had the copy bound the same point, two geometries would hold it and the count would be 2.
    EXPECT_EQ(GeometrieZugriff::AnzahlHalter(*punkt), 1u); // the copy owns its own point
}

// ------------------------------------------------------------ values

TEST(GeoLinie_Werte, LineFromAValueOfPoints)
{
    Halter<AnyType> wert(AnyType::Erzeuge(true));
    auto a = Punkt(0, 0), b = Punkt(1, 0), c = Punkt(2, 1);
    // The value takes the points over.
    wert->FuegeHinzu<Geometrie*>(a.release());
    wert->FuegeHinzu<Geometrie*>(b.release());
    wert->FuegeHinzu<Geometrie*>(c.release());
    Halter<GeoLinie> linie(GeoLinie::Erzeuge(*wert));
    EXPECT_EQ(AnzahlPunkteIn(*linie), 3);
    // Three separate points run together into one straight part, not into three components.
    EXPECT_EQ(GeometrieZugriff::AnzahlKomponenten(*linie), 0u);
}

TEST(GeoLinie_Werte, RefusesValuesOfOtherKinds)
{
    Halter<AnyType> gemischt(AnyType::Erzeuge(true));
    auto p = Punkt(0, 0);
    auto l = Linie({{0, 0}, {1, 1}});
    gemischt->FuegeHinzu<Geometrie*>(p.release());
    gemischt->FuegeHinzu<Geometrie*>(l.release());
    Halter<AnyType> zahl(AnyType::Erzeuge<int>(5));
    // The same line goes through three refused calls. Setze replaces the content, so it must check
    // the value before it drops the old points.
    auto linie = Linie({{7, 7}, {8, 8}});

    // Erzeuge accepts only points, so the line in the value is what it objects to. The two methods
    // below accept points or lines, and refuse this value for mixing them.
    ErwarteAusnahme<NichtImplementiert>([&] { GeoLinie::Erzeuge(*gemischt); }, 0xA0490006, mt_fehler,
                                        "Methode \"Erzeuge\" kann nur Objekte vom Typ GeoPunkt verarbeiten.");
    ErwarteAusnahme<NichtImplementiert>(
        [&] { linie->FuegeHinzu(*gemischt, false); }, 0xA0490006, mt_fehler,
        "Methode \"GeoLinie::FuegeHinzu\" kann nur Objekte einer Sorte verarbeiten.");
    ErwarteAusnahme<NichtImplementiert>(
        [&] { linie->Setze(*gemischt); }, 0xA0490006, mt_fehler,
        "Methode \"GeoLinie::Setze\" kann nur Objekte einer Sorte verarbeiten.");
    ErwarteAusnahme<NichtImplementiert>(
        [&] { linie->Setze(*zahl); }, 0xA0490006, mt_fehler,
        "Methode \"GeoLinie::Setze\" kann nur Objekte vom Typ GeoPunkt oder GeoLinie verarbeiten.");
    EXPECT_EQ(AnzahlPunkteIn(*linie), 2); // refusals change nothing
}

TEST(GeoLinie_Werte, SetzeWithAPointValueReplacesTheLineInOnePart)
{
    // One GeoPunkt can hold several points, so a single entry in the value yields a line of two.
    Halter<GeoPunkt> zwei(GeoPunkt::Erzeuge());
    zwei->SetzeWKT(Text("MULTIPOINT (1 2,3 4)"));
    Halter<AnyType> wert(AnyType::Erzeuge());
    wert->FuegeHinzu<GeoPunkt*>(zwei.release());
    ASSERT_EQ(wert->GibTyp(), 22);
    auto linie = Linie({{7, 7}, {8, 8}});
    linie->Setze(*wert);
    // Nothing of the old points is left. The heights are 0 because the points came from 2D text,
    // not from points made without height.
    EXPECT_EQ(Wkt(*linie), "LINESTRING (1 2 0,3 4 0)");
}

// ------------------------------------------------------------ WKT in

TEST(GeoLinie_SetzeWKT, MultiLineMembersAreConnectedWhereTheyMeet)
{
    struct Fall {
        char const* wkt;
        bool verbunden;
    };
    // Meeting allows a small gap: 0.0000001 still counts as the same place, 0.1 does not.
    // Comparison is in x and y alone, so heights 5 and 9 at (1 0) still connect.
    Fall const faelle[] = {
        {"MULTILINESTRING ((0 0,1 0),(1 0,2 0))", true},
        {"MULTILINESTRING ((0 0,1 0),(1.0000001 0,2 0))", true},
        {"MULTILINESTRING ((0 0 5,1 0 5),(1 0 9,2 0 9))", true}, // heights do not count
        {"MULTILINESTRING ((0 0,1 0),(1.1 0,2 0))", false},
    };
    for (auto const& f : faelle) {
        SCOPED_TRACE(f.wkt);
        auto linie = LinieAusWkt(f.wkt);
        ASSERT_EQ(GeometrieZugriff::AnzahlKomponenten(*linie), 2u);
        // The first component has nothing before it and so is not connected, whatever follows.
        EXPECT_FALSE(GeometrieZugriff::Komponente(*linie, 0)->IstVerbunden());
        EXPECT_EQ(GeometrieZugriff::Komponente(*linie, 1)->IstVerbunden(), f.verbunden);
        EXPECT_EQ(GeometrieZugriff::Komponente(*linie, 1)->GibKoordRefSys(false), Krs(25832));
    }
}

TEST(GeoLinie_SetzeWKT, OneMemberIsSimpleNoneIsReported)
{
    auto linie = LinieAusWkt("MULTILINESTRING ((0 0,1 0))");
    EXPECT_EQ(AnzahlPunkteIn(*linie), 2);
    // A single member is not kept as a composite, so the text comes back as LINESTRING and still
    // in 2D.
    EXPECT_EQ(Wkt(*linie), "LINESTRING (0 0,1 0)");

    // Made before the call, because it has to be in place when the message is reported.
    Mitschrift mitschrift;
    linie->SetzeWKT(Text("MULTILINESTRING EMPTY"));
    // The line held two points before this call; a text without members clears them instead of
    // leaving the old content.
    EXPECT_TRUE(linie->IstLeer());
    ASSERT_EQ(mitschrift.m_vEintraege.size(), 1u);
    EXPECT_EQ(mitschrift.m_vEintraege[0].text,
              "WKT-Wandlung liefert leere Linien-Geometrie für \nMULTILINESTRING EMPTY");
}

// A text OGR cannot read, or reads only in part, leaves the line empty and is
// reported; so is a number that overflows to infinity.
TEST(GeoLinie_SetzeWKT, TrailingBlanksAndLargeFiniteNumbersAreRead)
{
    // Covers both readings below; an empty record at the end shows that neither was reported as
    // faulty.
    Mitschrift mitschrift;
    auto linie = LinieAusWkt("LINESTRING (3 0,4 5) \t\r\n");
    EXPECT_EQ(Wkt(*linie), "LINESTRING (3 0,4 5)");
    // Close to the largest double, about 1.797e308, but still finite, so it must not be taken for
    // an overflow.
    auto gross = LinieAusWkt("LINESTRING (0 0,1.7e308 0)");
    EXPECT_EQ(gross->GibAnzahlPunkte(), 2u);
    EXPECT_TRUE(mitschrift.m_vEintraege.empty());
}

// ------------------------------------------------------------ start, end, type

TEST(GeoLinie_AnfangEnde, OfCompositeAndEmptyLines)
{
    auto linie = LinieAusWkt("MULTILINESTRING ((0 0,1 0),(5 5,6 7))");
    EXPECT_EQ(linie->GibAnfangsPunkt().X(), 0.0);
    // The end comes from the last component, (5 5,6 7), and the point returned carries the line's
    // system with it.
    GeoPunkt ende = linie->GibEndPunkt();
    EXPECT_EQ(ende.X(), 6.0);
    EXPECT_EQ(ende.Y(), 7.0);
    EXPECT_EQ(ende.GibKoordRefSys(false), Krs(25832));

    Halter<GeoLinie> leer(GeoLinie::Erzeuge());
    // There is no point to return for an empty line, so callers must check for emptiness first or
    // expect the exception.
    ErwarteAusnahme<FehlerLesen>([&] { leer->GibAnfangsPunkt(); }, 0xA0490009, mt_warnung,
                                 "GeoLinie ist leer.");
    ErwarteAusnahme<FehlerLesen>([&] { leer->GibEndPunkt(); }, 0xA0490009, mt_warnung, "GeoLinie ist leer.");
}

TEST(GeoLinie_Linientyp, FirstNonEmptyComponentDecides)
{
    Halter<GeoLinie> linie(GeoLinie::Erzeuge());
    // Without any component the type falls back to straight.
    EXPECT_EQ(linie->GibLinientyp(), lt_gerade);
    // An empty component in first place must be passed over; otherwise it would give lt_gerade and
    // hide the arc behind it.
    GeometrieZugriff::Uebergib(*linie, GeoLinie::Erzeuge());
    auto bogen = Bogen(10, 0, 15, 5, 20, 0);
    GeometrieZugriff::Uebergib(*linie, bogen.release());
    EXPECT_EQ(linie->GibLinientyp(), lt_kreisbogen);
}

// ------------------------------------------------------------ transformation and 2D

TEST(GeoLinie_Transformiere, PlainLineThroughTransformedPointsFlagsKept)
{
    // Stands in for the real transformation while it lives: it records its inputs and, as the
    // results show, adds 1000 to x and 2000 to y.
    Verschieber verschieber;
    auto linie = LinieAusWkt("MULTILINESTRING ((32000010 0,32000020 0),(5 5,6 6))");
    GeometrieZugriff::Komponente(*linie, 1)->SetzeKoordRefSys(Krs(25832));
    Halter<Geometrie> t(linie->Transformiere(Krs(31467)));
    ASSERT_NE(t, nullptr);
    // 32000010 carries zone 32 in front of the easting; 32000010 - 32000000 = 10 is what the
    // transformation receives, giving 1010 in the result.
    EXPECT_EQ(verschieber.m_vEingaben.front().first, 10.0); // zone prefix taken off
    ASSERT_EQ(GeometrieZugriff::AnzahlKomponenten(*t), 2u);
    EXPECT_FALSE(GeometrieZugriff::Komponente(*t, 1)->IstVerbunden());
    // The source was 2D, but the way through single points without height makes the result 3D with
    // -99999.
    EXPECT_EQ(Wkt(*t),
              "MULTILINESTRING ((1010 2000 -99999,1020 2000 -99999),(1005 2005 -99999,1006 2006 -99999))");
    EXPECT_EQ(t->GibKoordRefSys(false), Krs(31467));

    Halter<GeoLinie> leer(GeoLinie::Erzeuge());
    // An empty line gives null and not an empty geometry, so callers have to test the result
    // before using it.
    EXPECT_EQ(leer->Transformiere(Krs(31467)), nullptr);
}

TEST(GeoLinie_Wandle2D, DropsHeightsOfAllParts)
{
    auto linie = LinieAusWkt("MULTILINESTRING ((0 0 1,1 0 1),(5 5 2,6 6 2))");
    Halter<Geometrie> flach(linie->Wandle2D());
    EXPECT_EQ(Wkt(*flach), "MULTILINESTRING ((0 0,1 0),(5 5,6 6))");
}

// ------------------------------------------------------------ reduction, reservation, walk

class GeoLinie_Reduziere : public ::testing::Test {
protected:
    // The setting is global to the process. Restoring it here, where it runs even after a failed
    // assertion, keeps later tests from seeing the changed value.
    void TearDown() override { Umgebung::SetzeEinstellung<bool>(es_DoppelpunkteVermeiden, m_bVorher); }
    // Read when the fixture is constructed, which is before the test body changes the setting.
    bool m_bVorher = Umgebung::GibEinstellung<bool>(es_DoppelpunkteVermeiden);
};

TEST_F(GeoLinie_Reduziere, RemovesRepeatedPointsOnlyWhenSwitchedOn)
{
    // One repeat per part: (0 0) exactly, and (5 5) with a gap of 0.0000001, which counts as the
    // same point.
    auto linie = LinieAusWkt("MULTILINESTRING ((0 0,0 0,1 0),(5 5,5.0000001 5,6 6))");
    Umgebung::SetzeEinstellung<bool>(es_DoppelpunkteVermeiden, false);
    linie->Reduziere();
    EXPECT_EQ(linie->GibAnzahlPunkte(), 6u);
    Umgebung::SetzeEinstellung<bool>(es_DoppelpunkteVermeiden, true);
    // The same line again: the first call left its 6 points alone, and this one removes one from
    // each part, 6 - 2 = 4.
    linie->Reduziere();
    EXPECT_EQ(linie->GibAnzahlPunkte(), 4u);
}

TEST(GeoLinie_Reserviere, GrowsTheNamedPartOnly)
{
    auto linie = LinieAusWkt("MULTILINESTRING ((0 0,1 0),(5 5,6 6))");
    // The last argument counts parts from 1, so 2 names component 1. The one before it is the size
    // wanted, not the number of points to add.
    LinieProbe::ReserviereTeil(*linie, 5, 2);
    EXPECT_EQ(AnzahlPunkteIn(*GeometrieZugriff::Komponente(*linie, 1)), 5);
    EXPECT_EQ(AnzahlPunkteIn(*GeometrieZugriff::Komponente(*linie, 0)), 2);
    LinieProbe::ReserviereTeil(*linie, 9, 7); // no such part
    LinieProbe::ReserviereTeil(*linie, 1, 1); // never shrinks
    // Reserved places count as points: 2 in the first part and 5 in the second. The two calls
    // above changed nothing.
    EXPECT_EQ(linie->GibAnzahlPunkte(), 7u);
}

TEST(GeoLinie_Enumeriere, SimpleLineGivesItselfCompositeItsComponents)
{
    auto einfach = Linie({{0, 0}, {1, 1}});
    auto teile = LinieProbe::Teile(*einfach);
    ASSERT_EQ(teile.size(), 1u);
    // The walk gives the line itself, the same object and not a copy, so callers can treat simple
    // and composite lines alike.
    EXPECT_EQ(teile[0], einfach.get());

    auto zusammengesetzt = LinieAusWkt("MULTILINESTRING ((0 0,1 0),(5 5,6 6))");
    teile = LinieProbe::Teile(*zusammengesetzt);
    ASSERT_EQ(teile.size(), 2u);
    EXPECT_EQ(teile[1], GeometrieZugriff::Komponente(*zusammengesetzt, 1));
    // An empty line gives no part at all, not itself as an empty one.
    EXPECT_TRUE(LinieProbe::Teile(*Halter<GeoLinie>(GeoLinie::Erzeuge())).empty());
}

TEST(GeoLinie_Polygonzug, StraightPartsOnly)
{
    EXPECT_TRUE(LinieProbe::Polygonzug(*Halter<GeoLinie>(GeoLinie::Erzeuge())));
    // The gap between the parts does not matter; what counts is that each part is straight.
    EXPECT_TRUE(LinieProbe::Polygonzug(*LinieAusWkt("MULTILINESTRING ((0 0,1 0),(5 5,6 6))")));
    auto mitBogen = Linie({{0, 0}, {10, 0}});
    // The arc is a temporary that ends with this statement, which is fine because FuegeHinzu
    // copies it.
    mitBogen->FuegeHinzu(static_cast<GeoPfad const&>(*Bogen(10, 0, 15, 5, 20, 0)), false);
    EXPECT_FALSE(LinieProbe::Polygonzug(*mitBogen));
}

TEST(GeoLinie_Pfad, SchliesseAndWandeleClose)
{
    for (int art = 0; art < 2; ++art) {
        // A fresh line for each round, so that the flag set by Schliesse cannot make the check of
        // Wandele pass.
        Halter<GeoLinie> linie(GeoLinie::Erzeuge());
        EXPECT_FALSE(linie->IstGeschlossen());
        if (art == 0)
            linie->Schliesse();
        else
            linie->Wandele();
        // The line is empty, so being closed is purely a flag and does not depend on start and end
        // meeting.
        EXPECT_TRUE(linie->IstGeschlossen());
    }
}

} // namespace
} // namespace VerdilTest
