// The profile enumerators, and the profile operations that make or count
// object-type enumerations.

#include "ProfilEnumerator.h"

#include "Ausnahmen.h"
#include "Datum.h"
#include "Eigenschaft.h"
#include "Fachmodell.h"
#include "Koordinate.h"
#include "Objektart.h"
#include "Version.h"
#include "profile/ProfilIntern.h"
#include "profile/Profilmeldungen.h"
#include "profile/Profilvokabular.h"
#include "schema/Enumeratortypen.h"

#include <algorithm>

namespace Verdil {

namespace V = Profilvokabular;
namespace M = Profilmeldung;

// ---------------------------------------------------------------- object types

Profil::ObjektartEnumerator::ObjektartEnumerator(Profil const* profil, Eigenschaft const* relation)
    : m_pProfil(profil), m_Arten(profil->GibVersion()), m_pRelation(relation), m_nPosition(0)
{
    // With a relation the targets are gathered once, here, and the walk runs over m_Ziele by
    // position. Without one m_Arten is walked lazily and filtered against the profile at each
    // step. m_pRelation decides between the two modes in the methods below.
    if (relation)
        Initialisiere();
}

Profil::ObjektartEnumerator::ObjektartEnumerator(ObjektartEnumerator const& andere)
    : Enumerator(andere),
      m_pProfil(andere.m_pProfil),
      m_Arten(andere.m_Arten),
      m_pRelation(andere.m_pRelation),
      m_Ziele(andere.m_Ziele),
      m_nPosition(andere.m_nPosition)
{
}

Profil::ObjektartEnumerator& Profil::ObjektartEnumerator::operator=(ObjektartEnumerator const& andere)
{
    if (this != &andere) {
        m_pProfil = andere.m_pProfil;
        m_Arten = andere.m_Arten;
        m_pRelation = andere.m_pRelation;
        m_Ziele = andere.m_Ziele;
        m_nPosition = andere.m_nPosition;
    }
    return *this;
}

Profil::ObjektartEnumerator::~ObjektartEnumerator() = default;

Text Profil::ObjektartEnumerator::GibKlassenname() const
{
    return Text(M::kObjektartEnumerator);
}

bool Profil::ObjektartEnumerator::KannVernichten() const
{
    return true;
}

eEnumeratorTyp Profil::ObjektartEnumerator::GibEnumeratorTyp() const
{
    return et_profilobjektart;
}

void Profil::ObjektartEnumerator::Initialisiere()
{
    m_Ziele.clear();
    // Passing false keeps targets that cannot be instantiated when the relation has no record of
    // its own. GibAnzahlObjektarten passes true, so its count can be smaller than the number of
    // types walked here.
    for (Objektart const* art : ProfilIntern::SammleZiele(*m_pProfil, m_pRelation, false))
        m_Ziele.push_back(art);
    m_nPosition = 0;
}

// Moves at least one type on, then past types the profile does not admit, and stops on an admitted
// type or at the end. It is const because GibObjekt has to call it to leave the position before
// the first type.
void Profil::ObjektartEnumerator::Schritt() const
{
    for (;;) {
        m_Arten.Weiter();
        if (m_Arten.IstBeendet())
            return;
        Objektart const* art = m_Arten.GibObjekt<Objektart const*>();
        if (art && m_pProfil->IstZugelassen<Objektart const*>(art))
            return;
    }
}

bool Profil::ObjektartEnumerator::IstBeendet() const
{
    if (m_pRelation)
        return m_nPosition >= m_Ziele.size();
    return m_Arten.IstBeendet();
}

void Profil::ObjektartEnumerator::Weiter()
{
    if (m_pRelation) {
        // The position stops at the size of the list, so further calls at the end change nothing
        // and IstBeendet stays true.
        if (m_nPosition < m_Ziele.size())
            ++m_nPosition;
        return;
    }
    Schritt();
}

void Profil::ObjektartEnumerator::ZumAnfang()
{
    if (m_pRelation)
        m_nPosition = 0;
    else
        m_Arten.ZumAnfang();
}

template <class T>
T Profil::ObjektartEnumerator::GibObjekt() const
{
    // The general template is reached for types other than Objektart const*, which has its own
    // specialisation below. The cast is there because the exception takes a non-const object as
    // its source.
    throw TypUngueltig(GibKlassenname() + Text(M::kDatentypNichtUnterstuetzt), at_TypUnbekannt, mt_fehler,
                       const_cast<ObjektartEnumerator*>(this));
}

template <>
Objektart const* Profil::ObjektartEnumerator::GibObjekt<Objektart const*>() const
{
    if (m_pRelation) {
        if (m_nPosition >= m_Ziele.size())
            return nullptr;
        // The list is walked from its start on each call, so the cost grows with the position.
        auto it = m_Ziele.begin();
        for (unsigned int i = 0; i < m_nPosition; ++i)
            ++it;
        return *it;
    }
    // At the start the type enumerator stands before the first type.
    if (!m_Arten.IstBeendet()) {
        // Before the first type the enumerator yields null, and Schritt then moves to the first
        // admitted one. An admitted type is returned without moving, so repeated calls give the
        // same result. With A refused and B admitted, the first call passes A and returns B, and a
        // second call returns B again.
        Objektart const* art = m_Arten.GibObjekt<Objektart const*>();
        if (art && m_pProfil->IstZugelassen<Objektart const*>(art))
            return art;
        Schritt();
    }
    return m_Arten.IstBeendet() ? nullptr : m_Arten.GibObjekt<Objektart const*>();
}

// ---------------------------------------------------------------- profiles

Profil::ProfilEnumerator::ProfilEnumerator() : m_bEnde(true), m_nSchluessel(0), m_nGeneration(0)
{
    ProfilIntern::Register& r = ProfilIntern::Registry();
    Sync::RegionLock sperre(&r.sperre);
    // Taken under the lock and kept for the life of the enumerator. PruefeGeneration compares it
    // on later calls to notice a registry that has changed in between.
    m_nGeneration = r.generation.load();
    if (r.dateien.empty()) {
        Version* version = Version::Erzeuge(1, 15, 0, nullptr);
        try {
            // Loading under the search name is done for its side effect of filling r.dateien. The
            // profile that comes back is destroyed at once, and the version is destroyed on both
            // paths, because a failing scan lets the exception leave the constructor.
            Profil* scan = ProfilIntern::Lade(Text(V::kSuchname), version);
            scan->Vernichte();
        } catch (...) {
            version->Vernichte();
            throw;
        }
        version->Vernichte();
    }
    ZumAnfang();
}

Profil::ProfilEnumerator::ProfilEnumerator(ProfilEnumerator const& andere)
    : Enumerator(andere),
      m_strDatei(andere.m_strDatei),
      m_bEnde(andere.m_bEnde),
      m_nSchluessel(andere.m_nSchluessel),
      m_nGeneration(andere.m_nGeneration)
{
}

Profil::ProfilEnumerator& Profil::ProfilEnumerator::operator=(ProfilEnumerator const& andere)
{
    if (this != &andere) {
        m_strDatei = andere.m_strDatei;
        m_bEnde = andere.m_bEnde;
        m_nSchluessel = andere.m_nSchluessel;
        m_nGeneration = andere.m_nGeneration;
    }
    return *this;
}

Profil::ProfilEnumerator::~ProfilEnumerator() = default;

Text Profil::ProfilEnumerator::GibKlassenname() const
{
    return Text(M::kProfilEnumerator);
}

bool Profil::ProfilEnumerator::KannVernichten() const
{
    return true;
}

eEnumeratorTyp Profil::ProfilEnumerator::GibEnumeratorTyp() const
{
    return et_profil;
}

// ZumAnfang does not renew the stored count either, so after a change of generation a new
// enumerator is needed. Copies take over the count of their source and become stale together with
// it.
void Profil::ProfilEnumerator::PruefeGeneration() const
{
    if (m_nGeneration != ProfilIntern::Registry().generation.load())
        throw ProfilFehler(Text(M::kEnumeratorPfadVeraendert), at_FehlerInit, mt_fehler,
                           const_cast<ProfilEnumerator*>(this));
}

// Finds the next file that holds at least one profile: strictly after m_strDatei when naechster is
// set, otherwise from m_strDatei itself. Files without keys are skipped, so unless m_bEnde is set
// key 0 of the file exists. With files a (two keys), b (none) and c (one), the walk gives a/0,
// a/1, c/0 and then the end.
void Profil::ProfilEnumerator::SucheEintrag(bool naechster)
{
    auto& dateien = ProfilIntern::Registry().dateien;
    auto it = naechster ? dateien.upper_bound(m_strDatei) : dateien.lower_bound(m_strDatei);
    while (it != dateien.end() && it->second.schluessel.empty())
        ++it;
    m_bEnde = it == dateien.end();
    m_strDatei = m_bEnde ? Text() : it->first;
    m_nSchluessel = 0;
}

void Profil::ProfilEnumerator::ZumAnfang()
{
    PruefeGeneration();
    Sync::RegionLock sperre(&ProfilIntern::Registry().sperre);
    m_strDatei = Text();
    SucheEintrag(false);
}

bool Profil::ProfilEnumerator::IstBeendet() const
{
    PruefeGeneration();
    return m_bEnde;
}

void Profil::ProfilEnumerator::Weiter()
{
    PruefeGeneration();
    if (m_bEnde)
        return;
    auto& dateien = ProfilIntern::Registry().dateien;
    // The position is kept as path and index, not as a map iterator, so it can be looked up again
    // after GibProfile has emptied and refilled the map. If the file is no longer there, the walk
    // goes on with the next path after it.
    auto it = dateien.find(m_strDatei);
    // Adding one on the left avoids size() - 1, which would wrap to a huge number for an empty key
    // list.
    if (it != dateien.end() && m_nSchluessel + 1 < it->second.schluessel.size()) {
        ++m_nSchluessel;
        return;
    }
    SucheEintrag(true);
}

template <class T>
T Profil::ProfilEnumerator::GibObjekt() const
{
    throw TypUngueltig(GibKlassenname() + Text(M::kDatentypNichtUnterstuetzt), at_TypUnbekannt, mt_fehler,
                       const_cast<ProfilEnumerator*>(this));
}

template <>
Profil* Profil::ProfilEnumerator::GibObjekt<Profil*>() const
{
    PruefeGeneration();
    if (m_bEnde)
        return nullptr;
    auto& dateien = ProfilIntern::Registry().dateien;
    auto it = dateien.find(m_strDatei);
    // A rescan may have dropped the file or shortened its key list since the last step. That
    // yields null and not an access beyond the vector.
    if (it == dateien.end() || m_nSchluessel >= it->second.schluessel.size())
        return nullptr;
    // Splits a key at its separators of three characters. For "P@@@1.2@@@M" erster is 1, nach 4
    // and zweiter 7, which gives name "P", version "1.2" and model "M" from position 10. Without a
    // separator the whole text is taken as the version, and name and model stay empty.
    std::string const schluessel = it->second.schluessel[m_nSchluessel].AlsString();
    std::size_t const erster = schluessel.find(V::kTrenner);
    std::string const name = erster == std::string::npos ? std::string() : schluessel.substr(0, erster);
    std::size_t const nach = erster == std::string::npos ? 0 : erster + 3;
    std::size_t const zweiter = schluessel.find(V::kTrenner, nach);
    std::string const versionstext =
        schluessel.substr(nach, zweiter == std::string::npos ? std::string::npos : zweiter - nach);
    std::string const modell = zweiter == std::string::npos ? std::string() : schluessel.substr(zweiter + 3);
    Text const ungueltig = Text(M::kEnumModellversion1) + Text(name) + Text(M::kEnumModellversion2);
    int haupt = 0, unter = 0, entwicklung = 0, code = 0;
    if (!Version::Zerlege(Text(versionstext), haupt, unter, entwicklung, code))
        throw ProfilFehler(ungueltig, at_VersionFalsch, mt_warnung, const_cast<ProfilEnumerator*>(this));
    Version* version = nullptr;
    try {
        // A model or version that is refused with an Ausnahme is turned into the same ProfilFehler
        // as an unreadable version text, so callers see one kind of error for a bad key. Nothing
        // has been assigned to version at that point, so there is nothing to destroy.
        version = Version::Erzeuge(haupt, unter, entwicklung, Fachmodell::Gib(Text(modell)));
    } catch (Ausnahme const&) {
        throw ProfilFehler(ungueltig, at_VersionFalsch, mt_warnung, const_cast<ProfilEnumerator*>(this));
    }
    // A version can be made and still carry the marker for unknown in its text. It counts as
    // invalid too, and it has to be destroyed before the throw.
    if (version->GibText(false).find(V::kUnbekannt) != Text::npos) {
        version->Vernichte();
        throw ProfilFehler(ungueltig, at_VersionFalsch, mt_warnung, const_cast<ProfilEnumerator*>(this));
    }
    // Neu works on its own copy of the version, so the local one is destroyed right after. The
    // profile carries name, version and file path, but its body has not been read. Each call makes
    // a new one.
    Profil* profil = ProfilIntern::Neu(Text(name), version);
    version->Vernichte();
    profil->m_strDatei = it->second.pfad;
    return profil;
}

#define VERDIL_PROFILENUMERATOREN(T)                                                                         \
    template T Profil::ObjektartEnumerator::GibObjekt<T>() const;                                            \
    template T Profil::ProfilEnumerator::GibObjekt<T>() const;
// The member templates are defined in this source file, so each type a caller may ask for is
// instantiated here. For the two specialised types the instantiation has no effect, and the
// specialisation above stays in force.
VERDIL_SCHEMA_ENUMERATORTYPEN(VERDIL_PROFILENUMERATOREN)
#undef VERDIL_PROFILENUMERATOREN

// ---------------------------------------------------------------- profile operations

Enumerator* Profil::GibProfile()
{
    ProfilIntern::Register& r = ProfilIntern::Registry();
    Sync::RegionLock sperre(&r.sperre);
    // Emptying the cache makes the constructor below scan again. The lock is held over both steps,
    // and the constructor takes it a second time, so the region must let its holder in again.
    r.dateien.clear();
    return new ProfilEnumerator();
}

Enumerator* Profil::GibObjektarten(Eigenschaft const* relation) const
{
    PruefeBenutzbar();
    // The enumerator keeps the bare pointer to this profile, so the profile must outlive it.
    return new ObjektartEnumerator(this, relation);
}

std::vector<Objektart const*> ProfilIntern::SammleZiele(Profil const& profil, Eigenschaft const* relation,
                                                        bool nurInstanzierbar)
{
    std::vector<Objektart const*> ziele;
    // The relation must not be null here; both callers test it first. A relation without a target
    // type yields an empty list.
    Objektart const* ziel = relation->GibFachdatentyp();
    if (ziel == nullptr)
        return ziele;
    // The target, then depth first its subtypes, each once.
    std::vector<Objektart const*> gesammelt;
    std::vector<Objektart const*> offen{ziel};
    while (!offen.empty()) {
        Objektart const* art = offen.back();
        offen.pop_back();
        // A type reached through several supertypes is taken at its first occurrence only.
        if (std::find(gesammelt.begin(), gesammelt.end(), art) != gesammelt.end())
            continue;
        gesammelt.push_back(art);
        Liste<Objektart const*> const unterarten = art->GibUnterobjektarten();
        std::vector<Objektart const*> umgekehrt;
        for (Objektart const* unterart : unterarten)
            umgekehrt.push_back(unterart);
        // The subtypes go onto the stack in reverse, so that the first one is taken off first. If
        // A has the subtypes B and C, and B has D, the order is A, B, D, C.
        offen.insert(offen.end(), umgekehrt.rbegin(), umgekehrt.rend());
    }
    Profil::Eigenschaftsvorgabe const* satz = Vorgabe(profil, relation);
    for (Objektart const* art : gesammelt) {
        if (satz) {
            bool const aus =
                std::find(satz->zieleAus.begin(), satz->zieleAus.end(), art) != satz->zieleAus.end();
            bool const ein =
                std::find(satz->zieleEin.begin(), satz->zieleEin.end(), art) != satz->zieleEin.end();
            // An exclusion wins over an inclusion. Unless alleZiele is set, a type must itself be
            // listed in zieleEin; its subtypes do not come in with it.
            if (aus || !(satz->alleZiele || ein))
                continue;
        } else if (nurInstanzierbar && !art->IstInstanzierbar()) {
            // Applies only to relations without a record. Where there is a record, its lists alone
            // decide.
            continue;
        }
        ziele.push_back(art);
    }
    return ziele;
}

unsigned int Profil::GibAnzahlObjektarten(Eigenschaft const* relation) const
{
    PruefeBenutzbar();
    if (relation && relation->GibTyp() != typ_fachobjekt)
        throw TypUngueltig(Text(M::kAnzahlKeineRelation), at_TypUnbekannt, mt_fehler,
                           const_cast<Profil*>(this));
    // Counts are remembered per relation, with the null pointer as the key for the count of all
    // admitted object types.
    auto gemerkt = m_pVorgaben->anzahlZiele.find(relation);
    if (gemerkt != m_pVorgaben->anzahlZiele.end())
        return gemerkt->second;
    unsigned int anzahl = 0;
    if (relation) {
        anzahl = static_cast<unsigned int>(ProfilIntern::SammleZiele(*this, relation, true).size());
    } else {
        ObjektartEnumerator arten(this, nullptr);
        // The first GibObjekt already steps to the first admitted type, and null marks the end, so
        // IstBeendet is not needed.
        for (Objektart const* art = arten.GibObjekt<Objektart const*>(); art != nullptr;
             arten.Weiter(), art = arten.GibObjekt<Objektart const*>())
            ++anzahl;
    }
    m_pVorgaben->anzahlZiele[relation] = anzahl;
    return anzahl;
}

} // namespace Verdil
