#pragma once
// The reader of code-list files: semicolon-separated 8-bit text, one row per
// line, read without transcoding. Content faults (symbol kinds, key characters,
// over-long keys, header and version lines) do not stop the reading: they are
// corrected or left out where that is defined, and written to the loading
// report, which goes to the messages channel when reporting is asked for.

#include "Text.h"
#include "VerdilExport.h"

#include <array>
#include <istream>
#include <string>
#include <vector>

VERDIL_PRIVAT_BEGINN

namespace Verdil::Fachbedeutungstabellen {

// A row as the list stores it: the code and the file's six columns "Datum",
// "Fachbedeutung", "RAS-Verm", "Bezeichnung", "Symbolart", "Landescode".
struct Dateizeile {
    std::string kennung;
    std::array<std::string, 6> felder;
};

// The outcomes of readfile.
inline constexpr int kGelesen = 0;
inline constexpr int kNichtGefunden = 1; // the file cannot be opened
inline constexpr int kAbgebrochen = 2;   // reading broke off before the end

// Reads the code-list file into zeilen (emptied first), in code order, rows of
// one code in file order. With bericht the loading report is handed to the
// messages channel as one message (info). On any outcome but kGelesen zeilen
// is left empty.
int readfile(bool bericht, Text const& pfad, Text const& versionstext, std::vector<Dateizeile>& zeilen);

// The reading of an open stream; what readfile does after opening the file.
// The report lines go into bericht when it is not null.
int LiesZeilen(std::istream& ein, Text const& versionstext, std::vector<Dateizeile>& zeilen,
               std::vector<std::string>* bericht);

} // namespace Verdil::Fachbedeutungstabellen

VERDIL_PRIVAT_ENDE
