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
#include "Umgebung.h"
#include "Version.h"
#include "objects/Koordinatennamen.h"
#include "objects/Objektmeldungen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <unordered_set>
#include <vector>

namespace Verdil {

namespace {

struct Vernichter {
    void operator()(Geometrie* g) const { g->Vernichte(); }
};
using EigeneLinie = std::unique_ptr<GeoLinie, Vernichter>;

// The line an object contributes: its "GeoLinie" when that is one non-empty
// line geometry (arcs and splines included); null otherwise, also for a type
// without that property. The pointer belongs to the object and is valid only
// until its values change.
GeoLinie const* LiesLinie(Fachobjekt const* objekt, Text const& name)
{
    AnyType const* wert = nullptr;
    try {
        wert = objekt->Gib(name);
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
void GibLinienFrei(AnyType::AnyEnumerator<Fachobjekt*>* objekte, Text const& name)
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
void Durchlaufe(AnyType::AnyEnumerator<Fachobjekt*>* objekte, std::deque<FixMe>& halt, F&& f)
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

// The position of an end point in the index and the length precision of its
// reference system.
struct Lage {
    double x;
    double y;
    double genauigkeit;
};

// Easting first, then northing; two coordinates count as equal when they differ
// by less than the precision of the left point's system.
struct LageVor {
    bool operator()(Lage const& a, Lage const& b) const
    {
        if (b.x - a.x >= a.genauigkeit)
            return true;
        if (std::fabs(a.x - b.x) < a.genauigkeit)
            return b.y - a.y >= a.genauigkeit;
        return false;
    }
};

// The line pieces that start or end at one point, by position in the piece
// table; kept in the order of the objects' numbers. Nearly every point has one
// or two, so the first two lie inline.
class Stueckmenge {
public:
    bool empty() const { return m_nAnzahl == 0; }
    uint32_t front() const { return m_nAnzahl <= 2 ? m_aInline[0] : m_vecMehr.front(); }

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
                m_vecMehr.assign(m_aInline, m_aInline + 2);
            m_vecMehr.insert(std::upper_bound(m_vecMehr.begin(), m_vecMehr.end(), stueck, vor), stueck);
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
            auto stelle = std::find(m_vecMehr.begin(), m_vecMehr.end(), stueck);
            if (stelle == m_vecMehr.end())
                return;
            m_vecMehr.erase(stelle);
            if (m_vecMehr.size() == 2) {
                std::copy(m_vecMehr.begin(), m_vecMehr.end(), m_aInline);
                m_vecMehr.clear();
            }
        }
        --m_nAnzahl;
    }

private:
    uint32_t m_aInline[2] = {0, 0};
    uint32_t m_nAnzahl = 0;
    std::vector<uint32_t> m_vecMehr; // all of them, once there are more than two
};

struct Endpunkt {
    explicit Endpunkt(GeoPunkt const& p) : punkt(p) {}
    GeoPunkt punkt;
    int anzahl = 0;     // line ends entered here and not yet walked
    bool innen = false; // exactly two ends at the end of indexing
    bool entfernt = false;
    Stueckmenge anfaenge; // pieces whose line starts here
    Stueckmenge enden;    // pieces whose line ends here
};

using Index = std::map<Lage, Endpunkt, LageVor>;

// One object with a line, and the index entries of its two ends (end() when
// that end found an entry of an unequal point in its place).
struct Stueck {
    Fachobjekt* objekt;
    uint64_t nummer;
    Index::iterator anfang;
    Index::iterator ende;
};

// One piece of the result: the object whose line it is, whether that line runs
// reversed, and whether it begins a new component.
struct Teil {
    uint32_t stueck;
    bool umgedreht;
    bool neu;
};

class Linienverbund {
public:
    explicit Linienverbund(Text const& name) : m_Name(name) {}

    // Enters the object's line ends; an object seen before counts once.
    void Erfasse(Fachobjekt* objekt)
    {
        GeoLinie const* linie = LiesLinie(objekt, m_Name);
        if (linie == nullptr || !m_Gesehen.insert(objekt).second)
            return;
        GeoPunkt const anfang = linie->GibAnfangsPunkt();
        GeoPunkt const ende = linie->GibEndPunkt();
        uint32_t const nr = static_cast<uint32_t>(m_vecStuecke.size());
        m_vecStuecke.push_back({objekt, objekt->GibIdentifizierer(), m_Index.end(), m_Index.end()});
        m_vecStuecke.back().anfang = Trage(anfang, nr, true);
        m_vecStuecke.back().ende = Trage(ende, nr, false);
    }

    // Walks the index chain by chain and appends the lines to the result;
    // replaces it by a new line when pieces come before what it held.
    void Verbinde(Geometrie*& ergebnis)
    {
        for (auto& [lage, eintrag] : m_Index)
            if (eintrag.anzahl > 0)
                ++m_nLebend;
        m_itOffen = m_Index.begin();
        m_itErster = m_Index.begin();
        m_bAltLeer = ergebnis->IstLeer();

        bool neu = false;
        Seite seite = Seite::Anfang;
        Index::iterator e = WaehleStart();
        while (m_nLebend > 0 && e != m_Index.end()) {
            Endpunkt& eintrag = e->second;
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
            Index::iterator const weiter = vomAnfang ? s.ende : s.anfang;
            if (weiter != m_Index.end()) {
                if (vomAnfang)
                    weiter->second.enden.erase(nr);
                else
                    weiter->second.anfaenge.erase(nr);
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

            if (weiter != m_Index.end() && !weiter->second.entfernt) {
                Endpunkt& f = weiter->second;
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

    // Enters one end; an equivalent position that holds an unequal point
    // leaves the end out of the index.
    Index::iterator Trage(GeoPunkt const& p, uint32_t nr, bool anfang)
    {
        Lage const lage{p.X(), p.Y(), Genauigkeit(p.GibKoordRefSys())};
        auto it = m_Index.find(lage);
        if (it == m_Index.end()) {
            it = m_Index.emplace(lage, Endpunkt(p)).first;
        } else if (!(it->second.punkt == p)) {
            return m_Index.end();
        }
        Endpunkt& eintrag = it->second;
        ++eintrag.anzahl;
        eintrag.innen = eintrag.anzahl == 2;
        auto vor = [this](uint32_t a, uint32_t b) { return m_vecStuecke[a].nummer < m_vecStuecke[b].nummer; };
        (anfang ? eintrag.anfaenge : eintrag.enden).insert(nr, vor);
        return it;
    }

    double Genauigkeit(eKoordRefSys krs)
    {
        if (krs != m_eLetztesSystem || m_dLetzteGenauigkeit <= 0.0) {
            m_eLetztesSystem = krs;
            m_dLetzteGenauigkeit = Umgebung::GibLaengengenauigkeit(krs);
        }
        return m_dLetzteGenauigkeit;
    }

    void Entferne(Index::iterator e)
    {
        if (e->second.entfernt)
            return;
        e->second.entfernt = true;
        --m_nLebend;
    }

    // The first chain end or branching point left in index order; when only
    // inner points of rings are left, the first entry left. Entries only ever
    // leave, so both searches go on where they stopped.
    Index::iterator WaehleStart()
    {
        while (m_itOffen != m_Index.end() && (m_itOffen->second.entfernt || m_itOffen->second.innen))
            ++m_itOffen;
        if (m_itOffen != m_Index.end())
            return m_itOffen;
        while (m_itErster != m_Index.end() && m_itErster->second.entfernt)
            ++m_itErster;
        return m_itErster;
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
    Index m_Index;
    std::vector<Stueck> m_vecStuecke;
    std::unordered_set<Fachobjekt const*> m_Gesehen; // objects entered already
    std::size_t m_nLebend = 0;                       // entries not yet removed
    std::vector<Teil> m_vecVorne;                    // pieces placed before, the first one last
    std::vector<Teil> m_vecHinten;
    bool m_bAltLeer = true; // the result held nothing when the walk began
    bool m_bAltNeu = false; // what it held begins a new component
    Index::iterator m_itOffen;
    Index::iterator m_itErster;
    eKoordRefSys m_eLetztesSystem = krs_undefiniert;
    double m_dLetzteGenauigkeit = 0.0;
};

} // namespace

void Fachobjekt::LinienGeometrienAnordnen(Datum const&, AnyType::AnyEnumerator<Fachobjekt*>* objekte,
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
            ergebnis->HaengeAn(*p, false, !p->IstVerbunden());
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
                if (a == c) {
                    p = umgedreht(*p);
                } else if (a == d) {
                    p = umgedreht(*p);
                    l = umgedreht(*l);
                } else if (b == d) {
                    l = umgedreht(*l);
                } else if (!(b == c)) {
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

void Fachobjekt::LinienZusammenfassen(Datum const&, AnyType::AnyEnumerator<Fachobjekt*>* objekte,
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
