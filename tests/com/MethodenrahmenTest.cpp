// The method frame: its first step, the result written only after success, and
// each kind of exception a body may throw turned into a code and an exception
// handle; nothing leaves the frame.

#include "Methodenrahmen.h"
#include "Typabbildung.h"

#include <AusnahmeBehaelter.h>
#include <Ausnahmen.h>
#include <Binaerdaten.h>
#include <base/Prozessorfehler.h>

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>

namespace {

using namespace Verdil;
using namespace Verdil::COM;

// Runs bodies that return, throw or fault inside Rahmen and checks what the caller gets back: the
// code, the exception handle and the result. Tests put this value into the result before a call,
// so finding it again proves that a failed call wrote nothing. An exception handed out through
// pExc belongs to the test, which reads and frees it with LiesUndVernichte.
constexpr int32_t kVorher = 4711;

// Holds both what a row expects and what was read from an exception, as copies that outlast it.
// The object is kept as a yes or no because the table is built before the object exists.
struct Fehlerbild {
    uint32_t code;
    std::string klasse;
    std::string meldung; // empty: not compared
    eMeldTyp schwere;
    bool mitObjekt; // the exception names the method's object
};

// Reads and frees the exception a handle designates.
Fehlerbild LiesUndVernichte(intptr_t handle, VerdilObjekt const* objekt)
{
    // The handle is the exception's address as a number. It is dead after this call, so each
    // handle may be read only once; a null objekt makes mitObjekt false whatever the exception
    // names.
    auto* ausnahme = reinterpret_cast<Ausnahme*>(handle);
    EXPECT_TRUE(VerdilObjekt::IstAusnahme(ausnahme));
    Fehlerbild bild{static_cast<uint32_t>(ausnahme->GibCode()), ausnahme->GibKlassenname().AlsString(),
                    ausnahme->GibMeldungstext().AlsString(), ausnahme->GibSchwere(),
                    objekt != nullptr && ausnahme->GibObjekt() == objekt};
    ausnahme->Vernichte();
    return bild;
}

TEST(Methodenrahmen, EveryKindOfExceptionBecomesACodeAndAnExceptionOfItsOwn)
{
    // The first two rows throw the kernel's own exceptions, which keep their code, class, text and
    // severity and name no object, as none was given. The other kinds all become an AbbruchFehler
    // with 0xA0490001, and the frame adds the method's object. Each row holds a function, not an
    // exception, because the loop throws it three times.
    struct Fall {
        char const* name;
        std::function<void()> wirf;
        Fehlerbild erwartet;
    } const faelle[] = {
        {"Ausnahme",
         [] { throw VersionVerschieden(Text("Version passt nicht"), at_VersionFalsch); },
         {0xA0492010u, "VersionVerschieden", "Version passt nicht", mt_fehler, false}},
        {"AusnahmeBehaelter",
         [] {
             throw AusnahmeBehaelter(Text("ObjektGeloescht"), Text("weg"), at_ObjGeloescht, mt_warnung,
                                     nullptr);
         },
         {0xA0490002u, "ObjektGeloescht", "weg", mt_warnung, false}},
        {"structured_exception",
         [] { throw structured_exception(0xC0000005u, nullptr, "Zugriffsverletzung", true); },
         {0xA0490001u, "AbbruchFehler", "Zugriffsverletzung", mt_abbruch, true}},
        {"std::bad_alloc",
         [] { throw std::bad_alloc(); },
         {0xA0490001u, "AbbruchFehler", "Unerwartete Ausnahme: std::bad_alloc", mt_abbruch, true}},
        {"int", [] { throw 42; }, {0xA0490001u, "AbbruchFehler", "Unbekannte Ausnahme", mt_abbruch, true}},
#ifndef __SANITIZE_THREAD__
        // A processor fault inside the kernel, translated there.
        {"Prozessorfehler",
         [] { LoeseProzessorfehlerAus(0); },
         {0xA0490001u, "AbbruchFehler", "", mt_abbruch, true}},
#endif
    };
    Binaerdaten* objekt = Binaerdaten::Erzeuge();
    for (Fall const& f : faelle) {
        intptr_t pExc = 12345;
        int32_t val = kVorher;
        // The return is not reached when wirf throws; it gives the lambda the type that the frame
        // would store in val.
        HRESULT hr = Rahmen(&pExc, AlsHandle(objekt), &val, [&] {
            f.wirf();
            return int32_t{1};
        });
        // These codes have the top bit set, so they are negative as an HRESULT; both sides are
        // compared unsigned.
        EXPECT_EQ(static_cast<uint32_t>(hr), f.erwartet.code) << f.name;
        EXPECT_EQ(val, kVorher) << f.name;
        ASSERT_NE(pExc, 0) << f.name;
        Fehlerbild bild = LiesUndVernichte(pExc, objekt);
        EXPECT_EQ(bild.code, f.erwartet.code) << f.name;
        EXPECT_EQ(bild.klasse, f.erwartet.klasse) << f.name;
        // The processor fault's row leaves its text open; the next test compares it.
        if (!f.erwartet.meldung.empty()) {
            EXPECT_EQ(bild.meldung, f.erwartet.meldung) << f.name;
        }
        EXPECT_EQ(bild.schwere, f.erwartet.schwere) << f.name;
        EXPECT_EQ(bild.mitObjekt, f.erwartet.mitObjekt) << f.name;

        // Without an object, or without a place for the exception.
        pExc = 1;
        // This body returns nothing, so there is no result pointer. With no object given,
        // mitObjekt must be false even in the rows that expect true above.
        hr = Rahmen(&pExc, kKeinObjekt, [&] { f.wirf(); });
        EXPECT_EQ(static_cast<uint32_t>(hr), f.erwartet.code) << f.name;
        ASSERT_NE(pExc, 0) << f.name;
        EXPECT_FALSE(LiesUndVernichte(pExc, objekt).mitObjekt) << f.name;
        // With nowhere to put the exception, the code alone must still tell the caller what
        // happened.
        EXPECT_EQ(static_cast<uint32_t>(Rahmen(nullptr, AlsHandle(objekt), [&] { f.wirf(); })),
                  f.erwartet.code);
    }
    objekt->Vernichte();
}

TEST(Methodenrahmen, TheFaultsMessageIsTheTranslatorsTextAlone)
{
#ifndef __SANITIZE_THREAD__
    std::string text;
    try {
        // The first fault is caught directly to learn its text, so no wording is fixed here. The
        // same fault through the frame must give exactly that text, without the "Unerwartete
        // Ausnahme: " that std::bad_alloc gets in front.
        LoeseProzessorfehlerAus(0);
    } catch (structured_exception const& e) {
        text = e.what();
    }
    ASSERT_FALSE(text.empty());
    intptr_t pExc = 0;
    EXPECT_EQ(static_cast<uint32_t>(Rahmen(&pExc, kKeinObjekt, [] { LoeseProzessorfehlerAus(0); })),
              0xA0490001u);
    EXPECT_EQ(LiesUndVernichte(pExc, nullptr).meldung, text);
#endif
}

TEST(Methodenrahmen, ClearsTheExceptionFirstAndWritesTheResultOnlyOnSuccess)
{
    // A leftover value from an earlier call: the body must already see 0, so the frame clears it
    // before running anything.
    intptr_t pExc = 99;
    int32_t val = kVorher;
    bool gelaufen = false;
    EXPECT_EQ(Rahmen(&pExc, kKeinObjekt, &val,
                     [&] {
                         gelaufen = true;
                         EXPECT_EQ(pExc, 0);
                         return int32_t{7};
                     }),
              S_OK);
    EXPECT_TRUE(gelaufen);
    EXPECT_EQ(pExc, 0);
    EXPECT_EQ(val, 7);

    // A null result pointer is refused before the body runs.
    pExc = 99;
    gelaufen = false;
    // The refusal comes as a code only: pExc ends at 0, so there is no exception to free, and the
    // body has had no effect.
    EXPECT_EQ(Rahmen(&pExc, kKeinObjekt, static_cast<int32_t*>(nullptr),
                     [&] {
                         gelaufen = true;
                         return int32_t{7};
                     }),
              E_POINTER);
    EXPECT_FALSE(gelaufen);
    EXPECT_EQ(pExc, 0);

    // A body that fills the caller's array itself.
    double feld[2] = {0, 0};
    EXPECT_EQ(Rahmen(&pExc, kKeinObjekt, feld, [&] { feld[1] = 2.5; }), S_OK);
    EXPECT_EQ(feld[1], 2.5);

    // A text result: the BSTR is the caller's.
    BSTR text = nullptr;
    EXPECT_EQ(Rahmen(&pExc, kKeinObjekt, &text, [] { return TextAlsBSTR(Text("Hallo")); }), S_OK);
    EXPECT_EQ(SysStringLen(text), 5u);
    SysFreeString(text);
}

TEST(Methodenrahmen, BadHandlesInTheBodyGiveTheirCodes)
{
    Binaerdaten* daten = Binaerdaten::Erzeuge();
    intptr_t handle = AlsHandle(daten);
    intptr_t pExc = 0;
    int32_t val = kVorher;
    // The handle is resolved inside the body, so what GibObjekt throws for a bad one passes
    // through the frame like any other exception.
    auto anzahl = [&](intptr_t h) {
        return Rahmen(&pExc, h, &val,
                      [&] { return static_cast<int32_t>(GibObjekt<Binaerdaten>(h)->GibAnzahl()); });
    };
    EXPECT_EQ(anzahl(handle), S_OK);
    // A new Binaerdaten is empty, so success replaces kVorher with 0; val has to be set again
    // before the next failing call.
    EXPECT_EQ(val, 0);
    // A living object of the wrong type: its handle is valid, but it is no Binaerdaten.
    auto* ausnahme = Ausnahme::Erzeuge(Text("NurLesen"), Text("x"), at_SchreibenVerboten, mt_fehler, nullptr);
    val = kVorher;
    EXPECT_EQ(static_cast<uint32_t>(anzahl(AlsHandle(ausnahme))), 0xA0490001u);
    EXPECT_EQ(val, kVorher);
    Fehlerbild falsch = LiesUndVernichte(pExc, ausnahme);
    EXPECT_EQ(falsch.klasse, "AbbruchFehler");
    // The frame names the object it was called with, even though the body refused its type.
    EXPECT_TRUE(falsch.mitObjekt);
    ausnahme->Vernichte();
    // Must come before the loop, where handle serves as the handle of an object already destroyed,
    // next to 0.
    daten->Vernichte();
    for (intptr_t h : {intptr_t{0}, handle}) {
        EXPECT_EQ(static_cast<uint32_t>(anzahl(h)), 0xA0490001u);
        EXPECT_EQ(val, kVorher);
        EXPECT_EQ(LiesUndVernichte(pExc, nullptr).klasse, "AbbruchFehler");
    }
}

} // namespace
