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

#include "platform/Grossseitenarena.h"
#include "platform/Grossseiten.h"
#include "xml/Vorabaufzeichner.h"
#include "xml/Vorabscanner.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Verdil {

// Grows in blocks that never move: a buffer that doubles copies everything
// again and touches twice the memory, and a large document has many hits. The
// blocks are cut from the hits' arena, which outlives the sequence.
template <class T>
class Blockfolge {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
    static constexpr std::size_t N = Plattform::kGrossseite / 8 / sizeof(T);

public:
    explicit Blockfolge(Plattform::Grossseitenarena* speicher) : m_pSpeicher(speicher) {}
    void push_back(T const& t)
    {
        if (m_nImLetzten == N) {
            m_Bloecke.reserve(m_Bloecke.size() + 1);
            m_Bloecke.push_back(static_cast<T*>(m_pSpeicher->Hole(N * sizeof(T))));
            m_nImLetzten = 0;
        }
        m_Bloecke.back()[m_nImLetzten++] = t;
    }
    std::size_t size() const { return m_Bloecke.empty() ? 0 : (m_Bloecke.size() - 1) * N + m_nImLetzten; }
    T const& operator[](std::size_t i) const { return m_Bloecke[i / N][i % N]; }

private:
    Plattform::Grossseitenarena* m_pSpeicher;
    std::vector<T*> m_Bloecke;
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
        // Cut from the hits' arena of huge-page chunks: the blocks take a page
        // fault per 2 MiB, go back whole when the hits go, and leave no gaps
        // behind in the heap the objects are made in.
        static constexpr std::size_t kBlock = Plattform::kGrossseite / 4;
        explicit Texte(Plattform::Grossseitenarena* speicher) : m_pSpeicher(speicher) {}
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
        Plattform::Grossseitenarena* m_pSpeicher;
        std::vector<char*> m_Bloecke; // the start of each block of kBlock bytes
        std::size_t m_nEnde = 0;
    };

    std::string_view Gib(Stueck s) const { return texte.Gib(s); }

    // The memory of all three, in one arena, so that they share their chunks;
    // apart, so that it stays where it is when the hits move.
    std::unique_ptr<Plattform::Grossseitenarena> speicher = std::make_unique<Plattform::Grossseitenarena>();
    Blockfolge<Treffer> treffer{speicher.get()};
    Blockfolge<Stueck> verweise{speicher.get()};
    Texte texte{speicher.get()};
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
        // The hits of the pieces the walk was cut into, in document order.
        std::vector<Idtreffer> treffer;
        // Where the members lie, for the filling pass; null when the walk did
        // not reach the end.
        std::shared_ptr<XercesXML::Mitgliedsstellen> stellen;
    };
    std::map<std::string, Fund> versionen;
};

} // namespace Verdil
