#include "objects/Wertvektoren.h"

#include "AnyType.h"
#include "Ausnahmen.h"
#include "Fachobjekt.h"
#include "Protokollant.h"
#include "Umgebung.h"
#include "VerdilObjekt.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace Verdil;

namespace {

// Counts on both sides of the store limit and one far beyond it.
std::vector<unsigned int> const kAnzahlen = {1, 2, 15, 16, 31, Wertvektoren::kVorratsgrenze,
                                             Wertvektoren::kVorratsgrenze + 1, 200};

} // namespace

TEST(Wertvektoren, EveryCountGivesFreshRecordsThatGoWithTheVector)
{
    for (unsigned int anzahl : kAnzahlen) {
        // Twice, so that the second round takes a vector the first gave back.
        for (int runde = 0; runde < 2; ++runde) {
            WertType* werte = Wertvektoren::Hole(anzahl);
            for (unsigned int i = 0; i < anzahl; ++i) {
                EXPECT_EQ(werte[i].m_nIndex, WertType::kFrei) << anzahl << " " << i;
                EXPECT_EQ(werte[i].m_cZustand, WertType::kNieGeschrieben) << anzahl << " " << i;
                EXPECT_EQ(werte[i].Inhalt().GibTyp(), typ_leer) << anzahl << " " << i;
            }
            // Contents that own memory are released with the records.
            for (unsigned int i = 0; i < anzahl; ++i) {
                werte[i].Inhalt().Setze<Text>(Text("ein Text, der nicht in die Zeichenkette selbst passt"));
                werte[i].m_nIndex = static_cast<uint16_t>(i);
            }
            Wertvektoren::Gib(werte, anzahl);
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
    WertType* neu = Wertvektoren::Hole(4);
    for (unsigned int i = 0; i < 4; ++i)
        EXPECT_EQ(neu[i].Inhalt().GibTyp(), typ_leer);
    Wertvektoren::Gib(neu, 4);
}

TEST(Wertvektoren, GivingBackNullDoesNothing)
{
    Wertvektoren::Gib(nullptr, 5);
}

namespace {

// The lines of the report of objects not freed.
class Berichtssammler : public Protokollant {
public:
    void Melde(int, Text const& text, eMeldTyp) override { zeilen.push_back(text.AlsString()); }
    Text GibKlassenname() const override { return Text("Berichtssammler"); }
    std::vector<std::string> zeilen;
};

} // namespace

// A record holds its content in place and takes no object of its own; the
// value object it lends on the first asking holds the content from then on,
// is protected against a host's Vernichte and goes with the record.
TEST(Wertvektoren, ARecordLendsOneValueObjectThatGoesWithTheVector)
{
    Berichtssammler sammler;
    Protokollant* vorher = Umgebung::Registriere(&sammler, pt_meldungen);
    bool const verfolgtVorher = Umgebung::m_bMemHole;
    Umgebung::m_bMemHole = true;
    VerdilObjekt::Report(0, true);
    WertType* werte = Wertvektoren::Hole(2);
    werte[0].Inhalt().Setze<Text>(Text("ein Text, der nicht in die Zeichenkette selbst passt"));
    AnyType* objekt = werte[0].Verleihe();
    EXPECT_EQ(werte[0].Verleihe(), objekt);
    EXPECT_TRUE(VerdilObjekt::IstLebend(objekt));
    EXPECT_TRUE((objekt->GibZustand() & VerdilObjekt::kGeschuetzt) != 0);
    objekt->Vernichte();
    EXPECT_TRUE(VerdilObjekt::IstLebend(objekt));
    // Reads and writes through the record reach the lent object's content.
    EXPECT_EQ(&werte[0].Inhalt(), static_cast<AnyWert*>(objekt));
    werte[0].Inhalt().Setze<int>(7);
    EXPECT_EQ(objekt->Gib<int>(), 7);
    EXPECT_EQ(werte[1].Inhalt().GibTyp(), typ_leer);
    // Moved to a new record, the lent object goes along.
    WertType* neu = Wertvektoren::Hole(1);
    neu[0].Uebernimm(werte[0]);
    EXPECT_EQ(werte[0].Inhalt().GibTyp(), typ_leer);
    EXPECT_EQ(neu[0].Verleihe(), objekt);
    Wertvektoren::Gib(werte, 2);
    EXPECT_TRUE(VerdilObjekt::IstLebend(objekt));
    Wertvektoren::Gib(neu, 1);
    EXPECT_FALSE(VerdilObjekt::IstLebend(objekt));
    sammler.zeilen.clear();
    VerdilObjekt::Report(100000, false);
    for (std::string const& zeile : sammler.zeilen)
        EXPECT_NE(zeile.rfind("AnyType", 0), 0u) << zeile;
    Umgebung::m_bMemHole = verfolgtVorher;
    Umgebung::Registriere(vorher, pt_meldungen);
}
