#pragma once
// The kernel's dataset and value locks engage only while the environment's
// threading is on. A pass of the reader that hands objects to pool threads
// needs them, whatever the host set: it engages them for its own call, on the
// loading thread and on the pool's threads that run its tasks (they take the
// call's mode along), for as long as its pool lives (declare the guard before
// the pool). Loads on other threads keep the host's setting.

#include "Laufmodus.h"

#include <optional>

namespace Verdil {

class Nebenlaeufigkeit {
public:
    explicit Nebenlaeufigkeit(bool an)
    {
        if (!an)
            return;
        Laufmodus modus = Laufmodus::Aktuell();
        modus.bSperren = true;
        m_Bereich.emplace(modus);
    }
    Nebenlaeufigkeit(Nebenlaeufigkeit const&) = delete;
    Nebenlaeufigkeit& operator=(Nebenlaeufigkeit const&) = delete;

private:
    std::optional<Laufbereich> m_Bereich;
};

} // namespace Verdil
