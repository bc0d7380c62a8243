// Values that own their binary content (as domain objects make them): what
// clearing, setting and adding destroy, and what they must spare.

#include "AnyType.h"

#include "AnyTypeProbe.h"
#include "WertProbe.h"

#include <gtest/gtest.h>

using namespace Verdil;
using namespace VerdilTest;

namespace {

bool Lebt(Binaerdaten const* b) { return VerdilObjekt::IstLebend(static_cast<VerdilObjekt const*>(b)); }

// A value that owns the given binary values (a list, or a single value for one).
WertPtr Besitzend(std::initializer_list<Binaerdaten*> objekte, bool liste = true)
{
    WertPtr v(AnyType::Erzeuge(liste));
    if (objekte.size() == 1 && !liste)
        v.reset(AnyType::Erzeuge<Binaerdaten*>(*objekte.begin()));
    else
        for (Binaerdaten* b : objekte)
            v->FuegeHinzu<Binaerdaten*>(b);
    AnyTypePruefer::UebernimmInhalt(*v, true);
    return v;
}

} // namespace

TEST(AnyTypeBesitz, ClearingDestroysOwnedObjectsOnce)
{
    Binaerdaten* a = Binaerdaten::Erzeuge();
    Binaerdaten* b = Binaerdaten::Erzeuge();
    WertPtr v = Besitzend({a, b});
    v->Loesche();
    EXPECT_FALSE(Lebt(a));
    EXPECT_FALSE(Lebt(b));
    EXPECT_FALSE(AnyTypePruefer::BesitztInhalt(*v));
    v->Loesche();   // nothing left to destroy
}

TEST(AnyTypeBesitz, NotOwningValuesNeverDestroy)
{
    BinaerProben proben;
    Binaerdaten* a = Probe<Binaerdaten*>::Wert(0);
    {
        WertPtr v(AnyType::Erzeuge<Binaerdaten*>(a, false));
        WertPtr kopie(v->Kopiere());
    }
    EXPECT_TRUE(Lebt(a));
}

TEST(AnyTypeBesitz, RemovingAnElementNeverDestroysIt)
{
    Binaerdaten* a = Binaerdaten::Erzeuge();
    Binaerdaten* b = Binaerdaten::Erzeuge();
    WertPtr liste = Besitzend({a, b});
    liste->Loesche<Binaerdaten*>(a);
    liste->LoescheBei(0);
    EXPECT_TRUE(Lebt(a));
    EXPECT_TRUE(Lebt(b));
    WertPtr einzeln = Besitzend({a}, false);
    einzeln->Loesche<Binaerdaten*>(a);
    EXPECT_EQ(einzeln->GibTyp(), typ_leer);
    EXPECT_TRUE(Lebt(a));
    a->Vernichte();
    b->Vernichte();
}

TEST(AnyTypeBesitz, ASetterSparesTheObjectsItIsGiven)
{
    Binaerdaten* a = Binaerdaten::Erzeuge();
    Binaerdaten* b = Binaerdaten::Erzeuge();
    WertPtr v = Besitzend({a, b});
    // Another shape: the list is cleared, but a is what comes in.
    v->Setze<Binaerdaten*>(a);
    EXPECT_TRUE(Lebt(a));
    EXPECT_FALSE(Lebt(b));
    EXPECT_EQ(v->Gib<Binaerdaten*>(), a);
    EXPECT_FALSE(AnyTypePruefer::BesitztInhalt(*v));
    v->Loesche();
    EXPECT_TRUE(Lebt(a));
    a->Vernichte();
}

TEST(AnyTypeBesitz, ContainerAndArraySettersSpareTheirElements)
{
    Binaerdaten* a = Binaerdaten::Erzeuge();
    Binaerdaten* b = Binaerdaten::Erzeuge();
    Binaerdaten* c = Binaerdaten::Erzeuge();
    WertPtr v = Besitzend({a, b});
    Binaerdaten* const neu[] = {a, c};
    v->Setze<Binaerdaten*>(neu, 2);
    EXPECT_TRUE(Lebt(a));
    EXPECT_FALSE(Lebt(b));
    EXPECT_EQ(v->GibAnzahl(), 2u);

    AnyTypePruefer::UebernimmInhalt(*v, true);
    Menge<Binaerdaten*> menge;
    menge.insert(c);
    v->Setze<Menge<Binaerdaten*>>(menge);   // list to set: another shape
    EXPECT_TRUE(Lebt(c));
    EXPECT_FALSE(Lebt(a));
    c->Vernichte();
}

TEST(AnyTypeBesitz, AddingToAnOwningSingleValueReleasesTheOldObject)
{
    Binaerdaten* alt = Binaerdaten::Erzeuge();
    Binaerdaten* neu = Binaerdaten::Erzeuge();
    WertPtr v = Besitzend({alt}, false);
    v->FuegeHinzu<Binaerdaten*>(alt);   // the same object: nothing changes
    EXPECT_TRUE(Lebt(alt));
    EXPECT_TRUE(AnyTypePruefer::BesitztInhalt(*v));
    v->FuegeHinzu<Binaerdaten*>(neu);
    EXPECT_FALSE(Lebt(alt));
    EXPECT_EQ(v->Gib<Binaerdaten*>(), neu);
    // The new object stays the caller's.
    EXPECT_FALSE(AnyTypePruefer::BesitztInhalt(*v));
    v->Loesche();
    EXPECT_TRUE(Lebt(neu));
    neu->Vernichte();
}

TEST(AnyTypeBesitz, CopiesNeverOwn)
{
    Binaerdaten* a = Binaerdaten::Erzeuge();
    WertPtr v = Besitzend({a});
    WertPtr kopie(v->Kopiere());
    EXPECT_FALSE(AnyTypePruefer::BesitztInhalt(*kopie));
    kopie->Loesche();
    EXPECT_TRUE(Lebt(a));
    AnyTypePruefer::Zuweisen(*v, *v);   // assigning to itself changes nothing
    EXPECT_TRUE(AnyTypePruefer::BesitztInhalt(*v));
    v->Loesche();
    EXPECT_FALSE(Lebt(a));
}
