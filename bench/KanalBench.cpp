// Round trips through the communication channel against a plain Boost.Asio echo
// over loopback in the same run: 1,000 small requests (all sent, then all
// received) and 10 requests answered with 10 MB each. Both sides use one TCP
// connection per request; the echo server answers what the request asks for
// (its own bytes, or 10 MB). The peak heap while a batch runs is reported as a
// counter (sampled every millisecond).

#include "AufzaehlungenUmgebung.h"
#include "Eingabe.h"
#include "Kommunikationskanal.h"
#include "Text.h"
#include "Umgebung.h"
#include "Verarbeiter.h"

#include <benchmark/benchmark.h>

// awaitable.hpp of Boost 1.74 uses std::exchange without including <utility>.
#include <utility>

#include <boost/asio.hpp>

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace Verdil;
using boost::asio::ip::tcp;

namespace {

constexpr int kKlein = 1000;
constexpr int kGross = 10;
constexpr std::size_t kGrosseAntwort = 10u << 20;
// An upper bound: the batch of 10 large requests starts 10 threads, the batch of 1,000 small ones
// starts 64.
constexpr int kClientFaeden = 64;

// Adds the blocks obtained through mmap to those in use in the arenas. Large strings such as a 10
// MB answer usually come from mmap, and uordblks alone would miss them. The figure covers the
// whole process, so server and client count together.
std::size_t Heap()
{
    struct mallinfo2 const info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Samples the heap while it lives; the peak above the start.
class Spitzenmesser {
public:
    // The peak starts at the baseline and only rises, so the unsigned subtraction in GibSpitzeMiB
    // cannot wrap. The thread starts in the body, when all members it reads are initialised.
    Spitzenmesser() : m_nStart(Heap()), m_nSpitze(m_nStart)
    {
        m_Faden = std::thread([this] {
            while (!m_bEnde) {
                std::size_t const jetzt = Heap();
                if (jetzt > m_nSpitze)
                    m_nSpitze = jetzt;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }
    ~Spitzenmesser()
    {
        // The flag has to be set before the join, as the sampling loop has no other end.
        m_bEnde = true;
        m_Faden.join();
    }
    double GibSpitzeMiB() const { return static_cast<double>(m_nSpitze - m_nStart) / (1 << 20); }

private:
    std::size_t m_nStart;
    // Atomic because the benchmark reads the peak while the sampling thread is still running.
    std::atomic<std::size_t> m_nSpitze;
    std::atomic<bool> m_bEnde{false};
    std::thread m_Faden;
};

// ------------------------------------------------------------ the channel

class Antworter : public Verarbeiter {
public:
    Verarbeiter* Kopiere() const override { return new Antworter; }
    Text FuehreAus() override
    {
        // Any non-empty "gross" selects the 10 MB answer. Otherwise a request with n = 7 is
        // answered with "ok 7".
        if (GibParameterwert(Text("gross")).length() > 0)
            return Text(std::string(kGrosseAntwort, 'x'));
        return Text("ok " + GibParameterwert(Text("n")).AlsString());
    }
};

// Registered by address in StarteKanal, hence an object of static lifetime rather than a local
// one.
Antworter g_Antworter;

// Consumes the input: it is counted character by character from its start and then released, so
// the caller must not touch it afterwards.
std::size_t LiesAus(Eingabe* eingabe)
{
    std::size_t n = 0;
    eingabe->ZumAnfang();
    while (!eingabe->IstBeendet()) {
        eingabe->LiesZeichen();
        ++n;
    }
    eingabe->Vernichte();
    return n;
}

int StarteKanal()
{
    // The initialiser runs once per process, so the small and the large benchmark share one
    // listening channel. The handler is registered before listening begins, and the port is read
    // back only after Starte.
    static int const port = [] {
        Kommunikationskanal::Registriere(&g_Antworter);
        Kommunikationskanal::Starte(0);
        // This process also sends: the backend's role flag would refuse it.
        Umgebung::SetzeEinstellung<bool>(es_Backend, false);
        return Kommunikationskanal::GibLauschport();
    }();
    return port;
}

void Kanal(benchmark::State& state, int anzahl, bool gross)
{
    int const port = StarteKanal();
    Text const adresse(":" + std::to_string(port));
    double spitze = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        Spitzenmesser messer;
        std::vector<Kommunikationskanal*> kanaele;
        kanaele.reserve(static_cast<std::size_t>(anzahl));
        for (int i = 0; i < anzahl; ++i) {
            Kommunikationskanal* k = Kommunikationskanal::Erzeuge(adresse);
            k->SetzeWartezeit(60);
            k->SetzeParameter(Text("n"), Text(std::to_string(i)));
            if (gross)
                k->SetzeParameter(Text("gross"), Text("1"));
            k->Sende();
            // Cleared again after every send, so that the next send of the loop starts with the
            // flag off.
            Umgebung::SetzeEinstellung<bool>(es_Backend, false);
            kanaele.push_back(k);
        }
        // Answers are taken in the order of sending, whichever is ready first. Each channel is
        // destroyed only after its answer has been read to the end.
        for (Kommunikationskanal* k : kanaele) {
            bytes += LiesAus(k->Empfange());
            k->Vernichte();
        }
        // Read before the sampler goes out of scope at the end of the iteration; the counter shows
        // the highest peak of all iterations, not their mean.
        spitze = std::max(spitze, messer.GibSpitzeMiB());
    }
    state.counters["SpitzeMiB"] = spitze;
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.SetItemsProcessed(state.iterations() * anzahl);
}

void Kanal_Klein(benchmark::State& state)
{
    Kanal(state, kKlein, false);
}
void Kanal_Gross(benchmark::State& state)
{
    Kanal(state, kGross, true);
}

// ------------------------------------------------------------ the echo

// One I/O thread: reads each connection to its end, then writes its answer.
class Echoserver {
public:
    Echoserver() : m_Acceptor(m_Kontext, tcp::endpoint(boost::asio::ip::address_v4::loopback(), 0))
    {
        // The first accept must be pending before the thread calls run, which returns at once when
        // the context has no work.
        Nimm();
        m_Faden = std::thread([this] { m_Kontext.run(); });
    }
    ~Echoserver()
    {
        // An accept is always pending, so run would not return by itself; without the stop the
        // join would wait forever.
        m_Kontext.stop();
        m_Faden.join();
    }
    unsigned short GibPort() const { return m_Acceptor.local_endpoint().port(); }

private:
    // Each pending operation's handler holds a shared pointer to the session. It therefore lives
    // until its last handler is gone, and its socket closes with it.
    struct Sitzung : std::enable_shared_from_this<Sitzung> {
        explicit Sitzung(tcp::socket s) : socket(std::move(s)) {}
        void Lies()
        {
            auto selbst = shared_from_this();
            socket.async_read_some(boost::asio::buffer(puffer), [selbst](boost::system::error_code f, std::size_t n) {
                selbst->anfrage.append(selbst->puffer, n);
                // The client's half-close arrives here as an error code, which marks the request
                // as complete; any other read error is treated the same way.
                if (!f)
                    return selbst->Lies();
                selbst->antwort = selbst->anfrage.find("gross") != std::string::npos
                    ? std::string(kGrosseAntwort, 'x')
                    : selbst->anfrage;
                // The write refers to the bytes of antwort without copying them, which is why the
                // answer is a member and not a local string.
                boost::asio::async_write(selbst->socket, boost::asio::buffer(selbst->antwort),
                                         [selbst](boost::system::error_code, std::size_t) {
                                             boost::system::error_code egal;
                                             // Closing the sending side gives the client the end
                                             // of stream that its read loop waits for.
                                             selbst->socket.shutdown(tcp::socket::shutdown_send, egal);
                                         });
            });
        }
        tcp::socket socket;
        char puffer[65536];
        std::string anfrage, antwort;
    };

    void Nimm()
    {
        m_Acceptor.async_accept([this](boost::system::error_code f, tcp::socket s) {
            if (!f)
                std::make_shared<Sitzung>(std::move(s))->Lies();
            // Accepts the next connection after a failed accept too, so one error does not stop
            // the server.
            Nimm();
        });
    }

    // Declared before the acceptor, which is constructed on it and must be destroyed first.
    boost::asio::io_context m_Kontext;
    tcp::acceptor m_Acceptor;
    std::thread m_Faden;
};

std::size_t EchoTausch(unsigned short port, std::string const& anfrage)
{
    boost::asio::io_context kontext;
    tcp::socket socket(kontext);
    socket.connect(tcp::endpoint(boost::asio::ip::address_v4::loopback(), port));
    boost::asio::write(socket, boost::asio::buffer(anfrage));
    // Tells the server that the request is complete. Without it the server would go on reading
    // while the client waits for the answer, and neither would finish.
    socket.shutdown(tcp::socket::shutdown_send);
    std::vector<char> puffer(131072);
    std::size_t n = 0;
    boost::system::error_code f;
    // Ends on any error, normally the end of stream, where read_some adds 0 bytes.
    while (!f)
        n += socket.read_some(boost::asio::buffer(puffer), f);
    return n;
}

void Echo(benchmark::State& state, int anzahl, bool gross)
{
    Echoserver server;
    std::size_t bytes = 0;
    double spitze = 0;
    for (auto _ : state) {
        Spitzenmesser messer;
        std::atomic<int> naechste{0};
        std::atomic<std::size_t> gelesen{0};
        std::vector<std::thread> faeden;
        for (int t = 0; t < std::min(kClientFaeden, anzahl); ++t)
            faeden.emplace_back([&] {
                // The atomic counter hands each request number to exactly one thread; a thread
                // ends when it draws a number of at least anzahl.
                for (int i; (i = naechste++) < anzahl;)
                    gelesen += EchoTausch(server.GibPort(), (gross ? "gross n=" : "n=") + std::to_string(i));
            });
        for (auto& f : faeden)
            f.join();
        // Only complete after the joins. A small batch echoes 10 * 3 + 90 * 4 + 900 * 5 = 4,890
        // bytes, from "n=0" to "n=999".
        bytes += gelesen;
        spitze = std::max(spitze, messer.GibSpitzeMiB());
    }
    state.counters["SpitzeMiB"] = spitze;
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.SetItemsProcessed(state.iterations() * anzahl);
}

void Echo_Klein(benchmark::State& state)
{
    Echo(state, kKlein, false);
}
void Echo_Gross(benchmark::State& state)
{
    Echo(state, kGross, true);
}

} // namespace

// Wall time is what counts here, since much of the work runs on threads whose CPU time the
// benchmark's main thread does not show.
BENCHMARK(Kanal_Klein)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(Echo_Klein)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(Kanal_Gross)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(Echo_Gross)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
