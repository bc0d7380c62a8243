#pragma once
// What the bench tools answer to a call they cannot run: their usage on
// standard error and exit code 2, never a silent exit.

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace VerdilBench {

// Prints the usage (the tool's lines, each ending in a line break) and gives 2.
inline int Aufruf(char const* zeilen)
{
    std::fprintf(stderr, "Aufruf:\n%s", zeilen);
    return 2;
}

// A count from an argument: digits only, at least 1; false for anything else.
inline bool Anzahl(char const* text, int& anzahl)
{
    char* ende = nullptr;
    errno = 0;
    long const wert = std::strtol(text, &ende, 10);
    if (ende == text || *ende != '\0' || errno != 0 || wert < 1 || wert > INT_MAX)
        return false;
    anzahl = static_cast<int>(wert);
    return true;
}

} // namespace VerdilBench
