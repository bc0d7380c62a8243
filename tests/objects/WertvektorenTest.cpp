#include "objects/Wertvektoren.h"

#include "AnyType.h"
#include "Fachobjekt.h"
#include "VerdilObjekt.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace Verdil;

namespace {

// Counts on both sides of the store limit and one far beyond it.
std::vector<unsigned int> const kAnzahlen = {1, 2, 15, 16, 31, Wertvektoren::kVorratsgrenze,
                                             Wertvektoren::kVorratsgrenze + 1, 200};

bool AlleLebend(WertType const* werte, unsigned int anzahl, bool lebend)
{
    for (unsigned int i = 0; i < anzahl; ++i)
        if (VerdilObjekt::IstLebend(static_cast<VerdilObjekt const*>(&werte[i].m_Wert)) != lebend)
            return false;
    return true;
}

} // namespace

TEST(Wertvektoren, EveryCountGivesFreshLiveRecordsThatGoWithTheVector)
{
    for (unsigned int anzahl : kAnzahlen) {
        // Twice, so that the second round takes a vector the first gave back.
        for (int runde = 0; runde < 2; ++runde) {
            WertType* werte = Wertvektoren::Hole(anzahl);
            for (unsigned int i = 0; i < anzahl; ++i) {
                EXPECT_EQ(werte[i].m_nIndex, WertType::kFrei) << anzahl << " " << i;
                EXPECT_EQ(werte[i].m_cZustand, WertType::kNieGeschrieben) << anzahl << " " << i;
                EXPECT_EQ(werte[i].m_Wert.GibTyp(), typ_leer) << anzahl << " " << i;
            }
            EXPECT_TRUE(AlleLebend(werte, anzahl, true)) << anzahl;
            // Contents that own memory are released with the records.
            for (unsigned int i = 0; i < anzahl; ++i) {
                werte[i].m_Wert.Setze<Text>(Text("ein Text, der nicht in die Zeichenkette selbst passt"));
                werte[i].m_nIndex = static_cast<uint16_t>(i);
            }
            Wertvektoren::Gib(werte, anzahl);
            EXPECT_TRUE(AlleLebend(werte, anzahl, false)) << anzahl;
        }
    }
}

TEST(Wertvektoren, VectorsOfOneCountDoNotOverlap)
{
    unsigned int const anzahl = 3;
    std::vector<WertType*> vektoren;
    for (int i = 0; i < 100; ++i) {
        vektoren.push_back(Wertvektoren::Hole(anzahl));
        vektoren.back()[0].m_nIndex = static_cast<uint16_t>(i);
        vektoren.back()[anzahl - 1].m_nIndex = static_cast<uint16_t>(i);
    }
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(vektoren[i][0].m_nIndex, i);
        EXPECT_EQ(vektoren[i][anzahl - 1].m_nIndex, i);
    }
    for (WertType* werte : vektoren)
        Wertvektoren::Gib(werte, anzahl);
}

TEST(Wertvektoren, AVectorMayBeGivenBackOnAnotherThread)
{
    std::vector<WertType*> vektoren;
    for (int i = 0; i < 50; ++i)
        vektoren.push_back(Wertvektoren::Hole(4));
    std::thread faden([&] {
        for (WertType* werte : vektoren)
            Wertvektoren::Gib(werte, 4);
    });
    faden.join();
    for (WertType* werte : vektoren)
        EXPECT_TRUE(AlleLebend(werte, 4, false));
    WertType* neu = Wertvektoren::Hole(4);
    EXPECT_TRUE(AlleLebend(neu, 4, true));
    Wertvektoren::Gib(neu, 4);
}

TEST(Wertvektoren, GivingBackNullDoesNothing)
{
    Wertvektoren::Gib(nullptr, 5);
}
