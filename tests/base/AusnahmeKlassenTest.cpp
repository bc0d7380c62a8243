// The 35 exception classes through the factory, and Kopiere/Werfe with the full type.

#include "AusnahmeFabrik.h"
#include "Ausnahmen.h"
#include "support/AusnahmeFabrikZugriff.h"
#include "support/AusnahmeTesthilfe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Verdil;

namespace {

// One row of expectations per exception class. The two callables hide the concrete type, so one
// loop can build and check classes that share only the base Ausnahme.
struct Klasse {
    char const* name;
    // Differs from name in one row: NichtImplementiert answers "AbbruchFehler". Compare
    // GibKlassenname with this field, but default message texts with name.
    char const* klassenname; // what GibKlassenname answers
    uint32_t standardcode;
    eAusnKategorie kategorie;
    // Whether an object made while the trace switch is on carries a trace; false in the ak_xml
    // rows and true in the others.
    bool stapel;
    std::function<bool(Ausnahme const*)> istTyp;
    std::function<Ausnahme*()> standard;
};

// Turns the compile-time type K into a runtime row. Both lambdas capture nothing, since K is fixed
// by the template argument. Leaving out klassenname means that the class answers its own name.
template <class K>
Klasse Eintrag(char const* name, uint32_t code, eAusnKategorie kategorie, bool stapel,
               char const* klassenname = nullptr)
{
    // The values follow the field order of Klasse, so a new field has to be added at the same
    // position here. istTyp uses dynamic_cast and therefore also accepts classes derived from K;
    // standard hands out a heap object that its caller must release with Vernichte.
    return {name,
            klassenname ? klassenname : name,
            code,
            kategorie,
            stapel,
            [](Ausnahme const* a) { return dynamic_cast<K const*>(a) != nullptr; },
            [] { return static_cast<Ausnahme*>(new K); }};
}

// The table is built on the first call and then shared by reference among the tests that loop over
// it.
std::vector<Klasse> const& Klassen()
{
    // A new class needs a row here and a change to the expected count of 35, both in the first
    // test and in the registry test at the end. Most rows expect 0xA0490000; the first five carry
    // codes of their own.
    static std::vector<Klasse> const klassen = {
        Eintrag<AbbruchFehler>("AbbruchFehler", 0xA0490001, ak_allgemein, true),
        Eintrag<ServiceException>("ServiceException", 0xA0490001, ak_allgemein, true),
        Eintrag<NichtImplementiert>("NichtImplementiert", 0xA0490006, ak_allgemein, true, "AbbruchFehler"),
        Eintrag<ObjektGeloescht>("ObjektGeloescht", 0xA0490002, ak_allgemein, true),
        Eintrag<ObjektGesichert>("ObjektGesichert", 0xA0490003, ak_allgemein, true),
        Eintrag<FehlerEintragen>("FehlerEintragen", 0xA0490000, ak_bearbeitung, true),
        Eintrag<FehlerEntfernen>("FehlerEntfernen", 0xA0490000, ak_bearbeitung, true),
        Eintrag<FehlerBewegen>("FehlerBewegen", 0xA0490000, ak_bearbeitung, true),
        Eintrag<FehlerOeffnen>("FehlerOeffnen", 0xA0490000, ak_allgemein, true),
        Eintrag<FehlerSchreiben>("FehlerSchreiben", 0xA0490000, ak_allgemein, true),
        Eintrag<FehlerLesen>("FehlerLesen", 0xA0490000, ak_allgemein, true),
        Eintrag<UnerlaubterBereich>("UnerlaubterBereich", 0xA0490000, ak_allgemein, true),
        Eintrag<ProfilFehler>("ProfilFehler", 0xA0490000, ak_allgemein, true),
        Eintrag<NichtInVIAKATVersion>("NichtInVIAKATVersion", 0xA0490000, ak_allgemein, true),
        Eintrag<FehlerInitialisierung>("FehlerInitialisierung", 0xA0490000, ak_allgemein, true),
        Eintrag<EigenschaftFehlt>("EigenschaftFehlt", 0xA0490000, ak_allgemein, true),
        Eintrag<NurLesen>("NurLesen", 0xA0490000, ak_allgemein, true),
        Eintrag<EigenschaftNichtKonfiguriert>("EigenschaftNichtKonfiguriert", 0xA0490000, ak_allgemein, true),
        Eintrag<SchluesseltabelleErforderlich>("SchluesseltabelleErforderlich", 0xA0490000, ak_allgemein,
                                               true),
        Eintrag<SchluesseltabelleGanzErforderlich>("SchluesseltabelleGanzErforderlich", 0xA0490000,
                                                   ak_allgemein, true),
        Eintrag<SchluesseltabelleTextErforderlich>("SchluesseltabelleTextErforderlich", 0xA0490000,
                                                   ak_allgemein, true),
        Eintrag<DatumUngueltig>("DatumUngueltig", 0xA0490000, ak_allgemein, true),
        Eintrag<KoordinatensystemUngueltig>("KoordinatensystemUngueltig", 0xA0490000, ak_allgemein, true),
        Eintrag<TypUngueltig>("TypUngueltig", 0xA0490000, ak_allgemein, true),
        Eintrag<EndeErreicht>("EndeErreicht", 0xA0490000, ak_allgemein, true),
        Eintrag<VersionUngueltig>("VersionUngueltig", 0xA0490000, ak_allgemein, true),
        Eintrag<VersionVerschieden>("VersionVerschieden", 0xA0490000, ak_allgemein, true),
        Eintrag<ObjektartVerschieden>("ObjektartVerschieden", 0xA0490000, ak_allgemein, true),
        Eintrag<PropertyNotAvailable>("PropertyNotAvailable", 0xA0490000, ak_xml, false),
        Eintrag<InitializationError>("InitializationError", 0xA0490000, ak_xml, false),
        Eintrag<ObjectToUriNotAvailable>("ObjectToUriNotAvailable", 0xA0490000, ak_xml, false),
        Eintrag<UriNotResolved>("UriNotResolved", 0xA0490000, ak_xml, false),
        Eintrag<IdNotResolved>("IdNotResolved", 0xA0490000, ak_xml, false),
        Eintrag<MultipleLocalXmlId>("MultipleLocalXmlId", 0xA0490000, ak_xml, false),
        Eintrag<DateConversionError>("DateConversionError", 0xA0490000, ak_xml, false),
    };
    return klassen;
}

// Exposes the protected category of an exception.
class KategorieLeser : public AbbruchFehler {
public:
    // Protected access through a plain Ausnahme pointer would be rejected. Naming the member
    // through KategorieLeser passes the access check, and the resulting member pointer still
    // applies to an Ausnahme of another class. No KategorieLeser object is ever created.
    static eAusnKategorie Von(Ausnahme const* a) { return (a->*(&KategorieLeser::GibKategorie))(); }
};

eAusnKategorie Kategorie(Ausnahme const* a)
{
    return KategorieLeser::Von(a);
}

} // namespace

// Follows the path from name to creator function to object. Code, severity and object are chosen
// to differ from the defaults checked in the next test, so an argument lost on the way shows up as
// a mismatch.
TEST(Ausnahme_Klassen, EveryClassIsMadeByNameWithItsTypeNameCategoryAndTrace)
{
    // Has to come before the objects are made, because a trace is taken during construction.
    Testhilfe::Stapelschalter stapel(true);
    ASSERT_EQ(Klassen().size(), 35u);
    // Declared outside the loop so that it outlives the exceptions that point to it; GibObjekt is
    // compared by address.
    AbbruchFehler bezug("Bezug");
    for (Klasse const& k : Klassen()) {
        SCOPED_TRACE(k.name);
        AusnahmeErzeuger erzeuger = AusnahmeFabrik::GibErzeugeFunktion(k.name);
        // Fatal, because the next statement calls through this pointer.
        ASSERT_NE(erzeuger, nullptr);
        Ausnahme* a = erzeuger(Text("Meldung"), at_SrvcExcReport, mt_warnung, &bezug);
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(k.istTyp(a));
        EXPECT_EQ(a->GibKlassenname().AlsString(), k.klassenname);
        EXPECT_EQ(a->GibMeldungstext().AlsString(), "Meldung");
        EXPECT_EQ(a->GibCode(), at_SrvcExcReport);
        EXPECT_EQ(a->GibSchwere(), mt_warnung);
        EXPECT_EQ(a->GibObjekt(), &bezug);
        EXPECT_EQ(Kategorie(a), k.kategorie);
        EXPECT_EQ(a->has_stack_trace(), k.stapel);
        // The checks above use EXPECT, so a mismatch in one class still reaches this release and
        // the loop goes on to the next class.
        a->Vernichte();
    }
}

// The default message is the class's own name, even for NichtImplementiert, whose GibKlassenname
// gives "AbbruchFehler".
TEST(Ausnahme_Klassen, DefaultConstructionGivesNameCodeAndSeverity)
{
    for (Klasse const& k : Klassen()) {
        SCOPED_TRACE(k.name);
        Ausnahme* a = k.standard();
        EXPECT_EQ(a->GibMeldungstext().AlsString(), k.name);
        EXPECT_EQ(static_cast<uint32_t>(a->GibCode()), k.standardcode);
        EXPECT_EQ(a->GibSchwere(), mt_fehler);
        EXPECT_EQ(a->GibObjekt(), nullptr);
        EXPECT_EQ(Kategorie(a), k.kategorie);
        a->Vernichte();
    }
}

// Works on base pointers throughout, so the concrete type has to survive through Kopiere and Werfe
// themselves.
TEST(Ausnahme_Klassen, KopiereAndWerfeKeepTheFullType)
{
    for (Klasse const& k : Klassen()) {
        SCOPED_TRACE(k.name);
        Ausnahme* original =
            AusnahmeFabrik::GibErzeugeFunktion(k.name)(Text("Rundreise"), at_ObjektFehlt, mt_info, nullptr);
        Ausnahme* kopie = original->Kopiere();
        ASSERT_NE(kopie, nullptr);
        EXPECT_TRUE(k.istTyp(kopie));
        // A copy has equal content but its own identity.
        EXPECT_NE(kopie->GibIdentifizierer(), original->GibIdentifizierer());
        EXPECT_EQ(kopie->GibMeldungstext().AlsString(), "Rundreise");
        EXPECT_EQ(kopie->GibCode(), at_ObjektFehlt);
        EXPECT_EQ(Kategorie(kopie), k.kategorie);
        original->Vernichte();

        // The copy outlives the original and is thrown again with its exact class.
        bool gefangen = false;
        // Caught by reference to the base. If Werfe threw a plain base object, the derived part
        // would be cut off and istTyp would fail below.
        try {
            kopie->Werfe();
        } catch (Ausnahme const& a) {
            gefangen = true;
            EXPECT_TRUE(k.istTyp(&a));
            EXPECT_EQ(a.GibKlassenname().AlsString(), k.klassenname);
            EXPECT_EQ(a.GibMeldungstext().AlsString(), "Rundreise");
            EXPECT_EQ(a.GibCode(), at_ObjektFehlt);
            EXPECT_EQ(a.GibSchwere(), mt_info);
        }
        // Without this flag a Werfe that simply returned would go unnoticed, since the checks in
        // the handler would never run.
        EXPECT_TRUE(gefangen);
        // Werfe throws a separate object, so the one it was called on still belongs to the test.
        kopie->Vernichte();
    }
}

// One object is thrown four times, from the concrete class up to std::exception, which also shows
// that Werfe leaves its object usable.
TEST(Ausnahme_Klassen, WerfeIsCaughtByTheConcreteClassAndItsBases)
{
    Ausnahme* a = new UriNotResolved(Text("uri"));
    EXPECT_THROW(a->Werfe(), UriNotResolved);
    EXPECT_THROW(a->Werfe(), XmlAusnahme);
    EXPECT_THROW(a->Werfe(), structured_exception);
    EXPECT_THROW(a->Werfe(), std::exception);
    a->Vernichte();
}

// The lookup is exact and tells letter case apart. Empty and null names give null as well, so
// callers must check the result before calling it.
TEST(Ausnahme_Fabrik, UnknownNamesAndOtherLetterCaseAreNotFound)
{
    EXPECT_EQ(AusnahmeFabrik::GibErzeugeFunktion("GibtEsNicht"), nullptr);
    EXPECT_EQ(AusnahmeFabrik::GibErzeugeFunktion("abbruchfehler"), nullptr);
    EXPECT_EQ(AusnahmeFabrik::GibErzeugeFunktion(""), nullptr);
    EXPECT_EQ(AusnahmeFabrik::GibErzeugeFunktion(nullptr), nullptr);
}

namespace {
// Has the signature of a creator function. The prefix makes its use visible in the result: "x"
// becomes "eigen: x".
Ausnahme* ErzeugeEigene(Text const& meldung, eAusnTyp code, eMeldTyp schwere, VerdilObjekt* o)
{
    return new TypUngueltig(Text("eigen: ") + meldung, code, schwere, o);
}
} // namespace

TEST(Ausnahme_Fabrik, FirstRegistrationWinsAndAForeignNameCanBeAdded)
{
    AusnahmeErzeuger const vorher = AusnahmeFabrik::GibErzeugeFunktion("AbbruchFehler");
    // Registriere returns true even when the name is taken, so its result does not tell whether
    // the entry was stored. The pointer comparison below shows that the first one stayed.
    EXPECT_TRUE(AusnahmeFabrik::Registriere("AbbruchFehler", &ErzeugeEigene));
    EXPECT_EQ(AusnahmeFabrik::GibErzeugeFunktion("AbbruchFehler"), vorher);

    // The added name stays in the registry after this test, which the count in the next test has
    // to allow for.
    EXPECT_TRUE(AusnahmeFabrik::Registriere("EigeneAusnahme", &ErzeugeEigene));
    Ausnahme* a = Ausnahme::Erzeuge(Text("EigeneAusnahme"), Text("x"), at_AmEnde, mt_fehler, nullptr);
    EXPECT_EQ(a->GibMeldungstext().AlsString(), "eigen: x");
    a->Vernichte();
}

TEST(Ausnahme_Fabrik, RegistryIsRebuiltAfterTheCleanUp)
{
    // A lower bound, because the previous test may already have added a 36th name in the same
    // process.
    EXPECT_GE(AusnahmeFabrik::GibAnzahl(), 35u);
    EXPECT_EQ(AusnahmeFabrikZugriff::Aufraeumen(), 0);
    // Asking for the count does not refill the registry, so this check must come before the lookup
    // below.
    EXPECT_EQ(AusnahmeFabrik::GibAnzahl(), 0u);
    // This lookup triggers the rebuild. Only the 35 built-in classes return; a name added by hand,
    // such as "EigeneAusnahme", has to be registered again.
    EXPECT_NE(AusnahmeFabrik::GibErzeugeFunktion("TypUngueltig"), nullptr);
    EXPECT_EQ(AusnahmeFabrik::GibAnzahl(), 35u);
}
