#include "Fachobjekt.h"

#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Eigenschaft.h"
#include "LockingConditional.h"
#include "Objektart.h"
#include "PasIdentifizierer.h"
#include "objects/Freigabegift.h"
#include "objects/Eigenbereich.h"
#include "objects/Kennungsindex.h"
#include "Sync.h"
#include "Transaktion.h"
#include "SyncContainer.h"
#include "Umgebung.h"
#include "base/Ausnahmebericht.h"
#include "base/Blockvorrat.h"
#include "base/TextIntern.h"
#include "objects/Objektmeldungen.h"
#include "objects/Wertvektoren.h"
#include "paging/PasUmgebung.h"

#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <utility>

// The class's operator new and delete belong together. With the store's
// ::operator new seen inline (sanitizer builds) and the class's delete not,
// GCC pairs the two wrongly in the new-expressions below.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace Verdil {

using namespace Objektmeldung;

std::atomic<AnyType*> Fachobjekt::m_pNullValue{nullptr};
std::atomic<unsigned int> Fachobjekt::m_nWertVector{0};
std::atomic<unsigned int> Fachobjekt::m_nWertResize{0};

namespace {

// The flags whose change does not make the object differ from its file copy:
// 0x0010 (unused), managed, pinned, the change marker itself, swapped out.
constexpr uint16_t kOhneAenderung = 0x01F0;

// Estimated bytes of an object without, and the extra bytes of an object with,
// a value vector, and of each value record.
constexpr unsigned int kGroesseOhneWerte = 68;
constexpr unsigned int kGroesseMitWerten = 80;
constexpr unsigned int kGroesseSatz = 40;

} // namespace

using Objektvorrat = Blockvorrat<sizeof(Fachobjekt)>;

void* Fachobjekt::operator new(std::size_t groesse)
{
    return groesse == sizeof(Fachobjekt) ? Objektvorrat::Hole() : VerdilRoot::operator new(groesse);
}

void Fachobjekt::operator delete(void* adresse, std::size_t groesse) noexcept
{
    if (adresse == nullptr)
        return;
    if (groesse != sizeof(Fachobjekt)) {
        VerdilRoot::operator delete(adresse);
        return;
    }
    ZaehleFreigabe();
    if (PasUmgebung::GibStufe() >= kStufeFreigabegift) {
        GibVergiftetZurueck(adresse);
        return;
    }
    Objektvorrat::Gib(adresse);
}

namespace {

// The poisoned blocks, oldest first; a few thousand, so that a stale address
// is caught long after its object went.
struct Quarantaene {
    static constexpr std::size_t kGroesse = 4096;
    std::mutex sperre;
    std::deque<void*> bloecke;
};

Quarantaene& GibQuarantaene()
{
    static Quarantaene* q = new Quarantaene;
    return *q;
}

} // namespace

// Out of line: the poisoned way is for tests and stays off the fast one.
[[gnu::noinline]] void Fachobjekt::GibVergiftetZurueck(void* adresse) noexcept
{
    if (void* alt = Vergifte(adresse, sizeof(Fachobjekt)))
        Objektvorrat::Gib(alt);
}

void* Vergifte(void* block, unsigned long groesse)
{
    std::memset(block, 0xDB, groesse);
    Quarantaene& q = GibQuarantaene();
    std::lock_guard<std::mutex> halt(q.sperre);
    q.bloecke.push_back(block);
    if (q.bloecke.size() <= Quarantaene::kGroesse)
        return nullptr;
    void* alt = q.bloecke.front();
    q.bloecke.pop_front();
    return alt;
}

// Never destroyed: Finalisiere may run after static destruction.
Sync::CriticalRegion& Fachobjekt::FachobjektExclusive()
{
    static Sync::CriticalRegion* sperre = new Sync::CriticalRegion;
    return *sperre;
}

// ------------------------------------------------------------------ creation

Fachobjekt* Fachobjekt::Erzeuge(Objektart const* art, Datenbestand* bestand, bool kraft)
{
    if (!art)
        throw AbbruchFehler(Text(kErzeugungOhneArt), at_FatalerFehler, mt_abbruch, nullptr);
    if (!kraft && !art->IstInstanzierbar())
        throw NichtInVIAKATVersion(kErzeugung + art->GibName() + kInVersion + art->GibVersionstext(true) +
                                       kNichtMoeglich,
                                   at_FachobjektErz, mt_warnung, const_cast<Objektart*>(art));

    // The object is made before the dataset section is taken: its making
    // touches no dataset and takes locks of its own, and workers that make
    // objects at once would otherwise queue on it.
    Fachobjekt* objekt = new Fachobjekt(art);
    try {
        LockingConditional sperre(SyncContainer::Objekt()->GibDatenbestandSperre(), 1, __LINE__, "Fachobjekt");
        if (bestand) {
            bestand->FuegeHinzu(objekt);
            if (Transaktion* transaktion = bestand->GibTransaktion())
                transaktion->OperationAnfuegen(objekt, akt_erzeugen, Text(), AnyWert(), nullptr);
        }
        if (!kraft) {
            // Built in one string: this runs for every object a reader makes.
            std::string kennung = art->m_strName.AlsString();
            kennung += ':';
            kennung += std::to_string(static_cast<unsigned long long>(objekt->GibIdentifizierer()));
            objekt->ObjektIdSetzen(Text(std::move(kennung)));
        }
        // Made for a worker's member after its generated identifier: a name
        // given later publishes it.
        Eigenbereich::Neu(objekt);
        Eigenbereich::Aufnehmen(objekt, bestand);
    } catch (...) {
        objekt->Vernichte();
        throw;
    }
    return objekt;
}

bool Fachobjekt::ErzeugeBenannt(Objektart const* art, Datenbestand* bestand, Text const& kennung,
                                Fachobjekt*& objekt)
{
    objekt = nullptr;
    if (!art)
        throw AbbruchFehler(Text(kErzeugungOhneArt), at_FatalerFehler, mt_abbruch, nullptr);
    Fachobjekt* neu = new Fachobjekt(art);
    try {
        // One section for the entry into the dataset and that of the
        // identifier, as Erzeuge and SetzeObjektId would take it one after the
        // other; no other thread can reach the object in between.
        LockingConditional sperre(SyncContainer::Objekt()->GibDatenbestandSperre(), 1, __LINE__, "Fachobjekt");
        if (bestand) {
            bool eingetragen = false;
            bestand->ObjektEintragen(neu, eingetragen);
            if (Transaktion* transaktion = bestand->GibTransaktion())
                transaktion->OperationAnfuegen(neu, akt_erzeugen, Text(), AnyWert(), nullptr);
        }
        objekt = neu;
        if (kennung == neu->m_strObjektId) {
            // SetzeObjektId would change nothing.
            Eigenbereich::Neu(neu);
            Eigenbereich::Aufnehmen(neu, bestand);
            return false;
        }
        // A named object is published at once: the worker's scope neither
        // takes it over nor keeps it among its new ones, so it is not entered.
        // The map pins the object while it reads other objects back.
        // The constructor marked it changed; the call only when that was undone.
        if (!neu->PruefeFlagge(kVeraendert))
            neu->SetzeFlagge(kVeraendert, true);
        // Two narrow texts, as a reader gives, copy their characters directly:
        // the assignment would ask both kinds once more.
        if (kennung.TextTyp() == Text::eString && neu->m_strObjektId.TextTyp() == Text::eString &&
            TextZugriff::objekt(kennung) != nullptr && TextZugriff::objekt(neu->m_strObjektId) != nullptr)
            TextZugriff::roh<std::string>(neu->m_strObjektId) = TextZugriff::roh<std::string>(kennung);
        else
            neu->m_strObjektId = kennung;
        return neu->m_pDatenbestand && neu->m_pDatenbestand->m_pKennungen->TrageEin(neu->m_strObjektId, neu);
    } catch (...) {
        // A failing identifier leaves the object made, as SetzeObjektId would.
        if (objekt == nullptr)
            neu->Vernichte();
        throw;
    }
}

Fachobjekt* Fachobjekt::Erzeuge(Objektart const* art)
{
    if (!art)
        throw AbbruchFehler(Text(kErzeugungOhneArt), at_FatalerFehler, mt_abbruch, nullptr);
    return Erzeuge(art, Datenbestand::GibStandardbestand(art->GibVersion()), false);
}

Fachobjekt::Fachobjekt(Objektart const* art) : VerdilObjekt(), m_pObjektart(art)
{
    // No class lock: until the store has it, no other thread can reach the
    // object, and the store serialises the registration under its own region.
    // The store enters the object as resident and writes its number into
    // m_nPasNummer; the handle marks the object managed, here directly rather
    // than through the store's interface to the objects. The flags are written
    // as SetzeVerwaltet and then SetzeNeuExport would leave them: managed is no
    // change, new is one, and marks the object changed. All are written at
    // once, before the store has the object: no other thread reads them yet,
    // and the registration reads none of them.
    static_assert((kVerwaltet & kOhneAenderung) == kVerwaltet && (kNeu & kOhneAenderung) == 0);
    m_nFlaggen.store(static_cast<uint16_t>(m_nFlaggen.load(std::memory_order_relaxed) | kVerwaltet | kNeu | kVeraendert),
                     std::memory_order_relaxed);
    PasIdentifizierer handle;
    handle.SetzeWert(m_nPasNummer);
    handle.Referenziere(this, true);
    PasIdentifizierer::Protokolliere(pas_neu, this);
}

Fachobjekt::Fachobjekt(uint64_t nummer, uint64_t pasNummer, Objektart const* art, Datenbestand* bestand,
                       unsigned int internId, uint64_t zustand, Text const& id)
    : VerdilObjekt(nummer),
      m_nPasNummer(pasNummer),
      m_pObjektart(art),
      m_pDatenbestand(bestand),
      m_nInternId(internId),
      m_nPins(static_cast<uint32_t>(zustand >> 32)),
      m_strObjektId(id),
      m_nFlaggen(static_cast<uint16_t>(zustand))
{
    // Only the page store reloads, under its own region, which already
    // serialises this with every registration; taking the class lock here as
    // well would invert the order the new-object constructor takes them in.
    PasIdentifizierer::Protokolliere(pas_geladen, this);
}

Fachobjekt::~Fachobjekt()
{
    Eigenbereich::Vergiss(this);
    bool const ausgelagert = PruefeFlagge(kAusgelagert);
    // The file holds the values: they must not act on what they refer to.
    if (ausgelagert)
        for (unsigned int i = 0; i < m_nWerte; ++i)
            m_pWerte[i].Inhalt().SetzeLoeschend(true);
    Wertvektoren::Gib(m_pWerte, m_nWerte);
    m_pWerte = nullptr;
    m_nWerte = 0;
    m_nBelegtBis = 0;
    PasIdentifizierer::Protokolliere(ausgelagert ? pas_ausgelagert : pas_vernichtet, this);
    if (!ausgelagert && m_pDatenbestand) {
        // A destructor must not throw; an object its dataset does not hold is
        // no reason to keep it.
        FuehreAusOhneAusnahme("Fachobjekt::~Fachobjekt", [this] {
            // Other threads may be entering objects into the same dataset.
            LockingConditional sperre(SyncContainer::Objekt()->GibDatenbestandSperre(), 1, __LINE__,
                                      "Fachobjekt");
            m_pDatenbestand->ObjektEntfernen(this);
        });
    }
}

// ------------------------------------------------------------------ identity

Text Fachobjekt::GibKlassenname() const
{
    return Text("Fachobjekt");
}

bool Fachobjekt::HatStellvertreter() const
{
    return true;
}

bool Fachobjekt::KannVernichten() const
{
    return true;
}

void Fachobjekt::Beschreibe(Liste<Text>& zeilen) const
{
    zeilen.push_back(GibKlassenname() + kZuObjektart + m_pObjektart->GibName() + kKennung + m_strObjektId);
}

Text Fachobjekt::GibObjektId() const
{
    return ObjektIdErfragen();
}

bool Fachobjekt::SetzeObjektId(Text const& id)
{
    return ObjektIdSetzen(id);
}

bool Fachobjekt::SetzeObjektId(Text&& id)
{
    return ObjektIdSetzen(std::move(id));
}

template <class T>
bool Fachobjekt::ObjektIdUebernehmen(T&& id)
{
    if (id == m_strObjektId)
        return false;
    // Others may look the object up under the name from now on.
    Eigenbereich::Veroeffentliche(this);
    FixMe fixiert(this);
    // A free object keeps the identifier all the same, and so does one whose
    // dataset refuses it (taken by another object). The dataset's map holds
    // the object's own identifier, not a copy: the old entry goes while the
    // object still has the old text, and the new one comes when it has the new
    // one. Under the dataset section, since a lookup on another thread may read
    // the identifier.
    if (!m_pDatenbestand) {
        SetzeFlagge(kVeraendert, true);
        m_strObjektId = std::forward<T>(id);
        return false;
    }
    // The dataset's map is reached directly: its own entry points would take
    // the section once more.
    LockingConditional sperre(SyncContainer::Objekt()->GibDatenbestandSperre(), 1, __LINE__, "Fachobjekt");
    Kennungsindex& kennungen = *m_pDatenbestand->m_pKennungen;
    if (m_strObjektId.size() != 0)
        kennungen.TrageAus(m_strObjektId, this);
    SetzeFlagge(kVeraendert, true);
    m_strObjektId = std::forward<T>(id);
    return kennungen.TrageEin(m_strObjektId, this);
}

bool Fachobjekt::ObjektIdSetzen(Text const& id)
{
    return ObjektIdUebernehmen(id);
}

bool Fachobjekt::ObjektIdSetzen(Text&& id)
{
    return ObjektIdUebernehmen(std::move(id));
}

Text Fachobjekt::GibObjektartname() const
{
    return m_pObjektart->GibName();
}

Text Fachobjekt::KlassennamenErfragen(bool gross) const
{
    return gross ? m_pObjektart->GibName().upper() : m_pObjektart->GibName();
}

// ------------------------------------------------------------------ flags and pins

bool Fachobjekt::AendereFlagge(uint16_t maske, bool an) const
{
    bool vorher = PruefeFlagge(maske);
    if (an && vorher)
        return true;
    if (an && !vorher) {
        uint16_t const alt = m_nFlaggen.fetch_or(maske, std::memory_order_relaxed);
        vorher = (alt & maske) == maske;
    } else if (!an && vorher) {
        m_nFlaggen.fetch_and(static_cast<uint16_t>(~maske), std::memory_order_relaxed);
    }
    if (an != vorher && (maske & kOhneAenderung) == 0)
        SetzeFlagge(kVeraendert, true);
    return vorher;
}

namespace {

// Out of the way of Fixiere, which every handle and write runs and which is
// then small enough to be taken into its callers here.
[[noreturn, gnu::cold, gnu::noinline]] void WirfPinfehler(bool ueberlauf, Fachobjekt const* objekt)
{
    if (ueberlauf)
        throw AbbruchFehler(Text(kPinUeberlauf), at_RefUeberlauf, mt_abbruch, const_cast<Fachobjekt*>(objekt));
    throw AbbruchFehler(Text(kPinUnterlauf), at_RefUnterlauf, mt_abbruch, const_cast<Fachobjekt*>(objekt));
}

} // namespace

void Fachobjekt::WirfFixierfehler(bool an) const
{
    static_assert((kFixiert & kOhneAenderung) == kFixiert);
    WirfPinfehler(an, this);
}

FixMe::FixMe(FixMe const& andere) : m_pObjekt(andere.m_pObjekt)
{
    if (m_pObjekt)
        m_pObjekt->Fixiere(true);
}

FixMe& FixMe::operator=(FixMe const& andere)
{
    if (this == &andere || m_pObjekt == andere.m_pObjekt)
        return *this;
    // Pin the new object before the old one is let go: a failing pin leaves the
    // handle as it was, and a failing unpin leaves it holding the new object
    // with its pin.
    if (andere.m_pObjekt)
        andere.m_pObjekt->Fixiere(true);
    Fachobjekt const* alt = m_pObjekt;
    m_pObjekt = andere.m_pObjekt;
    if (alt)
        alt->Fixiere(false);
    return *this;
}

void FixMe::Loese() const noexcept
{
    // A destructor must not throw; a refusal means the count was already 0.
    FuehreAusOhneAusnahme("FixMe::~FixMe", [this] { m_pObjekt->Fixiere(false); });
}

// ------------------------------------------------------------------ properties

Liste<Text> Fachobjekt::GibEigenschaftsnamen() const
{
    Liste<Text> namen;
    for (Eigenschaft const* eigenschaft : m_pObjektart->GibEigenschaften(true))
        namen.push_back(eigenschaft->GibName());
    return namen;
}

bool Fachobjekt::HatEigenschaft(Text const& name) const
{
    unsigned int index = 0;
    return m_pObjektart->FindeEigenschaft(name, index) != nullptr;
}

// ------------------------------------------------------------------ memory and statistics

unsigned int Fachobjekt::GibSpeicherplatz() const
{
    if (!m_pWerte)
        return kGroesseOhneWerte;
    unsigned int groesse = kGroesseMitWerten;
    for (unsigned int i = 0; i < m_nWerte; ++i)
        groesse += kGroesseSatz + m_pWerte[i].Inhalt().GibSekundaerSpeicherplatz();
    return groesse;
}

unsigned int Fachobjekt::GibWertVektoren()
{
    return m_nWertVector.load(std::memory_order_relaxed);
}

unsigned int Fachobjekt::GibWertKopien()
{
    return m_nWertResize.load(std::memory_order_relaxed);
}

void Fachobjekt::Finalisiere()
{
    Sync::RegionLock sperre(&FachobjektExclusive());
    GibNullwerteFrei();
    GibPseudoeigenschaftenFrei();
}

} // namespace Verdil
