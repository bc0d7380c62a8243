// Inside the page file engine: frames, the process-wide pool, open files, the
// per-file hash tables and the write-behind queue.
//
// A frame is free, fixed (fix count > 0, on no list), unfixed on one of the release
// lists A (mode 2, not locked), B (modes 3 and 4) or C (locked, mode 2 or less),
// or one of its file's spare frames (spare list, write queue or write in flight).
// Each buffer's first 4 bytes hold the frame's number in the pool's frame table,
// so that page data leads back to its frame; on disk they are 0.
#pragma once

#include "paging/PasFile.h"

#include <cstdint>

namespace Verdil {

struct PasFrame;
struct PasStream;
struct PasString;

/// Which list a frame is on.
enum class PasListe : uint8_t { keine, frei, A, B, C, warteschlange, reserve };

struct PasList {
    PasFrame* head = nullptr;
    PasFrame* tail = nullptr;
};

constexpr uint8_t PAS_DIRTY = 0x01;

struct PasFrame {
    PasFrame* next;
    PasFrame* prev;
    PasFrame* hashNext; // this frame itself when not hashed
    PasEvictionHook hook;
    int32_t page;
    PasFile* file;
    unsigned char* buffer; // PAS_PAGE_SIZE bytes
    uint32_t fixCount;
    uint32_t lockCount;
    uint8_t flags;
    uint8_t mode; // 0 fixed, 1 given up, 2 to 4 as released
    PasListe list;
    uint32_t index; // number in the frame table, 1 and up
};

struct PasFile {
    PasFrame* inFlight = nullptr; // written, not yet taken back
    PasList queue;                // dirty pages waiting to be written
    PasList spares;
    uint32_t depth = 0; // spare frames held: spares + queue + in flight
    uint32_t hashed = 0;
    PasFrame** hash = nullptr;
    uint32_t hashSize = 0;
    uint32_t hashThreshold = 0;
    PasFrame* allocFrame = nullptr; // page 0 or the bitmap page in use, kept fixed
    int32_t allocBitmap = -1;       // bitmap page of allocFrame, -1 = page 0
    int32_t lastBitmap = -1;        // -1 = no bitmap page yet
    uint32_t fullMask = 0;          // bit b: bitmap page b has no free bit
    int mode = PAS_TEMPORARY;
    PasString* name = nullptr; // one reference held
    int64_t highest = -1;      // highest page present in the file
    PasStream* stream = nullptr;
};

struct PasPool {
    struct Chunk {
        unsigned char* start;
        uint32_t count;
    };

    PasList free, A, B, C;
    uint32_t limit = UINT32_MAX;
    uint32_t frames = 0;
    Chunk* chunks = nullptr;
    uint32_t chunkCount = 0;
    uint32_t chunkCapacity = 0;
    PasFrame** table = nullptr; // by frame number; slot 0 unused
    uint64_t hits = 0;
    uint64_t misses = 0;
    int openFiles = 0;
    PasFile* requesting = nullptr; // whose writes wait while it asks for a frame
};

} // namespace Verdil

// The records above are plain data without symbols of their own, and PasFile
// is the type of a member of the page file; the routines are the engine's own.
#pragma GCC visibility push(hidden)

namespace Verdil {

PasPool& pas_pool();

inline unsigned char* pas_data(PasFrame* f)
{
    return f->buffer + 4;
}
/// The frame of page data, or null when `data` belongs to no page of an open file.
PasFrame* pas_frame_of(const void* data);

void pas_list_append(PasFrame* f, PasListe list);
void pas_list_prepend(PasFrame* f, PasListe list);
void pas_list_remove(PasFrame* f);

/// A free frame for `requester`, evicting or growing the pool; reports ppdpl
/// when none can be had. The frame is on no list and belongs to no file.
PasFrame* pas_obtain_frame(PasFile* requester);
/// Gives a frame that is on no list and not hashed back to the free list.
void pas_give_back(PasFrame* f);
/// Runs the frame's eviction hook.
void pas_run_hook(PasFrame* f);
/// Evicts an unfixed frame: hook, write-back when dirty, then to the free list.
void pas_evict(PasFrame* f);
/// Takes a frame out of its list and hash table to the free list, unwritten.
void pas_drop(PasFrame* f);

/// Sets up the file's hash table with `size` buckets; false when out of memory.
bool pas_hash_init(PasFile* file, uint32_t size);
PasFrame* pas_hash_find(PasFile* file, int32_t page);
void pas_hash_insert(PasFrame* f);
void pas_hash_remove(PasFrame* f);
void pas_hash_free(PasFile* file);

/// Takes `count` frames from the pool as the file's spares.
void pas_take_spares(PasFile* file, uint32_t count);
/// Reads `page` of the frame's file into it, from the write queue when a copy is
/// waiting there, else from the file.
void pas_read_page(PasFile* file, PasFrame* f, int32_t page);
/// Forgets every copy of `page` in the pool: a resident frame (reports accdf
/// when it is fixed or locked) and copies waiting to be written.
void pas_forget_page(PasFile* file, int32_t page);
/// Starts the next queued write when none is in flight. Returns 0, or the system
/// error number when it failed: the page then stays queued for a later attempt,
/// and a read of it is served from the queue.
int pas_start_write(PasFile* file);
/// Writes (or, with `write` false, drops) every queued page, then gives the
/// spare frames back to the pool. Returns 0, or the error of the first write
/// that failed (its page is lost).
int pas_return_spares(PasFile* file, bool write);

/// Frees the memory of the whole pool; only when no file is open.
void pas_pool_free();

} // namespace Verdil

#pragma GCC visibility pop
