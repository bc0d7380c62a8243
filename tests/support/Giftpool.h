#pragma once
// The smallest page pool at the store's level that poisons every released
// domain object, for the life of a test's fixture: an object some code keeps
// by address after the store let it go fails at once. The store starts
// afresh, so that a pool grown before does not stay; the process's pool comes
// back on a fresh store at the end (objects of the test must be gone first).

#include "Umgebung.h"
#include "objects/Freigabegift.h"
#include "support/PasIdentifiziererZugriff.h"

namespace Verdil {

class Giftpool {
public:
    // The slots of one page-table page, and the fewest pages a pool may hold.
    static constexpr int kJeSeite = 339;
    static constexpr unsigned kKleinster = 8;

    Giftpool()
    {
        Umgebung::Objekt();
        m_nVorher = Umgebung::m_nPagePoolSize;
        PasIdentifiziererZugriff::Neustart(kKleinster, kStufeFreigabegift);
    }
    ~Giftpool() { PasIdentifiziererZugriff::Neustart(m_nVorher); }
    Giftpool(Giftpool const&) = delete;
    Giftpool& operator=(Giftpool const&) = delete;

private:
    unsigned m_nVorher = 0;
};

} // namespace Verdil
