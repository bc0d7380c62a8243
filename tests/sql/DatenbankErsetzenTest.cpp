// A database that the file-name writer replaces: the old database's
// write-ahead log goes with it, the new file gets the mode a new file gets
// and a replaced one keeps its own, and a database that another connection
// holds in a transaction is not replaced. A link stays a link; a database
// with a second name, or another user's, is written into in one transaction.

#include "Umgebung.h"
#include "sql/SchreibProbe.h"
#include "support/Kindprozess.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace SchreibTest;
using SpeicherTest::Zeilen;

namespace {

// The lines the sqlite3 shell prints for a query on the file.
std::vector<std::string> Shell(std::string const& pfad, std::string const& sql)
{
    std::string const befehl = "sqlite3 '" + pfad + "' \"" + sql + "\" 2>&1";
    std::vector<std::string> zeilen;
    FILE* rohr = ::popen(befehl.c_str(), "r");
    if (rohr == nullptr) {
        ADD_FAILURE() << "cannot run " << befehl;
        return zeilen;
    }
    char puffer[512];
    while (std::fgets(puffer, sizeof puffer, rohr) != nullptr) {
        std::string zeile = puffer;
        if (!zeile.empty() && zeile.back() == '\n')
            zeile.pop_back();
        zeilen.push_back(zeile);
    }
    ::pclose(rohr);
    return zeilen;
}

// A connection outside the kernel that holds the database in a write
// transaction (a row written into its metadata); null after a failure.
sqlite3* HalteInTransaktion(std::string const& pfad)
{
    sqlite3* h = nullptr;
    if (sqlite3_open(pfad.c_str(), &h) == SQLITE_OK &&
        sqlite3_exec(h, "BEGIN IMMEDIATE; INSERT INTO metadaten VALUES ('hier', '2');", nullptr, nullptr,
                     nullptr) == SQLITE_OK)
        return h;
    ADD_FAILURE() << "no transaction on " << pfad << ": " << sqlite3_errmsg(h);
    sqlite3_close(h);
    return nullptr;
}

unsigned int Modus(std::string const& pfad)
{
    struct stat s {};
    return ::stat(pfad.c_str(), &s) == 0 ? (s.st_mode & 07777) : 0u;
}

// Sets the process's umask for a scope.
struct Umask {
    explicit Umask(mode_t maske) : vorher(::umask(maske)) {}
    ~Umask() { ::umask(vorher); }
    mode_t vorher;
};

// Sets the busy time-out of new handles for a scope.
struct Sperrwartezeit {
    explicit Sperrwartezeit(unsigned int ms) : vorher(Umgebung::m_nDatenbankTimeout)
    {
        Umgebung::m_nDatenbankTimeout = ms;
    }
    ~Sperrwartezeit() { Umgebung::m_nDatenbankTimeout = vorher; }
    unsigned int vorher;
};

class DatenbankErsetzen : public SpeicherTest::SpeicherTestbasis {
protected:
    void SetUp() override
    {
        SpeicherTestbasis::SetUp();
        netz.reset(LadeXml(Dokumentpfad("netz-2019.xml")));
        ASSERT_NE(netz.get(), nullptr);
    }
    // The dataset stored in the database reads back whole.
    void PruefeBestand(std::string const& db)
    {
        Halter<Datenbestand> zurueck(LadeDatenbank(db));
        ASSERT_NE(zurueck.get(), nullptr);
        std::vector<std::string> const vorher = Abzug(netz.get()), gelesen = Abzug(zurueck.get());
        EXPECT_EQ(gelesen, vorher) << Unterschiede(vorher, gelesen);
    }

    // No failure was reported since the messages were last cleared.
    bool OhneFehler() const
    {
        return std::none_of(hoerer->meldungen.begin(), hoerer->meldungen.end(),
                            [](auto const& m) { return m.typ == mt_fehler || m.typ == mt_abbruch; });
    }

    Halter<Datenbestand> netz;
};

} // namespace

// A database in write-ahead-log mode whose program ended without a checkpoint
// leaves its log beside it. After a store the shell and the reader see the new
// dataset, not the old tables the log would bring back.
TEST_F(DatenbankErsetzen, TheOldWriteAheadLogGoesWithTheReplacedDatabase)
{
    std::string const alt = Datei("alt.db"), ziel = Datei("ziel.db");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(alt.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; CREATE TABLE altdaten (x); "
                           "INSERT INTO altdaten VALUES (1);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // The files as a program leaves them that is killed now.
    for (char const* endung : {"", "-wal", "-shm"})
        std::filesystem::copy_file(alt + endung, ziel + endung);
    sqlite3_close(db);
    ASSERT_GT(std::filesystem::file_size(ziel + "-wal"), 0u);

    Speichere(netz.get(), ziel);
    EXPECT_FALSE(Gemeldet("fehlgeschlagen")) << Meldungen();
    EXPECT_FALSE(std::filesystem::exists(ziel + "-wal"));
    std::vector<std::string> const tabellen = Shell(ziel, "SELECT name FROM sqlite_master WHERE type='table'");
    EXPECT_THAT(tabellen, ::testing::Contains("Strasse"));
    EXPECT_THAT(tabellen, ::testing::Not(::testing::Contains("altdaten")));
    PruefeBestand(ziel);
    EXPECT_EQ(Shell(ziel, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    EXPECT_EQ(Shell(ziel, "SELECT count(*) FROM Strasse"), std::vector<std::string>{"1"});
}

// A new database gets the mode a new file gets under the umask; a replaced one
// keeps the mode its target had, whatever the umask.
TEST_F(DatenbankErsetzen, ANewDatabaseGetsTheUmasksModeAndAReplacedOneKeepsItsOwn)
{
    struct Fall {
        mode_t maske;
        unsigned int ziel; // 0: no file at the target
        unsigned int erwartet;
    } const faelle[] = {
        {022, 0, 0644}, {002, 0, 0664}, {077, 0664, 0664}, {022, 0600, 0600}, {0, 0640, 0640},
    };
    int nummer = 0;
    for (Fall const& f : faelle) {
        std::string const db = Datei("modus-" + std::to_string(++nummer) + ".db");
        SCOPED_TRACE(db);
        if (f.ziel != 0) {
            Speichere(netz.get(), db);
            ASSERT_EQ(::chmod(db.c_str(), f.ziel), 0);
        }
        {
            Umask maske(f.maske);
            Speichere(netz.get(), db);
        }
        EXPECT_EQ(Modus(db), f.erwartet);
        PruefeBestand(db);
    }
}

// While another connection holds the old database in a transaction, in
// another process or in this one, the store waits the busy time-out for the
// write lock, then refuses: both files stay as they are, and the other
// connection's commit still succeeds.
TEST_F(DatenbankErsetzen, ADatabaseHeldInATransactionIsNotReplaced)
{
    std::string const db = Datei("besetzt.db");
    Speichere(netz.get(), db);
    Halter<Datenbestand> anderer(Datenbestand::Erzeuge(&netz->GibVersion()));
    Sperrwartezeit kurz(100);

    // Another process.
    {
        std::string const vorher = SpeicherTest::Dateiinhalt(db);
        int bereit[2], weiter[2];
        ASSERT_EQ(::pipe(bereit), 0);
        ASSERT_EQ(::pipe(weiter), 0);
        pid_t const kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            sqlite3* h = nullptr;
            int ok = sqlite3_open(db.c_str(), &h) == SQLITE_OK &&
                sqlite3_exec(h, "BEGIN IMMEDIATE; INSERT INTO metadaten VALUES ('kind', '1');", nullptr, nullptr,
                             nullptr) == SQLITE_OK;
            char zeichen = 'x';
            if (::write(bereit[1], &zeichen, 1) != 1 || ::read(weiter[0], &zeichen, 1) != 1)
                ::_exit(3);
            ok = ok && sqlite3_exec(h, "COMMIT;", nullptr, nullptr, nullptr) == SQLITE_OK;
            sqlite3_close(h);
            ::_exit(ok ? 0 : 1);
        }
        char zeichen = 0;
        ASSERT_EQ(::read(bereit[0], &zeichen, 1), 1);
        hoerer->meldungen.clear();
        Speichere(anderer.get(), db);
        EXPECT_TRUE(Gemeldet("Die neue Datenbank " + db + " konnte nicht an ihren Platz gebracht werden: Die "
                             "Datenbank " + db + " wird von einer anderen Verbindung in einer Transaktion "
                             "benutzt und wird nicht ersetzt (database is locked)"))
            << Meldungen();
        EXPECT_TRUE(SpeicherTest::Dateiinhalt(db) == vorher) << "the file changed";
        EXPECT_EQ(Dateien(), (std::vector<std::string>{"besetzt.db", "besetzt.db-journal"}));
        ASSERT_EQ(::write(weiter[1], &zeichen, 1), 1);
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the other process could not commit";
        for (int fd : {bereit[0], bereit[1], weiter[0], weiter[1]})
            ::close(fd);
        EXPECT_EQ(Zeilen(db, "SELECT VALUE FROM metadaten WHERE KEY = 'kind'"),
                  (std::vector<std::vector<std::string>>{{"1"}}));
    }

    // Another connection of this process, outside the kernel.
    {
        sqlite3* h = HalteInTransaktion(db);
        ASSERT_NE(h, nullptr);
        hoerer->meldungen.clear();
        Speichere(anderer.get(), db);
        EXPECT_TRUE(Gemeldet("wird von einer anderen Verbindung in einer Transaktion benutzt und wird nicht ersetzt"))
            << Meldungen();
        EXPECT_EQ(sqlite3_exec(h, "COMMIT;", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(h);
    }

    // A connection of the kernel that still uses it.
    {
        SpeicherTest::Verbindungshalter v(SpeicherTest::OeffneDatei(db));
        ASSERT_TRUE(v->HatHandle());
        hoerer->meldungen.clear();
        Speichere(anderer.get(), db);
        EXPECT_TRUE(Gemeldet("Die Datenbank " + db +
                             " wird noch von einer Verbindung benutzt und kann nicht entfernt werden."))
            << Meldungen();
    }
    EXPECT_EQ(Dateien(), std::vector<std::string>{"besetzt.db"});
    EXPECT_EQ(Zeilen(db, "SELECT VALUE FROM metadaten WHERE KEY IN ('kind', 'hier') ORDER BY VALUE"),
              (std::vector<std::vector<std::string>>{{"1"}, {"2"}}));
    PruefeBestand(db);
}

// The writer does not replace what writing into it would refuse: a target
// that is no regular file (a pipe is not even opened, which would wait for a
// writer), and a database the user may not write (tried as an unprivileged
// user: a privileged process may write every file). Nothing is left beside it.
TEST_F(DatenbankErsetzen, ATargetThatIsNoFileOrMayNotBeWrittenIsNotReplaced)
{
    std::string const rohr = Datei("rohr.db");
    ASSERT_EQ(::mkfifo(rohr.c_str(), 0600), 0);
    // Both ends open: no opening of the pipe can wait, whatever the writer does.
    int const leser = ::open(rohr.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(leser, 0);
    int const schreiber = ::open(rohr.c_str(), O_WRONLY);
    ASSERT_GE(schreiber, 0);
    std::string const verzeichnis = Datei("verzeichnis.db");
    std::filesystem::create_directory(verzeichnis);
    for (std::string const& pfad : {rohr, verzeichnis}) {
        SCOPED_TRACE(pfad);
        hoerer->meldungen.clear();
        Speichere(netz.get(), pfad);
        EXPECT_TRUE(Gemeldet("Die neue Datenbank " + pfad + " kann nicht angelegt werden: Die Datenbank " + pfad +
                             " ist keine gewöhnliche Datei (ein Verzeichnis, ein Gerät, eine Pipe oder ein Socket) "
                             "und wird nicht ersetzt."))
            << Meldungen();
    }
    struct stat info {};
    ASSERT_EQ(::lstat(rohr.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_TRUE(std::filesystem::is_empty(verzeichnis));
    EXPECT_EQ(Dateien(), (std::vector<std::string>{"rohr.db", "verzeichnis.db"}));
    ::close(schreiber);
    ::close(leser);

    // A write-protected database in a folder the user may write.
    bool const privilegiert = ::geteuid() == 0;
    std::string const db = Datei("geschuetzt/netz.db");
    std::filesystem::create_directory(Datei("geschuetzt"));
    Speichere(netz.get(), db);
    std::string const vorher = SpeicherTest::Dateiinhalt(db);
    ASSERT_EQ(::chmod(ordner.Pfad().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(Datei("geschuetzt").c_str(), privilegiert ? 0777 : 0755), 0);
    ASSERT_EQ(::chmod(db.c_str(), 0444), 0);
    if (privilegiert) {
        ASSERT_EQ(::chown(db.c_str(), Testhilfe::kUnprivilegiert, Testhilfe::kUnprivilegiert), 0);
    }
    Testhilfe::Kindergebnis const ergebnis = Testhilfe::ImKind(
        [&] {
            if (privilegiert && !Testhilfe::WerdeUnprivilegiert())
                return std::string("no user");
            hoerer->meldungen.clear();
            Speichere(netz.get(), db);
            return Gemeldet("Die Datenbank " + db + " darf nicht geschrieben werden und wird nicht ersetzt: ")
                ? std::string()
                : Meldungen();
        },
        0, 120);
    EXPECT_TRUE(ergebnis.Gelungen()) << ergebnis.Beschreibung();
    EXPECT_EQ(ergebnis.bericht, "");
    EXPECT_TRUE(SpeicherTest::Dateiinhalt(db) == vorher) << "the file changed";
    std::vector<std::string> namen;
    for (auto const& eintrag : std::filesystem::directory_iterator(Datei("geschuetzt")))
        namen.push_back(eintrag.path().filename().string());
    EXPECT_EQ(namen, std::vector<std::string>{"netz.db"});
}

// A target that is a symbolic link is the file it names: a link to a database
// stays and leads to the new one, and a link that leads to nothing leads to the
// database the store makes there, as opening the link for writing would make
// it. Nothing is left beside either.
TEST_F(DatenbankErsetzen, ALinkStaysAndLeadsToTheNewDatabase)
{
    std::filesystem::create_directory(Datei("unter"));
    std::string const vorhanden = Datei("unter/vorhanden.db");
    Halter<Datenbestand> leer(Datenbestand::Erzeuge(&netz->GibVersion()));
    Speichere(leer.get(), vorhanden);
    struct Fall {
        char const* verweis;
        char const* inhalt;
        char const* datei;
    } const faelle[] = {
        {"vorhanden.db", "unter/vorhanden.db", "unter/vorhanden.db"},
        {"fehlt.db", "unter/fehlt.db", "unter/fehlt.db"},
        {"absolut.db", nullptr, "unter/absolut.db"},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.verweis);
        std::string const verweis = Datei(f.verweis);
        std::filesystem::create_symlink(f.inhalt != nullptr ? std::string(f.inhalt) : Datei(f.datei), verweis);
        hoerer->meldungen.clear();
        Speichere(netz.get(), verweis);
        EXPECT_TRUE(OhneFehler()) << Meldungen();
        EXPECT_TRUE(std::filesystem::is_symlink(verweis));
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(Datei(f.datei))));
        PruefeBestand(verweis);
    }
    EXPECT_EQ(Dateien(), (std::vector<std::string>{"absolut.db", "fehlt.db", "unter", "vorhanden.db"}));
    std::vector<std::string> unter;
    for (auto const& eintrag : std::filesystem::directory_iterator(Datei("unter")))
        unter.push_back(eintrag.path().filename().string());
    std::sort(unter.begin(), unter.end());
    EXPECT_EQ(unter, (std::vector<std::string>{"absolut.db", "fehlt.db", "vorhanden.db"}));
}

// A path the system does not let look at, a loop of links, is refused with the
// system's reason, not taken for a database to be written in place.
TEST_F(DatenbankErsetzen, ALoopOfLinksIsRefusedWithItsReason)
{
    std::string const schleife = Datei("schleife.db");
    std::filesystem::create_symlink("schleife.db", schleife);
    hoerer->meldungen.clear();
    Speichere(netz.get(), schleife);
    EXPECT_TRUE(Gemeldet("Die Datenbank " + schleife + " ist nicht erreichbar und wird nicht ersetzt: " +
                         std::strerror(ELOOP)))
        << Meldungen();
    EXPECT_FALSE(Gemeldet("an Ort und Stelle")) << Meldungen();
    EXPECT_TRUE(std::filesystem::is_symlink(schleife));
    EXPECT_EQ(Dateien(), std::vector<std::string>{"schleife.db"});
}

// Where a new file in the target's place would not keep what the target is, a
// database with a second name, the new database is written into the file
// itself, in one transaction: both names hold it, the file stays the file it
// was. A write into it that fails leaves it as it was and says why: a file
// that is no database, a database another connection holds in a transaction.
TEST_F(DatenbankErsetzen, ADatabaseWithASecondNameIsWrittenIntoInOneTransaction)
{
    std::string const db = Datei("ziel.db"), zweiter = Datei("zweiter.db");
    Halter<Datenbestand> leer(Datenbestand::Erzeuge(&netz->GibVersion()));
    Speichere(leer.get(), db);
    ASSERT_EQ(::link(db.c_str(), zweiter.c_str()), 0);
    ASSERT_EQ(::chmod(db.c_str(), 0640), 0);
    struct stat vorher {};
    ASSERT_EQ(::stat(db.c_str(), &vorher), 0);
    hoerer->meldungen.clear();
    Speichere(netz.get(), db);
    EXPECT_TRUE(OhneFehler()) << Meldungen();
    struct stat nachher {};
    ASSERT_EQ(::stat(db.c_str(), &nachher), 0);
    EXPECT_EQ(nachher.st_ino, vorher.st_ino);
    EXPECT_EQ(nachher.st_nlink, 2u);
    EXPECT_EQ(nachher.st_mode & 07777, 0640u);
    PruefeBestand(zweiter);
    EXPECT_EQ(Shell(zweiter, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    EXPECT_EQ(Dateien(), (std::vector<std::string>{"ziel.db", "zweiter.db"}));

    // Written into again, by a writer of its own: the dataset stored before goes.
    Speichere(leer.get(), db);
    EXPECT_EQ(Shell(zweiter, "SELECT count(*) FROM sqlite_master WHERE name = 'Strasse'"),
              std::vector<std::string>{"0"});
    Speichere(netz.get(), zweiter);
    EXPECT_EQ(Shell(db, "SELECT count(*) FROM Strasse"), std::vector<std::string>{"1"});

    // Held in a transaction by another connection.
    Sperrwartezeit kurz(100);
    std::string const inhalt = SpeicherTest::Dateiinhalt(db);
    {
        sqlite3* h = HalteInTransaktion(zweiter);
        ASSERT_NE(h, nullptr);
        hoerer->meldungen.clear();
        Speichere(leer.get(), db);
        EXPECT_TRUE(Gemeldet("Die neue Datenbank " + db + " konnte nicht an ihren Platz gebracht werden: Die "
                             "Datenbank " + db + " wird an Ort und Stelle beschrieben, da eine neue Datei an ihrem "
                             "Platz ihre weiteren Namen oder ihren Besitzer nicht behielte; das ist fehlgeschlagen, "
                             "sie bleibt unver\xe4ndert: database is locked"))
            << Meldungen();
        EXPECT_EQ(sqlite3_exec(h, "ROLLBACK;", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(h);
    }
    EXPECT_TRUE(SpeicherTest::Dateiinhalt(db) == inhalt) << "the file changed";
    EXPECT_EQ(Dateien(), (std::vector<std::string>{"ziel.db", "zweiter.db"}));
    PruefeBestand(db);

    // A file of two names that is no database.
    std::string const text = Datei("text.db"), textZwei = Datei("text-zwei.db");
    { std::ofstream(text) << "kein SQLite\n"; }
    ASSERT_EQ(::link(text.c_str(), textZwei.c_str()), 0);
    hoerer->meldungen.clear();
    Speichere(netz.get(), text);
    EXPECT_TRUE(Gemeldet("Die Datenbank " + text + " wird an Ort und Stelle beschrieben")) << Meldungen();
    EXPECT_TRUE(Gemeldet("file is not a database")) << Meldungen();
    EXPECT_EQ(SpeicherTest::Dateiinhalt(textZwei), "kein SQLite\n");
    EXPECT_EQ(Dateien(), (std::vector<std::string>{"text-zwei.db", "text.db", "ziel.db", "zweiter.db"}));
}

// Another user's database that the user may write (a privileged user's file of
// mode 0666) keeps its owner: a new file of the user's would replace it, so the
// store writes into it, in a folder the user may write. In a folder the user
// may not write, no file can be made beside it, for the new database or for
// SQLite's journal, and the store refuses with the reason. Tried as the
// unprivileged user in a child: only a privileged test can make another
// user's file.
TEST_F(DatenbankErsetzen, AnotherUsersDatabaseKeepsItsOwner)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "another user's file takes a privileged process to make";
    ASSERT_EQ(::chmod(ordner.Pfad().c_str(), 0755), 0);
    struct Fall {
        char const* ordner;
        mode_t modus;       // of the folder
        bool geschrieben;   // else refused
    } const faelle[] = {{"offen", 0777, true}, {"zu", 0755, false}};
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.ordner);
        std::filesystem::create_directory(Datei(f.ordner));
        std::string const db = Datei(std::string(f.ordner) + "/netz.db");
        Halter<Datenbestand> leer(Datenbestand::Erzeuge(&netz->GibVersion()));
        Speichere(leer.get(), db);
        ASSERT_EQ(::chmod(db.c_str(), 0666), 0);
        ASSERT_EQ(::chmod(Datei(f.ordner).c_str(), f.modus), 0);
        struct stat vorher {};
        ASSERT_EQ(::stat(db.c_str(), &vorher), 0);
        ASSERT_EQ(vorher.st_uid, 0u);
        std::string const inhalt = SpeicherTest::Dateiinhalt(db);
        Testhilfe::Kindergebnis const ergebnis = Testhilfe::ImKind(
            [&] {
                if (!Testhilfe::WerdeUnprivilegiert())
                    return std::string("no user");
                hoerer->meldungen.clear();
                Speichere(netz.get(), db);
                bool const gemeldet = Gemeldet(
                    "Die tempor\xe4re Datenbankdatei neben " + db + " kann nicht angelegt werden: Permission denied");
                if (gemeldet == f.geschrieben)
                    return Meldungen();
                return std::string();
            },
            0, 120);
        EXPECT_TRUE(ergebnis.Gelungen()) << ergebnis.Beschreibung();
        EXPECT_EQ(ergebnis.bericht, "");
        struct stat nachher {};
        ASSERT_EQ(::stat(db.c_str(), &nachher), 0);
        EXPECT_EQ(nachher.st_ino, vorher.st_ino);
        EXPECT_EQ(nachher.st_uid, 0u);
        EXPECT_EQ(nachher.st_gid, vorher.st_gid);
        EXPECT_EQ(nachher.st_mode & 07777, 0666u);
        if (f.geschrieben)
            PruefeBestand(db);
        else
            EXPECT_TRUE(SpeicherTest::Dateiinhalt(db) == inhalt) << "the file changed";
        std::vector<std::string> namen;
        for (auto const& eintrag : std::filesystem::directory_iterator(Datei(f.ordner)))
            namen.push_back(eintrag.path().filename().string());
        EXPECT_EQ(namen, std::vector<std::string>{"netz.db"});
    }
}
