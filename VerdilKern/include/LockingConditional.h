#pragma once
// The scoped lock of the kernel's dataset and value operations. It engages only
// when threading is switched on (Umgebung::m_bThreading), or the calling thread
// runs a call whose worker tasks share its datasets (Laufmodus::bSperren), and
// the call's level is within Umgebung::m_nThreadingLevel, all read once at
// construction; otherwise it takes nothing, so a single-threaded process pays no
// locking. Process-wide tables (the catalogue among them) take their locks
// whatever the setting. Line and file name the caller's place and are not
// otherwise used.

namespace Sync {
class CriticalRegion;
class SharedRegion;
} // namespace Sync

namespace Verdil {

class LockingConditional {
public:
    // exklusiv: the global exclusive region; otherwise a shared hold on the global
    // reader/writer region.
    LockingConditional(int stufe, bool exklusiv, int zeile, char const* datei);
    // A section, usually one of SyncContainer's; null takes nothing.
    LockingConditional(Sync::CriticalRegion* sektion, int stufe, int zeile, char const* datei);
    // A shared hold on the region; null takes nothing.
    LockingConditional(Sync::SharedRegion* region, int stufe);
    ~LockingConditional();
    LockingConditional(LockingConditional const&) = delete;
    LockingConditional& operator=(LockingConditional const&) = delete;

    bool HaeltSperre() const { return m_pSperre != nullptr; }

    // Creates the two global regions; called at load, later calls do nothing.
    static void InitialisiereRegionen();

private:
    void Betrete(Sync::CriticalRegion* sektion);
    void Betrete(Sync::SharedRegion* region);

    void* m_pSperre;  // the region held, or null
    bool m_bExklusiv; // true: m_pSperre is a Sync::CriticalRegion, else a Sync::SharedRegion
};

} // namespace Verdil
