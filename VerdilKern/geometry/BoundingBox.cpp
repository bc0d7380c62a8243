/*
 * Keeps an axis-parallel extent together with the coordinate and height system its contents share.
 * A box starts empty and grows by points, corner pairs or other boxes. Each growth step also hands
 * the newcomer's systems to UebernimmSysteme, which adopts the first real one and records
 * differences in two flags. The stored systems keep their value once a flag is set, so read them
 * through GibKoordRefSys and GibHoehensystem, which look at the flags first.
 */
#include "BoundingBox.h"

#include "GeoPunkt.h"
#include "Text.h"

#include <limits>

namespace Verdil {

// Constant-initialised, so it already holds its value when a box with static storage is
// constructed in another source file.
double const BoundingBox::m_dInfinity = std::numeric_limits<double>::infinity();

// The sides start inverted, maxima at minus and minima at plus infinity, so the first finite point
// replaces all four without a special case.
BoundingBox::BoundingBox()
    : m_dMaxX(-m_dInfinity),
      m_dMaxY(-m_dInfinity),
      m_dMinX(m_dInfinity),
      m_dMinY(m_dInfinity),
      m_eKoordRefSys(krs_undefiniert),
      m_eHoehensystem(krs_verschieden),
      m_bKrsVerschieden(false),
      m_bHoeheVerschieden(false)
{
}

BoundingBox::BoundingBox(double maxX, double maxY, double minX, double minY, eKoordRefSys krs,
                         eKoordRefSys hoehe)
    : m_dMaxX(maxX),
      m_dMaxY(maxY),
      m_dMinX(minX),
      m_dMinY(minY),
      m_eKoordRefSys(krs),
      m_eHoehensystem(hoehe),
      m_bKrsVerschieden(false),
      m_bHoeheVerschieden(false)
{
}

// A copy is a kernel object of its own; only the extent is copied.
BoundingBox::BoundingBox(BoundingBox const& andere)
    : VerdilObjekt(),
      m_dMaxX(andere.m_dMaxX),
      m_dMaxY(andere.m_dMaxY),
      m_dMinX(andere.m_dMinX),
      m_dMinY(andere.m_dMinY),
      m_eKoordRefSys(andere.m_eKoordRefSys),
      m_eHoehensystem(andere.m_eHoehensystem),
      m_bKrsVerschieden(andere.m_bKrsVerschieden),
      m_bHoeheVerschieden(andere.m_bHoeheVerschieden)
{
}

// The VerdilObjekt part is not assigned: the target stays the kernel object it was and takes over
// only extent and systems.
BoundingBox& BoundingBox::operator=(BoundingBox const& andere)
{
    if (&andere != this) {
        m_dMaxX = andere.m_dMaxX;
        m_dMaxY = andere.m_dMaxY;
        m_dMinX = andere.m_dMinX;
        m_dMinY = andere.m_dMinY;
        m_eKoordRefSys = andere.m_eKoordRefSys;
        m_eHoehensystem = andere.m_eHoehensystem;
        m_bKrsVerschieden = andere.m_bKrsVerschieden;
        m_bHoeheVerschieden = andere.m_bHoeheVerschieden;
    }
    return *this;
}

BoundingBox::~BoundingBox() = default;

// The first real system (neither 0 nor 1) is taken while the box has none; any
// later difference marks the systems as mixed for good.
void BoundingBox::UebernimmSysteme(eKoordRefSys krs, eKoordRefSys hoehe)
{
    // Adoption has to come before the comparison below, or the first real system would differ from
    // the start value and mark the box as mixed.
    if (!m_bKrsVerschieden && m_eKoordRefSys == krs_undefiniert && krs != krs_undefiniert &&
        krs != krs_verschieden)
        m_eKoordRefSys = krs;
    if (m_eKoordRefSys != krs)
        m_bKrsVerschieden = true;
    if (!m_bHoeheVerschieden && m_eHoehensystem == krs_verschieden && hoehe != krs_undefiniert &&
        hoehe != krs_verschieden)
        m_eHoehensystem = hoehe;
    if (m_eHoehensystem != hoehe)
        m_bHoeheVerschieden = true;
}

BoundingBox& BoundingBox::operator+=(BoundingBox const& b)
{
    // An empty box changes no side here, since its infinities fail all four comparisons.
    if (b.m_dMaxX > m_dMaxX)
        m_dMaxX = b.m_dMaxX;
    if (b.m_dMaxY > m_dMaxY)
        m_dMaxY = b.m_dMaxY;
    if (b.m_dMinX < m_dMinX)
        m_dMinX = b.m_dMinX;
    if (b.m_dMinY < m_dMinY)
        m_dMinY = b.m_dMinY;
    UebernimmSysteme(b.m_eKoordRefSys, b.m_eHoehensystem);
    return *this;
}

BoundingBox& BoundingBox::operator+=(GeoPunkt const& p)
{
    NimmPunkt(p.X(), p.Y(), p.GibKoordRefSys(false), p.GibHoehensystem(false));
    return *this;
}

// Takes the minima first, the reverse of the constructor. Both corners are tested against all
// sides, so swapped corners give the same extent.
void BoundingBox::Erweitere(double minX, double minY, double maxX, double maxY, eKoordRefSys krs, eKoordRefSys hoehe)
{
    NimmPunkt(minX, minY, krs, hoehe);
    NimmPunkt(maxX, maxY, krs, hoehe);
}

void BoundingBox::NimmPunkt(double x, double y, eKoordRefSys krs, eKoordRefSys hoehe)
{
    // Four independent tests, because one point can move opposite sides: the first point (3, 4)
    // sets both X sides to 3 and both Y sides to 4.
    if (x > m_dMaxX)
        m_dMaxX = x;
    if (y > m_dMaxY)
        m_dMaxY = y;
    if (x < m_dMinX)
        m_dMinX = x;
    if (y < m_dMinY)
        m_dMinY = y;
    UebernimmSysteme(krs, hoehe);
}

bool BoundingBox::IstGueltig() const
{
    // One side still at its start value is enough to make the box invalid.
    return m_dMaxX != -m_dInfinity && m_dMaxY != -m_dInfinity && m_dMinX != m_dInfinity &&
        m_dMinY != m_dInfinity;
}

eKoordRefSys BoundingBox::GibKoordRefSys() const
{
    return m_bKrsVerschieden ? krs_undefiniert : m_eKoordRefSys;
}

// Mixed heights are reported as krs_verschieden, while mixed coordinate systems are reported as
// krs_undefiniert.
eKoordRefSys BoundingBox::GibHoehensystem() const
{
    return m_bHoeheVerschieden ? krs_verschieden : m_eHoehensystem;
}

Text BoundingBox::GibKlassenname() const
{
    return "BoundingBox";
}

bool BoundingBox::KannVernichten() const
{
    return true;
}

} // namespace Verdil
