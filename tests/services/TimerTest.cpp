// The diagnostic timer reports only when asked, with the debug output on and
// more than 1.5 ms gone.
#include "Umgebung.h"
#include "services/Timer.h"
#include "support/Mithoerer.h"

#include <gtest/gtest.h>

#include <string>

using namespace Verdil;

namespace {

// A timer whose start can be put into the past.
class Prueftimer : public Timer {
public:
    using Timer::Timer;
    void StarteVor(uint64_t mikrosekunden) { m_nStart = Jetzt() - mikrosekunden; }
};

class TimerTest : public MitMithoerer {
protected:
    void SetUp() override
    {
        MitMithoerer::SetUp();
        vorher = Umgebung::m_bVerboseMultithreading;
        Umgebung::m_bVerboseMultithreading = true;
    }
    void TearDown() override
    {
        Umgebung::m_bVerboseMultithreading = vorher;
        MitMithoerer::TearDown();
    }
    bool vorher = false;
};

} // namespace

TEST_F(TimerTest, ReportsFileLineAndMicrosecondsAfterTheThreshold)
{
    Prueftimer timer(42, "C:\\quellen\\kern/Datenbestand.cpp");
    timer.StarteVor(2000000);
    timer.Melde();
    ASSERT_EQ(hoerer->meldungen.size(), 1u);
    auto const& m = hoerer->meldungen[0];
    EXPECT_EQ(m.nummer, -1);
    EXPECT_EQ(m.typ, mt_debug);
    std::string const anfang = "   Datenbestand.cpp:42 ";
    ASSERT_EQ(m.text.rfind(anfang, 0), 0u) << m.text;
    std::string const dauer = m.text.substr(anfang.size(), m.text.size() - anfang.size() - 2);
    EXPECT_GE(std::stoull(dauer), 2000000u);
    EXPECT_EQ(m.text.substr(m.text.size() - 2), "\xB5s");
}

TEST_F(TimerTest, ShortStretchesAndDestructionReportNothing)
{
    {
        Prueftimer timer(7, "a.cpp");
        timer.Melde(); // well under 1500 microseconds
    }
    {
        Prueftimer timer(8, "b.cpp");
        timer.StarteVor(1000000);
    } // the destructor does not report
    EXPECT_TRUE(hoerer->meldungen.empty());
}

TEST_F(TimerTest, DebugOutputOffReportsNothing)
{
    Prueftimer timer(9, "c.cpp");
    timer.StarteVor(5000000);
    Umgebung::m_bVerboseMultithreading = false;
    timer.Melde();
    Umgebung::m_bVerboseMultithreading = true;
    Prueftimer ohne(10, "d.cpp");
    ohne.StarteVor(5000000);
    Umgebung::m_bVerboseMultithreading = false;
    ohne.Melde();
    EXPECT_TRUE(hoerer->meldungen.empty());
}

TEST_F(TimerTest, TimerMadeWhileOffReportsNothingWhenSwitchedOn)
{
    Umgebung::m_bVerboseMultithreading = false;
    Prueftimer timer(11, "e.cpp");
    Umgebung::m_bVerboseMultithreading = true;
    timer.Melde();
    Timer standard;
    standard.Melde();
    EXPECT_TRUE(hoerer->meldungen.empty());
}
