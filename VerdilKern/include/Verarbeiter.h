#pragma once
// The request processor a backend host derives from. The host makes one, registers
// it with Kommunikationskanal::Registriere and keeps it. For every request the
// backend asks it for a copy (Kopiere), links the copy to the request's channel and
// calls its FuehreAus once on a worker thread; the returned text is the answer.
// The copy belongs to the request and goes with it.

#include "Text.h"
#include "VerdilObjekt.h"

#include <cstdint>

namespace Verdil {

class AnyType;
class Kommunikationskanal;

class Verarbeiter : public VerdilObjekt {
public:
    // A new processor of the host's class, ready to serve one request; owned by
    // the backend request that asked for it. Called by several threads at once.
    virtual Verarbeiter* Kopiere() const = 0;
    // Serves the request and returns the answer. A kernel exception is kept by
    // the request and no answer is written.
    virtual Text FuehreAus() = 0;

    Text GibKlassenname() const override;

    // Links the processor to the channel of the request it serves (not owned).
    void SetzeKanal(Kommunikationskanal* kanal) { m_pKanal = kanal; }
    // The parameter names in ascending order as a new list value; without a channel
    // an empty single value. Owned by the caller: Vernichte.
    AnyType* GibParameternamen() const;
    // The parameter's value ("&" arrives as "([}"); empty without a channel.
    Text GibParameterwert(Text const& name) const;
    // The request id; all bits set without a channel.
    uint64_t GibKennung() const;

protected:
    Verarbeiter() : m_pKanal(nullptr) {}
    Verarbeiter(Verarbeiter const&) : VerdilObjekt(), m_pKanal(nullptr) {}
    // A registered processor takes itself out of the channel's registration.
    ~Verarbeiter() override;
    bool KannVernichten() const override { return true; }

private:
    Kommunikationskanal* m_pKanal;
};

} // namespace Verdil
