#include "VerdilObjekt.h"

#include "Ausnahme.h"
#include "Ausnahmen.h"
#include "Benutzerkreis.h"
#include "LockingConditional.h"
#include "ObjektVertreter.h"
#include "Sync.h"
#include "Text.h"
#include "base/Objektdienste.h"
#include "base/Umgebungsdienste.h"
#include "structured_exception.h"

#include "platform/LebendeObjekte.h"
#include "platform/Signale.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace Verdil {

namespace {

using Plattform::LebendeObjekte;

// Messages of the object base.
constexpr char kNummernvorratVerbraucht[] = "Objektnummernvorrat ist verbraucht";
constexpr char kNummerUngueltig[] = "Objektnummer ist ungültig";
constexpr char kObjektGeloescht[] = "Objekt ist geloescht";
constexpr char kObjektGeschuetzt[] = "Objekt ist geschuetzt";
constexpr char kZaehlerUeberlauf[] = "Referenzzaehler laeuft ueber";
constexpr char kZaehlerUnterlauf[] = "Referenzzaehler wird kleiner als Null";
constexpr char kNeuaufbauZyklisch[] = "Implementierungsfehler Neuaufbau Objekttabelle zyklisch";
constexpr char kUmkopieren[] = "Implementierungsfehler Umkopieren Objekttabelle";
constexpr char kMehrfach[] = "Implementierungsfehler Objekt mehrfach in Objekttabelle";

// Lines of the report of objects not freed.
constexpr char kReportAus[] = "Protokollierung der VerdilObjekte ist deaktiviert...";
constexpr char kReportTitel[] = "Statistik nicht befreiter Objekte:";
constexpr char kReportLeer[] = "Objekttabelle ist leer.";
constexpr char kReportGrenzeAnfang[] = "Beschränke Ausgabe auf ";
constexpr char kReportGrenzeEnde[] = " Objekte.";
constexpr char kReportKopfName[] = "Klassenname";
constexpr char kReportKopfNummer[] = "OID";
constexpr char kReportEntleeren[] = "Entleere Objekttabelle...";
constexpr std::size_t kBreiteName = 32;
constexpr std::size_t kBreiteNummer = 12;
// Shared catalogue objects, which the report leaves out while they are protected.
constexpr char const* kKatalogklassen[] = {"Objektart", "Eigenschaft", "Version"};

// Identifier table: load factor and the setting from which the first size comes.
constexpr uint64_t kLastfaktor = 8;
constexpr unsigned int kAnfangsgroesse = 10;

constexpr unsigned int Primzahl(unsigned int n)
{
    for (unsigned int k = n; k >= 2; --k) {
        bool prim = true;
        for (unsigned int d = 2; static_cast<uint64_t>(d) * d <= k; ++d)
            if (k % d == 0) {
                prim = false;
                break;
            }
        if (prim)
            return k;
    }
    return n; // 0 and 1
}

// Identifier table: bucket heads chained through the objects' own link field.
struct Objekttabelle {
    VerdilObjekt** koepfe;
    uint64_t groesse;
    uint64_t anzahl;
    bool neuaufbau;
};

// Both are constant-initialised, so that objects of any module's static
// initialisers find them in place.
constinit Objekttabelle g_tabelle{nullptr, Primzahl(kAnfangsgroesse), 0, false};
constinit std::atomic<uint64_t> g_nZaehler{0};
constinit std::atomic<VerdilObjekt*> g_pUmgebung{nullptr};

// Tracking table (object number -> object); a multimap, because a domain object
// and its ObjektVertreter share one number. Guarded by the object lock.
using Verfolgungstabelle = std::multimap<uint64_t, VerdilObjekt const*>;
Verfolgungstabelle* g_pVerfolgung = nullptr;
// Set while the tracking table exists, so that destructors test it without a lock.
constinit std::atomic<bool> g_bVerfolgungDa{false};

// Set while this thread makes the exception that reports the exhausted counter:
// that exception's own object part must not fail the same way again.
thread_local bool t_bVorratsfehler = false;

[[noreturn]] void WirfVorratVerbraucht()
{
    t_bVorratsfehler = true;
    struct Ruecksetzer {
        ~Ruecksetzer() { t_bVorratsfehler = false; }
    } ruecksetzer;
    throw AbbruchFehler(Text(kNummernvorratVerbraucht), at_FatalerFehler, mt_fehler, nullptr);
}

// Numbers are drawn in blocks: a thread takes kNummernblock numbers from the
// counter in one atomic step and hands them out one by one, so that making
// objects costs no atomic step for the number and threads do not meet on the
// counter. Setting the counter starts a new generation, which drops every
// thread's block; the numbers a thread leaves unused are skipped.
constexpr uint64_t kNummernblock = 256;
constinit std::atomic<uint64_t> g_nGeneration{0};

struct Nummernblock {
    uint64_t naechste = 0;
    uint64_t ende = 0;
    uint64_t generation = 0;
};
// Read for every object made: the static TLS model makes it one load from the
// thread pointer instead of a call. The kernel has static TLS anyway (the
// signal translator's flag), so this costs no further room.
__attribute__((tls_model("initial-exec"))) constinit thread_local Nummernblock t_block{};

bool BlockGilt(Nummernblock const& block)
{
    return block.naechste < block.ende && block.generation == g_nGeneration.load(std::memory_order_acquire);
}

[[gnu::noinline]] uint64_t ZieheBlock()
{
    Nummernblock& block = t_block;
    uint64_t const generation = g_nGeneration.load(std::memory_order_acquire);
    uint64_t stand = g_nZaehler.load(std::memory_order_relaxed);
    uint64_t ende = 0;
    do {
        if (stand >= VerdilObjekt::kUngueltigeNummer) {
            if (t_bVorratsfehler)
                return VerdilObjekt::kUngueltigeNummer;
            WirfVorratVerbraucht();
        }
        ende = stand + std::min(kNummernblock, VerdilObjekt::kUngueltigeNummer - stand);
    } while (!g_nZaehler.compare_exchange_weak(stand, ende, std::memory_order_relaxed));
    block.naechste = stand + 1;
    block.ende = ende;
    block.generation = generation;
    return stand;
}

// The next number of this thread's block, or of a new block.
uint64_t ZieheNummer()
{
    Nummernblock& block = t_block;
    if (BlockGilt(block))
        return block.naechste++;
    return ZieheBlock();
}

void StarteUmgebung()
{
    if (g_pUmgebung.load(std::memory_order_acquire) != nullptr || GibUmgebungsdienste()->Beendend())
        return;
    // Null while the environment object itself is being made; the next object asks again.
    if (VerdilObjekt* umgebung = GibUmgebungsdienste()->Objekt())
        g_pUmgebung.store(umgebung, std::memory_order_release);
}

bool Beendend()
{
    return GibUmgebungsdienste()->Beendend();
}

bool IstVertreter(VerdilObjekt const* objekt)
{
    return dynamic_cast<ObjektVertreter const*>(objekt) != nullptr;
}

template <class Art>
[[noreturn]] void Wirf(char const* meldung, eAusnTyp code, VerdilObjekt const* objekt)
{
    throw Art(Text(meldung), code, mt_fehler, const_cast<VerdilObjekt*>(objekt));
}

// The address of the VerdilObjekt part of an exception given by its Ausnahme
// address. Pure address arithmetic: the address may be anything, so the
// sanitizer's type check must not read through it.
__attribute__((no_sanitize("undefined"))) void const* ObjektteilVon(void const* adresse)
{
    return static_cast<VerdilObjekt const*>(static_cast<Ausnahme const*>(adresse));
}

std::string Links(std::string text, std::size_t breite)
{
    if (text.size() < breite)
        text.append(breite - text.size(), ' ');
    return text;
}

std::string Rechts(std::string const& text, std::size_t breite)
{
    return text.size() < breite ? std::string(breite - text.size(), ' ') + text : text;
}

void Melde(Text const& text)
{
    GibUmgebungsdienste()->Melde(-1, text, mt_info, pt_meldungen);
}

// The report lines of the tracked objects, in ascending number, up to the limit;
// false when the limit cut the list short.
bool SammleZeilen(Verfolgungstabelle const& tabelle, unsigned int grenze,
                  std::vector<std::pair<std::string, uint64_t>>& zeilen)
{
    for (auto const& [nummer, objekt] : tabelle) {
        if (objekt == nullptr)
            continue;
        std::string const name = objekt->GibKlassenname().AlsString();
        bool katalog = false;
        for (char const* klasse : kKatalogklassen)
            katalog = katalog || name == klasse;
        if (katalog && (objekt->GibZustand() & VerdilObjekt::kGeschuetzt) != 0)
            continue;
        if (zeilen.size() >= grenze)
            return false;
        zeilen.emplace_back(name, nummer);
    }
    return true;
}

} // namespace

unsigned int GroesstePrimzahl(unsigned int n)
{
    return Primzahl(n);
}

// ------------------------------------------------------------------- locks

Sync::CriticalRegion* VerdilObjekt::Objektsperre()
{
    // Never destroyed: objects are still made and released by exit handlers and
    // static destructors after this module's statics would be gone.
    alignas(Sync::CriticalRegion) static unsigned char speicher[sizeof(Sync::CriticalRegion)];
    static Sync::CriticalRegion* sperre = new (speicher) Sync::CriticalRegion;
    return sperre;
}

Sync::CriticalRegion* VerdilObjekt::Tabellensperre()
{
    alignas(Sync::CriticalRegion) static unsigned char speicher[sizeof(Sync::CriticalRegion)];
    static Sync::CriticalRegion* sperre = new (speicher) Sync::CriticalRegion;
    return sperre;
}

void VerdilObjekt::InitialisiereSperren()
{
    Objektsperre();
    Tabellensperre();
    LockingConditional::InitialisiereRegionen();
}

// ------------------------------------------------------------ construction

VerdilObjekt::VerdilObjekt()
    : m_nMarke(kObjektmarke),
      m_nMarke2(0),
      m_pNaechster(nullptr),
      m_nNummer(kUngueltigeNummer),
      m_nZustand(kUnreferenziert)
{
    // The test inline: made by the million, most objects find their thread armed.
    if (!Plattform::IstThreadArmiert())
        ArmeUebersetzer();
    StarteUmgebung();
    Initialisiere(ZieheNummer());
}

VerdilObjekt::VerdilObjekt(uint64_t nummer)
    : m_nMarke(kObjektmarke),
      m_nMarke2(0),
      m_pNaechster(nullptr),
      m_nNummer(nummer),
      m_nZustand(kUnreferenziert)
{
    ArmeUebersetzer();
    if (nummer == kUngueltigeNummer)
        Wirf<AbbruchFehler>(kNummerUngueltig, at_FatalerFehler, nullptr);
    Sync::RegionLock sperre(Objektsperre());
    Initialisiere(nummer);
    // A domain object read back resumes the references its proxy kept for it.
    if (auto* vertreter = dynamic_cast<ObjektVertreter*>(SucheIdentifizierer(nummer)))
        m_nZustand = vertreter->m_nZustand;
}

VerdilObjekt::VerdilObjekt(VerdilObjekt const& andere)
    : VerdilRoot(andere),
      m_nMarke(andere.m_nMarke),
      m_nMarke2(andere.m_nMarke2),
      // The copy is not in the identifier table, so it gets no place in a chain.
      m_pNaechster(nullptr),
      m_nNummer(andere.m_nNummer),
      m_nZustand(andere.m_nZustand)
{
    TrageLebendEin();
}

// An object's number, link and state belong to the object itself: taking them
// over from another object would break the chains of the identifier table.
VerdilObjekt& VerdilObjekt::operator=(VerdilObjekt const&)
{
    return *this;
}

void VerdilObjekt::Initialisiere(uint64_t nummer)
{
    m_pNaechster = nullptr;
    m_nNummer = nummer;
    m_nZustand = kUnreferenziert;
    TrageLebendEin();
    m_nZustand |= kVernichtbar;
}

// Enters the new object in the live set and, while tracking is on, in the
// tracking table; on a failure it is in neither.
void VerdilObjekt::TrageLebendEin()
{
    LebendeObjekte::TrageEin(this);
    // Every kernel object passes here (a value record is one): the switch is
    // read without entering the tracking, which asks it again.
    if (!*GibUmgebungsdienste()->bMemHole)
        return;
    try {
        Verfolge(Verfolgung::Eintragen);
    } catch (...) {
        LebendeObjekte::Entferne(this);
        throw;
    }
}

VerdilObjekt::~VerdilObjekt()
{
    if (g_bVerfolgungDa.load(std::memory_order_acquire))
        Verfolge(Verfolgung::Austragen);
    // Only a referenced object (or one whose proxy stands for it) has an entry.
    if ((m_nZustand & (kReferenziert | kEntfernt)) == kReferenziert && !Beendend()) {
        bool warSelbst = false;
        TrageAus(this, warSelbst);
    }
    m_nZustand |= kGeloescht;
    LebendeObjekte::Entferne(this);
}

// --------------------------------------------------------- virtual operations

void VerdilObjekt::Vernichte() const
{
    if (!KannVernichten() || (m_nZustand & kVernichtbar) == 0)
        return;
    if (m_nZustand & kGeloescht)
        Wirf<ObjektGeloescht>(kObjektGeloescht, at_ObjGeloescht, this);
    if (m_nZustand & kGeschuetzt)
        Wirf<ObjektGesichert>(kObjektGeschuetzt, at_ObjGesichert, this);
    if (Benutzerkreis const* kreis = GibBenutzerkreis()) {
        switch (kreis->GibFrei()) {
        case Benutzerkreis::Freigabe::Jetzt:
            break;
        case Benutzerkreis::Freigabe::Spaeter:
            return;
        case Benutzerkreis::Freigabe::Schon:
            Wirf<ObjektGeloescht>(kObjektGeloescht, at_ObjGeloescht, this);
        }
    }
    VernichteJetzt();
}

void VerdilObjekt::VernichteJetzt() const
{
    if (m_nZustand & kReferenziert) {
        if ((m_nZustand & kEntfernt) == 0 && !Beendend()) {
            Sync::RegionLock sperre(Objektsperre());
            bool warSelbst = false;
            TrageAus(const_cast<VerdilObjekt*>(this), warSelbst);
        }
        m_nZustand = (m_nZustand & ~(kReferenziert | kZaehlerMaske)) | kUnreferenziert;
    }
    delete const_cast<VerdilObjekt*>(this);
}

Text VerdilObjekt::GibDokumentation() const
{
    return Text();
}

bool VerdilObjekt::HatStellvertreter() const
{
    return false;
}

Benutzerkreis const* VerdilObjekt::GibBenutzerkreis() const
{
    return nullptr;
}

void VerdilObjekt::Austragen(VerdilObjekt*)
{
}

void VerdilObjekt::Beschreibe(Liste<Text>& zeilen) const
{
    GibBeschreibungsdienste()->HaengeAn(zeilen, GibKlassenname());
}

Enumerator* VerdilObjekt::GibEnumerator(VerdilObjekt* objekt)
{
    return GibBeschreibungsdienste()->GibEnumerator(objekt);
}

// ------------------------------------------------------------- references

ObjektVertreter* VerdilObjekt::GibZaehlerhalter() const
{
    if (auto* selbst = dynamic_cast<ObjektVertreter const*>(this))
        return const_cast<ObjektVertreter*>(selbst);
    if (!HatStellvertreter())
        return nullptr;
    return dynamic_cast<ObjektVertreter*>(SucheIdentifizierer(m_nNummer));
}

void VerdilObjekt::Referenziere() const
{
    Sync::RegionLock sperre(Objektsperre());
    if (m_nZustand & kGeloescht)
        Wirf<ObjektGeloescht>(kObjektGeloescht, at_ObjGeloescht, this);
    bool const fachobjekt = !IstVertreter(this) && HatStellvertreter();
    ObjektVertreter* halter = GibZaehlerhalter();
    uint32_t zaehler = (halter != nullptr ? halter->m_nZustand : m_nZustand) & kZaehlerMaske;
    if (zaehler == kZaehlerMaske)
        Wirf<AbbruchFehler>(kZaehlerUeberlauf, at_FatalerFehler, this);
    // A domain object without a proxy in the table counts as unreferenced.
    if (fachobjekt && halter == nullptr)
        zaehler = 0;
    if (zaehler == 0 && !Beendend())
        TrageEin(const_cast<VerdilObjekt*>(this));
    uint32_t const neu = (m_nZustand & ~(kZaehlerMaske | kUnreferenziert)) | kReferenziert | (zaehler + 1);
    m_nZustand = neu;
    if (fachobjekt) {
        if (halter == nullptr && !Beendend())
            halter = dynamic_cast<ObjektVertreter*>(SucheIdentifizierer(m_nNummer));
        if (halter != nullptr)
            halter->m_nZustand = neu;
    }
}

void VerdilObjekt::Dereferenziere() const
{
    Sync::RegionLock sperre(Objektsperre());
    if (m_nZustand & kGeloescht)
        Wirf<ObjektGeloescht>(kObjektGeloescht, at_ObjGeloescht, this);
    bool const vertreter = IstVertreter(this);
    bool const fachobjekt = !vertreter && HatStellvertreter();
    ObjektVertreter* halter = GibZaehlerhalter();
    uint32_t const zaehler = (fachobjekt && halter == nullptr)
        ? 0
        : ((halter != nullptr ? halter->m_nZustand : m_nZustand) & kZaehlerMaske);
    bool const geschuetzt = (m_nZustand & kGeschuetzt) != 0;
    if (zaehler == 0 && !geschuetzt)
        Wirf<AbbruchFehler>(kZaehlerUnterlauf, at_FatalerFehler, this);

    if (zaehler >= 2) {
        uint32_t const neu = (m_nZustand & ~kZaehlerMaske) | kReferenziert | (zaehler - 1);
        m_nZustand = neu;
        if (fachobjekt)
            halter->m_nZustand = neu;
        return;
    }

    bool warSelbst = false;
    if (!geschuetzt && (!Beendend() || halter != nullptr))
        TrageAus(const_cast<VerdilObjekt*>(this), warSelbst);
    if (vertreter) {
        // A proxy that was the entry itself goes with its last reference.
        if (warSelbst)
            delete const_cast<VerdilObjekt*>(this);
        return;
    }
    // A protected object keeps its entry, so it stays marked as standing in the table.
    uint32_t const behalten = geschuetzt ? (m_nZustand & kReferenziert) : 0;
    m_nZustand = (m_nZustand & ~(kZaehlerMaske | kReferenziert)) | kUnreferenziert | behalten;
}

// ------------------------------------------------------------ identifier table

// Builds a table of the new size from the entries of the current one and only then
// puts it in place: a failure on the way leaves the current table untouched.
void VerdilObjekt::BaueTabelleNeu(VerdilObjekt* anlass)
{
    if (g_tabelle.neuaufbau)
        Wirf<AbbruchFehler>(kNeuaufbauZyklisch, at_FatalerFehler, anlass);
    struct Markierung {
        Markierung() { g_tabelle.neuaufbau = true; }
        ~Markierung() { g_tabelle.neuaufbau = false; }
    } markierung;

    // Each entry with the link it has now.
    std::vector<std::pair<VerdilObjekt*, VerdilObjekt*>> eintraege;
    eintraege.reserve(g_tabelle.anzahl);
    for (uint64_t b = 0; b < g_tabelle.groesse; ++b) {
        for (VerdilObjekt* e = g_tabelle.koepfe[b]; e != nullptr; e = e->m_pNaechster) {
            if (eintraege.size() >= g_tabelle.anzahl)
                Wirf<AbbruchFehler>(kUmkopieren, at_FatalerFehler, anlass);
            // Entries of one number share a bucket whatever the size.
            for (VerdilObjekt* f = g_tabelle.koepfe[b]; f != e; f = f->m_pNaechster)
                if (f->m_nNummer == e->m_nNummer)
                    Wirf<AbbruchFehler>(kMehrfach, at_FatalerFehler, e);
            eintraege.emplace_back(e, e->m_pNaechster);
        }
    }

    uint64_t const alt = g_tabelle.groesse;
    uint64_t neu = alt < 10000 ? alt * 8 : (alt < 1000000 ? alt * 2 : alt * 5 / 4);
    neu = Primzahl(static_cast<unsigned int>(neu < UINT_MAX ? neu : UINT_MAX));
    std::unique_ptr<VerdilObjekt*[]> koepfe(new VerdilObjekt*[neu]());
    std::unique_ptr<VerdilObjekt*[]> enden(new VerdilObjekt*[neu]());

    try {
        for (auto& eintrag : eintraege) {
            VerdilObjekt* const e = eintrag.first;
            uint64_t const b = e->m_nNummer % neu;
            e->m_pNaechster = nullptr;
            if (enden[b] == nullptr)
                koepfe[b] = e;
            else
                enden[b]->m_pNaechster = e;
            enden[b] = e;
        }
    } catch (...) {
        // A processor fault on a damaged entry: put every link back as it was.
        for (auto& [e, frueher] : eintraege)
            e->m_pNaechster = frueher;
        throw;
    }
    delete[] g_tabelle.koepfe;
    g_tabelle.koepfe = koepfe.release();
    g_tabelle.groesse = neu;
}

bool VerdilObjekt::TrageEin(VerdilObjekt* objekt)
{
    if (objekt == nullptr)
        return false;
    // A domain object stands in the table through a proxy, which outlives the
    // object while the page store has it swapped out. Made before the table lock:
    // its constructor looks the number up.
    VerdilObjekt* eintrag = objekt;
    if (objekt->HatStellvertreter() && !IstVertreter(objekt))
        eintrag = new ObjektVertreter(objekt);
    struct Verwerfen {
        VerdilObjekt* vertreter;
        ~Verwerfen()
        {
            if (vertreter) {
                vertreter->m_nZustand |= kEntfernt; // it never stood in the table
                delete vertreter;
            }
        }
    } verwerfen{eintrag != objekt ? eintrag : nullptr};

    Sync::RegionLock sperre(Tabellensperre());
    if (g_tabelle.koepfe != nullptr && g_tabelle.anzahl > kLastfaktor * g_tabelle.groesse)
        BaueTabelleNeu(objekt);
    if (g_tabelle.koepfe == nullptr)
        g_tabelle.koepfe = new VerdilObjekt*[g_tabelle.groesse]();

    VerdilObjekt** platz = &g_tabelle.koepfe[objekt->m_nNummer % g_tabelle.groesse];
    for (; *platz != nullptr; platz = &(*platz)->m_pNaechster)
        if ((*platz)->m_nNummer == objekt->m_nNummer)
            return false;
    eintrag->m_pNaechster = nullptr;
    *platz = eintrag;
    ++g_tabelle.anzahl;
    verwerfen.vertreter = nullptr;
    return true;
}

bool VerdilObjekt::EntferneEintrag(VerdilObjekt* objekt)
{
    bool warSelbst = false;
    bool const entfernt = TrageAus(objekt, warSelbst);
    // A proxy whose own entry this was goes with it.
    if (warSelbst)
        delete objekt;
    return entfernt;
}

bool VerdilObjekt::TrageAus(VerdilObjekt* objekt, bool& warSelbst)
{
    warSelbst = false;
    if (objekt == nullptr)
        return false;
    ObjektVertreter* fremderVertreter = nullptr;
    {
        Sync::RegionLock sperre(Tabellensperre());
        if (g_tabelle.koepfe == nullptr)
            return false;
        VerdilObjekt** platz = &g_tabelle.koepfe[objekt->m_nNummer % g_tabelle.groesse];
        while (*platz != nullptr && (*platz)->m_nNummer != objekt->m_nNummer)
            platz = &(*platz)->m_pNaechster;
        VerdilObjekt* const eintrag = *platz;
        if (eintrag == nullptr)
            return false;
        // The entry belongs to the object when it is the object itself or the
        // proxy of a domain object; a copy that carries the number of a
        // referenced object must not take out that object's entry.
        auto* vertreter = dynamic_cast<ObjektVertreter*>(eintrag);
        if (eintrag != objekt && (vertreter == nullptr || IstVertreter(objekt)))
            return false;
        *platz = eintrag->m_pNaechster;
        eintrag->m_pNaechster = nullptr;
        --g_tabelle.anzahl;
        if (vertreter != nullptr) {
            vertreter->m_nZustand |= kEntfernt;
            if (eintrag == objekt)
                warSelbst = true;
            else
                fremderVertreter = vertreter;
        }
    }
    // Destroyed outside the table lock (its destructor takes the object lock) and
    // directly: the proxy carries a copy of its object's flags, which must not make
    // Vernichte refuse or throw here.
    delete fremderVertreter;
    return true;
}

VerdilObjekt* VerdilObjekt::SucheIdentifizierer(uint64_t nummer)
{
    Sync::RegionLock sperre(Tabellensperre());
    if (g_tabelle.koepfe == nullptr)
        return nullptr;
    for (VerdilObjekt* e = g_tabelle.koepfe[nummer % g_tabelle.groesse]; e != nullptr; e = e->m_pNaechster)
        if (e->m_nNummer == nummer)
            return e;
    return nullptr;
}

void VerdilObjekt::LeereObjekttabelle()
{
    Sync::RegionLock objektsperre(Objektsperre());
    {
        Sync::RegionLock tabellensperre(Tabellensperre());
        delete[] g_tabelle.koepfe;
        g_tabelle.koepfe = nullptr;
        g_tabelle.groesse = Primzahl(kAnfangsgroesse);
        g_tabelle.anzahl = 0;
    }
    g_bVerfolgungDa.store(false, std::memory_order_release);
    delete g_pVerfolgung;
    g_pVerfolgung = nullptr;
}

// The number this thread draws next: from its block while that holds one.
uint64_t VerdilObjekt::GibZaehlerstand()
{
    Nummernblock const& block = t_block;
    return BlockGilt(block) ? block.naechste : g_nZaehler.load();
}

void VerdilObjekt::SetzeZaehlerstand(uint64_t stand)
{
    g_nZaehler.store(stand);
    g_nGeneration.fetch_add(1);
}

uint64_t VerdilObjekt::GibTabellengroesse()
{
    Sync::RegionLock sperre(Tabellensperre());
    return g_tabelle.groesse;
}

uint64_t VerdilObjekt::GibEintragsanzahl()
{
    Sync::RegionLock sperre(Tabellensperre());
    return g_tabelle.anzahl;
}

// ---------------------------------------------------------------- tracking

void VerdilObjekt::Verfolge(Verfolgung art) const
{
    if (art == Verfolgung::Eintragen) {
        if (!*GibUmgebungsdienste()->bMemHole)
            return;
        Sync::RegionLock sperre(Objektsperre());
        if (g_pVerfolgung == nullptr) {
            g_pVerfolgung = new Verfolgungstabelle;
            g_bVerfolgungDa.store(true, std::memory_order_release);
        }
        g_pVerfolgung->emplace(m_nNummer, this);
        return;
    }
    // Leaving does not ask the switch: an object entered while tracking was on
    // must not stay behind in the table after it is gone.
    Sync::RegionLock sperre(Objektsperre());
    if (g_pVerfolgung == nullptr)
        return;
    auto [von, bis] = g_pVerfolgung->equal_range(m_nNummer);
    for (; von != bis; ++von)
        if (von->second == this) {
            g_pVerfolgung->erase(von);
            return;
        }
}

void VerdilObjekt::Report(unsigned int grenze, bool leeren)
{
    if (!*GibUmgebungsdienste()->bMemHole) {
        Melde(Text(kReportAus));
        return;
    }
    Melde(Text(kReportTitel));

    // The lines are gathered under the object lock and reported after it, so that
    // a logger may make and release objects.
    std::vector<std::pair<std::string, uint64_t>> zeilen;
    bool begrenzt = false;
    bool tabelleDa = false;
    {
        Sync::RegionLock sperre(Objektsperre());
        tabelleDa = g_pVerfolgung != nullptr;
        if (tabelleDa)
            begrenzt = !SammleZeilen(*g_pVerfolgung, grenze, zeilen);
    }

    if (!tabelleDa) {
        Melde(Text(kReportLeer));
        return;
    }
    if (!zeilen.empty())
        Melde(GibUmgebungsdienste()->GibZeilenumbruch() +
              Text(Links(kReportKopfName, kBreiteName) + Rechts(kReportKopfNummer, kBreiteNummer)));
    for (auto const& [name, nummer] : zeilen)
        Melde(Text(Links(name, kBreiteName) + Rechts(std::to_string(nummer), kBreiteNummer)));
    if (begrenzt)
        Melde(Text(kReportGrenzeAnfang + std::to_string(grenze) + kReportGrenzeEnde));

    if (leeren) {
        Melde(Text(kReportEntleeren));
        Sync::RegionLock sperre(Objektsperre());
        if (g_pVerfolgung != nullptr)
            g_pVerfolgung->clear();
    }
}

// ------------------------------------------------------------ handle checks

bool VerdilObjekt::IstAusnahme(void const* adresse)
{
    if (adresse == nullptr)
        return false;
    // Read only under the lock of the live set, so that the object cannot go
    // meanwhile. A value in a slab of the block store is not held so; a block
    // released meanwhile holds the value's old markers or, in the marker words,
    // a link to another block, which is 8-aligned and so never the exception's
    // marker: the answer stays false.
    auto const traegtAusnahmemarke = [](void const* a) {
        auto const* objekt = static_cast<VerdilObjekt const*>(a);
        return objekt->m_nMarke == kAusnahmemarke && objekt->m_nMarke2 == 0;
    };
    if (LebendeObjekte::PruefeLebend(adresse, traegtAusnahmemarke))
        return true;
    if (LebendeObjekte::Enthaelt(adresse))
        return false;
    // Otherwise the address may be that of an Ausnahme, whose object part lies further on.
    return LebendeObjekte::PruefeLebend(ObjektteilVon(adresse), traegtAusnahmemarke);
}

bool VerdilObjekt::IstLebend(void const* adresse)
{
    return LebendeObjekte::Enthaelt(adresse);
}

} // namespace Verdil
