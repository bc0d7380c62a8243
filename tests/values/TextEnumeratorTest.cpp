/*
 * Checks an enumerator that delivers the describing lines of an object as Text, from the single
 * line for a null object to the behaviour past its end. Callers loop over IstBeendet, GibObjekt
 * and Weiter, and ZumAnfang starts again. Asking an enumerator for a type it does not deliver
 * throws TypUngueltig, with a message of its own class or of the base.
 */
#include "TextEnumerator.h"

#include "AnyType.h"
#include "support/AnyTypeProbe.h"
#include "support/Txt.h"
#include "support/WertProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Verdil;
using namespace VerdilTest;

namespace Verdil {
// Declarations are enough here, since the tests ask only for pointers to these classes and never
// use an object of them.
class Eigenschaft;
class Objektart;
class Profil;
class Version;
} // namespace Verdil

namespace {

// Reads from the current position, not from the start, and leaves the enumerator at its end.
std::vector<std::string> Zeilen(Enumerator& e)
{
    std::vector<std::string> zeilen;
    for (; !e.IstBeendet(); e.Weiter())
        zeilen.push_back(Txt(e.GibObjekt<Text>()));
    return zeilen;
}

} // namespace

TEST(TextEnumerator, NoObjectGivesTheLineLeer)
{
    Enumerator* e = TextEnumerator::Erzeuge(nullptr);
    EXPECT_FALSE(e->IstBeendet());
    EXPECT_EQ(Txt(e->GibObjekt<Text>()), "leer");
    e->Weiter();
    EXPECT_TRUE(e->IstBeendet());
    // Past the end, reading gives an empty text instead of throwing, and a further Weiter stays at
    // the end.
    EXPECT_EQ(Txt(e->GibObjekt<Text>()), "");
    e->Weiter();
    EXPECT_TRUE(e->IstBeendet());
    EXPECT_EQ(Txt(e->GibKlassenname()), "TextEnumerator");
    e->Vernichte();
}

TEST(TextEnumerator, DescribesAValueAndOutlivesIt)
{
    AnyType* v = AnyType::Erzeuge<int>(1, true);
    Enumerator* e = VerdilObjekt::GibEnumerator(v);
    v->Vernichte(); // the lines were read when the enumerator was made
    EXPECT_EQ(Zeilen(*e), std::vector<std::string>{"AnyType Liste von Integer"});
    // Zeilen has run to the end, so a rewind is needed. It must work on the stored lines, as the
    // value is already destroyed.
    e->ZumAnfang();
    EXPECT_EQ(Txt(e->GibObjekt<Text>()), "AnyType Liste von Integer");
    e->Vernichte();
}

TEST(TextEnumerator, AnObjectWithTheBaseDescriptionListsItsClassName)
{
    Datum* d = Datum::Erzeuge(2003, 5, 1);
    Enumerator* e = VerdilObjekt::GibEnumerator(d);
    EXPECT_EQ(Zeilen(*e), std::vector<std::string>{"Datum"});
    e->Vernichte();
    d->Vernichte();
}

TEST(TextEnumerator, ReadsOnlyTexts)
{
    Enumerator* e = TextEnumerator::Erzeuge(nullptr);
    // The enumerator stands on the valid line "leer", so these refusals are due to the requested
    // type, not to the position.
    ErwarteAusnahme<TypUngueltig>([&] { e->GibObjekt<int>(); }, 0xA0493000,
                                  "TextEnumerator: Datentyp wird nicht unterstützt.");
    ErwarteAusnahme<TypUngueltig>([&] { e->GibObjekt<Datum>(); }, 0xA0493000,
                                  "TextEnumerator: Datentyp wird nicht unterstützt.");
    ErwarteAusnahme<TypUngueltig>([&] { e->GibObjekt<Objektart const*>(); }, 0xA0493000,
                                  "TextEnumerator: Datentyp wird nicht unterstützt.");
    ErwarteAusnahme<TypUngueltig>([&] { e->GibObjekt<Version const*>(); }, 0xA0493000,
                                  "TextEnumerator: Datentyp wird nicht unterstützt.");
    e->Vernichte();
}

// A value enumerator never holds catalogue elements: the base refuses them
// with its own message naming the enumerator.
TEST(TextEnumerator, AValueEnumeratorRefusesCatalogueTypes)
{
    AnyType* wert = AnyType::Erzeuge<int>(3);
    Enumerator* e = wert->GibEnumerator();
    std::string const erwartet =
        "Enumerator hat nicht unterstützten Typ: AnyEnumerator<int>. Bitte prüfen Sie, ob sich die "
        "Dereferenzierung in einer const-Deklaration von der Definition des Enumerators unterscheidet.";
    ErwarteAusnahme<TypUngueltig>([&] { e->GibObjekt<Eigenschaft const*>(); }, 0xA0493000, erwartet);
    ErwarteAusnahme<TypUngueltig>([&] { e->GibObjekt<Profil*>(); }, 0xA0493000, erwartet);
    e->Vernichte();
    wert->Vernichte();
}

TEST(TextEnumerator, ACopyKeepsItsPosition)
{
    Enumerator* e = TextEnumerator::Erzeuge(nullptr);
    TextEnumerator* t = dynamic_cast<TextEnumerator*>(e);
    ASSERT_NE(t, nullptr);
    // t and e are the same object, so e->Weiter() moves t as well. The copies taken before and
    // after that step must each keep the position they were made at.
    TextEnumerator* amAnfang = new TextEnumerator(*t);
    e->Weiter();
    TextEnumerator* amEnde = new TextEnumerator(*t);
    EXPECT_EQ(Txt(amAnfang->GibObjekt<Text>()), "leer");
    EXPECT_TRUE(amEnde->IstBeendet());
    *amEnde = *amAnfang;
    // Assignment carries the position over too: the copy that had ended stands on the first line
    // again.
    EXPECT_EQ(Txt(amEnde->GibObjekt<Text>()), "leer");
    amAnfang->Vernichte();
    amEnde->Vernichte();
    // This also ends t, which therefore gets no Vernichte of its own.
    e->Vernichte();
}
