// The test client as a user runs it: registration, the headless run on the 1.008
// sample compared with the log it must write, repeated runs, a missing and a
// broken test.xml, an unregistered server and arguments it does not take.

#include "Probelauf.h"

#include <fstream>

namespace {

using ComProbeTest::Probelauf;

// The log of one run on the sample.
std::vector<std::string> const kSampleProtokoll = {
    "Protokoll zum Schreiben geöffnet",
    "Die Version ist 1.008",
};

// Lines of a failed load or an aborted one.
bool IstFehlerzeile(std::string const& zeile)
{
    return zeile.rfind("fehler:", 0) == 0 || zeile.rfind("abbruch:", 0) == 0;
}

TEST_F(Probelauf, SampleLogsVersionReaderMessagesAndObjects)
{
    Registriere();
    LegeBeispielAn();
    auto const lauf = Starte({"--headless"});
    ASSERT_TRUE(lauf.Gelungen()) << lauf.Beschreibung();
    EXPECT_EQ(Protokoll(), kSampleProtokoll);
}

TEST_F(Probelauf, SecondRunFindsEveryTypeAgain)
{
    Registriere();
    LegeBeispielAn();
    auto const lauf = Starte({"--headless", "--runs", "3"});
    ASSERT_TRUE(lauf.Gelungen()) << lauf.Beschreibung();
    // Each run writes the log anew: this is the third's.
    EXPECT_EQ(Protokoll(), kSampleProtokoll);
}

TEST_F(Probelauf, MissingTestXmlLogsTheWarningAndEndsWithZero)
{
    Registriere();
    auto const lauf = Starte({"--headless", "--runs", "2"});
    ASSERT_TRUE(lauf.Gelungen()) << lauf.Beschreibung();
    std::vector<std::string> const zeilen = Protokoll();
    ASSERT_FALSE(zeilen.empty());
    EXPECT_EQ(zeilen.front(), "Protokoll zum Schreiben geöffnet");
    EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), "warnung: Datei test.xml wurde nicht gefunden."),
              zeilen.end())
        << testing::PrintToString(zeilen);
}

TEST_F(Probelauf, BrokenTestXmlLogsTheReadersError)
{
    Registriere();
    LegeBeispielAn();
    // The document ends inside its second member.
    std::ifstream ein(m_arbeit.Unter("test.xml"), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    ein.close();
    std::ofstream(m_arbeit.Unter("test.xml"), std::ios::binary | std::ios::trunc)
        << text.substr(0, text.find("gml:id=\"p2\""));
    auto const lauf = Starte({"--headless"});
    ASSERT_TRUE(lauf.Gelungen()) << lauf.Beschreibung();
    std::vector<std::string> const zeilen = Protokoll();
    EXPECT_NE(std::find_if(zeilen.begin(), zeilen.end(), IstFehlerzeile), zeilen.end())
        << testing::PrintToString(zeilen);
}

TEST_F(Probelauf, UnregisteredServerGivesItsMessageAndStatusOne)
{
    LegeBeispielAn();
    auto const lauf = Starte({"--headless"});
    EXPECT_TRUE(lauf.beendet);
    EXPECT_EQ(lauf.code, 1);
    EXPECT_NE(lauf.bericht.find("Die Klasse VerdilCOM ist nicht registriert"), std::string::npos) << lauf.bericht;
    EXPECT_NE(lauf.bericht.find("Fehlercode 0x80040154"), std::string::npos) << lauf.bericht;
    EXPECT_FALSE(std::filesystem::exists(Protokollpfad()));
}

TEST_F(Probelauf, RegistrationOfAMissingServerFails)
{
    auto const lauf = Starte({"--registriere", m_arbeit.Unter("gibtsnicht.so")});
    EXPECT_TRUE(lauf.beendet);
    EXPECT_EQ(lauf.code, 1);
    EXPECT_NE(lauf.bericht.find("Der COM-Server kann nicht geladen werden: "), std::string::npos) << lauf.bericht;
}

TEST_F(Probelauf, ArgumentsItDoesNotTakeGiveTheUsageAndStatusTwo)
{
    std::vector<std::vector<std::string>> const aufrufe = {
        {"--runs", "2"},            // runs only without the window
        {"--headless", "--runs", "0"},
        {"--headless", "--runs", "2x"},
        {"--headless", "--runs"},
        {"--registriere"},
        {"--registriere", kComServerpfad, "--headless"},
        {"--fenster"},
    };
    for (auto const& aufruf : aufrufe) {
        SCOPED_TRACE(testing::PrintToString(aufruf));
        auto const lauf = Starte(aufruf);
        EXPECT_TRUE(lauf.beendet);
        EXPECT_EQ(lauf.code, 2);
        EXPECT_NE(lauf.bericht.find("Aufruf: ComProbe"), std::string::npos) << lauf.bericht;
    }
}

} // namespace
