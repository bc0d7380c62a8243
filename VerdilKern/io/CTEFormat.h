#pragma once
// The building blocks of a CTE file (ISO 10303-21) as the writer produces it: the
// header entities, the value encodings, the record text with its line wrapping,
// the trailer and the concordance line. Everything is built in the 8-bit text
// form, byte for byte; no character-set conversion takes place here (the output
// channel converts whole lines).
//
// The byte form of a value and its inverse (Enkodiere, Dekodiere) are exact
// inverses for every byte sequence; the tokenizer reads every form written here
// back to the same value.

#include "AufzaehlungenKoordRefSys.h"
#include "Liste.h"
#include "Text.h"
#include "VerdilExport.h"

#include <string>
#include <string_view>

// Declared outside the hidden region, which would hide this public class in
// the whole library.
namespace Verdil {
class Datum;
} // namespace Verdil

VERDIL_PRIVAT_BEGINN

namespace Verdil {

class VERDIL_EXPORT CTEFormat {
public:
    // The value of a hexadecimal digit 0-9, A-F (and a-f with `klein`), or -1;
    // by table, as the readers decode every byte with it.
    static int Hexziffer(char c, bool klein)
    {
        static constexpr auto kTafel = [] {
            struct Tafel {
                signed char wert[256];
            } t{};
            for (int i = 0; i < 256; ++i)
                t.wert[i] = -1;
            for (int i = 0; i < 10; ++i)
                t.wert['0' + i] = static_cast<signed char>(i);
            for (int i = 0; i < 6; ++i)
                t.wert['A' + i] = static_cast<signed char>(10 + i);
            return t;
        }();
        unsigned char const u = static_cast<unsigned char>(c);
        if (klein && u >= 'a' && u <= 'f')
            return u - 'a' + 10;
        return kTafel.wert[u];
    }

    // ------------------------------------------------------------- values
    // Appends the text as a string: apostrophes, bytes 0x20..0x7E as they are
    // (apostrophe and backslash doubled), every other byte as \X\ and two
    // upper-case hexadecimal digits. The text ends at its first NUL byte.
    static void addStringL(std::string& ziel, Text const& text);
    static void addStringL(std::string& ziel, std::string_view text);
    // The same as a new text.
    static Text StrToCTE(Text const& text);
    // "(" + the strings separated by "," + ")"; "()" for an empty list.
    static Text StrListToCTE(Liste<Text> const& liste);
    static void addStringListL(std::string& ziel, Liste<Text> const& liste);

    // Decimal digits, "-" in front when negative.
    static void addInteger(std::string& ziel, long long wert);
    // Fixed-point with `stellen` digits after the point, trailing zeros dropped but
    // one kept after the point; never an exponent; negative zero is written 0.0.
    // False (and nothing appended) for an infinity or NaN, which the format cannot
    // hold: the caller writes no value for it.
    static bool addReal(std::string& ziel, double wert, int stellen);
    // The digit counts of the process-wide precision bounds: for values and for the
    // coordinates of "direct_position" records, which a geographic system gives six
    // more (its precision is a millionth of the others').
    static int GibWertstellen();
    static int GibKoordinatenstellen(eKoordRefSys krs = krs_undefiniert);
    // ".T." or ".F.".
    static void addBool(std::string& ziel, bool wert);
    // "'dd.mm.yyyy'" without time of day; "$" for the unknown and the open date;
    // a time of day alone (date word 0) as "'hh:mm:ss'", with ".fff" when it
    // has milliseconds.
    static void addDate(std::string& ziel, Datum const& datum);
    // Byte data: '"', '0', two upper-case hexadecimal digits per byte, '"'. The
    // name is not used. Always true.
    static bool Enkodiere(Text const& name, unsigned char const* bytes, unsigned anzahl, Text& ziel);
    static void addBinary(std::string& ziel, unsigned char const* bytes, unsigned anzahl);
    // The inverse of Enkodiere over the characters between the double quotes: a
    // '0', then pairs of digits 0-9 or A-F (a lone last digit is the high nibble of
    // a byte). The bytes are appended to `ziel`; false with the message in
    // `fehler` for a text that is none (ziel keeps the bytes decoded so far).
    static bool Dekodiere(Text const& name, char const* zeichen, unsigned anzahl, Text& ziel, Text& fehler);
    // Dekodiere into a narrow string without a message: null when the text is
    // one, else the end of the message (after the property's name).
    static char const* DekodiereBytes(char const* zeichen, unsigned anzahl, std::string& ziel);
    // "$/*" + property name + " fehlt*/".
    static Text Fehlt(Text const& name);

    // ------------------------------------------------------------- header
    // FILE_DESCRIPTION((descriptions),'1');
    static Text FileDescription(Liste<Text> const& beschreibungen);
    // FILE_NAME(name,'time stamp',(authors),(organizations),'VERDIL release',
    // system,authorization); time stamp and release are written unescaped.
    static Text FileName(Text const& name, Text const& zeitstempel, Liste<Text> const& autoren,
                         Liste<Text> const& organisationen, Text const& release, Text const& system,
                         Text const& autorisierung);
    // FILE_SCHEMA((identifiers...,'VIAKAT version')); every identifier equal to the
    // version identifier is left out, so that it stands once and last.
    static Text FileSchema(Liste<Text> const& kennungen, Text const& version);
    // "/*-- Hash-Summe: " + digest + " */".
    static Text Pruefsummenzeile(Text const& hash);
    // id + trenner + praefix + number + trenner + trenner + quote + normalised id + quote.
    static Text KonkordanzZeile(Text const& id, unsigned nummer, Text const& normId, Text const& trenner,
                                Text const& quote, Text const& praefix);

    // ------------------------------------------------------------- records
    // Builds one record "#n = TYPE(a,b,...);" attribute by attribute and wraps it
    // before a value whenever the current physical line would pass the limit. The
    // wrapped record stays one text (one line for the output channel). Values
    // are encoded straight into the record: the separator and the "(" of the
    // attribute being built are left out of the line length, as if they were
    // added when the attribute is complete.
    class VERDIL_EXPORT Satz {
    public:
        // limit: characters per line (0xFFFFFFFF: no wrapping); umbruch: the line
        // break put before the two blanks of a continuation.
        explicit Satz(unsigned grenze = 0xFFFFFFFFu, Text const& umbruch = Text("\n"));

        // Starts a new record; the type name is written as given (upper case).
        void Beginne(unsigned nummer, Text const& klasse);
        // Starts the next attribute; aggregat: a set or list, whose elements are
        // enclosed in parentheses as soon as one was taken up.
        void BeginneAttribut(bool aggregat);
        // Opens the next element value: the line break when the line has passed
        // the limit, "(" before the first element of a set or list and ","
        // before a further one. The caller appends the value's encoded text to
        // the string answered and then closes the element.
        std::string& BeginneElement();
        // Counts the element; with gut false takes back all that BeginneElement
        // and the caller appended, as if the element had not been begun.
        void SchliesseElement(bool gut);
        // Appends one element value as encoded text.
        void Wert(std::string_view wert);
        // The encoded text of the next value can be built in here, then handed
        // to Wert.
        std::string& Puffer() { return m_Wert; }
        void WertAusPuffer();
        // The placeholder of an attribute without value ("$" or the Fehlt form);
        // only before any element of the attribute.
        void Leer(std::string_view platzhalter);
        // Completes the attribute: ")" after the elements of a set or list.
        void SchliesseAttribut();
        // A whole attribute without value: BeginneAttribut, Leer and
        // SchliesseAttribut at once, as most attributes of a record are.
        void LeerAttribut(std::string_view platzhalter);
        // Closes the record with ");" and returns its text, which stays until the
        // next Beginne.
        Text const& Ende();
        unsigned GibElementanzahl() const { return m_nElemente; }

    private:
        // Puts the line break and two blanks into the record when the current
        // line has passed the limit.
        void Umbrich();

        std::string m_Satz;
        Text m_Zeile; // the last record closed
        std::string m_Wert;
        std::string m_Umbruch;
        std::size_t m_nZeilenanfang = 0;
        // Characters of the attribute being built that the line length leaves
        // out: its separator and its "(".
        std::size_t m_nVersatz = 0;
        // The state before the open element, for taking it back.
        std::size_t m_nElementanfang = 0;
        std::size_t m_nZeilenanfangVorher = 0;
        std::size_t m_nVersatzVorher = 0;
        unsigned m_nGrenze;
        unsigned m_nElemente = 0;
        unsigned m_nAttribute = 0;
        bool m_bAggregat = false;
    };
};

} // namespace Verdil

VERDIL_PRIVAT_ENDE
