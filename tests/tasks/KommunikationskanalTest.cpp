// The communication channel: its request text, addresses and ids, the stream
// reader of the wire format, and frontend and backend in this one process over
// loopback on a port the system chooses.

#include "AnyType.h"
#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "DateiEingabe.h"
#include "Eingabe.h"
#include "Kommunikationskanal.h"
#include "Liste.h"
#include "Protokollant.h"
#include "Textpuffer.h"
#include "Umgebung.h"
#include "Verarbeiter.h"
#include "support/Dateigroessengrenze.h"
#include "support/Echoverarbeiter.h"
#include "support/Kindprozess.h"
#include "support/Ordner.h"
#include "tasks/KanalIntern.h"
#include "tasks/KanalLeser.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace Verdil;

namespace {

constexpr char kMarke[] = "$<R<e<q<u<e<s<t<I<d<=";
constexpr char kEnde[] = "$>V>E>R>D>I>L>D>E>L>I>M>$";

// ---------------------------------------------------------------- helpers

// Keeps the messages of every thread.
class Sammler : public Protokollant {
public:
    void Melde(int, Text const& text, eMeldTyp) override
    {
        std::lock_guard<std::mutex> sperre(m_Sperre);
        m_Texte.push_back(text.AlsString());
    }
    Text GibKlassenname() const override { return Text("Sammler"); }
    std::string Alle()
    {
        std::lock_guard<std::mutex> sperre(m_Sperre);
        std::string alle;
        for (auto const& t : m_Texte)
            alle += t + "\n";
        return alle;
    }
    bool Enthaelt(std::string const& teil)
    {
        std::lock_guard<std::mutex> sperre(m_Sperre);
        for (auto const& t : m_Texte)
            if (t.find(teil) != std::string::npos)
                return true;
        return false;
    }

private:
    std::mutex m_Sperre;
    std::vector<std::string> m_Texte;
};

int ZaehleEintraege(char const* ordner, char const* praefix)
{
    int n = 0;
    if (DIR* d = ::opendir(ordner)) {
        while (dirent* e = ::readdir(d))
            if (praefix == nullptr ? e->d_name[0] != '.' : std::string(e->d_name).rfind(praefix, 0) == 0)
                ++n;
        ::closedir(d);
    }
    return n;
}

int OffeneDeskriptoren()
{
    return ZaehleEintraege("/proc/self/fd", nullptr);
}

int Fadenzahl()
{
    return ZaehleEintraege("/proc/self/task", nullptr);
}

// The spool counts compare the temporary directory before and after: a
// directory of the program's own keeps other processes' spool files out.
std::string const& Tempordner()
{
    static std::string const ordner = [] {
        char const* t = std::getenv("TMPDIR");
        std::string muster = std::string(t != nullptr && *t != '\0' ? t : "/tmp") + "/kanaltestXXXXXX";
        if (mkdtemp(muster.data()) == nullptr)
            return std::string(t != nullptr && *t != '\0' ? t : "/tmp");
        setenv("TMPDIR", muster.c_str(), 1);
        return muster;
    }();
    return ordner;
}

struct EigenerTempordner : ::testing::Environment {
    void SetUp() override { Tempordner(); }
    void TearDown() override { rmdir(Tempordner().c_str()); }
};
::testing::Environment* const kEigenerTempordner = ::testing::AddGlobalTestEnvironment(new EigenerTempordner);

int Spooldateien()
{
    return ZaehleEintraege(Tempordner().c_str(), "VikKomm");
}

template <class Bedingung>
bool WarteBis(Bedingung bedingung, int millisekunden = 10000)
{
    auto const ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(millisekunden);
    while (!bedingung()) {
        if (std::chrono::steady_clock::now() > ende)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Everything an input delivers, the input released.
std::string LiesAlles(Eingabe* eingabe)
{
    Textpuffer* puffer = Textpuffer::Erzeuge(eingabe);
    std::string text = puffer->GibPuffer().AlsString();
    puffer->Vernichte();
    eingabe->Vernichte();
    return text;
}

using Echo = Testhilfe::Echoverarbeiter;

// A listening socket of the test's own on loopback, for backends that misbehave.
class Fremdserver {
public:
    Fremdserver()
    {
        m_nFd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_nFd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(m_nFd, 8);
        socklen_t l = sizeof a;
        ::getsockname(m_nFd, reinterpret_cast<sockaddr*>(&a), &l);
        m_nPort = ntohs(a.sin_port);
    }
    ~Fremdserver()
    {
        if (m_Faden.joinable())
            m_Faden.join();
        ::close(m_nFd);
    }
    int GibPort() const { return m_nPort; }
    // Serves one connection on a thread: reads the request to its end, then
    // answers with the text (or closes at once for an empty one).
    void Antworte(std::string antwort)
    {
        m_Faden = std::thread([this, antwort] {
            int const c = ::accept(m_nFd, nullptr, nullptr);
            if (c < 0)
                return;
            char puffer[4096];
            while (::read(c, puffer, sizeof puffer) > 0) {
            }
            if (!antwort.empty())
                (void)::write(c, antwort.data(), antwort.size());
            ::close(c);
        });
    }

    // Serves one connection on a thread: reads the request, begins the answer
    // to its id, then sends pieces of stueck bytes with a pause of so many
    // milliseconds between them, up to hoechstens bytes, for sekunden at most,
    // until the peer closes. Beendet tells that it has stopped.
    void Flute(std::size_t stueck, int pause, std::size_t hoechstens, int sekunden)
    {
        m_Faden = std::thread([=, this] {
            int const c = ::accept(m_nFd, nullptr, nullptr);
            if (c >= 0) {
                char puffer[4096];
                std::string anfrage;
                ssize_t n;
                while ((n = ::read(c, puffer, sizeof puffer)) > 0)
                    anfrage.append(puffer, static_cast<std::size_t>(n));
                std::size_t const anfang = anfrage.find(kMarke) + sizeof kMarke - 1;
                std::string const kopf =
                    std::string(kMarke) + anfrage.substr(anfang, anfrage.find('&', anfang) - anfang) + "&";
                std::string const teil(stueck, 'x');
                auto const ende = std::chrono::steady_clock::now() + std::chrono::seconds(sekunden);
                bool offen = ::send(c, kopf.data(), kopf.size(), MSG_NOSIGNAL) >= 0;
                for (std::size_t gesendet = 0;
                     offen && gesendet < hoechstens && std::chrono::steady_clock::now() < ende;
                     gesendet += stueck) {
                    offen = ::send(c, teil.data(), teil.size(), MSG_NOSIGNAL) >= 0;
                    if (pause > 0)
                        std::this_thread::sleep_for(std::chrono::milliseconds(pause));
                }
                ::close(c);
            }
            m_bBeendet = true;
        });
    }
    bool Beendet() const { return m_bBeendet; }

private:
    int m_nFd;
    int m_nPort;
    std::thread m_Faden;
    std::atomic<bool> m_bBeendet{false};
};

// Connects to the port, sends the bytes and closes; returns what came back.
std::string SendeRoh(int port, std::string const& bytes)
{
    int const fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    std::string zurueck;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
        if (!bytes.empty())
            (void)::write(fd, bytes.data(), bytes.size());
        ::shutdown(fd, SHUT_WR);
        char puffer[4096];
        ssize_t n;
        while ((n = ::read(fd, puffer, sizeof puffer)) > 0)
            zurueck.append(puffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return zurueck;
}

// ---------------------------------------------------------------- pure parts

// A channel made through the factory and released with the test.
struct Kanal {
    explicit Kanal(Kommunikationskanal* k) : p(k) {}
    ~Kanal() { p->Vernichte(); }
    Kommunikationskanal* operator->() const { return p; }
    Kommunikationskanal* p;
};

TEST(KommunikationskanalText, RequestTextEscapesAmpersandAndReadsBack)
{
    Kanal kanal(Kommunikationskanal::Erzeuge());
    kanal->LiesRequesttext(Text(std::string(kMarke).substr(0, 20) + "=42"));
    ASSERT_EQ(kanal->GibKennung(), 42u);
    kanal->SetzeParameter(Text("b"), Text("x&y"));
    kanal->SetzeParameter(Text("a"), Text("1"));
    EXPECT_EQ(kanal->GibRequesttext().AlsString(), std::string(kMarke) + "42&a=1&b=x([}y");

    Kanal zurueck(Kommunikationskanal::Erzeuge());
    zurueck->LiesRequesttext(Text("$<R<e<q<u<e<s<t<I<d<=42&a=1&b=x([}y"));
    EXPECT_EQ(zurueck->GibKennung(), 42u);
    EXPECT_EQ(zurueck->GibRequesttext().AlsString(), std::string(kMarke) + "42&a=1&b=x([}y");
}

TEST(KommunikationskanalText, PiecesOfTheRequestText)
{
    struct Fall {
        char const* text;
        char const* erwartet; // the request text after reading, without marker and id
    } const faelle[] = {
        {"a=b=c&d=1", "&d=1"},
        {"=x&d=1", "&d=1"},
        {"a", "&a="},
        {"&&a=1&", "&a=1"},
        {"b=2&a=1&b=3", "&a=1&b=3"},
    };
    for (auto const& f : faelle) {
        Kanal kanal(Kommunikationskanal::Erzeuge());
        kanal->LiesRequesttext(Text(f.text));
        std::string const t = kanal->GibRequesttext().AlsString();
        std::string const kopf = std::string(kMarke) + std::to_string(kanal->GibKennung());
        EXPECT_EQ(t.substr(kopf.size()), f.erwartet) << f.text;
    }
}

TEST(KommunikationskanalText, AddressesAndIds)
{
    int const standard = Umgebung::GibEinstellung<int>(es_StandardKanal);
    struct Fall {
        char const* adresse;
        char const* host;
        int port;
    } const faelle[] = {
        {"", "127.0.0.1", standard},         {"backend01", "backend01", standard}, {":8080", "127.0.0.1", 8080},
        {"backend01:", "backend01", standard}, {"backend01:0", "backend01", standard}, {"h:x1", "h", standard},
    };
    for (auto const& f : faelle) {
        Kanal kanal(Kommunikationskanal::Erzeuge(Text(f.adresse)));
        EXPECT_EQ(kanal->GibHost().AlsString(), f.host) << f.adresse;
        EXPECT_EQ(kanal->GibPort(), f.port) << f.adresse;
        EXPECT_EQ(kanal->GibWartezeit(), Umgebung::GibEinstellung<int>(es_KanalTimeout));
    }
    Kanal erster(Kommunikationskanal::Erzeuge());
    Kanal zweiter(Kommunikationskanal::Erzeuge());
    EXPECT_EQ(zweiter->GibKennung(), erster->GibKennung() + 1);
}

TEST(KommunikationskanalText, ProcessorWithoutChannel)
{
    Echo echo;
    EXPECT_EQ(echo.GibKennung(), ~uint64_t(0));
    EXPECT_EQ(echo.GibParameterwert(Text("a")).length(), 0u);
    AnyType* namen = echo.GibParameternamen();
    EXPECT_FALSE(namen->IstMehrwertig());
    EXPECT_TRUE(namen->IstUnbelegt());
    namen->Vernichte();
    EXPECT_EQ(echo.GibKlassenname().AlsString(), "Verarbeiter");
}

// A "File:" answer opens only a spool file the channel made and announced; one
// naming any other path reads as a missing file and leaves that file alone.
TEST(KommunikationskanalText, AFileAnswerOpensOnlyTheChannelsOwnSpoolFiles)
{
    std::string const fremd = Tempordner() + "/VikKommfremd";
    std::FILE* datei = std::fopen(fremd.c_str(), "w");
    ASSERT_NE(datei, nullptr);
    std::fputs("geheim", datei);
    std::fclose(datei);
    for (std::string const& pfad : {fremd, std::string("/etc/hostname")}) {
        Kanal kanal(Kommunikationskanal::Erzeuge());
        KanalIntern::Speichere(kanal->GibKennung(), Text("File:" + pfad));
        Eingabe* antwort = kanal->Empfange();
        EXPECT_EQ(dynamic_cast<DateiEingabe*>(antwort), nullptr) << pfad;
        EXPECT_EQ(LiesAlles(antwort), "File Missing:" + pfad);
    }
    EXPECT_EQ(std::remove(fremd.c_str()), 0) << "the file was deleted";

    // One of its own spool files, announced by the table, is opened.
    std::string eigen;
    std::FILE* strom = KanalIntern::ErzeugeSpooldatei(eigen);
    ASSERT_NE(strom, nullptr);
    std::fputs("antwort", strom);
    std::fclose(strom);
    EXPECT_TRUE(KanalIntern::IstSpoolpfad(eigen));
    Kanal kanal(Kommunikationskanal::Erzeuge());
    KanalIntern::MerkeSpooldatei(eigen);
    KanalIntern::Speichere(kanal->GibKennung(), Text("File:" + eigen));
    Eingabe* antwort = kanal->Empfange();
    EXPECT_NE(dynamic_cast<DateiEingabe*>(antwort), nullptr);
    EXPECT_EQ(LiesAlles(antwort), "antwort");
}

TEST(KommunikationskanalText, ADestroyedProcessorLeavesItsRegistration)
{
    Echo* echo = new Echo;
    Kommunikationskanal::Registriere(echo);
    EXPECT_EQ(KanalIntern::Registrierter().load(), echo);
    Verarbeiter* kopie = echo->Kopiere();
    kopie->Vernichte();
    EXPECT_EQ(KanalIntern::Registrierter().load(), echo);
    echo->Vernichte();
    EXPECT_EQ(KanalIntern::Registrierter().load(), nullptr);
}

// What the stream reader reported.
struct Protokoll : KanalLeser::Ziel {
    void Beginn() override { ereignisse += "B"; }
    void Kennung(bool gueltig, std::string const& ziffern, uint64_t) override
    {
        ereignisse += gueltig ? "K" : "U";
        this->ziffern = ziffern;
    }
    void Nutzdaten(char const* d, std::size_t n) override { nutzdaten.append(d, n); }
    void Fertig() override { ereignisse += "F"; }
    std::string ereignisse, ziffern, nutzdaten;
};

TEST(KanalLeser, FindsTheMessageInAnySplitOfTheBytes)
{
    std::string const nachricht = std::string("xx") + kMarke + "42&a=$>V>x&b=$>$>V>E" + kEnde + "danach";
    for (std::size_t stueck : {1u, 2u, 3u, 7u, 25u, 4096u}) {
        KanalLeser leser;
        Protokoll p;
        std::size_t genommen = 0;
        for (std::size_t i = 0; i < nachricht.size() && !leser.IstFertig(); i += stueck)
            genommen = i + leser.Lies(nachricht.data() + i, std::min(stueck, nachricht.size() - i), p);
        EXPECT_EQ(p.ereignisse, "BKF") << stueck;
        EXPECT_EQ(leser.GibKennung(), 42u);
        EXPECT_EQ(p.nutzdaten, "a=$>V>x&b=$>$>V>E") << stueck;
        EXPECT_EQ(genommen, nachricht.size() - 6) << stueck;
    }
}

TEST(KanalLeser, IdLimitsAndBrokenMarker)
{
    struct Fall {
        std::string nachricht;
        char const* ereignisse;
        uint64_t kennung;
        char const* nutzdaten;
    } const faelle[] = {
        {std::string(kMarke) + "12345678901234567&p" + kEnde, "BKF", 12345678901234567ull, "p"},
        {std::string(kMarke) + "123456789012345678&p" + kEnde, "BUF", 0, "p"},
        {std::string(kMarke) + "&p" + kEnde, "BUF", 0, "p"},
        // The byte that ends the id is dropped: without parameters the delimiter
        // loses its first byte and the message does not end.
        // (the last "$" is held: it may begin a delimiter)
        {std::string(kMarke) + "7" + kEnde, "BK", 7, ">V>E>R>D>I>L>D>E>L>I>M>"},
        {std::string("$<R<X") + "7&p" + kEnde, "BF", 0, "7&p"},
    };
    for (auto const& f : faelle) {
        KanalLeser leser;
        Protokoll p;
        leser.Lies(f.nachricht.data(), f.nachricht.size(), p);
        EXPECT_EQ(p.ereignisse, f.ereignisse) << f.nachricht;
        EXPECT_EQ(leser.GibKennung(), f.kennung) << f.nachricht;
        EXPECT_EQ(p.nutzdaten, f.nutzdaten) << f.nachricht;
    }
}

// ---------------------------------------------------------------- over TCP

class KanalUeberTcp : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_pSammler = new Sammler;
        s_pVorher = Umgebung::Registriere(s_pSammler, pt_meldungen);
        Kommunikationskanal::Registriere(&s_Echo);
    }
    static void TearDownTestSuite()
    {
        Kommunikationskanal::Beende();
        Kommunikationskanal::Registriere(nullptr);
        Umgebung::Registriere(s_pVorher, pt_meldungen);
        s_pSammler->Vernichte();
        SetzeRollen(false, false);
    }
    void SetUp() override { StarteBackend(); }

    static void SetzeRollen(bool frontend, bool backend)
    {
        Umgebung::SetzeEinstellung<bool>(es_Frontend, frontend);
        Umgebung::SetzeEinstellung<bool>(es_Backend, backend);
    }
    // One process plays both roles: each role is taken with the other's flag off.
    static void StarteBackend()
    {
        SetzeRollen(false, false);
        Kommunikationskanal::Starte(0);
        SetzeRollen(false, false);
        ASSERT_GT(Kommunikationskanal::GibLauschport(), 0) << s_pSammler->Alle();
    }
    static Kommunikationskanal* NeuerKanal(int wartezeit = 10)
    {
        Kommunikationskanal* k =
            Kommunikationskanal::Erzeuge(Text(":" + std::to_string(Kommunikationskanal::GibLauschport())));
        k->SetzeWartezeit(wartezeit);
        return k;
    }
    static std::string Tausche(Kommunikationskanal* kanal)
    {
        kanal->Sende();
        SetzeRollen(false, false);
        return LiesAlles(kanal->Empfange());
    }

    static inline Echo s_Echo;
    static inline Sammler* s_pSammler = nullptr;
    static inline Protokollant* s_pVorher = nullptr;
};

TEST_F(KanalUeberTcp, RequestWithSeveralParametersIsAnsweredThroughTheProcessor)
{
    int const spoolVorher = Spooldateien();
    Kanal kanal(NeuerKanal());
    kanal->SetzeParameter(Text("b"), Text("x&y"));
    kanal->SetzeParameter(Text("a"), Text("1"));
    kanal->SetzeParameter(Text("c"), Text(""));
    std::string const erwartet = "id=" + std::to_string(kanal->GibKennung()) + ";a=1;b=x([}y;c=";
    kanal->Sende();
    SetzeRollen(false, false);
    Eingabe* antwort = kanal->Empfange();
    ASSERT_NE(dynamic_cast<DateiEingabe*>(antwort), nullptr);
    EXPECT_EQ(Spooldateien(), spoolVorher + 1);
    EXPECT_EQ(LiesAlles(antwort), erwartet);
    // The spool file goes with the input.
    EXPECT_EQ(Spooldateien(), spoolVorher);
}

TEST_F(KanalUeberTcp, TimeOutWhenTheProcessorTakesLonger)
{
    Kanal kanal(NeuerKanal(1));
    kanal->SetzeParameter(Text("schlaf"), Text("2500"));
    auto const anfang = std::chrono::steady_clock::now();
    EXPECT_EQ(Tausche(kanal.p), "Timeout:");
    EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(3));
}

TEST_F(KanalUeberTcp, ConnectionRefusedGivesConnectionError)
{
    int port = 0;
    {
        Fremdserver frei;
        port = frei.GibPort();
    }
    Kanal kanal(Kommunikationskanal::Erzeuge(Text(":" + std::to_string(port))));
    kanal->SetzeWartezeit(5);
    auto const anfang = std::chrono::steady_clock::now();
    EXPECT_EQ(Tausche(kanal.p), "Connection Error:");
    EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(2));
    EXPECT_TRUE(s_pSammler->Enthaelt("Fehler bei Verbindung mit Backend: Fehlernummer "));
}

TEST_F(KanalUeberTcp, FiftyConcurrentRequestsEachGetTheirOwnAnswer)
{
    std::vector<Kommunikationskanal*> kanaele;
    for (int i = 0; i < 50; ++i) {
        Kommunikationskanal* k = NeuerKanal();
        k->SetzeParameter(Text("n"), Text(std::to_string(i)));
        k->SetzeParameter(Text("schlaf"), Text("20"));
        k->Sende();
        kanaele.push_back(k);
    }
    SetzeRollen(false, false);
    for (int i = 0; i < 50; ++i) {
        Kommunikationskanal* k = kanaele[static_cast<std::size_t>(49 - i)];
        std::string const erwartet = "id=" + std::to_string(k->GibKennung()) + ";n=" + std::to_string(49 - i) +
                                     ";schlaf=20";
        EXPECT_EQ(LiesAlles(k->Empfange()), erwartet);
        k->Vernichte();
    }
}

TEST_F(KanalUeberTcp, LargeAnswerArrivesInOrder)
{
    Kanal kanal(NeuerKanal());
    kanal->SetzeParameter(Text("groesse"), Text("1000000"));
    std::string const antwort = Tausche(kanal.p);
    ASSERT_EQ(antwort.size(), 1000000u);
    for (std::size_t i = 0; i < antwort.size(); i += 997)
        ASSERT_EQ(antwort[i], static_cast<char>('a' + (i / 997) % 26)) << i;
}

TEST_F(KanalUeberTcp, FailingProcessorClosesTheConnectionAtOnce)
{
    Kanal kanal(NeuerKanal(10));
    kanal->SetzeParameter(Text("wirf"), Text("1"));
    auto const anfang = std::chrono::steady_clock::now();
    EXPECT_EQ(Tausche(kanal.p), "Connection Error:");
    // Released through the status poll, not left to the time-out.
    EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(3));
    EXPECT_TRUE(WarteBis([] { return s_pSammler->Enthaelt("Verarbeiter scheitert"); }));
}

TEST_F(KanalUeberTcp, MalformedAndEmptyConnectionsStartNothing)
{
    int const port = Kommunikationskanal::GibLauschport();
    struct Fall {
        std::string bytes;
        std::string antwort;
    } const faelle[] = {
        {"", ""},
        {"Unsinn ohne Marke", ""},
        {std::string(kMarke) + "5&a=1", ""}, // no delimiter before the end
        {std::string(kMarke) + "123456789012345678&a=1" + kEnde, std::string(kMarke) + "0&id=0;a=1" + kEnde},
        {std::string(kMarke) + "9&" + kEnde, std::string(kMarke) + "9&id=9;Empty Request=;Error=" + kEnde},
    };
    for (auto const& f : faelle)
        EXPECT_EQ(SendeRoh(port, f.bytes), f.antwort) << f.bytes;
    EXPECT_TRUE(s_pSammler->Enthaelt("Ungültige Anfrage. Es wurde keine Aktion gestartet."));
    EXPECT_TRUE(s_pSammler->Enthaelt("Ungültige Request-ID aus Frontend erhalten: \"123456789012345678\""));
    // The backend still serves. (A request needs a parameter: the byte that ends
    // the id is dropped, and without one that byte begins the delimiter.)
    Kanal kanal(NeuerKanal());
    kanal->SetzeParameter(Text("a"), Text("1"));
    EXPECT_EQ(Tausche(kanal.p), "id=" + std::to_string(kanal->GibKennung()) + ";a=1") << s_pSammler->Alle();
    Kanal ohne(NeuerKanal());
    EXPECT_EQ(Tausche(ohne.p), "Connection Error:");
}

TEST_F(KanalUeberTcp, AnswerToAnotherIdIsNotTaken)
{
    int const spoolVorher = Spooldateien();
    Fremdserver server;
    Kanal kanal(Kommunikationskanal::Erzeuge(Text(":" + std::to_string(server.GibPort()))));
    kanal->SetzeWartezeit(5);
    server.Antworte(std::string(kMarke) + std::to_string(kanal->GibKennung() + 1) + "&fremd" + kEnde);
    EXPECT_EQ(Tausche(kanal.p), "Response error:");
    EXPECT_TRUE(s_pSammler->Enthaelt("Antwort für eine fremde Request-ID aus Backend erhalten: "));
    EXPECT_EQ(Spooldateien(), spoolVorher);
}

// A logger that takes 5 ms for each report of a read: a frontend that reports
// so finds the next data waiting whenever it reads again, as a frontend slower
// than its backend does.
class Bremse : public Protokollant {
public:
    void Melde(int, Text const& text, eMeldTyp) override
    {
        if (text.AlsString().rfind("Antwort gelesen", 0) == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    Text GibKlassenname() const override { return Text("Bremse"); }
};

// A backend whose answer never ends, to a frontend slower than it (each read
// completes at once): the frontend stops reading at its time-out, and its
// spool file goes. The test's files may grow to 64 MB only: the spool file of
// a frontend that read on would fill the disk.
TEST_F(KanalUeberTcp, AnEndlessAnswerIsReadUntilTheTimeOutOnly)
{
    int const spoolVorher = Spooldateien();
    Verdil::Test::Dateigroessengrenze const grenze(64u << 20);
    Bremse* bremse = new Bremse;
    Protokollant* vorher = Umgebung::Registriere(bremse, pt_meldungen);
    Fremdserver server;
    Kanal kanal(Kommunikationskanal::Erzeuge(Text(":" + std::to_string(server.GibPort()))));
    kanal->SetzeWartezeit(1);
    server.Flute(65536, 0, std::size_t(-1), 30);
    EXPECT_EQ(Tausche(kanal.p), "Timeout:");
    EXPECT_TRUE(WarteBis([&] { return server.Beendet(); }, 5000)) << "the frontend still reads";
    EXPECT_TRUE(WarteBis([&] { return Spooldateien() == spoolVorher; }, 5000));
    Umgebung::Registriere(vorher, pt_meldungen);
    bremse->Vernichte();
}

// An answer larger than the setting MaxAntwort (here 1 MB) is dropped as it
// passes it, with its spool file, long before the time-out.
TEST_F(KanalUeberTcp, AnAnswerBeyondMaxAntwortIsDroppedWithItsSpoolFile)
{
    int const spoolVorher = Spooldateien();
    Umgebung::SetzeEinstellung<int>(es_MaxAntwort, 1);
    Fremdserver server;
    Kanal kanal(Kommunikationskanal::Erzeuge(Text(":" + std::to_string(server.GibPort()))));
    kanal->SetzeWartezeit(20);
    server.Flute(65536, 0, 32u << 20, 30);
    auto const anfang = std::chrono::steady_clock::now();
    EXPECT_EQ(Tausche(kanal.p), "Response error:");
    EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(5));
    EXPECT_TRUE(s_pSammler->Enthaelt(
        "Die Antwort des Backends ist gr\xF6\xDF" "er als 1 MB (Einstellung MaxAntwort) und wird verworfen."));
    EXPECT_EQ(Spooldateien(), spoolVorher);
    Umgebung::SetzeEinstellung<int>(es_MaxAntwort, 0);
    EXPECT_EQ(Umgebung::GibEinstellung<int>(es_MaxAntwort), 1024);
}

// A host that exits while its frontend reads an endless answer: the exit ends
// the exchange, and no spool file is left in the host's temporary directory.
TEST_F(KanalUeberTcp, AHostThatExitsDuringAnEndlessAnswerLeavesNoSpoolFile)
{
    std::string const helfer =
        (std::filesystem::canonical("/proc/self/exe").parent_path() / "verdil_kanalwirt").string();
    ASSERT_TRUE(std::filesystem::exists(helfer)) << helfer;
    Testhilfe::Ordner temp;
    Fremdserver server;
    server.Flute(65536, 0, std::size_t(-1), 30);
    auto const anfang = std::chrono::steady_clock::now();
    Testhilfe::Kindergebnis const wirt = Testhilfe::StarteProgramm(
        {helfer, std::to_string(server.GibPort()), "1", "langsam"}, {{"TMPDIR", temp.Pfad()}}, 60);
    EXPECT_TRUE(wirt.Gelungen()) << wirt.Beschreibung();
    // Well before the backend's 30 seconds: the exit does not wait for the answer's end.
    EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(8));
    EXPECT_NE(wirt.bericht.find("Timeout:"), std::string::npos) << wirt.bericht;
    EXPECT_EQ(ZaehleEintraege(temp.Pfad().c_str(), "VikKomm"), 0);
    EXPECT_TRUE(WarteBis([&] { return server.Beendet(); }, 5000));
}

TEST_F(KanalUeberTcp, PeerThatClosesEarlyGivesConnectionError)
{
    Fremdserver server;
    Kanal kanal(Kommunikationskanal::Erzeuge(Text(":" + std::to_string(server.GibPort()))));
    kanal->SetzeWartezeit(5);
    server.Antworte(std::string(kMarke) + std::to_string(kanal->GibKennung()) + "&halb");
    auto const anfang = std::chrono::steady_clock::now();
    EXPECT_EQ(Tausche(kanal.p), "Connection Error:");
    EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(3));
}

TEST_F(KanalUeberTcp, RoleConflictIsRefused)
{
    Kanal kanal(NeuerKanal());
    SetzeRollen(false, true);
    try {
        kanal->Sende();
        ADD_FAILURE() << "no exception";
    } catch (NichtImplementiert const& e) {
        EXPECT_EQ(e.GibCode(), at_NichtImpl);
        EXPECT_NE(e.GibMeldungstext().AlsString().find("nicht gleichzeitig als Frontend und Backend"),
                  std::string::npos);
    }
    SetzeRollen(true, false);
    EXPECT_THROW(Kommunikationskanal::Starte(0), NichtImplementiert);
    SetzeRollen(false, false);
}

TEST_F(KanalUeberTcp, ShutDownWithRequestsInFlightLeavesNothingBehind)
{
    // A round first, so that the dispatchers' threads exist in the baseline.
    Kommunikationskanal::Beende();
    int const faedenVorher = Fadenzahl();
    int const deskriptorenVorher = OffeneDeskriptoren();
    int const spoolVorher = Spooldateien();
    StarteBackend();

    std::vector<Kommunikationskanal*> kanaele;
    for (int i = 0; i < 8; ++i) {
        Kommunikationskanal* k = NeuerKanal(30);
        k->SetzeParameter(Text("schlaf"), Text(i % 2 == 0 ? "300" : "0"));
        k->Sende();
        kanaele.push_back(k);
    }
    SetzeRollen(false, false);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    int const port = Kommunikationskanal::GibLauschport();
    auto const anfang = std::chrono::steady_clock::now();
    Kommunikationskanal::Beende();
    EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(5));
    for (Kommunikationskanal* k : kanaele)
        k->Vernichte();
    EXPECT_EQ(Kommunikationskanal::GibLauschport(), 0);
    // The acceptor is closed: nobody answers on the port any more.
    EXPECT_EQ(SendeRoh(port, std::string(kMarke) + "1&a=1" + kEnde), "");
    EXPECT_TRUE(WarteBis([&] { return Fadenzahl() <= faedenVorher; })) << Fadenzahl() << " " << faedenVorher;
    EXPECT_TRUE(WarteBis([&] { return OffeneDeskriptoren() <= deskriptorenVorher; }))
        << OffeneDeskriptoren() << " " << deskriptorenVorher;
    EXPECT_EQ(Spooldateien(), spoolVorher);
}

} // namespace

namespace {

// A socket listening on a loopback port the system chose; closed with the object.
class BelegterPort {
public:
    BelegterPort() : m_nSocket(socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in adresse{};
        adresse.sin_family = AF_INET;
        adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t laenge = sizeof adresse;
        if (bind(m_nSocket, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) == 0 &&
            listen(m_nSocket, 1) == 0 &&
            getsockname(m_nSocket, reinterpret_cast<sockaddr*>(&adresse), &laenge) == 0)
            m_nPort = ntohs(adresse.sin_port);
    }
    ~BelegterPort() { close(m_nSocket); }
    BelegterPort(BelegterPort const&) = delete;
    BelegterPort& operator=(BelegterPort const&) = delete;
    int Port() const { return m_nPort; }

private:
    int m_nSocket;
    int m_nPort = 0;
};

} // namespace

// A backend whose port another socket holds has not started: Starte says so with
// the address and the port, and a later Starte on a free port listens.
TEST_F(KanalUeberTcp, AStartOnAPortAnotherSocketHoldsFailsNamingAddressAndPort)
{
    Kommunikationskanal::Beende();
    BelegterPort belegt;
    ASSERT_GT(belegt.Port(), 0);
    SetzeRollen(false, false);
    try {
        Kommunikationskanal::Starte(static_cast<unsigned short>(belegt.Port()));
        ADD_FAILURE() << "no exception; listening on " << Kommunikationskanal::GibLauschport();
    } catch (FehlerOeffnen const& e) {
        EXPECT_EQ(e.GibCode(), at_OeffnenVerboten);
        std::string const text = e.GibMeldungstext().AlsString();
        EXPECT_NE(text.find("127.0.0.1:" + std::to_string(belegt.Port()) + " nicht lauschen: "), std::string::npos)
            << text;
    }
    EXPECT_EQ(Kommunikationskanal::GibLauschport(), 0);
    StarteBackend();
    EXPECT_NE(Kommunikationskanal::GibLauschport(), belegt.Port());
}

// The port a backend listens on is the setting in force when it starts, although
// the process-wide instance was made earlier under another one.
TEST_F(KanalUeberTcp, AStartListensOnTheStandardPortInForceNotTheInstancesFirstOne)
{
    Kommunikationskanal::Beende();
    Kommunikationskanal::Objekt();
    int const vorher = Umgebung::GibEinstellung<int>(es_StandardKanal);
    int port = 0;
    {
        BelegterPort frei;
        port = frei.Port();
    }
    ASSERT_GT(port, 0);
    ASSERT_NE(port, vorher);
    Umgebung::SetzeEinstellung<int>(es_StandardKanal, port);
    SetzeRollen(false, false);
    Kommunikationskanal::Starte();
    SetzeRollen(false, false);
    EXPECT_EQ(Kommunikationskanal::GibLauschport(), port);
    Umgebung::SetzeEinstellung<int>(es_StandardKanal, vorher);
}
