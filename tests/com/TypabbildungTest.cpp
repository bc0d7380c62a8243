// The type mapping of every method: booleans, texts as BSTRs (read by their
// count) and handles checked against the live objects and their class.

#include "Typabbildung.h"

#include <Ausnahmen.h>
#include <Binaerdaten.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

namespace {

using namespace Verdil;
using namespace Verdil::COM;

TEST(Typabbildung, OnlyOneIsTrueAndTrueComesBackAsOne)
{
    struct Fall {
        int32_t ein;
        bool wert;
    } const faelle[] = {{1, true}, {0, false}, {-1, false}, {2, false}, {0x101, false}};
    for (Fall const& f : faelle)
        EXPECT_EQ(AlsBool(f.ein), f.wert) << f.ein;
    EXPECT_EQ(AlsI4(true), 1);
    EXPECT_EQ(AlsI4(false), 0);
}

TEST(Typabbildung, BstrBecomesLatin1TextUpToItsFirstZero)
{
    struct Fall {
        std::u16string einheiten;
        bool null;
        std::string text;
    } const faelle[] = {
        {u"", true, ""},
        {u"", false, ""},
        {std::u16string(u"ab\0cd", 5), false, "ab"},
        {u"Stra\u00DFe", false,
         "Stra\xDF"
         "e"},
        {u"\u00FF\u0001", false, "\xFF\x01"},
        // A character beyond Latin-1 empties the whole text.
        {u"\u20AC", false, ""},
        {u"Preis 5\u20AC", false, ""},
        {u"\U0001F600", false, ""},
    };
    for (Fall const& f : faelle) {
        BSTR b = f.null ? nullptr
                        : SysAllocStringLen(f.einheiten.data(), static_cast<uint32_t>(f.einheiten.size()));
        Text text = BSTRAlsText(b);
        EXPECT_EQ(std::string(text.c_str(), text.size()), f.text);
        // The BSTR stays the caller's, as it was.
        if (b != nullptr) {
            EXPECT_EQ(std::u16string(b, SysStringLen(b)), f.einheiten);
        }
        SysFreeString(b);
    }
}

// A BSTR is read by its count: units behind it are not the text's, and a BSTR
// whose block ends right after its last unit, without a zero unit, is read to
// that unit and no further (here the next page is not readable at all).
TEST(Typabbildung, BstrIsReadByItsCountNotBeyond)
{
    BSTR b = SysAllocString(u"abc");
    uint32_t const zwei = 2;
    std::memcpy(reinterpret_cast<char*>(b) - sizeof zwei, &zwei, sizeof zwei);
    Text text = BSTRAlsText(b);
    EXPECT_EQ(std::string(text.c_str(), text.size()), "ab");
    SysFreeString(b);

    long const seite = ::sysconf(_SC_PAGESIZE);
    void* bereich = ::mmap(nullptr, 2 * seite, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(bereich, MAP_FAILED);
    ASSERT_EQ(::mprotect(static_cast<char*>(bereich) + seite, seite, PROT_NONE), 0);
    std::u16string const einheiten = u"Stra\u00DFe";
    auto* ende = static_cast<char*>(bereich) + seite;
    auto* zeichen = reinterpret_cast<char16_t*>(ende - einheiten.size() * sizeof(char16_t));
    std::memcpy(zeichen, einheiten.data(), einheiten.size() * sizeof(char16_t));
    uint32_t const anzahl = static_cast<uint32_t>(einheiten.size());
    std::memcpy(reinterpret_cast<char*>(zeichen) - sizeof anzahl, &anzahl, sizeof anzahl);
    Text const ohneNull = BSTRAlsText(zeichen);
    EXPECT_EQ(std::string(ohneNull.c_str(), ohneNull.size()), "Stra\xDF"
                                                                "e");
    ::munmap(bereich, 2 * seite);
}

TEST(Typabbildung, TextBecomesBstrOfAsManyUnits)
{
    struct Fall {
        std::string text;
        std::u16string einheiten;
    } const faelle[] = {
        {"", u""},
        {"Hallo", u"Hallo"},
        {"Stra\xDF"
         "e",
         u"Stra\u00DFe"},
        // Bytes map to the units of the same value: the Windows-1252 euro byte too.
        {"\x80\xFF", u"\u0080\u00FF"},
        // What follows a zero byte comes back as zero units.
        {std::string("ab\0cd", 5), std::u16string(5, u'\0').replace(0, 2, u"ab")},
    };
    for (Fall const& f : faelle) {
        // The string object itself: a text's constructors stop at a zero.
        Text text;
        *text = f.text;
        ASSERT_EQ(text.size(), f.text.size());
        BSTR b = TextAlsBSTR(text);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(SysStringLen(b), f.einheiten.size());
        EXPECT_EQ(std::u16string(b, SysStringLen(b)), f.einheiten);
        EXPECT_EQ(b[SysStringLen(b)], 0);
        SysFreeString(b);
    }
    // Every byte goes there and back.
    std::string alle;
    for (int i = 1; i < 256; ++i)
        alle += static_cast<char>(i);
    BSTR b = nullptr;
    TextAlsBSTR(Text(alle), &b);
    Text zurueck = BSTRAlsText(b);
    EXPECT_EQ(std::string(zurueck.c_str(), zurueck.size()), alle);
    SysFreeString(b);
}

TEST(Typabbildung, HandlesAreCheckedAgainstTheLiveObjectsAndTheirClass)
{
    Binaerdaten* daten = Binaerdaten::Erzeuge();
    Ausnahme* ausnahme =
        Ausnahme::Erzeuge(Text("TypUngueltig"), Text("falsch"), at_TypUnpassend, mt_fehler, nullptr);
    intptr_t datenHandle = AlsHandle(daten);
    intptr_t ausnahmeHandle = AlsHandle(ausnahme);
    // An exception's handle is its Ausnahme, not its object part.
    EXPECT_EQ(ausnahmeHandle, reinterpret_cast<intptr_t>(ausnahme));
    EXPECT_NE(ausnahmeHandle, AlsHandle(static_cast<VerdilObjekt*>(ausnahme)));

    EXPECT_EQ(SucheObjekt(datenHandle), daten);
    EXPECT_EQ(SucheObjekt(ausnahmeHandle), static_cast<VerdilObjekt*>(ausnahme));
    EXPECT_EQ(SucheObjekt(AlsHandle(static_cast<VerdilObjekt*>(ausnahme))),
              static_cast<VerdilObjekt*>(ausnahme));
    EXPECT_EQ(GibObjekt<Binaerdaten const>(datenHandle), daten);
    EXPECT_EQ(GibObjekt<Ausnahme>(ausnahmeHandle), ausnahme);
    EXPECT_EQ(GibObjekt<TypUngueltig const>(ausnahmeHandle), ausnahme);
    EXPECT_EQ(GibObjekt<VerdilObjekt>(ausnahmeHandle), static_cast<VerdilObjekt*>(ausnahme));

    auto code = [](auto&& aufruf, VerdilObjekt const*& objekt) {
        try {
            aufruf();
        } catch (Ausnahme const& a) {
            objekt = a.GibObjekt();
            return static_cast<uint32_t>(a.GibCode());
        }
        return 0u;
    };
    // Another class gives the C interface's code for it, naming the object.
    VerdilObjekt const* objekt = nullptr;
    EXPECT_EQ(code([&] { GibObjekt<Ausnahme>(datenHandle); }, objekt), 0xA0490001u);
    EXPECT_EQ(objekt, daten);
    EXPECT_EQ(code([&] { GibObjekt<Binaerdaten>(ausnahmeHandle); }, objekt), 0xA0490001u);
    EXPECT_EQ(objekt, static_cast<VerdilObjekt*>(ausnahme));
    EXPECT_EQ(code([&] { GibObjekt<AbbruchFehler>(ausnahmeHandle); }, objekt), 0xA0490001u);
    // The class test remembers the last class that passed; another still fails.
    EXPECT_EQ(GibObjekt<Binaerdaten const>(datenHandle), daten);
    EXPECT_EQ(code([&] { GibObjekt<Binaerdaten const>(ausnahmeHandle); }, objekt), 0xA0490001u);
    EXPECT_EQ(GibObjektOderNull<Binaerdaten>(0), nullptr);
    EXPECT_EQ(GibObjektOderNull<Binaerdaten>(datenHandle), daten);

    int aufDemStapel = 0;
    daten->Vernichte();
    for (intptr_t ungueltig :
         {intptr_t{0}, datenHandle, reinterpret_cast<intptr_t>(&aufDemStapel), intptr_t{-8}}) {
        EXPECT_EQ(SucheObjekt(ungueltig), nullptr);
        EXPECT_EQ(code([&] { GibObjekt<Binaerdaten>(ungueltig); }, objekt), 0xA0490001u);
        EXPECT_EQ(objekt, nullptr);
    }
    ausnahme->Vernichte();
    EXPECT_EQ(SucheObjekt(ausnahmeHandle), nullptr);
}

} // namespace
