// Start-up and shut-down of the environment singleton.

#include "AufzaehlungenBasis.h"
#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "base/Prozessorfehler.h"
#include "support/UmgebungTestbasis.h"

#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace Verdil {

// A base whose constructor reaches a pure virtual function of its own, through a
// call the compiler cannot resolve at compile time.
struct PureBasis;
// Checks the life cycle of the environment singleton: creation on first use, counted starts and
// ends, and the initialisers and finalisers that run in between. Callbacks count their runs in
// globals, which the fixture sets to zero after ending any environment still running. Because the
// clean-up drops the registered callbacks, each test has to register its own before the start or
// end it examines. The structs here serve the last test, in which a pure virtual call made during
// construction has to surface as an AbbruchFehler.
PureBasis* g_pImBau = nullptr;
[[gnu::noinline]] void RufeImBau();

struct PureBasis {
    PureBasis()
    {
        // Set before the call, because RufeImBau takes the object from this global and not from a
        // parameter.
        g_pImBau = this;
        RufeImBau();
    }
    virtual ~PureBasis() = default;
    virtual void Rein() = 0;
    int m_nAufrufe = 0;
};
struct PureAbgeleitet : PureBasis {
    void Rein() override { ++m_nAufrufe; }
};

void RufeImBau()
{
    PureBasis* p = g_pImBau;
    // The empty assembler statement claims to change p, so the compiler has to forget where it
    // points and make a real virtual call.
    asm volatile("" : "+r"(p));
    // While the base constructor runs, the object still counts as a PureBasis, so the call does
    // not reach the override in PureAbgeleitet.
    p->Rein();
}

namespace {

using Verdil::Testhilfe::Mitschrift;

std::atomic<int> g_nInitialisiert{0};
std::atomic<int> g_nFinalisiert{0};
// Stays at -1 until the finaliser has run, so a missing run cannot look like a valid state.
long g_nZustandBeimFinalisieren = -1;
bool g_bBeendendBeimFinalisieren = false;

bool ZaehleInitialisierung()
{
    ++g_nInitialisiert;
    return true;
}

int ZaehleFinalisierung()
{
    ++g_nFinalisiert;
    // Captured inside the finaliser because the state is temporary: the exit flag is 2 during the
    // clean-up and 1 afterwards, and Beendend is true only meanwhile.
    g_nZustandBeimFinalisieren = Umgebung::m_nExitFlag;
    g_bBeendendBeimFinalisieren = Umgebung::Beendend();
    return 0;
}

int WirftKernausnahme()
{
    throw AbbruchFehler(Text("Finalisierer gescheitert"));
}

int WirftFremdeAusnahme()
{
    throw std::runtime_error("Bibliothek gescheitert");
}

// Marked as possibly unused, since the table row naming it is left out under the thread sanitizer.
[[maybe_unused]] int LoestProzessorfehlerAus()
{
    return LoeseProzessorfehlerAus(1);
}

// Ends the environment that earlier tests may have started: no instance is left,
// and the next call of Objekt makes a new one.
void BeendeLaufendeUmgebung()
{
    Umgebung::Starte();
    Umgebung::Beende();
}

class UmgebungStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes before the counters are cleared, as ending the old environment can still run a
        // counting finaliser from an earlier test.
        BeendeLaufendeUmgebung();
        g_nInitialisiert = 0;
        g_nFinalisiert = 0;
    }
};

TEST_F(UmgebungStart, FirstObjectsOnManyThreadsReadConfigurationOnceAndMakeOneInstance)
{
    // As at the first start of a process: configuration unread, no instance.
    Mitschrift log;
    // Ended again once the log is in place, so the threads surely find no instance.
    BeendeLaufendeUmgebung();
    UmgebungZugriff::ProfilGelesen() = false;
    Umgebung::Initialisierer(&ZaehleInitialisierung);

    constexpr int kThreads = 16;
    std::barrier start(kThreads);
    std::vector<Umgebung*> instanzen(kThreads, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            // Holds the threads until all 16 have arrived, so that their first calls of Objekt
            // compete.
            start.arrive_and_wait();
            // Each thread writes only its own element and the vector is not resized, so no lock is
            // needed.
            instanzen[i] = Umgebung::Objekt();
        });
    for (std::thread& t : threads)
        t.join();

    // A set keeps equal pointers once, so a size of 1 means that every thread got the same
    // instance.
    std::set<Umgebung*> verschieden(instanzen.begin(), instanzen.end());
    ASSERT_EQ(verschieden.size(), 1u);
    EXPECT_NE(*verschieden.begin(), nullptr);
    EXPECT_EQ(g_nInitialisiert.load(), 1);
    int lesungen = 0;
    for (std::string const& zeile : log->m_vZeilen)
        lesungen += zeile.rfind("debug: Basisverzeichnis: ", 0) == 0;
    EXPECT_EQ(lesungen, 1);
    EXPECT_FALSE(Umgebung::Startend());
    EXPECT_EQ(Umgebung::Objekt()->GibKlassenname(), Text("Umgebung"));
}

// Starts are counted: after two calls of Starte the first Beende leaves the instance alone, and
// the second destroys it and runs the finaliser.
TEST_F(UmgebungStart, LastBeendeDestroysInstanceAndCleansUpOnce)
{
    Umgebung::Finalisierer(&ZaehleFinalisierung);
    Umgebung* erste = Umgebung::Starte();
    ASSERT_NE(erste, nullptr);
    EXPECT_EQ(Umgebung::Starte(), erste);

    Umgebung::Beende();
    EXPECT_EQ(Umgebung::Objekt(), erste);
    EXPECT_EQ(g_nFinalisiert.load(), 0);

    Umgebung::Beende();
    EXPECT_EQ(g_nFinalisiert.load(), 1);
    EXPECT_EQ(g_nZustandBeimFinalisieren, 2);
    EXPECT_TRUE(g_bBeendendBeimFinalisieren);
    EXPECT_FALSE(Umgebung::Beendend());
    EXPECT_EQ(Umgebung::m_nExitFlag, 1);

    // A further Beende without Starte is ignored.
    Umgebung::Beende();
    EXPECT_EQ(g_nFinalisiert.load(), 1);
}

TEST_F(UmgebungStart, RestartRunsInitialisersAgainWithoutReadingConfiguration)
{
    Umgebung::Initialisierer(&ZaehleInitialisierung);
    // A repeated registration reports success but adds no second entry, hence the count of 1 after
    // the start below.
    EXPECT_TRUE(Umgebung::Initialisierer(&ZaehleInitialisierung));
    Mitschrift log;

    ASSERT_NE(Umgebung::Objekt(), nullptr);
    EXPECT_EQ(g_nInitialisiert.load(), 1); // listed once
    EXPECT_FALSE(log->EnthaeltTeil("Basisverzeichnis: "));

    // The clean-up deletes the list: registered anew, it runs on the next start.
    BeendeLaufendeUmgebung();
    Umgebung::Initialisierer(&ZaehleInitialisierung);
    ASSERT_NE(Umgebung::Objekt(), nullptr);
    EXPECT_EQ(g_nInitialisiert.load(), 2);
}

// The exception leaves Objekt, yet the instance stays in place: the second call returns it without
// running into the initialiser again.
TEST_F(UmgebungStart, InitialiserThatThrowsLeavesInstanceMade)
{
    Umgebung::Initialisierer([]() -> bool { throw AbbruchFehler(Text("Initialisierung")); });
    EXPECT_THROW(Umgebung::Objekt(), AbbruchFehler);
    Umgebung* danach = Umgebung::Objekt();
    EXPECT_NE(danach, nullptr);
    BeendeLaufendeUmgebung();
}

TEST_F(UmgebungStart, FinaliserFailureDoesNotStopCleanUpAndIsReportedAsError)
{
    struct Fall {
        int (*finalisierer)();
        char const* text;
    };
    std::vector<Fall> const faelle = {
        {&WirftKernausnahme, "Finalisierer gescheitert"},
        {&WirftFremdeAusnahme, "Bibliothek gescheitert"},
#ifndef __SANITIZE_THREAD__ // a throw out of the signal handler
        {&LoestProzessorfehlerAus, "integer divide by zero"},
#endif
    };
    Mitschrift log;
    for (Fall const& fall : faelle)
        Umgebung::Finalisierer(fall.finalisierer);
    // Its count of 1 shows that the failing finalisers did not keep it from running.
    Umgebung::Finalisierer(&ZaehleFinalisierung);
    Umgebung::Starte();
    Umgebung::Beende();

    EXPECT_EQ(g_nFinalisiert.load(), 1);
    for (Fall const& fall : faelle) {
        bool gemeldet = false;
        // All three conditions must hold for the same line: error severity, the text of the
        // failure and the place where it was caught.
        for (std::string const& zeile : log->m_vZeilen)
            gemeldet |= zeile.rfind("fehler: ", 0) == 0 && zeile.find(fall.text) != std::string::npos &&
                zeile.find("Umgebung::Cleanup") != std::string::npos;
        EXPECT_TRUE(gemeldet) << fall.text;
    }
}

TEST_F(UmgebungStart, TextSettingMadeBeforeStartIsKept)
{
    // Marks the configuration as unread, so that setting a value has to read it first. A later
    // read could otherwise replace the value just set.
    UmgebungZugriff::ProfilGelesen() = false;
    Umgebung::SetzeEinstellung<Text>(es_XMLSchema, Text("/eigene/schemata/"));
    EXPECT_TRUE(UmgebungZugriff::ProfilGelesen());
    EXPECT_EQ(Umgebung::GibEinstellung<Text>(es_XMLSchema), Text("/eigene/schemata/"));
    Verdil::Testhilfe::Testinstallation::Zuruecksetzen();
}

TEST(UmgebungDetach, CallsStoredCallbackOnly)
{
    // Static, so that the lambda can count without capturing anything.
    static int aufrufe = 0;
    Umgebung::Detacher(nullptr);
    Umgebung::Detach();
    Umgebung::Detacher([] { ++aufrufe; });
    Umgebung::Detach();
    Umgebung::Detacher(nullptr);
    // Of the three calls only the middle one had a callback stored, which gives the expected count
    // of 1.
    Umgebung::Detach();
    EXPECT_EQ(aufrufe, 1);
}

TEST(UmgebungPureCall, BecomesAbbruchFehler)
{
    Verdil::Testhilfe::Testinstallation::Zuruecksetzen();
    try {
        // The exception already leaves the constructor, so the next line is reached only if
        // nothing was thrown.
        PureAbgeleitet a;
        FAIL() << "no exception";
    } catch (AbbruchFehler const& e) {
        EXPECT_EQ(e.GibMeldungstext(), Text("Systemfehler (pure call)"));
        EXPECT_EQ(e.GibCode(), at_FatalerFehler);
        EXPECT_EQ(e.GibSchwere(), mt_abbruch);
    }
}

} // namespace
} // namespace Verdil
