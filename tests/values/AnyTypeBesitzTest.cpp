// Contents that own what they hold (as domain objects make their records):
// what clearing, setting and adding through AnyWert's writers destroy, and what
// they must spare. The rules shared by binary values and geometry run over
// both; the setters differ in whether an owning value keeps its storage, which
// the tests at the end show. What a value object's own writers own is
// AnyTypeEigentumTest's.

#include "AnyType.h"

#include "GeoLinie.h"
#include "GeoPunkt.h"
#include "support/AnyTypeProbe.h"
#include "support/Txt.h"
#include "support/WertProbe.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

using namespace Verdil;
using namespace VerdilTest;

namespace {

bool Lebt(VerdilObjekt const* objekt)
{
    return VerdilObjekt::IstLebend(objekt);
}

// The value's content, written through AnyWert's writers, which own nothing.
AnyWert& W(WertPtr const& v)
{
    return *v;
}

template <class T>
T Neu();
template <>
Binaerdaten* Neu<Binaerdaten*>()
{
    return Binaerdaten::Erzeuge();
}
template <>
Geometrie* Neu<Geometrie*>()
{
    return GeoPunkt::Erzeuge();
}

// A value that owns the given objects: a list, or a single value for one.
template <class T>
WertPtr Besitzend(std::initializer_list<T> objekte, bool liste = true)
{
    WertPtr v(AnyType::Erzeuge(liste));
    if (objekte.size() == 1 && !liste)
        v.reset(AnyType::Erzeuge());
    for (T o : objekte)
        W(v).FuegeHinzu<T>(o);
    AnyTypeZugriff::UebernimmInhalt(*v, true);
    return v;
}

template <class T>
class AnyTypeBesitz : public ::testing::Test {
};

using Objekttypen = ::testing::Types<Binaerdaten*, Geometrie*>;
TYPED_TEST_SUITE(AnyTypeBesitz, Objekttypen);

} // namespace

TYPED_TEST(AnyTypeBesitz, ClearingDestroysOwnedObjectsOnce)
{
    using T = TypeParam;
    T a = Neu<T>();
    T b = Neu<T>();
    WertPtr v = Besitzend<T>({a, b});
    v->Loesche();
    EXPECT_FALSE(Lebt(a));
    EXPECT_FALSE(Lebt(b));
    EXPECT_FALSE(AnyTypeZugriff::BesitztInhalt(*v));
    v->Loesche(); // nothing left to destroy
}

TYPED_TEST(AnyTypeBesitz, NotOwningValuesNeverDestroy)
{
    using T = TypeParam;
    T a = Neu<T>();
    {
        WertPtr v(AnyType::Erzeuge());
        W(v).template Setze<T>(a);
        WertPtr kopie(v->Kopiere());
    }
    EXPECT_TRUE(Lebt(a));
    a->Vernichte();
}

// A single value is cleared to the empty state whether or not it owns its
// object; only an owner destroys it.
TYPED_TEST(AnyTypeBesitz, ClearingASingleValueDestroysItOnlyWhenOwned)
{
    using T = TypeParam;
    for (bool besitzt : {false, true}) {
        SCOPED_TRACE(besitzt);
        T a = Neu<T>();
        WertPtr v(AnyType::Erzeuge());
        W(v).template Setze<T>(a);
        AnyTypeZugriff::UebernimmInhalt(*v, besitzt);
        v->Loesche();
        EXPECT_EQ(v->GibTyp(), typ_leer);
        EXPECT_TRUE(AnyTypeZugriff::IstLeer(*v));
        EXPECT_FALSE(AnyTypeZugriff::BesitztInhalt(*v));
        EXPECT_TRUE(v->IstUnbelegt());
        EXPECT_EQ(Lebt(a), !besitzt);
        if (!besitzt)
            a->Vernichte();
    }
}

TYPED_TEST(AnyTypeBesitz, RemovingAnElementNeverDestroysIt)
{
    using T = TypeParam;
    T a = Neu<T>();
    T b = Neu<T>();
    WertPtr liste = Besitzend<T>({a, b});
    W(liste).template Loesche<T>(a);
    W(liste).LoescheBei(0);
    EXPECT_TRUE(Lebt(a));
    EXPECT_TRUE(Lebt(b));
    WertPtr einzeln = Besitzend<T>({a}, false);
    W(einzeln).template Loesche<T>(a);
    EXPECT_EQ(einzeln->GibTyp(), typ_leer);
    EXPECT_TRUE(Lebt(a));
    a->Vernichte();
    b->Vernichte();
}

TYPED_TEST(AnyTypeBesitz, ASetterSparesTheObjectsItIsGiven)
{
    using T = TypeParam;
    T a = Neu<T>();
    T b = Neu<T>();
    WertPtr v = Besitzend<T>({a, b});
    // Another shape: the list is cleared, but a is what comes in.
    W(v).template Setze<T>(a);
    EXPECT_TRUE(Lebt(a));
    EXPECT_FALSE(Lebt(b));
    EXPECT_EQ(v->template Gib<T>(), a);
    EXPECT_FALSE(AnyTypeZugriff::BesitztInhalt(*v));
    v->Loesche();
    EXPECT_TRUE(Lebt(a));
    a->Vernichte();
}

TYPED_TEST(AnyTypeBesitz, ContainerAndArraySettersSpareTheirElements)
{
    using T = TypeParam;
    T a = Neu<T>();
    T b = Neu<T>();
    T c = Neu<T>();
    WertPtr v = Besitzend<T>({a, b});
    T const neu[] = {a, c};
    W(v).template Setze<T>(neu, 2);
    EXPECT_TRUE(Lebt(a));
    EXPECT_FALSE(Lebt(b));
    EXPECT_EQ(v->GibAnzahl(), 2u);

    AnyTypeZugriff::UebernimmInhalt(*v, true);
    Menge<T> menge;
    menge.insert(c);
    W(v).template Setze<Menge<T>>(menge); // list to set: another shape
    EXPECT_TRUE(Lebt(c));
    EXPECT_FALSE(Lebt(a));
    c->Vernichte();
}

TYPED_TEST(AnyTypeBesitz, AddingToAnOwningSingleValueReleasesTheOldObject)
{
    using T = TypeParam;
    T alt = Neu<T>();
    T neu = Neu<T>();
    WertPtr v = Besitzend<T>({alt}, false);
    W(v).template FuegeHinzu<T>(alt); // the same object: nothing changes
    EXPECT_TRUE(Lebt(alt));
    EXPECT_TRUE(AnyTypeZugriff::BesitztInhalt(*v));
    W(v).template FuegeHinzu<T>(neu);
    EXPECT_FALSE(Lebt(alt));
    EXPECT_EQ(v->template Gib<T>(), neu);
    // The new object stays the caller's.
    EXPECT_FALSE(AnyTypeZugriff::BesitztInhalt(*v));
    v->Loesche();
    EXPECT_TRUE(Lebt(neu));
    neu->Vernichte();
}

// ------------------------------------------------------------ where the two differ

// A copy is a value object: it holds a share of its own (AnyTypeEigentumTest),
// which it gives back when it is cleared, and the owner's stays.
TEST(AnyTypeBesitzBinaer, ACopyHoldsAShareOfItsOwnAndTheOwnerKeepsItsShare)
{
    Binaerdaten* a = Binaerdaten::Erzeuge();
    WertPtr v = Besitzend<Binaerdaten*>({a});
    WertPtr kopie(v->Kopiere());
    EXPECT_TRUE(AnyTypeZugriff::BesitztInhalt(*kopie));
    EXPECT_EQ(a->GibAnteile(), 2u);
    kopie->Loesche();
    EXPECT_TRUE(Lebt(a));
    EXPECT_EQ(a->GibAnteile(), 1u);
    AnyTypeZugriff::Zuweisen(*v, *v); // assigning to itself changes nothing
    EXPECT_TRUE(AnyTypeZugriff::BesitztInhalt(*v));
    v->Loesche();
    EXPECT_FALSE(Lebt(a));
}

TEST(AnyTypeBesitzBinaer, AMatchingSetterKeepsOwnershipAndTheOldObject)
{
    Binaerdaten* alt = Binaerdaten::Erzeuge();
    Binaerdaten* neu = Binaerdaten::Erzeuge();
    WertPtr v = Besitzend<Binaerdaten*>({alt}, false);
    W(v).Setze<Binaerdaten*>(neu);
    EXPECT_TRUE(Lebt(alt));
    EXPECT_TRUE(AnyTypeZugriff::BesitztInhalt(*v));
    v->Loesche();
    EXPECT_FALSE(Lebt(neu));
    alt->Vernichte();
}

TEST(AnyTypeBesitzGeometrie, AnOwningValueNeverMatchesAGeometrySetter)
{
    GeoPunkt* alt = GeoPunkt::Erzeuge();
    GeoPunkt* neu = GeoPunkt::Erzeuge();
    WertPtr v = Besitzend<Geometrie*>({alt}, false);
    W(v).Setze<Geometrie*>(neu);
    EXPECT_FALSE(Lebt(alt));
    EXPECT_EQ(v->Gib<Geometrie*>(), neu);
    EXPECT_FALSE(AnyTypeZugriff::BesitztInhalt(*v));

    // Handed its own geometry again, the value keeps it alive and gives it up.
    AnyTypeZugriff::UebernimmInhalt(*v, true);
    W(v).Setze<Geometrie*>(neu);
    EXPECT_TRUE(Lebt(neu));
    EXPECT_FALSE(AnyTypeZugriff::BesitztInhalt(*v));

    WertPtr liste = Besitzend<Geometrie*>({alt = GeoPunkt::Erzeuge(), neu});
    Liste<Geometrie*> nur;
    nur.push_back(neu);
    W(liste).Setze<Liste<Geometrie*>>(nur);
    EXPECT_FALSE(Lebt(alt));
    EXPECT_TRUE(Lebt(neu));
    EXPECT_FALSE(AnyTypeZugriff::BesitztInhalt(*liste));
    EXPECT_EQ(liste->GibAnzahl(), 1u);
    neu->Vernichte();
}

TEST(AnyTypeBesitzGeometrie, ASubtypeAdderDiscardsOwnedGeometryButSparesItsElement)
{
    GeoPunkt* p = GeoPunkt::Erzeuge();
    GeoLinie* l = GeoLinie::Erzeuge();
    WertPtr v = Besitzend<Geometrie*>({p, l});
    W(v).FuegeHinzu<GeoPunkt*>(p); // code 19 content is discarded for code 22
    EXPECT_FALSE(Lebt(l));
    EXPECT_TRUE(Lebt(p));
    EXPECT_EQ(v->GibTyp(), typ_punkt);
    EXPECT_EQ(v->GibAnzahl(), 1u);
    EXPECT_FALSE(AnyTypeZugriff::BesitztInhalt(*v));

    // Geometrie* keeps subtype content; the flag then covers the new element too.
    GeoPunkt* q = GeoPunkt::Erzeuge();
    AnyTypeZugriff::UebernimmInhalt(*v, true);
    W(v).FuegeHinzu<Geometrie*>(q);
    EXPECT_EQ(v->GibTyp(), typ_geometrie);
    EXPECT_TRUE(AnyTypeZugriff::BesitztInhalt(*v));
    v->Loesche();
    EXPECT_FALSE(Lebt(p));
    EXPECT_FALSE(Lebt(q));
}

TEST(AnyTypeBesitzGeometrie, AssigningOntoAnOwnerOfTheSameGeometrySparesIt)
{
    GeoPunkt* p = GeoPunkt::Erzeuge();
    WertPtr ziel = Besitzend<Geometrie*>({p}, false);
    WertPtr quelle(AnyType::Erzeuge());
    W(quelle).Setze<Geometrie*>(p);
    AnyTypeZugriff::Zuweisen(*ziel, *quelle);
    EXPECT_TRUE(Lebt(p));
    EXPECT_FALSE(AnyTypeZugriff::BesitztInhalt(*ziel));
    EXPECT_EQ(ziel->Gib<Geometrie*>(), p);
    p->Vernichte();
}

// ------------------------------------------------------------ held geometry

namespace {

enum class Besitzform { einzeln, menge, liste };

char const* Formname(Besitzform f)
{
    return f == Besitzform::einzeln ? "single" : f == Besitzform::menge ? "set" : "list";
}

// A value of the form holding the geometries; owning them when besitzend.
WertPtr BesitzGeometriewert(Besitzform form, std::initializer_list<Geometrie*> geometrien, bool besitzend)
{
    WertPtr v(form == Besitzform::einzeln ? AnyType::Erzeuge() : AnyType::Erzeuge(form == Besitzform::liste));
    for (Geometrie* g : geometrien)
        W(v).FuegeHinzu<Geometrie*>(g);
    AnyTypeZugriff::UebernimmInhalt(*v, besitzend);
    return v;
}

constexpr uint32_t kObjektGesichert = 0xA0490003u;

// A held geometry refuses a Vernichte that is not its owner's, and stays.
void ErwarteGehalteneGeometrie(Geometrie* g)
{
    EXPECT_TRUE(g->IstGehalten());
    ErwarteAusnahme<ObjektGesichert>([&] { g->Vernichte(); }, kObjektGesichert, "Objekt ist geschuetzt");
    EXPECT_TRUE(Lebt(g));
}

std::vector<Geometrie*> Geometrieelemente(AnyWert const& v)
{
    std::vector<Geometrie*> elemente(v.GibAnzahl());
    if (!elemente.empty())
        v.GibAlle<Geometrie*>(elemente.data());
    return elemente;
}

} // namespace

// Every geometry an owning value holds, single or in a set or list, is held:
// only the value's clearing destroys it.
TEST(AnyTypeBesitzGeometrie, EveryGeometryOfAnOwningValueIsHeldUntilTheValueDestroysIt)
{
    for (Besitzform form : {Besitzform::einzeln, Besitzform::menge, Besitzform::liste}) {
        SCOPED_TRACE(Formname(form));
        GeoPunkt* a = GeoPunkt::Erzeuge();
        GeoLinie* b = GeoLinie::Erzeuge();
        WertPtr v = form == Besitzform::einzeln ? BesitzGeometriewert(form, {a}, true) : BesitzGeometriewert(form, {a, b}, true);
        for (Geometrie* g : Geometrieelemente(*v))
            ErwarteGehalteneGeometrie(g);
        v->Loesche();
        EXPECT_FALSE(Lebt(a));
        if (form == Besitzform::einzeln)
            b->Vernichte();
        EXPECT_FALSE(Lebt(b));
    }
}

// An owning set or list marks what it takes and lets go of what it gives up,
// which is then its caller's to destroy.
TEST(AnyTypeBesitzGeometrie, AnOwningSetOrListMarksWhatItTakesAndReleasesWhatItGivesUp)
{
    for (Besitzform form : {Besitzform::menge, Besitzform::liste}) {
        SCOPED_TRACE(Formname(form));
        GeoPunkt* a = GeoPunkt::Erzeuge();
        GeoPunkt* neu = GeoPunkt::Erzeuge();
        WertPtr v = BesitzGeometriewert(form, {a}, true);
        W(v).FuegeHinzu<Geometrie*>(neu);
        ErwarteGehalteneGeometrie(neu);
        W(v).Loesche<Geometrie*>(neu);
        EXPECT_FALSE(neu->IstGehalten());
        EXPECT_EQ(v->GibAnzahl(), 1u);
        if (form == Besitzform::liste) {
            W(v).FuegeHinzuBei<Geometrie*>(neu, 0);
            ErwarteGehalteneGeometrie(neu);
            W(v).LoescheBei(0);
            EXPECT_FALSE(neu->IstGehalten());
        }
        neu->Vernichte();
        EXPECT_FALSE(Lebt(neu));
        ErwarteGehalteneGeometrie(a);
        // Cleared into another shape, the value spares the geometry it is handed
        // and gives it up.
        W(v).Setze<Geometrie*>(a);
        EXPECT_FALSE(a->IstGehalten());
        EXPECT_FALSE(AnyTypeZugriff::BesitztInhalt(*v));
        v->Loesche();
        a->Vernichte();
        EXPECT_FALSE(Lebt(a));
    }
}

// A copy of a value holds copies of its geometries and owns them, whether its
// source owns its own or not: no geometry gets a second owner, and freeing
// either value leaves the other whole.
TEST(AnyTypeBesitzGeometrie, ACopyOwnsCopiesOfItsGeometries)
{
    for (bool quelleBesitzt : {false, true}) {
        for (Besitzform form : {Besitzform::einzeln, Besitzform::menge, Besitzform::liste}) {
            SCOPED_TRACE(std::string(Formname(form)) + (quelleBesitzt ? ", owning source" : ", host's source"));
            GeoPunkt* a = GeoPunkt::Erzeuge(1.0, 2.0, GeoPunkt::kOhneHoehe, krs_DHDN_3GK3, krs_undefiniert);
            GeoPunkt* b = GeoPunkt::Erzeuge(3.0, 4.0, GeoPunkt::kOhneHoehe, krs_DHDN_3GK3, krs_undefiniert);
            WertPtr quelle = form == Besitzform::einzeln ? BesitzGeometriewert(form, {a}, quelleBesitzt)
                                                   : BesitzGeometriewert(form, {a, b}, quelleBesitzt);
            WertPtr kopie(quelle->Kopiere());
            EXPECT_TRUE(AnyTypeZugriff::BesitztInhalt(*kopie));
            EXPECT_EQ(Txt(kopie->GibText()), Txt(quelle->GibText()));
            std::vector<Geometrie*> const eigene = Geometrieelemente(*kopie);
            for (Geometrie* g : eigene) {
                EXPECT_NE(g, a);
                EXPECT_NE(g, b);
                ErwarteGehalteneGeometrie(g);
            }
            kopie.reset();
            for (Geometrie* g : eigene)
                EXPECT_FALSE(Lebt(g));
            EXPECT_TRUE(Lebt(a));
            EXPECT_EQ(a->IstGehalten(), quelleBesitzt);
            quelle.reset();
            if (!quelleBesitzt) {
                a->Vernichte();
                b->Vernichte();
            } else if (form == Besitzform::einzeln) {
                b->Vernichte();
            }
            EXPECT_FALSE(Lebt(a));
            EXPECT_FALSE(Lebt(b));
        }
    }
}
