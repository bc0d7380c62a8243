#pragma once
// An allocator for the standard containers over a pair of functions that take
// and give back blocks by their length: the kernel's stores apart from the heap.

#include <cstddef>
#include <new>

namespace Verdil::Plattform {

// Hole answers null or throws std::bad_alloc when it has no memory; Gib takes
// back a block of Hole with the same length.
template <class T, void* (*Hole)(std::size_t), void (*Gib)(void*, std::size_t) noexcept>
struct Funktionsallokator {
    using value_type = T;
    template <class U>
    struct rebind {
        using other = Funktionsallokator<U, Hole, Gib>;
    };

    Funktionsallokator() noexcept = default;
    template <class U>
    Funktionsallokator(Funktionsallokator<U, Hole, Gib> const&) noexcept
    {
    }

    T* allocate(std::size_t anzahl)
    {
        if (anzahl > static_cast<std::size_t>(-1) / sizeof(T))
            throw std::bad_array_new_length();
        void* block = Hole(anzahl * sizeof(T));
        if (block == nullptr)
            throw std::bad_alloc();
        return static_cast<T*>(block);
    }
    void deallocate(T* block, std::size_t anzahl) noexcept { Gib(block, anzahl * sizeof(T)); }

    template <class U>
    bool operator==(Funktionsallokator<U, Hole, Gib> const&) const noexcept
    {
        return true;
    }
    template <class U>
    bool operator!=(Funktionsallokator<U, Hole, Gib> const&) const noexcept
    {
        return false;
    }
};

} // namespace Verdil::Plattform
