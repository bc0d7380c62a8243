// The file channels: writing and reading back in each encoding, plain and
// gzip-compressed; counts, reopening and the failures of opening, reading and
// writing.
#include "DateiAusgabe.h"
#include "DateiEingabe.h"
#include "Umgebung.h"
#include "support/Dateigroessengrenze.h"
#include "support/Halter.h"
#include "support/Kanalprobe.h"
#include "support/ObjektbasisProbe.h"
#include "support/Ordner.h"
#include "support/UmgebungTestbasis.h"

#include <gtest/gtest.h>

#include <iconv.h>
#include <zlib.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace Verdil;
using namespace Verdil::Testhilfe;
using VerdilTest::Beschreibung;
using VerdilTest::Halter;

namespace {

// The UTF-8 form that glibc gives a Windows-1252 character; empty where the code
// page assigns none.
std::string Utf8NachIconv(unsigned char b)
{
    // A fresh converter is opened for one byte and closed again, so no state carries over between
    // calls.
    iconv_t d = iconv_open("UTF-8", "WINDOWS-1252");
    char ein[1] = {static_cast<char>(b)};
    // Eight bytes leave ample room: "€" (0x80) takes three in UTF-8, E2 82 AC.
    char aus[8];
    // iconv moves the pointers it is given. The array names cannot move, hence the copies, and
    // afterwards a - aus is the number of bytes written.
    char* e = ein;
    char* a = aus;
    std::size_t rest = 1, frei = sizeof aus;
    std::size_t const r = iconv(d, &e, &rest, &a, &frei);
    iconv_close(d);
    // iconv returns size_t(-1) for a byte it cannot convert, such as 0x81, and 0 after an exact
    // conversion. The empty result therefore means "not assigned"; the last test relies on this.
    return r == 0 ? std::string(aus, std::size_t(a - aus)) : std::string();
}

// Decodes the whole text to UTF-32 and throws the result away. An invalid sequence, or one cut off
// at the end, makes iconv fail, so only well-formed text passes.
bool IstUtf8(std::string const& s)
{
    iconv_t d = iconv_open("UTF-32", "UTF-8");
    // One input byte gives at most one code point of four bytes, and the extra eight bytes leave
    // room for a byte order mark. A failure thus comes from the text and not from a full buffer.
    std::string aus(4 * s.size() + 8, '\0');
    // iconv takes a pointer to non-const char but does not change the input.
    char* e = const_cast<char*>(s.data());
    char* a = aus.data();
    std::size_t rest = s.size(), frei = aus.size();
    std::size_t const r = iconv(d, &e, &rest, &a, &frei);
    iconv_close(d);
    return r != std::size_t(-1) && rest == 0;
}

// Shared ground of the tests: a folder for their files and helpers that build channels without
// opening them. A test calls Oeffne itself, which lets it check what holds before opening and what
// opening does when it fails.
class DateiKanal : public ::testing::Test {
protected:
    // Encoding and compression are set here, before the caller opens the channel. By default the
    // output is plain Windows-1252, so the bytes of a text are expected in the file unchanged.
    Halter<DateiAusgabe> Ausgabe(std::string const& pfad, eKodierung kodierung = kod_windows1252,
                                 bool komprimiert = false)
    {
        Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(pfad.c_str())));
        ausgabe->SetzeKodierung(kodierung);
        ausgabe->Komprimiere(komprimiert);
        return ausgabe;
    }
    Halter<DateiEingabe> Eingabe(std::string const& pfad)
    {
        return Halter<DateiEingabe>(DateiEingabe::Erzeuge(Text(pfad.c_str())));
    }
    // The content as a plain and as a gzip-compressed file.
    std::vector<std::string> PlainUndGzip(std::string const& name, std::string const& inhalt)
    {
        // Both files hold the same content, so a test that loops over them expects equal results
        // from the plain and the compressed input.
        std::string const gz = ordner.Unter(name + ".gz");
        SchreibeGzip(gz, inhalt);
        return {ordner.Schreibe(name, inhalt), gz};
    }

    // GoogleTest builds a new fixture object for each test, so the tests do not share this member.
    Ordner ordner;
};

TEST_F(DateiKanal, WritesAndReadsBackInEachEncodingPlainAndCompressed)
{
    struct Fall {
        eKodierung kodierung;
        bool komprimiert;
    };
    // Lines and single characters; "ä" and "€" are Windows-1252 bytes.
    std::string const zeile = "Straße ä € 1.5";
    // The literal is split after \x9F because the following "e" is a hexadecimal digit and would
    // be read as part of the escape.
    std::string const utf8Zeile = "Stra\xC3\x9F"
                                  "e \xC3\xA4 \xE2\x82\xAC 1.5";
    // Windows-1252 and kod_isolatin1 share one expectation: the bytes go out as they came in, even
    // 0x80 for "€". Only kod_utf8 converts.
    for (Fall const f : {Fall{kod_isolatin1, false}, Fall{kod_utf8, false}, Fall{kod_windows1252, false},
                         Fall{kod_isolatin1, true}, Fall{kod_utf8, true}, Fall{kod_windows1252, true}}) {
        SCOPED_TRACE(testing::Message()
                     << "Kodierung " << f.kodierung << (f.komprimiert ? " gzip" : " plain"));
        // The encoding's number and the "z" give the six cases different paths, so none reads a
        // file left by another.
        std::string const pfad =
            ordner.Unter("aus" + std::to_string(f.kodierung) + (f.komprimiert ? "z" : ""));
        auto ausgabe = Ausgabe(pfad, f.kodierung, f.komprimiert);
        ausgabe->Oeffne();
        ausgabe->SchreibeZeile(Text(zeile.c_str()));
        ausgabe->SchreibeZeile(Text(""));
        // "ü" is 0xFC, which is -4 as a signed char. The channel has to take the negative value as
        // that byte, not as an end or an error.
        for (char c : std::string("ü!"))
            ausgabe->SchreibeZeichen(static_cast<signed char>(c));
        ausgabe->Schliesse();

        // The two line feeds come from the line and from the empty line after it. Single
        // characters add none, so the content ends in "ü!".
        std::string const erwartet =
            f.kodierung == kod_utf8 ? utf8Zeile + "\n\n\xC3\xBC!" : zeile + "\n\n\xFC!";
        std::string const datei = pfad + (f.komprimiert ? ".gz" : "");
        std::string const roh = LiesDatei(datei);
        ASSERT_GE(roh.size(), 2u);
        // A gzip file starts with the bytes 1F 8B, and the plain text here does not, so the raw
        // file shows whether compression took place.
        EXPECT_EQ(roh.substr(0, 2) == "\x1F\x8B", f.komprimiert);
        EXPECT_EQ(LiesGzip(datei), erwartet);
        // The digest is that of the encoded text before compression: for one encoding it is the
        // same whether or not the file is compressed.
        EXPECT_EQ(ausgabe->GibHash().AlsString(), Sha256(erwartet));

        // The input is told neither encoding nor compression. It has to find out about the
        // compression itself, and it hands back the bytes as encoded in the file.
        auto eingabe = Eingabe(datei);
        eingabe->Oeffne();
        EXPECT_EQ(eingabe->IstKomprimiert(), f.komprimiert);
        EXPECT_EQ(LiesAlles(*eingabe), erwartet);
        // The count is of unpacked bytes, not of the file's size on disk, and can still be asked
        // after reading to the end.
        EXPECT_EQ(eingabe->GibAnzahl(), erwartet.size());
        // Lines are counted by their line feeds: "ü!" after the second one does not make a third
        // line.
        EXPECT_EQ(eingabe->GibZeilen(), 2u);
    }
}

TEST_F(DateiKanal, ACompressedOutputAddsGzOnceWhateverTheCase)
{
    struct Fall {
        char const* pfad;
        char const* datei;
    };
    // The ending is compared without regard to case: "out.xml.GZ" stays as it is, while "out.XML"
    // becomes "out.XML.gz".
    for (Fall const f :
         {Fall{"out.XML", "out.XML.gz"}, Fall{"out.xml.GZ", "out.xml.GZ"}, Fall{"a.gz", "a.gz"}}) {
        SCOPED_TRACE(f.pfad);
        auto ausgabe = Ausgabe(ordner.Unter(f.pfad), kod_windows1252, true);
        ausgabe->Oeffne();
        ausgabe->SchreibeZeile(Text("x"));
        ausgabe->Schliesse();
        EXPECT_EQ(LiesGzip(ordner.Unter(f.datei)), "x\n");
        // The channel goes on reporting the path it was given, even where the file on disk has the
        // added ".gz". Code that wants to open the file cannot rely on this name alone.
        EXPECT_EQ(ausgabe->GibPfadname().AlsString(), ordner.Unter(f.pfad));
        EXPECT_EQ(ausgabe->GibBeschreibung().AlsString(), ordner.Unter(f.pfad));
    }
}

TEST_F(DateiKanal, TheDigestCoversTheLineAndItsLineFeedAndIsFixedByTheFirstAsk)
{
    auto ausgabe = Ausgabe(ordner.Unter("abc"));
    ausgabe->Oeffne();
    ausgabe->SchreibeZeile(Text("abc"));
    // This first call closes the digest at "abc\n". The later line still reaches the file, but the
    // digest no longer matches the file's full content.
    std::string const summe = ausgabe->GibHash().AlsString();
    EXPECT_EQ(summe, Sha256("abc\n"));
    ausgabe->SchreibeZeile(Text("def"));
    EXPECT_EQ(ausgabe->GibHash().AlsString(), summe);
    ausgabe->Schliesse();
    EXPECT_EQ(LiesDatei(ordner.Unter("abc")), "abc\ndef\n");
}

TEST_F(DateiKanal, ByteFFReadsAsMinusOneAndReadingGoesOnToTheEnd)
{
    // The explicit length of 5 keeps the zero byte and the "c" behind it, where a plain C string
    // would stop. The split after \xFF keeps "b" from being read as a hexadecimal digit.
    std::string const pfad = ordner.Schreibe("ff",
                                             std::string("a\xFF"
                                                         "b\0c",
                                                         5));
    auto eingabe = Eingabe(pfad);
    eingabe->Oeffne();
    EXPECT_EQ(eingabe->LiesZeichen(), 'a');
    // Characters come back signed, so 0xFF is -1, and a zero byte gives the same 0 as the end.
    // Neither value marks the end by itself; a reader of arbitrary bytes has to ask IstBeendet.
    EXPECT_EQ(eingabe->LiesZeichen(), -1);
    EXPECT_FALSE(eingabe->IstBeendet());
    EXPECT_EQ(eingabe->LiesZeichen(), 'b');
    EXPECT_EQ(eingabe->LiesZeichen(), 0); // a zero byte, not the end
    EXPECT_FALSE(eingabe->IstBeendet());
    EXPECT_EQ(eingabe->LiesZeichen(), 'c');
    // Taking the last byte does not yet set the end. Only the next read, which finds nothing,
    // returns 0 and sets it.
    EXPECT_FALSE(eingabe->IstBeendet());
    EXPECT_EQ(eingabe->LiesZeichen(), 0);
    EXPECT_TRUE(eingabe->IstBeendet());
    EXPECT_EQ(eingabe->GibAnzahl(), 5u);
}

TEST_F(DateiKanal, BlocksGiveTheBytesOfSingleReadsAndTheEndOnlyOnceNothingIsLeft)
{
    std::string const inhalt("a\xFF"
                             "b\0c",
                             5);
    for (std::string const& pfad : PlainUndGzip("block", inhalt)) {
        SCOPED_TRACE(pfad);
        auto eingabe = Eingabe(pfad);
        eingabe->Oeffne();
        char block[8] = {};
        EXPECT_EQ(eingabe->LiesBlock(block, 2), 2u);
        EXPECT_EQ(std::string(block, 2), inhalt.substr(0, 2));
        // Eight bytes are asked for and three are left: a short block is no error and does not yet
        // mean the end. Only a result of 0 does.
        EXPECT_EQ(eingabe->LiesBlock(block, sizeof block), 3u) << "the zero byte is data";
        EXPECT_EQ(std::string(block, 3), inhalt.substr(2));
        EXPECT_FALSE(eingabe->IstBeendet()) << "the last bytes are taken, the end not yet found";
        EXPECT_EQ(eingabe->LiesBlock(block, sizeof block), 0u);
        EXPECT_TRUE(eingabe->IstBeendet());
        // Going back to the start also clears the end, and the next read gives the first byte
        // again, for the compressed file too.
        eingabe->ZumAnfang();
        EXPECT_FALSE(eingabe->IstBeendet());
        EXPECT_EQ(eingabe->LiesZeichen(), 'a');
    }
}

TEST_F(DateiKanal, CountingLeavesTheReadPositionAndTheEndWhereTheyWere)
{
    std::string const inhalt = "eins\nzwei\ndrei";
    for (std::string const& pfad : PlainUndGzip("zaehlen", inhalt)) {
        SCOPED_TRACE(pfad);
        auto eingabe = Eingabe(pfad);
        eingabe->Oeffne();
        // Counting before the first read must not use up anything: the next character is still the
        // first, "e".
        EXPECT_EQ(eingabe->GibAnzahl(), inhalt.size());
        EXPECT_EQ(eingabe->LiesZeichen(), 'e');
        EXPECT_EQ(eingabe->LiesZeichen(), 'i');
        // The count is taken in the middle of reading and covers the whole file, not just the part
        // read so far. Reading then goes on with "n", the third byte.
        EXPECT_EQ(eingabe->GibZeilen(), 2u);
        EXPECT_EQ(eingabe->LiesZeichen(), 'n');
        EXPECT_EQ(LiesAlles(*eingabe), inhalt.substr(3));
        EXPECT_TRUE(eingabe->IstBeendet());

        // A new opening counts anew; at the end the end stays.
        eingabe->ZumAnfang();
        LiesAlles(*eingabe);
        EXPECT_EQ(eingabe->GibZeilen(), 2u);
        EXPECT_TRUE(eingabe->IstBeendet());
        EXPECT_EQ(eingabe->LiesZeichen(), 0);
    }
}

// Line feeds are counted wherever they fall: at a block's last or first byte,
// in a row, or not at the end of the file.
TEST_F(DateiKanal, LinesAreCountedAcrossTheCountingBlocks)
{
    std::string inhalt;
    // The three positions are the last byte of the first 65536, the first byte after it and the
    // last byte of the second 65536. None is a multiple of 7, so they have to be named for a line
    // feed to fall there.
    for (std::size_t i = 0; i < 200000; ++i)
        inhalt += (i % 7 == 0 || i == 65535 || i == 65536 || i == 131071) ? '\n' : 'x';
    inhalt += "\n\n\nletzte Zeile ohne Ende";
    // The multiples of 7 below 200000 give 28572 line feeds, the three named positions 3 and the
    // tail another 3: 28578. The unfinished last line does not count.
    auto const erwartet = static_cast<unsigned>(std::count(inhalt.begin(), inhalt.end(), '\n'));
    for (std::string const& pfad : PlainUndGzip("zeilen", inhalt)) {
        SCOPED_TRACE(pfad);
        auto eingabe = Eingabe(pfad);
        eingabe->Oeffne();
        EXPECT_EQ(eingabe->GibZeilen(), erwartet);
        EXPECT_EQ(eingabe->GibAnzahl(), inhalt.size());
    }
}

TEST_F(DateiKanal, ReopeningStartsAtTheFirstByte)
{
    auto eingabe = Eingabe(ordner.Schreibe("x", "xyz"));
    eingabe->Oeffne();
    EXPECT_EQ(eingabe->LiesZeichen(), 'x');
    eingabe->ZumAnfang();
    EXPECT_EQ(LiesAlles(*eingabe), "xyz");
    eingabe->Schliesse();
    // A closed input acts as one at its end: reads give 0 and the count is 0, although the file
    // still holds three bytes.
    EXPECT_TRUE(eingabe->IstBeendet());
    EXPECT_EQ(eingabe->LiesZeichen(), 0);
    EXPECT_EQ(eingabe->GibAnzahl(), 0u);
}

TEST_F(DateiKanal, AnInputThatCannotBeOpenedStaysClosedWithAWarning)
{
    Belegung<bool> warnungen(Umgebung::m_bWarnungen, true);
    Mitschrift mitschrift;
    std::string const fehlt = ordner.Unter("fehlt");

    auto eingabe = Eingabe(fehlt);
    // The missing file is already known before opening, but the warning is written only by Oeffne.
    // Asking IstGueltig therefore leaves the log empty.
    EXPECT_FALSE(eingabe->IstGueltig());
    EXPECT_TRUE(mitschrift->m_vZeilen.empty());
    eingabe->Oeffne();
    EXPECT_TRUE(mitschrift->Enthaelt("warnung: File Open Failure: Öffnen der Datei " + fehlt +
                                     " fehlgeschlagen. Fehlercode:  Fehler: 2"));
    EXPECT_TRUE(eingabe->IstBeendet());
    EXPECT_EQ(eingabe->LiesZeichen(), 0);
    EXPECT_EQ(eingabe->GibZeilen(), 0u);

    // A folder is no file to read.
    auto ordnerEingabe = Eingabe(ordner.Pfad());
    EXPECT_FALSE(ordnerEingabe->IstGueltig());
    EXPECT_TRUE(eingabe->IstBeendet());
}

TEST_F(DateiKanal, AnOutputThatCannotBeCreatedThrowsFehlerOeffnen)
{
    // The folders in between do not exist, so the file cannot be created. Building the channel
    // still succeeds; the failure belongs to Oeffne.
    std::string const pfad = ordner.Unter("kein/ordner/aus.txt");
    auto ausgabe = Ausgabe(pfad);
    try {
        ausgabe->Oeffne();
        ADD_FAILURE() << "kein FehlerOeffnen";
    } catch (FehlerOeffnen const& f) {
        EXPECT_EQ(f.GibMeldungstext().AlsString(),
                  "Öffnen der Datei " + pfad + " fehlgeschlagen. Fehlercode: 2");
        EXPECT_EQ(f.GibCode(), at_NichtSchreiben);
        // The exception carries the severity of a warning, and the channel stays usable
        // afterwards, only without a file.
        EXPECT_EQ(f.GibSchwere(), mt_warnung);
    }
    // Closed, it takes lines without a file.
    EXPECT_NO_THROW(ausgabe->SchreibeZeile(Text("x")));
}

TEST_F(DateiKanal, AnOutputWithoutPathWritesNowhere)
{
    auto ausgabe = Ausgabe("");
    EXPECT_NO_THROW(ausgabe->Oeffne());
    EXPECT_NO_THROW(ausgabe->SchreibeZeile(Text("x")));
    EXPECT_NO_THROW(ausgabe->Schliesse());
}

// A disk that takes no more bytes: the files of the process may not grow.
TEST_F(DateiKanal, AFailedWriteThrowsFehlerSchreiben)
{
    std::string const pfad = ordner.Unter("voll");
    auto ausgabe = Ausgabe(pfad);
    ausgabe->Oeffne();
    ausgabe->SchreibeZeile(Text("x"));
    // The limit comes after opening and writing, while the line still waits in the channel. Leere
    // is then the first step that has to put bytes into the file, and so the one that fails.
    Verdil::Test::Dateigroessengrenze grenze(0);
    try {
        ausgabe->Leere();
        ADD_FAILURE() << "kein FehlerSchreiben";
    } catch (FehlerSchreiben const& f) {
        // The limit holds for the whole process, so it is lifted before the checks, whose own
        // output may go to a file.
        grenze.Hebeauf();
        EXPECT_EQ(f.GibMeldungstext().AlsString(),
                  "Schreiben der Datei " + pfad + " fehlgeschlagen. Fehlercode: " + std::to_string(EFBIG));
        EXPECT_EQ(f.GibCode(), at_SchreibenVerboten);
    }
}

// Written bytes gather in the channel and go out in pieces: lines of every
// length that run across several pieces, characters between them and a zero
// byte reach the file whole and in order, and the digest (which leaves out zero
// bytes) covers them all, asked before and after closing.
TEST_F(DateiKanal, LinesAcrossTheBufferReachFileAndDigestWhole)
{
    struct Fall {
        eKodierung kodierung;
        bool komprimiert;
    };
    for (Fall const f : {Fall{kod_isolatin1, false}, Fall{kod_utf8, false}, Fall{kod_isolatin1, true},
                         Fall{kod_utf8, true}}) {
        SCOPED_TRACE(testing::Message()
                     << "Kodierung " << f.kodierung << (f.komprimiert ? " gzip" : " plain"));
        std::string const pfad =
            ordner.Unter("puffer" + std::to_string(f.kodierung) + (f.komprimiert ? "z" : ""));
        auto ausgabe = Ausgabe(pfad, f.kodierung, f.komprimiert);
        ausgabe->Oeffne();
        std::string erwartet;
        // Gives the bytes expected in the file for one character. In UTF-8, 0xE4 becomes C3 A4 and
        // 0x80 becomes E2 82 AC; ASCII, and any byte in the other encoding, stays as it is.
        auto form = [&](char c) {
            if (f.kodierung != kod_utf8 || static_cast<unsigned char>(c) < 0x80)
                return std::string(1, c);
            return Utf8NachIconv(static_cast<unsigned char>(c));
        };
        // About 300 kB: lines of 0 to 3,000 bytes, some with "ä" and "€".
        for (int i = 0; erwartet.size() < 300000; ++i) {
            // The lengths run 0, 37, 74 and so on up to 2997 at i = 81, then wrap to 33 at i = 82.
            // Line ends therefore fall at shifting places relative to the channel's pieces.
            std::string zeile(static_cast<std::size_t>(i * 37 % 3001), static_cast<char>('a' + i % 26));
            // The first line (i = 0) is empty, and back() on an empty string is undefined.
            if (i % 3 == 0 && !zeile.empty())
                zeile.back() = '\xE4';
            if (i % 5 == 0)
                zeile += '\x80';
            ausgabe->SchreibeZeile(Text(zeile.c_str()));
            for (char c : zeile)
                erwartet += form(c);
            erwartet += '\n';
            // The "#" follows the line feed and so stands directly before the next line, which
            // checks that characters and lines keep their order in the channel.
            if (i % 7 == 0) {
                ausgabe->SchreibeZeichen('#');
                erwartet += '#';
            }
        }
        // The zero byte is left out of erwartet: the digest skips it, while the file must contain
        // it. The two checks below differ in just that byte.
        ausgabe->SchreibeZeichen(0);
        ausgabe->SchreibeZeile(Text("Ende"));
        std::string const summe = ausgabe->GibHash().AlsString();
        EXPECT_EQ(summe, Sha256(erwartet + "Ende\n"));
        ausgabe->Schliesse();
        EXPECT_EQ(ausgabe->GibHash().AlsString(), summe);
        // The zero byte is built with a length, since the literal "\0" would be taken as an empty
        // string.
        EXPECT_EQ(LiesGzip(pfad + (f.komprimiert ? ".gz" : "")), erwartet + std::string(1, '\0') + "Ende\n");
    }
}

TEST_F(DateiKanal, WhatIsWrittenBeforeOpeningGoesIntoTheDigestOnly)
{
    std::string const pfad = ordner.Unter("vorher");
    auto ausgabe = Ausgabe(pfad);
    // No file is open yet, so this line is lost to the file without an error, yet it counts for
    // the digest. The digest then equals that of the file only if nothing was written before
    // opening.
    ausgabe->SchreibeZeile(Text("vorher"));
    ausgabe->Oeffne();
    ausgabe->SchreibeZeile(Text("nachher"));
    ausgabe->Schliesse();
    EXPECT_EQ(LiesDatei(pfad), "nachher\n");
    EXPECT_EQ(ausgabe->GibHash().AlsString(), Sha256("vorher\nnachher\n"));
}

// A failure of the last piece shows at closing; the file is closed all the same
// and reported once.
TEST_F(DateiKanal, AFailedWriteOfTheLastPieceThrowsAtClosing)
{
    auto ausgabe = Ausgabe(ordner.Unter("voll"));
    ausgabe->Oeffne();
    ausgabe->SchreibeZeile(Text("x"));
    Verdil::Test::Dateigroessengrenze grenze(0);
    // Writing the line raised no error, because it only reached the channel. A caller learns of
    // the loss from Schliesse and has to expect an exception there.
    EXPECT_THROW(ausgabe->Schliesse(), FehlerSchreiben);
    grenze.Hebeauf();
    EXPECT_NO_THROW(ausgabe->Schliesse());
}

TEST_F(DateiKanal, DamagedCompressedDataThrowsFehlerLesenAndEndsTheInput)
{
    std::string text;
    for (int i = 0; i < 2000; ++i)
        text += "Zeile " + std::to_string(i) + "\n";
    std::string const ganz = ordner.Unter("ganz.gz");
    SchreibeGzip(ganz, text);
    std::string const gz = LiesDatei(ganz);
    std::string beschaedigt = gz;
    // One byte in the middle is changed and the length kept, so the damage shows only on unpacking
    // or in the checksum.
    beschaedigt[gz.size() / 2] ^= 0x55;
    struct Fall {
        char const* name;
        std::string bytes;
    };
    // The last case holds all the compressed data and lacks only the final four bytes of the gzip
    // trailer. Text that unpacks completely still counts as damaged if the trailer is cut short.
    for (Fall const& f :
         {Fall{"abgeschnitten", gz.substr(0, gz.size() / 2)}, Fall{"beschaedigt", beschaedigt},
          Fall{"ohne Pruefsumme", gz.substr(0, gz.size() - 4)}}) {
        SCOPED_TRACE(f.name);
        // These names have no ".gz", yet the error is expected: the input recognizes compressed
        // data by its content, not by the file name.
        std::string const pfad = ordner.Schreibe(f.name, f.bytes);
        auto eingabe = Eingabe(pfad);
        eingabe->Oeffne();
        EXPECT_THROW(eingabe->GibAnzahl(), FehlerLesen);
        // The failed count must not hide the fault from a second attempt: after going back to the
        // start, reading has to fail by itself.
        eingabe->ZumAnfang();
        try {
            LiesAlles(*eingabe);
            ADD_FAILURE() << "kein FehlerLesen";
        } catch (FehlerLesen const& f) {
            EXPECT_EQ(f.GibCode(), at_LesenVerboten);
            // rfind with position 0 tests only for the start of the message. The reason after the
            // colon depends on the kind of damage and is left open.
            EXPECT_EQ(
                f.GibMeldungstext().AlsString().rfind("Lesen der Datei " + pfad + " fehlgeschlagen: ", 0),
                0u);
        }
        EXPECT_TRUE(eingabe->IstBeendet());
        EXPECT_EQ(eingabe->LiesZeichen(), 0);
    }
}

// 70 MB of one letter in 70 kB: past the bound of decompression (its floor of 64 MB,
// the setting's factor giving less for so small a file), whether read by
// characters, by blocks or counted.
TEST_F(DateiKanal, CompressedDataPastTheBoundThrowsFehlerLesen)
{
    std::string const pfad = ordner.Unter("null.gz");
    gzFile datei = gzopen(pfad.c_str(), "wb6");
    std::string const block(1u << 20, 'x');
    // 70 blocks of 1 MiB make 73400320 bytes. The first 64 reach exactly the bound of 67108864, so
    // it is passed within the 65th, well before the end of the data.
    for (int i = 0; i < 70; ++i)
        gzwrite(datei, block.data(), static_cast<unsigned>(block.size()));
    gzclose(datei);
    std::string const grund = "die komprimierten Daten ergeben entpackt mehr als 67108864 Bytes (Einstellung "
                              "MaxEntpackfaktor)";
    std::vector<char> puffer(1u << 16);
    // Each way reads until the input reports its end, so without the bound it would run through
    // all 70 MB and reach ADD_FAILURE. The loop by characters may stop at 0 because the data holds
    // no zero byte.
    struct Weg {
        char const* name;
        std::function<void(Verdil::Eingabe&)> lies;
    } const wege[] = {
        {"Zeichen", [](Verdil::Eingabe& e) { while (e.LiesZeichen() != 0) {} }},
        {"Bloecke", [&](Verdil::Eingabe& e) { while (e.LiesBlock(puffer.data(), unsigned(puffer.size())) > 0) {} }},
        {"Zaehlen", [](Verdil::Eingabe& e) { e.GibAnzahl(); }},
    };
    for (Weg const& w : wege) {
        SCOPED_TRACE(w.name);
        // A new channel for each way, so that the bound is met afresh and not found already
        // exceeded by the way before.
        auto eingabe = Eingabe(pfad);
        eingabe->Oeffne();
        try {
            w.lies(*eingabe);
            ADD_FAILURE() << "kein FehlerLesen";
        } catch (FehlerLesen const& f) {
            EXPECT_EQ(f.GibMeldungstext().AlsString(), "Lesen der Datei " + pfad + " fehlgeschlagen: " + grund);
        }
        EXPECT_TRUE(eingabe->IstBeendet());
    }
}

TEST_F(DateiKanal, ChannelsDescribeThemselvesByClassAndPath)
{
    // Neither channel is opened: the description needs only the class and the path.
    auto ausgabe = Ausgabe("/daten/aus.xml");
    auto eingabe = Eingabe("/daten/ein.xml");
    EXPECT_EQ(Beschreibung(ausgabe.get()), std::vector<std::string>{"DateiAusgabe  /daten/aus.xml"});
    EXPECT_EQ(Beschreibung(eingabe.get()), std::vector<std::string>{"DateiEingabe  /daten/ein.xml"});
    EXPECT_FALSE(eingabe->IstArchiv());
}

// Every byte of the code page, as a line and as single characters, becomes
// well-formed UTF-8: the code page's character, and for the five bytes it
// assigns nothing the control character of the same number.
TEST_F(DateiKanal, Utf8OutputOfEveryWindows1252ByteIsWellFormed)
{
    // The switch may choose how the conversion is done but not its result: both settings are held
    // to the same expected bytes.
    for (bool iconvSchalter : {false, true}) {
        SCOPED_TRACE(iconvSchalter ? "IconvTranskodierer an" : "IconvTranskodierer aus");
        Belegung<bool> schalter(Umgebung::m_bIconvTranskodierer, iconvSchalter);
        std::string alle;
        std::string erwartet;
        // Byte 0 is left out because the line is passed as a C string and would end there. Byte 10
        // is included, so the line itself contains a line feed.
        for (int b = 1; b < 256; ++b) {
            alle += static_cast<char>(b);
            std::string form = Utf8NachIconv(static_cast<unsigned char>(b));
            // U+0080 to U+009F are written in UTF-8 as C2 followed by the same byte, so the
            // unassigned 0x81 becomes C2 81.
            if (form.empty())
                form = {'\xC2', static_cast<char>(b)};
            erwartet += form;
        }
        std::string const pfad = ordner.Unter("utf8");
        {
            auto ausgabe = Ausgabe(pfad, kod_utf8);
            ausgabe->Oeffne();
            ausgabe->SchreibeZeile(Text(alle.c_str()));
            for (char c : alle)
                ausgabe->SchreibeZeichen(static_cast<signed char>(c));
            ausgabe->Schliesse();
        }
        std::string const datei = LiesDatei(pfad);
        EXPECT_TRUE(IstUtf8(datei));
        // The line and the single characters have to give the same bytes; only the line feed
        // between them comes from SchreibeZeile.
        EXPECT_EQ(datei, erwartet + "\n" + erwartet);
    }
}

} // namespace
