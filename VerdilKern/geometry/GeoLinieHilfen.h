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

class OGRGeometry;
class OGRGeometryCollection;

namespace Verdil {
class Transformierer;
}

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

// The text form of a geometry: the class name, then its WKT in brackets; a WKT of
// more than 500 characters is cut to 496 and marked " ...". A WKT that fails
// counts as empty, which leaves the class name alone.
Text Textform(Geometrie const& g);

// How an appender adjusts its systems to an appended geometry g, each system on
// its own: Ergaenze lets a system 0 take that of g; Abgleiche sets a system that
// differs from g's to 0 (a composite of mixed systems has system 0); beide does
// the first for a system 0 and the second otherwise. Through the virtual setters,
// so that the components follow.
enum class Systemregel { Ergaenze, Abgleiche, Beide };
void PasseSystemeAn(Geometrie& ziel, Geometrie const& g, Systemregel regel);

// Reads the WKT text into the geometry with OGR. True when OGR read it without
// error up to its end (trailing blanks aside) and every coordinate is finite;
// otherwise the geometry is emptied and false returned, so that a text OGR gave
// up on part-way leaves nothing half-read, and a number that overflowed to
// infinity counts as unreadable.
bool LiesWkt(OGRGeometry& ziel, Text const& wkt);

// Reads a text beginning with "MULTI" into the collection (false for any other
// text, which the caller reads itself). A single member becomes eigen (a clone,
// owned by the caller); several members are handed to teil in order (a clone
// each, owned by the callee); no member is reported as leer, a line feed and the
// text. An unreadable text (LiesWkt) gives no member.
bool LiesMehrfach(Text const& wkt, OGRGeometryCollection& mehrfach, char const* leer, OGRGeometry*& eigen,
                  std::function<void(OGRGeometry*)> const& teil);

// Reports a non-fatal geometry finding (number -1, warning, message channel).
void Melde(Text const& text);

} // namespace Verdil::GeoHilfe

VERDIL_PRIVAT_ENDE
