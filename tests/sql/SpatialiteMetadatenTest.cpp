// SpatiaLite metadata on real files: connecting (service tables found or made,
// the metadata table read once), the rows of the metadata table, writing it
// and reading it back, and the listings of tables, versions and object types.

#include "Ausnahmen.h"
#include "Liste.h"
#include "Objektart.h"
#include "Version.h"
#include "sql/DbMetadaten.h"
#include "sql/SpatialiteMetadaten.h"
#include "sql/SpatialiteVerbindung.h"
#include "sql/SpeicherProbe.h"
#include "support/Halter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Verdil;
using namespace SpeicherTest;

namespace {

// A test starts with an open connection to m.db and a metadata object that has not been connected
// to it yet. It can therefore fill the file through Fuehre or Metadaten first and then decide when
// the metadata is read.
class SpatialiteMetadatenTest : public SpeicherTestbasis {
protected:
    void SetUp() override
    {
        SpeicherTestbasis::SetUp();
        datei = Datei("m.db");
        v.v = OeffneDatei(datei);
        ASSERT_TRUE(v->HatHandle());
        m = SpatialiteMetadaten::Erzeuge();
    }
    void TearDown() override
    {
        // Connecting enters m in the connection, so that link is cut before m is destroyed. The
        // connection itself is released only after m is gone.
        v->setDbMetadaten(nullptr);
        v->setProtokoll(nullptr);
        m->Vernichte();
        v.Gib();
        SpeicherTestbasis::TearDown();
    }
    // Connects m to the fixture's connection and drops the encoding that Verbinde hands out. The
    // result tells whether the database has a known version, not whether connecting worked: a new
    // database gives false and is still usable.
    bool Verbinde()
    {
        Text kodierung;
        return m->Verbinde(v.v, kodierung);
    }
    // A metadata table with these rows (KEY, VALUE; NULL allowed).
    void Metadaten(std::vector<std::pair<char const*, char const*>> const& zeilen)
    {
        // The table must not exist yet, since CREATE TABLE has no IF NOT EXISTS. Keys and values
        // go between the quotes unescaped, so they must not contain a single quote; a null pointer
        // becomes an SQL NULL.
        std::string sql = "CREATE TABLE metadaten (KEY text, VALUE text);";
        for (auto const& [k, w] : zeilen)
            sql += std::string("INSERT INTO metadaten VALUES (") + (k ? "'" + std::string(k) + "'" : "NULL") +
                ", " + (w ? "'" + std::string(w) + "'" : "NULL") + ");";
        Fuehre(datei, sql);
    }
    std::vector<std::vector<std::string>> Metadatenzeilen()
    {
        // Ordering by rowid gives the rows in the order they were inserted, which lets tests
        // compare whole lists and pick rows by index.
        return Zeilen(datei, "SELECT KEY, VALUE FROM metadaten ORDER BY rowid");
    }

    // The helpers Metadaten and Metadatenzeilen work on this path. A test that needs several files
    // may point it elsewhere; v stays on the file opened in SetUp.
    std::string datei;
    Verbindungshalter v;
    DbMetadaten* m = nullptr;
};

} // namespace

TEST_F(SpatialiteMetadatenTest, ANewDatabaseGetsItsMetadataTableOnce)
{
    // The log records the statements sent over the connection, so the test can count how often the
    // table was created and read instead of looking only at the end state.
    Protokollfang* protokoll = Protokollfang::Erzeuge();
    v->setProtokoll(protokoll);
    v->setAbfragenProtokollieren(true);
    EXPECT_FALSE(Verbinde());
    auto tabellen = AlleTabellen(datei);
    EXPECT_NE(std::find(tabellen.begin(), tabellen.end(), "metadaten"), tabellen.end());
    EXPECT_EQ(v->getDbMetadaten(false), m);
    // False means that the rows have been read for this connection and the next connect need not
    // read them.
    EXPECT_FALSE(m->getMetadatenLesen());
    auto const zaehle = [&](std::string const& teil) {
        return std::count_if(protokoll->zeilen.begin(), protokoll->zeilen.end(),
                             [&](std::string const& z) { return z.find(teil) != std::string::npos; });
    };
    EXPECT_EQ(zaehle("CREATE TABLE metadaten"), 1);
    EXPECT_EQ(zaehle("SELECT KEY, VALUE FROM metadaten"), 1);
    // A second connect neither creates nor reads.
    EXPECT_FALSE(Verbinde());
    EXPECT_EQ(zaehle("CREATE TABLE metadaten"), 1);
    EXPECT_EQ(zaehle("SELECT KEY, VALUE FROM metadaten"), 1);
    // Another connection is read again; the same one is not.
    m->setVerbindung(v.v);
    EXPECT_FALSE(m->getMetadatenLesen());
    // This connection has no file opened on it. It is enough that it is a different object: the
    // change of connection alone asks for a new reading.
    SpatialiteVerbindung* andere = SpatialiteVerbindung::GibSLVerbindung();
    m->setVerbindung(andere);
    EXPECT_TRUE(m->getMetadatenLesen());
    // m goes back to the fixture's connection before the other one is destroyed, so it does not
    // keep a pointer to a dead object.
    m->setVerbindung(v.v);
    andere->Vernichte();
    v->setProtokoll(nullptr);
    protokoll->Vernichte();
}

TEST_F(SpatialiteMetadatenTest, AKnownVersionInTheTableIsTheDatabasesVersion)
{
    Metadaten({{"version", "VIAKAT-2.019"}, {"kodierung", "utf-8"}});
    Text kodierung;
    EXPECT_TRUE(m->Verbinde(v.v, kodierung));
    ASSERT_NE(m->getViakatVersion(), nullptr);
    // GibText(true) includes the VIAKAT- prefix; with false the same version reads 2.019.
    EXPECT_EQ(m->getViakatVersion()->GibText(true).AlsString(), "VIAKAT-2.019");
    // The encoding in force when the call began goes out; the table's comes after.
    EXPECT_EQ(kodierung.AlsString(), "windows-1252");
    EXPECT_EQ(m->getKodierung().AlsString(), "utf-8");
}

TEST_F(SpatialiteMetadatenTest, AnUnknownVersionIsNone)
{
    Metadaten({{"version", "VIAKAT-9.999"}});
    // A version that is well formed but not known is treated like a missing one: connecting does
    // not throw, returns false and leaves the version null.
    EXPECT_FALSE(Verbinde());
    EXPECT_EQ(m->getViakatVersion(), nullptr);
}

TEST_F(SpatialiteMetadatenTest, OldAndNewFormatAreToldApartByTableNames)
{
    // The older layout needs the lower-case name, an underscore and a suffix of digits only, with
    // at least four of them: 2019 and 20190 count, 201 is too short and 2019a has a letter. The
    // bare name stands for the newer layout and is reported by a flag of its own.
    std::pair<char const*, bool> const faelle[] = {
        {"zwischentab_2019", true},   {"zwischentab_20190", true}, {"zwischentab_201", false},
        {"zwischentab_2019a", false}, {"zwischentab", false},      {"Zwischentab_2019", false},
    };
    for (auto const& [tabelle, alt] : faelle) {
        // A file for each case keeps the table of one case from deciding the next.
        std::string const name = Datei(std::string("f_") + tabelle + ".db");
        Fuehre(name, std::string("CREATE TABLE ") + tabelle + " (x);");
        Verbindungshalter w(OeffneDatei(name));
        DbMetadaten* metadaten = SpatialiteMetadaten::Erzeuge();
        Text kodierung;
        metadaten->Verbinde(w.v, kodierung);
        EXPECT_EQ(metadaten->getAltesFormat(), alt) << tabelle;
        EXPECT_EQ(metadaten->getZwischentabelleVorhanden(), std::string(tabelle) == "zwischentab") << tabelle;
        w->setDbMetadaten(nullptr);
        metadaten->Vernichte();
    }
}

TEST_F(SpatialiteMetadatenTest, TheServiceTablesAreFound)
{
    Fuehre(datei,
           "CREATE TABLE _kopfdaten_ (x); CREATE TABLE _vonnach_ (x); CREATE TABLE _fbliste_ (x);"
           "CREATE TABLE zwischentab (x); CREATE TABLE _warteschlange_ (x);");
    // This has to be set before connecting, because the connect acts on it. As _warteschlange_ is
    // already there, nothing is left to create; without that table the connect would try to make
    // it and throw, as the last test shows.
    m->setMitAuftragstabelle(true);
    Verbinde();
    EXPECT_TRUE(m->getKopfdatentabelleVorhanden());
    EXPECT_TRUE(m->getVonNachTabelleVorhanden());
    EXPECT_TRUE(m->getFblisteVorhanden());
    EXPECT_TRUE(m->getZwischentabelleVorhanden());
    EXPECT_FALSE(m->getAuftragstabelleAnlegen());
    EXPECT_FALSE(m->getAltesFormat());
}

TEST_F(SpatialiteMetadatenTest, TheFormatFlagOfTheTableOverridesTheTables)
{
    Fuehre(datei, "CREATE TABLE zwischentab_2019 (x);");
    // On its own zwischentab_2019 would make the format the older one; the row with "nein" wins
    // over it.
    Metadaten({{"altesformat", "nein"}});
    Verbinde();
    EXPECT_FALSE(m->getAltesFormat());
}

TEST_F(SpatialiteMetadatenTest, RowsOfTheMetadataTable)
{
    struct Fall {
        std::vector<std::pair<char const*, char const*>> zeilen;
        // Expected values after connecting. Where no row sets them they are 3, false and
        // windows-1252, so a case that expects these may mean either a default or a reading that
        // stopped early.
        int dimension;
        bool mitGuid;
        char const* kodierung;
        char const* meldung; // what stopped the reading, or null
    };
    // Rows after a stop serve as probes. With " 3" the dimension is 3 either way, and only the
    // encoding, still windows-1252 and not x, shows that the reading ended there. In the same way
    // "vielleicht" keeps the following dimension 2 from being taken. The NULL and empty encodings
    // do not count as a first value, so latin1 is no duplicate, whereas Version and version are
    // the same key and the second one ends the reading.
    Fall const faelle[] = {
        {{{"dimension", "2"}, {"kodierung", "utf-8"}}, 2, false, "utf-8", nullptr},
        // The second dimension stops the reading; what came before stays.
        {{{"dimension", "2"}, {"dimension", "3"}, {"kodierung", "x"}}, 2, false, "windows-1252", nullptr},
        {{{"dimension", " 3"}, {"kodierung", "x"}}, 3, false, "windows-1252", nullptr},
        {{{"mitguid", "Ja"}}, 3, true, "windows-1252", nullptr},
        {{{"mitguid", "TRUE"}}, 3, true, "windows-1252", nullptr},
        {{{"mitguid", "t"}}, 3, true, "windows-1252", nullptr},
        {{{"mitguid", "1"}}, 3, true, "windows-1252", nullptr},
        {{{"mitguid", "1"}, {"mitguid", "0"}}, 3, true, "windows-1252", nullptr},
        {{{"mitguid", "vielleicht"}, {"dimension", "2"}}, 3, false, "windows-1252", nullptr},
        // Keys in any case; empty and NULL values are skipped.
        {{{"DIMENSION", "2"}, {"kodierung", nullptr}, {"kodierung", ""}, {"kodierung", "latin1"}},
         2,
         false,
         "latin1",
         nullptr},
        {{{"Version", "VIAKAT-2.019"}, {"version", "VIAKAT-2.019"}, {"dimension", "2"}},
         3,
         false,
         "windows-1252",
         nullptr},
    };
    int i = 0;
    for (auto const& fall : faelle) {
        // The counter moves on here, so the number printed by a failing check is one higher than
        // the one in the file name: zeilen0.db is reported as 1.
        std::string const name = Datei("zeilen" + std::to_string(i++) + ".db");
        // Metadaten writes to the fixture's path, so that is turned to the file of this case
        // first.
        datei = name;
        Metadaten(fall.zeilen);
        Verbindungshalter w(OeffneDatei(name));
        DbMetadaten* metadaten = SpatialiteMetadaten::Erzeuge();
        Text kodierung;
        metadaten->Verbinde(w.v, kodierung);
        EXPECT_EQ(metadaten->getDimension(), fall.dimension) << i;
        EXPECT_EQ(metadaten->getMitGuid(), fall.mitGuid) << i;
        EXPECT_EQ(metadaten->getKodierung().AlsString(), fall.kodierung) << i;
        w->setDbMetadaten(nullptr);
        metadaten->Vernichte();
    }
}

TEST_F(SpatialiteMetadatenTest, FreeEntriesAreKeptButTheProfileNameIsNotTakenOver)
{
    Metadaten({{"profilname", "P"}, {"autor", "A"}, {"autor", "B"}});
    Verbinde();
    EXPECT_EQ(m->getProfilname().AlsString(), "");
    // A free key holds a list of values, so the second autor is added to the first and does not
    // stop the reading as a repeated dimension would.
    EXPECT_EQ(m->getFreieEintraege().at(Text("autor")).size(), 2u);
    EXPECT_EQ(m->getFreieEintraege().at(Text("profilname")).back().AlsString(), "P");
}

TEST_F(SpatialiteMetadatenTest, WrittenMetadataComesBackForEveryFlag)
{
    VerdilTest::Halter<Version> version(Version::Erzeuge(1, 7, 0));
    // The older layout is told by its tables.
    Fuehre(datei, "CREATE TABLE zwischentab_1007 (x);");
    // Connecting comes before the setters: Schreibe needs the connection, and the reading done
    // here cannot then overwrite the values set below.
    Verbinde();
    m->setViakatVersion(version.get());
    m->setKodierung(Text("utf-8"));
    m->setDimension(2);
    m->setAltesFormat(true);
    m->setMitGuid(true);
    m->setProfilname(Text("Testprofil"));
    // The quote and the semicolon check that the value reaches the table as plain data; if it were
    // pasted into the statement unescaped, it would end the literal early.
    m->FuegeEintragHinzu(Text("autor"), Text("O'Neil; DROP TABLE metadaten; --"));
    ASSERT_TRUE(m->Schreibe(Text()));
    // The five fixed keys come first, followed by the free entries, among them the profile name.
    // Flags are written as ja or nein, and the second part of the version is padded to three
    // digits, so 1, 7 becomes 1.007.
    EXPECT_EQ(Metadatenzeilen(),
              (std::vector<std::vector<std::string>>{
                  {"altesformat", "ja"},
                  {"dimension", "2"},
                  {"kodierung", "utf-8"},
                  {"mitguid", "ja"},
                  {"version", "VIAKAT-1.007"},
                  {"autor", "O'Neil; DROP TABLE metadaten; --"},
                  {"profilname", "Testprofil"},
              }));

    Verbindungshalter w(OeffneDatei(datei));
    // A second object on a second connection has nothing of m in memory, so all it reports must
    // come from the file.
    DbMetadaten* gelesen = SpatialiteMetadaten::Erzeuge();
    Text kodierung;
    EXPECT_TRUE(gelesen->Verbinde(w.v, kodierung));
    EXPECT_EQ(gelesen->getVersionsText().AlsString(), "VIAKAT-1.007");
    EXPECT_EQ(gelesen->getKodierung().AlsString(), "utf-8");
    EXPECT_EQ(gelesen->getDimension(), 2);
    EXPECT_TRUE(gelesen->getAltesFormat());
    EXPECT_TRUE(gelesen->getMitGuid());
    EXPECT_EQ(gelesen->getFreieEintraege().at(Text("autor")).back().AlsString(),
              "O'Neil; DROP TABLE metadaten; --");

    // A cleared flag comes back cleared; the layout stays as the tables say.
    gelesen->setAltesFormat(false);
    gelesen->setMitGuid(false);
    ASSERT_TRUE(gelesen->Schreibe(Text()));
    // Index 0 and, below, index 3 rely on the fixed order of the written rows. The flag was set to
    // false, but zwischentab_1007 is still in the database and decides the layout.
    EXPECT_EQ(Metadatenzeilen()[0], (std::vector<std::string>{"altesformat", "ja"}));
    EXPECT_EQ(Metadatenzeilen()[3], (std::vector<std::string>{"mitguid", "nein"}));
    w->setDbMetadaten(nullptr);
    gelesen->Vernichte();
}

TEST_F(SpatialiteMetadatenTest, WritingTwiceUnderAProfileReplacesItsName)
{
    Verbinde();
    m->setProfilname(Text("P"));
    ASSERT_TRUE(m->Schreibe(Text()));
    // The first repeat checks that the same name is not added again, the next write that Q takes
    // the place of P. Other free keys may hold several values; this one must stay single.
    ASSERT_TRUE(m->Schreibe(Text()));
    m->setProfilname(Text("Q"));
    ASSERT_TRUE(m->Schreibe(Text()));
    auto const zeilen = Metadatenzeilen();
    EXPECT_EQ(std::count(zeilen.begin(), zeilen.end(), std::vector<std::string>{"profilname", "Q"}), 1);
    EXPECT_EQ(std::count_if(zeilen.begin(), zeilen.end(), [](auto const& z) { return z[0] == "profilname"; }),
              1);
}

TEST_F(SpatialiteMetadatenTest, AnotherConnectionReadsEveryRowAgain)
{
    Metadaten({{"autor", "A"}, {"dimension", "2"}, {"quelle", "Q"}});
    Verbinde();
    Verbindungshalter w(OeffneDatei(datei));
    Text kodierung;
    // What the first reading left must be cleared before the second. Otherwise dimension would
    // count as a duplicate and stop the reading, and quelle, which stands after it, would be
    // missing.
    m->Verbinde(w.v, kodierung);
    EXPECT_EQ(m->getFreieEintraege().size(), 2u);
    EXPECT_EQ(m->getFreieEintraege().at(Text("quelle")).back().AlsString(), "Q");
    EXPECT_EQ(m->getDimension(), 2);
    w->setDbMetadaten(nullptr);
}

TEST_F(SpatialiteMetadatenTest, AFailedWritingKeepsTheEarlierRows)
{
    Verbinde();
    ASSERT_TRUE(m->Schreibe(Text()));
    auto const vorher = Metadatenzeilen();
    // The trigger refuses only the autor row, which is written after the fixed keys. The write
    // therefore fails partway, and the comparison with the earlier rows shows that the part
    // already done was undone too.
    Fuehre(datei,
           "CREATE TRIGGER nein BEFORE INSERT ON metadaten WHEN NEW.KEY = 'autor' "
           "BEGIN SELECT RAISE(ABORT, 'verboten'); END;");
    m->FuegeEintragHinzu(Text("autor"), Text("A"));
    // A try block is used instead of EXPECT_THROW because the message and the code of the
    // exception are checked as well.
    try {
        m->Schreibe(Text());
        ADD_FAILURE() << "no exception";
    } catch (FehlerSchreiben const& e) {
        EXPECT_EQ(e.GibMeldungstext().AlsString(), "Fehler beim Befüllen der Metadaten-Tabelle");
        EXPECT_EQ(e.GibCode(), at_FehlerInit);
    }
    EXPECT_EQ(Metadatenzeilen(), vorher);
    // The connection is not left inside the write.
    EXPECT_EQ(v->DatenAendern(Text("CREATE TABLE danach (x);")), 0);
    EXPECT_EQ(v->getTransaktion(), nullptr);
}

TEST_F(SpatialiteMetadatenTest, WithoutAConnectionNothingIsWritten)
{
    // SetUp opens a connection but does not give it to m. Both calls answer with false and do not
    // throw.
    EXPECT_FALSE(m->Schreibe(Text()));
    Text kodierung;
    EXPECT_FALSE(m->Verbinde(nullptr, kodierung));
}

TEST_F(SpatialiteMetadatenTest, ADatabaseWithOnlySpatialitesOwnTablesListsNone)
{
    // Only the connection is set here. A full connect would create the metadata table, and the
    // list would no longer be empty.
    m->setVerbindung(v.v);
    m->LiesTabellennamen(Text());
    EXPECT_EQ(m->getTabellennamen().size(), 0u);
    EXPECT_FALSE(m->ExistiertTabelle(Text("spatial_ref_sys"), Text()));
    // Some entries match as whole names, others as a beginning, such as views_ with any ending.
    // KNN and knn2 belong to the system, KNN3 does not. Letter case counts for views_: views_a is
    // a system table, Views_a an ordinary one.
    std::pair<char const*, bool> const namen[] = {
        {"SPATIAL_REF_SYS", true},
        {"spatial_ref_sys_aux", true},
        {"spatialindex", true},
        {"ElementaryGeometries", true},
        {"data_licenses", true},
        {"KNN", true},
        {"knn2", true},
        {"sqlite_sequence", true},
        {"sql_statements_log", true},
        {"geometry_columns_auth", true},
        {"views_a", true},
        {"virts_b", true},
        {"spatialite_history", true},
        {"Views_a", false},
        {"Strasse", false},
        {"KNN3", false},
    };
    for (auto const& [name, system] : namen)
        EXPECT_EQ(SpatialiteMetadaten::IstSystemtabelle(Text(name)), system) << name;
}

// SQLite's table names do not depend on letter case, and the catalogue's
// lower-cased names must find the tables named as the catalogue writes them.
TEST_F(SpatialiteMetadatenTest, TablesAreFoundWithoutRegardToLetterCase)
{
    // Metadaten has only a column x here, so the test sets the connection without a full connect,
    // which would go on to read KEY and VALUE. Views_a passes the filter for system tables because
    // of its capital letter.
    Fuehre(datei, "CREATE TABLE Metadaten (x); CREATE TABLE Views_a (x);");
    m->setVerbindung(v.v);
    EXPECT_TRUE(m->ExistiertTabelle(Text("metadaten"), Text()));
    EXPECT_TRUE(m->ExistiertTabelle(Text("Metadaten"), Text()));
    EXPECT_TRUE(m->ExistiertTabelle(Text("VIEWS_A"), Text()));
    // The whole name has to match; the beginning of Views_a is not enough.
    EXPECT_FALSE(m->ExistiertTabelle(Text("Views"), Text()));
}

TEST_F(SpatialiteMetadatenTest, TheTablesOfADatabaseMapToTheirObjectTypes)
{
    Fuehre(datei,
           "CREATE TABLE _kopfdaten_ (x); CREATE TABLE zwischentab_2019 (x); CREATE TABLE Strasse_2019 (x);"
           "CREATE TABLE Strasse_201 (x); CREATE TABLE Strasse (x); CREATE TABLE Unbekannt_2019 (x);");
    Verbinde();
    // In this map a null value marks a service table without an object type, while a missing key
    // means that the table was not recognised. Strasse_201 has too short a suffix, Strasse has
    // none, and Unbekannt_2019 has a valid one but no type of that name.
    auto const mitSuffix = m->gibTabellen(Text(), true);
    // at() throws for a missing key, so the check covers both that the table is listed and that it
    // has no type.
    EXPECT_EQ(mitSuffix.at(Text("_kopfdaten_")), nullptr);
    EXPECT_EQ(mitSuffix.at(Text("metadaten")), nullptr);
    EXPECT_EQ(mitSuffix.at(Text("zwischentab_2019")), nullptr);
    ASSERT_NE(mitSuffix.at(Text("Strasse_2019")), nullptr);
    EXPECT_EQ(mitSuffix.at(Text("Strasse_2019"))->GibName().AlsString(), "Strasse");
    EXPECT_EQ(mitSuffix.count(Text("Strasse_201")), 0u);
    EXPECT_EQ(mitSuffix.count(Text("Strasse")), 0u);
    EXPECT_EQ(mitSuffix.count(Text("Unbekannt_2019")), 0u);

    // Without suffix the metadata's own version decides, and none means no type.
    EXPECT_EQ(m->gibTabellen(Text(), false).count(Text("Strasse")), 0u);
    VerdilTest::Halter<Version> version(Version::Erzeuge(2, 19, 0));
    m->setViakatVersion(version.get());
    auto const ohneSuffix = m->gibTabellen(Text(), false);
    ASSERT_EQ(ohneSuffix.count(Text("Strasse")), 1u);
    EXPECT_NE(ohneSuffix.at(Text("Strasse")), nullptr);
    m->setViakatVersion(nullptr);
}

TEST_F(SpatialiteMetadatenTest, TheVersionsOfTheOlderLayoutAreListed)
{
    // The four characters after the underscore are read as one digit, a point and three digits:
    // 2019 gives 2.019 and 1007 gives 1.007. The suffix abcd has the right length but is no
    // version and is reported, while abc is passed over silently. In zwischentabXyyyy an X stands
    // where the underscore belongs, which would slip through if the underscore acted as a LIKE
    // wildcard.
    Fuehre(datei,
           "CREATE TABLE zwischentab_2019 (x); CREATE TABLE zwischentab_1007 (x);"
           "CREATE TABLE zwischentab_abcd (x); CREATE TABLE zwischentab_abc (x); CREATE TABLE "
           "zwischentabXyyyy (x);");
    Verbinde();
    // Messages from the connect are dropped so that the checks below see only those of
    // gibVersionen.
    hoerer->meldungen.clear();
    DbMetadaten::Versionen versionen = m->gibVersionen(Text("zwischentab"), Text());
    std::vector<std::string> texte;
    for (Version const* version : versionen) {
        texte.push_back(version->GibText(false).AlsString());
        // The caller owns the listed versions, so each is destroyed once its text has been copied.
        version->Vernichte();
    }
    std::sort(texte.begin(), texte.end());
    EXPECT_EQ(texte, (std::vector<std::string>{"1.007", "2.019"}));
    EXPECT_TRUE(Gemeldet("Version abcd ist nicht gültig."));
    // The space at the end matters: without it the text would also match the message about abcd.
    EXPECT_FALSE(Gemeldet("Version abc "));
    EXPECT_FALSE(Gemeldet("yyyy"));
}

TEST_F(SpatialiteMetadatenTest, TheObjectTypesOfAVersionAreListedFromTheirTables)
{
    Fuehre(datei,
           "CREATE TABLE zwischentab_2019 (x); CREATE TABLE Strasse_2019 (x); CREATE TABLE Strasse_1007 (x);"
           "CREATE TABLE Strassenklasse_2019 (x); CREATE TABLE Unbekannt_2019 (x);");
    Verbinde();
    // Without a version there is no suffix to look for, and the result is empty rather than an
    // error.
    EXPECT_TRUE(m->gibObjektarten(nullptr, Text("zwischentab"), true, Text()).empty());
    VerdilTest::Halter<Version> version(Version::Erzeuge(2, 19, 0));
    hoerer->meldungen.clear();
    // The keys are table names without their suffix. Strasse_1007 belongs to another version and
    // Unbekannt has no type, which leaves zwischentab, Strasse and Strassenklasse.
    auto const arten = m->gibObjektarten(version.get(), Text("zwischentab"), true, Text());
    EXPECT_EQ(arten.at(Text("zwischentab")), nullptr);
    ASSERT_NE(arten.at(Text("Strasse")), nullptr);
    EXPECT_EQ(arten.at(Text("Strasse"))->GibVersion()->GibText(false).AlsString(), "2.019");
    EXPECT_EQ(arten.count(Text("Strassenklasse")), 1u);
    EXPECT_EQ(arten.size(), 3u);
    EXPECT_TRUE(Gemeldet("Objektart Unbekannt ist ungültig."));
    // With false as the third argument Strassenklasse is left out, while an ordinary type such as
    // Strasse stays.
    auto const ohneSchluessel = m->gibObjektarten(version.get(), Text("zwischentab"), false, Text());
    EXPECT_EQ(ohneSchluessel.count(Text("Strassenklasse")), 0u);
    EXPECT_EQ(ohneSchluessel.count(Text("Strasse")), 1u);
}

TEST_F(SpatialiteMetadatenTest, TheSequenceTableIsFoundOnceItExists)
{
    Verbinde();
    EXPECT_FALSE(m->SucheOidSequenz());
    EXPECT_FALSE(m->getOidSequenzVorhanden());
    ASSERT_EQ(v->DatenAendern(m->ErzeugeSequenzdefinition(Text("UTF8"))), 0);
    // The flag is true here without another call of SucheOidSequenz.
    EXPECT_TRUE(m->getOidSequenzVorhanden());
    // The upper limit is 2^63 - 1, the largest integer SQLite can store. Zeilen returns it as
    // text, so no digit is lost.
    EXPECT_EQ(Zeilen(datei, "SELECT value, maxvalue FROM _oidgen_"),
              (std::vector<std::vector<std::string>>{{"1", "9223372036854775807"}}));
}

TEST_F(SpatialiteMetadatenTest, EndingAUseWritesTheTableAndForgetsTheDatabase)
{
    Verbinde();
    m->setDimension(2);
    m->setProfilname(Text("P"));
    m->setDbSchema(Text());
    // The writing has to come before the reset: the file receives dimension 2, while the object is
    // back at 3 afterwards. The profile name survives the reset, the free entries do not.
    m->Abschliessen(Text());
    EXPECT_EQ(m->getVerbindung(), nullptr);
    EXPECT_EQ(m->getDimension(), 3);
    // The reset sets this flag to true, although a connect to a table without a mitguid row leaves
    // it false.
    EXPECT_TRUE(m->getMitGuid());
    EXPECT_TRUE(m->getMetadatenLesen());
    EXPECT_TRUE(m->getFreieEintraege().empty());
    EXPECT_EQ(m->getProfilname().AlsString(), "P");
    auto const zeilen = Metadatenzeilen();
    EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), std::vector<std::string>{"dimension", "2"}),
              zeilen.end());
    v->setDbMetadaten(nullptr);
}

TEST_F(SpatialiteMetadatenTest, SQLiteHasNoDatabaseSchemas)
{
    EXPECT_EQ(m->LiesSchemanamen(Text()).size(), 0u);
    // With no schema named there is nothing to create, which counts as success. A named one cannot
    // be made in SQLite and gives false with a message, not an exception.
    EXPECT_TRUE(m->ErzeugeSchemaDefinition(v.v, Text()));
    m->setDbSchema(Text("netz"));
    EXPECT_FALSE(m->ErzeugeSchemaDefinition(v.v, Text()));
    EXPECT_TRUE(Gemeldet("Fehler bei Erzeugung des Datenbankschemas netz"));
    // A connection's schema reaches the metadata, and the refusal of a bad one
    // comes before anything is touched.
    v->setSchema(Text("x;y"));
    Text kodierung;
    EXPECT_THROW(m->Verbinde(v.v, kodierung), NurLesen);
    v->setSchema(Text());
}

TEST_F(SpatialiteMetadatenTest, TheJobTableOfTheServerDialectCannotBeMadeInSQLite)
{
    // The job table is missing in this file, so the connect tries to create it and SQLite rejects
    // the statement.
    m->setMitAuftragstabelle(true);
    try {
        Verbinde();
        ADD_FAILURE() << "no exception";
    } catch (FehlerSchreiben const& e) {
        EXPECT_EQ(e.GibMeldungstext().AlsString(), "Fehler beim Erzeugen der Auftrags-Tabelle");
        EXPECT_EQ(e.GibCode(), at_FehlerInit);
    }
    // The metadata table was made before, and the job table is tried again.
    EXPECT_FALSE(m->getMetadatentabelleAnlegen());
    EXPECT_TRUE(m->getAuftragstabelleAnlegen());
    // The metadata table is still in the file, so the failure of the later step did not undo the
    // earlier one.
    EXPECT_TRUE(m->ExistiertTabelle(Text("metadaten"), Text()));
}
