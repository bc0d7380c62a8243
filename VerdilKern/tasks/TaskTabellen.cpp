#include "tasks/TaskTabellen.h"

namespace Verdil {

TaskTabellen& TaskTabellen::Instanz()
{
    static TaskTabellen* tabellen = new TaskTabellen;
    return *tabellen;
}

uint32_t TaskTabellen::TrageEin(TaskControl* control)
{
    Sync::RegionLock sperre(&m_ControlSperre);
    do {
        ++m_nControlZaehler;
    } while (m_nControlZaehler == 0 || m_Controls.count(m_nControlZaehler) != 0);
    m_Controls[m_nControlZaehler] = control;
    return m_nControlZaehler;
}

void TaskTabellen::TrageAus(uint32_t controlId)
{
    Sync::RegionLock sperre(&m_ControlSperre);
    m_Controls.erase(controlId);
}

TaskControl* TaskTabellen::GibControl(uint32_t controlId) const
{
    auto it = m_Controls.find(controlId);
    return it == m_Controls.end() ? nullptr : it->second;
}

uint32_t TaskTabellen::getRequestId(TaskRequest* request)
{
    Sync::RegionLock sperre(&m_RequestSperre);
    do {
        ++m_nRequestZaehler;
    } while (m_Requests.count(m_nRequestZaehler) != 0);
    m_Requests[m_nRequestZaehler] = request;
    return m_nRequestZaehler;
}

TaskRequest* TaskTabellen::getRequestById(uint32_t requestId)
{
    Sync::RegionLock sperre(&m_RequestSperre);
    auto it = m_Requests.find(requestId);
    return it == m_Requests.end() ? nullptr : it->second;
}

void TaskTabellen::releaseRequestId(uint32_t requestId)
{
    Sync::RegionLock sperre(&m_RequestSperre);
    m_Requests.erase(requestId);
}

void TaskTabellen::SetzeRequestZaehler(uint32_t wert)
{
    Sync::RegionLock sperre(&m_RequestSperre);
    m_nRequestZaehler = wert;
}

} // namespace Verdil
