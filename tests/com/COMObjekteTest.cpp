// Objects, exceptions and enumerators through COM against their C twins: the
// object methods on any handle, exception handles among them, the look-up by
// object number, reference counts, reading a failure's exception, and walking an
// enumerator whatever family handed it out.

#include "Ablauf.h"
#include "COMProbe.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using COMTest::Ablauf;
using COMTest::PruefeAblauf;

class COMObjekte : public COMTest::VerdilCOMTest {};

TEST_F(COMObjekte, TheObjectMethodsWorkOnAnyObject)
{
    std::string const kNull = "!A0490001 Das Handle bezeichnet kein lebendes Objekt der Bibliothek.";
    std::string const kNullC = "!A0490001 Ungültiges Handle: 0, erwartet wird ein Objekt der Klasse VerdilObjekt";
    Ablauf const ablaeufe[] = {
        {"class names and destruction",
         {{"AnyType_Erzeuge_int", {"1"}, "*"},
          {"VerdilObjekt_GibKlassenname", {"$0"}, "AnyType"},
          {"Datum_Erzeuge_0", {"2021", "3", "5"}, "*"},
          {"VerdilObjekt_GibKlassenname", {"$2"}, "Datum"},
          {"Koordinate_Erzeuge_0", {"1", "2"}, "*"},
          {"VerdilObjekt_GibKlassenname", {"$4"}, "Koordinate"},
          {"VerdilObjekt_GibDokumentation", {"$4"}, "*"},
          {"VerdilObjekt_Vernichte", {"$4"}, "ok"},
          {"Koordinate_X_0", {"$4"}, "!A0490001"},
          {"VerdilObjekt_Vernichte", {"$4"}, "!A0490001"},
          {"VerdilObjekt_SucheIdentifizierer", {"18446744073709551615"}, "0"}}},
        // Refused before the call, never a processor fault of a call through 0.
        {"the object methods given no object",
         {{"VerdilObjekt_GibKlassenname", {"0"}, kNull, kNullC},
          {"VerdilObjekt_GibDokumentation", {"0"}, kNull, kNullC},
          {"VerdilObjekt_Vernichte", {"0"}, kNull, kNullC},
          {"VerdilObjekt_GibIdentifizierer", {"0"}, kNull, kNullC},
          {"VerdilObjekt_Referenziere", {"0"}, kNull, kNullC},
          {"VerdilObjekt_Dereferenziere", {"0"}, kNull, kNullC}}},
        {"an enumerator over nothing's description",
         {{"VerdilObjekt_GibEnumerator", {"0"}, "*"},
          {"AnyEnumerator_GibObjekt_Text", {"$0"}, "leer"},
          {"Enumerator_GibObjekt_int", {"$0"}, "!A0493000"},
          {"Enumerator_Weiter", {"$0"}, "ok"},
          {"Enumerator_IstBeendet", {"$0"}, "1"},
          {"Enumerator_ZumAnfang", {"$0"}, "ok"},
          {"Enumerator_IstBeendet", {"$0"}, "0"}}},
        {"an enumerator over an object's description, read after it was made",
         {{"Datum_Erzeuge_0", {"2021", "3", "5"}, "*"},
          {"VerdilObjekt_GibEnumerator", {"$0"}, "*"},
          {"Enumerator_IstBeendet", {"$1"}, "0"},
          {"AnyEnumerator_GibObjekt_Text", {"$1"}, "*"}}},
        // The first reference enters the object in the identifier table, the
        // last takes it out again; the kernel destroys it with neither.
        {"reference counts",
         {{"AnyType_Erzeuge_int", {"1"}, "*"},
          {"VerdilObjekt_Dereferenziere", {"$0"}, "!A0490001 Referenzzaehler wird kleiner als Null"},
          {"VerdilObjekt_GibIdentifizierer", {"$0"}, "~"},
          {"VerdilObjekt_SucheIdentifizierer", {"=2"}, "0"},
          {"VerdilObjekt_Referenziere", {"$0"}, "ok"},
          {"VerdilObjekt_Referenziere", {"$0"}, "ok"},
          {"VerdilObjekt_SucheIdentifizierer", {"=2"}, "AnyType 1"},
          {"VerdilObjekt_Dereferenziere", {"$0"}, "ok"},
          {"VerdilObjekt_Dereferenziere", {"$0"}, "ok"},
          {"VerdilObjekt_SucheIdentifizierer", {"=2"}, "0"},
          {"AnyType_Gib_int", {"$0"}, "1"},
          {"VerdilObjekt_Dereferenziere", {"$0"}, "!A0490001"}}},
        {"reading dates through the enumerator base: a new copy each time",
         {{"Datum_Erzeuge_0", {"2007", "7", "7"}, "*"},
          {"AnyType_Erzeuge_Datum_1", {"$0", "1"}, "*"},
          {"AnyType_GibEnumerator", {"$1"}, "*"},
          {"Enumerator_GibObjekt_Datum", {"$2"}, "Datum 07.07.2007"},
          {"Enumerator_GibObjekt_Datum", {"$2"}, "Datum 07.07.2007"},
          {"VerdilObjekt_Vernichte", {"$4"}, "ok"},
          {"Datum_Tag_0", {"$3"}, "7"},
          {"Enumerator_GibObjekt_Koordinate", {"$2"}, "!A0493000"}}},
    };
    for (Ablauf const& ablauf : ablaeufe)
        PruefeAblauf(m_pCom, ablauf);
}

TEST_F(COMObjekte, ReferenceSystemCodesAsBothFacadesTellThem)
{
    struct Fall {
        char const* code;
        char const* krs;
        char const* hoehe;
    } const faelle[] = {{"0", "1", "1"},     {"1", "0", "1"},     {"4326", "1", "0"},  {"25832", "1", "0"},
                        {"31467", "1", "0"}, {"57545", "1", "0"}, {"57344", "0", "0"}, {"160", "0", "1"},
                        {"999", "0", "0"},   {"-1", "0", "0"}};
    for (Fall const& f : faelle)
        PruefeAblauf(m_pCom, {std::string("code ") + f.code,
                              {{"VerdilObjekt_IstKoordRefSys", {f.code}, f.krs},
                               {"VerdilObjekt_IstHoehensystem", {f.code}, f.hoehe}}});
}

TEST_F(COMObjekte, AFailuresExceptionIsReadAndFreedThroughTheObjectMethods)
{
    intptr_t datum = 4711;
    intptr_t exc = 12345;
    EXPECT_EQ(static_cast<uint32_t>(m_pCom->CDatum_Erzeuge_0(&datum, &exc, 2020, 13, 1)), 0xA0490101u);
    EXPECT_EQ(datum, 4711);
    ASSERT_NE(exc, 0);
    ASSERT_NE(exc, 12345);
    EXPECT_EQ(Code(exc), 0xA0490101u);
    EXPECT_EQ(Klasse(exc), "DatumUngueltig");
    EXPECT_EQ(Meldung(exc), "Ungültige Monatsangabe, erlaubt ist 1 bis 12.");
    int32_t schwere = 99;
    intptr_t inneres = 1;
    EXPECT_EQ(m_pCom->CAusnahme_GibSchwere(exc, &schwere, &inneres), S_OK);
    EXPECT_EQ(inneres, 0);
    intptr_t objekt = 1;
    EXPECT_EQ(m_pCom->CAusnahme_GibObjekt(exc, &objekt, &inneres), S_OK);
    EXPECT_EQ(objekt, 0);

    // The exception's number, through COM and through C alike; an exception
    // that holds a reference stands in the object table, where the look-up finds
    // it in its handle form.
    uint64_t nummer = 0;
    EXPECT_EQ(m_pCom->CVerdilObjekt_GibIdentifizierer(exc, &nummer, &inneres), S_OK);
    uint64_t cNummer = 0;
    void* cExc = nullptr;
    EXPECT_EQ(VerdilObjekt_GibIdentifizierer(reinterpret_cast<void*>(exc), &cNummer, &cExc), 0);
    EXPECT_EQ(cNummer, nummer);
    ASSERT_EQ(m_pCom->CVerdilObjekt_Referenziere(exc, &inneres), S_OK);
    intptr_t gefunden = 0;
    EXPECT_EQ(m_pCom->CVerdilObjekt_SucheIdentifizierer(&gefunden, &inneres, nummer), S_OK);
    EXPECT_EQ(gefunden, exc);
    void* cGefunden = nullptr;
    EXPECT_EQ(VerdilObjekt_SucheIdentifizierer(&cGefunden, &cExc, nummer), 0);
    EXPECT_EQ(reinterpret_cast<intptr_t>(cGefunden), gefunden);
    EXPECT_EQ(Code(gefunden), 0xA0490101u);
    EXPECT_EQ(m_pCom->CVerdilObjekt_Dereferenziere(exc, &inneres), S_OK);

    // A method clears pExc before anything else, without freeing what it held.
    intptr_t leer = exc;
    int32_t jahr = 0;
    intptr_t d = 0;
    ASSERT_EQ(m_pCom->CDatum_Heute(&d, &inneres), S_OK);
    EXPECT_EQ(m_pCom->CDatum_Jahr_0(d, &jahr, &leer), S_OK);
    EXPECT_EQ(leer, 0);
    EXPECT_EQ(Code(exc), 0xA0490101u);
    Vernichte(exc);
    // A null pExc is tolerated: the exception is then freed.
    EXPECT_EQ(static_cast<uint32_t>(m_pCom->CDatum_Monat_1(d, nullptr, 13)), 0xA0490101u);
    Vernichte(d);
}

#ifndef __SANITIZE_THREAD__
// An out parameter that cannot be written faults inside the method: the
// translator's exception becomes an AbbruchFehler with the method's object and
// the fault's text alone, where the C twin adds the stack trace.
TEST_F(COMObjekte, AProcessorFaultBecomesAnAbbruchFehlerWithTheObject)
{
    intptr_t datum = 0;
    intptr_t exc = 0;
    ASSERT_EQ(m_pCom->CDatum_Heute(&datum, &exc), S_OK);
    auto* unbeschreibbar = reinterpret_cast<int32_t*>(0x10);
    EXPECT_EQ(static_cast<uint32_t>(m_pCom->CDatum_Jahr_0(datum, unbeschreibbar, &exc)), 0xA0490001u);
    ASSERT_NE(exc, 0);
    EXPECT_EQ(Klasse(exc), "AbbruchFehler");
    int32_t schwere = 0;
    intptr_t objekt = 0;
    intptr_t inneres = 0;
    EXPECT_EQ(m_pCom->CAusnahme_GibSchwere(exc, &schwere, &inneres), S_OK);
    EXPECT_EQ(schwere, -1);
    EXPECT_EQ(m_pCom->CAusnahme_GibObjekt(exc, &objekt, &inneres), S_OK);
    EXPECT_EQ(objekt, datum);
    std::string const meldung = Meldung(exc);
    EXPECT_EQ(meldung.rfind("access violation", 0), 0u) << meldung;
    EXPECT_EQ(meldung.find('\n'), std::string::npos) << meldung;
    Vernichte(exc);

    void* cExc = nullptr;
    EXPECT_EQ(static_cast<uint32_t>(Datum_Jahr_0(reinterpret_cast<void*>(datum), unbeschreibbar, &cExc)),
              0xA0490001u);
    CText* cMeldung = nullptr;
    void* inneresC = nullptr;
    ASSERT_EQ(Ausnahme_GibMeldungstext(cExc, &cMeldung, &inneresC), 0);
    EXPECT_EQ(COMTest::AlsString(cMeldung).substr(0, meldung.size()), meldung);
    VerdilCBefreieText(&cMeldung);
    VerdilObjekt_Vernichte(cExc, nullptr);

    // Without pObj the exception names no object.
    EXPECT_EQ(static_cast<uint32_t>(m_pCom->CVerdilObjekt_IstKoordRefSys(unbeschreibbar, &exc, 0)), 0xA0490001u);
    EXPECT_EQ(m_pCom->CAusnahme_GibObjekt(exc, &objekt, &inneres), S_OK);
    EXPECT_EQ(objekt, 0);
    Vernichte(exc);
    Vernichte(datum);
}
#endif

} // namespace
