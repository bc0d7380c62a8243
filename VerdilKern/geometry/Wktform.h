#pragma once
// The WKT forms of curves, which the WKT readers of lines and areas take back
// as the arcs they were: an arc as a circular string (start, the point on the
// arc between, end), a line of several parts as a compound curve of the parts
// that continue each other and a multi-curve of those that do not, a ring with
// an arc as the compound curve of a curve polygon. A spline has no form in WKT
// and is refused where it would be written.
//
// While a Linear scope lives on the calling thread, GibWKT writes simple
// features only: arcs and splines as their densified lines, no measures. That
// is the form the store and the geometry libraries take
// (Geometrie::GibLinearesWKT).

#include "VerdilExport.h"

#include <memory>
#include <vector>

class OGRCurve;
class OGRGeometry;

namespace Verdil {
class Geometrie;
} // namespace Verdil

VERDIL_PRIVAT_BEGINN

namespace Verdil {

struct Wktform {
    class Linear {
    public:
        Linear();
        ~Linear();
        Linear(Linear const&) = delete;
        Linear& operator=(Linear const&) = delete;
    };
    static bool IstLinear();

    // Whether a part of the line, at any depth, is an arc or a spline.
    static bool HatKurve(Geometrie const& linie);
    // Whether a simple geometry at the leaves of g has heights.
    static bool HatHoehen(Geometrie const& g);
    // The line as curves: one run of parts as a line string, circular string
    // or compound curve, several runs as a multi-curve; a run ends where a
    // part is not connected or does not begin where the run ends. Null for a
    // line without points. Owned by the caller. Throws NichtImplementiert for
    // a spline.
    static std::unique_ptr<OGRGeometry> Linie(Geometrie const& linie);
    // The line as the closed ring of a curve polygon, every part joined: a gap
    // and the closing are bridged by straight pieces, as the WKT of areas
    // closes their rings. With heights (hoehen) or without; null for a line
    // without points. Owned by the caller. Throws NichtImplementiert for a
    // spline.
    static std::unique_ptr<OGRCurve> Ring(Geometrie const& linie, bool hoehen);

private:
    // A simple part of a line: its own OGR geometry and whether it continues
    // the part before it.
    struct Teil {
        Geometrie const* g;
        OGRGeometry const* eigen;
        bool verbunden;
    };
    // The simple parts of a line, depth first.
    static void SammleTeile(Geometrie const& g, bool verbunden, std::vector<Teil>& teile);
    static std::vector<Teil> TeileVon(Geometrie const& linie);
};

} // namespace Verdil

VERDIL_PRIVAT_ENDE
