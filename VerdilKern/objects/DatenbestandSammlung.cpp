// Walking a dataset: the collection's iterators with their registries, and the
// kernel enumerator over its objects.

#include "Datenbestand.h"

#include "Ausnahmen.h"
#include "Datum.h"
#include "Koordinate.h"
#include "AusnahmeBehaelter.h"
#include "Fachobjekt.h"
#include "Objektartfilter.h"
#include "Sync.h"

#include <type_traits>
#include "objects/Bestandsmeldungen.h"

namespace Verdil {

using namespace Bestandsmeldung;

namespace {

// The null position: the end of one process-wide empty handle set.
Datenbestand::Handlemenge const& LeereMenge()
{
    // Allocated on first use and never freed, so its end() stays valid even for iterators that
    // live on into static destruction.
    static Datenbestand::Handlemenge const* leer = new Datenbestand::Handlemenge;
    return *leer;
}

} // namespace

// ------------------------------------------------------------------ collection

Datenbestand::ObjectCollection::ObjectCollection() : m_pSperre(std::make_unique<Sync::CriticalRegion>())
{
}

Datenbestand::ObjectCollection::~ObjectCollection()
{
    // Every iterator still registered is detached: it then refers to nothing.
    Sync::RegionLock sperre(m_pSperre.get());
    // The registries hold plain addresses, cast back to the class that Melde filed there. Clearing
    // m_pSammlung turns the iterator's later Abmelden into a no-op; without that it would lock and
    // edit a registry that is gone.
    for (void* p : m_setIteratoren) {
        auto* it = static_cast<iterator*>(p);
        it->m_pSammlung = nullptr;
        it->Nullstelle();
    }
    for (void* p : m_setKonstIteratoren) {
        auto* it = static_cast<const_iterator*>(p);
        it->m_pSammlung = nullptr;
        it->Nullstelle();
    }
    m_setIteratoren.clear();
    m_setKonstIteratoren.clear();
}

// ------------------------------------------------------------------ iterators

template <bool K>
Datenbestand::ObjectCollection::Position<K>::Position(ObjectCollection const* sammlung, bool amEnde)
{
    // The collection must not be null, as it is read right after. Registering also sets
    // m_pSammlung, which SucheBelegt needs for its end test.
    Melde(sammlung);
    m_Typ = sammlung->m_mapTypen.end();
    Nullstelle();
    if (amEnde)
        return;
    m_Typ = sammlung->m_mapTypen.begin();
    if (m_Typ == sammlung->m_mapTypen.end())
        return;
    m_Handle = m_Typ->second.begin();
    m_bNull = false;
    SucheBelegt();
}

// Stands directly on a known element, as find and cfind need it. Both positions must come from
// this collection, with handle inside typ's own set; nothing is checked here.
template <bool K>
Datenbestand::ObjectCollection::Position<K>::Position(ObjectCollection const* sammlung,
                                                      Typkarte::const_iterator typ,
                                                      Handlemenge::const_iterator handle)
    : m_Typ(typ), m_Handle(handle), m_bNull(false)
{
    Melde(sammlung);
}

// A copy files its own address, since the registry knows iterators by address and the source's
// entry does not cover it.
template <bool K>
Datenbestand::ObjectCollection::Position<K>::Position(Position const& andere)
    : m_Typ(andere.m_Typ), m_Handle(andere.m_Handle), m_bNull(andere.m_bNull)
{
    Melde(andere.m_pSammlung);
}

template <bool K>
Datenbestand::ObjectCollection::Position<K>& Datenbestand::ObjectCollection::Position<K>::operator=(
    Position const& andere)
{
    if (this == &andere)
        return *this;
    // The registry entry changes only with the collection, so assignment within one collection
    // takes no lock. Abmelden must run first, because Melde overwrites the pointer that leads to
    // the old registry.
    if (m_pSammlung != andere.m_pSammlung) {
        Abmelden();
        Melde(andere.m_pSammlung);
    }
    m_Typ = andere.m_Typ;
    m_Handle = andere.m_Handle;
    m_bNull = andere.m_bNull;
    return *this;
}

// An entry left behind would make the collection's destructor write into a dead iterator.
template <bool K>
Datenbestand::ObjectCollection::Position<K>::~Position()
{
    Abmelden();
}

// Picks the registry by K, matching the casts in the collection's destructor. A null collection
// leaves the iterator detached and unregistered.
template <bool K>
void Datenbestand::ObjectCollection::Position<K>::Melde(ObjectCollection const* sammlung)
{
    m_pSammlung = sammlung;
    if (!sammlung)
        return;
    Sync::RegionLock sperre(&sammlung->Sperre());
    (K ? sammlung->m_setKonstIteratoren : sammlung->m_setIteratoren).insert(this);
}

template <bool K>
void Datenbestand::ObjectCollection::Position<K>::Abmelden()
{
    if (!m_pSammlung)
        return;
    Sync::RegionLock sperre(&m_pSammlung->Sperre());
    (K ? m_pSammlung->m_setKonstIteratoren : m_pSammlung->m_setIteratoren).erase(this);
    m_pSammlung = nullptr;
}

// Leaves m_Typ alone, so the null mark by itself does not mean the end of the walk: with m_Typ
// still on a type it means the end of that type. AmEnde tells the two apart.
template <bool K>
void Datenbestand::ObjectCollection::Position<K>::Nullstelle()
{
    m_Handle = LeereMenge().end();
    m_bNull = true;
}

// A detached iterator counts as ended; that test has to come first, as the map is reached through
// m_pSammlung.
template <bool K>
bool Datenbestand::ObjectCollection::Position<K>::AmEnde() const
{
    return !m_pSammlung || m_Typ == m_pSammlung->m_mapTypen.end();
}

// Requires m_Typ on a real type and m_Handle inside that type's set. It loops because empty types
// may follow each other: with A {1}, B {} and C {7}, a step off 1 reaches A's end, passes B and
// stops at 7.
template <bool K>
void Datenbestand::ObjectCollection::Position<K>::SucheBelegt()
{
    while (m_Handle == m_Typ->second.end()) {
        ++m_Typ;
        if (m_Typ == m_pSammlung->m_mapTypen.end()) {
            Nullstelle();
            return;
        }
        m_Handle = m_Typ->second.begin();
    }
}

template <bool K>
Datenbestand::ObjectCollection::Position<K>& Datenbestand::ObjectCollection::Position<K>::operator++()
{
    // Stepping at the end stays at the end, also for a detached iterator.
    if (AmEnde()) {
        Nullstelle();
        return *this;
    }
    if (m_bNull) {
        // Moved to the end of its type: continue with the next type.
        m_bNull = false;
        // SucheBelegt compares with the current type's set, while the position in hand belongs to
        // the shared empty set.
        m_Handle = m_Typ->second.end();
    } else if (m_Handle != m_Typ->second.end()) {
        ++m_Handle;
    }
    SucheBelegt();
    return *this;
}

template <bool K>
Datenbestand::ObjectCollection::Position<K> Datenbestand::ObjectCollection::Position<K>::operator++(int)
{
    Position vorher(*this);
    ++*this;
    return vorher;
}

template <bool K>
bool Datenbestand::ObjectCollection::Position<K>::operator==(Position const& andere) const
{
    if (m_pSammlung != andere.m_pSammlung)
        return false;
    // Both are detached, so m_Typ can no longer be compared; the null mark and the handle are what
    // is left.
    if (!m_pSammlung)
        return m_bNull == andere.m_bNull && (m_bNull || m_Handle == andere.m_Handle);
    bool const ende = AmEnde();
    if (ende || andere.AmEnde())
        return ende && andere.AmEnde();
    // The types are compared before the handles, because positions from different sets must not be
    // compared with each other.
    return m_Typ == andere.m_Typ && m_bNull == andere.m_bNull && (m_bNull || m_Handle == andere.m_Handle);
}

template <bool K>
PasIdentifizierer Datenbestand::ObjectCollection::Position<K>::operator*() const
{
    // The order matters: m_Typ may be dereferenced only before the end, and a null position
    // belongs to the empty set, so it cannot be compared with the type's set.
    if (AmEnde() || m_bNull || m_Handle == m_Typ->second.end())
        throw AusnahmeBehaelter(Text("AbbruchFehler"), Text(kIteratorUnbelegt), at_ObjektFehlt, mt_fehler,
                                nullptr);
    return PasIdentifizierer(*m_Handle);
}

// Skips the rest of the current type without walking it. Until the next ++ the iterator cannot be
// dereferenced, though AmEnde is still false.
template <bool K>
void Datenbestand::ObjectCollection::Position<K>::ZumTypende()
{
    if (AmEnde()) {
        Nullstelle();
        return;
    }
    // The null mark stands for "at the end of the current type"; the next step
    // goes on with the following type.
    m_Handle = LeereMenge().end();
    m_bNull = true;
}

template class Datenbestand::ObjectCollection::Position<false>;
template class Datenbestand::ObjectCollection::Position<true>;

// ------------------------------------------------------------------ the dataset's walks

Datenbestand::ObjectCollection::iterator Datenbestand::begin()
{
    return ObjectCollection::iterator(&m_Sammlung, false);
}

// Each call builds and registers a new iterator, so a loop that keeps the end in a variable saves
// taking the lock on each turn.
Datenbestand::ObjectCollection::iterator Datenbestand::end()
{
    return ObjectCollection::iterator(&m_Sammlung, true);
}

Datenbestand::ObjectCollection::const_iterator Datenbestand::cbegin() const
{
    return ObjectCollection::const_iterator(&m_Sammlung, false);
}

Datenbestand::ObjectCollection::const_iterator Datenbestand::cend() const
{
    return ObjectCollection::const_iterator(&m_Sammlung, true);
}

// Looks up the set of the object's type, then the handle in it. The out parameters are usable only
// after true: for a handle without an object neither is set, and for an unknown type typ is the
// map's end.
bool Datenbestand::Lokalisiere(PasIdentifizierer const& handle,
                               ObjectCollection::Typkarte::const_iterator& typ,
                               Handlemenge::const_iterator& stelle) const
{
    Fachobjekt* objekt = handle;
    if (!objekt)
        return false;
    typ = m_Sammlung.m_mapTypen.find(objekt->GibObjektartname());
    if (typ == m_Sammlung.m_mapTypen.end())
        return false;
    stelle = typ->second.find(handle.GibWert());
    return stelle != typ->second.end();
}

Datenbestand::ObjectCollection::iterator Datenbestand::find(PasIdentifizierer const& handle)
{
    ObjectCollection::Typkarte::const_iterator typ;
    Handlemenge::const_iterator stelle;
    if (!Lokalisiere(handle, typ, stelle))
        return end();
    return ObjectCollection::iterator(&m_Sammlung, typ, stelle);
}

Datenbestand::ObjectCollection::const_iterator Datenbestand::cfind(PasIdentifizierer const& handle) const
{
    ObjectCollection::Typkarte::const_iterator typ;
    Handlemenge::const_iterator stelle;
    if (!Lokalisiere(handle, typ, stelle))
        return cend();
    return ObjectCollection::const_iterator(&m_Sammlung, typ, stelle);
}

// ------------------------------------------------------------------ enumerator

Datenbestand::FachobjektEnumerator* Datenbestand::GibEnumerator(Objektartfilter const* filter) const
{
    return new FachobjektEnumerator(this, filter);
}

// The dataset must not be null. The enumerator holds and destroys its own copy of the filter, so
// the caller keeps the one passed in.
Datenbestand::FachobjektEnumerator::FachobjektEnumerator(Datenbestand const* bestand,
                                                         Objektartfilter const* filter)
    : m_pBestand(bestand), m_Position(bestand->cbegin()), m_pFilter(filter ? filter->Kopiere() : nullptr)
{
}

// Needs its own copy of the filter, because the destructor calls Vernichte on the one it holds.
Datenbestand::FachobjektEnumerator::FachobjektEnumerator(FachobjektEnumerator const& andere)
    : Enumerator(andere),
      m_pBestand(andere.m_pBestand),
      m_Position(andere.m_Position),
      m_pAktuell(andere.m_pAktuell),
      m_pFilter(andere.m_pFilter ? andere.m_pFilter->Kopiere() : nullptr),
      m_bGeliefert(andere.m_bGeliefert)
{
}

Datenbestand::FachobjektEnumerator& Datenbestand::FachobjektEnumerator::operator=(
    FachobjektEnumerator const& andere)
{
    if (this == &andere)
        return *this;
    // Copied before the old filter is destroyed, so an exception from Kopiere leaves this
    // enumerator as it was.
    Objektartfilter* filter = andere.m_pFilter ? andere.m_pFilter->Kopiere() : nullptr;
    if (m_pFilter)
        m_pFilter->Vernichte();
    m_pFilter = filter;
    m_pBestand = andere.m_pBestand;
    m_Position = andere.m_Position;
    m_pAktuell = andere.m_pAktuell;
    m_bGeliefert = andere.m_bGeliefert;
    return *this;
}

Datenbestand::FachobjektEnumerator::~FachobjektEnumerator()
{
    if (m_pFilter)
        m_pFilter->Vernichte();
}

Text Datenbestand::FachobjektEnumerator::GibKlassenname() const
{
    return Text("FachobjektEnumerator");
}

// Stays put if the current object is live, otherwise moves on past deleted objects and handles
// that resolve to none. False means the walk has reached the end.
bool Datenbestand::FachobjektEnumerator::UeberspringeGeloeschte() const
{
    ObjectCollection::const_iterator const ende = m_pBestand->cend();
    while (m_Position != ende) {
        Fachobjekt* objekt = *m_Position;
        if (objekt && !VerdilObjekt::IstGeloescht(objekt))
            return true;
        ++m_Position;
    }
    return false;
}

void Datenbestand::FachobjektEnumerator::Next() const
{
    ObjectCollection::const_iterator const ende = m_pBestand->cend();
    m_pAktuell = nullptr;
    if (m_Position == ende)
        return;
    // The walk starts on an object not yet handed out, so the first call must not step: with
    // objects 1, 2, 3 the calls find 1, then 2, then 3.
    if (m_bGeliefert)
        ++m_Position;
    else
        m_bGeliefert = true;
    if (!UeberspringeGeloeschte())
        return;
    m_pAktuell = *m_Position;
    // The filter judges the type alone, so one refusal rules out the whole type: 1000 live objects
    // of a refused type cost one test. The step after ZumTypende is needed, as the null position
    // it leaves cannot be dereferenced.
    while (m_pFilter && m_pAktuell && !m_pFilter->PrueftTyp(m_pAktuell->GibObjektart())) {
        m_pAktuell = nullptr;
        m_Position.ZumTypende();
        ++m_Position;
        if (!UeberspringeGeloeschte())
            return;
        m_pAktuell = *m_Position;
    }
}

// With no current object it has to search, and Next would count the find as delivered. Resetting
// the mark keeps the find pending: GibObjekt hands it out, and a Weiter before that lands on the
// same object again.
bool Datenbestand::FachobjektEnumerator::IstBeendet() const
{
    if (!m_pAktuell) {
        bool const geliefert = m_bGeliefert;
        Next();
        // Only a peek: the object found is not yet delivered.
        if (m_bGeliefert != geliefert)
            m_bGeliefert = geliefert;
    }
    return m_pAktuell == nullptr;
}

void Datenbestand::FachobjektEnumerator::Weiter()
{
    Next();
}

// Clearing m_bGeliefert lets the following Next stay on the first object instead of stepping over
// it. The filter is kept.
void Datenbestand::FachobjektEnumerator::ZumAnfang()
{
    m_Position = m_pBestand->cbegin();
    m_pAktuell = nullptr;
    m_bGeliefert = false;
}

// Delivers for the two Fachobjekt pointer types; for another T the body compiles to the throw. It
// works without a preceding IstBeendet, fetching the object itself, and returns null at the end.
template <class T>
T Datenbestand::FachobjektEnumerator::GibObjekt() const
{
    if constexpr (std::is_same_v<T, Fachobjekt*> || std::is_same_v<T, Fachobjekt const*>) {
        if (!m_pAktuell)
            Next();
        m_bGeliefert = true;
        // Resolved again: since it was found the store may have swapped it out
        // (a host asks between other calls), and its address be another's.
        if (m_pAktuell)
            m_pAktuell = *m_Position;
        return m_pAktuell;
    } else {
        throw TypUngueltig(Text(kEnumeratorTyp), at_TypUnbekannt, mt_fehler,
                           const_cast<FachobjektEnumerator*>(this));
    }
}

class Profil;
class Eigenschaft;
class Objektart;

// Every type the generic Enumerator::GibObjekt hands on.
#define VERDIL_FACHOBJEKTENUMERATOR(T) template T Datenbestand::FachobjektEnumerator::GibObjekt<T>() const;
// The template's body lies in this source file, so a type missing from the list would leave its
// callers elsewhere without a definition to link.
VERDIL_FACHOBJEKTENUMERATOR(int)
VERDIL_FACHOBJEKTENUMERATOR(double)
VERDIL_FACHOBJEKTENUMERATOR(float)
VERDIL_FACHOBJEKTENUMERATOR(bool)
VERDIL_FACHOBJEKTENUMERATOR(unsigned long long)
VERDIL_FACHOBJEKTENUMERATOR(Text)
VERDIL_FACHOBJEKTENUMERATOR(Datum)
VERDIL_FACHOBJEKTENUMERATOR(Koordinate)
VERDIL_FACHOBJEKTENUMERATOR(Fachobjekt*)
VERDIL_FACHOBJEKTENUMERATOR(Fachobjekt const*)
VERDIL_FACHOBJEKTENUMERATOR(Geometrie*)
VERDIL_FACHOBJEKTENUMERATOR(Binaerdaten*)
VERDIL_FACHOBJEKTENUMERATOR(GeoPunkt*)
VERDIL_FACHOBJEKTENUMERATOR(GeoPfad*)
VERDIL_FACHOBJEKTENUMERATOR(GeoLinie*)
VERDIL_FACHOBJEKTENUMERATOR(GeoSpline*)
VERDIL_FACHOBJEKTENUMERATOR(GeoKreisbogen*)
VERDIL_FACHOBJEKTENUMERATOR(GeoFlaeche*)
VERDIL_FACHOBJEKTENUMERATOR(GeoVolumen*)
VERDIL_FACHOBJEKTENUMERATOR(Profil*)
VERDIL_FACHOBJEKTENUMERATOR(Version*)
VERDIL_FACHOBJEKTENUMERATOR(Version const*)
VERDIL_FACHOBJEKTENUMERATOR(Objektart const*)
VERDIL_FACHOBJEKTENUMERATOR(Eigenschaft const*)
#undef VERDIL_FACHOBJEKTENUMERATOR

} // namespace Verdil
