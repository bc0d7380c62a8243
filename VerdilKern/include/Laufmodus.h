#pragma once
// The modes one call into the kernel runs in. A call that needs a mode sets it
// for itself, on the thread it runs on, and the worker tasks it hands to a pool
// take it along (TaskControl::Verarbeite): no process-wide switch is flipped for
// the length of a call, so that calls on other threads keep what their host
// set. A thread outside every such call runs in the empty mode.

#include <cstdint>

namespace Verdil {

struct Laufmodus {
    // The call's worker tasks share its datasets: LockingConditional engages for
    // it as when the environment's threading is on.
    bool bSperren = false;
    // The schema extensions of the call's run: -1 the environment's setting,
    // 0 off, 1 on.
    int8_t nErweiterungen = -1;

    // The mode of the calling thread.
    static Laufmodus Aktuell();
    // Replaces the mode of the calling thread.
    static void Setze(Laufmodus modus);
};

// A mode for a scope on the calling thread; the previous one comes back at its end.
class Laufbereich {
public:
    explicit Laufbereich(Laufmodus modus) : m_Vorher(Laufmodus::Aktuell()) { Laufmodus::Setze(modus); }
    ~Laufbereich() { Laufmodus::Setze(m_Vorher); }
    Laufbereich(Laufbereich const&) = delete;
    Laufbereich& operator=(Laufbereich const&) = delete;

private:
    Laufmodus m_Vorher;
};

} // namespace Verdil
