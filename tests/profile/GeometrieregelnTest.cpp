// The built-in rule sets on objects of the sample catalogue: the registry holds
// the geometry and identifier rules, derived geometry is the one worked out by
// hand, stations are scaled and reported, and identifier texts are composed.

#include "AnyType.h"
#include "Fachobjekt.h"
#include "GeoLinie.h"
#include "GeoPunkt.h"
#include "Geometrie.h"
#include "Objektart.h"
#include "Umgebung.h"
#include "Version.h"
#include "profile/Geometrieregeln.h"
#include "profile/Kennungsregeln.h"
#include "schema/Regelsatz.h"
#include "support/Halter.h"
#include "support/KatalogPruefer.h"
#include "support/Txt.h"
#include "support/UmgebungTestbasis.h"
#include "support/WertProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Verdil;
using Verdil::Testhilfe::Mitschrift;
using Verdil::Testhilfe::Testinstallation;
using VerdilTest::Halter;

namespace {

class Regelobjekte : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Testinstallation::MitBeispielkatalog(); }
    void TearDown() override
    {
        for (Fachobjekt* f : m_vObjekte)
            if (VerdilObjekt::IstLebend(f))
                f->Vernichte();
        for (Version* v : m_vVersionen)
            v->Vernichte();
    }

    Version const* Gib(int haupt, int unter)
    {
        m_vVersionen.push_back(Version::Erzeuge(haupt, unter, 0));
        return m_vVersionen.back();
    }
    Fachobjekt* Neu(char const* art, Version const* version)
    {
        Objektart const* typ = Objektart::Gib(Text(art), version);
        EXPECT_NE(typ, nullptr) << art;
        Fachobjekt* f = FachobjektPruefer::Erzeuge(typ);
        m_vObjekte.push_back(f);
        return f;
    }
    static void Setze(Fachobjekt* f, char const* name, AnyType* wert)
    {
        Halter<AnyType> halter(wert);
        f->Setze(Text(name), wert);
    }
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
        AnyType& wert = FachobjektPruefer::GibSatz(f, Text(name)).m_Wert;
        wert.Setze<Geometrie*>(g);
        AnyTypePruefer::UebernimmInhalt(wert, true);
    }
    static GeoPunkt* Punkt(double x, double y)
    {
        return GeoPunkt::Erzeuge(x, y, GeoPunkt::kOhneHoehe, krs_ETRS89_UTM32, krs_undefiniert);
    }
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
    Regelsatz const erste = *Schema::GibRegistriert(Text("Bauwerk"));
    ASSERT_TRUE(RegistriereGeometrieregeln());
    Regelsatz const* bauwerk = Schema::GibRegistriert(Text("Bauwerk"));
    EXPECT_EQ(bauwerk->punkt, erste.punkt);
    // The same rule that gives nothing, and the same empty related-objects rule.
    EXPECT_EQ(bauwerk->punkt, Schema::GibRegistriert(Text("Verkehrslage"))->linie);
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
    EXPECT_EQ(Umgebung::GibExpressVersion(), Text("2011-01-13, VIAKAT 1.000-1.015"));
    ASSERT_NE(Schema::GibRegistriert(Text("Flurstueck")), nullptr);
    EXPECT_NE(Schema::GibRegistriert(Text("Flurstueck"))->kennung, nullptr);
    EXPECT_NE(Schema::GibRegistriert(Text("Verbindungspunkt_Symbol"))->kennung, nullptr);
}

// ------------------------------------------------------------ represented point

TEST_F(Regelobjekte, RepresentedPointTakesThePointsOfItsPointObjects)
{
    Version const* v = Gib(1, 9);
    Fachobjekt* objekt = Neu("allgemeines_Punktobjekt", v);
    Fachobjekt* p1 = Neu("Punkt", v);
    Fachobjekt* p2 = Neu("Punkt", v);
    Lege(p1, "GeoPunkt", Punkt(3500000.0, 5600000.0));
    Lege(p2, "GeoPunkt", Punkt(3500010.0, 5600020.0));

    Bezuege(objekt, "dargestellt_von_Punkt", {p1}, false);
    {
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
    Halter<GeoPunkt> ergebnis(ErzeugeDargestelltenPunkt(zwei, Datum(), nullptr));
    ASSERT_NE(ergebnis.get(), nullptr);
    EXPECT_EQ(ergebnis->GibAnzahlPunkte(), 2u);
    ASSERT_EQ(Texte(m).size(), 1u);
    EXPECT_NE(Texte(m)[0].find("E_GeoPunkt: Klasse allgemeines_Punktobjekt, Objekt besitzt keine eindeutige "
                               "Punktgeometrie (2 Punkte)."),
              std::string::npos)
        << Texte(m)[0];
    Halter<GeoPunkt> gegeben(
        ErzeugeDargestelltenPunkt(zwei, Datum(), zwei->Gib(Text("dargestellt_von_Punkt"))));
    EXPECT_EQ(gegeben->GibAnzahlPunkte(), 2u);
    EXPECT_EQ(Texte(m).size(), 1u);
}

TEST_F(Regelobjekte, RepresentedPointWithoutPointsIsReported)
{
    Fachobjekt* objekt = Neu("allgemeines_Punktobjekt", Gib(1, 9));
    Mitschrift m;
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
        if (f.gebucht >= 0.0)
            SetzeWert<double>(element, "Laenge", f.gebucht);
        else
            Setze(element, "Laenge", AnyType::Erzeuge());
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
    double const vorher = Umgebung::m_dTolerance;
    Umgebung::m_dTolerance = 0.5;
    Mitschrift m;
    EXPECT_DOUBLE_EQ(KorrigiereStation(0.4803, nullptr, element, static_cast<GeoLinie*>(linie.get()), true), 480.0);
    Umgebung::m_dTolerance = vorher;
    ASSERT_EQ(Texte(m).size(), 1u);
    EXPECT_NE(Texte(m)[0].find("wurde korrigiert"), std::string::npos) << Texte(m)[0];
}

// ------------------------------------------------------------ derived geometry without a source

TEST_F(Regelobjekte, RulesWithoutTheirRelatedObjectsReportAndGiveNothing)
{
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
        EXPECT_TRUE(objekt->Gib(Text(f.eigenschaft))->IstUnbelegt()) << f.art;
        ASSERT_EQ(Texte(m).size(), 1u) << f.art;
        EXPECT_EQ(Texte(m)[0].rfind(f.anfang, 0), 0u) << Texte(m)[0];
    }
}

TEST_F(Regelobjekte, LongitudinalCoordinateLiesInThePlaneOfStationAndHeight)
{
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
    Lege(a, "GeoPunkt", Punkt(0.0, 0.0));
    Lege(b, "GeoPunkt", Punkt(30.0, 40.0));
    Bezug(element, "beginnt_bei_Punkt", a);
    Bezug(element, "endet_bei_Punkt", b);
    auto* linie = dynamic_cast<GeoLinie*>(element->Gib(Text("GeoLinie"))->Gib<Geometrie*>());
    ASSERT_NE(linie, nullptr);
    EXPECT_EQ(linie->GibAnzahlPunkte(), 2u);
    EXPECT_NEAR(linie->GibLaenge(), 50.0, 1e-3);
}

// ------------------------------------------------------------ identifier texts

TEST_F(Regelobjekte, IdentifierTextsOfTheNetwork)
{
    Version const* v = Gib(1, 9);
    Fachobjekt* knoten = Neu("Netzknoten", v);
    SetzeText(knoten, "Numerierungsbezirk", "56");
    SetzeText(knoten, "Nummer", "7");
    EXPECT_EQ(VerdilTest::Txt(ErzeugeKennung("Netzknoten", knoten, Datum())), "0056007");

    Fachobjekt* ohneBezirk = Neu("Netzknoten", v);
    SetzeText(ohneBezirk, "Nummer", "7");
    EXPECT_EQ(VerdilTest::Txt(ErzeugeKennung("Netzknoten", ohneBezirk, Datum())), "???????");

    Fachobjekt* klasse = Neu("Strassenklasse", v);
    SetzeText(klasse, "Kennung", "B");
    Fachobjekt* bezeichnung = Neu("Strassenbezeichnung", v);
    Bezug(bezeichnung, "Strassenklasse", klasse);
    EXPECT_EQ(VerdilTest::Txt(ErzeugeKennung("Strassenbezeichnung", bezeichnung, Datum())), "??????");
    SetzeText(bezeichnung, "Strassennummer", "27");
    SetzeText(bezeichnung, "Zusatzbuchstabe", "a");
    EXPECT_EQ(VerdilTest::Txt(ErzeugeKennung("Strassenbezeichnung", bezeichnung, Datum())), "B27a");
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
    SetzeText(bezirk, "Kennung", "05111");
    Fachobjekt* gemarkung = Neu("Gemarkung", v);
    SetzeText(gemarkung, "Schluessel", "123");
    // Two district types take this relation's inverse: stored without it.
    FachobjektPruefer::GibSatz(gemarkung, Text("in_Verwaltungsbezirk")).m_Wert.Setze<Fachobjekt*>(bezirk);
    Fachobjekt* flur = Neu("Flur", v);
    SetzeText(flur, "Kennung", "7");
    Fachobjekt* flurstueck = Neu("Flurstueck", v);
    Bezug(flurstueck, "in_Gemarkung", gemarkung);
    Bezug(flurstueck, "in_Flur", flur);
    SetzeText(flurstueck, "Flurstueck_Zaehler", "42");
    SetzeText(flurstueck, "Flurstueck_Nenner", "1");
    EXPECT_EQ(VerdilTest::Txt(ErzeugeKennung("Flurstueck", flurstueck, Datum())), "050123007000420001__");

    SetzeText(flurstueck, "Flurstueck_Zaehler", "1234567");
    Setze(flurstueck, "in_Gemarkung", AnyType::Erzeuge());
    EXPECT_EQ(VerdilTest::Txt(ErzeugeKennung("Flurstueck", flurstueck, Datum())), "______007345670001__");

    Fachobjekt* alt = Neu("Flurstueck", Gib(1, 10));
    EXPECT_EQ(VerdilTest::Txt(ErzeugeKennung("Flurstueck", alt, Datum())), "???");
}
