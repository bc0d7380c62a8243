// Hostile documents loaded whole in the DOM mode (and in the SAX mode, whose
// scan meets repeated identifiers its own way), on the loading thread and
// with four worker threads: members nested in a member's property, deep
// nesting and identifiers used more than once. The load must neither crash nor
// fill one object twice, and both ways must give the same dataset.

#include "Fachobjekt.h"
#include "objects/Freigabegift.h"
#include "reader/XMLEingabeKonverterPruefer.h"
#include "support/PasPruefer.h"
#include "Umgebung.h"
#include "support/Bestandsabzug.h"
#include "xml/XercesXMLTexte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Verdil;
using VerdilTest::kKennung2019;
using VerdilTest::Mitglied;

namespace {

// Enough members that the workers' batches (64 members each) interleave.
constexpr int kMitglieder = 400;

// Members that all claim one of three identifiers.
std::string WiederholteIds()
{
    std::string text;
    for (int i = 0; i < kMitglieder; ++i)
        text += Mitglied("<Wertetest gml:id=\"w" + std::to_string(i % 3) + "\"><Ganz100>" + std::to_string(i % 90) +
                         "</Ganz100><Pflicht>p" + std::to_string(i) + "</Pflicht><Kard>1</Kard><Kard>2</Kard>"
                         "<r xlink:href=\"#z1\"/></Wertetest>");
    return text + Mitglied("<Wertetest_Ziel gml:id=\"z1\"><t>Ziel</t></Wertetest_Ziel>");
}

// Members whose geometry all claims one identifier.
std::string WiederholteGeometrieIds()
{
    std::string text;
    for (int i = 0; i < kMitglieder; ++i)
        text += Mitglied("<UML_Geometrietest gml:id=\"g" + std::to_string(i) +
                         "\"><Kurve><gml:Curve gml:id=\"c1\" srsName=\"EPSG:25832\"><gml:segments>"
                         "<gml:LineStringSegment><gml:posList srsDimension=\"2\">" +
                         std::to_string(i) + " 0 " + std::to_string(i + 1) +
                         " 1</gml:posList></gml:LineStringSegment></gml:segments></gml:Curve></Kurve>"
                         "<Punkt><gml:Point gml:id=\"p1\" srsName=\"EPSG:25832\"><gml:pos>" +
                         std::to_string(i) + " 5</gml:pos></gml:Point></Punkt></UML_Geometrietest>");
    return text;
}

// Members that nest members in their properties, the nested ones claiming
// the identifiers of the outer ones.
std::string VerschachtelteMitglieder()
{
    std::string text;
    for (int i = 0; i < kMitglieder; ++i) {
        std::string const id = "w" + std::to_string(i);
        text += Mitglied("<Wertetest gml:id=\"" + id + "\"><Pflicht>p</Pflicht><r>" +
                         Mitglied("<Wertetest_Ziel gml:id=\"z" + std::to_string(i % 5) + "\"><t>innen</t><s>" +
                                  Mitglied("<Wertetest gml:id=\"" + id + "\"><Pflicht>q</Pflicht></Wertetest>") +
                                  "</s></Wertetest_Ziel>") +
                         "</r></Wertetest>");
    }
    for (int i = 0; i < 5; ++i)
        text += Mitglied("<Wertetest_Ziel gml:id=\"z" + std::to_string(i) + "\"><t>aussen</t></Wertetest_Ziel>");
    return text;
}

// One member whose property nests members a thousand levels deep.
std::string TiefVerschachtelt()
{
    std::string innen = "<Wertetest_Ziel gml:id=\"z0\"><t>unten</t></Wertetest_Ziel>";
    for (int i = 1; i < 1000; ++i)
        innen = "<Wertetest gml:id=\"w" + std::to_string(i) + "\"><Pflicht>p</Pflicht><r>" + Mitglied(innen) +
                "</r></Wertetest>";
    std::string text = Mitglied(innen);
    for (int i = 0; i < kMitglieder; ++i)
        text += Mitglied("<Wertetest gml:id=\"w" + std::to_string(i) + "\"><Pflicht>a" + std::to_string(i) +
                         "</Pflicht></Wertetest>");
    return text;
}

// Point members and line members of eight positions, each geometry with an
// identifier of its own, as GML 3.2 writes them.
std::string PunkteUndLinien(int anzahl)
{
    std::string text;
    for (int i = 0; i < anzahl; ++i) {
        std::string const n = std::to_string(i), x = std::to_string(500000 + i);
        if (i % 2 == 0) {
            text += Mitglied("<allgemeines_Punktobjekt gml:id=\"p" + n + "\"><dargestellt_von_Punkt>"
                             "<gml:Point gml:id=\"pp" + n + "\" srsName=\"EPSG:25832\" srsDimension=\"3\">"
                             "<gml:pos>" + x + " 5700000 100</gml:pos></gml:Point></dargestellt_von_Punkt>"
                             "</allgemeines_Punktobjekt>");
            continue;
        }
        std::string lage;
        for (int k = 0; k < 8; ++k)
            lage += (k == 0 ? "" : " ") + x + "." + std::to_string(k) + " 5700000 100";
        text += Mitglied("<Strassenelement gml:id=\"s" + n + "\"><Liniengeometrie><gml:Curve gml:id=\"c" + n +
                         "\" srsName=\"EPSG:25832\"><gml:segments><gml:LineStringSegment>"
                         "<gml:posList srsDimension=\"3\">" + lage +
                         "</gml:posList></gml:LineStringSegment></gml:segments></gml:Curve></Liniengeometrie>"
                         "</Strassenelement>");
    }
    return text;
}

// A point member whose geometry holds elements nested tiefe deep, and a
// member whose property does.
std::string TiefImMitglied(int tiefe)
{
    std::string auf, zu;
    for (int i = 0; i < tiefe; ++i) {
        auf += "<a>";
        zu += "</a>";
    }
    return Mitglied("<UML_Geometrietest gml:id=\"g0\"><Punkt><gml:Point gml:id=\"p1\" srsName=\"EPSG:25832\">"
                    "<gml:pos>1 5</gml:pos>" + auf + zu + "</gml:Point></Punkt></UML_Geometrietest>") +
        Mitglied("<Wertetest gml:id=\"w0\"><Pflicht>p</Pflicht><t>" + auf + "x" + zu + "</t></Wertetest>") +
        Mitglied("<Wertetest gml:id=\"w1\"><Pflicht>q</Pflicht></Wertetest>");
}

class XMLLadenFeindlichTest : public VerdilTest::Leserfixture {
protected:
    // The document loaded in the DOM mode with threads off (0) or n pool
    // threads; the dataset's lines, empty when no dataset came back.
    std::vector<std::string> LadeMit(std::string const& mitglieder, unsigned threads, bool sax = false)
    {
        Datenbestand* bestand = BestandMit(mitglieder, threads, sax);
        if (bestand == nullptr)
            return {};
        return VerdilTest::BestandsabzugOhneNummern(bestand);
    }
    Datenbestand* BestandMit(std::string const& mitglieder, unsigned threads, bool sax = false)
    {
        Umgebung::m_nNumThreads = threads;
        hoerer->meldungen.clear();
        XMLEingabeKonverter* leser = Leser(VerdilTest::UmlDokument(19, kKennung2019, mitglieder));
        P::Parsemethode(*leser, sax);
        P::Fadenweise(*leser, threads != 0);
        return Lade();
    }
};

} // namespace

TEST_F(XMLLadenFeindlichTest, HostileDocumentsLoadAlikeWithAndWithoutThreads)
{
    struct Fall {
        char const* was;
        std::string mitglieder;
    } const faelle[] = {
        {"repeated member identifiers", WiederholteIds()},
        {"repeated geometry identifiers", WiederholteGeometrieIds()},
        {"members nested in properties", VerschachtelteMitglieder()},
        {"deeply nested members", TiefVerschachtelt()},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.was);
        std::vector<std::string> const allein = LadeMit(f.mitglieder, 0);
        ASSERT_FALSE(allein.empty());
        for (int lauf = 0; lauf < 3; ++lauf)
            EXPECT_EQ(LadeMit(f.mitglieder, 4), allein);
    }
}

TEST_F(XMLLadenFeindlichTest, AnIdentifierGivenTwiceFillsItsObjectOnce)
{
    for (unsigned threads : {0u, 4u}) {
        SCOPED_TRACE(threads);
        // The first member under an id is the object's; the later ones are
        // reported and left out.
        Datenbestand* bestand = BestandMit(WiederholteIds(), threads);
        ASSERT_NE(bestand, nullptr);
        Fachobjekt* w0 = bestand->Suche(Text("w0"));
        ASSERT_NE(w0, nullptr);
        EXPECT_EQ(w0->Gib(Text("Pflicht"))->Gib<Text>().AlsString(), "p0");
        EXPECT_EQ(w0->Gib(Text("Kard"))->GibText().AlsString(), "IntListe[1,2]");
        EXPECT_EQ(Meldungen("Das Mitglied mit der lokalen XML-ID w0 wird nicht gelesen"), kMitglieder / 3);

        // Each member's geometry is its own, whatever id it claims.
        bestand = BestandMit(WiederholteGeometrieIds(), threads);
        ASSERT_NE(bestand, nullptr);
        for (int i : {0, 5, kMitglieder - 1}) {
            Fachobjekt* g = bestand->Suche(Text("g" + std::to_string(i)));
            ASSERT_NE(g, nullptr);
            std::string const x = std::to_string(i), x1 = std::to_string(i + 1);
            EXPECT_EQ(g->Gib(Text("Kurve"))->GibText().AlsString(),
                      "GeoLinie[LINESTRING (" + x + " 0 -99999," + x1 + " 1 -99999)]");
        }
    }
}

TEST_F(XMLLadenFeindlichTest, RepeatedGeometryIdentifiersLeaveEachMemberItsOwnGeometry)
{
    // The SAX mode's scan meets a repeated identifier as one already entered:
    // its object, too, goes to the first geometry element that claims it, so
    // that no two members fill one point or curve, nor two workers at once;
    // also when that object has left memory before the fill claims it.
    std::string const mitglieder = WiederholteGeometrieIds();
    struct Seitenpool {
        unsigned const vorher = Umgebung::m_nPagePoolSize;
        int const stufe = Umgebung::m_nPasLevel;
        ~Seitenpool() { PasIdentifiziererZugriff::Neustart(vorher, stufe); }
    } pool;
    struct Lauf {
        unsigned seiten; // 0: unbounded
        unsigned threads;
    } const laeufe[] = {{0, 0}, {0, 4}, {8, 0}, {8, 4}};
    for (bool sax : {false, true}) {
        std::vector<std::string> erster;
        for (Lauf const& l : laeufe) {
            SCOPED_TRACE(std::string(sax ? "SAX, " : "DOM, ") + std::to_string(l.seiten) + " pages, " +
                         std::to_string(l.threads) + " threads");
            // The store starts anew without an object of the last load; a
            // small one poisons what it releases, so that a stale address
            // fails at once.
            m_Bestand.reset();
            m_Leser.reset();
            PasIdentifiziererZugriff::Neustart(l.seiten, l.seiten != 0 ? kStufeFreigabegift : 0);
            // A small pool full of a load before: the objects the scan makes
            // leave memory before the fill claims them.
            VerdilTest::Halter<Datenbestand> davor;
            if (l.seiten != 0) {
                BestandMit(mitglieder, l.threads, sax);
                davor = std::move(m_Bestand);
            }
            Datenbestand* bestand = BestandMit(mitglieder, l.threads, sax);
            ASSERT_NE(bestand, nullptr);
            int fremde = 0;
            for (int i = 0; i < kMitglieder; ++i) {
                Fachobjekt* g = bestand->Suche(Text("g" + std::to_string(i)));
                ASSERT_NE(g, nullptr);
                FixMe halt(g);
                std::string const x = std::to_string(i), x1 = std::to_string(i + 1);
                fremde += g->Gib(Text("Kurve"))->GibText().AlsString() !=
                              "GeoLinie[LINESTRING (" + x + " 0 -99999," + x1 + " 1 -99999)]" ||
                          g->Gib(Text("Punkt"))->GibText().AlsString() != "GeoPunkt[POINT (" + x + " 5 -99999)]";
            }
            EXPECT_EQ(fremde, 0);
            std::vector<std::string> const abzug = VerdilTest::BestandsabzugOhneNummern(bestand);
            if (erster.empty()) {
                erster = abzug;
                continue;
            }
            // The first line that differs: a whole dataset says too much.
            auto const [hier, dort] = std::mismatch(abzug.begin(), abzug.end(), erster.begin(), erster.end());
            EXPECT_TRUE(hier == abzug.end() && dort == erster.end())
                << (hier != abzug.end() ? *hier : std::string("-")) << "\n  statt\n"
                << (dort != erster.end() ? *dort : std::string("-"));
        }
        m_Bestand.reset();
        m_Leser.reset();
    }
}

TEST_F(XMLLadenFeindlichTest, ASmallPagePoolLoadsTheSameDataset)
{
    // Objects go out of memory while the load runs, and new ones take their
    // addresses: no member may be taken for another.
    std::string const mitglieder = PunkteUndLinien(2000);
    struct Seitenpool {
        unsigned const vorher = Umgebung::m_nPagePoolSize;
        ~Seitenpool() { PasIdentifiziererZugriff::Neustart(vorher); }
    } pool;
    for (bool sax : {false, true}) {
        SCOPED_TRACE(sax);
        // Each store is ended without an object of its loads left: the
        // reader's own datasets go with it, before the store starts anew.
        PasIdentifiziererZugriff::Neustart(0);
        std::vector<std::string> const frei = LadeMit(mitglieder, 0, sax);
        ASSERT_FALSE(frei.empty());
        m_Bestand.reset();
        m_Leser.reset();
        PasIdentifiziererZugriff::Neustart(8);
        EXPECT_EQ(LadeMit(mitglieder, 0, sax), frei);
        m_Bestand.reset();
        m_Leser.reset();
    }
}


TEST_F(XMLLadenFeindlichTest, DeepNestingInsideAMemberLoadsOrIsRefused)
{
    // The parser's namespace lookup walks all open elements: the deepest case
    // took minutes before the depth was bounded.
    struct Fall {
        int tiefe;
        bool geladen;
    } const faelle[] = {{1000, true}, {4000, true}, {100000, false}};
    for (Fall const& f : faelle) {
        for (bool sax : {false, true}) {
            SCOPED_TRACE(std::to_string(f.tiefe) + (sax ? " SAX" : " DOM"));
            Datenbestand* bestand = BestandMit(TiefImMitglied(f.tiefe), 0, sax);
            EXPECT_EQ(Meldungen(XercesXML::Texte::kNestedTooDeep) > 0, !f.geladen);
            if (!f.geladen) {
                // Nothing of the refused document is kept.
                EXPECT_TRUE(bestand == nullptr || bestand->Suche(Text("w1")) == nullptr);
                continue;
            }
            ASSERT_NE(bestand, nullptr);
            Fachobjekt* g0 = bestand->Suche(Text("g0"));
            ASSERT_NE(g0, nullptr);
            EXPECT_EQ(g0->Gib(Text("Punkt"))->GibText().AlsString(), "GeoPunkt[POINT (1 5 -99999)]");
            Fachobjekt* w1 = bestand->Suche(Text("w1"));
            ASSERT_NE(w1, nullptr);
            EXPECT_EQ(w1->Gib(Text("Pflicht"))->Gib<Text>().AlsString(), "q");
        }
    }
}
