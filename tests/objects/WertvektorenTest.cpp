#include "objects/Wertvektoren.h"
#include "support/ObjektbasisProbe.h"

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

namespace {

// The lines of the report of objects not freed.
class Berichtssammler : public Protokollant {
public:
    void Melde(int, Text const& text, eMeldTyp) override { zeilen.push_back(text.AlsString()); }
    Text GibKlassenname() const override { return Text("Berichtssammler"); }
    std::vector<std::string> zeilen;
};

// What a record looks like from outside: live, state word, number (relative to
// the first record's) and whether the report of objects not freed lists it.
struct Satzbild {
    bool lebend;
    uint32_t zustand;
    uint64_t abstand;
    bool berichtet;
    bool operator==(Satzbild const&) const = default;
};

std::vector<Satzbild> Bilder(WertType const* werte, unsigned int anzahl,
                             std::vector<std::string> const& bericht)
{
    std::vector<Satzbild> bilder;
    for (unsigned int i = 0; i < anzahl; ++i) {
        AnyType const& wert = werte[i].m_Wert;
        std::string const nummer = " " + std::to_string(wert.GibIdentifizierer());
        bool berichtet = false;
        for (std::string const& zeile : bericht)
            berichtet = berichtet ||
                (zeile.rfind("AnyType", 0) == 0 && zeile.size() >= nummer.size() &&
                 zeile.compare(zeile.size() - nummer.size(), nummer.size(), nummer) == 0);
        bilder.push_back({VerdilObjekt::IstLebend(static_cast<VerdilObjekt const*>(&wert)), wert.GibZustand(),
                          wert.GibIdentifizierer() - werte[0].m_Wert.GibIdentifizierer(), berichtet});
    }
    return bilder;
}

} // namespace

// The records of a vector are made together; they must look exactly like
// records made one by one, with tracking off and on, in a store's slots and
// from the heap.
TEST(Wertvektoren, RecordsMadeTogetherLookLikeRecordsMadeOneByOne)
{
    Berichtssammler sammler;
    Protokollant* vorher = Umgebung::Registriere(&sammler, pt_meldungen);
    bool const verfolgtVorher = Umgebung::m_bMemHole;
    for (bool verfolgt : {false, true}) {
        for (unsigned int anzahl : kAnzahlen) {
            SCOPED_TRACE(std::to_string(anzahl) + (verfolgt ? " verfolgt" : ""));
            Umgebung::m_bMemHole = true;
            VerdilObjekt::Report(0, true); // an empty tracking table
            Umgebung::m_bMemHole = verfolgt;
            std::unique_ptr<WertType[]> einzeln(new WertType[anzahl]);
            WertType* zusammen = Wertvektoren::Hole(anzahl);
            Umgebung::m_bMemHole = true;
            sammler.zeilen.clear();
            VerdilObjekt::Report(100000, false);
            std::vector<Satzbild> const bilder = Bilder(zusammen, anzahl, sammler.zeilen);
            EXPECT_EQ(bilder, Bilder(einzeln.get(), anzahl, sammler.zeilen));
            EXPECT_EQ(bilder.back().berichtet, verfolgt);
            EXPECT_EQ(bilder.back().abstand, anzahl - 1);
            for (unsigned int i = 0; i < anzahl; ++i) {
                EXPECT_EQ(zusammen[i].m_nIndex, einzeln[i].m_nIndex);
                EXPECT_EQ(zusammen[i].m_cZustand, einzeln[i].m_cZustand);
                EXPECT_EQ(zusammen[i].m_Wert.GibTyp(), einzeln[i].m_Wert.GibTyp());
                EXPECT_EQ(zusammen[i].m_Wert.IstMehrwertig(), einzeln[i].m_Wert.IstMehrwertig());
                EXPECT_EQ(zusammen[i].m_Wert.GibAnzahl(), einzeln[i].m_Wert.GibAnzahl());
                EXPECT_EQ(zusammen[i].m_Wert.IstUnbelegt(), einzeln[i].m_Wert.IstUnbelegt());
            }
            Wertvektoren::Gib(zusammen, anzahl);
            einzeln.reset();
            sammler.zeilen.clear();
            VerdilObjekt::Report(100000, false);
            for (std::string const& zeile : sammler.zeilen)
                EXPECT_NE(zeile.rfind("AnyType", 0), 0u) << zeile;
            EXPECT_TRUE(AlleLebend(zusammen, anzahl, false));
        }
    }
    Umgebung::m_bMemHole = verfolgtVorher;
    Umgebung::Registriere(vorher, pt_meldungen);
}

// A vector whose records the number supply cannot all number is given back
// whole: the records numbered and those not are destroyed alike, tracking or
// not, and none stays behind in the report of objects not freed.
TEST(Wertvektoren, AVectorTheNumberSupplyCannotNumberLeavesNothingBehind)
{
    Berichtssammler sammler;
    Protokollant* vorher = Umgebung::Registriere(&sammler, pt_meldungen);
    bool const verfolgtVorher = Umgebung::m_bMemHole;
    Wertvektoren::Gib(Wertvektoren::Hole(1), 1); // the environment is up
    uint64_t const stand = VerdilTest::ProbeObjekt::GibZaehlerstand();
    for (bool verfolgt : {false, true}) {
        SCOPED_TRACE(verfolgt ? "verfolgt" : "");
        Umgebung::m_bMemHole = true;
        VerdilObjekt::Report(0, true);
        Umgebung::m_bMemHole = verfolgt;
        // One number left: the first record takes it, the second finds none.
        VerdilTest::ProbeObjekt::SetzeZaehlerstand(VerdilObjekt::kUngueltigeNummer - 1);
        EXPECT_THROW(Wertvektoren::Hole(3), AbbruchFehler);
        VerdilTest::ProbeObjekt::SetzeZaehlerstand(stand);
        Umgebung::m_bMemHole = true;
        sammler.zeilen.clear();
        VerdilObjekt::Report(100000, false);
        for (std::string const& zeile : sammler.zeilen)
            EXPECT_NE(zeile.rfind("AnyType", 0), 0u) << zeile;
        WertType* werte = Wertvektoren::Hole(3);
        EXPECT_TRUE(AlleLebend(werte, 3, true));
        Wertvektoren::Gib(werte, 3);
    }
    Umgebung::m_bMemHole = verfolgtVorher;
    Umgebung::Registriere(vorher, pt_meldungen);
}
