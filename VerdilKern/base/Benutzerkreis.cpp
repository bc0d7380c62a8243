#include "Benutzerkreis.h"

#include "Sync.h"
#include "VerdilObjekt.h"

#include <unordered_map>
#include <vector>

namespace Verdil {

namespace {

// The users of every circle of the process. Never destroyed: an object may go
// during the process's exit.
struct Benutzertabelle {
    Sync::CriticalRegion sperre;
    std::unordered_multimap<Benutzerkreis const*, VerdilObjekt*> eintraege;
};

Benutzertabelle& GibBenutzertabelle()
{
    static Benutzertabelle* tabelle = new Benutzertabelle;
    return *tabelle;
}

} // namespace

void Benutzerkreis::TrageEin(VerdilObjekt* benutzer) const
{
    if (benutzer == nullptr)
        return;
    Benutzertabelle& tabelle = GibBenutzertabelle();
    Sync::RegionLock sperre(&tabelle.sperre);
    tabelle.eintraege.emplace(this, benutzer);
    m_nBenutzer.fetch_add(1, std::memory_order_release);
}

void Benutzerkreis::TrageAus(VerdilObjekt* benutzer) const
{
    if (benutzer == nullptr)
        return;
    Benutzertabelle& tabelle = GibBenutzertabelle();
    Sync::RegionLock sperre(&tabelle.sperre);
    auto const [anfang, ende] = tabelle.eintraege.equal_range(this);
    for (auto it = anfang; it != ende; ++it) {
        if (it->second == benutzer) {
            tabelle.eintraege.erase(it);
            m_nBenutzer.fetch_sub(1, std::memory_order_release);
            return;
        }
    }
}

void Benutzerkreis::Loese(VerdilObjekt* objekt)
{
    if (m_nBenutzer.load(std::memory_order_acquire) == 0)
        return;
    Benutzertabelle& tabelle = GibBenutzertabelle();
    Sync::RegionLock sperre(&tabelle.sperre);
    // Out of the table before they hear of it: a user that leaves while it
    // forgets finds nothing to take out.
    std::vector<VerdilObjekt*> benutzer;
    auto const [anfang, ende] = tabelle.eintraege.equal_range(this);
    for (auto it = anfang; it != ende; ++it)
        benutzer.push_back(it->second);
    tabelle.eintraege.erase(anfang, ende);
    m_nBenutzer.store(0, std::memory_order_release);
    for (VerdilObjekt* b : benutzer)
        b->Austragen(objekt);
}

} // namespace Verdil
