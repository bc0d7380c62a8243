// GeoKreisbogen: construction from three points, the three kinds of definition,
// the dispatcher's answers, transformation and copies.

#include "support/KurvenProbe.h"
#include "support/TransformiererProbe.h"

#include "AnyType.h"
#include "GeoKreisbogen.h"
#include "Transformierer.h"
#include "Umgebung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

using namespace Verdil;
using KurvenProbe::ErwarteLesefehler;
using KurvenProbe::Halter;
using KurvenProbe::kPi;

namespace {

// Opens the setters that the readers' rules use.
struct BogenProbe : GeoKreisbogen {
    using GeoKreisbogen::SetzeRadius;
    using GeoKreisbogen::SetzeRichtung;
    using GeoKreisbogen::SetzeTyp;
    using GeoKreisbogen::SetzeZentrum;

    // The points supply a start and an end but no centre. The kind stays at the default three
    // points and the direction at true, so a test has to set the centre or choose another kind
    // before it asks for a length.
    BogenProbe(double x0, double y0, double x1, double y1, eKoordRefSys krs = krs_ETRS89_UTM32)
    {
        HaengeAn(GeoPunkt(x0, y0, GeoPunkt::kOhneHoehe, krs, krs_undefiniert), false, false);
        HaengeAn(GeoPunkt(x1, y1, GeoPunkt::kOhneHoehe, krs, krs_undefiniert), false, false);
    }
};

// A list of new points, which the value owns.
Halter<AnyType> Punktliste(std::initializer_list<std::pair<double, double>> punkte)
{
    Halter<AnyType> wert(AnyType::Erzeuge(true));
    // The explicit Geometrie* stores each point under a pointer to the base class, the same
    // element type under which RefusesOtherValues stores an arc.
    for (auto const& [x, y] : punkte)
        wert->FuegeHinzu<Geometrie*>(
            GeoPunkt::Erzeuge(x, y, GeoPunkt::kOhneHoehe, krs_ETRS89_UTM32, krs_undefiniert));
    return wert;
}

void ErwarteNichtImplementiert(auto&& f, std::string const& text)
{
    try {
        f();
        // Reached only when f returns normally. The failure is recorded without ending the test;
        // an exception of another type is not caught here and goes on to gtest, which fails the
        // test.
        ADD_FAILURE() << "no exception, expected: " << text;
    } catch (NichtImplementiert const& e) {
        EXPECT_EQ(e.GibMeldungstext().AlsString(), text);
        EXPECT_EQ(e.GibCode(), at_NichtImpl);
    }
}

// The first point of a dispatcher answer.
GeoPunkt Punkt(Geometrie* g)
{
    // A null answer or one of another class makes the cast null and yields an empty point instead
    // of a crash. The point is returned by value, so it outlives the temporary holder that owns g
    // in the calls below.
    auto const* p = dynamic_cast<GeoPunkt const*>(g);
    return p ? *p : GeoPunkt();
}

} // namespace

TEST(GeoKreisbogen, NewArcHasDefaultsAndNoLength)
{
    Halter<GeoKreisbogen> bogen(GeoKreisbogen::Erzeuge());
    EXPECT_EQ(bogen->GibRadius(), 1.0);
    EXPECT_TRUE(bogen->GibRichtung());
    EXPECT_EQ(bogen->GibTyp(), kt_dreiPunkte);
    EXPECT_TRUE(bogen->GibZentrum().IstLeer());
    EXPECT_EQ(bogen->GibLinientyp(), lt_kreisbogen);
    EXPECT_EQ(bogen->GibKlassenname().AlsString(), "GeoKreisbogen");
    // The kind is three points here too, but the missing start and end are reported before the
    // missing intermediate point; KindsOfDefinition reaches that second message with both ends
    // set.
    ErwarteLesefehler([&] { bogen->GibLaenge(); }, "GeoKreisbogen benötigt einen Anfangs- und Endpunkt.");
}

TEST(GeoKreisbogen, ThreePointsGiveStartEndAndIntermediatePoint)
{
    // The order is start, end, intermediate point, not the order of travel. The chord from (0, 0)
    // to (2, 0) and the point (1, -1) give a circle around (1, 0) with radius 1, so the arc is its
    // lower half with length pi.
    auto wert = Punktliste({{0, 0}, {2, 0}, {1, -1}});
    Halter<GeoKreisbogen> bogen(GeoKreisbogen::Erzeuge(*wert, false));
    EXPECT_EQ(bogen->GibAnfangsPunkt().X(), 0.0);
    EXPECT_EQ(bogen->GibEndPunkt().X(), 2.0);
    // For the kind three points, the centre field holds the intermediate point (1, -1), not the
    // circle's centre (1, 0).
    EXPECT_EQ(bogen->GibZentrum().Y(), -1.0);
    EXPECT_EQ(bogen->GibTyp(), kt_dreiPunkte);
    EXPECT_NEAR(bogen->GibLaenge(), kPi, 1e-14);
}

TEST(GeoKreisbogen, RefusesOtherValues)
{
    // The values only point to the points: each keeps its own.
    auto zwei = Punktliste({{0, 0}, {2, 0}});
    ErwarteNichtImplementiert(
        [&] { GeoKreisbogen::Erzeuge(*zwei, false); },
        "Methode \"Erzeuge\" muss mit drei Objekten vom Typ GeoPunkt aufgerufen werden.");
    auto vier = Punktliste({{0, 0}, {2, 0}, {1, 1}, {3, 3}});
    ErwarteNichtImplementiert(
        [&] { GeoKreisbogen::Erzeuge(*vier, false); },
        "Methode \"Erzeuge\" muss mit drei Objekten vom Typ GeoPunkt aufgerufen werden.");

    // One object is also the wrong number, yet the message names the type: the class of the
    // objects is checked before their count.
    Halter<AnyType> mitLinie(AnyType::Erzeuge(true));
    mitLinie->FuegeHinzu<Geometrie*>(GeoKreisbogen::Erzeuge());
    ErwarteNichtImplementiert([&] { GeoKreisbogen::Erzeuge(*mitLinie, false); },
                              "Methode \"Erzeuge\" kann nur Objekte vom Typ GeoPunkt verarbeiten.");

    // A refused Setze leaves the arc as it was.
    auto drei = Punktliste({{0, 0}, {2, 0}, {1, -1}});
    Halter<GeoKreisbogen> bogen(GeoKreisbogen::Erzeuge(*drei, false));
    ErwarteNichtImplementiert([&] { bogen->Setze(*zwei); },
                              "Methode \"Setze\" muss mit drei Objekten vom Typ GeoPunkt aufgerufen werden.");
    ErwarteNichtImplementiert([&] { bogen->Setze(*mitLinie); },
                              "Methode \"Setze\" kann nur Objekte vom Typ GeoPunkt verarbeiten.");
    // Still the half circle of the three points, so both refusals came before anything was
    // replaced.
    EXPECT_NEAR(bogen->GibLaenge(), kPi, 1e-14);
}

TEST(GeoKreisbogen, KindsOfDefinition)
{
    // Quarter circle (1, 0) to (0, 1) around the origin.
    BogenProbe bogen(1, 0, 0, 1);
    // The kind alone does not supply a centre. The setter accepts the incomplete state, and the
    // refusal comes when the length is computed.
    bogen.SetzeTyp(kt_mittelpunkt);
    ErwarteLesefehler([&] { bogen.GibLaenge(); }, "GeoKreisbogen benötigt einen Mittelpunkt.");
    bogen.SetzeZentrum(GeoPunkt(0, 0, GeoPunkt::kOhneHoehe, krs_ETRS89_UTM32, krs_undefiniert));
    // Direction true is clockwise: the long way round.
    EXPECT_NEAR(bogen.GibLaenge(), 3 * kPi / 2, 1e-13);
    // Counter-clockwise from (1, 0) to (0, 1) is a quarter of the unit circle, pi / 2; clockwise
    // was the other three quarters.
    bogen.SetzeRichtung(false);
    EXPECT_NEAR(bogen.GibLaenge(), kPi / 2, 1e-13);

    bogen.SetzeTyp(kt_radius);
    bogen.SetzeRadius(-1.0); // the sign is ignored
    // Two circles of radius 1 pass through both ends, around (0, 0) and around (1, 1). With the
    // direction still false the answer is the short arc: the chord of sqrt(2) spans a right angle,
    // hence pi / 2.
    EXPECT_NEAR(bogen.GibLaenge(), kPi / 2, 1e-13);
    // Half the chord is about 0.707, so no circle of radius 0.5 can pass through both ends.
    bogen.SetzeRadius(0.5);
    ErwarteLesefehler([&] { bogen.GibLaenge(); }, "Radius 0.500000 ist ist zu klein.");

    // SetzeTyp takes a value outside the known kinds; GibLaenge is what refuses it.
    bogen.SetzeTyp(static_cast<eKreisTyp>(7));
    ErwarteLesefehler([&] { bogen.GibLaenge(); }, "GeoKreisbogen hat ungültigen Kreistyp.");
    bogen.SetzeTyp(kt_dreiPunkte);
    // Emptying the centre field removes the intermediate point of this kind, so the message names
    // that and not a centre.
    bogen.SetzeZentrum(GeoPunkt());
    ErwarteLesefehler([&] { bogen.GibLaenge(); }, "GeoKreisbogen benötigt einen Zwischenpunkt.");
}

TEST(GeoKreisbogen, RadiusSignDoesNotChangeTheArc)
{
    BogenProbe a(0, 0, 2, 0), b(0, 0, 2, 0);
    a.SetzeTyp(kt_radius);
    b.SetzeTyp(kt_radius);
    a.SetzeRadius(5.0);
    b.SetzeRadius(-5.0);
    EXPECT_DOUBLE_EQ(a.GibLaenge(), b.GibLaenge());
    // With half chord 1 and radius 5 the centre lies sqrt(24) from the chord. The tangent of a
    // quarter of the opening angle is 1 / (5 + sqrt(24)), so the length is radius times four times
    // its arc tangent, about 2.0136.
    EXPECT_NEAR(a.GibLaenge(), 5.0 * 4.0 * std::atan(1.0 / (5.0 + std::sqrt(24.0))), 1e-13);
}

TEST(GeoKreisbogen, AnswersPointsAndVectorsAtArcLengths)
{
    BogenProbe bogen(0, 0, 2, 0);
    bogen.SetzeZentrum(GeoPunkt(1, -1, GeoPunkt::kOhneHoehe, krs_ETRS89_UTM32, krs_undefiniert));
    double const L = bogen.GibLaenge();
    // The station is taken by value, so whatever Verteile writes to it stays inside the lambda.
    // The answer starts as null, and the holder takes ownership of what comes back; a null holder
    // means the arc gave no answer.
    auto frage = [&](Geometrie::eOperation op, double wert) {
        Geometrie* ergebnis = nullptr;
        bogen.Verteile(krs_ETRS89_UTM32, krs_undefiniert, op, nullptr, wert, ergebnis, nullptr);
        return Halter<Geometrie>(ergebnis);
    };
    GeoPunkt p = Punkt(frage(Geometrie::opPunktPerBogenlaenge, 0.0).get());
    EXPECT_EQ(p.X(), 0.0);
    EXPECT_EQ(p.Z(), GeoPunkt::kOhneHoehe);
    // The ends are compared exactly, the middle with a tolerance: at station 0 and at the full
    // length the answer must be the stored end coordinate.
    p = Punkt(frage(Geometrie::opPunktPerBogenlaenge, L).get());
    EXPECT_EQ(p.X(), 2.0);
    p = Punkt(frage(Geometrie::opPunktPerBogenlaenge, L / 2).get());
    EXPECT_NEAR(p.X(), 1.0, 1e-12);
    EXPECT_NEAR(p.Y(), -1.0, 1e-12);
    // A station past the end gives no answer and no exception.
    EXPECT_EQ(frage(Geometrie::opPunktPerBogenlaenge, L + 1.0), nullptr);

    // Slightly beyond the end still gives the end's tangent; further gives none.
    p = Punkt(frage(Geometrie::opTangentePerBogenlaenge, L * (1 + 2e-9)).get());
    // The half circle runs down from (0, 0) through (1, -1) and up again, so it arrives at (2, 0)
    // heading straight up.
    EXPECT_NEAR(p.X(), 0.0, 1e-12);
    EXPECT_NEAR(p.Y(), 1.0, 1e-12);
    EXPECT_EQ(frage(Geometrie::opTangentePerBogenlaenge, L * 1.01), nullptr);
    // At the lowest point the arc travels towards positive x; the normal on its left is (0, 1),
    // towards the circle's centre.
    p = Punkt(frage(Geometrie::opLotvektorPerBogenlaenge, L / 2).get());
    EXPECT_NEAR(p.X(), 0.0, 1e-12);
    EXPECT_NEAR(p.Y(), 1.0, 1e-12);

    ErwarteNichtImplementiert([&] { frage(Geometrie::opBogenlaengePerPunkt, 0.0); },
                              "Methode \"Verteile\" wurde nicht implementiert.");

    Geometrie::Segmentliste segmente;
    double wert = 0;
    Geometrie* ergebnis = nullptr;
    // Segments are delivered through the list in the last argument, which the calls for points and
    // vectors leave null.
    bogen.Verteile(krs_ETRS89_UTM32, krs_undefiniert, Geometrie::opSegmentiere, nullptr, wert, ergebnis,
                   &segmente);
    ASSERT_EQ(segmente.size(), 1u);
    EXPECT_EQ(segmente[0].Linientyp, lt_kreisbogen);
    EXPECT_DOUBLE_EQ(segmente[0].Koeffizienten[1][4], 1.0);
}

TEST(GeoKreisbogen, DensifiesOntoItsCircle)
{
    BogenProbe bogen(0, 0, 2, 0);
    bogen.SetzeZentrum(GeoPunkt(1, -1, GeoPunkt::kOhneHoehe, krs_ETRS89_UTM32, krs_undefiniert));
    Halter<Geometrie> dicht(bogen.Interpoliere(0.01));
    ASSERT_NE(dicht, nullptr);
    EXPECT_EQ(dicht->GibKlassenname().AlsString(), "GeoLinie");
    EXPECT_GT(dicht->GibAnzahlPunkte(), 5u);
    // With a sagitta of at most 0.01 at radius 1, a chord spans at most about 0.283 rad, so the
    // half circle needs at least 12 chords. Chords are shorter than their arc; for 12 of them the
    // sum falls about 0.009 short of pi.
    EXPECT_NEAR(dicht->GibLaenge(), kPi, 0.05);

    // A piece up to the arc's own length reaches its end.
    GeoLinie const stueck = bogen.GibTeilgeometrieZwischen(0.0, bogen.GibLaenge());
    EXPECT_NEAR(stueck.GibEndPunkt().X(), 2.0, 1e-9);
    EXPECT_NEAR(stueck.GibEndPunkt().Y(), 0.0, 1e-9);
}

TEST(GeoKreisbogen, CopiesKeepTheDefinition)
{
    BogenProbe bogen(0, 0, 2, 0);
    // Kind, radius and direction all differ from the defaults of a new arc, so a field left out of
    // a copy shows up.
    bogen.SetzeTyp(kt_radius);
    bogen.SetzeRadius(3.0);
    bogen.SetzeRichtung(false);
    Halter<Geometrie> kopie(bogen.Kopiere());
    // Kopiere returns the base class; the cast proves that the copy is still an arc and not a
    // plain line.
    auto const* k = dynamic_cast<GeoKreisbogen const*>(kopie.get());
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->GibTyp(), kt_radius);
    EXPECT_EQ(k->GibRadius(), 3.0);
    EXPECT_FALSE(k->GibRichtung());
    EXPECT_DOUBLE_EQ(k->GibLaenge(), bogen.GibLaenge());

    Halter<Geometrie> flach(bogen.Wandle2D());
    auto const* f = dynamic_cast<GeoKreisbogen const*>(flach.get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GibRadius(), 3.0);
    EXPECT_DOUBLE_EQ(f->GibLaenge(), bogen.GibLaenge());
}

TEST(GeoKreisbogen, SystemsReachTheCentre)
{
    BogenProbe bogen(0, 0, 2, 0);
    bogen.SetzeZentrum(GeoPunkt(1, -1, GeoPunkt::kOhneHoehe, krs_ETRS89_UTM32, krs_undefiniert));
    // The centre is held apart from the two end points, so the setters must pass the system on to
    // it; otherwise one arc would mix two systems.
    bogen.SetzeKoordRefSys(krs_ETRS89_UTM33);
    EXPECT_EQ(bogen.GibZentrum().GibKoordRefSys(), krs_ETRS89_UTM33);
    bogen.SetzeHoehensystem(krs_DHHN2016_NH);
    EXPECT_EQ(bogen.GibZentrum().GibHoehensystem(), krs_DHHN2016_NH);
}

TEST(GeoKreisbogen, TransformKeepsDefinitionAndMovesCentre)
{
    // The object is not handed to Transformiere, yet it records the inputs of that call, so it has
    // to exist before the call and outlive it. The expected values show a shift by 1000 in x and
    // 2000 in y.
    VerdilTest::Verschieber schieber;
    BogenProbe bogen(32000010, 0, 32000012, 0);
    bogen.SetzeTyp(kt_mittelpunkt);
    bogen.SetzeRichtung(false);
    // The radius has no part in an arc defined by its centre: the length below is pi, from the
    // distance 1 between centre and ends. It must survive the transformation all the same.
    bogen.SetzeRadius(4.0);
    bogen.SetzeZentrum(GeoPunkt(32000011, 0, GeoPunkt::kOhneHoehe, krs_ETRS89_UTM32, krs_undefiniert));
    Halter<Geometrie> neu(bogen.Transformiere(krs_ETRS89_UTM33));
    auto const* t = dynamic_cast<GeoKreisbogen const*>(neu.get());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GibTyp(), kt_mittelpunkt);
    EXPECT_FALSE(t->GibRichtung());
    EXPECT_EQ(t->GibRadius(), 4.0);
    EXPECT_EQ(t->GibKoordRefSys(), krs_ETRS89_UTM33);
    ASSERT_GE(schieber.m_vEingaben.size(), 2u);
    EXPECT_EQ(schieber.m_vEingaben[0].first, 10.0); // zone prefix taken off
    // 32000010 loses its prefix 32, becomes 10 and is shifted to 1010; the result carries no
    // prefix of the new zone.
    EXPECT_EQ(t->GibAnfangsPunkt().X(), 1010.0);
    EXPECT_EQ(t->GibZentrum().Y(), 2000.0);
    // A shift keeps lengths, but only if the centre moves along with both ends.
    EXPECT_NEAR(t->GibLaenge(), kPi, 1e-9);
}
