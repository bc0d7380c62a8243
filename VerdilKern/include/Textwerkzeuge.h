#ifndef VERDIL_TEXTWERKZEUGE_H
#define VERDIL_TEXTWERKZEUGE_H

#include <list>

#include "AufzaehlungenKoordRefSys.h"
#include "Text.h"

// Free text utilities of the kernel. Each takes the text first and returns a new
// text in the text's kind; byte texts (kind 2) are refused by the Text members
// they call.
namespace Verdil {

class Binaerdaten;
class Eigenschaft;
class Fachobjekt;
class FblVersion;
class Geometrie;
class Objektart;

Text upper(Text const& t);
Text lower(Text const& t);
// c == 0 trims whitespace: spaces, then tabs, then carriage returns, then line
// feeds, each on both ends.
Text trim_left(Text const& t, char c = 0);
Text trim_right(Text const& t, char c = 0);
Text trim(Text const& t, char c = 0);

// Appends x in the kernel's plain decimal form: fixed, g_nNachkommastellen
// decimals, trailing zeros trimmed, "." as the decimal point; `upperCase` gives
// the upper-case form.
void append(Text& target, double x, bool upperCase = false);

// split, which gives a list, stands in TextwerkzeugeListen.h with the containers.

// Copy with every occurrence of `search` replaced (no overlaps, no re-scan).
Text replace(Text const& t, Text const& search, Text const& replacement);
// position: where the suffix begins, or Text::npos.
bool ends_with(Text const& t, Text const& suffix, unsigned& position);
bool starts_with(Text const& t, Text const& prefix);
// false: internal 8-bit form to UTF-8; true: UTF-8 back. A malformed UTF-8
// sequence throws FehlerLesen.
Text transscript(Text const& t, bool fromUtf8);

// The C library's atof.
double _atof(char const* s);
// Reads a number as a classic-locale stream does; 0 for null or a text that does
// not start with a number; out-of-range whole numbers saturate at the type's
// limits, an out-of-range double gives 0.
template <class T>
T _atoNum(char const* s);
extern template int _atoNum<int>(char const*);
extern template long _atoNum<long>(char const*);
extern template long long _atoNum<long long>(char const*);
extern template double _atoNum<double>(char const*);
extern template unsigned long _atoNum<unsigned long>(char const*);
extern template unsigned short _atoNum<unsigned short>(char const*);
extern template unsigned long long _atoNum<unsigned long long>(char const*);
template <>
float _atoNum<float>(char const*);

// Iterator of the first element equal to `value` (exact ==, same address for
// pointers), or the list's end.
template <class T>
typename std::list<T>::iterator find(std::list<T>& list, T const& value)
{
    auto it = list.begin();
    for (; it != list.end(); ++it)
        if (*it == value)
            break;
    return it;
}
// caseSensitive false compares with Text::stricmp.
std::list<Text>::iterator find(std::list<Text>& list, Text const& value, bool caseSensitive);

extern template std::list<int>::iterator find(std::list<int>&, int const&);
extern template std::list<unsigned long long>::iterator find(std::list<unsigned long long>&,
                                                             unsigned long long const&);
extern template std::list<bool>::iterator find(std::list<bool>&, bool const&);
extern template std::list<float>::iterator find(std::list<float>&, float const&);
extern template std::list<double>::iterator find(std::list<double>&, double const&);
extern template std::list<eKoordRefSys>::iterator find(std::list<eKoordRefSys>&, eKoordRefSys const&);
extern template std::list<Binaerdaten*>::iterator find(std::list<Binaerdaten*>&, Binaerdaten* const&);
extern template std::list<Fachobjekt*>::iterator find(std::list<Fachobjekt*>&, Fachobjekt* const&);
extern template std::list<FblVersion*>::iterator find(std::list<FblVersion*>&, FblVersion* const&);
extern template std::list<Geometrie*>::iterator find(std::list<Geometrie*>&, Geometrie* const&);
extern template std::list<Eigenschaft const*>::iterator find(std::list<Eigenschaft const*>&,
                                                             Eigenschaft const* const&);
extern template std::list<FblVersion const*>::iterator find(std::list<FblVersion const*>&,
                                                            FblVersion const* const&);
extern template std::list<Objektart const*>::iterator find(std::list<Objektart const*>&,
                                                           Objektart const* const&);
extern template std::list<Text>::iterator find(std::list<Text>&, Text const&);
// Dates and coordinates are built with their classes (Datum.h, Koordinate.h).

} // namespace Verdil

#endif
