#pragma once
// Root of every class the kernel allocates on its heap. It has no data; it gives
// its classes one class-level allocation, so that kernel objects are always freed
// by the module that made them, and counts the frees.

#include <cstddef>
#include <cstdint>
#include <new>

namespace Verdil {

class VerdilRoot {
public:
    static void* operator new(std::size_t groesse);
    static void* operator new[](std::size_t groesse);
    static void* operator new(std::size_t groesse, std::nothrow_t const&) noexcept;
    static void* operator new[](std::size_t groesse, std::nothrow_t const&) noexcept;
    static void* operator new(std::size_t, void* adresse) noexcept { return adresse; }

    // Each free (of a single object or an array) adds one to the process-wide count.
    static void operator delete(void* adresse) noexcept;
    static void operator delete[](void* adresse) noexcept;
    static void operator delete(void* adresse, std::nothrow_t const&) noexcept;
    static void operator delete[](void* adresse, std::nothrow_t const&) noexcept;
    static void operator delete(void*, void*) noexcept {}

    // Number of frees through the class-level delete since the kernel was loaded.
    static uint64_t GibAnzahlFreigaben();
};

} // namespace Verdil
