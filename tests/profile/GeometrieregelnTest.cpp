// The built-in rule sets on objects of the sample catalogue: the registry holds
// the geometry and identifier rules, derived geometry is the one worked out by
// hand, stations are scaled and reported, and identifier texts are composed.

#include "AnyType.h"
#include "Ausnahmen.h"
#include "BoundingBox.h"
#include "GeoRechteck.h"
#include "Fachobjekt.h"
#include "GeoFlaeche.h"
#include "GeoKreisbogen.h"
#include "GeoLinie.h"
#include "GeoSpline.h"
#include "Koordinate.h"
#include "GeoPunkt.h"
#include "Geometrie.h"
#include "Objektart.h"
#include "PasIdentifizierer.h"
#include "Umgebung.h"
#include "Version.h"
#include "profile/Geometrieregeln.h"
#include "profile/Kennungsregeln.h"
#include "schema/Regelsatz.h"
#include "support/Ausnahmeprobe.h"
#include "support/Halter.h"
#include "support/KatalogPruefer.h"
#include "support/Txt.h"
#include "support/UmgebungTestbasis.h"
#include "support/WertProbe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace Verdil;
using Verdil::Testhilfe::Mitschrift;
using Verdil::Testhilfe::Testinstallation;
using VerdilTest::Halter;

namespace {

// Common ground of the rule tests. It makes catalogue objects and versions, fills their properties
// and reads the reported messages. All objects and versions made through Neu and Gib are noted in
// the two vectors, and TearDown ends them, so tests do not release them.
class Regelobjekte : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Testinstallation::MitBeispielkatalog(); }
    void TearDown() override
    {
        // The objects go first and the versions last, because each object was made from a type
        // looked up in one of these versions. An object that has already ended is skipped.
        for (Fachobjekt* f : m_vObjekte)
            if (VerdilObjekt::IstLebend(f))
                f->Vernichte();
        for (Version* v : m_vVersionen)
            v->Vernichte();
    }

    // The two numbers are those before and after the dot: Gib(1, 9) is version 1.009. Each call
    // makes a version of its own, even for the same numbers, and keeps it until TearDown.
    Version const* Gib(int haupt, int unter)
    {
        m_vVersionen.push_back(Version::Erzeuge(haupt, unter, 0));
        return m_vVersionen.back();
    }
    Fachobjekt* Neu(char const* art, Version const* version)
    {
        // The type is looked up in the given version, so the same name can have different
        // properties from one version to the next. A name the version lacks fails here with the
        // name in the message.
        Objektart const* typ = Objektart::Gib(Text(art), version);
        EXPECT_NE(typ, nullptr) << art;
        Fachobjekt* f = FachobjektZugriff::Erzeuge(typ);
        m_vObjekte.push_back(f);
        return f;
    }
    // Callers pass a freshly made AnyType and drop the pointer, because the Halter looks after it
    // only until the end of this call.
    static void Setze(Fachobjekt* f, char const* name, AnyType* wert)
    {
        Halter<AnyType> halter(wert);
        f->Setze(Text(name), wert);
    }
    // The type is given explicitly at each call, so that a value goes in with exactly the type of
    // the property: an int key stays an int and a related object goes in as Fachobjekt*.
    template <class T>
    static void SetzeWert(Fachobjekt* f, char const* name, T const& wert)
    {
        Setze(f, name, AnyType::Erzeuge<T>(wert));
    }
    static void SetzeText(Fachobjekt* f, char const* name, char const* text)
    {
        SetzeWert<Text>(f, name, Text(text));
    }
    static void Bezug(Fachobjekt* f, char const* name, Fachobjekt* ziel)
    {
        SetzeWert<Fachobjekt*>(f, name, ziel);
    }
    // Packs several related objects into one value. The tests pass true for liste where the order
    // matters, as for the corners of a triangle or the points of a spline, and false for relations
    // that are plain sets.
    static void Bezuege(Fachobjekt* f, char const* name, std::vector<Fachobjekt*> const& ziele, bool liste)
    {
        AnyType* wert = AnyType::Erzeuge(liste);
        for (Fachobjekt* z : ziele)
            wert->FuegeHinzu<Fachobjekt*>(z);
        Setze(f, name, wert);
    }
    // Stores a geometry in a derived property as if it had been derived: the
    // record owns it.
    static void Lege(Fachobjekt* f, char const* name, Geometrie* g)
    {
        // Goes straight to the record of the property and past Setze, because derived geometry is
        // normally filled in by a rule. A later Gib then finds this value and has no reason to ask
        // the rule.
        AnyType& wert = FachobjektZugriff::GibSatz(f, Text(name)).m_Wert;
        wert.Setze<Geometrie*>(g);
        AnyTypeZugriff::UebernimmInhalt(wert, true);
    }
    // Makes a point without a height in the one coordinate system that the geometries of these
    // tests share.
    static GeoPunkt* Punkt(double x, double y)
    {
        return GeoPunkt::Erzeuge(x, y, GeoPunkt::kOhneHoehe, krs_ETRS89_UTM32, krs_undefiniert);
    }
    // Copies the texts out of the messages collected so far. Later messages do not appear in the
    // result, so the tests call it again when they need the present state.
    static std::vector<std::string> Texte(Mitschrift const& m)
    {
        std::vector<std::string> texte;
        for (auto const& e : m->m_vEintraege)
            texte.push_back(e.text);
        return texte;
    }

    std::vector<Fachobjekt*> m_vObjekte;
    std::vector<Version*> m_vVersionen;
};

} // namespace

// ------------------------------------------------------------ registration

TEST(Geometrieregeln, RegistrationFillsTheSlotsOfTheTableAndRepeatsUnchanged)
{
    ASSERT_TRUE(RegistriereGeometrieregeln());
    // Copied by value, since a pointer would show the table after the second registration and
    // compare it with itself.
    Regelsatz const erste = *Schema::GibRegistriert(Text("Bauwerk"));
    ASSERT_TRUE(RegistriereGeometrieregeln());
    Regelsatz const* bauwerk = Schema::GibRegistriert(Text("Bauwerk"));
    EXPECT_EQ(bauwerk->punkt, erste.punkt);
    // The same rule that gives nothing, and the same empty related-objects rule.
    EXPECT_EQ(bauwerk->punkt, Schema::GibRegistriert(Text("Verkehrslage"))->linie);
    // Two kinds of nothing are told apart here. Bauwerk has a point rule that exists and gives no
    // geometry, whereas its line slot is null, which means that no rule is registered there.
    EXPECT_EQ(bauwerk->bezug, Schema::GibRegistriert(Text("Strasse"))->bezug);
    EXPECT_EQ(bauwerk->linie, nullptr);

    // A related-objects rule alone: every geometry slot stays with the supertypes.
    Regelsatz const* komponente = Schema::GibRegistriert(Text("Netzbereichskomponente"));
    ASSERT_NE(komponente, nullptr);
    EXPECT_NE(komponente->bezug, nullptr);
    EXPECT_FALSE(komponente->HatGeometrieregel());

    struct Fall {
        char const* art;
        bool punkt, linie, flaeche, volumen;
    };
    // Each row lists which of the four slots a type fills itself. Slots that should be empty are
    // checked as well, since a rule in the wrong slot would hide the one of a supertype.
    for (Fall const& f : {Fall{"Dreieck", false, true, false, false}, Fall{"Gebaeude", false, false, true, false},
                          Fall{"Volumenobjekt_Modell", false, false, false, true},
                          Fall{"manuelle_Zaehlstelle_SVZ", true, true, false, false},
                          Fall{"Strassenelementpunkt", true, false, false, false}}) {
        Regelsatz const* r = Schema::GibRegistriert(Text(f.art));
        ASSERT_NE(r, nullptr) << f.art;
        EXPECT_EQ(r->punkt != nullptr, f.punkt) << f.art;
        EXPECT_EQ(r->linie != nullptr, f.linie) << f.art;
        EXPECT_EQ(r->flaeche != nullptr, f.flaeche) << f.art;
        EXPECT_EQ(r->volumen != nullptr, f.volumen) << f.art;
    }
}

TEST(Kennungsregeln, TheThreeSetsShareOneVersionText)
{
    EXPECT_STREQ(GibVersionKennungsregelnNetz(), "2011-01-13, VIAKAT 1.000-1.015");
    // The environment reports the same text as the rules, so a change of one without the other
    // fails here.
    EXPECT_EQ(Umgebung::GibExpressVersion(), Text("2011-01-13, VIAKAT 1.000-1.015"));
    ASSERT_NE(Schema::GibRegistriert(Text("Flurstueck")), nullptr);
    EXPECT_NE(Schema::GibRegistriert(Text("Flurstueck"))->kennung, nullptr);
    EXPECT_NE(Schema::GibRegistriert(Text("Verbindungspunkt_Symbol"))->kennung, nullptr);
}

// ------------------------------------------------------------ represented point

TEST_F(Regelobjekte, RepresentedPointTakesThePointsOfItsPointObjects)
{
    // p1 and p2 get stored positions, so the test exercises only the rule of the object above them
    // and not the derivation of the points.
    Version const* v = Gib(1, 9);
    Fachobjekt* objekt = Neu("allgemeines_Punktobjekt", v);
    Fachobjekt* p1 = Neu("Punkt", v);
    Fachobjekt* p2 = Neu("Punkt", v);
    Lege(p1, "GeoPunkt", Punkt(3500000.0, 5600000.0));
    Lege(p2, "GeoPunkt", Punkt(3500010.0, 5600020.0));

    Bezuege(objekt, "dargestellt_von_Punkt", {p1}, false);
    {
        // Collects messages only inside this block, so that the count for the ambiguous object
        // further down starts at zero.
        Mitschrift m;
        AnyType const* wert = objekt->Gib(Text("GeoPunkt"));
        ASSERT_EQ(wert->GibTyp(), typ_geometrie);
        auto* punkt = dynamic_cast<GeoPunkt*>(wert->Gib<Geometrie*>());
        ASSERT_NE(punkt, nullptr);
        EXPECT_NEAR(punkt->X(), 3500000.0, 1e-3);
        EXPECT_NEAR(punkt->Y(), 5600000.0, 1e-3);
        EXPECT_TRUE(Texte(m).empty());
    }

    // Two points: both, and the ambiguity is reported; a given value is not.
    Fachobjekt* zwei = Neu("allgemeines_Punktobjekt", v);
    Bezuege(zwei, "dargestellt_von_Punkt", {p1, p2}, false);
    Mitschrift m;
    // Calls the rule directly with null as the last argument, so it reads the relation itself.
    // Both points end up in one GeoPunkt, and the ambiguity gives exactly one message.
    Halter<GeoPunkt> ergebnis(ErzeugeDargestelltenPunkt(zwei, Datum(), nullptr));
    ASSERT_NE(ergebnis.get(), nullptr);
    EXPECT_EQ(ergebnis->GibAnzahlPunkte(), 2u);
    ASSERT_EQ(Texte(m).size(), 1u);
    EXPECT_NE(Texte(m)[0].find("E_GeoPunkt: Klasse allgemeines_Punktobjekt, Objekt besitzt keine eindeutige "
                               "Punktgeometrie (2 Punkte)."),
              std::string::npos)
        << Texte(m)[0];
    // Passing the relation's value in gives the same two points, but the ambiguity is not reported
    // again: the count of messages stays at one.
    Halter<GeoPunkt> gegeben(
        ErzeugeDargestelltenPunkt(zwei, Datum(), zwei->Gib(Text("dargestellt_von_Punkt"))));
    EXPECT_EQ(gegeben->GibAnzahlPunkte(), 2u);
    EXPECT_EQ(Texte(m).size(), 1u);
}

TEST_F(Regelobjekte, RepresentedPointWithoutPointsIsReported)
{
    Fachobjekt* objekt = Neu("allgemeines_Punktobjekt", Gib(1, 9));
    Mitschrift m;
    // With no points at all the rule returns null and not an empty GeoPunkt, and says so once.
    EXPECT_EQ(ErzeugeDargestelltenPunkt(objekt, Datum(), nullptr), nullptr);
    ASSERT_EQ(Texte(m).size(), 1u);
    EXPECT_EQ(Texte(m)[0].rfind("E_GeoPunkt: Klasse allgemeines_Punktobjekt, Objekt besitzt keine gültige "
                                "Punktgeometrie.",
                                0),
              0u)
        << Texte(m)[0];
}

// ------------------------------------------------------------ station correction

TEST_F(Regelobjekte, StationsAreScaledByTheGeometricOverTheBookedLength)
{
    // The line is 480 m long, so a booked length of 0.5 km gives 960 m for each booked kilometre:
    // station 0.25 lies at 240 and station 0.6 at 576. Without a usable booked length only
    // kilometres become metres, and 0.25 gives 250. The negative station is turned into metres but
    // not scaled: -0.1 gives -100.
    Version const* v = Gib(1, 9);
    Fachobjekt* element = Neu("Strassenelement", v);
    Halter<Geometrie> linie(
        Geometrie::Erzeuge(geo_linie, krs_ETRS89_UTM32, krs_undefiniert, Text("LINESTRING (0 0,480 0)")));
    auto* l = static_cast<GeoLinie*>(linie.get());
    struct Fall {
        double gebucht; // 0: none stored
        double station;
        double erwartet;
        std::size_t meldungen;
    };
    for (Fall const& f : {
             Fall{0.5, 0.250, 240.0, 0},  // kilometres on a road element
             Fall{0.5, 0.0, 0.0, 0},      // no scaling at the start
             Fall{0.5, 0.5, 480.0, 0},    // the booked end is the line's end
             Fall{0.0, 0.250, 250.0, 0},  // a booked length of 0 leaves the station unscaled
             Fall{-1.0, 0.250, 250.0, 0}, // no booked length at all
             Fall{0.5, -0.1, -100.0, 1},  // a negative station is reported
             Fall{0.5, 0.6, 576.0, 1},    // beyond the end: reported, returned as scaled
         }) {
        // All rows share one element, so a negative entry has to clear the Laenge left by the row
        // before with an empty value. Zero is stored as a real 0.
        if (f.gebucht >= 0.0)
            SetzeWert<double>(element, "Laenge", f.gebucht);
        else
            Setze(element, "Laenge", AnyType::Erzeuge());
        // A new collector for each row, so that the expected number of messages is that of the row
        // alone.
        Mitschrift m;
        EXPECT_NEAR(KorrigiereStation(f.station, nullptr, element, l, true), f.erwartet, 1e-6)
            << f.gebucht << " " << f.station;
        EXPECT_EQ(Texte(m).size(), f.meldungen) << f.gebucht << " " << f.station;
        for (std::string const& t : Texte(m))
            EXPECT_EQ(t.rfind("Geometrie: Klasse Strassenelement, Stationsangabe", 0), 0u) << t;
    }
}

TEST_F(Regelobjekte, AStationJustBeyondTheEndIsClampedWithinTheTolerance)
{
    Fachobjekt* element = Neu("Strassenelement", Gib(1, 9));
    SetzeWert<double>(element, "Laenge", 0.480);
    Halter<Geometrie> linie(
        Geometrie::Erzeuge(geo_linie, krs_ETRS89_UTM32, krs_undefiniert, Text("LINESTRING (0 0,480 0)")));
    // The tolerance belongs to the whole program. It is put back before the first ASSERT, which
    // could leave the function and take the changed value into other tests.
    double const vorher = Umgebung::m_dTolerance;
    Umgebung::m_dTolerance = 0.5;
    Mitschrift m;
    // Booked and geometric length agree here, so 0.4803 km becomes 480.3 m. That is 0.3 m past the
    // end and within the tolerance of 0.5, so the result is the end of the line itself, 480, and
    // the message speaks of a correction.
    EXPECT_DOUBLE_EQ(KorrigiereStation(0.4803, nullptr, element, static_cast<GeoLinie*>(linie.get()), true), 480.0);
    Umgebung::m_dTolerance = vorher;
    ASSERT_EQ(Texte(m).size(), 1u);
    EXPECT_NE(Texte(m)[0].find("wurde korrigiert"), std::string::npos) << Texte(m)[0];
}

// ------------------------------------------------------------ derived geometry without a source

TEST_F(Regelobjekte, RulesWithoutTheirRelatedObjectsReportAndGiveNothing)
{
    // Each object is new and has nothing set, so its rule fails at the first thing it needs. The
    // beginning of the message shows which one that is; the rest differs with the object and is
    // not compared.
    Version const* v = Gib(1, 9);
    struct Fall {
        char const* art;
        char const* eigenschaft;
        char const* anfang; // beginning of the one message
    };
    for (Fall const& f : {
             Fall{"Strassenpunkt", "GeoPunkt", "E_GeoPunkt: Klasse Strassenpunkt, Objekt besitzt keinen (eindeutigen) "
                                               "Abschnitt oder Ast."},
             Fall{"gerades_Linienelement", "GeoLinie",
                  "E_GeoLinie: Klasse gerades_Linienelement, Objekt besitzt keinen (eindeutigen) Startpunkt."},
             Fall{"Flaechenelement", "GeoFlaeche",
                  "E_GeoRegion: Klasse Flaechenelement, Objekt besitzt keine (eindeutigen) Linie-Flaechenelemente "
                  "(0 Stück)."},
             Fall{"Achselement", "GeoLinie",
                  "E_GeoLinie: Klasse Achselement, Objekt besitzt keinen Achselementtyp."},
             Fall{"LS_Koor", "GeoPunkt", "E_GeoPunkt: Klasse LS_Koor, Objekt besitzt keine Stationsangaben."},
         }) {
        Fachobjekt* objekt = Neu(f.art, v);
        Mitschrift m;
        // The property is read the normal way. A rule without a result leaves it unset and does
        // not throw, and the one message must not be followed by others from later steps.
        EXPECT_TRUE(objekt->Gib(Text(f.eigenschaft))->IstUnbelegt()) << f.art;
        ASSERT_EQ(Texte(m).size(), 1u) << f.art;
        EXPECT_EQ(Texte(m)[0].rfind(f.anfang, 0), 0u) << Texte(m)[0];
    }
}

TEST_F(Regelobjekte, LongitudinalCoordinateLiesInThePlaneOfStationAndHeight)
{
    // There is no position on the ground here: the station becomes x and the height becomes y of a
    // point in the drawing plane of the section.
    Fachobjekt* koordinate = Neu("LS_Koor", Gib(1, 9));
    SetzeWert<double>(koordinate, "Station", 120.5);
    SetzeWert<double>(koordinate, "Hoehe", 45.2);
    auto* punkt = dynamic_cast<GeoPunkt*>(koordinate->Gib(Text("GeoPunkt"))->Gib<Geometrie*>());
    ASSERT_NE(punkt, nullptr);
    EXPECT_DOUBLE_EQ(punkt->X(), 120.5);
    EXPECT_DOUBLE_EQ(punkt->Y(), 45.2);
}

TEST_F(Regelobjekte, StraightElementJoinsItsTwoPoints)
{
    Version const* v = Gib(1, 9);
    Fachobjekt* element = Neu("gerades_Linienelement", v);
    Fachobjekt* a = Neu("Punkt", v);
    Fachobjekt* b = Neu("Punkt", v);
    // The points are 30 and 40 apart in x and y, so the line between them is 50 long.
    Lege(a, "GeoPunkt", Punkt(0.0, 0.0));
    Lege(b, "GeoPunkt", Punkt(30.0, 40.0));
    Bezug(element, "beginnt_bei_Punkt", a);
    Bezug(element, "endet_bei_Punkt", b);
    auto* linie = dynamic_cast<GeoLinie*>(element->Gib(Text("GeoLinie"))->Gib<Geometrie*>());
    ASSERT_NE(linie, nullptr);
    EXPECT_EQ(linie->GibAnzahlPunkte(), 2u);
    EXPECT_NEAR(linie->GibLaenge(), 50.0, 1e-3);
}

// A rule that reads a property its object's type lacks in its version (a
// catalogue or version that does not fit the rule) lets EigenschaftFehlt
// through to whoever asked, instead of placeholders or no geometry.
TEST_F(Regelobjekte, APropertyTheTypeLacksRaisesEigenschaftFehlt)
{
    Version const* v = Gib(1, 9);
    // punkt is the wrong type for nearly every rule below. Only the two rules of Punkt itself need
    // another victim, since a Punkt has the properties they read: linie serves for the geometry
    // and position for the related objects.
    Fachobjekt* punkt = Neu("Punkt", v);
    Fachobjekt* linie = Neu("Linie", v);
    Fachobjekt* position = Neu("direct_position", v);
    Datum const heute;
    // The registered geometry rule of the slot, called on the object.
    auto regel = [&](char const* art, Geometrieregel Regelsatz::*slot, Fachobjekt* objekt) {
        // heute is captured by reference and lives until the end of the test. The other three are
        // parameters that are gone once regel returns, so the inner function needs copies of them.
        return [&heute, art, slot, objekt] {
            // slot is a pointer to a member, so one helper serves all four geometry slots. The
            // Halter takes the result in case a rule returns a geometry where an exception is
            // expected.
            Halter<Geometrie> g((Schema::GibRegistriert(Text(art))->*slot)(objekt, &heute));
        };
    };
    struct Fall {
        char const* regel;
        char const* eigenschaft;
        char const* art; // the object's type
        std::function<void()> aufruf;
    } const faelle[] = {
        {"Strasse (line)", "hat_Abschnitt_oder_Ast", "Punkt", regel("Strasse", &Regelsatz::linie, punkt)},
        {"Strassenpunkt (point)", "auf_Abschnitt_oder_Ast", "Punkt",
         regel("Strassenpunkt", &Regelsatz::punkt, punkt)},
        {"Netzknoten (identifier)", "Numerierungsbezirk", "Punkt",
         [&] { ErzeugeKennung("Netzknoten", punkt, Datum()); }},
        {"Flurstueck_Symbol (identifier)", "Kennung", "Punkt",
         [&] { ErzeugeKennung("Flurstueck_Symbol", punkt, Datum()); }},
        // Represented geometry.
        {"Punktobjekt_Modell (point)", "dargestellt_von_Punkt", "Punkt",
         regel("Punktobjekt_Modell", &Regelsatz::punkt, punkt)},
        {"Linienobjekt_Modell (line)", "dargestellt_von_Linie", "Punkt",
         regel("Linienobjekt_Modell", &Regelsatz::linie, punkt)},
        {"Flaechenobjekt_Modell (area)", "dargestellt_von_Flaeche", "Punkt",
         regel("Flaechenobjekt_Modell", &Regelsatz::flaeche, punkt)},
        {"Volumenobjekt_Modell (volume)", "dargestellt_von_Volumen", "Punkt",
         regel("Volumenobjekt_Modell", &Regelsatz::volumen, punkt)},
        // Points, areas and volumes.
        {"Punkt (point)", "hat_Lage", "Linie", regel("Punkt", &Regelsatz::punkt, linie)},
        {"Punkt (related objects)", "stellt_Punktobjekt_dar", "direct_position",
         [&] {
             // This rule fills a box and returns no geometry, so it does not fit the helper above
             // and gets a function of its own.
             BoundingBox box;
             Schema::GibRegistriert(Text("Punkt"))->bezug(position, box, heute, nullptr);
         }},
        {"Flaechenelement (area)", "beschrieben_durch_Linien", "Punkt",
         regel("Flaechenelement", &Regelsatz::flaeche, punkt)},
        {"komplexe_Flaeche (area)", "hat_erste_Flaeche", "Punkt",
         regel("komplexe_Flaeche", &Regelsatz::flaeche, punkt)},
        {"Volumen (volume)", "hat_Flaeche", "Punkt", regel("Volumen", &Regelsatz::volumen, punkt)},
        // Axes and longitudinal sections.
        {"Achselement (line)", "Elementtyp", "Punkt", regel("Achselement", &Regelsatz::linie, punkt)},
        {"Achse (line)", "hat_Achselement", "Punkt", regel("Achse", &Regelsatz::linie, punkt)},
        {"Trasse (line)", "hat_Achse", "Punkt", regel("Trasse", &Regelsatz::linie, punkt)},
        {"Laengsschnitt (line)", "hat_Gelaendehorizonte", "Punkt", regel("Laengsschnitt", &Regelsatz::linie, punkt)},
        {"Laengsschnittlinie (line)", "hat_LS_Koor", "Punkt",
         regel("Laengsschnittlinie", &Regelsatz::linie, punkt)},
        {"Kreuzungs_o_Einmuendungsplang (point)", "hat_Achshauptpunkt", "Punkt",
         regel("Kreuzungs_o_Einmuendungsplang", &Regelsatz::punkt, punkt)},
        // Line elements.
        {"Dreieck (line)", "hat_Punkte", "Punkt", regel("Dreieck", &Regelsatz::linie, punkt)},
        {"Linie (line)", "besteht_aus_Linienelementen", "Punkt", regel("Linie", &Regelsatz::linie, punkt)},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.regel);
        // Code, level and full text are checked. The text names the property, the type of the
        // object and not that of the rule, and the version 1.009 the object was made in, so the
        // reader can see which catalogue does not fit.
        VerdilTest::ErwarteAusnahme<EigenschaftFehlt>(
            f.aufruf, 0xA0492003u, mt_warnung,
            std::string("Die Eigenschaft ") + f.eigenschaft + " wurde nicht gefunden für Objektart " + f.art +
                " in Version VIAKAT-1.009");
    }
}

// ------------------------------------------------------------ identifier texts

TEST_F(Regelobjekte, IdentifierTextsOfTheNetwork)
{
    Version const* v = Gib(1, 9);
    Fachobjekt* knoten = Neu("Netzknoten", v);
    // The district is filled with zeros to four places and the number to three: "56" and "7" give
    // "0056" and "007".
    SetzeText(knoten, "Numerierungsbezirk", "56");
    SetzeText(knoten, "Nummer", "7");
    EXPECT_EQ(VerdilTest::Txt(ErzeugeKennung("Netzknoten", knoten, Datum())), "0056007");

    // One missing part spoils the whole text: the known number does not show, and seven question
    // marks take the place of the seven digits.
    Fachobjekt* ohneBezirk = Neu("Netzknoten", v);
    SetzeText(ohneBezirk, "Nummer", "7");
    EXPECT_EQ(VerdilTest::Txt(ErzeugeKennung("Netzknoten", ohneBezirk, Datum())), "???????");

    // A road class without a road number is not enough for a text. Once the number is set, class,
    // number and letter are joined without separators or filling.
    Fachobjekt* klasse = Neu("Strassenklasse", v);
    SetzeText(klasse, "Kennung", "B");
    Fachobjekt* bezeichnung = Neu("Strassenbezeichnung", v);
    Bezug(bezeichnung, "Strassenklasse", klasse);
    EXPECT_EQ(VerdilTest::Txt(ErzeugeKennung("Strassenbezeichnung", bezeichnung, Datum())), "??????");
    SetzeText(bezeichnung, "Strassennummer", "27");
    SetzeText(bezeichnung, "Zusatzbuchstabe", "a");
    EXPECT_EQ(VerdilTest::Txt(ErzeugeKennung("Strassenbezeichnung", bezeichnung, Datum())), "B27a");
    // A single blank as the letter counts as no letter, so the text must not end in a blank.
    SetzeText(bezeichnung, "Zusatzbuchstabe", " ");
    EXPECT_EQ(VerdilTest::Txt(ErzeugeKennung("Strassenbezeichnung", bezeichnung, Datum())), "B27");
}

TEST_F(Regelobjekte, RoadPointTextCarriesTheUnitOfItsVersion)
{
    struct Fall {
        int unter;
        char const* erwartet;
    };
    for (Fall const& f : {Fall{8, "??? (120.000m)"}, Fall{9, "??? (120.000km)"}}) {
        Fachobjekt* punkt = Neu("Strassenpunkt", Gib(1, f.unter));
        SetzeWert<double>(punkt, "Station", 120.0);
        EXPECT_EQ(VerdilTest::Txt(ErzeugeKennung("Strassenpunkt", punkt, Datum())), f.erwartet) << f.unter;
    }
}

TEST_F(Regelobjekte, ParcelIdentifierHasTwentyCharacters)
{
    Version const* v = Gib(1, 14);
    Fachobjekt* bezirk = Neu("Verwaltungsbezirk", v);
    // Only the first two characters of the district key, "05", go into the parcel text.
    SetzeText(bezirk, "Kennung", "05111");
    Fachobjekt* gemarkung = Neu("Gemarkung", v);
    SetzeText(gemarkung, "Schluessel", "123");
    // Two district types take this relation's inverse: stored without it.
    FachobjektZugriff::GibSatz(gemarkung, Text("in_Verwaltungsbezirk")).m_Wert.Setze<Fachobjekt*>(bezirk);
    Fachobjekt* flur = Neu("Flur", v);
    SetzeText(flur, "Kennung", "7");
    Fachobjekt* flurstueck = Neu("Flurstueck", v);
    Bezug(flurstueck, "in_Gemarkung", gemarkung);
    Bezug(flurstueck, "in_Flur", flur);
    SetzeText(flurstueck, "Flurstueck_Zaehler", "42");
    SetzeText(flurstueck, "Flurstueck_Nenner", "1");
    // The twenty characters are "05" from the district, "0123" from the Gemarkung, "007" from the
    // Flur, "00042" and "0001" from the two number parts, and two underscores at the end. Keys and
    // numbers are filled with zeros on the left.
    EXPECT_EQ(VerdilTest::Txt(ErzeugeKennung("Flurstueck", flurstueck, Datum())), "050123007000420001__");

    // Seven digits do not fit into five places, and the last five are kept: "34567". Without the
    // Gemarkung the first six places become underscores, so the fields behind them stay where they
    // were.
    SetzeText(flurstueck, "Flurstueck_Zaehler", "1234567");
    Setze(flurstueck, "in_Gemarkung", AnyType::Erzeuge());
    EXPECT_EQ(VerdilTest::Txt(ErzeugeKennung("Flurstueck", flurstueck, Datum())), "______007345670001__");

    Fachobjekt* alt = Neu("Flurstueck", Gib(1, 10));
    EXPECT_EQ(VerdilTest::Txt(ErzeugeKennung("Flurstueck", alt, Datum())), "???");
}

// ------------------------------------------------------------ geometry worked out by hand

namespace {

// Adds builders for small networks of objects, all in version 1.009, and a reader for derived
// geometry. The tests put positions or lines only on the innermost objects, so that the geometry
// of the outer ones has to come from the rules.
class Ableitung : public Regelobjekte {
protected:
    void SetUp() override { v = Gib(1, 9); }

    // A point object at a place: a Punkt with its position stored compactly.
    Fachobjekt* Ort(double x, double y)
    {
        Fachobjekt* punkt = Neu("Punkt", v);
        // Unlike Lege, this stores no finished GeoPunkt: the point has only its coordinate, and
        // its geometry is made when it is asked for. The test of the geometry release depends on
        // that.
        Fachobjekt::SetzeKoordinate(punkt, Koordinate::Gib(x, y, GeoPunkt::kOhneHoehe, krs_ETRS89_UTM32,
                                                              krs_undefiniert));
        return punkt;
    }
    // A point object of the model type represented by one Punkt.
    Fachobjekt* Punktobjekt(char const* art, double x, double y)
    {
        // Three layers arise: the object, its Punkt and the coordinate of that Punkt. Reading the
        // position of the object therefore runs two derivations.
        Fachobjekt* objekt = Neu(art, v);
        Bezuege(objekt, "dargestellt_von_Punkt", {Ort(x, y)}, false);
        return objekt;
    }
    // Builds an object of a key table, which the rules look at only through its number, such as
    // the kind of an axis element or the function of a boundary line.
    Fachobjekt* Schluessel(char const* art, int kennung)
    {
        Fachobjekt* k = Neu(art, v);
        SetzeWert<int>(k, "Kennung", kennung);
        return k;
    }
    Fachobjekt* Linie(char const* wkt)
    {
        Fachobjekt* linie = Neu("Linie", v);
        Lege(linie, "GeoLinie", Geometrie::Erzeuge(geo_linie, krs_ETRS89_UTM32, krs_undefiniert, Text(wkt)));
        return linie;
    }
    template <class G>
    static G* Abgeleitet(Fachobjekt* objekt, char const* eigenschaft)
    {
        // Reading the property starts the rule. Null comes back both when there is no geometry and
        // when it is of another class than G, so a test that expects no geometry of any kind has
        // to ask for Geometrie. The pointer still belongs to the object and must not be released.
        AnyType const* wert = objekt->Gib(Text(eigenschaft));
        if (wert->GibTyp() != typ_geometrie)
            return nullptr;
        return dynamic_cast<G*>(wert->Gib<Geometrie*>());
    }

    // Set anew in SetUp, before each test makes its objects.
    Version const* v = nullptr;
    Datum const heute;
};

} // namespace

TEST_F(Ableitung, PointObjectTakesThePositionOfItsPoint)
{
    Fachobjekt* objekt = Punktobjekt("allgemeines_Punktobjekt", 3512345.5, 5678901.25);
    // The odd decimals show that the position passes through the compact storage and both
    // derivations without being rounded to whole metres, and the coordinate system must come along
    // too.
    auto* punkt = Abgeleitet<GeoPunkt>(objekt, "GeoPunkt");
    ASSERT_NE(punkt, nullptr);
    EXPECT_NEAR(punkt->X(), 3512345.5, 1e-3);
    EXPECT_NEAR(punkt->Y(), 5678901.25, 1e-3);
    EXPECT_EQ(punkt->GibKoordRefSys(), krs_ETRS89_UTM32);
}

TEST_F(Ableitung, TriangleIsAClosedRingOfItsThreePoints)
{
    Fachobjekt* dreieck = Neu("Dreieck", v);
    // A right-angled triangle with sides 4, 5 and 3. The ring repeats its first point, which gives
    // four points and a length of 12; without the closing side it would be 9.
    Bezuege(dreieck, "hat_Punkte",
            {Punktobjekt("allgemeines_Punktobjekt", 0, 0), Punktobjekt("allgemeines_Punktobjekt", 4, 0),
             Punktobjekt("allgemeines_Punktobjekt", 0, 3)},
            true);
    auto* ring = Abgeleitet<GeoLinie>(dreieck, "GeoLinie");
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->GibAnzahlPunkte(), 4u);
    EXPECT_NEAR(ring->GibLaenge(), 12.0, 1e-3);

    // With two corners the rule still returns the open line between them, but reports the wrong
    // number. The line is not closed, so it has two points and not three.
    Fachobjekt* zwei = Neu("Dreieck", v);
    Bezuege(zwei, "hat_Punkte",
            {Punktobjekt("allgemeines_Punktobjekt", 0, 0), Punktobjekt("allgemeines_Punktobjekt", 4, 0)}, true);
    Mitschrift m;
    auto* linie = Abgeleitet<GeoLinie>(zwei, "GeoLinie");
    ASSERT_NE(linie, nullptr);
    EXPECT_EQ(linie->GibAnzahlPunkte(), 2u);
    ASSERT_EQ(Texte(m).size(), 1u);
    EXPECT_EQ(Texte(m)[0].rfind("E_GeoLinie: Klasse Dreieck, Objekt besitzt die ungültige Anzahl von 2 Punkten.", 0),
              0u)
        << Texte(m)[0];
}

TEST_F(Ableitung, AreaFromBoundaryLinesPutsTheOuterRingFirst)
{
    // Element 1 is an inner ring (function 1), element 2 the outer one (0).
    Fachobjekt* innen = Neu("Linie_Flaechenelement", v);
    Bezuege(innen, "Linie", {Linie("LINESTRING (2 2,4 2,4 4,2 4,2 2)")}, false);
    Bezug(innen, "bei_Linienfunktion", Schluessel("Linienfunktion", 1));
    Fachobjekt* aussen = Neu("Linie_Flaechenelement", v);
    Bezuege(aussen, "Linie", {Linie("LINESTRING (0 0,10 0,10 10,0 10,0 0)")}, false);
    Bezug(aussen, "bei_Linienfunktion", Schluessel("Linienfunktion", 0));
    Fachobjekt* flaeche = Neu("Flaechenelement", v);
    // The inner ring is put in first on purpose. A rule that simply kept the order of the relation
    // would make the hole the outline.
    Bezuege(flaeche, "beschrieben_durch_Linien", {innen, aussen}, false);
    Fachobjekt* gebaeude = Neu("Gebaeude", v);
    Bezuege(gebaeude, "dargestellt_von_Flaeche", {flaeche}, false);

    // The building has no area of its own and takes it from its Flaechenelement, which in turn
    // makes it from the two boundary lines.
    auto* ergebnis = Abgeleitet<GeoFlaeche>(gebaeude, "GeoFlaeche");
    ASSERT_NE(ergebnis, nullptr);
    // The text of a polygon lists the outline first and then the holes, so the two searches show
    // which ring has which role.
    EXPECT_EQ(VerdilTest::Txt(ergebnis->GibWKT()).find("POLYGON ((0 0"), 0u) << VerdilTest::Txt(ergebnis->GibWKT());
    EXPECT_NE(VerdilTest::Txt(ergebnis->GibWKT()).find("),(2 2"), std::string::npos)
        << VerdilTest::Txt(ergebnis->GibWKT());
}

TEST_F(Ableitung, AxisElementsOfTheThreeKinds)
{
    // Makes an axis element between two main points with stored positions. The number of the
    // element type decides which curve the rule builds; radii, length and direction are added by
    // the cases that need them.
    auto element = [&](int typ, double x1, double y1, double x2, double y2) {
        Fachobjekt* e = Neu("Achselement", v);
        Bezug(e, "Elementtyp", Schluessel("Achselementtyp", typ));
        Fachobjekt* a = Neu("Achshauptpunkt", v);
        Fachobjekt* b = Neu("Achshauptpunkt", v);
        Lege(a, "GeoPunkt", Punkt(x1, y1));
        Lege(b, "GeoPunkt", Punkt(x2, y2));
        Bezug(e, "beginnt_bei_Achshauptpunkt", a);
        Bezug(e, "endet_bei_Achshauptpunkt", b);
        return e;
    };

    // Type 1 is the straight element: 30 by 40 gives a length of 50, and no radius is needed.
    Fachobjekt* gerade = element(1, 0, 0, 30, 40);
    auto* linie = Abgeleitet<GeoLinie>(gerade, "GeoLinie");
    ASSERT_NE(linie, nullptr);
    EXPECT_NEAR(linie->GibLaenge(), 50.0, 1e-3);

    // Type 2 is the arc. The two radii differ by half a metre, so the rule takes the one at the
    // beginning, 100, and reports the difference but still delivers the arc.
    Fachobjekt* bogen = element(2, 0, 0, 100, 0);
    SetzeWert<double>(bogen, "Radius_zu_Beginn", 100.0);
    SetzeWert<double>(bogen, "Radius_am_Ende", 100.5);
    {
        Mitschrift m;
        auto* kreis = Abgeleitet<GeoKreisbogen>(bogen, "GeoLinie");
        ASSERT_NE(kreis, nullptr);
        EXPECT_DOUBLE_EQ(kreis->GibRadius(), 100.0);
        EXPECT_EQ(kreis->GibTyp(), kt_radius);
        EXPECT_TRUE(kreis->GibRichtung());
        ASSERT_EQ(Texte(m).size(), 1u);
        EXPECT_NE(Texte(m)[0].find("verschiedene Radien"), std::string::npos) << Texte(m)[0];
    }

    // Type 12 is the clothoid, built as a spline with conditions at both ends. The curvature is
    // the negative inverse of the radius: -1/200 = -0.005 at the beginning and -1/100 = -0.01 at
    // the end.
    Fachobjekt* klothoide = element(12, 0, 0, 100, 0);
    SetzeWert<double>(klothoide, "Laenge", 100.0);
    SetzeWert<double>(klothoide, "Richtung", 0.0);
    SetzeWert<double>(klothoide, "Radius_zu_Beginn", 200.0);
    SetzeWert<double>(klothoide, "Radius_am_Ende", 100.0);
    auto* spline = Abgeleitet<GeoSpline>(klothoide, "GeoLinie");
    ASSERT_NE(spline, nullptr);
    RandbedingungSpline const start = spline->GibStartbedingung();
    RandbedingungSpline const ende = spline->GibEndebedingung();
    EXPECT_EQ(start.GibTyp(), rb_zusatzpunkt);
    EXPECT_DOUBLE_EQ(start.GibParameter(), -0.005);
    EXPECT_DOUBLE_EQ(start.GibVektor().X(), 1.0);
    EXPECT_DOUBLE_EQ(ende.GibParameter(), -0.01);
    // The direction turns by the mean curvature times the length: (0.005 + 0.01) / 2 * 100 = 0.75,
    // to the negative side. Starting from direction 0, the end tangent is the unit vector at the
    // angle -0.75.
    EXPECT_NEAR(ende.GibVektor().X(), std::cos(-0.75), 1e-12);
    EXPECT_NEAR(ende.GibVektor().Y(), std::sin(-0.75), 1e-12);

    // The clothoid code of the older versions is no element type from 1.007 on.
    Fachobjekt* alt = element(11, 0, 0, 100, 0);
    Mitschrift m;
    // Asks for Geometrie, the base class, so that a curve of any kind would be noticed and not
    // only a spline.
    EXPECT_EQ(Abgeleitet<Geometrie>(alt, "GeoLinie"), nullptr);
    ASSERT_EQ(Texte(m).size(), 1u);
    EXPECT_NE(Texte(m)[0].find("keinen gültigen Achselementtyp"), std::string::npos) << Texte(m)[0];
}

TEST_F(Ableitung, SplineElementTakesItsOwnTangentAndCurvature)
{
    Fachobjekt* spline = Neu("Linienelement_Spline", v);
    Fachobjekt* a = Neu("Punkt", v);
    Fachobjekt* m1 = Neu("Punkt", v);
    Fachobjekt* b = Neu("Punkt", v);
    Lege(a, "GeoPunkt", Punkt(0, 0));
    Lege(m1, "GeoPunkt", Punkt(5, 2));
    Lege(b, "GeoPunkt", Punkt(10, 0));
    // The points of the spline come from three relations, the start, the list of points between
    // and the end, and must be joined in this order.
    Bezug(spline, "beginnt_bei_Punkt", a);
    Bezuege(spline, "hat_Stuetzpunkte", {m1}, true);
    Bezug(spline, "endet_bei_Punkt", b);
    // Only the beginning gets values. The curvature is taken over as it is, without the inversion
    // and change of sign that an axis element applies to its radii, and the tangent is an angle
    // that becomes a unit vector.
    SetzeWert<double>(spline, "Tangente_am_Anfang", 0.5);
    SetzeWert<double>(spline, "Kruemmung_am_Anfang", 0.01);
    auto* g = Abgeleitet<GeoSpline>(spline, "GeoLinie");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GibAnzahlPunkte(), 3u);
    EXPECT_EQ(g->GibStartbedingung().GibTyp(), rb_zusatzpunkt);
    EXPECT_DOUBLE_EQ(g->GibStartbedingung().GibParameter(), 0.01);
    EXPECT_NEAR(g->GibStartbedingung().GibVektor().X(), std::cos(0.5), 1e-12);
    // Without values the end has no condition; its vector still has a defined content, the
    // direction of angle 0.
    EXPECT_EQ(g->GibEndebedingung().GibTyp(), rb_keine);
    EXPECT_DOUBLE_EQ(g->GibEndebedingung().GibVektor().X(), 1.0);
}

TEST_F(Ableitung, RoadPointAndPartialSectionLieAtTheirStations)
{
    Fachobjekt* abschnitt = Neu("Abschnitt", v);
    SetzeWert<double>(abschnitt, "Laenge", 1.0); // kilometres from 1.009 on
    Lege(abschnitt, "GeoLinie",
         Geometrie::Erzeuge(geo_linie, krs_ETRS89_UTM32, krs_undefiniert, Text("LINESTRING (0 0,1000 0)")));
    // Makes a road point on the section at a station in kilometres. The section is booked with 1.0
    // and its line is 1000 m long, so 0.25 lies at x = 250.
    auto punkt = [&](double station) {
        Fachobjekt* p = Neu("Strassenpunkt", v);
        Bezuege(p, "auf_Abschnitt_oder_Ast", {abschnitt}, false);
        SetzeWert<double>(p, "Station", station);
        return p;
    };
    Fachobjekt* sp = punkt(0.25);
    auto* ort = Abgeleitet<GeoPunkt>(sp, "GeoPunkt");
    ASSERT_NE(ort, nullptr);
    EXPECT_NEAR(ort->X(), 250.0, 1e-3);
    EXPECT_NEAR(ort->Y(), 0.0, 1e-3);

    // Up to 1.011 a partial section is bounded by road points of their own type.
    auto grenze = [&](double station) {
        Fachobjekt* p = Neu("Strassenpunkt_TA", v);
        SetzeWert<double>(p, "Station", station);
        return p;
    };
    // The stations 0.2 and 0.6 cut the piece from 200 to 600 out of the line. Checking its start
    // as well as its length of 400 shows that the right piece was cut and not just one of the
    // right size.
    Fachobjekt* teil = Neu("Teilabschnitt", v);
    Bezug(teil, "auf_Abschnitt_oder_Ast", abschnitt);
    Bezug(teil, "beginnt_bei_SP", grenze(0.2));
    Bezug(teil, "endet_bei_SP", grenze(0.6));
    auto* stueck = Abgeleitet<GeoLinie>(teil, "GeoLinie");
    ASSERT_NE(stueck, nullptr);
    EXPECT_NEAR(stueck->GibLaenge(), 400.0, 1e-3);
    EXPECT_NEAR(stueck->GibAnfangsPunkt().X(), 200.0, 1e-3);

    // Past the end: the correction reports, the point is refused and reported.
    Fachobjekt* weit = punkt(1.5);
    // Made only after the good cases, so that it holds the two messages of the point at 1.5 alone.
    // Their order matters: first the correction of the station, then the rule that finds no point
    // at 1500 on a line of 1000.
    Mitschrift m;
    EXPECT_EQ(Abgeleitet<GeoPunkt>(weit, "GeoPunkt"), nullptr);
    std::vector<std::string> const texte = Texte(m);
    ASSERT_EQ(texte.size(), 2u);
    EXPECT_NE(texte[0].find("ungeeignet für die vorhandene Geometrie"), std::string::npos) << texte[0];
    EXPECT_EQ(texte[1].rfind("Geometrie: Klasse Strassenpunkt, Objekt hat fehlerhafte Stationsangaben:", 0), 0u)
        << texte[1];
}

TEST_F(Ableitung, RouteWalkEndsOnACycleAndReportsIt)
{
    Fachobjekt* route = Neu("Route", v);
    Fachobjekt* a = Neu("Routenkomponente", v);
    Fachobjekt* b = Neu("Routenkomponente", v);
    // The two components are successor and predecessor of each other, so a walk in either
    // direction would never end by itself.
    Bezuege(a, "hat_Nachfolger", {b}, false);
    Bezuege(b, "hat_Nachfolger", {a}, false);
    Bezuege(a, "hat_Vorgaenger", {b}, false);
    Bezuege(b, "hat_Vorgaenger", {a}, false);
    Bezuege(route, "entlang_Routenkomponente", {a, b}, true);
    Mitschrift m;
    // The rule is called directly and not through Gib, so an exception would reach the test. The
    // report of the cycle comes during the walk and is checked afterwards in either case.
    try {
        Halter<Geometrie> linie(Schema::GibRegistriert(Text("Route"))->linie(route, &heute));
    } catch (Ausnahme const&) {
        // The line join of the ordered components may not be at hand.
    }
    ASSERT_FALSE(Texte(m).empty());
    EXPECT_NE(Texte(m)[0].find("Zyklus"), std::string::npos) << Texte(m)[0];
}

TEST_F(Ableitung, ZeroPointsAndBranchesNestTheirTexts)
{
    // Builds a node and a zero point in it. The text of the zero point is that of its node, "5607"
    // and "012", followed by its own letter.
    auto nullpunkt = [&](char const* bezirk, char const* nummer, char const* zusatz) {
        Fachobjekt* knoten = Neu("Netzknoten", v);
        SetzeText(knoten, "Numerierungsbezirk", bezirk);
        SetzeText(knoten, "Nummer", nummer);
        Fachobjekt* np = Neu("Nullpunkt", v);
        Bezug(np, "in_Netzknoten", knoten);
        SetzeText(np, "Zusatz", zusatz);
        return np;
    };
    Fachobjekt* r = nullpunkt("5607", "12", "R");
    EXPECT_EQ(VerdilTest::Txt(ErzeugeKennung("Nullpunkt", r, Datum())), "5607012R");
    Fachobjekt* ast = Neu("Ast", v);
    Bezug(ast, "beginnt_bei_NP", r);
    Bezug(ast, "endet_bei_NP", nullpunkt("5607", "12", "S"));
    // Both ends of this branch lie in nodes with the same identifier, so the node is written once
    // and followed by the two letters: "5607012", "R" and "S".
    EXPECT_EQ(VerdilTest::Txt(ErzeugeKennung("Ast", ast, Datum())), "5607012RS");
    Fachobjekt* abschnitt = Neu("Abschnitt", v);
    Bezug(abschnitt, "beginnt_bei_NP", r);
    Bezug(abschnitt, "endet_bei_NP", nullpunkt("5608", "3", "O"));
    // The ends lie in different nodes, so the full texts of both zero points are joined,
    // "5607012R" and "5608003O".
    EXPECT_EQ(VerdilTest::Txt(ErzeugeKennung("Abschnitt", abschnitt, Datum())), "5607012R5608003O");
}

TEST_F(Ableitung, GeometryReleaseLeavesTheDerivedPointWithTheAskingObjectOnly)
{
    Fachobjekt* objekt = Neu("allgemeines_Punktobjekt", v);
    Fachobjekt* punkt = Ort(10.0, 20.0);
    Bezuege(objekt, "dargestellt_von_Punkt", {punkt}, false);
    // Makes sure that the point holds a derived geometry beforehand; otherwise there would be
    // nothing to release and the check below would prove nothing.
    ASSERT_NE(Abgeleitet<GeoPunkt>(punkt, "GeoPunkt"), nullptr);

    bool const vorher = Umgebung::m_bGeometrieDelete;
    // With this setting the rule releases the geometry of the related point once it has taken it
    // over. The result is a separate object and stays valid. The setting is put back before the
    // next ASSERT could leave the test.
    Umgebung::m_bGeometrieDelete = true;
    Halter<GeoPunkt> ergebnis(ErzeugeDargestelltenPunkt(objekt, heute, nullptr));
    Umgebung::m_bGeometrieDelete = vorher;
    ASSERT_NE(ergebnis.get(), nullptr);
    EXPECT_NEAR(ergebnis->X(), 10.0, 1e-9);
    EXPECT_TRUE(FachobjektZugriff::GibSatz(punkt, Text("GeoPunkt")).m_Wert.IstUnbelegt());
    // Asked again, the point derives it anew.
    EXPECT_NE(Abgeleitet<GeoPunkt>(punkt, "GeoPunkt"), nullptr);

    // A given value releases nothing.
    Umgebung::m_bGeometrieDelete = true;
    // Handing in the relation's value switches the release off even while the setting is on, so
    // the geometry derived just before is still in the record of the point.
    Halter<GeoPunkt> gegeben(ErzeugeDargestelltenPunkt(objekt, heute, objekt->Gib(Text("dargestellt_von_Punkt"))));
    Umgebung::m_bGeometrieDelete = vorher;
    EXPECT_FALSE(FachobjektZugriff::GibSatz(punkt, Text("GeoPunkt")).m_Wert.IstUnbelegt());
}

TEST_F(Ableitung, TypesWhoseRuleGivesNothingStaySilent)
{
    // These types have a line rule that gives nothing on purpose. That differs from a rule that
    // lacks its related objects, which would report it.
    for (char const* art : {"Verkehrslage", "Verkehrsstau", "Deckenbuch"}) {
        Fachobjekt* objekt = Neu(art, v);
        Mitschrift m;
        EXPECT_TRUE(objekt->Gib(Text("GeoLinie"))->IstUnbelegt()) << art;
        EXPECT_TRUE(Texte(m).empty()) << art;
    }
    Fachobjekt* bauwerk = Neu("Bauwerk", v);
    Mitschrift m;
    EXPECT_TRUE(bauwerk->Gib(Text("GeoPunkt"))->IstUnbelegt());
    EXPECT_TRUE(Texte(m).empty());
}

TEST_F(Ableitung, CountingStationNotValidAtTheDateIsReported)
{
    Fachobjekt* zaehlstelle = Neu("Telematik_Zaehlstelle", v);
    // The object ended in 2001, and the property is read without naming a date. The rule checks
    // the validity before it looks for any related object, so this is the only message, and its
    // text is compared whole.
    SetzeWert<Datum>(zaehlstelle, "gueltig_bis", Datum::Gib(2001, 1, 1));
    Mitschrift m;
    EXPECT_TRUE(zaehlstelle->Gib(Text("GeoLinie"))->IstUnbelegt());
    ASSERT_EQ(Texte(m).size(), 1u);
    EXPECT_EQ(Texte(m)[0], "E_GeoLinie: Klasse Telematik_Zaehlstelle, Objekt ist am Stichtag nicht gültig.");
}

// ------------------------------------------------------------ geometry taken over from one related object

TEST_F(Ableitung, CountingStationTakesTheLineOfItsOneSurvey)
{
    auto erfassung = [&](char const* wkt) {
        Fachobjekt* e = Neu("Erfassung_Gesamtverkehr", v);
        if (wkt != nullptr)
            Lege(e, "GeoLinie", Geometrie::Erzeuge(geo_linie, krs_ETRS89_UTM32, krs_undefiniert, Text(wkt)));
        return e;
    };
    // One table covers the good case and both ways to get no line. A negative laenge means no
    // result, and a null meldung means that nothing may be reported.
    struct Fall {
        char const* erste;  // line of the first survey, null: none
        char const* zweite; // of a second one, null: no second survey
        double laenge;      // of the result, < 0: none
        char const* meldung;
    };
    for (Fall const& f : {
             Fall{"LINESTRING (0 0,30 40)", nullptr, 50.0, nullptr},
             Fall{"LINESTRING (0 0,30 40)", "LINESTRING (0 0,3 4)", -1.0, "Erfassung_Gesamtverkehr ist nicht eindeutig"},
             Fall{"LINESTRING EMPTY", nullptr, -1.0, "keine Geometrie aus Strecken"},
         }) {
        Fachobjekt* zaehlstelle = Neu("manuelle_Zaehlstelle", v);
        std::vector<Fachobjekt*> erfassungen{erfassung(f.erste)};
        if (f.zweite != nullptr)
            erfassungen.push_back(erfassung(f.zweite));
        // Two surveys are refused even though each has a usable line: the rule does not choose one
        // of them. A single survey with an empty line is refused too, but for its geometry and not
        // for the number.
        Bezuege(zaehlstelle, "hat_Erfassung_Gesamtverkehr", erfassungen, false);
        Mitschrift m;
        auto* linie = Abgeleitet<GeoLinie>(zaehlstelle, "GeoLinie");
        if (f.laenge < 0) {
            EXPECT_EQ(linie, nullptr) << f.erste;
        } else {
            ASSERT_NE(linie, nullptr) << f.erste;
            EXPECT_NEAR(linie->GibLaenge(), f.laenge, 1e-3);
        }
        if (f.meldung == nullptr) {
            EXPECT_TRUE(Texte(m).empty()) << f.erste;
        } else {
            ASSERT_EQ(Texte(m).size(), 1u) << f.erste;
            EXPECT_NE(Texte(m)[0].find(f.meldung), std::string::npos) << Texte(m)[0];
        }
    }
}

TEST_F(Ableitung, PointObjectInsistsOnOneRoadPoint)
{
    // The road points carry a stored position, so the rule only has to take it over and needs no
    // section or station.
    auto strassenpunkt = [&](double x) {
        Fachobjekt* sp = Neu("Strassenpunkt_PO", v);
        Lege(sp, "GeoPunkt", Punkt(x, 1.0));
        return sp;
    };
    Fachobjekt* eins = Neu("Durchlass", v);
    Bezuege(eins, "bei_Strassenpunkt", {strassenpunkt(7.0)}, false);
    auto* punkt = Abgeleitet<GeoPunkt>(eins, "GeoPunkt");
    ASSERT_NE(punkt, nullptr);
    EXPECT_DOUBLE_EQ(punkt->X(), 7.0);

    Fachobjekt* drei = Neu("Durchlass", v);
    Bezuege(drei, "bei_Strassenpunkt", {strassenpunkt(1), strassenpunkt(2), strassenpunkt(3)}, false);
    Fachobjekt* keiner = Neu("Durchlass", v);
    // Gathers the messages of both failing objects, in the order in which they are asked. Three
    // road points and none are told apart by the text; both leave the object without a point.
    Mitschrift m;
    EXPECT_EQ(Abgeleitet<GeoPunkt>(drei, "GeoPunkt"), nullptr);
    EXPECT_EQ(Abgeleitet<GeoPunkt>(keiner, "GeoPunkt"), nullptr);
    ASSERT_EQ(Texte(m).size(), 2u);
    EXPECT_NE(Texte(m)[0].find("keine Geometrie aus eindeutigen Strassenpunkten (3 Punkte)"), std::string::npos)
        << Texte(m)[0];
    EXPECT_NE(Texte(m)[1].find("besitzt keine Strassenpunkte."), std::string::npos) << Texte(m)[1];
}

TEST_F(Ableitung, ARuleThatFailsOnOneObjectIsReportedAndTheNextObjectIsServed)
{
    // With ReferenzGeometrie a point object takes the geometry stored by another
    // object that refers to its point; a line there is refused by the rule.
    Fachobjekt* schlecht = Neu("allgemeines_Punktobjekt", v);
    Fachobjekt* punkt = Ort(1.0, 2.0);
    Bezuege(schlecht, "dargestellt_von_Punkt", {punkt}, false);
    Fachobjekt* andere = Neu("allgemeines_Punktobjekt", v);
    Bezuege(andere, "dargestellt_von_Punkt", {punkt}, false);
    Lege(andere, "GeoPunkt",
         Geometrie::Erzeuge(geo_linie, krs_ETRS89_UTM32, krs_undefiniert, Text("LINESTRING (0 0,1 1)")));
    Fachobjekt* gut = Punktobjekt("allgemeines_Punktobjekt", 5.0, 6.0);

    // The setting is changed for exactly two reads and put back before the checks, so that an
    // early return cannot carry it into other tests.
    bool const vorher = Umgebung::m_bReferenzGeometrie;
    Umgebung::m_bReferenzGeometrie = true;
    Mitschrift m;
    AnyType const* ohne = nullptr;
    // The rule refuses the line with an exception. Gib must catch it, turn it into one message and
    // return an unset value; if it came through, one bad object would stop the work on all others.
    EXPECT_NO_THROW(ohne = schlecht->Gib(Text("GeoPunkt")));
    // Read under the same setting as the failing object, so it shows that the failure leaves
    // nothing behind that hinders the next one.
    auto* punktGut = Abgeleitet<GeoPunkt>(gut, "GeoPunkt");
    Umgebung::m_bReferenzGeometrie = vorher;

    ASSERT_NE(ohne, nullptr);
    EXPECT_TRUE(ohne->IstUnbelegt());
    ASSERT_NE(punktGut, nullptr);
    EXPECT_DOUBLE_EQ(punktGut->X(), 5.0);
    ASSERT_EQ(Texte(m).size(), 1u);
    EXPECT_EQ(Texte(m)[0].rfind("Geometrie: Klasse allgemeines_Punktobjekt, Objekt besitzt fehlerhafte Geometrie. Ein "
                                "Punkt kann nur Punkte referenzieren.",
                                0),
              0u)
        << Texte(m)[0];
}

TEST_F(Regelobjekte, IdentifierTextsFollowTheVersionOfTheirObject)
{
    struct Fall {
        char const* art;
        int unter;
        std::vector<std::pair<char const*, char const*>> texte;
        char const* erwartet;
    };
    // The rows pair type and version where the source of the text changes. For a document the file
    // number wins over the URI. The key of a Meisterei is named differently in 1.014 and 1.015. A
    // type without a filled property gives question marks, except for the last row, whose text is
    // empty.
    for (Fall const& f : {
             Fall{"Dokument", 10, {{"URI", "http://a/b"}}, "http://a/b"},
             Fall{"Dokument", 8, {}, "???"},
             Fall{"Dokument", 10, {{"Kennzeichen_Aktenzeichen", "AZ 1"}, {"URI", "http://a/b"}}, "AZ 1"},
             Fall{"Meisterei", 14, {{"Schluessel_Meisterei", "M7"}}, "M7"},
             Fall{"Meisterei", 15, {{"Schluessel", "M8"}}, "M8"},
             Fall{"Bauwerk", 9, {}, "???????"},
             Fall{"Staat", 9, {{"Kennung_Staat", "D"}}, "D"},
             Fall{"Flurstueck_Symbol", 11, {{"Kennung", "F1"}}, "F1"},
             Fall{"Baudienststelle", 16, {}, ""},
         }) {
        // Minor number 16 belongs to main version 2 in this table, all smaller ones to 1.
        Fachobjekt* objekt = Neu(f.art, Gib(f.unter < 16 ? 1 : 2, f.unter));
        for (auto const& [name, text] : f.texte)
            SetzeText(objekt, name, text);
        EXPECT_EQ(VerdilTest::Txt(ErzeugeKennung(f.art, objekt, Datum())), f.erwartet) << f.art << " " << f.unter;
    }
}

TEST_F(Regelobjekte, AnObjectNotValidAtTheDateGetsTheQuestionMarks)
{
    Version const* v = Gib(1, 9);
    Fachobjekt* staat = Neu("Staat", v);
    Fachobjekt* knoten = Neu("Netzknoten", v);
    // Both objects end in 2001 and are asked about a day in 2020. The check of the date comes
    // before the parts are read, so it does not matter that they have no number or key.
    for (Fachobjekt* f : {staat, knoten})
        SetzeWert<Datum>(f, "gueltig_bis", Datum::Gib(2001, 1, 1));
    Datum const spaeter = Datum::Gib(2020, 6, 1);
    EXPECT_EQ(VerdilTest::Txt(ErzeugeKennung("Staat", staat, spaeter)), "??");
    // Six question marks here, whereas a valid node with a missing part gives seven; the two cases
    // must not be merged into one text.
    EXPECT_EQ(VerdilTest::Txt(ErzeugeKennung("Netzknoten", knoten, spaeter)), "??????");

    Fachobjekt* bab = Neu("BAB_Knotennummer", v);
    SetzeWert<int>(bab, "Knotennummer", 12);
    EXPECT_EQ(VerdilTest::Txt(ErzeugeKennung("BAB_Knotennummer", bab, Datum())), "???");
    SetzeText(bab, "Buchstabe", "a");
    // The number shows only once the letter is there. The backslash before the last question mark
    // keeps the compiler from reading two question marks and the bracket as a trigraph; the text
    // itself has seven question marks in the brackets.
    EXPECT_EQ(VerdilTest::Txt(ErzeugeKennung("BAB_Knotennummer", bab, Datum())), "??? - 12a (??????\?)");
}

// ------------------------------------------------------------ joined lines and extents

namespace {

// Adds a road of three sections that refer to the road and back, for tests of joined lines and of
// extents that reach objects through each other.
class Netzableitung : public Ableitung {
protected:
    Fachobjekt* Abschnitt(char const* wkt)
    {
        Fachobjekt* a = Neu("Abschnitt", v);
        Lege(a, "GeoLinie", Geometrie::Erzeuge(geo_linie, krs_ETRS89_UTM32, krs_undefiniert, Text(wkt)));
        return a;
    }
    // A road whose sections A, B, C are made in the order C, A, B, so that the
    // set hands them out against the road's course; B runs against it.
    Fachobjekt* StrasseAusABC()
    {
        // The course runs from (0,0) along A to (100,0), up to (100,50) and along C to (200,50). B
        // is drawn from top to bottom, so the join has to turn it as well as sort the three.
        m_pC = Abschnitt("LINESTRING (100 50,200 50)");
        m_pA = Abschnitt("LINESTRING (0 0,100 0)");
        m_pB = Abschnitt("LINESTRING (100 50,100 0)");
        Fachobjekt* strasse = Neu("Strasse", v);
        Bezuege(strasse, "hat_Abschnitt_oder_Ast", {m_pC, m_pA, m_pB}, false);
        // The reference back to the road is what lets a section ask the road for its extent.
        for (Fachobjekt* a : {m_pA, m_pB, m_pC})
            Bezug(a, "gehoert_zu_Strasse", strasse);
        return strasse;
    }
    BoundingBox Ausdehnung(Fachobjekt* objekt) const
    {
        // Each question starts with an empty box and an empty set of visited objects, so one call
        // cannot influence the next.
        BoundingBox box;
        Menge<PasIdentifizierer> besucht;
        objekt->BoundingBoxErfragen(box, heute, &besucht);
        return box;
    }

    // An ASSERT only leaves this helper and not the calling test. It stops here because the
    // corners of an invalid box would mean nothing.
    static void ErwarteAusdehnung(BoundingBox const& box, double minX, double minY, double maxX, double maxY)
    {
        ASSERT_TRUE(box.IstGueltig());
        EXPECT_NEAR(box.GibMinX(), minX, 1e-3);
        EXPECT_NEAR(box.GibMinY(), minY, 1e-3);
        EXPECT_NEAR(box.GibMaxX(), maxX, 1e-3);
        EXPECT_NEAR(box.GibMaxY(), maxY, 1e-3);
    }

    Fachobjekt* m_pA = nullptr;
    Fachobjekt* m_pB = nullptr;
    Fachobjekt* m_pC = nullptr;
};

} // namespace

TEST_F(Netzableitung, RoadLineJoinsItsSectionsInCourseAndTurnsTheReversedOne)
{
    Fachobjekt* strasse = StrasseAusABC();
    // The slot is called directly, so the line belongs to the test and not to the road, and the
    // Halter must release it.
    Halter<Geometrie> linie(Schema::GibRegistriert(Text("Strasse"))->linie(strasse, &heute));
    ASSERT_NE(linie.get(), nullptr);
    // Drops the heights, so that each corner in the text is just a pair of x and y.
    Halter<Geometrie> flach(linie->Wandle2D());
    // The pieces meet in shared points, which the line keeps twice unless the
    // setting DoppelpunkteVermeiden drops them: the corners are read once each.
    std::string const wkt = VerdilTest::Txt(flach->GibWKT());
    ASSERT_EQ(wkt.rfind("LINESTRING (", 0), 0u) << wkt;
    std::vector<std::string> ecken;
    std::size_t von = std::string("LINESTRING (").size();
    // Each pass takes the text up to the next comma or bracket as one corner and goes on behind
    // it. A corner equal to the one before is skipped, so "100 0,100 0" counts once; the loop ends
    // after the closing bracket.
    for (std::size_t bis; (bis = wkt.find_first_of(",)", von)) != std::string::npos; von = bis + 1)
        if (ecken.empty() || ecken.back() != wkt.substr(von, bis - von))
            ecken.push_back(wkt.substr(von, bis - von));
    // The join may run the course either way; its corners are those of A, B, C.
    std::vector<std::string> const vorwaerts = {"0 0", "100 0", "100 50", "200 50"};
    EXPECT_TRUE(ecken == vorwaerts || ecken == std::vector<std::string>(vorwaerts.rbegin(), vorwaerts.rend()))
        << wkt;
    // The sections are 100, 50 and 100 long. A join that left out a piece or bridged a gap with an
    // extra line would give another sum than 250.
    EXPECT_NEAR(linie->GibLaenge(), 250.0, 1e-3);
}

// The implicit "BoundingBox" of an object is the rectangle of its extent, kept
// once made; an object without any extent lies at (-99999999, -99999999).
TEST_F(Netzableitung, TheBoundingBoxPropertyIsTheRectangleOfTheExtent)
{
    // Called only for the sections it makes. A alone would reach from (0,0) to (100,0), but its
    // extent is that of the whole road, up to (200,50).
    StrasseAusABC();
    AnyType const* wert = m_pA->Gib(Text("BoundingBox"));
    ASSERT_EQ(wert->GibTyp(), typ_geometrie);
    GeoRechteck const* rechteck = dynamic_cast<GeoRechteck const*>(wert->Gib<Geometrie*>());
    ASSERT_NE(rechteck, nullptr);
    EXPECT_NEAR(rechteck->GibLinksUnten().X(), 0.0, 1e-9);
    EXPECT_NEAR(rechteck->GibLinksUnten().Y(), 0.0, 1e-9);
    EXPECT_NEAR(rechteck->GibRechtsOben().X(), 200.0, 1e-9);
    EXPECT_NEAR(rechteck->GibRechtsOben().Y(), 50.0, 1e-9);
    EXPECT_EQ(rechteck->GibKoordRefSys(false), krs_ETRS89_UTM32);
    // The second read must give the same pointer, not just an equal rectangle, which shows that
    // the rectangle is not made again.
    EXPECT_EQ(m_pA->Gib(Text("BoundingBox"))->Gib<Geometrie*>(), rechteck);

    // This section has neither a line nor a road. The property still holds a rectangle, so callers
    // get a geometry to work with and have to recognise the place far outside.
    Fachobjekt* ohne = Neu("Abschnitt", v);
    AnyType const* leer = ohne->Gib(Text("BoundingBox"));
    ASSERT_EQ(leer->GibTyp(), typ_geometrie);
    GeoRechteck const* nirgends = dynamic_cast<GeoRechteck const*>(leer->Gib<Geometrie*>());
    ASSERT_NE(nirgends, nullptr);
    EXPECT_EQ(nirgends->GibLinksUnten().X(), -99999999.0);
    EXPECT_EQ(nirgends->GibRechtsOben().Y(), -99999999.0);
}

TEST_F(Netzableitung, ExtentsGrowThroughRelatedObjects)
{
    // A section's extent is its road's, whose line joins all three sections.
    StrasseAusABC();
    // A itself is flat, with y from 0 to 0; the height of 50 can come only from the other
    // sections, reached through the road.
    ErwarteAusdehnung(Ausdehnung(m_pA), 0.0, 0.0, 200.0, 50.0);

    // A triangle's extent is that of its three points.
    Fachobjekt* dreieck = Neu("Dreieck", v);
    // The points have just their compact coordinates. The box runs from the smallest to the
    // greatest x and y, 10 to 14 and 20 to 23.
    Bezuege(dreieck, "hat_Punkte", {Ort(10, 20), Ort(14, 20), Ort(10, 23)}, true);
    ErwarteAusdehnung(Ausdehnung(dreieck), 10.0, 20.0, 14.0, 23.0);
}
