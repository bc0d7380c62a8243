// Intersection of two curve segments: shared end points, straight/straight with
// collinear overlap, a straight line against an arc or a spline by the roots of
// the curve's distance from the line, two arcs through their radical line,
// shared stretches of arcs on one circle and of coinciding splines, and for
// every other pair a subdivision into monotone pieces that are narrowed around
// the crossings of their chords until the parameters stand still.

#include "geometry/Kurven.h"
#include "geometry/KurvenIntern.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

namespace Verdil {

using namespace Kurvenintern;

namespace {

constexpr double kParallel = 6e-5;
constexpr double kLaengentoleranz = 3e-6;
constexpr double kRelativ = 1e-15;
constexpr double kNull = 1e-33;
constexpr double kAufSegment = 8e-4;
// A root this close beyond an end of the parameter range is that end.
constexpr double kEndnaehe = 1e-14;
// Two monotone pieces: split the first only when its half width exceeds the
// second's by this ratio, and the second only below its inverse.
constexpr double kTeilverhaeltnis = 1.7;
// Bound of the work on one pair of segments: the narrowing converges within a
// few dozen steps per crossing, so this is reached only on degenerate input.
constexpr int kHoechstschritte = 200000;

struct Paar {
    double t1, t2;
};

double Kreuz(double ax, double ay, double bx, double by)
{
    return ax * by - ay * bx;
}

// The segment as the intersection code sees it.
struct Stueck {
    eLinientyp typ;  // as given
    eLinientyp form; // lt_gerade where the record has the straight form
    Kurvenstueck* k;

    double L() const { return (*k)[0][4]; }
    void Punkt(double t, double& x, double& y) const { GibPunktPerParameter(typ, *k, t, x, y); }
    bool Vollkreis() const { return form == lt_kreisbogen && (*k)[0][3] < 0.0; }
};

bool Gleich(Kurvenstueck const& a, int ca, Kurvenstueck const& b, int cb)
{
    return a[0][ca] == b[0][cb] && a[1][ca] == b[1][cb];
}

// Parameter of a point X on the line through a straight segment, on the
// coordinate in which it extends more.
double ParameterAufGerade(Kurvenstueck const& k, double x, double y)
{
    double const dx = k[0][1] - k[0][0], dy = k[1][1] - k[1][0];
    if (std::fabs(dx) >= std::fabs(dy))
        return dx != 0.0 ? (2.0 * x - k[0][0] - k[0][1]) / dx : 0.0;
    return (2.0 * y - k[1][0] - k[1][1]) / dy;
}

// Parameter of a point X of an arc's circle (it may lie beyond the arc's ends).
double ParameterAufBogen(Kurvenstueck const& k, double x, double y)
{
    if (x == k[0][0] && y == k[1][0])
        return -1.0;
    if (x == k[0][1] && y == k[1][1])
        return 1.0;
    double const mx = k[0][2], my = k[1][2], L = k[0][4];
    if (k[0][3] < 0.0) {
        double const nx = (2.0 * x - mx - k[0][0]) / L, ny = (2.0 * y - my - k[1][0]) / L;
        double const wx = (mx - k[0][0]) / L, wy = (my - k[1][0]) / L;
        double const g = ny * wx - nx * wy, e = nx * wx + ny * wy;
        double t;
        if (e >= 0.0) {
            t = g / (std::fabs(g) + 1.0 + e);
        } else {
            double const l = -g / (std::fabs(g) + 1.0 - e);
            t = l < 0.0 ? l + 1.0 : l - 1.0;
        }
        return k[1][4] < 0.0 ? -t : t;
    }
    double const b = k[0][3];
    double const zaehler = (x - mx) * (k[0][1] - k[0][0]) + (y - my) * (k[1][1] - k[1][0]);
    double const nenner = (x - mx) * (2.0 * mx - k[0][0] - k[0][1]) +
        (y - my) * (2.0 * my - k[1][0] - k[1][1]) + 2.0 * b * L * std::fabs(k[1][4]);
    return nenner < kNull ? 1e33 : zaehler / nenner;
}

// The half central angle swept from the arc's middle parameter 0 to t, and its
// inverse: tan(w/2) = b t on an arc of bulge b, t / (1 - |t|) on a full circle.
double Bogenwinkel(Kurvenstueck const& k, double t)
{
    if (k[0][3] >= 0.0)
        return 2.0 * std::atan(k[0][3] * t);
    double const a = std::fabs(t);
    return a >= 1.0 ? std::copysign(std::acos(-1.0), t) : 2.0 * std::atan(t / (1.0 - a));
}

double BogenparameterZuWinkel(Kurvenstueck const& k, double w)
{
    if (k[0][3] >= 0.0)
        return k[0][3] > 0.0 ? std::clamp(std::tan(w / 2.0) / k[0][3], -1.0, 1.0) : 0.0;
    double const s = std::tan(std::fabs(w) / 2.0);
    double const a = std::isfinite(s) && s >= 0.0 ? s / (1.0 + s) : 1.0;
    return std::copysign(std::min(a, 1.0), w);
}

// Whether X lies on the segment (within 8e-4), and where.
bool LiegtAuf(Stueck const& s, double x, double y, double& t)
{
    int anzahl = 0;
    double fuesse[5];
    GibLotfusspunkte(s.typ, *s.k, x, y, anzahl, fuesse);
    for (int i = 0; i < anzahl; ++i) {
        double px, py;
        s.Punkt(fuesse[i], px, py);
        if (std::hypot(px - x, py - y) <= kAufSegment) {
            t = fuesse[i];
            return true;
        }
    }
    return false;
}

// A straight line through (mx, my) with unit direction (ux, uy); a point's
// distance across it (left positive) and its position along it.
struct Achse {
    double mx, my, ux, uy;

    double Quer(double x, double y) const { return Kreuz(ux, uy, x - mx, y - my); }
    double QuerVektor(double x, double y) const { return Kreuz(ux, uy, x, y); }
    double Laengs(double x, double y) const { return (x - mx) * ux + (y - my) * uy; }
};

// One place where a curve meets an axis: the curve's parameter and the
// position along the axis.
struct Treffer {
    double t, lage;
};

// The places where an arc or a spline meets the axis; bekannt holds the
// parameters already known to lie on it (shared end points), which are kept.
std::vector<Treffer> TreffeAchse(Stueck const& s, Achse const& achse, std::vector<double> const& bekannt)
{
    Kurvenstueck const& k = *s.k;
    std::vector<double> wurzeln;
    if (s.Vollkreis()) {
        double const L = k[0][4], R = L / 2.0;
        double const cx = (k[0][0] + k[0][2]) / 2.0, cy = (k[1][0] + k[1][2]) / 2.0;
        double const q = achse.Quer(cx, cy);
        if (R <= 0.0 || std::fabs(q) > R)
            return {};
        double const w = std::sqrt(std::max(0.0, R * R - q * q));
        // The foot of the centre on the axis, and the two points either side.
        double const fx = cx + q * achse.uy, fy = cy - q * achse.ux;
        for (double seite : {-1.0, 1.0}) {
            double const x = fx + seite * w * achse.ux, y = fy + seite * w * achse.uy;
            double const t = ParameterAufBogen(k, x, y);
            // With a shared end point only its opposite is new.
            bool schonDa = false;
            for (double b : bekannt) {
                double bx, by;
                s.Punkt(b, bx, by);
                schonDa = schonDa || std::hypot(bx - x, by - y) <= kLaengentoleranz;
            }
            if (!schonDa)
                wurzeln.push_back(t);
        }
        for (double b : bekannt)
            wurzeln.push_back(b);
    } else if (s.form == lt_kreisbogen) {
        double const b2 = k[1][3];
        double const c0 = achse.Quer(k[0][0], k[1][0]), c1 = achse.Quer(k[0][1], k[1][1]);
        double const M = achse.Quer(k[0][2], k[1][2]), S = c0 + c1;
        double w[2] = {0.0, 0.0};
        int anzahl = 0;
        if (bekannt.size() >= 2) {
            wurzeln = bekannt;
        } else {
            if (!bekannt.empty()) {
                w[0] = bekannt[0];
                anzahl = 1;
            }
            LoeseQuadratisch(b2 * -S + (2.0 * M - S), (1.0 + b2) * (c0 - c1), -2.0 * M, anzahl, w);
            for (int i = 0; i < anzahl; ++i) {
                if (std::fabs(w[i]) <= 1.0)
                    wurzeln.push_back(w[i]);
                else if (std::fabs(w[i]) - 1.0 < kEndnaehe)
                    wurzeln.push_back(std::copysign(1.0, w[i]));
            }
            if (wurzeln.empty()) {
                if (std::fabs(c0) <= 2.0 * kLaengentoleranz)
                    wurzeln.push_back(-1.0);
                if (std::fabs(c1) <= 2.0 * kLaengentoleranz)
                    wurzeln.push_back(1.0);
            }
        }
    } else {
        // A t^3 + B t^2 + C t + D across the axis.
        double const A = achse.QuerVektor(k[0][3], k[1][3]), B = achse.QuerVektor(k[0][2], k[1][2]);
        double const c0 = achse.Quer(k[0][0], k[1][0]), c1 = achse.Quer(k[0][1], k[1][1]);
        double w[3] = {0.0, 0.0, 0.0};
        int anzahl = 0;
        for (double b : bekannt)
            if (anzahl < 2)
                w[anzahl++] = b;
        LoeseKubisch(A, B, (c1 - c0) / 2.0 - A, (c0 + c1) / 2.0 - B, anzahl, w);
        for (int i = 0; i < anzahl; ++i) {
            if (std::fabs(w[i]) <= 1.0)
                wurzeln.push_back(w[i]);
            else if (std::fabs(w[i]) - 1.0 < kEndnaehe)
                wurzeln.push_back(std::copysign(1.0, w[i]));
        }
    }
    std::vector<Treffer> treffer;
    for (double t : wurzeln) {
        double x, y;
        s.Punkt(t, x, y);
        treffer.push_back({t, achse.Laengs(x, y)});
    }
    return treffer;
}

class Schnitt {
public:
    Schnitt(Stueck const& a, Stueck const& b, int hoechstens) : m_a(a), m_b(b), m_nHoechstens(hoechstens) {}

    std::vector<Paar> paare;
    bool ueberlappung = false;

    // The largest number of crossings the pair of kinds can have.
    int Hoechstens() const { return m_nHoechstens; }

    // Inserts in order of t1 unless a pair within the length tolerance exists.
    void FuegeEin(double t1, double t2)
    {
        t1 = std::clamp(t1, -1.0, 1.0);
        t2 = std::clamp(t2, -1.0, 1.0);
        if (Doppelt(t1, t2))
            return;
        auto stelle = std::find_if(paare.begin(), paare.end(), [&](Paar const& p) { return p.t1 > t1; });
        paare.insert(stelle, Paar{t1, t2});
    }

    // Whether a pair within the length tolerance on both segments is present.
    bool Doppelt(double t1, double t2) const
    {
        for (Paar const& p : paare)
            if (Nahe(p, t1, t2))
                return true;
        return false;
    }

    bool Nahe(Paar const& p, double t1, double t2) const
    {
        return std::fabs(p.t1 - t1) * m_a.L() <= kLaengentoleranz &&
            std::fabs(p.t2 - t2) * m_b.L() <= kLaengentoleranz;
    }

    void GeradeGerade(int gemeinsam);
    void Kollinear();
    void GeradeKurve();
    void BogenBogen(double R1, double c1x, double c1y, double R2, double c2x, double c2y);
    void BogenUeberlappung();
    bool SplineDeckung(int gemeinsam);
    void Allgemein();

private:
    // The parameters of the shared end points already found, on one segment.
    std::vector<double> Bekannt(bool erstes) const
    {
        std::vector<double> t;
        for (Paar const& p : paare)
            t.push_back(erstes ? p.t1 : p.t2);
        return t;
    }

    Stueck m_a, m_b;
    int m_nHoechstens;
};

void Schnitt::GeradeGerade(int gemeinsam)
{
    Kurvenstueck const& p = *m_a.k;
    Kurvenstueck const& q = *m_b.k;
    double const d1x = p[0][1] - p[0][0], d1y = p[1][1] - p[1][0];
    double const d2x = q[0][1] - q[0][0], d2y = q[1][1] - q[1][0];
    double const Dx = (q[0][0] + q[0][1]) - (p[0][0] + p[0][1]);
    double const Dy = (q[1][0] + q[1][1]) - (p[1][0] + p[1][1]);
    double const kreuz = Kreuz(d1x, d1y, d2x, d2y);
    double const summe = std::fabs(d1x) + std::fabs(d1y) + std::fabs(d2x) + std::fabs(d2y);
    bool const schief = std::fabs(kreuz) > kParallel * summe;
    if (gemeinsam >= 2) {
        ueberlappung = true;
        return;
    }
    if (gemeinsam == 1) {
        if (!schief)
            Kollinear();
        return;
    }
    if (schief) {
        double const t1 = Kreuz(Dx, Dy, d2x, d2y) / kreuz;
        double const t2 = Kreuz(Dx, Dy, d1x, d1y) / kreuz;
        if (t1 >= -1.0 && t1 <= 1.0 && t2 >= -1.0 && t2 <= 1.0)
            paare.push_back({t1, t2});
        return;
    }
    double const weite = std::max(std::fabs(d1x) + std::fabs(d1y), std::fabs(d2x) + std::fabs(d2y));
    if (kParallel * (std::fabs(Dx) + std::fabs(Dy) + 2.0 * weite) >=
        std::max(std::fabs(Kreuz(Dx, Dy, d2x, d2y)), std::fabs(Kreuz(Dx, Dy, d1x, d1y))))
        Kollinear();
}

void Schnitt::Kollinear()
{
    Kurvenstueck const& p = *m_a.k;
    Kurvenstueck const& q = *m_b.k;
    std::vector<Paar> eintraege = {
        {ParameterAufGerade(p, q[0][0], q[1][0]), -1.0},
        {ParameterAufGerade(p, q[0][1], q[1][1]), 1.0},
        {-1.0, ParameterAufGerade(q, p[0][0], p[1][0])},
        {1.0, ParameterAufGerade(q, p[0][1], p[1][1])},
    };
    std::stable_sort(eintraege.begin(), eintraege.end(), [](Paar const& a, Paar const& b) { return a.t1 < b.t1; });
    paare.clear();
    for (Paar const& e : eintraege) {
        if (e.t1 < -1.0 || e.t1 > 1.0 || e.t2 < -1.0 || e.t2 > 1.0)
            continue;
        if (!paare.empty() && std::fabs(e.t1 - paare.back().t1) <= kRelativ)
            continue;
        paare.push_back(e);
    }
    if (paare.size() > 1)
        ueberlappung = true;
}

// One segment straight, the other an arc or a spline: the curve's roots across
// the straight segment's line, kept where they lie on the straight segment.
void Schnitt::GeradeKurve()
{
    bool const geradeZuerst = m_a.form == lt_gerade;
    Stueck const& gerade = geradeZuerst ? m_a : m_b;
    Stueck const& kurve = geradeZuerst ? m_b : m_a;
    Kurvenstueck const& g = *gerade.k;
    double const dx = g[0][1] - g[0][0], dy = g[1][1] - g[1][0];
    double const halbe = std::hypot(dx, dy) / 2.0;
    if (!(halbe > 0.0))
        return;
    Achse const achse{(g[0][0] + g[0][1]) / 2.0, (g[1][0] + g[1][1]) / 2.0, dx / (2.0 * halbe), dy / (2.0 * halbe)};
    for (Treffer const& t : TreffeAchse(kurve, achse, Bekannt(!geradeZuerst))) {
        double tg = t.lage / halbe;
        if (std::fabs(tg) > 1.0 + kEndnaehe)
            continue;
        tg = std::clamp(tg, -1.0, 1.0);
        if (geradeZuerst)
            FuegeEin(tg, t.t);
        else
            FuegeEin(t.t, tg);
    }
}

// Two arcs on different circles: both crossings lie on the radical line; a
// point of one arc pairs with the point of the other on the same side of the
// line of centres (a point on that line, a tangent contact, pairs with either).
void Schnitt::BogenBogen(double R1, double c1x, double c1y, double R2, double c2x, double c2y)
{
    double const ex = c2x - c1x, ey = c2y - c1y;
    double const d2 = ex * ex + ey * ey;
    double const d = std::sqrt(d2);
    if (!(d > 0.0))
        return;
    double const f = (R2 - R1) * (R1 + R2) / d2;
    Achse const radikal{(c1x + c2x + (c1x - c2x) * f) / 2.0, (c1y + c2y + (c1y - c2y) * f) / 2.0, -ey / d, ex / d};
    std::vector<Treffer> const a = TreffeAchse(m_a, radikal, Bekannt(true));
    std::vector<Treffer> const b = TreffeAchse(m_b, radikal, Bekannt(false));
    auto seite = [](double lage) { return std::fabs(lage) <= kLaengentoleranz ? 0 : (lage < 0.0 ? -1 : 1); };
    for (Treffer const& p : a)
        for (Treffer const& q : b) {
            int const sp = seite(p.lage), sq = seite(q.lage);
            if (sp == sq || sp == 0 || sq == 0)
                FuegeEin(p.t, q.t);
        }
}

// Arcs on one circle: the stretches both arcs run along.
void Schnitt::BogenUeberlappung()
{
    Kurvenstueck const& p = *m_a.k;
    Kurvenstueck const& q = *m_b.k;
    bool const gegenlaeufig = (p[1][4] < 0.0) != (q[1][4] < 0.0);
    double const s = gegenlaeufig ? -1.0 : 1.0;
    std::vector<Paar> e = {
        {ParameterAufBogen(p, q[0][0], q[1][0]), -1.0 * s},
        {ParameterAufBogen(p, q[0][1], q[1][1]), 1.0 * s},
        {-1.0, s * ParameterAufBogen(q, p[0][0], p[1][0])},
        {1.0, s * ParameterAufBogen(q, p[0][1], p[1][1])},
    };
    std::stable_sort(e.begin(), e.end(), [](Paar const& a, Paar const& b) { return a.t1 < b.t1; });
    auto drin = [](Paar const& x) { return x.t1 >= -1.0 && x.t1 <= 1.0 && x.t2 >= -1.0 && x.t2 <= 1.0; };
    bool taugt[3];
    int laengstes = -1;
    for (int i = 0; i < 3; ++i) {
        taugt[i] = drin(e[i]) && drin(e[i + 1]) && e[i + 1].t2 >= e[i].t2 && e[i + 1].t1 > e[i].t1;
        if (taugt[i] && (laengstes < 0 || e[i + 1].t1 - e[i].t1 > e[laengstes + 1].t1 - e[laengstes].t1))
            laengstes = i;
    }
    paare.clear();
    auto nimm = [&](int i) {
        paare.push_back({e[i].t1, s * e[i].t2});
        paare.push_back({e[i + 1].t1, s * e[i + 1].t2});
    };
    if (laengstes == 1) {
        nimm(1);
    } else {
        if (taugt[0])
            nimm(0);
        if (taugt[2])
            nimm(2);
    }
    ueberlappung = !paare.empty();
}

// Two splines sharing a stretch: sample points of the first on the second.
bool Schnitt::SplineDeckung(int gemeinsam)
{
    Kurvenstueck const& p = *m_a.k;
    Kurvenstueck const& q = *m_b.k;
    std::vector<Paar> e;
    if (gemeinsam >= 2) {
        e = paare;
    } else {
        double t;
        if (LiegtAuf(m_a, q[0][0], q[1][0], t))
            e.push_back({t, -1.0});
        if (LiegtAuf(m_a, q[0][1], q[1][1], t))
            e.push_back({t, 1.0});
        if (LiegtAuf(m_b, p[0][0], p[1][0], t))
            e.push_back({-1.0, t});
        if (LiegtAuf(m_b, p[0][1], p[1][1], t))
            e.push_back({1.0, t});
    }
    std::stable_sort(e.begin(), e.end(), [](Paar const& a, Paar const& b) { return a.t1 < b.t1; });
    static constexpr double kAnteile[9] = {0.5, 0.7, 0.3, 0.8, 0.2, 0.6, 0.4, 0.9, 0.1};
    for (std::size_t i = 0; i + 1 < e.size(); ++i) {
        double const a = e[i].t1, b = e[i + 1].t1;
        if ((b - a) * m_a.L() / 2.0 <= kLaengentoleranz)
            continue;
        bool deckt = true;
        for (double anteil : kAnteile) {
            double x, y, t;
            m_a.Punkt(a + anteil * (b - a), x, y);
            if (!LiegtAuf(m_b, x, y, t)) {
                deckt = false;
                break;
            }
        }
        if (deckt) {
            paare = {e[i], e[i + 1]};
            ueberlappung = true;
            return true;
        }
    }
    return false;
}

// ------------------------------------------------------------ general method

// A piece of one segment on which both coordinates are monotone, so that the
// box of its end points holds it.
struct Teil {
    double c, h;           // parameter centre and half width
    double x0, y0, x1, y1; // end points
    double abweichung;     // bound of the distance from the chord
};

class Zerlegung {
public:
    explicit Zerlegung(Stueck const& s) : m_s(s) {}

    Teil Mache(double von, double bis) const;
    // The monotone pieces of the whole segment.
    std::vector<Teil> Monotone() const;
    // The piece's parameter at a relative position u (-1 to 1) along its chord.
    double ParameterAufSehne(Teil const& t, double u) const;

private:
    Stueck const& m_s;
};

Teil Zerlegung::Mache(double von, double bis) const
{
    Teil t{(von + bis) / 2.0, (bis - von) / 2.0, 0, 0, 0, 0, 0};
    m_s.Punkt(von, t.x0, t.y0);
    m_s.Punkt(bis, t.x1, t.y1);
    Kurvenstueck const& k = *m_s.k;
    if (m_s.form == lt_spline) {
        // |p''| / 2 * h^2 bounds the distance from the chord; p'' = 6 A t + 2 B is
        // largest at the end farther from its smallest value.
        double const Ax = k[0][3], Ay = k[1][3], Bx = k[0][2], By = k[1][2];
        double const AA = Ax * Ax + Ay * Ay;
        double const tStern = AA > 0.0 ? -(Ax * Bx + Ay * By) / (3.0 * AA) : 0.0;
        double const s = t.c >= tStern ? 3.0 * (t.c + t.h) : 3.0 * (t.c - t.h);
        t.abweichung = std::hypot(Ax * s + Bx, Ay * s + By) * t.h * t.h;
    } else if (m_s.form == lt_kreisbogen) {
        double const R = std::fabs(k[1][4]);
        double const r = ((t.x1 - t.x0) * (t.x1 - t.x0) + (t.y1 - t.y0) * (t.y1 - t.y0)) / 4.0;
        t.abweichung = r / (std::sqrt(std::max(0.0, R * R - r)) + R);
    }
    return t;
}

std::vector<Teil> Zerlegung::Monotone() const
{
    Kurvenstueck const& k = *m_s.k;
    std::vector<double> schnitte;
    if (m_s.form == lt_spline) {
        // Where a coordinate's derivative 3 A t^2 + 2 B t + C vanishes.
        for (int r = 0; r < 2; ++r) {
            double const A = k[r][3], B = k[r][2], C = (k[r][1] - k[r][0]) / 2.0 - A;
            double const viertel = B * B - 3.0 * A * C;
            if (A != 0.0 && viertel >= 0.0) {
                double const q = -(B + std::copysign(std::sqrt(viertel), B));
                if (q != 0.0) {
                    schnitte.push_back(q / (3.0 * A));
                    schnitte.push_back(C / q);
                } else {
                    schnitte.push_back(0.0);
                }
            } else if (A == 0.0 && B != 0.0) {
                schnitte.push_back(-C / (2.0 * B));
            }
        }
    } else if (m_s.form == lt_kreisbogen) {
        // Where the tangent is parallel to an axis: the circle's extreme points.
        int vorzeichen = 0;
        double R = 0.0, cx = 0.0, cy = 0.0;
        GibKruemmungskreis(m_s.typ, *m_s.k, 0.0, vorzeichen, R, cx, cy);
        double const punkte[4][2] = {{cx + R, cy}, {cx - R, cy}, {cx, cy + R}, {cx, cy - R}};
        for (auto const& p : punkte)
            schnitte.push_back(ParameterAufBogen(k, p[0], p[1]));
    }
    std::vector<double> grenzen = {-1.0};
    std::sort(schnitte.begin(), schnitte.end());
    for (double t : schnitte)
        if (t > -1.0 + kRelativ && t < 1.0 - kRelativ && t - grenzen.back() > kRelativ)
            grenzen.push_back(t);
    grenzen.push_back(1.0);
    std::vector<Teil> teile;
    for (std::size_t i = 0; i + 1 < grenzen.size(); ++i)
        teile.push_back(Mache(grenzen[i], grenzen[i + 1]));
    return teile;
}

double Zerlegung::ParameterAufSehne(Teil const& t, double u) const
{
    if (m_s.form != lt_kreisbogen)
        return t.c + u * t.h;
    // On an arc a point's projection onto the chord goes with the sine of its
    // angle from the piece's middle.
    Kurvenstueck const& k = *m_s.k;
    double const wa = Bogenwinkel(k, t.c - t.h), wb = Bogenwinkel(k, t.c + t.h);
    double const mitte = (wa + wb) / 2.0, halb = (wb - wa) / 2.0;
    return BogenparameterZuWinkel(k, mitte + std::asin(std::clamp(u * std::sin(halb), -1.0, 1.0)));
}

bool Flach(Teil const& t)
{
    double const sehne = std::fabs(t.x1 - t.x0) + std::fabs(t.y1 - t.y0);
    return t.abweichung < kRelativ || t.abweichung <= sehne / 5.0;
}

// The distance of a point from a chord.
double AbstandVonSehne(Teil const& t, double x, double y)
{
    double const dx = t.x1 - t.x0, dy = t.y1 - t.y0;
    double const ll = dx * dx + dy * dy;
    double const u = ll > 0.0 ? std::clamp(((x - t.x0) * dx + (y - t.y0) * dy) / ll, 0.0, 1.0) : 0.0;
    return std::hypot(x - t.x0 - u * dx, y - t.y0 - u * dy);
}

class Allgemeinverfahren {
public:
    Allgemeinverfahren(Schnitt& schnitt, Stueck const& a, Stueck const& b, double schlupf)
        : m_schnitt(schnitt), m_a(a), m_b(b), m_schlupf(schlupf)
    {
    }

    void Fuehre();

private:
    struct Auftrag {
        Teil p, q;
        bool fein;
    };

    bool Ueberlappen(Teil const& p, Teil const& q) const
    {
        return std::min(p.x0, p.x1) <= std::max(q.x0, q.x1) + m_schlupf &&
            std::min(q.x0, q.x1) <= std::max(p.x0, p.x1) + m_schlupf &&
            std::min(p.y0, p.y1) <= std::max(q.y0, q.y1) + m_schlupf &&
            std::min(q.y0, q.y1) <= std::max(p.y0, p.y1) + m_schlupf;
    }
    void Stelle(Teil const& p, Teil const& q, bool fein)
    {
        if (Ueberlappen(p, q))
            m_schlange.push_back({p, q, fein});
    }
    void Teile(Teil const& p, Teil const& q);
    void Bearbeite(Auftrag const& auftrag);
    void Kreuzung(Teil const& p, Teil const& q, double u1, double u2, double kreuz);
    void Parallel(Teil const& p, Teil const& q, bool fein);
    void Ergebnis(double t1, double t2);

    Schnitt& m_schnitt;
    Zerlegung m_a, m_b;
    double m_schlupf;
    std::deque<Auftrag> m_schlange;
    bool m_bStartpaar = false;
    Paar m_start{-1.0, -1.0};
};

void Allgemeinverfahren::Teile(Teil const& p, Teil const& q)
{
    double const verhaeltnis = q.h > 0.0 ? p.h / q.h : 2.0 * kTeilverhaeltnis;
    bool const teileP = verhaeltnis >= 1.0 / kTeilverhaeltnis;
    bool const teileQ = verhaeltnis <= kTeilverhaeltnis;
    std::vector<Teil> ps{p}, qs{q};
    if (teileP)
        ps = {m_a.Mache(p.c - p.h, p.c), m_a.Mache(p.c, p.c + p.h)};
    if (teileQ)
        qs = {m_b.Mache(q.c - q.h, q.c), m_b.Mache(q.c, q.c + q.h)};
    for (Teil const& x : ps)
        for (Teil const& y : qs)
            Stelle(x, y, false);
}

void Allgemeinverfahren::Ergebnis(double t1, double t2)
{
    // A shared start waits until the end, where it is stored last.
    if (m_bStartpaar && m_schnitt.Nahe(m_start, t1, t2))
        return;
    m_schnitt.FuegeEin(t1, t2);
}

void Allgemeinverfahren::Fuehre()
{
    // A shared start is set aside and stored as the last result.
    auto start = std::find_if(m_schnitt.paare.begin(), m_schnitt.paare.end(),
                              [](Paar const& p) { return p.t1 == -1.0; });
    if (start != m_schnitt.paare.end()) {
        m_start = *start;
        m_bStartpaar = true;
        m_schnitt.paare.erase(start);
    }
    auto voll = [&] {
        return static_cast<int>(m_schnitt.paare.size()) + (m_bStartpaar ? 1 : 0) >= m_schnitt.Hoechstens();
    };
    std::vector<Teil> const as = m_a.Monotone(), bs = m_b.Monotone();
    for (Teil const& p : as)
        for (Teil const& q : bs)
            Stelle(p, q, false);
    for (int schritte = 0; !m_schlange.empty() && !voll() && schritte < kHoechstschritte; ++schritte) {
        Auftrag const auftrag = m_schlange.front();
        m_schlange.pop_front();
        Bearbeite(auftrag);
    }
    if (m_bStartpaar)
        m_schnitt.paare.push_back(m_start);
}

void Allgemeinverfahren::Bearbeite(Auftrag const& auftrag)
{
    Teil const& p = auftrag.p;
    Teil const& q = auftrag.q;
    if (p.h <= kRelativ && q.h <= kRelativ) {
        Ergebnis(p.c, q.c);
        return;
    }
    if (!Flach(p) || !Flach(q)) {
        Teile(p, q);
        return;
    }
    double const d1x = p.x1 - p.x0, d1y = p.y1 - p.y0, d2x = q.x1 - q.x0, d2y = q.y1 - q.y0;
    double const kreuz = Kreuz(d1x, d1y, d2x, d2y);
    double const toleranz = auftrag.fein ? kNull : kLaengentoleranz;
    if (std::fabs(kreuz) <= toleranz * std::hypot(d1x, d1y) * std::hypot(d2x, d2y)) {
        Parallel(p, q, auftrag.fein);
        return;
    }
    double const rx = q.x0 - p.x0, ry = q.y0 - p.y0;
    double const u1 = 2.0 * Kreuz(rx, ry, d2x, d2y) / kreuz - 1.0;
    double const u2 = 2.0 * Kreuz(rx, ry, d1x, d1y) / kreuz - 1.0;
    if (u1 >= -1.0 && u1 <= 1.0 && u2 >= -1.0 && u2 <= 1.0) {
        Kreuzung(p, q, u1, u2, kreuz);
        return;
    }
    if (auftrag.fein) {
        Teile(p, q);
        return;
    }
    // The chords miss each other: the curves may still meet when an end of one
    // chord lies within the two deviations of the other.
    double const zusammen = p.abweichung + q.abweichung;
    if (AbstandVonSehne(q, p.x0, p.y0) <= zusammen || AbstandVonSehne(q, p.x1, p.y1) <= zusammen ||
        AbstandVonSehne(p, q.x0, q.y0) <= zusammen || AbstandVonSehne(p, q.x1, q.y1) <= zusammen)
        Teile(p, q);
}

// The chords cross at u1, u2 (relative positions along them): the curves meet,
// if at all, within a margin around the crossing that the deviations bound.
void Allgemeinverfahren::Kreuzung(Teil const& p, Teil const& q, double u1, double u2, double kreuz)
{
    double const l1 = std::hypot(p.x1 - p.x0, p.y1 - p.y0), l2 = std::hypot(q.x1 - q.x0, q.y1 - q.y0);
    double v = 2.0 * (p.abweichung + q.abweichung) / std::fabs(kreuz);
    for (;;) {
        bool geklemmt = false;
        // The sub-interval [u - w, u + w] of the chord, clamped to it and then
        // recentred.
        auto enge = [&](Zerlegung const& z, Teil const& t, double u, double w) {
            double von = u - w, bis = u + w;
            if (w >= 1.0) {
                von = -1.0;
                bis = 1.0;
                geklemmt = true;
            } else if (von < -1.0) {
                von = -1.0;
                bis = -1.0 + 2.0 * w;
                geklemmt = true;
            } else if (bis > 1.0) {
                bis = 1.0;
                von = 1.0 - 2.0 * w;
                geklemmt = true;
            }
            return z.Mache(z.ParameterAufSehne(t, von), z.ParameterAufSehne(t, bis));
        };
        double const w1 = v * l2, w2 = v * l1;
        Teil const p2 = enge(m_a, p, u1, w1);
        Teil const q2 = enge(m_b, q, u2, w2);
        if (p2.h <= kRelativ || q2.h <= kRelativ) {
            Ergebnis(p2.c, q2.c);
            return;
        }
        if (w1 + w2 > 1.5) {
            Teile(p, q);
            return;
        }
        if (Ueberlappen(p2, q2)) {
            m_schlange.push_back({p2, q2, !geklemmt});
            return;
        }
        if (w1 < 1.0 && w2 < 1.0) {
            v *= 4.0;
            continue;
        }
        Ergebnis(p2.c, q2.c);
        return;
    }
}

// Chords parallel within the tolerance: flat pieces on one line meet along the
// stretch both cover.
void Allgemeinverfahren::Parallel(Teil const& p, Teil const& q, bool fein)
{
    double const grenze = fein ? kRelativ : kLaengentoleranz;
    if (p.abweichung > grenze || q.abweichung > grenze) {
        Teile(p, q);
        return;
    }
    double const dx = p.x1 - p.x0, dy = p.y1 - p.y0;
    double const l = std::hypot(dx, dy);
    if (!(l > 0.0)) {
        Teile(p, q);
        return;
    }
    double const ux = dx / l, uy = dy / l;
    // Apart across the line: they do not meet.
    if (std::fabs(Kreuz(ux, uy, q.x0 - p.x0, q.y0 - p.y0)) > p.abweichung + q.abweichung + grenze)
        return;
    double const a = (q.x0 - p.x0) * ux + (q.y0 - p.y0) * uy, b = (q.x1 - p.x0) * ux + (q.y1 - p.y0) * uy;
    double const von = std::max(0.0, std::min(a, b)), bis = std::min(l, std::max(a, b));
    if (von > bis)
        return;
    if (fein) {
        // The ends of the shared stretch, on both pieces by their chords.
        for (double s : {von, bis}) {
            double const u1 = 2.0 * s / l - 1.0;
            double const u2 = b != a ? 2.0 * (s - a) / (b - a) - 1.0 : 0.0;
            Ergebnis(m_a.ParameterAufSehne(p, u1), m_b.ParameterAufSehne(q, std::clamp(u2, -1.0, 1.0)));
        }
        return;
    }
    if (p.h <= kRelativ && q.h <= kRelativ)
        Ergebnis(p.c, q.c);
    else
        Teile(p, q);
}

void Schnitt::Allgemein()
{
    // Both records move so that the first segment starts at the origin: the
    // small pieces are then measured without the cancellation of large coordinates.
    Kurvenstueck ka, kb;
    std::copy(&(*m_a.k)[0][0], &(*m_a.k)[0][0] + 10, &ka[0][0]);
    std::copy(&(*m_b.k)[0][0], &(*m_b.k)[0][0] + 10, &kb[0][0]);
    double const ox = ka[0][0], oy = ka[1][0];
    auto verschiebe = [&](Kurvenstueck& k, eLinientyp form) {
        int const spalten = form == lt_kreisbogen ? 3 : 2;
        for (int s = 0; s < spalten; ++s) {
            k[0][s] -= ox;
            k[1][s] -= oy;
        }
    };
    verschiebe(ka, m_a.form);
    verschiebe(kb, m_b.form);
    Stueck const a{m_a.typ, m_a.form, &ka}, b{m_b.typ, m_b.form, &kb};
    double groesse = 0.0;
    for (Kurvenstueck const* k : {&ka, &kb})
        for (int s = 0; s < 2; ++s)
            groesse = std::max({groesse, std::fabs((*k)[0][s]), std::fabs((*k)[1][s])});
    Allgemeinverfahren(*this, a, b, 1e-12 * (1.0 + groesse)).Fuehre();
}

int Hoechstzahl(eLinientyp a, eLinientyp b)
{
    auto rang = [](eLinientyp t) { return t == lt_gerade ? 0 : t == lt_kreisbogen ? 1 : 2; };
    static constexpr int kTabelle[3][3] = {{1, 2, 3}, {2, 2, 6}, {3, 6, 9}};
    return kTabelle[rang(a)][rang(b)];
}

} // namespace

void GibSchnittparameter(eLinientyp typ1, Kurvenstueck& k1, eLinientyp typ2, Kurvenstueck& k2, int& anzahl,
                         double t1[], double t2[], bool& ueberlappung)
{
    PruefeLinientyp(typ1, false);
    PruefeLinientyp(typ2, false);
    anzahl = 0;
    ueberlappung = false;

    std::vector<Paar> enden;
    if (Gleich(k1, 1, k2, 1))
        enden.push_back({1.0, 1.0});
    else if (Gleich(k1, 1, k2, 0))
        enden.push_back({1.0, -1.0});
    if (Gleich(k1, 0, k2, 0))
        enden.push_back({-1.0, -1.0});
    else if (Gleich(k1, 0, k2, 1))
        enden.push_back({-1.0, 1.0});

    Normiere(typ1, k1);
    Normiere(typ2, k2);
    Stueck const a{typ1, IstGeradeForm(typ1, k1) ? lt_gerade : typ1, &k1};
    Stueck const b{typ2, IstGeradeForm(typ2, k2) ? lt_gerade : typ2, &k2};
    Schnitt schnitt(a, b, Hoechstzahl(a.form, b.form));
    for (Paar const& p : enden)
        schnitt.FuegeEin(p.t1, p.t2);
    int const gemeinsam = static_cast<int>(enden.size());

    if (a.form == lt_gerade && b.form == lt_gerade) {
        schnitt.GeradeGerade(gemeinsam);
    } else if (a.form == lt_gerade || b.form == lt_gerade) {
        schnitt.GeradeKurve();
    } else if (a.form == lt_kreisbogen && b.form == lt_kreisbogen) {
        int s1 = 0, s2 = 0;
        double R1 = 0, R2 = 0, c1x = 0, c1y = 0, c2x = 0, c2y = 0;
        GibKruemmungskreis(typ1, k1, 0.0, s1, R1, c1x, c1y);
        GibKruemmungskreis(typ2, k2, 0.0, s2, R2, c2x, c2y);
        double const d = std::hypot(c2x - c1x, c2y - c1y);
        // Circles that touch within the length tolerance still meet.
        if (std::fabs(R2 - R1) + d <= kLaengentoleranz)
            schnitt.BogenUeberlappung();
        else if (!(std::fabs(R2 - R1) > d + kLaengentoleranz || d > R1 + R2 + kLaengentoleranz))
            schnitt.BogenBogen(R1, c1x, c1y, R2, c2x, c2y);
    } else if (a.form == lt_spline && b.form == lt_spline) {
        if (!schnitt.SplineDeckung(gemeinsam))
            schnitt.Allgemein();
    } else {
        schnitt.Allgemein();
    }

    for (Paar const& p : schnitt.paare) {
        if (anzahl >= 9)
            break;
        t1[anzahl] = p.t1;
        t2[anzahl] = p.t2;
        ++anzahl;
    }
    ueberlappung = schnitt.ueberlappung;
}

} // namespace Verdil
