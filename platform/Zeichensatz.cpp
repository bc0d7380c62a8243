/*
 * Converts text between the locale's byte encoding, wide characters and UTF-16, and compares
 * strings without regard to case. The byte conversions branch on IstAsciiLocale: in an ASCII
 * locale they map by number, otherwise they use the C library. The string converters do not stop
 * at unreadable input but put in a replacement character. SchmalZuBreit and BreitZuSchmal append
 * to their target, while the UTF-16 functions fill a buffer or return a new string.
 */
#include "platform/Zeichensatz.h"

#include <cstdio>
#include <cstring>
#include <strings.h>
#include <type_traits>
#include <cwchar>
#include <cwctype>
#include <climits>
#include <langinfo.h>

namespace Verdil::Plattform {

// In such a locale the converters treat bytes as Latin-1: 0xE9 becomes U+00E9 and turns back into
// 0xE9.
bool IstAsciiLocale()
{
    // nl_langinfo answers for the calling thread's locale (uselocale included).
    char const* codeset = nl_langinfo(CODESET);
    return codeset != nullptr &&
        (std::strcmp(codeset, "ANSI_X3.4-1968") == 0 || std::strcmp(codeset, "ASCII") == 0);
}

// Existing text in ziel is kept. The source must not lie inside ziel, since resizing may move its
// storage.
void SchmalZuBreit(char const* s, std::size_t n, std::wstring& ziel)
{
    if (s == nullptr || n == 0)
        return;
    std::size_t const start = ziel.size();
    if (IstAsciiLocale()) {
        ziel.resize(start + n);
        wchar_t* out = ziel.data() + start;
        for (std::size_t i = 0; i < n; ++i)
            out[i] = static_cast<unsigned char>(s[i]);
        return;
    }
    // At most one wide character per byte.
    ziel.resize(start + n);
    wchar_t* out = ziel.data() + start;
    std::size_t k = 0;
    std::mbstate_t zustand{};
    std::size_t i = 0;
    while (i < n) {
        unsigned char const b = static_cast<unsigned char>(s[i]);
        // The shortcut holds only in the initial state; within a multibyte sequence or shift state
        // a low byte may mean something else.
        if (b < 0x80 && std::mbsinit(&zustand)) {
            out[k++] = b;
            ++i;
            continue;
        }
        wchar_t w = 0;
        std::size_t const r = std::mbrtowc(&w, s + i, n - i, &zustand);
        // In UTF-8, a text ending in E2 82 gives two replacements: E2 is cut off, then 82 cannot
        // start a character.
        if (r == static_cast<std::size_t>(-1) || r == static_cast<std::size_t>(-2)) {
            // Unreadable or cut-off sequence: replace its first byte, go on after it.
            out[k++] = kErsatzBreit;
            zustand = std::mbstate_t{};
            ++i;
        } else {
            out[k++] = w;
            // A null character reports length 0 but takes up one byte; without the 1 the loop
            // would never move on.
            i += (r == 0) ? 1 : r;
        }
    }
    // Drop the places left over where several bytes made one character.
    ziel.resize(start + k);
}

void BreitZuSchmal(wchar_t const* s, std::size_t n, std::string& ziel)
{
    if (s == nullptr || n == 0)
        return;
    std::size_t const start = ziel.size();
    if (IstAsciiLocale()) {
        ziel.resize(start + n);
        char* out = ziel.data() + start;
        for (std::size_t i = 0; i < n; ++i) {
            // Unsigned, a negative value becomes huge, so the one comparison below rejects it too.
            auto const c = static_cast<std::make_unsigned_t<wchar_t>>(s[i]);
            out[i] = c <= 0xFF ? static_cast<char>(c) : kErsatzSchmal;
        }
        return;
    }
    // Sized by need: most characters take one byte, the rest grows on demand.
    ziel.reserve(start + n);
    std::mbstate_t zustand{};
    char puffer[MB_LEN_MAX];
    for (std::size_t i = 0; i < n; ++i) {
        wchar_t const c = s[i];
        if (c >= 0 && c < 0x80 && std::mbsinit(&zustand)) {
            ziel.push_back(static_cast<char>(c));
            continue;
        }
        std::size_t const r = std::wcrtomb(puffer, c, &zustand);
        if (r == static_cast<std::size_t>(-1)) {
            ziel.push_back(kErsatzSchmal);
            // After a failure the conversion state is unspecified and must be reset before the
            // next character.
            zustand = std::mbstate_t{};
        } else {
            ziel.append(puffer, r);
        }
    }
}

wchar_t ByteZuBreit(unsigned char b)
{
    if (b < 0x80 || IstAsciiLocale())
        return static_cast<wchar_t>(b);
    // btowc knows only bytes that are a whole character by themselves; in UTF-8, 0xC3 gives WEOF
    // and so the replacement.
    std::wint_t const w = std::btowc(b);
    return w == WEOF ? kErsatzBreit : static_cast<wchar_t>(w);
}

// Returns false and leaves b untouched if the character has no single-byte form.
bool BreitZuByte(wchar_t c, char& b)
{
    if (c >= 0 && c < 0x80) {
        b = static_cast<char>(c);
        return true;
    }
    if (IstAsciiLocale()) {
        if (c < 0 || c > 0xFF)
            return false;
        b = static_cast<char>(c);
        return true;
    }
    int const r = std::wctob(static_cast<std::wint_t>(c));
    if (r == EOF)
        return false;
    b = static_cast<char>(r);
    return true;
}

char BreitZuByte(wchar_t c)
{
    // This preset survives a failed conversion and so becomes the result.
    char b = kErsatzSchmal;
    BreitZuByte(c, b);
    return b;
}

// Both strings must be non-null and terminated; which letters match depends on the current locale.
int VergleicheOhneFall(char const* a, char const* b)
{
    return ::strcasecmp(a, b);
}

int VergleicheOhneFall(wchar_t const* a, wchar_t const* b)
{
    return ::wcscasecmp(a, b);
}

// ziel needs room for 2 * n units; nothing is terminated, and the return value is the number
// written.
std::size_t BreitZuUtf16(wchar_t const* s, std::size_t n, char16_t* ziel)
{
    std::size_t k = 0;
    for (std::size_t i = 0; i < n; ++i) {
        auto c = static_cast<std::make_unsigned_t<wchar_t>>(s[i]);
        // A lone surrogate is no character and would otherwise pass as half a pair.
        if (c >= 0xD800 && c <= 0xDFFF)
            c = 0xFFFD;
        if (c < 0x10000) {
            ziel[k++] = static_cast<char16_t>(c);
        } else if (c <= 0x10FFFF) {
            // U+1F600 leaves 0xF600: the upper bits 0x3D give 0xD83D, the lower ten 0x200 give
            // 0xDE00.
            c -= 0x10000;
            ziel[k++] = static_cast<char16_t>(0xD800 + (c >> 10));
            ziel[k++] = static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            ziel[k++] = 0xFFFD;
        }
    }
    return k;
}

std::u16string BreitZuUtf16(std::wstring const& s)
{
    std::u16string ziel(2 * s.size(), u'\0');
    ziel.resize(BreitZuUtf16(s.data(), s.size(), ziel.data()));
    return ziel;
}

std::wstring Utf16ZuBreit(char16_t const* s, std::size_t n)
{
    std::wstring ziel;
    ziel.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        char16_t const c = s[i];
        // Checking i + 1 first keeps a high surrogate at the very end from reading past the input;
        // it is replaced instead.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            ziel.push_back(static_cast<wchar_t>(0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00)));
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            ziel.push_back(kErsatzBreit);
        } else {
            ziel.push_back(static_cast<wchar_t>(c));
        }
    }
    return ziel;
}

} // namespace Verdil::Plattform
