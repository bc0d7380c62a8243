#pragma once
// The table of the value iterators over every element type: walking single
// values, sets and lists over a copy of their own, restarting, reading through
// the typed enumerator and through the enumerator base, copying, assigning and
// destroying in the middle of a walk. The AnyIterator*Test.cpp files run it over
// parts of the element types, so that the parts compile in parallel.

#include "AnyIterator.h"

#include "AusnahmeBehaelter.h"
#include "Enumerator.h"
#include "platform/LebendeObjekte.h"
#include "support/AnyEnumeratorProbe.h"
#include "support/AnyTypeProbe.h"
#include "support/Txt.h"
#include "support/WertProbe.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace VerdilTest::Tabelle {

using P_ = AnyEnumeratorZugriff;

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
    ErwarteAusnahme<EndeErreicht>(
        [&] { *e; }, 0xA0493002,
        "Auslesen beendet oder Enumerator-Objekt ist leer, keine Dereferenzierung möglich.");
}

// The shapes of value every test walks: what is built, what the walk gives, and
// whether the iterator is of the list kind.
struct Form {
    char const* name;
    std::vector<int> eingabe; // elements added, -1: a single value of element 1
    std::vector<int> erwartet;
    bool liste;
};

template <class T>
AnyType* Baue(Form const& f)
{
    if (f.eingabe == std::vector<int>{-1})
        return ErzeugeWert<T>(Probe<T>::Wert(1));
    AnyType* v = AnyType::Erzeuge(f.liste);
    if (f.liste)
        Schreiber<T>(v).template Setze<Liste<T>>(Liste<T>());
    else
        Schreiber<T>(v).template Setze<Menge<T>>(Menge<T>());
    for (int i : f.eingabe)
        Schreiber<T>(v).template FuegeHinzu<T>(Probe<T>::Wert(i));
    return v;
}

inline std::vector<Form> const kFormen = {
    {"einzeln", {-1}, {1}, false},         {"Menge", {1, 0, 1}, {0, 1}, false},
    {"Liste", {1, 0, 1}, {1, 0, 1}, true}, {"leere Menge", {}, {}, false},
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

inline std::vector<int> Ab(std::vector<int> const& v, std::size_t k)
{
    return std::vector<int>(v.begin() + static_cast<long>(std::min(k, v.size())), v.end());
}

template <class T>
class AnyIteratorTabelle : public ::testing::Test {
protected:
    ObjektProben m_Proben;
};

TYPED_TEST_SUITE_P(AnyIteratorTabelle);

TYPED_TEST_P(AnyIteratorTabelle, WalksToTheEndAndRestartsOnItsOwnCopy)
{
    using T = TypeParam;
    for (Form const& f : kFormen) {
        SCOPED_TRACE(f.name);
        WertPtr wert(Baue<T>(f));
        EnumPtr<T> e(wert->template GibEnumerator<T>());
        EXPECT_EQ(f.liste, (IstArt<T, Liste<typename AnyElement<T>::Typ>>(e.get())));
        EXPECT_EQ(Txt(e->ZustandAlsText()), Txt(AnyTypeZugriff::Zustand(*wert)));
        EXPECT_EQ(P_::Rest(*e), f.erwartet.size());

        ErwarteWerte(Walk(*e), f.erwartet);
        ErwarteEnde(*e);
        e->Weiter(); // at the end nothing happens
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
TYPED_TEST_P(AnyIteratorTabelle, TheValueMayChangeOrGoInTheMiddleOfAWalk)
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
            Schreiber<T>(wert).template FuegeHinzu<T>(Probe<T>::Wert(2));
            wert->Vernichte();
            for (T const& w : Walk(*e))
                gelesen.push_back(w);
            ErwarteWerte(gelesen, f.erwartet);
            e->ZumAnfang();
            ErwarteWerte(Walk(*e), f.erwartet);
        }
    }
}

TYPED_TEST_P(AnyIteratorTabelle, ACopyMadeInTheMiddleOfAWalkIsIndependent)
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

TYPED_TEST_P(AnyIteratorTabelle, AnAssignmentInTheMiddleOfAWalkTakesTheSourcesState)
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
        Weise(ziel.get(), ziel.get()); // itself: nothing changes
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
        ErwarteAusnahme<TypUngueltig>([&] { ziel->GibObjekt(); }, 0xA0493001,
                                      "Das Enumerator-Objekt ist nicht belegt.");
        ziel->ZumAnfang();
        EXPECT_TRUE(ziel->IstBeendet());
    }
}

// Destroying in every state gives back every kernel object the enumerator made
// (its copy of the value, in-place element copies) and leaves the value as it was.
TYPED_TEST_P(AnyIteratorTabelle, DestroyingInTheMiddleOfAWalkLeavesTheValueAlone)
{
    using T = TypeParam;
    for (Form const& f : kFormen) {
        SCOPED_TRACE(f.name);
        WertPtr wert(Baue<T>(f));
        Text const vorher = wert->GibText();
        for (int schritte : {0, 1, 5}) {
            std::size_t const lebend = Plattform::LebendeObjekte::GibAnzahl();
            AnyType::AnyEnumerator<T>* e = wert->template GibEnumerator<T>();
            for (int k = 0; k < schritte; ++k)
                e->Weiter();
            if (schritte == 1)
                e->ZumAnfang();
            EXPECT_GT(Plattform::LebendeObjekte::GibAnzahl(), lebend) << schritte;
            e->Vernichte();
            EXPECT_EQ(Plattform::LebendeObjekte::GibAnzahl(), lebend) << schritte;
        }
        EXPECT_EQ(Txt(wert->GibText()), Txt(vorher));
    }
}

TYPED_TEST_P(AnyIteratorTabelle, StepsAgreeThroughTheBaseTheIteratorAndWeiter)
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

REGISTER_TYPED_TEST_SUITE_P(AnyIteratorTabelle, WalksToTheEndAndRestartsOnItsOwnCopy,
                            TheValueMayChangeOrGoInTheMiddleOfAWalk, ACopyMadeInTheMiddleOfAWalkIsIndependent,
                            AnAssignmentInTheMiddleOfAWalkTakesTheSourcesState,
                            DestroyingInTheMiddleOfAWalkLeavesTheValueAlone,
                            StepsAgreeThroughTheBaseTheIteratorAndWeiter);

} // namespace VerdilTest::Tabelle
