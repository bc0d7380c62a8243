#pragma once
// What the environment needs of the profiles, which sit above it: the notice
// that the profile path changed, given whenever the setting "Profile" is written.
// The profiles register their table at load (profile/ProfilDienste.h).

#include "base/Anschluss.h"

namespace Verdil {

struct Profilpfaddienste {
    // Profil::MeldeProfilpfadAenderung. Unconnected: no profile exists to notify.
    void (*MeldeAenderung)();
};

// The profiles as the environment reaches them.
Anschluss<Profilpfaddienste>& GibProfilpfaddienste();

} // namespace Verdil
