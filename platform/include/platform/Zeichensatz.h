#pragma once
// Narrow/wide character conversion in the C runtime's current locale.
//
// glibc's "C"/POSIX locale is pure ASCII and rejects every byte above 0x7F, which
// would empty the kernel's ISO-8859-1 texts. In a locale whose code set is ASCII
// the bytes 0-255 therefore map to U+0000-U+00FF and back, so Latin-1 texts
// round-trip; every other locale converts with the C runtime (mbrtowc/wcrtomb).

#include <cstddef>
#include <string>

namespace Verdil::Plattform {

// A byte (sequence) the locale cannot read becomes this character.
inline constexpr wchar_t kErsatzBreit = 0xFFFD;
// A character without a narrow form becomes this byte.
inline constexpr char kErsatzSchmal = '?';

// True when the current locale's code set is ASCII ("C", "POSIX").
bool IstAsciiLocale();

// Converts n bytes (zeros included) and appends the result to ziel; an unreadable
// byte becomes kErsatzBreit and the conversion goes on after it.
void SchmalZuBreit(char const* s, std::size_t n, std::wstring& ziel);
// Converts n wide characters (zeros included) and appends the result; the output
// grows as the locale needs; a character without a narrow form becomes kErsatzSchmal.
void BreitZuSchmal(wchar_t const* s, std::size_t n, std::string& ziel);

// Single characters, as btowc and wctob with the replacements above.
wchar_t ByteZuBreit(unsigned char b);
char BreitZuByte(wchar_t c);
// False when c has no single-byte form (b is then left unchanged).
bool BreitZuByte(wchar_t c, char& b);

// Comparison ignoring case, up to the first zero, folding to lower case as the
// current locale does (only ASCII letters in the "C" locale); <0, 0 or >0.
int VergleicheOhneFall(char const* a, char const* b);
int VergleicheOhneFall(wchar_t const* a, wchar_t const* b);

// UTF-16 at the boundaries that need it (files, BSTR): wchar_t is 32-bit here.
// ziel must hold 2*n units; returns the number of units written. A value that is
// no Unicode scalar value becomes U+FFFD.
std::size_t BreitZuUtf16(wchar_t const* s, std::size_t n, char16_t* ziel);
std::u16string BreitZuUtf16(std::wstring const& s);
// Unpaired surrogates become U+FFFD.
std::wstring Utf16ZuBreit(char16_t const* s, std::size_t n);

} // namespace Verdil::Plattform
