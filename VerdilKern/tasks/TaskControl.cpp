#include "TaskControl.h"

#include "Ausnahmen.h"
#include "Datum.h"
#include "LoggingConditional.h"
#include "Sync.h"
#include "TaskRequest.h"
#include "Text.h"
#include "Umgebung.h"
#include "structured_exception.h"
#include "tasks/TaskFaden.h"
#include "tasks/TaskTabellen.h"
#include "tasks/Taskmeldungen.h"
#include "xml/Exception.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <deque>
#include <string>
#include <thread>
#include <vector>

namespace Verdil {

namespace {

void Schlafe(int millisekunden)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(millisekunden));
}

std::string Mehrzahl(int n)
{
    return n == 1 ? "" : "s";
}

std::string Zyklen(int i)
{
    return i == 1 ? "us" : "en";
}

void MeldeAbschluss(std::string const& text, eMeldTyp typ)
{
    Umgebung::Melde(-1, Text(Taskmeldung::kAnfang + Datum::Zeitstempel().AlsString() + " " + text), typ,
                    pt_meldungen);
}

} // namespace

// Wakes idle workers when a request is queued or rundown is set, so that an idle
// worker need not sleep out its 5 ms poll. Workers hold it themselves: it
// outlives a dispatcher that is destroyed while they wait. A queued request
// wakes one sleeping worker, and none when none sleeps: every wake-up is a
// system call that may cost the thread handing over its time slice.
struct TaskControl::Weckruf {
    void Wecke(bool alle = true)
    {
        int schlafende = 0;
        {
            std::lock_guard<std::mutex> sperre(m_Sperre);
            ++m_nStand;
            schlafende = m_nSchlafende;
        }
        if (schlafende == 0)
            return;
        if (alle)
            m_Signal.notify_all();
        else
            m_Signal.notify_one();
    }
    uint64_t GibStand()
    {
        std::lock_guard<std::mutex> sperre(m_Sperre);
        return m_nStand;
    }
    // Waits at most millisekunden for a change after stand.
    void Warte(uint64_t stand, int millisekunden)
    {
        std::unique_lock<std::mutex> sperre(m_Sperre);
        ++m_nSchlafende;
        m_Signal.wait_for(sperre, std::chrono::milliseconds(millisekunden), [&] { return m_nStand != stand; });
        --m_nSchlafende;
    }

    std::mutex m_Sperre;
    std::condition_variable m_Signal;
    uint64_t m_nStand = 0;
    int m_nSchlafende = 0;
};

// Signalled when the last open request of a dispatcher ends, so that a caller
// waiting for them all need not sleep out a whole cycle.
struct TaskControl::Abschluss {
    void Melde()
    {
        {
            std::lock_guard<std::mutex> sperre(m_Sperre);
        }
        m_Signal.notify_all();
    }
    // Waits at most millisekunden for fertig() to hold.
    template <typename Bedingung>
    void Warte(int millisekunden, Bedingung fertig)
    {
        std::unique_lock<std::mutex> sperre(m_Sperre);
        m_Signal.wait_for(sperre, std::chrono::milliseconds(millisekunden), fertig);
    }

    std::mutex m_Sperre;
    std::condition_variable m_Signal;
};

// The queues and threads of one dispatcher. Queues hold request ids; a request is
// looked up in the request table when it is taken out.
struct TaskControl::Zustand {
    Zustand(int anfang, int hoechst) : m_Semaphore(anfang, hoechst), m_pWeckruf(std::make_shared<Weckruf>()) {}

    Sync::Semaphore m_Semaphore;
    std::deque<uint32_t> m_Warten;
    std::deque<uint32_t> m_Aufraeumen;
    std::deque<uint32_t> m_Fehlgeschlagen;
    std::vector<std::shared_ptr<TaskFaden>> m_Threads;
    std::shared_ptr<TaskFaden> m_Aufraeumer;
    std::shared_ptr<Weckruf> m_pWeckruf;
    Abschluss m_Abschluss;
};

TaskControl* TaskControl::Erzeuge(int faktor, int anfang, int threads, int limit, bool pool)
{
    LoggingConditional trace(1, __LINE__, "Erzeuge", nullptr);
    return new TaskControl(faktor, anfang, threads, limit, pool);
}

TaskControl::TaskControl(int faktor, int anfang, int threads, int limit, bool pool)
    : m_pZustand(new Zustand(faktor * anfang, faktor * threads)), m_nThreads(threads), m_nLimit(limit), m_nOffen(0),
      m_nZyklen(-1), m_nId(0), m_bPool(pool), m_bRundown(false), m_bVerbose(Umgebung::m_bVerboseMultithreading)
{
    LoggingConditional trace(4, __LINE__, "TaskControl", this);
    m_nId = TaskTabellen::Instanz().TrageEin(this);
}

TaskControl::~TaskControl()
{
    LoggingConditional trace(4, __LINE__, "~TaskControl", this);
    TaskTabellen::Instanz().TrageAus(m_nId);
}

void TaskControl::Verarbeite(TaskRequest* request)
{
    LoggingConditional trace(1, __LINE__, "Verarbeite", this);
    // A request that is queued or running elsewhere must neither run twice nor be
    // released under its owner.
    if (request == nullptr || request->m_nOwner != 0)
        return;
    if (m_bRundown) {
        request->destroy();
        return;
    }
    // The request works as part of the call that hands it over.
    request->m_Laufmodus = Laufmodus::Aktuell();
    addThread();
    m_pZustand->m_Semaphore.Wait();
    if (m_nZyklen < 0)
        m_nZyklen = request->cycles();
    auto& tabellen = TaskTabellen::Instanz();
    uint32_t const id = m_nId;
    try {
        if (m_bPool) {
            if (m_pZustand->m_Threads.empty()) {
                for (int i = 0; i < m_nThreads; ++i) {
                    auto faden = TaskFaden::Erzeuge();
                    m_pZustand->m_Threads.push_back(faden);
                    TaskFaden::Starte(faden, [id] { startThread(id); });
                }
            }
            {
                Sync::RegionLock sperre(&tabellen.m_WarteSperre);
                request->m_nOwner = m_nId;
                m_pZustand->m_Warten.push_back(request->m_nId);
            }
            m_pZustand->m_pWeckruf->Wecke(false);
        } else {
            if (!m_pZustand->m_Aufraeumer) {
                m_pZustand->m_Aufraeumer = TaskFaden::Erzeuge();
                TaskFaden::Starte(m_pZustand->m_Aufraeumer, [id] { cleanThread(id); });
            }
            // The record exists before the thread, so the cleaner can always wait for it.
            request->m_pFaden = TaskFaden::Erzeuge();
            request->m_nOwner = m_nId;
            uint32_t const requestId = request->m_nId;
            TaskFaden::Starte(request->m_pFaden, [requestId] { startRequest(requestId); });
        }
    } catch (std::system_error const& fehler) {
        // No thread could be made: the request was not accepted and stays the caller's.
        {
            Sync::RegionLock sperre(&tabellen.m_WarteSperre);
            if (m_bPool && !m_pZustand->m_Warten.empty() && m_pZustand->m_Warten.back() == request->m_nId)
                m_pZustand->m_Warten.pop_back();
            request->m_nOwner = 0;
            request->m_pFaden.reset();
        }
        removeThread();
        throw AbbruchFehler(Text(fehler.what()));
    }
}

void TaskControl::Beende(TaskRequest* request)
{
    LoggingConditional trace(1, __LINE__, "Beende", this);
    if (request->m_nOwner != m_nId)
        return;
    request->m_nOwner = 0;
    auto& tabellen = TaskTabellen::Instanz();
    if (request->HatAusnahme()) {
        Sync::RegionLock sperre(&tabellen.m_FehlerSperre);
        m_pZustand->m_Fehlgeschlagen.push_back(request->m_nId);
    } else if (!m_bPool) {
        Sync::RegionLock sperre(&tabellen.m_AufraeumSperre);
        m_pZustand->m_Aufraeumen.push_back(request->m_nId);
    }
    removeThread();
}

void TaskControl::PruefeStatus()
{
    LoggingConditional trace(1, __LINE__, "PruefeStatus", this);
    auto& tabellen = TaskTabellen::Instanz();
    Ausnahme* ausnahme = nullptr;
    XercesXML::Exception* xmlAusnahme = nullptr;
    {
        Sync::RegionLock sperre(&tabellen.m_FehlerSperre);
        if (m_pZustand->m_Fehlgeschlagen.empty())
            return;
        TaskRequest* request = tabellen.getRequestById(m_pZustand->m_Fehlgeschlagen.front());
        m_pZustand->m_Fehlgeschlagen.pop_front();
        if (request == nullptr)
            return;
        // A non-pool request filed itself from its own thread: let that thread
        // return from execute before the request goes.
        if (request->m_pFaden)
            request->m_pFaden->Warte(-1);
        Sync::RegionLock uebergabe(&tabellen.m_UebergabeSperre);
        ausnahme = request->m_pAusnahme;
        xmlAusnahme = request->m_pXmlAusnahme;
        request->m_pAusnahme = nullptr;
        request->m_pXmlAusnahme = nullptr;
        if (ausnahme != nullptr) {
            delete xmlAusnahme;
            xmlAusnahme = nullptr;
        }
        // A worker still inside execute finds both copies gone and releases it.
        if (!request->m_bLaeuft)
            request->destroy();
    }
    if (ausnahme != nullptr) {
        struct Freigabe {
            Ausnahme* a;
            ~Freigabe() { a->Vernichte(); }
        } freigabe{ausnahme};
        ausnahme->Werfe();
    }
    if (xmlAusnahme != nullptr) {
        std::unique_ptr<XercesXML::Exception> freigabe(xmlAusnahme);
        xmlAusnahme->raise();
    }
}

int TaskControl::GibAnzahl() const
{
    LoggingConditional trace(1, __LINE__, "GibAnzahl", this);
    return m_nOffen;
}

void TaskControl::Beende(bool rundown)
{
    LoggingConditional trace(2, __LINE__, "Beende", this);
    m_bRundown = rundown;
    m_pZustand->m_pWeckruf->Wecke();
    if (!m_bPool) {
        clearThreads();
        return;
    }
    WarteAufRequests(false);
}

void TaskControl::Vernichte()
{
    LoggingConditional trace(1, __LINE__, "Vernichte", this);
    m_bRundown = true;
    m_pZustand->m_pWeckruf->Wecke();
    bool const zeitAus = WarteAufRequests(true);
    if (m_bPool) {
        // A worker stuck in a request is given up after 5 s; it ends on its own
        // once the request returns, finding the dispatcher gone.
        for (auto& faden : m_pZustand->m_Threads) {
            faden->Warte(zeitAus ? 5000 : -1);
            faden.reset();
        }
        m_pZustand->m_Threads.clear();
    } else {
        clearThreads();
        if (m_pZustand->m_Aufraeumer)
            m_pZustand->m_Aufraeumer->Warte(-1);
    }
    VerwirfFehlgeschlagene();
    delete this;
}

bool TaskControl::WarteAufRequests(bool vernichten)
{
    int const zyklen = m_nZyklen < 0 ? 1 : m_nZyklen;
    int i = 0;
    int n = 0;
    bool zeitAus = false;
    for (;;) {
        n = GibAnzahl();
        if (n == 0)
            break;
        if (i == 0 && m_bVerbose)
            MeldeAbschluss(std::string(m_bRundown ? Taskmeldung::kRundown : " ") + Taskmeldung::kWarteAuf +
                               std::to_string(n) + Taskmeldung::kRequest + Mehrzahl(n),
                           mt_debug);
        ++i;
        auto warte = [this] { m_pZustand->m_Abschluss.Warte(30, [this] { return GibAnzahl() == 0; }); };
        if (vernichten)
            warte();
        if (i > zyklen) {
            zeitAus = true;
            break;
        }
        if (!vernichten)
            warte();
    }
    if (n != 0) {
        if (m_bVerbose)
            MeldeAbschluss(std::to_string(n) + Taskmeldung::kRequest + Mehrzahl(n) + Taskmeldung::kOffenNach +
                               std::to_string(i) + Taskmeldung::kWartezykl + Zyklen(i),
                           vernichten ? mt_debug : mt_info);
        Schlafe(3000);
        n = GibAnzahl();
        if (n != 0 && m_bVerbose)
            MeldeAbschluss(std::to_string(n) + Taskmeldung::kRequest + Mehrzahl(n) + Taskmeldung::kWeitereSekunden,
                           mt_warnung);
    } else if (i > 0 && m_bVerbose) {
        MeldeAbschluss(std::to_string(i) + Taskmeldung::kWartezykl + Zyklen(i) + Taskmeldung::kAllesAbgearbeitet,
                       mt_debug);
    }
    return zeitAus;
}

void TaskControl::VerwirfFehlgeschlagene()
{
    auto& tabellen = TaskTabellen::Instanz();
    Sync::RegionLock sperre(&tabellen.m_FehlerSperre);
    for (uint32_t id : m_pZustand->m_Fehlgeschlagen) {
        TaskRequest* request = tabellen.getRequestById(id);
        if (request == nullptr)
            continue;
        if (request->m_pFaden)
            request->m_pFaden->Warte(-1);
        Sync::RegionLock uebergabe(&tabellen.m_UebergabeSperre);
        // A request still running is released by its worker once the copies are gone.
        if (request->m_pAusnahme != nullptr)
            request->m_pAusnahme->Vernichte();
        delete request->m_pXmlAusnahme;
        request->m_pAusnahme = nullptr;
        request->m_pXmlAusnahme = nullptr;
        if (!request->m_bLaeuft)
            request->destroy();
    }
    m_pZustand->m_Fehlgeschlagen.clear();
}

void TaskControl::addThread()
{
    LoggingConditional trace(2, __LINE__, "addThread", this);
    Sync::RegionLock sperre(&TaskTabellen::Instanz().m_OffenSperre);
    if (m_nLimit != 0 && m_nOffen + 1 > m_nLimit)
        throw UnerlaubterBereich(Text(Taskmeldung::kLimitUeberschritten), at_ObjektAnlegen, mt_fehler, nullptr);
    ++m_nOffen;
}

void TaskControl::removeThread()
{
    LoggingConditional trace(2, __LINE__, "removeThread", this);
    bool letzter = false;
    {
        Sync::RegionLock sperre(&TaskTabellen::Instanz().m_OffenSperre);
        letzter = --m_nOffen == 0;
    }
    m_pZustand->m_Semaphore.Release();
    if (letzter)
        m_pZustand->m_Abschluss.Melde();
}

void TaskControl::clearThreads()
{
    LoggingConditional trace(2, __LINE__, "clearThreads", this);
    auto& tabellen = TaskTabellen::Instanz();
    Sync::RegionLock sperre(&tabellen.m_AufraeumSperre);
    for (uint32_t id : m_pZustand->m_Aufraeumen) {
        TaskRequest* request = tabellen.getRequestById(id);
        if (request == nullptr)
            continue;
        if (request->m_pFaden)
            request->m_pFaden->Warte(-1);
        request->destroy();
    }
    m_pZustand->m_Aufraeumen.clear();
}

void TaskControl::FuehreAus(TaskRequest* request)
{
    // An exception escaping a thread would end the process: keep it as the
    // request's failure instead. A request that has already called finished
    // belongs to its dispatcher again and is left alone.
    auto scheitere = [request](auto const& ausnahme) {
        if (request->m_nOwner == 0)
            return;
        if (!request->HatAusnahme())
            request->HalteAusnahme(ausnahme);
        request->finished();
    };
    Laufbereich const modus(request->m_Laufmodus);
    try {
        request->execute();
    } catch (Ausnahme const& ausnahme) {
        scheitere(ausnahme);
    } catch (XercesXML::Exception const& ausnahme) {
        scheitere(ausnahme);
    } catch (std::exception const& ausnahme) {
        scheitere(AbbruchFehler(Text(Taskmeldung::kUnbekannteAusnahme) + Text(ausnahme.what())));
    } catch (...) {
        scheitere(AbbruchFehler(Text(Taskmeldung::kUnbekannteAusnahme) + Text(Taskmeldung::kOhneText)));
    }
}

void TaskControl::startThread(uint32_t controlId)
{
    LoggingConditional trace(2, __LINE__, "startThread", nullptr);
    install_se_translator();
    auto& tabellen = TaskTabellen::Instanz();
    std::shared_ptr<Weckruf> weckruf;
    for (;;) {
        TaskRequest* request = nullptr;
        bool rundown = false;
        uint64_t stand = weckruf ? weckruf->GibStand() : 0;
        {
            // The dispatcher is touched only under the table lock: it may be
            // destroyed whenever this thread does not hold it.
            Sync::RegionLock sperre(&tabellen.m_ControlSperre);
            TaskControl* control = tabellen.GibControl(controlId);
            if (control == nullptr)
                break;
            if (!weckruf) {
                weckruf = control->m_pZustand->m_pWeckruf;
                stand = weckruf->GibStand();
            }
            rundown = control->m_bRundown;
            Sync::RegionLock warten(&tabellen.m_WarteSperre);
            auto& schlange = control->m_pZustand->m_Warten;
            if (!schlange.empty()) {
                request = tabellen.getRequestById(schlange.front());
                schlange.pop_front();
            }
        }
        if (request == nullptr) {
            if (rundown)
                break;
            weckruf->Warte(stand, 5);
            continue;
        }
        if (rundown) {
            request->destroy();
            continue;
        }
        {
            Sync::RegionLock uebergabe(&tabellen.m_UebergabeSperre);
            request->m_bLaeuft = true;
        }
        FuehreAus(request);
        Sync::RegionLock uebergabe(&tabellen.m_UebergabeSperre);
        request->m_bLaeuft = false;
        if (!request->HatAusnahme())
            request->destroy();
    }
    Umgebung::Detach();
}

void TaskControl::startRequest(uint32_t requestId)
{
    LoggingConditional trace(2, __LINE__, "startRequest", nullptr);
    install_se_translator();
    TaskRequest* request = TaskTabellen::Instanz().getRequestById(requestId);
    if (request != nullptr)
        FuehreAus(request);
}

void TaskControl::cleanThread(uint32_t controlId)
{
    LoggingConditional trace(2, __LINE__, "cleanThread", nullptr);
    auto& tabellen = TaskTabellen::Instanz();
    for (;;) {
        TaskControl* control = nullptr;
        {
            Sync::RegionLock sperre(&tabellen.m_ControlSperre);
            control = tabellen.GibControl(controlId);
        }
        // Vernichte waits for this thread before it deletes the dispatcher, so the
        // pointer stays good without holding the table lock while requests end.
        if (control == nullptr || control->m_bRundown)
            break;
        control->clearThreads();
        Schlafe(25);
    }
}

} // namespace Verdil
