#pragma once
// The target of a text-buffer channel: a text buffer or a binary value, which
// offer the channels the same private protocol. A channel holds at most one of
// the two and asks whichever it has; the actions are lambdas of the channel's
// own members, which have the channel's access to the protocol.

#include "Binaerdaten.h"
#include "Textpuffer.h"
#include "VerdilExport.h"

VERDIL_PRIVAT_BEGINN

namespace Verdil::Pufferziel {

// The result of aktion on the target (called with a Binaerdaten* or a
// Textpuffer*), or ohne without one.
template <class R, class F>
R Frage(Textpuffer* puffer, Binaerdaten* binaer, F&& aktion, R ohne)
{
    if (binaer != nullptr)
        return aktion(binaer);
    if (puffer != nullptr)
        return aktion(puffer);
    return ohne;
}

// Runs aktion on the target, if there is one.
template <class F>
void Tue(Textpuffer* puffer, Binaerdaten* binaer, F&& aktion)
{
    if (binaer != nullptr)
        aktion(binaer);
    else if (puffer != nullptr)
        aktion(puffer);
}

// Forgets the target that goes.
inline void Vergiss(VerdilObjekt const* objekt, Textpuffer*& puffer, Binaerdaten*& binaer)
{
    if (objekt == nullptr)
        return;
    if (puffer != nullptr && objekt == puffer)
        puffer = nullptr;
    if (binaer != nullptr && objekt == binaer)
        binaer = nullptr;
}

} // namespace Verdil::Pufferziel

VERDIL_PRIVAT_ENDE
