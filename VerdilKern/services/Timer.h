#pragma once
// Diagnostic scope timer: reports how long a stretch of kernel code took, when
// the environment's multithreading debug output is on and more than 1.5 ms have
// passed. It reports only when Melde is called, never from its destructor.

#include <cstdint>
#include <string>

#include "VerdilExport.h"

VERDIL_PRIVAT_BEGINN

namespace Verdil {

// Exported for its tests.
class VERDIL_EXPORT Timer {
public:
    // Records the start time, line and source file (null: none) only while the
    // debug output is on.
    Timer(int zeile, char const* datei);
    Timer();
    virtual ~Timer() = default;

    // Writes "   <file name>:<line> <microseconds>µs" as a debug message on the
    // message channel when the debug output is on and more than 1500
    // microseconds have passed since the start. A timer that recorded no start
    // (made while the debug output was off, or by default) reports nothing.
    virtual void Melde();

protected:
    // Microseconds of the system time: seconds * 1,000,000 + microseconds.
    static uint64_t Jetzt();

    uint64_t m_nStart;
    int m_nZeile;
    std::string m_strDatei;
};

} // namespace Verdil

VERDIL_PRIVAT_ENDE
