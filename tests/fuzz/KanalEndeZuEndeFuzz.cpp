// Fuzz target: the communication channel end to end, both roles in this one
// process over loopback. Half of the runs hand the bytes to the kernel's
// frontend as a backend's answer (a server of the run sends them back to the
// request), the other half send them to the kernel's backend as a request of a
// frontend (its processor echoes the request's parameters). Each exchange ends, with an
// answer or one of the channel's texts for none, and leaves no spool file.

#include "AufzaehlungenUmgebung.h"
#include "Eingabe.h"
#include "Kommunikationskanal.h"
#include "Text.h"
#include "Umgebung.h"
#include "fuzz/Antwortserver.h"
#include "fuzz/Fuzzordner.h"
#include "fuzz/Stumm.h"
#include "support/Echoverarbeiter.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace Verdil;

void SetzeRollen(bool frontend, bool backend)
{
    Umgebung::SetzeEinstellung<bool>(es_Frontend, frontend);
    Umgebung::SetzeEinstellung<bool>(es_Backend, backend);
}

// Sends the bytes to the port as a frontend would, and reads what comes back
// until the backend closes or a second passes without data.
void SendeRoh(int port, std::string const& bytes)
{
    int const fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
        VerdilFuzz::SendeGanz(fd, bytes);
        ::shutdown(fd, SHUT_WR);
        char puffer[4096];
        pollfd p{fd, POLLIN, 0};
        while (::poll(&p, 1, 1000) > 0 && ::recv(fd, puffer, sizeof puffer, 0) > 0) {
        }
    }
    ::close(fd);
}

// The backend (the kernel's, with the echo) and the server that answers the
// kernel's frontend, made once for the run.
struct Lauf {
    Lauf()
    {
        VerdilFuzz::Fuzzordner();
        Kommunikationskanal::Registriere(&echo);
        SetzeRollen(false, false);
        Kommunikationskanal::Starte(0);
        SetzeRollen(false, false);
        backendPort = Kommunikationskanal::GibLauschport();
        if (backendPort <= 0)
            std::abort();
    }
    Testhilfe::Echoverarbeiter echo;
    int backendPort = 0;
    VerdilFuzz::Antwortserver server{false};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, std::size_t groesse)
{
    VerdilFuzz::Stummschalten();
    static Lauf* const lauf = new Lauf;
    std::string const bytes(reinterpret_cast<char const*>(daten), groesse);
    if (VerdilFuzz::Merkmal(daten, groesse) % 2 == 0) {
        SendeRoh(lauf->backendPort, bytes);
    } else {
        lauf->server.Setze(bytes);
        Kommunikationskanal* kanal =
            Kommunikationskanal::Erzeuge(Text((":" + std::to_string(lauf->server.GibPort())).c_str()));
        kanal->SetzeWartezeit(2);
        kanal->SetzeParameter(Text("a"), Text("1"));
        SetzeRollen(false, false);
        kanal->Sende();
        SetzeRollen(false, false);
        Eingabe* antwort = kanal->Empfange();
        antwort->Oeffne();
        std::size_t gelesen = 0;
        for (int c; !antwort->IstBeendet() && (c = antwort->LiesZeichen()) != 0;)
            ++gelesen;
        // The payload the server sent, or one of the channel's short texts.
        if (gelesen > groesse + 64)
            std::abort(); // an answer the server never sent
        antwort->Vernichte();
        kanal->Vernichte();
    }
    // The spool file of an answer goes with its input or its channel, and with
    // an exchange that ended otherwise once it has stopped.
    for (int i = 0; VerdilFuzz::Fremde(VerdilFuzz::Fuzzordner(), "~") != 0; ++i) {
        if (i == 200)
            std::abort();
        ::usleep(5000);
    }
    return 0;
}
