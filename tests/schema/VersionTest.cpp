/*
 * Checks how versions are made, written, compared, parsed and chained, and how the table behind
 * them is built from the schema database. Most tests read the sample catalogue; the others write a
 * tiny database, switch to it and then trigger the build, because the table is filled on first use
 * and the switch has to come before that. Versions made here are held by a VersionHalter, and
 * Textform turns a missing version into the word null so that chains compare as plain texts. A
 * version whose numbers are in range but absent from the table is a valid object with limited
 * abilities, and many cases turn on that difference.
 */
#include "AufzaehlungenUmgebung.h"
#include "Fachmodell.h"
#include "Umgebung.h"
#include "Version.h"
#include "support/Ausnahmeprobe.h"
#include "support/Halter.h"
#include "support/Katalogdatenbank.h"
#include "support/SchemaPruefer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Verdil;
using namespace Verdil::Testhilfe;
using VerdilTest::ErwarteAusnahme;

namespace {

using VersionHalter = VerdilTest::Halter<Version>;

// With no model given, the table settles which model a known version belongs to.
VersionHalter Mache(int haupt, int unter, int entwicklung, Fachmodell const* modell = nullptr)
{
    return VersionHalter(Version::Erzeuge(haupt, unter, entwicklung, modell));
}

std::string Textform(Version const* v)
{
    return v ? v->GibText(true).AlsString() : std::string("null");
}

// The model rows of a tiny catalogue and versions 1.001, 1.002, ... of model 0;
// vorgaenger gives each row's predecessor OID ("NULL" for none).
std::string Versionskatalog(std::vector<std::string> const& vorgaenger)
{
    // One model row is enough, as the version rows below all refer to model 0.
    std::string sql =
        "INSERT INTO Modellart VALUES (0, 'VIAKAT', 'viakat', 'http://schema.example.org', 'M');";
    // The counter serves as OID and as minor number, so row n is version 1.00n. For {"NULL", "1"}
    // the rows are 1.001 without a predecessor and 1.002 following OID 1.
    for (std::size_t i = 0; i < vorgaenger.size(); ++i)
        sql += "INSERT INTO Version VALUES (" + std::to_string(i + 1) + ", 1, " + std::to_string(i + 1) +
            ", 0, 0, " + vorgaenger[i] + ");";
    return sql;
}

} // namespace

// ------------------------------------------------------------ texts and numbers

struct Textfall {
    int haupt, unter, entwicklung;
    char const* mitModell;
    char const* ohneModell;
};

class VersionTextTest : public ::testing::TestWithParam<Textfall> {};

TEST_P(VersionTextTest, GibText_WritesKnownVersionsWithModelAndUnknownOnesAsQuestionMarks)
{
    Textfall const& f = GetParam();
    VersionHalter v = Mache(f.haupt, f.unter, f.entwicklung);
    EXPECT_EQ(v->GibText(true).AlsString(), f.mitModell);
    EXPECT_EQ(v->GibText(false).AlsString(), f.ohneModell);
    // The number packs the three parts without overlap, because the minor part stays below 256 and
    // the development part below 10: 2.19.1 gives 20000 + 190 + 1 = 20191. It works for versions
    // outside the table as well.
    EXPECT_EQ(v->ToInt(), f.haupt * 10000 + f.unter * 10 + f.entwicklung);
}

// The minor number is padded to three digits and a development number of 0 is left out. An unknown
// version gets the same question marks with and without the model.
INSTANTIATE_TEST_SUITE_P(Beispielkatalog, VersionTextTest,
                         ::testing::Values(Textfall{1, 0, 0, "VIAKAT-1.000", "1.000"},
                                           Textfall{1, 7, 0, "VIAKAT-1.007", "1.007"},
                                           Textfall{1, 10, 1, "VIAKAT-1.010.1", "1.010.1"},
                                           Textfall{2, 19, 0, "VIAKAT-2.019", "2.019"},
                                           Textfall{2, 19, 1, "VIAKAT-2.019.1", "2.019.1"},
                                           // The table decides the model, not the default.
                                           Textfall{2, 5, 0, "BEISPIEL-2.005", "2.005"},
                                           Textfall{2, 99, 0, "?.???", "?.???"},
                                           Textfall{9, 255, 9, "?.???", "?.???"}));

TEST(VersionTest, Erzeuge_TakesModelAndModellingKindFromTheTable)
{
    VersionHalter express = Mache(1, 10, 0);
    VersionHalter uml = Mache(2, 19, 0);
    VersionHalter beispiel = Mache(2, 5, 0);
    EXPECT_EQ(express->GibModellierung(), mod_express);
    EXPECT_EQ(uml->GibModellierung(), mod_uml);
    EXPECT_EQ(beispiel->GibModellierung(), mod_uml);
    // The two standard models share a name but have their own numbers, 0 for the 1.x versions and
    // 1 for the 2.x versions.
    EXPECT_EQ(SchemaPruefer::Nummer(express->GibFachdatenmodell()), 0);
    EXPECT_EQ(SchemaPruefer::Nummer(uml->GibFachdatenmodell()), 1);
    EXPECT_TRUE(uml->IstVIAKATFachmodell());
    EXPECT_TRUE(uml->HatFachbedeutung());
    // BEISPIEL is modelled in UML like 2.019, so the modelling kind alone does not make a version
    // one of the standard model.
    EXPECT_FALSE(beispiel->IstVIAKATFachmodell());
    EXPECT_FALSE(beispiel->HatFachbedeutung());
    EXPECT_EQ(uml->GibOID(), 16);
    // Index and OID agree here because 2.019 is the 16th row and index 0 is kept for the entry
    // without a model.
    EXPECT_EQ(uml->GibIndex(), 16u);
}

TEST(VersionTest, Erzeuge_RefusesNumbersOutsideTheirBytes)
{
    // Major and minor are refused from 256 on, the development number already from 10 on, and
    // negative values in each place.
    for (auto [h, u, e] :
         {std::tuple{256, 0, 0}, {2, 256, 0}, {2, 19, 10}, {-1, 0, 0}, {2, -1, 0}, {2, 19, -1}})
        ErwarteAusnahme<VersionUngueltig>([&] { Mache(h, u, e); }, 0xA0492010u,
                                          "Ungültige Versionsnummerangaben");
}

TEST(VersionTest, GibOID_RefusesAVersionOutsideTheTable)
{
    VersionHalter v = Mache(2, 99, 0);
    // An unknown version can be made and written, but it has no row to take an OID from.
    ErwarteAusnahme<VersionUngueltig>([&] { v->GibOID(); }, 0xA0492010u, "Ungültige Versionsnummerangaben");
}

TEST(VersionTest, GibAnzahl_CountsEntriesWithoutModelAndVersionsOfAModelsName)
{
    // The 19 rows plus the entry without a model make 20. A filter by model leaves that entry out,
    // so 18 and 1 add up to 19.
    EXPECT_EQ(Version::GibAnzahl(nullptr), 20u);
    // Both standard models are named "VIAKAT".
    EXPECT_EQ(Version::GibAnzahl(Fachmodell::Gib(Text("VIAKAT"))), 18u);
    EXPECT_EQ(Version::GibAnzahl(Fachmodell::Gib(Text("BEISPIEL"))), 1u);
}

TEST(VersionTest, Erweiterungen_TurnAnOldDevelopmentNumberOneIntoItsRelease)
{
    // Without the extensions 1.014.1 is looked up as it stands, and the table has no such row.
    VersionHalter aus = Mache(1, 14, 1);
    EXPECT_EQ(aus->GibText(false).AlsString(), "?.???");

    // The setting has to be on while the versions are made, since that is when the row is chosen.
    Umgebung::AktiviereErweiterungen();
    VersionHalter an = Mache(1, 14, 1);
    VersionHalter neu = Mache(2, 19, 1);
    Umgebung::DeaktiviereErweiterungen();
    // Read after the setting is off again: the version keeps the row of 1.014, OID 12, and still
    // shows its own development number.
    EXPECT_EQ(an->GibText(false).AlsString(), "1.014.1");
    EXPECT_EQ(an->GibOID(), 12);
    // Versions from 2 on keep their development rows.
    EXPECT_EQ(neu->GibOID(), 17);
}

// ------------------------------------------------------------ comparison

TEST(VersionTest, Comparison_KnownVersionsGoByTablePositionNotByNumber)
{
    VersionHalter v1015 = Mache(1, 15, 0);
    VersionHalter v2019 = Mache(2, 19, 0);
    VersionHalter v2020 = Mache(2, 20, 0);
    VersionHalter v2005 = Mache(2, 5, 0);
    VersionHalter unbekannt = Mache(2, 99, 0);
    VersionHalter v1000 = Mache(1, 0, 0);

    // Rows decide: 1.015 is the 13th, 2.019 the 16th, 2.020 the 18th and 2.005 the 19th, although
    // 2.005 has a smaller number than 2.020.
    EXPECT_TRUE(*v1015 < *v2019);
    EXPECT_TRUE(*v2019 < *v2020);
    // 2.005 is the last row of the table.
    EXPECT_TRUE(*v2020 < *v2005);
    EXPECT_TRUE(v2005->IstGroesser(v2020.get()));
    // Outside the table is smaller than every known version, whichever side.
    EXPECT_TRUE(*unbekannt < *v1000);
    EXPECT_TRUE(*v1000 > *unbekannt);
    EXPECT_FALSE(*v1000 < *unbekannt);
    EXPECT_TRUE(*v2019 <= *v2019);
    EXPECT_TRUE(*v2019 >= *v2019);
    // Equality goes by the version and not by the object: the right side is a second object that
    // lives until the end of this statement.
    EXPECT_TRUE(v2019->IstGleich(Mache(2, 19, 0).get()));
    EXPECT_FALSE(v2019->IstKleiner(v2019.get()));
}

TEST(VersionTest, Comparison_TwoVersionsOutsideTheTableGoByTheirNumbers)
{
    VersionHalter a = Mache(2, 98, 0);
    VersionHalter b = Mache(2, 99, 0);
    VersionHalter c = Mache(3, 1, 0);
    // With no row on either side the numbers decide: 20980 < 20990 < 30010.
    EXPECT_TRUE(*a < *b);
    EXPECT_TRUE(*b < *c);
    EXPECT_FALSE(*b < *a);
    EXPECT_TRUE(*b == *Mache(2, 99, 0));
    EXPECT_TRUE(*a != *b);
}

TEST(VersionTest, Comparison_AVersionMadeWithoutTableDiffersFromTheKnownOne)
{
    // The catalogue is discarded first so that the next version is made while no table exists;
    // Mache then builds the table for the known one.
    SchemaPruefer::VerwirfKatalog();
    VersionHalter ohneTabelle(SchemaPruefer::OhneTabelle(2, 19, 0));
    VersionHalter bekannt = Mache(2, 19, 0);
    EXPECT_EQ(ohneTabelle->GibIndex(), 0u);
    // Equal numbers are not enough: index 0 stands against the index of a row. Both directions are
    // tested because either side may be the one without a row.
    EXPECT_FALSE(*ohneTabelle == *bekannt);
    EXPECT_FALSE(*bekannt == *ohneTabelle);
}

// ------------------------------------------------------------ parsing

struct Parsefall {
    char const* text;
    bool gueltig;
    // For a valid text code is the packed number, major * 10000 + minor * 10 + development; for a
    // refused one it is 0.
    int haupt, unter, entwicklung, code;
};

class VersionZerlegeTest : public ::testing::TestWithParam<Parsefall> {};

TEST_P(VersionZerlegeTest, Zerlege_ReadsBothNumberingsAndRefusesAnythingAround)
{
    Parsefall const& f = GetParam();
    // The outputs start at -1, so a code of 0 after a refusal proves that Zerlege wrote it. The
    // three parts are checked for valid texts alone.
    int h = -1, u = -1, e = -1, code = -1;
    EXPECT_EQ(Version::Zerlege(Text(f.text), h, u, e, code), f.gueltig);
    EXPECT_EQ(code, f.code);
    if (f.gueltig) {
        EXPECT_EQ(h, f.haupt);
        EXPECT_EQ(u, f.unter);
        EXPECT_EQ(e, f.entwicklung);
    }
    // Pruefe must reach the same verdict and code as Zerlege without handing out the parts.
    int nurCode = -1;
    EXPECT_EQ(Version::Pruefe(Text(f.text), nurCode), f.gueltig);
    EXPECT_EQ(nurCode, f.code);
}

// Two forms are read. With points, the minor part may have fewer than three digits, so 2.19 and
// 2.019 both give 20190. Without points, four or five digits are split by position: 20191 is 2,
// 019 and 1. Leading blanks and tabs are skipped, trailing ones refused, and so is a major number
// of 0. Parsing does not ask the table: 9.999.9 passes although no such version exists.
INSTANTIATE_TEST_SUITE_P(
    Texte, VersionZerlegeTest,
    ::testing::Values(Parsefall{"2.019", true, 2, 19, 0, 20190},
                      Parsefall{" \t 2.019", true, 2, 19, 0, 20190}, Parsefall{"2.19", true, 2, 19, 0, 20190},
                      Parsefall{"02.019", true, 2, 19, 0, 20190}, Parsefall{"1.007.3", true, 1, 7, 3, 10073},
                      Parsefall{"2019", true, 2, 19, 0, 20190}, Parsefall{"20191", true, 2, 19, 1, 20191},
                      Parsefall{"9.999.9", true, 9, 999, 9, 99999}, Parsefall{"2.019 ", false, 0, 0, 0, 0},
                      Parsefall{"VIAKAT-2.019", false, 0, 0, 0, 0}, Parsefall{"0.500", false, 0, 0, 0, 0},
                      Parsefall{"2.1234", false, 0, 0, 0, 0}, Parsefall{"12345678", false, 0, 0, 0, 0},
                      Parsefall{"201", false, 0, 0, 0, 0}, Parsefall{"2.019.1.2", false, 0, 0, 0, 0},
                      Parsefall{"1234.5", false, 0, 0, 0, 0}, Parsefall{"2.", false, 0, 0, 0, 0},
                      Parsefall{".019", false, 0, 0, 0, 0}, Parsefall{"2.0190000000", false, 0, 0, 0, 0},
                      Parsefall{"2.019.10", false, 0, 0, 0, 0}, Parsefall{"", false, 0, 0, 0, 0},
                      Parsefall{" \t", false, 0, 0, 0, 0}, Parsefall{"2,019", false, 0, 0, 0, 0}));

// ------------------------------------------------------------ predecessor and successor

TEST(VersionTest, VorlaeuferUndNachfolger_FollowTheChainOfTheSample)
{
    struct Fall {
        int h, u, e;
        char const* vorgaenger;
        char const* nachfolger;
    };
    // The chain follows the predecessor column, not the numbers: 2.019 follows 2.017, and 1.010.1
    // stands outside it, since 1.011 names 1.010. Unknown versions have no neighbours, and asking
    // for them does not throw.
    for (Fall const& f :
         {Fall{2, 19, 0, "VIAKAT-2.017", "VIAKAT-2.020"}, Fall{1, 10, 0, "VIAKAT-1.009", "VIAKAT-1.011"},
          Fall{1, 11, 0, "VIAKAT-1.010", "VIAKAT-1.012"}, Fall{1, 0, 0, "null", "VIAKAT-1.003"},
          Fall{2, 20, 0, "VIAKAT-2.019", "null"}, Fall{2, 5, 0, "null", "null"},
          Fall{1, 10, 1, "null", "null"}, Fall{2, 99, 0, "null", "null"}}) {
        // Names the version in a failure message, as the checks below are shared by all cases.
        SCOPED_TRACE(std::to_string(f.h) + "." + std::to_string(f.u) + "." + std::to_string(f.e));
        VersionHalter v = Mache(f.h, f.u, f.e);
        VersionHalter vorher(v->GibVorlaeuferversion());
        VersionHalter nachher(v->GibNachfolgerversion());
        EXPECT_EQ(Textform(vorher.get()), f.vorgaenger);
        EXPECT_EQ(Textform(nachher.get()), f.nachfolger);
    }
}

TEST(VersionTest, Nachfolger_IsTheLatestRowNamingThePredecessor)
{
    // Rows 2 and 3 both name OID 1, so the later one, 1.003, is the successor. Row 4 names OID 99,
    // which does not exist and counts as no predecessor.
    auto db = Katalogdatenbank::AusTabellen(Versionskatalog({"NULL", "1", "1", "99"}));
    Katalogwechsel wechsel(db.Pfad());
    VersionHalter erste = Mache(1, 1, 0);
    VersionHalter nachfolger(erste->GibNachfolgerversion());
    EXPECT_EQ(Textform(nachfolger.get()), "VIAKAT-1.003");
    // A predecessor OID that no row carries.
    VersionHalter vierte = Mache(1, 4, 0);
    EXPECT_EQ(vierte->GibVorlaeuferversion(), nullptr);
}

// ------------------------------------------------------------ the table from a database

TEST(VersionTest, GibAnzahl_IsOneMoreThanTheRowsOfTheVersionTable)
{
    // Forty rows and the entry without a model.
    auto db = Katalogdatenbank::AusTabellen(Versionskatalog(std::vector<std::string>(40, "NULL")));
    Katalogwechsel wechsel(db.Pfad());
    EXPECT_EQ(Version::GibAnzahl(nullptr), 41u);
}

TEST(VersionTest, LazyInit_RefusesMoreVersionsThanTheIndexByteHolds)
{
    std::string sql = "INSERT INTO Modellart VALUES (0, 'VIAKAT', 'viakat', 'u', 'm');";
    // One row more than allowed. Splitting at 200 keeps the minor number within its range, so the
    // row count alone is refused: row 199 is 1.199, row 200 is 2.000 and row 256 is 2.056.
    for (int i = 1; i <= 256; ++i)
        sql += "INSERT INTO Version VALUES (" + std::to_string(i) + ", " + std::to_string(1 + i / 200) +
            ", " + std::to_string(i % 200) + ", 0, 0, NULL);";
    auto db = Katalogdatenbank::AusTabellen(sql);
    Katalogwechsel wechsel(db.Pfad());
    std::string const meldung = "Die Schemadatenbank enthält 256 Versionen, höchstens 255 sind möglich.";
    ErwarteAusnahme<AbbruchFehler>([] { Version::GibAnzahl(nullptr); }, 0xA0490001u, meldung);
    // Nothing of the failed build stays: the next use meets the same error
    // instead of an empty table.
    ErwarteAusnahme<AbbruchFehler>([] { Mache(1, 1, 0); }, 0xA0490001u, meldung);
}

TEST(VersionTest, LazyInit_AFailedBuildIsNotTakenForAnEmptyTable)
{
    // Row 1 is good and row 2 names model 7, which has no row, so the build fails after it has
    // already read a version.
    auto db = Katalogdatenbank::AusTabellen(Versionskatalog({"NULL"}) +
                                            "INSERT INTO Version VALUES (2, 1, 2, 0, 7, NULL);");
    Katalogwechsel wechsel(db.Pfad());
    // The second round matters: a table left over from the failed build would answer with an
    // unknown version instead of the error.
    for (int versuch = 0; versuch < 2; ++versuch)
        ErwarteAusnahme<AbbruchFehler>([] { Mache(1, 1, 0); }, 0xA0490001u,
                                       "Modellart 7 wurde nicht gefunden.");
}

TEST(VersionTest, LazyInit_RefusesAVersionColumnThatIsNoInteger)
{
    // The message counts columns from 0: OID is 0, major 1 and Unter 2.
    auto db = Katalogdatenbank::AusTabellen(Versionskatalog({"NULL"}) + "UPDATE Version SET Unter = 'x';");
    Katalogwechsel wechsel(db.Pfad());
    ErwarteAusnahme<AbbruchFehler>([] { Version::GibAnzahl(nullptr); }, 0xA0490001u,
                                   "Spalte 2 der Tabelle Version muss vom Typ Integer sein, Zeile: 1");
}

TEST(VersionTest, LazyInit_ANullPredecessorIsNone)
{
    // NULL in the last column means no predecessor, while the 1 in row 2 leads to 1.001.
    auto db = Katalogdatenbank::AusTabellen(Versionskatalog({"NULL", "1"}));
    Katalogwechsel wechsel(db.Pfad());
    VersionHalter erste = Mache(1, 1, 0);
    VersionHalter zweite = Mache(1, 2, 0);
    EXPECT_EQ(erste->GibVorlaeuferversion(), nullptr);
    VersionHalter vorher(zweite->GibVorlaeuferversion());
    EXPECT_EQ(Textform(vorher.get()), "VIAKAT-1.001");
}

TEST(VersionTest, Kopiere_GivesAnEqualVersionOfItsOwn)
{
    VersionHalter v = Mache(2, 19, 0);
    VersionHalter kopie(v->Kopiere());
    // The copy is a separate object with its own holder, so either one may go first.
    EXPECT_NE(kopie.get(), v.get());
    EXPECT_TRUE(*kopie == *v);
    EXPECT_EQ(kopie->GibText(true).AlsString(), "VIAKAT-2.019");
    EXPECT_EQ(kopie->GibKlassenname().AlsString(), "Version");
}
