#pragma once
// The samples of one call of a C function (support/Fassadenprobe.h) with the
// text buffers and collection blocks of the C interface it takes besides,
// released at the end. Only for test programs that link the C interface.

#include "VerdilStdC.h"
#include "support/Fassadenprobe.h"

#include <cstring>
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
