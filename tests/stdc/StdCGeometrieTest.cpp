// Geometry through the C functions: every kind made from WKT or piece by piece,
// read as text and WKT, copied and transformed into new geometries; points,
// paths, lines, arcs, splines, areas, volumes and rectangles with their
// builders and their refusals; and the geometry an enumerator hands out, which
// it lends.

#include "Fehlercodes.h"
#include "StdCProbe.h"

#include "Enumerator.h"
#include "GeoKreisbogen.h"
#include "GeoPunkt.h"
#include "Geometrie.h"
#include "GeometrieEnumerator.h"
#include "platform/LebendeObjekte.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using Verdil::Plattform::LebendeObjekte;

// Inside the probe's namespace, whose helpers come before the kernel's names
// that other tests of a unity batch bring in.
namespace StdCProbe {
namespace {

// The refusal codes have their top bit set and do not fit a signed 32-bit number, so they are kept
// and compared as uint32_t.
constexpr uint32_t kNichtImplementiert = 0xA0490006u;
constexpr uint32_t kKoordinatensystem = 0xA0490102u;
constexpr int32_t kGaussKrueger3 = 31467;
constexpr int32_t kUtm32 = 25832;

// Each test gets a fresh fixture. The helpers record a failed call with EXPECT and go on, because
// ASSERT returns without a value and cannot stand in a function that has to return one.
class StdCGeometrie : public ::testing::Test {
protected:
    // f is a C getter of this shape, so class name, text and WKT go through one helper. A getter
    // that fails marks the test as failed at this call, and the caller still gets a string to
    // compare.
    std::string Text(int32_t (*f)(void*, CText**, void**), void* g)
    {
        CText* t = nullptr;
        EXPECT_TRUE(Gelingt(f(g, &t, exc), exc));
        return Zeichen(t);
    }
    int32_t Zahl(int32_t (*f)(void*, int32_t*, void**), void* g)
    {
        // Starting at -1 tells a getter that reports success without writing from one that answers
        // 0, which is an expected height system in these tests.
        int32_t wert = -1;
        EXPECT_TRUE(Gelingt(f(g, &wert, exc), exc));
        return wert;
    }
    // A new point at (x, y) and height 0 in Gauss-Krüger zone 3.
    Griff Punkt(double x, double y)
    {
        Griff k, p;
        // The height is given as 0, not left out, so these points and the lines built from them
        // show a third number in WKT, as in "LINESTRING (10 10 0)".
        EXPECT_TRUE(Gelingt(Koordinate_Erzeuge_3(&k, exc, x, y, 0.0f, kGaussKrueger3), exc));
        EXPECT_TRUE(Gelingt(GeoPunkt_Erzeuge_1(&p, exc, k), exc));
        return p;
    }
    // A list value of the geometries.
    // A list of copies of the host's geometries: a geometry handed to a value
    // becomes the value's, and these stay the host's to use again and free.
    Griff Wert(std::vector<void*> const& geometrien)
    {
        Griff w;
        EXPECT_TRUE(Gelingt(AnyType_Erzeuge_1(&w, exc, 1), exc));
        for (void* g : geometrien) {
            void* kopie = nullptr;
            // The copy stays a raw pointer and gets no Griff: the next call hands it to the list,
            // and a second owner here would free it again.
            EXPECT_TRUE(Gelingt(Geometrie_Kopiere(g, &kopie, exc), exc));
            EXPECT_TRUE(Gelingt(AnyType_FuegeHinzu_Geometrie(w, exc, kopie), exc));
        }
        return w;
    }
    // The geometries of a list, lent by it.
    std::vector<void*> Elemente(void* wert)
    {
        uint32_t anzahl = 0;
        EXPECT_TRUE(Gelingt(AnyType_GibAnzahl(wert, &anzahl, exc), exc));
        // The vector gets its full size before the loop, so &elemente[i] is a stable slot for each
        // call to fill. A slot whose call failed stays null. The pointers are valid as long as the
        // list keeps its geometries.
        std::vector<void*> elemente(anzahl);
        for (uint32_t i = 0; i < anzahl; ++i)
            EXPECT_TRUE(Gelingt(AnyType_GibBei_Geometrie(wert, &elemente[i], exc, i), exc));
        return elemente;
    }
    // The C call stands in the argument, as in Antwort(GeoPfad_IstGeschlossen(pfad, &antwort,
    // exc)). It therefore runs before this body and has already written the member by the time it
    // is returned. Passing the address of another variable would return an old answer.
    uint8_t Antwort(int32_t rc)
    {
        EXPECT_TRUE(Gelingt(rc, exc));
        return antwort;
    }

    // The one error slot of a test: it is passed to the C calls and then to Gelingt or Scheitert,
    // which judge the call together with its return code.
    Exc exc;
    // Neither 0 nor 1, so a first answer that was not written cannot pass for a yes or a no.
    uint8_t antwort = 0xA5;
};

TEST_F(StdCGeometrie, EveryKindFromWktIsReadAsTextCopiedAndTransformed)
{
    // geotyp and linientyp go into the factory, klasse is the class name expected back. The two
    // rows without WKT make empty geometries: their WKT is not compared, and their transformation
    // is expected to fail.
    struct Fall {
        int32_t geotyp, linientyp;
        char const* wkt;
        char const* klasse;
        bool transformierbar;
    } const faelle[] = {
        {1, 0, "POINT (3500000 5800000 10)", "GeoPunkt", true},
        {2, 0, "LINESTRING (3500000 5800000,3500100 5800000)", "GeoLinie", true},
        {2, 3, "LINESTRING (3500000 5800000,3500100 5800000)", "GeoLinie", true},
        {2, 4, "LINESTRING (3500000 5800000,3500010 5800010,3500020 5800000)", "GeoSpline", true},
        {3, 0, "POLYGON ((3500000 5800000,3500100 5800000,3500100 5800100,3500000 5800000))", "GeoFlaeche", true},
        {4, 0, "", "GeoRechteck", false},
        {5, 0, "", "GeoVolumen", false},
    };
    for (Fall const& f : faelle) {
        // Names the row in a failure message, since all rows run through the same lines.
        SCOPED_TRACE(f.klasse);
        Griff g;
        TextArg wkt(f.wkt);
        ASSERT_TRUE(Gelingt(Geometrie_Erzeuge_1(&g, exc, f.geotyp, kGaussKrueger3, wkt, f.linientyp), exc));
        EXPECT_EQ(Text(VerdilObjekt_GibKlassenname, g), f.klasse);
        EXPECT_EQ(Zahl(Geometrie_GibGeometrietyp, g), f.geotyp);
        EXPECT_EQ(Zahl(Geometrie_GibKoordRefSys_0, g), kGaussKrueger3);
        EXPECT_EQ(Zahl(Geometrie_GibHoehensystem_0, g), 0);
        std::string const text = Text(Geometrie_GibText, g);
        // rfind with start 0 can match at the very beginning or not at all, so this checks that
        // the text starts with the class name without scanning the rest.
        EXPECT_EQ(text.rfind(f.klasse, 0), 0u) << text;
        bool const spline = f.linientyp == 4;
        // The WKT must come back character for character as it went in. The comparison is left out
        // for rows that gave no WKT and for the spline, whose refusal is checked next.
        if (*f.wkt != '\0' && !spline) {
            EXPECT_EQ(Text(Geometrie_GibWKT, g), f.wkt);
        }
        if (spline) {
            // WKT has no spline: the text is refused, not its densified line handed out.
            CText* t = nullptr;
            EXPECT_EQ(Scheitert(Geometrie_GibWKT(g, &t, exc), exc).code, kNichtImplementiert);
            EXPECT_EQ(t, nullptr);
        }
        // A copy is a new geometry of the same class and shape.
        Griff kopie;
        ASSERT_TRUE(Gelingt(Geometrie_Kopiere(g, &kopie, exc), exc));
        EXPECT_NE(kopie.get(), g.get());
        EXPECT_EQ(Text(Geometrie_GibText, kopie), text);
        // A transformation makes a new geometry and leaves this one.
        void* neu = reinterpret_cast<void*>(0x77);
        // The return code is kept, because whether success or refusal is right depends on the row.
        int32_t const rc = Geometrie_Transformiere(g, &neu, exc, kUtm32);
        if (f.transformierbar) {
            ASSERT_TRUE(Gelingt(rc, exc));
            // Takes over the new geometry so that it is freed at the end of the block, even if a
            // later check fails; neu remains usable for reading until then.
            Griff halter(neu);
            EXPECT_EQ(Zahl(Geometrie_GibKoordRefSys_0, neu), kUtm32);
            // A spline refuses WKT, so its text is compared instead. Old and new geometry are read
            // with the same function, so a difference comes from the coordinates or the system and
            // not from the format.
            auto form = spline ? Geometrie_GibText : Geometrie_GibWKT;
            EXPECT_NE(Text(form, neu), Text(form, g));
        } else {
            EXPECT_EQ(Scheitert(rc, exc).code, kKoordinatensystem);
            EXPECT_EQ(neu, reinterpret_cast<void*>(0x77));
        }
        EXPECT_EQ(Zahl(Geometrie_GibKoordRefSys_0, g), kGaussKrueger3);
        EXPECT_EQ(Text(Geometrie_GibText, g), text);
    }
}

TEST_F(StdCGeometrie, TheFactoryPicksTheClassAndTheSystemsAndRefusesNoKind)
{
    // With kind 2 the line type picks the class: 2 gives an arc, 4 a spline, and 0, 1 and 3 the
    // plain line.
    struct Fall {
        int32_t linientyp;
        char const* klasse;
    } const linien[] = {{0, "GeoLinie"}, {1, "GeoLinie"}, {2, "GeoKreisbogen"}, {3, "GeoLinie"}, {4, "GeoSpline"}};
    TextArg leer("");
    for (Fall const& f : linien) {
        Griff g;
        ASSERT_TRUE(Gelingt(Geometrie_Erzeuge_1(&g, exc, 2, 0, leer, f.linientyp), exc));
        EXPECT_EQ(Text(VerdilObjekt_GibKlassenname, g), f.klasse) << f.linientyp;
        EXPECT_EQ(Zahl(Geometrie_GibGeometrietyp, g), 2);
    }
    // 0 and 6 lie just outside the kinds 1 to 5. The call succeeds and stores null, so a host has
    // to check the pointer as well as the return code. Starting from 0x77 proves that the null was
    // written.
    for (int32_t art : {0, 6, -1}) {
        void* g = reinterpret_cast<void*>(0x77);
        ASSERT_TRUE(Gelingt(Geometrie_Erzeuge_0(&g, exc, art, kGaussKrueger3, leer), exc));
        EXPECT_EQ(g, nullptr) << art;
    }
    // The height system, and the flag that gives the other system.
    Griff g;
    ASSERT_TRUE(Gelingt(Geometrie_Erzeuge_3(&g, exc, 1, kGaussKrueger3, 160, leer, 0), exc));
    EXPECT_EQ(Zahl(Geometrie_GibHoehensystem_0, g), 160);
    // With the flag at 1 the two getters swap their answers: the one for the coordinate system
    // gives 160, the one for the height system gives 31467.
    int32_t system = 0;
    ASSERT_TRUE(Gelingt(Geometrie_GibKoordRefSys_1(g, &system, exc, 1), exc));
    EXPECT_EQ(system, 160);
    // 0x100 is not zero as a whole number, yet it is expected to count as unset and give 31467.
    // Its low byte is zero, so a test of the full int32_t against zero would answer 160 here.
    ASSERT_TRUE(Gelingt(Geometrie_GibKoordRefSys_1(g, &system, exc, 0x100), exc));
    EXPECT_EQ(system, kGaussKrueger3);
    ASSERT_TRUE(Gelingt(Geometrie_GibHoehensystem_1(g, &system, exc, 1), exc));
    EXPECT_EQ(system, kGaussKrueger3);
    Griff ohne;
    ASSERT_TRUE(Gelingt(Geometrie_Erzeuge_2(&ohne, exc, 1, kGaussKrueger3, 0, leer), exc));
    EXPECT_EQ(Zahl(Geometrie_GibHoehensystem_0, ohne), 0);
}

TEST_F(StdCGeometrie, APointsCoordinatesAndTheEmptyPoint)
{
    Griff k, p;
    // The fractions .5, .25 and 12.5 are exact in binary, in double as well as in float, so the
    // values read back can be compared with EXPECT_EQ and need no tolerance.
    ASSERT_TRUE(Gelingt(Koordinate_Erzeuge_3(&k, exc, 3500000.5, 5800000.25, 12.5f, kGaussKrueger3), exc));
    ASSERT_TRUE(Gelingt(GeoPunkt_Erzeuge_1(&p, exc, k), exc));
    double wert = 0;
    float hoehe = 0;
    ASSERT_TRUE(Gelingt(GeoPunkt_X_0(p, &wert, exc), exc));
    EXPECT_EQ(wert, 3500000.5);
    ASSERT_TRUE(Gelingt(GeoPunkt_Y_0(p, &wert, exc), exc));
    EXPECT_EQ(wert, 5800000.25);
    ASSERT_TRUE(Gelingt(GeoPunkt_Z_0(p, &hoehe, exc), exc));
    EXPECT_EQ(hoehe, 12.5f);
    Griff ohneHoehe, flach;
    // A coordinate made without a height yields a point whose Z reads -99999, and reading it is no
    // error. This differs from the empty point below, where the read itself is refused.
    ASSERT_TRUE(Gelingt(Koordinate_Erzeuge_2(&ohneHoehe, exc, 1.0, 2.0, kGaussKrueger3), exc));
    ASSERT_TRUE(Gelingt(GeoPunkt_Erzeuge_1(&flach, exc, ohneHoehe), exc));
    ASSERT_TRUE(Gelingt(GeoPunkt_Z_0(flach, &hoehe, exc), exc));
    EXPECT_EQ(hoehe, -99999.0f);
    // Setze overwrites both the position and the missing height of the existing point: X goes from
    // 1.0 to 3500000.5.
    ASSERT_TRUE(Gelingt(GeoPunkt_Setze(flach, exc, k), exc));
    ASSERT_TRUE(Gelingt(GeoPunkt_X_0(flach, &wert, exc), exc));
    EXPECT_EQ(wert, 3500000.5);
    // An empty point has no coordinates: the value stays as it was.
    Griff leer;
    ASSERT_TRUE(Gelingt(GeoPunkt_Erzeuge_0(&leer, exc), exc));
    for (auto lies : {GeoPunkt_X_0, GeoPunkt_Y_0}) {
        // Set again before each getter, so a value written by the first one cannot hide behind the
        // second.
        wert = 77.0;
        Fehler const fehler = Scheitert(lies(leer, &wert, exc), exc);
        EXPECT_EQ(fehler.code, 0xA0490009u);
        EXPECT_EQ(fehler.meldung, "Geometrie ist leer.");
        EXPECT_EQ(wert, 77.0);
    }
    // Z is read as a float and has another signature than X and Y, so it cannot join the loop
    // above.
    hoehe = 77.0f;
    EXPECT_EQ(Scheitert(GeoPunkt_Z_0(leer, &hoehe, exc), exc).code, 0xA0490009u);
    EXPECT_EQ(hoehe, 77.0f);
    // Without heights.
    Griff zweiD;
    // The flattened point is a separate geometry: it loses the 12.5, while p still shows it in the
    // line after.
    ASSERT_TRUE(Gelingt(Geometrie_Wandle2D(p, &zweiD, exc), exc));
    EXPECT_EQ(Text(Geometrie_GibWKT, zweiD), "POINT (3500000.5 5800000.25)");
    EXPECT_EQ(Text(Geometrie_GibWKT, p), "POINT (3500000.5 5800000.25 12.5)");
}

TEST_F(StdCGeometrie, LinesArcsAndSplinesAreBuiltFromPointsAndValues)
{
    Griff a = Punkt(0.0, 0.0), b = Punkt(10.0, 10.0), c = Punkt(20.0, 0.0);
    // A line grows point by point; Setze starts it again.
    Griff linie;
    ASSERT_TRUE(Gelingt(GeoLinie_Erzeuge_1(&linie, exc, a), exc));
    ASSERT_TRUE(Gelingt(GeoLinie_FuegeHinzu_0(linie, exc, b), exc));
    ASSERT_TRUE(Gelingt(GeoLinie_FuegeHinzu_0(linie, exc, c), exc));
    EXPECT_EQ(Text(Geometrie_GibWKT, linie), "LINESTRING (0 0 0,10 10 0,20 0 0)");
    ASSERT_TRUE(Gelingt(GeoLinie_Setze_0(linie, exc, b), exc));
    EXPECT_EQ(Text(Geometrie_GibWKT, linie), "LINESTRING (10 10 0)");
    Griff drei = Wert({a.get(), b.get(), c.get()});
    // The single point (10 10 0) left by the last Setze must be gone, so the three points and the
    // one added next make four, not five.
    ASSERT_TRUE(Gelingt(GeoLinie_Setze_1(linie, exc, drei), exc));
    // The temporary list lives until the end of the full expression, so its handle is valid
    // throughout the call. Keeping the raw pointer for a later statement would leave it dangling.
    ASSERT_TRUE(Gelingt(GeoLinie_FuegeHinzu_1(linie, exc, Wert({a.get()}).get()), exc));
    EXPECT_EQ(Text(Geometrie_GibWKT, linie), "LINESTRING (0 0 0,10 10 0,20 0 0,0 0 0)");
    Griff ausWert;
    ASSERT_TRUE(Gelingt(GeoLinie_Erzeuge_2(&ausWert, exc, drei), exc));
    EXPECT_EQ(Text(Geometrie_GibWKT, ausWert), "LINESTRING (0 0 0,10 10 0,20 0 0)");
    double laenge = 0;
    ASSERT_TRUE(Gelingt(Geometrie_GibLaenge(ausWert, &laenge, exc), exc));
    // Both pieces run 10 across and 10 up or down, so each is the root of 200, about 14.1421356.
    // The tolerance covers the digits cut off in that constant.
    EXPECT_NEAR(laenge, 2 * 14.1421356, 1e-6);
    // Points and lines mixed, or other values, are refused.
    Griff gemischt = Wert({a.get(), ausWert.get()});
    Fehler fehler = Scheitert(GeoLinie_Setze_1(linie, exc, gemischt), exc);
    EXPECT_EQ(fehler.code, kNichtImplementiert);
    EXPECT_EQ(fehler.meldung, "Methode \"GeoLinie::Setze\" kann nur Objekte einer Sorte verarbeiten.");
    Griff zahlen;
    // A list of numbers holds no geometry at all and is refused with the same code as the mixed
    // one.
    ASSERT_TRUE(Gelingt(AnyType_Erzeuge_int_1(&zahlen, exc, 1, 1), exc));
    fehler = Scheitert(GeoLinie_FuegeHinzu_1(linie, exc, zahlen), exc);
    EXPECT_EQ(fehler.code, kNichtImplementiert);

    // An arc takes exactly three points, the third its centre.
    Griff zwei = Wert({a.get(), c.get()});
    void* keiner = reinterpret_cast<void*>(0x77);
    fehler = Scheitert(GeoKreisbogen_Erzeuge_1(&keiner, exc, zwei), exc);
    EXPECT_EQ(fehler.meldung, "Methode \"Erzeuge\" muss mit drei Objekten vom Typ GeoPunkt aufgerufen werden.");
    EXPECT_EQ(keiner, reinterpret_cast<void*>(0x77));
    Griff bogen;
    Griff mitte = Punkt(10.0, 0.0);
    // The order counts: start (0, 0), end (20, 0), then the centre (10, 0), which is 10 away from
    // both.
    Griff bogenpunkte = Wert({a.get(), c.get(), mitte.get()});
    ASSERT_TRUE(Gelingt(GeoKreisbogen_Erzeuge_1(&bogen, exc, bogenpunkte), exc));
    // A void pointer cannot be cast dynamically. It first goes back to VerdilObjekt, the base the
    // handles stand for, and from there the dynamic cast checks that the object really is an arc.
    auto* kern = dynamic_cast<Verdil::GeoKreisbogen*>(static_cast<Verdil::VerdilObjekt*>(bogen.get()));
    ASSERT_NE(kern, nullptr);
    EXPECT_EQ(kern->GibZentrum().X(), 10.0);
    EXPECT_EQ(kern->GibZentrum().Y(), 0.0);
    // The same two points are refused here too, and the message names the called method, "Setze"
    // instead of "Erzeuge".
    fehler = Scheitert(GeoKreisbogen_Setze(bogen, exc, zwei), exc);
    EXPECT_EQ(fehler.meldung, "Methode \"Setze\" muss mit drei Objekten vom Typ GeoPunkt aufgerufen werden.");
    ASSERT_TRUE(Gelingt(GeoKreisbogen_Setze(bogen, exc, bogenpunkte), exc));
    // An arc is a line for the line functions and for interpolation.
    Griff interpoliert;
    ASSERT_TRUE(Gelingt(Geometrie_Interpoliere(bogen, &interpoliert, exc, 1.0), exc));
    EXPECT_EQ(Text(VerdilObjekt_GibKlassenname, interpoliert), "GeoLinie");
    void* nichts = reinterpret_cast<void*>(0x77);
    fehler = Scheitert(Geometrie_Interpoliere(a, &nichts, exc, 1.0), exc);
    EXPECT_EQ(fehler.code, kNichtImplementiert);
    EXPECT_EQ(fehler.meldung, "Methode \"Interpoliere\" kann nur Linien verarbeiten.");

    // A spline through points, grown and started again.
    Griff spline;
    ASSERT_TRUE(Gelingt(GeoSpline_Erzeuge_1(&spline, exc, a), exc));
    ASSERT_TRUE(Gelingt(GeoSpline_FuegeHinzu_0(spline, exc, b), exc));
    ASSERT_TRUE(Gelingt(GeoSpline_FuegeHinzu_1(spline, exc, Wert({c.get()}).get()), exc));
    Griff durch;
    ASSERT_TRUE(Gelingt(GeoSpline_Erzeuge_2(&durch, exc, drei), exc));
    // One spline grew by a point, a point and a list, the other took all three points at once;
    // equal texts show that the way of building leaves no trace.
    EXPECT_EQ(Text(Geometrie_GibText, spline), Text(Geometrie_GibText, durch));
    // Puts a point in first, so that Setze_1 has something to discard. Had it appended instead,
    // the first point would appear twice and the texts would differ.
    ASSERT_TRUE(Gelingt(GeoSpline_Setze_0(spline, exc, a), exc));
    ASSERT_TRUE(Gelingt(GeoSpline_Setze_1(spline, exc, drei), exc));
    EXPECT_EQ(Text(Geometrie_GibText, spline), Text(Geometrie_GibText, durch));
    Griff leererSpline;
    ASSERT_TRUE(Gelingt(GeoSpline_Erzeuge_0(&leererSpline, exc), exc));
    Griff leererBogen;
    ASSERT_TRUE(Gelingt(GeoKreisbogen_Erzeuge_0(&leererBogen, exc), exc));

    // Closed or not, every path answers alike.
    Griff neueLinie;
    ASSERT_TRUE(Gelingt(GeoLinie_Erzeuge_0(&neueLinie, exc), exc));
    // All three paths are empty: each starts open and can be closed without having a point. The
    // Griffs keep ownership; the loop uses their raw pointers.
    for (void* pfad : {neueLinie.get(), leererBogen.get(), leererSpline.get()}) {
        EXPECT_EQ(Antwort(GeoPfad_IstGeschlossen(pfad, &antwort, exc)), 0);
        ASSERT_TRUE(Gelingt(GeoPfad_Schliesse(pfad, exc), exc));
        EXPECT_EQ(Antwort(GeoPfad_IstGeschlossen(pfad, &antwort, exc)), 1);
    }
    ASSERT_TRUE(Gelingt(GeoPfad_Wandele(linie, exc), exc));
    EXPECT_EQ(Antwort(GeoPfad_IstGeschlossen(linie, &antwort, exc)), 1);
}

TEST_F(StdCGeometrie, AreasVolumesAndRectangles)
{
    Griff a = Punkt(0.0, 0.0), b = Punkt(10.0, 0.0), c = Punkt(10.0, 10.0);
    Griff ring;
    // The first point is listed again as the last. The same handle may appear twice because the
    // list gets a copy for each entry.
    Griff punkte = Wert({a.get(), b.get(), c.get(), a.get()});
    ASSERT_TRUE(Gelingt(GeoLinie_Erzeuge_2(&ring, exc, punkte), exc));
    // The ring already ends on its first point, and closing it adds no further one: the polygon
    // below has four points, not five.
    ASSERT_TRUE(Gelingt(GeoPfad_Schliesse(ring, exc), exc));
    Griff flaeche, leer;
    ASSERT_TRUE(Gelingt(GeoFlaeche_Erzeuge_1(&flaeche, exc, ring), exc));
    EXPECT_EQ(Text(Geometrie_GibWKT, flaeche), "POLYGON ((0 0 0,10 0 0,10 10 0,0 0 0))");
    ASSERT_TRUE(Gelingt(GeoFlaeche_Erzeuge_0(&leer, exc), exc));
    // From here on leer is no longer empty. It holds the same ring as flaeche and serves as the
    // second area of the volumes below.
    ASSERT_TRUE(Gelingt(GeoFlaeche_FuegeHinzu(leer, exc, ring), exc));
    EXPECT_EQ(Text(Geometrie_GibWKT, leer), Text(Geometrie_GibWKT, flaeche));
    EXPECT_EQ(Zahl(Geometrie_GibGeometrietyp, leer), 3);

    // A volume of areas, one at a time or from a value.
    Griff volumen, ausWert, zuerstLeer;
    ASSERT_TRUE(Gelingt(GeoVolumen_Erzeuge_1(&volumen, exc, flaeche), exc));
    ASSERT_TRUE(Gelingt(GeoVolumen_FuegeHinzu_0(volumen, exc, leer), exc));
    Griff flaechen = Wert({flaeche.get(), leer.get()});
    ASSERT_TRUE(Gelingt(GeoVolumen_Erzeuge_2(&ausWert, exc, flaechen), exc));
    EXPECT_EQ(Text(Geometrie_GibText, ausWert), Text(Geometrie_GibText, volumen));
    ASSERT_TRUE(Gelingt(GeoVolumen_Erzeuge_0(&zuerstLeer, exc), exc));
    ASSERT_TRUE(Gelingt(GeoVolumen_FuegeHinzu_1(zuerstLeer, exc, flaechen), exc));
    EXPECT_EQ(Text(Geometrie_GibText, zuerstLeer), Text(Geometrie_GibText, volumen));
    // Leaves one area in the volume, which Setze_1 must replace. If it appended, there would be
    // three areas and the text would not match the volume of two.
    ASSERT_TRUE(Gelingt(GeoVolumen_Setze_0(zuerstLeer, exc, flaeche), exc));
    ASSERT_TRUE(Gelingt(GeoVolumen_Setze_1(zuerstLeer, exc, flaechen), exc));
    EXPECT_EQ(Text(Geometrie_GibText, zuerstLeer), Text(Geometrie_GibText, volumen));
    void* keines = reinterpret_cast<void*>(0x77);
    // punkte is a valid list, but of points; the refusal depends on what the list contains, and
    // the out parameter stays as it was.
    Fehler const fehler = Scheitert(GeoVolumen_Erzeuge_2(&keines, exc, punkte), exc);
    EXPECT_EQ(fehler.code, kNichtImplementiert);
    EXPECT_EQ(fehler.meldung, "Methode \"Erzeuge\" kann nur Objekte vom Typ GeoFlaeche verarbeiten.");
    EXPECT_EQ(keines, reinterpret_cast<void*>(0x77));

    // A rectangle grows to its points; each corner is a new point of the caller's.
    Griff p1 = Punkt(5.0, 5.0), p2 = Punkt(20.0, 30.0), p3 = Punkt(2.0, 10.0);
    Griff rechteck;
    ASSERT_TRUE(Gelingt(GeoRechteck_Erzeuge_1(&rechteck, exc, p1, p2), exc));
    // From (5, 5) and (20, 30) the point (2, 10) moves only the left edge: lower left becomes (2,
    // 5), while upper right stays (20, 30). The corner thus takes X and Y from different points.
    ASSERT_TRUE(Gelingt(GeoRechteck_FuegeHinzu(rechteck, exc, p3), exc));
    // Raw pointers, because the two corners are destroyed by hand and at different times.
    void* links1 = nullptr;
    void* links2 = nullptr;
    ASSERT_TRUE(Gelingt(GeoRechteck_GibLinksUnten(rechteck, &links1, exc), exc));
    ASSERT_TRUE(Gelingt(GeoRechteck_GibLinksUnten(rechteck, &links2, exc), exc));
    EXPECT_NE(links1, links2);
    // The first corner is freed before the second is read, which shows that the two share nothing.
    ASSERT_EQ(VerdilObjekt_Vernichte(links1, nullptr), 0);
    double wert = 0;
    float hoehe = 0;
    ASSERT_TRUE(Gelingt(GeoPunkt_X_0(links2, &wert, exc), exc));
    EXPECT_EQ(wert, 2.0);
    ASSERT_TRUE(Gelingt(GeoPunkt_Y_0(links2, &wert, exc), exc));
    EXPECT_EQ(wert, 5.0);
    ASSERT_TRUE(Gelingt(GeoPunkt_Z_0(links2, &hoehe, exc), exc));
    // The points that built the rectangle have height 0, but the corner has none: the rectangle
    // gives back X, Y and the reference system, not heights.
    EXPECT_EQ(hoehe, -99999.0f);
    EXPECT_EQ(Zahl(Geometrie_GibKoordRefSys_0, links2), kGaussKrueger3);
    EXPECT_EQ(VerdilObjekt_Vernichte(links2, nullptr), 0);
    Griff rechts;
    ASSERT_TRUE(Gelingt(GeoRechteck_GibRechtsOben(rechteck, &rechts, exc), exc));
    ASSERT_TRUE(Gelingt(GeoPunkt_X_0(rechts, &wert, exc), exc));
    EXPECT_EQ(wert, 20.0);
    ASSERT_TRUE(Gelingt(GeoPunkt_Y_0(rechts, &wert, exc), exc));
    EXPECT_EQ(wert, 30.0);
    // An empty rectangle's corner is an empty point.
    Griff leeresRechteck, ecke;
    ASSERT_TRUE(Gelingt(GeoRechteck_Erzeuge_0(&leeresRechteck, exc), exc));
    ASSERT_TRUE(Gelingt(GeoRechteck_GibLinksUnten(leeresRechteck, &ecke, exc), exc));
    EXPECT_NE(Scheitert(GeoPunkt_X_0(ecke, &wert, exc), exc).code, 0u);
}

TEST_F(StdCGeometrie, AGeometryOfTheWrongKindIsRefusedByItsClass)
{
    Griff flaeche, bogen, punkt = Punkt(1.0, 1.0);
    ASSERT_TRUE(Gelingt(GeoFlaeche_Erzeuge_0(&flaeche, exc), exc));
    ASSERT_TRUE(Gelingt(GeoKreisbogen_Erzeuge_0(&bogen, exc), exc));
    // The class is checked before anything is done with the object. The message names both the
    // class found and the class wanted.
    Fehler const fehler = Scheitert(GeoLinie_Setze_0(flaeche, exc, punkt), exc);
    EXPECT_EQ(fehler.code, kAbbruch);
    EXPECT_EQ(fehler.meldung,
              "Ungültiges Handle: Objekt der Klasse GeoFlaeche, erwartet wird ein Objekt der Klasse GeoLinie");
    uint8_t unveraendert = 0xA5;
    EXPECT_EQ(Scheitert(GeoPfad_IstGeschlossen(punkt, &unveraendert, exc), exc).code, kAbbruch);
    EXPECT_EQ(unveraendert, 0xA5);
    EXPECT_EQ(Scheitert(GeoRechteck_FuegeHinzu(punkt, exc, punkt), exc).code, kAbbruch);
    // An arc derives from a line, and takes its functions.
    ASSERT_TRUE(Gelingt(GeoLinie_FuegeHinzu_0(bogen, exc, punkt), exc));
    // Copies and conversions leave the geometry as it was.
    std::string const vorher = Text(Geometrie_GibText, punkt);
    Griff kopie, flach;
    ASSERT_TRUE(Gelingt(Geometrie_Kopiere(punkt, &kopie, exc), exc));
    ASSERT_TRUE(Gelingt(Geometrie_Wandle2D(punkt, &flach, exc), exc));
    EXPECT_EQ(Text(Geometrie_GibText, punkt), vorher);
    // Rewriting the copy must not reach the original. The new text has no height, and the copy's
    // old height 0 does not survive it.
    ASSERT_TRUE(Gelingt(Geometrie_SetzeWKT(kopie, exc, TextArg("POINT (5 6)")), exc));
    EXPECT_EQ(Text(Geometrie_GibWKT, kopie), "POINT (5 6)");
    EXPECT_EQ(Text(Geometrie_GibText, punkt), vorher);
}

// An enumerator lends the geometry it hands out, and a host that frees nothing it
// was lent leaks nothing: a value's enumerator lends the value's own geometry, so
// a change made through the handle reaches the value; a geometry's own enumerator
// keeps the component it made for the position and frees it at its next step, at
// ZumAnfang and at its end. A host that frees such a component all the same
// frees nothing.
TEST_F(StdCGeometrie, AnEnumeratorLendsItsGeometry)
{
    Griff a = Punkt(1.0, 2.0), b = Punkt(3.0, 4.0);
    Griff wert = Wert({a.get(), b.get()});
    using Leser = int32_t (*)(void*, void**, void**);
    // Three functions of the same signature read the same kind of enumerator, and each must hand
    // out the same pointers.
    for (Leser lies : {Leser(AnyEnumerator_GibObjekt_Geometrie), Leser(Enumerator_GibObjekt_Geometrie),
                       Leser(GeometrieEnumerator_GibObjekt_Geometrie)}) {
        Griff e;
        ASSERT_TRUE(Gelingt(AnyType_GibEnumerator(wert, &e, exc), exc));
        // Counted once the enumerator exists, so that an object made by reading would show up as a
        // difference.
        std::size_t const lebend = LebendeObjekte::GibAnzahl();
        std::vector<void*> gelesen;
        uint8_t ende = 0;
        // The loop ends when the query fails as well as at the end. A failure midway would leave
        // gelesen too short for the comparison below.
        while (Gelingt(GeometrieEnumerator_IstBeendet(e, &ende, exc), exc) && !ende) {
            void* erste = nullptr;
            void* zweite = nullptr;
            ASSERT_TRUE(Gelingt(lies(e, &erste, exc), exc));
            ASSERT_TRUE(Gelingt(lies(e, &zweite, exc), exc));
            EXPECT_EQ(erste, zweite);
            gelesen.push_back(erste);
            ASSERT_TRUE(Gelingt(GeometrieEnumerator_Weiter(e, exc), exc));
        }
        // These are addresses, not contents: what was read must be the list's own objects in the
        // list's order.
        EXPECT_EQ(gelesen, Elemente(wert));
        EXPECT_EQ(LebendeObjekte::GibAnzahl(), lebend) << "nothing was made";
    }
    // A change through the lent handle is the value's.
    Griff e;
    ASSERT_TRUE(Gelingt(AnyType_GibEnumerator(wert, &e, exc), exc));
    void* geliehen = nullptr;
    ASSERT_TRUE(Gelingt(AnyEnumerator_GibObjekt_Geometrie(e, &geliehen, exc), exc));
    // This changes the first point of the list for the rest of the test, so the line built from it
    // below starts at (7, 8) instead of (1, 2).
    ASSERT_TRUE(Gelingt(Geometrie_SetzeWKT(geliehen, exc, TextArg("POINT (7 8)")), exc));
    void* erstes = nullptr;
    ASSERT_TRUE(Gelingt(AnyType_GibBei_Geometrie(wert, &erstes, exc, 0), exc));
    EXPECT_EQ(Text(Geometrie_GibWKT, erstes), "POINT (7 8)");

    // The geometry's own enumerator makes each point, lends it and frees it.
    Griff linie;
    ASSERT_TRUE(Gelingt(GeoLinie_Erzeuge_2(&linie, exc, wert), exc));
    auto* kern = dynamic_cast<Verdil::Geometrie*>(static_cast<Verdil::VerdilObjekt*>(linie.get()));
    // Taken after the line is built and before its enumerator, so the count must return to this
    // value once the enumerator is gone.
    std::size_t const vorher = LebendeObjekte::GibAnzahl();
    {
        // The pointer is turned into a VerdilObjekt before it becomes a void handle, as the way
        // back starts from that base. teile owns the enumerator, and the surrounding block ends it
        // before the last count.
        Griff teile(static_cast<Verdil::VerdilObjekt*>(static_cast<Verdil::Enumerator*>(kern->GibEnumerator())));
        std::size_t const mitEnumerator = LebendeObjekte::GibAnzahl();
        std::vector<std::string> punkte;
        uint8_t ende = 0;
        while (Gelingt(Enumerator_IstBeendet(teile, &ende, exc), exc) && !ende) {
            void* teil = nullptr;
            void* nochmal = nullptr;
            ASSERT_TRUE(Gelingt(GeometrieEnumerator_GibObjekt_Geometrie(teile, &teil, exc), exc));
            ASSERT_TRUE(Gelingt(Enumerator_GibObjekt_Geometrie(teile, &nochmal, exc), exc));
            EXPECT_EQ(teil, nochmal) << "one component a position";
            // Two reads at one position have made a single object.
            EXPECT_EQ(LebendeObjekte::GibAnzahl(), mitEnumerator + 1);
            // Freeing it is no fault and frees nothing.
            EXPECT_EQ(VerdilObjekt_Vernichte(teil, nullptr), 0);
            // teil is still readable after the call that was meant to destroy it. Its WKT is taken
            // as a string now, because the next step frees the component and leaves the pointer
            // dangling.
            punkte.push_back(Text(Geometrie_GibWKT, teil));
            ASSERT_TRUE(Gelingt(Enumerator_Weiter(teile, exc), exc));
            EXPECT_EQ(LebendeObjekte::GibAnzahl(), mitEnumerator) << "the step frees it";
        }
        // The first point was set without a height, yet the line hands it out with height 0.
        EXPECT_EQ(punkte, (std::vector<std::string>{"POINT (7 8 0)", "POINT (3 4 0)"}));
        // ZumAnfang and the enumerator's end free what it lent.
        void* teil = nullptr;
        ASSERT_TRUE(Gelingt(GeometrieEnumerator_ZumAnfang(teile, exc), exc));
        ASSERT_TRUE(Gelingt(GeometrieEnumerator_GibObjekt_Geometrie(teile, &teil, exc), exc));
        ASSERT_TRUE(Gelingt(GeometrieEnumerator_ZumAnfang(teile, exc), exc));
        EXPECT_EQ(LebendeObjekte::GibAnzahl(), mitEnumerator);
        // Reads a component and leaves it outstanding on purpose, so that the end of the
        // enumerator has something to free.
        ASSERT_TRUE(Gelingt(GeometrieEnumerator_GibObjekt_Geometrie(teile, &teil, exc), exc));
        EXPECT_EQ(Text(Geometrie_GibWKT, teil), "POINT (7 8 0)");
    }
    EXPECT_EQ(LebendeObjekte::GibAnzahl(), vorher);

    // An enumerator of no geometries has none to give.
    Griff zahlen, z;
    // The enumerator over numbers can be made without error; the refusal comes when a geometry is
    // asked of it.
    ASSERT_TRUE(Gelingt(AnyType_Erzeuge_int(&zahlen, exc, 1), exc));
    ASSERT_TRUE(Gelingt(AnyType_GibEnumerator(zahlen, &z, exc), exc));
    void* keine = reinterpret_cast<void*>(0x77);
    EXPECT_EQ(Scheitert(GeometrieEnumerator_GibObjekt_Geometrie(z, &keine, exc), exc).code, 0xA0493000u);
    EXPECT_EQ(keine, reinterpret_cast<void*>(0x77));
}

} // namespace
} // namespace StdCProbe
