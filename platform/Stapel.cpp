// Stack walk with glibc's backtrace and dladdr: one line per frame that lies in a
// loaded module.

#include "platform/Stapel.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

namespace Verdil::Plattform {

namespace {
// Deeper stacks are cut off here: backtrace stores the innermost frames first, so the outermost
// callers are the ones lost.
constexpr int kMaxRahmen = 128;
}

StackWalker::StackWalker() = default;
StackWalker::~StackWalker() = default;

void StackWalker::ShowCallstack()
{
    void* rahmen[kMaxRahmen];
    int const anzahl = backtrace(rahmen, kMaxRahmen);
    // Reused for each frame, and snprintf cuts longer lines to 1023 characters.
    char zeile[1024];
    for (int i = 0; i < anzahl; ++i) {
        Dl_info info{};
        if (dladdr(rahmen[i], &info) == 0 || info.dli_fname == nullptr || info.dli_fname[0] == '\0')
            continue;
        auto const adresse = reinterpret_cast<uintptr_t>(rahmen[i]);
        if (info.dli_sname != nullptr && info.dli_saddr != nullptr) {
            auto const abstand = adresse - reinterpret_cast<uintptr_t>(info.dli_saddr);
            int status = -1;
            // The demangler fails on plain C names; status is then nonzero and the raw symbol name
            // is printed. Its result is allocated with malloc, hence the free below, which also
            // accepts null.
            char* lesbar = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
            std::snprintf(zeile, sizeof zeile, "%s (%s+0x%lx) [%p]", info.dli_fname,
                          status == 0 && lesbar != nullptr ? lesbar : info.dli_sname,
                          static_cast<unsigned long>(abstand), rahmen[i]);
            std::free(lesbar);
        } else {
            // Without a symbol, the distance from the module's load address still identifies the
            // place, wherever the module was loaded in this run.
            auto const abstand = adresse - reinterpret_cast<uintptr_t>(info.dli_fbase);
            std::snprintf(zeile, sizeof zeile, "%s (+0x%lx) [%p]", info.dli_fname,
                          static_cast<unsigned long>(abstand), rahmen[i]);
        }
        OnOutput(zeile);
    }
}

// Called early, this spares the first ShowCallstack that loading; the frames themselves are
// dropped.
void BereiteStapelVor()
{
    // The first backtrace loads the unwinder library (an allocation).
    void* rahmen[2];
    backtrace(rahmen, 2);
}

} // namespace Verdil::Plattform
