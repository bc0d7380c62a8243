#pragma once
// What keeps a server in use: its live objects, the references to its class
// factories and the clients' LockServer calls, in one count per module (the
// shared library or program that links this layer; the layer is a static
// library, and a server keeps its symbols to itself, so each server counts its
// own). The count changes atomically, from any thread.

#include "platform/com/Hresult.h"

#include <cstdint>

class ComModul {
public:
    static void Sperre() noexcept;
    static void Entsperre() noexcept;
    static int32_t GibSperren() noexcept;
};

// Base of a server's module: answers DllCanUnloadNow from the count. T is the
// server's module class, which adds its identity and registration.
template <class T>
class CAtlDllModuleT {
public:
    // S_OK when nothing of the module is in use, else S_FALSE.
    HRESULT DllCanUnloadNow() const noexcept { return ComModul::GibSperren() == 0 ? S_OK : S_FALSE; }
    void Lock() noexcept { ComModul::Sperre(); }
    void Unlock() noexcept { ComModul::Entsperre(); }
    int32_t GetLockCount() const noexcept { return ComModul::GibSperren(); }
};
