#pragma once
// Records the members of a document straight from its bytes through the
// pre-scanner, one per call, as the SAX reader's element search records them
// (SAXReader::getOneRecord): the same events, names, namespaces, attribute
// order and texts, so that whatever reads a recording cannot tell the two
// apart. A text run between two tags is kept whole when it holds more than
// white space, and one of white space only when it is the whole content of
// an element; an element of the name nested in one being recorded ends the
// recording at its own end tag.
//
// The recordings are the SAX reader's only for a document the pre-scanner
// walks to the end: a caller that has not seen it do so must be ready for it
// to give up half-way, after the recordings it has handed out.

#include "VerdilExport.h"
#include "xml/Vorabscanner.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Exported classes declared ahead of the private region, so that they keep
// their visibility.
namespace XercesXML {
class Aufzeichnung;
} // namespace XercesXML

VERDIL_PRIVAT_BEGINN

namespace XercesXML {

// Where the members the recorder hands out lie in the document, for recording
// each alone (Vorabaufzeichner::Zeichne): its bytes and the namespace
// bindings in scope at its start tag.
struct VERDIL_EXPORT Mitgliedsstellen {
    struct Stelle {
        std::uint64_t anfang;
        std::uint32_t laenge;
        std::uint32_t kontext; // index into kontexte
    };
    std::vector<Stelle> stellen;
    std::vector<std::vector<Vorabscanner::Namensbindung>> kontexte;
    // False when a member cannot be recorded alone as the recorder records it
    // in the walk of the whole document: it holds another element of the
    // name, or its first element lies in one of the namespaces the collector
    // was told to refuse.
    bool brauchbar = true;
};

// Collects the places of the members during a walk of the whole document;
// they hold only when that walk went to the end.
class VERDIL_EXPORT Stellensammler final : public Vorabscanner::Beobachter {
public:
    // mitglied: the local name of the members; abgelehnt: namespace URIs the
    // first element of a member must not have. The target must outlive the walk.
    Stellensammler(std::string mitglied, std::vector<std::string> abgelehnt, Mitgliedsstellen& ziel);
    bool Anfang(Vorabscanner::Element const& element) override;
    void Ende(int ebene) override;

private:
    std::string const m_strMitglied;
    std::vector<std::string> const m_Abgelehnt;
    Mitgliedsstellen& m_Ziel;
    // The level of the member being walked (-1 for none), where it begins,
    // whether its first element was seen.
    int m_nInnen = -1;
    std::size_t m_nAnfang = 0;
    bool m_bKindGesehen = false;
    // The innermost binding above the last member: the same one, the same
    // bindings.
    std::size_t m_nKontextnummer = 0;
};

class VERDIL_EXPORT Vorabaufzeichner : private Vorabscanner::Beobachter {
public:
    // The scanner (not owned) must outlive the recorder. mitglied: the local
    // name of the elements to record.
    Vorabaufzeichner(Vorabscanner const& scanner, std::string mitglied);
    ~Vorabaufzeichner() override;
    Vorabaufzeichner(Vorabaufzeichner const&) = delete;
    Vorabaufzeichner& operator=(Vorabaufzeichner const&) = delete;

    // The next element of the name into aufzeichnung, emptied first: false,
    // and an empty recording, at the end of the document or when the scanner
    // has given up.
    bool Naechste(Aufzeichnung& aufzeichnung);
    bool IstAufgegeben() const { return m_bAufgegeben; }
    // The recordings handed out so far.
    std::size_t GibAnzahl() const { return m_nAnzahl; }
    // The member at that place alone into aufzeichnung (emptied first), the
    // same recording Naechste makes of it: false, and an empty recording, when
    // the bytes there are not one element of the name. Independent of the walk of Naechste; recorders
    // of one scanner may record on several threads at once, each with an
    // Ausschnitt of its own.
    bool Zeichne(Vorabscanner::Ausschnitt& ausschnitt, Mitgliedsstellen const& stellen, std::size_t stelle,
                 Aufzeichnung& aufzeichnung);

private:
    bool Anfang(Vorabscanner::Element const& element) override;
    void Ende(int ebene) override;
    // The text run up to a tag into the recording, or dropped.
    void Spuele(bool endTag);

    Vorabscanner::Gang m_Gang;
    std::string const m_strMitglied;
    Aufzeichnung* m_pAufzeichnung = nullptr;
    std::u16string m_strText;
    // The level of the next start tag; the level of the element being recorded
    // (-1 for none).
    int m_nEbene = 0;
    int m_nKnotenebene = -1;
    bool m_bTextGesehen = true;
    bool m_bAufgegeben = false;
    bool m_bFertig = false;
    std::size_t m_nAnzahl = 0;
};

} // namespace XercesXML

VERDIL_PRIVAT_ENDE
