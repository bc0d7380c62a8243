#include "OGRTransformierer.h"

#include "AufzaehlungenBasis.h"
#include "AufzaehlungenKoordRefSys.h"
#include "AufzaehlungenUmgebung.h"
#include "Aufzaehlungstexte.h"
#include "Ausnahmen.h"
#include "Koordinate.h"
#include "Text.h"
#include "Umgebung.h"
#include "base/Ausnahmebericht.h"
#include "environment/ServiceContainer.h"
#include "environment/UmgebungIntern.h"
#include "geometry/TransformiererMeldungen.h"
#include "geometry/Uebergabepruefung.h"
#include "services/Koordinatenstellen.h"
#include "values/Systembereich.h"

#include <cpl_conv.h>
#include <cpl_error.h>
#include <ogr_spatialref.h>
#include <proj.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace Verdil {

namespace M = Transformierermeldung;

namespace {

bool KannSRSCode(eKoordRefSys krs)
{
    switch (krs) {
    case krs_42_83_3GK3:
    case krs_42_83_3GK4:
    case krs_42_83_3GK5:
    case krs_ETRS89_LatLon:
    case krs_WGS84_LatLon:
    case krs_ETRS89_LatLonH:
    case krs_WGS84_LatLonH:
    case krs_ETRS89_UTM32:
    case krs_ETRS89_UTM33:
    case krs_42_83_6GK2:
    case krs_42_83_6GK3:
    case krs_RD_Amersfoort:
    case krs_DHDN_3GK2:
    case krs_DHDN_3GK3:
    case krs_DHDN_3GK4:
    case krs_DHDN_3GK5:
        return true;
    default:
        return false;
    }
}

// The EPSG code GDAL and PROJ know the system by: GDAL has no separate
// definition of the 3D WGS84 system that it needs here.
int EpsgCode(eKoordRefSys krs)
{
    return krs == krs_WGS84_LatLonH ? 4326 : static_cast<int>(krs);
}

// GDAL's own error printing is silenced on this thread while the transformer
// talks to GDAL: the transformer reports failures itself.
class StilleGdalFehler {
public:
    StilleGdalFehler() { CPLPushErrorHandler(CPLQuietErrorHandler); }
    ~StilleGdalFehler() { CPLPopErrorHandler(); }
    StilleGdalFehler(StilleGdalFehler const&) = delete;
    StilleGdalFehler& operator=(StilleGdalFehler const&) = delete;
};

// PROJ's objects, each freed by its own function.
struct ProjFreigabe {
    void operator()(PJ* pj) const { proj_destroy(pj); }
    void operator()(PJ_CONTEXT* kontext) const { proj_context_destroy(kontext); }
    void operator()(PJ_OBJ_LIST* liste) const { proj_list_destroy(liste); }
    void operator()(PJ_OPERATION_FACTORY_CONTEXT* fabrik) const { proj_operation_factory_context_destroy(fabrik); }
};
template <class T>
using ProjHalter = std::unique_ptr<T, ProjFreigabe>;

// A PROJ context that prints nothing: the transformer reports failures itself.
ProjHalter<PJ_CONTEXT> StillerKontext()
{
    ProjHalter<PJ_CONTEXT> kontext(proj_context_create());
    if (kontext)
        proj_log_func(kontext.get(), nullptr, [](void*, int, char const*) {});
    return kontext;
}

// How far outside its area of use an operation is still taken, in degrees
// (some 100 m): a point on an area's edge belongs to it whichever way it was
// computed, and a pair's two directions decide alike on what lies near it.
constexpr double kRandGebiet = 1e-3;

// The systems of ETRS89 and of WGS84, which the kernel takes for one datum (their
// one operation is a null transformation of about a metre's accuracy).
bool IstEtrs89OderWgs84(eKoordRefSys krs)
{
    return IstGeographisch(krs) || krs == krs_ETRS89_UTM32 || krs == krs_ETRS89_UTM33;
}

// One candidate operation of a pair: its area of use in ETRS89 degrees, west
// beyond east where it crosses the antimeridian; what PROJ weighs when several
// hold a point; the operation itself. For the best candidate of a projected
// source also a rectangle in the source's own coordinates that lies wholly
// within the area, so that most points are decided without being converted.
struct Gebiet {
    double west, sued, ost, nord;
    double genauigkeit = -1.0; // metres, negative when unknown
    double flaeche = 0.0;      // of the area, to tell equally accurate ones apart
    // The PROJ definition of the operation, longitude (easting) first on both
    // sides, as the kernel hands its points to PROJ.
    std::string operation;
    // Empty (links beyond rechts) when there is none.
    double links = 1.0, unten = 0.0, rechts = 0.0, oben = 0.0;

    bool Haelt(double laenge, double breite, double rand = 0.0) const
    {
        bool const imOsten = west <= ost ? laenge >= west - rand && laenge <= ost + rand
                                         : laenge >= west - rand || laenge <= ost + rand;
        return imOsten && breite >= sued - rand && breite <= nord + rand;
    }
    bool KernHaelt(double x, double y) const { return x >= links && x <= rechts && y >= unten && y <= oben; }
};
using Gebiete = std::vector<Gebiet>;

// Whether PROJ takes a before b where both hold a point: the more accurate, one
// of known accuracy before one of unknown, of two equally accurate the smaller.
bool ZuerstGewaehlt(Gebiet const& a, Gebiet const& b)
{
    if ((a.genauigkeit >= 0.0) != (b.genauigkeit >= 0.0))
        return a.genauigkeit >= 0.0;
    if (a.genauigkeit != b.genauigkeit)
        return a.genauigkeit < b.genauigkeit;
    return a.flaeche < b.flaeche;
}

// The rectangle of Gebiet within the area, for a projected source whose ETRS89
// position lage (source to longitude, latitude) gives. Its first guess is
// bounded by the area's edges in source coordinates; it is taken only when its
// edges, converted back point by point, lie within the area shrunk by a margin:
// the stretches between the points, which a projection bends by far less, stay
// within the area.
void BaueKern(Gebiet& gebiet, PJ* lage)
{
    if (gebiet.west > gebiet.ost)
        return;
    constexpr int kSchritte = 256;
    constexpr double kRand = 1e-3; // degrees, some 100 m
    Gebiet innen;
    innen.west = gebiet.west + kRand;
    innen.sued = gebiet.sued + kRand;
    innen.ost = gebiet.ost - kRand;
    innen.nord = gebiet.nord - kRand;
    if (innen.west >= innen.ost || innen.sued >= innen.nord)
        return;
    auto position = [lage](double a, double b, PJ_DIRECTION richtung) {
        PJ_COORD const c = proj_trans(lage, richtung, proj_coord(a, b, 0.0, 0.0));
        proj_errno_reset(lage);
        return c;
    };
    double links = -HUGE_VAL, rechts = HUGE_VAL, unten = -HUGE_VAL, oben = HUGE_VAL;
    for (int i = 0; i <= kSchritte; ++i) {
        double const t = static_cast<double>(i) / kSchritte;
        double const breite = innen.sued + t * (innen.nord - innen.sued);
        double const laenge = innen.west + t * (innen.ost - innen.west);
        links = std::max(links, position(innen.west, breite, PJ_INV).xy.x);
        rechts = std::min(rechts, position(innen.ost, breite, PJ_INV).xy.x);
        unten = std::max(unten, position(laenge, innen.sued, PJ_INV).xy.y);
        oben = std::min(oben, position(laenge, innen.nord, PJ_INV).xy.y);
    }
    // Shrunk towards its middle until its edges lie within the area.
    for (int versuch = 0; versuch < 20 && std::isfinite(links + rechts + unten + oben); ++versuch) {
        if (links >= rechts || unten >= oben)
            return;
        bool drinnen = true;
        for (int i = 0; i <= kSchritte && drinnen; ++i) {
            double const t = static_cast<double>(i) / kSchritte;
            double const x = links + t * (rechts - links), y = unten + t * (oben - unten);
            for (PJ_COORD const c : {position(links, y, PJ_FWD), position(rechts, y, PJ_FWD),
                                     position(x, unten, PJ_FWD), position(x, oben, PJ_FWD)})
                drinnen = drinnen && innen.Haelt(c.xy.x, c.xy.y);
        }
        if (drinnen) {
            gebiet.links = links;
            gebiet.rechts = rechts;
            gebiet.unten = unten;
            gebiet.oben = oben;
            return;
        }
        double const dx = (rechts - links) * 0.05, dy = (oben - unten) * 0.05;
        links += dx;
        rechts -= dx;
        unten += dy;
        oben -= dy;
    }
}

// How the areas of use of a pair's operations decide on a point. PROJ takes,
// for each point, one of the pair's candidate operations whose area holds the
// point as PROJ measures it (in the source's own coordinates, which a pair's
// two directions measure differently), and where none does, the first one
// without grids far outside its area (metres off, without a word). The kernel
// chooses itself, by the point's ETRS89 position, as PROJ weighs the
// candidates: both directions of a pair take the same operation for a point,
// and none far outside its area.
struct Gebietswahl {
    // The candidates, the one PROJ takes first where several hold a point
    // first; null when they need not be asked: the two systems share their
    // datum, or an operation holds the whole world or has no area.
    std::shared_ptr<Gebiete const> m_pGebiete;
    // A projected source, whose points are asked by their ETRS89 position;
    // undefined for a geographic one.
    eKoordRefSys m_eProjiziert = krs_undefiniert;
};

// The operation from a projected source to its ETRS89 position (longitude,
// latitude in degrees), as PROJ chooses it for the point; null when PROJ has
// none but its ballpark one. k: a PROJ context of the caller's alone.
ProjHalter<PJ> BaueLage(PJ_CONTEXT* k, eKoordRefSys quelle)
{
    auto crs = [k](eKoordRefSys krs) {
        return ProjHalter<PJ>(proj_create(k, ("EPSG:" + std::to_string(EpsgCode(krs))).c_str()));
    };
    ProjHalter<PJ> const von = crs(quelle), etrs89 = crs(krs_ETRS89_LatLon);
    if (!von || !etrs89)
        return nullptr;
    char const* const optionen[] = {"ALLOW_BALLPARK=NO", nullptr};
    ProjHalter<PJ> const roh(proj_create_crs_to_crs_from_pj(k, von.get(), etrs89.get(), nullptr, optionen));
    return ProjHalter<PJ>(roh ? proj_normalize_for_visualization(k, roh.get()) : nullptr);
}

// The candidates PROJ weighs for the pair, as GDAL has PROJ make them for a
// transformation without ballpark operation: every operation whose area meets
// the systems' areas, without those whose grids are missing. k: a PROJ context
// of the caller's alone.
Gebietswahl BaueGebietswahl(PJ_CONTEXT* k, eKoordRefSys quelle, eKoordRefSys ziel)
{
    Gebietswahl wahl;
    if (k == nullptr || (IstEtrs89OderWgs84(quelle) && IstEtrs89OderWgs84(ziel)))
        return wahl;
    auto crs = [k](eKoordRefSys krs) {
        return ProjHalter<PJ>(proj_create(k, ("EPSG:" + std::to_string(EpsgCode(krs))).c_str()));
    };
    ProjHalter<PJ> const von = crs(quelle), nach = crs(ziel);
    if (!von || !nach)
        return wahl;
    ProjHalter<PJ> const vonGeo(proj_crs_get_geodetic_crs(k, von.get()));
    ProjHalter<PJ> const nachGeo(proj_crs_get_geodetic_crs(k, nach.get()));
    if (!vonGeo || !nachGeo)
        return wahl;
    ProjHalter<PJ> const vonDatum(proj_crs_get_datum_forced(k, vonGeo.get()));
    ProjHalter<PJ> const nachDatum(proj_crs_get_datum_forced(k, nachGeo.get()));
    if (vonDatum && nachDatum && proj_is_equivalent_to(vonDatum.get(), nachDatum.get(), PJ_COMP_EQUIVALENT))
        return wahl;

    ProjHalter<PJ_OPERATION_FACTORY_CONTEXT> const fabrik(proj_create_operation_factory_context(k, nullptr));
    if (!fabrik)
        return wahl;
    proj_operation_factory_context_set_allow_ballpark_transformations(k, fabrik.get(), 0);
    proj_operation_factory_context_set_spatial_criterion(k, fabrik.get(),
                                                         PROJ_SPATIAL_CRITERION_PARTIAL_INTERSECTION);
    proj_operation_factory_context_set_grid_availability_use(
        k, fabrik.get(),
        proj_context_is_network_enabled(k) ? PROJ_GRID_AVAILABILITY_KNOWN_AVAILABLE
                                           : PROJ_GRID_AVAILABILITY_DISCARD_OPERATION_IF_MISSING_GRID);
    ProjHalter<PJ_OBJ_LIST> const liste(proj_create_operations(k, von.get(), nach.get(), fabrik.get()));
    int const anzahl = liste ? proj_list_get_count(liste.get()) : 0;
    auto gebiete = std::make_shared<Gebiete>();
    for (int i = 0; i < anzahl; ++i) {
        ProjHalter<PJ> const operation(proj_list_get(k, liste.get(), i));
        Gebiet g{};
        // An operation without an area counts as one for the whole world.
        if (!operation || !proj_get_area_of_use(k, operation.get(), &g.west, &g.sued, &g.ost, &g.nord, nullptr) ||
            g.west <= -1000.0 || (g.west <= -180.0 && g.ost >= 180.0 && g.sued <= -90.0 && g.nord >= 90.0))
            return wahl;
        ProjHalter<PJ> const geordnet(proj_normalize_for_visualization(k, operation.get()));
        char const* definition = geordnet ? proj_as_proj_string(k, geordnet.get(), PJ_PROJ_5, nullptr) : nullptr;
        // One the kernel cannot hand points to is not among its candidates.
        if (definition == nullptr)
            continue;
        g.operation = definition;
        g.genauigkeit = proj_coordoperation_get_accuracy(k, operation.get());
        double const breite = g.west <= g.ost ? g.ost - g.west : g.ost - g.west + 360.0;
        constexpr double kGrad = 3.14159265358979323846 / 180.0;
        g.flaeche = breite * (std::sin(g.nord * kGrad) - std::sin(g.sued * kGrad));
        gebiete->push_back(std::move(g));
    }
    if (gebiete->empty())
        return wahl;
    std::stable_sort(gebiete->begin(), gebiete->end(), ZuerstGewaehlt);
    if (!IstGeographisch(quelle)) {
        ProjHalter<PJ> const lage = BaueLage(k, quelle);
        // Without it the areas cannot be asked: the points go to PROJ as before.
        if (!lage)
            return wahl;
        BaueKern(gebiete->front(), lage.get());
        wahl.m_eProjiziert = quelle;
    }
    wahl.m_pGebiete = std::move(gebiete);
    return wahl;
}

// One transformation with what was decided with it. GDAL's transformation
// objects are not safe for use by several threads at once: the process-wide
// cache keeps the originals, touched only under its lock, and every thread
// transforms with clones of its own (Fadencache).
struct Umwandlung {
    Umwandlung(OGRCoordinateTransformation* ct, bool vonVertauscht, bool nachVertauscht, Text const& gitter,
               Gebietswahl wahl)
        : m_pCT(ct), m_bVonVertauscht(vonVertauscht), m_bNachVertauscht(nachVertauscht), m_strGitter(gitter),
          m_Gebietswahl(std::move(wahl))
    {
    }
    ~Umwandlung()
    {
        if (m_pCT != nullptr)
            OGRCoordinateTransformation::DestroyCT(m_pCT);
    }
    Umwandlung(Umwandlung const&) = delete;
    Umwandlung& operator=(Umwandlung const&) = delete;

    // Null when PROJ offers no operation of known accuracy for the pair, only its
    // ballpark one without datum shift: the points go through ETRS89 then.
    OGRCoordinateTransformation* m_pCT;
    // Axis swaps of the source and target side, decided once (see VertauscheAchsen).
    bool m_bVonVertauscht;
    bool m_bNachVertauscht;
    // The grid text of the pair when it was built; a change of the grid table
    // empties the caches, so it stays the one in force.
    Text m_strGitter;
    // Left empty for a pair with a grid of its own (the host chose that shift).
    Gebietswahl m_Gebietswahl;
    // A clone's operations, made from m_Gebietswahl on the thread's PROJ context
    // (Fadencache::Kontext): the candidates' in their order (null for one PROJ
    // cannot make there), and a projected source's to its ETRS89 position.
    std::vector<ProjHalter<PJ>> m_vOperationen;
    ProjHalter<PJ> m_pLage;
};

// Key of a spatial reference: the code (negative for grid use) and the grid-file
// list attached to it, so that a reference built without grids is never handed
// out for a call that asks for one, nor the other way round.
using SrsSchluessel = std::pair<int, std::string>;
using CtSchluessel = std::pair<int, int>;

// The process-wide caches. Made on first use and never destroyed, so that no
// exit-time destructor runs after GDAL and PROJ have gone; their contents are
// freed by LeereCache, which the environment's clean-up calls.
struct Caches {
    std::mutex m_SperreCT; // always taken before m_SperreSRS
    std::map<CtSchluessel, std::unique_ptr<Umwandlung>> m_mapCT;
    // For the candidates of new pairs, under m_SperreCT; kept, so that PROJ's
    // database stays open between them.
    ProjHalter<PJ_CONTEXT> m_pKontext;
    std::mutex m_SperreSRS;
    std::map<SrsSchluessel, OGRSpatialReference*> m_mapSRS;
    // Counts the LeereCache calls: a thread's clones belong to one generation.
    std::atomic<std::uint64_t> m_nGeneration{0};
};

Caches& GibCaches()
{
    static Caches* caches = new Caches;
    return *caches;
}

// The transformations of one thread: clones of the process-wide ones, with
// which its points are transformed without any lock or map lookup while the
// same pair comes again. Clones of an earlier generation are dropped on the
// thread's next call; the rest are freed when the thread ends.
struct Fadencache {
    std::uint64_t m_nGeneration = 0;
    // Before the clones: destroyed after them, whose operations it carries.
    ProjHalter<PJ_CONTEXT> m_pKontext;
    std::map<CtSchluessel, std::unique_ptr<Umwandlung>> m_mapCT;
    CtSchluessel m_Letzter{0, 0};
    Umwandlung const* m_pLetzte = nullptr;

    Fadencache() = default;
    // The environment's clean-up at process exit runs after the thread-local
    // objects of the main thread are gone: it must find no cache then.
    ~Fadencache() { s_pCache = nullptr; }
    Fadencache(Fadencache const&) = delete;
    Fadencache& operator=(Fadencache const&) = delete;

    void Leere()
    {
        m_pLetzte = nullptr;
        m_mapCT.clear();
    }
    // The thread's own PROJ context, made at its first use; null when PROJ
    // cannot make one.
    PJ_CONTEXT* Kontext()
    {
        if (!m_pKontext)
            m_pKontext = StillerKontext();
        return m_pKontext.get();
    }
    // The thread's cache, made at its first clone. A clone needs GDAL's PROJ
    // context of this thread, which GDAL keeps in a thread-local object of its
    // own: made after that object, this cache is destroyed before it when the
    // thread ends, while its clones can still be freed.
    // The cache lies on the heap: the kernel's static TLS must stay small.
    static Fadencache& Gib()
    {
        thread_local std::unique_ptr<Fadencache> cache;
        if (!cache)
            cache = std::make_unique<Fadencache>();
        s_pCache = cache.get();
        return *cache;
    }
    // Null until the thread's first clone. A plain pointer needs no destructor,
    // so reading it never makes the cache early.
    static thread_local Fadencache* s_pCache;
};

thread_local Fadencache* Fadencache::s_pCache = nullptr;

// Hands the configured GDAL data directory to GDAL, once per process. An empty or
// missing directory is not handed over: it would hide GDAL's own default.
void SetzeGdalDaten()
{
    static std::once_flag einmal;
    std::call_once(einmal, [] {
        FuehreAusOhneAusnahme("SetzeGdalDaten", [] {
            std::string const pfad = Umgebung::GibEinstellung<Text>(es_GDAL_DATA).AlsString();
            std::error_code fehler;
            if (!pfad.empty() && std::filesystem::is_directory(pfad, fehler))
                CPLSetConfigOption("GDAL_DATA", pfad.c_str());
        });
    });
}

// The PROJ definition of a spatial reference with the grid files in place of its
// own datum shift; PROJ ignores the old datum extension of OGR.
std::string MitGitter(std::string const& proj, std::string const& gitter)
{
    std::istringstream woerter(proj);
    std::string wort, ergebnis;
    while (woerter >> wort) {
        if (wort.rfind("+towgs84=", 0) == 0 || wort.rfind("+nadgrids=", 0) == 0)
            continue;
        if (wort == "+datum=WGS84")
            wort = "+ellps=WGS84";
        else if (wort == "+datum=potsdam")
            wort = "+ellps=bessel";
        ergebnis += wort + ' ';
    }
    return ergebnis + "+nadgrids=" + gitter;
}

OGRSpatialReference* BaueSRS(eKoordRefSys krs, std::string const& gitter)
{
    StilleGdalFehler still;
    auto* srs = new OGRSpatialReference();
    if (srs->importFromEPSG(EpsgCode(krs)) != OGRERR_NONE) {
        OGRSpatialReference::DestroySpatialReference(srs);
        return nullptr;
    }
    if (!gitter.empty()) {
        char* proj = nullptr;
        bool ok = srs->exportToProj4(&proj) == OGRERR_NONE && proj != nullptr;
        std::string const definition = ok ? MitGitter(proj, gitter) : std::string();
        CPLFree(proj);
        OGRSpatialReference::DestroySpatialReference(srs);
        if (!ok)
            return nullptr;
        srs = new OGRSpatialReference();
        if (srs->importFromProj4(definition.c_str()) != OGRERR_NONE) {
            OGRSpatialReference::DestroySpatialReference(srs);
            return nullptr;
        }
    }
    // Longitude (easting) first, whatever the EPSG axis order.
    srs->SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    return srs;
}

// Whether points of the system go to GDAL with the coordinate's X and Y swapped:
// with the traditional axis order GDAL takes longitude first, the coordinate holds
// latitude first. A reference rebuilt from a PROJ definition (grid use) has lost
// its EPSG identity, so being geographic decides as well.
bool VertauscheAchsen(OGRSpatialReference const* srs)
{
    return srs != nullptr && (srs->EPSGTreatsAsLatLong() || srs->IsGeographic());
}

Text Meldung(eKoordRefSys quelle, eKoordRefSys ziel)
{
    return M::kNichtUnterstuetzt1 + AlsText(quelle) + M::kNichtUnterstuetzt2 + AlsText(ziel);
}

// Failures are reported on the debug level, then thrown; the coordinate is left
// as it was.
[[noreturn]] void Fehler(Text const& text)
{
    Umgebung::Melde(-1, text, mt_debug, pt_meldungen);
    throw KoordinatensystemUngueltig(text, at_SRSUnbekannt, mt_warnung, nullptr);
}

// A position PROJ must not see is refused like every other failure here:
// reported on the debug level, then thrown.
void PruefeLage(Koordinate const& k)
{
    try {
        GeoHilfe::PruefeUebergabe(k.X(), nullptr);
        GeoHilfe::PruefeUebergabe(k.Y(), nullptr);
    } catch (KoordinatensystemUngueltig const& e) {
        Umgebung::Melde(-1, e.GibMeldungstext(), mt_debug, pt_meldungen);
        throw;
    }
}

Text const& LeererText()
{
    static Text const leer;
    return leer;
}

// The system through which a pair without an operation of its own is
// transformed, in two steps.
constexpr eKoordRefSys kZwischensystem = krs_ETRS89_LatLon;

// A transformation of the pair without PROJ's ballpark operation, which ignores
// the datum shift wherever the precise operations' areas do not reach the
// point. Null when PROJ has no other; then, with keinPlatzhalter, whether GDAL
// gives no transformation at all.
OGRCoordinateTransformation* ErzeugeGenau(OGRSpatialReference const* von, OGRSpatialReference const* nach,
                                          bool& keinPlatzhalter)
{
    StilleGdalFehler still;
    OGRCoordinateTransformationOptions genau;
    genau.SetBallparkAllowed(false);
    OGRCoordinateTransformation* ct = OGRCreateCoordinateTransformation(von, nach, genau);
    keinPlatzhalter = false;
    if (ct == nullptr) {
        OGRCoordinateTransformation* platzhalter = OGRCreateCoordinateTransformation(von, nach);
        keinPlatzhalter = platzhalter == nullptr;
        if (platzhalter != nullptr)
            OGRCoordinateTransformation::DestroyCT(platzhalter);
    }
    return ct;
}

} // namespace

namespace {

// A spatial reference with a reference of its own, so that a LeereCache on
// another thread cannot free it while it is in use.
struct SrsHalter {
    explicit SrsHalter(OGRSpatialReference* srs) : m_pSrs(srs) {}
    ~SrsHalter()
    {
        if (m_pSrs != nullptr)
            m_pSrs->Release();
    }
    SrsHalter(SrsHalter const&) = delete;
    SrsHalter& operator=(SrsHalter const&) = delete;

    OGRSpatialReference* m_pSrs;
};

// GibSRS; with halten the result carries a reference for the caller.
OGRSpatialReference* HoleSRS(eKoordRefSys krs, bool pruefe, Text const& gitter, bool gitterBenutzen,
                             bool halten)
{
    try {
        SetzeGdalDaten();
        if (pruefe && !KannSRSCode(krs))
            return nullptr;
        std::string const datei = gitterBenutzen ? gitter.AlsString() : std::string();
        SrsSchluessel const schluessel(gitterBenutzen ? -static_cast<int>(krs) : static_cast<int>(krs),
                                       datei);
        Caches& caches = GibCaches();
        std::lock_guard<std::mutex> sperre(caches.m_SperreSRS);
        OGRSpatialReference* srs = nullptr;
        auto it = caches.m_mapSRS.find(schluessel);
        if (it != caches.m_mapSRS.end()) {
            srs = it->second;
        } else {
            // A failed build is not cached: the next call tries again.
            srs = BaueSRS(krs, datei);
            if (srs == nullptr)
                return nullptr;
            caches.m_mapSRS.emplace(schluessel, srs);
        }
        if (halten)
            srs->Reference();
        return srs;
    } catch (Ausnahme const&) {
        return nullptr;
    } catch (std::exception const& e) {
        MeldeGestoppteAusnahme(e, "HoleSRS");
        return nullptr;
    }
}

} // namespace

namespace {

// A clone of the process-wide transformation for the key, which is built and
// cached first when it is missing; fails with the transformer's messages.
// Owned by the caller, for use on the calling thread.
std::unique_ptr<Umwandlung> Klone(CtSchluessel schluessel, eKoordRefSys quelle, eKoordRefSys ziel,
                                  bool benutzeGitter)
{
    Caches& caches = GibCaches();
    std::unique_lock<std::mutex> sperre(caches.m_SperreCT);
    auto it = caches.m_mapCT.find(schluessel);
    if (it == caches.m_mapCT.end()) {
        // A grid file registered for (A, B) belongs to A, in both directions.
        Text gitterdatei;
        bool gitterBeiQuelle = false;
        {
            auto const& tabelle = UmgebungIntern::Container().Gitterdateien();
            auto eintrag = tabelle.find(ServiceContainer::Systempaar(quelle, ziel));
            if (eintrag != tabelle.end()) {
                gitterdatei = eintrag->second;
                gitterBeiQuelle = true;
            } else if ((eintrag = tabelle.find(ServiceContainer::Systempaar(ziel, quelle))) !=
                       tabelle.end()) {
                gitterdatei = eintrag->second;
            }
        }
        SrsHalter von(
            HoleSRS(quelle, true, gitterBeiQuelle ? gitterdatei : LeererText(), benutzeGitter, true));
        if (von.m_pSrs == nullptr) {
            sperre.unlock();
            Fehler(Meldung(quelle, ziel) + M::kNichtUnterstuetztOhnePunkt + M::kImportFehler1 +
                   AlsText(quelle) + M::kImportFehler2);
        }
        SrsHalter nach(
            HoleSRS(ziel, true, gitterBeiQuelle ? LeererText() : gitterdatei, benutzeGitter, true));
        if (nach.m_pSrs == nullptr) {
            sperre.unlock();
            Fehler(Meldung(quelle, ziel) + M::kNichtUnterstuetztOhnePunkt + M::kImportFehler1 +
                   AlsText(ziel) + M::kImportFehler2);
        }
        bool keineUmwandlung = false;
        OGRCoordinateTransformation* ct = ErzeugeGenau(von.m_pSrs, nach.m_pSrs, keineUmwandlung);
        if (keineUmwandlung) {
            sperre.unlock();
            Fehler(Meldung(quelle, ziel) + M::kNichtUnterstuetztOhnePunkt + M::kErzeugungsfehler);
        }
        bool vonVertauscht = false, nachVertauscht = false;
        if (ct != nullptr) {
            StilleGdalFehler still;
            vonVertauscht = VertauscheAchsen(ct->GetSourceCS());
            nachVertauscht = VertauscheAchsen(ct->GetTargetCS());
        }
        Text const& gitter = benutzeGitter ? gitterdatei : LeererText();
        Gebietswahl wahl;
        if (ct != nullptr && gitter.length() == 0) {
            if (!caches.m_pKontext)
                caches.m_pKontext = StillerKontext();
            wahl = BaueGebietswahl(caches.m_pKontext.get(), quelle, ziel);
        }
        auto neu = std::make_unique<Umwandlung>(ct, vonVertauscht, nachVertauscht, gitter, std::move(wahl));
        it = caches.m_mapCT.emplace(schluessel, std::move(neu)).first;
    }
    Umwandlung const& original = *it->second;
    OGRCoordinateTransformation* klon = nullptr;
    if (original.m_pCT != nullptr) {
        StilleGdalFehler still;
        klon = original.m_pCT->Clone();
    }
    if (klon == nullptr && original.m_pCT != nullptr) {
        sperre.unlock();
        Fehler(Meldung(quelle, ziel) + M::kNichtUnterstuetztOhnePunkt + M::kErzeugungsfehler);
    }
    return std::make_unique<Umwandlung>(klon, original.m_bVonVertauscht, original.m_bNachVertauscht,
                                        original.m_strGitter, original.m_Gebietswahl);
}

// This thread's transformation for the key: the one of the last call when the
// key is the same, else from the thread's cache, else a new clone.
Umwandlung const& GibUmwandlung(CtSchluessel schluessel, eKoordRefSys quelle, eKoordRefSys ziel,
                                bool benutzeGitter)
{
    // Read before the process-wide cache is asked: a LeereCache after this point
    // can only make the clone taken below stale, never keep a stale one.
    std::uint64_t const generation = GibCaches().m_nGeneration.load(std::memory_order_acquire);
    if (Fadencache* faden = Fadencache::s_pCache) {
        if (faden->m_nGeneration != generation) {
            faden->Leere();
            faden->m_nGeneration = generation;
        } else if (faden->m_pLetzte != nullptr && faden->m_Letzter == schluessel) {
            return *faden->m_pLetzte;
        }
        auto it = faden->m_mapCT.find(schluessel);
        if (it != faden->m_mapCT.end()) {
            faden->m_Letzter = schluessel;
            faden->m_pLetzte = it->second.get();
            return *it->second;
        }
    }
    std::unique_ptr<Umwandlung> klon = Klone(schluessel, quelle, ziel, benutzeGitter);
    Fadencache& faden = Fadencache::Gib();
    if (Gebiete const* gebiete = klon->m_Gebietswahl.m_pGebiete.get()) {
        PJ_CONTEXT* kontext = faden.Kontext();
        for (Gebiet const& gebiet : *gebiete)
            klon->m_vOperationen.emplace_back(kontext ? proj_create(kontext, gebiet.operation.c_str()) : nullptr);
        if (klon->m_Gebietswahl.m_eProjiziert != krs_undefiniert && kontext != nullptr)
            klon->m_pLage = BaueLage(kontext, klon->m_Gebietswahl.m_eProjiziert);
        // Without them the areas cannot be asked: the points go to PROJ as before.
        if (kontext == nullptr || (klon->m_Gebietswahl.m_eProjiziert != krs_undefiniert && !klon->m_pLage)) {
            klon->m_Gebietswahl.m_pGebiete.reset();
            klon->m_vOperationen.clear();
        }
    }
    if (faden.m_nGeneration != generation) {
        faden.Leere();
        faden.m_nGeneration = generation;
    }
    Umwandlung const* eigene =
        faden.m_mapCT.insert_or_assign(schluessel, std::move(klon)).first->second.get();
    faden.m_Letzter = schluessel;
    faden.m_pLetzte = eigene;
    return *eigene;
}

// The point transformed by the candidate PROJ takes first among those whose
// areas hold its ETRS89 position, or by the next where one fails on it, as PROJ
// tries the next; x and y in the kernel's axis order of the source, then of the
// target. False when no candidate holds it or all that do fail.
bool MitGebiet(Umwandlung const& umwandlung, Gebiete const& gebiete, eKoordRefSys quelle, eKoordRefSys ziel,
               double& x, double& y)
{
    bool const vonGeographisch = IstGeographisch(quelle);
    // Longitude (easting) first, as the operations take it.
    PJ_COORD const punkt = vonGeographisch ? proj_coord(y, x, 0.0, 0.0) : proj_coord(x, y, 0.0, 0.0);
    double laenge = punkt.xy.x, breite = punkt.xy.y;
    bool gefragt = vonGeographisch;
    for (std::size_t i = 0; i < gebiete.size(); ++i) {
        PJ* operation = umwandlung.m_vOperationen[i].get();
        if (operation == nullptr)
            continue;
        // The first candidate's rectangle decides most points of a projected
        // source without converting them.
        if (!(i == 0 && !gefragt && gebiete[i].KernHaelt(x, y))) {
            if (!gefragt) {
                PJ* lage = umwandlung.m_pLage.get();
                PJ_COORD const etrs89 = proj_trans(lage, PJ_FWD, punkt);
                proj_errno_reset(lage);
                laenge = etrs89.xy.x;
                breite = etrs89.xy.y;
                gefragt = true;
            }
            // Also for a position PROJ could not take (not finite).
            if (!gebiete[i].Haelt(laenge, breite, kRandGebiet))
                continue;
        }
        PJ_COORD const ergebnis = proj_trans(operation, PJ_FWD, punkt);
        proj_errno_reset(operation);
        if (!std::isfinite(ergebnis.xy.x) || !std::isfinite(ergebnis.xy.y) || ergebnis.xy.x == HUGE_VAL)
            continue;
        bool const nachGeographisch = IstGeographisch(ziel);
        x = nachGeographisch ? ergebnis.xy.y : ergebnis.xy.x;
        y = nachGeographisch ? ergebnis.xy.x : ergebnis.xy.y;
        return true;
    }
    return false;
}

// One step: x and y in the kernel's axis order of the source, then of the
// target. False, with x and y of no use, when the pair has no operation of
// known accuracy, none whose area holds the point, it fails on the point or
// gives a position off the earth. benutzt: the thread's transformation of the
// pair, valid until the next step.
bool Schritt(double& x, double& y, eKoordRefSys quelle, eKoordRefSys ziel, bool benutzeGitter,
             Umwandlung const*& benutzt)
{
    int const vorzeichen = benutzeGitter ? -1 : 1;
    // The grid lists in force follow from the codes and the grid table; a change
    // of the table empties the caches (LeereCache), so the codes suffice as key.
    CtSchluessel const schluessel(vorzeichen * static_cast<int>(quelle), vorzeichen * static_cast<int>(ziel));
    Umwandlung const& umwandlung = GibUmwandlung(schluessel, quelle, ziel, benutzeGitter);
    benutzt = &umwandlung;
    if (umwandlung.m_pCT == nullptr)
        return false;
    bool ok = false;
    if (Gebiete const* gebiete = umwandlung.m_Gebietswahl.m_pGebiete.get()) {
        ok = MitGebiet(umwandlung, *gebiete, quelle, ziel, x, y);
    } else {
        if (umwandlung.m_bVonVertauscht)
            std::swap(x, y);
        {
            StilleGdalFehler still;
            ok = umwandlung.m_pCT->Transform(1, &x, &y, nullptr) != FALSE;
        }
        if (ok && umwandlung.m_bNachVertauscht)
            std::swap(x, y);
    }
    return ok && IstImSystembereich(ziel, x, y);
}

} // namespace

OGRSpatialReference* GibSRS(eKoordRefSys krs, bool pruefe, Text const& gitter, bool gitterBenutzen)
{
    return HoleSRS(krs, pruefe, gitter, gitterBenutzen, false);
}

OGRTransformierer::OGRTransformierer(bool gitter) : Transformierer(gitter)
{
}

OGRTransformierer::~OGRTransformierer() = default;

Transformierer* OGRTransformierer::Erzeuge()
{
    return new OGRTransformierer(false);
}

Text OGRTransformierer::GibKlassenname() const
{
    return Text("OGRTransformierer");
}

bool OGRTransformierer::Transformiere(Koordinate& koordinate, eKoordRefSys ziel, bool gitter) const
{
    eKoordRefSys const quelle = koordinate.GibKoordRefSys();
    if (quelle == ziel)
        return true;
    if (quelle == krs_undefiniert && KannInitialisieren()) {
        koordinate.SetzeKoordRefSys(ziel);
        Protokolliere(true, quelle, ziel, LeererText());
        return true;
    }
    if (!IstUnterstuetzt(quelle) || !IstUnterstuetzt(ziel))
        Fehler(Meldung(quelle, ziel) + M::kNichtUnterstuetzt3);
    PruefeLage(koordinate);
    // A position its system cannot hold (a prefixed easting, a latitude beyond
    // the pole) is one PROJ would fail on or move anywhere.
    if (!IstImSystembereich(quelle, koordinate.X(), koordinate.Y())) {
        Umgebung::Melde(-1, Text(M::kPunktfehler), mt_warnung, pt_meldungen);
        return true;
    }

    bool const benutzeGitter = gitter || BenutzeGitter();
    double x = koordinate.X();
    double y = koordinate.Y();
    Umwandlung const* umwandlung = nullptr;
    bool ok = Schritt(x, y, quelle, ziel, benutzeGitter, umwandlung);
    // No operation of the pair reaches the point, or none whose area holds it:
    // through ETRS89, where each step has its own, chosen alike. Not past a
    // grid registered for the pair: the host chose that shift. A point that no
    // operation of a step holds either keeps its position with the warning.
    if (!ok && umwandlung->m_strGitter.length() == 0 && quelle != kZwischensystem && ziel != kZwischensystem) {
        x = koordinate.X();
        y = koordinate.Y();
        ok = Schritt(x, y, quelle, kZwischensystem, benutzeGitter, umwandlung) &&
            Schritt(x, y, kZwischensystem, ziel, benutzeGitter, umwandlung);
        umwandlung = nullptr; // the pair's, without grid, is not at hand
    }
    if (!ok) {
        Umgebung::Melde(-1, Text(M::kPunktfehler), mt_warnung, pt_meldungen);
        return true;
    }
    koordinate.X(x);
    koordinate.Y(y);
    koordinate.SetzeKoordRefSys(ziel);
    if (m_pMeldungskanal != nullptr) {
        // A copy: the notice function may empty the caches and with them this clone.
        Text const gitterdatei = umwandlung != nullptr ? umwandlung->m_strGitter : Text();
        Protokolliere(false, quelle, ziel, gitterdatei);
    }
    return true;
}

bool OGRTransformierer::IstUnterstuetzt(eKoordRefSys krs) const
{
    return KannSRS(krs);
}

// Both transformers answer alike for the geographic systems, whose coordinates
// hold latitude first under the kernel's one axis convention.
bool OGRTransformierer::IstLatLong(eKoordRefSys krs) const
{
    return IstGeographisch(krs);
}

bool OGRTransformierer::IstEastingNorthing(eKoordRefSys krs) const
{
    return !IstGeographisch(krs);
}

bool OGRTransformierer::KannSRS(eKoordRefSys krs)
{
    return KannSRSCode(krs);
}

void OGRTransformierer::LeereCache()
{
    Caches& caches = GibCaches();
    {
        // The other threads transform with clones of their own, which they drop
        // on their next call.
        std::lock_guard<std::mutex> sperre(caches.m_SperreCT);
        caches.m_mapCT.clear();
        caches.m_nGeneration.fetch_add(1, std::memory_order_acq_rel);
    }
    if (Fadencache* faden = Fadencache::s_pCache)
        faden->Leere();
    std::lock_guard<std::mutex> sperre(caches.m_SperreSRS);
    for (auto& [schluessel, srs] : caches.m_mapSRS)
        srs->Release();
    caches.m_mapSRS.clear();
}

} // namespace Verdil
