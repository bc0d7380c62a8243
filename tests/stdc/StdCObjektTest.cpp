// The object, exception and enumerator functions: names and numbers of any
// handle (exceptions included), destruction, reference counts and the look-up by
// number, and walking enumerators of every kind with the typed readers.

#include "Ausgabe.h"
#include "Enumerator.h"
#include "Fehlercodes.h"
#include "Textpuffer.h"
#include "Version.h"
#include "VersionEnumerator.h"
#include "VerdilStdC.h"
#include "support/Halter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Verdil;

namespace {

std::string Lies(int32_t (*f)(void*, CText**, void**), void* h)
{
    CText* t = nullptr;
    void* exc = nullptr;
    EXPECT_EQ(f(h, &t, &exc), 0);
    std::string s = t ? t->zeichen : "";
    VerdilCBefreieText(&t);
    return s;
}

void* Ausnahme()
{
    void* d = nullptr;
    void* exc = nullptr;
    EXPECT_NE(Datum_Erzeuge_0(&d, &exc, 1, 1, 40), 0);
    return exc;
}

TEST(StdCObjekt, AnExceptionHandleServesTheObjectFunctionsAsWell)
{
    void* exc = Ausnahme();
    EXPECT_EQ(Lies(VerdilObjekt_GibKlassenname, exc), "DatumUngueltig");
    EXPECT_EQ(Lies(VerdilObjekt_GibDokumentation, exc), "");
    void* inneres = nullptr;
    uint64_t nummer = 0;
    ASSERT_EQ(VerdilObjekt_GibIdentifizierer(exc, &nummer, &inneres), 0);
    EXPECT_NE(nummer, 0u);
    // Its description lines through an enumerator.
    void* zeilen = nullptr;
    ASSERT_EQ(VerdilObjekt_GibEnumerator(&zeilen, &inneres, exc), 0);
    uint8_t ende = 1;
    ASSERT_EQ(Enumerator_IstBeendet(zeilen, &ende, &inneres), 0);
    EXPECT_EQ(ende, 0);
    VerdilObjekt_Vernichte(zeilen, nullptr);
    // An exception is no date.
    int32_t jahr = 5;
    EXPECT_EQ(static_cast<uint32_t>(Datum_Jahr_0(exc, &jahr, &inneres)), kAbbruch);
    EXPECT_EQ(jahr, 5);
    VerdilObjekt_Vernichte(inneres, nullptr);
    ASSERT_EQ(VerdilObjekt_Vernichte(exc, &inneres), 0);
    // Destroyed twice: the second call finds no live object and says so.
    EXPECT_EQ(static_cast<uint32_t>(VerdilObjekt_Vernichte(exc, &inneres)), kAbbruch);
    ASSERT_NE(inneres, nullptr);
    EXPECT_NE(Lies(Ausnahme_GibMeldungstext, inneres).find("kein lebendes Objekt"), std::string::npos);
    VerdilObjekt_Vernichte(inneres, nullptr);
}

TEST(StdCObjekt, TheEnumeratorOfNoObjectHasTheSingleLineLeer)
{
    void* zeilen = nullptr;
    void* exc = nullptr;
    ASSERT_EQ(VerdilObjekt_GibEnumerator(&zeilen, &exc, nullptr), 0);
    CText* t = nullptr;
    ASSERT_EQ(AnyEnumerator_GibObjekt_Text(zeilen, &t, &exc), 0);
    EXPECT_STREQ(t->zeichen, "leer");
    VerdilCBefreieText(&t);
    VerdilObjekt_Vernichte(zeilen, nullptr);
}

TEST(StdCObjekt, AReferencedObjectIsFoundByItsNumberInItsHandleForm)
{
    void* exc = nullptr;
    void* gesucht = reinterpret_cast<void*>(0x1);
    ASSERT_EQ(VerdilObjekt_SucheIdentifizierer(&gesucht, &exc, 0xFFFFFFF0ull), 0);
    EXPECT_EQ(gesucht, nullptr) << "no object has that number";

    // A referenced exception comes back as the exception, which the exception
    // functions take.
    void* ausnahme = Ausnahme();
    uint64_t nummer = 0;
    ASSERT_EQ(VerdilObjekt_GibIdentifizierer(ausnahme, &nummer, &exc), 0);
    ASSERT_EQ(VerdilObjekt_SucheIdentifizierer(&gesucht, &exc, nummer), 0);
    EXPECT_EQ(gesucht, nullptr) << "not referenced, not in the table";
    ASSERT_EQ(VerdilObjekt_Referenziere(ausnahme, &exc), 0);
    ASSERT_EQ(VerdilObjekt_SucheIdentifizierer(&gesucht, &exc, nummer), 0);
    EXPECT_EQ(gesucht, ausnahme);
    int32_t code = 0;
    ASSERT_EQ(Ausnahme_GibCode(gesucht, &code, &exc), 0);
    EXPECT_EQ(static_cast<uint32_t>(code), 0xA0490101u);
    ASSERT_EQ(VerdilObjekt_Dereferenziere(ausnahme, &exc), 0);
    EXPECT_EQ(static_cast<uint32_t>(VerdilObjekt_Dereferenziere(ausnahme, &exc)), kAbbruch);
    EXPECT_EQ(Lies(Ausnahme_GibMeldungstext, exc), "Referenzzaehler wird kleiner als Null");
    VerdilObjekt_Vernichte(exc, nullptr);
    VerdilObjekt_Vernichte(ausnahme, nullptr);
}

TEST(StdCObjekt, AnExceptionWritesItsReportAndNamesNoObject)
{
    void* ausnahme = Ausnahme();
    void* exc = nullptr;
    void* objekt = reinterpret_cast<void*>(0x1);
    ASSERT_EQ(Ausnahme_GibObjekt(ausnahme, &objekt, &exc), 0);
    EXPECT_EQ(objekt, nullptr);
    int32_t schwere = 99;
    ASSERT_EQ(Ausnahme_GibSchwere(ausnahme, &schwere, &exc), 0);
    EXPECT_EQ(schwere, 0);
    VerdilTest::Halter<Textpuffer> puffer(Textpuffer::Erzeuge(Text("")));
    Ausgabe* aus = puffer->GibAusgabe();
    ASSERT_EQ(Ausnahme_SchreibeReport(ausnahme, &exc, static_cast<VerdilObjekt*>(aus)), 0);
    aus->Vernichte();
    std::string const report = puffer->GibPuffer().c_str();
    EXPECT_NE(report.find("ServiceExceptionReport"), std::string::npos);
    EXPECT_NE(report.find("Verdil:"), std::string::npos);
    VerdilObjekt_Vernichte(ausnahme, nullptr);
}

// The readers take the enumerator as it is: the wrong type is the kernel's
// TypUngueltig, and the navigation is the same for every family.
TEST(StdCObjekt, EnumeratorsAreWalkedAndReadInTheirOwnType)
{
    void* exc = nullptr;
    void* liste = nullptr;
    ASSERT_EQ(AnyType_Erzeuge_double_1(&liste, &exc, 1.5, 1), 0);
    ASSERT_EQ(AnyType_FuegeHinzu_double(liste, &exc, 2.5), 0);
    void* e = nullptr;
    ASSERT_EQ(AnyType_GibEnumerator(liste, &e, &exc), 0);
    int32_t falsch = 42;
    EXPECT_EQ(static_cast<uint32_t>(Enumerator_GibObjekt_int(e, &falsch, &exc)), 0xA0493000u);
    EXPECT_EQ(falsch, 42);
    VerdilObjekt_Vernichte(exc, nullptr);
    std::vector<double> gelesen;
    uint8_t ende = 0;
    while (Enumerator_IstBeendet(e, &ende, &exc) == 0 && !ende) {
        double w = 0;
        ASSERT_EQ(Enumerator_GibObjekt_double(e, &w, &exc), 0);
        gelesen.push_back(w);
        ASSERT_EQ(Enumerator_Weiter(e, &exc), 0);
    }
    EXPECT_EQ(gelesen, (std::vector<double>{1.5, 2.5}));
    double hinter = 7;
    EXPECT_EQ(static_cast<uint32_t>(AnyEnumerator_GibObjekt_double(e, &hinter, &exc)), 0xA0493002u);
    EXPECT_EQ(hinter, 7);
    VerdilObjekt_Vernichte(exc, nullptr);
    ASSERT_EQ(AnyEnumerator_ZumAnfang(e, &exc), 0);
    ASSERT_EQ(AnyEnumerator_GibObjekt_double(e, &hinter, &exc), 0);
    EXPECT_EQ(hinter, 1.5);
    VerdilObjekt_Vernichte(e, nullptr);
    VerdilObjekt_Vernichte(liste, nullptr);
}

TEST(StdCObjekt, DatesFromAnEnumeratorAreNewCopiesOnEveryCall)
{
    void* exc = nullptr;
    void* wert = nullptr;
    void* datum = nullptr;
    ASSERT_EQ(Datum_Erzeuge_0(&datum, &exc, 2000, 1, 1), 0);
    ASSERT_EQ(AnyType_Erzeuge_Datum_1(&wert, &exc, datum, 1), 0);
    void* e = nullptr;
    ASSERT_EQ(AnyType_GibEnumerator(wert, &e, &exc), 0);
    void* d1 = nullptr;
    void* d2 = nullptr;
    ASSERT_EQ(Enumerator_GibObjekt_Datum(e, &d1, &exc), 0);
    ASSERT_EQ(Enumerator_GibObjekt_Datum(e, &d2, &exc), 0);
    EXPECT_NE(d1, d2);
    uint8_t gleich = 0;
    ASSERT_EQ(Datum_IstGleich(d1, &gleich, &exc, d2), 0);
    EXPECT_EQ(gleich, 1);
    VerdilObjekt_Vernichte(d1, nullptr);
    ASSERT_EQ(Datum_IstGleich(d2, &gleich, &exc, datum), 0);
    EXPECT_EQ(gleich, 1);
    // A value enumerator delivers no versions.
    void* v = reinterpret_cast<void*>(0x3);
    EXPECT_EQ(static_cast<uint32_t>(Enumerator_GibObjekt_Version(e, &v, &exc)), 0xA0493000u);
    EXPECT_EQ(v, reinterpret_cast<void*>(0x3));
    VerdilObjekt_Vernichte(exc, nullptr);
    for (void* h : {d2, e, wert, datum})
        VerdilObjekt_Vernichte(h, nullptr);
}

TEST(StdCObjekt, EveryVersionAnEnumeratorHandsOutIsNewAndTheCallersToFree)
{
    Enumerator* versionen = Version::GibEnumerator(nullptr);
    void* e = static_cast<VerdilObjekt*>(versionen);
    void* exc = nullptr;
    void* v1 = nullptr;
    void* v2 = nullptr;
    ASSERT_EQ(Enumerator_GibObjekt_Version(e, &v1, &exc), 0);
    ASSERT_EQ(Enumerator_GibObjekt_Version(e, &v2, &exc), 0);
    EXPECT_NE(v1, v2);
    EXPECT_EQ(Lies(VerdilObjekt_GibKlassenname, v1), "Version");
    EXPECT_EQ(VerdilObjekt_Vernichte(v1, &exc), 0);
    EXPECT_FALSE(VerdilObjekt::IstLebend(v1));
    EXPECT_EQ(VerdilObjekt_Vernichte(v2, &exc), 0);
    versionen->Vernichte();
}

} // namespace
