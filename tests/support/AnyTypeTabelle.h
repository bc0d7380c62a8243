/*
 * Checks that a value keeps the element type and aggregation it was given, and refuses every call
 * that does not fit them, with the exact code and text expected. Each test builds values from
 * small sample indexes, acts on them through Schreiber, which picks the right writer for the
 * element type, and compares the result with expectations made from the same indexes. Probe<T>
 * supplies both the samples and their texts, so a test body holds no literal of its element type.
 * The fixture owns the shared sample objects, which have to exist before the first index is turned
 * into a value. The tests are only a pattern here: a file that includes this one instantiates them
 * with a list of types.
 */
#pragma once
// One table over every element type and every aggregation: setting, adding,
// inserting, removing, reading, comparing, copying and the text form. The
// AnyTypeTabelle*Test.cpp files run it over parts of the element types, so that
// the parts compile in parallel.

#include "AnyType.h"

#include "AnyEnumerator.h"
#include "support/AnyTypeProbe.h"
#include "support/Txt.h"
#include "support/WertProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

namespace VerdilTest::Tabelle {

// Comes with TypUngueltig in every test below, whether the element type or the aggregation is the
// wrong one; the text tells which.
inline constexpr uint32_t kTypUnpassend = 0xA0493003;
// Comes with UnerlaubterBereich, both for an index beyond the end and for reading a set by index.
inline constexpr uint32_t kIndexFalsch = 0xA0494002;

// gtest makes a new fixture object for each test and type, so no test sees samples changed by
// another. The base depends on T, which is why the test bodies reach these helpers through this->.
template <class T>
class AnyTypeTabelle : public ::testing::Test {
protected:
    using P = Probe<T>;

    // Indexes run from 0 to 2, the size of the sample arrays behind the pointer types. bool has
    // only two values, so W(2) equals W(1) there; expectations built through W still hold, but a
    // test must not rely on W(2) being distinct.
    static T W(int i) { return P::Wert(i); }
    // The type name as the error texts spell it: for int, agg_liste gives "Liste von Integer" and
    // agg_ohne plain "Integer".
    static std::string Name(eAggreg a)
    {
        return std::string(a == agg_menge ? "Menge von " : a == agg_liste ? "Liste von " : "") + P::kName;
    }
    // What the value holds comes first, what the call wanted second; swapping the arguments still
    // compiles and only shows as a text mismatch.
    static std::string Unpassend(std::string const& vorhanden, std::string const& verlangt)
    {
        return "Datentyp unpassend, vorhanden ist " + vorhanden + " verlangt wird " + verlangt;
    }
    // A new set or list holding the samples with these indexes, in this order.
    static WertPtr Container(bool liste, std::vector<int> const& indexe)
    {
        // The new container has no element type yet; the first FuegeHinzu sets it. With an empty
        // index list it therefore stays untyped, so tests that need an empty container of T write
        // an empty Liste<T> or Menge<T> instead.
        WertPtr v(AnyType::Erzeuge(liste));
        for (int i : indexe)
            Schreiber<T>(v).template FuegeHinzu<T>(W(i));
        return v;
    }
    // Nothing is sorted or merged here, so for a set the caller gives the indexes ascending and
    // without repeats. For int, a list of {1, 0, 1} gives "IntListe[2,1,2]".
    static std::string Containertext(bool liste, std::vector<int> const& indexe)
    {
        std::string text = liste ? P::kListe : P::kMenge;
        // Elementtext and not Text, because some types print differently inside a container: the
        // first binary sample is "Binaerdaten:1" alone but "1" here.
        for (std::size_t k = 0; k < indexe.size(); ++k)
            text += (k > 0 ? "," : "") + P::Elementtext(indexe[k]);
        return text + "]";
    }
    // The elements as read back through the whole-container readers.
    static std::vector<T> Elemente(AnyType const& v)
    {
        std::vector<T> werte;
        // The reader has to match the aggregation, since reading a list as a set throws. Single
        // values have no branch here, so v must be a set or a list.
        if (v.IstGeordnet()) {
            Liste<T> l = v.Gib<Liste<T>>();
            for (auto it = l.begin(); it != l.end(); ++it)
                werte.push_back(*it);
        } else {
            Menge<T> m = v.Gib<Menge<T>>();
            for (auto it = m.begin(); it != m.end(); ++it)
                werte.push_back(*it);
        }
        return werte;
    }
    // A set read back walks in the order of Menge<T> (object number for domain
    // objects, whose stored set is in identifier order), so its expected
    // elements are put through a Menge<T> too.
    static void ErwarteElemente(AnyType const& v, std::vector<int> const& indexe)
    {
        std::vector<T> const werte = Elemente(v);
        std::vector<T> erwartet;
        if (v.IstGeordnet()) {
            for (int i : indexe)
                erwartet.push_back(W(i));
        } else {
            // The set also merges repeats, so indexes {1, 0, 1} lead to two expected elements.
            Menge<T> menge;
            for (int i : indexe)
                menge.insert(W(i));
            for (auto it = menge.begin(); it != menge.end(); ++it)
                erwartet.push_back(*it);
        }
        // Ends this helper before the loop could index past the shorter vector. The calling test
        // goes on, as ASSERT only leaves the function it stands in.
        ASSERT_EQ(werte.size(), erwartet.size()) << Txt(v.GibText());
        // For pointer types Gleich compares addresses, so this demands the very sample object and
        // not one with the same content.
        for (std::size_t k = 0; k < werte.size(); ++k)
            EXPECT_TRUE(P::Gleich(werte[k], erwartet[k])) << "element " << k << " of " << Txt(v.GibText());
    }

    // Built before the test body and freed after it, so the values local to a test are gone before
    // the samples they point to.
    ObjektProben m_Proben;
};

// Declares the suite without types; the type lists come in where it is instantiated.
TYPED_TEST_SUITE_P(AnyTypeTabelle);

// A single value answers to Gib, GibAnfangswert and GibBei(0) alike.
TYPED_TEST_P(AnyTypeTabelle, SingleValueIsSetReadAndPrinted)
{
    using T = TypeParam;
    using P = Probe<T>;
    WertPtr v(ErzeugeWert<T>(this->W(0)));
    EXPECT_EQ(v->GibTyp(), AnyType::TypVon<T>());
    EXPECT_EQ(AnyType::AggregationVon<T>(), agg_ohne);
    EXPECT_EQ(AnyType::AggregationVon<Liste<T>>(), agg_liste);
    EXPECT_EQ(v->GibAnzahl(), 1u);
    EXPECT_FALSE(v->IstUnbelegt());
    EXPECT_FALSE(v->IstMehrwertig());
    EXPECT_TRUE(v->template IstTypPassend<T>());
    EXPECT_TRUE(P::Gleich(v->template Gib<T>(), this->W(0)));
    EXPECT_TRUE(P::Gleich(v->template GibAnfangswert<T>(), this->W(0)));
    EXPECT_TRUE(P::Gleich(v->template GibBei<T>(0), this->W(0)));
    EXPECT_EQ(Txt(v->GibText()), P::Text(0));

    // Setting replaces: the count stays 1 and the old element is no longer found.
    Schreiber<T>(v).template Setze<T>(this->W(1));
    EXPECT_TRUE(P::Gleich(v->template Gib<T>(), this->W(1)));
    EXPECT_EQ(Txt(v->GibText()), P::Text(1));
    EXPECT_TRUE(v->template IstEnthalten<T>(this->W(1)));
    EXPECT_FALSE(v->template IstEnthalten<T>(this->W(0)));
    EXPECT_EQ(v->GibAnzahl(), 1u);
}

// The same input {1, 0, 1} goes into both kinds: the set keeps two elements in ascending order,
// the list all three in the order added.
TYPED_TEST_P(AnyTypeTabelle, SetsMergeAndOrderListsKeepEverything)
{
    using T = TypeParam;
    WertPtr menge = this->Container(false, {1, 0, 1});
    WertPtr liste = this->Container(true, {1, 0, 1});
    EXPECT_EQ(menge->GibTyp(), AnyType::TypVon<T>());
    EXPECT_EQ(menge->GibAnzahl(), 2u);
    EXPECT_EQ(liste->GibAnzahl(), 3u);
    this->ErwarteElemente(*menge, {0, 1});
    this->ErwarteElemente(*liste, {1, 0, 1});
    EXPECT_EQ(Txt(menge->GibText()), this->Containertext(false, {0, 1}));
    EXPECT_EQ(Txt(liste->GibText()), this->Containertext(true, {1, 0, 1}));
    // The first value of a set is the lowest in its stored order, not the first one added. This
    // relies on the samples ascending in that order, which for domain objects is the identifier
    // order they are sorted by.
    EXPECT_TRUE(Probe<T>::Gleich(menge->template GibAnfangswert<T>(), this->W(0)));
    EXPECT_TRUE(Probe<T>::Gleich(liste->template GibAnfangswert<T>(), this->W(1)));
    EXPECT_TRUE(liste->template IstEnthalten<T>(this->W(0)));
}

TYPED_TEST_P(AnyTypeTabelle, EmptyContainersPrintTheirOpeningWord)
{
    using T = TypeParam;
    WertPtr liste(AnyType::Erzeuge(true));
    EXPECT_EQ(Txt(liste->GibText()), ""); // still of type 10
    // Writing an empty typed list is what gives the value its element type; from then on it prints
    // its word and brackets, yet still counts as unassigned.
    Schreiber<T>(liste).template Setze<Liste<T>>(Liste<T>());
    EXPECT_EQ(liste->GibTyp(), AnyType::TypVon<T>());
    EXPECT_EQ(Txt(liste->GibText()), std::string(Probe<T>::kListe) + "]");
    EXPECT_TRUE(liste->IstUnbelegt());
    WertPtr menge(AnyType::Erzeuge());
    Schreiber<T>(menge).template Setze<Menge<T>>(Menge<T>());
    EXPECT_EQ(Txt(menge->GibText()), std::string(Probe<T>::kMenge) + "]");
    EXPECT_EQ(AnyTypeZugriff::Aggregation(*menge), agg_menge);
}

// Positions count from 0 and an insert moves the later elements back. From {0, 1}, sample 2 at 1
// gives {0, 2, 1}; sample 1 at 0 gives {1, 0, 2, 1}; sample 0 at 4, which equals the count, is
// appended.
TYPED_TEST_P(AnyTypeTabelle, InsertsIntoListsAtAPosition)
{
    using T = TypeParam;
    WertPtr liste = this->Container(true, {0, 1});
    Schreiber<T>(liste).template FuegeHinzuBei<T>(this->W(2), 1);
    this->ErwarteElemente(*liste, {0, 2, 1});
    Schreiber<T>(liste).template FuegeHinzuBei<T>(this->W(1), 0);
    Schreiber<T>(liste).template FuegeHinzuBei<T>(this->W(0), 4);
    this->ErwarteElemente(*liste, {1, 0, 2, 1, 0});
    // With five elements, 6 lies beyond the append position. The refused insert leaves the list as
    // it was.
    ErwarteAusnahme<UnerlaubterBereich>([&] { Schreiber<T>(liste).template FuegeHinzuBei<T>(this->W(0), 6); },
                                        kIndexFalsch, "Index ist zu gross.");
    EXPECT_EQ(liste->GibAnzahl(), 5u);

    WertPtr menge = this->Container(false, {0});
    ErwarteAusnahme<TypUngueltig>([&] { Schreiber<T>(menge).template FuegeHinzuBei<T>(this->W(1), 0); },
                                  kTypUnpassend,
                                  this->Unpassend(this->Name(agg_menge), this->Name(agg_liste)));
    WertPtr einzeln(ErzeugeWert<T>(this->W(0)));
    // Index 9 would be too large as well, but the type error is expected: the aggregation is
    // checked before the index.
    ErwarteAusnahme<TypUngueltig>([&] { Schreiber<T>(einzeln).template FuegeHinzuBei<T>(this->W(1), 9); },
                                  kTypUnpassend,
                                  this->Unpassend(this->Name(agg_ohne), this->Name(agg_liste)));
    // An untyped list refuses an insert by position even at 0, whereas FuegeHinzu would give it
    // its type.
    WertPtr leer(AnyType::Erzeuge(true));
    ErwarteAusnahme<TypUngueltig>([&] { Schreiber<T>(leer).template FuegeHinzuBei<T>(this->W(1), 0); },
                                  kTypUnpassend,
                                  this->Unpassend("Liste von leerer Typ", this->Name(agg_liste)));
}

// Removing a value that is not held does nothing. Removing the held one turns a single value into
// an empty one without type, while a set only runs empty.
TYPED_TEST_P(AnyTypeTabelle, RemovesByValueAndByPosition)
{
    using T = TypeParam;
    WertPtr einzeln(ErzeugeWert<T>(this->W(0)));
    Schreiber<T>(einzeln).template Loesche<T>(this->W(1));
    EXPECT_EQ(einzeln->GibAnzahl(), 1u);
    Schreiber<T>(einzeln).template Loesche<T>(this->W(0));
    EXPECT_EQ(einzeln->GibTyp(), typ_leer);
    EXPECT_EQ(einzeln->GibAnzahl(), 0u);

    WertPtr menge = this->Container(false, {0, 1});
    Schreiber<T>(menge).template Loesche<T>(this->W(0));
    this->ErwarteElemente(*menge, {1});
    Schreiber<T>(menge).template Loesche<T>(this->W(1));
    EXPECT_EQ(menge->GibAnzahl(), 0u);
    EXPECT_TRUE(menge->IstMehrwertig()); // an empty container of the same type stays
    EXPECT_EQ(menge->GibTyp(), AnyType::TypVon<T>());

    WertPtr liste = this->Container(true, {0, 1, 0});
    // Only the first match goes: {0, 1, 0} becomes {1, 0}, not {1}.
    Schreiber<T>(liste).template Loesche<T>(this->W(0));
    this->ErwarteElemente(*liste, {1, 0});
    Schreiber<T>(liste).LoescheBei(1);
    this->ErwarteElemente(*liste, {1});
    // One element is left, so index 1 equals the count. That is allowed for an insert but refused
    // for a removal.
    ErwarteAusnahme<UnerlaubterBereich>([&] { Schreiber<T>(liste).LoescheBei(1); }, kIndexFalsch,
                                        "Index ist zu gross.");
    // The set is empty by now, so index 0 would be out of range too; again the aggregation decides
    // first.
    ErwarteAusnahme<TypUngueltig>([&] { Schreiber<T>(menge).LoescheBei(0); }, kTypUnpassend,
                                  this->Unpassend(this->Name(agg_menge), this->Name(agg_liste)));
}

// Two lists with the same elements in another order are equal, but a further repeat makes them
// differ. A null argument compares as unequal and does not throw.
TYPED_TEST_P(AnyTypeTabelle, ComparesContentNotPositions)
{
    using T = TypeParam;
    WertPtr a = this->Container(true, {0, 1});
    WertPtr b = this->Container(true, {1, 0});
    WertPtr c = this->Container(true, {0, 1, 1});
    EXPECT_TRUE(a->IstGleich(b.get()));
    EXPECT_FALSE(a->IstGleich(c.get()));
    EXPECT_FALSE(a->IstGleich(nullptr));
    WertPtr m1 = this->Container(false, {0, 1});
    WertPtr m2 = this->Container(false, {1, 0});
    EXPECT_TRUE(m1->IstGleich(m2.get()));
    EXPECT_FALSE(m1->IstGleich(a.get())); // a set is no list
    WertPtr e1(ErzeugeWert<T>(this->W(0)));
    WertPtr e2(ErzeugeWert<T>(this->W(0)));
    WertPtr e3(ErzeugeWert<T>(this->W(1)));
    EXPECT_TRUE(e1->IstGleich(e2.get()));
    EXPECT_FALSE(e1->IstGleich(e3.get()));
    WertPtr leer(AnyType::Erzeuge());
    EXPECT_FALSE(e1->IstGleich(leer.get()));
}

TYPED_TEST_P(AnyTypeTabelle, CopiesAreIndependentOfTheSource)
{
    using T = TypeParam;
    // A copy holds geometry of its own: equal in text, other objects.
    constexpr bool eigene = std::is_same_v<T, Geometrie*>;
    for (bool liste : {false, true}) {
        WertPtr quelle = this->Container(liste, {0, 1});
        WertPtr kopie(quelle->Kopiere());
        // The comparison goes by object for geometry, so a copy with its own objects is unequal to
        // its source although both print the same.
        EXPECT_EQ(AnyTypeZugriff::Gleich(*kopie, *quelle), !eigene);
        EXPECT_EQ(Txt(kopie->GibText()), Txt(quelle->GibText()));
        EXPECT_EQ(kopie->template IstEnthalten<T>(this->W(0)), !eigene);
        // Removal by value only finds the sample itself, which for geometry sits in the source and
        // not in the copy. So the side that holds it is changed, and the other one must keep both
        // elements. Both operands are lvalues of one type, so the choice copies no WertPtr.
        Schreiber<T>(eigene ? quelle : kopie).template Loesche<T>(this->W(0));
        EXPECT_EQ((eigene ? kopie : quelle)->GibAnzahl(), 2u);
        EXPECT_EQ((eigene ? quelle : kopie)->GibAnzahl(), 1u);
    }
    WertPtr einzeln(ErzeugeWert<T>(this->W(1)));
    WertPtr kopie(einzeln->Kopiere());
    // Taken before Loesche empties the source, to compare the copy with afterwards.
    std::string const text = Txt(einzeln->GibText());
    EXPECT_EQ(Probe<T>::Gleich(kopie->template Gib<T>(), this->W(1)), !eigene);
    einzeln->Loesche();
    EXPECT_EQ(Txt(kopie->GibText()), text);

    // Assigning replaces whatever the target held.
    WertPtr ziel(AnyType::Erzeuge<int>(7));
    AnyTypeZugriff::Zuweisen(*ziel, *kopie);
    // Expected for geometry too, unlike after Kopiere: the target then holds the same objects as
    // the value assigned from.
    EXPECT_TRUE(AnyTypeZugriff::Gleich(*ziel, *kopie));
    // Assigning a value to itself must keep its content; clearing the target before reading the
    // source would lose it.
    AnyTypeZugriff::Zuweisen(*ziel, *ziel);
    EXPECT_TRUE(AnyTypeZugriff::Gleich(*ziel, *kopie));
}

// Reading one element as a list, or a list of one as a single value, is refused even though
// nothing would be lost.
TYPED_TEST_P(AnyTypeTabelle, ReadersNeverConvertAggregations)
{
    using T = TypeParam;
    WertPtr liste = this->Container(true, {0});
    ErwarteAusnahme<TypUngueltig>([&] { liste->template Gib<T>(); }, kTypUnpassend,
                                  this->Unpassend(this->Name(agg_liste), this->Name(agg_ohne)));
    ErwarteAusnahme<TypUngueltig>([&] { liste->template Gib<Menge<T>>(); }, kTypUnpassend,
                                  this->Unpassend(this->Name(agg_liste), this->Name(agg_menge)));
    WertPtr einzeln(ErzeugeWert<T>(this->W(0)));
    ErwarteAusnahme<TypUngueltig>([&] { einzeln->template Gib<Liste<T>>(); }, kTypUnpassend,
                                  this->Unpassend(this->Name(agg_ohne), this->Name(agg_liste)));
    WertPtr menge = this->Container(false, {0, 1});
    // Index 1 is within the two elements, so the missing order is reported; index 2 below is
    // reported as too large. Exception and code are the same, so only the text shows that the
    // range is checked first.
    ErwarteAusnahme<UnerlaubterBereich>([&] { menge->template GibBei<T>(1); }, kIndexFalsch,
                                        "Menge ist ungeordnet, Zugriff per Index ist nicht möglich.");
    ErwarteAusnahme<UnerlaubterBereich>([&] { menge->template GibBei<T>(2); }, kIndexFalsch,
                                        "Index ist zu gross.");
    ErwarteAusnahme<UnerlaubterBereich>([&] { einzeln->template GibBei<T>(1); }, kIndexFalsch,
                                        "Index ist zu gross.");
}

// The text names the aggregation each call wanted: Gib, GibAnfangswert and Loesche ask for a
// single value, IstEnthalten accepts all three and lists them in a fixed order.
TYPED_TEST_P(AnyTypeTabelle, ReadersNeverConvertElementTypes)
{
    using T = TypeParam;
    // A value of another element type: Text for every T but Text, int for Text.
    WertPtr fremd(std::is_same_v<T, Text> ? AnyType::Erzeuge<int>(1) : AnyType::Erzeuge<Text>(Text("x")));
    std::string const vorhanden = std::is_same_v<T, Text> ? "Integer" : "String";
    ErwarteAusnahme<TypUngueltig>([&] { fremd->template Gib<T>(); }, kTypUnpassend,
                                  this->Unpassend(vorhanden, this->Name(agg_ohne)));
    ErwarteAusnahme<TypUngueltig>([&] { fremd->template GibAnfangswert<T>(); }, kTypUnpassend,
                                  this->Unpassend(vorhanden, this->Name(agg_ohne)));
    ErwarteAusnahme<TypUngueltig>([&] { Schreiber<T>(fremd).template Loesche<T>(this->W(0)); }, kTypUnpassend,
                                  this->Unpassend(vorhanden, this->Name(agg_ohne)));
    ErwarteAusnahme<TypUngueltig>([&] { fremd->template IstEnthalten<T>(this->W(0)); }, kTypUnpassend,
                                  this->Unpassend(vorhanden,
                                                  this->Name(agg_ohne) + " oder " + this->Name(agg_liste) +
                                                      " oder " + this->Name(agg_menge)));
    // The refused Loesche has left the value in place.
    EXPECT_EQ(fremd->GibAnzahl(), 1u);
}

// The array form fills whichever container is there: {1, 0, 1} stays three elements in the list
// and becomes two in the set.
TYPED_TEST_P(AnyTypeTabelle, ArraySettersRefillSetsAndLists)
{
    using T = TypeParam;
    T const werte[] = {this->W(1), this->W(0), this->W(1)};
    WertPtr liste(AnyType::Erzeuge(true));
    Schreiber<T>(liste).template Setze<T>(werte, 3);
    this->ErwarteElemente(*liste, {1, 0, 1});
    WertPtr menge = this->Container(false, {0});
    Schreiber<T>(menge).template Setze<T>(werte, 3);
    this->ErwarteElemente(*menge, {0, 1});
    // A count of 0 drops the element type but keeps the set, whereas removing the last element one
    // by one keeps the type as well.
    Schreiber<T>(menge).template Setze<T>(werte, 0);
    EXPECT_EQ(menge->GibTyp(), typ_leer);
    EXPECT_EQ(AnyTypeZugriff::Aggregation(*menge), agg_menge);
    EXPECT_TRUE(AnyTypeZugriff::IstLeer(*menge));

    WertPtr einzeln(ErzeugeWert<T>(this->W(0)));
    ErwarteAusnahme<TypUngueltig>(
        [&] { Schreiber<T>(einzeln).template Setze<T>(werte, 3); }, kTypUnpassend,
        this->Unpassend(this->Name(agg_ohne), this->Name(agg_liste) + " oder " + this->Name(agg_menge)));
    // The refused array has not touched the single value.
    EXPECT_TRUE(Probe<T>::Gleich(einzeln->template Gib<T>(), this->W(0)));
}

TYPED_TEST_P(AnyTypeTabelle, ReadsAllValuesIntoAnArray)
{
    using T = TypeParam;
    WertPtr liste = this->Container(true, {1, 0, 1});
    // GibAlle gets no size, so the array must have room for GibAnzahl elements, here three.
    T ziel[3] = {};
    liste->template GibAlle<T>(ziel);
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(Probe<T>::Gleich(ziel[k], this->W(k == 1 ? 0 : 1)));
    EXPECT_TRUE(Probe<T>::Gleich(liste->template GibBei<T>(1), this->W(0)));
    WertPtr einzeln(ErzeugeWert<T>(this->W(1)));
    T eins[1] = {};
    einzeln->template GibAlle<T>(eins);
    EXPECT_TRUE(Probe<T>::Gleich(eins[0], this->W(1)));
}

// The flag alone decides between list and set; a container of one element still counts as
// multi-valued.
TYPED_TEST_P(AnyTypeTabelle, FactoriesMakeSingleValuesSetsAndLists)
{
    using T = TypeParam;
    WertPtr liste(ErzeugeWert<T>(this->W(0), true));
    WertPtr menge(ErzeugeWert<T>(this->W(0), false));
    EXPECT_TRUE(liste->IstGeordnet());
    EXPECT_TRUE(menge->IstMehrwertig());
    EXPECT_FALSE(menge->IstGeordnet());
    EXPECT_EQ(liste->GibAnzahl(), 1u);
    EXPECT_EQ(Txt(liste->GibText()), this->Containertext(true, {0}));
}

// gtest needs every TYPED_TEST_P of the suite named here, so a new test has to be added to this
// list as well.
REGISTER_TYPED_TEST_SUITE_P(AnyTypeTabelle, SingleValueIsSetReadAndPrinted,
                            SetsMergeAndOrderListsKeepEverything, EmptyContainersPrintTheirOpeningWord,
                            InsertsIntoListsAtAPosition, RemovesByValueAndByPosition,
                            ComparesContentNotPositions, CopiesAreIndependentOfTheSource,
                            ReadersNeverConvertAggregations, ReadersNeverConvertElementTypes,
                            ArraySettersRefillSetsAndLists, ReadsAllValuesIntoAnArray,
                            FactoriesMakeSingleValuesSetsAndLists);

} // namespace VerdilTest::Tabelle
