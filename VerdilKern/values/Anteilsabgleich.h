#pragma once
// A value that owns its binary values holds one held share of each
// (Binaerdaten::Halte), so that each lives as long as the value holds it,
// whoever made it: the records of domain objects, and every value object
// (AnyType.h). The maker keeps its own share and frees it when it is done.
//
// Around a write or removal the value's ownership is lifted, so that its own
// setters release nothing; afterwards the value takes a held share of each
// element that came, gives back the share of each that went (counted per
// element: a list may hold one value twice), and owns what it holds. A write
// that throws is settled the same way.

#include "AnyWert.h"

#include <cstddef>
#include <vector>

namespace Verdil {

class Binaerdaten;

class Anteilsabgleich {
public:
    // wert: the value written; beteiligt: whether the write concerns binary
    // values (the element type written, or the value's own), else nothing is
    // done. Inline, as every write of a record passes here and nearly none
    // concerns binary values.
    Anteilsabgleich(AnyWert& wert, bool beteiligt) : m_pWert(nullptr)
    {
        if (beteiligt)
            Beginne(wert);
    }
    ~Anteilsabgleich()
    {
        if (m_pWert != nullptr)
            Schliesse();
    }
    Anteilsabgleich(Anteilsabgleich const&) = delete;
    Anteilsabgleich& operator=(Anteilsabgleich const&) = delete;

private:
    // The binary values of a value, sorted. A value holds one or a few, so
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

    void Beginne(AnyWert& wert);
    void Schliesse();
    static void Elemente(AnyWert const& wert, Elementliste& elemente);

    AnyWert* m_pWert;
    Elementliste m_Vorher;
};

} // namespace Verdil
