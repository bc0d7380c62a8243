// Loads that count the members, find the identifiers and record the members
// with the pre-scanner and loads that parse for all three give the same
// dataset, the same messages, the same progress and the same failure: for
// every sample document, for documents of the forms the pre-scanner reads, and
// for those it leaves to the parser.

#include "Abbruchsignal.h"
#include "Ausnahme.h"
#include "Datenbestand.h"
#include "Fortschrittswaechter.h"
#include "Textpuffer.h"
#include "TextpufferEingabe.h"
#include "Umgebung.h"
#include "reader/Lesermeldungen.h"
#include "reader/XMLEingabeKonverterPruefer.h"
#include "support/Bestandsabzug.h"
#include "support/Kanalprobe.h"
#include "support/Katalogpfade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

using namespace Verdil;
using Verdil::Testhilfe::Gzip;
using VerdilTest::Halter;

namespace {

struct Ergebnis {
    std::vector<std::string> bestand;
    std::vector<std::string> meldungen;
    std::vector<std::string> fortschritt;
    std::string ladefehler;
    unsigned durchlaeufe = 0; // the pre-scanner's walks
};

class Fortschrittsprotokoll : public Fortschrittswaechter {
public:
    void Melde(int wert, eFortTyp typ) override { schritte.push_back(std::to_string(typ) + ":" + std::to_string(wert)); }
    std::vector<std::string> schritte;
};

class VorabscanLadenTest : public VerdilTest::Leserfixture {
protected:
    void TearDown() override
    {
        P::Vorabscannen(true);
        P::Vorabfunde(true);
        VerdilTest::Leserfixture::TearDown();
    }
    // From a file, or with text from a text buffer.
    // With a block length, into a dataset of the version (see LadeIn).
    Ergebnis LadeEinmal(std::string const& pfad, std::string const* text, bool vorab, unsigned threads,
                        int32_t blockgroesse = 0)
    {
        P::Vorabscannen(vorab);
        m_Bestand.reset();
        m_Leser.reset();
        m_Eingabe.reset();
        m_Puffer.reset();
        hoerer->meldungen.clear();
        Umgebung::m_nNumThreads = threads;
        Eingabe* eingabe = nullptr;
        if (text != nullptr) {
            TextpufferEingabe* puffer = TextpufferEingabe::Erzeuge(Textpuffer::Erzeuge(Text(*text)));
            // The input destroys its buffer with itself.
            puffer->SetzePufferBesitz(true);
            m_Puffer.reset(puffer);
            eingabe = puffer;
        } else {
            m_Eingabe.reset(DateiEingabe::Erzeuge(Text(pfad)));
            eingabe = m_Eingabe.get();
        }
        m_Leser.reset(XMLEingabeKonverter::Erzeuge(eingabe));
        m_Leser->ValidiereSchema(false);
        P::Fadenweise(*m_Leser, threads != 0);
        Fortschrittsprotokoll* protokoll = new Fortschrittsprotokoll;
        Fortschrittswaechter* vorher = Umgebung::Registriere(protokoll);
        Ergebnis e;
        Datenbestand* bestand = nullptr;
        try {
            bestand = Lade(blockgroesse);
        } catch (Ausnahme const& a) {
            e.ladefehler = "thrown: " + a.GibMeldungstext().AlsString();
        }
        Umgebung::Registriere(vorher);
        // Worker threads report the fill's progress in their own order.
        if (threads == 0)
            e.fortschritt = protokoll->schritte;
        protokoll->Vernichte();
        if (bestand != nullptr)
            e.bestand = VerdilTest::BestandsabzugOhneNummern(bestand);
        e.meldungen = VerdilTest::MeldungsabzugOhneZeiten(hoerer->meldungen);
        e.ladefehler += m_Leser->GibLadefehler().AlsString();
        e.durchlaeufe = P::Vorabdurchlaeufe(*m_Leser);
        return e;
    }
    void VergleicheBeide(std::string const& pfad, std::string const* text = nullptr, bool ladbar = true,
                         int32_t blockgroesse = 0)
    {
        SCOPED_TRACE(pfad);
        // The catalogue reports some findings once per process.
        LadeEinmal(pfad, text, false, 0, blockgroesse);
        for (unsigned threads : {0u, 4u}) {
            SCOPED_TRACE(threads);
            Ergebnis const sax = LadeEinmal(pfad, text, false, threads, blockgroesse);
            Ergebnis const vorab = LadeEinmal(pfad, text, true, threads, blockgroesse);
            EXPECT_EQ(!sax.bestand.empty(), ladbar);
            EXPECT_EQ(vorab.bestand, sax.bestand);
            EXPECT_EQ(vorab.meldungen, sax.meldungen);
            EXPECT_EQ(vorab.fortschritt, sax.fortschritt);
            EXPECT_EQ(vorab.ladefehler, sax.ladefehler);
        }
    }
    std::string Schreibe(char const* name, std::string const& inhalt)
    {
        return m_Ordner.Schreibe(name, inhalt);
    }

    Halter<TextpufferEingabe> m_Puffer;
};

std::string const kVorabscanformen = R"(
<gml:featureMember><allgemeines_Punktobjekt gml:id="p1"><dargestellt_von_Punkt><gml:Point gml:id="pp1" srsName="EPSG:25832" srsDimension="3"><gml:pos>500000.000 5700000.000 100.000</gml:pos></gml:Point></dargestellt_von_Punkt></allgemeines_Punktobjekt></gml:featureMember>
<gml:featureMember><Strassenelement gml:id="s1"><Laenge>12.25</Laenge><Liniengeometrie><gml:Curve gml:id="c1" srsName="EPSG:25832"><gml:segments><gml:LineStringSegment><gml:posList srsDimension="3">500000 5700000 100 500001.5 5700000.75 100.125 500003 5700001.5 100.25</gml:posList></gml:LineStringSegment></gml:segments></gml:Curve></Liniengeometrie></Strassenelement></gml:featureMember>
<gml:featureMember><Wertetest gml:id="w1"><Pflicht>S&#252;d &amp; &#8364;</Pflicht><r xlink:href="#z1"/></Wertetest></gml:featureMember>
<gml:featureMember><Wertetest_Ziel gml:id="z1"><t>Ziel</t></Wertetest_Ziel></gml:featureMember>
<gml:featureMember><Wertetest gml:id="w1"><Pflicht>doppelt</Pflicht></Wertetest></gml:featureMember>
<gml:featureMember><Wertetest gml:id="id&amp;&#252;&#8364;&#x1F600;"><Pflicht>Kennung mit Zeichen</Pflicht><r xlink:href="#id&amp;&#252;&#8364;&#x1F600;"/></Wertetest></gml:featureMember>
<gml:featureMember><Wertetest gml:id="  w 2
 "><Pflicht>Leerraum</Pflicht></Wertetest></gml:featureMember>
<gml:featureMember><Wertetest gml:id=""><Pflicht>leer</Pflicht></Wertetest></gml:featureMember>
<gml:featureMember><Wertetest><Pflicht>ohne</Pflicht></Wertetest></gml:featureMember>
<gml:featureMember><Wertetest gml:id="w3"/><Wertetest gml:id="w4"/></gml:featureMember>
<gml:featureMember><Keine_Objektart gml:id="k1"><a gml:id="k2"/></Keine_Objektart></gml:featureMember>
<gml:featureMember><Wertetest gml:id="w5"><Pflicht>Punkt ohne Verweis</Pflicht><x><gml:Point gml:id="pp2"><gml:pos>1 2 3</gml:pos></gml:Point></x><y><gml:Point gml:id="pp3"><gml:pos>1 2 3</gml:pos></gml:Point></y></Wertetest></gml:featureMember>
<gml:featureMember><Wertetest gml:id="w6"><r xlink:href="#pp3"/><r xlink:href="#c1"/></Wertetest></gml:featureMember>
<!-- <gml:featureMember><Wertetest gml:id="kommentar"/></gml:featureMember> -->
<gml:featureMember><Wertetest gml:id="w7"><Pflicht><![CDATA[<gml:featureMember>]]></Pflicht><?pi x?></Wertetest></gml:featureMember>
<gml:featureMember><gml:featureMember><Wertetest gml:id="w8"/></gml:featureMember></gml:featureMember>
<x:featureMember xmlns:x="urn:anders"><Wertetest gml:id="w9"/></x:featureMember>
<gml:featureMember><Wertetest xmlns:g="http://www.opengis.net/gml/3.2" g:id="w10"/></gml:featureMember>
)";

// Texts as the filling pass reads them from a recording: references, line
// ends, comments and CDATA within a value, white space, namespaces declared on
// and inside a member.
std::string const kTexte =
    "<gml:featureMember><Wertetest gml:id=\"t1\"><Pflicht>a&lt;b&gt;c &#228;&#x20AC;&#x1F600; &#13;x</Pflicht>"
    "</Wertetest></gml:featureMember>\n"
    "<gml:featureMember><Wertetest gml:id=\"t2\"><Pflicht>Zeile 1\r\nZeile 2\rZeile 3\n</Pflicht></Wertetest>"
    "</gml:featureMember>\r\n"
    "<gml:featureMember><Wertetest gml:id=\"t3\"><Pflicht>vor<!-- k -->nach<?pi x?><![CDATA[ & <roh>\r\n ]]>ende"
    "</Pflicht></Wertetest></gml:featureMember>\n"
    "<gml:featureMember><Wertetest gml:id=\"t4\"><Pflicht>   </Pflicht><Reell> 3.5 </Reell></Wertetest>"
    "</gml:featureMember>\n"
    "<gml:featureMember>\n <Wertetest gml:id=\"t5\">\n  <Pflicht>\n</Pflicht>\n </Wertetest>\n</gml:featureMember>\n"
    "<gml:featureMember xmlns:v=\"urn:v\"><Wertetest xmlns=\"" + VerdilTest::Basisnamensraum(2, 19) +
    "\" gml:id=\"t6\" v:a=\"&amp;\"><Pflicht xmlns:w=\"urn:w\" w:b=\"x\ty\">mit <w:c>Kind</w:c> gemischt</Pflicht>"
    "<r xlink:href=\"#t1\"/></Wertetest></gml:featureMember>\n"
    "<gml:featureMember><Wertetest gml:id=\"t7\"><Pflicht>S\xC3\xBC\xC3\x9F \xE2\x82\xAC</Pflicht></Wertetest>"
    "</gml:featureMember>\n";

std::string UmlText(std::string const& mitglieder)
{
    return VerdilTest::UmlDokument(19, "<schema_identifiers>VIAKAT 2.019</schema_identifiers>", mitglieder);
}

} // namespace

TEST_F(VorabscanLadenTest, EverySampleDocumentLoadsAlikeWithAndWithoutPreScan)
{
    std::string const dokumente = Testhilfe::kBeispieldokumente;
    for (char const* name : {"test.xml", "min-1007.xml", "netz-1009.xml", "netz-1015.xml", "netz-2016.xml",
                             "multi.xml", "wfs-2019.xml", "einseitig-1015.xml"})
        VergleicheBeide(dokumente + "/" + name);
    VergleicheBeide(std::string(Testhilfe::kBeispieldaten) + "/netz-2019.xml");
    for (char const* name : {"ausnahme.xml", "ausnahme-ows.xml", "kein-xml.txt"})
        VergleicheBeide(dokumente + "/" + name, nullptr, false);
}

TEST_F(VorabscanLadenTest, DocumentsOfEveryFormLoadAlikeWithAndWithoutPreScan)
{
    std::string const uml = UmlText(kVorabscanformen);
    struct Fall {
        char const* name;
        std::string text;
        bool ladbar;
    };
    Fall const faelle[] = {
        {"formen.xml", uml, true},
        {"texte.xml", UmlText(kTexte), true},
        // The parser alone reads these; the failures must read as before.
        {"doctype.xml", "<?xml version=\"1.0\"?>\n<!DOCTYPE FeatureCollection>\n" + uml.substr(uml.find('\n') + 1),
         true},
        {"ende-falsch.xml", uml.substr(0, uml.rfind("</FeatureCollection>")) + "</Falsch>\n", false},
        {"nach-wurzel.xml", uml + "<mehr/>\n", false},
        {"entitaet.xml", UmlText("<gml:featureMember><Wertetest gml:id=\"e1\">&unbekannt;</Wertetest>"
                                 "</gml:featureMember>\n"),
         false},
        {"praefix.xml", UmlText("<gml:featureMember><q:Wertetest gml:id=\"q1\"/></gml:featureMember>\n"), false},
        {"utf8-kaputt.xml", UmlText("<gml:featureMember><Wertetest gml:id=\"\xC3\"/></gml:featureMember>\n"), false},
        {"latin1.xml",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n" + UmlText(
             "<gml:featureMember><Wertetest gml:id=\"\xE4\xF6\xFC\"><Pflicht>\xDF</Pflicht>"
             "<r xlink:href=\"#\xE4\xF6\xFC\"/></Wertetest></gml:featureMember>\n").substr(39),
         true},
        {"leer.xml", UmlText(""), false},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        VergleicheBeide(Schreibe(f.name, f.text), nullptr, f.ladbar);
    }
}

TEST_F(VorabscanLadenTest, MembersAcrossBlocksLoadAlikeWithAndWithoutPreScan)
{
    // A block of the filling pass ends every 15 objects; the parser then reads
    // on after the last member's identifier.
    std::string mitglieder = kTexte;
    for (int i = 0; i < 40; ++i)
        mitglieder += "<gml:featureMember><Wertetest gml:id=\"b" + std::to_string(i) + "\"><Pflicht>" +
                      std::to_string(i) + "</Pflicht></Wertetest></gml:featureMember>\n";
    VergleicheBeide(Schreibe("bloecke.xml", UmlText(mitglieder)), nullptr, true, 1);
}

TEST_F(VorabscanLadenTest, TextBuffersAndCompressedFilesLoadAlikeWithAndWithoutPreScan)
{
    std::string const uml = UmlText(kVorabscanformen);
    VergleicheBeide("puffer", &uml);
    VergleicheBeide(Schreibe("formen.xml.gz", Gzip(uml)));
}

TEST_F(VorabscanLadenTest, ExpressDocumentsWithNodesAndKeyValuesLoadAlike)
{
    std::string const dokumente = Testhilfe::kBeispieldokumente;
    // Older documents register their key tables from key-value elements, and
    // a GML node of an EXPRESS-modelled document is classified by its content:
    // both leave the scan to the parser.
    std::string const knoten = VerdilTest::ExpressDokument(
        15, "<schema_identifiers>VIAKAT 1.015</schema_identifiers><relRep>beidseitig</relRep>",
        "<viakatObjekt><Strasse_Symbol gml:id=\"ss1\"><Kennung>B1</Kennung></Strasse_Symbol></viakatObjekt>\n"
        "<viakatObjekt><Netzknoten gml:id=\"nk1\"><topo><gml:Node gml:id=\"n1\"><gml:pointProperty><gml:Point "
        "gml:id=\"np1\"><gml:pos>1 2</gml:pos></gml:Point></gml:pointProperty></gml:Node></topo></Netzknoten>"
        "</viakatObjekt>\n");
    VergleicheBeide(Schreibe("knoten-1015.xml", knoten));
}

TEST_F(VorabscanLadenTest, IdentifiersAfterTwoIdentifiedElementsInARowAreAllRegistered)
{
    // The second element follows a dropped hit with no start tag between: it
    // has no top element. Once taken for the root and left undecided, it ended
    // the identifier scan at the end of its member, and every later member lost
    // its identifier and the references to it.
    std::string const text = UmlText(
        "<gml:featureMember><Wertetest gml:id=\"w3\"/><Wertetest gml:id=\"w4\"/></gml:featureMember>\n"
        "<gml:featureMember><Wertetest gml:id=\"w5\"><Pflicht>danach</Pflicht></Wertetest></gml:featureMember>\n"
        "<gml:featureMember><Wertetest_Ziel gml:id=\"z1\"><s xlink:href=\"#w5\"/></Wertetest_Ziel>"
        "</gml:featureMember>\n");
    std::string const pfad = Schreibe("folge.xml", text);
    for (bool vorab : {false, true}) {
        SCOPED_TRACE(vorab);
        Ergebnis const e = LadeEinmal(pfad, nullptr, vorab, 0);
        EXPECT_NE(std::find(e.bestand.begin(), e.bestand.end(), "Wertetest w5 Pflicht=\"danach\" r=z1;"), e.bestand.end())
            << ::testing::PrintToString(e.bestand);
        EXPECT_NE(std::find(e.bestand.begin(), e.bestand.end(), "Wertetest_Ziel z1 s=w5;"), e.bestand.end())
            << ::testing::PrintToString(e.bestand);
    }
    VergleicheBeide(pfad);
}

TEST_F(VorabscanLadenTest, HitsKeptFromTheCountingWalkLoadAsASecondWalkFindsThem)
{
    // The second pass replays what the first pass's walk found; walking again
    // for it must give the same load, for one version and for several, for
    // documents the walk reads and those it leaves to the parser.
    std::string const dokumente = Testhilfe::kBeispieldokumente;
    std::vector<std::string> pfade;
    for (char const* name : {"test.xml", "min-1007.xml", "netz-1009.xml", "netz-1015.xml", "netz-2016.xml",
                             "multi.xml", "wfs-2019.xml", "einseitig-1015.xml", "ausnahme.xml", "kein-xml.txt"})
        pfade.push_back(dokumente + "/" + name);
    pfade.push_back(std::string(Testhilfe::kBeispieldaten) + "/netz-2019.xml");
    pfade.push_back(Schreibe("formen.xml", UmlText(kVorabscanformen)));
    pfade.push_back(Schreibe("ende-falsch.xml", UmlText(kVorabscanformen) + "<mehr/>\n"));
    pfade.push_back(Schreibe("knoten-1015.xml",
                             VerdilTest::ExpressDokument(
                                 15, "<schema_identifiers>VIAKAT 1.015</schema_identifiers>",
                                 "<viakatObjekt><Netzknoten gml:id=\"nk1\"><topo><gml:Node gml:id=\"n1\"/></topo>"
                                 "</Netzknoten></viakatObjekt>\n")));
    for (std::string const& pfad : pfade) {
        SCOPED_TRACE(pfad);
        LadeEinmal(pfad, nullptr, true, 0);
        for (unsigned threads : {0u, 4u}) {
            SCOPED_TRACE(threads);
            P::Vorabfunde(false);
            Ergebnis const zweimal = LadeEinmal(pfad, nullptr, true, threads);
            P::Vorabfunde(true);
            Ergebnis const einmal = LadeEinmal(pfad, nullptr, true, threads);
            EXPECT_EQ(einmal.bestand, zweimal.bestand);
            EXPECT_EQ(einmal.meldungen, zweimal.meldungen);
            EXPECT_EQ(einmal.fortschritt, zweimal.fortschritt);
            EXPECT_EQ(einmal.ladefehler, zweimal.ladefehler);
            // One walk per version where there were two; a load that fails
            // in pass 1 never gets to the second.
            if (einmal.ladefehler.empty())
                EXPECT_EQ(einmal.durchlaeufe * 2, zweimal.durchlaeufe);
            else
                EXPECT_LE(einmal.durchlaeufe, zweimal.durchlaeufe);
        }
    }
}

namespace {

// Writes other text into the file once the filling pass has begun, when it is
// first asked whether to cancel; never cancels.
class Umschreiber : public Abbruchsignal {
public:
    Umschreiber(Mithoerer const& hoerer, std::string pfad, std::string text)
        : m_Hoerer(hoerer), m_strPfad(std::move(pfad)), m_strText(std::move(text))
    {
    }
    // After the rewrite, cancels at the poll of that number (0: never).
    int abbrechenBei = 0;
    bool Empfange() override
    {
        if (m_bGeschrieben && abbrechenBei > 0)
            return --abbrechenBei == 0;
        if (!m_bGeschrieben)
            for (Mithoerer::Eintrag const& e : m_Hoerer.meldungen)
                if (e.text.find(Lesermeldung::kStarteBefuellung) != std::string::npos) {
                    // In place and not cut short first: the pass's inputs
                    // read the new bytes, and what is the same stays readable.
                    std::fstream(m_strPfad, std::ios::binary | std::ios::in | std::ios::out) << m_strText;
                    m_bGeschrieben = true;
                    break;
                }
        return false;
    }
    bool m_bGeschrieben = false;

private:
    Mithoerer const& m_Hoerer;
    std::string const m_strPfad;
    std::string const m_strText;
};

} // namespace

TEST_F(VorabscanLadenTest, MembersWhoseBytesMoveBeforeTheFillReadsThemLoadFromTheNewBytes)
{
    // Far enough on that the fill has not read them when the file changes:
    // from there on the members lie elsewhere than the first pass saw them.
    auto dokument = [](std::string const& geaendert) {
        std::string mitglieder;
        for (int i = 0; i < 4000; ++i)
            mitglieder += "<gml:featureMember><Wertetest gml:id=\"u" + std::to_string(i) + "\"><Pflicht>" +
                          (i == 3500 ? geaendert : std::to_string(i)) + "</Pflicht></Wertetest></gml:featureMember>\n";
        return UmlText(mitglieder);
    };
    std::string const neu = dokument("um einiges laenger als vorher");
    // Under the same name, which the log names.
    Ergebnis const erwartet = LadeEinmal(Schreibe("umgeschrieben.xml", neu), nullptr, false, 0);
    ASSERT_FALSE(erwartet.bestand.empty());
    for (unsigned threads : {0u, 4u}) {
        SCOPED_TRACE(threads);
        std::string const pfad = Schreibe("umgeschrieben.xml", dokument("kurz"));
        Umschreiber* signal = new Umschreiber(*hoerer, pfad, neu);
        Abbruchsignal* vorher = Umgebung::Registriere(signal);
        Ergebnis const e = LadeEinmal(pfad, nullptr, true, threads);
        Umgebung::Registriere(vorher);
        EXPECT_TRUE(signal->m_bGeschrieben);
        signal->Vernichte();
        EXPECT_EQ(e.bestand, erwartet.bestand);
        EXPECT_EQ(e.ladefehler, erwartet.ladefehler);
        // Each member is met once: none is reported twice, and the fill
        // steps on as often. (The log's information names the threads.)
        auto befunde = [](std::vector<std::string> const& meldungen) {
            std::vector<std::string> b;
            std::copy_if(meldungen.begin(), meldungen.end(), std::back_inserter(b),
                         [](std::string const& m) { return m.rfind("4 ", 0) != 0; });
            return b;
        };
        EXPECT_EQ(befunde(e.meldungen), befunde(erwartet.meldungen));
        if (threads == 0) {
            EXPECT_EQ(e.fortschritt, erwartet.fortschritt);
        }
    }
}

TEST_F(VorabscanLadenTest, ACancelWhileWorkersRecordTheMembersEndsTheLoadAsWithoutThreads)
{
    std::string mitglieder;
    for (int i = 0; i < 3000; ++i)
        mitglieder += "<gml:featureMember><Wertetest gml:id=\"a" + std::to_string(i) + "\"><Pflicht>" +
                      std::to_string(i) + "</Pflicht></Wertetest></gml:featureMember>\n";
    std::string const text = UmlText(mitglieder);
    std::string const pfad = Schreibe("abbruch.xml", text);
    std::vector<std::string> ladefehler;
    for (unsigned threads : {0u, 4u}) {
        for (int bei : {1, 700}) {
            SCOPED_TRACE(std::to_string(threads) + " threads, cancelled at " + std::to_string(bei));
            // Writes the same bytes again, then cancels.
            Umschreiber* signal = new Umschreiber(*hoerer, pfad, text);
            signal->abbrechenBei = bei;
            Abbruchsignal* vorher = Umgebung::Registriere(signal);
            Ergebnis const e = LadeEinmal(pfad, nullptr, true, threads);
            Umgebung::Registriere(vorher);
            signal->Vernichte();
            EXPECT_TRUE(m_Leser->IstAbgebrochen());
            EXPECT_EQ(e.ladefehler, "Abbruch des XML-Imports durch Benutzer.");
            EXPECT_EQ(std::count_if(e.meldungen.begin(), e.meldungen.end(),
                                    [](std::string const& m) {
                                        return m.find("Abbruch des XML-Imports durch Benutzer.") != std::string::npos;
                                    }),
                      1);
        }
    }
}
