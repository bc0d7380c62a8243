#ifndef VERDIL_ALSTEXT_H
#define VERDIL_ALSTEXT_H

#include "Text.h"

// Numbers, addresses and value objects as display texts. Numbers are written in
// the classic locale, whatever locale the host has set. Each overload returns a
// new narrow Text.
namespace Verdil {

class Geometrie;
class Fachobjekt;
class Binaerdaten;
class Koordinate;

Text AlsText(Text const& t);
// The coordinate's own text form (Koordinate::GibText).
Text AlsText(Koordinate const& k);

// The object's address, as AlsText(void*).
Text AlsText(Geometrie const* p);
Text AlsText(Fachobjekt const* p);
Text AlsText(Binaerdaten const* p);

// Decimal digits, a minus sign for negative values, no padding.
Text AlsText(int n);
Text AlsText(long n);
Text AlsText(unsigned long n);
Text AlsText(long long n);
Text AlsText(unsigned long long n);

// hex false: decimal; hex true: "0x" and lower-case digits without leading zeros.
Text AlsText(unsigned int n, bool hex = false);

// Decimal digits in a field of at least `width` characters, padded on the left
// with `fill` (before a minus sign: "0-5"); right alignment either way.
Text AlsText(int n, int width, char fill, bool right = true);
Text AlsText(unsigned long long n, int width, char fill, bool right = true);

// width 0: no field; fixed: fixed notation with `precision` decimals (0xFFFFFFFF:
// six), an infinity or NaN as xs:double spells it (INF, -INF, NaN), else the
// general form with six significant digits (inf, nan); trim (with fixed):
// trailing zeros dropped, one digit stays after the point.
Text AlsText(double x, unsigned width = 0, unsigned precision = 0xFFFFFFFFu, bool fixed = false,
             bool trim = false);

// The stream's default form: up to six significant digits.
Text AlsText(float x);

// "0x" and the address as 16 upper-case hexadecimal digits.
Text AlsText(void* p);
// The same, padded on the left with `fill` to at least `width` characters.
Text AlsText(void* p, int width, char fill, bool right = true);

} // namespace Verdil

#endif
