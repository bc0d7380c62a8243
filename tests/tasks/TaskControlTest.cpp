// The worker pool: the bound on open requests, the hard limit, rundown, failure
// hand-back to the polling thread and shut-down with a request that never ends.

#include "Ausnahmen.h"
#include "TaskControl.h"
#include "TaskRequest.h"
#include "Umgebung.h"
#include "support/Mithoerer.h"
#include "tasks/TaskTabellen.h"
#include "xml/Exception.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>

using namespace Verdil;

namespace {

// A gate requests wait at until the test opens it.
class Tor {
public:
    // The gate opens once and is never closed again, so a request that arrives after the opening
    // passes straight through.
    void Oeffne()
    {
        std::lock_guard<std::mutex> sperre(m_Sperre);
        m_bOffen = true;
        // Wakes all waiters, because several requests may be held at one gate, as the hard limit
        // test does with two.
        m_Signal.notify_all();
    }
    void Warte()
    {
        std::unique_lock<std::mutex> sperre(m_Sperre);
        // The condition covers a gate opened before the wait began as well as spurious wake-ups.
        m_Signal.wait(sperre, [this] { return m_bOffen; });
    }

private:
    std::mutex m_Sperre;
    std::condition_variable m_Signal;
    bool m_bOffen = false;
};

// Worker threads count here while the test thread reads, hence the atomics. Requests keep a
// reference and count once more in their destructor, so a test has to see its requests released
// before its counters go out of scope.
struct Zaehler {
    std::atomic<int> begonnen{0};
    std::atomic<int> beendet{0};
    std::atomic<int> freigegeben{0};
};

// Generous liveness bound: polls until the condition holds or 20 s have passed.
bool WarteAufZustand(std::function<bool()> bedingung)
{
    auto const ende = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The condition is tested before the clock, so one that already holds succeeds without any
    // sleep.
    while (!bedingung()) {
        if (std::chrono::steady_clock::now() > ende)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// How a probe request ends its work.
enum class Ausgang { Erfolg, HaeltAusnahme, HaeltXmlAusnahme, WirftAusnahme, WirftFremdes };

// A request whose course the test scripts: an optional gate before the work, a chosen ending, and
// an optional gate after finished(). The gates are borrowed and may be null; they and the counters
// must outlive the request.
class ProbeRequest : public TaskRequest {
public:
    ProbeRequest(Zaehler& zaehler, Ausgang ausgang = Ausgang::Erfolg, Tor* vorher = nullptr, Tor* nachher = nullptr,
                 int zyklen = 1)
        : m_Zaehler(zaehler), m_eAusgang(ausgang), m_pVorher(vorher), m_pNachher(nachher), m_nZyklen(zyklen)
    {
    }
    // Counts a release by destroy() and by a plain delete alike, which is how the tests detect a
    // request that leaks or is released twice.
    ~ProbeRequest() override { ++m_Zaehler.freigegeben; }

    int execute() override
    {
        // Counted before the gate, so begonnen == 1 tells a test that the request has left the
        // queue and is held inside execute.
        ++m_Zaehler.begonnen;
        if (m_pVorher != nullptr)
            m_pVorher->Warte();
        switch (m_eAusgang) {
        case Ausgang::Erfolg:
            break;
        case Ausgang::HaeltAusnahme:
            // A held exception does not leave execute: the request stores it and still goes on to
            // finished(). The two throwing cases below leave without calling finished()
            // themselves.
            HalteAusnahme(TypUngueltig(Text("Probe"), at_FatalerFehler));
            break;
        case Ausgang::HaeltXmlAusnahme:
            HalteAusnahme(XercesXML::ParsingError("probe"));
            break;
        case Ausgang::WirftAusnahme:
            // The throw skips the common count below, so the end is counted here.
            ++m_Zaehler.beendet;
            throw TypUngueltig(Text("Probe"), at_FatalerFehler);
        case Ausgang::WirftFremdes:
            ++m_Zaehler.beendet;
            throw std::runtime_error("probe");
        }
        // Must come before finished(): a submitter let in by the end of this request reads beendet
        // and expects to find it counted already.
        ++m_Zaehler.beendet;
        finished();
        // Work after finished: the request is still inside execute.
        if (m_pNachher != nullptr)
            m_pNachher->Warte();
        return 0;
    }
    // Requests delete themselves, so one that is handed to the control has to come from new.
    void destroy() override { delete this; }
    void check() override {}
    int cycles() const override { return m_nZyklen; }

private:
    Zaehler& m_Zaehler;
    Ausgang m_eAusgang;
    Tor* m_pVorher;
    Tor* m_pNachher;
    int m_nZyklen;
};

// Polls until a failure arrives; returns the code of the kernel exception, or 1
// for an exception of the XML toolkit, 0 when none came.
uint32_t WarteAufFehler(TaskControl* control)
{
    uint32_t code = 0;
    WarteAufZustand([&] {
        try {
            // The failure of a request surfaces as an exception out of this call; a call that
            // returns normally leaves code at 0 and the polling goes on.
            control->PruefeStatus();
        } catch (Ausnahme const& a) {
            code = a.GibCode();
        } catch (XercesXML::Exception const&) {
            code = 1;
        }
        return code != 0;
    });
    return code;
}

// The parameter goes to Erzeuge as its last argument, so these tests run once with the pool and
// once with a thread per request.
class TaskControlTest : public ::testing::TestWithParam<bool> {};

INSTANTIATE_TEST_SUITE_P(PoolUndEinzeln, TaskControlTest, ::testing::Bool(),
                         [](auto const& info) { return info.param ? "Pool" : "EinThreadProRequest"; });

} // namespace

TEST_P(TaskControlTest, RunsEveryRequestOnceAndReleasesIt)
{
    Zaehler zaehler;
    // With 0 as the fourth argument no hard limit applies: the 200 submissions below may have to
    // wait, but are not refused.
    TaskControl* control = TaskControl::Erzeuge(2, 4, 4, 0, GetParam());
    for (int i = 0; i < 200; ++i)
        control->Verarbeite(new ProbeRequest(zaehler));
    // Shutting down earlier could release queued requests unrun, and begonnen would stay below
    // 200.
    ASSERT_TRUE(WarteAufZustand([&] { return control->GibAnzahl() == 0; }));
    control->Vernichte();
    EXPECT_EQ(zaehler.begonnen, 200);
    // Polled, since the open count can reach 0 before the last request has been deleted.
    EXPECT_TRUE(WarteAufZustand([&] { return zaehler.freigegeben == 200; }));
}

TEST_P(TaskControlTest, HardLimitRefusesFurtherRequestsAndKeepsCount)
{
    Zaehler zaehler;
    Tor tor;
    TaskControl* control = TaskControl::Erzeuge(10, 10, 2, 2, GetParam());
    // The closed gate keeps both requests open, so the limit of 2 is certain to be reached when
    // the third one arrives.
    control->Verarbeite(new ProbeRequest(zaehler, Ausgang::Erfolg, &tor));
    control->Verarbeite(new ProbeRequest(zaehler, Ausgang::Erfolg, &tor));
    auto* dritter = new ProbeRequest(zaehler);
    try {
        control->Verarbeite(dritter);
        ADD_FAILURE() << "no exception";
    } catch (UnerlaubterBereich const& a) {
        EXPECT_EQ(a.GibCode(), 0xA0499005u);
        EXPECT_EQ(a.GibMeldungstext().AlsString(), "Limit of concurrent thread requests for tasks exceeded.");
    }
    // The refused submission must not stay counted: 2 open requests, not 3.
    EXPECT_EQ(control->GibAnzahl(), 2);
    // Queued requests would be released unrun at shut-down.
    ASSERT_TRUE(WarteAufZustand([&] { return zaehler.begonnen == 2; }));
    tor.Oeffne();
    control->Vernichte();
    // The refused request stayed the caller's.
    delete dritter;
    // Three releases: two requests that ran and the refused one deleted above. It never began, so
    // begonnen stays at 2.
    EXPECT_TRUE(WarteAufZustand([&] { return zaehler.freigegeben == 3; }));
    EXPECT_EQ(zaehler.begonnen, 2);
}

TEST_P(TaskControlTest, SubmitterWaitsWhileBoundIsReached)
{
    Zaehler zaehler;
    Tor tor;
    TaskControl* control = TaskControl::Erzeuge(1, 1, 1, 0, GetParam());
    control->Verarbeite(new ProbeRequest(zaehler, Ausgang::Erfolg, &tor));
    std::atomic<bool> angenommen{false};
    // A plain int is enough, as it is read only after join().
    int fertigBeiAnnahme = -1;
    std::thread einreicher([&] {
        control->Verarbeite(new ProbeRequest(zaehler));
        fertigBeiAnnahme = zaehler.beendet;
        angenommen = true;
    });
    // Gives the submitter time to get through if nothing held it back. A slow thread start cannot
    // make the expectation fail.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(angenommen);
    tor.Oeffne();
    einreicher.join();
    // The second submission got through only after the first request finished.
    EXPECT_GE(fertigBeiAnnahme, 1);
    ASSERT_TRUE(WarteAufZustand([&] { return control->GibAnzahl() == 0; }));
    control->Vernichte();
    EXPECT_TRUE(WarteAufZustand([&] { return zaehler.freigegeben == 2; }));
}

TEST_P(TaskControlTest, AfterRundownRequestsAreReleasedUnrun)
{
    Zaehler zaehler;
    TaskControl* control = TaskControl::Erzeuge(2, 2, 2, 0, GetParam());
    control->Beende(true);
    control->Verarbeite(new ProbeRequest(zaehler));
    EXPECT_EQ(control->GibAnzahl(), 0);
    // Checked without polling, because the release has to happen within Verarbeite itself. The
    // control thus takes ownership of the request even when it does not run it.
    EXPECT_EQ(zaehler.freigegeben, 1);
    EXPECT_EQ(zaehler.begonnen, 0);
    control->Vernichte();
}

TEST_P(TaskControlTest, RequestWithOwnerIsNotSubmittedTwice)
{
    Zaehler zaehler;
    Tor tor;
    TaskControl* control = TaskControl::Erzeuge(4, 4, 2, 0, GetParam());
    auto* request = new ProbeRequest(zaehler, Ausgang::Erfolg, &tor);
    control->Verarbeite(request);
    // The closed gate keeps the request alive here, so the pointer is still valid for the second
    // submission, which must neither count nor run it again.
    control->Verarbeite(request);
    EXPECT_EQ(control->GibAnzahl(), 1);
    ASSERT_TRUE(WarteAufZustand([&] { return zaehler.begonnen == 1; }));
    tor.Oeffne();
    control->Vernichte();
    EXPECT_TRUE(WarteAufZustand([&] { return zaehler.freigegeben == 1; }));
    EXPECT_EQ(zaehler.begonnen, 1);
}

// Every way a request can fail reaches the polling thread once, and the request
// is released exactly once.
TEST_P(TaskControlTest, FailureIsThrownInPollingThread)
{
    struct Fall {
        Ausgang ausgang;
        uint32_t code;
    };
    // A foreign exception arrives under the same code as a kernel exception, while the XML one is
    // reported as 1 by WarteAufFehler.
    for (Fall fall : {Fall{Ausgang::HaeltAusnahme, 0xA0490001u}, Fall{Ausgang::HaeltXmlAusnahme, 1u},
                      Fall{Ausgang::WirftAusnahme, 0xA0490001u}, Fall{Ausgang::WirftFremdes, 0xA0490001u}}) {
        SCOPED_TRACE(static_cast<int>(fall.ausgang));
        Zaehler zaehler;
        TaskControl* control = TaskControl::Erzeuge(2, 2, 2, 0, GetParam());
        control->Verarbeite(new ProbeRequest(zaehler, fall.ausgang));
        EXPECT_EQ(WarteAufFehler(control), fall.code);
        // The first poll took the failure away, so a second one finds nothing to throw.
        EXPECT_NO_THROW(control->PruefeStatus());
        // Waiting for the release before the shut-down lets the last check show that Vernichte
        // does not release the request again.
        EXPECT_TRUE(WarteAufZustand([&] { return zaehler.freigegeben == 1; }));
        control->Vernichte();
        EXPECT_EQ(zaehler.freigegeben, 1);
    }
}

TEST(TaskControlPool, FailedRequestStillInExecuteIsReleasedByItsWorker)
{
    Zaehler zaehler;
    Tor nachher;
    TaskControl* control = TaskControl::Erzeuge(2, 2, 1, 0, true);
    // The request holds its failure, calls finished() and then stops at the second gate, still
    // inside execute.
    control->Verarbeite(new ProbeRequest(zaehler, Ausgang::HaeltAusnahme, nullptr, &nachher));
    EXPECT_EQ(WarteAufFehler(control), 0xA0490001u);
    // The failure has been delivered, but deleting the request now would pull it from under its
    // running execute.
    EXPECT_EQ(zaehler.freigegeben, 0);
    nachher.Oeffne();
    EXPECT_TRUE(WarteAufZustand([&] { return zaehler.freigegeben == 1; }));
    control->Vernichte();
    EXPECT_EQ(zaehler.freigegeben, 1);
}

TEST_P(TaskControlTest, UnpolledFailureIsReleasedAtShutdown)
{
    Zaehler zaehler;
    TaskControl* control = TaskControl::Erzeuge(2, 2, 1, 0, GetParam());
    control->Verarbeite(new ProbeRequest(zaehler, Ausgang::HaeltAusnahme));
    // A failed request no longer counts as open, even though nobody has fetched its failure.
    ASSERT_TRUE(WarteAufZustand([&] { return control->GibAnzahl() == 0; }));
    control->Vernichte();
    EXPECT_TRUE(WarteAufZustand([&] { return zaehler.freigegeben == 1; }));
}

// Records the messages of the control with verbose reporting switched on. The switch is a static
// shared with other tests, so its former value is put back.
class TaskControlMeldungen : public MitMithoerer {
protected:
    void SetUp() override
    {
        MitMithoerer::SetUp();
        m_bVorher = Umgebung::m_bVerboseMultithreading;
        Umgebung::m_bVerboseMultithreading = true;
    }
    void TearDown() override
    {
        Umgebung::m_bVerboseMultithreading = m_bVorher;
        MitMithoerer::TearDown();
    }
    bool Enthaelt(size_t index, char const* teil, eMeldTyp typ)
    {
        // The index is tested first, so a missing message gives false instead of a read past the
        // end.
        return index < hoerer->meldungen.size() && hoerer->meldungen[index].text.find(teil) != std::string::npos &&
               hoerer->meldungen[index].typ == typ;
    }
    bool m_bVorher = false;
};

TEST_F(TaskControlMeldungen, BeendeWithoutOpenRequestsReportsNothing)
{
    TaskControl* control = TaskControl::Erzeuge(2, 2, 2, 0, true);
    control->Beende(false);
    EXPECT_TRUE(hoerer->meldungen.empty());
    control->Vernichte();
    EXPECT_TRUE(hoerer->meldungen.empty());
}

// A request that never ends: Beende reports the wait, the time-out and the count
// after 3 more seconds; Vernichte gives the stuck worker up and returns; the
// request, ending later, finds its dispatcher gone and is still released.
TEST_F(TaskControlMeldungen, StuckRequestIsReportedAndGivenUpAtShutdown)
{
    Zaehler zaehler;
    Tor tor;
    TaskControl* control = TaskControl::Erzeuge(2, 2, 1, 0, true);
    // The small cycle count of 2 makes the wait time out quickly; the reports below then name 3
    // wait cycles.
    control->Verarbeite(new ProbeRequest(zaehler, Ausgang::Erfolg, &tor, nullptr, 2));
    ASSERT_TRUE(WarteAufZustand([&] { return zaehler.begonnen == 1; }));
    control->Beende(false);
    ASSERT_EQ(hoerer->meldungen.size(), 3u);
    EXPECT_TRUE(Enthaelt(0, " Warte auf Abschluss von 1 Request", mt_debug));
    EXPECT_TRUE(Enthaelt(1, " 1 Request offen nach 3 Wartezyklen", mt_info));
    EXPECT_TRUE(Enthaelt(2, " 1 Request offen nach weiteren 3 Sekunden Wartezeit", mt_warnung));
    // rfind with start position 0 can match only at the beginning, so this tests a prefix.
    EXPECT_EQ(hoerer->meldungen[0].text.rfind("   ... ", 0), 0u);

    // Cleared so that the messages of Vernichte are counted from index 0.
    hoerer->meldungen.clear();
    control->Vernichte();
    ASSERT_EQ(hoerer->meldungen.size(), 3u);
    EXPECT_TRUE(Enthaelt(0, " Rundown Warte auf Abschluss von 1 Request", mt_debug));
    EXPECT_TRUE(Enthaelt(1, " offen nach 3 Wartezyklen", mt_debug));
    EXPECT_EQ(zaehler.freigegeben, 0);
    tor.Oeffne();
    // The gate and the counters live on this stack, so the test must not return before the late
    // request has let go of them.
    EXPECT_TRUE(WarteAufZustand([&] { return zaehler.freigegeben == 1; }));
}

TEST_F(TaskControlMeldungen, FinishedWaitIsReportedWithItsCycles)
{
    Zaehler zaehler;
    Tor tor;
    TaskControl* control = TaskControl::Erzeuge(2, 2, 1, 0, true);
    // 10000 cycles keep the wait from timing out during the 100 ms until the gate opens.
    control->Verarbeite(new ProbeRequest(zaehler, Ausgang::Erfolg, &tor, nullptr, 10000));
    ASSERT_TRUE(WarteAufZustand([&] { return zaehler.begonnen == 1; }));
    // Vernichte blocks this thread until the request ends, so another thread has to open the gate.
    std::thread oeffner([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        tor.Oeffne();
    });
    control->Vernichte();
    oeffner.join();
    ASSERT_EQ(hoerer->meldungen.size(), 2u);
    EXPECT_TRUE(Enthaelt(1, " ausgeführt, alle Requests abgearbeitet", mt_debug));
    EXPECT_TRUE(WarteAufZustand([&] { return zaehler.freigegeben == 1; }));
}

TEST(TaskRequestId, WrapsAroundAndSkipsLiveIds)
{
    Zaehler zaehler;
    auto& tabellen = TaskTabellen::Instanz();
    // The counter is advanced before it is used: from 0xFFFFFFFE the next ids are 0xFFFFFFFF and
    // then, after the overflow, 0.
    tabellen.SetzeRequestZaehler(0xFFFFFFFEu);
    auto* a = new ProbeRequest(zaehler);
    auto* b = new ProbeRequest(zaehler);
    EXPECT_EQ(a->GibId(), 0xFFFFFFFFu);
    EXPECT_EQ(b->GibId(), 0u);
    // Set back so that the next two candidates, 0xFFFFFFFF and 0, both belong to live requests and
    // have to be skipped for c.
    tabellen.SetzeRequestZaehler(0xFFFFFFFEu);
    auto* c = new ProbeRequest(zaehler);
    EXPECT_NE(c->GibId(), a->GibId());
    EXPECT_NE(c->GibId(), b->GibId());
    EXPECT_EQ(tabellen.getRequestById(c->GibId()), c);
    // These requests were never submitted, so the test still owns them.
    delete a;
    delete b;
    delete c;
    // Deleting a request also removes its id from the table.
    EXPECT_EQ(tabellen.getRequestById(0xFFFFFFFFu), nullptr);
}
