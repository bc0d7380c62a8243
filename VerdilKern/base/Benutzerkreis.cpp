#include "Benutzerkreis.h"

#include "Sync.h"
#include "VerdilObjekt.h"
#include "base/Ausnahmebericht.h"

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

Benutzerkreis::Sperre::Sperre()
{
    GibBenutzertabelle().sperre.Enter();
}

Benutzerkreis::Sperre::~Sperre()
{
    GibBenutzertabelle().sperre.Leave();
}

void Benutzerkreis::Loese(VerdilObjekt* objekt)
{
    Benutzertabelle& tabelle = GibBenutzertabelle();
    // Always under the lock, users or not: a hold that read the object's
    // address before it left a slot of the environment looks at this circle
    // under the lock, which the object's storage outlives.
    Sync::RegionLock sperre(&tabelle.sperre);
    // An object ended without Vernichte (a member, one on the stack) is
    // held no more either.
    m_bGeht = true;
    if (m_nBenutzer.load(std::memory_order_acquire) == 0)
        return;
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

Benutzerkreis::Freigabe Benutzerkreis::GibFrei() const
{
    Sperre const sperre;
    if (m_bFreigegeben || m_bGeht)
        return Freigabe::Schon;
    if (m_nHalte != 0) {
        m_bFreigegeben = true;
        return Freigabe::Spaeter;
    }
    m_bGeht = true;
    return Freigabe::Jetzt;
}

bool Benutzerkreis::NimmHalt() const
{
    if (m_bGeht)
        return false;
    ++m_nHalte;
    return true;
}

void Benutzerkreis::GibHalt(VerdilObjekt const* objekt) const noexcept
{
    bool gehe = false;
    {
        Sperre const sperre;
        --m_nHalte;
        gehe = m_nHalte == 0 && m_bFreigegeben && !m_bGeht;
        if (gehe)
            m_bGeht = true;
    }
    // The host's Vernichte passed its checks when it freed the object; what
    // its end throws must not leave the call that held it.
    if (gehe)
        FuehreAusOhneAusnahme("Benutzerkreis::GibHalt", [objekt] { objekt->VernichteJetzt(); });
}

} // namespace Verdil
