// The frame of the operation functions: kernel failures as their code and a copy,
// processor faults and every other failure as AbbruchFehler 0xA0490001, pExc
// cleared first and allowed to be null, results written only on success, and the
// C forms of booleans and 64-bit values.

#include "AusnahmeBehaelter.h"
#include "Ausnahmen.h"
#include "Fehlercodes.h"
#include "StdCRahmen.h"
#include "VerdilStdC.h"
#include "structured_exception.h"

#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

using namespace Verdil;

namespace {

// Serves the getters that share this signature. The text handed out belongs to the caller, so it
// is copied before VerdilCBefreieText releases it; a null text becomes an empty string.
std::string Text_(void* exc, int32_t (*lies)(void*, CText**, void**))
{
    CText* t = nullptr;
    void* inneres = nullptr;
    EXPECT_EQ(lies(exc, &t, &inneres), 0);
    std::string s = t ? t->zeichen : "";
    VerdilCBefreieText(&t);
    return s;
}
std::string Meldung(void* exc)
{
    return Text_(exc, &Ausnahme_GibMeldungstext);
}
std::string Klasse(void* exc)
{
    return Text_(exc, &VerdilObjekt_GibKlassenname);
}
int32_t Schwere(void* exc)
{
    // The return code is not checked here, so 99 is what a test would see if the call wrote no
    // severity.
    int32_t s = 99;
    void* inneres = nullptr;
    Ausnahme_GibSchwere(exc, &s, &inneres);
    return s;
}
// Null stands both for an exception that names no object and for a call that gave no result.
void* Objekt(void* exc)
{
    void* o = nullptr;
    void* inneres = nullptr;
    Ausnahme_GibObjekt(exc, &o, &inneres);
    return o;
}

TEST(StdCRahmen, AKernelFailureGivesItsCodeAndACopyAndLeavesTheResult)
{
    // Neither made-up address is ever read through. The first must survive the failing call
    // unchanged, the second must be replaced without being treated as an exception to free.
    void* datum = reinterpret_cast<void*>(0x4711);
    void* exc = reinterpret_cast<void*>(0x1);
    // Month 13 lies just above the allowed range. The functions return int32_t, in which codes
    // from 0x80000000 upwards are negative, hence the cast before comparing with an unsigned
    // literal.
    EXPECT_EQ(static_cast<uint32_t>(Datum_Erzeuge_0(&datum, &exc, 2020, 13, 1)), 0xA0490101u);
    EXPECT_EQ(datum, reinterpret_cast<void*>(0x4711));
    ASSERT_NE(exc, nullptr);
    EXPECT_EQ(Klasse(exc), "DatumUngueltig");
    EXPECT_EQ(Meldung(exc), "Ungültige Monatsangabe, erlaubt ist 1 bis 12.");
    int32_t code = 0;
    void* inneres = reinterpret_cast<void*>(0x2);
    EXPECT_EQ(Ausnahme_GibCode(exc, &code, &inneres), 0);
    EXPECT_EQ(inneres, nullptr) << "cleared by the successful call";
    EXPECT_EQ(static_cast<uint32_t>(code), 0xA0490101u);
    EXPECT_EQ(VerdilObjekt_Vernichte(exc, &inneres), 0);
    // Only the pointer value is handed over; its object has just been destroyed, and the answer
    // must be no.
    EXPECT_FALSE(VerdilObjekt::IstAusnahme(exc));
}

// The caller may give no pExc: the exception is freed (LeakSanitizer watches).
TEST(StdCRahmen, ANullPExcIsAllowedAndTheExceptionFreed)
{
    void* datum = nullptr;
    // Month 0 is the other end of the range. The result of a failing call stays null, so there is
    // no date to free before the next call.
    EXPECT_EQ(static_cast<uint32_t>(Datum_Erzeuge_0(&datum, nullptr, 2020, 0, 1)), 0xA0490101u);
    EXPECT_EQ(Datum_Erzeuge_0(&datum, nullptr, 2020, 2, 1), 0);
    EXPECT_EQ(VerdilObjekt_Vernichte(datum, nullptr), 0);
}

#ifndef __SANITIZE_THREAD__
// An out-parameter that cannot be written faults inside the wrapper: the
// translator's exception becomes an AbbruchFehler naming the object.
TEST(StdCRahmen, AProcessorFaultBecomesAnAbbruchFehlerWithTheObject)
{
    void* datum = nullptr;
    void* exc = nullptr;
    // A real date is needed, because the exception is expected to name the object the call was
    // made on.
    ASSERT_EQ(Datum_Heute(&datum, &exc), 0);
    // An address in the lowest memory page, which common systems leave unmapped, so writing the
    // year to it faults.
    auto* unbeschreibbar = reinterpret_cast<int32_t*>(0x10);
    EXPECT_EQ(static_cast<uint32_t>(Datum_Jahr_0(datum, unbeschreibbar, &exc)), kAbbruch);
    ASSERT_NE(exc, nullptr);
    EXPECT_EQ(Klasse(exc), "AbbruchFehler");
    EXPECT_EQ(Schwere(exc), -1);
    EXPECT_EQ(Objekt(exc), datum);
    // rfind with position 0 tests only the beginning of the message; what follows it is left open.
    EXPECT_EQ(Meldung(exc).rfind("access violation", 0), 0u) << Meldung(exc);
    VerdilObjekt_Vernichte(exc, nullptr);
    // Without pObj the exception names no object.
    EXPECT_EQ(static_cast<uint32_t>(VerdilObjekt_IstKoordRefSys(reinterpret_cast<uint8_t*>(0x10), &exc, 0)), kAbbruch);
    // The failing function above takes no object handle, so the frame has none to pass on to the
    // exception.
    EXPECT_EQ(Objekt(exc), nullptr);
    VerdilObjekt_Vernichte(exc, nullptr);
    VerdilObjekt_Vernichte(datum, nullptr);
}
#endif

// The frame's clauses that no kernel call reaches, through the test's own copy
// of the frame.
TEST(StdCRahmen, EveryOtherFailureBecomesAnAbbruchFehler)
{
    struct Fall {
        char const* was;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*wirf)();
        uint32_t code;
        char const* meldung;
    };
    // Foreign exceptions and the empty carrier end as kAbbruch with a text supplied for them. A
    // filled carrier and a kernel exception keep their own code and message, as 0xA0493003 with
    // "passt nicht" does.
    Fall const faelle[] = {
        {"bad_alloc", [] { throw std::bad_alloc(); }, kAbbruch, "Speicher erschöpft"},
        {"runtime_error", [] { throw std::runtime_error("kaputt"); }, kAbbruch, "Unbekannter Fehler: kaputt"},
        {"int", [] { throw 42; }, kAbbruch, "Unbekannter Fehler"},
        {"empty carrier", [] { throw AusnahmeBehaelter(); }, kAbbruch, "Ausnahmebehälter ohne Ausnahme"},
        {"carrier",
         [] { throw AusnahmeBehaelter(Text("TypUngueltig"), Text("passt nicht"), at_TypUnpassend, mt_fehler, nullptr); },
         0xA0493003u, "passt nicht"},
        {"exception", [] { throw FehlerLesen(Text("nicht lesbar"), at_LesenVerboten); }, 0xA0490009u, "nicht lesbar"},
    };
    for (Fall const& f : faelle) {
        void* exc = nullptr;
        // The thrown exception must not leave this call: it comes back as the return code and,
        // through exc, as an object the test has to free.
        int32_t const rc = StdC::Rahmen(&exc, nullptr, [&] { f.wirf(); });
        EXPECT_EQ(static_cast<uint32_t>(rc), f.code) << f.was;
        ASSERT_NE(exc, nullptr) << f.was;
        EXPECT_EQ(Meldung(exc), f.meldung) << f.was;
        VerdilObjekt_Vernichte(exc, nullptr);
    }
}

TEST(StdCRahmen, TheFaultExceptionCarriesTheTextAndTheStackTrace)
{
    // With neither a class name nor a fault given, the function fills in "AbbruchFehler" and a
    // placeholder message.
    Ausnahme* ohne = StdC::BaueAbbruchFehler(nullptr, nullptr, kAbbruch, mt_abbruch, nullptr);
    EXPECT_EQ(std::string(ohne->GibMeldungstext().c_str()), "<Meldung fehlt>");
    EXPECT_EQ(std::string(ohne->GibKlassenname().c_str()), "AbbruchFehler");
    // The exception built here belongs to the caller, who ends it with Vernichte.
    ohne->Vernichte();

    structured_exception fehler(0xC0000005u, nullptr, "access violation", false);
    Ausnahme* mit = StdC::BaueAbbruchFehler("AbbruchFehler", &fehler, kAbbruch, mt_abbruch, nullptr);
    EXPECT_EQ(std::string(mit->GibMeldungstext().c_str()), "access violation") << "no trace, no line break";
    EXPECT_EQ(mit->GibSchwere(), mt_abbruch);
    mit->Vernichte();
}

TEST(StdCRahmen, BooleansGoInByTheirLowByteAndComeOutAsOneByte)
{
    struct Fall {
        int32_t argument;
        uint8_t geordnet;
    };
    // Only the lowest eight bits count: 0x100 has the low byte 0 and means false although the
    // number is not zero, 0x101 has 1, and -1 has 0xFF, which means true and comes out as 1.
    for (Fall f : {Fall{1, 1}, Fall{0, 0}, Fall{0x100, 0}, Fall{0x101, 1}, Fall{-1, 1}}) {
        void* wert = nullptr;
        void* exc = nullptr;
        ASSERT_EQ(AnyType_Erzeuge_1(&wert, &exc, f.argument), 0);
        // The second byte is a guard: a function that wrote a whole int32_t as its answer would
        // overwrite it.
        uint8_t antwort[2] = {0xA5, 0xA5};
        ASSERT_EQ(AnyType_IstGeordnet(wert, antwort, &exc), 0);
        EXPECT_EQ(antwort[0], f.geordnet) << f.argument;
        EXPECT_EQ(antwort[1], 0xA5) << "exactly one byte";
        VerdilObjekt_Vernichte(wert, nullptr);
    }
    uint8_t ks[2] = {0xA5, 0xA5};
    void* exc = nullptr;
    ASSERT_EQ(VerdilObjekt_IstKoordRefSys(ks, &exc, 25832), 0);
    EXPECT_EQ(ks[0], 1);
    EXPECT_EQ(ks[1], 0xA5);
    ASSERT_EQ(VerdilObjekt_IstHoehensystem(ks, &exc, 25832), 0);
    // ks[0] was 1 from the question before, so 0 shows that this call wrote its own answer.
    EXPECT_EQ(ks[0], 0);
}

TEST(StdCRahmen, SixtyFourBitValuesCrossWhole)
{
    // The value is 0x89ABCDEF01234567. Its halves differ and its top bit is set, so a lost half,
    // swapped halves or a wrong sign extension would all show.
    uint64_t const gross = (uint64_t{0x89ABCDEF} << 32) | 0x01234567u;
    void* wert = nullptr;
    void* exc = nullptr;
    ASSERT_EQ(AnyType_Erzeuge_UINT64(&wert, &exc, gross), 0);
    uint64_t zurueck = 0;
    ASSERT_EQ(AnyType_Gib_UINT64(wert, &zurueck, &exc), 0);
    EXPECT_EQ(zurueck, gross);
    uint64_t nummer = 0;
    ASSERT_EQ(VerdilObjekt_GibIdentifizierer(wert, &nummer, &exc), 0);
    // The same handle, cast back to its C++ type, must give the same number as the C function.
    EXPECT_EQ(nummer, static_cast<VerdilObjekt*>(wert)->GibIdentifizierer());
    VerdilObjekt_Vernichte(wert, nullptr);
    // A failing call leaves the 64-bit result as it was.
    uint64_t bleibt = 77;
    // A null handle is reported as a failure with a code and an exception, and does not bring the
    // process down.
    EXPECT_EQ(static_cast<uint32_t>(VerdilObjekt_GibIdentifizierer(nullptr, &bleibt, &exc)), kAbbruch);
    EXPECT_EQ(bleibt, 77u);
    VerdilObjekt_Vernichte(exc, nullptr);
}

} // namespace
