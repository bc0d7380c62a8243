#pragma once
// What a store or a load hands the host's watcher, signal and SQL protocol to
// (the engine, the connection) keeps them for the whole call: the call holds
// them (Benutzerkreis.h), so that one the host frees meanwhile, from a
// callback of the call or from another thread, goes when the call returns.

#include "Abbruchsignal.h"
#include "Ausgabe.h"
#include "Benutzerkreis.h"
#include "Fortschrittswaechter.h"
#include "Umgebung.h"

namespace Verdil {

struct Wirtshalt {
    Benutzerhalt<Fortschrittswaechter> waechter;
    Benutzerhalt<Abbruchsignal> signal;
    Benutzerhalt<Ausgabe> protokoll;

    // Each reader gives the converter's own object (read under the lock of
    // the holds); without one of its own, and with umgebung, the call takes
    // the watcher or signal registered with the environment.
    template <class W, class S, class P>
    Wirtshalt(W&& lieswaechter, S&& liessignal, P&& liesprotokoll, bool umgebung)
        : waechter(Benutzerkreis::HalteGelesen(lieswaechter)),
          signal(Benutzerkreis::HalteGelesen(liessignal)),
          protokoll(Benutzerkreis::HalteGelesen(liesprotokoll))
    {
        if (umgebung && !waechter)
            waechter = Umgebung::GibFortschrittswaechterHalt();
        if (umgebung && !signal)
            signal = Umgebung::GibAbbruchsignalHalt();
    }
};

} // namespace Verdil
