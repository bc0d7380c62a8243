// Values of every element type written as XML and read back as they were: long
// numbers, single and in sets; every element of lists and sets of truth
// values, floats and dates; a float's infinities and NaN; a date without a
// time of day, which the reader gave midnight; the milliseconds of a time.

#include "AnyEnumerator.h"
#include "AnyType.h"
#include "Ausgabe.h"
#include "Datenbestand.h"
#include "Datum.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Textpuffer.h"
#include "Version.h"
#include "XMLAusgabeKonverter.h"
#include "reader/XMLEingabeKonverterPruefer.h"
#include "support/DatumZugriff.h"
#include "support/Halter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace Verdil;
using VerdilTest::Halter;

namespace {

// Mit adds one object per call to the inherited bestand, Schreibe turns all of it into one XML
// text, the inherited Leser and Lade read that text back, and Objekt finds an object in the result
// by its id. An id should therefore be used once per test, as the search stops at the first match.
class XMLWertrundreise : public VerdilTest::Schreibfixture {
protected:
    // A member of the type with the value (taken over) in the property.
    void Mit(char const* art, char const* id, char const* eigenschaft, AnyType* wert)
    {
        Fachobjekt* o = bestand->FuegeHinzu(Objektart::Gib(Text(art), version.get()));
        o->SetzeObjektId(Text(id));
        // The list in Kard holds two elements, 1 from Erzeuge and 2 added below. A value meant for
        // Kard itself would replace this list, because the caller's property is set last.
        if (Text(art) == Text("Wertetest")) {
            // The mandatory list, so that the member is complete.
            Halter<AnyType> kard(AnyType::Erzeuge<int>(1, true));
            kard->FuegeHinzu<int>(2);
            o->Setze(Text("Kard"), kard.get());
        }
        // The holder has the value before Setze runs, so it has an owner even if the call throws.
        // The caller must not use its pointer after Mit.
        Halter<AnyType> halter(wert);
        o->Setze(Text(eigenschaft), wert);
    }
    std::string Schreibe()
    {
        // The three holders go in reverse order: the converter before the output it writes to, and
        // the output before its buffer. The text is taken after Entlade and returned as a string
        // of its own, so it outlives the buffer.
        Halter<Textpuffer> puffer(Textpuffer::Erzeuge(Text()));
        Halter<Ausgabe> ausgabe(puffer->GibAusgabe());
        Halter<XMLAusgabeKonverter> schreiber(XMLAusgabeKonverter::Erzeuge(ausgabe.get()));
        schreiber->Entlade(bestand.get());
        return puffer->GibPuffer().AlsString();
    }
    static Fachobjekt* Objekt(Datenbestand* b, char const* id)
    {
        // Goes through the objects one by one; the holder releases the enumerator on both ways
        // out. Null means that no object has the id, and the callers test for it before they use
        // the result.
        Halter<Datenbestand::FachobjektEnumerator> e(b->GibEnumerator(nullptr));
        for (; !e->IstBeendet(); e->Weiter())
            if (e->GibObjekt<Fachobjekt*>()->GibObjektId() == Text(id))
                return e->GibObjekt<Fachobjekt*>();
        return nullptr;
    }
};

// T has to be named in the call, as it can't be deduced from a braced list. The new value belongs
// to the caller, here always Mit, which takes it over. With geordnet false it is a set.
template <class T>
AnyType* Werteliste(std::vector<T> const& werte, bool geordnet = true)
{
    AnyType* wert = AnyType::Erzeuge(geordnet);
    for (T const& w : werte)
        wert->FuegeHinzu<T>(w);
    return wert;
}

// Copies the elements out in the order the enumerator gives them. The tests rely on that order for
// lists; for a set the caller sorts first.
template <class T>
std::vector<T> Elemente(AnyType const* wert)
{
    std::vector<T> elemente;
    AnyType::AnyEnumerator<T>* e = wert->GibEnumerator<T>();
    // The star matters: ++*e moves the enumerator on, while ++e would move the pointer.
    for (; !e->IstBeendet(); ++*e)
        elemente.push_back(e->GibWert());
    e->Vernichte();
    return elemente;
}

} // namespace

TEST_F(XMLWertrundreise, EveryElementOfEveryValueKindComesBack)
{
    // 18446744073709551615, beyond the signed 64-bit range and not exact as a double, so a detour
    // through either type would show. The set below also holds 9223372036854775808, the first
    // number a signed 64-bit type can't hold.
    unsigned long long const gross = std::numeric_limits<unsigned long long>::max();
    float const unendlich = std::numeric_limits<float>::infinity();
    // 29 February exists only in leap years, and an xs:date needs at least four digits for the
    // year, which year 1 has only with leading zeros.
    Datum const schalttag = Datum::Gib(2020, 2, 29), erster = Datum::Gib(1, 1, 1);
    Mit("Wertetest", "lang", "Lang", AnyType::Erzeuge<unsigned long long>(gross));
    Mit("Mengentest", "lange", "Lang_Menge",
        Werteliste<unsigned long long>({0, 9223372036854775808ull, gross}, false));
    Mit("Wertetest", "plus", "Einfach", AnyType::Erzeuge<float>(unendlich));
    Mit("Wertetest", "minus", "Einfach", AnyType::Erzeuge<float>(-unendlich));
    Mit("Wertetest", "nan", "Einfach", AnyType::Erzeuge<float>(std::numeric_limits<float>::quiet_NaN()));
    Mit("Mengentest", "wahr", "Wahr_Liste", Werteliste<bool>({true, false, true}));
    Mit("Mengentest", "menge", "Wahr_Menge", Werteliste<bool>({false, true}, false));
    Mit("Mengentest", "tage", "Tag_Liste", Werteliste<Datum>({erster, schalttag}));
    Mit("Wertetest", "tag", "Tag", AnyType::Erzeuge<Datum>(schalttag));
    // Built from its two words, the first being 0. The check compares the second word as a whole
    // number, so a change in just the last digits, 007, fails too.
    Datum const spaet = DatumZugriff::AusWorten(0, 235959007);
    Mit("Wertetest", "zeit", "Zeit", AnyType::Erzeuge<Datum>(spaet));
    std::string const text = Schreibe();
    Leser(text, "werte.xml");
    Datenbestand* zurueck = Lade();
    ASSERT_NE(zurueck, nullptr) << text;

    struct Fall {
        char const* id;
        char const* eigenschaft;
        std::function<void(AnyType const*)> pruefe;
    };
    // Cases are found by id, so their order need not follow the calls of Mit. The lambdas hold
    // references to locals of this test. NaN needs isnan, as it is unequal even to itself.
    Fall const faelle[] = {
        {"lang", "Lang", [&](AnyType const* w) { EXPECT_EQ(w->Gib<unsigned long long>(), gross); }},
        {"lange", "Lang_Menge",
         [&](AnyType const* w) {
             std::vector<unsigned long long> werte = Elemente<unsigned long long>(w);
             // Sorted because the order of a set is not part of what is tested.
             std::sort(werte.begin(), werte.end());
             EXPECT_EQ(werte, (std::vector<unsigned long long>{0, 9223372036854775808ull, gross}));
         }},
        {"plus", "Einfach", [&](AnyType const* w) { EXPECT_EQ(w->Gib<float>(), unendlich); }},
        {"minus", "Einfach", [&](AnyType const* w) { EXPECT_EQ(w->Gib<float>(), -unendlich); }},
        {"nan", "Einfach", [](AnyType const* w) { EXPECT_TRUE(std::isnan(w->Gib<float>())); }},
        {"wahr", "Wahr_Liste",
         [](AnyType const* w) {
             // The second true shows that a list keeps both repeated values and their order.
             EXPECT_EQ(Elemente<bool>(w), (std::vector<bool>{true, false, true}));
         }},
        {"menge", "Wahr_Menge", [](AnyType const* w) { EXPECT_EQ(w->GibAnzahl(), 2u); }},
        {"tage", "Tag_Liste",
         [&](AnyType const* w) {
             std::vector<Datum> const tage = Elemente<Datum>(w);
             // Ends only this lambda, before the indexing below; the loop goes on with the next
             // case.
             ASSERT_EQ(tage.size(), 2u);
             // The time of day is asked for separately, so a date read back with midnight fails
             // whatever == makes of it.
             EXPECT_TRUE(tage[0] == erster && !tage[0].HatUhrzeit());
             EXPECT_TRUE(tage[1] == schalttag && !tage[1].HatUhrzeit());
         }},
        {"zeit", "Zeit",
         [&](AnyType const* w) {
             EXPECT_EQ(DatumZugriff::Zeitwort(w->Gib<Datum>()), 235959007) << w->GibText().AlsString();
         }},
        {"tag", "Tag",
         [&](AnyType const* w) {
             Datum const d = w->Gib<Datum>();
             EXPECT_TRUE(d == schalttag) << d.GibText().AlsString();
             EXPECT_FALSE(d.HatUhrzeit()) << d.GibText().AlsString();
         }},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.id);
        Fachobjekt* o = Objekt(zurueck, f.id);
        ASSERT_NE(o, nullptr);
        AnyType const* wert = o->Gib(Text(f.eigenschaft));
        // The checks read a typed value, so an unassigned one is reported here and the remaining
        // cases still run.
        if (wert->IstUnbelegt())
            ADD_FAILURE() << "no value read";
        else
            f.pruefe(wert);
    }
}

// A date element is an xs:date: the time of day of a date is written without
// it, and the open date of an optional property not at all; each loss is said
// with the object and the property, and the rest of a list comes back.
TEST_F(XMLWertrundreise, WhatAnXsDateCannotHoldIsReportedWithObjectAndProperty)
{
    Datum const spaet = Datum::Gib(2020, 2, 29, 23, 59, 59, 999), offen = Datum::Gib(9999, 0, 0);
    Datum const erster = Datum::Gib(1, 1, 1);
    Mit("Wertetest", "spaet", "Tag", AnyType::Erzeuge<Datum>(spaet));
    Mit("Wertetest", "offen", "Tag", AnyType::Erzeuge<Datum>(offen));
    Mit("Mengentest", "tage", "Tag_Liste", Werteliste<Datum>({erster, offen, spaet}));
    std::string const text = Schreibe();
    // One message must carry both the text and the id. The texts begin with a colon, so
    // "Eigenschaft Tag:" can't be satisfied by a message about Tag_Liste.
    auto gemeldet = [&](std::string const& teil, char const* id) {
        for (Mithoerer::Eintrag const& m : hoerer->meldungen)
            if (m.typ <= mt_warnung && m.text.find(teil) != std::string::npos &&
                m.text.find(std::string(" - Entity #") + id) != std::string::npos)
                return true;
        return false;
    };
    std::string const uhrzeit = ": Datum 29.02.2020 mit Uhrzeit 23:59:59, ein Datum hat im XML-Format keine "
                                "Uhrzeit, die Uhrzeit wird nicht geschrieben";
    std::string const offenes = ": das offene Datum hat im XML-Format keine Darstellung und wird nicht geschrieben";
    // Asked before the text is read back, so no message of the reader can answer for the writer.
    EXPECT_TRUE(gemeldet("Eigenschaft Tag" + uhrzeit, "spaet"));
    EXPECT_TRUE(gemeldet("Eigenschaft Tag" + offenes, "offen"));
    EXPECT_TRUE(gemeldet("Eigenschaft Tag_Liste" + uhrzeit, "tage"));
    EXPECT_TRUE(gemeldet("Eigenschaft Tag_Liste" + offenes, "tage"));
    EXPECT_EQ(text.find("T23:59"), std::string::npos) << text;

    Leser(text, "tage.xml");
    Datenbestand* zurueck = Lade();
    ASSERT_NE(zurueck, nullptr) << text;
    Fachobjekt* o = Objekt(zurueck, "spaet");
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->Gib(Text("Tag"))->Gib<Datum>() == Datum::Gib(2020, 2, 29));
    // The assignment inside the macro is sound, as gtest evaluates the argument once. The object
    // exists although its date was not written; only the property is unassigned.
    ASSERT_NE(o = Objekt(zurueck, "offen"), nullptr);
    EXPECT_TRUE(o->Gib(Text("Tag"))->IstUnbelegt());
    ASSERT_NE(o = Objekt(zurueck, "tage"), nullptr);
    std::vector<Datum> const tage = Elemente<Datum>(o->Gib(Text("Tag_Liste")));
    // Three dates went in. The open one is dropped, the one with a time stays as a plain date, and
    // the order is kept.
    ASSERT_EQ(tage.size(), 2u);
    EXPECT_TRUE(tage[0] == erster);
    EXPECT_TRUE(tage[1] == Datum::Gib(2020, 2, 29));
}
