#pragma once
// The unit of work of the kernel's thread machinery. A request class derives from
// TaskRequest, does its work in execute, catches its own exceptions there (keeping
// a copy with HalteAusnahme) and calls finished at its end. Requests are made by
// their submitter and owned by the TaskControl from Verarbeite on; the dispatcher
// releases each exactly once through destroy. A request runs in the mode of
// the call that handed it over (Laufmodus).

#include "AufzaehlungenBasis.h"
#include "Laufmodus.h"
#include "VerdilRoot.h"

#include <atomic>
#include <cstdint>
#include <memory>

namespace XercesXML {
class Exception;
}

namespace Verdil {

class Ausnahme;
class TaskControl;
struct TaskFaden;

class TaskRequest : public VerdilRoot {
    friend class TaskControl;

public:
    // Does the work; the result code (0 on success) is not read by the dispatcher.
    virtual int execute() = 0;
    // Releases the request, under whatever lock its class requires.
    virtual void destroy() = 0;
    // Time-out test: sets the abort flag when the request's time has run out.
    virtual void check() = 0;
    virtual ~TaskRequest();
    // 30-millisecond cycles that a dispatcher's shut-down waits for open requests.
    virtual int cycles() const = 0;

    // Tells the owning dispatcher that the request has finished; a second call, or
    // one after the dispatcher was destroyed, does nothing.
    void finished();

    uint32_t GibId() const { return m_nId; }
    bool IstAbgebrochen() const { return m_bAbbruch; }
    void SetzeAbbruch(bool abbruch) { m_bAbbruch = abbruch; }
    // Keeps a copy of the exception, to be thrown again by TaskControl::PruefeStatus
    // in the polling thread. Call before finished.
    void HalteAusnahme(Ausnahme const& ausnahme);
    void HalteAusnahme(XercesXML::Exception const& ausnahme);
    bool HatAusnahme() const { return m_pAusnahme != nullptr || m_pXmlAusnahme != nullptr; }

protected:
    // Draws the process-wide request id.
    TaskRequest();
    TaskRequest(TaskRequest const&) = delete;
    TaskRequest& operator=(TaskRequest const&) = delete;
    // Wall-clock start of the work, set by the request class; time-outs compare
    // whole seconds.
    void SetzeStartzeit();

    Ausnahme* m_pAusnahme;                  // owned, null
    XercesXML::Exception* m_pXmlAusnahme;   // owned, null
    int m_nStartzeit[2];                    // seconds, microseconds

private:
    // Control id of the dispatcher that accepted it, 0 for none; written under the
    // control-table lock.
    std::atomic<uint32_t> m_nOwner;
    uint32_t m_nId;
    bool m_bLaeuft;         // a pool worker is inside execute
    std::atomic<bool> m_bAbbruch;
    std::shared_ptr<TaskFaden> m_pFaden; // the request's own thread in non-pool mode
    Laufmodus m_Laufmodus;               // the submitting call's, set by Verarbeite
};

} // namespace Verdil
