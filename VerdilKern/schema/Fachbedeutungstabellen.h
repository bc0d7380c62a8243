#pragma once
// The code lists' own tables and their search: the four built-in lists 1.3 to
// 1.6 and the table of a list read from a file, the rows a lookup selects by
// symbol kind and state, and the path of a file-based list.

#include "Text.h"
#include "Umgebung.h"
#include "VerdilExport.h"

#include <cstddef>
#include <map>

namespace Verdil {

enum eBundesland : int;
enum eFbGeoTyp : int;
enum eFbVersion : int;
template <class T>
class Liste;

VERDIL_PRIVAT_BEGINN

namespace Fachbedeutungstabellen {

// Columns of a row, the same in both kinds of table. A row read from a file has
// the first seven; a built-in row has all 38: from column 6 on, two texts per
// state l = 1 to 16 in columns 2l + 4 and 2l + 5.
enum Spalte : int {
    sp_kennung = 0,
    sp_datum = 1,
    sp_fachbedeutung = 2,
    sp_ras = 3,
    sp_bezeichnung = 4,
    sp_symbolart = 5,
    sp_landescode = 6,
};
inline constexpr int kSpaltenDatei = 7;
inline constexpr int kSpaltenEingebaut = 38;

// One row of a built-in list; no column is null (an empty text stands for no
// value).
struct EingebauteZeile {
    char const* spalten[kSpaltenEingebaut];
};

// A built-in list: its rows, sorted by code in strcmp order, rows of one code
// one after another.
struct EingebauteListe {
    EingebauteZeile const* zeilen;
    std::size_t anzahl;
};

// The list of kind fbv_13 to fbv_16; no rows for any other kind.
EingebauteListe GibEingebauteListe(eFbVersion art);

// The table of a list read from a file: code to row of kSpaltenDatei interned
// strings (the key is the row's first), rows of one code in file order. The
// strings are held in the environment's string pool; the list that owns the
// table releases them and the row arrays (Fachbedeutungsliste::GibFrei).
struct Dateitabelle : std::multimap<char const*, char const**, Umgebung::ccmp> {};

// The table search of a built-in list (kind fbv_13 to fbv_16) and of a table
// read from a file. A code beginning with "*" selects every row and yields
// code + "@" + meaning; any other selects the rows of that code and yields the
// meaning once. Rows are kept by symbol kind and state. Each found text is
// appended to texte (null: not asked); proLand and zweite are not filled. False
// only for a null code.
bool SucheEingebaut(eFbVersion art, char const* kennung, eFbGeoTyp symbolart, eBundesland land,
                    Liste<Text>* texte, Liste<Text>* proLand, Liste<Text>* zweite);
bool SucheInDatei(Dateitabelle const& tabelle, char const* kennung, eFbGeoTyp symbolart, eBundesland land,
                  Liste<Text>* texte, Liste<Text>* proLand, Liste<Text>* zweite);

// The state of a version's state text for its file name: 1 to 16 for the
// states, 18 for "Autobahn", 0 for "alle", "ohne" and "alle Bundesländer", 17
// for any other text.
int GibLandfolge(Text const& bundesland);

// The path of a code-list file in the code-list directory.
Text GibPfadImVerzeichnis(Text const& dateiname);

} // namespace Fachbedeutungstabellen

VERDIL_PRIVAT_ENDE

} // namespace Verdil
