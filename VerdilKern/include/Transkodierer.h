#pragma once
// Base of the character transcoders. The environment holds one registered
// transcoder; a host may derive its own and register it
// (Umgebung::Registriere). A transcoder leaves the environment when it is
// destroyed, so the environment never keeps a dead one.

#include "AufzaehlungenBasis.h"
#include "VerdilObjekt.h"

namespace Verdil {

class Text;

class Transkodierer : public VerdilObjekt {
public:
    // The text converted from the source encoding to the target encoding.
    virtual Text Transkodiere(Text const& text, eKodierung quelle, eKodierung ziel) const = 0;
    virtual bool IstUnterstuetzt(eKodierung kodierung) const = 0;

protected:
    Transkodierer() = default;
    // Leaves the environment first.
    ~Transkodierer() override;
    bool KannVernichten() const override { return true; }

private:
    Transkodierer(Transkodierer const&) = delete;
    Transkodierer& operator=(Transkodierer const&) = delete;
};

} // namespace Verdil
