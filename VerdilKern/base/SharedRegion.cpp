#include "Sync.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace Sync {

// The first reader takes the region for the whole group of readers and the last
// reader gives it back; writers are serialised among themselves and wait until the
// region is free. Writers are recognised at Unlock by their thread.
struct SharedRegion::Impl {
    std::mutex mutex;
    std::condition_variable frei;
    int leser = 0;          // readers holding the region now
    bool schreiber = false; // a writer holds the region
    // Threads that asked for the region exclusively and have not unlocked yet;
    // counted, so that a thread waiting for ever does not lose its mark.
    std::unordered_map<std::thread::id, int> schreiberThreads;
};

SharedRegion::SharedRegion() : m_pImpl(std::make_unique<Impl>())
{
}

SharedRegion::~SharedRegion() = default;

void SharedRegion::Lock(int modus)
{
    Impl& d = *m_pImpl;
    std::unique_lock<std::mutex> sperre(d.mutex);
    if (modus == kExklusiv) {
        ++d.schreiberThreads[std::this_thread::get_id()];
        d.frei.wait(sperre, [&d] { return !d.schreiber && d.leser == 0; });
        d.schreiber = true;
        return;
    }
    // A reader joins a group of readers that holds the region already.
    if (d.leser == 0)
        d.frei.wait(sperre, [&d] { return !d.schreiber; });
    ++d.leser;
}

void SharedRegion::Unlock()
{
    Impl& d = *m_pImpl;
    std::unique_lock<std::mutex> sperre(d.mutex);
    auto eintrag = d.schreiberThreads.find(std::this_thread::get_id());
    if (eintrag != d.schreiberThreads.end()) {
        if (--eintrag->second == 0)
            d.schreiberThreads.erase(eintrag);
        d.schreiber = false;
    } else {
        if (d.leser == 0)
            return; // unbalanced unlock: nothing is held
        if (--d.leser != 0)
            return;
    }
    sperre.unlock();
    d.frei.notify_all();
}

SharedRegionLock::SharedRegionLock(SharedRegion* region, int modus) : m_pRegion(region)
{
    if (m_pRegion != nullptr)
        m_pRegion->Lock(modus);
}

SharedRegionLock::~SharedRegionLock()
{
    if (m_pRegion != nullptr)
        m_pRegion->Unlock();
}

} // namespace Sync
