// Fuzz target of the value-format rules of the date-part data types: the bytes
// are the text of an XML element, read by each of the five rules as the XML
// reader would. The rules never throw; a day or month they accept has two
// digits, a year four, and a refusal gives the empty text. Anything else is a
// finding.

#include "Eigenschaft.h"
#include "Text.h"
#include "support/SchemaPruefer.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace Verdil;

// One definition per rule (1 day, 2 month, 3 year, 4 date, 5 time of day),
// made once and kept to the process's end.
Eigenschaft::Wertformat const* Regel(int art)
{
    // The definitions themselves are kept, so that the leak check sees them held.
    static Eigenschaft* definitionen[6] = {};
    if (definitionen[art] == nullptr) {
        Eigenschaft* e = SchemaPruefer::NeueEigenschaft();
        SchemaPruefer::SetzeWertformat(e, art);
        definitionen[art] = e;
    }
    return definitionen[art]->GibWertformat();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, size_t laenge)
{
    // An element text ends at its first NUL, as the reader hands it over.
    std::string const text(reinterpret_cast<char const*>(daten), laenge);
    for (int art = 1; art <= 5; ++art) {
        Eigenschaft::Wertformat const* regel = Regel(art);
        if (regel == nullptr)
            std::abort();
        bool ok = false;
        Text const ergebnis = regel->Lies(text.c_str(), ok);
        unsigned int const stellen = art == 3 ? 4 : 2;
        if (art <= 3 && (ok ? ergebnis.size() != stellen : ergebnis.size() != 0))
            std::abort();
        if (art > 3 && (!ok || ergebnis != Text(text.c_str())))
            std::abort();
    }
    return 0;
}
