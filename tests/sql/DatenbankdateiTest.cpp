// Database files that are not what they should be (no database, read-only,
// locked, without service tables), file names outside ASCII, and removing a
// database file.

#include "Ausnahmen.h"
#include "Umgebung.h"
#include "sql/DbMetadaten.h"
#include "sql/SQLAbfrage.h"
#include "sql/SpatialiteMetadaten.h"
#include "sql/SpatialiteVerbindung.h"
#include "sql/SpatialiteVerbindungspool.h"
#include "sql/SpeicherProbe.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace Verdil;
using namespace SpeicherTest;

namespace {

// Opens damaged, locked, read-only and oddly named database files through the kernel's connections
// and checks what comes back: return values, exceptions, reported messages and the files on disk.
// A test either drives a SpatialiteVerbindung by hand and must end with Vernichte, or keeps one in
// a Verbindungshalter. The connection pool and the busy time-out are shared by the whole process,
// so tests compare the pool before and after, and set the time-out before the handle it is meant
// for is opened.
class DatenbankdateiTest : public SpeicherTestbasis {
protected:
    // Collects a number for each pool place where GibPlatz returns true, so two calls show whether
    // an open or a removal changed the pool.
    static std::vector<int> Belegte()
    {
        std::vector<int> nummern;
        for (unsigned int i = 0; i < SpatialiteVerbindungspool::GibAnzahlPlaetze(); ++i) {
            int nummer = 0;
            if (SpatialiteVerbindungspool::GibPlatz(i, nummer))
                nummern.push_back(nummer);
        }
        return nummern;
    }
    // Reads in binary mode so that the comparison is byte for byte. A file that cannot be opened
    // gives an empty string, so a match with a non-empty text also proves that the file is still
    // there.
    static std::string Inhalt(std::string const& pfad)
    {
        std::ifstream datei(pfad, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(datei), {});
    }
};

// Sets the busy time-out of new handles for the test.
struct Wartezeit {
    // Declare it before the connection is opened, since a handle that already exists is not
    // touched. The destructor puts the old value back even when an ASSERT leaves the test early.
    explicit Wartezeit(unsigned int ms) : vorher(Umgebung::m_nDatenbankTimeout)
    {
        Umgebung::m_nDatenbankTimeout = ms;
    }
    ~Wartezeit() { Umgebung::m_nDatenbankTimeout = vorher; }
    unsigned int vorher;
};

} // namespace

TEST_F(DatenbankdateiTest, AFileThatIsNoDatabaseIsRefusedAndLeftAsItIs)
{
    std::string const pfad = ordner.Schreibe("kein.db", "Dies ist keine Datenbank, sondern ein Text.\n");
    auto const vorher = Belegte();
    SpatialiteVerbindung* v = SpatialiteVerbindung::GibSLVerbindung();
    try {
        // SQLite does not read the header when it opens a file, only at the first access. The text
        // is therefore noticed during the initialisation, which throws, while a path that cannot
        // be opened at all makes this call return false.
        v->SLOeffneDatei(Text(pfad.c_str()));
        ADD_FAILURE() << "no exception";
    } catch (FehlerLesen const& e) {
        EXPECT_EQ(e.GibCode(), at_FehlerAufbau);
        EXPECT_EQ(e.GibSchwere(), mt_fehler);
        EXPECT_EQ(
            e.GibMeldungstext().AlsString(),
            "Fehler bei Initialisierung der Spatialite-Erweiterung: SQLite-Meldung: file is not a database");
    }
    EXPECT_TRUE(
        Gemeldet("Fehler bei Initialisierung der Spatialite-Verwaltungsstrukturen: SQLite-Meldung: "));
    EXPECT_FALSE(v->HatHandle());
    EXPECT_EQ(Belegte(), vorher);
    EXPECT_EQ(Inhalt(pfad), "Dies ist keine Datenbank, sondern ein Text.\n");
    // A statement of the connection now fails instead of throwing.
    hoerer->meldungen.clear();
    EXPECT_EQ(v->DatenAendern(Text("CREATE TABLE t (x);")), -1);
    EXPECT_NE(v->getLetzteFehlermeldung().AlsString().find("file is not a database"), std::string::npos);
    EXPECT_FALSE(v->HatHandle());
    v->SchliesseEndgueltig();
    v->Vernichte();
    // Checked a second time because the failed statement and the closing must not have written to
    // the file either.
    EXPECT_EQ(Inhalt(pfad), "Dies ist keine Datenbank, sondern ein Text.\n");
}

TEST_F(DatenbankdateiTest, AFileThatCannotBeOpenedSaysWhy)
{
    SpatialiteVerbindung* v = SpatialiteVerbindung::GibSLVerbindung();
    // SQLite creates a missing file but not a missing folder, so the absent "fehlt" makes the open
    // itself fail with code 14, SQLITE_CANTOPEN.
    std::string const pfad = ordner.Unter("fehlt/datei.db");
    EXPECT_FALSE(v->SLOeffneDatei(Text(pfad.c_str())));
    std::string const fehler = v->getLetzteFehlermeldung().AlsString();
    EXPECT_EQ(fehler,
              "Das Öffnen der Datenbank ist fehlgeschlagen.\nDatenbank: " + pfad +
                  "\nFehlercode: 14, SQLite-Meldung: unable to open database file");
    EXPECT_TRUE(Gemeldet(
        "Verbindung mit der Datenbank '" + pfad +
        " ist fehlgeschlagen (oder ist abgebrochen und konnte nicht wieder aufgebaut werden):\n" + fehler));
    EXPECT_FALSE(std::filesystem::exists(pfad));
    v->Vernichte();
}

TEST_F(DatenbankdateiTest, AnEmptyReadOnlyFileCannotBePrepared)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes every file";
    // An empty file counts as a valid, empty database, and SQLite falls back to read-only access
    // when it may not write. The failure thus comes from preparing the file, not from opening it.
    std::string const pfad = ordner.Schreibe("nurlesen.db", "");
    ::chmod(pfad.c_str(), 0444);
    SpatialiteVerbindung* v = SpatialiteVerbindung::GibSLVerbindung();
    EXPECT_THROW(v->SLOeffneDatei(Text(pfad.c_str())), FehlerLesen);
    EXPECT_FALSE(v->HatHandle());
    EXPECT_FALSE(Gemeldet("erfolgreich initialisiert"));
    v->Vernichte();
}

TEST_F(DatenbankdateiTest, AReadOnlyDatabaseIsReadButNotWritten)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes every file";
    std::string const pfad = Datei("lesen.db");
    {
        Verbindungshalter v(OeffneDatei(pfad));
        DbMetadaten* m = SpatialiteMetadaten::Erzeuge();
        Text kodierung;
        m->Verbinde(v.v, kodierung);
        ASSERT_TRUE(m->Schreibe(Text()));
        // The connection lets go of the metadata object before that is destroyed, so it keeps no
        // pointer to it.
        v->setDbMetadaten(nullptr);
        m->Vernichte();
    }
    ::chmod(pfad.c_str(), 0444);
    Verbindungshalter v(OeffneDatei(pfad));
    ASSERT_TRUE(v->HatHandle());
    DbMetadaten* m = SpatialiteMetadaten::Erzeuge();
    Text kodierung;
    // True because the first block stored the metadata while the file was still writable; a
    // freshly opened database gives false here.
    EXPECT_TRUE(m->Verbinde(v.v, kodierung));
    EXPECT_EQ(v->DatenAendern(Text("CREATE TABLE t (x);")), -1);
    EXPECT_NE(v->getLetzteFehlermeldung().AlsString().find("readonly"), std::string::npos);
    // The same refusal arrives in two ways: a plain statement returns -1, a metadata write throws.
    EXPECT_THROW(m->Schreibe(Text()), FehlerSchreiben);
    v->setDbMetadaten(nullptr);
    m->Vernichte();
}

TEST_F(DatenbankdateiTest, ALockedDatabaseFailsAfterTheBusyTimeOut)
{
    std::string const pfad = Datei("gesperrt.db");
    {
        // Creates and prepares the file before the lock is taken, so that the later open meets a
        // complete database.
        Verbindungshalter v(OeffneDatei(pfad));
    }
    Wartezeit kurz(50);
    sqlite3* sperre = nullptr;
    ASSERT_EQ(sqlite3_open(pfad.c_str(), &sperre), SQLITE_OK);
    // Under a rollback journal an exclusive transaction keeps out readers too, so even an open
    // that only reads has to wait.
    ASSERT_EQ(sqlite3_exec(sperre, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    SpatialiteVerbindung* v = SpatialiteVerbindung::GibSLVerbindung();
    // A steady clock is not moved by changes of the system time. The limit of 2500 ms is fifty
    // times the 50 ms set above and half of five seconds, so a slow machine still passes but an
    // ignored setting does not.
    auto const beginn = std::chrono::steady_clock::now();
    try {
        v->SLOeffneDatei(Text(pfad.c_str()));
        ADD_FAILURE() << "no exception";
    } catch (FehlerLesen const& e) {
        EXPECT_EQ(e.GibCode(), at_FehlerAufbau);
        EXPECT_NE(e.GibMeldungstext().AlsString().find("database is locked"), std::string::npos);
    }
    // The setting's 50 ms, not SpatiaLite's own five seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - beginn, std::chrono::milliseconds(2500));
    EXPECT_FALSE(v->HatHandle());
    // The lock must go before the retry. SLOeffne takes no path: the connection still knows the
    // one from the failed attempt.
    sqlite3_exec(sperre, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(sperre);
    // Once the lock is gone the file opens.
    EXPECT_TRUE(v->SLOeffne());
    // Trenne alone leaves the handle waiting in the pool, so SchliesseEndgueltig follows before
    // the object is destroyed.
    v->Trenne();
    v->SchliesseEndgueltig();
    v->Vernichte();
}

TEST_F(DatenbankdateiTest, AStatementOnALockedDatabaseFailsAndTheConnectionGoesOn)
{
    std::string const pfad = Datei("spaeter.db");
    Wartezeit kurz(50);
    Verbindungshalter v(OeffneDatei(pfad));
    ASSERT_TRUE(v->HatHandle());
    sqlite3* sperre = nullptr;
    ASSERT_EQ(sqlite3_open(pfad.c_str(), &sperre), SQLITE_OK);
    // A handle opened directly through SQLite has no busy time-out of its own and would fail at
    // once on a brief lock.
    sqlite3_busy_timeout(sperre, 1000);
    ASSERT_EQ(sqlite3_exec(sperre, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(v->DatenAendern(Text("CREATE TABLE t (x);")), -1);
    EXPECT_NE(v->getLetzteFehlermeldung().AlsString().find("database is locked"), std::string::npos);
    sqlite3_exec(sperre, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(sperre);
    // The same statement on the same connection now gives 0, which also shows that the failed
    // attempt left no table t behind.
    EXPECT_EQ(v->DatenAendern(Text("CREATE TABLE t (x);")), 0);
}

TEST_F(DatenbankdateiTest, ADatabaseWithoutServiceTablesHasNoneOfThem)
{
    std::string const pfad = Datei("leer.db");
    Verbindungshalter v(OeffneDatei(pfad));
    DbMetadaten* m = SpatialiteMetadaten::Erzeuge();
    Text kodierung;
    // False tells that the service tables are missing, not that the object is unusable: the
    // queries below still answer.
    EXPECT_FALSE(m->Verbinde(v.v, kodierung));
    EXPECT_FALSE(m->getZwischentabelleVorhanden());
    EXPECT_FALSE(m->getKopfdatentabelleVorhanden());
    EXPECT_FALSE(m->getOidSequenzVorhanden());
    EXPECT_EQ(m->getViakatVersion(), nullptr);
    EXPECT_FALSE(m->ExistiertTabelle(Text("zwischentab"), Text()));
    v->setDbMetadaten(nullptr);
    m->Vernichte();
}

TEST_F(DatenbankdateiTest, FileNamesGoToTheFileSystemAsUtf8)
{
    // "Straße.db" in the kernel's code page.
    std::string const pfad = ordner.Pfad() +
        "/Stra\xdf"
        "e.db";
    Verbindungshalter v(OeffneDatei(pfad));
    ASSERT_TRUE(v->HatHandle());
    // The single byte df becomes the two bytes c3 9f. The literal is split because the following
    // "e" would otherwise be read as another hex digit.
    EXPECT_TRUE(std::filesystem::exists(ordner.Pfad() +
                                        "/Stra\xc3\x9f"
                                        "e.db"));
    EXPECT_FALSE(std::filesystem::exists(pfad));
    v.Gib();
    // A file that exists under the name's own bytes is opened as it is.
    std::string const alt = ordner.Pfad() + "/\xe4lter.db";
    Fuehre(alt, "CREATE TABLE schon_da (x);");
    Verbindungshalter w(OeffneDatei(alt));
    ASSERT_TRUE(w->HatHandle());
    // Only the file made above holds schon_da, so a query without error proves that this file was
    // opened and not a new one under the converted name.
    SQLAbfrage* a = w->DatenLesen(Text("SELECT count(*) FROM schon_da"));
    EXPECT_TRUE(IstFehlerfrei(a));
    EXPECT_FALSE(std::filesystem::exists(ordner.Pfad() + "/\xc3\xa4lter.db"));
}

TEST_F(DatenbankdateiTest, ADatabaseInUseIsNotRemoved)
{
    std::string const pfad = Datei("weg.db");
    Verbindungshalter v(OeffneDatei(pfad));
    ASSERT_EQ(v->DatenAendern(Text("CREATE TABLE alt (x);")), 0);
    try {
        SpatialiteVerbindung::EntferneDatenbank(Text(pfad.c_str()));
        ADD_FAILURE() << "no exception";
    } catch (FehlerEntfernen const& e) {
        EXPECT_EQ(e.GibMeldungstext().AlsString(),
                  "Die Datenbank " + pfad +
                      " wird noch von einer Verbindung benutzt und kann nicht entfernt werden.");
        EXPECT_EQ(e.GibCode(), at_SchreibenVerboten);
    }
    EXPECT_TRUE(std::filesystem::exists(pfad));
    // The refusal must leave the connection working, so it still writes after the failed removal.
    EXPECT_EQ(v->DatenAendern(Text("CREATE TABLE noch (x);")), 0);
}

TEST_F(DatenbankdateiTest, ARemovedDatabaseTakesItsWaitingHandlesAndJournalWithIt)
{
    std::string const pfad = Datei("neu.db");
    Verbindungshalter v(OeffneDatei(pfad));
    ASSERT_EQ(v->DatenAendern(Text("CREATE TABLE alt (x);")), 0);
    // The handle goes back to the pool but stays open, so it still counts in the number taken
    // below; the removal then lowers that number by one.
    v->Trenne();
    // SQLite finds a journal by its name, so one left behind would be looked at for the next
    // database under this path.
    std::ofstream(pfad + "-journal") << "altes Journal";
    auto const vorher = Belegte().size();
    SpatialiteVerbindung::EntferneDatenbank(Text(pfad.c_str()));
    EXPECT_EQ(Belegte().size(), vorher - 1);
    EXPECT_FALSE(std::filesystem::exists(pfad));
    EXPECT_FALSE(std::filesystem::exists(pfad + "-journal"));
    // The next writer gets a new, empty file, not the handle of the old one.
    Verbindungshalter neu(OeffneDatei(pfad));
    ASSERT_TRUE(neu->HatHandle());
    // A handle kept from the old file would still find the table, since a deleted file lives on
    // while it is open. The null result shows that the new connection does not use it.
    EXPECT_EQ(neu->DatenLesen(Text("SELECT * FROM alt")), nullptr);
    // Removing a file that is not there is no failure.
    SpatialiteVerbindung::EntferneDatenbank(Text(Datei("nie.db").c_str()));
}
