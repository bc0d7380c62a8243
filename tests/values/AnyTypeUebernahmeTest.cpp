// Taking a set, list or text over into a value (Uebernimm): the value holds what
// Setze would give it, whatever it held before, and what was handed in is left
// empty and usable.

#include "AnyType.h"

#include "support/Halter.h"
#include "support/WertProbe.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Verdil;

namespace {

using Wert = VerdilTest::Halter<AnyType>;

// What the value held before the take-over.
struct Vorher {
    char const* name;
    std::function<void(AnyType&)> fuelle;
};

std::vector<Vorher> const kVorher = {
    {"leer", [](AnyType&) {}},
    {"geleert", [](AnyType& v) {
         v.Setze<Text>(Text("t"));
         v.Loesche();
     }},
    // Empty, but marked as owning, as a record may be left.
    {"leer, besitzend", [](AnyType& v) { AnyTypeZugriff::UebernimmInhalt(v, true); }},
    {"einzeln", [](AnyType& v) { v.Setze<int>(9); }},
    {"Text", [](AnyType& v) { v.Setze<Text>(Text("alt")); }},
    {"Menge gleicher Art",
     [](AnyType& v) {
         v.Setze<Menge<int>>(Menge<int>());
         v.FuegeHinzu<int>(8);
     }},
    {"Liste anderer Art",
     [](AnyType& v) {
         v.Setze<Liste<Text>>(Liste<Text>());
         v.FuegeHinzu<Text>(Text("t"));
     }},
};

template <class C>
void PruefeWieSetze(C const& vorlage)
{
    for (Vorher const& vorher : kVorher) {
        SCOPED_TRACE(vorher.name);
        Wert gesetzt(AnyType::Erzeuge());
        Wert uebernommen(AnyType::Erzeuge());
        vorher.fuelle(*gesetzt);
        vorher.fuelle(*uebernommen);
        gesetzt->Setze<C>(vorlage);
        C quelle(vorlage);
        uebernommen->Uebernimm(quelle);
        EXPECT_TRUE(uebernommen->IstGleich(gesetzt.get()));
        EXPECT_EQ(uebernommen->GibAnzahl(), gesetzt->GibAnzahl());
        EXPECT_EQ(AnyTypeZugriff::IstLeer(*uebernommen), AnyTypeZugriff::IstLeer(*gesetzt));
        EXPECT_EQ(AnyTypeZugriff::BesitztInhalt(*uebernommen), AnyTypeZugriff::BesitztInhalt(*gesetzt));
        EXPECT_EQ(quelle.size(), 0u);
        // The emptied container is the caller's own: filling it again leaves the value alone.
        quelle = vorlage;
        EXPECT_TRUE(uebernommen->IstGleich(gesetzt.get()));
    }
}

} // namespace

TEST(AnyTypeUebernahme, SetsAndListsOfEachKind_HoldWhatSetzeGives)
{
    Menge<int> zahlen;
    for (int z : {3, 1, 2})
        zahlen.insert(z);
    PruefeWieSetze(zahlen);
    Liste<double> reell;
    for (double z : {1.5, 0.5, 1.5})
        reell.push_back(z);
    PruefeWieSetze(reell);
    Liste<Text> texte;
    for (char const* t : {"b", "a", "b"})
        texte.push_back(Text(t));
    PruefeWieSetze(texte);
    Menge<Text> textmenge;
    textmenge.insert(Text("x"));
    PruefeWieSetze(textmenge);
    Menge<Datum> daten;
    daten.insert(Datum::Gib(2020, 2, 1));
    PruefeWieSetze(daten);
    PruefeWieSetze(Menge<int>());
    PruefeWieSetze(Liste<bool>());
}

// A single text moves in as well; the source is left empty.
TEST(AnyTypeUebernahme, SingleText_HoldsWhatSetzeGives)
{
    PruefeWieSetze(Text("abc"));
    PruefeWieSetze(Text("ein Text, der nicht in den Kern der Zeichenkette passt"));
    PruefeWieSetze(Text());
}

TEST(AnyTypeUebernahme, EmptyValueTakingAListKeepsItsOrder)
{
    Liste<int> zahlen;
    for (int z : {5, 4, 5, 1})
        zahlen.push_back(z);
    Wert v(AnyType::Erzeuge());
    v->Uebernimm(zahlen);
    ASSERT_EQ(v->GibAnzahl(), 4u);
    EXPECT_EQ(v->GibBei<int>(0), 5);
    EXPECT_EQ(v->GibBei<int>(1), 4);
    EXPECT_EQ(v->GibBei<int>(2), 5);
    EXPECT_EQ(v->GibBei<int>(3), 1);
    EXPECT_TRUE(v->IstGeordnet());
}
