#pragma once
// Dispatcher that runs TaskRequests on a pool of worker threads (or one thread per
// request). A semaphore bounds the submitted, unfinished requests: Verarbeite
// blocks while factor × initial are open, and refuses with UnerlaubterBereich
// 0xA0499005 beyond a non-zero hard limit. Failed requests are handed back to the
// polling thread by PruefeStatus. Threads know the dispatcher only by its id, so a
// thread that outlives it finds nothing instead of freed memory.

#include "VerdilRoot.h"

#include <atomic>
#include <cstdint>
#include <memory>

namespace Verdil {

class TaskRequest;
struct TaskFaden;

class TaskControl : public VerdilRoot {
    friend class TaskRequest;

public:
    // A new dispatcher; owned by the caller, freed with Vernichte only.
    static TaskControl* Erzeuge(int faktor, int anfang, int threads, int limit, bool pool);

    // Submits the request; the dispatcher owns it from now on. Blocks while the
    // bound of open requests is reached. After rundown the request is released
    // unrun. A request that already has an owner is left alone.
    void Verarbeite(TaskRequest* request);
    // Throws, in the calling thread, the exception of at most one failed request.
    void PruefeStatus();
    // Number of open requests.
    int GibAnzahl() const;
    // Sets the rundown flag to the argument and waits a bounded time for open
    // requests (pool mode) or releases finished request threads (non-pool mode).
    void Beende(bool rundown);
    // Sets rundown, waits a bounded time for open requests, ends the threads
    // (a thread that does not end in time is left to end on its own) and deletes
    // the dispatcher.
    void Vernichte();

    uint32_t GibId() const { return m_nId; }

    struct Zustand;
    struct Weckruf;
    struct Abschluss;

private:
    TaskControl(int faktor, int anfang, int threads, int limit, bool pool);
    virtual ~TaskControl();
    TaskControl(TaskControl const&) = delete;
    TaskControl& operator=(TaskControl const&) = delete;

    // A request has finished: file it and count it as no longer open.
    void Beende(TaskRequest* request);
    void addThread();
    void removeThread();
    void clearThreads();
    // Waits for the open requests at most the wait cycles (plus 3 s); with
    // nachSchlaf the loop also sleeps after its last check. True when it timed out.
    bool WarteAufRequests(bool vernichten);
    // Releases the failed requests nobody polled (shut-down).
    void VerwirfFehlgeschlagene();
    // Thread routines; each knows its dispatcher or request by id only.
    static void startThread(uint32_t controlId);
    static void startRequest(uint32_t requestId);
    static void cleanThread(uint32_t controlId);
    // Runs execute; an exception that escapes it is kept as the request's failure.
    static void FuehreAus(TaskRequest* request);

    std::unique_ptr<Zustand> m_pZustand;
    int m_nThreads;
    int m_nLimit;
    std::atomic<int> m_nOffen;
    int m_nZyklen; // -1 until the first request is submitted
    uint32_t m_nId;
    bool m_bPool;
    std::atomic<bool> m_bRundown;
    bool m_bVerbose;
};

} // namespace Verdil
