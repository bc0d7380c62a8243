#pragma once
// What the areas below the environment (base, services, paging, aggregate,
// values) need of it: its lazy start and end state, its reporting, the first
// reading of the configuration, its finalisers and service slots, and the
// settings they read. The environment registers its table at load
// (UmgebungIntern::RegistriereDienste).

#include "AufzaehlungenBasis.h"
#include "Text.h"
#include "base/Anschluss.h"

#include <atomic>
#include <string>

namespace Sync {
class CriticalRegion;
}

namespace Verdil {

class VerdilObjekt;
class Transformierer;

struct Umgebungsdienste {
    // Umgebung::Objekt: starts the environment on first use; null while its
    // instance is being made. Unconnected: null, so no object starts it.
    VerdilObjekt* (*Objekt)();
    // Umgebung::Beendend. Unconnected: false.
    bool (*Beendend)();
    // The first reading of the configuration (Umgebung::LiesProfil, mode 0),
    // which fixes the kind of new texts.
    bool (*LiesProfil)(Text::eStringType& kind, int modus);
    // The environment's lock, which every reading of the configuration holds.
    Sync::CriticalRegion* (*Sperre)();
    // Umgebung::Melde and Umgebung::Meldung.
    void (*Melde)(int nummer, Text const& text, eMeldTyp typ, eProtokollTyp kanal);
    void (*Meldung)(Text const& text, eMeldTyp typ, char const* schluessel);
    // True while this thread delivers a message (Umgebung::m_bMeldet). Unconnected: false.
    bool (*Meldet)();
    Text (*GibZeilenumbruch)();
    // Umgebung::Finalisierer.
    void (*Finalisierer)(int (*funktion)());
    // A service object (logger, watcher, signal, transformer, transcoder) that
    // goes leaves the environment's slots. Unconnected: nothing holds it.
    void (*DienstGeht)(VerdilObjekt* dienst);
    // The transformer in force (Umgebung::GibTransformierer).
    Transformierer* (*GibTransformierer)();
    eKodierung (*GibPlattformKodierung)();
    // The transcoder in force (Umgebung::Transkodiere on 8-bit strings), for the
    // text transcription: converts into ergebnis and answers true while the
    // setting IconvTranskodierer is on and the environment has started; false,
    // leaving the conversion to the caller, otherwise. Unconnected: false.
    bool (*Transkodiere)(std::string const& s, eKodierung quelle, eKodierung ziel, std::string& ergebnis);

    // Switches read in place, on paths too hot for a call; atomic, since a host
    // may change them while calls run. They stay valid for the process;
    // unconnected, every switch is off.
    std::atomic<bool> const* bVerbose;
    std::atomic<bool> const* bVerboseMultithreading;
    std::atomic<bool> const* bMemHole;
    std::atomic<bool> const* bThreading;
    std::atomic<int> const* nThreadingLevel;
    std::atomic<bool> const* bLogging;
    std::atomic<int> const* nLogLevel;
};

// The environment as the lower areas reach it.
Anschluss<Umgebungsdienste>& GibUmgebungsdienste();

} // namespace Verdil
