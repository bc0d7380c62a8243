#pragma once
// What the generated AnyType functions call beyond the kernel's operations.

#include "VerdilStdC.h"

namespace Verdil {
class AnyType;
}

namespace Verdil::StdC {

// Every element of the value, in its order, into the caller's array of GibAnzahl
// elements of the C form Z: numbers as they are, flags as one byte, texts into the
// CText variables by TextAlsCText, dates and coordinates as new copies, objects as
// lent handles. The kernel fills a temporary array of T first; the caller's array
// is written from the last element to the first.
template <class T, class Z>
void GibAlle(AnyType const* wert, Z* feld);

} // namespace Verdil::StdC
