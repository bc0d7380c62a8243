// A whole transfer through the writer converter: what it does without a
// dataset or with an undetermined version, the order of the tables it creates,
// overwriting, follow-up scripts, a cancel while indexes are made, tables
// first and data later, and what stays of the database before it when the
// transfer fails, when the disk is full and when the writing process dies.

#include "Abbruchsignal.h"
#include "AnyType.h"
#include "Ausnahmen.h"
#include "Profil.h"
#include "Umgebung.h"
#include "sql/SchreibProbe.h"
#include "support/Dateigroessengrenze.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>

using namespace SchreibTest;
using SpeicherTest::Zeilen;

namespace {

using Ergebniszeilen = std::vector<std::vector<std::string>>;

std::string Inhalt(std::string const& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
}

// Answers true from its n-th question on; the test may look at each question.
class Abbruchzaehler : public Abbruchsignal {
public:
    explicit Abbruchzaehler(unsigned long ab) : ab(ab) {}
    bool Empfange() override
    {
        ++fragen;
        if (beiFrage)
            beiFrage(fragen);
        return fragen >= ab;
    }
    unsigned long ab;
    unsigned long fragen = 0;
    std::function<void(unsigned long)> beiFrage;
};

class UebertragungTest : public SpeicherTest::SpeicherTestbasis {
protected:
    void SetUp() override
    {
        SpeicherTestbasis::SetUp();
        version.reset(Version::Erzeuge(2, 19, 0));
    }
    Datenbestand* Netz() { return LadeXml(Dokumentpfad("netz-2019.xml")); }
    // A dataset of many value objects, the one at the index (when there is one)
    // naming a key-table entry that no table holds.
    Datenbestand* Viele(unsigned int anzahl, unsigned int fehlerhaft = ~0u)
    {
        Datenbestand* bestand = Datenbestand::Erzeuge(version.get());
        Objektart const* art = Objektart::Gib(Text("Wertetest"), version.get());
        fremd.reset(Datenbestand::Erzeuge(version.get()));
        Fachobjekt* eintrag = fremd->FuegeHinzu(Objektart::Gib(Text("Testtabelle_Ganz"), version.get()));
        Halter<AnyType> kennung(AnyType::Erzeuge<int>(4711));
        eintrag->Setze(Text("Kennung"), kennung.get());
        std::string const fuellung(200, 'x');
        for (unsigned int i = 0; i < anzahl; ++i) {
            Fachobjekt* o = bestand->FuegeHinzu(art);
            Halter<AnyType> pflicht(AnyType::Erzeuge<Text>(Text((fuellung + std::to_string(i)).c_str())));
            o->Setze(Text("Pflicht"), pflicht.get());
            Halter<AnyType> kard(AnyType::Erzeuge<int>(static_cast<int>(i), true));
            kard->FuegeHinzu<int>(1);
            o->Setze(Text("Kard"), kard.get());
            if (i == fehlerhaft) {
                Halter<AnyType> verweis(AnyType::Erzeuge<Fachobjekt*>(eintrag, false));
                o->Setze(Text("Tabelle"), verweis.get());
            }
        }
        return bestand;
    }
    // Writes the dataset into the database at the path through a writer on a
    // connection of the test's own; a control file's text goes to the
    // connection's metadata first, a statement to the connection.
    void SchreibeIn(std::string const& db, Datenbestand* bestand, std::string const& steuer = "",
                    Abbruchsignal* abbruch = nullptr, std::string const& vorher = "")
    {
        Schreibverbindung v(SpeicherTest::OeffneDatei(db));
        if (!steuer.empty()) {
            ASSERT_TRUE(v->getDbMetadaten(true)->LiesSteuerdatei(
                Text(ordner.Schreibe("steuer.cfg", steuer).c_str())));
        }
        if (!vorher.empty()) {
            ASSERT_EQ(v->DatenAendern(Text(vorher.c_str())), 0);
        }
        Halter<SpatialiteAusgabeKonverter> schreiber(SpatialiteAusgabeKonverter::Erzeuge(v.v));
        schreiber->SetzeAbbruchsignal(abbruch);
        schreiber->Entlade(bestand);
    }

    Halter<Version> version;
    Halter<Datenbestand> fremd;
};

} // namespace

// Without a dataset nothing is written and nothing is said; the target does
// not come to be, and the writer's new file goes with it.
TEST_F(UebertragungTest, NoDatasetWritesNothing)
{
    std::string const db = Datei("leer.db");
    {
        Halter<SpatialiteAusgabeKonverter> schreiber(
            SpatialiteAusgabeKonverter::Erzeuge(Text(db.c_str()), true));
        std::size_t const vorher = hoerer->meldungen.size();
        schreiber->Entlade(nullptr);
        EXPECT_EQ(hoerer->meldungen.size(), vorher);
    }
    EXPECT_TRUE(Dateien().empty());
}

// A dataset of a version outside the table is not written: one warning, and
// no database takes the target's place.
TEST_F(UebertragungTest, AnUndeterminedVersionIsRefused)
{
    Halter<Version> unbekannt(Version::Erzeuge(9, 99, 0));
    ASSERT_EQ(unbekannt->GibText(false).AlsString(), "?.???");
    Halter<Datenbestand> bestand(Datenbestand::Erzeuge(unbekannt.get()));
    std::string const db = Datei("unbestimmt.db");
    Speichere(bestand.get(), db);
    EXPECT_EQ(AnzahlGemeldet("unbestimmt"), 1u);
    EXPECT_TRUE(Dateien().empty());
}

// Every table is created after the tables its foreign keys name, key tables
// before the object-type tables that refer to them.
TEST_F(UebertragungTest, KeyTablesAreCreatedBeforeTheirReferrers)
{
    Halter<Datenbestand> bestand(Netz());
    std::string const db = Datei("netz.db");
    Speichere(bestand.get(), db);
    std::vector<std::string> const tabellen = SpeicherTest::AlleTabellen(db);
    auto const stelle = [&](std::string const& name) {
        for (std::size_t i = 0; i < tabellen.size(); ++i)
            if (strcasecmp(tabellen[i].c_str(), name.c_str()) == 0)
                return static_cast<long>(i);
        return -1L;
    };
    EXPECT_LT(stelle("Strassenklasse"), stelle("Strasse"));
    std::size_t verweise = 0;
    for (std::string const& tabelle : tabellen) {
        for (auto const& fk :
             Zeilen(db, "SELECT \"table\" FROM pragma_foreign_key_list('" + tabelle + "')")) {
            ++verweise;
            ASSERT_GE(stelle(fk[0]), 0) << tabelle << " -> " << fk[0];
            if (strcasecmp(fk[0].c_str(), tabelle.c_str()) != 0) {
                EXPECT_LT(stelle(fk[0]), stelle(tabelle)) << tabelle << " -> " << fk[0];
            }
        }
    }
    EXPECT_GT(verweise, 3u);
}

// Overwriting drops and re-creates the tables: each geometry column is
// registered once and takes geometry again, and the rows are those of the
// second write only.
TEST_F(UebertragungTest, OverwritingRegistersGeometryAnew)
{
    Halter<Datenbestand> bestand(Netz());
    std::string const db = Datei("netz.db");
    Speichere(bestand.get(), db);
    std::string const geometrie = "SELECT f_table_name, f_geometry_column, geometry_type, srid "
                                  "FROM geometry_columns ORDER BY 1, 2";
    Ergebniszeilen const registriert = Zeilen(db, geometrie);
    ASSERT_FALSE(registriert.empty());
    Ergebniszeilen const strassen = Zeilen(db, "SELECT count(*), count(GeoLinie) FROM Strasse");
    SchreibeIn(db, bestand.get(), "overwrite=ja\n");
    EXPECT_FALSE(Gemeldet("fehlgeschlagen"));
    EXPECT_EQ(Zeilen(db, geometrie), registriert);
    EXPECT_EQ(Zeilen(db, "SELECT count(*), count(GeoLinie) FROM Strasse"), strassen);
    // The registration holds: a geometry of another type is refused.
    EXPECT_EQ(Abfrage(db, "SELECT count(*) FROM Strasse WHERE IsValid(GeoLinie)"),
              (Ergebniszeilen{{strassen[0][1]}}));
    std::vector<std::string> const vorher = Abzug(bestand.get());
    Halter<Datenbestand> zurueck(LadeDatenbank(db));
    std::vector<std::string> const gelesen = Abzug(zurueck.get());
    EXPECT_EQ(gelesen, vorher) << Unterschiede(vorher, gelesen);
}

// Writing the same dataset again with overwriting off (it is on unless the
// control file says otherwise) and without identification by GUID adds its
// objects under new numbers beside the stored ones; the key-table entries are
// found and not written again.
TEST_F(UebertragungTest, WritingAgainWithoutOverwritingAddsTheObjects)
{
    Halter<Datenbestand> bestand(Netz());
    std::string const db = Datei("netz.db");
    Speichere(bestand.get(), db);
    std::string const zaehlung = "SELECT (SELECT count(*) FROM Strasse), (SELECT count(*) FROM zwischentab), "
                                 "(SELECT count(*) FROM Strassenklasse)";
    EXPECT_EQ(Zeilen(db, zaehlung), (Ergebniszeilen{{"1", "14", "5"}}));
    SchreibeIn(db, bestand.get(), "overwrite=nein\n");
    EXPECT_FALSE(Gemeldet("fehlgeschlagen"));
    EXPECT_EQ(Zeilen(db, zaehlung), (Ergebniszeilen{{"2", "28", "5"}}));
}

// The control file's scripts run after the data are committed, each in a
// transaction of its own; the first that fails (here on its second
// statement) is reported and stops them, and takes neither the data nor the
// scripts before it: through a writer on a connection of the host's and
// through the writer of a file name, whose new database takes the target's
// place all the same.
TEST_F(UebertragungTest, AFollowUpScriptThatFailsOnItsSecondStatementKeepsTheData)
{
    Halter<Datenbestand> bestand(Netz());
    std::string const eins = ordner.Schreibe("eins.sql", "INSERT INTO metadaten VALUES ('skript', '1');\n");
    std::string const zwei = ordner.Schreibe("zwei.sql",
                                             "INSERT INTO metadaten VALUES ('skript', '2');\n"
                                             "INSERT INTO gibt_es_nicht VALUES (1);\n");
    std::string const drei = ordner.Schreibe("drei.sql", "INSERT INTO metadaten VALUES ('skript', '3');\n");
    std::string const steuer = "sqlscript=" + eins + "\nsqlscript=" + zwei + "\nsqlscript=" + drei + "\n";
    std::string const skripte = "SELECT VALUE FROM metadaten WHERE KEY='skript' ORDER BY rowid";
    std::vector<std::string> const vorher = Abzug(bestand.get());
    auto const pruefe = [&](std::string const& db) {
        EXPECT_TRUE(Gemeldet("Führe 3 nachgelagerte Skripte aus "));
        EXPECT_EQ(AnzahlGemeldet("Fehler bei Ausführung des nachgelagerten Skriptes mit der laufenden Nummer 2"),
                  1u);
        EXPECT_TRUE(Gemeldet("gibt_es_nicht"));
        EXPECT_FALSE(Gemeldet("fehlgeschlagen, die Datenbank bleibt unver")) << Meldungen();
        EXPECT_EQ(Zeilen(db, skripte), (Ergebniszeilen{{"1"}}));
        Halter<Datenbestand> zurueck(LadeDatenbank(db));
        ASSERT_NE(zurueck.get(), nullptr);
        std::vector<std::string> const gelesen = Abzug(zurueck.get());
        EXPECT_EQ(gelesen, vorher) << Unterschiede(vorher, gelesen);
    };

    std::string const db = Datei("netz.db");
    hoerer->meldungen.clear();
    SchreibeIn(db, bestand.get(), steuer);
    pruefe(db);

    std::string const ziel = Datei("ziel.db");
    hoerer->meldungen.clear();
    {
        Halter<SpatialiteAusgabeKonverter> schreiber(SpatialiteAusgabeKonverter::Erzeuge(Text(ziel.c_str()), true));
        ASSERT_TRUE(schreiber->GibVerbindung()->getDbMetadaten(true)->LiesSteuerdatei(
            Text(ordner.Schreibe("steuer.cfg", steuer).c_str())));
        schreiber->Entlade(bestand.get());
    }
    pruefe(ziel);

    // Scripts that succeed leave their rows, in their order.
    SchreibeIn(db, bestand.get(), "sqlscript=" + eins + "\nsqlscript=" + drei + "\n");
    EXPECT_EQ(Zeilen(db, skripte), (Ergebniszeilen{{"1"}, {"1"}, {"3"}}));
}

// A cancel while the held-back indexes are made stops them: the data stand
// without the indexes not yet made, no script runs, and the cancel is
// reported.
TEST_F(UebertragungTest, ACancelWhileIndexesAreMade)
{
    Halter<Datenbestand> bestand(Netz());
    std::string const ganz = Datei("ganz.db"), abgebrochen = Datei("abgebrochen.db");
    std::string const skript = ordner.Schreibe("s.sql", "INSERT INTO metadaten VALUES ('skript', '1');\n");
    std::string const steuer = "overwrite=ja\nsqlscript=" + skript + "\n";
    Speichere(bestand.get(), ganz);
    SchreibeIn(ganz, bestand.get(), steuer);
    // The indexes held back are those of the relation table.
    std::string const indizes =
        "SELECT count(*) FROM sqlite_master WHERE type='index' AND tbl_name='zwischentab' "
        "AND sql IS NOT NULL";
    long const alle = std::stol(Zeilen(ganz, indizes)[0][0]);
    ASSERT_GT(alle, 2);

    Speichere(bestand.get(), abgebrochen);
    // The first question after the indexes began is answered with a cancel.
    Abbruchzaehler abbruch(~0ul);
    std::size_t beginn = 0;
    abbruch.beiFrage = [&](unsigned long frage) {
        if (beginn == 0 && Gemeldet("Erzeuge Indizes..."))
            beginn = frage;
        if (beginn != 0 && frage == beginn)
            abbruch.ab = frage;
    };
    hoerer->meldungen.clear();
    SchreibeIn(abgebrochen, bestand.get(), steuer, &abbruch);
    ASSERT_NE(beginn, 0u);
    EXPECT_TRUE(Gemeldet("abgebrochen"));
    EXPECT_FALSE(Gemeldet("fehlgeschlagen"));
    EXPECT_FALSE(Gemeldet("nachgelagerte Skripte"));
    long const gemacht = std::stol(Zeilen(abgebrochen, indizes)[0][0]);
    EXPECT_EQ(gemacht, 0);
    EXPECT_TRUE(Zeilen(abgebrochen, "SELECT * FROM metadaten WHERE KEY='skript'").empty());
    EXPECT_EQ(Zeilen(abgebrochen, "SELECT count(*) FROM Strasse"),
              Zeilen(ganz, "SELECT count(*) FROM Strasse"));
}

// One writer creates a profile's tables and then stores a dataset: the second
// write goes into the database of the first, and both stand.
TEST_F(UebertragungTest, TablesFirstThenDataOnOneWriter)
{
    Halter<Datenbestand> bestand(Netz());
    Halter<Profil> profil(Profil::GibStandardprofil(version.get()));
    ASSERT_NE(profil.get(), nullptr);
    std::string const db = Datei("zweimal.db");
    {
        Halter<SpatialiteAusgabeKonverter> schreiber(
            SpatialiteAusgabeKonverter::Erzeuge(Text(db.c_str()), true));
        schreiber->SchreibeTabellen(profil.get());
        EXPECT_TRUE(std::filesystem::exists(db));
        EXPECT_EQ(Zeilen(db, "SELECT count(*) FROM Strasse"), (Ergebniszeilen{{"0"}}));
        schreiber->Entlade(bestand.get());
    }
    EXPECT_FALSE(Gemeldet("fehlgeschlagen")) << Meldungen();
    EXPECT_EQ(Dateien(), (std::vector<std::string>{"zweimal.db"}));
    std::vector<std::string> const vorher = Abzug(bestand.get());
    Halter<Datenbestand> zurueck(LadeDatenbank(db));
    std::vector<std::string> const gelesen = Abzug(zurueck.get());
    EXPECT_EQ(gelesen, vorher) << Unterschiede(vorher, gelesen);
}

// A transfer that fails half-way, after many rows went to the file, leaves
// the database byte for byte as it was: written into in place, and replaced
// by a new file.
TEST_F(UebertragungTest, AFailureHalfWayLeavesThePreviousDatabase)
{
    Halter<Datenbestand> netz(Netz());
    std::string const db = Datei("netz.db");
    Speichere(netz.get(), db);
    std::string const vorher = Inhalt(db);
    Halter<Datenbestand> viele(Viele(3000, 2000));
    hoerer->meldungen.clear();
    // A small cache writes the transaction's pages into the file before its end.
    SchreibeIn(db, viele.get(), "", nullptr, "PRAGMA cache_size=4;");
    EXPECT_TRUE(Gemeldet("Ausnahme bei Übertragung: Schlüsseltabelleneintrag fehlt."));
    EXPECT_TRUE(Gemeldet("Die Datenübertragung ist fehlgeschlagen, die Datenbank bleibt unverändert."));
    EXPECT_TRUE(Inhalt(db) == vorher) << "the file changed";

    Speichere(viele.get(), db);
    EXPECT_TRUE(Inhalt(db) == vorher) << "the file changed";
    EXPECT_EQ(Dateien(), (std::vector<std::string>{"netz.db"}));
    std::vector<std::string> const alt = Abzug(netz.get());
    Halter<Datenbestand> zurueck(LadeDatenbank(db));
    std::vector<std::string> const gelesen = Abzug(zurueck.get());
    EXPECT_EQ(gelesen, alt) << Unterschiede(alt, gelesen);
}

// Bad input: a key-table entry without its key, which no row can hold, fails
// the transfer and leaves the database as it was; a dataset of another
// version goes into tables of its own beside the stored ones (overwriting
// off), and no earlier row is lost.
TEST_F(UebertragungTest, BadInputFailsTheTransferAndKeepsTheDatabase)
{
    Halter<Datenbestand> netz(Netz());
    std::string const db = Datei("netz.db");
    Speichere(netz.get(), db);
    std::string const vorher = Inhalt(db);

    Halter<Datenbestand> ohneKennung(Viele(10));
    ohneKennung->FuegeHinzu(Objektart::Gib(Text("Testtabelle_Ganz"), version.get()));
    hoerer->meldungen.clear();
    SchreibeIn(db, ohneKennung.get());
    EXPECT_TRUE(Gemeldet("Ausnahme bei Übertragung: Objektart Testtabelle_Ganz: fehlende Kennung."));
    EXPECT_TRUE(Gemeldet("Fehler bei Übertragung des Fachobjekts Testtabelle_Ganz:"));
    EXPECT_TRUE(Gemeldet("Die Datenübertragung ist fehlgeschlagen, die Datenbank bleibt unverändert."));
    EXPECT_TRUE(Inhalt(db) == vorher) << "the file changed";

    Halter<Datenbestand> anderer(LadeXml(Dokumentpfad("netz-1015.xml")));
    ASSERT_NE(anderer.get(), nullptr);
    std::string const zaehlung = "SELECT (SELECT count(*) FROM Strasse), (SELECT count(*) FROM Abschnitt), "
                                 "(SELECT count(*) FROM zwischentab WHERE SOURCE = 'strasse')";
    Ergebniszeilen const alt = Zeilen(db, zaehlung);
    hoerer->meldungen.clear();
    SchreibeIn(db, anderer.get(), "overwrite=nein\n");
    EXPECT_FALSE(Gemeldet("fehlgeschlagen"));
    EXPECT_EQ(Zeilen(db, zaehlung), alt);
    EXPECT_EQ(Zeilen(db, "SELECT count(*) FROM Flurstueck"), (Ergebniszeilen{{"1"}}));
}

// A full disk fails the write: in place the transfer is rolled back (SQLite
// may leave its journal for the next opening of the database to play back,
// which gives the file its old bytes), and a new database never takes the
// target's place.
TEST_F(UebertragungTest, AFullDiskLeavesThePreviousDatabase)
{
    Halter<Datenbestand> netz(Netz());
    std::string const db = Datei("netz.db");
    Speichere(netz.get(), db);
    std::string const vorher = Inhalt(db);
    Halter<Datenbestand> viele(Viele(3000));
    hoerer->meldungen.clear();
    {
        Verdil::Test::Dateigroessengrenze grenze(vorher.size() + 64 * 1024);
        SchreibeIn(db, viele.get(), "", nullptr, "PRAGMA cache_size=4;");
    }
    EXPECT_TRUE(Gemeldet("disk I/O error"));
    // SQLite rolled the transaction back itself: no rollback of the writer's
    // hides that behind its own failure.
    EXPECT_FALSE(Gemeldet("Fehler beim Rollback einer Transaktion")) << Meldungen();
    EXPECT_TRUE(Gemeldet("Fehler bei Übernahme eines Fachobjekte mit der Kennung "));
    EXPECT_TRUE(Gemeldet("Die Datenübertragung ist fehlgeschlagen, die Datenbank bleibt unverändert."));
    EXPECT_EQ(Abfrage(db, "PRAGMA integrity_check"), (Ergebniszeilen{{"ok"}}));
    EXPECT_TRUE(Inhalt(db) == vorher) << "the file changed";
    EXPECT_EQ(Dateien(), (std::vector<std::string>{"netz.db"}));

    hoerer->meldungen.clear();
    {
        Verdil::Test::Dateigroessengrenze grenze(vorher.size() + 64 * 1024);
        Speichere(viele.get(), db);
    }
    EXPECT_TRUE(Gemeldet("Die Änderungen konnten nicht in die Datenbank übernommen werden: "));
    EXPECT_TRUE(Inhalt(db) == vorher) << "the file changed";
    EXPECT_EQ(Dateien(), (std::vector<std::string>{"netz.db"}));

    // A disk too full for the new file's SpatiaLite tables: the report says so
    // (the failed write's own text), not what the rollback after it said, and
    // the writer does not try the half-made file again.
    hoerer->meldungen.clear();
    {
        Verdil::Test::Dateigroessengrenze grenze(1024 * 1024);
        Speichere(netz.get(), Datei("neu.db"));
    }
    EXPECT_FALSE(Gemeldet("cannot rollback")) << Meldungen();
    EXPECT_EQ(AnzahlGemeldet("Die neue Datenbank " + Datei("neu.db") +
                             " kann nicht angelegt werden: Fehler bei Initialisierung der "
                             "Spatialite-Verwaltungsstrukturen: SQLite-Meldung: File too large"),
              1u)
        << Meldungen();
    EXPECT_EQ(Dateien(), (std::vector<std::string>{"netz.db"}));
}

// A writer whose new file cannot be made (its folder is missing) says why
// when it is made and again when it writes, naming the target each time, and
// writes nothing.
TEST_F(UebertragungTest, AWriterWhoseFileCannotBeMadeNamesItAndWritesNothing)
{
    Halter<Datenbestand> netz(Netz());
    std::string const ziel = Datei("fehlt/netz.db");
    std::string const grund =
        "Die tempor\xe4re Datenbankdatei neben " + ziel + " kann nicht angelegt werden: No such file or directory";
    {
        Halter<SpatialiteAusgabeKonverter> schreiber(SpatialiteAusgabeKonverter::Erzeuge(Text(ziel.c_str()), true));
        EXPECT_EQ(AnzahlGemeldet(grund), 1u) << Meldungen();
        hoerer->meldungen.clear();
        schreiber->Entlade(netz.get());
    }
    ASSERT_EQ(hoerer->meldungen.size(), 2u) << Meldungen();
    EXPECT_EQ(hoerer->meldungen[0].text, "Die neue Datenbank " + ziel + " kann nicht angelegt werden: " + grund);
    EXPECT_EQ(hoerer->meldungen[0].typ, mt_fehler);
    EXPECT_EQ(hoerer->meldungen[1].text, "Der Entladevorgang wird abgebrochen.");
    EXPECT_EQ(hoerer->meldungen[1].typ, mt_abbruch);
    EXPECT_TRUE(Dateien().empty());
}

// A new database whose write stops half-way, with many rows in the file
// beside the target, does not take the target's place, and its file and
// journal go before the write returns: cancelled through the signal (which
// the engine ends as a success), failed by an exception from within, or
// failed writing (a full disk). The writer then writes again.
TEST_F(UebertragungTest, ANewDatabaseStoppedHalfWayLeavesTheEarlierOneAndNothingBesideIt)
{
    Halter<Datenbestand> netz(Netz());
    Halter<Datenbestand> viele(Viele(3000));
    std::string const db = Datei("netz.db");
    Speichere(netz.get(), db);
    enum Art { kAbbruch, kAusnahme, kVoll };
    struct Fall {
        char const* name;
        Art art;
    } const faelle[] = {{"cancelled", kAbbruch}, {"an exception", kAusnahme}, {"a full disk", kVoll}};
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        std::string const vorher = Inhalt(db);
        hoerer->meldungen.clear();
        Abbruchzaehler signal(f.art == kAbbruch ? 1500 : ~0ul);
        std::vector<std::string> beimStopp;
        std::optional<Verdil::Test::Dateigroessengrenze> grenze;
        signal.beiFrage = [&](unsigned long frage) {
            if (frage != 1500)
                return;
            beimStopp = Dateien();
            if (f.art == kAusnahme)
                throw AbbruchFehler(Text("Probefehler"));
            if (f.art == kVoll) {
                std::uintmax_t groesste = 0;
                for (std::string const& name : beimStopp)
                    groesste = std::max(groesste, std::filesystem::file_size(Datei(name)));
                grenze.emplace(groesste + 4096);
            }
        };
        Halter<SpatialiteAusgabeKonverter> s(SpatialiteAusgabeKonverter::Erzeuge(Text(db.c_str()), true));
        s->GibVerbindung()->DatenAendern(Text("PRAGMA cache_size=4;"));
        s->SetzeAbbruchsignal(&signal);
        s->Entlade(viele.get());
        grenze.reset();
        EXPECT_EQ(beimStopp.size(), 3u) << "the new file and its journal were not there";
        EXPECT_TRUE(Inhalt(db) == vorher) << "the file changed";
        EXPECT_EQ(Dateien(), std::vector<std::string>{"netz.db"});
        if (f.art == kAbbruch) {
            EXPECT_TRUE(Gemeldet("Die neue Datenbank " + db +
                                 " wird nach dem Abbruch verworfen; eine Datei dieses Namens bleibt unverändert."))
                << Meldungen();
        }

        hoerer->meldungen.clear();
        Abbruchzaehler nie(~0ul);
        s->SetzeAbbruchsignal(&nie);
        s->Entlade(netz.get());
        EXPECT_FALSE(Gemeldet("fehlgeschlagen")) << Meldungen();
        EXPECT_EQ(Dateien(), std::vector<std::string>{"netz.db"});
        EXPECT_EQ(Zeilen(db, "SELECT count(*) FROM Strasse"), (Ergebniszeilen{{"1"}}));
    }
}

// A write that was discarded takes its new file with it, and the same writer's
// next write makes another, which takes the target's place: where there was
// none, and where the new database is written into a target with a second
// name.
TEST_F(UebertragungTest, AfterADiscardedWriteTheNextWriteMakesANewFile)
{
    Halter<Datenbestand> netz(Netz());
    Halter<Datenbestand> leer(Datenbestand::Erzeuge(version.get()));
    for (bool verknuepft : {false, true}) {
        SCOPED_TRACE(verknuepft ? "a target with a second name" : "no target");
        std::string const db = Datei(verknuepft ? "verknuepft.db" : "neu.db");
        std::vector<std::string> namen = Dateien();
        if (verknuepft) {
            Speichere(leer.get(), db);
            ASSERT_EQ(::link(db.c_str(), Datei("zweiter.db").c_str()), 0);
            namen = Dateien();
        }
        Halter<SpatialiteAusgabeKonverter> s(SpatialiteAusgabeKonverter::Erzeuge(Text(db.c_str()), true));
        Abbruchzaehler sofort(1);
        s->SetzeAbbruchsignal(&sofort);
        hoerer->meldungen.clear();
        s->Entlade(netz.get());
        ASSERT_TRUE(Gemeldet("Die neue Datenbank " + db + " wird nach dem Abbruch verworfen")) << Meldungen();
        EXPECT_EQ(Dateien(), namen);

        Abbruchzaehler nie(~0ul);
        s->SetzeAbbruchsignal(&nie);
        hoerer->meldungen.clear();
        s->Entlade(netz.get());
        EXPECT_FALSE(Gemeldet("Die neue Datenbank")) << Meldungen();
        EXPECT_EQ(Zeilen(db, "SELECT count(*) FROM Strasse"), (Ergebniszeilen{{"1"}}));
        if (verknuepft) {
            EXPECT_EQ(Zeilen(Datei("zweiter.db"), "SELECT count(*) FROM Strasse"), (Ergebniszeilen{{"1"}}));
        }
    }
    EXPECT_EQ(Dateien(), (std::vector<std::string>{"neu.db", "verknuepft.db", "zweiter.db"}));
}

// A process killed while it writes leaves the file before it: the new file
// beside the target never took its place, and a write in place is rolled back
// from its journal when the database is next opened.
TEST_F(UebertragungTest, AProcessKilledWhileWritingLeavesThePreviousFile)
{
    Halter<Datenbestand> netz(Netz());
    Halter<Datenbestand> viele(Viele(3000));
    std::vector<std::string> const alt = Abzug(netz.get());
    for (bool ersetzen : {true, false}) {
        SCOPED_TRACE(ersetzen ? "new file" : "in place");
        std::string const db = Datei(ersetzen ? "ersetzt.db" : "vorort.db");
        Speichere(netz.get(), db);
        std::string const vorher = Inhalt(db);
        int rohr[2];
        ASSERT_EQ(pipe(rohr), 0);
        pid_t const kind = fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            // The child writes until half of the objects have gone to the file,
            // says so, and waits for its end.
            close(rohr[0]);
            Abbruchzaehler signal(~0ul);
            signal.beiFrage = [&](unsigned long frage) {
                if (frage != 1500)
                    return;
                char const bereit = 'x';
                if (write(rohr[1], &bereit, 1) != 1)
                    _exit(3);
                for (;;)
                    pause();
            };
            if (ersetzen) {
                Halter<SpatialiteAusgabeKonverter> s(
                    SpatialiteAusgabeKonverter::Erzeuge(Text(db.c_str()), true));
                s->GibVerbindung()->DatenAendern(Text("PRAGMA cache_size=4;"));
                s->SetzeAbbruchsignal(&signal);
                s->Entlade(viele.get());
            } else {
                SchreibeIn(db, viele.get(), "", &signal, "PRAGMA cache_size=4;");
            }
            _exit(2);
        }
        close(rohr[1]);
        char bereit = 0;
        ASSERT_EQ(read(rohr[0], &bereit, 1), 1);
        close(rohr[0]);
        std::string const mittendrin = Inhalt(ersetzen ? db : db);
        ASSERT_EQ(kill(kind, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(kind, &status, 0), kind);
        ASSERT_TRUE(WIFSIGNALED(status));
        if (ersetzen) {
            // The target was never touched; the child's new file is left beside it.
            EXPECT_TRUE(Inhalt(db) == vorher) << "the file changed";
        } else {
            // The database file holds half-written pages and a hot journal.
            EXPECT_FALSE(mittendrin == vorher) << "the file did not change";
            EXPECT_TRUE(std::filesystem::exists(db + "-journal"));
        }
        EXPECT_EQ(Abfrage(db, "PRAGMA integrity_check"), (Ergebniszeilen{{"ok"}}));
        EXPECT_TRUE(Inhalt(db) == vorher) << "the file changed";
        EXPECT_FALSE(std::filesystem::exists(db + "-journal") &&
                     std::filesystem::file_size(db + "-journal") != 0);
        Halter<Datenbestand> zurueck(LadeDatenbank(db));
        std::vector<std::string> const gelesen = Abzug(zurueck.get());
        EXPECT_EQ(gelesen, alt) << Unterschiede(alt, gelesen);
    }
}
