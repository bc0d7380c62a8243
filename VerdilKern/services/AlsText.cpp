#include "AlsText.h"

#include "base/Zahlform.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

namespace Verdil {

namespace {

template <class N>
std::string Dezimal(N n)
{
    if constexpr (std::is_signed_v<N>)
        return Zahlform::Ganz(static_cast<long long>(n));
    else
        return Zahlform::Ganz(static_cast<unsigned long long>(n));
}

// Fill goes on the left in either alignment, so it precedes a minus sign.
std::string Aufgefuellt(std::string s, int width, char fill)
{
    if (width > 0 && s.size() < std::size_t(width))
        s.insert(0, std::size_t(width) - s.size(), fill);
    return s;
}

std::string Adresse(void const* p)
{
    static char const ziffern[] = "0123456789ABCDEF";
    uintptr_t wert = reinterpret_cast<uintptr_t>(p);
    std::string s(2 + 2 * sizeof(uintptr_t), '0');
    s[1] = 'x';
    for (std::size_t i = s.size(); i > 2; --i, wert >>= 4)
        s[i - 1] = ziffern[wert & 0x0f];
    return s;
}

// The fixed form is the one the writers put into documents: there an
// infinity or NaN is spelled as xs:double spells it, which every XML Schema
// reader takes, where the C library's "inf" is no number.
std::string XsDouble(double x)
{
    if (std::isnan(x))
        return "NaN";
    return x < 0 ? "-INF" : "INF";
}

} // namespace

Text AlsText(Text const& t)
{
    return t;
}

Text AlsText(Geometrie const* p)
{
    return Text(Adresse(p));
}

Text AlsText(Fachobjekt const* p)
{
    return Text(Adresse(p));
}

Text AlsText(Binaerdaten const* p)
{
    return Text(Adresse(p));
}

Text AlsText(int n)
{
    return Text(Dezimal(n));
}

Text AlsText(long n)
{
    return Text(Dezimal(n));
}

Text AlsText(unsigned long n)
{
    return Text(Dezimal(n));
}

Text AlsText(long long n)
{
    return Text(Dezimal(n));
}

Text AlsText(unsigned long long n)
{
    return Text(Dezimal(n));
}

Text AlsText(unsigned int n, bool hex)
{
    return Text(hex ? Zahlform::Hexadezimal(n) : Dezimal(n));
}

Text AlsText(int n, int width, char fill, bool)
{
    return Text(Aufgefuellt(Dezimal(n), width, fill));
}

Text AlsText(unsigned long long n, int width, char fill, bool)
{
    return Text(Aufgefuellt(Dezimal(n), width, fill));
}

Text AlsText(double x, unsigned width, unsigned precision, bool fixed, bool trim)
{
    // Without fixed the precision is not used: the general form keeps six digits.
    std::string s = fixed && !std::isfinite(x) ? XsDouble(x)
                    : fixed ? Zahlform::Fest(x, precision != 0xFFFFFFFFu ? static_cast<int>(precision) : 6)
                            : Zahlform::Allgemein(x);
    s = Aufgefuellt(std::move(s), static_cast<int>(width), ' ');
    // Trailing zeros go only after a decimal point and never from an exponent, so
    // that a general form such as 100 or 1e+10 stays intact.
    if (trim && precision != 0 && s.find('.') != std::string::npos &&
        s.find_first_of("eE") == std::string::npos) {
        while (s.size() >= 2 && s.back() == '0' && s[s.size() - 2] != '.')
            s.pop_back();
    }
    return Text(s);
}

Text AlsText(float x)
{
    return Text(Zahlform::Allgemein(x));
}

Text AlsText(void* p)
{
    return Text(Adresse(p));
}

Text AlsText(void* p, int width, char fill, bool)
{
    return Text(Aufgefuellt(Adresse(p), width, fill));
}

} // namespace Verdil
