#pragma once
// The value enumerators for the value tests: their access struct and an owner.

#include "AnyIterator.h"
#include "support/AnyEnumeratorZugriff.h"
#include "support/Halter.h"
#include "support/WertProbe.h"

#include <memory>

namespace VerdilTest {

// Releases an enumerator when the test leaves.
template <class T>
using EnumPtr = Halter<Verdil::AnyType::AnyEnumerator<T>>;

} // namespace VerdilTest
