#pragma once
// A thread of the task machinery. The std::thread is detached at once, so none is
// ever destroyed joinable; the end is seen through the done flag, which lets a
// caller wait with a time-out and then give a stuck thread up.

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace Verdil {

struct TaskFaden {
    // A record for a thread not yet started; shared by the thread and its waiters.
    static std::shared_ptr<TaskFaden> Erzeuge();
    // Runs the routine on a new thread (at most once per record); an exception
    // that escapes the routine ends the routine, not the process, and is
    // reported on the message channel (a processor fault with its report text).
    // Throws std::system_error when no thread can be made.
    static void Starte(std::shared_ptr<TaskFaden> const& faden, std::function<void()> routine);
    // Waits until the routine has returned, at most millisekunden (negative: no
    // limit); true when it has. A record never started counts as ended.
    bool Warte(int millisekunden);

    std::mutex m_Sperre;
    std::condition_variable m_Ende;
    bool m_bGestartet = false;
    bool m_bFertig = false;
};

} // namespace Verdil
