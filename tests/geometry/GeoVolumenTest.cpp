// GeoVolumen: surfaces attached by copy (as their rings) or bound, from values,
// the system rule, the WKT both ways and the refused operations.

#include "AnyType.h"
#include "GeoFlaeche.h"
#include "GeoVolumen.h"
#include "GeometrieEnumerator.h"
#include "support/GeoLinieProbe.h"
#include "support/GeometriePruefer.h"

#include <functional>

namespace VerdilTest {
namespace {

Halter<GeoFlaeche> Flaeche(char const* wkt, int krs = 25832)
{
    // AusWkt returns the general type; since a surface was requested, the cast is valid. The
    // release passes the ownership on to the new Halter, so the object is deleted once.
    return Halter<GeoFlaeche>(static_cast<GeoFlaeche*>(AusWkt(geo_flaeche, wkt, lt_keine, krs).release()));
}

// Nine points in two rings, five outside and four for the hole. The triangle below has one ring of
// four points; the point counts in the tests rest on these numbers.
char const* const kMitLoch = "POLYGON ((0 0,10 0,10 10,0 10,0 0),(2 2,4 2,4 4,2 2))";
char const* const kDreieck = "POLYGON ((0 0,1 0,1 1,0 0))";

TEST(GeoVolumen_Aufbau, NewVolumeIsEmpty)
{
    Halter<GeoVolumen> v(GeoVolumen::Erzeuge());
    EXPECT_EQ(v->GibWKT().AlsString(), "");
    // An empty volume shows only its class name. The same text appears for a filled one, so
    // GibText cannot be used to tell them apart.
    EXPECT_EQ(v->GibText().AlsString(), "GeoVolumen");
    EXPECT_EQ(v->GibAnzahlPunkte(), 0u);
    EXPECT_EQ(v->GibGeometrietyp(), geo_volumen);
    EXPECT_TRUE(v->IstLeer());
}

TEST(GeoVolumen_Aufbau, CopiedSurfaceArrivesAsItsRings)
{
    auto f = Flaeche(kMitLoch);
    Halter<GeoVolumen> v(GeoVolumen::Erzeuge());
    // Appending by copy takes the surface apart: the outer ring and the hole each become a
    // component, held as a line.
    v->FuegeHinzu(*f);
    ASSERT_EQ(GeometrieZugriff::AnzahlKomponenten(*v), 2u);
    EXPECT_EQ(GeometrieZugriff::Komponente(*v, 0)->GibKlassenname().AlsString(), "GeoLinie");
    EXPECT_EQ(GeometrieZugriff::Komponente(*v, 1)->GibKlassenname().AlsString(), "GeoLinie");
    EXPECT_EQ(v->GibKoordRefSys(false), Krs(25832));
    EXPECT_EQ(v->GibText().AlsString(), "GeoVolumen");

    int flaechen = 0;
    for (GeometrieEnumerator e(*v); !e.IstBeendet(); e.Weiter()) {
        // The enumerator gives each ring back as a surface, although it is stored as a line. The
        // object is handed to the caller, and the Halter releases it.
        Halter<GeoFlaeche> teil(e.GibObjekt<GeoFlaeche*>());
        EXPECT_NE(teil, nullptr);
        ++flaechen;
    }
    // The hole counts as a face of its own here, so one surface with a hole gives two.
    EXPECT_EQ(flaechen, 2);
}

TEST(GeoVolumen_Aufbau, BoundSurfaceIsTheSurfaceItself)
{
    auto f = Flaeche(kDreieck);
    // With true the surface itself is attached and not split into rings. The component is the
    // caller's pointer, and the surface refers back to the volume.
    Halter<GeoVolumen> v(GeoVolumen::Erzeuge(*f, true));
    ASSERT_EQ(GeometrieZugriff::AnzahlKomponenten(*v), 1u);
    EXPECT_EQ(GeometrieZugriff::Komponente(*v, 0), f.get());
    EXPECT_EQ(GeometrieZugriff::Referenz(*f), v.get());

    GeoFlaeche* flaeche = f.get();
    // The volume goes first while the surface is still owned by its Halter. Its end must release
    // the binding without deleting the surface; otherwise the Halter would later delete it a
    // second time.
    v.reset();
    EXPECT_TRUE(VerdilObjekt::IstLebend(flaeche));
    EXPECT_FALSE(GeometrieZugriff::IstGebunden(*flaeche));
}

TEST(GeoVolumen_Aufbau, ValueOfSurfacesBuildsAndReplaces)
{
    auto a = Flaeche(kDreieck);
    auto b = Flaeche("POLYGON ((5 5,6 5,6 6,5 5))");
    Halter<AnyType> liste(AnyType::Erzeuge(true));
    GeoFlaeche* const erste = a.release(); // the value's from here
    // Both surfaces are given up by their Halter with release before the list takes them over, so
    // that there is a single owner.
    liste->FuegeHinzu<Geometrie*>(erste);
    liste->FuegeHinzu<Geometrie*>(b.release());

    Halter<GeoVolumen> v(GeoVolumen::Erzeuge(*liste));
    EXPECT_EQ(GeometrieZugriff::AnzahlKomponenten(*v), 2u);

    // The temporary surface ends with this statement; false requests copies, which is what makes
    // that possible.
    Halter<GeoVolumen> w(GeoVolumen::Erzeuge(*Flaeche(kMitLoch), false));
    ASSERT_EQ(GeometrieZugriff::AnzahlKomponenten(*w), 2u);
    // Setze replaces the content. The component count is 2 before and after, so the points prove
    // it: two triangles have 4 + 4 = 8, while the former rings had 9.
    w->Setze(*liste);
    EXPECT_EQ(GeometrieZugriff::AnzahlKomponenten(*w), 2u);
    EXPECT_EQ(w->GibAnzahlPunkte(), 8u);
    // FuegeHinzu keeps what is there and adds two more, which makes four.
    w->FuegeHinzu(*liste);
    EXPECT_EQ(GeometrieZugriff::AnzahlKomponenten(*w), 4u);

    Halter<AnyType> einzeln(AnyType::Erzeuge());
    einzeln->FuegeHinzu<GeoFlaeche*>(erste); // held by the list: a copy of its own
    ASSERT_EQ(einzeln->GibTyp(), typ_flaeche);
    // A value that holds a single surface works like a list of one and again replaces all four
    // components.
    w->Setze(*einzeln);
    EXPECT_EQ(GeometrieZugriff::AnzahlKomponenten(*w), 1u);
}

TEST(GeoVolumen_Aufbau, ValueWithoutSurfacesIsRefusedAndChangesNothing)
{
    // Two kinds of unsuitable value are tried: a list that holds a geometry of the wrong type, and
    // a plain number.
    Halter<Geometrie> linie = AusWkt(geo_linie, "LINESTRING (0 0,1 1)");
    Halter<AnyType> wert(AnyType::Erzeuge(true));
    wert->FuegeHinzu<Geometrie*>(linie.release());
    Halter<AnyType> zahl(AnyType::Erzeuge<int>(5));

    ErwarteAusnahme<NichtImplementiert>(
        [&] { Halter<GeoVolumen> v(GeoVolumen::Erzeuge(*wert)); }, 0xA0490006u, mt_fehler,
        "Methode \"Erzeuge\" kann nur Objekte vom Typ GeoFlaeche verarbeiten.");
    ErwarteAusnahme<NichtImplementiert>(
        [&] { Halter<GeoVolumen> v(GeoVolumen::Erzeuge(*zahl)); }, 0xA0490006u, mt_fehler,
        "Methode \"Erzeuge\" kann nur Objekte vom Typ GeoFlaeche verarbeiten.");
    Halter<GeoVolumen> v(GeoVolumen::Erzeuge(*Flaeche(kDreieck), false));
    // The values must be checked before the old content is given up. The single component counted
    // at the end shows that neither Setze nor FuegeHinzu touched the volume.
    ErwarteAusnahme<NichtImplementiert>(
        [&] { v->Setze(*wert); }, 0xA0490006u, mt_fehler,
        "Methode \"GeoVolumen::Setze\" kann nur Objekte vom Typ GeoFlaeche verarbeiten.");
    ErwarteAusnahme<NichtImplementiert>(
        [&] { v->FuegeHinzu(*wert); }, 0xA0490006u, mt_fehler,
        "Methode \"GeoVolumen::FuegeHinzu\" kann nur Objekte vom Typ GeoFlaeche verarbeiten.");
    EXPECT_EQ(GeometrieZugriff::AnzahlKomponenten(*v), 1u);
}

TEST(GeoVolumen_Systeme, DifferentSurfaceSystemsStayMixed)
{
    Halter<GeoVolumen> v(GeoVolumen::Erzeuge());
    v->FuegeHinzu(*Flaeche(kDreieck, 25832));
    EXPECT_EQ(v->GibKoordRefSys(false), Krs(25832));
    // A second system makes the common one undefined instead of being refused.
    v->FuegeHinzu(*Flaeche(kDreieck, 25833));
    EXPECT_EQ(v->GibKoordRefSys(false), krs_undefiniert);
    // The third surface agrees with the first, yet the volume stays undefined. Undefined after a
    // conflict must not be taken for "not set yet", or the volume would claim a system that one of
    // its faces does not have.
    v->FuegeHinzu(*Flaeche(kDreieck, 25832));
    EXPECT_EQ(v->GibKoordRefSys(false), krs_undefiniert);
}

TEST(GeoVolumen_Systeme, RefusedLineLeavesTheVolumeAsItWas)
{
    Halter<GeoVolumen> v(GeoVolumen::Erzeuge(*Flaeche(kDreieck, 25832), false));
    // The line has another system than the volume on purpose. If the systems were compared before
    // the type is checked, the refused call would still leave the volume undefined.
    Halter<Geometrie> linie = AusWkt(geo_linie, "LINESTRING (0 0,1 1)", lt_gerade, 25833);
    ErwarteAusnahme<NichtImplementiert>([&] { v->HaengeAn(*linie, false, false); }, 0xA0490006u, mt_fehler,
                                        "Methode \"HaengeAn\" kann nur Flächen bei GeoVolumen verarbeiten.");
    EXPECT_EQ(v->GibKoordRefSys(false), Krs(25832));
    EXPECT_EQ(GeometrieZugriff::AnzahlKomponenten(*v), 1u);
}

TEST(GeoVolumen_Fehler, RefusesWhatAVolumeCannotDo)
{
    Halter<GeoVolumen> v(GeoVolumen::Erzeuge(*Flaeche(kDreieck), false));
    struct Fall {
        // The calls are wrapped so that one loop can check operations with different result types.
        std::function<void()> aufruf;
        char const* meldung;
    };
    Fall const faelle[] = {
        {[&] { v->Wandle2D(); }, "Methode \"Wandle2D\" ist für GeoVolumen nicht verfügbar."},
        {[&] { v->GibLaenge(); }, "Methode \"GibLaenge\" wurde nicht implementiert."},
        {[&] { v->GibAnfangsPunkt(); }, "Methode \"GibAnfangsPunkt\" wurde nicht implementiert."},
        {[&] { v->GibEndPunkt(); }, "Methode \"GibEndPunkt\" wurde nicht implementiert."},
    };
    for (auto const& f : faelle)
        ErwarteAusnahme<NichtImplementiert>(f.aufruf, 0xA0490006u, mt_fehler, f.meldung);
}

// ------------------------------------------------------------ WKT

// Every face a polygon of a polyhedral surface, which reads back as the same
// faces; a face without heights among faces with them has "no height". The
// stores' linear text is what it always was.
TEST(GeoVolumen_Wkt, FacesAreThePolygonsOfAPolyhedralSurfaceThatReadsBack)
{
    // The first face has no heights and the second has some. WKT allows only one dimension for the
    // whole text, so the first is filled up with -99999.
    Halter<GeoVolumen> v(GeoVolumen::Erzeuge(*Flaeche(kDreieck), false));
    v->FuegeHinzu(*Flaeche("POLYGON Z ((0 0 1,1 0 2,1 1 3,0 0 1))"));
    std::string const wkt = v->GibWKT().AlsString();
    EXPECT_EQ(wkt,
              "POLYHEDRALSURFACE Z (((0 0 -99999,1 0 -99999,1 1 -99999,0 0 -99999)),"
              "((0 0 1,1 0 2,1 1 3,0 0 1)))");
    // The linear text stays empty for these two faces, although the WKT has content. The two
    // methods are not interchangeable.
    EXPECT_EQ(v->GibLinearesWKT().AlsString(), "");

    Halter<Geometrie> gelesen = AusWkt(geo_volumen, wkt.c_str());
    ASSERT_EQ(GeometrieZugriff::AnzahlKomponenten(*gelesen), 2u);
    // Read from text, the faces are stored as surfaces, whereas a copied surface arrives as lines.
    // The written text is the same in both cases.
    EXPECT_EQ(GeometrieZugriff::Komponente(*gelesen, 0)->GibKlassenname().AlsString(), "GeoFlaeche");
    EXPECT_EQ(gelesen->GibKoordRefSys(false), Krs(25832));
    EXPECT_EQ(gelesen->GibWKT().AlsString(), wkt);
    // Both count 4 + 4 = 8 points, so the two ways of storing the faces must not affect the count.
    EXPECT_EQ(gelesen->GibAnzahlPunkte(), v->GibAnzahlPunkte());

    // A face with a hole arrives by copy as its two rings, each a face.
    Halter<GeoVolumen> loch(GeoVolumen::Erzeuge(*Flaeche(kMitLoch), false));
    // Once split, the hole is no longer marked as one: each ring has its own pair of brackets and
    // is a separate polygon.
    EXPECT_EQ(loch->GibWKT().AlsString(),
              "POLYHEDRALSURFACE (((0 0,10 0,10 10,0 10,0 0)),((2 2,4 2,4 4,2 2)))");
    // A bound face with its hole stays one face.
    auto f = Flaeche(kMitLoch);
    // Bound instead of copied, the surface keeps its rings together, and the hole is written
    // inside the same polygon.
    Halter<GeoVolumen> gebunden(GeoVolumen::Erzeuge(*f, true));
    EXPECT_EQ(gebunden->GibWKT().AlsString(),
              "POLYHEDRALSURFACE (((0 0,10 0,10 10,0 10,0 0),(2 2,4 2,4 4,2 2)))");
}

TEST(GeoVolumen_Wkt, AFaceWithAnArcIsRefusedWhereItWouldBeWritten)
{
    // The ring consists of an arc from (0 0) over (2 2) to (4 0) and a straight line back to the
    // start.
    auto bogen = Flaeche("CURVEPOLYGON (COMPOUNDCURVE (CIRCULARSTRING (0 0,2 2,4 0),(4 0,0 0)))");
    // The surface is bound so that it reaches the volume undivided, with its arc.
    Halter<GeoVolumen> v(GeoVolumen::Erzeuge(*bogen, true));
    ErwarteAusnahme<NichtImplementiert>(
        [&] { v->GibWKT(); }, 0xA0490006u, mt_fehler,
        "Methode \"GibWKT\" kann keine Volumen mit Kreisbögen verarbeiten: WKT "
        "kennt nur Seitenflächen aus Polygonen.");
    // The stores' linear text is what it always was: the only face's densified area.
    EXPECT_EQ(v->GibLinearesWKT(), bogen->GibLinearesWKT());
}

TEST(GeoVolumen_Wkt, ATextOfAnotherKindIsRefusedAndLeavesTheVolumeEmpty)
{
    Halter<GeoVolumen> v(GeoVolumen::Erzeuge(*Flaeche(kDreieck), false));
    // The volume is filled beforehand to show that a failed SetzeWKT clears it. That differs from
    // Setze with an unsuitable value, which keeps the old content.
    ErwarteAusnahme<FehlerLesen>([&] { v->SetzeWKT(Text("POINT (1 2)")); }, 0xA0499010u,
                                 "WKT-Wandlung liefert keine Volumen-Geometrie für POINT (1 2)");
    EXPECT_TRUE(v->IstLeer());

    // Created only after the failed call, so that the single entry counted below belongs to the
    // empty text.
    Mitschrift mitschrift;
    // An empty text of the right kind leads to a logged warning and an empty volume, not to an
    // exception.
    v->SetzeWKT(Text("POLYHEDRALSURFACE EMPTY"));
    EXPECT_TRUE(v->IstLeer());
    ASSERT_EQ(mitschrift.m_vEintraege.size(), 1u);
    EXPECT_EQ(mitschrift.m_vEintraege[0].typ, mt_warnung);
    EXPECT_EQ(mitschrift.m_vEintraege[0].text,
              "WKT-Wandlung liefert leere Volumen-Geometrie für \nPOLYHEDRALSURFACE EMPTY");
}

TEST(GeoVolumen_Kopie, CopyHoldsCopiesOfTheRings)
{
    Halter<GeoVolumen> v(GeoVolumen::Erzeuge(*Flaeche(kMitLoch), false));
    Geometrie::Kopiertabelle tabelle;
    Halter<Geometrie> kopie(v->Kopiere(&tabelle));
    EXPECT_EQ(kopie->GibKlassenname().AlsString(), "GeoVolumen");
    // The volume enters itself in the table under its own address, so the copy can be found from
    // the source.
    EXPECT_EQ(tabelle.at(v.get()), kopie.get());
    ASSERT_EQ(GeometrieZugriff::AnzahlKomponenten(*kopie), 2u);
    // Different addresses show that the copy has rings of its own; shared ones would end with
    // whichever volume is destroyed first.
    EXPECT_NE(GeometrieZugriff::Komponente(*kopie, 0), GeometrieZugriff::Komponente(*v, 0));
    EXPECT_EQ(kopie->GibAnzahlPunkte(), v->GibAnzahlPunkte());
    // The total includes the volume object itself and must therefore exceed the secondary part.
    EXPECT_GT(v->GibSpeicherplatz(), v->GibSekundaerSpeicherplatz());
}

} // namespace
} // namespace VerdilTest
