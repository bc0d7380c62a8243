/*
 * Message texts for the exceptions that Textpuffer.cpp throws when a channel breaks the rule of
 * many readers or one writer.
 */
#pragma once
// The messages of the text buffer and its channels.

#include "VerdilExport.h"

VERDIL_PRIVAT_BEGINN

namespace Verdil::Textpuffertexte {

// A reader tried to open while a writer is set; the next text is for the reverse case.
inline constexpr char kSchreibendGenutzt[] =
    "Textpuffer wird schreibend genutzt und kann nicht gleichzeitig gelesen werden";
inline constexpr char kLesendGenutzt[] =
    "Textpuffer wird lesend genutzt und kann nicht gleichzeitig beschrieben werden";
inline constexpr char kBereitsBeschrieben[] = "Textpuffer wird bereits beschrieben";
inline constexpr char kNichtZumSchreiben[] = "Textpuffer wurde nicht korrekt zum Schreiben geöffnet";
inline constexpr char kNichtZumLesen[] = "Textpuffer wurde nicht korrekt zum Lesen geöffnet";
// Thrown by PruefeKanal for null or a channel the buffer did not hand out.
inline constexpr char kNichtZumSchreibenOderLesen[] =
    "Textpuffer wurde nicht korrekt zum Schreiben oder Lesen geöffnet";
inline constexpr char kBinaerNichtAlsText[] = "Binaerdaten kann nicht als Text gelesen werden";

} // namespace Verdil::Textpuffertexte

VERDIL_PRIVAT_ENDE
