// What the store keeps of a geometry other than the dataset holds it, said
// with the object and the property: an arc (of a line, of a composite line, of
// an area's ring) is kept as its densified line, a rectangle as the area of
// its corners; a line without length is not stored, nor is a geometry with a
// coordinate of 1e15 or more, which SpatiaLite does not give back as it was
// and the reader therefore refuses; the height system, which no column keeps,
// is said once per property. A geometry of the plane keeps "no height".

#include "sql/SchreibProbe.h"

#include "AufzaehlungenUmgebung.h"
#include "GeoFlaeche.h"
#include "GeoKreisbogen.h"
#include "GeoLinie.h"
#include "GeoPunkt.h"
#include "GeoRechteck.h"
#include "Umgebung.h"
#include "Version.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace SchreibTest;

namespace {

constexpr eKoordRefSys kUtm = static_cast<eKoordRefSys>(25832);

GeoPunkt Lage(double x, double y)
{
    return GeoPunkt(580000.0 + x, 5400000.0 + y, GeoPunkt::kOhneHoehe, kUtm, krs_undefiniert);
}

GeoLinie* Strecke(GeoPunkt const& a, GeoPunkt const& b)
{
    GeoLinie* linie = GeoLinie::Erzeuge();
    linie->FuegeHinzu(a, false);
    linie->FuegeHinzu(b, false);
    return linie;
}

// The arc from a through c to b.
GeoKreisbogen* Bogen(GeoPunkt const& a, GeoPunkt const& c, GeoPunkt const& b)
{
    Halter<AnyType> punkte(AnyType::Erzeuge(true));
    for (GeoPunkt const& p : {a, c, b})
        punkte->FuegeHinzu<Geometrie*>(new GeoPunkt(p));
    return GeoKreisbogen::Erzeuge(*punkte, false);
}

// A straight piece continued by an arc back to its start.
GeoLinie* Bogenzug()
{
    GeoLinie* zug = Strecke(Lage(0, 0), Lage(20, 0));
    Halter<GeoKreisbogen> bogen(Bogen(Lage(20, 0), Lage(10, 10), Lage(0, 0)));
    zug->FuegeHinzu(*bogen, false);
    return zug;
}

// One object of the geometry test type with one geometry, and what the store
// is to say of it (the message's ending; empty for nothing).
struct Form {
    char const* id;
    char const* eigenschaft;
    std::function<Geometrie*()> mache;
    char const* meldung;
};

class SpeichereGeometrieformen : public SpeicherTest::SpeicherTestbasis {
protected:
    void SetUp() override
    {
        SpeicherTestbasis::SetUp();
        version.reset(Version::Erzeuge(2, 19, 0));
        bestand.reset(Datenbestand::Erzeuge(version.get()));
    }
    void Neu(Form const& f)
    {
        Fachobjekt* o = bestand->FuegeHinzu(Objektart::Gib(Text("UML_Geometrietest"), version.get()));
        o->SetzeObjektId(Text(f.id));
        Halter<AnyType> wert(AnyType::Erzeuge<Geometrie*>(f.mache()));
        o->Setze(Text(f.eigenschaft), wert.get());
    }
    // The geometries the read dataset holds for the property, in no order.
    static std::vector<Geometrie const*> Gelesen(Datenbestand const* gelesen, char const* eigenschaft)
    {
        std::vector<Geometrie const*> geometrien;
        Halter<Datenbestand::FachobjektEnumerator> e(gelesen->GibEnumerator(nullptr));
        for (; !e->IstBeendet(); e->Weiter()) {
            Fachobjekt* o = e->GibObjekt<Fachobjekt*>();
            if (o->GibObjektartname() != Text("UML_Geometrietest"))
                continue;
            AnyType const* wert = o->Gib(Text(eigenschaft));
            if (!wert->IstUnbelegt())
                geometrien.push_back(wert->Gib<Geometrie*>());
        }
        return geometrien;
    }

    Halter<Version> version;
    Halter<Datenbestand> bestand;
};

} // namespace

// Each form in a property of its own, so that the read dataset tells them
// apart.
TEST_F(SpeichereGeometrieformen, WhatTheStoreKeepsOtherwiseIsSaidWithObjectAndProperty)
{
    std::string const bogen = " enthält einen Kreisbogen und wird als angenäherter Linienzug gespeichert.";
    std::string const ohneLaenge = " ist eine Linie ohne Länge (aus weniger als zwei verschiedenen Punkten) und "
                                   "wird nicht gespeichert, die Spalte bleibt leer.";
    Form const formen[] = {
        {"bogen", "Kurve", [] { return Bogen(Lage(0, 0), Lage(10, 10), Lage(20, 0)); }, bogen.c_str()},
        {"zug", "MultiKurve", [] { return Bogenzug(); }, bogen.c_str()},
        {"ring", "MultiFlaeche",
         [] {
             Halter<GeoLinie> rand(Bogenzug());
             rand->IstAussenrand(true);
             return GeoFlaeche::Erzeuge(*rand, false);
         },
         bogen.c_str()},
        {"rechteck", "Flaeche", [] { return GeoRechteck::Erzeuge(Lage(0, 0), Lage(30, 20)); },
         " ist ein Rechteck und wird als Fläche seiner Ecken gespeichert."},
        {"leeresRechteck", "Flaeche", [] { return GeoRechteck::Erzeuge(); }, ""},
        {"gross", "Punkt", [] { return new GeoPunkt(1e15, 5400000.0, GeoPunkt::kOhneHoehe, kUtm, krs_undefiniert); },
         " hat eine Koordinate von 1e15 oder mehr, die SpatiaLite nicht getreu wiedergibt, und wird nicht "
         "gespeichert, die Spalte bleibt leer."},
        {"gleichePunkte", "Kurve", [] { return Strecke(Lage(5, 5), Lage(5, 5)); }, ohneLaenge.c_str()},
        {"einPunkt", "Kurve",
         [] {
             GeoLinie* linie = GeoLinie::Erzeuge();
             linie->FuegeHinzu(Lage(5, 5), false);
             return linie;
         },
         ohneLaenge.c_str()},
        {"leereLinie", "Kurve", [] { return GeoLinie::Erzeuge(); }, ""},
        {"flach", "MultiPunkt",
         [] {
             return Geometrie::Erzeuge(geo_punkt, kUtm, krs_undefiniert,
                                       Text("MULTIPOINT ((580000.5 5400000.25),(580010 5400020))"));
         },
         ""},
    };
    for (Form const& f : formen)
        Neu(f);
    std::string const db = Datei("formen.db");
    Speichere(bestand.get(), db);
    EXPECT_FALSE(Gemeldet("fehlgeschlagen")) << Meldungen();
    for (Form const& f : formen) {
        SCOPED_TRACE(f.id);
        std::string const ort = std::string("Die Geometrie der Eigenschaft ") + f.eigenschaft +
            " der Objektart UML_Geometrietest im Objekt " + f.id;
        EXPECT_EQ(AnzahlGemeldet(ort), *f.meldung != '\0' ? 1u : 0u) << Meldungen();
        if (*f.meldung != '\0') {
            EXPECT_TRUE(Gemeldet(ort + f.meldung)) << Meldungen();
        }
    }
    // The cells of the columns: one stored geometry each, none of the large
    // coordinate and of the empty rectangle.
    EXPECT_EQ(SpeicherTest::Zeilen(db, "SELECT count(Kurve), count(MultiKurve), count(MultiFlaeche), "
                                       "count(Flaeche), count(Punkt), count(MultiPunkt) FROM UML_Geometrietest"),
              (std::vector<std::vector<std::string>>{{"1", "1", "1", "1", "0", "1"}}));

    hoerer->meldungen.clear();
    Halter<Datenbestand> gelesen(LadeDatenbank(db));
    ASSERT_TRUE(gelesen);
    // No cell the store wrote is one the reader refuses.
    EXPECT_FALSE(Gemeldet("enthält keinen lesbaren Wert")) << Meldungen();
    std::vector<Geometrie const*> const rechteck = Gelesen(gelesen.get(), "Flaeche");
    ASSERT_EQ(rechteck.size(), 1u);
    EXPECT_EQ(rechteck[0]->GibGeometrietyp(), geo_flaeche);
    EXPECT_EQ(Koordinaten(rechteck[0]->GibWKT()),
              "(580000.000 5400000.000 -99999.000)(580030.000 5400000.000 -99999.000)"
              "(580030.000 5400020.000 -99999.000)(580000.000 5400020.000 -99999.000)"
              "(580000.000 5400000.000 -99999.000)");
    std::vector<Geometrie const*> const linie = Gelesen(gelesen.get(), "Kurve");
    ASSERT_EQ(linie.size(), 1u);
    EXPECT_GT(linie[0]->GibAnzahlPunkte(), 3u);
    EXPECT_TRUE(Gelesen(gelesen.get(), "Punkt").empty());
    // A plane multi-geometry comes back without heights, not at height 0.
    std::vector<Geometrie const*> const flach = Gelesen(gelesen.get(), "MultiPunkt");
    ASSERT_EQ(flach.size(), 1u);
    EXPECT_EQ(Koordinaten(flach[0]->GibWKT()), "(580000.500 5400000.250 -99999.000)(580010.000 5400020.000 -99999.000)");
}

// The height system is no part of the store: said once per property, for the
// first object that has one, and read back as none with the heights as they
// were. A plane geometry has none and needs no word.
TEST_F(SpeichereGeometrieformen, TheHeightSystemIsSaidOncePerPropertyAndReadBackAsNone)
{
    auto const hoch = [](float z) {
        return [z] { return static_cast<Geometrie*>(new GeoPunkt(580000.0, 5400000.0, z, kUtm, krs_DHHN2016_NH)); };
    };
    Form const formen[] = {
        {"flach", "Punkt", [] { return static_cast<Geometrie*>(new GeoPunkt(Lage(1, 1))); }, ""},
        {"hoch1", "Punkt", hoch(310.5f), ""},
        {"hoch2", "Punkt", hoch(320.25f), ""},
    };
    for (Form const& f : formen)
        Neu(f);
    std::string const db = Datei("hoehen.db");
    Speichere(bestand.get(), db);
    EXPECT_EQ(AnzahlGemeldet("Das Höhensystem "), 1u) << Meldungen();
    EXPECT_TRUE(Gemeldet("Das Höhensystem " + Umgebung::GibTextZuWert(auf_eKoordRefSys, krs_DHHN2016_NH).AlsString() +
                         " der Geometrie der Eigenschaft Punkt der Objektart UML_Geometrietest im Objekt hoch"))
        << Meldungen();
    EXPECT_TRUE(Gemeldet(" wird nicht gespeichert (die Datenbank hält keine Höhensysteme); weitere Geometrien "
                         "dieser Eigenschaft werden dazu nicht gemeldet."))
        << Meldungen();

    Halter<Datenbestand> gelesen(LadeDatenbank(db));
    ASSERT_TRUE(gelesen);
    std::vector<float> hoehen;
    for (Geometrie const* punkt : Gelesen(gelesen.get(), "Punkt")) {
        EXPECT_EQ(punkt->GibHoehensystem(false), krs_undefiniert);
        hoehen.push_back(static_cast<GeoPunkt const*>(punkt)->Z());
    }
    std::sort(hoehen.begin(), hoehen.end());
    EXPECT_EQ(hoehen, (std::vector<float>{GeoPunkt::kOhneHoehe, 310.5f, 320.25f}));
}
