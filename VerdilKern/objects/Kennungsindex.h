#pragma once
// The identifier map of a dataset: identifier text -> handle of the object,
// at most one entry per text, empty texts never. Private to the domain objects.
//
// An object's identifier is held once, in the object: an entry whose text is
// its object's own identifier keeps only a 64-bit digest of the text and the
// handle, and a digest that matches is confirmed against the object's own
// identifier. Its object may be swapped out; confirming a match reads it back.
// That holds while an identifier changes only through Fachobjekt::ObjektIdSetzen,
// which takes the old entry out before the object takes the new text and enters
// the new one after.
//
// Equality is Text's: narrow and wide texts compare after a conversion in the
// C runtime's locale. For a text of plain ASCII characters other than '?' and
// zero that conversion is the identity in every locale, and such a text equals
// no text outside that class; so these texts are compared character by
// character and digested alike in either width. Every other text (non-ASCII,
// '?' - the mark of a character the locale cannot convert -, a zero, a byte
// text), and a text that is not its object's own identifier, stands as a copy
// in an ordered map compared as before.

#include "Text.h"
#include "base/TextIntern.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>

namespace Verdil {

class Fachobjekt;

class Kennungsindex {
public:
    // Enters the text with the object's handle; false for an empty text, a
    // null object, or a text that is taken (the entry there stays).
    bool TrageEin(Text const& kennung, Fachobjekt const* objekt);
    // The object entered under the text, made resident through its handle;
    // null when there is none.
    Fachobjekt* Finde(Text const& kennung) const;
    // Takes out the entry of the text when it names the object; false for an
    // empty text, a missing entry or one of another object.
    bool TrageAus(Text const& kennung, Fachobjekt const* objekt);
    void Leere();
    // Room for that many more digest entries without growing.
    void Reserviere(std::size_t anzahl);
    std::size_t GibAnzahl() const { return m_nBelegt + m_mapKopien.size(); }

    // The class of texts held by digest: non-empty, plain ASCII except '?' and
    // zero, narrow or wide.
    static bool IstSchlicht(Text const& kennung);
    // size() == 0, with a narrow text read in place: every entry and lookup
    // asks, the dataset for every object it takes.
    static bool IstLeer(Text const& kennung)
    {
        if (kennung.TextTyp() != Text::eString)
            return kennung.size() == 0;
        auto const* zeichen = static_cast<std::string const*>(TextZugriff::objekt(kennung));
        return zeichen == nullptr || zeichen->empty();
    }
    // The digest of such a text; the same for its narrow and its wide form.
    static uint64_t Streuwert(Text const& kennung);

private:
    // IstSchlicht and, for such a text, its Streuwert in one go.
    static bool Schlicht(Text const& kennung, uint64_t& streuwert);

    struct Platz {
        uint64_t streuwert;
        uint64_t handle; // 0: free
    };

    // The slot of the first entry under the digest for whose handle passt is
    // true, or npos.
    template <class Passt>
    std::size_t Sondiere(uint64_t streuwert, Passt passt) const;
    // The slot of an entry of the object under the digest whose text matches,
    // or npos.
    std::size_t SucheEigenen(uint64_t streuwert, Text const& kennung, Fachobjekt const* objekt) const;
    // The object of a digest entry whose object's identifier is the text, or null.
    Fachobjekt* SucheGleichen(uint64_t streuwert, Text const& kennung) const;
    // The resident object of the handle, read back when swapped out; null when
    // the slot is free.
    static Fachobjekt* Aufgeloest(uint64_t handle);
    static void Lege(Platz* plaetze, std::size_t anzahl, uint64_t streuwert, uint64_t handle);
    void Entferne(std::size_t platz);
    // To twice the slots, or to at least mindestens slots (a power of two).
    void Wachse(std::size_t mindestens = 0);

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    // Zeroed table memory apart from the heap (platform/Tabellenspeicher.h).
    struct Tabellenfreigabe {
        std::size_t anzahl;
        void operator()(Platz* plaetze) const noexcept;
    };
    using Tabelle = std::unique_ptr<Platz[], Tabellenfreigabe>;
    static Tabelle NeueTabelle(std::size_t anzahl);

    // Open addressing; the count is a power of two or 0.
    Tabelle m_pPlaetze{nullptr, Tabellenfreigabe{0}};
    std::size_t m_nPlaetze = 0;
    std::size_t m_nBelegt = 0;
    std::map<Text, uint64_t> m_mapKopien;
};

} // namespace Verdil
