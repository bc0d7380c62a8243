/*
 * Makes random version 4 UUIDs from the kernel's random source and writes them as lowercase text.
 */
#include "platform/Uuid.h"

#include <sys/random.h>

#include <cerrno>
#include <cstddef>

namespace Verdil::Plattform {

bool ErzeugeUuid(Uuid& uuid)
{
    std::size_t gelesen = 0;
    // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop goes
    // on from what is already there.
    while (gelesen < uuid.size()) {
        ssize_t const n = ::getrandom(uuid.data() + gelesen, uuid.size() - gelesen, 0);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        gelesen += static_cast<std::size_t>(n);
    }
    // The version goes into the high half of byte 6 and the variant into the top two bits of byte
    // 8: 0xAB becomes 0x4B, 0xFF becomes 0xBF.
    uuid[6] = static_cast<uint8_t>((uuid[6] & 0x0F) | 0x40);
    uuid[8] = static_cast<uint8_t>((uuid[8] & 0x3F) | 0x80);
    return true;
}

std::string UuidAlsText(Uuid const& uuid)
{
    static constexpr char kZiffern[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < uuid.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        text += kZiffern[uuid[i] >> 4];
        text += kZiffern[uuid[i] & 0x0F];
    }
    return text;
}

} // namespace Verdil::Plattform
