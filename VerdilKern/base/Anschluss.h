#pragma once
// A hook through which a lower area reaches a service of a higher one. The lower
// area owns the table type (function pointers) and the hook; the higher area
// registers its table from the load initialiser, before anything else runs there,
// so every kernel object finds it in place. Until then, and after a reset, the
// hook holds the lower area's own table of the unconnected state, whose services
// throw the kernel's error (WirfNichtAngeschlossen) or do nothing where nothing is
// the right answer: never a null call.

#include <atomic>

namespace Verdil {

// Throws AbbruchFehler "Nicht angeschlossen: " and the service's name.
[[noreturn]] void WirfNichtAngeschlossen(char const* dienst);

template <class Tabelle>
class Anschluss {
public:
    constexpr explicit Anschluss(Tabelle const& ohne) noexcept : m_ohne(ohne), m_pTabelle(&ohne) {}

    Tabelle const* operator->() const noexcept { return m_pTabelle.load(std::memory_order_acquire); }
    Tabelle const& operator*() const noexcept { return *operator->(); }

    // Registers the table of the higher area (null: back to the unconnected state);
    // returns the table that was in force. The table must live to the process's end.
    Tabelle const* Setze(Tabelle const* tabelle) noexcept
    {
        return m_pTabelle.exchange(tabelle != nullptr ? tabelle : &m_ohne, std::memory_order_acq_rel);
    }
    bool IstAngeschlossen() const noexcept { return operator->() != &m_ohne; }

private:
    Tabelle const& m_ohne;
    std::atomic<Tabelle const*> m_pTabelle;
};

} // namespace Verdil
