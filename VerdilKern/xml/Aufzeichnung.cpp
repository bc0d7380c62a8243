#include "xml/Aufzeichnung.h"

#include "xml/NodeFactory.h"
#include "xml/XercesXML.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace XercesXML {

namespace {

std::size_t Doppelpunkt(XMLCh const* qname)
{
    for (std::size_t i = 0; qname[i] != 0; ++i)
        if (qname[i] == u':')
            return i;
    return std::u16string::npos;
}

template <class Zeichen>
bool Gleich(XMLCh const* a, Zeichen const* b)
{
    while (*a != 0 && *a == static_cast<unsigned char>(*b)) {
        ++a;
        ++b;
    }
    return *a == static_cast<unsigned char>(*b);
}

template <>
bool Gleich(XMLCh const* a, XMLCh const* b)
{
    while (*a != 0 && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

#if defined(__SSE2__)
// The bytes as units, when all of them are ASCII: a short text in two
// overlapping blocks, so that no byte is looked at alone. False, with z
// written over in part, when one is not. z has room for n units.
bool WeiteAscii(unsigned char const* s, std::size_t n, XMLCh* z)
{
    __m128i const null = _mm_setzero_si128();
    if (n < 4) {
        for (std::size_t i = 0; i < n; ++i) {
            if (s[i] >= 0x80)
                return false;
            z[i] = s[i];
        }
        return true;
    }
    if (n < 8) {
        std::uint32_t a, b;
        std::memcpy(&a, s, 4);
        std::memcpy(&b, s + n - 4, 4);
        if (((a | b) & 0x80808080u) != 0)
            return false;
        _mm_storel_epi64(reinterpret_cast<__m128i*>(z), _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(a)), null));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(z + n - 4),
                         _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(b)), null));
        return true;
    }
    if (n <= 16) {
        __m128i const a = _mm_loadl_epi64(reinterpret_cast<__m128i const*>(s));
        __m128i const b = _mm_loadl_epi64(reinterpret_cast<__m128i const*>(s + n - 8));
        if (_mm_movemask_epi8(_mm_or_si128(a, b)) != 0)
            return false;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(z), _mm_unpacklo_epi8(a, null));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(z + n - 8), _mm_unpacklo_epi8(b, null));
        return true;
    }
    for (std::size_t i = 0;; i += 16) {
        // The last block ends with the text, over bytes already widened.
        std::size_t const j = n - i < 16 ? n - 16 : i;
        __m128i const b = _mm_loadu_si128(reinterpret_cast<__m128i const*>(s + j));
        if (_mm_movemask_epi8(b) != 0)
            return false;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(z + j), _mm_unpacklo_epi8(b, null));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(z + j + 8), _mm_unpackhi_epi8(b, null));
        if (j + 16 >= n)
            return true;
    }
}
#endif

// Whether the units are all below 0x80: eight at a time where they can be.
bool IstAscii(XMLCh const* z, std::size_t n)
{
    std::size_t i = 0;
    XMLCh oder = 0;
#if defined(__SSE2__)
    __m128i alle = _mm_setzero_si128();
    for (; i + 8 <= n; i += 8)
        alle = _mm_or_si128(alle, _mm_loadu_si128(reinterpret_cast<__m128i const*>(z + i)));
    __m128i const hoch = _mm_and_si128(alle, _mm_set1_epi16(static_cast<short>(0xFF80)));
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(hoch, _mm_setzero_si128())) != 0xFFFF)
        return false;
#endif
    for (; i < n; ++i)
        oder = static_cast<XMLCh>(oder | z[i]);
    return oder < 0x80;
}

// What the DOM makes of a checked name (Aufzeichnung::ElementGeprueft): its
// characters are those it takes; the namespace of namespace declarations, an
// unprefixed attribute "xmlns", a prefix without namespace and the prefixes
// "xml" and "xmlns" are the ones it may refuse.
Aufzeichnung::Domname DomnameGeprueft(std::string_view uri, std::string_view qname, std::string_view lokal,
                                      bool attribut)
{
    bool baubar = true;
    if (!uri.empty() && uri == "http://www.w3.org/2000/xmlns/") {
        baubar = false;
    } else if (lokal.size() == qname.size()) {
        baubar = !(attribut && qname == "xmlns");
    } else {
        std::string_view const praefix = qname.substr(0, qname.size() - lokal.size() - 1);
        baubar = !uri.empty() && praefix != "xml" && praefix != "xmlns";
    }
    return baubar ? Aufzeichnung::Domname::baubar : Aufzeichnung::Domname::fraglich;
}

} // namespace

void Aufzeichnung::Leere()
{
    m_Ereignisse.clear();
    m_Zeichen.clear();
    m_Offen.clear();
    m_bUnregelmaessig = false;
}

std::uint32_t Aufzeichnung::Lege(XMLCh const* text)
{
    if (text == nullptr)
        return kKeiner;
    auto const stelle = static_cast<std::uint32_t>(m_Zeichen.size());
    // The terminating zero goes with the characters in one copy.
    m_Zeichen.append(text, std::char_traits<XMLCh>::length(text) + 1);
    return stelle;
}

Aufzeichnung::Gelegt Aufzeichnung::LegeWert(XMLCh const* text)
{
    if (text == nullptr)
        return Gelegt{kKeiner, 0, false};
    return Lege(text, std::char_traits<XMLCh>::length(text));
}

Aufzeichnung::Gelegt Aufzeichnung::Lege(XMLCh const* text, std::size_t laenge)
{
    auto const stelle = static_cast<std::uint32_t>(m_Zeichen.size());
    m_Zeichen.append(text, laenge);
    m_Zeichen.push_back(0);
    return Gelegt{stelle, static_cast<std::uint32_t>(laenge), IstAscii(text, laenge)};
}

Aufzeichnung::Gelegt Aufzeichnung::LegeUtf8(std::u16string& ziel, std::string_view text)
{
    auto const stelle = static_cast<std::uint32_t>(ziel.size());
    // At most one code unit per byte; the rest is cut off after.
    ziel.resize(stelle + text.size() + 1);
    XMLCh* z = ziel.data() + stelle;
    auto const* s = reinterpret_cast<unsigned char const*>(text.data());
    auto const* const e = s + text.size();
#if defined(__SSE2__)
    // Nearly every name and value is ASCII.
    if (WeiteAscii(s, text.size(), z)) {
        z[text.size()] = 0;
        return Gelegt{stelle, static_cast<std::uint32_t>(text.size()), true};
    }
#endif
    while (s < e) {
#if defined(__SSE2__)
        // Sixteen or eight bytes at a time while they are ASCII. The buffer has
        // room: no byte gives more than one code unit, and one is left for the zero.
        if (e - s >= 8) {
            bool const breit = e - s >= 16;
            __m128i const bytes = breit ? _mm_loadu_si128(reinterpret_cast<__m128i const*>(s))
                                        : _mm_loadl_epi64(reinterpret_cast<__m128i const*>(s));
            __m128i const null = _mm_setzero_si128();
            _mm_storeu_si128(reinterpret_cast<__m128i*>(z), _mm_unpacklo_epi8(bytes, null));
            if (breit)
                _mm_storeu_si128(reinterpret_cast<__m128i*>(z + 8), _mm_unpackhi_epi8(bytes, null));
            int const block = breit ? 16 : 8;
            auto const hoch = static_cast<unsigned>(_mm_movemask_epi8(bytes));
            int const ascii = hoch == 0 ? block : __builtin_ctz(hoch);
            s += ascii;
            z += ascii;
            if (ascii == block)
                continue;
        }
#endif
        std::uint32_t c = *s;
        if (c < 0x80) {
            *z++ = static_cast<XMLCh>(c);
            ++s;
            continue;
        }
        if (c < 0xE0) {
            c = ((c & 0x1F) << 6) | (s[1] & 0x3F);
            s += 2;
        } else if (c < 0xF0) {
            c = ((c & 0x0F) << 12) | ((s[1] & 0x3F) << 6) | (s[2] & 0x3F);
            s += 3;
        } else {
            c = ((c & 0x07) << 18) | ((s[1] & 0x3F) << 12) | ((s[2] & 0x3F) << 6) | (s[3] & 0x3F);
            s += 4;
        }
        if (c < 0x10000) {
            *z++ = static_cast<XMLCh>(c);
        } else {
            c -= 0x10000;
            *z++ = static_cast<XMLCh>(0xD800 | (c >> 10));
            *z++ = static_cast<XMLCh>(0xDC00 | (c & 0x3FF));
        }
    }
    auto const laenge = static_cast<std::size_t>(z - ziel.data()) - stelle;
    *z++ = 0;
    ziel.resize(static_cast<std::size_t>(z - ziel.data()));
    // Every byte above ASCII belongs to a sequence that gives fewer units
    // than it has bytes.
    return Gelegt{stelle, static_cast<std::uint32_t>(laenge), laenge == text.size()};
}

std::uint32_t Aufzeichnung::LegeUri(std::string_view uri)
{
    for (std::size_t i = 0; i < m_Uris.anzahl; ++i) {
        GelegteUri const& g = m_Uris.uris[i];
        // Not memcmp: an empty view may have no bytes at all.
        if (std::string_view(g.bytes) == uri)
            return g.stelle;
    }
    // Past the first few, the first ones stay; any other is laid down with
    // the recording's own strings.
    if (m_Uris.anzahl == kUris)
        return LegeUtf8(uri).stelle;
    std::uint32_t const stelle = LegeUtf8(m_Uris.zeichen, uri).stelle | kBleibend;
    GelegteUri& g = m_Uris.uris[m_Uris.anzahl++];
    g.bytes.assign(uri.data(), uri.size());
    g.stelle = stelle;
    return stelle;
}

void Aufzeichnung::NeuesElement(std::uint32_t uri, std::uint32_t qname, Domname domname)
{
    // A second top element: the walk knows only one.
    if (m_Offen.empty() && !m_Ereignisse.empty())
        m_bUnregelmaessig = true;
    m_Offen.push_back(static_cast<std::uint32_t>(m_Ereignisse.size()));
    m_Ereignisse.push_back(Ereignis{Art::Element, false, domname, uri, qname, kKeiner, kKeiner, 0});
}

void Aufzeichnung::NeuesAttribut(std::uint32_t uri, std::uint32_t qname, Gelegt wert, Domname domname)
{
    if (m_Offen.empty())
        m_bUnregelmaessig = true;
    m_Ereignisse.push_back(
        Ereignis{Art::Attribut, wert.ascii, domname, uri, qname, wert.stelle, kKeiner, wert.laenge});
}

void Aufzeichnung::NeuerText(Gelegt text)
{
    if (m_Offen.empty())
        m_bUnregelmaessig = true;
    m_Ereignisse.push_back(
        Ereignis{Art::Text, text.ascii, Domname::unbekannt, kKeiner, kKeiner, text.stelle, kKeiner, text.laenge});
}

// The strings go into the buffer in the order of the arguments.

void Aufzeichnung::ElementGeprueft(std::string_view uri, std::string_view qname, std::string_view lokal)
{
    std::uint32_t const u = LegeUri(uri);
    NeuesElement(u, LegeUtf8(qname).stelle, DomnameGeprueft(uri, qname, lokal, false));
}

void Aufzeichnung::AttributGeprueft(std::string_view uri, std::string_view qname, std::string_view lokal,
                                    std::string_view wert)
{
    std::uint32_t const u = LegeUri(uri);
    std::uint32_t const q = LegeUtf8(qname).stelle;
    NeuesAttribut(u, q, LegeUtf8(wert), DomnameGeprueft(uri, qname, lokal, true));
}

void Aufzeichnung::Element(XMLCh const* uri, XMLCh const* qname)
{
    std::uint32_t const u = Lege(uri);
    NeuesElement(u, Lege(qname));
}

void Aufzeichnung::Attribut(XMLCh const* uri, XMLCh const* qname, XMLCh const* wert)
{
    std::uint32_t const u = Lege(uri);
    std::uint32_t const q = Lege(qname);
    NeuesAttribut(u, q, LegeWert(wert));
}

void Aufzeichnung::Text(XMLCh const* text)
{
    NeuerText(LegeWert(text));
}

void Aufzeichnung::Text(XMLCh const* text, std::size_t laenge)
{
    NeuerText(Lege(text, laenge));
}

void Aufzeichnung::Ende()
{
    auto const hier = static_cast<std::uint32_t>(m_Ereignisse.size());
    if (m_Offen.empty())
        m_bUnregelmaessig = true;
    else {
        m_Ereignisse[m_Offen.back()].ende = hier;
        m_Offen.pop_back();
    }
    m_Ereignisse.push_back(Ereignis{Art::Ende, false, Domname::unbekannt, kKeiner, kKeiner, kKeiner, kKeiner, 0});
}

bool Aufzeichnung::IstRegelmaessig() const
{
    return !m_bUnregelmaessig && m_Offen.empty() && !m_Ereignisse.empty() &&
           m_Ereignisse.front().art == Art::Element && m_Ereignisse.front().ende + 1 == m_Ereignisse.size();
}

void Aufzeichnung::SpieleAb(NodeFactory& fabrik, std::size_t von, std::size_t bis) const
{
    bis = std::min(bis, m_Ereignisse.size());
    for (std::size_t i = von; i < bis; ++i) {
        Ereignis const& e = m_Ereignisse[i];
        switch (e.art) {
        case Art::Element:
            fabrik.createElementNode(Zeichen(e.uri), Zeichen(e.name));
            break;
        case Art::Attribut:
            fabrik.setAttribute(Zeichen(e.uri), Zeichen(e.name), Zeichen(e.wert));
            break;
        case Art::Text:
            fabrik.appendText(Zeichen(e.wert));
            break;
        case Art::Ende:
            fabrik.endElement();
            break;
        }
    }
}

std::size_t Aufzeichnung::ErstesKind(std::size_t element) const
{
    for (std::size_t i = element + 1, ende = m_Ereignisse[element].ende; i < ende; ++i) {
        if (m_Ereignisse[i].art == Art::Element)
            return i;
    }
    return npos;
}

std::size_t Aufzeichnung::NaechstesGeschwister(std::size_t element) const
{
    // Up to the end event of the parent, which is the first end event that
    // belongs to no element begun after this one.
    for (std::size_t i = m_Ereignisse[element].ende + 1; i < m_Ereignisse.size(); ++i) {
        switch (m_Ereignisse[i].art) {
        case Art::Element:
            return i;
        case Art::Ende:
            return npos;
        default:
            break;
        }
    }
    return npos;
}

std::u16string Aufzeichnung::Praefix(std::size_t element) const
{
    XMLCh const* q = QName(element);
    std::size_t const d = Doppelpunkt(q);
    return d == std::u16string::npos ? std::u16string() : std::u16string(q, d);
}

std::u16string Aufzeichnung::LokalerName(std::size_t element) const
{
    XMLCh const* q = QName(element);
    std::size_t const d = Doppelpunkt(q);
    return d == std::u16string::npos ? std::u16string(q) : std::u16string(q + d + 1);
}

bool Aufzeichnung::HatAttribute(std::size_t element) const
{
    return element + 1 < m_Ereignisse.size() && m_Ereignisse[element + 1].art == Art::Attribut;
}

std::size_t Aufzeichnung::Attributanzahl(std::size_t element) const
{
    std::size_t i = element + 1;
    while (i < m_Ereignisse.size() && m_Ereignisse[i].art == Art::Attribut)
        ++i;
    return i - element - 1;
}

template <class Z>
XMLCh const* Aufzeichnung::AttributwertNach(std::size_t element, Z const* qname) const
{
    XMLCh const* wert = nullptr;
    for (std::size_t i = element + 1; i < m_Ereignisse.size() && m_Ereignisse[i].art == Art::Attribut; ++i)
        if (Gleich(Zeichen(m_Ereignisse[i].name), qname))
            wert = Zeichen(m_Ereignisse[i].wert);
    return wert;
}

XMLCh const* Aufzeichnung::Attributwert(std::size_t element, XMLCh const* qname) const
{
    return AttributwertNach(element, qname);
}

XMLCh const* Aufzeichnung::Attributwert(std::size_t element, char const* qname) const
{
    // A byte above ASCII would have to be decoded first; such a name is
    // looked for by its decoded form.
    for (char const* c = qname; *c != 0; ++c)
        if (static_cast<unsigned char>(*c) >= 0x80)
            return AttributwertNach(element, transcodeToXMLCh(qname).c_str());
    return AttributwertNach(element, qname);
}

bool Aufzeichnung::IstNurText(std::size_t element) const
{
    for (std::size_t i = element + 1, ende = m_Ereignisse[element].ende; i < ende; ++i)
        if (m_Ereignisse[i].art != Art::Text)
            return false;
    return true;
}

std::u16string Aufzeichnung::Textinhalt(std::size_t element) const
{
    std::u16string text;
    for (std::size_t i = element + 1, ende = m_Ereignisse[element].ende; i < ende; ++i) {
        Ereignis const& e = m_Ereignisse[i];
        if (e.art == Art::Element)
            i = e.ende;
        else if (e.art == Art::Text)
            text += Zeichen(e.wert);
    }
    return text;
}

} // namespace XercesXML
