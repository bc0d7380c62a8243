// The check of a written file against the digest of its trailer line.
#include "DateiAusgabe.h"
#include "DateiEingabe.h"
#include "support/Halter.h"
#include "support/Kanalprobe.h"
#include "support/Ordner.h"

#include <gtest/gtest.h>

using namespace Verdil;
using namespace Verdil::Testhilfe;
using VerdilTest::Halter;

namespace {

std::string CteTrailer(std::string const& summe)
{
    return "/*-- Hash-Summe: " + summe + " */\n";
}

// A file as the writers leave it: content lines, then the trailer of their digest.
std::string MitTrailer(std::string const& inhalt)
{
    return inhalt + CteTrailer(Sha256(inhalt));
}

struct Ergebnis {
    bool gleich;
    std::string gefunden;
    std::string berechnet;
};

class Pruefsumme : public ::testing::Test {
protected:
    Ergebnis Pruefe(std::string const& pfad)
    {
        Halter<DateiEingabe> eingabe(DateiEingabe::Erzeuge(Text(pfad.c_str())));
        Text gefunden("alt"), berechnet("alt");
        bool const gleich = eingabe->VergleichePruefsumme(gefunden, berechnet);
        return {gleich, gefunden.AlsString(), berechnet.AlsString()};
    }
    Ergebnis PruefeInhalt(std::string const& bytes) { return Pruefe(ordner.Schreibe("datei", bytes)); }

    Ordner ordner;
};

TEST_F(Pruefsumme, AFileWrittenWithItsTrailerChecksPlainAndCompressed)
{
    struct Fall {
        bool komprimiert;
        eKodierung kodierung;
        char const* anfang;
        char const* ende;
    };
    for (Fall const f : {Fall{false, kod_windows1252, "/*-- Hash-Summe: ", " */"},
                         Fall{true, kod_utf8, "/*-- Hash-Summe: ", " */"},
                         Fall{false, kod_utf8, "<!-- Hash-Summe: ", " -->"},
                         Fall{true, kod_isolatin1, "<!-- Hash-Summe: ", " -->"}}) {
        SCOPED_TRACE(testing::Message() << f.anfang << f.komprimiert << f.kodierung);
        std::string const pfad = ordner.Unter("geschrieben");
        Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(pfad.c_str())));
        ausgabe->Komprimiere(f.komprimiert);
        ausgabe->SetzeKodierung(f.kodierung);
        ausgabe->Oeffne();
        ausgabe->SchreibeZeile(Text("ISO-10303-21;"));
        ausgabe->SchreibeZeile(Text("#1=STRASSE('Großweg €',3000000000.0);\nweiter"));
        ausgabe->SchreibeZeile(Text(""));
        Text const summe = ausgabe->GibHash();
        ausgabe->SchreibeZeile(f.anfang + summe + f.ende);
        ausgabe->Schliesse();

        Ergebnis const e = Pruefe(pfad + (f.komprimiert ? ".gz" : ""));
        EXPECT_TRUE(e.gleich);
        EXPECT_EQ(e.gefunden, summe.AlsString());
        EXPECT_EQ(e.berechnet, summe.AlsString());
    }
}

TEST_F(Pruefsumme, ChangingAnyOneByteBeforeTheTrailerFailsTheCheck)
{
    std::string const inhalt = "ISO-10303-21;\nHEADER;\n#1=A('x\xE4');\nEND-ISO-10303-21;\n";
    std::string const datei = MitTrailer(inhalt);
    ASSERT_TRUE(PruefeInhalt(datei).gleich);
    for (std::size_t i = 0; i < inhalt.size(); ++i) {
        SCOPED_TRACE(i);
        std::string geaendert = datei;
        geaendert[i] = static_cast<char>(geaendert[i] ^ 0x02);
        EXPECT_FALSE(PruefeInhalt(geaendert).gleich);
    }
    // The same inside a compressed file.
    std::string geaendert = datei;
    geaendert[20] = 'X';
    SchreibeGzip(ordner.Unter("z.gz"), geaendert);
    EXPECT_FALSE(Pruefe(ordner.Unter("z.gz")).gleich);
    SchreibeGzip(ordner.Unter("z.gz"), datei);
    EXPECT_TRUE(Pruefe(ordner.Unter("z.gz")).gleich);
}

// The trailer counts only as the last line: what follows it would be read as
// data that no digest covers.
TEST_F(Pruefsumme, TheTrailerCountsOnlyAsTheLastLine)
{
    std::string const inhalt = "a\nb\n";
    std::string const trailer = CteTrailer(Sha256(inhalt));
    struct Fall {
        char const* name;
        std::string datei;
        bool gleich;
    };
    for (Fall const& f : {
             Fall{"Zeile danach", inhalt + trailer + "#2=B();\n", false},
             Fall{"Text ohne Zeilenende danach", inhalt + trailer + "x", false},
             Fall{"zweiter Trailer danach", inhalt + trailer + CteTrailer(Sha256(inhalt)), false},
             Fall{"Leerzeilen danach", inhalt + trailer + "\n \r\n\t\n", true},
             Fall{"ohne Zeilenende", inhalt + trailer.substr(0, trailer.size() - 1), true},
             Fall{"Summe am Zeilenende", inhalt + "/*-- Hash-Summe: " + Sha256(inhalt) + "\n", true},
             Fall{"XML-Form", inhalt + "<!-- Hash-Summe: " + Sha256(inhalt) + " -->\n", true},
             Fall{"nicht am Zeilenanfang", inhalt + " " + trailer, false},
             Fall{"in der Zeile", inhalt + "x" + trailer, false},
         }) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(PruefeInhalt(f.datei).gleich, f.gleich);
    }
    Ergebnis const danach = PruefeInhalt(inhalt + trailer + "#2=B();\n");
    EXPECT_EQ(danach.gefunden, "");
    EXPECT_EQ(danach.berechnet, Sha256(inhalt + trailer + "#2=B();\n"));
}

// A trailer after the last one is the one that counts: the digest it carries
// covers the earlier trailer line too.
TEST_F(Pruefsumme, ALaterTrailerCoversTheEarlierOne)
{
    std::string const erste = MitTrailer("a\n");
    EXPECT_TRUE(PruefeInhalt(MitTrailer(erste)).gleich);
}

// Files written on another system end their lines in CR LF, and a line that
// itself ends in CR in CR CR LF; the check drops one CR before each LF. A file
// written here keeps a CR at the end of a line as it is.
TEST_F(Pruefsumme, FilesWithCrLfLineEndsCheck)
{
    std::string const zeilen = "a\nb\rc\nx\r\n\n"; // the digest covers these bytes
    std::string const summe = Sha256(zeilen);
    std::string mitCrLf;
    for (char c : zeilen + CteTrailer(summe))
        mitCrLf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    struct Fall {
        char const* name;
        std::string datei;
    };
    for (Fall const& f : {Fall{"CR LF", mitCrLf}, Fall{"LF", zeilen + CteTrailer(summe)}}) {
        SCOPED_TRACE(f.name);
        Ergebnis const e = PruefeInhalt(f.datei);
        EXPECT_TRUE(e.gleich);
        EXPECT_EQ(e.berechnet, summe);
    }
}

TEST_F(Pruefsumme, WithoutTrailerTheCheckFailsWithTheDigestOfAllBytes)
{
    std::string const inhalt = "a\nb";
    Ergebnis const e = PruefeInhalt(inhalt);
    EXPECT_FALSE(e.gleich);
    EXPECT_EQ(e.gefunden, "");
    EXPECT_EQ(e.berechnet, Sha256(inhalt));
    // A wrong digest is found but does not match.
    Ergebnis const falsch = PruefeInhalt("a\n" + CteTrailer(std::string(64, '0')));
    EXPECT_FALSE(falsch.gleich);
    EXPECT_EQ(falsch.gefunden, std::string(64, '0'));
    EXPECT_EQ(falsch.berechnet, Sha256("a\n"));
}

TEST_F(Pruefsumme, AFileThatCannotBeOpenedFailsWithTheDigestOfNothing)
{
    Ergebnis const e = Pruefe(ordner.Unter("fehlt"));
    EXPECT_FALSE(e.gleich);
    EXPECT_EQ(e.gefunden, "");
    EXPECT_EQ(e.berechnet, Sha256(""));
}

TEST_F(Pruefsumme, ATruncatedCompressedFileIsAReadFailure)
{
    std::string text;
    for (int i = 0; i < 500; ++i)
        text += "#" + std::to_string(i) + "=A();\n";
    SchreibeGzip(ordner.Unter("ganz.gz"), MitTrailer(text));
    std::string const gz = LiesDatei(ordner.Unter("ganz.gz"));
    std::string const pfad = ordner.Schreibe("halb.gz", gz.substr(0, gz.size() - 10));
    Halter<DateiEingabe> eingabe(DateiEingabe::Erzeuge(Text(pfad.c_str())));
    Text gefunden, berechnet;
    EXPECT_THROW(eingabe->VergleichePruefsumme(gefunden, berechnet), FehlerLesen);
}

} // namespace
