/*
 * Holds a position as an OGRPoint in m_pGeometrie and further points as components, so one object
 * can stand for a single point or a group. Appended points arrive in HaengeAn, which decides
 * whether they become the own position or a component. Reading goes through GibLage, which picks
 * one position for the coordinates, the comparison and the distance; the other components come
 * into play for WKT, transformation and counting. The constructor and SetzeLage check coordinates
 * for finiteness before storing them, and reading a coordinate from an empty point throws.
 */
#include "GeoPunkt.h"

#include "Ausnahmen.h"
#include "Koordinate.h"
#include "Liste.h"
#include "Text.h"
#include "Umgebung.h"
#include "geometry/GeoLinieHilfen.h"
#include "geometry/GeoLinieMeldungen.h"
#include "geometry/GeometrieMeldungen.h"

#include <ogr_geometry.h>

#include <cmath>
#include <memory>

namespace Verdil {

namespace {

// Callers dereference a position right after their null check, which works only because this
// function never returns. The error is raised as a warning and carries no object.
[[noreturn]] void WirfLeer(char const* text)
{
    throw FehlerLesen(text, at_LesenVerboten, mt_warnung, nullptr);
}

} // namespace

// Prefers a filled own point, then the own point of the first component, and last whatever the own
// point was, empty or null. Only the front component is looked at, one level deep, so a null front
// entry is not replaced by the next one. Callers must check for null.
OGRPoint const* GeoPunkt::GibLage(Geometrie const& p)
{
    auto const* eigen = dynamic_cast<OGRPoint const*>(p.m_pGeometrie);
    if (eigen && !eigen->IsEmpty())
        return eigen;
    if (p.m_pKomponenten && !p.m_pKomponenten->empty()) {
        Geometrie const* erste = p.m_pKomponenten->front();
        if (erste)
            if (auto const* k = dynamic_cast<OGRPoint const*>(erste->m_pGeometrie))
                return k;
    }
    return eigen;
}

// ------------------------------------------------------------------ construction

GeoPunkt::GeoPunkt() : Geometrie()
{
    m_bVerbunden = false;
    m_bAussenrand = false;
}

GeoPunkt::GeoPunkt(double const& x, double const& y, float const& z, eKoordRefSys const& krs,
                   eKoordRefSys const& hoehe)
    : GeoPunkt()
{
    // The delegated constructor has already finished here, so a throw from this check runs the
    // destructor and the object is cleaned up like any other.
    GeoHilfe::PruefeEndlich(x, y, z);
    m_pGeometrie = new OGRPoint(x, y, z);
    SetzeKoordRefSys(krs);
    SetzeHoehensystem(hoehe);
}

GeoPunkt::GeoPunkt(GeoPunkt const& quelle) : Geometrie(quelle)
{
    // A copy starts with both flags cleared even when the source has them set, so it does not
    // count as bound just because its source was.
    m_bVerbunden = false;
    m_bAussenrand = false;
}

GeoPunkt::GeoPunkt(GeoPunkt const& quelle, Kopiertabelle* tabelle) : Geometrie(quelle, tabelle)
{
    m_bVerbunden = false;
    m_bAussenrand = false;
}

GeoPunkt& GeoPunkt::operator=(GeoPunkt const& quelle)
{
    Geometrie::operator=(quelle);
    return *this;
}

GeoPunkt* GeoPunkt::Erzeuge()
{
    return new GeoPunkt();
}

GeoPunkt* GeoPunkt::Erzeuge(Koordinate const& k)
{
    return new GeoPunkt(k.X(), k.Y(), k.Z(), k.GibKoordRefSys(), k.GibHoehensystem());
}

GeoPunkt* GeoPunkt::Erzeuge(double const& x, double const& y, float const& z, eKoordRefSys const& krs,
                            eKoordRefSys const& hoehe)
{
    return new GeoPunkt(x, y, z, krs, hoehe);
}

// ------------------------------------------------------------------ content

void GeoPunkt::Setze(Koordinate const& k)
{
    SetzeLage(k.X(), k.Y(), k.Z(), k.GibKoordRefSys(), k.GibHoehensystem());
}

// The height arrives as a double here, while the constructor takes a float, so the two can store
// slightly different values for a number such as 0.1. The comparison in operator== evens this out
// by using floats.
void GeoPunkt::SetzeLage(double x, double y, double z, eKoordRefSys krs, eKoordRefSys hoehe)
{
    // Refused before anything changes.
    GeoHilfe::PruefeEndlich(x, y, z);
    Loesche();
    m_pGeometrie = new OGRPoint(x, y, z);
    SetzeKoordRefSys(krs);
    SetzeHoehensystem(hoehe);
}

void GeoPunkt::FuegeHinzu(GeoPunkt const& p)
{
    HaengeAn(p, false, false);
}

void GeoPunkt::SetzeEin(GeoPunkt const& p)
{
    HaengeAn(p, true, false);
}

// When binding, the caller's object itself goes into the list with its const cast away, so later
// changes to it show up here; otherwise a copy is stored. BindeEin runs before the pointer is
// stored, so a throw there leaves the list without it. The systems are reconciled after the append
// in both cases.
void GeoPunkt::HaengeKomponenteAn(GeoPunkt const& p, bool binden)
{
    if (!m_pKomponenten)
        m_pKomponenten = new Liste<Geometrie*>();
    if (binden) {
        BindeEin(p);
        m_pKomponenten->push_back(const_cast<GeoPunkt*>(&p));
    } else {
        m_pKomponenten->push_back(p.Kopiere(nullptr));
    }
    GeoHilfe::PasseSystemeAn(*this, p, GeoHilfe::Systemregel::Abgleiche);
}

// Binding adds g itself as a component, and a copy into a filled point adds one component. A copy
// into an empty point is taken apart instead: with own position A and components B and C, A
// becomes the own position and B and C become components, giving three points in all.
void GeoPunkt::HaengeAn(Geometrie const& g, bool binden, bool /*neu*/)
{
    auto const* p = dynamic_cast<GeoPunkt const*>(&g);
    if (!p)
        throw NichtImplementiert(Linienmeldung::kPunktHaengeAn, at_NichtImpl, mt_fehler, this);
    // Check the components first, so that a refused point leaves this one unchanged.
    if (p->m_pKomponenten)
        for (Geometrie* k : *p->m_pKomponenten)
            if (k && !dynamic_cast<GeoPunkt const*>(k))
                throw NichtImplementiert(Linienmeldung::kPunktHaengeAn, at_NichtImpl, mt_fehler, this);

    // The bare members decide here, not IstLeer: an allocated but empty OGRPoint or component list
    // already sends a copy down this way.
    if (binden || m_pGeometrie || m_pKomponenten) {
        // g enters as one component and brings its own components along, so they
        // are not appended a second time.
        HaengeKomponenteAn(*p, binden);
        return;
    }
    // The first copy into an empty point becomes its own point; the components of
    // g follow as components.
    if (p->IstLeer())
        WirfLeer(Geometriemeldung::kLeer);
    // The systems are taken over before the components follow, because HaengeKomponenteAn
    // reconciles each component with the systems already set here.
    m_eKoordRefSys = p->m_eKoordRefSys;
    m_eHoehensystem = p->m_eHoehensystem;
    auto const* eigen = dynamic_cast<OGRPoint const*>(p->m_pGeometrie);
    // A source that has only components leaves m_pGeometrie null; GibLage then finds the position
    // in the first component.
    if (eigen && !eigen->IsEmpty())
        m_pGeometrie = new OGRPoint(eigen->getX(), eigen->getY(), eigen->getZ());
    // The static_cast is valid because the component check at the top has turned away anything but
    // points.
    if (p->m_pKomponenten)
        for (Geometrie* k : *p->m_pKomponenten)
            if (k)
                HaengeKomponenteAn(static_cast<GeoPunkt const&>(*k), false);
}

// ------------------------------------------------------------------ coordinates

double GeoPunkt::X() const
{
    // X, Y and Z check twice: IstLeer rejects a point without content, and the null check covers
    // content from which GibLage can pick no position.
    if (IstLeer())
        WirfLeer(Geometriemeldung::kLeer);
    OGRPoint const* lage = GibLage(*this);
    if (!lage)
        WirfLeer(Linienmeldung::kPunktLeer);
    return lage->getX();
}

double GeoPunkt::Y() const
{
    if (IstLeer())
        WirfLeer(Geometriemeldung::kLeer);
    OGRPoint const* lage = GibLage(*this);
    if (!lage)
        WirfLeer(Linienmeldung::kPunktLeer);
    return lage->getY();
}

float GeoPunkt::Z() const
{
    if (IstLeer())
        WirfLeer(Geometriemeldung::kLeer);
    OGRPoint const* lage = GibLage(*this);
    if (!lage)
        WirfLeer(Linienmeldung::kPunktLeer);
    // Narrowed to float, so a stored 0.1 is read back as about 0.1000000015.
    return static_cast<float>(lage->getZ());
}

// Compares the positions GibLage picks, so further components have no influence. An empty point on
// either side throws instead of giving false, while different systems give false without a look at
// the coordinates. The tolerance comes from the common coordinate system and applies to the
// heights as well.
bool GeoPunkt::operator==(GeoPunkt const& andere) const
{
    if (IstLeer() || andere.IstLeer())
        WirfLeer(Geometriemeldung::kLeer);
    if (m_eKoordRefSys != andere.m_eKoordRefSys || m_eHoehensystem != andere.m_eHoehensystem)
        return false;
    OGRPoint const* a = GibLage(*this);
    OGRPoint const* b = GibLage(andere);
    if (!a || !b)
        WirfLeer(Linienmeldung::kPunktLeer);
    // Heights compare as the floats they are read back as.
    return Gleich(a->getX(), a->getY(), static_cast<float>(a->getZ()), b->getX(), b->getY(),
                  static_cast<float>(b->getZ()), Umgebung::GibLaengengenauigkeit(m_eKoordRefSys));
}

// Each axis is tested on its own, and a difference equal to the tolerance counts as different.
// With a tolerance of 0.01, offsets of 0.009 in x and y are equal although the points lie about
// 0.0127 apart.
bool GeoPunkt::Gleich(double x1, double y1, float z1, double x2, double y2, float z2, double genauigkeit)
{
    double const dz = static_cast<double>(z1) - static_cast<double>(z2);
    return std::fabs(x1 - x2) < genauigkeit && std::fabs(y1 - y2) < genauigkeit && std::fabs(dz) < genauigkeit;
}

// Different coordinate systems throw, since differences between their values mean nothing. The
// height system matters only when the height enters the result, so a flat distance works across
// height systems. Offsets of 3 and 4 give 5, and a height difference of 12 makes it 13.
double GeoPunkt::Abstand(GeoPunkt const& a, GeoPunkt const& b, bool dreidimensional)
{
    if (a.IstLeer() || b.IstLeer())
        WirfLeer(Linienmeldung::kPunktLeer);
    if (a.m_eKoordRefSys != b.m_eKoordRefSys)
        WirfLeer(Linienmeldung::kKoordinatensystemVerschieden);
    OGRPoint const* pa = GibLage(a);
    OGRPoint const* pb = GibLage(b);
    if (!pa || !pb)
        WirfLeer(Linienmeldung::kPunktLeer);
    double const x1 = pa->getX(), y1 = pa->getY(), x2 = pb->getX(), y2 = pb->getY();
    if (!dreidimensional)
        return Abstand(x1, y1, x2, y2);
    if (a.m_eHoehensystem != b.m_eHoehensystem)
        WirfLeer(Linienmeldung::kHoehensystemVerschieden);
    double const z1 = pa->getZ(), z2 = pb->getZ();
    return Abstand(x1, y1, z1, x2, y2, z2);
}

double GeoPunkt::Abstand(double const& x1, double const& y1, double const& x2, double const& y2)
{
    double const dx = x2 - x1, dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

double GeoPunkt::Abstand(double const& x1, double const& y1, double const& z1, double const& x2,
                         double const& y2, double const& z2)
{
    double const dx = x2 - x1, dy = y2 - y1, dz = z2 - z1;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// ------------------------------------------------------------------ virtual operations

Text GeoPunkt::GibKlassenname() const
{
    return Text("GeoPunkt");
}

Geometrie* GeoPunkt::Kopiere(Kopiertabelle* tabelle) const
{
    return TrageKopieEin(this, new GeoPunkt(*this, tabelle), tabelle);
}

Geometrie* GeoPunkt::Transformiere(eKoordRefSys ziel) const
{
    GeoHilfe::Halter<GeoPunkt> ergebnis;
    // A null m_pGeometrie stays null through the cast and skips this block. A flat point hands
    // over kOhneHoehe, so a missing height is not mistaken for a height of 0.
    if (auto const* eigen = dynamic_cast<OGRPoint const*>(m_pGeometrie)) {
        float const z = eigen->getCoordinateDimension() < 3 ? kOhneHoehe : static_cast<float>(eigen->getZ());
        Koordinate k = GeoHilfe::TransformiereLage(eigen->getX(), eigen->getY(), z, m_eKoordRefSys,
                                                   m_eHoehensystem, ziel);
        // The height system stays that of the source; only the coordinate system changes to ziel.
        ergebnis.reset(new GeoPunkt(k.X(), k.Y(), k.Z(), ziel, m_eHoehensystem));
    }
    // With neither an own position nor components the result is a null pointer, which callers must
    // expect.
    if (!m_pKomponenten)
        return ergebnis.release();
    // Only components exist, so an empty point in the target system has to carry them.
    if (!ergebnis) {
        ergebnis.reset(new GeoPunkt());
        ergebnis->m_eKoordRefSys = ziel;
        ergebnis->m_eHoehensystem = m_eHoehensystem;
    }
    TransformiereKomponentenNach(*ergebnis, ziel);
    return ergebnis.release();
}

Geometrie* GeoPunkt::Wandle2D() const
{
    auto* ergebnis = new GeoPunkt();
    ergebnis->m_eKoordRefSys = m_eKoordRefSys;
    ergebnis->m_eHoehensystem = m_eHoehensystem;
    WandleFlachNach(*ergebnis);
    return ergebnis;
}

eGeoTyp GeoPunkt::GibGeometrietyp() const
{
    return geo_punkt;
}

Text GeoPunkt::GibWKT() const
{
    if (IstLeer())
        return Text();
    // Anything but one component is written as a multipoint, the own position first and then those
    // of the components. addGeometry stores clones, so the originals stay with this object when
    // mehrfach is destroyed.
    if (GibAnzahlKomponenten() != 1) {
        OGRMultiPoint mehrfach;
        if (auto const* eigen = dynamic_cast<OGRPoint const*>(m_pGeometrie))
            mehrfach.addGeometry(eigen);
        if (m_pKomponenten)
            for (Geometrie* k : *m_pKomponenten)
                if (k && dynamic_cast<GeoPunkt const*>(k))
                    if (auto const* p = dynamic_cast<OGRPoint const*>(k->m_pGeometrie))
                        mehrfach.addGeometry(p);
        return GeoHilfe::WKTVon(&mehrfach);
    }
    return WandleWKT();
}

Text GeoPunkt::GibGML(Text const& id) const
{
    return WandleGML(id);
}

// Empties the point, then tries the text as several points, each part going to HaengeTeilAn with a
// fresh GeoPunkt. If LiesMehrfach returns true the text has been dealt with; otherwise it is read
// as a single point.
void GeoPunkt::SetzeWKT(Text const& wkt)
{
    Loesche();
    OGRMultiPoint mehrfach;
    auto teil = [this](OGRGeometry* g) { HaengeTeilAn(new GeoPunkt(), g); };
    try {
        if (GeoHilfe::LiesMehrfach(wkt, mehrfach, Linienmeldung::kLeerePunktWKT, Linienmeldung::kKeinePunktWKT,
                                   m_pGeometrie, teil))
            return;
        auto* punkt = new OGRPoint();
        // Stored before it is read, so that Loesche in the handler can reach it if the text is
        // refused.
        m_pGeometrie = punkt;
        GeoHilfe::LiesWkt(*punkt, wkt, Linienmeldung::kKeinePunktWKT);
    } catch (...) {
        // A refused text leaves the point empty.
        Loesche();
        throw;
    }
}

Text GeoPunkt::GibText() const
{
    return GeoHilfe::Textform(*this);
}

// An own OGRPoint counts as one even if it is empty, and components add their own totals
// recursively. An own position with two plain components gives 3.
unsigned int GeoPunkt::GibAnzahlPunkte() const
{
    unsigned int anzahl = dynamic_cast<OGRPoint const*>(m_pGeometrie) ? 1 : 0;
    if (m_pKomponenten)
        for (Geometrie* k : *m_pKomponenten)
            if (k)
                anzahl += k->GibAnzahlPunkte();
    return anzahl;
}

double GeoPunkt::GibLaenge() const
{
    return 0.0;
}

// Start and end are both copies of the whole point, made by the copy constructor and therefore
// with cleared flags.
GeoPunkt GeoPunkt::GibAnfangsPunkt() const
{
    return *this;
}

GeoPunkt GeoPunkt::GibEndPunkt() const
{
    return *this;
}

unsigned int GeoPunkt::GibSpeicherplatz() const
{
    return static_cast<unsigned int>(sizeof(GeoPunkt)) + GibSekundaerSpeicherplatz();
}

} // namespace Verdil
