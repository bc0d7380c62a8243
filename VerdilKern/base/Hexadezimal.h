#pragma once
// The hexadecimal form of codes in the kernel's error texts.

#include <charconv>
#include <cstdint>
#include <string>

namespace Verdil {

// "0x" and the number's lower-case hexadecimal digits, without leading zeros.
inline std::string AlsHexadezimal(uint32_t zahl)
{
    char puffer[16] = {'0', 'x'};
    auto const ende = std::to_chars(puffer + 2, puffer + sizeof puffer, zahl, 16).ptr;
    return std::string(puffer, ende);
}

} // namespace Verdil
