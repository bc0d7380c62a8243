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
#include "values/Systembereich.h"

#include <cpl_conv.h>
#include <cpl_error.h>
#include <ogr_spatialref.h>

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

bool IstGeographisch(eKoordRefSys krs)
{
    return krs == krs_ETRS89_LatLon || krs == krs_WGS84_LatLon || krs == krs_ETRS89_LatLonH ||
        krs == krs_WGS84_LatLonH;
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

// One transformation with what was decided with it. GDAL's transformation
// objects are not safe for use by several threads at once: the process-wide
// cache keeps the originals, touched only under its lock, and every thread
// transforms with clones of its own (Fadencache).
struct Umwandlung {
    Umwandlung(OGRCoordinateTransformation* ct, bool vonVertauscht, bool nachVertauscht, Text const& gitter)
        : m_pCT(ct), m_bVonVertauscht(vonVertauscht), m_bNachVertauscht(nachVertauscht), m_strGitter(gitter)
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
    // GDAL has no separate definition of the 3D WGS84 system that it needs here.
    if (srs->importFromEPSG(krs == krs_WGS84_LatLonH ? 4326 : static_cast<int>(krs)) != OGRERR_NONE) {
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
        auto neu = std::make_unique<Umwandlung>(ct, vonVertauscht, nachVertauscht,
                                                benutzeGitter ? gitterdatei : LeererText());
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
                                        original.m_strGitter);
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

// One step: x and y in the kernel's axis order of the source, then of the
// target. False, with x and y of no use, when the pair has no operation of
// known accuracy, it fails on the point or gives a position off the earth.
// benutzt: the thread's transformation of the pair, valid until the next step.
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
    if (umwandlung.m_bVonVertauscht)
        std::swap(x, y);
    bool ok = false;
    {
        StilleGdalFehler still;
        ok = umwandlung.m_pCT->Transform(1, &x, &y, nullptr) != FALSE;
    }
    if (ok && umwandlung.m_bNachVertauscht)
        std::swap(x, y);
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
    // No operation of the pair reaches the point: through ETRS89, where each
    // step has its own. Not past a grid registered for the pair: the host chose
    // that shift.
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
