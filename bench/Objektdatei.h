#pragma once
// The page store's object file as the tools that swap report it.

#include "support/PasIdentifiziererZugriff.h"

#include <sys/stat.h>

#include <cstdint>

namespace VerdilBench {

// Its bytes now (0 when nothing was swapped out); frei, where given, gets the
// bytes of it that no record takes.
inline uint64_t Objektdatei(uint64_t* frei = nullptr)
{
    using namespace Verdil;
    PasVerzeichnis& v = PasIdentifiziererZugriff::Verzeichnis();
    Sync::RegionLock sperre(&PasVerzeichnis::Region());
    if (frei != nullptr)
        *frei = v.m_nFrei;
    struct stat st {};
    if (!v.m_pTempDatei || ::fstat(v.m_pTempDatei->GibDeskriptor(), &st) != 0)
        return 0;
    return static_cast<uint64_t>(st.st_size);
}

} // namespace VerdilBench
