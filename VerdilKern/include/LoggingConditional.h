#pragma once
// Scoped call tracer: placed at the start of a function, it writes an entry line
// to the call-trace log channel and, when the scope is left, an exit line with
// the milliseconds spent in between. Lines are indented by nesting depth, so the
// log shows the call tree (of all threads together; the thread column tells
// them apart).
//
//   LoggingConditional trace(1, __LINE__, "Verarbeite", this);
//
// Active only while call logging is on (Umgebung::m_bLogging) and the level is at
// most Umgebung::m_nLogLevel at construction; otherwise it costs one test and
// holds nothing.

namespace Verdil {

class LoggingTrace;

class LoggingConditional {
public:
    // Levels: 1 most operations, 2 thread management and request bookkeeping,
    // 4 constructors and destructors. The name is kept by pointer: a literal.
    LoggingConditional(int ebene, int zeile, char const* name, void const* objekt);
    // Writes the exit line of a traced call.
    ~LoggingConditional();

    // One trace record has one owner.
    LoggingConditional(LoggingConditional const&) = delete;
    LoggingConditional& operator=(LoggingConditional const&) = delete;

    bool IstAktiv() const { return m_pTrace != nullptr; }

private:
    LoggingTrace* m_pTrace;
};

} // namespace Verdil
