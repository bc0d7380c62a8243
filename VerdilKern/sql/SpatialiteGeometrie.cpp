#include "sql/SpatialiteGeometrie.h"

#include <ogr_geometry.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

namespace Verdil {

namespace {

constexpr unsigned char kAnfang = 0x00;
constexpr unsigned char kKleinerAnfang = 0x01;
constexpr unsigned char kHuellenende = 0x7C;
constexpr unsigned char kEintrag = 0x69;
constexpr unsigned char kEnde = 0xFE;
// Start, byte order, system, the extent's four numbers and its end mark.
constexpr std::size_t kKopf = 39;
// Classes: 1 point, 2 line string, 3 polygon, each multi-geometry 3 higher;
// 1000 more for a third coordinate.
constexpr uint32_t kMitHoehe = 1000;
constexpr uint32_t kZuMehrfach = 3;

// Coordinates from SpatialiteGeometrie::kGrenze on went through SpatiaLite's
// text before: it writes every digit, and OGR does not read a number of more
// than 63 of them (the geometry came out empty).
constexpr double kGrenze = SpatialiteGeometrie::kGrenze;

// A walk through the blob's body within its bounds; every step fails past the
// end byte.
class Lauf {
public:
    Lauf(unsigned char const* anfang, unsigned char const* ende) : m_p(anfang), m_pEnde(ende) {}
    bool Byte(unsigned char erwartet)
    {
        if (m_p == m_pEnde || *m_p != erwartet)
            return false;
        ++m_p;
        return true;
    }
    bool AmEnde() const { return m_p == m_pEnde; }

protected:
    unsigned char const* m_p;
    unsigned char const* m_pEnde;
};

// Reads the body in the host's byte order.
class Leser : public Lauf {
public:
    using Lauf::Lauf;

    bool Zahl(uint32_t& zahl)
    {
        if (static_cast<std::size_t>(m_pEnde - m_p) < sizeof zahl)
            return false;
        std::memcpy(&zahl, m_p, sizeof zahl);
        m_p += sizeof zahl;
        return true;
    }
    // anzahl positions of dimension numbers: there, finite and below the
    // bound, pointed at. A number that is not (AusserGrenze) refuses the blob.
    bool Positionen(uint32_t anzahl, int dimension, unsigned char const*& positionen)
    {
        std::size_t const bytes = static_cast<std::size_t>(m_pEnde - m_p);
        std::size_t const je = sizeof(double) * static_cast<std::size_t>(dimension);
        if (anzahl > bytes / je)
            return false;
        positionen = m_p;
        m_p += anzahl * je;
        for (unsigned char const* z = positionen; z != m_p; z += sizeof(double)) {
            double wert;
            std::memcpy(&wert, z, sizeof wert);
            if (!(std::fabs(wert) < kGrenze)) {
                m_bAusserGrenze = true;
                return false;
            }
        }
        return true;
    }
    bool AusserGrenze() const { return m_bAusserGrenze; }

private:
    bool m_bAusserGrenze = false;
};

double Wert(unsigned char const* positionen, std::size_t stelle)
{
    double wert;
    std::memcpy(&wert, positionen + stelle * sizeof wert, sizeof wert);
    return wert;
}

// The points of a line string or ring.
template <class Linie>
std::unique_ptr<Linie> LiesLinie(Leser& leser, int dimension, uint32_t mindestens)
{
    uint32_t anzahl = 0;
    unsigned char const* positionen = nullptr;
    if (!leser.Zahl(anzahl) || anzahl < mindestens || !leser.Positionen(anzahl, dimension, positionen))
        return nullptr;
    auto linie = std::make_unique<Linie>();
    if (dimension == 3)
        linie->set3D(TRUE);
    linie->setNumPoints(static_cast<int>(anzahl), FALSE);
    std::size_t const d = static_cast<std::size_t>(dimension);
    for (uint32_t i = 0; i < anzahl; ++i) {
        std::size_t const stelle = i * d;
        if (dimension == 3)
            linie->setPoint(static_cast<int>(i), Wert(positionen, stelle), Wert(positionen, stelle + 1),
                            Wert(positionen, stelle + 2));
        else
            linie->setPoint(static_cast<int>(i), Wert(positionen, stelle), Wert(positionen, stelle + 1));
    }
    return linie;
}

// The entity of a simple class (1 to 3) after its class number.
std::unique_ptr<OGRGeometry> LiesTeil(Leser& leser, uint32_t klasse, int dimension)
{
    switch (klasse) {
    case 1: {
        unsigned char const* position = nullptr;
        if (!leser.Positionen(1, dimension, position))
            return nullptr;
        if (dimension == 3)
            return std::make_unique<OGRPoint>(Wert(position, 0), Wert(position, 1), Wert(position, 2));
        return std::make_unique<OGRPoint>(Wert(position, 0), Wert(position, 1));
    }
    case 2:
        return LiesLinie<OGRLineString>(leser, dimension, 2);
    case 3: {
        uint32_t ringe = 0;
        if (!leser.Zahl(ringe) || ringe == 0)
            return nullptr;
        auto flaeche = std::make_unique<OGRPolygon>();
        for (uint32_t i = 0; i < ringe; ++i) {
            std::unique_ptr<OGRLinearRing> ring = LiesLinie<OGRLinearRing>(leser, dimension, 4);
            if (!ring)
                return nullptr;
            flaeche->addRingDirectly(ring.release());
        }
        return flaeche;
    }
    default:
        return nullptr;
    }
}

// The simple class (1 to 3) of the kind.
uint32_t Klasse(eGeoTyp art)
{
    switch (art) {
    case geo_punkt:
        return 1;
    case geo_linie:
        return 2;
    case geo_flaeche:
        return 3;
    default:
        return 0;
    }
}

// Walks the entities of a blob in either byte order, without reading them.
class Pruefer : public Lauf {
public:
    Pruefer(unsigned char const* anfang, unsigned char const* ende, bool klein) : Lauf(anfang, ende), m_bKlein(klein)
    {
    }
    bool Zahl(uint32_t& zahl)
    {
        if (static_cast<std::size_t>(m_pEnde - m_p) < 4)
            return false;
        zahl = m_bKlein ? uint32_t(m_p[0]) | uint32_t(m_p[1]) << 8 | uint32_t(m_p[2]) << 16 | uint32_t(m_p[3]) << 24
                        : uint32_t(m_p[3]) | uint32_t(m_p[2]) << 8 | uint32_t(m_p[1]) << 16 | uint32_t(m_p[0]) << 24;
        m_p += 4;
        return true;
    }
    bool Ueberspringe(uint64_t bytes)
    {
        if (static_cast<uint64_t>(m_pEnde - m_p) < bytes)
            return false;
        m_p += bytes;
        return true;
    }
    // One entity of a simple class after its class number: a point, a line
    // string or a polygon of its dimensions, plain or compressed (the first
    // and last position in full, the others as differences of four bytes a
    // coordinate, a measure in full).
    bool Einfach(uint32_t klasse)
    {
        bool const komprimiert = klasse >= 1000000;
        uint32_t const rest = klasse % 1000000;
        uint32_t const grund = rest % kMitHoehe;
        uint32_t const dimensionen = rest / kMitHoehe;
        if (dimensionen > 3 || grund < 1 || grund > 3 || (komprimiert && grund == 1))
            return false;
        bool const hoehe = dimensionen == 1 || dimensionen == 3;
        bool const mass = dimensionen >= 2;
        uint64_t const voll = 8u * (2u + (hoehe ? 1u : 0u) + (mass ? 1u : 0u));
        uint64_t const gepackt = komprimiert ? 4u * (2u + (hoehe ? 1u : 0u)) + (mass ? 8u : 0u) : voll;
        auto const linie = [&] {
            uint32_t n = 0;
            if (!Zahl(n))
                return false;
            uint64_t const bytes = n == 0 ? 0 : n == 1 ? voll : 2 * voll + (uint64_t(n) - 2) * gepackt;
            return Ueberspringe(bytes);
        };
        if (grund == 1)
            return Ueberspringe(voll);
        if (grund == 2)
            return linie();
        uint32_t ringe = 0;
        if (!Zahl(ringe) || ringe == 0)
            return false;
        for (uint32_t i = 0; i < ringe; ++i)
            if (!linie())
                return false;
        return true;
    }

private:
    bool m_bKlein;
};

} // namespace

bool SpatialiteGeometrie::IstStimmig(unsigned char const* bytes, std::size_t laenge)
{
    constexpr unsigned char kKleinerPunkt = 0x81;
    constexpr unsigned char kGrosserPunkt = 0x80;
    if (bytes == nullptr || laenge < 2 || bytes[0] != kAnfang || bytes[laenge - 1] != kEnde)
        return false;
    // The small form of a point: its system, the dimensions (1 to 4) and the
    // numbers.
    if (bytes[1] == kKleinerPunkt || bytes[1] == kGrosserPunkt) {
        constexpr std::size_t kKleinerKopf = 7;
        if (laenge < kKleinerKopf + 1 || bytes[kKleinerKopf - 1] < 1 || bytes[kKleinerKopf - 1] > 4)
            return false;
        std::size_t const zahlen = bytes[kKleinerKopf - 1] == 1 ? 2 : bytes[kKleinerKopf - 1] == 4 ? 4 : 3;
        return laenge == kKleinerKopf + 8 * zahlen + 1;
    }
    if ((bytes[1] != 0 && bytes[1] != kKleinerAnfang) || laenge < kKopf + 4 + 1 || bytes[kKopf - 1] != kHuellenende)
        return false;
    Pruefer pruefer(bytes + kKopf, bytes + laenge - 1, bytes[1] == kKleinerAnfang);
    uint32_t klasse = 0;
    pruefer.Zahl(klasse);
    uint32_t const grund = klasse % 1000000 % kMitHoehe;
    if (grund >= 1 && grund <= 3) {
        if (!pruefer.Einfach(klasse))
            return false;
    } else if (grund >= 4 && grund <= 7 && klasse < 1000000 && klasse / kMitHoehe <= 3) {
        uint32_t anzahl = 0;
        if (!pruefer.Zahl(anzahl))
            return false;
        for (uint32_t i = 0; i < anzahl; ++i) {
            uint32_t k = 0;
            if (!pruefer.Byte(kEintrag) || !pruefer.Zahl(k) || !pruefer.Einfach(k))
                return false;
            // A multi-geometry's members are of its kind and dimensions (plain
            // or compressed); a collection's of any simple kind.
            if (grund != 7 && (k % 1000000 % kMitHoehe != grund - kZuMehrfach ||
                               k % 1000000 / kMitHoehe != klasse / kMitHoehe))
                return false;
        }
    } else {
        return false;
    }
    return pruefer.AmEnde();
}

SpatialiteGeometrie::eBlobbefund SpatialiteGeometrie::Befund(unsigned char const* bytes, std::size_t laenge,
                                                              eGeoTyp art, int& srid, Geometrieteile& teile)
{
    teile.clear();
#if !defined(__BYTE_ORDER__) || __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
    // The numbers are read in the host's order, which must be the blob's.
    return bb_fremd;
#endif
    uint32_t const einfach = Klasse(art);
    if (bytes == nullptr || einfach == 0 || laenge < kKopf + sizeof(uint32_t) + 1 || bytes[0] != kAnfang ||
        bytes[1] != kKleinerAnfang || bytes[kKopf - 1] != kHuellenende || bytes[laenge - 1] != kEnde)
        return bb_fremd;
    int32_t system = 0;
    std::memcpy(&system, bytes + 2, sizeof system);
    Leser leser(bytes + kKopf, bytes + laenge - 1);
    uint32_t klasse = 0;
    leser.Zahl(klasse);
    uint32_t const hoehe = klasse / kMitHoehe;
    uint32_t const grund = klasse % kMitHoehe;
    if (hoehe > 1)
        return bb_fremd;
    if (grund != einfach && grund != einfach + kZuMehrfach)
        return grund >= 1 && grund <= 3 + kZuMehrfach ? bb_art : bb_fremd;
    // What ends the reading early: a coordinate out of bounds refuses the
    // blob, anything else leaves it to SpatiaLite's text (when it holds
    // together).
    auto const abbruch = [&] {
        teile.clear();
        return leser.AusserGrenze() ? bb_koordinate : bb_fremd;
    };
    int const dimension = hoehe == 1 ? 3 : 2;
    if (grund == einfach) {
        std::unique_ptr<OGRGeometry> teil = LiesTeil(leser, einfach, dimension);
        if (!teil)
            return abbruch();
        teile.emplace_back(teil.release());
    } else {
        uint32_t anzahl = 0;
        if (!leser.Zahl(anzahl) || anzahl == 0)
            return abbruch();
        // Each member takes at least its mark and its class: the count cannot
        // make the vector larger than the blob.
        uint32_t const mitglied = einfach + hoehe * kMitHoehe;
        for (uint32_t i = 0; i < anzahl; ++i) {
            uint32_t k = 0;
            if (!leser.Byte(kEintrag) || !leser.Zahl(k) || k != mitglied)
                return abbruch();
            std::unique_ptr<OGRGeometry> teil = LiesTeil(leser, einfach, dimension);
            if (!teil)
                return abbruch();
            teile.emplace_back(teil.release());
        }
    }
    if (!leser.AmEnde())
        return abbruch();
    srid = system;
    return bb_gelesen;
}

} // namespace Verdil
