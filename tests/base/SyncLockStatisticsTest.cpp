// The table of lock waits per place in the source.

#include "Sync.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the text table that LockStatistics::Write builds from waits reported per file and line.
// Kopf and Zeile rebuild the expected text column by column, and most tests compare it whole, so a
// changed width or order shows at once. The statistics object is shared, which is why the fixture
// empties it before and after a test and puts its active switch back. Fixed waits go in through
// Add; the last test lets real locks report.
std::string Kopf()
{
    std::string modul = "Modul";
    modul.resize(32, ' ');
    return modul + "      Wartezeit" + "  Häufigkeit\n";
}

std::string Zeile(std::string schluessel, std::string mittel, std::string anzahl)
{
    schluessel.resize(schluessel.size() < 32 ? 32 : schluessel.size(), ' ');
    // Right-aligns the average in 15 characters: "20.00" gets 10 spaces. A longer average would
    // wrap the unsigned difference.
    return schluessel + std::string(15 - mittel.size(), ' ') + mittel + "  " + anzahl + "\n";
}

class SyncLockStatistics : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_bVorher = statistik().IsActive();
        statistik().Clear();
    }
    void TearDown() override
    {
        statistik().Clear();
        statistik().SetActive(m_bVorher);
    }
    static Sync::LockStatistics& statistik() { return Sync::LockStatistics::Instance(); }
    bool m_bVorher = false;
};

} // namespace

TEST_F(SyncLockStatistics, EmptyTableIsTheHeaderAlone)
{
    EXPECT_EQ(statistik().Write(), Kopf());
}

TEST_F(SyncLockStatistics, AveragesWaitsPerFileAndLine)
{
    statistik().Add(10, 492, "C:\\src\\Datenbestand");
    statistik().Add(30, 492, "C:\\src\\Datenbestand");
    // (10 + 30) / 2 = 20.00 over 2 waits; the key keeps the name behind the last backslash.
    EXPECT_EQ(statistik().Write(), Kopf() + Zeile("Datenbestand:492", "20.00", "2"));
}

TEST_F(SyncLockStatistics, OrdersByAverageLargestFirst)
{
    statistik().Add(5, 1, "/quelle/Text.cpp");
    statistik().Add(1000, 7, nullptr);
    statistik().Add(1, 2, "Fachobjekt");
    statistik().Add(2, 2, "Fachobjekt");
    // A null file leaves the name empty, hence ":7". Fachobjekt has more waits than the others but
    // the smallest average, (1 + 2) / 2 = 1.50, and so comes last.
    std::string const erwartet = Kopf() + Zeile(":7", "1000.00", "1") + Zeile("Text.cpp:1", "5.00", "1") +
        Zeile("Fachobjekt:2", "1.50", "2");
    EXPECT_EQ(statistik().Write(), erwartet);
    statistik().Clear();
    EXPECT_EQ(statistik().Write(), Kopf());
}

TEST_F(SyncLockStatistics, LongKeysGrowTheirField)
{
    std::string const lang(40, 'D');
    statistik().Add(3, 12, lang.c_str());
    // The key has 40 + 3 = 43 characters, past the field of 32, so it is neither padded nor cut.
    EXPECT_EQ(statistik().Write(), Kopf() + lang + ":12" + "           3.00  1\n");
}

TEST_F(SyncLockStatistics, TimedLockReportsOnlyWhileActive)
{
    Sync::CriticalRegion region;
    statistik().SetActive(false);
    {
        Sync::RegionLock sperre(&region, 99, "/pfad/Ungemessen", &Sync::RecordLockWait);
    }
    EXPECT_EQ(statistik().Write(), Kopf());

    statistik().SetActive(true);
    EXPECT_TRUE(statistik().IsActive());
    {
        Sync::RegionLock sperre(&region, 42, "/pfad/Gemessen", &Sync::RecordLockWait);
    }
    {
        Sync::RegionLock ohneBericht(&region, 43, "/pfad/OhneBericht", nullptr);
    }
    std::string const tabelle = statistik().Write();
    EXPECT_NE(tabelle.find("Gemessen:42"), std::string::npos) << tabelle;
    EXPECT_EQ(tabelle.find("OhneBericht"), std::string::npos) << tabelle;
    // The length of a real wait can't be foreseen, so only the count that closes the row is
    // checked.
    EXPECT_NE(tabelle.find("  1\n"), std::string::npos) << tabelle;
}
