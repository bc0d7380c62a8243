#include "tasks/TaskFaden.h"

#include <chrono>
#include <thread>

namespace Verdil {

std::shared_ptr<TaskFaden> TaskFaden::Erzeuge()
{
    return std::make_shared<TaskFaden>();
}

void TaskFaden::Starte(std::shared_ptr<TaskFaden> const& faden, std::function<void()> routine)
{
    {
        std::lock_guard<std::mutex> sperre(faden->m_Sperre);
        faden->m_bGestartet = true;
    }
    try {
        // The thread holds the record itself, so waiters may drop theirs at any time.
        std::thread([faden, routine = std::move(routine)]() {
            try {
                routine();
            } catch (...) {
            }
            std::lock_guard<std::mutex> sperre(faden->m_Sperre);
            faden->m_bFertig = true;
            faden->m_Ende.notify_all();
        }).detach();
    } catch (...) {
        std::lock_guard<std::mutex> sperre(faden->m_Sperre);
        faden->m_bGestartet = false;
        throw;
    }
}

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
