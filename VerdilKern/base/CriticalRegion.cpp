#include "Sync.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Sync {

// The kernel's regions are taken several times for every object read, almost
// always free: a taking that finds the region free costs one exchange of a
// word, where a recursive mutex costs two calls into the thread library.
// Re-entry is counted by the holder alone; other threads read the owner only
// to learn that they are not it (the holder clears it before it leaves, so no
// thread reads itself there stale). A thread that must wait sleeps on the
// condition; the state then says that a leaving holder has to wake one.
struct CriticalRegion::Impl {
    static constexpr int kFrei = 0, kGehalten = 1, kMitWartenden = 2;
    std::atomic<int> zustand{kFrei};
    std::atomic<std::thread::id> besitzer{};
    unsigned tiefe = 0;
    std::mutex schlaf;
    std::condition_variable wecker;

    bool Versuche()
    {
        int frei = kFrei;
        return zustand.compare_exchange_strong(frei, kGehalten, std::memory_order_acquire,
                                               std::memory_order_relaxed);
    }
};

CriticalRegion::CriticalRegion() : m_pImpl(std::make_unique<Impl>())
{
}

CriticalRegion::~CriticalRegion() = default;

void CriticalRegion::Enter()
{
    Impl& r = *m_pImpl;
    std::thread::id const ich = std::this_thread::get_id();
    if (r.besitzer.load(std::memory_order_relaxed) == ich) {
        ++r.tiefe;
        return;
    }
    if (!r.Versuche()) {
        // The regions are held briefly. A thread that finds one taken first
        // tries again for some tens of microseconds: once it sleeps, both its
        // sleep and the wake-up its holder then owes it are system calls, which
        // on a virtual machine cost far more than the wait itself. Workers of a
        // load that queue on the value section wait a few holds each: with a
        // few microseconds of trying they slept on most of them, and the
        // system calls took half of their time.
        constexpr int kVersuche = 1024;
        bool frei = false;
        for (int i = 0; i < kVersuche && !frei; ++i) {
#if defined(__x86_64__) || defined(__i386__)
            __builtin_ia32_pause();
#endif
            frei = r.zustand.load(std::memory_order_relaxed) == Impl::kFrei && r.Versuche();
        }
        if (!frei) {
            std::unique_lock<std::mutex> schlaf(r.schlaf);
            while (r.zustand.exchange(Impl::kMitWartenden, std::memory_order_acquire) != Impl::kFrei)
                r.wecker.wait(schlaf);
        }
    }
    r.besitzer.store(ich, std::memory_order_relaxed);
    r.tiefe = 1;
}

void CriticalRegion::Leave()
{
    Impl& r = *m_pImpl;
    if (--r.tiefe != 0)
        return;
    r.besitzer.store(std::thread::id(), std::memory_order_relaxed);
    if (r.zustand.exchange(Impl::kFrei, std::memory_order_release) == Impl::kMitWartenden) {
        // A sleeper holds the sleeping mutex until it waits: the wake-up cannot
        // come too early for it.
        std::lock_guard<std::mutex> schlaf(r.schlaf);
        r.wecker.notify_one();
    }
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
