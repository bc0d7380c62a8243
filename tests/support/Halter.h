#pragma once
// Owners of kernel objects in tests: the kernel's holder under the tests' own
// name, so that a test reads Halter<Version> where it owns an object.

#include "Objekthalter.h"

namespace VerdilTest {

using Verdil::Vernichter;

template <class T>
using Halter = Verdil::Objekthalter<T>;

} // namespace VerdilTest
