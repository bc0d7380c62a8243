// The dataset's public face apart from its walks: counts and types, version,
// key-meaning list, profile, lookup, placing objects, the switches and values
// the readers keep, and the xlink:href table.

#include "Datenbestand.h"

#include "AnyEnumerator.h"
#include "AnyType.h"
#include "Ausnahmen.h"
#include "Fachbedeutungsliste.h"
#include "Fachobjekt.h"
#include "FblVersion.h"
#include "LockingConditional.h"
#include "ObjektFreigabe.h"
#include "objects/Eigenbereich.h"
#include "Objektart.h"
#include "SyncContainer.h"
#include "objects/Bestandsmeldungen.h"
#include "schema/Profildienste.h"

#include <algorithm>

namespace Verdil {

using namespace Bestandsmeldung;

namespace {

// Every method below that takes the dataset lock gets it from here, the one SyncContainer holds.
// Calls nest: KopiereObjekte keeps it while KopiereObjekt takes it again for each element, so a
// thread that holds it must be able to enter it once more.
Sync::CriticalRegion* Bestandssperre()
{
    return SyncContainer::Objekt()->GibDatenbestandSperre();
}

} // namespace

// ------------------------------------------------------------------ counts and types

unsigned int Datenbestand::GibAnzahl() const
{
    // Summed at full width and narrowed once at the end. Emptying the dataset uses this count to
    // size its list of handles and its progress step.
    std::size_t anzahl = 0;
    for (auto const& [name, handles] : m_Sammlung.m_mapTypen)
        anzahl += handles.size();
    return static_cast<unsigned int>(anzahl);
}

Liste<Text> Datenbestand::GibObjektarten() const
{
    LockingConditional sperre(Bestandssperre(), 1, __LINE__, "Datenbestand");
    Liste<Text> arten;
    // Removing the last object of a type leaves the type's entry in the map with an empty set, so
    // the map's keys alone would also name types that no longer have objects.
    for (auto const& [name, handles] : m_Sammlung.m_mapTypen)
        if (!handles.empty())
            arten.push_back(name);
    return arten;
}

unsigned int Datenbestand::GibAnzahlObjekte(Text const& art) const
{
    LockingConditional sperre(Bestandssperre(), 1, __LINE__, "Datenbestand");
    // A type never entered and a type whose objects have all been removed both give 0.
    auto typ = m_Sammlung.m_mapTypen.find(art);
    return typ == m_Sammlung.m_mapTypen.end() ? 0u : static_cast<unsigned int>(typ->second.size());
}

// ------------------------------------------------------------------ attributes

FblVersion* Datenbestand::GibFblVersion() const
{
    // SetzeFbl(nullptr) leaves the dataset without a list, so callers must expect null.
    return m_pFbl ? m_pFbl->GibFblVersion() : nullptr;
}

// The dataset owns its list: it keeps a copy of the one passed in and destroys that copy when
// replaced. Because the copy is made first, even the list held at the moment may be passed in.
void Datenbestand::SetzeFbl(Fachbedeutungsliste const* liste)
{
    // The copy first: a failing copy leaves the list held so far.
    Fachbedeutungsliste* neu = liste ? liste->Kopiere() : nullptr;
    if (m_pFbl)
        m_pFbl->Vernichte();
    m_pFbl = neu;
}

// Null detaches the current profile. The profile is not owned: the dataset is only entered with it
// and taken out again, at the latest in the destructor.
void Datenbestand::SetzeProfil(Profil const* profil)
{
    if (profil) {
        // A profile that yields no version is refused like one of another version; the message
        // then shows "?" in its place.
        Version const* version = GibProfildienste()->GibVersion(profil);
        if (!version || *version != m_Version)
            throw VersionVerschieden(kBestandVersion + m_Version.GibText(false) + kZurProfilVersion +
                                         (version ? version->GibText(false) : Text("?")),
                                     at_VersionFalsch, mt_fehler, this);
    }
    // Setting the same profile again must stop here, or the steps below would enter the dataset
    // and then take it straight out again.
    if (profil == m_pProfil)
        return;
    // The new profile comes first: if entering fails with an exception, the dataset is still
    // entered with the old one and m_pProfil still points to it.
    if (profil)
        GibProfildienste()->Eintragen(profil, this);
    if (m_pProfil)
        GibProfildienste()->Austragen(m_pProfil, this);
    m_pProfil = profil;
}

unsigned long long Datenbestand::GibSpeicherplatz() const
{
    unsigned long long groesse = sizeof(Datenbestand);
    for (auto const& [name, handles] : m_Sammlung.m_mapTypen) {
        for (uint64_t wert : handles) {
            // Handles that resolve to no object add nothing to the sum; the others are held while
            // they are measured.
            if (Fachobjekt* objekt = PasIdentifizierer(wert)) {
                FixMe halt(objekt);
                groesse += objekt->GibSpeicherplatz();
            }
        }
    }
    return groesse;
}

// Null means unknown, but also an object that another worker is still filling, which ObjektFinden
// hides.
Fachobjekt* Datenbestand::Suche(Text const& kennung) const
{
    return ObjektFinden(kennung);
}

// The switch is read when the dataset is emptied: if on, swapped-out objects are read back to be
// destroyed instead of being dropped unread.
void Datenbestand::SetzeRelationsLoeschung(bool an)
{
    LockingConditional sperre(Bestandssperre(), 1, __LINE__, "Datenbestand");
    m_bRelationsLoeschung = an;
}

bool Datenbestand::GibRelationsLoeschung() const
{
    LockingConditional sperre(Bestandssperre(), 1, __LINE__, "Datenbestand");
    return m_bRelationsLoeschung;
}

// Reads and sets the switch under one lock, so the value returned is the one replaced and a caller
// can restore it afterwards.
bool Datenbestand::LoescheRelationenVollstaendig(bool an)
{
    LockingConditional sperre(Bestandssperre(), 1, __LINE__, "Datenbestand");
    bool const vorher = m_bRelationsLoeschung;
    m_bRelationsLoeschung = an;
    return vorher;
}

DomainState Datenbestand::SetzeStatus(DomainState status)
{
    DomainState const vorher = m_eStatus;
    m_eStatus = status;
    return vorher;
}

DomainState Datenbestand::ErfrageStatus() const
{
    LockingConditional sperre(Bestandssperre(), 1, __LINE__, "Datenbestand");
    return m_eStatus;
}

void Datenbestand::Schreibe(Text const&, Fortschrittswaechter*, Abbruchsignal*)
{
    throw NichtImplementiert(Text(kKeineDatenbank), at_NichtImpl, mt_fehler, this);
}

// ------------------------------------------------------------------ placing objects

Fachobjekt* Datenbestand::FuegeHinzu(Objektart const* art)
{
    LockingConditional sperre(Bestandssperre(), 1, __LINE__, "Datenbestand");
    // A missing type is reported as a version mismatch with "?" for its version. Both checks come
    // before the object is made, so a refused call leaves nothing behind.
    if (!art)
        throw VersionVerschieden(kBestandVersion + m_Version.GibText(true) + kZurObjektartVersion + Text("?"),
                                 at_VersionFalsch, mt_fehler, this);
    if (*art->GibVersion() != m_Version)
        throw VersionVerschieden(kBestandVersion + m_Version.GibText(true) + kZurObjektartVersion +
                                     art->GibVersion()->GibText(true),
                                 at_VersionFalsch, mt_fehler, this);
    return Fachobjekt::Erzeuge(art, this, false);
}

void Datenbestand::KopiereObjekt(Fachobjekt* objekt)
{
    LockingConditional sperre(Bestandssperre(), 1, __LINE__, "Datenbestand");
    // An object already in this dataset is not duplicated.
    if (!objekt || objekt->GibDatenbestand() == this)
        return;
    // If the copy already belongs to this dataset when it arrives, ObjektEintragen returns without
    // entering it twice.
    FuegeHinzu(objekt->Kopiere(this));
}

namespace {

// Every object of the value, in its order; elements that resolve to nothing
// are skipped.
template <class F>
void FuerJedesObjekt(AnyType const* wert, F&& f)
{
    // The value must be non-null and hold objects; both callers check this first.
    AnyType::AnyEnumerator<Fachobjekt*>* e = wert->GibEnumerator<Fachobjekt*>();
    ObjektFreigabe freigabe(e);
    for (; !e->IstBeendet(); e->Weiter())
        if (Fachobjekt* objekt = e->GibObjekt())
            f(objekt);
}

} // namespace

void Datenbestand::KopiereObjekte(AnyType const* objekte)
{
    LockingConditional sperre(Bestandssperre(), 1, __LINE__, "Datenbestand");
    if (!objekte || objekte->GibTyp() != typ_fachobjekt)
        throw FehlerLesen(Text(kKopierenOhneObjekte), at_FehlerInhalt, mt_fehler, this);
    // There is no rollback: if one copy fails, those made before it stay in the dataset.
    FuerJedesObjekt(objekte, [this](Fachobjekt* objekt) { KopiereObjekt(objekt); });
}

void Datenbestand::Verschiebe(Fachobjekt* objekt)
{
    LockingConditional sperre(Bestandssperre(), 1, __LINE__, "Datenbestand");
    if (!objekt)
        return;
    Datenbestand* alt = objekt->GibDatenbestand();
    if (alt == this)
        return;
    try {
        // An object without a dataset is simply entered. Within one version the object itself
        // changes over, leaving the old registry first. Across versions ObjektEintragen would
        // refuse it, so a copy is entered here, and only then is the original removed; a failing
        // copy leaves the original where it was.
        if (!alt) {
            FuegeHinzu(objekt);
        } else if (alt->m_Version == m_Version) {
            alt->ObjektEntfernen(objekt);
            FuegeHinzu(objekt);
        } else {
            FuegeHinzu(objekt->Kopiere(this));
            alt->ObjektEntfernen(objekt);
        }
    } catch (FehlerEntfernen const&) {
        // The old dataset did not have the object in its collection; callers see this as a failed
        // move rather than a failed removal.
        throw FehlerBewegen(Text(kVerschieben), at_ObjektFehlt, mt_warnung, objekt);
    }
    // Under the dataset section, which lookups by identifier take as well.
    Eigenbereich::Aufnehmen(objekt, this);
}

void Datenbestand::Verschiebe(AnyType const* objekte)
{
    if (!objekte || objekte->GibTyp() != typ_fachobjekt)
        throw FehlerLesen(Text(kVerschiebenOhneObjekte), at_FehlerInhalt, mt_fehler, this);
    // The lock is taken for each object, not for the whole run, and objects moved before a failure
    // stay moved.
    FuerJedesObjekt(objekte, [this](Fachobjekt* objekt) { Verschiebe(objekt); });
}

// ------------------------------------------------------------------ xlink:href table

Liste<Text> Datenbestand::Finde_XlinkHref(Fachobjekt const* objekt, Text const& schluessel) const
{
    if (!objekt)
        return Liste<Text>();
    // The table is keyed by the object's handle value, then by the key, and each list holds the
    // hrefs in the order they were entered. The caller gets a copy, empty if either level is
    // missing.
    auto eintrag = m_mapHref.find(PasIdentifizierer(objekt).GibWert());
    if (eintrag == m_mapHref.end())
        return Liste<Text>();
    auto liste = eintrag->second.find(schluessel);
    return liste == eintrag->second.end() ? Liste<Text>() : liste->second;
}

bool Datenbestand::Trage_XlinkHrefEin(Fachobjekt const* objekt, Text const& schluessel, Text const& href)
{
    if (!objekt)
        return false;
    // Creates both levels on demand. A list created here cannot contain the href yet, so it is
    // filled below and no empty list remains.
    Liste<Text>& liste = m_mapHref[PasIdentifizierer(objekt).GibWert()][schluessel];
    // Each href stands once per object and key: entering "a", "b", "a" leaves "a", "b", and the
    // third call returns false.
    if (liste.find(liste.begin(), liste.end(), href) != liste.end())
        return false;
    liste.push_back(href);
    return true;
}

bool Datenbestand::Loesche_XlinkHref(Fachobjekt const* objekt, Text const& schluessel, Text const& href)
{
    if (!objekt)
        return false;
    auto eintrag = m_mapHref.find(PasIdentifizierer(objekt).GibWert());
    if (eintrag == m_mapHref.end())
        return false;
    auto liste = eintrag->second.find(schluessel);
    if (liste == eintrag->second.end())
        return false;
    auto stelle = liste->second.find(liste->second.begin(), liste->second.end(), href);
    if (stelle == liste->second.end())
        return false;
    liste->second.erase(stelle);
    // Emptied levels are removed from the inside out. Deleting the only href of an object's only
    // key drops the list, which empties the inner map, which then drops the object's entry.
    if (liste->second.size() == 0)
        eintrag->second.erase(liste);
    if (eintrag->second.empty())
        m_mapHref.erase(eintrag);
    return true;
}

} // namespace Verdil
