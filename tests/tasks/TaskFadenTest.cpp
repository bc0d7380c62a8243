// A thread of the task machinery outlives whatever its routine lets escape: the
// thread ends, the waiters see it end, and the failure is on the message
// channel, a processor fault with its report text.

#include "Ausnahmen.h"
#include "structured_exception.h"
#include "support/Fehlerprotokollant.h"
#include "tasks/TaskFaden.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

using namespace Verdil;

TEST(TaskFaden, WhatARoutineLetsEscapeEndsItsThreadAndIsReported)
{
    struct Fall {
        char const* was;
        std::function<void()> routine;
        std::string meldung;
    } const faelle[] = {
        {"processor fault",
         [] { throw structured_exception(0xC0000005u, nullptr, "access violation", false); },
         "Abbruch eines Threads der Task-Steuerung aufgrund eines schweren Fehlers."},
        {"kernel exception",
         [] { throw AbbruchFehler(Text("Routine gescheitert"), at_FatalerFehler, mt_fehler, nullptr); },
         "Thread der Task-Steuerung abgebrochen: Routine gescheitert"},
        {"other exception", [] { throw std::runtime_error("fremd"); },
         "Thread der Task-Steuerung abgebrochen: Unbekannte Ausnahme: fremd"},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.was);
        VerdilTest::Fehlerprotokollant protokoll;
        std::shared_ptr<TaskFaden> faden = TaskFaden::Erzeuge();
        TaskFaden::Starte(faden, f.routine);
        ASSERT_TRUE(faden->Warte(20000));
        EXPECT_TRUE(protokoll.EnthaeltTeil(f.meldung));
    }
}
