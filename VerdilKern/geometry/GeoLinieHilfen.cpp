/*
 * Turns coordinates and WKT text into kernel geometries and back, with OGR doing the reading and
 * writing wherever the exact routines in ExakterWkt do not take a text. Reading runs from LiesWkt
 * or LiesKurvenform through one shared check of the unread rest and of the coordinates, and
 * WirfKeineGeometrie raises the common refusal. A curve read this way goes on to HaengeKurveAn,
 * which breaks it into straight pieces and arcs. The remaining functions guard transformed
 * positions, reconcile the systems of joined geometries and build short texts for messages.
 * Nothing is kept between calls here.
 */
#include "geometry/GeoLinieHilfen.h"

#include "AlsText.h"
#include "Aufzaehlungstexte.h"
#include "Ausnahmen.h"
#include "GeoKreisbogen.h"
#include "GeoLinie.h"
#include "GeoPunkt.h"
#include "Transformierer.h"
#include "Umgebung.h"
#include "geometry/ExakterWkt.h"
#include "geometry/GeoLinieMeldungen.h"
#include "geometry/GeometrieMeldungen.h"
#include "geometry/Wktform.h"
#include "values/Systembereich.h"
#include "values/Zonenpraefix.h"

#include <cpl_error.h>
#include <ogr_geometry.h>

#include <cctype>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>

namespace Verdil::GeoHilfe {

Text WKTVon(OGRGeometry const* g)
{
    if (!g)
        return Text();
    // The exact writer goes first when it is active; if it declines the geometry, OGR's export
    // below still produces the text.
    if (std::string exakt; ExakterWkt::Aktiv() && SchreibeExakt(*g, exakt))
        return Text(exakt);
    // The old form ("POINT (1 2 3)") is the one SpatiaLite reads; measures
    // have only the ISO form ("LINESTRING M (1 2 3)").
    OGRWktOptions optionen;
    if (g->IsMeasured() && !Wktform::IstLinear())
        optionen.variant = wkbVariantIso;
    OGRErr fehler = OGRERR_NONE;
    std::string wkt = g->exportToWkt(optionen, &fehler);
    if (fehler != OGRERR_NONE)
        return Text();
    return Text(wkt);
}

Koordinate TransformiereLage(double x, double y, float z, eKoordRefSys krs, eKoordRefSys hoehe,
                             eKoordRefSys ziel)
{
    Koordinate k = Koordinate::Gib(OhneZone(krs, x), y, z, krs, hoehe);
    // Transformiere changes k in place, so the copy supplies both the comparison for an untouched
    // position and the source values in the message.
    Koordinate const vorher(k);
    bool const ok = Umgebung::Transformiere(k, ziel, false);
    // Exact comparison is intended: only a position handed back as it was counts. Where krs
    // already equals ziel, an unchanged position is no failure, because k is then in the target
    // system.
    bool const unberuehrt = k.GibKoordRefSys() != ziel && k.X() == vorher.X() && k.Y() == vorher.Y();
    if (!ok || unberuehrt || !ImZielbereich(Umgebung::GibTransformierer(), ziel, k.X(), k.Y()))
        throw KoordinatensystemUngueltig(
            Geometriemeldung::kLageNichtTransformiert1 + AlsText(vorher.X(), 0, 3, true, true) + " " +
                AlsText(vorher.Y(), 0, 3, true, true) + Geometriemeldung::kLageNichtTransformiert2 +
                AlsText(krs) + Geometriemeldung::kTransformation3 + AlsText(ziel) +
                Geometriemeldung::kLageNichtTransformiert3,
            at_SRSUnbekannt, mt_warnung, nullptr);
    return k;
}

bool ImZielbereich(Transformierer const* transformierer, eKoordRefSys ziel, double x, double y)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return false;
    // Geographic coordinates hold the latitude first.
    if (transformierer != nullptr && transformierer->IstLatLong(ziel))
        return std::fabs(x) <= 90.0 && std::fabs(y) <= 180.0;
    return IstImSystembereich(ziel, x, y);
}

void PruefeEndlich(double x, double y, double z)
{
    for (double wert : {x, y, z})
        if (!std::isfinite(wert))
            throw UnerlaubterBereich(Geometriemeldung::kNichtEndlich1 + AlsText(wert) +
                                         Geometriemeldung::kNichtEndlich2,
                                     at_NichtGefunden, mt_fehler, nullptr);
}

// Only an Ausnahme is turned into the bare class name; other exceptions pass through to the
// caller.
Text Textform(Geometrie const& g)
{
    Text const klasse = g.GibKlassenname();
    Text wkt;
    try {
        // The densified line shows where a spline runs, which GibWKT refuses.
        wkt = g.GibLinearesWKT();
    } catch (Ausnahme const&) {
        wkt = Text();
    }
    if (wkt.size() == 0)
        return klasse;
    // 500 characters are kept whole. From 501 on, 496 plus the four of " ..." again make 500, so
    // the text in brackets never grows longer than that.
    if (wkt.size() < 501)
        return klasse + "[" + wkt + "]";
    return klasse + "[" + wkt.substr(0, 496) + " ...]";
}

void PasseSystemeAn(Geometrie& ziel, Geometrie const& g, Systemregel regel)
{
    // Works out one system from the own and the foreign value. With own 5 and foreign 7, Ergaenze
    // keeps 5, while Abgleiche and Beide give krs_undefiniert. With an undefined own system and
    // foreign 7, Ergaenze and Beide give 7 and Abgleiche stays undefined.
    auto neu = [regel](eKoordRefSys eigen, eKoordRefSys fremd) {
        bool const ergaenze = regel != Systemregel::Abgleiche && eigen == krs_undefiniert;
        bool const gleicheAb = regel == Systemregel::Abgleiche || (regel == Systemregel::Beide && !ergaenze);
        if (ergaenze)
            return fremd;
        if (gleicheAb && eigen != fremd)
            return krs_undefiniert;
        return eigen;
    };
    eKoordRefSys const krs = neu(ziel.GibKoordRefSys(false), g.GibKoordRefSys(false));
    // The setter reaches the components as well, so it is called only when the value really
    // changes.
    if (krs != ziel.GibKoordRefSys(false))
        ziel.SetzeKoordRefSys(krs);
    eKoordRefSys const hoehe = neu(ziel.GibHoehensystem(false), g.GibHoehensystem(false));
    if (hoehe != ziel.GibHoehensystem(false))
        ziel.SetzeHoehensystem(hoehe);
}

namespace {

// The first coordinate of a geometry that is not finite, if any.
class Endlichkeit : public OGRDefaultConstGeometryVisitor {
public:
    using OGRDefaultConstGeometryVisitor::visit;
    // Overriding one overload would hide the others of the base class, hence the using declaration
    // above. The base visitor descends through parts and rings down to the single points that
    // arrive here.
    void visit(OGRPoint const* p) override
    {
        // An empty point has no coordinates to judge. After a first finding the later points are
        // skipped, so m_dWert keeps the value that is reported.
        if (!m_bEndlich || p->IsEmpty())
            return;
        for (double wert : {p->getX(), p->getY(), p->getZ()})
            if (m_bEndlich && !std::isfinite(wert)) {
                m_bEndlich = false;
                m_dWert = wert;
            }
    }
    bool m_bEndlich = true;
    double m_dWert = 0.0;
};

// Checks that OGR read the text to its end and that every coordinate is
// finite; refuses it otherwise.
void PruefeGelesen(OGRGeometry const& g, char const* rest, Text const& wkt, char const* keine)
{
    // OGR moves the pointer past what it consumed, so rest starts at the first character it left
    // unread. "POINT (1 2) x" therefore stops at the x and is refused.
    while (*rest == ' ' || *rest == '\t' || *rest == '\r' || *rest == '\n')
        ++rest;
    if (*rest != '\0')
        WirfKeineGeometrie(keine, wkt, nullptr);
    Endlichkeit endlichkeit;
    g.accept(&endlichkeit);
    // The value found is known not to be finite, so this call always throws; the zeros only fill
    // the other two places.
    if (!endlichkeit.m_bEndlich)
        PruefeEndlich(endlichkeit.m_dWert, 0.0, 0.0);
}

GeoPunkt Position(OGRSimpleCurve const& kurve, int i, eKoordRefSys krs, eKoordRefSys hoehe)
{
    // The dimension is 3 only with a height; a measure alone leaves it at 2 and is not mistaken
    // for one. The height is narrowed to float.
    float const z = kurve.getCoordinateDimension() >= 3 ? static_cast<float>(kurve.getZ(i)) : GeoPunkt::kOhneHoehe;
    return GeoPunkt(kurve.getX(i), kurve.getY(i), z, krs, hoehe);
}

} // namespace

void WirfKeineGeometrie(char const* keine, Text const& wkt, Geometrie const* objekt)
{
    constexpr uint32_t kAuszug = 200;
    Text const auszug = wkt.size() <= kAuszug ? wkt : wkt.substr(0, kAuszug) + Text(Linienmeldung::kAuslassung);
    // The exception takes a pointer to a non-const geometry, which is the sole reason for the
    // cast. Readers that have no kernel geometry yet pass null.
    throw FehlerLesen(Text(keine) + auszug, at_FehlerInhalt, mt_fehler, const_cast<Geometrie*>(objekt));
}

void LiesWkt(OGRGeometry& ziel, Text const& wkt, char const* keine)
{
    char const* text = wkt.c_str();
    // The plain forms, as the page store's records hold them, without OGR's
    // reading of every number; the same geometry as OGR's.
    if (LiesExakt(ziel, text))
        return;
    // A refused text is said by the refusal, not by OGR's lines on standard error.
    CPLErrorHandlerPusher still(CPLQuietErrorHandler);
    try {
        if (ziel.importFromWkt(&text) != OGRERR_NONE)
            WirfKeineGeometrie(keine, wkt, nullptr);
        PruefeGelesen(ziel, text, wkt, keine);
    } catch (...) {
        // Covers both refusals, OGR's own and that of PruefeGelesen, which comes when the geometry
        // is already filled. The bare throw passes on the original exception with its type.
        ziel.empty();
        throw;
    }
}

bool LiesMehrfach(Text const& wkt, OGRGeometryCollection& mehrfach, char const* leer, char const* keine,
                  OGRGeometry*& eigen, std::function<void(OGRGeometry*)> const& teil)
{
    // The comparison is case-sensitive and skips no leading blanks, unlike IstKurvenform.
    if (wkt.substr(0, 5) != Text("MULTI"))
        return false;
    LiesWkt(mehrfach, wkt, keine);
    int const n = mehrfach.getNumGeometries();
    // The collection keeps ownership of its members, so clones are handed out. eigen is written
    // only in this case; with no member or several it keeps the caller's value.
    if (n == 1)
        eigen = mehrfach.getGeometryRef(0)->clone();
    else if (n > 1)
        for (int i = 0; i < n; ++i)
            teil(mehrfach.getGeometryRef(i)->clone());
    else
        Melde(leer + Umgebung::GibZeilenumbruch() + wkt);
    return true;
}

bool IstKurvenform(Text const& wkt)
{
    std::string_view text(wkt.data(), wkt.size());
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r' ||
                             text.front() == '\n'))
        text.remove_prefix(1);
    // Called for every text a line or area reads, the page store's included:
    // the first word compared in place.
    std::size_t laenge = 0;
    // The cast matters because isalpha and toupper are undefined for negative char values.
    while (laenge < text.size() && std::isalpha(static_cast<unsigned char>(text[laenge])))
        ++laenge;
    for (std::string_view wort : {"CIRCULARSTRING", "COMPOUNDCURVE", "MULTICURVE", "CURVEPOLYGON", "MULTISURFACE"}) {
        // Comparing lengths first settles most texts without looking at letters. "LINESTRING (0 0,
        // 1 1)" has a first word of 10 letters, is compared only with MULTICURVE and fails at the
        // first letter. An empty text has length 0 and matches no word.
        if (wort.size() != laenge)
            continue;
        bool gleich = true;
        for (std::size_t i = 0; gleich && i < laenge; ++i)
            gleich = std::toupper(static_cast<unsigned char>(text[i])) == wort[i];
        if (gleich)
            return true;
    }
    return false;
}

std::unique_ptr<OGRGeometry> LiesKurvenform(Text const& wkt, char const* keine)
{
    char const* text = wkt.c_str();
    CPLErrorHandlerPusher still(CPLQuietErrorHandler);
    OGRGeometry* roh = nullptr;
    if (OGRGeometryFactory::createFromWkt(&text, nullptr, &roh) != OGRERR_NONE || roh == nullptr) {
        delete roh;
        WirfKeineGeometrie(keine, wkt, nullptr);
    }
    // Ownership is taken before the check, which may throw; the geometry is then released on the
    // way out.
    std::unique_ptr<OGRGeometry> g(roh);
    PruefeGelesen(*g, text, wkt, keine);
    return g;
}

void HaengeKurveAn(GeoLinie& ziel, OGRCurve const& kurve, bool neu, Text const& wkt, char const* keine)
{
    eKoordRefSys const krs = ziel.GibKoordRefSys(false), hoehe = ziel.GibHoehensystem(false);
    // A piece continues the line unless it begins a new part.
    auto haengeAn = [&](GeoLinie const& stueck) {
        // An empty line has nothing to continue, so its first piece is appended in full even when
        // neu is false. Clearing neu afterwards lets the following arcs of the same curve join on.
        if (neu || ziel.IstLeer())
            ziel.HaengeAn(stueck, false, neu);
        else
            ziel.HaengeFortsetzungAn(stueck);
        neu = false;
    };
    if (auto const* verbund = dynamic_cast<OGRCompoundCurve const*>(&kurve)) {
        // Members are handled by recursion, and only the first may open the new part.
        for (int i = 0; i < verbund->getNumCurves(); ++i)
            HaengeKurveAn(ziel, *verbund->getCurve(i), neu && i == 0, wkt, keine);
        return;
    }
    auto const* zug = dynamic_cast<OGRSimpleCurve const*>(&kurve);
    if (zug == nullptr || zug->getNumPoints() == 0)
        return;
    if (dynamic_cast<OGRCircularString const*>(&kurve) != nullptr) {
        int const n = zug->getNumPoints();
        // Neighbouring arcs share an end position, so valid counts are odd and at least 3.
        // Checking before the loop means a refused string adds none of its arcs.
        if (n < 3 || n % 2 == 0)
            WirfKeineGeometrie(keine, wkt, &ziel);
        // Five positions give two arcs, 0-1-2 and 2-3-4; at i = 4 the loop ends. Both ends are
        // appended, and the position between them, which in WKT lies on the arc, goes in through
        // SetzeZentrum.
        for (int i = 0; i + 2 < n; i += 2) {
            Halter<GeoKreisbogen> bogen(GeoKreisbogen::Erzeuge());
            bogen->SetzeKoordRefSys(krs);
            bogen->SetzeHoehensystem(hoehe);
            bogen->HaengeAn(Position(*zug, i, krs, hoehe), false, false);
            bogen->HaengeAn(Position(*zug, i + 2, krs, hoehe), false, false);
            bogen->SetzeZentrum(Position(*zug, i + 1, krs, hoehe));
            haengeAn(*bogen);
        }
        return;
    }
    Halter<GeoLinie> gerade(GeoLinie::Erzeuge());
    for (int i = 0; i < zug->getNumPoints(); ++i)
        gerade->HaengeAn(Position(*zug, i, krs, hoehe), false, false);
    haengeAn(*gerade);
}

void Melde(Text const& text)
{
    Umgebung::Melde(-1, text, mt_warnung, pt_meldungen);
}

} // namespace Verdil::GeoHilfe
