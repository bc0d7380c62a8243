// The geometry a load derives for a value read in place. A curve gives the
// positions of its segments in document order, each once, whichever way the
// positions are given and however the segments split them; the same with the
// geometry objects freed while the load runs, kept until the repair at the
// end, or read by four threads. A value derived straight from its elements
// gives what the way through the geometry objects gives: the dataset, the
// geometry with its systems, the load's counts per type and its messages.

#include "AnyType.h"
#include "AufzaehlungenKoordRefSys.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Geometrie.h"
#include "Objektart.h"
#include "reader/Ladearten.h"
#include "reader/XMLEingabeKonverterPruefer.h"
#include "support/Bestandsabzug.h"
#include "support/Txt.h"
#include "support/UmgebungTestbasis.h"
#include "Umgebung.h"
#include "support/XMLAdapterZugriff.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <vector>

using namespace Verdil;
using VerdilTest::Halter;

namespace {

using VerdilTest::kLaeufe;
using VerdilTest::Lauf;

// Eight vertices of a line in three dimensions.
std::vector<std::string> Ecken()
{
    // The corners are "500000 5700000 100", "500003 5700001 101" and so on. All lie on one
    // straight line, so a corner dropped as redundant would show. Being whole numbers, they read
    // the same in the document and in the WKT, which lets the test build its expected text from
    // these strings.
    std::vector<std::string> ecken;
    for (int p = 0; p < 8; ++p)
        ecken.push_back(std::to_string(500000 + 3 * p) + " " + std::to_string(5700000 + p) + " " +
                        std::to_string(100 + p));
    return ecken;
}

// Writes the corners from von up to but not including bis. Two calls share a corner when the
// second starts one before the first ends: 0 to 4 and 3 to 8 both contain corner 3.
std::string PosList(std::vector<std::string> const& ecken, std::size_t von, std::size_t bis)
{
    std::string text = "<gml:posList srsDimension=\"3\">";
    for (std::size_t i = von; i < bis; ++i)
        text += (i > von ? " " : "") + ecken[i];
    return text + "</gml:posList>";
}

// Takes the same half-open range as PosList but gives each corner an element of its own. No
// srsDimension is written; the three numbers in each pos have to speak for themselves.
std::string Pos(std::vector<std::string> const& ecken, std::size_t von, std::size_t bis)
{
    std::string text;
    for (std::size_t i = von; i < bis; ++i)
        text += "<gml:pos>" + ecken[i] + "</gml:pos>";
    return text;
}

std::string Segment(std::string const& inhalt)
{
    return "<gml:LineStringSegment>" + inhalt + "</gml:LineStringSegment>";
}

// Wraps the segments in one complete member. Its identifier s1 is the one Linie looks up, and the
// srsName is that of the system Linie transforms to, so the coordinates stay the same whichever
// run is taken. An overload further down takes a number and a whole geometry.
std::string Linienmitglied(std::string const& segmente)
{
    return "<gml:featureMember><Strassenelement gml:id=\"s1\"><Liniengeometrie><gml:Curve gml:id=\"c1\" "
           "srsName=\"EPSG:25832\"><gml:segments>" +
           segmente + "</gml:segments></gml:Curve></Liniengeometrie></Strassenelement></gml:featureMember>\n";
}

// Loads one member under the settings of a run and returns its line as text. A failed step comes
// back as a short phrase in place of the WKT, so the comparison in the test shows where the load
// went wrong and no null pointer is followed.
class GmlLinienableitungTest : public VerdilTest::Leserfixture {
protected:
    // The WKT of the member's derived line.
    std::string Linie(std::string const& mitglieder, Lauf const& l)
    {
        // The thread count is a static of Umgebung, so it is set through a local object for this
        // load and in place before the reader is.
        Testhilfe::Belegung<unsigned> threads(Umgebung::m_nNumThreads, l.threads);
        Leser(VerdilTest::UmlDokument(19, "<schema_identifiers>VIAKAT 2.019</schema_identifiers>", mitglieder));
        // A run with a thread count of zero loads without threads; any other count turns the
        // threaded way on.
        P::Fadenweise(*m_Leser, l.threads != 0);
        // Asking for a transformation is what makes a run keep its geometry objects until the end
        // of the load. The target is the system the curve is already in, EPSG:25832, so the
        // expected text holds for these runs too.
        if (l.amEnde)
            m_Leser->Transformiere(krs_ETRS89_UTM32);
        Datenbestand* bestand = Lade();
        if (bestand == nullptr)
            return "no dataset";
        Fachobjekt* element = bestand->Suche(Text("s1"));
        if (element == nullptr)
            return "no member";
        AnyType const* wert = element->Gib(Text("Liniengeometrie"));
        // The order matters: the pointer is checked first, then whether there is a value, then its
        // type. Only a value of type typ_geometrie may be fetched as a Geometrie pointer below.
        if (wert == nullptr || wert->IstUnbelegt() || wert->GibTyp() != typ_geometrie)
            return "no geometry";
        // The text is copied out before the dataset is released in the next line, as the geometry
        // is reached through the dataset and must not be used after that.
        std::string const wkt = VerdilTest::Txt(wert->Gib<Geometrie*>()->GibWKT());
        m_Bestand.reset();
        return wkt;
    }
};

TEST_F(GmlLinienableitungTest, EveryPositionOnceInDocumentOrder)
{
    std::vector<std::string> const e = Ecken();
    // The expected text is built from the corner strings themselves, joined by commas, so each
    // corner has to appear once and in order.
    std::string erwartet = "LINESTRING (";
    for (std::size_t i = 0; i < e.size(); ++i)
        erwartet += (i ? "," : "") + e[i];
    erwartet += ")";
    // The same eight corners are split in four ways. Neighbouring segments repeat the corner they
    // meet in: with three segments, corners 2 and 5 are written twice in the document and must
    // appear once in the line.
    struct Fall {
        char const* was;
        std::string segmente;
    } const faelle[] = {
        {"one segment by posList", Segment(PosList(e, 0, 8))},
        {"one segment by pos", Segment(Pos(e, 0, 8))},
        {"two segments sharing their joint", Segment(PosList(e, 0, 4)) + Segment(PosList(e, 3, 8))},
        {"three segments by pos and posList",
         Segment(Pos(e, 0, 3)) + Segment(PosList(e, 2, 6)) + Segment(Pos(e, 5, 8))},
    };
    // Each way of writing the line is loaded under each run of kLaeufe, and a single expected text
    // serves them all.
    for (Fall const& f : faelle)
        for (Lauf const& l : kLaeufe) {
            SCOPED_TRACE(std::string(f.was) + ", " + l.was);
            EXPECT_EQ(Linie(Linienmitglied(f.segmente), l), erwartet);
        }
}

// ------------------------------------------------------------ straight from the elements

std::string Punktmitglied(int i, std::string const& punkt)
{
    // Builds a whole member around a point geometry. The number goes into the identifier, p0, p1
    // and so on, so several members can stand in one document. The other builders below do the
    // same with s for lines and f for surfaces.
    return "<gml:featureMember><allgemeines_Punktobjekt gml:id=\"p" + std::to_string(i) +
           "\"><dargestellt_von_Punkt>" + punkt + "</dargestellt_von_Punkt></allgemeines_Punktobjekt>"
           "</gml:featureMember>\n";
}

std::string Linienmitglied(int i, std::string const& kurve)
{
    // Unlike the overload above, this one takes the complete geometry, so the same property can
    // hold a curve, a line string or a multi-curve.
    return "<gml:featureMember><Strassenelement gml:id=\"s" + std::to_string(i) + "\"><Liniengeometrie>" +
           kurve + "</Liniengeometrie></Strassenelement></gml:featureMember>\n";
}

std::string PunktmitgliedMitAttribut(int i, std::string const& punkt)
{
    // The property element carries attributes that are no reference: xlink:title belongs to the
    // XLink namespace but points nowhere. The geometry inside must still be derived straight from
    // its elements.
    return "<gml:featureMember><allgemeines_Punktobjekt gml:id=\"p" + std::to_string(i) +
           "\"><dargestellt_von_Punkt nilReason=\"keiner\" xlink:title=\"Lage\">" + punkt +
           "</dargestellt_von_Punkt></allgemeines_Punktobjekt></gml:featureMember>\n";
}

std::string LinienmitgliedDreidimensional(int i, std::string const& kurve)
{
    // Puts the dimension on the property element, outside the geometry. The posList inside has
    // none of its own, so "0 0 1 1 0 2" is two positions with heights only if the dimension is
    // handed down from here.
    return "<gml:featureMember><Strassenelement gml:id=\"s" + std::to_string(i) +
           "\"><Liniengeometrie srsDimension=\"3\">" + kurve +
           "</Liniengeometrie></Strassenelement></gml:featureMember>\n";
}

std::string Flaechenmitglied(int i, std::string const& flaeche)
{
    return "<gml:featureMember><allgemeines_Flaechenobjekt gml:id=\"f" + std::to_string(i) +
           "\"><dargestellt_von_Flaeche>" + flaeche + "</dargestellt_von_Flaeche></allgemeines_Flaechenobjekt>"
           "</gml:featureMember>\n";
}

std::string Kurve(std::string const& attribute, std::string const& segmente)
{
    // The attributes are glued to the element name, so a text that is not empty has to begin with
    // a blank, as in " srsName=...". An empty text gives a curve without attributes.
    return "<gml:Curve" + attribute + "><gml:segments>" + segmente + "</gml:segments></gml:Curve>";
}

// One way of writing a geometry, with the outcome expected of it. The flags build on each other: a
// form can be direkt only if it is abgeleitet, and nurDom says something only about a form that is
// direkt. A row that leaves the flags out expects a geometry made through the geometry objects.
struct Form {
    char const* was;
    std::string mitglied; // with i as its number
    // The builder for the member around the geometry. The pointer's type also picks the overload
    // of Linienmitglied that takes a number.
    std::string (*baue)(int, std::string const&);
    bool abgeleitet = true; // each member gets its geometry
    bool direkt = false;    // each member's geometry is derived straight from its elements
    bool nurDom = false;    // ... but from their DOM, as only that can tell
};

// The rows mark where the direct way ends. It takes plain points and lines, also inside a
// multi-geometry of one member. It leaves to the objects, among others, arcs, surfaces, segments
// with a gap, a posList with a count even if it fits, a pos or posList naming a system other than
// its parent's, and repeated positions, except for the joint of two segments and the closing point
// of a ring. Input that yields no geometry must yield none in each of the ways. A new row needs
// its flags set to match.
Form const kFormen[] = {
    {"point 3D with identifier",
     "<gml:Point gml:id=\"pp#\" srsName=\"EPSG:25832\" srsDimension=\"3\"><gml:pos>500000.5 5700000.25 100.125"
     "</gml:pos></gml:Point>",
     Punktmitglied, true, true},
    {"point 2D without identifier or system",
     "<gml:Point><gml:pos>3500000 5400000</gml:pos></gml:Point>", Punktmitglied, true, true},
    {"point with a height no float holds", "<gml:Point gml:id=\"pp#\" srsName=\"EPSG:25832\"><gml:pos>1 2 12.3"
                                           "</gml:pos></gml:Point>",
     Punktmitglied, true, true},
    {"point with a compound system",
     "<gml:Point srsName=\"urn:adv:crs:ETRS89_UTM32*DE_DHHN92_NH\"><gml:name>n</gml:name><gml:pos>1 2 3</gml:pos>"
     "</gml:Point>",
     Punktmitglied, true, true},
    {"point by coordinates", "<gml:Point><gml:coordinates>1,2</gml:coordinates></gml:Point>", Punktmitglied},
    {"point whose pos names its own system",
     "<gml:Point srsName=\"EPSG:25832\"><gml:pos srsName=\"EPSG:25833\">1 2</gml:pos></gml:Point>",
     Punktmitglied},
    {"a multi-point of one point in its srsName",
     "<gml:MultiPoint srsName=\"EPSG:25832\"><gml:pointMember><gml:Point><gml:pos srsDimension=\"2\">"
     "3500100.5 5400050.25</gml:pos></gml:Point></gml:pointMember></gml:MultiPoint>",
     Punktmitglied, true, true},
    {"a multi-point of one point with a system and an identifier of its own",
     "<gml:MultiPoint srsName=\"EPSG:25833\"><gml:pointMember><gml:Point gml:id=\"pp#\" srsName=\"EPSG:25832\">"
     "<gml:pos>1 2 3</gml:pos></gml:Point></gml:pointMember></gml:MultiPoint>",
     Punktmitglied, true, true},
    {"a multi-point without a system", "<gml:MultiPoint><gml:pointMember><gml:Point><gml:pos>1 2</gml:pos>"
                                       "</gml:Point></gml:pointMember></gml:MultiPoint>",
     Punktmitglied, true, true},
    {"a multi-point with an identifier of its own",
     "<gml:MultiPoint gml:id=\"m#\"><gml:pointMember><gml:Point><gml:pos>1 2</gml:pos></gml:Point></gml:pointMember>"
     "</gml:MultiPoint>",
     Punktmitglied},
    {"a multi-point whose member is no point",
     "<gml:MultiPoint><gml:pointMember><gml:LineString><gml:posList srsDimension=\"2\">0 0 1 1</gml:posList>"
     "</gml:LineString></gml:pointMember></gml:MultiPoint>",
     Punktmitglied, false},
    {"an empty multi-point", "<gml:MultiPoint/>", Punktmitglied, false},
    {"line by posList 3D with identifier",
     Kurve(" gml:id=\"c#\" srsName=\"EPSG:25832\"",
           Segment("<gml:posList srsDimension=\"3\">0 0 1 10 0 2.2 10 10 3 20 10 4.4</gml:posList>")),
     Linienmitglied, true, true},
    {"line by posList without dimension", Kurve(" srsName=\"EPSG:25832\"", Segment("<gml:posList>0 0 1 0 1 1</gml:posList>")),
     Linienmitglied, true, true},
    {"line by posList with a compound system",
     Kurve(" srsName=\"urn:adv:crs:ETRS89_UTM32*DE_DHHN92_NH\"",
           Segment("<gml:posList srsDimension=\"3\">0 0 1 1 0 2 1 1 3</gml:posList>")),
     Linienmitglied, true, true},
    {"line by pos", Kurve("", Segment("<gml:pos>0 0</gml:pos><gml:pos>1 0</gml:pos><gml:pos>1 1</gml:pos>")),
     Linienmitglied, true, true},
    {"line by coordinates", Kurve("", Segment("<gml:coordinates>0,0 1,0 1,1</gml:coordinates>")), Linienmitglied, true, true},
    {"two segments sharing their joint",
     Kurve(" srsName=\"EPSG:25832\"", Segment("<gml:posList srsDimension=\"2\">0 0 1 0</gml:posList>") +
                                         Segment("<gml:posList srsDimension=\"2\">1 0 1 1 2 2</gml:posList>")),
     Linienmitglied, true, true},
    {"two segments with a gap",
     Kurve("", Segment("<gml:posList srsDimension=\"2\">0 0 1 0</gml:posList>") +
                   Segment("<gml:posList srsDimension=\"2\">5 0 6 0</gml:posList>")),
     Linienmitglied},
    {"segments that meet end to end",
     Kurve("", Segment("<gml:posList srsDimension=\"2\">0 0 1 0</gml:posList>") +
                   Segment("<gml:posList srsDimension=\"2\">2 0 1 0</gml:posList>")),
     Linienmitglied},
    {"a repeated position", Kurve("", Segment("<gml:posList srsDimension=\"2\">0 0 1 0 1 0 2 0</gml:posList>")),
     Linienmitglied},
    {"a line that runs back", Kurve("", Segment("<gml:posList srsDimension=\"2\">0 0 1 0 0 0 3 3</gml:posList>")),
     Linienmitglied},
    {"a closed ring", Kurve("", Segment("<gml:posList srsDimension=\"2\">0 0 1 0 1 1 0 0</gml:posList>")),
     Linienmitglied, true, true},
    {"an arc after a straight segment",
     Kurve("", Segment("<gml:posList srsDimension=\"2\">0 0 1 0</gml:posList>") +
                   "<gml:Arc><gml:posList srsDimension=\"2\">1 0 2 1 3 0</gml:posList></gml:Arc>"),
     Linienmitglied},
    {"a posList announcing another count",
     Kurve("", Segment("<gml:posList srsDimension=\"2\" count=\"5\">0 0 1 0 1 1</gml:posList>")), Linienmitglied},
    {"a segment of one position", Kurve("", Segment("<gml:posList srsDimension=\"2\">0 0</gml:posList>")),
     Linienmitglied, false},
    {"a number that is none", Kurve("", Segment("<gml:posList srsDimension=\"2\">0 0 1 x</gml:posList>")),
     Linienmitglied, false},
    {"a surface with a hole",
     "<gml:Polygon srsName=\"EPSG:25832\"><gml:exterior><gml:LinearRing><gml:posList srsDimension=\"2\">"
     "0 0 9 0 9 9 0 9 0 0</gml:posList></gml:LinearRing></gml:exterior><gml:interior><gml:LinearRing>"
     "<gml:posList srsDimension=\"2\">3 3 6 3 6 6 3 3</gml:posList></gml:LinearRing></gml:interior></gml:Polygon>",
     Flaechenmitglied},
    {"a bare line string by posList",
     "<gml:LineString gml:id=\"c#\" srsName=\"EPSG:25832\"><gml:posList srsDimension=\"3\">0 0 1 10 0 2.2 10 10 3"
     "</gml:posList></gml:LineString>",
     Linienmitglied, true, true},
    {"a bare line string by pos",
     "<gml:LineString><gml:pos>0 0</gml:pos><gml:pos>1 0</gml:pos><gml:pos>1 1</gml:pos></gml:LineString>",
     Linienmitglied, true, true},
    {"a bare line string of one position",
     "<gml:LineString><gml:posList srsDimension=\"2\">0 0</gml:posList></gml:LineString>", Linienmitglied,
     false},
    {"a multi-curve of one curve in its srsName",
     "<gml:MultiCurve srsName=\"EPSG:25832\"><gml:curveMember>" +
         Kurve(" gml:id=\"c#\"", Segment("<gml:posList srsDimension=\"2\">0 0 1 0 1 1</gml:posList>")) +
         "</gml:curveMember></gml:MultiCurve>",
     Linienmitglied, true, true},
    {"a multi-curve of one curve in a system of its own",
     "<gml:MultiCurve srsName=\"EPSG:25832\"><gml:curveMember>" +
         Kurve(" srsName=\"urn:adv:crs:ETRS89_UTM32*DE_DHHN92_NH\"",
               Segment("<gml:posList srsDimension=\"3\">0 0 1 1 0 2 1 1 3</gml:posList>")) +
         "</gml:curveMember></gml:MultiCurve>",
     Linienmitglied, true, true},
    {"a multi-curve of one line string",
     "<gml:MultiCurve srsName=\"EPSG:25832\"><gml:curveMember><gml:LineString gml:id=\"c#\"><gml:posList "
     "srsDimension=\"2\">0 0 1 0 1 1</gml:posList></gml:LineString></gml:curveMember></gml:MultiCurve>",
     Linienmitglied, true, true},
    {"a multi-curve with an identifier of its own",
     "<gml:MultiCurve gml:id=\"m#\"><gml:curveMember><gml:LineString><gml:posList srsDimension=\"2\">0 0 1 0"
     "</gml:posList></gml:LineString></gml:curveMember></gml:MultiCurve>",
     Linienmitglied},
    {"a multi-curve of two curves",
     "<gml:MultiCurve><gml:curveMember>" + Kurve("", Segment("<gml:posList srsDimension=\"2\">0 0 1 0</gml:posList>")) +
         "</gml:curveMember><gml:curveMember>" +
         Kurve("", Segment("<gml:posList srsDimension=\"2\">1 0 1 1</gml:posList>")) +
         "</gml:curveMember></gml:MultiCurve>",
     Linienmitglied},
    {"a position named by an identifier",
     Kurve("", Segment("<gml:pos gml:id=\"q#\">0 0</gml:pos><gml:pos>1 0</gml:pos>")), Linienmitglied, false},

    // Attributes in odd places.
    {"a point with attributes it does not read, on its pos too",
     "<gml:Point gml:id=\"pp#\" srsName=\"EPSG:25832\" srsDimension=\"2\" gml:uom=\"m\" art=\"x\">"
     "<gml:pos srsDimension=\"2\" count=\"1\" axisLabels=\"x y\">1 2</gml:pos></gml:Point>",
     Punktmitglied, true, true},
    {"a curve with attributes on its segments",
     Kurve(" gml:id=\"c#\" srsName=\"EPSG:25832\"",
           "<gml:LineStringSegment interpolation=\"linear\" numDerivativesAtStart=\"0\">"
           "<gml:posList srsDimension=\"2\">0 0 1 0 1 1</gml:posList></gml:LineStringSegment>"),
     Linienmitglied, true, true},
    {"a segment with an identifier",
     Kurve("", "<gml:LineStringSegment gml:id=\"ls#\"><gml:posList srsDimension=\"2\">0 0 1 0 1 1</gml:posList>"
               "</gml:LineStringSegment>"),
     Linienmitglied},
    {"a curve with a reference on a pos",
     Kurve("", Segment("<gml:pos>0 0</gml:pos><gml:pos xlink:href=\"#q#\">1 0</gml:pos><gml:pos>1 1</gml:pos>")),
     Linienmitglied},
    {"a pos with an element inside", "<gml:Point><gml:pos>1 <x/>2</gml:pos></gml:Point>", Punktmitglied, true,
     true},
    {"a property element with attributes",
     "<gml:Point srsName=\"EPSG:25832\"><gml:pos>1 2</gml:pos></gml:Point>", PunktmitgliedMitAttribut, true, true},
    {"a language on a pos, which only a DOM takes",
     "<gml:Point srsName=\"EPSG:25832\"><gml:pos xml:lang=\"de\">1 2</gml:pos></gml:Point>", Punktmitglied, true,
     true, true},

    // GML and XLink bound to other prefixes.
    {"a point of GML bound to another prefix",
     "<g:Point xmlns:g=\"http://www.opengis.net/gml/3.2\" srsName=\"EPSG:25832\"><g:pos>1 2</g:pos></g:Point>",
     Punktmitglied, true, true},
    {"an identifier of GML bound to another prefix",
     "<g:Point xmlns:g=\"http://www.opengis.net/gml/3.2\" g:id=\"pp#\" srsName=\"EPSG:25832\">"
     "<g:pos>1 2</g:pos></g:Point>",
     Punktmitglied, true, true},
    {"a curve of GML as the default namespace",
     "<Curve xmlns=\"http://www.opengis.net/gml/3.2\" srsName=\"EPSG:25832\"><segments><LineStringSegment>"
     "<posList srsDimension=\"2\">0 0 1 0 1 1</posList></LineStringSegment></segments></Curve>",
     Linienmitglied, true, true},
    {"a line string with an identifier of GML 3.1",
     "<gml:LineString xmlns:g1=\"http://www.opengis.net/gml\" g1:id=\"c#\"><gml:posList srsDimension=\"2\">"
     "0 0 1 0 1 1</gml:posList></gml:LineString>",
     Linienmitglied, true, true},
    {"a reference by XLink bound to another prefix",
     Kurve("", Segment("<gml:posList xmlns:xl=\"http://www.w3.org/1999/xlink\" xl:href=\"#x\" srsDimension=\"2\">"
                       "0 0 1 0 1 1</gml:posList>")),
     Linienmitglied},
    {"an identifier in no namespace", "<gml:Point id=\"pp#\"><gml:pos>1 2</gml:pos></gml:Point>", Punktmitglied,
     true, true},

    // White space and comments.
    {"a posList of tabs, line breaks and a comment",
     Kurve(" srsName=\"EPSG:25832\"",
           Segment("<gml:posList srsDimension=\"2\">\n\t 0 0\t1 0 <!-- Mitte -->\r\n 1 1 \n</gml:posList>")),
     Linienmitglied, true, true},
    {"a posList in a CDATA section",
     Kurve("", Segment("<gml:posList srsDimension=\"2\"><![CDATA[0 0 1 0]]> 1 1</gml:posList>")), Linienmitglied,
     true, true},
    {"a comment that joins two numbers",
     Kurve("", Segment("<gml:posList srsDimension=\"2\">0 0 1<!-- -->0 1 1</gml:posList>")), Linienmitglied,
     false},
    {"elements on lines of their own",
     "\n  <gml:Point srsName=\"EPSG:25832\">\n    <gml:pos>\n 1 2 \n</gml:pos>\n  </gml:Point>\n", Punktmitglied,
     true, true},
    {"a number that is not ASCII", "<gml:Point><gml:pos>1 2\xc3\xa4</gml:pos></gml:Point>", Punktmitglied, false},
    {"an srsName that is not ASCII", "<gml:Point srsName=\"EPSG:2583\xc3\xa4\"><gml:pos>1 2</gml:pos></gml:Point>",
     Punktmitglied, true, true},
    {"an element inside whose name is not ASCII",
     "<gml:Point><gml:pos>1 2</gml:pos><Lage\xc3\xa4/></gml:Point>", Punktmitglied, true, true, true},

    // Numbers in forms other than a plain decimal.
    {"numbers with signs and a negative zero",
     Kurve("", Segment("<gml:posList srsDimension=\"2\">0 0 +1 -0 -2.5 +3.25</gml:posList>")), Linienmitglied,
     true, true},
    {"numbers of more digits than a double holds",
     Kurve("", Segment("<gml:posList srsDimension=\"2\">0 0 12345678901234567 0.1234567890123456789 1 1"
                       "</gml:posList>")),
     Linienmitglied, true, true},
    {"numbers with exponents and points at their ends",
     Kurve("", Segment("<gml:posList srsDimension=\"2\">0 0 1e2 .5 2. 1E-1</gml:posList>")), Linienmitglied, true,
     true},
    {"a point of signs and exponents", "<gml:Point><gml:pos>+1.5e1 -2 +3</gml:pos></gml:Point>", Punktmitglied,
     true, true},
    {"a sign before a sign", "<gml:Point><gml:pos>+-1 2</gml:pos></gml:Point>", Punktmitglied, false},
    {"a number that is not ASCII in a later tuple",
     Kurve("", Segment("<gml:posList srsDimension=\"2\">0 0 1 0 1 1\xc3\xa4</gml:posList>")), Linienmitglied,
     false},
    {"a digit that is not ASCII", "<gml:Point><gml:pos>1 \xd9\xa2</gml:pos></gml:Point>", Punktmitglied, false},

    // srsName on the parent or the child, or none.
    {"a posList in the curve's srsName",
     Kurve(" srsName=\"EPSG:25832\"",
           Segment("<gml:posList srsName=\"EPSG:25832\" srsDimension=\"2\">0 0 1 0 1 1</gml:posList>")),
     Linienmitglied, true, true},
    {"a posList in a system of its own",
     Kurve(" srsName=\"EPSG:25832\"",
           Segment("<gml:posList srsName=\"EPSG:25833\" srsDimension=\"2\">0 0 1 0 1 1</gml:posList>")),
     Linienmitglied},
    {"a multi-curve whose curve names the same system",
     "<gml:MultiCurve srsName=\"EPSG:25832\"><gml:curveMember><gml:LineString srsName=\"EPSG:25832\">"
     "<gml:posList>0 0 1 0 1 1</gml:posList></gml:LineString></gml:curveMember></gml:MultiCurve>",
     Linienmitglied, true, true},
    {"an srsName on the segment only",
     Kurve("", "<gml:LineStringSegment srsName=\"EPSG:25832\"><gml:posList>0 0 1 0 1 1</gml:posList>"
               "</gml:LineStringSegment>"),
     Linienmitglied, true, true},
    {"a line without any srsName and three numbers a position",
     Kurve("", Segment("<gml:posList>0 0 1 1 0 2</gml:posList>")), Linienmitglied, true, true},
    {"a pos in the point's srsName", "<gml:Point srsName=\"EPSG:25832\"><gml:pos srsName=\"EPSG:25832\">1 2"
                                    "</gml:pos></gml:Point>",
     Punktmitglied},

    // Three dimensions.
    {"an srsDimension on the curve",
     Kurve(" srsName=\"EPSG:25832\" srsDimension=\"3\"", Segment("<gml:posList>0 0 1 1 0 2 1 1 3</gml:posList>")),
     Linienmitglied, true, true},
    {"an srsDimension on the multi-curve",
     "<gml:MultiCurve srsDimension=\"3\"><gml:curveMember><gml:LineString><gml:posList>0 0 1 1 0 2 1 1 3"
     "</gml:posList></gml:LineString></gml:curveMember></gml:MultiCurve>",
     Linienmitglied, true, true},
    {"an srsDimension on the property element", "<gml:LineString><gml:posList>0 0 1 1 0 2</gml:posList></gml:LineString>",
     LinienmitgliedDreidimensional, true, true},
    {"a 3D system without srsDimension",
     Kurve(" srsName=\"urn:adv:crs:ETRS89_UTM32*DE_DHHN92_NH\"", Segment("<gml:posList>0 0 1 1 0 2 1 1 3</gml:posList>")),
     Linienmitglied, true, true},
    {"a height no float holds", "<gml:Point><gml:pos>1 2 1e39</gml:pos></gml:Point>", Punktmitglied, false},
    {"a pos of four numbers", "<gml:Point><gml:pos>1 2 3 4</gml:pos></gml:Point>", Punktmitglied, true, true},
    {"a line mixing 2D and 3D positions",
     Kurve("", Segment("<gml:pos>0 0</gml:pos><gml:pos>1 0 5</gml:pos><gml:pos>1 1</gml:pos>")), Linienmitglied,
     true, true},

    // Wrong counts.
    {"a posList of an odd count", Kurve("", Segment("<gml:posList srsDimension=\"2\">0 0 1 0 1</gml:posList>")),
     Linienmitglied, false},
    {"a dimension of four", Kurve("", Segment("<gml:posList srsDimension=\"4\">0 0 1 0 1 1 2 2</gml:posList>")),
     Linienmitglied, false},
    {"a dimension that is no number",
     Kurve("", Segment("<gml:posList srsDimension=\"zwei\">0 0 1 0</gml:posList>")), Linienmitglied, false},
    {"a negative count", Kurve("", Segment("<gml:posList srsDimension=\"2\" count=\"-1\">0 0 1 0</gml:posList>")),
     Linienmitglied, false},
    {"a count that fits", Kurve("", Segment("<gml:posList srsDimension=\"2\" count=\"2\">0 0 1 0</gml:posList>")),
     Linienmitglied},
    {"a pos of one number", "<gml:Point><gml:pos>1</gml:pos></gml:Point>", Punktmitglied, false},

    // Empty elements.
    {"an empty point", "<gml:Point/>", Punktmitglied, false},
    {"an empty pos", "<gml:Point><gml:pos/></gml:Point>", Punktmitglied, false},
    {"a pos of blanks", "<gml:Point><gml:pos>  </gml:pos></gml:Point>", Punktmitglied, false},
    {"an empty posList", Kurve("", Segment("<gml:posList/>")), Linienmitglied, false},
    {"an empty segment", Kurve("", Segment("")), Linienmitglied, false},
    {"empty segments", Kurve("", ""), Linienmitglied, false},
    {"an empty curve", "<gml:Curve/>", Linienmitglied, false},
    {"an empty line string", "<gml:LineString/>", Linienmitglied, false},
    {"an empty multi-curve", "<gml:MultiCurve/>", Linienmitglied, false},
    {"a multi-curve of an empty member", "<gml:MultiCurve><gml:curveMember/></gml:MultiCurve>", Linienmitglied,
     false},
    {"a multi-curve of a member by reference",
     "<gml:MultiCurve><gml:curveMember xlink:href=\"#c#\"/></gml:MultiCurve>", Linienmitglied, false},
};

// The ways a geometry value read in place can take.
enum class Weg {
    // The yardstick: the results of the other two ways are compared with those of this one.
    objekte,     // through the geometry objects
    dom,         // straight from its elements, read from the member's DOM
    aufzeichnung // straight from its elements, read from the member's recording where it can be
};

// Loads the same document by different ways and compares everything a load leaves behind. Lade
// sets the switches for one way, runs the load and turns the outcome into strings and counts.
// VergleicheWege calls it for the three ways, without threads and with four. The switches and
// counters are reached through static calls and are shared by all loads, so Lade sets the switches
// anew each time and measures the counters as differences.
class GmlDirektAbleitungTest : public VerdilTest::Leserfixture {
protected:
    // Everything is held as text or numbers, with no pointer into the dataset, so a result can
    // still be compared after its dataset has been released and the next one loaded.
    struct Ergebnis {
        std::vector<std::string> abzug, geometrie, meldungen;
        std::map<std::string, int> statistik;
        unsigned direkt = 0, ausAufzeichnung = 0; // values derived straight, from the recording
    };

    // Puts all the switches back on, so that a test that ended early or turned the pre-scan off
    // does not affect the next one. The base class cleans up last.
    void TearDown() override
    {
        XMLAdapterZugriff::DirektAbleiten(true);
        XMLAdapterZugriff::GeometrieAusAufzeichnung(true);
        P::Vorabscannen(true);
        VerdilTest::Leserfixture::TearDown();
    }

    // Loads with a DOM of the whole document instead of the SAX reader.
    bool m_bDom = false;

    // This hides the Lade of the base class, which is why the call inside names Leserfixture. An
    // exception during the load does not leave this method; it becomes one of the messages.
    Ergebnis Lade(std::string const& mitglieder, Weg weg, unsigned threads = 0)
    {
        // The two switches together express the way: both off for the objects, the first alone for
        // the DOM, both on for the recording. With the second on, a value that the recording
        // cannot serve may still be derived from the DOM.
        XMLAdapterZugriff::DirektAbleiten(weg != Weg::objekte);
        XMLAdapterZugriff::GeometrieAusAufzeichnung(weg == Weg::aufzeichnung);
        // The counters keep running across loads, so their state is noted before the load and
        // subtracted after it.
        unsigned const direktVorher = XMLAdapterZugriff::DirektAbgeleitet();
        unsigned const aufgezeichnetVorher = XMLAdapterZugriff::AusAufzeichnungAbgeleitet();
        // The listener still holds the messages of the previous load, which would otherwise count
        // as part of this one.
        hoerer->meldungen.clear();
        Testhilfe::Belegung<unsigned> faeden(Umgebung::m_nNumThreads, threads);
        Leser(VerdilTest::UmlDokument(19, "<schema_identifiers>VIAKAT 2.019</schema_identifiers>", mitglieder));
        P::Fadenweise(*m_Leser, threads != 0);
        // Has to be set on the reader that was just set up, before the load starts.
        if (m_bDom)
            P::Parsemethode(*m_Leser, false);
        Datenbestand* bestand = nullptr;
        Ergebnis r;
        try {
            bestand = Leserfixture::Lade();
        } catch (Ausnahme const& a) {
            // Recorded as text, so that a load that throws in one way has to throw with the same
            // message in the others. The dataset pointer stays null in this case.
            r.meldungen.push_back("thrown: " + VerdilTest::Txt(a.GibMeldungstext()));
        }
        // Switched back on directly after the load, also when it threw, since the exception has
        // been caught by then.
        XMLAdapterZugriff::DirektAbleiten(true);
        XMLAdapterZugriff::GeometrieAusAufzeichnung(true);
        r.direkt = XMLAdapterZugriff::DirektAbgeleitet() - direktVorher;
        r.ausAufzeichnung = XMLAdapterZugriff::AusAufzeichnungAbgeleitet() - aufgezeichnetVorher;
        // The counts per type are taken from the reader whether or not there is a dataset, so
        // failed loads can be compared by them too.
        for (auto const& [name, eintrag] : P::Statistik(*m_Leser))
            r.statistik[name.AlsString()] = eintrag.second;
        // The log's time stamps aside.
        static std::regex const zeit("[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:]{8}");
        // Messages that carry a time would differ from load to load, so each time stamp is
        // replaced by a plain T before they are stored. The pattern is compiled once, on first
        // use.
        for (auto const& m : hoerer->meldungen)
            r.meldungen.push_back(std::regex_replace(m.text, zeit, "T"));
        // Without a dataset the dump and the geometries stay empty. VergleicheWege notices this by
        // the empty dump.
        if (bestand == nullptr)
            return r;
        // The dump leaves out the numbers, so that two loads of the same document can be compared
        // as text.
        r.abzug = VerdilTest::BestandsabzugOhneNummern(bestand);
        Halter<Datenbestand::FachobjektEnumerator> e(bestand->GibEnumerator(nullptr));
        for (; !e->IstBeendet(); e->Weiter()) {
            Fachobjekt* o = e->GibObjekt<Fachobjekt*>();
            // The three properties are those that the member builders above fill. A property with
            // another name would need an entry here for its geometry to be compared.
            for (char const* name : {"dargestellt_von_Punkt", "Liniengeometrie", "dargestellt_von_Flaeche"}) {
                unsigned int index = 0;
                // An object type has at most some of the three properties, so the type is asked
                // first and the value fetched only if the property exists.
                if (o->GibObjektart()->FindeEigenschaft(Text(name), index) == nullptr)
                    continue;
                AnyType const* wert = o->Gib(Text(name));
                if (wert == nullptr || wert->IstUnbelegt() || wert->GibTyp() != typ_geometrie)
                    continue;
                Geometrie const* g = wert->Gib<Geometrie*>();
                // One line for each geometry: the object's identifier, the WKT, the horizontal and
                // the height system, the number of points, and v or - for whether it is connected.
                // The identifier comes first, followed by a blank, which the identifier test uses
                // to split the line.
                r.geometrie.push_back(o->GibObjektId().AlsString() + " " + VerdilTest::Txt(g->GibWKT()) + " " +
                                      std::to_string(g->GibKoordRefSys()) + "/" +
                                      std::to_string(g->GibHoehensystem()) + " " +
                                      std::to_string(g->GibAnzahlPunkte()) + (g->IstVerbunden() ? " v" : " -"));
            }
        }
        // Sorted so that the order in which the dataset lists its objects does not matter. As the
        // identifier leads each line, p0 comes before v1.
        std::sort(r.geometrie.begin(), r.geometrie.end());
        // Everything needed has been copied into r, so the dataset can go before the next load.
        m_Bestand.reset();
        return r;
    }

    // The document loaded each way, without threads and with four (whose
    // messages come in any order), gives what the way through the objects
    // gives; the values the direct ways derived, each, straight and from the
    // recording.
    struct Abgeleitet {
        // dom counts the values derived straight in the DOM way, direkt those derived straight
        // with the recording switched on, and ausAufzeichnung the part of these that came from the
        // recording. The last can be smaller than direkt, when a value needed its DOM.
        unsigned dom, direkt, ausAufzeichnung;
    };
    // If mitObjekten is given, it receives the result of the way through the objects from the load
    // without threads, so the caller can check what was derived at all.
    Abgeleitet VergleicheWege(std::string const& mitglieder, Ergebnis* mitObjekten = nullptr)
    {
        Abgeleitet a{};
        // Zero has to come first: that round fills in the counts that the round with four threads
        // is compared with.
        for (unsigned threads : {0u, 4u}) {
            SCOPED_TRACE(threads);
            Ergebnis objekte = Lade(mitglieder, Weg::objekte, threads);
            Ergebnis dom = Lade(mitglieder, Weg::dom, threads);
            Ergebnis aufgezeichnet = Lade(mitglieder, Weg::aufzeichnung, threads);
            // A load that failed in all three ways would give three equal, empty results. This
            // check keeps such a case from passing unnoticed.
            EXPECT_FALSE(objekte.abzug.empty());
            // Shows that the switch takes effect; otherwise the comparison could be of the direct
            // way with itself.
            EXPECT_EQ(objekte.direkt, 0u);
            EXPECT_EQ(dom.ausAufzeichnung, 0u);
            // With threads the messages are compared as a sorted set of lines, duplicates
            // included. Without threads their order has to agree as well.
            if (threads != 0)
                for (Ergebnis* r : {&objekte, &dom, &aufgezeichnet})
                    std::sort(r->meldungen.begin(), r->meldungen.end());
            for (Ergebnis const* r : {&dom, &aufgezeichnet}) {
                // The trace names the way that differs, since both run through the same four
                // comparisons.
                SCOPED_TRACE(r == &dom ? "from the DOM" : "from the recording");
                EXPECT_EQ(r->abzug, objekte.abzug);
                EXPECT_EQ(r->geometrie, objekte.geometrie);
                EXPECT_EQ(r->statistik, objekte.statistik);
                EXPECT_EQ(r->meldungen, objekte.meldungen);
            }
            if (threads == 0) {
                // The counts are kept from the round without threads and returned at the end.
                a = Abgeleitet{dom.direkt, aufgezeichnet.direkt, aufgezeichnet.ausAufzeichnung};
                if (mitObjekten != nullptr)
                    *mitObjekten = objekte;
            } else {
                // Workers take the same ways.
                EXPECT_EQ(dom.direkt, a.dom);
                // A form must not be derived straight in one round and through the objects in the
                // other, so the counts have to agree exactly and not just the results.
                EXPECT_EQ(aufgezeichnet.direkt, a.direkt);
                EXPECT_EQ(aufgezeichnet.ausAufzeichnung, a.ausAufzeichnung);
            }
        }
        return a;
    }
};

TEST_F(GmlDirektAbleitungTest, GivesWhatTheGeometryObjectsGive)
{
    for (Form const& f : kFormen) {
        SCOPED_TRACE(f.was);
        std::string mitglieder;
        // Two members of the same form are loaded, so an outcome that holds for the first value
        // only would show in the counts.
        for (int i = 0; i < 2; ++i) {
            std::string m = f.mitglied;
            // Each # becomes the member's number, so "pp#" turns into pp0 and pp1 and the
            // identifiers stay unique in the document. The search can start from the front each
            // time, as the digits put in contain no #.
            for (std::size_t stelle = m.find('#'); stelle != std::string::npos; stelle = m.find('#'))
                m.replace(stelle, 1, std::to_string(i));
            mitglieder += f.baue(i, m);
        }
        Ergebnis objekte;
        Abgeleitet const a = VergleicheWege(mitglieder, &objekte);
        // Either both members have a geometry or neither has. For forms that must fail, equal
        // results alone would not show that nothing was derived.
        EXPECT_EQ(objekte.geometrie.size(), f.abgeleitet ? 2u : 0u);
        // The forms the direct way takes it takes from the recording, but
        // where only the DOM can tell.
        EXPECT_EQ(a.dom, f.direkt ? 2u : 0u);
        // Switching the recording on must not change how many values are derived straight, only
        // what they are read from.
        EXPECT_EQ(a.direkt, a.dom);
        // For a form marked nurDom this is zero while the count above is still two: the values are
        // derived straight, but from the DOM.
        EXPECT_EQ(a.ausAufzeichnung, f.direkt && !f.nurDom ? 2u : 0u);
    }
}

} // namespace

namespace {

// Documents whose identified geometry the fill reads the objects' way, or not
// at all, so that an object the scan left unmade must appear after all.
TEST_F(GmlDirektAbleitungTest, GeometryObjectsLeftUnmadeAppearWhereTheyAreNeeded)
{
    // The identifiers are fixed here instead of numbered, because the cases depend on the same
    // identifier being named or given more than once.
    std::string const punkt0 = "<gml:Point gml:id=\"pp0\" srsName=\"EPSG:25832\"><gml:pos>1 2</gml:pos></gml:Point>";
    std::string const kurve0 = Kurve(" gml:id=\"c0\"", Segment("<gml:posList>0 0 1 0 1 1</gml:posList>"));
    struct Fall {
        char const* was;
        std::string mitglieder;
    } const faelle[] = {
        {"a point another member names",
         Punktmitglied(0, punkt0) +
             "<gml:featureMember><allgemeines_Punktobjekt gml:id=\"v1\"><dargestellt_von_Punkt "
             "xlink:href=\"#pp0\"/></allgemeines_Punktobjekt></gml:featureMember>\n"},
        {"a point in a property the type does not know",
         "<gml:featureMember><allgemeines_Punktobjekt gml:id=\"p0\"><Gibtsnicht>" + punkt0 +
             "</Gibtsnicht></allgemeines_Punktobjekt></gml:featureMember>\n"},
        {"a point identifier given twice",
         Punktmitglied(0, punkt0) + Punktmitglied(1, punkt0)},
        {"a curve identifier a member gives too",
         Linienmitglied(0, kurve0) +
             "<gml:featureMember><allgemeines_Punktobjekt gml:id=\"c0\"><dargestellt_von_Punkt>"
             "<gml:Point><gml:pos>1 2</gml:pos></gml:Point></dargestellt_von_Punkt></allgemeines_Punktobjekt>"
             "</gml:featureMember>\n"},
        {"a curve the member reads twice", Linienmitglied(0, kurve0 + kurve0)},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.was);
        // The comparison with the way through the objects is the actual test. The dumps have to be
        // equal, so an object that is absent in one of the direct ways fails here.
        Abgeleitet const a = VergleicheWege(f.mitglieder);
        // No fixed number is demanded for these cases, only that each value derived straight in
        // the DOM way also comes from the recording when that is switched on.
        EXPECT_EQ(a.ausAufzeichnung, a.dom);
    }
}

} // namespace

namespace {

// An identifier counts by its namespace, whatever prefix the document binds
// it to where it is written: the scan enters it as the fill reads it, so that
// a reference to it resolves, the pre-scan on or off, in a DOM or a SAX load.
TEST_F(GmlDirektAbleitungTest, IdentifiersOfGmlBoundToAPrefixOfTheirOwnAreFound)
{
    // This member has no coordinates of its own, so its geometry can come only from resolving the
    // reference to pp0.
    std::string const verweis = "<gml:featureMember><allgemeines_Punktobjekt gml:id=\"v1\"><dargestellt_von_Punkt "
                                "xlink:href=\"#pp0\"/></allgemeines_Punktobjekt></gml:featureMember>\n";
    // The cases vary where the identifier is bound: on the point, with the namespace of GML 3.2 or
    // 3.1, and on the member itself. In one case the reference comes before the point, so it
    // cannot be resolved at the moment it is read.
    struct Fall {
        char const* was;
        std::string mitglieder;
    } const faelle[] = {
        {"a point of GML 3.2 bound to another prefix",
         Punktmitglied(0, "<g:Point xmlns:g=\"http://www.opengis.net/gml/3.2\" g:id=\"pp0\" srsName=\"EPSG:25832\">"
                          "<g:pos>1 2</g:pos></g:Point>") +
             verweis},
        {"a point with an identifier of GML 3.1",
         Punktmitglied(0, "<gml:Point xmlns:g1=\"http://www.opengis.net/gml\" g1:id=\"pp0\" srsName=\"EPSG:25832\">"
                          "<gml:pos>1 2</gml:pos></gml:Point>") +
             verweis},
        {"a point referred to before it comes",
         verweis + Punktmitglied(0, "<g:Point xmlns:g=\"http://www.opengis.net/gml/3.2\" g:id=\"pp0\">"
                                    "<g:pos>1 2</g:pos></g:Point>")},
        {"a member identified by GML bound to another prefix",
         "<gml:featureMember><allgemeines_Punktobjekt xmlns:g=\"http://www.opengis.net/gml/3.2\" g:id=\"p0\">"
         "<dargestellt_von_Punkt><gml:Point gml:id=\"pp0\"><gml:pos>1 2</gml:pos></gml:Point>"
         "</dargestellt_von_Punkt></allgemeines_Punktobjekt></gml:featureMember>\n" +
             verweis},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.was);
        // Document reading, pre-scan and threads are combined freely, which makes eight loads for
        // each case. An identifier missed in just one combination is named by the trace.
        for (bool dom : {false, true}) {
            m_bDom = dom;
            for (bool vorab : {true, false}) {
                // This switch is not reset by Lade. It stays as set here until the next round or
                // until TearDown turns it on again.
                P::Vorabscannen(vorab);
                for (unsigned threads : {0u, 4u}) {
                    SCOPED_TRACE(std::string(dom ? "DOM" : "SAX") + (vorab ? ", pre-scan" : ", no pre-scan") +
                                 ", threads " + std::to_string(threads));
                    Ergebnis r = Lade(f.mitglieder, Weg::aufzeichnung, threads);
                    // A message containing "#pp0" would mean that the reference was reported, so
                    // none of them may contain it. Other messages are allowed.
                    for (std::string const& m : r.meldungen)
                        EXPECT_EQ(m.find("#pp0"), std::string::npos) << m;
                    // Both members, once each, and the point's geometry in both.
                    EXPECT_EQ(r.statistik["allgemeines_Punktobjekt"], 2);
                    // Fatal, because the lines below access both entries.
                    ASSERT_EQ(r.geometrie.size(), 2u);
                    // The lines are sorted, so the member p0 that holds the point comes first and
                    // v1, which refers to it, second, whatever their order in the document.
                    EXPECT_EQ(r.geometrie[0].substr(0, 3), "p0 ");
                    EXPECT_EQ(r.geometrie[1].substr(0, 3), "v1 ");
                    // Behind the three characters of identifier and blank, the lines hold WKT,
                    // systems, number of points and connection, so the geometry found by reference
                    // has to agree with the original in all of these.
                    EXPECT_EQ(r.geometrie[0].substr(3), r.geometrie[1].substr(3));
                }
            }
        }
    }
    m_bDom = false;
}

} // namespace

namespace {

// Whether a value holds a reference is asked of every element inside it, at
// any depth.
TEST_F(GmlDirektAbleitungTest, DeeplyNestedContentIsReadAlike)
{
    std::string tief;
    // Deep enough that a walk calling itself once for each level would need 2000 nested calls.
    constexpr int kEbenen = 2000;
    // Each level takes seven characters, three for the opening tag and four for the closing one,
    // so the text grows without being moved.
    tief.reserve(7 * kEbenen + 100);
    for (int i = 0; i < kEbenen; ++i)
        tief += "<a>";
    for (int i = 0; i < kEbenen; ++i)
        tief += "</a>";
    Ergebnis objekte;
    // The nested elements stand inside the point, behind its pos. They contain no reference and no
    // geometry, so they must not stop the point from being read.
    Abgeleitet const a = VergleicheWege(
        Punktmitglied(0, "<gml:Point srsName=\"EPSG:25832\"><gml:pos>1 2</gml:pos>" + tief + "</gml:Point>"), &objekte);
    EXPECT_EQ(objekte.geometrie.size(), 1u);
    // The point is still derived straight from its elements, and below from the recording, so the
    // depth does not push the value back to the way through the objects.
    EXPECT_EQ(a.dom, 1u);
    EXPECT_EQ(a.ausAufzeichnung, 1u);
}

} // namespace
