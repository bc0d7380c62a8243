// Every value form the writer's building blocks produce is read back to the same
// value by the tokenizer: a record is written (wrapped and unwrapped) into a file
// text, its skeleton and attribute text are cut out, every attribute is cut off
// with nibble and converted with the element converter of its kind.
#include "Datum.h"
#include "io/CTEFormat.h"
#include "io/CTEMeldungen.h"
#include "support/CTEProbe.h"
#include "support/DatumZugriff.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <string>
#include <variant>
#include <vector>

using namespace Verdil;
using VerdilTest::CTEProbe;

namespace {

// A type of its own, so that the visitors can tell raw bytes from a character string and choose
// the binary form for them.
struct Bytes {
    std::string bytes;
};
// Wraps a double for the same reason: coordinates are written with their own number of decimal
// places, plain doubles with another.
struct Koordinate {
    double wert;
};
using Wert = std::variant<std::string, int, double, float, bool, Datum, Bytes, Koordinate, std::vector<int>>;

// The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would not
// end. Starting at 1 leaves out the NUL and gives 255 characters, starting at 0 gives all 256.
std::string AlleBytes(int von)
{
    std::string s;
    for (int c = von; c < 256; ++c)
        s += static_cast<char>(c);
    return s;
}

// Called once for writing and once for checking. The position in the list is what ties an
// attribute to its expected value, so the result has to be the same in both calls; the literal's
// type (0, 0.0, 0.1f) selects the form that is written.
std::vector<Wert> Werte()
{
    return {
        std::string(""),
        std::string("O'Neil"),
        std::string("C:\\Pfad\\\\doppelt\\X\\41"),
        std::string("a,b);'c'/*d*/ ENDSEC; #1 = X("),
        std::string("Zeile 1\r\nZeile\t2"),
        AlleBytes(1),
        std::string("M\xFCnchen \x80 \xE4\xF6\xFC\xDF"),
        0,
        -1,
        INT_MAX,
        INT_MIN,
        0.0,
        -2.5,
        0.1,
        3000000000.0,
        123456.123456789,
        1e300,
        -DBL_MAX,
        0.1f,
        -3.25f,
        FLT_MAX,
        true,
        false,
        Datum::Gib(2020, 2, 1),
        Datum::Gib(2000, 2, 29),
        Datum::Gib(9998, 12, 31),
        Datum::Gib(1, 1, 1),
        // Times of day alone.
        DatumZugriff::AusWorten(0, 0),
        DatumZugriff::AusWorten(0, 123456000),
        DatumZugriff::AusWorten(0, 235959999),
        Bytes{""},
        Bytes{std::string("\x00\x01\x7F\x80\xFF", 5)},
        Bytes{AlleBytes(0)},
        Koordinate{3456789.125},
        Koordinate{-0.5},
        std::vector<int>{1, -2, INT_MAX},
    };
}

// The value's attribute, as the writer builds it.
void Schreibe(CTEFormat::Satz& satz, Wert const& wert)
{
    // The writer's functions append to this buffer of the record, and WertAusPuffer then closes
    // one value, so it has to run once for each value and before the next one is appended.
    std::string& p = satz.Puffer();
    bool const liste = std::holds_alternative<std::vector<int>>(wert);
    satz.BeginneAttribut(liste);
    std::visit(
        [&](auto const& w) {
            using T = std::decay_t<decltype(w)>;
            if constexpr (std::is_same_v<T, std::string>) {
                CTEFormat::addStringL(p, Text(w));
            } else if constexpr (std::is_same_v<T, int>) {
                CTEFormat::addInteger(p, w);
            } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) {
                EXPECT_TRUE(CTEFormat::addReal(p, w, CTEFormat::GibWertstellen()));
            } else if constexpr (std::is_same_v<T, bool>) {
                CTEFormat::addBool(p, w);
            } else if constexpr (std::is_same_v<T, Datum>) {
                CTEFormat::addDate(p, w);
            } else if constexpr (std::is_same_v<T, Bytes>) {
                CTEFormat::addBinary(p, reinterpret_cast<unsigned char const*>(w.bytes.data()),
                                     static_cast<unsigned>(w.bytes.size()));
            } else if constexpr (std::is_same_v<T, Koordinate>) {
                EXPECT_TRUE(CTEFormat::addReal(p, w.wert, CTEFormat::GibKoordinatenstellen()));
            } else {
                // A list closes its values one by one here, which is why the common call after the
                // visit leaves lists out; otherwise {1, -2, INT_MAX} would get a fourth value.
                for (int n : w) {
                    CTEFormat::addInteger(p, n);
                    satz.WertAusPuffer();
                }
            }
        },
        wert);
    if (!liste)
        satz.WertAusPuffer();
    satz.SchliesseAttribut();
}

// Puts one record, number 7 of type PROBE, with all the sample values into a minimal file. The
// limit goes to the record alone; the lines around it are fixed.
std::string Grenzdatei(unsigned grenze)
{
    std::string datei = std::string(CTEMeldung::kZeileAnfang) + "\nHEADER;\nENDSEC;\nDATA;\n";
    CTEFormat::Satz satz(grenze);
    satz.Beginne(7, Text("PROBE"));
    for (Wert const& w : Werte())
        Schreibe(satz, w);
    datei += satz.Ende().AlsString() + "\nENDSEC;\nEND-ISO-10303-21;\n";
    return datei;
}

class CTERundreise : public CTEProbe, public ::testing::WithParamInterface<unsigned> {
protected:
    // Converts the element [first, last] of the attribute text as the kind of
    // `muster` and compares it with the written value.
    void Pruefe(char const* text, unsigned first, unsigned last, Wert const& muster, std::size_t index)
    {
        Text const name("Probe");
        // An ASSERT inside the lambda leaves only the lambda. A failed conversion therefore ends
        // the check of this one element, and the test goes on with the next attribute.
        std::visit(
            [&](auto const& w) {
                using T = std::decay_t<decltype(w)>;
                if constexpr (std::is_same_v<T, std::string>) {
                    Text t;
                    ASSERT_TRUE(tok.CTEToStr(0, name, text, first, last, t, false)) << index;
                    EXPECT_EQ(*t, w) << index;
                } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, double> ||
                                     std::is_same_v<T, float>) {
                    T n{};
                    ASSERT_TRUE(tok.CTEToNumber(name, text, first, last, n)) << index;
                    EXPECT_EQ(n, w) << index;
                    // The converter moves first behind what it has used, so this shows that no
                    // character of the element was left over.
                    EXPECT_EQ(first, last + 1) << index;
                } else if constexpr (std::is_same_v<T, bool>) {
                    // Starts as the opposite of the expected value, so a converter that reports
                    // success without setting the result is noticed.
                    bool b = !w;
                    ASSERT_TRUE(tok.CTEToBool(name, text, first, last, b)) << index;
                    EXPECT_EQ(b, w) << index;
                } else if constexpr (std::is_same_v<T, Datum>) {
                    Datum d;
                    ASSERT_TRUE(tok.CTEToDate(name, text, first, last, d)) << index;
                    EXPECT_TRUE(d == w) << index;
                } else if constexpr (std::is_same_v<T, Bytes>) {
                    Text bytes;
                    bool leer = true;
                    ASSERT_TRUE(tok.CTEToBinary(name, text, first, last, bytes, leer)) << index;
                    // Holds for the zero-byte sample too. The reader reports a bare pair of quotes
                    // as empty, so the writer has to give zero bytes a form of their own.
                    EXPECT_FALSE(leer) << index;
                    EXPECT_EQ(*bytes, w.bytes) << index;
                } else if constexpr (std::is_same_v<T, Koordinate>) {
                    double d = 0;
                    ASSERT_TRUE(tok.CTEToNumber(name, text, first, last, d)) << index;
                    EXPECT_EQ(d, w.wert) << index;
                } else {
                    // Both calls narrow the range when they find their character, so the loop
                    // below sees only the numbers and commas between the parentheses.
                    ASSERT_TRUE(CTETokenizer::prefixWas(text, first, last, '(')) << index;
                    ASSERT_TRUE(CTETokenizer::suffixWas(text, first, last, ')')) << index;
                    std::vector<int> gelesen;
                    unsigned ef, el;
                    for (bool weiter = true; weiter;) {
                        // True means that a separator followed the element. The last element comes
                        // with false but is still cut, so it must be converted before the loop
                        // ends: {1, -2, INT_MAX} gives true, true, false and three numbers.
                        weiter = tok.nibble(text, first, last, ef, el);
                        int n = 0;
                        ASSERT_TRUE(tok.CTEToNumber(name, text, ef, el, n)) << index;
                        gelesen.push_back(n);
                    }
                    EXPECT_EQ(gelesen, w) << index;
                }
            },
            muster);
    }
};

TEST_P(CTERundreise, EveryWrittenFormReadsBackToItsValue)
{
    Nimm(Grenzdatei(GetParam()));
    ASSERT_TRUE(tok.ReadUpTo("DATA;"));
    // Inside a string blanks would be kept and terminators ignored, so the record has to begin
    // with the flag off.
    tok.SetzeInString(false);
    ASSERT_TRUE(tok.Extract('#'));
    EXPECT_EQ(tok.ExtractEntityInstanceName(), 7);
    ASSERT_TRUE(tok.Extract('='));
    EXPECT_STREQ(tok.ExtractUpTo('('), "PROBE");
    unsigned laenge = 0;
    // Copied into a string of its own, so that reading on to ENDSEC cannot change the text the
    // attributes are cut from.
    std::string const attribute = tok.ExtractUpTo(';', &laenge);
    // The inclusive end below is laenge - 1, which would wrap around to the largest unsigned for
    // an empty text.
    ASSERT_GT(laenge, 0u);
    EXPECT_TRUE(tok.ReadNext("ENDSEC;"));

    std::vector<Wert> const werte = Werte();
    char const* text = attribute.c_str();
    unsigned first = 0, last = laenge - 1, ef = 0, el = 0;
    for (std::size_t i = 0; i < werte.size(); ++i) {
        // Every attribute, the last one too, ends at its separator.
        ASSERT_TRUE(tok.nibble(text, first, last, ef, el)) << i;
        Pruefe(text, ef, el, werte[i], i);
    }
    // The closing parenthesis has counted as the last separator, so the range is now used up and
    // nothing is left to cut.
    EXPECT_FALSE(tok.nibble(text, first, last, ef, el));
    // The streamed part is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(meldungen.texte.empty()) << meldungen.texte.front();
}

// The largest limit keeps the record on one line in practice; 60 and 51 force breaks at different
// places, also within strings and long binaries.
INSTANTIATE_TEST_SUITE_P(Zeilenlaenge, CTERundreise, ::testing::Values(0xFFFFFFFFu, 60u, 51u));

TEST(CTERundreiseDatum, OpenAndUnknownDatesGiveNoValue)
{
    // 31.12.9998 among the samples above is still written as a date, while year 9999 with month
    // and day 0 counts as open and gives the same "$" as a default date.
    for (Datum const& d : {Datum(), Datum::Gib(9999, 0, 0)}) {
        std::string ziel;
        CTEFormat::addDate(ziel, d);
        EXPECT_EQ(ziel, "$");
    }
}

} // namespace
