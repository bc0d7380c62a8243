// What a geometry takes from WKT and from coordinates: curves (circular
// strings, compound curves, curve polygons and their multiple forms) become
// arcs and composite lines and areas; a text a kind cannot hold, and a
// coordinate that is not finite, are refused with their codes where the
// geometry takes them, and the geometry is left empty or as it was.

#include "support/GeoLinieProbe.h"

#include "GeoRechteck.h"
#include "Koordinate.h"
#include "support/Ausnahmeprobe.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace VerdilTest {
namespace {

std::string const kKeinePunkt = "WKT-Wandlung liefert keine Punkt-Geometrie für ";
std::string const kKeineLinie = "WKT-Wandlung liefert keine Linien-Geometrie für ";
std::string const kKeineFlaeche = "WKT-Wandlung liefert keine Flächen-Geometrie für ";

std::string NichtEndlich(char const* wert)
{
    return std::string("Der Wert ") + wert +
           " ist keine endliche Zahl und kann keine Koordinate einer Geometrie sein.";
}

// A geometry of the kind with a content of its own before the text.
Halter<Geometrie> Gefuellt(eGeoTyp typ, eLinientyp linientyp)
{
    switch (typ) {
    case geo_punkt:
        return AusWkt(geo_punkt, "POINT (7 7)");
    case geo_linie:
        return linientyp == lt_kreisbogen ? Halter<Geometrie>(Bogen(0, 0, 1, 1, 2, 0).release())
                                          : AusWkt(geo_linie, "LINESTRING (7 7,8 8)", linientyp);
    default:
        return AusWkt(geo_flaeche, "POLYGON ((7 7,8 7,8 8,7 7))");
    }
}

struct Ablehnung {
    eGeoTyp typ;
    eLinientyp linientyp;
    char const* wkt;
    char const* unendlich; // the value refused as not finite; null: the text is no geometry of the kind
};

Ablehnung const kAblehnungen[] = {
    {geo_punkt, lt_keine, "Unsinn (1 2)", nullptr},
    {geo_punkt, lt_keine, "POINT (3", nullptr}, // OGR gave up part-way and left POINT (0 0)
    {geo_punkt, lt_keine, "POINT (3 4) x", nullptr},
    {geo_punkt, lt_keine, "POINT (inf 1)", nullptr},
    {geo_punkt, lt_keine, "LINESTRING (0 0,1 1)", nullptr},
    {geo_punkt, lt_keine, "CIRCULARSTRING (0 0,1 1,2 0)", nullptr},
    {geo_punkt, lt_keine, "POINT (3 1e999)", "inf"},
    {geo_punkt, lt_keine, "POINT (-1e999 3)", "-inf"},
    {geo_punkt, lt_keine, "MULTIPOINT ((1 2),(3 1e999))", "inf"},
    {geo_linie, lt_gerade, "LINESTRING (3 0", nullptr},
    {geo_linie, lt_gerade, "LINESTRING (3 0,4 5", nullptr},
    {geo_linie, lt_gerade, "LINESTRING (3 0,4 5,x 1)", nullptr},
    {geo_linie, lt_gerade, "LINESTRING (3 0,4 5) garbage", nullptr},
    {geo_linie, lt_gerade, "LINESTRING (3 0,4 5)garbage", nullptr},
    {geo_linie, lt_gerade, "POINT (1 2)", nullptr},
    {geo_linie, lt_gerade, "MULTILINESTRING ((0 0,1 0),(2 2", nullptr},
    {geo_linie, lt_gerade, "MULTILINESTRING ((0 0,1 0),(2 2,3 3)) x", nullptr},
    {geo_linie, lt_gerade, "CURVEPOLYGON ((0 0,1 0,1 1,0 0))", nullptr},
    {geo_linie, lt_gerade, "CIRCULARSTRING (0 0,1 1)", nullptr},
    {geo_linie, lt_gerade, "CIRCULARSTRING (0 0,1 1,2 0,3 1)", nullptr},
    {geo_linie, lt_gerade, "COMPOUNDCURVE ((0 0,1 0),CIRCULARSTRING (1 0,2 1,3 0)) x", nullptr},
    {geo_linie, lt_gerade, "LINESTRING (3 0,4 1e999)", "inf"},
    {geo_linie, lt_gerade, "LINESTRING Z (3 0 1,4 5 1e400)", "inf"},
    {geo_linie, lt_gerade, "MULTILINESTRING ((0 0,1 0),(2 2,3 -1e400))", "-inf"},
    {geo_linie, lt_gerade, "CIRCULARSTRING (0 0,1 1e999,2 0)", "inf"},
    // An arc of its own holds one arc, a spline none.
    {geo_linie, lt_kreisbogen, "CIRCULARSTRING (0 0,1 1,2 0,3 -1,4 0)", nullptr},
    {geo_linie, lt_kreisbogen, "COMPOUNDCURVE (CIRCULARSTRING (0 0,1 1,2 0))", nullptr},
    {geo_linie, lt_spline, "CIRCULARSTRING (0 0,1 1,2 0)", nullptr},
    {geo_flaeche, lt_keine, "POLYGON ((0 0,1 0,1 1,0 0),(0 0", nullptr}, // OGR kept the outer ring
    {geo_flaeche, lt_keine, "POLYGON ((0 0,1 0,1 1,0 0)) x", nullptr},
    {geo_flaeche, lt_keine, "LINESTRING (0 0,1 1)", nullptr},
    {geo_flaeche, lt_keine, "CIRCULARSTRING (0 0,1 1,2 0)", nullptr},
    {geo_flaeche, lt_keine, "POLYGON ((0 0,1 0,1 1e999,0 0))", "inf"},
    {geo_flaeche, lt_keine, "CURVEPOLYGON (CIRCULARSTRING (0 0,1 1e999,2 0,1 -1,0 0))", "inf"},
};

} // namespace

// The refusal empties the geometry, keeps its systems and reports nothing
// besides; the factory hands out no geometry.
TEST(Geometrie_SetzeWKT, ATextTheKindCannotHoldIsRefusedWithItsCode)
{
    for (Ablehnung const& f : kAblehnungen) {
        SCOPED_TRACE(f.wkt);
        std::string const meldung = f.unendlich != nullptr ? NichtEndlich(f.unendlich)
            : f.typ == geo_punkt                           ? kKeinePunkt + f.wkt
            : f.typ == geo_linie                           ? kKeineLinie + f.wkt
                                                           : kKeineFlaeche + f.wkt;
        uint32_t const code = f.unendlich != nullptr ? 0xA0492003u : 0xA0499010u;
        Halter<Geometrie> g = Gefuellt(f.typ, f.linientyp);
        Mitschrift mitschrift;
        if (f.unendlich != nullptr)
            ErwarteAusnahme<UnerlaubterBereich>([&] { g->SetzeWKT(Text(f.wkt)); }, code, meldung);
        else
            ErwarteAusnahme<FehlerLesen>([&] { g->SetzeWKT(Text(f.wkt)); }, code, meldung);
        EXPECT_TRUE(g->IstLeer());
        EXPECT_EQ(g->GibAnzahlPunkte(), 0u);
        EXPECT_EQ(Wkt(*g), "");
        EXPECT_EQ(g->GibKoordRefSys(false), Krs(25832));
        EXPECT_TRUE(mitschrift.m_vEintraege.empty());
        ErwarteAusnahme<Ausnahme>(
            [&] { Geometrie::Erzeuge(f.typ, Krs(25832), krs_undefiniert, Text(f.wkt), f.linientyp); }, code,
            meldung);
    }
}

TEST(Geometrie_SetzeWKT, ALongTextIsNamedByItsBeginning)
{
    std::string wkt = "LINESTRING (";
    for (int i = 0; i < 100; ++i)
        wkt += std::to_string(i) + " 0,";
    wkt += "x)";
    ErwarteAusnahme<FehlerLesen>([&] { AusWkt(geo_linie, wkt.c_str()); }, 0xA0499010u,
                                 kKeineLinie + wkt.substr(0, 200) + " ...");
}

// ------------------------------------------------------------ curves

namespace {

// The parts of a geometry: class, start and end of a line, an arc's
// intermediate point after a bar.
std::vector<std::string> Teile(Geometrie const& g)
{
    auto lage = [](GeoPunkt const& p) {
        char puffer[64];
        std::snprintf(puffer, sizeof puffer, " %.2f %.2f", p.X(), p.Y());
        return std::string(puffer);
    };
    std::vector<std::string> teile;
    unsigned int const n = g.GibAnzahlKomponenten();
    std::vector<Geometrie*> kopien(n, nullptr);
    unsigned int gefunden = 0;
    g.GibKomponenten(kopien.data(), n, gefunden);
    for (Geometrie* t : kopien) {
        std::string s = t->GibKlassenname().AlsString() + ":";
        if (auto const* linie = dynamic_cast<GeoLinie const*>(t))
            s += lage(linie->GibAnfangsPunkt()) + lage(linie->GibEndPunkt());
        if (auto const* bogen = dynamic_cast<GeoKreisbogen const*>(t))
            s += " |" + lage(bogen->GibZentrum());
        teile.push_back(s);
        t->Vernichte();
    }
    return teile;
}

struct Kurve {
    eGeoTyp typ;
    char const* wkt;
    std::vector<std::string> teile;
    char const* geschrieben; // GibWKT
};

Kurve const kKurven[] = {
    {geo_linie,
     "CIRCULARSTRING (0 0,1 1,2 0)",
     {"GeoKreisbogen: 0.00 0.00 2.00 0.00 | 1.00 1.00"},
     "CIRCULARSTRING Z (0 0 -99999,1 1 -99999,2 0 -99999)"},
    {geo_linie,
     "CIRCULARSTRING (0 0,1 1,2 0,3 -1,4 0)",
     {"GeoKreisbogen: 0.00 0.00 2.00 0.00 | 1.00 1.00", "GeoKreisbogen: 2.00 0.00 4.00 0.00 | 3.00 -1.00"},
     "COMPOUNDCURVE Z (CIRCULARSTRING Z (0 0 -99999,1 1 -99999,2 0 -99999),CIRCULARSTRING Z (2 0 -99999,3 -1 "
     "-99999,4 0 -99999))"},
    {geo_linie,
     "COMPOUNDCURVE ((0 0,1 0),CIRCULARSTRING (1 0,2 1,3 0),(3 0,4 0))",
     {"GeoLinie: 0.00 0.00 1.00 0.00", "GeoKreisbogen: 1.00 0.00 3.00 0.00 | 2.00 1.00",
      "GeoLinie: 3.00 0.00 4.00 0.00"},
     "COMPOUNDCURVE Z ((0 0 -99999,1 0 -99999),CIRCULARSTRING Z (1 0 -99999,2 1 -99999,3 0 -99999),(3 0 "
     "-99999,4 0 -99999))"},
    // Straight pieces that continue each other are one straight line.
    {geo_linie,
     "COMPOUNDCURVE ((0 0,1 0),(1 0,2 0))",
     {"GeoLinie: 0.00 0.00 2.00 0.00"},
     "LINESTRING (0 0 -99999,1 0 -99999,2 0 -99999)"},
    {geo_linie,
     "MULTICURVE ((0 0,1 0),CIRCULARSTRING (5 0,6 1,7 0))",
     {"GeoLinie: 0.00 0.00 1.00 0.00", "GeoKreisbogen: 5.00 0.00 7.00 0.00 | 6.00 1.00"},
     "MULTICURVE Z ((0 0 -99999,1 0 -99999),CIRCULARSTRING Z (5 0 -99999,6 1 -99999,7 0 -99999))"},
    {geo_flaeche,
     "CURVEPOLYGON (COMPOUNDCURVE (CIRCULARSTRING (0 0,2 2,4 0),(4 0,0 0)))",
     {"GeoKreisbogen: 0.00 0.00 4.00 0.00 | 2.00 2.00", "GeoLinie: 4.00 0.00 0.00 0.00"},
     "CURVEPOLYGON Z (COMPOUNDCURVE Z (CIRCULARSTRING Z (0 0 -99999,2 2 -99999,4 0 -99999),(4 0 -99999,0 0 "
     "-99999)))"},
    {geo_flaeche,
     "CURVEPOLYGON (CIRCULARSTRING (0 0,4 4,8 0,4 -4,0 0),(3 0,5 0,4 1,3 0))",
     {"GeoKreisbogen: 0.00 0.00 8.00 0.00 | 4.00 4.00", "GeoKreisbogen: 8.00 0.00 0.00 0.00 | 4.00 -4.00",
      "GeoLinie: 3.00 0.00 3.00 0.00"},
     "CURVEPOLYGON Z (COMPOUNDCURVE Z (CIRCULARSTRING Z (0 0 -99999,4 4 -99999,8 0 -99999),CIRCULARSTRING Z "
     "(8 0 -99999,4 -4 -99999,0 0 -99999)),(3 0 -99999,5 0 -99999,4 1 -99999,3 0 -99999))"},
    {geo_flaeche,
     "MULTISURFACE (CURVEPOLYGON (CIRCULARSTRING (0 0,1 1,2 0,1 -1,0 0)),((5 5,6 5,6 6,5 5)))",
     {"GeoKreisbogen: 0.00 0.00 2.00 0.00 | 1.00 1.00", "GeoKreisbogen: 2.00 0.00 0.00 0.00 | 1.00 -1.00",
      "GeoLinie: 5.00 5.00 5.00 5.00"},
     "MULTISURFACE Z (CURVEPOLYGON Z (COMPOUNDCURVE Z (CIRCULARSTRING Z (0 0 -99999,1 1 -99999,2 0 "
     "-99999),CIRCULARSTRING Z (2 0 -99999,1 -1 -99999,0 0 -99999))),CURVEPOLYGON Z ((5 5 -99999,6 5 "
     "-99999,6 6 -99999,5 5 -99999)))"},
};

} // namespace

// Arcs and composite curves exist in the kernel: a text of them gives them,
// and the text the geometry gives back holds them as curves again, which read
// as the same parts; its linear text is the densified line or area.
TEST(Geometrie_SetzeWKT, CurvesBecomeArcsAndCompositeLinesAndAreas)
{
    for (Kurve const& f : kKurven) {
        SCOPED_TRACE(f.wkt);
        Mitschrift mitschrift;
        Halter<Geometrie> g = AusWkt(f.typ, f.wkt);
        EXPECT_EQ(Teile(*g), f.teile);
        EXPECT_TRUE(mitschrift.m_vEintraege.empty());
        std::string const wkt = Wkt(*g);
        EXPECT_EQ(wkt, f.geschrieben);
        Halter<Geometrie> wieder = AusWkt(f.typ, wkt.c_str());
        EXPECT_EQ(Teile(*wieder), f.teile);
        EXPECT_EQ(Wkt(*wieder), wkt);

        std::string const linear = g->GibLinearesWKT().AlsString();
        EXPECT_TRUE(linear.find("LINESTRING (") != std::string::npos ||
                    linear.find("POLYGON (") != std::string::npos)
            << linear;
        EXPECT_EQ(linear.find("CIRCULAR"), std::string::npos) << linear;
        EXPECT_EQ(AusWkt(f.typ, linear.c_str())->GibLinearesWKT().AlsString(), linear);
    }
}

TEST(Geometrie_SetzeWKT, AnArcOfItsOwnTakesACircularStringOfThreePositions)
{
    Halter<Geometrie> g = AusWkt(geo_linie, "CIRCULARSTRING Z (0 0 1,1 1 2,2 0 3)", lt_kreisbogen);
    auto const* bogen = dynamic_cast<GeoKreisbogen const*>(g.get());
    ASSERT_NE(bogen, nullptr);
    EXPECT_EQ(bogen->GibTyp(), kt_dreiPunkte);
    EXPECT_EQ(bogen->GibAnzahlPunkte(), 2u);
    EXPECT_EQ(bogen->GibAnfangsPunkt().Z(), 1.0f);
    EXPECT_EQ(bogen->GibEndPunkt().X(), 2.0);
    EXPECT_EQ(bogen->GibZentrum().Y(), 1.0);
    EXPECT_EQ(bogen->GibZentrum().Z(), 2.0f);
    EXPECT_NEAR(bogen->GibLaenge(), M_PI, 1e-9);
}

// Measures are kept in the text (the ISO form, which alone has them) and read
// back; the linear text has none, as before.
TEST(Geometrie_GibWKT, MeasuresAreWrittenAndReadBack)
{
    struct Fall {
        eGeoTyp typ;
        char const* wkt;
        char const* linear;
    } const faelle[] = {
        {geo_linie, "LINESTRING M (0 0 1,1 1 2)", "LINESTRING (0 0,1 1)"},
        {geo_linie, "LINESTRING ZM (1 2 3 4,5 6 7 8)", "LINESTRING (1 2 3,5 6 7)"},
        {geo_linie, "MULTILINESTRING M ((0 0 1,1 1 2),(5 5 3,6 6 4))",
         "MULTILINESTRING ((0 0,1 1),(5 5,6 6))"},
        {geo_punkt, "POINT ZM (1 2 3 4)", "POINT (1 2 3)"},
    };
    for (auto const& f : faelle) {
        SCOPED_TRACE(f.wkt);
        Halter<Geometrie> g = AusWkt(f.typ, f.wkt);
        EXPECT_EQ(Wkt(*g), f.wkt);
        EXPECT_EQ(Wkt(*AusWkt(f.typ, f.wkt)), f.wkt);
        EXPECT_EQ(g->GibLinearesWKT().AlsString(), f.linear);
    }
}

// ------------------------------------------------------------ coordinates that are not finite

TEST(Geometrie_Koordinaten, ACoordinateThatIsNotFiniteIsRefusedWhereAGeometryTakesIt)
{
    double const inf = std::numeric_limits<double>::infinity();
    double const nan = std::numeric_limits<double>::quiet_NaN();
    float const hoch = std::numeric_limits<float>::infinity();
    struct Fall {
        char const* was;
        double x, y;
        float z;
        char const* wert;
    } const faelle[] = {
        {"x infinite", inf, 5, GeoPunkt::kOhneHoehe, "inf"},
        {"y NaN", 1, nan, GeoPunkt::kOhneHoehe, "nan"},
        {"x below every number", -inf, 5, 2, "-inf"},
        {"a height no float holds", 1, 2, hoch, "inf"},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.was);
        std::string const meldung = NichtEndlich(f.wert);
        ErwarteAusnahme<UnerlaubterBereich>([&] { GeoPunkt(f.x, f.y, f.z, Krs(25832), krs_undefiniert); },
                                            0xA0492003u, meldung);
        ErwarteAusnahme<UnerlaubterBereich>(
            [&] { GeoPunkt::Erzeuge(f.x, f.y, f.z, Krs(25832), krs_undefiniert); }, 0xA0492003u, meldung);
        Koordinate const k = Koordinate::Gib(f.x, f.y, f.z, Krs(25832), krs_undefiniert);
        ErwarteAusnahme<UnerlaubterBereich>([&] { GeoPunkt::Erzeuge(k); }, 0xA0492003u, meldung);
        // The coordinate's own texts are those of a point at its place.
        ErwarteAusnahme<UnerlaubterBereich>([&] { k.GibGML(Text("k1")); }, 0xA0492003u, meldung);
        ErwarteAusnahme<UnerlaubterBereich>([&] { k.GibWKT(); }, 0xA0492003u, meldung);
        // A point set to it stays where it was.
        auto punkt = Punkt(3, 4);
        ErwarteAusnahme<UnerlaubterBereich>([&] { punkt->Setze(k); }, 0xA0492003u, meldung);
        EXPECT_EQ(Wkt(*punkt), "POINT (3 4 -99999)");
        // A line taking a run of positions takes none of them.
        auto linie = Linie({{0, 0}});
        double const xyz[] = {1, 1, 0, f.x, f.y, f.z};
        ErwarteAusnahme<UnerlaubterBereich>(
            [&] { linie->FuegePositionenHinzu(*Punkt(0.5, 0.5), xyz, 2); }, 0xA0492003u, meldung);
        EXPECT_EQ(linie->GibAnzahlPunkte(), 1u);
        if (std::isfinite(f.z)) {
            Halter<GeoRechteck> rechteck(GeoRechteck::Erzeuge());
            ErwarteAusnahme<UnerlaubterBereich>([&] { rechteck->Erweitere(f.x, f.y); }, 0xA0492003u, meldung);
        }
    }
}

} // namespace VerdilTest
