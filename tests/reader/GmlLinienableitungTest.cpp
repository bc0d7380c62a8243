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
#include "reader/XMLAdapterPruefer.h"
#include "reader/Ladearten.h"
#include "reader/XMLEingabeKonverterPruefer.h"
#include "support/Bestandsabzug.h"
#include "support/Txt.h"
#include "support/UmgebungTestbasis.h"
#include "Umgebung.h"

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
    std::vector<std::string> ecken;
    for (int p = 0; p < 8; ++p)
        ecken.push_back(std::to_string(500000 + 3 * p) + " " + std::to_string(5700000 + p) + " " +
                        std::to_string(100 + p));
    return ecken;
}

std::string PosList(std::vector<std::string> const& ecken, std::size_t von, std::size_t bis)
{
    std::string text = "<gml:posList srsDimension=\"3\">";
    for (std::size_t i = von; i < bis; ++i)
        text += (i > von ? " " : "") + ecken[i];
    return text + "</gml:posList>";
}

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

std::string Mitglied(std::string const& segmente)
{
    return "<gml:featureMember><Strassenelement gml:id=\"s1\"><Liniengeometrie><gml:Curve gml:id=\"c1\" "
           "srsName=\"EPSG:25832\"><gml:segments>" +
           segmente + "</gml:segments></gml:Curve></Liniengeometrie></Strassenelement></gml:featureMember>\n";
}

class GmlLinienableitungTest : public VerdilTest::Leserfixture {
protected:
    // The WKT of the member's derived line.
    std::string Linie(std::string const& mitglieder, Lauf const& l)
    {
        Testhilfe::Belegung<unsigned> threads(Umgebung::m_nNumThreads, l.threads);
        Leser(VerdilTest::UmlDokument(19, "<schema_identifiers>VIAKAT 2.019</schema_identifiers>", mitglieder));
        P::Fadenweise(*m_Leser, l.threads != 0);
        if (l.amEnde)
            m_Leser->Transformiere(krs_ETRS89_UTM32);
        Datenbestand* bestand = Lade();
        if (bestand == nullptr)
            return "no dataset";
        Fachobjekt* element = bestand->Suche(Text("s1"));
        if (element == nullptr)
            return "no member";
        AnyType const* wert = element->Gib(Text("Liniengeometrie"));
        if (wert == nullptr || wert->IstUnbelegt() || wert->GibTyp() != typ_geometrie)
            return "no geometry";
        std::string const wkt = VerdilTest::Txt(wert->Gib<Geometrie*>()->GibWKT());
        m_Bestand.reset();
        return wkt;
    }
};

TEST_F(GmlLinienableitungTest, EveryPositionOnceInDocumentOrder)
{
    std::vector<std::string> const e = Ecken();
    std::string erwartet = "LINESTRING (";
    for (std::size_t i = 0; i < e.size(); ++i)
        erwartet += (i ? "," : "") + e[i];
    erwartet += ")";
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
    for (Fall const& f : faelle)
        for (Lauf const& l : kLaeufe) {
            SCOPED_TRACE(std::string(f.was) + ", " + l.was);
            EXPECT_EQ(Linie(Mitglied(f.segmente), l), erwartet);
        }
}

// ------------------------------------------------------------ straight from the elements

std::string Punktmitglied(int i, std::string const& punkt)
{
    return "<gml:featureMember><allgemeines_Punktobjekt gml:id=\"p" + std::to_string(i) +
           "\"><dargestellt_von_Punkt>" + punkt + "</dargestellt_von_Punkt></allgemeines_Punktobjekt>"
           "</gml:featureMember>\n";
}

std::string Linienmitglied(int i, std::string const& kurve)
{
    return "<gml:featureMember><Strassenelement gml:id=\"s" + std::to_string(i) + "\"><Liniengeometrie>" +
           kurve + "</Liniengeometrie></Strassenelement></gml:featureMember>\n";
}

std::string Flaechenmitglied(int i, std::string const& flaeche)
{
    return "<gml:featureMember><allgemeines_Flaechenobjekt gml:id=\"f" + std::to_string(i) +
           "\"><dargestellt_von_Flaeche>" + flaeche + "</dargestellt_von_Flaeche></allgemeines_Flaechenobjekt>"
           "</gml:featureMember>\n";
}

std::string Kurve(std::string const& attribute, std::string const& segmente)
{
    return "<gml:Curve" + attribute + "><gml:segments>" + segmente + "</gml:segments></gml:Curve>";
}

struct Form {
    char const* was;
    std::string mitglied; // with i as its number
    std::string (*baue)(int, std::string const&);
    bool abgeleitet = true; // each member gets its geometry
    bool direkt = false;    // each member's geometry is derived straight from its elements
};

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
};

class GmlDirektAbleitungTest : public VerdilTest::Leserfixture {
protected:
    struct Ergebnis {
        std::vector<std::string> abzug, geometrie, meldungen;
        std::map<std::string, int> statistik;
    };

    Ergebnis Lade(std::string const& mitglieder, bool direkt)
    {
        XMLAdapterPruefer::DirektAbleiten(direkt);
        hoerer->meldungen.clear();
        Leser(VerdilTest::UmlDokument(19, "<schema_identifiers>VIAKAT 2.019</schema_identifiers>", mitglieder));
        Datenbestand* bestand = nullptr;
        Ergebnis r;
        try {
            bestand = Leserfixture::Lade();
        } catch (Ausnahme const& a) {
            r.meldungen.push_back("thrown: " + VerdilTest::Txt(a.GibMeldungstext()));
        }
        XMLAdapterPruefer::DirektAbleiten(true);
        for (auto const& [name, eintrag] : P::Statistik(*m_Leser))
            r.statistik[name.AlsString()] = eintrag.second;
        // The log's time stamps aside.
        static std::regex const zeit("[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:]{8}");
        for (auto const& m : hoerer->meldungen)
            r.meldungen.push_back(std::regex_replace(m.text, zeit, "T"));
        if (bestand == nullptr)
            return r;
        r.abzug = VerdilTest::BestandsabzugOhneNummern(bestand);
        Halter<Datenbestand::FachobjektEnumerator> e(bestand->GibEnumerator(nullptr));
        for (; !e->IstBeendet(); e->Weiter()) {
            Fachobjekt* o = e->GibObjekt<Fachobjekt*>();
            for (char const* name : {"dargestellt_von_Punkt", "Liniengeometrie", "dargestellt_von_Flaeche"}) {
                unsigned int index = 0;
                if (o->GibObjektart()->FindeEigenschaft(Text(name), index) == nullptr)
                    continue;
                AnyType const* wert = o->Gib(Text(name));
                if (wert == nullptr || wert->IstUnbelegt() || wert->GibTyp() != typ_geometrie)
                    continue;
                Geometrie const* g = wert->Gib<Geometrie*>();
                r.geometrie.push_back(o->GibObjektId().AlsString() + " " + VerdilTest::Txt(g->GibWKT()) + " " +
                                      std::to_string(g->GibKoordRefSys()) + "/" +
                                      std::to_string(g->GibHoehensystem()) + " " +
                                      std::to_string(g->GibAnzahlPunkte()) + (g->IstVerbunden() ? " v" : " -"));
            }
        }
        std::sort(r.geometrie.begin(), r.geometrie.end());
        m_Bestand.reset();
        return r;
    }
};

TEST_F(GmlDirektAbleitungTest, GivesWhatTheGeometryObjectsGive)
{
    for (Form const& f : kFormen) {
        SCOPED_TRACE(f.was);
        std::string mitglieder;
        for (int i = 0; i < 2; ++i) {
            std::string m = f.mitglied;
            for (std::size_t stelle = m.find('#'); stelle != std::string::npos; stelle = m.find('#'))
                m.replace(stelle, 1, std::to_string(i));
            mitglieder += f.baue(i, m);
        }
        Ergebnis const objekte = Lade(mitglieder, false);
        unsigned const vorher = XMLAdapterPruefer::DirektAbgeleitet();
        Ergebnis const direkt = Lade(mitglieder, true);
        EXPECT_EQ(XMLAdapterPruefer::DirektAbgeleitet() - vorher, f.direkt ? 2u : 0u);
        EXPECT_FALSE(objekte.abzug.empty());
        EXPECT_EQ(objekte.geometrie.size(), f.abgeleitet ? 2u : 0u);
        EXPECT_EQ(direkt.abzug, objekte.abzug);
        EXPECT_EQ(direkt.geometrie, objekte.geometrie);
        EXPECT_EQ(direkt.statistik, objekte.statistik);
        EXPECT_EQ(direkt.meldungen, objekte.meldungen);
    }
}

} // namespace

namespace {

// Documents whose identified geometry the fill reads the objects' way, or not
// at all, so that an object the scan left unmade must appear after all.
TEST_F(GmlDirektAbleitungTest, GeometryObjectsLeftUnmadeAppearWhereTheyAreNeeded)
{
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
        Ergebnis const objekte = Lade(f.mitglieder, false);
        Ergebnis const direkt = Lade(f.mitglieder, true);
        EXPECT_FALSE(objekte.abzug.empty());
        EXPECT_EQ(direkt.abzug, objekte.abzug);
        EXPECT_EQ(direkt.geometrie, objekte.geometrie);
        EXPECT_EQ(direkt.statistik, objekte.statistik);
        EXPECT_EQ(direkt.meldungen, objekte.meldungen);
    }
}

} // namespace
