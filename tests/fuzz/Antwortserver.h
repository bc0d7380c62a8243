#pragma once
// A server of the fuzz run on a free port of the loopback address, on a thread
// of its own for the whole run: it answers every connection with the bytes it
// was last given, then closes it. Before answering it reads what the client
// sends, up to the blank line that ends HTTP headers (mitKopf), or to the
// client's end of sending or a short pause (otherwise); then every "#" right
// after a channel message's start marker in the answer becomes the id of the
// request it read, so that an answer can be the one its frontend waits for.
// Nothing leaves the machine.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace VerdilFuzz {

// Sends all bytes over the connection; false when it broke first.
inline bool SendeGanz(int verbindung, std::string const& bytes)
{
    std::size_t gesendet = 0;
    while (gesendet < bytes.size()) {
        ssize_t const n = ::send(verbindung, bytes.data() + gesendet, bytes.size() - gesendet, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        gesendet += static_cast<std::size_t>(n);
    }
    return true;
}

class Antwortserver {
public:
    explicit Antwortserver(bool mitKopf) : m_bMitKopf(mitKopf)
    {
        m_nFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (m_nFd < 0 || ::bind(m_nFd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(m_nFd, 16) != 0)
            std::abort();
        socklen_t l = sizeof a;
        ::getsockname(m_nFd, reinterpret_cast<sockaddr*>(&a), &l);
        m_nPort = ntohs(a.sin_port);
        // Lives with the process: the run ends with it.
        std::thread([this] { Laufe(); }).detach();
    }
    int GibPort() const { return m_nPort; }
    void Setze(std::string antwort)
    {
        std::lock_guard<std::mutex> sperre(m_Sperre);
        m_strAntwort = std::move(antwort);
    }

private:
    void Laufe()
    {
        for (;;) {
            int const c = ::accept(m_nFd, nullptr, nullptr);
            if (c < 0)
                continue;
            std::string gelesen;
            char puffer[4096];
            pollfd p{c, POLLIN, 0};
            while (::poll(&p, 1, 200) > 0) {
                ssize_t const n = ::recv(c, puffer, sizeof puffer, 0);
                if (n <= 0)
                    break;
                gelesen.append(puffer, static_cast<std::size_t>(n));
                if (m_bMitKopf && gelesen.find("\r\n\r\n") != std::string::npos)
                    break;
            }
            std::string antwort;
            {
                std::lock_guard<std::mutex> sperre(m_Sperre);
                antwort = m_strAntwort;
            }
            SetzeKennungEin(gelesen, antwort);
            SendeGanz(c, antwort);
            ::shutdown(c, SHUT_WR);
            ::close(c);
        }
    }

    static void SetzeKennungEin(std::string const& anfrage, std::string& antwort)
    {
        static std::string const marke = "$<R<e<q<u<e<s<t<I<d<=";
        std::size_t const anfang = anfrage.find(marke);
        if (anfang == std::string::npos)
            return;
        std::size_t ende = anfang + marke.size();
        while (ende < anfrage.size() && anfrage[ende] >= '0' && anfrage[ende] <= '9')
            ++ende;
        std::string const kennung = anfrage.substr(anfang + marke.size(), ende - anfang - marke.size());
        for (std::size_t stelle = antwort.find(marke + "#"); stelle != std::string::npos;
             stelle = antwort.find(marke + "#", stelle + marke.size()))
            antwort.replace(stelle + marke.size(), 1, kennung);
    }

    bool m_bMitKopf;
    int m_nFd = -1;
    int m_nPort = 0;
    std::mutex m_Sperre;
    std::string m_strAntwort;
};

} // namespace VerdilFuzz
