// GUIDs in COM's text form, read in either case, with or without braces.

#include "platform/com/Guid.h"

#include <gtest/gtest.h>

namespace {

// Converts one GUID to text and back, through the narrow functions and through the wide COM ones.
// The two readers differ: TextAlsGuid takes a GUID without braces, CLSIDFromString refuses it.
constexpr GUID kKlasse = {0xA55AC589, 0x2648, 0x492D, {0xB4, 0xE2, 0x9B, 0x52, 0xD4, 0x9E, 0x49, 0xD6}};

TEST(Guid, TextFormIsBracedUpperCaseAndReadsBackInEitherCase)
{
    EXPECT_EQ(Verdil::Plattform::GuidAlsText(kKlasse), "{A55AC589-2648-492D-B4E2-9B52D49E49D6}");
    for (char const* text :
         {"{A55AC589-2648-492D-B4E2-9B52D49E49D6}", "{a55ac589-2648-492d-b4e2-9b52d49e49d6}",
          "{A55AC589-2648-492d-B4E2-9B52D49E49D6}", "a55ac589-2648-492d-b4e2-9b52d49e49d6"}) {
        // Begins as GUID_NULL, so a reader that reports success without writing is caught.
        GUID gelesen = GUID_NULL;
        EXPECT_TRUE(Verdil::Plattform::TextAlsGuid(text, gelesen)) << text;
        EXPECT_EQ(gelesen, kKlasse) << text;
    }
}

TEST(Guid, AnythingElseIsNoGuidAndLeavesTheTargetAlone)
{
    // Several entries miss by one detail: a digit or brace too few, a plus for a hyphen, a G among
    // the digits. In the one ending in "-}" a hyphen has moved, so its length is still right.
    for (char const* text :
         {"", "{}", "{A55AC589-2648-492D-B4E2-9B52D49E49D}", "{A55AC589-2648-492D-B4E2-9B52D49E49D6",
          "A55AC589-2648-492D-B4E2-9B52D49E49D6}", "{A55AC589+2648-492D-B4E2-9B52D49E49D6}",
          "{G55AC589-2648-492D-B4E2-9B52D49E49D6}", "{A55AC5892648-492D-B4E2-9B52D49E49D6-}",
          "VerdilCOM.VerdilCOM.1"}) {
        GUID gelesen = kKlasse;
        EXPECT_FALSE(Verdil::Plattform::TextAlsGuid(text, gelesen)) << text;
        EXPECT_EQ(gelesen, kKlasse) << text;
    }
}

TEST(Guid, WideFormsWantBracesAndRoom)
{
    // 32 digits, 4 hyphens and 2 braces make 38 characters; the terminator is the 39th and is
    // counted in the result.
    OLECHAR puffer[39];
    EXPECT_EQ(StringFromGUID2(kKlasse, puffer, 39), 39);
    EXPECT_EQ(std::u16string(puffer), u"{A55AC589-2648-492D-B4E2-9B52D49E49D6}");
    EXPECT_EQ(StringFromGUID2(kKlasse, puffer, 38), 0);
    CLSID gelesen = GUID_NULL;
    // Reads the text of the first call, which the refused one must have left whole.
    EXPECT_EQ(CLSIDFromString(puffer, &gelesen), S_OK);
    EXPECT_EQ(gelesen, kKlasse);
    EXPECT_EQ(CLSIDFromString(u"a55ac589-2648-492d-b4e2-9b52d49e49d6", &gelesen), CO_E_CLASSSTRING);
    EXPECT_EQ(CLSIDFromString(u"{A55AC589-2648-492D-B4E2-9B52D49E49D\u00C4}", &gelesen), CO_E_CLASSSTRING);
    EXPECT_EQ(CLSIDFromString(nullptr, &gelesen), E_POINTER);
    EXPECT_EQ(CLSIDFromString(puffer, nullptr), E_POINTER);
    EXPECT_FALSE(kKlasse == GUID_NULL);
}

} // namespace
