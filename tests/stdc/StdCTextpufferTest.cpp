// The caller's text buffers: their layout, reuse or replacement by capacity when a
// text comes out, and how a text argument is read (up to its zero byte, never
// beyond its capacity, never from a buffer the interface did not make).

#include "Fehlercodes.h"
#include "VerdilStdC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

struct TextErgebnis {
    CText* puffer = nullptr;
    ~TextErgebnis() { VerdilCBefreieText(&puffer); }
};

// A text value made through the interface, read back through it.
void* TextWert(char const* zeichen)
{
    CText* ein = VerdilCErzeugeText(static_cast<uint32_t>(std::strlen(zeichen)));
    std::strcpy(ein->zeichen, zeichen);
    void* wert = nullptr;
    void* exc = nullptr;
    EXPECT_EQ(AnyType_Erzeuge_Text(&wert, &exc, ein), 0);
    VerdilCBefreieText(&ein);
    return wert;
}

std::string Puffermeldung(void* exc)
{
    TextErgebnis text;
    void* inneres = nullptr;
    Ausnahme_GibMeldungstext(exc, &text.puffer, &inneres);
    return text.puffer ? text.puffer->zeichen : "";
}

TEST(StdCText, NewBuffersAreZeroFilledWithTheirCapacity)
{
    for (uint32_t kapazitaet : {0u, 3u, 10u}) {
        CText* t = VerdilCErzeugeText(kapazitaet);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->nKapazitaet, kapazitaet);
        EXPECT_EQ(t->nLaenge, 0u);
        for (uint32_t i = 0; i < std::max(kapazitaet + 1, 4u); ++i)
            EXPECT_EQ(t->zeichen[i], 0) << kapazitaet << " " << i;
        EXPECT_EQ(static_cast<void*>(t->zeichen), static_cast<void*>(reinterpret_cast<unsigned char*>(t) + 8));
        EXPECT_EQ(VerdilCBefreieText(&t), &t);
        EXPECT_EQ(t, nullptr);
    }
    CText* leer = nullptr;
    EXPECT_EQ(VerdilCBefreieText(&leer), &leer);
    EXPECT_EQ(VerdilCBefreieText(nullptr), nullptr);
}

// A capacity whose block a 32-bit size no longer counts is refused as memory
// running out is, before anything is allocated or touched.
TEST(StdCText, ACapacityPastTheLargestBlockIsRefused)
{
    for (uint32_t kapazitaet : {UINT32_MAX, UINT32_MAX - 8u})
        EXPECT_EQ(VerdilCErzeugeText(kapazitaet), nullptr) << kapazitaet;
}

// A text result of five characters into buffers of several capacities.
TEST(StdCText, AResultReusesABufferThatHoldsItAndReplacesOneThatDoesNot)
{
    struct Fall {
        int kapazitaet; // -1: the variable holds no buffer
        bool wiederverwendet;
    };
    Fall const faelle[] = {{-1, false}, {4, false}, {5, true}, {40, true}};
    void* wert = TextWert("Hallo");
    for (Fall const& f : faelle) {
        CText* puffer = f.kapazitaet < 0 ? nullptr : VerdilCErzeugeText(static_cast<uint32_t>(f.kapazitaet));
        if (puffer != nullptr)
            std::memset(puffer->zeichen, 'x', static_cast<std::size_t>(f.kapazitaet));
        CText* const vorher = puffer;
        void* exc = nullptr;
        ASSERT_EQ(AnyType_Gib_Text(wert, &puffer, &exc), 0);
        ASSERT_NE(puffer, nullptr);
        EXPECT_EQ(puffer == vorher, f.wiederverwendet) << f.kapazitaet;
        EXPECT_EQ(puffer->nLaenge, 5u);
        EXPECT_EQ(puffer->nKapazitaet, f.wiederverwendet ? static_cast<uint32_t>(f.kapazitaet) : 5u);
        EXPECT_STREQ(puffer->zeichen, "Hallo");
        EXPECT_EQ(puffer->zeichen[5], 0);
        if (f.kapazitaet == 40) {
            EXPECT_EQ(puffer->zeichen[6], 'x') << "what stands after the text stays";
        }
        VerdilCBefreieText(&puffer);
    }
    VerdilObjekt_Vernichte(wert, nullptr);
}

TEST(StdCText, AnEmptyResultGivesLengthZero)
{
    void* wert = TextWert("");
    CText* puffer = nullptr;
    void* exc = nullptr;
    ASSERT_EQ(AnyType_Gib_Text(wert, &puffer, &exc), 0);
    EXPECT_EQ(puffer->nKapazitaet, 0u);
    EXPECT_EQ(puffer->nLaenge, 0u);
    CText* alt = VerdilCErzeugeText(8);
    alt->zeichen[0] = 'q';
    CText* const vorher = alt;
    ASSERT_EQ(AnyType_Gib_Text(wert, &alt, &exc), 0);
    EXPECT_EQ(alt, vorher);
    EXPECT_EQ(alt->nLaenge, 0u);
    EXPECT_EQ(alt->zeichen[0], 0);
    VerdilCBefreieText(&puffer);
    VerdilCBefreieText(&alt);
    VerdilObjekt_Vernichte(wert, nullptr);
}

// Argument texts end at their first zero byte, whatever their length field says,
// and never run past their capacity.
TEST(StdCText, AnArgumentIsReadToItsZeroByteWithinItsCapacity)
{
    struct Fall {
        char const* inhalt;
        uint32_t kapazitaet;
        uint32_t laengenfeld;
        char const* gelesen;
    };
    Fall const faelle[] = {
        {"ab", 10, 10, "ab"},
        {"abc", 3, 0, "abc"},
        {"abcdef", 6, 2, "abcdef"},
    };
    for (Fall const& f : faelle) {
        CText* ein = VerdilCErzeugeText(f.kapazitaet);
        std::memcpy(ein->zeichen, f.inhalt, std::strlen(f.inhalt));
        ein->nLaenge = f.laengenfeld;
        void* wert = nullptr;
        void* exc = nullptr;
        ASSERT_EQ(AnyType_Erzeuge_Text(&wert, &exc, ein), 0);
        TextErgebnis aus;
        ASSERT_EQ(AnyType_Gib_Text(wert, &aus.puffer, &exc), 0);
        EXPECT_STREQ(aus.puffer->zeichen, f.gelesen);
        VerdilObjekt_Vernichte(wert, nullptr);
        VerdilCBefreieText(&ein);
    }
    // A capacity field raised past the buffer's memory is not believed.
    CText* gross = VerdilCErzeugeText(4);
    std::memcpy(gross->zeichen, "wxyz", 5);
    gross->zeichen[4] = 'q';
    gross->nKapazitaet = 1u << 30;
    void* wert = nullptr;
    void* exc = nullptr;
    ASSERT_EQ(AnyType_Erzeuge_Text(&wert, &exc, gross), 0);
    TextErgebnis aus;
    ASSERT_EQ(AnyType_Gib_Text(wert, &aus.puffer, &exc), 0);
    EXPECT_STREQ(aus.puffer->zeichen, "wxyz");
    VerdilObjekt_Vernichte(wert, nullptr);
    gross->nKapazitaet = 4;
    VerdilCBefreieText(&gross);
}

// Null, freed and foreign text buffers, as argument and as result variable.
TEST(StdCText, ABufferTheInterfaceDidNotMakeIsRefused)
{
    CText fremd{4, 1, {'a', 0, 0, 0}};
    CText* freigegeben = VerdilCErzeugeText(4);
    CText* alt = freigegeben;
    VerdilCBefreieText(&freigegeben);
    for (CText* ein : {static_cast<CText*>(nullptr), &fremd, alt}) {
        void* wert = reinterpret_cast<void*>(0x1234);
        void* exc = nullptr;
        EXPECT_EQ(static_cast<uint32_t>(AnyType_Erzeuge_Text(&wert, &exc, ein)), kAbbruch);
        EXPECT_EQ(wert, reinterpret_cast<void*>(0x1234));
        ASSERT_NE(exc, nullptr);
        EXPECT_NE(Puffermeldung(exc).find("Textpuffer"), std::string::npos) << Puffermeldung(exc);
        VerdilObjekt_Vernichte(exc, nullptr);
    }
    void* wert = TextWert("abc");
    for (CText* aus : {&fremd, alt}) {
        CText* variable = aus;
        void* exc = nullptr;
        EXPECT_EQ(static_cast<uint32_t>(AnyType_Gib_Text(wert, &variable, &exc)), kAbbruch);
        EXPECT_EQ(variable, aus) << "the variable is left as it was";
        VerdilObjekt_Vernichte(exc, nullptr);
    }
    void* exc = nullptr;
    EXPECT_EQ(static_cast<uint32_t>(AnyType_Gib_Text(wert, nullptr, &exc)), kAbbruch);
    VerdilObjekt_Vernichte(exc, nullptr);
    VerdilObjekt_Vernichte(wert, nullptr);
    // Freeing a foreign or freed buffer frees nothing and forgets it.
    CText* variable = &fremd;
    EXPECT_EQ(VerdilCBefreieText(&variable), &variable);
    EXPECT_EQ(variable, nullptr);
    EXPECT_EQ(fremd.zeichen[0], 'a');
}

} // namespace
