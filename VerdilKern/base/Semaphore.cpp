/*
 * A counting semaphore built from a mutex and a condition variable, with a scoped guard that waits
 * on construction and releases on destruction. The count stays between zero and its maximum.
 */
#include "Sync.h"

#include <condition_variable>
#include <mutex>

namespace Sync {

struct Semaphore::Impl {
    std::mutex mutex;
    std::condition_variable frei;
    int stand = 0;
    int hoechstwert = 0;
};

Semaphore::Semaphore(int anfangswert, int hoechstwert) : m_pImpl(std::make_unique<Impl>())
{
    m_pImpl->hoechstwert = hoechstwert;
    // With a maximum of 3, a start of -1 becomes 0 and 5 becomes 3.
    m_pImpl->stand = anfangswert < 0 ? 0 : (anfangswert > hoechstwert ? hoechstwert : anfangswert);
}

Semaphore::~Semaphore() = default;

void Semaphore::Wait()
{
    Impl& d = *m_pImpl;
    std::unique_lock<std::mutex> sperre(d.mutex);
    // The condition is tested again after each wake-up, since another thread may have taken the
    // unit first.
    d.frei.wait(sperre, [&d] { return d.stand > 0; });
    --d.stand;
}

void Semaphore::Release()
{
    Impl& d = *m_pImpl;
    {
        std::lock_guard<std::mutex> sperre(d.mutex);
        // A release at the maximum is dropped and wakes nobody.
        if (d.stand >= d.hoechstwert)
            return;
        ++d.stand;
    }
    d.frei.notify_one();
}

SemaphoreLock::SemaphoreLock(Semaphore* semaphore) : m_pSemaphore(semaphore)
{
    if (m_pSemaphore != nullptr)
        m_pSemaphore->Wait();
}

SemaphoreLock::~SemaphoreLock()
{
    if (m_pSemaphore != nullptr)
        m_pSemaphore->Release();
}

} // namespace Sync
