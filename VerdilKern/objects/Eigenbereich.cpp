#include "objects/Eigenbereich.h"

#include "AnyWert.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "PasIdentifizierer.h"
#include "SyncContainer.h"
#include "Umgebung.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Verdil {

namespace {

// Who owns which object, for every thread to ask. Sharded by address, so that
// four workers making and writing objects rarely meet on one mutex.
constexpr size_t kScherben = 64;

struct Scherbe {
    std::mutex sperre;
    std::unordered_map<Fachobjekt const*, std::thread::id> eigner;
};

struct Register {
    Scherbe scherben[kScherben];
    // Objects owned by any thread: while none are, nobody takes a shard.
    std::atomic<size_t> anzahl{0};

    Scherbe& Fuer(Fachobjekt const* objekt)
    {
        return scherben[(reinterpret_cast<std::uintptr_t>(objekt) >> 6) % kScherben];
    }
};

// Made on first use and never destroyed: objects may end after static
// destruction.
Register& Eigner()
{
    static Register* r = new Register;
    return *r;
}

// The thread's open scope: its dataset and the objects it took over.
struct Offen {
    Datenbestand const* bestand = nullptr;
    std::vector<Fachobjekt const*> neue;    // made in the scope
    std::vector<Fachobjekt const*> objekte; // taken over
};
thread_local Offen* t_pOffen = nullptr;

// Removes the entry when it is the calling thread's (or anyone's, for a
// destroyed object). True when one was removed.
bool Entferne(Fachobjekt const* objekt, bool nurEigenes)
{
    Register& r = Eigner();
    if (r.anzahl.load(std::memory_order_acquire) == 0)
        return false;
    Scherbe& s = r.Fuer(objekt);
    std::lock_guard<std::mutex> sperre(s.sperre);
    auto eintrag = s.eigner.find(objekt);
    if (eintrag == s.eigner.end() || (nurEigenes && eintrag->second != std::this_thread::get_id()))
        return false;
    s.eigner.erase(eintrag);
    r.anzahl.fetch_sub(1, std::memory_order_acq_rel);
    return true;
}

// 1: the calling thread's own, -1: another thread's, 0: nobody's.
int Besitz(Fachobjekt const* objekt)
{
    Register& r = Eigner();
    if (objekt == nullptr || r.anzahl.load(std::memory_order_acquire) == 0)
        return 0;
    Scherbe& s = r.Fuer(objekt);
    std::lock_guard<std::mutex> sperre(s.sperre);
    auto eintrag = s.eigner.find(objekt);
    if (eintrag == s.eigner.end())
        return 0;
    return eintrag->second == std::this_thread::get_id() ? 1 : -1;
}

// Takes the object off the list of those made in the scope; true when it was on it.
bool Verbrauche(Offen& offen, Fachobjekt const* objekt)
{
    auto wo = std::find(offen.neue.begin(), offen.neue.end(), objekt);
    if (wo == offen.neue.end())
        return false;
    offen.neue.erase(wo);
    return true;
}

bool IstEigenes(Fachobjekt const* objekt)
{
    return t_pOffen != nullptr && Besitz(objekt) == 1;
}

} // namespace

Eigenbereich::Eigenbereich(Datenbestand const* bestand) : m_pBestand(bestand), m_bAktiv(t_pOffen == nullptr)
{
    if (m_bAktiv) {
        t_pOffen = new Offen;
        t_pOffen->bestand = bestand;
    }
}

Eigenbereich::~Eigenbereich()
{
    if (!m_bAktiv)
        return;
    Offen* offen = t_pOffen;
    t_pOffen = nullptr;
    for (Fachobjekt const* objekt : offen->objekte)
        Entferne(objekt, true);
    delete offen;
}

void Eigenbereich::Neu(Fachobjekt const* objekt)
{
    if (t_pOffen != nullptr && objekt != nullptr)
        t_pOffen->neue.push_back(objekt);
}

void Eigenbereich::Aufnehmen(Fachobjekt const* objekt, Datenbestand const* bestand)
{
    Offen* offen = t_pOffen;
    if (offen == nullptr || objekt == nullptr)
        return;
    if (bestand == nullptr || bestand != offen->bestand) {
        Entferne(objekt, true);
        return;
    }
    // An object becomes the thread's own only as it first enters the scope's
    // dataset, made there or moved there after its making elsewhere: once
    // published it stays so.
    if (!Verbrauche(*offen, objekt))
        return;
    Register& r = Eigner();
    Scherbe& s = r.Fuer(objekt);
    {
        std::lock_guard<std::mutex> sperre(s.sperre);
        if (!s.eigner.emplace(objekt, std::this_thread::get_id()).second)
            return;
        r.anzahl.fetch_add(1, std::memory_order_acq_rel);
    }
    offen->objekte.push_back(objekt);
}

void Eigenbereich::Veroeffentliche(Fachobjekt const* objekt)
{
    Offen* offen = t_pOffen;
    if (offen == nullptr)
        return;
    // For good: a move into the scope's dataset later must not take it back.
    Verbrauche(*offen, objekt);
    Entferne(objekt, true);
}

void Eigenbereich::Vergiss(Fachobjekt const* objekt)
{
    Entferne(objekt, false);
}

bool Eigenbereich::IstFremdes(Fachobjekt const* objekt)
{
    return Besitz(objekt) == -1;
}

Sync::CriticalRegion* Eigenbereich::Wertsperre(Fachobjekt const* objekt, AnyWert const& wert)
{
    Sync::CriticalRegion* section = SyncContainer::Objekt()->GibFachobjektSperre();
    if (!IstEigenes(objekt))
        return section;
    // A recording transaction of the dataset is shared by every writer.
    Datenbestand const* bestand = objekt->GibDatenbestand();
    if (bestand == nullptr || bestand->GibTransaktion() != nullptr)
        return section;
    if (wert.GibTyp() != typ_fachobjekt || wert.IstUnbelegt())
        return nullptr;
    // The write adds this object to the inverse relation of the object the
    // value names: it must be this thread's own as well. Sets and lists of
    // relations take the section.
    if (wert.IstMehrwertig())
        return section;
    // Compact geometry reads the positions' reference systems, which all
    // workers share, while the write runs.
    if (Umgebung::GibKompakteGeometrie())
        return section;
    Fachobjekt const* anderes = wert.Gib<Fachobjekt*>();
    if (anderes != nullptr && !IstEigenes(anderes))
        return section;
    return nullptr;
}

} // namespace Verdil
