#pragma once
// The page store behind PasIdentifizierer: the 12-byte entry of the page table
// and the process-wide state of the store. Private to the store's sources
// (paging/PasIdentifizierer*.cpp, paging/PasObjekte.cpp).

#include "PasIdentifizierer.h"
#include "Text.h"

#include "paging/PageFile.h"
#include "paging/PasSatz.h"
#include "paging/PasTexte.h"
#include "platform/Tabellenspeicher.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Sync {
class CriticalRegion;
}

// Declared before the hidden part: a first declaration under it would hide
// the exported class.
namespace Verdil::Plattform {
class TempDatei;
}

#pragma GCC visibility push(hidden)

namespace Verdil {

// ------------------------------------------------------------ page-table entry

// One entry of the page table as it lies in the page file, little-endian:
// bytes 0-6 the 56-bit record position (bytes 4-5 the next free slot in a free
// entry), byte 7 the flags, bytes 8-11 the index of the resident object in the
// store's object table (0 = none). Entry 0 of a page is its header: previous
// page in bytes 0-3, first free slot in 4-5, next page in 8-11.
struct PasEntry {
    static constexpr uint8_t kKopf = 0x80;
    static constexpr uint8_t kFrei = 0x40;
    static constexpr uint8_t kResident = 0x20;
    static constexpr uint8_t kVerwaltet = 0x10;
    static constexpr uint8_t kLoeschend = 0x08;
    // Swapped out while a proxy stood for it in the object table: it is read
    // back before its slot is freed, so that the proxy goes too. Only in the
    // entry, never in an identifier.
    static constexpr uint8_t kVertreten = 0x04;
    // The never-written position (bytes 0-6 all ones).
    static constexpr uint64_t kNieGeschrieben = 0x00FFFFFFFFFFFFFFull;

    unsigned char m_aBytes[12];

    uint64_t GibPosition() const
    {
        uint64_t p = 0;
        for (int i = 6; i >= 0; --i)
            p = (p << 8) | m_aBytes[i];
        return p;
    }
    void SetzePosition(uint64_t p)
    {
        for (int i = 0; i < 7; ++i)
            m_aBytes[i] = static_cast<unsigned char>(p >> (8 * i));
    }
    uint16_t GibNaechsten() const { return static_cast<uint16_t>(m_aBytes[4] | (m_aBytes[5] << 8)); }
    void SetzeNaechsten(uint16_t s)
    {
        m_aBytes[4] = static_cast<unsigned char>(s);
        m_aBytes[5] = static_cast<unsigned char>(s >> 8);
    }
    uint8_t GibFlaggen() const { return m_aBytes[7]; }
    void SetzeFlaggen(uint8_t f) { m_aBytes[7] = f; }
    bool Hat(uint8_t f) const { return (m_aBytes[7] & f) != 0; }
    uint32_t GibWort(int von) const
    {
        return static_cast<uint32_t>(m_aBytes[von]) | (static_cast<uint32_t>(m_aBytes[von + 1]) << 8) |
            (static_cast<uint32_t>(m_aBytes[von + 2]) << 16) |
            (static_cast<uint32_t>(m_aBytes[von + 3]) << 24);
    }
    void SetzeWort(int von, uint32_t w)
    {
        for (int i = 0; i < 4; ++i)
            m_aBytes[von + i] = static_cast<unsigned char>(w >> (8 * i));
    }
    uint32_t GibAdresse() const { return GibWort(8); }
    void SetzeAdresse(uint32_t a) { SetzeWort(8, a); }

    // Header entry.
    uint32_t GibVorige() const { return GibWort(0); }
    void SetzeVorige(uint32_t s) { SetzeWort(0, s); }
    uint32_t GibNaechsteSeite() const { return GibWort(8); }
    void SetzeNaechsteSeite(uint32_t s) { SetzeWort(8, s); }

    // An entry as a fresh page has it: position 0, no object, free.
    void Leere(uint16_t naechster)
    {
        for (unsigned char& b : m_aBytes)
            b = 0;
        SetzeFlaggen(kFrei);
        SetzeNaechsten(naechster);
    }
};
static_assert(sizeof(PasEntry) == 12, "the page table keeps 12-byte entries");

// Whether the store runs, and with which pool limit and debug level: every
// handle made or copied asks, so the question is answered inline and only a
// store to start or to adjust calls PasIdentifizierer::LazyInit.
namespace PasStart {
inline std::atomic<bool> s_bOffen{false};
inline std::atomic<int> s_nStufe{0};
// The pool limit the running store applies; a changed setting is applied on
// the next use of a handle, not only when the store starts.
inline std::atomic<unsigned int> s_nPoolgrenze{0};

inline bool LaeuftMit(unsigned int poolgrenze, int stufe)
{
    return s_bOffen.load(std::memory_order_acquire) &&
        s_nPoolgrenze.load(std::memory_order_relaxed) == poolgrenze &&
        s_nStufe.load(std::memory_order_relaxed) == stufe;
}
} // namespace PasStart

// Lends a buffer the store keeps from one use to the next, so that its memory
// is reused; a use that reaches the store again meanwhile finds it empty and
// grows one of its own.
template <class T>
class PasLeihe {
public:
    explicit PasLeihe(T& ort) : m_Ort(ort), m_Wert(std::move(ort)) { m_Wert.clear(); }
    ~PasLeihe() { m_Ort = std::move(m_Wert); }
    PasLeihe(PasLeihe const&) = delete;
    PasLeihe& operator=(PasLeihe const&) = delete;
    T& operator*() { return m_Wert; }

private:
    T& m_Ort;
    T m_Wert;
};

} // namespace Verdil

#pragma GCC visibility pop

namespace Verdil {

// A slot whose object leaves in a swap-out: whether it gets a new record, where
// that record ends in the swap-out's buffer, and where it goes in the file with
// how much room (its length, or a little more where it fills a gap).
struct PasGehend {
    uint16_t slot;
    bool schreiben;
    std::size_t satzende;
    uint64_t position = 0;
    uint64_t platz = 0;
};

// ------------------------------------------------------------ state

// The state of the store, one per process; reached through Gib(). Everything but
// the one-time flags is guarded by the store's region. Not hidden: the tests of
// the store reach its state through Gib and take its Region.
struct PasVerzeichnis {
    static PasVerzeichnis& Gib();
    static Sync::CriticalRegion& Region();
    static Sync::CriticalRegion& Zustandsregion();

    // Whether the page file is open and the store set up (read without the region).
    bool IstOffen() const;
    // The debug level, copied on every start of a handle.
    static int GibStufe();

    // The object table behind the entries' address field; index 0 is none.
    // The object is entered as the calling thread's (SetzeBesitzer).
    uint32_t TrageEin(Fachobjekt* objekt);
    Fachobjekt* GibObjekt(uint32_t index) const
    {
        return index < m_vecObjekte.size() ? m_vecObjekte[index] : nullptr;
    }
    void TrageAus(uint32_t index);

    // A resident object belongs to the thread that last received it from the
    // store (made it, or resolved a handle to it). A swap-out that runs on
    // another thread leaves it resident while that thread lives: the thread may
    // be using it through a plain pointer. The owner swaps it out itself, and
    // so does anyone once the owner has ended.
    void SetzeBesitzer(uint32_t index);
    bool GehoertAnderem(uint32_t index) const;
    // The calling thread's hold scope (PasHaltebereich), if it has one, takes
    // the resident object at the index with one pin.
    void Halte(uint32_t index);
    // The calling thread's number (1 and up).
    static uint32_t Fadennummer();

    // Whether the page is one of the page table's own (and not one of the engine's).
    bool IstVerzeichnisseite(uint32_t seite) const
    {
        return seite < m_vecVerzeichnisseiten.size() && m_vecVerzeichnisseiten[seite];
    }
    void MerkeVerzeichnisseite(uint32_t seite);

    // Reference pins: the object is pinned while it has an entry.
    void PinneBeiVielenReferenzen(Fachobjekt* objekt, uint32_t referenzen);
    void EntferneReferenzpin(Fachobjekt const* objekt);
    void LeereReferenzpins();

    // Debug tracking (level 1000 and up), by object number: an object keeps
    // its number across swap-outs, while its address may be another object's.
    PasState Protokolliere(PasState neu, uint64_t nummer);
    PasState GibStatus(uint64_t nummer);

    // Level-10 tracking of resident objects.
    void MerkeResident(Fachobjekt const* objekt, uint64_t identifizierer);
    void VergissResident(Fachobjekt const* objekt);

    std::unique_ptr<PageFile> m_pDatei;
    PageRef m_Ende;                 // the page-table page created last
    uint32_t m_nHead = 0xFFFFFFFFu; // none
    uint32_t m_nFree = 0;           // none
    std::set<uint32_t> m_setPage;
    unsigned int m_nEintraege = 0; // entries per page, header included

    // An entry per resident object: large tables apart from the heap.
    template <class T>
    using Tabelle = std::vector<T, Plattform::Tabellenallokator<T>>;
    Tabelle<Fachobjekt*> m_vecObjekte{nullptr};
    Tabelle<uint32_t> m_vecBesitzer{0};
    // The mark of the hold scope that pinned the object last (0: none), so
    // that a scope pins each object once.
    Tabelle<uint32_t> m_vecHaltemarken{0};
    Tabelle<uint32_t> m_vecFreieIndizes;
    std::vector<bool> m_vecVerzeichnisseiten;

    Text m_strFileName;
    std::unique_ptr<Plattform::TempDatei> m_pTempDatei;
    // The object file was emptied for this store and takes its records; both
    // reads and writes go by position on its descriptor.
    bool m_bDateiGeoeffnet = false;
    // End of the last record written whole: records are appended there, and a
    // position at or behind it names no record. Kept here rather than asked of
    // the file on every read.
    uint64_t m_nDateilaenge = 0;
    // Occupied entries that name a record. When the last of them goes, no
    // record will be read again and the file starts anew.
    uint64_t m_nSaetze = 0;
    // Read-back goes through the window; records are put together in the
    // buffer, kept for the next swap-out.
    PasLesefenster m_Fenster;
    std::string m_strSchreibpuffer;
    // The slots leaving in a swap-out, kept for the next one.
    std::vector<PasGehend> m_vecGehend;

    // Room in the file that no entry's record takes any more (records replaced
    // by a later one, or of objects gone), by position and by length, each
    // piece joined with free neighbours. Records written later take it again,
    // so that objects changed and swapped out over and over do not grow the
    // file. Emptied with the file.
    std::map<uint64_t, uint64_t> m_mapFreiNachPosition;
    std::set<std::pair<uint64_t, uint64_t>> m_setFreiNachLaenge; // (length, position)
    // The bytes of all free pieces.
    uint64_t m_nFrei = 0;
    // The room of the record each entry names, by page-table page and slot;
    // 0 where it is not known (that room is never taken again).
    Tabelle<uint32_t> m_vecSatzplatz;

    // Makes the object file on first use (its name in m_strFileName).
    void MacheObjektdatei();
    // Appends whole records behind the last one, emptying the file first on
    // the store's first write; the position of the first. AbbruchFehler when
    // the file cannot be made or takes less.
    uint64_t HaengeAn(std::string const& saetze);
    // Writes the records of a swap-out (in saetze, each ending where its
    // entry of gehend says) and gives each written one its position and room:
    // all in one free piece where one takes them, else each in the piece that
    // fits it best, the rest appended in one piece. AbbruchFehler when the file
    // takes less; the room taken is then free again and no record written.
    void SchreibeSaetze(std::string const& saetze, std::vector<PasGehend>& gehend);
    // The room at the position is free again.
    void GibFrei(uint64_t position, uint64_t platz);
    // The record's room of the entry, to be set or read.
    uint32_t& Satzplatz(uint32_t seite, uint16_t slot);
    // An entry that named the record at the position was freed.
    void SatzVergessen(uint32_t seite, uint16_t slot, uint64_t position);

    // Each object here holds one pin of the store's.
    std::multimap<uint32_t, Fachobjekt const*> m_mapReferenzpins;
    std::unordered_set<Fachobjekt const*> m_setReferenzpins;

    std::unordered_map<uint64_t, PasState> m_mapState;
    std::unordered_map<Fachobjekt const*, uint64_t> m_mapResident;

    // Set while the store shuts down: pages that leave the pool then write and
    // destroy nothing, since the object file is already gone.
    bool m_bSchliessend = false;
};

} // namespace Verdil
