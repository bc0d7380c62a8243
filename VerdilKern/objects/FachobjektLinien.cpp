// The line geometry of several related objects assembled into one line: chained
// in the order the objects come (LinienGeometrienAnordnen), or joined by their
// shared end points (LinienZusammenfassen).

#include "Fachobjekt.h"

#include "AnyEnumerator.h"
#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "GeoLinie.h"
#include "GeoPunkt.h"
#include "Objektart.h"
#include "Objekthalter.h"
#include "Umgebung.h"
#include "Version.h"
#include "objects/Koordinatennamen.h"
#include "objects/Objektmeldungen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace Verdil {

namespace {

using EigeneLinie = std::unique_ptr<GeoLinie, Vernichter>;

// The line an object contributes: its "GeoLinie" when that is one non-empty
// line geometry (arcs and splines included); null otherwise, also for a type
// without that property. The pointer belongs to the object and is valid only
// until its values change.
GeoLinie const* LiesLinie(Fachobjekt const* objekt, Text const& name)
{
    AnyWert const* wert = nullptr;
    try {
        wert = objekt->GibInhalt(name);
    } catch (EigenschaftFehlt const&) {
        return nullptr;
    }
    if (wert == nullptr || wert->GibTyp() != typ_geometrie || wert->IstMehrwertig() || wert->GibAnzahl() != 1)
        return nullptr;
    auto const* linie = dynamic_cast<GeoLinie const*>(wert->Gib<Geometrie*>());
    return linie != nullptr && !linie->IstLeer() ? linie : nullptr;
}

// Deletes the derived lines of the walked objects when the setting
// "GeoFreigeben" asks for it; a UML-modelled object holds its line as data and
// ends the release.
void GibLinienFrei(AnyWert::AnyEnumerator<Fachobjekt*>* objekte, Text const& name)
{
    if (!Umgebung::m_bGeometrieDelete)
        return;
    objekte->ZumAnfang();
    for (; !objekte->IstBeendet(); objekte->Weiter()) {
        Fachobjekt* objekt = objekte->GibObjekt();
        if (objekt == nullptr)
            continue;
        if (objekt->GibVersion()->GibModellierung() == mod_uml)
            return;
        objekt->Loesche(name, nullptr);
    }
}

// Calls f with each enumerated object from the start, pinning each until the
// caller's pin list goes.
template <class F>
void Durchlaufe(AnyWert::AnyEnumerator<Fachobjekt*>* objekte, std::deque<FixMe>& halt, F&& f)
{
    objekte->ZumAnfang();
    for (; !objekte->IstBeendet(); objekte->Weiter()) {
        Fachobjekt* objekt = objekte->GibObjekt();
        if (objekt == nullptr)
            continue;
        halt.emplace_back(objekt);
        f(objekt);
    }
}

[[noreturn]] void WirfOhneLinie(Fachobjekt const* objekt)
{
    using namespace Objektmeldung;
    throw FehlerLesen(kLinienzusammenfassung + objekt->GibObjektartname() + kKlammerInVersion +
                          objekt->GibVersion()->GibText(true) + kNichtMoeglich,
                      at_FehlerAufbau, mt_warnung, const_cast<Fachobjekt*>(objekt));
}

// ------------------------------------------------------------ the join by end points

// The line pieces that start or end at one point, by position in the piece
// table; kept in the order of the objects' numbers. Nearly every point has one
// or two, so the first two lie inline.
class Stueckmenge {
public:
    bool empty() const { return m_nAnzahl == 0; }
    uint32_t front() const { return m_nAnzahl <= 2 ? m_aInline[0] : m_pMehr->front(); }

    template <class Vor>
    void insert(uint32_t stueck, Vor const& vor)
    {
        if (m_nAnzahl < 2) {
            uint32_t* ende = m_aInline + m_nAnzahl;
            uint32_t* stelle = std::upper_bound(m_aInline, ende, stueck, vor);
            std::copy_backward(stelle, ende, ende + 1);
            *stelle = stueck;
        } else {
            if (m_nAnzahl == 2)
                m_pMehr = std::make_unique<std::vector<uint32_t>>(m_aInline, m_aInline + 2);
            m_pMehr->insert(std::upper_bound(m_pMehr->begin(), m_pMehr->end(), stueck, vor), stueck);
        }
        ++m_nAnzahl;
    }

    void erase(uint32_t stueck)
    {
        if (m_nAnzahl <= 2) {
            uint32_t* ende = m_aInline + m_nAnzahl;
            uint32_t* stelle = std::find(m_aInline, ende, stueck);
            if (stelle == ende)
                return;
            std::copy(stelle + 1, ende, stelle);
        } else {
            auto stelle = std::find(m_pMehr->begin(), m_pMehr->end(), stueck);
            if (stelle == m_pMehr->end())
                return;
            m_pMehr->erase(stelle);
            if (m_pMehr->size() == 2) {
                std::copy(m_pMehr->begin(), m_pMehr->end(), m_aInline);
                m_pMehr.reset();
            }
        }
        --m_nAnzahl;
    }

private:
    uint32_t m_aInline[2] = {0, 0};
    uint32_t m_nAnzahl = 0;
    // All of them, once there are more than two; a branching point is rare,
    // and the entry stays small without the vector inline.
    std::unique_ptr<std::vector<uint32_t>> m_pMehr;
};

// An end point as GeoPunkt compares it: position, height and both systems.
struct Lagepunkt {
    double x;
    double y;
    float z;
    eKoordRefSys krs;
    eKoordRefSys hoehe;
};

constexpr uint32_t kKein = UINT32_MAX;

struct Endpunkt {
    Endpunkt(Lagepunkt const& p, double g) : punkt(p), genauigkeit(g) {}
    Lagepunkt punkt;
    double genauigkeit;          // length precision of the point's system
    uint32_t naechster = kKein;  // next entry of the same grid cell
    int anzahl = 0;              // line ends entered here and not yet walked
    bool innen = false;          // exactly two ends at the end of indexing
    bool entfernt = false;
    Stueckmenge anfaenge;        // pieces whose line starts here
    Stueckmenge enden;           // pieces whose line ends here
};

// One object with a line, and the index entries of its two ends (kKein when
// that end found an entry of an unequal point in its place).
struct Stueck {
    Fachobjekt* objekt;
    uint64_t nummer;
    uint32_t anfang;
    uint32_t ende;
};

// The two ends of a piece's line, kept only until the index is built.
struct Stueckenden {
    Lagepunkt anfang;
    Lagepunkt ende;
};

// One piece of the result: the object whose line it is, whether that line runs
// reversed, and whether it begins a new component.
struct Teil {
    uint32_t stueck;
    bool umgedreht;
    bool neu;
};

// The end-point index as a hashed grid. Two positions are equivalent when
// neither comes before the other in the point order (easting, then northing,
// each equal within the precision of the left point's system); equivalent
// positions lie less than the largest precision G apart on both axes. Cells
// are 2G wide, so the positions equivalent to a point lie in its own cell and
// in the neighbour towards which it lies on each axis: four cells to probe.
class Endpunktgitter {
public:
    // Sized for the expected number of cells (a chain of n pieces has n + 1
    // end points); grows when more come.
    void Bereite(std::size_t zellen, double groessteGenauigkeit)
    {
        m_dZelle = 2.0 * groessteGenauigkeit;
        std::size_t groesse = 16;
        while (groesse < 2 * zellen)
            groesse *= 2;
        m_vecZellen.assign(groesse, Zelle{0, 0, kKein});
        m_nMaske = groesse - 1;
        m_nBelegt = 0;
    }

    // Calls f with each entry of the four cells around p until f answers true.
    template <class F>
    void Suche(double x, double y, std::vector<Endpunkt> const& eintraege, F&& f) const
    {
        double const gx = x / m_dZelle, gy = y / m_dZelle;
        int64_t const cx = Zellnummer(gx), cy = Zellnummer(gy);
        int64_t const nx = gx - static_cast<double>(cx) < 0.5 ? cx - 1 : cx + 1;
        int64_t const ny = gy - static_cast<double>(cy) < 0.5 ? cy - 1 : cy + 1;
        int64_t const zellen[4][2] = {{cx, cy}, {nx, cy}, {cx, ny}, {nx, ny}};
        for (auto const& z : zellen) {
            Zelle const& zelle = m_vecZellen[Finde(z[0], z[1])];
            for (uint32_t e = zelle.kopf; e != kKein; e = eintraege[e].naechster)
                if (f(e))
                    return;
        }
    }

    void TrageEin(uint32_t nr, std::vector<Endpunkt>& eintraege)
    {
        Endpunkt& e = eintraege[nr];
        int64_t const cx = Zellnummer(e.punkt.x / m_dZelle), cy = Zellnummer(e.punkt.y / m_dZelle);
        Zelle* zelle = &m_vecZellen[Finde(cx, cy)];
        if (zelle->kopf == kKein && 2 * (m_nBelegt + 1) > m_vecZellen.size()) {
            Wachse();
            zelle = &m_vecZellen[Finde(cx, cy)];
        }
        if (zelle->kopf == kKein)
            ++m_nBelegt;
        zelle->x = cx;
        zelle->y = cy;
        e.naechster = zelle->kopf;
        zelle->kopf = nr;
    }

private:
    struct Zelle {
        int64_t x;
        int64_t y;
        uint32_t kopf; // kKein: the slot is free
    };

    // Positions beyond what a cell number holds (and NaN) share the cell 0;
    // they are compared one by one there.
    static int64_t Zellnummer(double g)
    {
        return std::isfinite(g) && std::fabs(g) < 4e18 ? static_cast<int64_t>(std::floor(g)) : 0;
    }

    // The slot of the cell, or the free slot where it belongs (open addressing;
    // the table is kept at most half full).
    std::size_t Finde(int64_t x, int64_t y) const
    {
        uint64_t h = static_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(y);
        h ^= h >> 29;
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 32;
        for (std::size_t i = h & m_nMaske;; i = (i + 1) & m_nMaske) {
            Zelle const& z = m_vecZellen[i];
            if (z.kopf == kKein || (z.x == x && z.y == y))
                return i;
        }
    }

    void Wachse()
    {
        std::vector<Zelle> alt(2 * m_vecZellen.size(), Zelle{0, 0, kKein});
        alt.swap(m_vecZellen);
        m_nMaske = m_vecZellen.size() - 1;
        for (Zelle const& z : alt)
            if (z.kopf != kKein)
                m_vecZellen[Finde(z.x, z.y)] = z;
    }

    double m_dZelle = 1.0;
    std::vector<Zelle> m_vecZellen;
    std::size_t m_nMaske = 0;
    std::size_t m_nBelegt = 0;
};

// The point order of the index: easting first, then northing; two coordinates
// count as equal when they differ by less than g, the left point's precision.
bool Vor(Lagepunkt const& a, double g, Lagepunkt const& b)
{
    if (b.x - a.x >= g)
        return true;
    if (std::fabs(a.x - b.x) < g)
        return b.y - a.y >= g;
    return false;
}

class Linienverbund {
public:
    explicit Linienverbund(Text const& name) : m_Name(name) {}

    // Notes the object's line ends; the index is built when the walk begins.
    void Erfasse(Fachobjekt* objekt)
    {
        GeoLinie const* linie = LiesLinie(objekt, m_Name);
        if (linie == nullptr)
            return;
        GeoPunkt const anfang = linie->GibAnfangsPunkt();
        GeoPunkt const ende = linie->GibEndPunkt();
        m_vecStuecke.push_back({objekt, objekt->GibIdentifizierer(), kKein, kKein});
        m_vecEnden.push_back({Lage(anfang), Lage(ende)});
        m_dGroessteGenauigkeit =
            std::max({m_dGroessteGenauigkeit, Genauigkeit(anfang.GibKoordRefSys()), Genauigkeit(ende.GibKoordRefSys())});
    }

    // Walks the index chain by chain and appends the lines to the result;
    // replaces it by a new line when pieces come before what it held.
    void Verbinde(Geometrie*& ergebnis)
    {
        Indiziere();
        for (Endpunkt const& eintrag : m_vecEintraege)
            if (eintrag.anzahl > 0)
                ++m_nLebend;
        m_bAltLeer = ergebnis->IstLeer();

        bool neu = false;
        Seite seite = Seite::Anfang;
        uint32_t e = WaehleStart();
        while (m_nLebend > 0 && e != kKein) {
            Endpunkt& eintrag = m_vecEintraege[e];
            // The side of the result the walk extends decides which set the
            // next piece comes from; a piece found in the other set runs
            // reversed, so that the line never doubles back.
            bool vomAnfang; // the piece leaves e at its start
            if (seite == Seite::Anfang) {
                vomAnfang = !eintrag.anfaenge.empty();
                seite = vomAnfang ? Seite::Hinten : Seite::Vorne;
            } else if (seite == Seite::Hinten) {
                vomAnfang = !eintrag.anfaenge.empty();
            } else {
                vomAnfang = eintrag.enden.empty();
            }
            if (eintrag.anfaenge.empty() && eintrag.enden.empty()) {
                // Cannot happen while every count matches its sets; ends the
                // entry rather than the walk.
                Entferne(e);
                e = WaehleStart();
                seite = Seite::Anfang;
                continue;
            }
            uint32_t const nr = vomAnfang ? eintrag.anfaenge.front() : eintrag.enden.front();
            Stueck const& s = m_vecStuecke[nr];
            if (vomAnfang)
                eintrag.anfaenge.erase(nr);
            else
                eintrag.enden.erase(nr);
            uint32_t const weiter = vomAnfang ? s.ende : s.anfang;
            if (weiter != kKein) {
                if (vomAnfang)
                    m_vecEintraege[weiter].enden.erase(nr);
                else
                    m_vecEintraege[weiter].anfaenge.erase(nr);
            }
            // Appended it runs from e onwards, so it is reversed when it ends at
            // e; placed before, the other way round.
            bool const umgedreht = seite == Seite::Hinten ? !vomAnfang : vomAnfang;
            if (seite == Seite::Hinten)
                HaengeAn(nr, umgedreht, neu);
            else
                SetzeVor(nr, umgedreht, neu);
            neu = false;

            if (eintrag.anzahl < 2)
                Entferne(e);
            else
                --eintrag.anzahl;

            if (weiter != kKein && !m_vecEintraege[weiter].entfernt) {
                Endpunkt& f = m_vecEintraege[weiter];
                --f.anzahl;
                if (f.innen && f.anzahl != 0) {
                    e = weiter;
                    continue;
                }
                if (f.anzahl == 0)
                    Entferne(weiter);
            }
            neu = true;
            seite = Seite::Anfang;
            e = WaehleStart();
        }
        Baue(ergebnis);
    }

private:
    enum class Seite { Anfang, Hinten, Vorne };

    static Lagepunkt Lage(GeoPunkt const& p)
    {
        return Lagepunkt{p.X(), p.Y(), p.Z(), p.GibKoordRefSys(), p.GibHoehensystem()};
    }

    // Enters the ends in the order the objects came (an object seen before
    // counts once), then puts the entries into the point order.
    void Indiziere()
    {
        std::vector<std::pair<Fachobjekt const*, uint32_t>> gesehen;
        gesehen.reserve(m_vecStuecke.size());
        for (uint32_t i = 0; i < m_vecStuecke.size(); ++i)
            gesehen.emplace_back(m_vecStuecke[i].objekt, i);
        std::sort(gesehen.begin(), gesehen.end());
        std::vector<char> doppelt(m_vecStuecke.size(), 0);
        for (std::size_t i = 1; i < gesehen.size(); ++i)
            if (gesehen[i].first == gesehen[i - 1].first)
                doppelt[gesehen[i].second] = 1;
        std::size_t behalten = 0;
        for (uint32_t i = 0; i < m_vecStuecke.size(); ++i)
            if (!doppelt[i]) {
                m_vecStuecke[behalten] = m_vecStuecke[i];
                m_vecEnden[behalten++] = m_vecEnden[i];
            }
        m_vecStuecke.resize(behalten);
        m_vecEnden.resize(behalten);

        m_vecEintraege.reserve(2 * m_vecStuecke.size());
        m_Gitter.Bereite(m_vecStuecke.size() + 1, m_dGroessteGenauigkeit);
        for (uint32_t nr = 0; nr < m_vecStuecke.size(); ++nr) {
            m_vecStuecke[nr].anfang = Trage(m_vecEnden[nr].anfang, nr, true);
            m_vecStuecke[nr].ende = Trage(m_vecEnden[nr].ende, nr, false);
        }
        m_vecEnden = std::vector<Stueckenden>();

        // The point order: by easting, and where eastings count as equal
        // (runs of eastings less than the precision apart) by northing.
        m_vecOrdnung.resize(m_vecEintraege.size());
        for (uint32_t i = 0; i < m_vecOrdnung.size(); ++i)
            m_vecOrdnung[i] = i;
        auto const& ep = m_vecEintraege;
        std::sort(m_vecOrdnung.begin(), m_vecOrdnung.end(), [&ep](uint32_t a, uint32_t b) {
            Lagepunkt const &p = ep[a].punkt, &q = ep[b].punkt;
            return p.x < q.x || (p.x == q.x && p.y < q.y);
        });
        for (std::size_t von = 0; von < m_vecOrdnung.size();) {
            std::size_t bis = von + 1;
            while (bis < m_vecOrdnung.size() &&
                   ep[m_vecOrdnung[bis]].punkt.x - ep[m_vecOrdnung[bis - 1]].punkt.x <
                       ep[m_vecOrdnung[bis - 1]].genauigkeit)
                ++bis;
            if (bis - von > 1)
                std::sort(m_vecOrdnung.begin() + von, m_vecOrdnung.begin() + bis,
                          [&ep](uint32_t a, uint32_t b) { return ep[a].punkt.y < ep[b].punkt.y; });
            von = bis;
        }
    }

    // Enters one end; an equivalent position that holds an unequal point
    // leaves the end out of the index.
    uint32_t Trage(Lagepunkt const& punkt, uint32_t nr, bool anfang)
    {
        double const g = Genauigkeit(punkt.krs);
        uint32_t gefunden = kKein;
        m_Gitter.Suche(punkt.x, punkt.y, m_vecEintraege, [&](uint32_t e) {
            Endpunkt const& alt = m_vecEintraege[e];
            if (Vor(punkt, g, alt.punkt) || Vor(alt.punkt, alt.genauigkeit, punkt))
                return false;
            gefunden = e;
            return true;
        });
        if (gefunden == kKein) {
            gefunden = static_cast<uint32_t>(m_vecEintraege.size());
            m_vecEintraege.emplace_back(punkt, g);
            m_Gitter.TrageEin(gefunden, m_vecEintraege);
        } else if (!Gleich(m_vecEintraege[gefunden].punkt, punkt)) {
            return kKein;
        }
        Endpunkt& eintrag = m_vecEintraege[gefunden];
        ++eintrag.anzahl;
        eintrag.innen = eintrag.anzahl == 2;
        auto vor = [this](uint32_t a, uint32_t b) { return m_vecStuecke[a].nummer < m_vecStuecke[b].nummer; };
        (anfang ? eintrag.anfaenge : eintrag.enden).insert(nr, vor);
        return gefunden;
    }

    // GeoPunkt's equality: the same systems, and positions and heights within
    // the length precision of the entry's system.
    bool Gleich(Lagepunkt const& a, Lagepunkt const& b)
    {
        return a.krs == b.krs && a.hoehe == b.hoehe &&
            GeoPunkt::Gleich(a.x, a.y, a.z, b.x, b.y, b.z, Genauigkeit(a.krs));
    }

    double Genauigkeit(eKoordRefSys krs)
    {
        if (krs != m_eLetztesSystem || m_dLetzteGenauigkeit <= 0.0) {
            m_eLetztesSystem = krs;
            m_dLetzteGenauigkeit = Umgebung::GibLaengengenauigkeit(krs);
        }
        return m_dLetzteGenauigkeit;
    }

    void Entferne(uint32_t e)
    {
        if (m_vecEintraege[e].entfernt)
            return;
        m_vecEintraege[e].entfernt = true;
        --m_nLebend;
    }

    // The first chain end or branching point left in index order; when only
    // inner points of rings are left, the first entry left. Entries only ever
    // leave, so both searches go on where they stopped.
    uint32_t WaehleStart()
    {
        while (m_nOffen < m_vecOrdnung.size() &&
               (m_vecEintraege[m_vecOrdnung[m_nOffen]].entfernt || m_vecEintraege[m_vecOrdnung[m_nOffen]].innen))
            ++m_nOffen;
        if (m_nOffen < m_vecOrdnung.size())
            return m_vecOrdnung[m_nOffen];
        while (m_nErster < m_vecOrdnung.size() && m_vecEintraege[m_vecOrdnung[m_nErster]].entfernt)
            ++m_nErster;
        return m_nErster < m_vecOrdnung.size() ? m_vecOrdnung[m_nErster] : kKein;
    }

    void HaengeAn(uint32_t nr, bool umgedreht, bool neu) { m_vecHinten.push_back({nr, umgedreht, neu}); }

    // The piece comes first; whatever came first until now follows it, as a
    // new component when neu says so.
    void SetzeVor(uint32_t nr, bool umgedreht, bool neu)
    {
        if (!m_vecVorne.empty())
            m_vecVorne.back().neu = neu;
        else if (!m_bAltLeer)
            m_bAltNeu = neu;
        else if (!m_vecHinten.empty())
            m_vecHinten.front().neu = neu;
        m_vecVorne.push_back({nr, umgedreht, false});
    }

    // Copies the lines into the result in their final order. The lines are
    // read again here: reading one object's line may have released another's.
    void Baue(Geometrie*& ergebnis)
    {
        bool const ersetzen = !m_vecVorne.empty() && !m_bAltLeer;
        EigeneLinie neu(ersetzen ? GeoLinie::Erzeuge() : nullptr);
        Geometrie* ziel = ersetzen ? neu.get() : ergebnis;
        auto haenge = [&](Teil const& t) {
            Fachobjekt const* objekt = m_vecStuecke[t.stueck].objekt;
            GeoLinie const* linie = LiesLinie(objekt, m_Name);
            if (linie == nullptr)
                WirfOhneLinie(objekt);
            if (t.umgedreht)
                ziel->HaengeAn(linie->DreheUm(), false, t.neu);
            else
                ziel->HaengeAn(*linie, false, t.neu);
        };
        for (auto t = m_vecVorne.rbegin(); t != m_vecVorne.rend(); ++t)
            haenge(*t);
        if (ersetzen) {
            ziel->HaengeAn(*ergebnis, false, m_bAltNeu);
            ergebnis->Vernichte();
            ergebnis = neu.release();
        }
        for (Teil const& t : m_vecHinten)
            haenge(t);
    }

    Text const& m_Name;
    std::vector<Stueck> m_vecStuecke;
    std::vector<Stueckenden> m_vecEnden; // beside m_vecStuecke until indexed
    std::vector<Endpunkt> m_vecEintraege;
    Endpunktgitter m_Gitter;
    std::vector<uint32_t> m_vecOrdnung; // the entries in point order
    double m_dGroessteGenauigkeit = 0.0;
    std::size_t m_nLebend = 0;          // entries not yet removed
    std::vector<Teil> m_vecVorne;       // pieces placed before, the first one last
    std::vector<Teil> m_vecHinten;
    bool m_bAltLeer = true; // the result held nothing when the walk began
    bool m_bAltNeu = false; // what it held begins a new component
    std::size_t m_nOffen = 0;  // where the search for a chain end goes on
    std::size_t m_nErster = 0; // where the search for any entry goes on
    eKoordRefSys m_eLetztesSystem = krs_undefiniert;
    double m_dLetzteGenauigkeit = 0.0;
};

} // namespace

void Fachobjekt::LinienGeometrienAnordnen(Datum const&, AnyWert::AnyEnumerator<Fachobjekt*>* objekte,
                                          Geometrie*& ergebnis)
{
    if (ergebnis != nullptr) {
        ergebnis->Vernichte();
        ergebnis = nullptr;
    }
    if (objekte == nullptr)
        return;
    Text const name(Koordinatenname::kGeoLinie);
    std::deque<FixMe> halt;
    try {
        // The pending line: a copy of an object's line, or a reversed copy; the
        // object's own line stays as it is.
        EigeneLinie p;
        int zustand = 0; // 0 nothing pending, 1 direction still free, 2 fixed
        auto haengeAn = [&]() {
            if (ergebnis == nullptr)
                ergebnis = GeoLinie::Erzeuge();
            // A piece that continues the chain shares its first point with
            // the chain's end: the point stays once.
            static_cast<GeoLinie*>(ergebnis)->HaengeFortsetzungAn(*p);
            p.reset();
        };
        auto umgedreht = [](GeoLinie const& l) { return EigeneLinie(new GeoLinie(l.DreheUm())); };
        Durchlaufe(objekte, halt, [&](Fachobjekt* objekt) {
            GeoLinie const* gelesen = LiesLinie(objekt, name);
            if (gelesen == nullptr) {
                if (zustand != 0)
                    haengeAn();
                zustand = 0;
                return;
            }
            EigeneLinie l(static_cast<GeoLinie*>(gelesen->Kopiere()));
            if (zustand == 1) {
                GeoPunkt const a = p->GibAnfangsPunkt(), b = p->GibEndPunkt();
                GeoPunkt const c = l->GibAnfangsPunkt(), d = l->GibEndPunkt();
                zustand = 2;
                // Pieces that already continue each other stay as they come,
                // though a closed ring of two would also meet turned round,
                // which would take arcs for plain lines.
                if (b == c) {
                } else if (a == c) {
                    p = umgedreht(*p);
                } else if (a == d) {
                    p = umgedreht(*p);
                    l = umgedreht(*l);
                } else if (b == d) {
                    l = umgedreht(*l);
                } else {
                    zustand = 1;
                }
            } else if (zustand == 2) {
                GeoPunkt const b = p->GibEndPunkt();
                if (b == l->GibAnfangsPunkt()) {
                } else if (b == l->GibEndPunkt()) {
                    l = umgedreht(*l);
                } else {
                    zustand = 1;
                }
            }
            if (zustand == 0)
                zustand = 1;
            else
                haengeAn();
            p = std::move(l);
        });
        if (zustand != 0)
            haengeAn();
        GibLinienFrei(objekte, name);
    } catch (...) {
        // A half-built line is of no use to the caller and would be lost.
        if (ergebnis != nullptr) {
            ergebnis->Vernichte();
            ergebnis = nullptr;
        }
        throw;
    }
}

void Fachobjekt::LinienZusammenfassen(Datum const&, AnyWert::AnyEnumerator<Fachobjekt*>* objekte,
                                      Geometrie*& ergebnis)
{
    if (objekte == nullptr)
        return;
    if (ergebnis == nullptr)
        ergebnis = GeoLinie::Erzeuge();
    Text const name(Koordinatenname::kGeoLinie);
    std::deque<FixMe> halt;
    Linienverbund verbund(name);
    Durchlaufe(objekte, halt, [&](Fachobjekt* objekt) { verbund.Erfasse(objekt); });
    verbund.Verbinde(ergebnis);
    GibLinienFrei(objekte, name);
    if (auto* linie = dynamic_cast<GeoLinie*>(ergebnis))
        linie->Reduziere();
}

} // namespace Verdil
