/*
 * Guards that take a region only if a process-wide switch is on when they are built. The guard
 * then keeps a heap-allocated lock, otherwise null, and its destructor goes by that pointer, so
 * flipping the switch later cannot unbalance it.
 */
#include "Sync.h"

#include <atomic>

namespace Sync {

namespace {
// Set once, before worker tasks start; read by every guard construction.
std::atomic<bool> g_bSperrenAn{false};

constexpr int kArtBereich = 1;
constexpr int kArtGeteilt = 0;
constexpr int kModusGeteilt = 0;
} // namespace

bool EnableLocking(bool an)
{
    // Hands back the previous setting, so a caller can restore it afterwards.
    return g_bSperrenAn.exchange(an);
}

bool IsLockingEnabled()
{
    return g_bSperrenAn.load();
}

ConditionalLock::ConditionalLock(CriticalRegion* region, int, char const*)
    : m_pSperre(nullptr), m_nArt(kArtBereich)
{
    if (region != nullptr && IsLockingEnabled())
        m_pSperre = new RegionLock(region);
}

ConditionalLock::ConditionalLock(SharedRegion* region) : m_pSperre(nullptr), m_nArt(kArtGeteilt)
{
    if (region != nullptr && IsLockingEnabled())
        m_pSperre = new SharedRegionLock(region, kModusGeteilt);
}

ConditionalLock::~ConditionalLock()
{
    // The tag picks the type to delete; a null pointer makes either delete do nothing.
    if (m_nArt == kArtBereich)
        delete static_cast<RegionLock*>(m_pSperre);
    else
        delete static_cast<SharedRegionLock*>(m_pSperre);
}

} // namespace Sync
