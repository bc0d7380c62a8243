// The building blocks of a written CTE file: value encodings, header entities,
// trailer, concordance line and the wrapping of records.
#include "Datum.h"
#include "Liste.h"
#include "io/CTEFormat.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

using namespace Verdil;

namespace {

std::string Str(std::string const& bytes)
{
    return CTEFormat::StrToCTE(Text(bytes)).AlsString();
}

std::string Real(double wert, int stellen = 9)
{
    std::string ziel;
    EXPECT_TRUE(CTEFormat::addReal(ziel, wert, stellen));
    return ziel;
}

Liste<Text> Texte(std::initializer_list<char const*> texte)
{
    Liste<Text> liste;
    for (char const* t : texte)
        liste.push_back(Text(t));
    return liste;
}

struct StringFall {
    std::string text;
    std::string cte;
};

TEST(CTEFormat, StringsEscapeEveryByteOutsidePrintableAscii)
{
    StringFall const faelle[] = {
        {"", "''"},
        {"Strasse 1", "'Strasse 1'"},
        {"O'Neil", "'O''Neil'"},
        {"a\\b", "'a\\\\b'"},
        {"a\nb", "'a\\X\\0Ab'"},
        {"\t", "'\\X\\09'"},
        {"\x7F", "'\\X\\7F'"},
        {"\xE4", "'\\X\\E4'"},
        {"\x01\xFF", "'\\X\\01\\X\\FF'"},
        {std::string("ab\0cd", 5), "'ab'"},
        {"Hauptstra\xDF" "e 12 'x' \\", "'Hauptstra\\X\\DFe 12 ''x'' \\\\'"},
        {"\x80" "abc" "\x1F", "'\\X\\80abc\\X\\1F'"},
    };
    // Each also behind a run that makes the text a long one, which is encoded
    // run by run rather than in place.
    std::string const lang(50, 'x');
    for (auto const& f : faelle) {
        EXPECT_EQ(Str(f.text), f.cte) << f.cte;
        EXPECT_EQ(Str(lang + f.text), "'" + lang + f.cte.substr(1)) << f.cte;
    }
}

TEST(CTEFormat, StringListsAreParenthesised)
{
    EXPECT_EQ(CTEFormat::StrListToCTE(Liste<Text>()).AlsString(), "()");
    EXPECT_EQ(CTEFormat::StrListToCTE(Texte({"a", "b'c"})).AlsString(), "('a','b''c')");
}

struct RealFall {
    double wert;
    int stellen;
    std::string cte;
};

TEST(CTEFormat, RealsAreFixedPointWithTrimmedZeros)
{
    RealFall const faelle[] = {
        {2.5, 9, "2.5"},
        {3.0, 9, "3.0"},
        {0.1, 9, "0.1"},
        {1e-10, 9, "0.0"},
        {-1e-10, 9, "0.0"},
        {-2.25, 9, "-2.25"},
        {1.0 / 3.0, 9, "0.333333333"},
        {3000000000.0, 9, "3000000000.0"},
        {3456789.12345, 3, "3456789.123"},
        {static_cast<double>(0.1f), 9, "0.100000001"},
        {1e22, 9, "10000000000000000000000.0"},
    };
    for (auto const& f : faelle)
        EXPECT_EQ(Real(f.wert, f.stellen), f.cte) << f.cte;
    EXPECT_EQ(CTEFormat::GibWertstellen(), 9);
    EXPECT_EQ(CTEFormat::GibKoordinatenstellen(), 3);
}

// Exact halves between two written forms round to the even digit, as the
// standard library's fixed form does.
TEST(CTEFormat, RealsRoundExactHalvesToEven)
{
    RealFall const faelle[] = {
        {0.0625, 3, "0.062"}, {0.1875, 3, "0.188"}, {-0.0625, 3, "-0.062"}, {0.25, 1, "0.2"},
        {0.75, 1, "0.8"},     {0.125, 2, "0.12"},   {0.375, 2, "0.38"},     {8388607.75, 1, "8388607.8"},
        {0.0005, 3, "0.001"}, {5e-324, 9, "0.0"},   {-0.0, 9, "0.0"},       {-0.0004, 3, "0.0"},
    };
    for (auto const& f : faelle)
        EXPECT_EQ(Real(f.wert, f.stellen), f.cte) << f.wert << " mit " << f.stellen;
}

// Every form equals the standard library's fixed form with the trailing zeros
// trimmed: values of every magnitude from 1e-12 to 1e20 (around the largest
// that fit 63 bits of places as well), with every digit count.
TEST(CTEFormat, RealsMatchTheStandardFixedFormAtEveryMagnitude)
{
    auto referenz = [](double wert, int stellen) {
        char puffer[400];
        auto const r = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, stellen);
        std::string text(puffer, r.ptr);
        while (text.back() == '0' && text[text.size() - 2] != '.')
            text.pop_back();
        return text == "-0.0" ? std::string("0.0") : text;
    };
    std::mt19937_64 zufall(20);
    std::uniform_real_distribution<double> mantisse(1.0, 10.0);
    for (int exponent = -12; exponent <= 20; ++exponent) {
        for (int i = 0; i < 200; ++i) {
            double wert = mantisse(zufall) * std::pow(10.0, exponent);
            if (i % 2 == 1)
                wert = -wert;
            // Now and then a value with few binary digits, whose places end early.
            if (i % 5 == 0)
                wert = std::ldexp(std::round(std::ldexp(wert, 8 - exponent * 3)), exponent * 3 - 8);
            for (int stellen : {1, 3, 6, 9, 12, 17, 19, 20}) {
                std::string ziel;
                ASSERT_TRUE(CTEFormat::addReal(ziel, wert, stellen));
                ASSERT_EQ(ziel, referenz(wert, stellen)) << wert << " mit " << stellen;
            }
        }
    }
}

TEST(CTEFormat, NonFiniteRealsAreRefused)
{
    std::string ziel = "x";
    EXPECT_FALSE(CTEFormat::addReal(ziel, std::numeric_limits<double>::quiet_NaN(), 9));
    EXPECT_FALSE(CTEFormat::addReal(ziel, -std::numeric_limits<double>::infinity(), 9));
    EXPECT_EQ(ziel, "x");
}

TEST(CTEFormat, IntegersBooleansAndDates)
{
    std::string ziel;
    CTEFormat::addInteger(ziel, -2147483648LL);
    ziel += ',';
    CTEFormat::addBool(ziel, true);
    CTEFormat::addBool(ziel, false);
    ziel += ',';
    CTEFormat::addDate(ziel, Datum::Gib(2020, 2, 1));
    CTEFormat::addDate(ziel, Datum::Gib(9999, 0, 0));
    CTEFormat::addDate(ziel, Datum());
    CTEFormat::addDate(ziel, Datum::Gib(12, 3, 4, 10, 11, 12, 0));
    EXPECT_EQ(ziel, "-2147483648,.T..F.,'01.02.2020'$$'04.03.0012'");
}

TEST(CTEFormat, BinaryValuesAndTheirInverse)
{
    unsigned char const bytes[] = {0x00, 0x1F, 0xAB};
    Text text;
    EXPECT_TRUE(CTEFormat::Enkodiere(Text("B"), bytes, 3, text));
    EXPECT_EQ(text.AlsString(), "\"0001FAB\"");
    Text leer;
    CTEFormat::Enkodiere(Text("B"), nullptr, 0, leer);
    EXPECT_EQ(leer.AlsString(), "\"0\"");

    // Values longer than the decoder's block, whole and failing past it.
    std::string const lang = "0" + std::string(2 * 130, 'C'), langFalsch = "0" + std::string(2 * 70, 'C') + "G1";
    struct Fall {
        std::string zeichen;
        bool gut;
        std::string bytes;
    } const faelle[] = {
        {"0", true, ""},      {"0AB", true, "\xAB"},
        {"0A", true, "\xA0"}, {"0001FAB", true, std::string("\x00\x1F\xAB", 3)},
        {"0ab", false, ""},   {"1AB", false, ""},
        {"", false, ""},      {"0ABxy", false, "\xAB"},
        {lang, true, std::string(130, '\xCC')}, {langFalsch, false, std::string(70, '\xCC')},
    };
    for (auto const& f : faelle) {
        Text ziel, fehler;
        bool const gut = CTEFormat::Dekodiere(Text("Bild"), f.zeichen.c_str(),
                                              static_cast<unsigned>(f.zeichen.size()), ziel, fehler);
        EXPECT_EQ(gut, f.gut) << f.zeichen;
        EXPECT_EQ(*ziel, f.bytes) << f.zeichen;
        EXPECT_EQ(fehler.size() == 0, f.gut) << f.zeichen;
    }
}

TEST(CTEFormat, HeaderEntities)
{
    EXPECT_EQ(CTEFormat::FileDescription(Liste<Text>()).AlsString(), "FILE_DESCRIPTION((),'1');");
    EXPECT_EQ(CTEFormat::FileDescription(Texte({"Bestand"})).AlsString(),
              "FILE_DESCRIPTION(('Bestand'),'1');");
    EXPECT_EQ(CTEFormat::FileName(Text("/tmp/a.cte"), Text("2020-02-01T10:11:12"), Liste<Text>(),
                                  Texte({"Amt", "Kreis"}), Text("11.3.2"), Text(""), Text(""))
                  .AlsString(),
              "FILE_NAME('/tmp/a.cte','2020-02-01T10:11:12',(),('Amt','Kreis'),'VERDIL 11.3.2','','');");
    EXPECT_EQ(
        CTEFormat::FileSchema(Texte({"VIAKAT 2.019", "Fachbedeutungen 1.6", "Profil Strasse"}), Text("2.019"))
            .AlsString(),
        "FILE_SCHEMA(('Fachbedeutungen 1.6','Profil Strasse','VIAKAT 2.019'));");
    EXPECT_EQ(CTEFormat::FileSchema(Liste<Text>(), Text("1.010")).AlsString(),
              "FILE_SCHEMA(('VIAKAT 1.010'));");
}

TEST(CTEFormat, TrailerAndConcordanceLines)
{
    EXPECT_EQ(CTEFormat::Pruefsummenzeile(Text("ab12")).AlsString(), "/*-- Hash-Summe: ab12 */");
    EXPECT_EQ(
        CTEFormat::KonkordanzZeile(Text("DEBY1234"), 12, Text("BY.1234"), Text(";"), Text("\""), Text("#"))
            .AlsString(),
        "DEBY1234;#12;;\"BY.1234\"");
}

// ------------------------------------------------------------------ records

// A record of the writer: a text, a list of integers, an empty set, a missing
// mandatory value and a long list of strings.
std::string Satz(unsigned grenze, unsigned elemente = 12)
{
    CTEFormat::Satz satz(grenze);
    satz.Beginne(12, Text("STRASSE"));
    satz.BeginneAttribut(false);
    CTEFormat::addStringL(satz.Puffer(), Text("Hauptstrasse"));
    satz.WertAusPuffer();
    satz.SchliesseAttribut();
    satz.BeginneAttribut(true);
    satz.Wert("1");
    satz.Wert("2");
    satz.SchliesseAttribut();
    satz.BeginneAttribut(true);
    satz.Leer("$");
    satz.SchliesseAttribut();
    satz.BeginneAttribut(false);
    satz.Leer(CTEFormat::Fehlt(Text("Name")).AlsString());
    satz.SchliesseAttribut();
    satz.BeginneAttribut(true);
    for (unsigned i = 0; i < elemente; ++i)
        satz.Wert("'Element " + std::to_string(i) + "'");
    satz.SchliesseAttribut();
    return satz.Ende().AlsString();
}

TEST(CTEFormatSatz, UnwrappedRecordHasNoBlanksOutsideValues)
{
    EXPECT_EQ(Satz(0xFFFFFFFFu, 2),
              "#12 = STRASSE('Hauptstrasse',(1,2),$,$/*Name fehlt*/,('Element 0','Element 1'));");
}

TEST(CTEFormatSatz, WrappedRecordBreaksOnlyBeforeValues)
{
    std::string const flach = Satz(0xFFFFFFFFu);
    std::string const umbrochen = Satz(60);
    ASSERT_NE(umbrochen.find('\n'), std::string::npos);
    // Taking out every break with its two blanks gives the unwrapped record.
    std::string zusammen;
    std::size_t pos = 0;
    for (std::size_t n; (n = umbrochen.find('\n', pos)) != std::string::npos; pos = n + 3) {
        ASSERT_EQ(umbrochen.compare(n, 3, "\n  "), 0);
        // The break follows a separator or parenthesis, so it stands before a value.
        char const vorher = umbrochen[n - 1];
        EXPECT_TRUE(vorher == ',' || vorher == '(' || vorher == '\'' || vorher == '2') << umbrochen;
        zusammen += umbrochen.substr(pos, n - pos);
    }
    zusammen += umbrochen.substr(pos);
    EXPECT_EQ(zusammen, flach);
    // A physical line passes the limit by at most one value and its separators.
    pos = 0;
    for (std::size_t n; pos < umbrochen.size(); pos = n + 1) {
        n = umbrochen.find('\n', pos);
        if (n == std::string::npos)
            n = umbrochen.size();
        EXPECT_LE(n - pos, 60u + 16u);
    }
}

// An element that turns out to have no form is taken back whole (its break,
// its separator, the "(" of a first element): the record is the one built
// without it, for every position of it in a list and limits around the place
// where the record would break.
TEST(CTEFormatSatz, AnElementTakenBackLeavesTheRecordAsIfItWereNeverBegun)
{
    // The record with elements 0..4 of a list after a text; `ohne` is left out
    // (-1: none), `zurueck` is begun, filled and taken back.
    auto satz = [](unsigned grenze, int ohne, int zurueck) {
        CTEFormat::Satz s(grenze);
        s.Beginne(7, Text("KANTE"));
        s.BeginneAttribut(false);
        s.Wert("'Name'");
        s.SchliesseAttribut();
        s.BeginneAttribut(true);
        for (int i = 0; i < 5; ++i) {
            if (i == zurueck) {
                s.BeginneElement() += "#999";
                s.SchliesseElement(false);
            }
            if (i != ohne)
                s.Wert("#" + std::to_string(100 + i));
        }
        s.SchliesseAttribut();
        s.BeginneAttribut(true);
        if (zurueck == 5) {
            s.BeginneElement() += "#999";
            s.SchliesseElement(false);
        }
        if (s.GibElementanzahl() == 0)
            s.Leer("$");
        s.SchliesseAttribut();
        return s.Ende().AlsString();
    };
    for (unsigned grenze : {0xFFFFFFFFu, 10u, 14u, 15u, 16u, 20u, 24u, 28u}) {
        for (int zurueck = 0; zurueck <= 5; ++zurueck) {
            SCOPED_TRACE(testing::Message() << "Grenze " << grenze << ", zurueck " << zurueck);
            // Taking back a single element of the list: as if it were never there.
            EXPECT_EQ(satz(grenze, zurueck == 5 ? -1 : zurueck, zurueck),
                      satz(grenze, zurueck == 5 ? -1 : zurueck, -1));
        }
    }
    EXPECT_EQ(satz(0xFFFFFFFFu, -1, 5), "#7 = KANTE('Name',(#100,#101,#102,#103,#104),$);");
    // The break stands before the comma of a further element.
    EXPECT_EQ(satz(20, -1, 0), "#7 = KANTE('Name',(#100\n  ,#101,#102,#103,#104),\n  $);");
}

// An attribute without value in one call is the one begun, left empty and
// completed: for every limit around the places where the record breaks, as
// first and as further attribute, with short and long placeholders.
TEST(CTEFormatSatz, EmptyAttributeInOneCallEqualsTheThreeSteps)
{
    std::string const lang = "$/*" + std::string(70, 'n') + " fehlt*/";
    auto satz = [&](unsigned grenze, bool einzeln) {
        CTEFormat::Satz s(grenze);
        s.Beginne(3, Text("PROBE"));
        auto leer = [&](std::string_view platzhalter, bool aggregat) {
            if (einzeln) {
                s.LeerAttribut(platzhalter);
                return;
            }
            s.BeginneAttribut(aggregat);
            s.Leer(platzhalter);
            s.SchliesseAttribut();
        };
        leer("$", false);
        s.BeginneAttribut(true);
        s.Wert("1");
        s.Wert("22");
        s.SchliesseAttribut();
        for (int i = 0; i < 6; ++i)
            leer(i % 3 == 2 ? std::string_view(lang) : std::string_view("$"), i % 2 == 0);
        s.BeginneAttribut(false);
        s.Wert("'Wert'");
        s.SchliesseAttribut();
        leer("$", true);
        return s.Ende().AlsString();
    };
    for (unsigned grenze = 0; grenze < 120; ++grenze) {
        SCOPED_TRACE(testing::Message() << "Grenze " << grenze);
        EXPECT_EQ(satz(grenze, true), satz(grenze, false));
    }
    EXPECT_EQ(satz(0xFFFFFFFFu, true), "#3 = PROBE($,(1,22),$,$," + lang + ",$,$," + lang + ",'Wert',$);");
}

TEST(CTEFormatSatz, ValueLongerThanTheLimitStaysOnOneLine)
{
    std::string const lang(120, 'x');
    CTEFormat::Satz satz(60);
    satz.Beginne(1, Text("A"));
    satz.BeginneAttribut(false);
    CTEFormat::addStringL(satz.Puffer(), Text(lang));
    satz.WertAusPuffer();
    satz.SchliesseAttribut();
    satz.BeginneAttribut(false);
    satz.Wert("5");
    satz.SchliesseAttribut();
    EXPECT_EQ(satz.Ende().AlsString(), "#1 = A('" + lang + "',\n  5);");
}

} // namespace
