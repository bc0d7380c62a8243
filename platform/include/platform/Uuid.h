#pragma once
// Version-4 UUIDs from the kernel's random source (getrandom).

#include <array>
#include <cstdint>
#include <string>

namespace Verdil::Plattform {

using Uuid = std::array<uint8_t, 16>;

// A new random UUID with the version (4) and variant (10) bits set. False when
// the random source gives no bytes (the UUID is then not to be used).
bool ErzeugeUuid(Uuid& uuid);

// The 36-character text form: lower-case hexadecimal digits in groups of 8, 4,
// 4, 4 and 12, separated by "-", without braces.
std::string UuidAlsText(Uuid const& uuid);

} // namespace Verdil::Plattform
