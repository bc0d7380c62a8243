// The write that takes a value's content over instead of copying it
// (SetzeUebernehmend): the object holds what a copying Setze would give it, the
// value is left with what the property held before, relations reach their
// partners' inverse relations, binary values are copied, and a refused write
// leaves object and value as they were.

#include "AnyType.h"
#include "Ausnahmen.h"
#include "Binaerdaten.h"
#include "Fachobjekt.h"
#include "objects/Wertuebernahme.h"
#include "support/Katalogobjekte.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Verdil;

namespace {

using WertPtr = VerdilTest::Katalogobjekte::WertPtr;

class FachobjektUebernahmeTest : public VerdilTest::Katalogobjekte {};

struct Fall {
    char const* eigenschaft;
    std::function<WertPtr()> baue;
};

WertPtr Zahlen(bool liste, std::vector<double> const& zahlen)
{
    WertPtr v(AnyType::Erzeuge(liste));
    for (double z : zahlen) {
        if (liste)
            v->FuegeHinzu<double>(z);
        else
            v->FuegeHinzu<int>(static_cast<int>(z));
    }
    return v;
}

} // namespace

TEST_F(FachobjektUebernahmeTest, TakenOverValue_IsWhatACopyingWriteStoresAndLeavesTheValueEmpty)
{
    std::vector<Fall> const faelle = {
        {"Text_laenge", [] { return WertPtr(AnyType::Erzeuge<Text>(Text("M\xFCnchen"))); }},
        {"Ganz", [] { return WertPtr(AnyType::Erzeuge<int>(7)); }},
        {"Reell", [] { return WertPtr(AnyType::Erzeuge<double>(2.5)); }},
        {"Menge", [] { return Zahlen(false, {3, 1, 2}); }},
        {"Liste", [] { return Zahlen(true, {1.5, 0.5, 1.5}); }},
    };
    for (Fall const& fall : faelle) {
        SCOPED_TRACE(fall.eigenschaft);
        Fachobjekt* kopiert = NeuImBestand("Wertetest");
        Fachobjekt* uebernommen = NeuImBestand("Wertetest");
        WertPtr const vorlage = fall.baue();
        kopiert->Setze(Text(fall.eigenschaft), vorlage.get());
        WertPtr wert = fall.baue();
        SetzeUebernehmend(*uebernommen, Text(fall.eigenschaft), *wert);
        EXPECT_TRUE(uebernommen->Gib(Text(fall.eigenschaft))->IstGleich(kopiert->Gib(Text(fall.eigenschaft))));
        EXPECT_TRUE(wert->IstUnbelegt());
        EXPECT_TRUE(uebernommen->IstGeaendert());
    }
}

TEST_F(FachobjektUebernahmeTest, SecondWrite_HandsThePreviousContentBack)
{
    Fachobjekt* f = NeuImBestand("Wertetest");
    WertPtr erster = Zahlen(false, {1, 2});
    SetzeUebernehmend(*f, Text("Menge"), *erster);
    WertPtr zweiter = Zahlen(false, {5});
    SetzeUebernehmend(*f, Text("Menge"), *zweiter);
    EXPECT_TRUE(f->Gib(Text("Menge"))->IstGleich(Zahlen(false, {5}).get()));
    EXPECT_TRUE(zweiter->IstGleich(Zahlen(false, {1, 2}).get()));
    // The value handed back is the caller's to keep, change and free.
    zweiter->FuegeHinzu<int>(9);
    EXPECT_TRUE(f->Gib(Text("Menge"))->IstGleich(Zahlen(false, {5}).get()));
}

TEST_F(FachobjektUebernahmeTest, TakenOverRelation_EntersThisObjectInEachPartner)
{
    Fachobjekt* a = NeuImBestand("Wertetest");
    Fachobjekt* b = NeuImBestand("Wertetest_Ziel");
    Fachobjekt* c = NeuImBestand("Wertetest_Ziel");
    WertPtr bezuege = Bezuege(false, {b, c});
    SetzeUebernehmend(*a, Text("r"), *bezuege);
    EXPECT_TRUE(bezuege->IstUnbelegt());
    EXPECT_TRUE(a->Gib(Text("r"))->IstGleich(Bezuege(false, {b, c}).get()));
    EXPECT_TRUE(b->Gib(Text("s"))->IstGleich(Bezuege(false, {a}).get()));
    EXPECT_TRUE(c->Gib(Text("s"))->IstGleich(Bezuege(false, {a}).get()));
}

TEST_F(FachobjektUebernahmeTest, BinaryValue_IsCopiedAndStaysWithTheCaller)
{
    Fachobjekt* f = NeuImBestand("Wertetest");
    unsigned char const bytes[] = {0x00, 0xAF, 0xF1};
    Binaerdaten* daten = Binaerdaten::Erzeuge(bytes, sizeof bytes);
    WertPtr wert(AnyType::Erzeuge<Binaerdaten*>(daten));
    SetzeUebernehmend(*f, Text("Daten"), *wert);
    EXPECT_FALSE(wert->IstUnbelegt());
    EXPECT_TRUE(f->Gib(Text("Daten"))->IstGleich(wert.get()));
    wert.reset();
    daten->Vernichte();
    Binaerdaten* gespeichert = f->Gib(Text("Daten"))->Gib<Binaerdaten*>();
    ASSERT_NE(gespeichert, nullptr);
    EXPECT_EQ(gespeichert->GibAnzahl(), sizeof bytes);
}

TEST_F(FachobjektUebernahmeTest, RefusedWrite_LeavesObjectAndValueAsTheyWere)
{
    Fachobjekt* f = NeuImBestand("Wertetest");
    WertPtr text(AnyType::Erzeuge<Text>(Text("bleibt")));
    EXPECT_THROW(SetzeUebernehmend(*f, Text("NurLesen"), *text), NurLesen);
    EXPECT_TRUE(text->IstGleich(WertPtr(AnyType::Erzeuge<Text>(Text("bleibt"))).get()));
    WertPtr zahl(AnyType::Erzeuge<int>(4));
    EXPECT_THROW(SetzeUebernehmend(*f, Text("Text_laenge"), *zahl), TypUngueltig);
    EXPECT_TRUE(zahl->IstGleich(WertPtr(AnyType::Erzeuge<int>(4)).get()));
    EXPECT_TRUE(f->Gib(Text("Text_laenge"))->IstUnbelegt());
    // A later write takes over again: the refusal left nothing behind.
    SetzeUebernehmend(*f, Text("Text_laenge"), *text);
    EXPECT_TRUE(text->IstUnbelegt());
}
