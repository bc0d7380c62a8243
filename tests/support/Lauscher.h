#pragma once
// A listener on a free port of the loopback address, to see whether a parser or
// reader connects where it must not: it counts every connection and answers each
// with 404 on its own thread, so that a client that does connect gets its answer
// at once instead of waiting for a time-out. It stops with its owner. No outside
// network is involved.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/time.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

namespace Verdil::Testhilfe {

class Lauscher {
public:
    Lauscher()
    {
        m_nSocket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in adresse{};
        adresse.sin_family = AF_INET;
        adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_nSocket, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse);
        ::listen(m_nSocket, 4);
        socklen_t laenge = sizeof adresse;
        ::getsockname(m_nSocket, reinterpret_cast<sockaddr*>(&adresse), &laenge);
        m_nPort = ntohs(adresse.sin_port);
        m_faden = std::thread([this] { Lausche(); });
    }
    ~Lauscher()
    {
        m_bEnde = true;
        m_faden.join();
        ::close(m_nSocket);
    }
    Lauscher(Lauscher const&) = delete;
    Lauscher& operator=(Lauscher const&) = delete;

    // "http://127.0.0.1:<port>" followed by the path ("/a.xsd").
    std::string Url(std::string const& pfad) const
    {
        return "http://127.0.0.1:" + std::to_string(m_nPort) + pfad;
    }
    // Connections accepted so far.
    int Verbindungen() const { return m_nVerbindungen; }

private:
    void Lausche()
    {
        while (!m_bEnde) {
            pollfd p{m_nSocket, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            int const verbindung = ::accept(m_nSocket, nullptr, nullptr);
            if (verbindung < 0)
                continue;
            ++m_nVerbindungen;
            // A client that connects and sends nothing must not hold the owner's end.
            timeval frist{2, 0};
            ::setsockopt(verbindung, SOL_SOCKET, SO_RCVTIMEO, &frist, sizeof frist);
            char puffer[4096];
            (void)!::read(verbindung, puffer, sizeof puffer);
            char const antwort[] = "HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n";
            (void)!::write(verbindung, antwort, sizeof antwort - 1);
            ::close(verbindung);
        }
    }

    int m_nSocket;
    int m_nPort = 0;
    std::atomic<bool> m_bEnde{false};
    std::atomic<int> m_nVerbindungen{0};
    std::thread m_faden;
};

} // namespace Verdil::Testhilfe
