#pragma once
// The kernel's one description of Windows-1252 towards UTF-8: the table of the
// characters that the text transcription converts (umlauts, sharp s and a few
// signs), and the whole code page, which the file outputs write as UTF-8.

#include "VerdilExport.h"

#include <string>
#include <string_view>

VERDIL_PRIVAT_BEGINN

namespace Verdil {

// The UTF-8 bytes of a Windows-1252 character of the table; null for any other.
char const* GibUtf8Form(unsigned char zeichen);

// Appends the UTF-8 form of every byte taken as a Windows-1252 character: below
// 80 unchanged, 80 to 9F the code page's own characters, A0 to FF the Latin-1
// characters of the same number. The five bytes the code page leaves unassigned
// (81, 8D, 8F, 90, 9D) become the control characters of the same number, so that
// every byte has a form and the result is always well-formed UTF-8.
VERDIL_EXPORT void HaengeUtf8An(std::string& ziel, std::string_view cp1252);

// Appends the Windows-1252 byte of every character of the UTF-8 text, the
// inverse of HaengeUtf8An; false, nothing appended, when the text is not
// well-formed or holds a character the code page lacks.
VERDIL_EXPORT bool HaengeCp1252An(std::string& ziel, std::string_view utf8);

// True when the bytes are well-formed UTF-8: no stray or missing continuation
// bytes, no overlong forms, no surrogates, nothing above U+10FFFF.
bool IstGueltigesUtf8(std::string_view text);

} // namespace Verdil

VERDIL_PRIVAT_ENDE
