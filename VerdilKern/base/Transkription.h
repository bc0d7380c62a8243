#pragma once
// The one table of Windows-1252 characters that the kernel transcribes to UTF-8
// (umlauts, sharp s and a few signs), shared by the text transcription and the
// output channels.

#include "VerdilExport.h"

VERDIL_PRIVAT_BEGINN

namespace Verdil {

// The UTF-8 bytes of a Windows-1252 character of the table; null for any other.
char const* GibUtf8Form(unsigned char zeichen);

} // namespace Verdil

VERDIL_PRIVAT_ENDE
