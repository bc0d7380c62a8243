#pragma once
// A strict walk over the bytes of a whole XML document that reports the start
// and end of every element with its level, names, namespace and attributes,
// far cheaper than a SAX parse. It exists so that the reader's scans that only
// look at start tags need not parse the document with the toolkit.
//
// Strict means: whatever it does not handle fully, or any doubt about the
// document being well-formed, makes it give up (a DOCTYPE, an entity other than
// the five predefined ones, an encoding other than UTF-8, US-ASCII and
// ISO-8859-1, a UTF-16 or gzip input, a malformed byte sequence, a character
// XML does not allow, a name that is not ASCII, mismatched tags, attribute
// syntax, a repeated attribute, an unbound prefix, anything after the root, ...).
// A document it walks to the end is one the toolkit accepts with the same
// elements and attributes; for one it gives up on, the caller asks the toolkit,
// which then reports as it always does. What it reported before giving up must
// be thrown away.
//
// Names are ASCII; namespace URIs and attribute values are UTF-8 with the
// references replaced and the white space of attribute values normalised as the
// toolkit does. xmlns declarations are not reported as attributes. The views
// handed to the observer live only for its call.
//
// On request it also reports the character data of the content as the toolkit
// hands it to a SAX handler (references replaced, CDATA sections, line ends
// normalised to LF; comments and processing instructions left out), and a walk
// may pause between two tags and go on later.

#include "VerdilExport.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

VERDIL_PRIVAT_BEGINN

namespace XercesXML {

class VERDIL_EXPORT Vorabscanner {
public:
    struct Attribut {
        std::string_view qname;
        std::string_view lokal;
        // Empty for an attribute without prefix.
        std::string_view uri;
        std::string_view wert;
    };
    // A namespace binding in scope; nummer tells bindings apart within one
    // walk (a binding made again later gets a new one).
    struct Bindung {
        std::string_view praefix;
        std::string_view uri;
        std::size_t nummer;
    };
    // A binding kept beyond a walk, for a walk of one element alone.
    struct Namensbindung {
        std::string praefix;
        std::string uri;
        bool operator==(Namensbindung const& b) const { return praefix == b.praefix && uri == b.uri; }
    };
    struct Element {
        // The number of open ancestors: the root has 0.
        int ebene;
        // Where its start tag begins, from the start of the document.
        std::size_t anfang;
        // The bindings of its ancestors, innermost last (its own follow them).
        Bindung const* bindungen;
        std::size_t geerbt;
        std::string_view qname;
        std::string_view lokal;
        // Empty when the element is in no namespace.
        std::string_view uri;
        Attribut const* attribute;
        std::size_t anzahl;
    };
    class Beobachter {
    public:
        virtual ~Beobachter() = default;
        // False stops the walk, which then counts as given up.
        virtual bool Anfang(Element const& element) = 0;
        virtual void Ende(int ebene) { (void)ebene; }

        // While not null, the character data of the content is appended here
        // as UTF-16; the observer sets and clears it as it needs (texts nobody
        // asks for are only checked, not decoded).
        std::u16string* zeichen = nullptr;
        // Set by the observer during a call: a Gang pauses after the tag.
        bool anhalten = false;
        // During a call: where the tag ends (just past its '>'), from the
        // start of the document.
        std::size_t hinter = 0;
    };

private:
    class Lauf;

public:
    // A walk that pauses where its observer asks it to and goes on when asked.
    // The scanner and the observer must outlive it.
    class VERDIL_EXPORT Gang {
    public:
        enum class Stand { angehalten, fertig, aufgegeben };
        Gang(Vorabscanner const& scanner, Beobachter& beobachter);
        ~Gang();
        Gang(Gang const&) = delete;
        Gang& operator=(Gang const&) = delete;
        // Walks on to the next pause or to the end; fertig when the whole
        // document was walked, aufgegeben as Durchlaufe gives up (and from
        // then on; a scanner without bytes gives up at once).
        Stand Weiter();

    private:
        std::unique_ptr<Lauf> m_pLauf;
    };

    // Walks of single elements of a document the scanner has walked to the
    // end, each with the bindings in scope at its start tag, as the walk of
    // the whole document reports them. Walks of one Ausschnitt follow each
    // other; several may walk one scanner at once.
    class VERDIL_EXPORT Ausschnitt {
    public:
        explicit Ausschnitt(Vorabscanner const& scanner);
        ~Ausschnitt();
        Ausschnitt(Ausschnitt const&) = delete;
        Ausschnitt& operator=(Ausschnitt const&) = delete;
        // The laenge bytes at anfang: true when they hold one element with
        // its content and nothing else, walked to its end (or to a pause the
        // observer asked for at its end tag).
        bool Durchlaufe(std::size_t anfang, std::size_t laenge, std::vector<Namensbindung> const& bindungen,
                        Beobachter& beobachter);

    private:
        std::unique_ptr<Lauf> m_pLauf;
        bool m_bBereit = false;
    };

    // A document in memory, not copied: it must outlive the scanner.
    Vorabscanner(char const* daten, std::size_t laenge);
    // A plain file, mapped into memory; a file that cannot be mapped, or that is
    // gzip-compressed, leaves the scanner without bytes. Owned by the caller.
    static std::unique_ptr<Vorabscanner> AusDatei(std::string const& pfad);
    // A document the scanner keeps. Owned by the caller.
    static std::unique_ptr<Vorabscanner> AusText(std::string text);
    ~Vorabscanner();
    Vorabscanner(Vorabscanner const&) = delete;
    Vorabscanner& operator=(Vorabscanner const&) = delete;

    bool HatDaten() const { return m_pDaten != nullptr; }
    std::size_t GibLaenge() const { return m_pDaten != nullptr ? m_nLaenge : 0; }
    // True when the whole document was walked; false when the scanner gave up
    // (or has no bytes, or the observer stopped it).
    bool Durchlaufe(Beobachter& beobachter) const;
    // A walk cut into pieces that may be walked side by side: the piece from
    // von (0, or an offset Schnittstellen gave) to bis (a later such offset,
    // or npos for the end). A piece from elsewhere than the start begins among
    // the root's children, with the root's bindings in scope, the root itself
    // unreported. True when it reached bis at markup among the root's
    // children (or walked to the end, as Durchlaufe): then the pieces of
    // consecutive offsets together report what Durchlaufe reports, but for
    // the numbers of the bindings, which count within each piece.
    bool DurchlaufeStueck(std::size_t von, std::size_t bis, Beobachter& beobachter) const;
    // Up to teile - 1 ascending offsets, roughly evenly spread, of start tags
    // of elements of the local name: found by looking, not by walking, so
    // only the walks of the pieces tell whether they are children of the root.
    std::vector<std::size_t> Schnittstellen(std::string_view lokal, std::size_t teile) const;
    // Gives the whole pages of the mapped file between the two offsets back to
    // the system (read again from the file should they be touched again);
    // nothing for a document in memory.
    void GibZurueck(std::size_t von, std::size_t bis) const;

private:
    Vorabscanner() = default;

    char const* m_pDaten = nullptr;
    std::size_t m_nLaenge = 0;
    void* m_pAbbild = nullptr;
    std::string m_strText;
};

} // namespace XercesXML

VERDIL_PRIVAT_ENDE
