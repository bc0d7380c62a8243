// Key-table values of a version and the conditions between the properties of a
// type.

#include "Eigenschaft.h"
#include "Objektart.h"
#include "Version.h"
#include "support/Ausnahmeprobe.h"
#include "support/Halter.h"
#include "support/Katalogdatenbank.h"
#include "support/SchemaPruefer.h"
#include "support/UmgebungTestbasis.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Verdil;
using namespace Verdil::Testhilfe;
using VerdilTest::ErwarteAusnahme;

namespace {

using VersionHalter = VerdilTest::Halter<Version>;

class SchemaDBTabellenwerteTest : public ::testing::Test {
protected:
    void SetUp() override { SchemaPruefer::VerwirfKatalog(); }
};

} // namespace

// ------------------------------------------------------------ key-table values

TEST_F(SchemaDBTabellenwerteTest, ValuesGoToTheirPropertyOrTypeWithTheirKind)
{
    VersionHalter v(Version::Erzeuge(2, 19, 0));
    Objektart const* ganz = SchemaPruefer::Lies("Testtabelle_Ganz", v.get());
    SchemaPruefer::Eigenschaftsdaten const kennung =
        SchemaPruefer::Daten(SchemaPruefer::Eigene(ganz, "Kennung"));
    EXPECT_EQ(kennung.schluessel, (std::vector<std::string>{"1", "12", "007"}));
    EXPECT_EQ(kennung.schluesselart, 2);
    SchemaPruefer::Eigenschaftsdaten const langtext =
        SchemaPruefer::Daten(SchemaPruefer::Eigene(ganz, "Langtext"));
    EXPECT_EQ(langtext.schluessel, (std::vector<std::string>{"Eins", "A", "Sieben"}));
    EXPECT_EQ(langtext.schluesselart, 3);
    EXPECT_EQ(SchemaPruefer::Daten(ganz).schluesselart, -1);

    // Strassenklasse of 1.007 carries its keys on the type as well.
    VersionHalter v1007(Version::Erzeuge(1, 7, 0));
    SchemaPruefer::Artdaten const klasse =
        SchemaPruefer::Daten(SchemaPruefer::Lies("Strassenklasse", v1007.get()));
    EXPECT_EQ(klasse.schluessel, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(klasse.schluesselart, 2);
    // Non-ASCII values arrive in the kernel's form.
    VersionHalter v2017(Version::Erzeuge(2, 17, 0));
    Objektart const* art = SchemaPruefer::Lies("Art_Baudienststelle", v2017.get());
    std::vector<std::string> const texte =
        SchemaPruefer::Daten(SchemaPruefer::Eigene(art, "Langtext")).schluessel;
    EXPECT_NE(std::find(texte.begin(), texte.end(), "Regierungspräsidium"), texte.end());
}

TEST_F(SchemaDBTabellenwerteTest, TheCategoryMayChangeWithTheProperty)
{
    // The key column of Testtabelle_Text holds text keys; put the long texts
    // before it as integer keys: another group, so accepted.
    auto db = Katalogdatenbank::AusBeispiel("UPDATE TabWerte SET Kategorie = 2 WHERE EigOID = 1600657;");
    Katalogwechsel wechsel(db.Pfad());
    VersionHalter v(Version::Erzeuge(2, 19, 0));
    Objektart const* text = SchemaPruefer::Lies("Testtabelle_Text", v.get());
    EXPECT_EQ(SchemaPruefer::Daten(SchemaPruefer::Eigene(text, "Kennung")).schluesselart, 1);
    EXPECT_EQ(SchemaPruefer::Daten(SchemaPruefer::Eigene(text, "Langtext")).schluesselart, 2);
}

TEST_F(SchemaDBTabellenwerteTest, BrokenRowsAreRefusedAndLeaveNoValuesBehind)
{
    struct Fall {
        std::string sql;
        char const* meldung;
    };
    for (
        Fall const& f :
        {Fall{
             "UPDATE TabWerte SET EigOID = 'x' WHERE EigOID = 1600612 AND Seq = 2;",
             "Eigenschaft-OID muss vom Typ Integer sein, Objektart: Testtabelle_Ganz, Version: VIAKAT-2.019"},
         // A property of another type.
         Fall{
             "UPDATE TabWerte SET EigOID = 1600505 WHERE EigOID = 1600612;",
             "Eigenschaft zu OID=1600505 nicht gefunden, Objektart: Testtabelle_Ganz, Version: VIAKAT-2.019"},
         Fall{"UPDATE TabWerte SET Kategorie = 1 WHERE EigOID = 1600612 AND Seq = 3;",
              "Kategorie wechselt Typ, Objektart: Testtabelle_Ganz, Eigenschaft-OID=1600612, Version: "
              "VIAKAT-2.019"},
         Fall{"UPDATE TabWerte SET Wert = x'41' WHERE EigOID = 1600612 AND Seq = 2;",
              "Wert muss vom Typ Text sein, Objektart: Testtabelle_Ganz, Eigenschaft-OID=1600612, Version: "
              "VIAKAT-2.019"},
         Fall{"INSERT INTO TabWerte VALUES (160363, NULL, 1, 'A', 1), (160363, NULL, 1, 'B', 2), "
              "(160363, NULL, 2, 'C', 3);",
              "Kategorie wechselt Typ, Objektart: Testtabelle_Ganz, Eigenschaft-OID=-1, Version: "
              "VIAKAT-2.019"},
         Fall{"DROP TABLE TabWerte;",
              "SQL-Abfrage kann nicht initialisiert werden. Schemadatenbank: <db>, SQLite-Meldung: no such table: "
              "TabWerte"}}) {
        SCOPED_TRACE(f.sql);
        auto db = Katalogdatenbank::AusBeispiel(f.sql);
        Katalogwechsel wechsel(db.Pfad());
        VersionHalter v(Version::Erzeuge(2, 19, 0));
        // The database's name stands where the case says <db>.
        std::string meldung = f.meldung;
        if (std::string::size_type const stelle = meldung.find("<db>"); stelle != std::string::npos)
            meldung.replace(stelle, 4, db.Pfad());
        ErwarteAusnahme<AbbruchFehler>([&] { SchemaPruefer::Lies("Testtabelle_Ganz", v.get()); }, 0xA0490001u,
                                       meldung);
        SchemaPruefer::Artdaten const d =
            SchemaPruefer::Daten(Objektart::Gib(Text("Testtabelle_Ganz"), v.get()));
        EXPECT_TRUE(d.schluessel.empty());
        EXPECT_TRUE(d.eigenschaften.empty());
        EXPECT_EQ(SchemaPruefer::Lesemarke(v.get()), 0u);
    }
}

// ------------------------------------------------------------ conditions

namespace {

// Conditions of 2.019 (version OID 16) in place of the sample's, as rows
// (objektart, Typ, Name, Eigenschaft1, Eigenschaft2).
std::string Bedingungen(std::vector<std::vector<std::string>> const& zeilen)
{
    std::string sql = "DELETE FROM EigenschaftBedingung;";
    for (auto const& z : zeilen)
        sql += "INSERT INTO EigenschaftBedingung VALUES (16, '" + z[0] + "', '" + z[1] + "', '" + z[2] +
            "', '" + z[3] + "', '" + z[4] + "');";
    return sql;
}

// Reads the conditions of Wertetest or Bedingungstest of 2.019 as the
// configuration will: every type involved present first.
struct Bedingungslauf {
    explicit Bedingungslauf(std::string const& sql)
        : db(Katalogdatenbank::AusBeispiel(sql)), wechsel(db.Pfad()), v(Version::Erzeuge(2, 19, 0))
    {
        SchemaPruefer::Lies("Sortierziel", v.get());
        wertetest = SchemaPruefer::Lies("Wertetest", v.get());
        test = SchemaPruefer::Lies("Bedingungstest", v.get());
    }
    SchemaPruefer::Eigenschaftsdaten D(Objektart const* art, char const* name) const
    {
        return SchemaPruefer::Daten(SchemaPruefer::Eigene(art, name));
    }
    std::vector<std::string> Namen(std::vector<Eigenschaft const*> const& liste) const
    {
        std::vector<std::string> namen;
        for (Eigenschaft const* e : liste)
            namen.push_back(e->GibName().AlsString());
        return namen;
    }

    Katalogdatenbank db;
    Katalogwechsel wechsel;
    VersionHalter v;
    Objektart const* wertetest = nullptr;
    Objektart const* test = nullptr;
};

std::string const kWertetest = ", Objektart: Wertetest, Version: VIAKAT-2.019";
std::string const kTest = ", Objektart: Bedingungstest, Version: VIAKAT-2.019";

} // namespace

TEST_F(SchemaDBTabellenwerteTest, TheSamplesConditionsLinkTheirProperties)
{
    Bedingungslauf lauf("");
    Mitschrift mitschrift;
    SchemaPruefer::LadeBedingungen(lauf.wertetest);
    SchemaPruefer::LadeBedingungen(lauf.test);
    Eigenschaft const* wert =
        SchemaPruefer::Eigene(Objektart::Gib(Text("Sortierziel"), lauf.v.get()), "Wert");
    EXPECT_EQ(lauf.D(lauf.wertetest, "Sortiert").sortierung, wert);
    // Each alternative on a pair of its own: both stay, and nothing is reported.
    SchemaPruefer::Eigenschaftsdaten const a = lauf.D(lauf.test, "a");
    EXPECT_EQ(a.bedingungsTyp, bed_xoder);
    EXPECT_EQ(a.bedingungsname, "AB");
    EXPECT_EQ(lauf.Namen(a.verbundene), (std::vector<std::string>{"b"}));
    SchemaPruefer::Eigenschaftsdaten const c = lauf.D(lauf.test, "c");
    EXPECT_EQ(c.bedingungsTyp, bed_oder);
    EXPECT_EQ(c.bedingungsname, "CD");
    EXPECT_EQ(lauf.Namen(c.verbundene), (std::vector<std::string>{"d"}));
    // Only the first property of a row changes.
    EXPECT_EQ(lauf.D(lauf.test, "b").bedingungsTyp, bed_ohne);
    EXPECT_EQ(lauf.D(lauf.test, "d").bedingungsTyp, bed_ohne);
    EXPECT_TRUE(mitschrift->m_vZeilen.empty());
}

TEST_F(SchemaDBTabellenwerteTest, ASecondConditionOnAPropertyReplacesTheFirstAndIsReported)
{
    Bedingungslauf lauf(Bedingungen({{"Bedingungstest", "xor", "AB", "a", "b"},
                                     {"Bedingungstest", "or", "AC", "a", "c"}}));
    Mitschrift mitschrift;
    SchemaPruefer::LadeBedingungen(lauf.test);
    SchemaPruefer::Eigenschaftsdaten const a = lauf.D(lauf.test, "a");
    EXPECT_EQ(a.bedingungsTyp, bed_oder);
    EXPECT_EQ(a.bedingungsname, "AC");
    EXPECT_EQ(lauf.Namen(a.verbundene), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(mitschrift->m_vZeilen,
              std::vector<std::string>{"warnung: Bedingungstyp verschieden angegeben: a "
                                       "exklusiv oder:oder" +
                                       kTest});
}

TEST_F(SchemaDBTabellenwerteTest, InconsistentConditionsAreReportedAndAppliedAsFarAsTheyGo)
{
    Bedingungslauf lauf(Bedingungen({{"Wertetest", "sort", "", "Ungeordnet", "Wert"},
                                     {"Wertetest", "sort", "", "Sortiert", "Stichtag"},
                                     {"Wertetest", "sort", "", "Sortiert", "Wert"},
                                     {"Wertetest", "sort", "", "Sortiert", "fehlt"},
                                     {"Wertetest", "sort", "", "fehlt", "Wert"},
                                     {"Bedingungstest", "xor", "AB", "a", "b"},
                                     {"Bedingungstest", "xor", "AB", "a", "c"},
                                     {"Bedingungstest", "xor", "AB", "a", "b"},
                                     {"Bedingungstest", "und", "X", "b", "c"},
                                     {"Bedingungstest", "or", "Y", "b", "fehlt"}}));
    Mitschrift mitschrift;
    SchemaPruefer::LadeBedingungen(lauf.wertetest);
    SchemaPruefer::LadeBedingungen(lauf.test);
    std::vector<std::string> const erwartet = {
        "warnung: Anordnung, keine Listen-Relation: Eigenschaft Ungeordnet" + kWertetest,
        "warnung: Ungültiger Datentyp für Anordnung: Datum, Eigenschaft Stichtag, Objektart: Sortierziel, "
        "Version: VIAKAT-2.019",
        "warnung: Eigenschaft für Sortierung mehrfach angegeben: Stichtag + Wert" + kWertetest,
        "warnung: Nicht gefunden: Eigenschaft fehlt" + kWertetest,
        "warnung: Nicht gefunden: Eigenschaft fehlt" + kWertetest,
        "warnung: Bedingungskombination mehrfach angegeben: a + b" + kTest,
        "warnung: Bedingungstyp nicht erkannt: und" + kTest,
        "warnung: Nicht gefunden: Eigenschaft fehlt" + kTest,
    };
    EXPECT_EQ(mitschrift->m_vZeilen, erwartet);
    // The last sort row that named an existing property wins.
    Eigenschaft const* wert =
        SchemaPruefer::Eigene(Objektart::Gib(Text("Sortierziel"), lauf.v.get()), "Wert");
    EXPECT_EQ(lauf.D(lauf.wertetest, "Sortiert").sortierung, wert);
    EXPECT_EQ(lauf.D(lauf.wertetest, "Ungeordnet").sortierung, nullptr);
    SchemaPruefer::Eigenschaftsdaten const a = lauf.D(lauf.test, "a");
    EXPECT_EQ(a.bedingungsTyp, bed_xoder);
    EXPECT_EQ(lauf.Namen(a.verbundene), (std::vector<std::string>{"b", "c"}));
    // The unknown kind changed nothing.
    SchemaPruefer::Eigenschaftsdaten const b = lauf.D(lauf.test, "b");
    EXPECT_EQ(b.bedingungsTyp, bed_ohne);
    EXPECT_EQ(b.bedingungsname, "");
}

TEST_F(SchemaDBTabellenwerteTest, ADatabaseWithoutConditionsGivesNoneAndNoMessage)
{
    Bedingungslauf lauf("DROP TABLE EigenschaftBedingung;");
    Mitschrift mitschrift;
    SchemaPruefer::LadeBedingungen(lauf.test);
    EXPECT_TRUE(mitschrift->m_vZeilen.empty());
    EXPECT_EQ(lauf.D(lauf.test, "a").bedingungsTyp, bed_ohne);
}

TEST_F(SchemaDBTabellenwerteTest, AConditionColumnOfAWrongKindIsRefusedBeforeAnyRowIsApplied)
{
    struct Fall {
        char const* spalte;
        char const* meldung;
    };
    for (Fall const& f : {Fall{"Typ", "Bedingungstyp muss vom Typ Text sein"},
                          Fall{"Name", "Bedingungsname muss vom Typ Text sein"},
                          Fall{"Eigenschaft1", "Eigenschaftsname in Bedingung muss vom Typ Text sein"},
                          Fall{"Eigenschaft2", "Eigenschaftsname in Bedingung muss vom Typ Text sein"}}) {
        SCOPED_TRACE(f.spalte);
        // The first row is sound, the second broken.
        Bedingungslauf lauf(Bedingungen({{"Bedingungstest", "xor", "AB", "a", "b"},
                                         {"Bedingungstest", "xor", "AB", "a", "c"}}) +
                            "UPDATE EigenschaftBedingung SET " + f.spalte +
                            " = x'41' WHERE Eigenschaft2 = 'c';");
        ErwarteAusnahme<AbbruchFehler>([&] { SchemaPruefer::LadeBedingungen(lauf.test); }, 0xA0490001u,
                                       f.meldung + kTest);
        EXPECT_EQ(lauf.D(lauf.test, "a").bedingungsTyp, bed_ohne);
        EXPECT_TRUE(lauf.D(lauf.test, "a").verbundene.empty());
    }
}
