// What an object carries beside its type's properties: the user attribute and
// the links to foreign objects, held under two pseudo-properties that every
// object shares; the generated "VIAKAT_ID"; and the small questions of its
// version and type filters.

#include "Fachobjekt.h"
#include "Fremdobjekt.h"

#include "AufzaehlungenSchema.h"
#include "AnyWert.h"
#include "Ausnahmen.h"
#include "Eigenschaft.h"
#include "LockingConditional.h"
#include "Objektart.h"
#include "Objektartfilter.h"
#include "Liste.h"
#include "Menge.h"
#include "Sync.h"
#include "SyncContainer.h"
#include "Umgebung.h"
#include "Version.h"
#include "objects/Objektmeldungen.h"

#include <cstdint>
#include <memory>

namespace Verdil {

using namespace Objektmeldung;

std::atomic<Eigenschaft*> Fachobjekt::m_pForeignReference{nullptr};
std::atomic<Eigenschaft*> Fachobjekt::m_pUserAttribute{nullptr};

namespace {

int FinalisierePseudoeigenschaften()
{
    Fachobjekt::Finalisiere();
    return 0;
}

} // namespace

// ------------------------------------------------------------------ type and version

Version const* Fachobjekt::GibVersion() const
{
    return m_pObjektart->GibVersion();
}

bool Fachobjekt::HatObjektart(Objektartfilter const* filter) const
{
    return filter != nullptr && filter->PrueftObjektart(m_pObjektart);
}

bool Fachobjekt::HatTyp(Objektartfilter const* filter) const
{
    return filter != nullptr && filter->PrueftTyp(m_pObjektart);
}

// ------------------------------------------------------------------ generated identifier

void Fachobjekt::SetzeVIAKATID()
{
    LockingConditional sperre(SyncContainer::Objekt()->GibFachobjektSperre(), 1, __LINE__, "Fachobjekt");
    Text const name(kViakatId);
    unsigned int index = 0;
    if (m_pObjektart->FindeEigenschaft(name, index) == nullptr)
        return;
    // An identifier the object has is kept, an empty text as well.
    AnyWert const* jetzt = GibInhalt(name);
    if (jetzt->GibAggregation() == agg_ohne && jetzt->GibTyp() == typ_string)
        return;
    AnyWert neu;
    neu.Setze<Text>(GibGUID(true));
    Setze(name, neu, true, false, false);
}

// ------------------------------------------------------------------ pseudo-properties

Eigenschaft* Fachobjekt::ErzeugePseudoeigenschaft(char const* name, int art, int index)
{
    // The owner type "VIAKAT_Objekt" belongs to version 1.015; without it in
    // the catalogue there is no pseudo-property.
    std::unique_ptr<Version, void (*)(Version*)> version(Version::Erzeuge(1, 15, 0),
                                                         [](Version* v) { v->Vernichte(); });
    if (version->GibText(false).find("?", 0) != Text::npos)
        return nullptr;
    Objektart const* herkunft = Objektart::Gib(Text(kPseudoHerkunft), version.get());
    Eigenschaft* e = new Eigenschaft();
    e->m_pObjektart = herkunft;
    e->m_pHerkunft = herkunft;
    e->m_pDatentyp = nullptr;
    e->m_strName = Text(name);
    e->m_eTyp = typ_longinteger;
    e->m_eAggregation = agg_menge;
    e->m_eImplizit = static_cast<eImplizit>(art);
    e->m_bKuenstlich = true;
    e->m_bOptional = true;
    // Configured already: the catalogue's lazy configuration leaves it alone.
    e->m_bKonfiguriert = true;
    e->m_nIndex = index;
    e->Schuetze(true);
    return e;
}

namespace {

// The pseudo-property behind the pointer, made once by whichever thread comes
// first; the unlocked look is only a shortcut.
template <class Mache>
Eigenschaft* Einmal(std::atomic<Eigenschaft*>& zeiger, Sync::CriticalRegion& sperre, Mache mache)
{
    if (Eigenschaft* e = zeiger.load(std::memory_order_acquire))
        return e;
    Sync::RegionLock halt(&sperre);
    if (Eigenschaft* e = zeiger.load(std::memory_order_acquire))
        return e;
    Eigenschaft* e = mache();
    if (e) {
        zeiger.store(e, std::memory_order_release);
        Umgebung::Finalisierer(&FinalisierePseudoeigenschaften);
    }
    return e;
}

} // namespace

Eigenschaft const* Fachobjekt::ForeignInit() const
{
    // Nothing new once the environment ends: Finalisiere may have run.
    if (Umgebung::Beendend())
        return m_pForeignReference.load(std::memory_order_acquire);
    return Einmal(m_pForeignReference, FachobjektExclusive(), [] {
        return ErzeugePseudoeigenschaft(kFremdreferenz, imp_fremdref, kIndexFremdreferenz);
    });
}

Eigenschaft const* Fachobjekt::UserAttributeInit() const
{
    return Einmal(m_pUserAttribute, FachobjektExclusive(), [] {
        return ErzeugePseudoeigenschaft(kBenutzerattribut, imp_userattr, kIndexBenutzerattribut);
    });
}

void Fachobjekt::GibPseudoeigenschaftenFrei()
{
    for (std::atomic<Eigenschaft*>* zeiger : {&m_pForeignReference, &m_pUserAttribute})
        if (Eigenschaft* e = zeiger->exchange(nullptr, std::memory_order_acq_rel)) {
            e->Schuetze(false);
            e->Vernichte();
        }
}

void Fachobjekt::SetzeBenutzerattribut(unsigned long long wert)
{
    LockingConditional sperre(SyncContainer::Objekt()->GibFachobjektSperre(), 1, __LINE__, "Fachobjekt");
    Eigenschaft const* e = UserAttributeInit();
    if (e == nullptr)
        throw AbbruchFehler(Text(kBenutzerattributFehlt), at_FatalerFehler, mt_abbruch, this);
    AnyWert neu;
    neu.Setze<unsigned long long>(wert);
    Setze(e, kIndexBenutzerattribut, e->GibName(), neu, false, true, true);
}

unsigned long long Fachobjekt::GibBenutzerattribut() const
{
    LockingConditional sperre(SyncContainer::Objekt()->GibFachobjektSperre(), 1, __LINE__, "Fachobjekt");
    Eigenschaft const* e = UserAttributeInit();
    if (e != nullptr) {
        AnyWert const* wert = Gib(e);
        if (!wert->IstUnbelegt() && wert->GibTyp() == typ_longinteger && wert->GibAnzahl() > 0)
            return wert->GibAnfangswert<unsigned long long>();
    }
    return 0xFFFFFFFFFFFFFFFFull;
}

bool Fachobjekt::Verknuepfe(Fremdobjekt* fremd)
{
    if (fremd == nullptr)
        return false;
    LockingConditional sperre(SyncContainer::Objekt()->GibFachobjektSperre(), 1, __LINE__, "Fachobjekt");
    Eigenschaft const* e = ForeignInit();
    if (e == nullptr)
        throw AbbruchFehler(Text(kVerknuepfungFehlt), at_FatalerFehler, mt_abbruch, this);
    AnyWert neu;
    neu.Setze<unsigned long long>(reinterpret_cast<std::uintptr_t>(fremd));
    Setze(e, kIndexFremdreferenz, e->GibName(), neu, false, true, true);
    return true;
}

bool Fachobjekt::Loese(Fremdobjekt* fremd)
{
    if (fremd == nullptr)
        return false;
    Eigenschaft const* e = ForeignInit();
    if (e == nullptr)
        throw AbbruchFehler(Text(kAufloesungFehlt), at_FatalerFehler, mt_abbruch, this);
    AnyWert wert;
    wert.Setze<unsigned long long>(reinterpret_cast<std::uintptr_t>(fremd));
    Loesche(e->GibName(), &wert, false, e);
    return true;
}

Menge<Fremdobjekt*> Fachobjekt::GibFremdobjekte() const
{
    Menge<Fremdobjekt*> fremde;
    // Not made here: without the pseudo-property nothing was ever linked, and
    // destroying an object must not read the catalogue.
    Eigenschaft const* e = m_pForeignReference.load(std::memory_order_acquire);
    if (e == nullptr)
        return fremde;
    LockingConditional sperre(SyncContainer::Objekt()->GibFachobjektSperre(), 1, __LINE__, "Fachobjekt");
    AnyWert const* wert = Gib(e);
    if (wert == nullptr || wert->IstUnbelegt() || wert->GibTyp() != typ_longinteger)
        return fremde;
    // A foreign object that knew nothing of the link (only this side made it)
    // goes without telling this object: its address is no longer handed out.
    auto nimm = [&fremde](unsigned long long adresse) {
        auto* fremd = reinterpret_cast<Fremdobjekt*>(static_cast<std::uintptr_t>(adresse));
        if (VerdilObjekt::IstLebend(static_cast<VerdilObjekt*>(fremd)))
            fremde.insert(fremd);
    };
    if (!wert->IstMehrwertig())
        nimm(wert->Gib<unsigned long long>());
    else if (wert->IstGeordnet())
        for (unsigned long long adresse : wert->Gib<Liste<unsigned long long>>())
            nimm(adresse);
    else
        for (unsigned long long adresse : wert->Gib<Menge<unsigned long long>>())
            nimm(adresse);
    return fremde;
}

} // namespace Verdil
