// The life of the page store: start, shut-down, the hooks the page file calls,
// the object table behind the entries, the reference pins and the debug tracking.

#include "PasIdentifizierer.h"

#include "AlsText.h"
#include "Ausnahmen.h"
#include "Sync.h"
#include "Text.h"
#include "VerdilObjekt.h"

#include "paging/PasObjekte.h"
#include "paging/PasUmgebung.h"
#include "paging/PasVerweis.h"
#include "paging/PasVerzeichnis.h"
#include "platform/TempDatei.h"
#include "services/Meldekern.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <unordered_set>

namespace Verdil {

namespace {

std::once_flag s_prozessEinmal;
// Guards the start and the shut-down of the store against each other; the
// region cannot, since the start must not wait for a thread inside the store.
std::mutex& Startsperre()
{
    static std::mutex* sperre = new std::mutex;
    return *sperre;
}
using PasStart::s_bOffen;
using PasStart::s_nPoolgrenze;
using PasStart::s_nStufe;
// Set once the process has closed the store on its way out: objects destroyed
// later must not open a new one.
std::atomic<bool> s_bProzessende{false};
// Departures from the object table (GibPasAbgaenge).
std::atomic<uint64_t> s_nAbgaenge{0};
// Objects swapped out (GibPasAuslagerungen).
std::atomic<uint64_t> s_nAuslagerungen{0};
// The debug level from which the store tracks the state of every object.
constexpr int kStufeZustaende = 1000;

[[noreturn]] void WirfNichtZugreifbar()
{
    throw PageNotAccessible();
}

// Every message of the engine leaves the engine call as this exception.
[[noreturn]] void WirfEngineMeldung(char const* zeile, int)
{
    throw AbbruchFehler(Text(PasText::kEngineMeldung) + Text(zeile ? zeile : ""), at_FatalerFehler, mt_fehler,
                        nullptr);
}

// Gives up one pin of the store's. Like the end of a FixMe, a pin the object
// no longer has ends quietly, and the pins after it are still given up.
void LoeseReferenzpin(Fachobjekt const* objekt)
{
    PasUmgebung::Fuehre(PasText::kReferenzpinLoesen, "PasVerzeichnis::LoeseReferenzpin",
                        [&] { PasObjekte::Gib().Fixiere(objekt, false); });
}

// The close hook: runs under the store's region once the locked pages are given
// back, before the engine closes the page file.
void SchliesseObjektdatei(PageFile& datei)
{
    PasVerzeichnis& v = PasVerzeichnis::Gib();
    {
        Sync::RegionLock sperre(&PasVerzeichnis::Region());
        v.m_bSchliessend = true;
        v.LeereReferenzpins();
        // The temporary file removes itself; it was made on the first write.
        v.m_pTempDatei.reset();
        v.m_bDateiGeoeffnet = false;
        v.m_nDateilaenge = 0;
        v.m_nSaetze = 0;
        v.m_mapFreiNachPosition.clear();
        v.m_setFreiNachLaenge.clear();
        v.m_nFrei = 0;
        v.m_vecSatzplatz.clear();
        v.m_Fenster = PasLesefenster();
        v.m_strSchreibpuffer = std::string();
    }
    datei.Shut();
}

} // namespace

void WirfPasAbbruch(char const* text)
{
    throw AbbruchFehler(Text(text), at_FatalerFehler, mt_abbruch, nullptr);
}

// ------------------------------------------------------------ state

PasVerzeichnis& PasVerzeichnis::Gib()
{
    // Never destroyed: objects may still reach the store while the process ends.
    static PasVerzeichnis* verzeichnis = new PasVerzeichnis;
    return *verzeichnis;
}

Sync::CriticalRegion& PasVerzeichnis::Region()
{
    static Sync::CriticalRegion* region = new Sync::CriticalRegion;
    return *region;
}

Sync::CriticalRegion& PasVerzeichnis::Zustandsregion()
{
    static Sync::CriticalRegion* region = new Sync::CriticalRegion;
    return *region;
}

bool PasVerzeichnis::IstOffen() const
{
    return s_bOffen.load(std::memory_order_acquire);
}

int PasVerzeichnis::GibStufe()
{
    return s_nStufe.load(std::memory_order_relaxed);
}

uint32_t PasVerzeichnis::TrageEin(Fachobjekt* objekt)
{
    if (!m_vecFreieIndizes.empty()) {
        uint32_t const index = m_vecFreieIndizes.back();
        m_vecFreieIndizes.pop_back();
        m_vecObjekte[index] = objekt;
        m_vecBesitzer[index] = Fadennummer();
        m_vecHaltemarken[index] = 0;
        Halte(index);
        return index;
    }
    if (m_vecObjekte.size() >= 0xFFFFFFFFu)
        WirfPasAbbruch(PasText::kUeberlauf);
    m_vecObjekte.push_back(objekt);
    m_vecBesitzer.push_back(Fadennummer());
    m_vecHaltemarken.push_back(0);
    uint32_t const index = static_cast<uint32_t>(m_vecObjekte.size() - 1);
    Halte(index);
    return index;
}

namespace {

// The numbers of the threads that live; a thread's number is never given
// again, so an object of an ended thread cannot pass for another's.
struct Faeden {
    std::mutex sperre;
    std::unordered_set<uint32_t> lebend;
    uint32_t naechste = 1;
};

Faeden& AlleFaeden()
{
    static Faeden* faeden = new Faeden;
    return *faeden;
}

// The thread's open hold scope: its mark and what it pinned. An object is
// named with its index and number, so that the end finds out whether it is
// still the one at that index (a destroyed object's block and index may be
// another object's by then).
struct Halt {
    struct Gehalten {
        uint32_t index;
        Fachobjekt const* objekt;
        uint64_t nummer;
    };
    uint32_t marke = 0;
    bool offen = false;
    std::vector<Gehalten> objekte;
};

// The thread's scope record, open or kept for its next scope with the room it
// grew. It lives on the heap, reached through one pointer: the kernel's static
// thread-local room is small (a library opened late shares the loader's few
// hundred bytes).
__attribute__((tls_model("initial-exec"))) constinit thread_local Halt* t_pHalt = nullptr;

// A thread's number; its end also frees the thread's scope record.
struct Fadenmarke {
    uint32_t nummer;
    Fadenmarke()
    {
        Faeden& f = AlleFaeden();
        std::lock_guard<std::mutex> sperre(f.sperre);
        nummer = f.naechste++;
        f.lebend.insert(nummer);
    }
    ~Fadenmarke()
    {
        delete t_pHalt;
        t_pHalt = nullptr;
        Faeden& f = AlleFaeden();
        std::lock_guard<std::mutex> sperre(f.sperre);
        f.lebend.erase(nummer);
    }
};

// The number once the thread has one: every resolution asks for it, and the
// marker's own access runs its guard. Read at a fixed offset, as the library is
// linked, not loaded late.
__attribute__((tls_model("initial-exec"))) constinit thread_local uint32_t t_nFadennummer = 0;

} // namespace

namespace {

Fadenmarke& EigeneFadenmarke()
{
    thread_local Fadenmarke marke;
    return marke;
}

} // namespace

uint32_t PasVerzeichnis::Fadennummer()
{
    if (t_nFadennummer != 0)
        return t_nFadennummer;
    t_nFadennummer = EigeneFadenmarke().nummer;
    return t_nFadennummer;
}

void PasVerzeichnis::SetzeBesitzer(uint32_t index)
{
    if (index != 0 && index < m_vecBesitzer.size())
        m_vecBesitzer[index] = Fadennummer();
}

bool PasVerzeichnis::GehoertAnderem(uint32_t index) const
{
    if (index == 0 || index >= m_vecBesitzer.size())
        return false;
    uint32_t const besitzer = m_vecBesitzer[index];
    if (besitzer == 0 || besitzer == Fadennummer())
        return false;
    Faeden& f = AlleFaeden();
    std::lock_guard<std::mutex> sperre(f.sperre);
    return f.lebend.count(besitzer) != 0;
}

namespace {

} // namespace

void PasVerzeichnis::Halte(uint32_t index)
{
    Halt* halt = t_pHalt;
    if (halt == nullptr || !halt->offen || index == 0 || index >= m_vecObjekte.size() ||
        m_vecHaltemarken[index] == halt->marke)
        return;
    Fachobjekt const* objekt = m_vecObjekte[index];
    if (objekt == nullptr)
        return;
    PasObjekte const& objekte = PasObjekte::Gib();
    halt->objekte.push_back({index, objekt, objekte.GibNummer(objekt)});
    try {
        objekte.Fixiere(objekt, true);
    } catch (...) {
        halt->objekte.pop_back();
        throw;
    }
    m_vecHaltemarken[index] = halt->marke;
}

namespace {

// The thread's scope record, made on its first scope.
Halt& Haltvorrat()
{
    if (t_pHalt == nullptr) {
        EigeneFadenmarke();
        t_pHalt = new Halt;
    }
    return *t_pHalt;
}

// The marks scopes take, 0 for none.
std::atomic<uint32_t> s_nLetzteHaltemarke{0};

} // namespace

PasHaltebereich::PasHaltebereich() : m_bAktiv(t_pHalt == nullptr || !t_pHalt->offen)
{
    if (!m_bAktiv)
        return;
    Halt& halt = Haltvorrat();
    halt.objekte.clear();
    halt.marke = s_nLetzteHaltemarke.fetch_add(1, std::memory_order_relaxed) + 1;
    if (halt.marke == 0)
        halt.marke = s_nLetzteHaltemarke.fetch_add(1, std::memory_order_relaxed) + 1;
    halt.offen = true;
}

PasHaltebereich::~PasHaltebereich()
{
    if (!m_bAktiv)
        return;
    Halt& halt = *t_pHalt;
    halt.offen = false;
    if (halt.objekte.empty())
        return;
    PasVerzeichnis& v = PasVerzeichnis::Gib();
    PasObjekte const& objekte = PasObjekte::Gib();
    Sync::RegionLock sperre(&PasVerzeichnis::Region());
    for (Halt::Gehalten const& g : halt.objekte) {
        if (v.GibObjekt(g.index) != g.objekt || objekte.GibNummer(g.objekt) != g.nummer)
            continue;
        if (v.m_vecHaltemarken[g.index] == halt.marke)
            v.m_vecHaltemarken[g.index] = 0;
        // As at the end of a FixMe: a pin the object no longer has ends quietly.
        PasUmgebung::Fuehre(PasText::kHaltLoesen, "PasHaltebereich",
                            [&] { objekte.Fixiere(g.objekt, false); });
    }
    halt.objekte.clear();
}

uint64_t GibPasAbgaenge()
{
    return s_nAbgaenge.load(std::memory_order_acquire);
}

uint64_t GibPasAuslagerungen()
{
    return s_nAuslagerungen.load(std::memory_order_relaxed);
}

void PasVerzeichnis::TrageAus(uint32_t index)
{
    if (index == 0 || index >= m_vecObjekte.size() || m_vecObjekte[index] == nullptr)
        return;
    // Before the object goes: whoever keeps its address must look again.
    s_nAbgaenge.fetch_add(1, std::memory_order_acq_rel);
    m_vecObjekte[index] = nullptr;
    m_vecBesitzer[index] = 0;
    m_vecHaltemarken[index] = 0;
    m_vecFreieIndizes.push_back(index);
}

void PasVerzeichnis::MerkeVerzeichnisseite(uint32_t seite)
{
    if (seite >= m_vecVerzeichnisseiten.size())
        m_vecVerzeichnisseiten.resize(static_cast<std::size_t>(seite) + 1, false);
    m_vecVerzeichnisseiten[seite] = true;
}

void PasVerzeichnis::PinneBeiVielenReferenzen(Fachobjekt* objekt, uint32_t referenzen)
{
    auto& pins = m_mapReferenzpins;
    if (referenzen <= 8)
        return;
    if (referenzen <= 100 && pins.size() >= 20 && pins.begin()->first >= referenzen)
        return;
    if (m_setReferenzpins.count(objekt))
        return;
    if (pins.size() > 20 && pins.begin()->first < 100) {
        Fachobjekt const* kleinstes = pins.begin()->second;
        m_setReferenzpins.erase(kleinstes);
        pins.erase(pins.begin());
        LoeseReferenzpin(kleinstes);
    }
    PasObjekte::Gib().Fixiere(objekt, true);
    pins.emplace(referenzen, objekt);
    m_setReferenzpins.insert(objekt);
}

void PasVerzeichnis::EntferneReferenzpin(Fachobjekt const* objekt)
{
    if (m_setReferenzpins.erase(objekt) == 0)
        return;
    for (auto it = m_mapReferenzpins.begin(); it != m_mapReferenzpins.end(); ++it) {
        if (it->second == objekt) {
            m_mapReferenzpins.erase(it);
            break;
        }
    }
    LoeseReferenzpin(objekt);
}

void PasVerzeichnis::LeereReferenzpins()
{
    std::multimap<uint32_t, Fachobjekt const*> pins;
    pins.swap(m_mapReferenzpins);
    m_setReferenzpins.clear();
    for (auto const& [referenzen, objekt] : pins)
        LoeseReferenzpin(objekt);
}

void PasVerzeichnis::MerkeResident(Fachobjekt const* objekt, uint64_t identifizierer)
{
    if (GibStufe() >= 10 && objekt)
        m_mapResident[objekt] = identifizierer;
}

void PasVerzeichnis::VergissResident(Fachobjekt const* objekt)
{
    if (!m_mapResident.empty())
        m_mapResident.erase(objekt);
}

// ------------------------------------------------------------ start and end

void PasIdentifizierer::LazyInit(unsigned int poolgrenze, int stufe)
{
    // A running store whose limit and level are those given has nothing to do
    // (the exit hook was registered before it first opened). Nor is the level
    // written again, so that copies on several threads do not contend for its
    // cache line.
    if (PasStart::LaeuftMit(poolgrenze, stufe))
        return;
    std::call_once(s_prozessEinmal, [] {
        std::atexit([] {
            s_bProzessende.store(true);
            PasIdentifizierer::Cleanup();
        });
    });
    PasVerzeichnis& v = PasVerzeichnis::Gib();
    if (!s_bOffen.load(std::memory_order_acquire) && !s_bProzessende.load()) {
        std::lock_guard<std::mutex> start(Startsperre());
        if (!s_bOffen.load(std::memory_order_relaxed)) {
            // Installed on every start: another user of the engine may have
            // put its own in place while the store was shut.
            PageFile::SetFailureThrower(&WirfNichtZugreifbar);
            if (!v.m_pDatei)
                v.m_pDatei = std::make_unique<PageFile>(PasText::kSeitendatei, poolgrenze);
            v.m_Ende = PageRef();
            v.m_pDatei->SetCloseHook(&SchliesseObjektdatei);
            uint32_t const groesse = PageFile::PageSize();
            if (groesse == 0)
                WirfPasAbbruch(PasText::kGroesseUnbestimmt);
            unsigned int const eintraege = groesse / sizeof(PasEntry) - 1;
            if (eintraege < 2)
                WirfPasAbbruch(PasText::kGroesseZuKlein);
            v.m_nEintraege = eintraege;
            PasUmgebung::MeldeAusfuehrlich(PasText::kGroesseGesetzt + AlsText(eintraege) +
                                           PasText::kEintraegeJeSeite);
            emsg_set_thrower(&WirfEngineMeldung);
            PageFile::RegisterMessageHook();
            v.m_pDatei->SetEvictionHook(&PasIdentifizierer::Entlade);
            v.m_bSchliessend = false;
            s_nPoolgrenze.store(poolgrenze, std::memory_order_relaxed);
            s_bOffen.store(true, std::memory_order_release);
        }
    }
    if (s_nPoolgrenze.load(std::memory_order_relaxed) != poolgrenze &&
        s_bOffen.load(std::memory_order_acquire)) {
        Sync::RegionLock sperre(&PasVerzeichnis::Region());
        if (v.m_pDatei && !v.m_bSchliessend) {
            v.m_pDatei->SetPoolLimit(poolgrenze);
            s_nPoolgrenze.store(poolgrenze, std::memory_order_relaxed);
        }
    }
    s_nStufe.store(stufe, std::memory_order_relaxed);
}

void PasIdentifizierer::Cleanup()
{
    std::lock_guard<std::mutex> ende(Startsperre());
    PasVerzeichnis& v = PasVerzeichnis::Gib();
    if (!v.m_pDatei)
        return;
    {
        Sync::RegionLock sperre(&PasVerzeichnis::Region());
        // Pages that leave the pool from here on swap nothing out: the object
        // file goes away with the store, and an object still resident now is
        // still in someone's hands.
        v.m_bSchliessend = true;
    }
    v.m_pDatei->Close(); // what fails while closing is dealt with there
    Sync::RegionLock sperre(&PasVerzeichnis::Region());
    s_bOffen.store(false, std::memory_order_release);
    v.m_pDatei.reset();
    v.m_Ende = PageRef();
    v.m_nHead = 0xFFFFFFFFu;
    v.m_nFree = 0;
    v.m_setPage.clear();
    // Handles resolve to nothing from here on, also those that kept an address.
    s_nAbgaenge.fetch_add(1, std::memory_order_acq_rel);
    v.m_vecObjekte.assign(1, nullptr);
    v.m_vecBesitzer.assign(1, 0);
    v.m_vecHaltemarken.assign(1, 0);
    v.m_vecFreieIndizes.clear();
    v.m_vecVerzeichnisseiten.clear();
    v.m_mapResident.clear();
    v.m_strFileName = Text();
    v.m_nSaetze = 0;
    v.m_mapFreiNachPosition.clear();
    v.m_setFreiNachLaenge.clear();
    v.m_nFrei = 0;
    v.m_vecSatzplatz.clear();
    v.m_bSchliessend = false;
}

// ------------------------------------------------------------ swap-out

void PasIdentifizierer::Entlade(void* daten)
{
    PasVerzeichnis& v = PasVerzeichnis::Gib();
    Sync::RegionLock sperre(&PasVerzeichnis::Region());
    if (v.m_bSchliessend || !v.m_pDatei || daten == nullptr)
        return;
    PasEntry* seite = static_cast<PasEntry*>(daten);
    PasObjekte const& objekte = PasObjekte::Gib();

    // First the records of all objects that leave and need one, put together
    // in one buffer and written with one call: until they are in the file
    // whole, no entry and no object changes, so a failure leaves every object
    // of the page resident as it was.
    PasLeihe<std::vector<PasGehend>> gehendLeihe(v.m_vecGehend);
    std::vector<PasGehend>& gehend = *gehendLeihe;
    PasLeihe<std::string> saetzeLeihe(v.m_strSchreibpuffer);
    std::string& saetze = *saetzeLeihe;
    PasSatzSchreiber schreiber(saetze);
    for (unsigned int slot = 1; slot < v.m_nEintraege; ++slot) {
        PasEntry const& eintrag = seite[slot];
        if (!eintrag.Hat(PasEntry::kResident))
            continue;
        if (!eintrag.Hat(PasEntry::kVerwaltet))
            WirfPasAbbruch(PasText::kUngueltigerZustand);
        uint32_t const index = eintrag.GibAdresse();
        Fachobjekt* objekt = v.GibObjekt(index);
        if (objekt == nullptr)
            continue;
        // Another thread may be using it through a plain pointer; its flags
        // are that thread's to change and are not even read here.
        if (v.GehoertAnderem(index))
            continue;
        // A pinned object stays, and so does one that destroying would not end.
        if (!objekte.IstAuslagerbar(objekt))
            continue;
        // An object unchanged since its record was written keeps that record.
        bool const schreiben =
            eintrag.GibPosition() == PasEntry::kNieGeschrieben || objekte.IstVeraendert(objekt);
        if (schreiben)
            objekte.SchreibeSatz(objekt, schreiber);
        gehend.push_back({static_cast<uint16_t>(slot), schreiben, saetze.size()});
    }
    if (gehend.empty())
        return;
    v.SchreibeSaetze(saetze, gehend);
    for (PasGehend const& g : gehend)
        if (g.schreiben && (g.position + g.platz) >> 56)
            WirfPasAbbruch(PasText::kUeberlauf);

    uint32_t const seitennummer = static_cast<uint32_t>(PageRef::PageOfData(*v.m_pDatei, daten));
    for (PasGehend const& g : gehend) {
        PasEntry& eintrag = seite[g.slot];
        uint32_t const index = eintrag.GibAdresse();
        Fachobjekt* objekt = v.GibObjekt(index);
        if (g.schreiben) {
            // The record replaced is no one's now: its room is free.
            uint64_t const alt = eintrag.GibPosition();
            uint32_t& platz = v.Satzplatz(seitennummer, g.slot);
            if (alt == PasEntry::kNieGeschrieben)
                ++v.m_nSaetze;
            else
                v.GibFrei(alt, platz);
            eintrag.SetzePosition(g.position);
            platz = g.platz <= 0xFFFFFFFFu ? static_cast<uint32_t>(g.platz) : 0;
        }
        // Whether the object stands in the object table through a proxy: its
        // removal must then read it back, so that the proxy goes with it.
        uint8_t flaggen = eintrag.GibFlaggen() & ~(PasEntry::kResident | PasEntry::kVertreten);
        if (objekte.IstVertreten(objekt))
            flaggen |= PasEntry::kVertreten;
        eintrag.SetzeFlaggen(flaggen);
        eintrag.SetzeAdresse(0);
        // Marked at once: a failure further on leaves the frame in the pool, and
        // what changed here must reach the page file with it.
        PageRef::MarkDirty(*v.m_pDatei, daten);
        v.TrageAus(index);
        v.VergissResident(objekt);
        objekte.Auslagern(objekt);
    }
    s_nAuslagerungen.fetch_add(gehend.size(), std::memory_order_relaxed);
}

// ------------------------------------------------------------ statistics and tracking

void PasIdentifizierer::GibStatistik(double& trefferquote, unsigned int& rahmen)
{
    Sync::RegionLock sperre(&PasVerzeichnis::Region());
    uint32_t anzahl = 0;
    PageFile::Statistics(trefferquote, anzahl);
    rahmen = anzahl;
}

PasState PasIdentifizierer::Protokolliere(PasState neu, VerdilObjekt const* objekt)
{
    // Asked for every object made and ended: below the tracking level, without
    // the object's number or the store's state.
    if (objekt == nullptr || PasVerzeichnis::GibStufe() < kStufeZustaende)
        return pas_unbekannt;
    return PasVerzeichnis::Gib().Protokolliere(neu, objekt->GibIdentifizierer());
}

PasState PasIdentifizierer::GibStatus(uint64_t objektnummer)
{
    return PasVerzeichnis::Gib().GibStatus(objektnummer);
}

PasState PasVerzeichnis::Protokolliere(PasState neu, uint64_t nummer)
{
    if (GibStufe() < kStufeZustaende)
        return pas_unbekannt;
    Sync::RegionLock sperre(&Zustandsregion());
    auto [it, neuEingetragen] = m_mapState.try_emplace(nummer, neu);
    if (neuEingetragen)
        return pas_unbekannt;
    PasState const alt = it->second;
    it->second = neu;
    return alt;
}

PasState PasVerzeichnis::GibStatus(uint64_t nummer)
{
    if (GibStufe() < kStufeZustaende)
        return pas_unbekannt;
    Sync::RegionLock sperre(&Zustandsregion());
    auto it = m_mapState.find(nummer);
    return it == m_mapState.end() ? pas_unbekannt : it->second;
}

} // namespace Verdil
