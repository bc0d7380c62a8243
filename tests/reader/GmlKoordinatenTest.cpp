// GML pos, posList and coordinates elements into compact positions with the
// reference systems of their srsName.

#include "AufzaehlungenKoordRefSys.h"
#include "Ausnahmen.h"
#include "Fachobjekt.h"
#include "Koordinate.h"
#include "Version.h"
#include "XMLAdapter.h"
#include "support/Halter.h"
#include "support/UmgebungTestbasis.h"
#include "support/XMLAdapterZugriff.h"
#include "xml/DOMNode.h"
#include "xml/Parser.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

using namespace Verdil;
using namespace Verdil::Testhilfe;
using VerdilTest::Halter;
using P = XMLAdapterZugriff;

namespace {

// Positions as x, y and the height (or the no-height mark).
using Positionen = std::vector<std::vector<double>>;

// Each test gets a fixture with an adapter of its own and compact geometry switched on. Lies
// parses a snippet through Element, hands it to the adapter's list reader and turns the positions
// into plain numbers that a table can state. The positions come back as raw pointers, so the
// fixture collects them and destroys them in TearDown, while the adapter still exists.
class GmlKoordinatenTest : public ::testing::Test {
protected:
    void SetUp() override { UmgebungZugriff::SpeichereKompakteGeometrie(true); }
    void TearDown() override
    {
        // A test that reads positions without Lies has to add them to m_Positionen itself, or they
        // are not destroyed here.
        for (VerdilObjekt* o : m_Positionen)
            o->Vernichte();
        // The setting outlives the fixture, so it is put back here. This also covers the test that
        // switches compact geometry off in its body.
        UmgebungZugriff::SpeichereKompakteGeometrie(m_bVorher);
    }

    // The first element inside the root of a small GML document.
    XercesXML::DOMNode Element(std::string const& xml)
    {
        XercesXML::Parser parser(true, false);
        // The wrapping root binds the prefix gml; without it the snippets would use an undeclared
        // prefix. The first step down leads from the document to this root, the second to the
        // snippet's own element. Other prefixes, such as xlink, are not bound here.
        return parser
            .parseString("<gml:Curve xmlns:gml=\"http://www.opengis.net/gml\">" + xml + "</gml:Curve>",
                         "test.xml")
            .getFirstElementChild()
            .getFirstElementChild();
    }

    // The flag posList is not taken from the element's name: callers must pass true for a
    // gml:posList and false for gml:coordinates. srsName stands for the name given by the
    // surrounding geometry, and is empty by default.
    Positionen Lies(std::string const& xml, bool posList, std::string srsName = {})
    {
        Text srs(srsName.c_str());
        std::vector<VerdilObjekt*> aus;
        // Refused content leaves Lies from this call as an exception, which
        // FaultyContentIsRefusedWithItsMessage relies on.
        P::Liste(*m_Adapter, aus, Element(xml), srs, posList);
        Positionen ergebnis;
        for (VerdilObjekt* o : aus) {
            // Registered before the values are read, so that TearDown destroys the object whatever
            // follows. The cast below is used unchecked: Lies is meant for settings in which the
            // positions are Koordinate objects.
            m_Positionen.push_back(o);
            auto* k = dynamic_cast<Koordinate*>(o);
            // The height is widened to double to fit the row. Heights beyond the range of float
            // are refused, and one that float cannot hold exactly would differ from its double
            // literal, so the tables use small whole heights such as 3.
            ergebnis.push_back({k->X(), k->Y(), static_cast<double>(k->Z())});
        }
        return ergebnis;
    }

    Halter<XMLAdapter> m_Adapter{P::Erzeuge()};
    std::vector<VerdilObjekt*> m_Positionen;
    // Initialized when the fixture is constructed, which is before SetUp runs, so it holds the
    // setting from before the test.
    bool m_bVorher = Umgebung::GibKompakteGeometrie();
};

// The mark takes the third place of a position without height. The tables compare it with ==,
// which works because it equals itself, as a NaN would not.
double const ohne = Koordinate::kOhneHoehe;

// One list that must be read without complaint. The flag has to match the element in xml, and an
// empty erwartet means that the list yields no position at all.
struct Lesefall {
    char const* was;
    char const* xml;
    bool posList;
    Positionen erwartet;
};

// One list that must be refused. The message is compared in full, including the piece of text it
// quotes.
struct Fehlerfall {
    char const* was;
    char const* xml;
    bool posList;
    char const* meldung;
};

} // namespace

TEST_F(GmlKoordinatenTest, PosElementsGiveOnePosition)
{
    // A pos takes two or three numbers, and further ones are ignored: "1 2 3 4 5" gives 1, 2, 3.
    // In a posList the same surplus would begin another tuple. Line breaks and repeated blanks
    // count as one separator.
    struct Fall {
        char const* inhalt;
        std::vector<double> erwartet;
    } const faelle[] = {
        {"1 2", {1, 2, ohne}},
        {"1 2 3", {1, 2, 3}},
        {"1 2 3 4 5", {1, 2, 3}},
        {"\n   1 2 \r\n ", {1, 2, ohne}},
        {"1  2", {1, 2, ohne}},
        {"1\n2", {1, 2, ohne}},
        {"-1.5e3 +2.25", {-1500, 2.25, ohne}},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.inhalt);
        Text srs;
        // The holder releases the position at the end of each round, so these objects do not go
        // into m_Positionen.
        Halter<VerdilObjekt> o(
            P::Pos(*m_Adapter, Element(std::string("<gml:pos>") + f.inhalt + "</gml:pos>"), srs));
        auto* k = dynamic_cast<Koordinate*>(o.get());
        ASSERT_NE(k, nullptr);
        EXPECT_EQ((std::vector<double>{k->X(), k->Y(), static_cast<double>(k->Z())}), f.erwartet);
    }
    // The text starts with another name to show that Pos overwrites it with the srsName of the
    // element. Liste, in contrast, leaves the caller's text as it was.
    Text srs("alt");
    Halter<VerdilObjekt> o(
        P::Pos(*m_Adapter,
               Element("<gml:pos srsName=\"urn:adv:crs:ETRS89_UTM32\" decimal=\",\">1,5 2</gml:pos>"), srs));
    EXPECT_EQ(srs.AlsString(), "urn:adv:crs:ETRS89_UTM32");
    EXPECT_EQ(dynamic_cast<Koordinate*>(o.get())->X(), 1.5);
}

TEST_F(GmlKoordinatenTest, ListsGiveOnePositionPerTuple)
{
    // A posList is cut by its dimension: six numbers give three positions in two dimensions and
    // two in three. In coordinates the separators decide, by default a comma within a tuple and
    // white space between tuples. With decimal "," and cs ";" the text "1,5;2,5" is therefore one
    // position, 1.5 and 2.5.
    Lesefall const faelle[] = {
        {"posList of six numbers",
         "<gml:posList srsDimension=\"2\">1 2 3 4 5 6</gml:posList>",
         true,
         {{1, 2, ohne}, {3, 4, ohne}, {5, 6, ohne}}},
        {"posList in three dimensions",
         "<gml:posList srsDimension=\"3\">1 2 3 4 5 6</gml:posList>",
         true,
         {{1, 2, 3}, {4, 5, 6}}},
        {"a line break alone separates",
         "<gml:posList srsDimension=\"2\">1 2\n3 4</gml:posList>",
         true,
         {{1, 2, ohne}, {3, 4, ohne}}},
        {"tabs and repeated blanks",
         "<gml:posList srsDimension=\"2\">\n\t1  2\t\t3   4\n</gml:posList>",
         true,
         {{1, 2, ohne}, {3, 4, ohne}}},
        {"coordinates", "<gml:coordinates>1,2 3,4</gml:coordinates>", false, {{1, 2, ohne}, {3, 4, ohne}}},
        {"coordinates over lines",
         "<gml:coordinates>1,2\n3,4\n</gml:coordinates>",
         false,
         {{1, 2, ohne}, {3, 4, ohne}}},
        {"decimal comma and semicolon",
         "<gml:coordinates decimal=\",\" cs=\";\">1,5;2,5</gml:coordinates>",
         false,
         {{1.5, 2.5, ohne}}},
        {"own tuple separator",
         "<gml:coordinates ts=\"|\">1,2,3|4,5,6</gml:coordinates>",
         false,
         {{1, 2, 3}, {4, 5, 6}}},
        {"empty list", "<gml:posList srsDimension=\"2\"> </gml:posList>", true, {}},
        {"posList without dimension in no system", "<gml:posList>1 2 3 4 5 6</gml:posList>", true,
         {{1, 2, ohne}, {3, 4, ohne}, {5, 6, ohne}}},
    };
    for (Lesefall const& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(Lies(f.xml, f.posList), f.erwartet);
    }
}

// Each number is the double std::from_chars reads from its text, bit for
// bit, whichever way the list is split into tuples.
TEST_F(GmlKoordinatenTest, NumbersAreTheDoublesOfTheirText)
{
    // The entries sit at the edges of number reading: 15, 16 and more digits, leading zeros, a
    // signed zero, and the smallest normal and the largest finite double. 9007199254740993 is 2^53
    // + 1, which no double holds, so it must round to 9007199254740992.
    char const* const zahlen[] = {"0",
                                  "-0",
                                  "-0.0",
                                  "0.1",
                                  "0.3",
                                  "5700000.750",
                                  "500001.1234567",
                                  "123456789012345",
                                  "1234567890123456",
                                  "9007199254740993",
                                  "0.000000000000001",
                                  "123.4567890123456",
                                  "00000000000000000001.5",
                                  "-123.456e2",
                                  "+7.25",
                                  "1.",
                                  "2.2250738585072014e-308",
                                  "1.7976931348623157e308"};
    // Comparing with == would accept 0 for -0, as the two differ in the sign bit alone. Copying
    // the bytes reads the pattern without breaking the aliasing rules.
    auto bits = [](double d) {
        std::uint64_t b = 0;
        std::memcpy(&b, &d, sizeof b);
        return b;
    };
    for (char const* zahl : zahlen) {
        SCOPED_TRACE(zahl);
        std::string_view text(zahl);
        // std::from_chars takes no leading plus, though the reader does, so the sign is dropped
        // for the expected value only.
        if (text.size() > 1 && text[0] == '+')
            text.remove_prefix(1);
        double erwartet = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), erwartet);
        // The pair is written twice in each list, which puts the number at the start, in the
        // middle and at the end of the text, as x and as y. With "0.1" the coordinates element
        // holds "0.1 0.1;0.1 0.1".
        std::string const paar = std::string(zahl) + " " + zahl;
        Positionen const liste =
            Lies("<gml:posList srsDimension=\"2\">" + paar + " " + paar + "</gml:posList>", true);
        Positionen const koordinaten =
            Lies("<gml:coordinates cs=\" \" ts=\";\">" + paar + ";" + paar + "</gml:coordinates>", false);
        ASSERT_EQ(liste.size(), 2u);
        ASSERT_EQ(koordinaten.size(), 2u);
        for (Positionen const* p : {&liste, &koordinaten})
            for (std::vector<double> const& position : *p) {
                EXPECT_EQ(bits(position[0]), bits(erwartet));
                EXPECT_EQ(bits(position[1]), bits(erwartet));
            }
    }
    // Many plain decimals of up to 15 digits, the form read on the spot.
    std::mt19937_64 zufall(25);
    std::string liste;
    std::vector<double> erwartet;
    // The seed is fixed and the engine's sequence is set by the standard. Taking remainders
    // instead of a library distribution keeps the generated text the same with each standard
    // library.
    for (int i = 0; i < 2000; ++i) {
        int const stellen = 1 + static_cast<int>(zufall() % 15);
        // At most stellen - 1 digits go behind the point, so at least one stays before it. Five
        // digits 04217 with nachkomma 2 become "042.17".
        int const nachkomma = static_cast<int>(zufall() % static_cast<std::uint64_t>(stellen));
        std::string ziffern;
        for (int k = 0; k < stellen; ++k)
            ziffern += static_cast<char>('0' + zufall() % 10);
        std::string zahl = ziffern.substr(0, static_cast<std::size_t>(stellen - nachkomma));
        if (nachkomma > 0)
            zahl += "." + ziffern.substr(static_cast<std::size_t>(stellen - nachkomma));
        if (zufall() % 2 == 0)
            zahl = "-" + zahl;
        double wert = 0.0;
        std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert);
        erwartet.push_back(wert);
        // Numbers 0, 7, 14 and so on are followed by a line break. As 7 is odd, the break falls
        // now inside a tuple (after number 0, an x) and now between two (after number 7, a y).
        liste += zahl + (i % 7 == 0 ? "\n" : " ");
    }
    Positionen const gelesen = Lies("<gml:posList srsDimension=\"2\">" + liste + "</gml:posList>", true);
    // 2000 numbers make 1000 positions. The assertion also keeps the indices 2 * i and 2 * i + 1
    // below within the expected values.
    ASSERT_EQ(gelesen.size(), erwartet.size() / 2);
    for (std::size_t i = 0; i < gelesen.size(); ++i) {
        EXPECT_EQ(bits(gelesen[i][0]), bits(erwartet[2 * i])) << i;
        EXPECT_EQ(bits(gelesen[i][1]), bits(erwartet[2 * i + 1])) << i;
    }
}

// GML leaves srsDimension optional: the list takes the dimension of its
// reference system then, two for a system without heights.
TEST_F(GmlKoordinatenTest, APosListWithoutDimensionTakesTheSystems)
{
    // The same six numbers are read under each system, so the grouping alone shows the dimension
    // chosen: three pairs for a system without heights, two triples for one with them.
    struct Fall {
        char const* srsName;
        Positionen erwartet;
    } const faelle[] = {
        {"EPSG:25832", {{1, 2, ohne}, {3, 4, ohne}, {5, 6, ohne}}},
        {"urn:adv:crs:ETRS89_UTM32*DE_DHHN92_NH", {{1, 2, 3}, {4, 5, 6}}},
        {"urn:adv:crs:ETRS89_Lat-Lon-h", {{1, 2, 3}, {4, 5, 6}}},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.srsName);
        EXPECT_EQ(Lies("<gml:posList>1 2 3 4 5 6</gml:posList>", true, f.srsName), f.erwartet);
    }
}

TEST_F(GmlKoordinatenTest, FaultyContentIsRefusedWithItsMessage)
{
    // The message quotes the text as written, so "1e300" appears unchanged, and a dimension too
    // large for int is reported like the dimension 4. A last tuple that is short, such as "4 5" in
    // three dimensions, refuses the whole list.
    Fehlerfall const faelle[] = {
        {"one number", "<gml:posList srsDimension=\"2\">1 2 3</gml:posList>", true,
         "PointType element falsche Anzahl von eingebetteten Koordinaten."},
        {"dimension 4", "<gml:posList srsDimension=\"4\">1 2 3 4</gml:posList>", true,
         "posList element enthält ungültige Dimension: \"4\""},
        {"dimension beyond int", "<gml:posList srsDimension=\"99999999999999999999\">1 2</gml:posList>", true,
         "posList element enthält ungültige Dimension: \"99999999999999999999\""},
        {"negative count", "<gml:posList srsDimension=\"2\" count=\"-1\">1 2</gml:posList>", true,
         "posList element enthält ungültige Anzahl: \"-1\""},
        {"a word", "<gml:posList srsDimension=\"2\">1 2 3 x</gml:posList>", true,
         "Ungültige Zahl in Koordinaten: \"x\""},
        {"a word amid a tuple", "<gml:posList srsDimension=\"3\">1 2 3 4 x 6 7 8 9</gml:posList>", true,
         "Ungültige Zahl in Koordinaten: \"x\""},
        {"a word alone at the end", "<gml:posList srsDimension=\"2\">1 2\n3 4 +-5</gml:posList>", true,
         "Ungültige Zahl in Koordinaten: \"+-5\""},
        {"a sign alone", "<gml:posList srsDimension=\"2\">1 -</gml:posList>", true,
         "Ungültige Zahl in Koordinaten: \"-\""},
        {"a height beyond float in a list", "<gml:posList srsDimension=\"3\">1 2 1e300</gml:posList>", true,
         "Ungültige Zahl in Koordinaten: \"1e300\""},
        {"a short last tuple", "<gml:posList srsDimension=\"3\">1 2 3 4 5</gml:posList>", true,
         "PointType element falsche Anzahl von eingebetteten Koordinaten."},
        {"no number", "<gml:coordinates>1,2 NaN,4</gml:coordinates>", false,
         "Ungültige Zahl in Koordinaten: \"NaN\""},
        {"overflow", "<gml:coordinates>1e999,2</gml:coordinates>", false,
         "Ungültige Zahl in Koordinaten: \"1e999\""},
        {"height beyond float", "<gml:coordinates>1,2,1e300</gml:coordinates>", false,
         "Ungültige Zahl in Koordinaten: \"1e300\""},
        {"one value", "<gml:coordinates>1</gml:coordinates>", false,
         "PointType element falsche Anzahl von eingebetteten Koordinaten."},
    };
    for (Fehlerfall const& f : faelle) {
        SCOPED_TRACE(f.was);
        try {
            Lies(f.xml, f.posList);
            // Reached only if Lies returned. The failure is not fatal, so the remaining cases
            // still run.
            ADD_FAILURE() << "no exception";
        } catch (InitializationError const& e) {
            // All these refusals share one code; the message is what tells them apart.
            EXPECT_EQ(e.GibCode(), 0xA0499010u);
            EXPECT_EQ(e.GibMeldungstext().AlsString(), f.meldung);
        }
    }
    Text srs;
    // A pos of white space holds no number and is refused, whereas a blank posList is read above
    // as an empty list. The holder would release the position if none were thrown.
    EXPECT_THROW(Halter<VerdilObjekt>(P::Pos(*m_Adapter, Element("<gml:pos> \n </gml:pos>"), srs)),
                 InitializationError);
}

TEST_F(GmlKoordinatenTest, AnAnnouncedCountThatDiffersIsAWarning)
{
    struct Fall {
        char const* xml;
        // The number of positions actually read: the announced count neither cuts the list short
        // nor fills it up.
        std::size_t positionen;
        char const* warnung; // null: none
    } const faelle[] = {
        {"<gml:posList srsDimension=\"2\" count=\"2\">1 2 3 4 5 6</gml:posList>", 3,
         "posList element nennt Anzahl von 2 Punkten, enthält jedoch 3 Punkte"},
        {"<gml:posList srsDimension=\"2\" count=\"1\">1 2 3 4</gml:posList>", 2,
         "posList element nennt Anzahl von 1 Punkt, enthält jedoch 2 Punkte"},
        {"<gml:posList srsDimension=\"2\" count=\"3\">1 2</gml:posList>", 1,
         "posList element nennt Anzahl von 3 Punkten, enthält jedoch 1 Punkt"},
        {"<gml:posList srsDimension=\"2\" count=\"2\">1 2 3 4</gml:posList>", 2, nullptr},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.xml);
        // It must exist before Lies runs to catch the warning, and is new in each round so that
        // entries of one case do not count in the next.
        Mitschrift mitschrift;
        EXPECT_EQ(Lies(f.xml, true).size(), f.positionen);
        if (f.warnung == nullptr) {
            EXPECT_TRUE(mitschrift->m_vEintraege.empty());
        } else {
            // Fatal, because the lines below access the first entry.
            ASSERT_EQ(mitschrift->m_vEintraege.size(), 1u);
            EXPECT_EQ(mitschrift->m_vEintraege[0].text, f.warnung);
            EXPECT_EQ(mitschrift->m_vEintraege[0].typ, mt_warnung);
        }
    }
}

TEST_F(GmlKoordinatenTest, PositionsCarryTheSystemsOfTheSrsName)
{
    struct Fall {
        char const* was;
        char const* element; // srsName attribute of the list
        std::string srsName; // of the geometry around it
        // The height system stays undefined for a name without a height part, and both stay
        // undefined for an unknown name, which is not an error.
        eKoordRefSys horizontal, hoehe;
    } const faelle[] = {
        {"both systems", "", "urn:adv:crs:ETRS89_UTM32*DE_DHHN92_NH", krs_ETRS89_UTM32, krs_DHHN92_NH},
        {"the list's own name wins", " srsName=\"urn:adv:crs:DE_DHDN_3GK3\"", "urn:adv:crs:ETRS89_UTM32",
         krs_DHDN_3GK3, krs_undefiniert},
        {"unknown name", "", "urn:unbekannt", krs_undefiniert, krs_undefiniert},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.was);
        Text srs(f.srsName.c_str());
        std::vector<VerdilObjekt*> aus;
        P::Liste(
            *m_Adapter, aus,
            Element(std::string("<gml:posList srsDimension=\"2\"") + f.element + ">1 2 3 4</gml:posList>"),
            srs, true);
        ASSERT_EQ(aus.size(), 2u);
        for (VerdilObjekt* o : aus) {
            m_Positionen.push_back(o);
            auto* k = dynamic_cast<Koordinate*>(o);
            EXPECT_EQ(k->GibKoordRefSys(), f.horizontal);
            EXPECT_EQ(k->GibHoehensystem(), f.hoehe);
        }
        // Even where the list's own name wins for the positions, the caller's text keeps the name
        // of the surrounding geometry.
        EXPECT_EQ(srs.AlsString(), f.srsName);
    }
}

TEST_F(GmlKoordinatenTest, ListContentAsOnePosition)
{
    // Coo reads a whole list as a single position. The flag has the same meaning as in Liste, and
    // a tuple shorter than the dimension is refused just the same.
    Halter<VerdilObjekt> o(
        P::Coo(*m_Adapter, Element("<gml:posList srsDimension=\"3\">1 2 3</gml:posList>"), true));
    EXPECT_EQ(dynamic_cast<Koordinate*>(o.get())->Z(), 3.0f);
    EXPECT_THROW(Halter<VerdilObjekt>(
                     P::Coo(*m_Adapter, Element("<gml:posList srsDimension=\"3\">1 2</gml:posList>"), true)),
                 InitializationError);
    Halter<VerdilObjekt> c(
        P::Coo(*m_Adapter, Element("<gml:coordinates cs=\";\">7;8</gml:coordinates>"), false));
    EXPECT_EQ(dynamic_cast<Koordinate*>(c.get())->Y(), 8.0);
}

TEST_F(GmlKoordinatenTest, PositionsAreObjectsOutsideCompactGeometry)
{
    UmgebungZugriff::SpeichereKompakteGeometrie(false);
    // A version without position objects keeps its positions compact.
    EXPECT_EQ(Lies("<gml:posList srsDimension=\"2\">1 2</gml:posList>", true), (Positionen{{1, 2, ohne}}));

    Halter<Version> v1014(Version::Erzeuge(1, 14, 0));
    // With this version set and compact geometry off, the reader makes a feature object for each
    // position. Before this call, the same setting still gave compact ones.
    P::SetzeVersion(*m_Adapter, *v1014);
    Text srs("EPSG:31467");
    std::vector<VerdilObjekt*> aus;
    // Liste is called directly because Lies expects each result to be a Koordinate.
    P::Liste(*m_Adapter, aus, Element("<gml:posList srsDimension=\"3\">1 2 3 4 5 6</gml:posList>"), srs,
             true);
    ASSERT_EQ(aus.size(), 2u);
    for (VerdilObjekt* o : aus) {
        m_Positionen.push_back(o);
        auto* position = dynamic_cast<Fachobjekt*>(o);
        ASSERT_NE(position, nullptr);
        EXPECT_EQ(position->GibObjektartname().AlsString(), "direct_position");
        EXPECT_EQ(position->Gib(Text("Koordinate"))->GibAnzahl(), 3u);
    }
    // The second position holds 4, 5, 6, so its value at index 2 is 6.
    EXPECT_EQ(dynamic_cast<Fachobjekt*>(aus[1])->Gib(Text("Koordinate"))->GibBei<double>(2), 6.0);
}
