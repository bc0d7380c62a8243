/*
 * Runs a routine on a detached thread and lets other threads wait for its end through a shared
 * record. Starte marks the record as started, the new thread marks it finished, and Warte blocks
 * on these two flags under the record's mutex. Exceptions from the routine become error messages,
 * so a waiter learns that it ended but not how.
 */
#include "tasks/TaskFaden.h"

#include "AufzaehlungenBasis.h"
#include "AusnahmeBehaelter.h"
#include "Ausnahmen.h"
#include "Text.h"
#include "Umgebung.h"
#include "structured_exception.h"
#include "tasks/Taskmeldungen.h"
#include "xml/Exception.h"

#include <chrono>
#include <exception>
#include <thread>

namespace Verdil {

namespace {

// What ended a thread's routine, on the message channel.
void Melde(Text const& text)
{
    Umgebung::Melde(-1, Text(Taskmeldung::kFadenAbgebrochen) + text, mt_fehler, pt_meldungen);
}

} // namespace

std::shared_ptr<TaskFaden> TaskFaden::Erzeuge()
{
    return std::make_shared<TaskFaden>();
}

void TaskFaden::Starte(std::shared_ptr<TaskFaden> const& faden, std::function<void()> routine)
{
    {
        std::lock_guard<std::mutex> sperre(faden->m_Sperre);
        // Set before the thread exists, since a Warte that still saw false would return at once
        // while the routine runs.
        faden->m_bGestartet = true;
    }
    try {
        // The thread holds the record itself, so waiters may drop theirs at any time.
        std::thread([faden, routine = std::move(routine)]() {
            try {
                routine();
            } catch (AusnahmeBehaelter const& behaelter) {
                Melde(behaelter.GibMeldungstext());
            } catch (Ausnahme const& ausnahme) {
                Melde(ausnahme.GibMeldungstext());
            } catch (XercesXML::Exception const& fehler) {
                Melde(Text(fehler.getMessage()));
            } catch (structured_exception const& fehler) {
                Umgebung::Melde(-1,
                                Umgebung::GibFehlermeldung(fehler, "", Taskmeldung::kFadenSchwererFehler,
                                                           Taskmeldung::kFadenOrt),
                                mt_fehler, pt_meldungen);
            } catch (std::exception const& fehler) {
                // Escaping, it would end the process with the thread.
                Melde(Text(Taskmeldung::kFadenUnbekannt) + Text(fehler.what()));
            } catch (...) {
                Melde(Text(Taskmeldung::kFadenUnbekannt) + Text(Taskmeldung::kOhneText));
            }
            // Reached after a caught exception too, so a failed routine still releases its
            // waiters.
            std::lock_guard<std::mutex> sperre(faden->m_Sperre);
            faden->m_bFertig = true;
            faden->m_Ende.notify_all();
        }).detach();
    } catch (...) {
        std::lock_guard<std::mutex> sperre(faden->m_Sperre);
        // No thread will ever set m_bFertig here; with the flag cleared, a later Warte(-1) returns
        // instead of blocking forever.
        faden->m_bGestartet = false;
        throw;
    }
}

// A negative time waits without limit; Warte(5000) returns false if the routine is still running
// after 5 s.
bool TaskFaden::Warte(int millisekunden)
{
    std::unique_lock<std::mutex> sperre(m_Sperre);
    auto fertig = [this] { return m_bFertig || !m_bGestartet; };
    if (millisekunden < 0) {
        m_Ende.wait(sperre, fertig);
        return true;
    }
    return m_Ende.wait_for(sperre, std::chrono::milliseconds(millisekunden), fertig);
}

} // namespace Verdil
