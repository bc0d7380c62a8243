// The test client as a user runs it: registration, the headless run on the 1.008
// sample compared with the log it must write (its opening line, the version and
// the reader's messages, nothing per object), repeated runs, a missing, a
// broken, an empty test.xml and one of an unknown version (each a failed run),
// an unregistered server, a registry file that is no regular file and
// arguments it does not take.

#include "Probelauf.h"

#include <algorithm>
#include <fstream>
#include <string_view>

#include <sys/stat.h>

namespace {

using ComProbeTest::Probelauf;

// The log of one run on the sample: the logger's opening line, the version and
// the reader's messages in this order. In an expected line
// "<Zeit>" stands for a time stamp of the reader, "<Zahl>" for a number of this
// machine.
std::vector<std::string> const kSampleMeldungen = {
    "Protokoll zum Schreiben geöffnet",
    "Die Version ist 1.008",
    "Beginn des Logs fuer Import aus XML-Datei test.xml",
    "Konverter Version 2.0 (1:CountOnly,2:SinglePass,3:MultiPass)",
    "<Zeit> Validierung, externe SchemaLocation: "
    "http://schema.example.org/1008/viakat%20./schema/10081/viakat.xsd",
    "<Zeit> Validierung beendet.",
    "XML-Datei ist geprüft, Laden der Objekte beginnt: <Zeit>",
    "<Zeit> Starte Erzeugung der Fachobjekte",
    "<Zeit> Starte Befüllung der Fachobjekte, benutze <Zahl> Threads aus Pool... (<Zahl> Kerne im System)",
    "<Zeit> Starte Nachbearbeitung...",
    "",
    "------------------------------------------------------------------------------------------",
    "Es gab insgesamt 6 verschiedene Objektarten in der Importdatei.",
    "Objektart                                         Diagnose         Häufigkeit",
    "Linie                                             erzeugt                   1",
    "Punkt                                             erzeugt                   5",
    "allgemeines_Linienobjekt                          erzeugt                   1",
    "allgemeines_Punktobjekt                           erzeugt                   2",
    "direct_position                                   erzeugt                   5",
    "gerades_Linienelement                             erzeugt                   2",
    "Datenmodellversion:           VIAKAT-1.008",
    "Erzeugte Objekte:             16",
    "Bekannte Objektarten:         6",
    "Unbekannte Objektarten:       0",
    "Ignorierte Objektarten:       0",
    "Nicht definierte Objektarten: 0",
    "Zu jeder nicht erzeugten Objektart gibt es nur eine einmalige Meldung während des Imports.",
    "------------------------------------------------------------------------------------------",
    "",
    "Ende des Logs fuer Import von XML test.xml",
    "<Zeit>",
    "<Zeit> Bereinige Geometrie...",
    "Fertig. <Zeit> Datenbestand mit 16 Fachobjekten.",
};
// Whether the line is the expected one, its placeholders standing for what they
// stand for.
bool Passt(std::string_view zeile, std::string_view erwartet)
{
    constexpr std::string_view kZeit = "<Zeit>";
    constexpr std::string_view kZahl = "<Zahl>";
    auto const ziffer = [](char c) { return c >= '0' && c <= '9'; };
    while (!erwartet.empty()) {
        if (erwartet.substr(0, kZeit.size()) == kZeit) {
            // 2026-12-28T07:17:18
            constexpr std::string_view kMuster = "0000-00-00T00:00:00";
            if (zeile.size() < kMuster.size())
                return false;
            for (std::size_t i = 0; i < kMuster.size(); ++i)
                if (kMuster[i] == '0' ? !ziffer(zeile[i]) : zeile[i] != kMuster[i])
                    return false;
            zeile.remove_prefix(kMuster.size());
            erwartet.remove_prefix(kZeit.size());
        } else if (erwartet.substr(0, kZahl.size()) == kZahl) {
            std::size_t n = 0;
            while (n < zeile.size() && ziffer(zeile[n]))
                ++n;
            if (n == 0)
                return false;
            zeile.remove_prefix(n);
            erwartet.remove_prefix(kZahl.size());
        } else {
            if (zeile.empty() || zeile.front() != erwartet.front())
                return false;
            zeile.remove_prefix(1);
            erwartet.remove_prefix(1);
        }
    }
    return zeile.empty();
}

// Compares the log line by line with the sample's messages: nothing of the
// objects the run reads is written, so no line follows them.
void PruefeSampleProtokoll(std::vector<std::string> const& zeilen)
{
    for (std::size_t i = 0; i < std::max(zeilen.size(), kSampleMeldungen.size()); ++i) {
        std::string const ist = i < zeilen.size() ? zeilen[i] : "<keine Zeile>";
        std::string const soll = i < kSampleMeldungen.size() ? kSampleMeldungen[i] : "<keine Zeile>";
        EXPECT_TRUE(Passt(ist, soll)) << "line " << i + 1 << ": \"" << ist << "\", expected \"" << soll << "\"";
    }
}

// The reader's error about the document.
bool IstLesefehler(std::string const& zeile)
{
    return zeile.rfind("fehler: ", 0) == 0 && zeile.find("test.xml") != std::string::npos;
}

TEST_F(Probelauf, SampleLogsTheOpeningLineTheVersionAndTheReadersMessagesOnly)
{
    Registriere();
    LegeBeispielAn();
    auto const lauf = Starte({"--headless"});
    ASSERT_TRUE(lauf.Gelungen()) << lauf.Beschreibung();
    PruefeSampleProtokoll(Protokoll());
}

TEST_F(Probelauf, SecondRunFindsEveryTypeAgain)
{
    Registriere();
    LegeBeispielAn();
    auto const lauf = Starte({"--headless", "--runs", "3"});
    ASSERT_TRUE(lauf.Gelungen()) << lauf.Beschreibung();
    // Each run writes the log anew: this is the third's.
    PruefeSampleProtokoll(Protokoll());
}

TEST_F(Probelauf, MissingTestXmlLogsTheWarningAndEndsWithOne)
{
    Registriere();
    auto const lauf = Starte({"--headless", "--runs", "2"});
    EXPECT_TRUE(lauf.beendet) << lauf.Beschreibung();
    EXPECT_EQ(lauf.code, 1) << lauf.Beschreibung();
    EXPECT_NE(lauf.bericht.find("test.xml wurde nicht geladen: Datei test.xml wurde nicht gefunden."),
              std::string::npos)
        << lauf.bericht;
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
    EXPECT_EQ(lauf.code, 1) << lauf.Beschreibung();
    std::vector<std::string> const zeilen = Protokoll();
    EXPECT_NE(std::find_if(zeilen.begin(), zeilen.end(), IstLesefehler), zeilen.end())
        << testing::PrintToString(zeilen);
}

// A run that does not load test.xml ends with 1 and says why on standard
// error, whether the reader returned what it read (a cut document) or failed
// (an empty file, a version the catalogue lacks); a good run after them ends
// with 0 again.
TEST_F(Probelauf, ARunThatDoesNotLoadTestXmlEndsWithOneAndSaysWhy)
{
    Registriere();
    LegeBeispielAn();
    std::ifstream ein(m_arbeit.Unter("test.xml"), std::ios::binary);
    std::string const ganz((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    ein.close();
    std::string unbekannt = ganz;
    std::string const kennung = "VIAKAT 1.008";
    ASSERT_NE(unbekannt.find(kennung), std::string::npos);
    unbekannt.replace(unbekannt.find(kennung), kennung.size(), "VIAKAT 9.999");
    std::string const ns = "/1008/";
    ASSERT_NE(unbekannt.find(ns), std::string::npos);
    for (std::string::size_type i = unbekannt.find(ns); i != std::string::npos; i = unbekannt.find(ns, i))
        unbekannt.replace(i, ns.size(), "/9999/");
    struct Fall {
        char const* name;
        std::string inhalt;
        char const* grund;
    } const faelle[] = {
        {"cut off", ganz.substr(0, ganz.find("gml:id=\"p2\"")), "Fehler bei der Analyse der XML-Datei"},
        {"empty", "", "Fehler bei der Analyse der XML-Datei"},
        {"an unknown version", unbekannt, "Ung\xC3\xBCltige Version: VIAKAT 9.999"},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        std::ofstream(m_arbeit.Unter("test.xml"), std::ios::binary | std::ios::trunc) << f.inhalt;
        auto const lauf = Starte({"--headless"});
        EXPECT_TRUE(lauf.beendet) << lauf.Beschreibung();
        EXPECT_EQ(lauf.code, 1) << lauf.Beschreibung();
        EXPECT_NE(lauf.bericht.find(std::string("test.xml wurde nicht geladen: ")), std::string::npos)
            << lauf.bericht;
        EXPECT_NE(lauf.bericht.find(f.grund), std::string::npos) << lauf.bericht;
    }
    LegeBeispielAn();
    auto const gut = Starte({"--headless"});
    EXPECT_TRUE(gut.Gelungen()) << gut.Beschreibung();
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

// A registry file that is a named pipe no one writes, or a link to a device, is
// refused at once, by the run and by the registration, with its reason.
TEST_F(Probelauf, ARegistryFileThatIsNoRegularFileIsRefusedWithItsReason)
{
    LegeBeispielAn();
    std::filesystem::path const datei = std::filesystem::path(m_konfiguration.Pfad()) / "Tevo/Verdil/registry";
    std::filesystem::create_directories(datei.parent_path());
    ASSERT_EQ(::mkfifo(datei.c_str(), 0600), 0);
    std::string const grund = "Die Registrierungsdatei " + datei.string() + " ist keine regulaere Datei.";
    for (std::vector<std::string> const& aufruf :
         {std::vector<std::string>{"--headless"}, std::vector<std::string>{"--registriere", kComServerpfad}}) {
        SCOPED_TRACE(aufruf.front());
        auto const lauf = Starte(aufruf);
        EXPECT_TRUE(lauf.beendet) << lauf.Beschreibung();
        EXPECT_EQ(lauf.code, 1);
        EXPECT_NE(lauf.bericht.find(grund), std::string::npos) << lauf.bericht;
        EXPECT_NE(lauf.bericht.find("0x80040150"), std::string::npos) << lauf.bericht;
    }
    std::filesystem::remove(datei);
    std::filesystem::create_symlink("/dev/zero", datei);
    auto const lauf = Starte({"--headless"});
    EXPECT_EQ(lauf.code, 1) << lauf.Beschreibung();
    EXPECT_NE(lauf.bericht.find(grund), std::string::npos) << lauf.bericht;
    EXPECT_TRUE(std::filesystem::is_symlink(datei));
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
