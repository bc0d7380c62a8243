/*
 * Manages the page frames shared by the page files: it grows the pool, finds frames by page or by
 * data address, and moves changed pages out to disk. A frame is obtained from the free list,
 * filled by pas_read_page and later evicted back to it. A changed page normally leaves through a
 * spare frame of its file, which goes from the spares to the queue, then in flight, then back. The
 * first word of a buffer holds the index of the frame owning it and must be rewritten when buffers
 * change hands. Nothing here locks the pool, so calls must not overlap.
 */
#include "paging/PasPool.h"

#include "paging/PasMeldung.h"
#include "services/PasSpeicher.h"
#include "paging/PasStream.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace Verdil {

namespace {

constexpr uint32_t kLaufHoechstens = 31; // frames allocated in one run
constexpr uint32_t kChunkSchritt = 50;

// The queue and the spares belong to the file, so f->file must be set before a frame enters one of
// them and must still be set when it leaves.
PasList& Liste(PasFrame* f, PasListe liste)
{
    PasPool& pool = pas_pool();
    switch (liste) {
    case PasListe::A:
        return pool.A;
    case PasListe::B:
        return pool.B;
    case PasListe::C:
        return pool.C;
    case PasListe::warteschlange:
        return f->file->queue;
    case PasListe::reserve:
        return f->file->spares;
    default:
        return pool.free;
    }
}

// Inserts before `vor`; null appends.
void FuegeEin(PasFrame* f, PasListe liste, PasFrame* vor)
{
    PasList& l = Liste(f, liste);
    f->next = vor;
    f->prev = vor ? vor->prev : l.tail;
    (f->prev ? f->prev->next : l.head) = f;
    (vor ? vor->prev : l.tail) = f;
    f->list = liste;
}

void SchreibeVerweis(PasFrame* f)
{
    std::memcpy(f->buffer, &f->index, sizeof f->index);
}

void TauschePuffer(PasFrame* a, PasFrame* b)
{
    // Moves page contents between frames without copying them. Both links must follow, since
    // pas_frame_of starts from the index in front of the data.
    std::swap(a->buffer, b->buffer);
    SchreibeVerweis(a);
    SchreibeVerweis(b);
}

// Whatever a stream operation does to the buffer's first word, the frame's link
// is back when it ends.
class VerweisWaechter {
public:
    explicit VerweisWaechter(PasFrame* f) : m_pFrame(f) {}
    ~VerweisWaechter() { SchreibeVerweis(m_pFrame); }
    VerweisWaechter(const VerweisWaechter&) = delete;
    VerweisWaechter& operator=(const VerweisWaechter&) = delete;

private:
    PasFrame* m_pFrame;
};

// On disk the link word is 0.
int SchreibeRahmen(PasFrame* f)
{
    VerweisWaechter waechter(f);
    std::memset(f->buffer, 0, sizeof f->index);
    return pas_stream_write(f->file->stream, f->page, f->buffer);
}

void Leere(PasFrame* f)
{
    // Pointing at itself means the frame is in no hash chain; null would mean the end of a chain.
    f->hashNext = f;
    f->hook = nullptr;
    f->page = 0;
    f->file = nullptr;
    f->fixCount = 0;
    f->lockCount = 0;
    f->flags = 0;
    f->mode = 1;
}

void NimmLaufAuf(unsigned char* lauf, uint32_t anzahl)
{
    PasPool& pool = pas_pool();
    if (pool.chunkCount == pool.chunkCapacity) {
        uint32_t kapazitaet = pool.chunkCapacity + kChunkSchritt;
        auto* neu =
            static_cast<PasPool::Chunk*>(pas_realloc(pool.chunks, kapazitaet * sizeof(PasPool::Chunk)));
        if (!neu) {
            // The run is not recorded yet, so nothing else could free it once the report throws.
            pas_free(lauf);
            pas_report(Ppas::dsalf);
        }
        pool.chunks = neu;
        pool.chunkCapacity = kapazitaet;
    }
    // Recorded before its frames are made, so pas_pool_free can release the run even when a later
    // allocation fails.
    pool.chunks[pool.chunkCount++] = PasPool::Chunk{lauf, anzahl};

    // One slot more than there are frames, because index 0 means no frame.
    auto* tabelle = static_cast<PasFrame**>(
        pas_realloc(pool.table, (size_t(pool.frames) + anzahl + 1) * sizeof(PasFrame*)));
    if (!tabelle)
        pas_report(Ppas::dsalf);
    pool.table = tabelle;
    pool.table[0] = nullptr;

    for (uint32_t i = 0; i < anzahl; ++i) {
        auto* f = static_cast<PasFrame*>(pas_malloc(sizeof(PasFrame)));
        if (!f)
            pas_report(Ppas::dsalf);
        f->next = f->prev = nullptr;
        f->list = PasListe::keine;
        f->buffer = lauf + size_t(i) * PAS_PAGE_SIZE;
        // Counted one at a time, so that table[1] to table[frames] are valid even if pas_malloc
        // fails midway.
        f->index = ++pool.frames;
        pool.table[f->index] = f;
        SchreibeVerweis(f);
        pas_give_back(f);
    }
}

// Adds up to 31 frames, as long as the limit allows; when memory is short, in
// smaller runs. The first growth of an empty pool must give at least
// min(limit, 31) frames.
uint32_t Wachse()
{
    PasPool& pool = pas_pool();
    if (pool.frames >= pool.limit)
        return 0;
    bool leer = pool.frames == 0;
    uint32_t gewuenscht = std::min(pool.limit - pool.frames, kLaufHoechstens);
    uint32_t hinzu = 0;
    uint32_t hoechstens = gewuenscht;
    while (hinzu < gewuenscht) {
        uint32_t anzahl = std::min(gewuenscht - hinzu, hoechstens);
        unsigned char* lauf = nullptr;
        // A failed request shrinks by a third: 31, 20, 13, 8, 5, 3, 2, 1, then 0, which gives up.
        while (anzahl > 0 && !(lauf = pas_alloc_pages(anzahl)))
            anzahl = anzahl * 2 / 3;
        if (!lauf)
            break;
        NimmLaufAuf(lauf, anzahl);
        hinzu += anzahl;
        // Later runs ask for no more than the size that just succeeded.
        hoechstens = anzahl;
    }
    if (leer && hinzu < std::min(pool.limit, kLaufHoechstens))
        pas_report(Ppas::ppexf);
    return hinzu;
}

// Counts the write as finished. There must be one in flight; the frame comes back clean and in no
// list, so the caller has to place it.
PasFrame* SchliesseSchreibenAb(PasFile* file)
{
    PasFrame* f = file->inFlight;
    file->inFlight = nullptr;
    f->flags &= uint8_t(~PAS_DIRTY);
    return f;
}

// A spare frame for a page leaving the pool: from the spare list, else the one
// whose write is in flight; null when all of them wait in the queue.
PasFrame* NimmReserve(PasFile* file)
{
    if (PasFrame* f = file->spares.head) {
        pas_list_remove(f);
        return f;
    }
    if (file->inFlight)
        return SchliesseSchreibenAb(file);
    return nullptr;
}

} // namespace

PasPool& pas_pool()
{
    static PasPool s_pool;
    return s_pool;
}

PasFrame* pas_frame_of(const void* data)
{
    if (!data)
        return nullptr;
    // The four bytes in front of the data are read as an index, so they must be readable. A number
    // that fits by chance is caught below by comparing the frame's own data address.
    const auto* daten = static_cast<const unsigned char*>(data);
    uint32_t index;
    std::memcpy(&index, daten - sizeof index, sizeof index);
    PasPool& pool = pas_pool();
    if (index == 0 || index > pool.frames)
        return nullptr;
    PasFrame* f = pool.table[index];
    if (pas_data(f) != daten || !f->file)
        return nullptr;
    // Such frames are spares or hold copies on their way to disk. The one in flight needs its own
    // test because it is in no list.
    if (f->list == PasListe::warteschlange || f->list == PasListe::reserve || f == f->file->inFlight)
        return nullptr;
    return f;
}

void pas_list_append(PasFrame* f, PasListe liste)
{
    FuegeEin(f, liste, nullptr);
}

void pas_list_prepend(PasFrame* f, PasListe liste)
{
    FuegeEin(f, liste, Liste(f, liste).head);
}

void pas_list_remove(PasFrame* f)
{
    if (f->list == PasListe::keine)
        return;
    PasList& l = Liste(f, f->list);
    (f->prev ? f->prev->next : l.head) = f->next;
    (f->next ? f->next->prev : l.tail) = f->prev;
    f->next = f->prev = nullptr;
    f->list = PasListe::keine;
}

// Tries in order a free frame, the head of A, growth, and the first unlocked frame of B. The
// result is in no list; when nothing helps, ppdpl throws.
PasFrame* pas_obtain_frame(PasFile* requester)
{
    PasPool& pool = pas_pool();
    if (!pool.free.head) {
        // Makes pas_evict put off starting a write for this file; pas_read_page starts it after
        // its read.
        pool.requesting = requester;
        if (pool.A.head) {
            pas_evict(pool.A.head);
        } else if (Wachse() == 0) {
            PasFrame* f = pool.B.head;
            while (f && f->lockCount != 0)
                f = f->next;
            if (f)
                pas_evict(f);
        }
    }
    PasFrame* f = pool.free.head;
    if (!f)
        pas_report_count(Ppas::ppdpl, pool.frames);
    pas_list_remove(f);
    return f;
}

void pas_give_back(PasFrame* f)
{
    Leere(f);
    pas_list_append(f, PasListe::frei);
}

void pas_run_hook(PasFrame* f)
{
    if (f->hook)
        f->hook(pas_data(f));
}

// Neither runs the hook nor writes, so unsaved changes are lost. List and hash chain come first,
// because pas_give_back clears the file and page they need.
void pas_drop(PasFrame* f)
{
    pas_list_remove(f);
    pas_hash_remove(f);
    pas_give_back(f);
}

void pas_evict(PasFrame* f)
{
    // The hook runs while the frame is still in place, so that a hook that throws
    // leaves it there, and what the hook changes is written below.
    pas_run_hook(f);
    PasFile* file = f->file;
    bool schreiben = (f->flags & PAS_DIRTY) && f->mode != 1 && file->mode != PAS_READ_ONLY;
    if (!schreiben) {
        pas_drop(f);
        return;
    }
    PasFrame* reserve = NimmReserve(file);
    if (!reserve) {
        // Every spare waits with a page that could not be written yet: write
        // this one now; when that fails too, it stays where it is.
        if (int fehler = SchreibeRahmen(f))
            pas_report(Ppas::pfioe, file->name, fehler);
        pas_drop(f);
        return;
    }
    pas_list_remove(f);
    pas_hash_remove(f);
    // If f owns buffer X with page 7 and the spare owns Y, the spare now takes X into the queue as
    // page 7, and f goes free with Y.
    TauschePuffer(f, reserve);
    reserve->page = f->page;
    reserve->flags = PAS_DIRTY;
    pas_list_append(reserve, PasListe::warteschlange);
    pas_give_back(f);
    // If the start fails, the page stays at the head of the queue for a later attempt.
    if (file != pas_pool().requesting)
        pas_start_write(file);
}

bool pas_hash_init(PasFile* file, uint32_t size)
{
    size = std::max<uint32_t>(size, 1);
    auto* tabelle = static_cast<PasFrame**>(std::calloc(size, sizeof(PasFrame*)));
    if (!tabelle)
        return false;
    file->hash = tabelle;
    file->hashSize = size;
    // One and a half pages per slot, rounded down: 7 slots give 3 * 3 + 1 = 10.
    file->hashThreshold = size / 2 * 3 + size % 2;
    file->hashed = 0;
    return true;
}

PasFrame* pas_hash_find(PasFile* file, int32_t page)
{
    for (PasFrame* f = file->hash[uint32_t(page) % file->hashSize]; f; f = f->hashNext)
        if (f->page == page)
            return f;
    return nullptr;
}

void pas_hash_insert(PasFrame* f)
{
    PasFile* file = f->file;
    PasFrame*& kopf = file->hash[uint32_t(f->page) % file->hashSize];
    f->hashNext = kopf;
    kopf = f;
    if (++file->hashed <= file->hashThreshold)
        return;

    // Grown by a quarter; when memory is short the old table serves on.
    uint32_t groesse = file->hashed / 4 * 5 + file->hashed % 4;
    // With 7 slots the 11th page leads here: 11 / 4 * 5 + 11 % 4 = 13 slots. After a failed
    // allocation the next insert above the threshold tries again.
    auto* tabelle = static_cast<PasFrame**>(std::calloc(groesse, sizeof(PasFrame*)));
    if (!tabelle)
        return;
    for (uint32_t i = 0; i < file->hashSize; ++i) {
        for (PasFrame* g = file->hash[i]; g;) {
            // Saved first, since linking g into the new table overwrites hashNext.
            PasFrame* naechster = g->hashNext;
            PasFrame*& ziel = tabelle[uint32_t(g->page) % groesse];
            g->hashNext = ziel;
            ziel = g;
            g = naechster;
        }
    }
    std::free(file->hash);
    file->hash = tabelle;
    file->hashSize = groesse;
    file->hashThreshold = groesse / 2 * 3 + groesse % 2;
}

// Does nothing for a frame in no chain. The page must still be the one it was inserted under, or
// the wrong chain is searched.
void pas_hash_remove(PasFrame* f)
{
    if (f->hashNext == f)
        return;
    PasFile* file = f->file;
    for (PasFrame** p = &file->hash[uint32_t(f->page) % file->hashSize]; *p; p = &(*p)->hashNext) {
        if (*p == f) {
            *p = f->hashNext;
            --file->hashed;
            break;
        }
    }
    f->hashNext = f;
}

// Lookups take the page modulo hashSize, so none may follow until pas_hash_init has run again.
void pas_hash_free(PasFile* file)
{
    std::free(file->hash);
    file->hash = nullptr;
    file->hashSize = 0;
    file->hashed = 0;
}

void pas_take_spares(PasFile* file, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i) {
        PasFrame* f = pas_obtain_frame(file);
        f->file = file;
        f->page = -1;
        pas_list_append(f, PasListe::reserve);
        // Counted one by one, so depth is right even when pas_obtain_frame throws in a later
        // round.
        ++file->depth;
    }
}

// The newest copy may be in flight or queued, where pas_hash_find does not see it, so both places
// are searched before the disk. Entering f in a list and in the hash is left to the caller.
void pas_read_page(PasFile* file, PasFrame* f, int32_t page)
{
    PasFrame* gefunden = nullptr;
    if (file->inFlight) {
        PasFrame* g = SchliesseSchreibenAb(file);
        if (g->page == page)
            gefunden = g;
        else
            pas_list_append(g, PasListe::reserve);
    }
    for (PasFrame* g = file->queue.head; !gefunden && g; g = g->next) {
        if (g->page == page) {
            pas_list_remove(g);
            gefunden = g;
        }
    }

    if (gefunden) {
        // A copy waiting to be written is newer than the file's.
        TauschePuffer(f, gefunden);
        // A copy taken from the queue was never written, so f stays dirty; one from a finished
        // write is clean.
        f->flags = gefunden->flags & PAS_DIRTY;
        gefunden->flags = 0;
        gefunden->page = -1;
        pas_list_append(gefunden, PasListe::reserve);
    } else {
        VerweisWaechter waechter(f);
        pas_stream_read(file->stream, page, f->buffer);
        f->flags = 0;
    }
    f->file = file;
    f->page = page;
    pas_pool().requesting = nullptr;
    pas_start_write(file);
}

// Discards the page in the pool, in flight and in the queue, without writing it. A frame in use
// throws accdf before anything has changed.
void pas_forget_page(PasFile* file, int32_t page)
{
    if (PasFrame* f = pas_hash_find(file, page)) {
        if (f->fixCount || f->lockCount)
            pas_report(Ppas::accdf, file->name);
        pas_drop(f);
    }
    if (file->inFlight && file->inFlight->page == page)
        pas_list_append(SchliesseSchreibenAb(file), PasListe::reserve);
    for (PasFrame* f = file->queue.head; f;) {
        // Saved first, because moving f to the spares overwrites next.
        PasFrame* naechster = f->next;
        if (f->page == page) {
            pas_list_remove(f);
            f->flags = 0;
            f->page = -1;
            pas_list_append(f, PasListe::reserve);
        }
        f = naechster;
    }
}

// One write at a time per file. A result of 0 can also mean that nothing was started; on an error
// the frame stays first in the queue, still dirty.
int pas_start_write(PasFile* file)
{
    PasFrame* f = file->queue.head;
    if (file->inFlight || !f)
        return 0;
    if (int fehler = SchreibeRahmen(f))
        return fehler;
    pas_list_remove(f);
    file->inFlight = f;
    return 0;
}

// With write set, each pass closes one write and starts the next: for two queued pages, the third
// pass closes the second and finds the queue empty. Without it, or after an error, pages still
// queued are dropped unwritten while their frames return to the pool.
int pas_return_spares(PasFile* file, bool write)
{
    int ersterFehler = 0;
    while (write) {
        if (file->inFlight)
            pas_list_append(SchliesseSchreibenAb(file), PasListe::reserve);
        if (!file->queue.head)
            break;
        if (int fehler = pas_start_write(file)) {
            ersterFehler = fehler;
            break;
        }
    }
    if (file->inFlight)
        pas_give_back(SchliesseSchreibenAb(file));
    while (PasFrame* f = file->queue.head) {
        pas_list_remove(f);
        pas_give_back(f);
    }
    while (PasFrame* f = file->spares.head) {
        pas_list_remove(f);
        pas_give_back(f);
    }
    file->depth = 0;
    return ersterFehler;
}

// The frames go even if a file still points at them, so files must give theirs up first. The limit
// is kept, so the pool can grow again.
void pas_pool_free()
{
    PasPool& pool = pas_pool();
    for (uint32_t i = 1; i <= pool.frames; ++i)
        pas_free(pool.table[i]);
    // Buffers are freed by run, since they are slices of it and swapping has mixed them among the
    // frames.
    for (uint32_t i = 0; i < pool.chunkCount; ++i)
        pas_free(pool.chunks[i].start);
    pas_free(pool.table);
    pas_free(pool.chunks);
    pool.free = pool.A = pool.B = pool.C = PasList{};
    pool.frames = 0;
    pool.table = nullptr;
    pool.chunks = nullptr;
    pool.chunkCount = pool.chunkCapacity = 0;
    pool.requesting = nullptr;
}

} // namespace Verdil
