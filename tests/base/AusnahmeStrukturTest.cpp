// structured_exception: catalogue message, formatted error text, translator texts,
// stack traces and the free text functions.

#include "Ausnahmen.h"
#include "structured_exception.h"
#include "support/AusnahmeTesthilfe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

using namespace Verdil;

namespace {

// The raw catalogue entry. &0 to &3 stand for subsystem, situation, text and place, in that order.
std::string const kMeldungVorlage =
    "Meldung: Das Subsystem [&0] hat die Fehlersituation [&1] gemeldet. Text: [&2], Ort: [&3]";

} // namespace

TEST(Ausnahme_Format, FillsTheCatalogueEntryOfAKernelException)
{
    // The formatter fills &1 from what() and code(). The latter is 0 for kernel exceptions, so the
    // text shows "Code: 0x0" although at_FatalerFehler was passed in.
    AbbruchFehler fehler("Kaputt", at_FatalerFehler, mt_fehler, nullptr);
    EXPECT_EQ(format_structured_exception(fehler, "Verdil", "Lesen", "Datei.cpp", false),
              "Meldung: Das Subsystem [Verdil] hat die Fehlersituation [Kaputt Code: 0x0] "
              "gemeldet. Text: [Lesen], Ort: [Datei.cpp]");
    // A null subsystem is replaced by the word exception, and so is an empty one below. The 34
    // characters compared there end exactly at the closing bracket.
    EXPECT_EQ(format_structured_exception(fehler, nullptr, "s", "o", false),
              "Meldung: Das Subsystem [exception] hat die Fehlersituation [Kaputt Code: 0x0] "
              "gemeldet. Text: [s], Ort: [o]");
    EXPECT_EQ(format_structured_exception(fehler, "", "s", "o", false).substr(0, 34),
              "Meldung: Das Subsystem [exception]");
}

TEST(Ausnahme_Format, ProcessorCodeAppearsInHexadecimal)
{
    // Here code() is set, and it appears in lower-case hex: 0xC0000094 becomes 0xc0000094.
    structured_exception fehler(0xC0000094u, nullptr, "integer divide by zero", false);
    EXPECT_EQ(format_structured_exception(fehler, "Verdil", "a", "b", false),
              "Meldung: Das Subsystem [Verdil] hat die Fehlersituation [integer divide by zero "
              "Code: 0xc0000094] gemeldet. Text: [a], Ort: [b]");
}

TEST(Ausnahme_Format, MissingEntryGivesTheNotFoundTextAndTraceFlagEndsWithLineFeed)
{
    // Without a trace the flag still adds the line feed, so callers cannot take a trailing line
    // feed as a sign that a trace follows.
    Testhilfe::Stapelschalter aus(false);
    // The catalogue has no such entry. The formatter then puts domain and key into the not-found
    // text and leaves nothing of its last placeholder.
    structured_exception fehler("x", false, "Nirgends", "nix");
    EXPECT_EQ(format_structured_exception(fehler, "Verdil", "a", "b", false),
              "Systemfehler: Eine auszugebende Meldung mit Schlüssel Nirgends:nix wurde nicht "
              "gefunden.");
    std::string const mitStapel = format_structured_exception(fehler, "Verdil", "a", "b", true);
    EXPECT_EQ(mitStapel.back(), '\n');

    // Made while the switch is still off, so for a kernel exception too the text ends in the bare
    // line feed.
    AbbruchFehler mitSpur("Spur");
    std::string const text = format_structured_exception(mitSpur, "V", "a", "b", true);
    EXPECT_EQ(text.substr(text.size() - 1), "\n");
}

TEST(Ausnahme_Format, TraceIsAppendedAfterALineFeed)
{
    Testhilfe::Stapelschalter an(true);
    AbbruchFehler fehler("Spur");
    // Guards the comparison below, which would also hold for an empty trace and then prove little.
    ASSERT_TRUE(fehler.has_stack_trace());
    std::string const text = format_structured_exception(fehler, "V", "a", "b", true);
    EXPECT_EQ(text, format_structured_exception(fehler, "V", "a", "b", false) + "\n" + fehler.stack_trace());
}

TEST(Ausnahme_Message, KernelExceptionsNameTheDefaultEntryWithoutParameters)
{
    AbbruchFehler fehler("Kaputt");
    EXPECT_STREQ(fehler.domain(), "exception");
    EXPECT_STREQ(fehler.key(), "default");
    EXPECT_EQ(fehler.parameter_count(), 0);
    // With no parameters the placeholders stay in the message as they are; only the formatter
    // fills them for such an exception.
    EXPECT_EQ(fehler.message(), kMeldungVorlage);
}

TEST(Ausnahme_Message, ParametersFillTheEntryAndUnknownEntryGivesNotFound)
{
    char const* parameter[] = {"Xml", "Fehler", "Zeile 3", "a.xml"};
    // The count passed has to match the array, and the parameters replace &0 to &3 by position.
    structured_exception fehler("x", false, "exception", "default", 4, parameter);
    EXPECT_STREQ(fehler.message(),
                 "Meldung: Das Subsystem [Xml] hat die Fehlersituation [Fehler] "
                 "gemeldet. Text: [Zeile 3], Ort: [a.xml]");

    structured_exception xerces("x", false, "Xerces", "ParsingError");
    EXPECT_STREQ(xerces.message(), "Fehler bei der Analyse einer XML-Datei.");

    // Unlike the formatter, message() leaves the placeholders in the not-found text, so domain and
    // key have to be read from their own accessors.
    structured_exception fehlt("x", false, "Nirgends", "nix");
    EXPECT_STREQ(fehlt.message(),
                 "Systemfehler: Eine auszugebende Meldung mit Schlüssel &0:&1 wurde nicht "
                 "gefunden.&2");

    // Null for domain and key is replaced by "?", so both accessors still return a readable
    // string.
    structured_exception ohne("x", false, nullptr, nullptr);
    EXPECT_STREQ(ohne.domain(), "?");
    EXPECT_STREQ(ohne.key(), "?");
}

// Removes one possible owner of the strings after another: first the caller's buffers are
// overwritten, then the original is deleted. What the copy returns afterwards must be its own.
TEST(Ausnahme_Message, CopiesKeepTheirParametersAfterTheCallersBuffersAreGone)
{
    char puffer[2][16];
    std::strcpy(puffer[0], "Subsystem");
    std::strcpy(puffer[1], "Lage");
    char const* parameter[] = {puffer[0], puffer[1]};
    auto* original = new structured_exception("x", false, "exception", "default", 2, parameter);
    // "ueberschrieben" takes 15 bytes with its terminator and fits the 16-byte buffers; a longer
    // text would write past the row.
    std::strcpy(puffer[0], "ueberschrieben");
    std::strcpy(puffer[1], "ueberschrieben");

    structured_exception kopie(*original);
    delete original;
    EXPECT_EQ(kopie.parameter_count(), 2);
    EXPECT_STREQ(kopie.parameter(0), "Subsystem");
    EXPECT_STREQ(kopie.parameter(1), "Lage");
    // Valid indices run from 0 to parameter_count() - 1; the next one gives null.
    EXPECT_EQ(kopie.parameter(2), nullptr);
    // The 50 characters cover the filled &0 and stop before &1, so the check does not depend on
    // how the two parameters that were not supplied are shown.
    EXPECT_EQ(std::string(kopie.message()).substr(0, 50),
              "Meldung: Das Subsystem [Subsystem] hat die Fehlers");
}

TEST(Ausnahme_Uebersetzer, CodesOfTheTableGetTheirTexts)
{
    struct Fall {
        uint32_t code;
        char const* text;
    };
    // 0x80000003 and 0x80000004 are not listed, because se_translator returns for them without
    // throwing; the next test covers them.
    Fall const faelle[] = {
        {0x80000001, "guard page"},
        {0x80000002, "datatype misalignment"},
        {0xC0000005, "access violation"},
        {0xC0000006, "in page error"},
        {0xC0000008, "invalid handle"},
        {0xC000001D, "illegal instruction"},
        {0xC0000025, "noncontinuable exception"},
        {0xC0000026, "invalid disposition"},
        {0xC000008C, "array bounds exceeded"},
        {0xC000008D, "float denormal operand"},
        {0xC000008E, "float divide by zero"},
        {0xC000008F, "float inexact result"},
        {0xC0000090, "float invalid operation"},
        {0xC0000091, "float overflow"},
        {0xC0000092, "float stack check"},
        {0xC0000093, "float underflow"},
        {0xC0000094, "integer divide by zero"},
        {0xC0000095, "integer overflow"},
        {0xC0000096, "private instruction"},
        {0xC00000FD, "stack overflow"},
    };
    // The code is streamed in hex so that a failure names the row in the same notation as the
    // table.
    for (Fall const& fall : faelle)
        EXPECT_EQ(se_translator_text(fall.code), fall.text) << std::hex << fall.code;
    // An unmapped code is padded to eight digits, 1 becoming 0x00000001, while the "Code:" part of
    // the formatted text is not padded.
    EXPECT_EQ(se_translator_text(1),
              "Exception code 0x00000001 could not be mapped to one of the known WIN32 exception "
              "codes.");
}

TEST(Ausnahme_Uebersetzer, ThrowsWithCodeAndAddressButLeavesBreakpointsAlone)
{
    int ort = 0;
    try {
        // The address of a local serves as a recognisable value; the test only compares it.
        se_translator(0xC0000094u, &ort);
        FAIL() << "nothing thrown";
    } catch (structured_exception const& e) {
        EXPECT_EQ(e.code(), 0xC0000094u);
        EXPECT_EQ(e.address(), &ort);
        EXPECT_STREQ(e.what(), "integer divide by zero");
        EXPECT_STREQ(e.domain(), "exception");
    }
    // For these two codes the translator returns normally, so its caller must be prepared to get
    // control back.
    EXPECT_NO_THROW(se_translator(0x80000003u, nullptr));
    EXPECT_NO_THROW(se_translator(0x80000004u, nullptr));
}

TEST(Ausnahme_Stapel, TraceIsBoundedAndNamesModulesByLastDirectory)
{
    Testhilfe::Stapelschalter an(true);
    AbbruchFehler fehler("Spur");
    std::string const spur = fehler.stack_trace();
    ASSERT_FALSE(spur.empty());
    EXPECT_LE(spur.size(), 4095u);
    EXPECT_EQ(spur.find(".dll"), std::string::npos);
    EXPECT_EQ(spur.find(".exe"), std::string::npos);
    // Ties the test to a module path containing "test_base"; renaming the test program would break
    // it.
    EXPECT_NE(spur.find("test_base"), std::string::npos);
    std::string::size_type anfang = 0;
    // Walks the trace line by line, and the last line needs no line feed. For "a\nb" the start
    // moves from 0 to 2 and then to 4, which is past the size of 3 and ends the loop.
    while (anfang < spur.size()) {
        std::string::size_type ende = spur.find('\n', anfang);
        if (ende == std::string::npos)
            ende = spur.size();
        std::string const zeile = spur.substr(anfang, ende - anfang);
        // The part before " (" is taken as the module path; without that separator the whole line
        // is checked.
        std::string const pfad = zeile.substr(0, zeile.find(" ("));
        // One slash leaves room for the last directory and the module: "lib/x.so" passes,
        // "/usr/lib/x.so" with three does not.
        EXPECT_LE(std::count(pfad.begin(), pfad.end(), '/'), 1) << zeile;
        anfang = ende + 1;
    }
}

TEST(Ausnahme_Stapel, SwitchOffMeansNoTraceAndStackOverflowNeverTakesOne)
{
    {
        Testhilfe::Stapelschalter aus(false);
        AbbruchFehler fehler("Ohne");
        EXPECT_FALSE(fehler.has_stack_trace());
        // Without a trace the result is an empty string and not null.
        EXPECT_STREQ(fehler.trace(), "");
        // The message stands alone, without the space that otherwise separates it from the trace.
        EXPECT_EQ(GibDebugMeldung(&fehler).AlsString(), "Ohne");
    }
    Testhilfe::Stapelschalter an(true);
    // Both exceptions ask for a trace with the last argument and the switch is on, so only the
    // code explains why this one has none.
    structured_exception ueberlauf(0xC00000FDu, nullptr, "stack overflow", true);
    EXPECT_FALSE(ueberlauf.has_stack_trace());
    structured_exception zugriff(0xC0000005u, nullptr, "access violation", true);
    EXPECT_TRUE(zugriff.has_stack_trace());
}

TEST(Ausnahme_Texte, FreeFunctionsAcceptNullAndCombineMessageAndTrace)
{
    // Null is a valid argument for all three functions and gives an empty text, so callers need no
    // check of their own.
    EXPECT_EQ(GibMeldung(nullptr).AlsString(), "");
    EXPECT_EQ(GibStackTrace(nullptr).AlsString(), "");
    EXPECT_EQ(GibDebugMeldung(nullptr).AlsString(), "");

    Testhilfe::Stapelschalter an(true);
    AbbruchFehler fehler("Meldung");
    std::string const spur = fehler.stack_trace();
    EXPECT_EQ(GibMeldung(&fehler).AlsString(), "Meldung");
    EXPECT_EQ(GibStackTrace(&fehler).AlsString(), spur);
    EXPECT_EQ(GibDebugMeldung(&fehler).AlsString(), "Meldung " + spur);

    // With an empty message the separating space is dropped too, and the trace stands alone.
    AbbruchFehler leer("");
    EXPECT_EQ(GibDebugMeldung(&leer).AlsString(), std::string(leer.stack_trace()));
}

TEST(Ausnahme_Texte, NumberOfProcessorsIsAtLeastOne)
{
    // The number depends on the machine, so only a lower bound can be tested.
    EXPECT_GE(number_of_processors(), 1u);
}
