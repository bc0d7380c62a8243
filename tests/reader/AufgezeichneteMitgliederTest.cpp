// Members filled from their recording and members filled from their DOM give
// the same dataset, the same messages and the same diagnosis: every sample
// document and a document of the shapes a recording reads itself or hands on.

#include "Datenbestand.h"
#include "Umgebung.h"
#include "Version.h"
#include "reader/XMLEingabeKonverterPruefer.h"
#include "support/Bestandsabzug.h"
#include "support/Katalogpfade.h"
#include "support/XMLAdapterZugriff.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>

using namespace Verdil;
using VerdilTest::Halter;

namespace {

struct Ausbeute {
    std::vector<std::string> bestand;
    std::vector<std::string> meldungen;
    std::string ladefehler;
    // Geometry values derived straight from their elements, and of them from
    // the member's recording.
    unsigned direkt = 0, ausAufzeichnung = 0;
};

// Members of the sample catalogue's 2.019 version: plain values of every
// kind, values the recording hands on to the DOM way (attributes, elements
// inside, mixed content), geometry, identifiers, failures, and references by
// xlink:href to targets before, after, missing, elsewhere, by URN, with a
// declared class, and with what the recording hands on; values and key-table
// entries with attributes.
std::string const kAufzeichnungsformen = R"(
<gml:featureMember><allgemeines_Punktobjekt gml:id="p1"><dargestellt_von_Punkt><gml:Point gml:id="pp1" srsName="EPSG:25832" srsDimension="3"><gml:pos>500000.000 5700000.000 100.000</gml:pos></gml:Point></dargestellt_von_Punkt></allgemeines_Punktobjekt></gml:featureMember>
<gml:featureMember><Strassenelement gml:id="s1"><Laenge>12.25</Laenge><Liniengeometrie><gml:Curve gml:id="c1" srsName="EPSG:25832"><gml:segments><gml:LineStringSegment><gml:posList srsDimension="3">500000 5700000 100 500001.5 5700000.75 100.125 500003 5700001.5 100.25</gml:posList></gml:LineStringSegment></gml:segments></gml:Curve></Liniengeometrie></Strassenelement></gml:featureMember>
<gml:featureMember><Strassenelement gml:id="s2"><Laenge uom="m">7.5</Laenge></Strassenelement></gml:featureMember>
<gml:featureMember><Strassenelement gml:id="s3"><Laenge>1<!-- a comment -->2.5</Laenge></Strassenelement></gml:featureMember>
<gml:featureMember><Strassenelement gml:id="s4"><Laenge>1<x/>2</Laenge></Strassenelement></gml:featureMember>
<gml:featureMember><Strassenelement gml:id="s5"><Laenge/><Unbekannt>1</Unbekannt></Strassenelement></gml:featureMember>
<gml:featureMember><Strassenelement gml:id="s6"><Laenge>-0</Laenge><Laenge>  3.5  </Laenge></Strassenelement></gml:featureMember>
<gml:featureMember><Wertetest gml:id="w1"><Ganz100>5</Ganz100><Pflicht>Meisterei Nord &amp; S&#252;d &#8364;</Pflicht><Reell>2.5</Reell><Wahr>true</Wahr><Tag>2019-03-07</Tag><Kard>3</Kard><Kard>4</Kard><r xlink:href="#z1"/></Wertetest></gml:featureMember>
<gml:featureMember><Wertetest_Ziel gml:id="z1"><t>Ziel M&#252;nchen</t></Wertetest_Ziel></gml:featureMember>
<gml:featureMember><Wertetest gml:id="w2"><Ganz100>99999999999</Ganz100><Pflicht></Pflicht><Reell>abc</Reell><Wahr> 0 </Wahr><Tag>kein Tag</Tag><Kard>x</Kard><r>#z1</r></Wertetest></gml:featureMember>
<gml:featureMember><Wertetest gml:id="w1"><Ganz100>6</Ganz100></Wertetest></gml:featureMember>
<gml:featureMember><Wertetest><Ganz100>8</Ganz100><Pflicht>ohne Kennung</Pflicht></Wertetest></gml:featureMember>
<gml:featureMember xlink:title="huelle"><Wertetest gml:id="w3" srsDimension="2"><Pflicht>mit Huelle</Pflicht></Wertetest></gml:featureMember>
<gml:featureMember><Keine_Objektart gml:id="k1"><a>1</a></Keine_Objektart></gml:featureMember>
<gml:featureMember></gml:featureMember>
<gml:featureMember><gml:Strassenelement gml:id="g1" srsDimension="3"><gml:boundedBy><gml:Envelope><gml:posList>1 2 3 4 5 6</gml:posList></gml:Envelope></gml:boundedBy></gml:Strassenelement></gml:featureMember>
<gml:featureMember>text<Wertetest gml:id="w4"><Pflicht>gemischt</Pflicht></Wertetest></gml:featureMember>
<gml:featureMember><Wertetest_Ziel gml:id="z0"><t>vorher</t></Wertetest_Ziel></gml:featureMember>
<gml:featureMember><Wertetest gml:id="w5"><Pflicht>vorhanden</Pflicht><r xlink:href="#z0"/></Wertetest></gml:featureMember>
<gml:featureMember><Wertetest gml:id="w6"><Pflicht>fehlt</Pflicht><r xlink:href="#fehlt"/></Wertetest></gml:featureMember>
<gml:featureMember><Wertetest gml:id="w7"><Pflicht>spaeter</Pflicht><r xlink:href="#z9"/></Wertetest></gml:featureMember>
<gml:featureMember><Wertetest gml:id="w8"><Pflicht>fremd</Pflicht><r xlink:href="anderes.xml#z0"/></Wertetest></gml:featureMember>
<gml:featureMember><Wertetest gml:id="w9"><Pflicht>urn</Pflicht><r xlink:href="urn:x-viakat:object:z0"/><r xlink:href="urn:x-viakat:object:fehlt"/><r xlink:href="urn:anders:z0"/></Wertetest></gml:featureMember>
<gml:featureMember><Abschnitt gml:id="a1"><gehoert_zu_Strasse xlink:href="urn:x-viakat:object:Strasse_Symbol.B1"/></Abschnitt></gml:featureMember>
<gml:featureMember><Abschnitt gml:id="a2"><gehoert_zu_Strasse xlink:href=" urn:x-viakat:object:Strasse_Symbol.B1 "/></Abschnitt></gml:featureMember>
<gml:featureMember><Wertetest gml:id="w10"><Pflicht>Klasse</Pflicht><r xlink:href="#z0" Objektklasse="Wertetest_Ziel"/><r xlink:href="#z9" Objektklasse="Gibtsnicht"/><r xlink:href="#fehlt2" Objektklasse="Wertetest_Ziel"/></Wertetest></gml:featureMember>
<gml:featureMember><Wertetest gml:id="w11"><Pflicht>falsches Ziel</Pflicht><r xlink:href="#w5"/></Wertetest></gml:featureMember>
<gml:featureMember><Wertetest gml:id="w12"><Pflicht>anders</Pflicht><r xlink:href="#z0" xlink:title="Titel"/><r xlink:href=""/><r xlink:href=" #z0 "/><r xlink:href="#z0">Text</r><r xmlns:xl="http://www.w3.org/1999/xlink" xl:href="#z0"/><r xlink:href="#z0"><t/></r></Wertetest></gml:featureMember>
<gml:featureMember><Wertetest gml:id="w13"><Pflicht>Listen</Pflicht><Sortiert xlink:href="#so2"/><Sortiert xlink:href="#so1"/><Ungeordnet xlink:href="#so1"/><Ungeordnet xlink:href="#so1"/><Tabelle xlink:href="urn:x-viakat:object:Testtabelle_Ganz.12"/><Ganz100 xlink:href="#z0"/><Unbekannt xlink:href="#z0"/></Wertetest></gml:featureMember>
<gml:featureMember><Sortierziel gml:id="so1"><Wert>1</Wert></Sortierziel></gml:featureMember>
<gml:featureMember><Sortierziel gml:id="so2"><Wert>2</Wert></Sortierziel></gml:featureMember>
<gml:featureMember><Wertetest gml:id="w14"><Pflicht xml:lang="de">Sprache</Pflicht><Reell uom="m">3.5</Reell><Ganz100 uom="m" codeSpace="x"></Ganz100><Tabelle codeSpace="urn:x">12</Tabelle><Auswahl codeSpace="urn:x">r</Auswahl><Text_laenge a="1" b="2" c="3">drei</Text_laenge></Wertetest></gml:featureMember>
<gml:featureMember><Testtabelle_Ganz gml:id="t1"><Kennung codeSpace="x">5</Kennung><Langtext xml:lang="de">F&#252;nf</Langtext></Testtabelle_Ganz></gml:featureMember>
<gml:featureMember><Testtabelle_Ganz gml:id="t2"><Kennung codeSpace="x"></Kennung><Langtext xml:lang="de"/></Testtabelle_Ganz></gml:featureMember>
<gml:featureMember><Wertetest_Ziel gml:id="z9"><t>nachher</t><s xlink:href="#w7"/></Wertetest_Ziel></gml:featureMember>
)";

std::string DokumentBeidseitig(std::string const& mitglieder)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<FeatureCollection xmlns=\"http://schema.example.org/2.019\" "
           "xmlns:gml=\"http://www.opengis.net/gml/3.2\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
           "gml:id=\"FC_1\">\n<VIAKATMetaDaten><schema_identifiers>VIAKAT 2.019</schema_identifiers>"
           "<relRep>beidseitig</relRep></VIAKATMetaDaten>\n" +
           mitglieder + "</FeatureCollection>\n";
}

class AufgezeichneteMitgliederTest : public VerdilTest::Leserfixture {
protected:
    // With a block length, into a dataset of the version (see LadeIn).
    Ausbeute LadeDatei(std::string const& pfad, bool aufgezeichnet, int32_t blockgroesse = 0, unsigned threads = 0)
    {
        XMLAdapterZugriff::AufgezeichnetFuellen(aufgezeichnet);
        m_Bestand.reset();
        m_Leser.reset();
        m_Eingabe.reset();
        hoerer->meldungen.clear();
        Umgebung::m_nNumThreads = threads;
        m_Eingabe.reset(DateiEingabe::Erzeuge(Text(pfad)));
        m_Leser.reset(XMLEingabeKonverter::Erzeuge(m_Eingabe.get()));
        m_Leser->ValidiereSchema(false);
        P::Fadenweise(*m_Leser, threads != 0);
        Ausbeute e;
        unsigned const direktVorher = XMLAdapterZugriff::DirektAbgeleitet();
        unsigned const aufgezeichnetVorher = XMLAdapterZugriff::AusAufzeichnungAbgeleitet();
        Datenbestand* const bestand = Lade(blockgroesse);
        XMLAdapterZugriff::AufgezeichnetFuellen(true);
        e.direkt = XMLAdapterZugriff::DirektAbgeleitet() - direktVorher;
        e.ausAufzeichnung = XMLAdapterZugriff::AusAufzeichnungAbgeleitet() - aufgezeichnetVorher;
        if (bestand != nullptr)
            e.bestand = VerdilTest::BestandsabzugOhneNummern(bestand);
        e.meldungen = VerdilTest::MeldungsabzugOhneZeiten(hoerer->meldungen);
        e.ladefehler = m_Leser->GibLadefehler().AlsString();
        return e;
    }
    void TearDown() override
    {
        XMLAdapterZugriff::AufgezeichnetFuellen(true);
        VerdilTest::Leserfixture::TearDown();
    }
    void VergleicheBeideWege(std::string const& pfad, int32_t blockgroesse = 0)
    {
        SCOPED_TRACE(pfad);
        // The catalogue reports some of its findings once per process: a
        // first load takes them, so that both ways below start alike.
        LadeDatei(pfad, false, blockgroesse);
        // Without threads and with four, whose workers get the recordings.
        for (unsigned threads : {0u, 4u}) {
            SCOPED_TRACE(threads);
            Ausbeute const dom = LadeDatei(pfad, false, blockgroesse, threads);
            Ausbeute const aufgezeichnet = LadeDatei(pfad, true, blockgroesse, threads);
            EXPECT_FALSE(dom.bestand.empty());
            EXPECT_EQ(aufgezeichnet.bestand, dom.bestand);
            EXPECT_EQ(aufgezeichnet.meldungen, dom.meldungen);
            EXPECT_EQ(aufgezeichnet.ladefehler, dom.ladefehler);
            // The geometry the DOM's way derives straight from its elements
            // the recording's way reads from the recording.
            EXPECT_EQ(dom.ausAufzeichnung, 0u);
            EXPECT_EQ(aufgezeichnet.direkt, dom.direkt);
            EXPECT_EQ(aufgezeichnet.ausAufzeichnung, dom.direkt);
        }
    }
};

} // namespace

TEST_F(AufgezeichneteMitgliederTest, EverySampleDocumentFillsAlikeFromRecordingAndFromDom)
{
    std::string const dokumente = Testhilfe::kBeispieldokumente;
    for (char const* name : {"test.xml", "min-1007.xml", "netz-1009.xml", "netz-1015.xml", "netz-2016.xml",
                             "multi.xml", "wfs-2019.xml", "einseitig-1015.xml"})
        VergleicheBeideWege(dokumente + "/" + name);
    VergleicheBeideWege(std::string(Testhilfe::kBeispieldaten) + "/netz-2019.xml");
}

TEST_F(AufgezeichneteMitgliederTest, MembersOfEveryShapeFillAlikeFromRecordingAndFromDom)
{
    std::string const pfad = m_Ordner.Pfad() + "/formen.xml";
    std::ofstream(pfad, std::ios::binary) << DokumentBeidseitig(kAufzeichnungsformen);
    VergleicheBeideWege(pfad);
    // The values a recording reads itself arrive, the point's and the
    // curve's geometry among them.
    Ausbeute const e = LadeDatei(pfad, true);
    EXPECT_EQ(e.ausAufzeichnung, 2u);
    std::string alle;
    for (std::string const& z : e.bestand)
        alle += z + "\n";
    for (std::string const& m : e.meldungen)
        alle += m + "\n";
    EXPECT_NE(alle.find("Pflicht=\"Meisterei Nord & S"), std::string::npos) << alle;
    EXPECT_NE(alle.find("Laenge=12.25"), std::string::npos) << alle;
    // References and values with attributes read from the recording itself.
    for (char const* zeile : {"Wertetest w5 Pflicht=\"vorhanden\" r=z0;", "Wertetest w10 Pflicht=\"Klasse\" r=z0;z9;",
                              "Wertetest_Ziel z9 s=w10;w7;", "Reell=3.500000 Tabelle=Testtabelle_Ganz.12;"})
        EXPECT_NE(alle.find(zeile), std::string::npos) << zeile << "\n" << alle;
}

TEST_F(AufgezeichneteMitgliederTest, ManyMembersAcrossTheReadersMemoryBlocksFillAlike)
{
    // Block length 1 restarts the reader after every 15 members, behind the
    // last member it filled.
    std::string mitglieder;
    for (int i = 0; i < 100; ++i)
        mitglieder += "<gml:featureMember><Strassenelement gml:id=\"m" + std::to_string(i) + "\"><Laenge>" +
                      std::to_string(i) + ".5</Laenge></Strassenelement></gml:featureMember>\n";
    std::string const pfad = m_Ordner.Pfad() + "/viele.xml";
    std::ofstream(pfad, std::ios::binary) << DokumentBeidseitig(mitglieder);
    VergleicheBeideWege(pfad, 1);
}

TEST_F(AufgezeichneteMitgliederTest, RecordingsUsedAgainByLaterBatchesFillAsWithoutThreads)
{
    // Enough members for the workers to hand their recordings back to later
    // batches; long and short members by turns, so that a recording used
    // again held a longer member before.
    std::string mitglieder;
    for (int i = 0; i < 600; ++i) {
        std::string const n = std::to_string(i);
        if (i % 3 == 0)
            mitglieder += "<gml:featureMember><Strassenelement gml:id=\"s" + n + "\"><Laenge>" + n +
                          ".25</Laenge><Liniengeometrie><gml:Curve gml:id=\"c" + n +
                          "\" srsName=\"EPSG:25832\"><gml:segments><gml:LineStringSegment><gml:posList "
                          "srsDimension=\"3\">500000 5700000 100 500001.5 5700000.75 100.125 500003 " +
                          std::to_string(5700001 + i) +
                          ".5 100.25</gml:posList></gml:LineStringSegment></gml:segments></gml:Curve>"
                          "</Liniengeometrie></Strassenelement></gml:featureMember>\n";
        else if (i % 3 == 1)
            mitglieder += "<gml:featureMember><Wertetest gml:id=\"w" + n + "\"><Pflicht>" + n +
                          "</Pflicht></Wertetest></gml:featureMember>\n";
        else
            mitglieder += "<gml:featureMember><Strassenelement gml:id=\"s" + n + "\"/></gml:featureMember>\n";
    }
    std::string const pfad = m_Ordner.Pfad() + "/wechselnd.xml";
    std::ofstream(pfad, std::ios::binary) << DokumentBeidseitig(mitglieder);
    LadeDatei(pfad, true);
    Ausbeute const ohne = LadeDatei(pfad, true, 0, 0);
    Ausbeute const mit = LadeDatei(pfad, true, 0, 4);
    ASSERT_FALSE(ohne.bestand.empty());
    EXPECT_EQ(mit.bestand, ohne.bestand);
    EXPECT_EQ(mit.ladefehler, ohne.ladefehler);
    // Which way each geometry took is not compared: under a busy machine a
    // member or two of a pooled load may take the object way, with the same
    // result.
}
