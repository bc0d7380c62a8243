/*
 * Implements a tree of geometries in which each object can carry an OGR geometry of its own, a
 * list of components, or both; queries, comparison, storage figures and system setters recurse
 * through that list. A component is either owned or bound: a bound one names its holder in
 * m_pHalter, an owned one does not, and this difference decides what happens on release. Copying
 * and assignment run through copyOrAssign, letting go through GibKomponentenFrei. Destroying a
 * bound geometry is only noted, then carried out when its last holder releases it.
 */
#include "Geometrie.h"

#include "AlsText.h"
#include "Aufzaehlungstexte.h"
#include "Ausnahmen.h"
#include "GeoLinie.h"
#include "GeoPunkt.h"
#include "GeometrieEnumerator.h"
#include "Liste.h"
#include "Menge.h"
#include "Text.h"
#include "geometry/GeometrieMeldungen.h"
#include "geometry/Kurven.h"

#include <ogr_geometry.h>

#include <set>
#include <typeinfo>

namespace Verdil {

namespace {

// Compares addresses only and never looks into g or the entries. A null list counts as naming
// nobody, because holder lists are created on the first binding.
bool Nennt(Liste<Geometrie*> const* liste, Geometrie const* g)
{
    if (liste == nullptr)
        return false;
    for (auto it = liste->begin(); it != liste->end(); ++it)
        if (*it == g)
            return true;
    return false;
}

} // namespace

// ------------------------------------------------------------ life cycle

Geometrie::Geometrie()
    : m_pGeometrie(nullptr),
      m_pKomponenten(nullptr),
      m_pHalter(nullptr),
      m_eKoordRefSys(krs_undefiniert),
      m_eHoehensystem(krs_undefiniert),
      m_bVerbunden(true),
      m_bAussenrand(true)
{
}

// A copy is a new kernel object with a number of its own.
Geometrie::Geometrie(Geometrie const& quelle)
    : VerdilObjekt(),
      m_pGeometrie(nullptr),
      m_pKomponenten(nullptr),
      m_pHalter(nullptr),
      m_eKoordRefSys(krs_undefiniert),
      m_eHoehensystem(krs_undefiniert),
      m_bVerbunden(true),
      m_bAussenrand(true)
{
    // With false, nothing is released first, so the pointers must already be null from the
    // initialiser list.
    copyOrAssign(false, quelle, nullptr);
}

// The table maps source components to copies already made. Sources that share a component and are
// copied with the same table end up with copies that share one copy of it.
Geometrie::Geometrie(Geometrie const& quelle, Kopiertabelle* tabelle)
    : VerdilObjekt(),
      m_pGeometrie(nullptr),
      m_pKomponenten(nullptr),
      m_pHalter(nullptr),
      m_eKoordRefSys(krs_undefiniert),
      m_eHoehensystem(krs_undefiniert),
      m_bVerbunden(true),
      m_bAussenrand(true)
{
    copyOrAssign(false, quelle, tabelle);
}

Geometrie& Geometrie::operator=(Geometrie const& quelle)
{
    copyOrAssign(true, quelle, nullptr);
    return *this;
}

// A copy never takes over the holders of its source: the holders do not list the
// copy among their components, so it could never be destroyed (Vernichte refuses
// a held geometry) and would keep their addresses after they are gone. An
// assigned geometry keeps its own holders, which do list it.
void Geometrie::copyOrAssign(bool zuweisen, Geometrie const& quelle, Kopiertabelle* tabelle)
{
    if (zuweisen) {
        // Without this test, self-assignment would release the very content that is about to be
        // copied.
        if (&quelle == this)
            return;
        // Releases the own OGR geometry and the components before anything is copied, so a copy
        // that fails later cannot bring the old content back.
        Loesche();
    }
    try {
        if (quelle.m_pGeometrie != nullptr)
            m_pGeometrie = quelle.m_pGeometrie->clone();
        m_eKoordRefSys = quelle.m_eKoordRefSys;
        m_eHoehensystem = quelle.m_eHoehensystem;
        m_bVerbunden = quelle.m_bVerbunden;
        m_bAussenrand = quelle.m_bAussenrand;
        if (quelle.m_pKomponenten != nullptr) {
            m_pKomponenten = new Liste<Geometrie*>();
            for (auto it = quelle.m_pKomponenten->begin(); it != quelle.m_pKomponenten->end(); ++it) {
                Geometrie const* k = *it;
                // Null and empty components are dropped, so the copy's list can be shorter than
                // the source's, or present but without entries.
                if (k == nullptr || k->IstLeer())
                    continue;
                if (tabelle != nullptr) {
                    auto gefunden = tabelle->find(k);
                    if (gefunden != tabelle->end()) {
                        // Shared by several sources: the copies share one copy.
                        BindeEin(*gefunden->second);
                        m_pKomponenten->push_back(gefunden->second);
                        continue;
                    }
                }
                // A fresh copy is entered without BindeEin. It does not name this object as holder
                // and is therefore owned, while the shared copy above is bound.
                Geometrie* kopie = k->Kopiere(tabelle);
                m_pKomponenten->push_back(kopie);
            }
        }
    } catch (...) {
        // An assigned object lives on after the exception and keeps what was copied so far; its
        // own destructor releases that later.
        if (!zuweisen) {
            // The destructor does not run for a constructor that throws.
            GibKomponentenFrei();
            delete m_pGeometrie;
            m_pGeometrie = nullptr;
        }
        throw;
    }
}

Geometrie::~Geometrie()
{
    delete m_pGeometrie;
    m_pGeometrie = nullptr;
    // Must run while m_pHalter still exists, because the release compares each component with the
    // holders of this object.
    GibKomponentenFrei();
    if (m_pHalter != nullptr) {
        // Only a geometry on the stack or one deleted directly goes while it is
        // held; its holders must not keep its address.
        for (auto it = m_pHalter->begin(); it != m_pHalter->end(); ++it) {
            Geometrie* halter = *it;
            // The list is null when the holder is itself inside GibKomponentenFrei; there is then
            // nothing to take this address out of.
            if (halter != nullptr && halter != this && halter->m_pKomponenten != nullptr)
                halter->m_pKomponenten->remove(this);
        }
        delete m_pHalter;
        m_pHalter = nullptr;
    }
}

// Lets go of all components and leaves the object without a list. Bound components lose this
// holder, owned ones pass to another holder if they have one, and the rest are destroyed.
void Geometrie::GibKomponentenFrei()
{
    if (m_pKomponenten == nullptr)
        return;
    Liste<Geometrie*>* komponenten = m_pKomponenten;
    // The field is cleared before the loop, so a component destroyed below finds no list here that
    // it could change during the iteration.
    m_pKomponenten = nullptr;
    // A geometry bound twice stands twice in the list but names this holder once:
    // what is bound is decided before the first entry lets go.
    std::set<Geometrie*> gebunden;
    std::set<Geometrie*> erledigt;
    // This pass reads every component before any is destroyed. The second pass may meet an address
    // again after its object is gone.
    for (auto it = komponenten->begin(); it != komponenten->end(); ++it)
        if (*it != nullptr && Nennt((*it)->m_pHalter, this))
            gebunden.insert(*it);
    for (auto it = komponenten->begin(); it != komponenten->end(); ++it) {
        Geometrie* k = *it;
        // For a list A, A, B the second A fails the insert and is skipped before it is
        // dereferenced. A component that is also a holder of this object is left alone.
        if (k == nullptr || Nennt(m_pHalter, k) || !erledigt.insert(k).second)
            continue;
        if (gebunden.count(k) != 0) {
            // Bound, not owned: it survives, unless its creator has already let it
            // go and this was its last holder.
            k->m_pHalter->remove(this);
            if (k->m_bVernichtenAngefragt && !k->IstGebunden())
                k->Vernichte();
        } else if (k->IstGebunden()) {
            // Owned here but bound elsewhere as well (the copies of a shared
            // component): the first other holder becomes its owner, which
            // destroys it in turn.
            for (auto h = k->m_pHalter->begin(); h != k->m_pHalter->end(); ++h) {
                if (*h != nullptr && *h != k) {
                    // Erasing the entry turns a bound component into an owned one. Say P owns K,
                    // and Q and R bind it: when P goes, the holders shrink from Q, R to R and Q
                    // owns K; when Q goes, R owns it; when R goes, K is destroyed. The loop must
                    // end here, since h has been erased.
                    k->m_pHalter->erase(h);
                    break;
                }
            }
        } else {
            k->Vernichte();
        }
    }
    delete komponenten;
}

// While another geometry holds this one, the request is only recorded. GibKomponentenFrei of the
// last holder sees the flag and calls this method again, which then gets through.
void Geometrie::Vernichte() const
{
    if (IstGebunden()) {
        m_bVernichtenAngefragt = true;
        return;
    }
    VerdilObjekt::Vernichte();
}

bool Geometrie::KannVernichten() const
{
    return true;
}

// Systems, flags and the object's own holders stay as they are; only the content goes.
void Geometrie::Loesche()
{
    delete m_pGeometrie;
    m_pGeometrie = nullptr;
    GibKomponentenFrei();
}

// ------------------------------------------------------------ binding

bool Geometrie::IstGebunden() const
{
    return GibReferenz() != nullptr;
}

// typeid compares the exact class, so a type derived from GeoLinie or GeoPunkt answers false where
// a dynamic_cast would accept it. A point must also have both flags cleared.
bool Geometrie::KopieGleicht() const
{
    if (m_pGeometrie == nullptr || m_pKomponenten != nullptr || (m_pHalter != nullptr && !m_pHalter->empty()))
        return false;
    if (typeid(*this) == typeid(GeoLinie))
        return true;
    return typeid(*this) == typeid(GeoPunkt) && !m_bVerbunden && !m_bAussenrand;
}

// Returns the first holder that is neither null nor the object itself. A geometry that names only
// itself therefore counts as unbound and can be destroyed.
Geometrie* Geometrie::GibReferenz() const
{
    if (m_pHalter == nullptr)
        return nullptr;
    for (auto it = m_pHalter->begin(); it != m_pHalter->end(); ++it)
        if (*it != nullptr && *it != this)
            return *it;
    return nullptr;
}

// Writes only the holder side. The caller must also enter g in m_pKomponenten, as copyOrAssign
// does, or the release will not find it. Binding the same g again adds no second holder entry.
void Geometrie::BindeEin(Geometrie const& g)
{
    Menge<Geometrie const*> besucht;
    // Refuses rings. If A holds B and B tries to bind A, the holders of B name A, so the test is
    // true and the exception leaves both lists untouched.
    if (g.IstEnthalten(*this, besucht))
        throw FehlerSchreiben(Geometriemeldung::kBereitsEnthalten, at_SchreibenVerboten, mt_warnung, this);
    // The holder list is bookkeeping of g, not part of its value.
    Geometrie& gebunden = const_cast<Geometrie&>(g);
    if (gebunden.m_pHalter == nullptr)
        gebunden.m_pHalter = new Liste<Geometrie*>();
    else if (Nennt(gebunden.m_pHalter, this))
        return;
    gebunden.m_pHalter->push_back(this);
}

bool Geometrie::IstEnthalten(Geometrie const& x, Menge<Geometrie const*>& besucht) const
{
    // A geometry already visited answers false, which ends the walk when holder paths meet again
    // or form a loop.
    if (besucht.find(this) != besucht.end())
        return false;
    besucht.insert(this);
    // A geometry counts as contained in itself, so binding an object to itself is refused too.
    if (&x == this)
        return true;
    if (x.m_pHalter == nullptr)
        return false;
    if (Nennt(x.m_pHalter, this))
        return true;
    if (m_pHalter == nullptr)
        return false;
    for (auto u = m_pHalter->begin(); u != m_pHalter->end(); ++u) {
        Geometrie const* halter = *u;
        if (halter == nullptr)
            continue;
        if (Nennt(x.m_pHalter, halter))
            return true;
        for (auto w = x.m_pHalter->begin(); w != x.m_pHalter->end(); ++w)
            if (*w != nullptr && halter->IstEnthalten(**w, besucht))
                return true;
    }
    return false;
}

// ------------------------------------------------------------ systems

eKoordRefSys Geometrie::GibKoordRefSys(bool vertauscht) const
{
    // With vertauscht set the two systems trade places, here and in GibHoehensystem.
    return vertauscht ? m_eHoehensystem : m_eKoordRefSys;
}

eKoordRefSys Geometrie::GibHoehensystem(bool vertauscht) const
{
    return vertauscht ? m_eKoordRefSys : m_eHoehensystem;
}

void Geometrie::SetzeKoordRefSys(eKoordRefSys krs)
{
    m_eKoordRefSys = krs;
    if (m_pKomponenten == nullptr)
        return;
    // A component that already has this system is skipped together with everything below it, so
    // deeper parts with a different system are not reached through it.
    for (auto it = m_pKomponenten->begin(); it != m_pKomponenten->end(); ++it)
        if (*it != nullptr && (*it)->m_eKoordRefSys != krs)
            (*it)->SetzeKoordRefSys(krs);
}

void Geometrie::SetzeHoehensystem(eKoordRefSys hoehe)
{
    // Checked before the first assignment, so a refused value changes neither this object nor its
    // components.
    if (!IstHoehensystem(hoehe))
        throw KoordinatensystemUngueltig(Geometriemeldung::kHoehensystem1 + AlsText(hoehe) +
                                             Geometriemeldung::kHoehensystem2,
                                         at_SRSUnbekannt, mt_warnung, nullptr);
    m_eHoehensystem = hoehe;
    if (m_pKomponenten == nullptr)
        return;
    for (auto it = m_pKomponenten->begin(); it != m_pKomponenten->end(); ++it)
        if (*it != nullptr && (*it)->m_eHoehensystem != hoehe)
            (*it)->SetzeHoehensystem(hoehe);
}

// ------------------------------------------------------------ queries

bool Geometrie::IstLeer() const
{
    // An OGR geometry that exists but has no points does not count as content; the components are
    // then asked as well.
    if (m_pGeometrie != nullptr && !m_pGeometrie->IsEmpty())
        return false;
    if (m_pKomponenten == nullptr)
        return true;
    for (auto it = m_pKomponenten->begin(); it != m_pKomponenten->end(); ++it)
        if (*it != nullptr && !(*it)->IstLeer())
            return false;
    return true;
}

bool Geometrie::IstVerbunden() const
{
    return m_bVerbunden;
}

eLinientyp Geometrie::GibLinientyp() const
{
    // GeometrieBinaerform::Gib tests for lt_kreisbogen and lt_spline, so a geometry with this
    // answer is treated there as not curved.
    return lt_keine;
}

GeometrieEnumerator* Geometrie::GibEnumerator() const
{
    return new GeometrieEnumerator(*this);
}

unsigned int Geometrie::GibAnzahlKomponenten() const
{
    // Counts OGR geometries, not objects: a container without one of its own and with three simple
    // points gives 3, not 4. A null list and null entries add nothing.
    unsigned int anzahl = m_pGeometrie != nullptr ? 1 : 0;
    if (m_pKomponenten != nullptr)
        for (auto it = m_pKomponenten->begin(); it != m_pKomponenten->end(); ++it)
            if (*it != nullptr)
                anzahl += (*it)->GibAnzahlKomponenten();
    return anzahl;
}

void Geometrie::GibKomponenten(Geometrie** const ziel, unsigned int anzahl, unsigned int& gefunden) const
{
    if (m_pGeometrie != nullptr) {
        // ziel points at the next free entry; gefunden counts over the whole run.
        if (anzahl != 0)
            ziel[0] = Kopiere(nullptr);
        ++gefunden;
    }
    if (m_pKomponenten == nullptr)
        return;
    // Entries this call filled so far, relative to ziel.
    unsigned int start = gefunden;
    unsigned int basis = m_pGeometrie != nullptr ? 1 : 0;
    for (auto it = m_pKomponenten->begin(); it != m_pKomponenten->end(); ++it) {
        // The caller's gefunden may start above zero, so the position is taken from the
        // difference. With an own geometry and gefunden arriving as 4, start is 5 and the first
        // component goes to ziel[1]; after it adds one, belegt is 1 + (6 - 5) = 2.
        unsigned int belegt = basis + (gefunden - start);
        if (belegt >= anzahl)
            break;
        if (*it != nullptr)
            (*it)->GibKomponenten(ziel + belegt, anzahl - belegt, gefunden);
    }
}

// Components are compared pairwise in list order, so the same parts in another order are unequal.
// The reference and height systems are not compared.
bool Geometrie::operator==(Geometrie const& andere) const
{
    if (GibGeometrietyp() != andere.GibGeometrietyp())
        return false;
    if (&andere == this)
        return true;
    if ((m_pGeometrie == nullptr) != (andere.m_pGeometrie == nullptr))
        return false;
    if (m_pGeometrie != nullptr && !m_pGeometrie->Equals(andere.m_pGeometrie))
        return false;
    if (m_pKomponenten == nullptr && andere.m_pKomponenten == nullptr)
        return true;
    // A missing list and a list without entries count as different.
    if (m_pKomponenten == nullptr || andere.m_pKomponenten == nullptr)
        return false;
    if (m_pKomponenten->size() != andere.m_pKomponenten->size())
        return false;
    auto b = andere.m_pKomponenten->begin();
    for (auto a = m_pKomponenten->begin(); a != m_pKomponenten->end(); ++a, ++b) {
        Geometrie const* ka = *a;
        Geometrie const* kb = *b;
        // Covers two null entries as well as a component shared by both sides.
        if (ka == kb)
            continue;
        if (ka == nullptr || kb == nullptr || !(*ka == *kb))
            return false;
    }
    return true;
}

// ------------------------------------------------------------ storage

unsigned int Geometrie::GibGeometrieSpeicherplatz(OGRGeometry* g) const
{
    if (g == nullptr)
        return 0;
    // wkbFlatten removes the Z and M variants, so a point with height meets the same case as a
    // flat one.
    switch (wkbFlatten(g->getGeometryType())) {
    case wkbPoint:
        return 36;
    case wkbLineString:
        // The figure is fixed and does not grow with the number of points.
        return 24;
    case wkbPolygon: {
        auto* polygon = static_cast<OGRPolygon*>(g);
        unsigned int groesse = 20;
        if (polygon->getExteriorRing() != nullptr)
            groesse += 24;
        // A polygon with an outer ring and two holes gives 20 + 24 + 2 * 4 = 52.
        return groesse + 4 * static_cast<unsigned int>(polygon->getNumInteriorRings());
    }
    default:
        return 0;
    }
}

unsigned int Geometrie::GibSekundaerSpeicherplatz() const
{
    unsigned int groesse = GibGeometrieSpeicherplatz(m_pGeometrie);
    if (m_pKomponenten != nullptr)
        for (auto it = m_pKomponenten->begin(); it != m_pKomponenten->end(); ++it)
            if (*it != nullptr)
                groesse += (*it)->GibSekundaerSpeicherplatz();
    return groesse;
}

// ------------------------------------------------------------ refusals of the base

Geometrie* Geometrie::Interpoliere(double) const
{
    // The exception takes a non-const object, hence the cast in this const method; the refusals
    // below do the same.
    throw NichtImplementiert(Geometriemeldung::kInterpoliere, at_NichtImpl, mt_fehler,
                             const_cast<Geometrie*>(this));
}

Geometrie* Geometrie::Transformiere(eKoordRefSys ziel) const
{
    // TransformiereKomponentenNach calls Transformiere on each component, so one that ends up here
    // aborts the transformation of the whole geometry.
    throw KoordinatensystemUngueltig(Geometriemeldung::kTransformation1 + AlsText(GibGeometrietyp()) +
                                         Geometriemeldung::kTransformation2 + AlsText(GibKoordRefSys(false)) +
                                         Geometriemeldung::kTransformation3 + AlsText(ziel) +
                                         Geometriemeldung::kTransformation4,
                                     at_SRSUnbekannt, mt_warnung, nullptr);
}

void Geometrie::Verteile(eKoordRefSys, eKoordRefSys, eOperation, GeoPunkt const*, double&, Geometrie*&,
                         Segmentliste*) const
{
    throw NichtImplementiert(Geometriemeldung::kVerteile, at_NichtImpl, mt_fehler,
                             const_cast<Geometrie*>(this));
}

void Geometrie::Segmentiere(Segmentliste&) const
{
    throw NichtImplementiert(Geometriemeldung::kSegmentiere, at_NichtImpl, mt_fehler,
                             const_cast<Geometrie*>(this));
}

// ------------------------------------------------------------ start-up

void Geometrie::Initialisiere()
{
    // Only builds the lookup tables of the cube root before any geometry needs it.
    (void)Kubikwurzel(126.0);
}

// Overwrites the pointers of ziel without releasing them, so ziel must come without an OGR
// geometry and without components. Flattening works on a clone and leaves this object's heights
// intact.
void Geometrie::WandleFlachNach(Geometrie& ziel) const
{
    if (m_pGeometrie) {
        OGRGeometry* flach = m_pGeometrie->clone();
        flach->flattenTo2D();
        ziel.m_pGeometrie = flach;
    }
    if (m_pKomponenten) {
        ziel.m_pKomponenten = new Liste<Geometrie*>();
        for (Geometrie* k : *m_pKomponenten)
            if (k)
                if (Geometrie* flach = k->Wandle2D())
                    ziel.m_pKomponenten->push_back(flach);
    }
}

// Handles the components only; the own OGR geometry is left to the caller. Results are appended to
// a list ziel already has, and null results are left out.
void Geometrie::TransformiereKomponentenNach(Geometrie& ziel, eKoordRefSys krs) const
{
    if (!m_pKomponenten)
        return;
    if (!ziel.m_pKomponenten)
        ziel.m_pKomponenten = new Liste<Geometrie*>();
    for (Geometrie* k : *m_pKomponenten)
        if (k)
            if (Geometrie* t = k->Transformiere(krs))
                ziel.m_pKomponenten->push_back(t);
}

// Takes over both pointers: g becomes the content of teil, and teil becomes an owned component,
// since no holder is entered. teil must not carry an OGR geometry yet, because the pointer is
// overwritten. GeometrieBinaerform::Erzeuge gives up its own hold on g only after this call
// returns.
void Geometrie::HaengeTeilAn(Geometrie* teil, OGRGeometry* g)
{
    teil->m_pGeometrie = g;
    teil->m_eKoordRefSys = m_eKoordRefSys;
    teil->m_eHoehensystem = m_eHoehensystem;
    teil->m_bAussenrand = m_bAussenrand;
    teil->m_bVerbunden = false;
    if (!m_pKomponenten)
        m_pKomponenten = new Liste<Geometrie*>();
    m_pKomponenten->push_back(teil);
}

} // namespace Verdil
