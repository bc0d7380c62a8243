// The mode of a call travels with it: the locks a reader's pass engages for its
// worker tasks (Nebenlaeufigkeit) and the schema extensions of a run
// (Erweiterungsschalter) hold on the call's own thread and on the worker
// threads that run its tasks, never on the threads of other calls, and the
// host's settings stay as the host set them.

#include "LockingConditional.h"
#include "SyncContainer.h"
#include "TaskControl.h"
#include "TaskRequest.h"
#include "Umgebung.h"
#include "io/Ausgabeschalter.h"
#include "reader/Nebenlaeufigkeit.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

using namespace Verdil;

namespace {

// What a thread sees of the modes: whether a dataset lock engages, and the
// extensions in force.
struct Sicht {
    bool sperrt = false;
    bool erweiterungen = false;
};

Sicht SiehtHier()
{
    LockingConditional const sperre(SyncContainer::Objekt()->GibDatenbestandSperre(), 1, __LINE__, "Laufmodus");
    return {sperre.HaeltSperre(), Umgebung::GibErweiterungen()};
}

Sicht SiehtAndererFaden()
{
    Sicht sicht;
    std::thread([&] { sicht = SiehtHier(); }).join();
    return sicht;
}

class SichtRequest : public TaskRequest {
public:
    explicit SichtRequest(std::promise<Sicht>& ergebnis) : m_Ergebnis(ergebnis) {}
    int execute() override
    {
        m_Ergebnis.set_value(SiehtHier());
        finished();
        return 0;
    }
    void destroy() override { delete this; }
    void check() override {}
    int cycles() const override { return 1; }

private:
    std::promise<Sicht>& m_Ergebnis;
};

Sicht SiehtAufgabe(bool pool)
{
    std::promise<Sicht> ergebnis;
    std::future<Sicht> sicht = ergebnis.get_future();
    TaskControl* control = TaskControl::Erzeuge(2, 1, 1, 0, pool);
    control->Verarbeite(new SichtRequest(ergebnis));
    Sicht const gesehen = sicht.get();
    control->Vernichte();
    return gesehen;
}

class TaskLaufmodusTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        m_bNebenlaeufig = Umgebung::GibNebenlaeufigkeit();
        m_bErweiterungen = Umgebung::GibErweiterungen();
        Umgebung::SetzeNebenlaeufigkeit(false);
        Umgebung::DeaktiviereErweiterungen();
    }
    void TearDown() override
    {
        Umgebung::SetzeNebenlaeufigkeit(m_bNebenlaeufig);
        if (m_bErweiterungen)
            Umgebung::AktiviereErweiterungen();
    }

    bool m_bNebenlaeufig = false;
    bool m_bErweiterungen = false;
};

INSTANTIATE_TEST_SUITE_P(PoolUndEinzeln, TaskLaufmodusTest, ::testing::Bool(),
                         [](auto const& info) { return info.param ? "Pool" : "EinThreadProRequest"; });

} // namespace

TEST_P(TaskLaufmodusTest, ACallsModesHoldOnItsThreadAndItsTasksOnly)
{
    {
        Nebenlaeufigkeit const nebenlaeufig(true);
        Erweiterungsschalter const erweiterungen(true);
        Sicht const hier = SiehtHier();
        EXPECT_TRUE(hier.sperrt);
        EXPECT_TRUE(hier.erweiterungen);
        Sicht const aufgabe = SiehtAufgabe(GetParam());
        EXPECT_TRUE(aufgabe.sperrt);
        EXPECT_TRUE(aufgabe.erweiterungen);
        // Another host thread keeps the host's settings, as does the environment.
        Sicht const anderer = SiehtAndererFaden();
        EXPECT_FALSE(anderer.sperrt);
        EXPECT_FALSE(anderer.erweiterungen);
        EXPECT_FALSE(Umgebung::GibNebenlaeufigkeit());
    }
    Sicht const danach = SiehtHier();
    EXPECT_FALSE(danach.sperrt);
    EXPECT_FALSE(danach.erweiterungen);
    EXPECT_FALSE(SiehtAufgabe(GetParam()).sperrt);
}

TEST_P(TaskLaufmodusTest, ARunsExtensionsGiveThePreviousStateBackAndFollowTheHostOutsideIt)
{
    {
        Erweiterungsschalter const aus(false);
        // Within the run the host's change does not reach it.
        Umgebung::AktiviereErweiterungen();
        EXPECT_FALSE(Umgebung::GibErweiterungen());
        EXPECT_FALSE(SiehtAufgabe(GetParam()).erweiterungen);
        {
            Erweiterungsschalter const an(true);
            EXPECT_TRUE(Umgebung::GibErweiterungen());
            Erweiterungsschalter::Setze(false);
            EXPECT_FALSE(Umgebung::GibErweiterungen());
        }
        EXPECT_FALSE(Umgebung::GibErweiterungen());
        EXPECT_TRUE(SiehtAndererFaden().erweiterungen);
    }
    // Outside every run: the host's setting, as it stands now.
    EXPECT_TRUE(Umgebung::GibErweiterungen());
    EXPECT_TRUE(SiehtAufgabe(GetParam()).erweiterungen);
}
