// Versions, domain models, code-list versions and profiles through COM against
// their C twins, as tables of runs (Ablauf.h), and the domain model asked for
// before any version, in a process of its own.

#include "Ablauf.h"
#include "COMProbe.h"

#include <AufzaehlungenUmgebung.h>
#include <Text.h>
#include <Umgebung.h>

#include "support/Katalogpfade.h"
#include "support/Ordner.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using COMTest::Ablauf;
using COMTest::PruefeAblauf;

// Adds nothing to its base; it gives these table tests a suite name of their own, and m_pCom,
// which they hand to PruefeAblauf, is inherited.
class COMKatalog : public COMTest::VerdilCOMTest {};

// Covers versions from creation through comparison, text and walking, together with the domain
// models they belong to. The four runs are separate tables, so the object numbers start again at
// $0 in each.
TEST_F(COMKatalog, VersionsAndDomainModels)
{
    Ablauf const ablaeufe[] = {
        {"numbers out of range",
         {{"Version_Erzeuge_0", {"256", "0"}, "!A0492010 Ungültige Versionsnummerangaben"},
          {"Version_Erzeuge_1", {"2", "19", "10"}, "!A0492010 Ungültige Versionsnummerangaben"},
          {"Version_Erzeuge_1", {"255", "255", "9"}, "*"},
          {"Version_GibText_0", {"$2"}, "?.???"},
          {"Version_GibText_1", {"$2", "1"}, "?.???"},
          {"Version_GibModellierung", {"$2"}, "0"},
          {"Version_GibOID", {"$2"}, "!A0492010"},
          {"Version_GibSchemaEnumerator", {"$2"}, "!A0492010"}}},
        {"a catalogue version",
         {{"Version_Erzeuge_0", {"2", "19"}, "Version"},
          {"Version_GibText_0", {"$0"}, "2.019"},
          {"Version_GibText_1", {"$0", "1"}, "VIAKAT-2.019"},
          {"Version_GibText_1", {"$0", "-1"}, "2.019", "VIAKAT-2.019"},
          {"Version_GibHauptversion", {"$0"}, "2"},
          {"Version_GibUnterversion", {"$0"}, "19"},
          {"Version_HatFachbedeutung", {"$0"}, "1"},
          {"Version_GibDokumentation", {"$0", "irgendwas"}, ""},
          {"Version_Erzeuge_1", {"255", "255", "9"}, "*"},
          {"Version_IstKleiner", {"$8", "$0"}, "1"},
          {"Version_IstGroesser", {"$0", "$8"}, "1"},
          {"Version_IstGleich", {"$0", "$0"}, "1"},
          {"Version_Kopiere", {"$0"}, "Version"},
          {"Version_IstGleich", {"$0", "$12"}, "1"},
          {"Version_GibFachdatenmodell", {"$0"}, "Fachmodell"},
          {"Fachmodell_GibName", {"$14"}, "VIAKAT"},
          {"Fachmodell_HatFachbedeutung", {"$14"}, "1"},
          {"Fachmodell_GibEigenschaft", {"$14", "6", "$0"}, "<unbekannt>"},
          {"Fachmodell_GibEigenschaft", {"$14", "1", "0"}, "viakat"},
          {"VerdilObjekt_Vernichte", {"$14"}, "ok"},
          {"Fachmodell_GibName", {"$14"}, "VIAKAT"}}},
        {"counting and walking the versions",
         {{"Version_GibAnzahl_0", {}, "*"},
          {"Version_GibEnumerator_0", {}, "*"},
          {"VersionEnumerator_GibObjekt_Version", {"$1"}, "Version"},
          {"VersionEnumerator_GibObjekt_Version", {"$1"}, "Version"},
          {"Version_GibText_0", {"$2"}, "1.000"},
          {"Fachmodell_Gib_0", {}, "Fachmodell"},
          {"Version_GibAnzahl_1", {"$5"}, "*"},
          {"Version_GibAnzahl_1", {"0"}, "=0"},
          {"Fachmodell_Gib_1", {"BEISPIEL"}, "Fachmodell"},
          {"Version_GibEnumerator_1", {"$8"}, "*"},
          {"VersionEnumerator_GibObjekt_Version", {"$9"}, "*"},
          {"Version_GibText_1", {"$10", "1"}, "BEISPIEL-2.005"},
          {"VersionEnumerator_Weiter", {"$9"}, "ok"},
          {"VersionEnumerator_IstBeendet", {"$9"}, "1"},
          {"VersionEnumerator_GibObjekt_Version", {"$9"}, "!A0492010"},
          {"Version_GibAnzahl_1", {"$8"}, "1"},
          {"Fachmodell_Gib_1", {"Unbekannt"}, "*"},
          {"Fachmodell_Gib_1", {"Unbekannt"}, "*"},
          {"Fachmodell_HatFachbedeutung", {"$16"}, "0"}}},
        {"schema names",
         {{"Version_Erzeuge_0", {"2", "19"}, "*"},
          {"Version_GibSchemaEnumerator", {"$0"}, "*"},
          {"SchemaEnumerator_IstBeendet", {"$1"}, "0"},
          {"SchemaEnumerator_GibObjekt_Text", {"$1"}, "*"},
          {"SchemaEnumerator_Weiter", {"$1"}, "ok"},
          {"SchemaEnumerator_GibObjekt_Text", {"$1"}, "=3"},
          {"SchemaEnumerator_ZumAnfang", {"$1"}, "ok"}}},
    };
    // Runs go one after the other against the same COM object, so catalogue state left by one run
    // is there for the next; only the "$" numbering is per run.
    for (Ablauf const& ablauf : ablaeufe)
        PruefeAblauf(m_pCom, ablauf);
}

// Separates three outcomes for a code-list version: numbers refused at creation, an object that
// exists but reports itself invalid with a reason, and a valid one whose status text is empty.
TEST_F(COMKatalog, CodeListVersions)
{
    // Creation by numbers is more lenient than creation by text. 2.1 without a state yields an
    // object whose status is "kein Bundesland angegeben", whereas the text "Fachbedeutungen 2.1"
    // is an error at once. 6.0 and 2.10 are refused in either case where they are tried. The state
    // name is case-sensitive, since "bayern" counts as no state given, but the leading word is
    // not: "FACHBEDEUTUNGEN 1.5" is accepted and printed back in the normal spelling. For 1.2 the
    // state is left out of the text even though Bayern was passed.
    Ablauf const ablaeufe[] = {
        {"built in",
         {{"FblVersion_Erzeuge_0", {"1", "6"}, "FblVersion"},
          {"FblVersion_GibText", {"$0"}, "Fachbedeutungen 1.6"},
          {"FblVersion_GibBundesland", {"$0"}, "alle"},
          {"FblVersion_IstGueltig", {"$0"}, "1"},
          {"FblVersion_GibStatus", {"$0"}, ""},
          {"FblVersion_Kopiere", {"$0"}, "FblVersion"},
          {"FblVersion_GibText", {"$5"}, "Fachbedeutungen 1.6"},
          {"FblVersion_GibHauptversion", {"$5"}, "1"},
          {"FblVersion_GibUnterversion", {"$5"}, "6"},
          {"FblVersion_Erzeuge_0", {"6", "0"}, "!A0492010 Ungültige Versionsnummerangaben bei FblVersion"},
          {"FblVersion_Erzeuge_0", {"2", "10"}, "!A0492010"}}},
        {"states",
         {{"FblVersion_Erzeuge_0", {"2", "1"}, "*"},
          {"FblVersion_IstGueltig", {"$0"}, "0"},
          {"FblVersion_GibStatus", {"$0"}, "kein Bundesland angegeben"},
          {"FblVersion_Erzeuge_1", {"1", "2", "Bayern"}, "*"},
          {"FblVersion_GibStatus", {"$3"}, "Unterversion 2 ist ungültig"},
          {"FblVersion_GibText", {"$3"}, "Fachbedeutungen 1.2"},
          {"FblVersion_Erzeuge_1", {"2", "1", "bayern"}, "*"},
          {"FblVersion_GibStatus", {"$6"}, "kein Bundesland angegeben"},
          // The sample catalogue has the list of Hessen 3.0.
          {"FblVersion_Erzeuge_1", {"3", "0", "Hessen"}, "*"},
          {"FblVersion_IstGueltig", {"$8"}, "1"},
          {"FblVersion_GibText", {"$8"}, "Fachbedeutungen Hessen 3.0"},
          {"FblVersion_Erzeuge_1", {"3", "1", "Hessen"}, "*"},
          {"FblVersion_IstGueltig", {"$11"}, "0"}}},
        {"text forms",
         {{"FblVersion_Erzeuge_2", {"FACHBEDEUTUNGEN 1.5"}, "*"},
          {"FblVersion_GibText", {"$0"}, "Fachbedeutungen 1.5"},
          {"FblVersion_Erzeuge_2", {"Fachbedeutungen 2.1"}, "!A0492010"},
          {"FblVersion_Erzeuge_2", {"Fachbedeutungen Bayern 6.0"}, "!A0492010"},
          {"FblVersion_Erzeuge_2", {"Codeliste 1.6"},
           "!A0492010 Ungültige Angabe für Fachbedeutungslistenversion: \"Codeliste 1.6\""}}},
    };
    for (Ablauf const& ablauf : ablaeufe)
        PruefeAblauf(m_pCom, ablauf);
}

// A profile directory with the good file of the profile tests and the data-type
// profile beside it, the directory the profile path names while a test runs.
class COMProfil : public COMTest::VerdilCOMTest {
protected:
    // Builds the environment in order: base fixture, schema settings, profile files, and last the
    // profile path, so that the path is set only once both files are in the directory.
    void SetUp() override
    {
        using namespace Verdil;
        COMTest::VerdilCOMTest::SetUp();
        Umgebung::SetzeEinstellung<Text>(es_XMLSchema, Text(Testhilfe::kSchemaVerzeichnis));
        Umgebung::SetzeEinstellung<bool>(es_XMLSchemavalidierung, true);
        // The profiles are copied into the test's own directory rather than read where they lie,
        // so the search path holds just these two files and other test data beside the originals
        // cannot add profiles.
        m_ordner.Schreibe("gut.xml", COMTest::Dateiinhalt(std::string(Testhilfe::kProfildaten) + "/gut.xml"));
        m_ordner.Schreibe("datentyp.xml", COMTest::Dateiinhalt(std::string(Testhilfe::kProfildaten) + "/datentyp.xml"));
        Umgebung::SetzeEinstellung<Text>(es_Profile, Text(m_ordner.Pfad().c_str()));
    }
    // Runs before the fixture's members are destroyed, so the setting stops naming the directory
    // while m_ordner still exists. Without this, a later test in the same process would look for
    // profiles under this test's path.
    void TearDown() override { Verdil::Umgebung::SetzeEinstellung<Verdil::Text>(Verdil::es_Profile, Verdil::Text()); }

    // The steps that every run of profiles starts with: $0 the version 2.019, $1
    // its standard profile, $2 the good profile; then the object types Strasse
    // ($3), Strassenklasse ($4) and Wertetest ($5).
    static std::vector<COMTest::Schritt> Anfang()
    {
        // The order is part of the contract: the runs below refer to these six results by
        // position. Adding or removing a step here shifts every "$" number from 6 upwards in all
        // runs built with Lauf.
        return {{"Version_Erzeuge_0", {"2", "19"}, "*"},
                {"Profil_GibStandardprofil", {"$0"}, "Profil"},
                {"Profil_Erzeuge", {"Testprofil 2.019", "$0"}, "Profil"},
                {"Objektart_Gib", {"Strasse", "$0"}, "Objektart"},
                {"Objektart_Gib", {"Strassenklasse", "$0"}, "Objektart"},
                {"Objektart_Gib", {"Wertetest", "$0"}, "Objektart"}};
    }
    // Puts the common steps in front of a run's own, so the first step written in a table is $6.
    // In "values and their bounds", for example, Ganz is $6, Reell $7, Text_muster $8 and
    // Lang_offen $9.
    static Ablauf Lauf(std::string name, std::vector<COMTest::Schritt> schritte)
    {
        std::vector<COMTest::Schritt> alle = Anfang();
        alle.insert(alle.end(), schritte.begin(), schritte.end());
        return {std::move(name), std::move(alle)};
    }

    // Belongs to the fixture object, and googletest builds a new one for each test, so the files
    // are written afresh every time.
    Verdil::Testhilfe::Ordner m_ordner;
};

// Sets the standard profile $1 against the loaded profile $2 on the same object types, so a
// restriction shows up as a difference between two neighbouring steps.
TEST_F(COMProfil, CatalogueAndContents)
{
    // For Strasse the standard profile gives the cardinality 0 to 2147483647, the largest 32-bit
    // int, and the test profile narrows it to 1 to 3; a null object type gives 0 and 0 rather than
    // an error. Strassenklasse has 5 entries in the standard profile but 2, "A" and "B", in the
    // test profile. Strasse has no key table, which is answered with a count of 0 and an empty
    // value. Setting a profile file that does not exist is still "ok".
    Ablauf const ablaeufe[] = {
        Lauf("names and versions",
             {{"Profil_GibName", {"$1"}, "Standardprofil 2.019"},
              {"Profil_GibName", {"$2"}, "Testprofil 2.019"},
              {"Profil_IstStandardprofil", {"$1"}, "1"},
              {"Profil_IstGueltig", {"$1"}, "0"},
              {"Profil_IstGueltig", {"$2"}, "1"},
              {"Profil_GibVersion", {"$2"}, "Version"},
              {"Profil_GibStandardprofil", {"$0"}, "Profil"},
              {"Profil_GibKardinalitaet_1", {"$1", "$3"}, "2/11/2[0,2147483647]"},
              {"Profil_GibKardinalitaet_1", {"$2", "$3"}, "2/11/2[1,3]"},
              {"Profil_GibKardinalitaet_2", {"$2", "0"}, "2/11/2[0,0]"},
              {"Profil_GibKoordRefSys", {"$2"}, "3/97/2[25833,31467,25832]"},
              {"Profil_GibKoordRefSys", {"$1"}, "0/97/2[]"},
              {"Profil_GibFblVersionen", {"$2"}, "2/101/2[FblVersion,FblVersion]"},
              {"Profil_SetzeProfildatei", {"/gibt/es/nicht.xml"}, "ok"}}),
        Lauf("key tables",
             {{"Profil_GibKennungen_0", {"$2", "$4"}, "AnyType TextListe[\"A\",\"B\"]"},
              {"Profil_GibAnzahlEintraege_0", {"$2", "$4"}, "2"},
              {"Profil_GibAnzahlEintraege_0", {"$1", "$4"}, "5"},
              {"Profil_GibAnzahlEintraege_0", {"$2", "$3"}, "0"},
              {"Profil_GibKennungen_0", {"$2", "$3"}, "AnyType "},
              // The forms with a walk: without one they answer for the whole table;
              // a type's walk has no member to ask for.
              {"Profil_GibAnzahlEintraege_2", {"$2", "$4", "0"}, "2"},
              {"Profil_GibKennungen_2", {"$2", "$4", "0"}, "AnyType TextListe[\"A\",\"B\"]"},
              {"Profil_GibEigenschaften_0", {"$2", "$3"}, "*"},
              {"Profil_GibAnzahlEintraege_2", {"$2", "$4", "$13"},
               "!A0490009 Enumerator besitzt keine Wurzel-Eigenschaft"},
              {"Profil_GibKennungen_2", {"$2", "$4", "$13"}, "!A0490009"},
              {"Profil_GibEintrag_Text", {"$2", "$4", "A"}, "Fachobjekt"},
              {"Profil_GibEintraege_0", {"$2", "$4"}, "*"},
              {"AnyType_GibAnzahl", {"$17"}, "2"}}),
    };
    for (Ablauf const& ablauf : ablaeufe)
        PruefeAblauf(m_pCom, ablauf);
}

// Checks that the bounds a profile reports agree with the values it admits, and how each form
// reacts to a null argument or a mismatched data type.
TEST_F(COMProfil, AdmissionAndBounds)
{
    // The second number of a bound tells whether the limit itself is excluded. Ganz has the upper
    // bound [10,1], so 9 is admitted and 10 is not; Reell has [100.5,0], so 100.5 is admitted and
    // 100.51 is not. The bound 18000000000000000000 of Lang_offen does not fit a signed 64-bit
    // integer, so it shows that the unsigned path keeps the whole range. Null is not treated alike
    // everywhere: IstZugelassen_Objektart_0 answers 0, IstZugelassen_Objektart_1 raises an error.
    // The standard profile lists no reference systems and admits 4326, so an empty list means no
    // restriction.
    Ablauf const ablaeufe[] = {
        Lauf("values and their bounds",
             {{"Eigenschaft_Gib_0", {"Ganz", "$5"}, "*"},
              {"Eigenschaft_Gib_0", {"Reell", "$5"}, "*"},
              {"Eigenschaft_Gib_0", {"Text_muster", "$5"}, "*"},
              {"Eigenschaft_Gib_0", {"Lang_offen", "$5"}, "*"},
              {"Profil_IstZugelassen_int_0", {"$1", "9", "$6"}, "1"},
              {"Profil_IstZugelassen_int_0", {"$1", "10", "$6"}, "0"},
              {"Profil_IstZugelassen_int_0", {"$1", "5", "0"}, "0"},
              {"Profil_GibObergrenze_int_0", {"$1", "$6"}, "2/11/2[10,1]"},
              {"Profil_GibUntergrenze_int_0", {"$1", "$6"}, "2/11/2[0,0]"},
              {"Profil_GibObergrenze_double_0", {"$2", "$7"}, "2/12/2[100.5,0]"},
              {"Profil_IstZugelassen_double_0", {"$2", "100.5", "$7"}, "1"},
              {"Profil_IstZugelassen_double_0", {"$2", "100.51", "$7"}, "0"},
              {"Profil_GibObergrenze_UINT64_0", {"$2", "$9"}, "2/21/2[18000000000000000000,0]"},
              {"Profil_IstZugelassen_UINT64_0", {"$2", "3", "$9"}, "1"},
              {"Profil_IstZugelassen_Text_0", {"$2", "AB1", "$8"}, "1"},
              {"Profil_IstZugelassen_Text_0", {"$2", "A1", "$8"}, "0"},
              {"Profil_GibMuster_0", {"$2", "$8"}, "[A-Z]{2}[0-9]"},
              {"Profil_GibMuster_0", {"$1", "0"}, "!A0493000 Eigenschaft <fehlt>: Muster ist mit Datentyp nicht verträglich."},
              {"Profil_GibObergrenze_int_0", {"$2", "$7"},
               "!A0493000 Eigenschaft Reell: Einschränkung vom Datentyp int ist nicht möglich."},
              {"Profil_GibUntergrenze_float_1", {"$2", "0"},
               "!A0493000 Eigenschaft-Enumerator: Intervallgrenze (float) kann nicht bestimmt werden."},
              {"Profil_IstZugelassen_int_1", {"$2", "1", "0"}, "0"}}),
        Lauf("types, relations and reference systems",
             {{"Profil_IstZugelassen_Objektart_0", {"$2", "$3"}, "1"},
              {"Profil_IstZugelassen_Objektart_0", {"$1", "0"}, "0"},
              {"Eigenschaft_Gib_0", {"hat_Strassenbezugsobjekt", "$3"}, "*"},
              {"Objektart_Gib", {"Abschnitt", "$0"}, "*"},
              {"Profil_IstZugelassen_Objektart_1", {"$2", "$9", "$8"}, "1"},
              {"Profil_IstZugelassen_Objektart_1", {"$2", "0", "$8"},
               "!A0493000 Profil, Methode IstZugelassen: Objektart ist nicht angegeben."},
              {"Profil_GibAnzahlObjektarten_1", {"$2", "$8"}, "2"},
              {"Profil_GibObjektarten_1", {"$2", "$8"}, "*"},
              {"ObjektartEnumerator_GibObjekt_Objektart", {"$13"}, "Objektart"},
              {"Koordinate_Erzeuge_2", {"3500000", "5800000", "31467"}, "*"},
              {"Koordinate_Erzeuge_2", {"7", "51", "4326"}, "*"},
              {"Profil_IstZugelassen_Koordinate", {"$2", "$15"}, "1"},
              {"Profil_IstZugelassen_Koordinate", {"$2", "$16"}, "0"},
              {"Profil_IstZugelassen_Koordinate", {"$2", "0"}, "0"},
              {"Profil_IstZugelassen_Koordinate", {"$1", "$16"}, "1"},
              {"FblVersion_Erzeuge_1", {"3", "0", "Hessen"}, "*"},
              {"Profil_IstZugelassen_FblVersion", {"$2", "$21"}, "0"}}),
    };
    for (Ablauf const& ablauf : ablaeufe)
        PruefeAblauf(m_pCom, ablauf);
}

// In a process of its own, whose first catalogue call is the look-up of the
// standard's model, through COM or through C as the variable says: the model is
// the schema database's, with its namespaces, not an empty one of that name.
TEST(COMFachmodellAllein, TheModelAskedForBeforeAnyVersionIsTheCataloguesOwn)
{
    // The variable decides the role of the process. Unset, this is the parent, which only starts
    // children; set, it is a child that does the real check, and it also keeps the child from
    // starting children in turn.
    char const* fassade = std::getenv("VERDIL_FACHMODELL_ZUERST");
    if (fassade == nullptr) {
        char selbst[4096];
        // readlink does not terminate the string, so one byte of the buffer is held back for the
        // zero written below.
        ssize_t const n = readlink("/proc/self/exe", selbst, sizeof selbst - 1);
        ASSERT_GT(n, 0);
        selbst[n] = '\0';
        for (char const* art : {"com", "c"}) {
            // The shell sets the variable for this one command, and the filter limits the child to
            // this test, so no other test can load the catalogue first. The final redirection puts
            // error output into the same pipe, so it appears in the failure message.
            std::string const befehl = std::string("VERDIL_FACHMODELL_ZUERST=") + art + " '" + selbst +
                                       "' --gtest_filter='COMFachmodellAllein.*' --gtest_brief=1 2>&1";
            FILE* kind = popen(befehl.c_str(), "r");
            ASSERT_NE(kind, nullptr);
            std::string ausgabe;
            std::array<char, 512> puffer{};
            // Reads to the end of the output before pclose; closing early could make a child that
            // is still writing fail on a broken pipe. Lines longer than 511 characters simply
            // arrive in several pieces.
            while (std::fgets(puffer.data(), puffer.size(), kind) != nullptr)
                ausgabe += puffer.data();
            int const status = pclose(kind);
            // pclose returns a wait status, not an exit code, so a child killed by a signal must
            // be told apart from one that exited with 0. EXPECT lets the C route run even when the
            // COM route has failed.
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << art << ":\n" << ausgabe;
        }
        return;
    }
    IVerdilCOM* com = COMTest::NeuesVerdilCOM();
    ASSERT_NE(com, nullptr);
    std::string praefix;
    std::string namensraum;
    if (std::string(fassade) == "com") {
        intptr_t exc = 0;
        intptr_t modell = 0;
        intptr_t version = 0;
        // The model must be fetched before the version is created; swapping these two calls would
        // let the version load the catalogue and the test would no longer check anything special.
        ASSERT_EQ(com->CFachmodell_Gib_0(&modell, &exc), S_OK);
        ASSERT_EQ(com->CVersion_Erzeuge_0(&version, &exc, 2, 19), S_OK);
        BSTR text = nullptr;
        // Property 1 is the prefix and property 0 the namespace, here asked for with version 2.19.
        // The text comes back as a BSTR that the caller owns, so it is copied into a std::string
        // and freed before the variable is used again.
        ASSERT_EQ(com->CFachmodell_GibEigenschaft(modell, &text, &exc, 1, version), S_OK);
        praefix = COMTest::AlsLatin1(text);
        SysFreeString(text);
        ASSERT_EQ(com->CFachmodell_GibEigenschaft(modell, &text, &exc, 0, version), S_OK);
        namensraum = COMTest::AlsLatin1(text);
        SysFreeString(text);
        com->CVerdilObjekt_Vernichte(version, &exc);
    } else {
        void* exc = nullptr;
        void* modell = nullptr;
        void* version = nullptr;
        // Same order of calls as on the COM route, with void pointers as handles and 0 as the
        // success code.
        ASSERT_EQ(Fachmodell_Gib_0(&modell, &exc), 0);
        ASSERT_EQ(Version_Erzeuge_0(&version, &exc, 2, 19), 0);
        CText* text = nullptr;
        ASSERT_EQ(Fachmodell_GibEigenschaft(modell, &text, &exc, 1, version), 0);
        praefix = COMTest::AlsString(text);
        ASSERT_EQ(Fachmodell_GibEigenschaft(modell, &text, &exc, 0, version), 0);
        namensraum = COMTest::AlsString(text);
        VerdilCBefreieText(&text);
        VerdilObjekt_Vernichte(version, &exc);
    }
    // Both routes meet here, so COM and C are held to the same literal values and not merely
    // compared with each other.
    EXPECT_EQ(praefix, "viakat");
    EXPECT_EQ(namensraum, "http://schema.example.org/2.019");
    com->Release();
}

} // namespace
