// Fuzz target of the geometries' own reading of plain WKT (points, lines and
// polygons, the form every WKT a geometry is given is tried in first): what it
// reads must be what OGR reads from the same text, coordinate for coordinate,
// and what it refuses must leave the geometry empty.
//
// Bytes: the kind of the geometry read into (first byte: point, line, polygon),
// then the text (up to its first zero byte).
//
// Findings: a fault or sanitizer report, or a geometry that differs from OGR's.

#include "geometry/ExakterWkt.h"

#include <cpl_error.h>
#include <ogr_geometry.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

std::unique_ptr<OGRGeometry> Leer(uint8_t art)
{
    switch (art % 3) {
    case 0:
        return std::make_unique<OGRPoint>();
    case 1:
        return std::make_unique<OGRLineString>();
    default:
        return std::make_unique<OGRPolygon>();
    }
}

bool GleicheKurve(OGRSimpleCurve const& a, OGRSimpleCurve const& b)
{
    if (a.getNumPoints() != b.getNumPoints() || a.Is3D() != b.Is3D())
        return false;
    for (int i = 0; i < a.getNumPoints(); ++i) {
        double const wa[3] = {a.getX(i), a.getY(i), a.getZ(i)}, wb[3] = {b.getX(i), b.getY(i), b.getZ(i)};
        if (std::memcmp(wa, wb, sizeof wa) != 0)
            return false;
    }
    return true;
}

bool Gleich(OGRGeometry const& a, OGRGeometry const& b)
{
    if (a.getGeometryType() != b.getGeometryType())
        return false;
    if (auto const* p = dynamic_cast<OGRPoint const*>(&a)) {
        auto const* q = static_cast<OGRPoint const*>(&b);
        double const wa[3] = {p->getX(), p->getY(), p->getZ()}, wb[3] = {q->getX(), q->getY(), q->getZ()};
        return p->IsEmpty() == q->IsEmpty() && std::memcmp(wa, wb, sizeof wa) == 0;
    }
    if (auto const* f = dynamic_cast<OGRPolygon const*>(&a)) {
        auto const* g = static_cast<OGRPolygon const*>(&b);
        if (f->getNumInteriorRings() != g->getNumInteriorRings() || f->IsEmpty() != g->IsEmpty())
            return false;
        if (f->IsEmpty())
            return true;
        for (int i = 0; i <= f->getNumInteriorRings(); ++i)
            if (!GleicheKurve(i == 0 ? *f->getExteriorRing() : *f->getInteriorRing(i - 1),
                              i == 0 ? *g->getExteriorRing() : *g->getInteriorRing(i - 1)))
                return false;
        return true;
    }
    return GleicheKurve(static_cast<OGRSimpleCurve const&>(a), static_cast<OGRSimpleCurve const&>(b));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, std::size_t groesse)
{
    // OGR's warnings on what it reads are no findings.
    static bool const ruhig = (CPLSetErrorHandler(CPLQuietErrorHandler), true);
    (void)ruhig;
    if (groesse == 0)
        return 0;
    std::string const text(reinterpret_cast<char const*>(daten) + 1,
                           strnlen(reinterpret_cast<char const*>(daten) + 1, groesse - 1));
    auto eigen = Leer(daten[0]);
    if (!Verdil::GeoHilfe::LiesExakt(*eigen, text.c_str())) {
        if (!eigen->IsEmpty())
            std::abort();
        return 0;
    }
    // OGR must read the same text, whole, to the same geometry.
    auto ogr = Leer(daten[0]);
    char const* rest = text.c_str();
    if (ogr->importFromWkt(&rest) != OGRERR_NONE)
        std::abort();
    while (*rest == ' ' || *rest == '\t' || *rest == '\r' || *rest == '\n')
        ++rest;
    if (*rest != '\0' || !Gleich(*eigen, *ogr))
        std::abort();
    // Written again, the text reads back to the very same coordinates.
    std::string wieder;
    if (Verdil::GeoHilfe::SchreibeExakt(*eigen, wieder)) {
        auto zurueck = Leer(daten[0]);
        if (!Verdil::GeoHilfe::LiesExakt(*zurueck, wieder.c_str()) || !Gleich(*zurueck, *eigen))
            std::abort();
    }
    return 0;
}
