#ifndef VERDIL_SHA256_H
#define VERDIL_SHA256_H

#include <cstdint>
#include <string>

namespace Verdil {
namespace sha256 {

// SHA-256 (FIPS 180-4) over the bytes of C strings handed in piece by piece.
// The digest is finished once by finalize, asChars or asHexString (which are const
// but finish the mutable state); bytes added afterwards never change it.
class Hash {
public:
    static uint32_t const HS[8]; // the standard initial hash values

    Hash();
    Hash(Hash const& other) = default;
    Hash& operator=(Hash const& other) = default;
    ~Hash() = default;

    // Adds the bytes of s up to its terminating zero; null adds nothing.
    Hash& accumulate(char const* s);
    // Adds the n bytes at s, zero bytes included.
    Hash& accumulate(char const* s, std::size_t n);
    void finalize() const;
    // Copies the 32 digest bytes to out.
    void asChars(unsigned char* out) const;
    // 64 lower-case hexadecimal digits.
    std::string asHexString() const;

private:
    void Nimm(unsigned char const* p, std::size_t n) const;

    mutable unsigned char m_digest[32];
    mutable unsigned char m_block[64];
    mutable uint32_t m_nBlock;
    mutable uint32_t m_nBits[2]; // low, high
    mutable uint32_t m_state[8];
    mutable bool m_bFinal;
};

// Digest of s's C string (it ends at the first zero byte).
Hash calculate(std::string const& s);

} // namespace sha256
} // namespace Verdil

#endif
