// Finding the configuration (search order, registry fallback, resource directory,
// user configuration) and reading its lines.

#include "AufzaehlungenBasis.h"
#include "AufzaehlungenUmgebung.h"
#include "Genauigkeit.h"
#include "structured_exception.h"
#include "platform/Profil.h"
#include "platform/Registry.h"
#include "support/Katalogpfade.h"
#include "support/Kindprozess.h"
#include "support/UmgebungTestbasis.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace Verdil {
namespace {

using Testhilfe::Mitschrift;
using Testhilfe::Ordner;
using Testhilfe::Testinstallation;
using Testhilfe::Variable;

// Registry key of the kernel, under which the tests put the values "Config" (a folder) and
// "SchemaDB" (a database file). SetUp and TearDown both delete it, so a test finds there only what
// it wrote itself.
constexpr char kSchluessel[] = "Software\\Tevo\\Verdil";

// Fixture for readings of a configuration. Settings, registry key, environment variable and
// working directory belong to the whole process, so a test that changes one of them must put it
// back, or the next reading may find a configuration it should not.
class Konfiguration : public ::testing::Test {
protected:
    void SetUp() override
    {
        Testinstallation::Zuruecksetzen();
        Plattform::LoescheRegistrierungsschluessel(kSchluessel);
    }
    // Releases what Lies() made, in reverse order: the logger, then the variable naming the
    // folder, then the folder. Only then are the registry key, the library directory and the
    // settings put back, so nothing a test left behind reaches a later one.
    void TearDown() override
    {
        m_pLog.reset();
        m_pHeim.reset();
        m_pOrdner.reset();
        Plattform::LoescheRegistrierungsschluessel(kSchluessel);
        UmgebungZugriff::SetzeBibliotheksverzeichnis(Testinstallation::Objekt().bibliothek.Pfad());
        Testinstallation::Zuruecksetzen();
    }

    // Reads a main configuration of the given lines from a folder of its own.
    // With mitSchemaDB a schema database lies beside it, so that its choice is no finding.
    Mitschrift* Lies(std::string const& inhalt, bool mitSchemaDB = false)
    {
        // The previous reading's logger, variable and folder go first, in reverse.
        m_pLog.reset();
        // An assignment from make_unique builds the new object before the old one is destroyed.
        // Without these resets two Variable objects for VERDIL_HOME would overlap, and the
        // destructor of the old one would run after the new value was set.
        m_pHeim.reset();
        m_pOrdner.reset();
        m_pOrdner = std::make_unique<Ordner>();
        m_pOrdner->Schreibe("res/config.cfg", inhalt);
        // Without this file the reading reports an error about the schema database name, which a
        // test counting warnings and errors would trip over. For the reading it is enough that the
        // file exists: other tests write just an "x" into it.
        if (mitSchemaDB)
            m_pOrdner->Schreibe("res/Viakat.db", "SQLite format 3");
        // The file must be written, the variable set and the logger registered before LiesProfil()
        // runs, because the tests look for the report lines of the reading itself.
        m_pHeim = std::make_unique<Variable>("VERDIL_HOME", m_pOrdner->Pfad());
        m_pLog = std::make_unique<Mitschrift>();
        UmgebungZugriff::LiesProfil(0);
        // The fixture keeps ownership. The pointer is valid until the next call of Lies() or
        // TearDown, so a test that reads twice has to take the new one.
        return m_pLog.get();
    }
    // The folder with a closing slash, the form in which the kernel keeps its base directory and
    // prints it in messages. Needs a preceding call of Lies(), since m_pOrdner is null before.
    std::string Basis() const { return m_pOrdner->Pfad() + "/"; }
    static std::string Feld(Text const& t) { return t.AlsString(); }
    // A reference to the kernel's own values, not a snapshot: a test that reads several times sees
    // the current state at each call, and may also write through it.
    static Umgebung::Textwerte& T() { return UmgebungZugriff::Texte(); }

    // Kept as members so that the folder, the variable and the logger outlive Lies(): tests ask
    // for paths and log lines, and change settings, after the reading has returned.
    std::unique_ptr<Ordner> m_pOrdner;
    std::unique_ptr<Variable> m_pHeim;
    std::unique_ptr<Mitschrift> m_pLog;
};

// ----------------------------------------------------------------- search order

TEST_F(Konfiguration, VerdilHomeWinsOverLibraryDirectory)
{
    // A rival with the opposite value at the next place of the search. Verbose is also false when
    // nothing is read at all, so the base directory and the log lines are what prove that the file
    // under VERDIL_HOME was used.
    Testinstallation::Objekt().bibliothek.Schreibe("res/config", "Verbose=ja\n");
    Mitschrift* log = Lies("Verbose=nein\n");
    EXPECT_FALSE(Umgebung::m_bVerbose);
    EXPECT_EQ(UmgebungZugriff::Basisverzeichnis(), Basis());
    EXPECT_TRUE((*log)->Enthaelt("debug: Umgebungsvariable VERDIL_HOME=\"" + m_pOrdner->Pfad() + "\""));
    EXPECT_TRUE((*log)->Enthaelt("debug: Basisverzeichnis: " + Basis() + ", Konfigurationsdatei: " + Basis() +
                                 "res/config.cfg"));
    // The library folder belongs to the shared test installation and not to this test. A file left
    // there would be found by later tests that run without VERDIL_HOME.
    std::filesystem::remove(Testinstallation::Objekt().bibliothek.Unter("res/config"));
}

TEST_F(Konfiguration, VerdilHomeWithoutConfigurationEndsTheSearch)
{
    Ordner leer;
    Variable heim("VERDIL_HOME", leer.Pfad());
    // Bait in the user profile: were the search to go on after the empty VERDIL_HOME folder,
    // Verbose would become true.
    Testinstallation::Objekt().benutzer.Schreibe("Verdil/res/config.cfg", "Verbose=ja\n");
    Mitschrift log;
    // A missing file is no failure of the reading: it returns true and runs on defaults. The log
    // then shows an empty base directory, but still names the path that was tried.
    EXPECT_TRUE(UmgebungZugriff::LiesProfil(0));
    EXPECT_FALSE(Umgebung::m_bVerbose);
    EXPECT_TRUE(log->Enthaelt("debug: Kein Textformat angebeben, verwende string"));
    EXPECT_TRUE(
        log->Enthaelt("debug: Basisverzeichnis: , Konfigurationsdatei: " + leer.Pfad() + "/res/config.cfg"));
    std::filesystem::remove_all(Testinstallation::Objekt().benutzer.Unter("Verdil"));
}

// Each place of the search order, with every earlier place empty.
struct Ort {
    char const* name;
    // Puts a configuration with Verbose=ja at this one place. The returned base ends in a slash,
    // as the kernel stores it.
    std::function<std::string(Testinstallation&, Ordner&)> richteEin; // returns the expected base
};

TEST_F(Konfiguration, EachPlaceOfTheSearchOrderIsFound)
{
    Ort const orte[] = {
        {"library",
         [](Testinstallation& i, Ordner&) {
             i.bibliothek.Schreibe("res/config.cfg", "Verbose=ja\n");
             return i.bibliothek.Pfad() + "/";
         }},
        {"user profile",
         [](Testinstallation& i, Ordner&) {
             i.benutzer.Schreibe("Verdil/res/config.cfg", "Verbose=ja\n");
             return i.benutzer.Pfad() + "/Verdil/";
         }},
        {"all users",
         [](Testinstallation& i, Ordner&) {
             i.alle.Schreibe("Verdil/res/config.cfg", "Verbose=ja\n");
             return i.alle.Pfad() + "/Verdil/";
         }},
        {"working directory",
         [](Testinstallation&, Ordner& arbeit) {
             // The base of this place is the relative "./" and not the full path, so it holds only
             // while the process stays in this folder.
             arbeit.Schreibe("res/config.cfg", "Verbose=ja\n");
             return std::string("./");
         }},
        {"registry",
         [](Testinstallation&, Ordner& arbeit) {
             // The configuration lies one level below the working directory. Directly in it, the
             // earlier step "working directory" would find the file and the registry would not be
             // asked.
             arbeit.Schreibe("installation/res/config", "Verbose=ja\n");
             Plattform::SchreibeRegistrierungswert(kSchluessel, "Config", arbeit.Unter("installation"));
             return arbeit.Unter("installation") + "/";
         }},
    };
    // The working directory is one of the places searched. Each round therefore moves into an
    // empty folder of its own and goes back to this one before that folder is destroyed at the end
    // of the round.
    std::string const alterOrt = Plattform::GibArbeitsverzeichnis();
    for (Ort const& ort : orte) {
        Testinstallation& i = Testinstallation::Objekt();
        Ordner arbeit;
        // An empty working directory and an unset VERDIL_HOME are both needed: a res/config where
        // the tests happen to be started would be found, and a set variable ends the search at
        // once.
        ASSERT_EQ(::chdir(arbeit.Pfad().c_str()), 0);
        ::unsetenv("VERDIL_HOME");
        std::string erwartet = ort.richteEin(i, arbeit);
        // The round before left this true. Without the reset, a place that is not found could
        // still pass the check after the reading.
        Umgebung::m_bVerbose = false;
        UmgebungZugriff::LiesProfil(0);
        EXPECT_TRUE(Umgebung::m_bVerbose) << ort.name;
        EXPECT_EQ(UmgebungZugriff::Basisverzeichnis(), erwartet) << ort.name;

        std::error_code fehler;
        // Removes the contents but keeps the three folders, which the installation owns. The next
        // round tests a later place, and a file left at an earlier one would win over it.
        for (Ordner* o : {&i.bibliothek, &i.benutzer, &i.alle})
            for (auto const& e : std::filesystem::directory_iterator(o->Pfad()))
                std::filesystem::remove_all(e.path(), fehler);
        Plattform::LoescheRegistrierungsschluessel(kSchluessel);
        ASSERT_EQ(::chdir(alterOrt.c_str()), 0);
        ::setenv("VERDIL_HOME", i.heim.Pfad().c_str(), 1);
    }
}

TEST_F(Konfiguration, NothingFoundRunsOnDefaultsAndRegistryValueTooLongIsMissing)
{
    Ordner arbeit, installation;
    installation.Schreibe("res/config", "Verbose=ja\n");
    std::string const alterOrt = Plattform::GibArbeitsverzeichnis();
    ASSERT_EQ(::chdir(arbeit.Pfad().c_str()), 0);
    ::unsetenv("VERDIL_HOME");
    // 130 or 131 characters, whatever the length of the temporary directory's
    // name: the path padded with "/.", and a last "/" to reach 130 from 129.
    std::string lang = installation.Pfad();
    // Adds two characters a round without changing which folder the path names. An even length,
    // say 20, ends at 130; an odd one, say 21, stops at 129 and gets the single slash below. A
    // path that is longer from the start stays as it is.
    while (lang.size() + 1 < 130)
        lang += "/.";
    if (lang.size() < 130)
        lang += "/";
    ASSERT_GE(lang.size(), 130u);
    // The path still leads to a folder with a readable configuration, so if Verbose stays false,
    // it is because the value is too long and not because the file is missing.
    Plattform::SchreibeRegistrierungswert(kSchluessel, "Config", lang);
    // A marker: a reading that finds no configuration must leave the base directory alone, neither
    // emptying it nor setting it to the last place tried.
    UmgebungZugriff::Basisverzeichnis() = "vorher";
    Umgebung::m_bVerbose = false;
    Mitschrift log;
    EXPECT_TRUE(UmgebungZugriff::LiesProfil(0));
    EXPECT_FALSE(Umgebung::m_bVerbose);
    EXPECT_EQ(UmgebungZugriff::Basisverzeichnis(), "vorher");
    EXPECT_FALSE(log->EnthaeltTeil("Basisverzeichnis: "));
    ASSERT_EQ(::chdir(alterOrt.c_str()), 0);
    ::setenv("VERDIL_HOME", Testinstallation::Objekt().heim.Pfad().c_str(), 1);
}

TEST_F(Konfiguration, ConfigWithoutExtensionComesFirst)
{
    Ordner o;
    // Both names stand in the same folder with opposite values, so Verbose can only become true
    // from the file without extension.
    o.Schreibe("res/config", "Verbose=ja\n");
    o.Schreibe("res/config.cfg", "Verbose=nein\n");
    Variable heim("VERDIL_HOME", o.Pfad());
    UmgebungZugriff::LiesProfil(0);
    EXPECT_TRUE(Umgebung::m_bVerbose);
}

TEST_F(Konfiguration, DirectoryNamedConfigCountsAsFoundAndReadsNothing)
{
    Ordner o;
    // The search accepts the name as soon as it exists, here as a directory. It does not go on to
    // config.cfg beside it: the base directory is set, yet Verbose=ja is not read.
    std::filesystem::create_directories(o.Unter("res/config"));
    o.Schreibe("res/config.cfg", "Verbose=ja\n");
    Variable heim("VERDIL_HOME", o.Pfad());
    UmgebungZugriff::LiesProfil(0);
    EXPECT_FALSE(Umgebung::m_bVerbose);
    EXPECT_EQ(UmgebungZugriff::Basisverzeichnis(), o.Pfad() + "/");
}

TEST_F(Konfiguration, SchemaDatabaseBesideConfigurationElseFromRegistry)
{
    Ordner mitDB, ohneDB, ablage;
    // An empty file is enough to make the folder the base directory; the database is then looked
    // for beside it.
    mitDB.Schreibe("res/config.cfg", "");
    std::string db = mitDB.Schreibe("res/Viakat.db", "x");
    {
        Variable heim("VERDIL_HOME", mitDB.Pfad());
        UmgebungZugriff::LiesProfil(0);
        EXPECT_EQ(Feld(T().m_strSchemaDBName), db);
    }
    ohneDB.Schreibe("res/config.cfg", "");
    std::string registriert = ablage.Schreibe("Anders.db", "x");
    // "SchemaDB" holds the path of the file itself, with a name of its own, whereas "Config" names
    // a folder. It is asked only when no database lies beside the configuration.
    Plattform::SchreibeRegistrierungswert(kSchluessel, "SchemaDB", registriert);
    {
        Variable heim("VERDIL_HOME", ohneDB.Pfad());
        UmgebungZugriff::LiesProfil(0);
        EXPECT_EQ(Feld(T().m_strSchemaDBName), registriert);
    }
    // With neither a database in the folder nor a registry value left, the third reading runs into
    // the error case.
    Plattform::LoescheRegistrierungsschluessel(kSchluessel);
    {
        Variable heim("VERDIL_HOME", ohneDB.Pfad());
        Mitschrift log;
        UmgebungZugriff::LiesProfil(0);
        // The path tried beside the configuration, not the name of before.
        EXPECT_EQ(Feld(T().m_strSchemaDBName), ohneDB.Unter("res/Viakat.db"));
        EXPECT_TRUE(
            log->Enthaelt("fehler: Keine Initialisierung für Schemadatenbankname möglich. Suchpfad: "));
    }
}

TEST_F(Konfiguration, UserConfigurationOverridesMainFile)
{
    Ordner benutzer;
    std::string datei = benutzer.Schreibe("meine.cfg", "Verbose=nein\nTextformat=wstring\nMaxKanal=9\n");
    // MaxKanal=3 stands after the line that names the user configuration, and still 9 is the
    // result. The values of the user file thus win whatever the position of that line in the main
    // file.
    Mitschrift* log = Lies("Verbose=ja\nBenutzerKonfiguration=" + datei + "\nMaxKanal=3\n");
    EXPECT_FALSE(Umgebung::m_bVerbose);
    EXPECT_EQ(Umgebung::m_nMaxChannel, 9u);
    EXPECT_EQ(Umgebung::m_eTextType, Text::eWString);
    EXPECT_TRUE(
        (*log)->Enthaelt("debug: Benutzerkonfiguration in Datei =\"" + datei + "\" wird übernommen."));
    EXPECT_TRUE((*log)->Enthaelt("debug: Benutzerkonfiguration: " + datei));
}

TEST_F(Konfiguration, MainFileNamingItselfIsReadTwiceAndIgnoresItsOwnLine)
{
    Ordner o;
    std::string datei = o.Unter("res/config.cfg");
    // The file is read once as main configuration and once as user configuration. In the second
    // pass its own BenutzerKonfiguration line is ignored, which keeps the reading from going round
    // forever.
    o.Schreibe("res/config.cfg", "BenutzerKonfiguration=" + datei + "\nAutoKorrektur=3\n");
    Variable heim("VERDIL_HOME", o.Pfad());
    Mitschrift log;
    UmgebungZugriff::LiesProfil(0);
    EXPECT_TRUE(log->Enthaelt("debug: Ignoriere nachfolgende Benutzerkonfiguration: " + datei));
    int gelesen = 0;
    // The comparison yields 0 or 1, so the sum is the number of times the line was logged: one for
    // each pass.
    for (std::string const& z : log->m_vZeilen)
        gelesen += z == "debug: Auto-Korrektur Level: 3";
    EXPECT_EQ(gelesen, 2);
}

TEST_F(Konfiguration, EmptyUserConfigurationIsReportedMissing)
{
    // A key with an empty value counts as a file that cannot be found, not as a key that is
    // absent: the report shows the empty name.
    Mitschrift* log = Lies("BenutzerKonfiguration=\n");
    EXPECT_TRUE((*log)->Enthaelt("debug: Benutzerkonfiguration in Datei =\"\" nicht gefunden."));
}

TEST_F(Konfiguration, ResourceDirectoryReadsItsOwnConfigurationOnTop)
{
    Ordner ressourcen;
    ressourcen.Schreibe("res/config", "MaxKanal=33\n");
    std::string quorv = ressourcen.Schreibe("res/QUORV.db", "x");
    Mitschrift* log = Lies("MaxKanal=5\nVerbose=ja\n");
    // Setting the resource directory reads the configuration in it at once, without a call of
    // LiesProfil(). Only keys that stand there change: MaxKanal goes from 5 to 33, Verbose keeps
    // the value of the main file.
    Umgebung::SetzeEinstellung<Text>(es_Ressourcen, Text(ressourcen.Pfad().c_str()));
    EXPECT_EQ(Umgebung::m_nMaxChannel, 33u);
    EXPECT_TRUE(Umgebung::m_bVerbose); // nothing reset
    EXPECT_EQ(Umgebung::GibRessourcenVerzeichnis(), Text(ressourcen.Pfad().c_str()));
    EXPECT_TRUE(
        (*log)->Enthaelt("debug: Konfiguration in Ordner =\"" + ressourcen.Pfad() + "\" wird übernommen."));
    EXPECT_NE(Feld(T().m_strSchemaDBName), quorv); // "quorv" is not in the name

    // Failure: the directory is kept, a warning shown, the values stay.
    Ordner leer;
    // The failure is expected as a warning line, so warnings are switched on before the directory
    // is set.
    Umgebung::m_bWarnungen = true;
    Umgebung::SetzeEinstellung<Text>(es_Ressourcen, Text(leer.Pfad().c_str()));
    EXPECT_EQ(Umgebung::m_nMaxChannel, 33u);
    EXPECT_TRUE((*log)->Enthaelt(
        "warnung: Ressource Read Failure: Fehler beim Lesen des Ressourcenverzeichnisses: " + leer.Pfad()));
    // The setting belongs to the process and not to the fixture, so it is emptied before the
    // folder it names is destroyed.
    Umgebung::SetzeEinstellung<Text>(es_Ressourcen, Text());
}

TEST_F(Konfiguration, ResourceDirectoryWithQuorvChoosesItsDatabaseAndTildeIsLibrary)
{
    Testinstallation& i = Testinstallation::Objekt();
    // The folder name contains "quorv", and this is what makes the kernel take QUORV.db from it.
    // The test before has the same file in a folder without that name and does not get it.
    i.bibliothek.Schreibe("quorv/res/config.cfg", "MaxKanal=44\n");
    std::string db = i.bibliothek.Schreibe("quorv/res/QUORV.db", "x");
    Lies("");
    // The tilde stands for the library directory here, although Lies() has just set the base
    // directory to another folder. In values read from configuration lines it stands for the base
    // directory.
    Umgebung::SetzeEinstellung<Text>(es_Ressourcen, Text("~/quorv"));
    EXPECT_EQ(Umgebung::m_nMaxChannel, 44u);
    EXPECT_EQ(Feld(T().m_strSchemaDBName), db);
    Umgebung::SetzeEinstellung<Text>(es_Ressourcen, Text());
    std::filesystem::remove_all(i.bibliothek.Unter("quorv"));
}

// ------------------------------------------------------------------ key lines

struct Zeile {
    // Becomes the first line of the file; a line the kernel knows follows it, to show that the
    // reading goes on.
    char const* inhalt;
    std::function<bool()> wirkung;
    // A text starting with "fehler: " gets the place of the line appended in brackets, and "@ORT"
    // is replaced by that place. With null only the effect is checked.
    char const* bericht; // expected report line, or null
};

// Two kinds of refusal are told apart. Text that is no whole number, or one outside the range of
// the key, gives an error line and leaves the setting. A number that is readable but outside the
// limits gives a debug line and is ignored or replaced by a default: CTEZeilenlaenge=50 is ignored
// and 51 taken, StandardKanal=70000 ends at 24641. PagePoolLimit=4294967305 must be refused
// because cut to 32 bits it would be 9, which is an accepted value.
TEST_F(Konfiguration, KeyLinesReachTheirSettingsWithReportLines)
{
    using U = Umgebung;
    // Blanks around key and value are dropped, and the key is matched with case, so "verbose" is
    // unknown while the value "Ja" counts. A "#" ends the line even inside a value, which cuts the
    // Protokoll path after its last backslash. Zero depends on the key: DatenbankTimeout and
    // MaxEntpackfaktor keep it, HttpTimeout goes to 60 and MaxAntwort to 1024.
    Zeile const zeilen[] = {
        {"  Verbose = Ja  ", [] { return U::m_bVerbose.load(); }, "debug: Verbose: Ja"},
        {"verbose=ja", [] { return !U::m_bVerbose; },
         "warnung: @ORT: der Schlüssel \"verbose\" ist unbekannt und wird übergangen"},
        {"Protokoll=C:\\logs\\#1.log", [] { return Feld(T().m_strProtokoll) == "C:\\logs\\"; },
         "debug: Protokoll: C:\\logs\\"},
        {"=ja", [] { return true; }, "warnung: @ORT nennt keinen Schlüssel (Schlüssel=Wert) und wird übergangen"},
        {"Verbose ja", [] { return !U::m_bVerbose; },
         "warnung: @ORT nennt keinen Schlüssel (Schlüssel=Wert) und wird übergangen"},
        {"# Verbose=ja", [] { return !U::m_bVerbose; }, nullptr},
        {"Profile=", [] { return Feld(T().m_strProfile) == "/"; }, "debug: Profile: /"},
        {"CTEZeilenlaenge=50", [] { return U::m_nCharPerCTELine == 0xFFFFFFFFu; },
         "debug: Länge CTE-Zeilen Wert wurde ignoriert: 50"},
        {"CTEZeilenlaenge=51", [] { return U::m_nCharPerCTELine == 51; }, "debug: Länge CTE-Zeilen: 51"},
        {"PagePoolLimit=8", [] { return U::m_nPagePoolSize == 2000; },
         "debug: Größe PAS-Page-Pool wurde ignoriert: 8"},
        {"PagePoolLimit=9", [] { return U::m_nPagePoolSize == 9; }, "debug: Größe PAS-Page-Pool: 9"},
        {"PasDebugLevel=2", [] { return U::m_nPasLevel == 0; }, "debug: PAS Debug-Level wurde ignoriert: 2"},
        {"AnzahlThreads=1000", [] { return U::m_nNumThreads == U::m_nMaxThreads; }, nullptr},
        {"TimeoutFaktor=0", [] { return U::m_nTimeoutFactor == 50; }, "debug: TimeoutFaktor: 50"},
        {"TimeoutFaktor=abc", [] { return U::m_nTimeoutFactor == 50; },
         "fehler: TimeoutFaktor: Der Wert \"abc\" ist keine ganze Zahl von -2147483648 bis 2147483647"},
        // Whole numbers are read strictly and within range; a refused one leaves the
        // setting as it was.
        {"MaxKanal=-1", [] { return U::m_nMaxChannel == 64; },
         "fehler: MaxKanal: Der Wert \"-1\" ist keine ganze Zahl von 0 bis 2147483647"},
        {"KanalTimeout=-1", [] { return U::m_nChannelTimeout == 10; },
         "fehler: KanalTimeout: Der Wert \"-1\" ist keine ganze Zahl von 0 bis 2147483647"},
        {"PagePoolLimit=4294967305", [] { return U::m_nPagePoolSize == 2000; },
         "fehler: PagePoolLimit: Der Wert \"4294967305\" ist keine ganze Zahl von -2147483648 bis "
         "2147483647"},
        {"CTEZeilenlaenge=80 Zeichen", [] { return U::m_nCharPerCTELine == 0xFFFFFFFFu; },
         "fehler: CTEZeilenlaenge: Der Wert \"80 Zeichen\" ist keine ganze Zahl von -2147483648 bis "
         "2147483647"},
        {"StandardKanal=", [] { return U::m_nStdChannel == 24641; },
         "fehler: StandardKanal: Der Wert \"\" ist keine ganze Zahl von -2147483648 bis 2147483647"},
        {"AnzahlThreads=-3", [] { return U::m_nNumThreads == 0; }, "debug: Anzahl Threads in XML Reader: 0"},
        {"StandardKanal=70000", [] { return U::m_nStdChannel == 24641; }, "debug: Standardkanal: 24641"},
        {"StandardKanal=0", [] { return U::m_nStdChannel == 24641; }, "debug: Standardkanal: 24641"},
        {"StandardKanal=8080", [] { return U::m_nStdChannel == 8080; }, "debug: Standardkanal: 8080"},
        {"KanalTimeout=7", [] { return U::m_nChannelTimeout == 7; }, "debug: Kanal Timeout: 7"},
        {"HttpTimeout=5", [] { return U::m_nHttpTimeout == 5; }, "debug: HTTP Timeout: 5"},
        {"HttpTimeout=0", [] { return U::m_nHttpTimeout == 60; }, "debug: HTTP Timeout: 60"},
        {"DatenbankTimeout=250", [] { return U::m_nDatenbankTimeout == 250; }, "debug: Datenbank Timeout: 250"},
        {"DatenbankTimeout=0", [] { return U::m_nDatenbankTimeout == 0; }, "debug: Datenbank Timeout: 0"},
        {"MaxEntpackfaktor=20", [] { return U::m_nMaxEntpackfaktor == 20; }, "debug: Entpackfaktor: 20"},
        {"MaxEntpackfaktor=0", [] { return U::m_nMaxEntpackfaktor == 0; }, "debug: Entpackfaktor: 0"},
        {"MaxEntpackfaktor=-2", [] { return U::m_nMaxEntpackfaktor == 100; },
         "fehler: MaxEntpackfaktor: Der Wert \"-2\" ist keine ganze Zahl von 0 bis 2147483647"},
        {"MaxAntwort=8", [] { return U::m_nMaxAntwort == 8; }, "debug: Maximale Antwort (MB): 8"},
        {"MaxAntwort=0", [] { return U::m_nMaxAntwort == 1024; }, "debug: Maximale Antwort (MB): 1024"},
        {"Vergleichsgenauigkeit=0,01", [] { return ErfrageGenauigkeitsschranke() == 1e-08; },
         "debug: Genauigkeitsschranke: 0"},
        {"Vergleichsgenauigkeit=1e-10", [] { return ErfrageGenauigkeitsschranke() == 1e-10; },
         "debug: Genauigkeitsschranke: 1e-10"},
        {"ToleranzStation=0.25", [] { return U::m_dTolerance == 0.25; }, "debug: ToleranzStation: 0.25"},
        {"PlattformKodierung=Utf-8", [] { return U::m_ePlattformKodierung == kod_utf8; },
         "debug: Zeichenkodierung in Dateien: Utf-8"},
        {"PlattformKodierung=latin1", [] { return U::m_ePlattformKodierung == kod_windows1252; },
         "debug: Zeichenkodierung in Dateien: latin1 (unbekannt)"},
        {"SRSPraefix=EPSG", [] { return Feld(T().m_strSRSPrefix) == "EPSG:"; }, nullptr},
        {"SRSPraefix=urn:ogc", [] { return Feld(T().m_strSRSPrefix) == "urn:"; }, nullptr},
        {"Referenzpraefix=URN:ABC:", [] { return Feld(T().m_strURNPrefix) == "urn:abc:"; }, nullptr},
        {"MessageNumbers=JA", [] { return U::m_bWriteMessageNumbers.load(); }, "debug: Ausgabe Meldungsnummern: ja"},
        {"GeometrieKorrektur=nein", [] { return U::m_nCorrGeoError == 0; },
         "debug: Geometriekorrektur: nein"},
        {"CTEExport=Express", [] { return U::m_eExportModel == mod_express; },
         "debug: Exportmodell: Express"},
        {"Geometrieformat=kompakt", [] { return U::GibKompakteGeometrie(); },
         "debug: Geometriespeicherung: kompakt"},
        {"FbFehlerbehandlung=komplett", [] { return !U::GibFachbedeutungspruefung(); },
         "debug: Fachbedeutungsprüfung: komplett"},
        {"XMLSchemaValidierung=nein", [] { return !U::m_bXMLSchemaValidierung; },
         "debug: XML-Schemavalidierung: nein"},
        {"Erweiterungen=ja", [] { return U::GibErweiterungen(); }, "debug: Erweiterungen: ja"},
        {"StackTrace=ja", [] { return U::m_bStackTrace && stack_trace_enabled(); }, "debug: Stack Trace: ja"},
        {"Textformat=wstring", [] { return U::m_eTextType == Text::eWString; }, "debug: Textformat: wstring"},
        {"Textformat=utf8", [] { return U::m_eTextType == Text::eString; },
         "debug: Unbekanntes Textformat: utf8, verwende string"},
        {"Unbekannt=1", [] { return true; },
         "warnung: @ORT: der Schlüssel \"Unbekannt\" ist unbekannt und wird übergangen"},
        {"EnableDebug=ja", [] { return true; }, nullptr},
    };
    for (Zeile const& z : zeilen) {
        // A reading changes only the settings it finds lines for. Without the reset the accepted
        // PagePoolLimit=9 would remain, and the later row expecting 2000 after a refused value
        // would fail.
        Testinstallation::Zuruecksetzen();
        Mitschrift* log = Lies(std::string(z.inhalt) + "\nAutoKorrektur=5\n");
        EXPECT_TRUE(z.wirkung()) << z.inhalt;
        if (z.bericht != nullptr) {
            // A refused value and a line not taken name the line they stand in.
            std::string const ort = "Zeile 1 der Konfigurationsdatei \"" + Basis() + "res/config.cfg\"";
            std::string bericht = z.bericht;
            if (bericht.rfind("fehler: ", 0) == 0)
                bericht += " (" + ort + ")";
            // No row needs both changes: error texts carry no placeholder. The 4 is the length of
            // "@ORT".
            std::size_t const platz = bericht.find("@ORT");
            if (platz != std::string::npos)
                bericht.replace(platz, 4, ort);
            EXPECT_TRUE((*log)->Enthaelt(bericht)) << z.inhalt << "\n" << bericht;
        }
        // The rest of the file is read in any case.
        EXPECT_EQ(Umgebung::m_nAutoCorrect, 5u) << z.inhalt;
    }
}

TEST_F(Konfiguration, TheDatabasePasswordIsSetButNeverReported)
{
    Mitschrift* log = Lies("DatenbankKennwort=geheim\n");
    EXPECT_EQ(Umgebung::GibDatenbankKennwort().AlsString(), "geheim");
    EXPECT_TRUE((*log)->Enthaelt("debug: Datenbank-Kennwort gesetzt"));
    // Searches for the value anywhere in the lines, so it would also be noticed inside a longer
    // message, for example one that quotes the whole line.
    EXPECT_FALSE((*log)->EnthaeltTeil("geheim"));
    // Put back by hand, because a reading without the key does not touch the password: the one set
    // above would otherwise still stand in the check below and in later tests.
    Umgebung::SetzeDatenbankKennwort(Text("kiwo"));
    // Without the key a reading leaves the default.
    Lies("Verbose=nein\n");
    EXPECT_EQ(Umgebung::GibDatenbankKennwort().AlsString(), "kiwo");
}

TEST_F(Konfiguration, ThreadCountCutToMaximumIsReportedOnce)
{
    Mitschrift* log = Lies("AnzahlThreads=1000\n");
    EXPECT_TRUE((*log)->Enthaelt("debug: Anzahl Threads in XML Reader wurde beschränkt: " +
                                 std::to_string(Umgebung::m_nMaxThreads)));
    // The colon right after "Reader" matters: the line about the cut continues with "wurde
    // beschränkt" at that point, so this finds only the ordinary line, which must not appear as
    // well.
    EXPECT_FALSE((*log)->EnthaeltTeil("Anzahl Threads in XML Reader: "));
}

TEST_F(Konfiguration, PathValuesResolveTildeAndDoubledSeparators)
{
    // The leading double slash of a network path is kept. After it each pair becomes one slash in
    // a single pass, so "///" is left as "//". The tilde becomes the base directory with or
    // without a slash behind it. XMLSchema and Fachbedeutungen get a closing slash, GDAL_DATA does
    // not.
    Lies("XMLSchema=~/schema\nGDAL_DATA=//server//share///gdal\nFachbedeutungen=~fb\n");
    EXPECT_EQ(Feld(T().m_strXMLSchema), Basis() + "schema/");
    EXPECT_EQ(Feld(T().m_strGdalData), "//server/share//gdal");
    EXPECT_EQ(Feld(T().m_strFbliste), Basis() + "fb/");
}

TEST_F(Konfiguration, TwoTextformatLinesEndThePreScan)
{
    // Warnung is taken only by the scan that runs ahead of the actual reading. That scan is over
    // at the second Textformat line, so the line after it has no effect; alone in a file, as
    // below, it works, also in capitals.
    Lies("Textformat=string\nTextformat=string\nWarnung=ja\n");
    EXPECT_FALSE(Umgebung::m_bWarnungen);
    Lies("Warnung=JA\n");
    EXPECT_TRUE(Umgebung::m_bWarnungen);
}

TEST_F(Konfiguration, SchemaDBKeyTakesExistingFileElseReports)
{
    Ordner ablage;
    std::string db = ablage.Schreibe("Eigen.db", "x");
    // SchemaDBName here and SchemaDB further down are two keys for the same setting.
    Lies("SchemaDBName=" + db + "\n");
    EXPECT_EQ(Feld(T().m_strSchemaDBName), db);
    EXPECT_TRUE((*m_pLog)->Enthaelt("Schemadatenbank: " + db));

    // A missing file named there is not replaced by the database of before.
    Mitschrift* log = Lies("SchemaDB=" + ablage.Unter("fehlt.db") + "\n");
    EXPECT_EQ(Feld(T().m_strSchemaDBName), ablage.Unter("fehlt.db"));
    EXPECT_TRUE((*log)->Enthaelt("fehler: Fehlende Schemadatenbank: " + ablage.Unter("fehlt.db") +
                                 ", Verdil kann nicht betrieben werden"));
}

// The message of a missing schema database names the path tried and where the
// reading looked for it, whatever the installation lacks.
TEST_F(Konfiguration, AMissingSchemaDatabaseIsNamedWithWhereItWasLookedFor)
{
    Ordner leer, nurKonfiguration, tippfehler;
    // Never created: a VERDIL_HOME naming no folder at all must give the same explanation as one
    // naming an empty folder.
    std::string const fehlt = leer.Unter("fehlt");
    nurKonfiguration.Schreibe("res/config.cfg", "Verbose=nein\n");
    // A typo beside a database of its own: the default does not stand in.
    tippfehler.Schreibe("res/Viakat.db", "SQLite format 3");
    // The name lacks a letter. The right database lies beside it on purpose, so a silent fallback
    // to the default would show up as a missing exception.
    tippfehler.Schreibe("res/config.cfg", "SchemaDB=~/res/Viakt.db\n");
    struct Fall {
        std::string heim;
        std::string erwartet;
    } const faelle[] = {
        {leer.Pfad(), "Schemadatenbank mit Namen \"" + leer.Pfad() +
                          "/res/Viakat.db\" ist nicht vorhanden. Gesucht unter VERDIL_HOME=\"" + leer.Pfad() +
                          "\", das keine res/config.cfg enthält; ein gesetztes VERDIL_HOME beendet die Suche."},
        {fehlt, "Schemadatenbank mit Namen \"" + fehlt + "/res/Viakat.db\" ist nicht vorhanden. Gesucht unter "
                "VERDIL_HOME=\"" + fehlt +
                    "\", das keine res/config.cfg enthält; ein gesetztes VERDIL_HOME beendet die Suche."},
        {nurKonfiguration.Pfad(),
         "Schemadatenbank mit Namen \"" + nurKonfiguration.Pfad() +
             "/res/Viakat.db\" ist nicht vorhanden. Gesucht im Basisverzeichnis der Konfigurationsdatei \"" +
             nurKonfiguration.Pfad() +
             "/res/config.cfg\" (gefunden über VERDIL_HOME) und unter SchemaDB in der Registrierung."},
        {tippfehler.Pfad(), "Schemadatenbank mit Namen \"" + tippfehler.Pfad() +
                                "/res/Viakt.db\" ist nicht vorhanden. Genannt von der Zeile SchemaDB der "
                                "Konfigurationsdatei \"" +
                                tippfehler.Pfad() + "/res/config.cfg\"."},
    };
    for (Fall const& f : faelle) {
        Variable heim("VERDIL_HOME", f.heim);
        // The reading itself does not throw over a missing database; it only keeps the path and
        // how it was arrived at. The exception comes when the name is asked for, and its text is
        // built from both.
        UmgebungZugriff::LiesProfil(0);
        try {
            Umgebung::GibSchemaDBName();
            ADD_FAILURE() << f.heim;
        } catch (AbbruchFehler const& a) {
            EXPECT_EQ(a.GibMeldungstext().AlsString(), f.erwartet);
        }
    }

    // Nothing found anywhere: the places searched.
    Ordner arbeit;
    std::string const alterOrt = Plattform::GibArbeitsverzeichnis();
    ASSERT_EQ(::chdir(arbeit.Pfad().c_str()), 0);
    {
        // The object covers the variable for this block. The unsetenv below then removes it
        // altogether, because a set VERDIL_HOME would end the search before the other places.
        Variable heim("VERDIL_HOME", "");
        ::unsetenv("VERDIL_HOME");
        Testinstallation& i = Testinstallation::Objekt();
        EXPECT_TRUE(UmgebungZugriff::LiesProfil(0));
        // No configuration is found, so the test has no folder of its own to build the expected
        // path from. It takes the name the kernel holds and checks the explanation that follows
        // it.
        std::string const name = Feld(T().m_strSchemaDBName);
        try {
            Umgebung::GibSchemaDBName();
            ADD_FAILURE() << name;
        } catch (AbbruchFehler const& a) {
            // The places appear in the order in which they are searched: library, user profile,
            // all users, working directory, registry.
            EXPECT_EQ(a.GibMeldungstext().AlsString(),
                      "Schemadatenbank mit Namen \"" + name +
                          "\" ist nicht vorhanden. Keine Konfiguration gefunden: VERDIL_HOME ist nicht gesetzt, "
                          "res/config.cfg fehlt in " +
                          i.bibliothek.Pfad() + "/, " + i.benutzer.Pfad() + "/Verdil/, " + i.alle.Pfad() +
                          "/Verdil/, ./ und unter Config in der Registrierung.");
        }
    }
    ASSERT_EQ(::chdir(alterOrt.c_str()), 0);

    // A name set otherwise since is said without a search that did not choose it.
    Ordner ablage;
    // Written past the reading, so the search remembered from before belongs to another name. The
    // message must then stop after its first sentence.
    UmgebungZugriff::Texte().m_strSchemaDBName = Text(ablage.Unter("anders.db").c_str());
    try {
        Umgebung::GibSchemaDBName();
        ADD_FAILURE();
    } catch (AbbruchFehler const& a) {
        EXPECT_EQ(a.GibMeldungstext().AlsString(),
                  "Schemadatenbank mit Namen \"" + ablage.Unter("anders.db") + "\" ist nicht vorhanden.");
    }
}

TEST_F(Konfiguration, OnlyRegularFilesAreReadAndNeverBlock)
{
    // A device that never ends and a pipe that no one writes: each named as the
    // user configuration, each refused without reading, and the start goes on.
    Ordner o;
    std::string const rohr = o.Unter("rohr");
    // Opening a pipe for reading normally waits until someone opens it for writing, and /dev/zero
    // never reports an end. The kernel therefore has to look at the kind of file before it reads;
    // otherwise this test would hang instead of failing.
    ASSERT_EQ(::mkfifo(rohr.c_str(), 0600), 0);
    for (std::string const& datei : {std::string("/dev/zero"), rohr}) {
        // Verbose stands after the line with the refused file, so its value shows that the rest of
        // the main configuration is still read.
        Mitschrift* log = Lies("BenutzerKonfiguration=" + datei + "\nVerbose=ja\n");
        EXPECT_TRUE((*log)->Enthaelt("warnung: Konfigurationsdatei \"" + datei +
                                     "\" ist keine gewöhnliche Datei und wird nicht gelesen"))
            << datei;
        EXPECT_TRUE(Umgebung::m_bVerbose) << datei;
    }
}

TEST_F(Konfiguration, OverlongLinesAreSkippedWithTheirNumber)
{
    // Longer than the limit of 65536 characters. It is used once behind a key and once as a line
    // without one, since the length decides before the content is looked at.
    std::string const lang(70000, 'x');
    Mitschrift* log = Lies("Verbose=ja\nProtokoll=" + lang + "\n" + lang + "\nMaxKanal=7\n");
    EXPECT_TRUE(Umgebung::m_bVerbose);
    EXPECT_EQ(Umgebung::m_nMaxChannel, 7u);
    // The log name must stay as it was and not take the beginning of the overlong value.
    EXPECT_EQ(T().m_strProtokoll.AlsString(), "test.log");
    for (char const* nummer : {"2", "3"})
        EXPECT_TRUE((*log)->Enthaelt(std::string("warnung: Zeile ") + nummer + " der Konfigurationsdatei \"" +
                                     Basis() +
                                     "res/config.cfg\" ist länger als 65536 Zeichen und wird übergangen"))
            << nummer;
}

TEST_F(Konfiguration, RefusedValuesAreReportedAndTheRestIsRead)
{
    // Two refused values of different kinds: the grid entry gives a warning, and the accuracy of 5
    // is not taken, so it stands at 0.01. The valid third line must still count.
    Mitschrift* log = Lies("Gitterdatei=0@0@x\nKoordinatengenauigkeit=5\nVerbose=ja\n");
    EXPECT_TRUE((*log)->Enthaelt("warnung: 0@0@x enthält ungültige Angabe für Koordinatensysteme"));
    EXPECT_DOUBLE_EQ(ErfrageGenauigkeitKoordinaten(), 0.01);
    EXPECT_TRUE(Umgebung::m_bVerbose);
}

// A host that keeps the shipped configuration loads with two worker threads:
// on point and line documents as on relation-rich ones faster than without,
// where the processors' count of them loads relation-rich documents slower.
TEST_F(Konfiguration, TheShippedConfigurationLoadsWithTwoThreads)
{
    std::ifstream datei(Testhilfe::kKonfiguration, std::ios::binary);
    // The extra brackets around the first iterator are needed: without them the line would declare
    // a function instead of a string.
    std::string const inhalt((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    // A file that cannot be opened also ends up as an empty string, so this stops the test with
    // the path instead of testing the defaults.
    ASSERT_FALSE(inhalt.empty()) << Testhilfe::kKonfiguration;
    Mitschrift* log = Lies(inhalt);
    EXPECT_EQ(Umgebung::m_nNumThreads, 2u);
    EXPECT_TRUE((*log)->Enthaelt("debug: Anzahl Threads in XML Reader: 2"));
}

TEST(Modulverzeichnis, IsTheFolderOfTheKernelLibrary)
{
    // The module is looked up by the address of a function in it. The address has to be one from
    // the kernel library, since one from the test program would lead to the folder of the program.
    std::string verzeichnis =
        Plattform::GibModulverzeichnis(reinterpret_cast<void const*>(&Umgebung::Objekt));
    EXPECT_TRUE(std::filesystem::exists(verzeichnis + "/libVerdilKern1132.so")) << verzeichnis;
}


// ------------------------------------------------------ lines the kernel does not take

// Every key of the shipped configuration, misspelt in turn, is named with the file,
// its line and the key as it stands; the rest of the file is read.
TEST_F(Konfiguration, EveryKeyOfTheShippedConfigurationMisspeltIsNamed)
{
    std::ifstream quelle(Testhilfe::kKonfiguration);
    std::vector<std::string> zeilen;
    for (std::string z; std::getline(quelle, z);)
        zeilen.push_back(z);
    int geprueft = 0;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        std::size_t const gleich = zeilen[i].find('=');
        // Comments, blank lines and lines without "=" hold no key to misspell. The test for an
        // empty line comes first because the next one reads the first character.
        if (zeilen[i].empty() || zeilen[i][0] == '#' || gleich == std::string::npos)
            continue;
        // Keys are matched with case: a lower-case first letter is a misspelling.
        std::vector<std::string> falsch = zeilen;
        // Works on a copy, so in each round just one key is wrong. It relies on the keys starting
        // with a capital. The cast to unsigned char is needed because tolower is undefined for
        // negative values.
        falsch[i][0] = static_cast<char>(std::tolower(static_cast<unsigned char>(falsch[i][0])));
        std::string const key = falsch[i].substr(0, gleich);
        std::string inhalt;
        for (std::string const& z : falsch)
            inhalt += z + "\n";
        // The schema database is put beside the file so that its absence adds no finding. The
        // appended line comes after all others and so shows that the file was read to its end.
        Mitschrift* log = Lies(inhalt + "AutoKorrektur=5\n", true);
        // The index counts from 0, the messages count lines from 1.
        std::string const bericht = "warnung: Zeile " + std::to_string(i + 1) + " der Konfigurationsdatei \"" +
            Basis() + "res/config.cfg\": der Schlüssel \"" + key + "\" ist unbekannt und wird übergangen";
        EXPECT_TRUE((*log)->Enthaelt(bericht)) << bericht;
        // The collected findings carry no level word, so the 9 characters of "warnung: " are cut
        // off before the search.
        EXPECT_NE(Umgebung::GibKonfigurationsfehler().AlsString().find(bericht.substr(9)), std::string::npos)
            << key;
        EXPECT_EQ(Umgebung::m_nAutoCorrect, 5u) << key;
        ++geprueft;
    }
    // Guards against an empty success: with an unreadable or nearly empty file the loop would
    // check next to nothing and still pass.
    EXPECT_GE(geprueft, 30);
    // The shipped configuration itself is taken whole.
    std::string ganz;
    for (std::string const& z : zeilen)
        ganz += z + "\n";
    // The counter-check to the loop: the same lines unchanged must give neither a warning nor an
    // error. This needs the schema database too, as its absence is logged as an error.
    Mitschrift* log = Lies(ganz, true);
    for (std::string const& z : (*log)->m_vZeilen)
        EXPECT_TRUE(z.rfind("warnung: ", 0) == std::string::npos && z.rfind("fehler: ", 0) == std::string::npos)
            << z;
    EXPECT_EQ(Umgebung::GibKonfigurationsfehler(), Text());
}

// The reading runs with the first kernel object, before a host can register its
// logger: what it did not take reaches the first logger registered, once.
TEST_F(Konfiguration, FindingsBeforeAnyLoggerReachTheFirstLoggerRegistered)
{
    Ordner ordner;
    ordner.Schreibe("res/config.cfg", "Verbos=ja\nPagePoolLimit=zweitausend\n");
    // With the database present, the two bad lines are the only findings, and the comparisons
    // below are for the complete list.
    ordner.Schreibe("res/Viakat.db", "SQLite format 3");
    Variable heim("VERDIL_HOME", ordner.Pfad());
    // Has to come before the readings: findings still waiting from earlier ones would be delivered
    // too and stand beside the two expected here.
    UmgebungZugriff::VerwerfeAusstehendeKonfigurationsfehler(true);
    UmgebungZugriff::LiesProfil(0);
    // The first text and the first kernel object each read it.
    UmgebungZugriff::LiesProfil(0);
    std::string const ort = "Zeile 1 der Konfigurationsdatei \"" + ordner.Pfad() + "/res/config.cfg\"";
    std::string const unbekannt = ort + ": der Schlüssel \"Verbos\" ist unbekannt und wird übergangen";
    std::string const abgelehnt = "PagePoolLimit: Der Wert \"zweitausend\" ist keine ganze Zahl von "
                                  "-2147483648 bis 2147483647 (Zeile 2 der Konfigurationsdatei \"" +
        ordner.Pfad() + "/res/config.cfg\")";
    // One finding per line, in the order of the file and without a level word. Although the file
    // was read twice, each appears once.
    EXPECT_EQ(Umgebung::GibKonfigurationsfehler().AlsString(), unbekannt + "\n" + abgelehnt);
    {
        Mitschrift erster;
        // No reading happens after this logger is made: creating it is enough to receive what was
        // kept. Here the level words are in front, a warning for the unknown key and an error for
        // the refused value.
        EXPECT_EQ(erster->m_vZeilen, (std::vector<std::string>{"warnung: " + unbekannt, "fehler: " + abgelehnt}));
    }
    // Made after the first logger is gone. It gets nothing, because the findings count as
    // delivered with the first.
    Mitschrift zweiter;
    EXPECT_TRUE(zweiter->m_vZeilen.empty());
    UmgebungZugriff::VerwerfeAusstehendeKonfigurationsfehler(false);
}

// A configuration the user may not read is named with the reason, not read as an
// empty one.
TEST_F(Konfiguration, AConfigurationTheUserMayNotReadIsNamed)
{
    Ordner ordner;
    std::string const datei = ordner.Schreibe("res/config.cfg", "Verbose=ja\n");
    ASSERT_EQ(::chmod(datei.c_str(), 0), 0);
    // The folders must be open to other users, so that the unprivileged one gets as far as the
    // file and is refused by its mode alone.
    for (std::string const& o : {ordner.Pfad(), ordner.Unter("res")})
        ASSERT_EQ(::chmod(o.c_str(), 0755), 0);
    // Runs in a child process because giving up privileges concerns the whole process and would
    // hamper the tests that follow. The returned text comes back as the report of the child.
    Testhilfe::Kindergebnis const kind = Testhilfe::ImKind(
        [&] {
            // Root reads files whatever their mode, so the test would prove nothing. If no other
            // user can be taken on, the returned text lacks the expected warning, and the check
            // below fails showing the reason.
            if (::geteuid() == 0 && !Testhilfe::WerdeUnprivilegiert())
                return std::string("kein unprivilegierter Benutzer");
            Variable heim("VERDIL_HOME", ordner.Pfad());
            Mitschrift log;
            UmgebungZugriff::LiesProfil(0);
            // A marker in front of the log lines: it appears only if the content was read after
            // all, which the last check rules out.
            std::string alle = Umgebung::m_bVerbose ? "gelesen\n" : "";
            for (std::string const& z : log->m_vZeilen)
                alle += z + "\n";
            return alle;
        },
        0, 60);
    ASSERT_TRUE(kind.Gelungen()) << kind.Beschreibung();
    EXPECT_NE(kind.bericht.find("warnung: Konfigurationsdatei \"" + datei +
                                "\" kann nicht gelesen werden: Permission denied\n"),
              std::string::npos)
        << kind.bericht;
    EXPECT_EQ(kind.bericht.find("gelesen\n"), std::string::npos) << kind.bericht;
}

} // namespace
} // namespace Verdil
