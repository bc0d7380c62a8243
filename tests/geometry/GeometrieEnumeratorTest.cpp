// GeometrieEnumerator: the walks over points, rings and surfaces, restarts,
// copies, the typed access and the refusals.


#include "AufzaehlungenBasis.h"
#include "AufzaehlungenGeometrie.h"
#include "AufzaehlungenTypen.h"
#include "Aufzaehlungstexte.h"
#include "GeoFlaeche.h"
#include "GeoLinie.h"
#include "GeometrieEnumerator.h"
#include "GeoRechteck.h"
#include "GeoVolumen.h"
#include "support/GeometriePruefer.h"

#include <functional>
#include <vector>

#include <ogr_geometry.h>

namespace VerdilTest {
namespace {

// The members of a whole walk, as owned geometries.
std::vector<Halter<Geometrie>> Alle(GeometrieEnumerator& e)
{
    // The walk begins where the enumerator stands, not at the start, and leaves it finished. An
    // enumerator on the second of three points therefore yields two members. The holders free what
    // GibObjekt hands out.
    std::vector<Halter<Geometrie>> mitglieder;
    for (; !e.IstBeendet(); e.Weiter())
        mitglieder.emplace_back(e.GibObjekt<Geometrie*>());
    return mitglieder;
}

GeoPunkt const& AlsPunkt(Halter<Geometrie> const& g)
{
    // The cast to a reference throws std::bad_cast for anything but a point, so a wrong member
    // type ends the test instead of being read as coordinates.
    return dynamic_cast<GeoPunkt const&>(*g);
}

TEST(GeometrieEnumerator_Punkte, LineGivesEachPointOnceWithTheLinesSystemsAndHeights)
{
    // A line without heights gives points without height, not at height 0.
    struct Fall {
        char const* wkt;
        // The expected height of each of the three points. The second line has a real height 0 at
        // its first point, which must stay distinct from kOhneHoehe.
        float hoehe[3];
    } const faelle[] = {
        {"LINESTRING (1 2,3 4,5 6)", {GeoPunkt::kOhneHoehe, GeoPunkt::kOhneHoehe, GeoPunkt::kOhneHoehe}},
        {"LINESTRING (1 2 0,3 4 8,5 6 9)", {0.0f, 8.0f, 9.0f}},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.wkt);
        // Erzeuge is called directly so that the line gets a height system of its own, 160, which
        // the points must then report.
        Halter<Geometrie> linie(Geometrie::Erzeuge(geo_linie, Krs(25832), Krs(160), Text(f.wkt), lt_gerade));
        GeometrieEnumerator e(*linie);
        auto punkte = Alle(e);
        ASSERT_EQ(punkte.size(), 3u);
        for (unsigned int i = 0; i < 3; ++i) {
            // The lines run through (1, 2), (3, 4) and (5, 6), so point i has x = 1 + 2i and y = 2
            // + 2i; for i = 2 that is 5 and 6.
            EXPECT_DOUBLE_EQ(AlsPunkt(punkte[i]).X(), 1.0 + 2 * i);
            EXPECT_DOUBLE_EQ(AlsPunkt(punkte[i]).Y(), 2.0 + 2 * i);
            EXPECT_FLOAT_EQ(AlsPunkt(punkte[i]).Z(), f.hoehe[i]);
            EXPECT_EQ(punkte[i]->GibKoordRefSys(false), Krs(25832));
            EXPECT_EQ(punkte[i]->GibHoehensystem(false), Krs(160));
        }
        EXPECT_TRUE(e.IstBeendet());
        // A step beyond the end is allowed and changes nothing: no exception, and no return to the
        // start.
        e.Weiter();
        EXPECT_TRUE(e.IstBeendet());
    }
}

TEST(GeometrieEnumerator_Punkte, CompositePointGivesTheComponentsPoints)
{
    // Three components go in and two points come out. Each point keeps its own height state, so
    // the 7 of the first must not carry over to the last.
    Halter<GeoPunkt> multi(GeoPunkt::Erzeuge());
    GeometrieZugriff::Uebergib(*multi, Punkt(1, 1, 25832, 7.0f).release());
    GeometrieZugriff::Uebergib(*multi, GeoPunkt::Erzeuge()); // empty: nothing to give
    GeometrieZugriff::Uebergib(*multi, Punkt(2, 2).release());
    GeometrieEnumerator e(*multi);
    auto punkte = Alle(e);
    ASSERT_EQ(punkte.size(), 2u);
    EXPECT_DOUBLE_EQ(AlsPunkt(punkte[0]).X(), 1);
    EXPECT_FLOAT_EQ(AlsPunkt(punkte[0]).Z(), 7.0f);
    EXPECT_DOUBLE_EQ(AlsPunkt(punkte[1]).X(), 2);
    EXPECT_FLOAT_EQ(AlsPunkt(punkte[1]).Z(), GeoPunkt::kOhneHoehe);
}

TEST(GeometrieEnumerator_Punkte, WalksACopyAndRestarts)
{
    Halter<Geometrie> linie = AusWkt(geo_linie, "LINESTRING (1 2,3 4)");
    GeometrieEnumerator e(*linie);
    // The line is replaced after the enumerator was made. The walk must still give the two earlier
    // points and not the three new ones, and the restart must lead back to x = 1 and not to 9.
    linie->SetzeWKT(Text("LINESTRING (9 9,8 8,7 7)"));
    EXPECT_EQ(Alle(e).size(), 2u);
    e.ZumAnfang();
    EXPECT_FALSE(e.IstBeendet());
    Halter<GeoPunkt> erster(e.GibObjekt<GeoPunkt*>());
    EXPECT_DOUBLE_EQ(erster->X(), 1);

    // Weiter before the first read only leaves the start.
    e.ZumAnfang();
    // After a restart the enumerator stands before the first member, and the first step only moves
    // onto it. Hence x is still 1 here and not 3.
    e.Weiter();
    Halter<GeoPunkt> wieder(e.GibObjekt<GeoPunkt*>());
    EXPECT_DOUBLE_EQ(wieder->X(), 1);
}

TEST(GeometrieEnumerator_Punkte, CopyWalksOnByItself)
{
    Halter<Geometrie> linie = AusWkt(geo_linie, "LINESTRING (1 0,2 0,3 0)");
    GeometrieEnumerator e(*linie);
    // This read is needed although its result is dropped at once. Without it the next Weiter would
    // only leave the start, and the positions expected below would each be one point too far.
    Halter<Geometrie>(e.GibObjekt<Geometrie*>());
    e.Weiter();
    // The copy takes over the position at the second point. From here the two move apart: e steps
    // on to x = 3 while the copy stays at x = 2.
    GeometrieEnumerator kopie(e);
    e.Weiter();
    Halter<GeoPunkt> a(e.GibObjekt<GeoPunkt*>());
    Halter<GeoPunkt> b(kopie.GibObjekt<GeoPunkt*>());
    EXPECT_DOUBLE_EQ(a->X(), 3);
    EXPECT_DOUBLE_EQ(b->X(), 2);
    GeometrieEnumerator zugewiesen;
    zugewiesen = kopie;
    // The assigned enumerator starts from the copy's position, so the points with x = 2 and x = 3
    // remain. The class name below shows that it took over the geometry as well, since a default
    // one has empty brackets.
    EXPECT_EQ(Alle(zugewiesen).size(), 2u);
    EXPECT_EQ(zugewiesen.GibKlassenname().AlsString(), "GeometrieEnumerator [GeoLinie]");
}

TEST(GeometrieEnumerator_Flaechen, PolygonGivesItsRingsAsClosedLines)
{
    Halter<Geometrie> flaeche(AusWkt(geo_flaeche,
                                     "POLYGON ((0 0,10 0,10 10,0 0),(1 1,2 1,2 2,1 1),(3 3,4 3,4 4,3 3),"
                                     "(5 5,6 5,6 6,5 5),(7 7,8 7,8 8,7 7))"));
    GeometrieEnumerator e(*flaeche);
    auto ringe = Alle(e);
    // One outer ring and four holes, in the order of the text: the first starts at x = 0, the last
    // at x = 7.
    ASSERT_EQ(ringe.size(), 5u);
    for (auto const& ring : ringe) {
        ASSERT_EQ(ring->GibKlassenname().AlsString(), "GeoLinie");
        // Three corners and the closing point; a ring that is already closed gets no second
        // closing point.
        EXPECT_EQ(ring->GibAnzahlPunkte(), 4u);
        EXPECT_EQ(ring->GibKoordRefSys(false), Krs(25832));
        EXPECT_TRUE(ring->GibAnfangsPunkt() == ring->GibEndPunkt());
    }
    EXPECT_DOUBLE_EQ(ringe[0]->GibEndPunkt().X(), 0);
    EXPECT_DOUBLE_EQ(ringe[4]->GibAnfangsPunkt().X(), 7);
}

TEST(GeometrieEnumerator_Flaechen, OpenRingIsClosedOnce)
{
    Halter<Geometrie> flaeche(AusWkt(geo_flaeche, "POLYGON ((0 0,10 0,10 10,0 0))"));
    // An open ring, as a reader may leave it.
    auto* polygon = static_cast<OGRPolygon*>(GeometrieZugriff::Ogr(*flaeche));
    // Cutting to three points removes the closing one and leaves (0, 0), (10, 0), (10, 10). This
    // has to happen before the enumerator is made, because the enumerator walks a copy.
    polygon->getExteriorRing()->setNumPoints(3);
    GeometrieEnumerator e(*flaeche);
    auto ringe = Alle(e);
    ASSERT_EQ(ringe.size(), 1u);
    // Three stored points come out as four, with the start repeated at the end.
    EXPECT_EQ(ringe[0]->GibAnzahlPunkte(), 4u);
    EXPECT_TRUE(ringe[0]->GibAnfangsPunkt() == ringe[0]->GibEndPunkt());
}

TEST(GeometrieEnumerator_Flaechen, AreaOfLineComponentsGivesCopiesOfThem)
{
    Halter<GeoFlaeche> flaeche(GeoFlaeche::Erzeuge());
    // Plain pointers to components handed over to the area, kept only to compare addresses and
    // contents; flaeche must outlive their use.
    std::vector<Geometrie*> linien;
    for (char const* wkt :
         {"LINESTRING (0 0,9 0,9 9,0 0)", "LINESTRING (1 1,2 1,2 2,1 1)", "LINESTRING (3 3,4 3,4 4,3 3)"}) {
        Geometrie* l = AusWkt(geo_linie, wkt).release();
        GeometrieZugriff::Uebergib(*flaeche, l);
        linien.push_back(l);
    }
    GeometrieEnumerator e(*flaeche);
    auto teile = Alle(e);
    ASSERT_EQ(teile.size(), 3u);
    for (unsigned int i = 0; i < 3; ++i) {
        // A different address but equal content: the caller frees what it gets from the walk, so
        // it must not be handed the area's own component.
        EXPECT_NE(teile[i].get(), linien[i]);
        EXPECT_TRUE(*teile[i] == *linien[i]);
    }
}

TEST(GeometrieEnumerator_Volumen, GivesAreasForAreaAndLineComponents)
{
    Halter<GeoVolumen> volumen(GeoVolumen::Erzeuge());
    GeometrieZugriff::Uebergib(*volumen, AusWkt(geo_flaeche, "POLYGON ((0 0,1 0,1 1,0 0))").release());
    // A closed line as a component of the volume must come out as an area. Its bounding box, from
    // (5, 5) to (6, 6), shows that it is this ring and not the first area again.
    GeometrieZugriff::Uebergib(*volumen, AusWkt(geo_linie, "LINESTRING (5 5,6 5,6 6,5 5)").release());
    GeometrieEnumerator e(*volumen);
    auto flaechen = Alle(e);
    ASSERT_EQ(flaechen.size(), 2u);
    EXPECT_EQ(flaechen[0]->GibKlassenname().AlsString(), "GeoFlaeche");
    EXPECT_EQ(flaechen[1]->GibKlassenname().AlsString(), "GeoFlaeche");
    GeoPunkt lu, ro;
    flaechen[1]->BoundingBox(lu, ro);
    EXPECT_DOUBLE_EQ(lu.X(), 5);
    EXPECT_DOUBLE_EQ(ro.Y(), 6);

    // An empty volume is accepted and simply has nothing to give, unlike a geometry kind the
    // enumerator refuses in its constructor.
    Halter<GeoVolumen> leer(GeoVolumen::Erzeuge());
    GeometrieEnumerator nichts(*leer);
    EXPECT_TRUE(nichts.IstBeendet());
}

TEST(GeometrieEnumerator_Typen, GeometrySubtypesConvertOrNameTheWantedTypes)
{
    Halter<Geometrie> linie = AusWkt(geo_linie, "LINESTRING (1 2,3 4)");
    GeometrieEnumerator e(*linie);
    Halter<GeoPunkt> punkt(e.GibObjekt<GeoPunkt*>());
    EXPECT_NE(punkt, nullptr);

    struct Fall {
        std::function<void()> aufruf;
        eTyp typ;
        // Equal to typ where no separate multi type is to be named; the message then lists one
        // type instead of two.
        eTyp multi;
    };
    // The calls share one enumerator that is never advanced, so each refusal concerns the same
    // first point, which the read above could convert.
    Fall const faelle[] = {
        {[&] { e.GibObjekt<GeoFlaeche*>(); }, typ_flaeche, typ_multiflaeche},
        {[&] { e.GibObjekt<GeoLinie*>(); }, typ_linie, typ_multilinie},
        {[&] { e.GibObjekt<GeoVolumen*>(); }, typ_volumen, typ_multivolumen},
        {[&] { e.GibObjekt<GeoPfad*>(); }, typ_pfad, typ_pfad},
        {[&] { e.GibObjekt<GeoSpline*>(); }, typ_spline, typ_spline},
        {[&] { e.GibObjekt<GeoKreisbogen*>(); }, typ_kreisbogen, typ_kreisbogen},
    };
    for (auto const& f : faelle) {
        std::string meldung =
            "Die enthaltenen Objekte lassen sich nicht in den Typ " + AlsText(f.typ).AlsString();
        if (f.multi != f.typ)
            meldung += " oder " + AlsText(f.multi).AlsString();
        ErwarteAusnahme<TypUngueltig>(f.aufruf, 0xA0493003u, mt_fehler, meldung + " wandeln.");
    }
}

TEST(GeometrieEnumerator_Typen, OtherElementTypesAreRefused)
{
    Halter<Geometrie> linie = AusWkt(geo_linie, "LINESTRING (1 2,3 4)");
    GeometrieEnumerator e(*linie);
    std::string const meldung = "GeometrieEnumerator: Datentyp wird nicht unterstützt.";
    // The element type is refused whatever the position: the same message is expected at the start
    // and, after the full walk below, on a finished enumerator.
    ErwarteAusnahme<TypUngueltig>([&] { e.GibObjekt<Text>(); }, 0xA0493000u, mt_fehler, meldung);
    ErwarteAusnahme<TypUngueltig>([&] { e.GibObjekt<int>(); }, 0xA0493000u, mt_fehler, meldung);
    Alle(e);
    ErwarteAusnahme<TypUngueltig>([&] { e.GibObjekt<double>(); }, 0xA0493000u, mt_fehler, meldung);
}

TEST(GeometrieEnumerator_Typen, BaseClassAccessReachesTheGeometryEnumerator)
{
    Halter<Geometrie> linie = AusWkt(geo_linie, "LINESTRING (1 2,3 4)");
    // Held through the base class on purpose. A member template cannot be virtual, so the typed
    // call has to reach the geometry enumerator by another way, and this shows that it does, for a
    // value as well as for a refusal.
    Halter<Enumerator> e(linie->GibEnumerator());
    Halter<GeoPunkt> punkt(e->GibObjekt<GeoPunkt*>());
    EXPECT_DOUBLE_EQ(punkt->X(), 1);
    ErwarteAusnahme<TypUngueltig>([&] { e->GibObjekt<Text>(); }, 0xA0493000u, mt_fehler,
                                  "GeometrieEnumerator: Datentyp wird nicht unterstützt.");
}

TEST(GeometrieEnumerator_Fehler, RefusesGeometriesWithoutMembers)
{
    Halter<GeoRechteck> rechteck(GeoRechteck::Erzeuge());
    // The refusal comes from the constructor, so no enumerator exists afterwards.
    ErwarteAusnahme<NichtImplementiert>(
        [&] { GeometrieEnumerator e(*rechteck); }, 0xA0490006u, mt_fehler,
        "Methode \"GeometrieEnumerator\" kann Geometrie vom Typ GeoRechteck nicht "
        "verarbeiten.");
    // A default enumerator counts as finished, so a normal loop never reads from it. A direct read
    // throws and names the type geo_ohne, as there is no geometry behind it.
    GeometrieEnumerator leer;
    EXPECT_TRUE(leer.IstBeendet());
    EXPECT_EQ(leer.GibKlassenname().AlsString(), "GeometrieEnumerator []");
    ErwarteAusnahme<NichtImplementiert>([&] { leer.GibObjekt<Geometrie*>(); }, 0xA0490006u, mt_fehler,
                                        "Methode \"GibObjekt\" wurde für " + AlsText(geo_ohne).AlsString() +
                                            " nicht implementiert.");
}

TEST(GeometrieEnumerator_Geometrie, GeometryHandsOutItsEnumerator)
{
    Halter<Geometrie> linie = AusWkt(geo_linie, "LINESTRING (1 2,3 4,5 6)");
    Halter<GeometrieEnumerator> e(linie->GibEnumerator());
    EXPECT_EQ(Alle(*e).size(), 3u);
}

} // namespace
} // namespace VerdilTest
