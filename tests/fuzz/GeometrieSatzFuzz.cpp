// Fuzz target of the geometry element of a value record in the page store's
// object file, as the store reads it back: the plain WKT form and the exact
// form of every kind of geometry, then what the value's readers ask of the
// geometry (text, WKT, points, copy).
//
// Bytes: the element's head as the record holds it (reference system and
// height system, 16 bits each, little-endian; the kind byte), then its form
// (the bytes after the length, which the object file's reader has checked).
//
// Findings: a fault or sanitizer report, a failure that is not the kernel's
// exception, a record the writer made that does not read back, or one that
// reads back to a geometry whose record differs.

#include "Ausnahme.h"
#include "Geometrie.h"
#include "Text.h"
#include "geometry/GeometrieSatz.h"

#include "Stumm.h"

#include <cpl_error.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using Satz = Verdil::Elementsatz::Art<Verdil::Geometrie*>;

struct Freigabe {
    void operator()(Verdil::Geometrie* g) const { g->Vernichte(); }
};
using Halter = std::unique_ptr<Verdil::Geometrie, Freigabe>;

Satz::Roh Zerlegt(Verdil::Geometrie const& g)
{
    return Satz::Zerlege(&g);
}

void Lies(Verdil::Geometrie const& g)
{
    try {
        g.GibText();
        g.GibWKT();
        g.GibAnzahlPunkte();
        Verdil::Geometrie* kopie = g.Kopiere();
        kopie->Vernichte();
    } catch (Verdil::Ausnahme const&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, std::size_t groesse)
{
    VerdilFuzz::Stummschalten();
    // OGR's warnings on the plain form's text are no findings.
    static bool const ruhig = (CPLSetErrorHandler(CPLQuietErrorHandler), true);
    (void)ruhig;
    if (groesse < 5)
        return 0;
    Satz::Roh roh;
    roh.system = static_cast<uint16_t>(daten[0] | daten[1] << 8);
    roh.hoehensystem = static_cast<uint16_t>(daten[2] | daten[3] << 8);
    roh.art = daten[4];
    roh.form.assign(reinterpret_cast<char const*>(daten) + 5, groesse - 5);
    Verdil::Geometrie* gelesen = nullptr;
    try {
        gelesen = Satz::Baue(roh);
    } catch (Verdil::Ausnahme const&) {
        return 0;
    }
    if (gelesen == nullptr)
        return 0;
    Halter g(gelesen);
    Lies(*g);
    // What the writer makes of it reads back; and from the second round on
    // (OGR evens out a polygon whose rings differ in dimension) a record reads
    // back to a geometry that gives the same record.
    Satz::Roh vorige = Zerlegt(*g);
    for (int runde = 0; runde < 2; ++runde) {
        Halter zurueck;
        try {
            zurueck.reset(Satz::Baue(vorige));
        } catch (Verdil::Ausnahme const&) {
            std::abort();
        }
        Satz::Roh const neu = Zerlegt(*zurueck);
        if (runde == 1 &&
            (neu.form != vorige.form || neu.art != vorige.art || neu.system != vorige.system ||
             neu.hoehensystem != vorige.hoehensystem))
            std::abort();
        vorige = neu;
    }
    return 0;
}
