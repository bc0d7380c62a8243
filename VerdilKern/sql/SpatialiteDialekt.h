#pragma once
// The SpatiaLite forms of what SQL dialects write differently: the statement
// that registers a geometry column, the spatial index (commented out: storage
// databases get none), the column type of a property, array literals,
// booleans, the array literal of a multi-valued value, and the splitting of a
// stored array text back into its elements. Pure: each answer depends on its
// arguments only. The writer engine answers its dialect operations with these.

#include "Text.h"
#include "VerdilExport.h"
#include "sql/SqlAnweisung.h"

#include <cstdint>
#include <string>
#include <vector>

VERDIL_PRIVAT_BEGINN

namespace Verdil {

class VERDIL_EXPORT SpatialiteDialekt {
public:
    // "SELECT AddGeometryColumn('table', 'column', epsg, 'type', 'dimension');"
    // and a line feed, for a batch of statements: the names and the type as
    // literals. The schema is not used.
    static Text GeometriespalteSQL(Text const& schema, Text const& tabelle, Text const& spalte, int epsg,
                                   Text const& geometrietyp, int dimension);
    // The same registration as one statement with bound values, to be run
    // alone: its one result column is 1 when the column was registered and 0
    // when SpatiaLite refused it.
    static SqlAnweisung GeometriespalteAnweisung(Text const& tabelle, Text const& spalte, int epsg,
                                                 Text const& geometrietyp, int dimension);
    // "--SELECT CreateSpatialIndex('table', 'column');" and a line feed; the
    // index name is not used. Line breaks in the names become blanks, so that
    // nothing of them leaves the comment.
    static Text RaeumlicherIndexSQL(Text const& index, Text const& tabelle, Text const& spalte);
    // The column type with a leading blank; " text" for a set or list of the
    // types that have a column; " ...FEHLER... " for a type without one.
    static Text Spaltentyp(int typ, bool mehrwertig, bool geordnet);
    static Text ArrayAnfang() { return Text("{"); }
    static Text ArrayEnde() { return Text("}"); }
    static Text BoolWert(bool wert) { return Text(wert ? "1" : "0"); }
    // The array literal of a multi-valued value's text form ("IntListe[1,2]"
    // becomes "{1,2}"); for booleans (14) "Ja" and "Nein" become 1 and 0. A
    // text without "[" counts as its own elements.
    static Text KonvertiereWert(int typ, Text const& wert);
    // The array text of text elements as the splitting below reads it back:
    // each element in single quotes with its quotes doubled, so that "," "{"
    // "}" and backslashes inside an element stay part of it.
    static Text Textarray(std::vector<Text> const& elemente);
    // Appends one such element to a narrow array text.
    static void HaengeTextelementAn(std::string& array, std::string const& element);
    // Splits a stored array text into its elements (elemente is emptied first)
    // and returns their number: "{" opens it as its first byte, "}" as its last
    // closes the last element, "," separates, a backslash escapes the next
    // byte, single quotes enclose a stretch in which every byte stands for
    // itself but the quote (a doubled one stands for one quote, as the writer
    // writes text elements). Without the closing "}" what follows the last
    // separator is lost. Reads no byte past anzahl.
    static uint32_t ZerlegeArray(std::vector<Text>& elemente, char const* zeichen, uint32_t anzahl);
    // The same; wohlgeformt tells whether the text is an array as a writer makes
    // it: "{" first, "}" last, every quote closed and the inner braces paired.
    // The empty text counts as well-formed (it holds no element).
    static uint32_t ZerlegeArray(std::vector<Text>& elemente, char const* zeichen, uint32_t anzahl,
                                 bool& wohlgeformt);
};

} // namespace Verdil

VERDIL_PRIVAT_ENDE
