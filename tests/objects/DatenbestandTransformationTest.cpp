// Reference systems of datasets and objects: collecting them, labelling with
// them, and transforming whole datasets there and back, in UML-modelled
// versions (geometry properties) and EXPRESS-modelled ones (point objects).
// A point the transformer cannot move keeps its place and system and is reported.

#include "AnyType.h"
#include "AufzaehlungenKoordRefSys.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "GeoPunkt.h"
#include "GeoRechteck.h"
#include "Geometrie.h"
#include "Koordinate.h"
#include "Objektart.h"
#include "Version.h"
#include "support/Ausnahmeprobe.h"
#include "support/Halter.h"
#include "support/KatalogPruefer.h"
#include "support/TransformiererProbe.h"
#include "support/Txt.h"
#include "support/WertProbe.h"
#include "schema/Regelsatz.h"
#include "structured_exception.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Verdil;

namespace {

using WertPtr = VerdilTest::Halter<AnyType>;

// A related-objects rule that fails: with a kernel exception, or with the
// exception a processor fault becomes.
bool g_bProzessorfehler = false;
// Has the signature Regelsatz::bezug expects and is installed there by the extent test at the end.
// Both branches throw, so the box and the set it is handed stay untouched; the global flag decides
// the kind of exception at each call.
void Fehlerbezug(Fachobjekt*, BoundingBox&, Datum const&, Menge<PasIdentifizierer>*)
{
    if (g_bProzessorfehler)
        throw structured_exception(0xC0000005u, nullptr, "access violation", false);
    throw AbbruchFehler(Text("Regel"));
}
using VersionHalter = VerdilTest::Halter<Version>;

// Each test gets a fresh fixture. Bestand comes first, because Neu, MitForm and Punkt work on the
// dataset and version it stores.
class DatenbestandTransformationTest : public ::testing::Test {
protected:
    // GoogleTest runs this before the fixture's members are destroyed, so the dataset goes while
    // its version still exists. The null check serves tests that work on bare geometries and
    // create no dataset.
    void TearDown() override
    {
        if (bestand)
            bestand->Vernichte();
    }
    // Call it once per test: it overwrites the raw pointer, and TearDown destroys just the dataset
    // stored there last.
    Datenbestand* Bestand(int haupt, int unter)
    {
        version.reset(Version::Erzeuge(haupt, unter, 0));
        bestand = Datenbestand::Erzeuge(version.get());
        return bestand;
    }
    Fachobjekt* Neu(char const* art) { return bestand->FuegeHinzu(Objektart::Gib(Text(art), version.get())); }
    // A Wertetest object with a point geometry in "Form", its flags cleared.
    Fachobjekt* MitForm(double x, double y, eKoordRefSys krs)
    {
        Fachobjekt* o = Neu("Wertetest");
        WertPtr w(AnyType::Erzeuge<Geometrie*>(
            GeoPunkt::Erzeuge(x, y, GeoPunkt::kOhneHoehe, krs, krs_undefiniert)));
        o->Setze(Text("Form"), w.get());
        // Cleared after Setze, so that a later IstGeaendert speaks of what the test triggers and
        // not of this preparation.
        FachobjektZugriff::SetzeFlaggen(o, 0);
        return o;
    }
    // Tests fetch the geometry again after a transformation instead of keeping the pointer, so the
    // checks hold whether it was replaced or changed in place.
    static Geometrie* Form(Fachobjekt* o) { return o->Gib(Text("Form"))->Gib<Geometrie*>(); }
    // A point of an EXPRESS-modelled version with its compact position.
    Fachobjekt* Punkt(double x, double y, eKoordRefSys krs)
    {
        Fachobjekt* p = Neu("Punkt");
        // Written through the static setter as one coordinate; Lage reads the same position back
        // through the property "hat_Lage".
        Fachobjekt::SetzeKoordinate(p, Koordinate::Gib(x, y, Koordinate::kOhneHoehe, krs, krs_undefiniert));
        FachobjektZugriff::SetzeFlaggen(p, 0);
        return p;
    }
    static Koordinate Lage(Fachobjekt* p) { return p->Gib(Text("hat_Lage"))->Gib<Koordinate>(); }

    VersionHalter version;
    Datenbestand* bestand = nullptr;
};

} // namespace

// Both systems have their central meridian at 9 degrees east here: strip 3 times 3 degrees, and
// UTM zone 32. An easting of 3500000 (strip number 3, then 500000) therefore lands near 500000.
// The UTM scale of 0.9996 shortens the northing to roughly 5597800, which is why the lower bound
// is 5590000.
TEST_F(DatenbestandTransformationTest, UmlDatasetGoesTo25832AndBackWithinAMillimetre)
{
    Bestand(2, 19);
    Fachobjekt* a = MitForm(3500000.0, 5600000.0, krs_DHDN_3GK3);
    Fachobjekt* b = MitForm(3510000.0, 5610000.0, krs_DHDN_3GK3);
    // The dataset answers with one system because both objects agree on it.
    EXPECT_EQ(bestand->GibKoordRefSys(), krs_DHDN_3GK3);

    bestand->Transformiere(krs_ETRS89_UTM32);
    EXPECT_EQ(bestand->GibKoordRefSys(), krs_ETRS89_UTM32);
    EXPECT_EQ(a->GibKoordRefSys(), krs_ETRS89_UTM32);
    EXPECT_TRUE(a->IstGeaendert());
    GeoPunkt const* p = dynamic_cast<GeoPunkt const*>(Form(a));
    ASSERT_NE(p, nullptr);
    EXPECT_NEAR(p->X(), 499900.0, 1000.0); // about the same place in zone 32
    EXPECT_GT(p->Y(), 5590000.0);

    // The way back starts from the transformed values, so errors of both directions add up in the
    // comparison. Coordinates are in metres, hence 0.001 for a millimetre.
    bestand->Transformiere(krs_DHDN_3GK3);
    for (auto [o, x, y] : {std::tuple{a, 3500000.0, 5600000.0}, std::tuple{b, 3510000.0, 5610000.0}}) {
        GeoPunkt const* q = dynamic_cast<GeoPunkt const*>(Form(o));
        ASSERT_NE(q, nullptr);
        EXPECT_NEAR(q->X(), x, 0.001);
        EXPECT_NEAR(q->Y(), y, 0.001);
        EXPECT_EQ(q->GibKoordRefSys(), krs_DHDN_3GK3);
    }
}

// Folding rule: no system found gives krs_undefiniert, one shared system gives that system, and
// differing ones give krs_verschieden. A single object still answers with its own.
TEST_F(DatenbestandTransformationTest, QueriesFoldToNoneOneOrSeveral)
{
    Bestand(2, 19);
    EXPECT_EQ(bestand->GibKoordRefSys(), krs_undefiniert);
    EXPECT_EQ(bestand->GibHoehensystem(), krs_undefiniert);
    // Transforming an empty dataset is allowed and does nothing.
    bestand->Transformiere(krs_ETRS89_UTM32);
    EXPECT_EQ(bestand->GibAnzahl(), 0u);

    Fachobjekt* a = MitForm(3500000.0, 5600000.0, krs_DHDN_3GK3);
    MitForm(500000.0, 5600000.0, krs_ETRS89_UTM32);
    EXPECT_EQ(bestand->GibKoordRefSys(), krs_verschieden);
    EXPECT_EQ(a->GibKoordRefSys(), krs_DHDN_3GK3);
}

// Source and target are the same system, so the zone prefix is the one thing that can change:
// 32500000 less 32000000 is 500000. An easting already without prefix must keep its value and
// leave its object unflagged, otherwise each run would mark untouched objects as changed.
TEST_F(DatenbestandTransformationTest, ZonePrefixedEastingsAreNormalisedOnlyWhereTheyCarryOne)
{
    Bestand(2, 19);
    Fachobjekt* praefix = MitForm(32500000.0, 5600000.0, krs_ETRS89_UTM32);
    Fachobjekt* ohne = MitForm(500000.0, 5600000.0, krs_ETRS89_UTM32);
    bestand->Transformiere(krs_ETRS89_UTM32);
    EXPECT_EQ(dynamic_cast<GeoPunkt const*>(Form(praefix))->X(), 500000.0);
    EXPECT_TRUE(praefix->IstGeaendert());
    EXPECT_EQ(dynamic_cast<GeoPunkt const*>(Form(ohne))->X(), 500000.0);
    EXPECT_FALSE(ohne->IstGeaendert());
}

// With no source system there is nothing to compute from, so the numbers stay at 12 and 34 and the
// target becomes the label. The new label alone counts as a change of the object.
TEST_F(DatenbestandTransformationTest, AGeometryWithoutSystemIsLabelledNotMoved)
{
    Bestand(2, 19);
    Fachobjekt* o = MitForm(12.0, 34.0, krs_undefiniert);
    o->Transformiere(krs_DHDN_3GK3);
    EXPECT_EQ(Form(o)->GibKoordRefSys(false), krs_DHDN_3GK3);
    EXPECT_EQ(dynamic_cast<GeoPunkt const*>(Form(o))->X(), 12.0);
    EXPECT_TRUE(o->IstGeaendert());
}

// Initialising replaces labels and leaves numbers alone. krs_verschieden is a query result and no
// system, and a position system is no height system, so both are refused with the same code but
// their own texts. krs_undefiniert is accepted and takes the label away.
TEST_F(DatenbestandTransformationTest, InitialisingRefusesTheWrongKindAndLabelsWithTheRight)
{
    Bestand(2, 19);
    Fachobjekt* o = MitForm(3500000.0, 5600000.0, krs_DHDN_3GK3);
    VerdilTest::ErwarteAusnahme<KoordinatensystemUngueltig>(
        [&] { bestand->InitialisiereKoordRefSys(krs_verschieden); }, 0xA0490102u, mt_warnung,
        "Das Koordinatensytem " + AlsText(krs_verschieden).AlsString() + " ist keine gültige Angabe.");
    VerdilTest::ErwarteAusnahme<KoordinatensystemUngueltig>(
        [&] { bestand->InitialisiereHoehensystem(krs_DHDN_3GK3); }, 0xA0490102u, mt_warnung,
        "Das Höhensystem " + AlsText(krs_DHDN_3GK3).AlsString() + " ist keine gültige Angabe.");
    // The refused calls must not have relabelled the geometry.
    EXPECT_EQ(Form(o)->GibKoordRefSys(false), krs_DHDN_3GK3);

    // Height and position labels are independent: setting the height system leaves the position
    // system as it was.
    bestand->InitialisiereHoehensystem(krs_DHHN92_NH);
    EXPECT_EQ(bestand->GibHoehensystem(), krs_DHHN92_NH);
    EXPECT_EQ(Form(o)->GibKoordRefSys(false), krs_DHDN_3GK3);
    bestand->InitialisiereKoordRefSys(krs_undefiniert);
    EXPECT_EQ(Form(o)->GibKoordRefSys(false), krs_undefiniert);
    EXPECT_EQ(dynamic_cast<GeoPunkt const*>(Form(o))->X(), 3500000.0);
}

// A height system is a valid enumeration value but no target for positions. The check has to come
// before the first object is touched, or a refused call would leave a dataset half transformed.
TEST_F(DatenbestandTransformationTest, AnUnsupportedTargetIsRefusedBeforeAnythingChanges)
{
    Bestand(2, 19);
    Fachobjekt* o = MitForm(3500000.0, 5600000.0, krs_DHDN_3GK3);
    VerdilTest::ErwarteAusnahme<KoordinatensystemUngueltig>(
        [&] { bestand->Transformiere(krs_DHHN92_NH); }, 0xA0490102u, mt_warnung,
        "In das Koordinatensytem " + AlsText(krs_DHHN92_NH).AlsString() +
            " kann nicht transformiert werden.");
    EXPECT_EQ(Form(o)->GibKoordRefSys(false), krs_DHDN_3GK3);
    EXPECT_FALSE(o->IstGeaendert());
}

// Two ways of storing a position side by side: a point with one compact coordinate, and a
// direct_position with a list of numbers and its system split over two texts. The dataset query
// has to read both as the same system.
TEST_F(DatenbestandTransformationTest, ExpressPointsGoThereAndBackAndDerivedGeometryIsDropped)
{
    Bestand(1, 14);
    Fachobjekt* p = Punkt(3500000.0, 5600000.0, krs_DHDN_3GK3);
    Fachobjekt* d = Neu("direct_position");
    // The list holds the easting first and the northing second; LiesKoordinate returns them as X
    // and Y further down.
    WertPtr zahlen(AnyType::Erzeuge<double>(3510000.0, true));
    zahlen->FuegeHinzu<double>(5610000.0);
    d->Setze(Text("Koordinate"), zahlen.get());
    WertPtr text(AnyType::Erzeuge<Text>(Text("DHDN")));
    d->Setze(Text("in_pos_ref_system"), text.get());
    text->Setze<Text>(Text("3GK3"));
    d->Setze(Text("in_coordinate_system"), text.get());
    EXPECT_EQ(bestand->GibKoordRefSys(), krs_DHDN_3GK3);

    bestand->Transformiere(krs_ETRS89_UTM32);
    EXPECT_EQ(Lage(p).GibKoordRefSys(), krs_ETRS89_UTM32);
    EXPECT_TRUE(p->IstGeaendert());
    // The two texts must change together, since only the pair names a system: "ETRS89" with
    // "UTM32" is read back as krs_ETRS89_UTM32.
    EXPECT_EQ(d->Gib(Text("in_pos_ref_system"))->Gib<Text>().AlsString(), "ETRS89");
    EXPECT_EQ(d->Gib(Text("in_coordinate_system"))->Gib<Text>().AlsString(), "UTM32");
    EXPECT_EQ(d->GibKoordRefSys(), krs_ETRS89_UTM32);

    bestand->Transformiere(krs_DHDN_3GK3);
    EXPECT_NEAR(Lage(p).X(), 3500000.0, 0.001);
    EXPECT_NEAR(Lage(p).Y(), 5600000.0, 0.001);
    Koordinate k;
    EXPECT_TRUE(Fachobjekt::LiesKoordinate(d, k));
    EXPECT_NEAR(k.X(), 3510000.0, 0.001);
    EXPECT_NEAR(k.Y(), 5610000.0, 0.001);
    EXPECT_EQ(k.GibKoordRefSys(), krs_DHDN_3GK3);
}

namespace {

// Registered while it lives: gives up on every point (result false), or hands
// back a latitude beyond the pole, as an easting with its zone prefix would.
class Versager : public VerdilTest::Verschieber {
public:
    explicit Versager(bool meldet) : m_bMeldet(meldet) {}
    Text GibKlassenname() const override { return Text("Versager"); }
    // Covers both ways a transformer can fail: saying so, or claiming success with an unusable
    // result. In the second case the target label is set as well, so that only the value itself
    // gives the failure away.
    bool Transformiere(Koordinate& k, eKoordRefSys ziel, bool) const override
    {
        if (m_bMeldet)
            return false;
        k.X(95.0);
        k.Y(7.0);
        KoordinateZugriff::SetzeKoordRefSys(k, ziel);
        return true;
    }
    // Marks the target as geographic, where X is a latitude: 95 lies outside the range of -90 to
    // 90.
    bool IstLatLong(eKoordRefSys krs) const override { return krs == krs_ETRS89_LatLon; }

private:
    bool m_bMeldet;
};

} // namespace

// Both kinds of failure must end alike: old place, old system, no change flag and one warning.
TEST_F(DatenbestandTransformationTest, APointTheTransformerFailsOnKeepsItsSystemAndIsReported)
{
    Bestand(1, 14);
    for (bool meldet : {true, false}) {
        Fachobjekt* p = Punkt(3500000.0, 5600000.0, krs_DHDN_3GK3);
        VerdilTest::Mitschrift mitschrift;
        // Lives until the end of the loop body, so it is registered during the transformation and
        // gone before the next round registers its own.
        Versager versager(meldet);
        bestand->Transformiere(krs_ETRS89_LatLon);
        EXPECT_EQ(Lage(p).GibKoordRefSys(), krs_DHDN_3GK3) << meldet;
        EXPECT_EQ(Lage(p).X(), 3500000.0) << meldet;
        EXPECT_FALSE(p->IstGeaendert()) << meldet;
        // Each entry adds 1 if it is a warning whose text begins with the phrase, otherwise 0.
        // Other messages do not disturb the count.
        int gemeldet = 0;
        for (auto const& e : mitschrift.m_vEintraege)
            gemeldet += e.typ == mt_warnung && e.text.find("Punkt konnte nicht transformiert werden") == 0;
        EXPECT_EQ(gemeldet, 1) << meldet;
        // Without this the first round's point would still be in the dataset in the second round
        // and be reported too, giving 2 instead of 1.
        p->Vernichte();
    }
}

namespace {

// Gives up on every position east of 3505000 and moves the others as the
// shifting transformer does.
class Teilversager : public VerdilTest::Verschieber {
public:
    Text GibKlassenname() const override { return Text("Teilversager"); }
    bool Transformiere(Koordinate& k, eKoordRefSys ziel, bool option) const override
    {
        // The limit separates the two eastings used below: 3500000 is moved, 3510000 fails.
        if (k.X() > 3505000.0)
            return false;
        return Verschieber::Transformiere(k, ziel, option);
    }
};

} // namespace

// A line of which one position fails is neither moved in part nor labelled
// with the target: it keeps every position and its system, and is reported.
TEST_F(DatenbestandTransformationTest, AUmlGeometryWithAPositionThatFailsKeepsItsSystemAndIsReported)
{
    Bestand(2, 19);
    Fachobjekt* punkt = MitForm(3500000.0, 5600000.0, krs_DHDN_3GK3);
    Fachobjekt* linie = Neu("Wertetest");
    // The first position could be moved and the second cannot. A partly moved line would show
    // 3501000 as its first easting in the text compared below.
    WertPtr w(AnyType::Erzeuge<Geometrie*>(Geometrie::Erzeuge(
        geo_linie, krs_DHDN_3GK3, krs_undefiniert, Text("LINESTRING (3500000 5600000,3510000 5610000)"))));
    linie->Setze(Text("Form"), w.get());
    FachobjektZugriff::SetzeFlaggen(linie, 0);

    VerdilTest::Mitschrift mitschrift;
    Teilversager versager;
    bestand->Transformiere(krs_ETRS89_UTM32);

    EXPECT_EQ(Form(punkt)->GibKoordRefSys(), krs_ETRS89_UTM32);
    // The base class shifts this easting by exactly 1000, so the comparison needs no tolerance. It
    // also shows that one failing object does not stop the others.
    EXPECT_EQ(dynamic_cast<GeoPunkt const*>(Form(punkt))->X(), 3501000.0);
    EXPECT_EQ(Form(linie)->GibKoordRefSys(), krs_DHDN_3GK3);
    EXPECT_EQ(VerdilTest::Txt(Form(linie)->GibWKT()), "LINESTRING (3500000 5600000,3510000 5610000)");
    EXPECT_FALSE(linie->IstGeaendert());
    int gemeldet = 0;
    for (auto const& e : mitschrift.m_vEintraege)
        gemeldet += e.typ == mt_warnung && e.text.find("Punkt konnte nicht transformiert werden") == 0;
    EXPECT_EQ(gemeldet, 1);
}

// The geometry's own transformation refuses a position the transformer gives up on.
TEST_F(DatenbestandTransformationTest, AGeometryRefusesToTransformWhatTheTransformerGivesUpOn)
{
    Teilversager versager;
    VerdilTest::Halter<Geometrie> linie(Geometrie::Erzeuge(
        geo_linie, krs_DHDN_3GK3, krs_undefiniert, Text("LINESTRING (3500000 5600000,3510000 5610000)")));
    // Unlike the dataset, which reports and goes on, the geometry throws. The holder inside the
    // lambda releases a result should the call return one.
    VerdilTest::Gefangen const g = VerdilTest::Fange<KoordinatensystemUngueltig>(
        [&] { VerdilTest::Halter<Geometrie> t(linie->Transformiere(krs_ETRS89_UTM32)); });
    // The text names the position that failed, not the first of the line, along with both systems.
    EXPECT_EQ(g.text,
              "Die Lage (3510000.0 5610000.0) konnte nicht von Koordinatenreferenzsystem "
              "Gauß-Krüger Streifen 3 (DHDN) in UTM 32 Nord (ETRS89) transformiert werden.");
    VerdilTest::Halter<Geometrie> punkt(
        GeoPunkt::Erzeuge(3500000.0, 5600000.0, GeoPunkt::kOhneHoehe, krs_DHDN_3GK3, krs_undefiniert));
    // The result is a separate geometry that the caller owns. This point lies below the limit and
    // so passes with the same transformer still registered.
    VerdilTest::Halter<Geometrie> t(punkt->Transformiere(krs_ETRS89_UTM32));
    EXPECT_EQ(t->GibKoordRefSys(), krs_ETRS89_UTM32);
}

// No test transformer is registered here. X becomes the latitude and Y the longitude: the point
// lies on the 9 degree meridian, and 5600 km at about 111 km per degree gives a latitude of a
// little over 50.
TEST_F(DatenbestandTransformationTest, AnEasternPointOfTheGridTransformerIsMovedIntoRange)
{
    Bestand(1, 14);
    Fachobjekt* p = Punkt(3500000.0, 5600000.0, krs_DHDN_3GK3);
    bestand->Transformiere(krs_ETRS89_LatLon);
    EXPECT_EQ(Lage(p).GibKoordRefSys(), krs_ETRS89_LatLon);
    EXPECT_NEAR(Lage(p).X(), 50.5, 0.5);
    EXPECT_NEAR(Lage(p).Y(), 9.0, 0.1);
}

// An object without geometry counts as little as an empty dataset: both give null, not an empty
// rectangle. Each result is a new rectangle for the caller to release.
TEST_F(DatenbestandTransformationTest, TheExtentEnclosesEveryGeometryOrIsNone)
{
    Bestand(2, 19);
    EXPECT_EQ(bestand->GibAusdehnung(), nullptr);
    Neu("Wertetest");
    EXPECT_EQ(bestand->GibAusdehnung(), nullptr);

    MitForm(10.0, 20.0, krs_DHDN_3GK3);
    VerdilTest::Halter<GeoRechteck> eins(bestand->GibAusdehnung());
    ASSERT_NE(eins, nullptr);
    GeoPunkt unten, oben;
    eins->BoundingBox(unten, oben);
    EXPECT_EQ(unten.X(), 10.0);
    EXPECT_EQ(oben.Y(), 20.0);

    // The second point widens the box on two sides: X runs from -5 to 10 and Y from 20 to 40, so
    // each corner mixes values of both points.
    MitForm(-5.0, 40.0, krs_DHDN_3GK3);
    VerdilTest::Halter<GeoRechteck> zwei(bestand->GibAusdehnung());
    ASSERT_NE(zwei, nullptr);
    zwei->BoundingBox(unten, oben);
    EXPECT_EQ(unten.X(), -5.0);
    EXPECT_EQ(unten.Y(), 20.0);
    EXPECT_EQ(oben.X(), 10.0);
    EXPECT_EQ(oben.Y(), 40.0);
    EXPECT_EQ(zwei->GibKoordRefSys(false), krs_undefiniert);
}

TEST_F(DatenbestandTransformationTest, TheExtentSkipsKernelFailuresButPassesProcessorFaults)
{
    Bestand(1, 14);
    Fachobjekt* p = Punkt(3500000.0, 5600000.0, krs_DHDN_3GK3);
    Objektart* art = const_cast<Objektart*>(p->GibObjektart());
    Regelsatz const* alt = KatalogPruefer::GibRegelsatz(art);
    // Starts from a copy of the class's present rules, so that only the related-objects rule
    // differs during the test.
    Regelsatz regeln = alt != nullptr ? *alt : Regelsatz();
    regeln.bezug = &Fehlerbezug;
    KatalogPruefer::SetzeRegelsatz(art, &regeln);
    // Puts the old rules back however the test body is left. It is declared after regeln and so
    // destroyed before it, which keeps the class from pointing at a dead local; TearDown then
    // already works with the old rules.
    struct Zurueck {
        Objektart* art;
        Regelsatz const* alt;
        ~Zurueck() { KatalogPruefer::SetzeRegelsatz(art, const_cast<Regelsatz*>(alt)); }
    } zurueck{art, alt};

    // The kernel exception is swallowed. The failing point is the sole object, so nothing is left
    // to enclose and the result is null.
    g_bProzessorfehler = false;
    EXPECT_EQ(bestand->GibAusdehnung(), nullptr);
    g_bProzessorfehler = true;
    bool weitergereicht = false;
    // The flag is set only if the fault arrives under its own type and with its code. Had it been
    // turned into a kernel exception, the first handler would take it and the test would fail.
    try {
        VerdilTest::Halter<GeoRechteck> r(bestand->GibAusdehnung());
    } catch (Ausnahme const&) {
    } catch (structured_exception const& e) {
        weitergereicht = e.code() == 0xC0000005u;
    }
    // The flag is global and must not stay set for tests that run later in the same process.
    g_bProzessorfehler = false;
    EXPECT_TRUE(weitergereicht);
}
