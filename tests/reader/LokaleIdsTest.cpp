// The second pass of the XML reader through whole loads: objects made and
// registered under their document-local identifiers over a DOM tree and by the
// SAX scan (on the loading thread and by four pool threads), key-table values of
// older documents, identifier collisions, GML objects of their own.

#include "AnyType.h"
#include "Fachobjekt.h"
#include "Umgebung.h"
#include "reader/XMLEingabeKonverterPruefer.h"
#include "support/XMLEingabeKonverterZugriff.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Verdil;

namespace {

struct Lesart {
    char const* name;
    bool sax;
    unsigned threads;
};

class LokaleIdsTest : public VerdilTest::Leserfixture, public ::testing::WithParamInterface<Lesart> {
protected:
    void SetUp() override
    {
        Leserfixture::SetUp();
        m_nThreads = Umgebung::m_nNumThreads;
        m_nFaktor = Umgebung::m_nThreadFaktor;
        m_nMax = Umgebung::m_nMaxThreads;
    }
    void TearDown() override
    {
        Umgebung::m_nNumThreads = m_nThreads;
        Umgebung::m_nThreadFaktor = m_nFaktor;
        Umgebung::m_nMaxThreads = m_nMax;
        Leserfixture::TearDown();
    }
    // Loads the document the way the parameter says.
    Datenbestand* LadeMit(std::string const& text)
    {
        Umgebung::m_nNumThreads = GetParam().threads;
        Umgebung::m_nThreadFaktor = GetParam().threads != 0 ? 1 : 0;
        Umgebung::m_nMaxThreads = std::max(m_nMax, 4u);
        Leser(text);
        P::Fadenweise(*m_Leser, GetParam().threads != 0);
        P::Parsemethode(*m_Leser, GetParam().sax);
        return Lade();
    }
    static Fachobjekt* Ziel(Fachobjekt* f, char const* relation)
    {
        AnyType const* wert = f->Gib(Text(relation));
        return wert->IstUnbelegt() ? nullptr : wert->GibAnfangswert<Fachobjekt*>();
    }

    unsigned m_nThreads = 0, m_nFaktor = 0, m_nMax = 0;
};

std::string const kVerweisend2019 =
    "<gml:featureMember><Wertetest gml:id=\"w1\"><Ganz100>5</Ganz100><Pflicht>p</Pflicht>"
    "<r xlink:href=\"#z1\"/></Wertetest></gml:featureMember>\n"
    "<gml:featureMember><Wertetest_Ziel gml:id=\"z1\"><t>Ziel</t></Wertetest_Ziel></gml:featureMember>\n";

TEST_P(LokaleIdsTest, TheRootOfAUmlDocumentHidesNoMember)
{
    // The FeatureCollection carries gml:id="FC_1" and comes first in the scan.
    Datenbestand* bestand = LadeMit(VerdilTest::UmlDokument(
        19, "<schema_identifiers>VIAKAT 2.019</schema_identifiers>", kVerweisend2019));
    ASSERT_NE(bestand, nullptr);
    EXPECT_EQ(bestand->GibAnzahl(), 2u);
    Fachobjekt* w1 = bestand->Suche(Text("w1"));
    ASSERT_NE(w1, nullptr);
    Fachobjekt* z1 = Ziel(w1, "r");
    ASSERT_NE(z1, nullptr);
    EXPECT_EQ(z1->GibObjektId().AlsString(), "z1");
}

TEST_P(LokaleIdsTest, KeyValueElementsOfOlderDocumentsBecomeRegisteredEntries)
{
    Datenbestand* bestand = LadeMit(VerdilTest::ExpressDokument(
        7, "<schema_identifiers>VIAKAT 1.007</schema_identifiers>",
        "<viakatKeyValue><Strassenklasse id=\"Strassenklasse.1\"><Kennung>1</Kennung>"
        "<Langtext>Bundesautobahn</Langtext></Strassenklasse></viakatKeyValue>\n"
        "<viakatObjekt><Strassenbezeichnung gml:id=\"sb1\"><Strassennummer>7</Strassennummer>"
        "<Strassenklasse xlink:href=\"#Strassenklasse.1\"/></Strassenbezeichnung></viakatObjekt>\n"));
    ASSERT_NE(bestand, nullptr);
    Fachobjekt* klasse = bestand->Suche(Text("Strassenklasse.1"));
    ASSERT_NE(klasse, nullptr);
    EXPECT_EQ(klasse->GibObjektartname().AlsString(), "Strassenklasse");
    Fachobjekt* sb1 = bestand->Suche(Text("sb1"));
    ASSERT_NE(sb1, nullptr);
    EXPECT_EQ(Ziel(sb1, "Strassenklasse"), klasse);
}

TEST_P(LokaleIdsTest, ACollidingIdentifierIsReportedAndTakenOnce)
{
    Datenbestand* bestand = LadeMit(VerdilTest::UmlDokument(
        19, "<schema_identifiers>VIAKAT 2.019</schema_identifiers>",
        kVerweisend2019 +
            "<gml:featureMember><Wertetest_Ziel gml:id=\"w1\"><t>zwei</t></Wertetest_Ziel></gml:featureMember>\n"));
    ASSERT_NE(bestand, nullptr);
    Fachobjekt* w1 = bestand->Suche(Text("w1"));
    ASSERT_NE(w1, nullptr);
    // Without threads the first member keeps the identifier; with them either may.
    if (GetParam().threads == 0) {
        EXPECT_EQ(w1->GibObjektartname().AlsString(), "Wertetest");
    }
    EXPECT_GE(Meldungen("w1"), 1);
}

TEST_P(LokaleIdsTest, AnEmbeddedPointWithItsOwnIdentifierStaysTheValueAndLeavesNoObject)
{
    Datenbestand* bestand = LadeMit(VerdilTest::UmlDokument(
        19, "<schema_identifiers>VIAKAT 2.019</schema_identifiers>",
        "<gml:featureMember><UML_Geometrietest gml:id=\"g1\"><Punkt><gml:Point gml:id=\"p1\">"
        "<gml:pos>3500000.5 5400000.25</gml:pos></gml:Point></Punkt></UML_Geometrietest></gml:featureMember>\n"));
    ASSERT_NE(bestand, nullptr);
    Fachobjekt* g1 = bestand->Suche(Text("g1"));
    ASSERT_NE(g1, nullptr);
    EXPECT_FALSE(g1->Gib(Text("Punkt"))->IstUnbelegt());
    // The point and its position were only the way to the value.
    EXPECT_EQ(bestand->Suche(Text("p1")), nullptr);
    EXPECT_EQ(bestand->GibAnzahl(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Lesarten, LokaleIdsTest,
                         ::testing::Values(Lesart{"Sax", true, 0}, Lesart{"SaxVierFaeden", true, 4},
                                           Lesart{"Dom", false, 0}),
                         [](::testing::TestParamInfo<Lesart> const& info) { return std::string(info.param.name); });

} // namespace

namespace {

class LokaleIdsScanTest : public VerdilTest::Leserfixture {};

std::string ScanDokument(int mitglieder)
{
    std::string text;
    for (int i = 0; i < mitglieder; ++i)
        text += "<gml:featureMember><Wertetest_Ziel gml:id=\"z" + std::to_string(i) +
                "\"><t>Ziel</t></Wertetest_Ziel></gml:featureMember>\n";
    // A point of its own inside a member without identifier goes into the
    // version's dataset.
    text += "<gml:featureMember><UML_Geometrietest><Punkt><gml:Point gml:id=\"p1\">"
            "<gml:pos>1 2</gml:pos></gml:Point></Punkt></UML_Geometrietest></gml:featureMember>\n";
    return VerdilTest::UmlDokument(19, "<schema_identifiers>VIAKAT 2.019</schema_identifiers>", text);
}

// What the filling pass does with the scan's member objects: each goes into
// the dataset, which frees it; the version's dataset of GML objects is the
// reader's until a taker empties the entry. Either order of destroying reader
// and datasets leaves nothing behind (checked by the sanitizer build).
TEST_F(LokaleIdsScanTest, TheScansObjectsAreFreedWithTheirDatasetsInEitherOrder)
{
    constexpr int kMitglieder = 2000;
    struct Fall {
        char const* name;
        bool faeden;
        bool leserZuerst;
    } const faelle[] = {
        {"threads off, reader first", false, true},
        {"threads off, datasets first", false, false},
        {"four threads, reader first", true, true},
        {"four threads, datasets first", true, false},
    };
    unsigned const threads = Umgebung::m_nNumThreads, faktor = Umgebung::m_nThreadFaktor,
                   max = Umgebung::m_nMaxThreads;
    Umgebung::m_nNumThreads = 4;
    Umgebung::m_nThreadFaktor = 1;
    Umgebung::m_nMaxThreads = std::max(max, 4u);
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        Leser(ScanDokument(kMitglieder));
        XMLEingabeKonverterZugriff::Vorbereite(*m_Leser, f.faeden);
        ASSERT_TRUE(XMLEingabeKonverterZugriff::Scan(*m_Leser));
        EXPECT_EQ(XMLEingabeKonverterZugriff::Objekte(*m_Leser), static_cast<unsigned>(kMitglieder + 1));
        // The scan only notes the point, which the fill could read in place.
        XMLEingabeKonverterZugriff::Vorgemerkte(*m_Leser);
        std::vector<Datenbestand*> bestaende{XMLEingabeKonverterZugriff::Einsammeln(*m_Leser, "z", kMitglieder)};
        // The GML point went into the version's dataset, which is taken over.
        for (auto const& [praefix, bestand] : P::Bestaende(*m_Leser))
            bestaende.push_back(bestand);
        P::Bestaende(*m_Leser).clear();
        ASSERT_EQ(bestaende.size(), 2u);
        EXPECT_NE(bestaende.back()->Suche(Text("p1")), nullptr);
        EXPECT_EQ(bestaende.front()->GibAnzahl(), static_cast<unsigned>(kMitglieder));
        if (f.leserZuerst)
            m_Leser.reset();
        for (Datenbestand* b : bestaende)
            b->Vernichte();
        m_Leser.reset();
    }
    Umgebung::m_nNumThreads = threads;
    Umgebung::m_nThreadFaktor = faktor;
    Umgebung::m_nMaxThreads = max;
}


// The scan makes an object for every identified member, of either type as
// they alternate, and for every identified GML element of a kind it knows; an
// identified element of a kind it does not know makes none, even right after
// one it knows.
TEST_F(LokaleIdsScanTest, OnlyElementsOfKnownKindsMakeObjects)
{
    constexpr int kPaare = 6;
    std::string text;
    for (int i = 0; i < kPaare; ++i) {
        std::string const n = std::to_string(i);
        text += "<gml:featureMember><Wertetest_Ziel gml:id=\"z" + n + "\"><t gml:id=\"t" + n +
                "\">Ziel</t></Wertetest_Ziel></gml:featureMember>\n"
                "<gml:featureMember><UML_Geometrietest gml:id=\"g" + n + "\"><Punkt><gml:Point gml:id=\"p" + n +
                "\"><gml:pos>1 2</gml:pos></gml:Point></Punkt><Flaeche><gml:MultiPoint gml:id=\"m" + n +
                "\"/></Flaeche></UML_Geometrietest></gml:featureMember>\n";
    }
    for (bool const faeden : {false, true}) {
        SCOPED_TRACE(faeden);
        Leser(VerdilTest::UmlDokument(19, "<schema_identifiers>VIAKAT 2.019</schema_identifiers>", text));
        XMLEingabeKonverterZugriff::Vorbereite(*m_Leser, faeden);
        ASSERT_TRUE(XMLEingabeKonverterZugriff::Scan(*m_Leser));
        EXPECT_EQ(XMLEingabeKonverterZugriff::Objekte(*m_Leser), static_cast<unsigned>(3 * kPaare));
        for (int i = 0; i < kPaare; ++i)
            for (char const* unbekannt : {"m", "t"})
                EXPECT_EQ(P::Adapter(*m_Leser)->ObjektNachLokalerIdSuchen(Text(unbekannt + std::to_string(i))),
                          nullptr)
                    << unbekannt << i;
        // What the fill would do: the member objects go into datasets, which
        // free them, and the version's dataset of GML objects is taken over.
        std::vector<Datenbestand*> bestaende{XMLEingabeKonverterZugriff::Einsammeln(*m_Leser, "z", kPaare),
                                             XMLEingabeKonverterZugriff::Einsammeln(*m_Leser, "g", kPaare)};
        for (auto const& [praefix, bestand] : P::Bestaende(*m_Leser))
            bestaende.push_back(bestand);
        P::Bestaende(*m_Leser).clear();
        m_Leser.reset();
        for (Datenbestand* b : bestaende)
            b->Vernichte();
    }
}

// Pool threads of the scan enter the members' GML points into the version's
// dataset side by side: its registers must come out as whole as without them.
TEST_F(LokaleIdsScanTest, PointsTheScansThreadsMakeAllReachTheDataset)
{
    constexpr int kMitglieder = 3000;
    std::string text;
    for (int i = 0; i < kMitglieder; ++i)
        text += "<gml:featureMember><UML_Geometrietest gml:id=\"g" + std::to_string(i) +
                "\"><Punkt><gml:Point gml:id=\"p" + std::to_string(i) + "\"><gml:pos>" + std::to_string(i) +
                " 2</gml:pos></gml:Point></Punkt></UML_Geometrietest></gml:featureMember>\n";
    std::string const dokument =
        VerdilTest::UmlDokument(19, "<schema_identifiers>VIAKAT 2.019</schema_identifiers>", text);
    unsigned const threads = Umgebung::m_nNumThreads, faktor = Umgebung::m_nThreadFaktor,
                   max = Umgebung::m_nMaxThreads;
    Umgebung::m_nMaxThreads = std::max(max, 4u);
    for (unsigned const faeden : {0u, 4u}) {
        SCOPED_TRACE(faeden);
        Umgebung::m_nNumThreads = faeden;
        Umgebung::m_nThreadFaktor = faeden != 0 ? 1 : 0;
        Leser(dokument);
        P::Fadenweise(*m_Leser, faeden != 0);
        Datenbestand* bestand = Lade();
        ASSERT_NE(bestand, nullptr);
        EXPECT_EQ(bestand->GibAnzahl(), static_cast<unsigned>(kMitglieder));
        int gefuellt = 0;
        for (int i = 0; i < kMitglieder; ++i)
            if (Fachobjekt* g = bestand->Suche(Text("g" + std::to_string(i))))
                gefuellt += g->Gib(Text("Punkt"))->IstUnbelegt() ? 0 : 1;
        EXPECT_EQ(gefuellt, kMitglieder);
    }
    Umgebung::m_nNumThreads = threads;
    Umgebung::m_nThreadFaktor = faktor;
    Umgebung::m_nMaxThreads = max;
}

} // namespace
