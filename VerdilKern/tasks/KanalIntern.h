#pragma once
// What the channel's object, frontend and backend share inside the kernel: the
// process-wide state, the response table with the spool files it announces, the
// reports, and the two manager requests.

#include "AufzaehlungenBasis.h"
#include "Kommunikationskanal.h"
#include "TaskRequest.h"
#include "Text.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>

namespace Verdil {

class TaskControl;
class TaskRequest;
class Verarbeiter;

struct KanalIntern {
    // The process-wide state. The channel lock guards the dispatcher pointers and
    // the send queue; the response lock the answers, the holders and the spool files.
    struct Zustand {
        // One manager dispatcher of two threads: it runs the manager request of
        // each role the process took (a test process may take both).
        TaskControl* m_pManager = nullptr;
        bool m_bFrontendManager = false;
        bool m_bBackendManager = false;
        // The worker dispatcher of each role (0 frontend, 1 backend): a process
        // that takes both roles must not let the exchanges waiting for answers
        // starve the requests that make them.
        TaskControl* m_pWorker[2] = {nullptr, nullptr};
        std::deque<Kommunikationskanal*> m_Sendeschlange; // owned copies
        std::map<uint64_t, Text> m_Antworten;
        // Live channel objects per id: an answer is kept while one of them lives.
        std::map<uint64_t, unsigned> m_Halter;
        // Spool files that an answer in the table announces and nobody took yet.
        std::set<std::string> m_Spooldateien;
    };

    static Zustand& GibZustand();
    static std::recursive_mutex& Kanalsperre();
    static std::mutex& Antwortsperre();

    // Raised by Beende: managers and exchanges started before it stop.
    static std::atomic<uint64_t>& Generation();
    static std::atomic<Verarbeiter*>& Registrierter();
    static std::atomic<int>& Parallelitaet();
    static std::atomic<bool>& Rundown();
    // The listener's port: -1 while it is being bound, 0 when there is none.
    static std::atomic<int>& Lauschport();
    static void SetzeLauschport(int port) { Lauschport().store(port); }
    // Why the last listener could not listen (address, port and the system's
    // reason); empty when it listened. Set before its port goes to 0, so that
    // Starte, which waits for the port, finds it.
    static void SetzeLauschfehler(Text const& text);
    static Text GibLauschfehler();

    // Response table, each under the response lock. Speichere replaces an answer
    // (nurWennLeer: only when none is stored); a spool file that a replaced or
    // removed answer announced is deleted.
    static void Speichere(uint64_t kennung, Text const& text, bool nurWennLeer = false);
    static bool HatAntwort(uint64_t kennung);
    // Takes the answer out; the caller owns a spool file it announces. eigene (when
    // given) tells whether the file it announces is one of the channel's own spool
    // files, made by ErzeugeSpooldatei and announced by the table.
    static Text Nimm(uint64_t kennung, bool* eigene = nullptr);
    static void Entferne(uint64_t kennung);
    // A spool file being written or not yet announced: deleted when the table
    // drops its answer, or by the shut-down (LeereAntworten). Vergiss: the
    // exchange that writes it removes it itself.
    static void MerkeSpooldatei(std::string const& pfad);
    static void VergissSpooldatei(std::string const& pfad);
    // Every answer and spool file (shut-down).
    static void LeereAntworten();
    // Wakes whoever waits for an answer or for queued work; Warte sleeps at most
    // the time unless woken after the stand it was given.
    static void Wecke();
    static uint64_t GibWeckstand();
    static void Warte(uint64_t stand, int millisekunden);
    static void Halte(uint64_t kennung);
    static void Lasse(uint64_t kennung);

    // Reports through Umgebung::Melde with number -1 on the message channel.
    static void Melde(Text const& text, eMeldTyp typ);
    // "Thread 0x…: " + text, at severity error.
    static void MeldeFadenfehler(Text const& text);
    // The network error's number and text as the reports write them.
    static Text Fehlerbericht(char const* anfang, int nummer, std::string const& text);

    // A new spool file "VikKomm…" in the temporary directory, open for writing
    // (owner only); its path goes to pfad. Null when none can be made.
    static std::FILE* ErzeugeSpooldatei(std::string& pfad);
    // Whether the path names a spool file of that form in the temporary directory.
    static bool IstSpoolpfad(std::string const& pfad);
    // Keeps the exception that is being handled (call in a catch block) as the
    // request's failure, reports it and gives its code.
    static int Scheitere(TaskRequest& anfrage);

    static void SetzeKennung(Kommunikationskanal& kanal, uint64_t kennung);
    static Kommunikationskanal* Kopiere(Kommunikationskanal const& kanal);
    static void SetzeVerarbeiter(Kommunikationskanal& kanal, Verarbeiter* verarbeiter);
    static Text GibResponse(Kommunikationskanal const& kanal) { return kanal.GibResponse(); }

    // The manager requests of the two roles (KanalFrontend.cpp, KanalBackend.cpp).
    // Each hands its work to the worker dispatcher given, which outlives it.
    static TaskRequest* ErzeugeFrontendManager(uint64_t generation, TaskControl* worker);
    static TaskRequest* ErzeugeBackendManager(uint64_t generation, int port, TaskControl* worker);
};

// A request that works on its own copy of a channel for one exchange (a frontend
// or a backend request). It stops when its Wartezeit has passed or Beende started
// a new generation.
class KanalAustausch : public TaskRequest {
public:
    KanalAustausch(Kommunikationskanal const& kanal, uint64_t generation);
    // Destroys the copy, which takes an answer nobody waits for along.
    ~KanalAustausch() override;
    void destroy() override { delete this; }
    // Sets the abort flag when the exchange is active and longer than its
    // Wartezeit (when that is above 0).
    void check() override;
    int cycles() const override { return 3; }

protected:
    // Start time now, active, abort flag off.
    void Beginne();
    void Beende() { m_bAktiv = false; }
    bool Gestoppt() const { return KanalIntern::Generation().load() != m_nGeneration; }
    bool Stopp()
    {
        check();
        return IstAbgebrochen() || Gestoppt();
    }

    Kommunikationskanal* m_pKanal; // owned copy
    uint64_t m_nGeneration;

private:
    std::chrono::steady_clock::time_point m_Anfang;
    std::atomic<bool> m_bAktiv{false};
};

} // namespace Verdil
