// The SpatiaLite connection: running statements and queries, the SQL protocol,
// the last error, reopening, the factories and the transactions.

#include "Liste.h"
#include "sql/DbMetadaten.h"
#include "sql/SQLAbfrage.h"
#include "sql/SpatialiteMetadaten.h"
#include "sql/SpatialiteVerbindung.h"
#include "sql/SpeicherProbe.h"
#include "sql/SqlAnweisung.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using namespace Verdil;
using namespace SpeicherTest;

namespace {

// Checks a SpatiaLite connection by three kinds of evidence: what its calls return, which messages
// they raise, and which lines reach the SQL protocol. The fixture opens a file database, attaches
// a capturing protocol and clears the messages, so a test starts with only its own traces.
// Statements go through v, and Spalte reads results back over that same connection, which ends
// whatever query was still open on it. Tests of opening and of the factories build on
// SpeicherTestbasis directly and must release their connections themselves.
class VerbindungTest : public SpeicherTestbasis {
protected:
    void SetUp() override
    {
        SpeicherTestbasis::SetUp();
        datei = Datei("v.db");
        v.v = OeffneDatei(datei);
        ASSERT_TRUE(v->HatHandle());
        protokoll = Protokollfang::Erzeuge();
        v->setProtokoll(protokoll);
        // Drops what was reported while the connection was opened, so that Gemeldet answers for
        // the test body alone.
        hoerer->meldungen.clear();
    }
    void TearDown() override
    {
        // The connection lets go of the protocol before either is released, so it holds no pointer
        // to an object that Vernichte has ended.
        v->setProtokoll(nullptr);
        v.Gib();
        protokoll->Vernichte();
        SpeicherTestbasis::TearDown();
    }
    // The values of column 0 of the query, through the connection.
    std::vector<std::string> Spalte(std::string const& sql)
    {
        std::vector<std::string> werte;
        SQLAbfrage* abfrage = v->DatenLesen(Text(sql.c_str()));
        EXPECT_TRUE(IstFehlerfrei(abfrage)) << sql;
        // A failed query comes back as null: the expectation above records the failure, and the
        // loop is skipped, which leaves the result empty.
        while (abfrage != nullptr && abfrage->Schritt()) {
            bool istNull = false;
            werte.push_back(LiesSpalte(abfrage, 0, 0, istNull).AlsString());
        }
        // The query object is the connection's, so it is ended here and not deleted; the values
        // were already copied into strings.
        v->BeendeAbfrage();
        return werte;
    }

    std::string datei;
    Verbindungshalter v;
    Protokollfang* protokoll = nullptr;
};

} // namespace

TEST(ClientEncoding, OnlyALeadingSetStatementIsDropped)
{
    // Each pair holds an input and what must remain of it. The cut falls right after the semicolon
    // that ends the SET statement, so a following blank stays. Semicolons inside quotes do not
    // count: 'a;b' is passed over whole, and in 'it''s;' the doubled quote does not close the
    // string. A blank before SET, or no closing semicolon, leaves the text as it is.
    std::pair<char const*, char const*> const faelle[] = {
        {"SET client_encoding = 'LATIN1'; INSERT INTO t VALUES (1);", " INSERT INTO t VALUES (1);"},
        {"set CLIENT_ENCODING = 'x';SELECT 1;", "SELECT 1;"},
        {"Set Client_Encoding = 'a;b'; SELECT 2;", " SELECT 2;"},
        {"SET client_encoding = 'it''s;'; SELECT 3;", " SELECT 3;"},
        {" SET client_encoding = 'LATIN1'; SELECT 4;", " SET client_encoding = 'LATIN1'; SELECT 4;"},
        {"SET client_encoding = 'LATIN1'", "SET client_encoding = 'LATIN1'"},
        {"SELECT 5;", "SELECT 5;"},
        {"", ""},
    };
    for (auto const& [anweisung, ergebnis] : faelle)
        EXPECT_EQ(SpatialiteVerbindung::EntferneClientEncoding(Text(anweisung)).AlsString(), ergebnis)
            << anweisung;
}

TEST_F(VerbindungTest, ABatchRunsEveryStatementAndIsWrittenToTheProtocolAsRun)
{
    // SQLite knows no SET statement, so the result 0 also shows that the first part was removed
    // before the batch ran.
    EXPECT_EQ(
        v->DatenAendern(Text("SET client_encoding = 'LATIN1'; CREATE TABLE a (x); CREATE TABLE b (y);")), 0);
    EXPECT_EQ(Spalte("SELECT name FROM sqlite_master WHERE name IN ('a','b') ORDER BY name"),
              (std::vector<std::string>{"a", "b"}));
    // The batch makes one protocol line, not one for each statement, and the query run by Spalte
    // adds none, since queries are not logged by default.
    ASSERT_EQ(protokoll->zeilen.size(), 1u);
    EXPECT_EQ(protokoll->zeilen[0], " CREATE TABLE a (x); CREATE TABLE b (y);");
}

TEST_F(VerbindungTest, QueriesPrepareOnlyTheirFirstStatementAndAreLoggedOnRequest)
{
    v->DatenAendern(Text("CREATE TABLE a (x);"));
    protokoll->zeilen.clear();
    // The DROP after the first semicolon must have no effect; the lookup of the table further down
    // proves that it is still there.
    SQLAbfrage* abfrage = v->DatenLesen(Text("SELECT 7; DROP TABLE a;"));
    ASSERT_TRUE(IstFehlerfrei(abfrage));
    ASSERT_TRUE(abfrage->Schritt());
    EXPECT_EQ(abfrage->LiesGanzzahl(0), 7);
    EXPECT_FALSE(abfrage->Schritt());
    v->BeendeAbfrage();
    EXPECT_EQ(Spalte("SELECT name FROM sqlite_master WHERE name = 'a'"), std::vector<std::string>{"a"});
    EXPECT_TRUE(protokoll->zeilen.empty());
    v->setAbfragenProtokollieren(true);
    Spalte("SELECT 1");
    // Bound values appear in the protocol as SQL literals in place of the question marks: O' is
    // quoted with its quote doubled, giving 'O''', and the number 5 stands bare.
    v->DatenLesen(SqlAnweisung(Text("SELECT ? || ?;")).BindeText(Text("O'")).BindeZahl(5), Text());
    v->BeendeAbfrage();
    EXPECT_EQ(protokoll->zeilen, (std::vector<std::string>{"SELECT 1", "SELECT 'O''' || 5;"}));
}

TEST_F(VerbindungTest, AFailedStatementSaysWhyUntilTheNextOneSucceeds)
{
    EXPECT_EQ(v->DatenAendern(Text("CREATE TABLE ((;")), -1);
    std::string const fehler = v->getLetzteFehlermeldung().AlsString();
    // Finding the text at position 0 makes this a test of the prefix; what SQLite says after it is
    // left open.
    EXPECT_EQ(fehler.rfind("SQLite-Meldung: ", 0), 0u) << fehler;
    EXPECT_TRUE(Gemeldet("SpatialiteVerbindung: DatenÄndern(string) fehlgeschlagen! SQLite-Meldung: "));
    // The message carries the statement itself on a new line after the reason.
    EXPECT_TRUE(Gemeldet("\nCREATE TABLE ((;"));
    EXPECT_EQ(v->DatenLoeschen(Text("DELETE FROM fehlt;")), -1);
    EXPECT_TRUE(Gemeldet("SpatialiteVerbindung: DatenLöschen(string) fehlgeschlagen! "));
    EXPECT_EQ(v->DatenLesen(Text("SELECT * FROM fehlt")), nullptr);
    EXPECT_TRUE(
        Gemeldet("SpatialiteVerbindung: DatenLesen(string) fehlgeschlagen! SQLite-Meldung: no such table"));
    // One success is enough to empty the last error, so it has to be read before the next
    // statement runs.
    EXPECT_EQ(v->DatenAendern(Text("CREATE TABLE gut (x);")), 0);
    EXPECT_EQ(v->getLetzteFehlermeldung().AlsString(), "");
    // The failed statements were written to the protocol before they ran.
    EXPECT_EQ(protokoll->zeilen.front(), "CREATE TABLE ((;");
}

TEST_F(VerbindungTest, BoundStatementsRunAgainWithNewValues)
{
    ASSERT_EQ(v->DatenAendern(Text("CREATE TABLE t (k text, n int);")), 0);
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(v->DatenAendern(SqlAnweisung(Text("INSERT INTO t VALUES (?, ?);"))
                                      .BindeText(Text(("k" + std::to_string(i)).c_str()))
                                      .BindeZahl(i)),
                  0);
    // The same text is run with 2, 1 and 0, the reverse of the order of insertion, and must give
    // k2, k1 and k0. A value or row left over from the round before would show at once.
    for (int i = 2; i >= 0; --i) {
        SQLAbfrage* abfrage =
            v->DatenLesen(SqlAnweisung(Text("SELECT k FROM t WHERE n = ?;")).BindeZahl(i), Text());
        ASSERT_TRUE(IstFehlerfrei(abfrage));
        ASSERT_TRUE(abfrage->Schritt());
        bool istNull = true;
        EXPECT_EQ(LiesSpalte(abfrage, 0, 0, istNull).AlsString(), "k" + std::to_string(i));
        EXPECT_FALSE(abfrage->Schritt());
    }
    // A later statement ends the earlier one, also one kept for reuse.
    SQLAbfrage* alle = v->DatenLesen(SqlAnweisung(Text("SELECT k FROM t;")), Text());
    // This query is deliberately left standing on its first row, so that the DELETE meets an
    // unfinished statement.
    ASSERT_TRUE(alle->Schritt());
    EXPECT_EQ(v->DatenAendern(SqlAnweisung(Text("DELETE FROM t WHERE n = ?;")).BindeZahl(0)), 0);
    // Three rows were inserted and the one with n = 0 is gone, which leaves two.
    EXPECT_EQ(Spalte("SELECT count(*) FROM t"), std::vector<std::string>{"2"});
    // Too many values are a failed statement, not a crash.
    EXPECT_EQ(v->DatenAendern(SqlAnweisung(Text("DELETE FROM t WHERE n = ?;")).BindeZahl(1).BindeZahl(2)),
              -1);
    EXPECT_EQ(v->getLetzteFehlermeldung().AlsString().rfind("SQLite-Meldung: ", 0), 0u);
}

TEST_F(VerbindungTest, AfterTrenneTheNextStatementReopensTheConnection)
{
    v->Trenne();
    EXPECT_FALSE(v->HatHandle());
    // The statement opens the connection again with the parameters it already has and succeeds,
    // yet the missing explicit opening is still reported.
    EXPECT_EQ(v->DatenAendern(Text("CREATE TABLE spaeter (x);")), 0);
    EXPECT_TRUE(v->HatHandle());
    EXPECT_TRUE(Gemeldet("Die DB-Verbindung muss vor der Benutzung explizit geöffnet werden!"));
}

TEST_F(VerbindungTest, AProtocolThatFailsIsReportedAndTheStatementStillRuns)
{
    protokoll->wirft = true;
    // An exception from the protocol turns into a message and does not change the statement's
    // result.
    EXPECT_EQ(v->DatenAendern(Text("CREATE TABLE trotzdem (x);")), 0);
    EXPECT_TRUE(Gemeldet("Fehler beim Schreiben ins SQL-Protokoll: Platte voll"));
    protokoll->wirft = false;
    EXPECT_EQ(Spalte("SELECT name FROM sqlite_master WHERE name = 'trotzdem'"),
              std::vector<std::string>{"trotzdem"});
}

TEST_F(VerbindungTest, ANewProtocolClosesThePreviousOne)
{
    Protokollfang* neu = Protokollfang::Erzeuge();
    // Setting the protocol that is already in place must not close it, hence the count of 0; only
    // the change to another one does.
    v->setProtokoll(protokoll);
    EXPECT_EQ(protokoll->geschlossen, 0);
    v->setProtokoll(neu);
    EXPECT_EQ(protokoll->geschlossen, 1);
    // Puts the fixture's protocol back before neu is destroyed, since the connection would
    // otherwise keep a pointer to it. Being closed does not end the object, so it can be set
    // again.
    v->setProtokoll(protokoll);
    neu->Vernichte();
}

TEST_F(VerbindungTest, TransactionsBeginCommitAndRollBack)
{
    ASSERT_EQ(v->DatenAendern(Text("CREATE TABLE t (x);")), 0);
    protokoll->zeilen.clear();

    v->BeginneTransaktion();
    EXPECT_NE(v->getTransaktion(), nullptr);
    v->DatenAendern(Text("INSERT INTO t VALUES (1);"));
    v->CommitTransaktion();
    EXPECT_EQ(v->getTransaktion(), nullptr);

    v->BeginneTransaktion();
    v->DatenAendern(Text("INSERT INTO t VALUES (2);"));
    // A second begin is refused and leaves the first one open.
    v->BeginneTransaktion();
    // The refused begin leaves only this message: the protocol list at the end holds two Begin
    // lines for three calls.
    EXPECT_TRUE(
        Gemeldet("SpatialiteVerbindung: die Transaktion muss mit Commit oder Rollback beendet werden bevor "
                 "eine neue begonnen wird!"));
    EXPECT_NE(v->getTransaktion(), nullptr);
    v->RollbackTransaktion();

    // Without a transaction nothing runs, but the protocol still says it.
    v->CommitTransaktion();
    v->RollbackTransaktion();

    // Reads by the file's path and not through v, so it shows what was committed: row 1 stayed,
    // and row 2 went with the rollback.
    EXPECT_EQ(Zeilen(datei, "SELECT x FROM t"), std::vector<std::vector<std::string>>{{"1"}});
    EXPECT_EQ(protokoll->zeilen,
              (std::vector<std::string>{"Begin;", "INSERT INTO t VALUES (1);", "Commit;", "Begin;",
                                        "INSERT INTO t VALUES (2);", "Rollback;", "Commit;", "Rollback;"}));
}

TEST_F(VerbindungTest, AQueryDuringTheRowsOfAnotherEndsTheEarlierOne)
{
    ASSERT_EQ(
        v->DatenAendern(Text("CREATE TABLE t (x); INSERT INTO t VALUES (1); INSERT INTO t VALUES (2);")), 0);
    SQLAbfrage* erste = v->DatenLesen(Text("SELECT x FROM t"));
    ASSERT_TRUE(erste->Schritt());
    // A copy runs the second query while the first one's rows are read.
    Verbindungshalter kopie(static_cast<SpatialiteVerbindung*>(v->Kopiere()));
    SQLAbfrage* zweite = kopie->DatenLesen(Text("SELECT count(*) FROM t"));
    ASSERT_TRUE(zweite->Schritt());
    EXPECT_EQ(zweite->LiesGanzzahl(0), 2);
    EXPECT_TRUE(erste->Schritt());
    // On the same connection the second query ends the first.
    SQLAbfrage* dritte = v->DatenLesen(Text("SELECT 3"));
    // The connection hands out the same query object again. A pointer from an earlier DatenLesen
    // therefore now reads the new result, and must not be used for the old rows once another query
    // has started.
    EXPECT_EQ(dritte, erste);
    ASSERT_TRUE(dritte->Schritt());
    EXPECT_EQ(dritte->LiesGanzzahl(0), 3);
}

TEST_F(VerbindungTest, OpeningAnOpenConnectionKeepsItsHandleAndParameters)
{
    // The call answers true because the connection is open, but it ignores its arguments: the
    // server name from the first opening stays, and no second file is made.
    EXPECT_TRUE(v->SLOeffne(Text("anders"), Text(Datei("anders.db").c_str()), 1, Text("b"), Text("k")));
    EXPECT_EQ(v->getServer().AlsString(), "server");
    EXPECT_FALSE(std::filesystem::exists(Datei("anders.db")));
}

TEST_F(VerbindungTest, DescriptionsNameTheDatabase)
{
    EXPECT_EQ(v->getBeschreibung().AlsString(), "Datenbank " + datei);
    EXPECT_EQ(v->GibBeschreibung().AlsString(), "SpatialiteVerbindung");
    EXPECT_EQ(v->GibKlassenname().AlsString(), "SpatialiteVerbindung");
    SpatialiteVerbindung* leer = SpatialiteVerbindung::GibSLVerbindung();
    EXPECT_EQ(leer->getBeschreibung().AlsString(), "Datenbank <unbekannt>");
    leer->Vernichte();
}

TEST_F(SpeicherTestbasis, AConnectionMadeFromANameAloneCannotOpenUntilItHasEveryParameter)
{
    SQLVerbindung* allgemein = SpatialiteVerbindung::Erzeuge(Text(Datei("n.db").c_str()));
    auto* v = static_cast<SpatialiteVerbindung*>(allgemein);
    // The statement tries to open the connection, which fails because only the database name is
    // set. The error is the connection's own text, without the SQLite prefix, and no file comes to
    // be.
    EXPECT_EQ(v->DatenAendern(Text("CREATE TABLE t (x);")), -1);
    EXPECT_EQ(v->getLetzteFehlermeldung().AlsString(), "Verbindung zur SQLite-Datenbank fehlgeschlagen.");
    EXPECT_FALSE(std::filesystem::exists(Datei("n.db")));
    EXPECT_TRUE(v->SLOeffne(Text("s"), Text(Datei("n.db").c_str()), 1, Text("u"), Text("p")));
    EXPECT_EQ(v->DatenAendern(Text("CREATE TABLE t (x);")), 0);
    // No holder looks after this connection, so it is disconnected, finally closed and then
    // destroyed by hand, in that order.
    v->Trenne();
    v->SchliesseEndgueltig();
    v->Vernichte();
}

TEST_F(SpeicherTestbasis, ConnectionsFromMetadataTakeTheControlFileKeys)
{
    // zeilen is the text of the control file, offen says whether a connection must come back, and
    // verbose is compared only when one does.
    struct Fall {
        std::string zeilen;
        bool offen;
        bool verbose;
    };
    std::string const db = "datenbank=" + Datei("m.db") + "\n";
    // Ja and 1 switch verbose on, while yes leaves it off but still opens the connection. The last
    // two cases lack the port and the verbose line, and one missing key is enough to get null.
    Fall const faelle[] = {
        {"server=s\n" + db + "port=1\nuser=u\npassword=p\nverbose=Ja\n", true, true},
        {"server=s\n" + db + "port=1\nuser=u\npassword=p\nverbose=yes\n", true, false},
        // Two servers: the later one counts.
        {"server=a\nserver=s\n" + db + "port=1\nuser=u\npassword=p\nverbose=1\n", true, true},
        {"server=s\n" + db + "user=u\npassword=p\nverbose=ja\n", false, false},
        {"server=s\n" + db + "port=1\nuser=u\npassword=p\n", false, false},
    };
    for (auto const& fall : faelle) {
        std::string const pfad = ordner.Schreibe("steuer.txt", fall.zeilen);
        // New metadata for each case keep the keys of one control file from filling the gaps of
        // the next.
        DbMetadaten* metadaten = SpatialiteMetadaten::Erzeuge();
        metadaten->LiesSteuerdatei(Text(pfad.c_str()));
        SpatialiteVerbindung* v = SpatialiteVerbindung::ErzeugeSLVerbindung(metadaten);
        EXPECT_EQ(v != nullptr, fall.offen) << fall.zeilen;
        if (v != nullptr) {
            EXPECT_TRUE(v->HatHandle());
            EXPECT_EQ(v->getVerbose(), fall.verbose) << fall.zeilen;
            EXPECT_EQ(v->getServer().AlsString(), "s");
            v->Trenne();
            v->SchliesseEndgueltig();
            v->Vernichte();
        }
        metadaten->Vernichte();
    }
    EXPECT_EQ(SpatialiteVerbindung::ErzeugeSLVerbindung(static_cast<DbMetadaten*>(nullptr)), nullptr);
}

TEST_F(SpeicherTestbasis, ATestOfTheConnectionGivesTheHandleBackAtOnce)
{
    SpatialiteVerbindung* v = SpatialiteVerbindung::GibSLVerbindung();
    // Tests with parameters passed in the call, on a connection that had none, and holds no handle
    // afterwards even though the test succeeded.
    EXPECT_TRUE(v->TesteVerbindung(Text("s"), Text(Datei("t.db").c_str()), 1, Text("u"), Text("p")));
    EXPECT_FALSE(v->HatHandle());
    // Without a database name the test fails with false and a message that quotes the name it was
    // given.
    EXPECT_FALSE(v->TesteVerbindung(Text("s"), Text(), 1, Text("u"), Text("p")));
    EXPECT_TRUE(Gemeldet("Test der Verbindung mit '' ist fehlgeschlagen."));
    v->SchliesseEndgueltig();
    v->Vernichte();
}
