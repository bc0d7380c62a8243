#include "base/Zahlform.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace Verdil::Zahlform {

namespace {

std::string Geschrieben(char const* anfang, std::to_chars_result ergebnis)
{
    return ergebnis.ec == std::errc() ? std::string(anfang, static_cast<char const*>(ergebnis.ptr))
                                      : std::string();
}

// White space of the "C" locale, whatever LC_CTYPE the host has set.
bool IstLeerzeichen(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::size_t UeberspringeLeerraum(std::string_view text, std::size_t i = 0)
{
    while (i < text.size() && IstLeerzeichen(text[i]))
        ++i;
    return i;
}

bool IstZiffer(char c)
{
    return c >= '0' && c <= '9';
}

// Reads an optional sign at i; true for a minus.
bool LiesVorzeichen(std::string_view text, std::size_t& i)
{
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        return text[i++] == '-';
    return false;
}

// Whether a number that from_chars found out of range is too large (else too
// small): the position of its first significant digit plus its exponent, in the
// exponent's base (decimal digits, or bits for a hexadecimal form).
bool IstUeberlauf(std::string_view zahl, bool hexadezimal)
{
    char const exponentzeichen = hexadezimal ? 'p' : 'e';
    int const stelle = hexadezimal ? 4 : 1;
    long long lage = 0;
    bool punkt = false;
    bool gefunden = false;
    std::size_t i = 0;
    for (; i < zahl.size() && (zahl[i] | 0x20) != exponentzeichen; ++i) {
        char const c = zahl[i];
        if (c == '.') {
            punkt = true;
        } else if (c != '0' || gefunden) {
            gefunden = true;
            if (!punkt)
                lage += stelle;
        } else if (punkt) {
            lage -= stelle;
        }
    }
    long long exponent = 0;
    if (i < zahl.size()) {
        ++i;
        bool const negativ = LiesVorzeichen(zahl, i);
        for (; i < zahl.size() && IstZiffer(zahl[i]); ++i)
            exponent = std::min(exponent * 10 + (zahl[i] - '0'), 1'000'000'000LL);
        if (negativ)
            exponent = -exponent;
    }
    return lage + exponent > 0;
}

// from_chars over the unsigned number at the start of zahl; out of range gives
// an infinity or 0 (strtod's results, before the sign).
std::size_t LiesBetrag(std::string_view zahl, double& wert, std::chars_format form)
{
    auto [ende, fehler] = std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert, form);
    if (fehler == std::errc::invalid_argument)
        return 0;
    std::size_t const laenge = static_cast<std::size_t>(ende - zahl.data());
    if (fehler == std::errc::result_out_of_range)
        wert = IstUeberlauf(zahl.substr(0, laenge), form == std::chars_format::hex)
            ? std::numeric_limits<double>::infinity()
            : 0.0;
    return laenge;
}

// A whole number at i: its sign and its decimal digits as a magnitude.
struct Ganzzahlteile {
    bool negativ = false;
    unsigned long long betrag = 0;
    bool ueberlauf = false; // more than the magnitude holds
    std::size_t ende = 0;   // behind the last digit
};

// False when no digit follows the sign.
bool LiesTeile(std::string_view text, std::size_t i, Ganzzahlteile& teile)
{
    teile.negativ = LiesVorzeichen(text, i);
    std::size_t ende = i;
    while (ende < text.size() && IstZiffer(text[ende]))
        ++ende;
    auto fehler = std::from_chars(text.data() + i, text.data() + ende, teile.betrag).ec;
    teile.ueberlauf = fehler == std::errc::result_out_of_range;
    teile.ende = ende;
    return ende > i;
}

// The signed value of the parts; false when it leaves long long.
bool Vorzeichenbehaftet(Ganzzahlteile const& teile, long long& wert)
{
    unsigned long long const grenze = teile.negativ
        ? 0ULL - static_cast<unsigned long long>(std::numeric_limits<long long>::min())
        : static_cast<unsigned long long>(std::numeric_limits<long long>::max());
    if (teile.ueberlauf || teile.betrag > grenze)
        return false;
    wert = teile.negativ ? static_cast<long long>(0ULL - teile.betrag) : static_cast<long long>(teile.betrag);
    return true;
}

} // namespace

std::string Allgemein(double x)
{
    char puffer[32];
    return Geschrieben(puffer,
                       std::to_chars(puffer, puffer + sizeof puffer, x, std::chars_format::general, 6));
}

std::string Fest(double x, int nachkommastellen)
{
    nachkommastellen = std::max(nachkommastellen, 0);
    // The largest double has 309 digits before the point.
    std::string puffer(static_cast<std::size_t>(nachkommastellen) + 320, '\0');
    auto ergebnis = std::to_chars(puffer.data(), puffer.data() + puffer.size(), x, std::chars_format::fixed,
                                  nachkommastellen);
    return Geschrieben(puffer.data(), ergebnis);
}

std::string Dezimal(double x)
{
    if (!std::isfinite(x))
        return std::string();
    // The smallest subnormal needs 323 zeros after the point, the largest
    // double 309 digits before it.
    char puffer[400];
    return Geschrieben(puffer, std::to_chars(puffer, puffer + sizeof puffer, x, std::chars_format::fixed));
}

std::string Ganz(long long n, int basis)
{
    char puffer[72];
    return Geschrieben(puffer, std::to_chars(puffer, puffer + sizeof puffer, n, basis));
}

std::string Ganz(unsigned long long n, int basis)
{
    char puffer[72];
    return Geschrieben(puffer, std::to_chars(puffer, puffer + sizeof puffer, n, basis));
}

double LiesWieStrtod(std::string_view text)
{
    std::size_t i = UeberspringeLeerraum(text);
    bool const negativ = LiesVorzeichen(text, i);
    std::string_view zahl = text.substr(i);
    double wert = 0.0;
    // "0x" followed by no hexadecimal digit reads as the 0 before it.
    if (zahl.size() > 2 && zahl[0] == '0' && (zahl[1] == 'x' || zahl[1] == 'X') &&
        LiesBetrag(zahl.substr(2), wert, std::chars_format::hex) > 0)
        return negativ ? -wert : wert;
    if (!zahl.empty() && (zahl[0] == '+' || zahl[0] == '-'))
        return 0.0;
    wert = 0.0;
    if (LiesBetrag(zahl, wert, std::chars_format::general) == 0)
        return 0.0;
    return negativ ? -wert : wert;
}

bool LiesWieStrom(std::string_view text, double& wert)
{
    wert = 0.0;
    std::size_t i = UeberspringeLeerraum(text);
    std::size_t const anfang = i;
    LiesVorzeichen(text, i);
    // What the stream takes in: digits with one decimal point, then an exponent
    // mark only after a digit, with its sign and digits.
    bool ziffer = false;
    bool punkt = false;
    for (; i < text.size(); ++i) {
        if (IstZiffer(text[i]))
            ziffer = true;
        else if (text[i] == '.' && !punkt)
            punkt = true;
        else
            break;
    }
    if (ziffer && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        LiesVorzeichen(text, i);
        while (i < text.size() && IstZiffer(text[i]))
            ++i;
    }
    // The stream then converts all it took in, or fails; an overflow fails too, an
    // underflow gives what the conversion gives.
    std::string_view genommen = text.substr(anfang, i - anfang);
    std::size_t j = 0;
    bool const negativ = LiesVorzeichen(genommen, j);
    double betrag = 0.0;
    if (j == genommen.size() || genommen[j] == '+' || genommen[j] == '-' ||
        LiesBetrag(genommen.substr(j), betrag, std::chars_format::general) != genommen.size() - j ||
        std::isinf(betrag))
        return false;
    wert = negativ ? -betrag : betrag;
    return true;
}

bool LiesWieStrom(std::string_view text, long long& wert)
{
    Ganzzahlteile teile;
    if (!LiesTeile(text, UeberspringeLeerraum(text), teile)) {
        wert = 0;
        return false;
    }
    if (Vorzeichenbehaftet(teile, wert))
        return true;
    wert = teile.negativ ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
    return false;
}

bool LiesWieStrom(std::string_view text, unsigned long long& wert)
{
    Ganzzahlteile teile;
    if (!LiesTeile(text, UeberspringeLeerraum(text), teile)) {
        wert = 0;
        return false;
    }
    if (teile.ueberlauf) {
        wert = std::numeric_limits<unsigned long long>::max();
        return false;
    }
    wert = teile.negativ ? 0ULL - teile.betrag : teile.betrag;
    return true;
}

bool LiesGanzzahl(std::string_view text, long long& wert)
{
    Ganzzahlteile teile;
    long long zahl = 0;
    if (!LiesTeile(text, 0, teile) || teile.ende != text.size() || !Vorzeichenbehaftet(teile, zahl))
        return false;
    wert = zahl;
    return true;
}

} // namespace Verdil::Zahlform
