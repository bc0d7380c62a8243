#pragma once
// Scope guard of the object lock (the lock of the object base's counter,
// reference counts and tracking table). Re-entrant for the holding thread; it
// cannot be copied, since each guard leaves the lock once.

namespace Sync {
class RegionLock;
}

namespace Verdil {

class VerdilSynchronisierer {
public:
    VerdilSynchronisierer();
    ~VerdilSynchronisierer();
    VerdilSynchronisierer(VerdilSynchronisierer const&) = delete;
    VerdilSynchronisierer& operator=(VerdilSynchronisierer const&) = delete;

private:
    Sync::RegionLock* m_pSperre;
};

} // namespace Verdil
