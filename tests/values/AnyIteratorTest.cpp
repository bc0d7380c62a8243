// The value iterators outside the table of support/AnyIteratorTabelle.h, which
// runs here over numbers, booleans and texts: postfix steps, refused element types,
// the untyped factory, class names, empty and failed walks and the in-place copies.

#include "support/AnyIteratorTabelle.h"

namespace VerdilTest::Tabelle {

// The prefix becomes part of every generated test name, so it must differ from the Objekte prefix
// that the same suite gets elsewhere.
INSTANTIATE_TYPED_TEST_SUITE_P(Werte, AnyIteratorTabelle, Werttypen);

} // namespace VerdilTest::Tabelle

using namespace Verdil;
using namespace VerdilTest;
using namespace VerdilTest::Tabelle;

TEST(AnyIterator, PostfixStepReturnsTheIteratorAfterTheStep)
{
    WertPtr liste(AnyType::Erzeuge<int>(1, true));
    liste->FuegeHinzu<int>(2);
    // GibEnumerator hands out the base type, and the postfix step is called on the concrete class.
    // The cast also proves that a value made with true, an ordered one, is walked by the list
    // iterator.
    auto* e = dynamic_cast<AnyType::AnyIterator<int, Liste<int>>*>(liste->GibEnumerator<int>());
    ASSERT_NE(e, nullptr);
    // Against the usual C++ habit, no copy of the old position comes back: the result is the
    // iterator itself. Code that expects the element before the step reads 2 here, not 1.
    AnyType::AnyIterator<int, Liste<int>>& danach = (*e)++;
    EXPECT_EQ(&danach, e);
    EXPECT_EQ(*danach, 2);
    // Rest counts the current element too: two elements less one step leave 1.
    EXPECT_EQ(P_::Rest(*e), 1u);
    e->Vernichte();
}

TEST(AnyIterator, RefusesAnotherElementType)
{
    double const werte[] = {1.0, 2.0};
    // false makes a set, which is why the refusal speaks of Menge on both sides: the form comes
    // from the value, the wanted element type from the call.
    WertPtr menge(AnyType::Erzeuge(false));
    menge->Setze<double>(werte, 2);
    ErwarteAusnahme<TypUngueltig>(
        [&] { menge->GibEnumerator<int>(); }, 0xA0493003,
        "Datentyp unpassend, vorhanden ist Menge von Double verlangt wird Menge von Integer");
    WertPtr leer(AnyType::Erzeuge());
    ErwarteAusnahme<TypUngueltig>([&] { leer->GibEnumerator<Text>(); }, 0xA0493003,
                                  "Datentyp unpassend, vorhanden ist leerer Typ verlangt wird String");
    // Without a type argument there is nothing to compare the value with, so an empty value is
    // refused as unsupported, under a code other than the mismatch above.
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
    // Back on "a", so that the refusal below can only come from the requested type and not from a
    // finished walk.
    e->ZumAnfang();
    ErwarteAusnahme<TypUngueltig>(
        [&] { e->GibObjekt<int>(); }, 0xA0493000,
        "Enumerator hat nicht unterstützten Typ: AnyEnumerator<Text>. Bitte prüfen Sie, ob sich die "
        "Dereferenzierung "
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
        {typ_integer, "AnyEnumerator<int>", et_any},
        {typ_double, "AnyEnumerator<double>", et_any},
        {typ_float, "AnyEnumerator<float>", et_any},
        {typ_boolean, "AnyEnumerator<bool>", et_any},
        {typ_datum, "AnyEnumerator<Datum>", et_any},
        {typ_koordinate, "AnyEnumerator<Koordinate>", et_any},
        {typ_string, "AnyEnumerator<Text>", et_any},
        {typ_fachobjekt, "AnyEnumerator<Fachobjekt*>", et_any},
        {typ_geometrie, "AnyEnumerator<Geometrie*>", et_any},
        {typ_binaerdaten, "AnyEnumerator<Binaerdaten*>", et_any},
        {typ_longinteger, "AnyEnumerator<long long>", et_any},
        {typ_punkt, "AnyEnumerator<Geometrie*>", et_anygeometrie},
        {typ_flaeche, "AnyEnumerator<Geometrie*>", et_anygeometrie},
        {typ_multivolumen, "AnyEnumerator<Geometrie*>", et_anygeometrie},
    };
    for (Fall const& f : faelle) {
        for (bool liste : {false, true}) {
            // The two branches have different pointer types, so one is cast to the common base for
            // the conditional to compile. The element type stays int in every row, which shows
            // that neither it nor the container decides the name.
            AnyType::AnyEnumerator<int>* e = liste
                ? static_cast<AnyType::AnyEnumerator<int>*>(new AnyType::AnyIterator<int, Liste<int>>())
                : new AnyType::AnyIterator<int, Menge<int>>();
            // The iterator was built over nothing; overwriting its recorded code is enough to
            // change both name and kind.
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
    // On an iterator over nothing, restart and step do nothing and do not throw, unlike the step
    // after a failed restart in the next test.
    e->ZumAnfang();
    EXPECT_TRUE(e->IstBeendet());
    e->Weiter();
    auto* kopie = new AnyType::AnyIterator<Text, Liste<Text>>(*e);
    for (AnyType::AnyEnumerator<Text>* x :
         {static_cast<AnyType::AnyEnumerator<Text>*>(e), static_cast<AnyType::AnyEnumerator<Text>*>(kopie)}) {
        EXPECT_TRUE(x->IstBeendet());
        EXPECT_EQ(P_::Wert(*x)->GibTyp(), typ_leer);
        // Never bound has a code of its own, 0xA0493001; a walk that has run out reports
        // 0xA0493002.
        ErwarteAusnahme<TypUngueltig>([&] { x->GibWert(); }, 0xA0493001,
                                      "Das Enumerator-Objekt ist nicht belegt.");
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
    // The walked value still holds texts; only the recorded code now says Double, so the check in
    // the next restart must fail.
    P_::SetzeTyp(*e, typ_double);
    ErwarteAusnahme<TypUngueltig>(
        [&] { e->ZumAnfang(); }, 0xA0493003,
        "Datentyp unpassend, vorhanden ist Liste von Double verlangt wird Liste von String");
    // One of two texts was left before the restart. A count reset ahead of the check would show 2.
    EXPECT_EQ(P_::Rest(*e), 1u);
    ErwarteAusnahme<AusnahmeBehaelter>([&] { e->GibWert(); }, 0xA0499002, "Iterator ist unbelegt.");
    // The step throws before it lowers the count, which the next line confirms by finding 1 again.
    ErwarteAusnahme<AusnahmeBehaelter>([&] { e->Weiter(); }, 0xA0499002, "Iterator ist unbelegt.");
    EXPECT_EQ(P_::Rest(*e), 1u);
    // The second failure starts from a position already released, so the release has to bear being
    // repeated.
    ErwarteAusnahme<TypUngueltig>(
        [&] { e->ZumAnfang(); }, 0xA0493003,
        "Datentyp unpassend, vorhanden ist Liste von Double verlangt wird Liste von String");
    e->Vernichte();

    // A single value has no container position to unbind. After its failed restart the read
    // therefore reports the end, not an unbound iterator.
    WertPtr einzeln(AnyType::Erzeuge<Text>(Text("eins")));
    e = einzeln->GibEnumerator<Text>();
    P_::SetzeTyp(*e, typ_integer);
    EXPECT_THROW(e->ZumAnfang(), TypUngueltig);
    ErwarteAusnahme<EndeErreicht>(
        [&] { e->GibWert(); }, 0xA0493002,
        "Auslesen beendet oder Enumerator-Objekt ist leer, keine Dereferenzierung möglich.");
    e->Vernichte(); // the released text is not released twice
}

// The in-place Datum and Koordinate copies are kernel objects: each restart and
// the destruction end them, so the table of live objects keeps no stale entry.
template <class T>
void PruefeEndeDerKopie(T const& wert)
{
    WertPtr v(AnyType::Erzeuge<T>(wert));
    AnyType::AnyEnumerator<T>* e = v->template GibEnumerator<T>();
    // The cast goes through T so that the compiler can apply any offset of the base class; the
    // register is then asked for the right address.
    auto const* objekt = static_cast<VerdilObjekt const*>(static_cast<T const*>(P_::Speicher(*e)));
    EXPECT_TRUE(VerdilObjekt::IstLebend(objekt));
    e->ZumAnfang();
    // Asked at the same address as before: a restart has to build its new copy in the same
    // storage.
    EXPECT_TRUE(VerdilObjekt::IstLebend(objekt));
    e->Vernichte();
    // The pointer dangles by now and serves only as a key for the lookup. The value v still
    // exists, so the entry must end with the enumerator, not with its source.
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
    // The first star opens the smart pointer, the second reads the enumerator's current element.
    EXPECT_EQ(**kopie, bytes); // the same object, shared
    kopie.reset();
    // Neither enumerator may take the object with it when it ends; the test still has its own
    // share to give back below.
    EXPECT_TRUE(VerdilObjekt::IstLebend(static_cast<VerdilObjekt*>(bytes)));
    binaer.reset();
    bytes->Vernichte();

    WertPtr text(AnyType::Erzeuge<Text>(Text("vorher")));
    AnyType::AnyEnumerator<Text>* t = text->GibEnumerator<Text>();
    // The value changes after the enumerator was made but before that is copied. Reading "vorher"
    // shows that the copy draws on the enumerator's own text, not on the value.
    text->Setze<Text>(Text("nachher"));
    EnumPtr<Text> tk(Kopie(t));
    t->Vernichte();
    EXPECT_EQ(Txt(tk->GibWert()), "vorher");
}

TEST(AnyType, VergleicheIsAThreeWayComparison)
{
    // The value stays empty throughout, since the comparison works on its two arguments alone.
    WertPtr v(AnyType::Erzeuge());
    EXPECT_EQ(v->Vergleiche<int>(-1, 1), -1);
    EXPECT_EQ(v->Vergleiche<int>(1, 1), 0);
    // Cut to 32 bits, 4294967296 would become 0 and the result would flip to -1.
    EXPECT_EQ(v->Vergleiche<unsigned long long>(4294967296ULL, 4294967295ULL), 1);
    EXPECT_EQ(v->Vergleiche<bool>(true, false), 1);
    EXPECT_EQ(v->Vergleiche<bool>(false, true), -1);
    EXPECT_EQ(v->Vergleiche<Text>(Text("abc"), Text("abc")), 0);
    EXPECT_EQ(v->Vergleiche<Text>(Text("abc"), Text("abd")), -1);
    EXPECT_EQ(v->Vergleiche<Datum>(Datum::Gib(2000, 1, 2), Datum::Gib(2000, 1, 1)), 1);
    EXPECT_EQ(v->Vergleiche<Koordinate>(Probe<Koordinate>::Wert(0), Probe<Koordinate>::Wert(0)), 0);
    Binaerdaten* b[2] = {Binaerdaten::Erzeuge(), Binaerdaten::Erzeuge()};
    // Binary values compare by address, not content. Which of the two lies lower is up to the
    // allocator, so the expected sign is worked out at run time.
    int const erwartet = reinterpret_cast<uintptr_t>(b[0]) < reinterpret_cast<uintptr_t>(b[1]) ? -1 : 1;
    EXPECT_EQ(v->Vergleiche<Binaerdaten*>(b[0], b[1]), erwartet);
    EXPECT_EQ(v->Vergleiche<Binaerdaten*>(b[1], b[1]), 0);
    b[0]->Vernichte();
    b[1]->Vernichte();
}
