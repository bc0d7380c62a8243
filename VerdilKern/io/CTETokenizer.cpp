#include "io/CTETokenizer.h"

#include "AlsText.h"
#include "Ausnahme.h"
#include "Datum.h"
#include "Eingabe.h"
#include "Umgebung.h"
#include "base/TextIntern.h"
#include "io/CTEFormat.h"
#include "io/CTEMeldungen.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Verdil {

namespace {

// The block read from the channel at a time.
constexpr unsigned int kBlock = 1u << 16;

// The line feeds in [p, e): every block is counted once, sixteen bytes a step.
unsigned int Zeilenumbrueche(char const* p, char const* e)
{
    unsigned int n = 0;
#if defined(__SSE2__)
    __m128i const zeile = _mm_set1_epi8('\n');
    for (; e - p >= 16; p += 16) {
        __m128i const v = _mm_loadu_si128(reinterpret_cast<__m128i const*>(p));
        n += static_cast<unsigned int>(__builtin_popcount(static_cast<unsigned int>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, zeile)))));
    }
#endif
    for (; p < e; ++p)
        n += *p == '\n' ? 1u : 0u;
    return n;
}
// Room of the token buffer before it first grows: one ordinary record.
constexpr std::size_t kTokenRaum = 9999 + 1;
// The attribute indexes are unsigned and 0xFFFFFFFF marks no position, so a
// record text stays well below that.
constexpr std::size_t kHoechstlaenge = 0x7FFFFFFF;
// Exponents beyond this leave the range of a double.
constexpr int kHoechsterExponent = 308;

// An inclusive range is empty when last < first; last == 0xFFFFFFFF is the
// empty range before index 0.
bool Leer(unsigned first, unsigned last)
{
    return last < first || last == 0xFFFFFFFFu;
}


Text Verbinde(char const* anfang, Text const& name, char const* ende)
{
    return Text(anfang) + name + Text(ende);
}

} // namespace

CTETokenizer::CTETokenizer(CTEMeldeziel* ziel) : m_pZiel(ziel), m_pBlock(new char[kBlock])
{
    m_Token.resize(kTokenRaum);
}

void CTETokenizer::SetzeEingabe(Eingabe* eingabe)
{
    m_pEingabe = eingabe;
    Zuruecksetzen();
}

void CTETokenizer::Zuruecksetzen()
{
    m_cZurueck = 0;
    m_bInString = false;
    m_nPos = 0;
    m_nFuellung = 0;
    m_nZeilen = 0;
    m_nGezaehlt = 0;
}

unsigned int CTETokenizer::GibZeile()
{
    if (m_nPos > m_nGezaehlt) {
        char const* const block = m_pBlock.get();
        m_nZeilen += Zeilenumbrueche(block + m_nGezaehlt, block + m_nPos);
        m_nGezaehlt = m_nPos;
    }
    return m_nZeilen + 1;
}

bool CTETokenizer::IstBeendet()
{
    if (m_nPos < m_nFuellung)
        return false;
    // A text buffer knows its end before it is read, a file only once a read
    // found it: a read here makes the answer the same for every channel.
    return m_pEingabe == nullptr || m_pEingabe->IstBeendet() || !Fuelle();
}

bool CTETokenizer::Fuelle()
{
    // The rest of the block leaves: its line breaks are counted now.
    m_nPos = m_nFuellung;
    GibZeile();
    m_nGezaehlt = 0;
    m_nPos = 0;
    m_nFuellung = m_pEingabe->LiesBlock(m_pBlock.get(), kBlock);
    return m_nFuellung > 0;
}

void CTETokenizer::Melde(Text const& meldung) const
{
    if (m_pZiel != nullptr)
        m_pZiel->Fehler(meldung, mt_fehler);
    else
        Umgebung::Meldung(meldung, mt_fehler, nullptr);
}

// ------------------------------------------------------------ channel layer

char CTETokenizer::ReadCh()
{
    if (m_cZurueck != 0) {
        char const c = m_cZurueck;
        m_cZurueck = 0;
        return c;
    }
    if (m_pEingabe == nullptr)
        return 0;
    for (;;) {
        if (m_nPos >= m_nFuellung && !Fuelle())
            return 0;
        char const c = m_pBlock[m_nPos++];
        if (c == 0)
            return 0;
        if (c == '\t' || c == '\n' || c == '\r')
            continue;
        if (c == ' ' && !m_bInString)
            continue;
        return c;
    }
}

char CTETokenizer::ReadVoll()
{
    char c = ReadCh();
    // Comments in a row are all skipped; the end of input inside one ends it.
    while (c == '/' && !m_bInString) {
        char const d = ReadCh();
        if (d != '*') {
            UnRead(d);
            break;
        }
        for (;;) {
            char const e = ReadCh();
            if (e == 0)
                return 0;
            if (e != '*')
                continue;
            char const f = ReadCh();
            if (f == 0)
                return 0;
            if (f == '/')
                break;
            UnRead(f);
        }
        c = ReadCh();
    }
    if (c == '\'')
        m_bInString = !m_bInString;
    return c;
}

char CTETokenizer::Trim()
{
    char c;
    do
        c = Read();
    while (c == ' ');
    return c;
}

bool CTETokenizer::Extract(char ch)
{
    return Trim() == ch;
}

namespace {

// What the block run does with a byte: hand it on, skip it always (tab and
// line breaks), skip it outside strings (blank), switch the in-string flag
// (apostrophe), or leave it to Read (NUL, and "/" outside strings).
enum Zeichenart : unsigned char { za_eben, za_weg, za_blank, za_zitat, za_halt };

constexpr auto kZeichenarten = [] {
    struct Tafel {
        Zeichenart art[256];
    } t{};
    t.art[static_cast<unsigned char>('\t')] = za_weg;
    t.art[static_cast<unsigned char>('\n')] = za_weg;
    t.art[static_cast<unsigned char>('\r')] = za_weg;
    t.art[static_cast<unsigned char>(' ')] = za_blank;
    t.art[static_cast<unsigned char>('\'')] = za_zitat;
    t.art[0] = za_halt;
    t.art[static_cast<unsigned char>('/')] = za_halt;
    return t;
}();

// What the block-wise readers do with one byte as Read would: skip it, leave
// it to Read (a comment's opening outside strings, a zero byte), or hand it
// on, an apostrophe after switching the in-string flag.
enum class Schritt : unsigned char { weg, halt, nimm, zitat };

__attribute__((always_inline)) inline Schritt Einzelschritt(char c, bool inString)
{
    Zeichenart const art = kZeichenarten.art[static_cast<unsigned char>(c)];
    if (art == za_eben)
        return Schritt::nimm;
    if (art == za_weg || (art == za_blank && !inString))
        return Schritt::weg;
    if (art == za_halt && (c == 0 || !inString))
        return Schritt::halt;
    return art == za_zitat ? Schritt::zitat : Schritt::nimm;
}

// The characters that end a run of ExtractUpTo, which copies what lies
// before them without a look at Read's cases: inside strings tab, line
// breaks, apostrophe and NUL; outside them everything but the plain ones (the
// terminator is added per call, see Halttafel).
constexpr auto kLaufhalt = [] {
    struct Tafel {
        bool imString[256];
        bool aussen[256];
    } t{};
    for (int c = 0; c < 256; ++c) {
        Zeichenart const art = kZeichenarten.art[c];
        t.aussen[c] = art != za_eben;
        t.imString[c] = art == za_weg || art == za_zitat || c == 0;
    }
    return t;
}();

using CTEZeichen::MitNul;
using CTEZeichen::Zeichentafel;

// The characters ReadUpTo with a single plain character has to look at
// besides that character: apostrophe, "/" and NUL.
constexpr Zeichentafel kSuchhalt = MitNul("'/");

// The first byte in [p, e) that the table marks, or e.
inline char const* BisHalt(char const* p, char const* const e, bool const* halt)
{
    while (e - p >= 4) {
        if (halt[static_cast<unsigned char>(p[0])])
            return p;
        if (halt[static_cast<unsigned char>(p[1])])
            return p + 1;
        if (halt[static_cast<unsigned char>(p[2])])
            return p + 2;
        if (halt[static_cast<unsigned char>(p[3])])
            return p + 3;
        p += 4;
    }
    while (p < e && !halt[static_cast<unsigned char>(*p)])
        ++p;
    return p;
}

// The halt of ReadUpTo's search for one character (apostrophe, "/", NUL and
// it), which passes over whole records: past the first bytes, sixteen at a
// time are let through while none of them is one of the four.
inline char const* BisSuchhalt(char const* p, char const* const e, bool const* halt, char einzeln)
{
#if defined(__SSE2__)
    if (e - p < 20)
        return BisHalt(p, e, halt);
    char const* const vorn = BisHalt(p, p + 4, halt);
    if (vorn != p + 4)
        return vorn;
    p += 4;
    __m128i const zitat = _mm_set1_epi8('\''), strich = _mm_set1_epi8('/'), nul = _mm_setzero_si128(),
                  zeichen = _mm_set1_epi8(einzeln);
    while (e - p >= 16) {
        __m128i const v = _mm_loadu_si128(reinterpret_cast<__m128i const*>(p));
        __m128i const treffer = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, zitat), _mm_cmpeq_epi8(v, strich)),
                                             _mm_or_si128(_mm_cmpeq_epi8(v, nul), _mm_cmpeq_epi8(v, zeichen)));
        auto const maske = static_cast<unsigned int>(_mm_movemask_epi8(treffer));
        if (maske != 0)
            return p + __builtin_ctz(maske);
        p += 16;
    }
#else
    (void)einzeln;
#endif
    return BisHalt(p, e, halt);
}

// The characters that split attribute text: apostrophe, parentheses, comma
// and the terminating NUL.
constexpr auto kTrenner = [] {
    struct Tafel {
        bool wichtig[256];
        bool imString[256]; // inside a string only its end matters
    } t{};
    for (char c : {'\'', '(', ')', ',', '\0'})
        t.wichtig[static_cast<unsigned char>(c)] = true;
    for (char c : {'\'', '\0'})
        t.imString[static_cast<unsigned char>(c)] = true;
    return t;
}();

// The characters of a type name that LiesSatzkopf takes: letters, digits, "_".
constexpr auto kNamenszeichen = [] {
    struct Tafel {
        bool ist[256];
    } t{};
    for (int c = 0; c < 256; ++c)
        t.ist[c] = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    return t;
}();

// The parity of the apostrophes up to and including each of 16 bytes, one
// bit a byte: set where the byte lies inside a string that began in the
// run.
inline unsigned int Zitatparitaet(unsigned int zitate)
{
    zitate ^= zitate << 1;
    zitate ^= zitate << 2;
    zitate ^= zitate << 4;
    zitate ^= zitate << 8;
    return zitate & 0xFFFFu;
}

// Passes over the bytes from p on as Read would hand each of them on, the
// in-string flag switched at each apostrophe, and answers the first byte
// that is not such: for ExtractUpTo with terminator ch (a plain character)
// tab, line breaks and NUL, and outside strings blank, "/" and ch; for
// ReadUpTo's search for ch alone (immer false) NUL, and outside strings "/"
// and ch. Sixteen bytes are looked at a time; less than that before e
// answers where they begin, for the caller's own walk.
inline char const* Zitatlauf(char const* p, char const* const e, bool& inString, char ch, bool immer)
{
#if defined(__SSE2__)
    __m128i const zitat = _mm_set1_epi8('\''), blank = _mm_set1_epi8(' '), strich = _mm_set1_epi8('/'),
                  nul = _mm_setzero_si128(), zeichen = _mm_set1_epi8(ch), tab = _mm_set1_epi8('\t'),
                  zeile = _mm_set1_epi8('\n'), wagen = _mm_set1_epi8('\r');
    unsigned int drinnen = inString ? 0xFFFFu : 0u;
    while (e - p >= 16) {
        __m128i const v = _mm_loadu_si128(reinterpret_cast<__m128i const*>(p));
        auto const zitate = static_cast<unsigned int>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, zitat)));
        __m128i ueberall = _mm_cmpeq_epi8(v, nul);
        __m128i aussen = _mm_or_si128(_mm_cmpeq_epi8(v, strich), _mm_cmpeq_epi8(v, zeichen));
        if (immer) {
            ueberall = _mm_or_si128(_mm_or_si128(ueberall, _mm_cmpeq_epi8(v, tab)),
                                    _mm_or_si128(_mm_cmpeq_epi8(v, zeile), _mm_cmpeq_epi8(v, wagen)));
            aussen = _mm_or_si128(aussen, _mm_cmpeq_epi8(v, blank));
        }
        auto const ueberallBits = static_cast<unsigned int>(_mm_movemask_epi8(ueberall));
        auto const aussenBits = static_cast<unsigned int>(_mm_movemask_epi8(aussen));
        // The flag of each byte matters only where one may stop the run: the
        // search for one character meets one in few runs of sixteen, which
        // keep or switch the flag as a whole.
        if (immer || (ueberallBits | aussenBits) != 0) {
            // Sixteen bytes without an apostrophe keep the flag throughout.
            unsigned int innen = drinnen;
            if (zitate != 0)
                innen ^= Zitatparitaet(zitate);
            unsigned int const halt = ueberallBits | (aussenBits & ~innen);
            if (halt != 0) {
                // The stopping byte is no apostrophe: its bit is the flag it sees.
                unsigned int const i = static_cast<unsigned int>(__builtin_ctz(halt));
                inString = ((innen >> i) & 1u) != 0;
                return p + i;
            }
            if (immer) {
                if (zitate != 0)
                    drinnen = (innen & 0x8000u) != 0 ? 0xFFFFu : 0u;
                p += 16;
                continue;
            }
        }
        if (__builtin_parity(zitate))
            drinnen ^= 0xFFFFu;
        p += 16;
    }
    inString = drinnen != 0;
#else
    (void)e;
    (void)inString;
    (void)ch;
    (void)immer;
#endif
    return p;
}

// The first byte in [p, e) that is no character of a type name, or e;
// sixteen bytes at a time while as many are left.
inline char const* HinterName(char const* p, char const* const e)
{
#if defined(__SSE2__)
    // Bytes from 0x80 on compare as negative: none of them passes.
    __m128i const vorA = _mm_set1_epi8('a' - 1), hinterZ = _mm_set1_epi8('z' + 1), vor0 = _mm_set1_epi8('0' - 1),
                  hinter9 = _mm_set1_epi8('9' + 1), klein = _mm_set1_epi8(0x20), strich = _mm_set1_epi8('_');
    while (e - p >= 16) {
        __m128i const v = _mm_loadu_si128(reinterpret_cast<__m128i const*>(p));
        __m128i const k = _mm_or_si128(v, klein);
        __m128i const buchstabe = _mm_and_si128(_mm_cmpgt_epi8(k, vorA), _mm_cmpgt_epi8(hinterZ, k));
        __m128i const ziffer = _mm_and_si128(_mm_cmpgt_epi8(v, vor0), _mm_cmpgt_epi8(hinter9, v));
        auto const gut = static_cast<unsigned int>(
            _mm_movemask_epi8(_mm_or_si128(_mm_or_si128(buchstabe, ziffer), _mm_cmpeq_epi8(v, strich))));
        if (gut != 0xFFFFu)
            return p + __builtin_ctz(~gut);
        p += 16;
    }
#endif
    while (p < e && kNamenszeichen.ist[static_cast<unsigned char>(*p)])
        ++p;
    return p;
}

#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
// How many of the eight bytes at p, from the first on, are digits, and their
// value in zahl: all eight in one word, with no loop.
inline unsigned int Ziffernwort(char const* p, int& zahl)
{
    uint64_t w;
    std::memcpy(&w, p, 8);
    uint64_t const hoch = 0xF0F0F0F0F0F0F0F0u, drei = 0x3030303030303030u;
    // A digit has 3 in its high half, before and after six is added; a carry
    // out of a byte comes only from one that is no digit, and reaches only
    // bytes behind it.
    uint64_t const keine = ((w & hoch) ^ drei) | (((w + 0x0606060606060606u) & hoch) ^ drei);
    unsigned int const k = keine == 0 ? 8u : static_cast<unsigned int>(__builtin_ctzll(keine)) / 8;
    if (k == 0)
        return 0;
    // The digits at the top, zeros in front: the first digit is the lowest byte.
    uint64_t d = (w - drei) << (8 * (8 - k));
    d = (d * 10 + (d >> 8)) & 0x00FF00FF00FF00FFu;
    d = (d * 100 + (d >> 16)) & 0x0000FFFF0000FFFFu;
    d = (d * 10000 + (d >> 32)) & 0xFFFFFFFFu;
    zahl = static_cast<int>(d);
    return k;
}
#endif

} // namespace

// Inlined into each caller: its run is the tokenizer's inner loop.
template <class F>
__attribute__((always_inline)) inline bool CTETokenizer::Blocklauf(F&& nimm)
{
    return Blocklauf(nimm, [](char const*, unsigned int pos, unsigned int, bool&) { return pos; });
}

template <class F, class S>
__attribute__((always_inline)) inline bool CTETokenizer::Blocklauf(F&& nimm, S&& springe)
{
    // Locals: each store the caller makes would otherwise make the members be
    // read again.
    if (m_cZurueck != 0 || m_nPos >= m_nFuellung)
        return false;
    char const* const block = m_pBlock.get();
    unsigned int pos = m_nPos;
    unsigned int const fuellung = m_nFuellung;
    bool inString = m_bInString;
    bool ende = false;
    while (pos < fuellung) {
        pos = springe(block, pos, fuellung, inString);
        if (pos >= fuellung)
            break;
        char const c = block[pos];
        Schritt const schritt = Einzelschritt(c, inString);
        if (schritt == Schritt::halt)
            break;
        ++pos;
        if (schritt == Schritt::weg)
            continue;
        if (schritt == Schritt::zitat)
            inString = !inString;
        if (nimm(c, inString)) {
            ende = true;
            break;
        }
    }
    m_nPos = pos;
    m_bInString = inString;
    return ende;
}

bool const* CTETokenizer::Halttafel(char ch)
{
    for (Halt& h : m_Halt)
        if (h.gueltig && h.zeichen == ch)
            return h.tafel;
    // The records ask for two terminators in turn: the older table goes.
    Halt& h = m_Halt[m_nNaechsterHalt];
    m_nNaechsterHalt ^= 1;
    std::memcpy(h.tafel, kLaufhalt.aussen, sizeof h.tafel);
    h.tafel[static_cast<unsigned char>(ch)] = true;
    h.zeichen = ch;
    h.gueltig = true;
    return h.tafel;
}

char const* CTETokenizer::ExtractUpTo(char ch, unsigned* textlaenge)
{
    // The string's size is the room of the buffer, which only grows (by
    // doubling); the token ends at its terminator. Resizing per record would
    // fill the room anew each time. The room is kept in locals, which the
    // stores into the buffer leave alone.
    std::size_t n = 0;
    char* token = m_Token.data();
    // Below it a character goes straight in: room for it and the terminator,
    // and within the bound of the attribute indexes.
    auto grenze = [&] { return std::min(m_Token.size() - 1, kHoechstlaenge); };
    std::size_t frei = grenze();
    bool abgeschnitten = false;
    auto nimm = [&](char a) {
        if (n < frei) {
            token[n++] = a;
        } else if (n >= kHoechstlaenge) {
            abgeschnitten = true;
        } else {
            m_Token.resize(2 * m_Token.size() + 2);
            token = m_Token.data();
            frei = grenze();
            token[n++] = a;
        }
    };
    bool const* const aussenHalt = Halttafel(ch);
    bool const eben = kZeichenarten.art[static_cast<unsigned char>(ch)] == za_eben;
    // The run of bytes that Read would hand on as they stand, from pos on;
    // inline at each of its calls, as a call per line of a record costs more
    // than the run.
    auto lauf = [&](char const* block, unsigned int pos, unsigned int stopp, bool& inString)
        __attribute__((always_inline))
    {
        char const* p = block + pos;
        char const* const e = block + stopp;
        if (eben)
            p = Zitatlauf(p, e, inString, ch, true);
        return static_cast<unsigned int>(BisHalt(p, e, inString ? kLaufhalt.imString : aussenHalt) - block);
    };
    // A text that stands in the block as it is, a plain ch outside strings
    // behind it, is handed out where it stands, ch overwritten with the
    // terminator (it is consumed); otherwise what the run passed over goes
    // into the buffer and the rest the long way.
    if (eben && m_cZurueck == 0 && m_nPos < m_nFuellung) {
        char* const block = m_pBlock.get();
        unsigned int const pos = m_nPos;
        bool inString = m_bInString;
        unsigned int const fuellung = m_nFuellung;
        unsigned int halt = lauf(block, pos, fuellung, inString);
        // Line breaks, indents and blanks outside strings inside the text are
        // closed up in the block itself: the bytes behind each run move to
        // where it began (w), which nothing reads again.
        unsigned int w = halt;
        while (halt < fuellung && Einzelschritt(block[halt], inString) == Schritt::weg) {
            unsigned int r = halt + 1;
            while (r < fuellung && Einzelschritt(block[r], inString) == Schritt::weg)
                ++r;
            halt = r < fuellung ? lauf(block, r, fuellung, inString) : r;
            std::memmove(block + w, block + r, halt - r);
            w += halt - r;
        }
        unsigned int const laenge = w - pos;
        if (halt < fuellung && block[halt] == ch && !inString) {
            block[w] = '\0';
            m_nPos = halt + 1;
            m_bInString = false;
            if (textlaenge != nullptr)
                *textlaenge = laenge;
            return block + pos;
        }
        while (m_Token.size() - 1 < laenge)
            m_Token.resize(2 * m_Token.size() + 2);
        token = m_Token.data();
        frei = grenze();
        std::memcpy(token, block + pos, laenge);
        n = laenge;
        m_nPos = halt;
        m_bInString = inString;
    }
    // The plain runs go into the buffer in one piece, as far as it has room
    // (nimm grows it): token and block are both char arrays, and a copy per
    // character would read the block anew after every store.
    // A line break and the indent after it are passed over here, as the
    // block run would one by one, and the run goes on behind them.
    auto springe = [&](char const* block, unsigned int pos, unsigned int fuellung, bool& inString) {
        for (;;) {
            unsigned int const stopp =
                pos + static_cast<unsigned int>(std::min<std::size_t>(fuellung - pos, frei - n));
            unsigned int const halt = lauf(block, pos, stopp, inString);
            if (halt != pos) {
                std::memcpy(token + n, block + pos, halt - pos);
                n += halt - pos;
            }
            pos = halt;
            if (pos >= stopp || Einzelschritt(block[pos], inString) != Schritt::weg)
                return pos;
            do
                ++pos;
            while (pos < fuellung && Einzelschritt(block[pos], inString) == Schritt::weg);
            if (pos >= fuellung)
                return pos;
        }
    };
    for (;;) {
        bool const ende = Blocklauf(
            [&](char c, bool inString) {
                if (c == ch && !inString)
                    return true;
                nimm(c);
                return false;
            },
            springe);
        if (ende)
            break;
        char const a = Read();
        if (a == 0 || (a == ch && !m_bInString))
            break;
        nimm(a);
    }
    token[n] = '\0';
    if (abgeschnitten)
        Melde(Text(CTEMeldung::kSatzZuLang) + AlsText(static_cast<unsigned>(n)));
    if (textlaenge != nullptr)
        *textlaenge = static_cast<unsigned>(n);
    return token;
}

bool CTETokenizer::LiesZahl(int& n, bool& ueberlauf)
{
    n = 0;
    ueberlauf = false;
    // A digit next in the block is what Trim would give: it is taken without
    // the way through Read.
    auto naechstes = [this]() -> char {
        if (m_cZurueck == 0 && m_nPos < m_nFuellung && IstZiffer(m_pBlock[m_nPos]))
            return m_pBlock[m_nPos++];
        return Trim();
    };
    char c = naechstes();
    bool const negativ = c == '-';
    if (negativ)
        c = naechstes();
    long long wert = 0;
    bool ziffer = false;
    auto nimm = [&](char z) {
        if (!ueberlauf) {
            wert = wert * 10 + (z - '0');
            ueberlauf = wert > -static_cast<long long>(INT_MIN);
        }
    };
    while (IstZiffer(c)) {
        ziffer = true;
        nimm(c);
        // The digits that follow in the block are taken in one run, on
        // locals; what ends the run goes the way of naechstes.
        if (m_cZurueck == 0) {
            char const* const block = m_pBlock.get();
            unsigned int pos = m_nPos;
            unsigned int const fuellung = m_nFuellung;
            while (pos < fuellung && IstZiffer(block[pos]))
                nimm(block[pos++]);
            m_nPos = pos;
        }
        c = naechstes();
    }
    if (c != 0)
        UnRead(c);
    if (!ziffer)
        return false;
    if (negativ)
        wert = -wert;
    if (ueberlauf || wert > INT_MAX) {
        ueberlauf = true;
        return false;
    }
    n = static_cast<int>(wert);
    return true;
}

bool CTETokenizer::ExtractNumber(int& n)
{
    bool ueberlauf;
    return LiesZahl(n, ueberlauf);
}

int CTETokenizer::ExtractEntityInstanceName()
{
    int n;
    bool ueberlauf;
    if (!LiesZahl(n, ueberlauf)) {
        Melde(Text(ueberlauf ? CTEMeldung::kEntityZuGross : CTEMeldung::kEntityNichtGefunden));
        return -1;
    }
    if (n < 0)
        Melde(Text(CTEMeldung::kEntityNegativ));
    return n;
}

char const* CTETokenizer::LiesSatzkopf(int& n, unsigned& laenge)
{
    if (m_cZurueck != '#' || m_bInString)
        return nullptr;
    char const* const block = m_pBlock.get();
    unsigned int pos = m_nPos;
    unsigned int const fuellung = m_nFuellung;
    // Nine digits always fit an int; more go the long way, which checks.
    int zahl = 0;
    unsigned int const ziffernEnde = pos + std::min(fuellung - pos, 9u);
    unsigned int const ziffernAnfang = pos;
    // Fewer than eight digits in the word: the byte after them is none.
    bool weiter = true;
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    if (fuellung - pos >= 8) {
        unsigned int const k = Ziffernwort(block + pos, zahl);
        pos += k;
        weiter = k == 8;
    }
#endif
    if (weiter)
        while (pos < ziffernEnde && IstZiffer(block[pos]))
            zahl = zahl * 10 + (block[pos++] - '0');
    auto blanks = [&] {
        while (pos < fuellung && block[pos] == ' ')
            ++pos;
    };
    if (pos == ziffernAnfang || pos >= fuellung || IstZiffer(block[pos]))
        return nullptr;
    // Writers put one blank on each side of "=": those are taken at once.
    if (fuellung - pos > 3 && block[pos] == ' ' && block[pos + 1] == '=' && block[pos + 2] == ' ' &&
        block[pos + 3] != ' ') {
        pos += 3;
    } else {
        blanks();
        if (pos >= fuellung || block[pos] != '=')
            return nullptr;
        ++pos;
        blanks();
    }
    unsigned int const anfang = pos;
    pos = static_cast<unsigned int>(HinterName(block + pos, block + fuellung) - block);
    if (pos == anfang || pos >= fuellung || block[pos] != '(')
        return nullptr;
    n = zahl;
    laenge = pos - anfang;
    m_nPos = pos + 1;
    m_cZurueck = 0;
    return block + anfang;
}

bool CTETokenizer::ExtractString(Text& out, bool convert, bool report)
{
    out.clear();
    char c = Trim();
    if (c != '\'') {
        UnRead(c);
        return true;
    }
    // `gelesen` collapses doubled apostrophes and backslashes; `roh` keeps the
    // string as it stands, for the conversion to decode its escapes once.
    std::string gelesen, roh;
    bool apostroph = false, nachBackslash = false;
    char vorher = 0;
    for (;;) {
        c = Read();
        if (c == 0)
            break;
        if (c == '\'') {
            if (apostroph) {
                gelesen += '\'';
                roh += "''";
                apostroph = false;
            } else {
                apostroph = true;
            }
        } else if (apostroph) {
            break;
        } else if (c == '\\' && nachBackslash) {
            nachBackslash = false;
            if (vorher != '\\')
                gelesen += c;
            roh += c;
        } else {
            gelesen += c;
            roh += c;
            if (c == '\\')
                nachBackslash = true;
        }
        vorher = c;
    }
    UnRead(c);
    out = Text(std::move(gelesen));
    if (convert && !roh.empty()) {
        std::string const zitat = '\'' + roh + '\'';
        unsigned start = 0, end = static_cast<unsigned>(zitat.size() - 1);
        Text umgesetzt;
        if (CTEToStr(0, Text("Header"), zitat.c_str(), start, end, umgesetzt, report))
            out = umgesetzt;
    }
    return true;
}

bool CTETokenizer::ExtractStringList(Liste<Text>& liste)
{
    liste.clear();
    char c = Trim();
    if (c != '(')
        return true;
    while (c != ')') {
        Text t;
        ExtractString(t, true, true);
        if (t.size() > 0)
            liste.push_back(t);
        c = Trim();
        if (c != ',' && c != ')') {
            Melde(Text(CTEMeldung::kHeaderSyntax));
            return false;
        }
    }
    return true;
}

bool CTETokenizer::ReadUpTo(char const* s)
{
    // Records end in one character: that length needs no call.
    std::size_t const n = s[0] != 0 && s[1] == 0 ? 1 : std::strlen(s);
    std::size_t i = 0;
    bool aussen = true;
    // One character of the text: blanks never count, inside strings or out.
    auto pruefe = [&](char c, bool = false) {
        if (c == ' ')
            return false;
        i = aussen && c == s[i] ? i + 1 : 0;
        aussen = aussen != (c == '\'');
        return i == n;
    };
    // A single plain character, the end of every record skipped: the block is
    // searched for it, an apostrophe, "/" and NUL alone; the rest counts for
    // neither the match nor the strings.
    char const einzeln = n == 1 && kZeichenarten.art[static_cast<unsigned char>(s[0])] == za_eben ? s[0] : 0;
    if (einzeln != 0 && einzeln != m_cSuchzeichen) {
        std::memcpy(m_SuchHalt, kSuchhalt.ist, sizeof m_SuchHalt);
        m_SuchHalt[static_cast<unsigned char>(einzeln)] = true;
        m_cSuchzeichen = einzeln;
    }
    auto suche = [&]() -> bool {
        if (m_cZurueck != 0)
            return false;
        char const* const block = m_pBlock.get();
        unsigned int pos = m_nPos;
        unsigned int const fuellung = m_nFuellung;
        bool inString = m_bInString;
        bool gefunden = false;
        while (pos < fuellung) {
            // While the match's strings are the channel's, the strings are
            // passed over whole.
            // Sixteen bytes or more before the block's end, the run stopped
            // at a byte the search stops at too.
            bool gehalten = false;
            if (aussen != inString) {
                bool const vorher = inString;
                pos = static_cast<unsigned int>(Zitatlauf(block + pos, block + fuellung, inString, einzeln, false) -
                                                block);
                if (inString != vorher)
                    aussen = !aussen;
#if defined(__SSE2__)
                gehalten = fuellung - pos >= 16;
#endif
            }
            if (!gehalten)
                pos = static_cast<unsigned int>(BisSuchhalt(block + pos, block + fuellung, m_SuchHalt, einzeln) -
                                                block);
            if (pos == fuellung)
                break;
            char const c = block[pos];
            if (c == 0 || (c == '/' && !inString))
                break;
            ++pos;
            if (c == '\'') {
                inString = !inString;
                aussen = !aussen;
            } else if (c == einzeln && aussen) {
                i = 1;
                gefunden = true;
                break;
            }
        }
        m_nPos = pos;
        m_bInString = inString;
        return gefunden;
    };
    while (i < n) {
        if (einzeln != 0 ? suche() : Blocklauf(pruefe))
            break;
        char const c = Trim();
        if (c == 0)
            break;
        pruefe(c);
    }
    return i == n;
}

bool CTETokenizer::ReadNext(char const* s)
{
    for (; *s != 0; ++s) {
        char const c = Trim();
        if (c == 0 || c != *s)
            return false;
    }
    return true;
}

// ------------------------------------------------------------ attribute layer

bool CTETokenizer::SchneideVoll(char const* data, unsigned& first, unsigned& last, unsigned& elementFirst,
                                unsigned& elementLast)
{
    if (data == nullptr || Leer(first, last) || data[first] == 0)
        return false;
    Trim(data, first, last, ' ', '\t');
    // The bounds in locals: behind references they would be read again after
    // every step.
    unsigned const anfang = first, letztes = last;
    bool zitat = false;
    std::size_t tiefe = 0;
    unsigned i = anfang;
    bool getrennt = false;
    char const* const ende = data + static_cast<std::size_t>(letztes) + 1;
    for (; i <= letztes; ++i) {
        // Most characters are none of the five that matter here; inside a
        // string only its apostrophe and the NUL do.
        i = static_cast<unsigned>(BisHalt(data + i, ende, zitat ? kTrenner.imString : kTrenner.wichtig) - data);
        if (i > letztes)
            break;
        char const c = data[i];
        if (c == 0)
            break;
        if (c == '\'') {
            zitat = !zitat;
        } else if (zitat) {
            continue;
        } else if (c == '(') {
            ++tiefe;
        } else if (c == ')') {
            if (tiefe > 0) {
                --tiefe;
                continue;
            }
            if (i != letztes)
                Melde(Text(CTEMeldung::kNachKlammer));
            getrennt = true;
            break;
        } else if (tiefe == 0 && c == ',') {
            getrennt = true;
            break;
        }
    }
    if (tiefe > 0)
        Melde(Text(CTEMeldung::kZuVieleKlammern) + Text(data));
    // i is the separator, or one past the scanned text; one before it is
    // 0xFFFFFFFF (empty) for an empty element at index 0.
    elementFirst = anfang;
    elementLast = i - 1;
    first = getrennt ? i + 1 : letztes + 1;
    return getrennt;
}

// ---------------------------------------------------------- element converters

bool CTETokenizer::CTEToStr(int aggregation, Text const& name, char const* text, unsigned& start,
                            unsigned& end, Text& out, bool report)
{
    auto melde = [&](Text const& meldung) {
        if (report)
            Melde(meldung);
    };
    unsigned s = start, e = end;
    Trim(text, s, e, ' ', '\t');
    if (text == nullptr || Leer(s, e) || text[s] != '\'') {
        melde(Verbinde(CTEMeldung::kString, name, CTEMeldung::kBeginntNichtHochkomma));
        return false;
    }
    if (aggregation == 0) {
        if (e == s || text[e] != '\'') {
            melde(Verbinde(CTEMeldung::kString, name, CTEMeldung::kEndetNichtHochkomma));
            return false;
        }
        --e;
    }
    ++s;
    // A fault from here on leaves the text empty. The characters gather in a
    // buffer on the stack and go into the text in one piece, a string of their
    // length when its room is short (the reader's texts go on into their
    // values, and a string grown by doubling keeps room it never fills): a
    // call per run or character costs more than the decoding. Only a string
    // longer than the buffer gathers in the text's own string as well.
    if (out.TextTyp() == Text::eByteString)
        (void)*out; // refused, as the text's string would be
    char puffer[256];
    std::size_t n = 0;
    std::string* lang = nullptr;
    // The buffer goes into the text's string when it is full.
    auto leere = [&] {
        if (lang == nullptr) {
            lang = &*out;
            lang->clear();
        }
        lang->append(puffer, n);
        n = 0;
    };
    auto nimm = [&](char const* q, std::size_t k) {
        if (k > sizeof puffer - n) {
            leere();
            if (k > sizeof puffer) {
                lang->append(q, k);
                return;
            }
        }
        std::memcpy(puffer + n, q, k);
        n += k;
    };
    auto einer = [&](char c) __attribute__((always_inline)) {
        if (n == sizeof puffer)
            leere();
        puffer[n++] = c;
    };
    auto schluss = [&] {
        if (lang == nullptr)
            TextZugriff::BelegeGenau(out, puffer, n);
        else
            lang->append(puffer, n);
    };
    auto fehlschlag = [&] {
        out->clear();
        return false;
    };
    unsigned i = s;
    // e >= s - 1 >= 0 here, so i <= e never wraps.
    while (i <= e && text[i] != 0) {
        char const c = text[i];
        if (c == '\'') {
            if (i < e && text[i + 1] == '\'') {
                einer('\'');
                i += 2;
                continue;
            }
            if (aggregation != 0) {
                // The closing apostrophe of an element of a set or list.
                schluss();
                start = i + 1;
                return true;
            }
            melde(Verbinde(CTEMeldung::kString, name,
                           i == e ? CTEMeldung::kIsolierteHochkommata : CTEMeldung::kIsoliertesHochkomma));
            return fehlschlag();
        }
        if (c != '\\') {
            // A run of plain characters goes over at once; the short runs
            // between escapes are copied as they are looked at, while the
            // buffer has room for all that is left.
            char const* const hinter = text + e + 1;
            if (static_cast<std::size_t>(hinter - (text + i)) <= sizeof puffer - n && hinter - (text + i) < 16) {
                char const* q = text + i;
                char* w = puffer + n;
                do
                    *w++ = *q++;
                while (q < hinter && !kStringhalt.ist[static_cast<unsigned char>(*q)]);
                n = static_cast<std::size_t>(w - puffer);
                i = static_cast<unsigned>(q - text);
                continue;
            }
            unsigned j = static_cast<unsigned>(CTETokenizer::BisStringhalt(text + i + 1, hinter) - text);
            nimm(text + i, j - i);
            i = j;
            continue;
        }
        char const art = i < e ? text[i + 1] : 0;
        if (art == 'X') {
            i += 2;
            if (i > e || text[i] != '\\') {
                melde(Text(CTEMeldung::kXOhneBackslash) + name);
                if (i <= e && text[i] != 0)
                    ++i;
                continue;
            }
            ++i;
            int const hoch = i <= e ? CTEFormat::Hexziffer(text[i], true) : -1;
            int const tief = hoch >= 0 && i + 1 <= e ? CTEFormat::Hexziffer(text[i + 1], true) : -1;
            if (hoch < 0 || tief < 0) {
                melde(Text(CTEMeldung::kXZeichen) + name);
                continue;
            }
            i += 2;
            int const code = hoch << 4 | tief;
            if ((code < 0x20 && code != '\t' && code != '\n' && code != '\r') ||
                (code >= 0x7F && code <= 0x9F && code != 0x80)) {
                static constexpr char kKlein[] = "0123456789abcdef";
                char const hex[3] = {kKlein[code >> 4], kKlein[code & 0xF], 0};
                melde(Text(CTEMeldung::kKeinIsoZeichen) + Text(hex) + Text(CTEMeldung::kKeinIsoZeichenEnde) +
                      name);
            }
            einer(static_cast<char>(code));
        } else if (art == 'S') {
            i += 2;
            if (i > e || text[i] != '\\') {
                melde(Text(CTEMeldung::kSOhneBackslash) + name);
                if (i <= e && text[i] != 0)
                    ++i;
                continue;
            }
            ++i;
            auto const zeichen = i <= e ? static_cast<unsigned char>(text[i]) : 0u;
            if (zeichen < 0x20 || zeichen > 0x7E) {
                melde(Text(CTEMeldung::kSZeichen) + name);
                return fehlschlag();
            }
            einer(static_cast<char>(zeichen + 128));
            ++i;
        } else if (art == '\\') {
            einer('\\');
            i += 2;
        } else {
            melde(Text(CTEMeldung::kUnbekannteSequenz) + name);
            return fehlschlag();
        }
    }
    schluss();
    start = aggregation == 0 ? e + 2 : e + 1;
    return true;
}

bool CTETokenizer::Zahlenteil(Text const& name, char const* text, unsigned& start, unsigned end, bool real,
                              unsigned& anfang)
{
    unsigned i = start;
    auto da = [&] { return !Leer(i, end) && text[i] != 0; };
    // The number is converted from the text in place; a "+" in front is one
    // the conversion does not take.
    if (da() && text[i] == '+')
        ++i;
    anfang = i;
    if (da() && text[i] == '-' && i == start)
        ++i;
    bool ziffer = false;
    while (da() && IstZiffer(text[i])) {
        ++i;
        ziffer = true;
    }
    if (!ziffer) {
        Melde(Verbinde(CTEMeldung::kZahl, name, CTEMeldung::kIstFehlerhaft));
        return false;
    }
    if (real) {
        if (!da() || text[i] != '.') {
            Melde(Verbinde(CTEMeldung::kFliesskomma, name, CTEMeldung::kFehltDezimalpunkt));
            return false;
        }
        ++i;
        while (da() && IstZiffer(text[i]))
            ++i;
        if (da() && (text[i] == 'E' || text[i] == 'e')) {
            ++i;
            if (da() && (text[i] == '-' || text[i] == '+'))
                ++i;
            int exponent = 0;
            bool ziffern = false;
            while (da() && IstZiffer(text[i])) {
                exponent = std::min(exponent * 10 + (text[i] - '0'), kHoechsterExponent + 1);
                ++i;
                ziffern = true;
            }
            if (!ziffern) {
                Melde(Verbinde(CTEMeldung::kFliesskomma, name, CTEMeldung::kFehltExponent));
                return false;
            }
            if (exponent > kHoechsterExponent) {
                Melde(Verbinde(CTEMeldung::kExponent, name, CTEMeldung::kExponentZuGross));
                return false;
            }
        }
    }
    start = i;
    return true;
}

bool CTETokenizer::ZahlVoll(Text const& name, char const* text, unsigned& start, unsigned& end, int& wert)
{
    wert = 0;
    unsigned i = start, anfang = 0;
    if (text == nullptr || !Zahlenteil(name, text, i, end, false, anfang))
        return false;
    auto const ergebnis = std::from_chars(text + anfang, text + i, wert);
    if (ergebnis.ec != std::errc() || ergebnis.ptr != text + i) {
        wert = 0;
        Melde(Verbinde(CTEMeldung::kZahl, name, CTEMeldung::kIstFehlerhaft));
        return false;
    }
    start = i;
    return true;
}

namespace {

// The nearest value of the checked decimal text; false when it lies beyond
// the type's range.
template <class T>
bool Reell(char const* anfang, char const* ende, T& wert)
{
    return std::from_chars(anfang, ende, wert).ec == std::errc();
}

} // namespace

bool CTETokenizer::ZahlVoll(Text const& name, char const* text, unsigned& start, unsigned& end,
                               double& wert)
{
    wert = 0;
    unsigned i = start, anfang = 0;
    if (text == nullptr || !Zahlenteil(name, text, i, end, true, anfang))
        return false;
    double d = 0;
    if (!Reell(text + anfang, text + i, d)) {
        Melde(Verbinde(CTEMeldung::kExponent, name, CTEMeldung::kExponentZuGross));
        return false;
    }
    wert = d;
    start = i;
    return true;
}

bool CTETokenizer::ZahlVoll(Text const& name, char const* text, unsigned& start, unsigned& end,
                               float& wert)
{
    wert = 0;
    unsigned i = start, anfang = 0;
    if (text == nullptr || !Zahlenteil(name, text, i, end, true, anfang))
        return false;
    float f = 0;
    if (!Reell(text + anfang, text + i, f)) {
        Melde(Verbinde(CTEMeldung::kExponent, name, CTEMeldung::kExponentZuGross));
        return false;
    }
    wert = f;
    start = i;
    return true;
}

bool CTETokenizer::CTEToBool(Text const& name, char const* text, unsigned& start, unsigned& end, bool& wert)
{
    unsigned i = start;
    auto zeichen = [&]() -> char { return text != nullptr && !Leer(i, end) ? text[i] : 0; };
    if (zeichen() != '.') {
        Melde(Verbinde(CTEMeldung::kBool, name, CTEMeldung::kBeginntNichtPunkt));
        return false;
    }
    ++i;
    char const schluessel = zeichen();
    if (schluessel != 'T' && schluessel != 'F') {
        Melde(Verbinde(CTEMeldung::kBool, name, CTEMeldung::kFalscherSchluessel));
        return false;
    }
    ++i;
    if (zeichen() != '.') {
        Melde(Verbinde(CTEMeldung::kBool, name, CTEMeldung::kEndetNichtPunkt));
        return false;
    }
    wert = schluessel == 'T';
    start = i + 1;
    return true;
}

namespace {

// The day, month and year of a string 'dd.mm.yyyy' as it stands in the
// range (apostrophes included), read without a text: the form nearly every
// file writes. False for any other form.
bool Tagesteile(char const* text, unsigned s, unsigned e, int (&teile)[3])
{
    if (e != s + 11 || text[s] != '\'' || text[e] != '\'' || text[s + 3] != '.' || text[s + 6] != '.')
        return false;
    // The eight digits at their fixed places, each looked at once.
    unsigned z[8];
    constexpr unsigned kStelle[8] = {1, 2, 4, 5, 7, 8, 9, 10};
    for (unsigned k = 0; k < 8; ++k) {
        z[k] = static_cast<unsigned char>(text[s + kStelle[k]]) - unsigned{'0'};
        if (z[k] > 9)
            return false;
    }
    teile[0] = static_cast<int>(z[0] * 10 + z[1]);
    teile[1] = static_cast<int>(z[2] * 10 + z[3]);
    teile[2] = static_cast<int>(((z[4] * 10 + z[5]) * 10 + z[6]) * 10 + z[7]);
    return true;
}

} // namespace

bool CTETokenizer::CTEToDate(Text const& name, char const* text, unsigned& start, unsigned& end, Datum& wert)
{
    {
        unsigned s = start, e = end;
        Trim(text, s, e, ' ', '\t');
        int teile[3];
        if (m_bTagGemerkt && text != nullptr && !Leer(s, e) && e == s + 11 &&
            std::memcmp(text + s, m_Tagestext, sizeof m_Tagestext) == 0) {
            wert = m_LetzterTag;
            start = e + 1;
            return true;
        }
        if (text != nullptr && !Leer(s, e) && Tagesteile(text, s, e, teile)) {
            // Files repeat their dates: the last one made serves again. A
            // date the calendar refuses goes the full way, which reports it.
            bool gemacht = m_bTagGemerkt && std::equal(teile, teile + 3, m_Tagesteile);
            if (!gemacht) {
                try {
                    m_LetzterTag = Datum::Gib(teile[2], teile[1], teile[0]);
                    std::copy(teile, teile + 3, m_Tagesteile);
                    std::memcpy(m_Tagestext, text + s, sizeof m_Tagestext);
                    m_bTagGemerkt = gemacht = true;
                } catch (Ausnahme const&) {
                }
            }
            if (gemacht) {
                wert = m_LetzterTag;
                start = e + 1;
                return true;
            }
        }
    }
    Text datum;
    unsigned i = start;
    if (!CTEToStr(0, name, text, i, end, datum, true)) {
        Melde(Verbinde(CTEMeldung::kDatum, name, CTEMeldung::kIstFehlerhaft));
        return false;
    }
    try {
        Datum const gelesen(datum);
        // The text form gives midnight for a date written without a time of day;
        // the value read back must equal the one written, which has none.
        bool const mitZeit = datum.find(":") != Text::npos;
        wert = mitZeit || gelesen.IstUnbekannt() || gelesen.IstOffen()
            ? gelesen
            : Datum::Gib(gelesen.Jahr(), gelesen.Monat(), gelesen.Tag());
    } catch (Ausnahme const& a) {
        Melde(Verbinde(CTEMeldung::kDatum, name, CTEMeldung::kIstFehlerhaft) + Text(" ") +
              a.GibMeldungstext());
        return false;
    }
    start = i;
    return true;
}

bool CTETokenizer::CTEToBinary(Text const& name, char const* text, unsigned& start, unsigned& end,
                               Text& bytes, bool& leer)
{
    return CTEToBinary(name, text, start, end, *bytes, leer);
}

bool CTETokenizer::CTEToBinary(Text const& name, char const* text, unsigned& start, unsigned& end,
                               std::string& bytes, bool& leer)
{
    bytes.clear();
    leer = false;
    unsigned s = start, e = end;
    Trim(text, s, e, ' ', '\t');
    if (text == nullptr || Leer(s, e) || text[s] != '"') {
        Melde(Verbinde(CTEMeldung::kBinaer, name, CTEMeldung::kBeginntNichtAnfuehrung));
        return false;
    }
    if (e == s || text[e] != '"') {
        Melde(Verbinde(CTEMeldung::kBinaer, name, CTEMeldung::kEndetNichtAnfuehrung));
        return false;
    }
    unsigned const anzahl = e - s - 1;
    if (anzahl == 0) {
        leer = true;
        start = e + 1;
        return true;
    }
    // The message is made only for a text that is no binary value.
    if (char const* const fehler = CTEFormat::DekodiereBytes(text + s + 1, anzahl, bytes)) {
        bytes.clear();
        Melde(Text(CTEMeldung::kBinaerDarstellung) + name + Text(fehler));
        return false;
    }
    start = e + 1;
    return true;
}

} // namespace Verdil
