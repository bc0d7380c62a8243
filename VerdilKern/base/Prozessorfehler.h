#pragma once
// The deliberate processor fault of the translator's self-test. Not for hosts:
// only the tests include this header; the function stays exported because they
// call it from outside the library.

#include "VerdilExport.h"

namespace Verdil {

// A processor fault inside kernel code: 0 reads through a null pointer, 1 divides
// an integer by zero, 2 overflows the stack. Returns only for other kinds (0).
VERDIL_EXPORT int LoeseProzessorfehlerAus(int art);

} // namespace Verdil
