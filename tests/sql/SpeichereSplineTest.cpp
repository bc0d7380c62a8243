// A spline in the store: kept as its densified line, which is said with object
// and property; a curve that cannot be written at all leaves its column empty,
// is said with object and property, and the rest of the dataset is stored.

#include "sql/SchreibProbe.h"

#include "GeoSpline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace SchreibTest;

namespace {

class SpeichereSpline : public SpeicherTest::SpeicherTestbasis {};

Geometrie* SplineDurch(std::vector<std::pair<double, double>> const& punkte)
{
    GeoSpline* spline = GeoSpline::Erzeuge();
    for (auto const& [x, y] : punkte)
        spline->FuegeHinzu(GeoPunkt(581000.0 + x, 5412000.0 + y, GeoPunkt::kOhneHoehe, krs_ETRS89_UTM32,
                                    krs_undefiniert));
    return spline;
}

} // namespace

TEST_F(SpeichereSpline, ASplineIsSaidAndACurveThatCannotBeWrittenStopsNothing)
{
    Halter<Version> version(Version::Erzeuge(2, 19, 0));
    Halter<Datenbestand> bestand(Datenbestand::Erzeuge(version.get()));
    Objektart const* art = Objektart::Gib(Text("UML_Geometrietest"), version.get());
    // G2's knots are nearer than the curve maths' least distance: it has no curve.
    std::pair<char const*, Geometrie*> const kurven[] = {
        {"G1", SplineDurch({{0, 0}, {10, 10}, {20, 0}})},
        {"G2", SplineDurch({{0, 0}, {1e-4, 0}})},
        {"G3", Geometrie::Erzeuge(geo_linie, krs_ETRS89_UTM32, krs_undefiniert,
                                  Text("LINESTRING (581000 5412000,581010 5412000)"))},
    };
    for (auto const& [id, kurve] : kurven) {
        Fachobjekt* o = bestand->FuegeHinzu(art);
        o->SetzeObjektId(Text(id));
        Halter<AnyType> wert(AnyType::Erzeuge<Geometrie*>(kurve));
        o->Setze(Text("Kurve"), wert.get());
    }
    hoerer->meldungen.clear();
    std::string const db = Datei("splines.db");
    Speichere(bestand.get(), db);

    EXPECT_EQ(AnzahlGemeldet("Die Geometrie der Eigenschaft Kurve der Objektart UML_Geometrietest im Objekt G1 "
                             "enthält einen Spline und wird als angenäherter Linienzug gespeichert"),
              1u);
    EXPECT_EQ(AnzahlGemeldet("Die Geometrie der Eigenschaft Kurve der Objektart UML_Geometrietest im Objekt G2 "
                             "kann nicht gespeichert werden, die Spalte bleibt leer: "),
              1u);
    EXPECT_EQ(AnzahlGemeldet("im Objekt G3"), 0u);
    EXPECT_EQ(AnzahlGemeldet("im Objekt G2 enthält"), 0u);
    EXPECT_EQ(AnzahlGemeldet("Die Übertragung des Bestandes wird abgebrochen"), 0u);
    // Each object has its row, G2's without its curve; G1 reads back as the
    // spline's densified line (a member without any value is not made).
    EXPECT_EQ(SpeicherTest::Zeilen(db, "SELECT typeof(Kurve) FROM UML_Geometrietest ORDER BY 1"),
              (std::vector<std::vector<std::string>>{{"blob"}, {"blob"}, {"null"}}));
    std::vector<unsigned int> punkte;
    Halter<Datenbestand> zurueck(LadeDatenbank(db));
    ASSERT_TRUE(zurueck);
    Halter<Datenbestand::FachobjektEnumerator> e(zurueck->GibEnumerator(nullptr));
    for (; !e->IstBeendet(); e->Weiter()) {
        Fachobjekt* o = e->GibObjekt<Fachobjekt*>();
        AnyType const* wert = o->GibObjektartname() == Text("UML_Geometrietest") ? o->Gib(Text("Kurve")) : nullptr;
        if (wert != nullptr && !wert->IstUnbelegt())
            punkte.push_back(wert->Gib<Geometrie*>()->GibAnzahlPunkte());
    }
    std::sort(punkte.begin(), punkte.end());
    ASSERT_EQ(punkte.size(), 2u);
    EXPECT_EQ(punkte[0], 2u);
    EXPECT_GT(punkte[1], 3u);
}
