#pragma once
// The tests' access to what Profil keeps to the kernel (its one test friend).

#include "Liste.h"
#include "Profil.h"
#include "Sync.h"
#include "Text.h"
#include "profile/ProfilIntern.h"

namespace Verdil {

struct ProfilZugriff {
    static void LeereCache()
    {
        ProfilIntern::Register& r = ProfilIntern::Registry();
        Sync::RegionLock sperre(&r.sperre);
        r.dateien.clear();
        r.profildateien.clear();
    }
    static bool IstGeladen(Profil const* p) { return p->m_bGeladen; }
    static bool HatFehler(Profil const* p) { return p->m_bFehler; }
    static Liste<Text> Beschreibe(Profil const* p)
    {
        Liste<Text> zeilen;
        p->Beschreibe(zeilen);
        return zeilen;
    }
};

} // namespace Verdil
