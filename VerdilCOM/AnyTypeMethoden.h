#pragma once
// What the generated AnyType methods call beyond the kernel's operations.

#include "platform/com/Bstr.h"

#include <cstdint>

namespace Verdil {
class AnyType;
}

namespace Verdil::COM {

// Every element of the value, in its order, into the caller's array of GibAnzahl
// elements of the COM form Z: numbers as they are, flags as 1 or 0 (an I4 each),
// texts as new BSTRs, dates and coordinates as handles of new copies, objects as
// lent handles. A value of another type is refused before anything is written
// (the kernel fills a temporary array first); the caller's array is then written
// from the last element to the first, as the C interface writes its own.
template <class T, class Z>
void GibAlle(AnyType const* wert, Z* feld);

} // namespace Verdil::COM
