// Coordinate reference system tables and srsName texts.

#include "AufzaehlungenKoordRefSys.h"
#include "AufzaehlungenTypen.h"
#include "Aufzaehlungstexte.h"
#include "GeoPunkt.h"
#include "Koordinate.h"
#include "support/UmgebungTestbasis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Verdil {
namespace {

using Testhilfe::Testinstallation;

// Each test starts from tables that are reset and filled again, so one that empties or extends
// them leaves nothing for the next to trip over. The small helpers wrap the container's
// out-parameter calls so that a lookup can stand inside an expectation.
class Referenzsysteme : public ::testing::Test {
protected:
    void SetUp() override
    {
        Testinstallation::Zuruecksetzen();
        c().Initialisiere();
    }
    // The prefix is set through a static call and so outlives the fixture object. Tests here end
    // with "EPSG:" set, while SrsNameOfACoordinateOrAGeometry expects "urn:" names without setting
    // the prefix first.
    void TearDown() override { Umgebung::SetzeSRSPraefix(Text("urn:")); }
    static ServiceContainer& c() { return UmgebungZugriff::Container(); }
    static eKoordRefSys Code(char const* name)
    {
        // Starts with a code no lookup here is expected to return. A miss must write
        // krs_undefiniert, so a call that left the parameter untouched would be noticed.
        eKoordRefSys krs = krs_verschieden;
        c().GibKoordRefSys(Text(name), krs);
        return krs;
    }
    static std::string Name(char const* datum, char const* zone, char const* praefix)
    {
        // The filler text shows whether a miss really clears the name: the unknown pair DHDN/9GK9
        // must give "", not this text.
        Text name("unverändert");
        c().GibName(Text(datum), Text(zone), name, Text(praefix));
        return name.AlsString();
    }
};

// The horizontal systems for the round trip: 16 named ones and 4 * 35 = 140 computed ones, 156 in
// all. A system added here needs an srsName under both prefixes; krs_RD83_3GK4, for one, yields an
// empty name and would stop that test.
std::vector<eKoordRefSys> Horizontalsysteme()
{
    std::vector<eKoordRefSys> systeme = {
        krs_DHDN_3GK2,      krs_DHDN_3GK3,    krs_DHDN_3GK4,     krs_DHDN_3GK5,
        krs_42_83_3GK3,     krs_42_83_3GK4,   krs_42_83_3GK5,    krs_42_83_6GK2,
        krs_42_83_6GK3,     krs_WGS84_LatLon, krs_WGS84_LatLonH, krs_ETRS89_LatLon,
        krs_ETRS89_LatLonH, krs_ETRS89_UTM32, krs_ETRS89_UTM33,  krs_RD_Amersfoort,
    };
    // The codes are laid out by zone in steps of 100: zone 2, index 1 is krs_DHDN_Land + 201, and
    // zone 5, index 35 is krs_DHDN_Land + 535. Both bounds are inclusive.
    for (int zone = 2; zone <= 5; ++zone)
        for (int index = 1; index <= 35; ++index)
            systeme.push_back(static_cast<eKoordRefSys>(krs_DHDN_Land + 100 * zone + index));
    return systeme;
}

std::vector<eKoordRefSys> const kHoehensysteme = {
    krs_DHHN12_NOH, krs_DHHN12_BW130, krs_DHHN85_NOH,      krs_SNN76_NH,         krs_SNN56_NH,
    krs_DHHN92_NH,  krs_DHHN2016_NH,  krs_DHHN12_NOH_NKNI, krs_DHHN12_NOH_NKNII, krs_NIV60_NOH,
    krs_OKN_I_NOH,  krs_ALT_NN,       krs_VORL_NOH_BY901,
};

TEST_F(Referenzsysteme, TablesHoldTheBuiltInContentOnce)
{
    // SetUp has already filled the tables, so this second call must add nothing to the counts
    // below.
    c().Initialisiere();
    EXPECT_EQ(c().GibAnzahl(1), 171u);
    EXPECT_EQ(c().GibAnzahl(2), 171u);
    EXPECT_EQ(c().GibAnzahl(3), 168u);
    EXPECT_EQ(c().GibAnzahl(4), 200u);

    // Gives Leere something to drop beyond the built-in content. After it even a built-in name is
    // unknown, until Initialisiere fills the tables again.
    c().Gitterdateien()[{krs_DHDN_3GK3, krs_ETRS89_UTM32}] = Text("a.gsb");
    c().Leere();
    EXPECT_EQ(Code("EPSG:31467"), krs_undefiniert);
    c().Initialisiere();
    EXPECT_EQ(c().GibAnzahl(4), 200u);
    EXPECT_EQ(c().GibAnzahl(5), 0u);
}

// A name has to match exactly: neither case nor a leading blank is forgiven, and the bare number
// is no name. The EPSG name, the URN, the URN's last part and the display text all lead to the
// same code, and height systems are found as well.
TEST_F(Referenzsysteme, NamesToCodes)
{
    struct {
        char const* name;
        eKoordRefSys code;
    } const faelle[] = {
        {"EPSG:31467", krs_DHDN_3GK3},
        {"urn:adv:crs:DE_DHDN_3GK3", krs_DHDN_3GK3},
        {"DE_DHDN_3GK3", krs_DHDN_3GK3},
        {"Gauß-Krüger Streifen 3 (DHDN)", krs_DHDN_3GK3},
        {"DE_DHDN_3GK3_RDN", static_cast<eKoordRefSys>(57670)},
        {"urn:adv:crs:DE_DHHN92_NH", krs_DHHN92_NH},
        {"Rijksdriehoek Stelsel (Amersfoort)", krs_RD_Amersfoort},
        {"epsg:31467", krs_undefiniert},
        {" EPSG:31467", krs_undefiniert},
        {"31467", krs_undefiniert},
        {"urn:adv:crs:DE_GIBTS_NICHT", krs_undefiniert},
    };
    for (auto const& f : faelle)
        EXPECT_EQ(Code(f.name), f.code) << f.name;
}

TEST_F(Referenzsysteme, DatumAndZoneOfNames)
{
    Text datum("-"), zone("-");
    c().GibDatumZone(Text("EPSG:28992"), datum, zone);
    EXPECT_EQ(datum, Text("RD"));
    EXPECT_EQ(zone, Text("Amersfoort"));
    c().GibDatumZone(Text("urn:adv:crs:DE_DHDN_3GK4_RDN"), datum, zone);
    EXPECT_EQ(datum, Text("DHDN"));
    EXPECT_EQ(zone, Text("3GK4_RDN"));
    // Stricter than the lookup of codes: the short name and the display text, which NamesToCodes
    // resolves, give no datum and zone, and neither does a height system. On a miss both
    // parameters keep their value, whereas GibKoordRefSys and GibName overwrite theirs.
    for (char const* fehlt : {"DE_DHDN_3GK3", "Gauß-Krüger Streifen 3 (DHDN)", "urn:adv:crs:DE_DHHN92_NH"}) {
        Text d("bleibt"), z("bleibt");
        c().GibDatumZone(Text(fehlt), d, z);
        EXPECT_EQ(d, Text("bleibt")) << fehlt;
        EXPECT_EQ(z, Text("bleibt")) << fehlt;
    }
}

// The prefix is a preference, not a filter. RD/Amersfoort is named "EPSG:28992" even when "urn:"
// is asked for, and 3GK2_BE200 gets its URN even under "EPSG:". Only an unknown pair gives an
// empty name.
TEST_F(Referenzsysteme, NameOfPairByPrefix)
{
    EXPECT_EQ(Name("DHDN", "3GK2", "urn:"), "urn:adv:crs:DE_DHDN_3GK2");
    EXPECT_EQ(Name("DHDN", "3GK2", "EPSG:"), "EPSG:31466");
    EXPECT_EQ(Name("RD", "Amersfoort", "urn:"), "EPSG:28992");
    EXPECT_EQ(Name("RD", "Amersfoort", "EPSG:"), "EPSG:28992");
    EXPECT_EQ(Name("DHDN", "3GK2_BE200", "EPSG:"), "urn:adv:crs:DE_DHDN_3GK2_BE200");
    EXPECT_EQ(Name("DHDN", "9GK9", "urn:"), "");
}

// One case of code to text: the horizontal system h, the height system v, the prefix in force and
// the srsName expected.
struct Srs {
    eKoordRefSys h, v;
    char const* praefix;
    char const* text;
};

TEST_F(Referenzsysteme, SrsNamesOfCodes)
{
    // The prefix governs the horizontal part only; a height follows after "*" as a URN even under
    // "EPSG:". Without a nameable horizontal system the whole text is empty, whatever the height.
    // A second code that is no height system, such as krs_ETRS89_UTM32, is dropped and the
    // horizontal name stays.
    Srs const faelle[] = {
        {krs_ETRS89_UTM32, krs_undefiniert, "urn:", "urn:adv:crs:ETRS89_UTM32"},
        {krs_ETRS89_UTM32, krs_undefiniert, "EPSG:", "EPSG:25832"},
        // The configuration file's word, as a host passes it.
        {krs_ETRS89_UTM32, krs_undefiniert, "epsg", "EPSG:25832"},
        // A geographic system in the OGC's URN, which GDAL reads latitude first.
        {krs_ETRS89_LatLon, krs_undefiniert, "EPSG:", "urn:ogc:def:crs:EPSG::4258"},
        {krs_WGS84_LatLonH, krs_DHHN92_NH, "EPSG:", "urn:ogc:def:crs:EPSG::4979*urn:adv:crs:DE_DHHN92_NH"},
        {krs_ETRS89_LatLon, krs_undefiniert, "urn:", "urn:adv:crs:ETRS89_Lat-Lon"},
        {krs_WGS84_LatLonH, krs_undefiniert, "urn:", "urn:adv:crs:WGS84_Lat-Lon-h"},
        {krs_ETRS89_LatLonH, krs_undefiniert, "urn:", "urn:adv:crs:ETRS89_Lat-Lon-h"},
        {krs_RD_Amersfoort, krs_undefiniert, "urn:", "EPSG:28992"},
        {krs_RD_Amersfoort, krs_undefiniert, "EPSG:", "EPSG:28992"},
        {krs_DHDN_3GK2_BE200, krs_undefiniert, "EPSG:", "urn:adv:crs:DE_DHDN_3GK2_BE200"},
        {krs_DHDN_3GK3, krs_DHHN92_NH, "urn:", "urn:adv:crs:DE_DHDN_3GK3*urn:adv:crs:DE_DHHN92_NH"},
        {krs_DHDN_3GK3, krs_DHHN92_NH, "EPSG:", "EPSG:31467*urn:adv:crs:DE_DHHN92_NH"},
        {krs_RD83_3GK4, krs_DHHN92_NH, "urn:", ""},
        {krs_undefiniert, krs_DHHN92_NH, "urn:", ""},
        {krs_verschieden, krs_undefiniert, "urn:", ""},
        {krs_DHHN92_NH, krs_undefiniert, "urn:", ""},
        {krs_DHDN_3GK3, krs_ETRS89_UTM32, "urn:", "urn:adv:crs:DE_DHDN_3GK3"},
        {krs_DHDN_3GK3, krs_verschieden, "urn:", "urn:adv:crs:DE_DHDN_3GK3"},
    };
    for (Srs const& f : faelle) {
        // GibSrsName takes no prefix argument, so the setting has to be changed before each call.
        Umgebung::SetzeSRSPraefix(Text(f.praefix));
        EXPECT_EQ(c().GibSrsName(f.h, f.v).AlsString(), f.text) << f.h << "/" << f.v << " " << f.praefix;
    }
}

// The systems of a geometry decide over those of a coordinate; without either
// there is no name.
TEST_F(Referenzsysteme, SrsNameOfACoordinateOrAGeometry)
{
    Koordinate const utm = Koordinate::Gib(1, 2, Koordinate::kOhneHoehe, krs_ETRS89_UTM32, krs_undefiniert);
    Koordinate const ohne = Koordinate::Gib(1, 2, Koordinate::kOhneHoehe, krs_undefiniert, krs_undefiniert);
    GeoPunkt const gk(3, 4, 5.0f, krs_DHDN_3GK3, krs_DHHN92_NH);
    GeoPunkt const leer;
    auto srs = [](Koordinate const* k, Geometrie const* g) { return UmgebungZugriff::GibSrsName(k, g).AlsString(); };
    EXPECT_EQ(srs(&utm, nullptr), "urn:adv:crs:ETRS89_UTM32");
    EXPECT_EQ(srs(nullptr, &gk), "urn:adv:crs:DE_DHDN_3GK3*urn:adv:crs:DE_DHHN92_NH");
    EXPECT_EQ(srs(&utm, &gk), "urn:adv:crs:DE_DHDN_3GK3*urn:adv:crs:DE_DHHN92_NH");
    // A geometry without systems wins all the same: the coordinate is not asked.
    EXPECT_EQ(srs(&utm, &leer), "");
    EXPECT_EQ(srs(&ohne, nullptr), "");
    EXPECT_EQ(srs(nullptr, nullptr), "");
    // The prefix counts at the time of the call: the same coordinate that gave a URN above now
    // gives the EPSG name.
    Umgebung::SetzeSRSPraefix(Text("EPSG:"));
    EXPECT_EQ(srs(&utm, nullptr), "EPSG:25832");
}

struct Lesefall {
    char const* text;
    eKoordRefSys h, v;
};

TEST_F(Referenzsysteme, SrsNameTextsToCodes)
{
    // Blanks, tabs and line ends are trimmed around the whole text but not around "*". The two
    // halves are judged separately: "*DE_DHHN92_NH" still gives the height, and a horizontal
    // system after "*" leaves the height undefined. The short form is read after "*" but not
    // before it.
    Lesefall const faelle[] = {
        {"  urn:adv:crs:DE_DHDN_3GK3*DE_DHHN92_NH  ", krs_DHDN_3GK3, krs_DHHN92_NH},
        {"urn:adv:crs:DE_DHDN_3GK3*DE_DHHN92_NH\n", krs_DHDN_3GK3, krs_DHHN92_NH},
        {"EPSG:25832", krs_ETRS89_UTM32, krs_undefiniert},
        {"UTM 32 Nord (ETRS89)", krs_ETRS89_UTM32, krs_undefiniert},
        {"DE_DHDN_3GK3", krs_undefiniert, krs_undefiniert},
        {"urn:adv:crs:DE_DHHN92_NH", krs_undefiniert, krs_undefiniert},
        {"urn:adv:crs:DE_DHDN_3GK3*", krs_DHDN_3GK3, krs_undefiniert},
        {"*DE_DHHN92_NH", krs_undefiniert, krs_DHHN92_NH},
        {"urn:adv:crs:DE_DHDN_3GK3 * DE_DHHN92_NH", krs_undefiniert, krs_undefiniert},
        {"EPSG:31467*urn:adv:crs:ETRS89_UTM32", krs_DHDN_3GK3, krs_undefiniert},
        // The OGC's URN of a geographic system, as the writer names it and GDAL
        // writes it; of a projected one, whose EPSG order is not the kernel's,
        // it names none.
        {"urn:ogc:def:crs:EPSG::4258", krs_ETRS89_LatLon, krs_undefiniert},
        {"urn:ogc:def:crs:EPSG::4326*DE_DHHN92_NH", krs_WGS84_LatLon, krs_DHHN92_NH},
        {"EPSG:4937", krs_ETRS89_LatLonH, krs_undefiniert},
        {"urn:ogc:def:crs:EPSG::31467", krs_undefiniert, krs_undefiniert},
        {"urn:ogc:def:crs:EPSG::", krs_undefiniert, krs_undefiniert},
        {"urn:ogc:def:crs:EPSG::42589", krs_undefiniert, krs_undefiniert},
        {"", krs_undefiniert, krs_undefiniert},
        {" \t", krs_undefiniert, krs_undefiniert},
    };
    for (Lesefall const& f : faelle) {
        // Both codes must be written for every text, even an empty one; krs_verschieden would show
        // one that was skipped.
        eKoordRefSys h = krs_verschieden, v = krs_verschieden;
        UmgebungZugriff::WandleSrsName(Text(f.text), h, v);
        EXPECT_EQ(h, f.h) << f.text;
        EXPECT_EQ(v, f.v) << f.text;
    }
}

TEST_F(Referenzsysteme, EverySrsNameReadsBackToItsCodes)
{
    std::vector<eKoordRefSys> hoehen = kHoehensysteme;
    // The fourteenth choice stands for no height. The name then has no "*" part and must read back
    // as undefined, which makes 156 * 14 = 2184 names for each prefix.
    hoehen.push_back(krs_undefiniert);
    for (char const* praefix : {"urn:", "EPSG:"}) {
        Umgebung::SetzeSRSPraefix(Text(praefix));
        for (eKoordRefSys h : Horizontalsysteme())
            for (eKoordRefSys v : hoehen) {
                Text srs = c().GibSrsName(h, v);
                // Stops the test at the first empty name, since reading that back would only give
                // two undefined codes.
                ASSERT_NE(srs.size(), 0u) << h;
                eKoordRefSys hGelesen = krs_verschieden, vGelesen = krs_verschieden;
                UmgebungZugriff::WandleSrsName(srs, hGelesen, vGelesen);
                EXPECT_EQ(hGelesen, h) << srs.AlsString();
                EXPECT_EQ(vGelesen, v) << srs.AlsString();
            }
    }
}

// Needs no fixture, as these are free functions called without setting up the container. A code
// without a display text of its own shows its short name, and a number outside the enumeration
// gives "<unbekannt>".
TEST(Koordinatensystemtexte, DisplayNamesAndKinds)
{
    EXPECT_EQ(AlsText(krs_DHDN_3GK2), Text("Gauß-Krüger Streifen 2 (DHDN)"));
    EXPECT_EQ(AlsText(static_cast<eKoordRefSys>(57879)), Text("DE_DHDN_3GK5_TH210"));
    EXPECT_EQ(AlsText(static_cast<eKoordRefSys>(57880)), Text("<unbekannt>"));
    EXPECT_EQ(AlsText(krs_RD83_3GK4), Text("DE_RD-83_3GK4"));
    EXPECT_EQ(AlsText(krs_undefiniert), Text("Undefiniert"));
    EXPECT_EQ(AlsText(krs_DHHN12_BW130), Text("Höhe im \"Horizont 71\" (BW)"));
    EXPECT_TRUE(IstKoordRefSys(krs_undefiniert));
    EXPECT_FALSE(IstKoordRefSys(krs_verschieden));
    EXPECT_FALSE(IstKoordRefSys(static_cast<eKoordRefSys>(600)));
    EXPECT_TRUE(IstKoordRefSys(static_cast<eKoordRefSys>(201)));
    // True here does not mean that there is a height to name: krs_undefiniert and krs_verschieden
    // both pass, yet GibSrsName writes no height part for either.
    EXPECT_TRUE(IstHoehensystem(krs_undefiniert));
    EXPECT_TRUE(IstHoehensystem(krs_verschieden));
    EXPECT_FALSE(IstHoehensystem(krs_DHDN_3GK3));
    EXPECT_EQ(AlsText(typ_flaeche), Text("Fläche"));
    EXPECT_EQ(AlsText(static_cast<eTyp>(99)), Text("<unbekannt>"));
}

} // namespace
} // namespace Verdil
