// Fuzz target of the geometry a host hands the C interface as WKT text: the
// factory over every kind and line kind, and the WKT set on a geometry made
// before, then everything a host reads and makes from it: WKT, text, length,
// copy, the geometry without heights, a transformation, an interpolation, the
// closed flag of a path, and the geometry of a value's enumerator.
//
// Bytes: the kind (low three bits) and line kind (next three bits) of the first
// byte, the height system of the second, then the WKT (up to its first zero
// byte, as a CText holds it).
//
// Findings: a fault or sanitizer report, a failure that is not handed out as an
// exception, or a call that fails without one.

#include "VerdilStdC.h"

#include "Stumm.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

int32_t const kHoehensysteme[] = {0, 100, 101, 140, 150, 160, 800, 901};

// A call's verdict: success, or a failure with its exception, which is freed.
void Pruefe(int32_t rc, void*& exc)
{
    if ((rc == 0) != (exc == nullptr))
        std::abort();
    if (exc != nullptr)
        VerdilObjekt_Vernichte(exc, nullptr);
    exc = nullptr;
}

void Frei(void*& h)
{
    if (h != nullptr)
        VerdilObjekt_Vernichte(h, nullptr);
    h = nullptr;
}

void Lies(void* g)
{
    void* exc = nullptr;
    CText* t = nullptr;
    Pruefe(Geometrie_GibWKT(g, &t, &exc), exc);
    Pruefe(Geometrie_GibText(g, &t, &exc), exc);
    VerdilCBefreieText(&t);
    // A geometry without a length is not interpolated either.
    double laenge = 1e300;
    Pruefe(Geometrie_GibLaenge(g, &laenge, &exc), exc);
    int32_t typ = 0;
    Pruefe(Geometrie_GibGeometrietyp(g, &typ, &exc), exc);
    void* neu = nullptr;
    Pruefe(Geometrie_Kopiere(g, &neu, &exc), exc);
    Frei(neu);
    Pruefe(Geometrie_Wandle2D(g, &neu, &exc), exc);
    Frei(neu);
    Pruefe(Geometrie_Transformiere(g, &neu, &exc, 25832), exc);
    Frei(neu);
    // The kernel bounds an interpolation at two million points a segment, which
    // a sanitized run takes minutes over: only curves of a length that keeps the
    // count small are interpolated.
    if (laenge < 1e4) {
        Pruefe(Geometrie_Interpoliere(g, &neu, &exc, 0.5), exc);
        Frei(neu);
    }
    uint8_t geschlossen = 0;
    if (typ == 2)
        Pruefe(GeoPfad_IstGeschlossen(g, &geschlossen, &exc), exc);
    // Through a value and its enumerator, which lends the value's own geometry.
    void* wert = nullptr;
    Pruefe(AnyType_Erzeuge_Geometrie(&wert, &exc, g), exc);
    void* e = nullptr;
    Pruefe(AnyType_GibEnumerator(wert, &e, &exc), exc);
    void* geliehen = nullptr;
    int32_t const rc = GeometrieEnumerator_GibObjekt_Geometrie(e, &geliehen, &exc);
    if (rc == 0 && geliehen != g)
        std::abort();
    Pruefe(rc, exc);
    Frei(e);
    Frei(wert);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, std::size_t groesse)
{
    VerdilFuzz::Stummschalten();
    if (groesse < 2)
        return 0;
    int32_t const art = daten[0] & 7;
    int32_t const linie = (daten[0] >> 3) & 7;
    int32_t const hoehe = kHoehensysteme[daten[1] & 7];
    std::size_t const laenge = strnlen(reinterpret_cast<char const*>(daten + 2), groesse - 2);
    CText* wkt = VerdilCErzeugeText(static_cast<uint32_t>(laenge));
    if (wkt == nullptr)
        return 0;
    std::memcpy(wkt->zeichen, daten + 2, laenge);
    wkt->nLaenge = static_cast<uint32_t>(laenge);

    void* exc = nullptr;
    void* g = nullptr;
    Pruefe(Geometrie_Erzeuge_3(&g, &exc, art, 31467, hoehe, wkt, linie), exc);
    if (g != nullptr)
        Lies(g);
    Frei(g);
    // The same text set on a geometry of the kind made empty.
    CText* leer = VerdilCErzeugeText(0);
    Pruefe(Geometrie_Erzeuge_3(&g, &exc, art, 31467, 0, leer, linie), exc);
    if (g != nullptr) {
        Pruefe(Geometrie_SetzeWKT(g, &exc, wkt), exc);
        Lies(g);
    }
    Frei(g);
    VerdilCBefreieText(&leer);
    VerdilCBefreieText(&wkt);
    return 0;
}
