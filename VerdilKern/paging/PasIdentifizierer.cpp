// The value half of the handle and the page table: registration, resolution,
// removal and the taking of free slots.

#include "PasIdentifizierer.h"

#include "Sync.h"

#include "paging/PasObjekte.h"
#include "paging/PasUmgebung.h"
#include "paging/PasVerzeichnis.h"

#include <memory>
#include <utility>

namespace Verdil {

namespace {

constexpr uint8_t kFlaggeVerwaltet = PasEntry::kVerwaltet;
constexpr uint8_t kFlaggeRegistriert = PasEntry::kVerwaltet | PasEntry::kResident;

// A fixed page-table page, released when the scope ends. A fixed page never
// leaves the pool, so its dirty mark is given with the release: one look-up
// of the frame instead of one per change.
//
// For a step that makes no other page call while it holds the page, the page
// is only looked at (Nur) when it is in the pool: read and changed in place,
// and left at the end as a fix and release leave it. Fixiere makes it a fix
// before a step that calls the pool.
class Fixierung {
public:
    struct Nur {};

    Fixierung(PageFile& datei, uint32_t seite)
        : m_Datei(datei), m_Ref(static_cast<int32_t>(seite)), m_pDaten(m_Ref.Access(datei))
    {
    }
    Fixierung(PageFile& datei, uint32_t seite, Nur) : m_Datei(datei), m_Ref(static_cast<int32_t>(seite))
    {
        m_pDaten = m_Ref.Peek(datei, m_pRahmen);
        if (!m_pDaten) {
            m_pRahmen = nullptr;
            m_pDaten = m_Ref.Access(datei);
        }
    }
    // Takes over a page as Loese handed it on.
    Fixierung(PageFile& datei, PageRef ref, void* daten, PasFrame* rahmen)
        : m_Datei(datei), m_Ref(ref), m_pDaten(daten), m_pRahmen(rahmen)
    {
    }
    Fixierung(PageFile& datei, PageRef ref, void* daten) : Fixierung(datei, ref, daten, nullptr) {}
    ~Fixierung()
    {
        if (m_pRahmen)
            PageRef::Touched(m_Datei, m_pRahmen, m_bGeaendert);
        else if (m_pDaten)
            m_Ref.Release(m_Datei, m_pDaten, m_bGeaendert);
    }
    Fixierung(Fixierung const&) = delete;
    Fixierung& operator=(Fixierung const&) = delete;

    PasEntry* Seite() const { return static_cast<PasEntry*>(m_pDaten); }
    void MarkiereGeaendert() { m_bGeaendert = true; }
    void Fixiere()
    {
        if (!m_pRahmen)
            return;
        // Nothing happened to the page since it was looked at: fixed now, it
        // ends as if fixed then. A failing fix leaves it untouched.
        m_pRahmen = nullptr;
        m_pDaten = nullptr;
        m_pDaten = m_Ref.Access(m_Datei);
    }
    // Hands the page on to the caller, which marks it dirty: fixed, or only
    // looked at (rahmen not null).
    PasEntry* Loese(PasFrame*& rahmen)
    {
        rahmen = std::exchange(m_pRahmen, nullptr);
        return static_cast<PasEntry*>(std::exchange(m_pDaten, nullptr));
    }

private:
    PageFile& m_Datei;
    PageRef m_Ref;
    void* m_pDaten = nullptr;
    PasFrame* m_pRahmen = nullptr;
    bool m_bGeaendert = false;
};

// Takes the first free slot of a page-table page that has one: the handle
// value wert then names that slot.
uint64_t NimmPlatz(PasEntry* seite, uint32_t seitennummer, uint64_t wert)
{
    uint16_t const slot = seite[0].GibNaechsten();
    seite[0].SetzeNaechsten(seite[slot].GibNaechsten());
    return (wert & 0xFF00000000000000ull) | (static_cast<uint64_t>(slot) << 32) | seitennummer;
}

// The page file of a running store; starts the store again after a shut-down.
PasVerzeichnis& Laufend()
{
    PasVerzeichnis& v = PasVerzeichnis::Gib();
    if (!v.IstOffen())
        PasIdentifizierer{};
    return v;
}

} // namespace

// ------------------------------------------------------------ PageNotAccessible

PageNotAccessible::PageNotAccessible()
    : structured_exception("PageNotAccessible", true, "exception", "default", 0, nullptr)
{
}

PageNotAccessible::PageNotAccessible(PageNotAccessible const& andere) = default;

PageNotAccessible::~PageNotAccessible() = default;

// ------------------------------------------------------------ value half

namespace {

// Every handle made or copied starts the store; a running one with the current
// settings needs no call. Asked in each constructor's body rather than by
// delegation: handles are copied by the million.
[[gnu::always_inline]] inline bool LaeuftMitEinstellungen()
{
    return PasStart::LaeuftMit(PasUmgebung::GibPoolgrenze(), PasUmgebung::GibStufe());
}

// The default constructor starts or adjusts the store.
[[gnu::noinline, gnu::cold]] void Starte()
{
    PasIdentifizierer{};
}

} // namespace

PasIdentifizierer::PasIdentifizierer()
{
    unsigned int const poolgrenze = PasUmgebung::GibPoolgrenze();
    int const stufe = PasUmgebung::GibStufe();
    if (!PasStart::LaeuftMit(poolgrenze, stufe))
        LazyInit(poolgrenze, stufe);
}

PasIdentifizierer::PasIdentifizierer(PasIdentifizierer const& andere)
{
    if (!LaeuftMitEinstellungen())
        Starte();
    SetzeWert(andere.GibWert());
}

PasIdentifizierer::PasIdentifizierer(Fachobjekt const* objekt)
{
    if (!LaeuftMitEinstellungen())
        Starte();
    if (objekt) {
        PasObjekte const& objekte = PasObjekte::Gib();
        SetzeWert(objekte.GibKennung(objekt));
        objekte.SetzeVerwaltet(objekt, true);
    }
}

PasIdentifizierer::PasIdentifizierer(uint64_t identifizierer)
{
    if (!LaeuftMitEinstellungen())
        Starte();
    SetzeWert(identifizierer);
}

PasIdentifizierer::~PasIdentifizierer() = default;

PasIdentifizierer& PasIdentifizierer::operator=(PasIdentifizierer const& andere)
{
    if (this != &andere)
        SetzeWert(andere.GibWert());
    return *this;
}

PasIdentifizierer& PasIdentifizierer::operator=(Fachobjekt const* objekt)
{
    uint64_t const neu = objekt ? PasObjekte::Gib().GibKennung(objekt) : 0;
    if (neu == GibWert())
        return *this;
    SetzeWert(neu);
    if (objekt)
        PasObjekte::Gib().SetzeVerwaltet(objekt, true);
    return *this;
}

PasIdentifizierer::operator Fachobjekt*() const
{
    return GibWert() == 0 ? nullptr : Referenziere(nullptr, true);
}

Fachobjekt* PasIdentifizierer::operator->() const
{
    return GibWert() == 0 ? nullptr : Referenziere(nullptr, true);
}

bool PasIdentifizierer::operator==(Fachobjekt const* objekt) const
{
    Fachobjekt const* eigenes = *this;
    // Null matches only a handle that resolves to nothing: a live object is never
    // equal to null.
    if (eigenes == nullptr || objekt == nullptr)
        return eigenes == nullptr && objekt == nullptr;
    PasObjekte const& objekte = PasObjekte::Gib();
    return objekte.GibNummer(eigenes) == objekte.GibNummer(objekt);
}

void PasIdentifizierer::Halte(bool) const
{
}

bool PasIdentifizierer::SetzeLoeschend(bool an)
{
    bool const vorher = IstLoeschend();
    uint64_t const maske = uint64_t{PasEntry::kLoeschend} << 56;
    SetzeWert(an ? (GibWert() | maske) : (GibWert() & ~maske));
    return vorher;
}

// ------------------------------------------------------------ page table

void PasIdentifizierer::InitialisiereSeite(PasEntry* seite) const
{
    unsigned int const n = PasVerzeichnis::Gib().m_nEintraege;
    for (unsigned int i = 0; i < n; ++i)
        seite[i].Leere(static_cast<uint16_t>(i + 1 < n ? i + 1 : 0));
    seite[0].SetzeFlaggen(PasEntry::kKopf);
    seite[0].SetzeNaechsten(1);
}

PasEntry* PasIdentifizierer::GibSeite(PasFrame*& rahmen) const
{
    PasVerzeichnis& v = PasVerzeichnis::Gib();
    PageFile& datei = *v.m_pDatei;
    rahmen = nullptr;
    auto nimm = [&](uint32_t seitennummer, Fixierung& fix) {
        SetzeWert(NimmPlatz(fix.Seite(), seitennummer, GibWert()));
        return fix.Loese(rahmen);
    };

    if (v.m_nFree != 0) {
        uint32_t const seitennummer = v.m_nFree;
        Fixierung fix(datei, seitennummer, Fixierung::Nur{});
        if (fix.Seite()[0].GibNaechsten() != 0) {
            PasEntry* seite = nimm(seitennummer, fix);
            if (seite[0].GibNaechsten() == 0) {
                v.m_setPage.erase(seitennummer);
                v.m_nFree = 0;
            }
            return seite;
        }
        v.m_setPage.erase(seitennummer);
        v.m_nFree = 0;
    }
    // Pages with freed slots are used before the table grows, also when the page
    // that was the free page ran empty in between.
    while (!v.m_setPage.empty()) {
        uint32_t const seitennummer = *v.m_setPage.begin();
        Fixierung fix(datei, seitennummer, Fixierung::Nur{});
        if (fix.Seite()[0].GibNaechsten() != 0) {
            v.m_nFree = seitennummer;
            return nimm(seitennummer, fix);
        }
        v.m_setPage.erase(v.m_setPage.begin());
    }

    // A new page at the end of the circular list.
    PageRef const alteEnde = v.m_Ende;
    std::unique_ptr<Fixierung> ende;
    if (alteEnde.PageNumber() != -1)
        ende = std::make_unique<Fixierung>(datei, alteEnde, alteEnde.Access(datei));
    PageRef neu;
    void* daten = neu.NewPage(datei);
    Fixierung fix(datei, neu, daten);
    uint32_t const seitennummer = static_cast<uint32_t>(neu.PageNumber());
    v.MerkeVerzeichnisseite(seitennummer);
    v.m_Ende = neu;
    PasEntry* seite = fix.Seite();
    InitialisiereSeite(seite);
    if (v.m_nHead == 0xFFFFFFFFu) {
        v.m_nHead = seitennummer;
        v.m_nFree = seitennummer;
        neu.Lock(datei, daten);
        seite[0].SetzeVorige(seitennummer);
        seite[0].SetzeNaechsteSeite(seitennummer);
    } else {
        v.m_nFree = seitennummer;
        uint32_t const alt = static_cast<uint32_t>(alteEnde.PageNumber());
        seite[0].SetzeVorige(alt);
        seite[0].SetzeNaechsteSeite(v.m_nHead);
        ende->Seite()[0].SetzeNaechsteSeite(seitennummer);
        ende->MarkiereGeaendert();
        Fixierung kopf(datei, v.m_nHead);
        kopf.Seite()[0].SetzeVorige(seitennummer);
        kopf.MarkiereGeaendert();
    }
    // New pages come dirty from the engine.
    return nimm(seitennummer, fix);
}

Fachobjekt* PasIdentifizierer::Referenziere(Fachobjekt const* hinweis, bool laden) const
{
    PasVerzeichnis& v = Laufend();
    Sync::RegionLock sperre(&PasVerzeichnis::Region());
    // Only after the store closed at process end: nothing is registered or loaded.
    if (!v.m_pDatei)
        return (GibFlaggen() & kFlaggeVerwaltet) == 0 ? const_cast<Fachobjekt*>(hinweis) : nullptr;

    if ((GibFlaggen() & kFlaggeVerwaltet) == 0) {
        if (hinweis == nullptr)
            return nullptr;
        Fachobjekt* objekt = const_cast<Fachobjekt*>(hinweis);
        PasFrame* rahmen = nullptr;
        PasEntry* seite = nullptr;
        // Nearly every new object finds a free slot on the free page, in the
        // pool: taken here as GibSeite takes it. Only looking changes nothing,
        // so any other case is left to GibSeite as it stands.
        if (uint32_t const frei = v.m_nFree; frei != 0) {
            PageRef const ref(static_cast<int32_t>(frei));
            auto* blick = static_cast<PasEntry*>(ref.Peek(*v.m_pDatei, rahmen));
            if (blick != nullptr && blick[0].GibNaechsten() != 0) {
                seite = blick;
                SetzeWert(NimmPlatz(seite, frei, GibWert()));
                if (seite[0].GibNaechsten() == 0) {
                    v.m_setPage.erase(frei);
                    v.m_nFree = 0;
                }
            }
        }
        if (seite == nullptr) {
            rahmen = nullptr;
            seite = GibSeite(rahmen);
        }
        Fixierung fix(*v.m_pDatei, PageRef(static_cast<int32_t>(GibSeitennummer())), seite, rahmen);
        // The slot left the page's free list already.
        fix.MarkiereGeaendert();
        SetzeWert(GibWert() | (uint64_t{kFlaggeRegistriert} << 56));
        PasEntry& eintrag = seite[GibSlot()];
        eintrag.SetzeFlaggen(GibFlaggen());
        eintrag.SetzePosition(PasEntry::kNieGeschrieben);
        eintrag.SetzeAdresse(v.TrageEin(objekt));
        fix.MarkiereGeaendert();
        PasObjekte::Gib().SetzeKennung(objekt, GibWert());
        v.MerkeResident(objekt, GibWert());
        return objekt;
    }

    PasObjekte const& objekte = PasObjekte::Gib();
    if (hinweis != nullptr && PasIdentifizierer(objekte.GibKennung(hinweis)) != *this)
        WirfPasAbbruch(PasText::kFalscherIdentifizierer);
    // A number that names no slot of the page table (rebuilt from a foreign
    // value) must not reach into a page of the engine.
    uint16_t const slot = GibSlot();
    if (!v.IstVerzeichnisseite(GibSeitennummer()) || slot == 0 || slot >= v.m_nEintraege)
        return nullptr;

    Fixierung fix(*v.m_pDatei, GibSeitennummer(), Fixierung::Nur{});
    PasEntry& eintrag = fix.Seite()[slot];
    if (eintrag.Hat(PasEntry::kResident) && eintrag.GibAdresse() == 0)
        eintrag.SetzeFlaggen(eintrag.GibFlaggen() & ~PasEntry::kResident);

    Fachobjekt* ergebnis = nullptr;
    if (eintrag.Hat(PasEntry::kResident)) {
        ergebnis = v.GibObjekt(eintrag.GibAdresse());
        // Handed to this thread now: no other thread's swap-out may take it,
        // nor this thread's own while its hold scope keeps it.
        if (ergebnis) {
            v.SetzeBesitzer(eintrag.GibAdresse());
            v.Halte(eintrag.GibAdresse());
        }
        if (ergebnis && objekte.IstVeraendert(ergebnis))
            fix.MarkiereGeaendert();
    } else if (eintrag.Hat(PasEntry::kFrei)) {
        ergebnis = nullptr;
    } else if (!laden) {
        ergebnis = const_cast<Fachobjekt*>(hinweis);
    } else {
        // The read-back makes page calls of its own. The page stays in its
        // frame, so the entry stays where it is.
        fix.Fixiere();
        ergebnis = Lade(eintrag.GibPosition());
        if (ergebnis) {
            SetzeWert(GibWert() | (uint64_t{kFlaggeRegistriert} << 56));
            objekte.SetzeKennung(ergebnis, GibWert());
            eintrag.SetzeFlaggen(GibFlaggen());
            eintrag.SetzeAdresse(v.TrageEin(ergebnis));
            fix.MarkiereGeaendert();
            v.MerkeResident(ergebnis, GibWert());
        }
    }
    return ergebnis;
}

Fachobjekt* PasIdentifizierer::ReferenziereZumVernichten(bool laden) const
{
    PasVerzeichnis& v = Laufend();
    Sync::RegionLock sperre(&PasVerzeichnis::Region());
    uint16_t const slot = GibSlot();
    if (!laden && v.m_pDatei && (GibFlaggen() & kFlaggeVerwaltet) != 0 &&
        v.IstVerzeichnisseite(GibSeitennummer()) && slot != 0 && slot < v.m_nEintraege) {
        Fixierung fix(*v.m_pDatei, GibSeitennummer(), Fixierung::Nur{});
        laden = fix.Seite()[slot].Hat(PasEntry::kVertreten);
    }
    return Referenziere(nullptr, laden);
}

void PasIdentifizierer::Entferne(Fachobjekt const* objekt, bool loesen) const
{
    PasVerzeichnis& v = Laufend();
    Sync::RegionLock sperre(&PasVerzeichnis::Region());
    if (loesen) {
        Fachobjekt const* ziel = objekt ? objekt : static_cast<Fachobjekt*>(*this);
        if (ziel) {
            PasObjekte::Gib().SetzeVerwaltet(ziel, false);
            v.EntferneReferenzpin(ziel);
        }
    }
    uint16_t const slot = GibSlot();
    if (!v.m_pDatei || !v.IstVerzeichnisseite(GibSeitennummer()) || slot == 0 || slot >= v.m_nEintraege)
        return;

    Fixierung fix(*v.m_pDatei, GibSeitennummer(), Fixierung::Nur{});
    PasEntry* seite = fix.Seite();
    PasEntry& eintrag = seite[slot];
    // A slot freed twice would stand twice in the free list and later be handed
    // to two objects.
    if (eintrag.Hat(PasEntry::kFrei))
        return;
    // A handle that outlived the store it was made in (the environment ended and
    // started again) may name a slot of another object now: an object that is
    // given must be the one resident in the slot.
    if (objekt && (!eintrag.Hat(PasEntry::kResident) || v.GibObjekt(eintrag.GibAdresse()) != objekt))
        return;
    if (eintrag.GibAdresse() != 0) {
        v.VergissResident(v.GibObjekt(eintrag.GibAdresse()));
        v.TrageAus(eintrag.GibAdresse());
    }
    if (eintrag.GibPosition() != PasEntry::kNieGeschrieben)
        v.SatzVergessen(GibSeitennummer(), slot, eintrag.GibPosition());
    eintrag.Leere(seite[0].GibNaechsten());
    seite[0].SetzeNaechsten(slot);
    v.m_setPage.insert(GibSeitennummer());
    if (v.m_nFree == 0)
        v.m_nFree = GibSeitennummer();
    fix.MarkiereGeaendert();
}

} // namespace Verdil
