#include "platform/com/ComModul.h"

#include <atomic>

namespace {

std::atomic<int32_t>& Zaehler() noexcept
{
    static std::atomic<int32_t> zaehler{0};
    return zaehler;
}

} // namespace

void ComModul::Sperre() noexcept
{
    Zaehler().fetch_add(1, std::memory_order_relaxed);
}

void ComModul::Entsperre() noexcept
{
    // Release: what the last user did happens before a DllCanUnloadNow that sees 0.
    Zaehler().fetch_sub(1, std::memory_order_release);
}

int32_t ComModul::GibSperren() noexcept
{
    return Zaehler().load(std::memory_order_acquire);
}
