#pragma once
// The kernel's dataset, value and catalogue locks engage only while the
// environment's concurrency is on. A pass of the reader that hands objects to
// pool threads needs them, whatever the host set: it switches the concurrency
// on for as long as its pool lives and restores the host's setting after the
// pool has ended (declare the guard before the pool).

#include "Umgebung.h"

namespace Verdil {

class Nebenlaeufigkeit {
public:
    explicit Nebenlaeufigkeit(bool an) : m_bAn(an), m_bVorher(Umgebung::GibNebenlaeufigkeit())
    {
        if (m_bAn)
            Umgebung::SetzeNebenlaeufigkeit(true);
    }
    ~Nebenlaeufigkeit()
    {
        if (m_bAn)
            Umgebung::SetzeNebenlaeufigkeit(m_bVorher);
    }
    Nebenlaeufigkeit(Nebenlaeufigkeit const&) = delete;
    Nebenlaeufigkeit& operator=(Nebenlaeufigkeit const&) = delete;

private:
    bool m_bAn;
    bool m_bVorher;
};

} // namespace Verdil
