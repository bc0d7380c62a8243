#pragma once
// What the XML reader's two worker tasks share: the process-wide lock of both
// request classes, their reports ("Thread <id>: …") and the guard that keeps a
// failure in the request for the loading thread.

#include "TaskRequest.h"
#include "Text.h"
#include "VerdilExport.h"

#include <exception>

namespace Sync {
class CriticalRegion;
}

namespace Verdil {

class VerdilObjekt;

VERDIL_PRIVAT_BEGINN

class VERDIL_EXPORT XMLRequestBasis : public TaskRequest {
public:
    // 10000 cycles of 30 ms: the pool waits up to 300 s for open requests.
    int cycles() const override;
    // Only the trace: these requests have no time-out.
    void check() override;
    // Deletes the request under the request-class lock.
    void destroy() override;

protected:
    XMLRequestBasis() = default;

    // Held while a request traces its construction and while one is deleted.
    static Sync::CriticalRegion& Klassensperre();
    // Opens and closes the constructor's trace under the request-class lock.
    void TraceKonstruktion(int zeile, char const* name);

    // "Thread " and the calling thread's id in hexadecimal.
    static Text Faden();
    // Reports the text on the message channel with severity error.
    static void Melde(Text const& text);
    // The debug text of the exception: an AusnahmeBehaelter at stufeBehaelter,
    // an Ausnahme at debug level, a processor fault with its stack trace; sonst
    // for anything else.
    static Text Debugtext(std::exception_ptr fehler, eMeldTyp stufeBehaelter, char const* sonst);

    // The guard of a filling request, for the exception being handled: keeps the
    // first copy of its kind (a processor fault as AbbruchFehler 0xA0490001 with
    // objekt), reports errors of severity below warning (and every processor
    // fault) when melden is set, calls finished and returns the exception's code.
    int HalteFehler(std::exception_ptr fehler, VerdilObjekt* objekt, bool melden);
};

VERDIL_PRIVAT_ENDE

} // namespace Verdil
