// Names and numbers that come out of a database are data, never SQL: old
// relation tables with crafted names are dropped under their quoted names,
// the numbers of dependent objects and the identifiers of objects to delete
// are bound, and the run's own numbers go into literals; a database made to
// inject statements loses nothing but what it was asked to delete.

#include "AnyType.h"
#include "sql/DbMetadaten.h"
#include "sql/SchreibProbe.h"
#include "sql/Viakat2Spatialite.h"
#include "support/Speicherdatenbank.h"

#include <gtest/gtest.h>

using namespace SchreibTest;
using SpeicherTest::Zeilen;

namespace {

using Ersatzzeilen = std::vector<std::vector<std::string>>;

class ErsetzenTest : public SpeicherTest::SpeicherTestbasis {
protected:
    // A database of two target objects, a canary table and the rows that link
    // the targets.
    void SetUp() override
    {
        SpeicherTestbasis::SetUp();
        db = Datei("ersetzen.db");
        VerdilTest::Speicherdatenbank d(db);
        d.Tabelle("Wertetest_Ziel", "t text, VIAKAT_ID text");
        d.Sql(
            "INSERT INTO Wertetest_Ziel (OID, t, VIAKAT_ID) VALUES ('1', 'eins', 'G1'), ('2', 'zwei', 'G2');"
            "CREATE TABLE behalten (x int); INSERT INTO behalten VALUES (1);"
            "INSERT INTO _kopfdaten_ (foid, gueltigvon, guid, klassenname, fbversion, origcrs, kategorie, "
            "gesperrtdurch) VALUES (1, '2019-01-01', 'G1', 'Wertetest_Ziel', '', '', '', ''), "
            "(2, '2019-01-01', 'G2', 'Wertetest_Ziel', '', '', '', '');");
        d.Relation("9", "r", "1", 0, "wertetest", "wertetest_ziel");
        d.Relation("9", "r", "2", 1, "wertetest", "wertetest_ziel");
    }
    void Verbinde()
    {
        verbindung.v = SpeicherTest::OeffneDatei(db);
        metadaten = verbindung->getDbMetadaten(true);
        Text kodierung;
        ASSERT_TRUE(metadaten->Verbinde(verbindung.v, kodierung));
        maschine = std::make_unique<Viakat2Spatialite>(metadaten, kodierung, true);
    }
    void TearDown() override
    {
        maschine.reset();
        verbindung.Gib();
        SpeicherTestbasis::TearDown();
    }
    Ersatzzeilen Stand() const
    {
        return Zeilen(
            db,
            "SELECT (SELECT group_concat(OID) FROM Wertetest_Ziel), (SELECT count(*) FROM behalten), "
            "(SELECT group_concat(foid) FROM _kopfdaten_), (SELECT group_concat(RID) FROM "
            "zwischentab)");
    }

    std::string db;
    Schreibverbindung verbindung;
    DbMetadaten* metadaten = nullptr;
    std::unique_ptr<Viakat2Spatialite> maschine;
};

char const* const kEinschleusungen[] = {"1' OR '1'='1", "1'); DROP TABLE behalten; --", "' OR 1=1 --",
                                        "\"1\""};

} // namespace

// The numbers of dependent objects come from the relation table: each is
// bound, so that a crafted one deletes nothing, and a true one deletes its
// row, its head-data row and its relation rows.
TEST_F(ErsetzenTest, TheNumbersOfDependentObjectsAreBound)
{
    Verbinde();
    for (char const* text : kEinschleusungen)
        maschine->GibAbhaengigeObjekte()["Wertetest_Ziel"].push_back(Text(text));
    EXPECT_TRUE(maschine->LoescheAbhaengigeObjekte(verbindung.v));
    EXPECT_EQ(Stand(), (Ersatzzeilen{{"1,2", "1", "1,2", "1,2"}}));
    maschine->GibAbhaengigeObjekte()["Wertetest_Ziel"] = {Text("2")};
    EXPECT_TRUE(maschine->LoescheAbhaengigeObjekte(verbindung.v));
    EXPECT_EQ(Stand(), (Ersatzzeilen{{"1", "1", "1", "1"}}));
}

// The identifiers of objects to delete are bound too.
TEST_F(ErsetzenTest, TheIdentifiersOfObjectsToDeleteAreBound)
{
    Verbinde();
    Liste<Text> kennungen;
    for (char const* text : kEinschleusungen)
        kennungen.push_back(Text(text));
    EXPECT_FALSE(maschine->LoescheObjekte(verbindung.v, Text("Wertetest_Ziel"), kennungen));
    EXPECT_EQ(Stand(), (Ersatzzeilen{{"1,2", "1", "1,2", "1,2"}}));
    Liste<Text> eine;
    eine.push_back(Text("G1"));
    maschine->LoescheObjekte(verbindung.v, Text("Wertetest_Ziel"), eine);
    EXPECT_EQ(Stand(), (Ersatzzeilen{{"2", "1", "2", "2"}}));
    // A type without a table is refused.
    EXPECT_THROW(maschine->LoescheObjekte(verbindung.v, Text("Strasse"), eine), FehlerSchreiben);
}

// The run's own numbers, whose relation rows go before they are written
// again, are literals with their quotes doubled.
TEST_F(ErsetzenTest, TheRunsOwnNumbersAreLiterals)
{
    Verbinde();
    for (char const* text : kEinschleusungen)
        maschine->GibLoeschIds().insert(Text(text));
    EXPECT_TRUE(maschine->LoescheErsetzteRelationen(verbindung.v));
    EXPECT_EQ(Stand(), (Ersatzzeilen{{"1,2", "1", "1,2", "1,2"}}));
    maschine->GibLoeschIds().insert(Text("1"));
    EXPECT_TRUE(maschine->LoescheErsetzteRelationen(verbindung.v));
    // The rows with the number on either side go.
    EXPECT_EQ(Stand(), (Ersatzzeilen{{"1,2", "1", "1,2", "2"}}));
    EXPECT_TRUE(maschine->GibLoeschIds().empty());
}

// Old relation tables are dropped by overwriting under their names quoted:
// crafted names end no statement, and the canary stays.
TEST_F(ErsetzenTest, OldRelationTablesAreDroppedUnderTheirQuotedNames)
{
    char const* const namen[] = {"zwischentab_1; DROP TABLE behalten; --", "zwischentab_\"x\"",
                                 "zwischentab_2019\n--"};
    for (char const* name : namen) {
        std::string quotiert = "\"";
        for (char const* c = name; *c != '\0'; ++c)
            quotiert += *c == '"' ? std::string("\"\"") : std::string(1, *c);
        quotiert += "\"";
        SpeicherTest::Fuehre(db, "CREATE TABLE " + quotiert + " (a int);");
    }
    Halter<Datenbestand> netz(LadeXml(Dokumentpfad("netz-2019.xml")));
    {
        Schreibverbindung v(SpeicherTest::OeffneDatei(db));
        Halter<SpatialiteAusgabeKonverter> schreiber(SpatialiteAusgabeKonverter::Erzeuge(v.v));
        schreiber->Entlade(netz.get());
    }
    EXPECT_FALSE(Gemeldet("fehlgeschlagen"));
    EXPECT_EQ(Zeilen(db, "SELECT count(*) FROM behalten"), (Ersatzzeilen{{"1"}}));
    for (char const* name : namen)
        EXPECT_TRUE(
            Zeilen(db, std::string("SELECT 1 FROM sqlite_master WHERE name = '") + name + "'").empty())
            << name;
    EXPECT_EQ(
        Zeilen(db, "SELECT count(*) FROM sqlite_master WHERE name LIKE 'zwischentab%' AND type='table'"),
        (Ersatzzeilen{{"1"}}));
}
