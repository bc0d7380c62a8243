#pragma once
// The process's peak resident memory so far, in megabytes (10^6 bytes).

#include <sys/resource.h>

inline double SpitzeMB()
{
    rusage nutzung{};
    getrusage(RUSAGE_SELF, &nutzung);
    return static_cast<double>(nutzung.ru_maxrss) * 1024.0 / 1e6;
}
