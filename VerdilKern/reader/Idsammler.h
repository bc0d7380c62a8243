#pragma once
// The hits of the reader's identifier scan as the pre-scanner finds them, the
// same the SAX reader's search reports in mode 5 when every hit is dropped: an
// element carrying a searched attribute (the last of them counts) at any
// level, below its top element, the latest start tag without a hit since the
// hit before. Gives up at an EXPRESS-modelled GML node that is no member: the
// scan takes it with its content.
//
// The texts of all hits and references go into one buffer: a large document
// has many hits, and the scan holds them all until it replays them.

#include "xml/Vorabscanner.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Verdil {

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
    std::string_view Gib(Stueck s) const { return std::string_view(puffer).substr(s.anfang, s.laenge); }

    std::vector<Treffer> treffer;
    std::vector<Stueck> verweise;
    std::string puffer;
};

// What the walk looks for; a walk with equal settings over the same bytes
// finds the same.
struct Idsuche {
    std::set<std::string> namen;  // the id attribute names
    std::string mitglied;         // the member element name
    bool uml = false;             // the version is UML-modelled
    bool verweise = false;        // the references (xlink:href) are collected too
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
    Idtreffer::Stueck Lege(std::string_view text);
    Idtreffer::Stueck Seit(std::size_t anfang) const;
    // Offsets past 32 bits give up: the SAX reader takes such a document.
    bool PasstNoch() const;

    Idsuche const& m_Suche;
    std::map<std::string, std::string> const& m_Paare;
    Idtreffer& m_Ziel;
    std::string m_strOben;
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
