/*
 * Walks an XML document's bytes front to back, checks them strictly and reports start and end tags
 * to an observer; character data goes into the string the observer offers in zeichen. Whatever the
 * code does not handle, such as a document type declaration or a non-ASCII name, ends the walk
 * with false or aufgegeben, like malformed input. Lauf holds the state of one walk, which Gang
 * resumes after pauses, Ausschnitt repeats for single elements and DurchlaufeStueck limits to a
 * piece. Strings reach the observer as views that the next tag may invalidate.
 */
#include "xml/Vorabscanner.h"

#include "xml/DOMNode.h"

#include "platform/RegulaereDatei.h"

#include <sys/mman.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <vector>

namespace XercesXML {

namespace {

constexpr std::string_view kXmlUri = "http://www.w3.org/XML/1998/namespace";
constexpr std::string_view kXmlnsUri = "http://www.w3.org/2000/xmlns/";

enum class Kodierung { utf8, ascii, latin1 };

// Byte classes: a name may start with it, a name may hold it, it stands for
// itself in character data, in an attribute value.
constexpr unsigned char kAnfang = 1;
constexpr unsigned char kName = 2;
constexpr unsigned char kText = 4;
constexpr unsigned char kWert = 8;
// Character data that stands for itself and needs no line-end handling.
constexpr unsigned char kSchlicht = 16;

// Built at compile time and indexed by the unsigned byte. Bytes from 0x80 on keep 0, since their
// meaning depends on the encoding and Fremdzeichen must decide; so do the control characters XML
// 1.0 forbids.
struct Klassen {
    unsigned char k[256] = {};
    constexpr Klassen()
    {
        for (int c = 0x20; c < 0x80; ++c)
            k[c] = kText | kWert;
        k[static_cast<unsigned char>('<')] = 0;
        k[static_cast<unsigned char>('&')] = 0;
        // A ']' may begin the forbidden "]]>" in text, so it leaves the fast path there; in a
        // value it is ordinary.
        k[static_cast<unsigned char>(']')] = kWert;
        // A tab or line end is allowed in text but becomes a blank in an attribute value, hence no
        // kWert.
        k[static_cast<unsigned char>('\t')] = kText;
        k[static_cast<unsigned char>('\n')] = kText;
        k[static_cast<unsigned char>('\r')] = kText;
        for (int c = 0; c < 0x80; ++c)
            if ((k[c] & kText) && c != '\r' && c != ']')
                k[c] |= kSchlicht;
        for (int c = 'a'; c <= 'z'; ++c)
            k[c] |= kAnfang | kName;
        for (int c = 'A'; c <= 'Z'; ++c)
            k[c] |= kAnfang | kName;
        for (int c = '0'; c <= '9'; ++c)
            k[c] |= kName;
        k[static_cast<unsigned char>('_')] |= kAnfang | kName;
        k[static_cast<unsigned char>('-')] |= kName;
        k[static_cast<unsigned char>('.')] |= kName;
    }
};
constexpr Klassen kKlassen;

// char may be signed; without the cast a byte from 0x80 on could index in front of the table.
inline unsigned char Klasse(char c)
{
    return kKlassen.k[static_cast<unsigned char>(c)];
}

inline bool IstLeerraum(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IstZeichen(std::uint32_t z)
{
    if (z < 0x20)
        return z == 0x9 || z == 0xA || z == 0xD;
    return z <= 0xD7FF || (z >= 0xE000 && z <= 0xFFFD) || (z >= 0x10000 && z <= 0x10FFFF);
}

// The caller has checked z. U+20AC takes the three-byte branch: 0xE0 | 2 = E2, 0x80 | 0x02 = 82,
// 0x80 | 0x2C = AC.
void AlsUtf8(std::uint32_t z, std::string& aus)
{
    if (z < 0x80) {
        aus += static_cast<char>(z);
    } else if (z < 0x800) {
        aus += static_cast<char>(0xC0 | (z >> 6));
        aus += static_cast<char>(0x80 | (z & 0x3F));
    } else if (z < 0x10000) {
        aus += static_cast<char>(0xE0 | (z >> 12));
        aus += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
        aus += static_cast<char>(0x80 | (z & 0x3F));
    } else {
        aus += static_cast<char>(0xF0 | (z >> 18));
        aus += static_cast<char>(0x80 | ((z >> 12) & 0x3F));
        aus += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
        aus += static_cast<char>(0x80 | (z & 0x3F));
    }
}

// U+1F600 becomes a surrogate pair: less 0x10000 it is 0xF600, whose upper bits 0x3D give D83D and
// whose lower ten bits 0x200 give DE00.
void AlsUtf16(std::uint32_t z, std::u16string& aus)
{
    if (z < 0x10000) {
        aus += static_cast<char16_t>(z);
    } else {
        z -= 0x10000;
        aus += static_cast<char16_t>(0xD800 | (z >> 10));
        aus += static_cast<char16_t>(0xDC00 | (z & 0x3FF));
    }
}

// Bytes below 0x80 as the same UTF-16 code units.
void Erweitere(char const* s, char const* e, std::u16string& aus)
{
    std::size_t const alt = aus.size();
    aus.resize(alt + static_cast<std::size_t>(e - s));
    char16_t* z = &aus[alt];
#if defined(__SSE2__)
    // Interleaving with zero bytes widens each byte to a 16-bit unit, low byte first as x86 stores
    // it: 0x41 becomes 0x0041.
    for (__m128i const null = _mm_setzero_si128(); e - s >= 16; s += 16, z += 16) {
        __m128i const bytes = _mm_loadu_si128(reinterpret_cast<__m128i const*>(s));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(z), _mm_unpacklo_epi8(bytes, null));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(z + 8), _mm_unpackhi_epi8(bytes, null));
    }
#endif
    while (s < e)
        *z++ = static_cast<char16_t>(static_cast<unsigned char>(*s++));
}

// The first byte from s on that is not of the class, or e; sixteen at a time
// where maske gives which of them are.
#if defined(__SSE2__)
template <class Maske>
char const* HinterKlasse(char const* s, char const* e, unsigned char klasse, Maske maske)
{
    // Fewer than 16 remaining bytes go to the table loop, so no load reads beyond e. maske and
    // klasse must describe the same bytes, or the answer would depend on where a run lies in its
    // block.
    for (; e - s >= 16; s += 16) {
        auto const drin =
            static_cast<unsigned>(_mm_movemask_epi8(maske(_mm_loadu_si128(reinterpret_cast<__m128i const*>(s)))));
        // One bit per byte, set for bytes of the class. drin 0xFFF7 has bit 3 clear, so the
        // complement has 3 trailing zeros and s + 3 is returned.
        if (drin != 0xFFFFu)
            return s + __builtin_ctz(~drin);
    }
    while (s < e && (Klasse(*s) & klasse))
        ++s;
    return s;
}
#endif

// The first byte from s on that is not kSchlicht, or e. Character data is
// most of a document's bytes: sixteen are looked at together.
char const* HinterSchlichten(char const* s, char const* e)
{
#if defined(__SSE2__)
    return HinterKlasse(s, e, kSchlicht, [](__m128i b) {
        // 0x20 to 0x7F are the bytes above 0x1F taken as signed.
        __m128i const druckbar = _mm_cmpgt_epi8(b, _mm_set1_epi8(0x1F));
        __m128i const sonder = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(b, _mm_set1_epi8('<')),
                                                         _mm_cmpeq_epi8(b, _mm_set1_epi8('&'))),
                                            _mm_cmpeq_epi8(b, _mm_set1_epi8(']')));
        __m128i const leer =
            _mm_or_si128(_mm_cmpeq_epi8(b, _mm_set1_epi8('\t')), _mm_cmpeq_epi8(b, _mm_set1_epi8('\n')));
        return _mm_or_si128(_mm_andnot_si128(sonder, druckbar), leer);
    });
#else
    while (s < e && (Klasse(*s) & kSchlicht))
        ++s;
    return s;
#endif
}

// The first byte from s on that may not stand in a name (letters, digits,
// '_', '-', '.'), or e. Every tag has names: sixteen bytes are looked at
// together.
char const* HinterNamen(char const* s, char const* e)
{
#if defined(__SSE2__)
    return HinterKlasse(s, e, kName, [](__m128i b) {
        // x - unten below n, unsigned: the bytes of that range.
        auto imBereich = [](__m128i x, char unten, int n) {
            // SSE2 compares bytes as signed, so both sides are shifted by 128: for 'c' the
            // distance 2 becomes -126, below 26 - 128 = -102; for '{' the distance 26 becomes
            // -102, which is not below.
            __m128i const kippen = _mm_set1_epi8(static_cast<char>(0x80));
            return _mm_cmplt_epi8(_mm_xor_si128(_mm_sub_epi8(x, _mm_set1_epi8(unten)), kippen),
                                  _mm_set1_epi8(static_cast<char>(n - 128)));
        };
        // Setting bit 0x20 folds capitals onto small letters, so one range test finds both.
        __m128i const buchstabe = imBereich(_mm_or_si128(b, _mm_set1_epi8(0x20)), 'a', 26);
        __m128i const ziffer = imBereich(b, '0', 10);
        __m128i const zeichen = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(b, _mm_set1_epi8('_')),
                                                          _mm_cmpeq_epi8(b, _mm_set1_epi8('-'))),
                                             _mm_cmpeq_epi8(b, _mm_set1_epi8('.')));
        return _mm_or_si128(_mm_or_si128(buchstabe, ziffer), zeichen);
    });
#else
    while (s < e && (Klasse(*s) & kName))
        ++s;
    return s;
#endif
}

bool GleichOhneFall(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z')
            x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z')
            y = static_cast<char>(y - 'a' + 'A');
        if (x != y)
            return false;
    }
    return true;
}

using Element = Vorabscanner::Element;
using Attribut = Vorabscanner::Attribut;
using Stand = Vorabscanner::Gang::Stand;

} // namespace

// One walk and its whole state. m_p moves forward through the document and m_e bounds the reads; a
// method that returns false may leave the state half changed, so that walk is not continued, and
// Ausschnitt resets what it needs. The object keeps pointers to the data and to the observer and
// owns neither.
class Vorabscanner::Lauf {
public:
    // abbild: the document is a mapped file, whose pages behind the walk are
    // given back as it goes.
    Lauf(char const* daten, std::size_t laenge, Vorabscanner::Beobachter& beobachter, bool abbild)
        : m_pDokument(daten), m_p(daten), m_e(daten + laenge), m_pBeobachter(&beobachter),
          m_pFrei(abbild ? daten : nullptr)
    {
    }
    bool Los();
    // Reads the XML declaration, for walks of single elements after it.
    bool Bereite() { return m_p != m_e && Kopf(); }
    // One element alone (Vorabscanner::Ausschnitt::Durchlaufe).
    bool Ausschnitt(std::size_t anfang, std::size_t laenge, std::vector<Namensbindung> const& bindungen,
                    Beobachter& beobachter);
    // To the next pause the observer asks for, or to the end.
    Stand Weiter();
    // One piece of a walk (Vorabscanner::DurchlaufeStueck).
    bool Stueck(std::size_t von, std::size_t bis);

private:
    // An open element: the name its end tag must repeat, and the number of bindings that were in
    // force before its start tag, to which Schliesse returns.
    struct Offen {
        std::string_view qname;
        std::size_t bindungen;
    };
    // An attribute as read, before namespaces are resolved. Buffered values are kept as offset and
    // length because m_Puffer may reallocate while later attributes are appended.
    struct Roh {
        std::string_view qname;
        std::size_t doppelpunkt;
        // The value is a view into the document, or lies in the buffer.
        std::string_view quelle;
        std::size_t anfang;
        std::size_t laenge;
        bool imPuffer;
    };

    bool Kopf();
    // From the start of the input to the end of the root's start tag.
    bool Beginne();
    bool Sonstiges(bool& weiter);
    // The observer asked for a pause; the request is taken.
    bool Halt()
    {
        bool const halt = m_pBeobachter->anhalten;
        m_pBeobachter->anhalten = false;
        return halt;
    }
    bool Inhalt();
    bool Starttag();
    bool Endtag();
    bool Kommentar();
    bool Verarbeitung();
    bool CData();
    bool Name(std::string_view& name, std::size_t& doppelpunkt);
    bool Wert(Roh& roh);
    bool Gleichheitszeichen();
    bool Referenz(char const*& s, char const* e, std::string* aus) const;
    // The character a reference stands for.
    bool Referenz(char const*& s, char const* e, std::uint32_t& z) const;
    // One character of the document that is not ASCII, at s; s moves past it.
    bool Fremdzeichen(char const*& s, char const* e, std::string* aus) const;
    bool Fremdzeichen(char const*& s, char const* e, std::u16string& aus) const;
    bool Zeichen(char const* s, char const* e) const;
    bool Zeichendaten(char const* s, char const* e) const;
    // The same checks, the characters appended to aus.
    bool Zeichendaten(char const* s, char const* e, std::u16string& aus) const;
    bool CDataZeichen(char const* s, char const* e, std::u16string& aus) const;
    bool Uri(std::string_view praefix, std::string_view& uri) const;
    void Schliesse(std::size_t bindungen);
    void GibZurueck();

    char const* const m_pDokument;
    char const* m_p;
    char const* m_e;
    Vorabscanner::Beobachter* m_pBeobachter;
    // Where the pages not yet given back start; null when not mapped.
    char const* m_pFrei;
    Kodierung m_Kodierung = Kodierung::utf8;
    std::vector<Offen> m_Offen;
    std::vector<Bindung> m_Bindungen;
    // Counts up and is not reset, so a number names one binding of the walk; Stellensammler
    // compares numbers before it compares whole contexts.
    std::size_t m_nBindungsnummer = 0;
    // The URIs of the bindings, one per binding; a deque keeps them in place.
    std::deque<std::string> m_Uris;
    std::vector<Roh> m_Roh;
    std::string m_Puffer;
    std::vector<Attribut> m_Attribute;
    bool m_bBegonnen = false;
    // angehalten also stands for not yet started; fertig and aufgegeben are final.
    Stand m_Stand = Stand::angehalten;
    // A piece's walk ends at the first markup from this offset on; it holds
    // when that markup starts there, among the root's children.
    std::size_t m_nGrenze = SIZE_MAX;
    bool m_bAngekommen = false;
};

// Needs s before e and a byte of 0x80 or above at s. A null aus checks without copying. In UTF-8
// the lead byte fixes the length and the range of the second byte, which rules out overlong forms
// (E0 80 80), surrogates (ED A0 80) and code points above U+10FFFF (F4 90 80 80). On failure s
// stays where it was.
bool Vorabscanner::Lauf::Fremdzeichen(char const*& s, char const* e, std::string* aus) const
{
    auto const b0 = static_cast<unsigned char>(*s);
    if (m_Kodierung == Kodierung::ascii)
        return false;
    if (m_Kodierung == Kodierung::latin1) {
        if (aus != nullptr)
            AlsUtf8(b0, *aus);
        ++s;
        return true;
    }
    int n = 0;
    unsigned char unten = 0x80, oben = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 1;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 2;
        if (b0 == 0xE0)
            unten = 0xA0;
        else if (b0 == 0xED)
            oben = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 3;
        if (b0 == 0xF0)
            unten = 0x90;
        else if (b0 == 0xF4)
            oben = 0x8F;
    } else {
        return false;
    }
    if (e - s <= n)
        return false;
    auto const b1 = static_cast<unsigned char>(s[1]);
    if (b1 < unten || b1 > oben)
        return false;
    for (int i = 2; i <= n; ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            return false;
    // U+FFFE and U+FFFF are no characters.
    if (n == 2 && b0 == 0xEF && b1 == 0xBF && static_cast<unsigned char>(s[2]) >= 0xBE)
        return false;
    if (aus != nullptr)
        aus->append(s, static_cast<std::size_t>(n) + 1);
    s += n + 1;
    return true;
}

bool Vorabscanner::Lauf::Referenz(char const*& s, char const* e, std::uint32_t& z) const
{
    // s stands after the ampersand.
    char const* semikolon = static_cast<char const*>(std::memchr(s, ';', static_cast<std::size_t>(e - s)));
    if (semikolon == nullptr)
        return false;
    std::string_view const name(s, static_cast<std::size_t>(semikolon - s));
    z = 0;
    if (!name.empty() && name[0] == '#') {
        bool const hex = name.size() > 1 && name[1] == 'x';
        std::string_view const ziffern = name.substr(hex ? 2 : 1);
        // Eight digits at most keep z within 32 bits: FFFFFFFF in hex, 99999999 in decimal. Longer
        // ones are refused even when they just have leading zeros.
        if (ziffern.empty() || ziffern.size() > 8)
            return false;
        for (char c : ziffern) {
            std::uint32_t d;
            if (c >= '0' && c <= '9')
                d = static_cast<std::uint32_t>(c - '0');
            else if (hex && c >= 'a' && c <= 'f')
                d = static_cast<std::uint32_t>(c - 'a' + 10);
            else if (hex && c >= 'A' && c <= 'F')
                d = static_cast<std::uint32_t>(c - 'A' + 10);
            else
                return false;
            z = z * (hex ? 16 : 10) + d;
        }
        if (!IstZeichen(z))
            return false;
    } else if (name == "lt") {
        z = '<';
    } else if (name == "gt") {
        z = '>';
    } else if (name == "amp") {
        z = '&';
    } else if (name == "quot") {
        z = '"';
    } else if (name == "apos") {
        z = '\'';
    } else {
        // Other entity names would need a document type declaration, which the walk does not read.
        return false;
    }
    s = semikolon + 1;
    return true;
}

bool Vorabscanner::Lauf::Referenz(char const*& s, char const* e, std::string* aus) const
{
    std::uint32_t z;
    if (!Referenz(s, e, z))
        return false;
    if (aus != nullptr)
        AlsUtf8(z, *aus);
    return true;
}

// Checks text in which '<' and '&' are ordinary: comments, processing instructions, CDATA sections
// without a collector. The class table gives both 0, so they are let through by name.
bool Vorabscanner::Lauf::Zeichen(char const* s, char const* e) const
{
    while (s < e) {
        unsigned char const k = Klasse(*s);
        if (k & (kText | kWert) || *s == '<' || *s == '&') {
            ++s;
            continue;
        }
        if (static_cast<unsigned char>(*s) < 0x80 || !Fremdzeichen(s, e, nullptr))
            return false;
    }
    return true;
}

// Used when nobody collects text. It accepts and refuses the same input as the collecting
// overload, so an observer's choice does not change where the walk gives up; a change to one has
// to be made in both.
bool Vorabscanner::Lauf::Zeichendaten(char const* s, char const* e) const
{
    while (s < e) {
        s = HinterSchlichten(s, e);
        if (s >= e)
            break;
        if (Klasse(*s) & kText) {
            ++s;
            continue;
        }
        char const c = *s;
        if (c == '&') {
            ++s;
            if (!Referenz(s, e, nullptr))
                return false;
        } else if (c == ']') {
            if (e - s >= 3 && s[1] == ']' && s[2] == '>')
                return false;
            ++s;
        } else if (static_cast<unsigned char>(c) < 0x80 || !Fremdzeichen(s, e, nullptr)) {
            return false;
        }
    }
    return true;
}

// The same check with UTF-16 output. Latin-1 bytes are code points already; for UTF-8 the other
// overload validates first, so the bits can be combined without further tests: C3 A4 gives (3 <<
// 6) | 0x24 = 0xE4.
bool Vorabscanner::Lauf::Fremdzeichen(char const*& s, char const* e, std::u16string& aus) const
{
    if (m_Kodierung == Kodierung::latin1) {
        aus += static_cast<char16_t>(static_cast<unsigned char>(*s));
        ++s;
        return true;
    }
    char const* const anfang = s;
    if (!Fremdzeichen(s, e, nullptr))
        return false;
    // A checked sequence of two to four bytes.
    auto const n = s - anfang;
    auto b = [&](int i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(anfang[i])); };
    std::uint32_t z;
    if (n == 2)
        z = ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    else if (n == 3)
        z = ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    else
        z = ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
    AlsUtf16(z, aus);
    return true;
}

bool Vorabscanner::Lauf::Zeichendaten(char const* s, char const* e, std::u16string& aus) const
{
    while (s < e) {
        char const* const lauf = s;
        s = HinterSchlichten(s, e);
        Erweitere(lauf, s, aus);
        if (s >= e)
            break;
        char const c = *s;
        if (c == '\r') {
            // CR LF and a lone CR are one LF.
            aus += u'\n';
            ++s;
            if (s < e && *s == '\n')
                ++s;
        } else if (c == '&') {
            ++s;
            std::uint32_t z;
            if (!Referenz(s, e, z))
                return false;
            // A character from a reference is appended as it is: &#13; stays a CR and is not
            // turned into LF.
            AlsUtf16(z, aus);
        } else if (c == ']') {
            if (e - s >= 3 && s[1] == ']' && s[2] == '>')
                return false;
            aus += u']';
            ++s;
        } else if (static_cast<unsigned char>(c) < 0x80 || !Fremdzeichen(s, e, aus)) {
            return false;
        }
    }
    return true;
}

// In CDATA '&', '<' and ']' stand for themselves, so neither references nor the end mark are
// looked for; line ends are folded as in other text: CR LF gives one LF.
bool Vorabscanner::Lauf::CDataZeichen(char const* s, char const* e, std::u16string& aus) const
{
    while (s < e) {
        auto const c = static_cast<unsigned char>(*s);
        if (c == '\r') {
            aus += u'\n';
            ++s;
            if (s < e && *s == '\n')
                ++s;
        } else if (c >= 0x20 && c < 0x80) {
            aus += static_cast<char16_t>(c);
            ++s;
        } else if (c == '\t' || c == '\n') {
            aus += static_cast<char16_t>(c);
            ++s;
        } else if (c < 0x80 || !Fremdzeichen(s, e, aus)) {
            return false;
        }
    }
    return true;
}

// The "=" between an attribute's name and value, with the blanks XML allows
// around it.
bool Vorabscanner::Lauf::Gleichheitszeichen()
{
    while (m_p < m_e && IstLeerraum(*m_p))
        ++m_p;
    if (m_p >= m_e || *m_p != '=')
        return false;
    ++m_p;
    while (m_p < m_e && IstLeerraum(*m_p))
        ++m_p;
    return true;
}

// Reads a name of ASCII characters with at most one colon, whose offset goes to doppelpunkt:
// "gml:id" gives 3. Each part must begin with a letter or '_'. A name at the very end of the input
// fails too, since some delimiter has to follow.
bool Vorabscanner::Lauf::Name(std::string_view& name, std::size_t& doppelpunkt)
{
    char const* const anfang = m_p;
    doppelpunkt = std::string_view::npos;
    if (m_p >= m_e || !(Klasse(*m_p) & kAnfang))
        return false;
    ++m_p;
    for (;;) {
        m_p = HinterNamen(m_p, m_e);
        if (m_p >= m_e || *m_p != ':' || doppelpunkt != std::string_view::npos)
            break;
        doppelpunkt = static_cast<std::size_t>(m_p - anfang);
        ++m_p;
        if (m_p >= m_e || !(Klasse(*m_p) & kAnfang))
            return false;
    }
    // A second colon or a non-ASCII byte would continue the name; returning the part before it
    // would report a wrong name.
    if (m_p >= m_e || *m_p == ':' || static_cast<unsigned char>(*m_p) >= 0x80)
        return false;
    name = std::string_view(anfang, static_cast<std::size_t>(m_p - anfang));
    return true;
}

// A value of plain bytes becomes a view into the document. At the first other byte the part read
// so far is copied to m_Puffer and the rest is decoded behind it, as UTF-8 whatever the document's
// encoding. A literal '<' is refused, as XML demands.
bool Vorabscanner::Lauf::Wert(Roh& roh)
{
    if (m_p >= m_e || (*m_p != '"' && *m_p != '\''))
        return false;
    char const quote = *m_p++;
    char const* const ende = static_cast<char const*>(std::memchr(m_p, quote, static_cast<std::size_t>(m_e - m_p)));
    if (ende == nullptr)
        return false;
    char const* s = m_p;
    while (s < ende && (Klasse(*s) & kWert))
        ++s;
    if (s == ende) {
        roh.quelle = std::string_view(m_p, static_cast<std::size_t>(ende - m_p));
        roh.imPuffer = false;
        m_p = ende + 1;
        return true;
    }
    roh.imPuffer = true;
    roh.anfang = m_Puffer.size();
    m_Puffer.append(m_p, static_cast<std::size_t>(s - m_p));
    while (s < ende) {
        char const c = *s;
        if (Klasse(c) & kWert) {
            m_Puffer += c;
            ++s;
        } else if (c == '&') {
            // A referenced line end or tab is kept, unlike a literal one: &#10; appends LF, a
            // typed LF a blank.
            ++s;
            if (!Referenz(s, ende, &m_Puffer))
                return false;
        } else if (c == '\r') {
            // A line end counts once, and white space becomes a blank.
            m_Puffer += ' ';
            ++s;
            if (s < ende && *s == '\n')
                ++s;
        } else if (c == '\n' || c == '\t') {
            m_Puffer += ' ';
            ++s;
        } else if (static_cast<unsigned char>(c) < 0x80 || !Fremdzeichen(s, ende, &m_Puffer)) {
            return false;
        }
    }
    roh.laenge = m_Puffer.size() - roh.anfang;
    m_p = ende + 1;
    return true;
}

// Searches from the innermost binding outwards, so a redeclared prefix hides the outer one. The
// empty prefix without a binding, or bound to the empty URI, means no namespace and succeeds; an
// unknown prefix fails.
bool Vorabscanner::Lauf::Uri(std::string_view praefix, std::string_view& uri) const
{
    for (auto b = m_Bindungen.rbegin(); b != m_Bindungen.rend(); ++b) {
        if (b->praefix == praefix) {
            uri = b->uri;
            return praefix.empty() || !uri.empty();
        }
    }
    if (praefix.empty()) {
        uri = std::string_view();
        return true;
    }
    if (praefix == "xml") {
        uri = kXmlUri;
        return true;
    }
    return false;
}

// m_Bindungen and m_Uris end with matching entries, so they are popped in step. Bindings given by
// the caller of Ausschnitt have no entry in m_Uris; they lie below the target size and are not
// reached.
void Vorabscanner::Lauf::Schliesse(std::size_t bindungen)
{
    while (m_Bindungen.size() > bindungen) {
        m_Bindungen.pop_back();
        m_Uris.pop_back();
    }
}

// Works in two passes. First all attributes are read raw, because a namespace declaration may
// stand behind the names that use it, and because m_Puffer must stop growing before views into it
// are taken. Then the declarations become bindings, the names are resolved and the element is
// reported.
bool Vorabscanner::Lauf::Starttag()
{
    // m_p stands after '<'.
    char const* const tag = m_p - 1;
    std::string_view qname;
    std::size_t doppelpunkt;
    if (!Name(qname, doppelpunkt))
        return false;
    m_Roh.clear();
    m_Puffer.clear();
    bool leer = false;
    for (;;) {
        bool raum = false;
        while (m_p < m_e && IstLeerraum(*m_p)) {
            ++m_p;
            raum = true;
        }
        if (m_p >= m_e)
            return false;
        if (*m_p == '>') {
            ++m_p;
            break;
        }
        if (*m_p == '/') {
            if (m_e - m_p < 2 || m_p[1] != '>')
                return false;
            m_p += 2;
            leer = true;
            break;
        }
        if (!raum)
            return false;
        Roh roh{};
        if (!Name(roh.qname, roh.doppelpunkt))
            return false;
        if (!Gleichheitszeichen())
            return false;
        if (!Wert(roh))
            return false;
        m_Roh.push_back(roh);
    }

    // The number of inherited bindings, taken before the tag's own are added: observers get it as
    // geerbt, and Schliesse returns to it.
    std::size_t const bindungen = m_Bindungen.size();
    auto wert = [&](Roh const& r) {
        return r.imPuffer ? std::string_view(m_Puffer).substr(r.anfang, r.laenge) : r.quelle;
    };
    for (std::size_t i = 0; i < m_Roh.size(); ++i) {
        Roh const& r = m_Roh[i];
        for (std::size_t j = 0; j < i; ++j)
            if (m_Roh[j].qname == r.qname)
                return false;
        // For "xmlns:gml" the colon is at 5 and the prefix starts at 6; plain "xmlns" sets the
        // default namespace, the empty prefix.
        std::string_view praefix;
        if (r.qname == "xmlns")
            praefix = std::string_view();
        else if (r.doppelpunkt == 5 && r.qname.substr(0, 5) == "xmlns")
            praefix = r.qname.substr(6);
        else
            continue;
        std::string_view const uri = wert(r);
        // The reserved prefixes and their URIs may not be declared at all here; even the
        // declaration of "xml" that the standard permits ends the walk.
        if (praefix == "xml" || praefix == "xmlns" || uri == kXmlUri || uri == kXmlnsUri)
            return false;
        // Namespaces in XML 1.0 allows an empty URI just for the default namespace, which it
        // switches off.
        if (!praefix.empty() && uri.empty())
            return false;
        // The URI is copied because it may lie in m_Puffer, which the next start tag empties; the
        // prefix is a view into the document.
        m_Uris.emplace_back(uri);
        m_Bindungen.push_back(Bindung{praefix, m_Uris.back(), ++m_nBindungsnummer});
    }

    // Deeper than the toolkit's parsers go, the load must fail as they make
    // it fail, before anything is made.
    if (m_Offen.size() + 1 > static_cast<std::size_t>(kMaxNodeDepth))
        return false;
    Element element{};
    element.ebene = static_cast<int>(m_Offen.size());
    element.anfang = static_cast<std::size_t>(tag - m_pDokument);
    element.qname = qname;
    std::string_view praefix;
    if (doppelpunkt != std::string_view::npos) {
        praefix = qname.substr(0, doppelpunkt);
        element.lokal = qname.substr(doppelpunkt + 1);
        if (praefix == "xmlns" || praefix == "xml")
            return false;
    } else {
        element.lokal = qname;
    }
    if (!Uri(praefix, element.uri))
        return false;

    m_Attribute.clear();
    for (Roh const& r : m_Roh) {
        if (r.qname == "xmlns" || (r.doppelpunkt == 5 && r.qname.substr(0, 5) == "xmlns"))
            continue;
        Attribut a{};
        a.qname = r.qname;
        a.wert = wert(r);
        if (r.doppelpunkt != std::string_view::npos) {
            a.lokal = r.qname.substr(r.doppelpunkt + 1);
            if (!Uri(r.qname.substr(0, r.doppelpunkt), a.uri))
                return false;
            // Two prefixes of one namespace name one attribute twice.
            for (Attribut const& b : m_Attribute)
                if (!b.uri.empty() && b.uri == a.uri && b.lokal == a.lokal)
                    return false;
        } else {
            // Without a prefix uri stays empty: the default namespace does not apply to
            // attributes.
            a.lokal = r.qname;
        }
        m_Attribute.push_back(a);
    }
    element.attribute = m_Attribute.data();
    element.anzahl = m_Attribute.size();
    element.bindungen = m_Bindungen.data();
    element.geerbt = bindungen;
    // Set before both callbacks, since an empty element reports its end from the same tag and both
    // then see the same offset.
    m_pBeobachter->hinter = static_cast<std::size_t>(m_p - m_pDokument);
    if (!m_pBeobachter->Anfang(element))
        return false;
    // An empty element does not enter m_Offen; its bindings are closed after Ende, so the views
    // handed to Anfang still hold there.
    if (leer) {
        m_pBeobachter->Ende(element.ebene);
        Schliesse(bindungen);
    } else {
        m_Offen.push_back(Offen{qname, bindungen});
    }
    return true;
}

bool Vorabscanner::Lauf::Endtag()
{
    // m_p stands after "</". Only the open element's name may follow, and
    // nothing that would make it a longer name.
    if (m_Offen.empty())
        return false;
    std::string_view const qname = m_Offen.back().qname;
    std::size_t const n = qname.size();
    // Comparing bytes means that prefixes must be equal as written, even where two name the same
    // namespace. The size test leaves at least one byte to look at behind the name.
    if (static_cast<std::size_t>(m_e - m_p) <= n || std::memcmp(m_p, qname.data(), n) != 0 ||
        (Klasse(m_p[n]) & kName) || m_p[n] == ':')
        return false;
    m_p += n;
    while (m_p < m_e && IstLeerraum(*m_p))
        ++m_p;
    if (m_p >= m_e || *m_p != '>')
        return false;
    ++m_p;
    std::size_t const bindungen = m_Offen.back().bindungen;
    // Popped before the callback, so Ende receives the level that Anfang got for the same element:
    // 0 for the root.
    m_Offen.pop_back();
    m_pBeobachter->hinter = static_cast<std::size_t>(m_p - m_pDokument);
    m_pBeobachter->Ende(static_cast<int>(m_Offen.size()));
    Schliesse(bindungen);
    return true;
}

bool Vorabscanner::Lauf::Kommentar()
{
    // m_p stands after "<!--"; "--" may only end it.
    char const* const ende = static_cast<char const*>(memmem(m_p, static_cast<std::size_t>(m_e - m_p), "--", 2));
    // The first "--" has to be followed by '>', so "a -- b" and a comment that closes with a third
    // hyphen are refused.
    if (ende == nullptr || m_e - ende < 3 || ende[2] != '>' || !Zeichen(m_p, ende))
        return false;
    m_p = ende + 3;
    return true;
}

bool Vorabscanner::Lauf::Verarbeitung()
{
    // m_p stands after "<?".
    std::string_view ziel;
    std::size_t doppelpunkt;
    // The target "xml" in any case is reserved: a declaration that follows white space or stands
    // inside the document ends up here and is refused.
    if (!Name(ziel, doppelpunkt) || doppelpunkt != std::string_view::npos || GleichOhneFall(ziel, "xml"))
        return false;
    if (m_e - m_p >= 2 && m_p[0] == '?' && m_p[1] == '>') {
        m_p += 2;
        return true;
    }
    if (m_p >= m_e || !IstLeerraum(*m_p))
        return false;
    char const* const ende = static_cast<char const*>(memmem(m_p, static_cast<std::size_t>(m_e - m_p), "?>", 2));
    if (ende == nullptr || !Zeichen(m_p, ende))
        return false;
    m_p = ende + 2;
    return true;
}

bool Vorabscanner::Lauf::CData()
{
    // m_p stands after "<![CDATA[".
    char const* const ende = static_cast<char const*>(memmem(m_p, static_cast<std::size_t>(m_e - m_p), "]]>", 3));
    if (ende == nullptr)
        return false;
    // With a collector the section's characters join the text around it in the same string, so an
    // observer sees one run.
    if (m_pBeobachter->zeichen != nullptr ? !CDataZeichen(m_p, ende, *m_pBeobachter->zeichen) : !Zeichen(m_p, ende))
        return false;
    m_p = ende + 3;
    return true;
}

bool Vorabscanner::Lauf::Kopf()
{
    std::size_t const rest = static_cast<std::size_t>(m_e - m_p);
    bool bom = false;
    if (rest >= 3 && static_cast<unsigned char>(m_p[0]) == 0xEF && static_cast<unsigned char>(m_p[1]) == 0xBB &&
        static_cast<unsigned char>(m_p[2]) == 0xBF) {
        m_p += 3;
        bom = true;
    }
    // The white space test tells the declaration from a processing instruction such as
    // xml-stylesheet, which Sonstiges reads later. Without a declaration the encoding stays UTF-8.
    if (m_e - m_p < 6 || std::memcmp(m_p, "<?xml", 5) != 0 || !IstLeerraum(m_p[5]))
        return true;
    // The parser takes the encoding from a declaration only after a blank; after
    // other white space it reads on in UTF-8.
    if (m_p[5] != ' ')
        return false;
    m_p += 5;
    // Pseudo-attributes in their fixed order: version (required), encoding,
    // standalone.
    int stufe = 0;
    for (;;) {
        bool raum = false;
        while (m_p < m_e && IstLeerraum(*m_p)) {
            ++m_p;
            raum = true;
        }
        if (m_e - m_p >= 2 && m_p[0] == '?' && m_p[1] == '>') {
            m_p += 2;
            return stufe > 0;
        }
        if (!raum)
            return false;
        std::string_view name;
        std::size_t doppelpunkt;
        if (!Name(name, doppelpunkt) || doppelpunkt != std::string_view::npos)
            return false;
        if (!Gleichheitszeichen())
            return false;
        if (m_p >= m_e || (*m_p != '"' && *m_p != '\''))
            return false;
        char const quote = *m_p++;
        char const* const ende = static_cast<char const*>(std::memchr(m_p, quote, static_cast<std::size_t>(m_e - m_p)));
        if (ende == nullptr)
            return false;
        std::string_view const wert(m_p, static_cast<std::size_t>(ende - m_p));
        m_p = ende + 1;
        if (name == "version" && stufe == 0) {
            if (wert != "1.0")
                return false;
            stufe = 1;
        } else if (name == "encoding" && stufe == 1) {
            // Other encodings are refused, and a byte order mark allows UTF-8 alone, because it
            // says that the bytes behind it are UTF-8.
            if (GleichOhneFall(wert, "UTF-8"))
                m_Kodierung = Kodierung::utf8;
            else if (GleichOhneFall(wert, "US-ASCII") && !bom)
                m_Kodierung = Kodierung::ascii;
            else if (GleichOhneFall(wert, "ISO-8859-1") && !bom)
                m_Kodierung = Kodierung::latin1;
            else
                return false;
            stufe = 2;
        } else if (name == "standalone" && (stufe == 1 || stufe == 2)) {
            if (wert != "yes" && wert != "no")
                return false;
            stufe = 3;
        } else {
            return false;
        }
    }
}

// Reads one comment or processing instruction and sets weiter when another call may find more.
// True with weiter false means that something else or the end was reached; the caller decides
// whether that is allowed there.
bool Vorabscanner::Lauf::Sonstiges(bool& weiter)
{
    // Between the markup outside the root: white space, comments, processing
    // instructions.
    weiter = false;
    while (m_p < m_e && IstLeerraum(*m_p))
        ++m_p;
    if (m_p >= m_e)
        return true;
    if (*m_p != '<')
        return false;
    if (m_e - m_p >= 4 && std::memcmp(m_p, "<!--", 4) == 0) {
        m_p += 4;
        weiter = true;
        return Kommentar();
    }
    if (m_e - m_p >= 2 && m_p[1] == '?') {
        m_p += 2;
        weiter = true;
        return Verarbeitung();
    }
    return true;
}

void Vorabscanner::Lauf::GibZurueck()
{
    // A mapped document would otherwise stay resident as a whole until the walk
    // ends. Pages given back are read again from the file should a view still
    // reach them. A few megabytes behind keep the current member resident and
    // cost one call per megabyte or so.
    constexpr std::size_t kSchub = std::size_t(2) << 20;
    // Counting from a mapping's start, the first call is made at about 4 MiB and drops the first
    // 2; the next follows near 6 MiB. A null m_pFrei, for memory that is not mapped, turns this
    // off.
    if (m_pFrei == nullptr || static_cast<std::size_t>(m_p - m_pFrei) < 2 * kSchub)
        return;
    auto const seite = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    auto const bis = (reinterpret_cast<std::uintptr_t>(m_p) - kSchub) & ~(seite - 1);
    auto const von = reinterpret_cast<std::uintptr_t>(m_pFrei) & ~(seite - 1);
    if (bis > von)
        madvise(reinterpret_cast<void*>(von), bis - von, MADV_DONTNEED);
    m_pFrei = reinterpret_cast<char const*>(bis);
}

bool Vorabscanner::Lauf::Inhalt()
{
    // m_p stands after the root's start tag; returns after its end tag.
    while (!m_Offen.empty()) {
        GibZurueck();
        char const* const lt = static_cast<char const*>(std::memchr(m_p, '<', static_cast<std::size_t>(m_e - m_p)));
        if (lt == nullptr)
            return false;
        if (m_pBeobachter->zeichen != nullptr ? !Zeichendaten(m_p, lt, *m_pBeobachter->zeichen) : !Zeichendaten(m_p, lt))
            return false;
        // The text before the limit still belongs to this piece and has been handed over above.
        // The walk stops with false on purpose: Stueck looks at m_bAngekommen, which asks that the
        // markup starts exactly at the limit with just the root open.
        if (static_cast<std::size_t>(lt - m_pDokument) >= m_nGrenze) {
            m_bAngekommen = static_cast<std::size_t>(lt - m_pDokument) == m_nGrenze && m_Offen.size() == 1;
            m_p = lt;
            return false;
        }
        m_p = lt + 1;
        if (m_p >= m_e)
            return false;
        char const c = *m_p;
        if (c == '/') {
            ++m_p;
            if (!Endtag())
                return false;
        } else if (c == '!') {
            if (m_e - m_p >= 3 && m_p[1] == '-' && m_p[2] == '-') {
                m_p += 3;
                if (!Kommentar())
                    return false;
            } else if (m_e - m_p >= 8 && std::memcmp(m_p, "![CDATA[", 8) == 0) {
                m_p += 8;
                if (!CData())
                    return false;
            } else {
                return false;
            }
        } else if (c == '?') {
            ++m_p;
            if (!Verarbeitung())
                return false;
        } else if (!Starttag()) {
            return false;
        }
        if (Halt())
            return true;
    }
    return true;
}

bool Vorabscanner::Lauf::Beginne()
{
    if (m_p == m_e || !Kopf())
        return false;
    bool weiter = true;
    while (weiter)
        if (!Sonstiges(weiter))
            return false;
    // The test of m_p[1] lets just a start tag through; a document type declaration or an end tag
    // in front of the root gives up here.
    if (m_e - m_p < 2 || *m_p != '<' || !(Klasse(m_p[1]) & kAnfang))
        return false;
    ++m_p;
    return Starttag();
}

// Resumable: the first call reads the prolog and the root's start tag, later ones continue in
// Inhalt. Once fertig or aufgegeben, the answer is repeated without touching the data.
Stand Vorabscanner::Lauf::Weiter()
{
    if (m_Stand != Stand::angehalten)
        return m_Stand;
    if (!m_bBegonnen) {
        m_bBegonnen = true;
        if (!Beginne())
            return m_Stand = Stand::aufgegeben;
        // If the root is an empty element and the observer paused, m_Offen is already empty: the
        // next call passes through Inhalt at once and reads the rest.
        if (Halt())
            return Stand::angehalten;
    }
    if (!Inhalt())
        return m_Stand = Stand::aufgegeben;
    // Paused inside the root.
    if (!m_Offen.empty())
        return Stand::angehalten;
    bool weiter = true;
    while (weiter)
        if (!Sonstiges(weiter))
            return m_Stand = Stand::aufgegeben;
    // Anything left behind the root that is not white space, a comment or an instruction makes the
    // document fail.
    return m_Stand = m_p == m_e ? Stand::fertig : Stand::aufgegeben;
}

bool Vorabscanner::Lauf::Los()
{
    Stand stand;
    do
        stand = Weiter();
    while (stand == Stand::angehalten);
    return stand == Stand::fertig;
}

// A cut offset is just a guess from the bytes; it is confirmed when the piece that ends there
// arrives with only the root open. So a set of pieces equals the whole walk if each returns true
// and each begins where the one before it ends.
bool Vorabscanner::Lauf::Stueck(std::size_t von, std::size_t bis)
{
    std::size_t const laenge = static_cast<std::size_t>(m_e - m_pDokument);
    if (von != 0) {
        // The declaration and the root's start tag go unreported: the piece
        // starts among the root's children, as the walk from the start meets them.
        struct Keiner : Beobachter {
            bool Anfang(Element const&) override { return true; }
        } keiner;
        Beobachter* const beobachter = m_pBeobachter;
        m_pBeobachter = &keiner;
        // Reading the root's start tag again gives this piece the root's bindings and its entry in
        // m_Offen; the silent observer keeps the root from being reported once per piece.
        bool const wurzel = Beginne() && m_Offen.size() == 1;
        m_pBeobachter = beobachter;
        if (!wurzel || von < static_cast<std::size_t>(m_p - m_pDokument) || laenge - von < 2)
            return false;
        m_p = m_pDokument + von;
        if (m_pFrei != nullptr)
            m_pFrei = m_p;
        if (*m_p != '<' || !(Klasse(m_p[1]) & kAnfang))
            return false;
        ++m_p;
        if (!Starttag())
            return false;
        m_bBegonnen = true;
    }
    // The last piece has no limit: it must close the root and reach the document's end.
    if (bis >= laenge)
        return Los();
    m_nGrenze = bis;
    // aufgegeben is the expected outcome here, since Inhalt returns false at the limit. Weiter is
    // called once, so an observer that asks for a pause makes the piece fail.
    return Weiter() == Stand::aufgegeben && m_bAngekommen;
}

bool Vorabscanner::Lauf::Ausschnitt(std::size_t anfang, std::size_t laenge,
                                    std::vector<Namensbindung> const& bindungen, Beobachter& beobachter)
{
    // Written as a subtraction after the first test, so that anfang + laenge cannot overflow.
    if (anfang > static_cast<std::size_t>(m_e - m_pDokument) ||
        laenge > static_cast<std::size_t>(m_e - m_pDokument) - anfang)
        return false;
    char const* const ende = m_e;
    m_p = m_pDokument + anfang;
    // Moving the end to the element's end keeps each search inside it; it is put back below for
    // the next call, whose bounds check uses m_e.
    m_e = m_p + laenge;
    m_pBeobachter = &beobachter;
    m_Offen.clear();
    m_Bindungen.clear();
    m_Uris.clear();
    // The bindings above the element are the caller's: the element's own end
    // tags never close them.
    for (Namensbindung const& b : bindungen)
        m_Bindungen.push_back(Bindung{b.praefix, b.uri, 0});
    beobachter.anhalten = false;
    bool ganz = m_e - m_p >= 2 && *m_p == '<' && (Klasse(m_p[1]) & kAnfang);
    if (ganz) {
        ++m_p;
        ganz = Starttag();
    }
    // An empty element is complete already; a request made in its callbacks must not leak into the
    // next walk with this observer.
    Halt();
    if (ganz && !m_Offen.empty())
        ganz = Inhalt();
    Halt();
    // Exactly one element: nothing may be open and no byte may follow it. A pause before the
    // element's end leaves it open and gives false.
    ganz = ganz && m_Offen.empty() && m_p == m_e;
    m_e = ende;
    return ganz;
}

Vorabscanner::Vorabscanner(char const* daten, std::size_t laenge) : m_pDaten(daten), m_nLaenge(laenge) {}

// Returns a scanner in each case; where the file cannot be opened or mapped, is empty or is a gzip
// stream, m_pDaten stays null and every walk gives up at once.
std::unique_ptr<Vorabscanner> Vorabscanner::AusDatei(std::string const& pfad)
{
    std::unique_ptr<Vorabscanner> scanner(new Vorabscanner());
    std::uint64_t groesse = 0;
    int const fd = Verdil::Plattform::OeffneRegulaereDatei(pfad.c_str(), &groesse);
    if (fd < 0)
        return scanner;
    if (groesse != 0 && groesse <= SIZE_MAX) {
        void* abbild = mmap(nullptr, static_cast<std::size_t>(groesse), PROT_READ, MAP_PRIVATE, fd, 0);
        if (abbild != MAP_FAILED) {
            madvise(abbild, static_cast<std::size_t>(groesse), MADV_SEQUENTIAL);
            // Noted before the gzip test, so the destructor unmaps the file even when it is not
            // walked.
            scanner->m_pAbbild = abbild;
            scanner->m_nLaenge = static_cast<std::size_t>(groesse);
            auto const* b = static_cast<unsigned char const*>(abbild);
            // A gzip stream is the toolkit's to read.
            if (!(scanner->m_nLaenge >= 2 && b[0] == 0x1F && b[1] == 0x8B))
                scanner->m_pDaten = static_cast<char const*>(abbild);
        }
    }
    close(fd);
    return scanner;
}

std::unique_ptr<Vorabscanner> Vorabscanner::AusText(std::string text)
{
    std::unique_ptr<Vorabscanner> scanner(new Vorabscanner());
    scanner->m_strText = std::move(text);
    // data() is taken after the move: short strings live inside the string object, so the pointer
    // has to refer to the member.
    scanner->m_pDaten = scanner->m_strText.data();
    scanner->m_nLaenge = scanner->m_strText.size();
    return scanner;
}

Vorabscanner::~Vorabscanner()
{
    if (m_pAbbild != nullptr)
        munmap(m_pAbbild, m_nLaenge);
}

Vorabscanner::Gang::Gang(Vorabscanner const& scanner, Beobachter& beobachter)
{
    if (scanner.m_pDaten != nullptr)
        m_pLauf = std::make_unique<Lauf>(scanner.m_pDaten, scanner.m_nLaenge, beobachter, scanner.m_pAbbild != nullptr);
}

Vorabscanner::Gang::~Gang() = default;

Vorabscanner::Gang::Stand Vorabscanner::Gang::Weiter()
{
    return m_pLauf != nullptr ? m_pLauf->Weiter() : Stand::aufgegeben;
}

Vorabscanner::Ausschnitt::Ausschnitt(Vorabscanner const& scanner)
{
    // A walk of its own over the whole document; only its declaration is read
    // here, for the encoding.
    struct Keiner : Beobachter {
        bool Anfang(Element const&) override { return true; }
    };
    static Keiner keiner;
    if (scanner.m_pDaten != nullptr) {
        // The static observer is not called, because Kopf reports nothing; Lauf::Ausschnitt sets
        // the real one. false for the mapping switches page release off: elements may be asked for
        // in any order, and GibZurueck counts on m_p moving forward.
        m_pLauf = std::make_unique<Lauf>(scanner.m_pDaten, scanner.m_nLaenge, keiner, false);
        m_bBereit = m_pLauf->Bereite();
    }
}

Vorabscanner::Ausschnitt::~Ausschnitt() = default;

bool Vorabscanner::Ausschnitt::Durchlaufe(std::size_t anfang, std::size_t laenge,
                                          std::vector<Namensbindung> const& bindungen, Beobachter& beobachter)
{
    return m_bBereit && m_pLauf->Ausschnitt(anfang, laenge, bindungen, beobachter);
}

// Each call builds its own Lauf and changes no member of the scanner, so pieces can be walked
// independently of each other, each with its own observer.
bool Vorabscanner::DurchlaufeStueck(std::size_t von, std::size_t bis, Beobachter& beobachter) const
{
    if (m_pDaten == nullptr || von >= bis)
        return false;
    Lauf lauf(m_pDaten, m_nLaenge, beobachter, m_pAbbild != nullptr);
    return lauf.Stueck(von, bis);
}

// Guesses up to teile - 1 cut offsets, ascending, each at the '<' of a tag with the local name.
// With 1000 bytes and 4 parts the searches start at 250, 500 and 750. The bytes are not parsed, so
// a hit may lie in a comment or a nested element; DurchlaufeStueck finds that out.
std::vector<std::size_t> Vorabscanner::Schnittstellen(std::string_view lokal, std::size_t teile) const
{
    std::vector<std::size_t> stellen;
    if (m_pDaten == nullptr || lokal.empty() || teile < 2)
        return stellen;
    std::size_t ab = 0;
    for (std::size_t i = 1; i < teile; ++i) {
        // ab lies behind the last hit, so a hit far beyond its own share does not come up twice.
        std::size_t von = std::max(ab, m_nLaenge / teile * i);
        // The next "<name" or "<prefix:name" that a blank, '>' or '/' ends.
        for (;;) {
            void const* const fund = von < m_nLaenge ? memmem(m_pDaten + von, m_nLaenge - von, lokal.data(), lokal.size())
                                                     : nullptr;
            if (fund == nullptr)
                return stellen;
            std::size_t const name = static_cast<std::size_t>(static_cast<char const*>(fund) - m_pDaten);
            std::size_t const hinter = name + lokal.size();
            von = name + 1;
            if (hinter >= m_nLaenge)
                return stellen;
            char const c = m_pDaten[hinter];
            if (!IstLeerraum(c) && c != '>' && c != '/')
                continue;
            std::size_t anfang = name;
            // Steps back over a prefix: for "gml:member" the hit is at "member" and anfang ends at
            // the 'g'. An empty prefix is rejected.
            if (anfang > 0 && m_pDaten[anfang - 1] == ':') {
                --anfang;
                while (anfang > 0 && (Klasse(m_pDaten[anfang - 1]) & kName))
                    --anfang;
                if (anfang + 1 == name)
                    continue;
            }
            // The '<' must stand directly in front, which rejects end tags, attribute names and
            // longer names that merely end in lokal.
            if (anfang == 0 || m_pDaten[anfang - 1] != '<')
                continue;
            stellen.push_back(anfang - 1);
            ab = hinter;
            break;
        }
    }
    return stellen;
}

void Vorabscanner::GibZurueck(std::size_t von, std::size_t bis) const
{
    if (m_pAbbild == nullptr || bis > m_nLaenge || von >= bis)
        return;
    auto const seite = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    auto const basis = reinterpret_cast<std::uintptr_t>(m_pAbbild);
    // Rounded inwards, so pages shared with a neighbouring range stay. With 4096-byte pages, 100
    // to 10000 is narrowed to 4096 to 8192.
    std::uintptr_t const a = (basis + von + seite - 1) & ~(seite - 1);
    std::uintptr_t const b = (basis + bis) & ~(seite - 1);
    if (b > a)
        madvise(reinterpret_cast<void*>(a), b - a, MADV_DONTNEED);
}

// True when the whole document was accepted; pauses the observer asks for are passed over.
// Callbacks made before a failure are not taken back, so the observer must then discard what it
// collected.
bool Vorabscanner::Durchlaufe(Beobachter& beobachter) const
{
    if (m_pDaten == nullptr)
        return false;
    Lauf lauf(m_pDaten, m_nLaenge, beobachter, m_pAbbild != nullptr);
    return lauf.Los();
}

} // namespace XercesXML
