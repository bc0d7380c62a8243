#pragma once
// How the storage area reports: without a catalogue number, on the message
// channel unless a status line is meant.

#include "AufzaehlungenBasis.h"
#include "Text.h"
#include "Umgebung.h"

namespace Verdil {

inline void MeldeSpeicher(Text const& text, eMeldTyp typ, eProtokollTyp kanal = pt_meldungen)
{
    Umgebung::Melde(-1, text, typ, kanal);
}

} // namespace Verdil
