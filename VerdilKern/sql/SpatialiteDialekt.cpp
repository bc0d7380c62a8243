/*
 * Builds the SpatiaLite wording of geometry columns, index lines, column types and array values,
 * and takes stored array texts apart again. The array functions form one chain: Spaltentyp gives a
 * set or list a text column, KonvertiereWert and Textarray make the text that goes into it, and
 * ZerlegeArray splits such a text into elements. HaengeTextelementAn and ZerlegeArray share one
 * quoting rule, so a change to either needs the same change in the other. No state is kept between
 * calls, so they may come in any order.
 */
#include "sql/SpatialiteDialekt.h"

#include "AlsText.h"
#include "sql/SqlDialekt.h"

#include <string>

namespace Verdil {

namespace {

// A name inside a comment line: a line break would end the comment.
Text OhneZeilenumbruch(Text const& name)
{
    // Each break becomes exactly one blank, so the length stays the same and a CR LF pair leaves
    // two blanks.
    std::string s = name.AlsString();
    for (char& c : s)
        if (c == '\n' || c == '\r')
            c = ' ';
    return Text(s);
}

// Replaces every occurrence in place. The search resumes behind the inserted text, so an ersatz
// that contains suche is not replaced again. suche must not be empty: an empty one is found at
// every position and the loop would not end.
void Ersetze(std::string& text, std::string const& suche, std::string const& ersatz)
{
    for (std::size_t pos = text.find(suche); pos != std::string::npos;
         pos = text.find(suche, pos + ersatz.size()))
        text.replace(pos, suche.size(), ersatz);
}

} // namespace

// AddGeometryColumn takes the table and column names as string arguments, so they are written as
// literals and not as identifiers; epsg goes in as a bare number.
Text SpatialiteDialekt::GeometriespalteSQL(Text const&, Text const& tabelle, Text const& spalte, int epsg,
                                           Text const& geometrietyp, int dimension)
{
    return Text("SELECT AddGeometryColumn(") + GibSqlLiteral(tabelle) + Text(", ") + GibSqlLiteral(spalte) +
        Text(", ") + AlsText(epsg) + Text(", ") + GibSqlLiteral(geometrietyp) + Text(", ") +
        GibSqlLiteral(AlsText(dimension)) + Text(");\n");
}

// The Binde calls fill the question marks from left to right, so their order has to stay that of
// AddGeometryColumn's arguments: table, column, reference system, geometry type, dimension.
SqlAnweisung SpatialiteDialekt::GeometriespalteAnweisung(Text const& tabelle, Text const& spalte, int epsg,
                                                         Text const& geometrietyp, int dimension)
{
    return SqlAnweisung(Text("SELECT AddGeometryColumn(?, ?, ?, ?, ?);"))
        .BindeText(tabelle)
        .BindeText(spalte)
        .BindeZahl(epsg)
        .BindeText(geometrietyp)
        // As a number: SpatiaLite takes the text "3" for no dimension it knows
        // and makes the column two-dimensional.
        .BindeZahl(dimension);
}

Text SpatialiteDialekt::RaeumlicherIndexSQL(Text const&, Text const& tabelle, Text const& spalte)
{
    return Text("--SELECT CreateSpatialIndex(") + GibSqlLiteral(OhneZeilenumbruch(tabelle)) + Text(", ") +
        GibSqlLiteral(OhneZeilenumbruch(spalte)) + Text(");\n");
}

Text SpatialiteDialekt::Spaltentyp(int typ, bool mehrwertig, bool geordnet)
{
    // The type is looked up before mehrwertig and geordnet count, so a type without a column gives
    // the error marker even for a list.
    char const* spalte = nullptr;
    switch (typ) {
    case 11:
    case 14:
        spalte = " int";
        break;
    case 12:
        spalte = " double precision";
        break;
    case 13:
        spalte = " float";
        break;
    case 15:
        spalte = " timestamp";
        break;
    case 17:
        spalte = " text";
        break;
    case 20:
        spalte = " bytea";
        break;
    case 21:
        spalte = " bigint";
        break;
    default:
        return Text(" ...FEHLER... ");
    }
    // A set or list is stored whole, as the text of its array literal.
    return Text(mehrwertig || geordnet ? " text" : spalte);
}

// Takes what follows the first "[" and drops one closing "]". For typ 14, "X[Ja,Nein]" is cut to
// "Ja,Nein" and becomes "{1,0}". Without a "[" nothing is cut, not even a "]" at the end, and an
// empty text gives "{}".
Text SpatialiteDialekt::KonvertiereWert(int typ, Text const& wert)
{
    std::string const text = wert.AlsString();
    std::size_t const auf = text.find('[');
    std::string innen = auf == std::string::npos ? text : text.substr(auf + 1);
    if (auf != std::string::npos && !innen.empty() && innen.back() == ']')
        innen.pop_back();
    if (typ == 14) {
        Ersetze(innen, "Ja", "1");
        Ersetze(innen, "Nein", "0");
    }
    return Text("{" + innen + "}");
}

void SpatialiteDialekt::HaengeTextelementAn(std::string& array, std::string const& element)
{
    array += '\'';
    for (char c : element) {
        if (c == '\'')
            array += '\'';
        array += c;
    }
    array += '\'';
}

// The elements a and b'c give "{'a','b''c'}"; no elements give "{}".
Text SpatialiteDialekt::Textarray(std::vector<Text> const& elemente)
{
    std::string array = "{";
    for (std::size_t i = 0; i < elemente.size(); ++i) {
        if (i != 0)
            array += ',';
        HaengeTextelementAn(array, elemente[i].AlsString());
    }
    return Text(array + "}");
}

uint32_t SpatialiteDialekt::ZerlegeArray(std::vector<Text>& elemente, char const* zeichen, uint32_t anzahl)
{
    bool wohlgeformt = true;
    return ZerlegeArray(elemente, zeichen, anzahl, wohlgeformt);
}

// Walks the bytes once, collecting the current element until a separator or the final brace closes
// it. "{'a,b',c}" gives the two elements a,b and c, since the first comma stands inside quotes.
// "{}" gives one empty element, while a null or empty text gives none.
uint32_t SpatialiteDialekt::ZerlegeArray(std::vector<Text>& elemente, char const* zeichen, uint32_t anzahl,
                                         bool& wohlgeformt)
{
    elemente.clear();
    if (zeichen == nullptr)
        anzahl = 0;
    elemente.reserve(3);
    // The capacity doubles: a step of a fixed size would copy the elements
    // read so far at every step, and a long cell would take quadratic time.
    auto const wachse = [&elemente](bool schluss) {
        std::size_t const platz = elemente.capacity();
        if (elemente.size() < platz)
            return;
        // The closing element is the last one, so a little room is enough for it; doubling would
        // only waste memory.
        elemente.reserve(schluss ? platz + 2 : platz * 2);
    };
    std::string element;
    auto const schliesse = [&](bool schluss) {
        wachse(schluss);
        elemente.emplace_back(element);
        element.clear();
    };
    bool offen = false;
    bool maskiert = false;
    bool zitiert = false;
    // Braces inside the array that are not the array's own: they must pair.
    long tiefe = 0;
    bool geschlossen = false;
    for (uint32_t i = 0; i < anzahl; ++i) {
        char const c = zeichen[i];
        bool const letztes = i + 1 == anzahl;
        if (zitiert) {
            // Inside quotes every byte stands for itself, except the quote: two
            // in a row are one quote of the element, one alone ends the stretch.
            // The writer quotes text elements so and escapes nothing else.
            if (c == '\'' && !letztes && zeichen[i + 1] == '\'') {
                element += c;
                ++i;
            } else if (c == '\'') {
                // The element is not finished here: bytes after the quote are still added to it
                // until a comma or the final brace.
                zitiert = false;
            } else if (c == '}' && letztes) {
                // The quote was never closed. The final brace still ends the element so that its
                // text is kept, but zitiert stays true and the array counts as malformed: "{'a}"
                // gives a and wohlgeformt false.
                schliesse(true);
                geschlossen = true;
            } else {
                element += c;
            }
            continue;
        }
        switch (c) {
        case '{':
            if (offen) {
                // An inner brace is kept as text and does not protect commas: "{{1}}" gives the
                // one element {1}, but "{{1,2}}" gives {1 and 2}.
                element += c;
                ++tiefe;
            } else if (i == 0) {
                offen = true;
            }
            break;
        case '}':
            if (letztes) {
                schliesse(true);
                offen = false;
                geschlossen = true;
            } else {
                element += c;
                --tiefe;
            }
            break;
        case '\\':
            // The first backslash is dropped and only marks the next byte; a second one directly
            // after it is kept as a character.
            if (maskiert)
                element += c;
            maskiert = !maskiert;
            break;
        case ',':
            if (maskiert) {
                element += c;
                maskiert = false;
            } else {
                schliesse(false);
            }
            break;
        case '\'':
            if (maskiert) {
                element += c;
                maskiert = false;
            } else {
                zitiert = true;
            }
            break;
        default:
            element += c;
            maskiert = false;
            break;
        }
    }
    // The test for zero comes first because zeichen may be null then and its first byte must not
    // be read.
    wohlgeformt = anzahl == 0 || (zeichen[0] == '{' && geschlossen && !zitiert && tiefe == 0);
    return static_cast<uint32_t>(elemente.size());
}

} // namespace Verdil
