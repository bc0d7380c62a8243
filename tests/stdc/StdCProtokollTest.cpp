// Loggers, progress watchers and cancel signals through the C functions: the
// lines a file logger writes, its registration and replacement, messages of
// several threads, and a host's watcher and signal (C++ classes, which is how a
// host makes them) during a load started through C.

#include "Abbruchsignal.h"
#include "Fortschrittswaechter.h"
#include "StdCHauptwegProbe.h"
#include "Umgebung.h"
#include "support/Ordner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

using namespace Verdil;
using namespace Verdil::Testhilfe;

namespace {

// Opens the file anew on each call, so a test sees what has been written up to that moment.
// std::getline drops the line break, and a file that is missing or cannot be opened gives an empty
// vector instead of a failure.
std::vector<std::string> Zeilen(std::string const& pfad)
{
    std::vector<std::string> zeilen;
    std::ifstream ein(pfad);
    for (std::string z; std::getline(ein, z);)
        zeilen.push_back(z);
    return zeilen;
}

class StdCProtokoll : public StdCHauptwegProbe::OhneValidierung {
protected:
    // A file output and a file logger over it, both kept (the logger first).
    void* Protokollant(std::string const& pfad, void** ausgabe = nullptr)
    {
        // Both handles start as null, so a creation that fails does not leave a random address
        // behind.
        void* a = nullptr;
        void* p = nullptr;
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and so do not
        // compile in a method that returns void*.
        EXPECT_EQ(C(DateiAusgabe_Erzeuge(&a, &m_pExc, T(pfad))), 0u);
        Behalte(a);
        EXPECT_EQ(C(DateiProtokollant_Erzeuge(&p, &m_pExc, a)), 0u);
        // Handed out for the tests that change or destroy the output behind the logger's back.
        if (ausgabe != nullptr)
            *ausgabe = a;
        return Behalte(p);
    }

    Ordner m_Ordner;
};

TEST_F(StdCProtokoll, AFileLoggerWritesOneLinePerMessage)
{
    std::string const pfad = m_Ordner.Unter("protokoll.txt");
    void* ausgabe = nullptr;
    void* p = Protokollant(pfad, &ausgabe);
    // The literal is split after \xF6 because a hex escape takes in every hex digit that follows,
    // and the two letters f would be read as part of it.
    ASSERT_EQ(C(DateiProtokollant_Melde(p, &m_pExc, -1, T("Protokoll zum Schreiben ge\xF6" "ffnet"), 4)), 0u);
    // Severity 2 puts "warnung: " before the text, 0 puts "fehler: ", 4 puts nothing and 3 gives
    // "<unbekannt>: ". The number 17 is absent from this line because message numbers are not
    // switched on yet.
    ASSERT_EQ(C(Protokollant_Melde(p, &m_pExc, 17, T("Text"), 2)), 0u);
    {
        // The switch is a static member that other code sees too, so the braces confine the change
        // to two messages. With it on, 17 appears as "(17) " after the severity, while -1 still
        // shows no number.
        Belegung<bool> nummern(Umgebung::m_bWriteMessageNumbers, true);
        ASSERT_EQ(C(Protokollant_Melde(p, &m_pExc, 17, T("Text"), 2)), 0u);
        ASSERT_EQ(C(Protokollant_Melde(p, &m_pExc, -1, T("ohne"), 0)), 0u);
    }
    ASSERT_EQ(C(DateiProtokollant_Melde(p, &m_pExc, -1, T("drei"), 3)), 0u);
    // Compares the whole file while the logger still exists, so each line must have reached the
    // file by the time its call returned, in the order of the calls and with nothing added before
    // or between.
    EXPECT_EQ(Zeilen(pfad), (std::vector<std::string>{"Protokoll zum Schreiben ge\xF6" "ffnet", "warnung: Text",
                                                      "warnung: (17) Text", "fehler: ohne", "<unbekannt>: drei"}));

    // The encoding is the output's when the logger was made.
    ASSERT_EQ(C(DateiAusgabe_SetzeKodierung(ausgabe, &m_pExc, 1)), 0u);
    // Starts at a value that is not expected, so a call that returned 0 without writing its result
    // would be noticed.
    int32_t kodierung = -1;
    ASSERT_EQ(C(DateiProtokollant_GibKodierung(p, &kodierung, &m_pExc)), 0u);
    // The output was just set to 1, yet the logger still answers 2, the value it took over when it
    // was made.
    EXPECT_EQ(kodierung, 2);
    int32_t kanal = -1;
    ASSERT_EQ(C(Protokollant_GibKanalnummer(p, &kanal, &m_pExc)), 0u);
    EXPECT_EQ(kanal, 0);
    // The channel number can be set on a logger that this test never registers.
    ASSERT_EQ(C(Protokollant_SetzeKanalnummer(p, &m_pExc, 5)), 0u);
    ASSERT_EQ(C(Protokollant_GibKanalnummer(p, &kanal, &m_pExc)), 0u);
    EXPECT_EQ(kanal, 5);
    // Still the five lines from above: reading and setting the properties writes nothing to the
    // file.
    EXPECT_EQ(Zeilen(pfad).size(), 5u);
}

TEST_F(StdCProtokoll, ALoggerWithoutItsOutputWritesNothingAndOneThatCannotOpenItTriesAgain)
{
    std::string const pfad = m_Ordner.Unter("weg.txt");
    void* ausgabe = nullptr;
    void* p = Protokollant(pfad, &ausgabe);
    ASSERT_EQ(C(VerdilObjekt_Vernichte(ausgabe, &m_pExc)), 0u);
    // The logger outlives its output here. The message is dropped and the call still reports
    // success, so a host gets no sign of the loss.
    EXPECT_EQ(C(DateiProtokollant_Melde(p, &m_pExc, -1, T("nirgends"), 4)), 0u);
    void* ohne = nullptr;
    // A null output is accepted when the logger is made and gives a usable handle whose messages
    // go nowhere.
    ASSERT_EQ(C(DateiProtokollant_Erzeuge(&ohne, &m_pExc, nullptr)), 0u);
    Behalte(ohne);
    EXPECT_EQ(C(DateiProtokollant_Melde(ohne, &m_pExc, -1, T("nirgends"), 4)), 0u);

    // A logger of the messages channel whose file cannot be opened: the output's
    // warning reaches the same logger while it writes and is dropped there; the
    // failure comes back, and the next message tries again.
    void* gesperrt = Protokollant(m_Ordner.Unter("kein/ordner/log.txt"));
    // Making the output and the logger succeeded although the path cannot be opened; the failure
    // shows only once a message is to be written.
    void* vorher = nullptr;
    ASSERT_EQ(C(Umgebung_Registriere_0(&vorher, &m_pExc, gesperrt)), 0u);
    EXPECT_EQ(C(DateiProtokollant_Melde(gesperrt, &m_pExc, -1, T("eins"), 4)), 0xA0492007u);
    EXPECT_EQ(C(DateiProtokollant_Melde(gesperrt, &m_pExc, -1, T("zwei"), 4)), 0xA0492007u);
    void* zurueck = nullptr;
    // Puts back what the channel held before the test. Getting gesperrt in return also shows that
    // the two failed messages did not remove it from the channel.
    ASSERT_EQ(C(Umgebung_Registriere_0(&zurueck, &m_pExc, vorher)), 0u);
    EXPECT_EQ(zurueck, gesperrt);
}

// Several threads write into one logger at the same time: every message is a
// whole line of its own, none is dropped.
TEST_F(StdCProtokoll, MessagesOfSeveralThreadsAreAllWritten)
{
    std::string const pfad = m_Ordner.Unter("faeden.txt");
    void* p = Protokollant(pfad);
    constexpr int kFaeden = 4;
    constexpr int kZeilen = 300;
    // The texts are made before the threads start, so the threads share finished pointers and none
    // of them calls the fixture's T.
    std::vector<CText*> texte;
    for (int f = 0; f < kFaeden; ++f)
        texte.push_back(T("Faden " + std::to_string(f) + " meldet eine Zeile"));
    std::atomic<int> fehler{0};
    std::vector<std::thread> faeden;
    for (int f = 0; f < kFaeden; ++f)
        faeden.emplace_back([&, f] {
            // The thread's number f is captured by value, since the loop variable changes while
            // the thread runs; everything else is shared by reference and lives until after the
            // join.
            for (int i = 0; i < kZeilen; ++i) {
                // Each call gets its own exception pointer. The fixture's m_pExc is a single
                // member, and several threads writing to it would be a data race.
                void* exc = nullptr;
                if (DateiProtokollant_Melde(p, &exc, -1, texte[f], 4) != 0) {
                    ++fehler;
                    VerdilObjekt_Vernichte(exc, nullptr);
                }
            }
        });
    // The file and the counters are read only after every thread has ended.
    for (std::thread& t : faeden)
        t.join();
    EXPECT_EQ(fehler.load(), 0);
    auto const zeilen = Zeilen(pfad);
    // 4 threads with 300 messages each must give 1200 lines.
    ASSERT_EQ(zeilen.size(), static_cast<std::size_t>(kFaeden * kZeilen));
    std::vector<int> proFaden(kFaeden, 0);
    for (std::string const& z : zeilen) {
        // The texts differ only in one digit and so have equal length; a torn or merged line would
        // show by its size. This holds for at most ten threads, and the check also keeps the index
        // below within the line.
        ASSERT_EQ(z.size(), std::string("Faden 0 meldet eine Zeile").size()) << z;
        // "Faden " takes the places 0 to 5, so place 6 holds the digit of the thread: '2' counts
        // for index 2.
        ++proFaden[z[6] - '0'];
    }
    EXPECT_EQ(proFaden, std::vector<int>(kFaeden, kZeilen));
}

TEST_F(StdCProtokoll, ARegistrationReturnsWhatItReplacesAndADestroyedLoggerLeavesIt)
{
    std::string const pfad1 = m_Ordner.Unter("eins.txt");
    std::string const pfad2 = m_Ordner.Unter("zwei.txt");
    void* erster = Protokollant(pfad1);
    void* zweiter = Protokollant(pfad2);
    // Keeps whatever the channel held before, to be put back further down so that later tests find
    // it unchanged.
    void* vorher = nullptr;
    ASSERT_EQ(C(Umgebung_Registriere_0(&vorher, &m_pExc, erster)), 0u);
    void* alt = nullptr;
    ASSERT_EQ(C(Umgebung_Registriere_0(&alt, &m_pExc, zweiter)), 0u);
    EXPECT_EQ(alt, erster);
    ASSERT_EQ(C(Umgebung_Melde(&m_pExc, -1, T("an den zweiten"), 4, 0)), 0u);
    EXPECT_EQ(Zeilen(pfad2), std::vector<std::string>{"an den zweiten"});
    // The first logger has been replaced before any message came, so its file has no lines or does
    // not exist; Zeilen gives the same answer for both.
    EXPECT_TRUE(Zeilen(pfad1).empty());
    ASSERT_EQ(C(Umgebung_Registriere_0(&alt, &m_pExc, vorher)), 0u);
    EXPECT_EQ(alt, zweiter);

    // Channel 2 takes no logger.
    ASSERT_EQ(C(Umgebung_Registriere_1(&alt, &m_pExc, erster, 2)), 0u);
    // alt still held zweiter from the call above, so null shows that the result was written
    // although the channel refuses the logger and reports success.
    EXPECT_EQ(alt, nullptr);
    ASSERT_EQ(C(Umgebung_Melde(&m_pExc, -1, T("statistik"), 7, 2)), 0u);
    EXPECT_TRUE(Zeilen(pfad1).empty());

    // A logger destroyed while registered leaves its channel, on 0, 1 and 3.
    for (int32_t kanal : {0, 1, 3}) {
        SCOPED_TRACE(kanal);
        std::string const pfad = m_Ordner.Unter("kanal" + std::to_string(kanal) + ".txt");
        void* ausgabe = nullptr;
        void* p = nullptr;
        ASSERT_EQ(C(DateiAusgabe_Erzeuge(&ausgabe, &m_pExc, T(pfad))), 0u);
        Behalte(ausgabe);
        // Only the output is kept; the logger is not, because the loop destroys it by hand while
        // it is registered.
        ASSERT_EQ(C(DateiProtokollant_Erzeuge(&p, &m_pExc, ausgabe)), 0u);
        void* vorgaenger = nullptr;
        ASSERT_EQ(C(Umgebung_Registriere_1(&vorgaenger, &m_pExc, p, kanal)), 0u);
        ASSERT_EQ(C(Umgebung_Melde(&m_pExc, -1, T("da"), 4, kanal)), 0u);
        ASSERT_EQ(C(VerdilObjekt_Vernichte(p, &m_pExc)), 0u);
        // With the logger gone the message finds no taker, and that counts as success.
        EXPECT_EQ(C(Umgebung_Melde(&m_pExc, -1, T("weg"), 4, kanal)), 0u);
        EXPECT_EQ(Zeilen(pfad), std::vector<std::string>{"da"});
        ASSERT_EQ(C(Umgebung_Registriere_1(&alt, &m_pExc, vorgaenger, kanal)), 0u);
        // Destroying the logger left the channel empty. The predecessor does not come back by
        // itself, so the call above has to register it again.
        EXPECT_EQ(alt, nullptr);
    }
}

// One thread registers and replaces loggers while others report: each message
// reaches a registered logger whole or no logger.
TEST_F(StdCProtokoll, RegistrationsMayChangeWhileOtherThreadsReport)
{
    void* erster = Protokollant(m_Ordner.Unter("a.txt"));
    void* zweiter = Protokollant(m_Ordner.Unter("b.txt"));
    void* vorher = nullptr;
    ASSERT_EQ(C(Umgebung_Registriere_0(&vorher, &m_pExc, erster)), 0u);
    std::atomic<bool> fertig{false};
    std::atomic<int> fehler{0};
    CText* text = T("laufend");
    std::vector<std::thread> melder;
    for (int f = 0; f < 3; ++f)
        melder.emplace_back([&] {
            // The reporters run until the flag is set, so messages are under way during all the
            // replacements.
            while (!fertig.load()) {
                void* exc = nullptr;
                if (Umgebung_Melde(&exc, -1, text, 4, 0) != 0) {
                    ++fehler;
                    VerdilObjekt_Vernichte(exc, nullptr);
                }
            }
        });
    // Even values of i register zweiter and odd ones erster, starting from erster, so each round
    // really changes the logger. Failures are only counted: an ASSERT would leave the function
    // with threads not yet joined, and destroying such a std::thread ends the program.
    for (int i = 0; i < 2000; ++i) {
        void* alt = nullptr;
        void* exc = nullptr;
        if (Umgebung_Registriere_0(&alt, &exc, i % 2 ? erster : zweiter) != 0)
            ++fehler;
    }
    // Must come before the joins, otherwise the reporters would never leave their loops.
    fertig = true;
    for (std::thread& t : melder)
        t.join();
    void* alt = nullptr;
    ASSERT_EQ(C(Umgebung_Registriere_0(&alt, &m_pExc, vorher)), 0u);
    EXPECT_EQ(fehler.load(), 0);
}

// ------------------------------------------------------ watcher and signal

class Waechter : public Fortschrittswaechter {
public:
    // Stored with the type first, the reverse of the parameter order; the expected pairs in the
    // test are written the same way.
    void Melde(int wert, eFortTyp typ) override { m_vMeldungen.push_back({typ, wert}); }
    std::vector<std::pair<eFortTyp, int>> m_vMeldungen;
};

// Its answer is fixed by the test through m_bAbbrechen, and each question is counted.
class Signal : public Abbruchsignal {
public:
    bool Empfange() override
    {
        ++m_nGefragt;
        return m_bAbbrechen;
    }
    bool m_bAbbrechen = false;
    int m_nGefragt = 0;
};

TEST_F(StdCProtokoll, AWatcherSeesStartStepsAndEndOfALoad)
{
    Waechter* waechter = new Waechter;
    // A handle is a void* that stands for a VerdilObjekt*. The cast comes first because the
    // address of the base part may differ from that of the whole object.
    Behalte(static_cast<VerdilObjekt*>(waechter));
    void* vorher = nullptr;
    ASSERT_EQ(C(Umgebung_Registriere_2(&vorher, &m_pExc, static_cast<VerdilObjekt*>(waechter))), 0u);
    EXPECT_TRUE(waechter->IstRegistriert());
    void* bestand = Lade(XmlLeser(StdCHauptwegProbe::kXmlDokument));
    void* alt = nullptr;
    ASSERT_EQ(C(Umgebung_Registriere_2(&alt, &m_pExc, vorher)), 0u);
    EXPECT_EQ(alt, static_cast<VerdilObjekt*>(waechter));
    // Checked only after the old watcher is back, so a failed load does not leave this one
    // registered.
    ASSERT_NE(bestand, nullptr);

    // A reference and not a copy, so the report handed over at the end of the test appears in it
    // too.
    auto const& m = waechter->m_vMeldungen;
    // The least a load may report is a start, one step and an end.
    ASSERT_GE(m.size(), 3u);
    EXPECT_EQ(m.front(), std::make_pair(ft_start, 0));
    EXPECT_EQ(m.back(), std::make_pair(ft_ende, 0));
    int schritte = 0;
    for (auto const& [typ, wert] : m)
        if (typ == ft_schritt) {
            ++schritte;
            EXPECT_GE(wert, 1);
            EXPECT_LE(wert, 100);
        }
    EXPECT_GT(schritte, 0);
    // A host hands a report to the watcher itself.
    std::size_t const bisher = m.size();
    // The value comes before the type here: 42 and 1 arrive as the pair of ft_schritt and 42.
    ASSERT_EQ(C(Fortschrittswaechter_Melde(static_cast<VerdilObjekt*>(waechter), &m_pExc, 42, 1)), 0u);
    ASSERT_EQ(m.size(), bisher + 1);
    EXPECT_EQ(m.back(), std::make_pair(ft_schritt, 42));
}

TEST_F(StdCProtokoll, ACancelStopsALoadAndFreesItsObjects)
{
    Signal* signal = new Signal;
    Behalte(static_cast<VerdilObjekt*>(signal));
    // Starts at 1, so the expected 0 proves that the answer was written.
    uint8_t empfangen = 1;
    ASSERT_EQ(C(Abbruchsignal_Empfange(static_cast<VerdilObjekt*>(signal), &empfangen, &m_pExc)), 0u);
    EXPECT_EQ(empfangen, 0);
    signal->m_bAbbrechen = true;
    void* vorher = nullptr;
    ASSERT_EQ(C(Umgebung_Registriere_3(&vorher, &m_pExc, static_cast<VerdilObjekt*>(signal))), 0u);
    void* bestand = nullptr;
    // The code is kept and not asserted, because both outcomes are allowed and the signal must
    // leave its channel before anything can end the test.
    uint32_t const code = C(EingabeKonverter_Lade_0(XmlLeser(StdCHauptwegProbe::kXmlDokument), &bestand, &m_pExc));
    void* alt = nullptr;
    ASSERT_EQ(C(Umgebung_Registriere_3(&alt, &m_pExc, vorher)), 0u);
    EXPECT_EQ(alt, static_cast<VerdilObjekt*>(signal));
    EXPECT_GT(signal->m_nGefragt, 0);
    // Either no dataset or an empty one: nothing that was read is kept.
    if (code == 0 && bestand != nullptr) {
        Behalte(bestand);
        EXPECT_EQ(Anzahl(bestand), 0u);
    }
    // Without the signal the same load gives every object.
    void* voll = Lade(XmlLeser(StdCHauptwegProbe::kXmlDokument));
    // Shows that the document does hold objects, so an empty dataset above is the work of the
    // signal and not of the input.
    EXPECT_GT(Anzahl(voll), 0u);
}

} // namespace
