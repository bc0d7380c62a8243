// A small host of the kernel: loads an exchange document with the sample
// catalogue, validates the dataset, writes it as an XML/GML document and as a
// CTE file, and prints the objects per type and the digests of the files it
// wrote (each checked against the trailer the writer appended); on the way
// it migrates the dataset to the neighbouring schema version and back. The
// kernel's messages go to standard error, as does the progress of a long
// operation: a line updated in place on a terminal (a few times a second, and
// left with its last state as each phase ends), plain lines otherwise. It also
// stores the dataset in a SpatiaLite database, reads it back and prints the
// objects per type read back beside those loaded.
//
// A load that fails ends the run before anything is written: the readers
// report what goes wrong and return, so the host asks each for its failure
// reason (GibLadefehler) after the load, prints it and exits with 1; messages
// of any severity about single objects, validation findings among them, do
// not make a load failed, and the validation's findings do not change the exit
// code. A storage write reports its failure only to the loggers: the host
// counts the errors its logger receives during the write.
//
// Ctrl-C and SIGTERM reach the kernel as its cancel signal: the load or write
// that runs stops (a writer leaves no file of its own behind), and the host
// ends with a line on standard error and exit code 128 + the signal's number;
// a second signal ends the process at once.
//
//   verdil_beispiel [document] [output directory]
//
// The document is read as CTE when its name ends in ".cte", as a SpatiaLite
// storage database when it ends in ".sqlite" or ".db", else as XML/GML. Without
// arguments it takes the sample document that ships with the sources and
// writes into "beispiel" below the build directory, never into the working
// directory, which may be the source tree.

#include "Abbruchsignal.h"
#include "Ausnahme.h"
#include "CTEAusgabeKonverter.h"
#include "CTEEingabeKonverter.h"
#include "DateiAusgabe.h"
#include "DateiEingabe.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Fortschrittswaechter.h"
#include "Objekthalter.h"
#include "Protokollant.h"
#include "SpatialiteAusgabeKonverter.h"
#include "Umgebung.h"
#include "Version.h"
#include "XMLAusgabeKonverter.h"
#include "XMLEingabeKonverter.h"
#include "SpatialiteEingabeKonverter.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <iconv.h>
#include <unistd.h>

using namespace Verdil;

namespace {

// The kernel's texts are Windows-1252; the terminal reads UTF-8. One converter
// for all, one caller at a time.
std::string AlsUtf8(std::string const& text)
{
    static iconv_t const wandler = iconv_open("UTF-8", "WINDOWS-1252");
    static std::mutex sperre;
    if (wandler == reinterpret_cast<iconv_t>(-1))
        return text;
    std::lock_guard<std::mutex> gesperrt(sperre);
    std::string aus(text.size() * 3 + 1, '\0');
    char* ein = const_cast<char*>(text.data());
    char* ziel = aus.data();
    std::size_t rest = text.size(), frei = aus.size();
    iconv(wandler, nullptr, nullptr, nullptr, nullptr);
    while (rest > 0 && iconv(wandler, &ein, &rest, &ziel, &frei) == static_cast<std::size_t>(-1)) {
        ++ein; // a byte the code page leaves unassigned
        --rest;
    }
    aus.resize(aus.size() - frei);
    return aus;
}

// The kernel reports from its worker threads too: one writer at a time.
std::mutex& Ausgabesperre()
{
    static std::mutex sperre;
    return sperre;
}

// Shows the progress of a long operation on standard error, after the phase the
// kernel's status line names: on a terminal one line updated in place, at most
// four times a second, which each phase (from one start of the progress to the
// next) leaves behind with its last state; else a plain line at every tenth.
// A phase shows nothing in its first second.
class Fortschrittszeile : public Fortschrittswaechter {
public:
    void Melde(int wert, eFortTyp typ) override
    {
        std::lock_guard<std::mutex> sperre(Ausgabesperre());
        auto const jetzt = std::chrono::steady_clock::now();
        if (typ == ft_start) {
            // The phase before ends here: its line stays with its last state.
            if (s_bOffen)
                Zeile(s_strGezeigt, std::to_string(s_nLetzter) + " %", true);
            s_Anfang = jetzt;
            s_nGezeigt = -1;
            return;
        }
        if (typ == ft_ende) {
            if (s_nGezeigt >= 0)
                Zeile(Phase(s_strGezeigt), "fertig", true);
            s_nGezeigt = -1;
            return;
        }
        if (jetzt - s_Anfang < std::chrono::seconds(1))
            return;
        wert = wert < 0 ? 0 : wert > 100 ? 100 : wert;
        s_nLetzter = wert;
        if (s_bTerminal) {
            if (s_bOffen && jetzt - s_Gezeichnet < std::chrono::milliseconds(250))
                return;
            s_Gezeichnet = jetzt;
            Zeile(s_strStatus, std::to_string(wert) + " %", false);
        } else if (wert / 10 > s_nGezeigt / 10) {
            Zeile(s_strStatus, std::to_string(wert / 10 * 10) + " %", true);
        }
        s_nGezeigt = wert;
    }
    // Ends a line updated in place, so that what follows starts on a line of its
    // own (under the output lock).
    static void Freimachen()
    {
        if (s_bOffen)
            std::cerr << "\n";
        s_bOffen = false;
    }
    static void SetzeStatus(std::string const& text) { s_strStatus = text; }

private:
    // The phase a status line names, without the count of its last step ("Uebertrage
    // Daten... (Strassenelement 99969 von 100000)"), which is stale at the phase's end.
    static std::string Phase(std::string status)
    {
        std::string::size_type const klammer = status.rfind(" (");
        if (klammer != std::string::npos && status.back() == ')' &&
            status.find(" von ", klammer) != std::string::npos &&
            std::any_of(status.begin() + static_cast<std::ptrdiff_t>(klammer), status.end(),
                        [](unsigned char c) { return std::isdigit(c) != 0; }))
            status.erase(klammer);
        while (!status.empty() && (status.back() == '.' || status.back() == ' '))
            status.pop_back();
        return status;
    }
    // Writes the phase's line: in place on a terminal, ended when abschliessen.
    static void Zeile(std::string const& phase, std::string const& stand, bool abschliessen)
    {
        std::cerr << (s_bTerminal ? "\r" : "") << (phase.empty() ? std::string("Fortschritt") : phase) << ": "
                  << stand << (s_bTerminal ? "\x1b[K" : "") << (abschliessen ? "\n" : "") << std::flush;
        s_bOffen = s_bTerminal && !abschliessen;
        s_strGezeigt = phase;
    }

    static inline bool const s_bTerminal = isatty(STDERR_FILENO) != 0;
    static inline bool s_bOffen = false;
    static inline int s_nGezeigt = -1; // the value shown last in this phase; -1 none
    static inline int s_nLetzter = 0;  // the value reported last
    static inline std::chrono::steady_clock::time_point s_Anfang;
    static inline std::chrono::steady_clock::time_point s_Gezeichnet;
    static inline std::string s_strStatus;
    static inline std::string s_strGezeigt; // the phase of the line shown last
};

// Keeps the kernel's status line (the phase of the operation that runs) for
// the progress line.
class Statuszeile : public Protokollant {
public:
    void Melde(int, Text const& text, eMeldTyp) override
    {
        std::lock_guard<std::mutex> sperre(Ausgabesperre());
        std::string status = AlsUtf8(text.AlsString());
        while (!status.empty() && (status.back() == '.' || status.back() == ' '))
            status.pop_back();
        Fortschrittszeile::SetzeStatus(status);
    }
    Text GibKlassenname() const override { return Text("Statuszeile"); }
};

// Writes the kernel's messages to standard error, each with its severity;
// messages for the kernel's developers (debug, logging, statistics) stay out.
// Counts the errors and aborts: a storage write reports its failure only here.
// A load's errors and warnings are held back until it ends: a failed load's
// reason comes in the host's own line, so the lines that repeat it are left out.
class Konsolenprotokoll : public Protokollant {
public:
    void Melde(int, Text const& text, eMeldTyp typ) override
    {
        if (typ == mt_fehler || typ == mt_abbruch)
            ++s_nFehler;
        if (typ > mt_info || text.length() == 0)
            return;
        char const* art = typ == mt_abbruch ? "Abbruch: "
            : typ == mt_fehler             ? "Fehler: "
            : typ == mt_warnung            ? "Warnung: "
                                           : "";
        std::string const zeile = AlsUtf8(text.AlsString());
        std::lock_guard<std::mutex> sperre(Ausgabesperre());
        if (s_bZurueckhalten && typ <= mt_warnung) {
            s_vZurueck.push_back({art, zeile});
            return;
        }
        Fortschrittszeile::Freimachen();
        std::cerr << art << zeile << "\n";
    }
    Text GibKlassenname() const override { return Text("Konsolenprotokoll"); }
    // The errors and aborts received so far.
    static unsigned GibFehler() { return s_nFehler.load(); }
    // From now on the errors and warnings are held back.
    static void HalteZurueck()
    {
        std::lock_guard<std::mutex> sperre(Ausgabesperre());
        s_bZurueckhalten = true;
    }
    // Writes the lines held back, without those that hold the reason of the
    // failed load (empty after a good one), and writes at once again.
    static void GibFrei(std::string const& grund)
    {
        std::lock_guard<std::mutex> sperre(Ausgabesperre());
        s_bZurueckhalten = false;
        for (auto const& [art, zeile] : s_vZurueck) {
            if (!grund.empty() && zeile.find(grund) != std::string::npos)
                continue;
            Fortschrittszeile::Freimachen();
            std::cerr << art << zeile << "\n";
        }
        s_vZurueck.clear();
    }

private:
    static inline std::atomic<unsigned> s_nFehler{0};
    static inline bool s_bZurueckhalten = false;
    static inline std::vector<std::pair<char const*, std::string>> s_vZurueck;
};

// Kernel objects are released with Vernichte.
template <class T>
using Halter = std::unique_ptr<T, Vernichter>;

// --------------------------------------------------------------- Ctrl-C

// The signal that asked to stop, 0 while none did. The handler only notes it;
// the kernel polls it through the cancel signal below.
std::atomic<int> g_nSignal{0};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler writes it");

extern "C" void BeiSignal(int signal)
{
    int keins = 0;
    if (g_nSignal.compare_exchange_strong(keins, signal))
        return;
    // A second signal ends the process at once.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// The kernel's cancel signal: set once Ctrl-C or SIGTERM came.
class Signalabbruch : public Abbruchsignal {
public:
    bool Empfange() override { return g_nSignal.load() != 0; }
    Text GibKlassenname() const override { return Text("Signalabbruch"); }
};

bool Abgebrochen()
{
    return g_nSignal.load() != 0;
}

// A line of the host on standard error, after a line updated in place.
void Meldung(std::string const& text)
{
    std::lock_guard<std::mutex> sperre(Ausgabesperre());
    Fortschrittszeile::Freimachen();
    std::cerr << text << "\n";
}

bool EndetAuf(std::string pfad, std::initializer_list<char const*> endungen)
{
    std::transform(pfad.begin(), pfad.end(), pfad.begin(), [](unsigned char c) { return std::tolower(c); });
    for (std::string const endung : endungen)
        if (pfad.size() >= endung.size() && pfad.compare(pfad.size() - endung.size(), endung.size(), endung) == 0)
            return true;
    return false;
}

// Loads the document with the reader its name asks for: the new dataset, or
// null after a failed load, whose reason is printed. A reader returns normally
// from most failures: its failure reason tells them from a good load.
Halter<Datenbestand> Lade(std::string const& pfad)
{
    // The reader goes before its input, which it does not own.
    Halter<DateiEingabe> eingabe;
    Halter<EingabeKonverter> leser;
    Halter<Datenbestand> bestand;
    std::string grund;
    // From the reader's making on: a storage reader opens its database then.
    Konsolenprotokoll::HalteZurueck();
    try {
        if (EndetAuf(pfad, {".sqlite", ".db"})) {
            leser.reset(SpatialiteEingabeKonverter::Erzeuge(Text(pfad)));
        } else {
            eingabe.reset(DateiEingabe::Erzeuge(Text(pfad)));
            if (EndetAuf(pfad, {".cte", ".cte.gz"}))
                leser.reset(CTEEingabeKonverter::Erzeuge(eingabe.get()));
            else
                leser.reset(XMLEingabeKonverter::Erzeuge(eingabe.get()));
        }
        bestand.reset(leser->Lade(nullptr, nullptr));
        grund = AlsUtf8(leser->GibLadefehler().AlsString());
    } catch (Ausnahme const& a) {
        grund = AlsUtf8(a.GibMeldungstext().AlsString());
    } catch (...) {
        Konsolenprotokoll::GibFrei(std::string());
        throw;
    }
    Konsolenprotokoll::GibFrei(grund);
    if (bestand == nullptr && grund.empty())
        grund = "der Leser gab keinen Datenbestand (siehe Meldungen)";
    if (grund.empty())
        return bestand;
    Meldung(pfad + " wurde nicht geladen: " + grund);
    return nullptr;
}

// The digest in the file's trailer, after checking it against the file's content.
std::string Digest(std::string const& pfad)
{
    Halter<DateiEingabe> eingabe(DateiEingabe::Erzeuge(Text(pfad)));
    Text gefunden, berechnet;
    bool const gleich = eingabe->VergleichePruefsumme(gefunden, berechnet);
    return gefunden.AlsString() +
        (gleich ? " (stimmt)" : " (stimmt NICHT, berechnet " + berechnet.AlsString() + ")");
}

std::map<std::string, int> ObjekteJeArt(Datenbestand const* bestand)
{
    std::map<std::string, int> anzahl;
    Datenbestand::FachobjektEnumerator* e = bestand->GibEnumerator(nullptr);
    for (; !e->IstBeendet(); e->Weiter())
        ++anzahl[e->GibObjekt<Fachobjekt*>()->GibObjektartname().AlsString()];
    e->Vernichte();
    return anzahl;
}

// Stores the dataset in a new SpatiaLite database, reads it back and prints
// the objects per type of both; false when the write or the read failed. The
// writer reports a failed write only to the loggers.
bool Datenbank(Datenbestand* bestand, std::string const& db)
{
    unsigned const fehler = Konsolenprotokoll::GibFehler();
    {
        Halter<SpatialiteAusgabeKonverter> schreiber(SpatialiteAusgabeKonverter::Erzeuge(Text(db), true));
        schreiber->Entlade(bestand);
    }
    if (Konsolenprotokoll::GibFehler() != fehler) {
        Meldung(db + " wurde nicht geschrieben: der Schreiber meldete Fehler (siehe oben)");
        return false;
    }
    Halter<Datenbestand> zurueck = Lade(db);
    if (zurueck == nullptr)
        return false;
    std::map<std::string, int> const geladen = ObjekteJeArt(bestand);
    std::map<std::string, int> const gelesen = ObjekteJeArt(zurueck.get());
    std::cout << "SpatiaLite " << db << ": " << zurueck->GibAnzahl() << " Objekte zurueckgelesen"
              << (geladen == gelesen ? " (stimmt)" : " (stimmt NICHT)") << "\n";
    // What the formats do not carry is no failure of the run, but it is said.
    if (geladen != gelesen)
        std::cout
            << "  (der Speicher liest ein Objekt ohne Werte und Relationen nicht zurueck, einen Eintrag des "
               "Katalogs in einer Schluesseltabelle nur, wenn ein Objekt auf ihn verweist; eine CTE-Datei "
               "haelt keine Geometrie)\n";
    std::map<std::string, int> alle = gelesen;
    alle.insert(geladen.begin(), geladen.end());
    for (auto const& [art, n] : alle) {
        auto const g = geladen.find(art), z = gelesen.find(art);
        std::cout << "  " << art << ": geladen " << (g != geladen.end() ? g->second : 0)
                  << ", zurueckgelesen " << (z != gelesen.end() ? z->second : 0) << "\n";
    }
    return true;
}

// ------------------------------------------------------------------ migration

// Keeps the messages of a migration, which the host shows under a line that
// says why they come; those of severity error and abort also go on to the
// logger that was registered before it (and count there).
class Meldungssammler : public Protokollant {
public:
    Text GibKlassenname() const override { return Text("Meldungssammler"); }
    void Melde(int nummer, Text const& text, eMeldTyp typ) override
    {
        // The driver's lines on each step are not the migration's findings.
        std::string const zeile = AlsUtf8(text.AlsString());
        if (!zeile.empty() && zeile.rfind("Migriere Datenbestand", 0) != 0 && zeile.rfind("Migration nach", 0) != 0)
            zeilen.push_back((typ == mt_warnung ? "Warnung: " : "") + zeile);
        if (vorher && (typ == mt_fehler || typ == mt_abbruch))
            vorher->Melde(nummer, text, typ);
    }
    std::vector<std::string> zeilen;
    Protokollant* vorher = nullptr;
};

// Migrates the dataset to the neighbouring version (the next one, else the
// one before) and back, and prints the objects per type on each side and
// what the migration reported.
void MigriereHinUndZurueck(Datenbestand const* bestand)
{
    Version const& eigene = bestand->GibVersion();
    Halter<Version> nachbar(eigene.GibNachfolgerversion());
    if (!nachbar)
        nachbar.reset(eigene.GibVorlaeuferversion());
    if (!nachbar)
        return;
    Halter<Datenbestand> dort(Datenbestand::Erzeuge(nachbar.get()));
    Halter<Datenbestand> zurueck(Datenbestand::Erzeuge(&eigene));
    Meldungssammler* sammler = new Meldungssammler;
    sammler->vorher = Umgebung::Registriere(sammler, pt_meldungen);
    Datenbestand::Migriere(bestand, nachbar.get(), dort.get());
    Datenbestand::Migriere(dort.get(), &eigene, zurueck.get());
    Umgebung::Registriere(sammler->vorher, pt_meldungen);

    std::string const hier = eigene.GibText(false).AlsString(), da = nachbar->GibText(false).AlsString();
    std::cout << "Migration nach " << da << " und zurueck, Objekte je Art (" << hier << " / " << da << " / " << hier
              << "):\n";
    std::map<std::string, int> const vorher = ObjekteJeArt(bestand), mitte = ObjekteJeArt(dort.get()),
                                     nachher = ObjekteJeArt(zurueck.get());
    std::map<std::string, int> alle = vorher;
    alle.insert(mitte.begin(), mitte.end());
    auto zahl = [](std::map<std::string, int> const& m, std::string const& art) {
        auto it = m.find(art);
        return it == m.end() ? 0 : it->second;
    };
    bool mehr = false;
    for (auto const& [art, n] : alle) {
        std::cout << "  " << art << ": " << zahl(vorher, art) << " / " << zahl(mitte, art) << " / "
                  << zahl(nachher, art) << "\n";
        mehr = mehr || zahl(nachher, art) > zahl(vorher, art);
    }
    // The way back turns the stations of a stretch into points again, and
    // such points are always new objects: the points migrated there and back
    // stay beside them.
    if (mehr)
        std::cout << "  (mehr als vorher: Punkte, die die Migration aus Stationen macht, sind immer neue Objekte)\n";
    // What the neighbouring version lacks is said by the migration, on purpose:
    // the trial shows what a migration carries and what it cannot.
    std::cout << "Meldungen der Migration (" << sammler->zeilen.size()
              << "; was die andere Version nicht kennt, traegt die Probe nicht hinueber):\n";
    for (std::string const& zeile : sammler->zeilen)
        std::cout << "  " << zeile << "\n";
    sammler->Vernichte();
}

int Lauf(std::string const& dokument, std::string const& ordner)
{
    // Made first: a folder that cannot be made is said before the work that
    // would go into it, not after it.
    std::error_code fehler;
    std::filesystem::create_directories(ordner, fehler);
    if (!fehler && !std::filesystem::is_directory(ordner, fehler) && !fehler)
        fehler = std::make_error_code(std::errc::not_a_directory);
    if (fehler) {
        Meldung("Der Ausgabeordner " + ordner + " kann nicht angelegt werden: " + fehler.message());
        return 1;
    }

    // With the shipped configuration: validation on, against the schema of the
    // document's version where one is installed (the kernel says when none is).
    Halter<Datenbestand> bestand = Lade(dokument);
    if (bestand == nullptr || Abgebrochen())
        return 1;
    std::cout << "Dokument " << dokument << ", Version " << bestand->GibVersion().GibText(true).AlsString()
              << ", " << bestand->GibAnzahl() << " Objekte\n";

    for (auto const& [art, n] : ObjekteJeArt(bestand.get()))
        std::cout << "  " << art << ": " << n << "\n";

    MigriereHinUndZurueck(bestand.get());
    if (Abgebrochen())
        return 1;

    // Findings are reported; they do not fail the run.
    bool const gueltig = bestand->IstGueltig(true, false);
    std::cout << "Pruefung: " << (gueltig ? "gueltig" : "mit Befunden (siehe Meldungen)") << "\n";

    // Written only now: a failed load writes nothing. A failed write throws.
    std::string const xml = ordner + "/beispiel.xml", cte = ordner + "/beispiel.cte";
    {
        Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(xml)));
        Halter<XMLAusgabeKonverter> schreiber(XMLAusgabeKonverter::Erzeuge(ausgabe.get()));
        schreiber->Entlade(bestand.get());
    }
    if (Abgebrochen())
        return 1;
    {
        Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(cte)));
        Halter<CTEAusgabeKonverter> schreiber(CTEAusgabeKonverter::Erzeuge(ausgabe.get()));
        schreiber->Entlade(bestand.get());
    }
    if (Abgebrochen())
        return 1;
    std::cout << "XML " << xml << ": " << Digest(xml) << "\n";
    std::cout << "CTE " << cte << ": " << Digest(cte) << "\n";
    return Datenbank(bestand.get(), ordner + "/beispiel.sqlite") ? 0 : 1;
}

// The run, with what a thrown failure says on standard error.
int LaufMitFehlern(std::string const& dokument, std::string const& ordner)
{
    try {
        return Lauf(dokument, ordner);
    } catch (Ausnahme const& a) {
        char code[16];
        std::snprintf(code, sizeof code, "%08X", static_cast<unsigned>(a.GibCode()));
        Meldung(std::string("Fehler 0x") + code + ": " + AlsUtf8(a.GibMeldungstext().AlsString()));
    } catch (std::exception const& a) {
        Meldung(std::string("Fehler: ") + a.what());
    }
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    // No document or folder name begins with "-" here ("./-x" names one that
    // does): such an argument asks for the usage, or is a call the host cannot run.
    bool hilfe = false, falsch = argc > 3;
    for (int i = 1; i < argc; ++i) {
        std::string const argument = argv[i];
        hilfe = hilfe || argument == "--help" || argument == "-h";
        falsch = falsch || (!argument.empty() && argument[0] == '-');
    }
    if (hilfe || falsch) {
        (hilfe && argc == 2 ? std::cout : std::cerr) << "Aufruf: " << argv[0] << " [Dokument [Ausgabeordner]]\n";
        return hilfe && argc == 2 ? 0 : 2;
    }
    std::string const dokument = argc > 1 ? argv[1] : VERDIL_BEISPIELDOKUMENT;
    std::string const ordner = argc > 2 ? argv[2] : VERDIL_BEISPIELORDNER;
    // Registered for the run; each leaves the environment again as it goes with main.
    Halter<Konsolenprotokoll> protokoll(new Konsolenprotokoll);
    Halter<Statuszeile> status(new Statuszeile);
    Halter<Fortschrittszeile> fortschritt(new Fortschrittszeile);
    Halter<Signalabbruch> abbruch(new Signalabbruch);
    Umgebung::Registriere(protokoll.get(), pt_meldungen);
    Umgebung::Registriere(status.get(), pt_statuszeilen);
    Umgebung::Registriere(fortschritt.get());
    Umgebung::Registriere(abbruch.get());
    struct sigaction fang = {};
    fang.sa_handler = BeiSignal;
    sigemptyset(&fang.sa_mask);
    sigaction(SIGINT, &fang, nullptr);
    sigaction(SIGTERM, &fang, nullptr);
    int const rc = LaufMitFehlern(dokument, ordner);
    if (int const signal = g_nSignal.load()) {
        Meldung(std::string("Abgebrochen durch ") + (signal == SIGINT ? "Strg+C" : "SIGTERM") +
                ": was lief, ist verworfen; fertig geschriebene Dateien bleiben.");
        return 128 + signal;
    }
    return rc;
}
