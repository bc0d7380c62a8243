// The reference-system objects a load makes for the positions of GML
// geometry: one per pair of horizontal and height system in the reader's key
// dataset, whatever the number of positions, and the derived geometry still
// carries the systems of its srsName.

#include "AnyType.h"
#include "AufzaehlungenKoordRefSys.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "GeoLinie.h"
#include "Geometrie.h"
#include "Objektart.h"
#include "reader/Ladearten.h"
#include "reader/XMLEingabeKonverterPruefer.h"
#include "support/Bestandsabzug.h"
#include "support/UmgebungTestbasis.h"
#include "Umgebung.h"
#include "Version.h"
#include "support/XMLAdapterZugriff.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace Verdil;
using VerdilTest::Halter;

namespace {

using VerdilTest::kLaeufe;
using VerdilTest::Lauf;

class GmlBezugsobjekteTest : public VerdilTest::Leserfixture {
protected:
    // The dataset stays with the fixture.
    Datenbestand* LadeWie(std::string const& dokument, Lauf const& l)
    {
        Testhilfe::Belegung<unsigned> threads(Umgebung::m_nNumThreads, l.threads);
        Leser(dokument);
        P::Fadenweise(*m_Leser, l.threads != 0);
        if (l.amEnde)
            m_Leser->Transformiere(krs_ETRS89_UTM32);
        return Lade();
    }

    // Objects of the dataset by type name.
    static std::map<std::string, unsigned> Arten(Datenbestand const& bestand)
    {
        std::map<std::string, unsigned> arten;
        Halter<Datenbestand::FachobjektEnumerator> e(bestand.GibEnumerator(nullptr));
        for (; !e->IstBeendet(); e->Weiter())
            ++arten[e->GibObjekt<Fachobjekt*>()->GibObjektartname().AlsString()];
        return arten;
    }
};

struct Linienfall {
    char const* srsName;
    eKoordRefSys horizontal, hoehe;
};

Linienfall const kFaelle[] = {
    {"EPSG:25832", krs_ETRS89_UTM32, krs_undefiniert},
    {"urn:adv:crs:ETRS89_UTM32*DE_DHHN92_NH", krs_ETRS89_UTM32, krs_DHHN92_NH},
};

// A line member whose curve carries the systems of the case; with an
// identifier on the curve or without one.
std::string Linie(int i, Linienfall const& f, bool mitId)
{
    std::string text = "<gml:featureMember><Strassenelement gml:id=\"s" + std::to_string(i) +
                       "\"><Liniengeometrie><gml:Curve" +
                       (mitId ? " gml:id=\"c" + std::to_string(i) + "\"" : std::string()) + " srsName=\"" +
                       f.srsName + "\"><gml:segments><gml:LineStringSegment><gml:posList srsDimension=\"3\">";
    for (int p = 0; p < 8; ++p)
        text += (p ? " " : "") + std::to_string(500000 + i * 10 + p) + " " + std::to_string(5700000 + p) +
                ".25 100.5";
    return text + "</gml:posList></gml:LineStringSegment></gml:segments></gml:Curve></Liniengeometrie>"
                  "</Strassenelement></gml:featureMember>\n";
}

std::string Punkt(int i, bool mitId)
{
    return "<gml:featureMember><allgemeines_Punktobjekt gml:id=\"p" + std::to_string(i) +
           "\"><dargestellt_von_Punkt><gml:Point" + (mitId ? " gml:id=\"pp" + std::to_string(i) + "\"" : "") +
           " srsName=\"EPSG:25832\"><gml:pos>" + std::to_string(600000 + i) +
           ".5 5800000 12.5</gml:pos></gml:Point></dargestellt_von_Punkt></allgemeines_Punktobjekt>"
           "</gml:featureMember>\n";
}

// Member s98, whose curve c98 runs to the point the identifier names.
std::string LinieZuPunkt(char const* punkt)
{
    return std::string("<gml:featureMember><Strassenelement gml:id=\"s98\"><Liniengeometrie><gml:Curve "
                       "gml:id=\"c98\" srsName=\"EPSG:25832\"><gml:segments><gml:LineStringSegment>"
                       "<gml:pos>500000 5700000 1</gml:pos><gml:pointProperty xlink:href=\"#") +
           punkt +
           "\"/></gml:LineStringSegment></gml:segments></gml:Curve></Liniengeometrie></Strassenelement>"
           "</gml:featureMember>\n";
}

std::string Dokument2019(std::string const& mitglieder)
{
    return VerdilTest::UmlDokument(19, "<schema_identifiers>VIAKAT 2.019</schema_identifiers>", mitglieder);
}

TEST_F(GmlBezugsobjekteTest, ManyPositionsShareOneReferenceSystemObjectPerPairOfSystems)
{
    int const linien = 12;
    std::string mitglieder;
    for (int i = 0; i < linien; ++i)
        mitglieder += Linie(i, kFaelle[i % 2], true);
    Leser(Dokument2019(mitglieder));
    Datenbestand* bestand = Lade();
    ASSERT_NE(bestand, nullptr);

    // The key dataset: two composed objects, and one key object each for the
    // horizontal and the height system.
    XMLAdapter* adapter = P::Adapter(*m_Leser);
    ASSERT_NE(adapter, nullptr);
    Datenbestand* schluessel = XMLAdapterZugriff::Schluesselbestand(*adapter);
    ASSERT_NE(schluessel, nullptr);
    EXPECT_EQ(Arten(*schluessel), (std::map<std::string, unsigned>{{"Koordinatenreferenzsystem", 2},
                                                                    {"Koordinatenreferenzsystem_2D", 1},
                                                                    {"Koordinatenreferenzsystem_Hoehe", 1}}));

    // The loaded dataset holds the members only, each with its line in the
    // systems its srsName named.
    EXPECT_EQ(bestand->GibAnzahl(), static_cast<unsigned>(linien));
    for (int i = 0; i < linien; ++i) {
        SCOPED_TRACE(i);
        Linienfall const& f = kFaelle[i % 2];
        Fachobjekt* element = bestand->Suche(Text(("s" + std::to_string(i)).c_str()));
        ASSERT_NE(element, nullptr);
        AnyType const* wert = element->Gib(Text("Liniengeometrie"));
        ASSERT_TRUE(wert != nullptr && !wert->IstUnbelegt() && wert->GibTyp() == typ_geometrie);
        Geometrie const* linie = wert->Gib<Geometrie*>();
        ASSERT_NE(linie, nullptr);
        EXPECT_GE(linie->GibAnzahlPunkte(), 8u);
        EXPECT_EQ(linie->GibKoordRefSys(), f.horizontal);
        EXPECT_EQ(linie->GibHoehensystem(), f.hoehe);
    }
}

// The geometry objects of a value go while the load runs, the points of one
// that a later element may name stay until the repair: either way the loaded
// dataset is the one the repair at the end gives (a transformation into the
// system the document already has keeps everything until then), with threads
// or without.
TEST_F(GmlBezugsobjekteTest, GeometryObjectsFreedEarlyGiveTheDatasetOfTheRepairAtTheEnd)
{
    std::string mitglieder;
    for (int i = 0; i < 8; ++i) {
        mitglieder += Linie(i, kFaelle[i % 2], i % 4 != 3);
        mitglieder += Punkt(i, i % 4 != 1);
    }
    // Later members take their geometry from earlier members' curve and
    // point, and a curve runs to an earlier member's point.
    mitglieder += "<gml:featureMember><Strassenelement gml:id=\"s99\"><Liniengeometrie xlink:href=\"#c0\"/>"
                  "</Strassenelement></gml:featureMember>\n"
                  "<gml:featureMember><allgemeines_Punktobjekt gml:id=\"p99\">"
                  "<dargestellt_von_Punkt xlink:href=\"#pp2\"/></allgemeines_Punktobjekt></gml:featureMember>\n" +
                  LinieZuPunkt("pp0");
    std::string const dokument = Dokument2019(mitglieder);
    Halter<Version> v2019(Version::Erzeuge(2, 19, 0));

    std::vector<std::string> erwartet;
    for (Lauf const& l : kLaeufe) {
        SCOPED_TRACE(l.was);
        Datenbestand* bestand = LadeWie(dokument, l);
        ASSERT_NE(bestand, nullptr);
        std::vector<std::string> const abzug = VerdilTest::BestandsabzugOhneNummern(bestand);
        if (l.amEnde) {
            erwartet = abzug;
            ASSERT_EQ(bestand->GibAnzahl(), 19u);
            struct Bezogen {
                char const* id;
                char const* eigenschaft;
                unsigned punkte;
            } const bezogene[] = {{"s99", "Liniengeometrie", 8}, {"p99", "dargestellt_von_Punkt", 1},
                                  {"s98", "Liniengeometrie", 2}};
            for (Bezogen const& b : bezogene) {
                SCOPED_TRACE(b.id);
                AnyType const* wert = bestand->Suche(Text(b.id))->Gib(Text(b.eigenschaft));
                ASSERT_EQ(wert->GibTyp(), typ_geometrie);
                EXPECT_GE(wert->Gib<Geometrie*>()->GibAnzahlPunkte(), b.punkte);
            }
        } else {
            EXPECT_EQ(abzug, erwartet);
        }
        m_Bestand.reset();
    }
}

// Every geometry carries an identifier, as GML 3.2 writes it. Only those that
// a reference of the document names, before or after them, from the same
// member or another, that the document gives twice, or that hold a reference
// themselves keep their objects until the repair; the others go while the load
// runs. Either way the dataset
// is the one the repair at the end gives, with threads or without.
TEST_F(GmlBezugsobjekteTest, IdentifiedGeometryNamedByNoReferenceIsFreedEarly)
{
    std::string mitglieder =
        // Names a curve and a point of members further on.
        "<gml:featureMember><Strassenelement gml:id=\"s90\"><Liniengeometrie xlink:href=\"#c5\"/>"
        "</Strassenelement></gml:featureMember>\n"
        "<gml:featureMember><allgemeines_Punktobjekt gml:id=\"p90\">"
        "<dargestellt_von_Punkt xlink:href=\"#pp6\"/></allgemeines_Punktobjekt></gml:featureMember>\n";
    for (int i = 0; i < 8; ++i) {
        mitglieder += Linie(i, kFaelle[i % 2], true);
        mitglieder += Punkt(i, true);
    }
    // Names a point of an earlier member from inside a curve of its own, and
    // gives a point identifier a second time.
    mitglieder += LinieZuPunkt("pp1") +
                  "<gml:featureMember><allgemeines_Punktobjekt gml:id=\"p97\"><dargestellt_von_Punkt>"
                  "<gml:Point gml:id=\"pp3\" srsName=\"EPSG:25832\"><gml:pos>600003.5 5800000 12.5</gml:pos>"
                  "</gml:Point></dargestellt_von_Punkt></allgemeines_Punktobjekt></gml:featureMember>\n";
    std::string const dokument = Dokument2019(mitglieder);
    Halter<Version> v2019(Version::Erzeuge(2, 19, 0));

    struct Kennung {
        char const* id;
        bool bleibt; // kept for the repair at the end
    } const kennungen[] = {{"c5", true},  {"pp6", true},  {"pp1", true},  {"pp3", true}, {"c98", true},
                           {"c0", false}, {"c7", false}, {"pp0", false}, {"pp7", false}};
    Datenbestand* amEnde = LadeWie(dokument, kLaeufe[0]);
    ASSERT_NE(amEnde, nullptr);
    EXPECT_EQ(amEnde->GibAnzahl(), 20u);
    std::vector<std::string> const erwartet = VerdilTest::BestandsabzugOhneNummern(amEnde);
    for (char const* id : {"s90", "p90", "s98"}) {
        Fachobjekt const* mitglied = amEnde->Suche(Text(id));
        ASSERT_NE(mitglied, nullptr) << id;
        AnyType const* wert = mitglied->Gib(Text(id[0] == 's' ? "Liniengeometrie" : "dargestellt_von_Punkt"));
        ASSERT_TRUE(wert != nullptr && !wert->IstUnbelegt()) << id;
        EXPECT_EQ(wert->GibTyp(), typ_geometrie) << id;
    }
    m_Bestand.reset();
    for (Lauf const& l : {kLaeufe[1], kLaeufe[2]}) {
        SCOPED_TRACE(l.was);
        ASSERT_NE(LadeWie(dokument, l), nullptr);
        EXPECT_EQ(VerdilTest::BestandsabzugOhneNummern(m_Bestand.get()), erwartet);
        XMLAdapter const& adapter = *P::Adapter(*m_Leser);
        for (Kennung const& k : kennungen)
            EXPECT_EQ(XMLAdapterZugriff::HatLokaleId(adapter, k.id), k.bleibt) << k.id;
        m_Bestand.reset();
    }
}

// Without threads the positions of a line become compact as they are read;
// the load's statistics count them as made all the same, so that both ways
// report the same objects per type and give the same dataset, a refused line
// included.
TEST_F(GmlBezugsobjekteTest, CompactReadPositionsCountLikePositionObjects)
{
    std::string mitglieder;
    for (int i = 0; i < 6; ++i) {
        mitglieder += Linie(i, kFaelle[i % 2], i % 3 != 2);
        mitglieder += Punkt(i, i % 2 == 0);
    }
    // A line of one position is refused after its positions were read.
    mitglieder += "<gml:featureMember><Strassenelement gml:id=\"s50\"><Liniengeometrie><gml:Curve "
                  "srsName=\"EPSG:25832\"><gml:segments><gml:LineStringSegment><gml:posList srsDimension=\"2\">"
                  "500000 5700000</gml:posList></gml:LineStringSegment></gml:segments></gml:Curve>"
                  "</Liniengeometrie></Strassenelement></gml:featureMember>\n";
    std::string const dokument = Dokument2019(mitglieder);
    std::vector<std::string> const arten = {"direct_position", "Punkt", "gerades_Linienelement", "Linie"};
    std::map<std::string, unsigned> gezaehlt[2];
    std::vector<std::string> abzug[2];
    for (unsigned threads : {0u, 4u}) {
        SCOPED_TRACE(threads);
        Testhilfe::Belegung<unsigned> belegt(Umgebung::m_nNumThreads, threads);
        Leser(dokument);
        P::Fadenweise(*m_Leser, threads != 0);
        Datenbestand* bestand = Lade();
        ASSERT_NE(bestand, nullptr);
        abzug[threads != 0] = VerdilTest::BestandsabzugOhneNummern(bestand);
        for (std::string const& art : arten)
            gezaehlt[threads != 0][art] = m_Leser->GibAnzahlObjekte(Text(art.c_str()));
        m_Bestand.reset();
    }
    // Eight positions and points per line, one per point member.
    EXPECT_EQ(gezaehlt[0]["direct_position"], 6u * 8u + 6u + 1u);
    EXPECT_EQ(gezaehlt[0]["gerades_Linienelement"], 6u * 7u);
    EXPECT_EQ(gezaehlt[0], gezaehlt[1]);
    EXPECT_EQ(abzug[0], abzug[1]);
}

} // namespace

