// The value iterators: walking single values, sets and lists over a copy of
// their own, restarting, reading through the typed enumerator and through the
// enumerator base, copying, assigning and destroying in the middle of a walk.

#include "AnyIterator.h"

#include "support/AnyEnumeratorProbe.h"
#include "support/AnyTypeProbe.h"
#include "AusnahmeBehaelter.h"
#include "Enumerator.h"
#include "support/WertProbe.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Verdil;
using namespace VerdilTest;

namespace {

using P_ = AnyEnumeratorPruefer;

std::string Txt(Text const& t) { return t.AlsString(); }

// The two iterator classes of T: over the containers of T's element type.
template <class T>
using ListenIterator = AnyType::AnyIterator<T, Liste<typename AnyElement<T>::Typ>>;
template <class T>
using MengenIterator = AnyType::AnyIterator<T, Menge<typename AnyElement<T>::Typ>>;

// Reads the rest of the walk; each element through the typed enumerator, its
// three readers and the base must agree.
template <class T>
std::vector<T> Walk(AnyType::AnyEnumerator<T>& e)
{
    std::vector<T> werte;
    Enumerator& basis = e;
    for (; !e.IstBeendet(); e.Weiter()) {
        T const a = *e;
        EXPECT_TRUE(Probe<T>::Gleich(a, e.GibObjekt()));
        EXPECT_TRUE(Probe<T>::Gleich(a, e.GibWert()));
        EXPECT_TRUE(Probe<T>::Gleich(a, basis.GibObjekt<T>()));
        werte.push_back(a);
    }
    return werte;
}

template <class T>
void ErwarteWerte(std::vector<T> const& werte, std::vector<int> const& erwartet)
{
    ASSERT_EQ(werte.size(), erwartet.size());
    for (std::size_t k = 0; k < werte.size(); ++k)
        EXPECT_TRUE(Probe<T>::Gleich(werte[k], Probe<T>::Wert(erwartet[k]))) << "Element " << k;
}

template <class T>
void ErwarteEnde(AnyType::AnyEnumerator<T>& e)
{
    EXPECT_TRUE(e.IstBeendet());
    ErwarteAusnahme<EndeErreicht>([&] { *e; }, 0xA0493002,
                                  "Auslesen beendet oder Enumerator-Objekt ist leer, keine Dereferenzierung möglich.");
}

// The shapes of value every test walks: what is built, what the walk gives, and
// whether the iterator is of the list kind.
struct Form {
    char const* name;
    std::vector<int> eingabe;   // elements added, -1: a single value of element 1
    std::vector<int> erwartet;
    bool liste;
};

template <class T>
AnyType* Baue(Form const& f)
{
    if (f.eingabe == std::vector<int>{-1})
        return AnyType::Erzeuge<T>(Probe<T>::Wert(1));
    AnyType* v = AnyType::Erzeuge(f.liste);
    if (f.liste)
        v->Setze<Liste<T>>(Liste<T>());
    else
        v->Setze<Menge<T>>(Menge<T>());
    for (int i : f.eingabe)
        v->FuegeHinzu<T>(Probe<T>::Wert(i));
    return v;
}

std::vector<Form> const kFormen = {
    {"einzeln", {-1}, {1}, false},
    {"Menge", {1, 0, 1}, {0, 1}, false},
    {"Liste", {1, 0, 1}, {1, 0, 1}, true},
    {"leere Menge", {}, {}, false},
    {"leere Liste", {}, {}, true},
};

template <class T, class C>
bool IstArt(AnyType::AnyEnumerator<T>* e)
{
    return dynamic_cast<AnyType::AnyIterator<T, C>*>(e) != nullptr;
}

// A copy of the concrete iterator behind e, through its copy constructor.
template <class T>
AnyType::AnyEnumerator<T>* Kopie(AnyType::AnyEnumerator<T>* e)
{
    if (auto* l = dynamic_cast<ListenIterator<T>*>(e))
        return new ListenIterator<T>(*l);
    return new MengenIterator<T>(dynamic_cast<MengenIterator<T>&>(*e));
}

// Assigns the concrete iterator behind quelle to the one behind ziel.
template <class T>
void Weise(AnyType::AnyEnumerator<T>* ziel, AnyType::AnyEnumerator<T>* quelle)
{
    if (auto* l = dynamic_cast<ListenIterator<T>*>(ziel))
        *l = dynamic_cast<ListenIterator<T>&>(*quelle);
    else
        dynamic_cast<MengenIterator<T>&>(*ziel) = dynamic_cast<MengenIterator<T>&>(*quelle);
}

std::vector<int> Ab(std::vector<int> const& v, std::size_t k)
{
    return std::vector<int>(v.begin() + static_cast<long>(std::min(k, v.size())), v.end());
}

template <class T>
class AnyIteratorTabelle : public ::testing::Test {
protected:
    ObjektProben m_Proben;
};

TYPED_TEST_SUITE(AnyIteratorTabelle, AlleElementtypen);

TYPED_TEST(AnyIteratorTabelle, WalksToTheEndAndRestartsOnItsOwnCopy)
{
    using T = TypeParam;
    for (Form const& f : kFormen) {
        SCOPED_TRACE(f.name);
        WertPtr wert(Baue<T>(f));
        EnumPtr<T> e(wert->template GibEnumerator<T>());
        EXPECT_EQ(f.liste, (IstArt<T, Liste<typename AnyElement<T>::Typ>>(e.get())));
        EXPECT_EQ(Txt(e->ZustandAlsText()), Txt(AnyTypePruefer::Zustand(*wert)));
        EXPECT_EQ(P_::Rest(*e), f.erwartet.size());

        ErwarteWerte(Walk(*e), f.erwartet);
        ErwarteEnde(*e);
        e->Weiter();   // at the end nothing happens
        ++*e;
        EXPECT_EQ(P_::Rest(*e), 0u);

        // Restarts: after the end, in the middle, twice in a row.
        e->ZumAnfang();
        ErwarteWerte(Walk(*e), f.erwartet);
        e->ZumAnfang();
        e->Weiter();
        e->ZumAnfang();
        e->ZumAnfang();
        EXPECT_EQ(P_::Rest(*e), f.erwartet.size());
        ErwarteWerte(Walk(*e), f.erwartet);
    }
}

// The value may change or go at any time after the enumerator was made, the
// first walk included: every walk runs over the enumerator's own copy.
TYPED_TEST(AnyIteratorTabelle, TheValueMayChangeOrGoInTheMiddleOfAWalk)
{
    using T = TypeParam;
    for (Form const& f : kFormen) {
        SCOPED_TRACE(f.name);
        for (bool sofort : {true, false}) {
            AnyType* wert = Baue<T>(f);
            EnumPtr<T> e(wert->template GibEnumerator<T>());
            std::vector<T> gelesen;
            if (!sofort && !e->IstBeendet()) {
                gelesen.push_back(**e);
                e->Weiter();
            }
            wert->template FuegeHinzu<T>(Probe<T>::Wert(2));
            wert->Vernichte();
            for (T const& w : Walk(*e))
                gelesen.push_back(w);
            ErwarteWerte(gelesen, f.erwartet);
            e->ZumAnfang();
            ErwarteWerte(Walk(*e), f.erwartet);
        }
    }
}

TYPED_TEST(AnyIteratorTabelle, ACopyMadeInTheMiddleOfAWalkIsIndependent)
{
    using T = TypeParam;
    for (Form const& f : kFormen) {
        for (std::size_t schritte : {0u, 1u, 3u}) {
            SCOPED_TRACE(std::string(f.name) + " nach " + std::to_string(schritte));
            WertPtr wert(Baue<T>(f));
            AnyType::AnyEnumerator<T>* quelle = wert->template GibEnumerator<T>();
            for (std::size_t k = 0; k < schritte; ++k)
                quelle->Weiter();
            EnumPtr<T> kopie(Kopie(quelle));
            EXPECT_EQ(P_::Rest(*kopie), P_::Rest(*quelle));
            EXPECT_NE(P_::Wert(*kopie), P_::Wert(*quelle));
            EXPECT_EQ(Txt(kopie->ZustandAlsText()), Txt(quelle->ZustandAlsText()));

            // Stepping the copy does not move the source.
            if (!kopie->IstBeendet()) {
                kopie->Weiter();
                ErwarteWerte(Walk(*quelle), Ab(f.erwartet, schritte));
                kopie->ZumAnfang();
                for (std::size_t k = 0; k < schritte; ++k)
                    kopie->Weiter();
            }
            // Releasing the source leaves the copy whole.
            quelle->Vernichte();
            wert.reset();
            ErwarteWerte(Walk(*kopie), Ab(f.erwartet, schritte));
            kopie->ZumAnfang();
            ErwarteWerte(Walk(*kopie), f.erwartet);
        }
    }
}

TYPED_TEST(AnyIteratorTabelle, AnAssignmentInTheMiddleOfAWalkTakesTheSourcesState)
{
    using T = TypeParam;
    for (Form const& f : kFormen) {
        SCOPED_TRACE(f.name);
        WertPtr wert(Baue<T>(f));
        AnyType::AnyEnumerator<T>* quelle = wert->template GibEnumerator<T>();
        quelle->Weiter();
        // A target of the same class, standing in a walk of its own.
        Form andere = f;
        andere.eingabe = f.eingabe == std::vector<int>{-1} ? std::vector<int>{-1} : std::vector<int>{2, 0};
        WertPtr zweiter(Baue<T>(andere));
        EnumPtr<T> ziel(zweiter->template GibEnumerator<T>());
        ziel->Weiter();

        Weise(ziel.get(), quelle);
        EXPECT_EQ(P_::Rest(*ziel), P_::Rest(*quelle));
        Weise(ziel.get(), ziel.get());   // itself: nothing changes
        EXPECT_EQ(P_::Rest(*ziel), P_::Rest(*quelle));

        quelle->Vernichte();
        wert.reset();
        ErwarteWerte(Walk(*ziel), Ab(f.erwartet, 1));
        ziel->ZumAnfang();
        ErwarteWerte(Walk(*ziel), f.erwartet);

        // An iterator over nothing empties the target.
        auto* leer = f.liste ? static_cast<AnyType::AnyEnumerator<T>*>(new ListenIterator<T>())
                             : new MengenIterator<T>();
        Weise(ziel.get(), leer);
        leer->Vernichte();
        EXPECT_TRUE(ziel->IstBeendet());
        ErwarteAusnahme<TypUngueltig>([&] { ziel->GibObjekt(); }, 0xA0493001, "Das Enumerator-Objekt ist nicht belegt.");
        ziel->ZumAnfang();
        EXPECT_TRUE(ziel->IstBeendet());
    }
}

// Destroying in every state must give everything back (the sanitizer build
// reports what is left).
TYPED_TEST(AnyIteratorTabelle, DestroyingInTheMiddleOfAWalkLeavesTheValueAlone)
{
    using T = TypeParam;
    for (Form const& f : kFormen) {
        SCOPED_TRACE(f.name);
        WertPtr wert(Baue<T>(f));
        Text const vorher = wert->GibText();
        for (int schritte : {0, 1, 5}) {
            AnyType::AnyEnumerator<T>* e = wert->template GibEnumerator<T>();
            for (int k = 0; k < schritte; ++k)
                e->Weiter();
            if (schritte == 1)
                e->ZumAnfang();
            e->Vernichte();
        }
        EXPECT_EQ(Txt(wert->GibText()), Txt(vorher));
    }
}

TYPED_TEST(AnyIteratorTabelle, StepsAgreeThroughTheBaseTheIteratorAndWeiter)
{
    using T = TypeParam;
    for (Form const& f : kFormen) {
        SCOPED_TRACE(f.name);
        WertPtr wert(Baue<T>(f));
        EnumPtr<T> a(wert->template GibEnumerator<T>());
        EnumPtr<T> b(wert->template GibEnumerator<T>());
        for (std::size_t k = 0; k <= f.erwartet.size(); ++k) {
            ASSERT_EQ(P_::Rest(*a), P_::Rest(*b));
            if (!a->IstBeendet()) {
                EXPECT_TRUE(Probe<T>::Gleich(**a, **b));
            }
            AnyType::AnyEnumerator<T>& basis = *a;
            if (k % 2 == 0)
                EXPECT_EQ(&++basis, &basis);
            else
                EXPECT_EQ(&basis++, &basis);
            b->Weiter();
        }
        EXPECT_TRUE(a->IstBeendet());
    }
}

} // namespace

TEST(AnyIterator, PostfixStepReturnsTheIteratorAfterTheStep)
{
    WertPtr liste(AnyType::Erzeuge<int>(1, true));
    liste->FuegeHinzu<int>(2);
    auto* e = dynamic_cast<AnyType::AnyIterator<int, Liste<int>>*>(liste->GibEnumerator<int>());
    ASSERT_NE(e, nullptr);
    AnyType::AnyIterator<int, Liste<int>>& danach = (*e)++;
    EXPECT_EQ(&danach, e);
    EXPECT_EQ(*danach, 2);
    EXPECT_EQ(P_::Rest(*e), 1u);
    e->Vernichte();
}

TEST(AnyIterator, RefusesAnotherElementType)
{
    double const werte[] = {1.0, 2.0};
    WertPtr menge(AnyType::Erzeuge(false));
    menge->Setze<double>(werte, 2);
    ErwarteAusnahme<TypUngueltig>([&] { menge->GibEnumerator<int>(); }, 0xA0493003,
                                  "Datentyp unpassend, vorhanden ist Menge von Double verlangt wird Menge von Integer");
    WertPtr leer(AnyType::Erzeuge());
    ErwarteAusnahme<TypUngueltig>([&] { leer->GibEnumerator<Text>(); }, 0xA0493003,
                                  "Datentyp unpassend, vorhanden ist leerer Typ verlangt wird String");
    ErwarteAusnahme<TypUngueltig>([&] { leer->GibEnumerator(); }, 0xA0493000,
                                  "AnyType::GibEnumerator(): Datentyp wird nicht unterstützt.");
}

TEST(AnyIterator, TheUntypedFactoryPicksTheElementType)
{
    WertPtr texte(AnyType::Erzeuge<Text>(Text("a"), true));
    texte->FuegeHinzu<Text>(Text("b"));
    Enumerator* e = texte->GibEnumerator();
    EXPECT_EQ(Txt(e->GibKlassenname()), "AnyEnumerator<Text>");
    std::string gelesen;
    for (; !e->IstBeendet(); e->Weiter())
        gelesen += e->GibObjekt<Text>().AlsString();
    EXPECT_EQ(gelesen, "ab");
    e->ZumAnfang();
    ErwarteAusnahme<TypUngueltig>(
        [&] { e->GibObjekt<int>(); }, 0xA0493000,
        "Enumerator hat nicht unterstützten Typ: AnyEnumerator<Text>. Bitte prüfen Sie, ob sich die Dereferenzierung "
        "in einer const-Deklaration von der Definition des Enumerators unterscheidet.");
    e->Vernichte();
}

// The class name follows the walked value's code, not the class; the kind is 9
// for the geometry subtype codes only.
TEST(AnyIterator, ClassNameAndKindFollowTheRecordedTypeCode)
{
    struct Fall {
        eTyp typ;
        char const* name;
        eEnumeratorTyp art;
    };
    Fall const faelle[] = {
        {typ_integer, "AnyEnumerator<int>", et_any},          {typ_double, "AnyEnumerator<double>", et_any},
        {typ_float, "AnyEnumerator<float>", et_any},          {typ_boolean, "AnyEnumerator<bool>", et_any},
        {typ_datum, "AnyEnumerator<Datum>", et_any},          {typ_koordinate, "AnyEnumerator<Koordinate>", et_any},
        {typ_string, "AnyEnumerator<Text>", et_any},          {typ_fachobjekt, "AnyEnumerator<Fachobjekt*>", et_any},
        {typ_geometrie, "AnyEnumerator<Geometrie*>", et_any}, {typ_binaerdaten, "AnyEnumerator<Binaerdaten*>", et_any},
        {typ_longinteger, "AnyEnumerator<long long>", et_any}, {typ_punkt, "AnyEnumerator<Geometrie*>", et_anygeometrie},
        {typ_flaeche, "AnyEnumerator<Geometrie*>", et_anygeometrie},
        {typ_multivolumen, "AnyEnumerator<Geometrie*>", et_anygeometrie},
    };
    for (Fall const& f : faelle) {
        for (bool liste : {false, true}) {
            AnyType::AnyEnumerator<int>* e = liste ? static_cast<AnyType::AnyEnumerator<int>*>(
                                                         new AnyType::AnyIterator<int, Liste<int>>())
                                                   : new AnyType::AnyIterator<int, Menge<int>>();
            P_::SetzeTyp(*e, f.typ);
            EXPECT_EQ(Txt(e->GibKlassenname()), f.name);
            EXPECT_EQ(P_::Art(*e), f.art);
            e->Vernichte();
        }
    }
}

// An iterator over nothing (type 10): ended, unreadable, nameless; its copy too.
TEST(AnyIterator, AnIteratorOverNothingIsEndedAndUnreadable)
{
    auto* e = new AnyType::AnyIterator<Text, Liste<Text>>();
    EXPECT_EQ(P_::Art(*e), et_any);
    e->ZumAnfang();
    EXPECT_TRUE(e->IstBeendet());
    e->Weiter();
    auto* kopie = new AnyType::AnyIterator<Text, Liste<Text>>(*e);
    for (AnyType::AnyEnumerator<Text>* x : {static_cast<AnyType::AnyEnumerator<Text>*>(e),
                                           static_cast<AnyType::AnyEnumerator<Text>*>(kopie)}) {
        EXPECT_TRUE(x->IstBeendet());
        EXPECT_EQ(P_::Wert(*x)->GibTyp(), typ_leer);
        ErwarteAusnahme<TypUngueltig>([&] { x->GibWert(); }, 0xA0493001, "Das Enumerator-Objekt ist nicht belegt.");
        ErwarteAusnahme<TypUngueltig>([&] { x->GibKlassenname(); }, 0xA0493000,
                                      "AnyEnumerator hat nicht unterstützten Wirtsdatentyp.");
        // The base builds its refusal from the class name, which refuses first.
        Enumerator& basis = *x;
        ErwarteAusnahme<TypUngueltig>([&] { basis.GibObjekt<int>(); }, 0xA0493000,
                                      "AnyEnumerator hat nicht unterstützten Wirtsdatentyp.");
    }
    kopie->Vernichte();
    e->Vernichte();
}

// A restart whose check fails keeps the count and leaves nothing to read or
// step (a set or list position stays unbound); the iterator stays destroyable.
TEST(AnyIterator, AFailedRestartLeavesADestroyableIterator)
{
    WertPtr texte(AnyType::Erzeuge<Text>(Text("eins"), true));
    texte->FuegeHinzu<Text>(Text("zwei"));
    AnyType::AnyEnumerator<Text>* e = texte->GibEnumerator<Text>();
    e->Weiter();
    P_::SetzeTyp(*e, typ_double);
    ErwarteAusnahme<TypUngueltig>([&] { e->ZumAnfang(); }, 0xA0493003,
                                  "Datentyp unpassend, vorhanden ist Liste von Double verlangt wird Liste von String");
    EXPECT_EQ(P_::Rest(*e), 1u);
    ErwarteAusnahme<AusnahmeBehaelter>([&] { e->GibWert(); }, 0xA0499002, "Iterator ist unbelegt.");
    ErwarteAusnahme<AusnahmeBehaelter>([&] { e->Weiter(); }, 0xA0499002, "Iterator ist unbelegt.");
    EXPECT_EQ(P_::Rest(*e), 1u);
    ErwarteAusnahme<TypUngueltig>([&] { e->ZumAnfang(); }, 0xA0493003,
                                  "Datentyp unpassend, vorhanden ist Liste von Double verlangt wird Liste von String");
    e->Vernichte();

    WertPtr einzeln(AnyType::Erzeuge<Text>(Text("eins")));
    e = einzeln->GibEnumerator<Text>();
    P_::SetzeTyp(*e, typ_integer);
    EXPECT_THROW(e->ZumAnfang(), TypUngueltig);
    ErwarteAusnahme<EndeErreicht>([&] { e->GibWert(); }, 0xA0493002,
                                  "Auslesen beendet oder Enumerator-Objekt ist leer, keine Dereferenzierung möglich.");
    e->Vernichte();   // the released text is not released twice
}

// The in-place Datum and Koordinate copies are kernel objects: each restart and
// the destruction end them, so the table of live objects keeps no stale entry.
template <class T>
void PruefeEndeDerKopie(T const& wert)
{
    WertPtr v(AnyType::Erzeuge<T>(wert));
    AnyType::AnyEnumerator<T>* e = v->template GibEnumerator<T>();
    auto const* objekt = static_cast<VerdilObjekt const*>(static_cast<T const*>(P_::Speicher(*e)));
    EXPECT_TRUE(VerdilObjekt::IstLebend(objekt));
    e->ZumAnfang();
    EXPECT_TRUE(VerdilObjekt::IstLebend(objekt));
    e->Vernichte();
    EXPECT_FALSE(VerdilObjekt::IstLebend(objekt));
}

TEST(AnyIterator, InPlaceObjectCopiesAreEndedWithTheirStorage)
{
    PruefeEndeDerKopie(Datum::Gib(2001, 2, 3));
    PruefeEndeDerKopie(Probe<Koordinate>::Wert(0));
}

TEST(AnyIterator, CopiesOfSingleValuesOutliveTheirSource)
{
    Binaerdaten* bytes = Binaerdaten::Erzeuge();
    WertPtr binaer(AnyType::Erzeuge<Binaerdaten*>(bytes));
    AnyType::AnyEnumerator<Binaerdaten*>* quelle = binaer->GibEnumerator<Binaerdaten*>();
    EnumPtr<Binaerdaten*> kopie(Kopie(quelle));
    quelle->Vernichte();
    EXPECT_EQ(**kopie, bytes);   // the same object, shared
    kopie.reset();
    EXPECT_TRUE(VerdilObjekt::IstLebend(static_cast<VerdilObjekt*>(bytes)));
    binaer.reset();
    bytes->Vernichte();

    WertPtr text(AnyType::Erzeuge<Text>(Text("vorher")));
    AnyType::AnyEnumerator<Text>* t = text->GibEnumerator<Text>();
    text->Setze<Text>(Text("nachher"));
    EnumPtr<Text> tk(Kopie(t));
    t->Vernichte();
    EXPECT_EQ(Txt(tk->GibWert()), "vorher");
}

TEST(AnyType, VergleicheIsAThreeWayComparison)
{
    WertPtr v(AnyType::Erzeuge());
    EXPECT_EQ(v->Vergleiche<int>(-1, 1), -1);
    EXPECT_EQ(v->Vergleiche<int>(1, 1), 0);
    EXPECT_EQ(v->Vergleiche<unsigned long long>(4294967296ULL, 4294967295ULL), 1);
    EXPECT_EQ(v->Vergleiche<bool>(true, false), 1);
    EXPECT_EQ(v->Vergleiche<bool>(false, true), -1);
    EXPECT_EQ(v->Vergleiche<Text>(Text("abc"), Text("abc")), 0);
    EXPECT_EQ(v->Vergleiche<Text>(Text("abc"), Text("abd")), -1);
    EXPECT_EQ(v->Vergleiche<Datum>(Datum::Gib(2000, 1, 2), Datum::Gib(2000, 1, 1)), 1);
    EXPECT_EQ(v->Vergleiche<Koordinate>(Probe<Koordinate>::Wert(0), Probe<Koordinate>::Wert(0)), 0);
    Binaerdaten* b[2] = {Binaerdaten::Erzeuge(), Binaerdaten::Erzeuge()};
    int const erwartet = reinterpret_cast<uintptr_t>(b[0]) < reinterpret_cast<uintptr_t>(b[1]) ? -1 : 1;
    EXPECT_EQ(v->Vergleiche<Binaerdaten*>(b[0], b[1]), erwartet);
    EXPECT_EQ(v->Vergleiche<Binaerdaten*>(b[1], b[1]), 0);
    b[0]->Vernichte();
    b[1]->Vernichte();
}
