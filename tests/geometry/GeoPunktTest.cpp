// Points: construction, appending (multi-points), coordinates, equality within
// the length tolerance, distances, WKT and text forms, transformation.

#include "support/GeoLinieProbe.h"

#include "Genauigkeit.h"
#include "Koordinate.h"

#include <string>

namespace VerdilTest {
namespace {

// An empty point is reported in two wordings. The coordinate getters, the comparison and the
// appending use the first; GeoPunkt::Abstand checks its arguments itself and uses the second.
std::string const kLeer = "Geometrie ist leer.";
std::string const kPunktLeer = "GeoPunkt ist leer.";

TEST(GeoPunkt_Erzeuge, FromValuesKeepsTheMissingHeightAndThreeCoordinates)
{
    // The height -99999 marks a missing height, yet it is held like a real one. The WKT therefore
    // has three numbers, and the height is readable through Z().
    auto p = Punkt(1.5, 2.5, 25832, -99999.0f, 160);
    EXPECT_EQ(p->X(), 1.5);
    EXPECT_EQ(p->Y(), 2.5);
    EXPECT_EQ(p->Z(), -99999.0f);
    EXPECT_EQ(p->GibKoordRefSys(false), Krs(25832));
    EXPECT_EQ(p->GibHoehensystem(false), Krs(160));
    EXPECT_EQ(Wkt(*p), "POINT (1.5 2.5 -99999)");
    // Wandle2D returns a new geometry that the Halter has to release. The height is dropped
    // altogether rather than set to the missing value, so the WKT falls from three numbers to two,
    // while the coordinate system is kept.
    Halter<Geometrie> flach(p->Wandle2D());
    EXPECT_EQ(Wkt(*flach), "POINT (1.5 2.5)");
    EXPECT_EQ(flach->GibKoordRefSys(false), Krs(25832));
}

TEST(GeoPunkt_Erzeuge, FromCoordinateTakesValuesAndSystems)
{
    Koordinate k = Koordinate::Gib(3.0, 4.0, 12.5f, Krs(31467), Krs(160));
    Halter<GeoPunkt> p(GeoPunkt::Erzeuge(k));
    EXPECT_EQ(p->X(), 3.0);
    EXPECT_EQ(p->Z(), 12.5f);
    EXPECT_EQ(p->GibKoordRefSys(false), Krs(31467));
    EXPECT_EQ(p->GibHoehensystem(false), Krs(160));
    EXPECT_FALSE(p->IstVerbunden());
}

TEST(GeoPunkt_Erzeuge, RejectsAnInvalidHeightSystem)
{
    // 25832 is valid as the coordinate system but not as a height system, so only the last
    // argument is at fault. The expected text is built with AlsText from the same key, which keeps
    // the check independent of how a system is printed.
    ErwarteAusnahme<KoordinatensystemUngueltig>(
        [] { GeoPunkt::Erzeuge(1.0, 2.0, 0.0f, Krs(25832), Krs(25832)); }, 0xA0490102, mt_warnung,
        "Der Wert " + AlsText(Krs(25832)).AlsString() + " bezeichnet kein gültiges Höhensystem.");
}

TEST(GeoPunkt_Koordinaten, EmptyPointThrows)
{
    Halter<GeoPunkt> p(GeoPunkt::Erzeuge());
    ErwarteAusnahme<FehlerLesen>([&] { p->X(); }, 0xA0490009, mt_warnung, kLeer);
    ErwarteAusnahme<FehlerLesen>([&] { p->Z(); }, 0xA0490009, mt_warnung, kLeer);
    // The text forms do not throw for an empty point, unlike the getters: the WKT is empty and
    // GibText gives the bare class name without brackets.
    EXPECT_EQ(Wkt(*p), "");
    EXPECT_EQ(p->GibText().AlsString(), "GeoPunkt");
}

// ------------------------------------------------------------ appending

TEST(GeoPunkt_HaengeAn, FirstCopyIsOwnPointLaterOnesComponents)
{
    Halter<GeoPunkt> p(GeoPunkt::Erzeuge());
    // The first point appended to an empty one becomes its own position and brings its system
    // along. No component is created, which is why the count stays 0.
    p->FuegeHinzu(*Punkt(1, 2));
    EXPECT_EQ(GeometrieZugriff::AnzahlKomponenten(*p), 0u);
    EXPECT_EQ(p->GibKoordRefSys(false), Krs(25832));
    // From the second point on, each copy becomes a component beside the own position. The number
    // of points is thus one more than the number of components: 1 + 1 = 2.
    p->FuegeHinzu(*Punkt(3, 4));
    EXPECT_EQ(GeometrieZugriff::AnzahlKomponenten(*p), 1u);
    EXPECT_EQ(p->GibAnzahlPunkte(), 2u);
    EXPECT_EQ(Wkt(*p), "MULTIPOINT (1 2 -99999,3 4 -99999)");
}

TEST(GeoPunkt_HaengeAn, OtherSystemSetsZeroOnPointAndComponents)
{
    auto p = Punkt(1, 2, 25832);
    p->FuegeHinzu(*Punkt(3, 4, 25832));
    // A point of another system is accepted, but the common system is lost. The multi-point and
    // all its components fall back to undefined, including the component that had agreed with it
    // before, so that none claims a system the whole no longer has.
    p->FuegeHinzu(*Punkt(5, 6, 31467));
    EXPECT_EQ(p->GibKoordRefSys(false), krs_undefiniert);
    for (unsigned int i = 0; i < GeometrieZugriff::AnzahlKomponenten(*p); ++i)
        EXPECT_EQ(GeometrieZugriff::Komponente(*p, i)->GibKoordRefSys(false), krs_undefiniert);
}

TEST(GeoPunkt_HaengeAn, MultiPointByCopyAddsEachMemberOnce)
{
    Halter<GeoPunkt> mehrfach(GeoPunkt::Erzeuge());
    mehrfach->SetzeWKT(Text("MULTIPOINT (1 1,2 2,3 3)"));
    auto p = Punkt(0, 0);
    // The members are taken one by one and the container itself is not added: one own point plus
    // three members gives 4. If a member or the container were counted twice, the sum would be
    // higher.
    p->FuegeHinzu(*mehrfach);
    EXPECT_EQ(p->GibAnzahlPunkte(), 4u);

    Halter<GeoPunkt> leer(GeoPunkt::Erzeuge());
    // Into an empty target the same source gives exactly its three members, in their order. The
    // source text had no heights, and none appear in the result.
    leer->FuegeHinzu(*mehrfach);
    EXPECT_EQ(leer->GibAnzahlPunkte(), 3u);
    EXPECT_EQ(Wkt(*leer), "MULTIPOINT (1 1,2 2,3 3)");
}

TEST(GeoPunkt_HaengeAn, EmptyPointIntoEmptyPointThrowsIntoFilledOneAddsEmptyComponent)
{
    Halter<GeoPunkt> leer(GeoPunkt::Erzeuge());
    Halter<GeoPunkt> ziel(GeoPunkt::Erzeuge());
    // Both are empty here, so the target would have to take over a position that does not exist.
    // The call throws and leaves the target empty.
    ErwarteAusnahme<FehlerLesen>([&] { ziel->FuegeHinzu(*leer); }, 0xA0490009, mt_warnung, kLeer);
    EXPECT_TRUE(ziel->IstLeer());

    auto p = Punkt(1, 2);
    // A filled target accepts the empty point as a component, but that component holds no
    // position. The counts therefore part: one component, and still only one point. Code that
    // derives one number from the other must allow for this.
    p->FuegeHinzu(*leer);
    EXPECT_EQ(GeometrieZugriff::AnzahlKomponenten(*p), 1u);
    EXPECT_EQ(p->GibAnzahlPunkte(), 1u);
}

TEST(GeoPunkt_HaengeAn, RefusesOtherGeometries)
{
    auto p = Punkt(1, 2);
    Halter<GeoLinie> linie(GeoLinie::Erzeuge());
    // The type of the argument decides, not its content: even a line without points is refused.
    ErwarteAusnahme<NichtImplementiert>([&] { p->HaengeAn(*linie, false, false); }, 0xA0490006, mt_fehler,
                                        "Methode \"HaengeAn\" kann nur Punkte bei GeoPunkt verarbeiten.");
    // The refusal has to come before anything is attached, so the point still has no components.
    EXPECT_EQ(GeometrieZugriff::AnzahlKomponenten(*p), 0u);
}

TEST(GeoPunkt_SetzeEin, BindsThePointItself)
{
    auto gebunden = Punkt(7, 8);
    {
        auto p = Punkt(1, 2);
        // SetzeEin attaches the object itself where FuegeHinzu attaches a copy. The component
        // pointer is therefore the caller's own pointer, and the bound point counts one holder.
        p->SetzeEin(*gebunden);
        EXPECT_EQ(GeometrieZugriff::Komponente(*p, 0), gebunden.get());
        EXPECT_EQ(GeometrieZugriff::AnzahlHalter(*gebunden), 1u);
    }
    // The inner block ends the life of p first. Its end gives up the binding but must not delete
    // the bound point, which still belongs to its Halter and keeps its coordinates.
    EXPECT_EQ(GeometrieZugriff::AnzahlHalter(*gebunden), 0u);
    EXPECT_EQ(gebunden->X(), 7.0);
}

// ------------------------------------------------------------ WKT and text

TEST(GeoPunkt_SetzeWKT, MultiPointOfOneMemberIsSimpleOfTwoIsComponents)
{
    Halter<GeoPunkt> p(GeoPunkt::Erzeuge());
    p->SetzeWKT(Text("MULTIPOINT (1 2)"));
    // A MULTIPOINT with a single member is stored as a simple point with its own OGR object, so it
    // is written back as POINT and not as MULTIPOINT.
    EXPECT_NE(GeometrieZugriff::Ogr(*p), nullptr);
    EXPECT_EQ(p->GibAnzahlKomponenten(), 1u);
    EXPECT_EQ(Wkt(*p), "POINT (1 2)");

    p->SetzeWKT(Text("MULTIPOINT (1 2,3 4)"));
    // With two members there is no own OGR point and both are components. That differs from
    // appending two points, where the first stays the own position and only one component exists;
    // code that walks the components must handle both layouts. The second SetzeWKT also replaces
    // the earlier content.
    EXPECT_EQ(GeometrieZugriff::Ogr(*p), nullptr);
    EXPECT_EQ(GeometrieZugriff::AnzahlKomponenten(*p), 2u);
    EXPECT_EQ(p->X(), 1.0); // the first component stands for the position
    EXPECT_EQ(Wkt(*p), "MULTIPOINT (1 2,3 4)");
}

TEST(GeoPunkt_SetzeWKT, EmptyMultiPointIsReportedAndLeavesThePointEmpty)
{
    // The Mitschrift has to exist before the call, since the entries it holds are checked
    // afterwards.
    Mitschrift mitschrift;
    auto p = Punkt(1, 2);
    // An empty text is no error for the caller: it is logged as a warning and nothing is thrown.
    // The former position (1 2) is gone all the same.
    p->SetzeWKT(Text("MULTIPOINT EMPTY"));
    EXPECT_TRUE(p->IstLeer());
    ASSERT_EQ(mitschrift.m_vEintraege.size(), 1u);
    EXPECT_EQ(mitschrift.m_vEintraege[0].typ, mt_warnung);
    EXPECT_EQ(mitschrift.m_vEintraege[0].text,
              "WKT-Wandlung liefert leere Punkt-Geometrie für \nMULTIPOINT EMPTY");
}

TEST(GeoPunkt_GibText, LongWktIsCutTo496Characters)
{
    Halter<GeoPunkt> p(GeoPunkt::Erzeuge());
    std::string wkt = "MULTIPOINT (";
    // Each member has 13 characters. Sixty of them with 59 commas make 839, and "MULTIPOINT (" and
    // the closing bracket bring the text to 852, well above the limit.
    for (int i = 0; i < 60; ++i)
        wkt += (i ? "," : "") + std::to_string(100000 + i) + " 200000";
    wkt += ")";
    p->SetzeWKT(Text(wkt.c_str()));
    std::string const erhalten = Wkt(*p);
    // Without a text longer than the limit the comparison below would check nothing about the
    // cutting, hence the ASSERT.
    ASSERT_GT(erhalten.size(), 500u);
    // The 496 characters kept and the four of " ..." make 500 between the brackets.
    EXPECT_EQ(p->GibText().AlsString(), "GeoPunkt[" + erhalten.substr(0, 496) + " ...]");

    auto kurz = Punkt(1, 2);
    EXPECT_EQ(kurz->GibText().AlsString(), "GeoPunkt[POINT (1 2 -99999)]");
}

TEST(GeoPunkt_GibGML, GmlPointWithTheGivenId)
{
    auto p = Punkt(1, 2);
    std::string const gml = p->GibGML(Text("P1")).AlsString();
    // Only the element name and the id are searched for, so the exact layout of the GML may vary.
    EXPECT_NE(gml.find("Point"), std::string::npos) << gml;
    EXPECT_NE(gml.find("P1"), std::string::npos) << gml;
    // For an empty point the GML is an empty string, as with the WKT, and no exception.
    EXPECT_EQ(Halter<GeoPunkt>(GeoPunkt::Erzeuge())->GibGML(Text("P1")).AlsString(), "");
}

// ------------------------------------------------------------ equality and distance

struct GleichFall {
    int krs;
    // Shift of the second point in X, in the unit of the system: metres for 25832, degrees for
    // 4326.
    double dx;
    // Height system of the second point. The first has krs_undefiniert, and 0 must compare equal
    // to it.
    int hoeheB;
    bool gleich;
};

TEST(GeoPunkt_Gleichheit, WithinTheLengthToleranceOfTheSystem)
{
    // The tolerances are asked from Umgebung for each system and the shifts are multiples of them.
    // Half a tolerance must count as equal and twice the tolerance as different, whatever the
    // values are.
    double const projiziert = Umgebung::GibLaengengenauigkeit(Krs(25832));
    double const geographisch = Umgebung::GibLaengengenauigkeit(Krs(4326));
    GleichFall const faelle[] = {
        {25832, 0.5 * projiziert, 0, true},
        {25832, 2.0 * projiziert, 0, false},
        {4326, 0.5 * geographisch, 0, true},
        {4326, 2.0 * geographisch, 0, false},
        {25832, 0.0, 160, false}, // same position, another height system
    };
    for (auto const& f : faelle) {
        SCOPED_TRACE(f.krs);
        GeoPunkt a(10.0, 20.0, 5.0f, Krs(f.krs), krs_undefiniert);
        GeoPunkt b(10.0 + f.dx, 20.0, 5.0f, Krs(f.krs), Krs(f.hoeheB));
        EXPECT_EQ(a == b, f.gleich);
        // The two operators must stay exact opposites, so both are checked for each row.
        EXPECT_EQ(a != b, !f.gleich);
    }
    GeoPunkt a(1, 1, 0.0f, Krs(25832), krs_undefiniert);
    GeoPunkt b(1, 1, 0.5f, Krs(25832), krs_undefiniert);
    // The positions agree and only the heights 0 and 0.5 differ, which is enough to make the
    // points unequal.
    EXPECT_FALSE(a == b); // heights count
}

TEST(GeoPunkt_Gleichheit, EmptyPointThrows)
{
    GeoPunkt leer;
    GeoPunkt p(1, 1, 0.0f, Krs(25832), krs_undefiniert);
    // Comparing with an empty point throws rather than answering false. The cast to void only
    // discards a result that is not expected to arrive.
    ErwarteAusnahme<FehlerLesen>([&] { (void)(p == leer); }, 0xA0490009, mt_warnung, kLeer);
}

TEST(GeoPunkt_Abstand, PlanarAndSpatialDistances)
{
    GeoPunkt a(0, 0, 0.0f, Krs(25832), Krs(160));
    GeoPunkt b(3, 4, 12.0f, Krs(25832), Krs(160));
    // The last argument selects whether heights take part. In the plane the root of 9 + 16 is 5;
    // with the height difference of 12 the root of 25 + 144 is 13.
    EXPECT_DOUBLE_EQ(GeoPunkt::Abstand(a, b, false), 5.0);
    EXPECT_DOUBLE_EQ(GeoPunkt::Abstand(a, b, true), 13.0);
    // The overloads for bare numbers know no systems and so have nothing to compare. With six
    // numbers, the three of the first point come before the three of the second.
    EXPECT_DOUBLE_EQ(GeoPunkt::Abstand(0.0, 0.0, 3.0, 4.0), 5.0);
    EXPECT_DOUBLE_EQ(GeoPunkt::Abstand(0.0, 0.0, 0.0, 3.0, 4.0, 12.0), 13.0);
}

TEST(GeoPunkt_Abstand, RefusesEmptyPointsAndDifferentSystems)
{
    GeoPunkt a(0, 0, 0.0f, Krs(25832), Krs(160));
    GeoPunkt andereHoehe(3, 4, 0.0f, Krs(25832), Krs(170));
    GeoPunkt anderesKrs(3, 4, 0.0f, Krs(31467), Krs(160));
    GeoPunkt leer;
    // Different height systems matter only when heights enter the result: the planar distance is
    // still 5, the spatial one is refused. Different coordinate systems are refused even in the
    // plane.
    EXPECT_DOUBLE_EQ(GeoPunkt::Abstand(a, andereHoehe, false), 5.0);
    ErwarteAusnahme<FehlerLesen>(
        [&] { GeoPunkt::Abstand(a, andereHoehe, true); }, 0xA0490009, mt_warnung,
        "Höhensystem zweier GeoPunkte ist verschieden, Abstand kann nicht berechnet werden.");
    ErwarteAusnahme<FehlerLesen>(
        [&] { GeoPunkt::Abstand(a, anderesKrs, false); }, 0xA0490009, mt_warnung,
        "Koordinatensystem zweier GeoPunkte ist verschieden, Abstand kann nicht berechnet werden.");
    ErwarteAusnahme<FehlerLesen>([&] { GeoPunkt::Abstand(a, leer, false); }, 0xA0490009, mt_warnung,
                                 kPunktLeer);
}

// ------------------------------------------------------------ other operations

TEST(GeoPunkt_AnfangEnde, AreCopiesOfThePoint)
{
    auto p = Punkt(1, 2, 25832, 3.0f, 160);
    GeoPunkt a = p->GibAnfangsPunkt();
    GeoPunkt e = p->GibEndPunkt();
    EXPECT_TRUE(a == *p);
    EXPECT_TRUE(e == *p);
    // Each copy must have its own OGR object. Sharing one would tie the returned points to the
    // life and content of the source.
    EXPECT_NE(GeometrieZugriff::Ogr(a), GeometrieZugriff::Ogr(*p));
    EXPECT_EQ(p->GibLaenge(), 0.0);
}

TEST(GeoPunkt_Transformiere, TakesTheZonePrefixOffAndLeavesTheSourceAlone)
{
    // The Verschieber stands in for the real transformation while it lives: it records the input
    // coordinates and adds 1000 to X and 2000 to Y. It has to be created before Transformiere is
    // called.
    Verschieber verschieber;
    auto p = Punkt(32500000.0, 5600000.0, 25832, 7.0f, 160);
    Halter<Geometrie> t(p->Transformiere(Krs(31467)));
    ASSERT_EQ(verschieber.m_vEingaben.size(), 1u);
    // The leading 32 of 32500000 is the zone number and is removed before the transformation,
    // which leaves 500000. The shift then gives 501000, and 5600000 becomes 5602000.
    EXPECT_EQ(verschieber.m_vEingaben[0].first, 500000.0);
    auto const* q = dynamic_cast<GeoPunkt const*>(t.get());
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->X(), 501000.0);
    EXPECT_EQ(q->Y(), 5602000.0);
    // Height and height system pass through unchanged; only the position is transformed.
    EXPECT_EQ(q->Z(), 7.0f);
    EXPECT_EQ(q->GibKoordRefSys(false), Krs(31467));
    EXPECT_EQ(q->GibHoehensystem(false), Krs(160));
    // The source still has its zone prefix, so the removal works on a copy.
    EXPECT_EQ(p->X(), 32500000.0);
}

TEST(GeoPunkt_Transformiere, TransformsEveryComponent)
{
    Verschieber verschieber;
    Halter<GeoPunkt> p(GeoPunkt::Erzeuge());
    p->SetzeWKT(Text("MULTIPOINT (1 2,3 4)"));
    // The system is set after the text so that the points have a source system to transform from.
    p->SetzeKoordRefSys(Krs(25832));
    Halter<Geometrie> t(p->Transformiere(Krs(31467)));
    // Every member is shifted, 1 2 to 1001 2002 and 3 4 to 1003 2004. The result has the missing
    // height as a third coordinate, although the source text had only two.
    EXPECT_EQ(Wkt(*t), "MULTIPOINT (1001 2002 -99999,1003 2004 -99999)");
    EXPECT_EQ(t->GibKoordRefSys(false), Krs(31467));

    Halter<GeoPunkt> leer(GeoPunkt::Erzeuge());
    // An empty point gives a null pointer instead of an empty geometry or an exception, so callers
    // must test the result.
    EXPECT_EQ(leer->Transformiere(Krs(31467)), nullptr);
}

TEST(GeoPunkt_Speicherplatz, CountsObjectAndOgrPoint)
{
    auto p = Punkt(1, 2);
    // The total is the size of the object plus what it holds outside itself; the second part must
    // be above zero because of the OGR point.
    EXPECT_EQ(p->GibSpeicherplatz(), sizeof(GeoPunkt) + p->GibSekundaerSpeicherplatz());
    EXPECT_GT(p->GibSekundaerSpeicherplatz(), 0u);
}

TEST(GeoPunkt_NichtAngeboten, DensifyDistributeSegmentThrow)
{
    auto p = Punkt(1, 2);
    // Densifying and segmenting make sense only for lines, and a point says so with an exception
    // instead of returning an empty result.
    ErwarteAusnahme<NichtImplementiert>([&] { p->Interpoliere(1.0); }, 0xA0490006, mt_fehler,
                                        "Methode \"Interpoliere\" kann nur Linien verarbeiten.");
    Geometrie::Segmentliste segmente;
    ErwarteAusnahme<NichtImplementiert>([&] { p->Segmentiere(segmente); }, 0xA0490006, mt_fehler,
                                        "Methode \"Segmentiere\" kann nur Linien verarbeiten.");
}

} // namespace
} // namespace VerdilTest
