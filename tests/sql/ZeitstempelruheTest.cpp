// SpatiaLite's time-stamp triggers of geometry columns rest while a transfer
// writes: geometry_columns_time and the triggers are afterwards what the
// triggers themselves would have left, for inserts, updates, deletes, a
// statement that fails, a table made on the way and tables left alone; a rest
// that is rolled back leaves everything as it was.

#include "sql/SchreibProbe.h"
#include "sql/SpatialiteVerbindung.h"
#include "support/Speicherdatenbank.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

using namespace SchreibTest;
using VerdilTest::Speicherdatenbank;

namespace {

using Ergebniszeilen = std::vector<std::vector<std::string>>;

constexpr char kUnberuehrt[] = "0000-01-01T00:00:00.000Z";

class Zeitstempelruhe : public SpeicherTest::SpeicherTestbasis {
protected:
    // Two tables with geometry and rows, one with geometry and none, one
    // without geometry.
    void Baue(std::string const& datei)
    {
        Speicherdatenbank db(datei);
        db.Tabelle("Strasse", "Bezeichnung text");
        db.Geometriespalte("Strasse", "Achse", "LINESTRING", "XY");
        db.Geometriespalte("Strasse", "Punkt", "POINT", "XY");
        db.Tabelle("Wertetest", "Ganz int");
        db.Geometriespalte("Wertetest", "Form", "POINT", "XY");
        db.Tabelle("Sortierziel", "Wert double precision");
        db.Geometriespalte("Sortierziel", "Lage", "POINT", "XY");
        db.Tabelle("Wertetest_Ziel", "t text");
        db.Sql("INSERT INTO Strasse (OID, Bezeichnung) VALUES ('1', 'A 1'), ('2', 'A 2');");
        db.Sql("INSERT INTO Wertetest (OID, Ganz) VALUES ('1', 1), ('2', 2);");
        // The time stamps as a new database holds them.
        db.Sql("UPDATE geometry_columns_time SET last_insert = '" + std::string(kUnberuehrt) + "';");
        db.Schliesse();
    }
    // What the writes change: inserts, an update, a delete, statements that
    // change nothing, one that fails.
    static std::vector<std::string> Schreibungen()
    {
        return {"INSERT INTO Strasse (OID, Bezeichnung) VALUES ('3', 'B 3');",
                "UPDATE Wertetest SET Ganz = 5 WHERE OID = '2';",
                "DELETE FROM Strasse WHERE OID = '1';",
                "UPDATE Strasse SET Bezeichnung = 'x' WHERE OID = 'keine';",
                "INSERT INTO Wertetest_Ziel (OID, t) VALUES ('1', 'eins');",
                // Its first row goes in, the second fails and takes it out.
                "INSERT INTO Wertetest (OID, Ganz) VALUES ('8', 8), ('1', 9);"};
    }
    // Per geometry column, which of its time stamps are no longer those of a
    // new database.
    static Ergebniszeilen Gesetzt(std::string const& datei)
    {
        std::string const u = std::string("'") + kUnberuehrt + "'";
        return Abfrage(datei, "SELECT f_table_name, f_geometry_column, last_insert <> " + u + ", last_update <> " + u +
                                  ", last_delete <> " + u + " FROM geometry_columns_time ORDER BY 1, 2");
    }
    static std::set<std::vector<std::string>> Ausloeser(std::string const& datei)
    {
        Ergebniszeilen const zeilen =
            Abfrage(datei, "SELECT name, tbl_name, sql FROM sqlite_master WHERE type = 'trigger'");
        return std::set<std::vector<std::string>>(zeilen.begin(), zeilen.end());
    }
};

} // namespace

TEST_F(Zeitstempelruhe, AfterTheRestTheTimeStampsAreThoseTheTriggersWouldHaveSet)
{
    std::string const mit = Datei("mit.db"), ruhe = Datei("ruhe.db");
    Baue(mit);
    std::filesystem::copy_file(mit, ruhe);
    {
        SpeicherTest::Verbindungshalter v(SpeicherTest::OeffneDatei(mit));
        for (std::string const& s : Schreibungen())
            v->DatenAendern(Text(s.c_str()));
    }
    {
        SpeicherTest::Verbindungshalter v(SpeicherTest::OeffneDatei(ruhe));
        ASSERT_TRUE(v->BeginneRahmen());
        ASSERT_TRUE(v->LegeZeitstempelStill());
        for (std::string const& s : Schreibungen())
            v->DatenAendern(Text(s.c_str()));
        // A table made while the others rest, and written to.
        v->DatenAendern(Text("CREATE TABLE Neu (OID text NOT NULL, PRIMARY KEY (oid));"));
        v->DatenAendern(Text("SELECT AddGeometryColumn('Neu', 'Ort', 25832, 'POINT', 'XY');"));
        ASSERT_TRUE(v->LegeZeitstempelStill());
        SQLAbfrage* tm = v->DatenLesen(Text("SELECT count(*) FROM sqlite_master WHERE name LIKE 'tm%';"));
        ASSERT_TRUE(tm != nullptr && tm->Schritt());
        EXPECT_EQ(tm->LiesGanzzahl(0), 0);
        v->BeendeAbfrage();
        v->DatenAendern(Text("INSERT INTO Neu (OID) VALUES ('1');"));
        EXPECT_TRUE(v->BelebeZeitstempel());
        EXPECT_TRUE(v->BeendeRahmen(true));
    }
    {
        SpeicherTest::Verbindungshalter v(SpeicherTest::OeffneDatei(mit));
        v->DatenAendern(Text("CREATE TABLE Neu (OID text NOT NULL, PRIMARY KEY (oid));"));
        v->DatenAendern(Text("SELECT AddGeometryColumn('Neu', 'Ort', 25832, 'POINT', 'XY');"));
        v->DatenAendern(Text("UPDATE geometry_columns_time SET last_insert = '" + std::string(kUnberuehrt) +
                             "' WHERE f_table_name = 'neu';"));
        v->DatenAendern(Text("INSERT INTO Neu (OID) VALUES ('1');"));
    }
    Ergebniszeilen const erwartet = Gesetzt(mit);
    EXPECT_EQ(Gesetzt(ruhe), erwartet);
    EXPECT_EQ(erwartet, (Ergebniszeilen{{"neu", "ort", "1", "0", "0"},
                                        {"sortierziel", "lage", "0", "0", "0"},
                                        {"strasse", "achse", "1", "0", "1"},
                                        {"strasse", "punkt", "1", "0", "1"},
                                        {"wertetest", "form", "0", "1", "0"}}));
    EXPECT_EQ(Ausloeser(ruhe), Ausloeser(mit));
    // The triggers work again.
    {
        SpeicherTest::Verbindungshalter v(SpeicherTest::OeffneDatei(ruhe));
        v->DatenAendern(Text("INSERT INTO Sortierziel (OID, Wert) VALUES ('1', 1.5);"));
    }
    EXPECT_EQ(Gesetzt(ruhe)[1], (std::vector<std::string>{"sortierziel", "lage", "1", "0", "0"}));
}

TEST_F(Zeitstempelruhe, ARestRolledBackLeavesTriggersAndTimeStamps)
{
    std::string const db = Datei("zurueck.db");
    Baue(db);
    Ergebniszeilen const vorher = Abfrage(db, "SELECT * FROM geometry_columns_time ORDER BY 1, 2");
    std::set<std::vector<std::string>> const ausloeser = Ausloeser(db);
    {
        SpeicherTest::Verbindungshalter v(SpeicherTest::OeffneDatei(db));
        ASSERT_TRUE(v->BeginneRahmen());
        ASSERT_TRUE(v->LegeZeitstempelStill());
        v->DatenAendern(Text("INSERT INTO Strasse (OID, Bezeichnung) VALUES ('3', 'B 3');"));
        v->VergissZeitstempel();
        EXPECT_TRUE(v->BeendeRahmen(false));
        // The noting has ended with the rest.
        v->DatenAendern(Text("INSERT INTO Wertetest (OID, Ganz) VALUES ('7', 7);"));
    }
    EXPECT_EQ(Ausloeser(db), ausloeser);
    Ergebniszeilen nachher = Abfrage(db, "SELECT * FROM geometry_columns_time ORDER BY 1, 2");
    ASSERT_EQ(nachher.size(), vorher.size());
    EXPECT_EQ(nachher[0], vorher[0]);
    EXPECT_EQ(nachher[1], vorher[1]);
    EXPECT_EQ(nachher[2], vorher[2]);
    EXPECT_NE(nachher[3][2], vorher[3][2]);
}

// A whole transfer: every geometry column of a table it wrote rows into has
// its time of insertion, the others none, and every column keeps the
// triggers SpatiaLite made for it.
TEST_F(Zeitstempelruhe, ATransferLeavesTheTimeStampsOfTheTablesItWrote)
{
    Halter<Datenbestand> bestand(LadeXml(Dokumentpfad("netz-2019.xml")));
    ASSERT_TRUE(bestand);
    std::string const db = Datei("netz.db");
    Speichere(bestand.get(), db);
    Ergebniszeilen const spalten = Abfrage(db, "SELECT f_table_name, f_geometry_column FROM geometry_columns");
    ASSERT_FALSE(spalten.empty());
    for (auto const& s : spalten) {
        std::string const tabelle = s[0], spalte = s[1];
        bool const zeilen = Abfrage(db, "SELECT count(*) > 0 FROM \"" + tabelle + "\"")[0][0] == "1";
        EXPECT_EQ(Abfrage(db, "SELECT last_insert <> '" + std::string(kUnberuehrt) +
                                  "', last_update, last_delete FROM geometry_columns_time WHERE f_table_name = '" +
                                  tabelle + "' AND f_geometry_column = '" + spalte + "'"),
                  (Ergebniszeilen{{zeilen ? "1" : "0", kUnberuehrt, kUnberuehrt}}))
            << tabelle << "." << spalte;
        for (char const* art : {"ggi", "ggu", "tmi", "tmu", "tmd"})
            EXPECT_EQ(Abfrage(db, "SELECT count(*) FROM sqlite_master WHERE type = 'trigger' AND lower(name) = "
                                  "lower('" + std::string(art) + "_" + tabelle + "_" + spalte + "')"),
                      (Ergebniszeilen{{"1"}}))
                << art << " " << tabelle << "." << spalte;
    }
}

// The rest leaves a trigger of SpatiaLite's name and form alone when its body
// does more than set the time stamp, or when its table has no rowids (whose
// changes the handle never hears of): both go on working while the others rest.
TEST_F(Zeitstempelruhe, ATriggerThatDoesMoreOrWatchesATableWithoutRowidsKeepsWorking)
{
    std::string const db = Datei("bleibt.db");
    Baue(db);
    std::string const stempel = "FOR EACH ROW BEGIN\nUPDATE geometry_columns_time SET last_insert = "
                                "strftime('%Y-%m-%dT%H:%M:%fZ', 'now')\nWHERE Lower(f_table_name) = ";
    std::vector<std::string> const anlegen = {
        "CREATE TABLE Protokoll (was text);",
        "CREATE TRIGGER \"tmi_Strasse_Protokoll\" AFTER INSERT ON \"Strasse\"\n" + stempel +
              "Lower('Strasse') AND Lower(f_geometry_column) = Lower('Achse');\nINSERT INTO Protokoll VALUES "
              "(NEW.OID);\nEND;",
        "CREATE TABLE Ohne (OID text PRIMARY KEY, x int) WITHOUT ROWID;",
        "CREATE TRIGGER \"tmi_Ohne_x\" AFTER INSERT ON \"Ohne\"\n" + stempel +
              "Lower('Ohne') AND Lower(f_geometry_column) = Lower('x');\nEND;"};
    std::set<std::string> const bleiben = {"tmi_Strasse_Protokoll", "tmi_Ohne_x"};
    {
        SpeicherTest::Verbindungshalter v(SpeicherTest::OeffneDatei(db));
        for (std::string const& sql : anlegen)
            ASSERT_GE(v->DatenAendern(Text(sql.c_str())), 0) << v->getLetzteFehlermeldung().AlsString();
        ASSERT_TRUE(v->BeginneRahmen());
        ASSERT_TRUE(v->LegeZeitstempelStill());
        // Seen through the resting handle, inside its frame.
        std::set<std::string> uebrig;
        SQLAbfrage* tm = v->DatenLesen(Text("SELECT name FROM sqlite_master WHERE type = 'trigger';"));
        ASSERT_TRUE(tm != nullptr);
        bool null = false;
        while (tm->Schritt())
            uebrig.insert(tm->LiesText(0, null).AlsString());
        v->BeendeAbfrage();
        for (std::string const& name : uebrig)
            EXPECT_TRUE(bleiben.count(name) != 0 || name.rfind("tm", 0) != 0) << name << " rests";
        for (std::string const& name : bleiben)
            EXPECT_EQ(uebrig.count(name), 1u) << name;
        v->DatenAendern(Text("INSERT INTO Strasse (OID, Bezeichnung) VALUES ('3', 'B 3');"));
        v->DatenAendern(Text("INSERT INTO Ohne (OID, x) VALUES ('o', 1);"));
        EXPECT_TRUE(v->BelebeZeitstempel());
        EXPECT_TRUE(v->BeendeRahmen(true));
    }
    EXPECT_EQ(Abfrage(db, "SELECT was FROM Protokoll ORDER BY 1"), (Ergebniszeilen{{"3"}}));
}
