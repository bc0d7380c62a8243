// Intersection of two curve segments: shared end points, straight/straight with
// collinear overlap, shared stretches of arcs on one circle and of coinciding
// splines, and for every other pair a subdivision into flat pieces whose chord
// crossings are refined by Newton's method on the two curves.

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
    // Derivative by t; central differences for arcs, exact for the polynomials.
    void Ableitung(double t, double& dx, double& dy) const
    {
        Kurvenstueck const& q = *k;
        if (form == lt_gerade) {
            dx = (q[0][1] - q[0][0]) / 2.0;
            dy = (q[1][1] - q[1][0]) / 2.0;
            return;
        }
        if (form == lt_spline) {
            double d[2];
            for (int r = 0; r < 2; ++r) {
                double const A = q[r][3], B = q[r][2];
                double const C = (q[r][1] - q[r][0]) / 2.0 - A;
                d[r] = (3.0 * A * t + 2.0 * B) * t + C;
            }
            dx = d[0];
            dy = d[1];
            return;
        }
        double const s = 1e-7;
        double const a = std::max(-1.0, t - s), b = std::min(1.0, t + s);
        double xa, ya, xb, yb;
        Punkt(a, xa, ya);
        Punkt(b, xb, yb);
        dx = (xb - xa) / (b - a);
        dy = (yb - ya) / (b - a);
    }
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

class Schnitt {
public:
    Schnitt(Stueck const& a, Stueck const& b, int hoechstens) : m_a(a), m_b(b), m_nHoechstens(hoechstens) {}

    std::vector<Paar> paare;
    bool ueberlappung = false;

    bool Voll() const { return static_cast<int>(paare.size()) >= m_nHoechstens; }

    // Inserts in order of t1 unless a pair within the length tolerance exists.
    void FuegeEin(double t1, double t2)
    {
        t1 = std::clamp(t1, -1.0, 1.0);
        t2 = std::clamp(t2, -1.0, 1.0);
        for (Paar const& p : paare)
            if (std::fabs(p.t1 - t1) * m_a.L() / 2.0 <= kLaengentoleranz &&
                std::fabs(p.t2 - t2) * m_b.L() / 2.0 <= kLaengentoleranz)
                return;
        auto stelle = std::find_if(paare.begin(), paare.end(), [&](Paar const& p) { return p.t1 > t1; });
        paare.insert(stelle, Paar{t1, t2});
    }

    void GeradeGerade(int gemeinsam)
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

    void Kollinear()
    {
        Kurvenstueck const& p = *m_a.k;
        Kurvenstueck const& q = *m_b.k;
        std::vector<Paar> eintraege = {
            {ParameterAufGerade(p, q[0][0], q[1][0]), -1.0},
            {ParameterAufGerade(p, q[0][1], q[1][1]), 1.0},
            {-1.0, ParameterAufGerade(q, p[0][0], p[1][0])},
            {1.0, ParameterAufGerade(q, p[0][1], p[1][1])},
        };
        std::stable_sort(eintraege.begin(), eintraege.end(),
                         [](Paar const& a, Paar const& b) { return a.t1 < b.t1; });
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

    // Arcs on one circle: the stretches both arcs run along.
    void BogenUeberlappung()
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
    bool SplineDeckung(int gemeinsam)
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

    void Allgemein();

private:
    struct Teil {
        double c, h;           // parameter centre and half width
        double x0, y0, x1, y1; // end points
        double abweichung;     // bound of the distance from the chord
    };

    Teil MacheTeil(Stueck const& s, double c, double h) const;
    bool Newton(double& t1, double& t2) const;

    Stueck m_a, m_b;
    int m_nHoechstens;
};

Schnitt::Teil Schnitt::MacheTeil(Stueck const& s, double c, double h) const
{
    Teil t{c, h, 0, 0, 0, 0, 0};
    s.Punkt(c - h, t.x0, t.y0);
    s.Punkt(c + h, t.x1, t.y1);
    Kurvenstueck const& k = *s.k;
    if (s.form == lt_spline) {
        double m = 0.0;
        for (double u : {c - h, c + h}) {
            double const ax = 6.0 * k[0][3] * u + 2.0 * k[0][2], ay = 6.0 * k[1][3] * u + 2.0 * k[1][2];
            m = std::max(m, std::hypot(ax, ay));
        }
        t.abweichung = m * h * h / 2.0;
    } else if (s.form == lt_kreisbogen) {
        double const R = std::fabs(k[1][4]);
        double const r = ((t.x1 - t.x0) * (t.x1 - t.x0) + (t.y1 - t.y0) * (t.y1 - t.y0)) / 4.0;
        t.abweichung = r / (std::sqrt(std::max(0.0, R * R - r)) + R);
    }
    return t;
}

bool Schnitt::Newton(double& t1, double& t2) const
{
    double const massstab = std::max({m_a.L(), m_b.L(), 1.0});
    for (int i = 0; i < 30; ++i) {
        double x1, y1, x2, y2;
        m_a.Punkt(t1, x1, y1);
        m_b.Punkt(t2, x2, y2);
        double const fx = x1 - x2, fy = y1 - y2;
        if (std::hypot(fx, fy) <= 1e-12 * massstab)
            return true;
        double ax, ay, bx, by;
        m_a.Ableitung(t1, ax, ay);
        m_b.Ableitung(t2, bx, by);
        // [a, -b] (d1, d2) = -f
        double const det = Kreuz(ax, ay, -bx, -by);
        if (std::fabs(det) <= kNull)
            break;
        double const d1 = Kreuz(-fx, -fy, -bx, -by) / det;
        double const d2 = Kreuz(ax, ay, -fx, -fy) / det;
        t1 = std::clamp(t1 + d1, -1.0, 1.0);
        t2 = std::clamp(t2 + d2, -1.0, 1.0);
    }
    double x1, y1, x2, y2;
    m_a.Punkt(t1, x1, y1);
    m_b.Punkt(t2, x2, y2);
    return std::hypot(x1 - x2, y1 - y2) <= kLaengentoleranz;
}

void Schnitt::Allgemein()
{
    // Pieces small enough that an arc piece stays below a half circle.
    constexpr int kAnfangsteile = 16;
    std::deque<std::pair<Teil, Teil>> warteschlange;
    auto ueberlappen = [](Teil const& p, Teil const& q) {
        double const pa = p.abweichung, qa = q.abweichung;
        return std::min(p.x0, p.x1) - pa <= std::max(q.x0, q.x1) + qa &&
            std::min(q.x0, q.x1) - qa <= std::max(p.x0, p.x1) + pa &&
            std::min(p.y0, p.y1) - pa <= std::max(q.y0, q.y1) + qa &&
            std::min(q.y0, q.y1) - qa <= std::max(p.y0, p.y1) + pa;
    };
    std::vector<Teil> teileA, teileB;
    for (int i = 0; i < kAnfangsteile; ++i) {
        double const h = 1.0 / kAnfangsteile;
        double const c = -1.0 + (2 * i + 1) * h;
        teileA.push_back(MacheTeil(m_a, c, h));
        teileB.push_back(MacheTeil(m_b, c, h));
    }
    for (Teil const& p : teileA)
        for (Teil const& q : teileB)
            if (ueberlappen(p, q))
                warteschlange.emplace_back(p, q);

    int schritte = 0;
    while (!warteschlange.empty() && !Voll() && ++schritte < 200000) {
        auto [p, q] = warteschlange.front();
        warteschlange.pop_front();
        auto flach = [](Teil const& t) {
            double const sehne = std::fabs(t.x1 - t.x0) + std::fabs(t.y1 - t.y0);
            return t.abweichung < kRelativ || t.abweichung <= 1e-4 * sehne || t.h <= 1e-12;
        };
        if (flach(p) && flach(q)) {
            // Crossing of the chords as the start of Newton's method.
            double const d1x = p.x1 - p.x0, d1y = p.y1 - p.y0, d2x = q.x1 - q.x0, d2y = q.y1 - q.y0;
            double const kreuz = Kreuz(d1x, d1y, d2x, d2y);
            double u1 = 0.0, u2 = 0.0;
            if (std::fabs(kreuz) > kNull) {
                double const rx = q.x0 - p.x0, ry = q.y0 - p.y0;
                u1 = Kreuz(rx, ry, d2x, d2y) / kreuz * 2.0 - 1.0;
                u2 = Kreuz(rx, ry, d1x, d1y) / kreuz * 2.0 - 1.0;
            }
            double const rand = 0.5;
            if (std::fabs(u1) <= 1.0 + rand && std::fabs(u2) <= 1.0 + rand) {
                double t1 = p.c + std::clamp(u1, -1.0, 1.0) * p.h;
                double t2 = q.c + std::clamp(u2, -1.0, 1.0) * q.h;
                if (Newton(t1, t2))
                    FuegeEin(t1, t2);
                continue;
            }
            if (p.h <= 1e-12 && q.h <= 1e-12)
                continue;
        }
        // Halve the piece that is larger relative to the other.
        bool const teileP = p.abweichung + p.h * 1e-12 >= q.abweichung || q.h <= 1e-12;
        bool const teileQ = !teileP || (p.h <= 1e-12);
        std::vector<Teil> ps{p}, qs{q};
        if (teileP && p.h > 1e-12)
            ps = {MacheTeil(m_a, p.c - p.h / 2.0, p.h / 2.0), MacheTeil(m_a, p.c + p.h / 2.0, p.h / 2.0)};
        if (teileQ && q.h > 1e-12)
            qs = {MacheTeil(m_b, q.c - q.h / 2.0, q.h / 2.0), MacheTeil(m_b, q.c + q.h / 2.0, q.h / 2.0)};
        if (ps.size() == 1 && qs.size() == 1)
            continue;
        for (Teil const& a : ps)
            for (Teil const& b : qs)
                if (ueberlappen(a, b))
                    warteschlange.emplace_back(a, b);
    }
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
    } else if (a.form == lt_kreisbogen && b.form == lt_kreisbogen) {
        int s1 = 0, s2 = 0;
        double R1 = 0, R2 = 0, c1x = 0, c1y = 0, c2x = 0, c2y = 0;
        GibKruemmungskreis(typ1, k1, 0.0, s1, R1, c1x, c1y);
        GibKruemmungskreis(typ2, k2, 0.0, s2, R2, c2x, c2y);
        double const d = std::hypot(c2x - c1x, c2y - c1y);
        if (std::fabs(R2 - R1) + d <= kLaengentoleranz)
            schnitt.BogenUeberlappung();
        else if (!(std::fabs(R2 - R1) > d || d > R1 + R2))
            schnitt.Allgemein();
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
