#pragma once
// The samples of one call of a C function (support/Fassadenprobe.h) with the
// text buffers and collection blocks of the C interface it takes besides,
// released at the end. Only for test programs that link the C interface.

#include "VerdilStdC.h"
#include "support/Fassadenprobe.h"

#include <cstring>
#include <string>
#include <vector>

namespace VerdilTest {

// Frees a block a call handed out, with the value copies of a block of code
// 100, which are the caller's.
inline void VernichteBlock(Collection* block)
{
    if (block != nullptr && block->nTyp == 100)
        for (int i = 0; i < block->nAnzahl; ++i)
            VernichteHandle(static_cast<void**>(VerdilC_Elemente(block))[i]);
    VernichteCollection(block);
}

// A new text buffer of the interface holding the text; the caller frees it.
inline CText* NeuerCText(std::string const& inhalt)
{
    CText* t = VerdilCErzeugeText(static_cast<uint32_t>(inhalt.size() + 1));
    std::memcpy(static_cast<char*>(t->zeichen), inhalt.c_str(), inhalt.size() + 1);
    t->nLaenge = static_cast<uint32_t>(inhalt.size());
    return t;
}

// Frees what a successful call of a C function (a Tabellenaufruf) handed out,
// in its result and in its array (the sample values hold one element).
template <class Aufruf>
void GibCAufrufFrei(Aufruf const& a)
{
    if (auto const* aus = a.Ausgabe()) {
        void* p = a.Ergebniszeiger();
        if (aus->art == "neu" || aus->art == "datum" || aus->art == "koord") {
            VerdilObjekt_Vernichte(p, nullptr);
        } else if (aus->art == "text") {
            auto* t = static_cast<CText*>(p);
            VerdilCBefreieText(&t);
        } else if (aus->IstCollection()) {
            VernichteBlock(static_cast<Collection*>(p));
        }
    }
    if (auto const* f = a.Feld()) {
        if (f->art == "feld.text") {
            auto* t = reinterpret_cast<CText*>(a.feld[0]);
            VerdilCBefreieText(&t);
        } else if (f->art == "feld.datum" || f->art == "feld.koord") {
            VerdilObjekt_Vernichte(reinterpret_cast<void*>(a.feld[0]), nullptr);
        }
    }
}

class StdCFassadenprobe : public Fassadenprobe {
public:
    using Fassadenprobe::Fassadenprobe;
    ~StdCFassadenprobe() override
    {
        for (CText* t : m_vTexte)
            VerdilCBefreieText(&t);
        for (Collection* c : m_vCollections)
            VernichteCollection(c);
    }

    // The text "1".
    CText* Textargument()
    {
        CText* t = VerdilCErzeugeText(4);
        std::memcpy(static_cast<char*>(t->zeichen), "1", 2);
        t->nLaenge = 1;
        m_vTexte.push_back(t);
        return t;
    }

    Collection* Leerer(int code, int art)
    {
        Collection* c = ErzeugeCollection(0, code, art, 1);
        m_vCollections.push_back(c);
        return c;
    }

private:
    std::vector<CText*> m_vTexte;
    std::vector<Collection*> m_vCollections;
};

} // namespace VerdilTest
