// Loads the kernel with dlopen, as a host that takes it as a plug-in does, in a
// process that does not link it. Prints the size of the kernel's TLS segment and
// answers 0, or the loader's message on standard error and 1.

#include <dlfcn.h>
#include <link.h>

#include <cstdio>
#include <cstring>

namespace {

struct Suche {
    char const* pfad;
    unsigned long tls;
    bool gefunden;
};

int Pruefe(dl_phdr_info* info, std::size_t, void* daten)
{
    auto* suche = static_cast<Suche*>(daten);
    char const* name = info->dlpi_name;
    char const* basis = std::strrchr(suche->pfad, '/');
    basis = basis == nullptr ? suche->pfad : basis + 1;
    if (name == nullptr || std::strstr(name, basis) == nullptr)
        return 0;
    suche->gefunden = true;
    for (int i = 0; i < info->dlpi_phnum; ++i)
        if (info->dlpi_phdr[i].p_type == PT_TLS)
            suche->tls = info->dlpi_phdr[i].p_memsz;
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: %s <Pfad des Kerns>\n", argv[0]);
        return 2;
    }
    if (dlopen(argv[1], RTLD_NOW) == nullptr) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    Suche suche{argv[1], 0, false};
    dl_iterate_phdr(&Pruefe, &suche);
    if (!suche.gefunden) {
        std::fprintf(stderr, "Kern nach dem Laden nicht gefunden\n");
        return 1;
    }
    std::printf("%lu\n", suche.tls);
    return 0;
}
