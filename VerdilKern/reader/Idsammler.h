#pragma once
// The hits of the reader's identifier scan as the pre-scanner finds them, the
// same the SAX reader's search reports in mode 5 when every hit is dropped: an
// element carrying a searched attribute (the last of them counts) at any
// level, below its top element, the latest start tag without a hit since the
// hit before. Gives up at an EXPRESS-modelled GML node that is no member: the
// scan takes it with its content.
//
// The texts of all hits and references go into one store: a large document
// has many hits, and the scan holds them all until it replays them.

#include "xml/Vorabscanner.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Verdil {

// Grows in blocks that never move: a buffer that doubles copies everything
// again and touches twice the memory, and a large document has many hits.
template <class T, std::size_t N>
class Blockfolge {
public:
    void push_back(T const& t)
    {
        if (m_nImLetzten == N) {
            m_Bloecke.emplace_back(new T[N]);
            m_nImLetzten = 0;
        }
        m_Bloecke.back()[m_nImLetzten++] = t;
    }
    std::size_t size() const { return m_Bloecke.empty() ? 0 : (m_Bloecke.size() - 1) * N + m_nImLetzten; }
    T const& operator[](std::size_t i) const { return m_Bloecke[i / N][i % N]; }

private:
    std::vector<std::unique_ptr<T[]>> m_Bloecke;
    std::size_t m_nImLetzten = N;
};

// What one walk found.
struct Idtreffer {
    struct Stueck {
        std::uint32_t anfang, laenge;
    };
    // One hit as the SAX reader reports it; the reference targets passed
    // since the hit before are those before index verweiseBis.
    struct Treffer {
        Stueck oben, element, attribut, wert;
        std::uint32_t verweiseBis;
    };

    // The texts, in blocks of kBlock bytes that never move; a text never
    // spans two of them, a long one gets blocks of its own in one piece.
    class Texte {
    public:
        // Above the C library's threshold for mapping memory apart from the
        // heap: the blocks go back whole when the hits go, and leave no gaps
        // behind in the heap the objects are made in.
        static constexpr std::size_t kBlock = 1024 * 1024;
        Stueck Lege(std::string_view text);
        std::string_view Gib(Stueck s) const
        {
            if (s.laenge == 0)
                return {};
            return {m_Bloecke[s.anfang / kBlock] + s.anfang % kBlock, s.laenge};
        }
        // Where the next text goes.
        std::size_t Ende() const { return m_nEnde; }

    private:
        std::vector<std::unique_ptr<char[]>> m_Speicher;
        std::vector<char*> m_Bloecke; // the start of each block of kBlock bytes
        std::size_t m_nEnde = 0;
    };

    std::string_view Gib(Stueck s) const { return texte.Gib(s); }

    // About a megabyte a block, as the texts.
    Blockfolge<Treffer, 32768> treffer;
    Blockfolge<Stueck, 131072> verweise;
    Texte texte;
};

// What the walk looks for; a walk with equal settings over the same bytes
// finds the same.
struct Idsuche {
    std::set<std::string> namen; // the id attribute names
    std::string mitglied;        // the member element name
    bool uml = false;            // the version is UML-modelled
    bool verweise = false;       // the references (xlink:href) are collected too
};

class Idsammler : public XercesXML::Vorabscanner::Beobachter {
public:
    // paare: the id attributes by namespace URI and local name. Both the
    // settings and the target must outlive the walk.
    Idsammler(Idsuche const& suche, std::map<std::string, std::string> const& paare, Idtreffer& ziel);
    bool Anfang(XercesXML::Vorabscanner::Element const& e) override;

private:
    // As the SAX reader's search decides it: by name, or by namespace and
    // local name for a prefixed attribute.
    bool Gesucht(XercesXML::Vorabscanner::Attribut const& a) const;
    // A name as the one before in that place shares its text.
    Idtreffer::Stueck Lege(std::string_view text, Idtreffer::Stueck& zuletzt);
    // Offsets past 32 bits give up: the SAX reader takes such a document.
    bool PasstNoch() const;

    Idsuche const& m_Suche;
    std::map<std::string, std::string> const& m_Paare;
    Idtreffer& m_Ziel;
    std::string m_strOben;
    Idtreffer::Stueck m_Oben{}, m_Element{}, m_Attribut{};
};

// The first pass's walk of each version, kept for the second pass: what it
// looked for and what it found, by the version's namespace prefix.
struct Vorabfunde {
    struct Fund {
        Idsuche suche;
        bool gelungen = false; // false: the walk gave up, the SAX scan must find them
        Idtreffer treffer;
    };
    std::map<std::string, Fund> versionen;
};

} // namespace Verdil
