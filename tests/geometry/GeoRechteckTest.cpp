// GeoRechteck: a rectangle grown from points, its corners, text and refusals.


#include "GeoRechteck.h"
#include "support/GeometriePruefer.h"

namespace VerdilTest {
namespace {

Halter<GeoRechteck> Rechteck(GeoPunkt const& a, GeoPunkt const& b)
{
    // Callers pass temporary points that end with their statement, so the rectangle must take over
    // the values and not refer to the points.
    return Halter<GeoRechteck>(GeoRechteck::Erzeuge(a, b));
}

TEST(GeoRechteck_Aufbau, CornersFromTwoPointsInAnyOrder)
{
    // The larger corner comes first on purpose. The rectangle sorts by coordinate, so the corners
    // are (1, 2) and (3, 4) in either order.
    auto r = Rechteck(*Punkt(3, 4), *Punkt(1, 2));
    GeoPunkt lu = r->GibLinksUnten();
    GeoPunkt ro = r->GibRechtsOben();
    EXPECT_DOUBLE_EQ(lu.X(), 1);
    EXPECT_DOUBLE_EQ(lu.Y(), 2);
    EXPECT_DOUBLE_EQ(ro.X(), 3);
    EXPECT_DOUBLE_EQ(ro.Y(), 4);
    EXPECT_FLOAT_EQ(lu.Z(), -99999.0f);
    EXPECT_EQ(lu.GibKoordRefSys(false), Krs(25832));
    // The text lists left, bottom, right and top with six decimals each.
    EXPECT_EQ(r->GibText().AlsString(), "GeoRechteck[1.000000,2.000000,3.000000,4.000000]");

    GeoPunkt a, b;
    r->BoundingBox(a, b);
    EXPECT_TRUE(a == lu);
    EXPECT_TRUE(b == ro);
    // Start and end point are the same two corners that BoundingBox fills in, so the three ways to
    // read the extent must agree.
    EXPECT_TRUE(r->GibAnfangsPunkt() == lu);
    EXPECT_TRUE(r->GibEndPunkt() == ro);
}

TEST(GeoRechteck_Aufbau, OriginCountsAsSet)
{
    auto r = Rechteck(*Punkt(0, 0), *Punkt(0, 0));
    EXPECT_NE(r->GibText().AlsString(), "GeoRechteck[]");
    // A coordinate of exactly 0 is held as 1e-18, which keeps a rectangle at the origin apart from
    // an unset one. Callers that compare a corner with 0 must allow for this tiny value.
    EXPECT_DOUBLE_EQ(r->GibLinksUnten().X(), 1e-18);
    EXPECT_DOUBLE_EQ(r->GibRechtsOben().Y(), 1e-18);
    EXPECT_FALSE(r->GibLinksUnten().IstLeer());
}

TEST(GeoRechteck_Aufbau, NewRectangleIsUnset)
{
    Halter<GeoRechteck> r(GeoRechteck::Erzeuge());
    EXPECT_EQ(r->GibText().AlsString(), "GeoRechteck[]");
    EXPECT_TRUE(r->GibLinksUnten().IstLeer());
    EXPECT_TRUE(r->IstLeer());
    EXPECT_EQ(r->GibWKT().AlsString(), "");
    EXPECT_EQ(r->GibGML(Text("id")).AlsString(), "");
    EXPECT_EQ(r->GibGeometrietyp(), geo_rechteck);
    // These two answers are fixed by the type and do not tell whether the rectangle is set;
    // IstLeer does.
    EXPECT_EQ(r->GibAnzahlPunkte(), 2u);
    EXPECT_EQ(r->GibAnzahlKomponenten(), 1u);
}

TEST(GeoRechteck_Aufbau, SkipsEmptyAndUnsetPoints)
{
    auto r = Rechteck(*Punkt(1, 2), *Punkt(3, 4));
    // The value -99999999 in one coordinate is enough to mark the point as unset. The other
    // coordinate is 50 so that a point taken by mistake would show as an extent grown to 50.
    r->FuegeHinzu(*Punkt(-99999999.0, 50));
    r->FuegeHinzu(*Punkt(50, -99999999.0));
    r->FuegeHinzu(GeoPunkt());
    EXPECT_EQ(r->GibText().AlsString(), "GeoRechteck[1.000000,2.000000,3.000000,4.000000]");
}

TEST(GeoRechteck_Systeme, KeepsTheFirstSystem)
{
    auto r = Rechteck(*Punkt(1, 2, 25832), *Punkt(3, 4, 25833));
    // The first point decides the system and a later one does not change it. GeoPunkt and
    // GeoVolumen behave differently: there a second system makes the common one undefined.
    EXPECT_EQ(r->GibKoordRefSys(false), Krs(25832));
    EXPECT_EQ(r->GibRechtsOben().GibKoordRefSys(false), Krs(25832));
}

TEST(GeoRechteck_Systeme, TakesTheHeightSystemOfItsPoints)
{
    auto r = Rechteck(*Punkt(1, 2, 25832, 5.0f, 160), *Punkt(3, 4, 25832, 6.0f, 160));
    EXPECT_EQ(r->GibHoehensystem(false), Krs(160));
    r->Loesche();
    EXPECT_EQ(r->GibText().AlsString(), "GeoRechteck[]");
    EXPECT_EQ(r->GibKoordRefSys(false), krs_undefiniert);
    // After Loesche the two systems have different resting values: the coordinate system is
    // undefined, the height system is krs_verschieden. The next point must be able to replace
    // both.
    EXPECT_EQ(r->GibHoehensystem(false), krs_verschieden);
    r->FuegeHinzu(*Punkt(7, 8, 25833, 1.0f, 170));
    EXPECT_EQ(r->GibKoordRefSys(false), Krs(25833));
    EXPECT_EQ(r->GibHoehensystem(false), Krs(170));
}

TEST(GeoRechteck_Kopie, CopyKeepsExtentAndSystems)
{
    auto r = Rechteck(*Punkt(1, 2), *Punkt(3, 4));
    Geometrie::Kopiertabelle tabelle;
    Halter<Geometrie> kopie(r->Kopiere(&tabelle));
    // The table maps the address of the source to its copy, so that a caller can find the
    // counterpart of an object after copying.
    EXPECT_EQ(tabelle.at(r.get()), kopie.get());
    EXPECT_EQ(kopie->GibText().AlsString(), r->GibText().AlsString());
    EXPECT_EQ(kopie->GibKoordRefSys(false), Krs(25832));
    EXPECT_GT(r->GibSpeicherplatz(), 0u);
}

TEST(GeoRechteck_Fehler, RefusesWhatARectangleCannotDo)
{
    auto r = Rechteck(*Punkt(1, 2), *Punkt(3, 4));
    Halter<Geometrie> linie = AusWkt(geo_linie, "LINESTRING (0 0,1 1)");
    ErwarteAusnahme<NichtImplementiert>(
        [&] { r->HaengeAn(*linie, false, false); }, 0xA0490006u, mt_fehler,
        "Methode \"HaengeAn\" kann nur Objekte vom Typ GeoPunkt verarbeiten.");
    ErwarteAusnahme<NichtImplementiert>([&] { r->Wandle2D(); }, 0xA0490006u, mt_fehler,
                                        "Methode \"Wandle2D\" ist für GeoRechteck nicht verfügbar.");
    ErwarteAusnahme<NichtImplementiert>([&] { r->SetzeWKT(Text("POINT (1 2)")); }, 0xA0490006u, mt_fehler,
                                        "Methode \"SetzeWKT\" wird nicht unterstützt.");
    ErwarteAusnahme<NichtImplementiert>([&] { r->GibLaenge(); }, 0xA0490006u, mt_fehler,
                                        "Methode \"GibLaenge\" wurde nicht implementiert.");
    Geometrie* ziel[1] = {nullptr};
    unsigned int gefunden = 0;
    ErwarteAusnahme<NichtImplementiert>([&] { r->GibKomponenten(ziel, 1, gefunden); }, 0xA0490006u, mt_fehler,
                                        "Methode \"GibKomponenten\" wurde nicht implementiert.");
    // Transformiere fails with another exception type than the refusals above, so code that
    // catches NichtImplementiert alone will not catch it.
    EXPECT_THROW(r->Transformiere(Krs(4326)), KoordinatensystemUngueltig);
}

} // namespace
} // namespace VerdilTest
