/*
 * Collects points into an axis-parallel extent kept in four doubles rather than in an OGR
 * geometry. Points come in through HaengeAn, which filters them, lets Erweitere widen the extent
 * and then settles the coordinate and height systems. Four zeros mean that nothing has been added
 * yet, so Erweitere must never store a real 0. The corners are built as new points on request, and
 * several operations, such as GibLaenge and SetzeWKT, throw NichtImplementiert.
 */
#include "GeoRechteck.h"

#include "AlsText.h"
#include "Ausnahmen.h"
#include "GeoPunkt.h"
#include "Text.h"
#include "geometry/GeoLinieHilfen.h"
#include "geometry/GeometrieMeldungen.h"

namespace Verdil {

namespace {

// Marks an unset point coordinate.
constexpr double kUnbelegt = -99999999.0;
// Stands for a coordinate of exactly 0, so that every added point leaves the
// extent set.
constexpr double kNull = 1e-18;

} // namespace

GeoRechteck* GeoRechteck::Erzeuge()
{
    return new GeoRechteck();
}

// The corners may come in any order, since Erweitere sorts each coordinate into minimum and
// maximum: (5, 1) and (2, 7) give x from 2 to 5 and y from 1 to 7. If a point is refused, the new
// rectangle is destroyed before the error travels on.
GeoRechteck* GeoRechteck::Erzeuge(GeoPunkt const& a, GeoPunkt const& b)
{
    GeoRechteck* r = new GeoRechteck();
    try {
        r->HaengeAn(a, false, false);
        r->HaengeAn(b, false, false);
    } catch (...) {
        r->Vernichte();
        throw;
    }
    return r;
}

GeoRechteck::GeoRechteck()
    : m_dMinX(0), m_dMaxX(0), m_dMinY(0), m_dMaxY(0), m_bKrsVerschieden(false), m_bHoeheVerschieden(false)
{
}

GeoRechteck::GeoRechteck(GeoRechteck const& quelle)
    : Geometrie(quelle),
      m_dMinX(quelle.m_dMinX),
      m_dMaxX(quelle.m_dMaxX),
      m_dMinY(quelle.m_dMinY),
      m_dMaxY(quelle.m_dMaxY),
      m_bKrsVerschieden(quelle.m_bKrsVerschieden),
      m_bHoeheVerschieden(quelle.m_bHoeheVerschieden)
{
}

GeoRechteck::GeoRechteck(GeoRechteck const& quelle, Kopiertabelle* tabelle)
    : Geometrie(quelle, tabelle),
      m_dMinX(quelle.m_dMinX),
      m_dMaxX(quelle.m_dMaxX),
      m_dMinY(quelle.m_dMinY),
      m_dMaxY(quelle.m_dMaxY),
      m_bKrsVerschieden(quelle.m_bKrsVerschieden),
      m_bHoeheVerschieden(quelle.m_bHoeheVerschieden)
{
}

GeoRechteck::~GeoRechteck() = default;

GeoRechteck& GeoRechteck::operator=(GeoRechteck const& quelle)
{
    if (&quelle != this) {
        Geometrie::operator=(quelle);
        m_dMinX = quelle.m_dMinX;
        m_dMaxX = quelle.m_dMaxX;
        m_dMinY = quelle.m_dMinY;
        m_dMaxY = quelle.m_dMaxY;
        m_bKrsVerschieden = quelle.m_bKrsVerschieden;
        m_bHoeheVerschieden = quelle.m_bHoeheVerschieden;
    }
    return *this;
}

// Relies on Erweitere storing 1e-18 in place of 0, so that even a rectangle holding just the
// origin is recognised as set.
bool GeoRechteck::IstGesetzt() const
{
    return m_dMinX != 0 || m_dMaxX != 0 || m_dMinY != 0 || m_dMaxY != 0;
}

void GeoRechteck::Erweitere(double x, double y)
{
    GeoHilfe::PruefeEndlich(x, y, 0.0);
    // Without the substitute a first point at (0, 0) would leave all four bounds 0, and the next
    // point would replace it instead of widening the extent. The bounds keep the 1e-18, so a
    // corner reports that value and not 0.
    if (x == 0)
        x = kNull;
    if (y == 0)
        y = kNull;
    // The first point sets both ends of each range; comparing it with the initial zeros would pull
    // the origin into the extent.
    if (!IstGesetzt()) {
        m_dMinX = m_dMaxX = x;
        m_dMinY = m_dMaxY = y;
        return;
    }
    if (x < m_dMinX)
        m_dMinX = x;
    if (x > m_dMaxX)
        m_dMaxX = x;
    if (y < m_dMinY)
        m_dMinY = y;
    if (y > m_dMaxY)
        m_dMaxY = y;
}

void GeoRechteck::FuegeHinzu(GeoPunkt const& p)
{
    HaengeAn(p, false, false);
}

// Both flags are ignored, because only values are taken from the point and nothing is left to bind
// or copy. An empty or unset point is passed over silently and leaves the systems untouched as
// well; anything but a point throws.
void GeoRechteck::HaengeAn(Geometrie const& g, bool, bool)
{
    auto const* p = dynamic_cast<GeoPunkt const*>(&g);
    if (p == nullptr)
        throw NichtImplementiert(Geometriemeldung::kRechteckHaengeAn, at_NichtImpl, mt_fehler, this);
    if (p->IstLeer())
        return;
    double x = p->X();
    double y = p->Y();
    // One unset coordinate is enough to drop the whole point.
    if (x == kUnbelegt || y == kUnbelegt)
        return;
    Erweitere(x, y);

    // The first real system is taken; a later different one only marks the mix,
    // the rectangle keeps reporting the first. A new rectangle has height system
    // 0 and one emptied by Loesche 1: both count as "none yet".
    eKoordRefSys krs = p->GibKoordRefSys(false);
    // Taking over comes before comparing, so the first real system does not mark a mix. Systems A,
    // A, B leave A in place and set the flag at B. Once the flag is set, nothing is taken over
    // until Loesche clears it.
    if (!m_bKrsVerschieden && m_eKoordRefSys == krs_undefiniert && krs != krs_undefiniert &&
        krs != krs_verschieden)
        m_eKoordRefSys = krs;
    if (m_eKoordRefSys != krs)
        m_bKrsVerschieden = true;
    // The height system follows the same steps with its own flag, so mixed heights do not disturb
    // the coordinate system.
    eKoordRefSys hoehe = p->GibHoehensystem(false);
    if (!m_bHoeheVerschieden && (m_eHoehensystem == krs_verschieden || m_eHoehensystem == krs_undefiniert) &&
        hoehe != krs_undefiniert && hoehe != krs_verschieden)
        m_eHoehensystem = hoehe;
    if (m_eHoehensystem != hoehe)
        m_bHoeheVerschieden = true;
}

// An unset rectangle yields an empty point, on which X and Y throw, so test IstGesetzt first. A
// corner has no height of its own but still carries the height system.
GeoPunkt GeoRechteck::GibLinksUnten() const
{
    if (!IstGesetzt())
        return GeoPunkt();
    return GeoPunkt(m_dMinX, m_dMinY, GeoPunkt::kOhneHoehe, m_eKoordRefSys, m_eHoehensystem);
}

GeoPunkt GeoRechteck::GibRechtsOben() const
{
    if (!IstGesetzt())
        return GeoPunkt();
    return GeoPunkt(m_dMaxX, m_dMaxY, GeoPunkt::kOhneHoehe, m_eKoordRefSys, m_eHoehensystem);
}

Text GeoRechteck::GibKlassenname() const
{
    return "GeoRechteck";
}

Geometrie* GeoRechteck::Kopiere(Kopiertabelle* tabelle) const
{
    return TrageKopieEin(this, new GeoRechteck(*this, tabelle), tabelle);
}

Geometrie* GeoRechteck::Wandle2D() const
{
    // The exception takes a non-const object, hence the cast in this const method.
    throw NichtImplementiert(Geometriemeldung::kRechteckWandle2D, at_NichtImpl, mt_fehler,
                             const_cast<GeoRechteck*>(this));
}

eGeoTyp GeoRechteck::GibGeometrietyp() const
{
    return geo_rechteck;
}

Text GeoRechteck::GibWKT() const
{
    return WandleWKT();
}

Text GeoRechteck::GibGML(Text const& id) const
{
    return WandleGML(id);
}

void GeoRechteck::SetzeWKT(Text const&)
{
    throw NichtImplementiert(Geometriemeldung::kSetzeWKT, at_NichtImpl, mt_fehler, this);
}

Text GeoRechteck::GibText() const
{
    if (!IstGesetzt() || m_dMinX == kUnbelegt || m_dMinY == kUnbelegt || m_dMaxX == kUnbelegt ||
        m_dMaxY == kUnbelegt)
        return "GeoRechteck[]";
    // The numbers come out as minimum x, minimum y, maximum x, maximum y, all in one format.
    auto zahl = [](double d) { return AlsText(d, 0u, 6u, true); };
    return Text("GeoRechteck[") + zahl(m_dMinX) + "," + zahl(m_dMinY) + "," + zahl(m_dMaxX) + "," +
        zahl(m_dMaxY) + "]";
}

void GeoRechteck::BoundingBox(GeoPunkt& linksUnten, GeoPunkt& rechtsOben) const
{
    linksUnten = GibLinksUnten();
    rechtsOben = GibRechtsOben();
}

// The systems are set after the base call, so these values stand whatever the base leaves behind.
// Clearing the flags lets the next point bring its systems afresh.
void GeoRechteck::Loesche()
{
    Geometrie::Loesche();
    m_dMinX = m_dMaxX = m_dMinY = m_dMaxY = 0;
    m_eKoordRefSys = krs_undefiniert;
    m_eHoehensystem = krs_verschieden;
    m_bKrsVerschieden = false;
    m_bHoeheVerschieden = false;
}

unsigned int GeoRechteck::GibAnzahlKomponenten() const
{
    return 1;
}

void GeoRechteck::GibKomponenten(Geometrie** const, unsigned int, unsigned int&) const
{
    throw NichtImplementiert(Geometriemeldung::kGibKomponenten, at_NichtImpl, mt_fehler,
                             const_cast<GeoRechteck*>(this));
}

// Counts the two corners, even while nothing is set.
unsigned int GeoRechteck::GibAnzahlPunkte() const
{
    return 2;
}

double GeoRechteck::GibLaenge() const
{
    throw NichtImplementiert(Geometriemeldung::kGibLaenge, at_NichtImpl, mt_fehler,
                             const_cast<GeoRechteck*>(this));
}

GeoPunkt GeoRechteck::GibAnfangsPunkt() const
{
    return GibLinksUnten();
}

GeoPunkt GeoRechteck::GibEndPunkt() const
{
    return GibRechtsOben();
}

unsigned int GeoRechteck::GibSpeicherplatz() const
{
    return static_cast<unsigned int>(sizeof(GeoRechteck)) + GibSekundaerSpeicherplatz();
}

} // namespace Verdil
