// The page file engine: files of fixed 4096-byte pages and one process-wide pool
// of page buffers (frames) with replacement by release order.
//
// A client fixes a page (pas_access, pas_new_page), works on its 4092 data bytes
// in place, marks it dirty and releases it with a mode that places the frame in
// the replacement order: 1 gives the page up (its number is freed), 2 leaves it
// to be evicted first, 3 next, 4 last (least recently released first). A locked
// frame is never evicted. Dirty frames are written back when they leave the pool.
//
// Operations return 1 on success and 0 when a report through the message core
// (module "Ppas") ended them; a hook of the message core that throws, or a fatal
// line without a hook, makes the report leave the operation as that exception
// instead. Either way the engine's lists
// stay consistent and a page is never handed out with contents it was not given.
//
// No locks: all calls from one thread at a time, and never from inside another
// engine call (an eviction hook may only use pas_mark_dirty and pas_page_of).
#pragma once

#include <cstdint>

namespace Verdil {

struct PasFile;
struct PasFrame;

/// Called with a frame's page data just before the frame leaves the pool; what it
/// changes in the page (with pas_mark_dirty) is written. May throw, which leaves
/// the frame where it was.
using PasEvictionHook = void (*)(void* data);

constexpr uint32_t PAS_PAGE_SIZE = 4096;
/// Bytes of a page a client sees: the first 4 bytes of a buffer link it to its frame.
constexpr uint32_t PAS_DATA_SIZE = PAS_PAGE_SIZE - 4;
/// Pages the allocation bitmaps can address: 32 bitmap pages of 32704 pages each.
constexpr int32_t PAS_MAX_PAGES = 32 * 32704;

/// Open modes.
enum : int {
    PAS_READ_ONLY = 0,
    PAS_UPDATE = 1,
    PAS_NEW = 3,
    PAS_TEMPORARY = 7, // a new file in $TMPDIR (or /tmp), private, gone when closed
};

/// Opens or creates a file; `*file` receives it (free with pas_close).
int pas_open(const char* name, int mode, PasFile** file);
/// Closes the file and frees it, also after a failure (then 0). Pages of a
/// temporary file are not written back. Closing the last open file frees the pool.
int pas_close(PasFile* file);

/// Fixes existing page `page`; `*data` receives its data.
int pas_access(PasFile* file, int32_t page, void** data);
/// Allocates a page number and fixes a new page for it (zero-filled, dirty).
int pas_new_page(PasFile* file, int32_t* page, void** data);
/// Fixes the page holding `data` once more.
int pas_reaccess(void* data);
/// Undoes one fix with release mode 1 to 4.
int pas_release(void* data, int mode);
/// pas_access and pas_set_eviction_hook with one look-up of the frame.
int pas_access_hooked(PasFile* file, int32_t page, PasEvictionHook hook, void** data);
/// pas_set_eviction_hook, pas_mark_dirty (when `dirty`) and pas_release with one
/// look-up of the frame.
int pas_release_hooked(void* data, int mode, PasEvictionHook hook, bool dirty);
/// The data of `page` when it is in the pool, `*frame` its frame; null when it
/// is not there (the caller then fixes it). The caller may read and change the
/// data until it calls pas_touched, and makes no other engine call meanwhile.
void* pas_peek(PasFile* file, int32_t page, PasFrame** frame);
/// Leaves the frame peeked at as pas_access_hooked and then pas_release_hooked
/// with mode 4 leave a page that is in the pool.
void pas_touched(PasFrame* frame, PasEvictionHook hook, bool dirty);
int pas_lock(void* data);
int pas_unlock(void* data);

/// 0 means unlimited; resets the hit and miss counters; returns the limit.
uint32_t pas_set_pool_limit(uint32_t frames);
/// Hit ratio since the limit was last set, and the frames in the pool.
void pas_statistics(double* hit_ratio, uint32_t* frames);

/// Direct frame access, allowed inside eviction hooks. A `data` pointer that does
/// not belong to a page in the pool is ignored (page -1).
void pas_mark_dirty(void* data);
int32_t pas_page_of(const void* data);
void pas_set_eviction_hook(void* data, PasEvictionHook hook);

/// The file's name in messages (for a temporary file the generated one).
const char* pas_file_name(const PasFile* file);

} // namespace Verdil
