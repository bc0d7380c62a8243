#pragma once
// The document-local identifiers of one XML adapter and the objects they name:
// an open-addressed table of slots (digest and entry number), the entries in
// blocks that never move, and their texts in a pool of blocks. A load enters
// one identifier for every identified element, so the table keeps no node per
// identifier and finds an entry with one probe run over adjacent slots.
//
// Equality ignores letter case (strcasecmp in the C locale current when the
// table is made) when made so; the digest ignores letter case always. Not
// synchronised: the adapter holds the lock of the local identifiers.

#include "PasIdentifizierer.h"
#include "platform/Grossseitenarena.h"
#include "platform/Tabellenspeicher.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Verdil {

class Datenbestand;
class Objektart;

struct Kennungseintrag {
    PasIdentifizierer objekt; // empty for a removed or a noted entry
    char const* text = nullptr;
    uint32_t laenge = 0;
    // A noted entry: the object to make when asked for, of this type, in
    // this dataset, with the identifier as its own (alsObjektId).
    bool alsObjektId = false;
    Objektart const* vorgemerkt = nullptr;
    Datenbestand* ziel = nullptr;
};

class Kennungstabelle {
public:
    using Eintrag = Kennungseintrag;

    explicit Kennungstabelle(bool ohneFall);
    Kennungstabelle(Kennungstabelle const&) = delete;
    Kennungstabelle& operator=(Kennungstabelle const&) = delete;
    ~Kennungstabelle();

    bool OhneFall() const { return m_bOhneFall; }
    bool IstLeer() const { return m_nEintraege == 0; }
    std::size_t GibAnzahl() const { return m_nEintraege; }

    // The entry of the identifier, or null. Valid until the next entry or
    // removal.
    Eintrag* Suche(std::string_view id);
    // The identifier's entry and true when it is new (with an empty handle),
    // or the entry that is equal to it and false.
    std::pair<Eintrag*, bool> Trage(std::string_view id);
    // Room for that many more entries without growing.
    void Reserviere(std::size_t anzahl);
    // The entry goes; its text stays in the pool until the table goes.
    void Entferne(Eintrag* eintrag);
    // The identifiers of the noted entries, in the order they were entered
    // (as far as no removed entry's place was taken again).
    std::vector<std::string> GibVorgemerkte() const;
    // Calls f(identifier, handle) for every entry that names an object.
    template <class F>
    void FuerJedesObjekt(F&& f) const
    {
        for (std::size_t i = 0; i < m_nEintragsplaetze; ++i)
            if (Eintrag const& eintrag = Platz(i); eintrag.text != nullptr && eintrag.vorgemerkt == nullptr)
                f(Kennung(eintrag), eintrag.objekt);
    }

    static std::string_view Kennung(Eintrag const& eintrag) { return {eintrag.text, eintrag.laenge}; }

private:
    // A slot: the digest's upper half, and the entry's number + 1 (0 free).
    static constexpr uint32_t kEntfernt = 0xFFFFFFFFu;

    uint64_t Digest(std::string_view id) const;
    // The first slot of the run of an identifier whose digest has that upper half.
    std::size_t Anfang(uint32_t oben) const;
    bool Gleich(Eintrag const& eintrag, std::string_view id) const;
    // The slot of the identifier, or of the first free one on its run.
    std::size_t Slot(std::string_view id, uint64_t digest) const;
    // To at least that many slots (a power of two), or to twice the
    // entries when that is more.
    void Vergroessere(std::size_t mindestens = 0);
    char const* Lege(std::string_view id);
    // The entries lie in blocks that never move, fewer and larger than a
    // deque's nodes: a load enters one per identified element. The blocks and
    // the texts' pool are cut from huge-page chunks (m_Speicher).
    static constexpr std::size_t kEintragsblock = 1024;
    Eintrag& Platz(std::size_t nummer) const
    {
        return m_vEintragsbloecke[nummer / kEintragsblock][nummer % kEintragsblock];
    }
    uint32_t NeuerPlatz();

    bool m_bOhneFall;
    std::array<unsigned char, 256> m_Faltung;
    std::vector<uint64_t, Plattform::Tabellenallokator<uint64_t>> m_vSlots;
    unsigned m_nBits = 0; // the slot count is 2^m_nBits
    Plattform::Grossseitenarena m_Speicher;
    std::vector<Eintrag*> m_vEintragsbloecke;
    std::size_t m_nEintragsplaetze = 0; // places handed out, removed ones included
    std::vector<uint32_t> m_vFrei;      // numbers of removed entries, for reuse
    std::size_t m_nEintraege = 0;
    std::size_t m_nEntfernt = 0; // slots that mark a removed entry
    char* m_pBlock = nullptr; // the block being filled
    std::size_t m_nFreiImBlock = 0;
};

} // namespace Verdil
