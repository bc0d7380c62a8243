#pragma once
// The node factory's calls of one query (elements, attributes, texts, ends)
// kept flat instead of built as a DOM: one event list and one character
// buffer, emptied and refilled per query, so that a member costs no node
// allocations. Replayed into a node factory, a recording builds exactly the
// tree the factory would have built from the calls themselves.
//
// A recording is regular when it holds one element, well nested, with
// everything else inside it (the element a search found). Only a regular
// recording can be walked; the walk answers by event index.
//
// Strings are Xerces-C strings (zero-terminated); a null namespace URI means
// no namespace.

#include "VerdilExport.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <xercesc/util/XercesDefs.hpp>

// Exported classes declared ahead of the private region, so that they keep
// their visibility.
namespace XercesXML {
class NodeFactory;
} // namespace XercesXML

VERDIL_PRIVAT_BEGINN

namespace XercesXML {

class VERDIL_EXPORT Aufzeichnung {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    // Empties the recording; its memory stays for the next query.
    void Leere();
    // The calls of NodeFactory, in their order.
    void Element(XMLCh const* uri, XMLCh const* qname);
    void Attribut(XMLCh const* uri, XMLCh const* qname, XMLCh const* wert);
    void Text(XMLCh const* text);
    // A text of known length (without its terminating zero).
    void Text(XMLCh const* text, std::size_t laenge);
    void Ende();
    // The same calls with names, URIs and values in UTF-8 (checked before),
    // never null, for names a strict XML scan has checked: ASCII names, or two
    // joined by one colon; lokal is the part after the colon, or the whole
    // name. Whether the DOM takes the name is noted at once (GibDomname).
    void ElementGeprueft(std::string_view uri, std::string_view qname, std::string_view lokal);
    void AttributGeprueft(std::string_view uri, std::string_view qname, std::string_view lokal,
                          std::string_view wert);

    bool IstLeer() const { return m_Ereignisse.empty(); }
    bool IstRegelmaessig() const;
    // Replays the events [von, bis) into the factory's current query. A range
    // cut out of a regular recording must be one element with its content.
    void SpieleAb(NodeFactory& fabrik, std::size_t von = 0, std::size_t bis = npos) const;

    // The walk over a regular recording. The top element has index 0.
    // npos when there is none.
    std::size_t ErstesKind(std::size_t element) const;
    std::size_t NaechstesGeschwister(std::size_t element) const;
    // The event after the element's end event.
    std::size_t Hinter(std::size_t element) const { return m_Ereignisse[element].ende + 1; }
    XMLCh const* QName(std::size_t element) const { return Zeichen(m_Ereignisse[element].name); }
    XMLCh const* Uri(std::size_t element) const { return Zeichen(m_Ereignisse[element].uri); }
    // The part of the qualified name before the colon, and the part after it.
    std::u16string Praefix(std::size_t element) const;
    std::u16string LokalerName(std::size_t element) const;
    bool HatAttribute(std::size_t element) const;
    std::size_t Attributanzahl(std::size_t element) const;
    // The value of the last attribute of that qualified name; null when the
    // element has none.
    XMLCh const* Attributwert(std::size_t element, XMLCh const* qname) const;
    // The same for a name in the kernel's 8-bit form.
    XMLCh const* Attributwert(std::size_t element, char const* qname) const;
    // Its content holds texts only (or nothing): no element, no attribute.
    bool IstNurText(std::size_t element) const;
    // The texts of its direct content, joined.
    std::u16string Textinhalt(std::size_t element) const;

    // The events one by one, for readers that walk a recording themselves:
    // an element's attributes follow it, its end event closes its content.
    // QName and Uri answer for attributes as well.
    enum class Art : std::uint8_t { Element, Attribut, Text, Ende };
    std::size_t Ereignisanzahl() const { return m_Ereignisse.size(); }
    Art GibArt(std::size_t ereignis) const { return m_Ereignisse[ereignis].art; }
    // An attribute's value or a text.
    XMLCh const* Wert(std::size_t ereignis) const { return Zeichen(m_Ereignisse[ereignis].wert); }
    // Its length in code units, without the terminating zero.
    std::size_t Wertlaenge(std::size_t ereignis) const { return m_Ereignisse[ereignis].laenge; }
    // The value holds ASCII only.
    bool WertIstAscii(std::size_t ereignis) const { return m_Ereignisse[ereignis].ascii; }
    // For an element or attribute: whether the DOM's createElementNS or
    // createAttributeNS takes its name and namespace for certain, when that
    // was noted as it was recorded.
    enum class Domname : std::uint8_t { unbekannt, baubar, fraglich };
    Domname GibDomname(std::size_t ereignis) const { return m_Ereignisse[ereignis].domname; }

private:
    static constexpr std::uint32_t kKeiner = 0xFFFFFFFFu;
    struct Ereignis {
        Art art;
        // The value (wert) holds ASCII only.
        bool ascii;
        Domname domname;
        // Offsets of zero-terminated strings in m_Zeichen; kKeiner for null.
        std::uint32_t uri;
        std::uint32_t name;
        std::uint32_t wert;
        // An element's end event; kKeiner while it is open.
        std::uint32_t ende;
        // The value's length in code units.
        std::uint32_t laenge;
    };
    // A value laid down: its offset, its length and whether it is ASCII.
    struct Gelegt {
        std::uint32_t stelle;
        std::uint32_t laenge;
        bool ascii;
    };

    std::uint32_t Lege(XMLCh const* text);
    Gelegt LegeWert(XMLCh const* text);
    Gelegt Lege(XMLCh const* text, std::size_t laenge);
    Gelegt LegeUtf8(std::string_view text) { return LegeUtf8(m_Zeichen, text); }
    static Gelegt LegeUtf8(std::u16string& ziel, std::string_view text);
    // A namespace URI laid down once and then shared by offset.
    std::uint32_t LegeUri(std::string_view uri);
    void NeuesElement(std::uint32_t uri, std::uint32_t qname, Domname domname = Domname::unbekannt);
    void NeuesAttribut(std::uint32_t uri, std::uint32_t qname, Gelegt wert, Domname domname = Domname::unbekannt);
    void NeuerText(Gelegt text);
    template <class Z>
    XMLCh const* AttributwertNach(std::size_t element, Z const* qname) const;
    XMLCh const* Zeichen(std::uint32_t stelle) const
    {
        if (stelle == kKeiner)
            return nullptr;
        if (stelle & kBleibend)
            return m_Uris.zeichen.data() + (stelle & ~kBleibend);
        return m_Zeichen.data() + stelle;
    }

    std::vector<Ereignis> m_Ereignisse;
    std::u16string m_Zeichen;
    // The open elements, innermost last.
    std::vector<std::uint32_t> m_Offen;
    // An end without an open element, or an event after the top element ended.
    bool m_bUnregelmaessig = false;
    // The first namespace URIs the recording met, laid down once in
    // m_Uris, which emptying leaves as it is: a document's members name the
    // same few again on every element. Offsets into it carry kBleibend.
    static constexpr std::uint32_t kBleibend = 0x80000000u;
    struct GelegteUri {
        std::string bytes;
        std::uint32_t stelle;
    };
    static constexpr std::size_t kUris = 6;
    // The URIs with their characters: moved as a whole, and empty after, so
    // that a recording moved from starts afresh.
    struct Uritafel {
        GelegteUri uris[kUris];
        std::size_t anzahl = 0;
        std::u16string zeichen;

        Uritafel() = default;
        Uritafel(Uritafel const&) = default;
        Uritafel& operator=(Uritafel const&) = default;
        Uritafel(Uritafel&& t) noexcept { *this = std::move(t); }
        Uritafel& operator=(Uritafel&& t) noexcept
        {
            if (this != &t) {
                for (std::size_t i = 0; i < t.anzahl; ++i)
                    uris[i] = std::move(t.uris[i]);
                anzahl = t.anzahl;
                zeichen = std::move(t.zeichen);
                t.anzahl = 0;
                t.zeichen.clear();
            }
            return *this;
        }
    };
    Uritafel m_Uris;
};

} // namespace XercesXML

VERDIL_PRIVAT_ENDE
