#include "Genauigkeit.h"

#include <cmath>
#include <string>

#include "AufzaehlungenBasis.h"
#include "Text.h"
#include "base/Umgebungsdienste.h"
#include "base/Zahlform.h"

namespace Verdil {

// Constant-initialised: valid before any code of the library runs.
constinit std::atomic<double> g_dGenauigkeitsschranke{1e-8};
constinit std::atomic<int> g_nNachkommastellen{9};
constinit std::atomic<double> g_dGenauigkeitKoordinaten{0.01};
constinit std::atomic<int> g_nNachkommastellenKoordinaten{3};

namespace {

double const c_dMinimum = 1e-15;
double const c_dMaximumWerte = 1e-5;
double const c_dMaximumKoordinaten = 1.0;

double const c_dGrenzeInt64 = 9223372036854775808.0; // 2^63

// Numbers in the report texts: the general form of a classic-locale stream.
std::string Zahl(double x)
{
    return Zahlform::Allgemein(x);
}

int Nachkommastellen(double schranke)
{
    return static_cast<int>(std::fabs(std::floor(std::log10(schranke))) + 1);
}

template <class F>
F Zehnerpotenz(int n)
{
    // Repeated squaring; exact for the allowed ranges (10^15 double, 10^8 float).
    F ergebnis = 1, basis = 10;
    for (; n > 0; n >>= 1) {
        if (n & 1)
            ergebnis *= basis;
        basis *= basis;
    }
    return ergebnis;
}

// Half away from zero; false when y is not finite or beyond the 64-bit range.
bool RundeGanzzahl(double y, long long& r)
{
    if (!(std::fabs(y) < c_dGrenzeInt64))
        return false;
    r = y < 0 ? static_cast<long long>(y - 0.5) : static_cast<long long>(y + 0.5);
    return true;
}

// The shared work of both setters: one bound, its decimal places, its range
// and the name the texts give the compared values.
double SetzeSchranke(double p, std::atomic<double>& schranke, std::atomic<int>& stellen, double maximum,
                     char const* was)
{
    double const alt = schranke;
    if (p >= c_dMinimum && p <= maximum) {
        std::string text = std::string("Die Genauigkeitsschranke fuer Vergleiche von ") + was + " " +
            Zahl(alt) + " wird veraendert in " + Zahl(p);
        schranke = p;
        stellen = Nachkommastellen(p);
        GibUmgebungsdienste()->Meldung(Text(text), mt_info, "PrecisionUsed");
    } else {
        std::string text = "Die Genauigkeitsschranke " + Zahl(p) + " fuer Vergleiche von " + was + " " +
            " wird nicht unterstuetzt. Erlaubt ist minimal " + Zahl(c_dMinimum) + " und maximal " +
            Zahl(maximum) + ". Die Schranke verbleibt bei " + Zahl(alt);
        GibUmgebungsdienste()->Meldung(Text(text), mt_warnung, "PrecisionInvalid");
    }
    return alt;
}

} // namespace

double ErfrageGenauigkeitsschranke()
{
    return g_dGenauigkeitsschranke;
}

double SetzeGenauigkeitsschranke(double const& p)
{
    return SetzeSchranke(p, g_dGenauigkeitsschranke, g_nNachkommastellen, c_dMaximumWerte,
                         "Gleitkommazahlen");
}

double ErfrageGenauigkeitKoordinaten()
{
    return g_dGenauigkeitKoordinaten;
}

double SetzeGenauigkeitKoordinaten(double const& p)
{
    return SetzeSchranke(p, g_dGenauigkeitKoordinaten, g_nNachkommastellenKoordinaten, c_dMaximumKoordinaten,
                         "Koordinaten");
}

namespace {

// The product is formed in F; the half is added in double, as the 64-bit rounding
// step needs; the result is F again, times the reciprocal of 10^n.
template <class F>
F Runde(F x, int n, int maxStellen)
{
    if (x == 0 || n < 0 || n > maxStellen)
        return x;
    F f = Zehnerpotenz<F>(n);
    F y = f * x;
    long long r;
    // Beyond the 64-bit range a value has no decimals left to round.
    if (!RundeGanzzahl(static_cast<double>(y), r))
        return x;
    return static_cast<F>(r) * (F(1) / f);
}

} // namespace

double _round(double x, int n)
{
    return Runde<double>(x, n, 15);
}

float _round(float x, int n)
{
    return Runde<float>(x, n, 8);
}

namespace {

template <class F>
bool Vergleiche(F a, F b, int n, int maxStellen)
{
    if (n < 0 || n > maxStellen)
        return a == b;
    F f = Zehnerpotenz<F>(n);
    F ya = f * a, yb = f * b;
    long long ra, rb;
    if (!RundeGanzzahl(static_cast<double>(ya), ra) || !RundeGanzzahl(static_cast<double>(yb), rb))
        return ya == yb;
    return ra == rb;
}

} // namespace

bool _compare(double a, double b, int n)
{
    return Vergleiche<double>(a, b, n, 15);
}

bool _compare(float a, float b, int n)
{
    return Vergleiche<float>(a, b, n, 8);
}

} // namespace Verdil
