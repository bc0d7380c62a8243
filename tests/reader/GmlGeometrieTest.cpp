// Embedded GML geometry and topology read into the objects of the geometry
// schema of an EXPRESS-modelled version (1.014), with positions as
// direct_position objects; the dispatch's refusals; shared geometry by
// reference; topology links in both directions.

#include "AnyType.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "AufzaehlungenKoordRefSys.h"
#include "Fachobjekt.h"
#include "Koordinate.h"
#include "Liste.h"
#include "Menge.h"
#include "Objektart.h"
#include "Objektartfilter.h"
#include "Version.h"
#include "XMLAdapter.h"
#include "support/Halter.h"
#include "support/UmgebungTestbasis.h"
#include "support/XMLAdapterZugriff.h"
#include "xml/DOMNode.h"
#include "xml/Parser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

using namespace Verdil;
using namespace Verdil::Testhilfe;
using VerdilTest::Halter;
using P = XMLAdapterZugriff;

namespace {

// Opens the root element that binds the gml and xlink prefixes, so the fragments in the tests can
// use both without declaring them. Element adds the matching end tag.
std::string const kKopf = "<gml:Wurzel xmlns:gml=\"http://www.opengis.net/gml\" "
                          "xmlns:xlink=\"http://www.w3.org/1999/xlink\">";

// Each test parses a fragment with Element, has the adapter read it through Lies or P::Gml under
// an owner object, and then walks the resulting objects with Bezuege, Einer and Lage. The adapter,
// the dataset and the owners stay the same through a test, so objects from several reads add up
// and identifiers registered with P::Lokal stay known.
class GmlGeometrieTest : public ::testing::Test {
protected:
    // Version first, because the adapter and the dataset are both set up from it. A test that
    // changes to another version has to repeat these steps itself.
    void SetUp() override
    {
        // With compact geometry off, a point's position is a direct_position object, which Lage
        // depends on. Tests of coordinate values switch it on themselves before they read.
        UmgebungZugriff::SpeichereKompakteGeometrie(false);
        m_Version.reset(Version::Erzeuge(1, 14, 0));
        P::SetzeVersion(*m_Adapter, *m_Version);
        P::Praefixe(*m_Adapter);
        P::Modus(*m_Adapter, 2);
        m_Bestand.reset(Datenbestand::Erzeuge(m_Version.get()));
    }
    // The switch belongs to the environment and not to the fixture, so the value found at
    // construction is put back. Otherwise the setting of one test would reach the tests run after
    // it in the same process.
    void TearDown() override { UmgebungZugriff::SpeichereKompakteGeometrie(m_bVorher); }

    // Adds the object to m_Bestand. The caller gets a plain pointer into that dataset, which must
    // not be used once m_Bestand has been replaced.
    Fachobjekt* Neu(char const* art)
    {
        return m_Bestand->FuegeHinzu(Objektart::Gib(Text(art), m_Version.get()));
    }

    // The first element of a small GML document; the tree lives with the handle.
    XercesXML::DOMNode Element(std::string const& xml)
    {
        // The document's first element child is the root from kKopf, and that root's first element
        // child is the fragment. Only the first top-level element of xml is therefore returned; a
        // second one beside it would be ignored.
        XercesXML::Parser parser(true, false);
        return parser.parseString(kKopf + xml + "</gml:Wurzel>", "test.xml")
            .getFirstElementChild()
            .getFirstElementChild();
    }

    // The owner of a representation property: the general object of the
    // matching geometry kind, one per kind and test.
    Fachobjekt* E(std::string eigenschaft)
    {
        // Cuts the prefix: in "viakat:dargestellt_von_Punkt" the colon is at 6, so the name from 7
        // on remains. Without a colon, npos + 1 wraps to 0 and the whole name is kept.
        eigenschaft = eigenschaft.substr(eigenschaft.find_last_of(':') + 1);
        // Geometry and topology properties share an owner type: Punkt and Knoten both lead to
        // allgemeines_Punktobjekt, and so to the same owner object within a test.
        static char const* const arten[][2] = {
            {"Punkt", "allgemeines_Punktobjekt"},      {"Knoten", "allgemeines_Punktobjekt"},
            {"Linie", "allgemeines_Linienobjekt"},     {"Kante", "allgemeines_Linienobjekt"},
            {"Flaeche", "allgemeines_Flaechenobjekt"}, {"Masche", "allgemeines_Flaechenobjekt"},
            {"Volumen", "allgemeines_Volumenobjekt"},  {"Koerper", "allgemeines_Volumenobjekt"},
        };
        for (auto const& zeile : arten) {
            if (eigenschaft != std::string("dargestellt_von_") + zeile[0])
                continue;
            // A reference to the map's slot: operator[] puts a null pointer there on first use,
            // and the assignment below fills the slot itself. Later calls for the same type find
            // the object again, so repeated reads collect on one owner.
            Fachobjekt*& eigner = m_Eigner[zeile[1]];
            if (eigner == nullptr)
                eigner = Neu(zeile[1]);
            return eigner;
        }
        // A property outside the table has no owner here. Lies would pass the null on to the
        // adapter, and Bezuege dereferences its object without a check, so a new property needs
        // its row in the table first.
        return nullptr;
    }

    // Reads one fragment under the owner E gives for the property. A test that needs a different
    // owner, adapter or dataset calls P::Gml directly.
    void Lies(std::string const& xml, char const* eigenschaft = "viakat:dargestellt_von_Punkt",
              Objektartfilter const* filter = nullptr)
    {
        // P::Gml can change the pointer it is given, as the geometry adapter's test shows with an
        // owner that starts as null. This local copy keeps such a change out of m_Eigner.
        Fachobjekt* eigner = E(eigenschaft);
        P::Gml(*m_Adapter, eigner, Text(eigenschaft), Element(xml), filter);
    }

    // Counts over the whole dataset, so objects a test made with Neu are included as well as those
    // the adapter read.
    unsigned int Anzahl(char const* art) const { return m_Bestand->GibAnzahlObjekte(Text(art)); }

    // The objects a relation holds, a list in order.
    static std::vector<Fachobjekt*> Bezuege(Fachobjekt const* f, char const* name)
    {
        // An absent or unset value gives an empty vector, so tests can check for "no relation" by
        // size. The remaining branches choose the type Gib is called with: a single object, an
        // ordered list or a set. For a set, the order of the result is the set's own and not the
        // document's.
        std::vector<Fachobjekt*> aus;
        AnyType const* wert = f->Gib(Text(name));
        if (wert == nullptr || wert->IstUnbelegt())
            return aus;
        if (!wert->IstMehrwertig())
            aus.push_back(wert->Gib<Fachobjekt*>());
        else if (wert->IstGeordnet())
            for (Fachobjekt* o : wert->Gib<Liste<Fachobjekt*>>())
                aus.push_back(o);
        else
            for (Fachobjekt* o : wert->Gib<Menge<Fachobjekt*>>())
                aus.push_back(o);
        return aus;
    }
    static Fachobjekt* Einer(Fachobjekt const* f, char const* name)
    {
        std::vector<Fachobjekt*> const b = Bezuege(f, name);
        // Null stands for no object and also for more than one. A non-null result therefore proves
        // that the relation holds exactly one object.
        return b.size() == 1 ? b[0] : nullptr;
    }
    // x and y of a Punkt through its position object.
    static std::vector<double> Lage(Fachobjekt const* punkt)
    {
        // Works only on position objects; in compact mode "hat_Lage" holds a Koordinate, and the
        // tests read that directly. The result has as many numbers as the position: "10 20 3"
        // gives {10, 20, 3}, "1 2" gives {1, 2}. Without exactly one position object it is empty.
        Fachobjekt* position = Einer(punkt, "hat_Lage");
        if (position == nullptr)
            return {};
        std::vector<double> werte;
        for (double w : position->Gib(Text("Koordinate"))->Gib<Liste<double>>())
            werte.push_back(w);
        return werte;
    }
    static Text Textwert(Fachobjekt const* f, char const* name)
    {
        // An unset text and an absent one both come back as the empty Text, so a test can compare
        // with Text() to show that nothing was entered.
        AnyType const* w = f->Gib(Text(name));
        return w == nullptr || w->IstUnbelegt() ? Text() : w->Gib<Text>();
    }

    // Runs f and expects an Ausnahme with this code whose text contains meldung. A part of the
    // text is enough, so callers may pass just "Edge" or "#fehlt". The failures are not fatal, so
    // a loop over cases goes on to the next one.
    template <class F>
    void ErwarteFehler(F&& f, unsigned int code, std::string const& meldung)
    {
        try {
            f();
            ADD_FAILURE() << "keine Ausnahme, erwartet: " << meldung;
        } catch (Ausnahme const& a) {
            // Compared as unsigned because codes such as 0xA0499009 have the top bit set and do
            // not fit a 32-bit int.
            EXPECT_EQ(static_cast<unsigned int>(a.GibCode()), code) << a.GibMeldungstext().AlsString();
            EXPECT_NE(a.GibMeldungstext().AlsString().find(meldung), std::string::npos)
                << a.GibMeldungstext().AlsString();
        }
    }

    // This initializer runs when the fixture is constructed, before SetUp switches compact
    // geometry off. Reading the value inside SetUp after the switch would lose the setting
    // TearDown has to restore.
    bool m_bVorher = Umgebung::GibKompakteGeometrie();
    // Members are destroyed in reverse order: the dataset goes before the adapter, and the version
    // both were given goes last.
    Halter<Version> m_Version;
    Halter<XMLAdapter> m_Adapter{P::Erzeuge()};
    Halter<Datenbestand> m_Bestand;
    // Owners made by E, by type name. The objects belong to m_Bestand, so the map must be cleared
    // whenever that dataset is replaced.
    std::map<std::string, Fachobjekt*> m_Eigner;
};

} // namespace

// ------------------------------------------------------------ dispatch

TEST_F(GmlGeometrieTest, Dispatch_RefusesElementsItDoesNotRead)
{
    // The message names the element without its prefix, so "gml:Surface" is expected as "Surface".
    for (char const* name : {"Surface", "MultiLineString", "ArcByCenterPoint"}) {
        SCOPED_TRACE(name);
        ErwarteFehler([&] { Lies(std::string("<gml:") + name + "/>"); }, 0xA0499009u,
                      std::string("Ein eingebettetes Geometrie/Topologie element ") + name +
                          " wird nicht unterstützt.");
    }
    // A geometry adapter reads no topology without owner, and makes nothing.
    Halter<XMLAdapter> geo(P::ErzeugeGeo());
    // This adapter is separate from the fixture's, so what SetUp gave that one has to be given
    // again here.
    P::SetzeVersion(*geo, *m_Version);
    P::Praefixe(*geo);
    Fachobjekt* ohne = nullptr;
    ErwarteFehler([&] { P::Gml(*geo, ohne, Text("p"), Element("<gml:Edge/>")); }, 0xA0499009u, "Edge");
    EXPECT_EQ(ohne, nullptr);
}

// The EXPRESS version of the fixture reads these elements; after the change to 2.019 the same
// adapter refuses them when there is no owner. LineString is in the list although it is no
// topology, so the refusal is not limited to topology elements.
TEST_F(GmlGeometrieTest, Dispatch_UmlVersionsRefuseTopology)
{
    Halter<Version> v2019(Version::Erzeuge(2, 19, 0));
    P::SetzeVersion(*m_Adapter, *v2019);
    Fachobjekt* eigner = nullptr;
    for (char const* name : {"Face", "Node", "Edge", "TopoSolid", "LineString"}) {
        SCOPED_TRACE(name);
        ErwarteFehler(
            [&] { P::Gml(*m_Adapter, eigner, Text("p"), Element(std::string("<gml:") + name + "/>")); },
            0xA0499009u, name);
    }
}

// ------------------------------------------------------------ points

TEST_F(GmlGeometrieTest, Point_BecomesPunktWithPositionObject)
{
    // The name before the position must be passed over without disturbing the read. The three
    // numbers also show that a height is kept as a third coordinate.
    Lies("<gml:Point><gml:name>P</gml:name><gml:pos>10 20 3</gml:pos></gml:Point>");
    ASSERT_EQ(Anzahl("Punkt"), 1u);
    Fachobjekt* punkt = Einer(E("dargestellt_von_Punkt"), "dargestellt_von_Punkt");
    ASSERT_NE(punkt, nullptr);
    EXPECT_EQ(Lage(punkt), (std::vector<double>{10, 20, 3}));
    EXPECT_EQ(Einer(punkt, "hat_Lage")->GibDatenbestand(), m_Bestand.get());
}

// The second document has the same two points as the first, but with line breaks between the
// elements and inside a position. Whitespace must count neither as content nor as an additional
// number. Both reads go to one owner, so four points are expected.
TEST_F(GmlGeometrieTest, Point_IndentedAndUnindentedReadAlike)
{
    Lies("<gml:MultiPoint><gml:pointMember><gml:Point><gml:pos>1 2</gml:pos></gml:Point></gml:pointMember>"
         "<gml:pointMember><gml:Point><gml:pos>3 4</gml:pos></gml:Point></gml:pointMember></gml:MultiPoint>");
    Lies("<gml:MultiPoint>\n  <gml:pointMember>\n    <gml:Point>\n      <gml:pos>1 2</gml:pos>\n    "
         "</gml:Point>\n"
         "  </gml:pointMember>\n  <gml:pointMember>\n    <gml:Point><gml:pos>\n 3\n "
         "4\n</gml:pos></gml:Point>\n"
         "  </gml:pointMember>\n</gml:MultiPoint>\n");
    std::vector<std::vector<double>> lagen;
    for (Fachobjekt* p : Bezuege(E("dargestellt_von_Punkt"), "dargestellt_von_Punkt"))
        lagen.push_back(Lage(p));
    // The relation need not give the points in document order, so they are sorted by coordinates.
    // Each pair then has to appear twice, once from each form.
    std::sort(lagen.begin(), lagen.end());
    EXPECT_EQ(lagen, (std::vector<std::vector<double>>{{1, 2}, {1, 2}, {3, 4}, {3, 4}}));
}

// The cases run from a missing position to one with too few or unreadable numbers: "1" is a single
// coordinate, "1 zwei" fails at the second. All of them go through the same adapter and owner, so
// a refusal must not get in the way of the next read.
TEST_F(GmlGeometrieTest, Point_Refusals)
{
    struct Fall {
        char const* xml;
        unsigned int code;
        char const* meldung;
    } const faelle[] = {
        {"<gml:Point><gml:name>P</gml:name></gml:Point>", 0xA0499010u,
         "Das GML Point element enthält keine eingebettete Darstellung der Koordinaten."},
        {"<gml:MultiPoint> </gml:MultiPoint>", 0xA0499010u,
         "Das GML MultiPoint element enthält keine eingebettete Darstellung eines pointMember."},
        {"<gml:MultiPoint><gml:pointMember/></gml:MultiPoint>", 0xA0499010u,
         "Das GML pointMember element enthält keine eingebettete Darstellung eines Punktes."},
        {"<gml:Point><gml:pos>1</gml:pos></gml:Point>", 0xA0499010u,
         "PointType element falsche Anzahl von eingebetteten Koordinaten."},
        {"<gml:Point><gml:pos>1 zwei</gml:pos></gml:Point>", 0xA0499010u, "Ungültige Zahl"},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.xml);
        ErwarteFehler([&] { Lies(f.xml); }, f.code, f.meldung);
    }
    // The load goes on: the owner holds no geometry from the refused elements.
    EXPECT_TRUE(Bezuege(E("dargestellt_von_Punkt"), "dargestellt_von_Punkt").empty());
}

TEST_F(GmlGeometrieTest, Point_IdentityAndReferenceUseTheExistingObject)
{
    // Both objects are registered before anything is read. The gml:id "p1" then leads to the
    // existing Punkt, which receives the position, and the reference "#p1" finds it again. One
    // Punkt remains, and the owner holds it once although two reads named it.
    Fachobjekt* vorhanden = Neu("Punkt");
    Fachobjekt* linie = Neu("Linie");
    P::Lokal(*m_Adapter, vorhanden, Text("p1"));
    P::Lokal(*m_Adapter, linie, Text("l1"));
    Lies("<gml:Point gml:id=\"p1\"><gml:pos>5 6</gml:pos></gml:Point>");
    Lies("<gml:MultiPoint><gml:pointMember xlink:href=\"#p1\"/></gml:MultiPoint>");
    EXPECT_EQ(Anzahl("Punkt"), 1u);
    EXPECT_EQ(Bezuege(E("dargestellt_von_Punkt"), "dargestellt_von_Punkt"),
              std::vector<Fachobjekt*>{vorhanden});
    EXPECT_EQ(Lage(vorhanden), (std::vector<double>{5, 6}));
    // An identifier that belongs to an object of another class gives a different code from one
    // that nothing carries: "l1" is a Linie and gives 0xA0499001, while "fehlt" is unknown and
    // gives 0xA0499002.
    ErwarteFehler(
        [&] { Lies("<gml:Point gml:id=\"l1\"><gml:pos>5 6</gml:pos></gml:Point>"); }, 0xA0499001u,
        "Uri \"#l1\": Es konnte kein Punkt bestimmt werden. Gefunden wurde ein Objekt der Klasse Linie");
    ErwarteFehler([&] { Lies("<gml:MultiPoint><gml:pointMember xlink:href=\"#fehlt\"/></gml:MultiPoint>"); },
                  0xA0499002u, "#fehlt");
}

TEST_F(GmlGeometrieTest, Point_FilteredTypeMakesNothing)
{
    // The filter names the types to leave out: with Punkt in it, neither the object nor the
    // owner's relation to it comes into being, and no error is raised.
    Liste<Objektart const*> arten;
    arten.push_back(Objektart::Gib(Text("Punkt"), m_Version.get()));
    Halter<Objektartfilter> filter(Objektartfilter::Erzeuge(&arten));
    Lies("<gml:Point><gml:pos>1 2</gml:pos></gml:Point>", "viakat:dargestellt_von_Punkt", filter.get());
    EXPECT_EQ(Anzahl("Punkt"), 0u);
    EXPECT_TRUE(Bezuege(E("dargestellt_von_Punkt"), "dargestellt_von_Punkt").empty());
}

// The second read has no srsName. Its point must stay without a system, which shows that the name
// taken from the MultiPoint does not linger in the adapter for later elements.
TEST_F(GmlGeometrieTest, Point_SrsNameOfMultiPointReachesItsMembers)
{
    Lies("<gml:MultiPoint srsName=\"EPSG:31467\"><gml:pointMember><gml:Point><gml:pos>1 "
         "2</gml:pos></gml:Point>"
         "</gml:pointMember></gml:MultiPoint>");
    Lies("<gml:Point><gml:pos>3 4</gml:pos></gml:Point>");
    Text datum, system;
    // The expected texts come from the environment's own conversion of the code, so the test
    // compares what was entered with that conversion and not with fixed names.
    UmgebungZugriff::CODEnachSRS(Text("EPSG:31467"), datum, system);
    for (Fachobjekt* p : Bezuege(E("dargestellt_von_Punkt"), "dargestellt_von_Punkt")) {
        Fachobjekt* position = Einer(p, "hat_Lage");
        ASSERT_NE(position, nullptr);
        // The first coordinate tells the points apart whatever order the relation gives them in: 1
        // is the member of the MultiPoint, 3 the point read without a name.
        bool const mitSrs = Lage(p)[0] == 1;
        EXPECT_EQ(Textwert(position, "in_pos_ref_system"), mitSrs ? datum : Text());
        EXPECT_EQ(Textwert(position, "in_coordinate_system"), mitSrs ? system : Text());
    }
}

// ------------------------------------------------------------ curves

TEST_F(GmlGeometrieTest, LineString_PointsAndStraightElementsInDocumentOrder)
{
    // Three positions give three points and two straight elements, one fewer than there are
    // points.
    Lies(
        "<gml:LineString><gml:pos>0 0</gml:pos><gml:pos>1 0</gml:pos><gml:pos>1 1</gml:pos></gml:LineString>",
        "viakat:dargestellt_von_Linie");
    Fachobjekt* linie = Einer(E("dargestellt_von_Linie"), "dargestellt_von_Linie");
    ASSERT_NE(linie, nullptr);
    EXPECT_EQ(Anzahl("Punkt"), 3u);
    std::vector<Fachobjekt*> const elemente = Bezuege(linie, "besteht_aus_Linienelementen");
    ASSERT_EQ(elemente.size(), 2u);
    EXPECT_EQ(Lage(Einer(elemente[0], "beginnt_bei_Punkt")), (std::vector<double>{0, 0}));
    EXPECT_EQ(Lage(Einer(elemente[0], "endet_bei_Punkt")), (std::vector<double>{1, 0}));
    // Compares the pointers and not the coordinates: neighbouring elements must share one Punkt,
    // not hold two at the same place.
    EXPECT_EQ(Einer(elemente[1], "beginnt_bei_Punkt"), Einer(elemente[0], "endet_bei_Punkt"));
    EXPECT_EQ(Lage(Einer(elemente[1], "endet_bei_Punkt")), (std::vector<double>{1, 1}));
}

// Expected are four elements: two straight ones from the three positions of the first segment, one
// arc and one spline. The line breaks in the first posList separate numbers just as spaces do.
TEST_F(GmlGeometrieTest, Curve_SegmentsOfEveryKind)
{
    Lies(
        "<gml:Curve><gml:segments>"
        "<gml:LineStringSegment><gml:posList srsDimension=\"2\">0 0\n1 0\n2 "
        "0</gml:posList></gml:LineStringSegment>"
        "<gml:Arc><gml:posList srsDimension=\"2\">2 0 3 1 4 0</gml:posList></gml:Arc>"
        "<gml:CubicSpline><gml:pos>4 0</gml:pos><gml:pos>5 1</gml:pos><gml:pos>6 0</gml:pos>"
        "<gml:vectorAtStart>0.6 0.8</gml:vectorAtStart><gml:vectorAtEnd>1</gml:vectorAtEnd></gml:CubicSpline>"
        "</gml:segments></gml:Curve>",
        "viakat:dargestellt_von_Linie");
    Fachobjekt* linie = Einer(E("dargestellt_von_Linie"), "dargestellt_von_Linie");
    ASSERT_NE(linie, nullptr);
    std::vector<Fachobjekt*> const e = Bezuege(linie, "besteht_aus_Linienelementen");
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0]->GibObjektartname().AlsString(), "gerades_Linienelement");
    EXPECT_EQ(Lage(Einer(e[1], "endet_bei_Punkt")), (std::vector<double>{2, 0}));
    EXPECT_EQ(e[2]->GibObjektartname().AlsString(), "Kreisbogen");
    EXPECT_EQ(Lage(Einer(e[2], "hat_Zwischenpunkt")), (std::vector<double>{3, 1}));
    EXPECT_EQ(Lage(Einer(e[2], "endet_bei_Punkt")), (std::vector<double>{4, 0}));
    Fachobjekt* spline = e[3];
    EXPECT_EQ(spline->GibObjektartname().AlsString(), "Linienelement_Spline");
    // Of the spline's positions 4 0, 5 1 and 6 0, the first and last are its ends, so only the
    // middle one is left as a supporting point.
    ASSERT_EQ(Bezuege(spline, "hat_Stuetzpunkte").size(), 1u);
    EXPECT_EQ(Lage(Bezuege(spline, "hat_Stuetzpunkte")[0]), (std::vector<double>{5, 1}));
    // A tangent is kept as the angle of its unit vector: 0.6 0.8 has length 1 and gives atan2(0.8,
    // 0.6), about 0.927. The end vector has the single component 1; the missing second one counts
    // as 0, so the angle is exactly 0.
    EXPECT_NEAR(spline->Gib(Text("Tangente_am_Anfang"))->Gib<double>(), std::atan2(0.8, 0.6), 1e-12);
    EXPECT_EQ(spline->Gib(Text("Tangente_am_Ende"))->Gib<double>(), 0.0);
}

TEST_F(GmlGeometrieTest, Curve_Refusals)
{
    // Several cases miss a required count: a straight element needs at least two positions and
    // gets one, an arc needs exactly three and gets four. The start vector 1 1 has a length of
    // about 1.41 and so is no unit vector.
    struct Fall {
        char const* xml;
        char const* meldung;
    } const faelle[] = {
        {"<gml:Curve><gml:name/></gml:Curve>", "Curve element enthält kein segments element."},
        {"<gml:Curve><gml:segments/></gml:Curve>", "Curve enthält kein _CurveSegment element."},
        {"<gml:Curve><gml:segments><gml:ArcByCenterPoint/></gml:segments></gml:Curve>",
         "Ein _CurveSegment vom Typ ArcByCenterPoint wird nicht unterstützt."},
        {"<gml:LineString/>", "LineString(Segment) enthält keine Punkte."},
        {"<gml:LineString><gml:posList srsDimension=\"2\">1 2</gml:posList></gml:LineString>",
         "Die Anzahl der Stützpunkte für ein gerades Linienelement muss mindestens zwei betragen."},
        {"<gml:Curve><gml:segments><gml:Arc><gml:posList srsDimension=\"2\">0 0 1 1 2 0 3 3</gml:posList>"
         "</gml:Arc></gml:segments></gml:Curve>",
         "Die Anzahl der Stützpunkte für einen Kreisbogen muss exakt drei betragen."},
        {"<gml:Curve><gml:segments><gml:Arc><gml:pos>0 0</gml:pos></gml:Arc></gml:segments></gml:Curve>",
         "Das Arc element enthält kein pos/pointRep/pointProperty element für den Zwischenpunkt."},
        {"<gml:Curve><gml:segments><gml:CubicSpline><gml:pos>0 0</gml:pos><gml:pos>1 1</gml:pos>"
         "<gml:vectorAtStart>1 1</gml:vectorAtStart></gml:CubicSpline></gml:segments></gml:Curve>",
         "Der Wert für das element vectorAtStart stellt keinen gültigen Einheitsvektor dar."},
        {"<gml:Curve><gml:segments><gml:LineStringSegment><gml:Punkt/></gml:LineStringSegment></gml:segments>"
         "</gml:Curve>",
         "Unzulässiges element Punkt in Repräsentierung für Punkt gefunden."},
        {"<gml:Curve><gml:segments><gml:LineStringSegment><gml:pointProperty/></gml:LineStringSegment>"
         "</gml:segments></gml:Curve>",
         "pointProperty element enthält weder ein href attribute noch ein Point element."},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.xml);
        ErwarteFehler([&] { Lies(f.xml, "viakat:dargestellt_von_Linie"); }, 0xA0499010u, f.meldung);
    }
    // The arc made before its count was checked stays with its line.
    EXPECT_GE(Anzahl("Kreisbogen"), 1u);
}

// Empty segments in a Curve of its own are an error, as Curve_Refusals expects. Inside a
// MultiCurve the same content must not throw: the line stays with its owner and just has no
// elements.
TEST_F(GmlGeometrieTest, MultiCurve_MemberWithoutSegmentsIsReportedAndKept)
{
    Lies("<gml:MultiCurve><gml:curveMember><gml:Curve><gml:segments/></gml:Curve></gml:curveMember>"
         "</gml:MultiCurve>",
         "viakat:dargestellt_von_Linie");
    std::vector<Fachobjekt*> const linien = Bezuege(E("dargestellt_von_Linie"), "dargestellt_von_Linie");
    ASSERT_EQ(linien.size(), 1u);
    EXPECT_TRUE(Bezuege(linien[0], "besteht_aus_Linienelementen").empty());
}

// Both pointProperty and pointRep may name a point by reference. Three points are expected in all:
// the shared one and one from each position written out, 0 0 and 9 9.
TEST_F(GmlGeometrieTest, SharedPointsByReferenceAreOneObject)
{
    Fachobjekt* gemeinsam = Neu("Punkt");
    P::Lokal(*m_Adapter, gemeinsam, Text("g"));
    Lies("<gml:LineString><gml:pos>0 0</gml:pos><gml:pointProperty xlink:href=\"#g\"/></gml:LineString>",
         "viakat:dargestellt_von_Linie");
    Lies("<gml:LineString><gml:pointRep xlink:href=\"#g\"/><gml:pos>9 9</gml:pos></gml:LineString>",
         "viakat:dargestellt_von_Linie");
    std::vector<Fachobjekt*> const linien = Bezuege(E("dargestellt_von_Linie"), "dargestellt_von_Linie");
    ASSERT_EQ(linien.size(), 2u);
    // Collects the ends of both lines without relying on which line comes first. The shared point
    // must be found twice, as the end of one line and the beginning of the other.
    std::vector<Fachobjekt*> enden;
    for (Fachobjekt* l : linien) {
        Fachobjekt* e = Bezuege(l, "besteht_aus_Linienelementen")[0];
        enden.push_back(Einer(e, "endet_bei_Punkt"));
        enden.push_back(Einer(e, "beginnt_bei_Punkt"));
    }
    EXPECT_EQ(std::count(enden.begin(), enden.end(), gemeinsam), 2);
    EXPECT_EQ(Anzahl("Punkt"), 3u);
}

// ------------------------------------------------------------ surfaces and solids

TEST_F(GmlGeometrieTest, Polygon_RingWithLineFunction)
{
    // A name before the rings begins no surface element of its own.
    Lies("<gml:Polygon><gml:name>F</gml:name><gml:exterior><gml:LinearRing><gml:posList srsDimension=\"2\">"
         "0 0 1 0 1 1 0 1 0 0</gml:posList></gml:LinearRing></gml:exterior></gml:Polygon>",
         "viakat:dargestellt_von_Flaeche");
    // Only the ring makes a surface element; with one for the name as well, the count would be 2.
    EXPECT_EQ(Anzahl("Flaechenelement"), 1u);
    Fachobjekt* flaeche = Einer(E("dargestellt_von_Flaeche"), "dargestellt_von_Flaeche");
    ASSERT_NE(flaeche, nullptr);
    Fachobjekt* rand = Einer(flaeche, "beschrieben_durch_Linien");
    ASSERT_NE(rand, nullptr);
    Fachobjekt* funktion = Einer(rand, "bei_Linienfunktion");
    ASSERT_NE(funktion, nullptr);
    // The outer ring's line function has the number 0. It hangs on the relation between surface
    // element and line, next to the line itself.
    EXPECT_EQ(funktion->Gib(Text("Kennung"))->Gib<int>(), 0);
    Fachobjekt* linie = Einer(rand, "Linie");
    ASSERT_NE(linie, nullptr);
    EXPECT_EQ(Bezuege(linie, "besteht_aus_Linienelementen").size(), 4u);
    // The closing position 0 0 repeats the first but still becomes a Punkt of its own, so five
    // positions give five points and four straight elements.
    EXPECT_EQ(Anzahl("Punkt"), 5u);
}

// Two polygons of two rings each give four surface elements but only two line functions. A
// function made anew for each ring would bring that count to 4.
TEST_F(GmlGeometrieTest, Polygon_InteriorRingsShareOneLineFunction)
{
    std::string const polygon =
        "<gml:Polygon><gml:exterior><gml:LinearRing><gml:posList srsDimension=\"2\">0 0 9 0 9 9 0 "
        "0</gml:posList>"
        "</gml:LinearRing></gml:exterior><gml:interior><gml:LinearRing><gml:posList srsDimension=\"2\">"
        "1 1 2 1 2 2 1 1</gml:posList></gml:LinearRing></gml:interior></gml:Polygon>";
    Lies(polygon, "viakat:dargestellt_von_Flaeche");
    Lies(polygon, "viakat:dargestellt_von_Flaeche");
    EXPECT_EQ(Anzahl("Flaechenelement"), 4u);
    EXPECT_EQ(Anzahl("Linienfunktion"), 2u);
}

TEST_F(GmlGeometrieTest, Polygon_Refusals)
{
    // The solids are read under the surface property too: each is refused with a message of its
    // own, so the element's name and not the property decides how it is read. The cases share one
    // code and differ only in the text.
    struct Fall {
        char const* xml;
        char const* meldung;
    } const faelle[] = {
        {"<gml:Polygon/>", "Polygon enthält keine exterior/interior elements."},
        {"<gml:Polygon><gml:exterior/></gml:Polygon>",
         "Es fehlt ein Ring/LinearRing im exterior/interior element."},
        {"<gml:Polygon><gml:exterior><gml:Kreis/></gml:exterior></gml:Polygon>",
         "Ein element Kreis wird im exterior/interior element nicht unterstützt."},
        {"<gml:Polygon><gml:exterior><gml:Ring><gml:curveMember/></gml:Ring></gml:exterior></gml:Polygon>",
         "Ein curveMember element enthält weder ein href attribute noch ein Curve/LineString child element."},
        {"<gml:MultiSurface><gml:surfaceMember/></gml:MultiSurface>",
         "Das GML surfaceMember element enthält keine eingebettete Darstellung eines Polygon."},
        {"<gml:Solid/>", "Solid enthält keine exterior/interior elements."},
        {"<gml:Solid><gml:exterior/></gml:Solid>", "Das exterior/interior element besitzt keinen Inhalt."},
        {"<gml:Solid><gml:exterior><gml:Shell/></gml:exterior></gml:Solid>",
         "Es fehlt das surfaceMember element im Shell element."},
        {"<gml:MultiSolid><gml:solidMember/></gml:MultiSolid>",
         "Das GML solidMember element enthält keine eingebettete Darstellung eines Solid."},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.xml);
        ErwarteFehler([&] { Lies(f.xml, "viakat:dargestellt_von_Flaeche"); }, 0xA0499010u, f.meldung);
    }
}

// A solid's boundary may have its polygons inside a Shell or directly below exterior. Both forms
// must give three surfaces, although the three polygons have the same coordinates: equal surfaces
// are not merged.
TEST_F(GmlGeometrieTest, Solid_ShellAndBarePolygonsGiveTheSameSurfaces)
{
    std::string const polygon =
        "<gml:Polygon><gml:exterior><gml:LinearRing><gml:posList srsDimension=\"3\">"
        "0 0 0 1 0 0 1 1 0 0 0 0</gml:posList></gml:LinearRing></gml:exterior></gml:Polygon>";
    std::string mitShell = "<gml:Solid><gml:exterior><gml:Shell>";
    std::string ohneShell = "<gml:Solid><gml:exterior>";
    for (int i = 0; i < 3; ++i) {
        mitShell += "<gml:surfaceMember>" + polygon + "</gml:surfaceMember>";
        ohneShell += polygon;
    }
    mitShell += "</gml:Shell></gml:exterior></gml:Solid>";
    ohneShell += "</gml:exterior></gml:Solid>";
    Lies(mitShell, "viakat:dargestellt_von_Volumen");
    Lies(ohneShell, "viakat:dargestellt_von_Volumen");
    std::vector<Fachobjekt*> const volumen = Bezuege(E("dargestellt_von_Volumen"), "dargestellt_von_Volumen");
    ASSERT_EQ(volumen.size(), 2u);
    for (Fachobjekt* v : volumen)
        EXPECT_EQ(Bezuege(v, "hat_Flaeche").size(), 3u);
}

// ------------------------------------------------------------ topology

TEST_F(GmlGeometrieTest, Edge_NodesByReferenceAndEmbeddedInBothDirections)
{
    // The orientation decides which end a node takes: "-" makes it the beginning of the edge, and
    // a directedNode without the attribute becomes the end. The node referred to has to exist and
    // be registered before the read.
    Fachobjekt* anfang = Neu("nicht_isolierter_Knoten");
    P::Lokal(*m_Adapter, anfang, Text("n1"));
    Lies("<gml:Edge>\n <gml:directedNode orientation=\"-\" xlink:href=\"#n1\"/>\n <gml:directedNode>"
         "<gml:Node><gml:pointProperty><gml:Point><gml:pos>1 1</gml:pos></gml:Point></gml:pointProperty>"
         "</gml:Node></gml:directedNode>\n <gml:curveProperty><gml:LineString><gml:pos>0 0</gml:pos>"
         "<gml:pos>1 1</gml:pos></gml:LineString></gml:curveProperty>\n</gml:Edge>",
         "viakat:dargestellt_von_Kante");
    Fachobjekt* kante = Einer(E("dargestellt_von_Kante"), "dargestellt_von_Kante");
    ASSERT_NE(kante, nullptr);
    EXPECT_EQ(Einer(kante, "beginnt_bei"), anfang);
    Fachobjekt* ende = Einer(kante, "endet_bei");
    ASSERT_NE(ende, nullptr);
    EXPECT_EQ(ende->GibObjektartname().AlsString(), "nicht_isolierter_Knoten");
    // The inverse side: each node knows the edge.
    EXPECT_EQ(Einer(anfang, "Beginn_von"), kante);
    EXPECT_EQ(Einer(ende, "Ende_von"), kante);
    // The line object that owns the edge has no node relation: the embedded
    // node is linked through the edge alone, in the owner's dataset.
    EXPECT_EQ(ende->GibDatenbestand(), m_Bestand.get());
    EXPECT_EQ(Lage(Einer(ende, "hat_Punkt")), (std::vector<double>{1, 1}));
    ASSERT_NE(Einer(kante, "hat_Linie"), nullptr);

    // An edge accepts only nodes of the class nicht_isolierter_Knoten. The reference does find an
    // object here, so the failure is the one for a wrong class and not the one for an unknown
    // identifier.
    Fachobjekt* isoliert = Neu("isolierter_Knoten");
    P::Lokal(*m_Adapter, isoliert, Text("i1"));
    ErwarteFehler(
        [&] { Lies("<gml:Edge><gml:directedNode xlink:href=\"#i1\"/></gml:Edge>"); }, 0xA0499001u,
        "Es konnte kein Knoten bestimmt werden. Gefunden wurde ein Objekt der Klasse isolierter_Knoten");
}

// The container decides the class of the node: with one it becomes an isolierter_Knoten lying in
// the Masche made from the Face, while the node embedded in an edge in the test above becomes a
// nicht_isolierter_Knoten.
TEST_F(GmlGeometrieTest, Node_WithContainerIsIsolated)
{
    Lies("<gml:Node><gml:container><gml:Face/></gml:container></gml:Node>", "viakat:dargestellt_von_Knoten");
    Fachobjekt* knoten = Einer(E("dargestellt_von_Knoten"), "dargestellt_von_Knoten");
    ASSERT_NE(knoten, nullptr);
    EXPECT_EQ(knoten->GibObjektartname().AlsString(), "isolierter_Knoten");
    Fachobjekt* masche = Einer(knoten, "liegt_in_Masche");
    ASSERT_NE(masche, nullptr);
    EXPECT_EQ(masche->GibObjektartname().AlsString(), "Masche");
}

// Even empty edges are made and linked, one for each directedEdge. The polygon of the
// surfaceProperty is linked as a Flaechenelement.
TEST_F(GmlGeometrieTest, Face_EdgesSurfaceAndSolid)
{
    Lies("<gml:Face>"
         "<gml:directedEdge><gml:Edge/></gml:directedEdge><gml:directedEdge><gml:Edge/></gml:directedEdge>"
         "<gml:surfaceProperty><gml:Polygon><gml:exterior><gml:LinearRing><gml:posList srsDimension=\"2\">"
         "0 0 1 0 1 1 0 0</gml:posList></gml:LinearRing></gml:exterior></gml:Polygon></gml:surfaceProperty>"
         "</gml:Face>",
         "viakat:dargestellt_von_Masche");
    Fachobjekt* masche = Einer(E("dargestellt_von_Masche"), "dargestellt_von_Masche");
    ASSERT_NE(masche, nullptr);
    EXPECT_EQ(Bezuege(masche, "hat_Kante").size(), 2u);
    Fachobjekt* flaeche = Einer(masche, "hat_Flaeche");
    ASSERT_NE(flaeche, nullptr);
    EXPECT_EQ(flaeche->GibObjektartname().AlsString(), "Flaechenelement");
    // An empty TopoSolid is read without complaint, unlike an empty Solid, which Polygon_Refusals
    // expects to fail.
    Lies("<gml:TopoSolid/>", "viakat:dargestellt_von_Koerper");
    EXPECT_NE(Einer(E("dargestellt_von_Koerper"), "dargestellt_von_Koerper"), nullptr);
}

// ------------------------------------------------------------ reference systems of points

TEST_F(GmlGeometrieTest, SrsEintragen_EntersCodesIntoEveryPointOfALine)
{
    Fachobjekt* linienobjekt = Neu("allgemeines_Linienobjekt");
    // P::Gml gets a pointer of its own that it may change; linienobjekt goes on naming the object
    // the codes are entered into.
    Fachobjekt* eigner = linienobjekt;
    P::Gml(*m_Adapter, eigner, Text("viakat:dargestellt_von_Linie"),
           Element("<gml:LineString><gml:pos>0 0</gml:pos><gml:pos>1 1</gml:pos></gml:LineString>"));
    P::SrsEintragen(*m_Adapter, linienobjekt, Text("ETRS89"), Text("UTM32"));
    // A surface element without any points: the call has nothing to enter and must simply return.
    P::SrsEintragen(*m_Adapter, Neu("Flaechenelement"), Text("ETRS89"), Text("UTM32"));
    // Two positions make one straight element, so its two ends are all the points of the line.
    Fachobjekt* element =
        Bezuege(Einer(linienobjekt, "dargestellt_von_Linie"), "besteht_aus_Linienelementen")[0];
    for (char const* ende : {"beginnt_bei_Punkt", "endet_bei_Punkt"}) {
        Fachobjekt* position = Einer(Einer(element, ende), "hat_Lage");
        EXPECT_EQ(Textwert(position, "in_pos_ref_system").AlsString(), "ETRS89");
        EXPECT_EQ(Textwert(position, "in_coordinate_system").AlsString(), "UTM32");
    }
}

// In compact mode the positions are coordinate values: those of the points'
// "hat_Lage" and those a point object holds itself take the codes; a code a
// position does not take leaves it as it was.
TEST_F(GmlGeometrieTest, SrsEintragen_CompactPositionsTakeTheCodes)
{
    // Has to come before the read, because the points are created with their positions in the form
    // the switch then sets.
    UmgebungZugriff::SpeichereKompakteGeometrie(true);
    Lies("<gml:Point><gml:pos>5 6</gml:pos></gml:Point>");
    Fachobjekt* objekt = E("dargestellt_von_Punkt");
    Fachobjekt* punkt = Einer(objekt, "dargestellt_von_Punkt");
    ASSERT_NE(punkt, nullptr);
    ASSERT_EQ(punkt->Gib(Text("hat_Lage"))->GibTyp(), typ_koordinate);
    P::SrsEintragen(*m_Adapter, objekt, Text("ETRS89"), Text("UTM32"));
    // Read only after the codes were entered. The two texts together give krs_ETRS89_UTM32, and
    // the coordinates must not have changed.
    Koordinate const lage = punkt->Gib(Text("hat_Lage"))->Gib<Koordinate>();
    EXPECT_EQ(lage.GibKoordRefSys(), krs_ETRS89_UTM32);
    EXPECT_EQ(lage.X(), 5);

    // A point object whose representation holds its positions itself.
    Fachobjekt* selbst = Neu("allgemeines_Punktobjekt");
    // Gives the property a value by way of an ordinary point object first. That value is then
    // overwritten in place with a set of two coordinates, which needs the const_cast because Gib
    // returns it as const.
    selbst->Setze(Text("dargestellt_von_Punkt"), Halter<AnyType>(AnyType::Erzeuge<Fachobjekt*>(Neu("Punkt"))).get());
    Menge<Koordinate> zwei;
    zwei.insert(Koordinate::Gib(1, 2, Koordinate::kOhneHoehe, krs_undefiniert, krs_undefiniert));
    zwei.insert(Koordinate::Gib(3, 4, Koordinate::kOhneHoehe, krs_undefiniert, krs_undefiniert));
    const_cast<AnyType*>(selbst->Gib(Text("dargestellt_von_Punkt")))->Setze<Menge<Koordinate>>(zwei);
    // Here the owner's own value holds the positions and there is no "hat_Lage" to follow. Both
    // coordinates must take the system krs_DHDN_3GK3, and the value must remain a set of two.
    P::SrsEintragen(*m_Adapter, selbst, Text("DHDN"), Text("3GK3"));
    AnyType const* eigene = selbst->Gib(Text("dargestellt_von_Punkt"));
    ASSERT_EQ(eigene->GibTyp(), typ_koordinate);
    ASSERT_EQ(eigene->GibAnzahl(), 2u);
    for (Koordinate const& k : eigene->Gib<Menge<Koordinate>>())
        EXPECT_EQ(k.GibKoordRefSys(), krs_DHDN_3GK3);

    // A code no position takes changes nothing and raises nothing.
    EXPECT_NO_THROW(P::SrsEintragen(*m_Adapter, objekt, Text("Mars"), Text("3GK9")));
    EXPECT_EQ(punkt->Gib(Text("hat_Lage"))->Gib<Koordinate>().GibKoordRefSys(), krs_ETRS89_UTM32);
}

TEST_F(GmlGeometrieTest, ValueMode_PointBecomesThePropertysGeometry)
{
    // A UML-modelled version whose geometry mode is undecided reads points as
    // values; the position object of the full format becomes a compact one.
    Halter<Version> v2019(Version::Erzeuge(2, 19, 0));
    P::SetzeVersion(*m_Adapter, *v2019);
    // The owner needs a dataset of the version the adapter now reads; the fixture's was made for
    // 1.014.
    Halter<Datenbestand> bestand(Datenbestand::Erzeuge(v2019.get()));
    Fachobjekt* eigner = bestand->FuegeHinzu(Objektart::Gib(Text("allgemeines_Punktobjekt"), v2019.get()));
    Fachobjekt* gelesen = eigner;
    P::Gml(*m_Adapter, gelesen, Text("viakat:dargestellt_von_Punkt"),
           Element("<gml:Point srsName=\"EPSG:25832\"><gml:pos>7 8</gml:pos></gml:Point>"));
    // The point arrives as a value of the property, so no Punkt object may be left behind in the
    // dataset.
    EXPECT_EQ(bestand->GibAnzahlObjekte(Text("Punkt")), 0u);
    AnyType const* wert = eigner->Gib(Text("dargestellt_von_Punkt"));
    ASSERT_NE(wert, nullptr);
    EXPECT_FALSE(wert->IstUnbelegt());
}

TEST_F(GmlGeometrieTest, CompactGeometry_PointHoldsItsCoordinate)
{
    UmgebungZugriff::SpeichereKompakteGeometrie(true);
    Lies("<gml:Point srsName=\"urn:adv:crs:ETRS89_UTM32\"><gml:pos>5 6 7</gml:pos></gml:Point>");
    Fachobjekt* punkt = Einer(E("dargestellt_von_Punkt"), "dargestellt_von_Punkt");
    ASSERT_NE(punkt, nullptr);
    // No position object may be made on the way: the point's "hat_Lage" holds the coordinate
    // itself, with its height and the system from the srsName.
    EXPECT_EQ(Anzahl("direct_position"), 0u);
    AnyType const* lage = punkt->Gib(Text("hat_Lage"));
    ASSERT_EQ(lage->GibTyp(), typ_koordinate);
    Koordinate const k = lage->Gib<Koordinate>();
    EXPECT_EQ(k.X(), 5);
    EXPECT_EQ(k.Y(), 6);
    EXPECT_EQ(k.Z(), 7.0f);
    EXPECT_EQ(k.GibKoordRefSys(), krs_ETRS89_UTM32);
}

TEST_F(GmlGeometrieTest, KeyTableVersion_PositionsReferToSharedKeyObjects)
{
    // From 1.015 on the datum and the coordinate system are key objects of the
    // dataset, one per code, shared by every position.
    m_Version.reset(Version::Erzeuge(1, 15, 0));
    // The adapter and the dataset must both move to the new version, since SetUp prepared them for
    // 1.014.
    P::SetzeVersion(*m_Adapter, *m_Version);
    m_Bestand.reset(Datenbestand::Erzeuge(m_Version.get()));
    // The owners in the map are objects of the replaced dataset. E would hand them out again if
    // they stayed.
    m_Eigner.clear();
    Lies("<gml:MultiPoint srsName=\"EPSG:31467\"><gml:pointMember><gml:Point><gml:pos>1 "
         "2</gml:pos></gml:Point>"
         "</gml:pointMember><gml:pointMember><gml:Point><gml:pos>3 4</gml:pos></gml:Point></gml:pointMember>"
         "</gml:MultiPoint>");
    std::vector<Fachobjekt*> const punkte = Bezuege(E("dargestellt_von_Punkt"), "dargestellt_von_Punkt");
    ASSERT_EQ(punkte.size(), 2u);
    // In 1.014 these two properties are texts, read with Textwert; here they refer to objects.
    // Equal pointers show that both positions share one datum and one coordinate system, and the
    // counts that no second object was made.
    std::vector<Fachobjekt*> daten, systeme;
    for (Fachobjekt* p : punkte) {
        Fachobjekt* position = Einer(p, "hat_Lage");
        ASSERT_NE(position, nullptr);
        daten.push_back(Einer(position, "in_pos_ref_system"));
        systeme.push_back(Einer(position, "in_coordinate_system"));
    }
    ASSERT_NE(daten[0], nullptr);
    EXPECT_EQ(daten[0], daten[1]);
    EXPECT_EQ(daten[0]->GibObjektartname().AlsString(), "geodaetisches_Datum");
    ASSERT_NE(systeme[0], nullptr);
    EXPECT_EQ(systeme[0], systeme[1]);
    EXPECT_EQ(Anzahl("geodaetisches_Datum"), 1u);
    EXPECT_EQ(Anzahl("Koordinatensystem"), 1u);
}

TEST_F(GmlGeometrieTest, GeometryAdapter_MakesACarrierForGeometryWithoutOwner)
{
    Halter<XMLAdapter> geo(P::ErzeugeGeo());
    P::SetzeVersion(*geo, *m_Version);
    P::Praefixe(*geo);
    P::Modus(*geo, 2);
    // There is no owner at first. The adapter makes one of the type that fits the property and
    // returns it through this pointer.
    Fachobjekt* traeger = nullptr;
    P::Gml(*geo, traeger, Text("viakat:dargestellt_von_Punkt"),
           Element("<gml:Point gml:id=\"x\"><gml:pos>1 2</gml:pos></gml:Point>"));
    ASSERT_NE(traeger, nullptr);
    EXPECT_EQ(traeger->GibObjektartname().AlsString(), "allgemeines_Punktobjekt");
    // A geometry adapter ignores GML ids and makes a point of its own.
    Fachobjekt* punkt = Einer(traeger, "dargestellt_von_Punkt");
    ASSERT_NE(punkt, nullptr);
    EXPECT_EQ(punkt->GibDatenbestand(), traeger->GibDatenbestand());
    EXPECT_EQ(Lage(punkt), (std::vector<double>{1, 2}));
}

TEST_F(GmlGeometrieTest, ModeZero_ResultGoesUnderThePropertyRead)
{
    // Replaces the mode SetUp chose. The result must still be entered at the owner, under the name
    // of the property that was read.
    P::Modus(*m_Adapter, 0);
    Fachobjekt* eigner = Neu("allgemeines_Punktobjekt");
    P::Gml(*m_Adapter, eigner, Text("viakat:dargestellt_von_Punkt"),
           Element("<gml:Point><gml:pos>1 2</gml:pos></gml:Point>"));
    EXPECT_EQ(Bezuege(eigner, "dargestellt_von_Punkt").size(), 1u);
}

TEST_F(GmlGeometrieTest, DeeplyNestedTopologyIsRefusedNotOverflowed)
{
    // A hundred rounds of a Face in an Edge, with one more Face inside, nest 201 topology
    // elements. The reader has to stop with its own error before the recursion uses up the stack.
    // The test does not fix the limit itself, only that this depth exceeds it.
    std::string xml;
    for (int i = 0; i < 100; ++i)
        xml += "<gml:Face><gml:directedEdge><gml:Edge><gml:directedFace>";
    xml += "<gml:Face/>";
    for (int i = 0; i < 100; ++i)
        xml += "</gml:directedFace></gml:Edge></gml:directedEdge></gml:Face>";
    ErwarteFehler([&] { Lies(xml, "viakat:dargestellt_von_Masche"); }, 0xA0499010u,
                  "Die GML-Geometrie ist zu tief verschachtelt.");
}
