// The text buffer and its channels: reading, writing, the one-writer rule, line
// and character counts, the UTF-8 replacements and the owner links.
#include "Ausgabe.h"
#include "Ausnahmen.h"
#include "Binaerdaten.h"
#include "Eingabe.h"
#include "Text.h"
#include "Textpuffer.h"
#include "TextpufferAusgabe.h"
#include "TextpufferEingabe.h"
#include "Umgebung.h"
#include "Zeichenketten.h"
#include "sha256.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Verdil;

namespace {

// Releases kernel objects at the end of a test, in reverse order.
class Freigabe {
public:
    // Reverse order lets a channel registered after its buffer go before it. Vernichte runs once
    // for each registered pointer, so an object that a test destroys itself must not be registered
    // here as well.
    ~Freigabe()
    {
        for (auto it = objekte_.rbegin(); it != objekte_.rend(); ++it)
            (*it)->Vernichte();
    }
    // Returns the pointer with its own type, so a creating call can be wrapped in place and the
    // result used at once.
    template <class T>
    T* operator()(T* objekt)
    {
        objekte_.push_back(objekt);
        return objekt;
    }

private:
    std::vector<VerdilObjekt*> objekte_;
};

// Every byte value but zero, repeated to the given length.
std::string LangerText(std::size_t laenge)
{
    std::string s(laenge, ' ');
    // Index 0 gives 1, index 254 gives 255 and index 255 starts again at 1. Zero is left out
    // because LiesZeichen also gives 0 at the end of the text.
    for (std::size_t i = 0; i < laenge; ++i)
        s[i] = static_cast<char>(1 + i % 255);
    return s;
}

// Reads from the current position without rewinding and asks IstBeendet before each character, so
// an empty text gives an empty string. The input stays open afterwards, which matters to a test
// that wants to write next.
std::string LiesAlles(Eingabe* eingabe)
{
    std::string s;
    while (!eingabe->IstBeendet())
        s.push_back(static_cast<char>(eingabe->LiesZeichen()));
    return s;
}

// Bytes from 0x80 up are passed as negative numbers, 0xE4 as -28, the form in which the
// replacement table looks them up. The output is left open, so it still holds off readers and
// other writers until Schliesse or its end.
void Schreibe(Ausgabe* ausgabe, std::string const& s)
{
    for (char c : s)
        ausgabe->SchreibeZeichen(static_cast<signed char>(c));
}

// Runs the action and passes only if it throws Fehler with exactly this message, this code and the
// severity mt_warnung. An action that returns normally is recorded as a failure and the test goes
// on; an exception of an unrelated type is not caught here and ends the test.
template <class Fehler>
void ErwarteFehler(auto&& aktion, char const* meldung, eAusnTyp code)
{
    try {
        aktion();
        ADD_FAILURE() << "kein " << meldung;
    } catch (Fehler const& f) {
        EXPECT_EQ(f.GibMeldungstext().AlsString(), meldung);
        EXPECT_EQ(f.GibCode(), code);
        EXPECT_EQ(f.GibSchwere(), mt_warnung);
    }
}

} // namespace

TEST(Textpuffer, ReadsItsTextThenReportsTheEnd)
{
    Freigabe frei;
    Textpuffer* puffer = frei(Textpuffer::Erzeuge(Text("abc")));
    Eingabe* eingabe = frei(puffer->GibEingabe());
    EXPECT_FALSE(eingabe->IstBeendet());
    EXPECT_EQ(eingabe->LiesZeichen(), 'a');
    EXPECT_EQ(eingabe->LiesZeichen(), 'b');
    EXPECT_EQ(eingabe->LiesZeichen(), 'c');
    EXPECT_TRUE(eingabe->IstBeendet());
    // Reading past the end is no error: it gives 0 and leaves the count at 3.
    EXPECT_EQ(eingabe->LiesZeichen(), 0);
    EXPECT_EQ(eingabe->GibAnzahl(), 3u);
    EXPECT_EQ(puffer->GibKlassenname().AlsString(), "Textpuffer");
    EXPECT_EQ(eingabe->GibKlassenname().AlsString(), "TextpufferEingabe");
    EXPECT_EQ(eingabe->GibBeschreibung().AlsString(), "TextpufferEingabe");
}

TEST(Textpuffer, HighBytesReadBackAsNegativeCharacters)
{
    Freigabe frei;
    Textpuffer* puffer = frei(Textpuffer::Erzeuge(Text("ä")));
    Eingabe* eingabe = frei(puffer->GibEingabe());
    // The source text holds the letter as the single byte 0xE4, and 228 - 256 is -28. The expected
    // values of the UTF-8 tests rest on the same one-byte form of the literals.
    EXPECT_EQ(eingabe->LiesZeichen(), -28);
}

TEST(Textpuffer, LongTextsRoundTripExactlyThroughBothChannels)
{
    // The lengths cover the empty text, a single character, both sides of 10000, twice 10001 and a
    // much longer text, so an error at a boundary shows up as a lost or doubled byte.
    for (std::size_t laenge : {0u, 1u, 9999u, 10000u, 10001u, 20002u, 100000u}) {
        SCOPED_TRACE(laenge);
        Freigabe frei;
        std::string const text = LangerText(laenge);
        Textpuffer* ziel = frei(Textpuffer::Erzeuge(Text()));
        Ausgabe* ausgabe = frei(ziel->GibAusgabe());
        Schreibe(ausgabe, text);
        // Needed before the reading below: while a writer is open, the first read is refused with
        // FehlerOeffnen.
        ausgabe->Schliesse();
        EXPECT_EQ(*ziel->GibPuffer(), text);

        Eingabe* eingabe = frei(ziel->GibEingabe());
        EXPECT_EQ(LiesAlles(eingabe), text);
        EXPECT_EQ(eingabe->GibAnzahl(), laenge);
    }
}

TEST(Textpuffer, FillsFromAnInputOfAnyLength)
{
    for (std::size_t laenge : {0u, 10000u, 10001u, 20002u}) {
        SCOPED_TRACE(laenge);
        Freigabe frei;
        std::string const text = LangerText(laenge);
        Textpuffer* quelle = frei(Textpuffer::Erzeuge(Text(text)));
        Eingabe* eingabe = frei(quelle->GibEingabe());
        // One character is consumed first, so the copy can match the whole text only if Erzeuge
        // goes back to the start. For length 0 this read just gives 0.
        eingabe->LiesZeichen(); // the buffer starts the input again
        Textpuffer* kopie = frei(Textpuffer::Erzeuge(eingabe));
        EXPECT_EQ(*kopie->GibPuffer(), text);
    }
    Freigabe frei;
    // A null input gives an empty buffer. The cast is needed to pick the overload that takes an
    // input rather than the one that takes a Text.
    EXPECT_EQ(frei(Textpuffer::Erzeuge(static_cast<Eingabe*>(nullptr)))->GibPuffer().size(), 0u);
}

TEST(Textpuffer, SecondWriterIsRefusedUntilTheFirstCloses)
{
    Freigabe frei;
    Textpuffer* puffer = frei(Textpuffer::Erzeuge(Text()));
    Ausgabe* erste = frei(puffer->GibAusgabe());
    // Getting a second output is allowed, because an output claims the buffer at its first write
    // and not when it is made.
    Ausgabe* zweite = frei(puffer->GibAusgabe());
    Schreibe(erste, "ab");
    // The first attempt tries to open the buffer and reports why that fails. Later attempts on the
    // same output report instead that it is not open, so the two errors depend on the order of the
    // calls. Leere is refused in the same way as a write.
    ErwarteFehler<FehlerOeffnen>([&] { zweite->SchreibeZeichen('x'); }, "Textpuffer wird bereits beschrieben",
                                 at_OeffnenVerboten);
    ErwarteFehler<FehlerSchreiben>([&] { zweite->SchreibeZeichen('x'); },
                                   "Textpuffer wurde nicht korrekt zum Schreiben geöffnet",
                                   at_SchreibenVerboten);
    ErwarteFehler<FehlerSchreiben>([&] { zweite->Leere(); },
                                   "Textpuffer wurde nicht korrekt zum Schreiben geöffnet",
                                   at_SchreibenVerboten);
    // Neither refused 'x' has reached the buffer.
    EXPECT_EQ(puffer->GibPuffer().AlsString(), "ab");

    erste->Schliesse();
    // The refused output needs no Oeffne: once the first writer has closed, its next write opens
    // the buffer and appends.
    Schreibe(zweite, "cd");
    EXPECT_EQ(puffer->GibPuffer().AlsString(), "abcd");
}

TEST(Textpuffer, WritingWaitsForOpenReaders)
{
    Freigabe frei;
    Textpuffer* puffer = frei(Textpuffer::Erzeuge(Text("ab")));
    Eingabe* eingabe = frei(puffer->GibEingabe());
    Ausgabe* ausgabe = frei(puffer->GibAusgabe());
    // This read opens the input. An input that has merely been made does not hold off a writer, as
    // the next test shows by writing while an unread one exists.
    EXPECT_EQ(eingabe->LiesZeichen(), 'a');
    ErwarteFehler<FehlerOeffnen>(
        [&] { ausgabe->SchreibeZeichen('c'); },
        "Textpuffer wird lesend genutzt und kann nicht gleichzeitig beschrieben werden", at_OeffnenVerboten);
    EXPECT_EQ(puffer->GibPuffer().AlsString(), "ab");

    eingabe->Schliesse();
    // The write opens the output afresh after the earlier refusal and appends to "ab" instead of
    // replacing it.
    ausgabe->SchreibeZeichen('c');
    EXPECT_EQ(puffer->GibPuffer().AlsString(), "abc");
}

TEST(Textpuffer, ReadingWaitsForTheWriterAndNeedsReopeningAfterClose)
{
    Freigabe frei;
    Textpuffer* puffer = frei(Textpuffer::Erzeuge(Text("ab")));
    Ausgabe* ausgabe = frei(puffer->GibAusgabe());
    Eingabe* eingabe = frei(puffer->GibEingabe());
    // The input already exists here but has not read yet, so the writer may open.
    ausgabe->SchreibeZeichen('c');
    ErwarteFehler<FehlerOeffnen>(
        [&] { eingabe->LiesZeichen(); },
        "Textpuffer wird schreibend genutzt und kann nicht gleichzeitig gelesen werden", at_OeffnenVerboten);
    ausgabe->Schliesse();

    // Opens the input explicitly after its refused read. The text that follows starts at 'a' and
    // includes the 'c' written in between.
    eingabe->Oeffne();
    EXPECT_EQ(LiesAlles(eingabe), "abc");
    eingabe->Schliesse();
    // After Schliesse an input does not open itself again: reading and even asking for the end
    // fail until Oeffne is called, which starts at the first character again.
    ErwarteFehler<FehlerLesen>([&] { eingabe->LiesZeichen(); },
                               "Textpuffer wurde nicht korrekt zum Lesen geöffnet", at_LesenVerboten);
    ErwarteFehler<FehlerLesen>([&] { eingabe->IstBeendet(); },
                               "Textpuffer wurde nicht korrekt zum Lesen geöffnet", at_LesenVerboten);
    eingabe->Oeffne();
    EXPECT_EQ(eingabe->LiesZeichen(), 'a');
}

// Several inputs may be open on one buffer, each with its own position: b still gets 'x' after a
// has read two characters, and ZumAnfang takes a back to 'x' after it has reached the end.
TEST(Textpuffer, ReadersReadIndependently)
{
    Freigabe frei;
    Textpuffer* puffer = frei(Textpuffer::Erzeuge(Text("xyz")));
    Eingabe* a = frei(puffer->GibEingabe());
    Eingabe* b = frei(puffer->GibEingabe());
    EXPECT_EQ(a->LiesZeichen(), 'x');
    EXPECT_EQ(a->LiesZeichen(), 'y');
    EXPECT_EQ(b->LiesZeichen(), 'x');
    EXPECT_EQ(a->LiesZeichen(), 'z');
    a->ZumAnfang();
    EXPECT_EQ(a->LiesZeichen(), 'x');
}

TEST(Textpuffer, CountsLineFeedsIncludingTheLast)
{
    struct Fall {
        char const* text;
        unsigned int zeilen;
    };
    // The count is of line feeds, not of lines: "a\nb" gives 1, "a\nb\n" gives 2, and text without
    // a line feed gives 0. It needs no reading beforehand.
    for (Fall f : {Fall{"", 0}, Fall{"a\nb", 1}, Fall{"a\nb\n", 2}, Fall{"\n\n\n", 3}, Fall{"ab", 0}}) {
        Freigabe frei;
        Textpuffer* puffer = frei(Textpuffer::Erzeuge(Text(f.text)));
        EXPECT_EQ(frei(puffer->GibEingabe())->GibZeilen(), f.zeilen) << f.text;
        EXPECT_EQ(frei(puffer->GibAusgabe())->GibBeschreibung().AlsString(), "TextpufferAusgabe");
    }
}

TEST(Textpuffer, InputMadeOutsideTheBufferReadsButCannotCount)
{
    Freigabe frei;
    Textpuffer* puffer = frei(Textpuffer::Erzeuge(Text("a\nb")));
    // Made directly from the class instead of through GibEingabe. Such an input reads the text as
    // usual, but the counts of lines and characters are refused with FehlerLesen.
    TextpufferEingabe* fremd = frei(TextpufferEingabe::Erzeuge(puffer));
    EXPECT_EQ(LiesAlles(fremd), "a\nb");
    char const* meldung = "Textpuffer wurde nicht korrekt zum Schreiben oder Lesen geöffnet";
    ErwarteFehler<FehlerLesen>([&] { fremd->GibZeilen(); }, meldung, at_LesenVerboten);
    ErwarteFehler<FehlerLesen>([&] { fremd->GibAnzahl(); }, meldung, at_LesenVerboten);
    EXPECT_TRUE(fremd->IstGueltig());
    EXPECT_EQ(fremd->GibPuffer().AlsString(), "a\nb");
    // The pointer leads to the start of the text even though the input has been read to its end:
    // index 2 of "a\nb" is 'b'.
    EXPECT_EQ(fremd->GibZeiger()[2], 'b');
}

// The buffer may go before an input made outside it: the input then reads as
// one without a buffer instead of reading freed memory, and goes as any other.
TEST(Textpuffer, AnInputMadeOutsideTheBufferOutlivesIt)
{
    // Covers an input that has not read yet and one that is open with a position inside the text
    // when the buffer goes.
    for (bool gelesen : {false, true}) {
        Textpuffer* puffer = Textpuffer::Erzeuge(Text("abc"));
        TextpufferEingabe* fremd = TextpufferEingabe::Erzeuge(puffer);
        TextpufferEingabe* zweites = TextpufferEingabe::Erzeuge(puffer);
        if (gelesen) {
            EXPECT_EQ(fremd->LiesZeichen(), 'a');
        }
        // One input goes before the buffer and one stays, so the end of the buffer has to pass
        // over the first and still release the second. The objects are destroyed by hand because
        // this order is what is tested.
        zweites->Vernichte();
        puffer->Vernichte();
        EXPECT_EQ(fremd->LiesZeichen(), 0) << gelesen;
        EXPECT_TRUE(fremd->IstBeendet()) << gelesen;
        EXPECT_FALSE(fremd->IstGueltig()) << gelesen;
        EXPECT_EQ(fremd->GibPuffer().AlsString(), "") << gelesen;
        fremd->Vernichte();
    }
    // An input that goes first leaves the buffer as it was.
    Freigabe frei;
    Textpuffer* puffer = frei(Textpuffer::Erzeuge(Text("xy")));
    TextpufferEingabe::Erzeuge(puffer)->Vernichte();
    EXPECT_EQ(LiesAlles(frei(puffer->GibEingabe())), "xy");
}

TEST(Textpuffer, Utf8ChannelWritesReplacementBytes)
{
    struct Fall {
        eKodierung kodierung;
        std::string eingabe;
        std::string erwartet;
    };
    // The replacement depends on both byte and encoding: 0xE4 becomes two bytes for kod_utf8 and
    // stays one for the other two. The three characters 0x80, 0x89 and 0xDF become 3 + 3 + 2
    // bytes. The byte 0xE9 has no replacement and goes out unchanged even with kod_utf8.
    for (Fall const& f :
         {Fall{kod_utf8, "ä", "\xC3\xA4"}, Fall{kod_windows1252, "ä", "\xE4"},
          Fall{kod_isolatin1, "ä", "\xE4"}, Fall{kod_utf8, "€‰ß", "\xE2\x82\xAC\xE2\x80\xB0\xC3\x9F"},
          Fall{kod_utf8, "é", "\xE9"}, Fall{kod_utf8, "a", "a"}}) {
        Freigabe frei;
        Textpuffer* puffer = frei(Textpuffer::Erzeuge(Text()));
        Ausgabe* ausgabe = frei(puffer->GibAusgabe());
        // Set before writing, since the bytes are replaced on their way into the buffer and not
        // when it is read.
        ausgabe->SetzeKodierung(f.kodierung);
        EXPECT_EQ(ausgabe->GibKodierung(), f.kodierung);
        Schreibe(ausgabe, f.eingabe);
        EXPECT_EQ(*puffer->GibPuffer(), f.erwartet) << f.kodierung << " " << f.eingabe;
    }
}

TEST(Textpuffer, WriteLineAppendsTheLineBreak)
{
    Freigabe frei;
    Textpuffer* puffer = frei(Textpuffer::Erzeuge(Text()));
    Ausgabe* ausgabe = frei(puffer->GibAusgabe());
    ausgabe->SetzeKodierung(kod_utf8);
    ausgabe->SchreibeZeile(Text("Maß"));
    ausgabe->SchreibeZeile(Text(""));
    EXPECT_EQ(*puffer->GibPuffer(), "Ma\xC3\x9F\n\n");
    // Six bytes: two for "Ma", two for the UTF-8 form of 0xDF and one line feed for each of the
    // two lines, the empty one included.
    EXPECT_EQ(static_cast<TextpufferAusgabe*>(ausgabe)->GibPuffer().size(), 6u);
    // The digest covers the bytes written, line breaks and UTF-8 forms included.
    EXPECT_EQ(ausgabe->GibHash().AlsString(), sha256::calculate("Ma\xC3\x9F\n\n").asHexString());
}

TEST(Textpuffer, NewChannelsTakeTheDefaultFileEncoding)
{
    Freigabe frei;
    // Starting the environment reads the configuration, which resets the default.
    Umgebung::Objekt();
    // The default is a static member shared by the whole process, so it is saved here and put back
    // as soon as the channels exist; otherwise later tests would start with kod_utf8.
    eKodierung const vorher = Umgebung::m_ePlattformKodierung;
    Umgebung::m_ePlattformKodierung = kod_utf8;
    Textpuffer* puffer = frei(Textpuffer::Erzeuge(Text()));
    Ausgabe* ausgabe = frei(puffer->GibAusgabe());
    Eingabe* eingabe = frei(puffer->GibEingabe());
    Umgebung::m_ePlattformKodierung = vorher;
    // The default is already restored at this point, so the channels must have taken the encoding
    // when they were made. A later change of the default does not reach them.
    EXPECT_EQ(ausgabe->GibKodierung(), kod_utf8);
    EXPECT_EQ(eingabe->GibKodierung(), kod_utf8);
    eingabe->SetzeKodierung(kod_isolatin1);
    EXPECT_EQ(eingabe->GibKodierung(), kod_isolatin1);
}

TEST(Textpuffer, ChannelsOverBinaryValuesKeepTheirBytes)
{
    Freigabe frei;
    Binaerdaten* wert = frei(Binaerdaten::Erzeuge());
    Ausgabe* ausgabe = frei(wert->GibAusgabe());
    ausgabe->SetzeKodierung(kod_utf8);
    // With kod_utf8 a text buffer would turn these two bytes into C3 A4 E2 82 AC. Here they stay
    // two bytes, as the count of 2 and the values -28 and -128 read back below confirm.
    Schreibe(ausgabe, "\xE4\x80");
    ausgabe->Schliesse();
    EXPECT_EQ(ausgabe->GibBeschreibung().AlsString(), "BinaerdatenAusgabe");
    char const* meldung = "Binaerdaten kann nicht als Text gelesen werden";
    // The binary channels can be used through the text buffer classes, but handing out the content
    // as text is refused on both sides.
    ErwarteFehler<FehlerLesen>([&] { static_cast<TextpufferAusgabe*>(ausgabe)->GibPuffer(); }, meldung,
                               at_LesenVerboten);

    Eingabe* eingabe = frei(wert->GibEingabe());
    EXPECT_EQ(eingabe->GibBeschreibung().AlsString(), "BinaerdatenEingabe");
    // Asked before any read, so the count is the length of the content and not the number of
    // characters read so far.
    EXPECT_EQ(eingabe->GibAnzahl(), 2u);
    EXPECT_EQ(eingabe->LiesZeichen(), -28);
    EXPECT_EQ(eingabe->LiesZeichen(), -128);
    EXPECT_TRUE(eingabe->IstBeendet());
    ErwarteFehler<FehlerLesen>([&] { static_cast<TextpufferEingabe*>(eingabe)->GibPuffer(); }, meldung,
                               at_LesenVerboten);
}

TEST(Textpuffer, ReplacementTableMatchesSignedBytesOnly)
{
    EXPECT_STREQ(Ausgabe::GibErsatztext(-28, kod_utf8), "\xC3\xA4");
    // 228 is the same byte as -28 when taken as unsigned, but finds no entry. Callers have to
    // convert to signed char first, as the last check does for 0x89.
    EXPECT_EQ(Ausgabe::GibErsatztext(228, kod_utf8), nullptr);
    EXPECT_EQ(Ausgabe::GibErsatztext(-28, kod_windows1252), nullptr);
    EXPECT_EQ(Ausgabe::GibErsatztext('a', kod_utf8), nullptr);
    EXPECT_STREQ(Ausgabe::GibErsatztext(static_cast<signed char>('\x89'), kod_utf8), "\xE2\x80\xB0");
}

TEST(Textpuffer, ReplacementIsTheTranscriptionsUtf8Form)
{
    // A UTF-8 channel writes exactly the characters the transcription converts, as
    // the same bytes; every other byte stays as it is in both.
    for (int b = 0x80; b <= 0xFF; ++b) {
        std::string const zeichen(1, static_cast<char>(b));
        char const* ersatz = Ausgabe::GibErsatztext(static_cast<signed char>(b), kod_utf8);
        std::string const umgeschrieben = basic_transscript(zeichen, false);
        // A null replacement means the byte goes out as it is, so the byte itself is then
        // expected: 0xE4 must give C3 A4 in both, 0xE9 must stay 0xE9.
        EXPECT_EQ(umgeschrieben, ersatz != nullptr ? std::string(ersatz) : zeichen) << b;
    }
}

TEST(Textpuffer, DestroyingTheBufferLeavesItsChannelsUsable)
{
    Textpuffer* puffer = Textpuffer::Erzeuge(Text("abc"));
    Eingabe* eingabe = puffer->GibEingabe();
    Ausgabe* ausgabe = puffer->GibAusgabe();
    puffer->Vernichte();
    EXPECT_TRUE(eingabe->IstBeendet());
    EXPECT_EQ(eingabe->LiesZeichen(), 0);
    EXPECT_EQ(eingabe->GibAnzahl(), 0u);
    EXPECT_FALSE(eingabe->IstGueltig());
    // A write without a buffer is dropped without an exception, and GibPuffer then gives an empty
    // text.
    ausgabe->SchreibeZeichen('x');
    EXPECT_EQ(static_cast<TextpufferAusgabe*>(ausgabe)->GibPuffer().size(), 0u);
    // The channels outlive their buffer, so they still have to be destroyed one by one.
    eingabe->Vernichte();
    ausgabe->Vernichte();
}

TEST(Textpuffer, DestroyedChannelsLeaveTheBuffer)
{
    Freigabe frei;
    Textpuffer* puffer = frei(Textpuffer::Erzeuge(Text("abc")));
    Ausgabe* schreiber = puffer->GibAusgabe();
    schreiber->SchreibeZeichen('d');
    schreiber->Vernichte(); // no Schliesse: the destructor ends the writing
    // This input can read only because the writer's end has freed the buffer; with the writer
    // still open the next line would throw.
    Eingabe* leser = puffer->GibEingabe();
    EXPECT_EQ(leser->LiesZeichen(), 'a');
    leser->Vernichte(); // an open reader that goes no longer blocks writers
    Ausgabe* neu = frei(puffer->GibAusgabe());
    neu->SchreibeZeichen('e');
    EXPECT_EQ(puffer->GibPuffer().AlsString(), "abcde");
}

TEST(Textpuffer, InputThatOwnsItsBufferDestroysIt)
{
    Textpuffer* eigener = Textpuffer::Erzeuge(Text("a"));
    auto* besitzer = static_cast<TextpufferEingabe*>(eigener->GibEingabe());
    // From here the input destroys the buffer along with itself. The buffer is therefore not
    // registered with Freigabe, which would destroy it a second time.
    besitzer->SetzePufferBesitz(true);
    EXPECT_TRUE(VerdilObjekt::IstLebend(static_cast<VerdilObjekt*>(eigener)));
    besitzer->Vernichte();
    EXPECT_FALSE(VerdilObjekt::IstLebend(static_cast<VerdilObjekt*>(eigener)));

    Freigabe frei;
    Textpuffer* fremder = frei(Textpuffer::Erzeuge(Text("b")));
    // Without SetzePufferBesitz an input leaves its buffer alone, so a new input can still read
    // 'b'.
    fremder->GibEingabe()->Vernichte();
    EXPECT_EQ(frei(fremder->GibEingabe())->LiesZeichen(), 'b');
}

TEST(Textpuffer, CopyTakesTheContentButNoChannels)
{
    Freigabe frei;
    Textpuffer* puffer = frei(Textpuffer::Erzeuge(Text("abc")));
    Ausgabe* ausgabe = frei(puffer->GibAusgabe());
    ausgabe->SchreibeZeichen('d');
    // Copied while the writer of the original is open: the text already holds the 'd', and the
    // copy gets an identifier of its own.
    Textpuffer* kopie = new Textpuffer(*puffer);
    EXPECT_EQ(kopie->GibPuffer().AlsString(), "abcd");
    EXPECT_NE(kopie->GibIdentifizierer(), puffer->GibIdentifizierer());
    // The copy has no writer: it can be read at once.
    Eingabe* leser = frei(kopie->GibEingabe());
    EXPECT_EQ(leser->LiesZeichen(), 'a');
    kopie->Vernichte();
    // The reader belongs to the copy and was open when the copy went; it now gives 0 instead of
    // 'b'.
    EXPECT_EQ(leser->LiesZeichen(), 0);
    // The original's writer has stayed open through the life and end of the copy and goes on
    // appending.
    ausgabe->SchreibeZeichen('e');
    EXPECT_EQ(puffer->GibPuffer().AlsString(), "abcde");
}
