#pragma once
// The fuzzer's bytes read one decision at a time; zeros once they run out.
// A target that names things picks from its own list of names.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace VerdilFuzz {

struct Entscheidungen {
    uint8_t const* daten;
    size_t laenge;
    char const* const* namen;
    size_t anzahlNamen;
    // A name of its own is at most this long.
    size_t namenslaenge;
    size_t stelle = 0;

    bool Ende() const { return stelle >= laenge; }
    uint8_t Byte() { return stelle < laenge ? daten[stelle++] : 0; }
    std::string Bytes(size_t hoechstens)
    {
        size_t const n = std::min<size_t>(Byte() % (hoechstens + 1), laenge - std::min(stelle, laenge));
        std::string s(reinterpret_cast<char const*>(daten + stelle), n);
        stelle += n;
        return s;
    }
    int64_t Zahl()
    {
        uint64_t z = 0;
        for (int i = 0; i < 8; ++i)
            z = (z << 8) | Byte();
        return static_cast<int64_t>(z);
    }
    // One of the names, now and then bytes of its own.
    std::string Name() { return Byte() % 4 == 0 ? Bytes(namenslaenge) : namen[Byte() % anzahlNamen]; }
};

// Bytes as hexadecimal digits, for an SQL blob literal.
inline std::string Hex(std::string const& bytes)
{
    static char const ziffern[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : bytes) {
        hex += ziffern[c >> 4];
        hex += ziffern[c & 15];
    }
    return hex;
}

} // namespace VerdilFuzz
