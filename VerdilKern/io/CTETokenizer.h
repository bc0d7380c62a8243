#pragma once
// The lowest layer of the CTE reader. The channel layer takes the characters of a
// CTE file one at a time from its input, drops tabs and line breaks everywhere
// and blanks and comments outside strings, tracks whether the current character
// lies inside a string and keeps one character of push-back; its extractors cut
// out the skeleton of the header and of each record. The attribute-text layer
// splits the attribute text of one record, already cut out, into elements, and
// the element converters turn one element into its value.
//
// No read goes past the end of the input or of a given text, every loop consumes
// input, and nested parentheses are counted, never followed by recursion. The
// character 0 stands for the end of the input everywhere.
//
// Findings are reported, never thrown, through the reader's message target.

#include "AufzaehlungenBasis.h"
#include "Datum.h"
#include "Liste.h"
#include "Text.h"
#include "VerdilExport.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Declared outside the hidden region, which would hide these public classes
// in the whole library.
namespace Verdil {
class Eingabe;
} // namespace Verdil

VERDIL_PRIVAT_BEGINN

namespace Verdil {

namespace CTEZeichen {

// A flag for each byte value.
struct Zeichentafel {
    bool ist[256];
};

// The table marking the characters of the literal, its NUL among them.
template <std::size_t N>
constexpr Zeichentafel MitNul(char const (&zeichen)[N])
{
    Zeichentafel t{};
    for (std::size_t i = 0; i < N; ++i)
        t.ist[static_cast<unsigned char>(zeichen[i])] = true;
    return t;
}

} // namespace CTEZeichen

// Where the tokenizer's findings go: the reader adds the entity number and class
// of the record being read.
class VERDIL_EXPORT CTEMeldeziel {
public:
    virtual void Fehler(Text const& meldung, eMeldTyp typ) = 0;

protected:
    ~CTEMeldeziel() = default;
};

class VERDIL_EXPORT CTETokenizer {
public:
    // Without a target, findings go to the environment's message channel.
    explicit CTETokenizer(CTEMeldeziel* ziel = nullptr);

    // The input is not owned; null reads only the end of input. Clears the
    // push-back character and the in-string flag.
    void SetzeEingabe(Eingabe* eingabe);
    Eingabe* GibEingabe() const { return m_pEingabe; }
    // Clears the push-back character, the in-string flag and what was read
    // ahead (start of a load or of a header read: the channel was reopened).
    void Zuruecksetzen();
    // The input has ended: everything read ahead is taken and the channel
    // has nothing more, which a read finds out where the channel cannot tell
    // before (a file); what that read brings is taken next.
    bool IstBeendet();
    // The line of the input the reading stands in, counted from 1 (the line
    // of the record being read, for reports). Counted only when asked, over
    // what was read since: a line count per character would cost the reading.
    unsigned int GibZeile();
    // The passes clear the flag at the start of every record.
    void SetzeInString(bool inString) { m_bInString = inString; }
    bool IstInString() const { return m_bInString; }

    // ------------------------------------------------------------- channel layer
    // The next character that is neither tab nor line break (nor a blank outside
    // strings); the push-back character first.
    char ReadCh();
    // ReadCh with comments outside strings skipped; switches the in-string flag
    // at every apostrophe it delivers. Inline for what starts every record, a
    // plain character after a line break at most; the rest goes the full way.
    char Read()
    {
        unsigned int const pos = m_nPos;
        if (m_cZurueck == 0 && pos + 1 < m_nFuellung) {
            char const* const p = m_pBlock.get() + pos;
            unsigned int const k = p[0] == '\n' ? 1u : 0u;
            auto const c = static_cast<unsigned char>(p[k]);
            if (c > ' ' && c != '\'' && c != '/') {
                m_nPos = pos + k + 1;
                return static_cast<char>(c);
            }
        }
        return ReadVoll();
    }
    // Holds one character for the next ReadCh; 0 clears it.
    void UnRead(char c) { m_cZurueck = c; }
    // The next character from Read that is not a blank.
    char Trim();
    // Whether the next non-blank character is ch; it is consumed either way.
    bool Extract(char ch);
    // The text up to ch outside strings (ch consumed, not stored), valid until
    // the next read (it may stand in the block read ahead); blanks outside
    // strings, line breaks and comments are not stored. `laenge` receives its length. A record text beyond the bound of
    // the attribute indexes is reported and cut there.
    char const* ExtractUpTo(char ch, unsigned* laenge = nullptr);
    // An integer with an optional leading "-"; false when there is no digit or the
    // number does not fit an int (its digits are consumed). The stopping character
    // is pushed back.
    bool ExtractNumber(int& n);
    // The entity number: -1 with a report when none is found or it does not fit
    // an int; a negative number with a report.
    int ExtractEntityInstanceName();
    // An apostrophe-quoted string, its escapes decoded when `convert` is set (then
    // `report` decides whether faults of the escapes are reported). An element
    // that is not a string leaves `out` empty and stays in the input. Always true.
    bool ExtractString(Text& out, bool convert, bool report);
    // A parenthesised list of strings; empty strings are not added. No "(" gives an
    // empty list and true; an element that is not a string reports the header
    // error and gives false.
    bool ExtractStringList(Liste<Text>& liste);
    // The skeleton of a record, "#" n "=" type "(", with the "#" pushed back
    // and outside strings, when it stands in the block as writers write it
    // (digits, blanks around "=", a name of letters, digits and "_"): consumed
    // through "(", n set and the name returned (not terminated, `laenge`
    // characters, valid until the next read), as Extract('#'),
    // ExtractEntityInstanceName, Extract('=') and ExtractUpTo('(') would read
    // it. Otherwise null, and nothing is consumed.
    char const* LiesSatzkopf(int& n, unsigned& laenge);
    // Skips through the next occurrence of s outside strings; false at the end.
    bool ReadUpTo(char const* s);
    // Whether s follows at once (the first differing character is consumed).
    bool ReadNext(char const* s);

    // -------------------------------------------------------- attribute layer
    // The ranges are inclusive: data[first] .. data[last] of a NUL-terminated
    // text, empty when last < first. Nothing is read at or beyond the NUL.

    // Strips the characters a and b from both ends of the range. Inline, on
    // locals: the record walk calls it several times per attribute, and the
    // bounds behind references would be read anew at every step.
    static void Trim(char const* data, unsigned& first, unsigned& last, char a, char b)
    {
        unsigned f = first, l = last;
        if (data == nullptr || l < f || l == 0xFFFFFFFFu)
            return;
        // Nearly every range has nothing to strip: both ends are looked at once.
        char const vorn = data[f], hinten = data[l];
        if (vorn != a && vorn != b && hinten != a && hinten != b)
            return;
        while (f <= l && data[f] != 0 && (data[f] == a || data[f] == b))
            ++f;
        while (l > f && (data[l] == a || data[l] == b))
            --l;
        first = f;
        last = l;
    }
    // Cuts the next element off the range at a "," or ")" outside strings and
    // parentheses; true when a separator ended it, false when the range ran out
    // (or was empty: then nothing changes). Inline for the elements most records
    // are made of ("$", numbers, references), which need none of the full cut's
    // cases; the others go the way of SchneideVoll.
    __attribute__((always_inline)) bool nibble(char const* data, unsigned& first, unsigned& last,
                                               unsigned& elementFirst, unsigned& elementLast)
    {
        if (SchneideSchlicht(data, first, last, elementFirst, elementLast))
            return true;
        return SchneideVoll(data, first, last, elementFirst, elementLast);
    }
    // nibble's cut of a "$" that ends at once with "," (or with the range's
    // last ")"), as records hold their empty attributes; false (nothing
    // changed) for every other range, which nibble then cuts.
    static bool SchneideDollar(char const* data, unsigned& first, unsigned last, unsigned& elementFirst,
                               unsigned& elementLast)
    {
        if (data == nullptr || last == 0xFFFFFFFFu || data[last] == ' ' || data[last] == '\t')
            return false;
        return SchneideDollarEben(data, first, last, elementFirst, elementLast);
    }
    // SchneideDollar for a range already known to end in no blank or tab
    // (data not null, last a position): the record walk looks at that once.
    static bool SchneideDollarEben(char const* data, unsigned& first, unsigned last, unsigned& elementFirst,
                                   unsigned& elementLast)
    {
        unsigned const f = first;
        if (f >= last || data[f] != '$')
            return false;
        char const danach = data[f + 1];
        if (danach != ',' && (danach != ')' || f + 1 != last))
            return false;
        elementFirst = f;
        elementLast = f;
        first = f + 2;
        return true;
    }
    // nibble without the inline way (the same result for every range).
    bool SchneideVoll(char const* data, unsigned& first, unsigned& last, unsigned& elementFirst,
                      unsigned& elementLast);
    // Consumes ch at the front (back) of the range.
    // Inline: every set and list attribute asks both.
    static bool prefixWas(char const* data, unsigned& first, unsigned& last, char ch)
    {
        if (data == nullptr || last < first || last == 0xFFFFFFFFu || data[first] != ch || ch == 0)
            return false;
        ++first;
        return true;
    }
    static bool suffixWas(char const* data, unsigned& first, unsigned& last, char ch)
    {
        if (data == nullptr || last < first || last == 0xFFFFFFFFu || data[last] != ch || ch == 0)
            return false;
        --last;
        return true;
    }

    // ------------------------------------------------------ element converters
    // One element of the range into its value; the name is the property's, used
    // in the reports. start is advanced past what was consumed.
    //
    // A quoted string with its escapes (\X\hh, \S\c, \\, doubled apostrophes).
    // aggregation 0: the string fills the range; otherwise it ends at its closing
    // apostrophe. With `report` off nothing is reported.
    bool CTEToStr(int aggregation, Text const& name, char const* text, unsigned& start, unsigned& end,
                  Text& out, bool report);
    // An int: optional sign and digits; the whole int range. A double or
    // float: optional sign, digits, a point, digits, an optional exponent; the
    // value is the nearest double (float) to the decimal text. Inline for the
    // plain forms, which sets and lists hold by the hundred.
    template <class T>
    __attribute__((always_inline)) bool CTEToNumber(Text const& name, char const* text, unsigned& start,
                                                    unsigned& end, T& wert)
    {
        static_assert(std::is_same_v<T, int> || std::is_same_v<T, double> || std::is_same_v<T, float>);
        return SchlichteZahl(text, start, end, wert) || ZahlVoll(name, text, start, end, wert);
    }
    // The plain forms nearly every file writes, read straight from the bytes
    // without a report: an optional "-" and at most ten digits for an
    // integer, followed for a real by a point and digits without an exponent,
    // at most fifteen digits in all (seven for a float). The value CTEToNumber
    // gives; false, nothing changed, for every other form, which CTEToNumber
    // then reads and reports.
    static bool SchlichteZahl(char const* text, unsigned& start, unsigned end, int& wert)
    {
        Ziffern lauf;
        if (!lauf.Lies(text, start, end) || lauf.stellen > 10)
            return false;
        long long const zahl = lauf.negativ ? -static_cast<long long>(lauf.zahl) : static_cast<long long>(lauf.zahl);
        if (zahl < INT32_MIN || zahl > INT32_MAX)
            return false;
        wert = static_cast<int>(zahl);
        start = static_cast<unsigned>(lauf.hinter - text);
        return true;
    }
    static bool SchlichteZahl(char const* text, unsigned& start, unsigned end, double& wert)
    {
        return Dezimalzahl(text, start, end, wert);
    }
    static bool SchlichteZahl(char const* text, unsigned& start, unsigned end, float& wert)
    {
        return Dezimalzahl(text, start, end, wert);
    }
    // The first apostrophe or NUL in [p, e), or e.
    static char const* BisHochkomma(char const* p, char const* e) { return BisZitat(p, e); }
    // The first apostrophe, backslash or NUL in [p, e), or e: the end of a
    // run of a string's characters that stand for themselves. Sixteen bytes
    // at a time while as many are left.
    static char const* BisStringhalt(char const* p, char const* const e)
    {
#if defined(__SSE2__)
        __m128i const zitat = _mm_set1_epi8('\''), strich = _mm_set1_epi8('\\'), nul = _mm_setzero_si128();
        while (e - p >= 16) {
            __m128i const v = _mm_loadu_si128(reinterpret_cast<__m128i const*>(p));
            auto const treffer = static_cast<unsigned int>(_mm_movemask_epi8(_mm_or_si128(
                _mm_or_si128(_mm_cmpeq_epi8(v, zitat), _mm_cmpeq_epi8(v, strich)), _mm_cmpeq_epi8(v, nul))));
            if (treffer != 0)
                return p + __builtin_ctz(treffer);
            p += 16;
        }
#endif
        // The rest, and the short runs between a string's escapes, by a table:
        // one look per byte instead of three.
        while (p < e && !kStringhalt.ist[static_cast<unsigned char>(*p)])
            ++p;
        return p;
    }
    // .T. or .F.
    bool CTEToBool(Text const& name, char const* text, unsigned& start, unsigned& end, bool& wert);
    // A string holding a date text of the forms the date accepts. A text that is
    // no date gives false with the date's message reported.
    bool CTEToDate(Text const& name, char const* text, unsigned& start, unsigned& end, Datum& wert);
    // "0hh..." into bytes; `leer` is set for two double quotes with nothing
    // between (no binary value).
    bool CTEToBinary(Text const& name, char const* text, unsigned& start, unsigned& end, Text& bytes,
                     bool& leer);
    // The same into a plain string, which a binary value is then made of.
    bool CTEToBinary(Text const& name, char const* text, unsigned& start, unsigned& end, std::string& bytes,
                     bool& leer);

private:
    CTETokenizer(CTETokenizer const&) = delete;
    // The cut of an element ended by "," or by a ")" that ends the range,
    // which nibble gives there: no blank or tab at either end to trim, and
    // the element plain characters, a string without an apostrophe inside, or
    // a parenthesis of plain characters and commas. False (nothing changed)
    // for every other range.
    __attribute__((always_inline)) static bool SchneideSchlicht(char const* data, unsigned& first, unsigned last,
                                                                unsigned& elementFirst, unsigned& elementLast)
    {
        // The characters below 64 that end a plain run: NUL, tab, blank,
        // apostrophe, both parentheses and the comma.
        constexpr uint64_t kSonder = 1ull << 0 | 1ull << '\t' | 1ull << ' ' | 1ull << '\'' | 1ull << '(' |
            1ull << ')' | 1ull << ',';
        auto schlicht = [](char c) {
            auto const u = static_cast<unsigned char>(c);
            return u >= 64 || ((kSonder >> u) & 1u) == 0;
        };
        unsigned const anfang = first;
        if (data == nullptr || last == 0xFFFFFFFFu || last < anfang || data[last] == ' ' || data[last] == '\t')
            return false;
        // Walked by pointer up to one past the last character.
        char const* p = data + anfang;
        char const* const hinter = data + static_cast<std::size_t>(last) + 1;
        char const erstes = *p;
        if (erstes == '\'' || erstes == '(') {
            char const schluss = erstes == '(' ? ')' : '\'';
            ++p;
            if (erstes == '\'') {
                p = BisZitat(p, hinter);
            } else {
                for (char c; p < hinter && (schlicht(c = *p) || c == ',');)
                    ++p;
            }
            if (p >= hinter || *p != schluss)
                return false;
            ++p;
        } else {
            while (p < hinter && schlicht(*p))
                ++p;
        }
        unsigned const i = static_cast<unsigned>(p - data);
        if (i > last || (data[i] != ',' && (data[i] != ')' || i != last)))
            return false;
        // A "," at the start cuts an empty element (last before first).
        elementFirst = anfang;
        elementLast = i - 1;
        first = i + 1;
        return true;
    }

    CTETokenizer& operator=(CTETokenizer const&) = delete;

    // The first apostrophe or NUL in [p, e), or e: strings are the longest
    // elements, and sixteen of their bytes are looked at a time.
    __attribute__((always_inline)) static char const* BisZitat(char const* p, char const* const e)
    {
#if defined(__SSE2__)
        __m128i const zitat = _mm_set1_epi8('\''), nul = _mm_setzero_si128();
        while (e - p >= 16) {
            __m128i const v = _mm_loadu_si128(reinterpret_cast<__m128i const*>(p));
            auto const treffer = static_cast<unsigned int>(
                _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, zitat), _mm_cmpeq_epi8(v, nul))));
            if (treffer != 0)
                return p + __builtin_ctz(treffer);
            p += 16;
        }
#endif
        for (char c; p < e && (c = *p) != '\'' && c != 0;)
            ++p;
        return p;
    }

    // The bytes BisStringhalt stops at: apostrophe, backslash and NUL.
    static constexpr CTEZeichen::Zeichentafel kStringhalt = CTEZeichen::MitNul("'\\");

    static bool IstZiffer(char c) { return c >= '0' && c <= '9'; }
    // The optional "-" and the digits from start on, in one walk with no bound
    // but the range's: every digit is counted, and a count beyond what the
    // caller takes fails there, so a number that wraps does no harm.
    struct Ziffern {
        bool negativ = false;
        uint64_t zahl = 0;
        std::size_t stellen = 0;
        char const* hinter = nullptr; // after the last digit
        char const* grenze = nullptr; // one past the range

        // False without a digit.
        bool Lies(char const* text, unsigned start, unsigned end)
        {
            if (text == nullptr || end < start || end == 0xFFFFFFFFu)
                return false;
            char const* p = text + start;
            grenze = text + static_cast<std::size_t>(end) + 1;
            negativ = *p == '-';
            p += negativ ? 1 : 0;
            char const* const anfang = p;
            p = Weiter(p);
            stellen = static_cast<std::size_t>(p - anfang);
            hinter = p;
            return stellen != 0;
        }
        // The digits from p on into the number; the first byte after them.
        char const* Weiter(char const* p)
        {
            uint64_t z = zahl;
            for (unsigned d; p < grenze && (d = static_cast<unsigned char>(*p - '0')) < 10; ++p)
                z = z * 10 + d;
            zahl = z;
            return p;
        }
    };
    template <class T>
    static bool Dezimalzahl(char const* text, unsigned& start, unsigned end, T& wert)
    {
        // The most digits whose number T holds exactly, with ten to each power
        // up to it (a double holds 10^15, a float 10^7 exactly).
        static constexpr double kZehner[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        constexpr std::size_t kStellen = sizeof(T) == sizeof(float) ? 7 : 15;
        Ziffern lauf;
        if (!lauf.Lies(text, start, end) || lauf.hinter == lauf.grenze || *lauf.hinter != '.')
            return false;
        char const* const punkt = lauf.hinter;
        char const* const j = lauf.Weiter(punkt + 1);
        std::size_t const bruch = static_cast<std::size_t>(j - punkt - 1);
        if (lauf.stellen + bruch > kStellen || (j != lauf.grenze && (*j == 'E' || *j == 'e')))
            return false;
        // Both operands are exact in T, and the quotient is rounded once: the
        // nearest T to the decimal text, as the full conversion gives it.
        T const betrag = static_cast<T>(lauf.zahl) / static_cast<T>(kZehner[bruch]);
        wert = lauf.negativ ? -betrag : betrag;
        start = static_cast<unsigned>(j - text);
        return true;
    }

    void Melde(Text const& meldung) const;
    // Read without the inline way.
    char ReadVoll();
    // CTEToNumber for the forms SchlichteZahl leaves.
    bool ZahlVoll(Text const& name, char const* text, unsigned& start, unsigned& end, int& wert);
    bool ZahlVoll(Text const& name, char const* text, unsigned& start, unsigned& end, double& wert);
    bool ZahlVoll(Text const& name, char const* text, unsigned& start, unsigned& end, float& wert);
    // The number with its sign; ueberlauf when it does not fit an int.
    bool LiesZahl(int& n, bool& ueberlauf);
    // Checks the number's form and moves start past it; anfang is where the
    // text to convert begins (after a "+" in front).
    bool Zahlenteil(Text const& name, char const* text, unsigned& start, unsigned end, bool real,
                    unsigned& anfang);

    // Refills the block from the channel; false at its end.
    bool Fuelle();
    // Hands the characters of the block that need none of Read's cases to
    // nimm with the in-string flag as Read would leave it (a push-back
    // character, the end of the block, a zero byte or a "/" outside strings
    // stop the run); true when nimm returned true and so ended it.
    // springe(block, pos, fuellung, inString) may first pass over a run of
    // bytes that need none of Read's cases and answer the position after it,
    // the flag switched as Read would have switched it.
    template <class F>
    bool Blocklauf(F&& nimm);
    template <class F, class S>
    bool Blocklauf(F&& nimm, S&& springe);

    // The characters that end a run of ExtractUpTo outside strings, with ch
    // among them; two tables kept, one per terminator in use.
    bool const* Halttafel(char ch);
    struct Halt {
        bool tafel[256];
        char zeichen = 0;
        bool gueltig = false;
    };
    Halt m_Halt[2];
    unsigned int m_nNaechsterHalt = 0;
    // What ReadUpTo with a single character looks at, for that character.
    bool m_SuchHalt[256] = {};
    char m_cSuchzeichen = 0;

    CTEMeldeziel* m_pZiel;
    Eingabe* m_pEingabe = nullptr;
    // The channel is read a block at a time: a call per character would cost
    // more than the reading. m_nPos is the next unread byte of the block.
    std::unique_ptr<char[]> m_pBlock;
    unsigned int m_nPos = 0;
    unsigned int m_nFuellung = 0;
    // The line breaks of the input before byte m_nGezaehlt of the block.
    unsigned int m_nZeilen = 0;
    unsigned int m_nGezaehlt = 0;
    // The text of ExtractUpTo; its size is the room, the text ends at its NUL.
    std::string m_Token;
    char m_cZurueck = 0;
    bool m_bInString = false;
    // The last date CTEToDate made from its plain form, with its day, month
    // and year.
    Datum m_LetzterTag;
    int m_Tagesteile[3] = {0, 0, 0};
    bool m_bTagGemerkt = false;
    // Its string as written, apostrophes included: the same characters give
    // the same day without reading its digits.
    char m_Tagestext[12] = {};
};

} // namespace Verdil

VERDIL_PRIVAT_ENDE
