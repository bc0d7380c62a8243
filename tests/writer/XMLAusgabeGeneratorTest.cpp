// The streaming generator: one document across calls, opened once, members by
// dataset and by object, closed with the digest; its failures.

#include "Abbruchsignal.h"
#include "AnyType.h"
#include "Ausgabe.h"
#include "Ausnahmen.h"
#include "DateiAusgabe.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Textpuffer.h"
#include "Umgebung.h"
#include "Version.h"
#include "XMLAusgabeGenerator.h"
#include "XMLEingabeKonverter.h"
#include "Eingabe.h"
#include "support/Beispielvervielfachung.h"
#include "support/Halter.h"
#include "support/Ordner.h"
#include "writer/XMLAusgabeProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

using namespace Verdil;
using VerdilTest::Halter;

namespace {

class XMLAusgabeGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        version.reset(Version::Erzeuge(2, 19, 0));
        puffer.reset(Textpuffer::Erzeuge(Text()));
        ausgabe.reset(puffer->GibAusgabe());
        generator.reset(XMLAusgabeGenerator::Erzeuge(ausgabe.get()));
    }
    void TearDown() override
    {
        generator.reset();
        ausgabe.reset();
        puffer.reset();
    }
    std::string Text_() const { return puffer->GibPuffer().AlsString(); }
    static std::size_t Anzahl(std::string const& text, std::string const& teil)
    {
        std::size_t n = 0;
        for (std::size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1))
            ++n;
        return n;
    }

    Halter<Version> version;
    Halter<Textpuffer> puffer;
    Halter<Ausgabe> ausgabe;
    Halter<XMLAusgabeGenerator> generator;
};

} // namespace

TEST_F(XMLAusgabeGeneratorTest, DatasetsAndObjectsGoIntoOneDocument)
{
    Halter<Datenbestand> a(Datenbestand::Erzeuge(version.get()));
    a->FuegeHinzu(Objektart::Gib(Text("Wertetest_Ziel"), version.get()))->SetzeObjektId(Text("A1"));
    Halter<Datenbestand> b(Datenbestand::Erzeuge(version.get()));
    Fachobjekt* einzeln = b->FuegeHinzu(Objektart::Gib(Text("Wertetest_Ziel"), version.get()));
    einzeln->SetzeObjektId(Text("B1"));
    generator->Entlade(a.get());
    generator->Entlade(einzeln, false);
    generator->Schliesse();
    std::string const text = Text_();
    EXPECT_EQ(Anzahl(text, "<gml:FeatureCollection"), 1u);
    EXPECT_EQ(Anzahl(text, "<gml:featureMember>"), 2u) << text;
    EXPECT_NE(text.find("gml:id=\"A1\""), std::string::npos);
    EXPECT_NE(text.find("gml:id=\"B1\""), std::string::npos);
    EXPECT_EQ(Anzahl(text, "</gml:FeatureCollection>"), 1u);
    EXPECT_EQ(Anzahl(text, "<!-- Hash-Summe: "), 1u);
    EXPECT_TRUE(generator->IstGeoeffnet());
    EXPECT_TRUE(generator->IstGeschlossen());
    generator->Schliesse();
    EXPECT_EQ(Anzahl(Text_(), "<!-- Hash-Summe: "), 1u) << "a second close writes nothing";
}

TEST_F(XMLAusgabeGeneratorTest, OpeningChecksTheVersion)
{
    Halter<Version> alt(Version::Erzeuge(1, 6, 0));
    EXPECT_THROW(generator->Oeffne(alt.get()), VersionUngueltig);
    EXPECT_EQ(Text_(), "");
    generator->Oeffne(version.get(), 350.5, 570.0, 360.25, 575.0);
    EXPECT_NE(Text_().find("350.5 570.0"), std::string::npos);
    Halter<Version> andere(Version::Erzeuge(2, 16, 0));
    EXPECT_THROW(generator->Oeffne(andere.get()), VersionVerschieden);
    generator->Oeffne(version.get());
    generator->Schliesse();
    EXPECT_THROW(generator->Oeffne(version.get()), FehlerOeffnen);
}

TEST_F(XMLAusgabeGeneratorTest, ClosingAGeneratorNeverOpenedFails)
{
    EXPECT_THROW(generator->Schliesse(), FehlerSchreiben);
    generator.reset();
    EXPECT_EQ(Text_(), "");
}

TEST_F(XMLAusgabeGeneratorTest, DestroyingAnOpenGeneratorEndsItsDocument)
{
    generator->Oeffne(version.get());
    generator.reset();
    EXPECT_EQ(Anzahl(Text_(), "<!-- Hash-Summe: "), 1u);
}

TEST_F(XMLAusgabeGeneratorTest, AnObjectIsDestroyedAfterItsPinIsReleased)
{
    Halter<Datenbestand> b(Datenbestand::Erzeuge(version.get()));
    Fachobjekt* o = b->FuegeHinzu(Objektart::Gib(Text("Wertetest_Ziel"), version.get()));
    o->SetzeObjektId(Text("X1"));
    generator->Entlade(o, true);
    EXPECT_EQ(b->GibAnzahl(), 0u);
    generator->Schliesse();
    EXPECT_NE(Text_().find("gml:id=\"X1\""), std::string::npos);
}

namespace {

class XMLAusgabeGeneratorObjekteTest : public VerdilTest::XMLAusgabeProbe {};

} // namespace

// Handed over one by one and destroyed after each call, free geometry and
// symbols cannot wait for the end, where the generator otherwise writes those
// no member held: each is written at once, and what a member held in place
// already is not written twice.
TEST_F(XMLAusgabeGeneratorObjekteTest, FreeGeometryAndSymbolsSurviveObjectsDestroyedOneByOne)
{
    Oeffne(1, 15);
    Fachobjekt* gehalten = Punkt("P2", 3.0, 4.0);
    Fachobjekt* objekt = Neu("allgemeines_Punktobjekt", "O2");
    Setze(objekt, "dargestellt_von_Punkt", AnyType::Erzeuge<Fachobjekt*>(gehalten));
    Fachobjekt* frei = Punkt("P1", 1.0, 2.0);
    Fachobjekt* symbol = Neu("Strasse_Symbol", "S1");
    Setze(symbol, "Kennung", AnyType::Erzeuge<Text>(Text("B1")));
    // A point that goes before the member that names it: written, but the
    // member loses the reference, and the writer says so.
    Fachobjekt* zuFrueh = Punkt("P3", 5.0, 6.0);
    Fachobjekt* spaeter = Neu("allgemeines_Punktobjekt", "O3");
    Setze(spaeter, "dargestellt_von_Punkt", AnyType::Erzeuge<Fachobjekt*>(zuFrueh));
    Halter<Textpuffer> puffer(Textpuffer::Erzeuge(Text()));
    Halter<Ausgabe> ausgabe(puffer->GibAusgabe());
    hoerer->meldungen.clear();
    {
        Halter<XMLAusgabeGenerator> generator(XMLAusgabeGenerator::Erzeuge(ausgabe.get()));
        for (Fachobjekt* o : {objekt, gehalten, frei, symbol, zuFrueh, spaeter})
            generator->Entlade(o, true);
        generator->Schliesse();
    }
    EXPECT_EQ(bestand->GibAnzahl(), 0u);
    std::vector<std::string> gewarnt;
    for (auto const& m : hoerer->meldungen)
        if (m.text.find("der Verweis fehlt im Dokument") != std::string::npos)
            gewarnt.push_back(m.text);
    ASSERT_EQ(gewarnt.size(), 1u);
    EXPECT_NE(gewarnt[0].find("P3"), std::string::npos) << gewarnt[0];
    std::string const text = puffer->GibPuffer().AlsString();
    for (char const* id : {"O2", "P1", "S1", "P3", "O3"})
        EXPECT_NE(text.find(std::string("gml:id=\"") + id + "\""), std::string::npos) << id << "\n" << text;
    EXPECT_EQ(text.find("<viakatObjekt>\n        <Punkt gml:id=\"P2\""), std::string::npos) << text;
    std::size_t n = 0;
    for (std::size_t p = text.find("\"P2\""); p != std::string::npos; p = text.find("\"P2\"", p + 1))
        ++n;
    EXPECT_LE(n, 1u) << text;
    EXPECT_NE(text.find(">B1</"), std::string::npos) << text;
    Lies(text);
    std::string alles;
    for (std::string const& z : Abzug(gelesen.get()))
        alles += z + "\n";
    for (char const* teil : {"Punkt P1", "Strasse_Symbol S1", "allgemeines_Punktobjekt O2"})
        EXPECT_NE(alles.find(teil), std::string::npos) << teil << "\n" << alles;
}

namespace {

// A document written in chunks: each chunk a dataset loaded on its own,
// written and destroyed before the next is loaded, as a host streams more
// than it can hold.
class XMLAusgabeGeneratorStueckeTest : public XMLAusgabeGeneratorTest {
protected:
    static constexpr int kStuecke = 8;
    static constexpr int kKopienJeStueck = 25;

    // The copies of the sample from von up to bis, loaded.
    static Datenbestand* Lade(int von, int bis)
    {
        std::string dokument = VerdilTest::VervielfachtesBeispiel(0);
        std::string kopien;
        for (int k = von; k < bis; ++k)
            VerdilTest::BeispielKopie(kopien, k);
        dokument.insert(dokument.rfind("</FeatureCollection>"), kopien);
        Halter<Textpuffer> puffer(Textpuffer::Erzeuge(Text(dokument)));
        Halter<Eingabe> eingabe(puffer->GibEingabe());
        Halter<XMLEingabeKonverter> leser(XMLEingabeKonverter::Erzeuge(eingabe.get()));
        Datenbestand* bestand = leser->Lade(nullptr, nullptr);
        // The members, and the key table entries they name.
        EXPECT_GE(bestand->GibAnzahl(), static_cast<unsigned>(VerdilTest::kBeispielMitglieder * (bis - von)));
        return bestand;
    }
    // The document without what differs from one run to the next: the
    // dataset's number, the time stamp and the digest over them, and the
    // numbers of identifiers the writer makes from the objects' numbers
    // ("Curve.5699").
    static std::string Ohne(std::string text)
    {
        for (char const* feld : {"gml:id=\"FC_", "time_stamp>", "<!-- Hash-Summe: "}) {
            for (std::size_t p = text.find(feld); p != std::string::npos; p = text.find(feld, p + 1)) {
                std::size_t const ende = text.find('\n', p);
                text.replace(p, ende - p, feld);
            }
        }
        for (char const* feld : {"gml:id=\"", "xlink:href=\"#"}) {
            std::size_t const n = std::char_traits<char>::length(feld);
            for (std::size_t p = text.find(feld); p != std::string::npos; p = text.find(feld, p + 1)) {
                std::size_t const ende = text.find('"', p + n);
                std::size_t const punkt = text.rfind('.', ende);
                if (punkt <= p + n || ende == punkt + 1 ||
                    text.find_first_not_of("0123456789", punkt + 1) != ende)
                    continue;
                text.replace(punkt + 1, ende - punkt - 1, "#");
            }
        }
        return text;
    }
    // A document as its head, its members in sorted order and its end.
    struct Teile {
        std::string kopf;
        std::vector<std::string> mitglieder;
        std::string schluss;
    };
    static Teile Zerlege(std::string const& text)
    {
        std::string const auf = "<gml:featureMember>", zu = "</gml:featureMember>";
        Teile t;
        std::size_t p = text.find(auf);
        t.kopf = text.substr(0, p);
        std::size_t ende = p;
        for (; p != std::string::npos; p = text.find(auf, ende)) {
            ende = text.find(zu, p) + zu.size();
            t.mitglieder.push_back(text.substr(p, ende - p));
        }
        t.schluss = text.substr(ende);
        std::sort(t.mitglieder.begin(), t.mitglieder.end());
        return t;
    }
};

} // namespace

// The datasets handed over stay the caller's: the generator keeps nothing of
// one for a later call, and the chunks give the document written in one go.
TEST_F(XMLAusgabeGeneratorStueckeTest, ChunksDestroyedAfterWritingGiveTheDocumentOfOneGo)
{
    {
        Halter<Datenbestand> ganz(Lade(0, kStuecke * kKopienJeStueck));
        generator->Entlade(ganz.get());
        generator->Schliesse();
    }
    std::string const einmal = Text_();
    ASSERT_EQ(Anzahl(einmal, "<gml:featureMember>"),
              static_cast<std::size_t>(VerdilTest::kBeispielMitglieder * kStuecke * kKopienJeStueck));

    generator.reset();
    puffer.reset(Textpuffer::Erzeuge(Text()));
    ausgabe.reset(puffer->GibAusgabe());
    generator.reset(XMLAusgabeGenerator::Erzeuge(ausgabe.get()));
    for (int stueck = 0; stueck < kStuecke; ++stueck) {
        Halter<Datenbestand> b(Lade(stueck * kKopienJeStueck, (stueck + 1) * kKopienJeStueck));
        generator->Entlade(b.get());
    }
    generator->Schliesse();
    Teile const a = Zerlege(Ohne(einmal)), b = Zerlege(Ohne(Text_()));
    EXPECT_EQ(b.kopf, a.kopf);
    EXPECT_EQ(b.schluss, a.schluss);
    // Each dataset gives its members in an order of its own; compared one by
    // one, a failure names the first that differs.
    ASSERT_EQ(b.mitglieder.size(), a.mitglieder.size());
    for (std::size_t i = 0; i < a.mitglieder.size(); ++i)
        ASSERT_EQ(b.mitglieder[i], a.mitglieder[i]) << "member " << i;
}

// An object handed over after the chunk that opened the document is gone is
// written with its own dataset, and so is what the end writes.
TEST_F(XMLAusgabeGeneratorStueckeTest, AnObjectAfterADestroyedChunkTakesItsOwnDataset)
{
    {
        Halter<Datenbestand> erstes(Lade(0, 1));
        generator->Entlade(erstes.get());
    }
    Halter<Datenbestand> b(Datenbestand::Erzeuge(version.get()));
    Fachobjekt* ohneId = b->FuegeHinzu(Objektart::Gib(Text("Wertetest_Ziel"), version.get()));
    ohneId->SetzeObjektId(Text());
    generator->Entlade(ohneId, true);
    generator->Schliesse();
    EXPECT_EQ(Anzahl(Text_(), "<viakat:Wertetest_Ziel gml:id="), 2u) << Text_();
}

// A dataset of another version after the document was opened is refused
// before anything of it is written: its members would go out under the
// namespaces of the first.
TEST_F(XMLAusgabeGeneratorTest, ALaterDatasetOfAnotherVersionIsRefusedBeforeAnythingOfItIsWritten)
{
    Halter<Datenbestand> a(Datenbestand::Erzeuge(version.get()));
    a->FuegeHinzu(Objektart::Gib(Text("Wertetest_Ziel"), version.get()))->SetzeObjektId(Text("A1"));
    generator->Entlade(a.get());
    std::string const vorher = Text_();
    Halter<Version> andere(Version::Erzeuge(2, 16, 0));
    Halter<Datenbestand> b(Datenbestand::Erzeuge(andere.get()));
    b->FuegeHinzu(Objektart::Gib(Text("Strasse"), andere.get()))->SetzeObjektId(Text("B1"));
    EXPECT_THROW(generator->Entlade(b.get()), VersionVerschieden);
    EXPECT_EQ(Text_(), vorher);
    generator->Schliesse();
    EXPECT_EQ(Anzahl(Text_(), "<gml:featureMember>"), 1u) << Text_();
    EXPECT_EQ(Text_().find("gml:id=\"B1\""), std::string::npos) << Text_();
}

// A single object's identifier is made against its own dataset: one its
// dataset holds already is not given to it a second time.
TEST_F(XMLAusgabeGeneratorTest, AnIdentifierMadeForASingleObjectIsNoneItsDatasetHolds)
{
    generator->Oeffne(version.get());
    Halter<Datenbestand> b(Datenbestand::Erzeuge(version.get()));
    Objektart const* art = Objektart::Gib(Text("Wertetest_Ziel"), version.get());
    Fachobjekt* ohneId = b->FuegeHinzu(art);
    ohneId->SetzeObjektId(Text());
    Fachobjekt* mitId = b->FuegeHinzu(art);
    mitId->SetzeObjektId(Text("Wertetest_Ziel.1"));
    generator->Entlade(ohneId, false);
    generator->Entlade(mitId, false);
    generator->Schliesse();
    std::string const text = Text_();
    EXPECT_EQ(Anzahl(text, "<gml:featureMember>"), 2u) << text;
    EXPECT_EQ(Anzahl(text, "gml:id=\"Wertetest_Ziel.1\""), 1u) << text;
}

namespace {

// Asks nothing until it is armed, then answers yes from the question after
// the given number on.
class ScharfesAbbruchsignal : public Abbruchsignal {
public:
    bool Empfange() override { return scharf && ++fragen > nach; }
    bool scharf = false;
    unsigned long nach = 3;
    unsigned long fragen = 0;
};

// Each of the calls fails with FehlerSchreiben whose message names the first failure.
void ErwarteVerweigert(std::vector<std::function<void()>> const& aufrufe, std::string const& erster)
{
    for (std::size_t i = 0; i < aufrufe.size(); ++i) {
        SCOPED_TRACE("call " + std::to_string(i));
        try {
            aufrufe[i]();
            ADD_FAILURE() << "answered success after a failed write";
        } catch (FehlerSchreiben const& f) {
            EXPECT_EQ(f.GibCode(), at_SchreibenVerboten);
            EXPECT_NE(f.GibMeldungstext().AlsString().find(erster), std::string::npos)
                << f.GibMeldungstext().AlsString();
        }
    }
}

} // namespace

// A cancel while the second of three chunks is written fails that call and
// ends the document: the file it was to replace stays as it was (or none is
// made), nothing is left beside it, and every later call fails naming the
// cancel instead of answering success for a document that is not there.
TEST_F(XMLAusgabeGeneratorStueckeTest, ACancelInTheSecondOfThreeChunksEndsTheDocumentAndEveryLaterCallFails)
{
    std::string const abbruch = "Abbruch des XML-Exports durch Benutzer.";
    for (bool const frueher : {false, true}) {
        SCOPED_TRACE(frueher ? "an earlier file of the name" : "no earlier file");
        Testhilfe::Ordner ordner;
        std::string const ziel = ordner.Unter("strom.xml");
        if (frueher)
            ordner.Schreibe("strom.xml", "alt\n");
        std::vector<Halter<Datenbestand>> stuecke;
        for (int i = 0; i < 3; ++i)
            stuecke.emplace_back(Lade(i, i + 1));
        Halter<DateiAusgabe> datei(DateiAusgabe::Erzeuge(Text(ziel)));
        Halter<XMLAusgabeGenerator> g(XMLAusgabeGenerator::Erzeuge(datei.get()));
        ScharfesAbbruchsignal* signal = new ScharfesAbbruchsignal;
        Abbruchsignal* vorher = Umgebung::Registriere(signal);
        g->Entlade(stuecke[0].get());
        signal->scharf = true;
        try {
            g->Entlade(stuecke[1].get());
            ADD_FAILURE() << "the cancelled chunk answered success";
        } catch (FehlerSchreiben const& f) {
            EXPECT_EQ(f.GibMeldungstext().AlsString(), abbruch);
        }
        EXPECT_GT(signal->fragen, signal->nach) << "the cancel came during the chunk";
        signal->scharf = false;
        Umgebung::Registriere(vorher);
        signal->Vernichte();
        Datenbestand::FachobjektEnumerator* e = stuecke[2]->GibEnumerator(nullptr);
        Fachobjekt* einzeln = e->GibObjekt<Fachobjekt*>();
        e->Vernichte();
        ErwarteVerweigert({[&] { g->Entlade(stuecke[2].get()); }, [&] { g->Entlade(einzeln, false); },
                           [&] { g->Schliesse(); }, [&] { g->Schliesse(); }},
                          abbruch);
        EXPECT_THROW(g->Oeffne(version.get()), FehlerOeffnen);
        g.reset();
        datei.reset();
        std::vector<std::string> dateien;
        for (auto const& e : std::filesystem::directory_iterator(ordner.Pfad()))
            dateien.push_back(e.path().filename().string());
        if (frueher) {
            EXPECT_EQ(dateien, std::vector<std::string>{"strom.xml"});
            std::ifstream ein(ziel, std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(ein), {}), "alt\n");
        } else {
            EXPECT_TRUE(dateien.empty()) << dateien.front();
        }
    }
}

// A failure of the channel, while a single object or the end is written,
// ends the document the same way: every later call names it, and the
// channel gets its own encoding back.
TEST_F(XMLAusgabeGeneratorTest, AFailedWriteOfAnObjectOrTheEndIsNamedByEveryLaterCall)
{
    Halter<Datenbestand> b(Datenbestand::Erzeuge(version.get()));
    Objektart const* art = Objektart::Gib(Text("Wertetest_Ziel"), version.get());
    Fachobjekt* erstes = b->FuegeHinzu(art);
    erstes->SetzeObjektId(Text("E1"));
    Fachobjekt* zweites = b->FuegeHinzu(art);
    zweites->SetzeObjektId(Text("E2"));
    auto erzeuge = [](Ausgabe* kanal) {
        Halter<XMLAusgabeGenerator> g(XMLAusgabeGenerator::Erzeuge(kanal));
        EXPECT_TRUE(g->SetzeZeichensatz(Text("UTF-8")));
        return g;
    };
    // How far a whole document of the two objects gets, and its head alone.
    std::size_t kopf = 0, ganz = 0;
    {
        Halter<VerdilTest::Bruchkanal> kanal(new VerdilTest::Bruchkanal(SIZE_MAX));
        Halter<XMLAusgabeGenerator> g = erzeuge(kanal.get());
        g->Oeffne(version.get());
        kopf = kanal->zeichen;
        g->Entlade(erstes, false);
        g->Entlade(zweites, false);
        g->Schliesse();
        ganz = kanal->zeichen;
    }
    struct Fall {
        char const* name;
        std::size_t grenze;
    } const faelle[] = {
        {"in the first object", kopf + 10},
        {"in the end", ganz - 10},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        Halter<VerdilTest::Bruchkanal> kanal(new VerdilTest::Bruchkanal(f.grenze));
        kanal->SetzeKodierung(kod_windows1252);
        Halter<XMLAusgabeGenerator> g = erzeuge(kanal.get());
        g->Oeffne(version.get());
        bool gescheitert = false;
        try {
            g->Entlade(erstes, false);
            g->Entlade(zweites, false);
            g->Schliesse();
        } catch (FehlerSchreiben const& fehler) {
            gescheitert = true;
            EXPECT_EQ(fehler.GibMeldungstext().AlsString(), "Datenträger voll");
        }
        EXPECT_TRUE(gescheitert);
        EXPECT_EQ(kanal->GibKodierung(), kod_windows1252) << "the channel's encoding is restored";
        ErwarteVerweigert({[&] { g->Entlade(b.get()); }, [&] { g->Entlade(zweites, false); },
                           [&] { g->Schliesse(); }, [&] { g->Schliesse(); }},
                          "Datenträger voll");
    }
}

namespace {

// Breaks as a Bruchkanal does, and its close fails as well, as schliessbruch says.
class Schliessbruchkanal : public VerdilTest::Bruchkanal {
public:
    Schliessbruchkanal(std::size_t grenze, std::function<void()> schliessbruch)
        : Bruchkanal(grenze), m_Schliessbruch(std::move(schliessbruch))
    {
    }
    void Schliesse() override
    {
        Bruchkanal::Schliesse();
        m_Schliessbruch();
    }

private:
    std::function<void()> m_Schliessbruch;
};

} // namespace

// The channel fails while the head is written, and so does its close: the
// call passes on the failure that ended the document, and the close's own,
// a refusal or a processor fault, is reported on the message channel, not
// swallowed.
TEST_F(XMLAusgabeGeneratorObjekteTest, AFailingCloseAfterAFailedWriteIsReportedAndTheFirstFailureGoesOn)
{
    struct Fall {
        char const* name;
        std::function<void()> schliessbruch;
        char const* gemeldet;
    } const faelle[] = {
        {"the close refuses", [] { throw FehlerSchreiben(Text("Schliessen verweigert")); },
         "Schliessen verweigert"},
        {"a processor fault in the close",
         [] { throw structured_exception(0xC0000005u, nullptr, "access violation", false); },
         "access violation"},
    };
    Oeffne(2, 19);
    Neu("Wertetest_Ziel", "E1");
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        Halter<Schliessbruchkanal> kanal(new Schliessbruchkanal(10, f.schliessbruch));
        Halter<XMLAusgabeGenerator> g(XMLAusgabeGenerator::Erzeuge(kanal.get()));
        hoerer->meldungen.clear();
        try {
            g->Entlade(bestand.get());
            ADD_FAILURE() << "answered success for a broken channel";
        } catch (FehlerSchreiben const& fehler) {
            EXPECT_EQ(fehler.GibMeldungstext().AlsString(), "Datenträger voll");
        }
        EXPECT_EQ(kanal->schliessungen, 1);
        std::size_t berichte = 0;
        for (Mithoerer::Eintrag const& e : hoerer->meldungen)
            if (e.text.find(f.gemeldet) != std::string::npos &&
                e.text.find("XMLAusgabeGenerator::Schliesse") != std::string::npos)
                ++berichte;
        EXPECT_EQ(berichte, 1u);
        g.reset();
    }
}
