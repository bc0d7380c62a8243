#include "Sync.h"

#include <mutex>

namespace Sync {

struct CriticalRegion::Impl {
    std::recursive_mutex mutex;
};

CriticalRegion::CriticalRegion() : m_pImpl(std::make_unique<Impl>())
{
}

CriticalRegion::~CriticalRegion() = default;

void CriticalRegion::Enter()
{
    // The regions are held briefly. A thread that finds one taken first tries
    // again for a few microseconds: once it sleeps, both its sleep and the
    // wake-up its holder then owes it are system calls, which on a virtual
    // machine cost far more than the wait itself.
    constexpr int kVersuche = 64;
    for (int i = 0; i < kVersuche; ++i) {
        if (m_pImpl->mutex.try_lock())
            return;
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }
    m_pImpl->mutex.lock();
}

void CriticalRegion::Leave()
{
    m_pImpl->mutex.unlock();
}

RegionLock::RegionLock(CriticalRegion* region) : m_pRegion(region)
{
    if (m_pRegion != nullptr)
        m_pRegion->Enter();
}

RegionLock::RegionLock(CriticalRegion* region, int zeile, char const* datei, WarteBericht bericht)
    : m_pRegion(region)
{
    if (m_pRegion == nullptr)
        return;
    // Only a timed lock with a report function reads the clock, and only while the
    // statistics are being gathered.
    bool const messen = bericht != nullptr && LockStatistics::Instance().IsActive();
    int64_t beginn = 0;
    if (messen) {
        int zeit[2];
        CurrentTime(zeit, nullptr);
        beginn = static_cast<int64_t>(zeit[0]) * 1000000 + zeit[1];
    }
    m_pRegion->Enter();
    if (messen) {
        int zeit[2];
        CurrentTime(zeit, nullptr);
        int64_t const ende = static_cast<int64_t>(zeit[0]) * 1000000 + zeit[1];
        // The system clock may be set back meanwhile; a wait is never negative.
        bericht(ende > beginn ? static_cast<uint64_t>(ende - beginn) : 0, zeile, datei);
    }
}

RegionLock::~RegionLock()
{
    if (m_pRegion != nullptr)
        m_pRegion->Leave();
}

} // namespace Sync
