// Memory routines of the page file engine and the message core, with their message module "mmem".
#pragma once

#include <cstddef>
#include <cstdint>

namespace Verdil {

struct EmsgModule;

/// The module "mmem": 1 overf (fatal, before the engine started), 2 overe (error).
/// Not hidden: the message core's tests report through it.
extern const EmsgModule mmem_module;

} // namespace Verdil

#pragma GCC visibility push(hidden)

namespace Verdil {

/// malloc/realloc that report "mmem" (message 2 once the engine has started, else 1)
/// and return null on failure. Free with pas_free.
void* pas_malloc(size_t size);
void* pas_realloc(void* p, size_t size);
void pas_free(void* p);

/// A run of `count` page buffers of 4096 bytes each, or null; reports nothing,
/// since pool growth retries with fewer. Free with pas_free.
unsigned char* pas_alloc_pages(uint32_t count);

} // namespace Verdil

#pragma GCC visibility pop
