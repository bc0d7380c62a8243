/*
 * Computes SHA-256 digests over input that arrives in pieces of any size. Hash collects bytes in a
 * 64-byte block and hands full blocks to Komprimiere, which picks the processor's SHA instructions
 * or the portable rounds; both update the same eight state words and give the same result. Reading
 * the digest finalises the hash on first use, so all input has to be accumulated before that. The
 * work happens in const methods on the object's own state, so even reading a digest changes the
 * object.
 */
#include "sha256.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__)
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace Verdil {
namespace sha256 {

// Starting state of SHA-256, copied into every newly built Hash.
uint32_t const Hash::HS[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                              0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

namespace {

// One constant per round, in round order. The SHA instruction path loads them four at a time from
// &K[4 * i], so the table must stay contiguous.
uint32_t const K[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// n must lie between 1 and 31: with 0 the left shift would be by 32, which is undefined for a
// 32-bit value.
inline uint32_t Ror(uint32_t x, int n)
{
    return (x >> n) | (x << (32 - n));
}

// The bytes are widened before shifting, so a high first byte cannot run into the sign bit of an
// int. The bytes 61 62 63 80 give 0x61626380 on any host.
inline uint32_t LiesBigEndian(unsigned char const* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

inline void SchreibeBigEndian(unsigned char* p, uint32_t w)
{
    p[0] = static_cast<unsigned char>(w >> 24);
    p[1] = static_cast<unsigned char>(w >> 16);
    p[2] = static_cast<unsigned char>(w >> 8);
    p[3] = static_cast<unsigned char>(w);
}

// One round with the working variables passed in rotated order, so no variable
// is moved between rounds.
#define VERDIL_SHA_RUNDE(a, b, c, d, e, f, g, h, k, w)                                                       \
    do {                                                                                                     \
        uint32_t t1 = h + (Ror(e, 6) ^ Ror(e, 11) ^ Ror(e, 25)) + ((e & f) ^ (~e & g)) + k + w;              \
        uint32_t t2 = (Ror(a, 2) ^ Ror(a, 13) ^ Ror(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));                 \
        d += t1;                                                                                             \
        h = t1 + t2;                                                                                         \
    } while (0)

// Message schedule in a 16-word ring: W[i] for i >= 16.
#define VERDIL_SHA_PLAN(W, i)                                                                                \
    (W[(i)&15] += (Ror(W[((i)-2) & 15], 17) ^ Ror(W[((i)-2) & 15], 19) ^ (W[((i)-2) & 15] >> 10)) +          \
         W[((i)-7) & 15] + (Ror(W[((i)-15) & 15], 7) ^ Ror(W[((i)-15) & 15], 18) ^ (W[((i)-15) & 15] >> 3)))

// Eight rounds, each with the variable names rotated by one place. After eight the names are back
// where they began, so these groups can follow one another directly. WERT stores into W, so a
// round must evaluate it exactly once.
#define VERDIL_SHA_ACHT(i, WERT)                                                                             \
    VERDIL_SHA_RUNDE(a, b, c, d, e, f, g, h, K[(i) + 0], WERT((i) + 0));                                     \
    VERDIL_SHA_RUNDE(h, a, b, c, d, e, f, g, K[(i) + 1], WERT((i) + 1));                                     \
    VERDIL_SHA_RUNDE(g, h, a, b, c, d, e, f, K[(i) + 2], WERT((i) + 2));                                     \
    VERDIL_SHA_RUNDE(f, g, h, a, b, c, d, e, K[(i) + 3], WERT((i) + 3));                                     \
    VERDIL_SHA_RUNDE(e, f, g, h, a, b, c, d, K[(i) + 4], WERT((i) + 4));                                     \
    VERDIL_SHA_RUNDE(d, e, f, g, h, a, b, c, K[(i) + 5], WERT((i) + 5));                                     \
    VERDIL_SHA_RUNDE(c, d, e, f, g, h, a, b, K[(i) + 6], WERT((i) + 6));                                     \
    VERDIL_SHA_RUNDE(b, c, d, e, f, g, h, a, K[(i) + 7], WERT((i) + 7))

// Compression function over n consecutive 64-byte blocks.
void KomprimiereSkalar(uint32_t* state, unsigned char const* p, std::size_t n)
{
    // Sixteen words are enough for all 64 rounds, as a new word depends on none older than 16
    // places back.
    uint32_t W[16];
    for (; n > 0; --n, p += 64) {
        uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
        uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
#define VERDIL_SHA_LADE(i) (W[i] = LiesBigEndian(p + 4 * (i)))
#define VERDIL_SHA_NEU(i)  VERDIL_SHA_PLAN(W, i)
        // Rounds 0 to 15 take the block's own words and fill the ring as they go.
        VERDIL_SHA_ACHT(0, VERDIL_SHA_LADE);
        VERDIL_SHA_ACHT(8, VERDIL_SHA_LADE);
        // From round 16 on each word is computed in place: W[16] lands in slot 0, whose old
        // content W[0] is the term from 16 places back, hence the += in the schedule.
        VERDIL_SHA_ACHT(16, VERDIL_SHA_NEU);
        VERDIL_SHA_ACHT(24, VERDIL_SHA_NEU);
        VERDIL_SHA_ACHT(32, VERDIL_SHA_NEU);
        VERDIL_SHA_ACHT(40, VERDIL_SHA_NEU);
        VERDIL_SHA_ACHT(48, VERDIL_SHA_NEU);
        VERDIL_SHA_ACHT(56, VERDIL_SHA_NEU);
#undef VERDIL_SHA_LADE
#undef VERDIL_SHA_NEU
        // The block's result is added to the state it started from; the next block continues from
        // this sum.
        state[0] += a;
        state[1] += b;
        state[2] += c;
        state[3] += d;
        state[4] += e;
        state[5] += f;
        state[6] += g;
        state[7] += h;
    }
}

#undef VERDIL_SHA_ACHT
#undef VERDIL_SHA_PLAN
#undef VERDIL_SHA_RUNDE

#if defined(__x86_64__)
// The same compression through the processor's SHA instructions, about ten
// times faster: every written file is digested, so the digest would otherwise
// cost a large part of a write. The state is held as the instructions want it,
// ABEF and CDGH; four rounds per step, the message schedule four words ahead.
__attribute__((target("sha,ssse3,sse4.1"))) void KomprimiereShaNi(uint32_t* state, unsigned char const* p,
                                                                  std::size_t n)
{
    // Shuffle mask that reverses the bytes within each 32-bit word, the vector counterpart of
    // LiesBigEndian.
    __m128i const umkehr = _mm_set_epi64x(0x0c0d0e0f08090a0bLL, 0x0405060700010203LL);
    // The state lies in memory as ABCD and EFGH. The shuffles turn these into CDAB and EFGH,
    // counted from the highest word; joining the halves then gives ABEF in zustand0 and CDGH in
    // zustand1.
    __m128i tmp = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<__m128i const*>(&state[0])), 0xB1);
    __m128i zustand1 = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<__m128i const*>(&state[4])), 0x1B);
    __m128i zustand0 = _mm_alignr_epi8(tmp, zustand1, 8);
    zustand1 = _mm_blend_epi16(zustand1, tmp, 0xF0);
    for (; n > 0; --n, p += 64) {
        __m128i const abef = zustand0;
        __m128i const cdgh = zustand1;
        __m128i w[4];
        for (int i = 0; i < 4; ++i)
            w[i] = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<__m128i const*>(p + 16 * i)), umkehr);
        for (int i = 0; i < 16; ++i) {
            // Step i covers rounds 4i to 4i + 3, with round constants and message words added
            // beforehand.
            __m128i m = _mm_add_epi32(w[i & 3], _mm_loadu_si128(reinterpret_cast<__m128i const*>(&K[4 * i])));
            // Each instruction does two rounds with the two low words of m. The shuffle then
            // brings the upper two down, and the registers swap roles for the second pair.
            zustand1 = _mm_sha256rnds2_epu32(zustand1, zustand0, m);
            m = _mm_shuffle_epi32(m, 0x0E);
            zustand0 = _mm_sha256rnds2_epu32(zustand0, zustand1, m);
            // Steps 0 to 11 prepare the words for steps 4 to 15; the last four steps need no
            // successors.
            if (i < 12) {
                // W[t] = s1(W[t-2]) + W[t-7] + s0(W[t-15]) + W[t-16] for the
                // four words of step i + 4.
                __m128i t = _mm_sha256msg1_epu32(w[i & 3], w[(i + 1) & 3]);
                // Shifting the two newest groups by one word picks out W[t-7] for each of the four
                // lanes.
                t = _mm_add_epi32(t, _mm_alignr_epi8(w[(i + 3) & 3], w[(i + 2) & 3], 4));
                // The new words replace the oldest group, which no later step reads.
                w[i & 3] = _mm_sha256msg2_epu32(t, w[(i + 3) & 3]);
            }
        }
        zustand0 = _mm_add_epi32(zustand0, abef);
        zustand1 = _mm_add_epi32(zustand1, cdgh);
    }
    // Reverses the arrangement made at the start, so the state is stored as ABCD and EFGH again,
    // the order the scalar path and finalize use.
    tmp = _mm_shuffle_epi32(zustand0, 0x1B);
    zustand1 = _mm_shuffle_epi32(zustand1, 0xB1);
    zustand0 = _mm_blend_epi16(tmp, zustand1, 0xF0);
    zustand1 = _mm_alignr_epi8(zustand1, tmp, 8);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[0]), zustand0);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[4]), zustand1);
}

bool HatShaBefehle()
{
    unsigned int a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d))
        return false;
    // Evaluated before the second query, which overwrites c. The kernel above also uses SSSE3 and
    // SSE4.1 instructions, so the SHA bit alone is not enough.
    bool const sse = (c & bit_SSSE3) != 0 && (c & bit_SSE4_1) != 0;
    if (!__get_cpuid_count(7, 0, &a, &b, &c, &d))
        return false;
    return sse && (b & bit_SHA) != 0;
}
#endif

void Komprimiere(uint32_t* state, unsigned char const* p, std::size_t n)
{
#if defined(__x86_64__)
    // The processor is asked once, at the first call; the language makes this initialisation
    // thread-safe.
    static bool const befehle = HatShaBefehle();
    if (befehle) {
        KomprimiereShaNi(state, p, n);
        return;
    }
#endif
    KomprimiereSkalar(state, p, n);
}

} // namespace

Hash::Hash() : m_digest(), m_block(), m_nBlock(0), m_nBits{0, 0}, m_bFinal(false)
{
    std::memcpy(m_state, HS, sizeof(m_state));
}

// First tops up a partly filled block, then compresses whole blocks straight from the input, and
// finally keeps the remainder. With an empty buffer, 100 bytes compress one block and leave 36;
// another 30 fill it with 28, compress it and leave 2.
void Hash::Nimm(unsigned char const* p, std::size_t n) const
{
    // The bit length counts each full block as it is compressed; the rest is
    // added at finalisation.
    auto zaehleBlock = [this](std::size_t bloecke) {
        // The count is kept as two 32-bit halves, low half first; joining them carries an overflow
        // of the low half into the high one.
        uint64_t bits = (uint64_t(m_nBits[1]) << 32 | m_nBits[0]) + uint64_t(bloecke) * 512;
        m_nBits[0] = uint32_t(bits);
        m_nBits[1] = uint32_t(bits >> 32);
    };
    if (m_nBlock > 0) {
        std::size_t teil = std::min<std::size_t>(64 - m_nBlock, n);
        std::memcpy(m_block + m_nBlock, p, teil);
        m_nBlock += uint32_t(teil);
        p += teil;
        n -= teil;
        // The input ended before the block was full, so nothing is left to compress or copy.
        if (m_nBlock < 64)
            return;
        Komprimiere(m_state, m_block, 1);
        zaehleBlock(1);
        m_nBlock = 0;
    }
    if (std::size_t bloecke = n / 64) {
        Komprimiere(m_state, p, bloecke);
        zaehleBlock(bloecke);
        p += bloecke * 64;
        n -= bloecke * 64;
    }
    // Fewer than 64 bytes remain here, and the buffer is empty, so they go to its start.
    std::memcpy(m_block, p, n);
    m_nBlock = uint32_t(n);
}

// Takes the text up to its terminator, which is not hashed itself; null adds nothing.
Hash& Hash::accumulate(char const* s)
{
    if (s)
        Nimm(reinterpret_cast<unsigned char const*>(s), std::strlen(s));
    return *this;
}

// Takes exactly n bytes, zero bytes included. With n equal to 0 the pointer is not touched.
Hash& Hash::accumulate(char const* s, std::size_t n)
{
    if (n > 0)
        Nimm(reinterpret_cast<unsigned char const*>(s), n);
    return *this;
}

// Adds the padding and the bit length and writes the digest, once; later calls return at once and
// the digest stays as it is.
void Hash::finalize() const
{
    if (m_bFinal)
        return;
    m_bFinal = true;

    uint32_t nDaten = m_nBlock;
    m_block[nDaten] = 0x80;
    // The marker byte and the 8-byte length must fit behind the data: 55 + 1 + 8 = 64 just does.
    // From 56 bytes on, this block is filled with zeros and compressed, and the length goes into a
    // further one.
    if (nDaten > 55) {
        std::memset(m_block + nDaten + 1, 0, 64 - nDaten - 1);
        Komprimiere(m_state, m_block, 1);
        std::memset(m_block, 0, 56);
    } else {
        std::memset(m_block + nDaten + 1, 0, 56 - nDaten - 1);
    }
    // Adds the bytes of the last partial block to the full blocks counted so far; for "abc" that
    // is 0 + 3 * 8 = 24 bits. Padding is not counted.
    uint64_t bits = (uint64_t(m_nBits[1]) << 32 | m_nBits[0]) + uint64_t(nDaten) * 8;
    m_nBits[0] = uint32_t(bits);
    m_nBits[1] = uint32_t(bits >> 32);
    // The length is stored big-endian as a whole, so the high half comes first.
    SchreibeBigEndian(m_block + 56, m_nBits[1]);
    SchreibeBigEndian(m_block + 60, m_nBits[0]);
    Komprimiere(m_state, m_block, 1);
    for (int i = 0; i < 8; ++i)
        SchreibeBigEndian(m_digest + 4 * i, m_state[i]);
    m_nBlock = 0;
}

// Finalises if needed; out must have room for the 32 bytes of the digest.
void Hash::asChars(unsigned char* out) const
{
    finalize();
    std::memcpy(out, m_digest, sizeof(m_digest));
}

std::string Hash::asHexString() const
{
    static char const ziffern[] = "0123456789abcdef";
    finalize();
    std::string text(64, '0');
    for (int i = 0; i < 32; ++i) {
        // The high half of the byte comes first, so 0x0a gives "0a" and the text always has 64
        // digits.
        text[2 * i] = ziffern[m_digest[i] >> 4];
        text[2 * i + 1] = ziffern[m_digest[i] & 0x0f];
    }
    return text;
}

Hash calculate(std::string const& s)
{
    Hash h;
    h.accumulate(s.c_str());
    h.finalize();
    return h;
}

} // namespace sha256
} // namespace Verdil
