// Measurement along lines: stations, normals and tangents, pieces, intersections,
// parallels, reversal; the answers of a straight part (Verteile), segmentation
// and the densification of curve segments.

#include "support/GeoLinieProbe.h"

#include "Genauigkeit.h"
#include "geometry/Kurven.h"

#include <ogr_geometry.h>

#include <atomic>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

namespace VerdilTest {
namespace {

std::string const kZuGross = "Bogenlänge ist zu gross.";
std::string const kNegativ = "Bogenlänge ist kleiner als 0.";

// A line of two parts: (0,0)-(10,0) and (10,0)-(10,5), lengths 10 and 5.
Halter<GeoLinie> ZweiTeile()
{
    // release() hands the ownership to the new holder, so the line is deleted once.
    return Halter<GeoLinie>(
        static_cast<GeoLinie*>(LinieAusWkt("MULTILINESTRING ((0 0,10 0),(10 0,10 5))").release()));
}

void ErwartePunkt(GeoPunkt const& p, double x, double y)
{
    // Compares x and y only. Height and reference system are ignored, so tests that care about
    // them check them separately.
    EXPECT_NEAR(p.X(), x, 1e-9);
    EXPECT_NEAR(p.Y(), y, 1e-9);
}

// ------------------------------------------------------------ stations

TEST(GeoLinie_PunktPerBogenlaenge, EndsAndTolerances)
{
    auto linie = Linie({{0, 0}, {10, 0}});
    // Stations are accepted up to this tolerance outside the line and are drawn to the nearer end,
    // so -t / 2 gives the start point itself and 10 - t / 2 the end point.
    double const t = Umgebung::GibLaengengenauigkeit(Krs(25832));
    ErwartePunkt(linie->GibPunktPerBogenlaenge(0.0), 0, 0);
    ErwartePunkt(linie->GibPunktPerBogenlaenge(-t / 2), 0, 0);
    ErwartePunkt(linie->GibPunktPerBogenlaenge(10.0 - t / 2), 10, 0);
    ErwartePunkt(linie->GibPunktPerBogenlaenge(2.5), 2.5, 0);
    ErwarteAusnahme<UnerlaubterBereich>([&] { linie->GibPunktPerBogenlaenge(-1.0); }, 0xA0492003, mt_fehler,
                                        kNegativ);
    ErwarteAusnahme<UnerlaubterBereich>([&] { linie->GibPunktPerBogenlaenge(10.1); }, 0xA0492003, mt_fehler,
                                        kZuGross);
}

TEST(GeoLinie_PunktPerBogenlaenge, WalksThePartsOfACompositeLine)
{
    auto linie = ZweiTeile();
    EXPECT_DOUBLE_EQ(linie->GibLaenge(), 15.0);
    // The first part uses up 10 of the 12, which leaves 2 on the second part: (10, 2).
    ErwartePunkt(linie->GibPunktPerBogenlaenge(12.0), 10, 2);
    // Station 10 is the end of the first part and the start of the second; both give the same
    // point.
    ErwartePunkt(linie->GibPunktPerBogenlaenge(10.0), 10, 0);
    // The second part runs straight up, so its left normal points towards negative x.
    ErwartePunkt(linie->GibLotvektorPerBogenlaenge(12.0, false), -1, 0);
    ErwartePunkt(linie->GibTangentePerBogenlaenge(12.0, false), 0, 1);
}

TEST(GeoLinie_PunktPerBogenlaenge, BoundLinesAreMeasuredThroughTheirWrapper)
{
    auto linie = Linie({{0, 0}, {10, 0}});
    auto teil = Linie({{10, 0}, {10, 5}});
    linie->SetzeEin(static_cast<GeoPfad const&>(*teil), false);
    EXPECT_DOUBLE_EQ(linie->GibLaenge(), 15.0);
    ErwartePunkt(linie->GibPunktPerBogenlaenge(12.0), 10, 2);
    // The perpendicular from (11, 3) misses the first part, since x = 11 lies past its end, and
    // meets the second at (10, 3): 10 + 3 = 13.
    EXPECT_NEAR(linie->GibBogenlaengePerPunkt(GeoPunkt(11, 3, 0.0f, Krs(25832), krs_undefiniert)), 13.0,
                1e-9);
}

// One station with the expected left normal (nx, ny) and unit tangent (tx, ty). With vomEnde the
// station counts back from the end of the line. In each row the normal is (-ty, tx).
struct VektorFall {
    double station;
    bool vomEnde;
    double nx, ny, tx, ty;
};

TEST(GeoLinie_Vektoren, NormalIsTheTangentTurnedLeft)
{
    // The line is 20 long with its corner at station 10, so 15 lies on the rising segment.
    auto linie = Linie({{0, 0}, {10, 0}, {10, 10}});
    VektorFall const faelle[] = {
        {0.0, false, 0, 1, 1, 0},
        {10.0, false, 0, 1, 1, 0}, // an inner vertex belongs to the segment ending there
        {15.0, false, -1, 0, 0, 1},
        {0.0, true, -1, 0, 0, 1}, // counted from the end
        {20.0 - 1e-7, false, -1, 0, 0, 1},
    };
    for (auto const& f : faelle) {
        SCOPED_TRACE(f.station);
        GeoPunkt n = linie->GibLotvektorPerBogenlaenge(f.station, f.vomEnde);
        GeoPunkt t = linie->GibTangentePerBogenlaenge(f.station, f.vomEnde);
        ErwartePunkt(n, f.nx, f.ny);
        ErwartePunkt(t, f.tx, f.ty);
        // The vectors are returned as points: without a height, but with the reference system of
        // the line.
        EXPECT_EQ(n.Z(), GeoPunkt::kOhneHoehe);
        EXPECT_EQ(t.GibKoordRefSys(false), Krs(25832));
    }
    ErwarteAusnahme<UnerlaubterBereich>([&] { linie->GibTangentePerBogenlaenge(-0.5, false); }, 0xA0492003,
                                        mt_fehler, kNegativ);
    ErwarteAusnahme<UnerlaubterBereich>([&] { linie->GibLotvektorPerBogenlaenge(21.0, false); }, 0xA0492003,
                                        mt_fehler, kZuGross);
}

TEST(GeoLinie_BogenlaengePerPunkt, FootOnTheLine)
{
    auto linie = Linie({{0, 0}, {10, 0}});
    EXPECT_NEAR(linie->GibBogenlaengePerPunkt(GeoPunkt(3, 1, 0.0f, Krs(25832), krs_undefiniert)), 3.0, 1e-9);

    auto zug = Linie({{0, 0}, {10, 0}, {10, 10}, {20, 10}});
    // The foot lies on the third segment at (14, 10): 10 + 10 + 4 = 24. The perpendiculars to the
    // first two segments fall beyond their ends and do not count.
    EXPECT_NEAR(zug->GibBogenlaengePerPunkt(GeoPunkt(14, 12, 0.0f, Krs(25832), krs_undefiniert)), 24.0, 1e-9);
    // The perpendicular from (-5, 3) meets the line's axis before its start. The nearest end point
    // is not taken as a substitute; the search is refused.
    ErwarteAusnahme<UnerlaubterBereich>(
        [&] { linie->GibBogenlaengePerPunkt(GeoPunkt(-5, 3, 0.0f, Krs(25832), krs_undefiniert)); },
        0xA0492003, mt_fehler, "Bogenlänge zu Punkt nicht gefunden.");
}

// ------------------------------------------------------------ pieces

TEST(GeoLinie_Teilgeometrie, SameForEitherOrderOfStations)
{
    auto linie = Linie({{0, 0}, {4, 0}, {4, 4}});
    GeoLinie a = linie->GibTeilgeometrieZwischen(2, 6);
    // The swapped stations give the same piece, still in the line's own direction, not a reversed
    // one.
    GeoLinie b = linie->GibTeilgeometrieZwischen(6, 2);
    // Station 2 lies on the first segment and station 6 is 2 past the corner at 4, so the corner
    // is kept between the two cut points.
    EXPECT_EQ(Wkt(a), "LINESTRING (2 0 -99999,4 0 -99999,4 2 -99999)");
    EXPECT_EQ(Wkt(a), Wkt(b));
    EXPECT_EQ(Wkt(linie->GibTeilgeometrieZwischen(0, 8)), "LINESTRING (0 0 -99999,4 0 -99999,4 4 -99999)");
    // The end station falls on the corner, which must appear once and not again as a cut point.
    EXPECT_EQ(Wkt(linie->GibTeilgeometrieZwischen(0, 4)), "LINESTRING (0 0 -99999,4 0 -99999)");
    EXPECT_EQ(Wkt(linie->GibTeilgeometrieZwischen(1, 3)), "LINESTRING (1 0 -99999,3 0 -99999)");
    // Stations this close together collapse into one point, so the piece can be a line with a
    // single point.
    EXPECT_EQ(Wkt(linie->GibTeilgeometrieZwischen(3, 3 + 1e-7)), "LINESTRING (3 0 -99999)");
}

TEST(GeoLinie_Teilgeometrie, Refusals)
{
    auto linie = Linie({{0, 0}, {4, 0}});
    ErwarteAusnahme<UnerlaubterBereich>([&] { linie->GibTeilgeometrieZwischen(-1, 2); }, 0xA0492003,
                                        mt_fehler, "Anfangsstation ist kleiner als 0.");
    ErwarteAusnahme<UnerlaubterBereich>([&] { linie->GibTeilgeometrieZwischen(1, 5); }, 0xA0492003, mt_fehler,
                                        "Endstation ist zu gross.");
    // The piece from 1 to 2 would lie wholly inside the first part, but a composite line is
    // refused whatever the stations are.
    auto zusammengesetzt = ZweiTeile();
    ErwarteAusnahme<NichtImplementiert>(
        [&] { zusammengesetzt->GibTeilgeometrieZwischen(1, 2); }, 0xA0490006, mt_fehler,
        "Methode \"GibTeilgeometrieZwischen\" wurde nicht für Mehrfachzusammenhang implementiert.");
    Halter<GeoLinie> leer(GeoLinie::Erzeuge());
    // An empty line gives an empty piece; no station is refused here, although 1 and 2 both exceed
    // its length.
    EXPECT_TRUE(leer->GibTeilgeometrieZwischen(1, 2).IstLeer());
}

// ------------------------------------------------------------ intersections

TEST(GeoLinie_Schnittpunkt, CrossingParallelAndAtAVertex)
{
    auto waagrecht = Linie({{0, 0}, {10, 0}});
    GeoPunkt kreuzung = waagrecht->GibSchnittpunkt(*Linie({{5, -5}, {5, 5}}));
    EXPECT_EQ(kreuzung.GibAnzahlPunkte(), 1u);
    ErwartePunkt(kreuzung, 5, 0);

    // No intersection is an ordinary result: an empty point, without an exception.
    EXPECT_TRUE(waagrecht->GibSchnittpunkt(*Linie({{0, 1}, {10, 1}})).IstLeer());

    auto zug = Linie({{0, 0}, {5, 0}, {10, 0}});
    GeoPunkt ecke = zug->GibSchnittpunkt(*Linie({{5, -5}, {5, 5}}));
    EXPECT_EQ(ecke.GibAnzahlPunkte(), 1u); // found by both segments, counted once

    // The zigzag crosses the axis at x = 1 and x = 3. A GeoPunkt can hold several points, so both
    // crossings come back in one object.
    auto zickzack = Linie({{0, -1}, {2, 1}, {4, -1}});
    EXPECT_EQ(waagrecht->GibSchnittpunkt(*zickzack).GibAnzahlPunkte(), 2u);
}

// ------------------------------------------------------------ parallels

TEST(GeoLinie_Parallele, LeftAndRightKeepTheDirectionOfTravel)
{
    auto linie = Linie({{1000000, 5000000}, {1000010, 5000000}});
    // The line heads east, so left is north: y grows by 2. The coordinates have the size of real
    // UTM values, where an offset of 2 is small against the magnitude.
    GeoLinie links = linie->GibParallele(true, 2);
    ErwartePunkt(links.GibAnfangsPunkt(), 1000000, 5000002);
    ErwartePunkt(links.GibEndPunkt(), 1000010, 5000002);
    EXPECT_EQ(links.GibKoordRefSys(false), Krs(25832));
    // The right side lies to the south. The start must still be the western end, so the parallel
    // runs the same way as its line.
    GeoLinie rechts = linie->GibParallele(false, 2);
    ErwartePunkt(rechts.GibAnfangsPunkt(), 1000000, 4999998);
    ErwartePunkt(rechts.GibEndPunkt(), 1000010, 4999998);
}

TEST(GeoLinie_Parallele, OfEachPartOfACompositeLine)
{
    // The parts are separated by a gap from x = 10 to 20. Each is offset on its own, so the result
    // again has two components and the gap is not bridged.
    auto linie = LinieAusWkt("MULTILINESTRING ((0 0,10 0),(20 0,30 0))");
    GeoLinie p = static_cast<GeoLinie const&>(*linie).GibParallele(true, 1);
    EXPECT_EQ(p.GibAnzahlKomponenten(), 2u);
    ErwartePunkt(p.GibAnfangsPunkt(), 0, 1);
    ErwartePunkt(p.GibEndPunkt(), 30, 1);
}

TEST(GeoLinie_Parallele, DegenerateLineIsReportedAndGivesAnEmptyLine)
{
    // Must exist before the call whose messages it collects.
    Mitschrift mitschrift;
    // Two equal points give no direction to offset from. The caller gets an empty line and one
    // warning, not an exception.
    auto punkt = Linie({{3, 3}, {3, 3}});
    GeoLinie p = punkt->GibParallele(true, 1);
    EXPECT_TRUE(p.IstLeer());
    ASSERT_EQ(mitschrift.m_vEintraege.size(), 1u);
    EXPECT_EQ(mitschrift.m_vEintraege[0].typ, mt_warnung);
    // rfind with position 0 tests for the prefix only; the rest of the text is left open and
    // printed if the check fails.
    EXPECT_EQ(mitschrift.m_vEintraege[0].text.rfind("Fehlermeldung bei Parallelenberechnung: ", 0), 0u)
        << mitschrift.m_vEintraege[0].text;
}

// Values that would fault or overflow inside GEOS are refused before the offset;
// the refusal is reported like every failure of the computation.
struct UebergabeFall {
    char const* wkt;
    double abstand;
    char const* wert; // the refused value as the message names it
};

TEST(GeoLinie_Parallele, RefusesValuesBeyondEveryReferenceSystemBeforeGeos)
{
    // In the last three rows the line itself is in range, so the refused value can only be the
    // distance. NaN needs a row of its own because it fails every comparison: a check of the form
    // value > limit alone would let it through.
    UebergabeFall const faelle[] = {
        {"LINESTRING (0 0,2 0,1.7e308 0)", 3.0, "1.7e+308"}, // faulted inside GEOS
        {"LINESTRING (0 0,2 0,1e300 0)", 3.0, "1e+300"},     // came back reversed
        {"LINESTRING (0 0,2 0,0 -1e200)", -3.0, "-1e+200"},
        {"LINESTRING (2e9 0,2e9 5)", 1.0, "2e+09"}, // the first point, which GEOS never sees
        {"LINESTRING (0 0,10 0)", 1e300, "1e+300"}, // the distance
        {"LINESTRING (0 0,10 0)", std::nan(""), "nan"},
        {"LINESTRING (0 0,10 0)", HUGE_VAL, "inf"},
    };
    for (auto const& f : faelle) {
        SCOPED_TRACE(f.wkt + std::string(" ") + f.wert);
        auto linie = LinieAusWkt(f.wkt);
        // Created after the line has been read, so exactly the messages of the parallel are
        // counted.
        Mitschrift mitschrift;
        GeoLinie p = linie->GibParallele(true, f.abstand);
        EXPECT_TRUE(p.IstLeer());
        ASSERT_EQ(mitschrift.m_vEintraege.size(), 1u);
        EXPECT_EQ(mitschrift.m_vEintraege[0].typ, mt_warnung);
        EXPECT_EQ(mitschrift.m_vEintraege[0].text,
                  std::string("Fehlermeldung bei Parallelenberechnung: Der Wert ") + f.wert +
                      " liegt ausserhalb des Wertebereichs der Koordinatenreferenzsysteme.");
    }
}

TEST(GeoLinie_Parallele, LargestCoordinatesOfTheSupportedSystemsPass)
{
    // A UTM easting with zone prefix and a northing near the equator's far side.
    auto linie = Linie({{33900000, 9900000}, {33900010, 9900000}});
    Mitschrift mitschrift;
    GeoLinie links = linie->GibParallele(true, 2);
    // A refusal would have left a warning here, as well as an empty line.
    EXPECT_TRUE(mitschrift.m_vEintraege.empty());
    ErwartePunkt(links.GibAnfangsPunkt(), 33900000, 9900002);
    ErwartePunkt(links.GibEndPunkt(), 33900010, 9900002);
}

// Each thread offsets with a GEOS context of its own.
TEST(GeoLinie_Parallele, OnSeveralThreadsAtOnce)
{
    // The threads only count deviations; the check itself runs on the main thread after all of
    // them have ended.
    std::atomic<int> falsch{0};
    std::vector<std::thread> faeden;
    for (int t = 0; t < 4; ++t) {
        // t is captured by value because the loop goes on changing it while the thread runs.
        // falsch is captured by reference and outlives the threads, which are joined below.
        faeden.emplace_back([&falsch, t] {
            for (int i = 0; i < 200; ++i) {
                // The values of y differ between all threads and rounds (0 to 199, 1000 to 1199
                // and so on), so a result mixed up between threads would show as a wrong
                // coordinate.
                double const y = t * 1000.0 + i;
                auto linie = Linie({{0, y}, {10, y}, {20, y + 10}});
                GeoLinie p = linie->GibParallele(true, 1);
                GeoPunkt const a = p.GibAnfangsPunkt();
                // The first segment runs east, so its parallel starts at (0, y + 1), whatever
                // happens at the bend.
                if (std::fabs(a.X()) > 1e-9 || std::fabs(a.Y() - (y + 1)) > 1e-9)
                    ++falsch;
            }
        });
    }
    // All threads must have ended before falsch is read and before it goes out of scope.
    for (std::thread& t : faeden)
        t.join();
    EXPECT_EQ(falsch, 0);
}

// ------------------------------------------------------------ reversal

TEST(GeoLinie_DreheUm, ReversesPointsPartsAndGaps)
{
    auto einfach = Linie({{0, 0}, {1, 0}, {1, 1}});
    EXPECT_EQ(Wkt(einfach->DreheUm()), "LINESTRING (1 1 -99999,1 0 -99999,0 0 -99999)");

    // Parts a, b (connected), c (after a gap).
    auto linie = LinieAusWkt("MULTILINESTRING ((0 0,1 0),(1 0,2 0),(5 0,6 0))");
    GeoLinie um = static_cast<GeoLinie const&>(*linie).DreheUm();
    // Both levels turn round: the order of the parts and the order of the points within each part.
    EXPECT_EQ(Wkt(um), "MULTILINESTRING ((6 0,5 0),(2 0,1 0),(1 0,0 0))");
    ASSERT_EQ(GeometrieZugriff::AnzahlKomponenten(um), 3u);
    // The flag describes the link to the part before. In the original the gap stood before c;
    // after the reversal c comes first and the gap stands before b, at index 1. The flags
    // therefore have to move and cannot simply travel with their parts.
    EXPECT_FALSE(GeometrieZugriff::Komponente(um, 1)->IstVerbunden()); // the gap stays a gap
    EXPECT_TRUE(GeometrieZugriff::Komponente(um, 2)->IstVerbunden());

    auto mitBogen = Linie({{0, 0}, {10, 0}});
    mitBogen->FuegeHinzu(static_cast<GeoPfad const&>(*Bogen(10, 0, 15, 5, 20, 0)), false);
    GeoLinie umBogen = mitBogen->DreheUm();
    Geometrie* erste = GeometrieZugriff::Komponente(umBogen, 0);
    EXPECT_EQ(erste->GibKlassenname().AlsString(), "GeoLinie");
    // The arc was defined by three points, but its reversed component, now the first, counts two.
    EXPECT_EQ(erste->GibAnzahlPunkte(), 2u);
    ErwartePunkt(umBogen.GibAnfangsPunkt(), 20, 0);
}

// ------------------------------------------------------------ answers of a straight part

TEST(GeoLinie_Verteile, AnswersOfAStraightPart)
{
    // The repeated point adds a segment of length zero: 3 + 0 + 4 = 7.
    auto linie = Linie({{0, 0}, {3, 0}, {3, 0}, {3, 4}});
    Geometrie* ergebnis = nullptr;
    double wert = 0.0;
    linie->Verteile(Krs(25832), krs_undefiniert, Geometrie::opLaenge, nullptr, wert, ergebnis, nullptr);
    EXPECT_DOUBLE_EQ(wert, 7.0);

    wert = 9.0; // beyond the part: no answer, wert unchanged
    linie->Verteile(Krs(25832), krs_undefiniert, Geometrie::opPunktPerBogenlaenge, nullptr, wert, ergebnis,
                    nullptr);
    EXPECT_EQ(ergebnis, nullptr);
    EXPECT_EQ(wert, 9.0);

    wert = 3.0; // exactly on the inner vertex: the segment that ends there
    linie->Verteile(Krs(25832), krs_undefiniert, Geometrie::opTangentePerBogenlaenge, nullptr, wert, ergebnis,
                    nullptr);
    // The answer belongs to the caller; the holder takes it over.
    Halter<Geometrie> tangente(ergebnis);
    ErwartePunkt(static_cast<GeoPunkt const&>(*tangente), 1, 0);

    Geometrie::Segmentliste segmente;
    // The previous answer now belongs to tangente. Without the reset the pointer would still refer
    // to it, and a result that is already present can be extended instead of replaced.
    ergebnis = nullptr;
    linie->Verteile(Krs(25832), krs_undefiniert, Geometrie::opSegmentiere, nullptr, wert, ergebnis,
                    &segmente);
    EXPECT_EQ(segmente.size(), 2u); // the repeated point gives no segment

    Halter<GeoLinie> leer(GeoLinie::Erzeuge());
    wert = 5.0;
    leer->Verteile(Krs(25832), krs_undefiniert, Geometrie::opLaenge, nullptr, wert, ergebnis, nullptr);
    // The length of an empty line is written as 0 over the old value 5, so the caller never keeps
    // a stale number.
    EXPECT_EQ(wert, 0.0);
    ErwarteAusnahme<UnerlaubterBereich>(
        [&] {
            // An empty part refuses a station with an exception, whereas a station beyond a part
            // with points just gives no answer.
            leer->Verteile(Krs(25832), krs_undefiniert, Geometrie::opPunktPerBogenlaenge, nullptr, wert,
                           ergebnis, nullptr);
        },
        0xA0492003, mt_fehler, "Geometrie ist leer.");
    ErwarteAusnahme<FehlerLesen>(
        [&] {
            // The search point is the null argument. This refusal is a FehlerLesen with the level
            // of a warning, unlike the errors around it.
            linie->Verteile(Krs(25832), krs_undefiniert, Geometrie::opBogenlaengePerPunkt, nullptr, wert,
                            ergebnis, nullptr);
        },
        0xA0490009, mt_warnung, "Suchpunkt ist leer.");
    ErwarteAusnahme<NichtImplementiert>(
        [&] {
            // Densification does not go through the dispatcher; Interpoliere is a method of its
            // own.
            linie->Verteile(Krs(25832), krs_undefiniert, Geometrie::opInterpoliere, nullptr, wert, ergebnis,
                            nullptr);
        },
        0xA0490006, mt_fehler, "Methode \"Verteile\" wurde nicht implementiert.");
}

TEST(GeoLinie_Verteile, PointAnswersAreAppendedToAnExistingResult)
{
    auto linie = Linie({{0, 0}, {10, 0}});
    // A result that is not null on entry is extended: the point (4, 0) joins (1, 1), and a single
    // object holds both.
    Geometrie* ergebnis = GeoPunkt::Erzeuge(1, 1, 0.0f, Krs(25832), krs_undefiniert);
    double wert = 4.0;
    linie->Verteile(Krs(25832), krs_undefiniert, Geometrie::opPunktPerBogenlaenge, nullptr, wert, ergebnis,
                    nullptr);
    // Taken over only after the call, because Verteile receives the pointer itself and may set it.
    Halter<Geometrie> halter(ergebnis);
    EXPECT_EQ(ergebnis->GibAnzahlPunkte(), 2u);
}

TEST(GeoLinie_Segmentiere, PartsInOrderStraightSegments)
{
    auto linie = LinieAusWkt("MULTILINESTRING ((0 0,1 0,2 0),(2 0,2 1))");
    Geometrie::Segmentliste segmente;
    linie->Segmentiere(segmente);
    // Two segments from the first part and one from the second. The assertion also guards the
    // access to index 2 below.
    ASSERT_EQ(segmente.size(), 3u);
    for (auto const& s : segmente)
        EXPECT_EQ(s.Linientyp, lt_gerade);
    // Row 0 holds x and row 1 holds y; column 0 is the start of the segment and column 1 its end.
    // The last segment runs from (2, 0) to (2, 1).
    EXPECT_EQ(segmente[2].Koeffizienten[0][0], 2.0);
    EXPECT_EQ(segmente[2].Koeffizienten[1][1], 1.0);

    auto mitPunkt = Linie({{0, 0}, {1, 0}});
    auto punkt = Punkt(5, 5);
    // A line accepts a point as a component; Segmentiere is what refuses it.
    mitPunkt->SetzeEin(*punkt, false);
    ErwarteAusnahme<UnerlaubterBereich>([&] { mitPunkt->Segmentiere(segmente); }, 0xA0492003, mt_fehler,
                                        "Linie besteht nicht aus Linienkomponenten.");
}

// ------------------------------------------------------------ densification

// The protected static densification of one segment.
struct Verdichter : Geometrie {
    // Without a target the densified line comes back as a new object that the caller must own;
    // with one, the points go to the given line, which keeps its owner.
    static Geometrie* Verdichte(eLinientyp typ, Kurvenstueck& k, double toleranz, Geometrie* ziel = nullptr)
    {
        return Geometrie::Interpoliere(Krs(25832), krs_undefiniert, typ, k, toleranz, ziel);
    }
};

OGRLineString const& Linienzug(Geometrie const& g)
{
    // Returns a reference and not a copy, so g has to stay alive while the line string is in use.
    return *dynamic_cast<OGRLineString const*>(GeometrieZugriff::Ogr(g));
}

TEST(Geometrie_Interpoliere, ArcPointsLieOnTheCircleWithinTheTolerance)
{
    // Quarter circle around (0, 0) with radius 10, from (10, 0) to (0, 10).
    double const r = 10.0, w = std::sqrt(0.5) * r;
    // The columns are start, end and intermediate point, the last at 45 degrees on the circle. The
    // final two columns start at zero; the two calls below complete the coefficients before the
    // densification uses them.
    Kurvenstueck k = {{10.0, 0.0, w, 0, 0}, {0.0, 10.0, w, 0, 0}};
    KurveAusDreiPunkten(lt_kreisbogen, k);
    KurveVervollstaendigen(lt_kreisbogen, k);
    double const toleranz = 0.01;
    Halter<Geometrie> dicht(Verdichter::Verdichte(lt_kreisbogen, k, toleranz));
    OGRLineString const& ls = Linienzug(*dicht);
    ASSERT_GT(ls.getNumPoints(), 4);
    // The ends are compared exactly: they must be the given points, not values recomputed from the
    // circle.
    EXPECT_EQ(ls.getX(0), 10.0);
    EXPECT_EQ(ls.getY(ls.getNumPoints() - 1), 10.0);
    for (int i = 0; i < ls.getNumPoints(); ++i)
        EXPECT_NEAR(std::hypot(ls.getX(i), ls.getY(i)), r, 1e-9) << i;
    for (int i = 1; i < ls.getNumPoints(); ++i) {
        // Sagitta of each chord within the tolerance.
        double const sehne = std::hypot(ls.getX(i) - ls.getX(i - 1), ls.getY(i) - ls.getY(i - 1));
        // Half the chord, the radius and the distance of the chord from the centre form a right
        // triangle, so the sagitta is r - sqrt(r^2 - s^2 / 4). At radius 10 and tolerance 0.01 a
        // chord spans at most about 0.089 rad, so the quarter circle needs at least 18. The added
        // 1e-12 allows for rounding.
        EXPECT_LE(r - std::sqrt(r * r - sehne * sehne / 4.0), toleranz + 1e-12) << i;
    }

    Halter<Geometrie> grob(Verdichter::Verdichte(lt_kreisbogen, k, 11.0)); // radius within the tolerance
    EXPECT_EQ(Linienzug(*grob).getNumPoints(), 2);
}

TEST(Geometrie_Interpoliere, SplinePointsLieOnTheCubic)
{
    // x = 5 + 5u, y = -2 (u^2 - 1): a parabola bulging 2 above the chord (0,0)-(10,0).
    Kurvenstueck k = {{0.0, 10.0, 0.0, 0.0, 10.0}, {0.0, 0.0, -2.0, 0.0, 0.0}};
    Halter<Geometrie> dicht(Verdichter::Verdichte(lt_spline, k, 0.1));
    OGRLineString const& ls = Linienzug(*dicht);
    ASSERT_GT(ls.getNumPoints(), 4);
    for (int i = 0; i < ls.getNumPoints(); ++i) {
        // Solves x = 5 + 5u for u, so each point is checked against the curve wherever the step
        // places it; x = 5, for example, gives u = 0 and y = 2.
        double const u = (ls.getX(i) - 5.0) / 5.0;
        EXPECT_NEAR(ls.getY(i), -2.0 * (u * u - 1.0), 1e-9) << i;
    }
    Halter<Geometrie> grob(Verdichter::Verdichte(lt_spline, k, 3.0)); // the bulge is within the tolerance
    EXPECT_EQ(Linienzug(*grob).getNumPoints(), 2);
}

// A step so small that the count of intermediate points would overflow (or run
// to billions of points) is refused, and nothing is appended to the target.
TEST(Geometrie_Interpoliere, RefusesCountsBeyondTheBound)
{
    std::string const meldung = "Die Verdichtung eines Kurvenstücks ergäbe mehr als 2000001 Punkte.";
    struct Fall {
        char const* name;
        // A function pointer that builds the curve inside the loop; lambdas without captures
        // convert to it.
        Halter<GeoLinie> (*kurve)();
        double toleranz;
    };
    // The first row has huge coordinates with an ordinary tolerance, the others ordinary curves
    // with a tiny one. At radius 10 the ratio 1 - 1e-30 / 10 is exactly 1 in double, so a step
    // angle derived from it would be zero and the count infinite.
    Fall const faelle[] = {
        // Gave 6 points through an overflowing cast.
        {"spline 1e20", [] { return LinieAusWkt("LINESTRING (0 0,1e20 1e20,2e20 0)", lt_spline); }, 0.5},
        {"arc r 10", [] { return Bogen(10, 0, std::sqrt(50.0), std::sqrt(50.0), 0, 10); }, 1e-30},
        {"spline 10", [] { return LinieAusWkt("LINESTRING (0 0,5 5,10 0)", lt_spline); }, 1e-300},
    };
    for (auto const& f : faelle) {
        SCOPED_TRACE(f.name);
        auto kurve = f.kurve();
        // The holder would delete the result if the call returned one after all.
        ErwarteAusnahme<UnerlaubterBereich>([&] { Halter<Geometrie>(kurve->Interpoliere(f.toleranz)); },
                                            0xA0492003, mt_fehler, meldung);
    }

    Kurvenstueck k = {{10.0, 0.0, std::sqrt(50.0), 0, 0}, {0.0, 10.0, std::sqrt(50.0), 0, 0}};
    KurveAusDreiPunkten(lt_kreisbogen, k);
    KurveVervollstaendigen(lt_kreisbogen, k);
    auto ziel = Linie({{-5, 0}, {0, 0}});
    ErwarteAusnahme<UnerlaubterBereich>([&] { Verdichter::Verdichte(lt_kreisbogen, k, 1e-30, ziel.get()); },
                                        0xA0492003, mt_fehler, meldung);
    // The count is checked before the first point is appended, so a refusal cannot leave the
    // caller's line half extended.
    EXPECT_EQ(ziel->GibAnzahlPunkte(), 2u);
}

TEST(GeoLinie_Interpoliere, CopiesStraightPartsAndDensifiesArcs)
{
    auto linie = Linie({{0, 0}, {10, 0}});
    // The arc from (10, 0) over (15, 5) to (20, 0) is a half circle of radius 5 that starts where
    // the straight part ends.
    linie->FuegeHinzu(static_cast<GeoPfad const&>(*Bogen(10, 0, 15, 5, 20, 0)), false);
    Halter<Geometrie> dicht(linie->Interpoliere(0.01));
    ASSERT_EQ(GeometrieZugriff::AnzahlKomponenten(*dicht), 2u);
    EXPECT_EQ(GeometrieZugriff::Komponente(*dicht, 0)->GibAnzahlPunkte(), 2u);
    // At radius 5 and tolerance 0.01 a chord spans at most about 0.127 rad, so the half circle
    // needs at least 25 chords; the straight part keeps its two points whatever the tolerance.
    EXPECT_GT(GeometrieZugriff::Komponente(*dicht, 1)->GibAnzahlPunkte(), 10u);
    EXPECT_EQ(GeometrieZugriff::Komponente(*dicht, 1)->GibKlassenname().AlsString(), "GeoLinie");
}

} // namespace
} // namespace VerdilTest
