// The schema database adapter: opening and its failures, the database's version
// record, the name queries, the services per type and the key tables.

#include "Eigenschaft.h"
#include "Menge.h"
#include "Objektart.h"
#include "Umgebung.h"
#include "Version.h"
#include "schema/Schema.h"
#include "schema/SchemaDBAdapter.h"
#include "support/Ausnahmeprobe.h"
#include "support/Halter.h"
#include "support/Katalogdatenbank.h"
#include "support/SchemaPruefer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace Verdil;
using namespace Verdil::Testhilfe;
using VerdilTest::ErwarteAusnahme;
using VerdilTest::Fange;

namespace {

using VersionHalter = VerdilTest::Halter<Version>;

// Each test begins with no catalogue loaded and a fresh handle for version 2.019 of the default
// database. A test that switches to its own database must create a new handle after the switch,
// because the one from SetUp was made before it.
class SchemaDBAdapterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Drops whatever an earlier test has loaded, so no test depends on the order in which the
        // suite runs. It has to come before the version is created, or the handle would belong to
        // the catalogue being dropped.
        SchemaPruefer::VerwirfKatalog();
        // The numbers 2, 19, 0 appear in error messages as VIAKAT-2.019, with the minor number
        // padded to three digits. The expected texts below rely on this form.
        v2019 = VersionHalter(Version::Erzeuge(2, 19, 0));
    }
    // Asks for the instance on each call and keeps no pointer. The first call opens the database,
    // so it must come after any Katalogwechsel in the test, and it throws when opening fails.
    static SchemaDBAdapter* A() { return SchemaDBAdapter::GibInstanz(); }
    static std::vector<std::string> Texte(Liste<Text> const& liste) { return SchemaPruefer::Texte(liste); }
    // Copies the list in its own order, so that one EXPECT_EQ checks the values, their number and
    // their sequence together.
    static std::vector<int> Zahlen(Liste<int> const& liste)
    {
        std::vector<int> zahlen;
        for (int z : liste)
            zahlen.push_back(z);
        return zahlen;
    }

    VersionHalter v2019;
};

// The database's record as the adapter reads it.
struct Datenbankversion {
    // Holds the adapter's return value apart from the fields. False does not mean that the fields
    // are empty: with two current rows the values of the last one are still delivered.
    bool gelesen = false;
    int haupt = 0, unter = 0, entwicklung = 0;
    std::string text, modell, xmlNs, xmlUri, metadaten;
};

// The numbers go straight into the result, while the texts pass through Text objects and are
// converted afterwards. If the adapter throws, nothing is returned, which lets the tests of
// refused columns call this inside ErwarteAusnahme.
Datenbankversion LiesDatenbankversion()
{
    Datenbankversion d;
    Text text, modell, xmlNs, xmlUri, metadaten;
    d.gelesen = SchemaDBAdapter::GibInstanz()->LiesDatenbankversion(d.haupt, d.unter, d.entwicklung, text,
                                                                    modell, xmlNs, xmlUri, metadaten);
    d.text = text.AlsString();
    d.modell = modell.AlsString();
    d.xmlNs = xmlNs.AlsString();
    d.xmlUri = xmlUri.AlsString();
    d.metadaten = metadaten.AlsString();
    return d;
}

} // namespace

// ------------------------------------------------------------ opening

TEST(SchemaDBOeffnenTest, AMissingDatabaseIsAnErrorAndIsNotCreated)
{
    Ordner ordner;
    // Only the name is formed here and no file is created under it, so the path is valid but leads
    // to nothing.
    std::string const pfad = ordner.Unter("fehlt.db");
    Katalogwechsel wechsel(pfad);
    // The call sits in a lambda so that it runs inside ErwarteAusnahme, which compares the
    // exception's type, code and whole text. Called directly, the exception would leave the test
    // body.
    ErwarteAusnahme<AbbruchFehler>([] { SchemaDBAdapter::GibInstanz(); }, 0xA0490001u,
                                   "Schemadatenbank mit Namen \"" + pfad + "\" ist nicht vorhanden.");
    // SQLite creates a missing file when it is opened with its default flags. This check fails if
    // the adapter ever opens the database in that way.
    EXPECT_FALSE(std::filesystem::exists(pfad));
    EXPECT_FALSE(SchemaDBAdapter::IstSchemaGelesen());
}

TEST(SchemaDBOeffnenTest, AnEmptyFileIsAnError)
{
    // SQLite accepts a file of zero bytes as a valid empty database and would report no error for
    // it. The adapter therefore needs its own look at the size, and this case pins the message for
    // it.
    auto db = Katalogdatenbank::AusBytes("");
    Katalogwechsel wechsel(db.Pfad());
    ErwarteAusnahme<AbbruchFehler>([] { SchemaDBAdapter::GibInstanz(); }, 0xA0490001u,
                                   "Schemadatenbank mit Namen \"" + db.Pfad() + "\": Dateigrösse ist Null");
}

TEST(SchemaDBOeffnenTest, AFileThatIsNoDatabaseFailsAtOpeningEveryTime)
{
    // The file is not empty, so it passes the size check, but it lacks the SQLite header. SQLite
    // answers with code 26, and both the code and its message must reach the exception text.
    auto db = Katalogdatenbank::AusBytes(std::string(4096, 'x'));
    Katalogwechsel wechsel(db.Pfad());
    std::string const meldung =
        "Das Öffnen der Schemadatenbank ist fehlgeschlagen.\nDatenbank: " + db.Pfad() +
        "\nFehlercode: 26\nSQLite-Meldung: file is not a database";
    // The second attempt must fail exactly like the first. A failed opening that left a half-built
    // instance behind would show here, because the second call would then return without an
    // exception.
    for (int versuch = 0; versuch < 2; ++versuch)
        ErwarteAusnahme<AbbruchFehler>([] { SchemaDBAdapter::GibInstanz(); }, 0xA0490001u, meldung);
    EXPECT_FALSE(SchemaDBAdapter::IstSchemaGelesen());
    // Versions need the database: their table is not built from nothing.
    ErwarteAusnahme<AbbruchFehler>([] { Version::GibAnzahl(nullptr); }, 0xA0490001u, meldung);
}

// What opens as an SQLite database but is none of the catalogue's, and a path
// that is no file at all, are named with what they lack, not with the text of
// the first statement that fails on them.
TEST(SchemaDBOeffnenTest, ADatabaseWithoutTheCatalogueOrAFolderIsNamedWithWhatItLacks)
{
    // Shared start of the three messages. The expected text is this head, then the path of the
    // case, then its rest, which brings its own line breaks: one for the two databases, two for
    // the folder.
    std::string const kopf = "Das Öffnen der Schemadatenbank ist fehlgeschlagen.\nDatenbank: ";
    // Starting from zero bytes works because SQLite takes the empty file as a new database. After
    // the CREATE TABLE it is a proper database that has neither Modellart nor Version, so the
    // message uses the plural form.
    auto fremd = Katalogdatenbank::AusBytes("");
    fremd.Fuehre("CREATE TABLE punkte (x, y);");
    // Here just one of the two required tables is missing, which checks the singular wording
    // "fehlt die Tabelle" against the plural in the case before.
    auto ohneVersionen = Katalogdatenbank::AusBeispiel("DROP TABLE Version;");
    Ordner ordner;
    // The folder carries the name of a database file, so the adapter can recognise it by the kind
    // of the file system entry and not by its name.
    std::string const verzeichnis = ordner.Unter("Viakat.db");
    std::filesystem::create_directory(verzeichnis);
    struct Fall {
        char const* name;
        std::string pfad;
        std::string rest;
    } const faelle[] = {
        {"another program's database", fremd.Pfad(),
         "\nDie Datei ist keine Schemadatenbank: ihr fehlen die Tabellen Modellart und Version."},
        {"a catalogue without versions", ohneVersionen.Pfad(),
         "\nDie Datei ist keine Schemadatenbank: ihr fehlt die Tabelle Version."},
        {"a folder", verzeichnis,
         "\n\nist keine gewöhnliche Datei (ein Verzeichnis, ein Gerät, eine Pipe oder ein Socket)."},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        // Created anew in each round and destroyed at its end, so every case opens its own path
        // and leaves nothing switched for the next one.
        Katalogwechsel wechsel(f.pfad);
        ErwarteAusnahme<AbbruchFehler>([] { SchemaDBAdapter::GibInstanz(); }, 0xA0490001u, kopf + f.pfad + f.rest);
        EXPECT_FALSE(SchemaDBAdapter::IstSchemaGelesen());
    }
}

// Follows the flag through a whole cycle: false after the catalogue is dropped, true after the
// first query, false after dropping it again. It uses plain TEST without the fixture, so it has to
// drop the catalogue itself at the start.
TEST(SchemaDBOeffnenTest, IstSchemaGelesenFromTheFirstUseToTheCleanUp)
{
    SchemaPruefer::VerwirfKatalog();
    EXPECT_FALSE(SchemaDBAdapter::IstSchemaGelesen());
    // Called for its side effect, the result is not used. Counting the versions needs the version
    // table, and reading that opens the database.
    Version::GibAnzahl(nullptr);
    EXPECT_TRUE(SchemaDBAdapter::IstSchemaGelesen());
    EXPECT_TRUE(SchemaPruefer::NurLesend());
    SchemaPruefer::VerwirfKatalog();
    EXPECT_FALSE(SchemaDBAdapter::IstSchemaGelesen());
}

// ------------------------------------------------------------ the database's own version

TEST_F(SchemaDBAdapterTest, LiesDatenbankversion_ReadsTheCurrentRowWithItsModel)
{
    // The record describes the database and is independent of the version handle: the fixture
    // holds 2.019 while the current row says 2.20.
    Datenbankversion const d = LiesDatenbankversion();
    EXPECT_TRUE(d.gelesen);
    EXPECT_EQ(d.haupt, 2);
    EXPECT_EQ(d.unter, 20);
    EXPECT_EQ(d.entwicklung, 0);
    EXPECT_EQ(d.text, "Beispielkatalog");
    EXPECT_EQ(d.modell, "VIAKAT");
    EXPECT_EQ(d.xmlNs, "viakat");
    EXPECT_EQ(d.xmlUri, "http://schema.example.org");
    EXPECT_EQ(d.metadaten, "VIAKATMetaDaten");
    // Schema joins major number, minor number and text to "2.20 Beispielkatalog". The minor number
    // is not padded as it is in the version names of error messages, and the development number 0
    // leaves no trace in the text.
    EXPECT_EQ(Schema::GibDatenbankversion().AlsString(), "2.20 Beispielkatalog");
    EXPECT_EQ(Schema::GibModell().AlsString(), "VIAKAT");
    EXPECT_EQ(Schema::GibXmlNs().AlsString(), "viakat");
    EXPECT_EQ(Schema::GibXmlUri().AlsString(), "http://schema.example.org");
    EXPECT_EQ(Schema::GibMetadatenKnoten().AlsString(), "VIAKATMetaDaten");
}

TEST(SchemaDBDatenbankversionTest, RowsOfTheRecordTable)
{
    struct Fall {
        char const* beschreibung;
        std::string sql;
        bool gelesen;
        int haupt, unter, entwicklung;
        char const* text;
        char const* modell;
        char const* xmlNs;
    };
    // Marks all rows as current. The first case then turns row 2.19 into 2.18 with the text 'alt',
    // so the result shows which row has won: 2.20 is delivered, yet the return value is false
    // because the record is ambiguous.
    std::string const zwei = "UPDATE DBVersion SET Aktuell = 1;";
    // Three kinds of gap are told apart. Without a current row the presets 1.0 and "nicht
    // vorhanden" come back with false. A NULL in a current row gives a substitute text but still
    // true. Without the model column the model presets apply: Modellart says 'anders' there, and
    // 'viakat' is still expected, so that table was not used.
    for (Fall const& f : {Fall{"zwei aktuelle: die letzte gilt",
                               zwei + "UPDATE DBVersion SET Unter = 18, Text = 'alt' WHERE Unter = 19;",
                               false, 2, 20, 0, "Beispielkatalog", "VIAKAT", "viakat"},
                          Fall{"keine aktuelle", "UPDATE DBVersion SET Aktuell = 0;", false, 1, 0, 0,
                               "nicht vorhanden", "VIAKAT", "viakat"},
                          Fall{"Modell ohne Namen", "UPDATE Modellart SET Name = NULL WHERE Nummer = 1;",
                               true, 2, 20, 0, "Beispielkatalog", "undefiniert", "viakat"},
                          Fall{"Text NULL", "UPDATE DBVersion SET Text = NULL, Entw = 3;", true, 2, 20, 3,
                               "nicht vorhanden", "VIAKAT", "viakat"},
                          Fall{"ohne Modellspalte",
                               "CREATE TABLE Alt AS SELECT Haupt, Unter, Entw, Text, Aktuell FROM DBVersion; "
                               "DROP TABLE DBVersion; "
                               "ALTER TABLE Alt RENAME TO DBVersion; UPDATE Modellart SET XmlNs = 'anders';",
                               true, 2, 20, 0, "Beispielkatalog", "VIAKAT", "viakat"}}) {
        SCOPED_TRACE(f.beschreibung);
        auto db = Katalogdatenbank::AusBeispiel(f.sql);
        Katalogwechsel wechsel(db.Pfad());
        Datenbankversion const d = LiesDatenbankversion();
        EXPECT_EQ(d.gelesen, f.gelesen);
        EXPECT_EQ(d.haupt, f.haupt);
        EXPECT_EQ(d.unter, f.unter);
        EXPECT_EQ(d.entwicklung, f.entwicklung);
        EXPECT_EQ(d.text, f.text);
        EXPECT_EQ(d.modell, f.modell);
        EXPECT_EQ(d.xmlNs, f.xmlNs);
    }
}

TEST(SchemaDBDatenbankversionTest, ColumnsOfAWrongKindAreRefused)
{
    struct Fall {
        std::string sql;
        char const* meldung;
    };
    // SQLite keeps 'x' as text even in an integer column, and x'00' is a blob that no text column
    // converts. A plain number would not do for the text columns, as SQLite may turn it into text
    // on storing. Dropping the table fails earlier, when the statement is prepared.
    for (Fall const& f :
         {Fall{"UPDATE DBVersion SET Haupt = 'x';", "Hauptversion darf nicht NULL sein"},
          Fall{"UPDATE DBVersion SET Unter = 'x';", "Unterversion darf nicht NULL sein"},
          Fall{"UPDATE DBVersion SET Entw = 'x';", "Entwicklungsversion darf nicht NULL sein"},
          Fall{"UPDATE DBVersion SET Text = x'00';", "Beschreibung für Version muss vom Typ Text sein"},
          Fall{"UPDATE Modellart SET Name = x'00' WHERE Nummer = 1;",
               "Beschreibung für Modell muss vom Typ Text sein"},
          Fall{"UPDATE Modellart SET XmlNs = x'00' WHERE Nummer = 1;",
               "Beschreibung für XML namespace muss vom Typ Text sein"},
          Fall{"UPDATE Modellart SET XmlUri = x'00' WHERE Nummer = 1;",
               "Beschreibung für XML URI muss vom Typ Text sein"},
          Fall{"UPDATE Modellart SET Metadata = x'00' WHERE Nummer = 1;",
               "Beschreibung für XML Metadatenknoten muss vom Typ Text sein"},
          Fall{"DROP TABLE DBVersion;", "SQL-Abfrage kann nicht initialisiert werden."}}) {
        SCOPED_TRACE(f.sql);
        auto db = Katalogdatenbank::AusBeispiel(f.sql);
        Katalogwechsel wechsel(db.Pfad());
        // The exception must pass through the adapter unchanged. The check after it shows the
        // other way of access: Schema does not throw for the same broken record but falls back to
        // its own presets.
        ErwarteAusnahme<AbbruchFehler>([] { LiesDatenbankversion(); }, 0xA0490001u, f.meldung);
        // The environment's text keeps the presets and marks the record unread.
        EXPECT_EQ(Schema::GibDatenbankversion().AlsString(), "2.1 nicht angebunden ?");
    }
}

TEST(SchemaDBDatenbankversionTest, WithoutADatabaseTheTextSaysSo)
{
    Ordner ordner;
    // GibInstanz throws for such a path, but the Schema functions must still answer, since they
    // only supply descriptive texts. The question mark at the end of the text marks a record that
    // was not read.
    Katalogwechsel wechsel(ordner.Unter("fehlt.db"));
    EXPECT_EQ(Schema::GibDatenbankversion().AlsString(), "2.1 nicht angebunden ?");
    EXPECT_EQ(Schema::GibModell().AlsString(), "VIAKAT");
    EXPECT_EQ(Schema::GibXmlUri().AlsString(), "http://schema.example.org");
}

TEST(SchemaDBDatenbankversionTest, AnUnreadRecordTakesTheAdaptersPresets)
{
    // The database opens here and merely has no current row, so the numbers and text come from the
    // adapter: "1.0 nicht vorhanden ?". Compare "2.1 nicht angebunden ?", which appears when the
    // adapter could deliver nothing at all.
    auto db = Katalogdatenbank::AusBeispiel("UPDATE DBVersion SET Aktuell = 0;");
    Katalogwechsel wechsel(db.Pfad());
    EXPECT_EQ(Schema::GibDatenbankversion().AlsString(), "1.0 nicht vorhanden ?");
}

// ------------------------------------------------------------ names of a version

TEST_F(SchemaDBAdapterTest, LadeObjektartnamen_KeepsTheFirstSpellingOfNamesThatDifferInCase)
{
    // Copies the row of Strasse with a new OID and an upper-case name and keeps all other columns,
    // including the version. The version then has two types whose names differ only in case.
    auto db =
        Katalogdatenbank::AusBeispiel("INSERT INTO Objektart SELECT 169999, 'STRASSE', SchemaOID, Kategorie, "
                                      "HatFb, NetzOID, IstInst, Typ, Genauigkeit, Bedingung, Uom, VersOID "
                                      "FROM Objektart WHERE OID = 160095;");
    Katalogwechsel wechsel(db.Pfad());
    // Made after the switch, so it belongs to the changed database. The fixture's handle was
    // created before and is not used here.
    VersionHalter v(Version::Erzeuge(2, 19, 0));
    // The two tables work as a pair: namen leads from each stored spelling to the lower-case form,
    // klein from the lower-case form to the first spelling. Thus STRASSE leads to strasse and from
    // there to Strasse.
    Namenstabelle klein, namen;
    A()->LadeObjektartnamen(v.get(), &klein, &namen);
    EXPECT_EQ(klein.at(Text("strasse")).AlsString(), "Strasse");
    // Both spellings find the lower-case form.
    EXPECT_EQ(namen.at(Text("Strasse")).AlsString(), "strasse");
    EXPECT_EQ(namen.at(Text("STRASSE")).AlsString(), "strasse");
    Text schreibweise;
    EXPECT_TRUE(Schema::GibObjektartname(Text("sTrAsSe"), v.get(), schreibweise));
    EXPECT_EQ(schreibweise.AlsString(), "Strasse");
    // A miss has to clear the output as well. It still holds "Strasse" from the call before, so an
    // untouched argument would be noticed.
    EXPECT_FALSE(Schema::GibObjektartname(Text("Weg"), v.get(), schreibweise));
    EXPECT_EQ(schreibweise.AlsString(), "");
}

TEST_F(SchemaDBAdapterTest, NameQueriesRefuseNamesOfAWrongKind)
{
    // x'41' is a blob literal, so the names are refused for their storage type whatever their
    // bytes are. The changed type lies in Testschema, because the query limited to that schema
    // meets it too. The three messages differ in what they name: type, schema, or type together
    // with its schema.
    auto db = Katalogdatenbank::AusBeispiel("UPDATE Objektart SET Name = x'41' WHERE OID = 160356;"
                                            "UPDATE Schemata SET Name = x'41' WHERE OID = 1601;");
    Katalogwechsel wechsel(db.Pfad());
    VersionHalter v(Version::Erzeuge(2, 19, 0));
    Namenstabelle klein, namen;
    ErwarteAusnahme<AbbruchFehler>([&] { A()->LadeObjektartnamen(v.get(), &klein, &namen); }, 0xA0490001u,
                                   "Name einer Objektart hat ungültigen Typ, Version: VIAKAT-2.019");
    Liste<Text> liste;
    ErwarteAusnahme<AbbruchFehler>([&] { A()->LadeSchemanamen(v.get(), &liste); }, 0xA0490001u,
                                   "Name eines Schemas hat ungültigen Typ, Version: VIAKAT-2.019");
    ErwarteAusnahme<AbbruchFehler>(
        [&] { A()->LadeObjektartnamenZuSchema(Text("Testschema"), v.get(), &liste); }, 0xA0490001u,
        "Name einer Objektart hat ungültigen Typ, Schema: Testschema, Version: VIAKAT-2.019");
}

TEST_F(SchemaDBAdapterTest, LadeObjektartnamenZuSchema_BindsTheSchemaName)
{
    // The list is passed on from call to call without being cleared here. It is full before the
    // first odd name is tried, so an empty list afterwards proves both that nothing matched and
    // that the old content was removed.
    Liste<Text> namen;
    A()->LadeObjektartnamenZuSchema(Text("Testschema"), v2019.get(), &namen);
    std::vector<std::string> const texte = Texte(namen);
    EXPECT_NE(std::find(texte.begin(), texte.end(), "Wertetest"), texte.end());
    EXPECT_EQ(std::find(texte.begin(), texte.end(), "Strasse"), texte.end());
    // A name is data, never part of the statement.
    for (char const* name : {"Testschema' OR '1'='1", "x'; DROP TABLE Objektart; --", "Test\"schema"}) {
        A()->LadeObjektartnamenZuSchema(Text(name), v2019.get(), &namen);
        EXPECT_TRUE(namen.empty()) << name;
    }
    // Repeats the first query after the name that contains a DROP TABLE. An equal result shows
    // that the table is still there and that the quotes in the names had no effect on later
    // queries.
    A()->LadeObjektartnamenZuSchema(Text("Testschema"), v2019.get(), &namen);
    EXPECT_EQ(Texte(namen), texte);
}

// ------------------------------------------------------------ services per type

TEST_F(SchemaDBAdapterTest, SammleOberobjektartnamen_PutsEachTypeAfterItsAncestors)
{
    VersionHalter v1015(Version::Erzeuge(1, 15, 0));
    Liste<Text> namen;
    namen.push_back(Text("bleibt"));
    // With false and true as the last arguments the entry "bleibt" stays and the ancestors of
    // every level follow, the topmost first and the direct supertype last. With true and false the
    // list is replaced and holds the direct supertype only. The type's own name is in neither
    // result.
    A()->SammleOberobjektartnamen(Text("Bruecke"), &namen, v1015.get(), false, true);
    EXPECT_EQ(Texte(namen),
              (std::vector<std::string>{"bleibt", "historisches_Objekt", "Punktobjekt",
                                        "Teilbauwerk_abstrakt", "Teilbauwerk"}));
    // The name is given in lower case on purpose: the type must be found regardless of case, while
    // the result keeps the stored spelling.
    A()->SammleOberobjektartnamen(Text("bruecke"), &namen, v1015.get(), true, false);
    EXPECT_EQ(Texte(namen), std::vector<std::string>{"Teilbauwerk"});
    // A null list is allowed and must simply do nothing. There is no result to compare, so the
    // test passes if the call returns.
    A()->SammleOberobjektartnamen(Text("Bruecke"), nullptr, v1015.get(), true, true);
}

TEST_F(SchemaDBAdapterTest, SammleUnterobjektartnamen_PutsEachTypeAfterItsDescendants)
{
    VersionHalter v1015(Version::Erzeuge(1, 15, 0));
    Liste<Text> namen;
    A()->SammleUnterobjektartnamen(Text("Punktobjekt"), &namen, v1015.get(), true, true);
    std::vector<std::string> const texte = Texte(namen);
    // Gives the position of a name, or the list's length when it is missing. A missing name would
    // therefore count as standing last, which is why the next check first makes sure that
    // Teilbauwerk is really in the list.
    auto stelle = [&](char const* name) {
        return std::find(texte.begin(), texte.end(), name) - texte.begin();
    };
    ASSERT_LT(stelle("Teilbauwerk"), static_cast<long>(texte.size()));
    // The order is the reverse of the ancestor query: the deeper type Bruecke comes before its
    // supertype. As Teilbauwerk is known to be present, this also proves that Bruecke is.
    EXPECT_LT(stelle("Bruecke"), stelle("Teilbauwerk"));
    EXPECT_EQ(std::count(texte.begin(), texte.end(), "Teilbauwerk"), 1);
}

TEST_F(SchemaDBAdapterTest, SammleObjektarten_CollectTheTypeWithItsAncestorsOrDescendants)
{
    VersionHalter v1015(Version::Erzeuge(1, 15, 0));
    Objektart const* teilbauwerk = SchemaPruefer::Lies("Teilbauwerk", v1015.get());
    Menge<Objektart const*> ober;
    // Works on the type objects instead of names and puts the starting type itself into the set,
    // unlike the name query above.
    SchemaDBAdapter::SammleOberobjektarten(teilbauwerk, &ober);
    std::vector<std::string> namen;
    for (Objektart const* a : ober)
        namen.push_back(a->GibName().AlsString());
    // The test does not rely on the order of the set and sorts the names first. The comparison
    // goes by character code, so historisches_Objekt with its small letter comes last.
    std::sort(namen.begin(), namen.end());
    EXPECT_EQ(namen,
              (std::vector<std::string>{"Punktobjekt", "Teilbauwerk", "Teilbauwerk_abstrakt",
                                        "historisches_Objekt"}));
    Menge<Objektart const*> unter;
    SchemaDBAdapter::SammleUnterobjektarten(teilbauwerk, &unter);
    EXPECT_EQ(unter.size(), 7u);
    // A null type adds nothing and does not clear the set either, so the seven entries of the call
    // before must still be there.
    SchemaDBAdapter::SammleUnterobjektarten(nullptr, &unter);
    EXPECT_EQ(unter.size(), 7u);
}

TEST_F(SchemaDBAdapterTest, SammleEigenschaftsnamen_AppendsTheTypesPropertiesOnce)
{
    Liste<Text> namen;
    // Puts one of the type's own properties into the list beforehand. The type has 28, so a second
    // entry of Reell would make the size 29. Reell keeps its place at the front and the others
    // follow it.
    namen.push_back(Text("Reell"));
    A()->SammleEigenschaftsnamen(Text("Wertetest"), &namen, v2019.get(), false);
    std::vector<std::string> const texte = Texte(namen);
    ASSERT_EQ(texte.size(), 28u);
    EXPECT_EQ(texte[0], "Reell");
    EXPECT_EQ(texte[1], "Ganz");
    EXPECT_EQ(texte.back(), "Ungeordnet");
    // With true the list is rebuilt from the type alone, so the order is now the type's own and
    // Ganz100 stands at the third place.
    A()->SammleEigenschaftsnamen(Text("Wertetest"), &namen, v2019.get(), true);
    EXPECT_EQ(Texte(namen)[2], "Ganz100");
}

TEST_F(SchemaDBAdapterTest, LiesEigenschaft_TakesThePreparedDefinitionOnceThenTheTypesTable)
{
    SchemaPruefer::Lies("Wertetest", v2019.get());
    // Reading the type prepares property definitions, and this is their number before any is
    // taken. The absolute value does not matter, only that the first call lowers it by one and the
    // second leaves it alone.
    std::size_t const vorbereitet = SchemaPruefer::Vorbereitet();
    Eigenschaft* ziel = SchemaPruefer::NeueEigenschaft();
    // False is the normal result here and no failure: it says that the property comes from the
    // catalogue. True is returned for the virtual geometry properties tested further below.
    EXPECT_FALSE(A()->LiesEigenschaft(Text("Wertetest"), Text("Reell"), *ziel, v2019.get(), false));
    EXPECT_EQ(SchemaPruefer::Vorbereitet(), vorbereitet - 1);
    SchemaPruefer::Eigenschaftsdaten const erste = SchemaPruefer::Daten(ziel);
    EXPECT_TRUE(erste.konfiguriert);
    EXPECT_EQ(erste.name, "Reell");
    EXPECT_EQ(erste.typ, typ_double);

    // The test owns the property it asked for and must delete it before the pointer is reused. The
    // values in erste were taken out before and are compared after the deletion.
    SchemaPruefer::Loesche(ziel);
    ziel = SchemaPruefer::NeueEigenschaft();
    EXPECT_FALSE(A()->LiesEigenschaft(Text("Wertetest"), Text("Reell"), *ziel, v2019.get(), false));
    EXPECT_EQ(SchemaPruefer::Vorbereitet(), vorbereitet - 1);
    EXPECT_EQ(SchemaPruefer::Daten(ziel).oid, erste.oid);
    SchemaPruefer::Loesche(ziel);
}

TEST_F(SchemaDBAdapterTest, LiesEigenschaft_BuildsVirtualGeometryProperties)
{
    Eigenschaft* ziel = SchemaPruefer::NeueEigenschaft();
    // GeoPunkt is no row of the catalogue but is built on request, which the result true reports.
    // It has no data type, yet it has an owner, is read-only and optional, and its cardinality is
    // 0 to 1.
    EXPECT_TRUE(A()->LiesEigenschaft(Text("Wertetest"), Text("GeoPunkt"), *ziel, v2019.get(), false));
    SchemaPruefer::Eigenschaftsdaten const d = SchemaPruefer::Daten(ziel);
    EXPECT_TRUE(d.konfiguriert);
    EXPECT_EQ(d.typ, typ_geometrie);
    EXPECT_EQ(d.implizit, imp_geopunkt);
    EXPECT_TRUE(d.nurLesbar);
    EXPECT_TRUE(d.optional);
    EXPECT_EQ(d.minKard, 0u);
    EXPECT_EQ(d.maxKard, 1u);
    EXPECT_EQ(d.datentyp, nullptr);
    EXPECT_EQ(d.objektart, Objektart::Gib(Text("Wertetest"), v2019.get()));
    EXPECT_EQ(d.aggregation, agg_ohne);
    EXPECT_TRUE(A()->LiesEigenschaft(Text("Wertetest"), Text("BoundingBox"), *ziel, v2019.get(), false));
    EXPECT_EQ(SchemaPruefer::Daten(ziel).implizit, imp_bbox);
    SchemaPruefer::Loesche(ziel);

    // The last argument true forbids virtual properties, so the same name now counts as not found.
    // A separate target is used for the failing call, and it is deleted afterwards because
    // ErwarteAusnahme catches the exception.
    Eigenschaft* keine = SchemaPruefer::NeueEigenschaft();
    ErwarteAusnahme<AbbruchFehler>(
        [&] { A()->LiesEigenschaft(Text("Wertetest"), Text("GeoPunkt"), *keine, v2019.get(), true); },
        0xA0490001u, "Eigenschaft GeoPunkt, Objektart Wertetest, Version VIAKAT-2.019 nicht gefunden.");
    SchemaPruefer::Loesche(keine);
}

TEST_F(SchemaDBAdapterTest, LiesObjektart_MarksTheTargetPresentWhenTheVersionHasTheType)
{
    Objektart const* strasse = SchemaPruefer::Lies("Strasse", v2019.get());
    EXPECT_TRUE(strasse->IstKonfiguriert());
    // An unknown name still yields an object and no null pointer. Callers have to ask
    // IstKonfiguriert to learn whether the version has the type.
    Objektart const* keine = SchemaPruefer::Lies("Keine", v2019.get());
    EXPECT_FALSE(keine->IstKonfiguriert());
}

TEST_F(SchemaDBAdapterTest, GibNamensliste_ReplacesTheListWithTheTypesList)
{
    Liste<Text> liste;
    liste.push_back(Text("alt"));
    // List 3 of a key table holds the generated names of the relations that lead to it, here
    // Wertetest__Tabelle. The old entry "alt" disappears although the last argument is false, so
    // this flag does not mean appending.
    A()->GibNamensliste3(Text("Testtabelle_Ganz"), &liste, v2019.get(), false);
    std::vector<std::string> texte = Texte(liste);
    EXPECT_NE(std::find(texte.begin(), texte.end(), "Wertetest__Tabelle"), texte.end());
    EXPECT_EQ(std::find(texte.begin(), texte.end(), "alt"), texte.end());
    A()->GibNamensliste2(Text("Wertetest"), &liste, v2019.get(), true);
    texte = Texte(liste);
    EXPECT_NE(std::find(texte.begin(), texte.end(), "Wertetest_Ziel"), texte.end());
    // Wertetest has nothing in list 1. The list still holds the names of the call before, so its
    // being empty shows that an empty result replaces old content too.
    A()->GibNamensliste1(Text("Wertetest"), &liste, v2019.get(), true);
    EXPECT_TRUE(liste.empty());
}

// ------------------------------------------------------------ key tables

TEST_F(SchemaDBAdapterTest, KeyTables_GiveTheirKeysByKind)
{
    Objektart const* ganz = SchemaPruefer::Lies("Testtabelle_Ganz", v2019.get());
    Eigenschaft const* kennung = SchemaPruefer::Eigene(ganz, "Kennung");
    Eigenschaft const* langtext = SchemaPruefer::Eigene(ganz, "Langtext");
    // Starts at a value that no count can have, so that a function which forgets to write it is
    // noticed. After the refusals the count must be 0, also for null arguments.
    int anzahl = -1;
    EXPECT_TRUE(SchemaDBAdapter::HatGanzzahlkennung(ganz, kennung, anzahl));
    EXPECT_EQ(anzahl, 3);
    EXPECT_FALSE(SchemaDBAdapter::HatTextkennung(ganz, kennung, anzahl));
    EXPECT_FALSE(SchemaDBAdapter::HatTextkennung(nullptr, nullptr, anzahl));
    EXPECT_EQ(anzahl, 0);

    Liste<int> zahlen;
    Liste<Text> texte;
    // Both lists are handed over and just the one that fits the kind of key is filled, the other
    // is emptied. The order is that of the table and not sorted: 1, 12, 7.
    SchemaDBAdapter::GibSchluesselwerte(ganz, kennung, &zahlen, &texte);
    EXPECT_EQ(Zahlen(zahlen), (std::vector<int>{1, 12, 7}));
    EXPECT_TRUE(texte.empty());

    Objektart const* klasse = SchemaPruefer::Lies("Strassenklasse", v2019.get());
    Eigenschaft const* textkennung = SchemaPruefer::Eigene(klasse, "Kennung");
    EXPECT_TRUE(SchemaDBAdapter::HatTextkennung(klasse, textkennung, anzahl));
    SchemaDBAdapter::GibSchluesselwerte(klasse, textkennung, &zahlen, &texte);
    EXPECT_EQ(Texte(texte), (std::vector<std::string>{"A", "B", "L", "K", "X"}));
    EXPECT_TRUE(zahlen.empty());

    SchemaDBAdapter::LiesLangtexte(langtext, &texte);
    EXPECT_EQ(Texte(texte), (std::vector<std::string>{"Eins", "A", "Sieben"}));

    Text ergebnis("alt");
    // The place of the key selects the long text. The stored keys are "1", "12" and "007", the
    // texts "Eins", "A" and "Sieben", so "12" in second place gives "A". The integer list shows 7
    // for the last key, but the translation compares the stored text.
    EXPECT_TRUE(SchemaDBAdapter::Uebersetze(kennung, langtext, Text("12"), ergebnis));
    EXPECT_EQ(ergebnis.AlsString(), "A");
    // Keys are compared exactly: "7" is not "007".
    EXPECT_FALSE(SchemaDBAdapter::Uebersetze(kennung, langtext, Text("7"), ergebnis));
    EXPECT_EQ(ergebnis.AlsString(), "");
}

TEST_F(SchemaDBAdapterTest, IntegerKeysAreTrimmedCheckedAndReadLikeAtoi)
{
    // ' 12' loses its blank and gives 12, '+5' gives 5. '1-2' passes the check because it consists
    // of digits and a sign, but the reading stops at the second sign and gives 1.
    auto db =
        Katalogdatenbank::AusBeispiel("UPDATE TabWerte SET Wert = ' 12' WHERE EigOID = 1600612 AND Seq = 1;"
                                      "UPDATE TabWerte SET Wert = '+5' WHERE EigOID = 1600612 AND Seq = 2;"
                                      "UPDATE TabWerte SET Wert = '1-2' WHERE EigOID = 1600612 AND Seq = 3;");
    Katalogwechsel wechsel(db.Pfad());
    v2019 = VersionHalter(Version::Erzeuge(2, 19, 0));
    Objektart const* ganz = SchemaPruefer::Lies("Testtabelle_Ganz", v2019.get());
    Liste<int> zahlen;
    SchemaDBAdapter::GibSchluesselwerte(ganz, SchemaPruefer::Eigene(ganz, "Kennung"), &zahlen, nullptr);
    EXPECT_EQ(Zahlen(zahlen), (std::vector<int>{12, 5, 1}));
}

TEST_F(SchemaDBAdapterTest, AnIntegerKeyThatIsNoNumberIsRefused)
{
    // Damages two places: the second key of the property Kennung, and the first key that hangs on
    // a type without any property, recognisable by the NULL in EigOID. The good key before '12a'
    // does not save the call.
    auto db =
        Katalogdatenbank::AusBeispiel("UPDATE TabWerte SET Wert = '12a' WHERE EigOID = 1600612 AND Seq = 2;"
                                      "UPDATE TabWerte SET Wert = 'x' WHERE OaOID = 40099 AND EigOID IS NULL "
                                      "AND Seq = 1;");
    Katalogwechsel wechsel(db.Pfad());
    v2019 = VersionHalter(Version::Erzeuge(2, 19, 0));
    Objektart const* ganz = SchemaPruefer::Lies("Testtabelle_Ganz", v2019.get());
    Liste<int> zahlen;
    ErwarteAusnahme<SchluesseltabelleGanzErforderlich>(
        [&] {
            SchemaDBAdapter::GibSchluesselwerte(ganz, SchemaPruefer::Eigene(ganz, "Kennung"), &zahlen,
                                                nullptr);
        },
        0xA0492004u,
        "Fehler beim Zugriff auf Wert=\"12a\" (nicht ganzzahlig interpretierbar), Eigenschaft: Kennung, "
        "Objektart: Testtabelle_Ganz, Version: VIAKAT-2.019");

    // The keys of the type itself name no property.
    VersionHalter v1007(Version::Erzeuge(1, 7, 0));
    // With a null property the keys of the type itself are read. The message then has no property
    // to name and writes <undefiniert> in its place.
    Objektart const* klasse = SchemaPruefer::Lies("Strassenklasse", v1007.get());
    ErwarteAusnahme<SchluesseltabelleGanzErforderlich>(
        [&] { SchemaDBAdapter::GibSchluesselwerte(klasse, nullptr, &zahlen, nullptr); }, 0xA0492004u,
        "Fehler beim Zugriff auf Wert=\"x\" (nicht ganzzahlig interpretierbar), Eigenschaft: <undefiniert>, "
        "Objektart: Strassenklasse, Version: VIAKAT-1.007");
}

TEST_F(SchemaDBAdapterTest, Uebersetze_RefusesColumnsOfDifferentLength)
{
    // Removes the third long text, which leaves three keys facing two texts. The key "1" that is
    // asked for would still have its partner, but the lengths must agree as a whole before the
    // position of a key can be used.
    auto db = Katalogdatenbank::AusBeispiel("DELETE FROM TabWerte WHERE EigOID = 1600656 AND Seq = 3;");
    Katalogwechsel wechsel(db.Pfad());
    v2019 = VersionHalter(Version::Erzeuge(2, 19, 0));
    Objektart const* ganz = SchemaPruefer::Lies("Testtabelle_Ganz", v2019.get());
    Text ergebnis;
    ErwarteAusnahme<AbbruchFehler>(
        [&] {
            SchemaDBAdapter::Uebersetze(SchemaPruefer::Eigene(ganz, "Kennung"),
                                        SchemaPruefer::Eigene(ganz, "Langtext"), Text("1"), ergebnis);
        },
        0xA0490001u,
        "Liste der Schlüssel und Langtexte passen nicht zueinander, Eigenschaften: Kennung, Objektart: "
        "Testtabelle_Ganz, Version: VIAKAT-2.019 und Langtext, Objektart: Testtabelle_Ganz, Version: "
        "VIAKAT-2.019");
}
