#pragma once
// The process-wide register of the buffers the C interface handed out: text
// buffers (CText) and collection blocks, each with the size it was made with, and
// for a block the kernel container unpacked from it. Every buffer a host hands back
// is looked up here before a byte of it is read, so that a stale, foreign or
// altered buffer is refused instead of read or freed; the size recorded here, not
// the one in the buffer's header, bounds every read.
//
// Sharded by address, each shard under its own lock; no operation calls out while
// it holds one.

#include <cstddef>

namespace Verdil::StdC {

class Pufferregister {
public:
    enum class Art : unsigned char { Text, Collection };

    struct Eintrag {
        Art eArt;
        // Bytes of the block (a text: its capacity in characters).
        std::size_t nGroesse;
        // The container unpacked from a collection block, how to destroy it, and
        // the code and kind it was made for.
        void* pBehaelter = nullptr;
        void (*pLoesche)(void*) = nullptr;
        int nBehaelterCode = 0;
        int nBehaelterArt = 0;
    };

    // Enters a new buffer; throws std::bad_alloc when the register cannot grow.
    static void TrageEin(void const* puffer, Art art, std::size_t groesse);
    // Takes the buffer out and gives its entry; false when it is not registered as
    // that kind.
    static bool Entferne(void const* puffer, Art art, Eintrag& eintrag) noexcept;
    // The entry of a registered buffer of that kind; false otherwise.
    static bool Finde(void const* puffer, Art art, Eintrag& eintrag) noexcept;
    // Attaches the container of a registered block; false when it is not (then the
    // caller still owns the container).
    static bool SetzeBehaelter(void const* puffer, void* behaelter, void (*loesche)(void*), int code,
                               int art) noexcept;
    // Number of registered buffers (for the tests).
    static std::size_t GibAnzahl() noexcept;

private:
    Pufferregister() = delete;
};

} // namespace Verdil::StdC
