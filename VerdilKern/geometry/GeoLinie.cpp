/*
 * Builds, queries and converts lines whose points lie in an own OGR line string, in a list of
 * components, or in both. Input passes through HaengeAn, which hands it to HaengePunktAn or
 * HaengeLinieAn; unbound input is copied, bound input is entered in the component list by pointer.
 * The curve kind of the last component, or else of the line itself, decides whether a part is
 * continued. Queries such as GibAnzahlPunkte and GibEndPunkt take the own string first and then
 * the components in list order. The connected flag records whether a part continues the one before
 * it.
 */
#include "GeoLinie.h"

#include "AnyType.h"
#include "AufzaehlungenBasis.h"
#include "AufzaehlungenGeometrie.h"
#include "AufzaehlungenKoordRefSys.h"
#include "AufzaehlungenTypen.h"
#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "Liste.h"
#include "Menge.h"
#include "Text.h"
#include "Umgebung.h"
#include "geometry/GeoLinieHilfen.h"
#include "geometry/GeoLinieMeldungen.h"
#include "geometry/GeometrieMeldungen.h"
#include "geometry/Wktform.h"

#include <ogr_geometry.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace Verdil {

// State of a walk by Enumeriere: the component given out last and the end of the list. Both point
// into the line's own list, which must outlive the walk.
struct GeoLinie::Teilposition {
    Liste<Geometrie*>::const_iterator position;
    Liste<Geometrie*>::const_iterator ende;
};

namespace {

// The geometries held by a value of any aggregation, in its order. The value
// keeps them.
std::vector<Geometrie*> ElementeVon(AnyType const& wert)
{
    std::vector<Geometrie*> elemente;
    // A single value yields one element or none. Null pointers are passed on, so callers have to
    // check for them.
    if (!wert.IstMehrwertig()) {
        if (wert.GibAnzahl() > 0)
            elemente.push_back(wert.Gib<Geometrie*>());
        return elemente;
    }
    if (wert.IstGeordnet()) {
        for (Geometrie* g : wert.Gib<Liste<Geometrie*>>())
            elemente.push_back(g);
    } else {
        for (Geometrie* g : wert.Gib<Menge<Geometrie*>>())
            elemente.push_back(g);
    }
    return elemente;
}

// Marked noreturn so that GibAnfangsPunkt can end with this call instead of a return value.
[[noreturn]] void WirfLinieLeer(GeoLinie const* linie)
{
    throw FehlerLesen(Linienmeldung::kLinieLeer, at_LesenVerboten, mt_warnung, const_cast<GeoLinie*>(linie));
}

// A line string point as a point with the given systems.
GeoPunkt PunktVon(OGRLineString const& ls, int i, eKoordRefSys krs, eKoordRefSys hoehe)
{
    // A line string without heights gives 0 here, since getZ returns that.
    return GeoPunkt(ls.getX(i), ls.getY(i), static_cast<float>(ls.getZ(i)), krs, hoehe);
}

} // namespace

// ------------------------------------------------------------------ construction

GeoLinie::GeoLinie() : GeoPfad()
{
}

GeoLinie::GeoLinie(GeoLinie const& quelle) : GeoPfad(quelle)
{
}

GeoLinie::GeoLinie(GeoLinie const& quelle, Kopiertabelle* tabelle) : GeoPfad(quelle, tabelle)
{
}

GeoLinie& GeoLinie::operator=(GeoLinie const& quelle)
{
    GeoPfad::operator=(quelle);
    return *this;
}

GeoLinie* GeoLinie::Erzeuge()
{
    return new GeoLinie();
}

// xyz holds anzahl triples that follow erster: anzahl = 3 reads nine doubles and, with a single
// point as erster, gives a line of four points. The holder frees the line if a coordinate is
// refused.
GeoLinie* GeoLinie::Erzeuge(GeoPunkt const& erster, double const* xyz, std::size_t anzahl)
{
    GeoHilfe::Halter<GeoLinie> linie(new GeoLinie());
    linie->FuegePositionenHinzu(erster, xyz, anzahl);
    // The systems are erster's either way; taking l into an empty line marks
    // the line not connected.
    linie->m_bVerbunden = false;
    return linie.release();
}

// With binden the line lists p itself in its components; without it the coordinates are copied.
GeoLinie* GeoLinie::Erzeuge(GeoPunkt const& p, bool binden)
{
    GeoHilfe::Halter<GeoLinie> linie(new GeoLinie());
    linie->HaengeAn(p, binden, false);
    return linie.release();
}

GeoLinie* GeoLinie::Erzeuge(AnyType const& punkte)
{
    eTyp const typ = punkte.GibTyp();
    bool passend = typ == 19 || typ == 22 || typ == 29;
    std::vector<Geometrie*> elemente;
    if (passend)
        elemente = ElementeVon(punkte);
    // A null element fails the cast as well and is refused, whereas HaengeAn for a whole value
    // skips it. An empty value of a fitting type passes and gives an empty line.
    for (Geometrie* g : elemente)
        passend = passend && dynamic_cast<GeoPunkt const*>(g) != nullptr;
    if (!passend)
        throw NichtImplementiert(Linienmeldung::kErzeugeNurPunkte, at_NichtImpl, mt_fehler, nullptr);
    GeoHilfe::Halter<GeoLinie> linie(new GeoLinie());
    // The static cast relies on the loop above having proved each element to be a point.
    for (Geometrie* g : elemente)
        linie->FuegeHinzu(static_cast<GeoPunkt const&>(*g), false);
    return linie.release();
}

// ------------------------------------------------------------------ appending

void GeoLinie::Setze(GeoPunkt const& p)
{
    Loesche();
    HaengeAn(p, false, false);
}

void GeoLinie::Setze(AnyType const& werte)
{
    // The text names the calling operation in error messages; the first flag asks for the old
    // content to be replaced.
    HaengeAn(werte, Text(Linienmeldung::kOpSetze), true, false);
}

void GeoLinie::FuegeHinzu(GeoPunkt const& p, bool neu)
{
    HaengeAn(p, false, neu);
}

void GeoLinie::FuegeHinzu(AnyType const& werte, bool neu)
{
    HaengeAn(werte, Text(Linienmeldung::kOpFuegeHinzu), false, neu);
}

void GeoLinie::SetzeEin(GeoPunkt const& p, bool neu)
{
    // Binding stores a pointer to p, so later changes of p show up in this line.
    HaengeAn(p, true, neu);
}

void GeoLinie::HaengeAn(AnyType const& werte, Text const& methode, bool ersetzen, bool neu)
{
    eTyp const typ = werte.GibTyp();
    if (typ != 19 && typ != 22 && typ != 29)
        throw NichtImplementiert(Linienmeldung::kMethode + methode + Linienmeldung::kPunktOderLinie,
                                 at_NichtImpl, mt_fehler, nullptr);
    std::vector<Geometrie*> const elemente = ElementeVon(werte);
    // Everything is counted before anything is changed. Null elements are left out of the count,
    // and points and lines may not be mixed in one value.
    unsigned int punkte = 0, linien = 0, andere = 0;
    for (Geometrie* g : elemente) {
        if (dynamic_cast<GeoPunkt const*>(g))
            ++punkte;
        else if (dynamic_cast<GeoLinie const*>(g))
            ++linien;
        else if (g)
            ++andere;
    }
    if (andere > 0 || (punkte > 0 && linien > 0))
        throw NichtImplementiert(Linienmeldung::kMethode + methode + Linienmeldung::kEinerSorte, at_NichtImpl,
                                 mt_fehler, nullptr);
    // Emptied only after the checks, so a refused value leaves the line as it was.
    if (ersetzen)
        Loesche();
    // neu applies to the first element that is not null, and the others continue its part: three
    // points with neu set give one new part of three points, not three parts.
    bool erster = true;
    for (Geometrie* g : elemente) {
        if (!g)
            continue;
        HaengeAn(*g, false, erster ? neu : false);
        erster = false;
    }
}

void GeoLinie::HaengeAn(Geometrie const& g, bool binden, bool neu)
{
    // An arc is a GeoLinie too and takes the second branch; any geometry that is neither point nor
    // line is refused.
    if (auto const* p = dynamic_cast<GeoPunkt const*>(&g))
        HaengePunktAn(*p, binden, neu);
    else if (auto const* l = dynamic_cast<GeoLinie const*>(&g))
        HaengeLinieAn(*l, binden, neu);
    else
        throw NichtImplementiert(Linienmeldung::kLinieHaengeAn, at_NichtImpl, mt_fehler, this);
}

void GeoLinie::HaengePunktAn(GeoPunkt const& p, bool binden, bool neu)
{
    if (binden) {
        // A point can never contain a line, so binding it closes no cycle.
        GeoHilfe::PasseSystemeAn(*this, p, GeoHilfe::Systemregel::Beide);
        if (!m_pKomponenten)
            m_pKomponenten = new Liste<Geometrie*>();
        if (neu) {
            // The wrapper of a new part belongs to this line; the point is bound
            // into the wrapper, which lets it go when it is destroyed.
            GeoHilfe::Halter<> huelle(new GeoLinie());
            huelle->m_eKoordRefSys = m_eKoordRefSys;
            huelle->m_eHoehensystem = m_eHoehensystem;
            // A part begun on request does not continue the one before it.
            huelle->m_bVerbunden = false;
            huelle->BindeEin(p);
            huelle->m_pKomponenten = new Liste<Geometrie*>();
            huelle->m_pKomponenten->push_back(const_cast<GeoPunkt*>(&p));
            m_pKomponenten->push_back(huelle.release());
        } else {
            // Without neu the point stands directly in the component list, with no wrapper around
            // it.
            BindeEin(p);
            m_pKomponenten->push_back(const_cast<GeoPunkt*>(&p));
        }
        return;
    }

    // Check first, so that an empty point leaves no empty line string behind.
    if (p.IstLeer())
        throw FehlerLesen(Geometriemeldung::kLeer, at_LesenVerboten, mt_warnung, nullptr);

    // Looks for an existing straight string to continue, with creation switched off. When the last
    // part is an arc, the search is skipped and anlegen stays true, so that the point does not
    // become a further point of the arc.
    bool anlegen = true;
    if (!neu) {
        eLinientyp letzter = GibLinientyp();
        if (m_pKomponenten && !m_pKomponenten->empty() && m_pKomponenten->back())
            letzter = m_pKomponenten->back()->GibLinientyp();
        if (letzter == lt_gerade &&
            dynamic_cast<OGRLineString*>(GibKomponente(geo_linie, GibLinientyp(), true, false, false)))
            anlegen = false;
    }
    auto* ziel = dynamic_cast<OGRLineString*>(GibKomponente(geo_linie, GibLinientyp(), true, anlegen, neu));
    if (!ziel)
        WirfLinieLeer(this);

    // The part that received the point: the last component, else this line.
    Geometrie* teil = this;
    if (m_pKomponenten && !m_pKomponenten->empty() && m_pKomponenten->back())
        teil = m_pKomponenten->back();

    auto haengeEinenAn = [&](OGRPoint const* lage, Geometrie const& q) {
        if (!lage || lage->IsEmpty())
            return;
        // The point is added before the count is tested: a count of 1 means it opened the string,
        // and its systems fill in those of the line. From the second point on, the systems are
        // matched instead.
        ziel->addPoint(lage->getX(), lage->getY(), static_cast<float>(lage->getZ()));
        if (ziel->getNumPoints() == 1) {
            GeoHilfe::PasseSystemeAn(*this, q, GeoHilfe::Systemregel::Ergaenze);
            if (neu)
                teil->m_bVerbunden = false;
        } else {
            GeoHilfe::PasseSystemeAn(*this, q, GeoHilfe::Systemregel::Abgleiche);
        }
    };
    // The own point of p, then its point components; a multi-point made of
    // components only contributes each of them once.
    haengeEinenAn(dynamic_cast<OGRPoint const*>(p.m_pGeometrie), p);
    if (p.m_pKomponenten)
        for (Geometrie* k : *p.m_pKomponenten)
            if (auto const* q = dynamic_cast<GeoPunkt const*>(k))
                haengeEinenAn(GeoPunkt::GibLage(*q), *q);
}

void GeoLinie::HaengeLinieAn(GeoLinie const& l, bool binden, bool neu)
{
    eLinientyp const typ = l.GibLinientyp();
    // Noted before anything is added, because the rule for the systems and the connected flag
    // below both depend on whether the line was empty when l arrived.
    bool const leer = IstLeer();

    if (binden) {
        // The wrapper stands between this line and l, so the holder links alone do
        // not show whether l already contains this line: its parts are searched too.
        auto enthaelt = [this](auto& selbst, Geometrie const& g) -> bool {
            // Comparing first means that binding a line to itself is refused as well. The lambda
            // gets itself as selbst because it cannot name itself inside its own definition.
            if (&g == this)
                return true;
            if (g.m_pKomponenten)
                for (Geometrie* k : *g.m_pKomponenten)
                    if (k && selbst(selbst, *k))
                        return true;
            return false;
        };
        // IstEnthalten and enthaelt both guard against a cycle, in which walks over the
        // components, such as GibAnzahlPunkte, would not end.
        Menge<Geometrie const*> besucht;
        if (l.IstEnthalten(*this, besucht) || enthaelt(enthaelt, l))
            throw FehlerSchreiben(Geometriemeldung::kBereitsEnthalten, at_SchreibenVerboten, mt_warnung,
                                  this);
    }
    // Comes after the cycle check, so a refused binding does not alter the systems of this line.
    GeoHilfe::PasseSystemeAn(*this, l,
                             leer ? GeoHilfe::Systemregel::Ergaenze : GeoHilfe::Systemregel::Abgleiche);

    if (binden) {
        // The wrapper belongs to this line; the line is bound into the wrapper.
        GeoHilfe::Halter<> huelle(new GeoLinie());
        huelle->m_eKoordRefSys = m_eKoordRefSys;
        huelle->m_eHoehensystem = m_eHoehensystem;
        // The wrapper carries the connected flag for this use of l; the flag of l itself is not
        // touched.
        huelle->m_bVerbunden = !neu;
        huelle->BindeEin(l);
        huelle->m_pKomponenten = new Liste<Geometrie*>();
        huelle->m_pKomponenten->push_back(const_cast<GeoLinie*>(&l));
        if (!m_pKomponenten)
            m_pKomponenten = new Liste<Geometrie*>();
        m_pKomponenten->push_back(huelle.release());
        return;
    }

    OGRLineString const* quelle = l.GibLinienzug();
    int const n = quelle ? quelle->getNumPoints() : 0;
    // A line without own points brings only its components; no empty part is begun.
    if (n > 0) {
        // Continuing is considered only for straight on straight. If the line ends straight and l
        // is an arc, the kinds differ and teil becomes true; for arc after arc teil stays false,
        // but anlegen remains true.
        bool anlegen = true;
        bool teil = neu;
        if (!neu) {
            eLinientyp letzter = GibLinientyp();
            if (m_pKomponenten && !m_pKomponenten->empty() && m_pKomponenten->back())
                letzter = m_pKomponenten->back()->GibLinientyp();
            if (letzter != typ)
                teil = true; // the kind of curve changes
            else if (letzter == lt_gerade &&
                     dynamic_cast<OGRLineString*>(GibKomponente(geo_linie, typ, true, false, false)))
                anlegen = false;
        }
        auto* ziel = dynamic_cast<OGRLineString*>(GibKomponente(geo_linie, typ, true, anlegen, teil));
        if (!ziel)
            WirfLinieLeer(this);
        // A part begun because the kind changed counts as connected, one begun on
        // request does not.
        if (teil && m_pKomponenten && !m_pKomponenten->empty() && m_pKomponenten->back())
            m_pKomponenten->back()->m_bVerbunden = !neu;
        // A line that was empty and took the points into its own string is a beginning and has
        // nothing to connect to.
        if (leer && !m_pKomponenten)
            m_bVerbunden = false;
        // The string is enlarged once and then filled by index: with 4 points present and 3 to
        // come it grows to 7, and positions 4 to 6 are written.
        int const vorher = ziel->getNumPoints();
        ziel->setNumPoints(vorher + n);
        for (int i = 0; i < n; ++i)
            ziel->setPoint(vorher + i, quelle->getX(i), quelle->getY(i), quelle->getZ(i));
        Geometrie* empfaenger = this;
        if (m_pKomponenten && !m_pKomponenten->empty() && m_pKomponenten->back())
            empfaenger = m_pKomponenten->back();
        // Copied points alone do not define an arc; a receiving arc takes centre, radius,
        // direction and kind from l here. For a straight part the call does nothing.
        if (auto* linie = dynamic_cast<GeoLinie*>(empfaenger))
            linie->Uebernimm(&l);
    } else if (leer && !m_pKomponenten) {
        m_bVerbunden = false;
    }
    // Each component is appended by its own flag: one that is not connected begins a new part, so
    // gaps in l are kept. Bound points among them go the way of points.
    if (l.m_pKomponenten)
        for (Geometrie* k : *l.m_pKomponenten)
            if (k)
                HaengeAn(*k, false, !k->IstVerbunden());
}

// Appends erster and then anzahl triples from xyz. Heights are checked after narrowing to float,
// the form in which they are written further down.
void GeoLinie::FuegePositionenHinzu(GeoPunkt const& erster, double const* xyz, std::size_t anzahl)
{
    // Refused before anything changes.
    for (std::size_t i = 0; i < anzahl; ++i)
        GeoHilfe::PruefeEndlich(xyz[3 * i], xyz[3 * i + 1], static_cast<float>(xyz[3 * i + 2]));
    // erster takes the general way, which settles the part and the systems and refuses an empty
    // point; the triples then go straight into the same string.
    HaengePunktAn(erster, false, false);
    if (anzahl == 0)
        return;
    // Each further point of the same systems would go to the straight part
    // that took erster and leave the systems as they are.
    auto* ziel = dynamic_cast<OGRLineString*>(GibKomponente(geo_linie, GibLinientyp(), true, false, false));
    if (ziel == nullptr)
        WirfLinieLeer(this);
    int const vorher = ziel->getNumPoints();
    // The new places are not zeroed because the loop fills every one of them. With one point
    // present and anzahl = 2 the string grows to 3, and positions 1 and 2 are written.
    ziel->setNumPoints(vorher + static_cast<int>(anzahl), FALSE);
    for (std::size_t i = 0; i < anzahl; ++i, xyz += 3)
        ziel->setPoint(vorher + static_cast<int>(i), xyz[0], xyz[1], static_cast<float>(xyz[2]));
}

// Appends l without doubling the point where both meet: a line ending in 5 5 followed by 5 5, 8 5,
// 8 9 takes over only 8 5 and 8 9. In all other cases l is appended whole, as a new part if it is
// not marked connected.
void GeoLinie::HaengeFortsetzungAn(GeoLinie const& l)
{
    bool const neu = !l.IstVerbunden();
    OGRLineString const* quelle = l.GibLinienzug();
    // At least two points are required so that something remains once the first is removed.
    bool gemeinsam = !neu && !IstLeer() && !l.m_pKomponenten && quelle != nullptr && quelle->getNumPoints() >= 2 &&
                     l.GibLinientyp() == lt_gerade;
    if (gemeinsam) {
        // Only a straight part that l extends holds the shared point once; a
        // change of curve kind begins a part of its own, which needs it.
        eLinientyp letzter = GibLinientyp();
        if (m_pKomponenten && !m_pKomponenten->empty() && m_pKomponenten->back())
            letzter = m_pKomponenten->back()->GibLinientyp();
        gemeinsam = letzter == lt_gerade &&
                    dynamic_cast<OGRLineString*>(GibKomponente(geo_linie, lt_gerade, true, false, false)) != nullptr &&
                    GibEndPunkt() == l.GibAnfangsPunkt();
    }
    if (!gemeinsam) {
        HaengeAn(l, false, neu);
        return;
    }
    // The copy is shortened, so that l keeps its first point.
    GeoLinie rest(l);
    rest.GibLinienzug()->removePoint(0);
    HaengeAn(rest, false, false);
}

// A straight line has nothing to take over besides its points. GeoKreisbogen replaces this with a
// version that copies its defining values.
void GeoLinie::Uebernimm(GeoLinie const* /*quelle*/)
{
}

// ------------------------------------------------------------------ parts

OGRLineString* GeoLinie::GibLinienzug() const
{
    // Null when the line has no own geometry, for example when it consists of components alone;
    // callers must check.
    return dynamic_cast<OGRLineString*>(m_pGeometrie);
}

// Start with erster true and position null, and call until null comes back. A line with own string
// and two components gives itself, the first, the second, then null. Whoever stops earlier must
// release position with GibFrei; a further call after the end starts the components again.
Geometrie* GeoLinie::Enumeriere(bool& erster, Teilposition*& position) const
{
    if (erster) {
        erster = false;
        if (m_pGeometrie)
            return const_cast<GeoLinie*>(this);
    }
    // The step forward happens on the next call, so position stays on the component last returned.
    if (position) {
        if (position->position != position->ende)
            ++position->position;
    } else {
        if (!m_pKomponenten)
            return nullptr;
        Liste<Geometrie*> const& komponenten = *m_pKomponenten;
        position = new Teilposition{komponenten.begin(), komponenten.end()};
    }
    if (position->position != position->ende)
        return *position->position;
    GibFrei(position);
    return nullptr;
}

void GeoLinie::GibFrei(Teilposition*& position)
{
    // Deleting null is allowed and position is reset, so a second call does no harm.
    delete position;
    position = nullptr;
}

void GeoLinie::Reserviere(unsigned int anzahl, unsigned int teil)
{
    // Parts in the order Enumeriere gives them: the own line string (when there
    // is one) is part 0, the components follow from 1.
    Geometrie* g = nullptr;
    // Part 0 exists only if the line has its own string; otherwise the request has no effect. The
    // components still count from 1, so teil = 2 means the second one in either case.
    if (teil == 0) {
        g = m_pGeometrie ? this : nullptr;
    } else if (m_pKomponenten) {
        unsigned int i = 1;
        for (Geometrie* k : *m_pKomponenten) {
            if (i++ == teil) {
                g = k;
                break;
            }
        }
    }
    auto* ls = g ? dynamic_cast<OGRLineString*>(g->m_pGeometrie) : nullptr;
    // This changes the real point count: 3 points and anzahl = 10 give 10 points, the seven new
    // ones at zero until they are set. A string that is already long enough is not shortened.
    if (ls && ls->getNumPoints() < static_cast<int>(anzahl))
        ls->setNumPoints(static_cast<int>(anzahl), TRUE);
}

bool GeoLinie::IstPolygonzug() const
{
    // An empty line counts as a polyline.
    if (IstLeer())
        return true;
    if (GibLinientyp() != lt_gerade)
        return false;
    if (!m_pKomponenten)
        return true;
    // Every part must be straight: bound points are vertices, lines must be
    // polylines themselves.
    for (Geometrie* k : *m_pKomponenten) {
        // Null entries and points do not decide; a wrapper is examined through its own components
        // by the recursion.
        if (!k || dynamic_cast<GeoPunkt const*>(k))
            continue;
        auto const* linie = dynamic_cast<GeoLinie const*>(k);
        if (!linie || !linie->IstPolygonzug())
            return false;
    }
    return true;
}

void GeoLinie::Reduziere()
{
    // Does nothing unless the setting asks for double points to be avoided.
    if (!Umgebung::GibEinstellung<bool>(es_DoppelpunkteVermeiden))
        return;
    // The points of an arc define its shape and are left alone; only straight lines are thinned
    // out.
    if (GibLinientyp() == lt_gerade)
        Geometrie::Reduziere(GibLinienzug());
    if (m_pKomponenten)
        for (Geometrie* k : *m_pKomponenten)
            if (auto* linie = dynamic_cast<GeoLinie*>(k))
                linie->Reduziere();
}

// ------------------------------------------------------------------ virtual operations

Text GeoLinie::GibKlassenname() const
{
    return Text("GeoLinie");
}

Geometrie* GeoLinie::Kopiere(Kopiertabelle* tabelle) const
{
    return TrageKopieEin(this, new GeoLinie(*this, tabelle), tabelle);
}

// The result is created with the first point or for the components, so a line with neither gives
// null. Callers have to expect that.
Geometrie* GeoLinie::Transformiere(eKoordRefSys ziel) const
{
    GeoHilfe::Halter<> ergebnis;
    auto neueLinie = [&]() {
        auto* linie = new GeoLinie();
        linie->m_eKoordRefSys = ziel;
        linie->m_eHoehensystem = m_eHoehensystem;
        // The flags carry the structure of areas and composite lines.
        linie->m_bVerbunden = m_bVerbunden;
        linie->m_bAussenrand = m_bAussenrand;
        linie->m_bGeschlossen = m_bGeschlossen;
        ergebnis.reset(linie);
    };
    if (OGRLineString const* ls = GibLinienzug()) {
        bool const mitHoehe = ls->getCoordinateDimension() >= 3;
        for (int i = 0; i < ls->getNumPoints(); ++i) {
            // A string without heights passes kOhneHoehe on, so that the 0 from getZ is not taken
            // for a real height.
            float const z = mitHoehe ? static_cast<float>(ls->getZ(i)) : GeoPunkt::kOhneHoehe;
            Koordinate k = GeoHilfe::TransformiereLage(ls->getX(i), ls->getY(i), z, m_eKoordRefSys,
                                                       m_eHoehensystem, ziel);
            if (!ergebnis)
                neueLinie();
            ergebnis->HaengeAn(GeoPunkt(k.X(), k.Y(), k.Z(), ziel, m_eHoehensystem), false, false);
        }
    }
    // A line made of components alone has not created its result yet at this stage.
    if (m_pKomponenten) {
        if (!ergebnis)
            neueLinie();
        TransformiereKomponentenNach(*ergebnis, ziel);
    }
    return ergebnis.release();
}

Geometrie* GeoLinie::Wandle2D() const
{
    // Unlike Transformiere, this returns a line even when there is nothing to flatten.
    auto* ergebnis = new GeoLinie();
    ergebnis->m_eKoordRefSys = m_eKoordRefSys;
    ergebnis->m_eHoehensystem = m_eHoehensystem;
    ergebnis->m_bVerbunden = m_bVerbunden;
    ergebnis->m_bAussenrand = m_bAussenrand;
    ergebnis->m_bGeschlossen = m_bGeschlossen;
    WandleFlachNach(*ergebnis);
    return ergebnis;
}

eGeoTyp GeoLinie::GibGeometrietyp() const
{
    return geo_linie;
}

Text GeoLinie::GibWKT() const
{
    // The forms are tried in order: empty text for an empty line, curve forms if they are
    // permitted and a curve is present, the simple form for a single component, and otherwise a
    // multi-line string.
    if (IstLeer())
        return Text();
    if (!Wktform::IstLinear() && Wktform::HatKurve(*this)) {
        std::unique_ptr<OGRGeometry> const kurven = Wktform::Linie(*this);
        return kurven ? GeoHilfe::WKTVon(kurven.get()) : Text();
    }
    if (GibAnzahlKomponenten() == 1)
        return WandleWKT();

    OGRLineString const* eigen = GibLinienzug();
    // The dimension grows with the parts: a flat own string and one component with heights give 3.
    int dimension = eigen ? eigen->getCoordinateDimension() : 2;
    OGRMultiLineString mehrfach;
    if (eigen)
        mehrfach.addGeometry(eigen);
    double const genauigkeit = Umgebung::GibKoordinatengenauigkeit(m_eKoordRefSys);
    // Curves contribute their densified line; composite parts (wrappers of bound
    // lines) contribute their own parts, so that nothing bound is left out.
    auto sammle = [&](auto& selbst, GeoLinie const& linie) -> void {
        if (!linie.m_pKomponenten)
            return;
        for (Geometrie* k : *linie.m_pKomponenten) {
            auto const* teil = dynamic_cast<GeoLinie const*>(k);
            if (!teil)
                continue;
            // A part without own geometry is a wrapper, so the search goes on inside it.
            if (!teil->m_pGeometrie) {
                selbst(selbst, *teil);
                continue;
            }
            dimension = std::max(dimension, static_cast<int>(teil->m_pGeometrie->getCoordinateDimension()));
            OGRLineString const* ls = teil->GibLinienzug();
            eLinientyp const typ = teil->GibLinientyp();
            if (typ == lt_kreisbogen || typ == lt_spline) {
                // The length of an arc with fewer than two points would raise a read error, so
                // such a part counts as length 0 and is left out.
                double const laenge = teil->GibAnzahlPunkte() < 2 ? 0.0 : teil->GibLaenge();
                if (laenge > genauigkeit) {
                    // A tenth of the length is passed as tolerance: 5 for a curve of length 50.
                    // addGeometry copies the line string, so the holder may free the interpolated
                    // line straight afterwards.
                    GeoHilfe::Halter<> dicht(teil->Interpoliere(laenge / 10.0));
                    if (dicht)
                        if (auto const* dls = dynamic_cast<OGRLineString const*>(dicht->m_pGeometrie))
                            mehrfach.addGeometry(dls);
                } else if (laenge > 0.0 && ls) {
                    // A curve no longer than the coordinate accuracy is written with its stored
                    // points, without interpolation.
                    mehrfach.addGeometry(ls);
                }
            } else if (ls) {
                mehrfach.addGeometry(ls);
            }
        }
    };
    sammle(sammle, *this);
    // Without heights, but with the measures of the parts.
    if (dimension == 2)
        mehrfach.set3D(FALSE);
    return GeoHilfe::WKTVon(&mehrfach);
}

Text GeoLinie::GibGML(Text const& id) const
{
    return WandleGML(id);
}

// Makes ls the own geometry of a new component, without copying it. vorige is the component added
// before, or null for the first, and moves on to the new one at the end.
void GeoLinie::HaengeTeillinieAn(OGRLineString* ls, GeoLinie*& vorige)
{
    auto* k = new GeoLinie();
    k->m_pGeometrie = ls;
    k->m_eKoordRefSys = m_eKoordRefSys;
    k->m_eHoehensystem = m_eHoehensystem;
    k->m_bVerbunden = false;
    k->m_bAussenrand = m_bAussenrand;
    k->m_bGeschlossen = m_bGeschlossen;
    OGRLineString const* vls = vorige ? vorige->GibLinienzug() : nullptr;
    if (vls && vls->getNumPoints() > 0 && ls->getNumPoints() > 0) {
        // Compared in the plane: heights do not decide whether parts meet.
        int const e = vls->getNumPoints() - 1;
        GeoPunkt ende(vls->getX(e), vls->getY(e), 0.0f, vorige->m_eKoordRefSys, vorige->m_eHoehensystem);
        GeoPunkt anfang(ls->getX(0), ls->getY(0), 0.0f, k->m_eKoordRefSys, k->m_eHoehensystem);
        // Parts 0 0, 1 0 and 1 0, 2 0 meet, so the second is marked connected; with 1 1 as its
        // first point it would stay separate.
        k->m_bVerbunden = ende == anfang;
    }
    if (!m_pKomponenten)
        m_pKomponenten = new Liste<Geometrie*>();
    m_pKomponenten->push_back(k);
    vorige = k;
}

void GeoLinie::SetzeWKT(Text const& wkt)
{
    // The old content is gone before the text is read, so a refused text does not bring it back.
    Loesche();
    char const* keine = Linienmeldung::kKeineLinienWKT;
    try {
        if (GeoHilfe::IstKurvenform(wkt)) {
            // Arcs and composite curves are parts of a plain line; an arc or
            // a spline of its own holds none of them.
            std::unique_ptr<OGRGeometry> const g = GeoHilfe::LiesKurvenform(wkt, keine);
            if (GibLinientyp() != lt_gerade)
                GeoHilfe::WirfKeineGeometrie(keine, wkt, this);
            if (auto const* kurve = dynamic_cast<OGRCurve const*>(g.get())) {
                GeoHilfe::HaengeKurveAn(*this, *kurve, false, wkt, keine);
                return;
            }
            auto const* mehrfach = dynamic_cast<OGRMultiCurve const*>(g.get());
            if (mehrfach == nullptr)
                GeoHilfe::WirfKeineGeometrie(keine, wkt, this);
            // An empty collection is reported but not refused; the loop below then adds nothing.
            if (mehrfach->IsEmpty())
                GeoHilfe::Melde(Linienmeldung::kLeereLinienWKT + Umgebung::GibZeilenumbruch() + wkt);
            // Every curve after the first is passed with the flag set.
            for (int i = 0; i < mehrfach->getNumGeometries(); ++i)
                GeoHilfe::HaengeKurveAn(*this, *mehrfach->getGeometryRef(i), i != 0, wkt, keine);
            return;
        }
        OGRMultiLineString mehrfach;
        GeoLinie* vorige = nullptr;
        // vorige is captured by reference, so each part can be compared with the one read before
        // it.
        auto teil = [this, &vorige](OGRGeometry* g) { HaengeTeillinieAn(static_cast<OGRLineString*>(g), vorige); };
        if (GeoHilfe::LiesMehrfach(wkt, mehrfach, Linienmeldung::kLeereLinienWKT, keine, m_pGeometrie, teil))
            return;
        auto* ls = new OGRLineString();
        // The line takes the string before it is filled, so that Loesche in the handler reaches it
        // if reading fails.
        m_pGeometrie = ls;
        GeoHilfe::LiesWkt(*ls, wkt, keine);
    } catch (...) {
        // A refused text leaves the line empty.
        Loesche();
        throw;
    }
}

Text GeoLinie::GibText() const
{
    return GeoHilfe::Textform(*this);
}

eLinientyp GeoLinie::GibLinientyp() const
{
    // With an own string the answer is straight regardless of the components. Without one the
    // first non-empty line among them decides, so the wrapper of a bound arc reports
    // lt_kreisbogen, which the appending methods rely on when they look at the last part.
    if (m_pGeometrie || !m_pKomponenten)
        return lt_gerade;
    // Bound points have no kind of curve; they do not decide.
    for (Geometrie* k : *m_pKomponenten)
        if (k && dynamic_cast<GeoLinie const*>(k) && !k->IstLeer())
            return k->GibLinientyp();
    return lt_gerade;
}

// Counts stored points part by part: a point where two parts meet and which both store is counted
// twice, and an arc counts with its two ends.
unsigned int GeoLinie::GibAnzahlPunkte() const
{
    OGRLineString const* ls = GibLinienzug();
    unsigned int anzahl = ls ? static_cast<unsigned int>(ls->getNumPoints()) : 0;
    if (m_pKomponenten)
        for (Geometrie* k : *m_pKomponenten)
            if (k)
                anzahl += k->GibAnzahlPunkte();
    return anzahl;
}

GeoPunkt GeoLinie::GibAnfangsPunkt() const
{
    // The cast is needed because GibKomponente is not const; creation is switched off in the
    // arguments.
    OGRGeometry* g =
        const_cast<GeoLinie*>(this)->GibKomponente(geo_linie, GibLinientyp(), false, false, false);
    if (auto const* ls = dynamic_cast<OGRLineString const*>(g); ls && ls->getNumPoints() > 0)
        return PunktVon(*ls, 0, m_eKoordRefSys, m_eHoehensystem);
    // The answer may also be a multi-line string, whose first member then supplies the start.
    if (auto const* ml = dynamic_cast<OGRMultiLineString const*>(g); ml && ml->getNumGeometries() > 0) {
        auto const* ls = dynamic_cast<OGRLineString const*>(ml->getGeometryRef(0));
        if (ls && ls->getNumPoints() > 0)
            return PunktVon(*ls, 0, m_eKoordRefSys, m_eHoehensystem);
    }
    // Bound points are parts as well: a line may be made of them alone.
    if (m_pKomponenten)
        for (Geometrie* k : *m_pKomponenten)
            if (k && !k->IstLeer()) {
                if (dynamic_cast<GeoLinie const*>(k))
                    return k->GibAnfangsPunkt();
                // A bound point is returned in its own systems, not in those of this line.
                if (auto const* p = dynamic_cast<GeoPunkt const*>(k))
                    return GeoPunkt(p->X(), p->Y(), p->Z(), p->m_eKoordRefSys, p->m_eHoehensystem);
            }
    WirfLinieLeer(this);
}

GeoPunkt GeoLinie::GibEndPunkt() const
{
    // Each non-empty component replaces the candidate, so the last one wins: with an own string
    // followed by two arcs, the end of the second arc is returned. Only a line with no points at
    // all raises the error.
    std::optional<GeoPunkt> kandidat;
    OGRGeometry* g =
        const_cast<GeoLinie*>(this)->GibKomponente(geo_linie, GibLinientyp(), false, false, false);
    if (auto const* ls = dynamic_cast<OGRLineString const*>(g); ls && ls->getNumPoints() > 0) {
        kandidat = PunktVon(*ls, ls->getNumPoints() - 1, m_eKoordRefSys, m_eHoehensystem);
    } else if (auto const* ml = dynamic_cast<OGRMultiLineString const*>(g);
               ml && ml->getNumGeometries() > 0) {
        auto const* letzte =
            dynamic_cast<OGRLineString const*>(ml->getGeometryRef(ml->getNumGeometries() - 1));
        if (letzte && letzte->getNumPoints() > 0)
            kandidat = PunktVon(*letzte, letzte->getNumPoints() - 1, m_eKoordRefSys, m_eHoehensystem);
    }
    if (m_pKomponenten)
        for (Geometrie* k : *m_pKomponenten)
            if (k && !k->IstLeer()) {
                if (dynamic_cast<GeoLinie const*>(k))
                    kandidat = k->GibEndPunkt();
                else if (auto const* p = dynamic_cast<GeoPunkt const*>(k))
                    kandidat = GeoPunkt(p->X(), p->Y(), p->Z(), p->m_eKoordRefSys, p->m_eHoehensystem);
            }
    if (!kandidat)
        WirfLinieLeer(this);
    return *kandidat;
}

unsigned int GeoLinie::GibSpeicherplatz() const
{
    return static_cast<unsigned int>(sizeof(GeoLinie)) + GibSekundaerSpeicherplatz();
}

} // namespace Verdil
