// Document-local identifiers, references in fragment and URN form, the check of
// relation targets and the URNs of objects.

#include "Ausnahmen.h"
#include "Eigenschaft.h"
#include "reader/Adapterfixture.h"
#include "support/Ausnahmeprobe.h"

#include <gtest/gtest.h>

#include <string>

using namespace Verdil;
using VerdilTest::ErwarteAusnahme;
using VerdilTest::Fange;

namespace {

// Each test starts on what Oeffne(1, 15) sets up; a test that needs another version calls Oeffne
// again, as the URN test does with 1, 11.
class XMLReferenzenTest : public VerdilTest::Adapterfixture {
protected:
    void SetUp() override
    {
        Adapterfixture::SetUp();
        Oeffne(1, 15);
    }
};

} // namespace

TEST_F(XMLReferenzenTest, IdentifiersInOtherLetterCaseShareOneEntryOnlyWhenTheSettingIsOn)
{
    // Switched on before the first identifier goes in, because a table that already holds entries
    // keeps the comparison it was filled with, as the next test shows.
    Umgebung::m_bXmlIdCaseInsensitive = true;
    Fachobjekt* a = Neu("Strasse", "A");
    Fachobjekt* b = Neu("Strasse", "B");
    m_Adapter->LokaleXmlIdSetzen(a, Text("id_1"), false);
    // The same object in other letter case: reported, not refused.
    m_Adapter->LokaleXmlIdSetzen(a, Text("ID_1"), false);
    // The counts are running totals, since the messages are not cleared in this test: 1 after the
    // second spelling for a, 2 after the refusal for b, 3 after the lookup in other case.
    EXPECT_EQ(Meldungen("unterscheidet sich nur durch Groß/Kleinschreibung"), 1);
    // The report names the spelling already in the table, id_1, and not the ID_1 that was passed
    // in.
    EXPECT_EQ(Meldungen("[id_1]"), 1);
    // Another object: reported and refused; the first keeps the identifier.
    ErwarteAusnahme<MultipleLocalXmlId>([&] { m_Adapter->LokaleXmlIdSetzen(b, Text("Id_1"), false); },
                                        0xA0499020u, mt_fehler,
                                        "Die lokale XML-ID Id_1 ist für mehrere Objekte vergeben.");
    // The refused call adds its report too, so the exception does not replace the message about
    // letter case.
    EXPECT_EQ(Meldungen("unterscheidet sich nur durch Groß/Kleinschreibung"), 2);
    EXPECT_EQ(m_Adapter->ObjektNachLokalerIdSuchen(Text("id_1")), a);
    // A lookup in other letter case is reported as well.
    EXPECT_EQ(m_Adapter->ObjektNachLokalerIdSuchen(Text("ID_1")), a);
    // The lookup by the exact spelling id_1 added nothing; the third message comes from the lookup
    // by ID_1.
    EXPECT_EQ(Meldungen("unterscheidet sich"), 3);

    // With the setting off, a new table keeps them apart.
    m_Adapter->LokaleXmlIdsLoeschen();
    // Turned off only after the table was emptied, for the same reason that it was turned on
    // before filling.
    Umgebung::m_bXmlIdCaseInsensitive = false;
    m_Adapter->LokaleXmlIdSetzen(a, Text("id_1"), false);
    m_Adapter->LokaleXmlIdSetzen(b, Text("ID_1"), false);
    EXPECT_EQ(m_Adapter->ObjektNachLokalerIdSuchen(Text("id_1")), a);
    EXPECT_EQ(m_Adapter->ObjektNachLokalerIdSuchen(Text("ID_1")), b);
    // Under exact comparison Id_1 equals neither id_1 nor ID_1, so there is no nearest match to
    // fall back on.
    EXPECT_EQ(m_Adapter->ObjektNachLokalerIdSuchen(Text("Id_1")), nullptr);
    // Still 3: with the setting off, neither the two registrations nor the three lookups report a
    // difference in case.
    EXPECT_EQ(Meldungen("unterscheidet sich"), 3);
}

TEST_F(XMLReferenzenTest, ASettingChangedWhileTheTableIsFilledDoesNotReorderIt)
{
    Umgebung::m_bXmlIdCaseInsensitive = false;
    // Both cases of a and b, in no sorted order. Exact comparison keeps five entries; a comparison
    // without case would see only three different keys and could not tell A from a.
    for (char const* id : {"b", "A", "c", "B", "a"})
        m_Adapter->LokaleXmlIdSetzen(Neu("Strasse", id), Text(id), false);
    Umgebung::m_bXmlIdCaseInsensitive = true;
    for (char const* id : {"b", "A", "c", "B", "a"}) {
        SCOPED_TRACE(id);
        // The object was made with the same text as its own identifier, so comparing that text
        // below shows that the lookup hit the right entry and not its twin in other case.
        Fachobjekt* f = m_Adapter->ObjektNachLokalerIdSuchen(Text(id));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->GibObjektId().AlsString(), id);
    }
}

TEST_F(XMLReferenzenTest, TheSameObjectAgainIsSilentAndReplaceHandsTheIdentifierOver)
{
    Fachobjekt* a = Neu("Strasse", "A");
    Fachobjekt* b = Neu("Strasse", "B");
    m_Adapter->LokaleXmlIdSetzen(a, Text("s"), false);
    m_Adapter->LokaleXmlIdSetzen(a, Text("s"), false);
    // The last argument asks for replacement. With false, an identifier held by another object is
    // refused with MultipleLocalXmlId, as the first test shows.
    m_Adapter->LokaleXmlIdSetzen(b, Text("s"), true);
    EXPECT_EQ(m_Adapter->ObjektNachLokalerIdSuchen(Text("s")), b);
    EXPECT_TRUE(hoerer->meldungen.empty());
}

TEST_F(XMLReferenzenTest, ReferencesResolveByFragmentAndByUrnOfTheRegisteredNamespace)
{
    Fachobjekt* a = Neu("Strasse", "A");
    m_Adapter->LokaleXmlIdSetzen(a, Text("s1"), false);
    // Each row is a reference and whether it leads to the object registered as s1. Surrounding
    // blanks and the case of the "urn" prefix do not matter, while the namespace text must match
    // exactly.
    struct Fall {
        char const* verweis;
        bool gefunden;
    } const faelle[] = {
        {"#s1", true},
        {"  #s1 ", true},
        {"urn:x-viakat:object:s1", true},
        {"URN:x-viakat:object:s1", true},
        // Not the registered namespace text: the namespace runs to the last colon.
        {"urn:X-VIAKAT:OBJECT:s1", false},
        {"urn:viakat:object:s1", false},
        {"urn:x-viakat:object:", false},
        {"urn:x-viakat:object", false},
        {"#s2", false},
        // A bare identifier is not a reference of this kind.
        {"s1", false},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.verweis);
        // With false as the second argument, a reference that finds nothing gives null and no
        // exception, so hits and misses can share one comparison.
        EXPECT_EQ(m_Adapter->UriAufloesen(Text(f.verweis), false), f.gefunden ? a : nullptr);
    }
}

TEST_F(XMLReferenzenTest, StrictResolutionRefusesWithTheTrimmedReference)
{
    m_Adapter->LokaleXmlIdSetzen(Neu("Strasse", "A"), Text("s1"), false);
    // A fragment of another document raises UriNotResolved, while a URN without an object raises
    // ObjectToUriNotAvailable further down. Both carry the code 0xA0499002, so only type and text
    // tell them apart.
    ErwarteAusnahme<UriNotResolved>([&] { m_Adapter->UriAufloesen(Text(" anderes.xml#s1 "), true); },
                                    0xA0499002u, mt_fehler,
                                    "Die URI anderes.xml#s1 kann nicht aufgelöst werden.");
    // Not strict: null, and no second refusal.
    EXPECT_EQ(m_Adapter->UriAufloesen(Text("anderes.xml#s1"), false), nullptr);
    ErwarteAusnahme<ObjectToUriNotAvailable>(
        [&] { m_Adapter->UriAufloesen(Text(" urn:x-viakat:object: "), true); }, 0xA0499002u, mt_fehler,
        "Das Objekt zu URI urn:x-viakat:object: konnte nicht gefunden werden.");
    // The document's own resource identifier before "#" is this document.
    m_Adapter->ResourceIdentifierSetzen(Text("netz.xml"));
    // Once netz.xml is set as the document's own identifier, netz.xml#s1 resolves like #s1. Before
    // that, a name in front of "#" was enough to have the reference refused.
    EXPECT_NE(m_Adapter->UriAufloesen(Text("netz.xml#s1"), true), nullptr);
}

TEST_F(XMLReferenzenTest, UrnOfAnObjectUsesTheDefaultNamespace)
{
    // Replaces the version opened in SetUp for this test.
    Oeffne(1, 11);
    // The identifier is appended unchanged, dots and hyphens included: ST.1 becomes
    // urn:x-viakat:object:ST.1.
    struct Fall {
        char const* art;
        char const* id;
    } const faelle[] = {
        {"Strecke_SO", "ST.1"},
        {"Strasse", "S-7"},
        {"Strasse_Symbol", "Strasse.B1"},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.art);
        EXPECT_EQ(m_Adapter->UrnErfragen(Neu(f.art, f.id)).AlsString(), std::string("urn:x-viakat:object:") + f.id);
    }
}

namespace {

// The target of Teilabschnitt.auf_Abschnitt_oder_Ast is Abschnitt_oder_Ast.
struct Relationsfall {
    char const* ziel;        // type of the target, null: none
    char const* klasse;      // the element's Objektklasse
    // When this is set the row expects a refusal, and the loop goes on without looking at warnung.
    // When both texts are empty, the check must pass in silence.
    std::string fehler;  // FehlerLesen with this text, or empty
    std::string warnung; // a warning with this text, or empty
};

} // namespace

TEST_F(XMLReferenzenTest, RelationTargetsAreCheckedAgainstTheRelationAndTheDeclaredClass)
{
    // The pieces are joined per row. A target of the wrong type together with an unknown declared
    // class gives one exception text, falsch, then ". ", then unbekannt, instead of a refusal and
    // a separate warning.
    std::string const falsch = "Das Verweisziel zur Relation auf_Abschnitt_oder_Ast besitzt die ungültige "
                               "Objektart Strasse. Erwartet wird die Objektart Abschnitt_oder_Ast oder eine "
                               "Unterobjektart davon";
    std::string const unbekannt = "Der Verweis zu URI #z benennt als Objektklasse die unbekannte Objektart Gibtsnicht";
    std::string const fremd = "Der Verweis zu URI #z benennt als Objektklasse die Objektart Strasse";
    Relationsfall const faelle[] = {
        {nullptr, "Strasse", "", ""},
        {"Abschnitt", "", "", ""},
        {"Abschnitt", "Ast", "", ""},
        {"Strasse", "", falsch, ""},
        {"Abschnitt", "Gibtsnicht", "", unbekannt + ". Vorhanden ist ein Fachobjekt der Objektart Abschnitt"},
        {"Abschnitt", "Strasse", "", fremd + ". Vorhanden ist ein Fachobjekt der Objektart Abschnitt"},
        {"Strasse", "Gibtsnicht", falsch + ". " + unbekannt, ""},
        // The declared class fits, the target does not: still refused.
        {"Strasse", "Abschnitt", falsch, ""},
    };
    Fachobjekt* quelle = Neu("Teilabschnitt", "T");
    // The relation is looked up by name in the type of the source object, here Teilabschnitt.
    Eigenschaft const* relation = Eigenschaft::Gib(Text("auf_Abschnitt_oder_Ast"), quelle->GibObjektart());
    for (Relationsfall const& f : faelle) {
        SCOPED_TRACE(std::string(f.ziel ? f.ziel : "-") + " " + f.klasse);
        // Cleared for each row, because the checks below count the messages of this row alone.
        hoerer->meldungen.clear();
        Fachobjekt* ziel = f.ziel ? Neu(f.ziel) : nullptr;
        // For an empty klasse the attribute is still written, with an empty value, and counts as
        // no declaration.
        auto element = Element(std::string("<e Objektklasse=\"") + f.klasse + "\"/>");
        if (!f.fehler.empty()) {
            ErwarteAusnahme<FehlerLesen>(
                [&] { m_Adapter->PruefeRelation(quelle, ziel, relation, element, Text("#z"), Text()); },
                0xA0492001u, mt_fehler, f.fehler);
            continue;
        }
        // The declared class comes back as written, even where it is unknown or does not fit: the
        // row with Abschnitt and Gibtsnicht warns and still returns Gibtsnicht. With no target at
        // all, Strasse is returned without a warning.
        EXPECT_EQ(m_Adapter->PruefeRelation(quelle, ziel, relation, element, Text("#z"), Text()).AlsString(),
                  f.klasse);
        if (f.warnung.empty()) {
            EXPECT_TRUE(hoerer->meldungen.empty());
        } else {
            // Stops the test when the count is wrong, since the next lines read element 0.
            ASSERT_EQ(hoerer->meldungen.size(), 1u);
            EXPECT_EQ(hoerer->meldungen[0].text, f.warnung);
            EXPECT_EQ(hoerer->meldungen[0].typ, mt_warnung);
        }
    }
}

TEST_F(XMLReferenzenTest, ADeclaredAbstractClassThatFitsIsAWarning)
{
    Fachobjekt* quelle = Neu("Strasse", "S");
    Eigenschaft const* relation = Eigenschaft::Gib(Text("hat_Vorgaenger_hist_Objekt"), quelle->GibObjektart());
    auto element = Element("<e/>");
    // Here the declared class arrives in the last argument and the element has no Objektklasse; in
    // the test above it is the other way round. In both cases the declared name is what the call
    // returns.
    EXPECT_EQ(m_Adapter
                  ->PruefeRelation(quelle, Neu("Strasse"), relation, element, Text("#v"),
                                   Text("historisches_Objekt"))
                  .AlsString(),
              "historisches_Objekt");
    ASSERT_EQ(hoerer->meldungen.size(), 1u);
    EXPECT_EQ(hoerer->meldungen[0].text,
              "Der Verweis zu URI #v benennt als Objektklasse die nicht instanzierbare Objektart "
              "historisches_Objekt. Vorhanden ist ein Fachobjekt der Objektart Strasse");
}
