/*
 * Thin free functions over Text, most of them forwarding to the method of the same name, together
 * with number parsing and a search in lists. Parsing goes through Zahlform in two ways: _atof
 * reads as strtod does, while the _atoNum family reads as a stream does. The _atoNum template has
 * its body here, so it is instantiated explicitly for each supported type, and float has its own
 * specialisation.
 */
#include "Textwerkzeuge.h"

#include <limits>

#include "AlsText.h"
#include "Genauigkeit.h"
#include "base/Zahlform.h"

namespace Verdil {

Text upper(Text const& t)
{
    return t.upper();
}

Text lower(Text const& t)
{
    return t.lower();
}

Text trim_left(Text const& t, char c)
{
    return t.trim_left(c);
}

Text trim_right(Text const& t, char c)
{
    return t.trim_right(c);
}

Text trim(Text const& t, char c)
{
    return t.trim(c);
}

// The number is formatted with g_nNachkommastellen and a decimal comma becomes a point, so "1,5"
// is appended as "1.5". upperCase changes only letters, such as the one of an exponent.
void append(Text& target, double x, bool upperCase)
{
    Text s = AlsText(x, 0, static_cast<unsigned>(g_nNachkommastellen), true, true)
                 .replace(Text(std::string(",")), Text(std::string(".")));
    target += upperCase ? s.upper() : s;
}

Text replace(Text const& t, Text const& search, Text const& replacement)
{
    return t.replace(search, replacement);
}

bool ends_with(Text const& t, Text const& suffix, unsigned& position)
{
    return t.ends_with(suffix, position);
}

bool starts_with(Text const& t, Text const& prefix)
{
    return t.starts_with(prefix);
}

Text transscript(Text const& t, bool fromUtf8)
{
    return t.transscript(fromUtf8);
}

// Null is caught before the reader is called and counts as 0.0.
double _atof(char const* s)
{
    return s != nullptr ? Zahlform::LiesWieStrtod(s) : 0.0;
}

template <class T>
T _atoNum(char const* s)
{
    // 0 when nothing fits and the type's limit on overflow, as the stream leaves it.
    T wert = 0;
    // A null text skips the reader and leaves the 0 set above.
    if (s != nullptr)
        Zahlform::LiesWieStrom(s, wert);
    return wert;
}

template int _atoNum<int>(char const*);
template long _atoNum<long>(char const*);
template long long _atoNum<long long>(char const*);
template double _atoNum<double>(char const*);
template unsigned long _atoNum<unsigned long>(char const*);
template unsigned short _atoNum<unsigned short>(char const*);
template unsigned long long _atoNum<unsigned long long>(char const*);
// Read through a double, so that the digits count as the stream reads them; a
// value beyond a float's range saturates at its limit.
template <>
float _atoNum<float>(char const* s)
{
    double breit = 0;
    if (s != nullptr)
        Zahlform::LiesWieStrom(s, breit);
    // A double outside the float range must not reach the cast, whose result would be undefined.
    // 1e39 therefore gives the largest float, about 3.4e38. A NaN fails both comparisons and
    // passes through.
    if (breit > std::numeric_limits<float>::max())
        return std::numeric_limits<float>::max();
    if (breit < std::numeric_limits<float>::lowest())
        return std::numeric_limits<float>::lowest();
    return static_cast<float>(breit);
}

// The case-sensitive search is left to the two-argument template. The other one walks the list and
// stops at the first element for which stricmp gives 0; without a match the result is list.end(),
// so compare before dereferencing.
std::list<Text>::iterator find(std::list<Text>& list, Text const& value, bool caseSensitive)
{
    if (caseSensitive)
        return find(list, value);
    auto it = list.begin();
    for (; it != list.end(); ++it)
        if (it->stricmp(value) == 0)
            break;
    return it;
}

// Explicit instantiations of the two-argument search. The pointer lists compare addresses, not the
// objects behind them.
template std::list<int>::iterator find(std::list<int>&, int const&);
template std::list<unsigned long long>::iterator find(std::list<unsigned long long>&,
                                                      unsigned long long const&);
template std::list<bool>::iterator find(std::list<bool>&, bool const&);
template std::list<float>::iterator find(std::list<float>&, float const&);
template std::list<double>::iterator find(std::list<double>&, double const&);
template std::list<eKoordRefSys>::iterator find(std::list<eKoordRefSys>&, eKoordRefSys const&);
template std::list<Binaerdaten*>::iterator find(std::list<Binaerdaten*>&, Binaerdaten* const&);
template std::list<Fachobjekt*>::iterator find(std::list<Fachobjekt*>&, Fachobjekt* const&);
template std::list<FblVersion*>::iterator find(std::list<FblVersion*>&, FblVersion* const&);
template std::list<Geometrie*>::iterator find(std::list<Geometrie*>&, Geometrie* const&);
template std::list<Eigenschaft const*>::iterator find(std::list<Eigenschaft const*>&,
                                                      Eigenschaft const* const&);
template std::list<FblVersion const*>::iterator find(std::list<FblVersion const*>&, FblVersion const* const&);
template std::list<Objektart const*>::iterator find(std::list<Objektart const*>&, Objektart const* const&);
template std::list<Text>::iterator find(std::list<Text>&, Text const&);

} // namespace Verdil
