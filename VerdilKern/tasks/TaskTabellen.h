#pragma once
// The process-wide tables of the task machinery: dispatchers and requests by id,
// and the locks the dispatchers share. Threads look their objects up here under
// the table's lock each time instead of holding pointers.
//
// Lock order: control table → waiting queue → request table; control table →
// failed queue → hand-over; control table → clean-up queue / open count.

#include "Sync.h"

#include <cstdint>
#include <unordered_map>

namespace Verdil {

class TaskControl;
class TaskRequest;

struct TaskTabellen {
    // Made on first use and never destroyed: a thread given up at shut-down may
    // still reach it while the process ends.
    static TaskTabellen& Instanz();

    // Enters the dispatcher under a new id (never 0) and returns it.
    uint32_t TrageEin(TaskControl* control);
    void TrageAus(uint32_t controlId);
    // Under the control-table lock only.
    TaskControl* GibControl(uint32_t controlId) const;

    // Enters the request under an id no live request holds; wraps at 2^32.
    uint32_t getRequestId(TaskRequest* request);
    TaskRequest* getRequestById(uint32_t requestId);
    void releaseRequestId(uint32_t requestId);
    // The value the request counter continues from (tests of the wrap-around).
    void SetzeRequestZaehler(uint32_t wert);

    Sync::CriticalRegion m_ControlSperre;
    Sync::CriticalRegion m_RequestSperre;
    Sync::CriticalRegion m_OffenSperre;
    Sync::CriticalRegion m_WarteSperre;
    Sync::CriticalRegion m_AufraeumSperre;
    Sync::CriticalRegion m_FehlerSperre;
    Sync::CriticalRegion m_UebergabeSperre;

private:
    std::unordered_map<uint32_t, TaskControl*> m_Controls;
    std::unordered_map<uint32_t, TaskRequest*> m_Requests;
    uint32_t m_nControlZaehler = 0;
    uint32_t m_nRequestZaehler = 0;
};

} // namespace Verdil
