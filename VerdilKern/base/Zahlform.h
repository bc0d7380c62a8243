#pragma once
// The one place where the kernel turns numbers into text and text into numbers:
// std::to_chars and std::from_chars, so that the classic locale holds whatever
// locale the host has set. The readers differ only in what they accept around the
// number, each as one of the kernel's established forms.

#include "VerdilExport.h"

#include <concepts>
#include <limits>
#include <string>
#include <string_view>

VERDIL_PRIVAT_BEGINN

namespace Verdil::Zahlform {

// ------------------------------------------------------------------- writing

// The general form with six significant digits, as a classic stream writes a
// double by default (printf's %g): 0.01, 1e-08, 1.23457e+06, inf, -0, nan.
std::string Allgemein(double x);
// The fixed form with that many decimals (printf's %.*f).
std::string Fest(double x, int nachkommastellen);
// The plain decimal form: no exponent, as few digits as read back as the same
// double (7 for 7.0, 12.5, 0.001); empty for an infinity or NaN.
std::string Dezimal(double x);
// A whole number in base 10, or in another base with lower-case digits.
std::string Ganz(long long n, int basis = 10);
std::string Ganz(unsigned long long n, int basis = 10);
// "0x" and the lower-case hexadecimal digits without leading zeros: codes in the
// kernel's error texts.
inline std::string Hexadezimal(unsigned long long n)
{
    return "0x" + Ganz(n, 16);
}

// ------------------------------------------------------------------- reading

// The number at the start of the text as the C library's strtod reads it in the
// "C" locale: white space, a sign, a decimal or hexadecimal form, inf or nan; the
// rest is ignored. 0 when nothing can be read; out of range, an infinity or 0 of
// the number's sign.
double LiesWieStrtod(std::string_view text);

// The number at the start of the text as a classic-locale stream extracts it:
// white space, a sign, decimal digits, for a double also a decimal point and an
// exponent. False when nothing can be read or the value is out of range; the
// value is then 0, or on overflow the type's limit for a whole number and 0 for a
// double. A minus sign before an unsigned number wraps it, as the stream does.
bool LiesWieStrom(std::string_view text, double& wert);
bool LiesWieStrom(std::string_view text, long long& wert);
bool LiesWieStrom(std::string_view text, unsigned long long& wert);

// The whole text one decimal whole number, optionally signed, nothing else around
// it; false, and wert unchanged, for anything else or a value outside N.
bool LiesGanzzahl(std::string_view text, long long& wert);

template <std::integral N>
bool LiesWieStrom(std::string_view text, N& wert)
{
    using Breit = std::conditional_t<std::is_signed_v<N>, long long, unsigned long long>;
    Breit breit = 0;
    bool gelesen = LiesWieStrom(text, breit);
    if (breit > static_cast<Breit>(std::numeric_limits<N>::max())) {
        breit = static_cast<Breit>(std::numeric_limits<N>::max());
        gelesen = false;
    } else if (breit < static_cast<Breit>(std::numeric_limits<N>::min())) {
        breit = static_cast<Breit>(std::numeric_limits<N>::min());
        gelesen = false;
    }
    wert = static_cast<N>(breit);
    return gelesen;
}

template <std::integral N>
bool LiesGanzzahl(std::string_view text, N& wert)
{
    long long breit = 0;
    if (!LiesGanzzahl(text, breit) || breit < static_cast<long long>(std::numeric_limits<N>::min()) ||
        (breit > 0 && static_cast<unsigned long long>(breit) > std::numeric_limits<N>::max()))
        return false;
    wert = static_cast<N>(breit);
    return true;
}

} // namespace Verdil::Zahlform

VERDIL_PRIVAT_ENDE
