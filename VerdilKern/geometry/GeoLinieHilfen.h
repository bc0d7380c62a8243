#pragma once
// Helpers that points, lines and areas share: OGR WKT export, the zone prefix of
// UTM eastings, the transformation of one position and the short text form.

#include "AufzaehlungenKoordRefSys.h"
#include "Geometrie.h"
#include "Koordinate.h"
#include "Objekthalter.h"
#include "Text.h"
#include "VerdilExport.h"

#include <functional>
#include <memory>

class OGRCurve;
class OGRGeometry;
class OGRGeometryCollection;

namespace Verdil {
class GeoLinie;
class Transformierer;
} // namespace Verdil

VERDIL_PRIVAT_BEGINN

namespace Verdil::GeoHilfe {

// Releases a kernel geometry at the end of a scope (Vernichte, so that a bound
// geometry stays with its holders).
template <class G = Geometrie>
using Halter = std::unique_ptr<G, Vernichter>;

// The WKT text of an OGR geometry; empty for null or when OGR refuses.
Text WKTVon(OGRGeometry const* g);

// The position (x without zone prefix, y, z) in the system krs/hoehe transformed
// to ziel through the environment's transformer. A position the transformer
// gives up on (a false result, or the position handed back untouched and not
// in the target), or one outside the target's range, is refused with
// KoordinatensystemUngueltig 0xA0490102, so that no geometry is labelled with a
// system its points are not in.
Koordinate TransformiereLage(double x, double y, float z, eKoordRefSys krs, eKoordRefSys hoehe,
                             eKoordRefSys ziel);
// A transformed position lies where the target's axes reach: finite, for a
// geographic target a latitude within 90 degrees and a longitude within 180,
// for a projected one within the values of its system (IstImSystembereich).
bool ImZielbereich(Transformierer const* transformierer, eKoordRefSys ziel, double x, double y);

// Refuses a position that is not finite (NaN or an infinity in x, y or the
// height) with UnerlaubterBereich 0xA0492003, naming the first such value: a
// geometry holds finite coordinates only, which every writer can write and
// every reader of the kernel takes back.
void PruefeEndlich(double x, double y, double z);

// The text form of a geometry: the class name, then its linear WKT
// (GibLinearesWKT) in brackets; a WKT of more than 500 characters is cut to 496
// and marked " ...". A WKT that fails counts as empty, which leaves the class
// name alone.
Text Textform(Geometrie const& g);

// How an appender adjusts its systems to an appended geometry g, each system on
// its own: Ergaenze lets a system 0 take that of g; Abgleiche sets a system that
// differs from g's to 0 (a composite of mixed systems has system 0); beide does
// the first for a system 0 and the second otherwise. Through the virtual setters,
// so that the components follow.
enum class Systemregel { Ergaenze, Abgleiche, Beide };
void PasseSystemeAn(Geometrie& ziel, Geometrie const& g, Systemregel regel);

// Reads the WKT text into the geometry with OGR. A text OGR does not read
// up to its end (trailing blanks aside), also one of another kind than the
// geometry, is refused with FehlerLesen 0xA0499010, keine followed by the text
// (cut after 200 characters); one with a coordinate that is not finite (a
// number that overflowed to infinity) as PruefeEndlich refuses it. The
// geometry is then left empty, so that nothing half-read remains.
void LiesWkt(OGRGeometry& ziel, Text const& wkt, char const* keine);

// Reads a text beginning with "MULTI" into the collection (false for any other
// text, which the caller reads itself). A single member becomes eigen (a clone,
// owned by the caller); several members are handed to teil in order (a clone
// each, owned by the callee); no member is reported as leer, a line feed and the
// text. A text that LiesWkt refuses is refused.
bool LiesMehrfach(Text const& wkt, OGRGeometryCollection& mehrfach, char const* leer, char const* keine,
                  OGRGeometry*& eigen, std::function<void(OGRGeometry*)> const& teil);

// Whether the text is of a WKT kind with curves (CIRCULARSTRING,
// COMPOUNDCURVE, MULTICURVE, CURVEPOLYGON, MULTISURFACE), by its first word.
bool IstKurvenform(Text const& wkt);
// The geometry of such a text, read by OGR, owned by the caller; refused as
// LiesWkt refuses.
std::unique_ptr<OGRGeometry> LiesKurvenform(Text const& wkt, char const* keine);
// Appends a curve (a line string, a circular string as one arc per three
// positions, or a compound curve of them) to the line in the line's systems:
// each piece continues the one before; neu begins a new part with the first.
// A circular string of another count of positions is refused as LiesWkt
// refuses an unreadable text.
void HaengeKurveAn(GeoLinie& ziel, OGRCurve const& kurve, bool neu, Text const& wkt, char const* keine);
// The refusal of LiesWkt for the text.
[[noreturn]] void WirfKeineGeometrie(char const* keine, Text const& wkt, Geometrie const* objekt);

// Reports a non-fatal geometry finding (number -1, warning, message channel).
void Melde(Text const& text);

} // namespace Verdil::GeoHilfe

VERDIL_PRIVAT_ENDE
