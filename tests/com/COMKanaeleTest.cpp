// Input and output channels, text buffers, loggers and the binary value's
// channels through COM against their C twins, as tables of runs (Ablauf.h);
// and what a buffer or a binary value freed before its channels leaves them.

#include "Ablauf.h"
#include "COMProbe.h"

#include "Umgebung.h"
#include "support/HttpTestserver.h"
#include "support/Ordner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using COMTest::Ablauf;
using COMTest::PruefeAblauf;

// Drives the server's channels, buffers and loggers in two ways that share one fixture. Some tests
// hand PruefeAblauf a table of steps: a call, its arguments and the expected result, followed by
// the C interface's result where it differs. In a table "$3" stands for the result of step 3,
// counted from 0, "*" fixes no value and a leading "!" expects a refusal, so inserting a step
// shifts the references after it. The other tests call m_pCom directly and must free the BSTRs and
// handles they obtain. Written files are read back only after their output was closed or freed, so
// that nothing is still buffered.
class COMKanaele : public COMTest::VerdilCOMTest {
protected:
    // Writes the file at once and hands back its path, so the result can go straight into a step
    // as an argument.
    std::string Datei(std::string const& name, std::string const& inhalt) const { return m_ordner.Schreibe(name, inhalt); }
    // Only forms a path and creates nothing, which suits files that an output is to create and
    // paths that must stay missing.
    std::string Pfad(std::string const& name) const { return m_ordner.Unter(name); }

    // gtest builds a new fixture object for each test, so each test has its own instance of this
    // member.
    Verdil::Testhilfe::Ordner m_ordner;
};

// Pins how the end of a file shows itself: the read after the last byte gives 0, and only then
// does IstBeendet turn to 1. A buffer's input differs, as TextBuffersAndTheirChannels shows; there
// IstBeendet is 1 as soon as the last character is taken.
TEST_F(COMKanaele, FileInputs)
{
    // Four bytes, two of them above 0x7F. As signed characters 0xE4 is 228 - 256 = -28 and 0xFF is
    // 255 - 256 = -1, so a caller must not take -1 for the end of the input.
    std::string const datei = Datei("abc.txt", "ab\xE4\xFF");
    // The second run shows that Oeffne reports success even for a missing file. A host learns of
    // the failure from IstGueltig, while reads give 0 and the count is 0, just as before any
    // opening.
    Ablauf const ablaeufe[] = {
        {"a file read to its end",
         {{"DateiEingabe_Erzeuge", {datei}, "DateiEingabe"},
          // Nothing is open yet.
          {"DateiEingabe_LiesZeichen", {"$0"}, "0"},
          {"DateiEingabe_IstBeendet", {"$0"}, "1"},
          {"DateiEingabe_GibAnzahl", {"$0"}, "0"},
          {"DateiEingabe_Oeffne", {"$0"}, "ok"},
          {"DateiEingabe_GibAnzahl", {"$0"}, "4"},
          {"DateiEingabe_LiesZeichen", {"$0"}, "97"},
          {"Eingabe_LiesZeichen", {"$0"}, "98"},
          // Bytes above 0x7F read as negative characters.
          {"DateiEingabe_LiesZeichen", {"$0"}, "-28"},
          {"DateiEingabe_LiesZeichen", {"$0"}, "-1"},
          {"DateiEingabe_IstBeendet", {"$0"}, "0"},
          {"DateiEingabe_LiesZeichen", {"$0"}, "0"},
          {"DateiEingabe_IstBeendet", {"$0"}, "1"},
          // A validity test reopens the file at its start.
          {"DateiEingabe_IstGueltig", {"$0"}, "1"},
          {"DateiEingabe_LiesZeichen", {"$0"}, "97"},
          {"DateiEingabe_ZumAnfang", {"$0"}, "ok"},
          {"DateiEingabe_LiesZeichen", {"$0"}, "97"},
          {"DateiEingabe_GibPfadname", {"$0"}, datei},
          {"DateiEingabe_GibBeschreibung", {"$0"}, datei},
          {"Eingabe_IstArchiv", {"$0"}, "0"},
          {"DateiEingabe_SetzeKodierung", {"$0", "7"}, "ok"},
          {"DateiEingabe_Schliesse", {"$0"}, "ok"},
          {"DateiEingabe_LiesZeichen", {"$0"}, "0"}}},
        {"a path that does not exist",
         {{"DateiEingabe_Erzeuge", {Pfad("fehlt/nicht.txt")}, "DateiEingabe"},
          {"DateiEingabe_Oeffne", {"$0"}, "ok"},
          {"DateiEingabe_IstGueltig", {"$0"}, "0"},
          {"DateiEingabe_LiesZeichen", {"$0"}, "0"},
          {"DateiEingabe_IstBeendet", {"$0"}, "1"},
          {"DateiEingabe_GibAnzahl", {"$0"}, "0"}}},
    };
    // Step references count within one Ablauf, so "$0" means a different object in each run.
    for (Ablauf const& ablauf : ablaeufe)
        PruefeAblauf(m_pCom, ablauf);
}

TEST_F(COMKanaele, HttpInputsWithoutAServer)
{
    // The fetch is aimed at port 1 of the loopback address and relies on nothing listening there.
    // PostRequest goes back to 0 before it, because after the -1 the two interfaces disagree about
    // its value. No step opens the input: the read itself meets the failure and gives 0, with the
    // end reported after it.
    PruefeAblauf(m_pCom,
                 {"settings and a failed fetch",
                  {{"HttpEingabe_Erzeuge", {}, "HttpEingabe"},
                   {"HttpEingabe_GibURL", {"$0"}, ""},
                   {"HttpEingabe_GibRequest", {"$0"}, ""},
                   {"HttpEingabe_GibPayload", {"$0"}, ""},
                   {"HttpEingabe_GibUser", {"$0"}, ""},
                   {"HttpEingabe_GibPassword", {"$0"}, ""},
                   {"HttpEingabe_GibPostRequest", {"$0"}, "0"},
                   // Only 1 is true in COM; C reads the low byte of -1.
                   {"HttpEingabe_SetzePostRequest", {"$0", "-1"}, "ok"},
                   {"HttpEingabe_GibPostRequest", {"$0"}, "0", "1"},
                   {"HttpEingabe_SetzePostRequest", {"$0", "0"}, "ok"},
                   {"HttpEingabe_SetzeURL", {"$0", "http://127.0.0.1:1/nichts"}, "ok"},
                   {"HttpEingabe_GibURL", {"$0"}, "http://127.0.0.1:1/nichts"},
                   {"HttpEingabe_SetzeUser", {"$0", "nutzer"}, "ok"},
                   {"HttpEingabe_SetzePassword", {"$0", "geheim"}, "ok"},
                   {"HttpEingabe_GibPassword", {"$0"}, "geheim"},
                   {"HttpEingabe_LiesZeichen", {"$0"}, "0"},
                   {"HttpEingabe_IstBeendet", {"$0"}, "1"},
                   {"HttpEingabe_GibPfadname", {"$0"}, ""},
                   {"HttpEingabe_GibFehlermeldung", {"$0"}, "*"},
                   {"HttpEingabe_GibBeschreibung", {"$0"}, "HttpEingabe"},
                   {"HttpEingabe_IstArchiv", {"$0"}, "0"},
                   {"HttpEingabe_SetzeKodierung", {"$0", "1"}, "ok"}}});
}

// The password stays out of what a failed fetch reports and out of the URL
// that goes to the message log.
TEST_F(COMKanaele, AFailedFetchNamesNoPassword)
{
    // Receives the exception handle of the calls below. Each of them is expected to return S_OK,
    // so the handle is not examined here.
    intptr_t exc = 0;
    intptr_t http = 0;
    ASSERT_EQ(m_pCom->CHttpEingabe_Erzeuge(&http, &exc), S_OK);
    BSTR url = SysAllocString(u"http://127.0.0.1:1/daten");
    BSTR nutzer = SysAllocString(u"nutzer");
    BSTR passwort = SysAllocString(u"Kennw0rt!");
    EXPECT_EQ(m_pCom->CHttpEingabe_SetzeURL(http, &exc, url), S_OK);
    EXPECT_EQ(m_pCom->CHttpEingabe_SetzeUser(http, &exc, nutzer), S_OK);
    EXPECT_EQ(m_pCom->CHttpEingabe_SetzePassword(http, &exc, passwort), S_OK);
    // An input BSTR stays the caller's under COM's rules, so the test frees the three itself. It
    // does so before it asks for the message, hence the input cannot lean on these strings later.
    for (BSTR b : {url, nutzer, passwort})
        SysFreeString(b);
    BSTR meldung = nullptr;
    // Neither Oeffne nor a read comes first, yet a message is expected: asking for it has to be
    // enough to learn of the failed fetch.
    ASSERT_EQ(m_pCom->CHttpEingabe_GibFehlermeldung(http, &meldung, &exc), S_OK);
    std::string const text = COMTest::AlsLatin1(meldung);
    // A BSTR handed out belongs to the caller. It is freed only after its text has been copied
    // into the std::string.
    SysFreeString(meldung);
    // Without this check the search for the password would also succeed on an empty message and
    // prove nothing.
    EXPECT_FALSE(text.empty());
    // The search leaves off the final "!", so a password whose "!" had been escaped as %21 would
    // be found as well.
    EXPECT_EQ(text.find("Kennw0rt"), std::string::npos) << text;
    Vernichte(http);
}

// Pins the sharing rule of a buffer: one output at a time, and no reading while an output is open.
// A refused channel works once the other is closed. An output opens itself on its first write, so
// creating a second one is allowed and only its write is refused.
TEST_F(COMKanaele, TextBuffersAndTheirChannels)
{
    // In the first run a buffer made from input "$1" holds the whole "abc" although that input was
    // already read to its end. In the second, under encoding 1, -28 is taken as the Latin-1 byte
    // 0xE4 and becomes C3 A4, whereas 228 is stored as the single byte E4. The last two runs
    // differ in what a freed owner leaves behind: a text buffer's channels act as empty and accept
    // writes without an error, while a binary value's input refuses with A0490009.
    Ablauf const ablaeufe[] = {
        {"reading a buffer",
         {{"Textpuffer_Erzeuge_1", {"abc"}, "Textpuffer"},
          {"Textpuffer_GibEingabe", {"$0"}, "TextpufferEingabe"},
          {"TextpufferEingabe_GibAnzahl", {"$1"}, "3"},
          {"TextpufferEingabe_LiesZeichen", {"$1"}, "97"},
          {"TextpufferEingabe_LiesZeichen", {"$1"}, "98"},
          {"TextpufferEingabe_LiesZeichen", {"$1"}, "99"},
          {"TextpufferEingabe_IstBeendet", {"$1"}, "1"},
          {"TextpufferEingabe_LiesZeichen", {"$1"}, "0"},
          {"TextpufferEingabe_GibAnzahl", {"$1"}, "3"},
          // An input made outside the buffer reads but does not count.
          {"TextpufferEingabe_Erzeuge", {"$0"}, "TextpufferEingabe"},
          {"TextpufferEingabe_LiesZeichen", {"$9"}, "97"},
          {"TextpufferEingabe_GibAnzahl", {"$9"}, "!A0490009"},
          {"TextpufferEingabe_Schliesse", {"$9"}, "ok"},
          {"TextpufferEingabe_LiesZeichen", {"$9"}, "!A0490009"},
          {"TextpufferEingabe_Oeffne", {"$9"}, "ok"},
          {"TextpufferEingabe_LiesZeichen", {"$9"}, "97"},
          {"TextpufferEingabe_GibBeschreibung", {"$9"}, "TextpufferEingabe"},
          {"Textpuffer_Erzeuge_2", {"$1"}, "Textpuffer"},
          {"Textpuffer_GibPuffer", {"$17"}, "abc"},
          {"Textpuffer_Erzeuge_2", {"0"}, "Textpuffer"},
          {"Textpuffer_GibPuffer", {"$19"}, ""},
          {"Textpuffer_Erzeuge_0", {}, "Textpuffer"},
          {"Textpuffer_GibPuffer", {"$21"}, ""}}},
        {"writing a buffer",
         {{"Textpuffer_Erzeuge_0", {}, "Textpuffer"},
          {"Textpuffer_GibAusgabe", {"$0"}, "TextpufferAusgabe"},
          {"TextpufferAusgabe_SchreibeZeile", {"$1", "ab"}, "ok"},
          {"Textpuffer_GibPuffer", {"$0"}, "ab\n"},
          {"TextpufferAusgabe_GibPuffer", {"$1"}, "ab\n"},
          {"TextpufferAusgabe_SetzeKodierung", {"$1", "1"}, "ok"},
          {"TextpufferAusgabe_SchreibeZeichen", {"$1", "-28"}, "ok"},
          {"TextpufferAusgabe_SchreibeZeichen", {"$1", "228"}, "ok"},
          {"Textpuffer_GibPuffer", {"$0"}, "ab\n\xC3\xA4\xE4"},
          // A second output cannot write while the first does.
          {"Textpuffer_GibAusgabe", {"$0"}, "TextpufferAusgabe"},
          {"TextpufferAusgabe_SchreibeZeichen", {"$9", "65"}, "!A0490007 Textpuffer wird bereits beschrieben"},
          {"TextpufferAusgabe_Schliesse", {"$1"}, "ok"},
          {"TextpufferAusgabe_SchreibeZeichen", {"$9", "65"}, "ok"},
          // Nor can an input read while an output writes.
          {"Textpuffer_GibEingabe", {"$0"}, "TextpufferEingabe"},
          {"TextpufferEingabe_LiesZeichen", {"$13"}, "!A0490007"},
          {"Ausgabe_Schliesse", {"$9"}, "ok"},
          {"TextpufferEingabe_Oeffne", {"$13"}, "ok"},
          {"TextpufferEingabe_LiesZeichen", {"$13"}, "97"},
          {"TextpufferAusgabe_GibBeschreibung", {"$1"}, "TextpufferAusgabe"}}},
        {"a buffer freed before its channels",
         {{"Textpuffer_Erzeuge_1", {"xy"}, "Textpuffer"},
          {"Textpuffer_GibEingabe", {"$0"}, "TextpufferEingabe"},
          {"TextpufferEingabe_Erzeuge", {"$0"}, "TextpufferEingabe"},
          {"Textpuffer_GibAusgabe", {"$0"}, "TextpufferAusgabe"},
          {"VerdilObjekt_Vernichte", {"$0"}, "ok"},
          {"TextpufferEingabe_LiesZeichen", {"$1"}, "0"},
          {"TextpufferEingabe_IstBeendet", {"$2"}, "1"},
          {"TextpufferEingabe_LiesZeichen", {"$2"}, "0"},
          {"TextpufferAusgabe_GibPuffer", {"$3"}, ""},
          {"TextpufferAusgabe_SchreibeZeichen", {"$3", "65"}, "ok"}}},
        {"the channels of a binary value",
         {{"Binaerdaten_Erzeuge", {}, "Binaerdaten"},
          {"Binaerdaten_GibAusgabe", {"$0"}, "TextpufferAusgabe"},
          {"Binaerdaten_GibAusgabe", {"$0"}, "TextpufferAusgabe"},
          {"Ausgabe_SchreibeZeichen", {"$1", "86"}, "ok"},
          {"Binaerdaten_GibAnzahl", {"$0"}, "1"},
          {"Ausgabe_SchreibeZeichen", {"$2", "75"}, "!A0490007"},
          {"Ausgabe_Schliesse", {"$1"}, "ok"},
          {"Ausgabe_Oeffne", {"$2"}, "ok"},
          {"Ausgabe_SchreibeZeichen", {"$2", "75"}, "ok"},
          {"Binaerdaten_GibAnzahl", {"$0"}, "2"},
          {"Binaerdaten_Kopiere", {"$0"}, "Binaerdaten"},
          {"Binaerdaten_GibAnzahl", {"$10"}, "2"},
          {"Binaerdaten_GibEingabe_1", {"$10", "1"}, "TextpufferEingabe"},
          {"TextpufferEingabe_LiesZeichen", {"$12"}, "86"},
          {"TextpufferEingabe_GibBeschreibung", {"$12"}, "BinaerdatenEingabe"},
          {"TextpufferAusgabe_GibPuffer", {"$1"}, "!A0490009 Binaerdaten kann nicht als Text gelesen werden"},
          // The value goes first: its channels are refused, then freed.
          {"VerdilObjekt_Vernichte", {"$10"}, "ok"},
          {"TextpufferEingabe_LiesZeichen", {"$12"}, "!A0490009"},
          {"VerdilObjekt_Vernichte", {"$12"}, "ok"}}},
    };
    for (Ablauf const& ablauf : ablaeufe)
        PruefeAblauf(m_pCom, ablauf);
}

// Pins where a bad path shows: creating the output succeeds, and Oeffne is the call that fails
// with A0492007. File inputs behave otherwise, as their Oeffne reports success. An output with an
// empty name opens and takes lines without an error.
TEST_F(COMKanaele, FileOutputs)
{
    // The path alone; the file comes into being through the output.
    std::string const datei = Pfad("aus.txt");
    // The encoding is set before the file is opened, and a second Oeffne on the open file does no
    // harm to what follows. The line gives 4D 61 C3 9F and a line feed, the character -28 then
    // gives C3 A4 without one, which are the bytes compared below.
    PruefeAblauf(m_pCom,
                 {"writing a file",
                  {{"DateiAusgabe_Erzeuge", {datei}, "DateiAusgabe"},
                   {"DateiAusgabe_GibKodierung", {"$0"}, "*"},
                   {"DateiAusgabe_SetzeKodierung", {"$0", "1"}, "ok"},
                   {"DateiAusgabe_GibKodierung", {"$0"}, "1"},
                   {"DateiAusgabe_Oeffne", {"$0"}, "ok"},
                   {"DateiAusgabe_Oeffne", {"$0"}, "ok"},
                   {"DateiAusgabe_SchreibeZeile", {"$0", "Maß"}, "ok"},
                   {"DateiAusgabe_SchreibeZeichen", {"$0", "-28"}, "ok"},
                   {"DateiAusgabe_Leere", {"$0"}, "ok"},
                   {"DateiAusgabe_Schliesse", {"$0"}, "ok"},
                   {"DateiAusgabe_GibPfadname", {"$0"}, datei},
                   {"DateiAusgabe_GibBeschreibung", {"$0"}, datei},
                   {"DateiAusgabe_Erzeuge", {Pfad("fehlt/aus.txt")}, "DateiAusgabe"},
                   {"DateiAusgabe_Oeffne", {"$12"}, "!A0492007"},
                   {"DateiAusgabe_Erzeuge", {""}, "DateiAusgabe"},
                   {"DateiAusgabe_Oeffne", {"$14"}, "ok"},
                   {"DateiAusgabe_SchreibeZeile", {"$14", "nichts"}, "ok"}}});
    // In UTF-8 a line is converted whole, a character by the replacement table.
    EXPECT_EQ(COMTest::Dateiinhalt(datei), "Ma\xC3\x9F\n\xC3\xA4");
}

TEST_F(COMKanaele, FileLoggers)
{
    std::string const datei = Pfad("protokoll.log");
    // The logger takes its encoding from the output when it is created: changing the output to 2
    // afterwards leaves the logger at 1. The severity chooses the prefix, here 0 "fehler: ", 2
    // "warnung: " and 3 "<unbekannt>: ", while 4 and 7 write the bare text. The number 410003 does
    // not appear in the line. Reporting returns ok even when the output is gone or was 0 from the
    // start, so a host cannot tell from the result whether a line was written.
    PruefeAblauf(m_pCom,
                 {"a logger over a file output",
                  {{"DateiAusgabe_Erzeuge", {datei}, "DateiAusgabe"},
                   {"DateiAusgabe_SetzeKodierung", {"$0", "1"}, "ok"},
                   {"DateiProtokollant_Erzeuge", {"$0"}, "DateiProtokollant"},
                   {"DateiProtokollant_GibKodierung", {"$2"}, "1"},
                   {"DateiAusgabe_SetzeKodierung", {"$0", "2"}, "ok"},
                   {"DateiProtokollant_GibKodierung", {"$2"}, "1"},
                   {"Protokollant_GibKanalnummer", {"$2"}, "0"},
                   {"Protokollant_SetzeKanalnummer", {"$2", "5"}, "ok"},
                   {"Protokollant_GibKanalnummer", {"$2"}, "5"},
                   {"DateiProtokollant_Melde", {"$2", "-1", "rein", "4"}, "ok"},
                   {"DateiProtokollant_Melde", {"$2", "-1", "schlecht", "0"}, "ok"},
                   {"Protokollant_Melde", {"$2", "410003", "vorsicht", "2"}, "ok"},
                   {"DateiProtokollant_Melde", {"$2", "-1", "ohne Namen", "3"}, "ok"},
                   {"DateiProtokollant_Melde", {"$2", "-1", "Zahl", "7"}, "ok"},
                   // The output goes first: the logger writes nothing from then on.
                   {"VerdilObjekt_Vernichte", {"$0"}, "ok"},
                   {"DateiProtokollant_Melde", {"$2", "-1", "danach", "4"}, "ok"},
                   {"DateiProtokollant_Erzeuge", {"0"}, "DateiProtokollant"},
                   {"DateiProtokollant_Melde", {"$16", "-1", "ins Leere", "4"}, "ok"},
                   {"DateiProtokollant_GibKodierung", {"$16"}, "*"}}});
    // A severity without a word of its own is written as the kernel names it.
    EXPECT_EQ(COMTest::Dateiinhalt(datei),
              "rein\nfehler: schlecht\nwarnung: vorsicht\n<unbekannt>: ohne Namen\nZahl\n");
}

// Worker threads write into one file logger through the server at once: each
// message is a whole line of its own and none is dropped.
TEST_F(COMKanaele, AFileLoggerTakesTheLinesOfSeveralThreadsWhole)
{
    std::string const datei = Pfad("faeden.log");
    // Each byte of the path becomes one UTF-16 unit, which is right for ASCII paths only. The
    // temporary u16string lives to the end of the statement, long enough for SysAllocStringLen to
    // copy from it.
    BSTR name = SysAllocStringLen(std::u16string(datei.begin(), datei.end()).data(),
                                  static_cast<uint32_t>(datei.size()));
    intptr_t exc = 0;
    intptr_t ausgabe = 0;
    intptr_t protokollant = 0;
    ASSERT_EQ(m_pCom->CDateiAusgabe_Erzeuge(&ausgabe, &exc, name), S_OK);
    SysFreeString(name);
    ASSERT_EQ(m_pCom->CDateiProtokollant_Erzeuge(&protokollant, &exc, ausgabe), S_OK);
    // Must not exceed 10: the evaluation below expects the thread number to be a single digit at a
    // fixed place.
    constexpr int kFaeden = 4;
    constexpr int kZeilen = 250;
    // The texts are made before the threads start and are only read by them, so the threads need
    // no lock for them.
    std::vector<BSTR> texte;
    for (int f = 0; f < kFaeden; ++f) {
        std::string const zeile = "Faden " + std::to_string(f) + " meldet";
        texte.push_back(SysAllocStringLen(std::u16string(zeile.begin(), zeile.end()).data(),
                                          static_cast<uint32_t>(zeile.size())));
    }
    // Several threads count into this, hence the atomic. It is checked once, after they have
    // ended.
    std::atomic<int> fehler{0};
    std::vector<std::thread> faeden;
    // The thread number is captured by value, since the loop changes f while threads already run.
    // Everything else is captured by reference and has to outlive the joins.
    for (int f = 0; f < kFaeden; ++f)
        faeden.emplace_back([&, f] {
            for (int i = 0; i < kZeilen; ++i) {
                // An exception handle for each call, so that threads do not overwrite one
                // another's.
                intptr_t e = 0;
                // Severity 4 adds no prefix, so a line in the file is exactly the text passed in,
                // and its length can be checked.
                if (m_pCom->CDateiProtokollant_Melde(protokollant, &e, -1, texte[f], 4) != S_OK) {
                    ++fehler;
                    // The exception object belongs to the caller and would otherwise leak for each
                    // failed report.
                    Vernichte(e);
                }
            }
        });
    // All threads must have ended before the texts, the logger and the output are freed, since
    // they use them until their last report.
    for (std::thread& t : faeden)
        t.join();
    for (BSTR t : texte)
        SysFreeString(t);
    // The logger goes before the output it writes to. The file is read only after both are gone.
    Vernichte(protokollant);
    Vernichte(ausgabe);
    EXPECT_EQ(fehler.load(), 0);
    std::istringstream zeilen(COMTest::Dateiinhalt(datei));
    std::vector<int> proFaden(kFaeden, 0);
    int anzahl = 0;
    for (std::string z; std::getline(zeilen, z); ++anzahl) {
        // The expected length is 14. Two messages run together, such as "Faden 0 meldetFaden 1
        // meldet", would give 28, and a torn one fewer. Being an ASSERT, it also keeps a line that
        // is too short from reaching the index below.
        ASSERT_EQ(z.size(), std::string("Faden 0 meldet").size()) << z;
        // Position 6 follows "Faden " and holds the thread's digit, so '2' - '0' counts for thread
        // 2. With at(), any other character throws instead of writing outside the vector.
        ++proFaden.at(z[6] - '0');
    }
    // 4 threads of 250 lines make 1000. A dropped or an additional line changes the sum.
    EXPECT_EQ(anzahl, kFaeden * kZeilen);
    // The sum alone would miss a line lost by one thread and doubled by another. The round
    // brackets matter: they make four elements of 250, where braces would make the two elements 4
    // and 250.
    EXPECT_EQ(proFaden, std::vector<int>(kFaeden, kZeilen));
}

// Through the server, an HTTP input hands its credentials to the server in the
// authorisation header and nowhere in the address, and an answer that never
// comes ends as a failure once the time-out has passed.
TEST_F(COMKanaele, AnHttpFetchSendsCredentialsApartAndTimesOut)
{
    // By common convention "*" switches proxies off for all hosts. A proxy from the environment
    // could otherwise take the requests meant for the loopback server.
    Verdil::Testhilfe::Variable const keinProxy{"no_proxy", "*"};
    Verdil::Testhilfe::HttpTestserver server;
    server.Setze("/daten", "<a/>\n");
    // This answer stays silent, so the request made for it can end only through the client's
    // time-out.
    Verdil::Testhilfe::HttpTestserver::Antwort still;
    still.schweigen = true;
    server.Setze("/still", still);
    // Makes a BSTR that the caller has to free; one unit for each byte, thus for ASCII only.
    auto bstr = [](std::string const& s) {
        return SysAllocStringLen(std::u16string(s.begin(), s.end()).data(), static_cast<uint32_t>(s.size()));
    };
    // Results come back through the reference parameters because ASSERT_EQ needs a function that
    // returns void. A failed ASSERT leaves only this lambda, and the test goes on with the values
    // it had.
    auto holen = [&](char const* anfrage, int32_t& gueltig, std::string& fehler) {
        intptr_t exc = 0;
        intptr_t http = 0;
        ASSERT_EQ(m_pCom->CHttpEingabe_Erzeuge(&http, &exc), S_OK);
        // The four setters share one signature, so they can stand in one list. The explicit
        // std::string keeps the pairs of one type, without which the braced list would not
        // compile. The credentials go in by setters of their own and are never part of the URL
        // given.
        for (auto [setze, wert] : {std::pair{&IVerdilCOM::CHttpEingabe_SetzeURL, server.Url()},
                                   std::pair{&IVerdilCOM::CHttpEingabe_SetzeRequest, std::string(anfrage)},
                                   std::pair{&IVerdilCOM::CHttpEingabe_SetzeUser, std::string("nutzer")},
                                   std::pair{&IVerdilCOM::CHttpEingabe_SetzePassword, std::string("Kennw0rt!")}}) {
            BSTR b = bstr(wert);
            // The brackets are needed, as a call binds tighter than the member pointer operator.
            EXPECT_EQ((m_pCom->*setze)(http, &exc, b), S_OK);
            SysFreeString(b);
        }
        // S_OK is expected for the silent answer too: Oeffne does not report a failed fetch.
        // Validity and message, asked for next, do.
        EXPECT_EQ(m_pCom->CHttpEingabe_Oeffne(http, &exc), S_OK);
        EXPECT_EQ(m_pCom->CHttpEingabe_IstGueltig(http, &gueltig, &exc), S_OK);
        BSTR meldung = nullptr;
        EXPECT_EQ(m_pCom->CHttpEingabe_GibFehlermeldung(http, &meldung, &exc), S_OK);
        fehler = COMTest::AlsLatin1(meldung);
        SysFreeString(meldung);
        Vernichte(http);
    };
    int32_t gueltig = 0;
    std::string fehler;
    holen("daten", gueltig, fehler);
    EXPECT_EQ(gueltig, 1) << fehler;
    // A copy of the requests recorded so far, which the second fetch does not change.
    auto const anfragen = server.Anfragen();
    // One request for opening, validity and message together: the two queries must not fetch
    // again. The check also guards the index 0 used below.
    ASSERT_EQ(anfragen.size(), 1u);
    EXPECT_EQ(anfragen[0].ziel.find("Kennw0rt"), std::string::npos) << anfragen[0].ziel;
    // Has to hold before at() is called, which throws for a missing header.
    ASSERT_TRUE(anfragen[0].Hat("authorization"));
    // Searching backwards from position 0 can match only at the very start, so 0 means that the
    // value begins with "Basic ".
    EXPECT_EQ(anfragen[0].kopf.at("authorization").rfind("Basic ", 0), 0u);

    // Set only now, so that the first fetch ran with the usual time-out. The value is a static of
    // the kernel, not a setting of one input.
    Verdil::Testhilfe::Belegung<unsigned int> const zeit{Verdil::Umgebung::m_nHttpTimeout, 1u};
    // A steady clock, so that a change of the system time cannot distort the measured span.
    auto const beginn = std::chrono::steady_clock::now();
    holen("still", gueltig, fehler);
    // The bound covers the whole sequence of holen, including the validity and message queries,
    // and leaves room for a slow machine beyond the time-out itself.
    EXPECT_LT(std::chrono::steady_clock::now() - beginn, std::chrono::seconds(5));
    // The variable still held 1 from the first fetch, so 0 shows that the second call really set
    // it.
    EXPECT_EQ(gueltig, 0);
    // Gives the next check something to search, as an empty message would pass it.
    EXPECT_FALSE(fehler.empty());
    EXPECT_EQ(fehler.find("Kennw0rt"), std::string::npos) << fehler;
}

} // namespace
