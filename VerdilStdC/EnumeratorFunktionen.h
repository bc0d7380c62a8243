#pragma once
// What the generated enumerator functions call beyond the kernel's operations.

namespace Verdil {
class Enumerator;
class Version;
} // namespace Verdil

namespace Verdil::StdC {

// The current version of the enumerator as a new Version owned by the caller: a
// version enumerator makes one on every call, a version any other enumerator lends
// is copied, so that the caller frees every version it receives.
Version* NeueVersion(Enumerator const* enumerator);

} // namespace Verdil::StdC
