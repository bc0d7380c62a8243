// Domain objects from member elements: creation, statistics, filters and the
// filling from property elements.

#include "Ausnahmen.h"
#include "Objektartfilter.h"
#include "Transaktion.h"
#include "reader/Adapterfixture.h"
#include "support/Ausnahmeprobe.h"

#include <gtest/gtest.h>

#include <string>

using namespace Verdil;
using VerdilTest::ErwarteAusnahme;
using VerdilTest::Fange;
using VerdilTest::Halter;

namespace {

// Turns small XML member elements into domain objects through an XMLAdapter and checks the
// objects, the statistics and the log messages that come of it. SetUp opens a document of version
// 1.15; a test may call OeffneDokument again to go on with another version and empty statistics.
// Mitglied sends an element through creation and filling into the fixture's dataset, and Anzahl
// reads back what was counted in the shared m_Statistik. Tests of the filling step alone take an
// object from Neu and call P::Fuelle directly.
class XMLObjekteTest : public VerdilTest::Adapterfixture {
protected:
    void SetUp() override
    {
        Adapterfixture::SetUp();
        OeffneDokument(1, 15);
    }
    // The statistics belong to the fixture, not to the document, so they are emptied here;
    // otherwise a test that opens a document per loop pass would add to the counts of the pass
    // before.
    void OeffneDokument(int haupt, int unter)
    {
        Oeffne(haupt, unter);
        Namensraeume();
        m_Statistik.clear();
    }
    Fachobjekt* Mitglied(std::string const& xml, bool umhuellt = false, Objektartfilter const* filter = nullptr)
    {
        return P::Mitglied(*m_Adapter, Element(xml), m_Bestand.get(), &m_Statistik, filter, umhuellt);
    }
    Halter<Objektartfilter> Filter(char const* art)
    {
        Liste<Objektart const*> arten;
        arten.push_back(Art(art));
        return Halter<Objektartfilter>(Objektartfilter::Erzeuge(&arten));
    }
    // Looks up with find, so that asking for a type adds no entry: some tests compare the size of
    // the table. A type without an entry gives 0, a filtered one a negative number.
    int Anzahl(char const* art) const
    {
        auto it = m_Statistik.find(Text(art));
        return it == m_Statistik.end() ? 0 : it->second.second;
    }

    // Keyed by type name; the second half of each value is the count.
    XMLAdapter::Statistik m_Statistik;
};

} // namespace

TEST_F(XMLObjekteTest, AMemberBecomesAFilledObjectOfItsTypeInTheDataset)
{
    Fachobjekt* f = Mitglied("<Wertetest><Ganz100>5</Ganz100><Pflicht>p</Pflicht></Wertetest>");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GibObjektart()->GibName().AlsString(), "Wertetest");
    EXPECT_EQ(f->GibDatenbestand(), m_Bestand.get());
    EXPECT_EQ(f->Gib(Text("Ganz100"))->Gib<int>(), 5);
    EXPECT_EQ(Anzahl("Wertetest"), 1);
    // The element name in other letter case counts under the type's spelling.
    Mitglied("<wertetest/>");
    EXPECT_EQ(Anzahl("Wertetest"), 2);
}

TEST_F(XMLObjekteTest, AStreckeOfAnOldDocumentIsAStreckeSO)
{
    struct Fall {
        int unter;
        // Neighbouring versions on either side of the change: the same element gives Strecke_SO in
        // 1.11 and Strecke in 1.12.
        char const* art;
    } const faelle[] = {{11, "Strecke_SO"}, {12, "Strecke"}};
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.unter);
        OeffneDokument(1, f.unter);
        Fachobjekt* strecke = Mitglied("<Strecke/>");
        EXPECT_EQ(strecke->GibObjektart()->GibName().AlsString(), f.art);
        // The count stands under the name of the resolved type, so for 1.11 under Strecke_SO and
        // not under the element's name.
        EXPECT_EQ(Anzahl(f.art), 1);
    }
}

TEST_F(XMLObjekteTest, AFilteredTypeIsCountedNegativelyAndReportedOnce)
{
    auto filter = Filter("Strasse");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Mitglied("<Strasse/>", false, filter.get()), nullptr);
    // Each refused member takes the count down by one, from 0 to -3; the sign tells skipped
    // members from made ones.
    EXPECT_EQ(Anzahl("Strasse"), -3);
    EXPECT_EQ(Meldungen("Objektart \"Strasse\" wird wegen einer Filterangabe ignoriert."), 1);
    EXPECT_EQ(m_Bestand->GibAnzahl(), 0u);
    // While counting, the filter does not apply and nothing is made.
    m_Statistik.clear();
    // Holds until it is switched off again below. The table was emptied first, so the two members
    // give 2 and not -1.
    P::Zaehlmodus(*m_Adapter, true);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Mitglied("<Strasse/>", false, filter.get()), nullptr);
    Mitglied("<Gibtsnicht/>");
    P::Zaehlmodus(*m_Adapter, false);
    EXPECT_EQ(Anzahl("Strasse"), 2);
    EXPECT_EQ(Anzahl("Gibtsnicht"), 1);
    // Still the one message from before: counting filtered members reports nothing.
    EXPECT_EQ(Meldungen("Filterangabe"), 1);
    EXPECT_EQ(m_Bestand->GibAnzahl(), 0u);
}

TEST_F(XMLObjekteTest, AnObjectMadeForADatasetLiesThereOnceWithOrWithoutATransaction)
{
    for (bool transaktion : {false, true}) {
        SCOPED_TRACE(transaktion);
        // Each pass needs an empty dataset and empty statistics, since the totals of 1 below are
        // absolute.
        OeffneDokument(1, 15);
        Transaktion* t = transaktion ? Transaktion::Beginne(m_Bestand.get()) : nullptr;
        Fachobjekt* f = P::Erzeuge(*m_Adapter, Art("Strasse"), m_Bestand.get(), &m_Statistik, nullptr);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->GibDatenbestand(), m_Bestand.get());
        EXPECT_EQ(m_Bestand->GibAnzahl(), 1u);
        // Found by its identifier as the same object, and with a total of 1 it is not entered
        // twice.
        EXPECT_EQ(m_Bestand->Suche(f->GibObjektId()), f);
        EXPECT_EQ(Anzahl("Strasse"), 1);
        auto filter = Filter("Strasse");
        EXPECT_EQ(P::Erzeuge(*m_Adapter, Art("Strasse"), m_Bestand.get(), &m_Statistik, filter.get()), nullptr);
        EXPECT_EQ(m_Bestand->GibAnzahl(), 1u);
        // A type the dataset's version does not hold is refused as a move refuses it.
        Halter<Version> andere(Version::Erzeuge(2, 19, 0));
        Halter<Datenbestand> fremd(Datenbestand::Erzeuge(andere.get()));
        auto fremdErzeugen = [&] { P::Erzeuge(*m_Adapter, Art("Strasse"), fremd.get(), nullptr, nullptr); };
        EXPECT_TRUE(Fange<Ausnahme>(fremdErzeugen).gefangen);
        // The refused object leaves nothing behind in the foreign dataset.
        EXPECT_EQ(fremd->GibAnzahl(), 0u);
        if (t != nullptr)
            t->Verwirf(true);
    }
}

TEST_F(XMLObjekteTest, WrappersMakeOnlyWhatTheirChildCalls)
{
    // A key-value element makes its child, by name.
    Fachobjekt* kv = Mitglied("<viakatKeyValue><Strassenklasse><Kennung>A</Kennung></Strassenklasse></viakatKeyValue>");
    ASSERT_NE(kv, nullptr);
    EXPECT_EQ(kv->GibObjektart()->GibName().AlsString(), "Strassenklasse");
    EXPECT_EQ(kv->Gib(Text("Kennung"))->Gib<Text>().AlsString(), "A");
    // A member wrapper makes key-table entries only.
    EXPECT_NE(Mitglied("<viakatObjekt><Kreisart><Kennung>L</Kennung></Kreisart></viakatObjekt>", true), nullptr);
    // The wrapper flag decides here: Kreisart passes as a key table, Strasse does not, and the
    // next line shows the same for a Strasse without a wrapper element.
    EXPECT_EQ(Mitglied("<viakatObjekt><Strasse/></viakatObjekt>", true), nullptr);
    EXPECT_EQ(Mitglied("<Strasse/>", true), nullptr);
    // Without a child nothing is made and nothing counted.
    std::size_t const vorher = m_Statistik.size();
    EXPECT_EQ(Mitglied("<viakatKeyValue/>"), nullptr);
    EXPECT_EQ(m_Statistik.size(), vorher);
}

TEST_F(XMLObjekteTest, AWrappedChildNamedByIdentifierIsTheObjectAlreadyRead)
{
    Fachobjekt* vorhanden = Neu("Strassenklasse", "Strassenklasse.A");
    // Must come before the member is read: the identifier urn:x-viakat:object:K1 leads to the
    // object registered as K1.
    m_Adapter->LokaleXmlIdSetzen(vorhanden, Text("K1"), false);
    std::size_t const vorher = m_Statistik.size();
    EXPECT_EQ(Mitglied("<viakatKeyValue><Strassenklasse id=\"urn:x-viakat:object:K1\"><Kennung>B</Kennung>"
                       "</Strassenklasse></viakatKeyValue>"),
              vorhanden);
    EXPECT_EQ(m_Statistik.size(), vorher);
    // The found object is handed back unfilled, so the B in the element does not reach it.
    EXPECT_TRUE(vorhanden->Gib(Text("Kennung"))->IstUnbelegt());
    // An identifier that names nothing: made by the child's name.
    Fachobjekt* neu = Mitglied("<viakatKeyValue><Strassenklasse id=\"#K2\"/></viakatKeyValue>");
    ASSERT_NE(neu, nullptr);
    EXPECT_NE(neu, vorhanden);
}

TEST_F(XMLObjekteTest, AMemberThatFailsToFillDoesNotSurvive)
{
    unsigned const vorher = m_Bestand->GibAnzahl();
    // The object is made first and filled afterwards; when filling throws, it is taken out again
    // and the dataset has its former count.
    auto g = Fange<InitializationError>([&] { Mitglied("<Wertetest><Gibtsnicht>1</Gibtsnicht></Wertetest>"); });
    EXPECT_EQ(g.code, 0xA0499001u);
    // Only the start is compared, because the rest of the identifier is given at creation.
    EXPECT_EQ(g.text.rfind("Fehler bei Initialisierung, Klasse Wertetest, ObjektId: 'Wertetest:", 0), 0u) << g.text;
    EXPECT_EQ(m_Bestand->GibAnzahl(), vorher);
}

TEST_F(XMLObjekteTest, FillingGoesOnAfterAFailingPropertyAndFailsAsAWhole)
{
    Fachobjekt* f = Neu("Wertetest", "W");
    // The exception comes after the last property: Pflicht stands behind both failing elements and
    // is still set.
    ErwarteAusnahme<InitializationError>(
        [&] {
            P::Fuelle(*m_Adapter, f,
                      Element("<Wertetest xmlns:x=\"urn:x\"><Ganz100>5</Ganz100><Gibtsnicht>1</Gibtsnicht>"
                              "<x:Reell>2</x:Reell><Pflicht>p</Pflicht></Wertetest>"),
                      m_Bestand.get());
        },
        0xA0499001u, mt_fehler, "Fehler bei Initialisierung, Klasse Wertetest, ObjektId: 'W'.");
    // Values set before and after the failures stay in the object, which here was made by the test
    // and not by Mitglied.
    EXPECT_EQ(f->Gib(Text("Ganz100"))->Gib<int>(), 5);
    EXPECT_EQ(f->Gib(Text("Pflicht"))->Gib<Text>().AlsString(), "p");
    // A kernel exception is reported with the prefix, an XML exception without.
    ASSERT_EQ(hoerer->meldungen.size(), 2u);
    EXPECT_EQ(hoerer->meldungen[0].text.rfind("Ausnahmefehler beim Setzen einer Eigenschaft: Eigenschaft Gibtsnicht", 0),
              0u)
        << hoerer->meldungen[0].text;
    EXPECT_EQ(hoerer->meldungen[1].text, "Die Eigenschaft x:Reell fehlt in der Klasse Wertetest.");
}

TEST_F(XMLObjekteTest, AMemberWithoutPropertiesIsMovedAndRead)
{
    Halter<Datenbestand> anderer(Datenbestand::Erzeuge(m_Version.get()));
    Fachobjekt* f = Neu("Strasse", "S");
    // With no child elements there is still the move into the dataset given last, which has the
    // same version as the first.
    EXPECT_TRUE(P::Fuelle(*m_Adapter, f, Element("<Strasse/>"), anderer.get()));
    EXPECT_EQ(f->GibDatenbestand(), anderer.get());
}

TEST_F(XMLObjekteTest, AGeometryAdapterOfAnotherAdapterKeepsNoStatistics)
{
    Halter<XMLAdapter> geo(P::ErzeugeGeo());
    P::SetzeVersion(*geo, *m_Version);
    // With a parent set, the adapter leaves the table empty although it is passed in and an object
    // is made.
    P::Eltern(*geo, m_Adapter.get());
    Halter<Datenbestand> bestand(Datenbestand::Erzeuge(m_Version.get()));
    Fachobjekt* f = P::Mitglied(*geo, Element("<Strasse/>"), bestand.get(), &m_Statistik, nullptr, false);
    EXPECT_NE(f, nullptr);
    EXPECT_TRUE(m_Statistik.empty());
}

TEST_F(XMLObjekteTest, AnObjectWithoutIdentifierIsNamedSo)
{
    Fachobjekt* f = Neu("Wertetest");
    // An empty identifier appears in the message as 'nicht gesetzt' instead of empty quotes.
    f->SetzeObjektId(Text());
    ErwarteAusnahme<InitializationError>(
        [&] { P::Fuelle(*m_Adapter, f, Element("<Wertetest><Gibtsnicht/></Wertetest>"), nullptr); }, 0xA0499001u,
        mt_fehler, "Fehler bei Initialisierung, Klasse Wertetest, ObjektId: 'nicht gesetzt'.");
}
