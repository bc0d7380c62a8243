/*
 * Walks the catalogue's versions and the schema names of one version through their enumerators and
 * compares the texts met with fixed lists. The two start differently: a VersionEnumerator stands
 * on its first version at once, so a walk reads and then steps, while a SchemaEnumerator wants one
 * Weiter before the first read. They also end differently, the first refusing a read past the end
 * with an exception and the second answering with an empty text. The expected lists follow the
 * order of the sample catalogue, except where a test switches to a small database of its own
 * before it asks for an enumerator.
 */
#include "Fachmodell.h"
#include "SchemaEnumerator.h"
#include "Version.h"
#include "VersionEnumerator.h"
#include "support/Ausnahmeprobe.h"
#include "support/Halter.h"
#include "support/Katalogdatenbank.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Verdil;
using namespace Verdil::Testhilfe;
using VerdilTest::ErwarteAusnahme;

namespace {

using VerdilTest::Halter;

// The texts of a walk: IstBeendet, GibObjekt, Weiter.
std::vector<std::string> Laufe(Version::VersionEnumerator& e)
{
    std::vector<std::string> texte;
    while (!e.IstBeendet()) {
        // GibObjekt hands out a version object per call, so a holder takes it over for one round.
        // The walk leaves the enumerator at its end; a second walk needs ZumAnfang first.
        Halter<Version> v(e.GibObjekt<Version*>());
        texte.push_back(v->GibText(true).AlsString());
        e.Weiter();
    }
    return texte;
}

// The 19 rows of the sample in table order, which is not numeric order: BEISPIEL-2.005 comes last,
// and the filter test relies on that when it cuts off the final entry.
std::vector<std::string> const kAlle = {"VIAKAT-1.000",   "VIAKAT-1.003", "VIAKAT-1.006",  "VIAKAT-1.007",
                                        "VIAKAT-1.008",   "VIAKAT-1.009", "VIAKAT-1.010",  "VIAKAT-1.010.1",
                                        "VIAKAT-1.011",   "VIAKAT-1.012", "VIAKAT-1.013",  "VIAKAT-1.014",
                                        "VIAKAT-1.015",   "VIAKAT-2.016", "VIAKAT-2.017",  "VIAKAT-2.019",
                                        "VIAKAT-2.019.1", "VIAKAT-2.020", "BEISPIEL-2.005"};

} // namespace

TEST(VersionEnumeratorTest, WalksEveryKnownVersionInTableOrder)
{
    Halter<Version::VersionEnumerator> e(Version::GibEnumerator(nullptr));
    EXPECT_EQ(Laufe(*e), kAlle);
}

TEST(VersionEnumeratorTest, AModelFilterWalksTheVersionsOfModelsOfThatName)
{
    // The filter goes by the model's name, not by the one model object: 1.x and 2.x belong to
    // different models, both named VIAKAT, and both are walked.
    Halter<Version::VersionEnumerator> viakat(Version::GibEnumerator(Fachmodell::Gib(Text("VIAKAT"))));
    std::vector<std::string> ohneBeispiel(kAlle.begin(), kAlle.end() - 1);
    EXPECT_EQ(Laufe(*viakat), ohneBeispiel);

    Halter<Version::VersionEnumerator> beispiel(Version::GibEnumerator(Fachmodell::Gib(Text("BEISPIEL"))));
    EXPECT_EQ(Laufe(*beispiel), std::vector<std::string>{"BEISPIEL-2.005"});

    // The default filter is the standard's model.
    Version::VersionEnumerator standard;
    EXPECT_EQ(Laufe(standard), ohneBeispiel);

    // A name without versions still gives an enumerator, one that is finished from the start.
    Halter<Version::VersionEnumerator> keins(Version::GibEnumerator(Fachmodell::Gib(Text("Ohne_Versionen"))));
    EXPECT_TRUE(keins->IstBeendet());
}

TEST(VersionEnumeratorTest, ZumAnfangStartsAgainAndTheEndRefusesAVersion)
{
    Halter<Version::VersionEnumerator> e(Version::GibEnumerator(Fachmodell::Gib(Text("BEISPIEL"))));
    Laufe(*e);
    // Laufe has left the enumerator at its end, where a read throws instead of giving null.
    ErwarteAusnahme<VersionUngueltig>([&] { Halter<Version> v(e->GibObjekt<Version*>()); }, 0xA0492010u,
                                      "Ungültige Versionsnummerangaben");
    e->ZumAnfang();
    ASSERT_FALSE(e->IstBeendet());
    Halter<Version const> v(e->GibObjekt<Version const*>());
    EXPECT_EQ(v->GibText(true).AlsString(), "BEISPIEL-2.005");

    // After ZumAnfang the enumerator stands on its version again, so the copy still has that one
    // to walk.
    Version::VersionEnumerator kopie(*e);
    EXPECT_EQ(Laufe(kopie), std::vector<std::string>{"BEISPIEL-2.005"});
}

TEST(VersionEnumeratorTest, ATableOfThreeVersionsIsWalkedOnce)
{
    // A version row holds OID, major, minor, development number, model and predecessor OID: (2, 1,
    // 2, 0, 0, 1) is version 1.002 of model 0, following OID 1.
    auto db =
        Katalogdatenbank::AusTabellen("INSERT INTO Modellart VALUES (0, 'VIAKAT', 'viakat', 'u', 'm');"
                                      "INSERT INTO Version VALUES (1, 1, 1, 0, 0, NULL), (2, 1, 2, 0, 0, 1), "
                                      "(3, 1, 3, 0, 0, 2);");
    // The switch must come before the enumerator is made, and it is declared after db so that it
    // ends before the database object does.
    Katalogwechsel wechsel(db.Pfad());
    Halter<Version::VersionEnumerator> e(Version::GibEnumerator(nullptr));
    EXPECT_EQ(Laufe(*e), (std::vector<std::string>{"VIAKAT-1.001", "VIAKAT-1.002", "VIAKAT-1.003"}));
}

TEST(VersionEnumeratorTest, RefusesEveryElementTypeButVersions)
{
    Halter<Version::VersionEnumerator> e(Version::GibEnumerator(nullptr));
    std::string const meldung = "VersionEnumerator: Datentyp wird nicht unterstützt.";
    // The element type is checked at run time: these calls compile, and the refusal is an
    // exception.
    ErwarteAusnahme<TypUngueltig>([&] { e->GibObjekt<Text>(); }, 0xA0493000u, meldung);
    ErwarteAusnahme<TypUngueltig>([&] { e->GibObjekt<int>(); }, 0xA0493000u, meldung);
    ErwarteAusnahme<TypUngueltig>([&] { e->GibObjekt<Objektart const*>(); }, 0xA0493000u, meldung);
    EXPECT_EQ(e->GibKlassenname().AlsString(), "VersionEnumerator");
}

// ------------------------------------------------------------ schemata

namespace {

std::vector<std::string> const kSchemata = {"Geometrieschema", "Datentypen", "Netzschema", "Fachschema",
                                            "Testschema"};

} // namespace

TEST(SchemaEnumeratorTest, WeiterThenGibObjektVisitsEachSchemaOnce)
{
    Halter<Version> v(Version::Erzeuge(2, 19, 0));
    Halter<Version::SchemaEnumerator> e(v->GibSchemaEnumerator());
    std::vector<std::string> namen;
    // The first Weiter steps onto the first name, so this loop shape reads the five names once.
    for (e->Weiter(); !e->IstBeendet(); e->Weiter())
        namen.push_back(e->GibObjekt<Text>().AlsString());
    EXPECT_EQ(namen, kSchemata);
    EXPECT_EQ(e->GibObjekt<Text>().AlsString(), "");

    // The other loop shape sees the first name twice.
    e->ZumAnfang();
    namen.clear();
    for (; !e->IstBeendet(); e->Weiter())
        namen.push_back(e->GibObjekt<Text>().AlsString());
    // A read before the first Weiter already gives the first name, and that Weiter stays on it:
    // five names make six entries.
    ASSERT_EQ(namen.size(), kSchemata.size() + 1);
    EXPECT_EQ(namen[0], namen[1]);
}

TEST(SchemaEnumeratorTest, AVersionWithoutSchemataEndsAtOnce)
{
    // 2.019.1 is a known version without schema names, so its enumerator is finished even before
    // the first Weiter.
    Halter<Version> v(Version::Erzeuge(2, 19, 1));
    Halter<Version::SchemaEnumerator> e(v->GibSchemaEnumerator());
    EXPECT_TRUE(e->IstBeendet());
    EXPECT_EQ(e->GibObjekt<Text>().AlsString(), "");
}

TEST(SchemaEnumeratorTest, ACopyStandsOnTheSameName)
{
    Halter<Version> v(Version::Erzeuge(2, 19, 0));
    Version::SchemaEnumerator e(v.get());
    e.Weiter();
    e.Weiter();
    e.Weiter();
    Version::SchemaEnumerator kopie(e);
    // Three steps lead to the third name, and the copy reads it without a step of its own.
    EXPECT_EQ(kopie.GibObjekt<Text>().AlsString(), "Netzschema");
    while (!e.IstBeendet())
        e.Weiter();
    // Assignment replaces the copy's position too: it stood on the third name and is now at the
    // end.
    kopie = e;
    EXPECT_TRUE(kopie.IstBeendet());
}

TEST(SchemaEnumeratorTest, RefusesEveryElementTypeButTextAndVersionsOutsideTheTable)
{
    Halter<Version> v(Version::Erzeuge(2, 19, 0));
    Halter<Version::SchemaEnumerator> e(v->GibSchemaEnumerator());
    ErwarteAusnahme<TypUngueltig>([&] { e->GibObjekt<Version*>(); }, 0xA0493000u,
                                  "SchemaEnumerator: Datentyp wird nicht unterstützt.");
    // Making 2.099 succeeds, since its numbers are in range; the refusal comes when its schema
    // names are asked for.
    Halter<Version> unbekannt(Version::Erzeuge(2, 99, 0));
    ErwarteAusnahme<VersionUngueltig>(
        [&] { Halter<Version::SchemaEnumerator> s(unbekannt->GibSchemaEnumerator()); }, 0xA0492010u,
        "Ungültige Versionsnummerangaben");
}
