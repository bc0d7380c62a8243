#pragma once
// A record holds one share of each binary value it stores (Binaerdaten::Teile),
// so that the value lives as long as the record holds it, whoever made it. The
// maker keeps its own share and frees it when it is done.
//
// Around a write or removal of a binary record the record's ownership is lifted,
// so that the value's own setters destroy nothing; afterwards the record takes a
// share of each element that came, gives back the share of each that went
// (counted per element: a list may hold one value twice), and owns what it
// holds. A write that throws is settled the same way.

#include "AnyWert.h"
#include "Fachobjekt.h"

#include <cstddef>
#include <vector>

namespace Verdil {

class Binaerdaten;

struct Fachobjekt::Binaeranteile {
    // satz: the record; beteiligt: whether the write concerns binary values
    // (the property's type), else nothing is done. Inline, as every write
    // passes here and nearly none concerns binary values.
    Binaeranteile(AnyWert& satz, bool beteiligt) : m_pSatz(nullptr)
    {
        if (beteiligt)
            Beginne(satz);
    }
    ~Binaeranteile()
    {
        if (m_pSatz != nullptr)
            Schliesse();
    }
    Binaeranteile(Binaeranteile const&) = delete;
    Binaeranteile& operator=(Binaeranteile const&) = delete;

private:
    // The binary values of a record, sorted. A record holds one or a few, so
    // they stay on the stack; a longer set or list spills to the heap.
    class Elementliste {
    public:
        void Fuege(Binaerdaten* b);
        void Sortiere();
        Binaerdaten* const* begin() const { return m_Mehr.empty() ? m_aKurz : m_Mehr.data(); }
        Binaerdaten* const* end() const { return begin() + m_nAnzahl; }
        bool empty() const { return m_nAnzahl == 0; }

    private:
        static constexpr std::size_t kKurz = 4;
        Binaerdaten* m_aKurz[kKurz];
        std::size_t m_nAnzahl = 0;
        std::vector<Binaerdaten*> m_Mehr;
    };

    void Beginne(AnyWert& satz);
    void Schliesse();
    static void Elemente(AnyWert const& satz, Elementliste& elemente);

    AnyWert* m_pSatz;
    Elementliste m_Vorher;
};

} // namespace Verdil
