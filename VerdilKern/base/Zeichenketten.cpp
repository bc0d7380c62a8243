/*
 * Converts text between Windows-1252 and UTF-8 and supplies the case, trimming, search, replace
 * and unescape helpers for narrow and wide strings. Two conversions stand side by side. The one
 * behind basic_transscript works from c_aTabelle and leaves narrow characters outside that table
 * as they are, with a warning, whereas HaengeUtf8An and HaengeCp1252An cover the whole code page
 * through Codepunkt. The lookup tables are constants computed at compile time, so the conversions
 * share no changing state of their own; warnings and the optional transcoder go through
 * GibUmgebungsdienste(). The public templates are defined here and instantiated at the end for
 * std::string and std::wstring.
 */
#include "Zeichenketten.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <cwctype>
#include <type_traits>

#include "AufzaehlungenBasis.h"
#include "Ausnahmen.h"
#include "Text.h"
#include "base/Umgebungsdienste.h"
#include "base/Transkription.h"

namespace Verdil {

namespace {

// The characters that the transcription converts between Windows-1252 and UTF-8.
struct Zeile {
    wchar_t zeichen;          // code point
    unsigned char cp1252;     // its Windows-1252 byte
    char const* utf8;         // its UTF-8 bytes
    wchar_t const* utf8Breit; // those bytes, each read as a Windows-1252 character
};

// The row order counts for the wide VonUtf8, which replaces row by row, and the row numbers are
// what c_aZeileNachByte stores. A new row needs all four forms, and the array size has to grow
// with it.
constexpr std::array<Zeile, 19> c_aTabelle{{
    {L'\u00E4', 0xE4, "\xC3\xA4", L"\u00C3\u00A4"},           // ä
    {L'\u00F6', 0xF6, "\xC3\xB6", L"\u00C3\u00B6"},           // ö
    {L'\u00FC', 0xFC, "\xC3\xBC", L"\u00C3\u00BC"},           // ü
    {L'\u00C4', 0xC4, "\xC3\x84", L"\u00C3\u201E"},           // Ä
    {L'\u00D6', 0xD6, "\xC3\x96", L"\u00C3\u2013"},           // Ö
    {L'\u00DC', 0xDC, "\xC3\x9C", L"\u00C3\u0153"},           // Ü
    {L'\u00DF', 0xDF, "\xC3\x9F", L"\u00C3\u0178"},           // ß
    {L'\u00A7', 0xA7, "\xC2\xA7", L"\u00C2\u00A7"},           // §
    {L'\u20AC', 0x80, "\xE2\x82\xAC", L"\u00E2\u201A\u00AC"}, // €
    {L'\u00B2', 0xB2, "\xC2\xB2", L"\u00C2\u00B2"},           // ²
    {L'\u00B3', 0xB3, "\xC2\xB3", L"\u00C2\u00B3"},           // ³
    {L'\u00A6', 0xA6, "\xC2\xA6", L"\u00C2\u00A6"},           // ¦
    {L'\u00A8', 0xA8, "\xC2\xA8", L"\u00C2\u00A8"},           // ¨
    {L'\u00B4', 0xB4, "\xC2\xB4", L"\u00C2\u00B4"},           // ´
    {L'\u00B8', 0xB8, "\xC2\xB8", L"\u00C2\u00B8"},           // ¸
    {L'\u00BC', 0xBC, "\xC2\xBC", L"\u00C2\u00BC"},           // ¼
    {L'\u00BD', 0xBD, "\xC2\xBD", L"\u00C2\u00BD"},           // ½
    {L'\u00BE', 0xBE, "\xC2\xBE", L"\u00C2\u00BE"},           // ¾
    {L'\u2030', 0x89, "\xE2\x80\xB0", L"\u00E2\u20AC\u00B0"}, // ‰
}};

// Row of a Windows-1252 byte, -1 when the table does not hold it. Constant, so a
// first use from several threads needs no guard.
constexpr std::array<signed char, 256> ZeilenNachByte()
{
    std::array<signed char, 256> a{};
    // Row 0 is a real row (ä), so an unlisted byte needs -1 and not the zero that the initializer
    // gives.
    for (auto& x : a)
        x = -1;
    // Inverts the table: byte E4 gets row 0 and byte 89 gets row 18. Row numbers must stay within
    // a signed char, thus at most 127.
    for (std::size_t i = 0; i < c_aTabelle.size(); ++i)
        a[c_aTabelle[i].cp1252] = static_cast<signed char>(i);
    return a;
}
constexpr std::array<signed char, 256> c_aZeileNachByte = ZeilenNachByte();

} // namespace

// Gives a pointer to a string literal, which the caller must not free, or nullptr for a byte
// outside the table. ASCII is outside it too: 'A' gives nullptr, not "A".
char const* GibUtf8Form(unsigned char zeichen)
{
    int const zeile = c_aZeileNachByte[zeichen];
    return zeile >= 0 ? c_aTabelle[std::size_t(zeile)].utf8 : nullptr;
}

namespace {

// The characters of the bytes 80 to 9F, where Windows-1252 differs from Latin-1;
// 0 where the code page assigns none.
constexpr std::array<char16_t, 32> c_aBereich80{{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
}};

// The code point of a byte; an unassigned byte stands for the control character
// of its own number.
constexpr uint32_t Codepunkt(unsigned char b)
{
    // Outside 80 to 9F the two code pages agree, and a Latin-1 byte is its own code point: E4
    // gives U+00E4.
    if (b < 0x80 || b >= 0xA0)
        return b;
    // The test above keeps the index within 0 to 31. Byte 80 reads entry 0 and gives U+20AC; byte
    // 81 reads a 0 and gives U+0081.
    char16_t const c = c_aBereich80[b - 0x80u];
    return c != 0 ? uint32_t(c) : b;
}

// The transcription's table must name the characters the code page gives them.
constexpr bool TabelleStimmt()
{
    for (Zeile const& z : c_aTabelle)
        if (Codepunkt(z.cp1252) != uint32_t(z.zeichen))
            return false;
    return true;
}
// A row whose byte and character disagree stops the build. The two UTF-8 columns are not compared,
// so they need care when a row is added.
static_assert(TabelleStimmt());

} // namespace

// Appends the UTF-8 form of each byte and cannot fail on content, since Codepunkt has an answer
// for all 256 bytes. The code points stay below 0x10000, so a byte becomes at most three. The view
// must not point into ziel, whose buffer may move while it grows.
void HaengeUtf8An(std::string& ziel, std::string_view cp1252)
{
    for (char c : cp1252) {
        uint32_t const cp = Codepunkt(static_cast<unsigned char>(c));
        if (cp < 0x80) {
            ziel += c;
        } else if (cp < 0x800) {
            // Two bytes, for example ä: E4 >> 6 is 3, giving C3, and E4 & 3F is 24, giving A4.
            ziel += char(0xC0 | (cp >> 6));
            ziel += char(0x80 | (cp & 0x3F));
        } else {
            // Three bytes, for example the euro sign U+20AC: the top four bits give E2, the middle
            // six 82, the low six AC.
            ziel += char(0xE0 | (cp >> 12));
            ziel += char(0x80 | ((cp >> 6) & 0x3F));
            ziel += char(0x80 | (cp & 0x3F));
        }
    }
}

// Strict check, harder than DekodiereUtf8: it also tests the form of the continuation bytes, the
// smallest value for each length, surrogates and the upper limit. An empty text is valid.
bool IstGueltigesUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        unsigned char const b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        std::size_t laenge;
        uint32_t cp;
        uint32_t minimum;
        // Bytes 80 to C1 match none of the branches: 80 to BF are continuation bytes, and C0 and
        // C1 could begin only overlong forms.
        if (b >= 0xC2 && b <= 0xDF) {
            laenge = 2, cp = b & 0x1Fu, minimum = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            laenge = 3, cp = b & 0x0Fu, minimum = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            laenge = 4, cp = b & 0x07u, minimum = 0x10000;
        } else {
            return false;
        }
        // Comparing with what is left keeps the inner loop inside the text; i is below size()
        // here, so the subtraction cannot wrap.
        if (text.size() - i < laenge)
            return false;
        for (std::size_t k = 1; k < laenge; ++k) {
            unsigned char const f = static_cast<unsigned char>(text[i + k]);
            if ((f & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (f & 0x3Fu);
        }
        // Needs the complete value, as the lead byte alone does not settle these cases: E0 80 80
        // gives 0 and is overlong, ED A0 80 gives the surrogate D800, F4 90 80 80 gives 110000.
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += laenge;
    }
    return true;
}

namespace {

// Searches by character where c_aZeileNachByte goes by byte; a linear walk is enough for so few
// rows. Gives -1 when the character is not listed.
int ZeileNachZeichen(uint32_t codepunkt)
{
    for (std::size_t i = 0; i < c_aTabelle.size(); ++i)
        if (uint32_t(c_aTabelle[i].zeichen) == codepunkt)
            return int(i);
    return -1;
}

// One UTF-8 sequence at `pos`: its length and code point. Fails for a stray
// continuation byte, a lead byte above 0xF7, an overlong form, and a sequence that
// the end of the string cuts off (never reads past the end).
bool DekodiereUtf8(std::string const& s, std::size_t pos, std::size_t& laenge, uint32_t& codepunkt)
{
    // The caller must pass a pos below s.size(). laenge and codepunkt count only when the result
    // is true.
    unsigned char b = static_cast<unsigned char>(s[pos]);
    uint32_t wert;
    if (b < 0x80) {
        laenge = 1;
        codepunkt = b;
        return true;
    }
    if (b < 0xC0)
        return false;
    if (b < 0xE0) {
        laenge = 2;
        wert = b & 0x1F;
    } else if (b < 0xF0) {
        laenge = 3;
        wert = b & 0x0F;
    } else if (b < 0xF8) {
        laenge = 4;
        wert = b & 0x07;
    } else {
        laenge = 5;
        return false;
    }
    if (laenge > s.size() - pos)
        return false;
    // Continuation bytes are taken as they come, without testing their top bits.
    for (std::size_t i = 1; i < laenge; ++i)
        wert = (wert << 6) | (static_cast<unsigned char>(s[pos + i]) & 0x3F);
    codepunkt = wert;
    // A longer sequence must not stand for an ASCII character: C1 81 yields 0x41 and is refused.
    return wert >= 0x80;
}

// Sends a warning with the whole text, the byte as it stands and its position, counted in bytes
// from 0. Both narrow conversions call it at most once for a text, so a long text cannot flood the
// messages.
void MeldeUmwandlung(char const* richtung, std::string const& s, unsigned char zeichen, std::size_t pos)
{
    std::string text = std::string("Problem bei Umwandlung nach ") + richtung + " entdeckt in Text: " + s +
        " bei Zeichen \"" + char(zeichen) + "\", Position ";
    Text meldung(text);
    meldung += Text(std::to_string(pos));
    GibUmgebungsdienste()->Melde(-1, meldung, mt_warnung, pt_meldungen);
}

std::string NachUtf8(std::string const& s)
{
    std::string ergebnis;
    // The extra eighth is an estimate for characters that grow to two or three bytes; a text that
    // needs more just makes the string grow again.
    ergebnis.reserve(s.size() + s.size() / 8);
    bool gemeldet = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        // '~' is 7E, so byte 7F is not taken here but goes on as an unlisted byte.
        if (b <= '~') {
            ergebnis += char(b);
            continue;
        }
        int zeile = c_aZeileNachByte[b];
        if (zeile >= 0) {
            ergebnis += c_aTabelle[std::size_t(zeile)].utf8;
            continue;
        }
        // An unlisted byte is copied without encoding: é (E9) stays the single byte E9.
        // HaengeUtf8An would write C3 A9 for it.
        ergebnis += char(b);
        // gemeldet is set only when a warning is really sent. While Meldet() answers true nothing
        // is sent, and a later unlisted byte in the same text may still cause the warning.
        if (!gemeldet && !GibUmgebungsdienste()->Meldet()) {
            gemeldet = true;
            MeldeUmwandlung("UTF-8", s, b, i);
        }
    }
    return ergebnis;
}

// Reads UTF-8 sequence by sequence and writes the Windows-1252 byte of each listed character. It
// throws FehlerLesen at the first sequence that DekodiereUtf8 refuses, so callers get either the
// complete text or an exception.
std::string VonUtf8(std::string const& s)
{
    std::string ergebnis;
    ergebnis.reserve(s.size());
    bool gemeldet = false;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t laenge = 0;
        uint32_t codepunkt = 0;
        if (!DekodiereUtf8(s, i, laenge, codepunkt)) {
            std::string text = "Ungültige Struktur eines TextesError in UTF8 encoding: byte " +
                std::to_string(i) + " in string " + s + ".";
            throw FehlerLesen(Text(text), at_TypUnbekannt, mt_fehler, nullptr);
        }
        // ASCII has length 1 and needs no search; it falls to the last branch, which copies it
        // without a warning.
        int zeile = laenge > 1 ? ZeileNachZeichen(codepunkt) : -1;
        if (zeile >= 0) {
            ergebnis += char(c_aTabelle[std::size_t(zeile)].cp1252);
        } else if (codepunkt == 0x89) {
            // The control character U+0089 (C2 89) becomes byte 89, the same byte that the table
            // gives for ‰.
            ergebnis += '\x89';
        } else if (codepunkt == 0x80 || codepunkt == 0xA4) {
            // U+0080 and the currency sign U+00A4 both become byte 80, which is the euro sign in
            // Windows-1252.
            ergebnis += '\x80';
        } else {
            // An unlisted sequence keeps its UTF-8 bytes: é stays C3 A9, two bytes in the result.
            ergebnis.append(s, i, laenge);
            if (laenge > 1 && !gemeldet && !GibUmgebungsdienste()->Meldet()) {
                gemeldet = true;
                MeldeUmwandlung("ISO-Latin", s, static_cast<unsigned char>(s[i]), i);
            }
        }
        // A successful decode sets laenge to at least 1, so the loop always moves on.
        i += laenge;
    }
    return ergebnis;
}

// Writes one wide character for each UTF-8 byte, so ä becomes the two characters Ã¤ and the euro
// sign becomes three. This is the form that the wide VonUtf8 looks for.
std::wstring NachUtf8(std::wstring const& s)
{
    std::wstring ergebnis;
    ergebnis.reserve(s.size());
    for (wchar_t c : s) {
        if (c <= L'~') {
            ergebnis += c;
            continue;
        }
        int zeile = ZeileNachZeichen(uint32_t(c));
        // A character outside the table has no form here and is left out.
        if (zeile >= 0)
            ergebnis += c_aTabelle[std::size_t(zeile)].utf8Breit;
    }
    return ergebnis;
}

std::wstring VonUtf8(std::wstring const& s)
{
    std::wstring ergebnis = s;
    // Each pass works on the result of the one before, so moving rows can change the outcome:
    // "ÃÂ¼" ends as "Ã¼", because the row of ü has already passed when the row of ¼ restores its
    // character.
    for (Zeile const& z : c_aTabelle)
        ergebnis = basic_replace<std::wstring>(ergebnis, z.utf8Breit, std::wstring(1, z.zeichen));
    return ergebnis;
}

inline char GrossKlein(char c, bool gross)
{
    // std::toupper and std::tolower accept only values of an unsigned char or EOF; a plain char
    // from 80 on may be negative. Which characters change depends on the C locale in force.
    unsigned char u = static_cast<unsigned char>(c);
    return static_cast<char>(gross ? std::toupper(u) : std::tolower(u));
}

inline wchar_t GrossKlein(wchar_t c, bool gross)
{
    return static_cast<wchar_t>(gross ? std::towupper(static_cast<wint_t>(c))
                                      : std::towlower(static_cast<wint_t>(c)));
}

// Maps character by character through the matching GrossKlein overload, so the length stays the
// same. In a narrow UTF-8 text the bytes of one character are treated singly.
template <class S>
S Fall(S const& s, bool gross)
{
    S ergebnis(s);
    for (auto& c : ergebnis)
        c = GrossKlein(c, gross);
    return ergebnis;
}

template <class S>
S TrimmeLinks(S const& s, typename S::value_type c)
{
    std::size_t n = 0;
    while (n < s.size() && s[n] == c)
        ++n;
    return n == s.size() ? S() : s.substr(n);
}

// Counts down to the end of what stays. A text made up of c alone reaches n = 0 and gives an empty
// string.
template <class S>
S TrimmeRechts(S const& s, typename S::value_type c)
{
    std::size_t n = s.size();
    while (n > 0 && s[n - 1] == c)
        --n;
    return s.substr(0, n);
}

// Whitespace: spaces, then tabs, then carriage returns, then line feeds, each
// trimmed completely before the next, on the chosen ends.
template <class S, class F>
S TrimmeWeissraum(S s, F trimme)
{
    // The order shows in mixed runs: trimmed on the left, " \tx" gives "x", but "\t x" gives " x",
    // because the spaces have had their turn when the tab goes.
    for (char c : {' ', '\t', '\r', '\n'})
        s = trimme(s, static_cast<typename S::value_type>(c));
    return s;
}

// Gives 0 to 15 for a hexadecimal digit of either case, for example 11 for 'B', and -1 for other
// characters. basic_unescape uses the -1 to recognise a broken escape.
template <class C>
int HexWert(C c)
{
    if (c >= C('0') && c <= C('9'))
        return int(c - C('0'));
    if (c >= C('A') && c <= C('F'))
        return int(c - C('A')) + 10;
    if (c >= C('a') && c <= C('f'))
        return int(c - C('a')) + 10;
    return -1;
}

} // namespace

template <class S>
S basic_upper(S const& s)
{
    return Fall(s, true);
}

template <class S>
S basic_lower(S const& s)
{
    return Fall(s, false);
}

template <class S>
S basic_trim_left(S const& s, typename S::value_type c)
{
    // A zero character asks for the whitespace set; other values are trimmed as that one
    // character. basic_trim_right and basic_trim follow the same rule.
    if (c == 0)
        return TrimmeWeissraum(s, &TrimmeLinks<S>);
    return TrimmeLinks(s, c);
}

template <class S>
S basic_trim_right(S const& s, typename S::value_type c)
{
    if (c == 0)
        return TrimmeWeissraum(s, &TrimmeRechts<S>);
    return TrimmeRechts(s, c);
}

template <class S>
S basic_trim(S const& s, typename S::value_type c)
{
    // Clears both ends of one character before TrimmeWeissraum goes on to the next, so "\t x \t"
    // loses its tabs and keeps the spaces inside them.
    auto beide = [](S const& t, typename S::value_type z) { return TrimmeLinks(TrimmeRechts(t, z), z); };
    if (c == 0)
        return TrimmeWeissraum(s, beide);
    return beide(s, c);
}

template <class S>
S basic_replace(S const& s, S const& search, S const& replacement)
{
    // An empty search text must not reach the loop: it would be found at pos again and again
    // without moving forward.
    if (s.empty() || search.empty() || search == replacement)
        return s;
    S ergebnis;
    std::size_t pos = 0;
    while (pos < s.size()) {
        std::size_t treffer = s.find(search, pos);
        if (treffer == S::npos)
            break;
        ergebnis.append(s, pos, treffer - pos);
        ergebnis += replacement;
        // The search goes on behind the hit in s and not in the result, so inserted text is not
        // searched again. Replacing "aa" by "b" in "aaa" gives "ba".
        pos = treffer + search.size();
    }
    if (pos < s.size())
        ergebnis.append(s, pos, S::npos);
    return ergebnis;
}

// On success position is the index where the suffix begins, 3 for "abc.txt" and ".txt"; otherwise
// it is 0xFFFFFFFF. An empty suffix matches at s.size().
template <class S>
bool basic_ends_with(S const& s, S const& suffix, unsigned& position)
{
    position = 0xFFFFFFFFu;
    // The length test must come first, since the subtraction would wrap for a suffix longer than
    // s.
    if (s.size() < suffix.size() || s.compare(s.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    position = static_cast<unsigned>(s.size() - suffix.size());
    return true;
}

template <class S>
bool basic_starts_with(S const& s, S const& prefix)
{
    return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

template <class S>
S basic_transscript(S const& s, bool fromUtf8, int)
{
    // While the setting IconvTranskodierer is on, the environment's transcoder in
    // force converts narrow texts; the wide form always keeps to the table.
    if constexpr (std::is_same_v<S, std::string>) {
        std::string ergebnis;
        eKodierung const quelle = fromUtf8 ? kod_utf8 : kod_windows1252;
        eKodierung const ziel = fromUtf8 ? kod_windows1252 : kod_utf8;
        // When the transcoder answers false, whatever it left in ergebnis is dropped and the table
        // below converts the text.
        if (GibUmgebungsdienste()->Transkodiere(s, quelle, ziel, ergebnis))
            return ergebnis;
    }
    return fromUtf8 ? VonUtf8(s) : NachUtf8(s);
}

// Resolves percent escapes with three states: 0 for plain text, 1 after a percent sign, 2 after
// the first hexadecimal digit. "%41%%" gives "A%". A null pointer gives an empty string.
template <class C>
std::basic_string<C> basic_unescape(C const* s)
{
    std::basic_string<C> ergebnis;
    if (!s)
        return ergebnis;
    int zustand = 0;
    int wert = 0;
    C erste = 0;
    for (; *s; ++s) {
        C c = *s;
        switch (zustand) {
        case 0:
            if (c == C('%'))
                zustand = 1;
            else
                ergebnis += c;
            break;
        case 1:
            if (c == C('%')) {
                ergebnis += c;
                zustand = 0;
            } else if (HexWert(c) >= 0) {
                wert = HexWert(c);
                erste = c;
                zustand = 2;
            } else {
                // No hexadecimal digit follows, so this was no escape, and both characters are
                // kept: "%z" stays "%z".
                ergebnis += C('%');
                ergebnis += c;
                zustand = 0;
            }
            break;
        default: {
            int h = HexWert(c);
            // %41 gives 16 * 4 + 1 = 65, 'A'. The lower limit of 1 keeps a zero character out of
            // the result.
            if (h >= 0 && 16 * wert + h >= 1) {
                ergebnis += static_cast<C>(static_cast<unsigned char>(16 * wert + h));
            } else {
                // An invalid second character, or %00: the escape stays as it stood.
                ergebnis += C('%');
                // A percent sign in second place is written out here and does not open a new
                // escape: "%4%41" stays as it is.
                ergebnis += erste;
                ergebnis += c;
            }
            zustand = 0;
            break;
        }
        }
    }
    return ergebnis;
}

template <class S>
S basic_to_file_encoding(S const& s, bool fromUtf8)
{
    // Converts only where the platform's encoding is UTF-8; elsewhere the text is returned
    // unchanged, whatever fromUtf8 says.
    if (GibUmgebungsdienste()->GibPlattformKodierung() == kod_utf8)
        return basic_transscript(s, fromUtf8, 1);
    return s;
}

template <class S>
S basic_to_platform_encoding(S const& s, bool)
{
    // File names are always Windows-1252 here.
    return s;
}

// The template bodies are visible only in this source, so other units can link just the instances
// named here. A new basic_ template for both string types needs its line in this list.
#define VERDIL_ZEICHENKETTEN_INSTANZ(S)                                                                      \
    template S basic_upper<S>(S const&);                                                                     \
    template S basic_lower<S>(S const&);                                                                     \
    template S basic_trim_left<S>(S const&, S::value_type);                                                  \
    template S basic_trim_right<S>(S const&, S::value_type);                                                 \
    template S basic_trim<S>(S const&, S::value_type);                                                       \
    template S basic_replace<S>(S const&, S const&, S const&);                                               \
    template bool basic_ends_with<S>(S const&, S const&, unsigned&);                                         \
    template bool basic_starts_with<S>(S const&, S const&);                                                  \
    template S basic_transscript<S>(S const&, bool, int);                                                    \
    template S basic_to_file_encoding<S>(S const&, bool);                                                    \
    template S basic_to_platform_encoding<S>(S const&, bool);
VERDIL_ZEICHENKETTEN_INSTANZ(std::string)
VERDIL_ZEICHENKETTEN_INSTANZ(std::wstring)
#undef VERDIL_ZEICHENKETTEN_INSTANZ
template std::string basic_unescape<char>(char const*);
template std::wstring basic_unescape<wchar_t>(wchar_t const*);

// The reverse of HaengeUtf8An, and all or nothing: the bytes gather in ergebnis and reach ziel
// only at the end, so ziel is unchanged when the result is false.
bool HaengeCp1252An(std::string& ziel, std::string_view utf8)
{
    // This check has to come first, because DekodiereUtf8 accepts continuation bytes without
    // testing them.
    if (!IstGueltigesUtf8(utf8))
        return false;
    std::string const text(utf8);
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t laenge = 1;
        uint32_t cp = static_cast<unsigned char>(text[i]);
        if (cp >= 0x80 && !DekodiereUtf8(text, i, laenge, cp))
            return false;
        // Below 80 and from A0 on the byte of the same number; between them
        // the code page's own characters, and its unassigned bytes as the
        // control characters HaengeUtf8An made of them.
        int byte = -1;
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
            byte = static_cast<int>(cp);
        else if (cp < 0xA0 && Codepunkt(static_cast<unsigned char>(cp)) == cp)
            byte = static_cast<int>(cp);
        // Finds the characters that moved into 80 to 9F: U+20AC matches at k = 0 and gives byte
        // 80, U+0178 at k = 31 gives 9F. Entries of 0 mark unassigned bytes and are passed over.
        for (std::size_t k = 0; byte < 0 && k < c_aBereich80.size(); ++k)
            if (c_aBereich80[k] != 0 && uint32_t(c_aBereich80[k]) == cp)
                byte = static_cast<int>(0x80 + k);
        // The code page has no byte for this character, for example U+0100, or U+0080, whose byte
        // number belongs to the euro sign.
        if (byte < 0)
            return false;
        ergebnis += static_cast<char>(byte);
        i += laenge;
    }
    ziel += ergebnis;
    return true;
}

} // namespace Verdil
