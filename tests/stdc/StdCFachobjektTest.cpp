// Domain objects through the C functions: values of every element type and
// aggregation set, read, tested and cleared by name, the values handed out lent
// and copied, copies, migration and assimilation, filters, identifiers, flags,
// user attribute and foreign links, and the failures of values that do not fit.

#include "Fehlercodes.h"
#include "StdCProbe.h"
#include "support/Katalogbeispiele.h"

#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Version.h"
#include "support/Fassadenprobe.h"
#include "support/Halter.h"
#include "support/FachobjektZugriff.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

// Inside the probe's namespace, whose helpers come before the kernel's names
// that other tests of a unity batch bring in.
namespace StdCProbe {
namespace {

// Exercises domain objects through the C functions, against a dataset built directly from the
// kernel classes. The fixture makes a version, a dataset for it and one object of the type
// Wertetest; its helpers turn type names into objects and property names into values or texts.
// Most tests make a value in a Griff, write it to an object, read back what the object lends out
// and compare the two. Liveness, pins and the standard dataset are looked up in the kernel, to see
// who owns what after a free, a refusal or the end of the dataset.
constexpr uint32_t kEigenschaftFehlt = 0xA0492003u;

// Shared by all tests here. Neu and Gib return plain handles whose objects belong to the dataset
// or to the domain object, so callers do not release them as their own; what a test makes itself
// goes into a Griff or is handed on.
class StdCFachobjekt : public ::testing::Test {
protected:
    // The order is fixed: the dataset needs the version and the object needs both. If the version
    // cannot be made, the ASSERT ends SetUp and GoogleTest does not run the test body.
    void SetUp() override
    {
        ASSERT_TRUE(Gelingt(Version_Erzeuge_0(&version, exc, 2, 19), exc));
        bestand.reset(Verdil::Datenbestand::Erzeuge(Kern<Verdil::Version>(version)));
        objekt = Neu("Wertetest");
    }

    template <class T>
    static T* Kern(void* h)
    {
        return dynamic_cast<T*>(VerdilTest::KernVon(h));
    }
    void* Art(char const* name) { return StdCProbe::Art(version, name); }
    // A new object of the type in the test's dataset, by the handle the
    // interface hands out for it.
    void* Neu(char const* art)
    {
        return VerdilTest::HandleVon(bestand->FuegeHinzu(Kern<Verdil::Objektart>(Art(art))));
    }
    // The result is lent by the object, not a copy for the caller. When the read fails the test is
    // marked as failed and the handle returned is null.
    void* Gib(void* o, char const* name)
    {
        TextArg text(name);
        void* wert = nullptr;
        EXPECT_TRUE(Gelingt(Fachobjekt_Gib(o, &wert, exc, text), exc));
        return wert;
    }
    std::string WertText(void* wert)
    {
        CText* t = nullptr;
        EXPECT_TRUE(Gelingt(AnyType_GibText(wert, &t, exc), exc));
        return Zeichen(t);
    }
    // A property without a value still yields a value handle, so emptiness is asked of the value
    // itself. Only an answer of exactly 1 counts as yes.
    bool Unbelegt(void* o, char const* name)
    {
        uint8_t unbelegt = 0;
        EXPECT_TRUE(Gelingt(AnyType_IstUnbelegt(Gib(o, name), &unbelegt, exc), exc));
        return unbelegt == 1;
    }
    // The C call is written as the argument, so it has finished, and has filled the member antwort
    // through its address, before this body runs. That works only for calls that are given
    // &antwort; for any other the byte returned here has nothing to do with the call.
    uint8_t Antwort(int32_t rc)
    {
        EXPECT_TRUE(Gelingt(rc, exc));
        return antwort;
    }

    Exc exc;
    Griff version;
    // Members are destroyed in reverse order: the dataset declared here goes before the version it
    // was made with, and both go before exc.
    VerdilTest::Halter<Verdil::Datenbestand> bestand;
    void* objekt = nullptr;
    // Starts as neither 0 nor 1, so an answer that was not written does not pass for a yes or no.
    uint8_t antwort = 0xA5;
};

// One property per element type and aggregation: its value made through the C
// functions (two elements for a set or list), set, read back, found, and
// emptied again.
TEST_F(StdCFachobjekt, ValuesOfEveryElementTypeAndAggregationAreSetReadAndCleared)
{
    // Declared ahead of the table because its lambdas capture these handles by reference.
    Griff ziel1(Neu("Wertetest_Ziel")), ziel2(Neu("Wertetest_Ziel"));
    Griff datum, koordinate, punkt, daten;
    ASSERT_TRUE(Gelingt(Datum_Erzeuge_0(&datum, exc, 2021, 3, 5), exc));
    ASSERT_TRUE(Gelingt(Koordinate_Erzeuge_2(&koordinate, exc, 3500000.0, 5800000.0, 31467), exc));
    ASSERT_TRUE(Gelingt(Binaerdaten_Erzeuge(&daten, exc), exc));
    struct Fall {
        char const* name;
        // Takes the out slot and the exception slot and passes both straight on to the C function,
        // so each row needs only its own arguments.
        std::function<int32_t(void**, void**)> erzeuge;
        std::function<int32_t(void*, void**)> zweites; // null for a single value
        char const* text;
    };
    // An empty std::function tests as false; the loop uses that to tell single values from sets
    // and lists.
    auto ohne = std::function<int32_t(void*, void**)>();
    // The two collection rows show the difference in order: 3 then 1 reads back from the set as
    // 1,3, while 3.5 then 1.25 stays as added in the list. 5000000000 lies above the 32-bit limit
    // of 4294967295, so a truncated value would show. Daten and r have no fixed text and are
    // compared only with the text of the value they were made from.
    Fall const faelle[] = {
        {"Ganz", [](void** v, void** x) { return AnyType_Erzeuge_int(v, x, 7); }, ohne, "7"},
        {"Reell", [](void** v, void** x) { return AnyType_Erzeuge_double(v, x, 2.5); }, ohne, "2.500000"},
        {"Einfach", [](void** v, void** x) { return AnyType_Erzeuge_float(v, x, 1.5f); }, ohne, "1.5"},
        {"Lang", [](void** v, void** x) { return AnyType_Erzeuge_UINT64(v, x, 5000000000ull); }, ohne, "5000000000"},
        {"Wahr", [](void** v, void** x) { return AnyType_Erzeuge_bool(v, x, 1); }, ohne, "Ja"},
        {"Text_laenge",
         [](void** v, void** x) {
             // The buffer lives only until the lambda returns, while the text is compared later,
             // so the value has to hold its own characters by then.
             TextArg t("Brücke");
             return AnyType_Erzeuge_Text(v, x, t);
         },
         ohne, "\"Brücke\""},
        {"Tag", [&](void** v, void** x) { return AnyType_Erzeuge_Datum(v, x, datum); }, ohne, "05.03.2021"},
        {"Lage", [&](void** v, void** x) { return AnyType_Erzeuge_Koordinate(v, x, koordinate); }, ohne,
         "(3500000.0,5800000.0)"},
        {"Daten", [&](void** v, void** x) { return AnyType_Erzeuge_Binaerdaten(v, x, daten); }, ohne, nullptr},
        {"Menge", [](void** v, void** x) { return AnyType_Erzeuge_int_1(v, x, 3, 0); },
         [](void* w, void** x) { return AnyType_FuegeHinzu_int(w, x, 1); }, "IntMenge[1,3]"},
        {"Liste", [](void** v, void** x) { return AnyType_Erzeuge_double_1(v, x, 3.5, 1); },
         [](void* w, void** x) { return AnyType_FuegeHinzu_double(w, x, 1.25); }, "DoubleListe[3.500000,1.250000]"},
        {"r", [&](void** v, void** x) { return AnyType_Erzeuge_Fachobjekt_1(v, x, ziel1, 0); },
         [&](void* w, void** x) { return AnyType_FuegeHinzu_Fachobjekt(w, x, ziel2); }, nullptr},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        TextArg name(f.name);
        Griff wert;
        ASSERT_TRUE(Gelingt(f.erzeuge(&wert, exc), exc));
        if (f.zweites) {
            ASSERT_TRUE(Gelingt(f.zweites(wert, exc), exc));
        }
        ASSERT_TRUE(Gelingt(Fachobjekt_Setze(objekt, exc, name, wert), exc));
        void* gesetzt = Gib(objekt, f.name);
        EXPECT_NE(gesetzt, wert.get()) << "the object keeps a copy";
        if (f.text) {
            EXPECT_EQ(WertText(gesetzt), f.text);
        }
        // Also covers the rows without an expected text, since both sides are formatted the same
        // way.
        EXPECT_EQ(WertText(gesetzt), WertText(wert));
        EXPECT_EQ(Antwort(Fachobjekt_IstEnthalten(objekt, &antwort, exc, name, wert)), 1);
        // The value handed out is the object's own, lent and protected.
        EXPECT_EQ(Gib(objekt, f.name), gesetzt);
        // Without an exception slot the free answers 0 although the value is protected. The return
        // code therefore proves nothing by itself, and the next read has to show that the value is
        // still there.
        EXPECT_EQ(VerdilObjekt_Vernichte(gesetzt, nullptr), 0);
        EXPECT_EQ(WertText(Gib(objekt, f.name)), WertText(wert));
        if (f.zweites) {
            uint32_t anzahl = 0;
            ASSERT_TRUE(Gelingt(AnyType_GibAnzahl(Gib(objekt, f.name), &anzahl, exc), exc));
            EXPECT_EQ(anzahl, 2u);
        }
        ASSERT_TRUE(Gelingt(Fachobjekt_Loesche_0(objekt, exc, name), exc));
        EXPECT_TRUE(Unbelegt(objekt, f.name));
    }
}

// A binary value that only the object keeps, once its maker let it go, is lent
// to the host that reads it: the host's free refuses and the object still holds
// its bytes, also when it is read again and when the dataset goes.
TEST_F(StdCFachobjekt, ABinaryValueOnlyTheObjectKeepsRefusesTheFreeOfTheHostItIsLentTo)
{
    // Stays outside the inner block because the name is needed again for the second object. The
    // block ends the life of the three handles that made the value, which leaves the object as its
    // only keeper.
    TextArg name("Daten");
    {
        Griff daten, wert, aus;
        ASSERT_TRUE(Gelingt(Binaerdaten_Erzeuge(&daten, exc), exc));
        ASSERT_TRUE(Gelingt(Binaerdaten_GibAusgabe(daten, &aus, exc), exc));
        // A zero in the middle and a byte above 0x7F: the count of 3 checked below would come out
        // as 1 if the bytes were treated as a terminated string.
        for (int zeichen : {0x01, 0x00, 0xFE})
            ASSERT_TRUE(Gelingt(Ausgabe_SchreibeZeichen(aus, exc, zeichen), exc));
        ASSERT_TRUE(Gelingt(AnyType_Erzeuge_Binaerdaten(&wert, exc, daten), exc));
        ASSERT_TRUE(Gelingt(Fachobjekt_Setze(objekt, exc, name, wert), exc));
    }
    // Reads through the member objekt each time, so it can be used only until that object is
    // destroyed further down.
    auto gelesen = [&] {
        void* daten = nullptr;
        EXPECT_TRUE(Gelingt(AnyType_Gib_Binaerdaten(Gib(objekt, "Daten"), &daten, exc), exc));
        return daten;
    };
    void* const daten = gelesen();
    ASSERT_NE(daten, nullptr);
    // Run twice so that a refused free is seen to use nothing up: if it took away a share, the
    // second round would find the value gone.
    for (int versuch = 0; versuch < 2; ++versuch) {
        EXPECT_EQ(Scheitert(VerdilObjekt_Vernichte(daten, exc), exc).code, 0xA0490003u) << versuch;
        EXPECT_EQ(gelesen(), daten);
        uint32_t anzahl = 0;
        ASSERT_TRUE(Gelingt(Binaerdaten_GibAnzahl(daten, &anzahl, exc), exc));
        EXPECT_EQ(anzahl, 3u);
    }
    // Handed on, lent value and all, to a second object: each object holds its
    // share, and the value outlives the first.
    void* const zweites = Neu("Wertetest");
    ASSERT_TRUE(Gelingt(Fachobjekt_Setze(zweites, exc, name, Gib(objekt, "Daten")), exc));
    EXPECT_EQ(Scheitert(VerdilObjekt_Vernichte(daten, exc), exc).code, 0xA0490003u);
    ASSERT_TRUE(Gelingt(VerdilObjekt_Vernichte(objekt, exc), exc));
    // The object has just been destroyed, so the fixture's handle is cleared rather than left
    // pointing at it.
    objekt = nullptr;
    ASSERT_TRUE(Verdil::VerdilObjekt::IstLebend(daten));
    void* weiter = nullptr;
    ASSERT_TRUE(Gelingt(AnyType_Gib_Binaerdaten(Gib(zweites, "Daten"), &weiter, exc), exc));
    // The same address as before: the second object was given a share of the binary value, not a
    // copy of its bytes.
    EXPECT_EQ(weiter, daten);
    EXPECT_EQ(Scheitert(VerdilObjekt_Vernichte(daten, exc), exc).code, 0xA0490003u);
    // Takes the second object, the last keeper, along with the dataset. The holder is empty
    // afterwards, so nothing is left for it to free when the fixture goes.
    bestand.reset();
    EXPECT_FALSE(Verdil::VerdilObjekt::IstLebend(daten)) << "the value went with its last object";
}

TEST_F(StdCFachobjekt, ASingleValueLeavesASetAndAddingJoinsIt)
{
    TextArg name("Menge");
    Griff menge, eins, zwei;
    ASSERT_TRUE(Gelingt(AnyType_Erzeuge_int_1(&menge, exc, 1, 0), exc));
    ASSERT_TRUE(Gelingt(AnyType_FuegeHinzu_int(menge, exc, 2), exc));
    ASSERT_TRUE(Gelingt(AnyType_FuegeHinzu_int(menge, exc, 3), exc));
    ASSERT_TRUE(Gelingt(Fachobjekt_Setze(objekt, exc, name, menge), exc));
    ASSERT_TRUE(Gelingt(AnyType_Erzeuge_int(&zwei, exc, 2), exc));
    // zwei is a single 2, not a set: removing it takes that one element out of 1,2,3 and leaves
    // the others.
    ASSERT_TRUE(Gelingt(Fachobjekt_Loesche_1(objekt, exc, name, zwei), exc));
    EXPECT_EQ(WertText(Gib(objekt, "Menge")), "IntMenge[1,3]");
    // A single value never equals the set that holds it.
    Griff drei;
    ASSERT_TRUE(Gelingt(AnyType_Erzeuge_int(&drei, exc, 3), exc));
    // The whole values are compared, so this is no membership test: 3 is an element of the
    // property's set, yet the answer is 0.
    EXPECT_EQ(Antwort(Fachobjekt_IstEnthalten(objekt, &antwort, exc, name, drei)), 0);
    // A set with the single element 5. Adding a set to a set joins their elements, hence 1,3,5 and
    // not a set inside a set.
    ASSERT_TRUE(Gelingt(AnyType_Erzeuge_int_1(&eins, exc, 5, 0), exc));
    ASSERT_TRUE(Gelingt(Fachobjekt_FuegeHinzu(objekt, exc, name, eins), exc));
    EXPECT_EQ(WertText(Gib(objekt, "Menge")), "IntMenge[1,3,5]");
    ASSERT_TRUE(Gelingt(Fachobjekt_Loesche_0(objekt, exc, name), exc));
    EXPECT_TRUE(Unbelegt(objekt, "Menge"));
    // Removing from a property without value, or of a name the type lacks,
    // changes nothing.
    ASSERT_TRUE(Gelingt(Fachobjekt_Loesche_1(objekt, exc, name, zwei), exc));
    TextArg fehlt("Gibtsnicht");
    ASSERT_TRUE(Gelingt(Fachobjekt_Loesche_0(objekt, exc, fehlt), exc));
    ASSERT_TRUE(Gelingt(Fachobjekt_Loesche_1(objekt, exc, fehlt, zwei), exc));
}

TEST_F(StdCFachobjekt, AValueThatDoesNotFitIsRefusedAndTheOldOneStays)
{
    TextArg ganz("Ganz");
    Griff sieben, text, liste, menge;
    ASSERT_TRUE(Gelingt(AnyType_Erzeuge_int(&sieben, exc, 7), exc));
    ASSERT_TRUE(Gelingt(Fachobjekt_Setze(objekt, exc, ganz, sieben), exc));
    TextArg inhalt("sieben");
    ASSERT_TRUE(Gelingt(AnyType_Erzeuge_Text(&text, exc, inhalt), exc));
    // The rows hold plain handles; the Griffe declared above keep owning the values and have to
    // outlive the table.
    struct Fall {
        char const* name;
        void* wert;
        uint32_t code;
    } const faelle[] = {
        {"Ganz", text.get(), kTypUnpassend},
        {"Gibtsnicht", sieben.get(), kEigenschaftFehlt},
    };
    for (Fall const& f : faelle) {
        TextArg name(f.name);
        // Setting and adding must refuse with the same code, so each row goes through both
        // functions.
        EXPECT_EQ(Scheitert(Fachobjekt_Setze(objekt, exc, name, f.wert), exc).code, f.code) << f.name;
        EXPECT_EQ(Scheitert(Fachobjekt_FuegeHinzu(objekt, exc, name, f.wert), exc).code, f.code) << f.name;
    }
    // Still the number set at the start: the text "sieben" was neither stored nor converted.
    EXPECT_EQ(WertText(Gib(objekt, "Ganz")), "7");
    // A set for a list.
    ASSERT_TRUE(Gelingt(AnyType_Erzeuge_int_1(&menge, exc, 3, 0), exc));
    TextArg kard("Kard");
    EXPECT_EQ(Scheitert(Fachobjekt_Setze(objekt, exc, kard, menge), exc).code, kTypUnpassend);
    EXPECT_TRUE(Unbelegt(objekt, "Kard"));
    // A name the type lacks has no value to read.
    TextArg fehlt("Gibtsnicht");
    // A marker address that is compared but not dereferenced. It must survive the failed read, as
    // the byte 0xA5 must survive the failed test below.
    void* wert = reinterpret_cast<void*>(0x77);
    EXPECT_EQ(Scheitert(Fachobjekt_Gib(objekt, &wert, exc, fehlt), exc).code, kEigenschaftFehlt);
    EXPECT_EQ(wert, reinterpret_cast<void*>(0x77));
    uint8_t unveraendert = 0xA5;
    EXPECT_EQ(Scheitert(Fachobjekt_IstEnthalten(objekt, &unveraendert, exc, fehlt, sieben), exc).code, kEigenschaftFehlt);
    EXPECT_EQ(unveraendert, 0xA5);
}

// A geometry handed to a value is the value's: while the value holds it, the
// host's free refuses. The object the value is written to takes a copy of its
// own, which stays when the host frees the value (and the geometry with it) and
// goes when the object empties the property.
TEST_F(StdCFachobjekt, AValueTakesAGeometryOverAndTheObjectTakesACopyOfItsOwn)
{
    Griff wert;
    // A plain pointer, because ownership passes to the value two calls later; an owning handle
    // would free the point a second time.
    void* punkt = nullptr;
    ASSERT_TRUE(Gelingt(GeoPunkt_Erzeuge_0(&punkt, exc), exc));
    ASSERT_TRUE(Gelingt(AnyType_Erzeuge_Geometrie(&wert, exc, punkt), exc));
    EXPECT_EQ(Scheitert(VerdilObjekt_Vernichte(punkt, exc), exc).code, 0xA0490003u) << "the value's now";
    TextArg form("Form");
    ASSERT_TRUE(Gelingt(Fachobjekt_Setze(objekt, exc, form, wert), exc));
    void* gelesen = nullptr;
    ASSERT_TRUE(Gelingt(AnyType_Gib_Geometrie(Gib(objekt, "Form"), &gelesen, exc), exc));
    EXPECT_NE(gelesen, punkt) << "the value's geometry has one owner";
    // Freed by hand in the middle of the test to see what goes with it. The handle has to be
    // cleared right afterwards, or the Griff would still hold the address of a destroyed value.
    ASSERT_EQ(VerdilObjekt_Vernichte(wert.get(), nullptr), 0);
    *&wert = nullptr;
    EXPECT_FALSE(Verdil::VerdilObjekt::IstLebend(punkt)) << "the value frees what it owned";
    EXPECT_TRUE(Verdil::VerdilObjekt::IstLebend(gelesen));
    // Emptying the property ends the object's copy, so gelesen may only be asked about after this
    // call, not read.
    ASSERT_TRUE(Gelingt(Fachobjekt_Loesche_0(objekt, exc, form), exc));
    EXPECT_FALSE(Verdil::VerdilObjekt::IstLebend(gelesen)) << "emptied, the object frees its copy";
}

TEST_F(StdCFachobjekt, ObjectsAreMadeCopiedMigratedAndAssimilatedInTheirDatasets)
{
    void* neu = nullptr;
    ASSERT_TRUE(Gelingt(Fachobjekt_Erzeuge(&neu, exc, Art("Punkt")), exc));
    void* standard = nullptr;
    ASSERT_TRUE(Gelingt(Fachobjekt_GibDatenbestand(neu, &standard, exc), exc));
    // The cast comes before the comparison because a handle is the address of the VerdilObjekt
    // part; a void pointer taken directly from the derived class need not be the same address.
    EXPECT_EQ(standard, static_cast<Verdil::VerdilObjekt*>(
                            Verdil::Datenbestand::GibStandardbestand(Kern<Verdil::Version>(version))));
    EXPECT_EQ(Antwort(Fachobjekt_IstNeu(neu, &antwort, exc)), 1);
    EXPECT_EQ(Antwort(Fachobjekt_IstGeloescht(neu, &antwort, exc)), 0);
    // A copy in the standard dataset, and one in ours.
    void* kopie = nullptr;
    // Without a dataset argument the copy goes into the standard dataset, although its original
    // lies in the fixture's; the variant with an argument decides where it goes.
    ASSERT_TRUE(Gelingt(Fachobjekt_Kopiere_0(objekt, &kopie, exc), exc));
    void* dort = nullptr;
    ASSERT_TRUE(Gelingt(Fachobjekt_GibDatenbestand(kopie, &dort, exc), exc));
    EXPECT_EQ(dort, standard);
    void* hier = nullptr;
    ASSERT_TRUE(Gelingt(Fachobjekt_Kopiere_1(objekt, &hier, exc, static_cast<Verdil::VerdilObjekt*>(bestand.get())), exc));
    EXPECT_NE(hier, objekt);
    ASSERT_TRUE(Gelingt(Fachobjekt_GibDatenbestand(hier, &dort, exc), exc));
    EXPECT_EQ(dort, static_cast<Verdil::VerdilObjekt*>(bestand.get()));
    // Into its own version an object of the standard dataset migrates as itself;
    // a null version is refused, so is a dataset of another version.
    void* selbst = nullptr;
    ASSERT_TRUE(Gelingt(Fachobjekt_Migriere_0(neu, &selbst, exc, version), exc));
    EXPECT_EQ(selbst, neu);
    // Shared by both refused migrations: it must hold the marker after each of them, so neither
    // may write a result.
    void* keins = reinterpret_cast<void*>(0x77);
    Fehler const fehler = Scheitert(Fachobjekt_Migriere_1(objekt, &keins, exc, nullptr, nullptr), exc);
    EXPECT_EQ(fehler.code, 0xA0492010u);
    EXPECT_EQ(fehler.meldung, "Ungültige Version (=null)");
    EXPECT_EQ(keins, reinterpret_cast<void*>(0x77));
    // The fixture's dataset belongs to version 2.19. The message prints the second number with
    // three digits, so 19 becomes 2.019 and 20 becomes 2.020.
    Griff v2020;
    ASSERT_TRUE(Gelingt(Version_Erzeuge_0(&v2020, exc, 2, 20), exc));
    Fehler const fremd =
        Scheitert(Fachobjekt_Migriere_1(objekt, &keins, exc, v2020, static_cast<Verdil::VerdilObjekt*>(bestand.get())), exc);
    EXPECT_EQ(fremd.code, 0xA0492010u);
    EXPECT_EQ(fremd.meldung, "Datenbestand-Version 2.019, unpassend zur Version 2.020");
    EXPECT_EQ(keins, reinterpret_cast<void*>(0x77));
    void* mv = nullptr;
    ASSERT_TRUE(Gelingt(Fachobjekt_GibVersion(neu, &mv, exc), exc));
    uint8_t gleich = 0;
    // Compared by content through the interface and not by address, so the test does not require
    // the object to give out the very handle the fixture holds.
    ASSERT_TRUE(Gelingt(Version_IstGleich(mv, &gleich, exc, version), exc));
    EXPECT_EQ(gleich, 1);

    // Assimilation takes over what the other has and this one lacks.
    void* anderes = Neu("Wertetest");
    Griff sieben;
    TextArg ganz("Ganz");
    ASSERT_TRUE(Gelingt(AnyType_Erzeuge_int(&sieben, exc, 7), exc));
    ASSERT_TRUE(Gelingt(Fachobjekt_Setze(anderes, exc, ganz, sieben), exc));
    // objekt has no value for Ganz yet, so it takes over the 7, and the answer 1 reports success.
    EXPECT_EQ(Antwort(Fachobjekt_Assimiliere(objekt, &antwort, exc, anderes)), 1);
    EXPECT_EQ(WertText(Gib(objekt, "Ganz")), "7");
    uint8_t unveraendert = 0xA5;
    // An object of another type cannot be assimilated. The check on IstFixiert after it makes sure
    // that neither the success nor this refusal leaves the object pinned.
    EXPECT_EQ(Scheitert(Fachobjekt_Assimiliere(objekt, &unveraendert, exc, Neu("Punkt")), exc).code, 0xA0492001u);
    EXPECT_EQ(unveraendert, 0xA5);
    EXPECT_FALSE(Kern<Verdil::Fachobjekt>(objekt)->IstFixiert());

    // The other object is pinned first: with both at the last pin the count
    // holds, its pin is the one refused.
    auto* kernObjekt = Kern<Verdil::Fachobjekt>(objekt);
    auto* kernAnderes = Kern<Verdil::Fachobjekt>(anderes);
    // 0xFFFFFFFF is the largest 32-bit count, and one more would wrap to 0. With both objects
    // full, the one named in the exception tells which was to be pinned first.
    Verdil::FachobjektZugriff::SetzePins(kernObjekt, 0xFFFFFFFFu);
    Verdil::FachobjektZugriff::SetzePins(kernAnderes, 0xFFFFFFFFu);
    int32_t const rc = Fachobjekt_Assimiliere(objekt, &unveraendert, exc, anderes);
    // The object is read from the exception before Scheitert gets it. A second exception slot is
    // used so that a failure of this query does not overwrite the exception being examined.
    // Without an exception genannt stays null and the comparison below fails.
    void* genannt = nullptr;
    Exc inneres;
    if (exc.get() != nullptr) {
        ASSERT_TRUE(Gelingt(Ausnahme_GibObjekt(exc.get(), &genannt, inneres), inneres));
    }
    EXPECT_EQ(Scheitert(rc, exc).code, 0xA0490004u);
    EXPECT_EQ(genannt, anderes);
    EXPECT_EQ(Verdil::FachobjektZugriff::GibPins(kernObjekt), 0xFFFFFFFFu);
    EXPECT_EQ(Verdil::FachobjektZugriff::GibPins(kernAnderes), 0xFFFFFFFFu);
    // Now the first pin succeeds and takes anderes from 1 to 2, then the pin on objekt is refused.
    // The count must be back at 1, so the failure path has to undo the pin already taken.
    Verdil::FachobjektZugriff::SetzePins(kernAnderes, 1);
    EXPECT_EQ(Scheitert(Fachobjekt_Assimiliere(objekt, &unveraendert, exc, anderes), exc).code, 0xA0490004u);
    EXPECT_EQ(Verdil::FachobjektZugriff::GibPins(kernAnderes), 1u) << "its pin is released again";
    // The counts were forced by hand and no holder exists that would release them, so they are put
    // back to zero before the fixture is taken down.
    Verdil::FachobjektZugriff::SetzePins(kernObjekt, 0);
    Verdil::FachobjektZugriff::SetzePins(kernAnderes, 0);
}

TEST_F(StdCFachobjekt, FiltersCountTheTypeOrItsSupertypes)
{
    void* abschnitt = Neu("Abschnitt");
    Griff filter;
    ASSERT_TRUE(Gelingt(Objektartfilter_Erzeuge_0(&filter, exc), exc));
    // The filter holds only the supertype. HatTyp also looks at supertypes and says yes for an
    // Abschnitt, while HatObjektart wants the type itself and says no. A null filter matches
    // nothing and is no failure.
    ASSERT_TRUE(Gelingt(Objektartfilter_FuegeHinzu(filter, exc, Art("Abschnitt_oder_Ast")), exc));
    EXPECT_EQ(Antwort(Fachobjekt_HatTyp(abschnitt, &antwort, exc, filter)), 1);
    EXPECT_EQ(Antwort(Fachobjekt_HatObjektart(abschnitt, &antwort, exc, filter)), 0);
    EXPECT_EQ(Antwort(Fachobjekt_HatTyp(abschnitt, &antwort, exc, nullptr)), 0);
    EXPECT_EQ(Antwort(Fachobjekt_HatObjektart(abschnitt, &antwort, exc, nullptr)), 0);
    void* art = nullptr;
    ASSERT_TRUE(Gelingt(Fachobjekt_GibObjektart(abschnitt, &art, exc), exc));
    // Type handles can be compared by address: the object and the lookup by name give the same
    // one.
    EXPECT_EQ(art, Art("Abschnitt"));
    CText* t = nullptr;
    ASSERT_TRUE(Gelingt(Fachobjekt_GibObjektartname(abschnitt, &t, exc), exc));
    EXPECT_EQ(Zeichen(t), "Abschnitt");
}

TEST_F(StdCFachobjekt, IdentifiersUserAttributeNamesAndCopiesOfTheValues)
{
    // Starts at 77 so that the expected 0 must have been written by the call.
    uint32_t id = 77;
    ASSERT_TRUE(Gelingt(Fachobjekt_GibInternId(objekt, &id, exc), exc));
    EXPECT_EQ(id, 0u);
    ASSERT_TRUE(Gelingt(Fachobjekt_SetzeInternId(objekt, exc, 5), exc));
    ASSERT_TRUE(Gelingt(Fachobjekt_GibInternId(objekt, &id, exc), exc));
    EXPECT_EQ(id, 5u);
    uint64_t attribut = 0;
    ASSERT_TRUE(Gelingt(Fachobjekt_GibBenutzerattribut(objekt, &attribut, exc), exc));
    // All bits set is what an object reports before a user attribute has been given to it.
    EXPECT_EQ(attribut, 0xFFFFFFFFFFFFFFFFull);
    ASSERT_TRUE(Gelingt(Fachobjekt_SetzeBenutzerattribut(objekt, exc, 0x0000000100000002ull), exc));
    unsigned char bytes[8] = {};
    ASSERT_TRUE(Gelingt(Fachobjekt_GibBenutzerattribut(objekt, reinterpret_cast<uint64_t*>(bytes), exc), exc));
    // Low byte first: the lower half 2 fills the first four bytes and the upper half 1 the last
    // four. The expectation holds on little-endian machines only.
    unsigned char const erwartet[8] = {2, 0, 0, 0, 1, 0, 0, 0};
    EXPECT_EQ(std::memcmp(bytes, erwartet, 8), 0);

    // A new identifier once, which a second call keeps.
    void* strasse = Neu("Strasse");
    ASSERT_TRUE(Gelingt(Fachobjekt_SetzeVIAKATID(strasse, exc), exc));
    // Kept as a string, so the comparison after the second call does not depend on a value handle
    // read before it.
    std::string const erste = WertText(Gib(strasse, "VIAKAT_ID"));
    EXPECT_EQ(erste.size(), 34u) << erste;
    ASSERT_TRUE(Gelingt(Fachobjekt_SetzeVIAKATID(strasse, exc), exc));
    EXPECT_EQ(WertText(Gib(strasse, "VIAKAT_ID")), erste);

    // The names of all properties, and a copy of each value.
    Collection* namen = nullptr;
    ASSERT_TRUE(Gelingt(Fachobjekt_GibEigenschaftsnamen(objekt, &namen, exc), exc));
    ASSERT_NE(namen, nullptr);
    EXPECT_EQ(namen->nTyp, 17);
    // Noted before the block is passed to Elemente. It is the measure for both value lists below:
    // the first must have as many entries as there are names, the second fewer.
    int32_t const anzahl = namen->nAnzahl;
    std::vector<CText*> const texte = Elemente<CText*>(namen);
    (void)texte;
    Collection* werte = nullptr;
    ASSERT_TRUE(Gelingt(Fachobjekt_GibEigenschaften_0(objekt, &werte, exc), exc));
    ASSERT_NE(werte, nullptr);
    EXPECT_EQ(werte->nTyp, 100);
    EXPECT_EQ(werte->nAnzahl, anzahl);
    for (void* w : Elemente<void*>(werte))
        EXPECT_EQ(VerdilObjekt_Vernichte(w, nullptr), 0) << "each copy is the caller's";
    Griff sieben;
    TextArg ganz("Ganz");
    ASSERT_TRUE(Gelingt(AnyType_Erzeuge_int(&sieben, exc, 7), exc));
    ASSERT_TRUE(Gelingt(Fachobjekt_Setze(objekt, exc, ganz, sieben), exc));
    // With 256 as the argument the list is shorter than the list of names, but the 7 just set has
    // to be in it.
    ASSERT_TRUE(Gelingt(Fachobjekt_GibEigenschaften_1(objekt, &werte, exc, 256), exc));
    std::vector<void*> const gesetzt = Elemente<void*>(werte);
    // The texts are collected first because each value copy is destroyed in the same pass; the
    // search afterwards works on strings alone.
    std::vector<std::string> gesetzteTexte;
    for (void* w : gesetzt) {
        gesetzteTexte.push_back(WertText(w));
        VerdilObjekt_Vernichte(w, nullptr);
    }
    EXPECT_NE(std::find(gesetzteTexte.begin(), gesetzteTexte.end(), "7"), gesetzteTexte.end());
    EXPECT_LT(gesetzt.size(), static_cast<std::size_t>(anzahl));
}

// The array of a value's domain objects has one pointer-sized handle per slot,
// the objects themselves: nothing wider is written, nothing past the count.
TEST_F(StdCFachobjekt, AnArrayOfObjectsGetsOneHandlePerSlot)
{
    std::vector<void*> const objekte = {Neu("Punkt"), Neu("Punkt"), Neu("Strasse")};
    Griff liste;
    ASSERT_TRUE(Gelingt(AnyType_Erzeuge_1(&liste, exc, 1), exc));
    for (void* o : objekte)
        ASSERT_TRUE(Gelingt(AnyType_FuegeHinzu_Fachobjekt(liste, exc, o), exc));
    void* const kMuster = reinterpret_cast<void*>(0x5a5a5a5a5a5a5a5aull);
    // Two slots more than the three objects need, filled with the pattern. Elements wider than a
    // pointer, or one element too many, would overwrite slot 3.
    std::vector<void*> feld(objekte.size() + 2, kMuster);
    ASSERT_TRUE(Gelingt(AnyType_GibAlle_Fachobjekt(liste, exc, feld.data()), exc));
    // The same handles in the order they were added, as the value is a list.
    EXPECT_EQ(std::vector<void*>(feld.begin(), feld.begin() + 3), objekte);
    EXPECT_EQ(feld[3], kMuster);
    EXPECT_EQ(feld[4], kMuster);
}

TEST_F(StdCFachobjekt, ForeignLinksCodeMeaningsSystemsAndConversions)
{
    // A null foreign object is answered with 0 for linking and unlinking alike, not with an
    // exception.
    EXPECT_EQ(Antwort(Fachobjekt_Verknuepfe(objekt, &antwort, exc, nullptr)), 0);
    EXPECT_EQ(Antwort(Fachobjekt_Loese(objekt, &antwort, exc, nullptr)), 0);
    // Cast to VerdilObjekt before it becomes a void pointer, since handles carry the address of
    // that base part.
    Griff fremd(static_cast<Verdil::VerdilObjekt*>(new VerdilTest::Probefremdobjekt));
    EXPECT_EQ(Antwort(Fachobjekt_Verknuepfe(objekt, &antwort, exc, fremd)), 1);
    Collection* verknuepft = nullptr;
    ASSERT_TRUE(Gelingt(Fachobjekt_GibFremdobjekte(objekt, &verknuepft, exc), exc));
    ASSERT_NE(verknuepft, nullptr);
    EXPECT_EQ(verknuepft->nTyp, 102);
    EXPECT_EQ(verknuepft->nArt, 1);
    EXPECT_EQ(Elemente<void*>(verknuepft), std::vector<void*>{fremd.get()});
    EXPECT_EQ(Antwort(Fachobjekt_Loese(objekt, &antwort, exc, fremd)), 1);

    // The common reference system of the geometries.
    void* punkt = Neu("Wertetest");
    Griff koordinate, wert;
    // Left as a plain pointer because the value made from it takes the geometry over and frees it.
    void* geo = nullptr;
    ASSERT_TRUE(Gelingt(Koordinate_Erzeuge_2(&koordinate, exc, 3500000.0, 5800000.0, 31467), exc));
    ASSERT_TRUE(Gelingt(GeoPunkt_Erzeuge_1(&geo, exc, koordinate), exc));
    ASSERT_TRUE(Gelingt(AnyType_Erzeuge_Geometrie(&wert, exc, geo), exc));
    TextArg form("Form");
    ASSERT_TRUE(Gelingt(Fachobjekt_Setze(punkt, exc, form, wert), exc));
    int32_t system = 0;
    ASSERT_TRUE(Gelingt(Fachobjekt_GibKoordRefSys(punkt, &system, exc), exc));
    EXPECT_EQ(system, 31467);
    // system still holds 31467 from the call before, so the 0 expected here has to come from this
    // call.
    ASSERT_TRUE(Gelingt(Fachobjekt_GibHoehensystem(punkt, &system, exc), exc));
    EXPECT_EQ(system, 0);

    // The code meaning with every state and with "alle" alike; no list: 0.
    uint8_t mitAlle = 0xA5;
    TextArg alle("alle");
    ASSERT_TRUE(Gelingt(Fachobjekt_HatGueltigeFachbedeutung_0(objekt, &antwort, exc, nullptr), exc));
    EXPECT_EQ(antwort, 0);
    ASSERT_TRUE(Gelingt(Fachobjekt_HatGueltigeFachbedeutung_1(objekt, &mitAlle, exc, nullptr, alle), exc));
    EXPECT_EQ(mitAlle, antwort);

    // No converter into no dataset.
    Fehler const fehler = Scheitert(Fachobjekt_Wandle(objekt, exc, nullptr), exc);
    EXPECT_EQ(fehler.code, 0xA0499010u);
    EXPECT_EQ(fehler.meldung, "Ziel-Datenbestand bei Wandlung darf nicht leer sein");
    EXPECT_EQ(Antwort(Fachobjekt_IstReferenz(objekt, &antwort, exc)), 0);
}

} // namespace
} // namespace StdCProbe
