#include "services/PasSpeicher.h"

#include "services/Meldekern.h"

#include <cstdlib>

namespace Verdil {

namespace {

const EmsgEntry kMmem[] = {
    {3, "overf", "out of dynamic memory [process aborted]"},
    {2, "overe", "out of dynamic memory"},
};

constexpr size_t kSeitengroesse = 4096;

void MeldeSpeichermangel()
{
    emsg_report0(&mmem_module, pas_is_started() ? 2 : 1);
}

} // namespace

const EmsgModule mmem_module = {"mmem", 2, kMmem};

void* pas_malloc(size_t size)
{
    void* p = std::malloc(size ? size : 1);
    if (!p)
        MeldeSpeichermangel();
    return p;
}

void* pas_realloc(void* p, size_t size)
{
    void* neu = std::realloc(p, size ? size : 1);
    if (!neu)
        MeldeSpeichermangel();
    return neu;
}

void pas_free(void* p)
{
    std::free(p);
}

unsigned char* pas_alloc_pages(uint32_t count)
{
    if (count == 0)
        return nullptr;
    return static_cast<unsigned char*>(std::malloc(size_t(count) * kSeitengroesse));
}

} // namespace Verdil
