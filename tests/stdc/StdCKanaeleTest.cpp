// The channels through the C functions: file inputs (bytes as signed values,
// gzip, a missing file), file outputs (encoding, the exclusive lock), text
// buffers and their inputs and outputs, and HTTP inputs against a server on the
// loopback address.

#include "StdCHauptwegProbe.h"
#include "Umgebung.h"
#include "support/HttpTestserver.h"
#include "support/Ordner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace Verdil;
using namespace Verdil::Testhilfe;
using StdCHauptwegProbe::Datei;

namespace {

// These tests drive file, text buffer and HTTP channels through the C functions and compare return
// codes, out parameters and the bytes that arrive. Zero means success; a refused call returns one
// of the codes below. The fixtures build on each other: StdCKanaele supplies the file channels and
// the read loop, and StdCHttp adds a test server and an HTTP input that is configured but not
// opened. Several checks depend on the state left by earlier calls in the same test, above all
// which channel holds a file or buffer, so the order of the calls matters.
constexpr uint32_t kOeffnen = 0xA0490007u;
// Expected both for reading a closed text buffer input and for asking the length of an input that
// was constructed directly on a buffer.
constexpr uint32_t kLesen = 0xA0490009u;
// Expected when a file output cannot open its file, whether another output holds it or its folder
// does not exist.
constexpr uint32_t kNichtSchreiben = 0xA0492007u;

class StdCKanaele : public StdCHauptwegProbe::CAufrufe {
protected:
    void* NeueEingabe(std::string const& pfad)
    {
        void* e = nullptr;
        // The helper returns a value, so it can only use EXPECT; the ASSERT macros of GoogleTest
        // need a void function. After a failed creation the test therefore runs on.
        EXPECT_EQ(C(DateiEingabe_Erzeuge(&e, &m_pExc, T(pfad))), 0u);
        return Behalte(e);
    }
    void* NeueAusgabe(std::string const& pfad)
    {
        void* a = nullptr;
        EXPECT_EQ(C(DateiAusgabe_Erzeuge(&a, &m_pExc, T(pfad))), 0u);
        return Behalte(a);
    }
    // Every character an input gives until IstBeendet, through the Eingabe family.
    std::vector<int32_t> LiesAlles(void* eingabe)
    {
        std::vector<int32_t> zeichen;
        uint8_t ende = 0;
        // The bound keeps an input that never reports its end from hanging the test. Anything
        // longer than 100000 characters would be cut off without a failure here.
        for (int i = 0; i < 100000; ++i) {
            int32_t c = 0;
            EXPECT_EQ(C(Eingabe_LiesZeichen(eingabe, &c, &m_pExc)), 0u) << m_strMeldung;
            EXPECT_EQ(C(Eingabe_IstBeendet(eingabe, &ende, &m_pExc)), 0u);
            // Both conditions are needed. The flag may already be set when the last real character
            // has been read, and that character must be kept; a zero byte in the middle comes
            // without the flag and is kept too. A zero read together with the end flag is not
            // stored.
            if (ende && c == 0)
                break;
            zeichen.push_back(c);
        }
        return zeichen;
    }

    Ordner m_Ordner;
};

TEST_F(StdCKanaele, AFileInputReadsSignedBytesAndAMissingFileAsEnded)
{
    void* fehlt = NeueEingabe(m_Ordner.Unter("fehlt"));
    // Starts at the opposite of the expected value, so a call that succeeds without writing its
    // out parameter fails the test.
    uint8_t gueltig = 1;
    ASSERT_EQ(C(DateiEingabe_IstGueltig(fehlt, &gueltig, &m_pExc)), 0u);
    EXPECT_EQ(gueltig, 0);
    // Opening a missing file still returns 0. A caller learns of the missing file from IstGueltig
    // or from the end flag.
    EXPECT_EQ(C(DateiEingabe_Oeffne(fehlt, &m_pExc)), 0u);
    uint8_t ende = 0;
    ASSERT_EQ(C(DateiEingabe_IstBeendet(fehlt, &ende, &m_pExc)), 0u);
    EXPECT_EQ(ende, 1);

    // The bytes are 0x61, 0xE4 and 0xFF. Read as signed values they give 97, 228 - 256 = -28 and
    // 255 - 256 = -1, so -1 is an ordinary character here and cannot serve as an end mark.
    std::string const pfad = m_Ordner.Schreibe("bytes", std::string("a\xE4\xFF", 3));
    void* eingabe = NeueEingabe(pfad);
    int32_t anzahl = 0;
    ASSERT_EQ(C(DateiEingabe_GibAnzahl(eingabe, &anzahl, &m_pExc)), 0u);
    EXPECT_EQ(anzahl, 0); // not opened yet: the file input counts nothing
    ASSERT_EQ(C(DateiEingabe_Oeffne(eingabe, &m_pExc)), 0u);
    ASSERT_EQ(C(DateiEingabe_GibAnzahl(eingabe, &anzahl, &m_pExc)), 0u);
    EXPECT_EQ(anzahl, 3);
    // The encoding is recorded only.
    ASSERT_EQ(C(DateiEingabe_SetzeKodierung(eingabe, &m_pExc, 1)), 0u);
    EXPECT_EQ(LiesAlles(eingabe), (std::vector<int32_t>{97, -28, -1}));
    EXPECT_EQ(Lies(DateiEingabe_GibBeschreibung, eingabe), pfad);
    EXPECT_EQ(Lies(Eingabe_GibBeschreibung, eingabe), pfad);
    EXPECT_EQ(Lies(DateiEingabe_GibPfadname, eingabe), pfad);
    uint8_t archiv = 1;
    ASSERT_EQ(C(DateiEingabe_IstArchiv(eingabe, &archiv, &m_pExc)), 0u);
    EXPECT_EQ(archiv, 0);
    ASSERT_EQ(C(DateiEingabe_Schliesse(eingabe, &m_pExc)), 0u);

    // A gzip file reads as what it holds.
    void* gepackt = NeueEingabe(StdCHauptwegProbe::kXmlDokument + ".gz");
    ASSERT_EQ(C(DateiEingabe_ZumAnfang(gepackt, &m_pExc)), 0u);
    std::string inhalt;
    for (int32_t c : LiesAlles(gepackt))
        inhalt.push_back(static_cast<char>(c));
    // Casting each signed value back to char restores the original byte, so the unpacked text can
    // be compared with the plain file byte for byte.
    EXPECT_EQ(inhalt, Datei(StdCHauptwegProbe::kXmlDokument));
}

TEST_F(StdCKanaele, AFileOutputWritesLinesInItsEncodingAndHoldsTheFileAlone)
{
    std::string const pfad = m_Ordner.Unter("aus.txt");
    void* ausgabe = NeueAusgabe(pfad);
    int32_t kodierung = -1;
    ASSERT_EQ(C(DateiAusgabe_GibKodierung(ausgabe, &kodierung, &m_pExc)), 0u);
    EXPECT_EQ(kodierung, 2);
    EXPECT_EQ(Lies(DateiAusgabe_GibBeschreibung, ausgabe), pfad);
    EXPECT_EQ(Lies(DateiAusgabe_GibPfadname, ausgabe), pfad);
    ASSERT_EQ(C(DateiAusgabe_SetzeKodierung(ausgabe, &m_pExc, 1)), 0u);
    ASSERT_EQ(C(DateiAusgabe_GibKodierung(ausgabe, &kodierung, &m_pExc)), 0u);
    EXPECT_EQ(kodierung, 1);
    ASSERT_EQ(C(DateiAusgabe_Oeffne(ausgabe, &m_pExc)), 0u);
    // With encoding 1 the single byte 0xFC reaches the file as the two bytes 0xC3 0xBC, and the
    // line gets its line feed.
    ASSERT_EQ(C(DateiAusgabe_SchreibeZeile(ausgabe, &m_pExc, T("M\xFCnchen"))), 0u);
    // Only the low byte counts: 0x141 & 0xFF is 0x41, the letter A.
    ASSERT_EQ(C(Ausgabe_SchreibeZeichen(ausgabe, &m_pExc, 0x141)), 0u);
    // The file is read back below while this output is still open, so the text has to be in the
    // file by then.
    ASSERT_EQ(C(DateiAusgabe_Leere(ausgabe, &m_pExc)), 0u);

    // A second output of the same file is refused while the first holds it, and
    // the first one's lines stay.
    void* zweite = NeueAusgabe(pfad);
    EXPECT_EQ(C(Ausgabe_Oeffne(zweite, &m_pExc)), kNichtSchreiben);
    EXPECT_EQ(m_strKlasse, "FehlerOeffnen");
    EXPECT_NE(m_strMeldung.find("Öffnen der Datei " + pfad + " fehlgeschlagen. Fehlercode: "), std::string::npos)
        << m_strMeldung;
    EXPECT_EQ(Datei(pfad), "M\xC3\xBCnchen\nA");
    // Reading is not refused.
    void* leser = NeueEingabe(pfad);
    ASSERT_EQ(C(Eingabe_Oeffne(leser, &m_pExc)), 0u);
    // M, two bytes for the umlaut, five for "nchen", the line feed and A make 10.
    EXPECT_EQ(LiesAlles(leser).size(), 10u);

    ASSERT_EQ(C(DateiAusgabe_Schliesse(ausgabe, &m_pExc)), 0u);
    // Once the first output is closed the same handle can be opened after its earlier refusal.
    // Opening starts the file afresh, so it is empty afterwards.
    EXPECT_EQ(C(Ausgabe_Oeffne(zweite, &m_pExc)), 0u) << m_strMeldung;
    ASSERT_EQ(C(Ausgabe_Schliesse(zweite, &m_pExc)), 0u);
    EXPECT_EQ(Datei(pfad), "");

    // An output with an empty path opens and writes nothing.
    void* nichts = NeueAusgabe("");
    EXPECT_EQ(C(DateiAusgabe_Oeffne(nichts, &m_pExc)), 0u);
    EXPECT_EQ(C(DateiAusgabe_SchreibeZeile(nichts, &m_pExc, T("x"))), 0u);
    EXPECT_EQ(C(DateiAusgabe_Schliesse(nichts, &m_pExc)), 0u);
    // A file that cannot be made.
    void* falsch = NeueAusgabe(m_Ordner.Unter("kein/ordner/datei"));
    EXPECT_EQ(C(DateiAusgabe_Oeffne(falsch, &m_pExc)), kNichtSchreiben);
}

TEST_F(StdCKanaele, ATextBufferHasOneWriterOrItsReaders)
{
    void* puffer = nullptr;
    ASSERT_EQ(C(Textpuffer_Erzeuge_0(&puffer, &m_pExc)), 0u);
    Behalte(puffer);
    EXPECT_EQ(Lies(Textpuffer_GibPuffer, puffer), "");
    void* ausgabe = nullptr;
    ASSERT_EQ(C(Textpuffer_GibAusgabe(puffer, &ausgabe, &m_pExc)), 0u);
    Behalte(ausgabe);
    EXPECT_EQ(Lies(TextpufferAusgabe_GibBeschreibung, ausgabe), "TextpufferAusgabe");
    // No Oeffne comes before this: the output from GibAusgabe can be written at once and holds the
    // buffer from then on.
    ASSERT_EQ(C(TextpufferAusgabe_SchreibeZeile(ausgabe, &m_pExc, T("abc"))), 0u);
    EXPECT_EQ(Lies(TextpufferAusgabe_GibPuffer, ausgabe), "abc\n");
    ASSERT_EQ(C(TextpufferAusgabe_SetzeKodierung(ausgabe, &m_pExc, 1)), 0u);
    // With encoding 1 the sign makes a difference: -28 is stored as the two bytes 0xC3 0xA4, while
    // 228 in the next call is stored as the single byte 0xE4.
    ASSERT_EQ(C(TextpufferAusgabe_SchreibeZeichen(ausgabe, &m_pExc, -28)), 0u);
    ASSERT_EQ(C(TextpufferAusgabe_SchreibeZeichen(ausgabe, &m_pExc, 228)), 0u);
    ASSERT_EQ(C(Ausgabe_SchreibeZeichen(ausgabe, &m_pExc, 0x141)), 0u);
    // The literal is split before the A because A is a hex digit and would otherwise be taken into
    // the escape.
    EXPECT_EQ(Lies(Textpuffer_GibPuffer, puffer), "abc\n\xC3\xA4\xE4" "A");

    // While the output holds the buffer, no input opens it.
    void* eingabe = nullptr;
    ASSERT_EQ(C(Textpuffer_GibEingabe(puffer, &eingabe, &m_pExc)), 0u);
    Behalte(eingabe);
    EXPECT_EQ(C(TextpufferEingabe_Oeffne(eingabe, &m_pExc)), kOeffnen);
    ASSERT_EQ(C(TextpufferAusgabe_Schliesse(ausgabe, &m_pExc)), 0u);
    ASSERT_EQ(C(TextpufferEingabe_Oeffne(eingabe, &m_pExc)), 0u);
    int32_t anzahl = 0;
    ASSERT_EQ(C(TextpufferEingabe_GibAnzahl(eingabe, &anzahl, &m_pExc)), 0u);
    // Four bytes for "abc" and the line feed, two for -28, one for 228 and one for 0x141.
    EXPECT_EQ(anzahl, 8);
    EXPECT_EQ(LiesAlles(eingabe), (std::vector<int32_t>{'a', 'b', 'c', '\n', -61, -92, -28, 'A'}));
    // An output cannot open while the input reads.
    EXPECT_EQ(C(TextpufferAusgabe_Oeffne(ausgabe, &m_pExc)), kOeffnen);
    ASSERT_EQ(C(TextpufferEingabe_Schliesse(eingabe, &m_pExc)), 0u);
    EXPECT_EQ(Lies(TextpufferEingabe_GibBeschreibung, eingabe), "TextpufferEingabe");
    // A closed input reads no more.
    int32_t zeichen = 5;
    // A failed read leaves the out parameter alone, so the 5 from above must survive.
    EXPECT_EQ(C(TextpufferEingabe_LiesZeichen(eingabe, &zeichen, &m_pExc)), kLesen);
    EXPECT_EQ(m_strKlasse, "FehlerLesen");
    EXPECT_EQ(zeichen, 5);

    // An input not made by the buffer cannot tell its length.
    void* fremd = nullptr;
    ASSERT_EQ(C(TextpufferEingabe_Erzeuge(&fremd, &m_pExc, puffer)), 0u);
    Behalte(fremd);
    EXPECT_EQ(C(TextpufferEingabe_GibAnzahl(fremd, &anzahl, &m_pExc)), kLesen);

    // A new buffer from an input holds its text; a null input gives an empty one.
    void* kopie = nullptr;
    // The input was never opened by the test, yet its text is taken over. By now both the output
    // and the first input on this buffer are closed.
    ASSERT_EQ(C(Textpuffer_Erzeuge_2(&kopie, &m_pExc, fremd)), 0u);
    Behalte(kopie);
    EXPECT_EQ(Lies(Textpuffer_GibPuffer, kopie), Lies(Textpuffer_GibPuffer, puffer));
    void* leer = nullptr;
    ASSERT_EQ(C(Textpuffer_Erzeuge_2(&leer, &m_pExc, nullptr)), 0u);
    Behalte(leer);
    EXPECT_EQ(Lies(Textpuffer_GibPuffer, leer), "");

    void* ab = nullptr;
    ASSERT_EQ(C(Textpuffer_Erzeuge_1(&ab, &m_pExc, T("a\xFC"))), 0u);
    Behalte(ab);
    void* abEin = nullptr;
    ASSERT_EQ(C(Textpuffer_GibEingabe(ab, &abEin, &m_pExc)), 0u);
    Behalte(abEin);
    uint8_t gueltig = 0;
    ASSERT_EQ(C(TextpufferEingabe_IstGueltig(abEin, &gueltig, &m_pExc)), 0u);
    EXPECT_EQ(gueltig, 1);
    // Read without an Oeffne call, unlike the earlier input, which was requested while an output
    // held its buffer. 0xFC arrives as 252 - 256 = -4.
    EXPECT_EQ(LiesAlles(abEin), (std::vector<int32_t>{'a', -4}));
    void* leerEin = nullptr;
    ASSERT_EQ(C(Textpuffer_GibEingabe(leer, &leerEin, &m_pExc)), 0u);
    Behalte(leerEin);
    ASSERT_EQ(C(TextpufferEingabe_IstGueltig(leerEin, &gueltig, &m_pExc)), 0u);
    // An input on an empty buffer counts as not valid.
    EXPECT_EQ(gueltig, 0);
}

class StdCHttp : public StdCKanaele {
protected:
    // A value of * tells HTTP clients that honour no_proxy to bypass any proxy, so requests to the
    // loopback address go straight to the test server.
    Variable m_KeinProxy{"no_proxy", "*"};
    HttpTestserver m_Server;

    // Address and request are stored separately and joined for the download: the request "daten"
    // is answered by the server entry "/daten". The caller opens the input.
    void* NeueHttpEingabe(std::string const& anfrage)
    {
        void* e = nullptr;
        EXPECT_EQ(C(HttpEingabe_Erzeuge(&e, &m_pExc)), 0u);
        Behalte(e);
        EXPECT_EQ(C(HttpEingabe_SetzeURL(e, &m_pExc, T(m_Server.Url()))), 0u);
        EXPECT_EQ(C(HttpEingabe_SetzeRequest(e, &m_pExc, T(anfrage))), 0u);
        return e;
    }
};

TEST_F(StdCHttp, TheStoredValuesComeBackWithoutARequest)
{
    void* e = NeueHttpEingabe("daten");
    EXPECT_EQ(Lies(HttpEingabe_GibURL, e), m_Server.Url());
    EXPECT_EQ(Lies(HttpEingabe_GibRequest, e), "daten");
    EXPECT_EQ(Lies(HttpEingabe_GibBeschreibung, e), "HttpEingabe");
    // 256 has a zero low byte and reads back as 0, so not every nonzero number switches POST on.
    ASSERT_EQ(C(HttpEingabe_SetzePostRequest(e, &m_pExc, 256)), 0u);
    uint8_t post = 1;
    ASSERT_EQ(C(HttpEingabe_GibPostRequest(e, &post, &m_pExc)), 0u);
    EXPECT_EQ(post, 0);
    ASSERT_EQ(C(HttpEingabe_SetzePostRequest(e, &m_pExc, 1)), 0u);
    ASSERT_EQ(C(HttpEingabe_GibPostRequest(e, &post, &m_pExc)), 0u);
    EXPECT_EQ(post, 1);
    ASSERT_EQ(C(HttpEingabe_SetzePayload(e, &m_pExc, T("<a/>"))), 0u);
    EXPECT_EQ(Lies(HttpEingabe_GibPayload, e), "<a/>");
    // Setting and reading values must not contact the server.
    EXPECT_TRUE(m_Server.Anfragen().empty());
}

TEST_F(StdCHttp, ADownloadReadsAsAFileAndAFailureAsAnEndedInput)
{
    m_Server.Setze("/daten", "<a>\xE4</a>\n");
    void* e = NeueHttpEingabe("daten");
    ASSERT_EQ(C(HttpEingabe_Oeffne(e, &m_pExc)), 0u);
    std::vector<int32_t> const zeichen = LiesAlles(e);
    // The byte 0xE4 passes unconverted: 3 + 1 + 4 characters and the line feed make 9.
    EXPECT_EQ(zeichen.size(), 9u);
    EXPECT_EQ(Lies(HttpEingabe_GibFehlermeldung, e), "");
    EXPECT_NE(Lies(HttpEingabe_GibPfadname, e).find("ViakatTool"), std::string::npos);
    // The same URL again: no new request.
    ASSERT_EQ(C(HttpEingabe_SetzeURL(e, &m_pExc, T(m_Server.Url()))), 0u);
    ASSERT_EQ(C(HttpEingabe_ZumAnfang(e, &m_pExc)), 0u);
    // Setting an unchanged URL keeps the finished download, and ZumAnfang rewinds it without
    // asking the server again.
    EXPECT_EQ(m_Server.Anfragen().size(), 1u);

    // A path the server does not know, and a port where nobody listens.
    for (std::string const& url : {m_Server.Url(), std::string("http://127.0.0.1:1")}) {
        void* f = nullptr;
        ASSERT_EQ(C(HttpEingabe_Erzeuge(&f, &m_pExc)), 0u);
        Behalte(f);
        ASSERT_EQ(C(HttpEingabe_SetzeURL(f, &m_pExc, T(url))), 0u);
        ASSERT_EQ(C(HttpEingabe_SetzeRequest(f, &m_pExc, T("fehlt"))), 0u);
        // A failed download is not an error code. It shows in the end flag, the error message and
        // the empty path name.
        EXPECT_EQ(C(HttpEingabe_Oeffne(f, &m_pExc)), 0u);
        uint8_t ende = 0;
        ASSERT_EQ(C(HttpEingabe_IstBeendet(f, &ende, &m_pExc)), 0u);
        EXPECT_EQ(ende, 1);
        int32_t c = 5;
        // Unlike a closed text buffer input, this one succeeds and overwrites the 5 with 0.
        ASSERT_EQ(C(HttpEingabe_LiesZeichen(f, &c, &m_pExc)), 0u);
        EXPECT_EQ(c, 0);
        EXPECT_NE(Lies(HttpEingabe_GibFehlermeldung, f), "");
        EXPECT_EQ(Lies(HttpEingabe_GibPfadname, f), "");
    }
}

TEST_F(StdCHttp, ATimeOutIsAFailureToo)
{
    HttpTestserver::Antwort still;
    still.schweigen = true;
    m_Server.Setze("/still", still);
    unsigned int const vorher = Umgebung::m_nHttpTimeout;
    // The timeout is global, so it is put back right after the call. Only EXPECT checks stand in
    // between, because a failing ASSERT would leave the test with the short value still set for
    // later tests.
    Umgebung::m_nHttpTimeout = 1;
    void* e = NeueHttpEingabe("still");
    EXPECT_EQ(C(HttpEingabe_Oeffne(e, &m_pExc)), 0u);
    Umgebung::m_nHttpTimeout = vorher;
    uint8_t gueltig = 1;
    ASSERT_EQ(C(HttpEingabe_IstGueltig(e, &gueltig, &m_pExc)), 0u);
    EXPECT_EQ(gueltig, 0);
    EXPECT_NE(Lies(HttpEingabe_GibFehlermeldung, e), "");
}

} // namespace
