#pragma once
// What the bench tools answer to a call they cannot run: their usage on
// standard error and exit code 2, never a silent exit, nor an abort.

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace VerdilBench {

// Prints the usage (the tool's lines, each ending in a line break) and gives 2.
inline int Aufruf(char const* zeilen)
{
    std::fprintf(stderr, "Aufruf:\n%s", zeilen);
    return 2;
}

// Said before the usage when the tool's work threw: what went wrong.
inline constexpr char kNichtAusfuehrbar[] = "Der Aufruf kann nicht ausgefuehrt werden: %s\n";

// The tool's work, lauf(), whose result is the exit code. A failure that
// leaves it (a folder it cannot make, a file it cannot write, a document it
// cannot read) is said with its reason, then the usage, and gives 2: unlike an
// uncaught exception, which aborts, the return from main also removes the
// temporary folders the process made.
template <class Lauf>
int Fuehre(char const* zeilen, Lauf&& lauf)
{
    try {
        return lauf();
    } catch (std::exception const& e) {
        std::fprintf(stderr, kNichtAusfuehrbar, e.what());
    } catch (...) {
        std::fprintf(stderr, kNichtAusfuehrbar, "?");
    }
    return Aufruf(zeilen);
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

// The tool's result line, into the file named (null: standard output); the
// exit code: 1 where the file cannot be written.
inline int GibZeileAus(char const* zeile, char const* datei)
{
    std::FILE* aus = datei != nullptr ? std::fopen(datei, "w") : stdout;
    if (aus == nullptr)
        return 1;
    std::fprintf(aus, "%s\n", zeile);
    return aus == stdout || std::fclose(aus) == 0 ? 0 : 1;
}

} // namespace VerdilBench
