// The reader's write of a value into an object with the property's definition
// and slot index found once for the type (CTELeser::SetzeUebernehmend): the
// object and its partners end as the general take-over write by name leaves
// them, and a refused write leaves object and value as they were.

#include "AnyType.h"
#include "Ausnahmen.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "io/CTELeser.h"
#include "objects/Wertuebernahme.h"
#include "support/Katalogobjekte.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Verdil;

namespace {

using WertPtr = VerdilTest::Katalogobjekte::WertPtr;

// The tests compare two ways of writing a value that both take the value over: the call with the
// property's name and the reader's call with a definition and index looked up beforehand.
// SchreibeNachPlan does that look-up for one object and passes the result on, as the reader's plan
// does for a whole type.
class CTELeserSchreibenTest : public VerdilTest::Katalogobjekte {
protected:
    // The write by definition and index as the reader's plan finds them.
    static void SchreibeNachPlan(Fachobjekt& objekt, char const* name, AnyType& wert)
    {
        // FindeEigenschaft returns the definition and fills index through its reference parameter.
        // Both must come from the object's own type, since the index names a slot of that type.
        unsigned int index = 0;
        Eigenschaft const* definition = objekt.GibObjektart()->FindeEigenschaft(Text(name), index);
        CTELeser::SetzeUebernehmend(objekt, definition, index, Text(name), wert, false);
    }
};

WertPtr Zahlen(std::vector<int> const& zahlen)
{
    WertPtr v(AnyType::Erzeuge(false));
    for (int z : zahlen)
        v->FuegeHinzu<int>(z);
    return v;
}

} // namespace

TEST_F(CTELeserSchreibenTest, WriteByPlan_StoresWhatTheWriteByNameStores)
{
    // A case holds a function and not a value: a successful write empties the value it is given,
    // so each of the two ways needs an equal one of its own.
    struct Fall {
        char const* eigenschaft;
        std::function<WertPtr()> baue;
    };
    std::vector<Fall> const faelle = {
        {"Text_laenge", [] { return WertPtr(AnyType::Erzeuge<Text>(Text("M\xFCnchen"))); }},
        {"Ganz", [] { return WertPtr(AnyType::Erzeuge<int>(7)); }},
        {"Menge",
         [] {
             return Zahlen({3, 1, 2});
         }},
    };
    for (Fall const& fall : faelle) {
        SCOPED_TRACE(fall.eigenschaft);
        Fachobjekt* nachName = NeuImBestand("Wertetest");
        Fachobjekt* nachPlan = NeuImBestand("Wertetest");
        WertPtr a = fall.baue();
        WertPtr b = fall.baue();
        SetzeUebernehmend(*nachName, Text(fall.eigenschaft), *a);
        SchreibeNachPlan(*nachPlan, fall.eigenschaft, *b);
        EXPECT_TRUE(nachPlan->Gib(Text(fall.eigenschaft))->IstGleich(nachName->Gib(Text(fall.eigenschaft))));
        // The value was taken over and not copied, which leaves the caller's one unset.
        EXPECT_TRUE(b->IstUnbelegt());
        EXPECT_TRUE(nachPlan->IstGeaendert());
    }
}

TEST_F(CTELeserSchreibenTest, RelationByPlan_EntersTheObjectInEachPartner)
{
    Fachobjekt* a = NeuImBestand("Wertetest");
    Fachobjekt* b = NeuImBestand("Wertetest_Ziel");
    Fachobjekt* c = NeuImBestand("Wertetest_Ziel");
    WertPtr bezuege = Bezuege(false, {b, c});
    SchreibeNachPlan(*a, "r", *bezuege);
    // The expected references are built anew because bezuege was handed over by the write.
    EXPECT_TRUE(a->Gib(Text("r"))->IstGleich(Bezuege(false, {b, c}).get()));
    EXPECT_TRUE(b->Gib(Text("s"))->IstGleich(Bezuege(false, {a}).get()));
    EXPECT_TRUE(c->Gib(Text("s"))->IstGleich(Bezuege(false, {a}).get()));
}

TEST_F(CTELeserSchreibenTest, RefusedWriteByPlan_LeavesObjectAndValueAsTheyWere)
{
    Fachobjekt* f = NeuImBestand("Wertetest");
    WertPtr text(AnyType::Erzeuge<Text>(Text("bleibt")));
    // Two refusals with different exceptions: a property that may only be read, and a number
    // offered to a text property. After each, the value must equal a freshly made one, which shows
    // that it was not emptied before the refusal.
    EXPECT_THROW(SchreibeNachPlan(*f, "NurLesen", *text), NurLesen);
    EXPECT_TRUE(text->IstGleich(WertPtr(AnyType::Erzeuge<Text>(Text("bleibt"))).get()));
    WertPtr zahl(AnyType::Erzeuge<int>(4));
    EXPECT_THROW(SchreibeNachPlan(*f, "Text_laenge", *zahl), TypUngueltig);
    EXPECT_TRUE(zahl->IstGleich(WertPtr(AnyType::Erzeuge<int>(4)).get()));
    EXPECT_TRUE(f->Gib(Text("Text_laenge"))->IstUnbelegt());
    EXPECT_TRUE(f->Gib(Text("NurLesen"))->IstUnbelegt());
}
