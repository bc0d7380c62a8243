#pragma once
// Base of the coordinate transformers. The environment holds one registered
// transformer and forwards every transformation to it; a host may derive its own
// and register it (Umgebung::Registriere). A transformer leaves the environment
// when it is destroyed, so the environment never keeps a dead one.
//
// Notices: a dataset transformation may install a notice function; the
// transformer passes it, through Protokolliere, how each attempt went. In the
// once-only mode at most two notices pass between two SetzeMeldungskanal: the
// first success and one more of any kind, each for a source system not reported
// before.

#include "AufzaehlungenKoordRefSys.h"
#include "VerdilObjekt.h"

#include <atomic>
#include <set>

namespace Verdil {

class Koordinate;
class Text;

class Transformierer : public VerdilObjekt {
    friend class Datenbestand; // installs its notice function for a dataset's transformation

public:
    // Receiver of notices: source system, target system, notice.
    using Meldungskanal = void (*)(eKoordRefSys quelle, eKoordRefSys ziel, Text const& meldung);

    // Transforms the coordinate in place into the target system; false when that
    // failed. The option is the implementation's.
    virtual bool Transformiere(Koordinate& koordinate, eKoordRefSys ziel, bool option) const = 0;
    virtual bool IstUnterstuetzt(eKoordRefSys krs) const = 0;
    // The system has latitude and longitude axes.
    virtual bool IstLatLong(eKoordRefSys krs) const = 0;
    // The system has easting and northing axes.
    virtual bool IstEastingNorthing(eKoordRefSys krs) const = 0;

    // Whether the implementation may initialise itself lazily during a
    // transformation; returns the previous value. The environment sets it from
    // "SrsInitialisieren" before each transformation it forwards.
    bool ErlaubeInitialisierung(bool erlaubt);
    bool KannInitialisieren() const { return m_bInitialisierungErlaubt.load(std::memory_order_relaxed); }

protected:
    // gitter: datum-shift grid files are to be used.
    explicit Transformierer(bool gitter = false);
    // Leaves the environment first.
    ~Transformierer() override;
    bool KannVernichten() const override { return true; }

    bool BenutzeGitter() const { return m_bGitter; }
    // Installs the notice function (null: no notices) and starts the notice state
    // afresh; jedesMal passes every notice instead of once per source system.
    void SetzeMeldungskanal(bool jedesMal, Meldungskanal kanal);
    // Passes a notice about one attempt to the notice function under the rules
    // above.
    void Protokolliere(bool erfolg, eKoordRefSys quelle, eKoordRefSys ziel, Text const& meldung) const;

    Meldungskanal m_pMeldungskanal;
    // The notice state, changed by the const Protokolliere.
    mutable std::set<eKoordRefSys> m_setGemeldet;
    bool m_bJedesMal;
    mutable bool m_bErfolgGemeldet;
    mutable bool m_bAnderesGemeldet;
    // Set on whichever thread a transformation is forwarded, while others read it.
    std::atomic<bool> m_bInitialisierungErlaubt;
    bool m_bGitter;

private:
    Transformierer(Transformierer const&) = delete;
    Transformierer& operator=(Transformierer const&) = delete;
};

} // namespace Verdil
