#pragma once
// The kernel's lock classes: a re-entrant critical region, a reader/writer region,
// a counting semaphore, each with a scoped lock; the lock-wait statistics; and the
// conditional lock of the XML toolkit. None of them throws, every wait is without
// time-out, and the scoped locks are meant to live on the stack.

#include <cstdint>
#include <memory>
#include <string>

namespace Sync {

// Re-entrant for the thread that holds it.
class CriticalRegion {
public:
    CriticalRegion();
    ~CriticalRegion();
    CriticalRegion(CriticalRegion const&) = delete;
    CriticalRegion& operator=(CriticalRegion const&) = delete;

    void Enter();
    void Leave();

private:
    struct Impl;
    std::unique_ptr<Impl> m_pImpl;
};

// Report function of a timed RegionLock: wait in microseconds, source line, file.
using WarteBericht = void (*)(uint64_t wartezeit, int zeile, char const* datei);

// Holds a CriticalRegion from construction to destruction. A null region is held
// by nobody: the lock then does nothing.
class RegionLock {
public:
    explicit RegionLock(CriticalRegion* region);
    // Also measures the wait and hands it to bericht, when bericht is given and the
    // lock-wait statistics are active.
    RegionLock(CriticalRegion* region, int zeile, char const* datei, WarteBericht bericht);
    ~RegionLock();
    RegionLock(RegionLock const&) = delete;
    RegionLock& operator=(RegionLock const&) = delete;

private:
    CriticalRegion* m_pRegion;
};

// Reader/writer region. Not re-entrant: a thread that holds it and asks again
// (or holds it shared and asks exclusively) waits for ever. Readers that arrive
// while other readers hold it join them; a writer waits until the last reader has
// left; a reader that arrives while a writer holds it waits until the writer
// unlocks. Unlock must run on the thread that locked.
class SharedRegion {
public:
    static constexpr int kExklusiv = 1;

    SharedRegion();
    ~SharedRegion();
    SharedRegion(SharedRegion const&) = delete;
    SharedRegion& operator=(SharedRegion const&) = delete;

    // Mode 1 exclusive, any other value shared.
    void Lock(int modus);
    void Unlock();

private:
    struct Impl;
    std::unique_ptr<Impl> m_pImpl;
};

class SharedRegionLock {
public:
    SharedRegionLock(SharedRegion* region, int modus);
    ~SharedRegionLock();
    SharedRegionLock(SharedRegionLock const&) = delete;
    SharedRegionLock& operator=(SharedRegionLock const&) = delete;

private:
    SharedRegion* m_pRegion;
};

// Counting semaphore. Release beyond the maximum count leaves the count unchanged.
class Semaphore {
public:
    Semaphore(int anfangswert, int hoechstwert);
    ~Semaphore();
    Semaphore(Semaphore const&) = delete;
    Semaphore& operator=(Semaphore const&) = delete;

    void Wait();
    void Release();

private:
    struct Impl;
    std::unique_ptr<Impl> m_pImpl;
};

class SemaphoreLock {
public:
    explicit SemaphoreLock(Semaphore* semaphore);
    ~SemaphoreLock();
    SemaphoreLock(SemaphoreLock const&) = delete;
    SemaphoreLock& operator=(SemaphoreLock const&) = delete;

private:
    Semaphore* m_pSemaphore;
};

// Fills zeit[0] with the seconds of the current system time since 1970 and zeit[1]
// with the microseconds within that second; the second argument is ignored
// (callers give null). Returns 0.
int CurrentTime(int* zeit, void* unbenutzt);

// Process-wide table of how long threads waited for timed locks, per place in the
// source ("Datei:Zeile" with the file name cut after its last slash or backslash).
class LockStatistics {
public:
    static LockStatistics& Instance();

    bool IsActive() const;
    void SetActive(bool aktiv);
    // Adds one wait in microseconds to the entry of the place.
    void Add(uint64_t wartezeit, int zeile, char const* datei);
    void Clear();
    // Header "Modul", "Wartezeit", "  Häufigkeit", then one line per place, largest
    // average wait first.
    std::string Write() const;

private:
    LockStatistics();
    struct Impl;
    Impl* m_pImpl;
};

// The report function for a timed RegionLock: adds to LockStatistics::Instance().
void RecordLockWait(uint64_t wartezeit, int zeile, char const* datei);

// The process-wide switch of ConditionalLock, off at load; returns the previous
// value. The XML reader switches it on before it starts worker tasks.
bool EnableLocking(bool an);
bool IsLockingEnabled();

// Takes its lock only when the switch is on at construction and the region is not
// null; releases at destruction whatever the switch says then.
class ConditionalLock {
public:
    // Kind 1: a RegionLock on the region. Line and file are not used.
    ConditionalLock(CriticalRegion* region, int zeile, char const* datei);
    // Kind 0: a shared hold on the region.
    explicit ConditionalLock(SharedRegion* region);
    ~ConditionalLock();
    ConditionalLock(ConditionalLock const&) = delete;
    ConditionalLock& operator=(ConditionalLock const&) = delete;

    bool HaeltSperre() const { return m_pSperre != nullptr; }

private:
    void* m_pSperre;
    int m_nArt;
};

} // namespace Sync
