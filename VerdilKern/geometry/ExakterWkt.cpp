#include "geometry/ExakterWkt.h"

#include <ogr_geometry.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <system_error>
#include <vector>

namespace Verdil::GeoHilfe {

namespace {

thread_local unsigned int t_nExakt = 0;

// ------------------------------------------------------------ writing

void SchreibeZahl(std::string& wkt, double zahl)
{
    char puffer[32];
    std::to_chars_result const r = std::to_chars(puffer, puffer + sizeof puffer, zahl);
    wkt.append(puffer, r.ptr);
}

// "x y[ z]"; false for a coordinate that is not finite.
bool SchreibePunkt(double x, double y, double z, bool hoehe, std::string& wkt)
{
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z))
        return false;
    SchreibeZahl(wkt, x);
    wkt += ' ';
    SchreibeZahl(wkt, y);
    if (hoehe) {
        wkt += ' ';
        SchreibeZahl(wkt, z);
    }
    return true;
}

// "(x y[ z],...)"; false for no point or a coordinate that is not finite.
bool SchreibePunkte(OGRSimpleCurve const& kurve, bool hoehe, std::string& wkt)
{
    int const n = kurve.getNumPoints();
    if (n == 0)
        return false;
    wkt += '(';
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            wkt += ',';
        if (!SchreibePunkt(kurve.getX(i), kurve.getY(i), hoehe ? kurve.getZ(i) : 0.0, hoehe, wkt))
            return false;
    }
    wkt += ')';
    return true;
}

bool IstArt(OGRGeometry const& g, OGRwkbGeometryType art, char const* name)
{
    return wkbFlatten(g.getGeometryType()) == art && std::strcmp(g.getGeometryName(), name) == 0;
}

// ------------------------------------------------------------ reading

// The plain decimal form "-ddd.ddde-dd" whose digits make an integer below
// 2^53 and whose power of ten lies within 10^22 either way: both are exact
// doubles then, and one multiplication or division rounds as the full
// conversion does. False for every other text, which that conversion reads.
bool Genau(char const* p, char const* ende, double& zahl)
{
    static constexpr double kZehner[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr uint64_t kGrenze = uint64_t{1} << 53;
    bool const negativ = p < ende && *p == '-';
    if (negativ)
        ++p;
    uint64_t ziffern = 0;
    int exponent = 0;
    bool eine = false, punkt = false;
    for (; p < ende; ++p) {
        if (*p >= '0' && *p <= '9') {
            ziffern = ziffern * 10 + static_cast<unsigned>(*p - '0');
            if (ziffern >= kGrenze)
                return false;
            if (punkt)
                --exponent;
            eine = true;
        } else if (*p == '.' && !punkt) {
            punkt = true;
        } else {
            break;
        }
    }
    if (!eine)
        return false;
    if (p < ende && (*p == 'e' || *p == 'E')) {
        ++p;
        bool const unten = p < ende && *p == '-';
        if (p < ende && (*p == '-' || *p == '+'))
            ++p;
        int hoch = 0;
        bool ziffer = false;
        for (; p < ende && *p >= '0' && *p <= '9'; ++p) {
            hoch = hoch * 10 + (*p - '0');
            if (hoch > 1000)
                return false;
            ziffer = true;
        }
        if (!ziffer)
            return false;
        exponent += unten ? -hoch : hoch;
    }
    if (p != ende || exponent < -22 || exponent > 22)
        return false;
    double const wert = static_cast<double>(ziffern);
    zahl = exponent < 0 ? wert / kZehner[-exponent] : wert * kZehner[exponent];
    if (negativ)
        zahl = -zahl;
    return true;
}

// The coordinates of one list: the first ones on the stack, as most lists
// are short, the rest on the heap.
class Punkte {
public:
    void Leere()
    {
        m_nAnzahl = 0;
        m_vecMehr.clear();
    }
    void Neu(double x, double y, double z)
    {
        if (m_nAnzahl < kInnen) {
            m_aInnen[3 * m_nAnzahl] = x;
            m_aInnen[3 * m_nAnzahl + 1] = y;
            m_aInnen[3 * m_nAnzahl + 2] = z;
        } else {
            if (m_nAnzahl == kInnen)
                m_vecMehr.assign(m_aInnen, m_aInnen + 3 * kInnen);
            m_vecMehr.insert(m_vecMehr.end(), {x, y, z});
        }
        ++m_nAnzahl;
    }
    std::size_t Anzahl() const { return m_nAnzahl; }
    // x, y and z of each point in turn.
    double const* Werte() const { return m_nAnzahl <= kInnen ? m_aInnen : m_vecMehr.data(); }

private:
    static constexpr std::size_t kInnen = 64;
    double m_aInnen[3 * kInnen];
    std::vector<double> m_vecMehr;
    std::size_t m_nAnzahl = 0;
};

class Leser {
public:
    explicit Leser(char const* text) : m_p(text) {}

    bool Wort(char const* wort)
    {
        std::size_t const n = std::strlen(wort);
        if (std::strncmp(m_p, wort, n) != 0)
            return false;
        m_p += n;
        return true;
    }
    bool Zeichen(char c)
    {
        if (*m_p != c)
            return false;
        ++m_p;
        return true;
    }
    // Blanks after a comma, as other writers put them.
    void Leerzeichen()
    {
        while (*m_p == ' ')
            ++m_p;
    }
    // The end of the text, trailing blanks aside (as LiesWkt takes them).
    bool Ende()
    {
        while (*m_p == ' ' || *m_p == '\t' || *m_p == '\r' || *m_p == '\n')
            ++m_p;
        return *m_p == '\0';
    }

    // A finite number of the plain decimal form: a sign only in front, a digit
    // first; OGR reads anything else its own way.
    bool Zahl(double& zahl)
    {
        char const* anfang = m_p;
        char const* p = m_p;
        if (*p == '-')
            ++p;
        if (*p < '0' || *p > '9')
            return false;
        while ((*p >= '0' && *p <= '9') || *p == '.' || *p == 'e' || *p == 'E' || *p == '+' || *p == '-')
            ++p;
        // OGR takes a token of at most 63 characters.
        if (p - anfang > 60)
            return false;
        if (!Genau(anfang, p, zahl)) {
            std::from_chars_result const r = std::from_chars(anfang, p, zahl);
            if (r.ec != std::errc() || r.ptr != p || !std::isfinite(zahl))
                return false;
        }
        m_p = p;
        return true;
    }

    // "(x y[ z],...)" with one dimension for all; hoehe is set by the first
    // point, or must match when the caller fixed it (> 0).
    bool Liste(Punkte& punkte, int& dimension)
    {
        punkte.Leere();
        if (!Zeichen('('))
            return false;
        do {
            Leerzeichen();
            double x = 0, y = 0, z = 0;
            if (!Zahl(x) || !Zeichen(' ') || !Zahl(y))
                return false;
            int d = 2;
            if (Zeichen(' ')) {
                if (!Zahl(z))
                    return false;
                d = 3;
            }
            if (dimension == 0)
                dimension = d;
            else if (dimension != d)
                return false;
            punkte.Neu(x, y, z);
        } while (Zeichen(','));
        return Zeichen(')');
    }

private:
    char const* m_p;
};

void Setze(OGRSimpleCurve& kurve, Punkte const& punkte, int dimension)
{
    int const n = static_cast<int>(punkte.Anzahl());
    double const* w = punkte.Werte();
    kurve.setNumPoints(n, FALSE);
    for (int i = 0; i < n; ++i) {
        if (dimension == 3)
            kurve.setPoint(i, w[3 * i], w[3 * i + 1], w[3 * i + 2]);
        else
            kurve.setPoint(i, w[3 * i], w[3 * i + 1]);
    }
}

} // namespace

ExakterWkt::ExakterWkt()
{
    ++t_nExakt;
}

ExakterWkt::~ExakterWkt()
{
    --t_nExakt;
}

bool ExakterWkt::Aktiv()
{
    return t_nExakt != 0;
}

bool SchreibeExakt(OGRGeometry const& g, std::string& wkt)
{
    if (g.IsEmpty() || g.IsMeasured())
        return false;
    bool const hoehe = g.Is3D();
    std::string text;
    if (IstArt(g, wkbPoint, "POINT")) {
        auto const& punkt = static_cast<OGRPoint const&>(g);
        text = "POINT (";
        if (!SchreibePunkt(punkt.getX(), punkt.getY(), hoehe ? punkt.getZ() : 0.0, hoehe, text))
            return false;
        text += ')';
    } else if (IstArt(g, wkbLineString, "LINESTRING")) {
        text = "LINESTRING ";
        if (!SchreibePunkte(static_cast<OGRLineString const&>(g), hoehe, text))
            return false;
    } else if (IstArt(g, wkbPolygon, "POLYGON")) {
        auto const& flaeche = static_cast<OGRPolygon const&>(g);
        text = "POLYGON (";
        int const ringe = flaeche.getNumInteriorRings() + 1;
        for (int i = 0; i < ringe; ++i) {
            OGRLinearRing const* ring = i == 0 ? flaeche.getExteriorRing() : flaeche.getInteriorRing(i - 1);
            if (ring == nullptr || ring->Is3D() != hoehe)
                return false;
            if (i > 0)
                text += ',';
            if (!SchreibePunkte(*ring, hoehe, text))
                return false;
        }
        text += ')';
    } else {
        return false;
    }
    wkt = std::move(text);
    return true;
}

bool LiesExakt(OGRGeometry& ziel, char const* text)
{
    if (text == nullptr || !ziel.IsEmpty() || ziel.Is3D() || ziel.IsMeasured())
        return false;
    Leser leser(text);
    Punkte punkte;
    int dimension = 0;
    if (IstArt(ziel, wkbPoint, "POINT")) {
        if (!leser.Wort("POINT ") || !leser.Liste(punkte, dimension) || punkte.Anzahl() != 1 || !leser.Ende())
            return false;
        auto& punkt = static_cast<OGRPoint&>(ziel);
        punkt.setX(punkte.Werte()[0]);
        punkt.setY(punkte.Werte()[1]);
        if (dimension == 3)
            punkt.setZ(punkte.Werte()[2]);
        return true;
    }
    if (IstArt(ziel, wkbLineString, "LINESTRING")) {
        if (!leser.Wort("LINESTRING ") || !leser.Liste(punkte, dimension) || !leser.Ende())
            return false;
        Setze(static_cast<OGRLineString&>(ziel), punkte, dimension);
        return true;
    }
    if (IstArt(ziel, wkbPolygon, "POLYGON")) {
        if (!leser.Wort("POLYGON ") || !leser.Zeichen('('))
            return false;
        std::vector<std::unique_ptr<OGRLinearRing>> ringe;
        do {
            leser.Leerzeichen();
            if (!leser.Liste(punkte, dimension))
                return false;
            ringe.push_back(std::make_unique<OGRLinearRing>());
            Setze(*ringe.back(), punkte, dimension);
        } while (leser.Zeichen(','));
        if (!leser.Zeichen(')') || !leser.Ende())
            return false;
        auto& flaeche = static_cast<OGRPolygon&>(ziel);
        for (auto& ring : ringe)
            flaeche.addRingDirectly(ring.release());
        return true;
    }
    return false;
}

} // namespace Verdil::GeoHilfe
