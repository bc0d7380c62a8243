// The value iterators: walking single values, sets and lists over a copy of
// their own, and reading them through the enumerator base.

#include "AnyIterator.h"

#include "AnyTypeProbe.h"
#include "Enumerator.h"
#include "WertProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Verdil;
using namespace VerdilTest;

namespace {

std::string Txt(Text const& t) { return t.AlsString(); }

template <class T>
struct Halter {
    AnyType::AnyEnumerator<T>* e;
    ~Halter() { e->Vernichte(); }
    AnyType::AnyEnumerator<T>* operator->() const { return e; }
};

template <class T>
std::vector<T> Walk(AnyType::AnyEnumerator<T>& e)
{
    std::vector<T> werte;
    for (; !e.IstBeendet(); e.Weiter())
        werte.push_back(*e);
    return werte;
}

template <class T>
class AnyIteratorTabelle : public ::testing::Test {
protected:
    BinaerProben m_Binaer;
};

TYPED_TEST_SUITE(AnyIteratorTabelle, Elementtypen);

TYPED_TEST(AnyIteratorTabelle, WalksSingleValuesSetsAndLists)
{
    using T = TypeParam;
    using P = Probe<T>;
    WertPtr einzeln(AnyType::Erzeuge<T>(P::Wert(1)));
    WertPtr menge(AnyType::Erzeuge(false));
    WertPtr liste(AnyType::Erzeuge(true));
    for (int i : {1, 0, 1}) {
        menge->FuegeHinzu<T>(P::Wert(i));
        liste->FuegeHinzu<T>(P::Wert(i));
    }
    struct Fall {
        AnyType* wert;
        std::vector<int> erwartet;
        char const* klasse;
    };
    for (Fall const& f : {Fall{einzeln.get(), {1}, "Menge"}, Fall{menge.get(), {0, 1}, "Menge"},
                          Fall{liste.get(), {1, 0, 1}, "Liste"}}) {
        Halter<T> e{f.wert->template GibEnumerator<T>()};
        std::vector<T> const werte = Walk(*e.e);
        ASSERT_EQ(werte.size(), f.erwartet.size());
        for (std::size_t k = 0; k < werte.size(); ++k)
            EXPECT_TRUE(P::Gleich(werte[k], P::Wert(f.erwartet[k])));
        EXPECT_EQ(Txt(e->GibZustand()), Txt(AnyTypePruefer::Zustand(*f.wert)));
        bool const listenart = dynamic_cast<AnyType::AnyIterator<T, Liste<T>>*>(e.e) != nullptr;
        EXPECT_EQ(listenart, std::string(f.klasse) == "Liste");

        // Again from the start, and through the base.
        e->ZumAnfang();
        Enumerator* basis = e.e;
        EXPECT_TRUE(P::Gleich(basis->GibObjekt<T>(), P::Wert(f.erwartet[0])));
        ++*e.e;
        EXPECT_EQ(e->IstBeendet(), f.erwartet.size() == 1);
    }
}

TYPED_TEST(AnyIteratorTabelle, KeepsItsOwnCopyOfTheValue)
{
    using T = TypeParam;
    using P = Probe<T>;
    AnyType* liste = AnyType::Erzeuge(true);
    liste->FuegeHinzu<T>(P::Wert(0));
    liste->FuegeHinzu<T>(P::Wert(1));
    Halter<T> e{liste->template GibEnumerator<T>()};
    liste->FuegeHinzu<T>(P::Wert(0));
    liste->Vernichte();
    std::vector<T> werte = Walk(*e.e);
    ASSERT_EQ(werte.size(), 2u);
    EXPECT_TRUE(P::Gleich(werte[1], P::Wert(1)));
    e->ZumAnfang();
    EXPECT_EQ(Walk(*e.e).size(), 2u);
}

TYPED_TEST(AnyIteratorTabelle, ReadingBehindTheEndIsRefused)
{
    using T = TypeParam;
    WertPtr leer(AnyType::Erzeuge(true));
    leer->Setze<Liste<T>>(Liste<T>());
    Halter<T> e{leer->template GibEnumerator<T>()};
    EXPECT_TRUE(e->IstBeendet());
    ErwarteAusnahme<EndeErreicht>([&] { *(*e.e); }, 0xA0493002,
                                  "Auslesen beendet oder Enumerator-Objekt ist leer, keine Dereferenzierung möglich.");
    ++*e.e;   // nothing happens at the end
    EXPECT_TRUE(e->IstBeendet());
}

} // namespace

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

    WertPtr lang(AnyType::Erzeuge<unsigned long long>(5));
    Enumerator* l = lang->GibEnumerator();
    EXPECT_EQ(Txt(l->GibKlassenname()), "AnyEnumerator<long long>");
    EXPECT_EQ(l->GibObjekt<unsigned long long>(), 5u);
    l->Vernichte();
}

TEST(AnyIterator, ASingleTextIsCopiedForTheIterator)
{
    WertPtr v(AnyType::Erzeuge<Text>(Text("vorher")));
    AnyType::AnyEnumerator<Text>* e = v->GibEnumerator<Text>();
    v->Setze<Text>(Text("nachher"));
    EXPECT_EQ(Txt(e->GibWert()), "vorher");
    e->Vernichte();
}
