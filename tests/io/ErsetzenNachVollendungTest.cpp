// A file written for a user takes its target's name only once it is complete:
// the file output writes beside the target when asked to, the XML and CTE
// writers and the XML generator ask for it, and a write that fails or is
// stopped leaves the earlier file as it was and no other file beside it. The
// file that replaces one keeps its mode, owner and group; a link stays a link.
// Writing beside the target refuses what writing the file itself refuses (a
// target that is no file, a file the user may not write), and writes the file
// itself where a file beside it could not keep what the target is.

#include "Abbruchsignal.h"
#include "Ausnahmen.h"
#include "CTEAusgabeKonverter.h"
#include "DateiAusgabe.h"
#include "DateiEingabe.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Umgebung.h"
#include "Version.h"
#include "XMLAusgabeGenerator.h"
#include "XMLAusgabeKonverter.h"
#include "XMLEingabeKonverter.h"
#include "support/Beispielvervielfachung.h"
#include "support/Dateigroessengrenze.h"
#include "support/Halter.h"
#include "support/Katalogpfade.h"
#include "support/Kindprozess.h"
#include "support/Ordner.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Verdil;
using VerdilTest::Halter;

namespace {

std::string Lies(std::string const& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
}

// The names in the folder, sorted.
std::vector<std::string> Namen(std::string const& ordner)
{
    std::vector<std::string> namen;
    for (auto const& eintrag : std::filesystem::directory_iterator(ordner))
        namen.push_back(eintrag.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
}

unsigned Modus(std::string const& pfad)
{
    struct stat info {};
    return ::stat(pfad.c_str(), &info) == 0 ? static_cast<unsigned>(info.st_mode & 07777) : 0u;
}

// Writes one whole line beside the target and puts it in the target's place.
void SchreibeGanz(std::string const& pfad, char const* zeile)
{
    Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(pfad)));
    ausgabe->ErsetzeErstVollstaendig(true);
    ausgabe->Oeffne();
    ausgabe->SchreibeZeile(Text(zeile));
    ausgabe->Vollende();
    ausgabe->Schliesse();
}

class Abbrechen : public Abbruchsignal {
public:
    bool Empfange() override { return true; }
};

// Set by a signal handler, as a host turns an interrupt into a cancel.
volatile std::sig_atomic_t g_bUnterbrochen = 0;
extern "C" void Unterbrich(int)
{
    g_bUnterbrochen = 1;
}

// Asks to cancel at its n-th question (or from then on answers what a signal
// handler raised there has set), or throws there (a kernel exception or one
// from outside), and notes then the largest file beside the target; never
// when n is 0. The number of questions asked is kept.
class Stopp : public Abbruchsignal {
public:
    enum Art { kAbbruch, kSignal, kAusnahme, kFremd };
    Stopp(Art art, unsigned long ab, std::string ordner) : art(art), ab(ab), ordner(std::move(ordner)) {}
    bool Empfange() override
    {
        if (++fragen < ab || ab == 0)
            return false;
        if (fragen > ab)
            return art != kSignal || g_bUnterbrochen != 0;
        for (auto const& eintrag : std::filesystem::directory_iterator(ordner))
            if (eintrag.path().filename() != "ziel.txt")
                daneben = std::max(daneben, static_cast<std::size_t>(eintrag.file_size()));
        if (art == kAusnahme)
            throw AbbruchFehler(Text("Probefehler"));
        if (art == kFremd)
            throw std::bad_alloc();
        if (art == kSignal) {
            std::raise(SIGUSR1);
            return g_bUnterbrochen != 0;
        }
        return true;
    }
    Art art;
    unsigned long ab;
    std::string ordner;
    unsigned long fragen = 0;
    std::size_t daneben = 0;
};

// The unprivileged user the tests become when they run privileged.
constexpr uid_t kNiemand = Testhilfe::kUnprivilegiert;

// Runs the check in a child process, as the unprivileged user when the test
// runs privileged; what it reports (empty: nothing), or how the child ended.
std::string AlsNutzer(bool wechseln, std::function<std::string()> const& pruefe)
{
    Testhilfe::Kindergebnis const ergebnis = Testhilfe::ImKind(
        [&] { return wechseln && !Testhilfe::WerdeUnprivilegiert() ? std::string("no user") : pruefe(); }, 0, 60);
    return ergebnis.Gelungen() ? ergebnis.bericht : ergebnis.Beschreibung();
}

class ErsetzenNachVollendung : public ::testing::Test {
protected:
    void SetUp() override
    {
        ziel = ordner.Schreibe("ziel.txt", "alt\n");
        ::chmod(ziel.c_str(), 0640);
    }
    Halter<Datenbestand> Beispiel(std::string const& pfad = std::string(Testhilfe::kBeispieldaten) +
                                                            "/netz-2019.xml")
    {
        Halter<DateiEingabe> eingabe(DateiEingabe::Erzeuge(Text(pfad)));
        Halter<XMLEingabeKonverter> leser(XMLEingabeKonverter::Erzeuge(eingabe.get()));
        leser->ValidiereSchema(false);
        return Halter<Datenbestand>(leser->Lade(nullptr, nullptr));
    }
    // Writes the dataset to the target through the CTE or the XML writer.
    void Entlade(Datenbestand* bestand, bool cte)
    {
        Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(ziel)));
        if (cte) {
            Halter<CTEAusgabeKonverter> schreiber(CTEAusgabeKonverter::Erzeuge(ausgabe.get()));
            schreiber->Entlade(bestand);
        } else {
            Halter<XMLAusgabeKonverter> schreiber(XMLAusgabeKonverter::Erzeuge(ausgabe.get()));
            schreiber->Entlade(bestand);
        }
    }

    Testhilfe::Ordner ordner;
    std::string ziel;
};

} // namespace

TEST_F(ErsetzenNachVollendung, TheFileTakesTheTargetsPlaceOnlyWhenCompleted)
{
    struct Fall {
        char const* name;
        bool vollenden;
        bool schliessen; // else the output goes unclosed
        char const* danach;
    } const faelle[] = {
        {"completed and closed", true, true, "neu\n"},
        {"closed without being completed", false, true, "alt\n"},
        {"gone without being closed", false, false, "alt\n"},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        ordner.Schreibe("ziel.txt", "alt\n");
        {
            Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(ziel)));
            ausgabe->ErsetzeErstVollstaendig(true);
            ausgabe->Oeffne();
            ausgabe->SchreibeZeile(Text("neu"));
            ausgabe->Leere();
            // While it is written, the target is as it was, and the new file lies beside it.
            EXPECT_EQ(Lies(ziel), "alt\n");
            EXPECT_EQ(Namen(ordner.Pfad()).size(), 2u);
            // Another output of the target is refused meanwhile.
            Halter<DateiAusgabe> zweite(DateiAusgabe::Erzeuge(Text(ziel)));
            EXPECT_THROW(zweite->Oeffne(), FehlerOeffnen);
            if (f.vollenden)
                ausgabe->Vollende();
            if (f.schliessen)
                ausgabe->Schliesse();
        }
        EXPECT_EQ(Lies(ziel), f.danach);
        EXPECT_EQ(Namen(ordner.Pfad()), std::vector<std::string>{"ziel.txt"});
        EXPECT_EQ(Modus(ziel), 0640u);
    }
    // Without the request the output writes in place.
    {
        Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(ziel)));
        ausgabe->Oeffne();
        ausgabe->SchreibeZeile(Text("sofort"));
        ausgabe->Leere();
        EXPECT_EQ(Lies(ziel), "sofort\n");
    }
}

// The request holds for the opening that follows it: a channel opened again
// without it writes in place, and one asked again but not completed leaves
// what the last opening wrote.
TEST_F(ErsetzenNachVollendung, TheRequestHoldsForOneOpeningOnly)
{
    Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(ziel)));
    ausgabe->ErsetzeErstVollstaendig(true);
    ausgabe->Oeffne();
    ausgabe->SchreibeZeile(Text("erst"));
    ausgabe->Vollende();
    ausgabe->Schliesse();
    EXPECT_EQ(Lies(ziel), "erst\n");

    ausgabe->Oeffne();
    ausgabe->SchreibeZeile(Text("dann"));
    ausgabe->Leere();
    EXPECT_EQ(Lies(ziel), "dann\n");
    ausgabe->Schliesse();
    EXPECT_EQ(Lies(ziel), "dann\n");

    ausgabe->ErsetzeErstVollstaendig(true);
    ausgabe->Oeffne();
    ausgabe->SchreibeZeile(Text("halb"));
    ausgabe->Schliesse();
    EXPECT_EQ(Lies(ziel), "dann\n");
    EXPECT_EQ(Namen(ordner.Pfad()), std::vector<std::string>{"ziel.txt"});
}

// A target that is no regular file is refused when the file is to be written
// beside it: nothing takes its place, and a pipe is not even opened (which
// would wait for a reader). Without the request a pipe is written as it is.
TEST_F(ErsetzenNachVollendung, ATargetThatIsNoFileIsRefused)
{
    std::string const rohr = ordner.Unter("rohr");
    ASSERT_EQ(::mkfifo(rohr.c_str(), 0600), 0);
    // Both ends open: no opening of the pipe can wait, whatever the output does.
    int const leser = ::open(rohr.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(leser, 0);
    int const schreiber = ::open(rohr.c_str(), O_WRONLY);
    ASSERT_GE(schreiber, 0);
    std::string const verzeichnis = ordner.Unter("verzeichnis");
    std::filesystem::create_directory(verzeichnis);

    for (std::string const& pfad : {rohr, verzeichnis}) {
        SCOPED_TRACE(pfad);
        Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(pfad)));
        ausgabe->ErsetzeErstVollstaendig(true);
        try {
            ausgabe->Oeffne();
            ADD_FAILURE() << "opened";
            ausgabe->SchreibeZeile(Text("neu"));
            ausgabe->Vollende();
            ausgabe->Schliesse();
        } catch (FehlerOeffnen const& e) {
            EXPECT_EQ(e.GibMeldungstext().AlsString(),
                      "Öffnen der Datei " + pfad +
                          " abgelehnt: das Ziel ist keine gewöhnliche Datei (ein Verzeichnis, ein Gerät, eine Pipe "
                          "oder ein Socket).");
        }
    }
    struct stat info {};
    ASSERT_EQ(::lstat(rohr.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_TRUE(std::filesystem::is_directory(verzeichnis));
    EXPECT_TRUE(std::filesystem::is_empty(verzeichnis));
    EXPECT_EQ(Namen(ordner.Pfad()), (std::vector<std::string>{"rohr", "verzeichnis", "ziel.txt"}));

    {
        Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(rohr)));
        ausgabe->Oeffne();
        ausgabe->SchreibeZeile(Text("durch"));
        ausgabe->Schliesse();
    }
    char gelesen[16] = {};
    EXPECT_EQ(::read(leser, gelesen, sizeof gelesen), 6);
    EXPECT_STREQ(gelesen, "durch\n");
    ::close(schreiber);
    ::close(leser);
}

// A target the system does not let look at, a loop of links, is refused with
// the system's reason: it is neither written in place nor beside.
TEST_F(ErsetzenNachVollendung, ALoopOfLinksIsRefusedWithItsReason)
{
    std::string const schleife = ordner.Unter("schleife");
    std::filesystem::create_symlink("schleife", schleife);
    Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(schleife)));
    ausgabe->ErsetzeErstVollstaendig(true);
    try {
        ausgabe->Oeffne();
        ADD_FAILURE() << "opened";
    } catch (FehlerOeffnen const& e) {
        EXPECT_EQ(e.GibMeldungstext().AlsString(),
                  "Öffnen der Datei " + schleife + " abgelehnt: das Ziel ist nicht erreichbar: " +
                      std::strerror(ELOOP));
    }
    EXPECT_TRUE(std::filesystem::is_symlink(schleife));
    EXPECT_EQ(Namen(ordner.Pfad()), (std::vector<std::string>{"schleife", "ziel.txt"}));
}

// A target with further names is written in place, so that every name keeps
// the new content; a replaced file keeps its owner and group (which only a
// privileged process can give a new file).
TEST_F(ErsetzenNachVollendung, ALinkedFileStaysOneFileAndAReplacedOneKeepsItsOwner)
{
    std::string const zweiter = ordner.Unter("zweiter.txt");
    ASSERT_EQ(::link(ziel.c_str(), zweiter.c_str()), 0);
    struct stat vorher {};
    ASSERT_EQ(::stat(ziel.c_str(), &vorher), 0);
    SchreibeGanz(ziel, "neu");
    struct stat nachher {};
    ASSERT_EQ(::stat(ziel.c_str(), &nachher), 0);
    EXPECT_EQ(nachher.st_ino, vorher.st_ino);
    EXPECT_EQ(nachher.st_nlink, 2u);
    EXPECT_EQ(Lies(zweiter), "neu\n");
    EXPECT_EQ(Namen(ordner.Pfad()), (std::vector<std::string>{"ziel.txt", "zweiter.txt"}));

    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file away takes a privileged process";
    std::string const fremd = ordner.Schreibe("fremd.txt", "alt\n");
    ASSERT_EQ(::chown(fremd.c_str(), kNiemand, kNiemand), 0);
    ASSERT_EQ(::chmod(fremd.c_str(), 0640), 0);
    SchreibeGanz(fremd, "neu");
    struct stat info {};
    ASSERT_EQ(::stat(fremd.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, kNiemand);
    EXPECT_EQ(info.st_gid, kNiemand);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(Lies(fremd), "neu\n");
}

// What writing the file itself refuses, writing beside it refuses too, and
// where no file can be made beside it that keeps what the target is, the file
// itself is written. Tried as an unprivileged user (a child process that
// becomes one, when the test runs privileged: a privileged process may write
// every file).
TEST_F(ErsetzenNachVollendung, WritingBesideTheTargetAllowsWhatWritingItAllows)
{
    bool const privilegiert = ::geteuid() == 0;
    struct Fall {
        char const* name;
        bool verzeichnisBeschreibbar; // for the user
        bool fremd;                   // the file is another user's
        unsigned modus;
        char const* fehler;           // the refusal; null: written
    } const faelle[] = {
        {"a write-protected file", true, false, 0444,
         "abgelehnt: die Datei darf nicht geschrieben werden. Fehlercode: 13"},
        {"another user's file the user may not write", true, true, 0644,
         "abgelehnt: die Datei darf nicht geschrieben werden. Fehlercode: 13"},
        {"a file in a read-only directory", false, false, 0644, nullptr},
        {"another user's file the user may write", true, true, 0666, nullptr},
    };
    // The folder and its subfolders must be open to the user.
    ASSERT_EQ(::chmod(ordner.Pfad().c_str(), 0755), 0);
    int nummer = 0;
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.fremd && !privilegiert)
            continue;
        std::string const unter = "fall" + std::to_string(++nummer);
        std::string const datei = ordner.Schreibe(unter + "/ziel.txt", "alt\n");
        std::string const verzeichnis = ordner.Unter(unter);
        uid_t const besitzer = privilegiert && !f.fremd ? kNiemand : ::geteuid();
        ASSERT_EQ(::chown(datei.c_str(), besitzer, privilegiert && !f.fremd ? kNiemand : ::getegid()), 0);
        ASSERT_EQ(::chmod(datei.c_str(), f.modus), 0);
        mode_t const verzeichnismodus = !f.verzeichnisBeschreibbar ? 0555 : privilegiert ? 0777 : 0755;
        ASSERT_EQ(::chmod(verzeichnis.c_str(), verzeichnismodus), 0);

        std::string const bericht = AlsNutzer(privilegiert, [&] {
            std::string fehler;
            try {
                SchreibeGanz(datei, "neu");
                if (f.fehler != nullptr)
                    fehler += "written; ";
            } catch (FehlerOeffnen const& e) {
                std::string const text = e.GibMeldungstext().AlsString();
                if (f.fehler == nullptr || text != "Öffnen der Datei " + datei + " " + f.fehler)
                    fehler += "refused: " + text + "; ";
            }
            return fehler;
        });
        EXPECT_EQ(bericht, "");
        ::chmod(verzeichnis.c_str(), 0755);
        EXPECT_EQ(Lies(datei), f.fehler != nullptr ? "alt\n" : "neu\n");
        struct stat info {};
        ASSERT_EQ(::stat(datei.c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, besitzer);
        EXPECT_EQ(info.st_mode & 07777, f.modus);
        EXPECT_EQ(Namen(verzeichnis), std::vector<std::string>{"ziel.txt"});
    }
}

TEST_F(ErsetzenNachVollendung, ANewFileGetsTheUmasksModeAndALinkStays)
{
    mode_t const vorher = ::umask(027);
    std::string const neu = ordner.Unter("neu.txt");
    SchreibeGanz(neu, "neu");
    ::umask(vorher);
    EXPECT_EQ(Modus(neu), 0640u);
    EXPECT_EQ(Lies(neu), "neu\n");

    std::string const verweis = ordner.Unter("verweis.txt");
    std::filesystem::create_symlink(ziel, verweis);
    SchreibeGanz(verweis, "ueber den Verweis");
    EXPECT_TRUE(std::filesystem::is_symlink(verweis));
    EXPECT_EQ(Lies(ziel), "ueber den Verweis\n");
    EXPECT_EQ(Modus(ziel), 0640u);
    EXPECT_EQ(Namen(ordner.Pfad()), (std::vector<std::string>{"neu.txt", "verweis.txt", "ziel.txt"}));
}

// A link that leads to nothing is written as opening it for writing would
// write it: the file it names is made, by a plain output and by the XML and
// CTE writers, and the link stays and leads to it.
TEST_F(ErsetzenNachVollendung, ADanglingLinkMakesTheFileItNamesAndStays)
{
    Halter<Datenbestand> bestand = Beispiel();
    ASSERT_NE(bestand, nullptr);
    std::filesystem::create_directory(ordner.Unter("unter"));
    std::string const zuvor = ziel;
    for (char const* art : {"output", "XML", "CTE"}) {
        SCOPED_TRACE(art);
        std::string const name = std::string("neu-") + art;
        ziel = ordner.Unter("verweis-" + std::string(art));
        std::filesystem::create_symlink("unter/" + name, ziel);
        if (art == std::string("output"))
            SchreibeGanz(ziel, "neu");
        else
            Entlade(bestand.get(), art == std::string("CTE"));
        EXPECT_TRUE(std::filesystem::is_symlink(ziel));
        std::string const datei = ordner.Unter("unter/" + name);
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(datei)));
        std::string const inhalt = Lies(datei);
        if (art == std::string("output"))
            EXPECT_EQ(inhalt, "neu\n");
        else
            EXPECT_NE(inhalt.find("Hash-Summe"), std::string::npos);
    }
    ziel = zuvor;
    EXPECT_EQ(Namen(ordner.Unter("unter")), (std::vector<std::string>{"neu-CTE", "neu-XML", "neu-output"}));
    EXPECT_EQ(Namen(ordner.Pfad()),
              (std::vector<std::string>{"unter", "verweis-CTE", "verweis-XML", "verweis-output", "ziel.txt"}));
}

// The writers' documents: a stopped write leaves the earlier file, a whole one
// replaces it; the generator's document takes the name when it is closed.
TEST_F(ErsetzenNachVollendung, TheWritersReplaceTheEarlierFileOnlyWithAWholeDocument)
{
    Halter<Datenbestand> bestand = Beispiel();
    ASSERT_NE(bestand, nullptr);
    for (bool cte : {false, true}) {
        SCOPED_TRACE(cte ? "CTE" : "XML");
        auto schreibe = [&]() { Entlade(bestand.get(), cte); };
        ordner.Schreibe("ziel.txt", "alt\n");
        Halter<Abbrechen> signal(new Abbrechen);
        Abbruchsignal* vorher = Umgebung::Registriere(signal.get());
        EXPECT_ANY_THROW(schreibe());
        Umgebung::Registriere(vorher);
        EXPECT_EQ(Lies(ziel), "alt\n");
        EXPECT_EQ(Namen(ordner.Pfad()), std::vector<std::string>{"ziel.txt"});

        schreibe();
        std::string const inhalt = Lies(ziel);
        EXPECT_NE(inhalt.find("Hash-Summe"), std::string::npos);
        EXPECT_EQ(Modus(ziel), 0640u);
        EXPECT_EQ(Namen(ordner.Pfad()), std::vector<std::string>{"ziel.txt"});
    }

    ordner.Schreibe("ziel.txt", "alt\n");
    Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(ziel)));
    Halter<XMLAusgabeGenerator> generator(XMLAusgabeGenerator::Erzeuge(ausgabe.get()));
    generator->Oeffne(&bestand->GibVersion());
    Datenbestand::FachobjektEnumerator* e = bestand->GibEnumerator(nullptr);
    for (; !e->IstBeendet(); e->Weiter())
        generator->Entlade(e->GibObjekt<Fachobjekt*>(), false);
    e->Vernichte();
    EXPECT_EQ(Lies(ziel), "alt\n");
    generator->Schliesse();
    EXPECT_NE(Lies(ziel).find("Hash-Summe"), std::string::npos);
    EXPECT_EQ(Namen(ordner.Pfad()), std::vector<std::string>{"ziel.txt"});
}

// A write stopped half-way, when much of the document lies in the file beside
// the target already, leaves the earlier file and takes its file beside it
// away: cancelled through the registered signal, failed by an exception from
// within, or failed writing (a full disk).
TEST_F(ErsetzenNachVollendung, AWriteStoppedHalfWayLeavesTheEarlierFileAndNothingBesideIt)
{
    std::string const dokument = ordner.Schreibe("gross.xml", VerdilTest::VervielfachtesBeispiel(400));
    Halter<Datenbestand> bestand = Beispiel(dokument);
    ASSERT_NE(bestand, nullptr);
    std::filesystem::remove(dokument);

    for (bool cte : {false, true}) {
        SCOPED_TRACE(cte ? "CTE" : "XML");
        auto schreibe = [&]() { Entlade(bestand.get(), cte); };
        // A whole write: how often it asks, and how large the file grows.
        Halter<Stopp> zaehler(new Stopp(Stopp::kAbbruch, 0, ordner.Pfad()));
        Abbruchsignal* vorher = Umgebung::Registriere(zaehler.get());
        schreibe();
        Umgebung::Registriere(vorher);
        unsigned long const fragen = zaehler->fragen;
        std::size_t const groesse = std::filesystem::file_size(ziel);
        ASSERT_GT(fragen, 100u);
        ASSERT_GT(groesse, std::size_t(256) << 10);

        struct Fall {
            char const* name;
            Stopp::Art art;
            bool voll; // the disk is full half-way
        } const faelle[] = {
            {"cancelled", Stopp::kAbbruch, false},
            {"cancelled from a signal handler", Stopp::kSignal, false},
            {"a kernel exception", Stopp::kAusnahme, false},
            {"an exception from outside", Stopp::kFremd, false},
            {"a full disk", Stopp::kAbbruch, true},
        };
        for (Fall const& f : faelle) {
            SCOPED_TRACE(f.name);
            ordner.Schreibe("ziel.txt", "alt\n");
            Halter<Stopp> signal(new Stopp(f.art, f.voll ? 0 : fragen / 2, ordner.Pfad()));
            vorher = Umgebung::Registriere(signal.get());
            g_bUnterbrochen = 0;
            auto const handler = std::signal(SIGUSR1, Unterbrich);
            {
                std::optional<Verdil::Test::Dateigroessengrenze> grenze;
                if (f.voll)
                    grenze.emplace(groesse / 2);
                EXPECT_ANY_THROW(schreibe());
            }
            std::signal(SIGUSR1, handler);
            Umgebung::Registriere(vorher);
            if (!f.voll) {
                EXPECT_GT(signal->daneben, std::size_t(64) << 10) << "stopped before the file beside grew";
                // The first answer that asks to stop stops the write.
                EXPECT_EQ(signal->fragen, signal->ab);
            }
            EXPECT_EQ(Lies(ziel), "alt\n");
            EXPECT_EQ(Namen(ordner.Pfad()), std::vector<std::string>{"ziel.txt"});
        }
    }
}
