// Processor faults inside kernel code come back as catchable structured_exception
// objects on armed threads, again and again, on the loading thread and on workers.

#include "AusnahmeBehaelter.h"
#include "Ausnahmen.h"
#include "base/Prozessorfehler.h"
#include "structured_exception.h"
#include "support/AusnahmeTesthilfe.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <thread>

using namespace Verdil;

// Nothing in the test arms the thread; it must already be ready.
TEST(Ausnahme_Prozessorfehler, LoadingThreadIsArmed)
{
    EXPECT_TRUE(IstUebersetzerBereit());
}

// ThreadSanitizer cannot follow a throw out of a signal handler: its build leaves
// the faults out.
#ifndef __SANITIZE_THREAD__

namespace {

// These values select the fault in LoeseProzessorfehlerAus and must agree with its numbering.
constexpr int kNullzeiger = 0;
constexpr int kDivisionDurchNull = 1;
constexpr int kStapelueberlauf = 2;

// A copy of what was caught, readable after the handler has ended. The initial values mean that
// nothing was caught.
struct Ergebnis {
    bool gefangen = false;
    uint32_t code = 0;
    std::string text;
    void const* adresse = nullptr;
    bool stapel = false;
};

// Turns a throw into a value. Worker threads need this, since an exception that leaves a thread
// function ends the process, and the checks can then wait until after the join.
Ergebnis LoeseAus(int art)
{
    Ergebnis ergebnis;
    try {
        LoeseProzessorfehlerAus(art);
    } catch (structured_exception const& e) {
        ergebnis.gefangen = true;
        ergebnis.code = e.code();
        ergebnis.text = e.what();
        ergebnis.adresse = e.address();
        ergebnis.stapel = e.has_stack_trace();
    }
    return ergebnis;
}

} // namespace

TEST(Ausnahme_Prozessorfehler, NullDereferenceAndDivisionByZeroAreCaughtAgainAndAgain)
{
    struct Fall {
        int art;
        uint32_t code;
        char const* text;
    };
    Fall const faelle[] = {
        {kNullzeiger, 0xC0000005u, "access violation"},
        {kDivisionDurchNull, 0xC0000094u, "integer divide by zero"},
    };
    // Each fault twice and alternating: the signal must be deliverable again after a
    // throw out of its handler.
    for (int runde = 0; runde < 2; ++runde) {
        // The order is null, division, null, division. A signal is normally blocked until its
        // handler returns, and a throw skips that return, so the second round shows that it is
        // open again.
        for (Fall const& fall : faelle) {
            SCOPED_TRACE(fall.text);
            Ergebnis const e = LoeseAus(fall.art);
            // Fatal, since the other fields hold only their initial values if nothing was caught.
            ASSERT_TRUE(e.gefangen);
            EXPECT_EQ(e.code, fall.code);
            EXPECT_EQ(e.text, fall.text);
            EXPECT_NE(e.adresse, nullptr); // the faulting instruction
        }
    }
}

TEST(Ausnahme_Prozessorfehler, FaultIsAlsoCaughtAsTheKernelsCatchSitesDo)
{
    // Catch sites catch the carrier, then Ausnahme, then structured_exception.
    int zweig = 0;
    // The order of the handlers matters. Kernel exceptions are structured_exceptions too, so the
    // last handler would swallow them if it stood first. A translated fault is neither carrier nor
    // Ausnahme and falls through to branch 3.
    try {
        LoeseProzessorfehlerAus(kDivisionDurchNull);
    } catch (AusnahmeBehaelter const&) {
        zweig = 1;
    } catch (Ausnahme const&) {
        zweig = 2;
    } catch (structured_exception const& e) {
        zweig = 3;
        EXPECT_EQ(e.code(), 0xC0000094u);
    }
    // A value of 0 would mean that nothing was thrown.
    EXPECT_EQ(zweig, 3);
}

TEST(Ausnahme_Prozessorfehler, TranslatedFaultTakesATraceWhenSwitchedOn)
{
    Testhilfe::Stapelschalter an(true);
    Ergebnis const e = LoeseAus(kNullzeiger);
    ASSERT_TRUE(e.gefangen);
    EXPECT_TRUE(e.stapel);
}

TEST(Ausnahme_Prozessorfehler, WorkerThreadIsArmedByItsFirstKernelObject)
{
    // Both flags start with the opposite of the expected value, so a worker that never wrote them
    // could not pass.
    bool vorherBereit = true;
    bool nachherBereit = false;
    Ergebnis ergebnis[2];
    std::thread arbeiter([&] {
        vorherBereit = IstUebersetzerBereit();
        {
            // The object is gone by the time the state is read again, so the arming belongs to the
            // thread and not to the object.
            AbbruchFehler erstes("erstes Objekt des Threads");
        }
        nachherBereit = IstUebersetzerBereit();
        ergebnis[0] = LoeseAus(kNullzeiger);
        ergebnis[1] = LoeseAus(kDivisionDurchNull);
    });
    // The lambda writes to locals by reference, so they may be read only after the join.
    arbeiter.join();
    EXPECT_FALSE(vorherBereit);
    EXPECT_TRUE(nachherBereit);
    EXPECT_TRUE(ergebnis[0].gefangen);
    EXPECT_EQ(ergebnis[0].code, 0xC0000005u);
    EXPECT_TRUE(ergebnis[1].gefangen);
    EXPECT_EQ(ergebnis[1].code, 0xC0000094u);
}

TEST(Ausnahme_Prozessorfehler, StackOverflowIsCaughtWithoutTrace)
{
    // On a thread of its own with a small stack, so the overflow comes quickly.
    struct Lauf {
        Ergebnis ergebnis[2];
        // Static, as pthread_create needs a plain function. The pointer leads to the test's own
        // local variable, which the join keeps alive long enough.
        static void* Start(void* p)
        {
            auto* lauf = static_cast<Lauf*>(p);
            // A new thread starts unarmed, so this must come before the first fault.
            ArmeUebersetzer();
            // Switched on deliberately: the missing trace is then due to the overflow itself and
            // not to the switch.
            Testhilfe::Stapelschalter an(true);
            lauf->ergebnis[0] = LoeseAus(kStapelueberlauf);
            // The second overflow shows that the thread can recover from the first and be caught
            // again.
            lauf->ergebnis[1] = LoeseAus(kStapelueberlauf);
            return nullptr;
        }
    } lauf;
    pthread_attr_t attribute;
    pthread_attr_init(&attribute);
    // 1024 * 1024 bytes are 1 MiB. std::thread offers no way to set this, hence the pthread calls.
    pthread_attr_setstacksize(&attribute, 1024 * 1024);
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, &attribute, &Lauf::Start, &lauf), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attribute);

    for (Ergebnis const& e : lauf.ergebnis) {
        EXPECT_TRUE(e.gefangen);
        EXPECT_EQ(e.code, 0xC00000FDu);
        EXPECT_EQ(e.text, "stack overflow");
        EXPECT_FALSE(e.stapel);
    }
}

TEST(Ausnahme_ProzessorfehlerDeathTest, FaultOnAThreadThatWasNeverArmedIsNotTranslated)
{
    // This style runs the test program anew for the child, instead of continuing in a fork of a
    // process that may already have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The thread neither makes a kernel object nor calls ArmeUebersetzer, so the fault ends the
    // whole child process. If join returned, the test would fail.
    EXPECT_DEATH(
        {
            std::thread fremd([] { LoeseProzessorfehlerAus(kNullzeiger); });
            fremd.join();
        },
        "");
}

#endif // __SANITIZE_THREAD__
