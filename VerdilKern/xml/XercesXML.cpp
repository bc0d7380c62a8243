#include "xml/XercesXML.h"

#include "Sync.h"
#include "xml/Exception.h"
#include "xml/XercesXMLTexte.h"

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLString.hpp>

#include <atomic>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

XERCES_CPP_NAMESPACE_USE

namespace XercesXML {

namespace {

// Changed only under the system region; read without a lock by every conversion.
std::atomic<int> g_nStarts{0};
std::atomic<int> g_nAusgabekodierung{kLocalCodePage};

// Windows-1252 0x80-0x9F. The five bytes the code page leaves open stand for the
// C1 control of the same value, so that every byte comes back unchanged.
constexpr char16_t kWindows1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t AusWindows1252(unsigned char b)
{
    return b >= 0x80 && b < 0xA0 ? kWindows1252[b - 0x80] : char16_t(b);
}

bool IstHochsurrogat(char16_t c)
{
    return c >= 0xD800 && c < 0xDC00;
}
bool IstTiefsurrogat(char16_t c)
{
    return c >= 0xDC00 && c < 0xE000;
}

void NachWindows1252(XMLCh const* s, XMLSize_t n, std::string& ziel)
{
    // At most one byte per unit: written in place, since names and values are
    // transcoded by the hundred thousand during a load.
    std::size_t const anfang = ziel.size();
    ziel.resize(anfang + n);
    char* aus = ziel.data() + anfang;
    std::size_t k = 0;
    XMLSize_t i = 0;
#if defined(__SSE2__)
    // A text of four to eight units in two overlapping blocks of four, when
    // all are ASCII: names mostly are that short.
    if (n >= 4 && n <= 8) {
        __m128i const a = _mm_loadl_epi64(reinterpret_cast<__m128i const*>(s));
        __m128i const b = _mm_loadl_epi64(reinterpret_cast<__m128i const*>(s + n - 4));
        __m128i const hoch = _mm_and_si128(_mm_unpacklo_epi64(a, b), _mm_set1_epi16(static_cast<short>(0xFF80)));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(hoch, _mm_setzero_si128())) == 0xFFFF) {
            __m128i const bytes = _mm_packus_epi16(_mm_unpacklo_epi64(a, b), _mm_setzero_si128());
            auto const vier = static_cast<std::uint64_t>(_mm_cvtsi128_si64(bytes));
            std::memcpy(aus, &vier, 4);
            std::memcpy(aus + n - 4, reinterpret_cast<char const*>(&vier) + 4, 4);
            return;
        }
    }
#endif
    while (i < n) {
#if defined(__SSE2__)
        // Eight units at a time while they are ASCII; the bytes written never
        // run ahead of the units read.
        // The rest of a longer text, while every unit so far gave one byte, as
        // the last eight units, over some already written.
        bool const rest = n - i < 8 && n >= 8 && k == i;
        if (n - i >= 8 || rest) {
            XMLSize_t const j = rest ? n - 8 : i;
            __m128i const einheiten = _mm_loadu_si128(reinterpret_cast<__m128i const*>(s + j));
            __m128i const hoch = _mm_and_si128(einheiten, _mm_set1_epi16(static_cast<short>(0xFF80)));
            if (_mm_movemask_epi8(_mm_cmpeq_epi16(hoch, _mm_setzero_si128())) == 0xFFFF) {
                // Where the units so far gave one byte each, k is j.
                std::size_t const ziel = rest ? j : k;
                _mm_storel_epi64(reinterpret_cast<__m128i*>(aus + ziel), _mm_packus_epi16(einheiten, einheiten));
                i = j + 8;
                k = ziel + 8;
                continue;
            }
        }
#endif
        XMLSize_t const bis = n - i > 8 ? i + 8 : n;
        for (; i < bis; ++i) {
            char16_t const c = s[i];
            if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
                aus[k++] = static_cast<char>(c);
                continue;
            }
            char b = '?';
            for (int j = 0; j < 32; ++j) {
                if (kWindows1252[j] == c) {
                    b = static_cast<char>(0x80 + j);
                    break;
                }
            }
            // A character beyond the first plane has no byte either: one '?' for the pair.
            if (IstHochsurrogat(c) && i + 1 < n && IstTiefsurrogat(s[i + 1]))
                ++i;
            aus[k++] = b;
        }
    }
    ziel.resize(anfang + k);
}

void NachUtf8(XMLCh const* s, XMLSize_t n, std::string& ziel)
{
    ziel.reserve(ziel.size() + n + n / 8);
    for (XMLSize_t i = 0; i < n; ++i) {
        uint32_t c = s[i];
        if (c < 0x80) {
            // A run of ASCII, the common case, goes in at once.
            XMLSize_t ende = i + 1;
            while (ende < n && s[ende] < 0x80)
                ++ende;
            std::size_t const anfang = ziel.size();
            ziel.resize(anfang + (ende - i));
            char* aus = ziel.data() + anfang;
            for (XMLSize_t j = i; j < ende; ++j)
                *aus++ = static_cast<char>(s[j]);
            i = ende - 1;
            continue;
        }
        if (IstHochsurrogat(char16_t(c))) {
            if (i + 1 >= n || !IstTiefsurrogat(s[i + 1]))
                throw ParsingError(Texte::kTranscodeFailed);
            c = 0x10000 + ((c - 0xD800) << 10) + (uint32_t(s[i + 1]) - 0xDC00);
            ++i;
        } else if (IstTiefsurrogat(char16_t(c))) {
            throw ParsingError(Texte::kTranscodeFailed);
        }
        if (c < 0x800) {
            ziel.push_back(static_cast<char>(0xC0 | (c >> 6)));
        } else if (c < 0x10000) {
            ziel.push_back(static_cast<char>(0xE0 | (c >> 12)));
            ziel.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        } else {
            ziel.push_back(static_cast<char>(0xF0 | (c >> 18)));
            ziel.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            ziel.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        }
        ziel.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Decodes one UTF-8 sequence at text[i]; advances i past it. Overlong forms,
// surrogates, values beyond U+10FFFF and cut sequences give U+FFFD for their
// first byte.
uint32_t LiesUtf8(std::string_view text, size_t& i)
{
    constexpr uint32_t kErsatz = 0xFFFD;
    auto const b0 = static_cast<unsigned char>(text[i++]);
    if (b0 < 0x80)
        return b0;
    int folge;
    uint32_t c;
    uint32_t kleinster;
    if ((b0 & 0xE0) == 0xC0) {
        folge = 1, c = b0 & 0x1F, kleinster = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        folge = 2, c = b0 & 0x0F, kleinster = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        folge = 3, c = b0 & 0x07, kleinster = 0x10000;
    } else {
        return kErsatz;
    }
    size_t j = i;
    for (int k = 0; k < folge; ++k, ++j) {
        if (j >= text.size() || (static_cast<unsigned char>(text[j]) & 0xC0) != 0x80)
            return kErsatz;
        c = (c << 6) | (static_cast<unsigned char>(text[j]) & 0x3F);
    }
    if (c < kleinster || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000))
        return kErsatz;
    i = j;
    return c;
}

} // namespace

Sync::CriticalRegion& systemRegion()
{
    static Sync::CriticalRegion region;
    return region;
}

Sync::CriticalRegion& transcodingRegion()
{
    static Sync::CriticalRegion region;
    return region;
}

void initializeSystem(int outputEncoding)
{
    // Always locked, switch or not: two threads starting at once must not both
    // start Xerces-C, and a start costs more than the lock.
    Sync::RegionLock sperre(&systemRegion());
    int const vorher = g_nStarts.load();
    if (vorher <= 0) {
        try {
            XMLPlatformUtils::Initialize("en_US");
        } catch (XMLException const& e) {
            std::string text = Texte::kInitializationError;
            std::string grund;
            NachUtf8(e.getMessage(), XMLString::stringLen(e.getMessage()), grund);
            throw InitializationFailure(text + grund);
        }
        g_nAusgabekodierung.store(outputEncoding);
        g_nStarts.store(1);
        return;
    }
    if (outputEncoding != g_nAusgabekodierung.load())
        throw InitializationFailure(std::string(Texte::kInitializationError) + Texte::kEncodingFixed);
    g_nStarts.store(vorher + 1);
}

void terminateSystem()
{
    Sync::RegionLock sperre(&systemRegion());
    int const vorher = g_nStarts.load();
    if (vorher <= 0)
        return;
    g_nStarts.store(vorher - 1);
    if (vorher == 1)
        XMLPlatformUtils::Terminate();
}

bool isSystemInitialized()
{
    return g_nStarts.load() > 0;
}

int getOutputEncoding()
{
    if (!isSystemInitialized())
        throw NotInitialized(Texte::kOutputEncodingNotInitialized);
    return g_nAusgabekodierung.load();
}

std::string transcodeFromXMLCh(XMLCh const* text)
{
    if (text == nullptr)
        return {};
    return transcodeFromXMLCh(text, XMLString::stringLen(text));
}

std::string transcodeFromXMLCh(XMLCh const* text, XMLSize_t length)
{
    if (text == nullptr)
        return {};
    std::string ergebnis;
    switch (getOutputEncoding()) {
    case kLocalCodePage:
        NachWindows1252(text, length, ergebnis);
        break;
    case kUtf8:
        NachUtf8(text, length, ergebnis);
        break;
    default:
        break;
    }
    return ergebnis;
}

std::string transcodeToUtf8(XMLCh const* text, XMLSize_t length)
{
    std::string ergebnis;
    if (text != nullptr)
        NachUtf8(text, length, ergebnis);
    return ergebnis;
}

std::u16string transcodeToXMLCh(std::string_view text, int encoding)
{
    std::u16string ergebnis;
    // Neither encoding gives more units than bytes (a pair of units takes four
    // bytes of UTF-8): written in place, then cut to what was written.
    if (encoding == kLocalCodePage) {
        ergebnis.resize(text.size());
        char16_t* aus = ergebnis.data();
        for (char b : text)
            *aus++ = AusWindows1252(static_cast<unsigned char>(b));
    } else if (encoding == kUtf8) {
        ergebnis.resize(text.size());
        char16_t* const anfang = ergebnis.data();
        char16_t* aus = anfang;
        for (size_t i = 0; i < text.size();) {
            uint32_t const c = LiesUtf8(text, i);
            if (c < 0x10000) {
                *aus++ = char16_t(c);
            } else {
                *aus++ = char16_t(0xD800 + ((c - 0x10000) >> 10));
                *aus++ = char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
            }
        }
        ergebnis.resize(static_cast<size_t>(aus - anfang));
    }
    return ergebnis;
}

std::u16string transcodeToXMLCh(std::string_view text)
{
    bool const utf8 = isSystemInitialized() && g_nAusgabekodierung.load() == kUtf8;
    return transcodeToXMLCh(text, utf8 ? kUtf8 : kLocalCodePage);
}

} // namespace XercesXML
