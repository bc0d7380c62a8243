/*
 * Checks how a coordinate is printed, compared, ordered, copied and transformed, and how its
 * reference system code is set, either as a number or folded from two catalogue attributes. Tests
 * build values through the helper K and reach further operations through KoordinateZugriff. The
 * transformation tests change shared state in Umgebung, the registered Transformierer and the
 * switch m_bOgrTransformierer, so they put the earlier setting back before they end.
 */
#include "Koordinate.h"

#include "Aufzaehlungstexte.h"
#include "GeoPunkt.h"
#include "Transformierer.h"
#include "Umgebung.h"
#include "support/Txt.h"
#include "support/WertProbe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

using namespace Verdil;
using VerdilTest::ErwarteAusnahme;
using VerdilTest::Txt;

namespace {

// The refusals below share this code: an unknown text for either attribute, and a target that the
// transformer does not support.
constexpr uint32_t kSrsUnbekannt = 0xA0490102;

// Leaving out z passes kOhneHoehe, which makes the coordinate two-dimensional. The systems are
// plain ints, so that a test can pass codes the type has to drop, such as height system 5.
Koordinate K(double x, double y, float z = Koordinate::kOhneHoehe, int krs = 0, int hoehe = 0)
{
    return KoordinateZugriff::Neu(x, y, z, krs, hoehe);
}

// The numbers after the opening, up to the next character that is none.
std::vector<double> Zahlen(Text const& text, std::string const& anfang)
{
    std::string const s = text.AlsString();
    EXPECT_EQ(s.rfind(anfang, 0), 0u) << s;
    std::istringstream ein(s.substr(anfang.size()));
    std::vector<double> zahlen;
    double x;
    // Extraction skips blanks and stops at the first other character: "1 2 3)" gives 1, 2 and 3,
    // whereas a comma would end the list after the first number.
    while (ein >> x)
        zahlen.push_back(x);
    return zahlen;
}

} // namespace

TEST(Koordinate, DefaultIsTwoDimensionalWithoutSystems)
{
    Koordinate k;
    EXPECT_EQ(k.GibDimension(), 2);
    EXPECT_EQ(k.GibKoordRefSys(), 0);
    EXPECT_EQ(k.GibHoehensystem(), 0);
    EXPECT_EQ(Txt(k.GibText()), "(0.0,0.0)");
    EXPECT_EQ(Txt(k.GibKlassenname()), "Koordinate");
}

TEST(Koordinate, StoresOnlyKnownHeightSystemsAndFinalCodes)
{
    EXPECT_EQ(K(1, 2, 3, 31467, 1).GibHoehensystem(), 0);
    EXPECT_EQ(K(1, 2, 3, 31467, 5).GibHoehensystem(), 0);
    for (int h : {100, 101, 140, 150, 156, 160, 170, 800, 801, 820, 830, 900, 901})
        EXPECT_EQ(K(1, 2, 3, 31467, h).GibHoehensystem(), h);
    // Read as a signed 16-bit number, 65535 is -1, a provisional code. Vorzeichencode shows it,
    // while GibKoordRefSys answers 0 as if no system were set.
    Koordinate vorlaeufig = K(1, 2, 3, 65535, 160);
    EXPECT_EQ(vorlaeufig.GibKoordRefSys(), 0);
    EXPECT_EQ(KoordinateZugriff::Vorzeichencode(vorlaeufig), -1);
}

TEST(Koordinate, TextFormUsesTheCoordinateDecimals)
{
    EXPECT_EQ(Txt(K(3500000.25, 5800000).GibText()), "(3500000.25,5800000.0)");
    EXPECT_EQ(Txt(K(1, -2, 3.5f).GibText()), "(1.0,-2.0,3.5)");
    // Three decimals are kept and trailing zeros cut down to one decimal: 0.0004 rounds to 0.000
    // and prints as 0.0, 0.0006 rounds up to 0.001.
    EXPECT_EQ(Txt(K(0.0004, 0.0006).GibText()), "(0.0,0.001)");
    // A geographic system's precision is a millionth of the others': six
    // decimals more.
    EXPECT_EQ(Txt(K(48.748123456789, 10.0912345, Koordinate::kOhneHoehe, 4258).GibText()),
              "(48.748123457,10.0912345)");
    EXPECT_EQ(Txt(K(48.748123456789, 10.0912345, 12.5f, 4979).GibText()), "(48.748123457,10.0912345,12.5)");
    EXPECT_EQ(Txt(K(3500000.123456, 5800000, Koordinate::kOhneHoehe, 31467).GibText()), "(3500000.123,5800000.0)");
}

TEST(Koordinate, WktAndGmlFormsAreThoseOfThePointAtThatPlace)
{
    struct Fall {
        double x, y;
        float z;
        int krs, hoehe;
    };
    // The cases cover a flat point with a reference system only, a point with a height system
    // only, and one with both.
    for (Fall const& f : {Fall{3500000.25, 5800000, Koordinate::kOhneHoehe, 31467, 0}, Fall{1, 2, 3, 0, 160},
                          Fall{7.5, 51.25, 120.5f, 4326, 100}}) {
        Koordinate const k = K(f.x, f.y, f.z, f.krs, f.hoehe);
        GeoPunkt const p(f.x, f.y, f.z, static_cast<eKoordRefSys>(f.krs), static_cast<eKoordRefSys>(f.hoehe));
        // GeoPunkt serves as the yardstick, so the format is not spelled out here. An error common
        // to both classes would pass, which is why the numbers are read back after the loop.
        EXPECT_EQ(Txt(k.GibWKT()), Txt(p.GibWKT()));
        EXPECT_EQ(Txt(k.GibGML(Text("p1"))), Txt(p.GibGML(Text("p1"))));
        EXPECT_EQ(Txt(k.GibGML(Text(""))), Txt(p.GibGML(Text(""))));
    }
    // The numbers and the identifier reach the text.
    std::string const wkt = Txt(K(1, 2, 3).GibWKT());
    EXPECT_EQ(Zahlen(Text(wkt.substr(wkt.find('('))), "("), (std::vector<double>{1, 2, 3})) << wkt;
    std::string const gml = Txt(K(3500000.25, 5800000, 3, 31467).GibGML(Text("p1")));
    EXPECT_NE(gml.find("p1"), std::string::npos) << gml;
    EXPECT_EQ(Txt(K(1, 2, 3).GibGML(Text(""))).find("p1"), std::string::npos);
}

TEST(Koordinate, ComparesExactlyWithBothSystems)
{
    Koordinate a = K(1, 2, 3, 31467, 160);
    EXPECT_TRUE(a == K(1, 2, 3, 31467, 160));
    EXPECT_FALSE(a == K(1, 2, 3, 31468, 160));
    EXPECT_FALSE(a == K(1, 2, 3, 31467, 100));
    // Doubles near 1 lie about 2.2e-16 apart, so this x really differs from 1, and the comparison
    // must not apply a tolerance.
    EXPECT_FALSE(a == K(1 + 1e-12, 2, 3, 31467, 160));
    EXPECT_FALSE(a.IstGleich(nullptr));
    Koordinate b = K(1, 2, 3, 31467, 160);
    EXPECT_TRUE(a.IstGleich(&b));
}

TEST(Koordinate, OrderIsStrictAndWeakOverTheNumbers)
{
    // With the built-in < a NaN is neither less nor greater than any number, which would make it
    // equivalent to all of them and break sorting. The order therefore has to give NaN a place of
    // its own, behind the numbers.
    double const nan = std::numeric_limits<double>::quiet_NaN();
    Koordinate const werte[] = {K(1, 2), K(1, 3), K(2, 0), K(1, 2, 5), K(nan, 0), K(1, nan)};
    for (Koordinate const& a : werte) {
        EXPECT_FALSE(a < a);
        for (Koordinate const& b : werte)
            EXPECT_FALSE(a < b && b < a);
    }
    EXPECT_TRUE(K(1, 2) < K(1, 3));
    // x decides before y: 1 < 2 settles it although 9 > 0.
    EXPECT_TRUE(K(1, 9) < K(2, 0));
    EXPECT_TRUE(K(5, 5) < K(nan, 0));
    // The systems do not take part.
    Koordinate x = K(1, 2, 3, 31467);
    Koordinate y = K(1, 2, 3, 4326);
    // Neither is less, so an ordered container using < would take the two for one key, although ==
    // tells them apart by their systems.
    EXPECT_FALSE(x < y || y < x);
}

TEST(Koordinate, DistanceIsPlanar)
{
    // The heights 100 and -7 must not count: 3 and 4 give 5, whereas including the difference of
    // 107 would give about 107.1.
    EXPECT_DOUBLE_EQ(KoordinateZugriff::Distanz(K(0, 0, 100), K(3, 4, -7)), 5.0);
}

// ------------------------------------------------------------ catalogue attributes

struct Attributfall {
    char const* erstes;
    // Tells which setter gets the first text: if true, erstes goes to Pos and zweites to Koord,
    // otherwise the other way round.
    bool erstesIstPos;
    char const* zweites;
    int code; // signed, provisional codes negative
};

// GoogleTest finds this overload by argument-dependent lookup and names a failing case "DHDN+3GK3"
// instead of dumping its bytes.
void PrintTo(Attributfall const& f, std::ostream* os)
{
    *os << f.erstes << "+" << f.zweites;
}

class KoordinateAttribute : public ::testing::TestWithParam<Attributfall> {};

TEST_P(KoordinateAttribute, FoldsTheTwoAttributesInAnyOrder)
{
    Attributfall const& f = GetParam();
    Koordinate k;
    if (f.erstesIstPos) {
        KoordinateZugriff::Pos(k, f.erstes);
        KoordinateZugriff::Koord(k, f.zweites);
    } else {
        KoordinateZugriff::Koord(k, f.erstes);
        KoordinateZugriff::Pos(k, f.zweites);
    }
    EXPECT_EQ(KoordinateZugriff::Vorzeichencode(k), f.code);
    // A negative code is visible only through Vorzeichencode; the ordinary getter has to hide it
    // as 0.
    EXPECT_EQ(k.GibKoordRefSys(), f.code < 0 ? 0 : f.code);
}

// The first two rows hold the same pair in both orders and must both give 31467. In the last two
// the texts do not combine into a final code, so the result stays negative.
INSTANTIATE_TEST_SUITE_P(
    Faelle, KoordinateAttribute,
    ::testing::Values(Attributfall{"DHDN", true, "3GK3", 31467}, Attributfall{"3GK3", false, "DHDN", 31467},
                      Attributfall{"42-83", true, "3GK3", 2397}, Attributfall{"40-83", true, "3GK4", 31468},
                      Attributfall{"LatLon", false, "WGS84", 4326},
                      Attributfall{"ETRS89", true, "UTM33", 25833},
                      Attributfall{"RD", true, "Amersfoort", 28992},
                      Attributfall{"ETRS89", true, "6GK2", -11}, Attributfall{"UTM32", false, "DHDN", -1}));

TEST(Koordinate, AttributeTextsOfTheCode)
{
    Koordinate k;
    KoordinateZugriff::Pos(k, "40-83");
    KoordinateZugriff::Koord(k, "3GK4");
    // The texts are derived from the code, not remembered: "40-83" with "3GK4" has become 31468,
    // which reads back as DHDN.
    EXPECT_EQ(Txt(KoordinateZugriff::EPos(k)), "DHDN");
    EXPECT_EQ(Txt(KoordinateZugriff::EKoord(k)), "3GK4");
    Koordinate ll;
    KoordinateZugriff::Koord(ll, "LatLonH");
    EXPECT_EQ(Txt(KoordinateZugriff::EKoord(ll)), "X-Y-Z");
    EXPECT_EQ(Txt(KoordinateZugriff::EPos(ll)), "");
}

TEST(Koordinate, AnAttributeThatDoesNotFitReplacesTheCode)
{
    Koordinate k = K(1, 2, Koordinate::kOhneHoehe, 25832);
    KoordinateZugriff::Pos(k, "WGS84");
    // WGS84 does not go with the UTM code 25832, so that code is given up and only a provisional
    // one remains. ETRS89 does fit, and leaves 25832 as it was.
    EXPECT_EQ(KoordinateZugriff::Vorzeichencode(k), -4);
    Koordinate passend = K(1, 2, Koordinate::kOhneHoehe, 25832);
    KoordinateZugriff::Pos(passend, "ETRS89");
    EXPECT_EQ(passend.GibKoordRefSys(), 25832);
}

TEST(Koordinate, UnknownAttributeTextsAreRefused)
{
    Koordinate k = K(1, 2, Koordinate::kOhneHoehe, 31467);
    EXPECT_FALSE(KoordinateZugriff::PruefePos(k, "Bessel", false));
    EXPECT_TRUE(KoordinateZugriff::PruefePos(k, "WGS84", false));
    // PruefePos only judges the text: even the accepted "WGS84" must not have touched the code.
    EXPECT_EQ(k.GibKoordRefSys(), 31467);
    ErwarteAusnahme<KoordinatensystemUngueltig>(
        [&] { KoordinateZugriff::Pos(k, "Bessel"); }, kSrsUnbekannt,
        "Der Wert Bessel wird für in_pos_ref_system nicht unerstützt.");
    ErwarteAusnahme<KoordinatensystemUngueltig>(
        [&] { KoordinateZugriff::Koord(k, "GK9"); }, kSrsUnbekannt,
        "Der Wert GK9 wird für in_coordinate_system nicht unerstützt.");
    // Both refused setters threw before changing anything, so the coordinate is still usable with
    // its old system.
    EXPECT_EQ(k.GibKoordRefSys(), 31467);
}

TEST(Koordinate, CopiesKeepTheDestroyableFlag)
{
    Koordinate g = Koordinate::Gib(1, 2, 3, krs_DHDN_3GK3, krs_DHHN92_NH);
    g.Vernichte(); // not destroyable: stays
    EXPECT_EQ(g.GibKoordRefSys(), krs_DHDN_3GK3);
    // Erzeuge and Kopiere hand over objects that the caller must end, each with its own Vernichte.
    Koordinate* e = Koordinate::Erzeuge(1, 2, 3, krs_DHDN_3GK3, krs_DHHN92_NH);
    Koordinate* kopie = e->Kopiere();
    EXPECT_TRUE(*kopie == *e);
    EXPECT_EQ(kopie->GibHoehensystem(), krs_DHHN92_NH);
    kopie->Vernichte();
    e->Vernichte();
}

// ------------------------------------------------------------ transformation

namespace {

// Moves every coordinate by 1 in x into the target, which must be 4326.
class Verschieber : public Transformierer {
public:
    static Verschieber* Erzeuge() { return new Verschieber; }
    bool Transformiere(Koordinate& k, eKoordRefSys ziel, bool) const override
    {
        k.X(k.X() + 1);
        // The new system is what marks the coordinate as transformed; returning true is not
        // enough, as the Zuschauer below shows.
        KoordinateZugriff::SetzeKoordRefSys(k, ziel);
        return true;
    }
    bool IstUnterstuetzt(eKoordRefSys krs) const override { return krs == krs_WGS84_LatLon; }
    bool IstLatLong(eKoordRefSys) const override { return false; }
    bool IstEastingNorthing(eKoordRefSys) const override { return true; }
    Text GibKlassenname() const override { return Text("Verschieber"); }
};

} // namespace

TEST(Koordinate, TransformsThroughTheRegisteredTransformer)
{
    Verschieber* t = Verschieber::Erzeuge();
    // Registriere returns the transformer registered until now; keep it, since it has to be
    // registered again at the end.
    Transformierer* vorher = Umgebung::Registriere(t);
    Koordinate k = K(1, 2, Koordinate::kOhneHoehe, 31467);
    k.Transformiere(krs_WGS84_LatLon);
    EXPECT_EQ(k.X(), 2.0);
    EXPECT_EQ(k.GibKoordRefSys(), krs_WGS84_LatLon);
    ErwarteAusnahme<KoordinatensystemUngueltig>([&] { k.Transformiere(krs_ETRS89_UTM32); }, kSrsUnbekannt,
                                                "In das Koordinatensytem " + Txt(AlsText(krs_ETRS89_UTM32)) +
                                                    " kann nicht transformiert werden.");
    // A refused target must not reach the transformer, which would have moved x on to 3.
    EXPECT_EQ(k.X(), 2.0);
    // This has to come before t is destroyed, or Umgebung would be left with a dead transformer.
    Umgebung::Registriere(vorher);
    t->Vernichte();
}

namespace {

// Notes the easting it is handed and leaves the coordinate in its system, as a
// transformer does with a position it cannot transform.
class Zuschauer : public Transformierer {
public:
    bool Transformiere(Koordinate& k, eKoordRefSys, bool) const override
    {
        m_dGesehen = k.X();
        return true;
    }
    bool IstUnterstuetzt(eKoordRefSys) const override { return true; }
    bool IstLatLong(eKoordRefSys) const override { return false; }
    bool IstEastingNorthing(eKoordRefSys) const override { return true; }
    Text GibKlassenname() const override { return Text("Zuschauer"); }

    // Mutable because Transformiere is const but has to note what it saw for the test to read.
    mutable double m_dGesehen = 0.0;
};

} // namespace

// A UTM easting with its zone prefix reaches the transformer without it, so
// that both built-in transformers give what the plain easting gives.
TEST(Koordinate, TransformsUtmEastingsWithZonePrefixAsPlainEastings)
{
    struct Fall {
        eKoordRefSys quelle;
        double praefix; // the zone prefix in metres
        double x, y;
        eKoordRefSys ziel;
    };
    Fall const faelle[] = {
        {krs_ETRS89_UTM32, 32e6, 500000.0, 5538630.703, krs_ETRS89_LatLon},
        {krs_ETRS89_UTM32, 32e6, 500000.0, 5538630.703, krs_DHDN_3GK3},
        {krs_ETRS89_UTM33, 33e6, 390000.0, 5820000.0, krs_ETRS89_UTM32},
        {krs_ETRS89_UTM33, 33e6, 390000.0, 5820000.0, krs_WGS84_LatLon},
    };
    Umgebung::Objekt();
    bool const vorher = Umgebung::m_bOgrTransformierer;
    // Every case runs under both settings of the switch, because the prefix must be taken off for
    // either transformer.
    for (bool ogr : {false, true}) {
        Umgebung::m_bOgrTransformierer = ogr;
        for (Fall const& f : faelle) {
            SCOPED_TRACE(testing::Message() << (ogr ? "OGR " : "Formeln ") << f.quelle << " nach " << f.ziel);
            // The same position twice: for the first case x is 32500000 here and 500000 in the
            // next line.
            Koordinate mit = K(f.praefix + f.x, f.y, Koordinate::kOhneHoehe, f.quelle);
            Koordinate ohne = K(f.x, f.y, Koordinate::kOhneHoehe, f.quelle);
            mit.Transformiere(f.ziel);
            ohne.Transformiere(f.ziel);
            EXPECT_EQ(mit.GibKoordRefSys(), f.ziel);
            // Exact equality is intended: with the prefix removed beforehand, both calls compute
            // from identical numbers.
            EXPECT_EQ(mit.X(), ohne.X());
            EXPECT_EQ(mit.Y(), ohne.Y());
            // The bounds are 47 to 55 for latitude and 5.5 to 15.5 for longitude. They do not
            // overlap, so exchanged axes would fail.
            if (f.ziel == krs_ETRS89_LatLon || f.ziel == krs_WGS84_LatLon) {
                // In Germany: latitude first.
                EXPECT_NEAR(mit.X(), 51.0, 4.0);
                EXPECT_NEAR(mit.Y(), 10.5, 5.0);
            } else {
                // A result in metres must carry no zone prefix: one of 32e6 would exceed the
                // limit, while a zone 3 Gauss-Krüger easting of about 3.5 million stays below it.
                EXPECT_LT(mit.X(), 1e7);
            }
        }
    }
    Umgebung::m_bOgrTransformierer = vorher;

    // Left in its system by the transformer, the coordinate keeps its prefix.
    Zuschauer* zuschauer = new Zuschauer;
    Transformierer* registriert = Umgebung::Registriere(zuschauer);
    Koordinate k = K(32500000.0, 5538630.703, Koordinate::kOhneHoehe, krs_ETRS89_UTM32);
    k.Transformiere(krs_ETRS89_LatLon);
    // The transformer was handed 32500000 - 32000000 = 500000. As the system did not change, the
    // prefix has to be back on x afterwards.
    EXPECT_EQ(zuschauer->m_dGesehen, 500000.0);
    EXPECT_EQ(k.X(), 32500000.0);
    EXPECT_EQ(k.GibKoordRefSys(), krs_ETRS89_UTM32);
    Umgebung::Registriere(registriert);
    zuschauer->Vernichte();
}
